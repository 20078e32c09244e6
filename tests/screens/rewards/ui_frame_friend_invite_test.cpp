// The reward centre's friend invitation as a player meets it: the invite
// slots (friends in server order, the rest offering the code, no more than
// the table's rows), the reward steps by friend count, the code lookup and
// its owner's confirmation, the guest-only refusal, and a friend's missions
// with their order, gauge and claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_frame_friend_invite.h"
#include "screens/rewards/ui_friend_invite_popups.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace FriendInviteTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
constexpr const char* kCheck = "/api/user/reward/invitation/check";
constexpr const char* kOwner = "/api/user/reward/invitation/get_owner";
constexpr const char* kRegister = "/api/user/reward/invitation/register";
constexpr const char* kMission = "/api/user/reward/invitation/mission";
constexpr const char* kReward = "/api/user/reward/invitation/reward";

// Level, force and server are the same for everyone, so tests can check their formatted text. The
// force of 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number, so it must be
// carried in a wider type.
std::string FriendJson(const std::string& id, const std::string& name, const std::string& guild = "") {
  return R"({"account_id":")" + id + R"(","nickname":")" + name + R"(","guild_short_name":")" + guild +
         R"(","commandcenter_level":7,"force_value":3000000000,"server_id":12})";
}

class FriendInviteFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiFrameFriendInvite", "UiPopupFriendsinfo", "UiPopupCodeinfo",
          "UiPopupRewardGroupInfo", "UiRewardGroupInfo", "UiPopupRewardGroupItem", "UiIconItem", "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    savedSelect = module.ReportTriggerSelect;
    module.ReportTriggerSelect = [](const std::string&) {};
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    savedLogin = seams.HasOtherLoginInfoWithoutGuest;
    // Reads the flag when it is called, so a test can change `signedIn` after SetUp. The lambda
    // holds a pointer to this fixture, so it must be taken out again before the fixture is gone.
    seams.HasOtherLoginInfoWithoutGuest = [this] { return signedIn; };
    ASSERT_TRUE(Tables::Manager::event_base.LoadTable(R"([{"KEY":5,"_NAME":101388,"SORT_REWARD":1}])", false));
    // Shown by SLOT: key 2 (two friends), key 1 (one friend), key 3 (no step).
    ASSERT_TRUE(Tables::Manager::event_friend.LoadTable(
        R"([{"KEY":1,"SLOT":2,"FRIEND_STACK":1,"REWARD":7},{"KEY":2,"SLOT":1,"FRIEND_STACK":2,"REWARD":7},)"
        R"({"KEY":3,"SLOT":3,"FRIEND_STACK":3,"REWARD":0}])",
        false));
    // Missions 1, 3, 5 and 9 have rows. Mission 7 has none, and the claim test uses it to show a
    // cell without table data.
    ASSERT_TRUE(Tables::Manager::mission_friend.LoadTable(
        R"([{"KEY":1,"_DESC1":101552,"REWARD":7},{"KEY":3,"_DESC1":101552,"REWARD":7},{"KEY":5,"_DESC1":101552,"REWARD":7},)"
        R"({"KEY":9,"_DESC1":101552,"REWARD":7}])",
        false));
    answers["/api/user/reward/lobby/check"] = R"({"status":0,"event_list":[5],"plural_event_list":[]})";
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    // Putting the saved callback back also drops the lambda that points into this fixture.
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = savedLogin;
    // The three tables have different types and are reset through their common base, so the list
    // has to name its element type.
    for (auto* table : std::initializer_list<Tables::ITable*>{&Tables::Manager::event_base,
                                                              &Tables::Manager::event_friend,
                                                              &Tables::Manager::mission_friend}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Each argument is a ready piece of JSON: objects or quoted strings joined by commas, or an
  // empty string for an empty list. The mentor defaults to the JSON word null, which means that no
  // mentor is registered and the code entry is shown.
  void AnswerCheck(const std::string& friends, const std::string& alarms, const std::string& steps,
                   const std::string& mentor = "null") {
    answers[kCheck] = R"({"status":0,"invitation_code":"ZX-41","invitation_list":[)" + friends +
                      R"(],"mentor_info":)" + mentor + R"(,"reward_alarm_list":[)" + alarms +
                      R"(],"invite_gain_reward_step":[)" + steps + "]}";
  }
  // Opens the reward centre, asks it by message for this content, and returns the frame only if it
  // is really open, so a test can assert on the Ref alone.
  Ref<RC::UiFrameFriendInvite> OpenFrame() {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "SetContents", std::string("FriendInvite"));
    Settle();
    auto frame = page.As<RC::UiModuleRewardCenter>()->GetOpened<RC::UiFrameFriendInvite>();
    return frame && frame->IsOpened() ? frame : Ref<RC::UiFrameFriendInvite>();
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::function<void(const std::string&)> savedSelect;
  std::function<bool()> savedLogin;
  bool signedIn = true;
};

TEST_F(FriendInviteFixture, SlotsShowTheFriendsInServerOrderUpToTheTableAndStepsFollowTheCount) {
  // Four friends meet a table of three rows. The second friend has an empty account id, and the
  // alarm list holds an empty id too, so a plain comparison of the two would give that friend a
  // badge.
  AnswerCheck(FriendJson("a1", "Ann") + "," + FriendJson("", "Nobody") + "," + FriendJson("a3", "Cid") + "," +
                  FriendJson("a4", "Dee"),
              R"("a1","")", "");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  auto slots = frame->VisibleSlots();
  ASSERT_EQ(slots.size(), 3u) << "one slot per table row, a fourth friend is not shown";
  V names, badges;
  for (const auto& slot : slots) {
    names.push_back(slot->labelNickname->text());
    badges.push_back(Shown(slot->widgetIconNew) ? "new" : "-");
  }
  EXPECT_EQ(names, (V{"Ann", "Nobody", "Cid"}));
  EXPECT_EQ(badges, (V{"new", "-", "-"})) << "an empty account id never shows the badge";
  using State = RC::SlotItem::UiFriendRewardSlot::State;
  // The step widgets follow SLOT, not KEY, so index 0 is key 2 with its two friends and index 1 is
  // key 1 with one.
  EXPECT_EQ(frame->uiframeSlot[0]->CurrentState(), State::Open) << "two friends needed, four registered";
  EXPECT_EQ(frame->uiframeSlot[1]->CurrentState(), State::Open);
  // No mentor is registered, so the area for entering a code is shown and the mentor's card is
  // not.
  EXPECT_TRUE(Shown(frame->widgetBottom));
  EXPECT_FALSE(Shown(frame->widgetMentorInfo));
}

// The tables are loaded again at each session start: the frame, reused,
// shows the slots and steps of the tables as they are when it opens.
TEST_F(FriendInviteFixture, AFrameOpenedAgainAfterTheTablesChangedShowsTheirSlotsAndSteps) {
  AnswerCheck(FriendJson("a1", "Ann"), "", "");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->VisibleSlots().size(), 3u);
  // OpenFrame hands back only the frame, so the page that must be closed is looked up by its type.
  auto page = Engine::FindObjectOfType<RC::UiModuleRewardCenter>();
  ASSERT_TRUE(page);
  page->Close();
  StepFrames(3);
  // Key 2 is gone; key 4 (one friend) comes first.
  ASSERT_TRUE(Tables::Manager::event_friend.LoadTable(
      R"([{"KEY":1,"SLOT":2,"FRIEND_STACK":3,"REWARD":7},{"KEY":4,"SLOT":0,"FRIEND_STACK":1,"REWARD":9}])", false));
  auto again = OpenFrame();
  ASSERT_TRUE(again);
  // Only a reused frame can still hold the slots and steps of the old table; a new one would pass
  // the checks below without testing that.
  ASSERT_EQ(again.InstanceId(), frame.InstanceId()) << "the reward centre hands the frame out again";
  EXPECT_EQ(again->VisibleSlots().size(), 2u) << "one invite slot per row now held";
  using State = RC::SlotItem::UiFriendRewardSlot::State;
  EXPECT_EQ(again->uiframeSlot[0]->CurrentState(), State::Open) << "one friend of one";
  // The text carries the friend count of the new rows: 1 for key 4, which SLOT 0 puts first, and 3
  // for key 1, which asked for one friend before the reload.
  EXPECT_EQ(again->uiframeSlot[0]->labelReward->text(), Zov::Text::Format(ToLocalize(100990), 1));
  EXPECT_EQ(again->uiframeSlot[1]->CurrentState(), State::Lock) << "one friend of three";
  EXPECT_EQ(again->uiframeSlot[1]->labelReward->text(), Zov::Text::Format(ToLocalize(100990), 3));
}

TEST_F(FriendInviteFixture, AReceivedStepStaysClosedAStepAtTheCountOpensAndEmptySlotsOfferTheCode) {
  // One friend, the step with key 2 already received, and a mentor registered. The received list
  // names steps by KEY, so "2" is the widget at index 0.
  AnswerCheck(FriendJson("a1", "Ann", "ff0000"), "", R"("2")", FriendJson("m1", "Mentor"));
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  auto slots = frame->VisibleSlots();
  ASSERT_EQ(slots.size(), 3u);
  using SlotState = RC::SlotItem::UiFriendInviteSlot::eState;
  EXPECT_EQ(slots[0]->State(), SlotState::eFriend);
  // The name would be "[ff0000]Ann", which a label could read as a colour code. The opening
  // bracket is written as "[[]", so the label shows the tag's characters instead.
  EXPECT_EQ(slots[0]->labelNickname->text(), "[[]ff0000]Ann") << "a guild tag is shown as typed, not as a colour";
  EXPECT_EQ(slots[0]->labelLevel->text(), "Lv.7");
  EXPECT_EQ(slots[0]->labelForce->text(), "3,000,000,000");
  EXPECT_EQ(slots[0]->labelSector->text(), "#12");
  // Only one friend for three slots: the second slot turns into an offer to invite.
  EXPECT_EQ(slots[1]->State(), SlotState::eInvite);
  EXPECT_TRUE(Shown(slots[1]->widgetInvite));
  using State = RC::SlotItem::UiFriendRewardSlot::State;
  // A received step is closed before the friend count is looked at; by the count alone, one of
  // two, it would be locked.
  EXPECT_EQ(frame->uiframeSlot[0]->CurrentState(), State::Close) << "received, though one friend is below two";
  EXPECT_EQ(frame->uiframeSlot[1]->CurrentState(), State::Open) << "one friend of one";
  EXPECT_FALSE(Shown(frame->widgetBottom));
  EXPECT_TRUE(Shown(frame->widgetMentorInfo));
  EXPECT_EQ(frame->labelNickname->text(), "Mentor");
}

TEST_F(FriendInviteFixture, ACodeIsRegisteredOnlyAfterItsOwnerIsConfirmed) {
  // Without a mentor the code entry is shown, which the taps on the send button need.
  AnswerCheck("", "", "");
  // The lookup and the registration answer with the same person under different field names.
  answers[kOwner] = R"({"status":0,"owner_info":)" + FriendJson("o1", "Owner") + "}";
  answers[kRegister] = R"({"status":0,"mentor_info":)" + FriendJson("o1", "Owner") + "}";
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  // Clears the calls made while opening, so that the next check sees only what the tap sends.
  TakeCalls();
  Tap(frame->buttonSend);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "an empty code sends nothing";

  Type(frame->inputChat, "ZX-99");
  Tap(frame->buttonSend);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{kOwner});
  // The lookup was the only call, so the last body is its body.
  EXPECT_NE(bodies.back().find(R"("invitation_code":"ZX-99")"), std::string::npos) << bodies.back();
  auto popup = Zov::UI_::GetTopPopup<RC::PopUp::UiPopupCodeinfo>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelNickname->text(), "Owner");
  // Closing is the way to decline: the lookup alone must not bind the player to the code's owner.
  Tap(popup->buttonClose);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "closing the owner's popup registers nothing";

  // The code is not typed again. The input still holds it after the popup was closed, so this tap
  // starts a second lookup.
  Tap(frame->buttonSend);
  Settle();
  StepFrames(25);
  popup = Zov::UI_::GetTopPopup<RC::PopUp::UiPopupCodeinfo>();
  ASSERT_TRUE(popup);
  // Drops the second lookup, so the check after the tap sees the registration alone.
  TakeCalls();
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRegister});
  // The registration sends the code that was looked up.
  EXPECT_NE(bodies.back().find(R"("invitation_code":"ZX-99")"), std::string::npos) << bodies.back();
  // The frame was not opened again, so the card appears from the registration's answer.
  EXPECT_TRUE(Shown(frame->widgetMentorInfo)) << "the mentor card replaces the code entry";
}

TEST_F(FriendInviteFixture, AGuestOnlyAccountIsToldToSignInAndSendsNoCode) {
  // Read at the moment the framework asks, so it is enough to set it before the tap.
  signedIn = false;
  AnswerCheck("", "", "");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  Type(frame->inputChat, "ZX-99");
  TakeCalls();
  Tap(frame->buttonSend);
  Settle();
  StepFrames(25);
  // The refusal comes before any request: not even the owner is looked up.
  EXPECT_TRUE(TakeCalls().empty());
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(100998));
}

TEST_F(FriendInviteFixture, AFriendsMissionsAreOrderedReadyFirstAndAReadyOneIsClaimed) {
  AnswerCheck(FriendJson("a1", "Ann"), "", "");
  // The server's order is 5, 3, 9, 1 and differs from the order expected below, so the popup has
  // to sort. The flags are 2 for a mission that is ready, 1 for one still running and 3 for one
  // already claimed.
  answers[kMission] =
      R"({"status":0,"mission_list":{"a":{"mission_id":5,"value":1200,"flags":2,"goal":5000},)"
      R"("b":{"mission_id":3,"value":1,"flags":1,"goal":5},"c":{"mission_id":9,"value":5,"flags":3,"goal":5},)"
      R"("d":{"mission_id":1,"value":2,"flags":1,"goal":5}}})";
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  TakeCalls();
  Tap(frame->VisibleSlots().at(0)->buttonInfo);
  Settle();
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<RC::PopUp::UiPopupFriendsinfo>();
  ASSERT_TRUE(popup);
  // The missions' answer is followed by a new check, which refreshes the frame behind the popup.
  EXPECT_EQ(TakeCalls(), (V{kMission, kCheck}));
  V order;
  for (const auto& slot : popup->VisibleSlots()) order.push_back(std::to_string(slot->Mission().mission_id));
  // Ready (5) comes first, then the running ones by id (1 before 3, though the server sent 3
  // first), and the claimed one (9) last.
  EXPECT_EQ(order, (V{"5", "1", "3", "9"}));
  const auto ready = popup->VisibleSlots().at(0);
  EXPECT_EQ(ready->labelGauge->text(), "1,200/5,000");
  // A ready mission shows the box that can be tapped and hides the other; a claimed one, last in
  // the order, shows the check mark.
  EXPECT_TRUE(Shown(ready->buttonBoxOn));
  EXPECT_FALSE(Shown(ready->buttonBoxOff));
  EXPECT_TRUE(Shown(popup->VisibleSlots().at(3)->spriteBoxCheck));
  // The claim's answer brings a whole new list with a single mission, so the popup has to drop its
  // other cells and not merge the two lists.
  answers[kReward] = R"({"status":0,"mission_list":{"x":{"mission_id":7,"value":4,"flags":1,"goal":5}}})";
  Tap(ready->buttonBoxOn);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReward, kCheck}));
  // The claim's answer re-sorts the open popup; the reused first cell now
  // holds a mission with no table row: no title, progress or gauge text.
  ASSERT_EQ(popup->VisibleSlots().size(), 1u);
  const auto reused = popup->VisibleSlots().at(0);
  // The same cell is filled again, so texts left from mission 5, such as "1,200/5,000", would show
  // here if they were not cleared.
  EXPECT_EQ(reused, ready);
  EXPECT_EQ(reused->labelGauge->text(), "");
  EXPECT_EQ(reused->labelTitle->text(), "");
  // The answer gives 4 of 5, but without a table row the gauge stays at 0.
  EXPECT_EQ(reused->progressbarGauge->value(), 0);
  EXPECT_TRUE(Shown(reused->buttonBoxOff));
}

