/*
 * Keeps 32 layer names in one shared table, built on first use and searched by name or by number.
 * The lambda that fills in the defaults is also registered with StaticReset.
 */
#include "platform/engine/layer_mask.h"

#include <array>

#include "platform/engine/frame_loop.h"

namespace Engine {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32>* names = [] {
    auto* n = new std::array<std::string, 32>();
    auto defaults = [n] {
      n->fill(std::string());
      (*n)[0] = "Default";
      (*n)[5] = "UI";
    };
    defaults();
    StaticReset::Register("Engine.LayerMask", defaults);
    return n;
  }();
  return *names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed slots hold an empty string, so without this check an empty name would match slot 1 of
  // the default table.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < 32; ++i) {
    if (n[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= 32) return;
  Names()[static_cast<size_t>(layer)] = name;
}

}  // namespace Engine
