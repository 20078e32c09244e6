#pragma once
// The stand-in look of a galaxy-map object: the flat shape of its model
// child (`Engine::ShapeRenderer`) tells at a glance what the object is to the
// player, since the sample map objects have no art here. The template gives
// the kind's shape and colour; over it the player's own objects are bright
// cyan and labelled "ME", their guild's green, and a resource planet takes
// its resource's colour (metal grey-blue, crystal violet, gas amber). It
// looks again whenever its field object shows another record.
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Zov::Data::Source::Packet {
struct MapEntity;
}
namespace Engine {
class ShapeRenderer;
}

namespace Zov::Scene::Field::Object {

class FieldObject;

class FieldStandInLook : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.FieldStandInLook";

  FieldStandInLook() = default;
  // A clone has looked at no record yet.
  FieldStandInLook(const FieldStandInLook& other) : Engine::Component(other) {}
  ~FieldStandInLook() override;

  struct Look {
    Engine::Color color;
    Engine::Color outline;
    std::string label;
  };
  // What the record makes of the kind's colour.
  static Look LookOf(const Zov::Data::Source::Packet::MapEntity& entity, Engine::Color kindColor);

 protected:
  void LateUpdate() override;

 private:
  // Looked up once: the model child stays under its field object while the
  // pool reuses it, so a frame only compares the record shown.
  bool found_ = false;
  Engine::Ref<Engine::ShapeRenderer> shape_;
  Engine::Ref<FieldObject> object_;
  Engine::Color kindColor_ = Engine::Color::white();
  std::weak_ptr<const Zov::Data::Source::Packet::MapEntity> shown_;
  bool showsNone_ = true;
};

}  // namespace Zov::Scene::Field::Object
