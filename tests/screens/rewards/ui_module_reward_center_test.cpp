// The reward centre as a player meets it: tabs in the event table's reward
// order with the one that has something to claim chosen, the requested tab,
// the welcome tab kept after its event ended, tabs reused when the menu
// shrinks, the tutorial's lookup of a tab; and the daily attendance board in
// it: the week's slots, a claim with its day, its toast and the menu refresh
// a second later, a refused claim, and the login popup closing after a claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/mission_records.h"
#include "data/records/web_envelope.h"
#include "data/state/progress/common_targets.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_daily_welcome.h"
#include "screens/rewards/ui_dailyattendance.h"
#include "data/store/local/toast_message.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"

namespace RewardCenterTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
using Code = Tables::event_baseTable::EventCode;
constexpr const char* kLobbyCheck = "/api/user/reward/lobby/check";
constexpr const char* kAttendanceCheck = "/api/user/reward/attendance/check";
constexpr const char* kAttendanceReward = "/api/user/reward/attendance/reward";

std::string Menu(const std::string& codes, const std::string& alarms = "") {
  return R"({"status":0,"event_list":[)" + codes + R"(],"plural_event_list":[],"extra":{"event_alarm":[)" + alarms +
         "]}}";
}
std::string Attendance(int day, int week, int flag) {
  return R"({"status":0,"check_day":)" + std::to_string(day) + R"(,"check_week":)" + std::to_string(week) +
         R"(,"reward_flag":)" + std::to_string(flag) + "}";
}

class RewardCenterFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiRewardCenterAttendance", "UiDailyattendance", "UiDailyattendancePopup",
          "UiPopupWelcomeAlarm", "UiPopupItemInfo", "UiIconItem", "UiDailyWelcome", "UiPopupRewardGroupItem",
          "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    savedSelect = module.ReportTriggerSelect;
    module.ReportTriggerSelect = [this](const std::string& what) { selects.push_back(what); };
    auto& framework = Zov::Scene::Ui::FrameworkSeamsOf();
    savedTrigger = framework.ReportTriggerUI;
    framework.ReportTriggerUI = [this](const std::string& target, bool open) {
      facts.push_back(target + (open ? ":Open" : ":Close"));
    };
    // Reward order: Dailyquest, Attendance, Calendar; Welcome last; code 4 has no row.
    ASSERT_TRUE(Tables::Manager::event_base.LoadTable(
        R"([{"KEY":0,"_NAME":101388,"SORT_REWARD":2},{"KEY":1,"_NAME":101936,"SORT_REWARD":9},)"
        R"({"KEY":2,"_NAME":100926,"SORT_REWARD":1},{"KEY":3,"_NAME":102282,"SORT_REWARD":2}])",
        false));
    // Week 2: seven days of one item, 10 more each day.
    ASSERT_TRUE(Tables::Manager::item_attendance.LoadTable(R"([{"KEY":2,"REWARD_GROUP":5}])", false));
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":5,"GROUP1":8}])", false));
    std::string rows = "[";
    for (int d = 1; d <= 7; ++d) {
      rows += (d > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(8000 + d) +
              R"(,"CODE":8,"ITEM":11010001,"NUM":)" + std::to_string(10 * d) + "}";
    }
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(rows + "]", false));
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194}])", false));
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = savedTrigger;
    for (auto* table : std::initializer_list<Tables::ITable*>{&Tables::Manager::event_base,
                                                             &Tables::Manager::item_attendance,
                                                             &Tables::Manager::item_group_reward,
                                                             &Tables::Manager::item_group,
                                                             &Tables::Manager::item_base}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // As the HUD's reward-centre banner opens it.
  template <class Arg>
  Ref<RC::UiModuleRewardCenter> OpenCentre(const Arg& argument) {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "SetContents", argument);
    Settle();
    return page.As<RC::UiModuleRewardCenter>();
  }
  // The centre opened on its welcome tab on the third day, today's reward not
  // taken; the board, or null with `page` whatever opened.
  Ref<RC::UiDailyWelcome> OpenWelcomeOnItsThirdDay(Ref<RC::UiModuleRewardCenter>& page) {
    if (!Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":100122,"GROUP1":8}])", true)) return {};
    answers[kLobbyCheck] = Menu("1");
    answers["/api/user/reward/welcome/check"] = R"({"status":0,"check_day":3,"check_week":1,"reward_flag":0})";
    page = OpenCentre(std::string("Welcome"));
    if (!page) return {};
    auto shell = Opened<RC::UiRewardCenterAttendance>(page);
    return shell ? Opened<RC::UiDailyWelcome>(shell) : Ref<RC::UiDailyWelcome>();
  }
  static V Names(const Ref<RC::UiModuleRewardCenter>& page) {
    V names;
    for (size_t i = 0; i < page->TabMenuItems().size(); ++i) {
      const auto& tab = page->FrameTab.at(i);
      names.push_back((tab->sceneObject()->activeSelf() ? "" : "hidden ") + tab->labelName.at(0)->text());
    }
    return names;
  }
  template <class T>
  static Ref<T> Opened(const Ref<Vantel::Framework::UI::UiPage>& page) {
    auto frame = page->GetOpened<T>();
    return frame && frame->IsOpened() ? frame : Ref<T>();
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // The board in the centre's attendance tab.
  Ref<RC::UiDailyattendance> Board(const Ref<RC::UiModuleRewardCenter>& page) {
    auto shell = Opened<RC::UiRewardCenterAttendance>(page);
    return shell ? Opened<RC::UiDailyattendance>(shell) : Ref<RC::UiDailyattendance>();
  }
  // The centre opened on its attendance tab, week 2 on its third day, today's
  // reward not taken; the board, or null with `page` whatever opened.
  Ref<RC::UiDailyattendance> OpenBoardOnItsThirdDay(Ref<RC::UiModuleRewardCenter>& page) {
    answers[kLobbyCheck] = Menu("0");
    answers[kAttendanceCheck] = Attendance(3, 2, 0);
    page = OpenCentre(Code::Attendance);
    return page ? Board(page) : Ref<RC::UiDailyattendance>();
  }

  // The alarms the server's last answer listed.
  static void PostAlarms(std::vector<std::string> alarms) {
    auto extra = std::make_shared<Zov::Net::Web::Extra>();
    extra->event_alarm = std::move(alarms);
    Zov::Data::Manager::UpdateSourceData({extra});
  }

  std::function<void(const std::string&)> savedSelect;
  std::function<void(const std::string&, bool)> savedTrigger;
  V selects, facts;
};

