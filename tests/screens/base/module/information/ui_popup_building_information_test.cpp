// The building information popup opened from its asset template as the
// ring's information button opens it (the popup, then the module as its
// content), driven by taps: the level table each module type's parser makes,
// the three table frames' cells, the one action the module's tasks allow,
// and what each confirmation sends.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/module/information/structure_building_information.h"
#include "screens/base/module/information/ui_frame_scroll_view_information.h"
#include "screens/base/module/information/ui_popup_building_information.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace BuildingInformationTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace I = Zov::Scene::Ui::Content::Module::Information;
using Engine::Ref;
using I::UiPopupBuildingInformation;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

constexpr const char* kCancelPath = "/api/user/station/task/cancel";
constexpr const char* kDestroyPath = "/api/user/station/mine/destroy";

class BuildingInformationTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupBuildingInformation", "MessageBox"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    ASSERT_TRUE(T::Manager::module_base.LoadTable(
        R"([{"KEY":"radar","_NAME":100017,"_DESC_SUB":100003},{"KEY":"mine_2","_NAME":101278},
            {"KEY":"shipfactory_1"},{"KEY":"turret"}])",
        false));
    // Rows out of level order: the table keeps the table's order.
    ASSERT_TRUE(T::Manager::module_radar.LoadTable(
        R"([{"KEY":"radar_02","SEARCH_RANGE":12,"INF":1500,"_DESC":100004},
            {"KEY":"radar_01","SEARCH_RANGE":10,"INF":1000,"_DESC":100004},
            {"KEY":"radar_x"},
            {"KEY":"radar_03","SEARCH_RANGE":14,"INF":2500,"_DESC":100004}])",
        false));
    ASSERT_TRUE(T::Manager::module_mine_2.LoadTable(
        R"([{"KEY":"mine_2_01","PRODUCTION":0.0001,"MAX":500,"TIME":7},
            {"KEY":"mine_2_04","PRODUCTION":0.5,"MAX":9000,"TIME":3600,"INF":30}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"DEMOLISH_TIME_RATE","VALUE":"50"}])", false));
    Module<P::radar_module>("r", "radar", 2);
    Mine("m", 4);
    Benches("", "", "");
  }
  void TearDown() override {
    for (auto* table : {&T::Manager::module_radar.dicData}) table->Clear();
    T::Manager::module_base.dicData.Clear();
    T::Manager::module_mine_2.dicData.Clear();
    T::Manager::module_shipfactory_1.dicData.Clear();
    T::Manager::module_turret.dicData.Clear();
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  template <class R>
  static std::shared_ptr<R> Module(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    return record;
  }
  template <class R>
  static void Place(const std::string& id, const std::string& type) {
    Module<R>(id, type, 1);
  }
  static void Mine(const std::string& id, int32_t level) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = id;
    record->module_type = "mine";
    record->resource_type = "metal";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  // The free queue working on `module` with a task of that type (none when
  // empty); the paid queue never paid for.
  static void Benches(const std::string& module, const std::string& type, const std::string& id) {
    auto benches = std::make_shared<P::workbenchnet>();
    benches->MU1.workbench_type = 0;
    benches->MU2.workbench_type = 1;
    if (!module.empty()) {
      benches->MU1.task_id = id;
      benches->MU1.task_type = type;
      benches->MU1.related_module_id = module;
    }
    Post({benches});
  }
  static std::shared_ptr<P::tech_researchTaskNet> Research(const std::string& module) {
    auto record = std::make_shared<P::tech_researchTaskNet>();
    record->task_id = "research-1";
    record->task_type = "tech_research";
    record->owner_module_id = module;
    record->time_start = 1'000'000 - 60;
    record->time_end = 1'000'000 + 600;
    record->origin_end_time = 1'000'000 + 600;
    Zov::Data::Manager::Task::Register(record);
    Post({record});
    return record;
  }
  // As the ring's information button: the popup by its class, then the module.
  Ref<UiPopupBuildingInformation> OpenOn(const std::string& id) {
    auto type = Zov::UI_::FrameClassByName(UiPopupBuildingInformation::FullName);
    EXPECT_TRUE(type);
    if (!type) return {};
    auto popup = Zov::UI_::OpenPopUp(*type);
    if (popup) popup->SetContent(Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get(id)));
    StepFrames(25);
    return popup.As<UiPopupBuildingInformation>();
  }
  static bool Shown(const Ref<Widgets::Button>& b) { return b && b->sceneObject()->activeInHierarchy(); }
  static bool Shown(const Ref<Widgets::Label>& l) { return l && l->sceneObject()->activeInHierarchy(); }
  // Which action the popup offers: "center:<label>", "mine:<time>" or "empty".
  static std::string Action(const Ref<UiPopupBuildingInformation>& p) {
    if (Shown(p->buttonCenter)) return "center:" + p->labelCenterButton->text();
    if (Shown(p->buttonLeft) && Shown(p->buttonRight)) return "mine:" + p->labelLeftTime->text();
    if (Shown(p->labelEmptyButton) && p->labelEmptyButton->text() == ToLocalize(UiPopupBuildingInformation::kTextEmpty)) {
      return "empty";
    }
    return "?";
  }
};

// A parser reads its rows back as its own row type, so it is built only from
// a table of that type: pairing it with another module's table must not compile.
struct RadarRowsOnly : I::BaseParseBuildingInformationByModule<T::module_radarTableItem> {
  std::vector<I::StructureBuildingAbility> SetBuildingAbilitys(const T::module_radarTableItem&) override { return {}; }
};
template <class TParser, class TTable>
concept BuildsFrom = requires(TParser& parser, const TTable& table) { parser.Build(std::string(), table); };
static_assert(BuildsFrom<RadarRowsOnly, T::module_radarTable>);
static_assert(!BuildsFrom<RadarRowsOnly, T::module_turretTable>);

TEST_F(BuildingInformationTest, TheRadarsTableKeepsRowOrderAndItsWideDescriptionColumn) {
  auto popup = OpenOn("r");
  ASSERT_TRUE(popup && popup->IsOpened());
  const auto* table = popup->BuildingInformation();
  ASSERT_TRUE(table);
  // The key that does not read as a level is skipped; levels in the table's order.
  EXPECT_EQ(table->row(), (std::vector<int32_t>{2, 1, 3}));
  ASSERT_EQ(table->column(), (std::vector<std::string>{ToLocalize(101724), ToLocalize(106557), ToLocalize(101925)}));
  EXPECT_EQ((*table)(ToLocalize(106557), 1), std::optional<std::string>("10"));
  EXPECT_EQ((*table)(ToLocalize(101925), 3), std::optional<std::string>("2,500"));
  EXPECT_EQ((*table)(ToLocalize(101925), 7), std::nullopt);
  EXPECT_EQ(table->GetSizeColumnHorizontal(0), 440);
  EXPECT_EQ(table->GetSizeColumnHorizontal(2), 132);
  EXPECT_EQ(table->GetSizeLineVertical(1), 70);
  EXPECT_EQ(table->GetAlignment(ToLocalize(101724)), Widgets::Label::Alignment::Left);
  EXPECT_EQ(table->GetAlignment(ToLocalize(106557)), Widgets::Label::Alignment::Center);

  // The header: the parser's name, the level and the module's short description.
  EXPECT_EQ(popup->labelBuildingName->text(), ToLocalize(100017));
  EXPECT_EQ(popup->labelBuildingLevel->text(), "2");
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(100003));
  EXPECT_FALSE(Shown(popup->buttonSocialShare));

  // The grid reads row by row, lines up with the level column, and marks
  // the current level; odd and even levels striped.
  auto cells = popup->scrollviewValue->Cells();
  ASSERT_EQ(cells.size(), 9u);
  const auto& levels = popup->scrollviewLevel->visibleItem;
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[1]->labelLevel->text(), "1");
  const Engine::Color current{0x53 / 255.f, 0x3C / 255.f, 0x1E / 255.f, 1}, odd{0x07 / 255.f, 0x11 / 255.f, 0x1C / 255.f, 1};
  auto near = [](Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3;
  };
  EXPECT_TRUE(near(levels[0]->spriteBackground->color, current));
  EXPECT_TRUE(near(levels[1]->spriteBackground->color, odd));
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell->labelValue->text());
    const int row = cell->Sort / 3, column = cell->Sort % 3;
    EXPECT_EQ(cell->spriteLine->sceneObject()->activeSelf(), column != 2) << "no separator after the last column";
    EXPECT_EQ(cell->sceneObject()->GetComponent<Widgets::Widget>()->width(), column == 0 ? 440 : 132);
    if (row == 0) {
      EXPECT_TRUE(near(cell->spriteBackground->color, current));
    }
  }
  // The laid-out grid: level index 1's search range sits under the title and beside its level.
  auto range = *std::find_if(cells.begin(), cells.end(), [](const auto& c) { return c->Sort == 4; });
  EXPECT_EQ(range->labelValue->text(), "10");
  EXPECT_NEAR(range->transform()->position().y, levels[1]->transform()->position().y, 1.0);
  EXPECT_NEAR(range->transform()->position().x, popup->scrollviewTitle->visibleItem[1]->transform()->position().x, 1.0);

  // Open again on the same module: the cells are reused, none left over.
  popup->Close();
  StepFrames(25);
  popup = OpenOn("r");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->scrollviewValue->Cells().size(), 9u);
  EXPECT_EQ(popup->scrollviewLevel->visibleItem.size(), 3u);
  EXPECT_EQ(popup->scrollviewTitle->visibleItem.size(), 3u);
}

