#pragma once
// The guide book's pictures of the content network: the published list (one
// set per language) is fetched once a process, each picture is kept in the
// data folder ("GAME_GUIDE/<language>/<file>") and fetched again only when
// the list's checksum for it changes, and a decoded picture stays in memory
// (readable, unlike the event pictures) under its language and name. Main
// thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/cdn_records.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Texture;
}

namespace Zov::Scene::Ui::Content::Guide {

class GuideWebImage {
 public:
  static constexpr const char* kDirectory = "GAME_GUIDE";

  struct CrcData : Zov::Utility::CDN::CDNBaseData {
    struct Image : Zov::X::XObject {
      ZOV_RECORD_DECLARE(Image, Zov::X::XObject, "Zov.Scene.Ui.Content.Guide.GuideWebImage.CrcData.Image")
      ZOV_FIELDS(
        (std::string, lang)
        (std::vector<Zov::Utility::CDN::CRCFileData>, data)
        (int64_t, time))
    };
    ZOV_RECORD_DECLARE(CrcData, Zov::Utility::CDN::CDNBaseData, "Zov.Scene.Ui.Content.Guide.GuideWebImage.CrcData")
    ZOV_FIELDS(
      (std::vector<Image>, images))

    // The files of the current language; an element for it is added (empty,
    // time 0) when there is none.
    std::vector<Zov::Utility::CDN::CRCFileData>& ImageSet();
    Zov::Utility::CDN::CRCFileData* GetFileData(const std::string& fileName) override;
    bool HasFileData(const std::string& fileName) override;
    std::vector<Zov::Utility::CDN::CRCFileData>* GetFileList() override;
    std::optional<std::string> GetTime() override;
    void AddOrReplaceFileList(const Zov::Utility::CDN::CRCFileData& data) override;

   private:
    Image& Current();
  };

  // The cached picture of the current language, or none; never downloads.
  static std::shared_ptr<Engine::Texture> GetTexture(const std::string& fileName);
  // One unit once the list is in (at once when it already is); every request
  // during the first download waits for that one download.
  static Rx::Observable<Rx::Unit> Initialize();
  // One picture, or none when it cannot be had.
  static Rx::Observable<std::shared_ptr<Engine::Texture>> Get(const std::string& fileName);
  static bool IsInitialized();
  // The current interface language followed by "/".
  static std::string _languageKeyPath();
};

}  // namespace Zov::Scene::Ui::Content::Guide
