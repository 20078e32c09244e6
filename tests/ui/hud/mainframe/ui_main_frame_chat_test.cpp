// The HUD's chat strip as the player meets it: the newest message of the
// open channel, shown as it was typed; the channels a guild and the VIP chat
// add and take away; a swipe to the next or previous channel; the tap that
// opens the chat page or tells that the VIP chat has ended.
#include "ui/hud/mainframe/ui_main_frame_chat.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "ui/hud/chat/ui_frame_chatting_preview.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/widgets/message_box.h"

namespace HudChatTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
using Zov::Data::Target::DataChat::MessageType;
using V = std::vector<std::string>;

constexpr int64_t kNow = 1'700'000'000;

class ChatStripTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    // The trigger facts that guild records report go nowhere here.
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  static void Say(const std::string& id, MessageType type, const std::string& text, const std::string& sender,
                  const std::string& guildTag = "") {
    auto n = std::make_shared<S::CHAT_MESSAGE_NOTIFY>();
    n->object_id = id;
    n->chat_type = static_cast<int32_t>(type);
    n->message = text;
    n->account_id = "acc-" + sender;
    n->sender_name = sender;
    n->guild_short_name = guildTag;
    n->timestamp = kNow;
    Zov::Data::Manager::UpdateSourceData({n});
  }
  static void JoinGuild(bool in) { Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(in ? 7 : 0, 1)}); }
  // The VIP chat on for that many seconds more (0 or less: ended).
  static void VipChat(int64_t seconds) {
    auto commander = std::make_shared<P::Commander>();
    commander->vip_chat_time = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + seconds;
    Zov::Data::Manager::UpdateSourceData({commander});
  }
  Ref<MF::UiMainFrameChat> OpenStrip() {
    auto strip = Open<MF::UiMainFrameChat>("UiMainFrameChat");
    StepFrames(2);
    return strip;
  }
  // What the player reads on the current preview: name and text as drawn.
  static std::string Shown(const Ref<MF::UiMainFrameChat>& strip) {
    auto shown = [](const Ref<Widgets::Label>& l) { return Widgets::ParseMarkup(l->text(), true).plain; };
    return shown(strip->previewNow->labelName) + ": " + shown(strip->previewNow->labelMessage);
  }
  static std::string Current(const Ref<MF::UiMainFrameChat>& strip) {
    const int i = strip->CurrentIndex();
    return i < 0 ? "(none)" : strip->PreviewGroupIds()[static_cast<size_t>(i)];
  }
  static V Dots(const Ref<MF::UiMainFrameChat>& strip) {
    V out;
    for (const auto& t : strip->toggleGroups) {
      if (t->sceneObject()->activeSelf()) out.push_back(t->value() ? "on" : "off");
    }
    return out;
  }
  // A finger drawn across the strip by (dx, dy) pixels.
  void Swipe(const Ref<MF::UiMainFrameChat>& strip, float dx, float dy = 0) {
    const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(strip->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 4; ++i) {
      const float f = static_cast<float>(i) / 4;
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x + dx * f, p.y + dy * f));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x + dx, p.y + dy));
    StepFrames(2);
  }
};

TEST_F(ChatStripTest, ItShowsTheNewestMessageOfTheOpenChannelAsItWasTyped) {
  Say("m1", MessageType::All, "hello", "Ann");
  auto strip = OpenStrip();
  EXPECT_EQ(Shown(strip), "Ann: hello");
  // Markup typed by a player colours nothing: the label reads it as text.
  Say("m2", MessageType::All, "[ff0000]x[-]", "[b]Bob[/b]", "[u]");
  StepFrames(1);
  EXPECT_EQ(Shown(strip), "[[u]][b]Bob[/b]: [ff0000]x[-]");
  for (const auto& label : {strip->previewNow->labelName, strip->previewNow->labelMessage}) {
    EXPECT_TRUE(Widgets::ParseMarkup(label->text(), true).runs.empty()) << label->text() << " is styled";
  }
  EXPECT_EQ(strip->labelChatGroupName->text(), Zov::Extension::ToLocalize(101595));
  const V lines = TakeHudLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "UiMainFrameChat: all Ann: hello");
  EXPECT_EQ(lines.back(), "UiMainFrameChat: all [[u]][b]Bob[/b]: [ff0000]x[-]");
}

