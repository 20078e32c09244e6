/*
 * Opens the chat page on a tab chosen by slot 0's text, which SetGroupPage writes as a name and
 * Process turns back into the enum.
 */
#include "navigation/shortcut/nodes/chat_nodes.h"

#include <string>

#include "screens/chat/ui_chatting.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {

using Scene::Ui::Content::Chatting::UiChatting;
using Scene::Ui::Content::Chatting::UiEnumMessageGroup;

// The tab a slot names: "All" or "Guild", or their numbers.
UiEnumMessageGroup ChatNodeGroupOf(const std::string& text) {
  // The comparison is exact, so "guild" in lower case or an empty slot falls through to All.
  if (text == "Guild" || text == "1") return UiEnumMessageGroup::Guild;
  return UiEnumMessageGroup::All;
}

}  // namespace

OpenUiChatting& OpenUiChatting::SetGroupPage(UiEnumMessageGroup group) {
  SetValue(0, std::string(group == UiEnumMessageGroup::Guild ? "Guild" : "All"));
  return *this;
}

void OpenUiChatting::Process() {
  const UiEnumMessageGroup group = ChatNodeGroupOf(GetValue<std::string>(0));
  // The tab can only be set on a page that did open; the run succeeds regardless.
  if (auto page = UI_::OpenContent<UiChatting>(std::string())) page->SetVieMessageGroup(group);
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
