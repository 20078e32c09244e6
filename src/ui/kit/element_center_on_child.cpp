#include "ui/kit/element_center_on_child.h"

#include <cmath>
#include <vector>

#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/table.h"
#include "platform/widgets/ui_camera.h"

namespace DevKit_::ScrollView_ {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementCenterOnChild>()
      .Inherits<Widgets::CenterOnChild>()
      .Property("nextPageThreshold", &ElementCenterOnChild::SetNextPageThreshold);
  return true;
}();
}  // namespace

void ElementCenterOnChild::SetNextPageThreshold(float threshold) { nextPageThreshold = std::fabs(threshold); }

Engine::Ref<Widgets::ScrollView> ElementCenterOnChild::Bind() {
  Engine::Ref<Widgets::ScrollView> sv = scrollView();
  if (sv && !subscribed_) {
    subscribed_ = true;
    Engine::Ref<ElementCenterOnChild> self(this);
    Engine::Ref<Widgets::ScrollView> view = sv;
    sv->onDragFinished.AddListener([self, view] {
      // A scroll view whose centring element this is has recentred already
      // on the press end that finished the drag; a second centring there
      // would undo a page flip (the flipped-to card is no longer the one
      // nearest), so only a scroll view that centres with another element
      // makes this one centre.
      if (!self || !view) return;
      if (view->centerOnChild == self && self->enabled()) return;
      self->Recenter();
    });
    // A drag of a scroll bar ends with no press on the view: its own end
    // recentres, whoever centres the view.
    for (const Engine::Ref<Widgets::ScrollBar>& bar : {sv->horizontalScrollBar, sv->verticalScrollBar}) {
      if (!bar) continue;
      bar->onDragFinished.AddListener([self] {
        if (self) self->Recenter();
      });
    }
  }
  return sv;
}

void ElementCenterOnChild::Recenter() {
  Engine::Ref<Widgets::ScrollView> sv = Bind();
  if (!sv || !enabled()) return;
  Engine::Ref<Engine::Transform> t = transform();
  if (!t || t->childCount() == 0) return;
  Engine::Ref<Widgets::Panel> panel = sv->panel();
  if (!panel) return;
  const auto corners = panel->worldCorners();
  const Engine::Vector3 c = (corners[0] + corners[2]) * 0.5f;
  // Where the glide would take the view: the remaining momentum counted.
  Engine::Vector3 momentum = sv->currentMomentum() * sv->momentumAmount;
  const Engine::Vector3 movement = Widgets::SpringMath::SpringDampen(momentum, 9.0f, 2.0f);
  const Engine::Vector3 pick = c - movement * 0.01f;

  std::vector<Engine::Ref<Engine::Transform>> candidates;
  if (auto grid = GetComponent<Widgets::Grid>()) {
    candidates = grid->GetChildList();
  } else {
    for (int i = 0; i < t->childCount(); ++i) candidates.push_back(t->GetChild(i));
  }
  Engine::Ref<Engine::Transform> nearest;
  float best = 0.0f;
  int activeIndex = 0;  // the nearest one's place among the active children
  int active = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const auto& child = candidates[i];
    if (!child || !child->sceneObject()->activeInHierarchy()) continue;
    const float d = (child->position() - pick).sqrMagnitude();
    if (!nearest || d < best) {
      nearest = child;
      best = d;
      activeIndex = active;
    }
    ++active;
  }

  const Widgets::UiTouch* touch = Widgets::UiCamera::currentTouch();
  if (nextPageThreshold > 0.0f && touch != nullptr && nearest && nearest->sceneObject() == centeredObject()) {
    const Engine::Vector3 moved = t->rotation() * Engine::Vector3{touch->totalDelta.x, touch->totalDelta.y, 0};
    float d = moved.magnitude();
    if (sv->movement == Widgets::ScrollView::Movement::Horizontal) d = moved.x;
    else if (sv->movement == Widgets::ScrollView::Movement::Vertical) d = moved.y;
    const bool wraps = static_cast<bool>(GetComponent<Widgets::WrapContent>());
    const int count = static_cast<int>(candidates.size());
    if (d > nextPageThreshold) {
      if (activeIndex > 0) nearest = candidates[static_cast<size_t>(activeIndex - 1)];
      else nearest = wraps ? candidates.back() : candidates.front();
    } else if (d < -nextPageThreshold) {
      if (activeIndex < count - 1) nearest = candidates[static_cast<size_t>(activeIndex + 1)];
      else nearest = wraps ? candidates.front() : candidates.back();
    }
  }
  CenterOn(nearest, c);
}

}  // namespace DevKit_::ScrollView_
