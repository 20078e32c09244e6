// One private conversation as the player uses it: the room's messages in the
// chat's bubble list, a message typed and sent that shows in the room once
// the server files it, the pause between two messages, a refused send, the
// page closed while its answer is on the way and opened again on another
// room, the lock box and leaving, and the guild room's rank step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/date_text.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "data/store/categories/messenger.h"
#include "data/store/local/chat_param.h"
#include "data/tables/game_config_table.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/response_code.h"
#include "net/socket/socket_seams.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "screens/chat/chat_frame_types.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/messenger_chat_frames.h"
#include "screens/chat/ui_frame_chatting_list.h"
#include "screens/chat/ui_frame_speech_bubble.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/messenger/ui_messenger.h"
#include "screens/mail/messenger/ui_popup_select_guild_rank.h"

namespace MessengerPageTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Result;
namespace Ch = Zov::Scene::Ui::Content::Chatting;
namespace P = Zov::Data::Source::Packet;
using Page = Zov::Scene::Ui::Content::Mail::Messenger::UiMessenger;
using V = std::vector<std::string>;

// The tests talk to the page as the player does, through its input, buttons and boxes, while
// canned answers keyed by these paths play the server. Rooms are fetched into the store first,
// then the page is opened on a room id and asks for that room's messages; what the server files is
// read back from the bubbles as plain text. Pending answers arrive in Settle, so a check placed
// before it sees the page while a request is still on its way.
constexpr const char* kRooms = "/api/user/account/private_message/get_recent";
constexpr const char* kMessages = "/api/user/account/private_message/get_list";
constexpr const char* kSend = "/api/user/account/private_message/send";
constexpr const char* kSendGuild = "/api/user/account/private_message/guild_member";
constexpr const char* kLockRoom = "/api/user/account/private_message/lock";
constexpr const char* kLeave = "/api/user/account/private_message/leave";
// The account set up as the player's; messages carrying this id are the player's own.
constexpr const char* kMe = "dev-account-1";
// The two messages of Vega's sample conversation, oldest first, as the bubbles should read from
// top to bottom.
const std::vector<std::string> kVegaConversation{"Are you free for the raid tonight?",
                                                 "Rally at the gate in ten minutes, bring the cruisers."};

// Adds what the chat parts need to the mail fixture: their frame types, the pause setting, the
// chat parameter maker and an account of the player's own.
class MessengerPageTest : public MailTest::MailFixture {
 protected:
  std::vector<std::string> MoreFrameNames() const override { return {"UiMessenger"}; }
  void SetUp() override {
    MailFixture::SetUp();
    Ch::LinkChatFrameTypes();
    Ch::InstallMessengerChatFrames();
    // Sets the pause between two messages to 3 seconds, which the sending test first runs into and
    // then waits out with a step of 3.1.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CHAT_WARNING_MIN_TIME","VALUE":"3"}])", false));
    // The line's parameter as the client makes it (start-up installs the same).
    Zov::Net::Socket::Store().MakeChatParam = [](const std::string& message) {
      return Zov::Data::Local::ChattingMessage::Source::ChatParam::MakeChatParam(message);
    };
    // The account's facts go to the triggers, which these tests do not run.
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = kMe;
    // Storing the account is what lets a message be told apart as the player's own or the
    // partner's.
    Zov::Data::Manager::UpdateSourceData({account});
  }
  // The parameter maker and the config table are shared state outside the fixture, so they are put
  // back before the base tears down the rest.
  void TearDown() override {
    Zov::Net::Socket::Store().MakeChatParam = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    MailFixture::TearDown();
  }
  // A sample answer of the development server's messenger folder.
  static std::string Messenger(const std::string& file) {
    const std::string fields = Asset("assets/devserver/web/api/user/account/private_message/" + file);
    // The sample files lack a status, so one is put in place of the opening brace to make the
    // answer a success.
    return "{\"status\":0," + fields.substr(fields.find('{') + 1);
  }
  // The rooms as the room list fetched them, then the conversation opened
  // as the room's entry opens it, its messages answered from the samples.
  Ref<Page> OpenRoom(const std::string& roomId) {
    // The rooms must be in the store before the page opens, since the page takes its title, date
    // and lock from the cached room.
    answers[kRooms] = Messenger("get_recent.json");
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MessengerGetRooms>());
    Settle();
    // Rooms other than Vega's are answered with an empty conversation.
    answers[kMessages] =
        roomId == "acc-vega" ? Messenger("get_list/acc-vega.json") : std::string(R"({"status":0,"message_list":[]})");
    // Calls are cleared here and not at the end, so the requests made by opening the page remain
    // for the caller to check.
    TakeCalls();
    auto page = Zov::UI_::OpenContent<Page>();
    if (page) page->SetData(roomId);
    Settle();
    StepFrames(3);
    return page;
  }
  static Ref<Ch::UiFrameChattingInputZone> Zone(const Ref<Page>& page) {
    return page->inputZone.As<Ch::UiFrameChattingInputZone>();
  }
  static Ref<Ch::UiFrameChattingList> List(const Ref<Page>& page) {
    return page->chattingList.As<Ch::UiFrameChattingList>();
  }
  // The bubbles' texts as the player reads them, top to bottom.
  static V Texts(const Ref<Page>& page) {
    // The active items are not taken to be in reading order, hence the sort by index. They are the
    // rows the scroll view has in use, so the result covers a short conversation whole but a long
    // one in part.
    auto items = List(page)->ScrollView()->ActivateItems();
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
    V out;
    for (const auto& item : items) {
      if (auto bubble = item.Instance.As<Ch::UiFrameSpeechBubble>()) {
        // Reduces the label to what is visible: escaped brackets come back as typed, while working
        // markup would vanish from the text.
        out.push_back(Widgets::ParseMarkup(bubble->labelContents->text(), true).plain);
      }
    }
    return out;
  }
  void TypeAndSend(const Ref<Page>& page, const std::string& text) {
    Type(Zone(page)->inputChat, text);
    Tap(Zone(page)->buttonSend);
  }
  static bool Has(const std::string& body, const std::string& part) { return body.find(part) != std::string::npos; }
};

