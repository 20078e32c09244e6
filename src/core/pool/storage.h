#pragma once
// A self-contained pooling facility for scene objects loaded from resource
// paths: the process-wide Storage keeps one Pool per path (an object named
// after the path's file name, with an active child "[Pop]" for members in
// use and an inactive child "[Push]" for idle ones), and every pooled object
// carries a PoolMember that knows its pool and returns itself at once, after
// a delay, or once a condition holds (its particle systems have finished,
// say). Idle members are a stack: the last pushed is popped first. A path
// whose resource does not load gives empty placeholder objects named after
// the file. Storage, pools and members live until the application ends.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"

namespace Core_::Manager_::Storage_ {

enum class PushConditionType : int32_t { None = 0, ParticleSystemEnd = 1 };

// True: the member may be pushed now.
using PushCondition = std::function<bool()>;

class Pool;
class PoolMember;

class Storage : public Engine::Component {
 public:
  Storage() = default;
  Storage(const Storage&) : Engine::Component() {}

  // The registered storage: the first active one in the loaded scenes, or a
  // new "[Singleton] - Storage"; it survives scene loads. None after the
  // application quit.
  static Engine::Ref<Storage> instance();

  // The pool of the path, made when it does not exist (not for an empty path).
  Engine::Ref<Pool> MakePool(const std::string& resources_path);
  // A member of the path's pool, remembered as popped.
  Engine::Ref<PoolMember> Pop(const std::string& resources_path);

  // Forgets the member as popped and pushes it (with its nested members).
  static void PushImmediate(const Engine::Ref<PoolMember>& member);
  static void PushImmediate(const Engine::Ref<Engine::SceneObject>& sceneObject);
  // Each member of the list once; without a list every popped member.
  void PushImmediateAll(const std::vector<Engine::Ref<PoolMember>>& members);
  void PushImmediateAll();
  // The popped members that exist and are named so.
  void PushImmediateAll(const std::string& resource_name);
  // The popped members that exist and carry a T.
  template <class T>
  void PushImmediateAll() {
    std::vector<Engine::Ref<PoolMember>> matching;
    for (const auto& m : _popPoolMembers) {
      if (m && MemberObject(m)->template GetComponent<T>()) matching.push_back(m);
    }
    PushImmediateAll(matching);
  }

  std::vector<Engine::Ref<PoolMember>> GetAllPopObject(const std::string& resource_name) const;
  // The T of each popped member that exists, is active and enabled and has one.
  template <class T>
  std::vector<Engine::Ref<T>> GetAllPopObject() const {
    std::vector<Engine::Ref<T>> out;
    for (const auto& m : _popPoolMembers) {
      if (auto t = GetObjectByPoolMember<T>(m)) out.push_back(t);
    }
    return out;
  }
  int GetPopCount(const std::string& resource_name) const;
  // Popped members that exist and have a T, active or not.
  template <class T>
  int GetPopCount() const {
    int n = 0;
    for (const auto& m : _popPoolMembers) {
      if (m && MemberObject(m)->template GetComponent<T>()) ++n;
    }
    return n;
  }
  template <class T>
  static bool IsObjectByPoolMember(const Engine::Ref<PoolMember>& member) {
    return static_cast<bool>(GetObjectByPoolMember<T>(member));
  }
  template <class T>
  static Engine::Ref<T> GetObjectByPoolMember(const Engine::Ref<PoolMember>& member) {
    if (!member || !IsActiveAndEnabled(member)) return {};
    return MemberObject(member)->template GetComponent<T>();
  }

  // True when no particle system on the member's object or below it (inactive
  // ones included) is alive.
  static bool ParticleSystemEnd(const Engine::Ref<PoolMember>& member);
  // A new root object; its transform.
  static Engine::Ref<Engine::Transform> CreateSceneObject(bool active, const std::string& name);

  const std::vector<Engine::Ref<PoolMember>>& popPoolMembers() const { return _popPoolMembers; }

 protected:
  void Awake() override;
  void OnApplicationQuit() override;

 private:
  static Engine::Ref<Engine::SceneObject> MemberObject(const Engine::Ref<PoolMember>& member);
  static bool IsActiveAndEnabled(const Engine::Ref<PoolMember>& member);
  void Forget(const Engine::Ref<PoolMember>& member);

  std::map<std::string, Engine::Ref<Pool>> _pools;
  std::vector<Engine::Ref<PoolMember>> _popPoolMembers;
};

class Pool : public Engine::Component {
 public:
  static constexpr int DEFAULT_CAPACITY = 16;

  Pool() = default;
  Pool(const Pool&) : Engine::Component() {}

  // The preload count and first stack capacity (0 reads as 16 and stays so).
  int currentCapacity();
  // The idle members (made on first use).
  std::vector<Engine::Ref<PoolMember>>& push();

  // An idle member, or a new clone of the template; none when the path is
  // empty or no member can be made.
  Engine::Ref<PoolMember> Pop();
  // Puts a member that exists and is not idle yet under "[Push]" and on the stack.
  void Push(const Engine::Ref<PoolMember>& member);
  // Whether the path is set; loads the template first (a placeholder when
  // the resource does not load).
  bool CheckAndLoadResource();
  // The same, with the template taken from the effects template bundle
  // through the bundle loader (a placeholder when there is no loader or the
  // asset does not load).
  bool CheckAndLoadBundle();

