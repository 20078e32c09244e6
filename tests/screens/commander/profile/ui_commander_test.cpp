// The commander page as the player opens and taps it: the information block
// read from the store, the action-point countdown on the game clock, the
// experience and slogan buttons with their refusals and the exact request,
// the six equipment slots opened by their condition frames with their codes,
// and the two special slots.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/mission_records.h"
#include "data/records/skin_records.h"
#include "data/store/account_state.h"
#include "data/store/local/local_seams.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "data/records/web_envelope.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/equipment/ui_frame_commander_equip_slot.h"
#include "screens/commander/equipment/ui_popup_commander_equipment.h"
#include "screens/commander/popups/ui_popup_text_editer.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "screens/commander/profile/ui_frame_commander_info.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_slot.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/slots/ui_condition.h"

namespace CommanderPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Page = Zov::Scene::Ui::Content::Commander::UiCommander;
using Slot = Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderEquipSlot;
using NuclearSlot = Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderNuclearSlot;
using BatterySlot = Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderBatterySlot;
using Editer = Zov::Scene::Ui::Content::Commander::UiPopupTextEditer;
using ItemPage = Zov::Scene::Ui::Content::Commander::UiCommanderUseExperienceOrActionPointItem;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Popup::MessageBox;
using Code = T::item_baseTableItem::CodeType;

// Both paths serve twice: as keys into answers, where the fixture looks up the canned reply, and
// as the text a test expects back from TakeCalls.
constexpr const char* kSlogan = "/api/commander/slogan/change";
constexpr const char* kNation = "/api/commander/nation/change";