TEST_F(MessengerPageTest, APrivateMessageSentIsShownInItsRoomOnceTheServerFilesIt) {
  auto page = OpenRoom("acc-vega");
  ASSERT_TRUE(page);
  const std::string ask = BodyOf(kMessages);
  EXPECT_TRUE(Has(ask, R"("target_account_id":"acc-vega")")) << ask;
  EXPECT_TRUE(Has(ask, R"("time_before":1767089000)")) << "before the room's last message: " << ask;
  // The header is compared with the stored room's own texts, so the test does not repeat how they
  // are put together.
  const auto room = Zov::Data::Manager::Messenger::GetRoomById("acc-vega");
  ASSERT_TRUE(room);
  EXPECT_EQ(page->labelName->text(), Widgets::EscapeMarkup(room->ListTitle()));
  EXPECT_EQ(page->labelDate->text(), room->LastMessageSendTimeText());
  EXPECT_EQ(page->labelSend->text(), "Send");
  EXPECT_FALSE(page->toggleLock->IsToggle());
  EXPECT_EQ(Texts(page), kVegaConversation) << "oldest first";

  // The filed message has its own id, the player's account id and a time 100 seconds after the
  // 1767089000 asked for above, which places it at the end of the conversation.
  answers[kSend] = R"({"status":0,"new_message":{"object_id":"pm-sent-1","account_id":"dev-account-1",)"
                   R"("sender_name":"Dev Commander","time_stamp":1767089100,"message":"On my way [b]now[/b]",)"
                   R"("chat_type":0}})";
  TakeCalls();
  TypeAndSend(page, "On my way [b]now[/b]");
  // Comes before Settle, so the input is seen to empty without waiting for the server.
  EXPECT_EQ(Zone(page)->InputValue(), "") << "the input empties as the message goes";
  Settle();
  StepFrames(2);
  const std::string sent = BodyOf(kSend);
  // One request and no more: the new line comes from the send's own answer, not from fetching the
  // conversation again.
  EXPECT_EQ(TakeCalls(), V{kSend});
  EXPECT_TRUE(Has(sent, R"("target_account_id":"acc-vega")")) << sent;
  // The text travels unescaped; escaping belongs to display. If the label took it raw, the bubble
  // would read "On my way now" and the comparison below would fail.
  EXPECT_TRUE(Has(sent, R"("contents":"On my way [b]now[/b]")")) << sent;
  EXPECT_TRUE(Has(sent, R"("param":")")) << "the line's chat parameter goes with it: " << sent;
  V expected = kVegaConversation;
  expected.push_back("On my way [b]now[/b]");
  EXPECT_EQ(Texts(page), expected) << "shown as typed, at the end of the room";
  ASSERT_TRUE(List(page)->Messages() && !List(page)->Messages()->empty());
  EXPECT_TRUE(List(page)->Messages()->back()->isMine());

  // A second message within the pause is refused and stays in the input.
  TypeAndSend(page, "and the frigates");
  EXPECT_EQ(ui->toasts, V{"Wait a moment before sending again."});
  // A message refused by the pause keeps its text, unlike one that was sent, so the player need
  // not type it again.
  EXPECT_EQ(Zone(page)->InputValue(), "and the frigates");
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  // One frame of 3.1 seconds passes the 3 second pause; the next tap then sends what is still in
  // the input.
  StepFrame(3.1);
  StepFrames(2);
  Tap(Zone(page)->buttonSend);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kSend}) << "after the pause the same text goes";
}

