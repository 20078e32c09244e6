// PNG files come from bundles, the patch server and web images: any bytes
// into the texture reader and the sprite reader. A file is never decoded
// beyond the pixel bound, and what its header claims is allocated only when
// its data can fill it.
//
// The reader refuses a chunk whose checksum does not match its type and
// data, so nearly every mutant of a seed would stop at its first chunk: the
// harness writes the checksum of every whole chunk again before reading, and
// the mutations reach the chunks' contents (the header's claims, the
// palette, the compressed data) instead of the checksums.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/sprite_asset.h"
#include "platform/engine/texture2d.h"

namespace {

constexpr size_t kPngFuzzSignatureSize = 8;

// The chunk checksum: CRC-32 of the reflected polynomial 0xEDB88320.
uint32_t PngFuzzCrc(const char* bytes, size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ static_cast<uint8_t>(bytes[i])) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint32_t PngFuzzReadBig32(const std::string& bytes, size_t at) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24) |
         (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
}

// Each chunk after the signature: length (4 bytes, big-endian), type (4),
// data (length), checksum of type and data (4). The walk stops at the first
// chunk that does not fit in the bytes left.
void PngFuzzRewriteChecksums(std::string& bytes) {
  size_t at = kPngFuzzSignatureSize;
  while (at <= bytes.size() && bytes.size() - at >= 12) {
    const uint64_t length = PngFuzzReadBig32(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const size_t end = at + 8 + static_cast<size_t>(length);
    const uint32_t crc = PngFuzzCrc(bytes.data() + at + 4, static_cast<size_t>(length) + 4);
    for (int i = 0; i < 4; ++i) bytes[end + static_cast<size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFFu);
    at = end + 4;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  PngFuzzRewriteChecksums(bytes);
  Engine::Texture2D texture(1, 1);
  if (texture.LoadImage(bytes)) {
    const int64_t pixels = static_cast<int64_t>(texture.width()) * texture.height();
    if (pixels > Engine::Texture2D::kMaxImagePixels) __builtin_trap();
    if (texture.GetPixels32().size() != static_cast<size_t>(pixels)) __builtin_trap();
  }
  if (auto sprite = Engine::SpriteAsset::FromImage("fuzz", bytes)) {
    if (!sprite->texture || static_cast<int64_t>(sprite->texture->width()) * sprite->texture->height() >
                                Engine::Texture2D::kMaxImagePixels) {
      __builtin_trap();
    }
  }
  return 0;
}
