// The station buff page opened from its template over the buff store of the
// client state: which categories and products each list shows, the focus and
// its end report, a row unfolded by a tap, the use of a held item and the
// purchase, both asking first while a buff of the kind runs, the gold store
// offered when the gold is short, and the store's changes rebuilding or only
// redrawing the rows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/store/categories/store.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/base/modules/commandcenter/ui_command_center_buff.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommandCenterBuffTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace CC = Zov::Scene::Ui::Content::Module::CommandCenter;
using CC::StoreBuffList;
using CC::UiCommandCenterBuff;
using CC::UiCommandCenterBuffCategory;
using CC::UiCommandCenterBuffProduct;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kUsePath = "/api/user/account/item/inventory/normal/use";
constexpr const char* kBuyPath = "/api/user/account/store/product/buy";
constexpr int64_t kBuffNow = 1'900'000'000;

class CommandCenterBuffTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCommandCenterBuff", "MessageBox", "UiIconItem"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBuffNow));
    // Attack (kind 1): two products, the second not on sale; departure count
    // (kind 10): one product a departing fleet may take; shield (kind 5): on
    // sale, but not for a departing fleet.
    ASSERT_TRUE(T::Manager::store_buff.LoadTable(
        R"([{"KEY":501,"KIND":1,"IS_SELL":1,"ITEM":9001,"SORT":2,"_DESC1":100194,"_DESC2":100195,"DEPART":1},
            {"KEY":502,"KIND":1,"IS_SELL":0,"ITEM":9002,"SORT":1,"_DESC1":100194,"_DESC2":100195,"DEPART":0},
            {"KEY":503,"KIND":10,"IS_SELL":1,"ITEM":9003,"SORT":1,"_DESC1":100196,"_DESC2":100195,"DEPART":1},
            {"KEY":504,"KIND":5,"IS_SELL":1,"ITEM":9004,"SORT":1,"_DESC1":100197,"_DESC2":100195,"DEPART":0}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":9001,"_NAME":100194,"CASH":300},{"KEY":9002,"_NAME":100195,"CASH":500},
            {"KEY":9003,"_NAME":100196,"CASH":800},{"KEY":9004,"_NAME":100197,"CASH":200}])",
        false));
    Gold(1000);
    List();
  }
  void TearDown() override {
    T::Manager::store_buff.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Gold(int64_t gold) { Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)}); }
  static void List() {
    Zov::X::Dict<P::ProductInfo> products;
    for (int i = 1; i <= 4; ++i) {
      P::ProductInfo info;
      info.ITEM = 9000 + i;
      products[std::to_string(500 + i)] = info;
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StoreBuffProductList>(products, std::vector<P::DiscountInfo>{})});
  }
  static void Hold(const std::string& itemId, int32_t count) {
    P::Item item;
    item.item_id = itemId;
    item.amount = count;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
  }
  static void Running(int32_t itemId, int64_t secondsLeft = 3600) {
    P::StationBuff buff;
    buff.id = "run-" + std::to_string(itemId);
    buff.ability_key = 1;
    buff.use_item_id = itemId;
    buff.start_time = kBuffNow - 60;
    buff.end_time = kBuffNow + secondsLeft;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
  }
  Ref<UiCommandCenterBuff> OpenPage(StoreBuffList list, int32_t kind, bool unfold, std::optional<bool>* ended) {
    auto page = Zov::UI_::OpenContent<UiCommandCenterBuff>(ToLocalize(UiCommandCenterBuff::kTextTitle));
    if (!page) return page;
    page->Set(list).Focus(kind, unfold, [ended](bool ok) {
      if (ended) *ended = ok;
    });
    StepFrames(3);
    return page;
  }
  static std::vector<int32_t> Keys(const Ref<UiCommandCenterBuff>& page) {
    std::vector<int32_t> keys;
    for (const auto& row : page->_visibleCategories) keys.push_back(row->CategoryKey());
    return keys;
  }
  static Ref<UiCommandCenterBuffCategory> Row(const Ref<UiCommandCenterBuff>& page, int32_t key) {
    for (const auto& row : page->_visibleCategories) {
      if (row->CategoryKey() == key) return row;
    }
    return {};
  }
  static std::vector<int32_t> ProductKeys(const Ref<UiCommandCenterBuffCategory>& row) {
    std::vector<int32_t> keys;
    for (const auto& product : row->VisibleProducts) keys.push_back(product->ProductKey());
    return keys;
  }
  // The attack kind unfolded, with 502 held and the buff of 9001 running
  // `secondsLeft` more.
  Ref<UiCommandCenterBuffCategory> AttackWhileItsBuffRuns(int64_t secondsLeft) {
    Hold("9002", 2);
    Running(9001, secondsLeft);
    auto page = OpenPage(StoreBuffList::Normal, 1, true, nullptr);
    return page ? Row(page, 1) : Ref<UiCommandCenterBuffCategory>();
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(CommandCenterBuffTest, EachListShowsItsCategoriesFoldedAndAFocusOnNoKindEndsAtOnce) {
  std::optional<bool> ended;
  auto page = OpenPage(StoreBuffList::Normal, 0, false, &ended);
  ASSERT_TRUE(page);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{1, 5, 10})) << "by kind";
  for (const auto& row : page->_visibleCategories) {
    EXPECT_TRUE(row->isFold()) << row->CategoryKey();
    EXPECT_TRUE(row->VisibleProducts.empty());
  }
  EXPECT_EQ(ended, std::optional<bool>(false));
  EXPECT_EQ(Row(page, 1)->labelTitle->text(), ToLocalize(100194));

  // The departure list: only the kinds a departing fleet may take, even
  // while the player holds the shield item.
  Hold("9004", 2);
  page->Set(StoreBuffList::Depart);
  StepFrames(2);
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{1, 10}));
  EXPECT_EQ(page->FindSceneObject("", "10"), Row(page, 10)->sceneObject());
  EXPECT_FALSE(page->FindSceneObject("", "5"));
  EXPECT_FALSE(page->FindSceneObject("", "ten"));
}

