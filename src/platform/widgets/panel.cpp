/*
 * Keeps a panel's depth, alpha and clip region, and works out what it draws, in which order and
 * with which clip values for the shaders. The geometric queries (corners, view size, visibility,
 * constrain offset) and the shader values all start from finalClipRegion. DrawCallOf walks
 * DrawOrder and each panel's WidgetsInDrawOrder to count render queues, then takes the property
 * block that drawCallProperties refills. Neither order is cached here, so each call goes through
 * the live objects again.
 */
#include "platform/widgets/panel.h"

#include <algorithm>

#include "platform/engine/mesh.h"
#include "platform/engine/placement_epoch.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
// Runs during static initialisation, so the fields are registered before main. The casts pick the
// setter out of each getter and setter pair of the same name.
const bool kFields = [] {
  Engine::TemplateTypes::Register<Panel>()
      .Inherits<UiRect>()
      .Field("clipping", &Panel::clipping)
      .Field("clipSoftness", &Panel::clipSoftness)
      .Field("renderQueue", &Panel::renderQueue)
      .Field("startingRenderQueue", &Panel::startingRenderQueue)
      .Field("sortingOrder", &Panel::sortingOrder)
      .Field("sortingLayerName", &Panel::sortingLayerName)
      .Property("depth", static_cast<void (Panel::*)(int)>(&Panel::depth))
      .Property("baseClipRegion", static_cast<void (Panel::*)(Engine::Vector4)>(&Panel::baseClipRegion))
      .Property("clipOffset", static_cast<void (Panel::*)(Engine::Vector2)>(&Panel::clipOffset))
      .Property("alpha", static_cast<void (Panel::*)(float)>(&Panel::alpha));
  return true;
}();
}  // namespace

void Panel::depth(int value) {
  if (depth_ == value) return;
  depth_ = value;
  Invalidate(false);
}

void Panel::baseClipRegion(Engine::Vector4 value) {
  // The same region again changes nothing: a panel anchored inside a moving
  // scroll view is given its unchanged region every frame it moves, and a
  // count that moved would make every measurement of the frame again.
  if (value.x == baseClipRegion_.x && value.y == baseClipRegion_.y && value.z == baseClipRegion_.z &&
      value.w == baseClipRegion_.w) {
    return;
  }
  baseClipRegion_ = value;
  Engine::NotePlacementChange();
  Invalidate(false);
}

void Panel::clipOffset(Engine::Vector2 value) {
  // As with the region, an unchanged offset must not move the placement count.
  if (value.x == clipOffset_.x && value.y == clipOffset_.y) return;
  clipOffset_ = value;
  Engine::NotePlacementChange();
  Invalidate(false);
}

// No check for an equal value here: each call invalidates, and with true where the other setters
// pass false.
void Panel::alpha(float value) {
  alpha_ = value;
  Invalidate(true);
}

Engine::Vector4 Panel::finalClipRegion() const {
  if (clipping != Clipping::None) {
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
            baseClipRegion_.w};
  }
  Engine::Vector2 size{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  if (Engine::Ref<Engine::SceneObject> o = sceneObject()) {
    if (auto root = o->GetComponentInParent<UiRoot>(true)) size = root->activeSize();
  }
  return {0, 0, size.x, size.y};
}

// Each axis is solved alone. With a region from -50 to 50, a box from 40 to 70 fits and is moved
// by -20 so that it ends at 50. A box from -40 to 100 is larger than the region, so it is moved by
// -10 to start at -50, and still covers the far edge.
Engine::Vector3 Panel::CalculateConstrainOffset(Engine::Vector2 min, Engine::Vector2 max) const {
  const Engine::Vector4 r = finalClipRegion();
  auto axis = [](float cmin, float cmax, float centre, float size) {
    const float vmin = centre - size * 0.5f, vmax = centre + size * 0.5f;
    if (cmax - cmin > size) {
      if (cmin > vmin) return vmin - cmin;
      if (cmax < vmax) return vmax - cmax;
      return 0.0f;
    }
    if (cmin < vmin) return vmin - cmin;
    if (cmax > vmax) return vmax - cmax;
    return 0.0f;
  };
  return {axis(min.x, max.x, r.x, r.z), axis(min.y, max.y, r.y, r.w), 0.0f};
}

