// The guild calls whose success reaches past their own post: dissolving the
// guild (membership, guild chat and flags), accepting an invitation, joining
// (and the follow-up call it sends), a call for help that refreshes the
// guild's support list, and the answers about the own guild that replace the
// held guild state; and the vote title sent both as written and masked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_flag.h"
#include "data/records/mail_records.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/task_data.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "net/protocol/catalogue_test_support.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "support/log_capture.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Zov::Data::Manager;
using Names = std::vector<std::vector<std::string>>;

class GuildCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // The handlers' posts are recorded and reach the store, so that what they
    // mean for the held state can be read back.
    PProtocol::SetSourceDataSink([this](const PProtocol::SourceDatas& records) {
      posts_.push_back(records);
      Manager::UpdateSourceData(records);
    });
  }

  // Membership of guild 5, one guild chat line "g1" and one guild flag.
  static void HoldGuildWithChatAndFlag() {
    Packet::ChattingMessage_S line;
    line.object_id = "g1";
    line.chat_type = 1000;  // a guild chat line
    Zov::Data::Source::GuildFlag flag;
    flag.x_pos = 3;
    flag.y_pos = 4;
    Manager::UpdateSourceData({std::make_shared<Packet::MyGuild>(5, 2),
                               std::make_shared<Packet::ChattingMessages>(std::vector<Packet::ChattingMessage_S>{line}, 9),
                               std::make_shared<Zov::Data::Source::GuildFlagList>(
                                   std::vector<Zov::Data::Source::GuildFlag>{flag})});
  }
};

TEST_F(GuildCallsTest, ADissolvedGuildLeavesNoMembershipGuildChatOrFlags) {
  HoldGuildWithChatAndFlag();
  const auto guildChat = Manager::Common::ChatMessages()->GetMessageGroups(std::string("guild"));
  ASSERT_TRUE(guildChat);
  ASSERT_TRUE(Manager::Guild::IsGuildJoined());
  ASSERT_TRUE(guildChat->Contains("g1"));
  ASSERT_EQ(Manager::Field::GuildFlags()->GuildFlagList.size(), 1u);

  PProtocol::GuildRemove call;
  Answer(call, R"({"status":0,"result":true})");
  ASSERT_EQ(PostedNames().front(), (std::vector<std::string>{"MyGuild", "GuildSupport"}));
  EXPECT_FALSE(Manager::Guild::IsGuildJoined());
  EXPECT_FALSE(guildChat->Contains("g1"));
  EXPECT_TRUE(Manager::Field::GuildFlags()->GuildFlagList.empty());
}

// Leaving empties the guild's held lists, its chat and its map flags before
// the membership without a guild is posted, whatever the answer's result.
TEST_F(GuildCallsTest, LeavingEmptiesTheGuildStateBeforeTheMembershipGoes) {
  HoldGuildWithChatAndFlag();
  Packet::GuildSupportData help;
  help.id = 1;
  Manager::UpdateSourceData({std::make_shared<Packet::GuildMemberList>(std::vector<Packet::AccountSummary>(2)),
                             std::make_shared<Packet::GuildSupport>(std::vector<Packet::GuildSupportData>{help})});
  const auto guildChat = Manager::Common::ChatMessages()->GetMessageGroups(std::string("guild"));
  ASSERT_TRUE(guildChat && guildChat->Contains("g1"));
  std::vector<std::string> atPost;
  PProtocol::SetSourceDataSink([&](const PProtocol::SourceDatas& records) {
    posts_.push_back(records);
    atPost.push_back(std::to_string(Manager::Guild::GuildMemberList()->user_list.size()) + " members, " +
                     std::to_string(Manager::Guild::GuildSupport()->guildSupportList.size()) + " helps, " +
                     (guildChat->Contains("g1") ? "chat" : "no chat") + ", " +
                     std::to_string(Manager::Field::GuildFlags()->GuildFlagList.size()) + " flags, guild " +
                     std::to_string(Manager::Guild::MyGuild()->guild_id));
    Manager::UpdateSourceData(records);
  });
  PProtocol::GuildLeave call;
  Answer(call, R"({"status":0,"result":false,"msg":"ignored"})");
  EXPECT_EQ(PostedNames(), (Names{{"MyGuild", "GuildSupport"}}));
  EXPECT_EQ(atPost, (std::vector<std::string>{"0 members, 0 helps, no chat, 0 flags, guild 5"}));
  EXPECT_FALSE(Manager::Guild::IsGuildJoined());
}

