#pragma once
// The guild research page's node: closes every popup and opens the page,
// which asks for the research status itself; when the page is on top
// already it only asks for the status again.
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node::Guild {

class OpenUiGuildResearch : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30021", "Zov.Shortcut.Node.Guild.OpenUiGuildResearch")
  static constexpr int32_t kTitle = 101293;

 protected:
  // Only in a guild; outside one the run stops without a message.
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node::Guild

namespace Zov::Shortcut::Node::Guild {

// The guild store's node: reads the store's list first and opens the store
// once it is in; only for a player in a guild (else a toast says so). When
// the store is on top already it only reads the list again.
class OpenUiGuildStore : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30022", "Zov.Shortcut.Node.Guild.OpenUiGuildStore")
  static constexpr int32_t kTitle = 103355;

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node::Guild

namespace Zov::Shortcut::Node::Guild {

// The guild mission page's node: for a member of a guild whose command
// centre reaches the missions' level and who joined long enough ago; it reads
// the mission status first and opens the page on the sub page of slot 0
// (a sub page's name or number; anything else is the acceptance tab).
class OpenUiGuildMission : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30053", "Zov.Shortcut.Node.Guild.OpenUiGuildMission")
  static constexpr int32_t kTitle = 102146;
  enum class SubPage : int32_t { accept = 0, progress = 1, cooperation = 2 };

  OpenUiGuildMission& SetSubPage(SubPage page);
  // Slot 0 read as a sub page.
  SubPage ParsedSubPage() const;

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node::Guild

namespace Zov::Shortcut::Node::Guild {

// The guild help page's node: for a player in a guild; it reads the help
// requests first and then opens the page. When the page is on top already it
// only reads the requests again.
class OpenUiGuildSupport : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiGuildSupport", "Zov.Shortcut.Node.Guild.OpenUiGuildSupport")
  static constexpr int32_t kTitle = 101291;

 protected:
  bool InspectProcess() override;
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
};

}  // namespace Zov::Shortcut::Node::Guild
