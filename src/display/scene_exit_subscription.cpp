/*
 * Runs one action when either of two data-store signals arrives and keeps it registered across
 * scene loads. Subscribe wraps the action in two store callbacks, attaches them, and adds a
 * scene-load listener that attaches them again. Unsubscribe removes the listener and both
 * callbacks; Subscribe and the destructor both go through it.
 */
#include "display/scene_exit_subscription.h"

#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "platform/engine/scene_manager.h"

namespace Zov::Scene::Display {

struct SceneExitSubscription::Callbacks {
  Zov::Data::Callback<Zov::Data::Target::OnGoToIntroScene> intro;
  Zov::Data::Callback<Zov::Data::Target::OnGoToPatchScene> patch;
  Engine::EngineEvent<Engine::Scene, Engine::LoadSceneMode>::Handle sceneLoaded{};
  // Tells whether sceneLoaded holds a registered listener, so Unsubscribe can run twice, or before
  // any Subscribe.
  bool listening = false;

  // Removed, then added again: leaving a session resets the data store, which
  // drops every callback added before; each is registered exactly once.
  void Attach() const {
    using Zov::Data::Manager;
    Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(intro);
    Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(intro);
    Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(patch);
    Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(patch);
  }
};

SceneExitSubscription::SceneExitSubscription() : _callbacks(std::make_unique<Callbacks>()) {}

SceneExitSubscription::~SceneExitSubscription() { Unsubscribe(); }

void SceneExitSubscription::Subscribe(std::function<void()> onExit) {
  // Must run before the callbacks are replaced, because removal needs the stored ones.
  Unsubscribe();
  // Shared, so both signals call the same function object, including any state it keeps.
  auto shared = std::make_shared<std::function<void()>>(std::move(onExit));
  _callbacks->intro = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToIntroScene>(
      [shared](const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>&) { (*shared)(); });
  _callbacks->patch = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToPatchScene>(
      [shared](const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>&) { (*shared)(); });
  _callbacks->Attach();
  // The scene that follows a session's end (the intro, the patch) finds the
  // store rebuilt: the callbacks go on again with every scene load.
  Callbacks* callbacks = _callbacks.get();
  // The listener holds a raw pointer to the heap-allocated Callbacks, so it has to be removed
  // before that object is destroyed; the destructor does this through Unsubscribe.
  _callbacks->sceneLoaded =
      Engine::SceneManager::sceneLoaded().AddListener([callbacks](Engine::Scene, Engine::LoadSceneMode) {
        callbacks->Attach();
      });
  _callbacks->listening = true;
}

void SceneExitSubscription::Unsubscribe() {
  if (_callbacks->listening) {
    Engine::SceneManager::sceneLoaded().RemoveListener(_callbacks->sceneLoaded);
    _callbacks->listening = false;
  }
  if (_callbacks->intro)
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_callbacks->intro);
  if (_callbacks->patch)
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_callbacks->patch);
  // Emptying both makes IsSubscribed false and lets a repeated Unsubscribe skip the store.
  _callbacks->intro = {};
  _callbacks->patch = {};
}

// Testing one callback is enough, since both are set and cleared together.
bool SceneExitSubscription::IsSubscribed() const { return static_cast<bool>(_callbacks->intro); }

}  // namespace Zov::Scene::Display
