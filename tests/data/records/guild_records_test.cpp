/*
 * Exercises the guild records: the guild itself, its advertisement, votes, logs, missions, support
 * and research. Most tests read JSON or build a record by hand and then check derived answers. Two
 * areas lean on shared state: the advertisement text comes from the global string table, and vote
 * participants are resolved through an installed member lookup. Both are put back after use so
 * that later tests do not inherit them.
 */
#include "data/records/guild_records.h"

#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(GuildRecordsJsonTest, FullGuildWithItsCreatedListsAndFixedKey) {
  auto guild = Read<Guild>(R"({"guild_id": 77, "name": "Stars", "short_name": "STR", "join_type": 1,
      "join_force": 3000000000, "member_count": 20, "max_member": 50, "ad": "join us", "force_value": 9000000000,
      "notice": "n", "point": 12, "rank_names": ["r1", "r2", "r3", "r4", "r5"], "chat_id": "ch",
      "skills": ["s1"], "permissions": [1, 6, 4294967296, 0], "color": 5})");
  // 3000000000 does not fit in int32_t, whose maximum is 2147483647, so this fails if the field is
  // narrowed.
  EXPECT_EQ(guild->join_force, 3000000000);
  EXPECT_EQ(guild->rank_names.size(), 5u);
  // 4294967296 is 2 to the power 32 and would become 0 in a 32-bit element. The real 0 after it
  // shows that zero entries are kept rather than dropped.
  EXPECT_EQ(guild->permissions, (std::vector<int64_t>{1, 6, 4294967296, 0}));
  EXPECT_EQ(guild->color, 5);
  EXPECT_EQ(guild->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.Guild"});

  // Posting the current guild with a changed name keeps the area colour.
  Guild renamed = *guild;
  // The change is made on a copy of the record, so fields that are not touched, such as color and
  // skills, carry over to the renamed guild.
  renamed.name = "Comets";
  EXPECT_EQ(renamed.color, 5);
  EXPECT_EQ(renamed.skills, std::vector<std::string>{"s1"});

  // The guild is passed on as the pointer that Read returned, together with the server id.
  OtherGuildInfo other(guild, 12);
  EXPECT_EQ(other.serverId, 12);
  EXPECT_EQ(other.guildInfo->short_name, "STR");
}

// Loads a string table with a single row for the advertisement test. The table manager is global,
// so it is reset before the row goes in and again afterwards; otherwise the row could leak into
// other tests.
class GuildAdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Zov::Table::Manager::Reset();
    // Selects the ENG column. With the other column the default text would be "k" and the name
    // would have no place to go.
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    // A failed ASSERT in SetUp makes the framework skip the test body, so a table that did not
    // load is not mistaken for a wrong advertisement.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY": 103296, "KOR": "k", "ENG": "Welcome to {0}!"}])", false));
  }
  void TearDown() override { Zov::Table::Manager::Reset(); }
};

TEST_F(GuildAdTest, BlankAdvertisementGivesTheDefaultTextWithTheName) {
  GuildSummary guild;
  guild.name = "Stars";
  // Blank in any script: an ideographic space, a no-break space.
  for (const char* blank : {"", "   ", " \t\n", "\u3000\u3000", " \u00a0 "}) {
    guild.ad = blank;
    // The name replaces {0} in the table text. The quotes around the streamed value make a failing
    // blank string visible in the output.
    EXPECT_EQ(guild.GetAD(), "Welcome to Stars!") << '"' << blank << '"';
  }
  // Text with something other than white space in it is returned as it stands; the outer spaces
  // are not trimmed.
  guild.ad = " hi ";
  EXPECT_EQ(guild.GetAD(), " hi ");
}

ParticipantInfo Voter(const std::string& account, const std::string& result, int64_t time = 0) {
  ParticipantInfo p;
  p.account_id = account;
  p.vote_result = result;
  p.vote_time = time;
  return p;
}

