/*
 * Enters the top-notice view for its data class, using a function-local static so that repeated
 * calls register nothing more.
 */
#include "data/store/local/toast_top_notice.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

void ToastMessageTopNotice::Register() {
  static const bool registered = [] {
    Zov::Data::Local::ToastMessage::ToastMessage::RegisterView<Data>(
        FullName, Zov::Data::Local::ToastMessage::ToastCategory::Notice);
    return true;
  }();
  (void)registered;
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage
