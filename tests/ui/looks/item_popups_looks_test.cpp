// The item popups' drawings in the look test.
#include "looks.h"
#include "../widgets/item_popups/item_popups_fixture.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"
#include "ui/widgets/item_popups/ui_popup_result_item.h"
#include "ui/widgets/item_popups/ui_popup_reward.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"
#include "data/store/categories/common.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"

namespace UiWidgetsTest {
namespace {

// The popups take their item icons from the icon pool, which loads the
// icon templates as the client does, and tell the trigger hub (which takes
// nothing here) when they open and close.
void PrepareItemPopup() {
  // The assets come first so that the icon pool can find its templates when a popup asks for item
  // icons.
  UseGameFrameAssets();
  // Taken by reference so that the assignment below reaches the seam itself. It is filled just
  // when empty, which makes repeated calls harmless and keeps a hook that another test has
  // installed.
  auto& report = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  if (!report) report = [](const std::string&, bool) {};
}

void AddItemPopupLooks(Looks& looks) {
  namespace Popup = Zov::Scene::Ui::Content::Popup;
  // In both looks the range is set before the value, so the value is placed within the new range
  // and not the template's. With 1 to 20, the value 7 lies 6 of 19 steps along, about a third. The
  // "plain" look sets neither name nor contents and puts the value at the upper end, 5 of 5.
  looks[typeid(Popup::UiPopupSlider)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupSlider>()
             ->SetLabelTitle("Repair ships")
             ->SetLabeName("Frigate")
             ->SetLabelContents(kLongText)
             ->SetButtonLeftLabel("Cancel")
             ->SetButtonRightText("Repair")
             ->SetSliderContentsMinMaxValue(1, 20)
             ->SetSliderContentsValue(7);
       }},
      {"plain", [](const Ref<UiFrame>& f) {
         f.As<Popup::UiPopupSlider>()
             ->SetLabelTitle("Dispatch")
             ->SetButtonLeftLabel("Cancel")
             ->SetButtonRightText("OK")
             ->SetSliderContentsMinMaxValue(1, 5)
             ->SetSliderContentsValue(5);
       }},
  };
  namespace R = Popup::ResultItem;
  looks[typeid(R::UiPopupResultItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         UseGameFrameAssets();
         R::Bottom::OneButtonData data;
         // The template argument picks the bottom bar, and the data passed must be of the kind
         // that bar takes: OneButtonData here, UseItemData in the "several" look. Contents and
         // style are both set before Refresh.
         f.As<R::UiPopupResultItem>()
             ->SetData({R::ResultItem(200301, 5)})
             ->SetPopupStyle<R::Bottom::UiFrameBottomStyleOneButton>(data, "");
         // Refresh is called on the popup itself, not chained onto what SetPopupStyle returns.
         f.As<R::UiPopupResultItem>()->Refresh();
       }},
      {"several", [](const Ref<UiFrame>& f) {
         UseGameFrameAssets();
         R::Bottom::UseItemData data;
         data.titleUseItemButton = "Craft again";
         data.useItemKey = 200301;
         data.useItemCount = 3;
         std::vector<R::ResultItem> items;
         // Six results, from item 200301 with 10 pieces to item 200306 with 60.
         for (int i = 0; i < 6; ++i) items.emplace_back(200301 + i, 10 * (i + 1));
         f.As<R::UiPopupResultItem>()->SetData(items)->SetPopupStyle<R::Bottom::UiFrameBottomStyleUseItem>(data, "Crafted");
         f.As<R::UiPopupResultItem>()->Refresh();
       }},
  };
  // The two bottom bars are also drawn alone, outside the popup. Here the braces pass default
  // data, so the button gets no words from the look.
  looks[typeid(R::Bottom::UiFrameBottomStyleOneButton)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<R::Bottom::UiFrameBottomStyleOneButton>()->SetData({}); }},
  };
  looks[typeid(R::Bottom::UiFrameBottomStyleUseItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         R::Bottom::UseItemData data;
         data.titleUseItemButton = "Use";
         data.useItemKey = 200301;
         data.useItemCount = 1;
         f.As<R::Bottom::UiFrameBottomStyleUseItem>()->SetData(data);
       }},
  };
  // An item of the sample tables' kind, named and described by an item's texts
  // of the string table.
  auto item = [] {
    // The tables are loaded when the lambda is called, not when the looks are listed, so each
    // popup finds these rows even if another look has replaced them in between.
    Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":200301,"KIND":21,"CODE":2101,"_NAME":500002,"_DESC":500004,"GRADE":3}])", true);
    Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":200301,"VALUE":250}])", true);
    // The player holds 12 of the item.
    return std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{200301, 12});
  };
  // The looks capture `item` by value because they are stored and run after AddItemPopupLooks has
  // returned. A reference to the local lambda would be dangling by then.
  looks[typeid(Popup::UiPopupUseItem)] = {
      {"", [item](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         // The argument item() is evaluated before SetContents starts, so the tables are in place
         // when the popup reads them.
         f.As<Popup::UiPopupUseItem>()->SetContents(item(), 3);
       }},
      {"need", [item](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         f.As<Popup::UiPopupUseItem>()->SetContents(item(), 1)->SetNeedQuantity(1'200);
       }},
  };
  looks[typeid(Popup::UiPopupUseItemSingle)] = {
      {"", [item](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         f.As<Popup::UiPopupUseItemSingle>()->SetContents(item());
       }},
  };
  looks[typeid(Popup::UiPopupBuyItem)] = {
      {"", [item](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         // The gold lives in the shared store, so both looks of this popup set their own amount
         // before filling it. Here 25,000 covers the price of 1,200 many times over.
         auto cash = std::make_shared<Zov::Data::Target::CashData>();
         cash->gold = 25'000;
         Zov::Data::Manager::Common::SetCash(cash);
         // Just the id is taken from the item. The call to item() is still needed, since it loads
         // the rows that describe the id.
         f.As<Popup::UiPopupBuyItem>()->SetContents(item()->Id, 1'200, nullptr, kLongText, 4);
       }},
      {"short", [item](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         auto cash = std::make_shared<Zov::Data::Target::CashData>();
         // With 900 gold against a price of 1,200, the player cannot pay for even one.
         cash->gold = 900;
         Zov::Data::Manager::Common::SetCash(cash);
         f.As<Popup::UiPopupBuyItem>()->SetContents(item()->Id, 1'200, nullptr, "Speeds up one task by an hour.", 1, 500);
       }},
  };
  looks[typeid(Popup::UiPopupItemReward)] = {
      {"", [](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         std::vector<Zov::Data::Target::Item> rewards;
         // Five rewards, from item 200301 with 100 pieces to item 200305 with 500.
         for (int i = 0; i < 5; ++i) rewards.push_back({200301 + i, 100 * (i + 1)});
         f.As<Popup::UiPopupItemReward>()->SetContent(rewards);
       }},
  };
  looks[typeid(Popup::UiPopupZeroingReward)] = {
      {"", [](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         // This popup takes its rewards as a map from the id as text to the amount, here 10 to 60.
         // The ids all have six digits, so sorting them as text gives the same order as sorting
         // them as numbers.
         Zov::X::OrderedMap<std::string, int32_t> items;
         for (int i = 0; i < 6; ++i) items[std::to_string(200301 + i)] = 10 * (i + 1);
         f.As<Popup::UiPopupZeroingReward>()->SetContent(kLongText, items, nullptr);
       }},
  };
  looks[typeid(Popup::UiPopupSelectItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         namespace T = Zov::Table;
         // This load gives rows to the box, 300900, and to one of its contents, 200303. The other
         // four choices get none here.
         T::Manager::item_base.LoadTable(
             R"([{"KEY":300900,"KIND":19,"CODE":1902},{"KEY":200303,"_NAME":500001,"_DESC":500003}])", true);
         // From the box to its choices: item 300900 has VALUE 3009, row 3009 of item_group_reward
         // has GROUP1 3009, and five item_group rows carry CODE 3009. They offer 5, 10, 15, 20 and
         // 25 pieces.
         T::Manager::item_use.LoadTable(R"([{"KEY":300900,"VALUE":3009}])", true);
         T::Manager::item_group.LoadTable(
             R"([{"KEY":30091,"CODE":3009,"ITEM":200301,"NUM":5},{"KEY":30092,"CODE":3009,"ITEM":200302,"NUM":10},
                 {"KEY":30093,"CODE":3009,"ITEM":200303,"NUM":15},{"KEY":30094,"CODE":3009,"ITEM":200304,"NUM":20},
                 {"KEY":30095,"CODE":3009,"ITEM":200305,"NUM":25}])",
             true);
         T::Manager::item_group_reward.LoadTable(R"([{"KEY":3009,"GROUP1":3009}])", true);
         // Eight boxes are put in the shared inventory before the popup is filled, because
         // SetContentChange gets just the item's id and no count.
         auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
         inventory->Items[300900] = std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{300900, 8});
         Zov::Data::Manager::Common::SetInventory(inventory);
         auto popup = f.As<Popup::UiPopupSelectItem>();
         popup->SetContentChange(300900);
         // A choice can be made once the list has been filled. Counted from zero, index 2 is item
         // 200303, the one with a name and description above.
         popup->OnSelected(2);
       }},
  };
  looks[typeid(Popup::UiPopupExchangeItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         PrepareItemPopup();
         // Both exchanges take item 200301, of which the player holds 3 below. The first asks for
         // 5 and is out of reach. The second asks for 2, so it can be made once, leaving 1 piece
         // and giving 3 of item 200303.
         Zov::Table::Manager::item_swap.LoadTable(
             R"([{"KEY":910,"ITEM_KEY":200301,"ITEM_NUM":5,"RESULT_KEY":200302,"RESULT_NUM":1,"LIMIT":0},
                 {"KEY":911,"ITEM_KEY":200301,"ITEM_NUM":2,"RESULT_KEY":200303,"RESULT_NUM":3,"LIMIT":4}])",
             true);
         auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
         inventory->Items[200301] = std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{200301, 3});
         // The inventory replaces the one in the shared store and has to be there before Set,
         // which receives the item's id alone.
         Zov::Data::Manager::Common::SetInventory(inventory);
         f.As<Popup::UiPopupExchangeItem>()->Set(200301);
       }},
  };
}

// Registers the item popups at start-up. The object is not used by name, so the file must be
// linked into the test program for its looks to appear.
const LookArea kItemPopups(AddItemPopupLooks);

}  // namespace
}  // namespace UiWidgetsTest
