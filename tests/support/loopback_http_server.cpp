/*
 * Runs an httplib server on its own thread and lets tests script each answer or break it on
 * purpose. A request enters Serve, which records it and copies the handler and the current switch
 * under one lock, then builds the reply unlocked and sends, holds or cuts it by its mode. Held
 * requests sleep on one condition variable, which ReleaseSilent and Stop wake through a generation
 * counter and a stop flag guarded by the same mutex. Stop has to raise that flag before it joins
 * the thread.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>

#include "platform/net/http.h"

namespace ZovTest {
namespace {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

int PortOf(const sockaddr_storage& a) {
  if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
  if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
  return -1;
}

// httplib hides the connection's socket from handlers; find it by its two
// ports (the client's socket in this process has them the other way round)
// and shut it down, so the peer sees the connection close with no answer.
void ShutDownConnection(int localPort, int remotePort) {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    // Skips `.` and `..`, where strtol reads no digits and leaves `end` at the start of the name.
    if (end == entry->d_name || *end != '\0') continue;
    sockaddr_storage local{}, peer{};
    socklen_t localLen = sizeof(local), peerLen = sizeof(peer);
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
    if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
      // Shutting down ends the connection in both directions but leaves the descriptor open:
      // httplib still owns it and closes it later. Closing it here could free the number for an
      // unrelated file.
      shutdown(static_cast<int>(fd), SHUT_RDWR);
      break;
    }
  }
  closedir(dir);
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (SameName(k, name)) return v;
  }
  return {};
}

std::string RecordedRequest::FormField(const std::string& name) const {
  // Decodes the body anew on each call. Names compare case-sensitively, unlike in Header, and the
  // first match wins; an absent field and an empty one look the same.
  for (const auto& [k, v] : Engine::Net::FormUrlDecode(body)) {
    if (k == name) return v;
  }
  return {};
}

LoopbackReply LoopbackReply::Json(std::string body, int status) {
  LoopbackReply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}
LoopbackReply LoopbackReply::Text(std::string body, int status) {
  LoopbackReply r = Json(std::move(body), status);
  r.contentType = "text/plain";
  return r;
}
LoopbackReply LoopbackReply::WholeIgnoringRange(std::string body) {
  LoopbackReply r = Text(std::move(body));
  r.ignoreRange = true;
  return r;
}
LoopbackReply LoopbackReply::Silent() {
  LoopbackReply r;
  r.mode = ServeMode::Silent;
  return r;
}
LoopbackReply LoopbackReply::CloseEarly() {
  LoopbackReply r;
  r.mode = ServeMode::CloseEarly;
  return r;
}
LoopbackReply LoopbackReply::CutBody(std::string body, size_t cutAfterBytes) {
  LoopbackReply r = Json(std::move(body));
  r.mode = ServeMode::CutBody;
  r.cutAfterBytes = cutAfterBytes;
  return r;
}
LoopbackReply LoopbackReply::Trickle(std::string body, size_t pieceBytes) {
  LoopbackReply r = Text(std::move(body));
  r.contentType = "application/octet-stream";
  r.mode = ServeMode::Trickle;
  r.cutAfterBytes = pieceBytes;
  return r;
}
LoopbackReply LoopbackReply::Slow(LoopbackReply reply, double delaySeconds) {
  // Overwrites whatever mode the reply had, so Slow(CutBody(...), 1.0) is a full answer after one
  // second; status, headers and body are kept.
  reply.mode = ServeMode::Slow;
  reply.delaySeconds = delaySeconds;
  return reply;
}

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {
  // One request per connection: no idle keep-alive connection can hold up a stop.
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(1);
  server_->set_read_timeout(2, 0);
  server_->set_write_timeout(2, 0);
  auto serve = [this](const httplib::Request& req, httplib::Response& res) { Serve(&req, &res); };
  // The catch-all pattern sends every path of these four methods to Serve, so requests to
  // unregistered paths are recorded too before they get their 404.
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  server_->Put(".*", serve);
  server_->Delete(".*", serve);
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const double until = SteadySeconds() + 5.0;
  while (!server_->is_running() && SteadySeconds() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock so that a waiter between testing its condition and going to sleep can't
    // miss the wake-up.
    stopping_ = true;
  }
  cv_.notify_all();
  if (server_) server_->stop();
  // The listening thread ends only after its running handlers do, and a silent one waits without
  // limit, so the flag and the notify must come first. The joinable test lets the destructor call
  // Stop again after a test did.
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::Handle(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_[path] = std::move(handler);
}

void LoopbackHttpServer::Handle(const std::string& path, LoopbackReply reply) {
  Handle(path, [reply](const RecordedRequest&) { return reply; });
}

void LoopbackHttpServer::GoSilent() {
  std::lock_guard<std::mutex> lock(mutex_);
  switch_ = Switch{ServeMode::Silent, 0.0, 0};
}
void LoopbackHttpServer::AnswerSlowly(double delaySeconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  switch_ = Switch{ServeMode::Slow, delaySeconds, 0};
}
void LoopbackHttpServer::CutBodies(size_t afterBytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  switch_ = Switch{ServeMode::CutBody, 0.0, afterBytes};
}
void LoopbackHttpServer::CloseEarly() {
  std::lock_guard<std::mutex> lock(mutex_);
  switch_ = Switch{ServeMode::CloseEarly, 0.0, 0};
}
void LoopbackHttpServer::AnswerNormally() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Affects later arrivals only: each request took its own copy of the switch, so those already
  // held silent still wait for ReleaseSilent or Stop.
  switch_.reset();
}
void LoopbackHttpServer::ReleaseSilent() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++releaseGeneration_;
  }
  cv_.notify_all();
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size();
}

size_t LoopbackHttpServer::MaxConcurrent() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return maxActive_;
}

bool LoopbackHttpServer::WaitForRequests(size_t count, double seconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return requests_.size() >= count; });
}

bool LoopbackHttpServer::Hold(double seconds, bool releasable, uint64_t generation) {
  std::unique_lock<std::mutex> lock(mutex_);
  // A slow reply passes `releasable` as false, so ReleaseSilent doesn't shorten its delay; only
  // stopping does.
  auto done = [&] { return stopping_ || (releasable && releaseGeneration_ != generation); };
  if (seconds < 0) {
    cv_.wait(lock, done);
    return true;
  }
  return cv_.wait_for(lock, std::chrono::duration<double>(seconds), done);
}

void LoopbackHttpServer::Serve(const void* reqPtr, void* resPtr) {
  const auto& req = *static_cast<const httplib::Request*>(reqPtr);
  auto& res = *static_cast<httplib::Response*>(resPtr);

  RecordedRequest record;
  record.method = req.method;
  record.path = req.path;
  record.target = req.target;
  for (const auto& [k, v] : req.headers) record.headers.emplace_back(k, v);
  record.body = req.body;
  record.arrivalSeconds = SteadySeconds();
  size_t slot = 0;
  Handler handler;
  std::optional<Switch> sw;
  uint64_t generationAtArrival = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Must share the lock with the push_back below: read any later, it could already include the
    // release meant for this request, which would then stay held.
    generationAtArrival = releaseGeneration_;
    record.index = requests_.size();
    slot = record.index;
    requests_.push_back(record);
    ++active_;
    if (active_ > maxActive_) maxActive_ = active_;
    auto it = handlers_.find(req.path);
    if (it != handlers_.end()) handler = it->second;
    sw = switch_;
  }
  cv_.notify_all();

  LoopbackReply reply;
  if (handler) {
    // Runs without the lock, so a handler may take its time, run alongside others, or call
    // Requests or Handle, which would deadlock if the mutex were held here.
    reply = handler(record);
  } else {
    reply = LoopbackReply::Text("", 404);
  }
  // The switch goes over the finished reply, so the handler has run even when nothing will be
  // sent, and unregistered paths are affected as well.
  if (sw) {
    reply.mode = sw->mode;
    reply.delaySeconds = sw->delaySeconds;
    reply.cutAfterBytes = sw->cutAfterBytes;
  }

  switch (reply.mode) {
    case ServeMode::Silent:
      Hold(-1.0, true, generationAtArrival);
      ShutDownConnection(req.local_port, req.remote_port);
      break;
    case ServeMode::CloseEarly:
      // httplib still tries to write a response after Serve returns, but the socket is already
      // shut down, so the client gets none of it.
      ShutDownConnection(req.local_port, req.remote_port);
      break;
    case ServeMode::Slow:
      if (Hold(reply.delaySeconds, false, generationAtArrival)) {  // stopping: close rather than answer late
        ShutDownConnection(req.local_port, req.remote_port);
        break;
      }
      [[fallthrough]];
    case ServeMode::Answer:
      // A range request of a whole answer: left to the library, which sends
      // 206 with the asked bytes (or 416) only while the status is unset.
      if (reply.status != 200 || !req.has_header("Range") || reply.ignoreRange) res.status = reply.status;
      for (const auto& [k, v] : reply.headers) res.set_header(k, v);
      if (reply.ignoreRange) {
        // The library cuts any answer of known length to the range asked
        // for; a chunked one it sends whole.
        auto body = std::make_shared<std::string>(reply.body);
        // The provider runs after Serve has returned and its local reply is gone, so the lambda
        // shares ownership of the body.
        res.set_chunked_content_provider(reply.contentType, [body](size_t offset, httplib::DataSink& sink) {
          if (offset < body->size()) sink.write(body->data() + offset, body->size() - offset);
          sink.done();
          return true;
        });
        break;
      }
      res.set_content(reply.body, reply.contentType);
      break;
    case ServeMode::CutBody: {
      res.status = reply.status;
      for (const auto& [k, v] : reply.headers) res.set_header(k, v);
      auto body = std::make_shared<std::string>(reply.body);
      // Keeps the write within the body: a cut of 50 on 10 bytes becomes 10. With a cut of 4, the
      // headers promise 10 bytes and 4 are written.
      const size_t cut = std::min(reply.cutAfterBytes, body->size());
      res.set_content_provider(body->size(), reply.contentType,
                               [body, cut](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset < cut) sink.write(body->data() + offset, cut - offset);
                                 return false;  // abandons the answer: the connection closes
                               });
      break;
    }
    case ServeMode::Trickle: {
      res.status = reply.status;
      for (const auto& [k, v] : reply.headers) res.set_header(k, v);
      auto body = std::make_shared<std::string>(reply.body);
      // A piece of 0 would divide by zero below and never advance.
      const size_t piece = std::max<size_t>(1, reply.cutAfterBytes);
      const uint64_t base = generationAtArrival;
      res.set_chunked_content_provider(
          reply.contentType, [this, body, piece, base](size_t offset, httplib::DataSink& sink) {
            // Rounds up to the number of pieces already sent. For 10 bytes in pieces of 4, offsets
            // 0, 4 and 8 give 0, 1 and 2, so they wait for the first, second and third release;
            // the last piece is 2 bytes.
            const uint64_t sentPieces = (offset + piece - 1) / piece;
            {
              std::unique_lock<std::mutex> lock(mutex_);
              cv_.wait(lock, [&] { return stopping_ || releaseGeneration_ - base > sentPieces; });
              if (stopping_) return false;
            }
            const size_t n = std::min(piece, body->size() - offset);
            if (n > 0) sink.write(body->data() + offset, n);
            if (offset + n >= body->size()) sink.done();
            return true;
          });
      break;
    }
  }

  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The library sends the response after this handler returns, so finishSeconds and active_
    // cover the handling and any hold, but not the sending of the body, trickled pieces included.
    requests_[slot].finishSeconds = SteadySeconds();
    --active_;
  }
  cv_.notify_all();
}

}  // namespace ZovTest
