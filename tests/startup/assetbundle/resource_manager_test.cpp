// The bundle table, the direct asset loads of the resource manager, and the
// storage pools' bundle form of the template loader going through it.
#include "startup/assetbundle/resource_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/field/field_config.h"
#include "core/field/field_position.h"
#include "core/pool/storage.h"
#include "data/tables/table_source.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "support/log_capture.h"
#include "platform/engine/template.h"
#include "platform/engine/zip_archive.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/resources.h"
#include "startup/assetbundle/sprite_cache_loader.h"
#include "support/loop_fixture.h"

namespace {

using Core_::Manager_::Storage_::Storage;
using Zov::Assetbundle::ResourceManager;
using Kind = BundleDefine::bundleKind;

// Adds nothing to the loop fixture, but gives the manager's tests a name of their own. The
// BundleDefine tests only read tables and do without a fixture.
class ResourceManagerTest : public ZovTest::LoopFixture {};

TEST(BundleDefineTest, EachKindIsNamedAfterItselfAndNothingLiesBeyondTheTable) {
  const struct {
    Kind kind;
    const char* name;
  } cases[] = {{Kind::captain, "captain"},
               {Kind::table, "table"},
               {Kind::effects_prefabs, "effects_prefabs"},
               {Kind::ui_appearance, "ui_appearance"},
               {Kind::ui_atlas_icon_pirate, "ui_atlas_icon_pirate"},
               {Kind::ui_atlas_icon_event_commandbook, "ui_atlas_icon_event_commandbook"},
               {Kind::ui_skin_skin_profile, "ui_skin_skin_profile"}};
  // A kind without a name becomes "-", which matches no expected name, so it shows up as an
  // ordinary mismatch.
  for (const auto& c : cases) EXPECT_EQ(BundleDefine::BundleName(c.kind).value_or("-"), c.name);
  // These numbers pin the order of the enum: a kind inserted before one of them shifts its value
  // and fails here.
  EXPECT_EQ(static_cast<int>(Kind::table), 11);
  EXPECT_EQ(static_cast<int>(Kind::effects_prefabs), 20);
  EXPECT_EQ(static_cast<int>(Kind::ui_appearance), 34);
  EXPECT_EQ(static_cast<int>(Kind::ui_atlas_icon_captain), 57);
  EXPECT_EQ(static_cast<int>(Kind::Max), 78);
  // Max is the count and not a kind: valid values run from 0 to 77, and both neighbours, 78 and
  // -1, give no name.
  EXPECT_FALSE(BundleDefine::BundleName(Kind::Max));
  EXPECT_FALSE(BundleDefine::BundleName(static_cast<Kind>(-1)));
  EXPECT_TRUE(BundleDefine::BundleVariants.empty());
}

// Every kind has one row: its own kind, its bundle name, and a folder path
// whose levels joined by "_" give the name back.
TEST(BundleDefineTest, EveryKindHasARowWhosePathSplitsItsNameIntoFolders) {
  // The size check and the lookup of every kind below together prove one row per kind and no extra
  // row.
  ASSERT_EQ(BundleDefine::_bundleDatas.size(), static_cast<size_t>(Kind::Max));
  for (int i = 0; i < static_cast<int>(Kind::Max); ++i) {
    const auto kind = static_cast<Kind>(i);
    // at() throws for a kind without a row, which ends the test as a failure instead of adding an
    // empty row.
    const auto& row = BundleDefine::_bundleDatas.at(kind);
    EXPECT_EQ(row._bundleKind, kind);
    EXPECT_EQ(row._bundleName, BundleDefine::BundleName(kind).value_or("-"));
    // For example "ui/atlas/icon/captain_big" becomes "ui_atlas_icon_captain_big".
    std::string joined = row._bundlePath;
    std::replace(joined.begin(), joined.end(), '/', '_');
    EXPECT_EQ(joined, row._bundleName) << row._bundlePath;
    // Up to worldobject the path has no folder levels at all; later kinds may be split.
    if (i <= static_cast<int>(Kind::worldobject)) {
      EXPECT_EQ(row._bundlePath, row._bundleName);
    }
  }
  // Joining cannot tell a folder break from an underscore that belongs to the name:
  // "ui/atlas/icon_pirate" and "ui/atlas/icon/pirate" both give "ui_atlas_icon_pirate". The exact
  // split is therefore spelled out for these kinds.
  const struct {
    Kind kind;
    const char* path;
  } cases[] = {{Kind::atlas_fieldobjects_station, "atlas/fieldobjects_station"},
               {Kind::effects_prefabs_ui, "effects/prefabs/ui"},
               {Kind::ui_atlas_icon_pirate, "ui/atlas/icon_pirate"},
               {Kind::ui_atlas_icon_captain_big, "ui/atlas/icon/captain_big"},
               {Kind::ui_atlas_icon_event_commandbook, "ui/atlas/icon/event/commandbook"},
               {Kind::ui_skin_skin_fleet_ally, "ui/skin/skin_fleet_ally"}};
  for (const auto& c : cases) EXPECT_EQ(BundleDefine::_bundleDatas.at(c.kind)._bundlePath, c.path);
}

TEST_F(ResourceManagerTest, LoadsReadTheBuiltInTemplatesAndRefuseKindsBeyondTheTable) {
  Engine::TemplateResources::Register("Fx/Glow", Engine::TemplateBuilder("Glow").Make());
  auto rm = ResourceManager::Instance();
  EXPECT_FALSE(rm->IsPatchMode());
  auto op = rm->LoadAssets(Kind::effects_prefabs, "Fx/Glow", false);
  ASSERT_TRUE(op);
  EXPECT_EQ(op->bundleName(), "effects_prefabs");
  ASSERT_TRUE(op->GetAsset<Engine::SceneObject>());
  EXPECT_EQ(op->GetAsset<Engine::SceneObject>()->name(), "Glow");
  // An unknown path still returns an operation, only without an asset, so callers have to check
  // the asset as well.
  EXPECT_FALSE(rm->LoadAssets(Kind::effects_prefabs, "Fx/Missing", true)->GetAsset<Engine::SceneObject>());
  // A kind beyond the table gives no operation at all, even though the path is registered.
  EXPECT_EQ(rm->LoadAssets(Kind::Max, "Fx/Glow", false), nullptr);
}

TEST_F(ResourceManagerTest, ThePoolsBundleFormTakesTheTemplateFromTheEffectsBundle) {
  Engine::TemplateResources::Register("Fx/Glow", Engine::TemplateBuilder("Glow").Make());
  // Called only to bring the manager up before the pool loads through it.
  ResourceManager::Instance();
  auto storage = Storage::instance();
  auto pool = storage->MakePool("Fx/Glow");
  ASSERT_TRUE(pool->CheckAndLoadBundle());
  ASSERT_TRUE(pool->resource());
  EXPECT_EQ(pool->resource()->name(), "Glow");

  auto missing = storage->MakePool("Fx/Nowhere");
  ASSERT_TRUE(missing->CheckAndLoadBundle());
  EXPECT_EQ(missing->resource()->name(), "Nowhere");  // a placeholder named after the file
  EXPECT_EQ(missing->resource()->transform()->parent()->name(), "[Resource]");
}

// The field configuration is read from its data asset once the resource
// manager is up.
TEST_F(ResourceManagerTest, TheShippedFieldConfigurationAssetHoldsTheDefaults) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  ResourceManager::Instance();
  // Capturing starts before the first use of the configuration, so a complaint while it is fetched
  // would be seen.
  ZovTest::LogCapture logs;
  const auto shipped = Zov::FieldConfig::Instance();
  // Built directly, this object holds the values written in the code. A default changed there has
  // to be changed in the shipped asset too.
  const Zov::FieldConfig defaults;
  EXPECT_FALSE(logs.Contains("FieldConfig"));
  EXPECT_EQ(shipped->SizeOfSector(), defaults.SizeOfSector());
  EXPECT_EQ(shipped->GuildColorEndIndex, defaults.GuildColorEndIndex);
  // Colour channels are kept on a scale up to 255, not 0 to 1.
  EXPECT_FLOAT_EQ(shipped->HealSkillFontColor.r, 38.0f);
  EXPECT_FLOAT_EQ(shipped->SkillValueTweenTarget.y, 100.0f);
}

