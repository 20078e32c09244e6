#pragma once
// What the commander screens ask of the layers above them (the shortcut
// runner), installed by the start-up wiring.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Zov::Data::Target {
class Guild;
}

namespace Zov::Scene::Ui::Content::Commander {

struct CommanderSeams {
  // Runs the shortcut node that opens the commander-equipment crafting page
  // on the tab of an equipment code (`Zov.Shortcut.Node.OpenUiCraftingCommander`);
  // nothing without the node.
  std::function<void(int32_t equipCode)> OpenCraftingCommander;
  // Opens the private message popup of the mail screens addressed to a player.
  std::function<void(const std::string& nickname, const std::string& accountId)> OpenSendMessenger;
  // Opens the guild screens' information page on a guild of a sector.
  std::function<void(int64_t sectorId, const std::shared_ptr<Data::Target::Guild>& guild)> OpenGuildInfo;
  // Runs the shortcut node that opens the captain equipment crafting
  // (`Zov.Shortcut.Node.OpenUiCraftingCaptain`); nothing without the node.
  std::function<void()> OpenCraftingCaptain;
  // The length in seconds of the voice line of a text key (the clip of its
  // `sound_voice` row); 0 without a row or a clip that loads.
  std::function<double(int32_t stringKey)> VoiceLineSeconds;
};

CommanderSeams& CommanderSeamsOf();

// Through the seam above (an unset seam is logged by name).
void OpenCraftingCommander(int32_t equipCode);
void OpenSendMessenger(const std::string& nickname, const std::string& accountId);
void OpenGuildInfo(int64_t sectorId, const std::shared_ptr<Data::Target::Guild>& guild);
void OpenCraftingCaptain();
double VoiceLineSeconds(int32_t stringKey);

}  // namespace Zov::Scene::Ui::Content::Commander
