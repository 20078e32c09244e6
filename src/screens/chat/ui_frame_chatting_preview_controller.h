#pragma once
// The one-line chat preview strip a screen places through its template: the
// newest message of the channel the player viewed last, swiped between the
// channels "all", "guild" and "vip", the mention marker, and a touch that
// opens the chat page. It is the HUD's chat strip under its own class, so
// both read and write the chat store's last viewed channel the same way.
#include "ui/hud/mainframe/ui_main_frame_chat.h"

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameChattingPreviewController : public MainFrame::UiMainFrameChat {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameChattingPreviewController";
  UiFrameChattingPreviewController() = default;
  UiFrameChattingPreviewController(const UiFrameChattingPreviewController&) = default;
  // Defined in its own source, so that naming the class (the chat's frame
  // list does) links the source that registers it in a static build.
  ~UiFrameChattingPreviewController() override;
};

}  // namespace Zov::Scene::Ui::Content::Chatting
