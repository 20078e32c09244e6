#pragma once
// The black market of the home base: the base comes on screen, the camera
// selects the player's black market, then its page opens with the mineral
// counter.
#include "navigation/shortcut/nodes/select_module.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiBlackMarket : public BaseShortcutNode_<SelectModule> {
  ZOV_SHORTCUT_NODE("30048", "Zov.Shortcut.Node.OpenUiBlackMarket")

 protected:
  // The player's one black market, or an empty id without one.
  void SetParentShortcutNodeValue(SelectModule* parent) override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
