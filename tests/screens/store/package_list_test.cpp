// The package list as the package store and the special offer popup fill it:
// what a slot shows (limit lines by kind, reference price, marks, banner), a
// reused slot that keeps an unknown kind's line, the target row, and the
// details block that resizes a slot once per change and never again.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/package/ui_store_package.h"
#include "screens/store/package/ui_store_package_list.h"
#include "screens/store/purchase/store_purchase.h"
#include "support/panel_rows.h"
#include "ui/widgets/common/common_fixture.h"

namespace PackageListTest {
namespace {

namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;

P::PackageStoreProduct ListProduct(int32_t id, int32_t countType) {
  P::PackageStoreProduct p;
  p.ID = id;
  p.PRODUCT_KEY = 11;
  p.SHORTCUT = "pkg_" + std::to_string(id);
  p.BUY_COUNT_TYPE = countType;
  p.BUY_VALUE_1 = 7;
  p.BUY_LEFTOVER_COUNT = 3;
  p.SALE_PER = 300;
  p.GOLD_PAID = 2'500;
  p.BANNER = "banner_" + std::to_string(id);
  P::PackageStoreProductItem item;
  item.ITEM_ID = 11019999;  // no item_base row
  item.AMOUNT = 4;
  p.ITEM = {item};
  return p;
}

class PackageListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiStorePackage"});
    auto& seams = S::StorePurchaseSeamsOf();
    seams.GetPurchaseItemPriceDecimal = [](int32_t) { return 1.99f; };
    seams.GetPurchasePriceStringByCulture = [](int32_t) { return std::string("$1.99"); };
    seams.GetPurchaseCurrencySymbol = [](int32_t) { return std::string("$"); };
    page = Zov::UI_::OpenContent<S::UiStorePackage>(std::string("Packages"));
    ASSERT_TRUE(page);
    list = page->uiframePakcageList;
    ASSERT_TRUE(list);
  }
  void TearDown() override {
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    CommonFixture::TearDown();
  }
  void Show(const std::vector<P::PackageStoreProduct>& products, const std::string& shortcut = "", int32_t id = 0,
            bool details = true) {
    list->Set(products, shortcut, id, details);
    StepFrames(3);
  }
  std::vector<Ref<S::UiStorePackageListItem>> Slots() const {
    std::vector<Ref<S::UiStorePackageListItem>> slots;
    for (const auto& item : list->scrollview->ActivateItems()) {
      if (auto slot = item.Instance.As<S::UiStorePackageListItem>()) slots.push_back(slot);
    }
    return slots;
  }
  // The slot whose top edge is nearest the list's top edge.
  Ref<S::UiStorePackageListItem> TopSlot() const {
    const float clipTop = list->scrollview->ScrollView()->panel()->worldCorners()[1].y;
    Ref<S::UiStorePackageListItem> top;
    float best = 1e9f;
    for (const auto& slot : Slots()) {
      const float d = std::abs(slot->MyWidget()->worldCorners()[1].y - clipTop);
      if (!top || d < best) {
        top = slot;
        best = d;
      }
    }
    return top;
  }

  Ref<S::UiStorePackage> page;
  Ref<S::UiStorePackageList> list;
};

// Dragged up to its end by a finger at the real screen size, the list shows
// its last package whole above the free box row, and that package's buy
// button takes the tap.
TEST_F(PackageListTest, DraggedToItsEndTheListShowsTheLastPackageWholeWhereItsBuyButtonTakesTheTap) {
  std::vector<P::PackageStoreProduct> products;
  for (int32_t id = 5001; id <= 5005; ++id) products.push_back(ListProduct(id, 1));
  Show(products);
  const auto panel = list->scrollview->ScrollView()->panel();
  const auto lastSlot = [this] {
    for (const auto& slot : Slots()) {
      if (slot->MyWidget() && slot->labelInfo && slot->Product().ID == 5005) return slot;
    }
    return Ref<S::UiStorePackageListItem>();
  };
  const auto lastWhole = [&] {
    const auto slot = lastSlot();
    return slot && ZovTest::BelowTheMiddleWhenWhole(panel, slot->transform()).has_value();
  };
  ASSERT_FALSE(lastWhole()) << "the last package shows from the start: the case needs more";
  for (int i = 0; i < 12 && !lastWhole(); ++i) {
    const auto start = ZovTest::LowestWholeRow(panel, Slots());
    ASSERT_TRUE(start) << "no package shown whole to put a finger on";
    DragFrom(start->labelInfo->transform(), 400.0f);
    StepFrames(120);
  }
  ASSERT_TRUE(lastWhole()) << "the last package cannot be brought into view whole";
  const float before = lastSlot()->transform()->position().y;
  DragFrom(lastSlot()->labelInfo->transform(), 400.0f);
  StepFrames(120);
  EXPECT_NEAR(lastSlot()->transform()->position().y, before, 0.5f) << "the list goes on past its last package";
  TakeCalls();
  Tap(lastSlot()->buttonBuy);
  Settle();
  const auto calls = TakeCalls();
  ASSERT_FALSE(calls.empty()) << "the last package's buy button takes no tap";
  EXPECT_EQ(calls.front(), "/api/user/account/store/bm/product/check") << "a purchase starts with the list's check";
}

