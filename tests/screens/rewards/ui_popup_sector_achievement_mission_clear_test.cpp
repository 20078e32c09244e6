// The sector achievement clear notices as the ordered queue shows them: one
// after another, the page button on the last only, taps ignored while a
// notice appears, the back key held, and a notice without a row shown bare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/progress/mission_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorClearTest {
namespace {

using Engine::Ref;
namespace SA = Zov::Scene::Ui::Content::Module::SectorAchievement;
using V = std::vector<std::string>;

class SectorClearFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupSectorAchievementMissionClear"});
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":999301,"ENG":"Cleared {name}"}])", true));
    ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement.LoadTable(
        R"([{"KEY":11,"_DESC4":999301,"ICON_TYPE":3,"ICON":"icon_planet_gas"},)"
        R"({"KEY":12,"_DESC4":999301,"ICON_TYPE":6,"ICON":"x"}])",
        false));
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) {
      nodes.push_back(node);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    Zov::Table::Manager::mission_sector_achievement.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::vector<Zov::Data::Target::SectorAchievementPopupInformation> Notices(const V& ids) {
    std::vector<Zov::Data::Target::SectorAchievementPopupInformation> out;
    for (const auto& id : ids) {
      Zov::Data::Target::SectorAchievementPopupInformation info;
      info.MissionId = id;
      out.push_back(info);
    }
    return out;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  V nodes;
};

TEST_F(SectorClearFixture, NoticesShowOneAfterAnotherAndTheLastOffersThePage) {
  auto popup = OpenPopup<SA::UiPopupSectorAchievementMissionClear>(false, false);
  ASSERT_TRUE(popup);
  popup->SetData(Notices({"11", "x", "12"}));
  EXPECT_FALSE(popup->isCompleteAppearAnimation());
  EXPECT_FALSE(Shown(popup->buttonMove));
  EXPECT_TRUE(Shown(popup->spriteIconPlanetResource));
  EXPECT_EQ(popup->spriteIconPlanetResource->spriteName, "icon_planet_gas");
  Tap(popup->buttonConfirm);
  EXPECT_EQ(popup->CurrentIndex(), 1u) << "a tap while the notice appears is ignored";
  EXPECT_TRUE(popup->Back()) << "the back key is held";
  EXPECT_TRUE(popup->IsOpened());

  StepFrames(40);
  ASSERT_TRUE(popup->isCompleteAppearAnimation());
  Tap(popup->buttonConfirm);
  EXPECT_EQ(popup->CurrentIndex(), 2u);
  EXPECT_FALSE(Shown(popup->widgetIcon)) << "a mission id that is no number shows no icon";
  EXPECT_EQ(popup->labelMissionName->text(), "");

  StepFrames(40);
  Tap(popup->buttonConfirm);
  EXPECT_TRUE(Shown(popup->buttonMove)) << "only the last notice offers the page";
  EXPECT_TRUE(Shown(popup->spriteIconRoycloud));
  StepFrames(40);
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened()) << "confirming the last notice closes";
  EXPECT_TRUE(nodes.empty());
}

TEST_F(SectorClearFixture, TheQueueHandsOverItsIdsAndThePageButtonOpensThePage) {
  auto popup = OpenPopup<SA::UiPopupSectorAchievementMissionClear>(false, false);
  ASSERT_TRUE(popup);
  Engine::Messages::Send(popup->sceneObject(), "SetQueueContent", std::string("12"));
  EXPECT_TRUE(Shown(popup->buttonMove));
  StepFrames(40);
  Tap(popup->buttonMove);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiSectorAchievement"});

  auto empty = OpenPopup<SA::UiPopupSectorAchievementMissionClear>(false, false);
  ASSERT_TRUE(empty);
  empty->SetData({});
  EXPECT_FALSE(empty->IsOpened()) << "an empty list closes at once";
}

}  // namespace
}  // namespace SectorClearTest
