// The ship factory's production page opened from its template on a factory of
// the client state: which tier a target index selects and which tiers are
// locked, a timed build and a gold build ordered by taps (the gold one only
// after the box, then completed), and lacking resources refused before any
// request.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "platform/engine/input.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/grid.h"
#include "ui/framework/ui_roots.h"
#include "data/tables/to_localize.h"
#include "data/records/fleet_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/skill_tables.h"
#include "data/tables/item_tables.h"
#include "platform/engine/player_prefs.h"
#include "screens/base/popup/ui_popup_product_with_accelerate.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_tier_upgrade.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/carousel_swipe.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/hud/ui_top_resource.h"

namespace ShipFactoryTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
using Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryProduction;
using Engine::Ref;
using Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupProductWithAccelerate;

constexpr const char* kBuildPath = "/api/user/station/ship/build";
constexpr const char* kCompletePath = "/api/user/station/ship/complete";

class ShipFactoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleShipFactoryProduction", "MessageBox", "UiPopupProductWithAccelerate", "UiIconItem",
          "UiPopupShortenTimeAcquisition", "UiModuleShipFactoryTierUpgrade", "UiTopResource",
          "UiPopupShipFactoryDetailInfo"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    ASSERT_TRUE(TTable::Manager::module_base.LoadTable(R"([{"KEY":"shipfactory_1","UPGRADE":1},{"KEY":"shipresearch","UPGRADE":1}])", false));
    // Level 3 builds up to grade 3; level 5 reaches grade 4.
    ASSERT_TRUE(TTable::Manager::module_shipfactory_1.LoadTable(
        R"([{"KEY":"shipfactory_1_01","GRADE":1},{"KEY":"shipfactory_1_03","GRADE":3},{"KEY":"shipfactory_1_05","GRADE":4},
            {"KEY":"shipfactory_1_07","GRADE":5}])",
        false));
    ASSERT_TRUE(TTable::Manager::module_shipresearch.LoadTable(R"([{"KEY":"shipresearch_01","MAX_NUM":50}])", false));
    ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"RESOURCES1":10,"TIME":6},{"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":20,"TIME":6},
            {"KEY":103,"GRADE":3,"KIND":1,"RESOURCES1":30,"TIME":6},{"KEY":104,"GRADE":4,"KIND":1,"RESOURCES1":40,"TIME":6},
            {"KEY":105,"GRADE":5,"KIND":1,"RESOURCES1":50,"TIME":6},{"KEY":201,"GRADE":1,"KIND":2}])",
        false));
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    Module<P::shipfactory_1_module>("f1", "shipfactory_1", 3);
    Module<P::shipresearch_module>("sr", "shipresearch", 1);
    Stock(100000, 100000);
  }
  void TearDown() override {
    Zov::GetCoreServices().systemIsOn = nullptr;
    for (auto* t : {&TTable::Manager::module_base.dicData}) t->Clear();
    TTable::Manager::module_shipfactory_1.dicData.Clear();
    TTable::Manager::module_shipresearch.dicData.Clear();
    TTable::Manager::unit_ship.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  template <class R>
  static void Module(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  // The player's only ship record: `anchor` ships of `ship` waiting.
  static void Waiting(int32_t ship, int32_t anchor) {
    P::Ship waiting;
    waiting.ship_id = ship;
    waiting.anchor = anchor;
    Post({std::make_shared<P::Ships>(std::vector<P::Ship>{waiting})});
  }
  static void Stock(int64_t mineral, int64_t gold) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = mineral;
    r->gold = gold;
    Post({r});
  }
  Ref<UiModuleShipFactoryProduction> OpenFactory(int32_t tier) {
    auto page = Zov::UI_::OpenContent<UiModuleShipFactoryProduction>(Zov::Data::Manager::Module::Get("f1"));
    if (page) page->SetContent(Zov::Data::Manager::Module::Get("f1"), tier);
    StepFrames(3);
    return page;
  }
  // A finger dragged across the middle of the carousel by dx units of the page.
  void SwipeCarousel(const Ref<UiModuleShipFactoryProduction>& page, float dx) {
    ShipFactoryTestSupport::SwipeCarousel(page->transform(), dx, [this](double dt) { StepFrame(dt); });
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ShipFactoryTest, TheTargetTierIsCentredWithinTheBuildableTiers) {
  // Grades 1 to 3 buildable: the last buildable index is 2.
  const std::pair<int32_t, int32_t> cases[] = {{-1, 2}, {1, 1}, {2, 2}, {7, 2}, {0, 0}};
  for (const auto& [target, selected] : cases) {
    SCOPED_TRACE(target);
    auto page = OpenFactory(target);
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->CurrentSelectIndex(), selected);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page->indicatorTier->GetItem(i)->isLock, i > 2) << i;
    EXPECT_TRUE(page->widgetButtonEnable->sceneObject()->activeSelf());
    page->Close();
    StepFrames(2);
  }
}

