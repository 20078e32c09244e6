/*
 * Divides a widget's world rectangle into n by n cells and answers point queries with the cell
 * whose centre is nearest. The grid is rebuilt when the face count is set and, once Awake has
 * hooked the widget, after each of its fills; queries read the stored list and never recompute it.
 * As long as no count of at least 1 has been set the list is empty, and queries return null or
 * nullopt.
 */
#include "screens/progress/focus/sliced_sprite_bound.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {
const bool kBoundTypes = [] {
  Engine::TemplateTypes::Register<SlicedSpriteBound>(SlicedSpriteBound::FullName)
      .Field("targetSprite", &SlicedSpriteBound::targetSprite);
  return true;
}();

float BoundLerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Copies the sprite reference alone. The clone starts with no faces, no callbacks and _hooked
// false, so its own Awake registers its own listener.
SlicedSpriteBound::SlicedSpriteBound(const SlicedSpriteBound& other)
    : Engine::Component(other), targetSprite(other.targetSprite) {}

void SlicedSpriteBound::Awake() {
  (void)kBoundTypes;
  auto sprite = Sprite();
  if (sprite && !_hooked) {
    _hooked = true;
    Engine::Ref<SlicedSpriteBound> self(this);
    sprite->onPostFill.AddListener([self](Widgets::Widget&) {
      if (self) self->UpdateFace();
    });
  }
}

// Stores the fallback widget in targetSprite, so the component lookup is not repeated once it has
// succeeded.
Engine::Ref<Widgets::Widget> SlicedSpriteBound::Sprite() {
  if (!targetSprite) targetSprite = sceneObject()->GetComponent<Widgets::Widget>();
  return targetSprite;
}

SlicedSpriteBound& SlicedSpriteBound::SetDevideFaceCount(int32_t n) {
  _devideFaceCount = n;
  UpdateFace();
  return *this;
}

SlicedSpriteBound& SlicedSpriteBound::SetCustomCalculateFace(OnCalculateFace function) {
  _onCustomCalculateFace = std::move(function);
  return *this;
}

SlicedSpriteBound& SlicedSpriteBound::SetOnChangeSlicedFace(std::function<void()> callback) {
  _onChangeSlicedFace = std::move(callback);
  return *this;
}

void SlicedSpriteBound::UpdateFace() {
  const int32_t n = _devideFaceCount;
  if (n < 1) return;
  if (_faceDataList.size() != static_cast<size_t>(n) * n) _faceDataList.assign(static_cast<size_t>(n) * n, FaceData{});
  Engine::Vector3 lo{}, hi{};
  if (auto sprite = Sprite()) {
    const auto c = sprite->worldCorners();
    // Corners 0 and 2 are opposite, and min/max keeps lo below hi even for a mirrored widget.
    // Without a sprite both stay zero and the centres all fall on the origin.
    lo = {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), 0};
    hi = {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y), 0};
  }
  for (int32_t i = 0; i < n * n; ++i) {
    FaceData& face = _faceDataList[i];
    face.RowIndex = i % n;
    face.ColumnIndex = i / n;
    // Centres sit at odd multiples of 1/(2n): with n = 3 and x running from 0 to 300 they are 50,
    // 150 and 250. The y lerp starts at hi.y, which makes ColumnIndex 0 the top.
    const float tx = (2.0f * face.RowIndex + 1.0f) / (2.0f * n);
    const float ty = (2.0f * face.ColumnIndex + 1.0f) / (2.0f * n);
    face.FaceCenter = {BoundLerp(lo.x, hi.x, tx), BoundLerp(hi.y, lo.y, ty), 0.0f};
  }
  if (_onChangeSlicedFace) _onChangeSlicedFace();
}

const SlicedSpriteBound::FaceData* SlicedSpriteBound::ContainsFaceData(Engine::Vector3 p) const {
  const FaceData* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& face : _faceDataList) {
    const float dx = face.FaceCenter.x - p.x, dy = face.FaceCenter.y - p.y, dz = face.FaceCenter.z - p.z;
    const float d = dx * dx + dy * dy + dz * dz;
    // Strictly nearer only: on a tie the lower index stays.
    if (!best || d < bestDistance) {
      best = &face;
      bestDistance = d;
    }
  }
  return best;
}

std::optional<FaceType> SlicedSpriteBound::ContainsFace(Engine::Vector3 p) const {
  const FaceData* face = ContainsFaceData(p);
  if (!face) return std::nullopt;
  if (_onCustomCalculateFace) return _onCustomCalculateFace(face->RowIndex, face->ColumnIndex, _devideFaceCount);
  return DefaultCalculateFace(face->RowIndex, face->ColumnIndex);
}

std::optional<Engine::Vector3> SlicedSpriteBound::ContainsFaceCenter(Engine::Vector3 p) const {
  const FaceData* face = ContainsFaceData(p);
  if (!face) return std::nullopt;
  return face->FaceCenter;
}

FaceType SlicedSpriteBound::DefaultCalculateFace(int32_t row, int32_t column) const {
  const int32_t n = _devideFaceCount;
  if (n == 1) return FaceType::HorizontalCenter | FaceType::VerticalCenter;
  // The outermost cells name a border and all between count as centre. With n = 3, row 2 and
  // column 0 give Right | Top, 8 | 16 = 24; with n = 2 there is no centre cell.
  const FaceType h = row == 0 ? FaceType::Left : row == n - 1 ? FaceType::Right : FaceType::HorizontalCenter;
  const FaceType v = column == 0 ? FaceType::Top : column == n - 1 ? FaceType::Bottom : FaceType::VerticalCenter;
  return h | v;
}

void SlicedSpriteBound::VisitReferences(Engine::ReferenceVisitor& v) { v(targetSprite); }

}  // namespace Zov::Scene::Ui::Content::Focus
