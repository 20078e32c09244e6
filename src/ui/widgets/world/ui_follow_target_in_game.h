#pragma once
// Keeps a 2D element over a thing of the 3D world: once a frame, after the
// game camera has moved, the followed point is projected into the game
// camera's viewport and the element is put at the same viewport point of the
// 3D UI's camera; while the point is off screen the element is hidden.
// The cameras are taken when the follower is enabled: one enabled before a
// game mode exists follows nothing until it is disabled and enabled again.
#include <optional>

#include "core/ui/behaviour_vantel.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/unit.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Ui::Content {

class UiFollowTargetInGame : public Vantel::Framework::BehaviourVantel {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiFollowTargetInGame";

  UiFollowTargetInGame();
  // A clone keeps the settings and the transforms, not the subscription.
  UiFollowTargetInGame(const UiFollowTargetInGame& other);
  ~UiFollowTargetInGame() override;

  // World units added to the followed position before it is projected.
  Engine::Vector3 Offset{};
  // Hide the element while the point is outside the game camera's view.
  bool FollowOnVisible = true;
  // Keep every touch box of the element reachable: on the screen's safe
  // area, and under no touch box of a screen drawn above the element's own
  // (the main HUD's tiles; the game view, which hands its taps on, covers
  // nothing). An element of buttons around a thing near the screen's edge or
  // under the HUD (a command ring) moves the least way that frees them all;
  // where no such place lies near, it keeps at least to the safe area. Off,
  // the element keeps to its point.
  bool KeepReachable = false;

  Engine::Ref<Engine::Transform> FollowTarget() const { return _followTarget; }
  Engine::Ref<Engine::Transform> Target() const { return _target; }
  // Takes effect from the next camera update.
  void Set(const Engine::Ref<Engine::Transform>& target, const Engine::Ref<Engine::Transform>& followTarget,
           Engine::Vector3 offset);
  // Whether the follower is subscribed to a camera's updates (while enabled).
  bool IsSubscribed() const { return _cancelableFollowTarget.has_value(); }
  // How far in front of the game camera the followed point was at the last
  // step (viewport depth): what lies nearer reads as in front.
  float ViewDepth() const { return _viewDepth; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FollowStep(const Engine::Ref<Engine::Camera>& uiCamera, const Engine::Ref<Engine::Camera>& gameCamera,
                  float viewportProjectionValue);
  void KeepReachable_(const Engine::Ref<Engine::Camera>& uiCamera);

  Engine::Ref<Engine::Transform> _target;
  Engine::Ref<Engine::Transform> _followTarget;
  std::optional<Rx::Disposable> _cancelableFollowTarget;
  float _viewDepth = 0.0f;
  // The shift (screen pixels) the element was last kept reachable with, and
  // where its point then lay: a place found stays while it stays free.
  Engine::Vector2 _reachShift{};
  Engine::Vector3 _reachFrom{};
  bool _reachSearched = false;
  Rx::Observable<Rx::Unit> _followTargetObservable;
};

}  // namespace Zov::Scene::Ui::Content
