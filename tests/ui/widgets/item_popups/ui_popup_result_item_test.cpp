// The result-item popup: its list of produced items, its two bottom styles
// and the layout that stacks title, list and bottom inside the background.
#include <gtest/gtest.h>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_result_item.h"
#include "item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace R = Zov::Scene::Ui::Content::Popup::ResultItem;
using R::Bottom::UiFrameBottomStyleOneButton;
using R::Bottom::UiFrameBottomStyleUseItem;
using R::UiPopupResultItem;
using Widgets::Pivot;

// Each test opens the popup on the real item table and frames loaded here. The helpers below fill
// it, and the tests then read the list, labels and positions it built. The use-item style is the
// one case a test sets up by hand, since its data has two actions.
class UiPopupResultItemTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    // Names from texts the string table holds.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([
      {"KEY":5,"_NAME":100001,"GRADE":1},{"KEY":7,"_NAME":101656,"GRADE":2},
      {"KEY":9,"_NAME":101654,"GRADE":3},{"KEY":11,"_NAME":101668,"GRADE":1},
      {"KEY":13,"_NAME":101671,"GRADE":1}])", false));
    // Both bottom styles are installed with the popup because the tests open it with either one,
    // and the icon frame because they read the item icon inside each slot.
    InstallFrames({"ui_frame/UiIconItem", "ui_frame/UiPopupResultItem", "ui_frame/UiFrameBottomStyleOneButton",
                   "ui_frame/UiFrameBottomStyleUseItem"});
  }
  // Opens the popup with the one-button bottom and fills it. If opening fails it returns the empty
  // reference at once, so callers assert on the result before they use it.
  Ref<UiPopupResultItem> OpenOneButton(std::vector<R::ResultItem> items, std::string title, std::string button,
                                       std::function<void()> onClick) {
    auto popup = OpenPopup<UiPopupResultItem>();
    if (!popup) return popup;
    R::Bottom::OneButtonData data;
    data.titleButton = std::move(button);
    data.onClick = std::move(onClick);
    // The items and the style with its title are handed over first and Refresh comes last, so the
    // list and layout the tests read are built from the complete data.
    popup->SetData(items)->SetPopupStyle<UiFrameBottomStyleOneButton>(data, title);
    popup->Refresh();
    return popup;
  }
  // The row is used without a null check, so the key must be one that SetUp loads: 5, 7, 9, 11 or
  // 13.
  static std::string NameOf(int key) { return Zov::Table::Manager::item_base.GetItem(key)->NAME(); }
};

TEST_F(UiPopupResultItemTest, TheRecordReadsTextsAsNumbersOrZero) {
  struct Case {
    R::ResultItem item;
    int key, count;
  };
  // Key and count are read independently. Spaces around a number are accepted, so " 42 " gives 42.
  // Text that is no number gives 0, and so does 99999999999, which is above the 32-bit limit of
  // 2147483647, while the count 12 beside it is still read.
  const Case cases[] = {
      {R::ResultItem(7, 3), 7, 3},
      {R::ResultItem("200301", 12), 200301, 12},
      {R::ResultItem(" 42 ", "-5"), 42, -5},
      {R::ResultItem("gold", "x"), 0, 0},
      {R::ResultItem("99999999999", "12"), 0, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.item._itemKey, c.key);
    EXPECT_EQ(c.item._itemCount, c.count);
  }
}

