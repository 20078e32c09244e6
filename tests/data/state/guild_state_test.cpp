// The guild state the store holds: membership and its trigger fact, the guild
// record and the requests it voids, member updates, other guilds, the four
// guild bonus containers and their caches, research and donations,
// buildings, and occupied planets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/ability_container.h"
#include "data/state/social/guild_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Data::IAbilityContainer;
using Zov::Data::IAbilityContainerExtension;
using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;
namespace Ability = Zov::Data::Ability;
using G = Zov::Data::Manager::Guild;

// Several records below keep times in 32-bit ints, so now and its offsets must stay under
// 2,147,483,647 for the casts to keep their value.
constexpr int64_t kNow = 2'000'000'000;

class GuildStateTest : public ZovTest::LoopFixture {
 protected:
  // The order matters: the store is reset first, since a reset after the post would drop the
  // account. The tests rely on this account, with "me" as the player and 12 as the player's own
  // server.
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Manager::Reset();
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    account->server_id = 12;
    Post({account});
  }
  // The tables are static, so rows left in them would still be found by the next test and change
  // its sums or texts.
  void TearDown() override {
    Table::Manager::ability_base.dicData.Clear();
    Table::Manager::skill_etc.dicData.Clear();
    Table::Manager::skill_guild.dicData.Clear();
    Table::Manager::skill_planet.dicData.Clear();
    Table::Manager::guild_building.dicData.Clear();
    Table::Manager::planet_etc.dicData.Clear();
    Table::Manager::game_config.dicData.Clear();
    Table::Manager::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }
  // The name follows from the id ("b" becomes "b-name"), which lets a test look up the same member
  // both ways. The location is a valid two-entry cell unless a test replaces it.
  static P::AccountSummary Member(const std::string& id, int32_t rank, int32_t position = 0) {
    P::AccountSummary member;
    member.account_id = id;
    member.name = id + "-name";
    member.guild_rank = rank;
    member.guild_position = position;
    member.location = {3, 4};
    return member;
  }
  // One ability (key 100) that the rows below grant: construction time for all.
  static void LoadAbility() {
    // Ability 101 is there as a decoy: Asked and Cached ask for construction time only, so a row
    // pointing at 101 must add nothing to their sums.
    Table::Manager::ability_base.LoadTable(R"([{"KEY":100,"ABILITY":"construction_time","TYPE":"all","TARGET":"none"},
                                               {"KEY":101,"ABILITY":"slot_field","TYPE":"all","TARGET":"all"}])",
                                           false);
  }
  // This asks the container directly, while Cached below goes through the extension, which keeps
  // an answer until its container drops it. Use Asked to test a sum and Cached to test when a sum
  // is forgotten.
  static float Asked(IAbilityContainer& container) {
    return container.GetAbilityValue(Ability::Key::construction_time, Ability::Type::all, Ability::Target::none);
  }
  static float Cached(IAbilityContainer& container) {
    return IAbilityContainerExtension::GetCachedAbilityValue(container, Ability::Key::construction_time,
                                                             Ability::Type::all, Ability::Target::none);
  }
};

TEST_F(GuildStateTest, MembershipReportsTheGuildFactOnEveryRecordAndAnswersWhetherItChanged) {
  std::vector<std::pair<std::string, bool>> facts;
  // The seam notes each report in order, so the test can compare the facts apart from what
  // UpdateBy returns.
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [&](const std::string& target, bool on) {
    facts.emplace_back(target, on);
  };
  T::MyGuild mine;
  EXPECT_TRUE(mine.UpdateBy(std::make_shared<P::MyGuild>(7, 2)));
  EXPECT_FALSE(mine.UpdateBy(std::make_shared<P::MyGuild>(7, 2))) << "same id and rank";
  EXPECT_TRUE(mine.UpdateBy(std::make_shared<P::MyGuild>(7, 3))) << "a rank change alone";
  EXPECT_TRUE(mine.UpdateBy(std::make_shared<P::MyGuild>(0, 0)));
  // Four records give four reports, including the second one, which changed nothing and answered
  // false. The flag follows the guild id alone: id 7 reports true at either rank, id 0 reports
  // false.
  const std::vector<std::pair<std::string, bool>> expected{
      {"ClanJoin", true}, {"ClanJoin", true}, {"ClanJoin", true}, {"ClanJoin", false}};
  EXPECT_EQ(facts, expected);

  // The joined history only ever turns on, and says so once.
  T::TargetGuildJoinedHistory history;
  EXPECT_FALSE(history.UpdateBy(std::make_shared<P::MyGuild>(0, 0)));
  EXPECT_TRUE(history.UpdateBy(std::make_shared<P::MyGuild>(7, 1)));
  // Another guild is no change here, because the flag is already on. Only the step from never
  // joined to joined answers true.
  EXPECT_FALSE(history.UpdateBy(std::make_shared<P::MyGuild>(8, 1)));
  EXPECT_FALSE(history.UpdateBy(std::make_shared<P::MyGuild>(0, 0)));
  EXPECT_TRUE(history.HaveJoinedGuild) << "leaving keeps the history";
}

TEST_F(GuildStateTest, TheOwnGuildRecordVoidsTheJoinRequestsAndKeepsItsLogApart) {
  P::GuildSummary asked;
  asked.guild_id = 44;
  Post({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{asked})});
  EXPECT_TRUE(G::GuildRequestList()->HasRequestGuild(44));

  P::GuildLog log;
  log.log_type = 3;
  // The log is posted before the guild record on purpose: the size check further down would fail
  // if the guild record replaced the log with its own empty one.
  Post({std::make_shared<P::GuildLogList>(std::vector<P::GuildLog>{log, log})});
  auto record = std::make_shared<P::Guild>();
  record->guild_id = 44;
  record->name = "Wolves";
  // Both values need more than 32 bits, so a narrowing anywhere between record and store would
  // show.
  record->join_force = int64_t{1} << 40;
  record->permissions = {int64_t{1} << 37};
  Post({record});

  const auto guild = G::GuildData();
  EXPECT_FALSE(G::GuildRequestList()->HasRequestGuild(44));
  EXPECT_EQ(guild->name, "Wolves");
  EXPECT_EQ(guild->join_force, int64_t{1} << 40);
  EXPECT_EQ(guild->logs.size(), 2u) << "a guild record leaves the log alone";

  // A guild built from a record (another guild looked at) touches no request.
  Post({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{asked})});
  // This uses the same record and the same guild id 44 as the post above, so only the way it
  // arrives differs: through the store it voids requests, through the constructor it does not.
  T::Guild other(record);
  EXPECT_EQ(other.name, "Wolves");
  EXPECT_TRUE(G::GuildRequestList()->HasRequestGuild(44));
}

TEST_F(GuildStateTest, AnAdvertisementThatIsBlankFallsBackToTheDefaultTextWithTheName) {
  Table::Manager::str_table.LoadTable(R"([{"KEY":103296,"ENG":"Join {0}!"}])", false);
  T::Guild guild;
  guild.name = "Wolves";
  // Blanks of any script: a no-break space, an ideographic space.
  for (const char* blank : {"", " \t\n", "\xC2\xA0", " \xE3\x80\x80 "}) {
    // The no-break and ideographic spaces take several bytes in UTF-8, so a check for ASCII blanks
    // alone would show them as an empty-looking advertisement.
    guild.ad = blank;
    EXPECT_EQ(guild.GetAD(), "Join Wolves!");
  }
  guild.ad = "We raid at dawn";
  EXPECT_EQ(guild.GetAD(), "We raid at dawn");
}

