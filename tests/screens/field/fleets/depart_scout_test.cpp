// The scout popup from its template: the cost from the radar's columns and
// the scout ability (single-precision truncation), red when not covered; the
// latest-report button while the report is under ten minutes old; the checks
// before opening (slot, radar level) and before scouting (resources, shield).
#include <gtest/gtest.h>

#include <limits>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/state/base/module_data.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "data/store/local/local_seams.h"
#include "field/objects/field_object.h"
#include "screens/field/fleets/ui_popup_depart_scout.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/message_box.h"

namespace FleetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Scout = Zov::Scene::Ui::Content::Field::Popup::UiPopupDepartScout;

constexpr int64_t kNow = 1'000'000;
constexpr const char* kLatest = "/api/user/account/message/get_latest_scout";

class DepartScoutTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupDepartScout", "MessageBox"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"3"},{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"10"},
            {"KEY":"BASE_MOVEMENT_VALUE","VALUE":"80"},{"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"2"}])",
        false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":901,"ABILITY":"scout_resource","TYPE":"all","TARGET":"none"},
            {"KEY":902,"ABILITY":"shield","TYPE":"all","TARGET":"none"}])",
        false));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{})});
    Stock(0, 0);
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::module_radar.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Radar(int32_t level, const std::string& uses) {
    T::Manager::module_radar.dicData.Clear();
    ASSERT_TRUE(T::Manager::module_radar.LoadTable("[{\"KEY\":\"radar_0" + std::to_string(level) + "\"," + uses + "}]",
                                                   false));
    auto radar = std::make_shared<P::radar_module>();
    radar->module_id = "r1";
    radar->module_type = "radar";
    radar->level = level;
    Zov::Data::Manager::Module::Resister(radar);
    Zov::Data::Manager::UpdateSourceData({radar});
  }
  static void Buffs(float scoutResource, bool shield) {
    // Fresh ids: a buff of a known id keeps its value.
    static int serial = 0;
    ++serial;
    std::vector<P::StationBuff> buffs(2);
    buffs[0].id = "scout-" + std::to_string(serial);
    buffs[0].ability_key = 901;
    buffs[0].ability_value = scoutResource;
    buffs[0].end_time = 4'000'000'000;
    buffs[1].id = "shield-" + std::to_string(serial);
    buffs[1].ability_key = 902;
    buffs[1].ability_value = shield ? 1.0f : 0.0f;
    buffs[1].end_time = 4'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  static void Stock(int64_t mineral, int64_t gas) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = mineral;
    r->gas.resource_type = "gas";
    r->gas.normal = gas;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  Ref<Scout> OpenScout(std::function<void()> onScout = nullptr) {
    auto popup = OpenPopup<Scout>(true, true);
    if (popup) popup->SetContent("acc-2", "[ff0000]Rival", {12, 34}, "", std::move(onScout), nullptr, true);
    Settle();
    return popup;
  }
  static std::string Text(const Ref<XUILabel>& label) { return label && label->label ? label->label->text() : ""; }
};

TEST_F(DepartScoutTest, TheCostIsTheFirstPositiveColumnUnderTheScoutAbility) {
  const struct {
    std::string uses;
    float ability;
    std::string cost;
    const char* icon;
  } cases[] = {
      {R"("USE1":0,"USE2":500)", 10, "450", "icon_resource_gas"},
      // 1000 x 0.8f is 799.99994 in single precision: 799.
      {R"("USE1":1000,"USE2":500)", 20, "799", "icon_resource_mineral"},
      {R"("USE3":200)", 0, "200", "icon_resource_metal"},
      {R"("USE1":0)", 0, "0", nullptr},
      // A buff past any the tables give: the cost holds at the end of its range, never covered.
      {R"("USE1":1000)", -3e38f, "9,223,372,036,854,775,807", "icon_resource_mineral"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uses);
    Radar(3, c.uses);
    Buffs(c.ability, false);
    auto popup = OpenScout();
    ASSERT_TRUE(popup && popup->IsOpened());
    // No stock: red unless the cost is nothing.
    const bool free = c.cost == "0";
    EXPECT_EQ(Text(popup->LabelCost), free ? c.cost : "[ff0000]" + c.cost + "[-]");
    if (c.icon) {
      EXPECT_EQ(popup->IconResource->spriteName, c.icon);
    }
    popup->Close();
    StepFrames(25);
  }
  // Equal amounts are covered.
  Radar(3, R"("USE2":500)");
  Buffs(10, false);
  Stock(0, 450);
  auto popup = OpenScout();
  EXPECT_EQ(Text(popup->LabelCost), "450");
  EXPECT_EQ(Text(popup->LabelCoordinates), "X : 12 Y : 34");
}

