#pragma once
// Anchors that follow a size. Whenever applying its anchors changes a
// rectangle's size, the rectangles below it that are anchored to it (or to
// what lies below it) are applied again, parents first, whatever their update
// mode: a frame stretched once over its holder follows the holder's later
// size, and so does what is anchored inside the frame. What a list, a table
// or a grid holds is left to it: it places its rows itself. AnchorBelow does the same for a rectangle whose size
// changed by other means than its anchors (a region set, a root fitted to
// its viewport).
namespace Widgets {

class UiRect;

// Applies again the anchors of the rectangles below `rect`'s object (active
// ones) that follow it or what lies below it, parents first.
void AnchorBelow(const UiRect& rect);

}  // namespace Widgets
