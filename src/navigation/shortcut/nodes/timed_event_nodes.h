#pragma once
// The nodes of the timed event pages that open after the event centre.
#include "navigation/shortcut/nodes/event_page_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// The community event's page, for a command centre of the event's level,
// titled with the event's name; the page asks for its record itself.
class OpenUiEventCommunityFage : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60012", "Zov.Shortcut.Node.OpenUiEventCommunityFage")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The council war's page, titled with the event's name; it asks for the
// council war's record as it is set to the event.
class OpenUiEventCouncilWar : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60015", "Zov.Shortcut.Node.OpenUiEventCouncilWar")

 protected:
  void Process() override;
};

// A rescue prisoner event's page (slot 0 the event code), for a command
// centre of the family's level; with the page on top it asks for the event's
// information again instead.
class OpenUiEventRescuePrisoner : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60002", "Zov.Shortcut.Node.OpenUiEventRescuePrisoner")

 public:
  OpenUiEventRescuePrisoner& SetEventCode(int32_t eventCode);

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The rebel strikes back page, for a command centre of the event's level,
// as information content titled with the event's name; it asks for the
// rebels' record as it is set to the event.
class OpenUiEventRebelStrikesBack : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60010", "Zov.Shortcut.Node.OpenUiEventRebelStrikesBack")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The simple events' page for pirate raids, the festival and sunk ships, for
// a command centre of the event's level, titled with the event's name.
class OpenUiEventPirateRaid : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60003", "Zov.Shortcut.Node.OpenUiEventPirateRaid")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

class OpenUiEventFesta : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60004", "Zov.Shortcut.Node.OpenUiEventFesta")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

class OpenUiEventSunk : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60005", "Zov.Shortcut.Node.OpenUiEventSunk")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The sector event's page, for a command centre of the event's level, as
// information content titled with the event's name; it asks for its record
// as it is set to the event.
class OpenUiEventSector : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60007", "Zov.Shortcut.Node.OpenUiEventSector")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The abandoned factory event's page, for a command centre of the event's
// level, titled with the event's name and set to its target.
class OpenUiEventAbandonedFactory : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60009", "Zov.Shortcut.Node.OpenUiEventAbandonedFactory")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The unidentified signal event's page (it titles itself), for a command
// centre of the event's level; with the page on top it asks for the event's
// information again instead.
class OpenUiEventUnidentifiedSignal : public BaseShortcutNode_<OpenUiEventCenter> {
  ZOV_SHORTCUT_NODE("60013", "Zov.Shortcut.Node.OpenUiEventUnidentifiedSignal")

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

// The rescue signal event's information screen (slot 0 the event code); a
// top node that always passes.
class OpenUiEventRescueSignal : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("60023", "Zov.Shortcut.Node.OpenUiEventRescueSignal")

 public:
  OpenUiEventRescueSignal& SetEventCode(int32_t eventCode);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
