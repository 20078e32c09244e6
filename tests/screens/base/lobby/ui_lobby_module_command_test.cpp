// The command ring from its template over a module: the layout of as many
// buttons as the module asks for, each button's caption by its type, the
// guide's recommended button, the rebuild on a task of the ring's own
// module only, and taps on the buttons, which close the ring first.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "data/tables/event_tables.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/fleet_records.h"
#include "data/records/resource_type.h"
#include "data/state/commander/common_targets.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"
#include "data/state/social/chat_state.h"
#include "data/records/guild_war_records.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "net/net_seams.h"
#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/lobby/lobby_ring_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "support/log_capture.h"
#include "data/state/signal_records.h"
#include "data/store/signal_targets.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "data/store/local/toast_message.h"
#include "data/state/state_seams.h"
#include "support/work_bench_records.h"
#include "data/state/base/task_data.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/engine/camera.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "data/tables/to_localize.h"
#include "core/util/text/string_format.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/content/council/ui_module_council_main.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "platform/widgets/label.h"
#include "data/records/account_records.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;
using BT = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// The ring's fixture, shared with the test of the pages its buttons open.
using LobbyRingTest::kLobbyRingNow;
class UiLobbyModuleCommandTest : public LobbyRingTest::LobbyRingFixture {};

// A level-1 mine of the resource, as the server sends it; the caller adds its
// production or boost and posts it with PostMine.
std::shared_ptr<P::mine_module> MineRecord(const std::string& id, const std::string& resource) {
  auto record = std::make_shared<P::mine_module>();
  record->module_id = id;
  record->module_type = "mine";
  record->level = 1;
  record->resource_type = resource;
  return record;
}
void PostMine(const std::shared_ptr<P::mine_module>& record) {
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
}

TEST_F(UiLobbyModuleCommandTest, TheRingShowsTheLayoutOfItsButtonCountWithEachTypesCaption) {
  struct Case {
    const char* name;
    std::vector<BT> buttons;
    std::optional<size_t> layout;
    std::vector<std::pair<BT, int32_t>> captions;
  };
  const Case cases[] = {
      {"idle fixed module", {BT::Info, BT::ModuleUpgrade}, 1, {{BT::Info, 101674}, {BT::ModuleUpgrade, 100100}}},
      {"upgrading", {BT::Info, BT::BuildAcc, BT::BuildAccWithGold}, 2, {{BT::BuildAcc, 100037}}},
      {"laboratory at work", {BT::Info, BT::Research, BT::ResearchAcc, BT::ResearchAccWithGold}, 3,
       {{BT::Research, 100181}}},
      {"no buttons", {}, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown = c.buttons;
    ring = OpenRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->ButtonTypes(), c.buttons);
    EXPECT_EQ(ShownLayout(ring), c.layout);
    for (const auto& [type, text] : c.captions) EXPECT_EQ(Caption(ring, type), Zov::Extension::ToLocalize(text));
    ring->Close();
    StepFrames(2);
  }
}

TEST_F(UiLobbyModuleCommandTest, TheGuidePrefersTheRepairOfADestroyedShipThenAFeasibleUpgrade) {
  shown = {BT::Info, BT::ModuleUpgrade, BT::RepairShip, BT::CaptainList};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  // No destroyed ship and no free work bench: neither qualifies.
  EXPECT_EQ(ring->GuideCommandType(), BT::CaptainList);
  P::Ship ship;
  ship.ship_id = 1101;
  ship.destroyed = 2;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
  ring->RefreshButtons();
  EXPECT_EQ(ring->GuideCommandType(), BT::RepairShip);
}