TEST_F(RewardCenterFixture, TabsFollowTheRewardOrderAndTheFirstWithAnAlarmIsShown) {
  // Codes 3 and 0 share a key and keep the menu's order; code 4 has no row and goes first.
  answers[kLobbyCheck] = Menu("0,2,3,4", R"("0/3")");
  PostAlarms({"0/3"});
  auto page = OpenCentre(std::string());
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls().front(), kLobbyCheck);
  V order;
  for (const auto& item : page->TabMenuItems()) order.push_back(std::to_string(item.EventType));
  EXPECT_EQ(order, (V{"4", "2", "0", "3"}));
  EXPECT_EQ(Names(page), (V{"", "Missions", "Attendance", "Reward centre"}));
  EXPECT_EQ(page->OpenEventIdTab(), "CalendarAttendance") << "the tab with the alarm";
  EXPECT_TRUE(page->FrameTab[3]->IsNew());
  EXPECT_FALSE(page->FrameTab[2]->IsNew());
  EXPECT_EQ(selects, V{"RewardCenter:3"});

  // No alarm anywhere: the daily quest tab.
  page->Close();
  StepFrames(3);
  answers[kLobbyCheck] = Menu("0,2,3");
  PostAlarms({});
  page = OpenCentre(std::string());
  EXPECT_EQ(page->OpenEventIdTab(), "Dailyquest");
  EXPECT_EQ(Names(page), (V{"Missions", "Attendance", "Reward centre"}));
  EXPECT_FALSE(page->FrameTab[3]->sceneObject()->activeSelf()) << "the surplus tab is kept hidden";
  EXPECT_EQ(page->FrameTab.size(), 4u);

  // The tutorial finds a tab by its event code; a code without a tab finds nothing.
  EXPECT_EQ(page->FindSceneObject("Event", "3"), page->FrameTab[2]->toggleTabItem->sceneObject());
  EXPECT_FALSE(page->FindSceneObject("Event", "5"));
}

