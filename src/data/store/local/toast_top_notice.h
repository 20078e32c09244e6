#pragma once
// The data of the top-notice toast: a notice scrolling at the top of the
// screen in a megaphone frame. The toast view that shows it registers for
// this class with the toast queue; until one does, such toasts are dropped.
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
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage
