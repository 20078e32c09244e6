// The attack power popup as the commander page's power button opens it: the
// breakdown (its rows, the guide of each part and where the guide's moves
// go) and the battle record tab (asked for at every opening, its ten rows
// and the win rate).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_frame_commander_battle_record.h"
#include "screens/commander/profile/ui_popup_commander_attack_power.h"
#include "screens/commander/profile/ui_popup_commander_attack_power_upgrade.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CommanderAttackPowerTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Items = C::UiFrameCommanderAttackPower::ItemList;

// Drives the attack power popup by taps, starting from the commander page, and checks what its
// frames and guides show and do. Level() pushes a commander record whose level selects a row of
// the experience table, and that row's INF becomes the commander's part of the power. A guide's
// move ends in a shortcut node, a toast, an item page or a popup; the nodes are caught by
// recorders that the fixture puts in the shared local seams. The battle record takes its rows from
// the reply a test stores in answers, which must be set before the tab is tapped.
constexpr const char* kBattleStat = "/api/commander/battle_stat";

class AttackPowerTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Level 4 has an INF of 1234567 and level 5 has 0, so a change of level shows up as
    // "1,234,567" turning into "0".
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":4,"EXP":10,"EXP_STACK":40,"INF":1234567},{"LEVEL":5,"EXP":10,"EXP_STACK":50,"INF":0}])", false));
    Open({"UiCommander", "UiPopupCommanderAttackPower", "UiFrameCommanderAttackPower", "UiFrameCommanderBattleRecord",
          "UiPopupCommanderAttackPowerUpgrade", "UiPopupShortcutAcquire",
          "UiCommanderUseExperienceOrActionPointItem", "UiFrameItemList"});
    Level(4);
    // The seams are reached by reference and shared beyond this test, so the handlers in place are
    // kept before they are replaced. The replacements capture this and must not stay installed
    // once the fixture is gone.
    auto& local = Zov::Data::Local::LocalSeamsOf();
    savedSetTo = local.RunShortcutNodeSetTo;
    savedRun = local.RunShortcutNode;
    // Node and value are joined with "=", so one string in nodes checks both, as in
    // "Zov.Shortcut.Node.SelectModule=commandcenter".
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + "=" + value);
    };
    // Only the name is recorded; the callback is dropped without being run, so nothing that waits
    // for the node to finish happens in these tests.
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  }
  // Undoes everything SetUp() and the tests put in shared state: the seams, the three tables and
  // the store. Two of the tables are filled by a single test, but clearing them here covers an
  // early exit from it.
  void TearDown() override {
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = std::move(savedSetTo);
    local.RunShortcutNode = std::move(savedRun);
    T::Manager::commander_exp.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Pass 4 or 5, the levels the fixture's table has rows for. The two frames let the update be
  // handled before the caller goes on.
  void Level(int32_t level) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = level;
    commander->nickname = "Rook";
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  // Goes through the page's own button instead of opening the popup directly, so the button's
  // wiring is tested too. The result is empty when the page or the popup is not there, and callers
  // must check it before use.
  Ref<C::UiPopupCommanderAttackPower> OpenFromTheCommanderPage() {
    auto page = Zov::UI_::OpenContent<C::UiCommander>();
    StepFrames(25);
    if (!page) return {};
    Tap(page->buttonAttackPower);
    StepFrames(25);
    return Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPower>();
  }
  // The guide of one part, opened by its row's information button on a popup
  // opened from the commander page; none when a step fails.
  Ref<C::UiPopupCommanderAttackPowerUpgrade> OpenGuide(Items item) {
    auto popup = OpenFromTheCommanderPage();
    // A missing popup becomes a missing breakdown, so the one check below covers both failures.
    auto breakdown = popup ? popup->CurrentFrame().As<C::UiFrameCommanderAttackPower>()
                           : Ref<C::UiFrameCommanderAttackPower>();
    if (!breakdown) return {};
    Tap(breakdown->Item(item)->buttonInformation);
    StepFrames(25);
    return Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPowerUpgrade>();
  }
  // Finds the tab by its object name under the toggle group. The function returns void because
  // ASSERT_TRUE needs a plain return.
  void TapTab(const Ref<C::UiPopupCommanderAttackPower>& popup, const char* name) {
    auto tab = popup->togglegroupMenu->transform()->Find(name);
    ASSERT_TRUE(tab);
    Tap(tab->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
    StepFrames(3);
  }
  // The guide's live rows from the top down (pooled instances keep no order of their own).
  static std::vector<Ref<C::UiPopupCommanderAttackPowerUpgradeItem>> GuideRows(
      const Ref<C::UiPopupCommanderAttackPowerUpgrade>& guide) {
    auto rows = guide->scrollview->transform()->GetComponentsInChildren<C::UiPopupCommanderAttackPowerUpgradeItem>(false);
    // A larger y is higher on the screen, so the larger one sorts first. That makes the row
    // indexes line up with Modes(): rows[1] is the second mode.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    return rows;
  }
  // Joins each row as "title value", so a single vector comparison checks texts, order and row
  // count together.
  static std::vector<std::string> Rows(const Ref<C::UiFrameCommanderBattleRecord>& record) {
    std::vector<std::string> rows;
    for (const auto& row : record->Rows()) rows.push_back(row.title + " " + row.value);
    return rows;
  }
  std::function<void(const std::string&, const std::string&)> savedSetTo;
  std::function<void(const std::string&, bool, std::function<void()>)> savedRun;
  // Shortcut nodes in the order they were run; a test that runs several cases clears it between
  // them.
  std::vector<std::string> nodes;
};

TEST_F(AttackPowerTest, TheBreakdownListsTheTotalAndItsPartsEachPartWithAGuide) {
  auto popup = OpenFromTheCommanderPage();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101925));
  EXPECT_EQ(popup->labelBattleRecordOff->text(), ToLocalize(103238));
  auto breakdown = popup->CurrentFrame().As<C::UiFrameCommanderAttackPower>();
  ASSERT_TRUE(breakdown) << "the popup opens on the breakdown";
  // In the order of the ItemList values, since the loop casts its index to that type; index 0 is
  // the total.
  const int32_t titles[] = {101434, 103229, 103230, 103231, 103232, 103234};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    auto row = breakdown->Item(static_cast<Items>(i));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labelTitle->text(), ToLocalize(titles[i]));
    EXPECT_EQ(row->buttonInformation->sceneObject()->activeSelf(), i != 0) << "the total has no guide";
  }
  // Only a commander record has been pushed, so the total is the same number as the commander's
  // part and the ships show "0".
  EXPECT_EQ(breakdown->Item(Items::TotalAttackPower)->labelValue->text(), "1,234,567");
  EXPECT_EQ(breakdown->Item(Items::CommanderAttackPower)->labelValue->text(), "1,234,567");
  EXPECT_EQ(breakdown->Item(Items::ShipAttackPower)->labelValue->text(), "0");

  // The values are read again when the breakdown comes back, not kept from its building.
  Level(5);
  // The breakdown has to be left and entered again for the new level to show, hence the trip
  // through the other tab.
  TapTab(popup, "tabBattleRecord");
  TapTab(popup, "tabAttackPower");
  // The frame is fetched anew, as the reference from before the switch need not be the one now
  // shown.
  breakdown = popup->CurrentFrame().As<C::UiFrameCommanderAttackPower>();
  ASSERT_TRUE(breakdown);
  EXPECT_EQ(breakdown->Item(Items::CommanderAttackPower)->labelValue->text(), "0");
}