// Reads a repository file relative to ZOV_SOURCE_DIR, or to the working directory when the
// variable is unset. A file that cannot be opened gives an empty string and no error, so a wrong
// directory shows up only in what the caller does with the text.
std::string ReadAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test starts from a reset store, small hand-written tables and a level 2 commander with 1000
// gold. The helpers below send one record to the store and then run two frames, so that a page
// already open has redrawn before the test reads its labels.
class CommanderPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // The hook is global to the process, so the one found here is kept and put back in TearDown.
    // The replacement captures the fixture and reads linked at the moment of the call, which lets
    // a test change the answer halfway through.
    keptLogin = Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest;
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = [this] { return linked; };
    // The expectations are worked out from these rows. A slogan costs 200, which leaves 800 of the
    // 1000 gold as the canned answer says; action points fill up to 100; level 3 is the highest a
    // commander can reach.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"3"},{"KEY":"SLOGAN_CHANGE_CREDITS","VALUE":"200"},
            {"KEY":"ENERGY_MAX","VALUE":"100"},{"KEY":"ENERGY_RECHARGE_TIME","VALUE":"60"}])",
        false));
    // The EXP of the current level's row is the size of the bar: at level 2 with 1234 experience
    // the page writes "1,234 / 5,000". Level 3 with 9000 is a full bar at the top level.
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":1,"EXP":100},{"LEVEL":2,"EXP":5000},{"LEVEL":3,"EXP":9000}])", false));
    ASSERT_TRUE(T::Manager::prohibit_word.LoadTable(R"([{"KEY":"badword","TYPE":1}])", false));
    // The LEVEL column is the commander level a piece asks for. With the level 2 commander the
    // weapon 230101 and the armor 230301 are within reach, while the helmet 230230, at 30, is not.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":131201,"KIND":13,"CODE":1312,"GRADE":1},
            {"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1},{"KEY":230230,"KIND":23,"CODE":2302,"LEVEL":30},
            {"KEY":230301,"KIND":23,"CODE":2303,"LEVEL":1}])",
        false));
    // The condition frames read the shipped rows of their slots.
    ASSERT_TRUE(T::Manager::ui_open.LoadTable(ReadAsset("assets/tables/ui_open.txt"), false));
    Open({"UiCommander", "UiFrameCommanderEquipSlot", "UiFrameCommanderNuclearSlot", "UiFrameCommanderBatterySlot",
          "UiFrameCommanderInfo", "UiFrameCommanderSkillButton", "UiFrameCommanderPresetButton",
          "UiFrameCommanderAppearanceSettingButton", "UiFrameCommanderSkinButton", "UiFrameCommanderBriefingButton",
          "UiFrameCommanderRankingButton", "UiPopupCommanderNicknameChange", "UiPopupTextEditer", "MessageBox", "UiPopupCommanderEquipment", "UiCommanderUseExperienceOrActionPointItem",
          "UiPopupShortcutAcquire", "UipopupNuclearBatteryInfo", "UiCountryFlagChange"});
    // Red dots and item icons come from the icon pool, which loads its
    // templates through the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      // Requests for another kind of bundle get an empty ref, so these tests run without those
      // assets.
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // Each template is loaded once and then shared by name. A name that fails to load leaves its
      // entry empty, so it gives an empty ref now and is tried again at the next request.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // The answer is fixed, whatever the request says: after a successful change the store holds
    // "Onward" and 800 gold, even when the test typed something else. The expectations on the
    // label rest on this.
    answers[kSlogan] = R"({"status":0,"slogan":"Onward","resources":{"gold":800}})";
    answers[kNation] = R"({"status":0,"changed_value":"JP"})";
    Commander(2, 0, "Rook", "Hold the line");
    Gold(1000);
  }
  // The order matters. Popups are closed and two frames run while the tables and the store are
  // still filled, and LoadAsset stays in place until the base fixture has finished. It must be
  // cleared by then, because its lambda captures this fixture and would otherwise outlive it.
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = keptLogin;
    T::Manager::game_config.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    T::Manager::prohibit_word.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::ui_open.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // Sends a whole new commander record, not a change to the old one: whatever is not a parameter
  // falls back to its default, and the nation is "KR" again. A test that needs skill data builds
  // its own record, as SkillPoints does.
  void Commander(int32_t level, int32_t exp, const std::string& nickname, const std::string& slogan) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = level;
    commander->exp = exp;
    commander->nickname = nickname;
    commander->slogan = slogan;
    commander->nation = "KR";
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  void Gold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)});
    StepFrames(2);
  }
  // Action points charged last at this moment of the game clock.
  void ActionPoints(int32_t points) {
    auto source = std::make_shared<P::ActionPoint>();
    source->action_point = points;
    // The clock's ticks are divided down to seconds for the record. Taking the synchronized clock
    // and not the machine's own means that the charge has just begun by the clock the countdown
    // runs on, so frames stepped by a test move it forward.
    source->last_charge_time = Vantel::Utility::Timer::SynchronizedTick() / Engine::TimeSpan::TicksPerSecond;
    Zov::Data::Manager::UpdateSourceData({source});
    StepFrames(2);
  }
  void Items(const std::vector<std::pair<int32_t, int32_t>>& items) {
    std::vector<P::Item> list;
    for (const auto& [key, amount] : items) {
      P::Item item;
      // The store's item id is the table key written as decimal text, so key 131201 becomes
      // "131201". The list replaces the earlier one as a single Items record.
      item.item_id = std::to_string(key);
      item.amount = amount;
      list.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(list)});
    StepFrames(2);
  }
  // Runs enough frames for the page to finish opening, then throws away the requests made so far.
  // What a test later takes with TakeCalls therefore comes from its own taps and not from the
  // opening.
  Ref<Page> OpenPage() {
    auto page = Zov::UI_::OpenContent<Page>();
    StepFrames(25);
    TakeCalls();
    return page;
  }
  // The title belongs to the shell around the page, not to the page itself, so it is looked up
  // through the parents. Without a shell the result is a readable placeholder, and the comparison
  // fails with that text instead of a null access.
  static std::string Title(const Ref<Page>& page) {
    auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
    return shell && shell->labelTitle ? shell->labelTitle->text() : std::string("(no shell)");
  }
  // A dot counts as shown when the badge holds an icon and both the icon's sprite and the badge
  // are active up to the root. A badge under a hidden parent therefore reads as no dot, so a false
  // result is meaningful only while the page is visible.
  static bool Dot(const Ref<Zov::Scene::Ui::Content::UiReddot>& reddot) {
    // The icon the badge holds, if any (taking one here would show a dot
    // that the page never asked for).
    auto icon = reddot ? reddot->sceneObject()->GetComponentInChildren<Zov::Scene::Ui::UiIconReddot>()
                       : Ref<Zov::Scene::Ui::UiIconReddot>();
    return icon && icon->spriteReddot && icon->spriteReddot->sceneObject()->activeInHierarchy() &&
           reddot->sceneObject()->activeInHierarchy();
  }
  // Goes from a condition to the frame it has opened. A missing condition gives an empty ref, so a
  // test asserts the result before it uses the slot's widgets.
  Ref<Slot> SlotOf(const Ref<Zov::Scene::Ui::Content::UiCondition>& condition) {
    return condition ? condition->OpenedUiFrame().As<Slot>() : Ref<Slot>();
  }
  Ref<MessageBox> Box() { return Zov::UI_::GetTopPopup<MessageBox>(); }

  // What the login hook answers: false stands for an account with no provider besides guest.
  bool linked = false;
  std::function<bool()> keptLogin;
  // Owns the loaded templates whose prototypes LoadAsset hands out, so they stay alive for the
  // length of the test.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CommanderPageTest, TheInformationBlockShowsTheStoreAndNamesTheShell) {
  // 100 equals ENERGY_MAX, which keeps the countdown out of this test.
  ActionPoints(100);
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  extra->force_value = 3'000'000'000;  // past 2^31
  Zov::Data::Manager::UpdateSourceData({extra});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Title(page), "Rook");
  EXPECT_EQ(page->labelExperienceTitle->text(), "Lv.2");
  EXPECT_EQ(page->labelExperienceValue->text(), "0 / 5,000") << "zero experience is written 0";
  EXPECT_EQ(page->progressbarExperience->max(), 5000);
  EXPECT_EQ(page->labelEnergyTitle->text(), ToLocalize(102192));
  EXPECT_EQ(page->labelAttackPowerTitle->text(), ToLocalize(101925));
  EXPECT_EQ(page->labelAttackPowerValue->text(), "3,000,000,000");
  EXPECT_EQ(page->labelProfileText->text(), "Hold the line");
  EXPECT_EQ(page->labelDetailInfoButton1->text(), ToLocalize(103027));
  EXPECT_EQ(page->labelAchievement1->text(), ToLocalize(100213));
  EXPECT_EQ(page->labelOptionButton1->text(), ToLocalize(100498));
  EXPECT_FALSE(page->buttonEdit2->sceneObject()->activeSelf());
  EXPECT_TRUE(page->widgetCommanderInfoRoot->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(Dot(page->reddotOption)) << "a guest-only account";

  // The store changes; the page follows.
  Commander(2, 1234, "Vex", "New words");
  EXPECT_EQ(page->labelExperienceValue->text(), "1,234 / 5,000");
  EXPECT_EQ(Title(page), "Vex");
  EXPECT_EQ(page->labelProfileText->text(), "New words");

  // The equipment view toggle hides the block.
  Tap(page->toggleEquipView);
  EXPECT_FALSE(page->widgetCommanderInfoRoot->sceneObject()->activeInHierarchy());

  page->Close();
  // The login state is a hook's answer and not a store record, so no update announces the change.
  // The page is closed and opened again to make it ask once more.
  StepFrames(3);
  linked = true;
  page = OpenPage();
  EXPECT_FALSE(Dot(page->reddotOption)) << "an account linked to another provider";
}

