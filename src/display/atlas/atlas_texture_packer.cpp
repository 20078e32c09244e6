/*
 * Builds texture atlases from a folder of tile images and loads or saves the trees that describe
 * them. A run clears the shared static state, collects and scales the albedo tiles, finds the
 * matching tiles of the other chosen channels, packs each chosen channel into pages, then writes
 * the description and the page images. The stages pass their results on through the static maps,
 * so their order is fixed and two runs must not overlap. Failures inside a run are thrown and
 * turned into a logged false in SearchFiles, while the loaders return an empty result.
 */
#include "display/atlas/atlas_texture_packer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/util/debug/debug.h"
#include "display/atlas/atlas_packer_xml.h"
#include "display/atlas/texture_packer.h"
#include "display/atlas/tga.h"
#include "display/display_seams.h"
#include "platform/engine/seam.h"
#include "platform/engine/texture2d.h"

namespace Zov::Utility::Atlas {

// The finished pages of each channel in packing order, together with the tiles and rectangles on
// them. The index of a page becomes the number in its image's file name.
std::map<AtlasDefine::eFROMAT, std::vector<AtlasTexturePacker::AtlasTextureData>> AtlasTexturePacker::_atlasTexture;
// The scaled tiles of each channel. MakeList fills the other channels in albedo order, so one
// index means the same model in each filled list.
std::map<AtlasDefine::eFROMAT, std::vector<AtlasTexturePacker::TexturePtr>> AtlasTexturePacker::lstFilesFounds;
AtlasPacker AtlasTexturePacker::_atlasPackers;
// Maps a base name to the folder of its albedo file, which is where LoadTexture looks for the
// other channels.
std::map<std::string, std::string> AtlasTexturePacker::_files;
// Chooses between the engine's packer and TexturePacker. ClearAll does not reset it, so the choice
// holds from one run to the next.
bool AtlasTexturePacker::enginePacking = false;

namespace {

namespace fs = std::filesystem;

// toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes, hence
// the cast. The length stays the same, so a position found in the result also fits the original
// string.
std::string UpperOf(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Source files larger than this are no tile image.
constexpr std::uintmax_t kMaxSourceImageBytes = 64u << 20;

// The size is checked before anything is read, so an oversized file costs no memory. An empty file
// gives an empty string, not an empty optional.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size > kMaxSourceImageBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

AtlasDefine::eFROMAT ChannelOf(int i) { return static_cast<AtlasDefine::eFROMAT>(i); }

}  // namespace

// Reads the binary form, whatever the name says; LoadPackerXmlTool is the one for XML. Text that
// cannot be loaded gives an empty result without a log entry here, while bytes that do not parse
// are logged with the reason.
std::optional<AtlasPacker> AtlasTexturePacker::LoadPackerXml(int32_t bundleKind, const std::string& assetName) {
  const auto bytes = ZOV_CALL_SEAM(Scene::Display::DisplaySeamsOf().LoadText, bundleKind, assetName);
  if (!bytes) return std::nullopt;
  std::string error;
  auto tree = AtlasPacker::Deserialize(*bytes, &error);
  if (!tree) Debug::LogError(assetName + " is no packed-atlas file: " + error);
  return tree;
}

void AtlasTexturePacker::ClearAll() {
  lstFilesFounds.clear();
  _atlasTexture.clear();
  // Gives each channel an empty list, so a channel that is not packed still has an entry.
  for (int i = 0; i < AtlasDefine::kChannelCount; ++i) _atlasTexture[ChannelOf(i)] = {};
  _atlasPackers = AtlasPacker{};
  _files.clear();
}

// A path that does not exist gives null without a log entry, because LoadTexture tries several
// names in turn. A file that exists but cannot be read is logged. Exceptions from decoding stop
// here too, so one bad image does not end the run.
AtlasTexturePacker::TexturePtr AtlasTexturePacker::LoadImages(const std::string& path) {
  try {
    if (!fs::exists(path)) return nullptr;
    const auto bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    if (UpperOf(fs::path(path).extension().string()) == ".TGA") return TGA::DecodeTGA(*bytes);
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!texture->LoadImage(*bytes)) return nullptr;
    return texture;
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return nullptr;
  }
}

AtlasTexturePacker::TexturePtr AtlasTexturePacker::ScaleTexture(const TexturePtr& source, int32_t width,
                                                                 int32_t height) {
  // Passing null through lets callers wrap LoadImages directly and test just the final result.
  if (!source) return nullptr;
  auto result = std::make_shared<Engine::Texture2D>(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // Sampling starts at 0 and ends one step short of 1: at a width of 128 the last column reads
      // 127/128.
      const Engine::Color c = source->GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width),
                                                       static_cast<float>(y) / static_cast<float>(height));
      // Rounds to the nearest step, so 0.5 gives 127.5 and then 128. The clamp keeps values
      // outside 0 to 1 from wrapping around in the cast to a byte.
      auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
      result->SetPixel32(x, y, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
  }
  result->Apply();
  return result;
}

