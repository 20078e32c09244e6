#include "platform/draw/widget_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/scene_drawing.h"
#include "platform/engine/camera.h"
#include "platform/engine/debug_draw.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/screen.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "support/widget_png.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using namespace Widgets;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
// `c` drawn with `alpha` over the background.
Color Over(Color c, float alpha) { return Color::Lerp(Drawing::kBackground, c, alpha); }

std::string Str(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class DrawingTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1280, 720, false);
    root_ = SceneObject::Create("UI Root");
    root_->AddComponent<UiRoot>()->manualHeight = 720;
    panel_ = root_->AddComponent<Panel>();
  }
  Ref<Sprite> Box(const Ref<SceneObject>& parent, Color color, int w, int h, Vector3 at, int depth) {
    auto s = WidgetTools::AddWidget<Sprite>(parent, depth);
    s->color = color;
    s->SetDimensions(w, h);
    s->transform()->localPosition(at);
    return s;
  }
  Ref<SceneObject> root_;
  Ref<Panel> panel_;
};

TEST_F(DrawingTest, AnchorsAndPivotsHoldTheirPlaceAtThreeScreenSizes) {
  // Boxes anchored to the corners and a bar along the bottom; a centred box
  // whose pivot is its top left corner.
  auto corner = Box(root_, kRed, 1, 1, {}, 1);
  corner->leftAnchor.Set(root_->transform(), 0, 10);
  corner->rightAnchor.Set(root_->transform(), 0, 110);
  corner->topAnchor.Set(root_->transform(), 1, -10);
  corner->bottomAnchor.Set(root_->transform(), 1, -60);
  auto far = Box(root_, kGreen, 1, 1, {}, 1);
  far->leftAnchor.Set(root_->transform(), 1, -110);
  far->rightAnchor.Set(root_->transform(), 1, -10);
  far->topAnchor.Set(root_->transform(), 0, 60);
  far->bottomAnchor.Set(root_->transform(), 0, 10);
  auto bar = Box(root_, kBlue, 1, 30, {}, 1);
  bar->leftAnchor.Set(root_->transform(), 0, 130);
  bar->rightAnchor.Set(root_->transform(), 1, -130);
  bar->bottomAnchor.Set(root_->transform(), 0, 20);
  bar->topAnchor.Set(root_->transform(), 0, 50);
  auto pinned = Box(root_, Color{1, 1, 0, 1}, 80, 40, {0, 0, 0}, 2);
  pinned->pivot(Pivot::TopLeft);

  for (auto [w, h] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1560, 720}}) {
    Engine::Screen::SetResolution(w, h, false);
    for (auto& s : {corner, far, bar}) s->UpdateAnchors();
    const float hw = static_cast<float>(w) / 2, hh = 360;
    const std::string name = "anchors_" + std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(name);
    EXPECT_EQ(bar->width(), w - 260);
    EXPECT_EQ(corner->width(), 100);
    const Drawing d = ZovTest::WriteDrawing(root_, name);
    ASSERT_EQ(d.width(), w);
    // Inside each box near its anchored corner, and just outside it.
    EXPECT_TRUE(Near(d.ColorAt({-hw + 12, hh - 12}), kRed)) << Str(d.ColorAt({-hw + 12, hh - 12}));
    EXPECT_TRUE(Near(d.ColorAt({-hw + 8, hh - 12}), Drawing::kBackground));
    EXPECT_TRUE(Near(d.ColorAt({hw - 12, -hh + 12}), kGreen));
    EXPECT_TRUE(Near(d.ColorAt({hw - 8, -hh + 12}), Drawing::kBackground));
    EXPECT_TRUE(Near(d.ColorAt({-hw + 132, -hh + 35}), kBlue));
    EXPECT_TRUE(Near(d.ColorAt({hw - 132, -hh + 35}), kBlue));
    EXPECT_TRUE(Near(d.ColorAt({hw - 128, -hh + 35}), Drawing::kBackground));
    // The pivot at the top left: the box hangs right and down from the centre.
    EXPECT_TRUE(Near(d.ColorAt({2, -2}), Color{1, 1, 0, 1}));
    EXPECT_TRUE(Near(d.ColorAt({-2, -2}), Drawing::kBackground));
    EXPECT_TRUE(Near(d.ColorAt({2, 2}), Drawing::kBackground));
  }
}

