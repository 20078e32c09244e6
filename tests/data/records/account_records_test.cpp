/*
 * Feeds literal JSON through Read and checks what the account, summary, gateway, server and
 * briefing records hold afterwards, including members the JSON leaves out. The later tests turn
 * from parsing to static helpers that map a guild's colour or a member's position to a preset
 * index, a text or a skill row. Those results depend on process-wide state, so a test first
 * installs what it needs, such as a fixed clock, a field config, texts or table rows, and then
 * calls the helper. Two tests end with a static reset to clear what they installed.
 */
#include "data/records/account_records.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/field/field_config.h"
#include "data/records/fleet_records.h"
#include "platform/engine/frame_loop.h"
#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(AccountRecordsTest, AccountCarriesItsNestedRecordsAndAlwaysATutorialList) {
  auto account = Read<Account>(R"({"user_id": "u1", "server_id": 12, "account_id": "a1", "guild_id": 3,
      "commander": {"level": 20, "nickname": "Cap", "equipment": {"2301": "e1"}},
      "resources": {"mineral": {"normal": 100}, "gold": 5},
      "action_point": {"action_point": 40, "static_cps": {"value": 10.5}, "remainder": 0.25},
      "sector_move_first_connect": true})");
  EXPECT_EQ(account->server_id, 12);
  // The nested records are held by pointer, so each is asserted before it is dereferenced: a
  // failed ASSERT leaves the test instead of crashing the whole run.
  ASSERT_NE(account->commander, nullptr);
  EXPECT_EQ(account->commander->equipment.at("2301"), "e1");
  ASSERT_NE(account->resources, nullptr);
  EXPECT_EQ(account->resources->mineral.normal, 100);
  ASSERT_NE(account->action_point, nullptr);
  EXPECT_FLOAT_EQ(account->action_point->static_cps.value, 10.5f);
  // The JSON has no tutorials member, yet the list can be read without a null check.
  EXPECT_TRUE(account->tutorials.empty());
  EXPECT_TRUE(account->sector_move_first_connect);
  EXPECT_EQ(account->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.Account"});

  auto extra = Read<AccountExtraInfo>(R"({"roamer_touch_count": 2, "vip_privilege_info": {"next_free_box_time": 9}})");
  EXPECT_TRUE(extra->battle_count.empty());
  ASSERT_NE(extra->vip_privilege_info, nullptr);
  EXPECT_EQ(extra->vip_privilege_info->next_free_box_time, 9);
}

TEST(AccountRecordsTest, SummaryOnlineStateAndGuildNames) {
  RecordContext::Providers answers;
  // The clock stands still at 1000, so the expected ages below are plain subtractions from it.
  answers.SynchronizedSecond = [] { return 1000.0; };
  answers.MyAccountId = [] { return std::string("me"); };
  ZovTest::ScopedRecordContext context(answers);
  auto summary = Read<AccountSummary>(R"({"account_id": "me", "update_time": 991, "guild_join_time": 400,
      "guild_rank": 5, "location": [1, 2], "skin": [{"skin_key": "3", "account_id": "me"}]})");
  // 1000 - 991 = 9 seconds since the last update still counts as online; one second more, at 990,
  // the age is 10 and the account is offline.
  EXPECT_TRUE(summary->IsOnline());
  summary->update_time = 990;
  EXPECT_FALSE(summary->IsOnline());
  EXPECT_EQ(summary->GetLastOnlineTime(), 10);
  // An update time of 0 means no known time: the result is 0, not an age of 1000 seconds.
  summary->update_time = 0;
  EXPECT_EQ(summary->GetLastOnlineTime(), 0);
  // Without a short name the brackets are left out too, so the caller gets an empty string and not
  // "[]".
  EXPECT_EQ(summary->GuildName(), "");
  summary->guild_short_name = "ABC";
  EXPECT_EQ(summary->GuildName(), "[ABC]");
  EXPECT_TRUE(summary->IsGuildMaster());
  EXPECT_TRUE(summary->IsShowRemarkName());
  EXPECT_TRUE(summary->IsMine());
  // Joined at 400, the member has been in the guild for 600 seconds. The limit is inclusive: 600
  // has passed, 601 has not.
  EXPECT_TRUE(summary->IsPassedJoinTime(600));
  EXPECT_FALSE(summary->IsPassedJoinTime(601));
  // Despite its name this gives the time still to wait: 700 required - 600 served = 100.
  EXPECT_DOUBLE_EQ(summary->GetPassedJoinTime(700), 100.0);
  EXPECT_EQ(summary->Skins().size(), 1u);
}

