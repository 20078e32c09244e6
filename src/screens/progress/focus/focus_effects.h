#pragma once
// The decorations of a focused target, each a pooled frame anchored to the
// focus object's trace widget so it moves with the target: an edge, a touch
// point, a touch point with an arrow that turns away from the nearest screen
// border, and a speech bubble that stands below or above and to the side.
#include <optional>

#include "core/ui/ui_frame.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "screens/progress/focus/sliced_sprite_bound.h"
#include "screens/progress/focus/ui_focus_object.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Focus {

// The rotation (degrees about the screen axis) that points the arrow away
// from the faces' border.
float ArrowAngle(FaceType face);

namespace Effect {

class UiFrameFocusEffectBase : public Vantel::Framework::UI::UiFrame, public IUiFrameFocusEffectHandler {
 public:
  UiFrameFocusEffectBase() = default;
  UiFrameFocusEffectBase(const UiFrameFocusEffectBase&) = default;

  Engine::Ref<Widgets::Widget> widgetTargetTrace;

  void SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData& focusData) override;
  void RefreshUI() override {}
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The middle of the trace widget, in world space.
  Engine::Vector3 TargetPoint() const;
  // Hidden, a reused frame starts unattached.
  void OnDisable() override;
};

class UiFrameEdge : public UiFrameFocusEffectBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.Effect.UiFrameEdge";
};

class UiFrameTouchPoint : public UiFrameFocusEffectBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.Effect.UiFrameTouchPoint";
  Engine::Ref<Widgets::Sprite> effectparticlePoint;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameTouchPointArrow : public UiFrameFocusEffectBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.Effect.UiFrameTouchPointArrow";
  UiFrameTouchPointArrow() = default;
  UiFrameTouchPointArrow(const UiFrameTouchPointArrow& other);

  Engine::Ref<Widgets::Widget> widgetBound;
  Engine::Ref<Widgets::Widget> widgetPiont;
  Engine::Ref<Widgets::Sprite> effectparticlePoint;
  Engine::Ref<Widgets::Widget> widgetArrow;

  void SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData& focusData) override;
  void RefreshUI() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Refresh(bool now);
  Engine::Ref<SlicedSpriteBound> _bound;
  std::shared_ptr<Rx::SerialDisposable> _later = std::make_shared<Rx::SerialDisposable>();
};

class UiFrameBubble : public UiFrameFocusEffectBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.Effect.UiFrameBubble";
  UiFrameBubble() = default;
  UiFrameBubble(const UiFrameBubble& other);

  Engine::Ref<Widgets::Widget> widgetBound;
  Engine::Ref<Widgets::Widget> widgetPivot;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Label> labelText;
  Engine::Vector2Int _bubbleOffset{10, 10};

  void SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData& focusData) override;
  void RefreshUI() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<SlicedSpriteBound> _bound;
};

}  // namespace Effect

// A plain frame that turns its widget by a face (no overlay opens it).
class UiFrameFocusArrow : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.UiFrameFocusArrow";
  void SetFaceType(std::optional<FaceType> face);
};

}  // namespace Zov::Scene::Ui::Content::Focus