TEST_F(GuildStateTest, OneMemberUpdateCopiesItsListedFieldsAndAValidCellOnly) {
  Post({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{Member("a", 1), Member("b", 5)})});
  const auto members = G::GuildMemberList();
  // This pointer is kept across all the updates below, to prove that they reach whoever already
  // holds the entry.
  const auto held = members->GetGuildMemeber("a");

  struct Case {
    const char* name;
    std::vector<int32_t> location;
    std::vector<int32_t> kept;
  };
  // The cases build on each other and must stay in this order. The first stores {9, 0}, which
  // shows that 0 is a valid coordinate; the others are refused and must leave that cell in place.
  // A cell needs exactly two entries, neither negative.
  const Case cases[] = {
      {"a cell", {9, 0}, {9, 0}},
      {"a negative cell", {-1, 5}, {9, 0}},
      {"three entries", {1, 2, 3}, {9, 0}},
      {"none", {}, {9, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto update = std::make_shared<P::AccountSummary>(Member("a", 4, 2));
    update->name = std::string("renamed ") + c.name;
    update->location = c.location;
    // The record carries a nation, but the held entry must keep its empty one: a single update
    // copies chosen fields and not the whole record.
    update->nation = "not copied";
    Post({update});
    EXPECT_EQ(members->GetGuildMemeber("a"), held) << "edited in place";
    EXPECT_EQ(held->name, update->name);
    EXPECT_EQ(held->guild_rank, 4);
    EXPECT_EQ(held->guild_position, 2);
    EXPECT_EQ(held->nation, "");
    EXPECT_EQ(held->location, c.kept);
  }
  // The stranger has rank 5, so if it were appended it would also compete with "b" as the master
  // looked up below.
  Post({std::make_shared<P::AccountSummary>(Member("stranger", 5))});
  EXPECT_EQ(members->user_list.size(), 2u) << "a member not in the list is ignored";
  EXPECT_EQ(members->GetMasterAccount()->account_id, "b");
  // Member "a" came in with rank 1 and was raised to 4 by the updates, so the count reads the
  // edited entry.
  EXPECT_EQ(members->GetRankUserCount(4), 1);
  EXPECT_EQ(members->GetGuildMemeberByName("b-name"), members->GetGuildMemeber("b"));
}

TEST_F(GuildStateTest, OtherGuildsAreHeldOnePerServerAndTheOwnServerIsMinusOne) {
  auto wolves = std::make_shared<P::Guild>();
  wolves->guild_id = 1;
  wolves->name = "Wolves";
  auto bears = std::make_shared<P::Guild>();
  bears->guild_id = 2;
  // Server 12 is the account's own server from the set-up, so asking with -1 below must find the
  // same guild as asking with 12.
  Post({std::make_shared<P::OtherGuildInfo>(wolves, 12),
        std::make_shared<P::OtherGuildMemberInfo>(std::vector<P::AccountSummary>{Member("x", 1)}, 12, 1)});
  const auto others = G::OtherGuildInfo();
  ASSERT_NE(others->GetOtherGuild(1, -1), nullptr);
  EXPECT_EQ(others->GetOtherGuild(1, -1)->name, "Wolves");
  // Both results live until the end of the expression, so differing addresses do mean two objects.
  // Callers must not compare other guilds by pointer or expect an edit to stay.
  EXPECT_NE(others->GetOtherGuild(1, 12), others->GetOtherGuild(1, 12)) << "a fresh object on every call";
  EXPECT_EQ(others->GetOtherMember(1, -1)->guildMember.size(), 1u);

  // Guild 2 takes the place of guild 1 because both belong to server 12. The capture starts after
  // this post, so it holds only what the two lookups below log.
  Post({std::make_shared<P::OtherGuildInfo>(bears, 12)});
  ZovTest::LogCapture log;
  EXPECT_EQ(others->GetOtherGuild(1, 12), nullptr) << "replaced by another guild of that server";
  EXPECT_EQ(others->GetOtherGuild(1, 99), nullptr);
  const auto texts = log.Texts();
  // Each failed lookup logs the line once, whether the server holds another guild (12) or none at
  // all (99).
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "other guild information call"), 2);
}

// Each guild bonus source fills the store's cache; an update of one drops
// that one's answers only.
TEST_F(GuildStateTest, EachBonusContainerDropsItsCachedSumOnItsOwnUpdateOnly) {
  LoadAbility();
  // The sums in the source table come from these rows: position 1 takes 2 from row 100101,
  // research 10 gives 1.5 x level 2 = 3, building 501 leads through row 900 to 3, and planet p1
  // leads through row 70 to 4.
  Table::Manager::skill_etc.LoadTable(R"([{"KEY":100101,"ABILITY_KEY":100,"VALUE":2},
                                          {"KEY":900,"ABILITY_KEY":100,"VALUE":3}])",
                                      false);
  Table::Manager::skill_guild.LoadTable(R"([{"KEY":10,"ABILITY_KEY":100,"VALUE":1.5,"GRADE":1,"MAX_LEVEL":5}])", false);
  Table::Manager::skill_planet.LoadTable(R"([{"KEY":70,"ABILITY_KEY":100,"VALUE":4}])", false);
  Table::Manager::guild_building.LoadTable(R"([{"KEY":501,"ABILITY1":900}])", false);
  Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p1","ABILITY1":70}])", false);

  P::GuildResearch research;
  research.research_key = 10;
  research.level = 2;
  P::GuildBuildingInfo storage;
  storage.building_key = "501";
  storage.kind = 2;
  storage.hp = storage.hp_max = 10;
  // Posting all four records updates all four containers, so each round starts without sums cached
  // in the round before.
  const auto refill = [&] {
    Post({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{Member("me", 1, 1)}),
          std::make_shared<P::GuildResearchList>(std::vector<P::GuildResearch>{research}),
          std::make_shared<P::GuildBuildingList>(std::vector<P::GuildBuildingInfo>{storage}),
          std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"p1"})});
  };
  // The container is fetched by a function on each use, so a round asks the store's container of
  // that moment. The update posts the same contents again: only the dropped cache can change an
  // answer, never new data.
  struct Source {
    const char* name;
    std::function<IAbilityContainer&()> container;
    float sum;
    std::function<void()> update;
  };
  const Source sources[] = {
      {"members", [] { return std::ref<IAbilityContainer>(*G::GuildMemberList()); }, 2.0f,
       [] { Post({std::make_shared<P::AccountSummary>(Member("me", 1, 1))}); }},
      {"research", [] { return std::ref<IAbilityContainer>(*G::GuildResearch()); }, 3.0f,
       [&] { Post({std::make_shared<P::GuildResearch>(research)}); }},
      {"buildings", [] { return std::ref<IAbilityContainer>(*G::GuildBuildingList()); }, 3.0f,
       [&] { Post({std::make_shared<P::GuildBuildingInfo>(storage)}); }},
      {"planets", [] { return std::ref<IAbilityContainer>(*G::GuildOccupationPlanetList()); }, 4.0f,
       [] { Post({std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"p1"})}); }},
  };
  for (const auto& updated : sources) {
    SCOPED_TRACE(updated.name);
    LoadAbility();
    // The ability row has to be back before the containers are asked, since the round before
    // removed it. Asking each one once then fills its cache with the full sum.
    refill();
    for (const auto& source : sources) EXPECT_FLOAT_EQ(Cached(source.container()), source.sum) << source.name;
    // Without the ability row a fresh answer is 0; cached answers keep their sum.
    Table::Manager::ability_base.dicData.Clear();
    // With the ability row gone, a sum that is worked out again comes to 0. So 0 marks the
    // container that forgot its answer, and the old sum marks those that kept it.
    updated.update();
    for (const auto& source : sources) {
      // Comparing addresses picks out the source under update. Two sources have the same sum of 3,
      // so the sum could not tell them apart.
      EXPECT_FLOAT_EQ(Cached(source.container()), &source == &updated ? 0.0f : source.sum) << source.name;
    }
  }
}

TEST_F(GuildStateTest, TheMembersGrantThePlayersOwnPositionOnly) {
  LoadAbility();
  Table::Manager::skill_etc.LoadTable(R"([{"KEY":100101,"ABILITY_KEY":100,"VALUE":2},
                                          {"KEY":100102,"ABILITY_KEY":100,"VALUE":5}])",
                                      false);
  const auto members = G::GuildMemberList();
  struct Case {
    const char* name;
    std::vector<P::AccountSummary> list;
    float sum;
  };
  // Position 1 is paid by row 100101 and position 2 by row 100102, while position 3 finds no row
  // here and gives 0. In the first case the other member's position 2 would add 5 if everyone were
  // counted.
  const Case cases[] = {
      {"expert", {Member("other", 1, 2), Member("me", 1, 1)}, 2.0f},
      {"spokesman", {Member("me", 1, 2)}, 5.0f},
      {"assistant", {Member("me", 1, 3)}, 0.0f},
      {"others' positions", {Member("other", 1, 1)}, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Post({std::make_shared<P::GuildMemberList>(c.list)});
    EXPECT_FLOAT_EQ(Asked(*members), c.sum);
  }
}

