/*
 * Lends out clones of templates by resource path and takes them back. Storage::Pop finds or makes
 * the Pool of the path, the pool reuses an idle member or clones its template, and the storage
 * lists the result as popped. A member returns through Storage::PushImmediate, which takes it off
 * that list first, or through its own Push, which may wait in a routine; both routes end in
 * PushOne, where the member joins its pool's idle stack before its callbacks run. The template is
 * settled by the first load that a Pop, Start or explicit check triggers, so the path and any
 * bundle load must come before that.
 */
#include "core/pool/storage.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/template.h"

namespace Core_::Manager_::Storage_ {

namespace {

struct StorageState {
  Engine::Ref<Storage> _instance;
  bool _isApplicationQuit = false;        // the storage's
  bool _memberIsApplicationQuit = false;  // the members'
};

StorageState& State() {
  static Engine::ResettableStatic<StorageState> state("_Core._Manager._Storage");
  return *state;
}

// Cuts after the last slash of either kind and keeps any extension: "fx/hit/spark" has its last
// slash at 6 and gives "spark", while "fx/" gives an empty name.
std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Engine::Ref<Engine::Transform> NewChild(const Engine::Ref<Engine::Transform>& parent, const std::string& name,
                                        bool active) {
  Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create(name);
  o->transform()->SetParent(parent, false);
  o->SetActive(active);
  return o->transform();
}

}  // namespace

// ---------------------------------------------------------------- storage

Engine::Ref<Storage> Storage::instance() {
  StorageState& s = State();
  // Once the quit flag is set nothing is searched for or created; whatever is registered is
  // returned as it stands.
  if (!s._isApplicationQuit && !s._instance) {
    Engine::Ref<Storage> found = Engine::FindObjectOfType<Storage>();
    if (!found) found = Engine::SceneObject::Create("[Singleton] - Storage")->AddComponent<Storage>();
    s._instance = found;
    if (found) Engine::DontDestroyOnLoad(found->sceneObject());
  }
  return s._instance;
}

void Storage::Awake() {
  // Clearing the flag lets instance() find or create a storage again after an earlier quit.
  State()._isApplicationQuit = false;
  _pools.clear();
  _popPoolMembers.clear();
}

void Storage::OnApplicationQuit() { State()._isApplicationQuit = true; }

Engine::Ref<Pool> Storage::MakePool(const std::string& resources_path) {
  auto it = _pools.find(resources_path);
  // An entry whose pool object was destroyed fails the second test, so a new pool is built and
  // replaces it below. The key is the full path: "a/spark" and "b/spark" get separate pools,
  // though both objects are named "spark".
  if (it != _pools.end() && it->second) return it->second;
  if (resources_path.empty()) return {};
  Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create(FileNameOf(resources_path));
  Engine::Ref<Pool> pool = o->AddComponent<Pool>();
  pool->SetResourcePath(resources_path);
  pool->SetPopParent(NewChild(o->transform(), "[Pop]", true));
  pool->SetPushParent(NewChild(o->transform(), "[Push]", false));
  pool->SetParent(transform());
  _pools[resources_path] = pool;
  return pool;
}

Engine::Ref<PoolMember> Storage::Pop(const std::string& resources_path) {
  Engine::Ref<Pool> pool = MakePool(resources_path);
  if (!pool) return {};
  Engine::Ref<PoolMember> member = pool->Pop();
  // Only members handed out here are listed. Those a pool pops for itself while filling up in
  // Start are not, so they never count as popped.
  if (member) _popPoolMembers.push_back(member);
  return member;
}

void Storage::Forget(const Engine::Ref<PoolMember>& member) {
  auto it = std::find(_popPoolMembers.begin(), _popPoolMembers.end(), member);
  if (it != _popPoolMembers.end()) _popPoolMembers.erase(it);
}

void Storage::PushImmediate(const Engine::Ref<PoolMember>& member) {
  // Reads the registered instance directly instead of calling instance(), so pushing never creates
  // a storage. Forgetting comes first, so after-push callbacks no longer find this member in the
  // popped list.
  if (Engine::Ref<Storage> s = State()._instance) s->Forget(member);
  if (member) member->PushImmediate();
}

void Storage::PushImmediate(const Engine::Ref<Engine::SceneObject>& sceneObject) {
  PushImmediate(sceneObject ? sceneObject->GetComponent<PoolMember>() : Engine::Ref<PoolMember>());
}

void Storage::PushImmediateAll(const std::vector<Engine::Ref<PoolMember>>& members) {
  std::vector<Engine::Ref<PoolMember>> done;
  for (const auto& m : members) {
    // A member listed twice is pushed once. A second push could take it back after a callback of
    // the first push had already popped it again.
    if (std::find(done.begin(), done.end(), m) != done.end()) continue;
    done.push_back(m);
    PushImmediate(m);
  }
}

void Storage::PushImmediateAll() {
  // The copy is needed because each push erases from _popPoolMembers, which would invalidate a
  // loop running over the list itself.
  const std::vector<Engine::Ref<PoolMember>> all = _popPoolMembers;
  PushImmediateAll(all);
}

void Storage::PushImmediateAll(const std::string& resource_name) { PushImmediateAll(GetAllPopObject(resource_name)); }

std::vector<Engine::Ref<PoolMember>> Storage::GetAllPopObject(const std::string& resource_name) const {
  std::vector<Engine::Ref<PoolMember>> out;
  for (const auto& m : _popPoolMembers) {
    // Compares the object's present name, not the path: a member renamed with SetName is no longer
    // found under its template's name.
    if (m && MemberObject(m)->name() == resource_name) out.push_back(m);
  }
  return out;
}

int Storage::GetPopCount(const std::string& resource_name) const {
  return static_cast<int>(GetAllPopObject(resource_name).size());
}

Engine::Ref<Engine::SceneObject> Storage::MemberObject(const Engine::Ref<PoolMember>& member) {
  return member->sceneObject();
}

bool Storage::IsActiveAndEnabled(const Engine::Ref<PoolMember>& member) { return member->isActiveAndEnabled(); }

// A member that no longer exists, or one without particle systems, counts as ended, so a push
// waiting on this does not wait for ever.
bool Storage::ParticleSystemEnd(const Engine::Ref<PoolMember>& member) {
  if (!member) return true;
  for (const auto& ps : member->sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    if (ps->IsAlive()) return false;
  }
  return true;
}

Engine::Ref<Engine::Transform> Storage::CreateSceneObject(bool active, const std::string& name) {
  Engine::Ref<Engine::SceneObject> o = Engine::SceneObject::Create(name);
  o->SetActive(active);
  return o->transform();
}

// ---------------------------------------------------------------- pool

int Pool::currentCapacity() {
  if (_currentCapacity == 0) _currentCapacity = DEFAULT_CAPACITY;
  return _currentCapacity;
}

std::vector<Engine::Ref<PoolMember>>& Pool::push() {
  if (!_pushMade) {
    // The capacity may be negative, and converting that to size_t would ask for a huge
    // reservation; it is raised to 0. A SetCapacity after this first use no longer affects the
    // reservation, only the count Start reads.
    _push.reserve(static_cast<size_t>(std::max(currentCapacity(), 0)));
    _pushMade = true;
  }
  return _push;
}


// A function-local static, built on first use and shared by all pools, so a loader can be set
// before any pool exists.
static Pool::BundleLoader& BundleLoaderSlot() {
  static Pool::BundleLoader loader;
  return loader;
}

void Pool::SetBundleLoader(BundleLoader loader) { BundleLoaderSlot() = std::move(loader); }

Engine::Ref<Engine::SceneObject> Pool::LoadBundleAsset(int bundleKind, const std::string& path) {
  const BundleLoader& load = BundleLoaderSlot();
  return load ? load(bundleKind, path) : Engine::Ref<Engine::SceneObject>();
}

bool Pool::LoadTemplate(const std::function<Engine::Ref<Engine::SceneObject>()>& load) {
  if (_resourcePath.empty()) return false;
  // While a template is held, `load` is not called. Whichever of CheckAndLoadResource and
  // CheckAndLoadBundle runs first therefore decides the source, and Pop and Start use the resource
  // form; a placeholder also counts as held and stops later attempts.
  if (!_resource) {
    _resource = load();
    if (!_resource) {
      // A placeholder: an empty object named after the file.
      Engine::Ref<Engine::Transform> holder = NewChild(transform(), "[Resource]", true);
      _resource = NewChild(holder, FileNameOf(_resourcePath), true)->sceneObject();
    }
  }
  return true;
}

bool Pool::CheckAndLoadResource() {
  return LoadTemplate([this] { return Engine::TemplateResources::Load(_resourcePath); });
}

bool Pool::CheckAndLoadBundle() {
  return LoadTemplate([this] {
    const BundleLoader& load = BundleLoaderSlot();
    return load ? load(kEffectsBundleKind, _resourcePath) : Engine::Ref<Engine::SceneObject>();
  });
}

Engine::Ref<PoolMember> Pool::Pop() {
  if (!CheckAndLoadResource()) return {};
  std::vector<Engine::Ref<PoolMember>>& stack = push();
  Engine::Ref<PoolMember> member;
  // Takes from the top of the stack until a living member turns up, and clones only when the stack
  // has run empty. With one living member below two destroyed ones, three entries are removed and
  // nothing is cloned.
  while (!member) {
    if (!stack.empty()) {
      member = stack.back();  // destroyed meanwhile: skipped
      stack.pop_back();
      continue;
    }
    Engine::Ref<Engine::SceneObject> clone = Engine::Instantiate(_resource);
    if (!clone) return {};  // no template to clone: nothing, instead of trying for ever
    member = clone->AddComponent<PoolMember>();
    member->SetPopParent(PopParent_);
    member->SetPoolGroup(Engine::Ref<Pool>(this));
    // Ids are unique within one pool only and start at 1; a reused member keeps its id.
    member->SetID(++_poolMemberUID);
    // Extra components are added only as a clone is made, so a type registered later does not
    // reach members that already exist.
    for (const auto* type : _addComponents) {
      if (!clone->GetComponent(*type)) clone->AddComponent(*type);
    }
  }
  member->transform()->SetParent(PopParent_, true);
  // Undoes any SetName from the previous use, so that lookups by name match again.
  member->sceneObject()->name(_resource->name());
  return member;
}

void Pool::Push(const Engine::Ref<PoolMember>& member) {
  if (!member) return;
  std::vector<Engine::Ref<PoolMember>>& stack = push();
  // Pushing an idle member again changes nothing; a double entry would let two callers pop the
  // same object.
  if (std::find(stack.begin(), stack.end(), member) != stack.end()) return;
  member->transform()->SetParent(PushParent_, true);
  stack.push_back(member);
}

void Pool::Start() {
  if (!CheckAndLoadResource()) return;
  const int n = currentCapacity();
  // The members are collected before any is pushed, since pushing each at once would make the next
  // Pop return the same one. Members already idle count towards the total: with 3 idle and a
  // capacity of 16, 13 clones are made.
  std::vector<Engine::Ref<PoolMember>> made;
  for (int i = 0; i < n; ++i) {
    if (auto m = Pop()) made.push_back(m);
  }
  for (const auto& m : made) Push(m);
}

Pool& Pool::SetResourcePath(const std::string& path) {
  _resourcePath = path;
  return *this;
}

Pool& Pool::SetCapacity(int capacity) {
  _currentCapacity = capacity;
  return *this;
}

Pool& Pool::SetPopParent(const Engine::Ref<Engine::Transform>& t) {
  PopParent_ = t;
  if (t) t->SetParent(transform());
  return *this;
}

Pool& Pool::SetPushParent(const Engine::Ref<Engine::Transform>& t) {
  PushParent_ = t;
  if (t) t->SetParent(transform());
  return *this;
}

Pool& Pool::SetParent(const Engine::Ref<Engine::Transform>& t) {
  transform()->SetParent(t);
  return *this;
}

// ---------------------------------------------------------------- member

void PoolMember::Awake() {
  _transform = transform();
  _sceneObject = sceneObject();
}

void PoolMember::OnApplicationQuit() { State()._memberIsApplicationQuit = true; }

PoolMember& PoolMember::SetPopParent(const Engine::Ref<Engine::Transform>& t) {
  _popParent = t;
  return *this;
}

PoolMember& PoolMember::SetPoolGroup(const Engine::Ref<Pool>& pool) {
  _pool = pool;
  return *this;
}

PoolMember& PoolMember::SetID(int id) {
  _id = id;
  return *this;
}

PoolMember& PoolMember::SetParent(const Engine::Ref<Engine::Transform>& t) {
  transform()->SetParent(t ? t : _popParent);
  return *this;
}

PoolMember& PoolMember::SetName(const std::string& name) {
  sceneObject()->name(name);
  return *this;
}

PoolMember& PoolMember::AddComponent(const Engine::ComponentType& type) {
  if (!sceneObject()->GetComponent(type)) sceneObject()->AddComponent(type);
  return *this;
}

PoolMember& PoolMember::AddOnAfterPush(AfterPush callback) {
  // Empty callbacks are dropped here because PushOne calls each entry without checking it.
  if (callback) _onAfterPush.push_back(std::move(callback));
  return *this;
}

PoolMember& PoolMember::SetPushCondition(PushConditionType type) {
  if (type == PushConditionType::ParticleSystemEnd) {
    Engine::Ref<PoolMember> self(this);
    _pushCondition = [self] { return Storage::ParticleSystemEnd(self); };
  } else {
    // Any other type removes the condition, including a custom one set earlier; the delay is left
    // alone.
    _pushCondition = nullptr;
  }
  return *this;
}

PoolMember& PoolMember::SetPushCondition(PushCondition condition) {
  _pushCondition = std::move(condition);
  return *this;
}

PoolMember& PoolMember::SetPsuhDelay(float seconds) {
  _pushDelay = seconds;
  return *this;
}

bool PoolMember::EqualName(const std::string& name) const { return sceneObject()->name() == name; }

bool PoolMember::IsPushImmediate() const {
  // Inactivity outranks both settings: with a delay of 2 seconds and a condition that fails, an
  // inactive member is still pushed at once.
  if (!sceneObject()->activeInHierarchy()) return true;
  return _pushDelay == 0.0f && (!_pushCondition || _pushCondition());
}

bool PoolMember::IsPushPending() const { return _pushRoutine.IsValid() && Engine::Routines::IsRunning(_pushRoutine); }

void PoolMember::Push() {
  // The earlier wait is stopped even if this push turns out to be immediate; otherwise it could
  // push the member later, during its next use.
  if (_pushRoutine.IsValid()) {
    StopCoroutine(_pushRoutine);
    _pushRoutine = {};
  }
  if (IsPushImmediate()) {
    PushImmediate();
    return;
  }
  _pushRoutine = StartCoroutine(PushLater(Engine::Ref<PoolMember>(this), _pushDelay));
}

bool PoolMember::ConditionHolds(const Engine::Ref<PoolMember>& member) {
  // A copy: the condition may set another one while it runs.
  const PushCondition condition = member->_pushCondition;
  return !condition || condition();
}

// The condition is read from the member each frame, so one set or cleared
// after Push is the one that counts.
Engine::Routine PoolMember::PushLater(Engine::Ref<PoolMember> member, float delay) {
  // The delay was copied when Push started the routine, so changing it now affects only the next
  // Push. The condition is first looked at after the delay: with 2 seconds and a condition true
  // after 1, the push comes at about 2.
  if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
  while (member && !ConditionHolds(member)) co_await Engine::WaitForNextFrame();
  // The loop also ends when the member was destroyed during the wait, hence the second test.
  if (member) member->PushImmediate();
}

void PoolMember::PushOne(const Engine::Ref<PoolMember>& member) {
  if (!member) return;
  if (member->_pool) member->_pool->Push(member);
  // The callbacks are moved out before they run, so one that registers another callback neither
  // disturbs this loop nor runs it now; the new one waits for the next push. The member is already
  // idle by then, so a callback that pops from the same pool can receive it.
  std::vector<AfterPush> callbacks = std::move(member->_onAfterPush);
  member->_onAfterPush.clear();
  member->_pushRoutine = {};
  for (auto& callback : callbacks) callback(member);
}

void PoolMember::PushImmediate() {
  Engine::Ref<PoolMember> self(this);
  for (const auto& nested : sceneObject()->GetComponentsInChildren<PoolMember>()) {
    // The search returns this member too. It is left for last so that nested members move to their
    // own pools first, instead of going idle underneath it.
    if (nested == self) continue;
    PushOne(nested);
  }
  PushOne(self);
}

void PoolMember::SceneDestroyAutoPush(const std::string& scene_name) {
  // Goes through Storage rather than the member's own PushImmediate, so the member also leaves the
  // popped list.
  if (sceneObject()->scene().name() == scene_name) Storage::PushImmediate(Engine::Ref<PoolMember>(this));
}

}  // namespace Core_::Manager_::Storage_
