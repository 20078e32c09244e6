/*
 * The three walks handle a node before its children and end quietly at an empty root. GetChild
 * stops at its first match, while GatherChild goes on below a match, so nested objects of the same
 * name are collected too.
 */
#include "core/util/scene/find.h"

namespace Zov::Utility {

Find::TransformRef Find::GetChild(const TransformRef& root, const std::string& name, bool isOnlyActivated) {
  if (!root) return {};
  Engine::Ref<Engine::SceneObject> o = root->sceneObject();
  // Tested before the name, so an inactive object is passed over even when its name matches. It is
  // the object's own flag: an inactive parent above the root does not count.
  if (isOnlyActivated && !o->activeSelf()) return {};
  if (o->name() == name) return root;
  const int count = root->childCount();
  for (int i = 0; i < count; ++i) {
    TransformRef found = GetChild(root->GetChild(i), name, isOnlyActivated);
    if (found) return found;
  }
  return {};
}

void Find::GatherChild(const TransformRef& root, const std::string& name, std::vector<TransformRef>& result) {
  if (!root) return;
  if (root->sceneObject()->name() == name) result.push_back(root);
  const int count = root->childCount();
  for (int i = 0; i < count; ++i) GatherChild(root->GetChild(i), name, result);
}

void Find::SetObjectLayerRecursively(const TransformRef& root, int layer) {
  if (!root) return;
  root->sceneObject()->layer(layer);
  const int count = root->childCount();
  for (int i = 0; i < count; ++i) SetObjectLayerRecursively(root->GetChild(i), layer);
}

}  // namespace Zov::Utility
