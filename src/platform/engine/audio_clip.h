#pragma once
// A sound loaded as an asset: its name and its encoded bytes, as they were
// stored. There is no audio decoder or device on this machine; the sound
// player only needs to know which clip it was asked to play.
#include <string>

namespace Engine {

struct AudioClip {
  std::string name;
  std::string data;
};

}  // namespace Engine
