// The message list as the player reads it: 500 messages open with only the
// rows in view made, a new message costs one row (and does not move a view
// scrolled up), a cancelled message of the player's offers its text back only
// inside the cancel window, and a translation toggles in place, while an
// answer for a channel no longer shown changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "data/records/mail_records.h"
#include "data/state/social/chat_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/chat_state.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/chat/chat_ui_seams.h"
#include "screens/chat/ui_popup_chatting_bubble_touch.h"

namespace ChatTest {
namespace {

using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

class ChatListTest : public ChatFixture {
 protected:
  static void Fill(int count) {
    auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
    for (int i = 0; i < count; ++i) {
      group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(
          *Notice("h" + std::to_string(i), 0, "line " + std::to_string(i), "Ann")));
    }
  }
};

TEST_F(ChatListTest, FiveHundredMessagesOpenWithOnlyTheVisibleRowsAndANewOneCostsOneRow) {
  Fill(500);
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto sv = page->chattingList->ScrollView();
  ASSERT_EQ(static_cast<int>(sv->ViewData().size()), 500);
  const size_t live = sv->ActivateItems().size();
  EXPECT_LT(live, 30u) << "rows in view only";
  EXPECT_EQ(Texts(page).back(), "line 499") << "opens at the newest";
  const auto* pool = sv->Pool("speech");
  ASSERT_TRUE(pool);
  const int made = pool->CreatedCount();
  const int firstTop = sv->ViewData().front().Top;
  Say("new", 0, "fresh", "Bo");
  StepFrames(2);
  EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"))->size(), 501u);
  EXPECT_EQ(static_cast<int>(sv->ViewData().size()), 501);
  EXPECT_EQ(sv->ViewData().front().Top, firstTop) << "the rows before stay where they were";
  EXPECT_LE(pool->CreatedCount(), made + 1);
  EXPECT_EQ(Texts(page).back(), "fresh") << "at the bottom the view follows";
  // Scrolled up, a new message does not move the view.
  sv->Focus(100, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  const int first = sv->FirstViewIndex();
  Say("newer", 0, "later", "Bo");
  StepFrames(2);
  EXPECT_EQ(static_cast<int>(sv->ViewData().size()), 502);
  EXPECT_EQ(sv->FirstViewIndex(), first);
}

TEST_F(ChatListTest, OlderMessagesGoInFrontWithoutMovingTheLinesInView) {
  Fill(100);
  auto page = OpenChat();
  auto sv = page->chattingList->ScrollView();
  // Each live line and its height on the page. The live rows are those in the
  // clip plus one row of margin on either side, so which rows are live is no
  // measure of what the player reads; where the lines stand is.
  auto placed = [&page] {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& row : Rows(page)) {
      if (auto b = row.As<Ch::UiFrameSpeechBubble>()) {
        out.emplace_back(Plain(b->labelContents),
                         page->transform()->InverseTransformPoint(b->transform()->position()).y);
      }
    }
    return out;
  };
  const auto before = placed();
  ASSERT_FALSE(before.empty());
  std::vector<P::ChattingMessage_S> older(5);
  for (size_t i = 0; i < older.size(); ++i) {
    older[i].object_id = "old" + std::to_string(i);
    older[i].chat_type = 0;
    older[i].message = "older " + std::to_string(i);
    older[i].account_id = "acc-Cy";
    older[i].sender_name = "Cy";
    older[i].timestamp = kChatNow - 1000;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ChattingMessages>(older, 40)});
  StepFrames(2);
  ASSERT_EQ(static_cast<int>(sv->ViewData().size()), 105);
  // The content moves by the new rows' lengths while the rows after them move
  // one unit further each (the unit between two records), so a line may sit
  // at most one unit lower per older message.
  const auto after = placed();
  for (const auto& [text, y] : before) {
    auto it = std::find_if(after.begin(), after.end(), [&text](const auto& line) { return line.first == text; });
    ASSERT_NE(it, after.end()) << text << ": the lines the player reads stay in view";
    EXPECT_LE(y - it->second, static_cast<float>(older.size()) + 0.01f) << text;
    EXPECT_GE(y - it->second, -0.01f) << text;
  }
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  EXPECT_EQ(group->PrevCount(), 0) << "the list took the older messages";
  sv->To(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  ASSERT_FALSE(Texts(page).empty());
  EXPECT_EQ(Texts(page).front().rfind("older ", 0), 0u) << Texts(page).front();
}

TEST_F(ChatListTest, AnOwnCancelledMessageOffersItsTextBackOnlyInsideTheWindow) {
  // The window is 120 seconds: one cancelled 110 seconds after it was sent
  // has 10 seconds left; one sent 130 seconds ago has none.
  auto chat = Zov::Data::Manager::Common::ChatMessages();
  auto cancelled = [](const std::string& id, const std::string& sender, int64_t age) {
    auto n = Notice(id, 0, "typo here", sender, kChatNow - age);
    n->deleted = 1;
    Zov::Data::Manager::UpdateSourceData({n});
  };
  cancelled("c-late", "me", 130);
  cancelled("c-other", "Ann", 5);
  cancelled("c-young", "me", 110);
  auto page = OpenChat();
  ASSERT_TRUE(page);
  std::vector<Ref<Ch::UiFrameCancelMessage>> items;
  for (const auto& row : Rows(page)) {
    if (auto c = row.As<Ch::UiFrameCancelMessage>()) items.push_back(c);
  }
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(Shown(items[0]->labelReuse)) << "the window has passed";
  EXPECT_NE(items[1]->labelMessage->text().find("[FFCD90]Ann[-]"), std::string::npos) << items[1]->labelMessage->text();
  ASSERT_TRUE(Shown(items[2]->labelReuse));
  EXPECT_TRUE(items[2]->IsReuseOpen());
  Tap(items[0]);
  EXPECT_EQ(page->inputZone->InputValue(), "") << "an expired item does nothing";
  Tap(items[2]);
  EXPECT_EQ(page->inputZone->InputValue(), "typo here");
  page->inputZone->SetInput("", true);
  StepFrame(10.5);
  StepFrames(2);
  EXPECT_FALSE(Shown(items[2]->labelReuse)) << "hidden once the window ends";
  Tap(items[2]);
  EXPECT_EQ(page->inputZone->InputValue(), "");

  // Reused for another player's line while an own window is open, the item
  // offers nothing back.
  cancelled("c-young2", "me", 100);
  StepFrames(2);
  Ref<Ch::UiFrameCancelMessage> open;
  for (const auto& row : Rows(page)) {
    auto c = row.As<Ch::UiFrameCancelMessage>();
    if (c && c->IsReuseOpen()) open = c;
  }
  ASSERT_TRUE(open);
  auto other = std::make_shared<Zov::Data::Target::DataChat::Message>();
  other->senderName = "Ann";
  // The label grid is laid out again once the re-use label is gone, so the
  // item keeps no gap where that label stood.
  std::vector<bool> reuseShownAtLayout;
  const auto layout = open->gridLabel->onReposition.AddListener(
      [&reuseShownAtLayout, open] { reuseShownAtLayout.push_back(Shown(open->labelReuse)); });
  open->Set(other);
  open->gridLabel->onReposition.RemoveListener(layout);
  ASSERT_FALSE(reuseShownAtLayout.empty()) << "the label grid is laid out again";
  EXPECT_FALSE(reuseShownAtLayout.back()) << "after the re-use label was hidden";
  EXPECT_FALSE(open->IsReuseOpen());
  EXPECT_FALSE(Shown(open->labelReuse));
  Tap(open);
  EXPECT_EQ(page->inputZone->InputValue(), "") << "the earlier own text is not offered";
}

TEST_F(ChatListTest, ATranslationTogglesInPlaceAndALateAnswerForAnotherChannelChangesNothing) {
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> asked;
  Ch::ChatUiSeamsOf().Translate = [&](const std::string& text, const std::vector<std::string>&,
                                      std::function<void(const std::string&)> done) {
    asked.emplace_back(text, std::move(done));
  };
  JoinGuild(true);
  Say("t1", 0, "bonjour", "Ann");
  auto page = OpenChat();
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble && Shown(bubble->buttonTranslate));
  Tap(bubble->buttonTranslate);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, "bonjour");
  asked[0].second("hello");
  StepFrames(2);
  EXPECT_EQ(Texts(page), V{"translated: hello"});
  // A second request goes out, and the player switches channel before it answers.
  auto translated = Rows(page).back().As<Ch::UiFrameSpeechBubbleTranslate>();
  ASSERT_TRUE(translated);
  Tap(translated->buttonChangeTranslate);
  EXPECT_EQ(Texts(page), V{"bonjour"}) << "back to the text, no new request";
  EXPECT_EQ(asked.size(), 1u);
  Tap(LastBubble(page)->buttonChangeTranslate);
  EXPECT_EQ(Texts(page), V{"translated: hello"});
  Say("g1", 1000, "salut", "Bo");
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  ASSERT_EQ(Texts(page), V{"salut"});
  page->chattingList->OnReceiveTranslateResult("t1", "late");
  StepFrames(1);
  EXPECT_EQ(Texts(page), V{"salut"});
}

