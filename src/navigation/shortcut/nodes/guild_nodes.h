#pragma once
// The guild home page's node: it reads the player's guild from the game
// server first and opens the home page over the main page once the answer
// is in; when the home page is on top already it only reads the guild again
// and fills the page with it.
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node::Guild {

class OpenUiGuildMain : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30006", "Zov.Shortcut.Node.Guild.OpenUiGuildMain")
  static constexpr int32_t kTitle = 100366;
  // Shown when the guild could not be read (the player may have no guild).
  static constexpr const char* kNoGuildToast = "Could not read the guild: check that you have joined one.";

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The guild entry page's node: over the main page; when the entry page is
// on top already it only reloads it.
class OpenUiGuildCreateAndList : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30030", "Zov.Shortcut.Node.Guild.OpenUiGuildCreateAndList")
  static constexpr int32_t kTitle = 101691;

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The member list's node, above the guild home page: it reads the members
// and opens the list with them; when the list is on top already it reads them
// again and gives the open list the fresh ones.
class OpenUiGuildMember : public BaseShortcutNode_<OpenUiGuildMain> {
  ZOV_SHORTCUT_NODE("30023", "Zov.Shortcut.Node.Guild.OpenUiGuildMember")
  static constexpr int32_t kTitle = 101296;

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node::Guild