// The achievement button's dot follows the list while the page is open;
// the closed page lets its equipment conditions go.
TEST_F(CommanderPageTest, TheAchievementDotFollowsTheListAndTheClosedPageHidesItsConditions) {
  // Replaces the whole list with one cleared or uncleared achievement. It sends the record without
  // running frames, so each call that is made with the page open is followed by StepFrames before
  // the dot is read.
  const auto achievements = [](bool readyToReward) {
    auto record = std::make_shared<P::AchievementDatas>();
    P::Achievement step;
    step.key = "30";
    step.is_cleared = readyToReward;
    record->achievement_info = {step};
    Zov::Data::Manager::UpdateSourceData({record});
  };
  achievements(true);
  StepFrames(2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Dot(page->reddotAchievement)) << "one achievement to collect";
  EXPECT_TRUE(page->widgetUiConditions->sceneObject()->activeSelf());
  achievements(false);
  StepFrames(2);
  EXPECT_FALSE(Dot(page->reddotAchievement)) << "nothing left to collect";
  achievements(true);
  StepFrames(2);
  EXPECT_TRUE(Dot(page->reddotAchievement));
  page->Close();
  StepFrames(3);
  // The ref still reaches the closed page's widgets, which is how the test can see that closing
  // switched the conditions' root off.
  EXPECT_FALSE(page->widgetUiConditions->sceneObject()->activeSelf());
}

TEST_F(CommanderPageTest, TheShellsNicknameButtonOpensTheNicknamePopup) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  EXPECT_FALSE(shell->buttonNickNameCopy->sceneObject()->activeSelf()) << "the own commander's shell";
  Tap(shell->buttonNickNameChange);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange>());
}

TEST_F(CommanderPageTest, TheActionPointsShowTheCountdownOnlyWhileCharging) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Both sides of the limit are tried: exactly 100 and, past it, 150. The value above the maximum
  // is written as it is, not cut down to 100.
  for (const auto& [points, text] : std::vector<std::pair<int32_t, std::string>>{
           {100, "100 / 100"}, {150, "150 / 100"}}) {
    ActionPoints(points);
    EXPECT_EQ(page->labelEnergyValue->text(), text) << "at or above the maximum: no countdown";
    EXPECT_FALSE(page->IsCountingDown());
  }
  // 40 is below the maximum of 100, so the charge timer starts. Both the shared timer and the
  // page's own state are asserted, since the label can only move if the page listens to a timer
  // that runs.
  ActionPoints(40);
  ASSERT_TRUE(Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimer::Key::ActionPointCharge));
  ASSERT_TRUE(page->IsCountingDown());
  StepFrames(2);
  const std::string first = page->labelEnergyValue->text();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // time inside the brackets is left open because it depends on the frames already run.
  EXPECT_EQ(first.rfind("40 / 100 [", 0), 0u) << first;
  EXPECT_EQ(first.back(), ']') << first;
  StepFrames(10, 1.0);
  EXPECT_NE(page->labelEnergyValue->text(), first) << "the countdown moves on the game clock";

  // Closed while counting: the label stays as it was.
  page->Close();
  StepFrames(3);
  EXPECT_FALSE(page->IsCountingDown());
  // The text is taken after the close, so a last redraw during closing would not count as a
  // failure; what must not happen is a change in the five long frames that follow.
  const std::string closed = page->labelEnergyValue->text();
  StepFrames(5, 1.0);
  EXPECT_EQ(page->labelEnergyValue->text(), closed);
}

// The three outcomes are walked through on one open page, in order: full bar, room but no item,
// room with the item. The store starts without items, so the second step needs no setup beyond the
// new commander.
TEST_F(CommanderPageTest, TheExperienceButtonRefusesOpensTheItemPageOrTheWayToTheItem) {
  // At the top level with a full bar: refused.
  Commander(3, 9000, "Rook", "");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Dot(page->reddotExperience));
  Tap(page->buttonExperienceAdd);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(100928)}));
  EXPECT_FALSE(Zov::UI_::IsTopContent<ItemPage>());

  // No item: the way to acquire the first item of the experience code.
  Commander(2, 10, "Rook", "");
  Tap(page->buttonExperienceAdd);
  auto acquire = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(acquire) << "the acquisition popup for the experience item";
  // The acquisition popup has to be gone before the next tap, which is meant for the button on the
  // page beneath it.
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  // With the item: its red dot, and the item page of the experience kind.
  Items({{131201, 3}});
  EXPECT_TRUE(Dot(page->reddotExperience));
  Tap(page->buttonExperienceAdd);
  auto items = Zov::UI_::GetTopContent<ItemPage>();
  ASSERT_TRUE(items);
  EXPECT_EQ(items->UseType(), ItemPage::Type::Experience);
}

