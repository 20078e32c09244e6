// The Common category as a facade: what a store reset renews, the order in
// which containers that share a record type are told, the inventory lookups
// and the properties that re-announce a target.
#include "data/store/categories/common.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/account_state.h"
#include "data/state/state_seams.h"
#include "data/store/gateway_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/managed_data.h"
#include "data/store/signal_targets.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::MakeCallback;
using Zov::Data::Manager;
using Common = Zov::Data::Manager::Common;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

class CommonCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // An account record reports the player's guild fact to the triggers.
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string&, bool) {};
    Manager::Reset();
  }
  // Follows the container of T by its target name, writing `name` when told.
  template <class TTarget>
  void Follow(const std::string& name) {
    auto cb = MakeCallback<TTarget>([this, name](const std::shared_ptr<TTarget>&) { told.push_back(name); });
    kept.push_back(cb);
    Manager::AddOnChangeTargetDataCallback<TTarget>(cb);
  }
  std::vector<std::string> told;
  std::vector<std::shared_ptr<const void>> kept;
};

TEST_F(CommonCategoryTest, AResetRenewsEveryTargetButTheServerStatus) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>()> read;
  };
  const std::vector<Case> cases = {
      {"Account", [] { return std::shared_ptr<void>(Common::Account()); }},
      {"Resources", [] { return std::shared_ptr<void>(Common::Resources()); }},
      {"Inventory", [] { return std::shared_ptr<void>(Common::Inventory()); }},
      {"Station", [] { return std::shared_ptr<void>(Common::Station()); }},
      {"HeroList", [] { return std::shared_ptr<void>(Common::HeroList()); }},
      {"Cash", [] { return std::shared_ptr<void>(Common::Cash()); }},
      {"BannerInfo", [] { return std::shared_ptr<void>(Common::BannerInfo()); }},
      {"FleetInfoList", [] { return std::shared_ptr<void>(Common::FleetInfoList()); }},
      {"RefreshTime", [] { return std::shared_ptr<void>(Common::RefreshTime()); }},
      {"OccupationPlanetTradeInfoList", [] { return std::shared_ptr<void>(Common::OccupationPlanetTradeInfoList()); }},
      {"PirateResourcePlanetFleetInfo", [] { return std::shared_ptr<void>(Common::PirateResourcePlanetFleetInfo()); }},
  };
  auto status = std::make_shared<P::ServerStatus>();
  status->webview_url = "https://help.example";
  Manager::UpdateSourceData({status});
  const std::shared_ptr<T::ServerStatus> statusBefore = Common::ServerStatus();
  std::vector<std::shared_ptr<void>> before;
  for (const Case& c : cases) {
    before.push_back(c.read());
    ASSERT_NE(before.back(), nullptr) << c.name;
  }
  Follow<T::Account>("old account");

  Manager::Reset();
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::shared_ptr<void> after = cases[i].read();
    EXPECT_NE(after, nullptr) << cases[i].name;
    EXPECT_NE(after, before[i]) << cases[i].name << " is a new target";
  }
  EXPECT_EQ(Common::ServerStatus(), statusBefore) << "the very object of before the reset";
  ASSERT_NE(Common::ServerStatus()->serverStatus, nullptr);
  EXPECT_EQ(Common::ServerStatus()->serverStatus->webview_url, "https://help.example");
  // The kept target still follows its record in its new container.
  auto next = std::make_shared<P::ServerStatus>();
  next->webview_url = "https://next.example";
  Manager::UpdateSourceData({next, std::make_shared<P::Account>()});
  EXPECT_EQ(statusBefore->serverStatus, next);
  EXPECT_TRUE(told.empty()) << "a callback added before the reset never fires";
}

// Containers that share a record type are updated and told in creation
// order, and only those whose update reported a change are told.
TEST_F(CommonCategoryTest, AnAccountRecordTellsItsContainersInCreationOrder) {
  Follow<T::ProfileImageData>("ProfileImageData");
  Follow<T::ForceValue>("ForceValue");
  Follow<T::CashData>("Cash");
  Follow<T::AccountProfile>("AccountProfile");
  Follow<T::Account>("Account");
  auto account = std::make_shared<P::Account>();
  account->force_value = 120;
  account->gold = 7;
  account->profile_image = "face";
  Manager::UpdateSourceData({account});
  EXPECT_EQ(told, (std::vector<std::string>{"Account", "AccountProfile", "Cash", "ForceValue", "ProfileImageData"}));
  EXPECT_EQ(Common::Cash()->gold, 7);
  EXPECT_EQ(Common::ForceValue()->Force, 120);

  told.clear();
  Manager::UpdateSourceData({account});  // the same force: that container reports no change
  EXPECT_EQ(told, (std::vector<std::string>{"Account", "AccountProfile", "Cash", "ProfileImageData"}));
}

TEST_F(CommonCategoryTest, InventoryLookupsKeepTheSignOfTheId) {
  auto held = [](int32_t id, int32_t count) {
    auto item = std::make_shared<T::Item>();
    item->Id = id;
    item->Count = count;
    return item;
  };
  auto& items = Common::Inventory()->Items;
  items[4001] = held(4001, 3);
  items[-5] = held(-5, 2);
  items[4294967291LL] = held(0, 9);  // the unsigned reading of -5
  EXPECT_EQ(Common::GetItemCountInInventory(4001), 3);
  EXPECT_EQ(Common::GetItemCountInInventory(4002), 0);
  EXPECT_EQ(Common::GetItemFromInventory(int64_t{4002}), nullptr);
  ASSERT_NE(Common::GetItemFromInventory(int32_t{-5}), nullptr);
  EXPECT_EQ(Common::GetItemFromInventory(int32_t{-5})->Count, 2) << "widened keeping its sign";
  items.erase(-5);
  EXPECT_EQ(Common::GetItemFromInventory(int32_t{-5}), nullptr);
}

// Writing a property sets the target and tells its followers at once, outside
// any dispatch, also when nothing changed.
TEST_F(CommonCategoryTest, WritingAPropertyAnnouncesItEvenUnchanged) {
  EXPECT_EQ(Common::HelpUrl(), "") << "no help record yet";
  Follow<T::HelpUrl>("help");
  Follow<T::StationBuffData>("buffs");
  Common::SetHelpUrl("https://help.example");
  Common::SetHelpUrl("https://help.example");
  Common::SetStationBuff(Common::StationBuff());
  EXPECT_EQ(told, (std::vector<std::string>{"help", "help", "buffs"}));
  EXPECT_EQ(Common::HelpUrl(), "https://help.example");

  // The account snapshot's local record ends in the same container.
  told.clear();
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::HelpUrl>("https://other.example")});
  EXPECT_EQ(Common::HelpUrl(), "https://other.example");
  EXPECT_EQ(told, (std::vector<std::string>{"help"}));
}

}  // namespace
