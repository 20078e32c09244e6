#pragma once
// Small value types the kit's screens pass around: a scene object with the
// path it was found at, and the entity a popup reads its shown values from.
#include <string>
#include <type_traits>

#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace DevKit_::UI_ {

struct UIObject {
  std::string Path;
  Engine::Ref<Engine::SceneObject> SceneObject;
};

// Marks the small value records that feed a popup.
struct IUiPacket {};

// A popup indexes its entity with the packet it was opened with, then reads
// the entity's values, each computed from that packet:
//   entity[packet].Title()
template <class TUiPacket>
class BaseEntity {
  static_assert(std::is_base_of_v<IUiPacket, TUiPacket>, "an entity is fed by a packet");

 public:
  TUiPacket Packet{};

  BaseEntity& operator[](const TUiPacket& packet) {
    Packet = packet;
    return *this;
  }
};

}  // namespace DevKit_::UI_
