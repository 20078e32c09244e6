// The use-all popup of the inventory's resource tab: one total line per
// resource code, and one request for every item handed over.
#include <gtest/gtest.h>

#include "inventory_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/inventory/ui_popup_use_all_safety_resources.h"

namespace InventoryTest {
namespace {

using V = std::vector<std::string>;
using Zov::Scene::Ui::Content::Inventory::Popup::UiPopupUseAllSafetyResources;

class UseAllSafetyResourcesTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    // Two mineral items, one metal item, one metal item without a use row, gold.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([
      {"KEY":1101001,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":1,"_THAN":"MORE","LEVEL":0},
      {"KEY":1101002,"KIND":11,"CODE":1101,"INVEN_BTN":3,"SORT":2,"_THAN":"MORE","LEVEL":0},
      {"KEY":1102001,"KIND":11,"CODE":1102,"INVEN_BTN":3,"SORT":3,"_THAN":"MORE","LEVEL":0},
      {"KEY":1102002,"KIND":11,"CODE":1102,"INVEN_BTN":3,"SORT":4,"_THAN":"MORE","LEVEL":0},
      {"KEY":1105001,"KIND":11,"CODE":1105,"INVEN_BTN":3,"SORT":5,"_THAN":"MORE","LEVEL":0}])",
                                                         false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
        R"([{"KEY":1101001,"VALUE":1000},{"KEY":1101002,"VALUE":50000},{"KEY":1102001,"VALUE":1000000},
            {"KEY":1105001,"VALUE":10}])",
        false));
  }
  // The lines as the grid places them, top to bottom and left to right.
  static V Lines(const Ref<UiPopupUseAllSafetyResources>& popup) {
    std::vector<std::pair<std::pair<float, float>, std::string>> placed;
    for (const auto& line : popup->Lines()) {
      const auto p = line->transform()->localPosition();
      placed.push_back({{-p.y, p.x}, line->labelCount->text()});
    }
    std::sort(placed.begin(), placed.end());
    V out;
    for (const auto& [at, text] : placed) out.push_back(text);
    return out;
  }
  Ref<UiPopupUseAllSafetyResources> OpenWith(const std::vector<std::pair<int32_t, int32_t>>& items) {
    auto popup = Zov::UI_::OpenPopUp<UiPopupUseAllSafetyResources>();
    if (!popup) return {};
    UiPopupUseAllSafetyResources::Items map;
    for (const auto& [id, count] : items) map[id] = count;
    popup->Set(map);
    Run(0.1);
    return popup;
  }
};

TEST_F(UseAllSafetyResourcesTest, TheResourceTabsButtonUsesEveryEligibleItemInOneCall) {
  SetInventory({{1101001, 10}, {1101002, 1}, {1102001, 5000}, {1105001, 3}});
  answers["/api/user/account/item/inventory/resource/use_multiple"] =
      R"({"status":0,"item_info":[{"item_id":"1101001","amount":0},{"item_id":"1101002","amount":0},)"
      R"({"item_id":"1102001","amount":0}]})";
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(page->togglegroupTab->Toggles()[1]);
  Tap(page->buttonUseAllSaftyResource);
  auto popup = Zov::UI_::GetPopUp<UiPopupUseAllSafetyResources>();
  ASSERT_TRUE(popup);
  // Same code, one line with the first item's icon; gold is not eligible.
  EXPECT_EQ(Lines(popup), (V{"60,000", "5,000,000,000"}));
  TakeCalls();
  bodies.clear();
  Tap(popup->buttonUse);
  Run(0.2);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/item/inventory/resource/use_multiple"}));
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find(R"("item_data":{"1101001":10,"1101002":1,"1102001":5000})"), std::string::npos)
      << bodies[0];
  EXPECT_FALSE(Zov::UI_::GetPopUp<UiPopupUseAllSafetyResources>()) << "closed by the use";
  EXPECT_EQ(Zov::Data::Manager::Common::Inventory()->GetItemCount(1101001), 0);
  ASSERT_EQ(page->ItemsInCategory().size(), 1u) << "only the gold item is left";
  EXPECT_FALSE(page->buttonUseAllSaftyResource->isEnabled());
}

TEST_F(UseAllSafetyResourcesTest, AnItemWithoutAUseRowHasNoLineButIsStillSent) {
  auto popup = OpenWith({{1102002, 4}, {1101001, 2}, {1102001, 1}});
  ASSERT_TRUE(popup);
  EXPECT_EQ(Lines(popup), (V{"2,000", "1,000,000"})) << "in the order of the items handed over";
  TakeCalls();
  bodies.clear();
  Tap(popup->buttonUse);
  Run(0.2);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find(R"("item_data":{"1102002":4,"1101001":2,"1102001":1})"), std::string::npos) << bodies[0];
}

// Counts and values at the end of their range: the total of one code is
// held at the end of 64 bits, never wrapped into a negative amount.
TEST_F(UseAllSafetyResourcesTest, AResourcesTotalPastSixtyFourBitsIsHeldAtItsEnd) {
  LoadItemsAtTheirEnd(1101, {1101001, 1101002, 1101003});
  auto popup = OpenWith({{1101001, 2147483647}, {1101002, 2147483647}, {1101003, 2147483647}});
  ASSERT_TRUE(popup);
  EXPECT_EQ(Lines(popup), (V{"9,223,372,036,854,775,807"}));
}

TEST_F(UseAllSafetyResourcesTest, CancelAndCloseSendNothing) {
  for (int which = 0; which < 2; ++which) {
    auto popup = OpenWith({{1101001, 2}});
    ASSERT_TRUE(popup);
    TakeCalls();
    Tap(which == 0 ? popup->buttonCancle : popup->buttonClose);
    Run(0.2);
    EXPECT_EQ(TakeCalls(), V{}) << which;
    EXPECT_FALSE(Zov::UI_::GetPopUp<UiPopupUseAllSafetyResources>()) << which;
  }
}

}  // namespace
}  // namespace InventoryTest
