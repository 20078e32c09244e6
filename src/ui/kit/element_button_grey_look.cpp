/*
 * Installs a collider-keeping scaler before the button's SetGrayScaler can add its own, since that
 * call reuses a scaler the button already holds.
 */
#include "ui/kit/element_button_grey_look.h"

#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace DevKit_::Button_ {

void KeepTouchesWhenGrey(const Engine::Ref<ElementButton>& button) {
  if (!button || button->grayScaler) return;
  auto scaler = button->sceneObject()->GetOrAddComponent<XUIGrayScaler>();
  scaler->colliderActivate = true;
  scaler->MakeList();
  button->grayScaler = scaler;
}

void SetGreyLookOnly(const Engine::Ref<ElementButton>& button, bool grey) {
  if (!button) return;
  // Restoring a button that was never greyed adds no scaler.
  if (grey) KeepTouchesWhenGrey(button);
  button->SetGrayScaler(grey);
}

}  // namespace DevKit_::Button_
