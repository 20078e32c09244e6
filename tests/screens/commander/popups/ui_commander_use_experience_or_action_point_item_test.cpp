// The commander's experience and action-point item page: its header of the
// mode, the products owned or sold by SORT, a row that opens the count popup
// (at the owned count for items used whole), the gold store offered when the
// gold falls short, the page that closes without experience items, and the
// use-all request of every owned experience item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/store_tables.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/commander_item_page_seams.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_message.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderItemPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Page = Zov::Scene::Ui::Content::Commander::UiCommanderUseExperienceOrActionPointItem;
using Count = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Message = Zov::Scene::Ui::Content::Commander::UiPopupMessage;
using Zov::Extension::ToLocalize;

// Action points: 1301 items a (SORT 3, sold), b (SORT 1, sold, used whole),
// c (not sold); experience: 1312 items x and y.
constexpr int32_t kA = 13010001, kB = 13010002, kC = 13010003, kX = 13120001, kY = 13120002;

class CommanderItemPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiCommanderUseExperienceOrActionPointItem", "UiFrameItemList", "UiPopupItemSliderCount", "UiPopupMessage"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":13010001,"KIND":13,"CODE":1301,"INVEN_BTN":2},{"KEY":13010002,"KIND":13,"CODE":1301,"INVEN_BTN":3},
            {"KEY":13010003,"KIND":13,"CODE":1301,"INVEN_BTN":2},{"KEY":13120001,"KIND":13,"CODE":1312,"INVEN_BTN":2},
            {"KEY":13120002,"KIND":13,"CODE":1312,"INVEN_BTN":2}])",
        false));
    ASSERT_TRUE(T::Manager::item_use.LoadTable(
        R"([{"KEY":13010001,"VALUE":50,"TEXT":"+50"},{"KEY":13010002,"VALUE":10,"TEXT":"+10"},{"KEY":13120001,"VALUE":100},{"KEY":13120002,"VALUE":1000000}])",
        false));
    ASSERT_TRUE(T::Manager::store_consume.LoadTable(
        R"([{"KEY":701,"KIND":3,"ITEM":13010001,"SORT":3,"IS_SELL":1,"CASH":100,"_NAME":500013},
            {"KEY":702,"KIND":3,"ITEM":13010002,"SORT":1,"IS_SELL":1,"CASH":40,"_NAME":500015},
            {"KEY":703,"KIND":3,"ITEM":13010003,"SORT":2,"IS_SELL":0,"CASH":10},
            {"KEY":704,"KIND":6,"ITEM":13120001,"SORT":1,"IS_SELL":1,"CASH":80},
            {"KEY":705,"KIND":6,"ITEM":13120002,"SORT":2,"IS_SELL":1,"CASH":90}])",
        false));
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":1,"EXP":200,"EXP_STACK":200},{"LEVEL":2,"EXP":300,"EXP_STACK":500},{"LEVEL":3,"EXP":500,"EXP_STACK":1000}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"3"},{"KEY":"ENERGY_MAX","VALUE":"100"}])", false));
    Zov::Scene::Ui::Content::Commander::InstallCommanderItemPageSeams();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [this](const std::string& node, bool,
                                                              std::function<void()>) { nodes.push_back(node); };
    auto commander = std::make_shared<P::Commander>();
    commander->level = 2;
    commander->exp = 120;
    auto points = std::make_shared<P::ActionPoint>();
    points->action_point = 45;
    Zov::Data::Manager::UpdateSourceData({commander, points, std::make_shared<P::Cash>(int64_t{100})});
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Commander::CommanderItemPageSeamsOf() = {};
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_use.dicData.Clear();
    T::Manager::store_consume.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Own(const std::vector<std::pair<int32_t, int32_t>>& owned) {
    P::Inventory inventory;
    for (const auto& [id, count] : owned) {
      P::Item item;
      item.item_id = std::to_string(id);
      item.amount = count;
      inventory.items[item.item_id] = item;
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Inventory>(inventory)});
    StepFrames(2);
  }
  Ref<Page> OpenPage(Page::Type type) {
    auto page = Zov::UI_::OpenContent<Page>(ToLocalize(102192));
    if (page) page->SetUseItemType(type);
    StepFrames(25);
    return page;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::vector<std::string> nodes;
};

