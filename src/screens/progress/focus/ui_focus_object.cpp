/*
 * Follows one tutorial target on screen and turns a touch on it into the result of its step.
 * SetTarget picks a tracer for the target, places the trace and touch catcher over its rectangle,
 * then subscribes to end-of-frame updates and borrows effect frames from the UI frame pool. The
 * tracer's rectangle is the shared state: the trace, catcher, effects and change callback follow
 * it in that order. A touch ends in OnClickDummy, which picks between a plain next, the real
 * button below and the step's shortcut. Release undoes all of this and runs both on waking and on
 * closing, so SetTarget has to come after Awake.
 */
#include "screens/progress/focus/ui_focus_object.h"

#include <map>
#include <utility>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/kit/element_button.h"
#include "screens/progress/focus/target_trace.h"
#include "screens/progress/focus/ui_focus.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {

const bool kFocusObjectTypes = [] {
  Engine::TemplateTypes::Register<UiFocusObject>(UiFocusObject::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetScreen", &UiFocusObject::widgetScreen)
      .Field("widgetTargetTrace", &UiFocusObject::widgetTargetTrace)
      .Field("buttonDummy", &UiFocusObject::buttonDummy)
      .Field("widgetContent", &UiFocusObject::widgetContent);
  return true;
}();

// The map is a local static, built on first use, so a registration made from another file's static
// initializer works whatever order the files are initialized in.
std::map<std::string, std::type_index>& FocusEffectRegistry() {
  static std::map<std::string, std::type_index> types;
  return types;
}


// What a touch at the last touch position hits once the overlay's own
// widgets are left out: the first hit (topmost first) that is not under a
// focus page and carries no game-view input.
Engine::Ref<Engine::SceneObject> FindUnderOverlay() {
  // Cameras are tried in list order and the first acceptable hit wins, so a hit on an earlier
  // camera beats any hit on a later one.
  const Engine::Vector2 point = Widgets::UiCamera::lastTouchPosition();
  for (const auto& camera : Widgets::UiCamera::list()) {
    auto cam = camera ? camera->camera() : Engine::Ref<Engine::Camera>();
    if (!cam || cam->targetDisplay != 0) continue;
    for (const auto& hit : camera->Raycast(point)) {
      if (!hit.sceneObject) continue;
      // A collider can still be hit while its widget is invisible, and such a hit must not hide
      // the button beneath it.
      if (auto widget = hit.sceneObject->GetComponent<Widgets::Widget>(); widget && !widget->isVisible()) continue;
      if (hit.sceneObject->GetComponent<Zov::Scene::Ui::UiGameViewInput>()) continue;
      auto page = hit.sceneObject->GetComponentInParent<Vantel::Framework::UI::UiPage>(true);
      if (page && dynamic_cast<UiFocus*>(page.Get())) continue;
      return hit.sceneObject;
    }
  }
  return {};
}

}  // namespace

std::optional<std::type_index> FindFocusEffectType(const std::string& fullName) {
  auto it = FocusEffectRegistry().find(fullName);
  if (it == FocusEffectRegistry().end()) return std::nullopt;
  return it->second;
}

// Registering a name again replaces its earlier type.
void RegisterFocusEffectType(const std::string& fullName, std::type_index type) {
  FocusEffectRegistry().insert_or_assign(fullName, type);
}

// With the pivot at the bottom left, the widget's position is its lower-left corner. The root's
// origin is at its centre, so for an active size of 1280 by 720 the corner is (-640, -360) in root
// space. It goes through world space because the widget may sit under other parents, and the local
// z is then flattened to 0. Without a widget or a UI root nothing changes.
void FitToScreen(const Engine::Ref<Widgets::Widget>& widget) {
  if (!widget) return;
  auto root = widget->sceneObject()->GetComponentInParent<Widgets::UiRoot>(true);
  if (!root) return;
  const Engine::Vector2 size = root->activeSize();
  widget->pivot(Widgets::Pivot::BottomLeft);
  widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  const Engine::Vector3 corner = root->transform()->TransformPoint(Engine::Vector3{-size.x * 0.5f, -size.y * 0.5f, 0});
  auto t = widget->transform();
  t->position(corner);
  const Engine::Vector3 local = t->localPosition();
  t->localPosition(Engine::Vector3{local.x, local.y, 0.0f});
}

UiFocusObject::UiFocusObject() = default;

// Only the template's widget references are copied. The routines, target, callbacks, pool handles
// and hook flag start from their defaults. Were the shared routine holders copied too, releasing
// one clone would stop the tracking of another.
UiFocusObject::UiFocusObject(const UiFocusObject& other)
    : UiFrame(other),
      widgetScreen(other.widgetScreen),
      widgetTargetTrace(other.widgetTargetTrace),
      buttonDummy(other.buttonDummy),
      widgetContent(other.widgetContent) {}

UiFocusObject::~UiFocusObject() = default;

void UiFocusObject::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetScreen);
  v(widgetTargetTrace);
  v(buttonDummy);
  v(widgetContent);
}

