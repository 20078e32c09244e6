// The formation widget inside the dispatch page's template: the optimised
// formation's battle-type quota and grade bands, the harvest formation's
// cargo target, and the clearing forms.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace DispatchTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
using Zov::Scene::Ui::Content::Field::Depart::UiShipListSetting;
using Formation = std::map<int32_t, int32_t>;

class ShipListSettingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiDepartSetting"});
    // x: battle type 41; y and z: grade 3 and 2, y's key below z's; w: grade 5.
    ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
        R"([{"KEY":1,"GRADE":1,"KIND":1,"BATTLE_TYPE":41,"LOADGE":300},
            {"KEY":2,"GRADE":3,"KIND":1,"BATTLE_TYPE":11,"LOADGE":300},
            {"KEY":3,"GRADE":2,"KIND":2,"BATTLE_TYPE":11,"LOADGE":100},
            {"KEY":4,"GRADE":5,"KIND":3,"BATTLE_TYPE":11,"LOADGE":100}])",
        false));
    page = Zov::UI_::OpenContent<UiDepartSetting>(std::string("Dispatch"));
    ASSERT_TRUE(page && page->ui_ship_list);
    StepFrames(3);
    list = page->ui_ship_list;
  }
  void TearDown() override {
    TTable::Manager::unit_ship.dicData.Clear();
    CommonFixture::TearDown();
  }
  // The offered ships in this order, all anchored.
  void Offer(const std::vector<std::pair<int32_t, int32_t>>& ships, int32_t limit) {
    std::vector<P::Ship> records;
    for (const auto& [id, count] : ships) {
      P::Ship ship;
      ship.ship_id = id;
      ship.anchor = count;
      records.push_back(ship);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(records)});
    list->Initialize(ships, limit);
  }
  Ref<UiDepartSetting> page;
  Ref<UiShipListSetting> list;
};

