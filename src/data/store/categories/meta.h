#pragma once
// The Meta category: the content-network record of the table archive, the
// version check and download of the archive, and the text of each table for
// the table loader (the unpacked archive first, then the table bundle).
#include <functional>
#include <memory>
#include <string>

#include "data/store/manager.h"
#include "platform/engine/routine.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Zov::Data::Target {
class MetaCDN;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Meta : public Manager::IDataCategory {
 public:
  using OnError = std::function<void(const std::string&)>;
  using OnProgress = std::function<void(float)>;

  // The folder of the unpacked archive below the persistent data folder.
  static constexpr const char* directoryName = "ZOV_TABLE";
  // How often a failed download is tried again.
  static constexpr int kDownloadRetryCount = 3;
  // The largest archive accepted.
  static constexpr uint64_t kMaxArchiveBytes = 256ull << 20;

  Meta() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::MetaCDN> MetaCDN();

  // The version check: nothing when the stored version and sub-version equal
  // the record's; otherwise the archive is downloaded and installed
  // (Initialize). A download that fails on every attempt ends the routine
  // with that error.
  static Engine::Routine InitializeServerMeta(OnError onError, OnProgress onProgress);

  // Downloads url + "/" + version + ".zip", installs it as the table set and
  // then stores the versions; one value, then the end. Download failures go
  // to onError with the retry text on every attempt, and the last ends the
  // stream with an error; an archive that cannot be stored or unpacked goes to
  // onError once, leaves the old set and the stored versions, and the stream
  // still ends normally.
  static Rx::Observable<Rx::Unit> Initialize(std::string url, std::string version, std::string subversion,
                                             OnError onError, OnProgress onProgress);

  // The table's text: the unpacked file "ZOV_TABLE/<name>.txt" when it exists,
  // else the table bundle's text asset, else the empty text.
  static std::string GetTable(const std::string& name);

 private:
  static std::shared_ptr<IManagedData<Target::MetaCDN>> _metaCDN;
};

}  // namespace Zov::Data
