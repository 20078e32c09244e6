#pragma once
// The nodes that open the options: the options page above the commander
// page, and the account page above the options page.
#include "navigation/shortcut/nodes/commander_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiOptionMain : public BaseShortcutNode_<OpenUiCommander> {
  ZOV_SHORTCUT_NODE("OpenUiOptionMain", "Zov.Shortcut.Node.OpenUiOptionMain")

 protected:
  void Process() override;
};

class OpenUiOptionAccount : public BaseShortcutNode_<OpenUiOptionMain> {
  ZOV_SHORTCUT_NODE("30032", "Zov.Shortcut.Node.OpenUiOptionAccount")

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
