#include <gtest/gtest.h>

#include <string>

#include "core/util/debug/component_reference_manager.h"
#include "core/util/debug/debug.h"
#include "core/util/debug/debug_fps_display.h"
#include "core/util/debug/profile_scope.h"
#include "platform/engine/debug_draw.h"
#include "platform/engine/gui.h"
#include "platform/engine/screen.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::SceneObject;
using Zov::Utility::Profile::ProfileScope;
using Zov::Utility::Profile::ProfileType;

class DebugToolsTest : public ZovTest::LoopFixture {};

TEST_F(DebugToolsTest, ProfileScopeSamplesAtStartAndEnd) {
  StepFrames(3, 0.5);
  struct Case {
    ProfileType type;
    float start;
    float end;
  };
  // Two more frames of 0.5 s pass inside each scope.
  const Case cases[] = {
      {ProfileType::RealtimeSinceStartup, 1.5f, 2.5f},
      {ProfileType::FrameCount, 3.0f, 5.0f},
      {ProfileType::RenderedFrameCount, 3.0f, 5.0f},
  };
  for (const Case& c : cases) {
    Engine::StaticReset::ResetAll();
    Loop().SetClock(clock_);
    StepFrames(3, 0.5);
    float end = -1;
    {
      ProfileScope scope(c.type, "scope");
      EXPECT_FLOAT_EQ(scope.start, c.start);
      StepFrames(2, 0.5);
      scope.Dispose();
      end = scope.end;
      StepFrame(0.5);  // a second dispose (the destructor) samples nothing more
      scope.Dispose();
      EXPECT_FLOAT_EQ(scope.end, end);
      EXPECT_EQ(scope.name, "scope");
    }
    EXPECT_FLOAT_EQ(end, c.end);
  }
  ProfileScope time_scope(ProfileType::Time);
  Loop().MutableTime().timeScale = 0.5;
  StepFrame(1.0 / 3.0);
  time_scope.Sample();
  EXPECT_NEAR(time_scope.end - time_scope.start, 1.0 / 6.0, 1e-5);
  EXPECT_EQ(time_scope.name, "");
  ProfileScope none(ProfileType::None);
  none.Sample();
  EXPECT_EQ(none.start, 0.0f);
  EXPECT_EQ(none.end, 0.0f);
  ProfileScope memory(ProfileType::SystemMemorySize);
  EXPECT_GT(memory.start, 0.0f);
}

TEST_F(DebugToolsTest, FrameCounterCountsOneSecondWindows) {
  auto fps = SceneObject::Create("fps")->AddComponent<DebugFPSDisplay>();
  // Frames of a quarter second; Start ran in the first frame's fixed step (0.02 s).
  StepFrames(4, 0.25);
  EXPECT_EQ(fps->lastFPS, 0);  // nothing shown before the first full second
  EXPECT_EQ(fps->fps, 4);
  StepFrame(0.25);
  EXPECT_EQ(fps->lastFPS, 5);
  EXPECT_EQ(fps->average, 5);
  EXPECT_EQ(fps->checkCount, 1);
  StepFrames(4, 0.25);  // the fourth is exactly one second into the window: still counted
  EXPECT_EQ(fps->fps, 4);
  EXPECT_EQ(fps->checkCount, 1);
  StepFrame(0.25);
  EXPECT_EQ(fps->lastFPS, 5);
  EXPECT_EQ(fps->average, 5);
  EXPECT_EQ(fps->checkCount, 2);
  Engine::Screen::SetResolution(2560, 1440);
  Engine::GUI::DrawPass();
  ASSERT_EQ(Engine::GUI::Labels().size(), 1u);
  EXPECT_EQ(Engine::GUI::Labels()[0].text, "fps : 5  average : 5");
  EXPECT_EQ(Engine::GUI::Labels()[0].style.fontSize, 40);
  EXPECT_EQ(Engine::GUI::Labels()[0].rect, Engine::Rect(100, 5, 80, 30));

  // Past the sum limit, the sum and the window count start again.
  fps->result = 2147479999;
  fps->checkCount = 1;
  StepFrames(5, 0.25);
  EXPECT_EQ(fps->result, 0);
  EXPECT_EQ(fps->checkCount, 0);
  EXPECT_EQ(fps->average, (2147479999 + 5) / 2);
}

TEST_F(DebugToolsTest, ComponentReferencesReportADestroyedComponentAndOneThatOutlivedItsObject) {
  struct Plain : Engine::Component {};
  auto& manager = ComponentReferenceManager::Instance();
  auto root = SceneObject::Create("root");
  auto child = SceneObject::Create("child");
  child->transform()->SetParent(root->transform());
  auto kept = child->AddComponent<Plain>();
  auto gone_alone = child->AddComponent<Plain>();
  auto other = SceneObject::Create("other")->AddComponent<Plain>();
  manager.AddRef(kept);
  manager.AddRef(gone_alone);
  manager.AddRef(other);
  ASSERT_EQ(manager.refs.size(), 3u);
  EXPECT_EQ(manager.count, 3);
  EXPECT_EQ(ComponentReferenceManager::GetSceneObjectPath(kept), "/root/child");
  const std::string first = manager.refs[0].first;
  EXPECT_EQ(first.substr(0, 29), "Index:<color=red>0</color> Co");
  EXPECT_NE(first.find("SceneObject:<color=red>/root/child</color>"), std::string::npos);

  Engine::Destroy(gone_alone);
  Engine::Destroy(other->sceneObject());
  ZovTest::LogCapture log;
  manager.PrintLog();
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            (std::vector<std::string>{"ComponentList :", "Target is null " + manager.refs[1].first,
                                      "Component attached game object is null " + manager.refs[2].first}));
  // Once freed at the end of the frame they are skipped.
  StepFrame();
  log.Clear();
  manager.PrintLog();
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"ComponentList :"}));
}

