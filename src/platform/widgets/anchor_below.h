#pragma once
// Anchors that follow a size. Whenever applying its anchors changes a
// rectangle's size, the anchored rectangles below it are applied again,
// parents first, whatever their update mode: a frame stretched once over its
// holder follows the holder's later size, and so does what is anchored
// inside the frame. AnchorBelow does the same for a rectangle whose size
// changed by other means than its anchors (a region set, a root fitted to
// its viewport).
namespace Widgets {

class UiRect;

// Applies again the anchors of the anchored rectangles below `rect`'s object
// (active ones), parents first.
void AnchorBelow(const UiRect& rect);

}  // namespace Widgets
