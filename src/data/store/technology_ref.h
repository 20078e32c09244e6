#pragma once
// A technology, research group or category of the laboratory's tree kept past
// the statement that found it. The tree is the store's: a store reset or a
// load of its tables builds a new one and frees the old, so a page keeps the
// object's id and reads the object of that id in the store's tree as it is
// now, or null when there is none.
//
// It reads like the pointer it replaces: made from a pointer (null included),
// `->`, `*`, a test for null and a conversion for passing on (each one
// look-up; keep the pointer in a local for a run of reads).
#include <cstddef>
#include <cstdint>

namespace Zov::Data {

class Technology;
class TechnologyGroup;
class TechnologyCategory;

template <typename T>
class TechnologyRef {
 public:
  TechnologyRef() = default;
  TechnologyRef(std::nullptr_t) {}
  TechnologyRef(const T* object);

  // The object of the id in the store's tree now, or null.
  T* Get() const;
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  bool set_ = false;
  int32_t id_ = 0;
};

extern template class TechnologyRef<Technology>;
extern template class TechnologyRef<TechnologyGroup>;
extern template class TechnologyRef<TechnologyCategory>;

}  // namespace Zov::Data