  // The bundle kind of the effects templates.
  static constexpr int kEffectsBundleKind = 20;
  // How the bundle form reaches the asset-bundle manager, which lives in the
  // start-up layer above this one: (bundle kind, asset path) to a template.
  using BundleLoader = std::function<Engine::Ref<Engine::SceneObject>(int bundleKind, const std::string& path)>;
  static void SetBundleLoader(BundleLoader loader);
  // A template of any bundle kind through that loader; none without a loader
  // or when the asset does not load.
  static Engine::Ref<Engine::SceneObject> LoadBundleAsset(int bundleKind, const std::string& path);

  Pool& SetResourcePath(const std::string& path);
  Pool& SetCapacity(int capacity);
  Pool& SetPopParent(const Engine::Ref<Engine::Transform>& transform);
  Pool& SetPushParent(const Engine::Ref<Engine::Transform>& transform);
  Pool& SetParent(const Engine::Ref<Engine::Transform>& transform);
  template <class T>
  Pool& AddComponent() {
    const Engine::ComponentType* type = &Engine::ComponentType::Of<T>();
    for (const auto* t : _addComponents) {
      if (*t == *type) return *this;
    }
    _addComponents.push_back(type);
    return *this;
  }

  const std::string& resourcePath() const { return _resourcePath; }
  Engine::Ref<Engine::SceneObject> resource() const { return _resource; }
  int poolMemberUID() const { return _poolMemberUID; }
  Engine::Ref<Engine::Transform> PopParent() const { return PopParent_; }
  Engine::Ref<Engine::Transform> PushParent() const { return PushParent_; }

 protected:
  // The first frame: fill up to the capacity.
  void Start() override;

 private:
  // The template from `load` on first use, else a placeholder; false for an empty path.
  bool LoadTemplate(const std::function<Engine::Ref<Engine::SceneObject>()>& load);

  std::string _resourcePath;
  Engine::Ref<Engine::SceneObject> _resource;
  int _currentCapacity = 0;
  int _poolMemberUID = 0;
  Engine::Ref<Engine::Transform> PushParent_;
  Engine::Ref<Engine::Transform> PopParent_;
  std::vector<Engine::Ref<PoolMember>> _push;
  bool _pushMade = false;
  std::vector<const Engine::ComponentType*> _addComponents;
};

class PoolMember : public Engine::Component {
 public:
  using AfterPush = std::function<void(const Engine::Ref<PoolMember>&)>;

  PoolMember() = default;
  PoolMember(const PoolMember&) : Engine::Component() {}

  PoolMember& SetPopParent(const Engine::Ref<Engine::Transform>& transform);
  PoolMember& SetPoolGroup(const Engine::Ref<Pool>& pool);
  PoolMember& SetID(int id);
  // Under `transform` (world placement kept), or under the pop parent when none.
  PoolMember& SetParent(const Engine::Ref<Engine::Transform>& transform = {});
  PoolMember& SetName(const std::string& name);
  PoolMember& AddComponent(const Engine::ComponentType& type);
  template <class T>
  PoolMember& AddComponent() {
    return AddComponent(Engine::ComponentType::Of<T>());
  }
  // Runs once after the next push.
  PoolMember& AddOnAfterPush(AfterPush callback);
  PoolMember& SetPushCondition(PushConditionType type);
  PoolMember& SetPushCondition(PushCondition condition);
  PoolMember& SetPsuhDelay(float seconds);

  int id() const { return _id; }
  Engine::Ref<Pool> pool() const { return _pool; }
  bool EqualName(const std::string& name) const;

  // Pushes now when it may (see IsPushImmediate), else after the delay and
  // once the condition holds; a second Push restarts the wait.
  void Push();
  // This member's pooled descendants first (active ones, in hierarchy order),
  // then this member: into their pools, each with its after-push callbacks.
  void PushImmediate();
  // No delay and no condition (or it holds), or an object that is not active
  // in the hierarchy (it could run no routine).
  bool IsPushImmediate() const;
  bool IsPushPending() const;
  void SceneDestroyAutoPush(const std::string& scene_name);

 protected:
  void Awake() override;
  void OnApplicationQuit() override;

 private:
  friend class Pool;
  static void PushOne(const Engine::Ref<PoolMember>& member);
  static bool ConditionHolds(const Engine::Ref<PoolMember>& member);
  static Engine::Routine PushLater(Engine::Ref<PoolMember> member, float delay);

  Engine::Ref<Pool> _pool;
  Engine::RoutineHandle _pushRoutine;
  std::vector<AfterPush> _onAfterPush;
  float _pushDelay = 0.0f;
  Engine::Ref<Engine::Transform> _transform;
  Engine::Ref<Engine::SceneObject> _sceneObject;
  Engine::Ref<Engine::Transform> _popParent;
  PushCondition _pushCondition;
  int _id = 0;
};

}  // namespace Core_::Manager_::Storage_
