#include "core/ui/ui_page_root.h"

#include <gtest/gtest.h>

#include "core/ui/ui_effect_page.h"
#include "core/ui/ui_effect_page_for_widget.h"
#include "core/ui/ui_page_for_widget.h"
#include "core/ui/ui_page_root_for_widget.h"
#include "core/ui/ui_shell_page.h"
#include "core/ui/ui_shell_page_for_widget.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "ui_test_frames.h"

namespace UiTest {
namespace {

using Vantel::Framework::UI::UiEffectPage;
using Vantel::Framework::UI::UiPageRoot;
using Vantel::Framework::UI::UiShellPage;
using Vantel::Framework::UI::Widget::UiEffectPageForWidget;
using Vantel::Framework::UI::Widget::UiPageForWidget;
using Vantel::Framework::UI::Widget::UiPageRootForWidget;
using Vantel::Framework::UI::Widget::UiShellPageForWidget;

class Root : public LoggedPage<UiPageRoot<Root>> {};
class WidgetRoot : public LoggedPage<UiPageRootForWidget<WidgetRoot>> {};
class Shell : public LoggedPage<UiShellPage> {};
class WidgetShell : public LoggedPage<UiShellPageForWidget> {};
class WidgetPage : public LoggedPage<UiPageForWidget> {};
// A page that plays the "Fade" effect as it opens.
class FadingPage : public LoggedPage<UiPage> {
 public:
  FadingPage() { openEffectType("Fade"); }
};
// A page that opens a frame of its own as it opens, as shells do.
class OpensAAsItOpens : public LoggedPage<UiPageForWidget> {
 public:
  void OnOpen() override {
    LoggedPage<UiPageForWidget>::OnOpen();
    OpenUiFrame<FrameA>();
  }
};

// An effect page whose camera is the child object "EffectCamera".
template <class Base>
class CameraEffect : public Base {
 public:
  bool withCamera = true;
  std::string effectLayerName() override { return "Effect"; }
  Ref<Engine::Camera> effectCamera() override {
    if (!withCamera) return {};
    auto t = this->transform()->Find("EffectCamera");
    return t ? t->template GetComponent<Engine::Camera>() : Ref<Engine::Camera>();
  }
};
class Effect : public CameraEffect<UiEffectPage> {};
class WidgetEffect : public CameraEffect<UiEffectPageForWidget> {};

const bool kTypes = [] {
  Engine::TemplateTypes::Register<Shell>("UiTest.Shell").Inherits<UiPage>();
  Engine::TemplateTypes::Register<WidgetShell>("UiTest.WidgetShell").Inherits<UiPage>();
  Engine::TemplateTypes::Register<WidgetPage>("UiTest.WidgetPage").Inherits<UiPage>();
  Engine::TemplateTypes::Register<OpensAAsItOpens>("UiTest.OpensAAsItOpens").Inherits<UiPage>();
  Engine::TemplateTypes::Register<FadingPage>("UiTest.FadingPage").Inherits<UiPage>();
  // The page-effect frame class the pages look up by name.
  Engine::TemplateTypes::Register<Effect>(UiPage::EFFECT_UI_FRAME_TYPE).Inherits<UiEffectPage>();
  Engine::TemplateTypes::Register<WidgetEffect>("UiTest.WidgetEffect").Inherits<UiEffectPage>();
  return true;
}();

std::shared_ptr<Engine::Template> EffectTemplate() {
  return Engine::TemplateBuilder("Effect")
      .Active(false)
      .Add<Effect>()
      .Child(Engine::TemplateBuilder("EffectCamera").Active(false).Add<Engine::Camera>())
      .Make();
}

class RootTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    Install({FrameTemplate<FrameA>("A"), FrameTemplate<FrameB>("B"), FrameTemplate<FrameC>("C"),
             FrameTemplate<Shell>("S"), EffectTemplate()});
  }
};

