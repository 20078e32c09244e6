/*
 * Covers TGA files in both directions: textures are encoded and their bytes compared, and good,
 * damaged and hand-built files are decoded. Texture row 0 is the bottom one while the encoder
 * writes the top row first, so row order is checked both ways. For a bad file the decoder returns
 * no texture and puts the reason in an optional string.
 */
#include "display/atlas/tga.h"

#include <gtest/gtest.h>

#include "platform/engine/texture2d.h"
#include "support/log_capture.h"

namespace {

using Zov::Utility::Atlas::TGA;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(TgaTest, EncodesTheHeaderAndBgraPixelsTopRowFirst) {
  Engine::Texture2D wide(2, 1);
  wide.SetPixel32(0, 0, {255, 0, 0, 255});
  wide.SetPixel32(1, 0, {0, 255, 0, 128});
  auto file = TGA::EncodeToTGA(&wide);
  ASSERT_TRUE(file);
  // Type 2 is uncompressed true colour, width and height are little-endian pairs, then come 32
  // bits per pixel and 0x20 for a top-left origin. Red is written as 0, 0, 255, 255 because blue
  // is stored first.
  const std::vector<uint8_t> expected{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 0x20,
                                      0, 0, 255, 255, 0, 255, 0, 128};
  EXPECT_EQ(Bytes(*file), expected);

  Engine::Texture2D tall(1, 2);
  tall.SetPixel32(0, 0, {0, 0, 0, 255});
  tall.SetPixel32(0, 1, {255, 255, 255, 255});
  auto tallFile = TGA::EncodeToTGA(&tall);
  ASSERT_TRUE(tallFile);
  EXPECT_EQ(Bytes(tallFile->substr(18, 4)), (std::vector<uint8_t>{255, 255, 255, 255})) << "the top pixel first";
}

TEST(TgaTest, AnUnreadableTextureIsLoggedAndReadBackByDrawing) {
  ZovTest::LogCapture log;
  Engine::Texture2D texture(1, 1);
  texture.SetPixel32(0, 0, {1, 2, 3, 4});
  texture.isReadable = false;
  auto file = TGA::EncodeToTGA(&texture);
  ASSERT_TRUE(file);
  EXPECT_EQ(Bytes(file->substr(18)), (std::vector<uint8_t>{3, 2, 1, 4}));
  // The unreadable texture still encodes, so the error is a report and not a refusal; the null and
  // the empty texture below give no file.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_FALSE(TGA::EncodeToTGA(nullptr));
  Engine::Texture2D empty(0, 0);
  EXPECT_FALSE(TGA::EncodeToTGA(&empty));
}

TEST(TgaTest, WhatIsWrittenReadsBackPixelForPixel) {
  Engine::Texture2D texture(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // The sides differ and no two pixels are alike, so swapped axes or flipped rows cannot pass.
      texture.SetPixel32(x, y, {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 80), 7,
                                static_cast<uint8_t>(x + y)});
    }
  }
  auto file = TGA::EncodeToTGA(&texture);
  ASSERT_TRUE(file);
  auto back = TGA::DecodeTGA(*file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 5);
  EXPECT_EQ(back->height(), 3);
  EXPECT_EQ(back->GetPixels32(), texture.GetPixels32());
}

TEST(TgaTest, BadFilesAreRefusedWithAReason) {
  Engine::Texture2D texture(2, 2);
  const std::string good = *TGA::EncodeToTGA(&texture);
  // Changes one byte of a valid 34-byte file (18 of header, 4 pixels of 4). At 13, 0x7F makes the
  // width 0x7F02 = 32514, reported as too large and not as cut short, so the size is judged before
  // the data length. At 0, the value announces 100 bytes ahead of the pixels, more than the file
  // has.
  auto with = [&good](size_t at, char value) {
    std::string s = good;
    s[at] = value;
    return s;
  };
  struct Case {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {good.substr(0, 10), "shorter than a TGA header"},
      {good.substr(0, good.size() - 1), "TGA pixel data cut short"},
      {with(1, 1), "colour-mapped TGA files are not read"},
      {with(2, 10), "only uncompressed true-colour TGA files are read"},
      {with(16, 16), "only 24- and 32-bit TGA files are read"},
      {with(12, 0), "a TGA image of no pixels"},
      {with(13, 0x7F), "TGA image too large"},
      {with(0, 100), "TGA pixel data cut short"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(TGA::DecodeTGA(c.bytes, &error));
    EXPECT_EQ(error, c.reason);
  }
}

TEST(TgaTest, ABottomLeftOriginFileOf24BitsReadsOpaque) {
  std::string file(18, '\0');
  file[2] = 2;
  file[12] = 1;
  file[14] = 2;
  // Byte 17 stays 0, which puts the first row at the bottom. 24 bits carry no alpha, so 255 is
  // filled in.
  file[16] = 24;
  file += std::string("\x01\x02\x03" "\x04\x05\x06", 6);  // bottom row first
  auto texture = TGA::DecodeTGA(file);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel32(0, 0), (Engine::Color32{3, 2, 1, 255}));
  EXPECT_EQ(texture->GetPixel32(0, 1), (Engine::Color32{6, 5, 4, 255}));
}

}  // namespace

// A header within the side limit whose pixels are more than a texture takes
// (8192 by 2049) is refused before its pixels are allocated, with no texture
// made, whole data or not; the largest image a texture takes still reads.
TEST(TgaTest, AnImageOfMorePixelsThanATextureTakesIsRefused) {
  auto file = [](int width, int height) {
    std::string bytes(TGA::kHeaderSize + static_cast<size_t>(width) * height * 3, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 24;
    return bytes;
  };
  // Pinned first because the sizes below depend on it: 8192 x 2049 is one row too many, and the
  // turned image shows that the product counts, not one particular side.
  ASSERT_EQ(int64_t{8192} * 2048, Engine::Texture2D::kMaxImagePixels);
  for (auto [width, height] : {std::pair{8192, 2049}, std::pair{2049, 8192}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    ZovTest::LogCapture log;
    std::string error;
    EXPECT_EQ(TGA::DecodeTGA(file(width, height), &error), nullptr);
    EXPECT_EQ(error, "TGA image too large");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty()) << "no texture was made to refuse it";
  }
  ZovTest::LogCapture log;
  auto largest = TGA::DecodeTGA(file(8192, 2048));
  ASSERT_NE(largest, nullptr);
  EXPECT_EQ(largest->width(), 8192);
  EXPECT_EQ(largest->height(), 2048);
  EXPECT_EQ(largest->GetPixel32(8191, 2047), (Engine::Color32{0, 0, 0, 255}));
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}