// The popup given another module while it is open shows that module's table
// alone: its level column and title row, not the last module's followed by it.
TEST_F(BuildingInformationTest, AnOpenPopupGivenAnotherModuleShowsOnlyThatModulesTable) {
  auto popup = OpenOn("r");
  ASSERT_TRUE(popup && popup->IsOpened());
  ASSERT_EQ(popup->scrollviewLevel->visibleItem.size(), 3u);
  popup->SetModuleId("m");
  StepFrames(25);
  const auto* table = popup->BuildingInformation();
  ASSERT_TRUE(table);
  const auto& levels = popup->scrollviewLevel->visibleItem;
  const auto& titles = popup->scrollviewTitle->visibleItem;
  ASSERT_EQ(levels.size(), table->row().size());
  ASSERT_EQ(titles.size(), table->column().size());
  EXPECT_EQ(popup->scrollviewValue->Cells().size(), table->row().size() * table->column().size());
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i]->labelLevel->text(), std::to_string(table->row()[i]));
    EXPECT_TRUE(levels[i]->sceneObject()->activeSelf());
  }
  for (size_t c = 0; c < titles.size(); ++c) EXPECT_EQ(titles[c]->labelTitle->text(), table->column()[c]);
  // What the radar showed went back to the pools: only this table's cells are up.
  auto upUnder = [](const auto& frame) {
    int up = 0;
    auto under = frame->table->transform();
    for (int i = 0; i < under->childCount(); ++i) up += under->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
    return up;
  };
  EXPECT_EQ(upUnder(popup->scrollviewLevel), static_cast<int>(levels.size()));
  EXPECT_EQ(upUnder(popup->scrollviewTitle), static_cast<int>(titles.size()));
}

