/*
 * Turns a widget's size, pivot and colour into the vertices that its panel's batch holds for it.
 * The setters store a value and mark the widget or its panel; size and pivot changes also note a
 * placement change, which lets per-frame anchors run again. LateUpdate compares the present state
 * with the one kept at the last fill and rewrites the geometry when they differ. The corners, the
 * collider and the default quad all derive from drawingDimensions, so they agree on where the
 * rectangle lies.
 */
#include "platform/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/matrix4x4.h"
#include "platform/engine/placement_epoch.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  // The casts pick the setter from each getter/setter pair of the same name, so values set this
  // way get the same clamping and marking as a call from code.
  Engine::TemplateTypes::Register<Widget>()
      .Inherits<UiRect>()
      .Field("color", &Widget::color)
      .Field("autoResizeBoxCollider", &Widget::autoResizeBoxCollider)
      .Property("depth", static_cast<void (Widget::*)(int)>(&Widget::depth))
      .Property("width", static_cast<void (Widget::*)(int)>(&Widget::width))
      .Property("height", static_cast<void (Widget::*)(int)>(&Widget::height))
      .Property("pivot", static_cast<void (Widget::*)(Pivot)>(&Widget::pivot))
      .Property("alpha", static_cast<void (Widget::*)(float)>(&Widget::alpha));
  return true;
}();
}  // namespace

void Widget::depth(int value) {
  if (depth_ == value) return;
  depth_ = value;
  // FillState holds no depth, so a new depth marks the panel and does not by itself refill this
  // widget.
  if (auto p = panel()) p->Invalidate(false);
}

// Negative sizes become 0: (-5, 40) stores 0 x 40. The fields and the collider are updated before
// OnResize and onChange run, so both see the new size, and a callback that sets the same size
// again ends at the equality test.
void Widget::SetDimensions(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  Engine::NotePlacementChange();
  Invalidate(false);
  if (autoResizeBoxCollider) ResizeCollider();
  OnResize();
  if (onChange) onChange();
}

void Widget::pivot(Pivot value) {
  if (pivot_ == value) return;
  pivot_ = value;
  Engine::NotePlacementChange();
  Invalidate(false);
  if (autoResizeBoxCollider) ResizeCollider();
}

void Widget::alpha(float value) {
  // Alpha multiplies down the tree, so the rectangles below have to be marked too.
  color.a = value;
  Invalidate(true);
}

bool Widget::isVisible() const { return isActiveAndEnabled() && finalAlpha() >= 0.001f; }

std::optional<DrawCall> Widget::drawCall() const {
  if (!isVisible()) return std::nullopt;
  Engine::Ref<Panel> own = panel();
  if (!own) return std::nullopt;
  return own->DrawCallOf(*this);
}

Engine::Ref<Panel> Widget::panel() const {
  Panel* own = PanelNow();
  return own != nullptr ? Engine::Ref<Panel>(own) : Engine::Ref<Panel>();
}

Panel* Widget::PanelNow() const {
  return panel_.Peek([this] {
    Engine::Ref<Engine::SceneObject> o = sceneObject();
    return o ? o->GetComponentInParent<Panel>(true) : Engine::Ref<Panel>();
  });
}

// The object's position is the pivot point, so the box is shifted back by the pivot's share of the
// size. A 100 x 40 widget with a TopLeft pivot (0, 1) gives (0, -40, 100, 0).
Engine::Vector4 Widget::drawingDimensions() const {
  const Engine::Vector2 po = pivotOffset();
  const float x0 = -po.x * static_cast<float>(width_);
  const float y0 = -po.y * static_cast<float>(height_);
  return {x0, y0, x0 + static_cast<float>(width_), y0 + static_cast<float>(height_)};
}

Engine::Vector4 Widget::drawnDimensions() const {
  const Engine::Vector4 d = drawingDimensions();
  const float w = d.z - d.x, h = d.w - d.y;
  // With that same box, a drawRegion of (0, 0, 0.5, 1) gives (0, -40, 50, 0), the left half.
  return {d.x + w * drawRegion.x, d.y + h * drawRegion.y, d.x + w * drawRegion.z, d.y + h * drawRegion.w};
}

