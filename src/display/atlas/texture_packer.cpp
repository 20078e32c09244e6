/*
 * Places rectangles in a bin by keeping a list of the largest free rectangles, which may overlap
 * each other. A placement rule scores each free rectangle that can hold the size, PlaceRect cuts
 * the chosen place out of every free rectangle it touches, and PruneFreeList drops those that lie
 * inside another. PackTextures builds on this: it retries with a fresh, larger bin until every
 * texture fits, then copies the pixels and returns each place as fractions of the page. An empty
 * rectangle, recognised by height 0, means "no place" throughout.
 */
#include "display/atlas/texture_packer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/engine/texture2d.h"

namespace Zov::Utility::Atlas {

// Shared by all packers; PackTextures reads it anew for each attempt.
bool TexturePacker::forceSquareAtlas = true;

namespace {

// Cuts off the fraction. Sizes enter as integers, and a float holds whole numbers exactly up to
// 16777216, so nothing is lost below that.
int WholeOf(float value) { return static_cast<int>(value); }

// A placement's score under one rule: lower is better, the second number
// breaking ties of the first.
struct FitScore {
  int primary = INT_MAX;
  int secondary = INT_MAX;
};

// What a free rectangle has left over beside a w by h placement.
struct Leftover {
  int shortSide;
  int longSide;
};
// A 40 by 50 item in a free 100 by 60 leaves 60 across and 10 up, so the short side is 10 and the
// long side 60.
Leftover LeftoverOf(const Engine::Rect& f, int w, int h) {
  const int horizontal = std::abs(WholeOf(f.width) - w);
  const int vertical = std::abs(WholeOf(f.height) - h);
  return Leftover{std::min(horizontal, vertical), std::max(horizontal, vertical)};
}

// The one scan every placement rule shares: each free rectangle that holds
// the size (upright first, then turned when turning is allowed) is scored,
// and the first of the lowest scores is the place. `best` keeps that score
// (both numbers INT_MAX and an empty rectangle when nothing fits).
template <class Score>
Engine::Rect ScanFreeRectangles(const std::vector<Engine::Rect>& freeRectangles, bool allowRotations, int width,
                                int height, FitScore& best, const Score& score) {
  Engine::Rect place;
  best = FitScore{};
  auto consider = [&](const Engine::Rect& f, int w, int h) {
    const FitScore s = score(f, w, h);
    // Strictly lower, so an equal later score does not replace an earlier place; a square item
    // therefore gains nothing from being turned.
    if (s.primary < best.primary || (s.primary == best.primary && s.secondary < best.secondary)) {
      place = Engine::Rect(f.x, f.y, static_cast<float>(w), static_cast<float>(h));
      best = s;
    }
  };
  for (const auto& f : freeRectangles) {
    if (WholeOf(f.width) >= width && WholeOf(f.height) >= height) consider(f, width, height);
    // A turned place comes back with width and height exchanged, which is the caller's only sign
    // of the turn.
    if (allowRotations && WholeOf(f.width) >= height && WholeOf(f.height) >= width) consider(f, height, width);
  }
  return place;
}

}  // namespace

TexturePacker::TexturePacker(int width, int height, bool rotations) { Init(width, height, rotations); }

// Starts over with an empty bin: one free rectangle covers all of it, and earlier placements are
// forgotten.
void TexturePacker::Init(int width, int height, bool rotations) {
  binWidth = width;
  binHeight = height;
  allowRotations = rotations;
  usedRectangles.clear();
  freeRectangles.clear();
  freeRectangles.emplace_back(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

Engine::Rect TexturePacker::Insert(int width, int height, FreeRectChoiceHeuristic method) {
  int score1 = INT_MAX;
  int score2 = INT_MAX;
  Engine::Rect node;
  switch (method) {
    case FreeRectChoiceHeuristic::RectBestShortSideFit:
      node = FindPositionForNewNodeBestShortSideFit(width, height, score1, score2);
      break;
    case FreeRectChoiceHeuristic::RectBestLongSideFit:
      // This rule returns its deciding number, the long side, through its last parameter, so the
      // two scores are passed in exchanged order.
      node = FindPositionForNewNodeBestLongSideFit(width, height, score2, score1);
      break;
    case FreeRectChoiceHeuristic::RectBestAreaFit:
      node = FindPositionForNewNodeBestAreaFit(width, height, score1, score2);
      break;
    case FreeRectChoiceHeuristic::RectBottomLeftRule:
      node = FindPositionForNewNodeBottomLeft(width, height, score1, score2);
      break;
    case FreeRectChoiceHeuristic::RectContactPointRule:
      node = FindPositionForNewNodeContactPoint(width, height, score1);
      break;
  }
  // Nothing fitted: the bin is left unchanged, so the caller may try another size on the same
  // packer.
  if (node.height == 0) return node;
  PlaceRect(node);
  return node;
}

void TexturePacker::PlaceRect(const Engine::Rect& node) {
  // Only the rectangles present at the start are visited. SplitFreeNode appends its pieces behind
  // them, and these already exclude the node.
  size_t count = freeRectangles.size();
  for (size_t i = 0; i < count; ++i) {
    if (SplitFreeNode(freeRectangles[i], node)) {
      freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
      // At index 0 this wraps around, and the loop's increment brings it back to 0, so the
      // rectangle that moved into the gap is visited too.
      --i;
      --count;
    }
  }
  // Pruned only after all splits, since pieces cut from different free rectangles can lie inside
  // one another.
  PruneFreeList();
  usedRectangles.push_back(node);
}

// Each round scores all remaining sizes and places the best one, so the result depends on the
// scores more than on the order given. Placed sizes are removed from `rects`, and `dst` is in
// order of placement, so its indices do not match the original list.
void TexturePacker::Insert(std::vector<Engine::Vector2Int>& rects, std::vector<Engine::Rect>& dst,
                           FreeRectChoiceHeuristic method) {
  dst.clear();
  while (!rects.empty()) {
    int bestScore1 = INT_MAX;
    int bestScore2 = INT_MAX;
    size_t bestIndex = rects.size();
    Engine::Rect bestNode;
    for (size_t i = 0; i < rects.size(); ++i) {
      int score1 = 0;
      int score2 = 0;
      Engine::Rect node = ScoreRect(rects[i].x, rects[i].y, method, score1, score2);
      if (score1 < bestScore1 || (score1 == bestScore1 && score2 < bestScore2)) {
        bestScore1 = score1;
        bestScore2 = score2;
        bestNode = node;
        bestIndex = i;
      }
    }
    // No remaining size fits. Those sizes stay in `rects`, which tells the caller what was left
    // out.
    if (bestIndex == rects.size()) return;
    PlaceRect(bestNode);
    dst.push_back(bestNode);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestIndex));
  }
}

// Scores a size without placing it, so the batch insert can compare candidates; lower is better
// under every rule.
Engine::Rect TexturePacker::ScoreRect(int width, int height, FreeRectChoiceHeuristic method, int& score1,
                                      int& score2) const {
  Engine::Rect node;
  score1 = INT_MAX;
  score2 = INT_MAX;
  switch (method) {
    case FreeRectChoiceHeuristic::RectBestShortSideFit:
      node = FindPositionForNewNodeBestShortSideFit(width, height, score1, score2);
      break;
    case FreeRectChoiceHeuristic::RectBestLongSideFit:
      node = FindPositionForNewNodeBestLongSideFit(width, height, score2, score1);
      break;
    case FreeRectChoiceHeuristic::RectBestAreaFit:
      node = FindPositionForNewNodeBestAreaFit(width, height, score1, score2);
      break;
    case FreeRectChoiceHeuristic::RectBottomLeftRule:
      node = FindPositionForNewNodeBottomLeft(width, height, score1, score2);
      break;
    case FreeRectChoiceHeuristic::RectContactPointRule:
      node = FindPositionForNewNodeContactPoint(width, height, score1);
      score1 = -score1;  // larger contact is better, smaller scores win
      break;
  }
  // Needed after the switch: the contact rule reports -1 for no place, which the negation turns
  // into 1. Without the reset, a size that does not fit could be chosen with an empty rectangle.
  if (node.height == 0) {
    score1 = INT_MAX;
    score2 = INT_MAX;
  }
  return node;
}

// The used share of the bin's area, counted with the sizes as inserted, padding included: one 512
// by 512 place in a 1024 by 1024 bin gives 0.25.
float TexturePacker::Occupancy() const {
  uint64_t used = 0;
  for (const auto& r : usedRectangles) {
    used += static_cast<uint64_t>(WholeOf(r.width)) * static_cast<uint64_t>(WholeOf(r.height));
  }
  const double bin = static_cast<double>(binWidth) * static_cast<double>(binHeight);
  return bin <= 0 ? 0.0f : static_cast<float>(static_cast<double>(used) / bin);
}

Engine::Rect TexturePacker::FindPositionForNewNodeBottomLeft(int width, int height, int& bestY, int& bestX) const {
  // The lowest top edge, then the leftmost.
  FitScore found;
  const Engine::Rect node = ScanFreeRectangles(freeRectangles, allowRotations, width, height, found,
                                               [](const Engine::Rect& f, int /*w*/, int h) {
                                                 // Where turning is allowed and both ways fit, a 30
                                                 // by 50 item at y 0 scores 50 upright and 30 turned,
                                                 // so it is turned.
                                                 return FitScore{WholeOf(f.y) + h, WholeOf(f.x)};
                                               });
  bestY = found.primary;
  bestX = found.secondary;
  return node;
}

Engine::Rect TexturePacker::FindPositionForNewNodeBestShortSideFit(int width, int height, int& bestShortSideFit,
                                                                   int& bestLongSideFit) const {
  FitScore found;
  const Engine::Rect node =
      ScanFreeRectangles(freeRectangles, allowRotations, width, height, found, [](const Engine::Rect& f, int w, int h) {
        const Leftover left = LeftoverOf(f, w, h);
        // For a 30 by 30 item, a free 100 by 32 leaves 70 and 2, a free 40 by 40 leaves 10 and 10.
        // The first wins here with 2 against 10.
        return FitScore{left.shortSide, left.longSide};
      });
  bestShortSideFit = found.primary;
  bestLongSideFit = found.secondary;
  return node;
}

Engine::Rect TexturePacker::FindPositionForNewNodeBestLongSideFit(int width, int height, int& bestShortSideFit,
                                                                  int& bestLongSideFit) const {
  FitScore found;
  const Engine::Rect node =
      ScanFreeRectangles(freeRectangles, allowRotations, width, height, found, [](const Engine::Rect& f, int w, int h) {
        const Leftover left = LeftoverOf(f, w, h);
        // The same leftovers with the long side deciding: in the example of the short-side rule,
        // the 40 by 40 now wins with 10 against 70.
        return FitScore{left.longSide, left.shortSide};
      });
  bestLongSideFit = found.primary;
  bestShortSideFit = found.secondary;
  return node;
}

Engine::Rect TexturePacker::FindPositionForNewNodeBestAreaFit(int width, int height, int& bestAreaFit,
                                                              int& bestShortSideFit) const {
  FitScore found;
  const Engine::Rect node =
      ScanFreeRectangles(freeRectangles, allowRotations, width, height, found, [](const Engine::Rect& f, int w, int h) {
        // In 64 bits: a bin of 2048 squared stays in range, a larger one would not.
        const int64_t area = static_cast<int64_t>(WholeOf(f.width)) * WholeOf(f.height) - static_cast<int64_t>(w) * h;
        // Capped one below INT_MAX, so that even a huge leftover still beats the "nothing found"
        // score. Areas at the cap tie, and the short side decides between them.
        return FitScore{static_cast<int>(std::min<int64_t>(area, INT_MAX - 1)), LeftoverOf(f, w, h).shortSide};
      });
  bestAreaFit = found.primary;
  bestShortSideFit = found.secondary;
  return node;
}

// Intervals 0 to 10 and 4 to 20 share 6; intervals that merely meet at an end share 0.
int TexturePacker::CommonIntervalLength(int i1start, int i1end, int i2start, int i2end) {
  if (i1end < i2start || i2end < i1start) return 0;
  return std::min(i1end, i2end) - std::max(i1start, i2start);
}

// Sums the length of the item's edges that lie against the bin's border or a placed rectangle. The
// first 40 by 30 item in the corner of an empty 100 by 100 bin scores 30 for its left edge and 40
// for its bottom edge, 70 in all.
int TexturePacker::ContactPointScoreNode(int x, int y, int width, int height) const {
  int score = 0;
  // Counted once, even when the item spans the bin and touches both sides.
  if (x == 0 || x + width == binWidth) score += height;
  if (y == 0 || y + height == binHeight) score += width;
  for (const auto& u : usedRectangles) {
    const int ux = WholeOf(u.x);
    const int uy = WholeOf(u.y);
    const int uw = WholeOf(u.width);
    const int uh = WholeOf(u.height);
    if (ux == x + width || ux + uw == x) score += CommonIntervalLength(uy, uy + uh, y, y + height);
    if (uy == y + height || uy + uh == y) score += CommonIntervalLength(ux, ux + uw, x, x + width);
  }
  return score;
}

Engine::Rect TexturePacker::FindPositionForNewNodeContactPoint(int width, int height, int& bestContactScore) const {
  // The most edge touching wins; negated, so the shared scan's "lower is
  // better" picks it, and the first of equal scores stays.
  FitScore found;
  const Engine::Rect node =
      ScanFreeRectangles(freeRectangles, allowRotations, width, height, found, [this](const Engine::Rect& f, int w, int h) {
        return FitScore{-ContactPointScoreNode(WholeOf(f.x), WholeOf(f.y), w, h), 0};
      });
  // Real contact scores are 0 or more, so -1 is free to mean that nothing fitted.
  bestContactScore = found.primary == INT_MAX ? -1 : -found.primary;
  return node;
}

// The free rectangle is taken by value because the push_backs below may move the list it came
// from. The pieces overlap on purpose, each keeping the full width or height: a 40 by 30 node in
// the corner of a 100 by 100 leaves 100 by 70 above and 60 by 100 to the right.
bool TexturePacker::SplitFreeNode(Engine::Rect freeNode, const Engine::Rect& usedNode) {
  // Rectangles that only share an edge do not overlap, so the free one stays as it is.
  if (usedNode.x >= freeNode.x + freeNode.width || usedNode.x + usedNode.width <= freeNode.x ||
      usedNode.y >= freeNode.y + freeNode.height || usedNode.y + usedNode.height <= freeNode.y) {
    return false;
  }
  if (usedNode.x < freeNode.x + freeNode.width && usedNode.x + usedNode.width > freeNode.x) {
    // The pieces below and above exist only where the node leaves room on that side. A 20 by 20
    // node at (40, 40) in a 100 by 100 gives both, each 100 by 40.
    if (usedNode.y > freeNode.y && usedNode.y < freeNode.y + freeNode.height) {
      Engine::Rect below = freeNode;
      below.height = usedNode.y - below.y;
      freeRectangles.push_back(below);
    }
    if (usedNode.y + usedNode.height < freeNode.y + freeNode.height) {
      Engine::Rect above = freeNode;
      above.y = usedNode.y + usedNode.height;
      above.height = freeNode.y + freeNode.height - (usedNode.y + usedNode.height);
      freeRectangles.push_back(above);
    }
  }
  if (usedNode.y < freeNode.y + freeNode.height && usedNode.y + usedNode.height > freeNode.y) {
    // Left and right pieces likewise keep the full height: 40 by 100 each in the same example.
    if (usedNode.x > freeNode.x && usedNode.x < freeNode.x + freeNode.width) {
      Engine::Rect left = freeNode;
      left.width = usedNode.x - left.x;
      freeRectangles.push_back(left);
    }
    if (usedNode.x + usedNode.width < freeNode.x + freeNode.width) {
      Engine::Rect right = freeNode;
      right.x = usedNode.x + usedNode.width;
      right.width = freeNode.x + freeNode.width - (usedNode.x + usedNode.width);
      freeRectangles.push_back(right);
    }
  }
  // Tells PlaceRect to remove the original, which the pieces now replace.
  return true;
}

// Compares every pair and removes a rectangle that lies inside another, since it offers no room
// its container lacks and would only be scored as a tighter fit.
void TexturePacker::PruneFreeList() {
  for (size_t i = 0; i < freeRectangles.size(); ++i) {
    for (size_t j = i + 1; j < freeRectangles.size(); ++j) {
      // Of two equal rectangles only this one goes. The break is needed because slot i now holds a
      // different rectangle, which must be compared from the beginning.
      if (IsContainedIn(freeRectangles[i], freeRectangles[j])) {
        freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        break;
      }
      if (IsContainedIn(freeRectangles[j], freeRectangles[i])) {
        freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
        --j;
      }
    }
  }
}

// Shared edges count as inside, so equal rectangles contain each other.
bool TexturePacker::IsContainedIn(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

// The result has one entry per input texture, in the same order; a null texture takes no room and
// gets an empty rectangle. Returns none when the size limit ends the attempts, and the target is
// not touched in that case.
std::optional<std::vector<Engine::Rect>> TexturePacker::PackTextures(
    Engine::Texture2D& target, const std::vector<std::shared_ptr<Engine::Texture2D>>& textures, int width,
    int height, int padding, int maxSize, FreeRectChoiceHeuristic heuristic) {
  // A size of 0 would double to 0 for ever: every attempt starts at 1 or more.
  width = std::max(1, width);
  height = std::max(1, height);
  std::vector<Storage> storage;
  for (;;) {
    // Tested before the squaring below. With square pages, a limit of 2048 and a start of 1024,
    // the second attempt arrives as 2048 by 1024, passes, and is made 2048 by 2048; the next, 4096
    // by 2048, is refused. A start with both sides at the limit is refused without an attempt.
    if (width >= maxSize && height >= maxSize) return std::nullopt;
    if (width > maxSize || height > maxSize) std::swap(width, height);
    if (forceSquareAtlas) width = height = std::max(width, height);
    // Past this the next doubling would overflow; no atlas is that large.
    if (width > (1 << 29) || height > (1 << 29)) return std::nullopt;
    // Each attempt begins with an empty bin. Turning is off because the pixels are copied upright.
    TexturePacker packer(width, height, false);
    storage.assign(textures.size(), Storage{});
    bool fitted = true;
    for (size_t i = 0; i < textures.size() && fitted; ++i) {
      const auto& texture = textures[i];
      if (!texture) continue;
      const int w = texture->width();
      const int h = texture->height();
      // Padding is given up before the page grows: a 512 by 512 texture with padding 2 fails as
      // 514 wide or high in a 512 page, then fits with none.
      const struct {
        bool x, y;
      } tries[] = {{true, true}, {true, false}, {false, true}, {false, false}};
      fitted = false;
      for (const auto& t : tries) {
        Engine::Rect r = packer.Insert(w + (t.x ? padding : 0), h + (t.y ? padding : 0), heuristic);
        if (r.height != 0) {
          storage[i] = Storage{r, t.x, t.y};
          fitted = true;
          break;
        }
      }
    }
    // An empty texture list also ends here, with a page of the starting size.
    if (fitted) break;
    // Doubles the shorter side, or the width when both are equal: 256 by 256, 512 by 256, 512 by
    // 512 when pages need not be square.
    if (width <= height) {
      width *= 2;
    } else {
      height *= 2;
    }
  }
  target.Resize(width, height);
  std::vector<Engine::Rect> rects(textures.size());
  for (size_t i = 0; i < textures.size(); ++i) {
    const auto& texture = textures[i];
    if (!texture) continue;
    // Holds the place and which paddings were kept, both needed to get back to the texture's own
    // size.
    const Storage& s = storage[i];
    const int ox = WholeOf(s.rect.x);
    const int oy = WholeOf(s.rect.y);
    const auto& pixels = texture->DrawnPixels();
    const int w = texture->width();
    for (int y = 0; y < texture->height(); ++y) {
      // The source is read row by row, so pixel (x, y) is at y * w + x. Padding lies past the
      // right and top ends of the texture and is not written here.
      for (int x = 0; x < w; ++x) target.SetPixel32(ox + x, oy + y, pixels[static_cast<size_t>(y) * w + x]);
    }
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    // Fractions of the page, without the padding: a 512 wide texture placed as 514 in a 1024 page
    // gets the width (514 - 2) / 1024 = 0.5.
    rects[i] = Engine::Rect(s.rect.x / fw, s.rect.y / fh, (s.rect.width - (s.paddingX ? padding : 0)) / fw,
                            (s.rect.height - (s.paddingY ? padding : 0)) / fh);
  }
  // Once, after the last pixel is set, so the finished page is applied as a whole.
  target.Apply();
  return rects;
}

}  // namespace Zov::Utility::Atlas
