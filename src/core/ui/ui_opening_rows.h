#pragma once
// The openings of rows, which the row pools begin and end. A row is taken
// back and handed out again while an answer's own processing redraws its
// list, in the frame where the answer's callbacks run next: so a row's new
// opening takes over at the end of that frame. Until then a call sent for the
// row's last opening and one sent for its new one both still count; from the
// next frame on only the new one does.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace Vantel::Framework::UI {

struct RowOpening {
  // Begins the row's next opening (at once when it has none).
  static void Begin(const Engine::Ref<Engine::SceneObject>& row);
  // Ends the row's opening at the end of this frame.
  static void End(const Engine::Ref<Engine::SceneObject>& row);
};

}  // namespace Vantel::Framework::UI