TEST_F(BuildingInformationTest, ParsersByModuleType) {
  // A mine: hourly output rounded up, and the demolition time of its level's row.
  auto mine = I::CreateBuildingInformation("m");
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->buildingName(), ToLocalize(101278));
  EXPECT_EQ((*mine)(ToLocalize(104646), 1), std::optional<std::string>("1"));
  EXPECT_EQ((*mine)(ToLocalize(104646), 4), std::optional<std::string>("1,800"));
  EXPECT_EQ(mine->destroyTime, 1800);
  // 7 seconds at a rate of 10: 0.7 cut to 0.
  Mine("m1", 1);
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"DEMOLISH_TIME_RATE","VALUE":"10"}])", false));
  EXPECT_EQ(I::CreateBuildingInformation("m1")->destroyTime, 0);
  // A huge rate is the longest time, not a wrapped one.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"DEMOLISH_TIME_RATE","VALUE":"1000000000000000000000000000000.0"},
          {"KEY":"TURRET_BUFF_ACTIVE_TIME","VALUE":"2000000000"}])",
      false));
  EXPECT_EQ(I::CreateBuildingInformation("m1")->destroyTime, std::numeric_limits<int64_t>::max());
  // So is a turret's buff time of a huge setting and effect.
  ASSERT_TRUE(T::Manager::module_turret.LoadTable(R"([{"KEY":"turret_01","EFFECT_TIME":2000000000}])", false));
  Module<P::turret_module>("t", "turret", 1);
  auto turret = I::CreateBuildingInformation("t");
  ASSERT_TRUE(turret);
  EXPECT_EQ((*turret)(ToLocalize(102589), 1), std::optional<std::string>("10675199d 02:48:05"));
  // A turret's skill cell: the skill's value, then its second description; none without the skill's row.
  ASSERT_TRUE(T::Manager::skill_turret.LoadTable(R"([{"KEY":51,"VALUE":2.5,"_DESC2":100004}])", false));
  ASSERT_TRUE(T::Manager::module_turret.LoadTable(R"([{"KEY":"turret_01","TURRET1":51,"TURRET2":52}])", false));
  turret = I::CreateBuildingInformation("t");
  ASSERT_TRUE(turret);
  EXPECT_EQ((*turret)(ToLocalize(100599), 1), std::optional<std::string>("2.5" + ToLocalize(100004)));
  EXPECT_EQ((*turret)(ToLocalize(100600), 1), std::optional<std::string>(""));
  T::Manager::skill_turret.dicData.Clear();

  // A factory shows a ship, and any repeated text, only at its lowest level.
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
      R"([{"KEY":1,"GRADE":1,"KIND":1,"_NAME":300002},{"KEY":2,"GRADE":2,"KIND":1,"_NAME":300004}])", false));
  ASSERT_TRUE(T::Manager::module_shipfactory_1.LoadTable(
      R"([{"KEY":"shipfactory_1_01","GRADE":1,"INF":10},{"KEY":"shipfactory_1_02","GRADE":1,"INF":20},
          {"KEY":"shipfactory_1_03","GRADE":2,"INF":30},{"KEY":"shipfactory_1_05","GRADE":2,"INF":30}])",
      false));
  Module<P::shipfactory_1_module>("f", "shipfactory_1", 1);
  auto factory = I::CreateBuildingInformation("f");
  ASSERT_TRUE(factory);
  const std::string ship = ToLocalize(100598), inf = ToLocalize(101925);
  const std::string firstShip = Zov::Text::Format(ToLocalize(100911), T::Manager::unit_ship.GetItem(1)->NAME());
  const std::string secondShip = Zov::Text::Format(ToLocalize(100911), T::Manager::unit_ship.GetItem(2)->NAME());
  ASSERT_NE(firstShip, secondShip);
  EXPECT_EQ((*factory)(ship, 1), std::optional<std::string>(firstShip));
  EXPECT_EQ((*factory)(ship, 2), std::optional<std::string>(""));
  EXPECT_EQ((*factory)(ship, 3), std::optional<std::string>(secondShip));
  EXPECT_EQ((*factory)(inf, 3), std::optional<std::string>("30"));
  EXPECT_EQ((*factory)(inf, 5), std::optional<std::string>(""));
  // Two columns: each half the value area.
  EXPECT_EQ(factory->GetSizeColumnHorizontal(1), 276);

  // A type without a parser, and an unknown module: nothing to build.
  Module<P::ModuleBase>("h", "harbor", 1);
  EXPECT_FALSE(I::CreateBuildingInformation("h"));
  EXPECT_FALSE(I::CreateBuildingInformation("nobody"));
  // Every module type has at most one parser, the mines one per resource.
  const auto& parsers = I::BuildingInformationParsers();
  for (size_t i = 0; i < parsers.size(); ++i) {
    for (size_t j = i + 1; j < parsers.size(); ++j) {
      EXPECT_FALSE(parsers[i]._moduleType == parsers[j]._moduleType &&
                   parsers[i]._resourceType == parsers[j]._resourceType);
    }
  }
}

