// The tutorial's focus overlay: its search of a focus group's targets, its
// waiting time, and the result it reports for each way it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "ui/content/focus/ui_focus.h"
#include "ui/framework/ui_mode_page.h"
#include "ui_facade_fixture.h"

namespace UiFacadeTest {
namespace {

using Zov::UI_;
using Zov::Scene::Ui::Content::Focus::UiFocus;
using Zov::Shortcut::ResultEndProcess;
namespace Find = Zov::Scene::FindSceneObject;

// Gives the root a mode page to hold while the overlay is open; it adds nothing to UiModePage.
class FocusMode : public Zov::Scene::Ui::UiModePage {};
// A button the focus rows name as ("Chapter", "start").
class StartButton : public Engine::Component, public Find::IFindSceneObject<Find::FindTypes::Chapter> {
 public:
  // Returns the button's own object for "start" and a null reference for any other id; the first
  // argument is not looked at.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string&, const std::string& id) override {
    return id == "start" ? sceneObject() : Engine::Ref<Engine::SceneObject>();
  }
};

// The lambda runs once, when the file's statics are initialised, so the type is registered before
// SetUp opens a FocusMode. SetUp reads the constant only so that it counts as used.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<FocusMode>("UiFacadeTest.FocusMode").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

class UiFocusTest : public Fixture {
 protected:
  void SetUp() override {
    (void)kTypes;
    Fixture::SetUp();
    Install(Basic({Frame<FocusMode>("FocusMode"),
                   Frame<Zov::Scene::Ui::UiGuideContentsPage>("UiGuideContentsPage"), Frame<UiFocus>("UiFocus")}));
    auto mode = UI_::Controllable()->OpenUiFrame<FocusMode>(false);
    ASSERT_TRUE(mode);
    UI_::Root()->ModePage(mode);
    // Group 5 has this single row, so finding the one button already completes a search of the
    // group.
    ASSERT_TRUE(Zov::Table::Manager::object_focus.LoadTable(
        R"([{"KEY":1,"GROUP":5,"OBJECT_ID":"start","OBJECT_TYPE":"Chapter"}])", false));
    Find::FindSceneObject::RegisterServingClass<StartButton>();
    button = Engine::SceneObject::Create("start");
    button->AddComponent<StartButton>();
    // The button starts hidden, so a search misses it until a test makes it active.
    button->SetActive(false);
  }
  void TearDown() override {
    Zov::Table::Manager::object_focus.dicData.Clear();
    Fixture::TearDown();
  }
  // The callbacks are set before the overlay is handed back because a one-pass search reports
  // inside FindTarget itself. Both lists keep growing over all overlays opened in one test.
  Engine::Ref<UiFocus> Open(float waiting = 0.0f, bool closeOnBg = false) {
    auto focus = UI_::OpenGuideContent<UiFocus>();
    focus->SetOnClose([this](ResultEndProcess r) { closes.push_back(r); })
        .SetOnCompleteFindObject([this](bool all) { finds.push_back(all); })
        .SetWaitingTime(waiting)
        .SetCloseOnBgClick(closeOnBg);
    return focus;
  }
  Engine::Ref<Engine::SceneObject> button;
  std::vector<ResultEndProcess> closes;
  std::vector<bool> finds;
};

TEST_F(UiFocusTest, OnePassWithoutTheTargetClosesWithFailWhenMissingTargetsAreIgnored) {
  auto focus = Open();
  EXPECT_TRUE(UI_::IsOpenedFocus());
  focus->FindTarget(5, -1.0f, true);
  EXPECT_EQ(finds, (std::vector<bool>{false}));
  EXPECT_EQ(closes, (std::vector<ResultEndProcess>{ResultEndProcess::Fail}));
  EXPECT_FALSE(UI_::IsOpenedFocus());
}

TEST_F(UiFocusTest, ASearchWithALimitFindsATargetThatAppearsLaterAndTheWaitingTimeClosesWithSuccess) {
  auto focus = Open(3.0f);
  focus->FindTarget(5, 5.0f, false);
  // The search has run for one of its five seconds when the button appears. The three seconds of
  // waiting count from the find, not from the opening: 1.0 + 2.9 is already 3.9 seconds after
  // opening and the overlay is still up, and 0.2 more takes it past three seconds from the find.
  RunFor(1.0);
  EXPECT_TRUE(finds.empty()) << "still searching";
  button->SetActive(true);
  StepFrame();
  EXPECT_EQ(finds, (std::vector<bool>{true}));
  RunFor(2.9);
  EXPECT_TRUE(closes.empty());
  RunFor(0.2);
  EXPECT_EQ(closes, (std::vector<ResultEndProcess>{ResultEndProcess::Success}));
}

TEST_F(UiFocusTest, TheLimitEndsTheSearchAndOnlyTheTapReportsSuccess) {
  auto focus = Open(0.0f, true);
  focus->FindTarget(5, 1.0f, false);
  RunFor(1.1);
  EXPECT_EQ(finds, (std::vector<bool>{false}));
  EXPECT_TRUE(focus->IsOpened()) << "missing targets not ignored: the overlay stays";
  focus->ClickTarget();
  EXPECT_TRUE(closes.empty()) << "nothing found, nothing to tap";
  focus->ClickBackground();
  EXPECT_EQ(closes, (std::vector<ResultEndProcess>{ResultEndProcess::Fail}));

  button->SetActive(true);
  // The button is active now, so a single pass finds it. The list still holds the first overlay's
  // Fail, which is why two results are expected below.
  focus = Open();
  focus->FindTarget(5, -1.0f, true);
  focus->ClickBackground();
  EXPECT_TRUE(focus->IsOpened()) << "a background tap closes only when so set";
  focus->ClickTarget();
  EXPECT_EQ(closes, (std::vector<ResultEndProcess>{ResultEndProcess::Fail, ResultEndProcess::Success}));
  focus = Open();
  UI_::CloseAllFocus();
  EXPECT_EQ(closes.back(), ResultEndProcess::Fail);
  // Three overlays, three results: closing them all from outside reports once as well.
  EXPECT_EQ(closes.size(), 3u);
}

}  // namespace
}  // namespace UiFacadeTest