// A player reads back through the chat by dragging the bubbles themselves:
// wherever the finger lands on a row (another's bubble, its text, its
// sender's icon, the player's own bubble, a cancelled line) the list follows
// it, and a tap on a bubble still opens its touch menu.
TEST_F(ChatListTest, AFingerDraggedOnAnyPartOfARowScrollsTheList) {
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  for (int i = 0; i < 200; ++i) {
    const bool mine = i % 3 == 0;
    auto n = Notice("d" + std::to_string(i), 0, (mine ? "mine " : "line ") + std::to_string(i), mine ? "me" : "Ann");
    if (i % 10 == 4) n->deleted = 1;
    group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*n));
  }
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto list = page->chattingList->ScrollView();
  auto view = list->ScrollView();
  ASSERT_TRUE(view && view->panel());
  using Pick = std::function<Ref<Engine::Transform>(const Ref<DevKit_::ScrollView_::IScrollViewItem>&)>;
  const auto ofOthers = [](auto part) -> Pick {
    return [part](const Ref<DevKit_::ScrollView_::IScrollViewItem>& row) -> Ref<Engine::Transform> {
      auto b = row.As<Ch::UiFrameSpeechBubble>();
      if (!b || Plain(b->labelContents).rfind("line ", 0) != 0) return {};
      return part(b)->transform();
    };
  };
  struct Case {
    const char* name;
    Pick pick;
  };
  const Case cases[] = {
      {"another's bubble", ofOthers([](const Ref<Ch::UiFrameSpeechBubble>& b) { return b->spriteBackground.As<Engine::Component>(); })},
      {"another's text", ofOthers([](const Ref<Ch::UiFrameSpeechBubble>& b) { return b->labelContents.As<Engine::Component>(); })},
      {"another's icon", ofOthers([](const Ref<Ch::UiFrameSpeechBubble>& b) { return b->iconprofile.As<Engine::Component>(); })},
      {"the player's own bubble",
       [](const Ref<DevKit_::ScrollView_::IScrollViewItem>& row) -> Ref<Engine::Transform> {
         auto b = row.As<Ch::UiFrameSpeechBubble>();
         if (!b || Plain(b->labelContents).rfind("mine ", 0) != 0) return {};
         return b->spriteBackground->transform();
       }},
      {"a cancelled line",
       [](const Ref<DevKit_::ScrollView_::IScrollViewItem>& row) -> Ref<Engine::Transform> {
         auto c = row.As<Ch::UiFrameCancelMessage>();
         return c ? c->transform() : Ref<Engine::Transform>();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
    StepFrames(30);
    // The row of that kind nearest the middle of the view, where a finger goes.
    const auto corners = view->panel()->worldCorners();
    const float middle = (corners[0].y + corners[2].y) * 0.5f;
    Ref<Engine::Transform> at;
    for (const auto& row : Rows(page)) {
      auto t = c.pick(row);
      if (t && t->sceneObject()->activeInHierarchy() &&
          (!at || std::abs(t->position().y - middle) < std::abs(at->position().y - middle))) {
        at = t;
      }
    }
    ASSERT_TRUE(at);
    auto box = at->sceneObject()->GetComponent<Widgets::BoxCollider>();
    ASSERT_TRUE(box) << "the part takes touches";
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(at->TransformPoint(box->center));
    const int before = list->FirstViewIndex();
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y - 40.0f * static_cast<float>(i)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y - 400.0f));
    StepFrames(60);
    EXPECT_LT(list->FirstViewIndex(), before - 2) << "the finger pulled older lines into view";
    EXPECT_FALSE(Zov::UI_::GetPopUp<Ch::UiPopupChattingBubbleTouch>()) << "a drag is not a tap";
  }
  list->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(30);
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  Tap(bubble->spriteBackground);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Ch::UiPopupChattingBubbleTouch>()) << "a tap on a bubble still opens its menu";
}

