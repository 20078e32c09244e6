// The facade's content screens: shells stacked in the content root of the
// mode page, the screen found on top, the guide contents page.
#include <gtest/gtest.h>

#include "data/state/signal_records.h"
#include "data/store/local/toast_message.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/table_services.h"
#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "platform/widgets/label.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/content/field/ui_game.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/ui_wait.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "ui_facade_fixture.h"

namespace UiFacadeTest {
namespace {

using Zov::UI_;
using Zov::Scene::Ui::UiContentPage;
using Zov::Scene::Ui::UiContentsRoot;
using EContentType = UiContentPage::EContentType;

// An empty mode page: the tests need the behaviour of UiModePage itself under a type that can have
// its own template.
class TestMode : public Zov::Scene::Ui::UiModePage {};
class ScreenA : public Vantel::Framework::UI::UiFrame {
 public:
  // Both test screens allow the back action, ScreenB by inheriting this answer from ScreenA.
  bool IsEnableBackAction() override { return true; }
};
class ScreenB : public ScreenA {};
class GuideFrame : public Vantel::Framework::UI::UiFrame {};
// Both modes' main pages are the real ones.
using LobbyMain = Zov::Scene::Ui::Content::Lobby::Main::UiMain;
using FieldMain = Zov::Scene::Ui::Content::Field::Main::UiMain;

// The initialiser runs before main, so the types are registered before a test builds templates
// from them. The constant's value has no use of its own. The strings are the names by which the
// seam test asks for a screen.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<TestMode>("UiFacadeTest.TestMode").Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<ScreenA>("UiFacadeTest.ScreenA").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<ScreenB>("UiFacadeTest.ScreenB").Inherits<UiFrame>();
  Engine::TemplateTypes::Register<GuideFrame>("UiFacadeTest.GuideFrame").Inherits<UiFrame>();
  return true;
}();

// Runs each test with a mode page already open and known to the main root, which is the state the
// facade's content calls start from. No content root exists at that point; the first content
// screen brings it up.
class FacadeContentTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // The shell is built by hand because labelTitle must point to a real label: TitleOf reads it,
    // and the generic Frame template would leave it unset.
    TemplateBuilder shell("UiContentPage");
    shell.Active(false)
        .Add<UiContentPage>({{"labelTitle", RefTo<Widgets::Label>("Title")}})
        .Add<Widgets::Panel>()
        .Child(TemplateBuilder("Title").Add<Widgets::Label>({{"text", "-"}, {"width", 300}, {"height", 60}}));
    // The list holds the screens under test and also the pages that the mode page and the content
    // root open by themselves, such as the guide page, the toast pages and the 3D cover.
    Install(Basic({shell.Make(), Frame<UiContentsRoot>("UiContentsRoot"), Frame<TestMode>("TestMode"),
                   Frame<ScreenA>("ScreenA"), Frame<ScreenB>("ScreenB"), Frame<GuideFrame>("GuideFrame"),
                   Frame<Zov::Scene::Ui::UiGuideContentsPage>("UiGuideContentsPage"),
                   Frame<Zov::Scene::Ui::UiToastPage>("UiToastPage"),
                   Frame<Zov::Scene::Ui::UiOrderedToastPage>("UiOrderedToastPage"),
                   Frame<LobbyMain>("LobbyMain"), Frame<FieldMain>("FieldMain"),
                   Frame<Zov::Scene::Ui::Content::Field::Main::UiFieldRootFrame>("UiFieldRootFrame"),
                   Frame<Zov::Scene::Ui::UiRoot3dContentsRoot>("UiRoot3dContentsRoot"),
                   Frame<Zov::Scene::Ui::UiCover3d>("UiCover3d"),
                   Frame<Zov::Scene::Ui::Content::UiWait>("UiWait")}));
    // The mode page as a game mode opens it (and with it the guide page and the toast views).
    mode = UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(mode);
    // Opening the page does not make it the current mode page; the root has to be told. Another
    // test hands over an empty reference here and the lobby getters then answer none.
    UI_::Root()->ModePage(mode);
  }
  // The shells of the content root, oldest first.
  std::vector<Engine::Ref<UiContentPage>> Shells() {
    // Without a content root the list is empty, so tests can count shells before the first screen
    // and after the last without a separate check.
    std::vector<Engine::Ref<UiContentPage>> out;
    if (auto root = UI_::ContentRoot()) {
      for (auto& f : root->GetOpenedAll(std::type_index(typeid(UiContentPage)))) out.push_back(f.As<UiContentPage>());
    }
    return out;
  }
  static std::string TitleOf(const Engine::Ref<UiContentPage>& shell) { return shell->labelTitle->text(); }

  Engine::Ref<TestMode> mode;
};

