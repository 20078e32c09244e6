/*
 * Places the effects that decorate a focused object. The shared base anchors a trace widget to the
 * target, and TargetPoint reads the middle of that trace. The arrow and the bubble each ask a
 * SlicedSpriteBound which part of the screen that point lies in, then turn or shift themselves to
 * suit. They do so when a target is set and again when the bound reports a change of face, so
 * Awake has to find the bound before either can react.
 */
#include "screens/progress/focus/focus_effects.h"

#include <typeindex>

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {

template <class T>
void RegisterFocusEffect() {
  // Links the type's full name to its type_index, next to the template registration, which is
  // separate.
  RegisterFocusEffectType(T::FullName, std::type_index(typeid(T)));
}

const bool kEffectTypes = [] {
  using namespace Effect;
  Engine::TemplateTypes::Register<UiFrameFocusEffectBase>("Zov.Scene.Ui.Content.Focus.Effect.UiFrameFocusEffectBase")
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTargetTrace", &UiFrameFocusEffectBase::widgetTargetTrace);
  Engine::TemplateTypes::Register<UiFrameEdge>(UiFrameEdge::FullName).Inherits<UiFrameFocusEffectBase>();
  Engine::TemplateTypes::Register<UiFrameTouchPoint>(UiFrameTouchPoint::FullName)
      .Inherits<UiFrameFocusEffectBase>()
      .Field("effectparticlePoint", &UiFrameTouchPoint::effectparticlePoint);
  Engine::TemplateTypes::Register<UiFrameTouchPointArrow>(UiFrameTouchPointArrow::FullName)
      .Inherits<UiFrameFocusEffectBase>()
      .Field("widgetBound", &UiFrameTouchPointArrow::widgetBound)
      .Field("widgetPiont", &UiFrameTouchPointArrow::widgetPiont)
      .Field("effectparticlePoint", &UiFrameTouchPointArrow::effectparticlePoint)
      .Field("widgetArrow", &UiFrameTouchPointArrow::widgetArrow);
  Engine::TemplateTypes::Register<UiFrameBubble>(UiFrameBubble::FullName)
      .Inherits<UiFrameFocusEffectBase>()
      .Field("widgetBound", &UiFrameBubble::widgetBound)
      .Field("widgetPivot", &UiFrameBubble::widgetPivot)
      .Field("spriteBg", &UiFrameBubble::spriteBg)
      .Field("labelText", &UiFrameBubble::labelText);
  Engine::TemplateTypes::Register<UiFrameFocusArrow>(UiFrameFocusArrow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  // Only the four effects built on UiFrameFocusEffectBase are entered here; UiFrameFocusArrow is
  // registered as a template type alone.
  RegisterFocusEffect<UiFrameEdge>();
  RegisterFocusEffect<UiFrameTouchPoint>();
  RegisterFocusEffect<UiFrameTouchPointArrow>();
  RegisterFocusEffect<UiFrameBubble>();
  return true;
}();

// Adds the bound component when the widget's object has none. A missing widget gives an empty
// reference, which both Awake methods test before they go on.
Engine::Ref<SlicedSpriteBound> EffectBoundOf(const Engine::Ref<Widgets::Widget>& widget) {
  if (!widget) return {};
  return widget->sceneObject()->GetOrAddComponent<SlicedSpriteBound>();
}

}  // namespace

// Only a corner gives a tilt: it takes one horizontal and one vertical side, as with Left and Top
// for -45. A face with a single side, or a horizontal centre, falls through to 0.
float ArrowAngle(FaceType face) {
  const bool left = HasFace(face, FaceType::Left), right = HasFace(face, FaceType::Right);
  const bool top = HasFace(face, FaceType::Top), bottom = HasFace(face, FaceType::Bottom);
  if (left && top) return -45.0f;
  if (left && bottom) return 45.0f;
  if (right && top) return -135.0f;
  if (right && bottom) return 135.0f;
  return 0.0f;
}

namespace Effect {

// ---- the common part ----

void UiFrameFocusEffectBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTargetTrace);
}

void UiFrameFocusEffectBase::SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData&) {
  (void)kEffectTypes;
  if (!widgetTargetTrace || !widgetTarget) return;
  // The target moves every frame: the anchor follows it every frame too.
  widgetTargetTrace->updateAnchors = Widgets::UiRect::AnchorUpdate::OnUpdate;
  // With all four offsets at zero the trace takes on exactly the target's rectangle, which is what
  // TargetPoint relies on.
  widgetTargetTrace->SetAnchor(widgetTarget->sceneObject(), 0, 0, 0, 0);
}