TEST_F(DrawingTest, DepthDecidesWhatShowsAndClipsAndAlphaCutAndFade) {
  // The first sibling is the deeper one: it shows where the two overlap.
  Box(root_, kRed, 200, 200, {-300, 0, 0}, 5);
  Box(root_, kGreen, 200, 200, {-200, 0, 0}, 4);
  // Half transparent over the background.
  Box(root_, kBlue, 100, 100, {-250, -250, 0}, 6)->alpha(0.5f);

  // A soft-clipping panel showing 200 x 200 around (300, 0), content larger.
  auto clipObject = WidgetTools::AddChild(root_, "Clip");
  auto clip = clipObject->AddComponent<Panel>();
  clip->depth(1);
  clip->clipping = Clipping::SoftClip;
  clip->baseClipRegion({300, 0, 200, 200});
  clip->clipSoftness = {20, 20};
  Box(clipObject, kGreen, 300, 300, {300, 0, 0}, 1);

  const Drawing d = ZovTest::WriteDrawing(root_, "depth_and_clip");
  EXPECT_TRUE(Near(d.ColorAt({-250, 0}), kRed));
  EXPECT_TRUE(Near(d.ColorAt({-150, 0}), kGreen));
  EXPECT_TRUE(Near(d.ColorAt({-250, -250}), Over(kBlue, 0.5f)));
  EXPECT_TRUE(Near(d.ColorAt({300, 0}), kGreen));           // well inside the clip
  EXPECT_TRUE(Near(d.ColorAt({300, 120}), Drawing::kBackground));  // cut off
  EXPECT_TRUE(Near(d.ColorAt({430, 0}), Drawing::kBackground));
  // Within the softness the content fades towards the edge.
  const Color edge = d.ColorAt({300, 95});
  EXPECT_FALSE(Near(edge, kGreen, 0.1f)) << Str(edge);
  EXPECT_FALSE(Near(edge, Drawing::kBackground, 0.1f)) << Str(edge);

  // Scrolling: the panel moves one way and its clip offset the other, so the
  // region stays where it is on screen while the content moves under it.
  clip->transform()->localPosition({-60, 0, 0});
  clip->clipOffset({60, 0});
  // A panel inside the clipping one is cut by the outer region too.
  auto inner = WidgetTools::AddChild(clipObject, "Inner")->AddComponent<Panel>();
  inner->depth(2);
  Box(inner->sceneObject(), kBlue, 40, 300, {400, 0, 0}, 1);
  const Drawing moved = ZovTest::WriteDrawing(root_, "depth_and_clip_scrolled");
  EXPECT_TRUE(Near(moved.ColorAt({300, 0}), kGreen));
  EXPECT_TRUE(Near(moved.ColorAt({300, 120}), Drawing::kBackground));
  EXPECT_TRUE(Near(moved.ColorAt({340, 0}), kBlue));  // the inner box, moved 60 left
  EXPECT_TRUE(Near(moved.ColorAt({340, 130}), Drawing::kBackground));
  EXPECT_TRUE(Near(moved.ColorAt({180, 0}), Drawing::kBackground));  // content, but outside the region

  // A widget with a final alpha under 0.001 draws nothing at all.
  auto faint = Box(root_, kRed, 100, 100, {0, 250, 0}, 9);
  faint->alpha(0.0009f);
  EXPECT_TRUE(Near(Drawing::Draw(root_).ColorAt({0, 250}), Drawing::kBackground));
}