// A long conversation is read back by dragging its bubbles, the partner's
// and the player's own, as in the sector chat.
TEST_F(MessengerPageTest, AFingerDraggedOnABubbleScrollsALongConversation) {
  std::string list;
  for (int i = 0; i < 120; ++i) {
    const bool mine = i % 2 == 1;
    if (!list.empty()) list += ",";
    list += R"({"object_id":"pm-long-)" + std::to_string(i) + R"(","account_id":")" +
            (mine ? std::string(kMe) : std::string("acc-vega")) + R"(","sender_name":")" + (mine ? "Me" : "Vega") +
            R"(","time_stamp":)" + std::to_string(1767000000 + i * 60) + R"(,"message":"line )" + std::to_string(i) +
            R"(","chat_type":0})";
  }
  answers[kRooms] = Messenger("get_recent.json");
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MessengerGetRooms>());
  Settle();
  answers[kMessages] = R"({"status":0,"message_list":[)" + list + "]}";
  auto page = Zov::UI_::OpenContent<Page>();
  ASSERT_TRUE(page);
  page->SetData("acc-vega");
  Settle();
  StepFrames(3);
  // Confirms that the conversation is long enough to scroll before the drag is judged.
  ASSERT_GT(List(page)->ScrollView()->ItemCount(), 100);
  auto sv = List(page)->ScrollView();
  auto view = sv->ScrollView();
  ASSERT_TRUE(view && view->panel());
  for (const bool mine : {false, true}) {
    SCOPED_TRACE(mine ? "the player's own bubble" : "the partner's bubble");
    // Starts each round at the newest lines, so there are older ones to pull down, and gives the
    // view 30 frames to come to rest.
    sv->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
    StepFrames(30);
    const auto corners = view->panel()->worldCorners();
    // Corners 0 and 2 lie opposite each other, so the mean of their heights is the middle of the
    // visible area.
    const float middle = (corners[0].y + corners[2].y) * 0.5f;
    Ref<Ch::UiFrameSpeechBubble> bubble;
    for (const auto& item : sv->ActivateItems()) {
      auto b = item.Instance.As<Ch::UiFrameSpeechBubble>();
      if (!b || !b->sceneObject()->activeInHierarchy()) continue;
      const int line = std::stoi(Widgets::ParseMarkup(b->labelContents->text(), true).plain.substr(5));
      if ((line % 2 == 1) != mine) continue;
      // Keeps the bubble nearest the middle, away from the edges, where a row in use may lie
      // outside the visible area and could not be touched.
      if (!bubble || std::abs(b->spriteBackground->transform()->position().y - middle) <
                         std::abs(bubble->spriteBackground->transform()->position().y - middle)) {
        bubble = b;
      }
    }
    ASSERT_TRUE(bubble);
    auto box = bubble->spriteBackground->sceneObject()->GetComponent<Widgets::BoxCollider>();
    ASSERT_TRUE(box);
    // The touch goes to the centre of the background's collider, turned from local to world to
    // screen coordinates, so it lands on the bubble and not on the space beside it.
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(
        bubble->spriteBackground->transform()->TransformPoint(box->center));
    const int before = sv->FirstViewIndex();
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    // A frame has to pass between press and first move for the press to be taken up on the bubble.
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      // Ten steps of 40 make a drag of 400 downwards, spread over frames as a finger would move.
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y - 40.0f * static_cast<float>(i)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y - 400.0f));
    StepFrames(60);
    // With a first visible row of 110 before the drag, it must now be 107 or lower, so a shift of
    // a row or two is not enough.
    EXPECT_LT(sv->FirstViewIndex(), before - 2) << "the finger pulled older lines into view";
  }
}