void AtlasTexturePacker::SearchTexture(const std::string& folder, const std::vector<std::string>& leaveOut,
                                       int32_t tileSize) {
  std::vector<fs::path> listed;
  // Throws if the folder is missing or cannot be opened; SearchFiles catches that and ends the
  // run.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string fileName = entry.path().filename().string();
    // Compares whole file names with their extension, and case counts.
    if (std::find(leaveOut.begin(), leaveOut.end(), fileName) != leaveOut.end()) continue;
    const std::string extension = UpperOf(entry.path().extension().string());
    // The test for an empty extension is needed because find would report an empty string as
    // present.
    if (extension.empty() || std::string("*.TGA,*.PNG").find(extension) == std::string::npos) continue;
    listed.push_back(entry.path());
  }
  // The directory order is the file system's; sorted, every run lists alike.
  std::sort(listed.begin(), listed.end());
  auto& albedo = lstFilesFounds[AtlasDefine::eFROMAT::ALBEDO];
  for (const auto& path : listed) {
    std::string fullPath = path.generic_string();
    std::replace(fullPath.begin(), fullPath.end(), '\\', '/');
    const std::string name = path.stem().string();
    const std::string upper = UpperOf(name);
    // Images without the albedo suffix are passed over here; MakeList looks up the other channels
    // by base name later. The search ignores case, and the name is cut where the suffix begins.
    const size_t suffixAt = upper.find(UpperOf(AtlasDefine::TextureFROMAT[0]));
    if (suffixAt == std::string::npos) continue;
    std::string baseName = name.substr(0, suffixAt);
    // Where the name holds DeleteString, it is cut there instead, so the base name has no trace of
    // it. MakeTextureList puts it back for its second try. The test for a position above 0 avoids
    // an empty base name.
    const size_t lowAt = upper.find(UpperOf(DeleteString));
    if (lowAt != std::string::npos && lowAt > 0) baseName = name.substr(0, lowAt);
    // On duplicate base names the first path in sorted order decides the folder, so the choice is
    // the same on each run.
    if (_files.count(baseName) == 0) _files[baseName] = path.parent_path().generic_string();
    TexturePtr texture = ScaleTexture(LoadImages(fullPath), tileSize, tileSize);
    if (!texture) continue;
    try {
      (void)texture->GetPixels32().at(0);
    } catch (const std::exception& e) {
      Debug::LogError(name + " readable flag set " + e.what());
      continue;
    }
    // Reports but does not reject. The tile has been scaled by now, so this width is the requested
    // tile size and not that of the source image.
    if (!IsPower2(texture->width())) {
      Debug::LogErrorFormat(">>>IsPower2 error [{0}],[{1}],[{2}]", name, texture->width(), texture->height());
    }
    // This name ties the stages together: the duplicate check, the search for other channels and
    // the body names in the saved tree all use it.
    texture->name = baseName;
    albedo.push_back(texture);
  }
  CheckOverlapTexture();
}

// Duplicates are reported but stay in the list. The break limits this to one message per later
// tile, so three tiles of one name give two messages.
void AtlasTexturePacker::CheckOverlapTexture() {
  const auto& albedo = lstFilesFounds[AtlasDefine::eFROMAT::ALBEDO];
  for (size_t i = 0; i < albedo.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (albedo[j]->name == albedo[i]->name) {
        Debug::LogError("The texture is duplicated: " + albedo[i]->name);
        break;
      }
    }
  }
}

void AtlasTexturePacker::MakeList(int32_t tileSize, const std::array<bool, kOptionCount>& options) {
  const auto& albedo = lstFilesFounds[AtlasDefine::eFROMAT::ALBEDO];
  // Starts at 1 because SearchTexture has already filled the albedo list. Adding map entries
  // leaves the reference to that list valid.
  for (int channel = 1; channel < AtlasDefine::kChannelCount; ++channel) {
    if (!options[static_cast<size_t>(channel)]) continue;
    std::vector<TexturePtr> list;
    for (const auto& texture : albedo) list.push_back(MakeTextureList(texture, ChannelOf(channel), tileSize));
    lstFilesFounds[ChannelOf(channel)] = std::move(list);
  }
}