TEST_F(DrawingTest, LabelsDrawTheirMarkupColoursInsideTheirPrintedSize) {
  auto label = WidgetTools::AddWidget<Label>(root_, 1);
  label->fontSize = 40;
  label->overflowMethod(Label::Overflow::ResizeFreely);
  label->text("[FF0000]RED[-] [0000FF]BLUE[-]");
  label->transform()->localPosition({0, 200, 0});

  auto longOne = WidgetTools::AddWidget<Label>(root_, 1);
  longOne->fontSize = 24;
  longOne->multiLine = false;
  longOne->overflowMethod(Label::Overflow::ClampContent);
  longOne->overflowEllipsis = true;
  longOne->SetDimensions(300, 40);
  longOne->text("A long line that cannot fit in three hundred units");
  auto frame = Box(root_, Color{0.3f, 0.3f, 0.3f, 1}, 300, 40, {0, 0, 0}, 0);  // shows the box

  const Drawing d = ZovTest::WriteDrawing(root_, "label_markup_ellipsis");
  const Vector2 size = label->printedSize();
  // Scan the label's box: red ink on the left part, blue on the right, and
  // no ink beyond the printed size.
  int red = 0, blue = 0, outside = 0;
  for (int y = -40; y <= 40; ++y) {
    for (int x = static_cast<int>(-size.x / 2) - 20; x <= static_cast<int>(size.x / 2) + 20; ++x) {
      const Color c = d.ColorAt({x + 0.5f, 200 + y + 0.5f});
      const bool ink = !Near(c, Drawing::kBackground, 0.05f);
      const bool inBox = std::abs(x + 0.5f) <= size.x / 2 + 1 && std::abs(y + 0.5f) <= size.y / 2 + 1;
      if (ink && !inBox) ++outside;
      if (c.r > 0.6f && c.b < 0.3f) red += x < 0 ? 1 : -1000;
      if (c.b > 0.6f && c.r < 0.3f) blue += x > -size.x / 4 ? 1 : -1000;
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 50);
  EXPECT_EQ(outside, 0);
  const std::string shown = longOne->processedText();
  EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
  EXPECT_LE(longOne->printedSize().x, 300);
  (void)frame;
}

TEST_F(DrawingTest, FillsShowTheirPartAndSlicesTheirBorders) {
  auto atlas = std::make_shared<Atlas>("Ui", std::vector<SpriteData>{{"panel_bg", 64, 64, 12, 12, 12, 12}});
  auto fill = [&](Sprite::FillDirection dir, float amount, bool invert, Vector3 at) {
    auto s = Box(root_, kGreen, 160, 160, at, 1);
    s->type = Sprite::Type::Filled;
    s->fillDirection = dir;
    s->fillAmount(amount);
    s->invert = invert;
    return s;
  };
  fill(Sprite::FillDirection::Horizontal, 0.5f, false, {-400, 150, 0});
  fill(Sprite::FillDirection::Vertical, 0.25f, false, {-200, 150, 0});
  fill(Sprite::FillDirection::Radial360, 0.25f, false, {0, 150, 0});
  fill(Sprite::FillDirection::Radial360, 0.25f, true, {200, 150, 0});
  fill(Sprite::FillDirection::Radial90, 0.5f, false, {400, 150, 0});
  auto sliced = Box(root_, Color{0.9f, 0.6f, 0.2f, 1}, 300, 150, {-200, -150, 0}, 1);
  sliced->atlas = atlas;
  sliced->spriteName = "panel_bg";
  sliced->type = Sprite::Type::Sliced;
  auto texture = WidgetTools::AddWidget<TextureWidget>(root_, 1);
  texture->SetDimensions(240, 150);
  texture->transform()->localPosition({200, -150, 0});
  texture->uvRect = {0.25f, 0, 0.5f, 1};

  const Drawing d = ZovTest::WriteDrawing(root_, "sprite_fills");
  const Color faint = Over(kGreen, 0.2f);
  struct Probe {
    Vector2 at;
    bool full;
  };
  const Probe probes[] = {
      {{-440, 150}, true},  {{-360, 150}, false},  // horizontal: the left half
      {{-200, 90}, true},   {{-200, 130}, false},  // vertical: the bottom quarter
      {{40, 190}, true},    {{-40, 190}, false},   {{40, 110}, false},  // clockwise from the top
      {{160, 190}, true},   {{240, 190}, false},   // inverted: the other way round
      {{340, 200}, true},   {{440, 100}, false},   // a quarter circle's first half, from the top
  };
  for (const Probe& p : probes) {
    const Color c = d.ColorAt(p.at);
    EXPECT_TRUE(Near(c, p.full ? kGreen : faint)) << p.at.x << ", " << p.at.y << ": " << Str(c);
  }
  // The slice borders, 12 units in, are drawn darker than the sprite.
  const Color body = d.ColorAt({-300, -170});
  const Color border = d.ColorAt({-350 + 12.5f, -170});
  EXPECT_TRUE(Near(body, sliced->color));
  EXPECT_LT(border.r + border.g + border.b, body.r + body.g + body.b - 0.3f) << Str(border);
}

// An atlas with a picture draws each sprite as its own cell of it (the
// placeholder icons tell things apart by it), tinted by the sprite's colour;
// a sprite the picture does not hold, or an atlas without one, stays a box.
TEST_F(DrawingTest, SpritesOfAnAtlasWithAPictureDrawTheirOwnCellTinted) {
  // Two 4x4 cells side by side: red on the left, blue on the right; the blue
  // cell's top row is yellow, so a picture drawn upside down shows.
  auto page = std::make_shared<Engine::Texture2D>(8, 4);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 4; ++y) {
      const Engine::Color32 c = x < 4 ? Engine::Color32{255, 0, 0, 255}
                                      : (y == 3 ? Engine::Color32{255, 255, 0, 255} : Engine::Color32{0, 0, 255, 255});
      page->SetPixel32(x, y, c);
    }
  }
  auto atlas = std::make_shared<Atlas>(
      "Icons", std::vector<SpriteData>{{"red", 4, 4, 0, 0, 0, 0, 0, 0}, {"blue", 4, 4, 0, 0, 0, 0, 4, 0},
                                       {"outside", 4, 4, 0, 0, 0, 0, 8, 0}});
  atlas->texture = page;
  auto icon = [&](const std::string& name, Color tint, Vector3 at) {
    auto s = Box(root_, tint, 160, 160, at, 1);
    s->atlas = atlas;
    s->spriteName = name;
    return s;
  };
  icon("red", Color{1, 1, 1, 1}, {-400, 0, 0});
  icon("blue", Color{1, 1, 1, 1}, {-200, 0, 0});
  icon("blue", Color{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0});
  icon("outside", kGreen, {200, 0, 0});
  auto boxed = std::make_shared<Atlas>("Boxes", std::vector<SpriteData>{{"red", 4, 4, 0, 0, 0, 0, 0, 0}});
  auto plain = Box(root_, kGreen, 160, 160, {400, 0, 0}, 1);
  plain->atlas = boxed;
  plain->spriteName = "red";

  const Drawing d = ZovTest::WriteDrawing(root_, "sprite_cells");
  EXPECT_TRUE(Near(d.ColorAt({-400, 0}), kRed)) << Str(d.ColorAt({-400, 0}));
  EXPECT_TRUE(Near(d.ColorAt({-200, -20}), kBlue)) << Str(d.ColorAt({-200, -20}));
  EXPECT_TRUE(Near(d.ColorAt({-200, 70}), Color{1, 1, 0, 1})) << "the picture's top row at the top: "
                                                              << Str(d.ColorAt({-200, 70}));
  EXPECT_TRUE(Near(d.ColorAt({0, -20}), Color{0, 0, 0.5f, 1}, 0.04f)) << Str(d.ColorAt({0, -20}));
  EXPECT_TRUE(Near(d.ColorAt({200, -20}), kGreen)) << "a cell outside the picture: " << Str(d.ColorAt({200, -20}));
  EXPECT_TRUE(Near(d.ColorAt({400, -20}), kGreen)) << "no picture: " << Str(d.ColorAt({400, -20}));
}