void UiFocusObject::Awake() {
  (void)kFocusObjectTypes;
  UiFrame::Awake();
  // The close listener and click handler are attached once per object, since a second listener
  // would stay beside the first.
  if (!_hooked) {
    _hooked = true;
    Engine::Ref<UiFocusObject> self(this);
    OnCloseEvent.AddListener([self] {
      if (self) self->Release();
    });
    if (buttonDummy) {
      buttonDummy->onAfterClick = [self] {
        if (self) self->OnClickDummy();
      };
    }
  }
  Release();
}

// Dispose is final here: a disposed holder also disposes whatever is set on it later. Release sets
// an empty disposable instead, which keeps the holders usable for the next target.
void UiFocusObject::OnDestroy() {
  _traceRoutine->Dispose();
  _touchDelay->Dispose();
  UiFrame::OnDestroy();
}

UiFocusObject& UiFocusObject::SetTarget(const Engine::Ref<Engine::SceneObject>& target, const FocusData& focusData) {
  FitScreen();
  // A target with a UI rectangle is traced as UI. Everything else, a null target included, goes to
  // the 3D tracer.
  if (target && target->GetComponent<Widgets::UiRect>()) {
    _target = std::make_unique<TargetTraceUI>(target, widgetScreen);
  } else {
    _target = std::make_unique<TargetTrace3D>(target, widgetScreen);
  }
  _focusData = focusData;

  // At once, then at every end of frame while the target lives.
  PlaceTrace();
  // The old subscription is dropped before the validity check, so a target that is already invalid
  // does not leave the previous routine running.
  _traceRoutine->Set(Rx::Disposable());
  if (_target->IsValidate()) {
    Engine::Ref<UiFocusObject> self(this);
    _traceRoutine->Set(Rx::EveryEndOfFrame().Subscribe([self](const int64_t&) {
      if (!self || !self->_target) return;
      // Once the target is gone the routine stops itself, and the trace stays at its last
      // rectangle.
      if (!self->_target->IsValidate()) {
        self->_traceRoutine->Set(Rx::Disposable());
        return;
      }
      // The screen widget is fitted first because the rectangle is computed in its space. When
      // CalculateRect returns false, the trace, effects and callback are left alone for this
      // frame. Otherwise the trace moves before the effects attached to it refresh, and the
      // callback comes last, when TargetRect already gives the new values.
      self->FitScreen();
      if (!self->_target->CalculateRect()) return;
      self->PlaceTrace();
      for (const auto& handle : self->_focusEffectPooledObjects) {
        auto frame = handle->Target();
        if (auto* effect = dynamic_cast<IUiFrameFocusEffectHandler*>(frame.Get())) effect->RefreshUI();
      }
      if (self->_onChangeTargetRect) self->_onChangeTargetRect();
    }));
  }

  // The delay starts again with each target. It holds back only steps with IsNextButton set; the
  // other touches ignore it.
  _touchDelayFinished = false;
  {
    Engine::Ref<UiFocusObject> self(this);
    const float wait = Table::Manager::game_config.GetFloat("TUTORIAL_STEP_SKIP_WAITING_TIME");
    _touchDelay->Set(Rx::Timer(wait).Subscribe([self](const int64_t&) {
      if (self) self->_touchDelayFinished = true;
    }));
  }

  // Effects open after the first PlaceTrace, so they attach to a trace that is already in
  // position. An unknown type is logged and skipped, and the remaining effects still open.
  auto open = [this, &focusData](const std::string& fullName) {
    auto type = FindFocusEffectType(fullName);
    if (!type) {
      Debug::LogErrorFormat("UiFocusObject : no focus effect type {0}", fullName);
      return;
    }
    if (auto* effect = GetFocusEffectUiFrame(*type)) effect->SetTarget(widgetTargetTrace, focusData);
  };
  for (const auto& name : focusData.EffectResourceNames) {
    // An empty name and "0" both mean no effect. Other names are appended to the prefix, so "Edge"
    // looks up "Zov.Scene.Ui.Content.Focus.Effect.UiFrameEdge".
    if (name.empty() || name == "0") continue;
    open(std::string(kEffectNamespace) + name);
  }
  if (focusData.Description != 0) open(std::string(kEffectNamespace) + "Bubble");
  return *this;
}

UiFocusObject& UiFocusObject::SetOnClickTarget(std::function<void(int32_t, int32_t)> onClickTarget) {
  _onClickTarget = std::move(onClickTarget);
  return *this;
}

UiFocusObject& UiFocusObject::SetOnChangeTargetRect(std::function<void()> onChangeTargetRect) {
  _onChangeTargetRect = std::move(onChangeTargetRect);
  return *this;
}

