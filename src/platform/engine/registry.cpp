#include "platform/engine/registry.h"
#include "platform/engine/destroy_batch.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/routine_wake.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

#include "platform/engine/camera_render.h"
#include "platform/engine/clone_sources.h"
#include "platform/engine/first_wake.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/owned_disposable.h"

namespace Engine {

namespace {
void LogError(const std::string& text) { LogSink::Write(LogLevel::Error, text); }
void LogExceptionText(const std::string& text) { LogSink::Write(LogLevel::Exception, text); }

// A component class that overrides no hook: its virtual table holds the
// default of every hook.
class RegistryHookDefaults final : public Component {};

const Component& RegistryHookDefaultsProbe() {
  static const Component* probe = new RegistryHookDefaults();  // never freed, never registered
  return *probe;
}

// Whether the component's class has a hook of its own. Under the Itanium C++
// ABI (which g++ and clang++ follow here) a pointer to a virtual member
// function holds 1 + the byte offset of the function's slot in the virtual
// table, so the object's slot is compared with the slot of a class that
// overrides nothing. Any doubt (a pointer of another form, a default built
// twice in two libraries) answers yes: the component is then stepped, and a
// default hook does nothing.
bool RegistryOverridesHook(const Component* c, void (Component::*hook)()) {
  struct Representation {
    uintptr_t ptr;
    ptrdiff_t adj;
  };
  static_assert(sizeof(hook) == sizeof(Representation));
  Representation rep;
  std::memcpy(&rep, &hook, sizeof rep);
  if ((rep.ptr & 1) == 0 || rep.adj != 0) return true;
  const uintptr_t offset = rep.ptr - 1;
  auto slot = [offset](const Component* object) {
    const char* table;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    const void* function;
    std::memcpy(&function, table + offset, sizeof function);
    return function;
  };
  return slot(c) != slot(&RegistryHookDefaultsProbe());
}
}  // namespace

Registry& Registry::Get() {
  // A pointer that is never deleted (the constructor is the registry's own).
  static ResettableStatic<Registry*> registry(
      "Engine.Registry", [](Registry*& r) { r->Reset(); }, new Registry());
  return **registry;
}

Registry::Registry() {
  auto& loop = FrameLoop::Main();
  loop.SubscribeSystem(Phase::FixedUpdate, [this] { OnFixedUpdate(); }, LoopOrder::Components);
  loop.SubscribeSystem(Phase::FixedUpdate, [this] { ResumeRoutines(Phase::FixedUpdate); }, LoopOrder::Routines);
  loop.SubscribeSystem(Phase::Update, [this] { RunSceneOps(); }, LoopOrder::SceneOperations);
  loop.SubscribeSystem(Phase::Update, [this] { OnUpdate(); }, LoopOrder::Components);
  loop.SubscribeSystem(Phase::Update, [this] { ResumeRoutines(Phase::Update); }, LoopOrder::Routines);
  loop.SubscribeSystem(Phase::LateUpdate, [this] { OnLateUpdate(); }, LoopOrder::Components);
  // Cameras draw into their textures after the late update and before the
  // end-of-frame routines, which may read what was drawn.
  loop.SubscribeSystem(Phase::EndOfFrame, [] { RenderTextureCameras(); }, LoopOrder::Routines - 50);
  loop.SubscribeSystem(Phase::EndOfFrame, [this] { ResumeRoutines(Phase::EndOfFrame); }, LoopOrder::Routines);
  loop.SubscribeSystem(Phase::EndOfFrame, [this] { OnEndOfFrame(); }, LoopOrder::Destruction);
}

// Brings the engine back to an empty world: every routine is dropped, every
// object freed without running hooks, scenes, build list and notices cleared.
void Registry::Reset() {
  // Whatever was found up or down the old world is gone with it.
  ++structure_version_;
  for (auto& t : tasks_) {
    if (!t->finished && t->root) t->root.destroy();
    t->finished = true;
  }
  tasks_.clear();
  auto objects = std::move(objects_);
  auto components = std::move(components_);
  objects_.clear();
  components_.clear();
  for (auto& c : components) {
    c->destroyed_ = true;
    c->freed_ = true;
    c->object_ = nullptr;
    if (c->is_transform_) {
      auto* t = static_cast<Transform*>(c.get());
      t->parent_ = nullptr;
      t->world_stale_ = true;
      t->children_.clear();
    }
  }
  for (auto& o : objects) {
    o->destroyed_ = true;
    o->components_.clear();
    o->ForgetLookups();
    o->transform_ = nullptr;
    o->on_destroy_.RemoveAllListeners();
  }
  for (auto& list : steppers_) {
    list.members.clear();
    list.live.clear();
    list.holes = 0;
  }
  unlisted_objects_.clear();
  unlisted_components_.clear();
  type_index_.clear();
  type_index_at_.clear();
  buckets_.clear();
  bucket_at_.clear();
  components.clear();
  objects.clear();
  start_queue_.clear();
  start_running_.clear();
  batch_queue_.clear();
  free_objects_.clear();
  free_components_.clear();
  iterating_ = 0;
  needs_compact_ = false;
  batch_ = 0;
  syncing_ = 0;
  type_enabled_lists_ = 0;
  loading_target_.clear();
  routine_iterating_ = 0;
  fixed_steps_ = 0;
  scenes_.clear();
  loaded_order_.clear();
  active_scene_ = 0;
  build_scenes_.clear();
  contents_.clear();
  scene_loaded_.RemoveAllListeners();
  scene_unloaded_.RemoveAllListeners();
  active_scene_changed_.RemoveAllListeners();
  scene_ops_.clear();
}

// ---------------------------------------------------------------- objects

std::shared_ptr<SceneObject> Registry::NewObject(const std::string& name, int scene) {
  auto o = std::make_shared<SceneObject>();
  o->name_ = name;
  auto t = std::make_shared<Transform>();
  t->object_ = o.get();
  t->cloner_ = &Component::CloneAs<Transform>;
  o->components_.push_back(t);
  o->transform_ = t.get();
  objects_.push_back(o);
  components_.push_back(t);
  Index(t.get());
  AddRoot(scene, o.get());
  return o;
}

void Registry::AddComponentRecord(const std::shared_ptr<Component>& c) {
  components_.push_back(c);
  ++structure_version_;
  Index(c.get());
}

void Registry::Index(Component* c) {
  static constexpr void (Component::*kHooks[kStepLists])() = {&Component::FixedUpdate, &Component::Update,
                                                              &Component::LateUpdate, &Component::OnGUI};
  for (int k = 0; k < kStepLists; ++k) {
    if (!RegistryOverridesHook(c, kHooks[k])) continue;
    c->steps_.at[k] = static_cast<uint32_t>(steppers_[k].members.size());
    steppers_[k].members.push_back(c);
    steppers_[k].live.push_back(c->notified_ ? 1 : 0);
  }
  ClassBucket& bucket = BucketOf(c);
  Test(bucket, c);
  bucket.members.emplace_back(next_sequence_++, c);
  for (uint32_t k : bucket.in) type_index_[k].members.push_back(c);
  if (c->notified_) KeepEnabled(c, true);
}

Registry::ClassBucket& Registry::BucketOf(const Component* c) {
  const std::type_info& type = typeid(*c);
  if (auto it = bucket_at_.find(&type); it != bucket_at_.end()) return buckets_[it->second];
  // A class met for the first time here, or through another copy of its
  // type information (a class seen from two libraries compares equal).
  uint32_t at = 0;
  while (at < buckets_.size() && *buckets_[at].type != type) ++at;
  if (at == buckets_.size()) buckets_.push_back(ClassBucket{&type, {}, {}, 0, false});
  bucket_at_.emplace(&type, at);
  return buckets_[at];
}

void Registry::Test(ClassBucket& bucket, const Component* sample) {
  for (; bucket.tested < type_index_.size(); ++bucket.tested) {
    if (!type_index_[bucket.tested].type->IsInstance(sample)) continue;
    bucket.in.push_back(bucket.tested);
    if (type_index_[bucket.tested].keeps_enabled) bucket.keeps_enabled = true;
  }
}

void Registry::VisitLive(const ComponentType& type, bool includeInactive, void (*take)(Component*, void*),
                         void* context) {
  for (Component* c : InstancesOf(type)) {
    if (c->freed_ || !c->IsAlive() || c->destroying_ || c->object_ == nullptr) continue;
    if (!includeInactive && !c->object_->activeInHierarchy()) continue;
    take(c, context);
  }
}

void VisitObjectsOfType(const ComponentType& type, bool includeInactive, void (*take)(Component*, void*),
                        void* context) {
  Registry::Get().VisitLive(type, includeInactive, take, context);
}

void Registry::VisitEnabled(const ComponentType& type, void (*take)(Component*, void*), void* context) {
  const auto usable = [](const Component* c) {
    return !c->freed_ && c->IsAlive() && !c->destroying_ && c->enabled_ && c->object_ != nullptr &&
           c->object_->activeInHierarchy();
  };
  const std::vector<Component*>& members = InstancesOf(type);
  // Inside a batch or a hook, a component may be enabled on an active object
  // before its OnEnable is delivered: every member is asked.
  if (batch_ > 0 || syncing_ > 0) {
    for (size_t i = 0; i < members.size(); ++i) {
      if (usable(members[i])) take(members[i], context);
    }
    return;
  }
  const uint32_t k = type_index_at_.find(&type)->second;
  if (!type_index_[k].keeps_enabled) {
    TypeIndex& entry = type_index_[k];
    entry.keeps_enabled = true;
    ++type_enabled_lists_;
    for (auto& bucket : buckets_) {
      if (std::find(bucket.in.begin(), bucket.in.end(), k) == bucket.in.end()) continue;
      bucket.keeps_enabled = true;
      for (const auto& [sequence, c] : bucket.members) {
        if (c->notified_ && !c->freed_) entry.enabled.emplace_back(sequence, c);
      }
    }
    std::sort(entry.enabled.begin(), entry.enabled.end());
  }
  // By place, not by iterator: a list that changed under a careless `take`
  // skips or repeats a member rather than reading freed room.
  for (size_t i = 0; i < type_index_[k].enabled.size(); ++i) {
    Component* c = type_index_[k].enabled[i].second;
    if (usable(c)) take(c, context);
  }
}

void VisitEnabledObjectsOfType(const ComponentType& type, void (*take)(Component*, void*), void* context) {
  Registry::Get().VisitEnabled(type, take, context);
}

const std::vector<Component*>& Registry::InstancesOf(const ComponentType& type) {
  // Asked many times a frame (every panel, every camera): found by the
  // class's own record first, since comparing type information compares
  // the classes' names.
  if (auto it = type_index_at_.find(&type); it != type_index_at_.end()) return type_index_[it->second].members;
  for (size_t i = 0; i < type_index_.size(); ++i) {
    if (*type_index_[i].type == type) {
      type_index_at_.emplace(&type, static_cast<uint32_t>(i));
      return type_index_[i].members;
    }
  }
  const auto k = static_cast<uint32_t>(type_index_.size());
  type_index_.push_back(TypeIndex{&type, {}, false, {}});
  type_index_at_.emplace(&type, k);
  // A bucket with members has met every earlier entry; an empty one is
  // tested when its next member comes.
  std::vector<std::pair<uint64_t, Component*>> found;
  size_t buckets = 0;
  for (auto& bucket : buckets_) {
    if (bucket.members.empty()) continue;
    Test(bucket, bucket.members.front().second);
    if (bucket.in.empty() || bucket.in.back() != k) continue;
    found.insert(found.end(), bucket.members.begin(), bucket.members.end());
    ++buckets;
  }
  if (buckets > 1) std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto& members = type_index_.back().members;
  members.reserve(found.size());
  for (const auto& [sequence, c] : found) members.push_back(c);
  return members;
}

void Registry::SetStepping(Component* c, bool live) {
  for (int k = 0; k < kStepLists; ++k) {
    const uint32_t at = c->steps_.at[k];
    if (at != Component::kNoStep && at < steppers_[k].live.size() && steppers_[k].members[at] == c) {
      steppers_[k].live[at] = live ? 1 : 0;
    }
  }
  KeepEnabled(c, live);
}

void Registry::CallHook(Component* c, void (Component::*hook)(), const char* name) {
  try {
    (c->*hook)();
  } catch (const std::exception& ex) {
    LogExceptionText(std::string("Unhandled exception in ") + name + " of " + TypeName(typeid(*c)) + ": " +
                     ex.what());
  } catch (...) {
    LogExceptionText(std::string("Unhandled exception in ") + name + " of " + TypeName(typeid(*c)));
  }
}

// One step towards the state the component should be in; true when a hook ran.
bool Registry::SyncStep(Component* c) {
  if (c->freed_ || c->object_ == nullptr) return false;
  const bool usable = c->IsAlive() && !c->destroying_;
  const bool object_active = usable && c->object_->activeInHierarchy();
  if (object_active && !c->awoken_) {
    c->awoken_ = true;
    CallHook(c, &Component::Awake, "Awake");
    return true;
  }
  const bool want = object_active && c->enabled_ && c->awoken_;
  if (want && !c->notified_) {
    c->notified_ = true;
    SetStepping(c, true);
    if (!c->started_) start_queue_.push_back(Ref<Component>(c));
    CallHook(c, &Component::OnEnable, "OnEnable");
    return true;
  }
  if (!want && c->notified_) {
    c->notified_ = false;
    SetStepping(c, false);
    CallHook(c, &Component::OnDisable, "OnDisable");
    return true;
  }
  if (!object_active && c->routines_ > 0) StopOwned(c);
  return false;
}

void Registry::Sync(Component* c) {
  if (c == nullptr || c->is_transform_) return;
  if (batch_ > 0) {
    batch_queue_.push_back(Ref<Component>(c));
    return;
  }
  // Hooks may change the state again; a few rounds settle any sane sequence.
  ++syncing_;
  for (int round = 0; round < 16 && SyncStep(c); ++round) {
  }
  --syncing_;
}

namespace {
// The lists a walk of SyncTree holds (what the object had when the walk
// reached it, whatever its hooks change), one pair for each depth of the
// walk and kept for the next: a list scrolled by a finger shows and hides
// rows every frame, and each time was two lists made per object.
struct SyncTreeLists {
  std::vector<Ref<Component>> components;
  std::vector<Ref<SceneObject>> children;
};
std::vector<std::unique_ptr<SyncTreeLists>>& SyncTreeScratch() {
  static std::vector<std::unique_ptr<SyncTreeLists>> lists;
  return lists;
}
size_t g_syncTreeDepth = 0;
}  // namespace

void Registry::SyncTree(SceneObject* o) {
  if (o == nullptr) return;
  auto& scratch = SyncTreeScratch();
  const size_t depth = g_syncTreeDepth;
  if (scratch.size() <= depth) scratch.push_back(std::make_unique<SyncTreeLists>());
  SyncTreeLists& lists = *scratch[depth];
  ++g_syncTreeDepth;
  struct Leave {
    SyncTreeLists& lists;
    ~Leave() {
      lists.components.clear();
      lists.children.clear();
      --g_syncTreeDepth;
    }
  } leave{lists};
  auto& comps = lists.components;
  comps.clear();
  for (auto& c : o->components_) comps.push_back(Ref<Component>(c));
  for (auto& c : comps) {
    if (Component* p = c.Unchecked()) Sync(p);
  }
  if (o->transform_ == nullptr) return;
  auto& children = lists.children;
  children.clear();
  for (Transform* t : o->transform_->children_) {
    if (t->object_ != nullptr) children.push_back(Ref<SceneObject>(t->object_));
  }
  // Children inactive by their own flag were inactive before and after.
  for (auto& child : children) {
    SceneObject* p = child.Unchecked();
    if (p != nullptr && p->active_self_) SyncTree(p);
  }
}

void Registry::EndBatch() {
  if (batch_ > 0) --batch_;
  if (batch_ > 0) return;
  while (!batch_queue_.empty()) {
    auto queue = std::move(batch_queue_);
    batch_queue_.clear();
    for (auto& c : queue) {
      if (Component* p = c.Unchecked()) Sync(p);
    }
  }
}

void Registry::ReleaseCompaction() {
  if (iterating_ > 0) --iterating_;
  Compact();
}

DestroyBatch::DestroyBatch() { Registry::Get().HoldCompaction(); }
DestroyBatch::~DestroyBatch() { Registry::Get().ReleaseCompaction(); }

void Registry::DestroyObject(SceneObject* root, bool immediate) {
  ++structure_version_;
  if (root == nullptr || !root->IsAlive() || root->destroying_) return;
  std::vector<SceneObject*> tree;
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->IsAlive() || o->destroying_) continue;
    tree.push_back(o);
    if (o->transform_ != nullptr) {
      auto& ch = o->transform_->children_;
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
        if ((*it)->object_ != nullptr) stack.push_back((*it)->object_);
      }
    }
  }
  // Keep everything in memory while hooks run, whatever they destroy.
  std::vector<std::shared_ptr<Object>> keep;
  for (SceneObject* o : tree) {
    keep.push_back(o->shared_from_this());
    o->destroying_ = true;
    for (auto& c : o->components_) {
      keep.push_back(c);
      c->destroying_ = true;
    }
  }
  for (SceneObject* o : tree) {
    auto comps = o->components_;
    for (auto& c : comps) {
      if (c->notified_ && !c->destroyed_) {
        c->notified_ = false;
        SetStepping(c.get(), false);
        CallHook(c.get(), &Component::OnDisable, "OnDisable");
      }
    }
  }
  for (SceneObject* o : tree) {
    auto comps = o->components_;
    for (auto& c : comps) {
      if (c->destroyed_) continue;
      if (c->awoken_ && !c->is_transform_) CallHook(c.get(), &Component::OnDestroy, "OnDestroy");
    }
    try {
      o->on_destroy_.Invoke();
    } catch (const std::exception& ex) {
      LogExceptionText(std::string("Unhandled exception in a destroy listener: ") + ex.what());
    }
    o->on_destroy_.RemoveAllListeners();
  }
  for (SceneObject* o : tree) {
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      c->destroyed_ = true;
      detail::EndOwned(c.get());
      if (c->routines_ > 0) StopOwned(c.get());
    }
  }
  if (immediate) {
    FreeObject(root);
    Compact();
  } else {
    free_objects_.push_back(Ref<SceneObject>(root));
  }
}

