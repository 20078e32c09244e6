#include "ui/widgets/world/ui_follow_target_in_game.h"

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/world_seams.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFollowTargetInGame>(UiFollowTargetInGame::FullName)
      .Field("Offset", &UiFollowTargetInGame::Offset)
      .Field("FollowOnVisible", &UiFollowTargetInGame::FollowOnVisible);
  return true;
}();
}  // namespace

UiFollowTargetInGame::UiFollowTargetInGame() = default;
UiFollowTargetInGame::UiFollowTargetInGame(const UiFollowTargetInGame& other)
    : Vantel::Framework::BehaviourVantel(other),
      Offset(other.Offset),
      FollowOnVisible(other.FollowOnVisible),
      _target(other._target),
      _followTarget(other._followTarget) {}
UiFollowTargetInGame::~UiFollowTargetInGame() = default;

void UiFollowTargetInGame::VisitReferences(Engine::ReferenceVisitor& v) {
  Vantel::Framework::BehaviourVantel::VisitReferences(v);
  v(_target);
  v(_followTarget);
}

void UiFollowTargetInGame::Set(const Engine::Ref<Engine::Transform>& target,
                               const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset) {
  _target = target;
  _followTarget = followTarget;
  Offset = offset;
}

void UiFollowTargetInGame::Awake() {
  auto self = Engine::Ref<UiFollowTargetInGame>(this);
  _followTargetObservable = Rx::Defer([self]() -> Rx::Observable<Rx::Unit> {
    auto mode = ZOV_CALL_SEAM(WorldSeamsOf().CurrentGameMode);
    if (!mode) return Rx::Return(Rx::Unit{});
    const auto root3d = UI_::Root3d();
    const Engine::Ref<Engine::Camera> uiCamera = root3d ? root3d->UiCamera : Engine::Ref<Engine::Camera>();
    const auto gameCamera = mode->game_camera;
    const float projection = mode->ViewportProjectionValue;
    return mode->OnCameraUpdated.Select([self, uiCamera, gameCamera, projection](const Rx::Unit&) {
      if (self) self.Get()->FollowStep(uiCamera, gameCamera, projection);
      return Rx::Unit{};
    });
  });
}

void UiFollowTargetInGame::OnEnable() {
  if (_cancelableFollowTarget) _cancelableFollowTarget->Dispose();
  _cancelableFollowTarget = _followTargetObservable.Subscribe([](const Rx::Unit&) {});
}

void UiFollowTargetInGame::OnDisable() {
  if (_cancelableFollowTarget) _cancelableFollowTarget->Dispose();
  _cancelableFollowTarget.reset();
}

void UiFollowTargetInGame::FollowStep(const Engine::Ref<Engine::Camera>& uiCamera,
                                      const Engine::Ref<Engine::Camera>& gameCamera, float viewportProjectionValue) {
  if (!_followTarget || !_target) return;
  // A mode whose camera object carries no engine camera has nothing to project with.
  if (!gameCamera) return;
  const Engine::Vector3 v = gameCamera->WorldToViewportPoint(_followTarget->position() + Offset);
  _viewDepth = v.z;
  bool visible = true;
  if (FollowOnVisible) {
    visible = (v.z > 0 || gameCamera->orthographic) && 0 < v.x && v.x < 1 && 0 < v.y && v.y < 1;
  }
  _target->sceneObject()->SetActive(visible);
  if (visible && uiCamera) {
    _target->position(uiCamera->ViewportToWorldPoint({v.x, v.y, viewportProjectionValue * v.z}));
  }
}

}  // namespace Zov::Scene::Ui::Content
