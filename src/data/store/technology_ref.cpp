/*
 * Keeps an object's id and looks it up in the current tree on every Get, so no pointer is held
 * between calls. A default or null reference returns null without asking for the tree.
 */
#include "data/store/technology_ref.h"

#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"

namespace Zov::Data {

namespace {

Technology* TechnologyOfId(const Target::TechnologyData& tree, int32_t id, const Technology*) {
  return tree.Skills().Get(id).get();
}
TechnologyGroup* TechnologyOfId(const Target::TechnologyData& tree, int32_t id, const TechnologyGroup*) {
  return tree.Groups().Get(id).get();
}
TechnologyCategory* TechnologyOfId(const Target::TechnologyData& tree, int32_t id, const TechnologyCategory*) {
  return tree.Categories().Get(id).get();
}

}  // namespace

template <typename T>
TechnologyRef<T>::TechnologyRef(const T* object) {
  if (object == nullptr) return;
  set_ = true;
  id_ = object->Id();
}

template <typename T>
T* TechnologyRef<T>::Get() const {
  if (!set_) return nullptr;
  const auto tree = Manager::Common::Technology();
  // The null pointer is only a tag: its type selects the TechnologyOfId overload, and so the
  // collection searched.
  return tree ? TechnologyOfId(*tree, id_, static_cast<const T*>(nullptr)) : nullptr;
}

template class TechnologyRef<Technology>;
template class TechnologyRef<TechnologyGroup>;
template class TechnologyRef<TechnologyCategory>;

}  // namespace Zov::Data