TEST_F(RootTest, ARootTakesAnIdFindsItselfAndKeepsItsLastFrame) {
  EXPECT_FALSE(Root::Instance());
  auto root = ScenePage<Root>("Root");
  EXPECT_EQ(root->Id(), 1);
  EXPECT_EQ(Root::Instance(), root);
  auto a = root->OpenUiFrame<FrameA>();
  EXPECT_EQ(a->Id(), 2);
  EXPECT_FALSE(root->Back());
  EXPECT_TRUE(a->IsOpened());
  root->OpenUiFrame<FrameB>();
  EXPECT_TRUE(root->Back());
  EXPECT_EQ(root->PageHistory().Count(), 1u);
  EXPECT_TRUE(a->IsOpened());

  // Forgotten at a scene unload, found again on the next read.
  Engine::SceneManager::RegisterSceneContent("Two", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Two");
  EXPECT_FALSE(Root::Instance());
  auto again = ScenePage<Root>("Root2");
  EXPECT_EQ(Root::Instance(), again);
  Root::ReInit();
  EXPECT_EQ(Root::Instance(), again);
}

TEST_F(RootTest, AShellShowsItsNextFrameAndLeavesWithItsLast) {
  auto host = ScenePage<HostPage>("H");
  auto shell = host->OpenUiFrame<Shell>();
  auto a = shell->OpenUiFrame<FrameA>();
  auto b = shell->OpenUiFrame<FrameB>();
  EXPECT_FALSE(a->IsOpened());
  // One back key: the top frame goes and the other shows.
  EXPECT_TRUE(host->Back());
  EXPECT_TRUE(a->IsOpened());
  EXPECT_FALSE(b->IsOpened());
  EXPECT_TRUE(shell->IsOpened());
  // The next: the last frame and the shell together.
  EXPECT_TRUE(host->Back());
  EXPECT_FALSE(shell->IsOpened());
  EXPECT_EQ(host->OpenedUiFrames().Count(), 0u);

  // Closing a shell's frame shows the next; closing its last closes the shell.
  auto shell2 = host->OpenUiFrame<Shell>();
  auto c = shell2->OpenUiFrame<FrameC>();
  auto a2 = shell2->OpenUiFrame<FrameA>();
  EXPECT_TRUE(shell2->CloseUiFrame(a2->Id()));
  EXPECT_TRUE(c->IsOpened());
  EXPECT_TRUE(shell2->CloseUiFrame(c));
  EXPECT_FALSE(shell2->IsOpened());
  EXPECT_FALSE(host->GetOpened<Shell>());
}

class EffectTest : public RootTest {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    Engine::Screen::SetResolution(1080, 1920);
    root = ScenePage<Root>("Root");
    auto cam = Engine::SceneObject::Create("UiCamera");
    cam->transform()->SetParent(root->transform());
    reference = cam->AddComponent<Engine::Camera>();
    reference->orthographicSize = 5;
    reference->cullingMask = 32;
  }
  // An effect page inside a page that lies in the root.
  Ref<Effect> MakeEffect(const std::string& name) {
    auto inner = Engine::SceneObject::Create("Inner" + name);
    inner->transform()->SetParent(root->transform());
    inner->AddComponent<HostPage>();
    auto o = EffectTemplate()->Instantiate(inner->transform());
    o->name(name);
    return o->GetComponent<Effect>();
  }
  Ref<Root> root;
  Ref<Engine::Camera> reference;
};

TEST_F(EffectTest, EachEffectPageGetsItsPlaneAndATextureOfTheRootSize) {
  auto first = MakeEffect("E1");
  auto second = MakeEffect("E2");
  first->Play("Fade");
  second->Play("Fade");
  EXPECT_FLOAT_EQ(first->worldPositionZOffset(), -24.0f);
  EXPECT_FLOAT_EQ(second->worldPositionZOffset(), -28.0f);
  EXPECT_EQ(first->effectType(), "Fade");
  EXPECT_EQ(first->targetRootUiPage(), root);
  auto tex = first->effectRenderTexture();
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 540);
  EXPECT_EQ(tex->height(), 960);
  EXPECT_TRUE(tex->IsCreated());

  // The enclosing page sits on the plane, the camera sees only it.
  auto enclosing = first->transform()->parent();
  EXPECT_FLOAT_EQ(enclosing->position().z, -24.0f);
  EXPECT_FLOAT_EQ(first->transform()->position().z, 0.0f);
  auto cam = first->effectCamera();
  EXPECT_TRUE(cam->sceneObject()->activeSelf());
  EXPECT_TRUE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5.0f);
  EXPECT_EQ(cam->cullingMask, 32);
  EXPECT_FLOAT_EQ(cam->nearClipPlane, -1.0f);
  EXPECT_FLOAT_EQ(cam->farClipPlane, 1.0f);
  EXPECT_EQ(cam->targetTexture, tex);
  EXPECT_FLOAT_EQ(cam->Position().z, -24.0f);

  // The same size keeps the texture; another size rebuilds it.
  first->Play("Fade");
  EXPECT_EQ(tex->creations(), 1);
  EXPECT_FLOAT_EQ(first->worldPositionZOffset(), -24.0f);  // a page keeps its plane
  Engine::Screen::SetResolution(1920, 1080);
  first->Play("Fade");
  EXPECT_EQ(first->effectRenderTexture(), tex);
  EXPECT_EQ(tex->creations(), 2);
  EXPECT_EQ(tex->width(), 960);

  // Closing puts the page back and turns the camera off.
  first->Close();
  EXPECT_FLOAT_EQ(enclosing->position().z, 0.0f);
  EXPECT_FALSE(cam->sceneObject()->activeSelf());
  EXPECT_FALSE(cam->targetTexture);
}

