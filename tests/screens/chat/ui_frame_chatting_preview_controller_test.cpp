// The chat preview strip a screen places, as the player meets it: a swipe
// moves it to the next channel and the chat page then opens on that
// channel; a touch on it opens the chat page titled with the channel's name.
#include "screens/chat/ui_frame_chatting_preview_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guild_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/ui_camera.h"
#include "ui/hud/chat/ui_frame_chatting_preview.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace ChatPreviewControllerTest {
namespace {

using Engine::Ref;
namespace CH = Zov::Scene::Ui::Content::Chatting;
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
using Zov::Data::Target::DataChat::MessageType;

// In seconds: SetUp turns it into ticks for the clock, while Say sends it as it stands, so every
// line is stamped with the moment the clock was set to.
constexpr int64_t kPreviewNow = 1'700'000'000;

// A test feeds records into the store, opens the strip, steps frames so that it redraws, then
// reads its labels through Shown. The store is reached by static calls and outlives a test, so it
// is reset at both ends.
class ChatPreviewControllerTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameChattingPreviewController"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kPreviewNow));
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    // The variadic lambda fits whatever arguments the seam is called with and drops them.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The sender also gives the account id: "Ann" becomes "acc-Ann". Sending an id again with
  // deleted set to 1 is how a test cancels a line already shown.
  static void Say(const std::string& id, MessageType type, const std::string& text, const std::string& sender,
                  int32_t deleted = 0) {
    auto n = std::make_shared<S::CHAT_MESSAGE_NOTIFY>();
    n->object_id = id;
    n->chat_type = static_cast<int32_t>(type);
    n->message = text;
    n->account_id = "acc-" + sender;
    n->sender_name = sender;
    n->timestamp = kPreviewNow;
    n->deleted = deleted;
    Zov::Data::Manager::UpdateSourceData({n});
  }
  // Both labels are read with their markup parsed away, so brackets left in the result are ones
  // the player sees. Two blank labels give just ": ".
  static std::string Shown(const Ref<CH::UiFrameChattingPreviewController>& strip) {
    auto plain = [](const Ref<Widgets::Label>& l) { return Widgets::ParseMarkup(l->text(), true).plain; };
    return plain(strip->previewNow->labelName) + ": " + plain(strip->previewNow->labelMessage);
  }
  // A finger drawn across the strip by dx pixels.
  void Swipe(const Ref<CH::UiFrameChattingPreviewController>& strip, float dx) {
    // Touches are given in screen points, so the strip's world position goes through the UI camera
    // first.
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(strip->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    // Four equal moves, one a frame: a dx of -200 passes -50, -100 and -150 before -200, so the
    // strip sees a drag and not one jump.
    for (int i = 1; i <= 4; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x + dx * static_cast<float>(i) / 4, p.y));
      StepFrame();
    }
    // Lifted where the last move ended, so the release adds no distance of its own.
    Engine::Input::EndTouch(0, Engine::Vector2(p.x + dx, p.y));
    StepFrames(2);
  }
};

TEST_F(ChatPreviewControllerTest, ASwipeShowsTheNextChannelWhichTheChatPageThenOpensOn) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
  Say("m1", MessageType::All, "all hello", "Ann");
  Say("g1", MessageType::Guild, "[b]guild[/b] hello", "Gus");
  auto strip = Zov::UI_::Controllable()->OpenUiFrame<CH::UiFrameChattingPreviewController>(false);
  ASSERT_TRUE(strip);
  StepFrames(2);
  EXPECT_EQ(strip->PreviewGroupIds(), (std::vector<std::string>{"all", "guild"}));
  EXPECT_EQ(Shown(strip), "Ann: all hello");
  Swipe(strip, -200);
  EXPECT_EQ(strip->PreviewGroupIds()[static_cast<size_t>(strip->CurrentIndex())], "guild");
  // Read from the store, not from the strip: the swipe has to record its channel there as well.
  EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->lastMessageGroup()->Id(), "guild")
      << "the chat page opens on the channel the strip shows";
  EXPECT_EQ(Shown(strip), "Gus: [b]guild[/b] hello") << "a message is shown as typed";
  // With two channels, a step on from index 1 wraps to 0.
  Swipe(strip, -200);
  EXPECT_EQ(strip->PreviewGroupIds()[static_cast<size_t>(strip->CurrentIndex())], "all") << "past the last: the first";
}

TEST_F(ChatPreviewControllerTest, ACancelledLineReadsCancelledAndAnEmptyChannelShowsBlank) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
  Say("m1", MessageType::All, "secret plan", "Ann");
  auto strip = Zov::UI_::Controllable()->OpenUiFrame<CH::UiFrameChattingPreviewController>(false);
  ASSERT_TRUE(strip);
  StepFrames(2);
  EXPECT_EQ(Shown(strip), "Ann: secret plan");
  // The notice still carries the full text, so the strip must go by the deleted mark to hide it.
  Say("m1", MessageType::All, "secret plan", "Ann", 1);
  StepFrames(1);
  EXPECT_EQ(Shown(strip), "Ann: " + Zov::Extension::ToLocalize(101257)) << "the cancelled text is not shown";
  Swipe(strip, -200);
  // Both labels must be cleared: a sender left over from the first channel would show before the
  // colon.
  EXPECT_EQ(Shown(strip), ": ") << "the guild channel holds nothing yet";
}


// The strip reads a line as its bubble does: the text a "string" tag names
// stands in for the tag, typed markup stays as typed.
TEST_F(ChatPreviewControllerTest, ALineReadsInTheStripAsInItsBubble) {
  // The hook is shared by the whole program, so it is kept here and put back at the end.
  const auto saved = Zov::Table::Manager::Hooks().getTable;
  Zov::Table::Manager::Hooks().getTable = [](const std::string& name) {
    // Only the "string" table gets a row; every other table loads from empty text.
    return name == "string" ? std::string(R"([{"KEY":190555,"ENG":"Alpha base"}])") : std::string();
  };
  // The swapped hook takes effect through a load, so this comes before the line is sent and shown.
  Zov::Table::Manager::LoadAllTables();
  Say("m1", MessageType::All, "meet at {@string/190555} [FF0000]now", "Ann");
  auto strip = Zov::UI_::Controllable()->OpenUiFrame<CH::UiFrameChattingPreviewController>(false);
  ASSERT_TRUE(strip);
  StepFrames(2);
  EXPECT_EQ(Shown(strip), "Ann: meet at Alpha base [FF0000]now");
  Zov::Table::Manager::Hooks().getTable = saved;
  // Putting the hook back leaves the loaded rows as they are; this second load replaces "Alpha
  // base" for the tests that follow.
  Zov::Table::Manager::LoadAllTables();
}

}  // namespace
}  // namespace ChatPreviewControllerTest
