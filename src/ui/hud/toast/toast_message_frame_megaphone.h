#pragma once
// The decoration a top notice carries (one template per megaphone kind): its
// icon tells the chat's megaphone picker which megaphone it is, and its
// label's colour is the colour the notice scrolls in.
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

class ToastMessageFrameMegaphone : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameMegaphone";
  // The decoration a notice without one of its own carries.
  static constexpr const char* kDefaultTemplate = "megaphone_001";

  ToastMessageFrameMegaphone() = default;
  ToastMessageFrameMegaphone(const ToastMessageFrameMegaphone& other);
  ~ToastMessageFrameMegaphone() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Label> LabelMessage;
  Engine::Ref<Widgets::Sprite> IconItem;

  // The icon's sprite name; empty without the sprite.
  std::string IconName() const;
  // The label's colour; white without the label.
  Engine::Color ColorLabel() const;
  // Shows the message (the flow flag changes nothing).
  Engine::Ref<ToastMessageFrameMegaphone> SetContent(const std::string& message, bool isFlow);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
