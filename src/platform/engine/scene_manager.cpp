/*
 * Keeps the table of scenes and carries out their creation, loading, activation and unloading. A
 * Scene is a handle whose queries look the data up in the Registry, and SceneManager passes its
 * work to that same Registry. Plain calls act at once, while the Async ones queue an operation
 * that RunSceneOps carries out on a later frame. loaded_order_ holds the loaded scenes without the
 * DontDestroyOnLoad one; the fallback for the active scene and the lookups by name, build index
 * and position all rest on it. Listeners run inside these calls and may call back into them.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"

namespace Engine {

namespace {
constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";
constexpr const char* kUntitled = "Untitled";

void LogSceneError(const std::string& text) { LogSink::Write(LogLevel::Error, text); }
}  // namespace

// ---------------------------------------------------------------- registry part

SceneData* Registry::SceneOf(int handle) {
  // A handle is the scene's position in scenes_ plus one, so handle 1 is entry 0 and 0 means no
  // scene. This holds only while entries keep their places: unloading clears `loaded` and leaves
  // the entry, so an unloaded scene is still found here.
  if (handle <= 0 || handle > static_cast<int>(scenes_.size())) return nullptr;
  return &scenes_[static_cast<size_t>(handle - 1)];
}

// Picks the scene for a new object: the innermost scene whose content is being built, else the
// active one. When the active scene is missing or unloaded, the oldest loaded scene becomes
// active, or an untitled one is created, so this call can raise activeSceneChanged.
int Registry::TargetSceneForNewObjects() {
  if (!loading_target_.empty()) return loading_target_.back();
  if (active_scene_ == 0 || SceneOf(active_scene_) == nullptr || !SceneOf(active_scene_)->loaded) {
    if (!loaded_order_.empty()) {
      SetActiveScene(loaded_order_.front());
    } else {
      CreateScene(kUntitled);
    }
  }
  return active_scene_;
}

void Registry::AddRoot(int scene, SceneObject* o, int index) {
  SceneData* s = SceneOf(scene);
  if (s == nullptr) return;
  o->scene_ = scene;
  // With three roots, index 1 inserts before the second, while -1 or 3 appends.
  if (index < 0 || index >= static_cast<int>(s->roots.size())) {
    s->roots.push_back(o);
  } else {
    s->roots.insert(s->roots.begin() + index, o);
  }
}

void Registry::RemoveRoot(SceneObject* o) {
  SceneData* s = SceneOf(o->scene_);
  if (s == nullptr) return;
  s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), o), s->roots.end());
}

// Recurses through the children because each object stores its own scene handle. The roots lists
// are not touched; those are the business of AddRoot and RemoveRoot.
void Registry::SetSceneOfTree(SceneObject* o, int scene) {
  o->scene_ = scene;
  if (o->transform_ == nullptr) return;
  for (Transform* child : o->transform_->children_) {
    if (child->object_ != nullptr) SetSceneOfTree(child->object_, scene);
  }
}

// Finds the persistent scene or makes it on first use. It is left out of loaded_order_, so a
// Single load does not unload it and sceneCount does not count it.
int Registry::DontDestroyScene() {
  for (const auto& s : scenes_) {
    if (s.dont_destroy) return s.handle;
  }
  SceneData d;
  d.handle = static_cast<int>(scenes_.size()) + 1;
  d.name = kDontDestroyOnLoad;
  d.loaded = true;
  d.dont_destroy = true;
  scenes_.push_back(d);
  return d.handle;
}

Scene Registry::CreateScene(const std::string& name) {
  SceneData d;
  d.handle = static_cast<int>(scenes_.size()) + 1;
  d.name = name;
  auto it = std::find(build_scenes_.begin(), build_scenes_.end(), name);
  // The build index is the position of the name in the build list, or -1 outside it: with the list
  // A, B, a scene named B gets 1.
  d.build_index = it == build_scenes_.end() ? -1 : static_cast<int>(it - build_scenes_.begin());
  d.loaded = true;
  scenes_.push_back(d);
  loaded_order_.push_back(d.handle);
  // A new scene becomes active only when no loaded scene is; otherwise the active one stays.
  if (active_scene_ == 0 || SceneOf(active_scene_) == nullptr || !SceneOf(active_scene_)->loaded) {
    SetActiveScene(d.handle);
  }
  return Scene{d.handle};
}

void Registry::SetActiveScene(int handle) {
  if (handle == active_scene_) return;
  const Scene previous{active_scene_};
  // Stored before the event, so a listener that asks for the active scene already gets the new
  // one.
  active_scene_ = handle;
  active_scene_changed_.Invoke(previous, Scene{handle});
}

bool Registry::UnloadScene(int handle, bool allow_last) {
  SceneData* s = SceneOf(handle);
  if (s == nullptr || !s->loaded || s->dont_destroy) return false;
  // Single loads pass allow_last, since their new scene follows at once; the other callers must
  // leave one scene loaded.
  if (!allow_last && loaded_order_.size() <= 1) {
    LogSceneError("UnloadScene: '" + s->name + "' is the only loaded scene and cannot be unloaded");
    return false;
  }
  // Destroying a root can change the scene's list and its hooks can destroy other roots, so the
  // loop walks references taken beforehand and skips those that have become empty.
  const std::vector<SceneObject*> roots = s->roots;
  std::vector<Ref<SceneObject>> refs;
  for (SceneObject* o : roots) refs.push_back(Ref<SceneObject>(o));
  for (auto& r : refs) {
    if (SceneObject* o = r.Get()) DestroyObject(o, false);
  }
  s = SceneOf(handle);  // hooks may have made scenes
  s->loaded = false;
  loaded_order_.erase(std::remove(loaded_order_.begin(), loaded_order_.end(), handle), loaded_order_.end());
  if (active_scene_ == handle) {
    if (loaded_order_.empty()) {
      // No activeSceneChanged is raised here; the next SetActiveScene reports 0 as the previous
      // scene.
      active_scene_ = 0;
    } else {
      SetActiveScene(loaded_order_.front());
    }
  }
  scene_unloaded_.Invoke(Scene{handle});
  return true;
}

Scene Registry::LoadScene(const std::string& name, LoadSceneMode mode) {
  const bool in_build = std::find(build_scenes_.begin(), build_scenes_.end(), name) != build_scenes_.end();
  auto content = contents_.find(name);
  // Either source is enough: a name that is only in the build list loads as an empty scene.
  if (!in_build && content == contents_.end()) {
    LogSceneError("LoadScene: the scene '" + name + "' is neither in the build list nor registered");
    return {};
  }
  if (mode == LoadSceneMode::Single) {
    // Copied because UnloadScene erases from loaded_order_. If scenes 1 (active) and 2 are loaded,
    // unloading 1 makes 2 active, unloading 2 leaves 0, and the new scene 3 is then activated from
    // 0.
    const std::vector<int> others = loaded_order_;
    for (int h : others) UnloadScene(h, true);
  }
  SceneData d;
  d.handle = static_cast<int>(scenes_.size()) + 1;
  d.name = name;
  auto it = std::find(build_scenes_.begin(), build_scenes_.end(), name);
  d.build_index = it == build_scenes_.end() ? -1 : static_cast<int>(it - build_scenes_.begin());
  d.loaded = true;
  scenes_.push_back(d);
  loaded_order_.push_back(d.handle);
  const Scene scene{d.handle};
  if (mode == LoadSceneMode::Single || active_scene_ == 0) SetActiveScene(d.handle);
  if (content != contents_.end() && content->second) {
    auto build = content->second;  // the content may register scenes while it runs
    // A stack, so that a load started from within the content gets its own target and the outer
    // scene is the target again afterwards.
    loading_target_.push_back(d.handle);
    BeginBatch();
    try {
      build(scene);
    } catch (const std::exception& ex) {
      LogSink::Write(LogLevel::Exception, std::string("Unhandled exception while loading scene '") + name +
                                              "': " + ex.what());
    }
    loading_target_.pop_back();
    EndBatch();
  }
  if (mode == LoadSceneMode::Single) FrameLoop::Main().MarkLevelLoaded();
  scene_loaded_.Invoke(scene, mode);
  return scene;
}

// Carries out the queued operations in order. One queued on frame 10 is passed over while the
// frame count is 10 and runs from 11 on, which gives the caller time to set up the operation it
// was handed.
void Registry::RunSceneOps() {
  if (scene_ops_.empty()) return;
  const int64_t frame = FrameLoop::Main().Time().frameCount;
  // Taken out of the member first, so that callbacks can queue new operations without disturbing
  // this loop.
  auto ops = std::move(scene_ops_);
  scene_ops_.clear();
  std::vector<PendingSceneOp> waiting;
  for (auto& p : ops) {
    if (p.frame >= frame) {
      waiting.push_back(std::move(p));
      continue;
    }
    // Tested first because a collect operation also has unload handle 0, which below means a load.
    if (p.unusedAssets) {
      Collect();
    } else if (p.unload_handle != 0) {
      UnloadScene(p.unload_handle, false);
    } else {
      // A load held back by its caller stops at 0.9 and is tried again on each later call until
      // activation is allowed.
      if (!p.op->allowSceneActivation) {
        p.op->progress = 0.9f;
        waiting.push_back(std::move(p));
        continue;
      }
      LoadScene(p.name, p.mode);
    }
    p.op->progress = 1.0f;
    // Set before the notice, so that listeners find the operation finished.
    p.op->isDone = true;
    p.op->completed.Invoke(*p.op);
  }
  // Operations queued by the notices above stay behind the waiting ones.
  for (auto& p : scene_ops_) waiting.push_back(std::move(p));
  scene_ops_ = std::move(waiting);
}

// ---------------------------------------------------------------- Scene

bool Scene::IsValid() const { return Registry::Get().SceneOf(handle) != nullptr; }

std::string Scene::name() const {
  const SceneData* s = Registry::Get().SceneOf(handle);
  return s ? s->name : std::string();
}

int Scene::buildIndex() const {
  const SceneData* s = Registry::Get().SceneOf(handle);
  return s ? s->build_index : -1;
}

bool Scene::isLoaded() const {
  const SceneData* s = Registry::Get().SceneOf(handle);
  return s != nullptr && s->loaded;
}

int Scene::rootCount() const {
  const SceneData* s = Registry::Get().SceneOf(handle);
  return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootSceneObjects() const {
  std::vector<Ref<SceneObject>> out;
  const SceneData* s = Registry::Get().SceneOf(handle);
  if (s == nullptr) return out;
  for (SceneObject* o : s->roots) out.push_back(Ref<SceneObject>(o));
  return out;
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::SetBuildScenes(std::vector<std::string> names) {
  auto& reg = Registry::Get();
  reg.build_scenes_ = std::move(names);
  // Scenes that already exist are renumbered too, and the persistent scene keeps -1 even if its
  // name is in the list.
  for (auto& s : reg.scenes_) {
    auto it = std::find(reg.build_scenes_.begin(), reg.build_scenes_.end(), s.name);
    s.build_index = (s.dont_destroy || it == reg.build_scenes_.end())
                        ? -1
                        : static_cast<int>(it - reg.build_scenes_.begin());
  }
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry::Get().build_scenes_.size()); }

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) {
  auto& b = Registry::Get().build_scenes_;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(b.size())) return {};
  return b[static_cast<size_t>(buildIndex)];
}

void SceneManager::RegisterSceneContent(const std::string& name, std::function<void(Scene)> build) {
  Registry::Get().contents_[name] = std::move(build);
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return Registry::Get().LoadScene(name, mode);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  const std::string name = GetScenePathByBuildIndex(buildIndex);
  if (name.empty()) {
    LogSceneError("LoadScene: no scene has the build index " + std::to_string(buildIndex));
    return {};
  }
  return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto& reg = Registry::Get();
  const bool in_build = std::find(reg.build_scenes_.begin(), reg.build_scenes_.end(), name) != reg.build_scenes_.end();
  // Returns null for an unknown name, so callers must check before using the operation.
  if (!in_build && reg.contents_.find(name) == reg.contents_.end()) {
    LogSceneError("LoadSceneAsync: the scene '" + name + "' is neither in the build list nor registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  reg.scene_ops_.push_back(Registry::PendingSceneOp{op, name, mode, 0, FrameLoop::Main().Time().frameCount});
  return op;
}

bool SceneManager::UnloadScene(Scene scene) { return Registry::Get().UnloadScene(scene.handle, false); }

bool SceneManager::UnloadScene(const std::string& name) { return UnloadScene(GetSceneByName(name)); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  auto& reg = Registry::Get();
  SceneData* s = reg.SceneOf(scene.handle);
  if (s == nullptr || !s->loaded || s->dont_destroy) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  // The name is copied into the operation, but the nonzero handle is what marks it as an unload.
  // Whether the scene is the last one loaded is tested only when the operation runs.
  reg.scene_ops_.push_back(
      Registry::PendingSceneOp{op, s->name, LoadSceneMode::Additive, scene.handle, FrameLoop::Main().Time().frameCount});
  return op;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto& reg = Registry::Get();
  auto op = std::make_shared<AsyncOperation>();
  reg.scene_ops_.push_back(
      Registry::PendingSceneOp{op, {}, LoadSceneMode::Additive, 0, FrameLoop::Main().Time().frameCount, true});
  return op;
}

void GC::Collect() { Registry::Get().Collect(); }

Scene SceneManager::CreateScene(const std::string& name) { return Registry::Get().CreateScene(name); }

Scene SceneManager::GetActiveScene() {
  auto& reg = Registry::Get();
  // Called for its side effect of making sure there is an active scene. Its result is not used
  // because it can differ: while scene 2 is loaded additively beside active scene 1, it gives 2
  // and this method gives 1.
  reg.TargetSceneForNewObjects();
  return Scene{reg.active_scene_};
}

bool SceneManager::SetActiveScene(Scene scene) {
  auto& reg = Registry::Get();
  SceneData* s = reg.SceneOf(scene.handle);
  // The persistent scene is refused, so it cannot become the default place for new objects through
  // this call.
  if (s == nullptr || !s->loaded || s->dont_destroy) return false;
  reg.SetActiveScene(scene.handle);
  return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  auto& reg = Registry::Get();
  for (int h : reg.loaded_order_) {
    // Of several loaded scenes with the same name, the one loaded first wins.
    if (reg.SceneOf(h)->name == name) return Scene{h};
  }
  return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  auto& reg = Registry::Get();
  for (int h : reg.loaded_order_) {
    // The check for a negative index matters because -1 marks scenes outside the build list, and
    // asking for -1 would otherwise match one of them.
    if (reg.SceneOf(h)->build_index == buildIndex && buildIndex >= 0) return Scene{h};
  }
  return {};
}

Scene SceneManager::GetSceneAt(int index) {
  auto& reg = Registry::Get();
  if (index < 0 || index >= static_cast<int>(reg.loaded_order_.size())) return {};
  // Positions follow load order and shift down when an earlier scene is unloaded, unlike handles.
  return Scene{reg.loaded_order_[static_cast<size_t>(index)]};
}

int SceneManager::sceneCount() { return static_cast<int>(Registry::Get().loaded_order_.size()); }

Scene SceneManager::DontDestroyOnLoadScene() { return Scene{Registry::Get().DontDestroyScene()}; }

EngineEvent<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Registry::Get().scene_loaded_; }
EngineEvent<Scene>& SceneManager::sceneUnloaded() { return Registry::Get().scene_unloaded_; }
EngineEvent<Scene, Scene>& SceneManager::activeSceneChanged() { return Registry::Get().active_scene_changed_; }

}  // namespace Engine
