#pragma once
// What the commander screens ask of the layers above them (the shortcut
// runner), installed by the start-up wiring.
#include <cstdint>
#include <functional>

namespace Zov::Scene::Ui::Content::Commander {

struct CommanderSeams {
  // Runs the shortcut node that opens the commander-equipment crafting page
  // on the tab of an equipment code (`Zov.Shortcut.Node.OpenUiCraftingCommander`);
  // nothing without the node.
  std::function<void(int32_t equipCode)> OpenCraftingCommander;
};

CommanderSeams& CommanderSeamsOf();

// Through the seam above (an unset seam is logged by name).
void OpenCraftingCommander(int32_t equipCode);

}  // namespace Zov::Scene::Ui::Content::Commander
