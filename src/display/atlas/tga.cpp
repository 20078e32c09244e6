/*
 * Turns a texture into the bytes of a TGA file and such bytes back into a texture. Both directions
 * keep texture rows counted from the bottom and do the flip to the file's row order themselves.
 * Decoding checks the header, then the size limits, then the byte count, and allocates pixels
 * after all three have passed.
 */
#include "display/atlas/tga.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "core/util/debug/debug.h"
#include "platform/engine/texture2d.h"

namespace Zov::Utility::Atlas {

std::optional<std::string> TGA::EncodeToTGA(const Engine::Texture2D* texture) {
  if (texture == nullptr) return std::nullopt;
  const int width = texture->width();
  const int height = texture->height();
  const std::vector<Engine::Color32>* pixels = nullptr;
  try {
    pixels = &texture->GetPixels32();
  } catch (const std::exception& e) {
    // Pixels kept only on the device: drawing the texture reads them back.
    Debug::LogError(e.what());
  }
  // Covers both a read that threw, which leaves the pointer null, and one that returned an empty
  // list.
  if (pixels == nullptr || pixels->empty()) pixels = &texture->DrawnPixels();
  if (pixels->empty() || width <= 0 || height <= 0) return std::nullopt;

  // The zero fill already gives the header bytes not set below their value, among them the
  // identification length and colour map type that DecodeTGA checks.
  std::string out(static_cast<size_t>(kHeaderSize) + static_cast<size_t>(width) * height * 4, '\0');
  out[2] = 2;
  // Sides are stored low byte first: a width of 300 gives 44 here and 1 in the next byte.
  out[12] = static_cast<char>(width & 0xFF);
  out[13] = static_cast<char>((width >> 8) & 0xFF);
  out[14] = static_cast<char>(height & 0xFF);
  out[15] = static_cast<char>((height >> 8) & 0xFF);
  out[16] = 32;
  out[17] = 0x20;
  for (int row = 0; row < height; ++row) {
    // Source rows start at the bottom; the file starts at the top.
    const size_t fileRow = static_cast<size_t>(height - 1 - row);
    for (int x = 0; x < width; ++x) {
      const Engine::Color32& c = (*pixels)[static_cast<size_t>(row) * width + x];
      // In a 2 by 2 texture, row 0 and x 1 go to file row 1, so byte 18 + (1 * 2 + 1) * 4 = 30.
      char* p = &out[kHeaderSize + (fileRow * width + x) * 4];
      p[0] = static_cast<char>(c.b);
      p[1] = static_cast<char>(c.g);
      p[2] = static_cast<char>(c.r);
      p[3] = static_cast<char>(c.a);
    }
  }
  return out;
}

std::shared_ptr<Engine::Texture2D> TGA::DecodeTGA(const std::string& bytes, std::string* error) {
  auto fail = [error](const char* reason) -> std::shared_ptr<Engine::Texture2D> {
    if (error != nullptr) *error = reason;
    return nullptr;
  };
  if (bytes.size() < static_cast<size_t>(kHeaderSize)) return fail("shorter than a TGA header");
  auto u8 = [&bytes](size_t at) { return static_cast<uint8_t>(bytes[at]); };
  const size_t idLength = u8(0);
  if (u8(1) != 0) return fail("colour-mapped TGA files are not read");
  if (u8(2) != 2) return fail("only uncompressed true-colour TGA files are read");
  const int width = u8(12) | (u8(13) << 8);
  const int height = u8(14) | (u8(15) << 8);
  const int depth = u8(16);
  const bool topFirst = (u8(17) & 0x20) != 0;
  const bool rightFirst = (u8(17) & 0x10) != 0;
  if (depth != 32 && depth != 24) return fail("only 24- and 32-bit TGA files are read");
  if (width == 0 || height == 0) return fail("a TGA image of no pixels");
  // The texture takes no more pixels than kMaxImagePixels whatever its
  // sides: refused here, before the pixels are allocated, rather than by the
  // texture after.
  if (width > kMaxSide || height > kMaxSide ||
      static_cast<int64_t>(width) * height > Engine::Texture2D::kMaxImagePixels) {
    return fail("TGA image too large");
  }
  const size_t stride = static_cast<size_t>(depth / 8);
  const size_t start = kHeaderSize + idLength;
  const size_t need = static_cast<size_t>(width) * static_cast<size_t>(height) * stride;
  // The first test keeps the unsigned subtraction from wrapping. A 2 by 2 image of 24 bits without
  // an identification field needs 18 + 12 = 30 bytes; extra bytes after the pixels are ignored.
  if (bytes.size() < start || bytes.size() - start < need) return fail("TGA pixel data cut short");

  auto texture = std::make_shared<Engine::Texture2D>(width, height);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(width) * height);
  for (int fileRow = 0; fileRow < height; ++fileRow) {
    const int row = topFirst ? height - 1 - fileRow : fileRow;
    for (int fileX = 0; fileX < width; ++fileX) {
      const int x = rightFirst ? width - 1 - fileX : fileX;
      const size_t at = start + (static_cast<size_t>(fileRow) * width + fileX) * stride;
      // File order is blue, green, red. A 24-bit pixel has no fourth byte, so it becomes opaque.
      Engine::Color32 c{u8(at + 2), u8(at + 1), u8(at), stride == 4 ? u8(at + 3) : uint8_t{255}};
      pixels[static_cast<size_t>(row) * width + x] = c;
    }
  }
  if (!texture->SetPixels32(std::move(pixels))) return fail("TGA image too large");
  return texture;
}

}  // namespace Zov::Utility::Atlas
