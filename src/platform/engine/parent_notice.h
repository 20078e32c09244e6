#pragma once
// Who hears that an object was moved under another parent: a listener runs
// after each change of parent (the object already in its new place), with
// the parent it left (nullptr for a root). For what a layer above keeps
// about an object's place (a frame stretched over the holder it was placed
// in), which a move elsewhere ends.
namespace Engine {

class Transform;

using ParentChanged = void (*)(Transform& moved, Transform* oldParent);

// Adds a listener for the process; listeners run in the order added.
void AddParentChangedListener(ParentChanged listener);

}  // namespace Engine