TEST_F(EffectTest, PlanesStartAgainAfterAListedSceneUnloads) {
  Engine::SceneManager::SetBuildScenes({"One", "Two"});
  Engine::SceneManager::LoadScene("One", Engine::LoadSceneMode::Additive);
  MakeEffect("E1")->Play("x");
  MakeEffect("E2")->Play("x");
  Engine::SceneManager::UnloadScene("One");
  auto third = MakeEffect("E3");
  third->Play("x");
  EXPECT_FLOAT_EQ(third->worldPositionZOffset(), -24.0f);
}

TEST_F(EffectTest, WithoutACameraTheErrorIsLoggedAndTheOpenEventStillFires) {
  ZovTest::LogCapture capture;
  auto effect = MakeEffect("E");
  effect->withCamera = false;
  int opens = 0;
  effect->OnOpenEvent.AddListener([&] { ++opens; });
  effect->Play("x");
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(capture.Has("There is no camera for the UI effect"));
  EXPECT_FALSE(effect->effectRenderTexture());
}

TEST_F(EffectTest, APageWithAnOpenEffectPlaysItUntilItSleeps) {
  class EffectPage : public LoggedPage<UiPage> {
   public:
    EffectPage() { openEffectType("Fade"); }
  };
  Engine::TemplateTypes::Register<EffectPage>("UiTest.EffectPage").Inherits<UiPage>();
  Install({FrameTemplate<EffectPage>("FX"), FrameTemplate<FrameA>("A"), EffectTemplate()});
  auto page = root->OpenUiFrame<EffectPage>();
  auto effect = page->PageEffectFrame().As<Effect>();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->effectType(), "Fade");
  EXPECT_TRUE(effect->sceneObject()->activeSelf());
  EXPECT_EQ(effect->transform()->parent(), page->ContentRoot());
  EXPECT_FALSE(effect->ParentPage());
  EXPECT_EQ(page->OpenedUiFrames().Count(), 0u);
  // Hidden by an exclusive open: asleep, and the effect goes back to the pool.
  root->OpenUiFrame<FrameA>();
  EXPECT_FALSE(page->PageEffectFrame());
  EXPECT_FALSE(effect->sceneObject()->activeSelf());
}

// The page effect's frame class exists but the list has no frame of it: the
// page opens as it would without an effect, and says what is missing.
TEST_F(EffectTest, APageWhoseEffectFrameIsNotListedOpensWithoutIt) {
  Install({FrameTemplate<FadingPage>("FX"), FrameTemplate<FrameA>("A")});
  ZovTest::LogCapture capture;
  auto page = root->OpenUiFrame<FadingPage>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsOpened());
  EXPECT_FALSE(page->PageEffectFrame());
  EXPECT_EQ(capture.Texts(Engine::LogLevel::Error),
            (std::vector<std::string>{"The page effect frame " + Engine::TypeFullName(typeid(Effect)) +
                                      " does not exist; check the frame template list"}));
  // Nothing of the missing effect is left to stop when it sleeps.
  root->OpenUiFrame<FrameA>();
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(capture.Texts(Engine::LogLevel::Error).size(), 1u);
}

class WidgetPageTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    Install({Engine::TemplateBuilder("A").Active(false).Add<FrameA>().Add<Widgets::Widget>().Make(),
             Engine::TemplateBuilder("B").Active(false).Add<FrameB>().Add<Widgets::Panel>().Make(),
             Engine::TemplateBuilder("C").Active(false).Add<FrameC>().Add<Widgets::Panel>().Make(),
             FrameTemplate<NoBackFrame>("N"),
             Engine::TemplateBuilder("S").Active(false).Add<WidgetShell>().Add<Widgets::Widget>().Make(),
             Engine::TemplateBuilder("O")
                 .Active(false)
                 .Add<OpensAAsItOpens>()
                 .Add<Widgets::Widget>({{"width", 100}, {"height", 50}})
                 .Make()});
  }
};

