// The skill page as the commander page's skill button opens it: the menu of
// the chosen set (its name, points, slots locked past the unlocked count),
// the tree of the set and category, learning from the tree with the page
// following the answer, the reset entry for one set, and the apply button's
// first condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "screens/commander/skills/ui_commander_skill.h"
#include "screens/commander/skills/ui_frame_skill_tree.h"
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"
#include "screens/commander/skills/ui_popup_commander_reset_point.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "platform/engine/transform.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderSkillPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Slot = C::UiFrameSkillSetSlot;
using Category = C::UiFrameSkillMenu::ECategory;

// The same path serves twice: as the key under which a test puts the server's answer, and as the
// text TakeCalls is expected to give back once the request has gone out.
constexpr const char* kLearn = "/api/commander/skill/learn";
constexpr const char* kReset = "/api/commander/skill/reset";

// The tables, the store and the local seams are global, so each test starts from the small data
// set loaded in SetUp and TearDown undoes it. A test publishes commander data with Skills, enters
// the page through OpenPage, then compares labels, toasts and the calls made since the page
// opened.
class SkillPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    auto& local = Zov::Data::Local::LocalSeamsOf();
    kept = local.ReportActivated;
    if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
    // Two groups are enough for the tests: group 1 in category 10 has two grades (rows 11 and 12),
    // and group 2 in category 11 has one (row 21). The grade text "1 / 2" of the first icon rests
    // on the two rows of group 1, so a third grade there would change the expected labels.
    ASSERT_TRUE(T::Manager::skill_commander.LoadTable(
        R"([{"KEY":11,"GROUP":1,"GRADE":1,"CATEGORY":10,"ICON":"s","_NAME":103213},
            {"KEY":12,"GROUP":1,"GRADE":2,"CATEGORY":10,"ICON":"s","_NAME":103213},
            {"KEY":21,"GROUP":2,"GRADE":1,"CATEGORY":11,"ICON":"s","_NAME":103214}])",
        false));
    // Each category lists one real group and -1 in the other four columns. The -1 columns give no
    // icon, which is why the tests expect a tree of exactly one icon in either category.
    ASSERT_TRUE(T::Manager::skill_lab_preview.LoadTable(
        R"([{"KEY":1,"CATEGORY":10,"GROUP1":1,"GROUP2":-1,"GROUP3":-1,"GROUP4":-1,"GROUP5":-1},
            {"KEY":2,"CATEGORY":11,"GROUP1":2,"GROUP2":-1,"GROUP3":-1,"GROUP4":-1,"GROUP5":-1}])",
        false));
    // This is the one level row, so the commander must be level 5. SP_STACK is the total the
    // points label starts from: 4 less the used points, so 1 used shows 3, 2 used shows 2 and 0
    // used shows 4.
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(R"([{"LEVEL":5,"EXP":10,"SP_STACK":4}])", false));
    Open({"UiFrameCommanderSkillButton", "UiCommanderSkill", "UiPopupCommanderLearnSkill", "UiPopupCommanderResetPoint",
          "UiPopupCommanderSelectResetSkillSet", "UiPopupCommanderChangeSkillSetByGold", "MessageBox"});
    // The starting state of every test here: skill 11 learned in set 1 for one point. It comes
    // after the table loads because the learned key and the level both refer to rows of those
    // tables.
    Skills({11}, 1);
  }
  // Popups are closed, and two frames run, while the tables and the store still hold their data;
  // only then are these emptied. The base class is torn down last, the reverse of SetUp.
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Local::LocalSeamsOf().ReportActivated = kept;
    T::Manager::skill_commander.dicData.Clear();
    T::Manager::skill_lab_preview.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Publishes a new commander record whose only set, "1", is also the active one. The used points
  // are not worked out from the learned skills, so the caller has to pass two values that fit
  // together. No VIP end time is given. The two frames let an open page take up the change before
  // the caller reads it.
  void Skills(std::vector<int32_t> learned, int32_t used) {
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    skills->selected_skill_set = "1";
    skills->skill_set_list["1"].skills = std::move(learned);
    skills->skill_set_list["1"].used_sp = used;
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->skill = skills;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  // Goes in through the real button instead of opening the page directly, so the button's own
  // handler is tested as well. The result is an empty Ref when the button frame does not open,
  // hence the ASSERT_TRUE after each call. TakeCalls drops whatever was requested while opening,
  // so a later TakeCalls reports only what the test itself caused.
  Ref<C::UiCommanderSkill> OpenPage() {
    auto button = Zov::UI_::Controllable()->OpenUiFrame<C::Frame::UiFrameCommanderSkillButton>(false);
    StepFrames(3);
    if (!button) return {};
    Tap(button->buttonSkill);
    StepFrames(25);
    TakeCalls();
    return Zov::UI_::GetTopContent<C::UiCommanderSkill>();
  }
  // Carries the handler found in SetUp over to TearDown, which puts it back.
  decltype(Zov::Data::Local::LocalSeams::ReportActivated) kept;
};

