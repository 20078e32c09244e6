#pragma once
// Objects that served as the original of a clone: template rows and cells
// that their screens keep hidden and copy. Whoever restores a tree to an
// earlier state leaves their active flags to the ones who clone them.
namespace Engine {

class SceneObject;

// Whether `object` has been cloned (or marked as an original) since it was made.
bool IsCloneSource(const SceneObject* object);
void MarkAsCloneSource(const SceneObject* object);

}  // namespace Engine
