#include "display/scene_exit_subscription.h"

#include "data/store/manager.h"
#include "data/store/signal_targets.h"

namespace Zov::Scene::Display {

struct SceneExitSubscription::Callbacks {
  Zov::Data::Callback<Zov::Data::Target::OnGoToIntroScene> intro;
  Zov::Data::Callback<Zov::Data::Target::OnGoToPatchScene> patch;
};

SceneExitSubscription::SceneExitSubscription() : _callbacks(std::make_unique<Callbacks>()) {}

SceneExitSubscription::~SceneExitSubscription() { Unsubscribe(); }

void SceneExitSubscription::Subscribe(std::function<void()> onExit) {
  Unsubscribe();
  auto shared = std::make_shared<std::function<void()>>(std::move(onExit));
  _callbacks->intro = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToIntroScene>(
      [shared](const std::shared_ptr<Zov::Data::Target::OnGoToIntroScene>&) { (*shared)(); });
  _callbacks->patch = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToPatchScene>(
      [shared](const std::shared_ptr<Zov::Data::Target::OnGoToPatchScene>&) { (*shared)(); });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_callbacks->intro);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_callbacks->patch);
}

void SceneExitSubscription::Unsubscribe() {
  if (_callbacks->intro)
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_callbacks->intro);
  if (_callbacks->patch)
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_callbacks->patch);
  _callbacks->intro = {};
  _callbacks->patch = {};
}

bool SceneExitSubscription::IsSubscribed() const { return static_cast<bool>(_callbacks->intro); }

}  // namespace Zov::Scene::Display