// The page prices ships in resources: the player's stock stands over it
// while it is open.
TEST_F(ShipFactoryTest, ThePlayersStockStandsOverThePage) {
  auto page = OpenFactory(-1);
  ASSERT_TRUE(page && page->IsOpened());
  auto stock = page->GetOpened<Zov::Scene::Ui::Content::UiTopResource>();
  EXPECT_TRUE(stock && stock->IsOpened());
}

// The count starts at the most one order may build, for every opening and
// every tier chosen; the player's own count survives a change of their stock.
TEST_F(ShipFactoryTest, TheCountStartsAtTheMostPerOrderAndKeepsThePlayersChoiceOnARefresh) {
  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->slider->value(), 50);
  Tap(page->slider->ButtonMinus());
  ASSERT_EQ(page->slider->value(), 49);
  Stock(200000, 100000);
  StepFrames(2);
  EXPECT_EQ(page->slider->value(), 49) << "a refresh keeps the chosen count";
  Tap(page->indicatorTier->GetItem(1));
  EXPECT_EQ(page->slider->value(), 50) << "another tier starts at the most";
  Tap(page->slider->ButtonMinus());
  page->Close();
  StepFrames(2);
  page = OpenFactory(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->slider->value(), 50) << "a new opening starts at the most";
}

TEST_F(ShipFactoryTest, ALockedTierShowsTheLevelItNeedsAndNoOrder) {
  auto page = OpenFactory(-1);
  ASSERT_TRUE(page);
  Tap(page->indicatorTier->GetItem(3));
  EXPECT_EQ(page->CurrentSelectIndex(), 3);
  EXPECT_FALSE(page->widgetResourceCondition->sceneObject()->activeSelf());
  EXPECT_TRUE(page->widgetProductCondition->sceneObject()->activeSelf());
  EXPECT_NE(page->labelProductionNeedUpgrade->text().find('5'), std::string::npos)
      << "level 5 reaches grade 4: " << page->labelProductionNeedUpgrade->text();
  EXPECT_FALSE(page->widgetButtonEnable->sceneObject()->activeSelf());
  EXPECT_TRUE(page->widgetButtonDisable->sceneObject()->activeSelf());
  // The count slider is greyed, and back on a buildable tier has its colours again.
  auto fore = page->slider->sceneObject()->GetComponentsInChildren<Widgets::Sprite>(true).at(1);
  const Engine::Color grey = fore->color;
  Tap(page->indicatorTier->GetItem(1));
  const Engine::Color own = fore->color;
  EXPECT_NEAR(grey.r, own.r / 2, 1e-3) << "grey halves the colour";
  EXPECT_NEAR(grey.g, own.g / 2, 1e-3);
  Tap(page->indicatorTier->GetItem(3));
  Tap(page->indicatorTier->GetItem(4));
  Tap(page->indicatorTier->GetItem(0));
  EXPECT_NEAR(fore->color.r, own.r, 1e-3) << "greyed twice, its own colour still comes back";
}

TEST_F(ShipFactoryTest, ATimedBuildIsOrderedByTapAndClosesThePage) {
  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  // The count starts at the most the factory may build at once.
  EXPECT_EQ(page->slider->value(), 50);
  TakeCalls();
  Tap(page->buttonProduction);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kBuildPath});
  EXPECT_NE(bodies.back().find(R"("ship_id":"101")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("ship_count":50)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_use_gold":0)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(page->IsOpened());
}