TEST_F(GuildStateTest, ResearchIsEditedInPlaceAndOnlyLevelsAboveZeroGrant) {
  LoadAbility();
  Table::Manager::skill_guild.LoadTable(R"([{"KEY":10,"ABILITY_KEY":100,"VALUE":1.5,"GRADE":1,"MAX_LEVEL":3},
                                            {"KEY":11,"ABILITY_KEY":100,"VALUE":10,"GRADE":1,"MAX_LEVEL":2},
                                            {"KEY":20,"ABILITY_KEY":101,"VALUE":1,"GRADE":2,"MAX_LEVEL":1}])",
                                        false);
  const auto research = G::GuildResearch();
  auto first = std::make_shared<P::GuildResearch>();
  first->research_key = 10;
  first->level = 3;
  first->is_upgrading = 1;
  // No research list has arrived yet, so a single record must be able to add its own entry.
  Post({first});
  auto second = std::make_shared<P::GuildResearch>();
  second->research_key = 11;
  Post({second});
  ASSERT_EQ(research->guildResearchList.size(), 2u);
  // Research 10 gives 1.5 x 3 = 4.5. Research 11 has 10 per level but stands at level 0, so a sum
  // that counted a base value would show here.
  EXPECT_FLOAT_EQ(Asked(*research), 4.5f) << "a level of 0 grants nothing";
  // The key passed in is the one left out: 10 is upgrading, so the answer is true for 11 and false
  // for 10.
  EXPECT_TRUE(research->HasUpgradeProrgress(11));
  EXPECT_FALSE(research->HasUpgradeProrgress(10)) << "its own upgrade does not count";

  auto edit = std::make_shared<P::GuildResearch>();
  edit->research_key = 11;
  edit->level = 2;
  edit->is_recommended = 1;
  Post({edit});
  EXPECT_EQ(research->guildResearchList.size(), 2u);
  EXPECT_EQ(research->GetData(11), research->guildResearchList[1]) << "the entry object stays";
  EXPECT_EQ(research->GetData(11)->level, 2);
  // Level 3 of research 10 plus the edited level 2 of research 11. Still 3 would mean the edit was
  // lost.
  EXPECT_EQ(research->GetTotalLevel(), 5);
  EXPECT_EQ(research->GetRecommandCount(), 1);
  // Grade 1 is finished because 10 stands at 3 of 3 and 11 at 2 of 2. Grade 2 has row 20, for
  // which no entry exists, and a missing entry counts as remaining.
  EXPECT_FALSE(research->HasRemainResearch(1)) << "every row of grade 1 at its maximum";
  EXPECT_TRUE(research->HasRemainResearch(2)) << "a row not researched at all";
  EXPECT_FALSE(research->HasRemainResearch(3)) << "a grade without rows";

  // Levels from the server are summed in 64 bits and held to the int's range.
  auto high = std::make_shared<P::GuildResearch>();
  high->research_key = 10;
  high->level = 2'000'000'000;
  Post({high});
  edit->level = 2'000'000'000;
  Post({edit});
  // The two levels add up to 4,000,000,000, above the int's limit of 2,147,483,647. A 32-bit sum
  // would overflow.
  EXPECT_EQ(research->GetTotalLevel(), std::numeric_limits<int32_t>::max());
}

