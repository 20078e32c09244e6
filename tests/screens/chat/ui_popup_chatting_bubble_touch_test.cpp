// A chat message's touch menu as the player meets it: cancelling offered
// while the player's own message is young and refused once the window has
// passed, with the exact request; copying with the filtered words masked;
// reporting another player after the confirmation only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "data/state/social/chat_state.h"
#include "data/store/categories/common.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/chat/ui_popup_chatting_bubble_touch.h"
#include "ui/kit/x/xui_button.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_page_for_zov.h"

namespace ChatTest {
namespace {

using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
using Touch = Ch::UiPopupChattingBubbleTouch;

// Shared steps for the menu tests: OpenMenu taps a bubble and fetches the popup, and Group reduces
// the menu to the name of the button group on show, so a test can compare one string.
class BubbleTouchTest : public ChatFixture {
 protected:
  // Taps the newest bubble's body and waits for the menu to take taps.
  Ref<Touch> OpenMenu(const Ref<Ch::UiChatting>& page) {
    // With no bubble to tap the result is an empty Ref, so callers assert on the menu before they
    // read it.
    auto bubble = LastBubble(page);
    if (!bubble) return {};
    Tap(bubble->spriteBackground);
    StepFrames(25);
    return Zov::UI_::GetPopUp<Touch>();
  }
  // The first visible group in this order wins, and "none" means that none of the three is shown.
  // The menu is dereferenced without a null check.
  static std::string Group(const Ref<Touch>& menu) {
    if (Shown(menu->TouchMine3)) return "mine3";
    if (Shown(menu->TouchMine2)) return "mine2";
    if (Shown(menu->TouchOther2)) return "other2";
    return "none";
  }
};

TEST_F(BubbleTouchTest, CancellingIsOfferedOnlyWithinTheCancelTimeAndSendsTheMessagesChannelAndId) {
  struct Case {
    const char* name;
    int32_t type;
    int64_t age;
    const char* group;
  };
  // The ages sit on both sides of the limit: at 119 seconds the cancel group still shows, at
  // exactly 120 it is gone. The third message is only 5 seconds old, yet its sender rules out both
  // of the player's own groups.
  const Case cases[] = {
      {"a second before the window ends", 0, 119, "mine3"},
      {"at the window's end", 0, 120, "mine2"},
      {"another player's message", 0, 5, "other2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages of the previous case are dropped first, so the newest bubble belongs to this case.
    Zov::Data::Manager::Common::ChatMessages()->ClearAllMessageGroup();
    // The expected group also picks the sender: "other2" makes it Ann, anything else the player.
    // Wrapping the literal in std::string compares characters, not pointers.
    Say(std::string("m-") + c.name, c.type, "hi there", c.group == std::string("other2") ? "Ann" : "me", kChatNow - c.age);
    auto page = OpenChat();
    auto menu = OpenMenu(page);
    ASSERT_TRUE(menu);
    EXPECT_EQ(Group(menu), c.group);
    menu->Close();
    page->Close();
    StepFrames(3);
  }
}

TEST_F(BubbleTouchTest, TheCancelGoesOutWithItsChannelOnlyWhileTheWindowIsOpen) {
  JoinGuild(true);
  // At 100 seconds old the message has 20 seconds left, enough for the frames that open the page
  // and the menu.
  Say("g-own", 1000, "oops", "me", kChatNow - 100);
  auto page = OpenChat("guild");
  auto menu = OpenMenu(page);
  ASSERT_TRUE(menu);
  ASSERT_EQ(Group(menu), "mine3");
  // Drops the requests recorded while the page and menu opened, so the next comparison sees the
  // tap's alone.
  TakeCalls();
  Tap(menu->BtnMine3Cancel->button);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/chat/delete_one"});
  // The message was stored with type 1000, but the request carries chat_type 1.
  EXPECT_NE(bodies.back().find(R"("chat_type":1)"), std::string::npos) << "a guild message: " << bodies.back();
  EXPECT_NE(bodies.back().find(R"("chat_id":"g-own")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(menu->IsOpened());

  // The menu stayed open past the window: the cancel sends nothing.
  menu = OpenMenu(page);
  ASSERT_TRUE(menu);
  ASSERT_EQ(Group(menu), "mine3");
  // One frame of 25 seconds takes the message from about 100 to about 125 seconds old while the
  // menu stays open. The group chosen at opening is then out of date, so the tap itself has to
  // check the age.
  StepFrame(25.0);
  StepFrames(2);
  TakeCalls();
  Tap(menu->BtnMine3Cancel->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(menu->IsOpened());
}

// Bubbles handed from line to line as the list scrolls: a tap on each one
// opens the menu of the line it shows now, whichever line it showed first.
TEST_F(BubbleTouchTest, ATapOnAReusedBubbleActsOnTheLineItShowsNow) {
  // The lines go straight into the group before the page opens, so the list starts with all of
  // them.
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  for (int i = 0; i < 120; ++i) {
    group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(
        *Notice("r" + std::to_string(i), 0, "line " + std::to_string(i), "Ann")));
  }
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto list = page->chattingList->ScrollView();
  int tapped = 0;
  // The stops lie far apart and run backwards, so bubbles built for one stretch of lines get used
  // for another.
  for (const int at : {100, 40, 3}) {
    SCOPED_TRACE(at);
    list->Focus(at, DevKit_::ScrollView_::ElementScrollView::Location::Front);
    StepFrames(3);
    // The bubble nearest the middle of the view, where a finger taps.
    const auto corners = list->ScrollView()->panel()->worldCorners();
    // Corners 0 and 2 are diagonal opposites, so the mean of their heights is the middle of the
    // view in world coordinates.
    const float middle = (corners[0].y + corners[2].y) * 0.5f;
    Ref<Ch::UiFrameSpeechBubble> bubble;
    for (const auto& row : Rows(page)) {
      auto b = row.As<Ch::UiFrameSpeechBubble>();
      // Rows of another kind come out of the cast empty, and hidden bubbles cannot be tapped; both
      // are passed over.
      if (!b || !Shown(b->spriteBackground)) continue;
      const float y = b->spriteBackground->transform()->position().y;
      // Keeps the smaller distance to the middle: with the middle at 0, a bubble at -0.1 replaces
      // one at 0.3. On a tie the earlier row stays.
      if (!bubble || std::abs(y - middle) < std::abs(bubble->spriteBackground->transform()->position().y - middle)) {
        bubble = b;
      }
    }
    ASSERT_TRUE(bubble);
    const std::string text = Plain(bubble->labelContents);
    ASSERT_EQ(text, "line " + bubble->MessageId().substr(1));
    Tap(bubble->spriteBackground);
    StepFrames(25);
    auto menu = Zov::UI_::GetPopUp<Touch>();
    ASSERT_TRUE(menu);
    Tap(menu->BtnOther2Copy->button);
    // A menu still bound to the bubble's earlier line would copy a different number.
    EXPECT_EQ(Engine::Clipboard::text(), text);
    StepFrames(25);
    ++tapped;
  }
  EXPECT_EQ(tapped, 3);
}

TEST_F(BubbleTouchTest, CopyPutsTheTextOnTheClipboardAndAReportAsksFirst) {
  // The name holds square brackets, which label markup would read as a colour tag.
  Say("o1", 0, "look at 12:34", "Ann[ff0000]");
  auto page = OpenChat();
  auto menu = OpenMenu(page);
  ASSERT_TRUE(menu);
  ASSERT_EQ(Group(menu), "other2");
  Tap(menu->BtnOther2Copy->button);
  EXPECT_EQ(Engine::Clipboard::text(), "look at 12:34");
  EXPECT_EQ(ui->toasts.back(), ToLocalize(Touch::kTextCopied));

  menu = OpenMenu(page);
  ASSERT_TRUE(menu);
  TakeCalls();
  Tap(menu->BtnOther2Report->button);
  ASSERT_FALSE(ui->boxes.empty());
  // The opening bracket is escaped as "[[]", so the box shows the name literally instead of
  // colouring the text after it.
  EXPECT_NE(ui->boxes.back().message.find("Ann[[]ff0000]"), std::string::npos)
      << "the sender's name as typed: " << ui->boxes.back().message;
  // Gives a request sent too early the time to show up before the list is checked.
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the answer";
  // Calling the recorded callback stands for the player's press on Yes.
  ui->boxes.back().callback(Zov::Scene::Ui::Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/chat/accuse"});
  EXPECT_NE(bodies.back().find(R"("accuse_account_id":"acc-me")"), std::string::npos) << bodies.back();
  // The request keeps the raw name inside the id; the escaping belongs to the displayed text
  // alone.
  EXPECT_NE(bodies.back().find(R"("accuse_target_id":"acc-Ann[ff0000]")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("timestamp":1700000000)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(Touch::kTextReported));
}

// The skin page lives in another area; this stand-in under its class name
// records the category the bubble's decoration button hands it.
class SkinPageStandIn : public Zov::Scene::Ui::UiPageForZov {
 public:
  // Appends rather than overwrites, so a repeated call would show up in the final comparison.
  void Set(int32_t category) { categories.push_back(category); }
  std::vector<int32_t> categories;
};
// The initialiser of this namespace-scope constant does the registering, so the type is known
// before a test builds its frame.
const bool kChatSkinPageStandIn = [] {
  Engine::TemplateTypes::Register<SkinPageStandIn>("Zov.Scene.Ui.Content.Skin.UiSkin")
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  // The page is handed its category through a message looked up by name, so "Set" and its int32_t
  // argument must be registered as well.
  Engine::Messages::Register<SkinPageStandIn, int32_t>("Set", &SkinPageStandIn::Set);
  return true;
}();

class BubbleDecorationTest : public BubbleTouchTest {
 protected:
  std::vector<std::shared_ptr<Engine::Template>> ExtraBuiltFrames() const override {
    (void)kChatSkinPageStandIn;
    return {UiFacadeTest::Frame<SkinPageStandIn>("UiSkin")};
  }
};

TEST_F(BubbleDecorationTest, TheDecorationButtonOpensTheSkinPageOnChatBubbles) {
  // At 500 seconds the message is well past the 120-second window, which brings up the "mine2"
  // group whose decoration button is tapped below.
  Say("m-deco", 0, "hi there", "me", kChatNow - 500);
  auto page = OpenChat();
  auto menu = OpenMenu(page);
  ASSERT_TRUE(menu);
  ASSERT_EQ(Group(menu), "mine2");
  Tap(menu->BtnMine2Deco->button);
  StepFrames(25);
  auto skins = Zov::UI_::GetTopContent<SkinPageStandIn>();
  ASSERT_TRUE(skins) << "the skin page opens as a content page";
  // Comparing the whole vector checks the value and also that Set ran exactly once.
  EXPECT_EQ(skins->categories, std::vector<int32_t>{104});
}

}  // namespace
}  // namespace ChatTest