Engine::Vector2 Panel::GetViewSize() const {
  const Engine::Vector4 r = finalClipRegion();
  return {r.z, r.w};
}

// The corners run bottom left, top left, top right, bottom right.
std::array<Engine::Vector3, 4> Panel::localCorners() const {
  const Engine::Vector4 r = finalClipRegion();
  const float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
  const float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
  return {Engine::Vector3{x0, y0, 0}, Engine::Vector3{x0, y1, 0}, Engine::Vector3{x1, y1, 0},
          Engine::Vector3{x1, y0, 0}};
}

// The mode is tested first, so a panel that does not soft clip answers true even without a
// transform. Points exactly on an edge count as inside.
bool Panel::IsVisible(Engine::Vector3 worldPosition) const {
  if (clipping != Clipping::SoftClip) return true;
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return false;
  const Engine::Vector3 p = t->InverseTransformPoint(worldPosition);
  const Engine::Vector4 r = finalClipRegion();
  return p.x >= r.x - r.z * 0.5f && p.x <= r.x + r.z * 0.5f && p.y >= r.y - r.w * 0.5f && p.y <= r.y + r.w * 0.5f;
}

std::vector<Engine::Ref<Panel>> Panel::list() { return Engine::FindObjectsOfType<Panel>(true); }

std::vector<Engine::Ref<Panel>> Panel::DrawOrder() {
  std::vector<Engine::Ref<Panel>> panels;
  for (auto& p : list()) {
    if (p->isActiveAndEnabled()) panels.push_back(p);
  }
  // The sort must be stable: panels of equal depth keep the order list() gave them.
  std::stable_sort(panels.begin(), panels.end(), [](const Engine::Ref<Panel>& a, const Engine::Ref<Panel>& b) {
    return a->depth() < b->depth();
  });
  return panels;
}

std::vector<Engine::Ref<Widget>> Panel::WidgetsInDrawOrder() const {
  std::vector<Engine::Ref<Widget>> widgets;
  Engine::Ref<Engine::SceneObject> o = sceneObject();
  if (!o) return widgets;
  for (auto& w : o->GetComponentsInChildren<Widget>(false)) {
    // The search also reaches widgets below nested panels; comparing the widget's own panel leaves
    // those out.
    if (w->isVisible() && w->panel().Get() == this) widgets.push_back(w);
  }
  std::stable_sort(widgets.begin(), widgets.end(), [](const Engine::Ref<Widget>& a, const Engine::Ref<Widget>& b) {
    return a->depth() < b->depth();
  });
  return widgets;
}

// Automatic queues follow one another: a first panel with three widgets takes 3000 to 3002, and
// the next automatic one starts at 3003. A panel missing from DrawOrder, or a widget missing from
// its panel's list, gives nullopt.
std::optional<DrawCall> Panel::DrawCallOf(const Widget& widget) const {
  // The automatic queues run on from the panels drawn before this one.
  int next = 3000;
  for (const auto& p : DrawOrder()) {
    const std::vector<Engine::Ref<Widget>> widgets = p->WidgetsInDrawOrder();
    // StartAt and Explicit both restart the count here, for this panel and for the automatic ones
    // after it.
    if (p->renderQueue != RenderQueue::Automatic) next = p->startingRenderQueue;
    if (p.Get() == this) {
      for (size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i].Get() != &widget) continue;
        const int queue = renderQueue == RenderQueue::Explicit ? startingRenderQueue : next + static_cast<int>(i);
        DrawCall call;
        call.renderQueue = queue;
        call.sortingOrder = sortingOrder;
        call.sortingLayerName = sortingLayerName;
        call.material = widget.material;
        // The queue is also written into the widget's material, so asking for a draw call changes
        // state outside the result.
        if (call.material) call.material->renderQueue = queue;
        call.properties = drawCallProperties();
        call.shadowCastingMode = Engine::ShadowCastingMode::Off;
        return call;
      }
      return std::nullopt;
    }
    // An explicit panel uses a single queue however many widgets it has: one at 3100 lets the next
    // automatic panel start at 3101.
    next += p->renderQueue == RenderQueue::Explicit ? 1 : static_cast<int>(widgets.size());
  }
  return std::nullopt;
}