// Each parser as its level table's one row makes it: the building name, the
// column titles in order (the influence last), one value of each kind of
// format, and the column width the count of columns gives (552 shared up to
// four columns, 132 each from five).
TEST_F(BuildingInformationTest, EachParserMakesItsColumnsInOrderWithTheirFormats) {
  struct Case {
    void (*place)(const std::string& id, const std::string& type);
    const char* type;
    const char* resource;  // a mine's, else empty
    std::function<bool()> load;
    int32_t name;
    std::vector<int32_t> titles;
    std::pair<int32_t, std::string> sample;  // a column's value at level 1
    int32_t width;
  };
  auto rows = [](auto& table, const std::string& json) { return [&table, json] { return table.LoadTable(json, false); }; };
  using M = T::Manager;
  const Case cases[] = {
      {&Place<P::commandcenter_module>, "commandcenter", "", rows(M::module_commandcenter, R"([{"KEY":"commandcenter_01","INF":1500}])"), 100001,
       {100025, 101925}, {100025, "1"}, 276},
      {&Place<P::exchange_module>, "exchange", "", rows(M::module_exchange, R"([{"KEY":"exchange_01","FREE":1,"R1":2,"R2":3,"R3":4,"R4":5,"MAX_SUPPLY":6000,"FEE":7,"INF":8}])"),
       102980, {102801, 100194, 100195, 100196, 100197, 103318, 103319, 101925}, {103319, "7%"}, 132},
      {&Place<P::shipresearch_module>, "shipresearch", "", rows(M::module_shipresearch, R"([{"KEY":"shipresearch_01","SPEED":1.5,"MAX_NUM":3,"INF":1}])"),
       100012, {102467, 102468, 101925}, {102467, "1.5"}, 184},
      {&Place<P::maintenance_module>, "maintenance", "", rows(M::module_maintenance, R"([{"KEY":"maintenance_01","MAX_SHIP":12000,"INF":1}])"), 100005,
       {100033, 101925}, {100033, "12,000"}, 276},
      {&Place<P::storage_module>, "storage", "", rows(M::module_storage, R"([{"KEY":"storage_01","SAFE1":1,"SAFE2":2,"SAFE3":3,"SAFE4":4,"INF":1}])"),
       100015, {100410, 100411, 100412, 100413, 101925}, {100413, "4"}, 132},
      {&Place<P::crafting_module>, "crafting", "", rows(M::module_crafting, R"([{"KEY":"crafting_01","MAKE_TIME":5,"VALUE":2.5,"INF":1}])"), 100006,
       {102117, 102124, 101925}, {102124, "2.5%"}, 184},
      {&Place<P::embassy_module>, "embassy", "", rows(M::module_embassy, R"([{"KEY":"embassy_01","SUPPORT_NUM":2,"HELP_TIME":30,"MAX_SHIP":9,"INF":1}])"),
       101358, {100597, 100595, 101707, 101925}, {100595, "30"}, 138},
      {&Place<P::laboratory_module>, "laboratory", "", rows(M::module_laboratory, R"([{"KEY":"laboratory_01","INF":77}])"), 100024, {101925},
       {101925, "77"}, 552},
      {&Place<P::shipmanagement_module>, "shipmanagement", "", rows(M::module_shipmanagement, R"([{"KEY":"shipmanagement_01","MAX_SHIP":4,"INF":1}])"),
       100008, {102466, 101925}, {102466, "4"}, 276},
      {&Place<P::controlcenter_module>, "controlcenter", "", rows(M::module_controlcenter, R"([{"KEY":"controlcenter_01","MAX_SHIP":4,"INF":1}])"), 100021,
       {101634, 101925}, {101634, "4"}, 276},
      {&Place<P::shelter_module>, "shelter", "", rows(M::module_shelter, R"([{"KEY":"shelter_01","MAX_SHIP":4,"INF":1}])"), 102591, {102567, 101925},
       {102567, "4"}, 276},
      {&Place<P::blackmarket_module>, "blackmarket", "", rows(M::module_blackmarket, R"([{"KEY":"blackmarket_01","FREE":1,"SLOT":2,"RATE0":1.5,"RATE1":2,"INF":1}])"),
       103005, {102987, 102988, 102989, 101925}, {102989, "3.5%"}, 138},
      {&Place<P::shipfactory_2_module>, "shipfactory_2", "", rows(M::module_shipfactory_2, R"([{"KEY":"shipfactory_2_01","GRADE":1,"INF":1}])"), 102977,
       {100598, 101925}, {101925, "1"}, 276},
      {&Place<P::shipfactory_3_module>, "shipfactory_3", "", rows(M::module_shipfactory_3, R"([{"KEY":"shipfactory_3_01","GRADE":1,"INF":1}])"), 102978,
       {100598, 101925}, {101925, "1"}, 276},
      {&Place<P::shipfactory_4_module>, "shipfactory_4", "", rows(M::module_shipfactory_4, R"([{"KEY":"shipfactory_4_01","GRADE":1,"INF":1}])"), 102979,
       {100598, 101925}, {101925, "1"}, 276},
      {&Place<P::mine_module>, "mine", "mineral", rows(M::module_mine_1, R"([{"KEY":"mine_1_01","PRODUCTION":1,"MAX":2500,"INF":1}])"), 100002,
       {104646, 100031, 101925}, {104646, "3,600"}, 184},
      {&Place<P::mine_module>, "mine", "gas", rows(M::module_mine_3, R"([{"KEY":"mine_3_01","PRODUCTION":1,"MAX":2500,"INF":1}])"), 101283,
       {104646, 100031, 101925}, {100031, "2,500"}, 184},
      {&Place<P::mine_module>, "mine", "silver", rows(M::module_mine_4, R"([{"KEY":"mine_4_01","PRODUCTION":1,"MAX":2500,"INF":1}])"), 101284,
       {104646, 100031, 101925}, {100031, "2,500"}, 184},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.resource);
    ASSERT_TRUE(c.load());
    const std::string id = "p" + std::to_string(++n);
    if (*c.resource) {
      auto mine = std::make_shared<P::mine_module>();
      mine->module_id = id;
      mine->module_type = c.type;
      mine->resource_type = c.resource;
      mine->level = 1;
      Zov::Data::Manager::Module::Resister(mine);
      Post({mine});
    } else {
      c.place(id, c.type);
    }
    auto table = I::CreateBuildingInformation(id);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->buildingName(), ToLocalize(c.name));
    std::vector<std::string> titles;
    for (int32_t t : c.titles) titles.push_back(ToLocalize(t));
    EXPECT_EQ(table->column(), titles);
    EXPECT_EQ((*table)(ToLocalize(c.sample.first), 1), std::optional<std::string>(c.sample.second));
    EXPECT_EQ(table->GetSizeColumnHorizontal(0), c.width);
  }
  auto clear = [](auto&... tables) { (tables.dicData.Clear(), ...); };
  clear(M::module_commandcenter, M::module_exchange, M::module_shipresearch, M::module_maintenance, M::module_storage,
        M::module_crafting, M::module_embassy, M::module_laboratory, M::module_shipmanagement, M::module_controlcenter,
        M::module_shelter, M::module_blackmarket, M::module_shipfactory_2, M::module_shipfactory_3,
        M::module_shipfactory_4, M::module_mine_1, M::module_mine_3, M::module_mine_4);
}

