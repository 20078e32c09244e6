#pragma once
// The nodes that point the player at something on the screen through the
// tutorial's focus overlay.
#include <cstdint>
#include <string>

#include "core/data/module_type.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// Highlights the objects of the object_focus group of slot 0 (slot 1 the
// option flags, slot 2 the waiting time); ends with the overlay's result.
class FocusObject : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("20004", "Zov.Shortcut.Node.FocusObject")
  enum class FocusOption : int32_t {
    None = 0,
    CloseOnBgClick = 1,
    BlackBackground = 2,
    InactiveTouchFocusObject = 4,
    SearchOnce = 8,
    InactiveBackground = 16,
  };
  FocusObject& SetGroupKey(int32_t group);
  FocusObject& SetFocusOptions(int32_t options);
  FocusObject& SetWatingTime(float seconds);

 protected:
  void Process() override;

 private:
  // The id of the focus fact reported for this run (empty when none).
  std::string _focusId;
};

// Highlights one button of a module's command ring in the home base: slot 0
// the module, slot 1 the button's type name, slots 2 and 3 the shortcut a tap
// on it runs (key and type). A button the ring does not show now stands in
// for a busy module (its task's speed-up, or the build speed-up); that one
// runs no shortcut. Ends with the overlay's result.
class FocusLobbyRingCommandButton : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("20013", "Zov.Shortcut.Node.FocusLobbyRingCommandButton")
  FocusLobbyRingCommandButton& SetModuleID(const std::string& moduleId);
  FocusLobbyRingCommandButton& SetModuleTypeNameOrResourceTypeName(const std::string& name);
  FocusLobbyRingCommandButton& SetCommandType(const std::string& commandType);
  FocusLobbyRingCommandButton& SetBaseShortCut(int32_t shortcut);
  FocusLobbyRingCommandButton& SetShortCutType(int32_t shortcutType);

  // The speed-up button of a module type's task; empty for a type without one.
  static std::string TaskAccelerationCommand(Data::EModuleType type);

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  // The button slot 1 asks for, as the module's state reads it.
  std::string CommandId() const;
};

// Moves the camera to the module of the type in slot 0 and highlights it,
// through the shortcut_base rows that do each; ends when both have run.
class FocusModule : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("20014", "Zov.Shortcut.Node.FocusModule")
  FocusModule& SetModuleType(Data::EModuleType type);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
