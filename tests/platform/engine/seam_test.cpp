// Reading a seam nobody installed is reported by name, once, and answers the
// neutral value; an installed seam is simply called.
#include "platform/engine/seam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/frame_loop.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

struct Hooks {
  std::function<int(int)> Twice;
  std::function<std::string()> Name;
  std::function<void()> Ping;
};

class SeamTest : public ZovTest::LoopFixture {};

TEST_F(SeamTest, AnUnsetSeamLogsOneErrorNamingItAndAnswersTheNeutralValue) {
  Hooks hooks;
  ZovTest::LogCapture logs;
  EXPECT_EQ(ZOV_CALL_SEAM(hooks.Twice, 4), 0);
  EXPECT_EQ(ZOV_CALL_SEAM(hooks.Twice, 5), 0);
  EXPECT_EQ(ZOV_CALL_SEAM(hooks.Name), "");
  ZOV_CALL_SEAM(hooks.Ping);
  EXPECT_FALSE(ZOV_SEAM_INSTALLED(hooks.Ping));
  EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 3u) << "one line per seam, however often it is read";
  EXPECT_TRUE(logs.Contains("seam hooks.Twice is not installed"));
  EXPECT_TRUE(logs.Contains("seam hooks.Name is not installed"));
  EXPECT_TRUE(logs.Contains("seam hooks.Ping is not installed"));

  hooks.Twice = [](int n) { return 2 * n; };
  EXPECT_EQ(ZOV_CALL_SEAM(hooks.Twice, 4), 8);
  EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 3u);

  // After a reset (a new test, a new session of a tool) it is reported again.
  Engine::StaticReset::ResetAll();
  hooks.Twice = nullptr;
  ZOV_CALL_SEAM(hooks.Twice, 1);
  EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 4u);
}

}  // namespace