TEST_F(ChatStripTest, AGuildAndTheVipChatAddTheirChannelsAndTakeThemAwayAgain) {
  JoinGuild(true);
  VipChat(3600);
  auto strip = OpenStrip();
  EXPECT_EQ(strip->PreviewGroupIds(), (V{"all", "guild", "vip"}));
  EXPECT_EQ(Dots(strip), (V{"on", "off", "off"}));
  Swipe(strip, 200);  // to the right: the previous channel, wrapping to the last
  EXPECT_EQ(Current(strip), "vip");
  Say("v1", MessageType::Vip, "vip hello", "Cid");
  StepFrames(1);
  EXPECT_EQ(Shown(strip), "Cid: vip hello");

  JoinGuild(false);
  StepFrames(1);
  EXPECT_EQ(strip->PreviewGroupIds(), (V{"all", "vip"}));
  EXPECT_EQ(Current(strip), "vip") << "the index follows the channel it showed";
  JoinGuild(true);
  StepFrames(1);
  EXPECT_EQ(strip->PreviewGroupIds(), (V{"all", "guild", "vip"}));
  EXPECT_EQ(Current(strip), "vip");

  VipChat(-1);
  StepFrames(1);
  EXPECT_EQ(strip->PreviewGroupIds(), (V{"all", "guild"}));
  EXPECT_EQ(Current(strip), "all");
  EXPECT_TRUE(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups("vip")->empty())
      << "the ended VIP channel is emptied";
}

TEST_F(ChatStripTest, ASwipeMovesOneChannelEitherWayAndWrapsAround) {
  JoinGuild(true);
  Say("m1", MessageType::All, "all hello", "Ann");
  Say("g1", MessageType::Guild, "guild hello", "Gus");
  auto strip = OpenStrip();
  const struct {
    float dx;
    float dy;
    const char* channel;
    const char* shown;
  } swipes[] = {
      {-200, 0, "guild", "Gus: guild hello"},  // to the left: the next channel
      {-200, 0, "all", "Ann: all hello"},      // past the last: back to the first
      {200, 0, "guild", "Gus: guild hello"},   // to the right from the first: the last
      {0, 150, "all", "Ann: all hello"},       // no sideways move counts as to the right
  };
  for (const auto& s : swipes) {
    SCOPED_TRACE(std::to_string(s.dx) + "," + std::to_string(s.dy));
    Swipe(strip, s.dx, s.dy);
    EXPECT_EQ(Current(strip), s.channel);
    EXPECT_EQ(Zov::Data::Manager::Common::ChatMessages()->lastMessageGroup()->Id(), s.channel)
        << "the chat page opens on the channel the strip shows";
    EXPECT_EQ(Shown(strip), s.shown);
    EXPECT_TRUE(strip->previewOld->sceneObject()->activeSelf()) << "the old channel slides out";
    RunFor(MF::UiMainFrameChat::kSlideSeconds + 0.1);
    EXPECT_FALSE(strip->previewOld->sceneObject()->activeSelf());
  }
}

TEST_F(ChatStripTest, WithOneChannelASwipeDoesNothing) {
  auto strip = OpenStrip();
  Swipe(strip, -200);
  EXPECT_EQ(Current(strip), "all");
  EXPECT_FALSE(strip->previewOld->sceneObject()->activeSelf());
}

TEST_F(ChatStripTest, ATapOnAnEndedVipChannelTellsThatTheVipChatHasEnded) {
  VipChat(5);
  InstallFrames({"ui_frame/UiMainFrameChat", "ui_frame/MessageBox"});
  auto strip = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameChat>(false);
  StepFrames(2);
  Swipe(strip, -200);
  ASSERT_EQ(Current(strip), "vip");
  // It ends on the clock: no record tells the strip.
  RunFor(6);
  ASSERT_EQ(Current(strip), "vip");
  Tap(strip);
  auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(MF::UiMainFrameChat::kTextVipChatExpired));
  EXPECT_EQ(strip->PreviewGroupIds(), V{"all"});
}

TEST_F(ChatStripTest, TheStripsWidthFollowsItsPanelWithinAFrame) {
  auto strip = OpenStrip();
  strip->widgetPanelSize->width(420);
  StepFrame();
  for (const auto& c : {strip->tweenSlide.As<Engine::Component>(), strip->previewNow.As<Engine::Component>(),
                        strip->previewOld.As<Engine::Component>()}) {
    EXPECT_EQ(c->sceneObject()->GetComponent<Widgets::Widget>()->width(), 420) << c->sceneObject()->name();
  }
}

}  // namespace
}  // namespace HudChatTest
