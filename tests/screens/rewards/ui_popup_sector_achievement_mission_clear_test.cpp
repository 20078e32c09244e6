// The sector achievement clear notices as the ordered queue shows them: one
// after another, the page button on the last only, taps ignored while a
// notice appears, the back key held, and a notice without a row shown bare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/sector_achievement_clear_process.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"
#include "ui/widgets/common/common_fixture.h"

namespace SectorClearTest {
namespace {

using Engine::Ref;
namespace SA = Zov::Scene::Ui::Content::Module::SectorAchievement;
using V = std::vector<std::string>;

// Tests here read popup state through two routes: the widgets, and `nodes`, which collects the
// shortcut ids the popup asks to run. The first two tests open the popup themselves; the last lets
// the queue process open it, so that packet, store, server call and popup are exercised together.
class SectorClearFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupSectorAchievementMissionClear"});
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":999301,"ENG":"Cleared {@param/name}"}])", true));
    // The three rows share one text, so only the `name` parameter tells their labels apart.
    // ICON_TYPE picks the sprite: 3 (missions 11 and 13) uses spriteIconPlanetResource with the
    // ICON name, 6 (mission 12) turns on spriteIconRoycloud.
    ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement.LoadTable(
        R"([{"KEY":11,"_DESC4":999301,"ICON_TYPE":3,"ICON":"icon_planet_gas"},)"
        R"({"KEY":12,"_DESC4":999301,"ICON_TYPE":6,"ICON":"x"},)"
        R"({"KEY":13,"_DESC4":999301,"ICON_TYPE":3,"ICON":"icon_planet_gas"}])",
        false));
    // Records the node and drops the callback, so a shortcut is proved by its id and no page
    // really opens. The lambda holds `this`, so it must not outlive the fixture.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) {
      nodes.push_back(node);
    };
  }
  // The seams and tables are shared between tests. Both seams are cleared because their lambdas
  // point at the fixture or at a local of a test body that has already returned by now.
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    Zov::Data::Local::LocalSeamsOf().SetSectorAchievementPopupList = nullptr;
    Zov::Table::Manager::mission_sector_achievement.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Fills in the mission id alone; a notice built here carries no message parameters.
  static std::vector<Zov::Data::Target::SectorAchievementPopupInformation> Notices(const V& ids) {
    std::vector<Zov::Data::Target::SectorAchievementPopupInformation> out;
    for (const auto& id : ids) {
      Zov::Data::Target::SectorAchievementPopupInformation info;
      info.MissionId = id;
      out.push_back(info);
    }
    return out;
  }
  // Uses activeInHierarchy, so a widget under a hidden parent counts as not shown, and so does a
  // null reference.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  V nodes;
};

TEST_F(SectorClearFixture, NoticesShowOneAfterAnotherAndTheLastOffersThePage) {
  auto popup = OpenPopup<SA::UiPopupSectorAchievementMissionClear>(false, false);
  ASSERT_TRUE(popup);
  // The middle id has no table row and is not a number, which puts the bare notice between two
  // normal ones. CurrentIndex counts the notices shown so far: 1 after this call, 2 once "x" is
  // up.
  popup->SetData(Notices({"11", "x", "12"}));
  EXPECT_FALSE(popup->isCompleteAppearAnimation());
  EXPECT_FALSE(Shown(popup->buttonMove));
  EXPECT_TRUE(Shown(popup->spriteIconPlanetResource));
  EXPECT_EQ(popup->spriteIconPlanetResource->spriteName, "icon_planet_gas");
  // No frame has been stepped since SetData, so the appear animation is still running and this tap
  // must not advance the index.
  Tap(popup->buttonConfirm);
  EXPECT_EQ(popup->CurrentIndex(), 1u) << "a tap while the notice appears is ignored";
  // Back returning true means the press was consumed, and the next check shows that it closed
  // nothing.
  EXPECT_TRUE(popup->Back()) << "the back key is held";
  EXPECT_TRUE(popup->IsOpened());

  // Forty frames let the appear animation finish. The wait is repeated before later taps, since a
  // confirm during a notice's appearance would be ignored.
  StepFrames(40);
  ASSERT_TRUE(popup->isCompleteAppearAnimation());
  Tap(popup->buttonConfirm);
  EXPECT_EQ(popup->CurrentIndex(), 2u);
  EXPECT_FALSE(Shown(popup->widgetIcon)) << "a mission id that is no number shows no icon";
  EXPECT_EQ(popup->labelMissionName->text(), "");

  StepFrames(40);
  Tap(popup->buttonConfirm);
  // Checked before more frames are stepped: the button is there as soon as the last notice is set
  // up.
  EXPECT_TRUE(Shown(popup->buttonMove)) << "only the last notice offers the page";
  EXPECT_TRUE(Shown(popup->spriteIconRoycloud));
  StepFrames(40);
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened()) << "confirming the last notice closes";
  // Confirming through to the end must not count as a request for the page.
  EXPECT_TRUE(nodes.empty());
}

