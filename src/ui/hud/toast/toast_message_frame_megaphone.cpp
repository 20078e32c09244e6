/*
 * Connects the notice decoration to the template system and reads or writes its two widgets, each
 * of which may be unset, so the accessors test the reference before using it.
 */
#include "ui/hud/toast/toast_message_frame_megaphone.h"

#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

namespace {

const bool kMegaphoneTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageFrameMegaphone>(ToastMessageFrameMegaphone::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("LabelMessage", &ToastMessageFrameMegaphone::LabelMessage)
      .Field("IconItem", &ToastMessageFrameMegaphone::IconItem);
  return true;
}();

}  // namespace

// Reading the constant changes nothing; the call gives other code a reference to this object file,
// so a linker that takes it from a static library keeps the registration above.
void ToastMessageFrameMegaphone::RegisterTypes() { (void)kMegaphoneTypes; }

ToastMessageFrameMegaphone::ToastMessageFrameMegaphone(const ToastMessageFrameMegaphone& other)
    : UiFrame(other), LabelMessage(other.LabelMessage), IconItem(other.IconItem) {}

ToastMessageFrameMegaphone::~ToastMessageFrameMegaphone() = default;

void ToastMessageFrameMegaphone::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(LabelMessage);
  v(IconItem);
}

std::string ToastMessageFrameMegaphone::IconName() const { return IconItem ? IconItem->spriteName : std::string(); }

Engine::Color ToastMessageFrameMegaphone::ColorLabel() const {
  return LabelMessage ? LabelMessage->color : Engine::Color::white();
}

// Without a label the message is dropped, yet the frame itself is still returned, so a chained
// call works in both cases.
Engine::Ref<ToastMessageFrameMegaphone> ToastMessageFrameMegaphone::SetContent(const std::string& message, bool) {
  if (LabelMessage) LabelMessage->text(message);
  return Engine::Ref<ToastMessageFrameMegaphone>(this);
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