// The frame's reward alarms follow a friend's missions and a claim also when
// the player closed the friend popup before the answer came; the claim's
// toast belongs to the popup and shows only while it is open.
TEST_F(FriendInviteFixture, AFriendsMissionsAndAClaimStillRefreshTheAlarmsWhenThePopupClosedFirst) {
  namespace Toasts = Zov::Data::Local::ToastMessage;
  namespace ToastViews = Zov::Scene::Ui::Content::ToastMessage;
  AnswerCheck(FriendJson("a1", "Ann"), "", "");
  answers[kMission] = R"({"status":0,"mission_list":{"a":{"mission_id":5,"value":5,"flags":2,"goal":5}}})";
  // After the claim the mission has flags 3, so it can no longer be claimed.
  answers[kReward] = R"({"status":0,"mission_list":{"a":{"mission_id":5,"value":5,"flags":3,"goal":5}}})";
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  // Opens the first friend's popup and returns what is on top, which may be an empty Ref; callers
  // assert on it. It is used again for each of the three rounds below.
  const auto popupOf = [&] {
    Tap(frame->VisibleSlots().at(0)->buttonInfo);
    Settle();
    StepFrames(25);
    return Zov::UI_::GetTopPopup<RC::PopUp::UiPopupFriendsinfo>();
  };
  // The claim answered while the popup is open toasts.
  TakeCalls();
  auto popup = popupOf();
  ASSERT_TRUE(popup && !popup->VisibleSlots().empty());
  EXPECT_EQ(TakeCalls(), (V{kMission, kCheck}));
  Tap(popup->VisibleSlots().at(0)->buttonBoxOn);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReward, kCheck}));
  EXPECT_TRUE(Toasts::ToastMessage::GetData<ToastViews::ToastMessageCenterScroll::Data>());
  // Removes every waiting toast of this kind. One left over would make the later check for no
  // toast fail although the second claim had added none.
  while (Toasts::ToastMessage::Exist<ToastViews::ToastMessageCenterScroll::Data>()) {
    Toasts::ToastMessage::RemoveData<ToastViews::ToastMessageCenterScroll::Data>();
  }
  popup->Close();
  StepFrames(10);

  // Closes the popup, then the held call of `path` is answered.
  const auto answerAfterClosing = [&](const std::string& path) {
    // The order matters: the popup has to be gone before the answer arrives. It closes whatever
    // `popup` holds at that time, as the variable is captured by reference.
    popup->Close();
    StepFrames(10);
    // Ends the holding of this path, so that later calls to it are answered as usual.
    unanswered.erase(path);
    // The last request is taken to be the held one, so nothing else may be sent between the tap
    // and this point.
    http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(answers[path]));
    Settle();
  };

  // The claim answered after the popup closed.
  answers[kMission] = R"({"status":0,"mission_list":{"a":{"mission_id":5,"value":5,"flags":2,"goal":5}}})";
  popup = popupOf();
  ASSERT_TRUE(popup && !popup->VisibleSlots().empty());
  TakeCalls();
  unanswered.insert(kReward);
  Tap(popup->VisibleSlots().at(0)->buttonBoxOn);
  Settle();
  // The claim alone has gone out; the check that refreshes the alarms waits for its answer.
  ASSERT_EQ(TakeCalls(), V{kReward});
  answerAfterClosing(kReward);
  // The refresh belongs to the frame, so it still runs after the popup is gone.
  EXPECT_EQ(TakeCalls(), V{kCheck});
  EXPECT_FALSE(Toasts::ToastMessage::GetData<ToastViews::ToastMessageCenterScroll::Data>())
      << "no toast over what the player went to";

  // The missions answered after the popup closed.
  unanswered.insert(kMission);
  popup = popupOf();
  // Unlike the rounds before, the slots are not checked: the missions have not been answered yet,
  // so there is nothing to show.
  ASSERT_TRUE(popup);
  ASSERT_EQ(TakeCalls(), V{kMission});
  answerAfterClosing(kMission);
  // Here it is the missions' late answer that starts the refresh, with no claim involved.
  EXPECT_EQ(TakeCalls(), V{kCheck});
}

}  // namespace
}  // namespace FriendInviteTest
