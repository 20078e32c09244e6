#pragma once
// The opening a part of a page (a list's row, a chat bubble) sends its calls
// for when the player waits on the answer across the list's own changes: a
// list hands its rows out again whenever its content changes (a message comes
// in, another battle ends), so the row's own opening would drop the answer;
// the page's lasts until the player leaves the page, and an answer after that
// opens nothing over whatever the player went to.
#include "core/ui/ui_opening.h"
#include "platform/engine/component.h"

namespace Vantel::Framework::UI {

// The current opening of the nearest page above `part`; the part's own where
// it stands on no page.
Opening OpeningOfItsPage(const Engine::Component& part);

}  // namespace Vantel::Framework::UI