TEST_F(ShipFactoryTest, WithItemsThatCoverTheBuildTheAccelerationOfferTakesTheOrder) {
  // The automatic use of items, and one ten-minute ship-production item.
  std::vector<std::unique_ptr<TTable::ability_baseTableItem>> abilities;
  auto row = std::make_unique<TTable::ability_baseTableItem>();
  row->KEY = 9001;
  row->ABILITY = "makeship_item_auto_use";
  row->TYPE = "all";
  row->TARGET = "none";
  abilities.push_back(std::move(row));
  TTable::Manager::ability_base.LoadTable(std::move(abilities), false);
  P::StationBuff buff;
  buff.id = "auto-use";
  buff.ability_key = 9001;
  buff.ability_value = 1;
  buff.end_time = 1'000'000 + 86'400;
  Post({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
  ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([{"KEY":12040001,"KIND":12,"CODE":1204,"_NAME":500002}])", false));
  ASSERT_TRUE(TTable::Manager::item_use.LoadTable(R"([{"KEY":12040001,"KIND":104,"VALUE":600}])", false));
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  inventory->Items[12040001] = std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{12040001, 1});
  Zov::Data::Manager::Common::SetInventory(inventory);
  Engine::PlayerPrefs::SetString(UiPopupProductWithAccelerate::KEY_DISABLE_POPUP_TODAY, "0");

  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  TakeCalls();
  // Fifty six-second ships: five minutes, which the item covers.
  Tap(page->buttonProduction);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the offer sends the order, not the page";
  EXPECT_FALSE(page->IsOpened());
  auto offer = Zov::UI_::GetTopPopup<UiPopupProductWithAccelerate>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->List(), (std::vector<std::pair<int32_t, int32_t>>{{12040001, 1}}));
  Zov::UI_::CloseAllPopUp();
  StepFrames(3);
  TTable::Manager::ability_base.dicData.Clear();
  TTable::Manager::item_base.dicData.Clear();
  TTable::Manager::item_use.dicData.Clear();
}

TEST_F(ShipFactoryTest, LackingResourcesAreRefusedBeforeAnyRequest) {
  Stock(499, 0);  // 50 ships of 10 mineral need 500
  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonProduction);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(TopBox()) << "the lack-of-resource box";
  EXPECT_TRUE(page->IsOpened());
}

TEST_F(ShipFactoryTest, AGoldBuildWaitsForTheBoxThenCompletesAndStays) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  Stock(100000, 1'000'000);
  answers[kBuildPath] = R"({"status":0,"task":{"task_id":"b1","task_type":"build_ship"}})";
  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonProductionGold);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box is answered";
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kBuildPath, kCompletePath}));
  EXPECT_NE(bodies.back().find(R"("task_id":"b1")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(page->IsOpened());
}

// The in-flight flag of a gold build is cleared by its answers, which die
// with the opening that sent them: a page closed before them must not come
// back refusing every gold build.
TEST_F(ShipFactoryTest, AGoldBuildUnansweredAtCloseLeavesTheNextOpeningFreeToBuild) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  Stock(100000, 1'000'000);
  bool silent = true;
  http->SetResponder([this, &silent](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const std::string path = r.url.substr(r.url.find("/api/"));
    calls.push_back(path);
    if (silent && path == kBuildPath) return std::nullopt;  // answered by hand below
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonProductionGold);
  Settle();
  ASSERT_TRUE(TopBox());
  Tap(TopBox()->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kBuildPath});
  page->Close();
  StepFrames(25);
  silent = false;
  for (size_t i = 0; i < http->Requests().size(); ++i) {
    if (http->Requests()[i].open) http->Respond(i, ZovTest::FakeHttpClient::Ok(R"({"status":1})"));
  }
  Settle();
  page = OpenFactory(0);
  ASSERT_TRUE(page && page->IsOpened());
  TakeCalls();
  Tap(page->buttonProductionGold);
  Settle();
  ASSERT_TRUE(TopBox());
  Tap(TopBox()->buttonGold);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kBuildPath});
}

// A dear ship's cost times the count passes 2^31: fifty ships of a hundred
// million mineral need five billion, priced at a millionth of gold each
// (less the 100,000 held) plus the five minutes' gold.
TEST_F(ShipFactoryTest, TheGoldPriceOfADearOrderIsTakenInSixtyFourBits) {
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":101,"GRADE":1,"KIND":1,"RESOURCES1":100000000,"TIME":6}])", false));
  ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
      R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"},{"KEY":"GOLD_COST_PER_MINERAL","VALUE":"0.000001"}])", false));
  auto page = OpenFactory(0);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->slider->value(), 50);
  EXPECT_EQ(page->labelProductionGoldNeed->text(), "5,030");
}

