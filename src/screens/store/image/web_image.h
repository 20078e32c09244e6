#pragma once
// The package pictures of the content network (package banners, package
// popup pictures, category icons, fund-centre offer banners): the published
// list (the event pictures' list format, one set per language) is fetched
// once a process, each picture is kept in the data folder
// ("ZOV_PACKAGE/<language>/<file>") and fetched again only when the list's
// checksum for it changes, and a decoded picture stays in memory under its
// language and name. Main thread.
#include <memory>
#include <string>

#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Texture;
}

namespace Zov::Scene::Ui::Content::StoreBM {

class WebImage {
 public:
  static constexpr const char* kDirectory = "ZOV_PACKAGE";

  // The cached picture of the current language, or none; never downloads.
  static std::shared_ptr<Engine::Texture> GetTexture(const std::string& fileName);
  // One unit once the list is in (at once when it already is); every request
  // during the first download waits for that one download.
  static Rx::Observable<Rx::Unit> Initialize();
  // One picture, or none when it cannot be had.
  static Rx::Observable<std::shared_ptr<Engine::Texture>> Get(const std::string& fileName);
  static bool IsInitialized();
};

}  // namespace Zov::Scene::Ui::Content::StoreBM