TEST_F(PackageListTest, ASlotShowsItsLimitByKindAndAnUnknownKindKeepsTheLineItHad) {
  struct Case {
    int32_t countType;
    std::string limit;
  };
  // Seven days a period, three left.
  const Case cases[] = {
      {0, "No purchase limit"},
      {1, "3 purchases left"},
      {2, "3 left every 7 days"},
      {3, "3 left today"},
      {4, Zov::Extension::ToLocalize(102506)},  // the sample table's row of this id
  };
  for (const auto& c : cases) {
    Show({ListProduct(5001, c.countType)});
    auto slot = TopSlot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->labelLimit->text(), c.limit) << "kind " << c.countType;
  }
  Show({ListProduct(5001, 1)});
  Show({ListProduct(5001, 5)});
  EXPECT_EQ(TopSlot()->labelLimit->text(), "3 purchases left") << "kind 5 leaves the reused slot's line";
}

TEST_F(PackageListTest, PricesMarksBannerAndContentsOfASlot) {
  auto marked = ListProduct(5001, 0);
  marked.TAG = 2;
  Show({marked});
  auto slot = TopSlot();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->labelPricePrev->text(), "$5") << "1.99 x 300% = 5.97, cut toward zero";
  // It reads struck through, not as a second price: the line lies across
  // its printed text, a little past both ends.
  const auto strike = slot->labelPricePrev->transform()->Find("lineStrike");
  ASSERT_TRUE(strike && strike->sceneObject()->activeInHierarchy()) << "no line across the price before the sale";
  const float printed = slot->labelPricePrev->printedSize().x;
  EXPECT_GT(printed, 0.0f);
  EXPECT_EQ(strike->sceneObject()->GetComponent<Widgets::Sprite>()->width(), static_cast<int>(std::lround(printed)) + 4);
  EXPECT_EQ(strike->position().y, slot->labelPricePrev->transform()->position().y);
  EXPECT_EQ(slot->labelPrice->text(), "$1.99");
  EXPECT_EQ(slot->labelDiscount->text(), "300%");
  EXPECT_EQ(slot->labelCredit->text(), "2,500");
  EXPECT_FALSE(slot->spriteIconNew->sceneObject()->activeSelf());
  EXPECT_TRUE(slot->spriteIconHot->sceneObject()->activeSelf());
  EXPECT_EQ(slot->packageimage->MainName(), "banner_5001");
  EXPECT_FALSE(slot->widgetPkgTime->sceneObject()->activeSelf()) << "no end of sale";

  // No sale percentage and no banner, in the same slot.
  auto plain = ListProduct(5001, 0);
  plain.SALE_PER = 0;
  plain.BANNER.clear();
  Show({plain});
  slot = TopSlot();
  EXPECT_EQ(slot->labelPricePrev->text(), "$0");
  EXPECT_FALSE(slot->packageimage->sceneObject()->activeSelf());
  EXPECT_EQ(slot->packageimage->MainName(), "");
  EXPECT_FALSE(slot->spriteIconHot->sceneObject()->activeSelf()) << "the last product's mark is cleared";
  std::vector<Ref<S::UiStorePackageListItemScrollItem>> contents;
  for (const auto& item : slot->scrollview->ActivateItems()) {
    if (auto c = item.Instance.As<S::UiStorePackageListItemScrollItem>()) contents.push_back(c);
  }
  ASSERT_EQ(contents.size(), 1u);
  EXPECT_EQ(contents[0]->labelName->text(), "") << "an item without a row shows its icon with no name";
}

