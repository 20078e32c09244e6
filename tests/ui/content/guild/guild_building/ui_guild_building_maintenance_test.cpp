// The guild repair dock as a member uses it: the ships the guild points pay
// for chosen by themselves, the select button's three modes, a repair sent
// with exactly the chosen ships, the refusals (nothing chosen, points short),
// an empty dock, a finished repair waiting to be completed, scrapping from a
// row, and the running repair's popup closing at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guild_war_records.h"
#include "data/records/task_records.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"
#include "platform/widgets/button.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"

namespace GuildMaintenanceTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GB = Zov::Scene::Ui::Content::Guild::GuildBuilding;
using Engine::Ref;
using V = std::vector<std::string>;
using Dock = GB::UiGuildBuildingMaintenance;

// The tests put the dock's state and the balance into the data store, open the page and tap its
// buttons. What the page does is then read from its labels, from the boxes and toasts recorded by
// ui, and from the requests, whose addresses come from TakeCalls and whose contents are in bodies.
class GuildMaintenanceTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBuildingMaintenance", "UiPopupGuildMaintenance", "UiPopupSlider"});
    // Gives the page its ship list. Chosen and the scrapping test rely on that list being a
    // UiShipListSetting.
    GB::MaintenanceSeamsOf().ShipChooser = &Zov::Scene::Ui::Content::Field::Depart::MakeMaintenanceShipChooser;
    // In list order: grade 10 first, then grade 3.
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
        R"([{"KEY":2001,"GRADE":10,"KIND":1,"REPAIR_TIME":60,"_NAME":300002},
            {"KEY":2002,"GRADE":3,"KIND":2,"REPAIR_TIME":30,"_NAME":300003}])",
        false));
    SetPoints(50);
  }
  // The ship table and the stored data are static and outlive the test, so both are emptied for
  // the next one.
  void TearDown() override {
    Zov::Table::Manager::unit_ship.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Writes both balances each time: a call without gold sets the gold to 0.
  static void SetPoints(int64_t points, int64_t gold = 0) {
    auto r = std::make_shared<P::Resource>();
    r->honor_point = points;
    Zov::Data::Manager::UpdateSourceData({r, std::make_shared<P::Cash>(gold)});
  }
  // The first map holds the waiting ships and the second the ones under repair, as ship key to
  // count. With the defaults no repair is running. The capacity is always 30.
  static void SetDock(Zov::X::Dict<int32_t> accepted, Zov::X::Dict<int32_t> repairing = {}, int64_t endTime = 0) {
    auto s = std::make_shared<P::GuildMaintenancePersonalStatus>();
    s->accepted_ships = std::move(accepted);
    s->repair_ships = std::move(repairing);
    s->end_time = endTime;
    s->max_accepted_ships_count = 30;
    Zov::Data::Manager::UpdateSourceData({s});
  }
  // The id gb-3 comes back as target_entity_id in the requests. The result can be null, so callers
  // check it before use.
  Ref<Dock> OpenDock() {
    auto page = Zov::UI_::OpenContent<Dock>(std::string("Repair dock"));
    if (page) page->SetContent("gb-3");
    StepFrames(3);
    return page;
  }
  // The chosen count of each row by ship key. A type with nothing chosen is still listed, with 0.
  static std::map<int32_t, int32_t> Chosen(const Ref<Dock>& page) {
    auto list = page->UiShipList.As<Zov::Scene::Ui::Content::Field::Depart::UiShipListSetting>();
    std::map<int32_t, int32_t> counts;
    for (const auto& row : list->Rows()) counts[row->ShipKey()] = row->CurrentCount();
    return counts;
  }
  static std::string Sub(const Ref<XUIButton>& b) { return b->sub_label1->label->text(); }
  static std::string Main(const Ref<XUIButton>& b) { return b->main_label->label->text(); }
  // A component under a hidden parent counts as not shown, and so does a null one.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  void TapButton(const Ref<XUIButton>& b) { Tap(b->GetComponent<DevKit_::Button_::ElementButton>()); }
};

