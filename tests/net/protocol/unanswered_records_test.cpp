// An answer that leaves out a record the response creates empty must not
// overwrite what the data store holds; an answer that carries the record, even
// with zeros, replaces it. The answers run through the call's own processing,
// as the web manager runs them, into the real data store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_test_support.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/gateway/gateway_option_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_unanswered.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Data::EResourceType;
using Zov::Data::Manager;

class UnansweredRecordsTest : public ZovTest::CatalogueFixture {
 public:
  void SetUp() override {
    CatalogueFixture::SetUp();
    W::SetSourceDataSink(nullptr);  // into the store itself
    Seed();
  }

  // The store holds 500 gold, 120 minerals and 7 titanium.
  static void Seed() {
    Manager::Reset();
    auto held = std::make_shared<P::Resource>();
    held->mineral.normal = 100;
    held->mineral.protection = 20;
    held->titanium = 7;
    held->gold = 500;
    Manager::UpdateSourceData({held});
  }

  // Answers `json` as the base does once the transport has brought it.
  template <typename TCall>
  void Process(TCall& call, const std::string& json) {
    call.ResponseJson = json;
    call.Receive = Zov::Net::Web::BuildResponse<typename TCall::Response>(json);
    ASSERT_TRUE(call.Receive) << json;
    call.SetState(Zov::Net::Web::ProtocolState::Responsed, "");
    call.Process();
  }

  static int64_t Gold() { return Manager::Common::Cash()->gold; }
  static int64_t Mineral() { return Manager::Common::Resources()->GetTotal(EResourceType::mineral); }
  static int64_t Titanium() { return Manager::Common::Resources()->GetTotal(EResourceType::titanium); }
};

// A resource block of zeros and a small mineral stock; `{R}` in an answer stands for it.
const char* const kUnansweredZeroBlock = R"({"gold":0,"mineral":{"normal":5,"protection":0},"titanium":0})";

struct UnansweredResourceCase {
  const char* name;
  std::function<void(UnansweredRecordsTest&, const std::string&)> run;
  std::string without;  // an answer that lacks the resources
  std::string with;     // the same answer carrying kUnansweredZeroBlock
};

std::string WithUnansweredZeroBlock(const std::string& answer) {
  std::string out = answer;
  const size_t at = out.find("{R}");
  out.replace(at, 3, kUnansweredZeroBlock);
  return out;
}

TEST_F(UnansweredRecordsTest, AnAnswerWithoutTheResourcesKeepsThemAndOneWithThemAppliesEvenZeros) {
  auto station = [](UnansweredRecordsTest& t, const std::string& json) {
    W::StationMove call({3, 4}, "200201", false, false);
    t.Process(call, json);
  };
  auto timeBox = [](UnansweredRecordsTest& t, const std::string& json) {
    W::TimeBoxReward call(1, true);
    t.Process(call, json);
  };
  auto shelter = [](UnansweredRecordsTest& t, const std::string& json) {
    W::ShelterShipMove call("m1", true, {}, 1);
    t.Process(call, json);
  };
  auto refresh = [](UnansweredRecordsTest& t, const std::string& json) {
    W::Refresh call(32);  // the resources part
    t.Process(call, json);
  };
  const std::vector<UnansweredResourceCase> cases = {
      {"StationMove bare", station, R"({"status":0})", ""},
      {"StationMove", station, R"({"status":0,"move_location":[3,4]})",
       R"({"status":0,"move_location":[3,4],"resources":{R}})"},
      {"TimeBoxReward", timeBox, R"({"status":0,"time_box":[]})", R"({"status":0,"resources":{R}})"},
      {"ShelterShipMove", shelter, R"({"status":0,"start_time":1})", R"({"status":0,"resources":{R}})"},
      {"Refresh without the block", refresh, R"({"status":0,"refresh_flag":32})", ""},
      {"Refresh", refresh, R"({"status":0,"refresh_flag":32,"refresh_info":{}})",
       R"({"status":0,"refresh_flag":32,"refresh_info":{"resources":{R}}})"},
  };
  for (const UnansweredResourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Seed();
    c.run(*this, c.without);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Mineral(), 120);
    EXPECT_EQ(Titanium(), 7);
    if (c.with.empty()) continue;
    c.run(*this, WithUnansweredZeroBlock(c.with));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Mineral(), 5);
    EXPECT_EQ(Titanium(), 0);
  }
}