TEST(GuildRecordsTest, VoteResultsCountOnlyWhenTheyReadAsAChoice) {
  GuildVoteInfo vote;
  // Covers a real choice, zero, letters and an empty result. Account "a" appears twice with
  // different results and times, which separates lookups by id from counts over the list.
  vote.participant_list = {Voter("a", "1", 100), Voter("b", "0"), Voter("c", "abc"), Voter("d", ""),
                           Voter("e", "2"), Voter("a", "3", 200)};
  EXPECT_TRUE(vote.AlreadyVote("a"));
  // A result of "0" means not voted, and so does text that is not a number, as for "c".
  EXPECT_FALSE(vote.AlreadyVote("b"));
  EXPECT_FALSE(vote.AlreadyVote("c"));
  EXPECT_FALSE(vote.AlreadyVote("zz"));
  // A listed participant without a result still has to vote, while an id that is not in the list
  // does not. ShouldVote is therefore not simply the opposite of AlreadyVote: both are false for
  // "zz".
  EXPECT_TRUE(vote.ShouldVote("d"));
  EXPECT_FALSE(vote.ShouldVote("zz"));
  EXPECT_EQ(vote.GetVoteTime("a"), 100);  // the first participant with the id
  // An unknown id gives 0 for the time and an empty string for the result, not an error.
  EXPECT_EQ(vote.GetVoteTime("zz"), 0);
  EXPECT_EQ(vote.GetVoteResult("a"), "1");
  EXPECT_EQ(vote.GetVoteResult("zz"), "");
  // Counts entries, not accounts: "1", "2" and "3" make three, with both entries of "a" included,
  // while "0", "abc" and the empty result are left out.
  EXPECT_EQ(vote.GetParticipantAlreadyVoteCount(), 3);
  EXPECT_EQ(vote.GetParticipantVoteCount(1), 1);
  EXPECT_EQ(vote.GetParticipantVoteCount(2), 1);
  // A choice that nobody made gives 0.
  EXPECT_EQ(vote.GetParticipantVoteCount(5), 0);
}

TEST(GuildRecordsTest, VoteParticipantsAreMembersThenFormerMembers) {
  // The account "left" is missing from the members below and is described in other_list instead,
  // so the record itself has to supply that name.
  auto vote = Read<GuildVoteInfo>(R"({"id": 3, "title": "t", "item_1": "yes", "item_2": "no",
      "participant_list": [{"account_id": "m1", "vote_result": "1"}, {"account_id": "left", "vote_result": "2"},
                           {"account_id": "m2", "vote_result": "0"}],
      "other_list": [{"account_id": "left", "name": "Gone"}]})");
  ASSERT_EQ(vote->participant_list.size(), 3u);
  std::map<std::string, AccountSummary> members;
  members["m1"].name = "One";
  members["m2"].name = "Two";
  // Returns null for an unknown account, which is how the caller learns that the id is not a
  // current member. It refers to the local members map, so it must not be used after this test
  // ends.
  auto lookup = [&](const std::string& id) -> std::shared_ptr<const AccountSummary> {
    auto it = members.find(id);
    return it == members.end() ? nullptr : std::make_shared<AccountSummary>(it->second);
  };
  auto names = [](const std::vector<AccountSummary>& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.name);
    return out;
  };
  // The participants were listed as m1, left, m2, but the former member moves to the end, after
  // both current members.
  EXPECT_EQ(names(vote->GetVoteParticipants(lookup)), (std::vector<std::string>{"One", "Two", "Gone"}));

  EXPECT_EQ(names(vote->GetVoteParticipants()), std::vector<std::string>{"Gone"});  // no member list installed
  // The lookup is shared by all votes, so the earlier one is kept here and put back below. Leaving
  // this one installed would keep a reference to the local map after it is gone.
  auto previous = GuildVoteInfo::InstallMemberLookup(lookup);
  // EXPECT rather than ASSERT, so a failure does not leave the test before the earlier lookup is
  // restored.
  EXPECT_EQ(vote->GetVoteParticipants().size(), 3u);
  GuildVoteInfo::InstallMemberLookup(std::move(previous));
}