TEST_F(SectorClearFixture, TheQueueHandsOverItsIdsAndThePageButtonOpensThePage) {
  auto popup = OpenPopup<SA::UiPopupSectorAchievementMissionClear>(false, false);
  ASSERT_TRUE(popup);
  // The content arrives as a string through a message sent by name, not through SetData. One id
  // makes the first notice also the last, so the page button shows at once.
  Engine::Messages::Send(popup->sceneObject(), "SetQueueContent", std::string("12"));
  EXPECT_TRUE(Shown(popup->buttonMove));
  StepFrames(40);
  Tap(popup->buttonMove);
  EXPECT_FALSE(popup->IsOpened());
  // Comparing the whole list also proves that the shortcut ran exactly once.
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiSectorAchievement"});

  auto empty = OpenPopup<SA::UiPopupSectorAchievementMissionClear>(false, false);
  ASSERT_TRUE(empty);
  empty->SetData({});
  EXPECT_FALSE(empty->IsOpened()) << "an empty list closes at once";
}

// The ordered queue's whole way: the server is told which notices show, the
// call's own success drops them from the store, and the popup still shows
// each with its parameters; a tap beside it skips none of them.
TEST_F(SectorClearFixture, TheQueueShowsEachAnnouncedNoticeWithItsParametersAndAStrayTapSkipsNone) {
  namespace P = Zov::Data::Source::Packet;
  namespace OT = Zov::Data::Local::OrderedToast;
  Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
  std::vector<P::SectorAchievementPopupData> popups(3);
  const char* names[] = {"Vega", "Altair", "Deneb"};
  // Ids are stored in descending order: 13 is Vega, 12 Altair, 11 Deneb. The announcement expected
  // below is ascending, so it cannot merely repeat the order of insertion.
  for (size_t i = 0; i < popups.size(); ++i) {
    popups[i].mission_id = std::to_string(13 - i);
    popups[i].message_param["name"] = names[i];
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementSetPopupList>(popups)});
  V announced;
  // Answers within the call itself, and feeds the packet that empties the stored notices before
  // reporting success. Names shown afterwards therefore cannot be read back from the store; the
  // process has to have taken them beforehand.
  Zov::Data::Local::LocalSeamsOf().SetSectorAchievementPopupList = [&announced](const V& ids,
                                                                                std::function<void(bool, bool)> done) {
    announced = ids;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementAddPopupList>(ids)});
    done(true, true);
  };
  auto process = OT::OrderedToast::CreateProcess<OT::Process::OpenUiPopupSectorAchievementMissionClear>();
  process->ExcuteProcess();
  StepFrames(25);
  EXPECT_EQ(announced, (V{"11", "12", "13"}));
  EXPECT_TRUE(Zov::Data::Manager::Mission::SectorAchievementPopupList()->PopupInformations.empty());
  auto popup = Zov::UI_::GetPopUp<SA::UiPopupSectorAchievementMissionClear>();
  ASSERT_TRUE(popup);
  // Mission 11 comes first, and the last name in the array belongs to it.
  EXPECT_EQ(popup->labelMissionName->text(), "Cleared Deneb");

  // Opened over the dim background, which a tap does not close it through.
  auto page = Zov::UI_::PopupPage();
  ASSERT_TRUE(page && page->PageHistory().Count() == 1u);
  auto opened = std::dynamic_pointer_cast<Zov::Scene::Ui::UiPopupPage::Property>(page->PageHistory()[0]->Content);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(opened->IsHideBackground);
  EXPECT_FALSE(opened->IsCloseOnClickBackground);
  // With the appear animation over, an ignored tap cannot be put down to the guard that blocks
  // taps during it.
  StepFrames(40);
  TapBesidePopups();
  EXPECT_TRUE(popup->IsOpened()) << "a tap beside the popup closes nothing";
  EXPECT_EQ(popup->CurrentIndex(), 1u);
  // The process stays unfinished while its popup is open, which keeps the queue from moving on.
  EXPECT_FALSE(process->HasEnded());

  // What remains is 12, then 13. The text is read straight after the tap; the frames that follow
  // make the next confirm count.
  for (const char* name : {"Cleared Altair", "Cleared Vega"}) {
    Tap(popup->buttonConfirm);
    EXPECT_EQ(popup->labelMissionName->text(), name);
    StepFrames(40);
  }
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(process->HasEnded()) << "the queue moves on once the last notice is confirmed";
}

}  // namespace
}  // namespace SectorClearTest
