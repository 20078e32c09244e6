// Paths that a call builds when they are read rather than declares: the
// account's user id, read each time, and the nuclear module's action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/station/support_module_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;

class BuiltPathsTest : public ZovTest::CatalogueFixture {};

TEST_F(BuiltPathsTest, AccountPathsNameTheUserIdReadWhenThePathIsRead) {
  PProtocol::AssembleAttackList attacks(std::string("acc"));
  PProtocol::AccountChangeProfileImage image(std::string("face"));
  PProtocol::QuizReward reward(std::string("q"), 1);
  PProtocol::QuizStatus status;
  struct Case {
    std::function<std::string()> url;
    std::string tail;
  };
  const std::vector<Case> cases = {
      {[&] { return attacks.Url(); }, "/account/mpvp/attack/list"},
      {[&] { return image.Url(); }, "/account/change_profile_image"},
      {[&] { return reward.Url(); }, "/account/quiz/reward"},
      {[&] { return status.Url(); }, "/account/quiz/reward"},
  };
  for (const std::string user : {"user-1", "user-2"}) {
    accountUserId_ = user;  // after the calls were made
    for (const Case& c : cases) {
      SCOPED_TRACE(c.tail);
      EXPECT_EQ(c.url(), "/api/user/" + user + c.tail);
    }
  }
}

// The user id is the gateway's answer: whatever it holds, it names one path
// segment, so it can neither climb out of the account's folder nor start a
// query or a fragment. The ids the server gives (letters, digits, "-", "_",
// ".", "~") go out unchanged.
TEST_F(BuiltPathsTest, TheUserIdStaysOnePathSegment) {
  PProtocol::QuizStatus status;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"dev-user_1.a~b", "dev-user_1.a~b"},
      {"a/b", "a%2Fb"},
      {"x?y#z", "x%3Fy%23z"},
      {"sp ace%", "sp%20ace%25"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"", ""},
  };
  for (const auto& [user, segment] : cases) {
    SCOPED_TRACE(user);
    accountUserId_ = user;
    EXPECT_EQ(status.Url(), "/api/user/" + segment + "/account/quiz/reward");
  }
}

TEST_F(BuiltPathsTest, NuclearCallsEndTheirPathWithTheirAction) {
  using Battery = PProtocol::NuclearBattery::eAction;
  using Convergence = PProtocol::NuclearConvergence::eAction;
  using Catalyst = PProtocol::NuclearCatalyst::eAction;
  const std::string key, module;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {PProtocol::NuclearBattery(Battery::set_battery, key, module).Url(), "set_battery"},
      {PProtocol::NuclearBattery(Battery::release_battery, 3, module).Url(), "release_battery"},
      {PProtocol::NuclearConvergence(Convergence::set_convergence, key, module).Url(), "set_convergence"},
      {PProtocol::NuclearConvergence(Convergence::release_convergence, 3, module).Url(), "release_convergence"},
      {PProtocol::NuclearCatalyst(Catalyst::buy_catalyst, key, module).Url(), "buy_catalyst"},
      {PProtocol::NuclearCatalyst(Catalyst::sell_catalyst, 3, module).Url(), "sell_catalyst"},
  };
  for (const auto& [url, action] : cases) EXPECT_EQ(url, "/api/user/station/nuclear/" + action);
}

}  // namespace
