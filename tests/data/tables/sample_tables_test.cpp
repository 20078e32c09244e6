// The sample table set in assets/tables: every file is a known table, loads
// without a conversion error, and its text ids and links resolve.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/field/field_config.h"
#include "core/x/json_value.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/helper.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"
#include "data/tables/table_source.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using TableMgr = Zov::Table::Manager;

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
    const Engine::RoutineHandle handle = Engine::Routines::Start(TableMgr::InitTable(nullptr, nullptr));
    for (int i = 0; i < 10 && Engine::Routines::IsRunning(handle); ++i) StepFrame();
    ASSERT_FALSE(Engine::Routines::IsRunning(handle));
  }
};

TEST_F(SampleTablesTest, EveryFileIsATableAndLoadsCleanly) {
  const std::set<std::string> files = Files();
  for (const std::string& name : files) EXPECT_NE(TableMgr::Find(name), nullptr) << name;
  // The set is the whole catalogue: a start finds a file for every table.
  for (const auto& table : TableMgr::Tables()) EXPECT_EQ(files.count(table.name), 1u) << table.name;

  ZovTest::LogCapture log;
  LoadAll();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
  EXPECT_FALSE(log.Contains("jsonDynamicParser()"));
  EXPECT_FALSE(log.Contains("XJsonTable.LoadTable()"));
  for (const std::string& name : files) EXPECT_GT(TableMgr::Find(name)->RowCount(), 0u) << name;
}

// A second row with a key shadows the first without a word (branches that
// each add a text row merge into both): every sample file's keys are unique.
TEST_F(SampleTablesTest, NoSampleFileHoldsAKeyTwice) {
  for (const auto& entry : fs::directory_iterator(SourceDir() + "/assets/tables")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Zov::X::JsonDocument document;
    ASSERT_TRUE(document.Parse(text)) << entry.path() << ": " << document.Error();
    if (!document.Root().IsArray()) continue;
    std::set<std::string> keys;
    for (const Zov::X::JsonValue& row : document.Root().Elements()) {
      const std::optional<Zov::X::JsonValue> key = row.IsObject() ? row.Find("KEY") : std::nullopt;
      if (!key) continue;
      EXPECT_TRUE(keys.insert(key->ToJsonText()).second) << entry.path().filename() << " has key " << key->ToJsonText()
                                                         << " twice";
    }
  }
}

TEST_F(SampleTablesTest, TextIdsAndLinksResolve) {
  LoadAll();
  auto text = [](int32_t id) { return Zov::Extension::ToLocalize(id); };
  for (const auto& entry : TableMgr::error_code.dicData) {
    EXPECT_NE(text(entry.value->DESC_), "NeedData") << "error " << entry.key;
    if (entry.value->SHORTCUT_KEY != 0) {
      EXPECT_NE(TableMgr::shortcut_base.GetItem(entry.value->SHORTCUT_KEY), nullptr) << "error " << entry.key;
    }
  }
  for (const auto& entry : TableMgr::module_base.dicData) {
    EXPECT_NE(entry.value->NAME(), "NeedData") << entry.key;
    EXPECT_NE(entry.value->DESC1(), "NeedData") << entry.key;
  }
  for (const auto& entry : TableMgr::unit_ship.dicData) EXPECT_NE(entry.value->NAME(), "NeedData") << entry.key;
  for (const auto& entry : TableMgr::str_table.dicData) {
    EXPECT_EQ(entry.value->SupportedLanguages().front(), "KOR") << entry.key;
    EXPECT_EQ(text(entry.key).find("{@string/"), std::string::npos) << entry.key;
  }
  // The titles and messages of the local notifications the client schedules
  // for its timers (building, fleet return, scouting, skill cool-down, VIP end,
  // free recruitment).
  for (int32_t id : {300357, 300371, 300362, 300376, 300483, 300484, 300365, 300390, 300363, 300377, 300380}) {
    EXPECT_NE(text(id), "NeedData") << id;
  }
  EXPECT_EQ(text(100020), "Lv.Max up");
  EXPECT_EQ(text(101352), "Retry");
  EXPECT_EQ(TableMgr::game_config.GetInt("PROTOCOL_ERROR_RETRY_COUNT"), 3);
  EXPECT_EQ(TableMgr::error_code.GetItem(10001)->MSG_TYPE, 12);

  // The modules a level row requires have module_base rows.
  for (const auto& entry : TableMgr::module_commandcenter.dicData) {
    const std::string& need = entry.value->NEED_MODULE1;
    if (need == "none") continue;
    Zov::Data::ModuleKeyParts parts;
    ASSERT_TRUE(Zov::Data::ParseModuleKey(need, parts)) << need;
    EXPECT_NE(TableMgr::module_base.GetItem(parts.type), nullptr) << need;
  }
  EXPECT_EQ(TableMgr::module_commandcenter.MaxLevelItem()->KEY_(), "commandcenter_05");
  EXPECT_EQ(Zov::Table::Helper::GetModuleShipFactoryAbleProductionMinGrade(Zov::Data::EModuleType::shipfactory_1, 3),
            4);
  EXPECT_EQ(Zov::Table::Helper::GetShipList(Zov::Data::EModuleType::shipfactory_1)->size(), 3u);

  // The built-in start-up texts.
  EXPECT_EQ(Zov::Table::Helper::stringAlert().GetText(5, "ENG"), "OK");
  EXPECT_EQ(*Zov::Table::Helper::stringAlert().SupportedLanguages(), (std::vector<std::string>{"KOR", "ENG", "RUS"}));
}

