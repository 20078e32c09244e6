/*
 * Goes through a fixed list of the chat screens' frame classes and logs an error for each one that
 * the template registry cannot find. It registers nothing itself, so it has to be called after the
 * classes' own registrations have run.
 */
#include "screens/chat/chat_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/ui_chatting.h"
#include "screens/chat/ui_chatting_guild_member_select.h"
#include "screens/chat/ui_frame_chatting_list.h"
#include "screens/chat/ui_frame_chatting_preview_controller.h"
#include "screens/chat/ui_frame_speech_bubble.h"
#include "screens/chat/ui_popup_chatting_bubble_touch.h"
#include "screens/chat/ui_popup_select_megaphone.h"

namespace Zov::Scene::Ui::Content::Chatting {

void LinkChatFrameTypes() {
  // typeid needs each class to be complete, which is why the frame headers are included above. A
  // new chat frame is checked only once it has been added to this list.
  static const std::type_info* const kTypes[] = {
      &typeid(UiChatting),
      &typeid(UiFrameChattingInputZone),
      &typeid(UiFrameTabItemByChatType),
      &typeid(UiFrameCancelMessage),
      &typeid(UiFrameGuildTimelinePreview),
      &typeid(UiFrameChattingList),
      &typeid(UiFrameSpeechBubble),
      &typeid(UiFrameSpeechBubbleTranslate), &typeid(UiFrameSpeechBubbleMessengerVote),
      &typeid(UiPopupChattingBubbleTouch),
      &typeid(UiPopupChatting),
      &typeid(UiPopupSelectMegaphone),
      &typeid(UiFrameSelectMegaphoneItem),
      &typeid(UiChattingGuildMemberSelect),
      &typeid(UiFrameGuildMemberGrade),
      &typeid(UiFrameGuildMemberInfo),
      &typeid(UiFrameChattingPreviewController),
  };
  for (const std::type_info* type : kTypes) {
    // A missing class is logged and the loop carries on, so a single call names all of them.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Chatting