// What the scene's camera sees, as the window shows it under the UI: a line
// straight ahead lands at the screen's middle; a line on a layer the camera
// does not draw, or behind it, does not land at all.
TEST_F(DrawingTest, TheSceneDrawsThroughItsCameraOnlyWhatItShows) {
  auto cameraObject = SceneObject::Create("Scene Camera");
  cameraObject->transform()->position({0, 100, 0});
  cameraObject->transform()->rotation(Engine::Quaternion::Euler(90, 0, 0));  // looking down
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  camera->cullingMask = 1 << 0;
  auto line = [](const std::string& name, int layer, Vector3 from, Vector3 to, Color color) {
    auto o = SceneObject::Create(name);
    o->layer(layer);
    auto r = o->AddComponent<Engine::LineRenderer>();
    r->SetPositions({from, to});
    r->startColor = color;
    r->widthMultiplier = 2.0f;
    return o;
  };
  const auto ahead = line("ahead", 0, {-10, 0, 0}, {10, 0, 0}, kRed);
  const auto hidden = line("hidden", 3, {-10, 0, 5}, {10, 0, 5}, kGreen);
  const auto behind = line("behind", 0, {-10, 200, 0}, {10, 200, 0}, kBlue);

  MapDrawing screen({0, 0, 1280, 720}, 1.0f);
  DrawSceneThroughCamera(screen, *camera.Get(), {ahead, hidden, behind});
  EXPECT_EQ(screen.shapeCount(), 1u) << "only the line on the camera's layer and in front of it";
  EXPECT_TRUE(Near(screen.ColorAt({640, 360}), kRed)) << Str(screen.ColorAt({640, 360}));
  EXPECT_TRUE(Near(screen.ColorAt({640, 450}), MapDrawing::kBackground));
}

// The engine's debug lines over the scene, through the same camera: a live
// line ahead lands at the middle, one behind the camera nowhere, and a line
// whose frame has ended is not drawn again.
TEST_F(DrawingTest, DebugLinesDrawThroughTheCameraWhileTheyLast) {
  auto cameraObject = SceneObject::Create("Scene Camera");
  cameraObject->transform()->position({0, 100, 0});
  cameraObject->transform()->rotation(Engine::Quaternion::Euler(90, 0, 0));  // looking down
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  StepFrame();
  Engine::DrawDebugLine({-10, 0, 0}, {10, 0, 0}, kRed, 0.0f, true);
  Engine::DrawDebugLine({-10, 200, 0}, {10, 200, 0}, kBlue, 0.0f, false);

  MapDrawing screen({0, 0, 1280, 720}, 1.0f);
  DrawDebugLinesThroughCamera(screen, *camera.Get());
  EXPECT_EQ(screen.shapeCount(), 1u) << "only the line in front of the camera";
  EXPECT_TRUE(Near(screen.ColorAt({640, 360}), kRed)) << Str(screen.ColorAt({640, 360}));

  StepFrame();
  MapDrawing next({0, 0, 1280, 720}, 1.0f);
  DrawDebugLinesThroughCamera(next, *camera.Get());
  EXPECT_EQ(next.shapeCount(), 0u);
}

TEST_F(DrawingTest, OnlyTheDrawRegionOfAWidgetIsDrawn) {
  // A sliced bar cut to its right quarter, and a texture cut to its lower
  // half: the rest of each rectangle stays background, the rectangles whole.
  auto atlas = std::make_shared<Atlas>("Ui", std::vector<SpriteData>{{"bar", 64, 16, 4, 4, 4, 4}});
  auto bar = Box(root_, kGreen, 400, 40, {0, 100, 0}, 1);
  bar->atlas = atlas;
  bar->spriteName = "bar";
  bar->type = Sprite::Type::Sliced;
  bar->drawRegion = {0.75f, 0, 1, 1};
  auto texture = WidgetTools::AddWidget<TextureWidget>(root_, 1);
  auto white = std::make_shared<Engine::Texture2D>(4, 4);
  white->SetPixels32(std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255}));
  texture->mainTexture(white);
  texture->color = kBlue;
  texture->SetDimensions(200, 200);
  texture->transform()->localPosition({0, -150, 0});
  texture->drawRegion = {0, 0, 1, 0.5f};

  const Drawing d = ZovTest::WriteDrawing(root_, "draw_region");
  EXPECT_EQ(bar->width(), 400);
  EXPECT_TRUE(Near(d.ColorAt({-150, 100}), Drawing::kBackground));  // the left three quarters
  EXPECT_TRUE(Near(d.ColorAt({95, 100}), Drawing::kBackground));    // just before the cut at x = 100
  EXPECT_TRUE(Near(d.ColorAt({150, 110}), kGreen)) << Str(d.ColorAt({150, 110}));
  EXPECT_TRUE(Near(d.ColorAt({-60, -100}), Drawing::kBackground));  // the texture's upper half
  EXPECT_FALSE(Near(d.ColorAt({-60, -200}), Drawing::kBackground)) << Str(d.ColorAt({-60, -200}));
}