// One page serves all three texts, so each round builds on the one before. The second round leaves
// "Onward" and 800 gold in the store; the third starts its editor from that slogan and can still
// pay the 200.
TEST_F(CommanderPageTest, TheSloganIsCheckedPaidAndSentAsTyped) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  struct Case {
    const char* typed;
    bool sent;
  };
  // The first text has the prohibited word inside a longer sentence, so a match on part of the
  // text is enough to refuse it. The other two show that blanks alone are accepted and that spaces
  // at the ends are kept.
  for (const Case& c : {Case{"so badword here", false}, Case{"   ", true}, Case{"  Onward ", true}}) {
    SCOPED_TRACE(c.typed);
    // Toasts, requests and bodies pile up over the rounds. They are emptied here so that the exact
    // comparisons below see this round alone.
    ui->toasts.clear();
    TakeCalls();
    bodies.clear();
    Tap(page->buttonEdit1);
    StepFrames(25);
    auto editer = Zov::UI_::GetTopPopup<Editer>();
    ASSERT_TRUE(editer);
    EXPECT_EQ(editer->labelTitle->text(), ToLocalize(103190));
    EXPECT_EQ(editer->labelDescription->text(), ToLocalize(103189));
    EXPECT_EQ(editer->inputText->MaxCharacterCount(), 50);
    EXPECT_EQ(editer->inputText->Value(), page->labelProfileText->text()) << "the current slogan to start from";
    Type(editer->inputText, c.typed);
    Tap(editer->buttonConfirm);
    StepFrames(25);
    if (!c.sent) {
      EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103132)}));
      EXPECT_FALSE(Box()) << "nothing to pay";
      continue;
    }
    auto box = Box();
    ASSERT_TRUE(box) << "the gold is confirmed first";
    // Confirming the text must not send anything yet; the request goes out after the gold button
    // of the box is tapped.
    EXPECT_TRUE(TakeCalls().empty());
    Tap(box->buttonGold);
    Settle();
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kSlogan}));
    // The closing quote is part of the search text, so a trimmed slogan would not match: for the
    // last case the body must hold "  Onward " with its spaces.
    EXPECT_NE(bodies.back().find(std::string(R"("slogan":")") + c.typed + "\""), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("price":200)"), std::string::npos) << bodies.back();
    EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103191)}));
    // The label shows the slogan from the answer, not the typed one. In the round with three
    // blanks the request carries the blanks, yet the page still ends on "Onward".
    EXPECT_EQ(page->labelProfileText->text(), "Onward") << "the answer updates the store";
  }
}

// The flag button opens the picker on the commander's own flag; the flag
// chosen there is sent and the answer's flag is shown on the page.
TEST_F(CommanderPageTest, TheFlagButtonSendsTheFlagChosenInThePicker) {
  // The rows' order is used below: the picker's item at index 1 is the second row, "JP", while the
  // commander's record says "KR".
  ASSERT_TRUE(T::Manager::country.LoadTable(R"([{"KEY":1,"CODE":"KR"},{"KEY":2,"CODE":"JP"}])", false));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonLocality);
  StepFrames(30);
  auto picker = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange>();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->SelectFlagCode(), "KR") << "the commander's own flag to start from";
  ASSERT_EQ(picker->Items().size(), 2u);
  Tap(picker->Items()[1]->toggleFlag->button);
  Tap(picker->buttonFlagUse);
  Settle();
  // The list must hold this one request, so choosing a flag sends nothing by itself and the use
  // button sends once.
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kNation}));
  EXPECT_NE(bodies.back().find(R"("change_value":"JP")"), std::string::npos) << bodies.back();
  EXPECT_EQ(Zov::Data::Manager::Commander::Nation(), "JP") << "the answer's flag is the commander's";
  // The shared TearDown does not clear this table, so the test that fills it empties it, and the
  // rows do not reach later tests.
  T::Manager::country.dicData.Clear();
}

TEST_F(CommanderPageTest, TheSloganWithTooLittleGoldOffersTheStoreAndSendsNothing) {
  // 50 is below the price of 200, so confirming the text leads to the other kind of message box.
  Gold(50);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonEdit1);
  StepFrames(25);
  auto editer = Zov::UI_::GetTopPopup<Editer>();
  ASSERT_TRUE(editer);
  Type(editer->inputText, "Onward");
  Tap(editer->buttonConfirm);
  StepFrames(25);
  auto box = Box();
  ASSERT_TRUE(box);
  // Both boxes are the same MessageBox class. The hidden gold button is what tells the store offer
  // from the box that asks to pay.
  EXPECT_FALSE(box->buttonGold->sceneObject()->activeInHierarchy()) << "the store offer, not the use-gold box";
  Tap(box->buttonOk);
  Settle();
  // Other requests are tolerated here, since accepting the offer may load something; the slogan
  // request is the one that must not appear.
  for (const auto& call : TakeCalls()) EXPECT_NE(call, kSlogan);
}

// The inventory says which pieces exist and who wears them, and the equipment record says which
// piece sits in which slot. The test fills both before it opens the page, so it checks the first
// drawing of the slots; the test after it covers changes while the page is open.
TEST_F(CommanderPageTest, TheConditionFramesOpenTheSixSlotsAndASlotOpensItsChoice) {
  P::HeroInventory inventory;
  for (const auto& [id, key, worn] : std::vector<std::tuple<const char*, int32_t, bool>>{
           {"w-1", 230101, true}, {"h-30", 230230, false}, {"a-1", 230301, false}}) {
    P::EquipItem piece;
    piece.id = id;
    piece.item_key = key;
    piece.grade = 3;
    if (worn) piece.equip_hero_id = "commander";
    inventory.equips[id] = piece;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  Zov::X::Dict<std::string> worn;
  // The equipment record maps a slot's code, as text, to the id of a piece in the inventory.
  // "2301" is the CODE of the weapon row, and "w-1" the piece stored above.
  worn["2301"] = "w-1";
  worn["2306"] = "gone";  // an id the inventory does not hold
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(worn)});
  auto page = OpenPage();
  ASSERT_TRUE(page);

  struct Case {
    Ref<Zov::Scene::Ui::Content::UiCondition> condition;
    Code code;
    bool level;  // a worn piece shows its level
    bool dot;    // an empty slot with a piece the commander can wear
  };
  // The expected flags follow from the pieces. The weapon is worn, so it has a level and no dot;
  // the armor asks for level 1, is free and its slot is empty, so the dot shows; the helmet asks
  // for 30 against the commander's 2. No free piece exists for the remaining three.
  const Case cases[] = {
      {page->uiframeConditionWeapon, Code::CommanderWeapon, true, false},
      {page->uiframeConditionHelmet, Code::CommanderHelmet, false, false},  // the only helmet needs level 30
      {page->uiframeConditionArmor, Code::CommanderArmor, false, true},
      {page->uiframeConditionPants, Code::CommanderPants, false, false},
      {page->uiframeConditionGlove, Code::CommanderGloves, false, false},
      {page->uiframeConditionAccesory, Code::CommanderAccessory, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    auto slot = SlotOf(c.condition);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Code(), c.code);
    EXPECT_EQ(slot->widgetLevel->sceneObject()->activeSelf(), c.level);
    EXPECT_EQ(Dot(slot->reddot), c.dot);
  }
  // This is the piece's level; the commander's own is 2, so a slot that took the wrong one would
  // fail. The loop above has already asserted that the slot exists.
  EXPECT_EQ(SlotOf(page->uiframeConditionWeapon)->labelLevel->text(), "Lv.1");

  Tap(SlotOf(page->uiframeConditionArmor)->buttonEquip);
  StepFrames(25);
  auto choice = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipment>();
  ASSERT_TRUE(choice);
  ASSERT_TRUE(choice->uiframeMove);
  EXPECT_EQ(choice->uiframeMove->EquipType(), Code::CommanderArmor) << "the choice of the tapped slot's code";
}