void Registry::DestroyComponent(Component* c, bool immediate) {
  ++structure_version_;
  if (c == nullptr || !c->IsAlive() || c->destroying_) return;
  if (c->is_transform_) {
    LogError("Destroying a transform is not allowed; destroy its scene object instead.");
    return;
  }
  auto keep = c->shared_from_this();
  c->destroying_ = true;
  if (c->notified_) {
    c->notified_ = false;
    SetStepping(c, false);
    CallHook(c, &Component::OnDisable, "OnDisable");
  }
  if (c->awoken_) CallHook(c, &Component::OnDestroy, "OnDestroy");
  c->destroyed_ = true;
  detail::EndOwned(c);
  if (c->routines_ > 0) StopOwned(c);
  if (immediate) {
    FreeComponent(c);
    Compact();
  } else {
    free_components_.push_back(Ref<Component>(c));
  }
}

void Registry::FreeObject(SceneObject* o) {
  ++structure_version_;
  if (o == nullptr || o->freed_) return;
  auto keep = o->shared_from_this();
  Transform* t = o->transform_;
  if (t != nullptr) {
    auto children = t->children_;
    for (Transform* child : children) {
      SceneObject* co = child->object_;
      if (co == nullptr) continue;
      if (co->IsAlive()) {
        // Cannot happen through the public operations; keep a live child.
        child->SetParent(Ref<Transform>(), true);
      } else {
        FreeObject(co);
      }
    }
    if (t->parent_ != nullptr) {
      auto& siblings = t->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
      t->parent_ = nullptr;
    } else {
      RemoveRoot(o);
    }
    t->world_stale_ = true;
    t->children_.clear();
  }
  for (auto& c : o->components_) {
    c->destroyed_ = true;
    c->freed_ = true;
    c->object_ = nullptr;
    unlisted_components_.push_back(c.get());
  }
  o->components_.clear();
  o->ForgetLookups();
  o->transform_ = nullptr;
  ForgetCloneSource(o);
  ForgetWakeWatch(*o);
  o->destroyed_ = true;
  o->freed_ = true;
  unlisted_objects_.push_back(o);
  needs_compact_ = true;
}

