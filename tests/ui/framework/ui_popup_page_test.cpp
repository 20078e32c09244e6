#include "ui/framework/ui_popup_page.h"

#include <gtest/gtest.h>

#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "framework_fixture.h"
#include "platform/tween/tweener.h"

namespace UiFrameworkTest {
namespace {

class PopupPageTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    Install({});
    MakeRoots();
  }
  // The names of the popup page's content children, top (last sibling) first.
  V TopDown() {
    V names;
    auto content = PopupPage()->ContentRoot();
    for (int i = content->childCount(); i-- > 0;) {
      auto child = content->GetChild(i);
      if (!child->sceneObject()->activeSelf()) continue;
      std::string n = child->sceneObject()->name();
      names.push_back(n.substr(0, n.find("(Clone)")));
    }
    return names;
  }
};

// The order from the top decides which popups the dim covers and which one
// takes touches; the panel depths must follow it, or the drawing disagrees.
TEST_F(PopupPageTest, TheTouchBlockerSitsUnderTheTopPopupAndTheDimUnderTheNewestThatAsksForIt) {
  struct Case {
    bool aHides, bHides;
    V order;
    bool dimActive;
  };
  const Case cases[] = {
      {false, true, {"PopupB", "TouchBlock", "PopupA", "Dim"}, true},
      {false, false, {"PopupB", "TouchBlock", "Dim", "PopupA"}, true},
      {true, true, {"PopupB", "TouchBlock", "PopupA"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aHides << c.bHides);
    auto a = OpenPopup<PopupA>(c.aHides);
    auto b = OpenPopup<PopupB>(c.bHides);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(TopDown(), c.order);
    EXPECT_EQ(PopupPage()->panelBackground->sceneObject()->activeSelf(), c.dimActive);
    // Drawing order is sibling order: each panel one above the one before it.
    auto depthOf = [](const Ref<Engine::Transform>& t) { return t->GetComponent<Widgets::Panel>()->depth(); };
    const int top = depthOf(b->transform());
    EXPECT_GT(top, depthOf(PopupPage()->panelTouchBackground->transform()));
    EXPECT_GT(depthOf(PopupPage()->panelTouchBackground->transform()), depthOf(a->transform()));
    main->ControllerbleLayer->CloseAllUiFrame();
  }
}

TEST_F(PopupPageTest, ClosingTheTopPopupRearrangesTheOnesBelow) {
  auto a = OpenPopup<PopupA>();
  auto b = OpenPopup<PopupB>(true);
  auto c = OpenPopup<PopupC>(true);
  EXPECT_EQ(TopDown(), (V{"PopupC", "TouchBlock", "PopupB", "PopupA", "Dim"}));
  b->Close();  // not the top one: closed silently
  EXPECT_EQ(TopDown(), (V{"PopupC", "TouchBlock", "PopupA", "Dim"}));
  c->Close();
  EXPECT_EQ(TopDown(), (V{"PopupA", "TouchBlock", "Dim"}));
}

TEST_F(PopupPageTest, ABackgroundClickClosesOnlyTheTopPopupThatAsksForIt) {
  auto a = OpenPopup<PopupA>(false, false);
  auto b = OpenPopup<PopupB>(false, true);
  a->Follow("A");
  b->Follow("B");
  Take();
  auto button = PopupPage()->uibuttonBackground;
  EXPECT_EQ(button->onClick.size(), 1u);
  button->onClick.Execute();
  EXPECT_EQ(Take(), (V{"sound 301003", "B answer 0"}));
  EXPECT_TRUE(a->IsOpened());
  EXPECT_FALSE(b->IsOpened());
  // A does not close on a background click: the button has no handler now.
  EXPECT_EQ(button->onClick.size(), 0u);
}

// One answer per wake-up: the button's answer, or Closed when it went away.
TEST_F(PopupPageTest, APopupAnswersOnceWithItsButtonOrClosedWithTheCloseSound) {
  auto a = OpenPopup<PopupA>();
  EXPECT_EQ(Take(), (V{"trigger Popup Open", "sound 301004"}));
  a->Follow("A");
  a->Answer(Result::Yes);
  // Its close goes through the page's back chain (close sound), the page
  // closes with its last popup, then the answer reaches the caller.
  EXPECT_EQ(Take(), (V{"sound 301003", "trigger Popup Close", "A answer 2"}));
  EXPECT_FALSE(PopupPage());

  auto again = OpenPopup<PopupA>();
  again->Follow("again");
  Take();
  EXPECT_TRUE(main->OnBackKey());
  EXPECT_EQ(Take(), (V{"sound 301003", "again answer 0", "trigger Popup Close"}));
}

TEST_F(PopupPageTest, TheBackKeyClosesOnlyTheTopPopupEvenWithTheSystemLayerBusy) {
  // A loading popup in the system layer never takes the back key.
  system->SystemLayer->OpenUiFrame<PlainFrame>(false);
  auto a = OpenPopup<PopupA>();
  auto b = OpenPopup<PopupB>();
  EXPECT_TRUE(main->OnBackKey());
  EXPECT_FALSE(b->IsOpened());
  EXPECT_TRUE(a->IsOpened());
  EXPECT_TRUE(system->SystemLayer->GetOpened<PlainFrame>());
}

TEST_F(PopupPageTest, TheEscapeKeyReleaseIsTheBackKey) {
  auto a = OpenPopup<PopupA>();
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  StepFrame();
  EXPECT_TRUE(a->IsOpened());
  Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
  StepFrame();
  EXPECT_FALSE(a->IsOpened());
}

TEST_F(PopupPageTest, ClosingTheLastPopupPostsAllPopupClosedOnce) {
  int posted = 0;
  auto onClosed = Zov::Data::MakeCallback<Zov::Data::Target::OnAllPopupClosed>(
      [&](const std::shared_ptr<Zov::Data::Target::OnAllPopupClosed>&) { ++posted; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnAllPopupClosed>(onClosed);
  auto a = OpenPopup<PopupA>();
  auto b = OpenPopup<PopupB>();
  b->Answer(Result::Ok);
  EXPECT_EQ(posted, 0);
  a->Answer(Result::No);
  EXPECT_EQ(posted, 1);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnAllPopupClosed>(onClosed);
}

TEST_F(PopupPageTest, AReusedPopupAnswersItsNewCallerOnly) {
  auto a = OpenPopup<PopupA>();
  a->Follow("first");
  a->Answer(Result::Ok);
  auto again = OpenPopup<PopupA>();
  ASSERT_EQ(again.InstanceId(), a.InstanceId());  // back from the pool
  again->Follow("second");
  Take();
  again->Answer(Result::No);
  EXPECT_EQ(Take(), (V{"sound 301003", "trigger Popup Close", "second answer 3"}));
}

TEST_F(PopupPageTest, KeyZeroPlaysNoSound) {
  auto s = OpenPopup<SilentPopup>();
  main->OnBackKey();
  EXPECT_EQ(Take(), (V{"trigger Popup Open", "trigger Popup Close"}));
}

// The open tweens: the first tweener whose delay plus duration is the
// longest drives the end event; the update event runs on every frame between.
TEST_F(PopupPageTest, TheLongestOpenTweenEndsTheOpenAndTheFirstOfEqualsDrivesIt) {
  auto t = PopupTemplate<SilentPopup>("Tweened");
  t.Add<Widgets::TweenAlpha>({{"delay", 0.1}, {"duration", 0.3}, {"from", 0.0}, {"to", 1.0}});
  t.Add<Widgets::TweenScale>({{"delay", 0.0}, {"duration", 0.4}});
  InstallWith(t.Make());
  auto c = OpenPopup<SilentPopup>();
  ASSERT_TRUE(c);
  auto alpha = c->GetComponent<Widgets::TweenAlpha>();
  EXPECT_EQ(c->LastOpenTweener().InstanceId(), Ref<Widgets::Tweener>(alpha).InstanceId());
  int updates = 0, ends = 0;
  c->OnOpenTweenUpdateEvent.AddListener([&] { ++updates; });
  c->OnOpenTweenEndEvent.AddListener([&] { ++ends; });
  RunFor(0.3);
  EXPECT_EQ(ends, 0);
  EXPECT_GT(updates, 10);
  RunFor(0.2);
  EXPECT_EQ(ends, 1);
  const int seen = updates;
  RunFor(0.5);
  EXPECT_EQ(updates, seen);
  EXPECT_FLOAT_EQ(alpha->value(), 1.0f);
}

}  // namespace
}  // namespace UiFrameworkTest
