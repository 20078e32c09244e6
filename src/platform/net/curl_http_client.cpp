// The libcurl transport: one multi handle, driven from Poll on the main thread.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/net/http.h"
#include "platform/net/sha1.h"

namespace Engine::Net {
namespace {

// curl's own limits stay far behind our deadlines: they only end transfers
// that nothing else would end.
constexpr long kConnectBackstopSeconds = 30;
constexpr double kMinTotalBackstopSeconds = 60.0;
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 120;
constexpr long kMaxRedirects = 10;
// How long one poll may keep driving transfers that still bring bytes, and the
// receive block of a file download (curl's own default is 16 KiB).
constexpr std::chrono::milliseconds kPerformBudget{3};
// How long in all a poll may wait on the sockets for a transfer started by a
// completion to get its request out (its connect to finish), in how many
// rounds of waiting and driving at most.
constexpr std::chrono::milliseconds kSendWait{1};
constexpr int kSendRounds = 4;
constexpr long kDownloadBufferBytes = 512 * 1024;
// The file's own write buffer: curl hands a body over in pieces of 16 KiB,
// which a stream of the default 4 KiB buffer writes in two calls each.
constexpr size_t kFileBufferBytes = 512 * 1024;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t start = 0;
  while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) ++start;
  return s.substr(start);
}

struct Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpRequest request;
  HttpCompletion done;
  HttpProgress progress;
  std::string body;
  std::vector<HttpHeader> headers;
  std::string statusLine;
  std::unique_ptr<char[]> fileBuffer;  // outlives `file`, which is closed first
  FILE* file = nullptr;
  std::string tempPath;
  uint64_t received = 0;  // with a resumed download: the bytes of the file so far
  uint64_t reported = 0;
  uint64_t resumeOffset = 0;  // bytes of the partial file when the request went out
  bool keepTemp = false;      // a resumable partial file outlives the transfer
  bool bodyChecked = false;   // the first body bytes saw the status
  bool errorBody = false;     // an error answer's body stays out of the file
  bool tooLarge = false;
  bool fileError = false;
  // The running SHA-1 of the file (HttpRequest::sha1); `digestFromStart`
  // once it covers the file from its first byte.
  std::unique_ptr<Sha1> digest;
  bool digestFromStart = false;
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  ~Transfer() {
    if (file) std::fclose(file);
    if (!tempPath.empty() && !keepTemp) {
      std::error_code ec;
      std::filesystem::remove(tempPath, ec);
    }
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

// Starts the running SHA-1 of a download that asked for it: over the stored
// bytes of a partial file the answer continues, read once, then over each
// piece as it is written.
bool StartDigest(Transfer* t) {
  if (!t->request.sha1 || !t->file || t->digestFromStart) return true;
  t->digest = std::make_unique<Sha1>();
  if (t->resumeOffset > 0) {
    FILE* stored = std::fopen(t->tempPath.c_str(), "rb");
    if (!stored) return false;
    std::vector<char> buffer(64 * 1024);
    uint64_t left = t->resumeOffset;
    while (left > 0) {
      const size_t want = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
      const size_t got = std::fread(buffer.data(), 1, want, stored);
      if (got == 0) break;
      t->digest->Update(buffer.data(), got);
      left -= got;
    }
    std::fclose(stored);
    if (left > 0) return false;
  }
  t->digestFromStart = true;
  return true;
}

// The digest of a whole file on disk, for the rare answer that wrote nothing.
void StartDigestOfFile(Transfer& t, const std::string& path) {
  t.digest = std::make_unique<Sha1>();
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return;
  std::vector<char> buffer(64 * 1024);
  size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) t.digest->Update(buffer.data(), got);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  t.digestFromStart = ok;
}

// A download's file writes through a buffer of its own (set before the
// first write, and again after the file is opened anew).
void UseFileBuffer(Transfer& t) {
  if (!t.file) return;
  if (!t.fileBuffer) t.fileBuffer.reset(new char[kFileBufferBytes]);  // no need to clear it
  std::setvbuf(t.file, t.fileBuffer.get(), _IOFBF, kFileBufferBytes);
}