void Registry::FreeComponent(Component* c) {
  ++structure_version_;
  if (c == nullptr || c->freed_) return;
  auto keep = c->shared_from_this();
  if (SceneObject* o = c->object_) {
    auto& list = o->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    o->ForgetLookups();
  }
  c->object_ = nullptr;
  c->freed_ = true;
  unlisted_components_.push_back(c);
  needs_compact_ = true;
}

void Registry::MarkFreedTransform(Component* old_transform) {
  ++structure_version_;
  old_transform->destroyed_ = true;
  old_transform->freed_ = true;
  old_transform->object_ = nullptr;
  unlisted_components_.push_back(old_transform);
  needs_compact_ = true;
  Compact();
}

namespace {

constexpr size_t kRegistryNowhere = ~size_t{0};

// The place of `target` in a list kept in creation order, found by instance
// id (ids grow as objects are made, and objects are listed as they are made)
// and checked; should an object have been listed after a younger one, the
// list is searched from its young end instead.
template <class List, class Get>
size_t RegistryPlaceOf(const List& list, const Object* target, Get get) {
  const int64_t id = target->GetInstanceID();
  size_t lo = 0, hi = list.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (get(list[mid])->GetInstanceID() < id) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo < list.size() && get(list[lo]) == target) return lo;
  for (size_t i = list.size(); i-- > 0;) {
    if (get(list[i]) == target) return i;
  }
  return kRegistryNowhere;
}