TEST(GuildRecordsTest, LogListIsNeverAbsent) {
  // The casts choose between the two pointer overloads, since a bare nullptr would fit both.
  // Either null gives an empty list.
  EXPECT_TRUE(GuildLogList(static_cast<const std::vector<GuildLog>*>(nullptr)).logs.empty());
  EXPECT_TRUE(GuildLogList(static_cast<const GuildLog*>(nullptr)).logs.empty());
  GuildLog line;
  line.log_type = 4;
  EXPECT_EQ(GuildLogList(&line).logs.size(), 1u);
  // The map contributes its values, one line per key, even when the lines are equal.
  EXPECT_EQ(GuildLogList(std::map<std::string, GuildLog>{{"a", line}, {"b", line}}).logs.size(), 2u);
}

TEST(GuildRecordsJsonTest, MissionsSupportResearchAndDailyQuests) {
  auto board = Read<GuildMissionInfo>(R"({"quest_list": [5, 6], "next_refresh_time": 4000000000,
      "quest_my_list": [{"id": 1, "owner_name": "me", "quest_key": 9, "guild_id": "77"}],
      "quest_help_list": [{"id": 2, "helper_account_id": "h"}]})");
  EXPECT_EQ(board->quest_list, (std::vector<int32_t>{5, 6}));
  // 4000000000 is above the int32_t maximum, so the refresh time needs a 64-bit field.
  EXPECT_EQ(board->next_refresh_time, 4000000000);
  // The guild id is text in a quest, although the guild answer in the first test carries it as a
  // number.
  EXPECT_EQ(board->quest_my_list[0].guild_id, "77");
  GuildMissionInfo built({}, -5, 1, 2, 3, {}, {});
  EXPECT_EQ(built.next_refresh_time, -5);  // widened with its sign

  auto help = Read<GuildSupportData>(R"({"task_type": "build_ship", "task_params": {"ship_id": 101},
      "supporter_list": ["x", "y"], "max_support_count": 5, "support_count": 2})");
  EXPECT_EQ(help->task_params.at("ship_id"), 101);
  EXPECT_EQ(help->supporter_list.size(), 2u);

  auto daily = Read<GuildDailyQuestInfo>(R"({"type1": {"k1": 3}, "type2": {"k2": 4}})");
  EXPECT_EQ(daily->type2.at("k2"), 4);
  auto coop = Read<GuildCoopMission>(R"({"mission_key": 8, "rewarded": [1, 2]})");
  EXPECT_EQ(coop->rewarded, (std::vector<int32_t>{1, 2}));
  auto log = Read<GuildLog>(R"({"log_type": 2, "log_params": {"name": "n"}, "log_time": 5})");
  EXPECT_EQ(log->log_params.at("name"), "n");

  // Built by the client: JSON does not fill their lists.
  EXPECT_TRUE(Read<GuildMemberList>(R"({"user_list": [{"account_id": "a"}]})")->user_list.empty());
  EXPECT_TRUE(Read<GuildResearchButtonState>(R"({"button_info": {"1": {"type": "gas"}}})")->button_info.empty());
}

TEST(GuildRecordsTest, DataKeysAreTheFullNames) {
  // The table keeps copies of the keys, so the records can be temporaries, and the full vector
  // comparison requires exactly one key from each.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {MyGuild(0, 0).DataKeys(), "Zov.Data.Source.Packet.MyGuild"},
      {OtherGuildMemberInfo().DataKeys(), "Zov.Data.Source.Packet.OtherGuildMemberInfo"},
      {GuildPositionApplicantList().DataKeys(), "Zov.Data.Source.Packet.GuildPositionApplicantList"},
      {GuildPRInfo(1, "t").DataKeys(), "Zov.Data.Source.Packet.GuildPRInfo"},
      {GuildVoteInfo().DataKeys(), "Zov.Data.Source.Packet.GuildVoteInfo"},
      {GuildMissionInfo().DataKeys(), "Zov.Data.Source.Packet.GuildMissionInfo"},
      {GuildResearch().DataKeys(), "Zov.Data.Source.Packet.GuildResearch"},
      {GuildDonateInfo().DataKeys(), "Zov.Data.Source.Packet.GuildDonateInfo"},
      {GuildStoreItemInfoData().DataKeys(), "Zov.Data.Source.Packet.GuildStoreItemInfoData"},
      {GuildNextRefreshTime(5).DataKeys(), "Zov.Data.Source.Packet.GuildNextRefreshTime"},
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});
}

}  // namespace
