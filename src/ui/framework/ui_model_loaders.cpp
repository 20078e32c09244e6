/*
 * Loads model templates by key and shares them among those who ask, through one ModelLoader for
 * commanders and one for captains. A subscription to LoadObservable runs Lookup, which answers
 * from the cache, joins a running load or starts one. A finished load is cached first and then
 * sent through _modelLoadSubject, where each waiter picks out its own key. Release empties all of
 * this, and also runs on the intro and patch scene notices that ModelAssets registers for. The
 * static classes only forward to their loader.
 */
#include "ui/framework/ui_model_loaders.h"

#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/frame_sources.h"
#include "ui/framework/ui_framework_seams.h"

namespace Zov::Scene::Ui::Utility {

struct ModelLoader::Callbacks {
  Zov::Data::Callback<Zov::Data::Target::OnGoToIntroScene> intro;
  Zov::Data::Callback<Zov::Data::Target::OnGoToPatchScene> patch;
};

// className is kept as a pointer and not copied, so the text has to outlive the loader; the two
// loaders below pass literals.
ModelLoader::ModelLoader(int32_t bundleKind, const char* className)
    : _bundleKind(bundleKind), _className(className), _callbacks(std::make_unique<Callbacks>()) {}

ModelLoader::~ModelLoader() {
  if (_callbacks->intro) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_callbacks->intro);
  }
  if (_callbacks->patch) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_callbacks->patch);
  }
}

std::map<std::string, ModelTemplate>& ModelLoader::ModelAssets() {
  // True on first use and again after each Release, which resets the map but leaves the callbacks
  // registered.
  if (!_modelAssets) {
    _modelAssets = std::make_unique<std::map<std::string, ModelTemplate>>();
    // Removed and added again, so each scene change releases once.
    using Zov::Data::Manager;
    if (!_callbacks->intro) {
      // weak_from_this yields nothing inside a constructor, so the callbacks can only be made
      // later, as here. Holding the loader weakly also stops its own callbacks from keeping it
      // alive.
      std::weak_ptr<ModelLoader> self = weak_from_this();
      _callbacks->intro = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToIntroScene>(
          [self](const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>&) {
            if (auto loader = self.lock()) loader->Release();
          });
      _callbacks->patch = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToPatchScene>(
          [self](const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>&) {
            if (auto loader = self.lock()) loader->Release();
          });
    }
    Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_callbacks->intro);
    Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_callbacks->intro);
    Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_callbacks->patch);
    Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_callbacks->patch);
  }
  return *_modelAssets;
}

Rx::Observable<ModelTemplate> ModelLoader::LoadObservable(const std::string& key) {
  std::weak_ptr<ModelLoader> self = weak_from_this();
  return Rx::Defer([self, key] {
    auto loader = self.lock();
    // A loader that has gone gives a stream that ends without a value.
    return loader ? loader->Lookup(key) : Rx::Empty<ModelTemplate>();
  });
}

// Say two views subscribe to the same uncached key. The first misses both maps, starts the load
// and stores its stream in _loadingModelKey; the second finds that stream, so LoadTemplateAsync
// runs once. When the template arrives both get it on the next frame, and a view that subscribes
// after its arrival is served from the cache.
Rx::Observable<ModelTemplate> ModelLoader::Lookup(const std::string& key) {
  auto& assets = ModelAssets();
  if (auto cached = assets.find(key); cached != assets.end()) return Rx::Return(cached->second);
  if (auto pending = _loadingModelKey.find(key); pending != _loadingModelKey.end()) return pending->second;

  // The loader starts the load itself; a missing asset is logged and leaves
  // the key loading, so its waiters wait until the next release.
  std::weak_ptr<ModelLoader> self = weak_from_this();
  LoadTemplateAsync(_bundleKind, key, [self, key](const ModelTemplate& loaded) {
    auto loader = self.lock();
    if (!loader) return;
    if (!loaded) {
      Debug::LogError(std::string(loader->_className) + ".Load Fail [" + key + "]");
      return;
    }
    // ModelAssets is called again instead of using the assets reference from above, because a
    // Release during the load destroys that map.
    loader->ModelAssets()[key] = loaded;
    loader->_loadingModelKey.erase(key);
    // A frame later, so the first caller has subscribed even when the asset
    // was already in memory; a release in between hands it to the new subject.
    Rx::NextFrame().Subscribe([self, key, loaded](const Rx::Unit&) {
      if (auto later = self.lock()) later->_modelLoadSubject.OnNext({key, loaded});
    });
  });

  // The subject of the moment of subscription: after a release the old
  // waiters hear nothing more.
  Rx::Observable<ModelTemplate> stream = Rx::Observable<std::pair<std::string, ModelTemplate>>(_modelLoadSubject).Share()
                                             .Where([key](const std::pair<std::string, ModelTemplate>& p) {
                                               // One subject carries the templates of all keys, so
                                               // without this filter a waiter would receive another
                                               // key's model.
                                               return p.first == key;
                                             })
                                             .Select([](const std::pair<std::string, ModelTemplate>& p) {
                                               return p.second;
                                             });
  _loadingModelKey.emplace(key, stream);
  return stream;
}

void ModelLoader::Release() {
  _loadingModelKey.clear();
  _modelAssets.reset();
  _modelLoadSubject.Dispose();
  // The disposed subject is replaced at once, so lookups after a release have a live one to
  // subscribe to.
  _modelLoadSubject = Rx::Subject<std::pair<std::string, ModelTemplate>>();
}

// ---- the two families ----

namespace {
// Made with make_shared because ModelLoader calls weak_from_this, which needs a shared owner.
struct Loaders {
  std::shared_ptr<ModelLoader> commander =
      std::make_shared<ModelLoader>(static_cast<int32_t>(BundleDefine::bundleKind::commander), "CommanderModel");
  std::shared_ptr<ModelLoader> captain =
      std::make_shared<ModelLoader>(static_cast<int32_t>(BundleDefine::bundleKind::captain), "CaptainModel");
};
Loaders& State() {
  static Engine::ResettableStatic<Loaders> state("Zov.Scene.Ui.Utility.ModelLoaders");
  return *state;
}
}  // namespace

ModelLoader& CommanderModel::Loader() { return *State().commander; }
Rx::Observable<ModelTemplate> CommanderModel::LoadObservable(const std::string& key) {
  return Loader().LoadObservable(key);
}
void CommanderModel::Release() { Loader().Release(); }
void CommanderModel::OnGoToIntroScene(const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>&) { Release(); }
void CommanderModel::OnGoToPatchScene(const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>&) { Release(); }

ModelLoader& CaptainModel::Loader() { return *State().captain; }
Rx::Observable<ModelTemplate> CaptainModel::LoadObservable(const std::string& key) { return Loader().LoadObservable(key); }
void CaptainModel::Release() { Loader().Release(); }
void CaptainModel::OnGoToIntroScene(const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>&) { Release(); }
void CaptainModel::OnGoToPatchScene(const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>&) { Release(); }

}  // namespace Zov::Scene::Ui::Utility
