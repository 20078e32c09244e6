// PNG files come from bundles, the patch server and web images: any bytes
// into the texture reader and the sprite reader. A file is never decoded
// beyond the pixel bound, and what its header claims is allocated only when
// its data can fill it.
//
// The reader refuses a chunk whose checksum does not match its type and
// data, so nearly every mutant of a seed would stop at its first chunk: the
// harness writes the checksum of every whole chunk again before reading, and
// the mutations reach the chunks' contents (the header's claims, the
// palette, the image data) instead of the checksums.
//
// A mutated deflate stream almost never inflates, so mutants of compressed
// data stop in the decompressor, not in the decoder. The first byte of the
// input picks the form of the image data that follows it as a PNG file:
// - even: every IDAT chunk holds the image's rows uncompressed (a filter
//   byte and the row's pixel bytes, row after row); the harness joins them,
//   deflates them itself (at level (byte / 2) % 10) and writes them as the
//   file's one IDAT, where the first one stood, so the mutations reach the
//   rows' filters and pixels and what the decoder makes of their sizes;
// - odd: the file is read as it is, compressed data and all.
#include <zlib.h>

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

std::string PngFuzzBig32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The file with the uncompressed rows of its IDAT chunks deflated into one
// IDAT chunk at the place of the first (checksums are written afterwards).
// Bytes after the last whole chunk are kept as they are.
std::string PngFuzzDeflateRows(const std::string& bytes, int level) {
  if (bytes.size() < kPngFuzzSignatureSize) return bytes;
  std::string rows;
  std::string out = bytes.substr(0, kPngFuzzSignatureSize);
  size_t idatAt = std::string::npos;
  size_t at = kPngFuzzSignatureSize;
  while (bytes.size() - at >= 12) {
    const uint64_t length = PngFuzzReadBig32(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const size_t whole = 12 + static_cast<size_t>(length);
    if (bytes.compare(at + 4, 4, "IDAT") == 0) {
      if (idatAt == std::string::npos) idatAt = out.size();
      rows.append(bytes, at + 8, static_cast<size_t>(length));
    } else {
      out.append(bytes, at, whole);
    }
    at += whole;
  }
  const std::string rest = bytes.substr(at);
  if (idatAt == std::string::npos) return out + rest;
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                static_cast<uLong>(rows.size()), level) != Z_OK) {
    return bytes;
  }
  packed.resize(packedSize);
  const std::string idat = PngFuzzBig32(static_cast<uint32_t>(packed.size())) + "IDAT" + packed + std::string(4, '\0');
  out.insert(idatAt, idat);
  return out + rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t form = data[0];
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((form & 1u) == 0) bytes = PngFuzzDeflateRows(bytes, (form >> 1) % 10);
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