// The list scrolled up to its oldest line asks the store for the lines
// before it; reaching the top again within five seconds asks nothing, and
// the first time after them asks again.
TEST_F(ChatListTest, ReachingTheOldestLineAsksForOlderLinesAtMostOnceInFiveSeconds) {
  auto& seams = Zov::Data::Target::DataChat::Seams();
  struct Restore {
    Zov::Data::Target::DataChat::ChatSeams& seams;
    decltype(seams.GetPrevChattingMessage) saved;
    ~Restore() { seams.GetPrevChattingMessage = saved; }
  } restore{seams, seams.GetPrevChattingMessage};
  std::vector<int32_t> asked;
  seams.GetPrevChattingMessage = [&asked](int32_t chatType, int64_t, std::function<void()> done) {
    asked.push_back(chatType);
    if (done) done();  // answered at once: only the page's own pause holds the next ask
  };
  Fill(40);
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto list = page->chattingList->ScrollView();
  using Location = DevKit_::ScrollView_::ElementScrollView::Location;
  auto toTop = [&] {
    list->To(Location::Back);
    StepFrames(10);
    list->To(Location::Front);
    StepFrames(10);
  };
  ASSERT_TRUE(asked.empty()) << "the list opens on its newest lines";
  toTop();
  EXPECT_EQ(asked, std::vector<int32_t>{0}) << "the world channel's older lines";
  toTop();
  EXPECT_EQ(asked.size(), 1u) << "within five seconds";
  StepFrame(5.1);
  toTop();
  EXPECT_EQ(asked.size(), 2u) << "after five seconds";
}

