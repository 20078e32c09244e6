#pragma once
// The guide book's list, the sector achievement page (behind the check that
// the sector archive is built) and the help pages: each opens its screen.
#include <cstdint>
#include <string>

#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiGuideBookList : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("60011", "Zov.Shortcut.Node.OpenUiGuideBookList")

 protected:
  void Process() override;
};

class OpenUiSectorAchievement : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30068", "Zov.Shortcut.Node.OpenUiSectorAchievement")

 protected:
  // The parent looks for the player's one sector archive.
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  void Process() override;
};

// A help page: slot 0 the help_list key, slot 1 the pages' base address
// (the server status's web-view address when empty).
class OpenHelpList : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30052", "Zov.Shortcut.Node.OpenHelpList")
  OpenHelpList& SetHelpListTableKey(int32_t key);
  OpenHelpList& SetBaseURL(const std::string& url);

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
