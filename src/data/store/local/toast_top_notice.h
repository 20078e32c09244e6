#pragma once
// The data of the top-notice toast: a notice scrolling at the top of the
// screen in a megaphone frame. Until the class is registered with the toast
// queue, such toasts are dropped.
#include <string>

#include "data/store/local/toast_message.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

class ToastMessageTopNotice {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageTopNotice";
  class Data : public Zov::Data::Local::ToastMessage::IToastData {
   public:
    std::string Text;
    // The megaphone frame's template; empty stands for "megaphone_001".
    std::string TemplateName;
  };

  // Enters the view for its data in the toast queue, under its own category
  // (Notice). Idempotent.
  static void Register();
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage
