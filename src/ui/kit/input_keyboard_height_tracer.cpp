#include "ui/kit/input_keyboard_height_tracer.h"

#include "core/number/number.h"
#include "core/util/device/touch_screen_keyboard.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace DevKit_::Script::Element::Input_::Script::Util {
namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<InputKeyboardHeightTracer>()
      .Field("IsTest", &InputKeyboardHeightTracer::IsTest)
      .Field("MaxTestHeight", &InputKeyboardHeightTracer::MaxTestHeight)
      .Field("Speed", &InputKeyboardHeightTracer::Speed);
  return true;
}();

using Bridge = Keyboard::Android::TouchScreenKeyboard;
}  // namespace

Engine::Ref<Widgets::Widget> InputKeyboardHeightTracer::Widget() {
  if (!_widget) _widget = GetComponent<Widgets::Widget>();
  return _widget;
}

float InputKeyboardHeightTracer::Fraction() const { return _isTesting ? _testValue : Bridge::HeightRatio(); }

int32_t InputKeyboardHeightTracer::keyPadHeight() const {
  // Without a main root there is no height to measure: the keyboard counts as down.
  auto root = Zov::UI_::Root();
  if (!root) return 0;
  auto toolkitRoot = root->sceneObject()->GetComponentInParent<Widgets::UiRoot>(true);
  if (!toolkitRoot) return 0;
  return Zov::Number::TruncToInt32(Fraction() * static_cast<float>(toolkitRoot->activeHeight()));
}

bool InputKeyboardHeightTracer::isSoftKeyboard() const {
  return _isTesting || (Bridge::isSupported() && Bridge::HeightRatio() > 0.0f);
}

void InputKeyboardHeightTracer::Awake() {
  if (auto widget = Widget()) _defaultHeight = widget->height();
}

void InputKeyboardHeightTracer::Update() {
  if (IsTest) {
    _isTesting = true;
    IsTest = false;
    _testValue = 0.0f;
    StartCoroutine(Testing());
  }
  const int32_t height = keyPadHeight();
  Engine::Ref<Widgets::Widget> widget = Widget();
  if (isSoftKeyboard()) {
    _is_active = _defaultHeight < height;
    if (widget) widget->height(_is_active ? height : _defaultHeight);
  } else if (widget && widget->height() != _defaultHeight) {
    widget->height(_defaultHeight);
  }
  if (_oldKeyboardHeight != height) {
    _isChange = true;
  } else if (_isChange) {
    _isChange = false;
    onChangeEvent.Invoke();
  }
  _oldKeyboardHeight = height;
}

Engine::Routine InputKeyboardHeightTracer::Testing() {
  // The routine moves after the frame's Update has read the height, so it
  // takes its first step from the next frame: stepping at once, the tracer
  // would read that first step twice and tell a settled keyboard before the
  // rise had begun.
  co_await Engine::WaitForNextFrame{};
  while (_testValue < MaxTestHeight) {
    _testValue += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime) * Speed;
    co_await Engine::WaitForNextFrame{};
  }
  co_await Engine::WaitForSeconds(1.0);
  while (_testValue > 0.0f) {
    _testValue -= static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime) * Speed;
    co_await Engine::WaitForNextFrame{};
  }
  _isTesting = false;
}

}  // namespace DevKit_::Script::Element::Input_::Script::Util