// A column of every row of a table, as text, through the table's own export
// (numbers in their invariant form).
std::vector<std::string> ColumnValues(const std::string& table, const std::string& column) {
  std::vector<std::string> values;
  const Zov::Table::ITable* found = TableMgr::Find(table);
  if (found == nullptr) return values;
  Zov::X::JsonDocument document;
  if (!document.Parse(found->ExportJson())) return values;
  for (const Zov::X::JsonValue& row : document.Root().Elements()) {
    const std::optional<Zov::X::JsonValue> value = row.Find(column);
    if (!value) continue;
    values.push_back(value->IsString() ? std::string(value->GetString()) : value->ToJsonText());
  }
  return values;
}

TEST_F(SampleTablesTest, ColumnsThatTheClientReadsAsKeysFindTheirRows) {
  LoadAll();
  // Text ids: every int column "_X" of every table is 0 or a row of string
  // (hero_status's "_" columns are display numbers, not text ids).
  size_t checked = 0;
  for (const auto& table : TableMgr::Tables()) {
    if (std::string(table.name) == "hero_status") continue;
    for (const auto& field : table.table->RowInfo().Fields()) {
      if (field.Name().front() != '_' || field.Type().kind != Zov::X::TypeKind::Int32) continue;
      for (const std::string& id : ColumnValues(table.name, std::string(field.Name()))) {
        ++checked;
        if (id == "0") continue;
        EXPECT_NE(TableMgr::str_table.GetItem(std::stoi(id)), nullptr) << table.name << "." << field.Name() << " " << id;
      }
    }
  }
  EXPECT_GT(checked, 300u);

  // Keys of other tables, as the client's look-ups use them: (table, column,
  // table whose column it must match). 0 and "none" mean no link.
  struct Link {
    const char* table;
    const char* column;
    const char* target;
    const char* targetColumn;
  };
  const Link links[] = {
      {"skin_base", "GROUP", "skin_group", "KEY"},
      {"skin_base", "CATEGORY", "skin_category", "KEY"},
      {"skin_kind", "CATEGORY", "skin_category", "KEY"},
      {"skill_job_list", "GROUP", "skill_job", "GROUP"},
      {"skill_vip_list", "GROUP", "skill_vip", "GROUP"},
      {"item_captain_equip_info", "SET_KEY", "item_captain_equip_set", "KEY"},
      {"item_commander_equip_info", "SET_KEY", "item_commander_equip_set", "KEY"},
      {"skill_equip", "ITEM_KEY", "item_base", "KEY"},
      {"item_use", "KEY", "item_base", "KEY"},
      {"item_ship", "KEY", "item_base", "KEY"},
      {"enemy_group_dialogue", "BATTLE_START", "enemy_group_dialogue_group", "CODE"},
      {"enemy_group_dialogue", "BATTLE_END_LOSE", "enemy_group_dialogue_group", "CODE"},
      {"store_buff", "ITEM", "item_base", "KEY"},
      {"store_consume", "ITEM", "item_base", "KEY"},
      {"mission_main", "REWARD", "item_group_reward", "KEY"},
      {"mission_sector_achievement", "REWARD_GROUP", "item_group_reward", "KEY"},
      {"mission_voyagelog_reward", "FREE_REWARD_GROUP", "item_group_reward", "KEY"},
      {"event_collect_level", "REWARD_GROUP", "item_group_reward", "KEY"},
      {"skill_lab", "ABILITY_KEY", "ability_base", "KEY"},
      {"skill_etc", "ABILITY_KEY", "ability_base", "KEY"},
      // A roaming ship kind with a text group speaks one of that group's lines.
      {"roamer_list", "TOUCH_STRING_GROUP", "roamer_string_group", "STRING_GROUP"},
  };
  for (const Link& link : links) {
    const std::vector<std::string> keys = ColumnValues(link.target, link.targetColumn);
    const std::set<std::string> targets(keys.begin(), keys.end());
    const std::vector<std::string> values = ColumnValues(link.table, link.column);
    EXPECT_FALSE(values.empty()) << link.table << "." << link.column;
    for (const std::string& value : values) {
      if (value == "0" || value == "none") continue;
      EXPECT_EQ(targets.count(value), 1u) << link.table << "." << link.column << " " << value << " in " << link.target;
    }
  }

  // Every module level row needs a level row that exists, and each level
  // table starts at level 0 (the key the client composes for a new module).
  for (const auto& table : TableMgr::Tables()) {
    const std::string name = table.name;
    if (name.rfind("module_", 0) != 0 || name == "module_base" || name == "module_status") continue;
    const std::vector<std::string> keys = ColumnValues(name, "KEY");
    ASSERT_FALSE(keys.empty()) << name;
    EXPECT_EQ(keys.front(), name.substr(7) + "_00") << name;
    for (const std::string& need : ColumnValues(name, "NEED_MODULE1")) {
      if (need == "none") continue;
      Zov::Data::ModuleKeyParts parts;
      ASSERT_TRUE(Zov::Data::ParseModuleKey(need, parts)) << name << " " << need;
      EXPECT_NE(Zov::Table::GetModuleLevelItem(parts.type, static_cast<Zov::Data::EResourceType>(parts.resource),
                                               parts.level),
                nullptr)
          << name << " " << need;
    }
  }
  // The council's 17 positions.
  for (int32_t position = 1; position <= 17; ++position) EXPECT_NE(TableMgr::council_job.GetItem(position), nullptr);
}

// The commander's action-point (store KIND 3) and experience (KIND 6) item
// pages list these products: each must be an item of the matching code that
// gives something when used, with texts of its own.
TEST_F(SampleTablesTest, TheCommandersActionPointAndExperienceProductsAreItemsThatGiveTheirKind) {
  LoadAll();
  const struct {
    int32_t storeKind;
    Zov::Table::item_baseTableItem::CodeType code;
  } kinds[] = {
      {3, Zov::Table::item_baseTableItem::CodeType::CommanderActionPoint},
      {6, Zov::Table::item_baseTableItem::CodeType::CommanderExperience},
  };
  for (const auto& kind : kinds) {
    size_t products = 0;
    size_t onSale = 0;
    for (const auto& entry : TableMgr::store_consume.dicData) {
      const auto& product = *entry.value;
      if (product.KIND != kind.storeKind) continue;
      ++products;
      if (product.IS_SELL == 1) {
        ++onSale;
        EXPECT_GT(product.CASH, 0) << "product " << entry.key;
      }
      const auto* item = TableMgr::item_base.GetItem(product.ITEM);
      ASSERT_NE(item, nullptr) << "product " << entry.key;
      EXPECT_EQ(item->ItemCodeType(), kind.code) << "product " << entry.key;
      const auto* use = TableMgr::item_use.GetItem(product.ITEM);
      ASSERT_NE(use, nullptr) << "product " << entry.key;
      EXPECT_GT(use->VALUE, 0) << "product " << entry.key;
      const std::string name = Zov::Extension::ToLocalize(product.NAME_);
      EXPECT_FALSE(name.empty()) << "product " << entry.key;
      EXPECT_NE(name, "NeedData") << "product " << entry.key;
      EXPECT_NE(name, Zov::Extension::ToLocalize(product.DESC_)) << "product " << entry.key;
    }
    EXPECT_GE(products, 2u) << "store kind " << kind.storeKind;
    EXPECT_GE(onSale, 1u) << "store kind " << kind.storeKind;
  }
}

TEST_F(SampleTablesTest, MapAndEnemySamplesFollowTheirColumns) {
  LoadAll();
  // map_base: KEY and the thirty zone columns X1 to X30, in this order, all texts.
  const auto& fields = TableMgr::map_base.RowInfo().Fields();
  ASSERT_EQ(fields.size(), 31u);
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].Name(), i == 0 ? std::string("KEY") : "X" + std::to_string(i)) << i;
    EXPECT_EQ(fields[i].Type().kind, Zov::X::TypeKind::Text) << i;
  }
  EXPECT_EQ(TableMgr::map_base.RowCount(), 30u);
  EXPECT_EQ(TableMgr::map_base.GetValue(14 * 40, 14 * 40), std::optional<std::string>("B1"));
  EXPECT_EQ(TableMgr::map_base.GetValue(1199, 1199), std::optional<std::string>("9"));

  auto config = std::make_shared<Zov::FieldConfig>();
  EXPECT_EQ(config->GetSectorId({1, 0}), 2);
  EXPECT_EQ(config->GetSectorCoordiate(3), Engine::Vector2Int(0, 1));

  const auto* group = TableMgr::enemy_group.GetItem("pirate_01");
  ASSERT_NE(group, nullptr);
  for (const std::string& key : group->GetGroupKeyList()) EXPECT_NE(TableMgr::enemy_list.GetItem(key), nullptr) << key;
  EXPECT_EQ(TableMgr::enemy_list.GetItem("pirate_fleet_01")->DepartShips().size(), 2u);
  EXPECT_EQ(TableMgr::event_config.GetInt("COMMUNITY_EVENT_REWARD"), 7001);
  EXPECT_EQ(TableMgr::event_config.GetString("ONLINE_CAPTAIN_REWARD"), "online_captain");
}

}  // namespace