// A low-level module's ring points an arrow at its recommended button once
// the player has hesitated for the latency, for the holding time; a touch
// during the wait, or a module above the arrow's level, shows none.
TEST_F(UiLobbyModuleCommandTest, TheArrowPointsAtTheGuideButtonAfterTheWaitAndForTheHoldingTime) {
  shown = {BT::Info, BT::CaptainList};
  struct Case {
    const char* name;
    int32_t markLevel;
    bool touchWhileWaiting;
    bool arrow;
  };
  const Case cases[] = {{"level 1 at the arrow's level", 1, false, true},
                        {"a touch during the wait", 1, true, false},
                        {"level 1 above the arrow's level", 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"SELECT_MODULE_ARROW_MARK_LEVEL","VALUE":")" + std::to_string(c.markLevel) +
            R"("},{"KEY":"SELECT_MODULE_ARROW_MARK_LATENCY_TIME","VALUE":"1"},
               {"KEY":"SELECT_MODULE_ARROW_MARK_HOLDING_TIME","VALUE":"2"}])",
        false));
    ring = OpenRing();
    ASSERT_TRUE(ring && ring->widgetGuide);
    ASSERT_EQ(ring->GuideCommandType(), BT::CaptainList);
    auto arrow = ring->widgetGuide->sceneObject();
    if (c.touchWhileWaiting) Engine::Input::BeginTouch(0, Engine::Vector2(1, 1));
    StepFrames(5, 0.1);
    EXPECT_FALSE(arrow->activeSelf()) << "half the wait";
    if (c.touchWhileWaiting) {
      StepFrame(0.1);
      Engine::Input::EndTouch(0, Engine::Vector2(1, 1));
    }
    StepFrames(7, 0.1);
    ASSERT_TRUE(ring->IsOpened());
    EXPECT_EQ(arrow->activeSelf(), c.arrow);
    if (c.arrow) {
      auto button = ring->FindButtonSceneObject(BT::CaptainList);
      ASSERT_TRUE(button);
      EXPECT_TRUE(arrow->transform()->position() == button->transform()->position()) << "on the recommended button";
      StepFrames(21, 0.1);
      EXPECT_FALSE(arrow->activeSelf()) << "gone after the holding time";
    }
    ring->Close();
    StepFrames(2);
  }
  Zov::Table::Manager::game_config.dicData.Clear();
}

// Guides find a ring button by its type's exact name, only while the ring is
// open; a name that is no type finds nothing.
TEST_F(UiLobbyModuleCommandTest, GuidesFindARingButtonByItsTypesNameWhileTheRingIsOpen) {
  shown = {BT::Info, BT::ModuleUpgrade};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  const auto button = ring->FindButtonSceneObject(BT::ModuleUpgrade);
  ASSERT_TRUE(button);
  EXPECT_EQ(ring->FindSceneObject("MenuRingCommand", "ModuleUpgrade"), button);
  EXPECT_FALSE(ring->FindSceneObject("MenuRingCommand", "moduleupgrade"));
  EXPECT_FALSE(ring->FindSceneObject("MenuRingCommand", "Upgrade"));
  ring->Close();
  StepFrames(2);
  EXPECT_FALSE(ring->FindSceneObject("MenuRingCommand", "ModuleUpgrade")) << "the ring is closed";
}

// The 3D contents root with the module plates' page under the ring.
class LobbyBackTest : public LobbyRingTest::LobbyRingFixture {
 protected:
  std::vector<std::string> RingPageFrames() const override { return {"UiLobbyModule"}; }
};

