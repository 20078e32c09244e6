#pragma once
// A feature's files on the content network: the helper keeps the server's CRC
// list of the feature's files and a local copy that records which versions lie
// in the feature's folder of the persistent data folder, and downloads a file
// only when its CRC on the server differs from the local one (or the local
// file is gone). Downloads go through the content network's queue
// (Zov::Utility::CDN::Downloader).
//
// CDNDownloadHelper<CDNDataT> is a thin typed shell: the work is done once, in
// CDNDownloadHelperCore, on lists of the base class. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/cdn_records.h"
#include "data/records/json_activator.h"
#include "platform/engine/routine.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Zov::Utility::CDN {

// Where a feature's files live: the network folder's address (no trailing
// "/"), the file name of its CRC list, and the local folder's name.
struct CDNInfo {
  std::string url;
  std::string managedFileName;
  std::string directory;
  CDNInfo(std::string url, std::string managedFileName, std::string directory)
      : url(std::move(url)), managedFileName(std::move(managedFileName)), directory(std::move(directory)) {}
};

class CDNDownloadHelperCore {
 public:
  using Bytes = std::vector<uint8_t>;
  using ErrorCallback = std::function<void(const std::string&)>;
  using ProgressCallback = std::function<void(float)>;
  // A list of the helper's type from JSON text; null when it does not read.
  using Parser = std::function<std::shared_ptr<CDNBaseData>(std::string_view)>;

  static constexpr int _MAXRETRYCOUNTER = 3;

  CDNDownloadHelperCore(std::string listTypeName, Parser parse, std::function<std::shared_ptr<CDNBaseData>()> make);
  virtual ~CDNDownloadHelperCore() = default;

  Rx::Observable<Rx::Unit> Initialize(CDNInfo info, ErrorCallback onError);
  // Fetches the server's list; completes when it arrived, fails when it did not.
  Rx::Observable<Rx::Unit> Initialize();
  // Reads the local list (or makes an empty one) and deletes local files the
  // server no longer lists. Called once the initialisation has completed.
  void OnInitialized();
  Engine::Routine InitializeCDNInfo(CDNInfo info, ErrorCallback onError);
  Engine::Routine InitializeCDN();

  Rx::Observable<std::optional<Bytes>> GetFile(const std::string& fileName);
  Rx::Observable<std::optional<Bytes>> GetFile(const std::string& extraPath, const std::string& time,
                                               const std::string& fileName, ProgressCallback onProgress);
  Rx::Observable<std::optional<Bytes>> GetImageFile(const std::string& extraPath, const std::string& fileName);
  std::optional<Bytes> GetFileDataSync(const std::string& fileName);
  std::optional<std::string> GetFileTextSync(const std::string& fileName);
  bool HasFile(const std::string& fileName);

  Rx::Observable<std::optional<Bytes>> DownloadFile(const std::string& url, const std::string& serverFileName,
                                                    const std::string& saveName, ProgressCallback onProgress = nullptr);
  // Downloads one listed file. A download without bytes saves nothing and is
  // reported, and the task ends like a good one.
  Engine::Routine MetaDownload(std::string url, std::string fileName);
  Engine::Routine DownloadAllFileData(ProgressCallback onProgress);

  std::optional<std::string> LoadManagedFile();
  void SaveManagedFile(const std::string& text);
  // True when the bytes are in the folder under `saveName`.
  bool SaveFile(const std::string& saveName, const Bytes& bytes);
  std::optional<Bytes> LoadFile(const std::string& saveName);
  std::optional<std::string> LoadFileString(const std::string& saveName);
  void removeFile(const std::string& saveName);

  const std::optional<CDNInfo>& cdnInfo() const { return _CDNInfo; }

 protected:
  std::shared_ptr<CDNBaseData> _CDNLocalData;
  std::shared_ptr<CDNBaseData> _CDNServerData;

 private:
  // The local path of a save name inside the feature's folder; none (logged)
  // for a name that would leave it.
  std::optional<std::string> LocalPath(const std::string& saveName) const;
  // Takes the server's entry of a downloaded file into the local list and saves that list.
  void RecordDownloaded(const std::string& serverFileName);
  std::shared_ptr<CDNBaseData> Parse(std::string_view text) const;

  std::string _listTypeName;
  Parser _parse;
  std::function<std::shared_ptr<CDNBaseData>()> _make;
  std::optional<CDNInfo> _CDNInfo;
  ErrorCallback _onError;
};

template <class CDNDataT>
class CDNDownloadHelper : public CDNDownloadHelperCore {
 public:
  CDNDownloadHelper()
      : CDNDownloadHelperCore(
            CDNDataT::FullName,
            [](std::string_view text) -> std::shared_ptr<CDNBaseData> {
              std::shared_ptr<CDNDataT> list;
              auto activator = Zov::Net::JsonActivator::Instance();
              if (!Zov::X::XJsonParser::ToObject(list, text, activator.get())) return nullptr;
              return list;
            },
            [] { return std::make_shared<CDNDataT>(); }) {}

  std::shared_ptr<CDNDataT> CDNLocalData() const { return std::static_pointer_cast<CDNDataT>(_CDNLocalData); }
  std::shared_ptr<CDNDataT> CDNServerData() const { return std::static_pointer_cast<CDNDataT>(_CDNServerData); }
};

}  // namespace Zov::Utility::CDN
