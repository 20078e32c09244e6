#pragma once
// The field world that the field mode enters and leaves, and the selection
// marker that stands on a selected object or on a cell of the map.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Zov::Scene::Field::Object {
class IFieldObjectSelectable;
}

namespace Zov::Scene::Field {

class WorldManager {
 public:
  static void OnEnter();
  static void OnLeave();
  static bool IsEntered();
};

class WorldSelectMarker : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.WorldSelectMarker";
  WorldSelectMarker() = default;
  WorldSelectMarker(const WorldSelectMarker& other) : Engine::Component(other) {}
  ~WorldSelectMarker() override;

  // Stands on the object (follows where it is when shown).
  void Show(const Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable>& selected);
  // Stands at a world point; `animate` plays the marker's appearing.
  void Show(float x, float y, float z, bool animate);
  void Hide();
  bool IsShown() const;
  Engine::Vector3 Position() const;
};

}  // namespace Zov::Scene::Field
