#pragma once
// The atlas sets a model's texture can come from. The material manager and
// the pooled asset manager pick the set by this value; Max binds none.
#include <cstdint>

namespace Zov::Utility::Atlas {

class AtlasDefine {
 public:
  enum class TextureType : int32_t {
    ShipLobbyTexture = 0,
    ShipFieldTexture = 1,
    FieldObjectsTexture = 2,
    FieldObjectsStationTexture = 3,
    Max = 4,
  };
};

}  // namespace Zov::Utility::Atlas
