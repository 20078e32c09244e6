/*
 * Keeps the single shared MessengerChatSeams and lists its members to the engine through a static
 * seam group.
 */
#include "ui/content/mail/messenger_chat_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Mail::Messenger {

// The object is built on the first call, so static initializers elsewhere can use it in whatever
// order they run.
MessengerChatSeams& MessengerChatSeamsOf() {
  static Engine::ResettableStatic<MessengerChatSeams> seams(
      "Zov.Scene.Ui.Content.Mail.Messenger.MessengerChatSeams");
  return *seams;
}

namespace {

void ListMessengerChatSeams(Engine::SeamGroup::Visitor& visitor) {
  // A member added to the struct needs its own line here: the visitor hears only of those listed,
  // while the group's struct size grows anyway.
  const auto& seams = MessengerChatSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, SetMessages);
  ZOV_SEAM_MEMBER(visitor, seams, ResizeScrollview);
  ZOV_SEAM_MEMBER(visitor, seams, RefreshScrollView);
  ZOV_SEAM_MEMBER(visitor, seams, SetInputZone);
  ZOV_SEAM_MEMBER(visitor, seams, SetSendButtonClickEvent);
  ZOV_SEAM_MEMBER(visitor, seams, InputValue);
  ZOV_SEAM_MEMBER(visitor, seams, SetInput);
}
// Every member is a std::function, all of one size.
const Engine::SeamGroup kMessengerChatSeamsGroup("Zov::Scene::Ui::Content::Mail::Messenger::MessengerChatSeamsOf()",
                                                 &ListMessengerChatSeams, sizeof(MessengerChatSeams),
                                                 sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Mail::Messenger
