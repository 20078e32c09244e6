/*
 * Packs items into a square grid of sections by keeping a list of free rectangles, which may
 * overlap, and cutting each placed item out of all of them. Resize lays out the grid and must come
 * before any insertion; a full packing starts over on a canvas of twice the size until everything
 * that can fit does. Placement works in canvas pixels, and the result is converted to a section
 * index and fractions of that section's side.
 */
#include "display/canvas/render_texture_packer.h"

#include "core/number/number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zov::Effect::RenderTextureCanvas::Packer {

namespace {

int32_t WholeOfCanvasPixels(float value) { return static_cast<int32_t>(value); }

}  // namespace

int32_t RenderTexturePacker::SectionData::Size() const {
  return Zov::Number::RoundToInt32(PositionRect.width);
}

// Left and top edges are inside, right and bottom edges outside, so a point on the border of two
// sections belongs to just one of them.
bool RenderTexturePacker::SectionData::IsContainsPoint(Engine::Vector2 point) const {
  return point.x >= PositionRect.xMin() && point.x < PositionRect.xMax() && point.y >= PositionRect.yMin() &&
         point.y < PositionRect.yMax();
}

RenderTexturePacker::RenderTexturePacker(int32_t maxCanvasSectionSize)
    : _maxSizeCanvasSection(maxCanvasSectionSize) {}

void RenderTexturePacker::Clear() {
  _size = 0;
  _sections.clear();
  _usedRectangles.clear();
  _freeRectangles.clear();
}

void RenderTexturePacker::Resize(int32_t size) {
  Clear();
  _size = size;
  const int32_t side = std::min(_maxSizeCanvasSection, size);
  // With a limit of 1024, a size of 512 gives one section of 512 and a size of 2048 gives a 2 by 2
  // grid of 1024, numbered row by row from 0 to 3. The division rounds down, so a size of 3000
  // also gives 2 by 2.
  const int32_t count = _maxSizeCanvasSection > 0 ? std::max(1, size / _maxSizeCanvasSection) : 1;
  for (int32_t i = 0; i < count; ++i) {
    for (int32_t j = 0; j < count; ++j) {
      SectionData section;
      section.SectionIndex = i * count + j;
      section.PositionRect = Engine::Rect(static_cast<float>(j * side), static_cast<float>(i * side),
                                          static_cast<float>(side), static_cast<float>(side));
      _sections.push_back(section);
      // Each section starts as a free rectangle of its own, which is why no item can straddle two
      // sections.
      _freeRectangles.push_back(section.PositionRect);
    }
  }
}

std::optional<RenderTexturePacker::PackingData> RenderTexturePacker::PlaceWithPadding(const CanvasItem& item,
                                                                                       int32_t padding) {
  const int32_t w = item.TotalWidth;
  const int32_t h = item.TotalHieght;
  // Padding is given up step by step when space is short. With padding 2, an item of 1024 by 100
  // in an empty 1024 section fails the first two tries and is placed as 1024 by 102.
  const struct {
    int32_t x, y;
  } tries[] = {{padding, padding}, {padding, 0}, {0, padding}, {0, 0}};
  for (const auto& t : tries) {
    Engine::Rect r = Insert(w + t.x, h + t.y);
    if (r.width != 0 && r.height != 0) return GeneratePackingData(r, t.x, t.y);
  }
  return std::nullopt;
}

std::optional<RenderTexturePacker::PackingData> RenderTexturePacker::InsertRenderTextureCanvasItem(
    const CanvasItem& canvasItem, int32_t padding) {
  // Adds to the current layout without growing it. If nothing fits, the free list is unchanged and
  // earlier placements stay valid.
  if (_size <= 0 || !canvasItem.sourceAlive) return std::nullopt;
  return PlaceWithPadding(canvasItem, padding);
}

std::vector<std::optional<RenderTexturePacker::PackingData>> RenderTexturePacker::PackRenderTextureCanvasItems(
    const std::vector<CanvasItem>& canvasItems, int32_t size, int32_t padding) {
  size = std::max<int32_t>(1, size);
  // An item larger than a section fits no layout, however large: it is left
  // out rather than doubling the canvas without end.
  auto fitsASection = [this](const CanvasItem& item) {
    return item.TotalWidth <= _maxSizeCanvasSection && item.TotalHieght <= _maxSizeCanvasSection;
  };
  // Results line up with canvasItems by index; items with a dead source or too large for a section
  // stay empty. Every round packs from scratch, because Resize discards the placements of the
  // round before.
  for (;;) {
    Resize(size);
    std::vector<std::optional<PackingData>> result(canvasItems.size());
    bool all = true;
    for (size_t i = 0; i < canvasItems.size(); ++i) {
      const CanvasItem& item = canvasItems[i];
      if (!item.sourceAlive || !fitsASection(item)) continue;
      result[i] = PlaceWithPadding(item, padding);
      if (!result[i]) {
        all = false;
        break;
      }
    }
    // Stopping above 2^29 keeps the doubled size at 2^30 or less, within int32_t. When that limit
    // ends the search, the items from the first failure onwards are left empty.
    if (all || size > (1 << 29)) return result;
    size *= 2;
  }
}