TEST_F(UiPopupResultItemTest, OneItemTakesTheLargeSlotSeveralTakeOneSmallSlotEach) {
  auto popup = OpenOneButton({R::ResultItem(7, 3)}, "Crafted", "", nullptr);
  ASSERT_TRUE(popup);
  auto list = popup->uiframeResultItemList;
  ASSERT_EQ(list->Slots().size(), 1u);
  // rfind with position 0 matches only at the start of the string, so this tests that the slot's
  // name begins with the name of the template it was made from.
  EXPECT_EQ(list->Slots()[0]->sceneObject()->name().rfind(list->frameResultItem->sceneObject()->name(), 0), 0u);
  EXPECT_EQ(list->Slots()[0]->labelName->text(), NameOf(7));
  EXPECT_EQ(list->Slots()[0]->itemSlot->IconItem()->ItemKey(), 7);
  ASSERT_TRUE(popup->Close());

  // The keys are deliberately out of order, so a list that sorted its items instead of keeping the
  // given order would fail in the loop below.
  const std::vector<int> keys = {5, 9, 7, 11, 13};
  std::vector<R::ResultItem> items;
  for (int k : keys) items.emplace_back(k, k * 10);
  popup = OpenOneButton(items, "Crafted", "", nullptr);
  ASSERT_TRUE(popup);
  list = popup->uiframeResultItemList;
  // The size is asserted before the loop, because the loop indexes the slots by the positions of
  // the keys.
  ASSERT_EQ(list->Slots().size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto& slot = list->Slots()[i];
    EXPECT_EQ(slot->sceneObject()->name().rfind(list->frameResultItems->sceneObject()->name(), 0), 0u);
    EXPECT_EQ(slot->itemSlot->IconItem()->ItemKey(), keys[i]);
    EXPECT_EQ(slot->labelName->text(), NameOf(keys[i]));
    // activeInHierarchy also requires every parent to be active, so a slot switched on under a
    // hidden parent would fail here.
    EXPECT_TRUE(slot->sceneObject()->activeInHierarchy());
  }
  EXPECT_FALSE(list->frameResultItem->sceneObject()->activeSelf()) << "the templates stay hidden";
  EXPECT_FALSE(list->frameResultItems->sceneObject()->activeSelf());
}

TEST_F(UiPopupResultItemTest, TheListGrowsByRowsAndThePopupStacksItsAreasInsideTheBackground) {
  // The row counts in the cases are worked out for four columns, so the table's own column count
  // is asserted against this before any height is compared.
  const int columns = 4;
  struct Case {
    int n;
    int rows;
  };
  // Five items need a second row and nine a third, while an empty list still counts as one row. A
  // single item is left out because it takes the large slot, whose height is not the one measured
  // below.
  for (const Case c : {Case{0, 1}, Case{2, 1}, Case{4, 1}, Case{5, 2}, Case{9, 3}}) {
    SCOPED_TRACE(c.n);
    std::vector<R::ResultItem> items;
    for (int i = 0; i < c.n; ++i) items.emplace_back(5, i + 1);
    auto popup = OpenOneButton(items, "T", "", nullptr);
    ASSERT_TRUE(popup);
    auto list = popup->uiframeResultItemList;
    ASSERT_EQ(list->tableResultItemList->columns, columns);
    // The height comes from the small template and not from a built slot, so it can also be read
    // when the list is empty.
    const int slotHeight = list->frameResultItems->GetComponent<Widgets::Widget>()->height();
    const int height = list->Widget()->height();
    // The list has a minimum height of 200. With slots 150 high, for example, one row would still
    // give 200 and two rows 300.
    EXPECT_EQ(height, std::max(200, slotHeight * c.rows));

    const int top = popup->widgetTop->height();
    const int bottom = popup->uiFrameBottomStyle->ContentHeight();
    EXPECT_EQ(popup->spriteBg->height(), top + height + bottom);
    // From the top edge down: title area, list, bottom, each edge to edge.
    const float half = (top + height + bottom) / 2.0f;
    EXPECT_FLOAT_EQ(popup->widgetTop->transform()->localPosition().y,
                    UiPopupResultItem::GetNewFrameLocalPositionY(half, top, popup->widgetTop->pivot()));
    EXPECT_FLOAT_EQ(list->transform()->localPosition().y,
                    UiPopupResultItem::GetNewFrameLocalPositionY(half - top, height, list->Widget()->pivot()));
    auto style = popup->uiFrameBottomStyle.As<UiFrameBottomStyleOneButton>();
    // The bottom's root is expected at the middle of its area, so half of its height is taken off
    // below the list's lower edge.
    EXPECT_FLOAT_EQ(style->widgetRoot->transform()->localPosition().y, half - top - height - bottom / 2.0f);
    EXPECT_FLOAT_EQ(popup->bgCollider->size.y, static_cast<float>(top + height + bottom))
        << "the collider follows the background";
    ASSERT_TRUE(popup->Close());
  }
  // The rule itself, for each row of pivots.
  EXPECT_FLOAT_EQ(UiPopupResultItem::GetNewFrameLocalPositionY(100, 40, Pivot::TopLeft), 100);
  // A pivot in the middle row lies half the height below the top edge, 100 - 20 = 80, and one in
  // the bottom row the full height below it, 100 - 40 = 60.
  EXPECT_FLOAT_EQ(UiPopupResultItem::GetNewFrameLocalPositionY(100, 40, Pivot::Right), 80);
  EXPECT_FLOAT_EQ(UiPopupResultItem::GetNewFrameLocalPositionY(100, 40, Pivot::Bottom), 60);
}

