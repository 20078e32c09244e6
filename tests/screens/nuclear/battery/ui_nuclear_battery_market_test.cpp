// The battery market as the player uses it: a grade's batteries with the
// owned ones in colour, the selected battery's one action (buy with its
// price, use, or remove), the tabs keeping the selection, a buy stopped by
// a missing predecessor or too few victory tokens, a buy the server refuses
// leaving the page as it was, and the reset of a grade.
#include "screens/nuclear/battery/ui_nuclear_battery_market.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/nuclear/nuclear_fixture.h"
#include "screens/nuclear/popup/ui_popup_battery.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace NuclearScreensTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
using Buy = N::PopUp::UiPopupBatteryBuy;
using Reset = N::PopUp::UiPopupBatteryReset;
using Zov::Extension::ToLocalize;

class BatteryMarketFixture : public NuclearFixture {
 protected:
  Ref<N::UiNuclearBatteryMarket> OpenMarket() {
    auto market = Zov::UI_::OpenContent<N::UiNuclearBatteryMarket>(ToLocalize(103007));
    if (market) market->SetContent(Zov::Data::Manager::Module::Get("n"));
    Settle();
    return market;
  }
  static Ref<N::UiNuclearMarketSlot> CellOf(const Ref<N::UiNuclearBatteryMarket>& market, int32_t key) {
    for (const auto& cell : market->ShownCells())
      if (cell->data.iKey == key) return cell;
    return {};
  }
  static std::vector<int32_t> Keys(const Ref<N::UiNuclearBatteryMarket>& market) {
    std::vector<int32_t> keys;
    for (const auto& cell : market->ShownCells()) keys.push_back(cell->data.iKey);
    return keys;
  }
  static bool Grey(const Ref<N::UiNuclearMarketSlot>& cell) {
    return cell->BtnButton->grayScaler && cell->BtnButton->grayScaler->isGray();
  }
  // Which of buy, use and remove is shown.
  static std::string Action(const Ref<N::UiNuclearBatteryMarket>& market) {
    std::string shown;
    if (Shown(market->buttonBtnBuy)) shown += "buy";
    if (Shown(market->buttonBtnUse)) shown += "use";
    if (Shown(market->buttonBtnRemove)) shown += "remove";
    return shown;
  }
};

TEST_F(BatteryMarketFixture, AGradesBatteriesShowOwnershipAndTheSelectionOffersItsOneAction) {
  Module("501", {"501"});
  Tokens(2500);
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  EXPECT_EQ(Keys(market), (std::vector<int32_t>{501, 502, 504})) << "grade 1 in table order";
  EXPECT_FALSE(Grey(CellOf(market, 501)));
  EXPECT_TRUE(Grey(CellOf(market, 502))) << "not owned: grey, still tappable";
  EXPECT_EQ(market->SelectedId(), 501);
  EXPECT_EQ(Action(market), "remove") << "owned and equipped";
  EXPECT_EQ(market->labelResource->text(), "2.5K");

  Tap(CellOf(market, 502));
  EXPECT_EQ(market->SelectedId(), 502);
  EXPECT_EQ(Action(market), "buy");
  EXPECT_EQ(market->labelBtnBuy->text(), "2.5K");
  EXPECT_EQ(market->labelItemName->text(), "Surge");

  // Another tab lists its grade; the selection stays.
  Tap(market->togglegroupMenuTap->Toggles()[1]);
  EXPECT_EQ(Keys(market), (std::vector<int32_t>{503}));
  EXPECT_EQ(market->SelectedId(), 502);
  EXPECT_EQ(market->labelItemName->text(), "Surge");
  Tap(market->togglegroupMenuTap->Toggles()[3]);
  EXPECT_TRUE(Keys(market).empty()) << "a grade without batteries";
}

TEST_F(BatteryMarketFixture, ABuyNeedsThePredecessorAndEnoughTokensAndARefusalChangesNothing) {
  Module("", {"501"});
  Tokens(2499);
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  TakeCalls();

  // 504 needs 502, which is not owned: a toast and no popup.
  Tap(CellOf(market, 504));
  Tap(market->buttonBtnBuy);
  StepFrames(25);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(N::UiNuclearBatteryMarket::kTextNeedPrevious));
  EXPECT_FALSE(Zov::UI_::GetPopUp<Buy>());

  // One token short of 2,500: where to get more, no purchase.
  Tap(CellOf(market, 502));
  Tap(market->buttonBtnBuy);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Buy>());
  auto acquire = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(acquire);
  acquire->Close();
  StepFrames(25);

  // Exactly the price: the confirmation; the server refuses the purchase.
  Tokens(2500);
  StepFrames(2);
  Tap(market->buttonBtnBuy);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Buy>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelDesc->text(), ToLocalize(N::UiNuclearBatteryMarket::kTextBuyMessage));
  EXPECT_EQ(popup->labelPrice->text(), "2.5K");
  EXPECT_TRUE(TakeCalls().empty());
  answers[kBuyBattery] = R"({"status":-40109})";  // not enough victory tokens
  Tap(popup->buttonOk);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kBuyBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"502")", R"("module_id":"n")"})) << bodies.back();
  EXPECT_EQ(market->SelectedId(), 502);
  EXPECT_EQ(Action(market), "buy") << "still not owned";
  EXPECT_TRUE(Grey(CellOf(market, 502)));
  // Whatever the pipeline showed for the refusal goes.
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  // Accepted: the answer's module lists it, so the cell is in colour and use is offered.
  answers[kBuyBattery] =
      R"({"status":0,"resources":{"victory_token":0},"module":)" + ModuleJson("", {"501", "502"}) + "}";
  Tap(market->buttonBtnBuy);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<Buy>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonOk);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kBuyBattery});
  EXPECT_EQ(Action(market), "use");
  EXPECT_FALSE(Grey(CellOf(market, 502)));
  EXPECT_EQ(market->labelResource->text(), "0");
}

TEST_F(BatteryMarketFixture, UseAndResetSendTheSelectedBatteryAndTheTabsGrade) {
  Module("", {"501", "503"});
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  TakeCalls();
  ASSERT_EQ(Action(market), "use");
  Tap(market->buttonBtnUse);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSetBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"501")", R"("module_id":"n")"})) << bodies.back();

  Tap(market->togglegroupMenuTap->Toggles()[1]);
  Tap(market->buttonReset);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Reset>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelDesc->text(), ToLocalize(N::UiNuclearBatteryMarket::kTextResetMessage));
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_TRUE(TakeCalls().empty()) << "closed: nothing sent";
  Tap(market->buttonReset);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<Reset>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonOk);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kResetBattery});
  EXPECT_TRUE(LastBodyHas({R"("grade":"2")", R"("module_id":"n")"})) << bodies.back();
}

// The tables are loaded again at each session start: the market opened again
// after that selects and lists the batteries the tables hold now, not those
// of its first opening.
TEST_F(BatteryMarketFixture, AMarketOpenedAgainAfterTheTablesChangedSelectsAndListsTheirBatteries) {
  Module("", {"501", "701"});
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  ASSERT_EQ(market->SelectedId(), 501);
  market->Close();
  Settle();

  ASSERT_TRUE(TB::Manager::skill_buffsp2_list.LoadTable(
      R"([{"KEY":701,"PREVIOUS":0,"_NAME":990101,"ICON":9001,"GRADE":1,"PRICE":100,"ABILITY1":1},)"
      R"({"KEY":702,"PREVIOUS":0,"_NAME":990102,"ICON":9002,"GRADE":1,"PRICE":200}])",
      false));
  auto again = OpenMarket();
  ASSERT_TRUE(again);
  ASSERT_EQ(again, market) << "the pool hands the same page out again";
  EXPECT_EQ(Keys(again), (std::vector<int32_t>{701, 702}));
  EXPECT_EQ(again->SelectedId(), 701);
  TakeCalls();
  ASSERT_EQ(Action(again), "use");
  Tap(again->buttonBtnUse);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSetBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"701")"})) << bodies.back();
}

}  // namespace
}  // namespace NuclearScreensTest
