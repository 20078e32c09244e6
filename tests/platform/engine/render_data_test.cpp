// Textures' pixels and PNG files, materials of shaders found by name, and the
// image effects a camera runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/graphics.h"
#include "platform/engine/material.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture2d.h"

namespace {

TEST(Texture2DTest, PngRoundTripKeepsEveryPixelAndAlphaExactly) {
  Engine::Texture2D texture(3, 2);
  texture.SetPixel32(0, 0, {255, 0, 0, 255});
  texture.SetPixel32(2, 1, {10, 20, 30, 7});  // top right, nearly transparent
  const std::string png = texture.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(png.substr(1, 3), "PNG");
  Engine::Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.width(), 3);
  EXPECT_EQ(back.height(), 2);
  EXPECT_EQ(back.GetPixels32(), texture.GetPixels32());
}

TEST(Texture2DTest, BadPngBytesChangeNothing) {
  Engine::Texture2D texture(2, 2);
  const std::string png = texture.EncodeToPNG();
  Engine::Texture2D target(5, 5);
  for (const std::string& bytes : {std::string(), std::string("not a png"), png.substr(0, png.size() / 2)}) {
    EXPECT_FALSE(target.LoadImage(bytes));
    EXPECT_EQ(target.width(), 5);
  }
}

// A PNG file built by hand: its header, then `data` as the image data (by
// default the rows of a black image of that size, in stored deflate blocks,
// so the file is as long as its pixels need).
std::string PngTestBe32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
uint32_t PngTestCrc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}
std::string PngTestChunk(const std::string& type, const std::string& body) {
  return PngTestBe32(static_cast<uint32_t>(body.size())) + type + body + PngTestBe32(PngTestCrc32(type + body));
}
// One bit a pixel grey (the smallest rows the format has), or RGBA.
std::string HandMadePng(uint32_t width, uint32_t height, bool rgba, const std::string* data = nullptr) {
  const std::string header = PngTestBe32(width) + PngTestBe32(height) + (rgba ? std::string("\x08\x06\0\0\0", 5) : std::string("\x01\0\0\0\0", 5));
  std::string idat;
  if (data) {
    idat = *data;
  } else {
    const size_t row = 1 + (rgba ? width * 4 : (width + 7) / 8);
    const std::string raw(row * height, '\0');  // filter byte 0 and black pixels, row after row
    idat = "\x78\x01";
    for (size_t at = 0; at < raw.size(); at += 65535) {
      const size_t n = std::min<size_t>(65535, raw.size() - at);
      idat += static_cast<char>(at + n == raw.size() ? 1 : 0);
      idat += static_cast<char>(n & 0xFF);
      idat += static_cast<char>(n >> 8);
      idat += static_cast<char>(~n & 0xFF);
      idat += static_cast<char>((~n >> 8) & 0xFF);
      idat.append(raw, at, n);
    }
    // Adler-32 of zeros: a = 1, b = the count of bytes, both modulo 65521.
    const uint32_t b = static_cast<uint32_t>(raw.size() % 65521);
    idat += PngTestBe32((b << 16) | 1u);
  }
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngTestChunk("IHDR", header) + PngTestChunk("IDAT", idat) + PngTestChunk("IEND", "");
}

// The decoder's buffer is sized from the header before any data is read: a
// file of a few bytes must not make the client allocate what its header
// claims, and no file more than the pixel bound.
TEST(Texture2DTest, APngIsBoundedByItsPixelsAndByWhatItsDataCanFill) {
  Engine::Texture2D target(5, 5);
  const std::string few(100, '\0');
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"8192 by 8192 RGBA from a hundred bytes of data", HandMadePng(8192, 8192, true, &few)},
      {"a size the data cannot fill", HandMadePng(2048, 2048, true, &few)},
      {"one row more than the pixel bound, with all its data", HandMadePng(4096, 4097, false)},
      {"a side above 8192", HandMadePng(8193, 16, false)},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(Engine::Texture2D::PngImageSize(c.bytes)) << c.what;
    EXPECT_FALSE(target.LoadImage(c.bytes)) << c.what;
    EXPECT_EQ(target.width(), 5) << c.what;
  }
  // At the bound, with the data its rows need, the image loads.
  ASSERT_TRUE(target.LoadImage(HandMadePng(4096, 4096, false)));
  EXPECT_EQ(target.width(), 4096);
  EXPECT_EQ(target.height(), 4096);
  EXPECT_EQ(target.GetPixel32(4095, 4095), (Engine::Color32{0, 0, 0, 255}));
  EXPECT_EQ(Engine::Texture2D::PngImageSize(HandMadePng(3, 2, true)), (std::optional<std::pair<int, int>>({3, 2})));
}