TEST_F(SkillPageTest, TheMenuShowsTheActiveSetAndLocksTheOthers) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto menu = page->uiframeSkillMenu;
  EXPECT_EQ(menu->SelectSkillSetKey(), "1");
  EXPECT_EQ(menu->SelectCategory(), Category::Battle);
  EXPECT_EQ(menu->labelPresetName->text(), ToLocalize(103207));
  // One of the 4 points of level 5 is used, so 3 are left. The search is for the coloured number
  // alone, which leaves the words around it free to change.
  EXPECT_NE(menu->labelSkillPoint->text().find("[FFA800FF]3[-]"), std::string::npos) << menu->labelSkillPoint->text();
  EXPECT_EQ(menu->labelCategoryTitle.at(1)->text(), ToLocalize(103211));
  EXPECT_EQ(menu->uiframeSkillSetSlot.at(0)->CurrentSlotState(), Slot::SlotState::Selected);
  EXPECT_EQ(menu->uiframeSkillSetSlot.at(1)->CurrentSlotState(), Slot::SlotState::Lock);
  EXPECT_TRUE(page->IsApplyGrey()) << "the chosen set is the active one";
  // Group 1 has two rows but gives one icon: the tree counts groups, not grades.
  ASSERT_EQ(page->uiframeSkillTree->Icons().size(), 1u);
  EXPECT_EQ(page->uiframeSkillTree->Icons().front()->GroupId(), 1);

  // Neither the second nor the third slot is unlocked, and each tap must give its own toast:
  // 103291 for the second, 103292 for the third. The comparison is with the whole list, so the
  // order matters and an extra toast would fail. The chosen set must stay "1".
  Tap(menu->uiframeSkillSetSlot.at(1)->GetComponent<DevKit_::Button_::ElementButton>());
  Tap(menu->uiframeSkillSetSlot.at(2)->GetComponent<DevKit_::Button_::ElementButton>());
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103291), ToLocalize(103292)}));
  EXPECT_EQ(menu->SelectSkillSetKey(), "1");

  // The other category's tab rebuilds the tree for it.
  auto tab = menu->togglegroupSkillCategory->transform()->Find("tabRegin");
  ASSERT_TRUE(tab);
  Tap(tab->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
  EXPECT_EQ(menu->SelectCategory(), Category::Regin);
  ASSERT_EQ(page->uiframeSkillTree->Icons().size(), 1u);
  EXPECT_EQ(page->uiframeSkillTree->Icons().front()->GroupId(), 2);

  // Opened again, the page starts on the first category.
  page->Close();
  StepFrames(25);
  page = OpenPage();
  ASSERT_TRUE(page);
  // The page was closed while on the second category, so this fails if the last choice is carried
  // over into the new opening.
  EXPECT_EQ(page->uiframeSkillMenu->SelectCategory(), Category::Battle);
}

