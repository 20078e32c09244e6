#pragma once
// Where the items of one render-texture canvas lie. The canvas is cut into
// square sections of at most MaxSizeCanvasSection pixels; the free list
// starts as those separate squares and is only split inside them, so an item
// never straddles two sections. Items are placed by maximal free rectangles
// under the best-area-fit rule, never rotated, and a placement answers the
// section's index and the item's rectangle in fractions of that section.
// Canvas pixels run x to the right and y down from the top-left corner.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/math.h"

namespace Zov::Effect::RenderTextureCanvas::Packer {

class RenderTexturePacker {
 public:
  struct SectionData {
    int32_t SectionIndex = 0;
    Engine::Rect PositionRect;
    int32_t Size() const;
    // Half-open on the far sides.
    bool IsContainsPoint(Engine::Vector2 point) const;
  };

  struct PackingData {
    int32_t SectionIndex = 0;
    // In fractions of the section's side, from its top-left corner, the
    // kept gap left out.
    Engine::Rect CanvasItemPositionRect;
  };

  // What the packer reads of a canvas item: its pixel size and whether its
  // source is still alive.
  struct CanvasItem {
    int32_t TotalWidth = 0;
    int32_t TotalHieght = 0;
    bool sourceAlive = true;
  };

  explicit RenderTexturePacker(int32_t maxCanvasSectionSize);

  void Clear();
  void Resize(int32_t size);
  // Packs every item from scratch at `size`, doubling it until all fit; one
  // slot per item, empty for an item whose source is gone. The size reached
  // is Size() afterwards. Callers keep items at most MaxSizeCanvasSection a
  // side; a larger one (which no section can hold) gets an empty slot.
  std::vector<std::optional<PackingData>> PackRenderTextureCanvasItems(const std::vector<CanvasItem>& canvasItems,
                                                                       int32_t size, int32_t padding);
  // One more item into the current layout, its size unchanged; none when
  // there is no room.
  std::optional<PackingData> InsertRenderTextureCanvasItem(const CanvasItem& canvasItem, int32_t padding);

  Engine::Rect Insert(int32_t width, int32_t height);
  Engine::Rect FindPositionForNewNodeBestAreaFit(int32_t width, int32_t height) const;
  bool SplitFreeNode(Engine::Rect freeNode, const Engine::Rect& usedNode);
  void PruneFreeList();
  static bool IsContainedIn(const Engine::Rect& a, const Engine::Rect& b);
  std::optional<PackingData> GeneratePackingData(const Engine::Rect& positionRect, int32_t xPadding,
                                                 int32_t yPadding) const;

  int32_t MaxSizeCanvasSection() const { return _maxSizeCanvasSection; }
  int32_t Size() const { return _size; }
  const std::vector<SectionData>& Sections() const { return _sections; }
  const std::vector<Engine::Rect>& FreeRectangles() const { return _freeRectangles; }
  const std::vector<Engine::Rect>& UsedRectangles() const { return _usedRectangles; }
  // For tests of the placement rule on a hand-made free list.
  void SetFreeRectangles(std::vector<Engine::Rect> rects) { _freeRectangles = std::move(rects); }

 private:
  std::optional<PackingData> PlaceWithPadding(const CanvasItem& item, int32_t padding);

  int32_t _maxSizeCanvasSection;
  int32_t _size = 0;
  std::vector<SectionData> _sections;
  std::vector<Engine::Rect> _usedRectangles;
  std::vector<Engine::Rect> _freeRectangles;
};

}  // namespace Zov::Effect::RenderTextureCanvas::Packer