// Older lines are longer here, so each stroke back through the channel hands
// rows lines longer than any they showed before. Every line still shows
// whole, and every row the view made holds room for the channel's longest
// line: the room was taken for it when the list was filled, so no text
// grows into new memory as the list scrolls (the text library's layouts of
// a new line are its own and not counted here). A line longer than any the
// list held shows whole too.
TEST_F(ChatListTest, RowsFilledAgainByAFingerShowEachLineWholeAndGrowNoText) {
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  constexpr int kLines = 300;
  const auto lineOf = [](int i, int words) {
    std::string text = "line " + std::to_string(i);
    for (int w = 0; w < words; ++w) text += " word" + std::to_string(w);
    return text;
  };
  for (int i = 0; i < kLines; ++i) {
    group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(
        *Notice("w" + std::to_string(i), 0, lineOf(i, (kLines - i) / 6), "Ann")));
  }
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto list = page->chattingList->ScrollView();
  auto view = list->ScrollView();
  ASSERT_TRUE(view && view->panel());
  // One stroke down the screen from the bubble nearest the view's middle,
  // pulling older lines into view, and the glide after it.
  const auto stroke = [&] {
    const auto corners = view->panel()->worldCorners();
    const float middle = (corners[0].y + corners[2].y) * 0.5f;
    Ref<Engine::Transform> at;
    for (const auto& row : Rows(page)) {
      auto b = row.As<Ch::UiFrameSpeechBubble>();
      if (!b || !b->spriteBackground || !b->spriteBackground->sceneObject()->activeInHierarchy()) continue;
      auto t = b->spriteBackground->transform();
      if (!at || std::abs(t->position().y - middle) < std::abs(at->position().y - middle)) at = t;
    }
    if (!at) return false;
    auto box = at->sceneObject()->GetComponent<Widgets::BoxCollider>();
    if (!box) return false;
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(at->TransformPoint(box->center));
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y - 30.0f * static_cast<float>(i)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y - 300.0f));
    StepFrames(40);
    return true;
  };
  const auto expectWhole = [&](const char* when) {
    for (const auto& item : list->ActivateItems()) {
      auto b = item.Instance.As<Ch::UiFrameSpeechBubble>();
      if (!b) continue;
      ASSERT_LT(item.Index, static_cast<int>(group->size()));
      EXPECT_EQ(Plain(b->labelContents), (*group)[static_cast<size_t>(item.Index)]->content)
          << "row " << item.Index << " " << when;
    }
  };
  const auto live = [&] {
    std::vector<Ref<Ch::UiFrameSpeechBubble>> bubbles;
    for (const auto& item : list->ActivateItems()) {
      if (auto b = item.Instance.As<Ch::UiFrameSpeechBubble>()) bubbles.push_back(b);
    }
    return bubbles;
  };
  // The longest line of the channel: every row the view has made holds room
  // for it, so a row filled again never grows its text into new memory.
  size_t longestLine = 0;
  for (const auto& m : *group) longestLine = std::max(longestLine, m->content.size());
  const auto roomShort = [&] {
    int rows = 0;
    for (const auto& b : live()) rows += b->labelContents->text().capacity() < longestLine;
    for (const auto& free : list->Pool("speech")->FreeInstances()) {
      if (auto b = free.As<Ch::UiFrameSpeechBubble>()) rows += b->labelContents->text().capacity() < longestLine;
    }
    return rows;
  };
  // The first strokes make the rows a screen needs.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(stroke());
  const int before = list->FirstViewIndex();
  const auto* pool = list->Pool("speech");
  ASSERT_TRUE(pool);
  const int made = pool->CreatedCount();
  EXPECT_EQ(roomShort(), 0) << "rows made with less room than the channel's longest line";
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(stroke());
    expectWhole("while scrolling");
    EXPECT_EQ(roomShort(), 0) << "a row filled again with less room than the channel's longest line";
  }
  EXPECT_LT(list->FirstViewIndex(), before - 10) << "the finger pulled older, longer lines into view";
  EXPECT_EQ(pool->CreatedCount(), made) << "no row made while scrolling";

  const std::string longest = lineOf(kLines, 2 * kLines);
  Say("longest", 0, longest, "Bo");
  StepFrames(2);
  list->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(30);
  EXPECT_EQ(Plain(LastBubble(page)->labelContents), longest) << "a line longer than the room shows whole";
  expectWhole("at the newest");
}

