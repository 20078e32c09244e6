#pragma once
// The nodes that drive the home base's mission banner (the mission shortcut
// in the bottom-left corner of the HUD): fold or unfold it, or have it pick
// its recommended mission. Each passes only while the banner is open, and
// fails when the banner has gone by the time it runs.
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// Slot 0 read as bool: true unfolds the banner, false folds it, without
// animation; ends when the banner calls back.
class MissionBannerOpen : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30067", "Zov.Shortcut.Node.MissionBannerOpen")
  MissionBannerOpen& SetOpen(bool open);

 protected:
  bool InspectProcess() override;
  void Process() override;
};

// The banner selects its recommended mission; ends when it calls back.
class MissionSelect : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("MissionRecommandSelect", "Zov.Shortcut.Node.MissionSelect")

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
