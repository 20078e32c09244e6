// The transition values of the two game modes as their asset gives them: the
// lobby set for the home base, the field set otherwise, and the defaults for
// what the asset leaves out (10 frames of wait at the end of a begin).
#include "startup/mode/scene_transition_config.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/x/x_json_parser.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::SceneTransitionConfig;

class SceneTransitionConfigTest : public ZovTest::LoopFixture {};

TEST_F(SceneTransitionConfigTest, EachModeReadsItsOwnSetAndWhatASetLeavesOutIsTheDefault) {
  std::shared_ptr<SceneTransitionConfig> config;
  ASSERT_TRUE(Zov::X::XJsonParser::ToObject(
      config, R"({"Lobby": {"CameraDistance": 12.5, "CameraMoveDuration": 0.8, "UiShowDelay": 0.3},
                  "Field": {"UiHideDelay": 0.4, "FrameCountForWaitForLoad": 3}})"));
  ASSERT_TRUE(config);
  const auto lobby = config->ValuesFor(true);
  EXPECT_FLOAT_EQ(lobby.CameraDistance, 12.5f);
  EXPECT_FLOAT_EQ(lobby.CameraMoveDuration, 0.8f);
  EXPECT_FLOAT_EQ(lobby.UiShowDelay, 0.3f);
  EXPECT_FLOAT_EQ(lobby.UiHideDelay, 0.0f);
  EXPECT_EQ(lobby.FrameCountForWaitForLoad, 10) << "missing in the asset: 10 frames";
  const auto field = config->ValuesFor(false);
  EXPECT_FLOAT_EQ(field.UiHideDelay, 0.4f);
  EXPECT_FLOAT_EQ(field.CameraDistance, 0.0f);
  EXPECT_EQ(field.FrameCountForWaitForLoad, 3);

  // An asset without a mode's set gives that mode every default.
  ASSERT_TRUE(Zov::X::XJsonParser::ToObject(config, R"({"Field": {"CameraDistance": 2}})"));
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ValuesFor(true).FrameCountForWaitForLoad, 10);
  EXPECT_FLOAT_EQ(config->ValuesFor(true).CameraDistance, 0.0f);
  EXPECT_FLOAT_EQ(config->ValuesFor(false).CameraDistance, 2.0f);
}

}  // namespace
