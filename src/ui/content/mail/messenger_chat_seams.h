#pragma once
// What the private-message conversation page asks of the chat area's frames:
// the page shows its messages in the chat's bubble list and takes its text
// from the chat's input row, but the chat screens stand beside the mail
// screens, not below them. The page's template names the chat frames, so
// they are made by name when it is realised; these operations, installed by
// the start-up wiring over the chat frames, are all the page does with them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace Vantel::Framework::UI {
class UiFrame;
}
namespace Zov::Data::Target::DataChat {
class MessageGroup;
}

namespace Zov::Scene::Ui::Content::Mail::Messenger {

struct MessengerChatSeams {
  using Frame = Engine::Ref<Vantel::Framework::UI::UiFrame>;
  // The bubble list shows the messages (oldest first) and moves to its end.
  std::function<void(const Frame& list, const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>& messages)>
      SetMessages;
  // The bubble list's scroll view fits its panel again.
  std::function<void(const Frame& list)> ResizeScrollview;
  // The bubbles in view are drawn again; the list moves to its end only with
  // the flag and when it stood at its bottom.
  std::function<void(const Frame& list, bool isOriginSize)> RefreshScrollView;
  // The input row's character limit and its change and submit steps (either
  // may be none); the megaphone button hides.
  std::function<void(const Frame& zone, int32_t limit, std::function<void()> onChange, std::function<void()> onSubmit)>
      SetInputZone;
  // The input row's send button runs `onClick`, with or without its own click sound.
  std::function<void(const Frame& zone, std::function<void()> onClick, bool enableSound)> SetSendButtonClickEvent;
  // The input row's current text.
  std::function<std::string(const Frame& zone)> InputValue;
  // Replaces the input row's text, raising its change notification with `notify`.
  std::function<void(const Frame& zone, const std::string& text, bool notify)> SetInput;
};

MessengerChatSeams& MessengerChatSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Mail::Messenger