// A texture widget shows the part of its picture its uv rectangle names
// (also a picture the CPU may not read), and nothing at all (no stand-in
// box, no caption) while it has no picture, as a render texture that
// nothing drew into.
TEST_F(DrawingTest, ATextureWidgetShowsItsUvPartOfThePictureOrNothing) {
  // Left half red, right half green; the widget shows the right half only.
  auto picture = std::make_shared<Engine::Texture2D>(4, 2);
  std::vector<Engine::Color32> pixels;
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 4; ++x) pixels.push_back(x < 2 ? Engine::Color32{255, 0, 0, 255} : Engine::Color32{0, 255, 0, 255});
  }
  picture->SetPixels32(pixels);
  auto shown = WidgetTools::AddWidget<TextureWidget>(root_, 1);
  shown->mainTexture(picture);
  shown->uvRect = {0.5f, 0, 0.5f, 1};
  shown->SetDimensions(200, 100);
  shown->transform()->localPosition({-200, 0, 0});
  auto empty = WidgetTools::AddWidget<TextureWidget>(root_, 1);
  empty->SetDimensions(200, 100);
  empty->transform()->localPosition({200, 0, 0});

  // A downloaded picture, kept only on the graphics device, shows as well.
  auto kept = std::make_shared<Engine::Texture2D>(4, 2);
  kept->SetPixels32(pixels);
  kept->isReadable = false;
  auto onDevice = WidgetTools::AddWidget<TextureWidget>(root_, 1);
  onDevice->mainTexture(kept);
  onDevice->SetDimensions(200, 100);
  onDevice->transform()->localPosition({0, 300, 0});

  const Drawing d = ZovTest::WriteDrawing(root_, "texture_uv");
  EXPECT_TRUE(Near(d.ColorAt({-280, 0}), Color{0, 1, 0, 1})) << Str(d.ColorAt({-280, 0}));
  EXPECT_TRUE(Near(d.ColorAt({-120, 30}), Color{0, 1, 0, 1})) << Str(d.ColorAt({-120, 30}));
  for (Vector2 at : {Vector2{200, 0}, Vector2{120, 40}, Vector2{280, -40}, Vector2{200, 20}}) {
    EXPECT_TRUE(Near(d.ColorAt(at), Drawing::kBackground)) << at.x << ", " << at.y << ": " << Str(d.ColorAt(at));
  }
  EXPECT_TRUE(Near(d.ColorAt({-60, 300}), Color{1, 0, 0, 1})) << Str(d.ColorAt({-60, 300}));
  EXPECT_TRUE(Near(d.ColorAt({60, 300}), Color{0, 1, 0, 1})) << Str(d.ColorAt({60, 300}));
}

