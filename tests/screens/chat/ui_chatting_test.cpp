// The chat page as the player uses it: a notice from the server shown in its
// channel and in the HUD's chat strip, a line sent over the socket with its
// waiting copy, failure mark and echo, the send rules, text that reads as
// markup shown as typed, and the channel tabs with their stand-by texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "data/state/social/chat_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/chat_state.h"
#include "data/store/local_manager.h"
#include "data/tables/to_localize.h"
#include "screens/chat/ui_chatting.h"
#include "ui/hud/mainframe/ui_main_frame_chat.h"
#include "ui/hud/chat/ui_frame_chatting_preview.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/input_keyboard_height_tracer.h"

namespace ChatTest {
namespace {

using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

class ChatPageTest : public ChatFixture {};

TEST_F(ChatPageTest, ANoticeOverTheSocketShowsInItsChannelAndInTheHudStrip) {
  Connect();
  auto strip = Zov::UI_::Controllable()->OpenUiFrame<Zov::Scene::Ui::Content::MainFrame::UiMainFrameChat>(false);
  auto page = OpenChat();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SelectedGroupId(), "all");
  server.Send(kChatNotice, R"({"type":2006,"timestamp":1700000000,"object_id":"n1","chat_type":0,"account_id":"acc-ann",)"
                           R"("message":"hello [b]world[/b]","sender_name":"Ann","language":"ENG"})");
  ASSERT_TRUE(Pump([&] { return !Texts(page).empty(); }));
  EXPECT_EQ(Texts(page), V{"hello [b]world[/b]"}) << "shown as typed";
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(Widgets::ParseMarkup(bubble->labelContents->text(), true).runs.empty()) << "no markup comes through";
  EXPECT_EQ(Plain(bubble->labelName), "Ann");
  // A guild line goes to the guild channel, not to the one on show.
  JoinGuild(true);
  server.Send(kChatNotice, R"({"type":2006,"timestamp":1700000001,"object_id":"n2","chat_type":1000,)"
                           R"("account_id":"acc-bo","message":"guild only","sender_name":"Bo"})");
  auto chat = Zov::Data::Manager::Common::ChatMessages();
  ASSERT_TRUE(Pump([&] { return chat->GetMessageGroups(std::string("guild"))->size() == 1; }));
  StepFrames(2);
  EXPECT_EQ(Texts(page), V{"hello [b]world[/b]"});
  ASSERT_TRUE(strip);
  EXPECT_EQ(Plain(strip->previewNow->labelMessage), "hello [b]world[/b]") << "the strip shows the open channel";
}

TEST_F(ChatPageTest, ASendersNameStandsAboveTheBodyOfTheirLineWhateverItsLength) {
  Connect();
  auto page = OpenChat();
  ASSERT_TRUE(page);
  std::string longLine;
  for (int i = 0; i < 60; ++i) longLine += i ? " many words" : "many words";
  for (const std::string& line : {std::string("short"), longLine}) {
    server.Send(kChatNotice, R"({"type":2006,"timestamp":1700000000,"object_id":"n-)" + std::to_string(line.size()) +
                                 R"(","chat_type":0,"account_id":"acc-ann","message":")" + line +
                                 R"(","sender_name":"Ann","language":"ENG"})");
    ASSERT_TRUE(Pump([&] { return !Texts(page).empty() && Texts(page).back() == line; }));
    StepFrames(2);
    auto shown = LastBubble(page);
    ASSERT_TRUE(shown && shown->labelName && shown->spriteBackground);
    const float nameBottom = shown->labelName->worldCorners()[0].y;
    const float bodyTop = shown->spriteBackground->worldCorners()[1].y;
    EXPECT_GE(nameBottom, bodyTop) << "a line of " << line.size() << " characters covers its sender's name";
  }
}