// The modes follow each other as the points' choice, every ship, none, and the points' choice
// again. The button's text names what the next tap will do, so it reads "Select all" while the
// points' choice is showing.
TEST_F(GuildMaintenanceTest, TheGuildPointsChooseTheShipsTheyPayForAndTheSelectButtonCyclesItsModes) {
  SetDock({{"2001", 8}, {"2002", 10}});
  auto page = OpenDock();
  ASSERT_TRUE(page);
  EXPECT_EQ(Chosen(page), (std::map<int32_t, int32_t>{{2001, 5}, {2002, 0}}))
      << "50 points: five of grade 10, nothing left for grade 3";
  // 8 and 10 ships wait, 18 of the 30 places.
  EXPECT_EQ(page->LabelRequireShip->text(), "18 / 30");
  EXPECT_EQ(page->LabelSelectShip->text(), "5");
  // Five ships at 10 points need exactly the 50 held, and that counts as enough: the check mark is
  // shown.
  EXPECT_EQ(page->LabelNeedPoint->text(), "[00FFA6]50[-]/50");
  EXPECT_TRUE(Shown(page->IconCheck));
  EXPECT_EQ(Main(page->BtnSelect), "Select all");
  EXPECT_FALSE(Shown(page->BtnComplete));

  TapButton(page->BtnSelect);
  EXPECT_EQ(Chosen(page), (std::map<int32_t, int32_t>{{2001, 8}, {2002, 10}})) << "every ship, within the capacity";
  // 8 times 10 and 10 times 3 make 110, more than the 50 held, so the colour changes and the check
  // mark goes.
  EXPECT_EQ(page->LabelNeedPoint->text(), "[ff0000]110[-]/50");
  EXPECT_FALSE(Shown(page->IconCheck));
  EXPECT_EQ(Main(page->BtnSelect), "Clear");

  TapButton(page->BtnSelect);
  EXPECT_EQ(page->LabelSelectShip->text(), "0");
  EXPECT_EQ(Main(page->BtnSelect), "Quick fill");
  TapButton(page->BtnSelect);
  EXPECT_EQ(Chosen(page), (std::map<int32_t, int32_t>{{2001, 5}, {2002, 0}})) << "back to what the points pay for";

  // Left at every ship, the page opened again starts from the points' choice.
  TapButton(page->BtnSelect);
  page->Close();
  StepFrames(10);
  auto again = OpenDock();
  ASSERT_TRUE(again);
  EXPECT_EQ(Main(again->BtnSelect), "Select all");
  EXPECT_EQ(Chosen(again), (std::map<int32_t, int32_t>{{2001, 5}, {2002, 0}}));
}

// The points' choice with a ship type that costs nothing (grade 0) and a
// balance the server may send below 0: a debt pays for nothing, the free type
// is chosen whole, and the page neither divides by the free type's grade nor
// chooses a negative count.
TEST_F(GuildMaintenanceTest, AFreeShipTypeIsChosenWholeAndABalanceBelowZeroPaysForNothingElse) {
  // Replaces the fixture's two ship types with three, the last of them free.
  Zov::Table::Manager::unit_ship.dicData.Clear();
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":2001,"GRADE":10,"KIND":1,"REPAIR_TIME":60,"_NAME":300002},
          {"KEY":2002,"GRADE":3,"KIND":2,"REPAIR_TIME":30,"_NAME":300003},
          {"KEY":2003,"GRADE":0,"KIND":2,"REPAIR_TIME":30,"_NAME":300003}])",
      false));
  SetDock({{"2001", 8}, {"2002", 10}, {"2003", 4}});
  using Counts = std::map<int32_t, int32_t>;
  // With 56 points, five ships of grade 10 cost 50, the 6 left buy two of grade 3, and the four
  // free ones are added at no cost. The lowest 64-bit value is among the balances because it has
  // no positive counterpart: negating it would overflow.
  const struct {
    const char* what;
    int64_t points;
    Counts chosen;
  } cases[] = {
      {"the lowest balance", INT64_MIN, {{2001, 0}, {2002, 0}, {2003, 4}}},
      {"50 in debt", -50, {{2001, 0}, {2002, 0}, {2003, 4}}},
      {"no points", 0, {{2001, 0}, {2002, 0}, {2003, 4}}},
      {"56 points: five of grade 10, two of grade 3", 56, {{2001, 5}, {2002, 2}, {2003, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the page opens, since the first choice is made from the balance at that moment.
    SetPoints(c.points);
    auto page = OpenDock();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(Chosen(page), c.chosen);
    // Round the select button's modes back to the points' choice.
    for (int tap = 0; tap < 3; ++tap) TapButton(page->BtnSelect);
    EXPECT_EQ(Main(page->BtnSelect), "Select all");
    EXPECT_EQ(Chosen(page), c.chosen) << "chosen again by the select button";
    // Closed so that the next balance is tried on a page opened anew, not on one that keeps its
    // mode.
    page->Close();
    StepFrames(10);
  }
}

TEST_F(GuildMaintenanceTest, ARepairSendsTheChosenShipsAndClosesThePage) {
  SetDock({{"2001", 8}, {"2002", 10}});
  auto page = OpenDock();
  ASSERT_TRUE(page);
  // Drops the calls made while opening, so the next TakeCalls holds just what the tap sent.
  TakeCalls();
  TapButton(page->BtnRepair);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/building/repair_ship/request"});
  const std::string& body = bodies.back();
  // The brace right after 2001's count matters: ship 2002, with nothing chosen, must be left out
  // rather than sent with a 0.
  for (const char* field : {R"("target_entity_id":"gb-3")", R"("ship_data":{"2001":5})", R"("is_use_gold":false)"}) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
  EXPECT_FALSE(page->IsOpened());
}

TEST_F(GuildMaintenanceTest, NothingChosenOrPointsShortSendNothing) {
  SetDock({{"2001", 8}, {"2002", 10}});
  auto page = OpenDock();
  ASSERT_TRUE(page);
  TakeCalls();
  TapButton(page->BtnSelect);  // every ship: 110 points against 50
  TapButton(page->BtnRepair);
  // Checked with ASSERT because the lines below read the first box.
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_TRUE(ui->boxes[0].yesNo);
  EXPECT_EQ(ui->boxes[0].message, "Not enough honor points. Donate to a research to earn some?");
  // The first box was not answered, so the page is still there with every ship chosen, and the
  // second button adds a box of its own.
  TapButton(page->BtnFastup);
  EXPECT_EQ(ui->boxes.size(), 2u) << "the gold repair asks for the points too";

  // One tap on from every ship, the selection is empty.
  TapButton(page->BtnSelect);  // nothing chosen
  TapButton(page->BtnRepair);
  EXPECT_EQ(ui->toasts, V{"Choose at least one ship."});
  // Gives a request time to go out, so that the empty list below means none was sent.
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(page->IsOpened());
}

TEST_F(GuildMaintenanceTest, AnEmptyDockGreysItsButtons) {
  // No ships at all, while the 50 points of the fixture remain.
  SetDock({});
  auto page = OpenDock();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->LabelEmpty));
  // With nothing to pay for, the text has no colour mark and has spaces around the slash, unlike
  // the "50[-]/50" form.
  EXPECT_EQ(page->LabelNeedPoint->text(), "0 / 50");
  for (const auto& b : {page->BtnSelect, page->BtnRepair, page->BtnFastup}) {
    ASSERT_TRUE(b->grayscaler);
    EXPECT_TRUE(b->grayscaler->isGray()) << b->sceneObject()->name();
  }
  // No ships chosen take no time and cost no gold.
  EXPECT_EQ(Sub(page->BtnRepair), "00:00:00");
  EXPECT_EQ(Sub(page->BtnFastup), "0");
}

