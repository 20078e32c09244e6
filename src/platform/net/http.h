#pragma once
// HTTP for the client: POST of forms, GET into memory or to a file with
// progress, HEAD for a resource's length. Transfers run without threads of
// ours: the client is polled once per frame on the main thread, and every
// callback runs there, inside that poll. Time-outs are deadlines on the
// transports' clock (the frame loop's unless a run sets one), so a test that
// owns the clock can time out a silent server without waiting.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

enum class HttpMethod { Get, Post, Head };

struct HttpHeader {
  std::string name;
  std::string value;
};

// Answers larger than this fail unless the request raises the limit.
inline constexpr uint64_t kDefaultMaxBodyBytes = 64ull * 1024 * 1024;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;         // sent with POST
  std::string contentType;  // of the POST body
  // Seconds on the transports' clock from the start of the transfer until it
  // is abandoned as a network error; 0 means no deadline.
  double timeoutSeconds = 0.0;
  // GET only: the body goes to a temporary file beside this path, which is
  // renamed to it when the transfer succeeds; the file is left alone otherwise.
  std::string downloadPath;
  // With `downloadPath`: the temporary file is `downloadPath + ".part"` and
  // outlives a failed or aborted transfer, so a later request for the same
  // path asks only for the bytes after it (a range). A whole answer starts the
  // file over; 416 (nothing left to send) drops the partial file. Progress,
  // `receivedBytes` and `contentLength` then count the whole file.
  bool resume = false;
  // With `downloadPath`: the file's SHA-1 is computed as its bytes are
  // written (a partial file that the answer continues is read once for its
  // stored bytes) and given in the answer, so a check of the file reads
  // nothing again and holds no frame for it.
  bool sha1 = false;
  // Bodies above this size (after content decoding) end the transfer as a
  // network error; 0 means no limit.
  uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
};

enum class HttpResult {
  Success,       // an answer with a status below 400
  HttpError,     // an answer with status 400 or above
  NetworkError,  // no complete answer: connection, time-out, cut body, size limit, file error
};

struct HttpResponse {
  HttpResult result = HttpResult::NetworkError;
  long responseCode = 0;  // HTTP status of the answer; 0 when none arrived
  std::string error;      // the failure text; empty on success
  std::string body;       // the answer's body (empty for downloads to a file)
  std::vector<HttpHeader> headers;
  int64_t contentLength = -1;  // the answer's declared length; -1 when unknown
  uint64_t receivedBytes = 0;
  uint64_t resumedFrom = 0;  // bytes already in the partial file the answer continued
  // With `HttpRequest::sha1`, on success: the SHA-1 of the whole file, 40
  // upper-case hexadecimal digits; empty otherwise.
  std::string sha1;
  bool timedOut = false;

  bool isSuccess() const { return result == HttpResult::Success; }
  bool isHttpError() const { return result == HttpResult::HttpError; }
  bool isNetworkError() const { return result == HttpResult::NetworkError; }
  // The first header of that name (case-insensitive), or empty text.
  std::string GetHeader(std::string_view name) const;
};

using HttpRequestId = uint64_t;
using HttpCompletion = std::function<void(const HttpResponse&)>;
// Bytes received so far and the declared total (-1 when unknown).
using HttpProgress = std::function<void(uint64_t received, int64_t total)>;

// One transport. `Start` never calls back; completions and progress are
// delivered from `Poll`. After `Abort` the transfer's callbacks never run.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual HttpRequestId Start(HttpRequest request, HttpCompletion done, HttpProgress progress) = 0;
  virtual void Abort(HttpRequestId id) = 0;
  virtual void Poll() = 0;
  virtual size_t ActiveCount() const = 0;
  // Blocks up to `milliseconds` until a transfer has something to do. For
  // tools and tests that wait on real sockets; the game never calls it.
  virtual void WaitForActivity(int milliseconds) = 0;
};

// The libcurl transport.
std::shared_ptr<IHttpClient> CreateCurlHttpClient();

// The clock the transports' deadlines count on (HTTP time-outs, the socket's
// connect time-out and silence watch), in seconds from any origin: the frame
// loop's real time since start-up unless a run sets one. A run whose loop
// clock runs ahead of real time (many frames of 1/30 s each in a real
// second) gives the wall clock, since the servers keep real time: a 10-second
// connect time-out is ten of their seconds, not a tenth of one. Set it before
// the first request; an empty clock brings back the loop's.
using TransportClock = std::function<double()>;
void SetTransportClock(TransportClock clock);
double TransportNow();

// The partial file of a resumable download to `downloadPath`.
std::string PartialDownloadPath(const std::string& downloadPath);

// The process's HTTP service: one client, polled in every frame's update step
// (early, before game code), with the deadlines of the requests enforced here.
class Http {
 public:
  static constexpr int kPollOrder = -1000;
  static constexpr const char* kTimeoutText = "Request timeout";

  static HttpRequestId Send(HttpRequest request, HttpCompletion done, HttpProgress progress = {});
  // Ends a transfer; its callbacks never run.
  static void Abort(HttpRequestId id);
  static size_t ActiveCount();

  // Replaces the transport (null: the libcurl one). Aborts what is running.
  static void SetClient(std::shared_ptr<IHttpClient> client);
  static IHttpClient& Client();

  // One poll: the transport, then the deadlines. The frame loop runs it.
  static void Poll();
};

// application/x-www-form-urlencoded text of the fields, in order.
std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields);
// Percent-encoding of one form name or value (space as '+').
std::string FormUrlEncodeComponent(std::string_view text);
// The inverse; malformed escapes are kept as written. Gives the fields in order.
std::vector<std::pair<std::string, std::string>> FormUrlDecode(std::string_view body);

// A POST of a URL-encoded form.
HttpRequest MakeFormPost(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                         double timeoutSeconds);

}  // namespace Engine::Net