// The slots follow the store while the page is open: a piece that arrives
// in the inventory lights the empty slot's dot, wearing it shows it with
// its level, an id the inventory does not hold is an empty slot with the
// dot rule, and the level that rises lights a piece that was out of reach.
TEST_F(CommanderPageTest, TheSlotsFollowTheInventoryTheWornPiecesAndTheLevelWhileOpen) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The two slots are fetched once and kept to the end. The later checks therefore prove that
  // these same frames redraw, not that fresh ones are opened.
  auto armor = SlotOf(page->uiframeConditionArmor);
  auto helmet = SlotOf(page->uiframeConditionHelmet);
  ASSERT_TRUE(armor && helmet);
  ASSERT_FALSE(Dot(armor->reddot));

  // Sends a complete inventory, with no wearer set on the pieces, so they all count as free. The
  // caller runs the frames.
  auto inventory = [](const std::vector<std::tuple<const char*, int32_t>>& pieces) {
    P::HeroInventory held;
    for (const auto& [id, key] : pieces) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = key;
      piece.grade = 3;
      held.equips[id] = piece;
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(held)});
  };
  inventory({{"a-1", 230301}, {"h-30", 230230}});
  StepFrames(2);
  EXPECT_TRUE(Dot(armor->reddot)) << "a free armor the commander can wear";
  EXPECT_FALSE(Dot(helmet->reddot)) << "the helmet needs level 30";

  // Worn by the commander: the piece with its level, no dot.
  Zov::X::Dict<std::string> worn;
  worn["2303"] = "a-1";
  worn["2302"] = "gone";  // an id the inventory does not hold
  P::HeroInventory held;
  P::EquipItem a1;
  a1.id = "a-1";
  a1.item_key = 230301;
  a1.grade = 3;
  a1.equip_hero_id = "commander";
  P::EquipItem h30;
  h30.id = "h-30";
  h30.item_key = 230230;
  h30.grade = 3;
  held.equips["a-1"] = a1;
  held.equips["h-30"] = h30;
  // Wearing is recorded twice, as the wearer's id on the piece and as the piece's id under the
  // slot's code. Both records go in one update, so the slot is not drawn from one without the
  // other.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::HeroInventory>(held), std::make_shared<P::CommanderEquipment>(worn)});
  StepFrames(2);
  EXPECT_FALSE(Dot(armor->reddot));
  EXPECT_TRUE(armor->widgetLevel->sceneObject()->activeSelf());
  EXPECT_EQ(armor->labelLevel->text(), "Lv.1");
  EXPECT_FALSE(helmet->widgetLevel->sceneObject()->activeSelf()) << "an unknown id is an empty slot";
  // The slot is treated as empty, but the free helmet still asks for level 30 while the commander
  // is at 2, so there is nothing to announce.
  EXPECT_FALSE(Dot(helmet->reddot));

  // The commander reaches level 30: the free helmet can be worn now.
  Commander(30, 0, "Rook", "Hold the line");
  EXPECT_TRUE(Dot(helmet->reddot));
}

// A slot that was never given its code ignores a tap.
TEST_F(CommanderPageTest, ASlotWithoutACodeIgnoresATap) {
  // The frame is opened directly and not through a condition of the commander page, so nothing
  // gives it a code and it stays at None.
  auto slot = Zov::UI_::Controllable()->OpenUiFrame<Slot>(false);
  StepFrames(3);
  ASSERT_TRUE(slot);
  ASSERT_EQ(slot->Code(), Code::None);
  Tap(slot->buttonEquip);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipment>());
}

// The two slots treat a lock differently. The nuclear button is switched off, so a tap cannot
// reach it; the battery button stays on and answers a tap with a toast.
TEST_F(CommanderPageTest, TheSpecialSlotsSitOnThePageLockedWithoutTheNuclearModule) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto nuclear = page->GetOpened<NuclearSlot>();
  auto battery = page->GetOpened<BatterySlot>();
  ASSERT_TRUE(nuclear);
  ASSERT_TRUE(battery);
  EXPECT_FALSE(nuclear->buttonNuclear->isEnabled()) << "no nuclear module: no taps";
  EXPECT_TRUE(nuclear->spriteLocked->enabled());
  EXPECT_FALSE(nuclear->spriteAdd->enabled());
  EXPECT_TRUE(battery->buttonBattery->isEnabled());
  EXPECT_TRUE(battery->spriteLocked->enabled());
  Tap(battery->buttonBattery);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(102780)}));
}

