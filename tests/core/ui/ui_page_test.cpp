#include "core/ui/ui_page.h"

#include <gtest/gtest.h>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_opening.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "platform/engine/scene_manager.h"
#include "support/log_capture.h"
#include "ui_test_frames.h"

namespace UiTest {
namespace {

using Vantel::Framework::UI::UiFramePool;

class UiPageTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    InstallDefault();
    host = ScenePage<HostPage>("H");
    Take();
  }
  // Records the top and open-page streams into the log too.
  V Watch() {
    subs.Add(host->OnTopPageChangedObservable().Subscribe(
        [](const Ref<UiFrame>& f) { Note("top " + (f ? Short(f->name()) : std::string("none"))); }));
    subs.Add(host->OnOpenPageObservable().Subscribe([](const Ref<UiFrame>& f) { Note("openpage " + Short(f->name())); }));
    return Take();
  }
  Ref<HostPage> host;
  Rx::CompositeDisposable subs;
};

TEST_F(UiPageTest, AnExclusiveOpenHidesTheOthersInTheSystemsOrder) {
  auto a = host->OpenUiFrame<FrameA>();
  ASSERT_TRUE(a);
  Take();
  EXPECT_EQ(Watch(), (V{"top A"}));  // the top stream gives the current top at once
  auto b = host->OpenUiFrame<FrameB>(true, std::make_shared<Content>("x"));
  ASSERT_TRUE(b);
  EXPECT_EQ(Take(), (V{"B active", "B open", "H childopen B", "A inactive", "A sleep", "openpage B", "B content x",
                       "B top", "B wake", "top B", "H settop B"}));
  EXPECT_EQ(b->ParentPage(), host);
  EXPECT_EQ(b->transform()->parent(), host->transform());
  EXPECT_EQ(host->GetTop().InstanceId(), b.InstanceId());
}

TEST_F(UiPageTest, ANonExclusiveOpenLeavesTheOthersAlone) {
  auto a = host->OpenUiFrame<FrameA>();
  Take();
  host->OpenUiFrame<FrameB>(false);
  EXPECT_EQ(Take(), (V{"B active", "B open", "H childopen B", "B top", "B wake", "H settop B"}));
  EXPECT_TRUE(a->sceneObject()->activeSelf());
}

TEST_F(UiPageTest, BackClosesTheTopAndShowsTheOneBelowWithItsContent) {
  host->OpenUiFrame<FrameA>(true, std::make_shared<Content>("a"));
  auto b = host->OpenUiFrame<FrameB>();
  Watch();
  Take();
  EXPECT_TRUE(host->Back());
  EXPECT_EQ(Take(), (V{"H back", "B back", "H childclose B", "B inactive", "B sleep", "B close", "top A", "A content a",
                       "A active", "A top", "A wake", "H settop A"}));
  EXPECT_FALSE(b->sceneObject()->activeSelf());  // back in the pool
  EXPECT_EQ(host->OpenedUiFrames().Count(), 1u);
}

TEST_F(UiPageTest, APageClosedByItsPageClosesItsChildrenWithoutChildNotices) {
  auto p = host->OpenUiFrame<ChildPage>();
  p->OpenUiFrame<FrameC>();
  Take();
  EXPECT_TRUE(host->CloseUiFrame(p));
  EXPECT_EQ(Take(), (V{"H childclose P", "P inactive", "C inactive", "C sleep", "P sleep", "C close", "P close"}));
  EXPECT_EQ(p->OpenedUiFrames().Count(), 0u);
  EXPECT_EQ(p->PageHistory().Count(), 0u);
  EXPECT_FALSE(p->CurrentTopPage().Value());
  EXPECT_EQ(host->OpenedUiFrames().Count(), 0u);
  // Its subscriptions ended with it: a frame entering or leaving its table
  // now reaches none of its hooks.
  Take();
  auto late = p->OpenUiFrame<FrameA>(false);
  ASSERT_TRUE(late);
  p->CloseUiFrame(late);
  for (const std::string& line : Take()) EXPECT_EQ(line.rfind("P child", 0), std::string::npos) << line;
}