TEST_F(CommandCenterBuffTest, AFocusUnfoldsItsKindAndReportsTwoFramesLater) {
  std::optional<bool> ended;
  auto page = OpenPage(StoreBuffList::Normal, 1, true, &ended);
  ASSERT_TRUE(page);
  auto attack = Row(page, 1);
  ASSERT_TRUE(attack);
  EXPECT_FALSE(attack->isFold());
  EXPECT_TRUE(Row(page, 10)->isFold());
  EXPECT_EQ(ended, std::optional<bool>(true));
  // The product not on sale shows only while the item is held.
  EXPECT_EQ(ProductKeys(attack), std::vector<int32_t>{501});
  Hold("9002", 3);
  StepFrames(2);
  EXPECT_EQ(ProductKeys(attack), (std::vector<int32_t>{502, 501})) << "by SORT, and the held one is used, not bought";
  auto held = attack->VisibleProducts.front();
  EXPECT_TRUE(held->buttonUse->sceneObject()->activeSelf());
  EXPECT_FALSE(held->buttonGold->sceneObject()->activeSelf());
  EXPECT_EQ(attack->FindSceneObject("", "502"), held->buttonUse->sceneObject());
  EXPECT_EQ(attack->VisibleProducts.back()->labelPrice->text(), "300");

  // A second focus cuts the pending one short.
  std::optional<bool> first;
  page->Focus(10, true, [&first](bool ok) { first = ok; });
  std::optional<bool> second;
  page->Focus(5, false, [&second](bool ok) { second = ok; });
  EXPECT_EQ(first, std::optional<bool>(false));
  StepFrames(3);
  EXPECT_EQ(second, std::optional<bool>(true));
}

TEST_F(CommandCenterBuffTest, ATapOnAFoldedRowUnfoldsItsProducts) {
  auto page = OpenPage(StoreBuffList::Normal, 0, false, nullptr);
  ASSERT_TRUE(page);
  auto row = Row(page, 10);
  ASSERT_TRUE(row);
  Tap(row);
  StepFrames(2);
  EXPECT_FALSE(row->isFold());
  EXPECT_EQ(ProductKeys(row), std::vector<int32_t>{503});
  Tap(row);
  StepFrames(2);
  EXPECT_TRUE(row->isFold());
  EXPECT_TRUE(row->VisibleProducts.empty());
}