// Cells whose titles read the same form one column; the indexer gives the
// first cell made for the level.
struct SameTitleTwice : I::BaseParseBuildingInformationByModule<T::module_radarTableItem> {
  std::string buildingName() const override { return "twice"; }
  std::vector<I::StructureBuildingAbility> SetBuildingAbilitys(const T::module_radarTableItem& row) override {
    return {CreateBuildingAbility(row.KEY, "Range", "first"), CreateBuildingAbility(row.KEY, "Range", "second")};
  }
};

TEST_F(BuildingInformationTest, TitlesThatReadTheSameMergeIntoOneColumn) {
  SameTitleTwice table;
  table.Build("r", T::Manager::module_radar);
  EXPECT_EQ(table.column(), std::vector<std::string>{"Range"});
  EXPECT_EQ(table.row(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(table("Range", 1), std::optional<std::string>("first"));
  EXPECT_EQ(table.GetSizeColumnHorizontal(0), 552) << "one column: the whole value area";
}

TEST_F(BuildingInformationTest, TheActionFollowsTheModulesTasks) {
  struct Case {
    const char* name;
    const char* module;
    std::string benchType;  // the free queue's task on the module
    bool research;
    std::string action;
  };
  const std::string demolish = "mine:" + Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(1800));
  const Case cases[] = {
      {"an upgrade before a research", "r", "upgrade", true, "center:" + ToLocalize(100305)},
      {"a research alone", "r", "", true, "center:" + ToLocalize(100590)},
      {"a mine being demolished", "m", "destroy", false, "center:" + ToLocalize(104648)},
      {"an idle mine", "m", "", false, demolish},
      {"an idle radar", "r", "", false, "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Task::UnresisterAll();
    Benches(c.benchType.empty() ? "" : c.module, c.benchType, "bench-1");
    if (c.research) Research(c.module);
    auto popup = OpenOn(c.module);
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(Action(popup), c.action);
    popup->Close();
    StepFrames(25);
  }
}

TEST_F(BuildingInformationTest, CancellingSendsOnlyAfterYesWithTheTasksType) {
  Research("r");
  auto popup = OpenOn("r");
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonCenter);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiPopupBuildingInformation::kTextCancelConfirm)});
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(popup->IsOpened());

  Tap(popup->buttonCenter);
  ui->CloseLast(Result::Yes);
  EXPECT_FALSE(popup->IsOpened()) << "closes without waiting for the answer";
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kCancelPath});
  EXPECT_NE(bodies.back().find(R"("task_type":"tech_research")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("task_id":"research-1")"), std::string::npos) << bodies.back();
}

