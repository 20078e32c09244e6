/*
 * Builds the object tree that scenes are made of and carries out activation, component lookup,
 * parenting, world placement, destruction requests and cloning. The Registry holds the records;
 * after a change of activity, parent or component, the code here links everything first and calls
 * Sync or SyncTree last, so what runs there sees a finished tree. Answers that cost a walk are
 * cached: activity is checked against version counters, world matrices against stale flags that
 * WorldChanged spreads to descendants. The transform is expected at index 0 of an object's
 * component list, which both Attach and the cloning rely on.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/clone_sources.h"
#include "platform/engine/first_wake.h"

#include "platform/engine/log.h"
#include "platform/engine/owned_disposable.h"
#include "platform/engine/parent_notice.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/placement_epoch.h"

namespace Engine {

namespace {
void LogSceneObjectError(const std::string& text) { LogSink::Write(LogLevel::Error, text); }
}  // namespace

// ---------------------------------------------------------------- SceneObject

bool SceneObject::KeptLookup(const std::type_info& type, void** as) const {
  // True means the question was answered before, not that a component exists: an entry with a null
  // found is a kept "none". Such an entry never expires by itself, which is why adding a component
  // must call ForgetLookups.
  for (const auto& lookup : lookups_) {
    if (lookup.type != &type) continue;
    // A component destroyed since is asked again.
    if (lookup.found != nullptr && !lookup.found->IsAlive()) return false;
    *as = lookup.as;
    return true;
  }
  return false;
}

void SceneObject::KeepLookup(const std::type_info& type, Component* found, void* as) const {
  // A class has at most one entry, so an answer that went stale is overwritten in place and takes
  // no second slot.
  for (auto& lookup : lookups_) {
    if (lookup.type != &type) continue;
    lookup.found = found, lookup.as = as;
    return;
  }
  // A fixed room, made with the object: the first question of a class (a
  // press on a row never touched before) keeps its answer without asking the
  // heap, and an object asked for more classes than that lets its oldest
  // answer go.
  if (lookups_.size() < kKeptLookups) {
    lookups_.push_back(Lookup{&type, found, as});
  } else {
    // lookup_next_ walks the slots as a ring. Once all are filled, slot 0 is replaced first, then
    // slot 1, and after slot kKeptLookups - 1 it returns to 0.
    lookups_[lookup_next_] = Lookup{&type, found, as};
    lookup_next_ = (lookup_next_ + 1) % kKeptLookups;
  }
}

SceneObject::SceneObject() { lookups_.reserve(kKeptLookups); }
SceneObject::~SceneObject() = default;

// The new object joins the scene the registry currently names as target, so while a scene's
// content is being built its objects land in that scene.
Ref<SceneObject> SceneObject::Create(const std::string& name) {
  auto& reg = Registry::Get();
  return Ref<SceneObject>(reg.NewObject(name, reg.TargetSceneForNewObjects()));
}

namespace {
// Moves whenever any object's own active flag changes.
uint64_t g_activeFlagsVersion = 0;
// Moves whenever any component's enabled flag changes.
uint64_t g_enabledFlagsVersion = 0;
}  // namespace

// Both counters only grow, so the sum moves when either does and one comparison covers both.
// Parent changes are not counted here: a caller that caches activity in the hierarchy must compare
// structureVersion as well, as activeInHierarchy does.
uint64_t ActivityEpoch() { return g_activeFlagsVersion + g_enabledFlagsVersion; }

// An object is active when it and each ancestor have their own flag set. The result is kept until
// any active flag or the structure changes anywhere, so repeated questions in a quiet frame cost
// two comparisons. Being alive is tested first because neither counter is consulted for it.
bool SceneObject::activeInHierarchy() const {
  if (!IsAlive()) return false;
  const uint64_t structure = Registry::structureVersion();
  if (active_flags_at_ == g_activeFlagsVersion && active_structure_at_ == structure) return active_in_hierarchy_;
  bool active = true;
  for (const SceneObject* o = this; o != nullptr;) {
    if (!o->active_self_) {
      active = false;
      break;
    }
    const Transform* t = o->transform_;
    // The walk goes up through transforms, since the parent link is stored there and not on the
    // object. An active child under an inactive parent passes the first round and ends with false
    // in the second.
    o = (t != nullptr && t->parent_ != nullptr) ? t->parent_->object_ : nullptr;
  }
  active_in_hierarchy_ = active;
  active_flags_at_ = g_activeFlagsVersion;
  active_structure_at_ = structure;
  return active;
}

namespace {

// By instance id; an entry goes when its object wakes or is freed.
std::unordered_set<int64_t>& WakeWatchIds() {
  static std::unordered_set<int64_t> ids;
  return ids;
}
WakeWatcher g_wakeWatcher = nullptr;

}  // namespace

bool HasAwoken(const Component& component) { return Registry::HasAwoken(component); }

void SetWakeWatcher(WakeWatcher watcher) { g_wakeWatcher = watcher; }

void WatchWake(const SceneObject& object) { WakeWatchIds().insert(object.GetInstanceID()); }

void ForgetWakeWatch(const SceneObject& object) {
  auto& ids = WakeWatchIds();
  if (!ids.empty()) ids.erase(object.GetInstanceID());
}

size_t WakeWatchCount() { return WakeWatchIds().size(); }

// Setting the value the object already has does nothing: no counter moves and the tree is not
// synced. An object being destroyed ignores the call.
void SceneObject::SetActive(bool value) {
  if (!IsAlive() || destroying_) return;
  if (active_self_ == value) return;
  // The counter must move before activeInHierarchy is asked below; otherwise that call could
  // return the answer cached for the old flag.
  ++g_activeFlagsVersion;
  active_self_ = value;
  auto& watched = WakeWatchIds();
  // The watch fires only if the object really becomes active in the hierarchy. Under an inactive
  // ancestor the entry stays for a later call. The empty test comes early so that the usual case
  // skips the id lookup.
  const bool watch = value && g_wakeWatcher != nullptr && !watched.empty() &&
                     watched.count(GetInstanceID()) > 0 && activeInHierarchy();
  if (watch) {
    // The entry is removed before the watcher runs, so a nested SetActive on the same object does
    // not report it twice.
    watched.erase(GetInstanceID());
    // The watcher is called before the sync (false) and after it (true). Code run by the sync may
    // destroy this object, so the second call depends on the handle and not on the raw pointer.
    Ref<SceneObject> self(this);
    g_wakeWatcher(*this, false);
    Registry::Get().SyncTree(this);
    if (self) g_wakeWatcher(*this, true);
    return;
  }
  Registry::Get().SyncTree(this);
}

Scene SceneObject::scene() const { return Scene{freed_ ? 0 : scene_}; }

Ref<Transform> SceneObject::transform() const { return transform_ ? Ref<Transform>(transform_) : Ref<Transform>(); }

// The result is empty when the object is no longer alive or the class cannot be created; only the
// second case is logged. The type's clone function goes along with the component, so that
// Instantiate can copy it later.
Ref<Component> SceneObject::AddComponent(const ComponentType& type) {
  if (!IsAlive()) return {};
  std::shared_ptr<Component> c = type.Create();
  if (!c) {
    LogSceneObjectError("AddComponent: the class '" + type.name() + "' cannot be created");
    return {};
  }
  return Attach(std::move(c), type.clone_);
}

// Components are tried in the order they were added, so with several of a matching class the
// earliest living one wins.
Ref<Component> SceneObject::GetComponent(const ComponentType& type) const {
  for (const auto& c : components_) {
    if (c->IsAlive() && type.IsInstance(c.get())) return Ref<Component>(c);
  }
  return {};
}

uint64_t SceneObject::structureVersion() { return Registry::structureVersion(); }

// Unlike GetComponent, this does not filter out destroyed components that are still in the list;
// callers must test each handle.
std::vector<Ref<Component>> SceneObject::AllComponents() const {
  std::vector<Ref<Component>> out;
  for (const auto& c : components_) out.push_back(Ref<Component>(c));
  return out;
}

// Two paths: an ordinary component is appended, while a transform takes the place of the current
// one, since an object has a single transform. The handle returned may therefore be to a component
// other than the one passed in.
Ref<Component> SceneObject::Attach(std::shared_ptr<Component> component,
                                   std::shared_ptr<Component> (*cloner)(const Component&)) {
  auto& reg = Registry::Get();
  component->cloner_ = cloner;
  if (component->is_transform_) {
    // A transform class replaces the plain transform, keeping placement and links.
    auto* nt = static_cast<Transform*>(component.get());
    Transform* old = transform_;
    if (old == nullptr) return {};
    // A transform of the same class, or a RectTransform already in place, is kept and returned,
    // and the new one is dropped. So adding a RectTransform twice gives the first one both times,
    // and a RectTransform is never replaced by a plain transform.
    if (typeid(*old) == typeid(*nt) || dynamic_cast<RectTransform*>(old) != nullptr) {
      return Ref<Component>(old);
    }
    nt->object_ = this;
    nt->local_position_ = old->local_position_;
    nt->local_rotation_ = old->local_rotation_;
    nt->local_scale_ = old->local_scale_;
    nt->parent_ = old->parent_;
    if (nt->parent_ != nullptr) {
      // The parent's entry is replaced in place, not removed and appended, so the object keeps its
      // sibling index.
      std::replace(nt->parent_->children_.begin(), nt->parent_->children_.end(), old, nt);
    }
    nt->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* child : nt->children_) {
      // Each child still points at the old transform and must be turned to the new one, and its
      // cached world matrix dropped.
      child->parent_ = nt;
      child->WorldChanged();
    }
    // The old transform loses its parent and children, so that nothing reached through it leads
    // back into the live tree.
    old->parent_ = nullptr;
    old->world_stale_ = true;
    components_[0] = component;
    ForgetLookups();
    transform_ = nt;
    reg.AddComponentRecord(component);
    reg.MarkFreedTransform(old);
    return Ref<Component>(component);
  }
  component->object_ = this;
  components_.push_back(component);
  // Without this a "none" kept from before the add would still be given for the new component's
  // class.
  ForgetLookups();
  reg.AddComponentRecord(component);
  reg.Sync(component.get());
  return Ref<Component>(component);
}

namespace {

// Empty parts are kept: "a/b" gives "a" and "b", while "a/" gives "a" and "". The parts are views
// into the path and must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

// Finds an active object by name or path. For "Canvas/Panel" each active object named "Canvas" is
// tried in turn until one has an active "Panel" below it, so a failed first match does not end the
// search. A leading '/' limits the first name to root objects.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
  bool root_only = false;
  if (!path.empty() && path.front() == '/') {
    root_only = true;
    path.remove_prefix(1);
  }
  if (path.empty()) return {};
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& o : Registry::Get().Objects()) {
    if (!o->IsAlive() || o->destroying_ || o->name_ != first || !o->activeInHierarchy()) continue;
    if (root_only && o->transform_ != nullptr && o->transform_->parent_ != nullptr) continue;
    if (slash == std::string_view::npos) return Ref<SceneObject>(o);
    Ref<Transform> t = o->transform_->Find(rest);
    if (Transform* tp = t.Get()) {
      SceneObject* found = tp->object_;
      if (found != nullptr && found->activeInHierarchy()) return Ref<SceneObject>(found);
    }
  }
  return {};
}

// ---------------------------------------------------------------- Component

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() { detail::EndOwned(this); }

std::shared_ptr<Component> Component::Own(Component* made) { return std::shared_ptr<Component>(made); }

Ref<SceneObject> Component::sceneObject() const {
  return object_ ? Ref<SceneObject>(object_) : Ref<SceneObject>();
}

Ref<Transform> Component::transform() const { return object_ ? object_->transform() : Ref<Transform>(); }

std::string Component::name() const { return object_ ? object_->name() : std::string(); }

void Component::name(const std::string& value) {
  if (object_) object_->name(value);
}

// The counter moves before the sync, so code the sync runs that compares ActivityEpoch already
// sees the change.
void Component::enabled(bool value) {
  if (!IsAlive() || enabled_ == value) return;
  enabled_ = value;
  ++g_enabledFlagsVersion;
  Registry::Get().Sync(this);
}

bool Component::isActiveAndEnabled() const {
  return IsAlive() && !destroying_ && enabled_ && object_ != nullptr && object_->activeInHierarchy();
}

// ---------------------------------------------------------------- Transform

void Transform::MarkTransform() { is_transform_ = true; }

// Only the local placement is copied. Owner, parent and children are left for the cloning code to
// set, since the original's links would tie the copy into the wrong tree. The transform mark is
// set again because Attach uses it to decide whether it may cast to Transform.
Transform::Transform(const Transform& other)
    : Component(other),
      local_position_(other.local_position_),
      local_rotation_(other.local_rotation_),
      local_scale_(other.local_scale_) {
  MarkTransform();
}

// The gate for changes of placement and parent: on a destroyed, detached or dying transform the
// setters silently do nothing.
bool Transform::Usable() const { return IsAlive() && object_ != nullptr && !object_->destroying_; }

namespace {
uint64_t g_placementEpoch = 1;

// The comparison is exact, with no tolerance, so even a tiny move counts as a change. A quaternion
// and its negation count as different although they give the same rotation.
bool SamePlacement(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SamePlacement(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

uint64_t PlacementEpoch() { return g_placementEpoch; }
void NotePlacementChange() { ++g_placementEpoch; }

// Stopping at a stale transform is right only because a stale transform has only stale
// descendants. localToWorldMatrix keeps that rule by refreshing the parent before it clears its
// own flag; code that clears the flag any other way would leave children with old matrices. The
// epoch moves even when the walk stops, and once per transform visited, so compare it for equality
// and do not read it as a count of changes.
void Transform::WorldChanged() {
  ++g_placementEpoch;
  if (world_stale_) return;
  world_stale_ = true;
  for (Transform* child : children_) child->WorldChanged();
}

Ref<Transform> Transform::parent() const { return parent_ ? Ref<Transform>(parent_) : Ref<Transform>(); }

Ref<Transform> Transform::root() const {
  if (object_ == nullptr) return {};
  const Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return Ref<Transform>(const_cast<Transform*>(t));
}

namespace {
std::vector<ParentChanged>& ParentListeners() {
  static std::vector<ParentChanged> listeners;
  return listeners;
}
}  // namespace

void AddParentChangedListener(ParentChanged listener) {
  if (listener != nullptr) ParentListeners().push_back(listener);
}

// An unset handle makes the object a root, while a handle to something destroyed is ignored, so a
// dead parent never detaches the object by accident.
void Transform::SetParent(const Ref<Transform>& value, bool worldPositionStays) {
  if (!Usable()) return;
  if (value.IsSet() && !value.Alive()) return;
  Transform* np = value.Get();
  if (np != nullptr && (np->object_ == nullptr || np->object_->destroying_)) return;
  // The same parent again changes nothing: what was found up or down the
  // tree stays the answer.
  if (np == parent_) return;
  // Walks up from the new parent; meeting this transform would close a loop, and every walk to the
  // root would then run forever.
  for (Transform* t = np; t != nullptr; t = t->parent_) {
    if (t == this) {
      LogSceneObjectError("SetParent: '" + name() + "' cannot become a child of itself or of its descendant");
      return;
    }
  }
  Registry::StructureChanged();
  auto& reg = Registry::Get();
  // World values must be read while the old parent is still linked, since all three are computed
  // through it.
  const Vector3 world_pos = position();
  const Quaternion world_rot = rotation();
  const Vector3 world_scale = lossyScale();
  SceneObject* o = object_;
  Transform* const oldParent = parent_;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    // A root is listed with its scene and a child with its parent, never both. The root list is
    // left before SetSceneOfTree gives the object another scene.
    reg.RemoveRoot(o);
  }
  parent_ = np;
  WorldChanged();
  if (np != nullptr) {
    np->children_.push_back(this);
    reg.SetSceneOfTree(o, np->object_->scene_);
  } else {
    // A detached object stays in the scene it was in as a child.
    reg.AddRoot(o->scene_, o);
  }
  // Without worldPositionStays the local values are untouched, so the object shifts along with its
  // new parent.
  if (worldPositionStays) {
    position(world_pos);
    rotation(world_rot);
    if (np != nullptr) {
      const Vector3 ps = np->lossyScale();
      auto div = [](float a, float b, float keep) { return std::fabs(b) > 1e-12f ? a / b : keep; };
      // World scale divided by the parent's gives the local scale: 2 under a parent of 4 becomes
      // 0.5. On an axis where the parent is flat the division has no answer, and the old local
      // value is kept.
      local_scale_ = {div(world_scale.x, ps.x, local_scale_.x), div(world_scale.y, ps.y, local_scale_.y),
                      div(world_scale.z, ps.z, local_scale_.z)};
    } else {
      local_scale_ = world_scale;
    }
    WorldChanged();
  }
  // Activity may have changed through the new ancestors, so the sync waits until links and
  // placement are final. Listeners come after it and get the old parent, null if the object was a
  // root.
  reg.SyncTree(o);
  // By index: a listener may add another (a library set up late), and a
  // move asks the heap for nothing.
  const std::vector<ParentChanged>& listeners = ParentListeners();
  // The size is read again each round, so a listener added during the loop is also called for this
  // move.
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i](*this, oldParent);
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return {};
  return Ref<Transform>(children_[static_cast<size_t>(index)]);
}

void Transform::ReserveChildren(int count) {
  if (count > 0) children_.reserve(static_cast<size_t>(count));
}

// Roots are ordered by their scene's root list, children by their parent's list. An object found
// in no list answers 0.
int Transform::GetSiblingIndex() const {
  if (object_ == nullptr) return 0;
  if (parent_ != nullptr) {
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
  }
  SceneData* scene = Registry::Get().SceneOf(object_->scene_);
  if (scene == nullptr) return 0;
  auto& r = scene->roots;
  auto it = std::find(r.begin(), r.end(), object_);
  return it == r.end() ? 0 : static_cast<int>(it - r.begin());
}

namespace {
template <class T>
void MoveInList(std::vector<T*>& list, T* item, int index) {
  // The index is the place after the move, because the item is taken out first. In A, B, C, moving
  // A to 1 leaves B, C and gives B, A, C. Negative values go to the front and too large ones to
  // the end.
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  const int n = static_cast<int>(list.size());
  index = std::clamp(index, 0, n);
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (!Usable()) return;
  if (parent_ != nullptr) {
    MoveInList(parent_->children_, this, index);
  } else if (SceneData* scene = Registry::Get().SceneOf(object_->scene_)) {
    MoveInList(scene->roots, object_, index);
  }
}

// Any index past the end is clamped to the last place, so the number needs only to exceed every
// real child count.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
  const Transform* a = ancestor.Get();
  if (a == nullptr || object_ == nullptr) return false;
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == a) return true;
  }
  return false;
}

// Takes the first living child with the name at each level and does not go back: if two children
// are called "A" and only the second has a "B", "A/B" finds nothing. Inactive children are found,
// unlike in SceneObject::Find.
Ref<Transform> Transform::Find(std::string_view path) const {
  if (path.empty() || object_ == nullptr) return {};
  const Transform* current = this;
  for (std::string_view part : SplitPath(path)) {
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->IsAlive() && child->object_ != nullptr && child->object_->IsAlive() && !child->object_->destroying_ &&
          child->object_->name_ == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return {};
    current = next;
  }
  return Ref<Transform>(const_cast<Transform*>(current));
}

void Transform::localPosition(Vector3 v) {
  if (!Usable() || SamePlacement(local_position_, v)) return;
  local_position_ = v;
  WorldChanged();
}
void Transform::localRotation(Quaternion q) {
  if (!Usable() || SamePlacement(local_rotation_, q)) return;
  local_rotation_ = q;
  WorldChanged();
}
void Transform::localScale(Vector3 v) {
  if (!Usable() || SamePlacement(local_scale_, v)) return;
  local_scale_ = v;
  WorldChanged();
}

// Computed on demand, parents first, and then kept until WorldChanged marks it stale. The inverse
// has its own flag, so it is worked out only for transforms that are asked for it.
Matrix4x4 Transform::localToWorldMatrix() const {
  if (world_stale_) {
    const Matrix4x4 local = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
    world_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
    world_stale_ = false;
    inverse_stale_ = true;
  }
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // Called for its effect: it refreshes world_ and, if that had changed, marks the inverse stale.
  localToWorldMatrix();
  if (inverse_stale_) {
    world_inverse_ = world_.inverse();
    // A flat axis (a scale of 0, as a carousel gives its rows in depth)
    // leaves the world matrix with no inverse, yet the other axes still map
    // back: each level is undone in turn, a flat axis read as 0. So a point
    // taken into a flattened row keeps its place on the row's plane, and a
    // widget anchored inside it keeps its size when it is enabled again.
    if (world_inverse_ == Matrix4x4::zero()) {
      const auto undo = [](float scale) { return scale == 0.0f ? 0.0f : 1.0f / scale; };
      const Vector3 p = local_position_;
      // The undo runs in reverse order of TRS: move back, rotate back, scale back. For a root at
      // (5, 0, 0), unrotated, with scale (1, 1, 0), the world point (7, 3, 9) becomes (2, 3, 9)
      // and then (2, 3, 0).
      const Matrix4x4 local = Matrix4x4::Scale({undo(local_scale_.x), undo(local_scale_.y), undo(local_scale_.z)}) *
                              Matrix4x4::Rotate(local_rotation_.Inverse()) * Matrix4x4::Translate({-p.x, -p.y, -p.z});
      // The parent's inverse stands on the right, as the point must first come from world space
      // into the parent's space.
      world_inverse_ = parent_ != nullptr ? local * parent_->worldToLocalMatrix() : local;
    }
    inverse_stale_ = false;
  }
  return world_inverse_;
}

// Only the parent's matrix is needed, so asking for a position does not rebuild this transform's
// own.
Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(local_position_) : local_position_;
}

void Transform::position(Vector3 world) {
  if (!Usable()) return;
  const Vector3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
  if (SamePlacement(local_position_, local)) return;
  local_position_ = local;
  WorldChanged();
}

// Multiplies the local rotations up to the root and takes no scale into account. It is not cached,
// so the cost grows with depth.
Quaternion Transform::rotation() const {
  Quaternion q = local_rotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) q = p->local_rotation_ * q;
  return q;
}

// There is no test for an unchanged value as in the position setter, so each call on a usable
// transform marks the subtree stale.
void Transform::rotation(Quaternion world) {
  if (!Usable()) return;
  local_rotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
  WorldChanged();
}

// Measures each matrix column along the matching rotated axis, which keeps the sign of a mirrored
// scale. A local scale of 3 under a parent of 2, unrotated, gives the column (6, 0, 0) and so 6.
// Skew from rotated, unevenly scaled parents is not represented.
Vector3 Transform::lossyScale() const {
  if (parent_ == nullptr) return local_scale_;
  const Matrix4x4 m = localToWorldMatrix();
  const Quaternion r = rotation();
  auto column = [&m](int j) { return Vector3{m(0, j), m(1, j), m(2, j)}; };
  return {Vector3::Dot(r * Vector3::right(), column(0)), Vector3::Dot(r * Vector3::up(), column(1)),
          Vector3::Dot(r * Vector3::forward(), column(2))};
}

// The size is sizeDelta plus the share of the parent between the anchors; the origin is the pivot.
// With a parent 200 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the width is 180 and x is
// -90. A parent that is not a RectTransform counts as size 0, leaving sizeDelta alone.
Rect RectTransform::rect() const {
  Vector2 parent_size{};
  Ref<Transform> p = parent();
  if (auto* pr = dynamic_cast<RectTransform*>(p.Get())) {
    const Rect r = pr->rect();
    parent_size = {r.width, r.height};
  }
  const Vector2 size{sizeDelta.x + (anchorMax.x - anchorMin.x) * parent_size.x,
                     sizeDelta.y + (anchorMax.y - anchorMin.y) * parent_size.y};
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// ---------------------------------------------------------------- operations

void ObjectOps::Destroy(const Ref<Object>& object) {
  Object* p = object.Unchecked();
  if (p == nullptr) return;
  if (auto* o = dynamic_cast<SceneObject*>(p)) {
    Registry::Get().DestroyObject(o, false);
  } else if (auto* c = dynamic_cast<Component*>(p)) {
    Registry::Get().DestroyComponent(c, false);
  }
}

void ObjectOps::DestroyImmediate(const Ref<Object>& object) {
  Object* p = object.Unchecked();
  if (p == nullptr) return;
  if (auto* o = dynamic_cast<SceneObject*>(p)) {
    Registry::Get().DestroyObject(o, true);
  } else if (auto* c = dynamic_cast<Component*>(p)) {
    Registry::Get().DestroyComponent(c, true);
  }
}

// Accepts an object or a component, which stands for its object. An empty handle passes through
// both casts as null and ends at the check below.
void ObjectOps::DontDestroyOnLoad(const Ref<Object>& object) {
  Object* p = object.Get();
  SceneObject* o = dynamic_cast<SceneObject*>(p);
  if (o == nullptr) {
    if (auto* c = dynamic_cast<Component*>(p)) o = c->sceneObject().Get();
  }
  if (o == nullptr || o->transform_ == nullptr) return;
  // The whole tree goes: a child cannot live in another scene than its root.
  Transform* root = o->transform_;
  while (root->parent_ != nullptr) root = root->parent_;
  SceneObject* r = root->sceneObject().Get();
  if (r == nullptr) return;
  auto& reg = Registry::Get();
  const int ddol = reg.DontDestroyScene();
  if (r->scene_ == ddol) return;
  reg.RemoveRoot(r);
  // The whole tree gets the new scene between leaving the old root list and entering the new one,
  // so the root is never listed in two scenes.
  reg.SetSceneOfTree(r, ddol);
  reg.AddRoot(ddol, r);
}

std::vector<Ref<Component>> ObjectOps::FindObjectsOfType(const ComponentType& type, bool includeInactive) {
  std::vector<Ref<Component>> out;
  Registry::Get().VisitLive(
      type, includeInactive, [](Component* c, void* list) { static_cast<std::vector<Ref<Component>>*>(list)->emplace_back(c); },
      &out);
  return out;
}

// Inactive refers to the object, not the component: a disabled component on an active object is
// found even without includeInactive.
Ref<Component> ObjectOps::FindObjectOfType(const ComponentType& type, bool includeInactive) {
  for (Component* c : Registry::Get().InstancesOf(type)) {
    if (c->freed_ || !c->IsAlive() || c->destroying_ || c->object_ == nullptr) continue;
    if (!includeInactive && !c->object_->activeInHierarchy()) continue;
    return Ref<Component>(c);
  }
  return {};
}

// ---------------------------------------------------------------- cloning

namespace {

// Links the instance ids of originals to their copies during one clone. References are redirected
// by looking up an id here; one that points outside the cloned tree has no entry. The list beside
// it holds the copied components other than transforms, whose references are visited at the end.
class CloneMap final : public ReferenceVisitor {
 public:
  std::unordered_map<int64_t, std::shared_ptr<Object>> copies;
  std::vector<std::shared_ptr<Component>> made;

 protected:
  std::shared_ptr<Object> CopyOf(int64_t id) override {
    auto it = copies.find(id);
    return it == copies.end() ? nullptr : it->second;
  }
};

enum class Placement { OriginalWorld, OriginalLocal, KeepWorldUnderParent, Given };

}  // namespace

namespace {

// By instance id; an entry goes when its object is freed.
std::unordered_set<int64_t>& CloneSourceIds() {
  static std::unordered_set<int64_t> ids;
  return ids;
}

}  // namespace

bool IsCloneSource(const SceneObject* object) {
  return object != nullptr && CloneSourceIds().count(object->GetInstanceID()) > 0;
}

void MarkAsCloneSource(const SceneObject* object) {
  if (object != nullptr) CloneSourceIds().insert(object->GetInstanceID());
}

void ForgetCloneSource(const SceneObject* object) {
  if (object != nullptr) CloneSourceIds().erase(object->GetInstanceID());
}

size_t CloneSourceCount() { return CloneSourceIds().size(); }

class Cloner {
 public:
  // Copies one object and, by recursion, its children in order, so sibling order is kept. The
  // clone functions are handed on as well, which lets a copy be cloned in turn. Nothing is synced
  // here, as references still point at the originals.
  static SceneObject* CloneTree(Registry& reg, SceneObject* src, Transform* parent_copy, int scene, CloneMap& map) {
    auto o = std::make_shared<SceneObject>();
    o->name_ = src->name_;
    o->active_self_ = src->active_self_;
    o->layer_ = src->layer_;
    o->scene_ = scene;
    Transform* st = src->transform_;
    std::shared_ptr<Component> tc = st->cloner_ ? st->cloner_(*st) : std::make_shared<Transform>(*st);
    auto* t = static_cast<Transform*>(tc.get());
    t->object_ = o.get();
    t->cloner_ = st->cloner_;
    t->parent_ = parent_copy;
    if (parent_copy != nullptr) parent_copy->children_.push_back(t);
    o->components_.push_back(tc);
    o->transform_ = t;
    map.copies[src->GetInstanceID()] = o;
    map.copies[st->GetInstanceID()] = tc;
    reg.AddObjectRecord(o);
    reg.AddComponentRecord(tc);
    // Starts at 1 because the transform at index 0 was copied above. A component that cannot be
    // copied is logged and left out, and the rest of the object is still cloned.
    for (size_t i = 1; i < src->components_.size(); ++i) {
      Component* c = src->components_[i].get();
      if (!c->IsAlive()) continue;
      std::shared_ptr<Component> copy = c->cloner_ ? c->cloner_(*c) : nullptr;
      if (!copy) {
        LogSceneObjectError("Instantiate: the component '" + TypeName(typeid(*c)) + "' of '" + src->name_ +
                 "' cannot be copied");
        continue;
      }
      copy->object_ = o.get();
      copy->cloner_ = c->cloner_;
      o->components_.push_back(copy);
      o->ForgetLookups();
      reg.AddComponentRecord(copy);
      map.copies[c->GetInstanceID()] = copy;
      map.made.push_back(copy);
    }
    for (Transform* child : st->children_) {
      SceneObject* co = child->object_;
      if (co == nullptr || !co->IsAlive() || co->destroying_) continue;
      CloneTree(reg, co, t, scene, map);
    }
    return o.get();
  }

  static SceneObject* Clone(SceneObject* src, Transform* parent, Placement placement, Vector3 position,
                            Quaternion rotation, CloneMap& map) {
    if (src == nullptr || !src->IsAlive() || src->transform_ == nullptr) return nullptr;
    MarkAsCloneSource(src);
    // An unusable parent is treated as none, so the copy becomes a root in the target scene for
    // new objects.
    if (parent != nullptr && (!parent->IsAlive() || parent->object_ == nullptr)) parent = nullptr;
    auto& reg = Registry::Get();
    const int scene = parent != nullptr ? parent->object_->scene_ : reg.TargetSceneForNewObjects();
    Transform* st = src->transform_;
    const Vector3 src_pos = st->position();
    const Quaternion src_rot = st->rotation();
    const Vector3 src_lossy = st->lossyScale();
    // The tree is copied without a parent and linked afterwards. If the parent lies inside the
    // source, the walk over its children therefore never meets the copy being made.
    SceneObject* o = CloneTree(reg, src, nullptr, scene, map);
    // Only the top object is renamed; descendants keep their names, so paths below it still work.
    o->name_ += "(Clone)";
    Transform* t = o->transform_;
    if (parent != nullptr) {
      parent->children_.push_back(t);
      t->parent_ = parent;
    } else {
      reg.AddRoot(scene, o);
    }
    switch (placement) {
      case Placement::OriginalLocal:
        break;
      // Takes over position and rotation in the world but leaves the local scale as copied; only
      // KeepWorldUnderParent works the scale out again.
      case Placement::OriginalWorld:
        t->position(src_pos);
        t->rotation(src_rot);
        break;
      case Placement::KeepWorldUnderParent: {
        t->position(src_pos);
        t->rotation(src_rot);
        const Vector3 ps = parent != nullptr ? parent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        // A source with world scale 2 under a parent of 4 gets 0.5. Where the parent is flat, the
        // source's world scale itself is used.
        t->local_scale_ = {div(src_lossy.x, ps.x), div(src_lossy.y, ps.y), div(src_lossy.z, ps.z)};
        t->WorldChanged();
        break;
      }
      case Placement::Given:
        t->position(position);
        t->rotation(rotation);
        break;
    }
    // References can be redirected only once the whole tree is copied, as a component may refer to
    // a later sibling. It must happen before SyncTree, or code run there would act on the
    // original's objects.
    for (auto& c : map.made) c->VisitReferences(map);
    reg.SyncTree(o);
    return o;
  }
};

Ref<SceneObject> ObjectOps::Instantiate(const Ref<SceneObject>& original) {
  CloneMap map;
  return Ref<SceneObject>(Cloner::Clone(original.Get(), nullptr, Placement::OriginalWorld, {}, {}, map));
}

Ref<SceneObject> ObjectOps::Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                                        bool instantiateInWorldSpace) {
  CloneMap map;
  Transform* p = parent.Get();
  // Without a parent the choice of space has no meaning, and the source's world position and
  // rotation are used.
  const Placement placement = p == nullptr              ? Placement::OriginalWorld
                              : instantiateInWorldSpace ? Placement::KeepWorldUnderParent
                                                        : Placement::OriginalLocal;
  return Ref<SceneObject>(Cloner::Clone(original.Get(), p, placement, {}, {}, map));
}

Ref<SceneObject> ObjectOps::Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                        const Ref<Transform>& parent) {
  CloneMap map;
  return Ref<SceneObject>(Cloner::Clone(original.Get(), parent.Get(), Placement::Given, position, rotation, map));
}

// Clones the component's whole object with its children, then finds the copy of this component by
// the original's id. The result is empty if that component could not be copied.
Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent,
                                    bool instantiateInWorldSpace) {
  Component* c = original.Get();
  if (c == nullptr) return {};
  SceneObject* src = c->sceneObject().Get();
  if (src == nullptr) return {};
  CloneMap map;
  Transform* p = parent.Get();
  const Placement placement = p == nullptr              ? Placement::OriginalWorld
                              : instantiateInWorldSpace ? Placement::KeepWorldUnderParent
                                                        : Placement::OriginalLocal;
  if (Cloner::Clone(src, p, placement, {}, {}, map) == nullptr) return {};
  auto it = map.copies.find(c->GetInstanceID());
  if (it == map.copies.end()) return {};
  return Ref<Object>(it->second).As<Component>();
}

}  // namespace Engine
