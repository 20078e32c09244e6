#pragma once
// Pools of clones of one template. Screens and map layers take a clone, use
// it, and give it back instead of creating and destroying objects.
//
//   auto pool = std::make_shared<ObjectPool<Row>>(rowTemplate);
//   auto handle = pool->GetPooledObject(onLoad, onBeforeGet);
//   ... handle->Target() ...
//   handle->RestoreToPool();
//
// T is a component type (the pool works on the component's scene object),
// Engine::SceneObject itself, or Engine::Object (either kind, told apart at run
// time). A pool hands its objects out wrapped in handles that know the pool,
// so a pool lives in a std::shared_ptr (a pool that is not owned by one hands
// out nothing). Idle objects wait in a first-in, first-out queue, inactive;
// the pool neither activates nor places what it hands out: that is the
// callers' callbacks. Errors inside a pool go to its error hook, which writes
// nothing, and the operation yields nothing.
//
// ObjectPool<T, TCarrier> also keeps one carrier record per handed-out object;
// PooledObject<TBase, TDerived> is a handle that gives its object as TDerived.
#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "core/util/text/string_format.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/reactive_property.h"
#include "platform/rx/unit.h"

namespace Vantel::Framework {

template <class T, class TCarrier = void>
class ObjectPool;
template <class TBase, class TDerived = void>
class PooledObject;

// Where a handle gives its object back.
template <class T>
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual void RestoreToPool(const Engine::Ref<T>& usedObject) = 0;
};

// An object that wants to know each time a pool hands it out (to reset itself).
class IPooledTarget {
 public:
  virtual ~IPooledTarget() = default;
  virtual void OnAddFromPool() = 0;
};

template <class T>
class IPooledObject {
 public:
  using RestoreCallback = std::function<void(const Engine::Ref<T>&)>;
  virtual ~IPooledObject() = default;
  // The object while it exists; nothing once restored or gone.
  Engine::Ref<T> Target() const { return GetTarget(); }
  virtual const RestoreCallback& OnRestore() const = 0;
  virtual void OnRestore(RestoreCallback callback) = 0;
  virtual void RestoreToPool() = 0;

 protected:
  virtual Engine::Ref<T> GetTarget() const = 0;
};

namespace PoolDetail {

// The scene object of a pooled object (a component's object, or the object).
template <class T>
Engine::Ref<Engine::SceneObject> SceneObjectOf(const Engine::Ref<T>& object) {
  if constexpr (std::is_same_v<T, Engine::SceneObject>) {
    return object;
  } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
    return object ? object->sceneObject() : Engine::Ref<Engine::SceneObject>();
  } else {
    if (auto o = object.template As<Engine::SceneObject>()) return o;
    if (auto c = object.template As<Engine::Component>()) return c->sceneObject();
    return {};
  }
}

// A clone of `source`; none when it could not be made.
template <class T>
Engine::Ref<T> Clone(const Engine::Ref<T>& source, const Engine::Ref<Engine::Transform>& parent = {}) {
  if constexpr (std::is_same_v<T, Engine::SceneObject>) {
    return parent.IsSet() ? Engine::Instantiate(source, parent, false) : Engine::Instantiate(source);
  } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
    return Engine::Instantiate(source, parent, false);
  } else {
    if (auto o = source.template As<Engine::SceneObject>()) {
      return Engine::Ref<T>(parent.IsSet() ? Engine::Instantiate(o, parent, false) : Engine::Instantiate(o));
    }
    if (auto c = source.template As<Engine::Component>()) return Engine::Ref<T>(Engine::Instantiate(c, parent, false));
    return {};
  }
}

}  // namespace PoolDetail

// The handle of one handed-out object. It refers to the object weakly (a
// destroyed object reads as none), remembers the pool to return to and runs
// its restore callback once. After its first RestoreToPool it is restored for
// good: Target gives nothing and further restores do nothing.
template <class T>
class PooledObject<T, void> : public IPooledObject<T> {
 public:
  using typename IPooledObject<T>::RestoreCallback;
  using PoolCell = Rx::ReactiveProperty<std::shared_ptr<ObjectPool<T>>>;

  // A handle that holds nothing (already restored).
  PooledObject() = default;
  PooledObject(std::shared_ptr<IObjectPool<T>> objectPool, const Engine::Ref<T>& pooledObject)
      : _objectWeakRef(pooledObject), _objectPool(std::move(objectPool)) {}
  // Follows the cell for its whole life: restores go to the cell's pool of
  // the moment, and destroy the object when the cell is empty.
  PooledObject(const PoolCell& cell, const Engine::Ref<T>& pooledObject) : _objectWeakRef(pooledObject) {
    Follow(cell);
  }
  // A second handle on the same object and pool (and cell); OnRestore is not copied.
  PooledObject(const PooledObject& rhs) : IPooledObject<T>() { CopyFrom(rhs); }
  PooledObject& operator=(const PooledObject&) = delete;
  ~PooledObject() override { _cellSubscription.Dispose(); }