// Takes the entries at the given places out of the list, keeping the order of
// the rest: only the entries after the first place move, and none of them is
// read through.
template <class List, class Sink>
void RegistryRemovePlaces(List& list, std::vector<size_t>& places, Sink&& sink) {
  places.erase(std::remove(places.begin(), places.end(), kRegistryNowhere), places.end());
  if (places.empty()) return;
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  size_t write = places.front(), next = 0;
  for (size_t read = places.front(); read < list.size(); ++read) {
    if (next < places.size() && places[next] == read) {
      sink(list[read]);
      ++next;
      continue;
    }
    list[write++] = std::move(list[read]);
  }
  list.resize(write);
}

}  // namespace

void Registry::KeepEnabled(Component* c, bool live) {
  if (type_enabled_lists_ == 0) return;
  ClassBucket& bucket = BucketOf(c);
  if (!bucket.keeps_enabled) return;
  // The component's place in the order of creation, from its bucket.
  const size_t place = RegistryPlaceOf(bucket.members, c, [](const auto& m) { return m.second; });
  if (place == kRegistryNowhere) return;
  const uint64_t sequence = bucket.members[place].first;
  const auto bySequence = [](const std::pair<uint64_t, Component*>& e, uint64_t s) { return e.first < s; };
  for (uint32_t k : bucket.in) {
    TypeIndex& entry = type_index_[k];
    if (!entry.keeps_enabled) continue;
    auto& list = entry.enabled;
    const auto at = std::lower_bound(list.begin(), list.end(), sequence, bySequence);
    const bool listed = at != list.end() && at->second == c;
    if (live && !listed) list.insert(at, {sequence, c});
    if (!live && listed) list.erase(at);
  }
}

