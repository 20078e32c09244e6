#pragma once
// Two scroll-view pieces of the X framework. XWidgetScrollView scrolls over
// content bounds fixed in its template instead of measuring the widgets below
// it, so content that is built lazily (or not at all yet) still scrolls over
// its whole length. XWidgetScrollViewRate moves an object inside a scroll
// view against the view's movement: a move rate of 1 rides with the content,
// 0 stays put on screen, anything between gives a parallax layer.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/widgets/scroll_view.h"

class XWidgetScrollView : public Widgets::ScrollView {
 public:
  XWidgetScrollView() = default;
  XWidgetScrollView(const XWidgetScrollView&) = default;

  Engine::Vector3 bound_min{};
  Engine::Vector3 bound_max{};

  // The fixed content box: taken from bound_min and bound_max the first time
  // it is read with no width, then kept.
  Widgets::Bounds bounds() const override;

 private:
  mutable Widgets::Bounds m_bounds{};
};

class XWidgetScrollViewRate : public Engine::Component {
 public:
  XWidgetScrollViewRate() = default;
  XWidgetScrollViewRate(const XWidgetScrollViewRate&) = default;

  Engine::Ref<Widgets::ScrollView> scroll_view;
  float move_rate = 1.0f;

  Engine::Vector3 start_pos{};
  Engine::Vector3 scroll_view_pos{};
  Engine::Ref<Engine::Transform> cached_transform;
  Engine::Ref<Engine::Transform> scroll_view_transform;
  float rate = 0.0f;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Remembers where this object and the scroll view stand at rest.
  void Awake() override;
  void Update() override;
};
