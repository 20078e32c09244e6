#pragma once
// One tab of a tab bar, and the full-screen touch catchers: one that only
// blocks touches, one whose click is the back key.
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class BoxCollider;
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Scene::Ui {

class UiTabButton : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  UiTabButton() = default;
  UiTabButton(const UiTabButton&) = default;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleTabItem;
  std::vector<Engine::Ref<Widgets::Label>> labelName;
  std::vector<Engine::Ref<Widgets::Sprite>> sprites;
  Engine::Ref<Widgets::Sprite> newIcon;  // may be missing

  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle() const { return toggleTabItem; }
  int IdInTab() const { return _idInTab; }
  void IdInTab(int value) { _idInTab = value; }
  // Every label shows `text`, every sprite `spriteName`.
  Engine::Ref<UiTabButton> Set(int id, const std::string& text, const std::string& spriteName);
  bool IsNew() const;
  void IsNew(bool value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int _idInTab = 0;
};

namespace Utility {

// Catches every touch over the whole screen.
class UiBackgroundTouchBlock : public Engine::Component {
 public:
  UiBackgroundTouchBlock() = default;
  UiBackgroundTouchBlock(const UiBackgroundTouchBlock& other) : Engine::Component(other) {}

 protected:
  void Awake() override;
  void OnEnable() override;

  Engine::Ref<Widgets::BoxCollider> _collider;
  Engine::Ref<Widgets::Widget> _widget;
};

// The same, and a click on it is the back key.
class UiBackgroundTouchClose : public UiBackgroundTouchBlock {
 public:
  UiBackgroundTouchClose() = default;
  UiBackgroundTouchClose(const UiBackgroundTouchClose& other) : UiBackgroundTouchBlock(other) {}
  void OnClickBackground();

 protected:
  void Awake() override;
};

}  // namespace Utility

}  // namespace Zov::Scene::Ui
