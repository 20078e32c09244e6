#include "core/ui/ui_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ui_page.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Vantel::Framework::UI::IUiFrame;
using Vantel::Framework::UI::UiFrame;
using Vantel::Framework::UI::UiPage;

std::vector<std::string>* g_calls = nullptr;

// A page whose top frame and answers the test sets.
class TestPage : public UiPage {
 public:
  Ref<IUiFrame> top;
  bool back_result = false;
  Ref<IUiFrame> GetTop() override { return top; }
  bool Back() override {
    g_calls->push_back("Back " + name());
    return back_result;
  }
  bool CloseUiFrame(int64_t id) override {
    g_calls->push_back("CloseUiFrame " + std::to_string(id));
    return true;
  }
};
class OtherPage : public TestPage {};

class UiFrameTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_calls = &calls;
  }
  void TearDown() override {
    LoopFixture::TearDown();
    g_calls = nullptr;
  }
  template <class T>
  Ref<T> Make(const std::string& name) {
    auto f = SceneObject::Create(name)->AddComponent<T>();
    for (auto* e : {&f->OnOpenEvent, &f->OnTopEvent, &f->OnWakeUpEvent, &f->OnSleepEvent, &f->OnCloseEvent}) {
      const char* label = e == &f->OnOpenEvent     ? "open"
                          : e == &f->OnTopEvent    ? "top"
                          : e == &f->OnWakeUpEvent ? "wake"
                          : e == &f->OnSleepEvent  ? "sleep"
                                                   : "close";
      e->AddListener([this, name, label] { calls.push_back(name + " " + label); });
    }
    return f;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

using V = std::vector<std::string>;

TEST_F(UiFrameTest, WakeAndSleepAlternateStrictly) {
  auto f = Make<UiFrame>("f");
  f->OnSleep();  // never woke: nothing
  f->OnWakeUp();
  f->OnWakeUp();
  f->OnTop();
  f->OnSleep();
  f->OnSleep();
  f->OnOpen();
  f->OnClose();
  EXPECT_EQ(Take(), (V{"f wake", "f top", "f sleep", "f open", "f close"}));
  f->OnWakeUp();
  f->OnRelease();
  EXPECT_EQ(Take(), (V{"f wake", "f sleep", "f close"}));
}

// A listener may take the next step at once: a sleep listener that wakes the
// frame again (a pooled popup opened from its own closing) leaves it awake,
// and a wake listener that puts it to sleep leaves it asleep.
TEST_F(UiFrameTest, AStepTakenByAWakeOrSleepListenerStands) {
  auto f = Make<UiFrame>("f");
  bool wakeAgain = true;
  f->OnSleepEvent.AddListener([&] {
    if (std::exchange(wakeAgain, false)) f->OnWakeUp();
  });
  f->OnWakeUp();
  f->OnSleep();
  EXPECT_EQ(Take(), (V{"f wake", "f sleep", "f wake"}));
  f->OnSleep();
  EXPECT_EQ(Take(), (V{"f sleep"})) << "awake after the listener's wake: the next sleep is heard";

  auto g = Make<UiFrame>("g");
  bool sleepAgain = true;
  g->OnWakeUpEvent.AddListener([&] {
    if (std::exchange(sleepAgain, false)) g->OnSleep();
  });
  g->OnWakeUp();
  EXPECT_EQ(Take(), (V{"g wake", "g sleep"}));
  g->OnWakeUp();
  EXPECT_EQ(Take(), (V{"g wake"})) << "asleep after the listener's sleep: the next wake is heard";
}

TEST_F(UiFrameTest, WithItsObjectGoneSleepAndCloseFireNothingButTheFrameFallsAsleep) {
  auto f = Make<UiFrame>("f");
  f->OnWakeUp();
  auto g = Make<UiFrame>("g");
  g->OnWakeUp();
  Take();
  Engine::Destroy(f->sceneObject());
  Engine::Destroy(g->sceneObject());
  // The component stays in memory for the rest of the frame; call it directly.
  UiFrame* fp = f.Unchecked();
  UiFrame* gp = g.Unchecked();
  ASSERT_NE(fp, nullptr);
  fp->OnSleep();
  fp->OnClose();
  gp->OnRelease();
  EXPECT_TRUE(Take().empty());
  fp->OnWakeUp();  // asleep again: the wake event fires
  EXPECT_EQ(Take(), (V{"f wake"}));
}

TEST_F(UiFrameTest, IsOpenedReadsTheOwnActiveFlagOnly) {
  auto parent = SceneObject::Create("parent");
  auto f = Make<UiFrame>("f");
  f->sceneObject()->transform()->SetParent(parent->transform());
  EXPECT_TRUE(f->IsOpened());
  parent->SetActive(false);
  EXPECT_TRUE(f->IsOpened());
  f->sceneObject()->SetActive(false);
  EXPECT_FALSE(f->IsOpened());
  EXPECT_FALSE(f->IsEnableBackAction());
  EXPECT_FALSE(f->Back());
  EXPECT_FALSE(f->BackReverse());
}

TEST_F(UiFrameTest, CloseAsksThePage) {
  auto outer = Make<TestPage>("outer");
  auto page = Make<TestPage>("page");
  auto top = Make<UiFrame>("top");
  auto other = Make<UiFrame>("other");
  page->ParentPage(outer);
  top->ParentPage(page);
  top->SetId(7);
  other->ParentPage(page);
  other->SetId(9);
  page->top = top;
  Take();

  // Not the top: the page closes it directly.
  EXPECT_TRUE(other->Close());
  EXPECT_EQ(Take(), (V{"CloseUiFrame 9"}));

  // The top frame: the back request goes to the page, which is not the outer
  // page's top, so the page handles it.
  EXPECT_FALSE(top->Close());
  EXPECT_EQ(Take(), (V{"Back page"}));

  // When the page is the outer page's top, the request climbs there.
  outer->top = page;
  outer->back_result = true;
  EXPECT_TRUE(top->Close());
  EXPECT_EQ(Take(), (V{"Back outer"}));

  // Hidden or without a page: false and nothing asked.
  other->sceneObject()->SetActive(false);
  EXPECT_FALSE(other->Close());
  auto orphan = Make<UiFrame>("orphan");
  EXPECT_FALSE(orphan->Close());
  Engine::Destroy(page->sceneObject());
  EXPECT_FALSE(top->Close());  // the page is gone
  EXPECT_TRUE(Take().empty());
}

TEST_F(UiFrameTest, FindParentUpwardsWalksParentPages) {
  auto grand = Make<OtherPage>("grand");
  auto page = Make<TestPage>("page");
  auto f = Make<UiFrame>("f");
  page->ParentPage(grand);
  f->ParentPage(page);
  EXPECT_TRUE(f->FindParentUpwards<TestPage>() == page);
  EXPECT_TRUE(f->FindParentUpwards<OtherPage>() == grand);
  EXPECT_TRUE(f->FindParentUpwards<UiPage>() == page);
  EXPECT_FALSE(grand->FindParentUpwards<UiPage>().IsSet());
  EXPECT_TRUE(page->IsEnableBackAction());
}

TEST_F(UiFrameTest, AClonedFrameKeepsItsListenersButNotItsState) {
  auto f = Make<UiFrame>("f");
  f->SetId(3);
  f->Title("title");
  f->OnWakeUp();
  Take();
  auto copy = Engine::Instantiate(f);
  EXPECT_EQ(copy->Id(), 0);
  EXPECT_EQ(copy->Title(), "title");
  copy->OnWakeUp();  // the copy is asleep
  EXPECT_EQ(Take(), (V{"f wake"}));
}

}  // namespace
