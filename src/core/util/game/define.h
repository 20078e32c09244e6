#pragma once
// Game-wide constants.
namespace Zov {

struct Define {
  // Strength of the spring that scrolls a scroll view to focus an item.
  static constexpr float SPRING_PANEL_STRENGTH = 10.0f;
  // Item code of the work-bench item.
  static constexpr int WORKBENCH_ITEM_CODE = 1305;
  // Seconds of the web request time-out.
  static constexpr int WEB_TIME_OUT = 15;
  // The word a table cell writes for no value.
  static constexpr const char* NULL_WORD = "none";
};

}  // namespace Zov
