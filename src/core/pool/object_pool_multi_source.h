#pragma once
// One pool per key (a frame class, an asset name, a number, a kind), each in
// an observable cell so that typed handles can follow the pool of their key:
// a typed handle restores into whatever pool its key has at that moment, and
// destroys its object once the key was removed.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/pool/object_pool.h"

namespace Vantel::Framework {

template <class TKey, class T, class Hash = std::hash<TKey>>
class ObjectPoolMultiSource {
 public:
  using Pool = ObjectPool<T>;
  using Cell = Rx::ReactiveProperty<std::shared_ptr<Pool>>;
  using ObjectCallback = typename Pool::ObjectCallback;
  using HandleCallback = typename Pool::HandleCallback;

  ObjectPoolMultiSource() = default;
  ObjectPoolMultiSource(const ObjectPoolMultiSource&) = delete;
  ObjectPoolMultiSource& operator=(const ObjectPoolMultiSource&) = delete;

  int SourceCount() const { return static_cast<int>(_order.size()); }
  // The keys, in the order they were added.
  const std::vector<TKey>& Keys() const { return _order; }
  bool IsContainsSource(const TKey& key) const { return _pool.count(key) > 0; }

  // The key's cell. A new key gets a pool of `source` with `preloadCount` idle
  // clones made at once; an existing key keeps its pool (source and count
  // are ignored).
  Cell AddToInstantiateSource(const TKey& key, const Engine::Ref<T>& source, int preloadCount = 0) {
    if (auto it = _pool.find(key); it != _pool.end()) return it->second;
    Cell cell(std::make_shared<Pool>(source, preloadCount, preloadCount));
    _pool.emplace(key, cell);
    _order.push_back(key);
    return cell;
  }
  // Adds the source when needed, then tops its pool up to `preloadCount` idle objects.
  Cell Preload(const TKey& key, const Engine::Ref<T>& source, int preloadCount) {
    Cell cell = AddToInstantiateSource(key, source, preloadCount);
    if (cell.Value()) cell.Value()->Preload(preloadCount, preloadCount);
    return cell;
  }
  // Tops up the pool of a key that exists; none for an unknown key.
  std::optional<Cell> Preload(const TKey& key, int preloadCount) {
    auto it = _pool.find(key);
    if (it == _pool.end()) return std::nullopt;
    if (it->second.Value()) it->second.Value()->Preload(preloadCount, preloadCount);
    return it->second;
  }

  // Empties the key's cell (handles following it lose their pool) and drops
  // the key; the pool's idle objects are not destroyed.
  void RemoveFromInstantiateSource(const TKey& key) {
    auto it = _pool.find(key);
    if (it == _pool.end()) return;
    Cell cell = it->second;
    _pool.erase(it);
    _order.erase(std::find(_order.begin(), _order.end(), key));
    cell.SetValue(nullptr);
  }

  std::optional<Cell> GetReactiveObjectPool(const TKey& key) const {
    auto it = _pool.find(key);
    if (it == _pool.end()) return std::nullopt;
    return it->second;
  }

  // A hand-out from the key's pool, the handle bound to that pool itself;
  // nothing for a key without a pool.
  std::shared_ptr<PooledObject<T>> GetPooledObject(const TKey& key, const ObjectCallback& onLoad,
                                                   const ObjectCallback& onBeforeGet,
                                                   const HandleCallback& onBeforeGetPool) {
    std::shared_ptr<Pool> pool = PoolOf(key);
    if (!pool) return nullptr;
    return pool->GetPooledObject(onLoad, onBeforeGet, onBeforeGetPool);
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject(const TKey& key, const ObjectCallback& onLoad,
                                                   const HandleCallback& onBeforeGetPool) {
    return GetPooledObject(key, onLoad, ObjectCallback(), onBeforeGetPool);
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject(const TKey& key, const ObjectCallback& onLoad,
                                                   const ObjectCallback& onBeforeGet) {
    return GetPooledObject(key, onLoad, onBeforeGet, HandleCallback());
  }
  std::shared_ptr<PooledObject<T>> GetPooledObject(const TKey& key, const ObjectCallback& onBeforeGet = {}) {
    return GetPooledObject(key, ObjectCallback(), onBeforeGet, HandleCallback());
  }

  // A typed hand-out: the callbacks see the object as a TRef (none when it is
  // not one), and the handle follows the key's cell.
  template <class TRef>
  std::shared_ptr<PooledObject<T, TRef>> GetPooledObject(const TKey& key,
                                                          std::function<void(const Engine::Ref<TRef>&)> onLoad,
                                                          std::function<void(const Engine::Ref<TRef>&)> onBeforeGet) {
    auto it = _pool.find(key);
    if (it == _pool.end()) return nullptr;
    Cell cell = it->second;
    std::shared_ptr<Pool> pool = cell.Value();
    if (!pool) return nullptr;
    ObjectCallback load, before;
    if (onLoad) load = [onLoad](const Engine::Ref<T>& o) { onLoad(o.template As<TRef>()); };
    if (onBeforeGet) before = [onBeforeGet](const Engine::Ref<T>& o) { onBeforeGet(o.template As<TRef>()); };
    std::shared_ptr<PooledObject<T>> plain = pool->GetPooledObject(load, before);
    if (!plain) return nullptr;
    Engine::Ref<T> object = plain->Target();
    return std::make_shared<PooledObject<T, TRef>>(cell, object.template As<TRef>());
  }
  template <class TRef>
  std::shared_ptr<PooledObject<T, TRef>> GetPooledObject(const TKey& key,
                                                          std::function<void(const Engine::Ref<TRef>&)> onAddReference) {
    return GetPooledObject<TRef>(key, nullptr, std::move(onAddReference));
  }

  // The object of a hand-out, its handle dropped: give it back through the pool.
  Engine::Ref<T> GetReferenceInPool(const TKey& key, const ObjectCallback& onBeforeGet = {}) {
    auto handle = GetPooledObject(key, onBeforeGet);
    return handle ? handle->Target() : Engine::Ref<T>();
  }

  // Destroys every pool's idle objects, then drops every key. The cells keep
  // their pools, so handles still out restore into them.
  void ClearAllPool() {
    for (const TKey& key : _order) {
      if (auto pool = _pool.at(key).Value()) pool->ClearPool();
    }
    _pool.clear();
    _order.clear();
  }

 private:
  std::shared_ptr<Pool> PoolOf(const TKey& key) const {
    auto it = _pool.find(key);
    return it == _pool.end() ? nullptr : it->second.Value();
  }

  std::unordered_map<TKey, Cell, Hash> _pool;
  std::vector<TKey> _order;
};

}  // namespace Vantel::Framework