TEST_F(DrawingTest, AWidgetWithItsOwnGeometryDrawsItsQuadsInsteadOfItsLook) {
  // A caret and a two-line selection as a text field lays them out.
  auto selection = WidgetTools::AddWidget<TextureWidget>(root_, 2);
  selection->color = kBlue;
  selection->customGeometry = true;
  selection->vertices = {{-100, 0, 0}, {-100, 20, 0}, {100, 20, 0}, {100, 0, 0},
                         {-100, -30, 0}, {-100, -10, 0}, {0, -10, 0}, {0, -30, 0}};
  auto caret = WidgetTools::AddWidget<Sprite>(root_, 2);
  caret->color = kRed;
  caret->customGeometry = true;  // no vertices yet: nothing shows
  caret->transform()->localPosition({0, 200, 0});

  Drawing d = ZovTest::WriteDrawing(root_, "custom_geometry");
  EXPECT_TRUE(Near(d.ColorAt({50, 10}), kBlue));
  EXPECT_TRUE(Near(d.ColorAt({-50, -20}), kBlue));
  EXPECT_TRUE(Near(d.ColorAt({50, -20}), Drawing::kBackground));  // right of the second line
  EXPECT_TRUE(Near(d.ColorAt({50, -5}), Drawing::kBackground));   // between the lines
  EXPECT_TRUE(Near(d.ColorAt({0, 200}), Drawing::kBackground));   // nor the caret's box
  caret->vertices = {{-1, -10, 0}, {-1, 10, 0}, {1, 10, 0}, {1, -10, 0}};
  d = Drawing::Draw(root_, 1);
  EXPECT_TRUE(Near(d.ColorAt({0, 200}), kRed));
  EXPECT_TRUE(Near(d.ColorAt({10, 200}), Drawing::kBackground));
}

TEST_F(DrawingTest, ATextFieldsSelectionAndCaretLieOverTheLabelsText) {
  auto label = WidgetTools::AddWidget<Label>(root_, 1);
  label->fontSize = 24;
  label->alignment = Label::Alignment::Left;
  label->color = Color{1, 1, 1, 1};
  label->SetDimensions(260, 10);
  label->overflowMethod(Label::Overflow::ResizeHeight);
  label->text("Select across these two lines");
  auto overlay = [&](int depth, Color color) {
    auto w = WidgetTools::AddWidget<TextureWidget>(label->sceneObject(), depth);
    w->color = color;
    w->customGeometry = true;
    return w;
  };
  auto highlight = overlay(0, Color{0.2f, 0.4f, 1, 0.5f});
  auto caret = overlay(2, kRed);
  const LabelOverlay o = label->PrintOverlay(7, 25);
  highlight->vertices = LabelOverlay::Quads(o.selection);
  caret->vertices = LabelOverlay::Quads({o.caret});

  const Drawing d = ZovTest::WriteDrawing(root_, "text_selection");
  ASSERT_EQ(o.selection.size(), 2u);
  const Engine::Rect& first = o.selection[0];
  EXPECT_FALSE(Near(d.ColorAt({first.xMax() - 2, first.yMin() + 2}), Drawing::kBackground));
  EXPECT_TRUE(Near(d.ColorAt({first.xMin() - 4, first.yMin() + 2}), Drawing::kBackground));
  // The caret is one unit wide, so it may straddle two pixels: it reads red all the same.
  const Color at = d.ColorAt(o.caret.center());
  EXPECT_GT(at.r, at.g + 0.2f) << Str(at);
}

TEST_F(DrawingTest, ASpriteIsCaptionedWithItsNameUnlessItCarriesATextOfItsOwn) {
  // Two grey faces of one missing sprite; the second carries a label (placed
  // off the face, so only the caption could put ink inside the face).
  const Color grey{0.4f, 0.4f, 0.4f, 1};
  auto bare = Box(root_, grey, 240, 60, {-200, 0, 0}, 1);
  bare->spriteName = "btn_small_02";
  auto face = Box(root_, grey, 240, 60, {200, 0, 0}, 1);
  face->spriteName = "btn_small_02";
  auto label = WidgetTools::AddWidget<Label>(face->sceneObject(), 2);
  label->fontSize = 20;
  label->text("Buy");
  label->transform()->localPosition({0, 200, 0});

  const Drawing d = ZovTest::WriteDrawing(root_, "sprite_caption");
  auto inkInside = [&](float cx) {
    int ink = 0;
    for (int y = -20; y <= 20; ++y) {
      for (int x = -100; x <= 100; ++x) {
        if (!Near(d.ColorAt({cx + x + 0.5f, y + 0.5f}), grey, 0.05f)) ++ink;
      }
    }
    return ink;
  };
  EXPECT_GT(inkInside(-200), 20);
  EXPECT_EQ(inkInside(200), 0);
}