TEST_F(ChatPageTest, ASentLineTravelsOverTheSocketWaitsForItsEchoAndIsMarkedFailedWithoutOne) {
  Connect();
  auto page = OpenChat();
  ASSERT_TRUE(page);
  TypeAndSend(page, "gg [ff0000]red[-]");
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  const std::string sent = Sent(kChatRequest)[0];
  EXPECT_NE(sent.find(R"("chat_type":0)"), std::string::npos) << sent;
  EXPECT_NE(sent.find(R"("message":"gg [ff0000]red[-]")"), std::string::npos) << sent;
  EXPECT_EQ(page->inputZone->InputValue(), "") << "the input empties";
  ASSERT_EQ(Texts(page), V{"gg [ff0000]red[-]"}) << "the waiting copy, as typed";
  auto waiting = LastBubble(page);
  EXPECT_FALSE(Shown(waiting->buttonSendFail));
  // No echo within a second: the copy is marked failed and offers a resend.
  StepFrame(1.1);
  StepFrames(2);
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  ASSERT_EQ(group->size(), 1u);
  EXPECT_TRUE(group->back()->isSendFail);
  EXPECT_TRUE(Shown(LastBubble(page)->buttonSendFail));
  // The echo replaces the copy in place of a second row.
  server.Send(kChatNotice, R"({"type":2006,"timestamp":1700000002,"object_id":"e1","chat_type":0,"account_id":"acc-me",)"
                           R"("message":"gg [ff0000]red[-]","sender_name":"Me"})");
  ASSERT_TRUE(Pump([&] { return group->size() == 1 && group->back()->id == "e1"; }));
  StepFrames(2);
  EXPECT_EQ(Texts(page), V{"gg [ff0000]red[-]"});
  EXPECT_EQ(static_cast<int>(page->chattingList->ScrollView()->ViewData().size()), 1);
  EXPECT_FALSE(Shown(LastBubble(page)->buttonSendFail));
}

TEST_F(ChatPageTest, AFailedLineIsResentWithItsParameterAndWaitsThreeSecondsForItsEcho) {
  Connect();
  auto page = OpenChat();
  TypeAndSend(page, "see 100:200");
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  StepFrame(1.1);
  StepFrames(2);
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble && Shown(bubble->buttonSendFail));
  server.ClearReceived();
  Tap(bubble->buttonSendFail);
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  const std::string resent = Sent(kChatRequest)[0];
  EXPECT_NE(resent.find(R"("message":"see 100:200")"), std::string::npos) << resent;
  EXPECT_NE(resent.find("locations"), std::string::npos) << "the line's parameter goes again: " << resent;
  EXPECT_TRUE(Shown(bubble->spriteWaiting));
  EXPECT_FALSE(Shown(bubble->buttonSendFail));
  StepFrame(3.1);
  StepFrames(2);
  EXPECT_FALSE(Shown(bubble->spriteWaiting));
  EXPECT_TRUE(Shown(bubble->buttonSendFail)) << "no echo within three seconds";
  EXPECT_TRUE(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"))->back()->isSendFail);
}

// The spinner of a resent line turns while it waits, and each resend starts
// it again from the same angle.
TEST_F(ChatPageTest, TheResendSpinnerTurnsWhileItWaitsAndStartsOverOnEachResend) {
  Connect();
  auto page = OpenChat();
  TypeAndSend(page, "again");
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  StepFrame(1.1);
  StepFrames(2);
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble && Shown(bubble->buttonSendFail));
  auto angle = [&bubble] { return bubble->spriteWaiting->transform()->localEulerAngles().z; };
  // Degrees between two angles, whichever way round.
  auto apart = [](float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  };
  std::optional<float> start;
  for (int resend = 0; resend < 2; ++resend) {
    SCOPED_TRACE(resend);
    Tap(bubble->buttonSendFail);
    ASSERT_TRUE(Shown(bubble->spriteWaiting));
    // Where the last wait left it is a third of a turn on; a tap's frames
    // turn it a few degrees at most.
    if (start) {
      EXPECT_LT(apart(angle(), *start), 10.0f) << "started again from the same angle";
    }
    start = angle();
    StepFrame(0.25);
    EXPECT_GT(apart(angle(), *start), 45.0f) << "turning";
    StepFrame(3.1);
    StepFrames(2);
    ASSERT_TRUE(Shown(bubble->buttonSendFail));
  }
}

