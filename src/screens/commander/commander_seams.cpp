/*
 * Holds the one table of functions through which the commander screens reach the layers above
 * them. The free functions each forward to one slot of it, and a group object at namespace scope
 * gives the slots' names to the seam checks.
 */
#include "screens/commander/commander_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Commander {

CommanderSeams& CommanderSeamsOf() {
  // Being local to the function, the table is built on first use, so start-up code in other source
  // files can fill it whatever the order of static initialisation.
  static Engine::ResettableStatic<CommanderSeams> seams("Zov.Scene.Ui.Content.Commander.CommanderSeams");
  return *seams;
}

void OpenCraftingCommander(int32_t equipCode) { ZOV_CALL_SEAM(CommanderSeamsOf().OpenCraftingCommander, equipCode); }
void OpenSendMessenger(const std::string& nickname, const std::string& accountId) {
  ZOV_CALL_SEAM(CommanderSeamsOf().OpenSendMessenger, nickname, accountId);
}
void OpenGuildInfo(int64_t sectorId, const std::shared_ptr<Data::Target::Guild>& guild) {
  ZOV_CALL_SEAM(CommanderSeamsOf().OpenGuildInfo, sectorId, guild);
}
void OpenCraftingCaptain() { ZOV_CALL_SEAM(CommanderSeamsOf().OpenCraftingCaptain); }
double VoiceLineSeconds(int32_t stringKey) { return ZOV_CALL_SEAM(CommanderSeamsOf().VoiceLineSeconds, stringKey); }

namespace {

// Lists the slots by name; a slot added to CommanderSeams needs its line here too.
void ListCommanderSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = CommanderSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenCraftingCommander);
  ZOV_SEAM_MEMBER(visitor, seams, OpenSendMessenger);
  ZOV_SEAM_MEMBER(visitor, seams, OpenGuildInfo);
  ZOV_SEAM_MEMBER(visitor, seams, OpenCraftingCaptain);
  ZOV_SEAM_MEMBER(visitor, seams, VoiceLineSeconds);
}
// Passes the size of the struct and of a single slot along with the lister, which fits only while
// the struct holds nothing but std::function members.
const Engine::SeamGroup kCommanderSeamsGroup("Zov::Scene::Ui::Content::Commander::CommanderSeamsOf()",
                                             &ListCommanderSeams, sizeof(CommanderSeams),
                                             sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Commander
