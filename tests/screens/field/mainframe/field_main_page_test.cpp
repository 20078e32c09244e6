// The galaxy map's main page as the game mode drives it: the show opens the
// HUD's two halves after its delay (the upper half, the tap router, opened by
// its class name and handing itself to the page), slides them in, runs the
// show's callback once, and the facade's getters read the halves only while
// the map's main page is the mode's.
#include <gtest/gtest.h>

#include <memory>

#include "data/state/signal_records.h"
#include "data/store/signal_targets.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "ui/content/field/ui_game.h"
#include "ui/content/lobby/ui_lobby.h"
#include "screens/field/mainframe/ui_field_main_frame.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_mode_page.h"

namespace FieldMainPageTest {
namespace {

using UiFacadeTest::Frame;
using Zov::UI_;
using Zov::Scene::Ui::Content::Field::Main::UiFieldMainFrame;
using Zov::Scene::Ui::Content::Field::Main::UiFieldRootFrame;
using LobbyMain = Zov::Scene::Ui::Content::Lobby::Main::UiMain;
using FieldMain = Zov::Scene::Ui::Content::Field::Main::UiMain;

class TestMode : public Zov::Scene::Ui::UiModePage {};
const bool kTypes = [] {
  Engine::TemplateTypes::Register<TestMode>("FieldMainPageTest.TestMode").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

class FieldMainPageTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    (void)kTypes;
    Install(Basic({Frame<TestMode>("TestMode"), Frame<LobbyMain>("LobbyMain"), Frame<FieldMain>("FieldMain"),
                   Frame<UiFieldMainFrame>("UiFieldMainFrame"), Frame<UiFieldRootFrame>("UiFieldRootFrame")}));
    mode = UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(mode);
    UI_::Root()->ModePage(mode);
  }
  Engine::Ref<TestMode> mode;
};

TEST_F(FieldMainPageTest, TheMapsShowOpensBothHudHalvesAfterItsDelayAndTheGameGettersReadThem) {
  // The HUD's upper half asks for the lobby's events when it is made.
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };

  auto fieldMain = mode->OpenUiFrame<FieldMain>(true);
  ASSERT_TRUE(fieldMain);
  mode->Main(fieldMain);
  EXPECT_FALSE(UI_::GameMain()) << "the halves open with the show";
  auto show = std::make_shared<Zov::Data::Target::OnShowMainUi>();
  show->Source = std::make_shared<Zov::Data::Source::ShowMainUi>();
  show->Source->Delay = 0.5f;
  int finished = 0;
  show->Source->OnFinished = [&finished] { ++finished; };
  fieldMain->OnShowMainUi(show);
  StepFrames(10);  // 0.2 s
  EXPECT_FALSE(UI_::GameMain());
  EXPECT_EQ(finished, 0);
  StepFrames(20);
  ASSERT_TRUE(UI_::GameMain());
  ASSERT_TRUE(UI_::GameRoot());
  EXPECT_EQ(UI_::GameMain().InstanceId(), fieldMain->FieldMainFrame.InstanceId());
  EXPECT_EQ(UI_::GameRoot().InstanceId(), fieldMain->FieldRootFrame.InstanceId());
  EXPECT_TRUE(UI_::GameMain()->IsOpened());
  EXPECT_TRUE(UI_::GameRoot()->IsOpened());
  EXPECT_EQ(finished, 1) << "both slides over, the callback once";
  EXPECT_FALSE(UI_::LobbyMain()) << "the home base's getters answer none on the map";

  // A hide slides them out but leaves them open.
  auto hide = std::make_shared<Zov::Data::Target::OnHideMainUi>();
  hide->Source = std::make_shared<Zov::Data::Source::HideMainUi>();
  fieldMain->OnHideMainUi(hide);
  StepFrames(5);
  EXPECT_TRUE(UI_::GameMain()->IsOpened());
  EXPECT_EQ(finished, 1);

  // The home base's main page in its place: the map's getters answer none.
  mode->Main(mode->OpenUiFrame<LobbyMain>(true));
  EXPECT_FALSE(UI_::GameMain());
  EXPECT_FALSE(UI_::GameRoot());
}

}  // namespace
}  // namespace FieldMainPageTest