TEST_F(CommanderItemPageTest, ActionPointModeListsOwnedAndSoldItemsBySortAndOpensTheCountPopup) {
  Own({{kA, 4}, {kB, 6}});
  auto page = OpenPage(Page::Type::ActionPoint);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelActionPointValue->text(), "45 / 100");
  EXPECT_EQ(page->labelActionPointTitle->text(), ToLocalize(102192));
  EXPECT_TRUE(Shown(page->widgetActionPoint));
  EXPECT_FALSE(Shown(page->widgetExperience));
  EXPECT_FALSE(Shown(page->widgetBottom)) << "no use-all in action-point mode";
  ASSERT_TRUE(page->ItemList());
  EXPECT_EQ(page->ItemList()->ShownItems(), (std::vector<int32_t>{kB, kA})) << "SORT ascending; c is neither";

  // An item used whole starts at the owned count; another at one.
  Tap(page->ItemList()->RowOf(kB)->button);
  StepFrames(25);
  auto count = Zov::UI_::GetTopPopup<Count>();
  ASSERT_TRUE(count) << "the count popup";
  EXPECT_EQ(count->slider->value(), 6);
  count->Close();
  StepFrames(25);
  Tap(page->ItemList()->RowOf(kA)->button);
  StepFrames(25);
  count = Zov::UI_::GetTopPopup<Count>();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->slider->value(), 1);
}

TEST_F(CommanderItemPageTest, BuyingNeedsTheGoldOfThePriceElseTheGoldStoreIsOffered) {
  Own({});
  auto page = OpenPage(Page::Type::ActionPoint);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ItemList()->ShownItems(), (std::vector<int32_t>{kB, kA}));
  // Gold 100 pays a's 100: the count popup opens to buy.
  Tap(page->ItemList()->RowOf(kA)->button);
  StepFrames(25);
  auto count = Zov::UI_::GetTopPopup<Count>();
  ASSERT_TRUE(count);
  count->Close();
  StepFrames(25);
  // One gold less: the store is offered instead.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{99})});
  StepFrames(2);
  Tap(page->ItemList()->RowOf(kA)->button);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Count>());
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(Page::kTextGoldShort)});
  EXPECT_EQ(ui->boxes.back().ok, ToLocalize(Page::kTextGoToStore));
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(nodes, std::vector<std::string>{Page::kCreditStoreNode});
}

// The rows go back to a pool when the inventory changes and come out again
// for other items: a reused row must show its new item whole, never a part
// of the one it showed before.
TEST_F(CommanderItemPageTest, ARowReusedForAnotherItemShowsThatItemWhole) {
  using Row = Zov::Scene::Ui::Content::Commander::UiFrameItem;
  Own({{kA, 4}, {kB, 6}});
  auto page = OpenPage(Page::Type::ActionPoint);
  ASSERT_TRUE(page);
  auto list = page->ItemList();
  ASSERT_TRUE(list);
  const Ref<Row> firstA = list->RowOf(kA);
  const Ref<Row> firstB = list->RowOf(kB);
  ASSERT_TRUE(firstA && firstB);
  EXPECT_EQ(firstB->labelItemCount->text(), "6");
  EXPECT_FALSE(Shown(firstB->labelPrice));

  // a is used up: it is still sold, so it stays, now for sale.
  Own({{kB, 6}});
  EXPECT_EQ(list->ShownItems(), (std::vector<int32_t>{kB, kA}));
  EXPECT_EQ(list->VisibleItems().size() + list->PooledCount(), 2u) << "no row is copied while pooled ones wait";
  const Ref<Row> a = list->RowOf(kA);
  const Ref<Row> b = list->RowOf(kB);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a.Get(), firstB.Get()) << "the last row hidden is the first reused";
  EXPECT_EQ(b.Get(), firstA.Get());

  struct Expect {
    const char* what;
    Ref<Row> row;
    int32_t id;
    std::string name, value, count, button, sprite;
    bool priceShown;
  };
  const Expect cases[] = {
      {"a, for sale, in b's old row", a, kA, ToLocalize(500013), "+50", "", ToLocalize(Row::kTextBuy), Row::kSpriteBuy,
       true},
      {"b, owned, in a's old row", b, kB, ToLocalize(500015), "+10", "6", ToLocalize(Row::kTextUse), Row::kSpriteUse,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.row->ItemId(), c.id);
    EXPECT_EQ(c.row->labelName->text(), c.name);
    EXPECT_EQ(c.row->labelItemValue->text(), c.value);
    EXPECT_EQ(c.row->labelItemCount->text(), c.count);
    EXPECT_EQ(c.row->labelButton->text(), c.button);
    EXPECT_EQ(c.row->spriteButton->spriteName, c.sprite);
    EXPECT_EQ(Shown(c.row->labelPrice), c.priceShown);
    EXPECT_EQ(Shown(c.row->widgetPriceIcon), c.priceShown);
    EXPECT_EQ(Shown(c.row->widgetPricePadding), c.priceShown);
  }
  EXPECT_EQ(a->labelPrice->text(), "100");

  // The reused rows act for their new items: b, used whole, opens the count
  // popup at its six; a, one gold short of its price, offers the store.
  Tap(b->button);
  StepFrames(25);
  auto count = Zov::UI_::GetTopPopup<Count>();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->slider->value(), 6);
  count->Close();
  StepFrames(25);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{99})});
  StepFrames(2);
  Tap(a->button);
  StepFrames(25);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(Page::kTextGoldShort)});
}

