// Every seam the running client reads is installed by its start-up wiring,
// except those docs/architecture.md lists as waiting for a later subsystem.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/battle_tables.h"
#include "data/tables/manager.h"
#include "platform/engine/seam.h"
#include "startup/session/session_services.h"
#include "support/loop_fixture.h"

namespace {

// The seams named in the architecture notes' waiting list: one bullet per
// seam, "- `Group.Member`: the subsystem that will install it".
std::set<std::string> WaitingSeams() {
  std::ifstream file("docs/architecture.md");
  EXPECT_TRUE(file) << "docs/architecture.md not found (tests run from the source folder)";
  std::string line;
  bool inList = false;
  std::set<std::string> waiting;
  const std::regex bullet(R"(^- `([^`]+)`: (.+)$)");
  while (std::getline(file, line)) {
    if (line.rfind("## ", 0) == 0) inList = line == "## Seams waiting for a later subsystem";
    std::smatch match;
    if (inList && std::regex_match(line, match, bullet)) {
      EXPECT_FALSE(match[2].str().empty()) << match[1] << " names no subsystem";
      waiting.insert(match[1]);
    }
  }
  return waiting;
}

class ClientSeamsTest : public ZovTest::LoopFixture {};

TEST_F(ClientSeamsTest, TheStartUpInstallsEverySeamButTheListedWaitingOnes) {
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  const auto waiting = WaitingSeams();
  std::set<std::string> unset;
  for (const auto& seam : Engine::SeamRegistry::UnsetSeams()) unset.insert(seam.group + "." + seam.member);

  std::vector<std::string> missing;
  for (const auto& name : unset) {
    if (!waiting.count(name)) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << [&] {
    std::ostringstream text;
    text << "installed by nothing and not listed as waiting:";
    for (const auto& name : missing) text << "\n  " << name;
    return text.str();
  }();
  // The list only shrinks: a seam that is installed now leaves it.
  std::vector<std::string> stale;
  for (const auto& name : waiting) {
    if (!unset.count(name)) stale.push_back(name);
  }
  EXPECT_TRUE(stale.empty()) << [&] {
    std::ostringstream text;
    text << "listed as waiting but installed (or no such seam):";
    for (const auto& name : stale) text << "\n  " << name;
    return text.str();
  }();
}

// The parsers the start-up installs read the command-case rows' names: a
// command by its exact member name, a target kind by its key in lower case.
TEST_F(ClientSeamsTest, CommandCaseRowsReadTheirNamesThroughTheInstalledParsers) {
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  using Zov::Table::Manager;
  ASSERT_TRUE(Manager::command_case.LoadTable(R"([
    {"KEY":1,"START_COMMAND":"SCOUT_DEPART","ACTION_COMMAND":"COME_BACK_HOME","BATTLE_LIMIT_KEY":"MONSTER"},
    {"KEY":2,"START_COMMAND":"scout_depart","ACTION_COMMAND":"None","BATTLE_LIMIT_KEY":"nowhere"}])",
                                              false));
  auto* named = Manager::command_case.GetItem(1);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->StartCommand(), 701);
  EXPECT_EQ(named->ActionCommand(), 999);
  EXPECT_EQ(named->TargetType(), 3);
  auto* unknown = Manager::command_case.GetItem(2);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->StartCommand(), 0) << "names are exact";
  EXPECT_EQ(unknown->ActionCommand(), 0);
  EXPECT_EQ(unknown->TargetType(), 0);
}

TEST_F(ClientSeamsTest, EveryMemberOfEachStructOfSeamsIsRegistered) {
  EXPECT_TRUE(Engine::SeamRegistry::IncompleteGroups().empty())
      << "a struct of seams has a member its registration does not list: "
      << (Engine::SeamRegistry::IncompleteGroups().empty() ? "" : Engine::SeamRegistry::IncompleteGroups().front());
}

}  // namespace