TEST_F(ShipListSettingTest, TheOptimisedFormationFillsTheQuotaThenTheGradeBands) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> offered;
    int32_t limit;
    Formation expected;
  };
  const Case cases[] = {
      // B = 3, N = 16, q = 3; F = 7 over the band of grades 3 and 2, share 4.
      {"quota then one band", {{1, 5}, {2, 8}, {3, 8}}, 10, {{1, 3}, {2, 4}, {3, 3}}},
      // Only 5 ships outside battle type 41: N < L - B, so q = L - N.
      {"few others raise the quota", {{1, 9}, {2, 3}, {3, 2}}, 10, {{1, 5}, {2, 3}, {3, 2}}},
      // 100 x 0.3f lands above 30 in single precision: B = 31.
      {"the quota of 100 is 31", {{1, 50}, {2, 40}, {3, 40}}, 100, {{1, 31}, {2, 35}, {3, 34}}},
      // Every type of battle type 41: the quota is the whole limit.
      {"only battle type 41", {{1, 30}}, 10, {{1, 10}}},
      // No more ships than the limit: the default formation.
      {"all fit", {{2, 3}, {3, 4}}, 10, {{2, 3}, {3, 4}}},
      // A grade above that of the first of the others is never taken.
      {"grades above the first are left", {{3, 20}, {4, 20}}, 10, {{3, 10}}},
      // Counts the server gives past what a 32-bit sum holds: as in the first case.
      {"counts past a 32-bit sum", {{1, INT32_MAX}, {2, INT32_MAX}, {3, INT32_MAX}}, 10, {{1, 3}, {2, 4}, {3, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Offer(c.offered, c.limit);
    list->MakeOptimizeFormation();
    EXPECT_EQ(list->dic_formation, c.expected);
  }
}

// Without a limit (0) the player's edits are not held, while the formations
// the widget makes itself place no ship; a preset number without a preset
// gives the default formation.
TEST_F(ShipListSettingTest, WithoutALimitEditsAreFreeAndMadeFormationsEmpty) {
  Offer({{2, 10}, {3, 10}}, 0);
  auto rowOf = [this](int32_t key) {
    for (const auto& row : list->Rows()) {
      if (row->ShipKey() == key) return row;
    }
    return Ref<Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingItem>();
  };
  for (int i = 0; i < 3; ++i) Tap(rowOf(2)->slider->ButtonPlus());
  Tap(rowOf(3)->slider->ButtonPlus());
  EXPECT_EQ(list->dic_formation, (Formation{{2, 3}, {3, 1}}));
  using Zov::Scene::Ui::Content::Field::Depart::SortType;
  const std::pair<const char*, std::function<void()>> made[] = {
      {"default", [this] { list->MakeDefaultFormation(); }},
      {"harvest", [this] { list->MakeHarvestFormation(1000, nullptr, nullptr); }},
      {"preset", [this] { list->MakePresetFormation(SortType::Preset1); }},
  };
  for (const auto& [name, make] : made) {
    SCOPED_TRACE(name);
    list->SetFormation({{2, 3}});
    make();
    EXPECT_EQ(list->TotalCount(), 0);
  }
  // With a limit, no preset of that number: the list's order up to the limit.
  list->SetLimit(12);
  list->MakePresetFormation(SortType::Preset3);
  EXPECT_EQ(list->TotalCount(), 12);
}

// A limit lowered below the ships chosen (a buff or a captain changed):
// lowering a row is taken as it is, raising one is refused, and no row ever
// shows another count than the formation it sends.
TEST_F(ShipListSettingTest, BelowALoweredLimitDecreasesAreTakenAndRowsShowTheFormation) {
  Offer({{2, 10}, {3, 10}}, 10);
  list->SetFormation({{2, 6}, {3, 4}});
  list->SetLimit(5);
  std::vector<int32_t> totals;
  list->AddOnChanged([&totals](int32_t total) { totals.push_back(total); });
  auto rowOf = [this](int32_t key) {
    for (const auto& row : list->Rows()) {
      if (row->ShipKey() == key) return row;
    }
    return Ref<Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingItem>();
  };
  auto shown = [&] {
    Formation rows;
    for (const auto& row : list->Rows()) {
      if (row->CurrentCount() > 0) rows[row->ShipKey()] = row->CurrentCount();
    }
    return rows;
  };
  Tap(rowOf(2)->slider->ButtonMinus());
  EXPECT_EQ(list->dic_formation, (Formation{{2, 5}, {3, 4}}));
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.back(), 9);
  Tap(rowOf(3)->slider->ButtonPlus());
  EXPECT_EQ(list->dic_formation, (Formation{{2, 5}, {3, 4}})) << "a rise over the limit is refused";
  EXPECT_EQ(shown(), list->dic_formation);
  for (int i = 0; i < 6; ++i) Tap(rowOf(2)->slider->ButtonMinus());
  EXPECT_EQ(list->dic_formation, (Formation{{3, 4}}));
  EXPECT_EQ(shown(), list->dic_formation);
  // Back under the limit, a rise is held to it again.
  Tap(rowOf(2)->slider->ButtonPlus());
  Tap(rowOf(2)->slider->ButtonPlus());
  EXPECT_EQ(list->dic_formation, (Formation{{2, 1}, {3, 4}}));
  EXPECT_EQ(shown(), list->dic_formation);
}

TEST_F(ShipListSettingTest, TheHarvestFormationStopsAtItsCargoAndTheClearingsDiffer) {
  // Load 300 each: 4 ships carry 1,200, the first past 1,000.
  Offer({{2, 10}, {3, 10}}, 50);
  list->MakeHarvestFormation(1000, nullptr, nullptr);
  EXPECT_EQ(list->dic_formation, (Formation{{2, 4}}));
  EXPECT_EQ(list->GetTotalLoadage(nullptr, nullptr), 1200);

  // A capacity past 32 bits holds at the end of the range, never wraps.
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":5,"GRADE":1,"KIND":1,"BATTLE_TYPE":11,"LOADGE":2000000000},
          {"KEY":6,"GRADE":1,"KIND":1,"BATTLE_TYPE":11,"LOADGE":2000000000}])",
      false));
  Offer({{5, 10}, {6, 10}}, 50);
  list->SetFormation({{5, 10}, {6, 10}});
  EXPECT_EQ(list->GetTotalLoadage(nullptr, nullptr), INT32_MAX);
  list->SetFormation({{5, 1}});
  EXPECT_EQ(list->GetTotalLoadage(nullptr, nullptr), 2000000000);

  // With no limit the automatic formations place nothing.
  Offer({{2, 10}}, 0);
  list->MakeDefaultFormation();
  EXPECT_EQ(list->TotalCount(), 0);

  Offer({{2, 10}, {3, 10}}, 50);
  list->SetFormation({{2, 5}, {3, 2}});
  list->SelectClear();
  EXPECT_EQ(list->dic_formation, (Formation{{2, 0}, {3, 0}}));
  list->SetFormation({{2, 5}});
  list->ResetItemList();
  EXPECT_TRUE(list->dic_formation.empty()) << ::testing::PrintToString(list->dic_formation);
}

}  // namespace
}  // namespace DispatchTest