std::array<Engine::Vector3, 4> Widget::localCorners() const {
  const Engine::Vector4 d = drawingDimensions();
  return {Engine::Vector3{d.x, d.y, 0}, Engine::Vector3{d.x, d.w, 0}, Engine::Vector3{d.z, d.w, 0},
          Engine::Vector3{d.z, d.y, 0}};
}

void Widget::ResizeCollider() {
  Engine::Ref<Engine::SceneObject> o = sceneObject();
  if (!o) return;
  Engine::Ref<BoxCollider> box = o->GetComponent<BoxCollider>();
  if (!box) return;
  const Engine::Vector4 d = drawingDimensions();
  // The collider's own z centre and depth are kept, since the widget is flat and has no value for
  // them.
  box->center = {(d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, box->center.z};
  box->size = {d.z - d.x, d.w - d.y, box->size.z};
}

void Widget::MakePixelPerfect() {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const Engine::Vector3 p = t->localPosition();
  t->localPosition({std::round(p.x), std::round(p.y), p.z});
}

void Widget::LateUpdate() {
  UiRect::LateUpdate();
  // Leaving before the comparison keeps the old fill state, so changes made while hidden are
  // picked up in the first visible frame.
  if (!isVisible() || PanelNow() == nullptr) return;
  FillState now{changeCount(), width_, height_, pivot_, drawRegion, color, customGeometry, vertices};
  if (!filled_.state || !(*filled_.state == now)) {
    // Stored before the callbacks run: if one of them changes the widget, the next frame's
    // comparison differs and it is filled again.
    filled_.state = std::move(now);
    // WriteGeometry appends, so the old vertices must go first; clearing a vector keeps its
    // capacity for the refill.
    batch_.Clear();
    WriteGeometry(batch_);
    onPostFill.Invoke(*this);
  }
  if (onRender) {
    if (std::optional<DrawCall> call = drawCall()) {
      // A copy: the callback may replace itself.
      std::function<void(const DrawCall&)> render = onRender;
      render(*call);
    }
  }
}

void Widget::OnFill(std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector2>& uvs,
                    std::vector<Engine::Color>& colors) const {
  const Engine::Vector4 d = drawingDimensions();
  positions.insert(positions.end(), {{d.x, d.y, 0}, {d.x, d.w, 0}, {d.z, d.w, 0}, {d.z, d.y, 0}});
  uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  colors.insert(colors.end(), 4, color);
}

void Widget::WriteGeometry(WidgetGeometry& out) const {
  // `out` may already hold vertices. Only those from `first` on are moved into panel space, and
  // `added` keeps the optional lists in step with them.
  const size_t first = out.positions.size();
  OnFill(out.positions, out.uvs, out.colors);
  Engine::Ref<Panel> own = panel();
  Engine::Ref<Engine::Transform> t = transform();
  if (own && t) {
    // Applied right to left: widget local to world, then world to panel local.
    const Engine::Matrix4x4 toPanel = own->transform()->worldToLocalMatrix() * t->localToWorldMatrix();
    for (size_t i = first; i < out.positions.size(); ++i) out.positions[i] = toPanel.MultiplyPoint3x4(out.positions[i]);
  }
  const size_t added = out.positions.size() - first;
  if (own && own->generateNormals) {
    out.normals.insert(out.normals.end(), added, Engine::Vector3{0, 0, -1});
    out.tangents.insert(out.tangents.end(), added, Engine::Vector4{1, 0, 0, -1});
  }
  if (own && own->generateUV2) out.uv2.insert(out.uv2.end(), added, Engine::Vector2{0, 0});
  if (onCustomWrite) onCustomWrite(out.colors);
}

void Widget::OnAnchor(float left, float bottom, float right, float top) {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const int w = static_cast<int>(std::lround(right - left));
  const int h = static_cast<int>(std::lround(top - bottom));
  const Engine::Vector2 po = pivotOffset();
  const Engine::Vector3 p = t->localPosition();
  // Local position is the pivot point, so it lies at the pivot's fraction between the sides, while
  // the size is rounded to whole units. Sides 10 and 110.4 with a pivot x of 0.5 give x = 60.2 and
  // width 100. It is set before SetDimensions so that the size callbacks see the new place.
  t->localPosition({left + po.x * (right - left), bottom + po.y * (top - bottom), p.z});
  SetDimensions(w, h);
}

}  // namespace Widgets
