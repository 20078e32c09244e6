// The render-texture canvas end to end: sources requested by bundle and
// template, placed on sections that grow and shrink with them, the pixel
// arithmetic, the section geometry, and items that live as long as their
// listeners.
#include "display/canvas/render_texture_canvas.h"

#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "display/canvas/render_texture_canvas_section.h"
#include "display/canvas/render_texture_packer.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace RTC = Zov::Effect::RenderTextureCanvas;
using RTC::RenderTextureCanvas;
using RTC::RenderTextureCanvasSource;
using RTC::CanvasSection::RenderTextureCanvasSection;
using RTC::CanvasSection::RenderTextureCanvasSectionPool;
using Utility = RTC::CanvasSection::RenderTextureCanvasSectionUtility;

// Keeps what the last notice delivered and counts the notices, so a test can tell one repack from
// several. It is registered by address and must outlive its registration.
struct Listener : RTC::IRenderTextureCanvasEventListener {
  void OnChangeTexture(const std::shared_ptr<Engine::RenderTexture>& texture, Engine::Rect& uv,
                       Engine::Vector4& border) override {
    ++changes;
    last = texture;
    lastUV = uv;
    lastBorder = border;
  }
  int changes = 0;
  std::shared_ptr<Engine::RenderTexture> last;
  Engine::Rect lastUV;
  Engine::Vector4 lastBorder;
};

class RenderTextureCanvasTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Each load is written down as kind/name and answered from the templates registered under
    // CanvasTest/. The lambda holds the fixture's address, so TearDown has to take it out before
    // the fixture dies.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      loads.push_back(std::to_string(kind) + "/" + name);
      return Engine::TemplateResources::Load("CanvasTest/" + name);
    });
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    LoopFixture::TearDown();
  }
  // A source template `name` whose padded size is w by h world units.
  static void Template(const std::string& name, float w, float h, Engine::Vector4 border = {0, 0, 0, 0}) {
    // Stored under the prefix the loader adds, so a request for the bare name finds it. At 10
    // pixels per unit, a size of 12.8 becomes 128 pixels.
    Engine::TemplateResources::Register(
        "CanvasTest/" + name,
        Engine::TemplateBuilder(name)
            .Add<RenderTextureCanvasSource>({{"_size", Engine::Vector2{w, h}}, {"_border", border}})
            .Make());
  }
  std::vector<std::string> loads;
};

TEST_F(RenderTextureCanvasTest, FitSizesScaleTheSourceUniformlyOrPerAxis) {
  // The source is 5 by 3 units, 50 by 30 pixels at 10 per unit. A fit size of 0 leaves that axis
  // free: 100 for the width alone gives the ratio 100 / 50 = 2 on both axes and so a height of 60,
  // while 100 and 90 together stretch the axes by 2 and 3.
  const struct {
    int fitW, fitH;
    Engine::Vector2 ratio;
    Engine::Vector2Int pixels;
  } cases[] = {
      {0, 0, {1, 1}, {50, 30}},
      {100, 0, {2, 2}, {100, 60}},
      {100, 90, {2, 3}, {100, 90}},
      {0, 60, {2, 2}, {100, 60}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utility::CalculateFitPixelRatio({5, 3}, {c.fitW, c.fitH}, 10), c.ratio) << c.fitW << "," << c.fitH;
    EXPECT_EQ(Utility::CalculatePixelSizeOnCanvas({5, 3}, {c.fitW, c.fitH}, 10), c.pixels);
  }
  // x and z scale with the horizontal ratio, y and w with the vertical one: 1 * 10 * 2 = 20, but 2
  // * 10 * 3 = 60.
  EXPECT_EQ(Utility::CalculateBorderOnCanvas({1, 2, 3, 4}, 10, {2, 3}), (Engine::Vector4{20, 60, 60, 120}));
  // Halves round to the even neighbour.
  EXPECT_EQ(Utility::CalculatePixelOnCanvas(0.25f, 10, 1), 2);
  // 3.5 goes up to 4 here, where 2.5 above went down to 2.
  EXPECT_EQ(Utility::CalculatePixelOnCanvas(0.35f, 10, 1), 4);
}

