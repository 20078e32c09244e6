#pragma once
// The nodes that bring a module of the station on screen: SelectModule finds
// the module slot 0 names, checks that it can be used (a toast says why not)
// and moves the home-base camera to it, selecting it with its command ring
// when it is the run's target; the page nodes of the modules are its
// children and write their module into its slot 0. SelectUpgradeModule picks
// the module a player would upgrade next and selects it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Shortcut::Node {

class SelectModule : public BaseShortcutNode_<GoToLobby> {
  ZOV_SHORTCUT_NODE("20001", "Zov.Shortcut.Node.SelectModule")
  static constexpr const char* kMineSlot = "mine_slot";
  SelectModule& SetModuleID(const std::string& moduleId);
  SelectModule& SetModuleTypeNameOrResourceTypeName(const std::string& name);
  SelectModule& SetModuleTypeNameOrResourceTypeName(Data::EModuleType type);
  SelectModule& SetModuleTypeNameOrResourceTypeName(Data::EResourceType type);

  // The module slot 0 names: an empty mine slot, the best mine of a
  // resource, the one module of a type, a platform by number, or an id.
  static std::shared_ptr<Data::Target::ModuleData> Resolve(const std::string& selector);

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  std::shared_ptr<Data::Target::ModuleData> _module;
};

class SelectUpgradeModule : public BaseShortcutNode_<GoToLobby> {
  ZOV_SHORTCUT_NODE("20012", "Zov.Shortcut.Node.SelectUpgradeModule")
  // Among the modules not upgrading that may be upgraded with every
  // required module met, the highest; else the first command centre.
  static std::shared_ptr<Data::Target::ModuleData> FindModule();

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  std::shared_ptr<Data::Target::ModuleData> _module;
};

}  // namespace Zov::Shortcut::Node