TEST_F(ChatPageTest, TheSendRulesRefuseWithTheirToastsAndSendNothing) {
  Connect();
  auto page = OpenChat();
  ASSERT_TRUE(page);
  struct Case {
    const char* name;
    std::string text;
    int32_t minLevel;
    int32_t toast;  // 0: no toast
  };
  const Case cases[] = {
      {"an empty line", "", 0, 0},
      {"more than 500 characters", std::string(501, 'a'), 0, Ch::UiChatting::kTextTooLong},
      {"below the command centre level", "hi", 5, Ch::UiChatting::kTextLowLevel},
  };
  auto settings = [](int32_t minLevel) {
    Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"CHAT_MAX_COUNT","VALUE":"99"},{"KEY":"CHAT_MIN_LEVEL","VALUE":")" + std::to_string(minLevel) +
            R"("},{"KEY":"CHAT_WARNING_MIN_TIME","VALUE":"3"},{"KEY":"CHAT_CANCEL_TIME","VALUE":"120"}])",
        false);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings(c.minLevel);
    ui->toasts.clear();
    EXPECT_FALSE(page->SendChat(c.text));
    if (c.toast == Ch::UiChatting::kTextLowLevel) {
      ASSERT_EQ(ui->toasts.size(), 1u);
      EXPECT_NE(ui->toasts[0].find("5"), std::string::npos) << "the level is named: " << ui->toasts[0];
    } else if (c.toast) {
      EXPECT_EQ(ui->toasts, V{ToLocalize(c.toast)});
    } else {
      EXPECT_TRUE(ui->toasts.empty());
    }
  }
  settings(0);
  // Exactly 500 characters pass; a second line within the pause is refused
  // and leaves no waiting copy.
  EXPECT_TRUE(page->SendChat(std::string(500, 'b')));
  ui->toasts.clear();
  EXPECT_FALSE(page->SendChat("again"));
  EXPECT_EQ(ui->toasts, V{ToLocalize(Ch::UiChatting::kTextTooFast)});
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  Pump([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(Sent(kChatRequest).size(), 1u);
  EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"))->size(), 1u);
  // After the pause the next line goes.
  StepFrame(3.1);
  EXPECT_TRUE(page->SendChat("later"));
  // Without a pause setting there is no pause (and no fault): lines go one after another.
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CHAT_MAX_COUNT","VALUE":"99"}])", false);
  StepFrame(3.1);
  EXPECT_TRUE(page->SendChat("one"));
  EXPECT_TRUE(page->SendChat("two"));
}

// A chat ban refuses a line sent by the button with the ban's own toast and
// still empties the input; once the ban has run out the next line goes.
TEST_F(ChatPageTest, AChatBanRefusesTheSendButtonsLineUntilItRunsOut) {
  Connect();
  auto page = OpenChat();
  ASSERT_TRUE(page);
  Zov::Data::Local::Manager::UpdateSourceData<Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting>(
      {std::make_shared<Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting>(1)});
  ui->toasts.clear();
  TypeAndSend(page, "let me speak");
  EXPECT_EQ(ui->toasts, V{ToLocalize(101261)});
  EXPECT_EQ(page->inputZone->InputValue(), "") << "emptied whatever the result";
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  EXPECT_TRUE(group->empty()) << "no waiting copy";
  EXPECT_FALSE(page->IsSendIntervalRunning()) << "a refused line starts no pause";
  // CHAT_WARNING_TOTAL_COOLTIME is 30 seconds.
  StepFrame(30.1);
  ui->toasts.clear();
  TypeAndSend(page, "now then");
  EXPECT_TRUE(ui->toasts.empty());
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  EXPECT_NE(Sent(kChatRequest)[0].find(R"("message":"now then")"), std::string::npos) << Sent(kChatRequest)[0];
}

