/*
 * Maps layer names to numbers and bit masks through one table of 32 slots. The lookups,
 * SetLayerName and Reset all reach it through Names(), so a rename shows in the next NameToLayer
 * or GetMask call.
 */
#include "platform/engine/layers.h"

#include <array>

#include "platform/engine/frame_loop.h"

namespace Engine {
namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

// The layers the game's scenes and pages use.
Table BuiltIn() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  t[8] = "UI_3D";
  t[9] = "UI_System";
  t[10] = "Module";
  t[11] = "ModuleCollider";
  t[12] = "LensFlareCollider";
  t[13] = "SpaceMap";
  t[14] = "shippreview";
  t[15] = "Roamer";
  return t;
}

Table& Names() {
  static ResettableStatic<Table, StaticLifetime::NeverEnds> table("Engine::LayerMask", &LayerMask::Reset, BuiltIn());
  return *table;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  const auto& t = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    // When two slots share a name, the lowest number wins.
    if (t[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return std::string();
  return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  uint32_t mask = 0;
  for (const auto& n : names) {
    const int layer = NameToLayer(n);
    // "Default" and "UI" together give 1 | 32 = 33. The test keeps -1 out of the shift, and 1u
    // lets layer 31 use the top bit.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[static_cast<size_t>(layer)] = name;
}

void LayerMask::Reset() { Names() = BuiltIn(); }

}  // namespace Engine
