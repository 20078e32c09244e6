#pragma once
// The index of the icon atlases: which bundle kind and atlas object holds
// each sprite name of an icon family, so that a screen asks for an icon by
// family and name without knowing how the family was split over atlases.
//
// An atlas whose name ends in "_<number>" joins the family of the name
// without that suffix ("icon_item_1" and "icon_item_2" are "icon_item"). The
// index is filled once per patch scene, when the static bundles load; setting
// an icon afterwards is two lookups and one request for a loaded atlas.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/game/bundle_define.h"
#include "platform/engine/scene_object.h"

namespace Widgets {
class Atlas;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui {

// What the index asks of the asset-bundle manager above it, installed by
// start-up.
struct SpriteCacheSeams {
  // The scene objects of every asset of the bundle of `kind`, loaded
  // synchronously, in the bundle's asset order; nothing when the kind has no
  // bundle or the bundle does not load (outside patch mode it never does).
  std::function<std::vector<Engine::Ref<Engine::SceneObject>>(BundleDefine::bundleKind kind)> LoadBundleObjects;
  // The scene object `assetName` of the bundle of `kind`, requested
  // synchronously; none when the request yields no scene object.
  std::function<Engine::Ref<Engine::SceneObject>(BundleDefine::bundleKind kind, const std::string& assetName)>
      LoadAsset;
};
SpriteCacheSeams& SpriteCacheSeamsOf();

class SpriteCache {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.SpriteCache";

  // Where one sprite lives: the bundle kind and the atlas object's name.
  class BundlePath {
   public:
    BundleDefine::bundleKind bundleKind = BundleDefine::bundleKind::Max;
    std::string atlasName;
    // "<kind's name> + <atlas name>".
    std::string ToString() const;
    bool operator==(const BundlePath&) const = default;
  };

  // The sprites of one family, by name; the first atlas that files a name
  // keeps it.
  class AtlasBulk {
   public:
    // Files every sprite of the atlas, in list order; a name already filed
    // is logged and left with its first atlas.
    void Add(BundleDefine::bundleKind kind, const Widgets::Atlas& atlas);
    const BundlePath* Find(const std::string& spriteName) const;
    std::map<std::string, BundlePath> _atlases;
  };

  // Clears the index and files every icon atlas bundle, in the order of the
  // kinds; timed and measured under the name "SpriteCache".
  static void Initialize();
  // Files the atlases among the assets of the bundle of `kind`.
  static void Load(BundleDefine::bundleKind kind);
  // Files the atlas under the keyword of its name; false, and nothing filed,
  // when the name gives no keyword.
  static bool Register(BundleDefine::bundleKind kind, const Widgets::Atlas& atlas);

  // Whether the exact keyword (no keyword rule applied) has that sprite.
  static bool IsContains(const std::string& keyword, const std::string& spriteName);
  static std::optional<BundlePath> GetBundlePathByKey(const std::string& keyword, const std::string& spriteName);
  // Under the keyword of `atlasName` (a keyword or a full atlas name).
  static std::optional<BundlePath> GetBundlePath(const std::string& atlasName, const std::string& spriteName);
  // Under the keyword of the sprite's current atlas, which it must have.
  static std::optional<BundlePath> GetBundlePath(const Widgets::Sprite& sprite, const std::string& spriteName);

  // Switches the sprite to the atlas that holds `spriteName` in the family
  // of `keyword` (when the index knows one and it loads), then names the
  // sprite `spriteName` in every case.
  static void SetSpriteFromCache(Widgets::Sprite& sprite, const std::string& keyword, const std::string& spriteName);
  // The same within the family of the sprite's current atlas.
  static void SetSpriteFromCache(Widgets::Sprite& sprite, const std::string& spriteName);

  // The family of an atlas name: none for an empty name; the name without a
  // last "_<32-bit integer>" part; else the name itself.
  static std::optional<std::string> ExtractKeyword(std::string_view atlasName);
};

}  // namespace Zov::Scene::Ui