TEST_F(RewardCenterFixture, TheAttendanceTabShowsTheBoardInItsShellAndATapOnATabSwitches) {
  answers[kLobbyCheck] = Menu("0,2");
  answers[kAttendanceCheck] = Attendance(3, 2, 0);
  auto page = OpenCentre(Code::Attendance);
  ASSERT_TRUE(page);
  auto shell = Opened<RC::UiRewardCenterAttendance>(page);
  ASSERT_TRUE(shell);
  EXPECT_FALSE(shell->IsHelpButtonActive());
  auto board = Board(page);
  ASSERT_TRUE(board);
  EXPECT_TRUE(Shown(board->widgetRoot)) << "drawn from the check's answer";
  EXPECT_EQ(selects, V{"RewardCenter:0"});

  Tap(page->FrameTab[0]->toggleTabItem);
  Settle();
  ASSERT_TRUE(page->IsOpened());
  EXPECT_EQ(page->OpenEventIdTab(), "Dailyquest");
  EXPECT_EQ(selects, (V{"RewardCenter:0", "RewardCenter:2"}));
}

TEST_F(RewardCenterFixture, AnEndedWelcomeAttendanceKeepsItsTabOrderedByCodeAndIsAnnounced) {
  answers[kLobbyCheck] = Menu("0,2,3");
  auto page = OpenCentre(std::string("Welcome"));
  ASSERT_TRUE(page);
  V order;
  for (const auto& item : page->TabMenuItems()) order.push_back(std::to_string(item.EventType));
  EXPECT_EQ(order, (V{"0", "1", "2", "3"})) << "by event code, not reward order";
  EXPECT_EQ(Names(page)[1], "Welcome attendance");
  EXPECT_EQ(page->OpenEventIdTab(), "Welcome");
  auto queue = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget();
  ASSERT_TRUE(queue);
  int welcomes = 0;
  for (const auto& process : queue->Processes()) welcomes += process->TypeName().find("OpenPopupWelcomAlarm") != std::string::npos;
  EXPECT_EQ(welcomes, 1);
}

TEST_F(RewardCenterFixture, TheBoardMarksTheWeekAndAClaimSendsItsDayThenRefreshesTheMenu) {
  Ref<RC::UiModuleRewardCenter> page;
  auto board = OpenBoardOnItsThirdDay(page);
  ASSERT_TRUE(board);
  const auto& slots = board->Slots();
  ASSERT_EQ(slots.size(), 7u);
  struct Marks {
    bool select, overlay, check, lastFx;
  };
  const Marks expected[] = {{false, true, true, false},  {false, true, true, false},  {true, false, false, false},
                            {false, false, false, false}, {false, false, false, false}, {false, false, false, false},
                            {false, false, false, true}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Shown(slots[i]->spriteSelect), expected[i].select) << "day " << i + 1;
    EXPECT_EQ(Shown(slots[i]->spriteOverlay), expected[i].overlay) << "day " << i + 1;
    EXPECT_EQ(Shown(slots[i]->spriteCheck), expected[i].check) << "day " << i + 1;
    EXPECT_EQ(Shown(slots[i]->widgetLastSlotFx), expected[i].lastFx) << "day " << i + 1;
    EXPECT_EQ(slots[i]->labelItemCount->text(), std::to_string(10 * (i + 1)));
  }

  // A day's reward is described on a tap.
  Tap(slots[4]);
  StepFrames(25);
  auto info = Zov::UI_::GetPopUp<RC::PopUp::UiPopupItemInfo>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->labelItemName->text(), "Mineral") << "the day's item";
  info->Close();
  StepFrames(25);

  // A refused claim: no toast, no refresh.
  TakeCalls();
  answers[kAttendanceReward] = R"({"status":1105})";
  Tap(board->buttonReceive);
  Settle();
  RunFor(1.5);
  EXPECT_EQ(TakeCalls(), V{kAttendanceReward});
  EXPECT_NE(bodies.back().find(R"("reward_day":"10")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(ui->toasts.empty());

  answers[kAttendanceReward] = R"({"status":0,"check_day":3,"check_week":2,"reward_flag":1,"reward":{}})";
  Tap(board->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kAttendanceReward});
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_EQ(ui->toasts[0], "Attendance reward received.");
  EXPECT_TRUE(page->IsOpened()) << "in the reward centre nothing closes";
  RunFor(1.1);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kLobbyCheck}) << "the menu follows the claim a second later";
}