void Registry::Compact() {
  if (iterating_ > 0 || !needs_compact_) return;
  needs_compact_ = false;
  // Only what was freed since the last compaction is looked for, each in the
  // lists it is in, so a compaction costs what was freed (and the entries
  // after it that move up), not a pass over the whole world.
  auto objects = std::move(unlisted_objects_);
  auto components = std::move(unlisted_components_);
  unlisted_objects_.clear();
  unlisted_components_.clear();
  // The freed go out of the lists first and are dropped after, so destructors
  // that call the engine see consistent lists. The raw lists go first, while
  // the freed are still held.
  std::vector<size_t> places;
  // The step lists: a freed member leaves a hole that no step reads (its flag
  // reads "not live"); the holes are closed once they are a quarter of the list.
  for (Component* c : components) {
    KeepEnabled(c, false);
    for (int k = 0; k < kStepLists; ++k) {
      const uint32_t at = c->steps_.at[k];
      Steppers& list = steppers_[k];
      if (at == Component::kNoStep || at >= list.members.size() || list.members[at] != c) continue;
      list.members[at] = nullptr;
      list.live[at] = 0;
      c->steps_.at[k] = Component::kNoStep;
      ++list.holes;
    }
  }
  for (int k = 0; k < kStepLists; ++k) {
    Steppers& list = steppers_[k];
    if (list.holes <= 64 || list.holes * 4 < list.members.size()) continue;
    list.members.erase(std::remove(list.members.begin(), list.members.end(), nullptr), list.members.end());
    list.live.resize(list.members.size());
    for (size_t i = 0; i < list.members.size(); ++i) {
      Component* c = list.members[i];
      c->steps_.at[k] = static_cast<uint32_t>(i);
      list.live[i] = c->notified_ ? 1 : 0;
    }
    list.holes = 0;
  }
  // The class lists: each freed component is in its own class's bucket and
  // in the lists of the classes asked for that it belongs to.
  if (!components.empty()) {
    std::vector<std::vector<size_t>> inIndex(type_index_.size());
    std::vector<std::vector<size_t>> inBucket(buckets_.size());
    const auto raw = [](Component* c) { return c; };
    const auto second = [](const std::pair<uint64_t, Component*>& m) { return m.second; };
    for (Component* c : components) {
      ClassBucket& bucket = BucketOf(c);
      const auto b = static_cast<size_t>(&bucket - buckets_.data());
      if (b >= inBucket.size()) inBucket.resize(b + 1);
      inBucket[b].push_back(RegistryPlaceOf(bucket.members, c, second));
      for (uint32_t k : bucket.in) inIndex[k].push_back(RegistryPlaceOf(type_index_[k].members, c, raw));
    }
    const auto drop = [](const auto&) {};
    for (size_t k = 0; k < inIndex.size(); ++k) RegistryRemovePlaces(type_index_[k].members, inIndex[k], drop);
    for (size_t b = 0; b < inBucket.size(); ++b) RegistryRemovePlaces(buckets_[b].members, inBucket[b], drop);
  }
  std::vector<std::shared_ptr<Object>> dropped;
  const auto keepDropped = [&dropped](auto& p) { dropped.push_back(std::move(p)); };
  for (SceneObject* o : objects) places.push_back(RegistryPlaceOf(objects_, o, [](const auto& p) { return p.get(); }));
  RegistryRemovePlaces(objects_, places, keepDropped);
  places.clear();
  for (Component* c : components) {
    places.push_back(RegistryPlaceOf(components_, c, [](const auto& p) { return p.get(); }));
  }
  RegistryRemovePlaces(components_, places, keepDropped);
  dropped.clear();
}

