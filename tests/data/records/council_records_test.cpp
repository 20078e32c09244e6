/*
 * Checks the sector council and ranking records from two sides: JSON text turned into a record
 * through Read, and records built or copied directly in C++. Where a result depends on which
 * sector is the player's own, the test first installs that answer with OwnSector and keeps the
 * returned guard alive. HeldCouncils supplies the client state that CouncilInfo::FromClientState
 * copies from, so the copy can be compared with the record still held. The ranking tests change
 * shared state, namely the current culture and the table services' parse hook, and put it back
 * before they end.
 */
#include "data/records/council_records.h"

#include <gtest/gtest.h>

#include "data/tables/table_services.h"
#include "platform/engine/culture.h"
#include "record_test_support.h"
#include "support/log_capture.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

// The sector is captured by value, so the provider can still answer after this function has
// returned. Callers keep the result in a local variable for as long as the record code may ask for
// MyServerId.
ZovTest::ScopedRecordContext OwnSector(int64_t sector) {
  RecordContext::Providers providers;
  providers.MyServerId = [sector] { return sector; };
  return ZovTest::ScopedRecordContext(std::move(providers));
}

TEST(CouncilRecordsJsonTest, CouncilWithHoldersVacanciesAndCounts) {
  auto council = Read<CouncilInfo>(R"({"server_id": 12, "server_name": "Twelve", "server_flag": "f3",
      "noble_coin": 5000000000, "notice": "hello",
      "consul": {"account_id": "c1", "name": "Consul"}, "spy": {"account_id": "s1"},
      "elder_appointable_time": 100, "spy_appointable_time": 200,
      "package_101_count": 1, "package_102_count": 2, "package_103_count": 3,
      "resource_buff_type": "metal", "resource_buff_end_time": 900})");
  // 5000000000 does not fit in 32 bits, so this also proves that the coin amount keeps its 64-bit
  // width through the JSON reader.
  EXPECT_EQ(council->noble_coin, 5000000000);
  ASSERT_NE(council->consul, nullptr);
  EXPECT_EQ(council->consul->name, "Consul");
  EXPECT_EQ(council->judge, nullptr);  // vacant
  // The spy object carries nothing but an account id, which is enough for the holder to exist.
  // Null is kept for a post whose key is missing, as with the judge above.
  ASSERT_NE(council->spy, nullptr);
  EXPECT_EQ(council->spy_appointable_time, 200);
  EXPECT_EQ(council->package_103_count, 3);
  // Comparing whole vectors checks the number of keys as well as the text: one key, the full type
  // name, with no sector id added.
  EXPECT_EQ(council->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.CouncilInfo"});
}

// Client state backed by a map from server id to council. An unknown sector gives null instead of
// inserting an entry, and the pointer to const means a reader cannot change the held record.
struct HeldCouncils : CouncilInfo::IClientState {
  std::map<int64_t, std::shared_ptr<const CouncilInfo>> by_sector;
  std::shared_ptr<const CouncilInfo> Get(int64_t server_id) const override {
    auto it = by_sector.find(server_id);
    return it == by_sector.end() ? nullptr : it->second;
  }
};

