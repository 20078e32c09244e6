// The look catalogue: every frame class's drawings (the core's and every
// area's) and how a drawing's frame is opened where the client opens it and
// put away after, for the look test and the screens' benchmark alike.
#pragma once

#include <functional>
#include <typeindex>

#include "looks.h"
#include "platform/engine/component.h"

namespace UiWidgetsTest {

// Every frame class's drawings: the core's frames and each area's.
Looks AllLooks();

// The HUD's conditional pieces all unlocked (for a whole HUD's drawing), or
// none, as every other drawing starts.
void UnlockTheHud(bool unlocked);

// What the game modes answer the frames: the home base, with a game camera.
void StandInForTheGameModes();

// The scene around the installed list as the started client holds it: the
// game modes' stand-ins and the colour list with its built-in preset.
void LookScene();

// The player's state a drawing starts from: the worn pieces of an earlier
// drawing dropped and the variant's own `before` run.
void BeforeLook(const Variant& variant);

// A drawing's frame opened where the variant says, and the stand-in menu a
// HUD row opens under (else empty). The frame is empty when it did not open.
struct OpenedLook {
  Ref<UiFrame> frame;
  Ref<Engine::Component> menu;
};
OpenedLook OpenLook(std::type_index type, const Variant& variant);

// What the opening left undone (the input lock, the unlocked HUD, the pad and
// its field, a frame on a root) and every popup and layer frame closed;
// `stepFrames` runs the loop's frames the closing needs.
void PutAwayLook(const OpenedLook& opened, const Variant& variant, const std::function<void(int)>& stepFrames);

}  // namespace UiWidgetsTest
