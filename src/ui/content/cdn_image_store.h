#pragma once
// What the interface's picture stores of the content network share (the
// event pictures, the guide book's pictures): each store fetches its
// published list once a process, keeps each picture under
// "<directory>/<language>/<file>" of the data folder, fetches it again only
// when the list's checksum for it changes, and keeps a decoded picture in
// memory under "<language>/<file>". A store names its own list class, helper
// and folder (CdnImageStoreKind); the work is done here, once. Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/cdn_records.h"
#include "platform/rx/observable.h"
#include "platform/rx/subject.h"
#include "platform/rx/unit.h"

namespace Engine {
class Texture;
}
namespace Zov::Utility::CDN {
class CDNDownloadHelperCore;
}

namespace Zov::Scene::Ui::Content {

// The state of one store, reset with the store.
struct CdnImageStoreState {
  bool _isInitialized = false;
  // Set by the first request of the process; announces the list's arrival.
  std::shared_ptr<Rx::Subject<Rx::Unit>> _initializing;
  // Language "/" file name to the picture; the first picture of a key stays.
  std::map<std::string, std::shared_ptr<Engine::Texture>> _cachedImage;
};

// How a store differs from the others.
struct CdnImageStoreKind {
  // The store's helper and state, looked up on each use (a reset replaces them).
  Zov::Utility::CDN::CDNDownloadHelperCore& (*helper)();
  CdnImageStoreState& (*state)();
  // The list's network folder and file name from the gateway's banner
  // record; false when there is no record.
  bool (*address)(std::string& url, std::string& managedFileName);
  const char* directory;
  // Whether a decoded picture stays readable by the CPU.
  bool readable;
};

namespace CdnImageStore {
Rx::Observable<Rx::Unit> Initialize(const CdnImageStoreKind& kind);
Rx::Observable<std::shared_ptr<Engine::Texture>> Get(const CdnImageStoreKind& kind, const std::string& fileName);
std::shared_ptr<Engine::Texture> GetTexture(const CdnImageStoreKind& kind, const std::string& fileName);
// The current interface language followed by "/".
std::string LanguageKeyPath();

// The list's operations on the file entries of one language.
Zov::Utility::CDN::CRCFileData* FindFile(std::vector<Zov::Utility::CDN::CRCFileData>& files,
                                         const std::string& fileName);
// Every entry of the name takes the given one; without one it is appended.
void AddOrReplace(std::vector<Zov::Utility::CDN::CRCFileData>& files, const Zov::Utility::CDN::CRCFileData& data);
}  // namespace CdnImageStore

// The language entry of the current interface language; appended (empty,
// time 0) when the list has none. ImageT has `lang`, `data` and `time`.
template <class ImageT>
ImageT& CurrentLanguageEntry(std::vector<ImageT>& images, const std::string& lang) {
  for (auto& image : images) {
    if (image.lang == lang) return image;
  }
  images.emplace_back();
  images.back().lang = lang;
  return images.back();
}

}  // namespace Zov::Scene::Ui::Content