TEST_F(ShipFactoryTest, AWaitingLowerTierOffersTheTierUpgradePage) {
  Waiting(101, 5);
  auto page = OpenFactory(2);
  ASSERT_TRUE(page && page->uiframeShipInfo);
  auto tier = page->uiframeShipInfo->ShipInfoTier();
  ASSERT_TRUE(tier);
  // The factory's own tier has nothing to upgrade to.
  EXPECT_FALSE(tier->widgetTierUp->sceneObject()->activeSelf());
  EXPECT_EQ(page->uiframeShipInfo->labelTier->text(), "T3");
  // Tier 1 with five waiting ships: the offer, and its page on a tap.
  Tap(page->indicatorTier->GetItem(0));
  EXPECT_EQ(page->uiframeShipInfo->labelWaitValue->text(), "5");
  ASSERT_TRUE(tier->widgetTierUp->sceneObject()->activeSelf());
  EXPECT_EQ(tier->labelAfterTier->text(), "T3");
  Tap(tier->buttonTierUp);
  auto upgrade = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryTierUpgrade>();
  ASSERT_TRUE(upgrade) << "the tier upgrade page";
  ASSERT_TRUE(upgrade->ShipNow() && upgrade->ShipUpgrade());
  EXPECT_EQ(upgrade->ShipNow()->KEY, 101);
  EXPECT_EQ(upgrade->ShipUpgrade()->KEY, 103);
  // Tier 2 has no waiting ships: no offer.
  upgrade->Close();
  StepFrames(3);
  Tap(page->indicatorTier->GetItem(1));
  EXPECT_FALSE(tier->widgetTierUp->sceneObject()->activeSelf());
}

// With no ship to show (the shown tier's row gone at a table load while the
// page is open, or the page opened again on a kind with no ship rows) the
// statistics frame shows nothing of the last ship, and neither its
// information button nor its tier-up offer opens anything for that ship.
TEST_F(ShipFactoryTest, WithNoShipTheStatisticsFrameShowsAndOpensNothingOfTheLastShip) {
  using Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipFactoryDetailInfo;
  using Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryTierUpgrade;
  enum class Way { ShownRowGoneWhileOpen, ReopenedOnAKindWithoutShips };
  for (const Way way : {Way::ShownRowGoneWhileOpen, Way::ReopenedOnAKindWithoutShips}) {
    SCOPED_TRACE(static_cast<int>(way));
    ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"_NAME":300003,"HP":700,"RESOURCES1":10,"TIME":6},
            {"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":20,"TIME":6},{"KEY":103,"GRADE":3,"KIND":1,"RESOURCES1":30,"TIME":6}])",
        false));
    Waiting(101, 5);
    auto page = OpenFactory(0);
    ASSERT_TRUE(page && page->uiframeShipInfo);
    const auto info = page->uiframeShipInfo;
    const auto tier = info->ShipInfoTier();
    ASSERT_TRUE(tier);
    const std::string lastName = info->labelShipName->text();
    ASSERT_FALSE(lastName.empty());
    ASSERT_EQ(info->labelWaitValue->text(), "5");
    ASSERT_TRUE(tier->widgetTierUp->sceneObject()->activeInHierarchy());
    Tap(info->buttonInfo);
    StepFrames(25);
    auto detail = Zov::UI_::GetTopPopup<UiPopupShipFactoryDetailInfo>();
    ASSERT_TRUE(detail) << "the information button opens the ship's details";
    detail->Close();
    StepFrames(25);
    if (way == Way::ShownRowGoneWhileOpen) {
      ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
          R"([{"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":20,"TIME":6},{"KEY":103,"GRADE":3,"KIND":1,"RESOURCES1":30,"TIME":6}])",
          false));
      Stock(90000, 100000);  // a store change redraws the open page
      StepFrames(2);
      ASSERT_TRUE(page->IsOpened());
    } else {
      page->Close();
      StepFrames(2);
      ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(R"([{"KEY":201,"GRADE":1,"KIND":2}])", false));
      page = OpenFactory(0);
      ASSERT_TRUE(page);
      ASSERT_EQ(page->uiframeShipInfo, info) << "the frame handed out again";
    }
    ASSERT_EQ(page->GetCurrentSelectShipItem(), nullptr);
    const auto shows = [](const auto& label, const std::string& text) {
      return label->sceneObject()->activeInHierarchy() && label->text() == text;
    };
    EXPECT_FALSE(shows(info->labelShipName, lastName)) << "the last ship's name";
    EXPECT_FALSE(shows(info->labelTier, "T1")) << "the last ship's tier";
    EXPECT_FALSE(shows(info->labelDurabilityValue, "700")) << "the last ship's durability";
    EXPECT_FALSE(shows(info->labelWaitValue, "5")) << "the last ship's waiting count";
    EXPECT_FALSE(info->buttonInfo->sceneObject()->activeInHierarchy()) << "an information button for no ship";
    if (info->buttonInfo->sceneObject()->activeInHierarchy()) {
      Tap(info->buttonInfo);
      StepFrames(25);
      EXPECT_FALSE(Zov::UI_::GetTopPopup<UiPopupShipFactoryDetailInfo>()) << "the last ship's details";
    }
    EXPECT_FALSE(tier->widgetTierUp->sceneObject()->activeInHierarchy()) << "a tier-up offer for no ship";
    EXPECT_FALSE(page->widgetResourceCondition->sceneObject()->activeInHierarchy()) << "the last ship's needs";
    EXPECT_FALSE(page->widgetProductCondition->sceneObject()->activeInHierarchy());
    if (tier->widgetTierUp->sceneObject()->activeInHierarchy()) {
      Tap(tier->buttonTierUp);
      EXPECT_FALSE(Zov::UI_::GetTopContent<UiModuleShipFactoryTierUpgrade>()) << "the last ship's upgrade";
    }
    // The waiting count of the last ship changes: the frame shows no count of it.
    Waiting(101, 7);
    StepFrames(2);
    EXPECT_FALSE(shows(info->labelWaitValue, "7")) << "a count of the last ship";
    page->Close();
    StepFrames(2);
  }
}