namespace DispatchTest {
namespace {

// Counts are the server's: the preset offering adds a ship's anchored, sailing
// and sheltered counts, and an unlimited formation adds its rows; both hold
// at the end of the 32-bit range instead of wrapping.
TEST_F(ShipListSettingTest, CountsPastA32BitSumHoldAtTheEndOfTheRange) {
  P::Ship ship;
  ship.ship_id = 2;
  ship.anchor = INT32_MAX;
  ship.sailing = 5;
  list->Initialize(UiShipListSetting::EShipState::preset, {ship}, 10);
  ASSERT_EQ(list->ship_list.size(), 1u);
  EXPECT_EQ(list->ship_list.front().second, INT32_MAX);

  Offer({{2, INT32_MAX}, {3, INT32_MAX}}, 0);
  list->SetFormation({{2, INT32_MAX}, {3, INT32_MAX}});
  EXPECT_EQ(list->TotalCount(), INT32_MAX);
}

TEST_F(ShipListSettingTest, TheDarkZoneDefenceFleetIsTakenOnceOneIsSet) {
  Offer({{1, 50}, {2, 50}, {3, 50}, {4, 50}}, 60);
  // No defence fleet set yet: the optimised formation instead.
  auto unset = std::make_shared<P::EventStructureForDarkZone>();
  unset->ships["2"] = 10;
  Zov::Data::Manager::UpdateSourceData({unset});
  list->MakeOptimizeFormation();
  const auto optimised = list->dic_formation;
  list->ResetItemList();
  list->MakeDarkZoneDefenseFormation(0);
  EXPECT_EQ(list->dic_formation, optimised);

  // Set: its ships by descending grade up to the limit; a key with no row is skipped.
  auto set = std::make_shared<P::EventStructureForDarkZone>();
  set->target_list.resize(1);
  set->ships["3"] = 40;
  set->ships["4"] = 30;
  set->ships["99"] = 5;
  Zov::Data::Manager::UpdateSourceData({set});
  list->MakeDarkZoneDefenseFormation(0);
  EXPECT_EQ(list->DicFormation(), (std::map<int32_t, int32_t>{{4, 30}, {3, 30}}));
}

TEST_F(ShipListSettingTest, TheOrderingsPutTheLargerColumnFirstThenTheLowerKind) {
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":11,"GRADE":2,"KIND":3,"SPEED":30,"LOADGE":100},
          {"KEY":12,"GRADE":2,"KIND":1,"SPEED":30,"LOADGE":500},
          {"KEY":13,"GRADE":4,"KIND":2,"SPEED":10,"LOADGE":100}])",
      false));
  using Order = bool (*)(const UiShipListSetting::Entry&, const UiShipListSetting::Entry&);
  const struct {
    const char* name;
    Order order;
    std::vector<int32_t> keys;
  } cases[] = {
      {"default", &UiShipListSetting::SortDefault, {13, 12, 11}},
      {"grade", &UiShipListSetting::SortGrade, {13, 12, 11}},
      {"speed", &UiShipListSetting::SortSpeed, {12, 11, 13}},
      // 11 and 13 load alike: the lower kind, 13, first.
      {"load", &UiShipListSetting::SortLoadage, {12, 13, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<UiShipListSetting::Entry> entries{{11, 1}, {12, 1}, {13, 1}};
    std::stable_sort(entries.begin(), entries.end(), c.order);
    std::vector<int32_t> keys;
    for (const auto& e : entries) keys.push_back(e.first);
    EXPECT_EQ(keys, c.keys);
  }
}

}  // namespace
}  // namespace DispatchTest
