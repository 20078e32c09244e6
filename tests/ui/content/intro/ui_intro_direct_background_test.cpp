// The patch scene's background as it plays on the main root from its asset
// template: one frame copied into the content holder at a time with its
// text, the next every interval, the completion once the last frame has been
// on show for an interval (at each tick from then on, or once per cycle when
// it loops), and nothing more once the page is closed.
#include "ui/content/intro/ui_intro_direct_background.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Intro::DirectionSequence;
using Zov::Scene::Ui::Content::Intro::UiIntroDirectBackground;

class DirectBackgroundTest : public WidgetsFixture {
 protected:
  // The asset template, with the sequence's settings changed when asked.
  void InstallBackground(std::optional<bool> loop = std::nullopt, std::optional<int> seconds = std::nullopt,
                         bool noFrames = false) {
    auto node = Vantel::Framework::TemplateFile::Load("ui_frame/UiIntroDirectBackground");
    ASSERT_TRUE(node);
    for (auto& component : node->components) {
      if (component.type != "Zov.Scene.Ui.Content.Intro.IntroDirectComponent") continue;
      for (auto& field : component.fields) {
        if (field.name == "loop" && loop) field.value = *loop;
        if (field.name == "sequenceTime" && seconds) field.value = *seconds;
        if (field.name == "DirectionSequence" && noFrames) field.value = std::vector<std::string>{};
      }
    }
    Install({std::make_shared<Engine::Template>(std::move(*node))});
    MakeRoots();
  }
  // The frames under the content holder: the frame's name and its text.
  static std::vector<std::string> Shown(const Ref<UiIntroDirectBackground>& page) {
    std::vector<std::string> shown;
    const auto holder = page->widgetContent->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
      auto child = holder->GetChild(i)->sceneObject();
      auto frame = child->GetComponent<DirectionSequence>();
      shown.push_back(child->name() + ": " + (frame && frame->labelDesc ? frame->labelDesc->text() : "-"));
    }
    return shown;
  }
};

TEST_F(DirectBackgroundTest, FramesFollowEachIntervalAndTheEndIsToldFromTheLastOnUntilThePageCloses) {
  InstallBackground();
  auto page = main->OpenUiFrame<UiIntroDirectBackground>(false);
  ASSERT_TRUE(page);
  int completed = 0;
  page->SetOnComplete([&completed] { ++completed; });
  StepFrame();
  const auto text = [](int id) { return Zov::Extension::ToLocalize(id); };
  ASSERT_EQ(text(100002), "The heart of the station. Its level limits every other module.");
  EXPECT_EQ(Shown(page), (std::vector<std::string>{"DirectionSequence_0(Clone): " + text(100002)}));
  // The copy fills the holder.
  auto copy = page->ShownSequence()->sceneObject()->GetComponent<Widgets::Widget>();
  EXPECT_EQ(copy->width(), page->widgetContent->width());
  EXPECT_EQ(copy->height(), page->widgetContent->height());
  RunFor(3.05);
  EXPECT_EQ(Shown(page), (std::vector<std::string>{"DirectionSequence_1(Clone): " + text(100004)}));
  EXPECT_FALSE(page->HasShownLastFrame());
  RunFor(3.0);
  EXPECT_EQ(page->shownFrame(), 2);
  EXPECT_TRUE(page->HasShownLastFrame());
  EXPECT_FALSE(page->IsDone());
  EXPECT_EQ(completed, 0);
  RunFor(3.0);
  EXPECT_TRUE(page->IsDone());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(page->shownFrame(), 2);  // the last frame stays
  RunFor(3.0);
  EXPECT_EQ(completed, 2);
  page->Close();
  RunFor(9.0);
  EXPECT_EQ(completed, 2);
}

TEST_F(DirectBackgroundTest, ALoopingBackgroundStartsOverAndTellsItsEndOncePerCycle) {
  InstallBackground(true, 1);
  auto page = main->OpenUiFrame<UiIntroDirectBackground>(false);
  ASSERT_TRUE(page);
  int completed = 0;
  std::vector<int> frames;
  page->SetOnComplete([&completed] { ++completed; });
  StepFrame();
  for (int second = 1; second <= 7; ++second) {
    RunFor(1.0);
    frames.push_back(page->shownFrame());
  }
  // 0 at the start, then 1 2, the end told with 0 again, 1 2, told, 0 1.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(Shown(page).size(), 1u);
}

// Without frames there is nothing to wait for: done as it opens, so the
// patch scene goes on to the game once the login is done.
TEST_F(DirectBackgroundTest, ABackgroundWithoutFramesIsDoneAsItOpens) {
  InstallBackground(std::nullopt, std::nullopt, true);
  auto page = main->OpenUiFrame<UiIntroDirectBackground>(false);
  ASSERT_TRUE(page);
  StepFrame();
  EXPECT_TRUE(page->IsDone());
  EXPECT_TRUE(page->HasShownLastFrame());
  EXPECT_TRUE(Shown(page).empty());
}

}  // namespace
}  // namespace UiWidgetsTest