Engine::Rect RenderTexturePacker::Insert(int32_t width, int32_t height) {
  Engine::Rect node = FindPositionForNewNodeBestAreaFit(width, height);
  if (node.height == 0) return node;
  // The count is taken before the loop because SplitFreeNode appends its pieces at the end; those
  // already avoid the node and need no second look.
  size_t count = _freeRectangles.size();
  for (size_t i = 0; i < count; ++i) {
    if (SplitFreeNode(_freeRectangles[i], node)) {
      _freeRectangles.erase(_freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
      // At index 0 this wraps around, and the loop's increment brings it back to 0, which is well
      // defined for size_t.
      --i;
      --count;
    }
  }
  PruneFreeList();
  _usedRectangles.push_back(node);
  return node;
}

// Picks the free rectangle with the least area left over, then the one with the tighter side; on a
// full tie the earlier one stays. For 100 by 50, both 110 by 100 and 220 by 50 leave 6000, and the
// second wins with a side gap of 0 against 10.
Engine::Rect RenderTexturePacker::FindPositionForNewNodeBestAreaFit(int32_t width, int32_t height) const {
  Engine::Rect best;
  bool found = false;
  int64_t bestAreaFit = 0;
  int32_t bestShortSideFit = 0;
  for (const auto& f : _freeRectangles) {
    if (f.width < static_cast<float>(width) || f.height < static_cast<float>(height)) continue;
    const int32_t fw = WholeOfCanvasPixels(f.width);
    const int32_t fh = WholeOfCanvasPixels(f.height);
    // Computed in 64 bits, since the product of two canvas sides can exceed int32_t.
    const int64_t areaFit = static_cast<int64_t>(fw) * fh - static_cast<int64_t>(width) * height;
    const int32_t shortSideFit = std::min(std::abs(fw - width), std::abs(fh - height));
    if (!found || areaFit < bestAreaFit || (areaFit == bestAreaFit && shortSideFit < bestShortSideFit)) {
      found = true;
      bestAreaFit = areaFit;
      bestShortSideFit = shortSideFit;
      best = Engine::Rect(f.x, f.y, static_cast<float>(width), static_cast<float>(height));
    }
  }
  return best;
}

// Takes the free rectangle by value because the appends below may reallocate the vector it comes
// from. Each piece spans the full width or height, so pieces overlap: cutting 30 by 20 from the
// corner of 100 by 100 leaves 100 by 80 below and 70 by 100 beside it.
bool RenderTexturePacker::SplitFreeNode(Engine::Rect f, const Engine::Rect& u) {
  if (u.x >= f.x + f.width || f.x >= u.x + u.width || u.y >= f.y + f.height || f.y >= u.y + u.height) return false;
  if (u.y > f.y && u.y < f.y + f.height) _freeRectangles.emplace_back(f.x, f.y, f.width, u.y - f.y);
  if (u.y + u.height < f.y + f.height) {
    _freeRectangles.emplace_back(f.x, u.y + u.height, f.width, f.y + f.height - (u.y + u.height));
  }
  if (u.x > f.x && u.x < f.x + f.width) _freeRectangles.emplace_back(f.x, f.y, u.x - f.x, f.height);
  if (u.x + u.width < f.x + f.width) {
    _freeRectangles.emplace_back(u.x + u.width, f.y, f.x + f.width - (u.x + u.width), f.height);
  }
  return true;
}

void RenderTexturePacker::PruneFreeList() {
  for (size_t i = 0; i < _freeRectangles.size(); ++i) {
    for (size_t j = i + 1; j < _freeRectangles.size(); ++j) {
      // Of two identical rectangles the earlier one goes and the later one stays, so the space
      // itself is not lost.
      if (IsContainedIn(_freeRectangles[i], _freeRectangles[j])) {
        _freeRectangles.erase(_freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        break;
      }
      if (IsContainedIn(_freeRectangles[j], _freeRectangles[i])) {
        _freeRectangles.erase(_freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
        --j;
      }
    }
  }
}

bool RenderTexturePacker::IsContainedIn(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

std::optional<RenderTexturePacker::PackingData> RenderTexturePacker::GeneratePackingData(
    const Engine::Rect& positionRect, int32_t xPadding, int32_t yPadding) const {
  const SectionData* holder = nullptr;
  // The top-left corner is enough to find the section, because a placed rectangle lies wholly
  // inside one.
  for (const auto& section : _sections) {
    if (section.IsContainsPoint({positionRect.x, positionRect.y})) holder = &section;
  }
  if (holder == nullptr) return std::nullopt;
  const Engine::Rect& s = holder->PositionRect;
  PackingData data;
  data.SectionIndex = holder->SectionIndex;
  // The padding is taken off again, so only the item's own area is reported. In a 1024 section
  // starting at (1024, 0), a rectangle at (1536, 256) of 258 by 130 with padding 2 becomes (0.5,
  // 0.25, 0.25, 0.125).
  data.CanvasItemPositionRect =
      Engine::Rect((positionRect.x - s.x) / s.width, (positionRect.y - s.y) / s.height,
                   (positionRect.width - static_cast<float>(xPadding)) / s.width,
                   (positionRect.height - static_cast<float>(yPadding)) / s.height);
  return data;
}

}  // namespace Zov::Effect::RenderTextureCanvas::Packer
