#pragma once
// The interface's indexed colour list (entry 0 the not-enough red, 1 the
// normal text colour, 7 and 8 the enough greens, 21 to 23 the fleet health
// steps ...), read once from the built-in resource "XUIColorList": a JSON
// array of [red, green, blue] or [red, green, blue, alpha] bytes.
#include <string>
#include <vector>

#include "platform/engine/math.h"

class XUIColorList {
 public:
  static constexpr const char* kResource = "XUIColorList";

  // White for an index outside the list.
  static Engine::Color GetColor(int index);
  // "[RRGGBB]" (no alpha) of the entry, "[-]" for an index outside the list.
  static std::string GetColorString(int index);

  // The list as read (empty when the resource is missing or unreadable).
  static const std::vector<Engine::Color>& colors();
};
