// The Council and Ranking categories and the council hall's forced-move
// command: the confirmation, the ability call and the end of the command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/store/categories/ranking.h"
#include "data/store/store_calls.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Data::Manager;
using Zov::Scene::Ui::Result;
namespace P = Zov::Data::Source::Packet;

// One recorded ability request. The completion callback is kept with the arguments, so a test
// decides when the call ends and whether it succeeded.
struct AbilityCall {
  int64_t serverId;
  std::string key;
  std::string target;
  std::function<void(bool)> done;
};

// The fixture starts every test with the targeting mode on and action 208 chosen, as if the player
// had just picked it. The UI and the ability call are replaced by recorders, so a test drives the
// command by closing boxes and running the stored callback.
class CouncilCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    Zov::Data::Calls().CouncilAbilityUse = [this](int64_t server, const std::string& key, const std::string& target,
                                                  std::function<void(bool)> done) {
      calls.push_back(AbilityCall{server, key, target, std::move(done)});
    };
    // The placeholders are in reverse order: {1} is the action and {0} the target. With "Forced
    // move" and "Kim" the text becomes "Use Forced move on Kim?".
    Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":100944,"ENG":"Use {1} on {0}?"},{"KEY":5208,"ENG":"Forced move"}])", false);
    // The row holds a text key, not a text: _NAME 5208 leads to "Forced move" in the string table
    // above.
    Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208}])", false);
    Manager::Reset();
    auto account = std::make_shared<P::Account>();
    // This is the server id the ability call is expected to carry.
    account->server_id = 12;
    Manager::UpdateSourceData({account});
    // The council affairs popup starts the targeting mode for action 208.
    Manager::Council::ForceMoveCommand = true;
    // The mode flag and the action belong together. Code that ends the command has to clear both,
    // and the tests check them side by side.
    Manager::Council::CouncilFieldActionTableItem = Zov::Table::Manager::council_hall.GetItem(208);
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::council_hall.dicData.Clear();
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::vector<AbilityCall> calls;
};

// Compared literally with the class names the command closes, so the two must stay the same letter
// for letter.
constexpr const char* kAffairs = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAffaris";

TEST_F(CouncilCategoryTest, DecliningKeepsTheModeAndTheNextTapAsksAgain) {
  Manager::Council::ShowForceMoveCommand("Kim", "acc-1");
  ASSERT_EQ(ui->BoxMessages(), (std::vector<std::string>{"Use Forced move on Kim?"}));
  // Declining closes the box only; the mode stays on for the next target.
  ui->CloseLast(Result::No);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Manager::Council::ForceMoveCommand);

  Manager::Reset();  // a store reset keeps the mode and the action
  EXPECT_TRUE(Manager::Council::ForceMoveCommand);
  ASSERT_NE(Manager::Council::CouncilFieldActionTableItem, nullptr);

  // A different target is used for the second tap, so the "acc-2" in the recorded call shows that
  // nothing is left over from the declined box.
  Manager::Council::ShowForceMoveCommand("Lee", "acc-2");
  EXPECT_EQ(ui->BoxMessages().back(), "Use Forced move on Lee?");
  ui->CloseLast(Result::Yes);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].key, "208");
  EXPECT_EQ(calls[0].target, "acc-2");
  EXPECT_TRUE(Manager::Council::ForceMoveCommand);  // until the call completes

  // Success runs the whole ending: the ability popup opens with the action key as its content, the
  // affairs popup closes, and the mode and the action are cleared. No toast is shown.
  calls[0].done(true);
  ASSERT_EQ(ui->PopupClasses(), std::vector<std::string>{"Zov.Scene.Ui.Content.Council.UiPopupCouncilAbilityUse"});
  EXPECT_EQ(ui->popups[0].content, "208");
  EXPECT_EQ(ui->closedClasses, std::vector<std::string>{kAffairs});
  EXPECT_FALSE(Manager::Council::ForceMoveCommand);
  EXPECT_EQ(Manager::Council::CouncilFieldActionTableItem, nullptr);
  EXPECT_TRUE(ui->toasts.empty());
}

// The mode outlives a session restart, whose table load frees every row: the
// action is read from the reloaded tables, and one that left them is not offered.
TEST_F(CouncilCategoryTest, ASessionRestartsTableLoadLeavesTheChosenActionReadable) {
  // This load replaces the row that SetUp's action came from, so the command has to find 208 again
  // by its key.
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208},{"KEY":7,"_NAME":1}])", false);
  Manager::Council::ShowForceMoveCommand("Kim", "acc-1");
  ASSERT_EQ(ui->BoxMessages(), (std::vector<std::string>{"Use Forced move on Kim?"}));
  // The box is still open when the tables are loaded again.
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":7,"_NAME":1},{"KEY":208,"_NAME":5208}])", false);
  // The load just before moved 208 to second place, so a look-up by position would send 7 here.
  ui->CloseLast(Result::Yes);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].key, "208");
  // A third load falls between the request and its completion, so the popup's content cannot
  // depend on a row fetched when the request was sent.
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208}])", false);
  calls[0].done(true);
  EXPECT_EQ(ui->popups.at(0).content, "208");

  // The completed command cleared both fields, so the mode has to be armed again for the next
  // part.
  Manager::Council::ForceMoveCommand = true;
  Manager::Council::CouncilFieldActionTableItem = Zov::Table::Manager::council_hall.GetItem(208);
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":7,"_NAME":1}])", false);
  Manager::Council::ShowForceMoveCommand("Lee", "acc-2");
  // The recorder keeps earlier boxes, so the 1 is the box for Kim and no box was added for Lee.
  EXPECT_EQ(ui->BoxMessages().size(), 1u);  // no action left to confirm
  // A mode whose action is gone can never be completed: it ends, so station taps open their menu again.
  EXPECT_FALSE(Manager::Council::ForceMoveCommand);
  EXPECT_EQ(Manager::Council::CouncilFieldActionTableItem, nullptr);

  // The same when the action leaves the tables while its box is open: Yes sends nothing and ends the mode.
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208}])", false);
  Manager::Council::ForceMoveCommand = true;
  Manager::Council::CouncilFieldActionTableItem = Zov::Table::Manager::council_hall.GetItem(208);
  Manager::Council::ShowForceMoveCommand("Park", "acc-3");
  // The second box is Park's: 208 was in the table again when the command was shown.
  ASSERT_EQ(ui->BoxMessages().size(), 2u);
  Zov::Table::Manager::council_hall.LoadTable(R"([{"KEY":7,"_NAME":1}])", false);
  ui->CloseLast(Result::Yes);
  // The one call is still Kim's from the first part.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(Manager::Council::ForceMoveCommand);
}

