// The intro page and the intro's progress frame from their asset templates,
// opened on the main root as the intro scene opens them.
#include "ui/content/intro/ui_intro.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Intro::UiIntro;
using Zov::Scene::Ui::Content::Intro::UiIntroProgress;
using UiIntroProgressState = UiIntroProgress::ProgressState;

TEST_F(WidgetsFixture, TheIntroPageShowsTheBuildVersionWithItsTrailingBlank) {
  InstallFrames({"ui_frame/UiIntro"});
  auto page = main->OpenUiFrame<UiIntro>(false);
  ASSERT_TRUE(page);
  page->SetContent();
  // The comparison is exact, so the blank after the number counts: a label trimmed to "dev_1.0.0"
  // fails here.
  EXPECT_EQ(page->label_version->text(), "dev_1.0.0 ");
}

TEST_F(WidgetsFixture, TheProgressFrameHidesItsBottomUntilTheFirstStepAndFollowsTheBar) {
  InstallFrames({"ui_frame/UiIntroProgress"});
  auto frame = main->OpenUiFrame<UiIntroProgress>(false);
  ASSERT_TRUE(frame && frame->widgetBottom && frame->progressbar);
  // Must be read before the first SetProgressDelegate call, since the loop expects the bottom to
  // be active after each one. activeSelf reads the object's own flag, so a hidden parent could not
  // make this pass.
  EXPECT_FALSE(frame->widgetBottom->sceneObject()->activeSelf());
  const struct {
    UiIntroProgressState state;
    const char* message;
    const char* percent;
  } steps[] = {{UiIntroProgressState::BundleInit, "Preparing resources...", "33"},
               {UiIntroProgressState::TableDownload, "Loading game data...", "67"},
               {UiIntroProgressState::End, "", "100"}};
  // One frame takes the steps in order and no engine frame is run between them, so both labels
  // have to be up to date when SetProgressDelegate returns.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.percent);
    frame->SetProgressDelegate(step.state, step.message);
    EXPECT_TRUE(frame->widgetBottom->sceneObject()->activeSelf());
    // The text is a bare whole number without a percent sign. The values fit thirds rounded to the
    // nearest: 2/3 is 66.67 and reads "67", where cutting off the fraction would give "66".
    EXPECT_EQ(frame->labelValue->text(), step.percent);
    EXPECT_EQ(frame->labelDesc->text(), step.message);
  }
}

}  // namespace
}  // namespace UiWidgetsTest