// A factory level without its row in the factory table names no tier to
// reach: the statistics frame offers no tier upgrade, rather than the
// template's offer or the last opening's.
TEST_F(ShipFactoryTest, AFactoryLevelWithoutItsRowOffersNoTierUpgrade) {
  Waiting(101, 5);
  auto page = OpenFactory(0);
  ASSERT_TRUE(page && page->uiframeShipInfo);
  const auto tier = page->uiframeShipInfo->ShipInfoTier();
  ASSERT_TRUE(tier && tier->widgetTierUp->sceneObject()->activeInHierarchy());
  page->Close();
  StepFrames(2);
  Module<P::shipfactory_1_module>("f1", "shipfactory_1", 2);
  page = OpenFactory(0);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->uiframeShipInfo->ShipInfoTier(), tier);
  EXPECT_EQ(page->uiframeShipInfo->labelWaitValue->text(), "5");
  EXPECT_FALSE(tier->widgetTierUp->sceneObject()->activeInHierarchy()) << "a tier upgrade to no tier";
}

// The tiers stand in a carousel of cells: a swipe of more than half a cell
// selects the neighbouring tier, the arrows step, and the dots follow.
TEST_F(ShipFactoryTest, TheCarouselSelectsTheTierItIsSwipedTo) {
  auto page = OpenFactory(0);
  ASSERT_TRUE(page && page->grid);
  ASSERT_EQ(page->SwipeCells().size(), static_cast<size_t>(UiModuleShipFactoryProduction::MAX_SHIP_COUNT));
  EXPECT_EQ(page->CurrentSelectIndex(), 0);
  SwipeCarousel(page, -300);
  EXPECT_EQ(page->CurrentSelectIndex(), 1) << "a swipe to the left brings the next tier";
  EXPECT_EQ(page->uiframeShipInfo->labelTier->text(), "T2");
  SwipeCarousel(page, 300);
  EXPECT_EQ(page->CurrentSelectIndex(), 0);
  Tap(page->buttonRight);
  Tap(page->buttonRight);
  EXPECT_EQ(page->CurrentSelectIndex(), 2);
  Tap(page->buttonLeft);
  EXPECT_EQ(page->CurrentSelectIndex(), 1);
  // The first step before the carousel's start changes nothing.
  Tap(page->buttonLeft);
  Tap(page->buttonLeft);
  EXPECT_EQ(page->CurrentSelectIndex(), 0);
}

