#pragma once
// The personal event's page after the event centre, for a command centre of
// the event's level, titled with the event's name; it asks for its data
// itself. Without the command centre's data or the event's row the page
// stays closed and a developer's toast says which is missing.
#include "navigation/shortcut/nodes/event_page_nodes.h"

namespace Zov::Shortcut::Node {

class OpenUiEventPersonal : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60001", "Zov.Shortcut.Node.OpenUiEventPersonal")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