TEST_F(CommandCenterBuffTest, UseAndBuyAskFirstWhileTheKindRunsAndShortGoldOffersTheStore) {
  Hold("9002", 2);
  auto page = OpenPage(StoreBuffList::Normal, 1, true, nullptr);
  ASSERT_TRUE(page);
  auto attack = Row(page, 1);
  ASSERT_EQ(attack->VisibleProducts.size(), 2u);
  auto held = attack->VisibleProducts[0];
  auto sold = attack->VisibleProducts[1];

  // Nothing runs: the held item is used at once.
  TakeCalls();
  // The answer leaves one of the two held.
  answers[kUsePath] = R"({"status":0,"use_item":{"item_id":"9002","amount":1}})";
  Tap(held->buttonUse);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUsePath});
  EXPECT_NE(bodies.back().find(R"("item_id":"9002")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_count":1)"), std::string::npos) << bodies.back();

  // A buff of the kind runs: the replace question comes first.
  Running(9001);
  StepFrames(2);
  EXPECT_TRUE(attack->spriteBgOn->sceneObject()->activeSelf());
  EXPECT_TRUE(attack->progressbarRemainTime->sceneObject()->activeSelf());
  held = attack->VisibleProducts[0];
  sold = attack->VisibleProducts[1];
  Tap(held->buttonUse);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(UiCommandCenterBuffProduct::kTextReplace));
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kUsePath});

  // Buying asks the same, then the gold box; Yes buys and uses.
  // The use's answer carries the station's buffs: the one running still runs.
  Running(9001);
  StepFrames(2);
  const size_t boxes = ui->boxes.size();
  // Every redraw deals the pooled rows out afresh.
  sold = attack->VisibleProducts[1];
  ASSERT_EQ(sold->ProductKey(), 501);
  Tap(sold->buttonGold);
  Settle();
  ASSERT_EQ(ui->boxes.size(), boxes + 1);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  StepFrames(30);
  auto box = TopBox();
  ASSERT_TRUE(box);
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the gold box";
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kBuyPath, kUsePath}));
  const std::string& buy = bodies[bodies.size() - 2];
  EXPECT_NE(buy.find(R"("store_type":4)"), std::string::npos) << buy;
  EXPECT_NE(buy.find(R"("meta_key":"501")"), std::string::npos) << buy;
  EXPECT_NE(buy.find(R"("item_id":9001)"), std::string::npos) << buy;
  EXPECT_NE(buy.find(R"("price":300)"), std::string::npos) << buy;

  // Too little gold: the store prompt, before any replace question.
  Gold(100);
  StepFrames(2);
  const size_t before = ui->boxes.size();
  Tap(attack->VisibleProducts[1]->buttonGold);
  StepFrames(30);
  EXPECT_EQ(ui->boxes.size(), before) << "no replace question";
  EXPECT_TRUE(TopBox()) << "the go-to-gold-store box";
  EXPECT_TRUE(TakeCalls().empty());
}

// A buff that runs out is dropped: its category redraws without the running
// marks, and a use then acts at once, without the replace question.
TEST_F(CommandCenterBuffTest, ABuffThatRunsOutRedrawsItsKindAndTheUseNoLongerAsks) {
  auto attack = AttackWhileItsBuffRuns(3);
  ASSERT_TRUE(attack);
  ASSERT_TRUE(attack->progressbarRemainTime->sceneObject()->activeSelf());
  for (int i = 0; i < 5; ++i) StepFrame(1.0);
  EXPECT_FALSE(attack->progressbarRemainTime->sceneObject()->activeSelf());
  EXPECT_FALSE(attack->widgetFxItemProgress->sceneObject()->activeSelf());
  ASSERT_FALSE(attack->VisibleProducts.empty());
  auto held = attack->VisibleProducts.front();
  ASSERT_EQ(held->ProductKey(), 502);
  const size_t boxes = ui->boxes.size();
  TakeCalls();
  answers[kUsePath] = R"({"status":0,"use_item":{"item_id":"9002","amount":1}})";
  Tap(held->buttonUse);
  Settle();
  EXPECT_EQ(ui->boxes.size(), boxes) << "no replace question";
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kUsePath});
}