TEST_F(GuildMaintenanceTest, AFinishedRepairShowsOnlyTheCompleteButtonAndStaysOpenAfterIt) {
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  // The repair ended 5 seconds ago but has not been completed. Two more ships are waiting, and
  // even so no new repair is offered.
  SetDock({{"2002", 2}}, {{"2001", 4}}, now - 5);
  auto page = OpenDock();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->LabelCompleteLeftTime->text(), "Repair complete");
  EXPECT_TRUE(Shown(page->BtnComplete));
  EXPECT_FALSE(Shown(page->BtnRepair));
  EXPECT_FALSE(Shown(page->BtnFastup));
  EXPECT_FALSE(Shown(page->InfoNeedPoint));
  TakeCalls();
  TapButton(page->BtnComplete);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/building/repair_ship/complete"});
  // Completing a repair that has run its time is not a gold repair.
  EXPECT_NE(bodies.back().find(R"("is_use_gold":false)"), std::string::npos) << bodies.back();
  // Unlike sending a repair, completing one leaves the page open.
  EXPECT_TRUE(page->IsOpened());
}

// A repair's end at the far end of its range (a bad record) is a very long
// repair at the longest time's price, and the page runs on.
TEST_F(GuildMaintenanceTest, ARepairEndAtTheEndOfItsRangeShowsAVeryLongRepair) {
  SetDock({{"2002", 2}}, {{"2001", 4}}, INT64_MAX);
  auto page = OpenDock();
  ASSERT_TRUE(page);
  // The time shown is 922,337,203,685 seconds, which is INT64_MAX divided by ten million. The
  // remaining time is held at that bound, far below the seconds really left to such an end.
  EXPECT_EQ(page->LabelCompleteLeftTime->text(), "[8DE7FF]" + Zov::Extension::ToLocalize(102958) + ":[-]10675199d 02:48:05");
  EXPECT_TRUE(Shown(page->BtnFastup));
  EXPECT_FALSE(Shown(page->BtnComplete));
  // The time is shown again as frames go by, so the extreme value has to hold up beyond the first
  // one.
  StepFrames(60);
  EXPECT_TRUE(page->IsOpened());
}

