#pragma once
// The kit's standard button: the toolkit's button with a long press, press
// and select notifications, the UI focus handed back after a click or a
// release dragged off the button, and two unavailable looks: the grey
// scaler's (grey, no touch) and a tint of every widget with one colour (the
// button disabled, the earlier colours given back later).
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/widgets/button.h"

class XUIGrayScaler;

namespace DevKit_::Button_ {

class ElementButton : public Widgets::Button {
 public:
  static constexpr const char* FullName = "DevKit_.Button_.ElementButton";

  // A widget of the button and its colour when the list was built.
  struct OriginColor {
    Engine::Ref<Widgets::Widget> Widget;
    Engine::Color TintColor;
  };

  ElementButton() = default;
  // A copy keeps the settings; nothing of a running press.
  ElementButton(const ElementButton& other);
  ~ElementButton() override;

  // True once the press has been held past the press time; false at every release.
  std::function<void(bool)> OnLongPressButton;
  // The pressed state at every press and release.
  std::function<void(bool)> OnPressEvent;
  // The toolkit selecting or deselecting the button.
  Engine::EngineEvent<bool> OnSelectEvent;
  Engine::Ref<XUIGrayScaler> grayScaler;
  // Seconds a press is held before the long press fires.
  float _pressTimer = 1.0f;

  bool IsPressed() const { return _isPressed; }
  bool IsDragOut() const { return _isDragOut; }
  const std::vector<OriginColor>& originColorList() const { return _originColorList; }

  void OnPress(bool isDown) override;
  void OnDragOver(Engine::Ref<Engine::SceneObject> dragged) override;
  void OnDragOut(Engine::Ref<Engine::SceneObject> dragged) override;
  void OnClick() override;
  void OnSelect(bool is_selected) override;

  // Grey look on or off through the grey scaler (found or added on the first
  // grey); the enabled state stays as it is.
  void SetGrayScaler(bool gray);
  // With a colour: the button disabled and every widget painted with it;
  // without: the button enabled and every widget given its earlier colour.
  void SetGrayScaler(std::optional<Engine::Color> color);
  void SetReturnFocusSceneObject(Engine::Ref<Engine::SceneObject> sceneObject);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
  // A button hidden under the finger hears no release: hiding ends the press.
  void OnDisable() override;

 private:
  void ReturnFocus() const;

  bool _isDragOut = false;
  bool _isPressed = false;
  bool pressRunning_ = false;  // from a press to its release, long press or not
  float _elapseTime = 0.0f;
  bool _originColorListBuilt = false;
  std::vector<OriginColor> _originColorList;
  Engine::Ref<Engine::SceneObject> _returnFocusSceneObject;
};

}  // namespace DevKit_::Button_

namespace DevKit_::Button_::ExtensionButton {

// Replaces the button's click handlers by one that runs `on_click` (none for
// an empty action).
Engine::Ref<Widgets::Button> SetOnClick(const Engine::Ref<Widgets::Button>& self, std::function<void()> on_click);

}  // namespace DevKit_::Button_::ExtensionButton
