/*
 * Exercises the records inside mail reports: scouting results, battle reports and the accounts and
 * fleets in them. Reports are mostly nested JSON with optional blocks, so the tests separate a
 * block that is absent, which stays null, from one that is present with default contents. For
 * scouting, a marker value also separates a number that was not revealed from a real zero. The
 * last two tests cover text built from the fields: skin owner keys and fleet names, the latter
 * through a replaceable text parser.
 */
#include "data/records/mail_report_records.h"

#include <gtest/gtest.h>

#include "data/tables/table_services.h"
#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(MailReportRecordsJsonTest, ScoutReportKeepsTheMarkerForWhatWasNotRevealed) {
  // Leaves out the hit points and ship totals on purpose, to show what the record holds when a
  // report says nothing about them.
  auto scout = Read<MailScoutInfo>(R"({"my_scout_level": 2, "nickname": "target", "location": [10, 20],
      "level": 15, "account_id": "acc",
      "defense_supports": [{"name": "ally", "account_id": "b"}],
      "resource": {"metal": {"mining": 500, "not_protect": 200}}})");
  EXPECT_EQ(scout->command_center_hp, kNotRevealed);
  EXPECT_EQ(scout->command_center_max_hp, kNotRevealed);
  // The marker is also pinned as a literal, the lowest int32_t value, so a change to the constant
  // would not slip through unnoticed.
  EXPECT_EQ(scout->total_ship, -2147483648);
  EXPECT_EQ(scout->defense_support_total_ship, -2147483648);
  EXPECT_EQ(scout->location, (std::vector<int32_t>{10, 20}));
  ASSERT_EQ(scout->defense_supports.size(), 1u);
  // Supporters use the marker too: this one has just a name and an account id, so its level and
  // ship total are unknown.
  EXPECT_EQ(scout->defense_supports[0].commander_level, kNotRevealed);
  EXPECT_EQ(scout->defense_supports[0].total_ship, kNotRevealed);
  ASSERT_NE(scout->resource, nullptr);
  EXPECT_EQ(scout->resource->metal.mining, 500);
  // The JSON names metal alone. Gas is a plain member of the resource block, so it can be read
  // without a null check and gives 0.
  EXPECT_EQ(scout->resource->gas.mining, 0);  // the four resources always exist
  // Unlike the resources inside their block, a whole section that is missing, such as the turret,
  // stays null.
  EXPECT_EQ(scout->turret, nullptr);

  auto revealed = Read<MailScoutInfo>(R"({"command_center_hp": 800, "command_center_max_hp": 1000, "total_ship": 0,
      "ships": {"101": 40}, "defense_captains": [{"hero_id": "h1", "level": 3}],
      "turret": {"level": 2, "turret_abilities": [{"turret_name": "laser", "cool_end_time": 9}]},
      "shelter": {"total_ship": 5, "ships": {"102": 5}}, "laboratory": {"tech_researches": [7, 8]},
      "commander_skill_status": {"s1": 2}, "planet_npc_fleets": {"ships": {"9": 1}}})");
  EXPECT_EQ(revealed->command_center_hp, 800);
  // The JSON gives 0 here, which is kept as a revealed zero and must not be confused with the
  // marker.
  EXPECT_EQ(revealed->total_ship, 0);
  EXPECT_EQ(revealed->ships.at("101"), 40);
  EXPECT_EQ(revealed->defense_captains[0].level, 3);
  ASSERT_NE(revealed->turret, nullptr);
  EXPECT_EQ(revealed->turret->turret_abilities[0].turret_name, "laser");
  EXPECT_EQ(revealed->laboratory->tech_researches, (std::vector<int32_t>{7, 8}));
  ASSERT_NE(revealed->planet_npc_fleets, nullptr);
  // The planet's fleet block is present and lists ships but gives no total, so the total holds the
  // marker; it is not added up from the ships.
  EXPECT_EQ(revealed->planet_npc_fleets->total_ship, kNotRevealed);
}