TEST_F(DepartScoutTest, TheLatestReportButtonShowsWhileTheReportIsYoung) {
  Radar(3, R"("USE1":0)");
  Buffs(0, false);
  answers[kLatest] = R"({"status":0,"message_id":"m-7","send_time":)" + std::to_string(kNow - 599) + "}";
  auto popup = OpenScout();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->BtnRecently->sceneObject()->activeSelf());
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 2));
  StepFrames(3, 1.0);
  EXPECT_FALSE(popup->BtnRecently->sceneObject()->activeSelf()) << "hidden at the timer's end";
  popup->Close();
  StepFrames(25);

  // Too old, or no report: hidden from the start.
  for (const std::string& answer : {R"({"status":0,"message_id":"m-8","send_time":)" + std::to_string(kNow - 700) + "}",
                                    std::string(R"({"status":0,"message_id":""})")}) {
    answers[kLatest] = answer;
    auto again = OpenScout();
    EXPECT_FALSE(again->BtnRecently->sceneObject()->activeSelf()) << answer;
    again->Close();
    StepFrames(25);
  }
}

// A report time at either end of its range (a server's fault) is survived:
// the popup stays open and counts on.
TEST_F(DepartScoutTest, AReportTimeAtTheEndOfItsRangeLeavesThePopupWorking) {
  Radar(3, R"("USE1":0)");
  Buffs(0, false);
  for (const int64_t sent : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    SCOPED_TRACE(sent);
    answers[kLatest] = R"({"status":0,"message_id":"m-9","send_time":)" + std::to_string(sent) + "}";
    auto popup = OpenScout();
    ASSERT_TRUE(popup);
    StepFrames(3, 1.0);
    EXPECT_TRUE(popup->IsOpened());
    if (sent < 0) {
      EXPECT_FALSE(popup->BtnRecently->sceneObject()->activeSelf()) << "a report from the far past is too old";
    }
    popup->Close();
    StepFrames(25);
  }
}

