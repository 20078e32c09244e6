#pragma once
// Makes a control sound: on a button, toggle or tab, it asks for a UI sound
// when the control is clicked, hovered, pressed, released, enabled or
// disabled, as its trigger says. It plays nothing itself: the sound system
// installs the one play function when it starts, which gets the component and
// its key (0: the default sound of the control's kind). Until then events are
// silent.
#include <functional>

#include "platform/engine/component.h"

namespace Widgets {
class Button;
}

namespace DevKit_::UI_::UISound_ {

class UISoundEvent : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_.UI_.UISound_.UISoundEvent";

  enum class Trigger {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    Custom = 5,
    OnEnable = 6,
    OnDisable = 7,
  };

  using delegatePlayAudio = std::function<void(UISoundEvent& event, int audioKey)>;

  UISoundEvent() = default;
  UISoundEvent(const UISoundEvent& other);

  Trigger trigger = Trigger::OnClick;
  int audioKey = 0;

  static void SetFunctionPlayAudio(delegatePlayAudio function);
  // Asks the installed function for this event's sound; nothing without one.
  void PlayAudio();
  UISoundEvent& SetCustomAudioKey(int key);
  UISoundEvent& ClearCustomAudioKey();
  // A disabled event asks for no sound on clicks, hovers and presses.
  UISoundEvent& SetEnable(bool flag);
  // Enabled, and the button on the object (if any) is enabled too.
  bool CanPlaySound();
  Engine::Ref<Widgets::Button> TargetUIButton();

  // Authoring tools: give every button and toggle on this object and below
  // (inactive ones included) that has no sound event one like this; remove
  // every sound event on this object and below, this one included.
  void Execute();
  void ClearUISoundEvent();

  // What the toolkit's touch dispatch sends to the touched object.
  void OnClick();
  void OnHover(bool isOver);
  void OnPress(bool isPressed);
  void OnSelect(bool isSelected);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isOver = false;
  Engine::Ref<Widgets::Button> _cachedTargetUIButton;
};

}  // namespace DevKit_::UI_::UISound_