TEST_F(RenderTextureCanvasTest, ASectionMapsItsRectanglesToWhereTheSourceMustStand) {
  auto pool = RenderTextureCanvasSectionPool::CreateRenderTextureCanvasSectionPool("pool", {}, 0);
  auto section = pool->Pop();
  ASSERT_TRUE(section);
  EXPECT_EQ(section->sceneObject()->name(), "CanvasSection 1");
  // Taken off its parent, so that no transform of the pool enters the world positions below.
  section->sceneObject()->transform()->SetParent({}, false);
  section->sceneObject()->transform()->position({100, 0, 0});
  section->CanvasSize(512);
  EXPECT_FALSE(section->CanvasTexture()) << "an inactive section only stores its size";
  section->sceneObject()->SetActive(true);
  ASSERT_TRUE(section->CanvasTexture());
  EXPECT_TRUE(section->CanvasTexture()->IsCreated());
  EXPECT_EQ(section->CanvasTexture()->width(), 512);
  // Half the canvas height in units: 512 / 10 / 2 = 25.6. The left-top corner lies that far from
  // the centre on both axes, and a rectangle covering the whole canvas maps to the centre.
  EXPECT_NEAR(section->_canvasCamera->orthographicSize, 25.6f, 1e-4);
  EXPECT_EQ(section->_canvasCamera->targetTexture, section->CanvasTexture());
  EXPECT_TRUE(section->_canvasCamera->orthographic);
  EXPECT_NEAR(section->_transformLeftTop->localPosition().x, -25.6f, 1e-4);
  EXPECT_NEAR(section->_transformLeftTop->localPosition().y, 25.6f, 1e-4);
  const Engine::Vector3 whole = section->CanvasPositionToWorldPosition({0, 0, 1, 1}, {0, 0}, {0, 0, 0, 0});
  EXPECT_NEAR(whole.x, 100, 1e-3);
  EXPECT_NEAR(whole.y, 0, 1e-3);

  section->CanvasSize(1024);
  // The canvas now spans 102.4 units. The result is the rectangle's centre, with y running down
  // from the left-top corner: x = (0.5 + 0.125) * 102.4 = 64 and y = -(0.25 + 0.125) * 102.4 =
  // -38.4.
  const Engine::Vector3 quarter = section->CanvasPositionToWorldPosition({0.5f, 0.25f, 0.25f, 0.25f}, {0, 0}, {0, 0, 0, 0});
  const Engine::Vector3 fromCorner = section->_transformLeftTop->InverseTransformPoint(quarter);
  EXPECT_NEAR(fromCorner.x, 64, 1e-3);
  EXPECT_NEAR(fromCorner.y, -38.4, 1e-3);
  // The pivot moves against the content's offset and toward the larger padding.
  const Engine::Vector3 shifted =
      section->_transformLeftTop->InverseTransformPoint(section->CanvasPositionToWorldPosition(
          {0.5f, 0.25f, 0.25f, 0.25f}, {0, -3}, {2, 0, 0, 0}));
  // A padding of 2 against 0 on the opposite side moves the pivot by half the difference, 64 + 1 =
  // 65. The offset of -3 is subtracted: -38.4 + 3 = -35.4.
  EXPECT_NEAR(shifted.x, 65, 1e-3);
  EXPECT_NEAR(shifted.y, -35.4, 1e-3);

  section->sceneObject()->SetActive(false);
  // Switching off releases the texture but keeps its object, and the stored size falls to 0. A
  // section taken up again must therefore be given its size anew.
  EXPECT_EQ(section->CanvasSize(), 0);
  EXPECT_FALSE(section->CanvasTexture()->IsCreated());
  section->sceneObject()->SetActive(true);
  EXPECT_FALSE(section->CanvasTexture()->IsCreated()) << "without a new size it stays without a texture";
  EXPECT_EQ(pool->Pop()->sceneObject()->name(), "CanvasSection 2");
}

// A source's measures and display offsets are the template's.
TEST_F(RenderTextureCanvasTest, ASourceMeasuresItsPaddedBoxAndRestoresOnce) {
  auto node = Vantel::Framework::TemplateFile::Read(R"({"name": "T", "components": [
      {"type": "Zov.Effect.RenderTextureCanvas.RenderTextureCanvasSource", "fields": {
        "_size": {"vector2": [10, 20]}, "_padding": {"vector4": [1, 1, 1, 1]},
        "_textureOffsets": {"strings": ["1 2 3 a", "-4 0.5 0"]}}}]})",
                                                    "source");
  ASSERT_TRUE(node);
  Engine::Template sourceTemplate(std::move(*node));
  auto object = Engine::Instantiate(sourceTemplate.Prototype(), nullptr, false);
  object->name("T");
  auto source = object->GetComponent<RenderTextureCanvasSource>();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->TotalSize(), (Engine::Vector2{12, 22}));
  EXPECT_EQ(source->GetTextureOffset(0), (Engine::Vector3{1, 2, 3}));
  EXPECT_EQ(source->_textureOffsets[0].Tag, "a");
  EXPECT_EQ(source->GetTextureOffset(1), (Engine::Vector3{-4, 0.5f, 0}));
  // An index outside the two offsets, on either side, yields a zero offset.
  EXPECT_EQ(source->GetTextureOffset(-1), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(source->GetTextureOffset(2), (Engine::Vector3{0, 0, 0}));
  int restored = 0;
  source->AddOnRestorePool([&](const Engine::Ref<RenderTextureCanvasSource>& s) {
    EXPECT_EQ(s, source);
    ++restored;
  });
  source->RestorePool();
  // The second restore must not run the callback again, or one return would be counted twice.
  source->RestorePool();
  EXPECT_EQ(restored, 1);

  // Two instances are made ahead and both are popped; the third pop finds none left and makes a
  // new one, numbered after them.
  auto pool = RTC::Storage::RenderTextureCanvasSourcePool::CreatePool(source, "k", {}, 2);
  EXPECT_EQ(pool->PooledCount(), 2u);
  pool->Pop();
  pool->Pop();
  EXPECT_EQ(pool->Pop()->sceneObject()->name(), "T (3)");
}

TEST_F(RenderTextureCanvasTest, TheCanvasGrowsToTwoByTwoSectionsInARowWhenItemsDoNotFit) {
  Template("big", 204.7f, 204.7f);  // 2047 pixels: the largest a section takes
  Template("huge", 204.8f, 1);
  ZovTest::LogCapture log;
  auto first = RenderTextureCanvas::AddCanvasSource("grow", "npcportrait", "big");
  ASSERT_TRUE(first.IsOnCanvas());
  EXPECT_EQ(first.Id(), 1);
  auto group = RenderTextureCanvas::Instance()->GetCanvas("grow");
  EXPECT_EQ(group->PackerOf()->Size(), 2048);
  ASSERT_EQ(group->Sections().size(), 1u);
  EXPECT_EQ(RenderTextureCanvas::Instance()->transform()->position(), (Engine::Vector3{0, -20000, 0}));

  // Each item fills a section, since 2047 pixels and the gap make 2048. The second one doubles the
  // packer to 4096, which is split into two by two sections, though as scene objects these stand
  // in one row, 2048 units apart.
  auto second = RenderTextureCanvas::AddCanvasSource("grow", "npcportrait", "big");
  ASSERT_TRUE(second.IsOnCanvas());
  EXPECT_EQ(group->PackerOf()->Size(), 4096);
  ASSERT_EQ(group->Sections().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(group->Sections()[static_cast<size_t>(i)]->transform()->localPosition().x, 2048.0f * i);
  }
  // Sections that hold nothing are off with their textures released.
  int active = 0;
  for (const auto& s : group->Sections()) active += s->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 2);
  EXPECT_NE(first.CanvasTexture(), second.CanvasTexture());
  // Only the template's first request loads it.
  EXPECT_EQ(loads, (std::vector<std::string>{"9/big"}));

  // 204.8 units are 2048 pixels, one more than a section takes, so growing the canvas cannot help.
  EXPECT_FALSE(RenderTextureCanvas::AddCanvasSource("grow", "npcportrait", "huge").IsOnCanvas());
  EXPECT_TRUE(log.Contains("2048x10 pixels, a section holds less than 2048 at 10 pixels per unit"));
}