// The nuclear plant opens with the command centre's level: the slot follows
// that module while the page is open, and the convergence the plant later
// activates, without the page being opened again.
TEST_F(CommanderPageTest, TheNuclearSlotFollowsTheCommandCentreAndThePlantWhileOpen) {
  // The plant's opening level is set to 5, and the command centre below starts at 4, one short of
  // it. The plant itself is already in the store, so the level is what keeps the slot locked.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_REACTOR_TAB","VALUE":"5"}])", true));
  ASSERT_TRUE(T::Manager::skill_buffsp_list.LoadTable(R"([{"KEY":43,"NAME":103293,"ICON":4300}])", false));
  auto centre = std::make_shared<P::commandcenter_module>();
  centre->module_id = "cc";
  centre->module_type = "commandcenter";
  centre->level = 4;
  auto plant = std::make_shared<P::nuclear_module>();
  plant->module_id = "n";
  plant->module_type = "nuclear";
  plant->level = 1;
  // The modules are arranged in the module category first and then sent as records, both before
  // the page opens.
  Zov::Data::Manager::Module::Arrange({centre, plant});
  Zov::Data::Manager::UpdateSourceData({centre, plant});
  StepFrames(2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto nuclear = page->GetOpened<NuclearSlot>();
  ASSERT_TRUE(nuclear);
  EXPECT_FALSE(nuclear->buttonNuclear->isEnabled()) << "the plant opens at command centre level 5";
  EXPECT_TRUE(nuclear->spriteLocked->enabled());

  // The same record object is changed and sent again. The update is the step that tells the open
  // page; changing the field would not make the slot redraw.
  centre->level = 5;
  Zov::Data::Manager::UpdateSourceData({centre});
  StepFrames(2);
  EXPECT_TRUE(nuclear->buttonNuclear->isEnabled());
  EXPECT_TRUE(nuclear->spriteAdd->enabled());
  EXPECT_FALSE(nuclear->spriteLocked->enabled());
  EXPECT_FALSE(nuclear->spriteIcon->enabled());

  // The convergence is the key of a skill_buffsp_list row as text. "43" finds the row loaded
  // above, and its ICON 4300 becomes the sprite name "4300", which takes the place of the add
  // sign.
  plant->convergence = "43";
  Zov::Data::Manager::UpdateSourceData({plant});
  StepFrames(2);
  EXPECT_TRUE(nuclear->spriteIcon->enabled());
  EXPECT_FALSE(nuclear->spriteAdd->enabled());
  EXPECT_EQ(nuclear->spriteIcon->spriteName, "4300");
  T::Manager::skill_buffsp_list.dicData.Clear();
}

// Here no command centre is stored and no OPEN_CONTENTS_REACTOR_TAB is loaded. The plant with its
// convergence is enough for the slot to show the icon and take the tap.
TEST_F(CommanderPageTest, TheNuclearSlotShowsTheActiveConvergenceAndOpensItsInformation) {
  // The two abilities differ on purpose: the first has a second text that follows its value, the
  // second has none and a value with a fraction.
  ASSERT_TRUE(T::Manager::skill_buffsp.LoadTable(
      R"([{"KEY":900,"ABILITY_KEY":7,"VALUE":10,"_DESC1":100331,"_DESC2":100332},
          {"KEY":901,"ABILITY_KEY":9,"VALUE":2.5,"_DESC1":100337}])",
      false));
  ASSERT_TRUE(T::Manager::skill_buffsp_list.LoadTable(
      R"([{"KEY":43,"NAME":103293,"ICON":4300,"ABILITY1":900,"ABILITY2":901}])", false));
  auto module = std::make_shared<Zov::Data::Source::Packet::nuclear_module>();
  module->module_id = "n";
  module->module_type = "nuclear";
  module->level = 1;
  module->convergence = "43";
  Zov::Data::Manager::Module::Arrange({module});
  Zov::Data::Manager::UpdateSourceData({module});
  StepFrames(2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto nuclear = page->GetOpened<NuclearSlot>();
  ASSERT_TRUE(nuclear);
  EXPECT_TRUE(nuclear->spriteIcon->enabled());
  EXPECT_FALSE(nuclear->spriteAdd->enabled());
  Tap(nuclear->buttonNuclear);
  StepFrames(25);
  using BatteryInfo = Zov::Scene::Ui::Content::Module::Nuclear::PopUp::UipopupNuclearBatteryInfo;
  auto info = Zov::UI_::GetTopPopup<BatteryInfo>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->labelName->text(), ToLocalize(103293));
  std::vector<std::pair<std::string, std::string>> lines;
  // Only the visible lines are collected, so rows the popup keeps hidden do not count, and the
  // comparison checks number, order and text together.
  for (const auto& line : info->VisibleEffectItems()) lines.emplace_back(line->labelTitle->text(), line->labelValue->text());
  // Traced from the rows: ability 900 has value 10 and the second text 100332, so its line ends in
  // "10" and that text. Ability 901 has no second text and keeps its fraction, giving "2.5".
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{{ToLocalize(100331), "10" + ToLocalize(100332)},
                                                                     {ToLocalize(100337), "2.5"}}))
      << "a convergence's values carry no sign";
  EXPECT_EQ(info->labelChangeButton.at(0)->text(), ToLocalize(101879));
  EXPECT_TRUE(info->widgetChange->sceneObject()->activeSelf());
  EXPECT_FALSE(info->widgetChangeAndFavorite->sceneObject()->activeSelf()) << "no VIP buff gives the favourites";
  Tap(info->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<BatteryInfo>());
  T::Manager::skill_buffsp.dicData.Clear();
  T::Manager::skill_buffsp_list.dicData.Clear();
}

}  // namespace
}  // namespace CommanderPageTest

