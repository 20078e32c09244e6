#pragma once
// The crafting workshop's nodes (commander equipment on the tab of an
// equipment code, or the captain equipment sets) and the command centre's
// captain duty list; each stands behind its module's own gate.
#include <cstdint>
#include <string>

#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiCraftingCommander : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30061", "Zov.Shortcut.Node.OpenUiCraftingCommander")
  static constexpr int32_t kTextUpgrading = 106531;

  // The equipment code, stored by its member name (a number for a code
  // without one here).
  OpenUiCraftingCommander& SetCategory(int32_t code);
  // Slot 0 as a code: a member name or a decimal number; 0 for anything else.
  int32_t Category() const;

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

class OpenUiCraftingCaptain : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30062", "Zov.Shortcut.Node.OpenUiCraftingCaptain")

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

class OpenUiCaptainDuty : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30055", "Zov.Shortcut.Node.OpenUiCaptainDuty")
  static constexpr const char* kOpenLevel = "OPEN_CONTENTS_JOB_1";
  static constexpr int32_t kTextLocked = 102872;

  OpenUiCaptainDuty& SetGroupId(int32_t groupId);

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  bool InspectProcess() override;
  void Process() override;
};

// A commander equipment piece chosen on the workshop page already on top:
// the commander equipment list, on the piece's tab and scrolled to it. An
// item that is not commander equipment is refused silently; with no
// workshop page on top the run ends and nothing changes.
class CraftingCommanderEquipSelect : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("80001", "Zov.Shortcut.Node.CraftingCommanderEquipSelect")
  CraftingCommanderEquipSelect& SelectItem(int32_t equipKey);

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
