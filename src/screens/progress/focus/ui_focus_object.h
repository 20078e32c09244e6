#pragma once
// One focused target of the overlay: a trace widget kept over the target's
// rectangle every frame, the effects that decorate it, and the touch catcher
// over it that turns a touch into the step's result (forwarded to the real
// button under it, the step's shortcut, or a plain next).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "screens/progress/focus/focus_data.h"
#include "screens/progress/focus/focus_rect.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class Widget;
}
namespace Vantel::Framework {
template <class TBase, class TDerived>
class PooledObject;
}

namespace Zov::Scene::Ui::Content::Focus {

class BaseTargetTrace;

// An effect frame of a focus object (the edge, touch points, arrow, bubble).
class IUiFrameFocusEffectHandler {
 public:
  virtual ~IUiFrameFocusEffectHandler() = default;
  // Attaches the effect to the focus object's trace widget.
  virtual void SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData& focusData) = 0;
  // The target rectangle moved.
  virtual void RefreshUI() = 0;
};

// The effect class of an effect name ("Bubble", "Edge", "TouchPoint",
// "TouchPointArrow"), by its full name; none for an unknown name.
std::optional<std::type_index> FindFocusEffectType(const std::string& fullName);
void RegisterFocusEffectType(const std::string& fullName, std::type_index type);

class UiFocusObject : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFocusObject";
  static constexpr const char* kEffectNamespace = "Zov.Scene.Ui.Content.Focus.Effect.UiFrame";
  UiFocusObject();
  UiFocusObject(const UiFocusObject& other);
  ~UiFocusObject() override;

  Engine::Ref<Widgets::Widget> widgetScreen;
  Engine::Ref<Widgets::Widget> widgetTargetTrace;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDummy;
  Engine::Ref<Widgets::Widget> widgetContent;

  UiFocusObject& SetTarget(const Engine::Ref<Engine::SceneObject>& target, const FocusData& focusData);
  // Run when a touch completes the step: (shortcut, shortcut type).
  UiFocusObject& SetOnClickTarget(std::function<void(int32_t, int32_t)> onClickTarget);
  UiFocusObject& SetOnChangeTargetRect(std::function<void()> onChangeTargetRect);
  // An effect frame of that class from the frame pool, under the content
  // widget; none when the pool has no template for it.
  IUiFrameFocusEffectHandler* GetFocusEffectUiFrame(std::type_index type);
  RectInt TargetRect() const;
  // Stops following, drops the callbacks and gives the effects back.
  void Release();

  const BaseTargetTrace* trace() const { return _target.get(); }
  // The effect frames shown now, in opening order.
  std::vector<Engine::Ref<Vantel::Framework::UI::UiFrame>> EffectFrames() const;
  bool isTouchDelayFinished() const { return _touchDelayFinished; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickDummy();
  void PlaceTrace();
  void FitScreen();

  std::unique_ptr<BaseTargetTrace> _target;
  std::optional<FocusData> _focusData;
  std::function<void(int32_t, int32_t)> _onClickTarget;
  std::function<void()> _onChangeTargetRect;
  std::shared_ptr<Rx::SerialDisposable> _traceRoutine = std::make_shared<Rx::SerialDisposable>();
  std::shared_ptr<Rx::SerialDisposable> _touchDelay = std::make_shared<Rx::SerialDisposable>();
  bool _touchDelayFinished = false;
  std::vector<std::shared_ptr<Vantel::Framework::PooledObject<Vantel::Framework::UI::UiFrame, void>>>
      _focusEffectPooledObjects;
  bool _hooked = false;
};

// Sizes a widget to the whole screen of its UI root, its origin at the lower
// left: the space every focus rectangle is computed in.
void FitToScreen(const Engine::Ref<Widgets::Widget>& widget);

}  // namespace Zov::Scene::Ui::Content::Focus
