#pragma once
// Two components that widget templates carry for one small job each: the
// carousel look of a horizontal scroll list (items grow towards the centre
// of the view and spread sideways) and the link of a label that a touch hit.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/behaviour_vantel.h"
#include "platform/engine/animation_curve.h"

namespace Widgets {
class Label;
class ScrollView;
}  // namespace Widgets

namespace Zov::Scene::Ui {

class UiScrollScaleFocus : public Vantel::Framework::BehaviourVantel {
 public:
  UiScrollScaleFocus() = default;
  UiScrollScaleFocus(const UiScrollScaleFocus&) = default;

  Engine::Ref<Engine::Transform> _scrollViewTrans;
  // Shared with the caller, so items it adds later are scaled too.
  std::shared_ptr<std::vector<Engine::Ref<Engine::Transform>>> _scrollviewItemsTrans =
      std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
  float MinScale = 0.5f;
  float MaxScale = 1.0f;
  float Width = 200.0f;
  int32_t ViewCount = 2;
  float FarDistance = -50.0f;
  float NearDistance = 50.0f;
  Engine::AnimationCurve FarCurve;
  Engine::AnimationCurve NearCurve;

  void Set(const Engine::Ref<Widgets::ScrollView>& scrollView,
           std::shared_ptr<std::vector<Engine::Ref<Engine::Transform>>> itemTransforms);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
};

class UiLabelClickEventHandler : public Vantel::Framework::BehaviourVantel {
 public:
  UiLabelClickEventHandler() = default;
  UiLabelClickEventHandler(const UiLabelClickEventHandler& other);

  Engine::Ref<Widgets::Label> label;
  // Called with the link under the touch, none off every link.
  std::function<void(const std::optional<std::string>&)> onClickEvent;

  void SetClickEvent(std::function<void(const std::optional<std::string>&)> action);
  // The toolkit's click on the label's object.
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui
