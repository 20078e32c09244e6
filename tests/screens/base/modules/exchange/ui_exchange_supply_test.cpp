// The exchange supply page opened from its template for a guild member of
// the client state: the load held to the transport's maximum as sliders
// move, what the target receives after the fee, the supply greyed while
// nothing would arrive, the supply sent by tap, and an unknown member left
// unfilled.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/battle_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/base/modules/exchange/ui_exchange_supply.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace ExchangeSupplyTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Zov::Scene::Ui::Content::Module::Exchange::UiExchangeSupply;
using Zov::Scene::Ui::Content::Module::Exchange::UiExchangeSupplyItem;
using Engine::Ref;
using Zov::Data::EResourceType;

constexpr const char* kTransportPath = "/api/user/account/battle/depart_transport";

class ExchangeSupplyTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiExchangeSupply"});
    ASSERT_TRUE(T::Manager::module_base.LoadTable(
        R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"exchange","UPGRADE":1}])", false));
    ASSERT_TRUE(T::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_10"}])", false));
    ASSERT_TRUE(T::Manager::module_exchange.LoadTable(
        R"([{"KEY":"exchange_03","MAX_SUPPLY":1000,"FEE":10,"SPEED":2}])", false));
    ASSERT_TRUE(T::Manager::resource_info.LoadTable(
        R"([{"KEY":"mineral","LOD":1},{"KEY":"metal","LOD":1},{"KEY":"gas","LOD":1},{"KEY":"silver","LOD":1}])", false));
    auto cc = std::make_shared<P::commandcenter_module>();
    cc->module_id = "cc";
    cc->module_type = "commandcenter";
    cc->level = 10;
    auto ex = std::make_shared<P::exchange_module>();
    ex->module_id = "ex";
    ex->module_type = "exchange";
    ex->level = 3;
    Zov::Data::Manager::Module::Resister(cc);
    Zov::Data::Manager::Module::Resister(ex);
    Zov::Data::Manager::UpdateSourceData({cc, ex, Held(800, 800, 0),
                                          std::make_shared<P::GuildMemberList>(
                                              std::vector<P::AccountSummary>{Member("mate", "Mate", 10)})});
    // The page asks for the members' locations as it opens.
    answers["/api/guild/member_locations"] =
        R"({"status":0,"user_list":[{"account_id":"mate","name":"Mate","level":10,"exchange_level":1,"location":[20,30]}]})";
  }
  void TearDown() override {
    for (auto* t : {&T::Manager::module_base.dicData}) t->Clear();
    T::Manager::module_commandcenter.dicData.Clear();
    T::Manager::module_exchange.dicData.Clear();
    T::Manager::resource_info.dicData.Clear();
    T::Manager::module_mine_3.dicData.Clear();
    Zov::Scene::Lobby::LobbySeamsOf().RunShortcutNode = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The command centre at `level`, with gas opening at level 12.
  static void CommandCentreWithGasAt12(int32_t level) {
    ASSERT_TRUE(T::Manager::module_mine_3.LoadTable(R"([{"KEY":"mine_3_00","NEED_MODULE1":"commandcenter_12"}])", false));
    auto cc = std::make_shared<P::commandcenter_module>();
    cc->module_id = "cc";
    cc->module_type = "commandcenter";
    cc->level = level;
    Zov::Data::Manager::UpdateSourceData({cc});
  }
  // The player's normal amounts.
  static std::shared_ptr<P::Resource> Held(int64_t mineral, int64_t metal, int64_t gas) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = mineral;
    r->metal.resource_type = "metal";
    r->metal.normal = metal;
    r->gas.resource_type = "gas";
    r->gas.normal = gas;
    return r;
  }
  static P::AccountSummary Member(const std::string& id, const std::string& name, int32_t level) {
    P::AccountSummary member;
    member.account_id = id;
    member.name = name;
    member.level = level;
    member.exchange_level = 1;
    member.location = {20, 30};
    return member;
  }
  Ref<UiExchangeSupply> OpenPage(const std::string& account) {
    auto page = Zov::UI_::OpenContent<UiExchangeSupply>(std::string("Supply"));
    if (page) page->SetContent(account);
    StepFrames(3);
    return page;
  }
  // The page closed and opened again for `account`, answered: none unless
  // it is the same page object, reused.
  Ref<UiExchangeSupply> OpenAgain(const Ref<UiExchangeSupply>& page, const std::string& account) {
    page->Close();
    StepFrames(3);
    auto again = OpenPage(account);
    Settle();
    return again.Get() == page.Get() ? again : Ref<UiExchangeSupply>();
  }
  // The calls a tap on the supply sends.
  std::vector<std::string> CallsOfASupplyTap(const Ref<UiExchangeSupply>& page) {
    TakeCalls();
    Tap(page->buttonSupply);
    Settle();
    return TakeCalls();
  }
  static Ref<UiExchangeSupplyItem> Row(const Ref<UiExchangeSupply>& page, int index) {
    auto object = page->scrollview->GetSceneObjectByIndex(index);
    return object ? object->GetComponent<UiExchangeSupplyItem>() : Ref<UiExchangeSupplyItem>();
  }
  static bool Gray(const Ref<DevKit_::Button_::ElementButton>& b) { return b->grayScaler && b->grayScaler->isGray(); }
};

