#pragma once
// The screen alarm that fleets approaching the player's station raise, opened
// on the uncontrollable layer by the game modes. Its flashing and its sound
// join it with the display effects.
#include "core/ui/ui_frame.h"

namespace Zov::Scene::Ui::Content::Fx::Screen {

class UiScreenAlarm : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.Screen.UiScreenAlarm";
  UiScreenAlarm() = default;
  UiScreenAlarm(const UiScreenAlarm& other) : UiFrame(other) {}
  ~UiScreenAlarm() override;
};

}  // namespace Zov::Scene::Ui::Content::Fx::Screen
