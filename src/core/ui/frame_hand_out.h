#pragma once
// A frame that is open and is given new content is handed out again, as a
// new one would be: asleep (so what its last use still waits for, a popup's
// answer, goes away unanswered), closed (its per-opening state, bindings and
// what waits for its close end), set back whole to what it showed as made,
// in a new opening, opened again, then woken, before its caller fills it.
// Both ways a caller gives an open frame new content go through this: an
// open popup taken for something else (`GetOrOpenPopUp`, HandOutAgain
// below), and a frame opened again with `OpenUiFrame` while it is open, with
// or without a content object (the page's own open path, which then shows
// it with the content). A page that holds open frames of its own (the popup
// page, the content root and its shells, the HUD's pages) is their place
// rather than content: opened again, it keeps them, its own state and its
// opening.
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
