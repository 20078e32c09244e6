// The guild calls that read the guild state the store holds: the default
// guild refresh asks for what the player's rank and masks allow, a point
// change posts a copy of the held guild, the help call and a leave change the
// held lists in place, and the member calls change the held member list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "support/log_capture.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Zov::Data::Manager;
using Names = std::vector<std::vector<std::string>>;

// The value is 4096, built from a 64-bit one so that it has the type of the permission masks it is
// stored with and compared to.
constexpr int64_t kInvite = int64_t{1} << 12;  // INVITE_MEMBER

// A member list as "<account id>:<rank> " per member, in order.
std::string MemberRanks(const std::vector<Packet::AccountSummary>& list) {
  // Each entry ends with a space, the last one too, so expected strings need that trailing space:
  // ranks 3 and 0 for b and c give "b:3 c:0 ".
  std::string text;
  for (const auto& m : list) text += m.account_id + ":" + std::to_string(m.guild_rank) + " ";
  return text;
}

// Posts are collected by the base fixture instead of reaching the store. PostedNames() gives one
// inner list per post, with "null" for an empty slot, and Posted<T>(i, j) reads slot j of post i.
// A test that wants the store changed by a post has to hand it over itself.
class GuildHeldStateCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // The store is reached through static calls and so outlives a test. Without this reset, a
    // guild or list held by an earlier test would still be there in the next one.
    Manager::Reset();
  }
  // Holds guild 5 with the player in it at the given rank. The masks are one per rank, starting
  // with rank 1. The name "Wardens" and the 10 points are what later checks look for to tell a
  // copy of this guild from a fresh, blank record.
  static void HoldGuild(int32_t rank, std::vector<int64_t> masks) {
    auto guild = std::make_shared<Packet::Guild>();
    guild->guild_id = 5;
    guild->name = "Wardens";
    guild->point = 10;
    guild->permissions = std::move(masks);
    Manager::UpdateSourceData({std::make_shared<Packet::MyGuild>(5, rank), guild});
  }
};

TEST_F(GuildHeldStateCallsTest, TheDefaultGuildRefreshFollowsTheHeldRankAndMasks) {
  // Every bit from 1 to 65536 except 16384, which makes 114687. The cases below take applicants
  // (4) and join requests (8) out of it, so a guild-less player is expected to ask for 114675.
  const int32_t all = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256 | 512 | 1024 | 2048 | 4096 | 8192 | 32768 | 65536;
  const int32_t applicants = 4;
  const int32_t joinRequests = 8;
  struct Case {
    const char* name;
    int32_t rank;  // 0: no guild held
    std::vector<int64_t> masks;
    int32_t flags;
  };
  // A rank reads the mask at index rank - 1: rank 2 with {0, kInvite} finds the invite bit and
  // keeps join requests, while {kInvite, 0} gives it 0 and drops them. Rank 5 gets applicants in
  // both of its rows, but join requests only once some masks are held, even if the mask is 0.
  const Case cases[] = {
      {"no guild", 0, {}, all & ~applicants & ~joinRequests},
      {"member allowed to invite", 2, {0, kInvite}, all & ~applicants},
      {"member without the bit", 2, {kInvite, 0}, all & ~applicants & ~joinRequests},
      {"master, mask 0", 5, {0}, all},
      {"master before the masks", 5, {}, all & ~joinRequests},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::Reset();
    // Rank 0 holds nothing, so the store stays as the reset left it.
    if (c.rank != 0) HoldGuild(c.rank, c.masks);
    // The flags are settled while the call is constructed, as nothing is answered here. The guild
    // therefore has to be held before this line.
    PProtocol::RefreshGuild call;
    EXPECT_EQ(call.Send.refresh_flag, c.flags);
  }
}