TEST_F(CommanderItemPageTest, ExperienceModeWithoutExperienceItemsClosesAtOnce) {
  Own({{kA, 4}});
  auto page = OpenPage(Page::Type::Experience);
  ASSERT_TRUE(page);
  StepFrames(25);
  EXPECT_FALSE(page->IsOpened()) << "experience items on sale do not keep it open";
}

TEST_F(CommanderItemPageTest, UseAllSpendsEveryOwnedExperienceItemInOneRequest) {
  Own({{kX, 3}, {kY, 2500}, {kA, 4}});
  auto page = OpenPage(Page::Type::Experience);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->IsOpened());
  EXPECT_EQ(page->labelExperienceTitle->text(), "Lv.2");
  EXPECT_EQ(page->labelExperienceValue->text(), "120 / 300");
  EXPECT_TRUE(Shown(page->widgetBottom));
  EXPECT_EQ(page->labelUseAllButton->text(), ToLocalize(Page::kTextUseAll));
  // 3 x 100 + 2,500 x 1,000,000 passes 2^31.
  EXPECT_EQ(Page::GetGainValue({{"13120001", 3}, {"13120002", 2500}}), int64_t{2'500'000'300});
  // Counts and values at the top of their range add up past 64 bits: the gain
  // is held at the largest number.
  ASSERT_TRUE(T::Manager::item_use.LoadTable(
      R"([{"KEY":1,"VALUE":2147483647},{"KEY":2,"VALUE":2147483647},{"KEY":3,"VALUE":2147483647}])", false));
  EXPECT_EQ(Page::GetGainValue({{"1", INT32_MAX}, {"2", INT32_MAX}, {"3", INT32_MAX}}), INT64_MAX);
  ASSERT_TRUE(T::Manager::item_use.LoadTable(
      R"([{"KEY":13010001,"VALUE":50,"TEXT":"+50"},{"KEY":13010002,"VALUE":10,"TEXT":"+10"},{"KEY":13120001,"VALUE":100},{"KEY":13120002,"VALUE":1000000}])",
      false));

  Tap(page->buttonUseAll);
  StepFrames(25);
  auto message = Zov::UI_::GetTopPopup<Message>();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->labelTitle->text(), ToLocalize(Page::kTextNotice));
  EXPECT_EQ(message->labelContent.at(0)->text(), ToLocalize(Page::kTextUseAllAsk));
  TakeCalls();
  answers["/api/commander/exp/use_item"] = R"({"status":0,"exp":400,"level":3,"item_info":[]})";
  Tap(message->buttonRight);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/exp/use_item"});
  EXPECT_NE(bodies.back().find(R"("13120001":3)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("13120002":2500)"), std::string::npos) << "action points are not spent";
  EXPECT_EQ(bodies.back().find("13010001"), std::string::npos);
  // The stack went from 320 (level 2 at 120) to 900 (level 3 at 400).
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(Page::kTextGained), ToLocalize(Page::kTextExperience),
                                                 "580"));
}

// Use-all spends the last experience items, so the answer's own inventory
// closes the page before its success runs: the gain is still told.
TEST_F(CommanderItemPageTest, UseAllOfTheLastItemsClosesThePageAndStillTellsTheGain) {
  Own({{kX, 3}});
  auto page = OpenPage(Page::Type::Experience);
  ASSERT_TRUE(page && page->IsOpened());
  Tap(page->buttonUseAll);
  StepFrames(25);
  auto message = Zov::UI_::GetTopPopup<Message>();
  ASSERT_TRUE(message);
  answers["/api/commander/exp/use_item"] =
      R"({"status":0,"exp":0,"level":3,"item_info":[{"item_id":"13120001","amount":0,"expire_time":0}]})";
  ui->toasts.clear();
  Tap(message->buttonRight);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(page->IsOpened()) << "no experience item is left";
  // The stack went from 320 (level 2 at 120) to 500 (level 3 at 0).
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(Page::kTextGained),
                                                                    ToLocalize(Page::kTextExperience), "180")});
}

}  // namespace
}  // namespace CommanderItemPageTest
