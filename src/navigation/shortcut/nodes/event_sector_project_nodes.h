#pragma once
// The sector project event's page after the event centre, with no title (the
// page titles its shell); with the page already on top the node ends at once.
#include "navigation/shortcut/nodes/event_page_nodes.h"

namespace Zov::Shortcut::Node {

class OpenUiEventSectorProject : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60019", "Zov.Shortcut.Node.OpenUiEventSectorProject")

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node
