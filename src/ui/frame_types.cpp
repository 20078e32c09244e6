#include "ui/frame_types.h"

namespace Zov::Scene::Ui::LinkedTypes {
// Each defined in the source file that registers the class(es) named.
void MessageBox();
void UiPopupBigMessage();
void UiPopupOnlyTextBox();
void UiPopupSystemNotification();
void UiPopupSceneTransition();
void UiGameViewInput();
void DisposableControlUi();
}  // namespace Zov::Scene::Ui::LinkedTypes

namespace Zov::Scene::Ui {

void LinkFrameTypes() {
  // A call into each file pulls it, and with it its registration, into the program.
  LinkedTypes::MessageBox();
  LinkedTypes::UiPopupBigMessage();
  LinkedTypes::UiPopupOnlyTextBox();
  LinkedTypes::UiPopupSystemNotification();
  LinkedTypes::UiPopupSceneTransition();
  LinkedTypes::UiGameViewInput();
  LinkedTypes::DisposableControlUi();
}

}  // namespace Zov::Scene::Ui
