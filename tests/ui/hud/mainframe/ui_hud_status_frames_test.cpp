// The bottom-right menu's status buttons as the client state moves: the
// radar's approach count (its row hides without approaches), the station's
// buff count (its row stays, the badge goes), and where their taps lead.
#include "ui/hud/mainframe/ui_hud_status_frames.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"

namespace HudStatusFramesTest {
namespace {

using Engine::Ref;
using HudTest::Shown;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

// Feeds radar, buff, rally and skill records to the data manager and checks which menu rows show,
// what their labels count and which shortcut a tap asks for. SetUp() opens the menu on an empty
// store; a test then fetches a child frame with GetOpened(), posts records and steps two frames
// before it reads the result. Rows are judged through the table with ShownRows() or through a
// frame's own widget with Shown(). Taps leave their targets in the inherited shortcuts list, which
// the tests compare as a whole.
class StatusFramesTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    // Two skill lines, the second an active skill (read as the sets fill).
    ASSERT_TRUE(Zov::Table::Manager::skill_commander.LoadTable(
        R"([{"KEY":11,"GROUP":1,"GRADE":1},{"KEY":12,"GROUP":2,"GRADE":1,"ACTIVE":1}])", false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
    InstallFrames({"ui_frame/UiMainFrameBottomRightMenu", "ui_frame/UiGuildSupportFrame",
                   "ui_frame/UiGuildAssembleWaitFrame", "ui_frame/UiRadarFrame", "ui_frame/UiStationBuffFrame",
                   "ui_frame/UiActiveSkillFrame"});
    menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameBottomRightMenu>(false);
    StepFrames(3);
    ASSERT_TRUE(menu);
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    // The skill table is static, so its two test lines are removed here and not left for the next
    // test.
    Zov::Table::Manager::skill_commander.dicData.Clear();
    HudFramesFixture::TearDown();
  }
  // Lists the active rows in the table's child order, so comparisons depend on order too. Cutting
  // 7 characters removes the "UIType_" prefix: "UIType_UiRadarFrame" becomes "UiRadarFrame". An
  // active child with a name shorter than that would make substr throw.
  V ShownRows() const {
    V out;
    auto t = menu->tableSupport->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      if (t->GetChild(i)->sceneObject()->activeSelf()) out.push_back(t->GetChild(i)->sceneObject()->name().substr(7));
    }
    return out;
  }
  // Adding and deleting each build a new notify object, so a removal has to be matched by the
  // record's contents, not by pointer. The end time lies far ahead so that no approach runs out
  // during a test.
  static void Approach(const char* id, bool add) {
    auto notify = std::make_shared<P::RadarNotify>();
    notify->event_id = id;
    notify->event_type = P::RadarNotify::Type::attack;
    notify->event_end_time = 4102444800;
    if (add) {
      Zov::Data::Manager::UpdateSourceData({std::make_shared<P::AddRadarNotify>(notify)});
    } else {
      Zov::Data::Manager::UpdateSourceData({std::make_shared<P::DeleteRadarNotify>(notify)});
    }
  }
  Ref<MF::UiMainFrameBottomRightMenu> menu;
};

TEST_F(StatusFramesTest, TheRadarRowFollowsTheApproachesAndTheBuffRowStays) {
  auto radar = menu->GetOpened<MF::UiRadarFrame>();
  auto buffs = menu->GetOpened<MF::UiStationBuffFrame>();
  ASSERT_TRUE(radar && buffs);
  // Nothing yet: only the buff row, its badge hidden, its count 0.
  EXPECT_EQ(ShownRows(), V{"UiStationBuffFrame"});
  EXPECT_FALSE(Shown(buffs->widgetStationBuff));
  EXPECT_EQ(buffs->labelStationBuff->text(), "0");
  Approach("a1", true);
  StepFrames(2);
  EXPECT_EQ(ShownRows(), (V{"UiRadarFrame", "UiStationBuffFrame"}));
  EXPECT_EQ(radar->labelRader->text(), "1");
  Approach("a2", true);
  StepFrames(2);
  EXPECT_EQ(radar->labelRader->text(), "2");
  // Both approaches have to go before the row may hide; with one left it would still have
  // something to count.
  Approach("a1", false);
  Approach("a2", false);
  StepFrames(2);
  EXPECT_EQ(ShownRows(), V{"UiStationBuffFrame"});
  P::StationBuff b;
  b.id = "b1";
  b.ability_key = 1;
  b.end_time = 4102444800;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{b})});
  StepFrames(2);
  EXPECT_TRUE(Shown(buffs->widgetStationBuff));
  EXPECT_EQ(buffs->labelStationBuff->text(), "1");
  // The buff button leads to the station's buffs.
  Tap(buffs->buttonStationBuff);
  // Buff kind 0, the normal list, folded: the node's slots in order.
  EXPECT_EQ(shortcuts, V{std::string(MF::UiStationBuffFrame::kStationBuffNode) + "=0,Normal,0"});
}