// The latest-report button closes the popup and asks for the shared
// report; only a report that came back opens its mail.
TEST_F(DepartScoutTest, TheLatestReportOpensItsMailOnlyWhenTheReportCameBack) {
  Radar(3, R"("USE1":0)");
  Buffs(0, false);
  std::vector<std::string> opened;
  auto& local = Zov::Data::Local::LocalSeamsOf();
  const auto saved = local.RunShortcutNodeSetTo;
  local.RunShortcutNodeSetTo = [&opened](const std::string& node, const std::string& value) {
    opened.push_back(node + " " + value);
  };
  struct Case {
    const char* name;
    std::string answer;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"refused", R"({"status":5})", {}},
      {"no report", R"({"status":0})", {}},
      {"found", R"({"status":0,"report":{"message_id":"mail-9"}})", {"Zov.Shortcut.Node.OpenUiPopupMail mail-9"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    answers[kLatest] = R"({"status":0,"message_id":"m-7","send_time":)" + std::to_string(kNow - 30) + "}";
    answers["/api/user/share/report/view"] = c.answer;
    auto popup = OpenScout();
    ASSERT_TRUE(popup && popup->BtnRecently->sceneObject()->activeSelf());
    TakeCalls();
    Tap(popup->BtnRecently->button);
    Settle();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/share/report/view"});
    EXPECT_NE(bodies.back().find(R"("report_id":"m-7")"), std::string::npos) << bodies.back();
    EXPECT_EQ(opened, c.opened);
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
  local.RunShortcutNodeSetTo = saved;
}

// The picture: with the profile form, the owner's portrait (none without a
// picture name) and never the building; without it, the building sprite of
// that name (none without one) and never the portrait.
TEST_F(DepartScoutTest, TheProfileFormShowsThePortraitAndTheBuildingFormTheBuildingSprite) {
  Radar(3, R"("USE1":0)");
  const struct {
    bool useProfile;
    const char* picture;
    bool profile;
    bool building;
  } cases[] = {{true, "face_03", true, false}, {true, "", false, false}, {false, "icon_gb_01", false, true},
               {false, "", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.useProfile ? "profile " : "building ") + c.picture);
    auto popup = OpenPopup<Scout>(true, true);
    ASSERT_TRUE(popup);
    popup->SetContent("acc-2", "Rival", {1, 2}, c.picture, nullptr, nullptr, c.useProfile);
    Settle();
    EXPECT_EQ(popup->Profile->sceneObject()->activeSelf(), c.profile);
    EXPECT_EQ(popup->BuildingIcon->sceneObject()->activeSelf(), c.building);
    if (c.building) {
      EXPECT_EQ(popup->BuildingIcon->spriteName, c.picture);
    }
    popup->Close();
    StepFrames(25);
  }
}

// A map object whose record is gone has nothing to show: the popup closes
// instead of staying open and blank, and asks for nothing.
TEST_F(DepartScoutTest, AMapObjectWithoutItsRecordClosesThePopup) {
  Radar(3, R"("USE1":0)");
  auto object = Engine::SceneObject::Create("gone");
  auto field = object->AddComponent<Zov::Scene::Field::Object::FieldObject>();
  auto popup = OpenPopup<Scout>(true, true);
  ASSERT_TRUE(popup);
  TakeCalls();
  popup->SetContent(field, "acc-2", "", nullptr, nullptr);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(TakeCalls().empty());
  Engine::Destroy(object);
}

TEST_F(DepartScoutTest, ChecksBeforeOpeningAndBeforeScouting) {
  // A radar of level 0: the box, and the popup closes.
  Radar(0, R"("USE1":0)");
  auto closed = OpenScout();
  StepFrames(25);
  EXPECT_FALSE(closed->IsOpened());
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->boxes.clear();

  // Not covered: the popup closes and the store is offered; nothing scouts.
  Radar(3, R"("USE1":100)");
  Buffs(0, false);
  int scouts = 0;
  auto popup = OpenScout([&] { ++scouts; });
  std::vector<std::string> stores;
  auto& local = Zov::Data::Local::LocalSeamsOf();
  const auto saved = local.RunShortcutNodeSetValues;
  local.RunShortcutNodeSetValues = [&stores](const std::string& node, const std::vector<std::string>& values) {
    stores.push_back(node);
    for (const auto& v : values) stores.push_back(v);
  };
  Tap(popup->BtnScout->button);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(scouts, 0);
  // Its Yes opens the resource store for the paying resource and the whole cost.
  auto lack = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(lack);
  Tap(lack->buttonOk);
  StepFrames(25);
  EXPECT_EQ(stores, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiResourceStore", "mineral", "100"}));
  local.RunShortcutNodeSetValues = saved;

  // The shield up: No keeps it open and runs nothing, Yes scouts and closes.
  Stock(100, 0);
  Buffs(0, true);
  popup = OpenScout([&] { ++scouts; });
  Tap(popup->BtnScout->button);
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  StepFrames(3);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(scouts, 0);
  Tap(popup->BtnScout->button);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  StepFrames(25);
  EXPECT_EQ(scouts, 1);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace FleetsTest
