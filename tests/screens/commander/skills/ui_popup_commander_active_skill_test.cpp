// The active skills of a skill set as the main screen's skill button opens
// them: learned skills first with their run and cool-down counted down on the
// game clock, the lock on skills not learned, the use popup from the active
// set only, the locked set slots, and the apply button's steps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/skills/ui_popup_commander_active_skill.h"
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_use_skill.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderActiveSkillTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Popup = C::UiPopupCommanderActiveSkill;
using Box = Zov::Scene::Ui::Content::Popup::MessageBox;

constexpr const char* kChange = "/api/commander/skill/change_set";
constexpr int64_t kNow = 3'000'000;

class ActiveSkillTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Groups 2 and 3 are active skills (only 2 is learned, in set "1"), 4 a passive one.
    ASSERT_TRUE(T::Manager::skill_commander.LoadTable(
        R"([{"KEY":31,"GROUP":3,"GRADE":1,"ACTIVE":1,"_NAME":101820,"TYPE":1,"_DESC1":101636},
            {"KEY":21,"GROUP":2,"GRADE":1,"ACTIVE":1,"_NAME":101668,"TYPE":1,"_DESC1":101636},
            {"KEY":41,"GROUP":4,"GRADE":1,"ACTIVE":0,"_NAME":101636,"TYPE":1,"_DESC1":101820}])",
        false));
    ASSERT_TRUE(T::Manager::skill_commander_active.LoadTable(
        R"([{"KEY":21,"ACTIVE_TIME":60,"COOL_TIME":300},{"KEY":31,"ACTIVE_TIME":0,"COOL_TIME":60}])", false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":77,"TYPE":"all","ABILITY":"leader_skillset_max","TARGET":"none"},
            {"KEY":78,"TYPE":"all","ABILITY":"leader_skillset_quick_change","TARGET":"none"}])",
        false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Open({"UiPopupCommanderActiveSkill", "UiPopupCommanderUseSkill", "UiPopupCommanderChangeSkillSetByGold",
          "MessageBox"});
    auto& local = Zov::Data::Local::LocalSeamsOf();
    kept = local.RunShortcutNode;
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = kept;
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::skill_commander.dicData.Clear();
    T::Manager::skill_commander_active.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Set "1" has learned 21 and 41; 21 ran from `start` for 60 s and is usable again 300 s after it.
  void Skills(std::optional<int64_t> start, bool vip) {
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    skills->selected_skill_set = "1";
    skills->skill_set_list["1"].skills = {21, 41};
    skills->skill_set_list["1"].used_sp = 2;
    if (start) {
      P::CommanderActiveSkillInformation run;
      run.skill_key = "21";
      run.start_time = *start;
      run.end_time = *start + 60;
      run.reuse_possible_time = *start + 300;
      skills->active_skill_info = {run};
    }
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->skill = skills;
    commander->vip_end_time = vip ? kNow + 100000 : 0;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  void Ability(int32_t key, float value) {
    P::StationBuff buff;
    buff.id = "buff-" + std::to_string(++batch);
    buff.ability_key = key;
    buff.ability_value = value;
    buff.end_time = kNow + 100000;
    buffs.push_back(buff);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(buffs)});
    StepFrames(2);
  }
  // Opened by its class name, as the main screen's active-skill frame opens it.
  Ref<Popup> OpenList() {
    auto type = Zov::UI_::FrameClassByName(Popup::FullName);
    if (!type) return {};
    Zov::UI_::OpenPopUp(*type, true, true);
    StepFrames(25);
    TakeCalls();
    return Zov::UI_::GetTopPopup<Popup>();
  }
  static std::vector<int32_t> Groups(const Ref<Popup>& popup) {
    std::vector<int32_t> groups;
    for (const auto& item : popup->uiframeActiveSkillList->Items()) groups.push_back(item->GroupId());
    return groups;
  }
  Ref<Box> TopBox() { return Zov::UI_::GetTopPopup<Box>(); }
  static std::string Dhms(int64_t s) {
    return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(s));
  }

  decltype(Zov::Data::Local::LocalSeams::RunShortcutNode) kept;
  std::vector<std::string> nodes;
  std::vector<P::StationBuff> buffs;
  int batch = 0;
};