TEST_F(ExchangeSupplyTest, TheLoadIsHeldToTheTransportsMaximum) {
  auto page = OpenPage("mate");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelUserNickname->text(), "Mate");
  EXPECT_EQ(page->labelFeesValue->text(), "10%");
  auto mineral = Row(page, 0);
  auto metal = Row(page, 1);
  ASSERT_TRUE(mineral && metal);
  EXPECT_EQ(mineral->slider->max(), 800);
  EXPECT_TRUE(Gray(page->buttonSupply)) << "nothing chosen";
  mineral->slider->value(600);
  EXPECT_EQ(mineral->slider->value(), 600);
  metal->slider->value(500);
  EXPECT_EQ(metal->slider->value(), 400) << "cut to what fits beside 600 mineral";
  EXPECT_EQ(page->labelMaximumLoadageValue->text(), "1000/1000");
  mineral->slider->value(601);
  EXPECT_EQ(mineral->slider->value(), 600);
  EXPECT_FALSE(Gray(page->buttonSupply));
}

// A load per unit from the table so small that what still fits passes the
// 32-bit range: the amount chosen fits and is kept, not cut to nothing.
TEST_F(ExchangeSupplyTest, ALoadSoSmallThatTheFitPassesTheIntegerRangeKeepsTheChosenAmount) {
  ASSERT_TRUE(T::Manager::resource_info.LoadTable(
      R"([{"KEY":"mineral","LOD":1},{"KEY":"metal","LOD":0.0000001},{"KEY":"gas","LOD":1},{"KEY":"silver","LOD":1}])",
      false));
  auto page = OpenPage("mate");
  ASSERT_TRUE(page);
  auto mineral = Row(page, 0);
  auto metal = Row(page, 1);
  ASSERT_TRUE(mineral && metal);
  mineral->slider->value(600);
  metal->slider->value(500);
  EXPECT_EQ(metal->slider->value(), 500);
  EXPECT_EQ(page->GetResultResource(EResourceType::metal), 450);
  EXPECT_EQ(page->CalcRemainSupport(EResourceType::metal), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(page->labelMaximumLoadageValue->text(), "600/1000");
}

TEST_F(ExchangeSupplyTest, TheFeeIsTakenFromWhatArrivesButOneUnitAlwaysArrives) {
  auto page = OpenPage("mate");
  ASSERT_TRUE(page);
  const std::pair<int32_t, int64_t> cases[] = {{5, 4}, {1, 1}, {0, 0}, {100, 90}};
  for (const auto& [amount, arrives] : cases) {
    SCOPED_TRACE(amount);
    Row(page, 0)->slider->value(amount);
    EXPECT_EQ(page->GetResultResource(EResourceType::mineral), arrives);
  }
}

TEST_F(ExchangeSupplyTest, TheSupplyIsSentByTapAndClosesThePage) {
  auto page = OpenPage("mate");
  ASSERT_TRUE(page);
  Row(page, 0)->slider->value(300);
  Row(page, 1)->slider->value(50);
  ASSERT_EQ(CallsOfASupplyTap(page), std::vector<std::string>{kTransportPath});
  EXPECT_NE(bodies.back().find(R"("target_entity_id":"mate")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("mineral":300)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("gas":0)"), std::string::npos) << "zero amounts go too: " << bodies.back();
  EXPECT_NE(bodies.back().find(R"("destination":[20,30])"), std::string::npos) << bodies.back();
  EXPECT_FALSE(page->IsOpened());
}

// Gas needs a command centre of level 12: open for the player (14) but not
// for the member (10), so its row is locked and nothing of it can go. The Max
// button fills a slider up to what the player holds or what still fits, the
// members' locations bring the travel time, and a change of the player's
// resources keeps the chosen amounts.
TEST_F(ExchangeSupplyTest, MaxLockedRowsTravelTimeAndAResourceChangeKeepTheChoice) {
  CommandCentreWithGasAt12(14);
  auto station = std::make_shared<P::Station>();
  station->location = {10, 30};
  Zov::Data::Manager::UpdateSourceData({Held(800, 800, 500), station});
  auto page = OpenPage("mate");
  T::Manager::module_mine_3.dicData.Clear();
  ASSERT_TRUE(page);
  Settle();  // the members' locations have answered
  EXPECT_FALSE(page->labelSupplyTime->text().empty()) << "the travel time once the member's cell is known";

  auto mineral = Row(page, 0);
  auto metal = Row(page, 1);
  ASSERT_TRUE(mineral && metal);
  EXPECT_FALSE(Row(page, 2)) << "gas is locked for the member";
  ASSERT_TRUE(page->scrollview->GetSceneObjectByIndex(2));
  EXPECT_TRUE(page->scrollview->GetSceneObjectByIndex(2)->GetComponent<
              Zov::Scene::Ui::Content::Module::Exchange::UiExchangeSupplyItemLocked>());

  Tap(mineral->buttonMax);
  EXPECT_EQ(mineral->slider->value(), 800) << "all the player holds";
  Tap(metal->buttonMax);
  EXPECT_EQ(metal->slider->value(), 200) << "what still fits beside 800 mineral";
  EXPECT_EQ(page->labelMaximumLoadageValue->text(), "1000/1000");

  // More resources arrive: the choice stays.
  Zov::Data::Manager::UpdateSourceData({Held(900, 900, 500)});
  StepFrames(3);
  mineral = Row(page, 0);
  metal = Row(page, 1);
  ASSERT_TRUE(mineral && metal);
  EXPECT_EQ(mineral->slider->max(), 900);
  EXPECT_EQ(mineral->slider->value(), 800);
  EXPECT_EQ(metal->slider->value(), 200);
  ASSERT_EQ(CallsOfASupplyTap(page), std::vector<std::string>{kTransportPath});
  EXPECT_NE(bodies.back().find(R"("mineral":800)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("metal":200)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("gas":0)"), std::string::npos) << bodies.back();
}

// The page is closed by the tap, before the answer: the switch to the field
// map that a successful supply brings must not die with it. A failed supply
// leaves the player where he is.
TEST_F(ExchangeSupplyTest, ASuccessfulSupplySwitchesToTheFieldMapAfterThePageClosed) {
  std::vector<std::string> nodes;
  Zov::Scene::Lobby::LobbySeamsOf().RunShortcutNode = [&nodes](const std::string& node, std::function<void()> onEnd) {
    nodes.push_back(node);
    if (onEnd) onEnd();
    return true;
  };
  // The failure first: the success posts the answer's (empty) resources.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"({"status":1})", {}},
      {R"({"status":0,"resources":{}})", {"Zov.Shortcut.Node.GoToField"}},
  };
  for (const auto& [answer, expected] : cases) {
    SCOPED_TRACE(answer);
    nodes.clear();
    answers[kTransportPath] = answer;
    auto page = OpenPage("mate");
    ASSERT_TRUE(page);
    Row(page, 0)->slider->value(300);
    ASSERT_EQ(CallsOfASupplyTap(page), std::vector<std::string>{kTransportPath});
    EXPECT_FALSE(page->IsOpened());
    EXPECT_EQ(nodes, expected);
  }
}