// Does not return null: it tries the plain suffix, then the one with DeleteString before it, then
// falls back to a blank tile. The blank one takes the albedo tile's size.
AtlasTexturePacker::TexturePtr AtlasTexturePacker::MakeTextureList(const TexturePtr& albedo,
                                                                   AtlasDefine::eFROMAT channel, int32_t tileSize) {
  const std::string suffix = AtlasDefine::TextureFROMAT[static_cast<size_t>(channel)];
  TexturePtr texture = LoadTexture(albedo->name, suffix, tileSize);
  if (!texture) texture = LoadTexture(albedo->name, DeleteString + suffix, tileSize);
  if (!texture) {
    Debug::LogError("The texture is missing: " + albedo->name + " " + suffix);
    // A blank tile keeps the channel's list aligned with the albedo list.
    texture = std::make_shared<Engine::Texture2D>(albedo->width(), albedo->height());
  }
  texture->name = albedo->name;
  return texture;
}

AtlasTexturePacker::TexturePtr AtlasTexturePacker::LoadTexture(const std::string& baseName, const std::string& suffix,
                                                               int32_t tileSize) {
  auto it = _files.find(baseName);
  if (it == _files.end()) return nullptr;
  const std::string stem = it->second + "/" + baseName + suffix;
  // The first extension that yields an image wins, so a .png hides a .tga of the same stem. An
  // image that fails to decode counts as missing, and the next extension is tried.
  for (const char* extension : {".png", ".tga"}) {
    if (TexturePtr texture = ScaleTexture(LoadImages(stem + extension), tileSize, tileSize)) return texture;
  }
  return nullptr;
}

// Splits a count into what fills one page of equal tiles and the rest. With a limit of 1024 and
// tiles of 128 a page holds 8 by 8, so 100 tiles give 64 in front and 36 behind. A tile larger
// than the limit gives 0 in front.
void AtlasTexturePacker::GetMakeTextures(int32_t pageSizeLimit, int32_t tileSize, int32_t count, int32_t& frontCount,
                                         int32_t& backCount) {
  const int32_t perSide = tileSize > 0 ? pageSizeLimit / tileSize : 0;
  frontCount = std::min(count, perSide * perSide);
  backCount = count - frontCount;
}

// Accepts a packing when each tile kept its full pixel size, so a page whose tiles were shrunk to
// fit is refused. Rectangles are fractions of the page: on a page 512 wide, 0.25 to 0.5 spans
// pixels 128 to 256, which suits a tile of 128.
bool AtlasTexturePacker::IsSuccessPack(const std::vector<TexturePtr>& textures,
                                       const std::optional<std::vector<Engine::Rect>>& rects, const TexturePtr& page) {
  if (!rects || !page || rects->size() != textures.size()) return false;
  // Rounds both edges to whole pixels before subtracting, so small float errors in the fractions
  // do not fail a good packing.
  auto r = [](float v) { return static_cast<int>(v + 0.5f); };
  const float pw = static_cast<float>(page->width());
  const float ph = static_cast<float>(page->height());
  for (size_t i = 0; i < textures.size(); ++i) {
    const Engine::Rect& rect = (*rects)[i];
    if (textures[i]->width() != r(rect.xMax() * pw) - r(rect.xMin() * pw)) return false;
    if (textures[i]->height() != r(rect.yMax() * ph) - r(rect.yMin() * ph)) return false;
  }
  return true;
}

void AtlasTexturePacker::AddAtlasTexture(AtlasDefine::eFROMAT channel, const TexturePtr& page,
                                         const std::vector<TexturePtr>& textures,
                                         const std::vector<Engine::Rect>& rects) {
  // Tile and rectangle lists must have equal length and order, since SaveAtlasPacker pairs them by
  // index. IsSuccessPack has checked the length by then.
  _atlasTexture[channel].push_back(AtlasTextureData{page, textures, rects});
}

AtlasTexturePacker::TexturePtr AtlasTexturePacker::LoadTextureByAsset(const std::string&, const std::string&) {
  return nullptr;
}

bool AtlasTexturePacker::LoadMatrial(bool, const std::string&, const std::string&, float&, float&, float&,
                                     Engine::Color&) {
  return true;
}

