// The icon atlas index: families of numbered atlases, the first atlas of a
// sprite name winning (by bundle kind, then asset order), and icons switched
// to the atlas that holds them.
#include "ui/framework/sprite_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/atlas_component.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Kind = BundleDefine::bundleKind;
using Zov::Scene::Ui::SpriteCache;
using Zov::Scene::Ui::SpriteCacheSeamsOf;

class SpriteCacheTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto& seams = SpriteCacheSeamsOf();
    seams.LoadBundleObjects = [this](Kind kind) {
      asked.push_back(kind);
      return bundles[kind];
    };
    seams.LoadAsset = [this](Kind, const std::string& name) {
      auto it = assets.find(name);
      return it == assets.end() ? Ref<SceneObject>() : it->second;
    };
  }

  // An atlas object of bundle `kind`, also found by its name.
  std::shared_ptr<Widgets::Atlas> AddAtlas(Kind kind, const std::string& name, std::vector<std::string> sprites) {
    auto object = SceneObject::Create(name);
    auto component = object->AddComponent<Widgets::AtlasComponent>();
    component->atlas->name = name;
    for (auto& sprite : sprites) component->atlas->spriteList.push_back(Widgets::SpriteData{sprite});
    bundles[kind].push_back(object);
    assets[name] = object;
    return component->atlas;
  }

  std::map<Kind, std::vector<Ref<SceneObject>>> bundles;
  std::map<std::string, Ref<SceneObject>> assets;
  std::vector<Kind> asked;
};

TEST(SpriteCacheKeywordTest, ANumberedAtlasJoinsItsBaseNamesFamily) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"icon_item_1", "icon_item"},
      {"icon_item_2", "icon_item"},
      {"icon_item_big", "icon_item_big"},
      {"icon_item", "icon_item"},
      {"_base", "_base"},
      {"icon", "icon"},
      {"icon_", "icon_"},
      {"", std::nullopt},
      {"icon_item_1_2", "icon_item_1"},
      {"icon_item_-3", "icon_item"},
      {"icon_item_+3", "icon_item"},
      {"icon_item_2147483647", "icon_item"},
      {"icon_item_2147483648", "icon_item_2147483648"},  // past a 32-bit integer
      {"icon_item_-2147483648", "icon_item"},
      {"icon_item_1a", "icon_item_1a"},
  };
  for (const auto& [name, keyword] : cases) EXPECT_EQ(SpriteCache::ExtractKeyword(name), keyword) << name;
}

TEST_F(SpriteCacheTest, InitializeFilesEveryIconBundleAndNumberedAtlasesShareAFamily) {
  ZovTest::LogCapture log;
  AddAtlas(Kind::ui_atlas_icon_item, "icon_item_1", {"110100", "110200"});
  AddAtlas(Kind::ui_atlas_icon_item, "icon_item_2", {"110300", "110100"});
  AddAtlas(Kind::ui_atlas_base, "_base", {"icon_rank_1"});  // not an icon bundle: never read
  bundles[Kind::ui_atlas_icon_item].push_back(SceneObject::Create("no atlas here"));
  SpriteCache::Initialize();

  std::vector<Kind> iconKinds;
  for (int i = 0; i < static_cast<int>(Kind::Max); ++i) {
    if (BundleDefine::BundleName(static_cast<Kind>(i))->find("ui_atlas_icon") != std::string_view::npos) {
      iconKinds.push_back(static_cast<Kind>(i));
    }
  }
  EXPECT_EQ(iconKinds.size(), 15u);
  EXPECT_EQ(asked, iconKinds);  // each icon kind once, in the enumeration's order

  // A sibling's sprite is found through either atlas name, or the keyword.
  const auto path = SpriteCache::GetBundlePath("icon_item_1", "110300");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->ToString(), "ui_atlas_icon_item + icon_item_2");
  EXPECT_EQ(SpriteCache::GetBundlePath("icon_item", "110300"), path);
  EXPECT_EQ(SpriteCache::GetBundlePathByKey("icon_item", "110300"), path);
  // The exact-keyword lookups take no keyword rule.
  EXPECT_TRUE(SpriteCache::IsContains("icon_item", "110300"));
  EXPECT_FALSE(SpriteCache::IsContains("icon_item_2", "110300"));
  EXPECT_FALSE(SpriteCache::GetBundlePathByKey("icon_item_2", "110300"));
  EXPECT_FALSE(SpriteCache::IsContains("_base", "icon_rank_1"));

  // The first atlas keeps a name both hold; the second is logged.
  EXPECT_EQ(SpriteCache::GetBundlePath("icon_item", "110100")->atlasName, "icon_item_1");
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            std::vector<std::string>{"SpriteCache:: AtlasBulk has same key. name:110100 atlas:icon_item_2 "});
}

