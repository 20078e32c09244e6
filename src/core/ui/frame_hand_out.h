#pragma once
// An open popup taken open by its opener to be set for something else
// (`GetOrOpenPopUp`) is handed out again: set back whole to what it showed as
// made, in a new opening, so that nothing it showed or asked for before
// stays. (A frame opened again while open with `OpenUiFrame` is reused as it
// stands: the pages that hold other frames, the popup page and the shells,
// are opened that way for each frame they hold; other content given with it
// begins a new opening, `UiFrameForm::UpdateContent`.)
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace Vantel::Framework::UI {

class UiFrame;

void HandOutAgain(const Engine::Ref<UiFrame>& frame);

// A frame a screen takes from the pool as a piece of its own content, handed
// out for a fill: set back to what it showed when first handed out
// (recorded then, woken and not yet filled, as a record of its own) and
// shown. When the page or row that holds it is handed out again, the piece
// is set back and hidden with it, as that holder had no such piece when
// made, and begins a new opening.
void HandOutHeldPart(const Engine::Ref<Engine::SceneObject>& part);

}  // namespace Vantel::Framework::UI