TEST_F(RewardCenterFixture, ATakenLastDayShowsEveryDayTakenAndGreysTheButton) {
  answers[kLobbyCheck] = Menu("0");
  answers[kAttendanceCheck] = Attendance(7, 2, 1);
  auto board = Board(OpenCentre(Code::Attendance));
  ASSERT_TRUE(board);
  for (const auto& slot : board->Slots()) {
    EXPECT_TRUE(Shown(slot->spriteOverlay));
    EXPECT_TRUE(Shown(slot->spriteCheck));
    EXPECT_FALSE(Shown(slot->widgetLastSlotFx));
  }
  EXPECT_EQ(board->buttonReceive->state(), Widgets::Button::State::Disabled);
  // The grey is a look only: a tap still claims, and the server's refusal
  // leaves the board as it was.
  TakeCalls();
  answers[kAttendanceReward] = R"({"status":1105})";
  Tap(board->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kAttendanceReward});
  EXPECT_NE(bodies.back().find(R"("reward_day":"14")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_EQ(board->buttonReceive->state(), Widgets::Button::State::Disabled);
}

TEST_F(RewardCenterFixture, TheLoginPopupClosesOneAndAHalfSecondsAfterItsClaim) {
  answers[kAttendanceCheck] = Attendance(1, 1, 0);
  // As the login queue opens it, with the state of its own check as text.
  Zov::UiFacadeSeam facade;
  ASSERT_TRUE(facade.OpenPopup(RC::PopUp::UiDailyattendancePopup::FullName, "check_day=1;check_week=2;reward_flag=0",
                               nullptr));
  StepFrames(25);
  Settle();
  auto popup = Zov::UI_::GetPopUp<RC::PopUp::UiDailyattendancePopup>();
  ASSERT_TRUE(popup);
  auto board = popup->Dailyattendance();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Info().check_week, 1) << "the wake's own check draws the same board last";
  EXPECT_NE(std::find(facts.begin(), facts.end(), "UiDailyattendancePopup:Open"), facts.end());
  answers[kAttendanceReward] = R"({"status":0,"check_day":1,"check_week":1,"reward_flag":1,"reward":{}})";
  TakeCalls();
  Tap(board->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kAttendanceReward});
  ASSERT_EQ(ui->toasts.size(), 1u);
  RunFor(1.0);
  EXPECT_TRUE(popup->IsOpened());
  RunFor(0.6);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_NE(std::find(facts.begin(), facts.end(), "UiDailyattendancePopup:Close"), facts.end());
}