// A Back on the 3D contents root: with only the plates' page there it closes
// nothing and is taken; with the ring's root page above, that page closes
// (and says so to the store) and the plates' page stays.
TEST_F(LobbyBackTest, BackClosesTheRingsPageButNeverThePlatesPage) {
  using Zov::Scene::Ui::Content::Lobby::UiLobbyModule;
  auto contents = Zov::UI_::OpenRoot3dContentRoot();
  ASSERT_TRUE(contents);
  auto plates = contents->OpenUiFrame<UiLobbyModule>(false);
  StepFrames(2);
  ASSERT_TRUE(plates && plates->IsOpened());
  EXPECT_TRUE(contents->Back());
  EXPECT_TRUE(plates->IsOpened());

  int closedNotices = 0;
  auto closed = Zov::Data::MakeCallback<Zov::Data::Target::OnLobbyModuleCommandClosed>(
      [&closedNotices](const std::shared_ptr<Zov::Data::Target::OnLobbyModuleCommandClosed>&) { ++closedNotices; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnLobbyModuleCommandClosed>(closed);
  shown = {BT::Info, BT::ModuleUpgrade};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  auto ringRoot = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
  ASSERT_TRUE(ringRoot && ringRoot->IsOpened());
  EXPECT_TRUE(contents->Back());
  StepFrames(2);
  EXPECT_FALSE(ringRoot->IsOpened());
  EXPECT_FALSE(ring->IsOpened());
  EXPECT_TRUE(plates->IsOpened());
  EXPECT_EQ(closedNotices, 1);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnLobbyModuleCommandClosed>(closed);
}

TEST_F(UiLobbyModuleCommandTest, OnlyATaskOfTheRingsModuleRebuildsIt) {
  shown = {BT::Info, BT::ModuleUpgrade};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  auto task = [](const std::string& module) {
    auto t = std::make_shared<P::TaskBase>();
    t->task_id = "t-" + module;
    t->task_type = "repair_ship";
    t->owner_module_id = module;
    auto notice = std::make_shared<P::OnTaskCreateNotify>();
    notice->taskData = t;
    return notice;
  };
  shown = {BT::Info, BT::BuildAcc, BT::BuildAccWithGold};
  Zov::Data::Manager::UpdateSourceData({task("module-radar-1")});
  StepFrame();
  EXPECT_EQ(ShownLayout(ring), 1u) << "another module's task leaves the ring as it was";
  Zov::Data::Manager::UpdateSourceData({task("module-storage-1")});
  StepFrame();
  EXPECT_EQ(ShownLayout(ring), 2u);
}

TEST_F(UiLobbyModuleCommandTest, ATapClosesTheRingThenActs) {
  ZovTest::LogCapture log;
  // Without a speed-up item the speed-up button shows where to get one.
  shown = {BT::Info, BT::BuildAcc};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::BuildAcc);
  EXPECT_FALSE(ring->IsOpened());
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());

  // A page this build lacks is named in an error line, and nothing opens.
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::Info);
  EXPECT_FALSE(ring->IsOpened());
  EXPECT_TRUE(log.Contains("Zov.Scene.Ui.Content.Module.Information.UiPopupBuildingInformation"));

  // The storage button opens the locker on the commander's equipment.
  std::vector<int32_t> lockers;
  auto& locker = Zov::Scene::Lobby::LobbySeamsOf().OpenLockerInventory;
  const auto lockerBefore = locker;
  locker = [&lockers](int32_t type) { lockers.push_back(type); };
  shown = {BT::Info, BT::EquipmentInventory};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::EquipmentInventory);
  EXPECT_EQ(lockers, std::vector<int32_t>{1});
  locker = lockerBefore;
}

// A fund-centre button is built from the event row its values name: the
// row's icon and name, the new mark of its second value, and a tap runs the
// row's shortcut.
TEST_F(UiLobbyModuleCommandTest, AFundCentreButtonShowsItsEventRowAndRunsItsShortcut) {
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
      R"([{"KEY":301,"_NAME":100001,"UI_SHORTCUT":4321,"ICON_MENU":"icon_fund_beginner","BUTTON_AUDIO":0}])", false));
  std::vector<int> ran;
  auto& seam = Zov::Net::Seams().RunShortcut;
  const auto before = seam;
  seam = [&ran](int key) { ran.push_back(key); };
  using Value = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Value;
  module->menu = [](UiLobbyModuleCommand& r) {
    r.SetNextButton(BT::Info);
    r.SetNextButton(BT::FundCenter, {Value(int64_t{301}), Value(true)});
  };
  ring = OpenRing();
  ASSERT_TRUE(ring);
  auto object = ring->FindButtonSceneObject(BT::FundCenter);
  ASSERT_TRUE(object);
  auto button = object->GetComponent<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton>();
  EXPECT_EQ(button->ShownText(), Zov::Extension::ToLocalize(100001));
  EXPECT_EQ(button->Icon->spriteName, "icon_fund_beginner");
  EXPECT_TRUE(button->IconNew->enabled()) << "the second value is the new mark";
  Tap(BT::FundCenter);
  EXPECT_EQ(ran, std::vector<int>{4321});
  seam = before;
  Zov::Table::Manager::event_base.dicData.Clear();
}

}  // namespace
}  // namespace CommonWidgetsTest

namespace CommonWidgetsTest {
namespace {

// The planet trade button asks the server whether trading is open and says
// why not in a toast; an open list goes to its page.
TEST_F(UiLobbyModuleCommandTest, ThePlanetTradeButtonFollowsTheTradeState) {
  struct Case {
    int32_t state;
    std::string toast;  // empty: no toast
    int32_t status = 0;
    int64_t reset = kLobbyRingNow + 100;
  };
  const auto wait = [](const std::string& left) {
    return Zov::Text::Format(Zov::Extension::ToLocalize(106713), left);
  };
  const Case cases[] = {
      {0, Zov::Extension::ToLocalize(106711)},
      {2, Zov::Extension::ToLocalize(106636)},
      {3, wait(Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(700)))},
      {9, ""},
      // A refusal is no state: neither "closed" nor any other.
      {0, "", 4},
      {3, "", 4},
      // A reset at either end of its range: no wait, or a very long one.
      {3, wait("00:00:00"), 0, INT64_MIN},
      {3, wait("10675199d 02:48:05"), 0, INT64_MAX},
  };
  shown = {BT::Info, BT::PlanetResourceTrade};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " status " << c.status << " reset " << c.reset);
    // The list resets in 100 s and reopens 600 s after that.
    answers["/api/planet/trade_list"] = R"({"status":)" + std::to_string(c.status) + R"(,"trade_avail_state":)" + std::to_string(c.state) +
                                        R"(,"trade_list_reset_time":)" + std::to_string(c.reset) + "}";
    ui->toasts.clear();
    TakeCalls();
    ring = OpenRing();
    ASSERT_TRUE(ring);
    Tap(BT::PlanetResourceTrade);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/trade_list"});
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
  }
}