TEST_F(GuildStateTest, TheDonationAllowanceFollowsTheUsedUpTimeAndNeverDividesByZero) {
  struct Case {
    const char* name;
    int32_t total, step;
    int64_t usedUpIn;  // W - now
    int32_t time, value;
  };
  // While the wait runs, the time is the total less what is left: 480 - 60 = 420. The value is
  // then one more than the whole steps in it: 420 / 60 = 7 gives 8, and 10 / 60 = 0 gives 1. Once
  // it has passed, the full 480 gives exactly 8. A step of 0 gives a value of 0 instead of a
  // division.
  const Case cases[] = {
      {"passed", 480, 60, -5, 480, 8},
      {"60 s left", 480, 60, 60, 420, 8},
      {"470 s left", 480, 60, 470, 10, 1},
      {"no step configured", 480, 0, 60, 420, 0},
      {"no step, passed", 480, 0, -5, 480, 0},
      // The smallest int over -1 does not fit an int: held at the range's end.
      {"smallest total over -1, passed", std::numeric_limits<int32_t>::min(), -1, -5,
       std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
      {"smallest total over -1, running", std::numeric_limits<int32_t>::min(), -1, 60,
       std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Config values are stored as text, so the numbers are put in quotes. The table is loaded
    // again for each case because the total and the step differ.
    Table::Manager::game_config.LoadTable(
        "[{\"KEY\":\"GUILD_DONATE_LIMIT_TOTAL_TIME\",\"VALUE\":\"" + std::to_string(c.total) +
            "\"},{\"KEY\":\"GUILD_DONATE_LIMIT_TIME\",\"VALUE\":\"" + std::to_string(c.step) + "\"}]",
        false);
    auto state = std::make_shared<P::GuildResearchState>();
    // The used-up time is start plus accumulated: (kNow - 1000) + (1000 + 60) = kNow + 60 in the
    // second case.
    state->start_time = static_cast<int32_t>(kNow - 1000);
    state->accumulated_time = static_cast<int32_t>(1000 + c.usedUpIn);
    Post({state});
    const auto held = G::GuildResearchState();
    // Despite its name, this is positive while time is still left and negative once the end has
    // passed.
    EXPECT_EQ(held->PassedDonateTime(), c.usedUpIn);
    EXPECT_EQ(held->GetAbleDonateTime(), c.time);
    EXPECT_EQ(held->GetAbleDonateValue(), c.value);
  }

  // A used-up end past 32 bits from now is held at the end of the int's range:
  // the time still running is the most an int holds, never a negative time
  // that would offer the whole allowance again.
  Table::Manager::game_config.LoadTable(
      R"([{"KEY":"GUILD_DONATE_LIMIT_TOTAL_TIME","VALUE":"480"},{"KEY":"GUILD_DONATE_LIMIT_TIME","VALUE":"60"}])", false);
  // Start plus accumulated is 4,294,967,294, which is 2,294,967,294 seconds from now and above the
  // int's limit. A plain cast would wrap to a negative time, as if the wait were over.
  auto far = std::make_shared<P::GuildResearchState>();
  far->start_time = std::numeric_limits<int32_t>::max();
  far->accumulated_time = std::numeric_limits<int32_t>::max();
  Post({far});
  const auto held = G::GuildResearchState();
  EXPECT_EQ(held->PassedDonateTime(), std::numeric_limits<int32_t>::max());
  // The allowance itself goes far below zero here, to -2,147,483,167, yet the value below stays at
  // 1.
  EXPECT_EQ(held->GetAbleDonateTime(), 480 - std::numeric_limits<int32_t>::max());
  EXPECT_EQ(held->GetAbleDonateValue(), 1);
}

TEST_F(GuildStateTest, TheMaintenanceTargetsTakeTheirRecordsUnderTheirOwnNames) {
  auto status = std::make_shared<P::GuildMaintenancePersonalStatus>();
  status->start_time = kNow - 10;
  status->end_time = kNow + 50;
  status->max_accepted_ships_count = 6;
  status->repair_ships = {{"301", 2}};
  status->accepted_ships = {{"302", 1}, {"303", 4}};
  // One post carries two different records, and each must reach its own target.
  Post({status, std::make_shared<P::GuildMaintenanceButtonInfo>("obj-9", true)});
  const auto info = G::GuildMaintenanceInfo();
  EXPECT_EQ(info->start_time, kNow - 10);
  EXPECT_EQ(info->end_time, kNow + 50);
  // The field is max_accepted_ships_count in the record and max_capacity in the target, so a
  // rename on one side has to be matched on the other.
  EXPECT_EQ(info->max_capacity, 6);
  EXPECT_EQ(info->repair_ships.size(), 1u);
  EXPECT_EQ(info->accepted_ships.size(), 2u);
  EXPECT_EQ(G::GuildMaintenanceButton()->guild_maintenance_id, "obj-9");
  EXPECT_TRUE(G::GuildMaintenanceButton()->button_active);
}

TEST_F(GuildStateTest, TheGuildNoticesHoldTheirLastNoticeAsData) {
  T::OnUpdateGuildInfoNotify info;
  // This target holds its data by value and can be read before the first notice. The event target
  // below holds a pointer that is null until then, so its readers must check it.
  EXPECT_EQ(info.Data.guild_id, 0) << "an empty guild before the first notice";
  EXPECT_TRUE(info.Data.guild_name.empty());
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::UPDATE_GUILD_INFO_NOTIFY>();
  notice->guild_info.guild_id = 42;
  notice->guild_info.guild_short_name = "ABC";
  notice->guild_info.guild_name = "Pilots";
  notice->guild_info.guild_emblem = "star";
  EXPECT_TRUE(info.UpdateBy(notice));
  EXPECT_EQ(info.Data.guild_id, 42);
  EXPECT_EQ(info.Data.guild_short_name, "ABC");
  EXPECT_EQ(info.Data.guild_name, "Pilots");
  EXPECT_EQ(info.Data.guild_emblem, "star");

  T::OnGuildEventNotify event;
  EXPECT_EQ(event.Data, nullptr);
  auto happened = std::make_shared<Zov::Net::Socket::Protocol::GUILD_EVENT_NOTIFY>();
  EXPECT_TRUE(event.UpdateBy(happened));
  // The event target keeps the very object it was given, not a copy.
  EXPECT_EQ(event.Data, happened);
}

TEST_F(GuildStateTest, TheDonationWaitIsTheStoresCurrentStateWhicheverObjectIsAsked) {
  const auto Ending = [](int64_t end) {
    auto state = std::make_shared<P::GuildResearchState>();
    state->end_time = static_cast<int32_t>(end);
    return state;
  };
  T::GuildResearchState detached;  // an object the store does not hold
  detached.UpdateBy(Ending(kNow + 60));
  // Nothing has been posted to the store, so the object answers from its own record, which ends in
  // 60 seconds.
  EXPECT_TRUE(detached.HasOverTimeDonation()) << "its own record stands in while the store holds none";

  Post({Ending(kNow - 1)});
  // The detached object still holds its own end at kNow + 60, but the store's record now comes
  // first and has ended. Holding on to an old object therefore does not give an old answer.
  EXPECT_FALSE(detached.HasOverTimeDonation()) << "the store's wait has ended";
  EXPECT_FALSE(G::GuildResearchState()->HasOverTimeDonation());
  Post({Ending(kNow + 1)});
  EXPECT_TRUE(G::GuildResearchState()->HasOverTimeDonation());
  // The boundary case: the wait counts as running only while its end is strictly later than now.
  Post({Ending(kNow)});
  EXPECT_FALSE(G::GuildResearchState()->HasOverTimeDonation()) << "a wait ending now has ended";
}

TEST_F(GuildStateTest, DonationRankingsLeaveOutZeroPointsAndBreakTiesByTheEarlierUpdate) {
  const auto entry = [](const char* id, int32_t daily, int32_t weekly, int32_t update) {
    P::GuildDonateInfoData data;
    data.account_id = id;
    data.daily_research_point = daily;
    data.weekly_research_point = weekly;
    data.whole_research_point = weekly;
    data.update_time = update;
    return data;
  };
  // "me" has 0 daily points and drops out of the daily ranking. Behind "a", "b" and "c" both have
  // 3, and "c" updated at 20 comes before "b" at 40. By week "b" leads with 80; of the three at
  // 50, "a" and "c" tie at 20 and keep their order, and "me" at 30 is last.
  Post({std::make_shared<P::GuildDonateInfo>(
      std::vector<P::GuildDonateInfoData>{entry("me", 0, 50, 30), entry("a", 9, 50, 20), entry("b", 3, 80, 40),
                                          entry("c", 3, 50, 20)},
      100, 200)});
  const auto info = G::GuildDonateInfo();
  const auto ids = [](const std::vector<P::GuildDonateInfoData>& ranking) {
    std::vector<std::string> out;
    for (const auto& e : ranking) out.push_back(e.account_id);
    return out;
  };
  EXPECT_EQ(ids(info->daily_rank), (std::vector<std::string>{"a", "c", "b"})) << "equal points: the earlier update first";
  EXPECT_EQ(ids(info->weekly_rank), (std::vector<std::string>{"b", "a", "c", "me"}))
      << "equal points and times keep the list's order";
  // Ranks count from 1, so 0 means the player is not in the ranking, and the entry is then empty
  // too. Check it before reading.
  EXPECT_EQ(info->GetMyDailyRank(), 0);
  EXPECT_FALSE(info->GetMyDailyRankInfo());
  EXPECT_EQ(info->GetMyWeeklyRank(), 4);
  EXPECT_EQ(info->GetMyWholeRankInfo()->account_id, "me");
  EXPECT_EQ(info->next_weekly_check_time, 200);

  // The player's entry read before the next record stays whole after it: the
  // rankings it came from are rebuilt.
  const auto mine = info->GetMyWeeklyRankInfo();
  // The new record has fewer entries and none for "me". An entry handed out as a pointer into the
  // old ranking would now dangle or show another player.
  Post({std::make_shared<P::GuildDonateInfo>(
      std::vector<P::GuildDonateInfoData>{entry("x", 1, 1, 1), entry("y", 2, 2, 2), entry("z", 3, 3, 3)}, 100, 200)});
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->account_id, "me");
  EXPECT_EQ(mine->weekly_research_point, 50);
}

TEST_F(GuildStateTest, OnlyAStandingResourceBuildingOfAnotherKeyBlocksAnother) {
  P::GuildBuildingInfo standing;
  standing.building_key = "501";
  standing.kind = 4;
  standing.state = 16;
  // The second building copies the first and differs in key and state: state 16 counts as
  // standing, state 0 does not.
  P::GuildBuildingInfo fallen = standing;
  fallen.building_key = "502";
  fallen.state = 0;
  Post({std::make_shared<P::GuildBuildingList>(std::vector<P::GuildBuildingInfo>{standing, fallen})});
  const auto buildings = G::GuildBuildingList();
  // Building 502 is blocked by 501, which stands and has the same kind. Building 501 is free,
  // because its own entry does not count and 502 has fallen. Kind 2 has no building at all.
  EXPECT_FALSE(buildings->IsBuildable(4, "502"));
  EXPECT_TRUE(buildings->IsBuildable(4, "501"));
  EXPECT_TRUE(buildings->IsBuildable(2, "502"));
  EXPECT_EQ(buildings->GetBuildingCount(), 1);

  auto edit = std::make_shared<P::GuildBuildingInfo>(fallen);
  edit->state = 1;
  edit->amount = 99;
  const auto held = buildings->Get("502");
  // The amount is set on the held object itself, so that it differs from the 99 in the record. If
  // the update copied every field, the check below would read 99.
  held->amount = 5;
  Post({edit});
  EXPECT_EQ(buildings->Get("502"), held) << "edited in place";
  EXPECT_EQ(held->state, 1);
  EXPECT_EQ(held->amount, 5) << "a single update leaves the amount";
  // The list by kind has both buildings, including the one that was not standing, so its size must
  // not be taken for the number of standing buildings.
  EXPECT_EQ(buildings->GetList(4).size(), 2u);
}

TEST_F(GuildStateTest, TheFortressGrantsOnlyWhileTheStationOverlapsItsCentreArea) {
  LoadAbility();
  Table::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_STATION_TERRITORY_CELL","VALUE":"8"}])", false);
  // The three values are of different magnitude, so the sum shows which buildings granted: 23 is
  // the fortress plus the first storage, and 320 or more would mean that the second storage
  // counted too.
  Table::Manager::skill_etc.LoadTable(R"([{"KEY":900,"ABILITY_KEY":100,"VALUE":3},
                                          {"KEY":901,"ABILITY_KEY":100,"VALUE":20},
                                          {"KEY":902,"ABILITY_KEY":100,"VALUE":300}])",
                                      false);
  Table::Manager::guild_building.LoadTable(
      R"([{"KEY":1,"ABILITY1":900},{"KEY":2,"ABILITY1":901,"ABILITY2":0},{"KEY":3,"ABILITY1":902}])", false);
  // The kind separates the roles in the cases: key 1 is the fortress with kind 1, keys 2 and 3 are
  // storages with kind 2. Full hit points are 10, so a fortress at 9 is damaged.
  const auto building = [](const char* key, int32_t kind, int32_t hp) {
    P::GuildBuildingInfo info;
    info.building_key = key;
    info.kind = kind;
    info.hp = hp;
    info.hp_max = 10;
    info.pos_x = info.pos_y = 100;
    return info;
  };
  struct Case {
    const char* name;
    std::vector<int32_t> station;
    int32_t fortressHp;
    float sum;  // storages (first only: 20) plus the fortress (3)
  };
  // The centre square spans 97 to 105 on both axes.
  const Case cases[] = {
      {"inside", {104, 104}, 10, 23.0f},
      {"touching the right edge", {105, 100}, 10, 20.0f},
      {"touching the left edge", {95, 100}, 10, 20.0f},
      {"a damaged fortress", {100, 100}, 9, 20.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto station = std::make_shared<P::Station>();
    // A shared edge is no overlap. At 105 the station begins where the square ends, and at 95 it
    // reaches only to 97, where the square begins; both leave the storage's 20 alone. At {104,
    // 104} it still covers part of the square and the fortress adds its 3.
    station->location = c.station;
    Post({station, std::make_shared<P::GuildBuildingList>(std::vector<P::GuildBuildingInfo>{
                       building("1", 1, c.fortressHp), building("2", 2, 10), building("3", 2, 10)})});
    EXPECT_FLOAT_EQ(Asked(*G::GuildBuildingList()), c.sum);
  }
}