TEST_F(ActiveSkillTest, LearnedSkillsComeFirstAndCountDownTheirRunThenTheirCoolDown) {
  Skills(kNow - 10, false);
  auto popup = OpenList();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupName->text(), ToLocalize(103452));
  EXPECT_EQ(Groups(popup), (std::vector<int32_t>{2, 3})) << "the passive skill is left out; the learned one first";
  auto running = popup->uiframeActiveSkillList->Items()[0];
  auto locked = popup->uiframeActiveSkillList->Items()[1];
  EXPECT_EQ(running->labelState->text(), ToLocalize(103454));
  EXPECT_EQ(running->labelTime->text(), Dhms(49));
  EXPECT_TRUE(running->spriteBgActive->enabled());
  EXPECT_FALSE(running->spriteBgCooltime->enabled());
  EXPECT_FALSE(running->spriteLock->enabled());
  EXPECT_TRUE(locked->spriteLock->enabled());
  EXPECT_EQ(locked->labelState->text(), "");
  EXPECT_FALSE(locked->IsCountingDown());

  // Closing the list stops every countdown; opening it again starts them afresh.
  ASSERT_TRUE(running->IsCountingDown());
  popup->Close();
  StepFrames(25);
  EXPECT_FALSE(running->IsCountingDown());
  popup = OpenList();
  ASSERT_TRUE(popup);
  ASSERT_EQ(Groups(popup), (std::vector<int32_t>{2, 3}));
  running = popup->uiframeActiveSkillList->Items()[0];
  EXPECT_TRUE(running->IsCountingDown());

  RunFor(10.0);
  EXPECT_EQ(running->labelState->text(), ToLocalize(103454));
  RunFor(41.0);
  EXPECT_EQ(running->labelState->text(), ToLocalize(103453)) << "the run ended: the cool-down follows";
  EXPECT_TRUE(running->spriteBgCooltime->enabled());
  EXPECT_FALSE(running->spriteBgActive->enabled());
  EXPECT_TRUE(running->IsCountingDown());
  RunFor(250.0);
  EXPECT_EQ(running->labelState->text(), "");
  EXPECT_EQ(running->labelTime->text(), "");
  EXPECT_FALSE(running->IsCountingDown());

  // An item of the active set opens the use popup on its group.
  Tap(running);
  StepFrames(25);
  auto use = Zov::UI_::GetTopPopup<C::UiPopupCommanderUseSkill>();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->labelPopupName->text(), ToLocalize(101668));
}

TEST_F(ActiveSkillTest, LockedSetsSayWhichAndTheApplyButtonFollowsItsSteps) {
  Skills(std::nullopt, false);
  auto popup = OpenList();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsApplyGrey()) << "the chosen set is the active one";
  Tap(popup->uiframeSkillMenu->uiframeSkillSetSlot[1]);
  Tap(popup->uiframeSkillMenu->uiframeSkillSetSlot[2]);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103291), ToLocalize(103292)}));

  // The active set chosen: the grey apply button takes no tap.
  Tap(popup->buttonApply);
  StepFrames(25);
  EXPECT_FALSE(TopBox());

  // Without VIP, another set chosen: the offer of VIP; its Yes closes this
  // popup, then runs the VIP node.
  popup->Close();
  StepFrames(25);
  Ability(77, 1.0f);
  popup = OpenList();
  ASSERT_TRUE(popup);
  Tap(popup->uiframeSkillMenu->uiframeSkillSetSlot[1]);
  ASSERT_EQ(popup->uiframeSkillMenu->SelectSkillSetKey(), "2");
  EXPECT_FALSE(popup->IsApplyGrey());
  Tap(popup->buttonApply);
  StepFrames(25);
  auto box = TopBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(102363));
  Tap(box->buttonOk);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup>());
  EXPECT_EQ(nodes, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiVIP"}));

  // Two sets with VIP: the second is chosen, its skills all locked, and the apply button restored.
  Skills(std::nullopt, true);
  popup = OpenList();
  ASSERT_TRUE(popup);
  Tap(popup->uiframeSkillMenu->uiframeSkillSetSlot[1]);
  EXPECT_EQ(popup->uiframeSkillMenu->SelectSkillSetKey(), "2");
  EXPECT_FALSE(popup->IsApplyGrey());
  ASSERT_EQ(Groups(popup), (std::vector<int32_t>{2, 3}));
  for (const auto& item : popup->uiframeActiveSkillList->Items()) EXPECT_TRUE(item->spriteLock->enabled());
  // An item of a set other than the active one opens nothing.
  Tap(popup->uiframeActiveSkillList->Items()[0]);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderUseSkill>());

  // Points left in the active set: a toast, nothing sent.
  ASSERT_TRUE(T::Manager::commander_exp.LoadTable(R"([{"LEVEL":5,"EXP":10,"SP_STACK":4}])", false));
  Skills(std::nullopt, true);
  Tap(popup->buttonApply);
  StepFrames(25);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100264));
  T::Manager::commander_exp.dicData.Clear();
  Skills(std::nullopt, true);

  // Without the quick change: the change for gold, whose failure closes this popup too.
  Tap(popup->buttonApply);
  StepFrames(25);
  auto gold = Zov::UI_::GetTopPopup<C::UiPopupCommanderChangeSkillSetByGold>();
  ASSERT_TRUE(gold);
  gold->Close();
  StepFrames(25);

  // With it: a question, then the change of the chosen set.
  Ability(78, 1.0f);
  answers[kChange] = R"({"status":0})";
  Tap(popup->buttonApply);
  StepFrames(25);
  box = TopBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(103215));
  TakeCalls();
  Tap(box->buttonOk);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kChange}));
  EXPECT_NE(bodies.back().find(R"("skill_set_num":"2")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
}

}  // namespace
}  // namespace CommanderActiveSkillTest