// A later server call may name just a few fields, so the new record has to start as a full copy.
// Anything the copy dropped would look like a change back to the default value.
TEST(CouncilRecordsTest, CopyFromTheClientStateKeepsEveryField) {
  auto held = std::make_shared<CouncilInfo>();
  held->server_id = 12;
  held->notice = "n";
  held->elder_appointable_time = 5;
  held->package_101_count = 1;
  held->package_102_count = 1;
  held->resource_buff_type = "gas";
  held->consul = std::make_shared<AccountSummary>();
  HeldCouncils state;
  state.by_sector[12] = held;

  // The result can be written to although the state hands out const records, so it has to be a
  // separate object. The checks on held further down confirm that writes to the copy stay there.
  auto changed = CouncilInfo::FromClientState(state, 12);
  ASSERT_NE(changed, nullptr);
  changed->server_flag = "new_flag";
  changed->package_102_count = 4;  // a present call naming only package 102
  EXPECT_EQ(changed->notice, "n");
  EXPECT_EQ(changed->elder_appointable_time, 5);
  EXPECT_EQ(changed->package_101_count, 1);
  EXPECT_EQ(changed->resource_buff_type, "gas");
  EXPECT_NE(changed->consul, nullptr);
  EXPECT_EQ(held->server_flag, "");  // the held record is not touched
  EXPECT_EQ(held->package_102_count, 1);

  // The capture begins after the successful copy, so the count covers the failed lookup alone.
  // Sector 99 is not in the map, Get returns null, and the caller receives null plus exactly one
  // error line.
  ZovTest::LogCapture log;
  EXPECT_EQ(CouncilInfo::FromClientState(state, 99), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST(CouncilRecordsTest, CopyOfSectorMinusOneIsTheOwnSectorsCouncil) {
  auto held = std::make_shared<CouncilInfo>();
  held->server_id = 12;
  held->notice = "own";
  HeldCouncils state;
  state.by_sector[12] = held;
  // Must be in place before the copy is requested. The map has no entry for -1, so the copy
  // succeeds only if -1 is first turned into 12 through MyServerId.
  auto guard = OwnSector(12);

  auto copy = CouncilInfo::FromClientState(state, -1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->server_id, 12);
  EXPECT_EQ(copy->notice, "own");
}

TEST(CouncilRecordsTest, StatusNamesAndOtherSmallOperations) {
  // Status text is matched with exact case: "war" gives war, while "War" and the empty text both
  // fall back to none.
  const std::pair<const char*, CouncilStatus::State> cases[] = {
      {"none", CouncilStatus::State::none},   {"peace", CouncilStatus::State::peace},
      {"war", CouncilStatus::State::war},     {"election", CouncilStatus::State::election},
      {"War", CouncilStatus::State::none},    {"", CouncilStatus::State::none},
  };
  for (const auto& [text, state] : cases) EXPECT_EQ(CouncilStatus(text, 0, 1).GetState(), state) << text;

  // Four times of the same kind follow each other in the argument list, so distinct values are
  // used: swapping any two of them would fail a check below.
  CouncilOccupyInfo occupy(7, "acc", 10, 20, 30, 40);
  EXPECT_EQ(occupy.election_start_time, 10);
  EXPECT_EQ(occupy.election_end_time, 20);
  EXPECT_EQ(occupy.conquer_start_time, 30);
  EXPECT_EQ(occupy.conquer_end_time, 40);

  auto log = Read<CouncilBattleLog>(R"({"log_time": 3, "msg": "m", "msg_params": {"profile_image": "p.png"}})");
  EXPECT_EQ(log->ProfileImage(), "p.png");
  // A log entry with no parameters at all must answer with empty text, so callers can ask for the
  // image without checking first.
  EXPECT_EQ(CouncilBattleLog().ProfileImage(), "");
  auto activity = Read<CouncilActivityLog>(R"({"id": 1, "log_param": {"k": "v"}})");
  EXPECT_EQ(activity->log_param.at("k"), "v");
}

TEST(CouncilRecordsTest, RankingValuesUseGroupSeparators) {
  RankingUserForce force;
  force.force_value = 1234567;
  EXPECT_EQ(force.RankingContent(), "1,234,567");
  RankingGuildForce big;
  // Larger than any 32-bit integer, so a narrower field or formatter would show a different number
  // here.
  big.force_value = 9876543210;
  EXPECT_EQ(big.RankingContent(), "9,876,543,210");
  RankingSector sector;
  sector.point = 999;
  EXPECT_EQ(sector.RankingContent(), "999");
  RankingDarkZoneHallOfHonor honor;
  honor.point = 12000;
  EXPECT_EQ(honor.RankingContent(), "12,000");

  // Swaps the two separators. The force object was already formatted once above, so the changed
  // text below shows that the culture is looked up on each call and the first result is not kept.
  Engine::CultureInfo german;
  german.name = "de-DE";
  german.numberGroupSeparator = ".";
  german.numberDecimalSeparator = ",";
  Engine::CultureInfo::SetCurrentCulture(german);
  EXPECT_EQ(force.RankingContent(), "1.234.567");
  // The current culture outlives this test. Left as German, it would put dots into grouped numbers
  // that later tests expect with commas.
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture());
}

TEST(CouncilRecordsTest, RankingSkinKeysAndNames) {
  RankingUserForce force;
  force.account_id = "acc";
  // The key is the account id followed by the ranking type's short name, so the same account
  // listed in two rankings gets two different keys.
  EXPECT_EQ(force.SkinAccountId(), "accRankingUserForce");
  RankingDarkZoneDeep deep;
  deep.account_id = "acc";
  EXPECT_EQ(deep.SkinAccountId(), "accRankingDarkZoneDeep");

  RankingDarkZoneHallOfHonor honor;
  honor.name = "Vega";
  // With no guild short name the brackets are left out too, so the result is not "[] Vega".
  EXPECT_EQ(honor.FullName_(), "Vega");
  honor.guild_short_name = "ABC";
  EXPECT_EQ(honor.FullName_(), "[ABC] Vega");

  RankingDarkZone npc;
  npc.name = "{@string/55}";
  auto& services = Zov::Table::TableServices();
  // The hook is shared, so the old one is saved here and restored below. EXPECT_EQ carries on
  // after a mismatch and still reaches the restore; an ASSERT between the two could return early
  // and leave the replacement installed.
  auto previous = services.parseParam;
  services.parseParam = [](const std::string& text) { return text == "{@string/55}" ? std::string("Raiders") : text; };
  EXPECT_EQ(npc.UserOrNPCName(), "Raiders");
  services.parseParam = previous;
}

TEST(CouncilRecordsTest, EachRankingKindHasItsOwnKeyAndOwnSectorForm) {
  auto sector = OwnSector(12);
  // This constructor takes no sector, so the record asks for the player's own and gets 12 from the
  // guard above. The three-argument form below keeps the 3 it is given.
  RankingInfo<RankingSector> own({}, nullptr);
  EXPECT_EQ(own.server_id, 12);
  RankingInfo<RankingUserForce> force(3, {RankingUserForce()}, std::make_shared<RankingUserForce>());
  EXPECT_EQ(force.server_id, 3);
  // The entry type's short name is part of the key. Without it, all instantiations of the template
  // would share one key and could not be told apart.
  EXPECT_EQ(force.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.RankingInfo`1[RankingUserForce]"});
  EXPECT_NE(RankingInfo<RankingUserKillCount>().DataKeys(), RankingInfo<RankingGuildKillCount>().DataKeys());
  EXPECT_EQ(RankingInfo<RankingGuildForce>::StaticRecordInfo().ShortName(), "RankingInfo`1[RankingGuildForce]");
  RankingUnidentifiedSignalMemberPointInfo members({}, nullptr);
  EXPECT_EQ(members.server_id, 12);
}

TEST(CouncilRecordsJsonTest, EntryKindsReadTheirOwnFields) {
  auto deep = Read<RankingDarkZoneDeep>(R"({"rank": 2, "account_id": "a", "name": "n", "point": 70, "force": 9,
      "server_id": 4})");
  EXPECT_EQ(deep->rank, 2);
  EXPECT_EQ(deep->point, 70);
  EXPECT_EQ(deep->server_id, 4);
  auto guild = Read<RankingGuildKillCount>(R"({"rank": 1, "guild_id": 8, "master_name": "m", "kill_count": 41})");
  EXPECT_EQ(guild->kill_count, 41);
  EXPECT_EQ(guild->RankingContent(), "41");
  // In this record the id and point arrive as quoted text and stay strings, while rank is a plain
  // number.
  auto journey = Read<JourneyWarHistoryRank>(R"({"id": "7", "point": "1200", "record_date": "2024-01-01", "rank": 3})");
  EXPECT_EQ(journey->point, "1200");
  EXPECT_EQ(journey->rank, 3);
  // Built by the client: JSON does not fill the entry lists.
  EXPECT_TRUE(Read<RankingDarkZoneInfo>(R"({"ranking_data": [{"rank": 1}]})")->ranking_data.empty());
}

TEST(CouncilRecordsTest, DataKeysAreTheFullNames) {
  // The records are default built where possible. OnNotifyCouncilContribute needs an argument, and
  // its 5 does not show up in the expected key.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {CouncilStatus().DataKeys(), "Zov.Data.Source.Packet.CouncilStatus"},
      {CouncilOccupyInfo().DataKeys(), "Zov.Data.Source.Packet.CouncilOccupyInfo"},
      {CouncilHackingInfo().DataKeys(), "Zov.Data.Source.Packet.CouncilHackingInfo"},
      {CouncilAbilityInfo().DataKeys(), "Zov.Data.Source.Packet.CouncilAbilityInfo"},
      {CouncilAbilityInfoUse().DataKeys(), "Zov.Data.Source.Packet.CouncilAbilityInfoUse"},
      {OnNotifyCouncilContribute(5).DataKeys(), "Zov.Data.Source.Packet.OnNotifyCouncilContribute"},
      {CouncilTop100UserList().DataKeys(), "Zov.Data.Source.Packet.CouncilTop100UserList"},
      {CouncilConsulList().DataKeys(), "Zov.Data.Source.Packet.CouncilConsulList"},
      {RankingDarkZoneMyInfo().DataKeys(), "Zov.Data.Source.Packet.RankingDarkZoneMyInfo"},
      {JourneyWarRanking().DataKeys(), "Zov.Data.Source.Packet.JourneyWarRanking"},
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});
}

}  // namespace
