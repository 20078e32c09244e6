#pragma once
// A material as a value: what a renderer draws with, named, and the render
// queue that places it in the draw order. Nothing is shaded here; two
// materials are the same when their name and queue are.
#include <string>

namespace Engine {

struct Material {
  // The queue of transparent geometry, where the UI draws.
  static constexpr int kTransparentQueue = 3000;

  std::string name;
  int renderQueue = kTransparentQueue;

  bool operator==(const Material&) const = default;
};

}  // namespace Engine