#if ZOV_ACTIVE_LOG
TEST_F(DebugToolsTest, DebugLinesKeepWhatTheyWereGivenAndARayEndsAtStartPlusDirection) {
  const Engine::Color red{1, 0, 0, 1};
  Debug::DrawLine({1, 2, 3}, {4, 5, 6});
  Debug::DrawLine({0, 0, 0}, {0, 0, 1}, red, 2.0f, false);
  Debug::DrawRay({1, 2, 3}, {0, 10, 0});
  Debug::DrawRay({-1, 0, 0}, {2, 0, 0}, red);
  const std::vector<Engine::DebugLine> lines = Engine::LiveDebugLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].start == (Engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(lines[0].end == (Engine::Vector3{4, 5, 6}));
  EXPECT_TRUE(lines[0].color == Engine::Color::white());
  EXPECT_TRUE(lines[0].depthTest);
  EXPECT_TRUE(lines[1].color == red);
  EXPECT_FALSE(lines[1].depthTest);
  EXPECT_DOUBLE_EQ(lines[1].endTime, Loop().Time().time + 2.0);
  EXPECT_TRUE(lines[2].start == (Engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(lines[2].end == (Engine::Vector3{1, 12, 3})) << "not at the direction itself";
  EXPECT_TRUE(lines[3].end == (Engine::Vector3{1, 0, 0}));
  EXPECT_TRUE(lines[3].color == red);
  EXPECT_TRUE(lines[3].depthTest);
}

// A line lasts the frame it was drawn in whatever its duration, and after it
// until its duration has passed on the game clock (scaled time).
TEST_F(DebugToolsTest, DebugLinesEndAfterTheirDurationOfGameTime) {
  StepFrame(0.25);
  const Engine::Color c = Engine::Color::white();
  Debug::DrawLine({0, 0, 0}, {1, 0, 0}, c, 0.0f);   // this frame only
  Debug::DrawLine({0, 0, 0}, {2, 0, 0}, c, -5.0f);  // as zero
  Debug::DrawLine({0, 0, 0}, {3, 0, 0}, c, 1.0f);
  Debug::DrawLine({0, 0, 0}, {4, 0, 0}, c, 0.01f);  // shorter than its frame: still lasts it
  auto ends = [] {
    std::vector<float> x;
    for (const Engine::DebugLine& line : Engine::LiveDebugLines()) x.push_back(line.end.x);
    return x;
  };
  EXPECT_EQ(ends(), (std::vector<float>{1, 2, 3, 4}));
  StepFrame(0.25);
  EXPECT_EQ(ends(), (std::vector<float>{3})) << "the frame's lines end with it";
  StepFrame(0.25);
  // At half speed the clock runs 0.5 s more than the game time.
  Loop().MutableTime().timeScale = 0.5;
  StepFrames(3, 0.25);
  EXPECT_EQ(ends(), (std::vector<float>{3})) << "0.875 s of game time of 1 s";
  StepFrame(0.25);
  EXPECT_EQ(ends(), (std::vector<float>{})) << "1 s of game time has passed";
}

// The breaks stop only in an attached debugger; under a test runner there is
// none, and a break then returns (a trap signal without a tracer would end
// the process).
TEST_F(DebugToolsTest, BreaksReturnWithoutADebuggerAndClearingTheConsoleChangesNothing) {
  if (Engine::IsDebuggerAttached()) GTEST_SKIP() << "a debugger is attached: a break would stop in it";
  ZovTest::LogCapture log;
  Debug::DrawLine({0, 0, 0}, {1, 1, 1});
  Debug::Break();
  Debug::DebugBreak();
  Debug::ClearDeveloperConsole();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Engine::LiveDebugLines().size(), 1u) << "the console is not the debug lines";
}
#else
TEST_F(DebugToolsTest, WithoutTheLogLevelsTheDebuggingAidsDoNothing) {
  Debug::DrawLine(Engine::Vector3{0, 0, 0}, Engine::Vector3{1, 1, 1});
  Debug::DrawRay(Engine::Vector3{0, 0, 0}, Engine::Vector3{1, 1, 1}, Engine::Color::white(), 5.0f, false);
  Debug::Break();
  Debug::DebugBreak();
  Debug::ClearDeveloperConsole();
  EXPECT_TRUE(Engine::LiveDebugLines().empty());
}
#endif

}  // namespace