TEST_F(GuildHeldStateCallsTest, AGuildEditPostsTheEditedCopyOnlyWhenTheServerAgreed) {
  HoldGuild(5, {0});
  // One held guild serves both rounds. The first round's post stays in the fixture and is not
  // stored, so the refused round starts from the same guild.
  for (bool agreed : {true, false}) {
    SCOPED_TRACE(agreed);
    posts_.clear();
    PProtocol::GuildEditNation nation(std::string("KR"));
    Answer(nation, std::string(R"({"status":0,"result":)") + (agreed ? "true" : "false") + "}");
    if (!agreed) {
      EXPECT_TRUE(posts_.empty());
      continue;
    }
    ASSERT_EQ(PostedNames(), (Names{{"Guild"}}));
    EXPECT_EQ(Posted<Packet::Guild>(0, 0)->nation, "KR");
    EXPECT_EQ(Posted<Packet::Guild>(0, 0)->name, "Wardens") << "a copy of the held guild";
  }
  // With no guild held nothing can be edited, whatever the answer: one error line.
  Manager::Reset();
  posts_.clear();
  // Capture starts after the reset and just before the call, so the count of one belongs to this
  // edit alone.
  ZovTest::LogCapture log;
  PProtocol::GuildEditNation nation(std::string("KR"));
  Answer(nation, R"({"status":0,"result":true})");
  EXPECT_TRUE(posts_.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

// The advertisement or notice waits for the server's agreement and edits only
// the field its type names; the locale is posted whatever the answer says.
TEST_F(GuildHeldStateCallsTest, AnAdNoticeEditWaitsForAgreementAndALocaleEditDoesNot) {
  struct Case {
    const char* name;
    std::function<void()> run;
    bool posted;
    const char* ad;
    const char* notice;
    const char* locale;
  };
  // Builds the action for one row. The inner lambda runs after this one has returned, so type and
  // agreed are captured by value; references to them would dangle.
  auto adNotice = [this](int32_t type, bool agreed) {
    return [this, type, agreed] {
      PProtocol::GuildEditAdNotice c(type, std::string("new"));
      Answer(c, std::string(R"({"status":0,"result":)") + (agreed ? "true" : "false") + "}");
    };
  };
  // Type 1 replaces the advertisement and type 2 the notice. Type 3 names neither, yet an agreed
  // answer still posts the guild with both texts as they were. The last row answers false and
  // still expects "ko" in the post.
  const std::vector<Case> cases = {
      {"advertisement", adNotice(1, true), true, "new", "old notice", "en"},
      {"notice", adNotice(2, true), true, "old ad", "new", "en"},
      {"another type", adNotice(3, true), true, "old ad", "old notice", "en"},
      {"refused", adNotice(2, false), false, "", "", ""},
      {"locale refused",
       [this] {
         PProtocol::GuildEditLocale c(std::string("ko"));
         Answer(c, R"({"status":0,"result":false})");
       },
       true, "old ad", "old notice", "ko"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::Reset();
    HoldGuild(5, {0});
    // The old texts are written straight to the store's live guild object, because HoldGuild
    // leaves them unset. The posted copy must carry them over for the fields the call does not
    // edit.
    const auto held = Manager::Guild::GuildData();
    held->ad = "old ad";
    held->notice = "old notice";
    held->locale = "en";
    posts_.clear();
    c.run();
    // For a refused edit the expected texts in the row are never compared; the absence of a post
    // is the whole check.
    if (!c.posted) {
      EXPECT_TRUE(posts_.empty());
      continue;
    }
    ASSERT_EQ(PostedNames(), (Names{{"Guild"}}));
    const auto copy = Posted<Packet::Guild>(0, 0);
    EXPECT_EQ(copy->ad, c.ad);
    EXPECT_EQ(copy->notice, c.notice);
    EXPECT_EQ(copy->locale, c.locale);
    EXPECT_EQ(copy->name, "Wardens");
  }
}

TEST_F(GuildHeldStateCallsTest, APaidGuildEditPostsItsGoldEvenWithNoGuildHeldToCopy) {
  struct Case {
    const char* name;
    std::function<void()> run;
    // Slot order is part of the expectation: the emblem and short name calls put the guild first,
    // the name call puts the gold first. With no guild held, the guild's slot stays in place as
    // "null" and the gold keeps its position.
    Names held;     // a guild is held
    Names notHeld;  // no guild is held
  };
  const std::vector<Case> cases = {
      {"emblem", [this] { PProtocol::GuildEditEmblem c(std::string("e")); Answer(c, R"({"status":0,"emblem":"e","gold":7})"); },
       {{"Guild", "Cash"}}, {{"null", "Cash"}}},
      {"name", [this] { PProtocol::GuildEditName c(std::string("n")); Answer(c, R"({"status":0,"name":"n","gold":7})"); },
       {{"Cash", "Guild"}}, {{"Cash", "null"}}},
      {"short name",
       [this] { PProtocol::GuildEditShortName c(std::string("s")); Answer(c, R"({"status":0,"short_name":"s","gold":7})"); },
       {{"Guild", "Cash"}}, {{"null", "Cash"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::Reset();
    HoldGuild(5, {0});
    posts_.clear();
    // Each run constructs a new call, so the same row can be played twice, first with a guild held
    // and then without one.
    c.run();
    EXPECT_EQ(PostedNames(), c.held);

    Manager::Reset();
    posts_.clear();
    ZovTest::LogCapture log;
    c.run();
    EXPECT_EQ(PostedNames(), c.notHeld);
    const auto& post = posts_.at(0);
    // The gold's slot follows the row's expected names: index 0 when "Cash" comes first, as for
    // the name call, otherwise index 1. The cast gives null for any other record type, which the
    // assertion below catches.
    const auto cash = std::dynamic_pointer_cast<Packet::Cash>(post[c.notHeld[0][0] == "Cash" ? 0 : 1]);
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->gold, 7);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  }
}

// The territory colour is the call's to set: its success posts the guild in
// the colour sent, so the store has it whether or not the popup that asked
// is still open.
TEST_F(GuildHeldStateCallsTest, AnAreaColourAnsweredPostsTheGuildInTheColourSent) {
  HoldGuild(5, {0});
  PProtocol::GuildEditAreaColor color(12);
  // The answer carries no colour, so the 12 in the post can come only from the value given to the
  // constructor.
  Answer(color, R"({"status":0,"result":true})");
  ASSERT_EQ(PostedNames(), (Names{{"Guild"}}));
  EXPECT_EQ(Posted<Packet::Guild>(0, 0)->color, 12);
  EXPECT_EQ(Posted<Packet::Guild>(0, 0)->name, "Wardens") << "a copy of the held guild";
}

// The live guild object and the record it last took can differ. An edit's copy must prefer the
// live values, or posting it would put older ones back over them.
TEST_F(GuildHeldStateCallsTest, TheGuildCopyTakesTheValuesTheGuildTargetHoldsNow) {
  HoldGuild(5, {0, kInvite});
  // The target's own values, changed after the record it last took.
  const auto target = Manager::Guild::GuildData();
  target->short_name = "NOW";
  target->master_name = "Current";
  // One mask replaces the two held ones, so a copy that still took its masks from the record would
  // differ in length as well as in content.
  target->permissions = {kInvite};
  target->notice = "Rally at dawn";
  target->color = 9;
  target->point = 44;
  target->rank_names = {"r1", "r2"};
  PProtocol::GuildEditLocale locale(std::string("ko"));
  Answer(locale, R"({"status":0,"result":true})");
  const auto copy = Posted<Packet::Guild>(0, 0);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->locale, "ko");
  EXPECT_EQ(copy->name, "Wardens") << "the rest is the held record's";
  EXPECT_EQ(copy->short_name, "NOW");
  EXPECT_EQ(copy->master_name, "Current");
  EXPECT_EQ(copy->permissions, (std::vector<int64_t>{kInvite}));
  EXPECT_EQ(copy->notice, "Rally at dawn");
  EXPECT_EQ(copy->color, 9);
  EXPECT_EQ(copy->point, 44);
  EXPECT_EQ(copy->rank_names, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(GuildHeldStateCallsTest, HandlersChangeTheHeldGuildStateInPlace) {
  // The steps below run in sequence on one store: the point change first, then the help call, then
  // the leave, which needs the lists still filled to show that it empties them.
  HoldGuild(2, {0, kInvite});
  Packet::GuildSupportData mine, theirs;
  mine.id = 1;
  mine.account_id = "";  // the player (no account held in tests)
  theirs.id = 2;
  theirs.account_id = "other";
  Manager::UpdateSourceData({std::make_shared<Packet::GuildSupport>(std::vector<Packet::GuildSupportData>{mine, theirs}),
                             std::make_shared<Packet::GuildOccupationPlanetList>(std::vector<std::string>{"p1"}),
                             std::make_shared<Packet::GuildResearchList>(std::vector<Packet::GuildResearch>(2)),
                             std::make_shared<Packet::GuildBuildingList>(std::vector<Packet::GuildBuildingInfo>(1))});

  PProtocol::GuildActionStoreFill fill(3, 4);
  Answer(fill, R"({"status":0,"guild_point":25})");
  // This call leaves its first slot empty and puts the guild second, hence index 1 in the next
  // line.
  ASSERT_EQ(PostedNames(), (Names{{"null", "Guild"}}));
  const auto copy = Posted<Packet::Guild>(0, 1);
  // The answer's guild_point is the new total, not an amount to add: 10 becomes 25, not 35.
  EXPECT_EQ(copy->point, 25);
  EXPECT_EQ(copy->name, "Wardens");
  EXPECT_EQ(copy->permissions, (std::vector<int64_t>{0, kInvite}));
  // Last<Packet::Guild>() is the record the store was given. Its 10 next to the posted 25 shows
  // that the call edited a separate copy and did not write through a shared pointer.
  EXPECT_EQ(Manager::Guild::GuildData()->Last<Packet::Guild>()->point, 10) << "the held record is not changed";

  posts_.clear();
  // Request 2 is the one helped, so request 1 must be left both in the held list and in the post.
  PProtocol::GuildActionSupport help(false, 2);
  Answer(help, R"({"status":0,"is_all":false,"support_count":1})");
  const auto& held = Manager::Guild::GuildSupport()->guildSupportList;
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].id, 1);
  ASSERT_EQ(PostedNames(), (Names{{"GuildSupport"}}));
  EXPECT_EQ(Posted<Packet::GuildSupport>(0, 0)->guildSupportList.size(), 1u);

  posts_.clear();
  // Leaving empties four held lists.
  PProtocol::GuildLeave leave;
  Answer(leave, R"({"status":0,"result":true})");
  EXPECT_TRUE(Manager::Guild::GuildSupport()->guildSupportList.empty());
  EXPECT_TRUE(Manager::Guild::GuildOccupationPlanetList()->planet_key_list.empty());
  EXPECT_TRUE(Manager::Guild::GuildResearch()->guildResearchList.empty());
  EXPECT_TRUE(Manager::Guild::GuildBuildingList()->building_list.empty());
  // The occupied planets, research and buildings are cleared in the store without a post of their
  // own; the player's membership and the help list go out together in a single post.
  EXPECT_EQ(PostedNames(), (Names{{"MyGuild", "GuildSupport"}}));
}

// The help list's answer replaces the held list whole: one without requests
// (an empty list, or none at all) empties it. The fixture keeps the posts;
// each is handed to the store as the client's sink does.
TEST_F(GuildHeldStateCallsTest, AHelpListWithoutRequestsEmptiesTheHeldList) {
  Packet::GuildSupportData request;
  request.id = 3;
  // Answering alone just fills posts_, so the held list changes when the post is passed to
  // UpdateSourceData. Clearing first makes posts_[0] this answer's post and not one from an
  // earlier round.
  auto answerAndStore = [this](const char* answer) {
    posts_.clear();
    PProtocol::GuildActionSupportList list;
    Answer(list, answer);
    ASSERT_EQ(PostedNames(), (Names{{"GuildSupport"}}));
    Manager::UpdateSourceData(posts_[0]);
  };
  for (const char* answer : {R"({"status":0,"support_list":[]})", R"({"status":0})"}) {
    SCOPED_TRACE(answer);
    // The list is filled again in each round, since the round before left it empty. Otherwise the
    // second answer would pass without having emptied anything.
    Manager::UpdateSourceData(
        {std::make_shared<Packet::GuildSupport>(std::vector<Packet::GuildSupportData>{request, request})});
    ASSERT_EQ(Manager::Guild::GuildSupport()->guildSupportList.size(), 2u);
    answerAndStore(answer);
    EXPECT_TRUE(Manager::Guild::GuildSupport()->guildSupportList.empty());
  }
  // The opposite direction: starting from the list emptied by the loop, an answer with requests 8
  // and 9 must fill it with exactly those two.
  answerAndStore(R"({"status":0,"support_list":[{"id":8},{"id":9}]})");
  const auto& held = Manager::Guild::GuildSupport()->guildSupportList;
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[1].id, 9);
}

TEST_F(GuildHeldStateCallsTest, MemberCallsChangeTheHeldMemberListAndPostIt) {
  // The ranks are left at their default, which the expected strings below show as 0, so the 3
  // given to b stands out.
  std::vector<Packet::AccountSummary> members(3);
  members[0].account_id = "a";
  members[1].account_id = "b";
  members[2].account_id = "c";
  Manager::UpdateSourceData({std::make_shared<Packet::GuildMemberList>(members)});

  PProtocol::GuildEditMemberPromote promote(std::string("b"), 3);
  Answer(promote, R"({"status":0,"target_account_id":"b","guild_rank":3})");
  EXPECT_EQ(Manager::Guild::GuildMemberList()->GetGuildMemeber("b")->guild_rank, 3);

  PProtocol::GuildDeport deport(std::string("a"), 0);
  Answer(deport, R"({"status":0,"result":true})");
  EXPECT_EQ(Manager::Guild::GuildMemberList()->user_list.size(), 2u);

  // posts_ is not cleared between the calls, so there are two posts of one record each. The first
  // must still show a after the deport has removed it from the held list, which means a post keeps
  // its own list and does not follow later changes.
  ASSERT_EQ(PostedNames(), (Names{{"GuildMemberList"}, {"GuildMemberList"}}));
  EXPECT_EQ(MemberRanks(Posted<Packet::GuildMemberList>(0, 0)->user_list), "a:0 b:3 c:0 ");
  EXPECT_EQ(MemberRanks(Posted<Packet::GuildMemberList>(1, 0)->user_list), "b:3 c:0 ");
}

// The held member list edited by account id: only the first entry of that id
// changes, and the list is posted whether or not one was found.
TEST_F(GuildHeldStateCallsTest, AMemberEditTouchesOnlyTheFirstEntryOfItsAccountAndAlwaysPostsTheList) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string held;  // the held list afterwards, as posted
  };
  // The call is held by a shared pointer so that the lambda can be copied into std::function and
  // still pass a modifiable call to Answer. The calls are made with the table, before any list is
  // held, so they must look the list up when the answer arrives.
  auto run = [this](auto call, std::string json) {
    return [this, call, json] { Answer(*call, json); };
  };
  // From "a:1 b:1 a:2 ", deporting a drops the first entry and leaves "b:1 a:2 ". The deport uses
  // the account it was sent, as its answer is empty. The demote goes by the answer: it was sent
  // for a with rank 1, but the answer names b with rank 0, so b changes and a keeps its rank.
  const std::vector<Case> cases = {
      {"deport of a listed account", run(std::make_shared<PProtocol::GuildDeport>(std::string("a"), 1), "{}"),
       "b:1 a:2 "},
      {"deport of an unlisted account", run(std::make_shared<PProtocol::GuildDeport>(std::string("x"), 1), "{}"),
       "a:1 b:1 a:2 "},
      {"promote of a listed account",
       run(std::make_shared<PProtocol::GuildEditMemberPromote>(std::string("a"), 3),
           R"({"target_account_id":"a","guild_rank":3})"),
       "a:3 b:1 a:2 "},
      {"demote by the answer's account",
       run(std::make_shared<PProtocol::GuildEditMemberDemote>(std::string("a"), 1),
           R"({"target_account_id":"b","guild_rank":0})"),
       "a:1 b:0 a:2 "},
      {"promote of an unlisted account",
       run(std::make_shared<PProtocol::GuildEditMemberPromote>(std::string("x"), 3),
           R"({"target_account_id":"x","guild_rank":3})"),
       "a:1 b:1 a:2 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::Reset();
    // Account a is listed twice with different ranks, 1 and 2, so the result shows which of the
    // two entries was touched.
    std::vector<Packet::AccountSummary> members(3);
    members[0].account_id = "a";
    members[0].guild_rank = 1;
    members[1].account_id = "b";
    members[1].guild_rank = 1;
    members[2].account_id = "a";
    members[2].guild_rank = 2;
    Manager::UpdateSourceData({std::make_shared<Packet::GuildMemberList>(members)});
    posts_.clear();
    c.run();
    ASSERT_EQ(PostedNames(), (Names{{"GuildMemberList"}}));
    EXPECT_EQ(MemberRanks(Posted<Packet::GuildMemberList>(0, 0)->user_list), c.held);
    // The held list stores pointers while MemberRanks takes plain records, so the members are
    // copied out before the comparison.
    std::vector<Packet::AccountSummary> held;
    for (const auto& m : Manager::Guild::GuildMemberList()->user_list) held.push_back(*m);
    EXPECT_EQ(MemberRanks(held), c.held) << "changed in place";
  }
}

// Helping one request removes that request; helping all (as the answer says)
// leaves exactly the player's own requests, in their order.
TEST_F(GuildHeldStateCallsTest, HelpForAllLeavesOnlyThePlayersOwnRequestsInTheirOrder) {
  auto ids = [](const std::vector<Packet::GuildSupportData>& list) {
    std::string text;
    for (const auto& entry : list) text += std::to_string(entry.id) + " ";
    return text;
  };
  struct Case {
    const char* name;
    bool sentAll;
    int32_t supportId;
    const char* answer;
    std::string left;
  };
  // Requests 1 and 3 are the player's own. Helping request 4 leaves "1 2 3 5 ", and an unknown id
  // 9 removes nothing but still posts the list. In the last row the call was sent for request 2
  // alone, yet the answer's is_all decides, so 2, 4 and 5 all go.
  const std::vector<Case> cases = {
      {"one request", false, 4, R"({"status":0,"is_all":false})", "1 2 3 5 "},
      {"an id not held", false, 9, R"({"status":0,"is_all":false})", "1 2 3 4 5 "},
      {"all", true, 0, R"({"status":0,"is_all":true})", "1 3 "},
      {"all, as the answer says", false, 2, R"({"status":0,"is_all":true})", "1 3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::Reset();
    auto account = std::make_shared<Packet::Account>();
    account->account_id = "me";
    std::vector<Packet::GuildSupportData> list(5);
    // The player's requests sit between those of others, so a filter that reordered the list or
    // stopped at the first match would show in the ids.
    const char* owners[] = {"me", "o1", "me", "o2", "o3"};
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].id = static_cast<int32_t>(i) + 1;
      list[i].account_id = owners[i];
    }
    // The account is held along with the list because helping all has to know the player's id to
    // tell which requests to keep.
    Manager::UpdateSourceData({account, std::make_shared<Packet::GuildSupport>(list)});
    posts_.clear();
    PProtocol::GuildActionSupport help(c.sentAll, c.supportId);
    Answer(help, c.answer);
    ASSERT_EQ(PostedNames(), (Names{{"GuildSupport"}}));
    EXPECT_EQ(ids(Posted<Packet::GuildSupport>(0, 0)->guildSupportList), c.left);
    // Post and store are both compared, since the call has to change the held list itself and also
    // announce the result.
    EXPECT_EQ(ids(Manager::Guild::GuildSupport()->guildSupportList), c.left);
  }
}

}  // namespace
