#pragma once
// Scenes: named groups of root objects. A scene is loaded by name (single:
// every other loaded scene is unloaded first; additive: added beside them) and
// unloaded. Objects marked DontDestroyOnLoad live in the scene named
// "DontDestroyOnLoad", which no load unloads and which is not counted among
// the loaded scenes. A scene's content is built by the function registered for
// its name (RegisterSceneContent); the build list gives scenes their build
// index (-1 for a scene not in it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine_event.h"
#include "platform/engine/object.h"

namespace Engine {

class SceneObject;

// A value naming one loaded (or once loaded) scene.
struct Scene {
  int handle = 0;

  // The scene exists (loaded now or unloaded but once loaded).
  bool IsValid() const;
  std::string name() const;
  std::string path() const { return name(); }
  int buildIndex() const;
  bool isLoaded() const;
  int rootCount() const;
  // The root objects in their order (destroyed ones until the frame ends).
  std::vector<Ref<SceneObject>> GetRootSceneObjects() const;
  bool operator==(const Scene&) const = default;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// An operation that completes in a later frame.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
  // While false, a scene load waits at progress 0.9 without completing.
  bool allowSceneActivation = true;
  EngineEvent<AsyncOperation&> completed;
};

class SceneManager {
 public:
  // The build list: the scenes' build indexes are their places in it.
  static void SetBuildScenes(std::vector<std::string> names);
  static int sceneCountInBuildSettings();
  static std::string GetScenePathByBuildIndex(int buildIndex);
  // What loading `name` creates; called with the new scene while it is the
  // target of new objects. A scene in the build list without content loads
  // empty.
  static void RegisterSceneContent(const std::string& name, std::function<void(Scene)> build);

  // Loads now. An unknown name (neither in the build list nor registered) logs
  // an error and loads nothing; the result is then an invalid scene.
  static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at the start of the next frame's update (or later, while
  // allowSceneActivation is false); none for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects and sends sceneUnloaded. The last loaded
  // scene cannot be unloaded (false, logged).
  static bool UnloadScene(Scene scene);
  static bool UnloadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  // An empty loaded scene, added beside the others.
  static Scene CreateScene(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(const std::string& name);
  static Scene GetSceneByBuildIndex(int buildIndex);
  static Scene GetSceneAt(int index);
  static int sceneCount();
  // The scene of objects that survive loads (made when first needed).
  static Scene DontDestroyOnLoadScene();

  static EngineEvent<Scene, LoadSceneMode>& sceneLoaded();
  static EngineEvent<Scene>& sceneUnloaded();
  static EngineEvent<Scene, Scene>& activeSceneChanged();
};

}  // namespace Engine
