/*
 * Springs a scroll view's content so that a chosen child comes to rest at the panel's centre.
 * Recenter picks the child by distance and passes it to CenterOn, which turns the child's offset
 * from the centre into a target for SpringPanel. The scroll view comes from one cached lookup, and
 * without it Recenter does nothing.
 */
#include "platform/widgets/center_on_child.h"

#include <vector>

#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<CenterOnChild>()
      .Field("springStrength", &CenterOnChild::springStrength)
      .Field("nextPageThreshold", &CenterOnChild::nextPageThreshold);
  return true;
}();
}  // namespace

Engine::Ref<ScrollView> CenterOnChild::scrollView() {
  // Marked before the search, so a failed search is not repeated and a later change of parent goes
  // unnoticed.
  if (!looked_) {
    looked_ = true;
    scrollView_ = GetComponentInParent<ScrollView>(true);
    if (!scrollView_) {
      enabled(false);
    } else {
      scrollView_->centerOnChild = Engine::Ref<CenterOnChild>(this);
    }
  }
  return scrollView_;
}

Engine::Vector3 CenterOnChild::PanelCenter() {
  Engine::Ref<ScrollView> sv = scrollView();
  Engine::Ref<Panel> p = sv ? sv->panel() : Engine::Ref<Panel>();
  if (!p) return {};
  const auto corners = p->worldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

void CenterOnChild::Recenter() {
  Engine::Ref<ScrollView> sv = scrollView();
  if (!sv || !enabled()) return;
  Engine::Ref<Engine::Transform> t = transform();
  if (!t || t->childCount() == 0) return;
  const Engine::Vector3 c = PanelCenter();
  // Where the glide would take the view: the remaining momentum counted.
  Engine::Vector3 momentum = sv->currentMomentum() * sv->momentumAmount;
  const Engine::Vector3 movement = SpringMath::SpringDampen(momentum, 9.0f, 2.0f);
  // Shifted against the movement, since a child at this point would be carried towards the centre:
  // a movement of 500 along x puts it at c.x - 5.
  const Engine::Vector3 pick = c - movement * 0.01f;

  std::vector<Engine::Ref<Engine::Transform>> candidates;
  if (auto grid = GetComponent<Grid>()) {
    candidates = grid->GetChildList();
  } else {
    for (int i = 0; i < t->childCount(); ++i) candidates.push_back(t->GetChild(i));
  }
  Engine::Ref<Engine::Transform> nearest;
  float best = 0.0f;
  for (auto& child : candidates) {
    if (!child || !child->sceneObject()->activeInHierarchy()) continue;
    const float d = (child->position() - pick).sqrMagnitude();
    // The first active child is taken whatever its distance, as best means nothing before that; on
    // a tie the earlier one stays.
    if (!nearest || d < best) {
      nearest = child;
      best = d;
    }
  }
  CenterOn(nearest, c);
}

void CenterOnChild::OnMomentumEnd() {
  if (nextPageThreshold == 0.0f) Recenter();
}

void CenterOnChild::CenterOn(const Engine::Ref<Engine::Transform>& target) { CenterOn(target, PanelCenter()); }

void CenterOnChild::CenterOn(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 panelCenter) {
  Engine::Ref<ScrollView> sv = scrollView();
  Engine::Ref<Panel> p = sv ? sv->panel() : Engine::Ref<Panel>();
  if (!target || !p) {
    centered_ = {};
  } else {
    centered_ = target->sceneObject();
    Engine::Ref<Engine::Transform> pt = p->transform();
    // The panel moves by the opposite of this offset: for an unscaled panel, a child at x 300 with
    // the centre at 100 gives 200, so a panel at x 0 springs to -200.
    Engine::Vector3 offset = pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(panelCenter);
    if (!sv->canMoveHorizontally()) offset.x = 0;
    if (!sv->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    Engine::Ref<SpringPanel> spring = SpringPanel::Begin(pt->sceneObject(), pt->localPosition() - offset, springStrength);
    spring->onFinished = onFinished;
  }
  onCenter.Invoke(centered_);
}

}  // namespace Widgets