TEST_F(MessengerPageTest, ARefusedSendShowsNothingInTheRoomAndLogsTheServersCode) {
  auto page = OpenRoom("acc-vega");
  ASSERT_TRUE(page);
  // A status other than 0 is a refusal, and the answer carries no new_message.
  answers[kSend] = R"({"status":1012})";
  TakeCalls();
  TypeAndSend(page, "Anyone there?");
  Settle();
  StepFrames(2);
  EXPECT_EQ(TakeCalls(), V{kSend});
  EXPECT_EQ(Texts(page), kVegaConversation) << "the room shows only what the server filed";
  // A send the server refuses does not bring the text back, in contrast to one held up by the
  // pause.
  EXPECT_EQ(Zone(page)->InputValue(), "");
  // The code is turned into text by the same function the network layer offers, so the expected
  // log line follows if its name changes.
  const std::string code = Zov::Net::Web::ResponseCodeToString(static_cast<Zov::Net::Web::ResponseCode>(1012));
  bool logged = false;
  for (const auto& line : log_->Texts()) {
    logged |= Has(line, "MessengerSendMessage: Error Response - Status: " + code);
  }
  EXPECT_TRUE(logged) << "the server's code is logged";
}

TEST_F(MessengerPageTest, APageClosedBeforeItsAnswerShowsNothingOfItWhenOpenedOnAnotherRoom) {
  answers[kRooms] = Messenger("get_recent.json");
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MessengerGetRooms>());
  Settle();
  answers[kMessages] = Messenger("get_list/acc-vega.json");
  auto page = Zov::UI_::OpenContent<Page>();
  ASSERT_TRUE(page);
  page->SetData("acc-vega");
  // Closes between the request and its answer: SetData has asked for the messages, and Settle,
  // which delivers them, comes afterwards.
  page->Close();
  Settle();
  StepFrames(3);
  EXPECT_FALSE(page->IsOpened());
  // Closing the page does not cancel the request; both sample messages end up in the store.
  EXPECT_EQ(Zov::Data::Manager::Messenger::GetMessagesByRoomId("acc-vega").size(), 2u) << "the store took the answer";

  // Kestrel's room: locked, no messages; nothing of Vega's conversation stays.
  page = OpenRoom("acc-kestrel");
  ASSERT_TRUE(page);
  const auto kestrel = Zov::Data::Manager::Messenger::GetRoomById("acc-kestrel");
  ASSERT_TRUE(kestrel);
  EXPECT_EQ(page->labelName->text(), Widgets::EscapeMarkup(kestrel->ListTitle()));
  // Kestrel's conversation is answered empty, so a bubble here could come from nowhere but Vega's.
  EXPECT_TRUE(Texts(page).empty());
  EXPECT_TRUE(page->toggleLock->IsToggle()) << "the room is locked";
  EXPECT_EQ(page->RoomId(), "acc-kestrel");
}

TEST_F(MessengerPageTest, TheLockBoxSendsTheNewStateAndLeavingClosesOnlyOnceTheServerAgrees) {
  auto page = OpenRoom("acc-vega");
  ASSERT_TRUE(page);
  answers[kLockRoom] = R"({"status":0,"lock":true})";
  TakeCalls();
  Tap(page->toggleLock);
  Settle();
  // The request carries the wanted state, not a bare switch: Vega's room was unlocked, so the tap
  // sends true.
  EXPECT_TRUE(Has(BodyOf(kLockRoom), R"("target_account_id":"acc-vega")")) << BodyOf(kLockRoom);
  EXPECT_TRUE(Has(BodyOf(kLockRoom), R"("lock":true)")) << BodyOf(kLockRoom);
  EXPECT_EQ(TakeCalls(), V{kLockRoom});
  // Both the stored room and the box must agree with the answer.
  EXPECT_TRUE(Zov::Data::Manager::Messenger::GetRoomById("acc-vega")->IsLock);
  EXPECT_TRUE(page->toggleLock->IsToggle());

  answers[kLeave] = R"({"status":1012})";
  Tap(page->buttonDelete);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().title, "Notice");
  EXPECT_EQ(ui->boxes.back().message, "Delete the selected mails?");
  // Dismisses the box without consent; the leave request depends on Ok.
  ui->CloseLast(Result::Closed);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "closed without Ok: nothing is sent";
  Tap(page->buttonDelete);
  ui->CloseLast(Result::Ok);
  Settle();
  EXPECT_TRUE(Has(BodyOf(kLeave), R"("target_account_ids":["acc-vega"])")) << BodyOf(kLeave);
  EXPECT_EQ(TakeCalls(), V{kLeave});
  // The page waits for the server's verdict, unlike the room list, which leaves select mode at
  // once.
  EXPECT_TRUE(page->IsOpened()) << "a refused leave keeps the page";

  // Now the same steps meet an accepted leave, whose answer also brings an empty set of rooms.
  answers[kLeave] = R"({"status":0,"recent_message":{},"badge_list":{}})";
  Tap(page->buttonDelete);
  ui->CloseLast(Result::Ok);
  Settle();
  StepFrames(3);
  EXPECT_FALSE(page->IsOpened());
}