TEST_F(UiPageTest, FrameIdsAreSharedAndFreedIdsComeBackFirst) {
  std::vector<Ref<FrameA>> frames;
  for (int i = 0; i < 5; ++i) frames.push_back(host->OpenNewUiFrame<FrameA>(false));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frames[static_cast<size_t>(i)]->Id(), i + 1);
  EXPECT_TRUE(host->CloseUiFrame(int64_t{3}));
  EXPECT_TRUE(host->CloseUiFrame(int64_t{5}));
  EXPECT_FALSE(host->CloseUiFrame(int64_t{5}));  // no longer open
  // Another page takes from the same counter.
  auto other = ScenePage<HostPage>("H2");
  EXPECT_EQ(other->OpenUiFrame<FrameB>()->Id(), 3);
  EXPECT_EQ(host->OpenNewUiFrame<FrameA>()->Id(), 5);
  EXPECT_EQ(host->OpenNewUiFrame<FrameA>()->Id(), 6);
}

TEST_F(UiPageTest, ReopeningTheTopHandsItOutAgainAndOpeningAnotherAddsAHistoryEntry) {
  auto a = host->OpenUiFrame<FrameA>();
  auto b = host->OpenUiFrame<FrameB>();
  Take();
  // The top opened again: asleep, closed, opened, given the new content and
  // woken, as a new one would be; no new entry.
  EXPECT_EQ(host->OpenUiFrame<FrameB>(true, std::make_shared<Content>("new")), b);
  EXPECT_EQ(Take(), (V{"B inactive", "B sleep", "B close", "B active", "B open", "B content new", "B top", "B wake",
                       "H settop B"}));
  EXPECT_EQ(host->PageHistory().Count(), 2u);
  // The new content is what the back key shows it with later.
  EXPECT_EQ(host->PageHistory()[1]->Content, host->CurrentTopPage().Value()->Content);

  // A back-enabled frame that is open but not the top: handed out again the
  // same way, a second entry.
  EXPECT_EQ(host->OpenUiFrame<FrameA>(true, std::make_shared<Content>("again")), a);
  EXPECT_EQ(Take(), (V{"A close", "A active", "A open", "B inactive", "B sleep", "A content again", "A top", "A wake",
                       "H settop A"}));
  EXPECT_EQ(host->PageHistory().Count(), 3u);
  EXPECT_EQ(host->OpenedUiFrames().Count(), 2u);

  // Closing A removes only its last entry; the earlier one stays, is skipped by
  // Back and makes GetTop answer none while it is last.
  EXPECT_TRUE(host->CloseUiFrame(a));
  ASSERT_EQ(host->PageHistory().Count(), 2u);
  EXPECT_TRUE(host->GetTop().InstanceId() == b.InstanceId());
  host->CloseUiFrame(b);
  EXPECT_EQ(host->PageHistory().Count(), 1u);
  EXPECT_FALSE(host->GetTop());
  Take();
  EXPECT_FALSE(host->Back());
  EXPECT_EQ(Take(), (V{"H back"}));  // nothing reached
}