TEST_F(GuildStateTest, PlanetsGrantWhileHeldAndCountTheirGradeFive) {
  LoadAbility();
  Table::Manager::skill_planet.LoadTable(R"([{"KEY":70,"ABILITY_KEY":100,"VALUE":4},
                                             {"KEY":71,"ABILITY_KEY":101,"VALUE":9}])",
                                         false);
  Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p1","ABILITY1":70,"ABILITY2":71,"GRADE":5},{"KEY":"p2","ABILITY1":70,"GRADE":5},
          {"KEY":"p3","ABILITY1":72,"GRADE":3}])",
      false);
  // Planet p2 is left out although its row would grant 4, which lets the next check tell a planet
  // that is not held from one without a bonus.
  Post({std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"p1", "p3"})});
  const auto planets = G::GuildOccupationPlanetList();
  const auto key = Ability::Key::construction_time;
  EXPECT_FLOAT_EQ(planets->GetAbilityValueByPlanet("p2", key, Ability::Type::all, Ability::Target::none), 0.0f)
      << "a planet the guild does not hold";
  // Row 71 belongs to ability 101 and adds nothing, and p3 names row 72, which is not loaded. A
  // missing row must count as 0 and not stop the sum.
  EXPECT_FLOAT_EQ(Asked(*planets), 4.0f) << "p1's matching row; p3's row is missing";

  auto count = std::make_shared<P::GuildOccupiedPlanetInfoRefresh>(std::vector<std::string>{"p1", "p2", "p3"});
  // The stated count disagrees with the list of three names on purpose, to show which one is used.
  count->planet_count = 99;
  Post({count});
  EXPECT_EQ(G::GuildOccupiedPlanetCount()->planet_count, 3) << "the list's length, not the stated count";
  // Planets p1 and p2 have grade 5 and p3 has grade 3. p2 counts although the list of held planets
  // posted earlier lacks it, so this number comes from the refreshed names.
  EXPECT_EQ(G::GuildOccupiedPlanetCount()->Grade5PlanetCount(), 2);
}

TEST_F(GuildStateTest, PlanetStoresCountNothingForAStartAheadOfTheClockAndNeverFillWithoutARate) {
  Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p1","R1_PRODUCTION":2.0},{"KEY":"p2","R1_PRODUCTION":1.0}])", false);
  Table::Manager::game_config.LoadTable(R"([{"KEY":"OCCUPIED_PLANET_R1_REWARD_MAX","VALUE":"1000"},
                                            {"KEY":"OCCUPIED_PLANET_R2_REWARD_MAX","VALUE":"0"}])",
                                        false);
  Post({std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"p1"})});
  auto record = std::make_shared<P::GuildOccupationPlanetResource>();
  record->resource_start_time = {{"p1", kNow + 100}, {"p2", kNow - 10}};
  Post({record});
  const auto stores = G::GuildOccupationPlanetResource();
  // p2 started 10 seconds ago at 1.0 per second and gives 10. p1 starts 100 seconds from now;
  // without a floor at zero its 2.0 per second would pull the sum down to -190.
  EXPECT_EQ(stores->mineral.start_amount, 10) << "p1 starts ahead of the clock and adds nothing yet";
  // The rate is 2.0 + 1.0, so p1 counts at once although its amount has not begun to grow. p2
  // counts too, although only p1 was posted as held.
  EXPECT_FLOAT_EQ(stores->mineral.rate, 3.0f);
  // An amount of 0 at a cap of 0 would pass a plain comparison as full, so the rate has to be
  // looked at as well.
  EXPECT_FALSE(stores->metal.IsFull()) << "no rate: never full, even at a cap of 0";
  EXPECT_FALSE(stores->RedDot());
}

}  // namespace

namespace {

using ProgressState = T::GuildMissionProgress::State;
using CooperateState = T::GuildMissionCooperate::State;

class GuildMissionTest : public GuildStateTest {
 protected:
  // The quest table is used only by these tests, so it is cleared here, before the shared
  // tear-down clears the others.
  void TearDown() override {
    Table::Manager::guild_quest.dicData.Clear();
    GuildStateTest::TearDown();
  }
  // Missions are paid unless a test says otherwise, so one that needs a free mission has to set
  // is_paid to 0 itself.
  static P::GuildMission Mission(int32_t id, const std::string& owner, int32_t state, int64_t start, int64_t end) {
    P::GuildMission mission;
    mission.id = id;
    mission.owner_account_id = owner;
    mission.state = state;
    mission.start_time = start;
    mission.end_time = end;
    mission.is_paid = 1;
    return mission;
  }
  // Each board offers quests 5, 7 and 9. The player's missions and those offered for help go in as
  // two separate lists.
  static std::shared_ptr<P::GuildMissionInfo> Board(std::vector<P::GuildMission> mine, std::vector<P::GuildMission> helped) {
    return std::make_shared<P::GuildMissionInfo>(std::vector<int32_t>{5, 7, 9}, 0, 0, 1, 1, std::move(mine),
                                                 std::move(helped));
  }
};

TEST_F(GuildMissionTest, TheOpeningLevelIsTheCommandCentresAndAClosedBoardSaysWhichLevelOpensIt) {
  Table::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_QUEST_OPEN_LEVEL","VALUE":"8"}])", false);
  Table::Manager::str_table.LoadTable(R"([{"KEY":102181,"ENG":"Opens at level {0}"}])", false);
  const auto ui = ZovTest::RecordingUi::Install();
  int32_t level = 0;
  // The level is captured by reference so that each case can change it. Every other module answers
  // 99, so asking for the wrong one would open the board at level 7 and fail the first case.
  Zov::Data::StateSeamsOf().UniqueModuleLevel = [&level](Zov::Data::EModuleType type) {
    return type == Zov::Data::EModuleType::commandcenter ? level : 99;
  };
  struct Case {
    int32_t level;
    bool onlyChecked, open;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {7, false, false, {"Opens at level 8"}},
      {7, true, false, {}},
      {8, false, true, {}},
      {9, false, true, {}},
  };
  const auto board = G::GuildMission();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.onlyChecked ? " checked" : ""));
    level = c.level;
    // Toasts add up in the recorder, so they are cleared before each case. A check with
    // onlyChecked set must answer the same but leave this list empty.
    ui->toasts.clear();
    EXPECT_EQ(board->IsOpenLevelAndShowResultMessage(c.onlyChecked), c.open);
    EXPECT_EQ(ui->toasts, c.toasts);
  }
  Zov::UI::SetSeam(nullptr);
}

