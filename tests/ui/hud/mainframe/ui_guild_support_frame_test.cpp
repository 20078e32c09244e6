// The HUD's guild-help button in the bottom-right menu: shown with the
// number of guild mates' help requests while there is one, gone at once when
// the player leaves the guild, and a tap that helps everyone.
#include "ui/hud/mainframe/ui_guild_support_frame.h"

#include <gtest/gtest.h>

#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "support/web_call_data.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"

namespace HudSupportTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

// Posts guild records to the data manager and watches one row of the bottom-right menu: whether it
// is active, what its label counts and which request its button sends. The player is account "me"
// in guild 7 before the menu opens, so requests from other accounts count as guild mates'.
// Visibility is read from the row in the menu's table, label and button from the child frame the
// menu opened. The row's state is read only after frames have been stepped.
class GuildSupportTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    Zov::Data::Manager::Reset();
    // A copy of the current providers with only the account id replaced. Install() hands back the
    // earlier set, which TearDown() puts back so that other tests don't run as "me".
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    saved = P::RecordContext::Install(providers);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
    // The menu opens its child frames itself, so their templates have to be in place before it
    // does.
    InstallFrames({"ui_frame/UiMainFrameBottomRightMenu", "ui_frame/UiGuildSupportFrame",
                   "ui_frame/UiGuildAssembleWaitFrame", "ui_frame/UiRadarFrame", "ui_frame/UiStationBuffFrame",
                   "ui_frame/UiActiveSkillFrame"});
    menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameBottomRightMenu>(false);
    StepFrames(2);
    ASSERT_TRUE(menu);
    frame = menu->GetOpened<MF::UiGuildSupportFrame>();
    ASSERT_TRUE(frame);
  }
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  // Ids restart at 1 on every call, so successive lists share ids and differ in their askers and
  // length.
  static void PostRequests(const std::vector<const char*>& askers) {
    std::vector<P::GuildSupportData> list;
    int32_t id = 1;
    for (const char* who : askers) {
      P::GuildSupportData d;
      d.id = id++;
      d.account_id = who;
      list.push_back(d);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildSupport>(list)});
  }
  // The table names each row "UIType_" plus the frame's name, and it is this row object that is
  // switched on and off.
  bool RowShown() const { return menu->tableSupport->transform()->Find("UIType_UiGuildSupportFrame")->sceneObject()->activeSelf(); }

  P::RecordContext::Providers saved;
  Ref<MF::UiMainFrameBottomRightMenu> menu;
  Ref<MF::UiGuildSupportFrame> frame;
};

TEST_F(GuildSupportTest, TheRowShowsTheCountOfGuildMatesRequests) {
  EXPECT_FALSE(RowShown());
  const struct {
    std::vector<const char*> askers;
    bool shown;
    const char* label;
  } cases[] = {
      {{"me", "me"}, false, ""},  // only the player's own requests
      {{"me", "ann", "bob"}, true, "2"},
  };
  for (const auto& c : cases) {
    PostRequests(c.askers);
    StepFrame();
    EXPECT_EQ(RowShown(), c.shown);
    // A hidden row's label is left unchecked, so it may keep an old count.
    if (c.shown) {
      EXPECT_EQ(frame->labelSupport->text(), c.label);
    }
  }
  // Requests are counted one by one even when a single account made them all: 100 from "ann" give
  // the capped "+99". No frame is stepped before the label is read, so it has to be updated by the
  // time the post returns.
  std::vector<const char*> many(100, "ann");
  PostRequests(many);
  EXPECT_EQ(frame->labelSupport->text(), "+99");
  // Leaving the guild takes it away at once.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
  StepFrame();
  EXPECT_FALSE(RowShown());
}

TEST_F(GuildSupportTest, ATapHelpsEveryoneAndTellsSo) {
  PostRequests({"ann"});
  StepFrame();
  Tap(frame->buttonSupport);
  StepFrames(3);
  ASSERT_EQ(Paths(), V{"/api/guild/action/support"});
  const std::string sent = ZovTest::WebCallData(http->Requests()[0].request.body);
  // One call covers all requests: is_all is set and support_id stays 0 instead of naming a
  // request.
  EXPECT_NE(sent.find("\"is_all\":true"), std::string::npos) << sent;
  EXPECT_NE(sent.find("\"support_id\":0"), std::string::npos) << sent;
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<
      Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->text, Zov::Extension::ToLocalize(MF::UiGuildSupportFrame::kTextHelpedAll));
}

}  // namespace
}  // namespace HudSupportTest