// The board is pooled: the one the login popup held is the one the centre
// gets next. A claim in the centre closes nothing, so the popup, opened again
// right after that claim, stays open.
TEST_F(RewardCenterFixture, ABoardTheLoginPopupHeldClosesNothingWhenTheCentreClaimsWithIt) {
  answers[kAttendanceCheck] = Attendance(1, 1, 0);
  Zov::UiFacadeSeam facade;
  ASSERT_TRUE(facade.OpenPopup(RC::PopUp::UiDailyattendancePopup::FullName, "check_day=1;check_week=1;reward_flag=0",
                               nullptr));
  StepFrames(25);
  Settle();
  auto popup = Zov::UI_::GetPopUp<RC::PopUp::UiDailyattendancePopup>();
  ASSERT_TRUE(popup);
  const auto popupsBoard = popup->Dailyattendance();
  ASSERT_TRUE(popupsBoard);
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());

  answers[kLobbyCheck] = Menu("0");
  auto page = OpenCentre(Code::Attendance);
  auto board = Board(page);
  ASSERT_TRUE(board);
  ASSERT_EQ(board.InstanceId(), popupsBoard.InstanceId()) << "the pool hands the popup's board out again";
  answers[kAttendanceReward] = R"({"status":0,"check_day":1,"check_week":1,"reward_flag":1,"reward":{}})";
  Tap(board->buttonReceive);
  Settle();
  ASSERT_EQ(ui->toasts.size(), 1u) << "the claim went through";

  ASSERT_TRUE(facade.OpenPopup(RC::PopUp::UiDailyattendancePopup::FullName, "check_day=1;check_week=1;reward_flag=1",
                               nullptr));
  StepFrames(25);
  ASSERT_EQ(Zov::UI_::GetPopUp<RC::PopUp::UiDailyattendancePopup>().InstanceId(), popup.InstanceId());
  ASSERT_TRUE(popup->IsOpened());
  RunFor(2.0);
  StepFrames(25);
  EXPECT_TRUE(popup->IsOpened()) << "the centre's claim ran the close its board kept from the popup";
}

// The welcome tab: days before today taken, today marked, the count of days
// received, every day taken past the seventh; a claim asks for the state and
// then the menu, and shows the day's items.
TEST_F(RewardCenterFixture, TheWelcomeBoardCountsTheDaysReceivedAndAClaimRefreshesTheStateThenTheMenu) {
  Ref<RC::UiModuleRewardCenter> page;
  auto welcome = OpenWelcomeOnItsThirdDay(page);
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->TitleLabel->text(), "2 days received");
  V marks;
  for (const auto& slot : welcome->SlotItems) {
    marks.push_back(slot->OverlaySprite->sceneObject()->activeSelf() ? "taken"
                    : slot->SelectSprite->sceneObject()->activeSelf() ? "today"
                                                                       : "-");
  }
  EXPECT_EQ(marks, (V{"taken", "taken", "today", "-", "-", "-", "-"}));
  EXPECT_EQ(welcome->SlotItems[6]->DayLabel->text(), "Day 7");

  TakeCalls();
  answers["/api/user/reward/welcome/reward"] = R"({"status":0,"check_day":3,"check_week":1,"reward_flag":1,"reward":{}})";
  answers["/api/user/reward/welcome/check"] = R"({"status":0,"check_day":8,"check_week":1,"reward_flag":1})";
  Tap(welcome->receiveButton);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{"/api/user/reward/welcome/reward", "/api/user/reward/welcome/check", kLobbyCheck}));
  EXPECT_NE(bodies[bodies.size() - 3].find(R"("reward_day":"3")"), std::string::npos) << bodies[bodies.size() - 3];
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<
      Zov::Scene::Ui::Content::ToastMessage::ToastMessageRewardItems::Data>();
  ASSERT_TRUE(toast) << "the third day's items";
  EXPECT_EQ(toast->RewardItems.size(), 7u);
  // Past the seventh day every day reads as taken.
  welcome = Opened<RC::UiDailyWelcome>(Opened<RC::UiRewardCenterAttendance>(page));
  ASSERT_TRUE(welcome);
  for (const auto& slot : welcome->SlotItems) EXPECT_TRUE(slot->OverlaySprite->sceneObject()->activeSelf());
  EXPECT_EQ(welcome->TitleLabel->text(), "8 days received");
  // Today's reward taken greys the button, a look only: a tap still claims
  // and the server decides.
  ASSERT_TRUE(welcome->receiveButton->grayScaler);
  EXPECT_TRUE(welcome->receiveButton->grayScaler->isGray());
  // The widget the button tints: its tween target, else its own widget.
  const auto face =
      welcome->receiveButton->tweenTarget ? welcome->receiveButton->tweenTarget : welcome->receiveButton->sceneObject()->GetComponent<Widgets::Widget>();
  ASSERT_TRUE(face);
  const Engine::Color grey = face->color;
  TakeCalls();
  answers["/api/user/reward/welcome/reward"] = R"({"status":1105})";
  Tap(welcome->receiveButton);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/user/reward/welcome/reward"});
  EXPECT_NE(bodies.back().find(R"("reward_day":"8")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(face->color == grey) << "a refused claim leaves the grey face as it was";
}

// The menu follows a welcome claim also when the player leaves the reward
// centre before the state asked after the claim has come.
TEST_F(RewardCenterFixture, AWelcomeClaimStillRefreshesTheMenuWhenTheCentreClosedBeforeTheStateCame) {
  Ref<RC::UiModuleRewardCenter> page;
  auto welcome = OpenWelcomeOnItsThirdDay(page);
  ASSERT_TRUE(welcome);
  answers["/api/user/reward/welcome/reward"] = R"({"status":0,"check_day":3,"check_week":1,"reward_flag":1,"reward":{}})";
  unanswered.insert("/api/user/reward/welcome/check");
  TakeCalls();
  Tap(welcome->receiveButton);
  Settle();
  ASSERT_EQ(TakeCalls(), (V{"/api/user/reward/welcome/reward", "/api/user/reward/welcome/check"}));
  page->Close();
  StepFrames(3);
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"check_day":8,"check_week":1,"reward_flag":1})"));
  Settle();
  EXPECT_EQ(TakeCalls(), V{kLobbyCheck});
}