TEST_F(SpriteCacheTest, TheEarlierBundleKindWinsAndANewInitializeStartsAfresh) {
  // Asset order puts the captain bundle first, the kinds' order the pirate one.
  AddAtlas(Kind::ui_atlas_icon_captain, "icon_shared_2", {"x"});
  AddAtlas(Kind::ui_atlas_icon_pirate, "icon_shared_1", {"x"});
  SpriteCache::Initialize();
  EXPECT_EQ(SpriteCache::GetBundlePath("icon_shared", "x"),
            (SpriteCache::BundlePath{Kind::ui_atlas_icon_pirate, "icon_shared_1"}));

  bundles.clear();
  AddAtlas(Kind::ui_atlas_icon_ship, "icon_ship", {"1001"});
  SpriteCache::Initialize();
  EXPECT_FALSE(SpriteCache::IsContains("icon_shared", "x"));
  EXPECT_TRUE(SpriteCache::IsContains("icon_ship", "1001"));

  // An atlas whose name gives no keyword is not filed.
  EXPECT_FALSE(SpriteCache::Register(Kind::ui_atlas_icon_ship, Widgets::Atlas("", {Widgets::SpriteData{"y"}})));
  EXPECT_TRUE(SpriteCache::Register(Kind::ui_atlas_icon_ship, Widgets::Atlas("icon_ship_7", {Widgets::SpriteData{"y"}})));
  EXPECT_TRUE(SpriteCache::IsContains("icon_ship", "y"));
}

TEST_F(SpriteCacheTest, SettingAnIconSwitchesToTheAtlasThatHoldsItAndAlwaysRenamesTheSprite) {
  auto first = AddAtlas(Kind::ui_atlas_icon_item, "icon_item_1", {"110100"});
  auto second = AddAtlas(Kind::ui_atlas_icon_item, "icon_item_2", {"110300"});
  AddAtlas(Kind::ui_atlas_icon_module, "icon_module_1", {"gone"});
  AddAtlas(Kind::ui_atlas_icon_module, "icon_module_2", {"bare"});
  SpriteCache::Initialize();
  assets.erase("icon_module_1");                                        // the request finds nothing
  assets["icon_module_2"] = SceneObject::Create("icon_module_2");      // an object without an atlas

  auto object = SceneObject::Create("icon");
  auto sprite = object->AddComponent<Widgets::Sprite>();
  sprite->atlas = first;
  SpriteCache::SetSpriteFromCache(*sprite.Get(), "110300");  // a sibling of its current atlas
  EXPECT_EQ(sprite->atlas, second);
  EXPECT_EQ(sprite->spriteName, "110300");
  SpriteCache::SetSpriteFromCache(*sprite.Get(), "icon_item", "110100");
  EXPECT_EQ(sprite->atlas, first);
  EXPECT_TRUE(sprite->isValid());

  struct Case {
    std::string keyword, name, error;
  };
  const std::vector<Case> failures = {
      {"icon_item", "unknown", ""},  // no record: only the name changes
      {"icon_module", "gone", "SpriteCache::SetSpriteFromCache - Atlas Asset not found"},
      {"icon_module", "bare", "SpriteCache::SetSpriteFromCache - UiAtlas not found"},
  };
  for (const auto& c : failures) {
    ZovTest::LogCapture log;
    sprite->atlas = first;
    SpriteCache::SetSpriteFromCache(*sprite.Get(), c.keyword, c.name);
    EXPECT_EQ(sprite->atlas, first) << c.name;
    EXPECT_EQ(sprite->spriteName, c.name);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
  }
}

}  // namespace
