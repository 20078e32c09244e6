#pragma once
// What the timed event pages ask of the rungs above them (navigation and the
// platform's browser), installed by the start-up wiring.
#include <cstdint>
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Event {

struct TimedPageSeams {
  // Runs the shortcut of a shortcut_base key from its own step, without the
  // steps above it (the page that asks is already open); false when no
  // shortcut has that key.
  std::function<bool(int32_t baseKey)> RunShortcutFromThis;
  // Opens the reward screens' item information popup for `count` of the item.
  std::function<void(int32_t itemId, int32_t count)> OpenItemInfo;
};

TimedPageSeams& TimedPageSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Event