TEST_F(FacadeContentTest, EveryOpenContentStacksAShellAndBackReturnsThroughThem) {
  EXPECT_FALSE(UI_::IsTopContent<ScreenA>()) << "no content root yet";
  auto first = UI_::OpenContent<ScreenA>(std::string("First"));
  auto second = UI_::OpenContent<ScreenA>(std::string("Second"));
  ASSERT_TRUE(first && second);
  // OpenContent makes a new screen even when one of the same class is already on top.
  // OpenContentOnce is the call that reuses it.
  EXPECT_NE(first.InstanceId(), second.InstanceId());
  ASSERT_EQ(Shells().size(), 2u);
  EXPECT_EQ(UI_::GetTopContent<ScreenA>().InstanceId(), second.InstanceId());
  EXPECT_FALSE(UI_::IsTopContent<ScreenB>());
  // One Back removes the newest shell together with its screen, and the first screen is on top
  // again as the same instance, not a rebuilt one.
  UI_::ContentRoot()->Back();
  ASSERT_EQ(Shells().size(), 1u);
  EXPECT_EQ(TitleOf(Shells()[0]), "First");
  EXPECT_EQ(UI_::GetTopContent<ScreenA>().InstanceId(), first.InstanceId());
}

// The first content screen covers the 3D HUD even when nothing has made the
// 3D root yet: the content root asks the facade for it.
TEST_F(FacadeContentTest, TheFirstContentScreenCoversThe3dHudWhenNothingMadeThe3dRootYet) {
  // This guards the premise of the test: if something in SetUp had already made the 3D root, the
  // check of the cover would prove nothing.
  ASSERT_FALSE(Zov::Scene::Ui::UiRoot3d::Instance()) << "no 3D root before the content opens";
  ASSERT_TRUE(UI_::OpenContent<ScreenA>(std::string("First")));
  auto contents = UI_::OpenRoot3dContentRoot();
  ASSERT_TRUE(contents);
  EXPECT_TRUE(contents->GetOpened<Zov::Scene::Ui::UiCover3d>()) << "the cover is up";
  // Closing the content root must also take the cover away, otherwise the 3D HUD would stay hidden
  // on the main page.
  UI_::OpenMainPage();  // the content root closes
  EXPECT_FALSE(contents->GetOpened<Zov::Scene::Ui::UiCover3d>()) << "and the cover with it";
}

TEST_F(FacadeContentTest, TheSeamAnswersWhichContentIsOnTopByClassName) {
  // The seam takes the registered class name as text, so callers need not know the screen's type.
  // A name that was never registered is answered with false, the same as a screen that is not on
  // top.
  Zov::UiFacadeSeam seam;
  EXPECT_FALSE(seam.IsTopContent("UiFacadeTest.ScreenA")) << "no content root yet";
  ASSERT_TRUE(UI_::OpenContent<ScreenA>(std::string("First")));
  EXPECT_TRUE(seam.IsTopContent("UiFacadeTest.ScreenA"));
  EXPECT_FALSE(seam.IsTopContent("UiFacadeTest.ScreenB"));
  EXPECT_FALSE(seam.IsTopContent("Zov.Scene.Ui.NoSuchScreen"));
  EXPECT_FALSE(seam.IsOpenedFocus()) << "no focus frame is built";
}

TEST_F(FacadeContentTest, APageIsOpenUnlessTheModesOwnMainFrameIsOnTop) {
  bool lobby = true;
  // The hook reads the local variable at each call, so a case switches the game mode by assigning
  // to lobby.
  Zov::UiFacadeSeamsOf().IsGameModeLobby = [&lobby] { return lobby; };
  // The question is whether something other than the mode's main frame is on top. An empty mode
  // page has no main frame, so the answer is true.
  EXPECT_TRUE(UI_::IsOpenedPage()) << "nothing opened on the mode page yet";
  struct Case {
    const char* name;
    bool lobby;
    std::function<void()> open;
    bool opened;
  } cases[] = {
      {"lobby main in the lobby", true, [this] { mode->OpenUiFrame<LobbyMain>(true); }, false},
      {"field main in the field", false, [this] { mode->OpenUiFrame<FieldMain>(true); }, false},
      {"field main in the lobby", true, [this] { mode->OpenUiFrame<FieldMain>(true); }, true},
      {"a content screen over the lobby main", true,
       [this] {
         mode->OpenUiFrame<LobbyMain>(true);
         UI_::OpenContent<ScreenA>(std::string("First"));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Frames of the previous case are closed first, since a main frame left on the page would
    // decide the answer of the next one.
    mode->CloseAllUiFrame();
    lobby = c.lobby;
    c.open();
    EXPECT_EQ(UI_::IsOpenedPage(), c.opened);
  }
}

TEST_F(FacadeContentTest, TheHomeBaseHudGettersReadTheModesMainFrameOnlyWhenItIsTheHomeBases) {
  using Zov::Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame;
  using Zov::Scene::Ui::Content::Lobby::Main::UiLobbyRootFrame;
  EXPECT_FALSE(UI_::LobbyMain()) << "no main frame yet";
  // The lobby main page takes its two frames from fields, so plain components on a bare object are
  // enough here and no full HUD template is needed.
  auto hud = Engine::SceneObject::Create("Hud");
  auto mainFrame = hud->AddComponent<UiLobbyMainFrame>();
  auto rootFrame = hud->AddComponent<UiLobbyRootFrame>();
  auto lobbyMain = mode->OpenUiFrame<LobbyMain>(false);
  ASSERT_TRUE(lobbyMain);
  lobbyMain->LobbyMainFrame = mainFrame;
  lobbyMain->LobbyRootFrame = rootFrame;
  // Being open is not enough: the getters look at the page set as the mode's main one, so it has
  // to be assigned after its two frames are filled in.
  mode->Main(lobbyMain);
  EXPECT_EQ(UI_::LobbyMain().InstanceId(), lobbyMain->LobbyMainFrame.InstanceId());
  EXPECT_EQ(UI_::LobbyRoot().InstanceId(), lobbyMain->LobbyRootFrame.InstanceId());
  // Another page in its place (the field's main frame): the home base's getters answer none.
  mode->Main(Engine::Ref<Vantel::Framework::UI::UiPage>(mode));
  EXPECT_FALSE(UI_::LobbyMain());
  EXPECT_FALSE(UI_::LobbyRoot());
  // Without a mode page there is nothing to look the main frame up in, and the getter answers none
  // instead of failing.
  UI_::Root()->ModePage(Engine::Ref<Zov::Scene::Ui::UiModePage>());
  EXPECT_FALSE(UI_::LobbyMain()) << "no mode page";
}

TEST_F(FacadeContentTest, OpenContentOnceReusesTheScreenOnTopOnly) {
  auto a = UI_::OpenContentOnce<ScreenA>(std::string("Inventory"), EContentType::gold);
  ASSERT_TRUE(a);
  // The second title is ignored, because the reused screen keeps the shell and the content data it
  // was opened with.
  auto again = UI_::OpenContentOnce<ScreenA>(std::string("Other title"));
  EXPECT_EQ(again.InstanceId(), a.InstanceId());
  ASSERT_EQ(Shells().size(), 1u);
  EXPECT_EQ(TitleOf(Shells()[0]), "Inventory") << "the shell keeps its data";
  EXPECT_EQ(Shells()[0]->Contents->ContentType, EContentType::gold);
  // ScreenB now covers the first ScreenA. Only the top screen is considered for reuse, so the next
  // call adds a third shell and the order becomes A, B, A.
  UI_::OpenContent<ScreenB>();
  auto third = UI_::OpenContentOnce<ScreenA>(std::string("Again"));
  EXPECT_NE(third.InstanceId(), a.InstanceId()) << "A is open below B: a new shell";
  EXPECT_EQ(Shells().size(), 3u);
}

TEST_F(FacadeContentTest, TheFormsFillTheContentData) {
  // Each row names a form of ContentDataOf and the fields it should give. What a form does not
  // mention keeps its default: an empty title or sprite, the type close and the resource none.
  // Passing a sprite also switches the type to sprite, and a null module leaves the title empty.
  struct Case {
    const char* name;
    std::shared_ptr<UI_::ContentData> data;
    std::string title;
    EContentType type;
    std::string sprite;
    Zov::Data::EResourceType resource;
  } cases[] = {
      {"()", UI_::ContentDataOf(), "", EContentType::close, "", Zov::Data::EResourceType::none},
      {"(name, sprite)", UI_::ContentDataOf("Mail", std::string("icon_mail")), "Mail", EContentType::sprite,
       "icon_mail", Zov::Data::EResourceType::none},
      {"(name, resource)", UI_::ContentDataOf("Gas", Zov::Data::EResourceType::gas), "Gas", EContentType::close, "",
       Zov::Data::EResourceType::gas},
      {"(module, resource, type)",
       UI_::ContentDataOf(nullptr, Zov::Data::EResourceType::metal, EContentType::information), "",
       EContentType::information, "", Zov::Data::EResourceType::metal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.data->Title, c.title);
    EXPECT_EQ(c.data->ContentType, c.type);
    EXPECT_EQ(c.data->SpriteName, c.sprite);
    EXPECT_EQ(c.data->ResourceType, c.resource);
  }
}

TEST_F(FacadeContentTest, AModuleNotBuiltGivesItsToastAndNoScreen) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":103186,"ENG":"Build the {0} first"}])", false));
  // The toast views are not installed here: with the toast page closed the
  // toast stays queued to be read (an open page drops a toast it cannot show).
  if (auto page = UI_::Root()->UncontrollerbleLayer->GetOpened<Zov::Scene::Ui::UiToastPage>()) page->Close();
  // No module has been registered, so the call returns an empty reference and queues a toast.
  EXPECT_FALSE(UI_::OpenModuleTypeContent<ScreenA>(Zov::Data::EModuleType::commandcenter));
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<
      Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data>();
  ASSERT_TRUE(toast);
  // Only the beginning is compared, because the table loaded here has no text for the module's
  // name that fills {0}.
  EXPECT_EQ(toast->text.rfind("Build the ", 0), 0u) << toast->text;
  EXPECT_TRUE(Shells().empty());
  Zov::Table::Manager::str_table.dicData.Clear();
}

// The screen of a module type opens only for a module the player has built:
// one not there, or one still at level 0, is named in the toast instead.
TEST_F(FacadeContentTest, AModuleTypesScreenOpensOnlyForABuiltModuleAndElseNamesTheModule) {
  namespace P = Zov::Data::Source::Packet;
  using CenterToast = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data;
  using Toasts = Zov::Data::Local::ToastMessage::ToastMessage;
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":103186,"ENG":"Build the {0} first"},{"KEY":100001,"ENG":"Command Centre"}])", false));
  // The language hook answers ENG, matching the column that the rows above fill in.
  Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  // The name is found in two steps: the module row gives 100001 as its _NAME, and the string table
  // turns that into "Command Centre", which then replaces {0} in the toast.
  ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","_NAME":100001,"UPGRADE":1}])", false));
  if (auto page = UI_::Root()->UncontrollerbleLayer->GetOpened<Zov::Scene::Ui::UiToastPage>()) page->Close();
  // Level 0 is the edge: the module exists in the data but still counts as not built. The order
  // matters too, as the built case comes last and the module stays registered once added.
  struct Case {
    const char* name;
    int level;  // -1: no such module
    bool opens;
  } cases[] = {{"none built", -1, false}, {"at level 0", 0, false}, {"built", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A level of -1 skips the registration, so the first case runs with no module at all.
    if (c.level >= 0) {
      auto centre = std::make_shared<P::commandcenter_module>();
      centre->module_id = "cc";
      centre->module_type = "commandcenter";
      centre->level = c.level;
      Zov::Data::Manager::Module::Resister(centre);
      Zov::Data::Manager::UpdateSourceData({centre});
    }
    auto screen = UI_::OpenModuleTypeContent<ScreenA>(Zov::Data::EModuleType::commandcenter);
    auto toast = Toasts::GetData<CenterToast>();
    EXPECT_EQ(static_cast<bool>(screen), c.opens);
    if (c.opens) {
      EXPECT_FALSE(toast);
      ASSERT_EQ(Shells().size(), 1u);
      // The shell's data carries the module itself, so the screen can read its level, here 3. No
      // resource was passed, so that field stays at none.
      EXPECT_EQ(Shells()[0]->Contents->ModuleData->Level(), c.level);
      EXPECT_EQ(Shells()[0]->Contents->ResourceType, Zov::Data::EResourceType::none);
    } else {
      ASSERT_TRUE(toast);
      EXPECT_EQ(toast->text, "Build the Command Centre first");
      EXPECT_TRUE(Shells().empty());
      // Reading the toast did not remove it. Left in the queue, it would be found again by the
      // built case, which expects none.
      Toasts::RemoveData<CenterToast>();
    }
  }
  Zov::Table::Manager::str_table.dicData.Clear();
  Zov::Table::Manager::module_base.dicData.Clear();
}

