#include "ui/kit/element_button.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace DevKit_::Button_ {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementButton>()
      .Inherits<Widgets::Button>()
      .Field("grayScaler", &ElementButton::grayScaler)
      .Field("_pressTimer", &ElementButton::_pressTimer);
  return true;
}();

// The right and middle mouse buttons click nothing.
bool IsMouseSideButton() {
  const auto* touch = Widgets::UiCamera::currentTouch();
  return touch && (touch->fingerId == -2 || touch->fingerId == -3);
}
}  // namespace

ElementButton::ElementButton(const ElementButton& other)
    : Widgets::Button(other), grayScaler(other.grayScaler), _pressTimer(other._pressTimer) {}

ElementButton::~ElementButton() = default;

void ElementButton::VisitReferences(Engine::ReferenceVisitor& v) {
  Widgets::Button::VisitReferences(v);
  v(grayScaler);
  v(_returnFocusSceneObject);
}

void ElementButton::ReturnFocus() const {
  if (_returnFocusSceneObject) Widgets::UiCamera::selectedObject(_returnFocusSceneObject);
}

void ElementButton::OnClick() {
  if (Widgets::Button::current() || !isEnabled()) return;
  if (IsMouseSideButton()) return;
  RunClick([this] { ReturnFocus(); });
}

void ElementButton::OnPress(bool isDown) {
  Widgets::Button::OnPress(isDown);
  if (OnPressEvent) OnPressEvent(isDown);
  if (isDown) {
    _elapseTime = 0.0f;
    _isDragOut = false;
    _isPressed = true;
    pressRunning_ = true;
    return;
  }
  if (_isDragOut) ReturnFocus();
  _isPressed = false;
  pressRunning_ = false;
  if (OnLongPressButton) OnLongPressButton(false);
}

void ElementButton::OnDisable() {
  Widgets::Button::OnDisable();
  if (!pressRunning_) return;
  // Told as a release (without handing the focus back), so a long press, or
  // a repeat a long press started, ends with the finger's button.
  pressRunning_ = false;
  _isPressed = false;
  if (OnPressEvent) OnPressEvent(false);
  if (OnLongPressButton) OnLongPressButton(false);
}

void ElementButton::Update() {
  if (!_isPressed) return;
  _elapseTime += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  if (_elapseTime > _pressTimer) {
    _isPressed = false;  // once per press
    if (OnLongPressButton) OnLongPressButton(true);
  }
}

void ElementButton::OnDragOver(Engine::Ref<Engine::SceneObject> dragged) {
  Widgets::Button::OnDragOver(std::move(dragged));
  _isDragOut = false;
}

void ElementButton::OnDragOut(Engine::Ref<Engine::SceneObject> dragged) {
  Widgets::Button::OnDragOut(std::move(dragged));
  _isDragOut = true;
}

void ElementButton::OnSelect(bool is_selected) { OnSelectEvent.Invoke(is_selected); }

void ElementButton::SetGrayScaler(bool gray) {
  if (gray && !grayScaler) {
    grayScaler = GetComponent<XUIGrayScaler>();
    if (!grayScaler) {
      grayScaler = sceneObject()->AddComponent<XUIGrayScaler>();
      grayScaler->MakeList();
      // A screen switches a button off before it greys it: the tint the
      // toolkit paints then is no colour to give back when the grey lifts.
      if (state() == State::Disabled || state() == State::Pressed) {
        const Engine::Ref<Widgets::Widget> target = tweenTarget ? tweenTarget : GetComponent<Widgets::Widget>();
        for (XUIWidget& record : grayScaler->widget_list) {
          if (record.widget == target) record.original_color = defaultColor();
        }
      }
    }
  }
  if (grayScaler) grayScaler->SetGrayScale(gray);
}

void ElementButton::SetGrayScaler(std::optional<Engine::Color> color) {
  // The colours are taken before the enabled state changes: the toolkit
  // paints its disabled colour at once, and that is not a colour to restore.
  if (!_originColorListBuilt) {
    _originColorListBuilt = true;
    for (const auto& widget : GetComponentsInChildren<Widgets::Widget>(true)) {
      _originColorList.push_back(OriginColor{widget, widget->color});
    }
  }
  isEnabled(!color.has_value());
  for (const auto& origin : _originColorList) {
    if (!origin.Widget) continue;
    origin.Widget->color = color ? *color : origin.TintColor;
    origin.Widget->Invalidate(false);
  }
}

void ElementButton::SetReturnFocusSceneObject(Engine::Ref<Engine::SceneObject> sceneObject) {
  _returnFocusSceneObject = std::move(sceneObject);
}

}  // namespace DevKit_::Button_

namespace DevKit_::Button_::ExtensionButton {

Engine::Ref<Widgets::Button> SetOnClick(const Engine::Ref<Widgets::Button>& self, std::function<void()> on_click) {
  if (!self) return self;
  if (on_click) {
    self->onClick.Set(std::move(on_click));
  } else {
    self->onClick.Clear();
  }
  return self;
}

}  // namespace DevKit_::Button_::ExtensionButton
