#include "platform/widgets/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/placement_epoch.h"
#include "platform/engine/template.h"
#include "platform/widgets/anchor_below.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/table.h"

namespace Widgets {

namespace {

// The point in `space`'s local coordinates (world when unset).
Engine::Vector3 Into(const Engine::Ref<Engine::Transform>& space, Engine::Vector3 world) {
  return space ? space->InverseTransformPoint(world) : world;
}

const bool kFields = [] {
  auto b = Engine::TemplateTypes::Register<UiRect>();
  for (auto entry : {std::pair{"leftAnchor", &UiRect::leftAnchor}, std::pair{"rightAnchor", &UiRect::rightAnchor},
                     std::pair{"bottomAnchor", &UiRect::bottomAnchor}, std::pair{"topAnchor", &UiRect::topAnchor}}) {
    // A plain variable, not a structured binding: clang 14 cannot capture bindings.
    const char* name = entry.first;
    auto side = entry.second;
    b.Custom(std::string(name) + ".target", [side](UiRect& r, const Engine::TemplateValue& v, const Engine::TemplateResolver& res) {
      (r.*side).target = Engine::TemplateValueAs<Engine::Ref<Engine::Transform>>(v, res);
    });
    b.Custom(std::string(name) + ".relative", [side](UiRect& r, const Engine::TemplateValue& v, const Engine::TemplateResolver& res) {
      (r.*side).relative = Engine::TemplateValueAs<float>(v, res);
    });
    b.Custom(std::string(name) + ".absolute", [side](UiRect& r, const Engine::TemplateValue& v, const Engine::TemplateResolver& res) {
      (r.*side).absolute = Engine::TemplateValueAs<int>(v, res);
    });
  }
  b.Field("updateAnchors", &UiRect::updateAnchors);
  return true;
}();

}  // namespace

Engine::Vector2 PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

void Bounds::Encapsulate(Engine::Vector3 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

bool UiRect::isAnchored() const {
  return leftAnchor.target.IsSet() || rightAnchor.target.IsSet() || bottomAnchor.target.IsSet() ||
         topAnchor.target.IsSet();
}

void UiRect::SetAnchor(const Engine::Ref<Engine::Transform>& target, int left, int bottom, int right, int top) {
  leftAnchor.Set(target, 0.0f, left);
  rightAnchor.Set(target, 1.0f, right);
  bottomAnchor.Set(target, 0.0f, bottom);
  topAnchor.Set(target, 1.0f, top);
  UpdateAnchors();
}

void UiRect::SetAnchor(const Engine::Ref<Engine::SceneObject>& target, int left, int bottom, int right, int top) {
  SetAnchor(target ? target->transform() : Engine::Ref<Engine::Transform>(), left, bottom, right, top);
}

void UiRect::ResetAndUpdateAnchors() {
  // Targets first, so a chain of anchored rectangles settles in one call.
  for (const AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
    if (!a->target) continue;
    if (auto r = a->target->GetComponent<UiRect>(); r && r.Get() != this && r->isAnchored()) r->UpdateAnchors();
  }
  UpdateAnchors();
}

void UiRect::UpdateAnchors() {
  if (!isAnchored() || !IsAlive()) return;
  Engine::Ref<Engine::Transform> self = transform();
  if (!self) return;
  Engine::Ref<Engine::Transform> space = self->parent();
  // The current sides, for the sides that are not anchored.
  const auto mine = GetSides(space);
  float left = mine[0].x, top = mine[1].y, right = mine[2].x, bottom = mine[3].y;

  auto side = [&](const AnchorPoint& a, const Engine::StructureCache<UiRect>& cache, bool horizontal, float& out) {
    if (!a.target) return;
    float low, high;
    const Engine::Ref<Engine::Transform>& target = a.target;
    if (auto r = cache.Get(target.Get(), [&target] { return target->GetComponent<UiRect>(); }); r && r.Get() != this) {
      const auto s = r->GetSides(space);
      low = horizontal ? s[0].x : s[3].y;
      high = horizontal ? s[2].x : s[1].y;
    } else {
      const Engine::Vector3 p = Into(space, a.target->position());
      low = high = horizontal ? p.x : p.y;
    }
    out = low + (high - low) * a.relative + static_cast<float>(a.absolute);
  };
  side(leftAnchor, anchorRects_[0], true, left);
  side(rightAnchor, anchorRects_[1], true, right);
  side(bottomAnchor, anchorRects_[2], false, bottom);
  side(topAnchor, anchorRects_[3], false, top);
  const float wasWidth = mine[2].x - mine[0].x, wasHeight = mine[1].y - mine[3].y;
  OnAnchor(left, bottom, right, top);
  anchoredAt_ = Engine::PlacementEpoch();
  const auto now = GetSides(space);
  if (std::abs(now[2].x - now[0].x - wasWidth) > 0.01f || std::abs(now[1].y - now[3].y - wasHeight) > 0.01f) {
    AnchorBelow(*this);
  }
}

namespace {
// Set while a walk applies the anchors below a resized rectangle: a
// rectangle it resizes on the way leaves its own subtree to that walk, which
// comes to it next (parents first), so each rectangle is applied once.
bool anchoringBelow = false;

// Whether one of the rectangle's sides follows `resized` or what lies below it.
bool Follows(const UiRect& r, const Engine::Ref<Engine::Transform>& resized) {
  for (const AnchorPoint* a : {&r.leftAnchor, &r.rightAnchor, &r.bottomAnchor, &r.topAnchor}) {
    if (a->target && (a->target == resized || a->target->IsChildOf(resized))) return true;
  }
  return false;
}

// What a list, a table or a grid holds is placed by it (rows moved into a
// table after they were anchored elsewhere among them): the walk leaves it.
bool PlacesItsChildren(const Engine::SceneObject& o) {
  if (o.GetComponent<Table>() || o.GetComponent<Grid>()) return true;
  bool clips = false;
  o.ForEachComponent<Panel>([&clips](const Engine::Ref<Panel>& panel) {
    clips = clips || panel->clipping == Clipping::SoftClip;
  });
  return clips;
}

void ApplyBelow(const Engine::Ref<Engine::Transform>& t, const Engine::Ref<Engine::Transform>& resized) {
  for (int i = 0; i < t->childCount(); ++i) {
    const Engine::Ref<Engine::Transform> child = t->GetChild(i);
    if (!child || !child->sceneObject()->activeSelf()) continue;
    child->sceneObject()->ForEachComponent<UiRect>([&resized](const Engine::Ref<UiRect>& r) {
      if (r->isAnchored() && Follows(*r.Get(), resized)) r->UpdateAnchors();
    });
    if (!PlacesItsChildren(*child->sceneObject().Get())) ApplyBelow(child, resized);
  }
}
}  // namespace

void AnchorBelow(const UiRect& rect) {
  if (anchoringBelow || !rect.IsAlive()) return;
  const Engine::Ref<Engine::Transform> self = rect.transform();
  if (!self) return;
  anchoringBelow = true;
  try {
    ApplyBelow(self, self);
  } catch (...) {
    anchoringBelow = false;
    throw;
  }
  anchoringBelow = false;
}

float UiRect::finalAlpha() const {
  // Each widget asks every frame, and the chain is as deep as the screen:
  // the parents are the kept plain pointers, no handle made on the way up.
  // The alphas themselves are read each time (a widget's colour is open to
  // anyone), so an alpha changed anywhere above shows in the same frame.
  const UiRect* parent = ParentRectNow();
  return alpha() * (parent != nullptr ? parent->finalAlpha() : 1.0f);
}

std::array<Engine::Vector3, 4> UiRect::worldCorners() const {
  auto c = localCorners();
  if (Engine::Ref<Engine::Transform> t = transform()) {
    for (auto& p : c) p = t->TransformPoint(p);
  }
  return c;
}

std::array<Engine::Vector3, 4> UiRect::GetSides(const Engine::Ref<Engine::Transform>& relativeTo) const {
  auto c = worldCorners();
  for (auto& p : c) p = Into(relativeTo, p);
  return {(c[0] + c[1]) * 0.5f, (c[1] + c[2]) * 0.5f, (c[2] + c[3]) * 0.5f, (c[3] + c[0]) * 0.5f};
}

void UiRect::Invalidate(bool includeChildren) {
  ++changeCount_;
  if (!includeChildren) return;
  if (Engine::Ref<Engine::SceneObject> o = sceneObject()) {
    // Walked without a list: a row's alpha put back at each hand-out asks
    // the heap for nothing.
    o->FindComponentInChildren<UiRect>(true, [this](UiRect& r) {
      if (&r != this) ++r.changeCount_;
      return false;
    });
  }
}

Engine::Ref<UiRect> UiRect::parentRect() const {
  UiRect* parent = ParentRectNow();
  return parent != nullptr ? Engine::Ref<UiRect>(parent) : Engine::Ref<UiRect>();
}

UiRect* UiRect::ParentRectNow() const {
  // Found again only when the structure changed (a parent, an addition, a
  // destruction anywhere); until then the kept one is the answer.
  return parentRect_.Peek([this] {
    Engine::Ref<Engine::Transform> t = transform();
    Engine::Ref<Engine::Transform> p = t ? t->parent() : Engine::Ref<Engine::Transform>();
    return p ? p->sceneObject()->GetComponentInParent<UiRect>(true) : Engine::Ref<UiRect>();
  });
}

void UiRect::VisitReferences(Engine::ReferenceVisitor& v) {
  v(leftAnchor.target);
  v(rightAnchor.target);
  v(bottomAnchor.target);
  v(topAnchor.target);
}

void UiRect::OnEnable() { UpdateAnchors(); }

void UiRect::Update() {
  if (updateAnchors == AnchorUpdate::OnUpdate && anchoredAt_ != Engine::PlacementEpoch()) UpdateAnchors();
}

}  // namespace Widgets