TEST_F(UiLobbyModuleCommandTest, TheCouncilButtonOpensTheHubOfThePlayersOwnSector) {
  auto account = std::make_shared<P::Account>();
  account->account_id = "me";
  account->server_id = 17;
  Zov::Data::Manager::UpdateSourceData({account});
  shown = {BT::Info, BT::Congress};
  using Zov::Scene::Ui::Content::Council::UiModuleCouncilMain;

  answers["/api/council/information/get"] = R"({"status":1})";
  TakeCalls();
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::Congress);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/council/information/get"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiModuleCouncilMain>()) << "a failed answer opens nothing";

  answers["/api/council/information/get"] =
      R"({"status":0,"council":{"server_id":17,"server_name":"Vega"},"council_state":"none","state_end_time":0})";
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::Congress);
  Settle();
  auto hub = Zov::UI_::GetTopContent<UiModuleCouncilMain>();
  ASSERT_TRUE(hub && hub->IsOpened());
  // Before, the hub opened on no sector and read "-".
  EXPECT_EQ(hub->ServerId(), 17);
  EXPECT_EQ(hub->labelServerNameValue->text(), "Vega#17");
}

}  // namespace
}  // namespace CommonWidgetsTest

namespace CommonWidgetsTest {
namespace {

// The guild repair button asks for the player's own repair at the guild
// station: none running goes to the station's page, a running one to its
// popup; without the station's button info nothing is asked.
TEST_F(UiLobbyModuleCommandTest, TheGuildRepairButtonAsksForTheRunningRepairFirst) {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingMaintenance;
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildMaintenance;
  constexpr const char* kStatus = "/api/guild/building/guild_maintenance_personal_status";
  enum class Opens { Nothing, DockPage, RepairPopup };
  struct Case {
    const char* name;
    bool hasStation;
    int64_t endTime;
    std::vector<std::string> calls;
    Opens opens;
  };
  const Case cases[] = {
      {"no station", false, 0, {}, Opens::Nothing},
      {"no repair running", true, 0, {kStatus}, Opens::DockPage},
      {"a repair running", true, kLobbyRingNow + 90, {kStatus}, Opens::RepairPopup},
  };
  shown = {BT::Info, BT::GuildRepairShip};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::UI_::CloseAllPopUp();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMaintenanceButtonInfo>(
        c.hasStation ? "guild-station-7" : "", c.hasStation)});
    answers[kStatus] = R"({"status":0,"guild_maintenance_personal":{"start_time":0,"end_time":)" +
                       std::to_string(c.endTime) + R"(,"repair_ships":{"101":2,"102":3}}})";
    TakeCalls();
    ring = OpenRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(Caption(ring, BT::GuildRepairShip), Zov::Extension::ToLocalize(102955));
    Tap(BT::GuildRepairShip);
    Settle();
    EXPECT_FALSE(ring->IsOpened());
    EXPECT_EQ(TakeCalls(), c.calls);
    auto page = Zov::UI_::GetTopContent<UiGuildBuildingMaintenance>();
    auto popup = Zov::UI_::GetTopPopup<UiPopupGuildMaintenance>();
    const bool pageOpen = page && page->IsOpened();
    const bool popupOpen = popup && popup->IsOpened();
    EXPECT_EQ(pageOpen, c.opens == Opens::DockPage);
    EXPECT_EQ(popupOpen, c.opens == Opens::RepairPopup);
    if (pageOpen) {
      EXPECT_EQ(page->targetId, "guild-station-7") << "the dock is told its station";
    }
    if (popupOpen) {
      EXPECT_EQ(popup->labelShipCount->text(), "5") << "the ships under repair";
    }
    if (pageOpen) page->Close();
  }
}

