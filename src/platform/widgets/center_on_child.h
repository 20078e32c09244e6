#pragma once
// Sits on the object whose children are the cards of a scroll view: when a
// drag ends (and when the glide runs out) it springs the content so that the
// child nearest the view's centre, the remaining glide counted, stands in
// the centre. It finds its scroll view among its ancestors on first use and
// registers there as the centring element; without one it disables itself.
// Kits extend Recenter and OnMomentumEnd.
#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/event_delegate.h"
#include "platform/widgets/scroll_view.h"

namespace Widgets {


class CenterOnChild : public Engine::Component {
 public:
  CenterOnChild() = default;
  CenterOnChild(const CenterOnChild&) = default;

  float springStrength = 8.0f;
  // Above 0: a glide that runs out leaves the content where it is.
  float nextPageThreshold = 0.0f;
  // Handed to the spring; runs when it arrives.
  EventDelegateList onFinished;
  // After every centring, with the chosen child (none when there was none).
  Engine::EngineEvent<Engine::Ref<Engine::SceneObject>> onCenter;

  Engine::Ref<Engine::SceneObject> centeredObject() const { return centered_; }
  void centeredObject(const Engine::Ref<Engine::SceneObject>& o) { centered_ = o; }

  virtual void Recenter();
  // Called by the scroll view when its glide runs out.
  virtual void OnMomentumEnd();
  void CenterOn(const Engine::Ref<Engine::Transform>& target);
  void CenterOn(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 panelCenter);

  Engine::Ref<ScrollView> scrollView();

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(scrollView_);
    v(centered_);
  }

 private:
  Engine::Vector3 PanelCenter();
  Engine::Ref<ScrollView> scrollView_;
  Engine::Ref<Engine::SceneObject> centered_;
  bool looked_ = false;
};

}  // namespace Widgets
