#pragma once
// What a ship's level-up screen effect shows of the ship: its name on a text
// in the scene and its type's icon. The effect's own content calls it with
// the ship's key.
#include <cstdint>
#include <string>

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class SceneObject;
class TextMesh;
}  // namespace Engine
namespace Widgets {
class Sprite;
}

namespace Zov::Scene::Display::FX::Screen {

class ShipLevelUp : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.FX.Screen.ShipLevelUp";
  ShipLevelUp();
  ShipLevelUp(const ShipLevelUp&) = default;

  Engine::Ref<Widgets::Sprite> ShipmarkSprite;
  Engine::Ref<Engine::TextMesh> ShipNameLabel;

  // The `unit_ship` row of the key; without one nothing changes.
  void UpdateShip(int32_t ship_key);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Authored settings of a reward item presentation: how many items, in what
// rows, at what pace they show and leave. The ranges are the editor's limits.
struct RewardItemConfig {
  static constexpr const char* FullName = "Zov.Scene.Display.FX.Screen.RewardItemConfig";
  std::string description = "Write the title and the description of this setting here.";
  Engine::Ref<Engine::SceneObject> _templateTarget;
  int32_t maxItemCount = 30;
  int32_t itemsInRow = 5;
  float nextRowInterval = 1.5f;   // 0.1 to 5
  float nextItemInterval = 0.3f;  // 0.05 to 1
  Engine::Vector2 displayTimeRange{2, 5};  // 0.1 to 10
  int32_t ratioItemCountToDisplayTime[2] = {1, 30};
  Engine::AnimationCurve exitMoveCurve{{Engine::Keyframe(0, 0, 1, 1), Engine::Keyframe(1, 1, 1, 1)}};
  Engine::Vector2 exitTimeRange{1, 3};  // 0.1 to 15
  Engine::Vector2 ratioItemCountToExitTime{2, 5};
  Engine::AnimationCurve exitDelayCurve{{Engine::Keyframe(0, 1, 0, 0), Engine::Keyframe(1, 1, 0, 0)}};
  bool showFrame = true;
  bool isAvailableSkip = false;
};

}  // namespace Zov::Scene::Display::FX::Screen
