#pragma once
// The frame duration smoothed over recent frames, as the engine's time
// service gives it beside the frame's own delta: a single long frame (a
// scene load, a stall) moves it only part of the way, so what counts time
// down with it does not jump. Kept apart from the loop's time state so that
// the few readers include only this.

namespace Engine {

// Of the main loop's frames so far (scaled, clamped like the delta); 0
// before the first frame and after the loop is reset.
double SmoothDeltaTime();

}  // namespace Engine