TEST_F(GuildMaintenanceTest, ARowsScrapButtonAsksHowManyAndSendsThem) {
  SetDock({{"2001", 8}});
  auto page = OpenDock();
  ASSERT_TRUE(page);
  auto list = page->UiShipList.As<Zov::Scene::Ui::Content::Field::Depart::UiShipListSetting>();
  ASSERT_EQ(list->Rows().size(), 1u);
  Tap(list->Rows()[0]->ButtonRemove->button);
  // Frames for the popup to open before it is looked up.
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupSlider>();
  ASSERT_TRUE(popup);
  // Since the slider starts at all 8 ships, confirming without moving it scraps the whole row.
  EXPECT_EQ(popup->slider->value(), 8) << "starts at the row's count";
  TakeCalls();
  Tap(popup->buttonRight);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/building/disuse_ship"});
  // The ship's key travels as a string and the count as a number.
  for (const char* field : {R"("target_entity_id":"gb-3")", R"("ship_id":"2001")", R"("disuse_count":8)"}) {
    EXPECT_NE(bodies.back().find(field), std::string::npos) << field << " in " << bodies.back();
  }
}

TEST_F(GuildMaintenanceTest, TheRunningRepairsPopupClosesAtItsEnd) {
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto popup = OpenPopup<GB::UiPopupGuildMaintenance>(true, true);
  ASSERT_TRUE(popup);
  // The end is 3 seconds ahead, and no finish action is given: closing at the end must work
  // without one.
  popup->SetContents(now + 3, 1250, nullptr);
  StepFrame(0.1);
  EXPECT_EQ(popup->labelShipCount->text(), "1,250");
  EXPECT_TRUE(popup->IsOpened());
  // Five steps of one second go past the end, and the frames after them let the popup finish
  // closing.
  for (int i = 0; i < 5; ++i) StepFrame(1.0);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

// The finish button of a running repair runs its action while the popup is
// still up, and the popup closes after it; one tap finishes once.
TEST_F(GuildMaintenanceTest, TheRunningRepairsFinishRunsWhileThePopupIsUpThenClosesIt) {
  // Enough gold for the finish, so the tap is not turned down for its price.
  SetPoints(0, 1'000'000);
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto popup = OpenPopup<GB::UiPopupGuildMaintenance>(true, true);
  ASSERT_TRUE(popup);
  std::vector<bool> openWhenRun;
  // Each run adds one entry telling whether the popup was open, so a single true shows both that
  // the action ran once and that it ran before the closing.
  popup->SetContents(now + 600, 4, [&openWhenRun, popup] { openWhenRun.push_back(popup->IsOpened()); });
  StepFrame(0.1);
  Tap(popup->buttonComplete);
  StepFrames(25);
  EXPECT_EQ(openWhenRun, std::vector<bool>{true}) << "the action runs once, before the popup closes";
  EXPECT_FALSE(popup->IsOpened());
}

// A repair whose end lies further away than a 32-bit count of seconds costs
// what the page asks for the longest time it counts: never a price that
// wrapped below zero and finishes the repair for nothing.
TEST_F(GuildMaintenanceTest, AFinishBeyondThirtyTwoBitsOfSecondsCostsTheLongestTimesPrice) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.001"}])", false));
  const int64_t gold = 1'000'000;
  SetPoints(0, gold);
  const int32_t longest = Zov::Data::Formula::Common::CalculateTimeToCredit(INT32_MAX);
  // The rest depends on this: if the gold covered the price, the tap would rightly finish the
  // repair.
  ASSERT_GT(longest, gold);
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto popup = OpenPopup<GB::UiPopupGuildMaintenance>(true, true);
  ASSERT_TRUE(popup);
  int finished = 0;
  // 3,000,000,000 seconds are more than the 2,147,483,647 a signed 32-bit number holds. Cut to 32
  // bits they would become -1,294,967,296, and the price would turn negative with them.
  popup->SetContents(now + 3'000'000'000LL, 4, [&finished] { ++finished; });
  StepFrame(0.1);
  const std::string need = popup->labelNeedCash->text();
  const std::string price = Zov::Scene::Ui::Extension::ToNumberWithComma(int64_t{longest});
  // The price alone would also be found inside its negative form, so the text with a minus before
  // it is ruled out separately.
  EXPECT_TRUE(need.find(price) != std::string::npos && need.find("-" + price) == std::string::npos) << need;
  Tap(popup->buttonComplete);
  StepFrames(25);
  EXPECT_EQ(finished, 0) << "the gold held does not pay for it";
  EXPECT_TRUE(popup->IsOpened());
  // TearDown here empties the ship table but not this one, so the test removes its own price
  // setting.
  Zov::Table::Manager::game_config.dicData.Clear();
}

}  // namespace
}  // namespace GuildMaintenanceTest
