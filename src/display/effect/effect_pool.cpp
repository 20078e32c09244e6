/*
 * Lends out effect instances by template name and takes them back for reuse. EffectPool::Get pops
 * a frame through the shared instance's map, which gains an entry, possibly an empty one, at the
 * first request of a name, and wraps the frame in a handler. The handler forwards calls until the
 * frame goes back through EffectPool::Push to the entry of the same name. Killing a frame on its
 * way back can run callbacks that return it again, so EffectFramePool records the returns under
 * way. Arrange must run on a handler already owned by a shared_ptr, before the caller adds
 * callbacks.
 */
#include "display/effect/effect_pool.h"

#include <algorithm>
#include <iterator>

#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Effect::EffectFrame {

namespace {
// The lambda runs once, when this unit's statics are initialized, and registers both component
// types under their full names.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<EffectPool>(EffectPool::FullName);
  Engine::TemplateTypes::Register<Storage::EffectFramePool>("Zov.Effect.EffectFrame.Storage.EffectFramePool");
  return true;
}();

constexpr const char* kLogPrefix = "=== [EffectPool] === ";

// Returns a reference to the stored slot, so Instance can fill it and OnDisable can empty it in
// place.
Engine::Ref<EffectPool>& CachedInstance() {
  static Engine::ResettableStatic<Engine::Ref<EffectPool>> instance("Zov.Effect.EffectFrame.EffectPool");
  return *instance;
}

// Called after SetParent, so the zero position, identity rotation and unit scale are relative to
// the new parent.
void ResetLocal(const Engine::Ref<Engine::Transform>& t) {
  t->localPosition(Engine::Vector3::zero());
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3{1, 1, 1});
}

Engine::Ref<Engine::Transform> NewChild(const Engine::Ref<Engine::Transform>& parent, const std::string& name) {
  Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
  Engine::Ref<Engine::Transform> t = object->transform();
  t->SetParent(parent, false);
  ResetLocal(t);
  return t;
}
}  // namespace

// ---- EffectFramePool ----

namespace Storage {

EffectFramePool::EffectFramePool(const EffectFramePool& other) : Engine::Component(other) {}
EffectFramePool::~EffectFramePool() = default;

void EffectFramePool::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_resource), v(_pooledEffectParent);
  for (auto& frame : _pooledEffectFrames) v(frame);
}

// Push needs this parent and keeps nothing without it, so it has to exist before Initialize
// preloads. It is inactive, so idle frames below it are neither drawn nor updated.
void EffectFramePool::Awake() {
  _pooledEffectFrames.clear();
  _pooledEffectParent = NewChild(transform(), "pooled_parent");
  _pooledEffectParent->sceneObject()->SetActive(false);
}

// Dropping the template is what closes the pool: from here Pop returns none and Push keeps
// nothing. _returning is left alone, because a Push that is still inside Kill looks up its own
// record afterwards.
void EffectFramePool::OnDisable() {
  _resource = {};
  _pooledEffectFrames.clear();
}

Engine::Ref<EffectFramePool> EffectFramePool::CreateEffectFramePool(
    const Engine::Ref<Frames::EffectFrameBase>& templateFrame, const Engine::Ref<Engine::Transform>& parent,
    int preloadCount) {
  const std::string name = templateFrame && templateFrame->sceneObject() ? templateFrame->sceneObject()->name() : "";
  Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
  Engine::Ref<EffectFramePool> pool = object->AddComponent<EffectFramePool>();
  object->transform()->SetParent(parent, false);
  ResetLocal(object->transform());
  // Comes last, since preloading ends in Push, which needs the parent made by Awake.
  pool->Initialize(templateFrame, preloadCount);
  return pool;
}

// The capacity is a number of idle frames to make in advance, not a limit: 3 makes three frames
// now, 0 leaves the first to Pop, and Pop goes on making more when none is idle. A null template
// leaves _resource empty, so the pool never yields a frame.
EffectFramePool& EffectFramePool::Initialize(const Engine::Ref<Frames::EffectFrameBase>& templateFrame, int capacity) {
  if (!templateFrame) return *this;
  _resource = templateFrame->sceneObject();
  _capacity = capacity;
  while (static_cast<int>(_pooledEffectFrames.size()) < _capacity) Create();
  return *this;
}

Engine::Ref<Frames::EffectFrameBase> EffectFramePool::Pop() {
  if (!_resource) return {};
  if (_pooledEffectFrames.empty()) Create();
  // Create adds nothing when the instance could not be made or has no frame component, so the list
  // is tested again.
  if (_pooledEffectFrames.empty()) return {};
  Engine::Ref<Frames::EffectFrameBase> frame = _pooledEffectFrames.back();
  _pooledEffectFrames.pop_back();
  // The frame still sits under the inactive parent here; it shows only after the caller gives it
  // another one.
  return frame;
}

void EffectFramePool::Create() {
  if (!_resource) return;
  Engine::Ref<Engine::SceneObject> instance = Engine::Instantiate(_resource);
  if (!instance) return;
  Engine::Ref<Frames::EffectFrameBase> frame = instance->GetComponent<Frames::EffectFrameBase>();
  ++_nextId;
  // Numbers grow over the pool's life and are not reused: a template named Spark gives "Spark
  // (1)", then "Spark (2)".
  instance->name(_resource->name() + " (" + std::to_string(_nextId) + ")");
  // A new instance enters through the same path as a returned one, so it too is killed, parented
  // and stripped of its owner before its first use.
  Push(frame);
}

void EffectFramePool::Push(const Engine::Ref<Frames::EffectFrameBase>& frame) {
  if (!frame) return;
  const int64_t id = frame.InstanceId();
  // The record goes in before Kill so that a nested return can find it. If frame 7 is returned by
  // hand and its kill callback returns it again, the list holds 7 twice; the inner call stores the
  // frame and marks the outer record done, and the outer call then stops early.
  _returning.push_back({id, false});
  frame->Kill();
  // A kill callback may have given the same frame back first (its handler's
  // automatic return), and a later one may have taken it out again for a
  // new caller: either way this return is done, and the frame, perhaps no
  // longer idle, is left where it is.
  const auto mine = std::find_if(_returning.rbegin(), _returning.rend(), [id](const Returning& r) { return r.id == id; });
  const bool givenBackDuringKill = mine->done;
  // Searching from the back finds this call's own record, as nested calls have already removed
  // theirs. std::next(mine).base() turns the reverse iterator into a forward one to the same
  // element.
  _returning.erase(std::next(mine).base());
  if (givenBackDuringKill) return;
  // A disabled pool has forgotten its template and takes nothing back.
  if (!_resource || !_pooledEffectParent) return;
  frame->transform()->SetParent(_pooledEffectParent, false);
  frame->ForgetOwner();
  const auto same = [id](const Engine::Ref<Frames::EffectFrameBase>& f) { return f.InstanceId() == id; };
  // The list must not hold a frame twice, or two callers could pop the same one.
  if (std::none_of(_pooledEffectFrames.begin(), _pooledEffectFrames.end(), same)) _pooledEffectFrames.push_back(frame);
  // Tells the outer returns of this frame, still waiting in their Kill, that the work is done.
  for (Returning& r : _returning) {
    if (r.id == id) r.done = true;
  }
}

}  // namespace Storage

// ---- EffectHandlerCore ----

EffectHandlerCore::EffectHandlerCore(Engine::Ref<Frames::EffectFrameBase> frame, std::string effectName,
                                     RestoreFunction restore, bool isAutoPush)
    : _effectFrame(std::move(frame)),
      _effectName(std::move(effectName)),
      _isOnPool(!_effectFrame),
      _functionRestorePool(std::move(restore)),
      _isAutoPush(isAutoPush) {}

// Takes the destroy listener off the scene object, so it does not outlive the handler there.
EffectHandlerCore::~EffectHandlerCore() { _cancelableOnDestroy.Dispose(); }

// Needs an existing shared_ptr owner, since shared_from_this fails without one; that rules out
// doing this in the constructor. The callbacks hold the handler strongly and the handler holds the
// frame, a cycle that lets a caller drop its handler while the effect plays on.
void EffectHandlerCore::Arrange() {
  if (!_isAutoPush || !_effectFrame) return;
  // Before any callback of the caller: the frame is back in its pool when
  // the caller's end or kill callbacks run.
  std::shared_ptr<EffectHandlerCore> self = shared_from_this();
  Frames::FrameCallback restore = Frames::MakeFrameCallback([self] { self->RestoreToPool(); });
  _restoreCallback = restore;
  _effectFrame->AddOnEnd(restore);
  _effectFrame->AddOnKill(restore);
  _effectFrame->AddOnInActivate(Frames::MakeFrameCallback([self] { self->OnInActivate(); }));
  Engine::Ref<Engine::SceneObject> object = _effectFrame->sceneObject();
  // Weak, so the destroy listener alone does not keep the handler alive.
  std::weak_ptr<EffectHandlerCore> weak = self;
  const auto handle = object->onDestroy().AddListener([weak] {
    if (auto handler = weak.lock()) handler->Dispose();
  });
  // Holds the scene object itself, so removal works whatever _effectFrame refers to by then, and
  // does nothing once the object is gone.
  _cancelableOnDestroy = Rx::Disposable::Create([object, handle] {
    if (object) object->onDestroy().RemoveListener(handle);
  });
}

