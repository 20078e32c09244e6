#pragma once
// The sector defence event's page after the event centre, with no title (the
// page titles its shell); with the page already on top the node ends at once.
#include "navigation/shortcut/nodes/event_page_nodes.h"

namespace Zov::Shortcut::Node {

class OpenUiEventSectorDefense : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60018", "Zov.Shortcut.Node.OpenUiEventSectorDefense")

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node