// The store shows its localised price as it stands; a text with no number in
// it ("Free") gives no reference price and must not stop the slot's fill.
// The product's picture shows whole: the buy button, the sale's time and
// the product's text lie beside it, none over it.
TEST_F(PackageListTest, NothingOfTheSlotLiesOverTheProductsPicture) {
  Show({ListProduct(5001, 0)});
  auto slot = TopSlot();
  ASSERT_TRUE(slot && slot->packageimage && slot->buttonBuy && slot->widgetPkgTime && slot->labelInfo);
  const auto box = [](const Engine::Ref<Engine::SceneObject>& object) {
    auto widget = object->GetComponent<Widgets::Widget>();
    return widget ? widget->worldCorners() : std::array<Engine::Vector3, 4>{};
  };
  const auto picture = box(slot->packageimage->sceneObject());
  ASSERT_GT(picture[2].x - picture[0].x, 0.0f);
  for (const auto& [name, object] : {std::pair{"the buy button", slot->buttonBuy->sceneObject()},
                                     std::pair{"the sale's time", slot->widgetPkgTime->sceneObject()},
                                     std::pair{"the product's text", slot->labelInfo->sceneObject()}}) {
    const auto other = box(object);
    const bool apart = other[2].x <= picture[0].x || other[0].x >= picture[2].x || other[1].y <= picture[0].y ||
                       other[0].y >= picture[1].y;
    EXPECT_TRUE(apart) << name << " lies over the product's picture";
  }
}

TEST_F(PackageListTest, APriceTextWithoutANumberShowsNoReferencePriceAndTheRestOfTheSlot) {
  S::StorePurchaseSeamsOf().GetPurchaseItemPriceDecimal = [](int32_t) -> float {
    throw std::invalid_argument("the price is not one number");
  };
  S::StorePurchaseSeamsOf().GetPurchasePriceStringByCulture = [](int32_t) { return std::string("Free"); };
  auto product = ListProduct(5001, 1);
  product.TAG = 2;
  Show({product});
  auto slot = TopSlot();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->labelPricePrev->text(), "$0");
  EXPECT_EQ(slot->labelPrice->text(), "Free");
  EXPECT_EQ(slot->labelLimit->text(), "3 purchases left");
  EXPECT_TRUE(slot->spriteIconHot->sceneObject()->activeSelf());
  EXPECT_EQ(slot->packageimage->MainName(), "banner_5001");
}

TEST_F(PackageListTest, TheTargetIsTheFirstProductThatMatchesTheShortcutOrTheId) {
  std::vector<P::PackageStoreProduct> products;
  for (int32_t id = 5001; id <= 5006; ++id) products.push_back(ListProduct(id, 0));
  // The id names the fourth, the shortcut the fifth: the fourth comes first.
  Show(products, "pkg_5005", 5004);
  StepFrames(3);
  ASSERT_TRUE(TopSlot());
  EXPECT_EQ(TopSlot()->Product().ID, 5004);
  Show(products, "pkg_5002", 5005);
  StepFrames(3);
  EXPECT_EQ(TopSlot()->Product().ID, 5002);
  Show(products, "", 0);
  StepFrames(3);
  EXPECT_EQ(TopSlot()->Product().ID, 5001) << "no target: the list starts at its front";
}

// The slot's bottom edge under the package block's, in the slot's parent's space.
float BottomGap(const Ref<S::UiStorePackageListItem>& slot) {
  auto space = slot->transform()->parent();
  const float mine = space->InverseTransformPoint(slot->MyWidget()->worldCorners()[0]).y;
  const float block = space->InverseTransformPoint(slot->widgetPkg->worldCorners()[0]).y;
  return mine - block;
}

TEST_F(PackageListTest, TheDetailsBlockFlipPlacesTheSlotsBottomUnderThePackageBlockOnce) {
  auto products = std::vector<P::PackageStoreProduct>{ListProduct(5001, 1), ListProduct(5002, 1)};
  Show(products, "", 0, false);
  auto slots = Slots();
  ASSERT_FALSE(slots.empty());
  for (const auto& slot : slots) {
    EXPECT_FALSE(slot->widgetPkgInfo->sceneObject()->activeSelf());
    // The template's bottom offset: 186 under the package block.
    EXPECT_NEAR(BottomGap(slot), -186.0f, 3.0f);
    EXPECT_FALSE(slot->MyWidget()->bottomAnchor.target) << "anchored only while it is placed";
  }
  Show(products, "", 0, true);
  for (const auto& slot : Slots()) {
    EXPECT_TRUE(slot->widgetPkgInfo->sceneObject()->activeSelf());
    EXPECT_NEAR(BottomGap(slot), -186.0f, 3.0f);
  }
}

}  // namespace
}  // namespace PackageListTest
