/*
 * Checks the build settings and the time probe. The folder suffix comes from a plain static
 * function, while the settings live in a component whose fresh values differ from those that Reset
 * writes. The probe keeps its key and time in static fields, so its test relies on nothing in the
 * process having used it earlier.
 */
#include <gtest/gtest.h>

#include "core/x/x_build_option.h"
#include "core/x/x_profiler.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

using EBuildType = XBuildOption::EBuildType;

TEST(XBuildOptionTest, BuildFolderSuffixes) {
  struct Case {
    EBuildType type;
    const char* expected;
  };
  // Local shares the suffix of Dev, and 9, a value with no case of its own, falls back to it too.
  const Case cases[] = {
      {EBuildType::Local, "/dev"},
      {EBuildType::Dev, "/dev"},
      {EBuildType::Alpha, "/alpha"},
      {EBuildType::Beta, "/beta"},
      {EBuildType::Real, "/real"},
      {static_cast<EBuildType>(9), "/dev"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XBuildOption::getBuildName(c.type), c.expected) << static_cast<int>(c.type);
  }
}

class XToolsTest : public ZovTest::LoopFixture {};

TEST_F(XToolsTest, ABuildOptionComponentStartsAsADevelopmentBuildAndResetsToTheEditorsValues) {
  auto option = Engine::SceneObject::Create("build")->AddComponent<XBuildOption>();
  EXPECT_EQ(option->build_type, EBuildType::Dev);
  EXPECT_EQ(option->store_type, XBuildOption::EStoreType::None);
  EXPECT_EQ(option->build_version, "");
  EXPECT_EQ(option->build_date, "");

  // Both fields are moved off their starting values first, or the checks after Reset would prove
  // nothing.
  option->build_type = EBuildType::Real;
  option->store_type = XBuildOption::EStoreType::Apple;
  option->Reset();
  EXPECT_EQ(option->build_type, EBuildType::Dev);
  EXPECT_EQ(option->store_type, XBuildOption::EStoreType::None);
  EXPECT_EQ(option->build_version, "0");
  EXPECT_EQ(option->build_date, "editor");
}

TEST_F(XToolsTest, TheProbeMarksTheRealTimeAtBeginAndEnd) {
  EXPECT_EQ(XProfiler::check_time_key, "");
  EXPECT_EQ(XProfiler::check_time, 0.0f);
  RunFor(1.0);
  // No frame runs between this reading and BeginCheckTime, so both see the same clock.
  const float begun = static_cast<float>(Engine::FrameLoop::Main().Time().realtimeSinceStartup);
  XProfiler::BeginCheckTime("ServerData");
  EXPECT_EQ(XProfiler::check_time_key, "ServerData");
  EXPECT_FLOAT_EQ(XProfiler::check_time, begun);

  RunFor(2.0);
  // The end mark replaces the time but leaves the key alone. check_time then holds a point in time
  // and not the seconds elapsed.
  XProfiler::EndCheckTime("ignored");
  EXPECT_EQ(XProfiler::check_time_key, "ServerData");
  EXPECT_FLOAT_EQ(XProfiler::check_time,
                  static_cast<float>(Engine::FrameLoop::Main().Time().realtimeSinceStartup));
  EXPECT_GT(XProfiler::check_time, begun + 1.9f);
}

}  // namespace
