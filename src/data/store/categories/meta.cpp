/*
 * Brings the table archive up to date with the content-network record. InitializeServerMeta
 * compares the stored versions with the record and, if either differs, subscribes to Initialize
 * and waits for its stream to end. Each subscription runs one Download, which fetches the zip,
 * retries network failures, installs the file and only then stores the new versions. Only
 * exhausted network retries end the stream with an error; HTTP and install failures are reported
 * but complete normally, so completion alone does not prove that new tables were installed.
 */
#include "data/store/categories/meta.h"

#include <exception>
#include <stdexcept>

#include "core/util/debug/debug.h"
#include "data/store/gateway_targets.h"
#include "data/store/managed_data.h"
#include "data/store/settings/system_data.h"
#include "data/store/table_archive.h"
#include "data/tables/table_source.h"
#include "platform/engine/player_prefs.h"
#include "platform/net/http.h"

namespace Zov::Data {

std::shared_ptr<IManagedData<Target::MetaCDN>> Manager::Meta::_metaCDN;

void Manager::Meta::Init() {
  // Starts with an empty target, so MetaCDN has an object to return before the first record
  // arrives; the record inside it may still be null.
  _metaCDN = ManagedData<Target::MetaCDN, Source::Packet::MetaCDN>::Create(std::make_shared<Target::MetaCDN>());
}

std::shared_ptr<Target::MetaCDN> Manager::Meta::MetaCDN() {
  // This static getter may be called before the manager exists, so the manager is created first.
  Manager::EnsureCreated();
  return _metaCDN ? _metaCDN->Value() : nullptr;
}

namespace {

// One download of the archive, tried again after network failures.
struct Download : std::enable_shared_from_this<Download> {
  std::string url;
  std::string version;
  std::string subversion;
  Manager::Meta::OnError onError;
  Manager::Meta::OnProgress onProgress;
  Rx::ObserverPtr<Rx::Unit> observer;
  // Network failures so far, counted over all attempts of this download.
  int failures = 0;
  // Zero means no transfer is pending, so Cancel has nothing to abort.
  Engine::Net::HttpRequestId request = 0;
  // Set by End and Cancel; a response that arrives afterwards is ignored.
  bool ended = false;

  std::string Address() const { return url + "/" + version + ".zip"; }

  void Start() {
    Engine::Net::HttpRequest get;
    get.method = Engine::Net::HttpMethod::Get;
    get.url = Address();
    // Store installs from this same path, so the two must stay in step.
    get.downloadPath = TableArchive::DownloadPath().string();
    get.maxBodyBytes = Manager::Meta::kMaxArchiveBytes;
    // No deadline of our own: a transfer that stalls is ended by the transport.
    std::weak_ptr<Download> weak = weak_from_this();
    // The handler holds only a weak pointer, so a pending request does not keep the download
    // alive. The subscription's cleanup lambda owns it; once that is gone, a late response does
    // nothing.
    request = Engine::Net::Http::Send(std::move(get), [weak](const Engine::Net::HttpResponse& response) {
      if (auto self = weak.lock()) self->Done(response);
    });
  }

  void Report(const std::string& text) const {
    if (onError) onError(text);
    Debug::LogError(text);
  }

  void Done(const Engine::Net::HttpResponse& response) {
    // Cleared before anything else, so that a Cancel triggered by the callbacks below does not
    // abort a request that has already finished.
    request = 0;
    if (ended) return;
    if (response.isNetworkError()) {
      const std::string text = Address() + " Meta zip download error Retry......";
      Report(text);
      // The count is compared before it is raised: failures 0, 1 and 2 start another attempt, and
      // the fourth failure finds 3 < 3 false and ends the stream. That makes one first attempt
      // plus three retries, each started at once.
      if (failures++ < Manager::Meta::kDownloadRetryCount) {
        Start();
        return;
      }
      End(std::make_exception_ptr(std::runtime_error(text)));
      return;
    }
    if (response.isHttpError()) {
      // An answer without the file: nothing can be stored.
      Debug::LogError("Zov.Utility.CDN.Downloader:" + version + ".zip:" + response.error);
      Report(version + ".zip Meta zip unzip error");
    } else {
      Store();
    }
    // Reached after an HTTP error, a failed install or a success alike, so the observer gets a
    // value and completion in all three cases.
    End(nullptr);
  }

