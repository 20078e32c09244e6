#pragma once
// The one play function of the UI sound events, installed when the sound
// player starts: key 0 means the control's default sound (the toggle sound on
// toggles and tab buttons, the click sound elsewhere); other keys play as
// they are, on the UI sound channel. The kit sits above the sound library,
// so the sound player's default keys are applied here, where both meet.
namespace DevKit_::UI_::UISound_ {
class UISoundEvent;
}

namespace Zov::Scene {

void PlayUISoundEvent(DevKit_::UI_::UISound_::UISoundEvent& event, int audioKey);
// Installs PlayUISoundEvent as every UI sound event's play function.
void InstallUISoundEventPlayer();

}  // namespace Zov::Scene