TEST_F(UiPopupResultItemTest, EveryBottomButtonClosesThePopupFirstThenRunsItsAction) {
  std::vector<std::string> got;
  Ref<UiPopupResultItem> popup;
  // One button: the default texts, then the action after the close.
  popup = OpenOneButton({R::ResultItem(7, 1)}, "", "", [&] { got.push_back(popup->IsOpened() ? "open" : "closed"); });
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupName->text(), Zov::Extension::ToLocalize(UiPopupResultItem::kTextDefaultTitle));
  EXPECT_EQ(popup->labelPopupName->text(), "Notice");
  auto one = popup->uiFrameBottomStyle.As<UiFrameBottomStyleOneButton>();
  ASSERT_TRUE(one);
  EXPECT_EQ(one->labelButton1->text(), "OK");
  Tap(one->button1);
  EXPECT_EQ(got, (V{"closed"}));
  EXPECT_FALSE(popup->uiFrameBottomStyle);

  // Use item: its cost and icon, and each of its two buttons.
  for (const bool useItem : {true, false}) {
    SCOPED_TRACE(useItem ? "use item" : "confirm");
    got.clear();
    popup = OpenPopup<UiPopupResultItem>();
    ASSERT_TRUE(popup);
    R::Bottom::UseItemData data;
    data.titleUseItemButton = "Again";
    data.useItemKey = 9;
    data.useItemCount = 3;
    // The action gets the key and count from the data, so 9 and 3 give the text "use 9x3 closed".
    data.onUseItem = [&](int32_t key, int32_t count) {
      got.push_back("use " + std::to_string(key) + "x" + std::to_string(count) + (popup->IsOpened() ? " open" : " closed"));
    };
    data.titleConfirmButton = "Done";
    data.onConfirm = [&] { got.push_back(popup->IsOpened() ? "confirm open" : "confirm closed"); };
    popup->SetData({R::ResultItem(5, 2), R::ResultItem(7, 4)})->SetPopupStyle<UiFrameBottomStyleUseItem>(data, "Made");
    popup->Refresh();
    auto use = popup->uiFrameBottomStyle.As<UiFrameBottomStyleUseItem>();
    ASSERT_TRUE(use);
    EXPECT_EQ(popup->labelPopupName->text(), "Made");
    // The cost is shown as a negative number, so a count of 3 reads "-3".
    EXPECT_EQ(use->labelConsumeCount->text(), "-3");
    EXPECT_EQ(use->labelUseItemButton->text(), "Again");
    EXPECT_EQ(use->labelConfirmButton->text(), "Done");
    EXPECT_FALSE(use->spriteItemIcon->spriteName.empty());
    Tap(useItem ? use->buttonUseitem : use->buttonConfirm);
    // Comparing the whole list also proves that the other button's action did not run.
    EXPECT_EQ(got, (V{useItem ? "use 9x3 closed" : "confirm closed"}));
    EXPECT_FALSE(popup->IsOpened());
  }

  // Closing the popup itself forgets the bottom frame without running an action.
  got.clear();
  popup = OpenOneButton({}, "T", "Go", [&] { got.push_back("ran"); });
  ASSERT_TRUE(popup);
  auto bottom = popup->uiFrameBottomStyle;
  EXPECT_EQ(bottom.As<UiFrameBottomStyleOneButton>()->labelButton1->text(), "Go");
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(popup->uiFrameBottomStyle);
  EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace UiWidgetsTest
