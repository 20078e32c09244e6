#pragma once
// An edit-time annotation of a field: a texture tile offset. Nothing reads it
// at run time.
struct TileOffsetAttribute {};
