#pragma once
// Rows and marks a screen clones itself from a sample of its template and
// keeps for its next fills (not through one of the kit's lists). Each one
// handed out for a fill is set back first to what it showed when it was
// made (its texts, handlers, colours, sizes and shown parts too, as in the
// lists), and begins a row opening of its own: what its last entry showed or
// sent for (a name tag, a mark, a grey look, a tap) is not carried into the
// next. (The frame or row it sits under leaves it as it stands when that is
// handed out again: many screens fill their own rows only when their data
// changes, not at each opening.)
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace DevKit_::UI_ {

// Sets a clone back to its made state (recording that state the first time),
// begins its opening and shows it.
void HandOutOwnClone(const Engine::Ref<Engine::SceneObject>& clone);
template <class T>
void HandOutOwnClone(const Engine::Ref<T>& clone) {
  if (clone) HandOutOwnClone(clone->sceneObject());
}

// Hides a clone kept for a later fill and ends its opening.
void ParkOwnClone(const Engine::Ref<Engine::SceneObject>& clone);
template <class T>
void ParkOwnClone(const Engine::Ref<T>& clone) {
  if (clone) ParkOwnClone(clone->sceneObject());
}

}  // namespace DevKit_::UI_