TEST(MailReportRecordsJsonTest, BattleReportWithTurnsAndFleets) {
  auto body = Read<ExtraData>(R"({"gp3": 1, "battle_info": {"friend": "attacker", "is_attacker_win": true,
      "looting": {"gas": {"amount": 30, "total": 100}},
      "attackers": [{"kill": 4, "team_id": "t1", "location": [1, 2],
                     "total_ship": {"active": 10, "destroy": 2},
                     "fleet_info": {"account_id": "a1", "name": "Rook", "destination": [3, 4],
                                    "captain": {"hero_id": "h9"},
                                    "departure_ships": [{"ship_id": 101, "departure_amount": 7, "buffs": {"ATK": 5}}],
                                    "active_ability": {"ship": {"SHIP_1": {"atk": 1.5, "bat_atk_dmg_type_4": 2}}}}}],
      "defenders": [],
      "turn_info": [{"turn_time": 5, "attacker_info": {"id": "x", "ship": 9,
                     "trigger": [{"captain_id": "h9", "skill_key": "k", "value": 0.5}]},
                     "attacker_list": [{"account_id": "a1", "total_ship_amount": 9}]}]},
      "kill_info": {"enemy_group": "g", "level": 3},
      "account_info": {"nickname": "n", "account_id": "a2"},
      "guild_info": {"guild_id": 8, "short_name": "ABC", "force_value": 12345678901},
      "add_info": {"my_info": {"server_id": 3, "prev_rank": 5, "cur_rank": 2}}})");
  ASSERT_NE(body->battle_info, nullptr);
  const auto& war = *body->battle_info;
  // The JSON key is "friend", a reserved word in C++, so the member carries a trailing underscore.
  EXPECT_EQ(war.friend_, "attacker");
  EXPECT_EQ(war.looting->gas.amount, 30);
  // The looting block names gas alone, yet silver can be read and is 0.
  EXPECT_EQ(war.looting->silver.total, 0);
  ASSERT_EQ(war.attackers.size(), 1u);
  // The fleet is optional for an attacker, so the pointer is checked before the reference below is
  // taken.
  ASSERT_NE(war.attackers[0].fleet_info, nullptr);
  const auto& fleet = *war.attackers[0].fleet_info;
  EXPECT_EQ(fleet.destination, (std::vector<int32_t>{3, 4}));
  ASSERT_EQ(fleet.departure_ships.size(), 1u);
  EXPECT_EQ(fleet.departure_ships[0].buffs->ATK, 5);
  EXPECT_FLOAT_EQ(fleet.active_ability->ship->SHIP_1->bat_atk_dmg_type_4, 2.0f);
  // Entries of the ability block are optional one by one: SHIP_1 is given and filled, SHIP_2 is
  // not and stays null.
  EXPECT_EQ(fleet.active_ability->ship->SHIP_2, nullptr);
  ASSERT_EQ(war.turn_info.size(), 1u);
  EXPECT_FLOAT_EQ(war.turn_info[0].attacker_info->trigger[0].value, 0.5f);
  EXPECT_EQ(war.turn_info[0].attacker_list[0].total_ship_amount, 9);
  EXPECT_EQ(body->kill_info->level, 3);
  // 12345678901 does not fit in 32 bits, so a narrowed field would fail here.
  EXPECT_EQ(body->guild_info->force_value, 12345678901);
  EXPECT_EQ(body->add_info->my_info->cur_rank, 2);
  // One side of add_info can be present without the other, so each needs its own null check.
  EXPECT_EQ(body->add_info->enemy_info, nullptr);
  EXPECT_EQ(body->scout_info, nullptr);
}

TEST(MailReportRecordsJsonTest, ReportWithoutLootHasNoLootBlockAndAnEmptyOneHasFourZeroEntries) {
  // Two reads tell the cases apart: with no "looting" key the pointer is null, while an empty
  // object creates the block with zeros in its four entries.
  auto war = Read<MailWarInfo>(R"({"is_attacker_win": false})");
  EXPECT_EQ(war->looting, nullptr);
  war = Read<MailWarInfo>(R"({"is_attacker_win": false, "looting": {}})");
  ASSERT_NE(war->looting, nullptr);
  for (const auto* item : {&war->looting->mineral, &war->looting->metal, &war->looting->gas, &war->looting->silver}) {
    EXPECT_EQ(item->amount, 0);
    EXPECT_EQ(item->total, 0);
  }
}

TEST(MailReportRecordsTest, SkinOwnerKeysOfThePlayersInAReport) {
  MailScoutInfo scout;
  MailDefenseSupport support;
  MailWarFleetInfo fleet;
  mailAccoutInfo account;
  scout.account_id = "s";
  support.account_id = "d";
  account.account_id = "a";
  // The key is the account id followed by the mail id, so "s" and "m7" give "sm7". An empty mail
  // id leaves the account id alone, as the account check below shows.
  EXPECT_EQ(scout.GetSkinAccountId("m7"), "sm7");
  EXPECT_EQ(support.GetSkinAccountId("m7"), "dm7");
  EXPECT_EQ(account.GetSkinAccountId(""), "a");
  // While the fleet has no account id, the key is empty whatever the mail id is; plain joining
  // would have given "m7". Once an account id is set, the key is built as for the others.
  for (const char* mail : {"m7", "", "other"}) EXPECT_EQ(fleet.GetSkinAccountId(mail), "") << mail;
  fleet.account_id = "f";
  EXPECT_EQ(fleet.GetSkinAccountId("m7"), "fm7");
}

TEST(MailReportRecordsTest, FleetNameExpandsItsTextTags) {
  MailWarFleetInfo fleet;
  fleet.name = "{@string/1200}";
  EXPECT_EQ(fleet.UserOrNPCName(), "{@string/1200}");  // no parser installed: unchanged
  auto& services = Zov::Table::TableServices();
  auto previous = services.parseParam;
  // Replaces just the exact tag and returns other text unchanged, so the result "Pirates" proves
  // that the fleet's name went through the parser.
  services.parseParam = [](const std::string& text) { return text == "{@string/1200}" ? std::string("Pirates") : text; };
  EXPECT_EQ(fleet.UserOrNPCName(), "Pirates");
  services.parseParam = previous;
}

}  // namespace
