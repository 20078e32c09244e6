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
  // Opens the skin page (`Zov.Scene.Ui.Content.Skin.UiSkin`) without a title
  // on one skin category.
  std::function<void(int32_t skinCategory)> OpenSkinCategory;
};

CommanderSeams& CommanderSeamsOf();

// Through the seam above (an unset seam is logged by name).
void OpenCraftingCommander(int32_t equipCode);
void OpenSkinCategory(int32_t skinCategory);

}  // namespace Zov::Scene::Ui::Content::Commander
