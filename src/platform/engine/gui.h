#pragma once
// The immediate-mode GUI pass. The client is headless: a pass calls OnGUI on
// every enabled, started component on an active object, and what they draw is
// recorded (the last pass's labels), so tests and tools can read it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace Engine {

struct GUIStyle {
  Color textColor = Color::white();
  int fontSize = 0;
};

struct GUILabel {
  Rect rect;
  std::string text;
  GUIStyle style;
};

class GUI {
 public:
  // Runs OnGUI of the components; the labels of the previous pass are dropped.
  static void DrawPass();
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
  static const std::vector<GUILabel>& Labels();
};

}  // namespace Engine