TEST_F(GuildMissionTest, StatesTurnAtTheEndTimeOnTheClockWithoutARecord) {
  auto waiting = Mission(1, "me", 1, kNow - 50, kNow + 10);
  waiting.help_requested = 1;
  const auto cooperated = Mission(2, "me", 2, kNow - 40, kNow + 10);
  const auto helped = Mission(3, "other", 3, kNow - 30, kNow + 10);
  const auto mineToHelp = Mission(4, "me", 1, kNow - 30, kNow + 10);
  // Mission 4 belongs to "me" but stands in the list to help, so it must be dropped: two entries
  // on one side and one on the other.
  Post({Board({waiting, cooperated}, {helped, mineToHelp})});
  const auto board = G::GuildMission();
  ASSERT_EQ(board->Progresses().size(), 2u);
  ASSERT_EQ(board->Cooperates().size(), 1u) << "a mission the player owns is never offered for help";
  // The entries are kept in a list of their own, because the next record takes them off the board
  // and the test still looks at their state and timer afterwards.
  const auto own = board->Progresses();
  EXPECT_EQ(own[0]->Status(), ProgressState::WaitCooperation);
  EXPECT_EQ(own[1]->Status(), ProgressState::Cooperated);
  EXPECT_EQ(board->Cooperates()[0]->Status(), CooperateState::Cooperated);
  EXPECT_EQ(board->GetProgressComplete(), 0);
  std::vector<T::GuildMissionEntry*> ended;
  auto subscription = own[1]->OnEndMission().Subscribe([&](T::GuildMissionEntry* entry) { ended.push_back(entry); });

  // The missions end at kNow + 10, so 11 seconds carry them over the end. No record is posted in
  // between: the states have to turn by the clock alone.
  RunFor(11.0);
  EXPECT_EQ(own[0]->Status(), ProgressState::NotShow) << "ended without a cooperation";
  EXPECT_EQ(own[1]->Status(), ProgressState::Complete);
  EXPECT_EQ(board->Cooperates()[0]->Status(), CooperateState::Complete);
  // The list holds exactly one entry, so the end was reported once, and for the subscribed entry
  // only.
  EXPECT_EQ(ended, std::vector<T::GuildMissionEntry*>{own[1].get()}) << "the countdown ran on the game clock";
  EXPECT_EQ(board->GetProgressComplete(), 1);
  EXPECT_EQ(board->GetCooperationComplete(), 1);
  EXPECT_TRUE(board->HasComplete());

  // The same record comes again. Mission 1 ended without help and is no longer shown, so only
  // mission 2 is left, as complete.
  Post({Board({waiting, cooperated}, {helped})});
  EXPECT_EQ(board->Progresses().size(), 1u) << "the next record drops what is no longer shown";
  EXPECT_TRUE(own[0]->Timer()->IsDisposed()) << "and ends the old entries' countdowns";
  subscription.Dispose();

  // Eleven seconds have run since kNow, so the end lies far enough ahead for a live countdown when
  // the store is reset.
  Post({Board({Mission(5, "me", 1, kNow, kNow + 600)}, {})});
  const auto held = board->Progresses()[0];
  ASSERT_FALSE(held->Timer()->IsDisposed());
  Manager::Reset();
  EXPECT_TRUE(held->Timer()->IsDisposed()) << "a store reset leaves no countdown running";
}

TEST_F(GuildMissionTest, OffersSortByGradeAndTheListsByStateThenTime) {
  Table::Manager::guild_quest.LoadTable(R"([{"KEY":5,"GRADE":1},{"KEY":7,"GRADE":3},{"KEY":9,"GRADE":3}])", false);
  const auto running = [](int32_t id, int64_t start, int32_t help) {
    auto mission = Mission(id, "me", 1, start, kNow + 100);
    mission.help_requested = help;
    return mission;
  };
  const auto complete = Mission(9, "me", 2, kNow - 100, kNow - 1);
  // The order inside the post is mixed on purpose. Mission 2 started first of those still open
  // (kNow - 90) but is cooperated and goes last, while 3 (kNow - 20) comes before 1 (kNow - 10).
  // Among those to help, 13 ended before 11, and 12 started before 10.
  Post({Board({running(1, kNow - 10, 0), Mission(2, "me", 2, kNow - 90, kNow + 5), running(3, kNow - 20, 1), complete},
              {Mission(10, "a", 1, kNow - 5, kNow + 50), Mission(11, "b", 3, kNow - 9, kNow - 2),
               Mission(12, "c", 1, kNow - 8, kNow + 50), Mission(13, "d", 3, kNow - 9, kNow - 4)})});
  const auto board = G::GuildMission();
  // The highest grade comes first, and quests 7 and 9 of equal grade end up in the reverse of the
  // order they were sent in.
  EXPECT_EQ(board->Source->quest_list, (std::vector<int32_t>{9, 7, 5}));
  std::vector<int32_t> ids;
  for (const auto& entry : board->Progresses()) ids.push_back(entry->Source.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{9, 3, 1, 2})) << "complete, then running by start, then cooperated";
  ids.clear();
  for (const auto& entry : board->Cooperates()) ids.push_back(entry->Source.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{13, 11, 12, 10})) << "complete by end, then waiting by start";
}

TEST_F(GuildMissionTest, OnlyARunningFreeMissionBlocksAFreeAcceptAndRefreshesCostBeyondTheFreeOnes) {
  Table::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_QUEST_LIST_FREE_REFRESH","VALUE":"3"},
                                            {"KEY":"GUILD_QUEST_REFRESH_CASH","VALUE":"50"}])",
                                        false);
  auto paid = Mission(1, "me", 1, kNow - 10, kNow + 10);
  Post({Board({paid}, {})});
  const auto board = G::GuildMission();
  EXPECT_EQ(board->GetFreeAccept(), 1) << "a paid mission does not block";
  auto free = paid;
  free.is_paid = 0;
  // Both missions are running and differ only in is_paid, so the free one alone turns the answer
  // to 0.
  Post({Board({paid, free}, {})});
  EXPECT_EQ(board->GetFreeAccept(), 0);
  EXPECT_NE(board->GetFreeProgressQuest(), nullptr);

  // A refresh count from the server whose price passes 32 bits is held at the end of the range.
  const std::pair<int32_t, int32_t> prices[] = {
      {2, 0}, {3, 50}, {5, 150}, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}};
  // Three refreshes are free. With 2 used the next costs nothing; with 3 used it costs 50; with 5
  // used it costs (5 - 3 + 1) x 50 = 150. The largest count would pass the int's range, so the
  // price stops at its end.
  for (const auto& [refreshes, gold] : prices) {
    auto record = Board({}, {});
    record->refresh_count = refreshes;
    Post({record});
    EXPECT_EQ(board->GetRefreshGold(), gold) << refreshes;
  }
}

}  // namespace