// The captain-position button opens the duty page on group 0 and is new while
// a duty the best force qualifies for stands empty; the mark follows the
// force record with one watch per button, and no longer once disabled.
TEST_F(UiLobbyModuleCommandTest, TheCaptainPositionButtonFollowsTheBestForce) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_JOB_1","VALUE":"1"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skill_job_list.LoadTable(
      R"([{"KEY":1,"GROUP":1,"NEED_INF":500,"SORT":1},{"KEY":2,"GROUP":2,"NEED_INF":900,"SORT":2}])", false));
  std::vector<std::pair<std::string, std::vector<std::string>>> ran;
  auto& seam = Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues;
  const auto before = seam;
  seam = [&ran](const std::string& node, const std::vector<std::string>& values) { ran.emplace_back(node, values); };
  auto forceIs = [](int32_t force) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::UpdateRecordMaxForce>(force)});
  };
  forceIs(100);
  shown = {BT::Info, BT::CaptainPosition};
  TakeCalls();
  ring = OpenRing();
  ASSERT_TRUE(ring);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/common/record/get"}) << "the best force is asked for";
  auto button = ring->FindButtonSceneObject(BT::CaptainPosition)
                    ->GetComponent<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IconNew->enabled());
  forceIs(600);
  EXPECT_TRUE(button->IconNew->enabled()) << "duty 1 needs 500 and nobody holds it";
  // Filled again: still one watch, which keeps the mark up to date.
  button->SetContent(Zov::Data::Manager::Module::Get("module-storage-1"), BT::CaptainPosition, {});
  button->SetContent(Zov::Data::Manager::Module::Get("module-storage-1"), BT::CaptainPosition, {});
  forceIs(100);
  EXPECT_FALSE(button->IconNew->enabled());

  Tap(BT::CaptainPosition);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].first, "Zov.Shortcut.Node.OpenUiCaptainDuty");
  EXPECT_EQ(ran[0].second, std::vector<std::string>{"0"});
  // The ring closed and its buttons went dark: the force no longer reaches them.
  forceIs(950);
  EXPECT_FALSE(button->IconNew->enabled());

  seam = before;
  Zov::Table::Manager::skill_job_list.dicData.Clear();
  Zov::Table::Manager::game_config.dicData.Clear();
}

}  // namespace
}  // namespace CommonWidgetsTest

namespace CommonWidgetsTest {
namespace {

// The speed-up button of a running upgrade, decided as the ring opens: a
// building or common speed-up item held opens the speed-up popup on the
// module's upgrade; only a research item (of no use here) shows where to get
// speed-up items instead.
TEST_F(UiLobbyModuleCommandTest, TheSpeedUpButtonOffersTheItemsThatFitABuilding) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":12010001,"KIND":12,"CODE":1201,"_NAME":100001},{"KEY":12020001,"KIND":12,"CODE":1202,"_NAME":100001},
          {"KEY":12030001,"KIND":12,"CODE":1203,"_NAME":100001}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
      R"([{"KEY":12010001,"VALUE":60},{"KEY":12020001,"VALUE":300},{"KEY":12030001,"VALUE":600}])", false));
  Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
  Zov::Data::Manager::UpdateSourceData({ZovTest::BenchWithRunningTask(
      {.task_id = "task-up", .task_type = "upgrade", .owner_module_id = "module-storage-1",
       .related_module_id = "module-storage-1", .workbench_type = 0, .time_start = kLobbyRingNow - 60,
       .time_end = kLobbyRingNow + 600})});
  std::vector<std::string> shortened;
  auto& seam = Zov::Scene::Lobby::LobbySeamsOf().OpenShortenTime;
  const auto before = seam;
  seam = [&shortened](const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task) {
    shortened.push_back(task ? task->TaskId() : "(none)");
    return true;
  };
  using Acquire = Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire;
  struct Case {
    const char* what;
    int32_t held;
    bool speedUp;
  };
  const Case cases[] = {
      {"a building speed-up", 12020001, true},
      {"a common speed-up", 12010001, true},
      {"only a research speed-up", 12030001, false},
  };
  shown = {BT::Info, BT::BuildAcc};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    shortened.clear();
    auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
    auto item = std::make_shared<Zov::Data::Target::Item>();
    item->Id = c.held;
    item->Count = 2;
    inventory->Items[c.held] = item;
    Zov::Data::Manager::Common::SetInventory(inventory);
    ring = OpenRing();
    ASSERT_TRUE(ring);
    Tap(BT::BuildAcc);
    StepFrames(25);
    auto acquire = Zov::UI_::GetPopUp<Acquire>();
    EXPECT_EQ(shortened, c.speedUp ? std::vector<std::string>{"task-up"} : std::vector<std::string>{});
    EXPECT_EQ(acquire && acquire->IsOpened(), !c.speedUp);
  }
  seam = before;
  Zov::Data::StateSeamsOf().GetModule = nullptr;
  Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
  Zov::Table::Manager::item_use.dicData.Clear();
  Zov::Table::Manager::item_base.dicData.Clear();
}

