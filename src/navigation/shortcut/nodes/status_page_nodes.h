#pragma once
// The guild battle page's node, behind the HUD's guild-battle button (the
// station-buff button's node is the station buff page's, with the module
// pages' nodes): a sort and the id it sorts to, kept in its slots as the
// shortcut table writes them.
#include <optional>
#include <cstdint>
#include <string>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

namespace Guild {

class OpenUiGuildBattle : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30013", "Zov.Shortcut.Node.Guild.OpenUiGuildBattle")
  static constexpr int32_t kTitle = 103155;
  // The battle page's sorts (its SortType).
  enum class SortType : int32_t { Normal = 0, Owner = 1, Target = 2 };

  // Slots 0 and 1 at once: the sort's member name and the target id (a
  // target id "none" leaves its slot as it was).
  OpenUiGuildBattle& SetSortingTarget(SortType sort, const std::string& targetId);
  // Slot 0's text as a sort: a member's exact name or its number; none for
  // anything else (the page then picks its tab itself).
  static std::optional<SortType> ParseSortType(const std::string& text);

 protected:
  // Only in a guild; outside one the run stops without a message.
  bool InspectProcess() override;
  // Reads the members with their locations, then opens the battle page.
  void Process() override;
  // The battle page on top: another one opens above it, with no request.
  bool CheckRefresh() override;
  void Refresh() override;

 private:
  // Opens the battle page sorted as `sortText` (slot 0's text) says.
  static void OpenBattlePage(const std::string& sortText, const std::string& targetId);
};

}  // namespace Guild

}  // namespace Zov::Shortcut::Node
