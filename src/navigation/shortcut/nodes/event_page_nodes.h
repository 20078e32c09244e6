#pragma once
// The nodes of the event screens: the event centre (a top node; with the
// centre already on top it asks for a fresh event lobby instead and ends
// when the answer is in), the event calendar (it asks for the lobby
// first and opens the popup on a good answer; it ends with the answer,
// good or not, before the popup opens) and the event pages after the centre.
#include <cstdint>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// The gate of every event page's node: a command centre (level 0 without
// one) of at least its event's LEVEL (0 without a row); short of it the
// player is told the level (102872) and the node refuses.
bool EventLevelGate(int32_t eventKey);

class OpenUiEventCenter : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30026", "Zov.Shortcut.Node.OpenUiEventCenter")

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

class OpenUiEventCalendar : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiEventCalendar", "Zov.Shortcut.Node.OpenUiEventCalendar")

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The dark zone's entry page, after the event centre, for a command centre
// of the event's level; with the page on top it asks for a fresh lobby.
class OpenUiEventDarkZone : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60008", "Zov.Shortcut.Node.OpenUiEventDarkZone")

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The journey war's page after the event centre, for a command centre of the
// event's level, titled with the event's name; it asks for its data itself.
class OpenUiEventJourneyWarPages : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60006", "Zov.Shortcut.Node.OpenUiEventJourneyWarPages")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The collect event's page after the event centre (slot 0 the event code):
// it asks for the event, then for its daily missions, and ends when the
// second answer is in; the page opens only when both were good.
class OpenUiEventCollect : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60016", "Zov.Shortcut.Node.OpenUiEventCollect")
  OpenUiEventCollect& SetEventCode(int32_t eventCode);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