// A tier below the factory's grade with waiting ships carries the tier-up
// mark; the guide bubble waits, fades in, holds, fades out, and comes once
// per opening of the page, only for factories in the guide's level range.
TEST_F(ShipFactoryTest, WaitingLowerTiersAreMarkedAndTheGuideComesOncePerOpening) {
  using Zov::Scene::Ui::Content::Module::ShipFactory::UiIndicaterItemTierup;
  Waiting(101, 5);
  struct Case {
    const char* name;
    int32_t minLevel, maxLevel;
    bool guide;
  };
  const Case cases[] = {{"level 3 within 1..5", 1, 5, true}, {"level 3 above 1..2", 1, 2, false},
                        {"level 3 below 4..9", 4, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
        R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"},{"KEY":"SHIP_UPGRADE_GUIDE_MIN_LEVEL","VALUE":")" +
            std::to_string(c.minLevel) + R"("},{"KEY":"SHIP_UPGRADE_GUIDE_MAX_LEVEL","VALUE":")" +
            std::to_string(c.maxLevel) +
            R"("},{"KEY":"SHIP_UPGRADE_GUIDE_MESSAGE_LATENCY_TIME","VALUE":"1"},{"KEY":"UPGRADE_GUIDE_MESSAGE_HOLDING_TIME","VALUE":"2"}])",
        false));
    auto page = OpenFactory(2);
    ASSERT_TRUE(page && page->widgetTierUpgradeGuide);
    auto dot0 = page->indicatorTier->GetItem(0).As<UiIndicaterItemTierup>();
    auto dot1 = page->indicatorTier->GetItem(1).As<UiIndicaterItemTierup>();
    ASSERT_TRUE(dot0 && dot1);
    EXPECT_TRUE(dot0->IsTierUpShown()) << "tier 1 has five waiting ships below grade 3";
    EXPECT_FALSE(dot1->IsTierUpShown());
    auto guide = page->widgetTierUpgradeGuide->sceneObject();
    EXPECT_FALSE(guide->activeSelf()) << "the guide waits first";
    StepFrames(12, 0.1);
    if (!c.guide) {
      EXPECT_FALSE(guide->activeSelf());
      EXPECT_FALSE(page->IsTierUpgradeGuideRunning());
    } else {
      ASSERT_TRUE(guide->activeSelf());
      EXPECT_EQ(page->widgetTierUpgradeGuideBubbleLeft->sceneObject()->activeSelf(),
                !page->widgetTierUpgradeGuideBubbleRight->sceneObject()->activeSelf())
          << "one bubble only";
      EXPECT_EQ(page->labelTierUpgradeGuide[0]->text(), Zov::Extension::ToLocalize(106671));
      StepFrames(30, 0.1);
      EXPECT_FALSE(guide->activeSelf()) << "held, faded and gone";
      // Moving between tiers marks the tier again but brings no second guide.
      Tap(page->indicatorTier->GetItem(1));
      Tap(page->indicatorTier->GetItem(2));
      EXPECT_TRUE(dot0->IsTierUpShown());
      StepFrames(12, 0.1);
      EXPECT_FALSE(guide->activeSelf());
    }
    page->Close();
    StepFrames(2);
  }
  // A page closed while its guide waits takes the wait with it: the next
  // opening waits its own full second.
  ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
      R"([{"KEY":"SHIP_UPGRADE_GUIDE_MIN_LEVEL","VALUE":"1"},{"KEY":"SHIP_UPGRADE_GUIDE_MAX_LEVEL","VALUE":"5"},
          {"KEY":"SHIP_UPGRADE_GUIDE_MESSAGE_LATENCY_TIME","VALUE":"1"},{"KEY":"UPGRADE_GUIDE_MESSAGE_HOLDING_TIME","VALUE":"2"}])",
      false));
  auto page = OpenFactory(2);
  ASSERT_TRUE(page);
  StepFrames(5, 0.1);
  page->Close();
  StepFrames(2);
  page = OpenFactory(2);
  ASSERT_TRUE(page);
  StepFrames(6, 0.1);
  EXPECT_FALSE(page->widgetTierUpgradeGuide->sceneObject()->activeSelf()) << "the first opening's wait is gone";
  StepFrames(5, 0.1);
  EXPECT_TRUE(page->widgetTierUpgradeGuide->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace ShipFactoryTest
