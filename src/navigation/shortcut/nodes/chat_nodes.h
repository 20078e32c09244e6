#pragma once
// The chat node: code that wants the player to read or write in a channel
// (a shared guild vote result, for one) opens the chat page on that tab.
#include <cstdint>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Scene::Ui::Content::Chatting {
enum class UiEnumMessageGroup : int32_t;
}

namespace Zov::Shortcut::Node {

// Opens the chat page, untitled, on the tab slot 0 names (by name or by
// number); any other slot opens it on All.
class OpenUiChatting : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("OpenUiChatting", "Zov.Shortcut.Node.OpenUiChatting")
  OpenUiChatting& SetGroupPage(Scene::Ui::Content::Chatting::UiEnumMessageGroup group);

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