TEST_F(ResourceManagerTest, AFieldConfigurationAssetReplacesTheValuesItHoldsInShape) {
  const struct {
    const char* text;
    int32_t sectorSize;
    float damageY;
    bool logged;
  } cases[] = {
      // A colour of the wrong length keeps its default.
      {R"({"_sectorSize":900,"DamagePosition":[3,4],"DamageFontColor":[1,2]})", 900, 4.0f, false},
      {"not json", 1200, 100.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each pass needs a fresh start: the second case expects 1200 and would fail if the 900 of the
    // first were still held.
    Engine::StaticReset::ResetAll();
    // The process id keeps test processes that run side by side out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("zov-field-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "scene_config");
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before anything reads it.
    std::ofstream(folder / "scene_config" / "FieldConfig.json") << c.text;
    Engine::Application::SetResourcesPath(folder.string());
    ZovTest::LogCapture logs;
    ResourceManager::Instance();
    const auto config = Zov::FieldConfig::Instance();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(config->SizeOfSector(), c.sectorSize);
    EXPECT_FLOAT_EQ(config->DamagePosition.y, c.damageY);
    EXPECT_FLOAT_EQ(config->DamageFontColor.g, 255.0f);
    EXPECT_EQ(logs.Contains("FieldConfig"), c.logged);
  }
}

// Positions built before the resource manager started used the default
// sizes; once it has started they use the asset's.
TEST_F(ResourceManagerTest, PositionsFollowTheFieldConfigurationAssetOnceTheManagerHasStarted) {
  const auto folder = std::filesystem::temp_directory_path() / ("zov-field-position-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "scene_config");
  std::ofstream(folder / "scene_config" / "FieldConfig.json") << R"({"_sectorSize":900,"_gridSize":20})";
  Engine::Application::SetResourcesPath(folder.string());
  // The asset with 900 is already in place here, yet the default answers: the file alone changes
  // nothing until the manager starts.
  EXPECT_EQ(Zov::FieldPosition::CurrentFieldConfig().SizeOfSector(), 1200) << "before: the defaults";
  ResourceManager::Instance();
  // The folder goes before the values are checked, so the 900 below must have been read while the
  // manager started and not on first use.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(Zov::FieldPosition::CurrentFieldConfig().SizeOfSector(), 900);
  // The inverse follows the asset's grid size as well: 1 / 20 = 0.05.
  EXPECT_FLOAT_EQ(Zov::FieldPosition::InvGridSize(), 0.05f);
}

}  // namespace

namespace {

// The static bundles after a patch: in patch mode the tables read the
// downloaded table bundle (the unpacked archive still first); a table bundle
// that does not load gives the tables no bundle, never the built-in folder;
// outside patch mode the built-in folder stands for the bundle.
class StaticBundleTest : public ZovTest::LoopFixture {
 protected:
  // Each source of a table holds its own text: "built-in" in the streaming folder, other words in
  // the bundle and the archive. The text a lookup returns thus tells which source answered, and an
  // empty one that none did.
  void SetUp() override {
    LoopFixture::SetUp();
    std::string tmpl = (std::filesystem::path(::testing::TempDir()) / "static-XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    Engine::Application::SetPersistentDataPath((root_ / "data").string());
    Engine::Application::SetStreamingAssetsPath((root_ / "streaming").string());
    std::filesystem::create_directories(root_ / "streaming" / "tables");
    std::ofstream(root_ / "streaming" / "tables" / "error_code.txt") << "built-in";
    Zov::Assetbundle::InstallSpriteCacheLoader();
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    LoopFixture::TearDown();
  }
  // Registers a "table" bundle whose file holds `files` (none: no file).
  void RegisterTableBundle(const std::map<std::string, std::string>* files) {
    auto info = std::make_shared<Zov::Assetbundle::BundleInfo>();
    info->bundle_name = "table";
    info->loadBundlePath = (root_ / "table.zip").string();
    if (files) {
      auto writer = Engine::ZipWriter::Create(info->loadBundlePath, 6, "", nullptr);
      for (const auto& [name, bytes] : *files) writer->AddFile(name, bytes);
      // The archive has to be complete before it is registered. If closing fails, only this helper
      // returns: the bundle is not added and the calling test runs on.
      ASSERT_TRUE(writer->Close());
    }
    Zov::Assetbundle::Resources::Instance()._serverBundleInfoList.Add(info);
  }
  std::filesystem::path root_;
};

TEST_F(StaticBundleTest, InPatchModeTheTablesReadTheDownloadedTableBundle) {
  // The text starts with a UTF-8 byte order mark, which the lookup below must strip. The literal
  // is split because a hex escape takes every hex digit that follows, and the "f" of "from" would
  // become part of the last one.
  const std::map<std::string, std::string> files = {{"error_code.txt", "\xEF\xBB\xBF" "from the bundle"},
                                                    {"help_list.txt", "help"}};
  RegisterTableBundle(&files);
  auto manager = ResourceManager::Instance();
  // The bundle is registered before Initialize, and the static bundle is loaded last. The test
  // outside patch mode does neither of the first two steps.
  manager->Initialize();
  manager->LoadStaticBundle();
  ASSERT_TRUE(Zov::Table::TableSource::Bundle());
  EXPECT_EQ(Zov::Table::TableSource::GetTable("error_code"), "from the bundle");
  EXPECT_EQ(Zov::Table::TableSource::LoadAssetTable("help_list"), "help");
  EXPECT_EQ(Zov::Table::TableSource::GetTable("country"), "") << "not in the bundle";
  // The unpacked table archive still comes first.
  std::filesystem::create_directories(Zov::Table::TableSource::ArchiveFolder());
  // Nothing is loaded again after this write, so the archive folder is looked at on each lookup
  // and not just once at the start.
  std::ofstream(std::filesystem::path(Zov::Table::TableSource::ArchiveFolder()) / "error_code.txt") << "archive";
  EXPECT_EQ(Zov::Table::TableSource::GetTable("error_code"), "archive");
}

TEST_F(StaticBundleTest, ATableBundleThatDoesNotLoadLeavesTheTablesWithoutABundle) {
  // Without this folder the test would prove little: it holds a readable error_code, so the empty
  // answer below shows that loading took the folder away.
  Zov::Table::TableSource::SetBundleFolder((root_ / "streaming" / "tables").string());  // as the intro left it
  RegisterTableBundle(nullptr);
  auto manager = ResourceManager::Instance();
  manager->Initialize();
  manager->LoadStaticBundle();
  EXPECT_FALSE(Zov::Table::TableSource::Bundle());
  EXPECT_EQ(Zov::Table::TableSource::GetTable("error_code"), "");
}

TEST_F(StaticBundleTest, OutsidePatchModeTheBuiltInFolderStandsForTheBundle) {
  ResourceManager::Instance()->LoadStaticBundle();
  // There is no bundle object here either, just as after a failed load; only the text tells the
  // two cases apart.
  EXPECT_FALSE(Zov::Table::TableSource::Bundle());
  EXPECT_EQ(Zov::Table::TableSource::GetTable("error_code"), "built-in");
}

}  // namespace
