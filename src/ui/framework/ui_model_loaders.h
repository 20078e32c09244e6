#pragma once
// The commander and captain portrait models: one object template per model
// key, loaded from its asset bundle once and shared with every view that asks
// for the same key; all forgotten when the game leaves for the intro or the
// patch-and-login scene. The two classes differ only in the bundle kind they
// load from; their work is one loader each (the cache, the running loads and
// the stream that hands a loaded template to its waiters).
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "platform/rx/observable.h"
#include "platform/rx/subject.h"

namespace Engine {
class SceneObject;
}
namespace Zov::Data::Target {
class OnGoToIntroScene;
class OnGoToPatchScene;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Utility {

using ModelTemplate = Engine::Ref<Engine::SceneObject>;

class ModelLoader : public std::enable_shared_from_this<ModelLoader> {
 public:
  ModelLoader(int32_t bundleKind, const char* className);
  ~ModelLoader();

  // A cold stream: every subscription looks the key up anew. A cached key
  // gives its template at once and ends; otherwise the subscriber waits for
  // the running load of the key (one is started when none runs), which hands
  // the template out one frame after it arrived. That stream does not end.
  Rx::Observable<ModelTemplate> LoadObservable(const std::string& key);
  // Forgets the cache, the running loads and their waiters.
  void Release();
  // The cache, made (and the release on scene changes registered) on first use.
  std::map<std::string, ModelTemplate>& ModelAssets();
  bool IsLoading(const std::string& key) const { return _loadingModelKey.count(key) != 0; }

 private:
  Rx::Observable<ModelTemplate> Lookup(const std::string& key);

  int32_t _bundleKind;
  const char* _className;
  std::unique_ptr<std::map<std::string, ModelTemplate>> _modelAssets;
  std::map<std::string, Rx::Observable<ModelTemplate>> _loadingModelKey;
  Rx::Subject<std::pair<std::string, ModelTemplate>> _modelLoadSubject;
  struct Callbacks;
  std::unique_ptr<Callbacks> _callbacks;
};

class CommanderModel {
 public:
  static Rx::Observable<ModelTemplate> LoadObservable(const std::string& key);
  static void Release();
  static void OnGoToIntroScene(const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>& target);
  static void OnGoToPatchScene(const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>& target);
  static ModelLoader& Loader();
};

class CaptainModel {
 public:
  static Rx::Observable<ModelTemplate> LoadObservable(const std::string& key);
  static void Release();
  static void OnGoToIntroScene(const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>& target);
  static void OnGoToPatchScene(const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>& target);
  static ModelLoader& Loader();
};

}  // namespace Zov::Scene::Ui::Utility