TEST_F(GuildCallsTest, AnAcceptedInvitationPostsTheMembershipFirstAtRankOne) {
  PProtocol::GuildAcceptInvite call(12);
  Answer(call, R"({"status":0,"result":true,"guild":{"guild_id":12,"name":"Wolves"}})");
  ASSERT_EQ(PostedNames().front(), (std::vector<std::string>{"MyGuild", "Guild"}));
  const auto membership = Posted<Packet::MyGuild>(0, 0);
  EXPECT_EQ(membership->guild_id, 12);
  EXPECT_EQ(membership->guild_rank, 1);
  EXPECT_TRUE(Manager::Guild::IsGuildJoined());
}

// A call for help the guild accepted refreshes the guild's support list with
// exactly one call, also when the task has ended meanwhile; a refused one
// changes nothing and sends nothing.
TEST_F(GuildCallsTest, AnAcceptedCallForHelpRefreshesTheSupportListOnce) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  auto task = std::make_shared<Packet::build_shipTaskNet>();
  task->task_id = "t1";
  task->task_type = "build_ship";
  Manager::Task::Register(task);
  Manager::UpdateSourceData({task});
  struct Case {
    const char* name;
    std::string taskId;
    std::string answer;
    size_t calls;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"refused", "t1", R"({"status":0,"result":false,"support_id":70})", 0, false},
      {"accepted", "t1", R"({"status":0,"result":true,"support_id":77})", 1, false},
      {"accepted for a task no longer held", "t9", R"({"status":0,"result":true,"support_id":78})", 1, true},
  };
  size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZovTest::LogCapture log;
    PProtocol::GuildActionCallSupport call(c.taskId);
    Answer(call, c.answer);
    StepFrames(5);
    size_t sent = 0;
    for (; seen < http->Requests().size(); ++seen) {
      EXPECT_EQ(http->Requests()[seen].request.url, "http://game/api/guild/action/support_list");
      ++sent;
    }
    EXPECT_EQ(sent, c.calls);
    EXPECT_EQ(log.Has("GuildActionCallSupport.OnSuccess: no task t9 is held"), c.logged);
  }
  EXPECT_EQ(Manager::Task::Get("t1")->Record()->support_id, 77);
}

// A joined guild asks for the guild chat's latest lines, a filed request for
// the guilds applied to; any other status posts and sends nothing.
TEST_F(GuildCallsTest, AJoinAsksForTheGuildChatOrTheAppliedGuildsByItsStatus) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  struct Case {
    int32_t status;
    Names posts;
    std::vector<std::string> sent;  // URL, then the request's chat_type and chat_data_index
  };
  const std::vector<Case> cases = {
      {0, {}, {}},
      {1, {}, {"http://game/api/guild/request/guild_list", "", ""}},
      {2, {{"Guild", "MyGuild"}}, {"http://game/api/user/chat/get", "1", "0"}},
      {3, {}, {}},
  };
  size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Manager::Reset();
    posts_.clear();
    PProtocol::GuildJoin call(77);
    Answer(call, R"({"status":0,"join_status":)" + std::to_string(c.status) + R"(,"guild":{"guild_id":77}})");
    EXPECT_EQ(PostedNames(), c.posts);
    if (c.status == 2) {
      EXPECT_EQ(Manager::Guild::MyGuild()->guild_rank, 1) << "the joined guild's new member";
    }
    StepFrames(5);
    std::vector<std::string> sent;
    for (; seen < http->Requests().size(); ++seen) {
      const auto& request = http->Requests()[seen].request;
      const std::string body = ZovTest::WebCallData(request.body);
      sent.push_back(request.url);
      sent.push_back(ZovTest::JsonValueText(body, "chat_type"));
      sent.push_back(ZovTest::JsonValueText(body, "chat_data_index"));
    }
    EXPECT_EQ(sent, c.sent);
  }
}