void UiFrameFocusEffectBase::OnDisable() {
  UiFrame::OnDisable();
  // Clears the anchor so that a disabled effect no longer follows its target. The empty reference
  // is typed as a Transform to choose that overload.
  if (widgetTargetTrace) widgetTargetTrace->SetAnchor(Engine::Ref<Engine::Transform>(), 0, 0, 0, 0);
}

// Corners 1 and 3 lie opposite each other, so their midpoint is the centre: (0, 100) and (200, 0)
// give (100, 50). It does not depend on the pivot, which the bubble changes. Without a trace
// widget the result is a default vector.
Engine::Vector3 UiFrameFocusEffectBase::TargetPoint() const {
  if (!widgetTargetTrace) return {};
  const auto c = widgetTargetTrace->worldCorners();
  return {(c[1].x + c[3].x) * 0.5f, (c[1].y + c[3].y) * 0.5f, (c[1].z + c[3].z) * 0.5f};
}

void UiFrameTouchPoint::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameFocusEffectBase::VisitReferences(v);
  v(effectparticlePoint);
}

// ---- the arrow ----

UiFrameTouchPointArrow::UiFrameTouchPointArrow(const UiFrameTouchPointArrow& other)
    : UiFrameFocusEffectBase(other),
      widgetBound(other.widgetBound),
      widgetPiont(other.widgetPiont),
      effectparticlePoint(other.effectparticlePoint),
      widgetArrow(other.widgetArrow) {}

void UiFrameTouchPointArrow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameFocusEffectBase::VisitReferences(v);
  v(widgetBound);
  v(widgetPiont);
  v(effectparticlePoint);
  v(widgetArrow);
  v(_bound);
}

void UiFrameTouchPointArrow::Awake() {
  UiFrameFocusEffectBase::Awake();
  // The copy constructor leaves _bound out, so each copy finds the one on its own widget here.
  _bound = EffectBoundOf(widgetBound);
  if (!_bound) return;
  Engine::Ref<UiFrameTouchPointArrow> self(this);
  // Only the top sixth of the screen counts as top.
  _bound->SetCustomCalculateFace([](int32_t row, int32_t column, int32_t n) {
    // Here row counts across and column counts down. With n at 6, row 2 and column 0 give Left and
    // Top, while row 4 and column 3 give Right and Bottom. Each cell yields a corner, so
    // ArrowAngle does not fall back to 0 for this effect.
    return (row < n / 2 ? FaceType::Left : FaceType::Right) | (column == 0 ? FaceType::Top : FaceType::Bottom);
  });
  _bound->SetOnChangeSlicedFace([self] {
    if (self) self->Refresh(true);
  });
  // Set after both callbacks, so that anything it sets off already finds them in place.
  _bound->SetDevideFaceCount(6);
}

void UiFrameTouchPointArrow::OnEnable() {
  UiFrameFocusEffectBase::OnEnable();
  Refresh(true);
}

void UiFrameTouchPointArrow::OnDisable() {
  // Drops a turn still waiting from Refresh, so it cannot run on an arrow that has been disabled.
  _later->Set(Rx::Disposable());
  UiFrameFocusEffectBase::OnDisable();
}

void UiFrameTouchPointArrow::OnDestroy() {
  _later->Dispose();
  UiFrameFocusEffectBase::OnDestroy();
}

void UiFrameTouchPointArrow::SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData& focusData) {
  UiFrameFocusEffectBase::SetTarget(widgetTarget, focusData);
  Refresh(true);
}

void UiFrameTouchPointArrow::RefreshUI() { Refresh(false); }

// Turns the arrow towards the target, at once or two frames later. Any waiting turn is cancelled
// first, so the latest request wins. If the target point lies in no face, the arrow keeps its
// angle and nothing is scheduled.
void UiFrameTouchPointArrow::Refresh(bool now) {
  _later->Set(Rx::Disposable());
  if (!_bound || !widgetArrow) return;
  const auto face = _bound->ContainsFace(TargetPoint());
  if (!face) return;
  const float angle = ArrowAngle(*face);
  if (now) {
    widgetArrow->transform()->localEulerAngles(Engine::Vector3{0, 0, angle});
    return;
  }
  // Later: once the anchors have carried the effect to the new place.
  Engine::Ref<UiFrameTouchPointArrow> self(this);
  _later->Set(Rx::TimerFrame(2).Subscribe([self](const int64_t&) {
    if (!self || !self->widgetArrow || !self->_bound) return;
    // The face is worked out again and the earlier angle is not reused, since the target point may
    // have moved to another face during the wait.
    if (const auto f = self->_bound->ContainsFace(self->TargetPoint())) {
      self->widgetArrow->transform()->localEulerAngles(Engine::Vector3{0, 0, ArrowAngle(*f)});
    }
  }));
}

