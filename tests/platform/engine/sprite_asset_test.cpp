// Sprites read from image bytes: a PNG decodes to the sprite's texture, and
// bytes that are no image, or a header that lies about its size, give no
// sprite and allocate nothing of the size they claim.
#include "platform/engine/sprite_asset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/log_capture.h"

namespace {

std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string Png(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5);
}

TEST(SpriteAssetTest, APngGivesTheSpritesPixelsSizeAndTheWholeImage) {
  Engine::Texture2D image(48, 20);
  image.SetPixel32(47, 19, {9, 8, 7, 255});
  const auto sprite = Engine::SpriteAsset::FromImage("icons/coin", image.EncodeToPNG());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture->GetPixel32(47, 19), (Engine::Color32{9, 8, 7, 255}));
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
      // 33 bytes of a damaged bundle: a sound header of the largest size a
      // texture holds, and no image data to fill it.
      {"4096 by 4096 with no image data", Png(4096, 4096) + Be32(0)},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    EXPECT_FALSE(Engine::SpriteAsset::FromImage("x", c.bytes)) << c.what;
    EXPECT_TRUE(log.Has("SpriteAsset 'x': no PNG image, or its size is beyond a texture's bounds or more than its "
                        "image data fills; no sprite."))
        << c.what;
  }
}

// A texture's size is bounded however it is asked for: past the bounds it
// logs the size it refused and stays empty, at them it holds its pixels.
TEST(SpriteAssetTest, ATextureBeyondItsBoundsStaysEmptyWithAnErrorLine) {
  const struct {
    int width, height;
    bool held;
  } cases[] = {{16385, 1, false}, {1, 16385, false}, {4097, 4096, false}, {16384, 1, true}, {4096, 4096, true}};
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    Engine::Texture2D texture(c.width, c.height);
    EXPECT_EQ(texture.width(), c.held ? c.width : 0) << c.width << "x" << c.height;
    EXPECT_EQ(texture.GetPixels32().size(), c.held ? static_cast<size_t>(c.width) * c.height : 0u);
    EXPECT_EQ(log.Has("Texture2D '': " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                      " is beyond a texture's bounds (16384 a side, 67108864 bytes); it is left empty."),
              !c.held);
    texture.Resize(9000, 9000);
    EXPECT_EQ(texture.width(), 0);
  }
}

}  // namespace