// The tabs are the toggle group's: a layout with fewer title labels than
// tabs still starts each opening on the first category and builds its tree.
TEST_F(SkillPageTest, EachOpeningStartsOnTheFirstTabWhateverTitlesTheLayoutHas) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto menu = page->uiframeSkillMenu;
  auto tab = menu->togglegroupSkillCategory->transform()->Find("tabRegin");
  ASSERT_TRUE(tab);
  Tap(tab->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
  // Being on the second tab first is what gives the test its meaning: a page that never left the
  // first tab would pass the checks below without resetting anything.
  ASSERT_EQ(menu->SelectCategory(), Category::Regin);
  // With no title labels left, code that counted tabs by their titles would find none and would
  // neither reset the choice nor build the tree.
  menu->labelCategoryTitle.clear();
  page->Close();
  StepFrames(25);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeSkillMenu->SelectCategory(), Category::Battle);
  // The menu's category and the toggle group's index are checked separately, because one could go
  // back to the start while the other stays on the second tab.
  EXPECT_EQ(page->uiframeSkillMenu->togglegroupSkillCategory->SelectIndex(), 0);
  ASSERT_EQ(page->uiframeSkillTree->Icons().size(), 1u);
  EXPECT_EQ(page->uiframeSkillTree->Icons().front()->GroupId(), 1) << "the tree of the first category";
}

TEST_F(SkillPageTest, ASkillLearnedFromTheTreeShowsItsNewGrade) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto icon = page->uiframeSkillTree->Icons().front();
  // Grade 1 of 2: skill 11 is learned, and row 12 is the highest grade of its group.
  EXPECT_EQ(icon->labelSkillPoint->text(), "1 / [11ffe6]2[-]");
  Tap(icon->GetComponent<DevKit_::Button_::ElementButton>());
  StepFrames(25);
  auto learn = Zov::UI_::GetTopPopup<C::UiPopupCommanderLearnSkill>();
  ASSERT_TRUE(learn);
  // The answer has to be in place before the tap that sends the request. It holds the set as it is
  // after learning: 12 stands in place of 11, and the used points rise from 1 to 2.
  answers[kLearn] = R"({"status":0,"skill_set":{"skills":[12],"used_sp":2}})";
  Tap(learn->buttonLearn);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kLearn}));
  // The request names the grade to be reached, 12, and not the 11 already learned.
  EXPECT_NE(bodies.back().find(R"("skill_list":[12])"), std::string::npos) << bodies.back();
  // The icon was fetched before the request, so this also shows that the same icon is updated in
  // place. The points label then reads 4 less 2, which is 2.
  EXPECT_EQ(icon->labelSkillPoint->text(), "2 / [11ffe6]2[-]") << "the page follows the answer";
  EXPECT_NE(page->uiframeSkillMenu->labelSkillPoint->text().find("[FFA800FF]2[-]"), std::string::npos);
}