// Buttons that need something first say what is missing and open nothing:
// the work support without a guild, the battery below its command-centre level.
TEST_F(UiLobbyModuleCommandTest, AButtonThatNeedsSomethingFirstSaysWhatIsMissing) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"OPEN_CONTENTS_BATTERY_SLOT","VALUE":"12"}])", false));
  AddModule<P::commandcenter_module>("module-cc", "commandcenter", 4);
  shown = {BT::Info, BT::Support};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::Support);
  Settle();
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box && box->IsOpened());
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(104655));
  EXPECT_TRUE(ui->toasts.empty());
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);

  shown = {BT::Info, BT::NuclearBattery};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::NuclearBattery);
  Settle();
  EXPECT_FALSE(ring->IsOpened());
  using CentreToast = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data;
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<CentreToast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->text, Zov::Text::Format(Zov::Extension::ToLocalize(102872), 12));
  Zov::Table::Manager::game_config.dicData.Clear();
}

// The collect button of a mine asks the server only once more than one unit
// waits; a tap with less closes the ring and sends nothing.
TEST_F(UiLobbyModuleCommandTest, TheCollectButtonSendsOnlyWithMoreThanOneUnitWaiting) {
  struct Case {
    const char* what;
    double perSecond;  // over the second since production started
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"half a unit", 0.5, {}},
      {"one and a half units", 1.5, {"/api/user/station/mine/gather"}},
  };
  shown = {BT::Info, BT::GatherResource};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kLobbyRingNow));
    auto record = MineRecord("mine-1", "mineral");
    P::mine_module::Pps pps;
    pps.start_time = kLobbyRingNow - 1;
    pps.pps_base = c.perSecond;
    record->pps_time_line = {pps};
    PostMine(record);
    module->SetModuleData(Zov::Data::Manager::Module::Get("mine-1"));
    ring = OpenRing();
    ASSERT_TRUE(ring);
    TakeCalls();
    Tap(BT::GatherResource);
    Settle();
    EXPECT_FALSE(ring->IsOpened());
    EXPECT_EQ(TakeCalls(), c.calls);
  }
}

// The buff countdown of a mine: the remaining time on its second line,
// counted down every second while the ring is open and left alone once the
// ring has closed; an end time from the server past any clock breaks nothing.
TEST_F(UiLobbyModuleCommandTest, TheBuffCountdownCountsDownWhileTheRingIsOpen) {
  auto mine = [this](const std::string& id, int64_t end) {
    auto record = MineRecord(id, "mineral");
    record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
    record->buff_info->start_time = kLobbyRingNow - 10;
    record->buff_info->end_time = end;
    PostMine(record);
    module->SetModuleData(Zov::Data::Manager::Module::Get(id));
  };
  const std::string label = Zov::Extension::ToLocalize(101636) + "\n";
  auto left = [&label](int64_t seconds) {
    return label + Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds));
  };
  mine("mine-1", kLobbyRingNow + 90);
  shown = {BT::Info, BT::BuffRemainTime};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  // The ring opens a moment after the sync: 90 s or just under.
  const std::string first = Caption(ring, BT::BuffRemainTime);
  ASSERT_TRUE(first == left(90) || first == left(89)) << first;
  const int64_t shownFirst = first == left(90) ? 90 : 89;
  auto button = ring->FindButtonSceneObject(BT::BuffRemainTime)->GetComponent<UiLobbyModuleCommandButton>();
  for (int i = 0; i < 3; ++i) StepFrame(1.0);
  EXPECT_EQ(button->ShownText(), left(shownFirst - 3));
  ring->Close();
  StepFrames(2);
  const std::string atClose = button->ShownText();
  for (int i = 0; i < 3; ++i) StepFrame(1.0);
  EXPECT_EQ(button->ShownText(), atClose) << "the closed ring's countdown stopped";

  for (int64_t end : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    SCOPED_TRACE(end);
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kLobbyRingNow));
    mine("mine-2", end);
    ring = OpenRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(Caption(ring, BT::BuffRemainTime).rfind(label, 0), 0u);
    StepFrame(1.0);
    ring->Close();
    StepFrames(2);
  }
}