  void Store() {
    const std::string stored = SystemData::LastMetaVersion();
    if (!TableArchive::Install(TableArchive::DownloadPath(), version, stored)) {
      Report(version + ".zip Meta zip unzip error");
      return;
    }
    // The versions are stored only after the install succeeded. Storing them earlier would make
    // the next version check skip an archive that was never installed.
    SystemData::SetLastMetaVersion(version);
    SystemData::SetLastMetaSubVersion(subversion);
    Engine::PlayerPrefs::Save();
    // The only progress report of the download: there are no intermediate values, and a failure
    // reports none.
    if (onProgress) onProgress(1.0f);
  }

  void End(std::exception_ptr error) {
    ended = true;
    TableArchive::Recover();  // a download that did not become the table set
    // The local copy keeps the observer alive through both calls below, whatever its callbacks
    // release.
    auto down = observer;
    if (!down) return;
    if (error) {
      down->OnError(error);
    } else {
      down->OnNext(Rx::Unit{});
      down->OnCompleted();
    }
  }

  void Cancel() {
    // Set before the abort, so that if aborting delivers a response, Done returns without retrying
    // or notifying the observer.
    ended = true;
    if (request != 0) Engine::Net::Http::Abort(request);
    request = 0;
  }
};

}  // namespace

Rx::Observable<Rx::Unit> Manager::Meta::Initialize(std::string url, std::string version, std::string subversion,
                                                   OnError onError, OnProgress onProgress) {
  // The work starts on subscription, and each subscription gets its own Download with its own
  // failure count. The arguments are captured by value because they must outlive this call.
  return Rx::Create<Rx::Unit>([=](const Rx::ObserverPtr<Rx::Unit>& observer) -> Rx::Disposable {
    if (!TableArchive::IsPlainFileName(version)) {
      // The version names a file in the table folder: only a plain name is used.
      const std::string text = "Meta zip version is not a plain file name";
      if (onError) onError(text);
      Debug::LogError(text);
      observer->OnNext(Rx::Unit{});
      observer->OnCompleted();
      return Rx::Disposable();
    }
    auto download = std::make_shared<Download>();
    download->url = url;
    download->version = version;
    download->subversion = subversion;
    download->onError = onError;
    download->onProgress = onProgress;
    download->observer = observer;
    download->Start();
    // The cleanup lambda owns the download and so keeps it alive while the request is pending.
    return Rx::Disposable::Create([download] { download->Cancel(); });
  });
}

// What the server meta routine waits on: named, since the routine's frame
// holds it.
struct MetaServerInitializeWait {
  bool done = false;
  // Null after a normal end, otherwise the error that InitializeServerMeta rethrows.
  std::exception_ptr error;
};

Engine::Routine Manager::Meta::InitializeServerMeta(OnError onError, OnProgress onProgress) {
  // Runs before the version check, so it happens even when no download is needed.
  TableArchive::Recover();
  const std::shared_ptr<Target::MetaCDN> target = MetaCDN();
  const std::shared_ptr<Source::Packet::MetaCDN> record = target ? target->metaCDN : nullptr;
  if (!record) {
    Debug::LogError("Zov.Data.Manager.Meta.InitializeServerMeta: no content-network record");
    co_return;
  }
  // Both parts must match: stored "5" and "1" against a record of "5" and "2" still downloads.
  if (SystemData::LastMetaVersion() == record->version && SystemData::LastMetaSubVersion() == record->sub_version) {
    co_return;
  }
  auto wait = std::make_shared<MetaServerInitializeWait>();
  // Kept in a named variable so that the subscription, which owns the download, lives in the
  // routine's frame across the wait.
  Rx::Disposable subscription =
      Initialize(record->url, record->version, record->sub_version, std::move(onError), std::move(onProgress))
          .Subscribe([](const Rx::Unit&) {},
                     [wait](std::exception_ptr e) {
                       // The error is stored before done is raised, so the routine never wakes
                       // without it.
                       wait->error = e;
                       wait->done = true;
                     },
                     [wait] { wait->done = true; });
  // A named awaitable: g++ 12 destroys a temporary of a co_await expression twice.
  Engine::WaitUntil until([wait] { return wait->done; });
  co_await until;
  if (wait->error) std::rethrow_exception(wait->error);
}

std::string Manager::Meta::GetTable(const std::string& name) { return Table::TableSource::GetTable(name); }

}  // namespace Zov::Data