namespace CommanderPageTest {
namespace {

using Info = Zov::Scene::Ui::Content::Commander::UiFrameCommanderInfo;
namespace F = Zov::Scene::Ui::Content::Commander::Frame;

// Adds to the page's fixture a record of the shortcuts that the buttons start. The two shortcut
// hooks are replaced by recorders, so a tap leaves a line of text in nodes and no other page
// opens.
class CommanderFramesTest : public CommanderPageTest {
 protected:
  void SetUp() override {
    CommanderPageTest::SetUp();
    auto& local = Zov::Data::Local::LocalSeamsOf();
    keptNode = local.RunShortcutNode;
    keptNodeSetTo = local.RunShortcutNodeSetTo;
    // The flag becomes part of the recorded text, so one comparison checks both the node and
    // whether it was forced. The callback is dropped and never called, so nothing that waits for
    // the shortcut to end will run.
    local.RunShortcutNode = [this](const std::string& node, bool forceOpen, std::function<void()>) {
      nodes.push_back(node + (forceOpen ? " (forced)" : ""));
    };
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + " " + value);
    };
  }
  void TearDown() override {
    // The kept hooks go back before the base TearDown, the reverse of the order in SetUp. The
    // recorders capture this fixture and must not stay behind it.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = keptNode;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = keptNodeSetTo;
    CommanderPageTest::TearDown();
  }
  static std::vector<Ref<Zov::Scene::Ui::Content::UiCondition>> Conditions(const Ref<Page>& page) {
    return page->sceneObject()->GetComponentsInChildren<Zov::Scene::Ui::Content::UiCondition>(true);
  }
  // Looks through the page's conditions for the first one that has opened a frame of the wanted
  // type. An empty ref means that no condition has it open, so callers check the result.
  template <class TFrame>
  static Ref<TFrame> Opened(const Ref<Page>& page) {
    for (const auto& c : Conditions(page)) {
      if (auto frame = c->OpenedUiFrame().template As<TFrame>()) return frame;
    }
    return {};
  }
  // Sends a level 2 commander with this many points spent in one skill set. The total comes from
  // the SP_STACK of the level's row in commander_exp, so what is left depends on the table loaded
  // at that time. Slogan and experience are not set and fall back to their defaults.
  void SkillPoints(int32_t used) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = 2;
    commander->nickname = "Rook";
    commander->skill = std::make_shared<P::CommanderSkillInfo>();
    // The selected name must be the key the set is stored under below, or the spent points would
    // belong to a set that is not in use.
    commander->skill->selected_skill_set = "1";
    P::CommanderSkillSet set;
    set.used_sp = used;
    commander->skill->skill_set_list["1"] = set;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  std::vector<std::string> nodes;
  // The types are taken from the hooks themselves, so these members keep fitting if a hook's
  // signature changes.
  decltype(Zov::Data::Local::LocalSeamsOf().RunShortcutNode) keptNode;
  decltype(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo) keptNodeSetTo;
};

TEST_F(CommanderFramesTest, TheInformationFrameWritesTheStoreAndItsButtonsOpenTheirPopups) {
  auto account = std::make_shared<P::Account>();
  // The server id appears as "4012" with no thousands separator, unlike the attack power on the
  // page.
  account->server_id = 4'012;
  Zov::Data::Manager::UpdateSourceData({account});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The page's own slots and buttons out of the way of the block's buttons.
  page->widgetCommanderInfoRoot->sceneObject()->SetActive(false);
  // The condition frames are separate from the block hidden above, so the slots have to be closed
  // on their own.
  page->CloseAllUiFrame<Slot>();
  auto info = page->OpenUiFrame<Info>(false);
  ASSERT_TRUE(info);
  StepFrames(3);
  info->Refresh();
  EXPECT_EQ(info->labelUserName->text(), "Rook");
  EXPECT_EQ(info->labelLevel->text(), "2") << "a plain number";
  EXPECT_EQ(info->labelTotalKill->text(), "0") << "the player's own block always shows 0";
  EXPECT_EQ(info->labelNation->text(), "KR") << "the code, not a country name";
  EXPECT_EQ(info->labelSector->text(), "4012");
  EXPECT_EQ(info->labelSlogan->text(), "Hold the line");
  EXPECT_EQ(info->labelTotalKillTitle->text(), ToLocalize(102777));
  EXPECT_EQ(info->labelChangeSloganButton->text(), ToLocalize(101921));

  Tap(info->buttonChangeName);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange>());
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);
  Tap(info->buttonChangeSlogan);
  StepFrames(25);
  auto editer = Zov::UI_::GetTopPopup<Editer>();
  ASSERT_TRUE(editer);
  EXPECT_EQ(editer->labelTitle->text(), ToLocalize(103190));
}

// The player's own text has to reach four labels untouched: slogan and name, each on the page or
// its shell and again in the information frame.
TEST_F(CommanderFramesTest, TheOwnNicknameAndSloganShowAsTyped) {
  // Markup-looking text the player typed: a colour, a bold tag and a bare "[".
  Commander(2, 0, "[b]Rook", "[ff0000]Onward [url=x]go[/url] [");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->labelTitle);
  // The processed text is what is left after the label has handled markup. Comparing it, and not
  // the raw text, proves that no tag was taken out; the raw text would match either way.
  EXPECT_EQ(page->labelProfileText->processedText(), "[ff0000]Onward [url=x]go[/url] [") << "no colour, no link";
  EXPECT_EQ(shell->labelTitle->processedText(), "[b]Rook");

  page->widgetCommanderInfoRoot->sceneObject()->SetActive(false);
  page->CloseAllUiFrame<Slot>();
  auto info = page->OpenUiFrame<Info>(false);
  ASSERT_TRUE(info);
  StepFrames(3);
  info->Refresh();
  EXPECT_EQ(info->labelUserName->processedText(), "[b]Rook");
  EXPECT_EQ(info->labelSlogan->processedText(), "[ff0000]Onward [url=x]go[/url] [");
}

