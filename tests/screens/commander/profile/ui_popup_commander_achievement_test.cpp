// The completed-achievements popup: the count from the store, and both
// buttons close it.
#include <gtest/gtest.h>

#include <memory>

#include "data/records/mission_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "screens/commander/profile/ui_popup_commander_achievement.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderAchievementTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Popup = Zov::Scene::Ui::Content::Commander::UiPopupCommanderAchievement;
using Zov::Extension::ToLocalize;

// Checks a popup whose number comes from the data store. The fixture empties the store before the
// layout is opened and again before the base teardown, so a count pushed by one test cannot reach
// the next. Completed() pushes a record and steps two frames; the test calls it while the popup is
// closed, so the new number has to be picked up by the next opening.
class AchievementPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCommanderAchievement"});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Completed(int32_t count) {
    auto data = std::make_shared<P::AchievementDatas>();
    data->achievement_clear_count = count;
    Zov::Data::Manager::UpdateSourceData({data});
    StepFrames(2);
  }
};

TEST_F(AchievementPopupTest, ShowsTheCompletedCountAtEveryOpening) {
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupName->text(), ToLocalize(101671));
  EXPECT_EQ(popup->labelDescription->text(), ToLocalize(103218));
  EXPECT_EQ(popup->labelCompleteAchievement->text(), ToLocalize(103216));
  EXPECT_EQ(popup->labelMoveButton->text(), ToLocalize(101854));
  // Nothing has been pushed since the reset, so a missing record must read as "0".
  EXPECT_EQ(popup->labelCompleteCount->text(), "0");
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup>());

  // A value above 999 makes the thousands separator part of the check.
  Completed(1234);
  popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelCompleteCount->text(), "1,234");
  Tap(popup->buttonMove);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup>());
}

}  // namespace
}  // namespace CommanderAchievementTest
