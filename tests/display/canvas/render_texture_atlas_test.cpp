// Texture widgets showing canvas sources: shared items for unscaled images,
// items of their own for fitted ones, sizes and offsets, and what an image
// shows when it has nothing.
#include "display/canvas/render_texture_atlas.h"

#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "display/canvas/render_texture_canvas_section.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "platform/widgets/texture_widget.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Effect::RenderTextureAtlas::RenderTextureAtlas;
using Zov::Effect::RenderTextureAtlas::RenderTextureAtlasImage;
using Fit = RenderTextureAtlasImage::FitPixelType;

class RenderTextureAtlasTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Core_::Manager_::Storage_::Pool::SetBundleLoader([](int, const std::string& name) {
      return Engine::TemplateResources::Load("AtlasTest/" + name);
    });
    // A character of 20 by 10 units with a padding of 1 on each side, and two
    // display offsets.
    auto source = Engine::TemplateBuilder("hero");
    source.Add<Zov::Effect::RenderTextureCanvas::RenderTextureCanvasSource>(
        {{"_size", Engine::Vector2{18, 8}},
         {"_padding", Engine::Vector4{1, 1, 1, 1}},
         {"_textureOffsets", std::vector<std::string>{"0 0 0 none", "5 -2 0 speaker"}}});
    Engine::TemplateResources::Register("AtlasTest/hero", source.Make());
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    LoopFixture::TearDown();
  }
  Engine::Ref<RenderTextureAtlasImage> Image(int w = 100, int h = 50) {
    auto object = Engine::SceneObject::Create("renderimage");
    auto widget = object->AddComponent<Widgets::TextureWidget>();
    widget->SetDimensions(w, h);
    return object->AddComponent<RenderTextureAtlasImage>();
  }
};

TEST_F(RenderTextureAtlasTest, UnscaledCachedImagesShareOneItemAndFittedOnesHaveTheirOwn) {
  auto a = Image();
  auto b = Image();
  a->SetImage("npcportrait", "hero", true);
  b->SetImage("npcportrait", "hero", true);
  ASSERT_TRUE(a->Handler() && a->Handler()->IsOnCanvas());
  EXPECT_EQ(a->Handler(), b->Handler());
  EXPECT_EQ(RenderTextureAtlas::Instance()->CachedCount(), 1u);
  const auto widget = a->targetTexture();
  EXPECT_EQ(widget->mainTexture(), a->Handler()->CanvasTexture());
  EXPECT_EQ(widget->uvRect, a->Handler()->UV());
  EXPECT_EQ(widget->width(), 100) << "None keeps the widget's size";

  auto fitted = Image(100, 40);
  fitted->SetImage("npcportrait", "hero", Fit::FitHeight, true);
  ASSERT_TRUE(fitted->Handler()->IsOnCanvas());
  EXPECT_NE(fitted->Handler(), a->Handler());
  // 40 pixels high for 10 units: ratio 0.4, so the content (18 by 8 units) is 72 by 32.
  EXPECT_EQ(fitted->targetTexture()->width(), 72);
  EXPECT_EQ(fitted->targetTexture()->height(), 32);

  // The shared item goes when its last image leaves; the next request makes another.
  const int first = a->Handler()->Id();
  a->ClearImage();
  EXPECT_EQ(RenderTextureAtlas::Instance()->CachedCount(), 1u);
  b->ClearImage();
  EXPECT_EQ(RenderTextureAtlas::Instance()->CachedCount(), 0u);
  a->RefreshImage();
  EXPECT_NE(a->Handler()->Id(), first);

  // Quitting, an image leaves its item: the last one to leave releases it.
  const auto held = a->Handler();
  Engine::ComponentSystem::ApplicationQuit();
  EXPECT_FALSE(a->Handler());
  EXPECT_FALSE(held->IsOnCanvas());
}