TEST_F(ChatPageTest, EachChannelSendsItsOwnChatTypeWhateverTabsAreShown) {
  Connect();
  JoinGuild(true);
  auto page = OpenChat();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->VisibleTabs().size(), 2u) << "no VIP chat: all and guild";
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  EXPECT_EQ(page->SelectedGroupId(), "guild");
  TypeAndSend(page, "to the guild");
  ASSERT_TRUE(Pump([&] { return Sent(kChatRequest).size() == 1; }));
  EXPECT_NE(Sent(kChatRequest)[0].find(R"("chat_type":1000)"), std::string::npos) << Sent(kChatRequest)[0];
  // "vip" without VIP chat keeps the tab on show.
  page->SetVieMessageGroup(std::string("vip"));
  EXPECT_EQ(page->SelectedGroupId(), "guild");
}

// A channel's tab counts the lines that came while another was shown, with
// no cap; opening the tab takes the badge away and the lines are no longer new.
TEST_F(ChatPageTest, ATabCountsItsNewLinesUncappedUntilItIsOpened) {
  JoinGuild(true);
  auto page = OpenChat("all");
  ASSERT_TRUE(page);
  for (int i = 0; i < 250; ++i) Say("g" + std::to_string(i), 1000, "guild " + std::to_string(i), "Bo", kChatNow + i);
  StepFrames(2);
  auto tab = page->VisibleTabs()[1];
  ASSERT_EQ(tab->MessageGroupId(), "guild");
  EXPECT_TRUE(Shown(tab->widgetNewChat));
  EXPECT_EQ(tab->labelNewChatCount->text(), "250");
  Tap(tab->Toggle()->button);
  ASSERT_EQ(page->SelectedGroupId(), "guild");
  EXPECT_FALSE(Shown(tab->widgetNewChat));
  EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("guild"))->newCount(), 0);
}

TEST_F(ChatPageTest, TextTypedInOneChannelWaitsThereWhileAnotherIsShown) {
  JoinGuild(true);
  auto page = OpenChat();
  ASSERT_TRUE(page);
  Type(page->inputZone->inputChat, "half a thought");
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  EXPECT_EQ(page->SelectedGroupId(), "guild");
  EXPECT_EQ(page->inputZone->InputValue(), "");
  Tap(page->VisibleTabs()[0]->Toggle()->button);
  EXPECT_EQ(page->SelectedGroupId(), "all");
  EXPECT_EQ(page->inputZone->InputValue(), "half a thought");
}

TEST_F(ChatPageTest, TheGuildChannelsListStartsLowerThanTheOthersToLeaveTheTimelineItsLine) {
  JoinGuild(true);
  Say("t1", 2000, "a guild event", "Bo");
  auto page = OpenChat();
  ASSERT_TRUE(page);
  const auto space = page->transform();
  auto panel = page->chattingList->GetComponent<Widgets::Panel>();
  // The page's frame, which the list is anchored to.
  Ref<Widgets::Widget> frame;
  for (int i = 0; i < space->childCount() && !frame; ++i) {
    if (space->GetChild(i)->sceneObject()->name() == "bg") frame = space->GetChild(i)->sceneObject()->GetComponent<Widgets::Widget>();
  }
  ASSERT_TRUE(frame);
  auto pageTop = [&] { return frame->GetSides(space)[1].y; };
  auto listTop = [&] { return panel->GetSides(space)[1].y; };
  auto listBottom = [&] { return panel->GetSides(space)[3].y; };
  const float bottom = listBottom();
  EXPECT_NEAR(listTop(), pageTop() - 97.0f, 0.5f) << "the world channel";
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  ASSERT_EQ(page->SelectedGroupId(), "guild");
  EXPECT_NEAR(listTop(), pageTop() - 177.0f, 0.5f) << "the guild channel, under the timeline's line";
  EXPECT_NEAR(listBottom(), bottom, 0.5f) << "the bottom stays above the input";
  EXPECT_LE(listTop(), page->timelinePreview->GetComponent<Widgets::Widget>()->GetSides(space)[3].y + 0.5f)
      << "the timeline's line is not over the list";
  Tap(page->VisibleTabs()[0]->Toggle()->button);
  EXPECT_NEAR(listTop(), pageTop() - 97.0f, 0.5f);
}

