#include "ui/widgets/world/ui_follow_target_in_game.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number/number.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/world_seams.h"

namespace Zov::Scene::Ui::Content {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFollowTargetInGame>(UiFollowTargetInGame::FullName)
      .Field("Offset", &UiFollowTargetInGame::Offset)
      .Field("FollowOnVisible", &UiFollowTargetInGame::FollowOnVisible)
      .Field("KeepReachable", &UiFollowTargetInGame::KeepReachable);
  return true;
}();
}  // namespace

UiFollowTargetInGame::UiFollowTargetInGame() = default;
UiFollowTargetInGame::UiFollowTargetInGame(const UiFollowTargetInGame& other)
    : Vantel::Framework::BehaviourVantel(other),
      Offset(other.Offset),
      FollowOnVisible(other.FollowOnVisible),
      KeepReachable(other.KeepReachable),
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
    if (KeepReachable) KeepReachable_(uiCamera);
  }
}

void UiFollowTargetInGame::KeepReachable_(const Engine::Ref<Engine::Camera>& uiCamera) {
  // The element's touch boxes on the screen, as placed at its point.
  struct Box {
    float x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  Box all{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& collider : _target->sceneObject()->GetComponentsInChildren<Widgets::BoxCollider>()) {
    if (!collider->enabled() || !collider->sceneObject()->activeInHierarchy()) continue;
    const auto widget = collider->sceneObject()->GetComponent<Widgets::Widget>();
    if (!widget) continue;
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& corner : widget->worldCorners()) {
      const Engine::Vector3 p = uiCamera->WorldToScreenPoint(corner);
      box.x0 = std::min(box.x0, p.x), box.y0 = std::min(box.y0, p.y);
      box.x1 = std::max(box.x1, p.x), box.y1 = std::max(box.y1, p.y);
    }
    all.x0 = std::min(all.x0, box.x0), all.y0 = std::min(all.y0, box.y0);
    all.x1 = std::max(all.x1, box.x1), all.y1 = std::max(all.y1, box.y1);
    boxes.push_back(box);
  }
  if (boxes.empty()) return;
  const Engine::Rect safe = Engine::Screen::safeArea();
  // The UI cameras whose touch boxes come before the element's own (those
  // of a higher camera depth), highest first.
  std::vector<Engine::Ref<Widgets::UiCamera>> above;
  for (const auto& camera : Widgets::UiCamera::list()) {
    if (camera->camera() && camera->camera() != uiCamera && camera->camera()->depth > uiCamera->depth) {
      above.push_back(camera);
    }
  }
  // A point a finger reaches the element at: on the safe area, and the
  // first touch box there, if any, hands the tap on to the element's
  // interface (the game view does).
  const auto reached = [&](float x, float y) {
    if (x <= safe.x || x >= safe.x + safe.width || y <= safe.y || y >= safe.y + safe.height) return false;
    for (const auto& camera : above) {
      for (const auto& hit : camera->Raycast({x, y})) {
        if (hit.sceneObject) return static_cast<bool>(hit.sceneObject->GetComponent<UiGameViewInput>());
      }
    }
    return true;
  };
  // The element shifted by (dx, dy): every touch box whole on the safe
  // area and reached at its centre and, unless only the centres are asked
  // for (a quick first look), at the middles of its four quarters.
  const auto free = [&](float dx, float dy, bool centresOnly = false) {
    if (all.x0 + dx < safe.x || all.y0 + dy < safe.y || all.x1 + dx > safe.x + safe.width ||
        all.y1 + dy > safe.y + safe.height) {
      return false;
    }
    for (const Box& b : boxes) {
      if (!reached((b.x0 + b.x1) / 2 + dx, (b.y0 + b.y1) / 2 + dy)) return false;
    }
    if (centresOnly) return true;
    for (const Box& b : boxes) {
      const float cx = (b.x0 + b.x1) / 2 + dx, cy = (b.y0 + b.y1) / 2 + dy;
      const float qx = (b.x1 - b.x0) / 4, qy = (b.y1 - b.y0) / 4;
      if (!reached(cx - qx, cy - qy) || !reached(cx + qx, cy - qy) || !reached(cx - qx, cy + qy) ||
          !reached(cx + qx, cy + qy)) {
        return false;
      }
    }
    return true;
  };
  const Engine::Vector3 at = uiCamera->WorldToScreenPoint(_target->position());
  const auto move = [&](Engine::Vector2 shift) {
    _reachShift = shift;
    if (shift.x != 0 || shift.y != 0) _target->position(uiCamera->ScreenToWorldPoint({at.x + shift.x, at.y + shift.y, at.z}));
  };
  const bool moved = std::abs(at.x - _reachFrom.x) > 0.5f || std::abs(at.y - _reachFrom.y) > 0.5f;
  if (moved) _reachSearched = false;
  _reachFrom = at;
  if (free(0, 0)) return move({0, 0});
  if ((_reachShift.x != 0 || _reachShift.y != 0) && free(_reachShift.x, _reachShift.y)) return move(_reachShift);
  // The nearest free place on a grid around the point, searched once for
  // each place of the point (the search is what costs).
  if (!_reachSearched) {
    _reachSearched = true;
    const float step = std::max(4.0f, static_cast<float>(Engine::Screen::height()) / 40.0f);
    const float reach = static_cast<float>(std::max(Engine::Screen::width(), Engine::Screen::height())) / 3.0f;
    const int steps = Zov::Number::FloorToInt32(reach / step);
    std::vector<Engine::Vector2> shifts;
    for (int j = -steps; j <= steps; ++j) {
      for (int i = -steps; i <= steps; ++i) {
        if (i * i + j * j <= steps * steps) shifts.emplace_back(static_cast<float>(i) * step, static_cast<float>(j) * step);
      }
    }
    std::stable_sort(shifts.begin(), shifts.end(), [](const Engine::Vector2& a, const Engine::Vector2& b) {
      return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
    });
    for (const auto& shift : shifts) {
      if (free(shift.x, shift.y, true) && free(shift.x, shift.y)) return move(shift);
    }
  }
  // Nowhere free near: the least shift that brings the boxes onto the safe
  // area; what is wider than the area is centred on it.
  const auto onto = [](float lo, float hi, float from, float to) {
    if (hi - lo > to - from) return (from + to) / 2 - (lo + hi) / 2;
    if (lo < from) return from - lo;
    if (hi > to) return to - hi;
    return 0.0f;
  };
  move({onto(all.x0, all.x1, safe.x, safe.x + safe.width), onto(all.y0, all.y1, safe.y, safe.y + safe.height)});
}

}  // namespace Zov::Scene::Ui::Content
