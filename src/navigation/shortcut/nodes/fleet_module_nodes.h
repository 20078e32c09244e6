#pragma once
// The nodes that open the pages of the home base's fleet and support
// modules: the harbour (a top node: its page fills itself from the fleet
// presets' answer); the turret, the shelter, the maintenance bay and the
// resource exchange, each a child of SelectModule, so a run brings the home
// base on screen and the camera to the module before its page opens (a
// module that is not built refuses the run); the exchange supply to a guild
// member and the broadcast centre, top nodes with their own checks.
#include <memory>

#include "core/data/module_type.h"
#include "navigation/shortcut/nodes/select_module.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Shortcut::Node {

class OpenUiHarbor : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiHarbor", "Zov.Shortcut.Node.OpenUiHarbor")

 protected:
  void Process() override;
  // With the harbour page on top: it is filled again.
  bool CheckRefresh() override;
  void Refresh() override;
};

// The shared part of the three: which module, and opening its page.
class ModulePageNodeBase : public BaseShortcutNode_<SelectModule> {
 protected:
  virtual Data::EModuleType PageModuleType() const = 0;
  virtual void OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) = 0;
  std::shared_ptr<Data::Target::ModuleData> Module() const;
  void SetParentShortcutNodeValue(SelectModule* parent) override;
  bool InspectProcess() override;
  void Process() override;
};

class OpenUiTurret : public ModulePageNodeBase {
  ZOV_SHORTCUT_NODE("OpenUiTurret", "Zov.Shortcut.Node.OpenUiTurret")
  // The turret slot to select, as text (read as an integer; unset: 0).
  OpenUiTurret& SetTurretID(const std::string& turretId);

 protected:
  Data::EModuleType PageModuleType() const override { return Data::EModuleType::turret; }
  void OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) override;
};

class OpenUiShelter : public ModulePageNodeBase {
  ZOV_SHORTCUT_NODE("OpenUiShelter", "Zov.Shortcut.Node.OpenUiShelter")

 protected:
  Data::EModuleType PageModuleType() const override { return Data::EModuleType::shelter; }
  void OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) override;
};

class OpenUiMainternance : public ModulePageNodeBase {
  ZOV_SHORTCUT_NODE("OpenUiMainternance", "Zov.Shortcut.Node.OpenUiMainternance")

 protected:
  Data::EModuleType PageModuleType() const override { return Data::EModuleType::maintenance; }
  void OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) override;
};

class OpenUiExchange : public ModulePageNodeBase {
  ZOV_SHORTCUT_NODE("OpenUiExchange", "Zov.Shortcut.Node.OpenUiExchange")

 protected:
  Data::EModuleType PageModuleType() const override { return Data::EModuleType::exchange; }
  void OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) override;
};

// Resources for a guild member: the member list with their exchanges is
// asked afresh, then the supply page opens for a member who has one.
class OpenUiExchangeSupply : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiExchangeSupply", "Zov.Shortcut.Node.OpenUiExchangeSupply")
  static constexpr int32_t kTextNoGuild = 104655;
  static constexpr int32_t kTextNotBuilt = 103704;
  static constexpr int32_t kTextNoMember = 104431;
  static constexpr int32_t kTextNoExchange = 104432;
  static constexpr int32_t kTitle = 103317;
  OpenUiExchangeSupply& SetTargetAccountId(const std::string& accountId);

 protected:
  bool InspectProcess() override;
  void Process() override;
};

class OpenUiBroadcastCenter : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiBroadcastCenter", "Zov.Shortcut.Node.OpenUiBroadcastCenter")
  static constexpr const char* kPopup = "Zov.Scene.Ui.Content.Popup.UiPopupBroadcastCenter";
  static constexpr int32_t kTextUnavailable = 102780;

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node