// Answers about the player's own guild also replace the held guild or member
// list; answers about another guild only fill the looked-at records. A sector
// of -1, or none given, is the player's own.
TEST_F(GuildCallsTest, OnlyAnswersAboutTheOwnGuildReplaceTheHeldGuildState) {
  auto account = std::make_shared<Packet::Account>();
  account->server_id = 17;
  std::vector<Packet::AccountSummary> held(1);
  held[0].account_id = "old";
  Manager::UpdateSourceData(
      {account, std::make_shared<Packet::MyGuild>(5, 2), std::make_shared<Packet::GuildMemberList>(held)});
  const std::string members = R"({"status":0,"user_list":[{"account_id":"a1"},{"account_id":"a2"}]})";
  struct Case {
    const char* name;
    std::function<std::string()> run;  // the request's server_id
    Names posts;
    size_t heldMembers;
  };
  auto run = [this](auto call, std::string json) {
    return [this, call, json] {
      const std::string sector = ZovTest::JsonValueText(RequestJson(*call), "server_id");
      Answer(*call, json);
      return sector;
    };
  };
  const std::vector<Case> cases = {
      {"members of another guild", run(std::make_shared<PProtocol::GuildMemberWithLocation>(8), members),
       {{"OtherGuildMemberInfo", "SourceViewSkins"}}, 1},
      {"members of the own guild", run(std::make_shared<PProtocol::GuildMemberWithLocation>(5), members),
       {{"GuildMemberList", "OtherGuildMemberInfo", "SourceViewSkins"}}, 2},
      {"members, sector -1", run(std::make_shared<PProtocol::GuildMember>(int64_t{-1}, 8), members),
       {{"OtherGuildMemberInfo", "SourceViewSkins"}}, 2},
      {"members, sector given", run(std::make_shared<PProtocol::GuildMember>(int64_t{4}, 8), members),
       {{"OtherGuildMemberInfo", "SourceViewSkins"}}, 2},
      {"the own guild", run(std::make_shared<PProtocol::GuildInfo>(5), R"({"status":0,"guild":{"guild_id":5}})"),
       {{"Guild", "OtherGuildInfo"}}, 2},
  };
  const std::vector<std::string> sectors = {"17", "17", "17", "4", "17"};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    posts_.clear();
    EXPECT_EQ(c.run(), sectors[i]);
    EXPECT_EQ(PostedNames(), c.posts);
    EXPECT_EQ(Manager::Guild::GuildMemberList()->user_list.size(), c.heldMembers);
  }
  EXPECT_EQ(Posted<Packet::OtherGuildInfo>(0, 1)->serverId, 17);
}

// The vote title goes out twice: as the player wrote it, and masked.
TEST_F(GuildCallsTest, AVoteTitleIsSentAsWrittenAndWithItsProhibitedWordsMasked) {
  ASSERT_TRUE(Zov::Table::Manager::prohibit_word.LoadTable(R"([{"KEY":"bad","TYPE":1}])", false));
  PProtocol::GuildVoteCreate call("a bad idea", "D", 1, 0, 2, {}, {"yes"});
  const std::string json = RequestJson(call);
  EXPECT_EQ(ZovTest::JsonValueText(json, "title"), R"("a bad idea")");
  EXPECT_EQ(ZovTest::JsonValueText(json, "filter_title"), R"("a *** idea")");
  EXPECT_EQ(ZovTest::JsonValueText(json, "item_1"), R"("yes")");
  EXPECT_EQ(ZovTest::JsonValueText(json, "item_2"), "null");
  ASSERT_TRUE(Zov::Table::Manager::prohibit_word.LoadTable("[]", false));
}

}  // namespace