  Engine::Ref<T> Target() const { return GetTarget(); }
  bool IsRestored() const { return !_objectWeakRef.IsSet(); }
  explicit operator Engine::Ref<T>() const { return Target(); }

  const RestoreCallback& OnRestore() const override { return _onRestore; }
  void OnRestore(RestoreCallback callback) override { _onRestore = std::move(callback); }

  // Gives the object back: the restore callback (then cleared), then the
  // pool; without a pool the object is destroyed. An exception from the
  // callback reaches the caller and leaves the handle live.
  void RestoreToPool() override {
    if (IsRestored()) return;
    Engine::Ref<T> target = Target();
    if (_onRestore) {
      RestoreCallback callback = _onRestore;
      callback(target);
      _onRestore = nullptr;
    }
    if (_objectPool) {
      _objectPool->RestoreToPool(target);
    } else if (auto o = PoolDetail::SceneObjectOf(target)) {
      Engine::Destroy(o);
    }
    _objectWeakRef.Reset();
  }

  // The pool restores go to now (none after the cell was emptied).
  const std::shared_ptr<IObjectPool<T>>& Pool() const { return _objectPool; }

 protected:
  Engine::Ref<T> GetTarget() const override { return _objectWeakRef ? _objectWeakRef : Engine::Ref<T>(); }
  void CopyFrom(const PooledObject& rhs) {
    _objectWeakRef = rhs._objectWeakRef;
    _objectPool = rhs._objectPool;
    if (rhs._cell) Follow(*rhs._cell);
  }

 private:
  void Follow(const PoolCell& cell) {
    _cell = cell;
    _objectPool = cell.Value();
    _cellSubscription = cell.Subscribe([this](const std::shared_ptr<ObjectPool<T>>& pool) { _objectPool = pool; });
  }

  Engine::Ref<T> _objectWeakRef;
  std::shared_ptr<IObjectPool<T>> _objectPool;
  RestoreCallback _onRestore;
  std::optional<PoolCell> _cell;
  Rx::Disposable _cellSubscription;
};

// A handle whose Target is the object as TDerived (none when it is not one).
template <class TBase, class TDerived>
class PooledObject : public PooledObject<TBase, void> {
 public:
  using Base = PooledObject<TBase, void>;
  PooledObject() = default;
  PooledObject(const typename Base::PoolCell& cell, const Engine::Ref<TDerived>& pooledObject)
      : Base(cell, Engine::Ref<TBase>(pooledObject)) {}
  // A copy of an existing handle (none: a handle holding nothing).
  explicit PooledObject(const std::shared_ptr<Base>& pooled) {
    if (pooled) this->CopyFrom(*pooled);
  }
  explicit PooledObject(const Base& pooled) { this->CopyFrom(pooled); }

  Engine::Ref<TDerived> Target() const { return Base::Target().template As<TDerived>(); }
  explicit operator Engine::Ref<TDerived>() const { return Target(); }
};

// The plain pool.
template <class T>
class ObjectPool<T, void> : public IObjectPool<T>, public std::enable_shared_from_this<ObjectPool<T, void>> {
 public:
  using ObjectCallback = std::function<void(const Engine::Ref<T>&)>;
  using HandleCallback = std::function<void(const std::shared_ptr<PooledObject<T>>&)>;

  // Threshold of the constructors that take none.
  static constexpr int DefaultMaxPoolSize = 4;

  ObjectPool() : ObjectPool(Engine::Ref<T>()) {}
  // Preloads `preloadCount` idle clones at once, at most `threshold` of them.
  // (The preload runs this class's CreateInstance: a subclass's override is
  // not in place yet while the base is constructed.)
  explicit ObjectPool(const Engine::Ref<T>& instantiateSource, int threshold = DefaultMaxPoolSize,
                      int preloadCount = 0)
      : InstantiateSource_(instantiateSource) {
    Preload(preloadCount, threshold);
  }
  ~ObjectPool() override = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  const Engine::Ref<T>& InstantiateSource() const { return InstantiateSource_; }
  void InstantiateSource(const Engine::Ref<T>& source) { InstantiateSource_ = source; }

  // Idle objects in the queue.
  int PooledObjectCount() const { return static_cast<int>(_pool.size()); }

