// The council information and ability reads: the sector they ask for (-1
// standing for the player's own), the council state posted under the
// answered council's sector, and the abilities under the asked one.
#include "net/protocol/council/council_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/record_context.h"
#include "net/protocol/catalogue_test_support.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;

class CouncilCallsTest : public ZovTest::CatalogueFixture {};

TEST_F(CouncilCallsTest, TheCouncilOfTheAskedSectorIsPostedWithItsState) {
  auto providers = Packet::RecordContext::Current();
  providers.MyServerId = [] { return int64_t{21}; };
  const auto previous = Packet::RecordContext::Install(providers);
  const std::vector<std::pair<int64_t, std::string>> cases = {{-1, "21"}, {7, "7"}, {0, "0"}};
  for (const auto& [asked, sent] : cases) {
    SCOPED_TRACE(asked);
    PProtocol::CouncilInformation call(asked);
    EXPECT_EQ(ZovTest::JsonValueText(RequestJson(call), "server_id"), sent);
  }

  PProtocol::CouncilInformation call(-1);
  Answer(call, R"({"council":{"server_id":21,"server_name":"Home"},"council_state":"war","state_end_time":900})");
  ASSERT_EQ(PostedNames(), (Names{{"CouncilInfo", "CouncilStatus"}}));
  const auto status = Posted<Packet::CouncilStatus>(0, 1);
  EXPECT_EQ(status->council_state, "war");
  EXPECT_EQ(status->state_end_time, 900);
  EXPECT_EQ(status->server_id, 21);
  Packet::RecordContext::Install(previous);
}

// The abilities are filed under the sector the request asked for, -1 read
// as the player's own, since the answer names none.
TEST_F(CouncilCallsTest, TheAbilitiesAreFiledUnderTheAskedSector) {
  auto providers = Packet::RecordContext::Current();
  providers.MyServerId = [] { return int64_t{21}; };
  const auto previous = Packet::RecordContext::Install(providers);
  for (const auto& [asked, filed] : std::vector<std::pair<int64_t, int32_t>>{{-1, 21}, {7, 7}}) {
    SCOPED_TRACE(asked);
    posts_.clear();
    PProtocol::CouncilAbilityGet call(asked);
    Answer(call, R"({"council_ability":{"move":{}}})");
    ASSERT_EQ(PostedNames(), (Names{{"CouncilAbilityInfo"}}));
    const auto info = Posted<Packet::CouncilAbilityInfo>(0, 0);
    EXPECT_EQ(info->serverId, filed);
    EXPECT_EQ(info->councilAbilityInfo.count("move"), 1u);
  }
  Packet::RecordContext::Install(previous);
}

}  // namespace
