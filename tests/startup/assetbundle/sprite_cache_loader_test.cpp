// The sprite cache over the real resource manager: in patch mode it indexes
// the atlases of a downloaded icon bundle and switches icons to them; outside
// patch mode no bundle loads and the built-in atlas pages stand in (without
// any, the index stays empty and an icon is only renamed).
#include "startup/assetbundle/sprite_cache_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/zip_archive.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/sprite.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/resources.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/sample_resources_fixture.h"
#include "ui/framework/sprite_cache.h"

namespace {

using Zov::Assetbundle::BundleInfo;
using Zov::Assetbundle::Resources;
using Zov::Scene::Ui::SpriteCache;

class SpriteCacheLoaderTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("zov_sprite_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    Zov::Assetbundle::InstallSpriteCacheLoader();
    // Two atlas objects of the item family, built-in templates by their asset names.
    for (const auto& [name, sprite] : {std::pair{"icon_item_1", "110100"}, std::pair{"icon_item_2", "110300"}}) {
      Widgets::Atlas::Register(std::make_shared<Widgets::Atlas>(name, std::vector{Widgets::SpriteData{sprite}}));
      Engine::TemplateResources::Register(
          name, Engine::TemplateBuilder(name).Add<Widgets::AtlasComponent>({{"atlas", std::string(name)}}).Make());
    }
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(SpriteCacheLoaderTest, APatchedIconBundleIsIndexedAndItsAtlasesAreSetOnIcons) {
  const std::string path = (dir_ / "ui_atlas_icon_item").string();
  {
    auto writer = Engine::ZipWriter::Create(path, 6, "", nullptr);
    ASSERT_TRUE(writer);
    writer->AddFile("icon_item_1.prefab", "");
    writer->AddFile("icon_item_2.prefab", "");
    ASSERT_TRUE(writer->Close());
  }
  auto info = std::make_shared<BundleInfo>();
  info->bundle_name = "ui_atlas_icon_item";
  info->loadBundlePath = path;
  Resources::Instance()._serverBundleInfoList.Add(info);
  Resources::Instance().IsPatchMode = true;

  SpriteCache::Initialize();
  EXPECT_TRUE(SpriteCache::IsContains("icon_item", "110100"));
  EXPECT_EQ(SpriteCache::GetBundlePath("icon_item_1", "110300")->ToString(), "ui_atlas_icon_item + icon_item_2");

  auto sprite = Engine::SceneObject::Create("icon")->AddComponent<Widgets::Sprite>();
  sprite->atlas = Widgets::Atlas::Find("icon_item_1");
  SpriteCache::SetSpriteFromCache(*sprite.Get(), "110300");
  EXPECT_EQ(sprite->atlas, Widgets::Atlas::Find("icon_item_2"));
  EXPECT_TRUE(sprite->isValid());
}

TEST_F(SpriteCacheLoaderTest, OutsidePatchModeTheIndexStaysEmptyAndIconsAreOnlyRenamed) {
  ZovTest::LogCapture log;
  SpriteCache::Initialize();
  EXPECT_FALSE(SpriteCache::IsContains("icon_item", "110100"));
  auto sprite = Engine::SceneObject::Create("icon")->AddComponent<Widgets::Sprite>();
  sprite->atlas = Widgets::Atlas::Find("icon_item_1");
  SpriteCache::SetSpriteFromCache(*sprite.Get(), "icon_item", "110300");
  EXPECT_EQ(sprite->atlas, Widgets::Atlas::Find("icon_item_1"));
  EXPECT_EQ(sprite->spriteName, "110300");
  EXPECT_FALSE(log.Contains("SpriteCache"));
}

// The sample assets' placeholder icons, as the client reads them without a
// patch: every family's pages are indexed, and an icon set by an item, ship,
// module or commander portrait name takes the atlas that holds it.
class SampleIconAtlasesTest : public ZovTest::SampleResourcesFixture {
 protected:
  void SetUp() override {
    SampleResourcesFixture::SetUp();
    Zov::Assetbundle::InstallSpriteCacheLoader();
  }
};

TEST_F(SampleIconAtlasesTest, OutsidePatchModeTheBuiltInIconPagesAreIndexed) {
  ZovTest::LogCapture log;
  SpriteCache::Initialize();
  const struct {
    const char* keyword;
    const char* sprite;
    const char* atlas;
  } cases[] = {
      {"icon_item", "11010001", "icon_item_0"},
      {"icon_item", "110300", "icon_item_0"},
      {"icon_item", "13100001", "icon_item_0"},
      {"icon_ship", "1101", "icon_ship_0"},
      {"icon_module", "icon_module_radar", "icon_module_0"},
      {"icon_module", "icon_module_mine_mineral", "icon_module_0"},
      {"icon_module", "icon_module_mothertower", "icon_module_0"},
      {"icon_module", "icon_module_fundcenter", "icon_module_0"},
      {"icon_commander", "commander_list_2", "icon_commander_0"},
      {"icon_commander", "icon_commander_empty", "icon_commander_0"},
      {"icon_commander", "icon_commander_1", "icon_commander_0"},
      // An item without a cell of its own shows the item atlas's "default".
      {"icon_item", "default", "icon_item_0"},
      {"icon_captain", "icon_captain_hero_1001", "icon_captain_0"},
      {"icon_captain", "Img_commandertier_03", "icon_captain_0"},
      {"icon_captain", "img_commandersystem_01", "icon_captain_0"},
      {"icon_captain", "skill_job_list_1", "icon_captain_0"},
      {"icon_captain_big", "icon_captain_hero_1001", "icon_captain_big_0"},
      {"icon_skill", "bg_skill_resource", "icon_skill_0"},
      {"icon_flag", "country_1", "icon_flag_0"},
      {"icon_guildmark", "store_emblem_1", "icon_guildmark_0"},
      {"icon_fieldobject", "icon_pirate", "icon_fieldobject_0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    ASSERT_TRUE(SpriteCache::IsContains(c.keyword, c.sprite));
    auto sprite = Engine::SceneObject::Create("icon")->AddComponent<Widgets::Sprite>();
    SpriteCache::SetSpriteFromCache(*sprite.Get(), c.keyword, c.sprite);
    ASSERT_TRUE(sprite->atlas);
    EXPECT_EQ(sprite->atlas->name, c.atlas);
    EXPECT_TRUE(sprite->isValid());
  }
  EXPECT_FALSE(SpriteCache::IsContains("icon_item", "99999999"));
  EXPECT_FALSE(log.Contains("SpriteCache"));
}

}  // namespace

namespace {

// An icon's template comes from the frames, which are built-in resources (no
// bundle list holds "ui_frame"): in patch mode too it is read without asking
// the bundle list, so no "Not Exist BundleName" error is logged for it.
TEST_F(SpriteCacheLoaderTest, AnIconTemplateOfTheFramesIsReadFromTheBuiltInResourcesInPatchModeToo) {
  Engine::TemplateResources::Register("UiIconProbe", Engine::TemplateBuilder("UiIconProbe").Make());
  for (const bool patch : {false, true}) {
    SCOPED_TRACE(patch ? "patch mode" : "built-in");
    Resources::Instance().IsPatchMode = patch;
    ZovTest::LogCapture log;
    const auto object = ZOV_CALL_SEAM(Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset,
                                      BundleDefine::bundleKind::ui_frame, std::string("UiIconProbe"));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name(), "UiIconProbe");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
  }
}

}  // namespace