// The rows are dealt out afresh at every redraw of their category: the
// purchase the player confirms is the product he tapped, whatever the row
// shows by the time he answers.
TEST_F(CommandCenterBuffTest, AConfirmedPurchaseBuysTheProductTappedAlsoWhenItsRowWasDealtAgain) {
  auto attack = AttackWhileItsBuffRuns(3);
  ASSERT_TRUE(attack);
  ASSERT_EQ(ProductKeys(attack), (std::vector<int32_t>{502, 501}));
  auto sold = attack->VisibleProducts[1];
  TakeCalls();
  const size_t boxes = ui->boxes.size();
  Tap(sold->buttonGold);
  Settle();
  ASSERT_EQ(ui->boxes.size(), boxes + 1);
  ASSERT_EQ(ui->boxes.back().message, ToLocalize(UiCommandCenterBuffProduct::kTextReplace));
  // The running buff ends while the question is up; its category redraws.
  for (int i = 0; i < 5; ++i) StepFrame(1.0);
  ASSERT_NE(sold->ProductKey(), 501) << "the row tapped shows another product now";
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  StepFrames(30);
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kBuyPath, kUsePath}));
  const std::string& buy = bodies[bodies.size() - 2];
  EXPECT_NE(buy.find(R"("meta_key":"501")"), std::string::npos) << buy;
  EXPECT_NE(buy.find(R"("item_id":9001)"), std::string::npos) << buy;
  EXPECT_NE(buy.find(R"("price":300)"), std::string::npos) << buy;
  EXPECT_NE(bodies.back().find(R"("item_id":"9001")"), std::string::npos) << bodies.back();
}

// The use is what the player paid for: a purchase answered after the page
// closed still uses the buff bought.
TEST_F(CommandCenterBuffTest, ABuffBoughtIsUsedAlsoWhenThePageClosedBeforeThePurchaseWasAnswered) {
  auto page = OpenPage(StoreBuffList::Normal, 1, true, nullptr);
  ASSERT_TRUE(page);
  auto attack = Row(page, 1);
  ASSERT_FALSE(attack->VisibleProducts.empty());
  auto sold = attack->VisibleProducts.back();
  ASSERT_EQ(sold->ProductKey(), 501);
  TakeCalls();
  unanswered.insert(kBuyPath);
  Tap(sold->buttonGold);
  StepFrames(30);
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kBuyPath}));
  size_t held = http->Requests().size();
  for (size_t i = 0; i < http->Requests().size(); ++i) {
    if (http->Requests()[i].open && http->Requests()[i].request.url.find(kBuyPath) != std::string::npos) held = i;
  }
  ASSERT_LT(held, http->Requests().size());
  Zov::UI_::ContentRoot()->CloseAllUiFrame();
  StepFrames(30);
  ASSERT_FALSE(page->IsOpened());
  unanswered.erase(kBuyPath);
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUsePath});
  EXPECT_NE(bodies.back().find(R"("item_id":"9001")"), std::string::npos) << bodies.back();
}

TEST_F(CommandCenterBuffTest, ANewListFoldsEveryRowAndADiscountOnlyRedraws) {
  auto page = OpenPage(StoreBuffList::Normal, 10, true, nullptr);
  ASSERT_TRUE(page);
  ASSERT_FALSE(Row(page, 10)->isFold());
  auto store = Zov::Data::Manager::Store::Buff();
  ASSERT_TRUE(store);
  store->GetProduct(9003)->SetCustomPrice(600);
  store->LastUpdateState = Zov::Data::Target::StoreBuff::State::Refresh;
  Zov::Data::Manager::Store::Buff(store);
  StepFrames(2);
  auto row = Row(page, 10);
  EXPECT_FALSE(row->isFold()) << "a discount keeps the rows";
  ASSERT_EQ(row->VisibleProducts.size(), 1u);
  EXPECT_EQ(row->VisibleProducts[0]->labelPrice->text(), "600");
  List();
  StepFrames(2);
  EXPECT_TRUE(Row(page, 10)->isFold()) << "a new list folds every row";
}

}  // namespace
}  // namespace CommandCenterBuffTest
