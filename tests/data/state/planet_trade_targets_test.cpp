// The planet trade offers and the player's trades as the Common category
// holds them: what the occupation-planet trade calls post reaches them, a
// full list replaces the offers while a single offer is merged, and the
// offers follow their planets' area numbers.
#include "data/state/social/planet_trade_targets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/occupation_planet_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

class PlanetTradeTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
        R"([{"KEY":"p1","AREA_NUM":30},{"KEY":"p2","AREA_NUM":10},{"KEY":"p3","AREA_NUM":20}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TRADE_SLOT_BASE_NUMBER","VALUE":"3","TYPE":"int"}])", false));
    Manager::Reset();
  }
  static P::OccupationPlanetTradeInfo Offer(const std::string& planet, const std::string& trade) {
    P::OccupationPlanetTradeInfo offer;
    offer.planet_key = planet;
    offer.trade_key = trade;
    return offer;
  }
  static void PostOffers(const std::vector<P::OccupationPlanetTradeInfo>& offers, int64_t reset) {
    Manager::UpdateSourceData({std::make_shared<P::OccupationPlanetTradeInfoList>(offers, reset)});
  }
  static std::vector<std::string> Held() {
    std::vector<std::string> held;
    for (const auto& offer : Manager::Common::OccupationPlanetTradeInfoList()->TradeInfoList) {
      held.push_back(offer.planet_key + ":" + offer.trade_key);
    }
    return held;
  }
};

TEST_F(PlanetTradeTargetsTest, AFullListReplacesTheOffersAndASingleOfferIsMergedInAreaOrder) {
  PostOffers({Offer("p1", "a"), Offer("p2", "b")}, 100);
  EXPECT_EQ(Held(), (std::vector<std::string>{"p2:b", "p1:a"})) << "by area number";
  struct Case {
    std::vector<P::OccupationPlanetTradeInfo> offers;
    std::vector<std::string> held;
  };
  const Case cases[] = {
      {{Offer("p1", "c")}, {"p2:b", "p1:c"}},                      // one offer of a held planet: replaced in place
      {{Offer("p3", "d")}, {"p2:b", "p3:d", "p1:c"}},              // one new offer: added, then ordered
      {{}, {"p2:b", "p3:d", "p1:c"}},                              // none: only the reset time changes
      {{Offer("nowhere", "e"), Offer("p1", "f")}, {"p1:f", "nowhere:e"}},  // a full list; no planet row goes last
  };
  int64_t reset = 100;
  for (const Case& c : cases) {
    PostOffers(c.offers, ++reset);
    EXPECT_EQ(Held(), c.held) << c.offers.size() << " offers";
    EXPECT_EQ(Manager::Common::OccupationPlanetTradeInfoList()->TradeListResetTime, reset);
  }
}

TEST_F(PlanetTradeTargetsTest, ThePlayersTradesCountAgainstTheSlotsOfThePeriod) {
  auto history = std::make_shared<P::MyTradeHistory>();
  history->trade_count = 4;
  history->trade_history.resize(2);
  history->trade_history[0].trade_key = "t1";
  history->trade_history[0].count = 2;
  history->trade_history[1].trade_key = "t1";
  history->trade_history[1].count = 9;
  Manager::UpdateSourceData({history});
  const auto held = Manager::Common::MyTradingHistory();
  EXPECT_EQ(held->GetTodayTradeCount("t1"), 2) << "the first entry of the offer";
  EXPECT_EQ(held->GetTodayTradeCount("t2"), 0);
  EXPECT_EQ(held->LeftTradeSlotCount(), -1) << "more trades than slots";
}

// The socket's instant-message notice reaches a target that screens follow by type.
TEST_F(PlanetTradeTargetsTest, TheInstantMessageNoticeIsKeptForScreensThatFollowIt) {
  std::vector<std::string> seen;
  const auto callback = Zov::Data::MakeCallback<T::OnInstantMessageRecieve>(
      [&seen](const std::shared_ptr<T::OnInstantMessageRecieve>& target) { seen.push_back(target->Data->message); });
  Manager::AddOnChangeTargetDataCallback<T::OnInstantMessageRecieve>(callback);
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::INSTANCE_MESSAGE_NOTIFY>();
  notice->message = "hello";
  Manager::UpdateSourceData({notice});
  EXPECT_EQ(seen, (std::vector<std::string>{"hello"}));
}

}  // namespace
