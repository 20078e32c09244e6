#pragma once
// The occupation-planet war's page after the event centre, for a command
// centre of the event's level; with the page on top it reads the event's
// status again.
#include "navigation/shortcut/nodes/event_page_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiEventOccupationPlanetWar : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60014", "Zov.Shortcut.Node.OpenUiEventOccupationPlanetWar")

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The war's point shop, on its own (neither the event centre nor the war
// page opens first), for the same command-centre level; with the shop on
// top it reads the event's status again.
class OpenUiEventOccupationPlanetWarShop : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("60017", "Zov.Shortcut.Node.OpenUiEventOccupationPlanetWarShop")

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node