TEST_F(StatusFramesTest, TheAssemblyRowCountsTheWaitingRalliesAndLeadsToTheBattlePage) {
  auto assemble = menu->GetOpened<MF::UiGuildAssembleWaitFrame>();
  ASSERT_TRUE(assemble);
  // Only the length of the wait list matters here, so resize() fills it with default entries. Each
  // call posts a new board, and its count takes the place of the previous one.
  auto waiting = [](size_t count) {
    auto info = std::make_shared<P::GuildBattleInfo>();
    info->assemble_wait_list.resize(count);
    Zov::Data::Manager::UpdateSourceData({info});
  };
  EXPECT_FALSE(Shown(assemble->widgetRoot)) << "no board yet";
  struct Case {
    size_t count;
    bool shown;
    const char* label;
  };
  // 99 is the last count written out and 100 the first one capped. The zero comes last so that the
  // row has to hide after having been shown.
  for (const Case& c : {Case{3, true, "3"}, Case{99, true, "99"}, Case{100, true, "+99"}, Case{0, false, ""}}) {
    waiting(c.count);
    StepFrames(2);
    EXPECT_EQ(Shown(assemble->widgetRoot), c.shown) << c.count;
    if (c.shown) {
      EXPECT_EQ(assemble->labelAssemble->text(), c.label) << c.count;
    }
  }
  // The last case left the row hidden, so rallies are posted again to bring the button back before
  // the tap.
  waiting(2);
  StepFrames(2);
  shortcuts.clear();
  Tap(assemble->buttonAssemble);
  // The plain sort on no target: the "none" target leaves its slot alone.
  EXPECT_EQ(shortcuts, V{std::string(MF::UiGuildAssembleWaitFrame::kGuildBattleNode) + "=Normal,none"});
}

// The commander's skill sets: the row is there once any set holds a learned
// active skill, and goes when none does.
TEST_F(StatusFramesTest, TheActiveSkillRowShowsWhileASkillSetHoldsALearnedActiveSkill) {
  auto skill = menu->GetOpened<MF::UiActiveSkillFrame>();
  ASSERT_TRUE(skill);
  EXPECT_FALSE(Shown(skill->widgetRoot)) << "nothing learned yet";
  auto learn = [](const char* set, std::vector<int32_t> keys) {
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    // The selected set stays "1" whichever set is filled, so the case with set "3" proves that a
    // set not in use counts as well.
    skills->selected_skill_set = "1";
    skills->skill_set_list[set].skills = std::move(keys);
    Zov::Data::Manager::UpdateSourceData({skills});
  };
  struct Case {
    const char* set;
    std::vector<int32_t> keys;
    bool shown;
  };
  // Key 11 alone is learned but not active, so the row stays hidden; adding key 12, the active
  // one, shows it. The last record holds only an empty set "2", and the row goes because set "3"
  // is no longer part of the info.
  for (const Case& c : {Case{"1", {11}, false}, Case{"3", {11, 12}, true}, Case{"2", {}, false}}) {
    learn(c.set, c.keys);
    StepFrames(2);
    EXPECT_EQ(Shown(skill->widgetRoot), c.shown) << "set " << c.set;
    const V rows = ShownRows();
    // The frame's root and its row in the table are separate objects, and both have to agree with
    // the case.
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "UiActiveSkillFrame") != rows.end(), c.shown) << "set " << c.set;
  }
}

}  // namespace
}  // namespace HudStatusFramesTest
