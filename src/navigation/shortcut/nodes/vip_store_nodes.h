#pragma once
// The VIP store's node and the fund centre's tab-strip focus node.
#include <cstdint>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// The VIP store, only while its event runs (else the player is told the
// store is closed and the run stops).
class OpenUiVipStore : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30031", "Zov.Shortcut.Node.OpenUiVipStore")
  static constexpr int32_t kVipStoreEventCode = 23;
  static constexpr int32_t kTextClosed = 100940;

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// Scrolls the fund centre's tab strip to the tab of an event (slot 0: the
// event id) without selecting it; only with the fund centre on top.
class MoveFocusFundCenterTab : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30051", "Zov.Shortcut.Node.MoveFocusFundCenterTab")

  MoveFocusFundCenterTab& SetEventId(int32_t eventId);

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