namespace {

class GuildBattleTest : public GuildStateTest {
 protected:
  // The start time serves only as a tag, so a test can tell a renewed rally from the old one with
  // the same id.
  static P::AssembleInfo Rally(const std::string& id, int32_t tag = 0) {
    P::AssembleInfo rally;
    rally.id = id;
    rally.time_started = tag;
    return rally;
  }
  static P::AssembleFleetInfo Waiting(const std::string& id) {
    P::AssembleFleetInfo waiting;
    waiting.assemble_event = std::make_shared<P::AssembleInfo>(Rally(id));
    return waiting;
  }
};

TEST_F(GuildBattleTest, TheBoardCountsItsCountedListsAndSingleRalliesEditItInPlace) {
  auto board = std::make_shared<P::GuildBattleInfo>();
  board->attack_list = {Rally("a1"), Rally("a2"), Rally("a3")};
  board->scout_other_occupation_planet_list = {Rally("s1"), Rally("s2")};
  board->rebels_defence_list = {Rally("r1")};
  board->assemble_moving_list = {Rally("m1")};
  board->assemble_wait_list = {Waiting("m1")};
  // Rally m1 is in both the moving and the waiting list, so one single update has to find it in
  // two places. It also counts twice in the total: 3 + 1 + 1 = 5.
  Post({board});
  const auto held = G::GuildBattleInfo();
  EXPECT_EQ(held->guildWarStatusDetailCount->attack_count, 3);
  EXPECT_EQ(held->guild_war_status_count, 5) << "three attacks, one move, one waiting; scouts and rebels uncounted";
  EXPECT_TRUE(held->HasEventBattle());
  EXPECT_TRUE(held->HasWaitingAssemble());

  auto renewed = std::make_shared<P::AssembleInfo>(Rally("m1", 7));
  EXPECT_TRUE(held->UpdateBy(renewed));
  EXPECT_EQ(held->Last<P::GuildBattleInfo>()->assemble_moving_list[0].time_started, 7);
  // The waiting entry takes over the posted object itself, while the moving list holds its rallies
  // by value and copies it.
  EXPECT_EQ(held->Last<P::GuildBattleInfo>()->assemble_wait_list[0].assemble_event, renewed);
  // The board edits a copy of its own, so a record handed to the store can be read or posted again
  // without carrying later edits.
  EXPECT_EQ(board->assemble_moving_list[0].time_started, 0) << "the posted record is left alone";
  // An id that is on no list changes nothing and answers false. It is not added.
  EXPECT_FALSE(held->UpdateBy(std::make_shared<P::AssembleInfo>(Rally("elsewhere"))));

  auto fleets = std::make_shared<P::AssembleFleetInfo>(Waiting("m1"));
  fleets->fleet_info.resize(2);
  EXPECT_TRUE(held->UpdateBy(fleets));
  EXPECT_EQ(held->Last<P::GuildBattleInfo>()->assemble_wait_list[0].fleet_info.size(), 2u);
  EXPECT_EQ(held->guild_war_status_count, 5) << "single rallies leave the counts";
}

TEST_F(GuildBattleTest, CountsAloneAnswerBeforeAnyBoardAndHistoriesGrowByPage) {
  auto counts = std::make_shared<P::GuildWarStatusDetailCount>();
  counts->assemble_wait_count = 1;
  counts->enemy_assemble_moving_count = 2;
  // This record brings counts and no lists. The total of 3 is taken as given, and the answers
  // about waiting rallies come from the counts: the enemy's is true because of its moving count of
  // 2.
  Post({std::make_shared<P::GuildBattleInfoRefresh>(3, counts)});
  const auto held = G::GuildBattleInfo();
  EXPECT_TRUE(held->HasWaitingAssemble());
  EXPECT_TRUE(held->HasEnemyWaitingAssemble());
  EXPECT_FALSE(held->HasEventBattle());
  EXPECT_EQ(held->guild_war_status_count, 3);
  // Without a board there is no list that could hold the rally, so the update must answer false
  // and not fail.
  EXPECT_FALSE(held->UpdateBy(std::make_shared<P::AssembleInfo>(Rally("m1")))) << "no board to edit";
  const auto empty = held->Last<P::GuildBattleInfo>();
  ASSERT_NE(empty, nullptr) << "the lists can be read before the first board";
  EXPECT_TRUE(empty->attack_list.empty());
  EXPECT_TRUE(empty->assemble_wait_list.empty());
  EXPECT_TRUE(empty->rebels_defence_list.empty());
  EXPECT_EQ(held->guild_war_status_count, 3) << "the empty board does not touch the counts";

  Post({std::make_shared<P::GuildBattleHistoryList>(std::vector<P::GuildBattleHistory>(2))});
  // Pages are appended: 2 + 1 = 3. Whoever reads the history from the start again has to call
  // Clear first, or the entries stand in it twice.
  Post({std::make_shared<P::GuildBattleHistoryList>(std::vector<P::GuildBattleHistory>(1))});
  EXPECT_EQ(G::GuildBattleHistory()->battleHistory.size(), 3u);
  G::GuildBattleHistory()->Clear();
  EXPECT_TRUE(G::GuildBattleHistory()->battleHistory.empty());

  Post({std::make_shared<P::GuildBattleSupportHistoryList>(std::vector<P::GuildBattleSupportHistory>(2))});
  Post({std::make_shared<P::GuildBattleSupportHistoryList>(std::vector<P::GuildBattleSupportHistory>(2))});
  EXPECT_EQ(G::GuildBattleSupportHistory()->supportHistory.size(), 4u) << "support pages grow the same way";
  G::GuildBattleSupportHistory()->Clear();
  EXPECT_TRUE(G::GuildBattleSupportHistory()->supportHistory.empty());
}

}  // namespace

namespace {

TEST_F(GuildStateTest, HelpRequestsCountOtherMembersAndTheStoreAndKickbacksKeepTheirRules) {
  const auto support = [](int32_t id, const char* account, const char* task) {
    P::GuildSupportData data;
    data.id = id;
    data.account_id = account;
    data.task_id = task;
    return data;
  };
  // Two of the four requests are the player's own, which leaves a count of 2. Requests 3 and 4
  // share a task id, so removing t3 once must leave request 4 behind.
  Post({std::make_shared<P::GuildSupport>(
      std::vector<P::GuildSupportData>{support(1, "me", "t1"), support(2, "me", "t2"), support(3, "other", "t3"),
                                       support(4, "other", "t3")})});
  const auto help = G::GuildSupport();
  EXPECT_TRUE(help->HasSupport());
  EXPECT_EQ(help->GetSupportCount(), 2);
  EXPECT_FALSE(help->HasSupport("t1")) << "the player's own request";
  EXPECT_TRUE(help->HasSupport("t3"));
  help->RemoveSupport("t3");
  ASSERT_EQ(help->guildSupportList.size(), 3u);
  EXPECT_EQ(help->guildSupportList[2].id, 4) << "only the first match goes";

  const auto item = [](int32_t key, int32_t requests) {
    P::GuildStoreItemInfoData data;
    data.key = key;
    data.request_count = requests;
    return data;
  };
  Post({std::make_shared<P::GuildStoreInfo>(std::vector<P::GuildStoreItemInfoData>{item(1, 0), item(2, 3)})});
  // Key 1 is known and takes its old place with the new number; key 9 is unknown and goes to the
  // end. Both records arrive in one post.
  Post({std::make_shared<P::GuildStoreItemInfoData>(item(1, 4)), std::make_shared<P::GuildStoreItemInfoData>(item(9, 0))});
  const auto store = G::GuildStoreInfo();
  ASSERT_EQ(store->store_info.size(), 3u);
  EXPECT_EQ(store->store_info[0].request_count, 4) << "replaced at its place";
  EXPECT_EQ(store->store_info[2].key, 9) << "a new key is appended";
  // Keys 1 and 2 have requests (4 and 3) and key 9 has 0. The answer is the number of items asked
  // for, not the sum of requests.
  EXPECT_EQ(store->GetOrderCount(), 2);

  const auto kickback = [](int32_t key, int64_t expires) {
    P::GuildKickbackStatusData data;
    data.item_key = key;
    data.item_count = 1;
    data.expire_time = static_cast<int32_t>(expires);
    return data;
  };
  auto record = std::make_shared<P::GuildKickbackStatus>();
  // The kickback for key 10 has expired and drops out. The two left expire at the same moment and
  // were sent as 30, 20, so the order 20, 30 comes from the key.
  record->kickback_status = {kickback(30, kNow + 60), kickback(10, kNow - 1), kickback(20, kNow + 60)};
  Post({record});
  std::vector<int32_t> keys;
  for (const auto& entry : G::GuildKickbackStatus()->kickback_status) keys.push_back(entry.item_key);
  EXPECT_EQ(keys, (std::vector<int32_t>{20, 30}));
}

}  // namespace

