// The home base's main page as the game mode drives it: a show signal opens
// the HUD's two tweened frames after its delay and runs its callback once,
// a hide slides them out, the root frame opens the bottom-left HUD with its
// conditional entries and hides them while closed, and signals that have
// done their work leave nothing behind on the page.
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "data/state/signal_records.h"
#include "data/store/signal_targets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_page_tween.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"

namespace LobbyMainPageTest {
namespace {

using UiFacadeTest::Frame;
using Zov::UI_;
using Zov::Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame;
using Zov::Scene::Ui::Content::Lobby::Main::UiLobbyRootFrame;
using LobbyMain = Zov::Scene::Ui::Content::Lobby::Main::UiMain;

class TestMode : public Zov::Scene::Ui::UiModePage {};
const bool kTypes = [] {
  Engine::TemplateTypes::Register<TestMode>("LobbyMainPageTest.TestMode").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

class LobbyMainPageTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    (void)kTypes;
    // The root frame with the holder of its conditional entries, as its template has it.
    auto root = Frame<UiLobbyRootFrame>("UiLobbyRootFrame");
    Install(Basic({Frame<TestMode>("TestMode"), Frame<LobbyMain>("LobbyMain"),
                   Frame<UiLobbyMainFrame>("UiLobbyMainFrame"), root,
                   Frame<Zov::Scene::Ui::UiGameViewInput>("UiGameViewInput")}));
    mode = UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(mode);
    UI_::Root()->ModePage(mode);
    main = mode->OpenUiFrame<LobbyMain>(true);
    ASSERT_TRUE(main);
    mode->Main(main);
  }
  static std::shared_ptr<Zov::Data::Target::OnShowMainUi> ShowSignal(float delay, std::function<void()> onFinished) {
    auto show = std::make_shared<Zov::Data::Target::OnShowMainUi>();
    show->Source = std::make_shared<Zov::Data::Source::ShowMainUi>();
    show->Source->Delay = delay;
    show->Source->OnFinished = std::move(onFinished);
    return show;
  }
  static std::shared_ptr<Zov::Data::Target::OnHideMainUi> HideSignal(float delay) {
    auto hide = std::make_shared<Zov::Data::Target::OnHideMainUi>();
    hide->Source = std::make_shared<Zov::Data::Source::HideMainUi>();
    hide->Source->Delay = delay;
    return hide;
  }
  Engine::Ref<TestMode> mode;
  Engine::Ref<LobbyMain> main;
};

TEST_F(LobbyMainPageTest, AShowOpensBothFramesAfterItsDelayAndCallsBackOnceAfterBothSlides) {
  int finished = 0;
  main->OnShowMainUi(ShowSignal(2.5f, [&finished] { ++finished; }));
  StepFrames(100);  // 2 s
  EXPECT_FALSE(main->LobbyMainFrame) << "nothing before the delay";
  EXPECT_FALSE(main->LobbyRootFrame);
  StepFrames(30);
  ASSERT_TRUE(main->LobbyMainFrame && main->LobbyRootFrame);
  EXPECT_TRUE(main->LobbyMainFrame->IsOpened());
  EXPECT_TRUE(main->LobbyRootFrame->IsOpened());
  StepFrames(5);
  EXPECT_EQ(finished, 1) << "once, after both slides";

  // A hide after its own delay slides the frames out and leaves them open;
  // the callback of the show does not run again.
  main->OnHideMainUi(HideSignal(0.5f));
  StepFrames(40);
  EXPECT_TRUE(main->LobbyMainFrame->IsOpened());
  EXPECT_EQ(finished, 1);

  // A show without delay opens at once.
  int again = 0;
  main->OnShowMainUi(ShowSignal(0.0f, [&again] { ++again; }));
  StepFrames(5);
  EXPECT_EQ(again, 1);
}

// Every show and hide that has done its work leaves the page: the page does
// not gather a subscription per signal for its whole life.
TEST_F(LobbyMainPageTest, SignalsThatHaveDoneTheirWorkLeaveNothingOnThePage) {
  for (int i = 0; i < 5; ++i) {
    main->OnShowMainUi(ShowSignal(0.2f, nullptr));
    main->OnHideMainUi(HideSignal(0.2f));
    EXPECT_GE(main->PendingCount(), 1u) << "a delay waits";
    StepFrames(20);
  }
  main->OnShowMainUi(ShowSignal(0.0f, nullptr));
  StepFrames(5);
  EXPECT_EQ(main->PendingCount(), 0u);
}

// The root frame is a root frame for the templates (the back key passes it
// by), shows the holder of its conditional entries with the bottom-left
// HUD, and hides it while it is closed.
TEST_F(LobbyMainPageTest, TheRootFramesConditionalEntriesShowWithItAndHideWhenItCloses) {
  const auto* entry = Engine::TemplateTypes::Find(std::type_index(typeid(UiLobbyRootFrame)));
  ASSERT_TRUE(entry && entry->base);
  EXPECT_EQ(*entry->base, std::type_index(typeid(Zov::Scene::Ui::UiRootFrame)));
  EXPECT_TRUE(Engine::TemplateTypes::FindField(*entry, "widgetUiConditions")) << "its template sets the holder";
  main->OnShowMainUi(ShowSignal(0.0f, nullptr));
  StepFrames(5);
  auto root = main->LobbyRootFrame;
  ASSERT_TRUE(root);
  auto holder = Engine::SceneObject::Create("widgetUiConditions");
  holder->AddComponent<Widgets::Widget>();
  holder->transform()->SetParent(root->transform(), false);
  root->widgetUiConditions = holder->GetComponent<Widgets::Widget>();
  root->Close();
  StepFrames(3);
  EXPECT_FALSE(holder->activeSelf()) << "hidden while closed";
  main->OnShowMainUi(ShowSignal(0.0f, nullptr));
  StepFrames(5);
  ASSERT_TRUE(root->IsOpened());
  EXPECT_TRUE(holder->activeSelf()) << "shown with the bottom-left HUD";
}

}  // namespace
}  // namespace LobbyMainPageTest
