#pragma once
// The commander's own pages: the commander page, and above it the nickname
// change popup or the appearance page. A child runs its parent's step first,
// so the commander page is always under what the child opens; none of the
// three looks for a page already on top (each run opens its page again).
#include <cstdint>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiCommander : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30002", "Zov.Shortcut.Node.OpenUiCommander")

 protected:
  void Process() override;
};

class OpenUiCommanderNickname : public BaseShortcutNode_<OpenUiCommander> {
  ZOV_SHORTCUT_NODE("30017", "Zov.Shortcut.Node.OpenUiCommanderNickname")

 protected:
  void Process() override;
};

class OpenUiCommanderAppearance : public BaseShortcutNode_<OpenUiCommander> {
  ZOV_SHORTCUT_NODE("30018", "Zov.Shortcut.Node.OpenUiCommanderAppearance")
  static constexpr int32_t kTitle = 103439;

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