TEST_F(CouncilCategoryTest, TheTargetsNameIsShownAsTyped) {
  // Every opening bracket of the name is written as "[[]" and closing ones are left alone, so
  // "[-]" becomes "[[]-]" and the player's name cannot act as colour markup in the box.
  Manager::Council::ShowForceMoveCommand("[ff0000]Kim[-]", "acc-1");
  EXPECT_EQ(ui->BoxMessages(), (std::vector<std::string>{"Use Forced move on [[]ff0000]Kim[[]-]?"}));
  ui->CloseLast(Result::No);
}

TEST_F(CouncilCategoryTest, AFailedCallEndsTheModeWithoutTheAbilityPopup) {
  Manager::Council::ShowForceMoveCommand("Kim", "acc-1");
  ui->CloseLast(Result::Yes);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].serverId, 12);
  // Failure ends the command much like success does, closing the affairs popup and clearing the
  // mode and the action, but it shows one toast in place of the ability popup.
  calls[0].done(false);
  EXPECT_TRUE(ui->popups.empty());
  EXPECT_EQ(ui->closedClasses, std::vector<std::string>{kAffairs});
  EXPECT_EQ(ui->toasts.size(), 1u);
  EXPECT_FALSE(Manager::Council::ForceMoveCommand);
  EXPECT_EQ(Manager::Council::CouncilFieldActionTableItem, nullptr);
}

TEST_F(CouncilCategoryTest, AYesWithNoAbilityCallInstalledIsReportedAndKeepsTheMode) {
  // Takes away the recorder that SetUp installed, so Yes finds nothing to call.
  Zov::Data::Calls().CouncilAbilityUse = nullptr;
  ZovTest::LogCapture log;
  Manager::Council::ShowForceMoveCommand("Kim", "acc-1");
  ui->CloseLast(Result::Yes);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("CouncilAbilityUse")) << "the wiring fault names the missing call";
  EXPECT_TRUE(Manager::Council::ForceMoveCommand) << "nothing was sent, so nothing ended the command";
  EXPECT_TRUE(ui->closedClasses.empty());
}

TEST_F(CouncilCategoryTest, CouncilRecordsAreKeptPerSectorAndRankingsByEntryType) {
  auto own = std::make_shared<P::CouncilInfo>();
  own->server_id = 12;
  auto other = std::make_shared<P::CouncilInfo>();
  other->server_id = 3;
  Manager::UpdateSourceData({own, other});
  // The very object that was sent is expected back, not an equal copy. Both records came in one
  // update, and the server id is the key they are filed under.
  EXPECT_EQ(Manager::Council::CouncilInfo()->Get(3), other);
  auto replacing = std::make_shared<P::CouncilInfo>();
  replacing->server_id = 3;
  // A second record for the same sector replaces the first one.
  Manager::UpdateSourceData({replacing});
  EXPECT_EQ(Manager::Council::CouncilInfo()->Get(3), replacing);
  EXPECT_EQ(Manager::Council::CouncilInfo()->Get(4), nullptr);

  // Each leaderboard takes only the ranking record of its own entry type.
  auto force = std::make_shared<P::RankingInfo<P::RankingUserForce>>();
  // Both rankings come in one update. The kill-count board stays empty because neither record has
  // its entry type.
  Manager::UpdateSourceData({force, std::make_shared<P::RankingInfo<P::RankingGuildForce>>()});
  EXPECT_EQ(Manager::Ranking::UserForce()->Last<P::RankingInfo<P::RankingUserForce>>(), force);
  EXPECT_EQ(Manager::Ranking::UserKillCount()->Last<P::RankingInfo<P::RankingUserKillCount>>(), nullptr);
  EXPECT_NE(Manager::Ranking::GuildForce()->Last<P::RankingInfo<P::RankingGuildForce>>(), nullptr);

  auto held = Manager::Ranking::UserForce();
  Manager::Reset();
  // Reset puts a new object in place of the leaderboard, so one fetched earlier is no longer the
  // current one and must be fetched again.
  EXPECT_NE(Manager::Ranking::UserForce(), held);
  EXPECT_EQ(Manager::Council::CouncilInfo()->Get(3), nullptr);
}

}  // namespace