TEST_F(ChatPageTest, LeavingTheGuildEmptiesItsChannelAndTheNextOpeningFallsBackToAll) {
  JoinGuild(true);
  Say("g1", 1000, "for members", "Bo");
  auto page = OpenChat();
  ASSERT_TRUE(page);
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  ASSERT_EQ(Texts(page), V{"for members"});
  JoinGuild(false);
  StepFrames(2);
  EXPECT_TRUE(Texts(page).empty());
  EXPECT_TRUE(Shown(page->widgetNoGuild));
  page->Close();
  StepFrames(3);
  EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->lastMessageGroup()->Id(), "all");
}

TEST_F(ChatPageTest, TheTimelineIsReadFromTheGuildChannelAndLeavingItReopensOnTheGuild) {
  JoinGuild(true);
  Say("t1", 2000, "The guild grew", "Bo");
  auto page = OpenChat("guild");
  ASSERT_TRUE(Shown(page->timelinePreview));
  Tap(page->timelinePreview);
  EXPECT_EQ(page->SelectedGroupId(), "timeline");
  EXPECT_FALSE(Shown(page->inputZone)) << "the timeline takes no input";
  EXPECT_TRUE(Shown(page->buttonTimelineArrow));
  page->Close();
  StepFrames(3);
  EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->lastMessageGroup()->Id(), "guild");
  page = OpenChat();
  EXPECT_EQ(page->SelectedGroupId(), "guild");
  EXPECT_TRUE(Shown(page->inputZone));
}

// The guild timeline's line above the guild channel names the guild master
// with the master's badge, whatever the master's position, and lays its
// line out again whenever the badge changes size.
TEST_F(ChatPageTest, TheTimelinesLineShowsTheMastersBadgeAndFollowsItsSize) {
  JoinGuild(true);
  Say("t1", 2000, "The guild grew", "Boss");
  auto page = OpenChat("guild");
  auto preview = page->timelinePreview;
  ASSERT_TRUE(Shown(preview) && Shown(preview->widgetTextZone));
  ASSERT_TRUE(Shown(preview->widgetLeader)) << "the master, with no position";
  EXPECT_EQ(Plain(preview->labelLeader), ToLocalize(Ch::UiFrameGuildTimelinePreview::kTextMaster));
  EXPECT_EQ(Plain(preview->labelSender), "Boss");
  const float before = preview->labelSender->transform()->localPosition().x;
  preview->widgetLeader->width(preview->widgetLeader->width() + 100);
  StepFrames(2);
  EXPECT_NE(preview->labelSender->transform()->localPosition().x, before) << "the line is laid out again around the badge";
}

TEST_F(ChatPageTest, TheNoticeRowCountsUnreadAndNewMessagesUpToTheCap) {
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  for (int i = 0; i < 150; ++i) {
    auto m = std::make_shared<Zov::Data::Target::DataChat::Message>(*Notice("u" + std::to_string(i), 0, "x", "Ann"));
    group->push_back(m);
  }
  page->OnUpdateNotice();
  EXPECT_EQ(page->labelUpperNotice->text(), ToLocalize(Ch::UiChatting::kTextUnread) + " 99");
  EXPECT_EQ(page->labelNewNotice->text(), ToLocalize(Ch::UiChatting::kTextNew) + " 99");
}

