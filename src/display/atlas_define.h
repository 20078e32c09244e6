#pragma once
// The shared vocabulary of the atlas system: which atlas set a model's
// texture comes from (Max binds none), which shader a material uses, and the
// five texture channels of an atlas page with their material property and
// source file suffix.
#include <array>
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

  // MAX as an argument: the texture type's own value is the shader type.
  enum class ShaderType : int16_t {
    NULL_ = -1,
    LOBBY_SHIP = 0,
    FIELD_SHIP = 1,
    FIELD_OBJECTS = 2,
    FIELD_OBJECTS_STATION = 3,
    FIELD_SHIP_SELECT = 4,
    MAX = 5,
  };

  enum class eFROMAT : int32_t { ALBEDO = 0, ADDITIONAL = 1, EMISSIVE = 2, NORMAL = 3, LIGHTMAP = 4, MAX = 5 };
  static constexpr int kChannelCount = 5;

  // Indexed by channel: the material texture property, the suffix of the
  // atlas tool's source files, and the channel's name in page names.
  static constexpr std::array<const char*, kChannelCount> _Texturename{"_MainTex", "_AdditionalTex", "_EmissionTex",
                                                                       "_NormalTex", "_LightMap"};
  static constexpr std::array<const char*, kChannelCount> TextureFROMAT{"_albedo", "_additional", "_emissive",
                                                                        "_normal", "_lightmap"};
  static constexpr std::array<const char*, kChannelCount> ChannelName{"ALBEDO", "ADDITIONAL", "EMISSIVE", "NORMAL",
                                                                      "LIGHTMAP"};
};

}  // namespace Zov::Utility::Atlas
