#pragma once
// What the game modes' HUD frames open of the menus, the same in the home
// base and on the field: the main frame the top-right menu, the bottom-right
// menu and the top-left buttons; the root frame the bottom-left corner.
#include <typeindex>

namespace Vantel::Framework::UI {
class UiPage;
}

namespace Zov::Scene::Ui::Content::MainFrame {

void OpenMainFrameMenus(Vantel::Framework::UI::UiPage& mainFrame);
// The same with a menu of the mode's own in the top-left corner, which opens
// the top-left buttons itself.
void OpenMainFrameMenus(Vantel::Framework::UI::UiPage& mainFrame, std::type_index topLeftMenu);
void OpenRootFrameMenus(Vantel::Framework::UI::UiPage& rootFrame);
// Registers the HUD's frame classes for templates. A frame a template names
// only by its class is referenced by no code, so a static library would leave
// its file (and its registration) out of the program without this call.
void RegisterHudFrameTypes();

}  // namespace Zov::Scene::Ui::Content::MainFrame
