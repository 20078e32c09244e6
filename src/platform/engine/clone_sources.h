#pragma once
// Objects that served as the original of a clone: template rows and cells
// that their screens keep hidden and copy. Whoever restores a tree to an
// earlier state leaves their active flags to the ones who clone them.
#include <cstddef>

namespace Engine {

class SceneObject;

// Whether `object` has been cloned (or marked as an original) since it was made.
bool IsCloneSource(const SceneObject* object);
void MarkAsCloneSource(const SceneObject* object);
// The object is freed: its mark goes with it, so the marks held are those of
// live objects only, however many clones a session makes.
void ForgetCloneSource(const SceneObject* object);
// How many objects hold the mark.
size_t CloneSourceCount();

}  // namespace Engine