// Lines that name the player are counted apart from the other unread lines,
// without the cap, and a tap on that notice brings the nearest one above the
// view to its top.
TEST_F(ChatPageTest, TheUpperNoticeCountsMentionsUncappedAndATapShowsTheNearestOne) {
  // The lines come to the world channel while the guild's is shown.
  JoinGuild(true);
  auto page = OpenChat("guild");
  ASSERT_TRUE(page);
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  for (int i = 0; i < 150; ++i) {
    auto n = Notice("u" + std::to_string(i), 0, "x " + std::to_string(i), "Ann", kChatNow + i);
    // The first 120 lines name the player, the last 30 do not.
    if (i < 120) n->param = R"({"hashTags":[{"username":"Me","account_id":"acc-me"}]})";
    group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*n));
  }
  ASSERT_EQ(group->tagMeCount(), 120);
  Tap(page->VisibleTabs()[0]->Toggle()->button);
  ASSERT_EQ(page->SelectedGroupId(), "all");
  ASSERT_TRUE(Shown(page->buttonUpperNotice));
  EXPECT_EQ(page->labelUpperNotice->text(), ToLocalize(Ch::UiChatting::kTextMentions) + " 120") << "not capped at 99";
  EXPECT_FALSE(Shown(page->spriteUpperNoticeBubble));
  auto sv = page->chattingList->ScrollView();
  ASSERT_GT(sv->FirstViewIndex(), 119) << "the list opens on its newest lines";
  Tap(page->buttonUpperNotice);
  StepFrames(90);
  // The last line naming the player stands at the top of the view (the view
  // keeps one row of margin above it).
  EXPECT_GE(sv->FirstViewIndex(), 118);
  EXPECT_LE(sv->FirstViewIndex(), 119);
  const V texts = Texts(page);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "x 119"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "x 149"), texts.end()) << "the view left the newest lines";
}

// The on-screen keyboard lifts the input zone to sit on it and the list's
// view ends above the zone; when it goes down, both return and a list that
// stood at its newest message still does.
TEST_F(ChatPageTest, TheInputZoneRidesOnTheKeyboardAndTheListsViewEndsAboveIt) {
  auto page = OpenChat();
  ASSERT_TRUE(page && page->inputKeyboardHeightTracer && page->widgetRoot);
  for (int i = 0; i < 30; ++i) Say("k" + std::to_string(i), 0, "line " + std::to_string(i), "Ann", kChatNow + i);
  StepFrames(5);
  auto sv = page->chattingList->ScrollView();
  ASSERT_TRUE(sv);
  ASSERT_TRUE(sv->IsBottomPosition()) << "the list shows its newest message";
  const auto space = page->transform();
  auto zoneBottom = [&] { return page->widgetRoot->GetSides(space)[3].y; };
  auto zoneTop = [&] { return page->widgetRoot->GetSides(space)[1].y; };
  auto viewBottom = [&] { return page->chattingList->GetComponent<Widgets::Panel>()->GetSides(space)[3].y; };
  const float zoneBefore = zoneBottom(), viewBefore = viewBottom();
  const float keyboardTop = page->inputKeyboardHeightTracer->GetComponent<Widgets::Widget>()->GetSides(space)[1].y;
  EXPECT_NEAR(zoneBefore, keyboardTop, 0.5f) << "the zone sits on the (closed) keyboard";
  EXPECT_GE(viewBefore, zoneTop() - 0.5f) << "the view ends above the zone";

  // A keyboard a third of the screen high.
  auto tracer = page->inputKeyboardHeightTracer;
  tracer->MaxTestHeight = 0.3f;
  tracer->Speed = 3.0f;
  tracer->IsTest = true;
  StepFrames(20);
  ASSERT_TRUE(tracer->IsActive());
  EXPECT_GT(zoneBottom(), zoneBefore + 300.0f) << "the zone rides on the keyboard";
  EXPECT_GE(viewBottom(), zoneTop() - 0.5f) << "the view still ends above the zone";
  EXPECT_GT(viewBottom(), viewBefore + 300.0f);

  StepFrames(120);
  EXPECT_FALSE(tracer->IsActive());
  EXPECT_NEAR(zoneBottom(), zoneBefore, 0.5f);
  EXPECT_NEAR(viewBottom(), viewBefore, 0.5f);
  EXPECT_TRUE(sv->IsBottomPosition()) << "back at the newest message";
}

}  // namespace
}  // namespace ChatTest