TEST_F(UiPageTest, AFrameWithoutBackBecomesTheTopButNeverEntersTheHistory) {
  auto a = host->OpenUiFrame<FrameA>();
  Watch();
  auto n = host->OpenUiFrame<NoBackFrame>();
  EXPECT_EQ(Take(), (V{"N active", "N open", "H childopen N", "A inactive", "A sleep", "N top", "N wake", "top N",
                       "H settop N"}));
  EXPECT_EQ(host->PageHistory().Count(), 1u);
  EXPECT_EQ(host->GetTop().InstanceId(), a.InstanceId());
  EXPECT_EQ(host->CurrentTopPage().Value()->Form->UiFrame(), n);
  // Back finds no open back-enabled entry (A is hidden) and closes nothing.
  EXPECT_FALSE(host->Back());
  EXPECT_TRUE(n->IsOpened());
  // Opening it again while it is the top hands it out again, still outside the history.
  Take();
  host->OpenUiFrame<NoBackFrame>();
  EXPECT_EQ(Take(), (V{"N inactive", "N sleep", "N close", "N active", "N open", "N top", "N wake", "H settop N"}));
  EXPECT_EQ(host->PageHistory().Count(), 1u);
}

TEST_F(UiPageTest, BackOnTheOnlyDecliningFrameClosesItAndThenHasNothingToClose) {
  host->OpenUiFrame<FrameA>();
  Take();
  EXPECT_TRUE(host->Back());
  EXPECT_EQ(host->OpenedUiFrames().Count(), 0u);
  EXPECT_FALSE(host->Back());
  // A frame that handles the back key itself stays.
  auto b = host->OpenUiFrame<FrameB>();
  b->backHandled = true;
  EXPECT_TRUE(host->Back());
  EXPECT_TRUE(b->IsOpened());
}

TEST_F(UiPageTest, AHiddenFrameStaysHiddenWhenAnotherAboveItCloses) {
  auto a = host->OpenUiFrame<FrameA>();
  auto b = host->OpenUiFrame<FrameB>();
  auto c = host->OpenUiFrame<FrameC>();
  EXPECT_FALSE(a->IsOpened());
  EXPECT_FALSE(b->IsOpened());
  host->Back();  // closes C, shows B only
  EXPECT_TRUE(b->IsOpened());
  EXPECT_FALSE(a->IsOpened());
  // A plain close of the top leaves the frame below as it was.
  host->CloseUiFrame(b);
  EXPECT_FALSE(a->IsOpened());
  EXPECT_EQ(host->CurrentTopPage().Value()->Form->UiFrame(), a);
  (void)c;
}

TEST_F(UiPageTest, ClassesCompareExactlyExceptForTypedCloses) {
  auto sub = host->OpenUiFrame<SubOfA>(false);
  EXPECT_FALSE(host->GetOpened<FrameA>());
  EXPECT_EQ(host->GetOpened<SubOfA>(), sub);
  auto a = host->OpenUiFrame<FrameA>(false);
  EXPECT_NE(a.InstanceId(), sub.InstanceId());  // not reused for the base class
  auto p = host->OpenUiFrame<ChildPage>(false);
  auto inner = p->OpenUiFrame<FrameA>(false);
  EXPECT_EQ(host->GetOpenedAll<FrameA>(), (std::vector<Ref<FrameA>>{a, inner}));
  EXPECT_EQ(host->GetOpened(a->Id()), a);
  host->CloseAllUiFrame<FrameA>();  // the subclass too
  EXPECT_FALSE(host->GetOpened<SubOfA>());
  EXPECT_FALSE(host->GetOpened<FrameA>());
  EXPECT_TRUE(host->GetOpened<ChildPage>());
  Take();
  host->CloseAllUiFrame();
  EXPECT_EQ(Take(), (V{"P inactive", "A inactive", "A sleep", "P sleep", "A close", "P close"}));
}

TEST_F(UiPageTest, AClassWithoutATemplateOpensNothingAndChangesNothing) {
  class Unlisted : public UiFrame {};
  ZovTest::LogCapture capture;
  auto a = host->OpenUiFrame<FrameA>();
  EXPECT_FALSE(host->OpenUiFrame<Unlisted>());
  EXPECT_TRUE(capture.Contains("check that the class is in the frame template list"));
  EXPECT_TRUE(a->IsOpened());
  EXPECT_EQ(host->OpenedUiFrames().Count(), 1u);
  EXPECT_EQ(host->PageHistory().Count(), 1u);
  UiFramePool::ClearTemplateList();
  EXPECT_FALSE(host->OpenUiFrame<FrameB>());
  EXPECT_TRUE(capture.Has("UiFramePool: the frame template list is not set"));
}

TEST_F(UiPageTest, OpenedChildrenFollowThePagesTopWakeAndSleep) {
  auto p = host->OpenUiFrame<ChildPage>();
  auto c = p->OpenUiFrame<FrameC>(false);
  auto hidden = p->OpenUiFrame<FrameA>(false);
  hidden->sceneObject()->SetActive(false);
  Take();
  p->OnSleep();
  EXPECT_EQ(Take(), (V{"C sleep", "P sleep"}));
  p->OnTop();
  p->OnWakeUp();
  EXPECT_EQ(Take(), (V{"P top", "C top", "P wake", "C wake"}));
}

// A frame a page closed goes back to the pool; taken from it again by a
// screen (a piece of its content, not a frame of a page), it belongs to no
// page: closing it closes nothing of the page it last belonged to, where
// another frame now has the id it had.
TEST_F(UiPageTest, AFrameTakenFromThePoolAfterItsPageClosedItBelongsToNoPage) {
  auto first = host->OpenUiFrame<FrameA>(false);
  ASSERT_TRUE(first);
  const int64_t id = first->Id();
  ASSERT_TRUE(host->CloseUiFrame(first));
  StepFrames(2);
  auto parent = Engine::SceneObject::Create("Content");
  auto handle = UiFramePool::GetUiFrameFromPool<FrameA>(parent->transform());
  const Ref<FrameA> piece = handle->Target();
  ASSERT_EQ(piece, first) << "the pooled frame, handed out again";
  EXPECT_FALSE(piece->ParentPage());

  auto other = host->OpenUiFrame<FrameB>(false);
  ASSERT_TRUE(other);
  ASSERT_EQ(other->Id(), id) << "freed ids come back first";
  piece->sceneObject()->SetActive(true);
  EXPECT_FALSE(piece->Close());
  EXPECT_TRUE(other->sceneObject()->activeSelf());
  EXPECT_EQ(host->OpenedUiFrames().Count(), 1u);
}

class UiFramePoolTest : public PageFixture {};