IUiFrameFocusEffectHandler* UiFocusObject::GetFocusEffectUiFrame(std::type_index type) {
  auto parent = widgetContent ? widgetContent->transform() : transform();
  auto handle = Vantel::Framework::UI::UiFramePool::TakePiece(type, parent);
  auto frame = handle ? handle->Target() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
  if (!frame) return nullptr;
  // Release switches effect frames off before returning them, so a reused one has to be switched
  // on again.
  frame->sceneObject()->SetActive(true);
  if (auto rect = frame->sceneObject()->GetComponent<Widgets::UiRect>(); rect && widgetContent) {
    rect->SetAnchor(widgetContent->sceneObject(), 0, 0, 0, 0);
  }
  // The handle is stored before the cast, so a frame that turns out not to be an effect handler
  // still goes back to the pool on Release.
  _focusEffectPooledObjects.push_back(handle);
  return dynamic_cast<IUiFrameFocusEffectHandler*>(frame.Get());
}

RectInt UiFocusObject::TargetRect() const { return _target ? _target->Rect : RectInt{}; }

std::vector<Engine::Ref<Vantel::Framework::UI::UiFrame>> UiFocusObject::EffectFrames() const {
  std::vector<Engine::Ref<Vantel::Framework::UI::UiFrame>> out;
  for (const auto& handle : _focusEffectPooledObjects) {
    if (auto frame = handle->Target()) out.push_back(frame);
  }
  return out;
}

// Calling this again is harmless, because the first call leaves no target, callback or handle
// behind. With the click callback gone, OnClickDummy ignores further touches.
void UiFocusObject::Release() {
  _traceRoutine->Set(Rx::Disposable());
  _touchDelay->Set(Rx::Disposable());
  _target.reset();
  _onClickTarget = nullptr;
  _onChangeTargetRect = nullptr;
  for (const auto& handle : _focusEffectPooledObjects) {
    if (auto frame = handle->Target()) frame->sceneObject()->SetActive(false);
    handle->RestoreToPool();
  }
  _focusEffectPooledObjects.clear();
}

void UiFocusObject::FitScreen() { FitToScreen(widgetScreen); }

// For a rectangle at (100, 50) sized 200 by 80, the trace moves to (100, 50) and the catcher's
// local position becomes (100, 40). The collider's centre is zero because the catcher's own pivot
// is its centre.
void UiFocusObject::PlaceTrace() {
  if (!widgetTargetTrace || !_target) return;
  const RectInt r = _target->Rect;
  widgetTargetTrace->transform()->localPosition(
      Engine::Vector3{static_cast<float>(r.x), static_cast<float>(r.y), 0.0f});
  widgetTargetTrace->SetDimensions(r.width, r.height);
  if (buttonDummy) {
    // The touch catcher covers the trace exactly, centred on it.
    buttonDummy->transform()->localPosition(Engine::Vector3{r.width * 0.5f, r.height * 0.5f, 0.0f});
    if (auto catcher = buttonDummy->sceneObject()->GetComponent<Widgets::Widget>()) {
      catcher->pivot(Widgets::Pivot::Center);
      catcher->SetDimensions(r.width, r.height);
    }
    if (auto box = buttonDummy->sceneObject()->GetComponent<Widgets::BoxCollider>()) {
      box->center = Engine::Vector3{};
      box->size = Engine::Vector3{static_cast<float>(r.width), static_cast<float>(r.height), 0.0f};
    }
  }
}

void UiFocusObject::OnClickDummy() {
  if (!_focusData || !_onClickTarget) return;
  const FocusData& step = *_focusData;
  // The callback is copied because completing the step closes the overlay, and Release then clears
  // the member while the call is still running.
  auto done = _onClickTarget;
  if (step.IsNextButton) {
    if (!_touchDelayFinished) return;
    done(0, 0);
    return;
  }
  Engine::Ref<Widgets::Button> button;
  if (_target && _target->TargetSceneObject) {
    // The search includes inactive children, hence the separate check that the button is active
    // and enabled.
    button = _target->TargetSceneObject->GetComponentInChildren<Widgets::Button>(true);
  }
  bool usable = false;
  if (button && button->sceneObject()->activeInHierarchy() && button->isEnabled()) {
    auto widget = button->sceneObject()->GetComponent<Widgets::Widget>();
    auto box = button->sceneObject()->GetComponent<Widgets::BoxCollider>();
    // A button without a widget or a collider passes that part of the test; only one that is
    // present can rule it out.
    usable = (!widget || widget->isVisible()) && (!box || box->enabled());
  }
  if (step.Shortcut == 0 && usable) {
    auto under = FindUnderOverlay();
    // The object under the touch is matched to the button by name. On a mismatch, or with nothing
    // there, the touch is dropped and the step stays open.
    if (!under || under->name() != button->sceneObject()->name()) return;
    done(0, step.ShortcutType);
    // The overlay has closed by now: the real button acts on what it shows.
    Engine::Messages::Send(under, "OnClick");
    return;
  }
  // Reached when the step has its own shortcut, or when the target offers no usable button. In the
  // second case a shortcut of 0 is passed on and the step still completes.
  done(step.Shortcut, step.ShortcutType);
}

}  // namespace Zov::Scene::Ui::Content::Focus