// Each construction makes a new block, and the copy constructor comes through here too, so the
// block is never null and never shared between panels.
Panel::Properties::Properties() : block(std::make_shared<Engine::MaterialPropertyBlock>()) {}

// Any mode but None counts, ConstrainButDontClip included. drawCallProperties applies the same
// test on the same walk, so the count equals the number of indices it fills.
int Panel::clipCount() const {
  int count = 0;
  for (Engine::Ref<Engine::Transform> t = transform(); t; t = t->parent()) {
    for (const auto& p : t->sceneObject()->GetComponents<Panel>()) {
      if (p->clipping != Clipping::None) ++count;
    }
  }
  return count;
}

const std::shared_ptr<Engine::MaterialPropertyBlock>& Panel::drawCallProperties() const {
  // Each clip as the toolkit's shaders take it: the region's centre and
  // inverse half size (range), and the edge sharpness from the softness (args).
  // Clip values are the panels'; a matrix set by a renderer stays.
  properties_.block->ClearVectors();
  // Counts clipping panels only, so the indices have no gaps when a panel without clipping lies
  // between two others.
  int i = 0;
  for (Engine::Ref<Engine::Transform> t = transform(); t; t = t->parent()) {
    for (const auto& p : t->sceneObject()->GetComponents<Panel>()) {
      if (p->clipping == Clipping::None) continue;
      const Engine::Vector4 r = p->finalClipRegion();
      // The floor keeps the divisions below finite for a region of zero size.
      const float hw = std::max(r.z * 0.5f, 0.001f), hh = std::max(r.w * 0.5f, 0.001f);
      const std::string n = std::to_string(i++);
      // Scaling a point by z, w and adding x, y maps the region to -1..1. With centre 100 and
      // width 200 the x values are -1 and 0.01, so 100 gives 0 and 200 gives 1.
      properties_.block->SetVector(Engine::PropertyToID("_ClipRange" + n), {-r.x / hw, -r.y / hh, 1 / hw, 1 / hh});
      // A half width of 100 with softness 4 gives 25; zero softness takes 1000, a nearly hard
      // edge, in place of a division by zero.
      const float sx = p->clipSoftness.x > 0 ? hw / p->clipSoftness.x : 1000.0f;
      const float sy = p->clipSoftness.y > 0 ? hh / p->clipSoftness.y : 1000.0f;
      properties_.block->SetVector(Engine::PropertyToID("_ClipArgs" + n), {sx, sy, 0, 1});
    }
  }
  return properties_.block;
}

void Panel::OnAnchor(float left, float bottom, float right, float top) {
  if (clipping == Clipping::None) return;  // nothing to size
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const Engine::Vector3 p = t->localPosition();
  // The panel's position and clip offset are taken out because they are added again when the
  // region is placed. For edges 0 and 200, position 50 and offset 10, the stored centre is 40, and
  // 40 + 10 + 50 is back at 100.
  const float cx = (left + right) * 0.5f - p.x - clipOffset_.x;
  const float cy = (bottom + top) * 0.5f - p.y - clipOffset_.y;
  baseClipRegion({cx, cy, right - left, top - bottom});
}

}  // namespace Widgets
