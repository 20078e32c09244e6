/*
 * Keeps a feature's local folder in step with the CRC list the network gives for it. Initialize
 * fetches that list into _CDNServerData; OnInitialized then reads the saved list into
 * _CDNLocalData and deletes files the server dropped, and InitializeCDN runs the two in that
 * order. GetFile compares both lists to choose between the disk and DownloadFile, and a download
 * that was written goes into the local list, which is saved at once. Disk access goes through
 * LocalPath, which gives no path until _CDNInfo is set.
 */
#include "data/records/cdn_download_helper.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/util/cdn/downloader.h"
#include "core/util/debug/debug.h"
#include "core/x/x_file_manager.h"
#include "platform/engine/log.h"

namespace Zov::Utility::CDN {
namespace {

using Zov::X::XFileManager;

// Built but not thrown: callers wrap it in an exception_ptr and hand it to OnError, so a missing
// setup reaches the subscriber through the stream.
std::runtime_error NotInitialized() { return std::runtime_error("Not CDN Initialized"); }

// A save name is joined below the feature's folder: its leading "/" (the
// form of a file without an extra path) is not an absolute path.
std::string_view WithoutLeadingSlash(std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // The result is a view into the caller's string and must not outlive it. A name made only of
  // slashes comes out empty.
  return name;
}

}  // namespace

CDNDownloadHelperCore::CDNDownloadHelperCore(std::string listTypeName, Parser parse,
                                             std::function<std::shared_ptr<CDNBaseData>()> make)
    : _listTypeName(std::move(listTypeName)), _parse(std::move(parse)), _make(std::move(make)) {}

// Null is a normal result that both callers handle: Initialize keeps the server list it had,
// OnInitialized starts from an empty local list.
std::shared_ptr<CDNBaseData> CDNDownloadHelperCore::Parse(std::string_view text) const {
  auto list = _parse(text);
  if (!list) Debug::LogError(_listTypeName + " Json Paser error");
  return list;
}

// The members are set first because the overload below copies them when it is called, not when its
// result is subscribed to.
Rx::Observable<Rx::Unit> CDNDownloadHelperCore::Initialize(CDNInfo info, ErrorCallback onError) {
  _CDNInfo = std::move(info);
  _onError = std::move(onError);
  return Initialize();
}

Rx::Observable<Rx::Unit> CDNDownloadHelperCore::Initialize() {
  if (!_CDNInfo) {
    return Rx::Create<Rx::Unit>([](const Rx::ObserverPtr<Rx::Unit>& observer) {
      observer->OnError(std::make_exception_ptr(NotInitialized()));
      return Rx::Disposable();
    });
  }
  // The copy fixes the address for this request, so a later call with another CDNInfo does not
  // change an observable that was already handed out.
  const CDNInfo info = *_CDNInfo;
  const std::string address = info.url + "/" + info.managedFileName;
  auto onError = _onError;
  auto errorCallback = [onError, address](std::exception_ptr) {
    const std::string text = address + ".txt CDN manager download error Retry......";
    if (onError) onError(text);
    Debug::LogError(text);
  };
  // The lambdas hold a bare this, so the helper must outlive the request.
  return Rx::Create<Rx::Unit>([this, address, info, errorCallback](const Rx::ObserverPtr<Rx::Unit>& observer) {
    return Downloader::Get(address, info.managedFileName, _MAXRETRYCOUNTER, errorCallback)
        .Subscribe([this, observer](const Downloader::File& file) {
          const auto text = file.Text();
          // An answer without text fails the stream, while text that does not parse still
          // completes it.
          if (!text) {
            observer->OnError(std::make_exception_ptr(std::runtime_error("no list text: " + file.Name)));
            return;
          }
          // An unreadable list leaves the earlier _CDNServerData in place, so completion alone
          // does not prove that a server list exists.
          if (auto list = Parse(*text)) _CDNServerData = std::move(list);
          observer->OnNext(Rx::Unit{});
          observer->OnCompleted();
        });
  });
}

void CDNDownloadHelperCore::OnInitialized() {
  if (!_CDNInfo) return;
  // With no saved list there is nothing to compare or delete, so an empty list is written and the
  // cleanup below is skipped.
  auto text = LoadManagedFile();
  if (!text) {
    _CDNLocalData = _make();
    SaveManagedFile(Zov::X::XJsonParser::ToJson(_CDNLocalData));
    return;
  }
  // A device list that does not read (Parse reports it) counts as empty for
  // this run, and stays on disk until a download saves the list again.
  _CDNLocalData = Parse(*text);
  if (!_CDNLocalData) _CDNLocalData = _make();
  _CDNLocalData->Validation();
  // Only a server list that was fetched and read says a file is obsolete:
  // after a failed or unreadable list nothing is deleted.
  auto* local = _CDNLocalData->GetFileList();
  // GetFileList may be null for a list type that keeps the base version. A type that overrides it
  // must override HasFileData too: the base answers false, which here would delete every file in
  // the local list.
  if (local && _CDNServerData) {
    for (const auto& entry : *local) {
      if (!_CDNServerData->HasFileData(entry.file)) removeFile(entry.file);
    }
  }
}

Engine::Routine CDNDownloadHelperCore::InitializeCDNInfo(CDNInfo info, ErrorCallback onError) {
  _CDNInfo = std::move(info);
  _onError = std::move(onError);
  {
    auto step = InitializeCDN();
    co_await std::move(step);
  }
}

// A failed fetch ends the wait just like a good one, so OnInitialized still runs and the files
// already on disk stay usable offline.
Engine::Routine CDNDownloadHelperCore::InitializeCDN() {
  // The flag is shared because the subscription's callbacks may still run after this routine's
  // frame is gone.
  auto ended = std::make_shared<bool>(false);
  Initialize().Subscribe([](Rx::Unit) {}, [ended](std::exception_ptr) { *ended = true; }, [ended] { *ended = true; });
  Engine::WaitUntil until([ended] { return *ended; });
  co_await until;
  OnInitialized();
}

Rx::Observable<std::optional<CDNDownloadHelperCore::Bytes>> CDNDownloadHelperCore::GetFile(
    const std::string& fileName) {
  return GetFile("", "", fileName, nullptr);
}

// With extraPath "img", time "7" and fileName "a.png" the address ends in "/img/7/a.png" but the
// save name is "img/a.png". A newer time therefore overwrites the same local file. Both lists are
// searched by fileName alone.
Rx::Observable<std::optional<CDNDownloadHelperCore::Bytes>> CDNDownloadHelperCore::GetFile(
    const std::string& extraPath, const std::string& time, const std::string& fileName, ProgressCallback onProgress) {
  using Result = std::optional<Bytes>;
  if (!_CDNInfo) {
    return Rx::Create<Result>([](const Rx::ObserverPtr<Result>& observer) {
      observer->OnError(std::make_exception_ptr(NotInitialized()));
      return Rx::Disposable();
    });
  }
  // Lists are read on subscription, not on the call, so an observable made early sees the lists of
  // that later moment. _CDNInfo is never cleared once set, so the check above still holds then.
  return Rx::Create<Result>([=, this](const Rx::ObserverPtr<Result>& observer) -> Rx::Disposable {
    std::string url = _CDNInfo->url + "/";
    if (!extraPath.empty()) url += extraPath + "/";
    if (!time.empty()) url += time + "/";
    CRCFileData* server = _CDNServerData ? _CDNServerData->GetFileData(fileName) : nullptr;
    // A file the server does not list gives an empty optional and completes; it is not a stream
    // error, so subscribers must test the value.
    if (!server) {
      Debug::LogError("Invalid CDN File : " + url + fileName);
      observer->OnNext(std::nullopt);
      observer->OnCompleted();
      return Rx::Disposable();
    }
    const std::string saveName = extraPath + "/" + fileName;
    CRCFileData* local = _CDNLocalData ? _CDNLocalData->GetFileData(fileName) : nullptr;
    // Equal checksums are not enough: if the file itself cannot be loaded, control falls through
    // to the download.
    if (local && local->crc == server->crc) {
      if (auto bytes = LoadFile(saveName)) {
        observer->OnNext(std::move(bytes));
        observer->OnCompleted();
        return Rx::Disposable();
      }
    }
    return DownloadFile(url + server->file, server->file, saveName, onProgress).Subscribe(observer);
  });
}

// The time is taken from the server list at the moment of the call. Without a list or a time it
// stays empty and GetFile leaves that part out of the address.
Rx::Observable<std::optional<CDNDownloadHelperCore::Bytes>> CDNDownloadHelperCore::GetImageFile(
    const std::string& extraPath, const std::string& fileName) {
  std::string time;
  if (_CDNServerData) {
    if (auto t = _CDNServerData->GetTime()) time = *t;
  }
  return GetFile(extraPath, time, fileName, nullptr);
}

// Reads the disk only: it neither compares checksums nor downloads. The name is relative to the
// feature's folder, so a file fetched with an extra path needs it here as well, as in "img/a.png".
std::optional<CDNDownloadHelperCore::Bytes> CDNDownloadHelperCore::GetFileDataSync(const std::string& fileName) {
  if (!_CDNInfo) {
    Debug::LogError("Not CDN Initialized");
    return std::nullopt;
  }
  return LoadFile(fileName);
}

std::optional<std::string> CDNDownloadHelperCore::GetFileTextSync(const std::string& fileName) {
  if (!_CDNInfo) {
    Debug::LogError("Not CDN Initialized");
    return std::nullopt;
  }
  return LoadFileString(fileName);
}

// Tells whether the file is there, not whether it is current. Before initialisation it answers
// false without the log entry the two readers above write.
bool CDNDownloadHelperCore::HasFile(const std::string& fileName) {
  if (!_CDNInfo) return false;
  const auto path = LocalPath(fileName);
  return path && XFileManager::IsExists(*path);
}

// The two names have different jobs: serverFileName finds the entry to record, saveName decides
// where the bytes go.
Rx::Observable<std::optional<CDNDownloadHelperCore::Bytes>> CDNDownloadHelperCore::DownloadFile(
    const std::string& url, const std::string& serverFileName, const std::string& saveName,
    ProgressCallback onProgress) {
  using Result = std::optional<Bytes>;
  auto onError = _onError;
  auto errorCallback = [onError, url](std::exception_ptr error) {
    const std::string text = "CDN File error " + url + " error = " + Engine::ErrorText(error);
    if (onError) onError(text);
    Debug::LogError(text);
  };
  return Rx::Create<Result>([=, this](const Rx::ObserverPtr<Result>& observer) {
    // The queue fetches a file once it is asked for, whether or not the asker
    // still waits when it arrives (a picture hidden while it downloads). Its
    // bytes are kept either way, so the next ask reads them from the folder
    // instead of fetching the same bytes again; leaving only stops the
    // asker's own answer. The helpers are static per feature, so the helper
    // is there when the queue answers.
    auto waiting = std::make_shared<bool>(true);
    Downloader::Get(url, serverFileName, _MAXRETRYCOUNTER, onProgress, errorCallback)
        .Subscribe([=, this](const Downloader::File& file) {
          // A file that was not written stays out of the local list, so the
          // next run fetches it again.
          if (file.Bytes && SaveFile(saveName, *file.Bytes)) RecordDownloaded(serverFileName);
          // Tested only after saving and recording, so a departed asker does not stop the file
          // from being kept.
          if (!*waiting) return;
          // A failed download arrives here as an empty optional followed by completion. If only
          // the write failed, the asker still gets the bytes.
          observer->OnNext(file.Bytes);
          observer->OnCompleted();
        });
    return Rx::Disposable::Create([waiting] { *waiting = false; });
  });
}

// The strings are taken by value because the routine suspends and would otherwise refer to strings
// its caller may have destroyed.
Engine::Routine CDNDownloadHelperCore::MetaDownload(std::string url, std::string fileName) {
  auto ended = std::make_shared<bool>(false);
  auto got = std::make_shared<std::optional<Bytes>>();
  DownloadFile(url, fileName, fileName).Subscribe([got, ended](const std::optional<Bytes>& bytes) {
    *got = bytes;
    *ended = true;
  });
  Engine::WaitUntil until([ended] { return *ended; });
  co_await until;
  if (!*got) {
    const std::string text = "CDN File error " + url + " error = no bytes";
    if (_onError) _onError(text);
    Debug::LogError(text);
  }
}

// Loads the changed files one after another, and a file that fails does not stop the ones after
// it.
Engine::Routine CDNDownloadHelperCore::DownloadAllFileData(ProgressCallback onProgress) {
  if (!_CDNInfo) {
    Debug::LogError("Not CDN Initialized");
    co_return;
  }
  // Entries are copied, since the server list can be replaced while the loop below is suspended.
  std::vector<CRCFileData> changed;
  if (_CDNServerData) {
    if (auto* server = _CDNServerData->GetFileList()) {
      for (const auto& entry : *server) {
        CRCFileData* local = _CDNLocalData ? _CDNLocalData->GetFileData(entry.file) : nullptr;
        // New and changed files both qualify: with a=1, b=2, c=3 on the server and a=1, b=9
        // locally, b and c are fetched.
        if (!local || local->crc != entry.crc) changed.push_back(entry);
      }
    }
  }
  for (size_t i = 0; i < changed.size(); ++i) {
    // Reported before each download starts: four files give 0.25, 0.5, 0.75 and 1.0, the last
    // while the fourth is still to be loaded. With nothing to fetch it is not called, and no
    // division by zero arises.
    if (onProgress) onProgress(static_cast<float>(i + 1) / static_cast<float>(changed.size()));
    const std::string url = _CDNInfo->url + "/" + changed[i].file;
    const std::string name = changed[i].file;
    {
      auto step = MetaDownload(url, name);
      co_await std::move(step);
    }
  }
}

// Looks the entry up again on arrival, because the server list may have changed since the request.
// A file no longer listed is not recorded.
void CDNDownloadHelperCore::RecordDownloaded(const std::string& serverFileName) {
  CRCFileData* server = _CDNServerData ? _CDNServerData->GetFileData(serverFileName) : nullptr;
  if (!server) return;
  // A download can finish before OnInitialized has made the local list.
  if (!_CDNLocalData) _CDNLocalData = _make();
  CRCFileData copy;
  copy.file = server->file;
  copy.crc = server->crc;
  _CDNLocalData->AddOrReplaceFileList(copy);
  // Saving after each file means an interrupted run does not fetch the finished ones again.
  SaveManagedFile(Zov::X::XJsonParser::ToJson(_CDNLocalData));
}

// No path comes back without _CDNInfo, without a valid data path or folder, or for a name SafeJoin
// refuses; every caller treats that as file not available.
std::optional<std::string> CDNDownloadHelperCore::LocalPath(const std::string& saveName) const {
  if (!_CDNInfo || !XFileManager::IsValidDataPath()) return std::nullopt;
  const std::string folder = XFileManager::GetPersistentDataPath(_CDNInfo->directory);
  if (folder.empty()) return std::nullopt;
  auto path = XFileManager::SafeJoin(folder, WithoutLeadingSlash(saveName));
  if (!path) {
    Debug::LogError("Refused CDN file name: " + saveName);
    return std::nullopt;
  }
  return path->string();
}

// The list lies in the same folder as the files it describes, so no listed file may carry its
// name.
std::optional<std::string> CDNDownloadHelperCore::LoadManagedFile() {
  if (!_CDNInfo) return std::nullopt;
  return LoadFileString(_CDNInfo->managedFileName);
}

void CDNDownloadHelperCore::SaveManagedFile(const std::string& text) {
  if (!_CDNInfo) return;
  if (auto path = LocalPath(_CDNInfo->managedFileName)) XFileManager::Save(*path, std::string_view(text));
}

bool CDNDownloadHelperCore::SaveFile(const std::string& saveName, const Bytes& bytes) {
  const auto path = LocalPath(saveName);
  return path && XFileManager::Save(*path, bytes);
}

std::optional<CDNDownloadHelperCore::Bytes> CDNDownloadHelperCore::LoadFile(const std::string& saveName) {
  const auto path = LocalPath(saveName);
  if (!path || !XFileManager::IsExists(*path)) return std::nullopt;
  return XFileManager::LoadByte(*path);
}

std::optional<std::string> CDNDownloadHelperCore::LoadFileString(const std::string& saveName) {
  const auto path = LocalPath(saveName);
  if (!path || !XFileManager::IsExists(*path)) return std::nullopt;
  return XFileManager::LoadText(*path);
}

// A missing file is simply skipped, so removing twice does no harm.
void CDNDownloadHelperCore::removeFile(const std::string& saveName) {
  const auto path = LocalPath(saveName);
  if (path && XFileManager::IsExists(*path)) XFileManager::Delete(*path);
}

}  // namespace Zov::Utility::CDN