TEST_F(AttackPowerTest, TheShipGuideGoesToTheFourFactoriesAndClosesBothPopups) {
  auto guide = OpenGuide(Items::ShipAttackPower);
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->labelTitle->text(), ToLocalize(103237));
  EXPECT_EQ(guide->labelPower->text(), ToLocalize(103230));
  EXPECT_EQ(guide->labelPowerValue->text(), "0");
  std::vector<std::string> modes;
  for (const auto& mode : guide->Modes()) modes.push_back(mode.icon + " " + mode.info);
  EXPECT_EQ(modes, (std::vector<std::string>{"icon_power_ship_01 " + ToLocalize(100007),
                                             "icon_power_ship_02 " + ToLocalize(102979),
                                             "icon_power_ship_03 " + ToLocalize(102977),
                                             "icon_power_ship_04 " + ToLocalize(102978)}));
  // Each shown row carries its mode's icon and move; the second goes to the fourth factory.
  auto rows = GuideRows(guide);
  // Stops the test here if rows are missing, since rows[1] is indexed below.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1]->spriteIcon->spriteName, "icon_power_ship_02");
  EXPECT_EQ(rows[1]->labelMove->text(), ToLocalize(101854));
  Tap(rows[1]->buttonMove);
  StepFrames(25);
  // A row counter would have given shipfactory_2, so this row shows that the target belongs to the
  // mode. Comparing the whole vector also proves that one tap runs exactly one node.
  EXPECT_EQ(nodes, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiShipFactoryProduction=shipfactory_4"}));
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPowerUpgrade>());
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPower>());
}