TEST_F(FacadeContentTest, GuideFramesOpenSideBySideOnTheGuidePage) {
  EXPECT_FALSE(UI_::IsOpenedGuideContent<GuideFrame>());
  // The mode page opened the guide page: it answers an empty list, not none.
  const auto none = UI_::GetOpenedAllGuideContent(std::type_index(typeid(GuideFrame)));
  // The pointer tells a guide page without matching frames, an empty list, from a missing page.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  auto a = UI_::OpenGuideContent<GuideFrame>();
  auto b = UI_::OpenGuideContent<GuideFrame>();
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(UI_::IsOpenedGuideContent<GuideFrame>());
  auto all = UI_::GetOpenedAllGuideContent(std::type_index(typeid(GuideFrame)));
  ASSERT_TRUE(all);
  // Guide frames are not stacked like content screens: a second one of the same class opens beside
  // the first, and both stay open.
  EXPECT_EQ(all->size(), 2u);
  EXPECT_TRUE(a->IsOpened() && b->IsOpened());
  EXPECT_FALSE(UI_::IsOpenedFocus()) << "no focus class: nothing to be open, and nothing logged";
  // The log capture has been running since SetUp, so this covers errors from the whole test and
  // not just from the focus query.
  EXPECT_TRUE(log_->Texts(Engine::LogLevel::Error).empty());
}

// The wait overlay says when it starts and when it ends, and ends itself after
// its duration; a second Set starts the count again.
TEST_F(FacadeContentTest, TheWaitOverlayReportsItsStartAndEndAndClosesAfterItsDuration) {
  std::vector<std::pair<std::string, bool>> reports;
  // The hook records the target and whether the wait starts or ends, in the order of the calls. It
  // refers to the local list, which has to be declared before it.
  Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerWait = [&](const std::string& target, bool start) {
    reports.emplace_back(target, start);
  };
  using Reports = std::vector<std::pair<std::string, bool>>;
  auto wait = UI_::OpenGuideContent<Zov::Scene::Ui::Content::UiWait>();
  ASSERT_TRUE(wait);
  // The start is reported on opening, before any duration has been set.
  EXPECT_EQ(reports, (Reports{{"none", true}}));
  wait->Set(1.0f);
  RunFor(0.6);
  // The second Set comes 0.6 seconds into the first count and starts a full second again. After
  // 0.9 more seconds, 1.5 in all, the overlay is still open; another 0.2 brings the new count to
  // 1.1 and closes it.
  wait->Set(1.0f);
  RunFor(0.9);
  EXPECT_TRUE(wait->IsOpened());
  // Setting the duration again is not a new start, so still only the report from the opening is
  // there.
  EXPECT_EQ(reports.size(), 1u);
  RunFor(0.2);
  EXPECT_FALSE(wait->IsOpened());
  EXPECT_EQ(reports, (Reports{{"none", true}, {"none", false}}));
  RunFor(1.0);
  // A further second adds no report: the end is announced once, and the closed overlay does not go
  // on counting.
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(FacadeContentTest, TheMainPageClosesTheContentScreensAndLeavesPopups) {
  auto screen = UI_::OpenContent<ScreenA>(std::string("Screen"));
  // The popup is opened after the screen and on its own page, so it does not depend on the content
  // root that OpenMainPage closes.
  auto popup = UI_::OpenPopUp<UiFrameworkTest::PopupA>();
  ASSERT_TRUE(screen && popup);
  UI_::OpenMainPage();
  // The content root itself is gone, not merely emptied, so later calls are back in the state of a
  // test that has opened no content yet.
  EXPECT_FALSE(UI_::ContentRoot());
  EXPECT_FALSE(screen->IsOpened());
  EXPECT_TRUE(popup->IsOpened());
}

}  // namespace
}  // namespace UiFacadeTest