void Registry::Collect() {
  needs_compact_ = true;
  Compact();
  CompactRoutines();
}

void Registry::FreePending() {
  // Destruction requested while freeing (by destructors) waits for the next frame.
  auto objects = std::move(free_objects_);
  auto comps = std::move(free_components_);
  free_objects_.clear();
  free_components_.clear();
  for (auto& r : comps) FreeComponent(r.Unchecked());
  for (auto& r : objects) FreeObject(r.Unchecked());
  Compact();
}

// ---------------------------------------------------------------- phases

void Registry::StartPass() {
  if (start_queue_.empty()) return;
  // The pass walks the queue as it stood; a Start that enables another
  // component queues it for the next pass. The two lists trade places and
  // keep their room, so components enabled every frame (pooled rows that
  // come into view) queue without allocating; a pass begun inside another
  // takes a list of its own.
  std::vector<Ref<Component>> nested;
  std::vector<Ref<Component>>& queue = start_walking_ ? nested : start_running_;
  queue.swap(start_queue_);
  const bool outer = !start_walking_;
  start_walking_ = true;
  struct EndWalk {
    Registry* self;
    std::vector<Ref<Component>>& queue;
    bool outer;
    ~EndWalk() {
      queue.clear();
      if (outer) self->start_walking_ = false;
    }
  } endWalk{this, queue, outer};
  for (auto& r : queue) {
    Component* c = r.Unchecked();
    if (c == nullptr || c->started_ || !c->notified_ || !c->IsAlive() || c->destroying_) continue;
    c->started_ = true;
    CallHook(c, &Component::Start, "Start");
  }
}