TEST_F(RenderTextureAtlasTest, WithoutASourceTheImageShowsBlackAtItsOwnSize) {
  ZovTest::LogCapture log;
  const struct {
    const char* kind;
    const char* name;
  } cases[] = {{"npcportrait", "nobody"}, {"NoSuchKind", "hero"}, {"npcportrait", ""}};
  for (const auto& c : cases) {
    auto image = Image(64, 32);
    image->SetImage(c.kind, c.name, Fit::FitWidth, true);
    const auto widget = image->targetTexture();
    ASSERT_TRUE(widget->mainTexture()) << c.kind;
    EXPECT_EQ(widget->mainTexture()->name, "Black");
    EXPECT_EQ(widget->uvRect, (Engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(widget->border, (Engine::Vector4{0, 0, 0, 0}));
    EXPECT_EQ(widget->width(), 64);
    EXPECT_FALSE(image->Handler() && image->Handler()->IsOnCanvas());
  }
  EXPECT_EQ(RenderTextureAtlas::Instance()->CachedCount(), 0u);
}

TEST_F(RenderTextureAtlasTest, OffsetsMoveTheImageWithoutAddingUpAndHiddenImagesMayKeepTheirPicture) {
  auto image = Image();
  image->transform()->localPosition({10, 10, 0});
  image->SetImage("npcportrait", "hero", false);
  image->SetOffsetIndex(1);
  EXPECT_EQ(image->transform()->localPosition(), (Engine::Vector3{15, 8, 0}));
  image->RefreshOffset();
  image->RefreshImage();
  EXPECT_EQ(image->transform()->localPosition(), (Engine::Vector3{15, 8, 0}));
  image->SetOffsetIndex(7);
  EXPECT_EQ(image->transform()->localPosition(), (Engine::Vector3{10, 10, 0}));

  // The holder places the image anew (as the episode popup puts it on its
  // pivot for each line): the offset goes on top of that new place, never
  // taken off it.
  image->SetOffsetIndex(1);
  image->transform()->localPosition({0, 0, 0});
  image->SetOffsetIndex(1);
  EXPECT_EQ(image->transform()->localPosition(), (Engine::Vector3{5, -2, 0}));
  image->transform()->localPosition({20, 0, 0});
  image->RefreshImage();
  EXPECT_EQ(image->transform()->localPosition(), (Engine::Vector3{25, -2, 0}));
  image->SetOffsetIndex(7);
  EXPECT_EQ(image->transform()->localPosition(), (Engine::Vector3{20, 0, 0}));

  image->SetOffsetIndex(1).SetNoClearImageOndisable(true);
  const auto shown = image->targetTexture()->mainTexture();
  image->sceneObject()->SetActive(false);
  EXPECT_EQ(image->targetTexture()->mainTexture(), shown);
  EXPECT_TRUE(image->Handler()->IsOnCanvas());
  image->SetNoClearImageOndisable(false);
  EXPECT_EQ(image->targetTexture()->mainTexture()->name, "Black");
  EXPECT_FALSE(image->Handler());
  // Enabled again, it asks for its picture anew.
  image->sceneObject()->SetActive(true);
  EXPECT_TRUE(image->Handler() && image->Handler()->IsOnCanvas());
}


// The canvas group torn down under its images: every item is released, the
// images turn black and the cache forgets them, nothing is left scheduled;
// refreshed later, an image gets an item on a new group.
TEST_F(RenderTextureAtlasTest, AGroupTornDownTurnsItsImagesBlackAndARefreshAsksAnew) {
  ZovTest::LogCapture log;
  auto a = Image();
  auto b = Image();
  auto fitted = Image(100, 40);
  a->SetImage("npcportrait", "hero", true);
  b->SetImage("npcportrait", "hero", true);
  fitted->SetImage("npcportrait", "hero", Fit::FitHeight, true);
  using Canvas = Zov::Effect::RenderTextureCanvas::RenderTextureCanvas;
  auto group = Canvas::Instance()->GetCanvas(RenderTextureAtlas::Instance()->CanvasName());
  ASSERT_TRUE(group);
  ASSERT_EQ(group->Items().size(), 2u);

  group->sceneObject()->SetActive(false);
  for (const auto& image : {a, b, fitted}) {
    EXPECT_EQ(image->targetTexture()->mainTexture()->name, "Black");
    EXPECT_EQ(image->targetTexture()->uvRect, (Engine::Rect{0, 0, 1, 1}));
    ASSERT_TRUE(image->Handler());
    EXPECT_FALSE(image->Handler()->IsOnCanvas());
  }
  EXPECT_EQ(fitted->targetTexture()->height(), 32) << "black keeps the size it had";
  EXPECT_TRUE(group->Items().empty());
  EXPECT_FALSE(group->IsChangeCanvas()) << "no repack of a group being torn down";
  EXPECT_EQ(RenderTextureAtlas::Instance()->CachedCount(), 0u);
  StepFrames(2);

  Engine::DestroyImmediate(group->sceneObject());
  a->RefreshImage();
  ASSERT_TRUE(a->Handler()->IsOnCanvas());
  EXPECT_NE(a->targetTexture()->mainTexture()->name, "Black");
  EXPECT_EQ(RenderTextureAtlas::Instance()->CachedCount(), 1u);
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

}  // namespace