// Packs the tiles from offset to offset + count, which must lie within the list, onto one page. If
// they do not fit, it splits off one full page's worth and calls itself for both parts. Both parts
// are shorter than the range, so the recursion ends.
bool AtlasTexturePacker::GenerateAtlasTexture(AtlasDefine::eFROMAT channel, const std::vector<TexturePtr>& textures,
                                              size_t offset, size_t count, int32_t tileSize,
                                              const std::string* pageName) {
  // Each attempt gets a new page, so a failed packing leaves nothing behind in the result lists.
  auto page = std::make_shared<Engine::Texture2D>(128, 128);
  if (pageName != nullptr) page->name = *pageName;
  std::vector<TexturePtr> range(textures.begin() + static_cast<std::ptrdiff_t>(offset),
                                textures.begin() + static_cast<std::ptrdiff_t>(offset + count));
  std::optional<std::vector<Engine::Rect>> rects;
  if (enginePacking) {
    const std::vector<std::shared_ptr<Engine::Texture>> sources(range.begin(), range.end());
    rects = page->PackTextures(sources, 0, kMaxPageSide);
  } else {
    // This is a static setting of the packer, so it is set again before the call.
    TexturePacker::forceSquareAtlas = true;
    rects = TexturePacker::PackTextures(*page, range, 4, 4, 0, kMaxPageSide - 1,
                                        TexturePacker::FreeRectChoiceHeuristic::RectBestAreaFit);
  }
  if (IsSuccessPack(range, rects, page)) {
    AddAtlasTexture(channel, page, range, *rects);
    return true;
  }
  // Ranges below the minimum count are not split; a failure there is final.
  if (count < static_cast<size_t>(_minimumTextureCount)) return false;
  int32_t front = 0;
  int32_t back = 0;
  GetMakeTextures(kMaxPageSide, tileSize, static_cast<int32_t>(count), front, back);
  // A range no longer than one full page that still fails cannot be split
  // any further.
  if (front <= 0 || back <= 0) return false;
  // The front part goes first so that pages follow tile order. If the back part then fails, the
  // front page stays in _atlasTexture, but SearchFiles stops before anything is saved.
  if (!GenerateAtlasTexture(channel, textures, offset, static_cast<size_t>(front), tileSize, pageName)) return false;
  return GenerateAtlasTexture(channel, textures, offset + static_cast<size_t>(front), static_cast<size_t>(back),
                              tileSize, pageName);
}

bool AtlasTexturePacker::SearchFiles(const std::string& sourceFolder, const std::string& outputFolder,
                                     const std::vector<std::string>& leaveOut, int32_t tileSize,
                                     const std::array<bool, kOptionCount>& options) {
  try {
    // Must come first, as tiles and pages of an earlier run would otherwise be packed and saved
    // again.
    ClearAll();
    // Larger tiles do not fit one page: the front part of a split would be
    // empty. A tile of a whole page fills a page alone.
    if (tileSize <= 0 || tileSize > kMaxPageSide) {
      throw std::invalid_argument("tile size " + std::to_string(tileSize) + " outside 1 to " +
                                  std::to_string(kMaxPageSide));
    }
    SearchTexture(sourceFolder, leaveOut, tileSize);
    if (lstFilesFounds[AtlasDefine::eFROMAT::ALBEDO].empty()) {
      throw std::runtime_error("no albedo image under " + sourceFolder);
    }
    MakeList(tileSize, options);
    for (int channel = 0; channel < AtlasDefine::kChannelCount; ++channel) {
      if (!options[static_cast<size_t>(channel)]) continue;
      const auto& list = lstFilesFounds[ChannelOf(channel)];
      if (!GenerateAtlasTexture(ChannelOf(channel), list, 0, list.size(), tileSize, nullptr)) {
        throw std::runtime_error(std::string("the channel ") + AtlasDefine::ChannelName[static_cast<size_t>(channel)] +
                                 " does not pack");
      }
    }
    // Reached after all chosen channels have packed, so a channel that does not fit leaves no
    // output files.
    return SaveAtlasTexture(sourceFolder, outputFolder, options[eMatrialUse]);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return false;
  }
}

