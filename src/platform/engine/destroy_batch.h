#pragma once
// An immediate destruction frees its object at once and then compacts the
// registry's lists, a pass over every object and component of the world. A
// screen that clears its rows one by one would pay that pass once per row;
// inside a DestroyBatch the objects are still freed at once (dead to every
// reference, out of their parents), and the lists are compacted once, when
// the outermost batch ends (during a walk of the lists, when that walk ends,
// as for any destruction made inside it).
namespace Engine {

class DestroyBatch {
 public:
  DestroyBatch();
  ~DestroyBatch();
  DestroyBatch(const DestroyBatch&) = delete;
  DestroyBatch& operator=(const DestroyBatch&) = delete;
};

}  // namespace Engine