TEST_F(SkillPageTest, TheResetEntryAndTheApplyButtonFollowTheirConditions) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->uiframeSkillMenu->buttonResetSkill);
  StepFrames(25);
  auto price = Zov::UI_::GetTopPopup<C::UiPopupCommanderResetPoint>();
  ASSERT_TRUE(price) << "one set unlocked: straight to the price";
  EXPECT_EQ(price->Keys(), (std::vector<std::string>{"1"}));
  // The popup is closed without paying, so the check for no calls at the end covers this way out
  // as well as the grey button.
  price->Close();
  StepFrames(25);
  // The only set is the active one: the grey apply button takes no tap.
  ASSERT_TRUE(page->IsApplyGrey());
  Tap(page->buttonApply);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>());
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SkillPageTest, WithVipTheApplyButtonChangesTheSetForGoldOrAfterAQuestion) {
  constexpr int64_t kNow = 4'000'000;
  // The clock is set before any end time is published. Buffs and VIP both end at 4,100,000 seconds
  // against a present of 4,000,000, so they stay in force for the whole test.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":77,"TYPE":"all","ABILITY":"leader_skillset_max","TARGET":"none"},
          {"KEY":78,"TYPE":"all","ABILITY":"leader_skillset_quick_change","TARGET":"none"}])",
      false));
  std::vector<P::StationBuff> buffs;
  // The list is captured by reference and grows with each call, and the whole list is published
  // each time: after 77 and then 78 both abilities are active, not just the last. No frames run in
  // here, so a caller with an open page steps them itself.
  auto ability = [&buffs](int32_t key) {
    P::StationBuff buff;
    buff.id = "buff-" + std::to_string(key);
    buff.ability_key = key;
    buff.ability_value = 1.0f;
    buff.end_time = kNow + 100000;
    buffs.push_back(buff);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(buffs)});
  };
  // The commander has 4 points at level 5; the active set has used `used` of them.
  auto vipSkills = [this](int32_t used) {
    auto skills = std::make_shared<P::CommanderSkillInfo>();
    skills->selected_skill_set = "1";
    skills->skill_set_list["1"].skills = {11};
    skills->skill_set_list["1"].used_sp = used;
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->skill = skills;
    // The VIP end time is what sets this record apart from the one made by Skills. The learned
    // skill stays 11 whatever the used points are, since only the points decide which way the
    // apply button goes.
    commander->vip_end_time = kNow + 100000;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  };
  ability(77);
  // Without VIP, another set chosen: the apply button offers VIP.
  {
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    // With ability 77 active this slot can be chosen even without VIP, where the first test got
    // only a toast. The VIP condition therefore shows up at the apply button, not at the slot.
    Tap(page->uiframeSkillMenu->uiframeSkillSetSlot[1]);
    ASSERT_EQ(page->uiframeSkillMenu->SelectSkillSetKey(), "2");
    Tap(page->buttonApply);
    StepFrames(25);
    auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->labelMessage->text(), ToLocalize(102363));
    box->Close();
    page->Close();
    StepFrames(25);
    Settle();
    EXPECT_TRUE(TakeCalls().empty());
  }
  // One of 4 points used leaves 3 unspent, which the first apply below must refuse.
  vipSkills(1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->uiframeSkillMenu->uiframeSkillSetSlot[1]);
  ASSERT_EQ(page->uiframeSkillMenu->SelectSkillSetKey(), "2");
  EXPECT_FALSE(page->IsApplyGrey());

  // Points left unspent in the active set: a toast, nothing sent.
  Tap(page->buttonApply);
  StepFrames(25);
  // A fatal check, because back() on an empty vector is undefined behaviour.
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100264));
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderChangeSkillSetByGold>());

  // Without the quick change: the change for gold, on the chosen set.
  vipSkills(4);
  // All 4 points are now used, so the check for unspent points passes and the next condition
  // decides. The page stayed open through the update with set 2 still chosen.
  Tap(page->buttonApply);
  StepFrames(25);
  auto gold = Zov::UI_::GetTopPopup<C::UiPopupCommanderChangeSkillSetByGold>();
  ASSERT_TRUE(gold);
  gold->Close();
  StepFrames(25);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  // With it: a question, then the change, then its toast.
  ability(78);
  StepFrames(2);
  Tap(page->buttonApply);
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(103215));
  // The answer makes set 2 the active one and gives it no skills. Up to here the chosen and the
  // active set differed; afterwards they are the same, which turns the apply button grey again.
  answers["/api/commander/skill/change_set"] = R"({"status":0,"selected_skill_set":"2","skill_set":{"skills":[],"used_sp":0}})";
  Tap(box->buttonOk);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/skill/change_set"}));
  EXPECT_NE(bodies.back().find(R"("skill_set_num":"2")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
  // The active marker moves to the set now active, which is the chosen one.
  auto menu = page->uiframeSkillMenu;
  // Index 3 of the slot's state widgets is the active marker. activeSelf reads the object's own
  // switch, so a hidden parent would not change the result.
  auto activeMark = [&menu](size_t slot) { return menu->uiframeSkillSetSlot.at(slot)->widgetSlotState.at(3)->sceneObject()->activeSelf(); };
  EXPECT_TRUE(activeMark(1));
  EXPECT_FALSE(activeMark(0));
  EXPECT_TRUE(page->IsApplyGrey());
  // On another category, a tap on another unlocked set goes back to the first category.
  auto tab = menu->togglegroupSkillCategory->transform()->Find("tabRegin");
  ASSERT_TRUE(tab);
  Tap(tab->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
  ASSERT_EQ(menu->SelectCategory(), Category::Regin);
  // Set 1 is no longer the active set but is still unlocked, so the tap chooses it. The category
  // and the toggle index must both return to the first.
  Tap(menu->uiframeSkillSetSlot.at(0)->GetComponent<DevKit_::Button_::ElementButton>());
  EXPECT_EQ(menu->SelectSkillSetKey(), "1");
  EXPECT_EQ(menu->SelectCategory(), Category::Battle);
  EXPECT_EQ(menu->togglegroupSkillCategory->SelectIndex(), 0);
  T::Manager::ability_base.dicData.Clear();
}

// A set change the server refuses changes nothing shown: no toast 103404,
// the chosen set stays chosen and not active (the apply button usable), and
// the next apply asks and sends again. The refusal's skill data is not taken.
TEST_F(SkillPageTest, ARefusedSetChangeKeepsTheActiveSetAndShowsNoToast) {
  constexpr int64_t kNow = 4'000'000;
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":77,"TYPE":"all","ABILITY":"leader_skillset_max","TARGET":"none"},
          {"KEY":78,"TYPE":"all","ABILITY":"leader_skillset_quick_change","TARGET":"none"}])",
      false));
  std::vector<P::StationBuff> buffs;
  for (int32_t key : {77, 78}) {
    P::StationBuff buff;
    buff.id = "buff-" + std::to_string(key);
    buff.ability_key = key;
    buff.ability_value = 1.0f;
    buff.end_time = kNow + 100000;
    buffs.push_back(buff);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(buffs)});
  auto skills = std::make_shared<P::CommanderSkillInfo>();
  skills->selected_skill_set = "1";
  skills->skill_set_list["1"].skills = {11};
  // All 4 points are spent and both abilities are active from the start, so each apply goes
  // straight to the question box, past the unspent points toast and the change for gold.
  skills->skill_set_list["1"].used_sp = 4;
  auto commander = std::make_shared<P::Commander>();
  commander->level = 5;
  commander->nickname = "Rook";
  commander->skill = skills;
  commander->vip_end_time = kNow + 100000;
  Zov::Data::Manager::UpdateSourceData({commander});
  StepFrames(2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto menu = page->uiframeSkillMenu;
  Tap(menu->uiframeSkillSetSlot[1]);
  ASSERT_EQ(menu->SelectSkillSetKey(), "2");
  ASSERT_FALSE(page->IsApplyGrey());
  ASSERT_EQ(page->uiframeSkillTree->Icons().size(), 1u);
  // The texts are recorded while set 2 is chosen, and each refusal is compared with them. Any
  // redraw from the refused data would have to leave both texts exactly as they were.
  const std::string grade = page->uiframeSkillTree->Icons().front()->labelSkillPoint->text();
  const std::string points = menu->labelSkillPoint->text();
  // The second pass uses the same open page. It therefore tests another refusal status and also
  // that the first refusal left the button able to ask and send once more.
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    // The refusal names set 2 as selected on purpose: if the page took this data, set 2 would
    // become active and the apply button would turn grey, which the check below would catch.
    answers["/api/commander/skill/change_set"] =
        R"({"status":)" + std::string(status) +
        R"(,"commander_skill":{"selected_skill_set":"2","skill_set_list":{"1":{"skills":[11],"used_sp":4},"2":{"skills":[],"used_sp":0}}}})";
    // Cleared for each pass, so the count below concerns this refusal only.
    ui->toasts.clear();
    Tap(page->buttonApply);
    StepFrames(25);
    auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
    ASSERT_TRUE(box);
    Tap(box->buttonOk);
    StepFrames(25);
    Settle();
    // The extra frames give a late toast or redraw time to appear before the checks for no change.
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/commander/skill/change_set"}));
    EXPECT_NE(bodies.back().find(R"("skill_set_num":"2")"), std::string::npos) << bodies.back();
    // Only the success toast is ruled out; a refusal may show some other message without failing
    // here.
    EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103404)), 0);
    EXPECT_EQ(menu->SelectSkillSetKey(), "2");
    EXPECT_FALSE(page->IsApplyGrey()) << "the chosen set is still not the active one";
    ASSERT_EQ(page->uiframeSkillTree->Icons().size(), 1u);
    EXPECT_EQ(page->uiframeSkillTree->Icons().front()->labelSkillPoint->text(), grade);
    EXPECT_EQ(menu->labelSkillPoint->text(), points);
    ASSERT_EQ(Zov::UI_::GetTopContent<C::UiCommanderSkill>(), page);
  }
  T::Manager::ability_base.dicData.Clear();
}

