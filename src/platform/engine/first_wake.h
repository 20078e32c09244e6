#pragma once
// An object's first showing, watched: whoever records a tree as made (a
// pool's record of a frame or row) learns when a part that was hidden as it
// recorded wakes, just before and just after, so that what the part sets up
// as it wakes becomes part of the record and what a use set while it was
// hidden does not.
#include <cstddef>

namespace Engine {

class Component;
class SceneObject;

// Whether the component's Awake has run.
bool HasAwoken(const Component& component);

// Told with `woken` false just before a watched object, made active, wakes
// what lies under it, and with `woken` true just after; the watch then ends.
// An object made active while a parent still hides it stays watched.
using WakeWatcher = void (*)(SceneObject& object, bool woken);
void SetWakeWatcher(WakeWatcher watcher);
void WatchWake(const SceneObject& object);
void ForgetWakeWatch(const SceneObject& object);
// How many objects are watched.
size_t WakeWatchCount();

}  // namespace Engine