// Each of these guides has a single mode, and its move has one of three outcomes: a node, a toast
// or the acquisition popup. Every case checks all three, so an extra outcome fails as well as a
// missing one.
TEST_F(AttackPowerTest, TheOtherGuidesMoveToTheirScreens) {
  struct Case {
    Items item;
    int32_t power;
    const char* icon;
    std::string node;      // the node run, "" for none
    int32_t toast;         // the toast shown, 0 for none
    bool acquirePopup;     // the acquisition popup of the first experience item
  };
  const std::vector<Case> cases{
      {Items::CommanderAttackPower, 103229, "icon_power_commander", "", 0, true},
      {Items::ModuleAttackPower, 103231, "icon_power_building", "Zov.Shortcut.Node.SelectModule=commandcenter", 0, false},
      {Items::LaboratorySkillAttackPower, 103232, "icon_power_research", "", 103186, false},
      {Items::CaptainAttackPower, 103234, "icon_power_captain", "Zov.Shortcut.Node.OpenUiCaptainGacha", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    // All cases share one fixture, so what the previous case recorded must go first.
    nodes.clear();
    ui->toasts.clear();
    auto guide = OpenGuide(c.item);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->labelPower->text(), ToLocalize(c.power));
    ASSERT_EQ(guide->Modes().size(), 1u);
    EXPECT_EQ(guide->Modes()[0].icon, c.icon);
    auto rows = GuideRows(guide);
    ASSERT_EQ(rows.size(), 1u);
    Tap(rows[0]->buttonMove);
    StepFrames(25);
    EXPECT_EQ(nodes, c.node.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.node});
    EXPECT_EQ(ui->toasts, c.toast ? std::vector<std::string>{ToLocalize(100024) + " not built"}
                                  : std::vector<std::string>{});
    EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPower>()) << "closed in every case";
    EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPowerUpgrade>());
    // No item has been pushed in this test, so the commander guide has no experience item to use
    // and offers a way to get one.
    EXPECT_EQ(static_cast<bool>(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>()),
              c.acquirePopup);
    // The acquisition popup is still open after the first case and would otherwise lie over the
    // page that the next case opens.
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

// The commander guide's move: the item page of the experience kind when the
// player holds an experience item, the way to get one otherwise.
TEST_F(AttackPowerTest, TheCommanderGuideUsesHeldExperienceItems) {
  using ItemPage = C::UiCommanderUseExperienceOrActionPointItem;
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":131201,"KIND":13,"CODE":1312,"GRADE":1}])", false));
  // Below the top level, so the item page has experience to add.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"5"}])", false));
  P::Item held;
  // The id is text here and a number in the table; both must name the same item, 131201, for its
  // kind to be found.
  held.item_id = "131201";
  held.amount = 2;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  StepFrames(2);
  auto guide = OpenGuide(Items::CommanderAttackPower);
  ASSERT_TRUE(guide);
  auto rows = GuideRows(guide);
  ASSERT_EQ(rows.size(), 1u);
  Tap(rows[0]->buttonMove);
  StepFrames(25);
  auto items = Zov::UI_::GetTopContent<ItemPage>();
  ASSERT_TRUE(items);
  EXPECT_EQ(items->UseType(), ItemPage::Type::Experience);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderAttackPower>());
}

