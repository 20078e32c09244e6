#include "ui/framework/ui_page_tween.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/widget.h"

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiPageTween;

// A HUD bar whose deferred work counts its runs.
class HudBar : public UiPageTween {
 public:
  HudBar() = default;
  HudBar(const HudBar& other) : UiPageTween(other) {}
  void InitializePage() override {
    UiPageTween::InitializePage();
    _OnOpenDelayed = [this] { ++openRuns; };
  }
  int openRuns = 0;
};
class NoTween : public UiPageTween {};

const bool kTypes = [] {
  Engine::TemplateTypes::Register<HudBar>("UiFrameworkTest.HudBar").Inherits<UiPageTween>();
  Engine::TemplateTypes::Register<NoTween>("UiFrameworkTest.NoTween").Inherits<UiPageTween>();
  return true;
}();

class PageTweenTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    Install({Engine::TemplateBuilder("HudBar")
                 .Active(false)
                 .Add<HudBar>({{"RootWidget", Engine::RefTo<Widgets::Widget>("Bar")}, {"StartValue", -120}})
                 .Child(Engine::TemplateBuilder("Bar")
                            .Add<Widgets::Widget>({{"width", 720}, {"height", 200}})
                            .Add<Widgets::TweenHeight>({{"duration", 0.5}}, false))
                 .Make(),
             Engine::TemplateBuilder("NoTween").Active(false).Add<NoTween>().Make()});
    MakeRoots();
    bar = main->ControllerbleLayer->OpenUiFrame<HudBar>(false);
    widget = bar->RootWidget;
  }
  // Every value the stream gives, as text.
  static Rx::Disposable Record(const Rx::Observable<bool>& s, const std::string& who) {
    return s.Subscribe([who](const bool& v) { Trace(who + (v ? " true" : " false")); },
                       [who] { Trace(who + " done"); });
  }
  Ref<HudBar> bar;
  Ref<Widgets::Widget> widget;
};

TEST_F(PageTweenTest, AForwardPlayGrowsTheBarFromStartValueAndEndsItsStreamOnce) {
  auto s = Record(bar->PlayForward([] { Trace("callback"); }), "show");
  StepFrame();
  EXPECT_EQ(widget->height(), 80);  // 200 - 120, at the start of the tween
  RunFor(0.3);
  EXPECT_GT(widget->height(), 80);
  EXPECT_EQ(Take(), V{});
  RunFor(0.3);
  EXPECT_EQ(widget->height(), 200);
  EXPECT_EQ(Take(), (V{"show true", "show done", "callback"}));

  auto r = Record(bar->PlayReverse(), "hide");
  RunFor(0.7);
  EXPECT_EQ(widget->height(), 80);
  EXPECT_EQ(Take(), (V{"hide true", "hide done"}));
}

TEST_F(PageTweenTest, ASecondPlayDropsTheFirstCallersStream) {
  auto first = Record(bar->PlayForward(), "first");
  StepFrames(3);
  auto second = Record(bar->PlayForward(), "second");
  RunFor(1.0);
  EXPECT_EQ(Take(), (V{"second true", "second done"}));
}

// A caller told of the end may play the page back at once: the first play's
// callback runs at its own end, the second's only at the second end.
TEST_F(PageTweenTest, APlayStartedFromTheLastPlaysEndKeepsItsCallbackForItsOwnEnd) {
  Rx::Disposable back;
  auto shown = bar->PlayForward([] { Trace("shown"); }).Subscribe([this, &back](const bool&) {
    back = Record(bar->PlayReverse([] { Trace("hidden"); }), "hide");
  });
  RunFor(0.7);
  EXPECT_EQ(Take(), (V{"shown"})) << "the reverse play's callback waits";
  RunFor(0.7);
  EXPECT_EQ(Take(), (V{"hide true", "hide done", "hidden"}));
}

TEST_F(PageTweenTest, LaterPlaysKeepTheFirstMeasuredSize) {
  auto s = Record(bar->PlayForward(), "show");
  RunFor(0.6);
  widget->SetDimensions(720, 500);  // resized by its screen afterwards
  auto r = Record(bar->PlayReverse(), "hide");
  RunFor(0.6);
  EXPECT_EQ(widget->height(), 80);
  auto again = Record(bar->PlayForward(), "again");
  RunFor(0.6);
  EXPECT_EQ(widget->height(), 200);
}

TEST_F(PageTweenTest, TheDeferredOpenWorkRunsOnEachForwardPlayAndThenOnEveryOpenRegisteredOnce) {
  auto a = Record(bar->PlayForward(), "a");
  EXPECT_EQ(bar->openRuns, 0);  // waits for the first started frame
  StepFrame();
  EXPECT_EQ(bar->openRuns, 1);
  auto b = Record(bar->PlayForward(), "b");
  StepFrame();
  EXPECT_EQ(bar->openRuns, 2);
  bar->OnOpen();
  EXPECT_EQ(bar->openRuns, 3);  // once per open, however often it played
  auto c = Record(bar->PlayReverse(), "c");
  StepFrame();
  EXPECT_EQ(bar->openRuns, 3);  // a reverse play runs none of it
}

// A reverse play before the widget has started takes over the forward
// play's wait; the forward play's deferred work still runs, once, and stays
// registered on the open event.
TEST_F(PageTweenTest, AReversePlayBeforeTheStartKeepsTheForwardPlaysDeferredWork) {
  auto f = Record(bar->PlayForward(), "show");
  auto r = Record(bar->PlayReverse(), "hide");
  EXPECT_EQ(bar->openRuns, 0);  // the widget has not started yet
  StepFrame();
  EXPECT_EQ(bar->openRuns, 1);
  StepFrame();
  EXPECT_EQ(bar->openRuns, 1) << "once";
  bar->OnOpen();
  EXPECT_EQ(bar->openRuns, 2) << "and registered on the open event";
}

TEST_F(PageTweenTest, APageWithoutATweenerAnswersFalseAtOnce) {
  auto page = main->ControllerbleLayer->OpenUiFrame<NoTween>(false);
  bool called = false;
  auto s = Record(page->PlayForward([&] { called = true; }), "none");
  EXPECT_EQ(Take(), (V{"none false", "none done"}));
  RunFor(1.0);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace UiFrameworkTest
