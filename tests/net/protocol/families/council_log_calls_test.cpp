// The council activity log call: the first page empties the log the store
// holds for the sector before the request goes out; later pages leave it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/account_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/store/manager.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/council/council_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Zov::Data::Manager;

constexpr int64_t kOwnSector = 17;

class CouncilLogCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    Manager::Reset();
    HoldAccount();
  }
  // The player's own sector comes from the account the store holds.
  static void HoldAccount() {
    auto account = std::make_shared<Packet::Account>();
    account->server_id = kOwnSector;
    Manager::UpdateSourceData({account});
  }
  // Loads one page of `count` entries into the store's log of the sector.
  static void Load(int64_t server, int32_t count) {
    std::vector<Packet::CouncilActivityLog> logs(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) logs[static_cast<size_t>(i)].id = i + 1;
    Manager::UpdateSourceData({std::make_shared<Packet::CouncilActivityLogList>(std::move(logs), server)});
  }
  static size_t Held(int64_t server) { return Manager::Council::CouncilLogList()->Get(server)->size(); }
};

TEST_F(CouncilLogCallsTest, OnlyTheFirstPageEmptiesTheHeldLogOfItsSector) {
  struct Case {
    int32_t startId;
    int64_t serverId;  // as given to the call
    int64_t sent;
    size_t heldOwn;    // entries left in the own sector's log
    size_t heldOther;  // entries left in sector 7's log
  };
  const Case cases[] = {
      {0, 7, 7, 3, 0},
      {20, 7, 7, 3, 2},
      {0, -1, kOwnSector, 0, 2},
      {20, -1, kOwnSector, 3, 2},
      {0, 9, 9, 3, 2},  // a sector without a log: nothing else is touched
  };
  for (const auto& c : cases) {
    Manager::Reset();
    HoldAccount();
    Load(kOwnSector, 3);
    Load(7, 2);
    PProtocol::CouncilActivityLog call(c.startId, c.serverId);
    SCOPED_TRACE(std::to_string(c.startId) + " / " + std::to_string(c.serverId));
    EXPECT_EQ(Held(kOwnSector), c.heldOwn);
    EXPECT_EQ(Held(7), c.heldOther);
    EXPECT_EQ(call.Send.server_id, c.sent);
    EXPECT_EQ(call.Send.start_id, c.startId);
    EXPECT_TRUE(Manager::Council::CouncilLogList()->HasLog(7)) << "an emptied log stays loaded";
  }
}

TEST_F(CouncilLogCallsTest, TheAnswerIsPostedUnderTheSentSector) {
  PProtocol::CouncilActivityLog call(0, -1);
  Answer(call, R"({"status":0,"log_data":[{"id":31,"log_type":2,"log_param":{"name":"A"},"log_time":900}]})");
  ASSERT_EQ(PostedNames(), (std::vector<std::vector<std::string>>{{"CouncilActivityLogList"}}));
  const auto posted = Posted<Packet::CouncilActivityLogList>(0, 0);
  EXPECT_EQ(posted->server_id, kOwnSector);
  ASSERT_EQ(posted->log_list.size(), 1u);
  EXPECT_EQ(posted->log_list[0].id, 31);
  EXPECT_EQ(posted->log_list[0].log_param.at("name"), "A");

  Manager::UpdateSourceData(posts_[0]);
  const auto logs = Manager::Council::CouncilLogList();
  EXPECT_EQ(logs->GetLastIndex(kOwnSector), 31);
  EXPECT_FALSE(logs->HasRemainLog(kOwnSector));
}

}  // namespace
