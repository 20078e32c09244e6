/*
 * Dims the screen around a set of rectangles by tiling the remaining area with sprite items.
 * SetBackground starts from one rectangle as large as its widget, passes every piece through
 * Divide for each cut, and lays one item over each piece that is left. Items are clones of a
 * template and move between a visible list and a pool, so a rebuild reuses them. The last size and
 * cuts are remembered to skip rebuilding an unchanged layout, and disabling the frame forgets
 * them.
 */
#include "screens/progress/focus/ui_frame_background.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {
const bool kBackgroundTypes = [] {
  Engine::TemplateTypes::Register<UiFrameBackgroundItem>(UiFrameBackgroundItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteBg", &UiFrameBackgroundItem::spriteBg);
  Engine::TemplateTypes::Register<UiFrameBackground>(UiFrameBackground::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &UiFrameBackground::uiframeItem)
      .Field("uiframeBackground", &UiFrameBackground::uiframeBackground);
  return true;
}();
}  // namespace

// ---- UiFrameBackgroundItem ----

void UiFrameBackgroundItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBg);
  v(_widget);
}

void UiFrameBackgroundItem::Awake() {
  (void)kBackgroundTypes;
  UiFrame::Awake();
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
}

UiFrameBackgroundItem& UiFrameBackgroundItem::Set(int32_t x, int32_t y, int32_t width, int32_t height) {
  transform()->localPosition(Engine::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
  // Looked up again here so that Set also works on an item whose Awake has not run yet.
  if (!_widget) _widget = sceneObject()->GetComponent<Widgets::Widget>();
  if (_widget) _widget->SetDimensions(width, height);
  return *this;
}

// ---- UiFrameBackground ----

UiFrameBackground::UiFrameBackground(const UiFrameBackground& other)
    : UiFrame(other), uiframeItem(other.uiframeItem), uiframeBackground(other.uiframeBackground) {}

void UiFrameBackground::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(uiframeBackground);
  v(_widget);
  // Parked items are visited as well as visible ones, since the pool holds references to them
  // between builds.
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void UiFrameBackground::Awake() {
  UiFrame::Awake();
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  // The template item is only a source for clones and must not show up as a piece itself.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
}

// Hidden, the next build must start over whatever it is given.
void UiFrameBackground::OnDisable() {
  UiFrame::OnDisable();
  _widgetWidth = 0;
  _widgetHeight = 0;
  _undrawRects.clear();
  ClearBackground();
}

// Returns the parts of s outside f, at most four. For s at (0, 0) sized 100 by 60 and f at (30,
// 20) sized 40 by 20, these are strips of 100 by 20 above and below, and pieces of 30 by 20 at the
// left and right. An f that covers s gives an empty list.
std::vector<RectInt> UiFrameBackground::Divide(const RectInt& s, const RectInt& f) {
  // Rectangles that only touch do not overlap.
  const bool overlap = f.x < s.xMax() && s.x < f.xMax() && f.y < s.yMax() && s.y < f.yMax();
  if (!overlap) return {s};
  // The cut is clamped to s, so an f reaching past an edge leaves no piece on that side.
  const int32_t top = std::min(s.yMax(), f.yMax());
  const int32_t bottom = std::max(s.y, f.y);
  const int32_t left = std::max(s.x, f.x);
  const int32_t right = std::min(s.xMax(), f.xMax());
  std::vector<RectInt> pieces;
  // The strips above and below take the full width, and the side pieces only the height between
  // them, so no two pieces overlap and no area is dimmed twice.
  if (s.yMax() != top) pieces.push_back({s.x, top, s.width, s.yMax() - top});
  if (s.y != bottom) pieces.push_back({s.x, s.y, s.width, bottom - s.y});
  if (s.x != left) pieces.push_back({s.x, bottom, left - s.x, top - bottom});
  if (s.xMax() != right) pieces.push_back({right, bottom, s.xMax() - right, top - bottom});
  return pieces;
}

UiFrameBackground& UiFrameBackground::SetBackground(const std::vector<RectInt>& undrawnRects) {
  if (!_widget) _widget = sceneObject()->GetComponent<Widgets::Widget>();
  const int32_t width = _widget ? _widget->width() : 0;
  const int32_t height = _widget ? _widget->height() : 0;
  // The comparison includes the order of the cuts, so the same rectangles in another order cause a
  // rebuild.
  if (width == _widgetWidth && height == _widgetHeight && undrawnRects == _undrawRects) return *this;
  _widgetWidth = width;
  _widgetHeight = height;
  _undrawRects.clear();
  ClearBackground();
  _currentRects.push_back({0, 0, width, height});
  // Each cut works on what the earlier ones left, so cuts may overlap one another: the shared area
  // is already gone when the second is applied.
  for (const RectInt& cut : undrawnRects) {
    _undrawRects.push_back(cut);
    _beforeRects.swap(_currentRects);
    _currentRects.clear();
    for (const RectInt& piece : _beforeRects) {
      _dividedRect = Divide(piece, cut);
      _currentRects.insert(_currentRects.end(), _dividedRect.begin(), _dividedRect.end());
    }
    _dividedRect.clear();
    _beforeRects.clear();
  }
  for (const RectInt& piece : _currentRects) {
    Engine::Ref<UiFrameBackgroundItem> item;
    if (!_poolItems.empty()) {
      item = _poolItems.back();
      _poolItems.pop_back();
    } else if (uiframeItem) {
      item = Engine::Instantiate(uiframeItem->sceneObject(), transform(), false)->GetComponent<UiFrameBackgroundItem>();
    }
    // With an empty pool and no template, the piece is left undimmed.
    if (!item) continue;
    _visibleItems.push_back(item);
    auto t = item->transform();
    t->SetParent(transform(), false);
    // New and reused items alike are brought to a neutral transform. Set has to follow, because it
    // writes the piece's position over this zero.
    t->localPosition(Engine::Vector3{});
    t->localRotation(Engine::Quaternion::identity());
    t->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(item);
    item->Set(piece.x, piece.y, piece.width, piece.height);
  }
  return *this;
}

// Also empties the working rectangles, which SetBackground relies on before adding its starting
// rectangle. References to items that no longer exist are dropped instead of entering the pool.
void UiFrameBackground::ClearBackground() {
  _currentRects.clear();
  while (!_visibleItems.empty()) {
    auto item = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    _poolItems.push_back(item);
  }
}

}  // namespace Zov::Scene::Ui::Content::Focus