// ---- the bubble ----

UiFrameBubble::UiFrameBubble(const UiFrameBubble& other)
    : UiFrameFocusEffectBase(other),
      widgetBound(other.widgetBound),
      widgetPivot(other.widgetPivot),
      spriteBg(other.spriteBg),
      labelText(other.labelText),
      _bubbleOffset(other._bubbleOffset) {}

void UiFrameBubble::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameFocusEffectBase::VisitReferences(v);
  v(widgetBound);
  v(widgetPivot);
  v(spriteBg);
  v(labelText);
  v(_bound);
}

void UiFrameBubble::Awake() {
  UiFrameFocusEffectBase::Awake();
  _bound = EffectBoundOf(widgetBound);
  if (!_bound) return;
  Engine::Ref<UiFrameBubble> self(this);
  _bound->SetCustomCalculateFace([](int32_t row, int32_t column, int32_t n) {
    // With n at 9, rows 0 to 2 are Left, 3 to 5 the centre and 6 to 8 Right. Columns 0 to 4 are
    // Top, so the middle column counts as top and the bubble hangs below the target there.
    const FaceType h = row < n / 3 ? FaceType::Left : row < 2 * (n / 3) ? FaceType::HorizontalCenter : FaceType::Right;
    return h | (column <= n / 2 ? FaceType::Top : FaceType::Bottom);
  });
  _bound->SetOnChangeSlicedFace([self] {
    if (self) self->RefreshUI();
  });
  _bound->SetDevideFaceCount(9);
}

void UiFrameBubble::SetTarget(const Engine::Ref<Widgets::Widget>& widgetTarget, const FocusData& focusData) {
  UiFrameFocusEffectBase::SetTarget(widgetTarget, focusData);
  // The text goes in first, because the bubble's size below is read from the label.
  if (labelText) labelText->text(Zov::Extension::ToLocalize(focusData.Description));
  if (widgetPivot && labelText) {
    // The background's anchor offsets are the padding around the text: a left of -20 and a right
    // of 20 give 40, so a label 200 wide makes the bubble 240 wide.
    const int marginX = spriteBg ? spriteBg->rightAnchor.absolute - spriteBg->leftAnchor.absolute : 0;
    const int marginY = spriteBg ? spriteBg->topAnchor.absolute - spriteBg->bottomAnchor.absolute : 0;
    widgetPivot->SetDimensions(labelText->width() + marginX, labelText->height() + marginY);
  }
  RefreshUI();
}

// Moves the bubble away from the screen side its target is on. Without a face for the target point
// it stays where it was.
void UiFrameBubble::RefreshUI() {
  if (!_bound || !widgetPivot || !widgetTargetTrace) return;
  const auto face = _bound->ContainsFace(TargetPoint());
  if (!face) return;
  const int w = widgetPivot->width(), h = widgetPivot->height();
  int x = 0;
  if (HasFace(*face, FaceType::Left)) {
    // Half the width plus the offset pushes the bubble inwards: a width of 240 and an offset of 10
    // give 130 on the left and -130 on the right. In the centre x stays 0.
    x = _bubbleOffset.x + w / 2;
  } else if (HasFace(*face, FaceType::Right)) {
    x = -(w / 2) - _bubbleOffset.x;
  }
  int y = 0;
  if (HasFace(*face, FaceType::Top)) {
    // Near the top the bubble hangs below the target.
    widgetTargetTrace->pivot(Widgets::Pivot::Bottom);
    y = -(h / 2) - _bubbleOffset.y;
  } else {
    // The trace's pivot and the sign of y have to change together; the bubble would otherwise be
    // shifted towards the wrong side of the target.
    widgetTargetTrace->pivot(Widgets::Pivot::Top);
    y = _bubbleOffset.y + h / 2;
  }
  // The old z is kept, so only the place on the screen changes.
  const float z = widgetPivot->transform()->localPosition().z;
  widgetPivot->transform()->localPosition(Engine::Vector3{static_cast<float>(x), static_cast<float>(y), z});
}

}  // namespace Effect

void UiFrameFocusArrow::SetFaceType(std::optional<FaceType> face) {
  // No face leaves the arrow at its last angle, while a face that is not a corner turns it back to
  // 0.
  if (!face) return;
  transform()->localEulerAngles(Engine::Vector3{0, 0, ArrowAngle(*face)});
}

}  // namespace Zov::Scene::Ui::Content::Focus
