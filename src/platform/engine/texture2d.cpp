#include "platform/engine/texture2d.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/engine/log.h"

namespace Engine {

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // A size past the bounds comes only from damaged data (a header, a table);
  // allocating it would cost far more memory than any texture of the game.
  if (width > kMaxTextureSide || height > kMaxTextureSide ||
      static_cast<int64_t>(width) * static_cast<int64_t>(height) > kMaxImagePixels) {
    LogSink::Write(LogLevel::Error, "Texture2D '" + name + "': " + std::to_string(width) + " x " +
                                        std::to_string(height) + " is beyond a texture's bounds (" +
                                        std::to_string(kMaxTextureSide) + " a side, " +
                                        std::to_string(kMaxImagePixels * 4) + " bytes); it is left empty.");
    width = height = 0;
  }
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{});
}

const std::vector<Color32>& Texture2D::GetPixels32() const {
  if (!isReadable) throw std::runtime_error("Texture '" + name + "' is not readable");
  return pixels_;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return false;
  pixels_ = std::move(pixels);
  return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{};
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = value;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (width_ == 0 || height_ == 0) return Color::clear();
  // Pixel centres sit at half-pixel coordinates, as on the graphics device.
  const float fx = u * static_cast<float>(width_) - 0.5f;
  const float fy = v * static_cast<float>(height_) - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  auto at = [this](int x, int y) {
    const Color32 c = GetPixel32(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  };
  auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  return mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

namespace {

uint32_t PngBigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Bits a pixel for a colour type and bit depth the format allows; 0 for
// any other pair.
int PngBitsPerPixel(uint8_t colourType, uint8_t depth) {
  const auto depthIn = [depth](std::initializer_list<int> allowed) {
    for (int d : allowed) {
      if (d == depth) return true;
    }
    return false;
  };
  switch (colourType) {
    case 0: return depthIn({1, 2, 4, 8, 16}) ? depth : 0;      // grey
    case 2: return depthIn({8, 16}) ? depth * 3 : 0;           // RGB
    case 3: return depthIn({1, 2, 4, 8}) ? depth : 0;          // palette
    case 4: return depthIn({8, 16}) ? depth * 2 : 0;           // grey and alpha
    case 6: return depthIn({8, 16}) ? depth * 4 : 0;           // RGBA
    default: return 0;
  }
}

// Deflate's greatest expansion: one 258-byte match per 2 bits at best.
constexpr uint64_t kPngMaxInflateRatio = 1032;

}  // namespace

std::optional<std::pair<int, int>> Texture2D::PngImageSize(std::string_view bytes) {
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // The signature, then the header chunk: length 13, "IHDR", width, height,
  // bit depth, colour type, compression, filter, interlace, and its CRC.
  if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || PngBigEndian32(bytes, 8) != 13 ||
      bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const uint32_t width = PngBigEndian32(bytes, 16);
  const uint32_t height = PngBigEndian32(bytes, 20);
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(kMaxImageSide) ||
      height > static_cast<uint32_t>(kMaxImageSide) ||
      static_cast<int64_t>(width) * static_cast<int64_t>(height) > kMaxImagePixels) {
    return std::nullopt;
  }
  const int bits = PngBitsPerPixel(static_cast<uint8_t>(bytes[25]), static_cast<uint8_t>(bytes[24]));
  if (bits == 0) return std::nullopt;
  // The image data of every IDAT chunk up to IEND or the end of the bytes.
  uint64_t data = 0;
  for (size_t at = 33; at + 12 <= bytes.size();) {
    const uint64_t length = PngBigEndian32(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const std::string_view type = bytes.substr(at + 4, 4);
    if (type == "IDAT") data += length;
    if (type == "IEND") break;
    at += 12 + static_cast<size_t>(length);
  }
  // The rows' pixel bytes alone, without their filter bytes: what the data
  // must at least inflate to.
  const uint64_t rowBytes = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 7) / 8;
  if (rowBytes * height > data * kPngMaxInflateRatio) return std::nullopt;
  return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

bool Texture2D::LoadImage(const std::string& bytes) {
  if (!PngImageSize(bytes)) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxImageSide) ||
      image.height > static_cast<png_uint_32>(kMaxImageSide)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> rows(static_cast<size_t>(image.width) * image.height);
  // A negative row stride stores the file's top row last: the bottom row first.
  if (!png_image_finish_read(&image, nullptr, rows.data(), -static_cast<png_int_32>(image.width * 4), nullptr)) {
    png_image_free(&image);
    return false;
  }
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  pixels_ = std::move(rows);
  return true;
}

std::string Texture2D::EncodeToPNG() const {
  if (width_ == 0 || height_ == 0) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = -static_cast<png_int_32>(width_ * 4);
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr)) return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr)) return {};
  out.resize(size);
  return out;
}

namespace {

struct Placement {
  int x = 0, y = 0;  // from the top left
};

// Shelf packing at one atlas size; false when the textures do not all fit.
bool Shelves(const std::vector<std::shared_ptr<Texture>>& textures, int padding, int width, int height, float scale,
             std::vector<Placement>& out) {
  out.clear();
  int x = 0, y = 0, shelf = 0;
  for (const auto& t : textures) {
    const int w = static_cast<int>(static_cast<float>(t ? t->width() : 0) * scale) + 2 * padding;
    const int h = static_cast<int>(static_cast<float>(t ? t->height() : 0) * scale) + 2 * padding;
    if (w > width) return false;
    if (x + w > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > height) return false;
    out.push_back({x + padding, y + padding});
    x += w;
    shelf = std::max(shelf, h);
  }
  return true;
}

}  // namespace

std::vector<Rect> Texture2D::PackTextures(const std::vector<std::shared_ptr<Texture>>& textures, int padding,
                                          int maximumAtlasSize) {
  padding = std::max(0, padding);
  maximumAtlasSize = std::max(1, maximumAtlasSize);
  std::vector<Placement> placed;
  int width = 1, height = 1;
  float scale = 1.0f;
  for (;;) {
    bool done = false;
    // Sizes in order of area: 1x1, 2x1, 2x2, 4x2, ...
    for (width = 1, height = 1; width <= maximumAtlasSize;) {
      if (Shelves(textures, padding, width, height, scale, placed)) {
        done = true;
        break;
      }
      if (width == height) {
        width *= 2;
      } else {
        height *= 2;
      }
    }
    if (done) break;
    scale *= 0.5f;  // too much for the largest atlas: every texture at half size
    if (scale < 1.0f / 4096) {
      width = height = maximumAtlasSize;
      placed.assign(textures.size(), Placement{});
      break;
    }
  }
  Resize(width, height);
  std::vector<Rect> rects;
  rects.reserve(textures.size());
  for (size_t i = 0; i < textures.size(); ++i) {
    const float w = static_cast<float>(textures[i] ? textures[i]->width() : 0) * scale;
    const float h = static_cast<float>(textures[i] ? textures[i]->height() : 0) * scale;
    const float top = static_cast<float>(placed[i].y);
    rects.emplace_back(static_cast<float>(placed[i].x) / static_cast<float>(width),
                       1.0f - (top + h) / static_cast<float>(height), w / static_cast<float>(width),
                       h / static_cast<float>(height));
  }
  return rects;
}

std::shared_ptr<Texture2D> RenderEmojiToTexture(const std::string&, int width, int height) {
  return std::make_shared<Texture2D>(width, height);
}

}  // namespace Engine