// The claim is the player's: the centre closed before its answer, the menu
// and its marks still follow it a second later.
TEST_F(RewardCenterFixture, AnAttendanceClaimStillRefreshesTheMenuWhenTheCentreClosedBeforeItsAnswer) {
  Ref<RC::UiModuleRewardCenter> page;
  auto board = OpenBoardOnItsThirdDay(page);
  ASSERT_TRUE(board);
  unanswered.insert(kAttendanceReward);
  TakeCalls();
  Tap(board->buttonReceive);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kAttendanceReward});
  page->Close();
  StepFrames(3);
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"check_day":3,"check_week":2,"reward_flag":1,"reward":{}})"));
  Settle();
  RunFor(1.1);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kLobbyCheck}) << "the menu follows the claim a second later";
}

// The home base's task panel: its attendance row, while today's reward is
// not taken, opens the reward centre on the attendance tab (the reward
// centre's own event, not whatever tab would be chosen first).
TEST_F(RewardCenterFixture, TheTaskPanelsAttendanceRowOpensTheCentreOnTheAttendanceTab) {
  namespace TaskState = Zov::Scene::Ui::Content::Popup::TaskState;
  Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
  // The panel's templates beside the centre's (a list replaces the last one).
  Open({"UiModuleRewardCenter", "UiRewardCenterAttendance", "UiDailyattendance", "UiDailyattendancePopup",
        "UiPopupWelcomeAlarm", "UiPopupItemInfo", "UiIconItem", "UiDailyWelcome", "UiPopupRewardGroupItem",
        "MessageBox", "UiTaskStatePopup", "UiPopupShortenTime", "UiPopupShortcutAcquire"});
  // The menu would choose the daily quests first: it has the alarm.
  answers[kLobbyCheck] = Menu("0,2", R"("Dailyquest")");
  answers[kAttendanceCheck] = Attendance(3, 2, 0);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::OnAttendancecheckNotify>(3, 2, 0)});
  auto panel = Zov::UI_::OpenPopUp<TaskState::UiTaskStatePopup>(true, true);
  StepFrames(30);
  ASSERT_TRUE(panel && panel->StateReward);
  Ref<TaskState::UiTaskStateItem> row;
  for (size_t i = 0; i < panel->StateReward->ActiveCount(); ++i) {
    const auto& item = panel->StateReward->Items()[i];
    if (item->labelDescription->text() == Zov::Extension::ToLocalize(101388)) row = item;
  }
  ASSERT_TRUE(row) << "the attendance row";
  ASSERT_TRUE(Shown(row->buttonAction)) << "today's reward is not taken";
  Tap(row->buttonAction);
  Settle();
  auto page = Engine::FindObjectOfType<RC::UiModuleRewardCenter>();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->OpenEventIdTab(), Zov::Data::Target::EventCodeText(static_cast<int32_t>(Code::Attendance)));
  EXPECT_TRUE(Board(page)) << "the attendance board in its shell";
}

}  // namespace
}  // namespace RewardCenterTest