  // Hands out one object: the oldest idle one, or a new clone (which alone
  // gets `onLoad`); then `onBeforeGet` on every hand-out, the object's
  // OnAddFromPool when it is an IPooledTarget, and `onBeforeGetPool` with the
  // new handle. Nothing when no object could be had (an idle object destroyed
  // meanwhile consumes its queue entry) or a callback threw.
  std::shared_ptr<PooledObject<T>> GetPooledObject(const ObjectCallback& onLoad, const ObjectCallback& onBeforeGet,
                                                   const HandleCallback& onBeforeGetPool) {
    try {
      // A handle needs the pool's owner; without one, leave the queue as it
      // is rather than take out an object that nobody would hold.
      auto self = this->weak_from_this().lock();
      if (!self) throw std::logic_error("ObjectPool: a pool hands out objects only while a shared_ptr owns it");
      Engine::Ref<T> object = Take(onLoad, onBeforeGet);
      if (!object) return nullptr;
      auto handle = std::make_shared<PooledObject<T>>(std::static_pointer_cast<IObjectPool<T>>(self), object);
      if (onBeforeGetPool) onBeforeGetPool(handle);
      return handle;
    } catch (const std::exception& e) {
      ExceptionLog(e);
    } catch (...) {
      ExceptionLog(std::runtime_error("unknown error"));
    }
    return nullptr;
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject(const ObjectCallback& onLoad, const HandleCallback& onBeforeGetPool) {
    return GetPooledObject(onLoad, ObjectCallback(), onBeforeGetPool);
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject(const ObjectCallback& onLoad, const ObjectCallback& onBeforeGet) {
    return GetPooledObject(onLoad, onBeforeGet, HandleCallback());
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject(const ObjectCallback& onBeforeGet) {
    return GetPooledObject(ObjectCallback(), onBeforeGet, HandleCallback());
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject() {
    return GetPooledObject(ObjectCallback(), ObjectCallback(), HandleCallback());
  }

  // Hands out an object without a handle: give it back with RestoreToPool.
  Engine::Ref<T> GetReferenceInPool(const ObjectCallback& onBeforeGet = {}) {
    try {
      return Take(ObjectCallback(), onBeforeGet);
    } catch (const std::exception& e) {
      ExceptionLog(e);
    } catch (...) {
      ExceptionLog(std::runtime_error("unknown error"));
    }
    return {};
  }

  // Takes an object back, deactivated, at the end of the queue. An object
  // that already waits in the queue is not queued twice (it would be handed
  // to two users).
  void RestoreToPool(const Engine::Ref<T>& usedObject) override {
    if (!OnBeforeRestoreToPool(usedObject)) return;
    if (!_queued.insert(usedObject.InstanceId()).second) return;
    _pool.push_back(usedObject);
  }

  // Destroys every idle object and empties the queue; handed-out objects stay.
  void ClearPool() {
    std::deque<Engine::Ref<T>> idle;
    idle.swap(_pool);
    _queued.clear();
    for (const auto& object : idle) {
      if (auto o = PoolDetail::SceneObjectOf(object)) Engine::Destroy(o);
    }
  }

  // Creates idle objects now until `preloadCount` wait, at most `threshold`
  // in this call. A failed creation queues nothing; an error ends the preload.
  void Preload(int preloadCount, int threshold) {
    try {
      int n = preloadCount - PooledObjectCount();
      if (n < 1) return;
      n = std::min(n, threshold);
      for (int i = 0; i < n; ++i) RestoreToPool(CreateInstance());
    } catch (const std::exception& e) {
      ExceptionLog(e);
    }
  }

  // The same over frames: when subscribed, one step at once and one per frame
  // while fewer than `preloadCount` objects wait; a step that finds enough
  // sends one unit value and ends the stream (so the value comes a frame
  // after the last creation). An error while creating ends the stream with
  // it. Creation that keeps failing retries every frame until the
  // subscription is disposed. The stream does not keep its pool alive: once
  // the pool is gone it ends, with no value, as nothing is left to fill.
  Rx::Observable<Rx::Unit> PreloadAsync(int preloadCount, int threshold) {
    std::weak_ptr<ObjectPool> weak = this->weak_from_this();
    return Rx::Create<Rx::Unit>([weak, preloadCount, threshold](const Rx::ObserverPtr<Rx::Unit>& observer) {
      auto done = std::make_shared<bool>(false);
      // One step; true when the stream has ended.
      auto step = [weak, preloadCount, threshold, observer, done]() {
        if (*done) return true;
        auto pool = weak.lock();
        if (!pool) {
          *done = true;
          observer->OnCompleted();
          return true;
        }
        if (pool->PooledObjectCount() < preloadCount) {
          const int n = std::min(preloadCount - pool->PooledObjectCount(), threshold);
          for (int i = 0; i < n; ++i) pool->RestoreToPool(pool->CreateInstance());
          return false;
        }
        *done = true;
        observer->OnNext(Rx::Unit{});
        observer->OnCompleted();
        return true;
      };
      if (step()) return Rx::Disposable();
      auto frames = std::make_shared<Rx::Disposable>();
      *frames = Rx::EveryUpdate().Subscribe([step, frames, observer, done](const int64_t&) {
        try {
          if (step()) frames->Dispose();
        } catch (...) {
          *done = true;
          frames->Dispose();
          observer->OnError(std::current_exception());
        }
      });
      return Rx::Disposable::Create([frames] { frames->Dispose(); });
    });
  }

 protected:
  // A clone of the template; nothing (and the error hook) when it fails.
  virtual Engine::Ref<T> CreateInstance() {
    try {
      return CreateInstanceOrThrow();
    } catch (const std::exception& e) {
      ExceptionLog(e);
    }
    return {};
  }

  // Deactivates the object; false when it may not be queued.
  virtual bool OnBeforeRestoreToPool(const Engine::Ref<T>& usedObject) {
    try {
      if (!usedObject) return false;
      Engine::Ref<Engine::SceneObject> o = PoolDetail::SceneObjectOf(usedObject);
      if (!o) {
        throw std::runtime_error(
            Zov::Text::Format("OnBeforeRestoreToPool : <{0}> unknown reference type.", Engine::TypeName(typeid(*usedObject.Get()))));
      }
      o->SetActive(false);
      return true;
    } catch (const std::exception& e) {
      ExceptionLog(e);
    }
    return false;
  }

  // The pool's error hook: silent.
  virtual void ExceptionLog(const std::exception&) {}

 private:
  Engine::Ref<T> CreateInstanceOrThrow() {
    if (!InstantiateSource_) throw std::runtime_error("InstantiateSource is null");
    Engine::Ref<T> made = PoolDetail::Clone(InstantiateSource_);
    if (!made) throw std::runtime_error(Zov::Text::Format("Fail to Instantiate from {0}", InstantiateSource_->name()));
    return made;
  }

  Engine::Ref<T> Take(const ObjectCallback& onLoad, const ObjectCallback& onBeforeGet) {
    Engine::Ref<T> object;
    if (_pool.empty()) {
      object = CreateInstance();
      if (object && onLoad) onLoad(object);
    } else {
      object = _pool.front();
      _pool.pop_front();
      _queued.erase(object.InstanceId());
    }
    if (!object) return {};
    if (onBeforeGet) onBeforeGet(object);
    if (auto* target = dynamic_cast<IPooledTarget*>(object.Get())) target->OnAddFromPool();
    return object;
  }

  std::deque<Engine::Ref<T>> _pool;
  std::unordered_set<int64_t> _queued;  // instance ids of the idle objects
  Engine::Ref<T> InstantiateSource_;
};

// A carrier record of one handed-out object.
template <class T>
class IPooledObjectCarrier {
 public:
  virtual ~IPooledObjectCarrier() = default;
  virtual Engine::Ref<T> CarriedObject() const = 0;
  virtual void CarriedObject(const Engine::Ref<T>& object) = 0;
};

template <class T, class TCarrier>
class IObjectCarrier {
 public:
  virtual ~IObjectCarrier() = default;
  virtual const std::vector<std::shared_ptr<TCarrier>>& Carriers() const = 0;
  virtual std::shared_ptr<TCarrier> Make(const Engine::Ref<T>& usedObject) = 0;
};

// A pool that also keeps carrier records, one per handed-out object.
template <class T, class TCarrier>
class ObjectPool : public ObjectPool<T, void>, public IObjectCarrier<T, TCarrier> {
  static_assert(std::is_base_of_v<IPooledObjectCarrier<T>, TCarrier>, "a carrier is an IPooledObjectCarrier<T>");
  static_assert(std::is_default_constructible_v<TCarrier>, "a carrier has a parameterless constructor");

 public:
  ObjectPool() = default;

  const std::vector<std::shared_ptr<TCarrier>>& Carriers() const override { return _pooledObjectCarrier; }
  std::shared_ptr<TCarrier> Make(const Engine::Ref<T>& usedObject) override {
    auto carrier = std::make_shared<TCarrier>();
    carrier->CarriedObject(usedObject);
    _pooledObjectCarrier.push_back(carrier);
    return carrier;
  }
  // Drops the object's carriers, then takes it back.
  void RestoreToPool(const Engine::Ref<T>& usedObject) override {
    std::erase_if(_pooledObjectCarrier,
                  [&](const std::shared_ptr<TCarrier>& c) { return c->CarriedObject() == usedObject; });
    ObjectPool<T, void>::RestoreToPool(usedObject);
  }
  // Takes the object back and leaves the carrier list alone.
  void RestoreToPoolOnly(const Engine::Ref<T>& usedObject) { ObjectPool<T, void>::RestoreToPool(usedObject); }

 private:
  std::vector<std::shared_ptr<TCarrier>> _pooledObjectCarrier;
};

}  // namespace Vantel::Framework
