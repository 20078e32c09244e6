#pragma once
// The chat frames behind the private-message conversation page: the start-up
// wiring installs these over the page's seams, and the mail screens' tests
// install the same. A frame of another class (a template that names some
// other frame) is passed over: the page then shows no bubbles or takes no
// text, and says nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/seam.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/ui_frame_chatting_list.h"
#include "ui/content/mail/messenger_chat_seams.h"

namespace Zov::Scene::Ui::Content::Chatting {

inline void InstallMessengerChatFrames() {
  using Frame = Mail::Messenger::MessengerChatSeams::Frame;
  using Group = std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>;
  auto& seams = Mail::Messenger::MessengerChatSeamsOf();
  Engine::KeepOrInstall(seams.SetMessages, [](const Frame& list, const Group& messages) {
    if (auto chat = list.As<UiFrameChattingList>()) chat->Set(messages);
  });
  Engine::KeepOrInstall(seams.ResizeScrollview, [](const Frame& list) {
    if (auto chat = list.As<UiFrameChattingList>()) chat->ResizeScrollview();
  });
  Engine::KeepOrInstall(seams.RefreshScrollView, [](const Frame& list, bool isOriginSize) {
    if (auto chat = list.As<UiFrameChattingList>()) chat->RefreshScrollView(isOriginSize);
  });
  Engine::KeepOrInstall(seams.SetInputZone, [](const Frame& zone, int32_t limit, std::function<void()> onChange,
                                               std::function<void()> onSubmit) {
    if (auto input = zone.As<UiFrameChattingInputZone>()) input->Set(limit, std::move(onChange), std::move(onSubmit));
  });
  Engine::KeepOrInstall(seams.SetSendButtonClickEvent,
                        [](const Frame& zone, std::function<void()> onClick, bool enableSound) {
                          if (auto input = zone.As<UiFrameChattingInputZone>()) {
                            input->SetSendButtonClickEvent(std::move(onClick), enableSound);
                          }
                        });
  Engine::KeepOrInstall(seams.InputValue, [](const Frame& zone) {
    auto input = zone.As<UiFrameChattingInputZone>();
    return input ? input->InputValue() : std::string();
  });
  Engine::KeepOrInstall(seams.SetInput, [](const Frame& zone, const std::string& text, bool notify) {
    if (auto input = zone.As<UiFrameChattingInputZone>()) input->SetInput(text, notify);
  });
}

}  // namespace Zov::Scene::Ui::Content::Chatting
