#pragma once
// A texture made in code, with the engine's packing of many textures into
// one, and the device's drawing of an emoji text into a texture. A texture
// keeps its pixels (8 bits a channel, row by row from the bottom row, as the
// engine delivers them), reads and writes PNG files, and can be marked
// unreadable, as a texture whose pixels are kept only on the graphics device
// is: reading its pixels then fails and only drawing it reads them back.
// Packing places rectangles; an emoji texture is a blank texture of the
// asked size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/texture.h"

namespace Engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

class Texture2D : public Texture {
 public:
  // Transparent black pixels; sides below 0 count as 0. A size beyond
  // kMaxTextureSide a side or kMaxImagePixels in all logs an error and gives
  // an empty texture (0 by 0).
  Texture2D(int width, int height);

  // A new size with every pixel transparent black, bounded as above.
  void Resize(int width, int height);

  // False: the pixels live only on the graphics device (GetPixels32 throws).
  bool isReadable = true;
  // The pixels, row by row from the bottom row. Throws std::runtime_error
  // when the texture is not readable.
  const std::vector<Color32>& GetPixels32() const;
  // Takes `pixels` when it holds width x height of them; false otherwise.
  bool SetPixels32(std::vector<Color32> pixels);
  // One pixel (x to the right, y up from the bottom row); outside the
  // texture reads transparent black and writes nothing.
  Color32 GetPixel32(int x, int y) const;
  void SetPixel32(int x, int y, Color32 value);
  // Colour at texture coordinates, blended between the four nearest pixels
  // (clamped at the edges).
  Color GetPixelBilinear(float u, float v) const;
  // The pixels as drawing the texture into a target and reading the target
  // back gives them: readable or not.
  const std::vector<Color32>& DrawnPixels() const { return pixels_; }
  // Uploads the pixels to the graphics device: counted, nothing else.
  void Apply() { ++applies_; }
  int applies() const { return applies_; }

  // Replaces size and pixels with a PNG file's; false (nothing changed) when
  // the bytes are no PNG image, larger than kMaxImageSide a side or
  // kMaxImagePixels in all, or carry less image data than their header's
  // size needs (PngImageSize).
  bool LoadImage(const std::string& bytes);
  // The width and height of a PNG file whose header is sound, whose size is
  // within the bounds above, and whose image data can fill that size: the
  // decoder's RGBA buffer is allocated from the header before the data is
  // read, so a file of a few bytes claiming 8192 by 8192 pixels would cost
  // 256 MiB. Compressed data expands at most 1032 times, so data too short to
  // hold the header's rows is refused before anything is allocated.
  static std::optional<std::pair<int, int>> PngImageSize(std::string_view bytes);
  // The pixels as a PNG file (RGBA, top row first); empty when it cannot be
  // encoded (a texture of no pixels).
  std::string EncodeToPNG() const;
  static constexpr int kMaxImageSide = 8192;
  // The largest side of any texture, as graphics devices take them (a line's
  // fade texture is that wide and one texel high).
  static constexpr int kMaxTextureSide = 16384;
  // 64 MiB of RGBA; no texture of the game comes near it.
  static constexpr int64_t kMaxImagePixels = int64_t{4096} * 4096;

  // Places the textures, in order, row by row with `padding` pixels around
  // each, in the smallest power-of-two atlas (width at least the height) up
  // to `maximumAtlasSize` a side, and resizes this texture to it. Gives each
  // texture's place in texture coordinates (0 to 1, origin bottom left);
  // textures that do not fit even at the largest size are scaled down evenly.
  std::vector<Rect> PackTextures(const std::vector<std::shared_ptr<Texture>>& textures, int padding,
                                 int maximumAtlasSize);

 private:
  std::vector<Color32> pixels_;
  int applies_ = 0;
};

// The device's emoji font drawing `text` into a new texture of that size.
std::shared_ptr<Texture2D> RenderEmojiToTexture(const std::string& text, int width, int height);

}  // namespace Engine
