#pragma once
// The game's own number pad: a keypad frame of the main UI root that every
// number field opens in place of the platform keyboard. Its digit keys type
// into the bound field (a lone "0" is replaced), its backspace deletes (an
// emptied field shows a selected "0", so the next digit replaces it) and its
// close key submits the field. The close key is the one key that does not
// keep the field focused.
#include <vector>

#include "ui/kit/base_keypad_ui.h"

namespace Zov::Scene::Ui {

class UiFrameNumberKeyPad : public DevKit_::Input_::BaseKeypadUi {
 public:
  UiFrameNumberKeyPad() = default;
  UiFrameNumberKeyPad(const UiFrameNumberKeyPad&) = default;

  // The key at index i types the digit i.
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonNumber;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBackspace;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  float Height() override { return 319.0f; }
  float Duration() override { return 0.1f; }
  Tweening::Ease Ease() override { return Tweening::Ease::Linear; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui
