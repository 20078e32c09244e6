// The ticker on the fake clock: the delay after each Set, the length of a
// pass, the counted passes and the end callback.
#include "ui/kit/x/xui_slide_label.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

class XUISlideLabelTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("Notice");
    root->SetActive(false);
    root->AddComponent<Widgets::Panel>()->baseClipRegion({0, 0, 400, 40});
    Ref<SceneObject> text = SceneObject::Create("Text");
    text->transform()->SetParent(root->transform(), false);
    text->transform()->localPosition({0, 7, 0});
    text->AddComponent<Widgets::Label>();
    x = root->AddComponent<XUISlideLabel>();
    x->start_empty = true;
    x->delay_time = 2;
    root->SetActive(true);
  }
  float X() const { return x->label->transform()->localPosition().x; }
  // Frames of 0.25 s (exact in binary, so sums stay exact).
  void Run(double seconds) { RunFor(seconds, 0.25); }

  Ref<SceneObject> root;
  Ref<XUISlideLabel> x;
};

TEST_F(XUISlideLabelTest, TheTextStartsAtThePanelsRightEdgeLeftPivotedAndSizedToItsText) {
  EXPECT_EQ(x->bg_width, 400);
  EXPECT_EQ(x->label->pivot(), Widgets::Pivot::Left);
  EXPECT_EQ(x->label->overflowMethod(), Widgets::Label::Overflow::ResizeFreely);
  EXPECT_EQ(x->label->transform()->localPosition(), Engine::Vector3(200, 7, 0));
  x->Set("Server maintenance at 04:00", 20, 1, nullptr);
  EXPECT_GT(x->label_width, 100);
  EXPECT_EQ(x->label_width, static_cast<float>(x->label->width()));
}

TEST_F(XUISlideLabelTest, CountedPassesEndOnceAndTheTextKeepsMoving) {
  int ended = 0;
  x->Set("Server maintenance at 04:00", 20, 2, [&] { ++ended; });
  x->label_width = 600;  // a pass is (600 + 400) / 20 = 50 s
  Run(2.0);              // the delay: held still
  EXPECT_EQ(X(), 200);
  Run(10.0);
  EXPECT_EQ(X(), 0);
  Run(40.0);
  EXPECT_EQ(X(), -800);
  EXPECT_EQ(ended, 0);
  Run(0.25);  // past the end of the first pass: back at the right edge
  EXPECT_EQ(X(), 200);
  Run(50.0);  // the second pass is the last counted one
  EXPECT_EQ(ended, 0);
  Run(0.25);
  EXPECT_EQ(ended, 1);
  Run(100.0);  // no more callbacks; it slides on
  EXPECT_EQ(ended, 1);
  EXPECT_NE(X(), 200);
}

TEST_F(XUISlideLabelTest, EndlessPassesAndAFirstPassThatStartsInView) {
  int ended = 0;
  x->start_empty = false;
  x->delay_time = 0;
  x->Set("Welcome", 20, 0, [&] { ++ended; });
  x->label_width = 600;
  EXPECT_EQ(x->moved_range, 400);
  Run(30.0);  // the first pass is shorter by the panel: 30 s, not 50
  EXPECT_EQ(X(), -800);
  Run(0.25);
  EXPECT_EQ(X(), 200);
  Run(50.0);
  EXPECT_EQ(X(), -800);
  Run(0.25);
  EXPECT_EQ(X(), 200);
  Run(500.0);
  EXPECT_EQ(ended, 0);
}

// A new text starts where a text starts, not where the last one had
// scrolled to, and is held there through the delay of its own Set.
TEST_F(XUISlideLabelTest, ANewTextStandsAtItsStartThroughTheDelay) {
  struct Case {
    bool start_empty;
    float x;  // the start: half the panel less the first pass's head start
  } cases[] = {{true, 200}, {false, -200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start_empty);
    x->start_empty = c.start_empty;
    x->Set("first notice", 20, 0, nullptr);
    x->label_width = 600;
    Run(22.0);  // the delay, then 20 s of sliding
    ASSERT_NE(X(), c.x);
    x->Set("second notice", 20, 0, nullptr);
    EXPECT_EQ(X(), c.x);
    Run(1.75);
    EXPECT_EQ(X(), c.x);
    Run(0.5);  // the delay is over: 0.25 s of sliding at 20
    EXPECT_EQ(X(), c.x - 5);
  }
}

TEST_F(XUISlideLabelTest, AnEndCallbackMaySetTheNextText) {
  std::vector<std::string> shown;
  x->delay_time = 0;
  x->Set("first", 100, 1, [&] {
    shown.push_back(x->label->text());
    x->Set("second", 100, 1, [&] { shown.push_back(x->label->text()); });
  });
  x->label_width = 100;
  Run(5.25);
  Run(5.25);
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