TEST_F(CommanderFramesTest, TheButtonFramesSitOnThePageAndRunTheirNodes) {
  SkillPoints(0);
  // Level 2 has an SP_STACK of 3, and this is the whole total, not added to level 1's. With 1
  // point spent 2 are left and the dot shows; with 3 spent none are left.
  ASSERT_TRUE(T::Manager::commander_exp.LoadTable(R"([{"LEVEL":1,"EXP":100,"SP_STACK":1},{"LEVEL":2,"EXP":5000,"SP_STACK":3}])", false));
  SkillPoints(1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto skill = Opened<F::UiFrameCommanderSkillButton>(page);
  auto briefing = Opened<F::UiFrameCommanderBriefingButton>(page);
  auto ranking = Opened<F::UiFrameCommanderRankingButton>(page);
  ASSERT_TRUE(skill);
  ASSERT_TRUE(briefing);
  ASSERT_TRUE(ranking);
  // The three frames have different types, so they are cast to their common base to fit in one
  // list.
  for (auto frame : {Opened<F::UiFrameCommanderPresetButton>(page).As<Vantel::Framework::UI::UiFrame>(),
                     Opened<F::UiFrameCommanderSkinButton>(page).As<Vantel::Framework::UI::UiFrame>(),
                     Opened<F::UiFrameCommanderAppearanceSettingButton>(page).As<Vantel::Framework::UI::UiFrame>()}) {
    EXPECT_TRUE(frame);
  }
  EXPECT_TRUE(Dot(skill->reddotSkill)) << "two of three points left";
  SkillPoints(3);
  EXPECT_FALSE(Dot(skill->reddotSkill)) << "hidden as soon as no point is left";

  EXPECT_FALSE(briefing->widgetBriefingLock->sceneObject()->activeSelf()) << "no level asked: open";
  page->Close();
  StepFrames(3);
  // The row is loaded while the page is closed, and both frames are fetched again afterwards,
  // because the old refs belong to the page that was closed.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"DAILY_BRIEFING_COMMAND_CENTER_LV","VALUE":"5"}])", true));
  page = OpenPage();
  briefing = Opened<F::UiFrameCommanderBriefingButton>(page);
  ranking = Opened<F::UiFrameCommanderRankingButton>(page);
  ASSERT_TRUE(briefing);
  EXPECT_TRUE(briefing->widgetBriefingLock->sceneObject()->activeSelf()) << "no command centre of level 5: locked";
  // The lock is a mark and does not stop the tap: the briefing button still runs its node, and
  // runs it forced, while the ranking button runs its own without force.
  Tap(briefing->buttonBriefing);
  EXPECT_TRUE(ranking->widgetRankingLock->sceneObject()->activeSelf()) << "no rank module";
  Tap(ranking->buttonRanking);
  EXPECT_EQ(nodes, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiDailyBriefing (forced)",
                                             "Zov.Shortcut.Node.OpenUiRanking"}));
}

// The ranking button with a locked rank module: below the command centre's
// opening level the ranking page opens and the lock shows; at it the player
// is led to the module instead.
TEST_F(CommanderFramesTest, TheRankingButtonLeadsToALockedModuleOnlyOnceItCanOpen) {
  // OPEN_LEVEL 5 is the command centre level at which the rank module can open; the cases below
  // stand on both sides of it, at 4 and 5.
  ASSERT_TRUE(T::Manager::module_base.LoadTable(
      R"([{"KEY":"rank","UPGRADE":0,"OPEN_LEVEL":5,"AUTO_OPEN":0,"WRECK":0}])", false));
  // Builds a module of one of two types and puts it in the store. The first branch is turned into
  // a pointer to the base by hand, since the two branches would otherwise have unrelated pointer
  // types and the conditional would not compile.
  auto module = [](const std::string& id, const std::string& type, int32_t level, bool locked) {
    auto record = type == "rank" ? std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>(
                                       std::make_shared<Zov::Data::Source::Packet::rank_module>())
                                 : std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    record->is_lock = locked;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  struct Case {
    int32_t commandCentre;
    bool lock;
    std::string node;
  };
  // At 4 the module cannot open yet, so the lock shows and the ranking node runs. At 5 the lock is
  // gone although the module is still locked, and the node selects the module by its id, "rank-1".
  for (const auto& c : {Case{4, true, "Zov.Shortcut.Node.OpenUiRanking"},
                        Case{5, false, "Zov.Shortcut.Node.SelectModule rank-1"}}) {
    SCOPED_TRACE(c.commandCentre);
    module("cc", "commandcenter", c.commandCentre, false);
    module("rank-1", "rank", 1, true);
    StepFrames(2);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    auto ranking = Opened<F::UiFrameCommanderRankingButton>(page);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->widgetRankingLock->sceneObject()->activeSelf(), c.lock);
    // The recorder keeps what the earlier round added, so it is emptied just before the tap that
    // is compared.
    nodes.clear();
    Tap(ranking->buttonRanking);
    EXPECT_EQ(nodes, (std::vector<std::string>{c.node}));
    // Closing the page ends the round, so the next one opens it anew with the command centre's new
    // level already in the store.
    page->Close();
    StepFrames(3);
  }
  T::Manager::module_base.dicData.Clear();
}

}  // namespace
}  // namespace CommanderPageTest
