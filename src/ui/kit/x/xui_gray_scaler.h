#pragma once
// Graying a control: each recorded widget takes a gray tint (keeping its own
// alpha) and gets back the colour recorded for it; a caption (a label drawn
// over one of the control's sprites) is not recorded and keeps its own colour,
// so a greyed button still reads; recorded touch colliders
// are switched off while gray unless the control stays touchable; an overlay
// shows exactly while gray. Nothing remembers the current state, so graying
// twice is harmless and lifting gray always restores the recorded colours.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class Widget;
class BoxCollider;
}  // namespace Widgets

class XUIComponent;

// One grayed widget and the colours it switches between.
struct XUIWidget {
  Engine::Ref<Widgets::Widget> widget;
  Engine::Color gray_color{0.5f, 0.5f, 0.5f, 1.0f};
  Engine::Color original_color = Engine::Color::white();

  // Records the widget and its current colour.
  void Init(const Engine::Ref<Widgets::Widget>& w);
  // Gray: gray_color's r, g, b with the original alpha; else the original.
  void Set(bool bgray);
};

class XUIGrayScaler : public Engine::Component {
 public:
  XUIGrayScaler() = default;
  XUIGrayScaler(const XUIGrayScaler& other) = default;

  // Keeps the colliders enabled while gray (the control stays touchable).
  bool colliderActivate = false;
  std::vector<XUIWidget> widget_list;
  std::vector<Engine::Ref<Widgets::BoxCollider>> collider_list;
  // Shown while gray; its own widgets keep their colour.
  Engine::Ref<XUIComponent> overlay;

  // Records the widgets and colliders of the active hierarchy anew.
  void MakeList();
  void SetGrayScale(bool bgray);
  // What the last SetGrayScale asked for (false before any); the look itself
  // is set anew by every call.
  bool isGray() const { return lastGray_; }
  void GrayScale() { SetGrayScale(true); }
  void OriginalColor() { SetGrayScale(false); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool lastGray_ = false;
};