// A stand-in shape from a template covers the ground its size gives, at its
// object's place and turn, in its colour, from above and through a camera
// looking down on it; a hidden object's shape is not drawn.
TEST_F(DrawingTest, AStandInShapeFillsItsGroundWhereItsObjectStands) {
  auto made = Engine::TemplateBuilder("Module")
                  .Add("Engine.Transform", {{"localPosition", Vector3(10, 0, 5)}})
                  .Child(Engine::TemplateBuilder("model").Add(
                      "Engine.ShapeRenderer",
                      {{"shape", "box"}, {"size", Vector2(8, 4)}, {"color", Color{0.9f, 0.5f, 0.1f, 1}}, {"label", "Storage"}}))
                  .Make();
  Ref<SceneObject> module = made->Instantiate(nullptr);
  auto hidden = Engine::TemplateBuilder("Hidden")
                    .Add("Engine.Transform", {{"localPosition", Vector3(-10, 0, -5)}})
                    .Add("Engine.ShapeRenderer", {{"shape", "disc"}, {"size", Vector2(6, 6)}, {"color", Color{0, 0, 1, 1}}})
                    .Make()
                    ->Instantiate(nullptr);
  hidden->SetActive(false);

  Widgets::MapDrawing above(Engine::Rect{-20, -20, 40, 40}, 10);
  Widgets::DrawSceneFromAbove(above, {module, hidden});
  const Color orange{0.9f, 0.5f, 0.1f, 1};
  for (Vector2 at : {Vector2{6.5f, 3.5f}, Vector2{13.5f, 6.5f}}) EXPECT_TRUE(Near(above.ColorAt(at), orange)) << Str(above.ColorAt(at));
  for (Vector2 at : {Vector2{5, 5}, Vector2{10, 8}, Vector2{-10, -5}}) {
    EXPECT_TRUE(Near(above.ColorAt(at), Widgets::MapDrawing::kBackground)) << at.x << ", " << at.y;
  }

  // Turned a quarter about the vertical, the box lies the other way.
  module->transform()->localEulerAngles(Vector3(0, 90, 0));
  Widgets::MapDrawing turned(Engine::Rect{-20, -20, 40, 40}, 10);
  Widgets::DrawSceneFromAbove(turned, {module});
  EXPECT_TRUE(Near(turned.ColorAt({10, 8}), orange)) << Str(turned.ColorAt({10, 8}));
  EXPECT_TRUE(Near(turned.ColorAt({13.5f, 5}), Widgets::MapDrawing::kBackground));
}

// A drawing's PNG holds the straight colour of each premultiplied pixel,
// rounded to the nearest level, with its alpha; a file that cannot be
// written is a failure, not a success.
TEST(DrawingPngTest, ThePngHoldsEachPixelsStraightColourAndAFailedWriteSaysSo) {
  // Rows from the top: opaque red, half-covered red; nothing, a quarter-covered blue-grey.
  const Drawing drawing = Drawing::FromPixels(2, 2, {0xFFFF0000u, 0x80400000u, 0x00000000u, 0x40102030u});
  const std::string path = ZovTest::DrawingPath("png_straight_colours");
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  ASSERT_TRUE(drawing.WritePng(path)) << path;
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  Engine::Texture2D read(1, 1);
  ASSERT_TRUE(read.LoadImage(bytes));
  ASSERT_EQ(read.width(), 2);
  ASSERT_EQ(read.height(), 2);
  const struct {
    int x, yFromTop;
    Engine::Color32 want;
  } cases[] = {
      {0, 0, {255, 0, 0, 255}}, {1, 0, {128, 0, 0, 128}}, {0, 1, {0, 0, 0, 0}}, {1, 1, {64, 128, 191, 64}}};
  for (const auto& c : cases) {
    const Engine::Color32 got = read.GetPixel32(c.x, 1 - c.yFromTop);
    EXPECT_EQ(got, c.want) << c.x << ", " << c.yFromTop << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                           << " " << int(got.a);
  }
  EXPECT_FALSE(drawing.WritePng(path + ".missing/folder/drawing.png"));
  EXPECT_FALSE(Drawing::FromPixels(0, 0, {}).WritePng(path));
}

}  // namespace