TEST(Texture2DTest, AnUnreadableTextureThrowsOnReadButStillDraws) {
  Engine::Texture2D texture(1, 1);
  texture.SetPixel32(0, 0, {1, 2, 3, 4});
  texture.isReadable = false;
  EXPECT_THROW(texture.GetPixels32(), std::runtime_error);
  EXPECT_EQ(texture.DrawnPixels()[0], (Engine::Color32{1, 2, 3, 4}));
}

TEST(Texture2DTest, BilinearSamplingBlendsNeighboursAndClampsAtTheEdges) {
  Engine::Texture2D texture(2, 1);
  texture.SetPixel32(0, 0, {0, 0, 0, 255});
  texture.SetPixel32(1, 0, {255, 255, 255, 255});
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.5f, 0.5f).r, 0.5f);
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.0f, 0.5f).r, 0.0f);
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(1.0f, 0.5f).r, 1.0f);
}

TEST(ShaderTest, FindGivesOnlyRegisteredShadersAndMaterialsKnowTheirProperties) {
  Engine::Shader::Add("Test/Lit", {"_Power"});
  auto shader = Engine::Shader::Find("Test/Lit");
  ASSERT_TRUE(shader);
  EXPECT_EQ(shader, Engine::Shader::Find("Test/Lit"));
  EXPECT_FALSE(Engine::Shader::Find("Test/lit"));
  Engine::Material material{"m"};
  material.shader = shader;
  EXPECT_TRUE(material.HasProperty("_Power"));
  EXPECT_FALSE(material.HasProperty("_Color"));
  material.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_TRUE(material.HasProperty("_Color"));
  EXPECT_EQ(material.GetFloat("_Unset"), 0.0f);
  Engine::Shader::Remove("Test/Lit");
  EXPECT_FALSE(Engine::Shader::Find("Test/Lit"));
}

TEST(ShaderTest, GlobalValuesLastUntilAReset) {
  Engine::Shader::SetGlobalFloat("_DimLevel", 0.5f);
  EXPECT_EQ(Engine::Shader::GetGlobalFloat("_DimLevel"), 0.5f);
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Engine::Shader::GetGlobalFloat("_DimLevel"), 0.0f);
}

class Inverting : public Engine::ImageEffect {
 public:
  void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                     const std::shared_ptr<Engine::RenderTexture>& destination) override {
    Engine::Material m{"invert"};
    Engine::Graphics::Blit(source, destination, &m, 0);
  }
};

TEST(GraphicsTest, ImageEffectsRunInOrderAndTheirTemporariesGoBack) {
  Engine::StaticReset::ResetAll();
  auto object = Engine::SceneObject::Create("camera");
  auto camera = object->AddComponent<Engine::Camera>();
  object->AddComponent<Inverting>();
  object->AddComponent<Inverting>();
  auto source = std::make_shared<Engine::RenderTexture>(64, 32, 0);
  Engine::RenderImageEffects(*camera.Get(), source, nullptr);
  const auto& blits = Engine::Graphics::Blits();
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0].source, source);
  EXPECT_EQ(blits[1].source, blits[0].destination);
  EXPECT_EQ(blits[1].destination, nullptr);
  EXPECT_EQ(Engine::Graphics::TemporariesInUse(), 0);
  Engine::DestroyImmediate(object);
}

}  // namespace