TEST_F(WidgetPageTest, PagesTakeTheirPanelAndStretchTheirFrames) {
  auto bare = ScenePage<WidgetPage>("Bare");
  EXPECT_FALSE(bare->MyPannel);

  auto o = Engine::SceneObject::Create("Page");
  auto panel = o->AddComponent<Widgets::Panel>();
  panel->baseClipRegion({0, 0, 400, 300});
  auto page = o->AddComponent<WidgetPage>();
  page->OnOpen();
  EXPECT_EQ(page->MyPannel, panel);
  EXPECT_EQ(panel->clipping, Widgets::Clipping::ConstrainButDontClip);
  EXPECT_EQ(panel->clipSoftness, (Engine::Vector2{0, 0}));

  auto a = page->OpenUiFrame<FrameA>();
  auto w = a->GetComponent<Widgets::Widget>();
  EXPECT_EQ(w->width(), 400);
  EXPECT_EQ(w->height(), 300);
  EXPECT_EQ(w->leftAnchor.target, page->transform());
  // No rectangle on the frame: placed, not anchored.
  auto n = page->OpenUiFrame<NoBackFrame>(false);
  EXPECT_EQ(n->transform()->parent(), page->transform());
  // No rectangle on the parent: not anchored either.
  auto inBare = bare->OpenUiFrame<FrameA>();
  EXPECT_FALSE(inBare->GetComponent<Widgets::Widget>()->leftAnchor.target);
}

TEST_F(WidgetPageTest, APageFitsItsHolderBeforeItOpensItsOwnFrames) {
  auto o = Engine::SceneObject::Create("Page");
  auto panel = o->AddComponent<Widgets::Panel>();
  panel->baseClipRegion({0, 0, 400, 300});
  auto host = o->AddComponent<WidgetPage>();
  host->OnOpen();
  // Made at 100x50, the page is given its holder's 400x300 before its own
  // frame opens, so that frame fits 400x300 too, the first time and when
  // the page is handed out again.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    auto page = host->OpenUiFrame<OpensAAsItOpens>();
    ASSERT_TRUE(page);
    auto inner = page->OpenUiFrame<FrameA>();
    ASSERT_TRUE(inner);
    auto w = inner->GetComponent<Widgets::Widget>();
    EXPECT_EQ(w->width(), 400);
    EXPECT_EQ(w->height(), 300);
    host->CloseUiFrame(page);
    // Back in the pool it holds nothing of this holder: a piece taken from
    // the pool next is not stretched to it.
    auto rect = page->GetComponent<Widgets::Widget>();
    EXPECT_FALSE(rect->isAnchored());
    EXPECT_EQ(rect->width(), 100);
    EXPECT_EQ(rect->height(), 50);
  }
}

// A page whose panel follows its own holder (a layer fitted to the safe area
// after the page opened): the frame it placed follows the new size at the
// next frame, and so does a widget the frame's template anchors to it.
TEST_F(WidgetPageTest, AFramePlacedOnceFollowsALaterSizeOfItsHolder) {
  auto screen = Engine::SceneObject::Create("Screen")->AddComponent<Widgets::Widget>();
  screen->SetDimensions(400, 300);
  auto o = Widgets::WidgetTools::AddChild(screen->sceneObject(), "Page");
  auto panel = o->AddComponent<Widgets::Panel>();
  auto page = o->AddComponent<WidgetPage>();
  page->OnOpen();
  panel->updateAnchors = Widgets::UiRect::AnchorUpdate::OnUpdate;
  panel->SetAnchor(screen->transform(), 0, 0, 0, 0);
  auto a = page->OpenUiFrame<FrameA>();
  auto w = a->GetComponent<Widgets::Widget>();
  auto inner = Widgets::WidgetTools::AddChild(a->sceneObject(), "Inner")->AddComponent<Widgets::Widget>();
  inner->SetAnchor(a->transform(), 0, 10, 0, 0);
  EXPECT_EQ(w->height(), 300);
  EXPECT_EQ(inner->height(), 290);
  screen->SetDimensions(400, 500);
  StepFrame();
  EXPECT_EQ(w->height(), 500);
  EXPECT_EQ(inner->height(), 490);
}

// A frame its page placed and then moved into a list of the page (a card
// into its table) takes its made size there and follows the page no more;
// one that stays is still stretched.
TEST_F(WidgetPageTest, AFrameMovedOutOfItsHolderTakesItsMadeSize) {
  auto bare = ScenePage<WidgetPage>("Bare");
  const int madeHeight = bare->OpenUiFrame<FrameA>()->GetComponent<Widgets::Widget>()->height();
  auto o = Engine::SceneObject::Create("Page");
  o->AddComponent<Widgets::Panel>()->baseClipRegion({0, 0, 400, 300});
  auto page = o->AddComponent<WidgetPage>();
  page->OnOpen();
  ASSERT_NE(madeHeight, 300);
  auto moved = page->OpenUiFrame<FrameA>(false)->GetComponent<Widgets::Widget>();
  auto stays = page->OpenUiFrame<FrameB>(false)->GetComponent<Widgets::Panel>();
  EXPECT_EQ(moved->height(), 300);
  auto table = Widgets::WidgetTools::AddChild(o, "Table");
  moved->transform()->SetParent(table->transform(), false);
  EXPECT_FALSE(moved->isAnchored());
  EXPECT_EQ(moved->height(), madeHeight);
  EXPECT_EQ(stays->leftAnchor.target, page->transform());
}