// Gas is open for a member of level 14 and locked for one of level 10: the
// gas chosen for the first, on a page reused for the second, is neither
// counted in the load nor sent.
TEST_F(ExchangeSupplyTest, AReusedPageStartsFromNothingAlsoForARowLockedNow) {
  CommandCentreWithGasAt12(14);
  Zov::Data::Manager::UpdateSourceData(
      {Held(800, 0, 500), std::make_shared<P::GuildMemberList>(
                              std::vector<P::AccountSummary>{Member("high", "High", 14), Member("low", "Low", 10)})});
  answers["/api/guild/member_locations"] =
      R"({"status":0,"user_list":[{"account_id":"high","name":"High","level":14,"exchange_level":1,"location":[20,30]},)"
      R"({"account_id":"low","name":"Low","level":10,"exchange_level":1,"location":[20,30]}]})";
  auto page = OpenPage("high");
  ASSERT_TRUE(page);
  Settle();
  auto gas = Row(page, 2);
  ASSERT_TRUE(gas) << "gas is open for the first member";
  gas->slider->value(100);
  ASSERT_EQ(page->labelMaximumLoadageValue->text(), "100/1000");

  auto again = OpenAgain(page, "low");
  ASSERT_TRUE(again) << "the page is reused";
  ASSERT_FALSE(Row(again, 2)) << "gas is locked for the second member";
  EXPECT_EQ(again->labelMaximumLoadageValue->text(), "0/1000");
  EXPECT_EQ(again->labelSupplyGasValue->text(), "0");
  Row(again, 0)->slider->value(10);
  ASSERT_EQ(CallsOfASupplyTap(again), std::vector<std::string>{kTransportPath});
  EXPECT_NE(bodies.back().find(R"("target_entity_id":"low")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("mineral":10)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("gas":0)"), std::string::npos) << "nothing chosen now: " << bodies.back();
}

