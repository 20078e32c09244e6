// Textures' pixels and PNG files, materials of shaders found by name, and the
// image effects a camera runs.
#include <gtest/gtest.h>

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