// The boost-all button of a mine: the boost items held on its second line; a
// tap asks about as many idle mines without a boost as the items reach, and
// does nothing when every idle mine of the resource is boosted already.
TEST_F(UiLobbyModuleCommandTest, TheBoostAllButtonAsksAboutTheIdleUnboostedMinesItsItemsReach) {
  // The boost items of mineral (1) and gas (3): five of each.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":180701,"KIND":18,"CODE":1807,"_NAME":100001,"LEVEL":0,"_THAN":"MORE"},
          {"KEY":180703,"KIND":18,"CODE":1807,"_NAME":100001,"LEVEL":0,"_THAN":"MORE"}])",
      false));
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  for (int32_t id : {180701, 180703}) {
    auto item = std::make_shared<Zov::Data::Target::Item>();
    item->Id = id;
    item->Count = 5;
    inventory->Items[id] = item;
  }
  Zov::Data::Manager::Common::SetInventory(inventory);
  auto mine = [](const std::string& id, const char* resource, bool boosted) {
    auto record = MineRecord(id, resource);
    if (boosted) {
      record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
      record->buff_info->start_time = kLobbyRingNow - 10;
      record->buff_info->end_time = kLobbyRingNow + 3600;
    }
    PostMine(record);
  };
  using MessageBox = Zov::Scene::Ui::Content::Popup::MessageBox;
  struct Case {
    const char* resource;
    std::vector<bool> boosted;  // the resource's mines, boosted or not
    int asked;                  // 0: no box
  };
  const Case cases[] = {
      {"mineral", {false, true, false}, 2},
      {"gas", {true, true}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    Zov::UI_::CloseAllPopUp();
    for (size_t i = 0; i < c.boosted.size(); ++i) {
      mine(std::string("mine-") + c.resource + std::to_string(i), c.resource, c.boosted[i]);
    }
    module->SetModuleData(Zov::Data::Manager::Module::Get(std::string("mine-") + c.resource + "0"));
    shown = {BT::Info, BT::ResourceAccAll};
    ring = OpenRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(Caption(ring, BT::ResourceAccAll),
              Zov::Extension::ToLocalize(104644) + "\n" + Zov::Extension::ToLocalize(103373) + " 5");
    TakeCalls();
    Tap(BT::ResourceAccAll);
    auto box = Zov::UI_::GetTopPopup<MessageBox>();
    if (c.asked == 0) {
      EXPECT_FALSE(box && box->IsOpened()) << "nothing left to boost";
      continue;
    }
    ASSERT_TRUE(box && box->IsOpened());
    EXPECT_EQ(box->labelMessage->text(),
              Zov::Text::Format(Zov::Extension::ToLocalize(101756),
                                Zov::Data::EnumExtension::ToText(Zov::Data::EResourceType::mineral),
                                Zov::Extension::ToLocalize(100001), c.asked));
    // Yes spends the items on those mines.
    CommonFixture::Tap(box->buttonOk);
    Settle();
    EXPECT_EQ(TakeCalls().size(), 1u);
  }
  Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
  Zov::Table::Manager::item_base.dicData.Clear();
}

// A mine's boost ending at the bottom of its range (a bad record) shows no
// time left on its ring button.
TEST_F(UiLobbyModuleCommandTest, ABoostEndAtTheBottomOfItsRangeShowsNoTimeLeft) {
  auto record = std::make_shared<P::mine_module>();
  record->module_id = "mine-buff";
  record->module_type = "mine";
  record->level = 1;
  record->resource_type = "mineral";
  record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
  record->buff_info->start_time = kLobbyRingNow - 10;
  record->buff_info->end_time = INT64_MIN;
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
  module->SetModuleData(Zov::Data::Manager::Module::Get(std::string("mine-buff")));
  shown = {BT::Info, BT::BuffRemainTime};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  EXPECT_EQ(Caption(ring, BT::BuffRemainTime), Zov::Extension::ToLocalize(101636) + "\n00:00:00");
  StepFrames(60);
  EXPECT_EQ(Caption(ring, BT::BuffRemainTime), Zov::Extension::ToLocalize(101636) + "\n00:00:00");
}

