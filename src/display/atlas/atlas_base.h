#pragma once
// One atlas set: the pages of a packed-atlas file, each under a process-wide
// texture key, and every model's pack data under its lower-case model key.
// A set loads its file and page textures from its bundle when it is made and
// is read-only afterwards. Keys come from one counter shared by every set
// and never reset, so a key names one page for the life of the process.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "display/atlas/atlas_packer.h"
#include "display/atlas_define.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture2D;
}

namespace Zov::Utility::Atlas {

class PackData {
 public:
  PackData(int32_t textureKey, float x, float y, float width, float height, float emission, float specularIntensity,
           float power, Engine::Color color)
      : _textureKey(textureKey),
        _rect(x, y, width, height),
        _Emission(emission),
        _SpecularIntensity(specularIntensity),
        _Power(power),
        _Color(color) {}
  const int32_t _textureKey;
  const Engine::Rect _rect;
  const float _Emission;
  const float _SpecularIntensity;
  const float _Power;
  const Engine::Color _Color;
};

class AtlasBase {
 public:
  struct AtlasTexture {
    // Indexed by channel; a missing page asset is null.
    std::array<std::shared_ptr<Engine::Texture2D>, AtlasDefine::kChannelCount> textures;
  };

  virtual ~AtlasBase() = default;

  void Init(const std::optional<AtlasPacker>& atlasPacker);
  // Null for a key that is not a page of this set.
  const AtlasTexture* GetTextures(int32_t textureKey) const;
  std::shared_ptr<Engine::Texture2D> GetTexture(int32_t textureKey, AtlasDefine::eFROMAT channel) const;
  // The pack data stored under exactly this key (stored keys are lower case).
  std::shared_ptr<const PackData> GetPackData(const std::string& modelKey) const;
  void Release() {}
  bool LoadTextures() { return MakeUnPackTextures(); }

  // The page texture of that head name, channel and index from the set's
  // bundle; null when the bundle has no such asset or it is no image.
  std::shared_ptr<Engine::Texture2D> MakeTexture(const std::string& headName, AtlasDefine::eFROMAT channel,
                                                 int32_t index) const;

  int32_t bundleKind() const { return _bundleKind; }
  size_t pageCount() const { return _atlasTextures ? _atlasTextures->size() : 0; }
  // The last texture key handed out (-1 before the first).
  static int32_t LastTextureKey();

 protected:
  virtual bool MakeUnPackTextures() { return false; }
  // The set's constructor: loads the named packed-atlas asset of the bundle
  // and initialises from it; a missing or unreadable file logs and leaves the
  // set empty.
  void Load(int32_t bundleKind, const std::string& assetName);

  int32_t _bundleKind = 0;
  // The last texture key handed out (-1 before the first).
  static int32_t _atlasTextureCreatedIndex;
  // None until a file was read: every lookup of an empty set answers null.
  std::optional<std::map<int32_t, AtlasTexture>> _atlasTextures;
  std::optional<std::map<std::string, std::shared_ptr<const PackData>>> _atlasStringUVs;
};

class AtlasShipLobby : public AtlasBase {
 public:
  static constexpr const char* FullName = "Zov.Utility.Atlas.AtlasShipLobby";
  AtlasShipLobby();
};

class AtlasFieldObjects : public AtlasBase {
 public:
  static constexpr const char* FullName = "Zov.Utility.Atlas.AtlasFieldObjects";
  AtlasFieldObjects();
};

class AtlasFieldObjectsStation : public AtlasBase {
 public:
  static constexpr const char* FullName = "Zov.Utility.Atlas.AtlasFieldObjectsStation";
  AtlasFieldObjectsStation();
};

}  // namespace Zov::Utility::Atlas