TEST_F(ExchangeSupplyTest, AnUnknownMemberLeavesThePageUnfilled) {
  auto page = OpenPage("stranger");
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->_targetAccount);
  EXPECT_EQ(page->labelUserNickname->text(), "");
  EXPECT_TRUE(CallsOfASupplyTap(page).empty());
}

}  // namespace
}  // namespace ExchangeSupplyTest

namespace ExchangeSupplyTest {
namespace {

// Opened again for a member the list no longer holds, the page reused from
// its last opening shows nothing of the last member and sends nothing to
// him: neither the name, nor the supply's tap, nor the travel time that the
// members' locations bring.
TEST_F(ExchangeSupplyTest, OpenedAgainForAnUnknownMemberTheLastMemberGetsNothing) {
  auto page = OpenPage("mate");
  ASSERT_TRUE(page);
  Settle();
  Row(page, 0)->slider->value(300);
  ASSERT_EQ(page->labelUserNickname->text(), "Mate");
  auto again = OpenAgain(page, "stranger");
  ASSERT_TRUE(again) << "the page is reused";
  EXPECT_FALSE(again->_targetAccount);
  EXPECT_EQ(again->labelUserNickname->text(), "");
  EXPECT_EQ(again->labelSupplyTime->text(), "");
  EXPECT_EQ(CallsOfASupplyTap(again), std::vector<std::string>{}) << "nothing goes to the last member";
}

}  // namespace
}  // namespace ExchangeSupplyTest