// New marks read as the ring opens: a free recruitment marks the recruit
// button; no captain to upgrade leaves the captain list unmarked.
TEST_F(UiLobbyModuleCommandTest, TheCaptainButtonsAreNewWhenSomethingWaitsForThePlayer) {
  struct Case {
    const char* name;
    int32_t freeRecruits;
    BT type;
    bool isNew;
  };
  const Case cases[] = {
      {"a free recruitment", 1, BT::RecruitCaptain, true},
      {"no free recruitment", 0, BT::RecruitCaptain, false},
      {"no captain to upgrade", 1, BT::CaptainList, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto gacha = std::make_shared<Zov::Data::Target::Gacha>();
    gacha->GachaFreeCount = c.freeRecruits;
    Zov::Data::Manager::Common::SetGacha(gacha);
    Zov::Data::Manager::Common::SetHeroList(std::make_shared<Zov::Data::Target::DataHero::HeroList>());
    shown = {BT::Info, c.type};
    ring = OpenRing();
    ASSERT_TRUE(ring);
    auto button = ring->FindButtonSceneObject(c.type)
                      ->GetComponent<Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->IconNew->enabled(), c.isNew);
    ring->Close();
    StepFrames(2);
  }
}

// The supply button asks for the guild's members before the member page, and
// the defence-support button hands the page the supporters the server told;
// a failed answer opens neither page.
TEST_F(UiLobbyModuleCommandTest, TheGuildButtonsAskTheServerBeforeTheirPages) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(77, 1)});
  ZovTest::LogCapture log;
  shown = {BT::Info, BT::Supply};
  answers["/api/guild/members"] = R"({"status":1})";
  TakeCalls();
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::Supply);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/members"});
  ASSERT_FALSE(bodies.empty());
  EXPECT_NE(bodies.back().find(R"("target_guild_id":77)"), std::string::npos) << bodies.back();
  // A failed answer opens no member page (a guild of no members); an answer
  // that lists them goes on to it, which this build names.
  EXPECT_FALSE(log.Contains("Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMember"));
  answers["/api/guild/members"] = R"({"status":0,"user_list":[]})";
  ring->Close();
  StepFrames(2);
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::Supply);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/members"});
  EXPECT_TRUE(log.Contains("Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMember"));

  std::vector<std::pair<int32_t, std::vector<std::string>>> opened;
  auto& seam = Zov::Scene::Lobby::LobbySeamsOf().OpenOwnDefenceSupport;
  const auto before = seam;
  seam = [&opened](int32_t title, std::shared_ptr<std::vector<P::FleetInfo>> supporters) {
    std::vector<std::string> fleets;
    for (const auto& f : supporters ? *supporters : std::vector<P::FleetInfo>{}) fleets.push_back(f.fleet_id);
    opened.emplace_back(title, fleets);
  };
  shown = {BT::Info, BT::DefenceSupport};
  constexpr const char* kSupporters = "/api/user/account/battle/get_defence_supporters";
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    answers[kSupporters] = ok ? R"({"status":0,"defence_supporter_list":[{"fleet_id":"f-1"},{"fleet_id":"f-2"}]})"
                              : R"({"status":1})";
    ring = OpenRing();
    ASSERT_TRUE(ring);
    Tap(BT::DefenceSupport);
    Settle();
  }
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kSupporters, kSupporters}));
  ASSERT_EQ(opened.size(), 1u) << "only the successful answer opens the page";
  EXPECT_EQ(opened[0].first, 101046);
  EXPECT_EQ(opened[0].second, (std::vector<std::string>{"f-1", "f-2"}));
  seam = before;
}

// The VIP chat button leaves the chat on the VIP group, read last, before it
// opens the chat page (which this build names in an error line).
TEST_F(UiLobbyModuleCommandTest, TheVipChatButtonOpensTheChatOnTheVipGroup) {
  auto chat = std::make_shared<Zov::Data::Target::DataChat::MessageNotify>();
  Zov::Data::Manager::Common::SetChatMessages(chat);
  ASSERT_TRUE(chat->GetMessageGroups(std::string("vip")));
  ASSERT_NE(chat->lastMessageGroup()->Id(), "vip");
  ZovTest::LogCapture log;
  shown = {BT::Info, BT::FundVipChat};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  Tap(BT::FundVipChat);
  EXPECT_EQ(chat->lastMessageGroup()->Id(), "vip");
  EXPECT_TRUE(log.Contains("Zov.Scene.Ui.Content.Chatting.UiChatting"));
  Zov::Data::Manager::Common::SetChatMessages(nullptr);
}

}  // namespace
}  // namespace CommonWidgetsTest