bool AtlasTexturePacker::SaveAtlasTexture(const std::string& sourceFolder, const std::string& outputFolder,
                                          bool material) {
  std::string folder = sourceFolder;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  // Takes the last part of the path: "art/tiles/" has lost its slash by now and gives "tiles".
  // Without any slash, npos + 1 wraps to 0 and the whole string is kept.
  const std::string folderName = folder.substr(folder.find_last_of('/') + 1);
  if (!SaveAtlasPacker(sourceFolder, outputFolder, folderName, material)) return false;
  for (int channel = 0; channel < AtlasDefine::kChannelCount; ++channel) {
    const auto& pages = _atlasTexture[ChannelOf(channel)];
    for (size_t index = 0; index < pages.size(); ++index) {
      const std::string path = outputFolder + "/Atlas_" + folderName + "_" +
                               AtlasDefine::ChannelName[static_cast<size_t>(channel)] + "_" + std::to_string(index) +
                               ".png";
      const std::string png = pages[index]._Texture->EncodeToPNG();
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(png.data(), static_cast<std::streamsize>(png.size()));
      // The exception ends the run in SearchFiles. The description and the pages written so far
      // stay in the output folder.
      if (!out) throw std::runtime_error("cannot write " + path);
    }
  }
  return true;
}

bool AtlasTexturePacker::SaveAtlasPacker(const std::string& /*sourceFolder*/, const std::string& outputFolder,
                                         const std::string& folderName, bool /*material*/) {
  _atlasPackers = AtlasPacker{};
  // The saved layout comes from the albedo pages alone. The other channels are packed on their
  // own, and their rectangles are not compared with it.
  const auto& pages = _atlasTexture[AtlasDefine::eFROMAT::ALBEDO];
  _atlasPackers.Head.HeadName = "Atlas_" + folderName;
  _atlasPackers.Head.AtlasCount = static_cast<int32_t>(pages.size());
  for (const auto& page : pages) {
    std::vector<AtlasPacker::PackerBody> bodies;
    for (size_t i = 0; i < page._textueArrray.size(); ++i) {
      const Engine::Rect& r = page._textureRectArray[i];
      // The values follow the member order of PackerBody: name, rectangle, then emission,
      // specularIntensity and power at 1, then the colour 0, 0, 0 with alpha 1. Reordering those
      // members would silently change what is saved.
      bodies.push_back({page._textueArrray[i]->name, r.x, r.y, r.width, r.height, 1, 1, 1, 0, 0, 0, 1});
    }
    _atlasPackers.BodyBodies.push_back(std::move(bodies));
  }
  return SavePackerBinary(outputFolder + "/Atlas_" + folderName + ".bytes", _atlasPackers);
}

bool AtlasTexturePacker::SavePackerBinary(const std::string& path, const AtlasPacker& tree) {
  return SavePacker(path, tree);
}

namespace {
// Written beside and renamed into place: a cut run never leaves half a file.
bool WriteInPlace(const std::string& path, const std::string& bytes) {
  // The partial file lies in the same folder as the target, so the rename stays within one file
  // system.
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing forces buffered bytes out, so a full disk shows up in the check below and not after
    // the rename. The block then closes the stream before the file is renamed.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + partial);
  }
  // Replaces an existing file of that name and throws on failure. Errors never come back as false,
  // so callers outside SearchFiles must expect exceptions.
  fs::rename(partial, path);
  return true;
}
}  // namespace

// The file is flushed before it is renamed either way, so both forms write alike.
bool AtlasTexturePacker::SavePacker(const std::string& path, const AtlasPacker& tree) {
  return WriteInPlace(path, AtlasPacker::Serialize(tree));
}

bool AtlasTexturePacker::SavePackerXml(const std::string& path, const AtlasPacker& tree) {
  return WriteInPlace(path, AtlasPackerXml::Write(tree));
}

// Reads the XML form from disk. A missing, unreadable or oversized file gives an empty result
// without a log entry; a document that does not parse is logged.
std::optional<AtlasPacker> AtlasTexturePacker::LoadPackerXmlTool(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  const auto text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  std::string error;
  auto tree = AtlasPackerXml::Read(*text, &error);
  if (!tree) Debug::LogError(path + " is no packed-atlas document: " + error);
  return tree;
}

// The counterpart for the binary form that SavePacker writes, with the same split between quiet
// and logged failures.
std::optional<AtlasPacker> AtlasTexturePacker::LoadPacker(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  std::string error;
  auto tree = AtlasPacker::Deserialize(*bytes, &error);
  if (!tree) Debug::LogError(path + " is no packed-atlas file: " + error);
  return tree;
}

}  // namespace Zov::Utility::Atlas