// Handlers that make the cash record from the answer's plain `gold` number.
TEST_F(UnansweredRecordsTest, AnAnswerWithoutGoldKeepsTheGoldAndOneWithGoldAppliesEvenZero) {
  struct GoldCase {
    const char* name;
    std::function<void(UnansweredRecordsTest&, const std::string&)> run;
    std::string without;  // an answer without `gold`; `,"gold":0` is added before its last brace
  };
  auto upgradeDone = [](UnansweredRecordsTest& t, const std::string& json) {
    W::ShipUpgradeComplete call("t1", true);
    t.Process(call, json);
  };
  auto shipDone = [](UnansweredRecordsTest& t, const std::string& json) {
    W::ShipComplete call("t1", true);
    t.Process(call, json);
  };
  const std::vector<GoldCase> cases = {
      {"ShipUpgradeComplete, the task ended", upgradeDone, R"({"status":0,"task":{"task_id":"t1","task_type":"build_ship"}})"},
      {"ShipUpgradeComplete, a build task ended", upgradeDone,
       R"({"status":0,"task":{"task_id":"t1","task_type":"build_ship"},"complete_build_ship_task":{"task_id":"t2","task_type":"build_ship"}})"},
      {"ShipComplete", shipDone, R"({"status":0,"task":{"task_id":"t1","task_type":"build_ship"}})"},
      {"ManufactureComplete",
       [](UnansweredRecordsTest& t, const std::string& json) {
         W::ManufactureComplete call("t1", 30, false);
         t.Process(call, json);
       },
       R"({"status":0})"},
      {"ManufactureOpenSlot",
       [](UnansweredRecordsTest& t, const std::string& json) {
         W::ManufactureOpenSlot call;
         t.Process(call, json);
       },
       R"({"status":0})"},
      {"BlackMarketRenewal",
       [](UnansweredRecordsTest& t, const std::string& json) {
         W::BlackMarketRenewal call("m1");
         t.Process(call, json);
       },
       R"({"status":0})"},
      {"InventoryWorkbenchUse with gold",
       [](UnansweredRecordsTest& t, const std::string& json) {
         W::InventoryWorkbenchUse call(int64_t{40});
         t.Process(call, json);
       },
       R"({"status":0})"},
      {"GuildActionResearchRemoveCooltime",
       [](UnansweredRecordsTest& t, const std::string& json) {
         W::GuildActionResearchRemoveCooltime call(100);
         t.Process(call, json);
       },
       R"({"status":0})"},
  };
  for (const GoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Seed();
    c.run(*this, c.without);
    EXPECT_EQ(Gold(), 500);
    std::string with = c.without;
    with.insert(with.rfind('}'), R"(,"gold":0)");
    c.run(*this, with);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Mineral(), 120) << "a cash record leaves the resources";
  }
  // A handler run outside a call's processing still makes the record.
  ASSERT_TRUE(W::AnsweredGold(9));
  EXPECT_EQ(W::AnsweredGold(9)->gold, 9);
}

TEST_F(UnansweredRecordsTest, TheStationStillMovesAndTheScopeClosesWithTheHandler) {
  W::StationMove call({3, 4}, "", true, false);
  Process(call, R"({"status":0,"move_location":[9,11]})");
  // The handler could read the empty record, and the rest of its post went in.
  ASSERT_TRUE(call.Receive->resources);
  EXPECT_EQ(Manager::Common::Station()->location, (std::vector<int32_t>{9, 11}));
  EXPECT_FALSE(Zov::Net::Web::UnansweredRecords::Holds(call.Receive->resources.get()));
  // Posted outside a call's handler, the same empty record is taken as given.
  Manager::UpdateSourceData({call.Receive->resources});
  EXPECT_EQ(Gold(), 0);
}


// What an answer left out is known from the one read of its body: the body
// kept beside the response is not read again.
TEST_F(UnansweredRecordsTest, TheHandlersGoByTheReadOfTheAnswerNotByItsKeptText) {
  const std::string carried = WithUnansweredZeroBlock(R"({"status":0,"move_location":[3,4],"gold":0,"resources":{R}})");
  {
    W::StationMove call({3, 4}, "200201", false, false);
    call.Receive = Zov::Net::Web::BuildResponse<W::StationMove::Response>(R"({"status":0,"move_location":[3,4]})");
    ASSERT_TRUE(call.Receive);
    call.ResponseJson = carried;
    call.SetState(Zov::Net::Web::ProtocolState::Responsed, "");
    call.Process();
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Mineral(), 120);
  }
  {
    W::ManufactureOpenSlot call;
    call.Receive = Zov::Net::Web::BuildResponse<W::ManufactureOpenSlot::Response>(R"({"status":0})");
    ASSERT_TRUE(call.Receive);
    call.ResponseJson = carried;
    call.SetState(Zov::Net::Web::ProtocolState::Responsed, "");
    call.Process();
    EXPECT_EQ(Gold(), 500) << "the answer read had no gold";
  }
  // And the other way: a body kept without the block does not hide the one read.
  W::StationMove call({3, 4}, "200201", false, false);
  call.Receive = Zov::Net::Web::BuildResponse<W::StationMove::Response>(carried);
  call.ResponseJson = R"({"status":0})";
  call.SetState(Zov::Net::Web::ProtocolState::Responsed, "");
  call.Process();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Mineral(), 5);
}

// The option answers start with an empty record: an answer that leaves its
// options out must not switch every push alarm off, while one that carries
// them applies them, all-off included.
TEST_F(UnansweredRecordsTest, AnOptionAnswerWithoutItsOptionsKeepsTheHeldPushFlags) {
  auto held = std::make_shared<P::PushOption>();
  held->push_guild_mail = true;
  Manager::UpdateSourceData({held});
  const auto guildMail = [] {
    return Manager::Common::Option()->PushAlarmOption->IsOn(Zov::Data::PushAlarmType::guild_mail);
  };
  ASSERT_TRUE(guildMail());
  W::Option::Push::Get bare;
  Process(bare, R"({"status":0})");
  EXPECT_TRUE(guildMail());
  W::Option::Push::Get allOff;
  Process(allOff, R"({"status":0,"options":{}})");
  EXPECT_FALSE(guildMail());
}

}  // namespace
