// The guild member list's node: the guild home, then the member page over it
// with the members the server sends; with the list already on top the node
// asks again, and the list it asked for shows the answer's members also when
// another page has come over it by then (the page follows the stored list).
#include "navigation/shortcut/nodes/guild_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildNodesTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Node = Zov::Shortcut::Node;
using Zov::Shortcut::Shortcut;
using MemberPage = Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMember;
using HomePage = Zov::Scene::Ui::Content::Guild::GuildMain::UiGuildMain;

constexpr const char* kMembers = "/api/guild/members";

class GuildNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMain", "UiGuildMember", "UiPopupGuildMember"});
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Dev";
    guild->short_name = "DEV";
    guild->rank_names = {"Recruit", "Member", "Officer", "Vice", "MASTER"};
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 5), guild});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The member list of the answer: the player, the master, and `recruits`
  // members of the lowest rank.
  static std::string Members(int recruits) {
    std::vector<P::AccountSummary> members;
    P::AccountSummary me;
    me.account_id = "me";
    me.name = "Me";
    me.guild_rank = 5;
    members.push_back(me);
    for (int i = 0; i < recruits; ++i) {
      P::AccountSummary m;
      m.account_id = "r" + std::to_string(i);
      m.name = "Recruit " + std::to_string(i);
      m.guild_rank = 1;
      members.push_back(m);
    }
    return R"({"status":0,"user_list":)" + Zov::X::XJsonParser::ToJson(members) + "}";
  }
  size_t HeldMembers() const {
    size_t at = http->Requests().size();
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open && http->Requests()[i].request.url.find(kMembers) != std::string::npos) at = i;
    }
    return at;
  }
};

TEST_F(GuildNodesTest, TheMemberRefreshFillsThePageThatWasOnTopAsItAsked) {
  answers[kMembers] = Members(2);
  auto node = Shortcut::Create<Node::Guild::OpenUiGuildMember>();
  node->Execute();
  Settle();
  StepFrames(25);
  auto page = Zov::UI_::GetTopContent<MemberPage>();
  ASSERT_TRUE(page) << "the home page, then the members over it";
  EXPECT_EQ(page->GetRankMemeberCount(1), 2);

  // On top: the node asks again; the home page comes over the list before
  // the answer, whose members the list still shows.
  unanswered.insert(kMembers);
  auto refresh = Shortcut::Create<Node::Guild::OpenUiGuildMember>();
  refresh->Execute();
  Settle();
  const size_t held = HeldMembers();
  ASSERT_LT(held, http->Requests().size());
  ASSERT_TRUE(Zov::UI_::OpenContent<HomePage>(std::string("Guild")));
  StepFrames(25);
  ASSERT_NE(Zov::UI_::GetTopContent<MemberPage>(), page);
  unanswered.erase(kMembers);
  http->Respond(held, ZovTest::FakeHttpClient::Ok(Members(3)));
  Settle();
  EXPECT_EQ(page->GetRankMemeberCount(1), 3) << "the list the refresh was asked for";
}

}  // namespace
}  // namespace GuildNodesTest
