#pragma once
// The return to the intro or to the patch-and-login scene, as the display
// services hear it: one action on either client-state signal. Subscribing
// again replaces the earlier subscription, so an action runs once per
// signal; Unsubscribe (also on destruction) ends both. The subscription
// outlives a reset of the data store: it goes on again at each scene load.
#include <functional>
#include <memory>

namespace Zov::Scene::Display {

class SceneExitSubscription {
 public:
  SceneExitSubscription();
  ~SceneExitSubscription();
  SceneExitSubscription(const SceneExitSubscription&) = delete;
  SceneExitSubscription& operator=(const SceneExitSubscription&) = delete;

  void Subscribe(std::function<void()> onExit);
  void Unsubscribe();
  bool IsSubscribed() const;

 private:
  struct Callbacks;
  std::unique_ptr<Callbacks> _callbacks;
};

}  // namespace Zov::Scene::Display
