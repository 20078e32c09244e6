#pragma once
// Internal: the engine's object registry, component life cycle, deferred
// destruction, scenes and the routine scheduler. Game code uses the public
// headers (scene_object.h, scene_manager.h, routine.h), not this one.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine {

struct RoutineTask {
  uint64_t id = 0;
  Routine::Handle root;
  std::coroutine_handle<> resume;  // the innermost routine waiting
  WaitKind kind = WaitKind::NextFrame;
  double deadline = 0.0;
  int64_t frame = 0;
  int phase = -1;
  int64_t fixed_step = 0;
  std::function<bool()> predicate;
  Ref<Component> owner;
  bool has_owner = false;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

struct SceneData {
  int handle = 0;
  std::string name;
  int build_index = -1;
  bool loaded = false;
  bool dont_destroy = false;
  std::vector<SceneObject*> roots;
};

class Registry {
 public:
  static Registry& Get();
  static void MarkDead(Object* o) {
    o->destroyed_ = true;
    ++structure_version_;
  }
  // See SceneObject::structureVersion.
  static uint64_t structureVersion() { return structure_version_; }
  static bool HasAwoken(const Component& c) { return c.awoken_; }
  static void StructureChanged() { ++structure_version_; }

  // ---- objects and components ----
  std::shared_ptr<SceneObject> NewObject(const std::string& name, int scene);
  void AddComponentRecord(const std::shared_ptr<Component>& c);
  void AddObjectRecord(const std::shared_ptr<SceneObject>& o) { objects_.push_back(o); }
  void Sync(Component* c);
  void SyncTree(SceneObject* o);
  void DestroyObject(SceneObject* o, bool immediate);
  void DestroyComponent(Component* c, bool immediate);
  void MarkFreedTransform(Component* old_transform);
  const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  // The components of a class and its subclasses, in creation order, freed
  // ones included until the next compaction (callers filter as they would
  // over Components()). The first question for a class scans every
  // component; from then on the list follows additions and compactions, so
  // a search by class (every camera, every panel) costs what it finds, not
  // the whole world.
  const std::vector<Component*>& InstancesOf(const ComponentType& type);
  // Calls `take` with each live component of the class (and subclasses) in
  // that order: not freed, not being destroyed, on an object, and on an
  // active one unless `includeInactive`.
  void VisitLive(const ComponentType& type, bool includeInactive, void (*take)(Component*, void*), void* context);
  // Calls `take` with each live component of the class (and subclasses)
  // that is enabled on an active object, in the same order. The first
  // question for a class lists those of its components; from then on the
  // list follows each OnEnable and OnDisable, so a walk costs what is enabled
  // now, not the pooled and hidden members. While a batch or a component's
  // hooks are under way (states not yet settled) it walks every member as
  // VisitLive does. `take` must not enable or disable members of the class.
  void VisitEnabled(const ComponentType& type, void (*take)(Component*, void*), void* context);
  void ApplicationQuit();
  void GuiPass();
  // Scene objects created inside a batch get their Awake and OnEnable when
  // the outermost batch ends, in creation order.
  void BeginBatch() { ++batch_; }
  void EndBatch();
  // Immediate destructions between these free their objects at once, as
  // ever, and leave the lists' compaction to the end of the outermost hold,
  // as during a walk of the lists (see DestroyBatch).
  void HoldCompaction() { ++iterating_; }
  void ReleaseCompaction();

  // ---- scenes ----
  int TargetSceneForNewObjects();
  SceneData* SceneOf(int handle);
  void AddRoot(int scene, SceneObject* o, int index = -1);
  void RemoveRoot(SceneObject* o);
  void SetSceneOfTree(SceneObject* o, int scene);
  int DontDestroyScene();
  Scene LoadScene(const std::string& name, LoadSceneMode mode);
  bool UnloadScene(int handle, bool allow_last);
  Scene CreateScene(const std::string& name);
  void SetActiveScene(int handle);
  int active_scene_ = 0;
  std::vector<SceneData> scenes_;    // every scene ever made, by handle - 1
  std::vector<int> loaded_order_;    // loaded scenes other than the surviving one
  std::vector<std::string> build_scenes_;
  std::map<std::string, std::function<void(Scene)>> contents_;
  EngineEvent<Scene, LoadSceneMode> scene_loaded_;
  EngineEvent<Scene> scene_unloaded_;
  EngineEvent<Scene, Scene> active_scene_changed_;
  struct PendingSceneOp {
    std::shared_ptr<AsyncOperation> op;
    std::string name;
    LoadSceneMode mode;
    int unload_handle;
    int64_t frame;
    // An unload of unused assets rather than of a scene.
    bool unusedAssets = false;
  };
  std::vector<PendingSceneOp> scene_ops_;

