// The X progress bar: time bars against the device clock, value bars that
// clamp and slide on the fake clock, colour thresholds and label texts, and
// the empty range (min equal to max), which reads as a full bar.
#include "ui/kit/x/xui_progress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "support/loop_fixture.h"
#include "ui/kit/x/xui_label.h"

namespace {

using Engine::Color;
using Engine::DateTime;
using Engine::Ref;
using Engine::SceneObject;
using Engine::TimeSpan;

class XUIProgressTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::WallClock::SetFake(DateTime(2030, 1, 1, 12, 0, 0));
    Vantel::Utility::Timer::Init();  // the label counts down on the game clock
    root = SceneObject::Create("Bar");
    bar = root->AddComponent<Widgets::ProgressBar>();
    bar->foregroundWidget = root->AddComponent<Widgets::Sprite>();
    Ref<SceneObject> text = SceneObject::Create("Text");
    text->transform()->SetParent(root->transform(), false);
    text->AddComponent<Widgets::Label>();
    x = root->AddComponent<XUIProgress>();
    x->progress = bar;
    x->label = text->AddComponent<XUILabel>();
    x->onSlideEnd.AddListener([this] { ++ended; });
  }
  void TearDown() override {
    Engine::WallClock::UseSystem();
    LoopFixture::TearDown();
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / 0.1 + 0.5);
    for (int i = 0; i < frames; ++i) {
      Engine::WallClock::AdvanceFake(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 10));
      StepFrame(0.1);
    }
  }
  static DateTime Now(int64_t seconds) { return XDateTime::Now().AddTicks(seconds * TimeSpan::TicksPerSecond); }
  std::string Text() const { return x->label->label->text(); }

  Ref<SceneObject> root;
  Ref<Widgets::ProgressBar> bar;
  Ref<XUIProgress> x;
  int ended = 0;
};

TEST_F(XUIProgressTest, ATimeBarFillsWithTheClockAndEndsOnce) {
  x->Init(Now(-2), Now(2), true);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_EQ(Text(), "00:00:02");
  Run(1.0);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  EXPECT_EQ(ended, 0);
  Run(1.5);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(x->is_time_progress);
  Run(2.0);
  EXPECT_EQ(ended, 1);

  // Already over: full at once, one end.
  ended = 0;
  x->Init(Now(-10), Now(-5), true);
  Run(1.0);
  EXPECT_EQ(ended, 1);

  // A start after the end ends inside Init and never follows the clock.
  ended = 0;
  x->Init(Now(5), Now(1), true);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(x->is_time_progress);
  Run(2.0);
  EXPECT_EQ(ended, 1);
}

TEST_F(XUIProgressTest, AValueBarClampsToItsRangeAndLabelsByType) {
  x->label->SetTextFormat("{0}/{1}");
  x->label_type = XUIProgress::ELabelType::cur_max;
  x->Init(10, 110, false);
  EXPECT_EQ(Text(), "10/110");
  x->Set(500);
  EXPECT_EQ(Text(), "110/110");
  x->Set(-5);
  EXPECT_EQ(Text(), "10/110");
  EXPECT_EQ(x->value(), 10);

  x->label->SetTextFormat("");
  const struct {
    XUIProgress::ELabelType type;
    int64_t set;
    const char* text;
  } cases[] = {
      {XUIProgress::ELabelType::percent, 10, "0%"},
      {XUIProgress::ELabelType::percent, 60, "50%"},
      {XUIProgress::ELabelType::percent, 110, "100%"},
      {XUIProgress::ELabelType::percent, 43, "33%"},
      {XUIProgress::ELabelType::count1, 110, "110"},
      {XUIProgress::ELabelType::count2, 60, "60"},
  };
  for (const auto& c : cases) {
    x->label_type = c.type;
    x->Set(c.set);
    EXPECT_EQ(Text(), c.text) << c.set;
  }
}

// A count past the 32-bit range shows the end of that range, not a negative.
TEST_F(XUIProgressTest, ACountPastTheThirtyTwoBitRangeShowsItsEnd) {
  x->label->SetTextFormat("");
  x->label_type = XUIProgress::ELabelType::count0;
  x->Init(0, 3000000000LL, false);
  x->Set(3000000000LL);
  EXPECT_EQ(x->value(), 3000000000LL);
  EXPECT_EQ(Text().find('-'), std::string::npos) << Text();
  EXPECT_NE(Text().find("147"), std::string::npos) << Text();
}

TEST_F(XUIProgressTest, ASlideTakesItsDurationEndsOnTheTargetAndRunsTheEndOnce) {
  x->slide_duration = 2;
  x->Init(0, 100, false);
  x->Set(100);
  EXPECT_EQ(x->cur_value, 0);
  Run(1.9);
  EXPECT_LT(x->cur_value, 100);
  EXPECT_EQ(ended, 0);
  Run(0.2);
  EXPECT_EQ(x->cur_value, 100);
  EXPECT_EQ(ended, 1);
  Run(1.0);
  EXPECT_EQ(ended, 1);

  x->Set(100);  // to where it stands: over at the next frame
  Run(0.1);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(x->cur_value, 100);
}

// A target below 0 is a target like any other. A slide moves max_value units
// per slide_duration: in a range ending at 0 it cannot move, so it lands on
// its target at the next frame instead of never.
TEST_F(XUIProgressTest, ASlideBelowZeroReachesItsTargetAndEndsOnce) {
  x->slide_duration = 1;
  x->Init(-100, 100, false);
  x->Set(-50);  // 100 units a second: half a second
  Run(0.2);
  EXPECT_GT(x->cur_value, -100);
  EXPECT_LT(x->cur_value, -50);
  EXPECT_EQ(ended, 0);
  Run(0.5);
  EXPECT_EQ(x->value(), -50);
  EXPECT_EQ(ended, 1);

  ended = 0;
  x->Init(-100, 0, false);
  x->Set(-50);
  Run(0.1);
  EXPECT_EQ(x->value(), -50);
  EXPECT_EQ(ended, 1);
  Run(1.0);
  EXPECT_EQ(ended, 1);
}

TEST_F(XUIProgressTest, ThresholdsTintTheBarAndTheLabelByTheSmallestRateAtOrAboveTheFill) {
  const Color green(0, 1, 0, 1), yellow(1, 1, 0, 1), red(1, 0, 0, 1);
  x->rate_color_list = {{1.0f, green}, {0.6f, yellow}, {0.3f, red}};
  x->Init(0, 100, false);
  x->Set(50);
  EXPECT_EQ(bar->foregroundWidget->color, yellow);
  EXPECT_EQ(x->label->label->color, yellow);
  x->Set(20);
  EXPECT_EQ(bar->foregroundWidget->color, red);
  x->rate_color_list = {{0.3f, red}};
  x->Set(90);  // above every threshold: the colour stays
  EXPECT_EQ(bar->foregroundWidget->color, red);
}

TEST_F(XUIProgressTest, AnEmptyRangeIsAFullBarNeverNaN) {
  x->label_type = XUIProgress::ELabelType::percent;
  x->Init(50, 50, false);
  EXPECT_FALSE(std::isnan(bar->value()));
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_EQ(Text(), "100%");

  // A slide in a range ending at 0 ends instead of stepping by nothing.
  x->slide_duration = 1;
  x->Init(0, 0, false);
  x->Set(0);
  Run(0.1);
  EXPECT_EQ(ended, 1);

  // A time bar whose start is its end is over at once, and once.
  ended = 0;
  const DateTime at = Now(3);
  x->Init(at, at, true);
  Run(1.0);
  EXPECT_EQ(ended, 1);
}

}  // namespace
