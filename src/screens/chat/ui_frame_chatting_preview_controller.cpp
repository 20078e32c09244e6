#include "screens/chat/ui_frame_chatting_preview_controller.h"

#include "platform/engine/messages.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

using PreviewController = UiFrameChattingPreviewController;

// The strip's touch messages are answered by the exact class, so the
// controller registers the strip's handlers under its own.
const bool kPreviewControllerTypes = [] {
  MainFrame::UiMainFrameChat::RegisterTypes();
  Engine::TemplateTypes::Register<PreviewController>(PreviewController::FullName)
      .Inherits<MainFrame::UiMainFrameChat>();
  Engine::Messages::Register<PreviewController>("OnClick", &PreviewController::OnClick);
  Engine::Messages::Register<PreviewController>("OnDragStart", &PreviewController::OnDragStart);
  Engine::Messages::Register<PreviewController, Engine::Vector2>("OnDrag", &PreviewController::OnDrag);
  Engine::Messages::Register<PreviewController>("OnDragEnd", &PreviewController::OnDragEnd);
  return true;
}();

}  // namespace

UiFrameChattingPreviewController::~UiFrameChattingPreviewController() = default;

}  // namespace Zov::Scene::Ui::Content::Chatting
