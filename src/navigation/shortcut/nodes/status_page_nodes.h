#pragma once
// The nodes behind the HUD's status buttons: the station-buff page (a buff
// kind to focus, whether to unfold its category, which buff list) and the
// guild battle page (a sort and the id it sorts to). Both keep their values
// in their slots as the shortcut table writes them, and open their page by
// its class name; while that page is not part of the client the run fails
// with one error line naming it.
#include <cstdint>
#include <string>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiStationBuff : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30058", "Zov.Shortcut.Node.OpenUiStationBuff")
  static constexpr const char* kPageClass = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterBuff";
  static constexpr int32_t kTitle = 100978;
  // The station buffs' lists (Zov.Data.Target.StoreBuff.List).
  enum class BuffList : int32_t { Normal = 0, Depart = 1 };

  // Slot 0: the buff kind, as a decimal number.
  OpenUiStationBuff& SetBuffKind(int32_t buffKind);
  // Slot 1: the list's member name ("Normal", "Depart").
  OpenUiStationBuff& SetBuffListType(BuffList list);
  // Slot 2: 1 unfolds the kind's category, 0 does not.
  OpenUiStationBuff& SetUnFoldBuff(bool unfold);

 protected:
  void Process() override;
};

namespace Guild {

class OpenUiGuildBattle : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30013", "Zov.Shortcut.Node.Guild.OpenUiGuildBattle")
  static constexpr const char* kPageClass = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattle";
  static constexpr int32_t kTitle = 103155;
  // The battle page's sorts (its SortType).
  enum class SortType : int32_t { Normal = 0, Owner = 1, Target = 2 };

  // Slots 0 and 1 at once: the sort's member name and the target id (a
  // target id "none" leaves its slot as it was).
  OpenUiGuildBattle& SetSortingTarget(SortType sort, const std::string& targetId);

 protected:
  // Only in a guild; outside one the run stops without a message.
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Guild

}  // namespace Zov::Shortcut::Node