void Registry::OnFixedUpdate() {
  ++fixed_steps_;
  StartPass();
  RunSteps<&Component::FixedUpdate>(kFixedStep, "FixedUpdate");
}

// One step over its list as it stood when the step began (a component added
// meanwhile waits for the next); a member disabled meanwhile is skipped, one
// enabled meanwhile runs when the walk reaches it.
template <void (Component::*Hook)()>
void Registry::RunSteps(StepList which, const char* name) {
  ++iterating_;
  Steppers& list = steppers_[which];
  const size_t n = list.members.size();
  for (size_t i = 0; i < n; ++i) {
    // The next live member, found by the C library's byte search: the list
    // holds every pooled and hidden widget of the world, most of them off.
    // Read afresh each time: a hook may switch members on or off, or make
    // new ones (which the next step calls).
    const void* next = std::memchr(list.live.data() + i, 1, n - i);
    if (next == nullptr) break;
    i = static_cast<size_t>(static_cast<const uint8_t*>(next) - list.live.data());
    Component* c = list.members[i];
    if (c->notified_ && c->started_ && c->IsAlive() && !c->destroying_) CallHook(c, Hook, name);
  }
  --iterating_;
  Compact();
}

void Registry::OnUpdate() {
  StartPass();
  RunSteps<&Component::Update>(kUpdateStep, "Update");
}

void Registry::OnLateUpdate() { RunSteps<&Component::LateUpdate>(kLateStep, "LateUpdate"); }

void Registry::OnEndOfFrame() { FreePending(); }

void Registry::ApplicationQuit() {
  ++iterating_;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].get();
    if (c->awoken_ && c->IsAlive() && !c->is_transform_) {
      CallHook(c, &Component::OnApplicationQuit, "OnApplicationQuit");
    }
  }
  --iterating_;
  Compact();
}

void Registry::GuiPass() {
  RunSteps<&Component::OnGUI>(kGuiStep, "OnGUI");
}

void ComponentSystem::ApplicationQuit() { Registry::Get().ApplicationQuit(); }

// ---------------------------------------------------------------- routines

RoutineHandle Registry::StartRoutine(Routine routine, Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = next_task_++;
  task->root = h;
  if (owner != nullptr) {
    task->owner = Ref<Component>(owner);
    task->has_owner = true;
    ++owner->routines_;
  }
  h.promise().task = task.get();
  RoutineTask* t = task.get();
  tasks_.push_back(std::move(task));
  const RoutineHandle handle{t->id};
  Resume(t);
  return handle;
}

void Registry::Suspend(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
  RoutineTask* t = h.promise().task;
  if (t == nullptr) return;  // not run by the scheduler: it is never resumed
  const auto& time = FrameLoop::Main().Time();
  t->resume = h;
  t->kind = kind;
  t->frame = time.frameCount;
  t->phase = FrameLoop::Main().CurrentPhase();
  t->fixed_step = fixed_steps_;
  t->predicate = std::move(predicate);
  switch (kind) {
    case WaitKind::Seconds:
      t->deadline = time.time + seconds;
      break;
    case WaitKind::SecondsRealtime:
      t->deadline = time.realtimeSinceStartup + seconds;
      break;
    default:
      t->deadline = 0.0;
  }
}

void Registry::Resume(RoutineTask* t) {
  if (t->finished) return;
  std::shared_ptr<Object> keep_owner;
  if (t->has_owner) {
    if (Component* o = t->owner.Unchecked()) keep_owner = o->shared_from_this();
  }
  std::coroutine_handle<> h = t->resume ? t->resume : std::coroutine_handle<>(t->root);
  t->resume = {};
  t->predicate = nullptr;
  t->running = true;
  h.resume();
  t->running = false;
  if (t->stopped || t->root.done()) Finish(t);
}

void Registry::Finish(RoutineTask* t) {
  if (t->finished) return;
  t->finished = true;
  if (t->root) {
    if (t->root.done() && t->root.promise().error) {
      try {
        std::rethrow_exception(t->root.promise().error);
      } catch (const std::exception& ex) {
        LogExceptionText(std::string("Unhandled exception in routine: ") + ex.what());
      } catch (...) {
        LogExceptionText("Unhandled exception in routine");
      }
    }
    auto root = t->root;
    t->root = {};
    root.destroy();
  }
  if (t->has_owner) {
    if (Component* o = t->owner.Unchecked()) --o->routines_;
  }
  CompactRoutines();
}

void Registry::StopTask(RoutineTask* t) {
  if (t->finished) return;
  t->stopped = true;
  if (!t->running) Finish(t);
}

void Registry::StopRoutine(uint64_t id, const Component* owner) {
  ++routine_iterating_;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->id != id || t->finished) continue;
    if (owner == nullptr || (t->has_owner && t->owner.InstanceId() == owner->GetInstanceID())) StopTask(t);
    break;
  }
  --routine_iterating_;
  CompactRoutines();
}

