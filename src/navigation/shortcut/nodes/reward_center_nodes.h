#pragma once
// The reward centre's node: a mission, a guide or a banner that wants the
// player to claim something opens the reward centre on that event's tab.
#include "data/tables/event_tables.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// Opens the reward centre (title text 102282) on the event slot 0 names, by
// its code's name ("Attendance") or number; a slot that names no event code
// leaves the choice to the centre (the tab with something to claim, else the
// first).
class OpenUiRewardCenter : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30063", "Zov.Shortcut.Node.OpenUiRewardCenter")
  using EventCode = Zov::Table::event_baseTable::EventCode;
  static constexpr int32_t kTextTitle = 102282;

  // Stores the event by its code's name.
  OpenUiRewardCenter& SetTab(EventCode tab);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