TEST_F(AttackPowerTest, TheBattleRecordAsksAtEveryOpeningAndShowsTheWinRate) {
  // The counts are all different, so a row that reads the wrong field shows a wrong number. The
  // reply lists scout before defence_success while the rows show them the other way round.
  answers[kBattleStat] =
      R"({"status":0,"battle_info":{"win":1,"lose":3,"attack_success":1200,"attack_fail":0,"scout":7,
          "defence_success":2,"destroy_ship_count":9,"ships_destroyed":1000000,"ships_repaired":5}})";
  auto popup = OpenFromTheCommanderPage();
  ASSERT_TRUE(popup);
  // Drops the calls made while opening the page and popup, so the next check sees only what the
  // tab asks for.
  TakeCalls();
  TapTab(popup, "tabBattleRecord");
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kBattleStat}));
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})") << "the call has no fields of its own";
  auto record = popup->CurrentFrame().As<C::UiFrameCommanderBattleRecord>();
  ASSERT_TRUE(record);
  // The sixth row is computed, not sent: 1 win out of 1 + 3 battles is 25.00 percent. The larger
  // counts also check the grouping, as in 1200 shown as "1,200".
  EXPECT_EQ(Rows(record), (std::vector<std::string>{
                              ToLocalize(103239) + " 1", ToLocalize(101446) + " 3", ToLocalize(100265) + " 1,200",
                              ToLocalize(103240) + " 0", ToLocalize(103241) + " 2",
                              ToLocalize(103242) + " 25.00" + ToLocalize(100111), ToLocalize(103243) + " 7",
                              ToLocalize(102777) + " 9", ToLocalize(103245) + " 1,000,000", ToLocalize(103246) + " 5"}));
  // The list is shown from its front: the highest row shown is the first.
  auto shown = record->transform()->GetComponentsInChildren<C::UiFrameBattleRecordItem>(false);
  // max_element returns the end iterator for an empty list, which must not be dereferenced below.
  ASSERT_FALSE(shown.empty());
  auto top = *std::max_element(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
  EXPECT_EQ(top->labelTitle->text(), ToLocalize(103239));

  // Selecting the shown tab again opens nothing new and asks nothing.
  TapTab(popup, "tabBattleRecord");
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(popup->CurrentFrame(), record);

  // No battles: the rate is "-". A failed request keeps what is shown.
  answers[kBattleStat] = R"({"status":0,"battle_info":{}})";
  // Tapping the shown tab asks nothing, so the other tab has to come between for this to count as
  // a new opening.
  TapTab(popup, "tabAttackPower");
  TapTab(popup, "tabBattleRecord");
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kBattleStat}));
  record = popup->CurrentFrame().As<C::UiFrameCommanderBattleRecord>();
  ASSERT_TRUE(record);
  // Index 5 is the win rate. The reply has no counts at all, and a missing count reads as 0.
  EXPECT_EQ(record->Rows().at(5).value, "-");
  EXPECT_EQ(record->Rows().at(0).value, "0");
  answers[kBattleStat] = R"({"status":9})";
  TapTab(popup, "tabAttackPower");
  TapTab(popup, "tabBattleRecord");
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kBattleStat}));
  record = popup->CurrentFrame().As<C::UiFrameCommanderBattleRecord>();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Rows().at(5).value, "-");
  EXPECT_EQ(record->Rows().size(), 10u);
}

// Needs no fixture, as the text depends on the two counts alone. In the large case 2,000,000,000 +
// 2,000,000,000 exceeds the 32-bit maximum of 2,147,483,647, yet the share must still be 50.00;
// substr(0, 5) cuts off the unit after the number.
TEST(BattleRecordWinRate, IsTheShareOfWinsInPercent) {
  using Record = C::UiFrameCommanderBattleRecord;
  EXPECT_EQ(Record::WinRateText(0, 0), "-");
  // Counts near the 32-bit limit are summed without overflow.
  EXPECT_EQ(Record::WinRateText(2'000'000'000, 2'000'000'000).substr(0, 5), "50.00");
}

}  // namespace
}  // namespace CommanderAttackPowerTest
