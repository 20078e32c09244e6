// The sample table set in assets/tables: every file is a known table, loads
// without a conversion error, and its text ids and links resolve.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/field/field_config.h"
#include "data/tables/helper.h"
#include "data/tables/manager.h"
#include "data/tables/table_services.h"
#include "data/tables/table_source.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using Zov::Table::Manager;

std::string SourceDir() {
  const char* dir = std::getenv("ZOV_SOURCE_DIR");
  return dir ? dir : ".";
}

class SampleTablesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Table::TableSource::SetBundleFolder(SourceDir() + "/assets/tables");
    Engine::Application::SetResourcesPath(SourceDir() + "/assets/resources");
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }

  // The sample files' table names.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(SourceDir() + "/assets/tables")) {
      names.insert(entry.path().stem().string());
    }
    return names;
  }

  void LoadAll() {
    const Engine::RoutineHandle handle = Engine::Routines::Start(Manager::InitTable(nullptr, nullptr));
    for (int i = 0; i < 10 && Engine::Routines::IsRunning(handle); ++i) StepFrame();
    ASSERT_FALSE(Engine::Routines::IsRunning(handle));
  }
};

TEST_F(SampleTablesTest, EveryFileIsATableAndLoadsCleanly) {
  const std::set<std::string> files = Files();
  ASSERT_GE(files.size(), 20u);
  for (const std::string& name : files) EXPECT_NE(Manager::Find(name), nullptr) << name;

  ZovTest::LogCapture log;
  LoadAll();
  // No error line: a table the sample set has no file for has nothing to load.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_FALSE(log.Contains("jsonDynamicParser()"));
  EXPECT_FALSE(log.Contains("XJsonTable.LoadTable()"));
  for (const std::string& name : files) EXPECT_GT(Manager::Find(name)->RowCount(), 0u) << name;
}

TEST_F(SampleTablesTest, TextIdsAndLinksResolve) {
  LoadAll();
  auto text = [](int32_t id) { return Zov::Extension::ToLocalize(id); };
  for (const auto& entry : Manager::error_code.dicData) {
    EXPECT_NE(text(entry.value->DESC_), "NeedData") << "error " << entry.key;
    if (entry.value->SHORTCUT_KEY != 0) {
      EXPECT_NE(Manager::shortcut_base.GetItem(entry.value->SHORTCUT_KEY), nullptr) << "error " << entry.key;
    }
  }
  for (const auto& entry : Manager::module_base.dicData) {
    EXPECT_NE(entry.value->NAME(), "NeedData") << entry.key;
    EXPECT_NE(entry.value->DESC1(), "NeedData") << entry.key;
  }
  for (const auto& entry : Manager::unit_ship.dicData) EXPECT_NE(entry.value->NAME(), "NeedData") << entry.key;
  for (const auto& entry : Manager::str_table.dicData) {
    EXPECT_EQ(entry.value->SupportedLanguages().front(), "KOR") << entry.key;
    EXPECT_EQ(text(entry.key).find("{@string/"), std::string::npos) << entry.key;
  }
  EXPECT_EQ(text(100020), "Lv.Max up");
  EXPECT_EQ(text(101352), "Retry");
  EXPECT_EQ(Manager::game_config.GetInt("PROTOCOL_ERROR_RETRY_COUNT"), 3);
  EXPECT_EQ(Manager::error_code.GetItem(10001)->MSG_TYPE, 12);

  // The modules a level row requires have module_base rows.
  for (const auto& entry : Manager::module_commandcenter.dicData) {
    const std::string& need = entry.value->NEED_MODULE1;
    if (need == "none") continue;
    Zov::Data::ModuleKeyParts parts;
    ASSERT_TRUE(Zov::Data::ParseModuleKey(need, parts)) << need;
    EXPECT_NE(Manager::module_base.GetItem(parts.type), nullptr) << need;
  }
  EXPECT_EQ(Manager::module_commandcenter.MaxLevelItem()->KEY_(), "commandcenter_05");
  EXPECT_EQ(Zov::Table::Helper::GetModuleShipFactoryAbleProductionMinGrade(Zov::Data::EModuleType::shipfactory_1, 3),
            4);
  EXPECT_EQ(Zov::Table::Helper::GetShipList(Zov::Data::EModuleType::shipfactory_1)->size(), 3u);

  // The built-in start-up texts.
  EXPECT_EQ(Zov::Table::Helper::stringAlert().GetText(5, "ENG"), "OK");
  EXPECT_EQ(*Zov::Table::Helper::stringAlert().SupportedLanguages(), (std::vector<std::string>{"KOR", "ENG", "RUS"}));
}

TEST_F(SampleTablesTest, MapAndEnemySamplesFollowTheirColumns) {
  LoadAll();
  // map_base: KEY and the thirty zone columns X1 to X30, in this order, all texts.
  const auto& fields = Manager::map_base.RowInfo().Fields();
  ASSERT_EQ(fields.size(), 31u);
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].Name(), i == 0 ? std::string("KEY") : "X" + std::to_string(i)) << i;
    EXPECT_EQ(fields[i].Type().kind, Zov::X::TypeKind::String) << i;
  }
  EXPECT_EQ(Manager::map_base.RowCount(), 30u);
  EXPECT_EQ(Manager::map_base.GetValue(14 * 40, 14 * 40), std::optional<std::string>("B1"));
  EXPECT_EQ(Manager::map_base.GetValue(1199, 1199), std::optional<std::string>("9"));

  auto config = std::make_shared<Zov::FieldConfig>();
  EXPECT_EQ(config->GetSectorId({1, 0}), 2);
  EXPECT_EQ(config->GetSectorCoordiate(3), Engine::Vector2Int(0, 1));

  const auto* group = Manager::enemy_group.GetItem("pirate_01");
  ASSERT_NE(group, nullptr);
  for (const std::string& key : group->GetGroupKeyList()) EXPECT_NE(Manager::enemy_list.GetItem(key), nullptr) << key;
  EXPECT_EQ(Manager::enemy_list.GetItem("pirate_fleet_01")->DepartShips().size(), 2u);
  EXPECT_EQ(Manager::event_config.GetInt("COMMUNITY_EVENT_REWARD"), 7001);
  EXPECT_EQ(Manager::event_config.GetString("ONLINE_CAPTAIN_REWARD"), "online_captain");
}

}  // namespace