TEST_F(WidgetPageTest, TheNewTopFramesPanelsDrawAboveItsSiblings) {
  auto page = Engine::SceneObject::Create("Page");
  auto panel = page->AddComponent<Widgets::Panel>();
  auto host = page->AddComponent<WidgetPage>();
  host->OnOpen();
  auto a = host->OpenUiFrame<FrameC>(false);
  auto b = host->OpenUiFrame<FrameB>(false);
  auto depthOf = [](const auto& f) { return f->template GetComponent<Widgets::Panel>()->depth(); };
  EXPECT_GT(depthOf(b), depthOf(a));
  EXPECT_GT(depthOf(a), panel->depth());
  host->OpenUiFrame<FrameC>(false);  // back on top: last sibling, highest depth
  EXPECT_GT(depthOf(a), depthOf(b));
  // An exclusive open hides the others: they take no depth.
  const int hiddenDepth = depthOf(a);
  host->OpenUiFrame<FrameB>(true);
  EXPECT_EQ(depthOf(a), hiddenDepth);
  EXPECT_EQ(depthOf(b), panel->depth() + 1);
}

TEST_F(WidgetPageTest, TheWidgetRootKeepsNoLastFrameAndForgetsItselfWhenDisabled) {
  auto root = ScenePage<WidgetRoot>("Root");
  EXPECT_EQ(root->Id(), 1);
  EXPECT_EQ(WidgetRoot::Instance(), root);
  EXPECT_TRUE(WidgetRoot::IsInstanced());
  auto a = root->OpenUiFrame<FrameA>();
  EXPECT_TRUE(root->Back());  // the plain page back: the last frame goes
  EXPECT_FALSE(a->IsOpened());

  Engine::Destroy(root->sceneObject());
  EXPECT_FALSE(WidgetRoot::IsValid());
  EXPECT_FALSE(WidgetRoot::IsInstanced());
  EXPECT_FALSE(WidgetRoot::Instance());
  StepFrame();
  auto again = ScenePage<WidgetRoot>("Root2");
  Engine::DontDestroyOnLoad(again->sceneObject());
  EXPECT_EQ(WidgetRoot::Instance(), again);

  // A scene unload only marks it for a new search; the reference stays.
  Engine::SceneManager::RegisterSceneContent("Two", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Two");
  EXPECT_FALSE(WidgetRoot::IsInstanced());
  EXPECT_TRUE(WidgetRoot::IsValid());
  EXPECT_EQ(WidgetRoot::Instance(), again);
}

TEST_F(WidgetPageTest, TheWidgetShellBehavesAsTheShell) {
  auto host = ScenePage<WidgetPage>("H");
  auto shell = host->OpenUiFrame<WidgetShell>();
  shell->OpenUiFrame<FrameB>();
  EXPECT_TRUE(host->Back());
  EXPECT_FALSE(shell->IsOpened());
}

TEST_F(WidgetPageTest, TheWidgetEffectPageTakesTheRootContentsSize) {
  auto root = ScenePage<WidgetRoot>("Root");
  auto content = Engine::SceneObject::Create("Content");
  content->transform()->SetParent(root->transform());
  content->AddComponent<Widgets::Widget>()->SetDimensions(1280, 720);
  root->UiFrameContentRoot = content->transform();
  auto o = Engine::TemplateBuilder("FX")
               .Add<WidgetEffect>()
               .Add<Widgets::Widget>()
               .Child(Engine::TemplateBuilder("EffectCamera").Active(false).Add<Engine::Camera>())
               .Make()
               ->Instantiate(content->transform());
  auto effect = o->GetComponent<WidgetEffect>();
  effect->Play("x");
  ASSERT_TRUE(effect->effectRenderTexture());
  EXPECT_EQ(effect->effectRenderTexture()->width(), 640);
  EXPECT_EQ(effect->effectRenderTexture()->height(), 360);
  EXPECT_EQ(effect->rect()->leftAnchor.target, root->transform());
}

}  // namespace
}  // namespace UiTest
