#pragma once
// Named layers (0 to 31). Layer 0 is "Default" and layer 5 "UI"; the client
// names the others it uses at start-up.
#include <string>

namespace Engine {

class LayerMask {
 public:
  // The layer's number, or -1 for a name no layer has.
  static int NameToLayer(const std::string& name);
  // The layer's name, empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names a layer; an out-of-range layer is ignored.
  static void SetLayerName(int layer, const std::string& name);
};

}  // namespace Engine
