// The nodes behind the HUD's status buttons keep their values in the slots
// the shortcut table uses; the battle node opens its page sorted as the run
// that asked was told, also when its cached node is taken again before the
// answer.
#include "navigation/shortcut/nodes/status_page_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <optional>
#include <utility>
#include <string>

#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "navigation/shortcut/nodes/module_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/state/base/radar_data.h"
#include "data/records/guild_records.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Node = Zov::Shortcut::Node;

class StatusPageNodesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
  }
  // 1 for a success, 100 for a failure, 0 when the run never ended.
  int Run(Zov::Shortcut::BaseShortcutNode& node) {
    int ends = 0;
    node.AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    StepFrames(4);
    return ends;
  }
};

TEST_F(StatusPageNodesTest, TheSettersWriteTheTablesSlots) {
  auto buff = Shortcut::Create<Node::OpenUiStationBuff>();
  buff->SetBuffKind(Zov::Data::Target::BuffKind::DEPART_COUNT)
      .SetBuffListType(Zov::Data::Target::StoreBuff::List::Depart)
      .SetUnFoldBuff(true);
  EXPECT_EQ(buff->ValueText(0), "10");
  EXPECT_EQ(buff->ValueText(1), "Depart");
  EXPECT_EQ(buff->ValueText(2), "1");
  buff->SetBuffKind(0).SetBuffListType(Zov::Data::Target::StoreBuff::List::Normal).SetUnFoldBuff(false);
  EXPECT_EQ(buff->ValueText(0) + "," + buff->ValueText(1) + "," + buff->ValueText(2), "0,Normal,0");

  using Sort = Node::Guild::OpenUiGuildBattle::SortType;
  auto battle = Shortcut::Create<Node::Guild::OpenUiGuildBattle>();
  battle->SetSortingTarget(Sort::Owner, "acc-7");
  EXPECT_EQ(battle->ValueText(0), "Owner");
  EXPECT_EQ(battle->ValueText(1), "acc-7");
  battle->SetSortingTarget(Sort::Normal, "none");
  EXPECT_EQ(battle->ValueText(0), "Normal");
  EXPECT_EQ(battle->ValueText(1), "acc-7") << "a target \"none\" leaves its slot as it was";
}

TEST_F(StatusPageNodesTest, TheStatusButtonsNodesAreRegisteredAndTheBattleNodeWantsAGuild) {
  ZovTest::LogCapture logs;
  EXPECT_TRUE(Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiStationBuff"))
      << "the HUD's station-buff button runs this node by name";

  // Outside a guild the battle node stops without a message or a page.
  auto battle = Shortcut::Create<Node::Guild::OpenUiGuildBattle>();
  EXPECT_EQ(Run(*battle), 0);
  EXPECT_FALSE(battle->IsUnderWay()) << "refused, not waiting";
  EXPECT_FALSE(Shortcut::IsRunningShortcut());
}

TEST_F(StatusPageNodesTest, TheBattleNodeReadsItsSortByNameOrNumber) {
  using Node::Guild::OpenUiGuildBattle;
  using Sort = OpenUiGuildBattle::SortType;
  const std::pair<const char*, std::optional<Sort>> cases[] = {
      {"Normal", Sort::Normal}, {"Owner", Sort::Owner}, {"Target", Sort::Target}, {"1", Sort::Owner},
      {"2", Sort::Target},      {"", std::nullopt},     {"owner", std::nullopt},  {"3", std::nullopt},
  };
  for (const auto& [text, sort] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(OpenUiGuildBattle::ParseSortType(text), sort);
  }
}

// The battle node as the field objects run it: by full name, so both taps
// get the one cached node, the second before the first one's answer.
class GuildBattleNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  static constexpr int64_t kNow = 1'760'000'000;
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBattle", "UiAssembleStatus", "UiDefenceSupport"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::MyGuild>(7, 2)});
    // Two attacks: on a guild building and on a station, the older first.
    answers["/api/guild/war/status"] = R"({"status":0,"attack_list":[)" + Attack("a-gb", "gb-9", 60) + "," +
                                       Attack("a-st", "st-3", 1) + "]}";
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::string Attack(const std::string& id, const std::string& target, int64_t startedAgo) {
    return R"({"id":")" + id + R"(","account_id":"acc-1","time_started":)" + std::to_string(kNow - startedAgo) +
           R"(,"time_complete":)" + std::to_string(kNow + 600) + R"(,"target_info":{"target_entity_id":")" + target +
           R"("}})";
  }
  // The open requests to `path`, oldest first.
  std::vector<size_t> OpenRequests(const std::string& path) const {
    std::vector<size_t> at;
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open && http->Requests()[i].request.url.find(path) != std::string::npos) at.push_back(i);
    }
    return at;
  }
};

TEST_F(GuildBattleNodeTest, EachTapsAnswerOpensThePageSortedAsThatTapAsked) {
  using Node::Guild::OpenUiGuildBattle;
  using Page = Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle;
  constexpr const char* kLocations = "/api/guild/member_locations";
  unanswered.insert(kLocations);
  auto tap = [](OpenUiGuildBattle::SortType sort, const std::string& target) {
    auto node = std::static_pointer_cast<OpenUiGuildBattle>(Shortcut::GetByFullName(OpenUiGuildBattle::kFullName));
    ASSERT_TRUE(node);
    node->SetSortingTarget(sort, target).Execute();
  };
  tap(OpenUiGuildBattle::SortType::Target, "gb-9");
  Settle();
  tap(OpenUiGuildBattle::SortType::Target, "st-3");
  Settle();
  // One call is on the wire at a time: the second tap's waits behind the first.
  auto held = OpenRequests(kLocations);
  ASSERT_EQ(held.size(), 1u);
  auto ids = [](const Engine::Ref<Page>& page) {
    std::vector<std::string> out;
    for (const auto& b : page->AttackList()) out.push_back(b && b->AssembleInfo_() ? b->AssembleInfo_()->id : "?");
    return out;
  };

  // The first tap's answer opens the page; the second tap's call, on the
  // wire next, fails, so the page the first answer opened is the one the
  // board then fills.
  http->Respond(held[0], ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  held = OpenRequests(kLocations);
  ASSERT_EQ(held.size(), 1u) << "the second tap's call";
  http->Respond(held[0], ZovTest::FakeHttpClient::Ok(R"({"status":1})"));
  Settle();
  auto page = Zov::UI_::GetTopContent<Page>();
  ASSERT_TRUE(page);
  EXPECT_EQ(ids(page), (std::vector<std::string>{"a-gb", "a-st"}))
      << "sorted to the first tap's target, not to the second's (start order would put a-st first)";
}

}  // namespace