// A reset the server refuses changes nothing shown, even when the refusal
// carries skill data; the same data in a successful answer does redraw.
TEST_F(SkillPageTest, ARefusedResetKeepsThePointsAndTheLearnedSkills) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(5000)});
  StepFrames(2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto menu = page->uiframeSkillMenu;
  auto icon = page->uiframeSkillTree->Icons().front();
  const std::string points = menu->labelSkillPoint->text();
  const std::string grade = icon->labelSkillPoint->text();
  // These two checks fix the starting point, 3 points left and grade 1, so that "unchanged" after
  // a refusal differs from what the cleared data would show.
  ASSERT_NE(points.find("[FFA800FF]3[-]"), std::string::npos) << points;
  ASSERT_EQ(grade, "1 / [11ffe6]2[-]");
  // An emptied set with no points used. Each status gets this same text, so the status alone can
  // explain a different result.
  const std::string cleared =
      R"("commander_skill":{"selected_skill_set":"1","skill_set_list":{"1":{"skills":[],"used_sp":0}}})";
  // One full reset: open the price popup, set the answer, pay, and check that exactly one request
  // went out. A fatal check in here ends only this lambda, and the test goes on with the line
  // after the call.
  auto reset = [&](const std::string& status) {
    Tap(menu->buttonResetSkill);
    StepFrames(25);
    auto price = Zov::UI_::GetTopPopup<C::UiPopupCommanderResetPoint>();
    ASSERT_TRUE(price);
    answers[kReset] = R"({"status":)" + status + "," + cleared + "}";
    // Empties the record just before the tap, so the comparison below sees the reset request
    // alone.
    TakeCalls();
    Tap(price->buttonReset);
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kReset})) << status;
  };
  for (const char* status : {"1", "3001"}) {
    reset(status);
    EXPECT_EQ(menu->labelSkillPoint->text(), points) << "status " << status;
    EXPECT_EQ(page->uiframeSkillTree->Icons().size(), 1u) << "status " << status;
    EXPECT_EQ(icon->labelSkillPoint->text(), grade) << "status " << status;
    EXPECT_EQ(menu->SelectSkillSetKey(), "1") << "status " << status;
    EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103206)), 0) << "status " << status;
    EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderResetPoint>()) << "the price popup closed before the send";
    ASSERT_EQ(Zov::UI_::GetTopContent<C::UiCommanderSkill>(), page) << "the page stays";
  }
  // The same answer with status 0 gives the points back.
  reset("0");
  // With the used points back at 0 the label shows all 4, against the 3 that both refusals left in
  // place.
  EXPECT_NE(menu->labelSkillPoint->text().find("[FFA800FF]4[-]"), std::string::npos) << menu->labelSkillPoint->text();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103206));
}

}  // namespace
}  // namespace CommanderSkillPageTest
