#pragma once
// Named layers: 32 slots, each with a name or none. Scene objects carry a
// layer number; cameras and ray casts select layers by a bit mask.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  LayerMask() = default;
  explicit LayerMask(uint32_t value) : value_(value) {}
  uint32_t value() const { return value_; }

  // The layer number of `name`, or -1 when no layer has that name.
  static int NameToLayer(const std::string& name);
  // The name of layer `layer`; empty when it has none or is out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string> names);

  // Names layer `layer` (0..31); an empty name frees the slot.
  static void SetLayerName(int layer, const std::string& name);
  // Back to the built-in table (tests).
  static void Reset();

 private:
  uint32_t value_ = 0;
};

}  // namespace Engine