TEST_F(RenderTextureCanvasTest, RemovalsInOneFrameRepackOnceAtItsEndAndShrinkTheCanvas) {
  Template("small", 10, 10);  // 100 pixels
  Listener keep, a, b;
  auto kept = RenderTextureCanvas::AddCanvasSource("shrink", "npcportrait", "small");
  kept.AddListener(&keep);
  std::vector<RTC::RenderTextureCanvasItemHandler> others;
  for (int i = 0; i < 30; ++i) others.push_back(RenderTextureCanvas::AddCanvasSource("shrink", "npcportrait", "small"));
  auto group = RenderTextureCanvas::Instance()->GetCanvas("shrink");
  // With its gap an item takes 101 pixels: 512 holds 5 by 5 = 25 of them and 1024 holds 10 by 10.
  EXPECT_EQ(group->PackerOf()->Size(), 1024) << "31 items of 101 pixels with their gap do not fit 512";
  const int before = keep.changes;

  for (int i = 0; i < 29; ++i) {
    // An item that has had no listener yet stays on the canvas. The release comes when the last
    // listener leaves, so one is added just to be removed.
    others[static_cast<size_t>(i)].AddListener(&a);
    others[static_cast<size_t>(i)].RemoveListener(&a);
  }
  EXPECT_FALSE(others[0].IsOnCanvas());
  EXPECT_EQ(keep.changes, before) << "nothing moves before the end of the frame";
  EXPECT_TRUE(group->IsChangeCanvas());
  // The removals have only marked the canvas as changed; finishing the frame runs the repack that
  // the checks below rely on.
  StepFrame();
  EXPECT_EQ(keep.changes, before + 1) << "one repack for all the removals";
  EXPECT_EQ(group->PackerOf()->Size(), 512);
  EXPECT_FALSE(group->IsChangeCanvas());
  // What remains is the kept item and others[29], which the loop left out.
  EXPECT_EQ(group->Items().size(), 2u);

  // The last items gone: the packer is empty, every section goes back, the next starts at 512.
  others[29].AddListener(&b);
  others[29].RemoveListener(&b);
  kept.RemoveListener(&keep);
  StepFrame();
  EXPECT_EQ(group->PackerOf()->Size(), 0);
  EXPECT_TRUE(group->Sections().empty());
  auto again = RenderTextureCanvas::AddCanvasSource("shrink", "npcportrait", "small");
  EXPECT_EQ(group->PackerOf()->Size(), 512);
  EXPECT_EQ(again.Id(), 32) << "ids are never reused";
}

