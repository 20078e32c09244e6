// Sprites read from image bytes: the size comes from a PNG header, and bytes
// that are no image, or a header that lies about its size, give no sprite.
#include "platform/engine/sprite_asset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string Png(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5);
}

TEST(SpriteAssetTest, APngHeaderGivesTheSpritesSizeAndTheWholeImage) {
  const auto sprite = Engine::SpriteAsset::FromImage("icons/coin", Png(48, 20));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "icons/coin");
  ASSERT_TRUE(sprite->texture);
  EXPECT_EQ(sprite->texture->width(), 48);
  EXPECT_EQ(sprite->texture->height(), 20);
  EXPECT_EQ(sprite->rect.width, 48.0f);
  EXPECT_EQ(sprite->rect.height, 20.0f);
}

TEST(SpriteAssetTest, BytesThatAreNoUsableImageGiveNoSprite) {
  const std::string png = Png(4, 4);
  std::string otherChunk = png;
  otherChunk.replace(12, 4, "IDAT");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "hello, this is no image at all"},
      {"cut inside the header", png.substr(0, 20)},
      {"first chunk is not the header", otherChunk},
      {"zero width", Png(0, 4)},
      {"zero height", Png(4, 0)},
      {"absurd width", Png(0x80000000u, 4)},
      {"too tall", Png(4, 100000)},
      {"more pixels than a texture holds", Png(8192, 8192)},
  };
  for (const auto& c : cases) EXPECT_FALSE(Engine::SpriteAsset::FromImage("x", c.bytes)) << c.what;
}

}  // namespace
