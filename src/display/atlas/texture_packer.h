#pragma once
// Places rectangles into a fixed bin by maximal free rectangles, with a
// choice of placement rules, and packs a list of textures into one atlas
// texture with it, growing the atlas until everything fits or a size limit
// is reached. Pixels are whole numbers kept in float rectangles; x and y run
// as texture coordinates do (y up from the bottom row), so a rectangle
// divided by the atlas size is its texture-coordinate rectangle.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Engine {
class Texture2D;
}

namespace Zov::Utility::Atlas {

class TexturePacker {
 public:
  enum class FreeRectChoiceHeuristic : int32_t {
    RectBestShortSideFit = 0,
    RectBestLongSideFit = 1,
    RectBestAreaFit = 2,
    RectBottomLeftRule = 3,
    RectContactPointRule = 4,
  };

  // One texture's place inside PackTextures: padding included, and whether
  // padding was reserved on each axis.
  struct Storage {
    Engine::Rect rect;
    bool paddingX = false;
    bool paddingY = false;
  };

  TexturePacker(int width, int height, bool rotations);
  void Init(int width, int height, bool rotations);

  // The placed rectangle; height 0 when it did not fit (nothing changed).
  Engine::Rect Insert(int width, int height, FreeRectChoiceHeuristic method);
  // Places the sizes best candidate first, moving each placed size from
  // `rects` to `dst` (cleared first); stops when none fits any more.
  void Insert(std::vector<Engine::Vector2Int>& rects, std::vector<Engine::Rect>& dst, FreeRectChoiceHeuristic method);
  Engine::Rect ScoreRect(int width, int height, FreeRectChoiceHeuristic method, int& score1, int& score2) const;
  void PlaceRect(const Engine::Rect& node);
  // Placed area over the bin's area.
  float Occupancy() const;

  Engine::Rect FindPositionForNewNodeBestShortSideFit(int width, int height, int& bestShortSideFit,
                                                      int& bestLongSideFit) const;
  Engine::Rect FindPositionForNewNodeBestLongSideFit(int width, int height, int& bestShortSideFit,
                                                     int& bestLongSideFit) const;
  Engine::Rect FindPositionForNewNodeBestAreaFit(int width, int height, int& bestAreaFit,
                                                 int& bestShortSideFit) const;
  Engine::Rect FindPositionForNewNodeBottomLeft(int width, int height, int& bestY, int& bestX) const;
  Engine::Rect FindPositionForNewNodeContactPoint(int width, int height, int& bestContactScore) const;
  int ContactPointScoreNode(int x, int y, int width, int height) const;
  static int CommonIntervalLength(int i1start, int i1end, int i2start, int i2end);
  bool SplitFreeNode(Engine::Rect freeNode, const Engine::Rect& usedNode);
  void PruneFreeList();
  static bool IsContainedIn(const Engine::Rect& a, const Engine::Rect& b);

  // Packs `textures` into `target` (resized, cleared to transparent black,
  // each texture's pixels copied to its place) and gives each texture's
  // place in texture coordinates of the final atlas (an empty rectangle for
  // a null entry). None when the atlas would reach `maxSize` on both sides.
  static std::optional<std::vector<Engine::Rect>> PackTextures(
      Engine::Texture2D& target, const std::vector<std::shared_ptr<Engine::Texture2D>>& textures, int width,
      int height, int padding, int maxSize, FreeRectChoiceHeuristic heuristic);

  int binWidth = 0;
  int binHeight = 0;
  bool allowRotations = false;
  std::vector<Engine::Rect> usedRectangles;
  std::vector<Engine::Rect> freeRectangles;
  // PackTextures makes the atlas square.
  static bool forceSquareAtlas;
};

}  // namespace Zov::Utility::Atlas
