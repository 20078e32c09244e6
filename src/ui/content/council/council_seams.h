#pragma once
// What the council's screens ask of the screen areas above them, installed
// by the start-up wiring: the mail screens stand a rung above the council's
// position popup.
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Council {

struct CouncilSeams {
  // Opens the popup that writes a first private message, its recipient
  // preset to the named player.
  std::function<void(const std::string& nickname, const std::string& accountId)> OpenSendMessenger;
};

CouncilSeams& CouncilSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Council
