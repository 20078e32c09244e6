// The chat node as code runs it: it opens the chat page on the tab its slot
// names, by name or by number, and on All for anything else, and ends at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/nodes/chat_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/chat/ui_chatting.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace ChatNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
namespace P = Zov::Data::Source::Packet;
namespace Ch = Zov::Scene::Ui::Content::Chatting;

// Each case starts from an emptied data store, loads the chat settings and a player in a guild,
// runs a chat node and then reads the page left on top. Run turns the node's end results into a
// list of words, so one comparison proves both that it ended once and that it succeeded. Nodes
// arrive in two ways, from the factory with a slot text or built directly with the tab set by
// enum, and both must lead to the same page. The settings table outlives the fixture, so TearDown
// empties it.
class ChatNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiChatting", "MessageBox"});
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    // Both report hooks become empty functions that accept whatever arguments they are given, so a
    // trigger reported while the page works has no effect here.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    // A failed load is fatal in SetUp, so gtest skips the test body and no case runs against a
    // page without its settings.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"CHAT_MAX_COUNT","VALUE":"99"},{"KEY":"CHAT_MIN_LEVEL","VALUE":"0"},
            {"KEY":"CHAT_WARNING_MIN_TIME","VALUE":"3"},{"KEY":"CHAT_CANCEL_TIME","VALUE":"120"},
            {"KEY":"CHAT_WARNING_TOTAL_COOLTIME","VALUE":"30"}])",
        false));
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 3;
    // In a guild, so the page shows the guild tab as well as All.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->short_name = "SG";
    guild->permissions = {-1, -1, -1, -1};
    guild->rank_names = {"Rookie", "Member", "Elite", "Officer", "Leader"};
    // The 7 given to MyGuild equals the guild record's guild_id, which is what ties the player to
    // that guild.
    Zov::Data::Manager::UpdateSourceData({account, std::make_shared<P::MyGuild>(7, 5), guild});
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The list is returned after three frames, so a node that has not ended by then yields an empty
  // list and fails the comparison with one "ok".
  V Run(const std::shared_ptr<Zov::Shortcut::IShortcutNodeHandle>& node) {
    V ends;
    // The handler goes on before Execute, because a node that ends at once would otherwise finish
    // with nobody listening.
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(3);
    return ends;
  }
};

// "Guild" and "1" name the same tab, as do "All" and "0". The empty slot, the unknown word
// "Timeline" and the number 7, which matches no tab, all fall back to All.
TEST_F(ChatNodesTest, TheChatOpensOnTheTabItsSlotNamesElseOnAll) {
  struct Case {
    const char* slot;
    const char* group;
  };
  const Case cases[] = {
      {"Guild", "guild"}, {"1", "guild"}, {"All", "all"}, {"0", "all"}, {"", "all"}, {"Timeline", "all"}, {"7", "all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("slot \"") + c.slot + "\"");
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiChatting");
    ASSERT_TRUE(node) << "the node has a factory";
    node->SetValues({c.slot});
    EXPECT_EQ(Run(node), V{"ok"});
    auto page = Zov::UI_::GetTopContent<Ch::UiChatting>();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->SelectedGroupId(), c.group);
    // Closing the page and giving it three frames keeps the next case from finding this page on
    // top and passing on its tab.
    page->Close();
    StepFrames(3);
  }

  // Code sets the tab on a node of its own.
  auto node = std::make_shared<Zov::Shortcut::Node::OpenUiChatting>();
  // No slot values are set here, so the guild tab can only come from the enum.
  node->SetGroupPage(Ch::UiEnumMessageGroup::Guild);
  EXPECT_EQ(Run(node), V{"ok"});
  auto page = Zov::UI_::GetTopContent<Ch::UiChatting>();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->SelectedGroupId(), "guild");
}

}  // namespace
}  // namespace ChatNodesTest