  // ---- routines ----
  RoutineHandle StartRoutine(Routine routine, Component* owner);
  void StopRoutine(uint64_t id, const Component* owner_or_null);
  void StopOwned(const Component* owner);
  bool IsRunning(uint64_t id) const;
  size_t RoutineCount() const;
  // Drops the records of freed objects and finished routines now (when no
  // walk of the lists is running).
  void Collect();
  void Suspend(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);
  // Resumes a waiting routine now (see routine_wake.h).
  void WakeRoutine(uint64_t id);

 private:
  static inline uint64_t structure_version_ = 0;
  Registry();
  void Reset();
  void OnFixedUpdate();
  void OnUpdate();
  void OnLateUpdate();
  void OnEndOfFrame();
  void StartPass();
  void RunSceneOps();
  void FreePending();
  void FreeObject(SceneObject* o);
  void FreeComponent(Component* c);
  void Compact();
  void CallHook(Component* c, void (Component::*hook)(), const char* name);
  bool SyncStep(Component* c);
  void ResumeRoutines(Phase phase);
  void Resume(RoutineTask* t);
  void Finish(RoutineTask* t);
  void StopTask(RoutineTask* t);
  void CompactRoutines();

  std::vector<std::shared_ptr<SceneObject>> objects_;        // creation order
  std::vector<std::shared_ptr<Component>> components_;       // creation order
  // The components whose class has a step of its own (overrides the hook),
  // in creation order: each step walks only its list. A component with no
  // step (a transform, most behaviours) costs nothing per frame. Beside each
  // list, whether each member is enabled on an active object now (set as it
  // enables and disables): a step reads the flags in a row and touches only
  // the members that will run, not the pooled and hidden ones.
  struct Steppers {
    std::vector<Component*> members;  // none where a freed member was, until the holes are closed
    std::vector<uint8_t> live;
    size_t holes = 0;
  };
  enum StepList { kFixedStep, kUpdateStep, kLateStep, kGuiStep, kStepLists };
  Steppers steppers_[kStepLists];
  // Records that the component's OnEnable (live) or OnDisable was delivered:
  // in the step lists and in the enabled lists of its classes.
  void SetStepping(Component* c, bool live);
  // Adds the component to (live) or takes it out of the enabled lists of the
  // classes it belongs to that keep one.
  void KeepEnabled(Component* c, bool live);
  // The hook is a constant of each step, so its call is a plain virtual call.
  template <void (Component::*Hook)()>
  void RunSteps(StepList list, const char* name);
  struct TypeIndex {
    const ComponentType* type;
    std::vector<Component*> members;
    // Once VisitEnabled asked for the class: its members enabled on an
    // active object (OnEnable delivered without OnDisable), each with its
    // place in the order of creation, in that order.
    bool keeps_enabled = false;
    std::vector<std::pair<uint64_t, Component*>> enabled;
  };
  std::vector<TypeIndex> type_index_;
  std::unordered_map<const ComponentType*, uint32_t> type_index_at_;
  // Every component also sits in the bucket of its own class (the most
  // derived one), and each bucket knows which of the classes asked for it
  // belongs to. A class asked for the first time is tested once per bucket,
  // not once per component of the world (a world with every frame's template
  // holds a few hundred classes and hundreds of thousands of components), and
  // a new component joins the lists of its bucket with no type test at all.
  struct ClassBucket {
    const std::type_info* type;
    // Each member with its place in the order of creation, so that the
    // buckets of one asked-for class merge into creation order.
    std::vector<std::pair<uint64_t, Component*>> members;
    std::vector<uint32_t> in;  // the entries of type_index_ this class belongs to
    uint32_t tested = 0;       // the entries of type_index_ [0, tested) tested against it
    bool keeps_enabled = false;  // one of the entries in `in` keeps an enabled list
  };
  std::vector<ClassBucket> buckets_;
  std::unordered_map<const std::type_info*, uint32_t> bucket_at_;
  uint64_t next_sequence_ = 0;
  ClassBucket& BucketOf(const Component* c);
  // Tests the bucket's class, through one of its members, against the entries
  // of type_index_ it has not met yet.
  void Test(ClassBucket& bucket, const Component* sample);
  void Index(Component* c);
  std::vector<Ref<Component>> start_queue_;
  // The start pass's own list, its room kept between passes.
  std::vector<Ref<Component>> start_running_;
  bool start_walking_ = false;
  std::vector<Ref<Component>> batch_queue_;
  std::vector<Ref<SceneObject>> free_objects_;
  std::vector<Ref<Component>> free_components_;
  // Freed since the last compaction: what the next one takes out of the lists.
  std::vector<SceneObject*> unlisted_objects_;
  std::vector<Component*> unlisted_components_;
  int iterating_ = 0;
  bool needs_compact_ = false;
  int batch_ = 0;
  int syncing_ = 0;  // Sync calls under way (hooks running, states settling)
  int type_enabled_lists_ = 0;  // the entries of type_index_ that keep an enabled list
  std::vector<int> loading_target_;

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t next_task_ = 1;
  int routine_iterating_ = 0;
  int64_t fixed_steps_ = 0;
};

}  // namespace Engine
