/*
 * Checks the event records: nested JSON read into typed fields, event codes parsed from text, the
 * lobby list, and the display names of dark zone targets. Most cases read a small JSON text and
 * look at single fields, paying attention to what happens when a key is missing. The target name
 * test replaces the shared parse hook and finishes with a reset of the static state.
 */
#include "data/records/event_records.h"

#include <gtest/gtest.h>

#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(EventRecordsTest, DeepDarkZoneStateWithTargetsAndScouting) {
  // Ship counts, scouted equipment and captains are JSON objects that become maps, so they are
  // looked up by their text key. The target and scout lists are arrays and keep their position.
  auto state = Read<EventStructureForDarkZoneDeep>(R"({
      "event_code": 31, "event_id": "e1", "start_time": 10, "end_time": 20, "parameter": {"goal": "5"},
      "mission_string": ["m"], "rotate": 2, "battle_ticket": 4, "ships": {"101": 30}, "captains": ["h1"],
      "target_list": [{"account_id": "a", "name": "Rival", "point": 7, "server_id": 12}],
      "scout_list": [{"account_id": "a", "equip": {"u1": {"id": "u1", "item_key": 2301}},
                      "captains": {"h9": {"level": 40, "skill": {"s1": 3}}}, "convergence": 2, "server_id": 12}]})");
  EXPECT_EQ(state->event_code, 31);
  EXPECT_EQ(state->parameter.at("goal"), "5");
  EXPECT_EQ(state->ships.at("101"), 30);
  ASSERT_EQ(state->target_list.size(), 1u);
  EXPECT_EQ(state->target_list[0].server_id, 12);
  ASSERT_EQ(state->scout_list.size(), 1u);
  EXPECT_EQ(state->scout_list[0].equip.at("u1").item_key, 2301);
  EXPECT_EQ(state->scout_list[0].captains.at("h9").skill.at("s1"), 3);
  EXPECT_EQ(state->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.EventStructureForDarkZoneDeep"});
}

TEST(EventRecordsTest, UncreatedRecordFieldsStayMissingWhenAbsent) {
  auto rebels = Read<EventStructureForRebelStrikesBack>(R"({"point": 5, "reward_index": [1]})");
  // A nested record missing from the JSON stays null and is not created with default values, so
  // code must test the pointer before using it. The second read shows the pointer set once the key
  // is present.
  EXPECT_EQ(rebels->rebels_event, nullptr);
  EXPECT_EQ(rebels->reward_index, (std::vector<int32_t>{1}));
  auto with = Read<EventStructureForRebelStrikesBack>(
      R"({"rebels_event": {"rebels_location": [4, 5], "now_round": 2}})");
  ASSERT_NE(with->rebels_event, nullptr);
  EXPECT_EQ(with->rebels_event->rebels_location, (std::vector<int32_t>{4, 5}));

  auto war = Read<EventStructureForOccupationPlanetWar>(
      R"({"occupy_store_history": [{"store_key": 1, "item_id": 2, "count": 3}],
          "my_ranking_info": {"rank": 4, "account_id": "me", "point": 90}})");
  ASSERT_EQ(war->occupy_store_history.size(), 1u);
  ASSERT_NE(war->my_ranking_info, nullptr);
  EXPECT_EQ(war->my_ranking_info->point, 90);
  EXPECT_EQ(war->my_ranking_info->rank, 4);
}

TEST(EventRecordsTest, CollectRecordsReadTheirEventTypeText) {
  struct Case {
    const char* text;
    int32_t code;
  };
  // The whole text has to be a number. "12a" gives 0, not 12, and the empty text gives 0 as well,
  // without an exception.
  const Case cases[] = {{"30501", 30501}, {"abc", 0}, {"", 0}, {"12a", 0}};
  for (const auto& c : cases) EXPECT_EQ(EventCollectLegacy(c.text, 1, 2).event_code, c.code) << c.text;
  EventCollectLegacyMission missions("7", {});
  EXPECT_EQ(missions.event_code, 7);
}

TEST(EventRecordsTest, LobbyIsARecordEvenWhenEmpty) {
  // An empty lobby still has its data key, so it can be announced like any other record.
  EveneLobby lobby(std::vector<BaseEventStructure>{});
  EXPECT_TRUE(lobby.empty());
  EXPECT_EQ(lobby.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.EveneLobby"});
  BaseEventStructure entry;
  entry.event_code = 9;
  // The same entry is passed twice on purpose: the list keeps duplicates and does not merge them
  // by event code.
  EveneLobby two(std::vector<BaseEventStructure>{entry, entry});
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].event_code, 9);
}

TEST(EventRecordsTest, PersonalRewardKeepsItsCamelCaseKey) {
  auto notice = Read<PersonalEventRewardData>(R"({"point": 3, "reward": [1, 2], "missionKey": 44})");
  // The JSON key is matched as written, with its capital K, unlike the snake_case keys used by the
  // other fields.
  EXPECT_EQ(notice->missionKey, 44);
  EXPECT_EQ(notice->reward.size(), 2u);
}

TEST(EventRecordsTest, DarkZoneTargetNames) {
  // Replaces the shared hook without saving the old one; ResetAll at the end takes the place of a
  // restore by hand. Text other than the one reference passes through unchanged.
  Zov::Table::TableServices().parseParam = [](const std::string& text) {
    return text == "{@string/777}" ? std::string("Guardian") : text;
  };
  DarkZoneTarget npc;
  npc.name = "{@string/777}";
  EXPECT_EQ(npc.UserOrNPCName(), "Guardian");
  EXPECT_EQ(npc.FullName_(), "Guardian");
  // With no guild and no sector set, the longest form adds neither brackets nor a "#" suffix to
  // the translated name.
  EXPECT_EQ(npc.FullNameWithServerId(), "Guardian");
  DarkZoneDeepTarget deep;
  deep.name = "Rival";
  deep.guild_short_name = "GS";
  deep.server_id = 12;
  EXPECT_EQ(deep.FullName_(), "[GS] Rival");
  // Calling through the base type must still give the deep target's full form: guild tag, name,
  // then sector 12 after "#".
  const BaseDarkZoneTarget& as_base = deep;
  EXPECT_EQ(as_base.FullNameWithServerId(), "[GS] Rival #12");
  Engine::StaticReset::ResetAll();
}

}  // namespace