TEST_F(BuildingInformationTest, DemolishingAMineNeedsAFreeQueueAndAYes) {
  // Both queues busy (the paid one never paid for, the free one on another module).
  Module<P::radar_module>("r2", "radar", 1);
  Benches("r2", "upgrade", "bench-1");
  auto popup = OpenOn("m");
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonLeft);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiPopupBuildingInformation::kTextQueuesBusy)});
  ui->CloseLast(Result::Ok);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  Benches("", "", "");
  Tap(popup->buttonLeft);
  ASSERT_EQ(ui->BoxMessages().size(), 2u);
  EXPECT_EQ(ui->BoxMessages().back(), ToLocalize(UiPopupBuildingInformation::kTextDemolishConfirm));
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kDestroyPath});
  EXPECT_NE(bodies.back().find(R"("resource_type":"metal")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_use_gold":0)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(BuildingInformationTest, ABusyMineIsNotMovedAndNoticesReachTheOpenPopup) {
  // A task of another kind on the mine: demolish and move stay offered, the move refuses.
  auto other = std::make_shared<P::TaskBase>();
  other->task_id = "gather-1";
  other->task_type = "repair_ship";
  other->owner_module_id = "m";
  auto notice = std::make_shared<P::OnTaskCreateNotify>();
  notice->taskData = other;
  Research("m");
  auto popup = OpenOn("m");
  ASSERT_TRUE(popup);
  EXPECT_EQ(Action(popup), "center:" + ToLocalize(100590));
  Zov::Data::Manager::Task::UnresisterAll();
  Post({notice});
  StepFrame();
  ASSERT_TRUE(popup->IsOpened());
  ASSERT_EQ(Action(popup).rfind("mine:", 0), 0u) << "a task made anywhere refreshes the action";
  // The mine still counts as busy for a move (the research record is still held).
  Research("m");
  Tap(popup->buttonRight);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{UiPopupBuildingInformation::kTextCannotMove});
  EXPECT_TRUE(popup->IsOpened());

  // A change of the module keeps the level the table was built for.
  Mine("m", 5);
  StepFrame();
  EXPECT_EQ(popup->labelBuildingLevel->text(), "4");

  // A task ending anywhere closes the popup.
  auto ended = std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Completed, other);
  Post({ended});
  StepFrames(2);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace BuildingInformationTest
