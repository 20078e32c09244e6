// The item rows' own part of the item list: the value text from the item's
// use row, the owned count (none for an item not owned), the price as plain
// digits in red when the gold falls short, and an entity whose unset
// callbacks read as nothing, with gold as the payment kind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/payment.h"

namespace CommanderItemListTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using ItemList = Zov::Scene::Ui::Content::Commander::UiFrameItemList;
using Row = Zov::Scene::Ui::Content::Commander::UiFrameItem;

class UiFrameItemListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiFrameItemList"});
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":130101,"VALUE":50,"TEXT":"+50"}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(UiFrameItemListTest, RowsShowValueCountAndAPlainPriceThatTurnsRedWhenGoldIsShort) {
  P::Inventory inventory;
  P::Item held;
  held.item_id = "130101";
  held.amount = 12;
  inventory.items[held.item_id] = held;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Inventory>(inventory),
                                        std::make_shared<P::Cash>(int64_t{1'499})});
  auto list = mode->OpenUiFrame<ItemList>(false);
  ASSERT_TRUE(list);
  auto entity = std::make_shared<ItemList::Entity>();
  entity->_onName = [](int32_t id) { return "item " + std::to_string(id); };
  entity->_onIsOwned = [](int32_t id) { return id == 130101; };
  entity->_onIsBuyAndUse = [](int32_t id) { return id != 130199; };
  entity->_onPrice = [](int32_t id) { return id == 130102 ? 1'500 : 900; };
  std::vector<int32_t> clicked;
  entity->_onClick = [&clicked](int32_t id) { clicked.push_back(id); };
  list->SetItemList({130101, 130102, 130103, 130199}, entity);
  StepFrames(3);
  EXPECT_EQ(list->ShownItems(), (std::vector<int32_t>{130101, 130102, 130103})) << "neither owned nor sold: no row";

  auto owned = list->RowOf(130101);
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->labelItemValue->text(), "+50");
  EXPECT_EQ(owned->labelItemCount->text(), "12");
  EXPECT_FALSE(Shown(owned->labelPrice));
  EXPECT_FALSE(Shown(owned->widgetPriceIcon));
  EXPECT_EQ(owned->spriteButton->spriteName, Row::kSpriteUse);

  auto dear = list->RowOf(130102);
  ASSERT_TRUE(dear);
  EXPECT_EQ(dear->labelItemValue->text(), "") << "no use row";
  EXPECT_EQ(dear->labelItemCount->text(), "") << "not owned";
  EXPECT_TRUE(Shown(dear->labelPrice));
  EXPECT_EQ(dear->labelPrice->text(), "1500") << "plain digits";
  EXPECT_EQ(dear->labelPrice->color, Engine::Color(1, 0, 0));
  EXPECT_EQ(dear->spriteButton->spriteName, Row::kSpriteBuy);
  auto cheap = list->RowOf(130103);
  ASSERT_TRUE(cheap);
  EXPECT_NE(cheap->labelPrice->color, Engine::Color(1, 0, 0)) << "gold covers 900";

  Tap(dear->button);
  Tap(owned->button);
  EXPECT_EQ(clicked, (std::vector<int32_t>{130102, 130101})) << "each row clicks with its own item";

  // A second list replaces the rows; the entity's unset reads are neutral.
  auto bare = std::make_shared<ItemList::Entity>();
  bare->_onIsBuyAndUse = [](int32_t) { return true; };
  list->SetItemList({130103}, bare);
  StepFrames(3);
  EXPECT_EQ(list->ShownItems(), (std::vector<int32_t>{130103}));
  EXPECT_EQ(list->VisibleItems().size(), 1u);
  EXPECT_EQ(list->PooledCount(), 2u) << "the rows of the first list wait for reuse; none is destroyed";
  auto row = list->RowOf(130103);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->labelName->text(), "");
  EXPECT_EQ(row->labelPrice->text(), "0");
  EXPECT_EQ((*bare)[130103].PriceItem(), std::type_index(typeid(Zov::Scene::Ui::PaymentGold)));
  Tap(row->button);
  EXPECT_EQ(clicked.size(), 2u) << "no click callback: nothing happens";
}

// Without a sort the rows keep the order of the ids; a sort set after the
// fill orders them at the table's next layout, and a bigger list copies only
// the rows the pool cannot give.
TEST_F(UiFrameItemListTest, RowsFollowTheIdsUntilASortOrdersThem) {
  auto list = mode->OpenUiFrame<ItemList>(false);
  ASSERT_TRUE(list);
  auto entity = std::make_shared<ItemList::Entity>();
  entity->_onIsBuyAndUse = [](int32_t) { return true; };
  list->SetItemList({3, 1, 2}, entity);
  StepFrames(2);
  EXPECT_EQ(list->ShownItems(), (std::vector<int32_t>{3, 1, 2}));
  list->SetOnSort([](const Ref<Row>& a, const Ref<Row>& b) { return a->ItemId() - b->ItemId(); });
  list->Refresh();
  StepFrames(2);
  EXPECT_EQ(list->ShownItems(), (std::vector<int32_t>{1, 2, 3}));
  // The layout follows the order: each row sits below the one before it.
  const auto y = [&list](int32_t id) { return list->RowOf(id)->transform()->localPosition().y; };
  EXPECT_GT(y(1), y(2));
  EXPECT_GT(y(2), y(3));

  list->SetItemList({5, 4, 3, 2, 1}, entity);
  StepFrames(2);
  EXPECT_EQ(list->ShownItems(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list->VisibleItems().size() + list->PooledCount(), 5u);
  list->SetItemList({9}, entity);
  list->SetItemList({8, 7}, entity);
  EXPECT_EQ(list->VisibleItems().size() + list->PooledCount(), 5u) << "as many rows as the largest list";
}

}  // namespace
}  // namespace CommanderItemListTest
