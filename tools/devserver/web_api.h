#pragma once
// The development server's web API: one answer per POST of the client's
// envelope (form field "data" = base64 of the request JSON), built from the
// sample data folder. Gateway calls that hand out identities and tokens are
// answered by code; every other call by its sample file, under the
// envelope's common fields. Thread-safe: the HTTP server calls it from its
// worker threads.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace Zov::DevServer {

struct WebAnswer {
  int httpStatus = 200;
  std::string body;  // JSON text
};

// Codes the client knows (its response codes).
inline constexpr int kStatusAuthFailure = -20000;
inline constexpr int kStatusInvalidSession = -20001;

class WebApi {
 public:
  // `dataDir` holds "account.json" and the answers under "web/" (the call's
  // path plus ".json"; "/api/user/<user id>/..." is answered from
  // "web/api/user/user_id/..."). A call without a file is answered 404.
  explicit WebApi(std::string dataDir);

  // The game address that authentication hands out (this server's own web address).
  void SetGameUrl(std::string url);
  // The socket address that authentication hands out (port 0: no socket server).
  void SetSocketAddress(std::string host, int port);

  // The table archive's address that the archive-information call hands out
  // (empty: the sample file's).
  void SetTableArchiveUrl(std::string url);
  // The base address of the content network's feature folders (the event
  // pictures, ...) that authentication hands out in its banner record
  // (empty: the sample file's).
  void SetBannerUrl(std::string url);
  // The patch addresses that the server status hands out (empty: the sample
  // file's): the bundle list's and the bundle sets' base, and the folder of
  // the tutorial video.
  void SetPatchUrls(std::string patchUrl, std::string moviesUrl);
  // While set, the account selection is refused (the session's token stays
  // the gateway's, so nothing after it can log in).
  void SetRefuseAccountSelection(bool refuse);
  // While set, the account selection answers an account that has not seen
  // the opening tutorial (its "ForceTutorial" not started); the first
  // tutorial's reward call marks it seen.
  void SetNewAccount(bool newAccount);

  // True when `token` selected the account; gives the token's user.
  bool IsSelectedSession(const std::string& token, std::string* userId) const;

  // Answers a POST to `path` whose form field "data" is `data`.
  WebAnswer Answer(const std::string& path, const std::string& data);

  // Counts, for tests and the log.
  size_t IssuedTokens() const;

  // While set, the gateway logins answer with a maintenance window instead of a session.
  void SetMaintenance(bool maintenance);
  // The next `times` calls of `path` answer with the HTTP status `httpStatus`
  // and no envelope (tests of the client's failure paths).
  void FailNext(const std::string& path, int httpStatus, int times = 1);
  // The next `times` calls of `path` (after the session check) answer with
  // the envelope status `status` and no fields: the game's error codes.
  void RefuseNext(const std::string& path, int status, int times = 1);
  // Every later answer of `path` is its sample with `mergePatch` (a JSON
  // object, RFC 7386 merge patch) applied; an empty text removes it.
  void PatchAnswers(const std::string& path, const std::string& mergePatch);
  // The status a failure set by FailNext gives this request of `path` (the
  // patch files' GET and HEAD requests ask too), counting it; none without one.
  std::optional<int> TakeFailure(const std::string& path);
  // While held, calls of `path` are counted on arrival and then wait for
  // their answer until the hold is lifted (tests of what the client does
  // while an answer is on its way). `ReleaseHolds` lifts every hold; the
  // server does so before it stops, so no call waits past it.
  void HoldAnswers(const std::string& path, bool hold);
  void ReleaseHolds();
  // Every call's path, in arrival order, and how often the table archive was fetched.
  std::vector<std::string> CallPaths() const;
  void CountArchiveDownload();
  int ArchiveDownloads() const;

 private:
  struct Session {
    std::string userId;
    bool selected = false;  // the account was selected with this token
  };

  std::string dataDir_;
  mutable std::mutex mutex_;
  std::string gameUrl_;
  std::string socketHost_ = "127.0.0.1";
  int socketPort_ = 0;
  std::string tableArchiveUrl_;
  std::string bannerUrl_;
  std::string patchUrl_;
  std::string moviesUrl_;
  bool newAccount_ = false;
  bool refuseSelection_ = false;
  uint64_t counter_ = 0;
  std::map<std::string, Session> tokens_;
  std::map<std::string, std::string> uuids_;  // device id -> uuid
  std::map<std::string, std::string> options_;  // option kind -> JSON object text
  std::vector<std::string> blocked_;             // the account ids the player blocked, in blocking order
  // The mails whose attachments were taken, and those locked or unlocked
  // since the start (id -> locked), so that a mail read again shows both.
  std::set<std::string> mailsReceived_;
  std::map<std::string, bool> mailsLocked_;
  struct Failure {
    int httpStatus = 500;
    int times = 0;
  };
  std::map<std::string, Failure> failures_;  // path -> what its next calls answer
  std::map<std::string, Failure> refusals_;  // path -> envelope status of its next calls
  std::map<std::string, std::string> patches_;  // path -> merge patch of its answers
  std::vector<std::string> calls_;
  std::set<std::string> held_;  // paths whose answers wait
  std::condition_variable holdsChanged_;
  int archiveDownloads_ = 0;
  bool maintenance_ = false;
};

}  // namespace Zov::DevServer