// The room is the shown channel's: after a channel of one very long line, a
// channel of short lines gives its bubbles the room of its own lines, and
// going back takes the long line's room again.
TEST_F(ChatListTest, TheTextRoomIsTheShownChannelsOwn) {
  JoinGuild(true);
  const std::string longLine(3000, 'x');
  Say("long", 0, longLine, "Ann");
  Say("g1", 1000, "salut", "Bo");
  auto page = OpenChat();
  ASSERT_TRUE(page);
  EXPECT_GE(page->chattingList->TextRoom(), longLine.size());
  Tap(page->VisibleTabs()[1]->Toggle()->button);
  ASSERT_EQ(Texts(page), V{"salut"});
  EXPECT_LT(page->chattingList->TextRoom(), 100u) << "the guild channel's lines are short";
  Tap(page->VisibleTabs()[0]->Toggle()->button);
  EXPECT_GE(page->chattingList->TextRoom(), longLine.size());
}

// Row i shows message i of the channel: a message the store holds as none
// keeps its row, of no height, and every row after it shows its own line.
TEST_F(ChatListTest, ANullMessageKeepsItsRowSoEveryLaterRowShowsItsOwnMessage) {
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*Notice("a", 0, "first", "Ann")));
  group->push_back(nullptr);
  group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*Notice("c", 0, "third", "Ann")));
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto sv = page->chattingList->ScrollView();
  ASSERT_EQ(sv->ViewData().size(), 3u);
  EXPECT_EQ(Texts(page), (V{"first", "third"}));
  Say("d", 0, "fourth", "Bo");
  StepFrames(2);
  EXPECT_EQ(Texts(page), (V{"first", "third", "fourth"}));
}