namespace {

TEST_F(GuildStateTest, PositionWindowsCountDownUntilARecordShowsThemPassedAndAResetEndsThem) {
  const auto applicant = [](int32_t position) {
    P::GuildPositionApplicantInfo info;
    info.position = position;
    return info;
  };
  // The time limits are keyed by text, with the position inside the name: "p2_time_limit" belongs
  // to position 2. A position without such a key has no timer and gives null.
  Post({std::make_shared<P::GuildPositionApplicantList>(
      std::vector<P::GuildPositionApplicantInfo>{applicant(2)},
      std::map<std::string, int64_t>{{"p1_time_limit", kNow + 60}, {"p2_time_limit", kNow + 30}})});
  const auto applicants = G::GuildApplicantInfo();
  EXPECT_TRUE(applicants->HasApplicantPosition(2));
  EXPECT_FALSE(applicants->HasApplicantPosition(1));
  const auto first = applicants->GetTimer(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(applicants->GetTimer(2), nullptr);
  EXPECT_EQ(applicants->GetTimer(5), nullptr);

  // Position 2's window has passed; position 1 is not named and keeps its countdown.
  Post({std::make_shared<P::GuildPositionApplicantList>(
      std::vector<P::GuildPositionApplicantInfo>{}, std::map<std::string, int64_t>{{"p2_time_limit", kNow - 1}})});
  EXPECT_EQ(applicants->GetTimer(2), nullptr);
  // The same object and not merely an equal one: a window that shows this countdown stays bound to
  // it across records.
  EXPECT_EQ(applicants->GetTimer(1), first);

  // Another future end for position 1 resets the same countdown.
  Post({std::make_shared<P::GuildPositionApplicantList>(
      std::vector<P::GuildPositionApplicantInfo>{}, std::map<std::string, int64_t>{{"p1_time_limit", kNow + 300}})});
  // The countdown is reset to the new end in place, so the pointer taken at the start now shows
  // about 300 seconds instead of 60.
  EXPECT_EQ(applicants->GetTimer(1), first);
  EXPECT_NEAR(first->RemainSeconds(), 300.0, 1.0);

  Manager::Reset();
  EXPECT_TRUE(first->IsDisposed()) << "a store reset leaves no countdown running";
}

TEST_F(GuildStateTest, VotesAndRecommendationsKeepTheirOrderAndCountTheOpenVotesOfThePlayer) {
  // An empty result means that the player has not voted yet. "me" is the only participant of each
  // vote built here, unless a test changes that.
  const auto vote = [](int32_t id, int64_t end, const char* result) {
    P::GuildVoteInfo info;
    info.id = id;
    info.end_time = end;
    P::ParticipantInfo me;
    me.account_id = "me";
    me.vote_result = result;
    info.participant_list = {me};
    return info;
  };
  auto without = vote(5, kNow + 60, "");
  without.participant_list[0].account_id = "other";
  // Only vote 1 counts: 2 has ended, 3 has a result already, and 5 has another participant.
  Post({std::make_shared<P::GuildVoteList>(std::vector<P::GuildVoteInfo>{
      vote(1, kNow + 60, ""), vote(2, kNow - 60, ""), vote(3, kNow + 60, "2"), without})});
  const auto votes = G::GuildVoteList();
  EXPECT_EQ(votes->GetShouldVotingCount(), 1) << "running, taking part, not voted; a vote without the player is not counted";
  // Vote 3 comes back with an empty result and is open again, and vote 4 is new. With vote 1 that
  // makes three, in a list of five.
  Post({std::make_shared<P::GuildVoteInfo>(vote(3, kNow + 60, "")), std::make_shared<P::GuildVoteInfo>(vote(4, kNow + 9, ""))});
  EXPECT_EQ(votes->voteList.size(), 5u);
  EXPECT_EQ(votes->voteList[2].id, 3) << "replaced at its place";
  EXPECT_EQ(votes->GetShouldVotingCount(), 3);

  P::AccountSummary weak = Member("weak", 1), strong = Member("strong", 1), alsoWeak = Member("also", 1);
  weak.force_value = alsoWeak.force_value = 10;
  strong.force_value = 90;
  Post({std::make_shared<P::GuildUserInvitRecommendList>(std::vector<P::AccountSummary>{weak, strong, alsoWeak})});
  std::vector<std::string> order;
  for (const auto& user : G::GuildUserInvitRecommendList()->userList()) order.push_back(user.account_id);
  // The highest force comes first. The two with 10 keep the order in which they were sent, so the
  // sort must be stable.
  EXPECT_EQ(order, (std::vector<std::string>{"strong", "weak", "also"}));
}

}  // namespace

namespace {

TEST_F(GuildStateTest, RecommendedPlayersArePagedAndAnEmptyPageStartsAgainAtTheFirst) {
  std::vector<std::pair<int32_t, int32_t>> asked;
  Zov::Data::StateSeamsOf().GuildRecommendUser = [&](int32_t level, int32_t page) { asked.emplace_back(level, page); };
  const auto list = G::GuildUserInvitRecommendList();
  // The requests line up with the expected pairs: the refresh asks for page 1, the next two calls
  // for 2 and 3. The empty record then finds the list at page 3 and sends it back to page 1 by
  // itself.
  list->SendRefresh();
  list->SendNextPage();
  list->SendNextPage();
  Post({std::make_shared<P::GuildUserInvitRecommendList>(std::vector<P::AccountSummary>{})});
  list->SendFirstPage();
  // This time the empty page is the first one. Asking again here would go on for ever when there
  // is nobody to recommend.
  Post({std::make_shared<P::GuildUserInvitRecommendList>(std::vector<P::AccountSummary>{})});
  const std::vector<std::pair<int32_t, int32_t>> expected{{1, 1}, {1, 2}, {1, 3}, {1, 1}, {1, 1}};
  EXPECT_EQ(asked, expected) << "an empty first page asks nothing more";
}

}  // namespace

namespace {

TEST_F(GuildStateTest, ReleasingTheDonationLimitAsksForItsPriceAndSendsOnlyOnYes) {
  Table::Manager::game_config.LoadTable(R"([{"KEY":"GUILD_DONATE_LIMIT_RELEASE_CREDITS","VALUE":"150"}])", false);
  Table::Manager::str_table.LoadTable(R"([{"KEY":102657,"ENG":"Lift the limit?"}])", false);
  const auto ui = ZovTest::RecordingUi::Install();
  std::vector<int64_t> sent;
  // The seam stands in for the request, so the list shows what would have been sent and how often.
  Zov::Data::StateSeamsOf().GuildActionResearchRemoveCooltime = [&](int64_t gold) { sent.push_back(gold); };
  const auto state = G::GuildResearchState();
  // The three answers run through the same state in turn. Yes comes last, so a send caused by No
  // or Closed would appear as an extra entry in the list checked at the end.
  for (const auto answer : {Zov::Scene::Ui::Result::No, Zov::Scene::Ui::Result::Closed, Zov::Scene::Ui::Result::Yes}) {
    state->TryReleaseOverTime();
    // Exactly one open box per round also shows that the one before was closed. The check has to
    // stop the test, since reading the last box of an empty list is undefined.
    ASSERT_EQ(ui->OpenBoxCount(), 1u);
    EXPECT_EQ(ui->boxes.back().message, "Lift the limit?");
    EXPECT_EQ(ui->boxes.back().ok, "150") << "the price on the Yes button";
    EXPECT_TRUE(ui->boxes.back().isCloseOnBgClick);
    ui->CloseLast(answer);
  }
  EXPECT_EQ(sent, std::vector<int64_t>{150});
  // The recorder is taken out again, so later tests do not find this test's UI still installed.
  Zov::UI::SetSeam(nullptr);
}

}  // namespace
