/*
 * Holds the one ChatUiSeams record in a function-local resettable static and lists its two hooks
 * under a named seam group; the listing reaches them through ChatUiSeamsOf(), the same accessor
 * that outside code uses to install or call them.
 */
#include "screens/chat/chat_ui_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Chatting {

ChatUiSeams& ChatUiSeamsOf() {
  static Engine::ResettableStatic<ChatUiSeams> seams("Zov.Scene.Ui.Content.Chatting.ChatUiSeams");
  return *seams;
}

namespace {
void ListChatUiSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, ChatUiSeamsOf(), Translate);
  ZOV_SEAM_MEMBER(visitor, ChatUiSeamsOf(), OpenGuildVoteResult);
}
const Engine::SeamGroup kChatUiSeamGroup("Zov::Scene::Ui::Content::Chatting::ChatUiSeamsOf()", &ListChatUiSeams,
                                         sizeof(ChatUiSeams), sizeof(ChatUiSeams::Translate));
}  // namespace

}  // namespace Zov::Scene::Ui::Content::Chatting