TEST_F(RenderTextureCanvasTest, AnItemLivesUntilItsLastListenerLeavesAndThenReportsReleased) {
  Template("portrait", 12.8f, 6.4f, {1, 1, 1, 1});
  Listener l;
  auto handle = RenderTextureCanvas::AddCanvasSource("life", "npcportrait", "portrait");
  const Engine::Rect uv = handle.UV();
  EXPECT_GT(uv.width, 0);
  EXPECT_EQ(handle.Border(), (Engine::Vector4{10, 10, 10, 10}));
  // Registrations are counted, not listeners: added twice, l has to be removed twice, so the item
  // survives the first removal.
  handle.AddListener(&l).AddListener(&l);
  handle.RemoveListener(&l);
  EXPECT_TRUE(handle.IsOnCanvas());
  int released = 0;
  handle.AddOnReleaseCanvasItem("test", [&](const std::string& name, int32_t id) {
    EXPECT_EQ(name, "life");
    EXPECT_EQ(id, 1);
    ++released;
  });
  Listener other;
  handle.AddListener(&other);
  handle.RemoveListener(&l);
  EXPECT_TRUE(handle.IsOnCanvas());
  // The last one leaving releases the item; it heard the release itself.
  handle.RemoveListener(&other);
  EXPECT_FALSE(handle.IsOnCanvas());
  EXPECT_EQ(released, 1);
  // A released handle still answers: id and border are kept, while the UV falls back to the whole
  // texture and the texture itself is gone.
  EXPECT_EQ(handle.Id(), 1);
  EXPECT_EQ(handle.UV(), (Engine::Rect{0, 0, 1, 1}));
  EXPECT_EQ(handle.Border(), (Engine::Vector4{10, 10, 10, 10}));
  EXPECT_FALSE(handle.CanvasTexture());
  // Changes on a released item do nothing.
  handle.AddListener(&l);
  EXPECT_EQ(l.changes, 0);

  // The instance went back to its pool and is handed out again.
  auto next = RenderTextureCanvas::AddCanvasSource("life", "npcportrait", "portrait");
  EXPECT_EQ(next.Id(), 2);
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(RenderTextureCanvasTest, FailedRequestsGiveAnEmptyHandleAndAreNotLoadedAgain) {
  ZovTest::LogCapture log;
  const struct {
    const char* canvas;
    const char* bundle;
    const char* name;
  } cases[] = {{"", "npcportrait", "x"}, {"c", "", "x"}, {"c", "npcportrait", ""}, {"c", "NpcPortrait", "x"},
               {"c", "npcportrait", "missing"}};
  for (const auto& c : cases) {
    // The first four requests fail before anything is loaded: an empty canvas, bundle or template
    // name, and a bundle name with different capitals. The last one does reach the loader.
    auto handle = RenderTextureCanvas::AddCanvasSource(c.canvas, c.bundle, c.name);
    EXPECT_FALSE(handle.IsOnCanvas()) << c.canvas << "/" << c.bundle << "/" << c.name;
    EXPECT_EQ(handle.Id(), 0);
    // An empty handle reports a zero rectangle, unlike a released one, which reports the whole
    // texture.
    EXPECT_EQ(handle.UV(), (Engine::Rect{0, 0, 0, 0}));
    EXPECT_EQ(handle.Border(), (Engine::Vector4{0, 0, 0, 0}));
    Listener l;
    handle.AddListener(&l).RemoveListener(&l);
  }
  EXPECT_TRUE(log.Has("RenderTextureCanvas: the canvas name is empty"));
  EXPECT_TRUE(log.Has("RenderTextureCanvas: no template missing in npcportrait"));
  // The failure is remembered: asked for again, the missing template causes no second load.
  RenderTextureCanvas::AddCanvasSource("c", "npcportrait", "missing");
  EXPECT_EQ(loads, (std::vector<std::string>{"9/missing"}));
  Engine::TemplateResources::Register("CanvasTest/plain", Engine::TemplateBuilder("plain").Make());
  RenderTextureCanvas::AddCanvasSource("c", "npcportrait", "plain");
  EXPECT_TRUE(log.Has("RenderTextureCanvas: the template plain has no Zov.Effect.RenderTextureCanvas.RenderTextureCanvasSource"));
  // Nothing happens for unknown ids or canvases.
  RenderTextureCanvas::RemoveCanvasItem("c", 99);
  RenderTextureCanvas::RemoveCanvasItem("nope", 1);
}

// A fit size over a source without width (or height) would scale it by an
// infinite ratio: refused before any size is computed from it.
TEST_F(RenderTextureCanvasTest, AFitSizeOnASourceWithoutWidthOrHeightIsRefused) {
  ZovTest::LogCapture log;
  // Matches the beginning of this one message, since a request can also fail for other reasons.
  // The log is cleared before each request so that an earlier refusal does not count.
  const auto refused = [&log] {
    for (const auto& line : log.Texts(Engine::LogLevel::Error))
      if (line.rfind("RenderTextureCanvas: a source without width or height cannot be fitted", 0) == 0) return true;
    return false;
  };
  Template("flat", 0, 3);
  Template("thin", 5, 0);
  // Each case fits along a side that is zero, such as 100 / 0 for the width of flat. Where both
  // sizes are given, one zero side is enough for a refusal.
  const struct {
    const char* name;
    int fitW, fitH;
  } cases[] = {{"flat", 100, 0}, {"flat", 100, 90}, {"thin", 0, 60}, {"thin", 100, 90}};
  for (const auto& c : cases) {
    log.Clear();
    auto handle = RenderTextureCanvas::AddCanvasSource("c", "npcportrait", c.name, c.fitW, c.fitH);
    EXPECT_FALSE(handle.IsOnCanvas()) << c.name << " " << c.fitW << "x" << c.fitH;
    EXPECT_TRUE(refused()) << c.name;
  }
  // Without a fit size the same source is no error of this kind.
  log.Clear();
  // thin is 5 units wide, so 100 pixels give the ratio 2 without dividing by its zero height.
  // Whether the request succeeds otherwise is not checked.
  RenderTextureCanvas::AddCanvasSource("c", "npcportrait", "thin", 100, 0);
  EXPECT_FALSE(refused()) << "the width it is fitted by exists";
}

TEST_F(RenderTextureCanvasTest, TheTextureRectangleCoversTheContentWithoutPaddingBottomUp) {
  auto object = Engine::SceneObject::Create("s");
  auto source = object->AddComponent<RenderTextureCanvasSource>();
  source->_size = {16, 10};
  source->_padding = {2, 0, 2, 0};
  RTC::CanvasSection::RenderTextureCanvasItem item(1, "c", source, 0, 0);
  // The padded width is 16 + 2 + 2 = 20 units, so the content starts at 0.1 + 0.2 * 2 / 20 = 0.12
  // and is 0.2 * 16 / 20 = 0.16 wide. The canvas rectangle counts y from the top, the UV from the
  // bottom: 1 - 0.5 - 0.125 = 0.375.
  item.SetTexture(nullptr, {0.1f, 0.5f, 0.2f, 0.125f}, {0, 0, 0});
  EXPECT_NEAR(item.UV().x, 0.12f, 1e-6);
  EXPECT_NEAR(item.UV().width, 0.16f, 1e-6);
  EXPECT_NEAR(item.UV().y, 0.375f, 1e-6);

  // Without padding just y differs from the canvas rectangle, and these fractions are exact in a
  // float, so they are compared for equality.
  source->_padding = {0, 0, 0, 0};
  item.SetTexture(nullptr, {0.25f, 0.5f, 0.25f, 0.125f}, {0, 0, 0});
  EXPECT_EQ(item.UV(), (Engine::Rect{0.25f, 0.375f, 0.25f, 0.125f}));
}

}  // namespace
