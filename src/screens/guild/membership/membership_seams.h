#pragma once
// What the guild membership screens ask of screens beside them (the mail
// area), installed by the start-up wiring.
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Guild {

struct MembershipSeams {
  // Opens the private message popup of the mail screens addressed to a player.
  std::function<void(const std::string& nickname, const std::string& accountId)> OpenSendMessenger;
};

MembershipSeams& MembershipSeamsOf();

// Through the seam above (an unset seam is logged by name).
void OpenSendMessenger(const std::string& nickname, const std::string& accountId);

}  // namespace Zov::Scene::Ui::Content::Guild
