#pragma once
// A real HTTP server on 127.0.0.1 with an ephemeral port, for tests of the
// client's transport and web pipeline over real sockets. Handlers are
// registered per path; every request is recorded. Switches make the server go
// silent, answer slowly, cut the body or close the connection early, so the
// failure paths run against real sockets. Destruction stops it promptly, also
// while handlers are held silent.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace ZovTest {

struct RecordedRequest {
  size_t index = 0;  // arrival order, from 0
  std::string method;
  std::string path;
  std::string target;  // path and query as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double arrivalSeconds = 0.0;  // steady-clock seconds
  double finishSeconds = 0.0;   // when the handler let go of it

  // First header of that name (case-insensitive), or empty text.
  std::string Header(const std::string& name) const;
  // A field of a URL-encoded form body, or empty text.
  std::string FormField(const std::string& name) const;
};

// How a reply goes out.
enum class ServeMode {
  Answer,      // a normal answer
  Silent,      // never answers; the connection is held until release or stop, then closed
  Slow,        // waits `delaySeconds` of real time, then answers
  CutBody,     // sends the headers (full length declared) and `cutAfterBytes` of the body, then closes
  CloseEarly,  // closes the connection without sending anything
  // A chunked answer (no Content-Length) sent `cutAfterBytes` at a time: each
  // piece goes out after one more ReleaseSilent since the request arrived.
  Trickle,
};

struct LoopbackReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  ServeMode mode = ServeMode::Answer;
  double delaySeconds = 0.0;
  size_t cutAfterBytes = 0;
  // An answer that sends its whole body (200) even to a range request, as a
  // server without range support does.
  bool ignoreRange = false;

  static LoopbackReply Json(std::string body, int status = 200);
  static LoopbackReply Text(std::string body, int status = 200);
  static LoopbackReply Silent();
  static LoopbackReply CloseEarly();
  static LoopbackReply CutBody(std::string body, size_t cutAfterBytes);
  static LoopbackReply Slow(LoopbackReply reply, double delaySeconds);
  static LoopbackReply Trickle(std::string body, size_t pieceBytes);
  static LoopbackReply WholeIgnoringRange(std::string body);
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<LoopbackReply(const RecordedRequest&)>;

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  // Answers requests of any method to exactly this path. Paths without a
  // handler get 404. Handlers run on the server's threads.
  void Handle(const std::string& path, Handler handler);
  void Handle(const std::string& path, LoopbackReply reply);

  // Switches over every path: they replace how handlers' replies go out.
  void GoSilent();
  void AnswerSlowly(double delaySeconds);
  void CutBodies(size_t afterBytes);
  void CloseEarly();
  void AnswerNormally();
  // Lets every request held silent go (its connection is closed unanswered).
  void ReleaseSilent();

  std::vector<RecordedRequest> Requests() const;
  size_t RequestCount() const;
  // The most requests that were being handled at one time.
  size_t MaxConcurrent() const;
  // Blocks (real time) until `count` requests have arrived; false on time-out.
  bool WaitForRequests(size_t count, double seconds) const;

  void Stop();

 private:
  struct Switch {
    ServeMode mode = ServeMode::Answer;
    double delaySeconds = 0.0;
    size_t cutAfterBytes = 0;
  };
  void Serve(const void* request, void* response);
  // Waits until released or stopping, or until `seconds` passed (< 0: no limit).
  // True when stopping or released. `generation` is the release count seen
  // when the request arrived: a release that comes after the request was
  // counted but before the hold began still lets it go.
  bool Hold(double seconds, bool releasable, uint64_t generation);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::map<std::string, Handler> handlers_;
  std::optional<Switch> switch_;
  std::vector<RecordedRequest> requests_;
  size_t active_ = 0;
  size_t maxActive_ = 0;
  uint64_t releaseGeneration_ = 0;
  bool stopping_ = false;
};

}  // namespace ZovTest