TEST_F(UiFramePoolTest, OnePoolObjectAndPerClassPoolsThatASceneUnloadEmpties) {
  auto first = UiFramePool::Instance();
  EXPECT_EQ(UiFramePool::Instance(), first);
  EXPECT_TRUE(UiFramePool::IsInit());
  EXPECT_EQ(first->name(), "UiFramePool");
  EXPECT_EQ(first->sceneObject()->scene(), Engine::SceneManager::DontDestroyOnLoadScene());

  Engine::SceneManager::RegisterSceneContent("One", [](Engine::Scene) {});
  Engine::SceneManager::RegisterSceneContent("Two", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("One");
  InstallDefault();
  auto parent = Engine::SceneObject::Create("Parent");
  parent->transform()->localScale({2, 2, 2});
  auto handle = UiFramePool::GetUiFrameFromPool<FrameA>(parent->transform());
  ASSERT_TRUE(handle->Target());
  EXPECT_EQ(handle->Target()->transform()->parent(), parent->transform());
  EXPECT_EQ(handle->Target()->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(handle->Target()->sceneObject()->activeSelf());  // the pool does not activate
  EXPECT_TRUE(UiFramePool::Instance()->Pools().IsContainsSource(typeid(FrameA)));

  Engine::SceneManager::LoadScene("Two");
  EXPECT_EQ(UiFramePool::Instance(), first);
  EXPECT_EQ(UiFramePool::Instance()->Pools().SourceCount(), 0);
  // The next request builds a new source (one preloaded frame) from the list.
  auto loose = UiFramePool::GetUiFrameFromPool(typeid(FrameA), {});
  ASSERT_TRUE(loose);
  EXPECT_FALSE(loose->Target()->transform()->parent());  // no parent: left where it is
  EXPECT_EQ(loose->Target()->sceneObject()->scene().name(), "Two");

  // A class missing from the list: none, silently.
  ZovTest::LogCapture capture;
  class Unlisted : public UiFrame {};
  EXPECT_FALSE(UiFramePool::GetUiFrameFromPool<Unlisted>({})->Target());
  EXPECT_TRUE(capture.Lines().empty());
}


// A frame handed out again by the pool is set back to what it showed when
// first handed out: the shown parts, sprites and button states its last
// opening set are gone before its next opening begins (texts and handlers
// are each opening's to set).
TEST_F(UiPageTest, AFrameHandedOutAgainShowsNothingOfItsLastOpening) {
  Engine::TemplateBuilder frame("C");
  frame.Active(false).Add<FrameC>().Add<Tracker>();
  Engine::TemplateBuilder title("Title");
  title.Add<Widgets::Label>();
  Engine::TemplateBuilder badge("Badge");
  badge.Add<Widgets::Sprite>();
  Engine::TemplateBuilder action("Action");
  action.Add<Widgets::Button>();
  frame.Child(title).Child(badge).Child(action);
  Install({FrameTemplate<FrameA>("A"), frame.Make()});
  auto first = host->OpenUiFrame<FrameC>();
  ASSERT_TRUE(first);
  auto label = first->sceneObject()->GetComponentInChildren<Widgets::Label>(true);
  auto sprite = first->sceneObject()->GetComponentInChildren<Widgets::Sprite>(true);
  auto button = first->sceneObject()->GetComponentInChildren<Widgets::Button>(true);
  ASSERT_TRUE(label && sprite && button);
  label->text("Admiral Kestrel");
  sprite->spriteName = "portrait_7";
  sprite->sceneObject()->SetActive(false);
  button->isEnabled(false);
  first->Close();
  StepFrames(2);

  auto again = host->OpenUiFrame<FrameC>();
  ASSERT_EQ(again, first) << "the pooled frame, handed out again";
  EXPECT_EQ(sprite->spriteName, "");
  EXPECT_TRUE(sprite->sceneObject()->activeSelf());
  EXPECT_TRUE(button->isEnabled());
}

// A frame opened again while it is open is given new content: it is set
// back whole and begins a new opening before it is filled, whether or not a
// content object comes with it, and whether or not it is the top.
TEST_F(UiPageTest, AFrameOpenedAgainWhileOpenShowsNothingOfItsLastContent) {
  Engine::TemplateBuilder frame("C");
  frame.Active(false).Add<FrameC>().Add<Tracker>();
  Engine::TemplateBuilder title("Title");
  title.Add<Widgets::Label>();
  Engine::TemplateBuilder action("Action");
  action.Add<Widgets::Button>();
  frame.Child(title).Child(action);
  Install({FrameTemplate<FrameA>("A"), frame.Make()});
  struct Case {
    const char* name;
    bool withContent;
    bool coveredFirst;  // another frame is the top when it is opened again
  };
  for (const Case& c : {Case{"the top, no content", false, false}, Case{"the top, content", true, false},
                        Case{"beneath, no content", false, true}, Case{"beneath, content", true, true}}) {
    SCOPED_TRACE(c.name);
    auto first = host->OpenUiFrame<FrameC>(true, std::make_shared<Content>("first"));
    ASSERT_TRUE(first);
    auto label = first->sceneObject()->GetComponentInChildren<Widgets::Label>(true);
    auto button = first->sceneObject()->GetComponentInChildren<Widgets::Button>(true);
    label->text("Quest A");
    int tapsForA = 0;
    button->onClick.Add([&tapsForA] { ++tapsForA; });
    const auto opening = Vantel::Framework::UI::Opening::Of(first.As<Engine::Component>());
    if (c.coveredFirst) host->OpenUiFrame<FrameA>();

    auto again = host->OpenUiFrame<FrameC>(true, c.withContent ? std::make_shared<Content>("second") : nullptr);
    ASSERT_EQ(again, first) << "the open frame, handed out again";
    EXPECT_EQ(label->text(), "");
    button->onClick.Execute();
    EXPECT_EQ(tapsForA, 0) << "the last content's handler still answers a tap";
    EXPECT_FALSE(opening.IsCurrent()) << "an answer sent for the last content would still reach it";
    EXPECT_TRUE(Vantel::Framework::UI::Opening::Of(again.As<Engine::Component>()).IsCurrent());
    EXPECT_TRUE(again->IsOpened());
    host->CloseAllUiFrameForms();
  }
}

// A page that holds open frames of its own is their place: opened again, it
// keeps them, and their openings, as they stand.
TEST_F(UiPageTest, APageHoldingFramesOpenedAgainKeepsThem) {
  auto p = host->OpenUiFrame<ChildPage>();
  auto c = p->OpenUiFrame<FrameC>();
  auto a = p->OpenUiFrame<FrameA>(false);
  const auto opening = Vantel::Framework::UI::Opening::Of(c.As<Engine::Component>());
  Take();
  EXPECT_EQ(host->OpenUiFrame<ChildPage>(), p);
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(c->IsOpened() && a->IsOpened());
  EXPECT_EQ(p->OpenedUiFrames().Count(), 2u);
  EXPECT_EQ(p->PageHistory().Count(), 2u);
  EXPECT_TRUE(opening.IsCurrent());
}

// A screen sizes a piece of its content as it fills it (a report card as
// wide as its report, its rows laid out for that width). When the page that
// holds the piece is handed out again, the piece comes back hidden at its
// made size, as one new from the pool would: the next fill lays it out as a
// fresh page's does. A piece its holder stretches over a part of its own
// takes that part's sides again when it is shown.
TEST_F(UiFramePoolTest, APieceComesBackAtItsMadeSizeWhenTheFrameHoldingItIsHandedOutAgain) {
  Engine::TemplateBuilder card("Card");
  card.Active(false).Add<FrameA>().Add<Widgets::Widget>();
  Install({card.Make()});
  auto holder = Engine::SceneObject::Create("Holder");
  auto part = Engine::SceneObject::Create("Part");
  part->transform()->SetParent(holder->transform(), false);
  const auto partWidget = part->AddComponent<Widgets::Widget>();
  partWidget->SetDimensions(300, 200);
  Widgets::TemplateStateHolder::Capture(holder);

  const auto sized = UiFramePool::TakePiece<FrameA>(part->transform())->Target();
  const auto stretched = UiFramePool::TakePiece<FrameA>(part->transform())->Target();
  ASSERT_TRUE(sized && stretched && sized != stretched);
  const auto sizedWidget = sized->GetComponent<Widgets::Widget>();
  const auto stretchedWidget = stretched->GetComponent<Widgets::Widget>();
  const int madeWidth = sizedWidget->width(), madeHeight = sizedWidget->height();
  sizedWidget->SetDimensions(645, 90);
  stretchedWidget->SetAnchor(part->transform(), 0, 0, 0, 0);
  ASSERT_EQ(stretchedWidget->width(), 300);

  ASSERT_TRUE(Widgets::TemplateStateHolder::Restore(holder));
  EXPECT_FALSE(sized->sceneObject()->activeSelf());
  EXPECT_EQ(sizedWidget->width(), madeWidth);
  EXPECT_EQ(sizedWidget->height(), madeHeight);
  stretched->sceneObject()->SetActive(true);
  EXPECT_EQ(stretchedWidget->width(), 300);
  EXPECT_EQ(stretchedWidget->height(), 200);
}

}  // namespace
}  // namespace UiTest
