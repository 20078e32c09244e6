// The intro's connection alert as the player meets it: its button closes the
// popup and then runs that alert's action, once; the message alone has no
// button to press, and an alert shown after it runs only its own action.
#include "ui/content/intro/ui_popup_intro_alert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Intro::UiPopupIntroAlert;

TEST_F(WidgetsFixture, TheIntroAlertsButtonClosesItThenRunsItsActionAndTheMessageAloneHasNone) {
  InstallFrames({"ui_frame/UiPopupIntroAlert"});
  std::vector<std::string> runs;
  auto alert = OpenPopup<UiPopupIntroAlert>(false, false);
  ASSERT_TRUE(alert);
  alert->Alert("No connection", "Retry", [&runs] { runs.push_back("retry"); });
  StepFrames(2);
  EXPECT_EQ(alert->labelDesc->processedText(), "No connection");
  EXPECT_EQ(alert->labelButton->processedText(), "Retry");
  Tap(alert->button);
  EXPECT_EQ(runs, (std::vector<std::string>{"retry"}));
  EXPECT_FALSE(alert->IsOpened());

  // While the connection is checked again: the message, no button.
  alert = OpenPopup<UiPopupIntroAlert>(false, false);
  ASSERT_TRUE(alert);
  alert->Alert("No connection", "Retry", [&runs] { runs.push_back("stale"); });
  alert->Desc("Checking...");
  StepFrames(2);
  EXPECT_EQ(alert->labelDesc->processedText(), "Checking...");
  EXPECT_FALSE(alert->button->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(alert->IsOpened());

  // The next alert on the same popup runs its own action only.
  alert->Alert("The connection failed", "Quit", [&runs] { runs.push_back("quit"); });
  StepFrames(2);
  Tap(alert->button);
  EXPECT_EQ(runs, (std::vector<std::string>{"retry", "quit"}));
  EXPECT_FALSE(alert->IsOpened());
}

}  // namespace
}  // namespace UiWidgetsTest
