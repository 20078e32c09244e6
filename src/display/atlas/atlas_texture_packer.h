#pragma once
// The atlas building tool and the run-time reader of what it makes. The tool
// reads a folder of per-model source images (one per model and channel,
// named <model>_albedo.png, <model>_normal.png, or with "_low" before the
// suffix; .png or .tga), scales them all to one square tile, packs each
// channel into pages with the texture packer, and writes the pages as PNG
// files ("Atlas_<folder>_<CHANNEL>_<index>.png") and the packed-atlas file
// ("Atlas_<folder>.bytes") that says where each model lies. Page k of every
// channel holds the same models at the same places. A run keeps its working
// state in the class's statics until the next run.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/atlas/atlas_packer.h"
#include "display/atlas_define.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture2D;
}

namespace Zov::Utility::Atlas {

class AtlasTexturePacker {
 public:
  using TexturePtr = std::shared_ptr<Engine::Texture2D>;

  enum eOption : int32_t { eAlbedo = 0, eAdditional = 1, eEmissive = 2, eNormal = 3, eLightmap = 4, eMatrialUse = 5 };
  static constexpr int kOptionCount = 6;

  // One finished page: its texture, its source textures and their places.
  struct AtlasTextureData {
    TexturePtr _Texture;
    std::vector<TexturePtr> _textueArrray;
    std::vector<Engine::Rect> _textureRectArray;
  };

  static constexpr const char* DeleteString = "_low";
  static constexpr int32_t _minimumTextureCount = 1;
  // The largest page side.
  static constexpr int32_t kMaxPageSide = 2048;

  // The run-time reader: the packed-atlas asset of the bundle kind, decoded;
  // none when the bundle has no such asset, and none with an error line when
  // its bytes are no packed-atlas file.
  static std::optional<AtlasPacker> LoadPackerXml(int32_t bundleKind, const std::string& assetName);

  // One whole run; false (the reason logged) when it could not finish.
  static bool SearchFiles(const std::string& sourceFolder, const std::string& outputFolder,
                          const std::vector<std::string>& leaveOut, int32_t tileSize,
                          const std::array<bool, kOptionCount>& options);

  static void ClearAll();
  static void SearchTexture(const std::string& folder, const std::vector<std::string>& leaveOut, int32_t tileSize);
  static void MakeList(int32_t tileSize, const std::array<bool, kOptionCount>& options);
  static TexturePtr MakeTextureList(const TexturePtr& albedo, AtlasDefine::eFROMAT channel, int32_t tileSize);
  static TexturePtr LoadTexture(const std::string& baseName, const std::string& suffix, int32_t tileSize);
  // Sources come from files only; there is no asset-database source.
  static TexturePtr LoadTextureByAsset(const std::string& baseName, const std::string& suffix);
  // Null for a missing or unreadable file or bytes no decoder takes.
  static TexturePtr LoadImages(const std::string& path);
  static TexturePtr ScaleTexture(const TexturePtr& source, int32_t width, int32_t height);
  // At most one bit set (0 counts), read as the 32 bits themselves.
  static bool IsPower2(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return (bits & (bits - 1)) == 0;
  }
  static void CheckOverlapTexture();
  static bool GenerateAtlasTexture(AtlasDefine::eFROMAT channel, const std::vector<TexturePtr>& textures,
                                   size_t offset, size_t count, int32_t tileSize, const std::string* pageName);
  static bool IsSuccessPack(const std::vector<TexturePtr>& textures, const std::optional<std::vector<Engine::Rect>>& rects,
                            const TexturePtr& page);
  static void GetMakeTextures(int32_t pageSizeLimit, int32_t tileSize, int32_t count, int32_t& frontCount,
                              int32_t& backCount);
  // Appends a finished page to the channel's pages.
  static void AddAtlasTexture(AtlasDefine::eFROMAT channel, const TexturePtr& page,
                              const std::vector<TexturePtr>& textures, const std::vector<Engine::Rect>& rects);
  // Material values from files are not read: every body keeps the values
  // SaveAtlasPacker gives it. Always true; changes nothing.
  static bool LoadMatrial(bool material, const std::string& folder, const std::string& fileName, float& emission,
                          float& specularIntensity, float& power, Engine::Color& color);
  static bool SaveAtlasTexture(const std::string& sourceFolder, const std::string& outputFolder, bool material);
  static bool SaveAtlasPacker(const std::string& sourceFolder, const std::string& outputFolder,
                              const std::string& folderName, bool material);
  // The packed-atlas file on disk; Load gives none for a missing or
  // unreadable file.
  static bool SavePackerBinary(const std::string& path, const AtlasPacker& tree);
  static bool SavePacker(const std::string& path, const AtlasPacker& tree);
  static std::optional<AtlasPacker> LoadPacker(const std::string& path);
  // The same tree as an XML document, to read by eye.
  static bool SavePackerXml(const std::string& path, const AtlasPacker& tree);
  static std::optional<AtlasPacker> LoadPackerXmlTool(const std::string& path);

  // False: pages are packed by TexturePacker (square, up to 2047 a side);
  // true: by the texture's own PackTextures (up to 2048 a side).
  static bool enginePacking;

  // The working state of the last run.
  static std::map<AtlasDefine::eFROMAT, std::vector<AtlasTextureData>> _atlasTexture;
  static std::map<AtlasDefine::eFROMAT, std::vector<TexturePtr>> lstFilesFounds;
  static AtlasPacker _atlasPackers;
  static std::map<std::string, std::string> _files;
};

}  // namespace Zov::Utility::Atlas
