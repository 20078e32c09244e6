/*
 * Parses the JSON colour resource into memory and answers lookups by index from the kept result.
 * Both lookups go through colors(), which calls Load on first use and keeps whatever came back, an
 * empty list included. Load turns bytes into floats from 0 to 1, and GetColorString turns them
 * back into hex digits.
 */
#include "ui/kit/x_ui_color_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/application.h"

namespace {

std::vector<Engine::Color> Load() {
  std::vector<Engine::Color> list;
  const auto text = Engine::Resources::LoadText(XUIColorList::kResource);
  if (!text) return list;
  Zov::X::JsonDocument doc;
  if (!doc.Parse(*text) || !doc.Root().IsArray()) {
    Debug::LogError("XUIColorList: the resource is not a JSON array");
    return list;
  }
  for (const auto& entry : doc.Root().Elements()) {
    float channel[4] = {1, 1, 1, 1};
    size_t n = 0;
    if (entry.IsArray()) {
      for (const auto& value : entry.Elements()) {
        // Stops at a fifth element or at the first non-number; channels not reached stay 1, so
        // [255, 0, 0] becomes opaque red.
        if (n == 4 || !value.IsNumber()) break;
        channel[n++] = std::clamp(static_cast<float>(value.GetDouble()), 0.0f, 255.0f) / 255.0f;
      }
    }
    // A broken entry keeps its place, so the entries after it keep their indices.
    if (n < 3) Debug::LogError("XUIColorList: entry " + std::to_string(list.size()) + " is no colour");
    list.emplace_back(channel[0], channel[1], channel[2], channel[3]);
  }
  return list;
}

// Rounds instead of cutting, so a byte that Load divided by 255 comes back unchanged even if the
// product lands just below it.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

const std::vector<Engine::Color>& XUIColorList::colors() {
  static Engine::ResettableStatic<std::optional<std::vector<Engine::Color>>> list("XUIColorList");
  // The optional tells a list not yet loaded from one loaded empty, so a failed load is not
  // repeated on each lookup.
  if (!*list) *list = Load();
  return **list;
}

Engine::Color XUIColorList::GetColor(int index) {
  const auto& list = colors();
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : Engine::Color::white();
}

std::string XUIColorList::GetColorString(int index) {
  const auto& list = colors();
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return "[-]";
  const auto& c = list[static_cast<size_t>(index)];
  char text[16];
  std::snprintf(text, sizeof text, "[%02X%02X%02X]", Byte(c.r), Byte(c.g), Byte(c.b));
  return text;
}
