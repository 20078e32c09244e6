/*
 * Forwards two page-opening requests from the commander screens into one shared table of
 * callbacks. The start-up wiring fills the table through CommanderSeamsOf, and it must do so
 * before a request can open anything.
 */
#include "ui/commander/commander_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Commander {

CommanderSeams& CommanderSeamsOf() {
  static Engine::ResettableStatic<CommanderSeams> seams("Zov.Scene.Ui.Content.Commander.CommanderSeams");
  return *seams;
}

void OpenCraftingCommander(int32_t equipCode) { ZOV_CALL_SEAM(CommanderSeamsOf().OpenCraftingCommander, equipCode); }
void OpenSkinCategory(int32_t skinCategory) { ZOV_CALL_SEAM(CommanderSeamsOf().OpenSkinCategory, skinCategory); }

namespace {

void ListCommanderSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = CommanderSeamsOf();
  // The listing is written by hand, so a callback added to CommanderSeams needs its own line here.
  ZOV_SEAM_MEMBER(visitor, seams, OpenCraftingCommander);
  ZOV_SEAM_MEMBER(visitor, seams, OpenSkinCategory);
}
const Engine::SeamGroup kCommanderSeamsGroup("Zov::Scene::Ui::Content::Commander::CommanderSeamsOf()",
                                             &ListCommanderSeams, sizeof(CommanderSeams),
                                             sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Commander
