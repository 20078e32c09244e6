// A captain's story frame: the table's texts and illustration for a list
// key, an unknown key that keeps the texts but still lets go of the old
// illustration, the detail toggle, the camera size and the close button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "data/tables/captain_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_frame_captain_history.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace CaptainHistoryTest {
namespace {

namespace T = Zov::Table;
using History = Zov::Scene::Ui::Content::Module::MotherTower::UiFrameCaptainHistory;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::UiModel;

// Each test starts with an opened UiFrameCaptainHistory template and a two-row hero table, and
// compares what the frame shows with the reference count of the illustration models held by
// UiModel.
class CaptainHistoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameCaptainHistory"});
    // The illustrations load later; the test never needs them drawn.
    Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync =
        [](int32_t, const std::string&, std::function<void(const Ref<Engine::SceneObject>&)>) {};
    // The six text ids all differ, so a label left over from "rin" cannot pass for one of "vex". A
    // failed load is fatal here, and gtest then skips the test body.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"rin","ICON":"ilust_rin","USE":1,"_NAME":510001,"_DESC1":510002,"_DESC2":510090},
            {"KEY":"vex","ICON":"ilust_vex","USE":1,"_NAME":100201,"_DESC1":100200,"_DESC2":100203}])",
        false));
  }
  void TearDown() override {
    // The table is static and outlives the fixture, so its rows are removed before another test
    // can see them.
    T::Manager::hero_list.dicData.Clear();
    CommonFixture::TearDown();
  }
  // How many screens hold the illustration stage of an icon (0: none left).
  static int32_t Uses(const std::string& icon) {
    // Models are matched by their scene object's name, which has to equal the ICON value, not the
    // KEY: "ilust_rin" finds a model, "rin" does not. Null entries are passed over and the first
    // match decides.
    for (const auto& [id, item] : UiModel::Instance().Models()) {
      if (item && item->sceneObject()->name() == icon) return item->ReferenceCount();
    }
    return 0;
  }
  // Joins name, title and history with "|", so one comparison covers all three labels and a
  // failure prints them together.
  static std::string Texts(const Ref<History>& f) {
    return f->labelName->text() + "|" + f->labelTitle->text() + "|" + f->labelHistory->text();
  }
};

TEST_F(CaptainHistoryTest, AKeyShowsItsTextsAndIllustrationAndAnotherKeyReleasesTheFirst) {
  auto frame = OpenPopup<History>();
  ASSERT_TRUE(frame);
  frame->SetHeroListKey("rin");
  EXPECT_EQ(Texts(frame), ToLocalize(510001) + "|" + ToLocalize(510002) + "|" + ToLocalize(510090));
  ASSERT_TRUE(frame->HeroIlustModel());
  EXPECT_EQ(Uses("ilust_rin"), 1);
  // The widget shows the model's render target, which can be compared even though no illustration
  // is ever loaded.
  EXPECT_EQ(frame->textureIlust->mainTexture(), frame->HeroIlustModel()->TargetTexture());

  frame->SetHeroListKey("vex");
  EXPECT_EQ(Texts(frame), ToLocalize(100201) + "|" + ToLocalize(100200) + "|" + ToLocalize(100203));
  EXPECT_EQ(Uses("ilust_rin"), 0) << "the first illustration is handed back";
  EXPECT_EQ(Uses("ilust_vex"), 1);
}

TEST_F(CaptainHistoryTest, AnEmptyOrUnknownKeyKeepsTheTextsButReleasesTheIllustration) {
  // Both keys miss the table; "rin" goes first so that there are texts to keep and a model to
  // release.
  for (const std::string key : {"", "nobody"}) {
    SCOPED_TRACE("key '" + key + "'");
    auto frame = OpenPopup<History>();
    ASSERT_TRUE(frame);
    frame->SetHeroListKey("rin");
    const std::string before = Texts(frame);
    // Uses also returns 0 for a model that never existed, so the later 0 proves a release only
    // after this 1.
    ASSERT_EQ(Uses("ilust_rin"), 1);
    frame->SetHeroListKey(key);
    EXPECT_EQ(Texts(frame), before);
    EXPECT_FALSE(frame->HeroIlustModel());
    EXPECT_EQ(Uses("ilust_rin"), 0);
    // Closed and stepped so the second key does not run with this frame still open.
    frame->Close();
    StepFrames(25);
  }
}

TEST_F(CaptainHistoryTest, TheDetailTogglesAndTheCameraTakesTheFrameSize) {
  auto frame = OpenPopup<History>();
  ASSERT_TRUE(frame);
  frame->_ilustOrthCameraOrthographicSize = 2.5f;
  // Hiding first makes the later true a real change.
  frame->SetHeroListKey("rin").ShowDetail(false);
  EXPECT_FALSE(frame->widgetDetail->sceneObject()->activeSelf());
  frame->ShowDetail(true).ResizeCaptainIlust();
  EXPECT_TRUE(frame->widgetDetail->sceneObject()->activeSelf());
  ASSERT_TRUE(frame->HeroIlustModel());
  EXPECT_FLOAT_EQ(frame->HeroIlustModel()->RenderCamera()->orthographicSize, 2.5f);
}

TEST_F(CaptainHistoryTest, TheCloseButtonClosesTheFrameAndReleasesTheIllustration) {
  auto frame = OpenPopup<History>();
  ASSERT_TRUE(frame);
  frame->SetHeroListKey("rin");
  ASSERT_EQ(Uses("ilust_rin"), 1);
  Tap(frame->buttonClose);
  // Gives the close time to finish before the frame's state is read.
  StepFrames(25);
  EXPECT_FALSE(frame->IsOpened());
  EXPECT_FALSE(frame->HeroIlustModel());
  EXPECT_EQ(Uses("ilust_rin"), 0);
}

}  // namespace
}  // namespace CaptainHistoryTest