// The first body bytes of a download to a file: an error answer's body is
// kept in memory, and a whole answer to a range request starts the file over.
bool CheckBodyStatus(Transfer* t) {
  t->bodyChecked = true;
  if (!t->file) return true;
  long status = 0;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) {
    t->errorBody = true;
    return true;
  }
  if (t->resumeOffset > 0 && status != 206) {
    t->file = std::freopen(t->tempPath.c_str(), "wb", t->file);
    if (!t->file) return false;
    UseFileBuffer(*t);
    t->received = 0;
    t->resumeOffset = 0;
  }
  return StartDigest(t);
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (!t->bodyChecked && !CheckBodyStatus(t)) {
    t->fileError = true;
    return 0;
  }
  if (t->request.maxBodyBytes > 0 && t->received + n > t->request.maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  if (t->errorBody) {
    t->body.append(data, n);
    return n;
  }
  if (t->file) {
    if (std::fwrite(data, 1, n, t->file) != n) {
      t->fileError = true;
      return 0;
    }
    if (t->digest) t->digest->Update(data, n);
  } else {
    t->body.append(data, n);
  }
  t->received += n;
  return n;
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or an interim 1xx): start over.
    t->statusLine = Trim(line);
    t->headers.clear();
    return n;
  }
  const size_t colon = line.find(':');
  if (colon != std::string::npos) {
    t->headers.push_back(HttpHeader{Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
  }
  return n;
}

class CurlHttpClient final : public IHttpClient {
 public:
  CurlHttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
  }
  ~CurlHttpClient() override {
    for (auto& [id, t] : transfers_) {
      if (t->easy) curl_multi_remove_handle(multi_, t->easy);
    }
    transfers_.clear();
    failed_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  HttpRequestId Start(HttpRequest request, HttpCompletion done, HttpProgress progress) override {
    const HttpRequestId id = nextId_++;
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->done = std::move(done);
    t->progress = std::move(progress);
    std::string failure = Setup(*t);
    if (!failure.empty()) {
      // Reported from the next poll: Start never calls back.
      HttpResponse r;
      r.result = HttpResult::NetworkError;
      r.error = failure;
      failed_.push_back(Failed{id, std::move(t->done), std::move(r)});
      return id;
    }
    Transfer* raw = t.get();
    transfers_.emplace(id, std::move(t));
    if (curl_multi_add_handle(multi_, raw->easy) != CURLM_OK) {
      HttpResponse r;
      r.result = HttpResult::NetworkError;
      r.error = "Cannot start the transfer";
      failed_.push_back(Failed{id, std::move(raw->done), std::move(r)});
      transfers_.erase(id);
    }
    return id;
  }

  void Abort(HttpRequestId id) override {
    auto it = transfers_.find(id);
    if (it != transfers_.end()) {
      curl_multi_remove_handle(multi_, it->second->easy);
      transfers_.erase(it);
      return;
    }
    for (auto f = failed_.begin(); f != failed_.end(); ++f) {
      if (f->id == id) {
        failed_.erase(f);
        return;
      }
    }
  }

  void Poll() override {
    // Failures found at start first, in start order.
    if (!failed_.empty()) {
      auto failed = std::move(failed_);
      failed_.clear();
      for (auto& f : failed) {
        if (f.done) f.done(f.response);
      }
    }
    if (transfers_.empty()) return;
    // One perform reads what the sockets hold once; a large download on a
    // fast link then moves at one buffer a frame. While bytes keep coming the
    // transfers are driven again, within a budget of the frame's time, so a
    // patch runs near the link's speed and a frame is never held longer.
    const auto budgetEnd = std::chrono::steady_clock::now() + kPerformBudget;
    for (;;) {
      Perform(budgetEnd);
      ReportProgress();
      const HttpRequestId startedBefore = nextId_;
      DeliverFinished();
      // A completion that started another transfer (the next file of a
      // patch, say) gets its request out in this poll rather than the next
      // frame's: otherwise every file in a row costs a turn of the loop.
      if (nextId_ == startedBefore || transfers_.empty()) break;
      SendStarted(startedBefore);
      if (std::chrono::steady_clock::now() >= budgetEnd) break;
    }
  }

  size_t ActiveCount() const override { return transfers_.size() + failed_.size(); }

  uint64_t TotalReceived() const {
    uint64_t sum = 0;
    for (const auto& [id, t] : transfers_) sum += t->received;
    return sum;
  }

  void WaitForActivity(int milliseconds) override {
    if (milliseconds <= 0) return;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
  }

 private:
  // Drives the transfers started from `firstId` on until each has sent its
  // request: a new connection needs its connect to finish first (the
  // development server closes each connection after one answer). Between
  // performs it waits on the sockets, kSendWait in all; a socket with nothing
  // to do in that time leaves the rest to the next poll.
  void SendStarted(HttpRequestId firstId) {
    auto waitLeft = std::chrono::duration_cast<std::chrono::microseconds>(kSendWait);
    for (int round = 0; round < kSendRounds; ++round) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      bool unsent = false;
      for (auto it = transfers_.lower_bound(firstId); it != transfers_.end() && !unsent; ++it) {
        long sent = 0;
        curl_easy_getinfo(it->second->easy, CURLINFO_REQUEST_SIZE, &sent);
        unsent = sent == 0;
      }
      if (!unsent || waitLeft.count() <= 0) return;
      const auto before = std::chrono::steady_clock::now();
      int ready = 0;
      curl_multi_wait(multi_, nullptr, 0, static_cast<int>((waitLeft.count() + 999) / 1000), &ready);
      waitLeft -= std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
      if (ready == 0) return;
    }
  }

  // Drives the transfers; again while bytes keep coming, up to `budgetEnd`.
  void Perform(std::chrono::steady_clock::time_point budgetEnd) {
    int running = 0;
    for (;;) {
      const uint64_t before = TotalReceived();
      curl_multi_perform(multi_, &running);
      if (running == 0 || TotalReceived() == before || std::chrono::steady_clock::now() >= budgetEnd) break;
    }
  }

  // Progress, outside curl's callbacks so that it may start or end transfers.
  void ReportProgress() {
    std::vector<HttpRequestId> moved;
    for (auto& [id, t] : transfers_) {
      if (t->progress && t->received != t->reported) moved.push_back(id);
    }
    for (HttpRequestId id : moved) {
      auto it = transfers_.find(id);
      if (it == transfers_.end()) continue;
      Transfer& t = *it->second;
      t.reported = t.received;
      curl_off_t total = -1;
      curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
      if (total >= 0) total += static_cast<curl_off_t>(t.resumeOffset);
      HttpProgress cb = t.progress;
      cb(t.received, static_cast<int64_t>(total));
    }
  }

  // Finished transfers, in the order curl reports them.
  void DeliverFinished() {
    std::vector<std::pair<HttpRequestId, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (t) finished.emplace_back(t->id, msg->data.result);
    }
    for (auto& [id, code] : finished) {
      auto it = transfers_.find(id);
      if (it == transfers_.end()) continue;  // aborted by an earlier callback
      std::unique_ptr<Transfer> t = std::move(it->second);
      transfers_.erase(it);
      curl_multi_remove_handle(multi_, t->easy);
      HttpResponse response = Finish(*t, code);
      HttpCompletion cb = std::move(t->done);
      t.reset();  // closes and removes what is left of a temporary file
      if (cb) cb(response);
    }
  }

  struct Failed {
    HttpRequestId id;
    HttpCompletion done;
    HttpResponse response;
  };

  // Prepares the easy handle; gives the failure text, or empty text.
  std::string Setup(Transfer& t) {
    const HttpRequest& r = t.request;
    if (r.method == HttpMethod::Get && !r.downloadPath.empty()) {
      std::error_code ec;
      const std::filesystem::path target(r.downloadPath);
      if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
      if (r.resume) {
        t.tempPath = PartialDownloadPath(r.downloadPath);
        t.keepTemp = true;
        const auto size = std::filesystem::file_size(t.tempPath, ec);
        t.resumeOffset = ec ? 0 : static_cast<uint64_t>(size);
        t.received = t.resumeOffset;
        t.reported = t.resumeOffset;
        t.file = std::fopen(t.tempPath.c_str(), t.resumeOffset > 0 ? "ab" : "wb");
      } else {
        t.tempPath = r.downloadPath + ".part" + std::to_string(t.id);
        t.file = std::fopen(t.tempPath.c_str(), "wb");
      }
      if (!t.file) {
        t.tempPath.clear();
        return "Cannot open the download file";
      }
      UseFileBuffer(t);
    }
    t.easy = curl_easy_init();
    if (!t.easy) return "Cannot start the transfer";
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Only the web's own schemes, also after a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Answers kept in memory may come compressed (curl decodes them, and the
    // size limit counts decoded bytes). Downloads and HEAD ask for the plain
    // body, so that declared lengths and progress count the bytes of the file.
    if (r.method != HttpMethod::Head && r.downloadPath.empty()) curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // A file download reads in large blocks: fewer callbacks and writes for
    // the same bytes (an answer kept in memory keeps curl's default).
    if (!r.downloadPath.empty()) curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kDownloadBufferBytes);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectBackstopSeconds);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (r.timeoutSeconds > 0) {
      const double backstop = std::max(kMinTotalBackstopSeconds, r.timeoutSeconds * 4);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(backstop * 1000));
    }
    switch (r.method) {
      case HttpMethod::Get:
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        break;
      case HttpMethod::Head:
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        break;
      case HttpMethod::Post:
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        break;
    }
    curl_slist* list = nullptr;
    if (r.method == HttpMethod::Post) {
      if (!r.contentType.empty()) list = curl_slist_append(list, ("Content-Type: " + r.contentType).c_str());
      list = curl_slist_append(list, "Expect:");  // no 100-continue round trip
    }
    for (const auto& h : r.headers) list = curl_slist_append(list, (h.name + ": " + h.value).c_str());
    if (t.resumeOffset > 0) {
      list = curl_slist_append(list, ("Range: bytes=" + std::to_string(t.resumeOffset) + "-").c_str());
    }
    t.headerList = list;
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    return {};
  }

  HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    r.responseCode = status;
    if (length >= 0) length += static_cast<curl_off_t>(t.resumeOffset);
    r.contentLength = static_cast<int64_t>(length);
    r.receivedBytes = t.errorBody ? t.resumeOffset : t.received;
    r.resumedFrom = t.resumeOffset;
    r.headers = std::move(t.headers);
    if (t.file) {
      if (std::fclose(t.file) != 0) t.fileError = true;
      t.file = nullptr;
    }
    if (code != CURLE_OK) {
      r.result = HttpResult::NetworkError;
      if (t.tooLarge) {
        r.error = "Response body exceeds " + std::to_string(t.request.maxBodyBytes) + " bytes";
      } else if (t.fileError) {
        r.error = "Cannot write the download file";
      } else {
        r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
      }
      r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
      return r;
    }
    if (status >= 400) {
      if (status == 416 && t.keepTemp) t.keepTemp = false;  // nothing after the partial file: start over next time
      r.result = HttpResult::HttpError;
      r.error = t.statusLine.empty() ? "HTTP " + std::to_string(status) : t.statusLine;
      r.body = std::move(t.body);
      return r;
    }
    if (!t.tempPath.empty()) {
      if (t.fileError) {
        r.result = HttpResult::NetworkError;
        r.error = "Cannot write the download file";
        return r;
      }
      std::error_code ec;
      std::filesystem::rename(t.tempPath, t.request.downloadPath, ec);
      if (ec) {
        r.result = HttpResult::NetworkError;
        r.error = "Cannot move the download into place";
        return r;
      }
      t.tempPath.clear();
      // An answer without body bytes never started the digest: the file is
      // what the partial file held, or nothing.
      if (t.request.sha1 && !t.digestFromStart) StartDigestOfFile(t, t.request.downloadPath);
      if (t.digest && t.digestFromStart) r.sha1 = t.digest->Final();
    }
    r.result = HttpResult::Success;
    r.body = std::move(t.body);
    return r;
  }

  CURLM* multi_ = nullptr;
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<Failed> failed_;
};

}  // namespace

std::shared_ptr<IHttpClient> CreateCurlHttpClient() { return std::make_shared<CurlHttpClient>(); }

std::string PartialDownloadPath(const std::string& downloadPath) { return downloadPath + ".part"; }

}  // namespace Engine::Net