// A channel the list draws whole (its lines fit in the view, or it is the
// channel just opened) has nothing left to apply: the changes the store
// noted for it until then (a cancelled line, the echo of the player's own
// line, older lines) must not be applied again once the lines no longer
// fit, or the next message finds no row of its own.
class ChatListRebuildTest : public ChatListTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The page on "all" after the change named by the parameter.
  Ref<Ch::UiChatting> Before(const std::string& change) {
    if (change == "cancelled elsewhere") {
      // A line of the world channel cancelled while the guild's was shown.
      JoinGuild(true);
      Fill(100);
      auto page = OpenChat("guild");
      auto n = Notice("h5", 0, "line 5", "Ann");
      n->deleted = 1;
      Zov::Data::Manager::UpdateSourceData({n});
      StepFrames(2);
      Tap(page->VisibleTabs()[0]->Toggle()->button);
      return page;
    }
    if (change == "own echo") {
      auto page = OpenChat();
      TypeAndSend(page, "mine");
      Say("e1", 0, "mine", "me");
      return page;
    }
    // Older lines while the lines fit.
    Fill(2);
    auto page = OpenChat();
    std::vector<P::ChattingMessage_S> older(3);
    for (size_t i = 0; i < older.size(); ++i) {
      older[i].object_id = "old" + std::to_string(i);
      older[i].message = "older " + std::to_string(i);
      older[i].account_id = "acc-Cy";
      older[i].sender_name = "Cy";
      older[i].timestamp = kChatNow - 1000;
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ChattingMessages>(older, 40)});
    return page;
  }
};

TEST_P(ChatListRebuildTest, TheNextMessageAfterTheLinesStopFittingGetsItsOwnRow) {
  auto page = Before(GetParam());
  ASSERT_TRUE(page);
  StepFrames(2);
  ASSERT_EQ(page->SelectedGroupId(), "all");
  auto sv = page->chattingList->ScrollView();
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  ASSERT_EQ(sv->ViewData().size(), group->size());
  // Enough lines that they no longer fit, then one more.
  for (int i = 0; sv->IsFit() && i < 200; ++i) {
    Say("f" + std::to_string(i), 0, "filler " + std::to_string(i), "Bo", kChatNow + i);
    StepFrames(1);
  }
  ASSERT_FALSE(sv->IsFit());
  Say("last", 0, "the newest", "Bo", kChatNow + 500);
  StepFrames(2);
  EXPECT_EQ(sv->ViewData().size(), group->size()) << "one row per message";
  ASSERT_FALSE(Texts(page).empty());
  EXPECT_EQ(Texts(page).back(), "the newest");
}

INSTANTIATE_TEST_SUITE_P(Changes, ChatListRebuildTest,
                         ::testing::Values("cancelled elsewhere", "own echo", "older lines"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace ChatTest
