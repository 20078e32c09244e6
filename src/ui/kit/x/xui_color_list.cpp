/*
 * Looks colours up by index, as values or as label markup, in two presets: the component's own and
 * a shared one parsed from a JSON resource on first use. Both go through the same two lookup
 * helpers, so an index outside the list gives the same fallback either way. Callers of the shared
 * lookups need no loading step, since each fetches the preset first.
 */
#include "ui/kit/x/xui_color_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"

namespace {

XUIColorPreset Load() {
  XUIColorPreset preset;
  auto& list = preset.color_list;
  const auto text = Engine::Resources::LoadText(XUIColorList::kResource);
  if (!text) return preset;
  Zov::X::JsonDocument doc;
  if (!doc.Parse(*text) || !doc.Root().IsArray()) {
    Debug::LogError("XUIColorList: the resource is not a JSON array");
    return preset;
  }
  for (const auto& entry : doc.Root().Elements()) {
    float channel[4] = {1, 1, 1, 1};
    size_t n = 0;
    if (entry.IsArray()) {
      for (const auto& value : entry.Elements()) {
        // Channels read before the stop are kept: [255, 0, "x"] ends with n = 2, is logged and
        // stays in the list as (1, 0, 1, 1). Three numbers leave alpha at 1.
        if (n == 4 || !value.IsNumber()) break;
        channel[n++] = std::clamp(static_cast<float>(value.GetDouble()), 0.0f, 255.0f) / 255.0f;
      }
    }
    // A broken entry keeps its place, so the entries after it keep their indices.
    if (n < 3) Debug::LogError("XUIColorList: entry " + std::to_string(list.size()) + " is no colour");
    list.push_back({Engine::Color(channel[0], channel[1], channel[2], channel[3]), {}});
  }
  return preset;
}

Engine::Color ColorAt(const XUIColorPreset& preset, int index) {
  if (index < 0 || static_cast<size_t>(index) >= preset.color_list.size()) return Engine::Color::white();
  return preset.color_list[static_cast<size_t>(index)].color;
}

std::string ColorStringAt(const XUIColorPreset& preset, int index) {
  if (index < 0 || static_cast<size_t>(index) >= preset.color_list.size()) return "[-]";
  const Engine::Color c = preset.color_list[static_cast<size_t>(index)].color;
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out = "[";
  for (float channel : {c.r, c.g, c.b}) {
    // Keeps v within 0 to 255, so both digit lookups stay inside kDigits; an unclamped 1.2 would
    // give 306 and index 19. A channel of 0.2 gives 51, written "33".
    const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    const int v = Zov::Number::RoundToInt32(clamped * 255.0f);
    out += kDigits[v / 16];
    out += kDigits[v % 16];
  }
  out += "]";
  return out;
}

}  // namespace

Engine::Color XUIColorList::GetColor(int index) const { return ColorAt(preset, index); }

std::string XUIColorList::GetColorString(int index) const { return ColorStringAt(preset, index); }

const XUIColorPreset& XUIColorList::BuiltInPreset() {
  static Engine::ResettableStatic<std::optional<XUIColorPreset>> preset("XUIColorList");
  // A failed load also fills the optional, with an empty preset, so later calls don't read the
  // resource again.
  if (!*preset) *preset = Load();
  return **preset;
}

Engine::Color XUIColorList::SharedColor(int index) { return ColorAt(BuiltInPreset(), index); }

std::string XUIColorList::SharedColorString(int index) { return ColorStringAt(BuiltInPreset(), index); }
