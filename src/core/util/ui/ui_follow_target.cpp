/*
 * Projects a world point through the game camera into viewport space and back out through the UI
 * camera, so an object on the UI layer tracks it. Start finds missing cameras by layer and hides
 * the widget; Refresh then decides visibility before it moves anything, and tells subclasses
 * through OnUpdate.
 */
#include "core/util/ui/ui_follow_target.h"

#include <cmath>

#include "core/util/debug/debug.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UIFollowTarget>()
      .Field("target", &UIFollowTarget::target)
      .Field("gameCamera", &UIFollowTarget::gameCamera)
      .Field("uiCamera", &UIFollowTarget::uiCamera)
      .Field("offset", &UIFollowTarget::offset)
      .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible)
      .Field("mainObject", &UIFollowTarget::mainObject);
  return true;
}();
}  // namespace

void UIFollowTarget::Start() {
  if (target) {
    if (!gameCamera) gameCamera = Widgets::UiCamera::FindCameraForLayer(target->sceneObject()->layer());
    if (!uiCamera) uiCamera = Widgets::UiCamera::FindCameraForLayer(sceneObject()->layer());
    SetVisible(false);
  } else {
    Debug::LogError("Expected to have 'target' set to a valid transform");
    enabled(false);
  }
}

void UIFollowTarget::SetVisible(bool val) {
  mIsVisible = val;
  if (mainObject) {
    mainObject->SetActive(val);
    return;
  }
  if (!mTrans) return;
  for (int i = 0; i < mTrans->childCount(); ++i) {
    if (auto child = mTrans->GetChild(i)) child->sceneObject()->SetActive(val);
  }
}

void UIFollowTarget::Refresh() {
  if (!target) {
    enabled(false);
    return;
  }
  // A game camera that is gone or inactive is looked up again here, while uiCamera is looked up in
  // Start only.
  if (!gameCamera || !gameCamera->sceneObject()->activeInHierarchy()) {
    gameCamera = Widgets::UiCamera::FindCameraForLayer(target->sceneObject()->layer());
  }
  if (!gameCamera || !uiCamera || !mTrans) return;
  const Engine::Vector3 p = gameCamera->WorldToViewportPoint(target->position() + offset);
  // A perspective camera can give a point behind it x and y between 0 and 1, so depth is tested
  // first, whatever disableIfInvisible says.
  if (p.z <= 0.0f && !gameCamera->orthographic) {
    if (mIsVisible) SetVisible(false);
    OnUpdate(false);
    return;
  }
  if (!disableIfInvisible) {
    if (!mIsVisible) SetVisible(true);
  } else if (p.x > 0.0f && p.x < 1.0f && p.y > 0.0f) {
    const bool shown = p.y < 1.0f;
    if (shown != mIsVisible) SetVisible(shown);
    if (!shown) {
      OnUpdate(false);
      return;
    }
  } else {
    if (mIsVisible) SetVisible(false);
    OnUpdate(false);
    return;
  }
  mTrans->position(uiCamera->ViewportToWorldPoint(p));
  const Engine::Vector3 local = mTrans->localPosition();
  // Floor rounds down, not towards zero: (10.7, -3.2) becomes (10, -4).
  mTrans->localPosition({std::floor(local.x), std::floor(local.y), 0.0f});
  OnUpdate(true);
}