bool EffectHandlerCore::IsValid() const { return !_isOnPool && static_cast<bool>(_effectFrame); }

// Tests only the frame and not _isOnPool, so it still answers between a deactivation and the
// delayed return.
bool EffectHandlerCore::PlayOnAwake() const { return _effectFrame ? _effectFrame->PlayOnAwake() : false; }

void EffectHandlerCore::PlayOnAwake(bool value) {
  if (CheckValid()) _effectFrame->PlayOnAwake(value);
}

bool EffectHandlerCore::IsPlaying() const { return CheckValid() && _effectFrame->IsPlaying(); }

// Like the other chained calls, does nothing on an invalid handler and still returns it, so a
// chain needs no check in between.
EffectHandlerCore& EffectHandlerCore::SetParent(const Engine::Ref<Engine::Transform>& parent,
                                                Engine::Vector3 localPosition, Engine::Quaternion localRotation) {
  if (CheckValid()) _effectFrame->SetParent(parent, localPosition, localRotation);
  return *this;
}

EffectHandlerCore& EffectHandlerCore::AddOnEnd(const Frames::FrameCallback& callback) {
  if (CheckValid()) _effectFrame->AddOnEnd(callback);
  return *this;
}
EffectHandlerCore& EffectHandlerCore::RemoveOnEnd(const Frames::FrameCallback& callback) {
  if (CheckValid()) _effectFrame->RemoveOnEnd(callback);
  return *this;
}
EffectHandlerCore& EffectHandlerCore::AddOnKill(const Frames::FrameCallback& callback) {
  if (CheckValid()) _effectFrame->AddOnKill(callback);
  return *this;
}
EffectHandlerCore& EffectHandlerCore::RemoveOnKill(const Frames::FrameCallback& callback) {
  if (CheckValid()) _effectFrame->RemoveOnKill(callback);
  return *this;
}
EffectHandlerCore& EffectHandlerCore::Play() {
  if (CheckValid()) _effectFrame->Play();
  return *this;
}
// With automatic return the kill callback runs RestoreToPool, so the handler may already be
// invalid when this returns.
EffectHandlerCore& EffectHandlerCore::Kill() {
  if (CheckValid()) _effectFrame->Kill();
  return *this;
}

// Deactivated while in use: invalid at once, given back a frame update
// later (not from inside the deactivation).
void EffectHandlerCore::OnInActivate() {
  if (!IsValid()) return;
  _isOnPool = true;
  const Frames::FrameCallback restore = _restoreCallback.lock();
  // The return is now left to the posted call; without these removals an end or kill before that
  // update would give the frame back as well.
  _effectFrame->RemoveOnEnd(restore);
  _effectFrame->RemoveOnKill(restore);
  std::shared_ptr<EffectHandlerCore> self = shared_from_this();
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, [self] { self->RestoreToPool(); });
}

void EffectHandlerCore::RestoreToPool() {
  // Set before the restore, so that a deactivation caused by putting the frame away is ignored by
  // OnInActivate.
  _isOnPool = true;
  // Copies, because the restore can run kill callbacks that reach this method again, and the
  // Dispose of the nested call clears both members.
  Engine::Ref<Frames::EffectFrameBase> frame = _effectFrame;
  RestoreFunction restore = _functionRestorePool;
  if (frame && restore) restore(frame, _effectName);
  Dispose();
}

// Only lets go of the frame and does not return it; RestoreToPool does that first. Can be called
// again, as everything it touches is left empty.
void EffectHandlerCore::Dispose() {
  _cancelableOnDestroy.Dispose();
  _cancelableOnDestroy = Rx::Disposable();
  _effectFrame = {};
  _functionRestorePool = nullptr;
}

