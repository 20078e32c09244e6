#pragma once
// A home-base object that a tap can pick: module objects and roaming ships.
// The camera finds it on the hit object or its ancestors and, when enabled,
// tells it it was touched.
namespace Zov::Scene::Lobby {

class ITouchableObject {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.ITouchableObject";
  virtual ~ITouchableObject() = default;
  virtual bool TouchEnabled() const = 0;
  virtual void OnTouch() = 0;
};

}  // namespace Zov::Scene::Lobby