TEST_F(MessengerPageTest, TheGuildRoomAsksForRanksAndABlockedPartnerGetsNothing) {
  // The guild room before its first message: no room is cached.
  auto page = OpenRoom(Page::kGuildRoomId);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelName->text(), "Guild room");
  // Today's date on the game clock (the seconds moved on with the frames since).
  const std::string today = Zov::Scene::Ui::Extension::ToLocalTimeText(Vantel::Utility::Timer::Now()).substr(0, 10);
  // The first ten characters hold the date; the time after them is left out.
  EXPECT_EQ(page->labelDate->text().substr(0, 10), today) << page->labelDate->text();
  EXPECT_TRUE(Texts(page).empty());
  // OpenRoom cleared the calls before opening, so this shows that opening the page itself asked
  // for nothing.
  EXPECT_TRUE(TakeCalls().empty()) << "no room, no message request";

  Tap(Zone(page)->buttonSend);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "an empty text sends nothing";
  // The empty text is stopped before the rank step, so no popup is left waiting for a message that
  // does not exist.
  EXPECT_FALSE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Mail::UiPopupSelectGuildRank>());

  TypeAndSend(page, "Muster at dawn");
  auto ranks = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Mail::UiPopupSelectGuildRank>();
  ASSERT_TRUE(ranks) << "the rank popup asks who gets it";
  EXPECT_EQ(Zone(page)->InputValue(), "") << "the input empties at once";
  // So far the message is held back: it goes out from the popup's send button, not from the
  // page's.
  EXPECT_TRUE(TakeCalls().empty());
  answers[kSendGuild] = R"({"status":0,"new_message":{"object_id":"pm-guild-1","account_id":"dev-account-1",)"
                        R"("sender_name":"Dev Commander","time_stamp":1767089100,"message":"Muster at dawn"}})";
  // Lets the popup finish opening before its controls are touched.
  StepFrames(25);
  Tap(ranks->toggleRank5);
  Tap(ranks->buttonSend);
  Settle();
  EXPECT_TRUE(Has(BodyOf(kSendGuild), R"("contents":"Muster at dawn")")) << BodyOf(kSendGuild);
  EXPECT_TRUE(Has(BodyOf(kSendGuild), R"("rank_list":[5])")) << "the ranks checked: " << BodyOf(kSendGuild);
  // The order counts: the message is sent first, and the rooms are fetched after it because no
  // guild room was cached.
  EXPECT_EQ(TakeCalls(), (V{kSendGuild, kRooms})) << "the first guild message has the rooms fetched";
  // The rooms answered here are still the sample's two, without a guild room, and the message must
  // stay on the page all the same.
  EXPECT_EQ(Texts(page), V{"Muster at dawn"});
  page->Close();
  StepFrames(2);

  // A partner the player blocked: a toast, the input emptied, nothing sent.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderUpdateBlockList>(V{"acc-vega"})});
  page = OpenRoom("acc-vega");
  ASSERT_TRUE(page);
  // Toasts and calls from before are cleared, so what follows belongs to the blocked send.
  ui->toasts.clear();
  TakeCalls();
  TypeAndSend(page, "Hello?");
  Settle();
  EXPECT_EQ(ui->toasts, V{"You blocked this player: no message can be sent."});
  // The block empties the input although nothing was sent; the pause, by contrast, leaves the text
  // in place.
  EXPECT_EQ(Zone(page)->InputValue(), "");
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace MessengerPageTest