void Registry::StopOwned(const Component* owner) {
  const int64_t id = owner->GetInstanceID();
  ++routine_iterating_;
  // Index walk: stopping a routine runs destructors that may start others.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->has_owner && !t->finished && t->owner.InstanceId() == id) StopTask(t);
  }
  --routine_iterating_;
  CompactRoutines();
}

bool Registry::IsRunning(uint64_t id) const {
  for (const auto& t : tasks_) {
    if (t->id == id) return !t->finished;
  }
  return false;
}

size_t Registry::RoutineCount() const {
  size_t n = 0;
  for (const auto& t : tasks_) n += t->finished ? 0 : 1;
  return n;
}

void Registry::CompactRoutines() {
  if (routine_iterating_ > 0) return;
  std::erase_if(tasks_, [](const auto& t) { return t->finished && !t->running; });
}

void Registry::ResumeRoutines(Phase phase) {
  const auto& time = FrameLoop::Main().Time();
  ++routine_iterating_;
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->finished || t->running || !t->resume) continue;
    if (t->has_owner) {
      Component* o = t->owner.Get();
      if (o == nullptr || o->destroying_ || o->object_ == nullptr || !o->object_->activeInHierarchy()) {
        StopTask(t);
        continue;
      }
    }
    bool ready = false;
    try {
      switch (phase) {
        case Phase::FixedUpdate:
          ready = t->kind == WaitKind::FixedUpdate && fixed_steps_ > t->fixed_step;
          break;
        case Phase::EndOfFrame:
          ready = t->kind == WaitKind::EndOfFrame &&
                  (time.frameCount > t->frame || t->phase != static_cast<int>(Phase::EndOfFrame));
          break;
        case Phase::Update:
          if (time.frameCount <= t->frame) break;
          switch (t->kind) {
            case WaitKind::NextFrame:
              ready = true;
              break;
            case WaitKind::Seconds:
              ready = time.time + 1e-9 >= t->deadline;
              break;
            case WaitKind::SecondsRealtime:
              ready = time.realtimeSinceStartup + 1e-9 >= t->deadline;
              break;
            case WaitKind::Until:
              ready = !t->predicate || t->predicate();
              break;
            case WaitKind::While:
              ready = !t->predicate || !t->predicate();
              break;
            default:
              break;
          }
          break;
        default:
          break;
      }
    } catch (const std::exception& ex) {
      LogExceptionText(std::string("Unhandled exception in routine: ") + ex.what());
      StopTask(t);
      continue;
    } catch (...) {
      LogExceptionText("Unhandled exception in routine");
      StopTask(t);
      continue;
    }
    if (ready) Resume(t);
  }
  --routine_iterating_;
  CompactRoutines();
}

void Registry::WakeRoutine(uint64_t id) {
  ++routine_iterating_;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->id != id) continue;
    if (t->finished || t->running || !t->resume) break;
    if (t->has_owner) {
      // A routine whose owner is gone or inactive is left to the loop's walk,
      // which stops it.
      Component* o = t->owner.Get();
      if (o == nullptr || o->destroying_ || o->object_ == nullptr || !o->object_->activeInHierarchy()) break;
    }
    Resume(t);
    break;
  }
  --routine_iterating_;
  CompactRoutines();
}

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
  Registry::Get().Suspend(h, kind, seconds, std::move(predicate));
}
}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  h_.promise().task = parent.promise().task;
  h_.promise().continuation = parent;
  return h_;
}

void Routine::await_resume() {
  if (h_ && h_.promise().error) {
    auto error = h_.promise().error;
    h_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
}

WaitUntilAwaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) const {
  WaitUntilAwaiter w;
  w.predicate = [op] { return !op || op->isDone; };
  return w;
}

RoutineHandle Routines::Start(Routine routine) { return Registry::Get().StartRoutine(std::move(routine), nullptr); }
void Routines::Stop(RoutineHandle handle) { Registry::Get().StopRoutine(handle.id, nullptr); }
bool Routines::IsRunning(RoutineHandle handle) { return Registry::Get().IsRunning(handle.id); }
size_t Routines::Count() { return Registry::Get().RoutineCount(); }

bool ThisRoutine::await_suspend(Routine::Handle h) noexcept {
  if (RoutineTask* t = h.promise().task) handle = RoutineHandle{t->id};
  return false;  // goes on at once
}

void WakeRoutine(RoutineHandle handle) {
  if (handle.IsValid()) Registry::Get().WakeRoutine(handle.id);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!IsAlive() || destroying_ || object_ == nullptr || !object_->activeInHierarchy()) {
    LogError("StartCoroutine: the scene object '" + (object_ ? object_->name() : std::string()) +
             "' is inactive or destroyed; the routine was not started");
    return {};
  }
  return Registry::Get().StartRoutine(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (handle.IsValid()) Registry::Get().StopRoutine(handle.id, this);
}

void Component::StopAllCoroutines() { Registry::Get().StopOwned(this); }

}  // namespace Engine