TEST(AccountRecordsTest, GatewayAddressesAndServerList) {
  auto gateway = Read<GatewayAuthenticate>(R"({})");
  EXPECT_TRUE(gateway->server_url.game_url.empty());  // the block exists although the answer lacks it
  auto server = Read<GameServer>(R"({"server_id": 4, "platforms": ["aos"],
      "communication_servers": [{"address": "10.0.0.1", "port": 9000, "score": 1}]})");
  ASSERT_EQ(server->communication_servers.size(), 1u);
  EXPECT_EQ(server->communication_servers[0].port, 9000);
  auto briefing = Read<SourceDailyBriefing>(R"({"force": {"from": 10, "to": 12},
      "resource_planet_gather": {"metal": {"amount": 5, "diff": -1}}})");
  EXPECT_EQ(briefing->force.to, 12);
  EXPECT_EQ(briefing->resource_planet_gather.metal.diff, -1);
  // The answer has no npc_battle block, but its nested members exist and read as zero.
  EXPECT_EQ(briefing->npc_battle.pirate.amount, 0);
}

TEST(AccountRecordsTest, AreaColourPresets) {
  auto config = std::make_shared<Zov::FieldConfig>();
  // Start and end bound the guild presets to 10..12, and the default lies well outside that range,
  // so a fallback cannot be mistaken for a clamped colour.
  config->GuildColorStartIndex = 10;
  config->GuildColorEndIndex = 12;
  config->DefaultColorIndex = 64;
  Zov::FieldConfig::SetInstance(config);
  ZoneAreaInfo area;
  area.guild_color = 3;
  // The colour is added to the start index and held at the end index: 10 + 3 = 13 becomes 12,
  // while 10 + 1 = 11 fits.
  EXPECT_EQ(SourceDataExtension::AreaColorPresetIndex(area), 12);
  area.guild_color = 1;
  EXPECT_EQ(SourceDataExtension::AreaColorPresetIndex(area), 11);
  area.guild_color = std::numeric_limits<int32_t>::max();  // the server's colour at the top of its range
  // Adding 10 to this colour would overflow 32 bits, so the limit has to hold without a wrapped
  // sum.
  EXPECT_EQ(SourceDataExtension::AreaColorPresetIndex(area), 12);
  area.guild_color = 0;
  area.guild_id = 8;
  // A guild without a colour gets the start index; with neither colour nor guild the default 64
  // applies.
  EXPECT_EQ(SourceDataExtension::AreaColorPresetIndex(area), 10);
  area.guild_id = 0;
  EXPECT_EQ(SourceDataExtension::AreaColorPresetIndex(area), 64);
  Engine::StaticReset::ResetAll();
}

TEST(AccountRecordsTest, GuildPositionNamesAndSkills) {
  ZovTest::ScopedTexts texts(R"([{"KEY": 100090, "ENG": "Expert"}, {"KEY": 100093, "ENG": "Manager"}])");
  using Position = AccountSummary::GuildPosition;
  EXPECT_EQ(AccountSummary::GetGuildPoisionString(Position::expert), "Expert");
  EXPECT_EQ(AccountSummary::GetGuildPoisionString(Position::manager), "Manager");
  // A value outside the enumerators gives an empty text.
  EXPECT_EQ(AccountSummary::GetGuildPoisionString(static_cast<Position>(9)), "");
  ASSERT_TRUE(Zov::Table::Manager::skill_etc.LoadTable(R"([{"KEY": 100101}, {"KEY": 100102}])", false));
  // Both rows are loaded, so this also shows that the position selects its own row and does not
  // return the whole table.
  auto rows = AccountSummary::GetGuildPoisionSkillETC(Position::spokesman);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->KEY, 100102);
  EXPECT_TRUE(AccountSummary::GetGuildPoisionSkillETC(Position::assistant).empty());
}

TEST(AccountRecordsTest, GuildPositionDescriptions) {
  ZovTest::ScopedTexts texts(R"([{"KEY": 10, "ENG": "Research speed"}, {"KEY": 11, "ENG": "%"},
    {"KEY": 101359, "ENG": "Helps the master"}, {"KEY": 101361, "ENG": "Manages members"}])");
  using Position = AccountSummary::GuildPosition;
  EXPECT_EQ(AccountSummary::GetGuildPoisionDescString(Position::expert), "") << "no skill_etc row";
  ASSERT_TRUE(Zov::Table::Manager::skill_etc.LoadTable(
      R"([{"KEY": 100101, "_DESC1": 10, "VALUE": 2.5, "_DESC2": 11}, {"KEY": 100102, "_DESC1": 10, "VALUE": 3}])",
      false));
  // The text is put together from the row: the _DESC1 text, a space, the value, then the _DESC2
  // text directly after it. The second row has no _DESC2 and a whole value, so it ends in "3" with
  // no decimals and no sign.
  EXPECT_EQ(AccountSummary::GetGuildPoisionDescString(Position::expert), "Research speed 2.5%");
  EXPECT_EQ(AccountSummary::GetGuildPoisionDescString(Position::spokesman), "Research speed 3");
  // Assistant and manager have no skill row here; their descriptions come straight from texts
  // 101359 and 101361.
  EXPECT_EQ(AccountSummary::GetGuildPoisionDescString(Position::assistant), "Helps the master");
  EXPECT_EQ(AccountSummary::GetGuildPoisionDescString(Position::manager), "Manages members");
  EXPECT_EQ(AccountSummary::GetGuildPoisionDescString(static_cast<Position>(9)), "");
  Engine::StaticReset::ResetAll();
}

}  // namespace
