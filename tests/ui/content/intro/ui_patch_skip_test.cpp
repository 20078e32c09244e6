// The patch scene's skip page as the player meets it: opened on the main
// root from its asset template, "SKIP >>" on its one button, and a tap on it
// closes the page and runs the skip action once.
#include "ui/content/intro/ui_patch_skip.h"

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Intro::UiPatchSkip;

TEST_F(WidgetsFixture, ATapOnSkipClosesThePageAndRunsTheSkipOnce) {
  InstallFrames({"ui_frame/UiPatchSkip"});
  auto page = main->OpenUiFrame<UiPatchSkip>(false);
  ASSERT_TRUE(page);
  int skipped = 0;
  page->SetContent([&skipped] { ++skipped; });
  StepFrames(2);
  ASSERT_TRUE(page->labelSkip);
  EXPECT_EQ(page->labelSkip->processedText(), "SKIP >>");
  ASSERT_TRUE(page->SkipButton());
  Tap(page->SkipButton());
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(page->IsOpened());
  // Opened again for a later run: the earlier action is gone, the new one runs.
  page = main->OpenUiFrame<UiPatchSkip>(false);
  ASSERT_TRUE(page);
  int again = 0;
  page->SetContent([&again] { ++again; });
  StepFrames(2);
  Tap(page->SkipButton());
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(again, 1);
}

}  // namespace
}  // namespace UiWidgetsTest
