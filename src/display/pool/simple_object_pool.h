#pragma once
// A pool of plain objects of one type, made up front by a generator, lent as
// SharedObject values and taken back when such a value is disposed. Idle
// objects wait in a block linked list: the front is lent first, returned
// objects join at the back, so objects are lent again in the order in which
// they came back. When no object is idle the generator makes a new one: the
// pool grows and never shrinks by itself.
//
// Threads: only the list operations of Allocate and Free run under the
// pool's own lock (the only lock of the display services); the generator and
// the initializer run outside it. The two counters are written outside it
// too, so they are atomic: a pool lent from several threads counts right.
// Initialize and Release take no lock and must not overlap other threads'
// lending. A missing generator throws ArgumentNullException ("Generator is
// null").
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "display/pool/simple_linked_list.h"

namespace Zov::Utility::Memory {

// The argument-null error of a pool without a generator.
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(const std::string& what) : std::invalid_argument(what) {}
};

namespace SimpleObjectPoolDetail {
// The block size of a pool of `max` objects: 1 << Log2i(max - 1), limited to 8..128.
int BlockSizeFor(int max);
int Log2i(int val);
[[noreturn]] void ThrowGeneratorIsNull();
}  // namespace SimpleObjectPoolDetail

template <class T>
class SimpleObjectPool;

// One lent object. A value: every copy carries its own allocated flag, so
// each value is disposed once (disposing two copies of one value returns the
// object twice, which the pool does not detect). It knows its pool only
// weakly: a value given back after its pool was destroyed (the pool manager
// tears its pool down on a return to the intro) is simply dropped.
template <class T>
class SharedObject {
 public:
  SharedObject() = default;
  SharedObject(SimpleObjectPool<T>* parent, std::shared_ptr<T> object)
      : _allocated(true), _object(std::move(object)) {
    if (parent) _parent = parent->_self;
  }

  std::shared_ptr<T> Object() const { return _allocated ? _object : nullptr; }
  bool IsAllocated() const { return _allocated; }
  void Dispose() {
    if (!_allocated) return;
    if (auto parent = _parent.lock()) (*parent)->Free(*this);
    _allocated = false;
  }

 private:
  friend class SimpleObjectPool<T>;
  bool _allocated = false;
  std::weak_ptr<SimpleObjectPool<T>* const> _parent;
  std::shared_ptr<T> _object;
};

template <class T>
class SimpleObjectPool {
 public:
  using Generator = std::function<std::shared_ptr<T>()>;
  using Callback = std::function<void(const std::shared_ptr<T>&)>;

  SimpleObjectPool(int max, Generator generator, Callback initializer = nullptr, Callback destructor = nullptr)
      : _objectDestructor(std::move(destructor)),
        _objectGenerator(std::move(generator)),
        _objectInitializer(std::move(initializer)),
        _pool(SimpleObjectPoolDetail::BlockSizeFor(max)) {
    if (!_objectGenerator) SimpleObjectPoolDetail::ThrowGeneratorIsNull();
    Initialize(max);
  }
  SimpleObjectPool(const SimpleObjectPool&) = delete;
  SimpleObjectPool& operator=(const SimpleObjectPool&) = delete;

  // Empties the pool and makes `max` fresh objects (no initializer on them).
  void Initialize(int max) {
    Release();
    if (!_objectGenerator) SimpleObjectPoolDetail::ThrowGeneratorIsNull();
    poolSize = max;
    for (int i = 0; i < max; ++i) _pool.AddLast(_objectGenerator());
  }

  SharedObject<T> Allocate() {
    ++AllocateCount;
    std::shared_ptr<T> object;
    bool taken = false;
    {
      std::lock_guard<std::mutex> lock(_syncObject);
      if (!_pool.Empty()) taken = _pool.GetFirstData_Remove(object);
    }
    if (!taken) {
      ++poolSize;
      object = _objectGenerator();
    }
    return SharedObject<T>(this, std::move(object));
  }

  void Free(const SharedObject<T>& freeObject) {
    if (!freeObject._object || !freeObject._allocated) return;
    if (_objectInitializer) _objectInitializer(freeObject._object);
    std::lock_guard<std::mutex> lock(_syncObject);
    _pool.AddLast(freeObject._object);
  }

  // Runs the destructor on each idle object and empties the pool; objects on
  // loan join it again when they are given back.
  void Release() {
    if (_objectDestructor) {
      for (auto it = _pool.GetEnumerator(); it.MoveNext();) _objectDestructor(it.Current());
    }
    poolSize = 0;
    AllocateCount = 0;
    _pool.Clear();
  }

  static int Log2i(int val) { return SimpleObjectPoolDetail::Log2i(val); }

  // Idle objects now; read under the lock.
  int IdleCount() {
    std::lock_guard<std::mutex> lock(_syncObject);
    return _pool.Count();
  }
  int BlockSize() const { return _pool.BlockSize(); }

  // Objects made since the last Release, and Allocate calls since then.
  std::atomic<int> poolSize{0};
  std::atomic<int> AllocateCount{0};

 private:
  friend class SharedObject<T>;
  // Lent values reach the pool through this cell; it dies with the pool.
  std::shared_ptr<SimpleObjectPool<T>* const> _self = std::make_shared<SimpleObjectPool<T>* const>(this);
  Callback _objectDestructor;
  Generator _objectGenerator;
  Callback _objectInitializer;
  SimpleLinkedList<std::shared_ptr<T>> _pool;
  std::mutex _syncObject;
};

}  // namespace Zov::Utility::Memory
