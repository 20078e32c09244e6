/*
 * Derived tests inherit a ready client state here: SetUp loads table rows and then posts records
 * whose keys refer to them. The small static builders wrap one record each and pass it to the
 * shared data store through Post, so a test can call them again to change one part of the state.
 * Such changes belong before the page is opened, as the open helpers step frames and hand back a
 * page already laid out. The tables are static and outlive a test, which is why TearDown empties
 * them.
 */
#pragma once
// The dispatch page's fixture: the page and its popups opened from their
// asset templates against a small client state (a 100-ship limit, two ship
// types anchored, the station at the origin, 50 action points), the web
// answered by path.
#include <gtest/gtest.h>

#include <functional>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "platform/engine/input.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "ui/framework/ui_extension_text.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/state/local_records.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "data/records/map_entity_records.h"
#include "field/objects/field_object.h"
#include "platform/engine/scene_object.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"


namespace DispatchTest {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
using Zov::Scene::Ui::Content::Field::Depart::UiShipListSetting;
using Action = UiDepartSetting::EActionType;
using EntityType = UiDepartSetting::EntityType;
using Engine::Ref;

// A derived fixture calls this SetUp before adding its own rows and records, and clears its own
// tables before calling this TearDown.
class DepartSettingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // A failed ASSERT here returns at once, and gtest then skips the test body but still runs
  // TearDown.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiDepartSetting", "UiPopupDepartPowerUp", "UiDepartSettingSortSelect", "UiPopupDepartSettingSortSelect",
          "UiFrameDepartSelectedCaptainItem", "UiDepartSettingDepartInfo", "UiDepartSettingTargetInfo", "MessageBox",
          "UiPopupCaptainInfo", "UiCaptainSelect", "UiFrameNumberKeyPad",
          "UiCommanderUseExperienceOrActionPointItem", "UiFrameItemList"});
    // Seconds per cell = 10 / ((80 + 2 x speed) x 0.01): 10 for a speed of 10.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"3"},{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"10"},
            {"KEY":"BASE_MOVEMENT_VALUE","VALUE":"80"},{"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"2"},
            {"KEY":"BASE_MOVEMENT_MINIMUM_TIME","VALUE":"5"},{"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"0"},
            {"KEY":"TEAM_PRESET_MAX_BASE_VALUE","VALUE":"3"}])",
        false));
    // With the formula above, ship 102 at speed 30 takes 10 / 1.4, about 7.1 seconds per cell, and
    // ship 103 at speed 0 takes 12.5. Ship 103 has a row here but none is anchored below.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"SPEED":10,"LOADGE":100},
            {"KEY":102,"GRADE":1,"KIND":2,"SPEED":30,"LOADGE":50},
            {"KEY":103,"GRADE":2,"KIND":1,"SPEED":0,"LOADGE":10}])",
        false));
    ASSERT_TRUE(T::Manager::battle_limit.LoadTable(
        R"([{"KEY":"MONSTER","AP":10,"SPEED_ADJUST":100},{"KEY":"STATION","AP":0,"SPEED_ADJUST":50},
            {"KEY":"RESOURCE_PLANET","AP":0,"SPEED_ADJUST":100},{"KEY":"FIELD_OCCUPATION","AP":5,"SPEED_ADJUST":100}])",
        false));
    // Key 900 is the one FleetLimit's buff names, so the two must change together.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":900,"ABILITY":"team_max_ship","TYPE":"all","TARGET":"none"}])", false));
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    Post({account});
    // The clock is set to the same second that ActionPoints uses as its last charge time, so no
    // time has passed since that charge when a test starts.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    FleetLimit(100);
    // The 80 anchored ships stay under the limit of 100, so a test that needs the limit to bite
    // must post more, such as 60 and 60.
    Ships({{101, 40}, {102, 40}});
    Station(0, 0);
    ActionPoints(50);
    // An empty list means that no fleet is out at the start.
    Post({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{})});
    // The hint before a hard monster has been shown as often as it may.
    auto shown = std::make_shared<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount>();
    shown->OpenCount = 1;
    Post({shown});
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::battle_limit.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    // SetUp does not fill this table; clearing it keeps rows loaded by a single test from reaching
    // the next one.
    T::Manager::enemy_group.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  static void FleetLimit(float ships) {
    std::vector<P::StationBuff> buffs(1);
    buffs[0].id = "limit";
    buffs[0].ability_key = 900;
    buffs[0].ability_value = ships;
    buffs[0].end_time = 4'000'000'000;
    Post({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  // Each pair is a ship id and its anchored count, posted in the given order; a repeated id would
  // make two records, not a sum.
  static void Ships(const std::vector<std::pair<int32_t, int32_t>>& anchored) {
    std::vector<P::Ship> ships;
    for (const auto& [id, count] : anchored) {
      P::Ship ship;
      ship.ship_id = id;
      ship.anchor = count;
      ships.push_back(ship);
    }
    Post({std::make_shared<P::Ships>(std::move(ships))});
  }
  static void Station(int32_t x, int32_t y) {
    auto station = std::make_shared<P::Station>();
    station->location = {x, y};
    Post({station});
  }
  // The player's shield up, as its station buff brings it.
  static void ShieldUp() {
    // A failed ASSERT leaves only this helper, before the buff is posted; the calling test goes
    // on.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":951,"ABILITY":"shield","TYPE":"all","TARGET":"none"}])",
                                                   true));
    std::vector<P::StationBuff> shield(1);
    shield[0].id = "shield";
    shield[0].ability_key = 951;
    shield[0].ability_value = 1;
    shield[0].end_time = 4'000'000'000;
    Post({std::make_shared<P::StationBuffs>(std::move(shield))});
  }
  static void ActionPoints(int64_t points) {
    auto ap = std::make_shared<P::ActionPoint>();
    ap->action_point = points;
    ap->last_charge_time = 1'000'000;
    Post({ap});
  }
  // The page has no target yet, and it can be null, so callers check it before use.
  Ref<UiDepartSetting> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiDepartSetting>(std::string("Dispatch"));
    StepFrames(3);
    return page;
  }
  // The page given its target by `setUp` (one of its set-up operations).
  using TargetSetUp = std::function<void(const Ref<UiDepartSetting>&)>;
  Ref<UiDepartSetting> OpenWith(const TargetSetUp& setUp) {
    auto page = OpenPage();
    // A null page is returned without running setUp, which may therefore use its argument
    // unchecked.
    if (!page) return page;
    setUp(page);
    StepFrames(2);
    return page;
  }
  // The page on a target known by its data, the formation filled by its mode.
  Ref<UiDepartSetting> OpenOn(Action action, EntityType type, Engine::Vector2Int cell, int32_t limit = 0) {
    auto page = OpenPage();
    if (!page) return page;
    // A field occupation is set by its cell alone, so action and limit have no effect for that
    // type.
    if (type == EntityType::field_occupation) {
      page->SetTargetForFieldOccupation(cell);
    } else {
      page->SetTarget(action, "t-1", "Target", cell, type, limit);
    }
    StepFrames(2);
    return page;
  }
  // Hands the formation to the widget as a player's counts would.
  static void Formation(const Ref<UiDepartSetting>& page, const std::map<int32_t, int32_t>& counts) {
    // Keys are ship ids and values are counts, so {101, 3} asks for three of ship 101. The page is
    // refreshed only after the widget holds the new counts.
    page->ui_ship_list->SetFormation(counts);
    page->Refresh();
  }
  // With no request recorded this gives an empty string, so a search in it simply fails where
  // back() on an empty list would be undefined.
  std::string LastBody() const { return bodies.empty() ? std::string() : bodies.back(); }
};

}  // namespace DispatchTest