// ---- EffectPool ----

EffectPool::EffectPool(const EffectPool& other) : Engine::Component(other) {}
EffectPool::~EffectPool() = default;

void EffectPool::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_cachedPoolParent);
  for (auto& [name, pool] : _framePool) v(pool);
}

void EffectPool::Awake() {
  (void)kTypes;
  _framePool.clear();
}

// Compares instance ids so that only the shared pool empties the shared slot; disabling another
// EffectPool leaves it in place. Clearing the map also forgets the names noted as missing.
void EffectPool::OnDisable() {
  Engine::Ref<EffectPool>& cached = CachedInstance();
  if (cached.InstanceId() == Engine::Ref<EffectPool>(this).InstanceId()) cached = {};
  _framePool.clear();
}

// Prefers the cached pool, then one already in the scene, and creates an object for it last.
Engine::Ref<EffectPool> EffectPool::Instance() {
  Engine::Ref<EffectPool>& cached = CachedInstance();
  if (cached) return cached;
  cached = Engine::FindObjectOfType<EffectPool>();
  if (!cached) cached = Engine::SceneObject::Create("EffectPool")->AddComponent<EffectPool>();
  return cached;
}

Engine::Ref<Engine::Transform> EffectPool::poolParent() {
  if (!_cachedPoolParent) _cachedPoolParent = NewChild(transform(), "pool parent");
  return _cachedPoolParent;
}

Engine::Ref<Frames::EffectFrameBase> EffectPool::GetFrame(const std::string& effectName) {
  if (effectName.empty()) {
    // Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
    std::string line(kLogPrefix);
    line.append("the effect name is null");
    Debug::LogError(line);
    return {};
  }
  return PopEffectFrame(effectName);
}

Engine::Ref<Frames::EffectFrameBase> EffectPool::PopEffectFrame(const std::string& effectName) {
  if (effectName.empty()) return {};
  Engine::Ref<EffectPool> pool = Instance();
  auto it = pool->_framePool.find(effectName);
  if (it == pool->_framePool.end()) {
    Engine::Ref<Storage::EffectFramePool> framePool;
    if (Engine::Ref<Frames::EffectFrameBase> templateFrame = GetEffectFrameTemplate(effectName)) {
      framePool = Storage::EffectFramePool::CreateEffectFramePool(templateFrame, pool->poolParent(), 0);
    }
    // Stored even when framePool is empty: the empty entry makes later requests of a missing name
    // skip the load and its error.
    it = pool->_framePool.emplace(effectName, framePool).first;
  }
  return it->second ? it->second->Pop() : Engine::Ref<Frames::EffectFrameBase>();
}

void EffectPool::ReportKindMismatch(const Engine::Ref<Frames::EffectFrameBase>& frame, const std::string& effectName,
                                    const std::string& frameType) {
  Debug::LogError(std::string(kLogPrefix) + effectName + ": the effect frame component " + frameType +
                  " cannot be found in the template");
  Push(frame, effectName);
}

// A missing asset and an asset without a frame component are logged differently, but both give an
// empty reference.
Engine::Ref<Frames::EffectFrameBase> EffectPool::GetEffectFrameTemplate(const std::string& effectName) {
  Engine::Ref<Engine::SceneObject> asset = ::Core_::Manager_::Storage_::Pool::LoadBundleAsset(
      static_cast<int>(::BundleDefine::bundleKind::effects_prefabs), effectName);
  if (!asset) {
    Debug::LogError(std::string(kLogPrefix) + effectName + ": no effect template of this name can be found");
    return {};
  }
  Engine::Ref<Frames::EffectFrameBase> frame = asset->GetComponent<Frames::EffectFrameBase>();
  if (!frame) {
    Debug::LogError(std::string(kLogPrefix) + effectName + ": the effect frame component cannot be found in the template");
  }
  return frame;
}

// Reads the cached slot instead of calling Instance, so a late return never creates a new pool.
// Without a pool, or for a name it has no frame pool for, the frame is left as it is.
void EffectPool::Push(const Engine::Ref<Frames::EffectFrameBase>& frame, const std::string& effectName) {
  Engine::Ref<EffectPool>& cached = CachedInstance();
  if (!cached) return;
  auto it = cached->_framePool.find(effectName);
  if (it != cached->_framePool.end() && it->second) it->second->Push(frame);
}

}  // namespace Zov::Effect::EffectFrame
