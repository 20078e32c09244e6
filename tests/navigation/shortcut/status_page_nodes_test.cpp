// The nodes behind the HUD's status buttons keep their values in the slots
// the shortcut table uses, and while their page is not in the client a run
// fails with one line naming it instead of opening nothing silently.
#include "navigation/shortcut/nodes/status_page_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "navigation/shortcut/nodes/module_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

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
  EXPECT_EQ(Run(*Shortcut::Create<Node::Guild::OpenUiGuildBattle>()), 0);
  EXPECT_FALSE(logs.Contains(Node::Guild::OpenUiGuildBattle::kPageClass));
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

}  // namespace
