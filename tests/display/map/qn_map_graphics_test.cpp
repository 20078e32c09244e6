// The galaxy map's own graphics: the geometry they build, the values they
// hand their shaders, and what a missing shader or texture leaves behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "data/store/formulas/production_formulas.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "display/display_shaders.h"
#include "display/map/qn_line.h"
#include "display/map/qn_map_grid.h"
#include "display/map/qn_map_procedural_tool.h"
#include "display/map/qn_post_process_effect.h"
#include "platform/draw/scene_drawing.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/shader.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/widget_png.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// These tests build the map's grids, boards, circles and path lines, run its screen effect, and
// compare meshes, property blocks, materials and recorded blits with values worked out by hand.
// The last one draws a whole sector to an image and samples its pixels. Shaders, the resource path
// and the effect's materials are global state that several tests change on purpose. The fixture
// therefore sets the path and the shaders before each test, and restores the shaders and drops the
// materials after it. Most components do their work when enabled, so settings are usually made on
// an inactive object first.
class QNMapGraphicsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The path is relative, so the textures are found only when the tests run from the directory
    // that holds the assets.
    Engine::Application::SetResourcesPath("assets/resources");
    Zov::Scene::Display::RegisterBuiltInShaders();
  }
  void TearDown() override {
    // A test may have removed a shader, and the effect's materials outlive the object that made
    // them. Both are reset here so that the next test doesn't inherit them.
    Zov::Scene::Display::RegisterBuiltInShaders();
    QNPostProcessEffect::CleanMaterials();
    LoopFixture::TearDown();
  }
  static std::shared_ptr<Engine::Mesh> MeshOf(const Engine::Ref<Engine::SceneObject>& o) {
    return o->GetComponent<Engine::MeshFilter>()->mesh;
  }
  // Captures messages for the whole test, so tests with several cases clear it before each one;
  // otherwise a line from an earlier case could satisfy a later check.
  ZovTest::LogCapture log;
};

TEST_F(QNMapGraphicsTest, TheDirectionGridPlaneFadesRedTowardTheCentreCell) {
  // Colours are listed in vertex order: top left, top right, bottom left, bottom right. Directions
  // 0 to 7 go row by row through the eight cells around a centre cell, and red marks the corners
  // that touch it. Direction 0 is the top left cell, so only its bottom right corner, vertex 3, is
  // red. Direction 1 lies above the centre, so both bottom corners are red. The values 8 and -1
  // name no neighbour and give plain white.
  const Color r{1, 0, 0, 1}, k{0, 0, 0, 1}, w{1, 1, 1, 1};
  struct Case {
    int direction;
    std::vector<Color> colors;
    // The diagonal matters in the corner cells. It joins the two corners beside the red one, so
    // red stays inside a single triangle and fades evenly. Directions 0 and 7 have red at vertex 3
    // or 0 and need the split from 1 to 2; red at vertex 1 or 2 suits the split from 0 to 3.
    std::vector<int> triangles;
  } cases[] = {
      {0, {k, k, k, r}, {1, 2, 0, 1, 3, 2}}, {1, {k, k, r, r}, {0, 1, 3, 0, 3, 2}}, {2, {k, k, r, k}, {0, 1, 3, 0, 3, 2}},
      {3, {k, r, k, r}, {0, 1, 3, 0, 3, 2}}, {4, {r, k, r, k}, {0, 1, 3, 0, 3, 2}}, {5, {k, r, k, k}, {0, 1, 3, 0, 3, 2}},
      {6, {r, r, k, k}, {0, 1, 3, 0, 3, 2}}, {7, {r, k, k, k}, {1, 2, 0, 1, 3, 2}}, {8, {w, w, w, w}, {0, 1, 3, 0, 3, 2}},
      {-1, {w, w, w, w}, {0, 1, 3, 0, 3, 2}},
  };
  for (const auto& c : cases) {
    auto plane = QNMapProceduralTool::CreateGridPlane(std::make_shared<Engine::Material>("grid"), c.direction);
    auto mesh = MeshOf(plane);
    EXPECT_EQ(mesh->name, "QN Outter Grid Plane");
    EXPECT_EQ(mesh->colors, c.colors) << c.direction;
    EXPECT_EQ(*mesh->triangles, c.triangles) << c.direction;
    EXPECT_EQ(mesh->vertices, (std::vector<Vector3>{{0, 0, 12000}, {12000, 0, 12000}, {0, 0, 0}, {12000, 0, 0}}));
    EXPECT_EQ(mesh->uv, (std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    Engine::DestroyImmediate(plane);
  }
}

TEST_F(QNMapGraphicsTest, ASpriteSheetBillboardShowsItsCellFromTheTopLeft) {
  // The board extends 2 and 1 to each side of its centre, so it is 4 wide and 2 deep. The sheet
  // has 4 columns and 2 rows. Cell 5 is column 5 % 4 = 1 and row 5 / 4 = 1 counted from the top,
  // which gives u from 0.25 to 0.5 and v from 0 to 0.5.
  auto board = QNMapProceduralTool::Billboard(std::make_shared<Engine::Material>("b"), 2, 1, 4, 2, 5, "Board");
  EXPECT_EQ(board->name(), "Board");
  EXPECT_EQ(MeshOf(board)->uv, (std::vector<Vector2>{{0.25f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0}, {0.5f, 0}}));
  EXPECT_EQ(MeshOf(board)->vertices, (std::vector<Vector3>{{-2, 0, 1}, {2, 0, 1}, {-2, 0, -1}, {2, 0, -1}}));
  // With zero columns and rows the cell number 3 has no effect, and nothing is divided by zero.
  auto whole = QNMapProceduralTool::Billboard(std::make_shared<Engine::Material>("b"), 1, 1, 0, 0, 3, "Whole");
  EXPECT_EQ(MeshOf(whole)->uv, (std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}})) << "no sheet: the whole image";
}

TEST_F(QNMapGraphicsTest, BoardSetsShareOneMeshAndGrowTheirBoundsByTheBoardSize) {
  auto empty = QNMapProceduralTool::CreateBillboard({}, 4);
  EXPECT_TRUE(empty->vertices.empty());
  // With no points the bounds still reach half the board size, 4 / 2 = 2, around the origin.
  EXPECT_EQ(empty->boundsMin, (Vector3{-2, -2, -2}));
  EXPECT_EQ(empty->boundsMax, (Vector3{2, 2, 2}));

  const std::vector<Vector3> points{{1, 0, 1}, {10, 0, -5}};
  auto plain = QNMapProceduralTool::CreateBillboard(points, 2);
  EXPECT_EQ(plain->vertices.size(), 8u);
  // The second board repeats the first one's index pattern with 4 added, its first vertex.
  EXPECT_EQ(*plain->triangles, (std::vector<int>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5}));
  // Bounds go half a board, here 1, beyond the outermost points on each axis. X runs from 1 to 10
  // and becomes 0 to 11, z runs from -5 to 1 and becomes -6 to 2. Height grows as well, although
  // both points lie at 0.
  EXPECT_EQ(plain->boundsMin, (Vector3{0, -1, -6}));
  EXPECT_EQ(plain->boundsMax, (Vector3{11, 1, 2}));
  // The four numbers are a scale and an offset for the texture coordinates. Scale 1 with offset 0
  // changes nothing. With scale 0.5 and offset (0.5, 0) the first corner (0, 1) becomes (0.5,
  // 0.5).
  EXPECT_EQ(QNMapProceduralTool::CreateBillboard(points, 2, true, {1, 1, 0, 0})->uv, plain->uv);
  EXPECT_EQ(QNMapProceduralTool::CreateBillboard(points, 2, true, {0.5f, 0.5f, 0.5f, 0})->uv[0], (Vector2{0.5f, 0.5f}));
}

TEST_F(QNMapGraphicsTest, TheAreaCircleTakesItsArgumentAsADiameterAndLiesAtHeightZero) {
  auto owner = Engine::SceneObject::Create("owner");
  owner->transform()->position({40, 30, -20});
  auto circle = QNMapProceduralTool::CreateAreaCircleLine(std::make_shared<Engine::Material>("c"), 10, 0.5f, 4, owner->transform(), false);
  auto line = circle->GetComponent<Engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 4);
  // Diameter 10 gives radius 5, and four points lie 90 degrees apart starting on the x axis. The
  // first point isn't repeated at the end, so the loop flag has to close the ring.
  const Vector3 corners[] = {{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(line->GetPosition(i), corners[i]) << i;
  EXPECT_TRUE(line->loop);
  EXPECT_FALSE(line->useWorldSpace);
  // The last argument decides the height: false drops the circle to 0 whatever the owner's height,
  // true keeps the owner's 30.
  EXPECT_EQ(circle->transform()->position(), (Vector3{40, 0, -20}));
  auto raised = QNMapProceduralTool::CreateAreaCircleLine(std::make_shared<Engine::Material>("c"), 10, 0.5f, 0, owner->transform(), true);
  EXPECT_EQ(raised->transform()->position(), (Vector3{40, 30, -20}));
  // Zero segments still give an object with a renderer, only without points.
  EXPECT_EQ(raised->GetComponent<Engine::LineRenderer>()->positionCount(), 0);
}

TEST_F(QNMapGraphicsTest, TheDistanceGridAnchorsItsPatternToTheWorldAndDropsWhatAMissingShaderNeeds) {
  auto owner = Engine::SceneObject::Create("station");
  owner->transform()->position({250, 0, -100});
  owner->SetActive(false);
  auto grid = owner->AddComponent<QNMapDistanceBasedGrid>();
  grid->color = {0, 1, 0, 1};
  owner->SetActive(true);
  ASSERT_TRUE(grid->plane);
  // The coordinates are the world position divided by 100: the first corner at x 237.5 and z -87.5
  // gives 2.375 and -0.875. Patches of different stations therefore continue one pattern wherever
  // they stand. The patch is 25 units wide, centred on the station at 250, -100.
  EXPECT_EQ(grid->mf->mesh->uv,
            (std::vector<Vector2>{{2.375f, -0.875f}, {2.625f, -0.875f}, {2.375f, -1.125f}, {2.625f, -1.125f}}));
  EXPECT_EQ(grid->mf->mesh->vertices[0], (Vector3{237.5f, 0, -87.5f}));
  auto circle = grid->circle->GetComponent<Engine::LineRenderer>();
  EXPECT_TRUE(circle->propertyBlock().GetTexture("_MainTex")) << "the MapLine texture";
  EXPECT_EQ(circle->propertyBlock().GetColor("_Color"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0u);

  owner->SetActive(false);
  // The removed children are counted only after a frame has passed, whereas the enable below
  // builds the new ones at once.
  StepFrame();
  EXPECT_EQ(owner->transform()->childCount(), 0);
  owner->SetActive(true);
  EXPECT_EQ(owner->transform()->childCount(), 2) << "the patch and the circle, built again";
}

// The set-up goes in order: the patch, then the circle, then the grid coordinates. A missing
// shader stops it at its own step. Without the patch shader nothing is built; without the circle
// shader the patch exists but has no coordinates yet.
TEST_F(QNMapGraphicsTest, AMissingShaderIsAnInvalidArgumentThatEndsTheSetUp) {
  struct Case {
    const char* shader;
    bool plane, circle, coordinates;
  } cases[] = {
      {QNMapDistanceBasedGrid::kShaderName, false, false, false},
      {QNMapDistanceBasedGrid::kCircleShaderName, true, false, false},
  };
  for (const auto& c : cases) {
    log.Clear();
    Engine::Shader::Remove(c.shader);
    auto owner = Engine::SceneObject::Create("station");
    // The owner is active, so adding the component runs the set-up immediately and the results can
    // be read on the next line.
    auto grid = owner->AddComponent<QNMapDistanceBasedGrid>();
    EXPECT_EQ(static_cast<bool>(grid->plane), c.plane) << c.shader;
    EXPECT_EQ(static_cast<bool>(grid->circle), c.circle) << c.shader;
    if (grid->plane) {
      EXPECT_TRUE(grid->plane->GetComponent<Engine::MeshFilter>()->mesh->uv.empty());
    }
    EXPECT_TRUE(log.Contains(std::string("The shader ") + c.shader + " is missing")) << c.shader;
    // The shader is put back so that the next case lacks only its own.
    Zov::Scene::Display::RegisterBuiltInShaders();
  }
  log.Clear();
  Engine::Shader::Remove(QNMapGrid::kShaderName);
  auto owner = Engine::SceneObject::Create("map");
  owner->AddComponent<QNMapGrid>();
  EXPECT_EQ(owner->transform()->childCount(), 0);
  EXPECT_TRUE(log.Contains("The grid shader Hidden/QN Shader/Map Grid is missing"));
}

TEST_F(QNMapGraphicsTest, AMissingOrUndecodableLineTextureLeavesTheCircleBareUntilItIsFound) {
  // The process id in the name keeps test runs at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("zov_qn_mapline_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Shader/Images");
  struct Case {
    const char* what;
    bool file;
    const char* line;
  } cases[] = {
      {"missing", false, "The texture MapLine is missing"},
      {"not an image", true, "bad_cast"},
  };
  for (const auto& c : cases) {
    log.Clear();
    // The missing case has to come first, since this file stays in the directory once it has been
    // written.
    if (c.file) std::ofstream(dir / "Shader/Images/MapLine.png") << "not a png";
    Engine::Application::SetResourcesPath(dir.string());
    auto owner = Engine::SceneObject::Create("station");
    auto grid = owner->AddComponent<QNMapDistanceBasedGrid>();
    ASSERT_TRUE(grid->plane && grid->circle) << c.what;
    // The failure comes after the patch got its colour and before the circle got anything. So the
    // patch keeps its block while the circle's block and the grid coordinates stay empty.
    EXPECT_TRUE(grid->plane->GetComponent<Engine::MeshRenderer>()->propertyBlock().HasColor("_Color"))
        << c.what << ": the patch keeps its block";
    EXPECT_TRUE(grid->circle->GetComponent<Engine::LineRenderer>()->propertyBlock().isEmpty()) << c.what;
    EXPECT_TRUE(grid->mf->mesh->uv.empty()) << c.what << ": no grid coordinates";
    EXPECT_TRUE(log.Contains(c.line)) << c.what;
  }

  // Nothing was kept: the next enable looks for the texture again.
  Engine::Application::SetResourcesPath("assets/resources");
  auto owner = Engine::SceneObject::Create("station");
  auto grid = owner->AddComponent<QNMapDistanceBasedGrid>();
  EXPECT_TRUE(grid->circle->GetComponent<Engine::LineRenderer>()->propertyBlock().GetTexture("_MainTex"));
  EXPECT_FALSE(grid->mf->mesh->uv.empty());
  std::filesystem::remove_all(dir);
}

TEST_F(QNMapGraphicsTest, TheMapGridLaysOneTileAgainAfterEveryEnable) {
  auto owner = Engine::SceneObject::Create("map");
  owner->SetActive(false);
  owner->AddComponent<QNMapGrid>()->gridColor = {0.2f, 0.4f, 1, 1};
  owner->SetActive(true);
  // The second round repeats the checks on the tile built by the enable at the end of the first,
  // so colour and tiling must survive the rebuild. One child means that the old tile didn't stay
  // behind.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(owner->transform()->childCount(), 1);
    auto tile = owner->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(tile->name(), "QN Grid Plane(Clone) x0-y0");
    const auto& material = *tile->GetComponent<Engine::MeshRenderer>()->material;
    EXPECT_EQ(material.GetVector("_MainTex_ST").x, 1200.0f);
    EXPECT_EQ(material.GetColor("_Color"), (Color{0.2f, 0.4f, 1, 1}));
    owner->SetActive(false);
    StepFrame();
    EXPECT_EQ(owner->transform()->childCount(), 0);
    owner->SetActive(true);
  }
}

// Every map grid draws with the one shared material, so the grid enabled last
// sets the texture and colour of all of them; the distance grids share theirs
// too and keep their own values in property blocks.
TEST_F(QNMapGraphicsTest, MapGridsDrawWithOneSharedMaterialThatTheLastEnabledGridSets) {
  // Enables a grid with its own colour and texture and returns its tile's renderer, which shows
  // the material the tile really draws with.
  auto Grid = [](const char* name, Color color, std::shared_ptr<Engine::Texture> texture) {
    auto owner = Engine::SceneObject::Create(name);
    owner->SetActive(false);
    auto grid = owner->AddComponent<QNMapGrid>();
    grid->gridColor = color;
    grid->gridTexture = std::move(texture);
    owner->SetActive(true);
    return owner->transform()->GetChild(0)->sceneObject()->GetComponent<Engine::MeshRenderer>();
  };
  const auto firstTexture = std::make_shared<Engine::Texture2D>(2, 2);
  const auto lastTexture = std::make_shared<Engine::Texture2D>(4, 4);
  auto first = Grid("first", {1, 0, 0, 1}, firstTexture);
  auto last = Grid("last", {0, 0, 1, 1}, lastTexture);
  ASSERT_TRUE(first->material.Shared());
  // This compares pointers: both tiles hold the same material object. So the first renderer
  // reports the last grid's blue and texture, not its own red.
  EXPECT_EQ(first->material.Shared(), last->material.Shared());
  EXPECT_EQ(first->material.Shared()->GetColor("_Color"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(first->material.Shared()->mainTexture(), lastTexture);

  auto a = Engine::SceneObject::Create("a")->AddComponent<QNMapDistanceBasedGrid>();
  auto b = Engine::SceneObject::Create("b")->AddComponent<QNMapDistanceBasedGrid>();
  a->color = {1, 0, 0, 1};
  for (const auto& grid : {a, b}) ASSERT_TRUE(grid->plane && grid->circle);
  const auto patch = [](const Engine::Ref<QNMapDistanceBasedGrid>& g) {
    return g->plane->GetComponent<Engine::MeshRenderer>()->material.Shared();
  };
  const auto ring = [](const Engine::Ref<QNMapDistanceBasedGrid>& g) {
    return g->circle->GetComponent<Engine::LineRenderer>()->material.Shared();
  };
  ASSERT_TRUE(patch(a) && ring(a));
  EXPECT_EQ(patch(a), patch(b));
  EXPECT_EQ(ring(a), ring(b));
  // Patch and circle use different shaders, so they can't share one material with each other.
  EXPECT_NE(patch(a), ring(a));
}

TEST_F(QNMapGraphicsTest, APathLineFadesItsEndsAndSweepsAtTheFleetsPace) {
  struct Case {
    Vector3 end;
    std::vector<uint8_t> alphas;
  } cases[] = {
      {{3.2f, 0, 0}, {255, 255, 255, 255}},
      {{0, 0, 10}, {0, 128, 255, 255, 255, 255, 255, 255, 128, 0}},
  };
  for (const auto& c : cases) {
    auto object = Engine::SceneObject::Create("path");
    object->AddComponent<Engine::LineRenderer>();
    auto line = object->AddComponent<QNLine>();
    // The third point lies far away but doesn't add to the length: only the distance between the
    // first two sets the width of the texture.
    line->Init("fleet-1", {{0, 0, 0}, c.end, {50, 0, 50}}, {1, 0.5f, 0, 1});
    EXPECT_EQ(line->id(), "fleet-1");
    ASSERT_EQ(line->fadeTexture->width(), static_cast<int>(c.alphas.size()));
    for (size_t x = 0; x < c.alphas.size(); ++x) {
      EXPECT_EQ(line->fadeTexture->GetPixel32(static_cast<int>(x), 0).a, c.alphas[x]) << x;
    }
    EXPECT_EQ(line->Mpb().GetTexture("_GrTex"), line->fadeTexture);
  }
  auto object = Engine::SceneObject::Create("path");
  auto renderer = object->AddComponent<Engine::LineRenderer>();
  auto line = object->AddComponent<QNLine>();
  line->Init("fleet-2", {{0, 0, 0}, {10, 0, 0}}, Color::white());
  line->uv_factor = 2;
  // 0.04 a frame: the end is reached after about 250 frames (5 seconds).
  int reachedAt = -1;
  bool restarted = false;
  for (int i = 0; i < 270; ++i) {
    StepFrame(0.02);
    // The sweep starts over at the end, so waiting for exactly 10 could miss it. The threshold is
    // just over one step of 0.04 short of it.
    if (reachedAt < 0 && line->uv.x >= 9.95f) reachedAt = i;
    if (reachedAt >= 0 && line->uv.x < 0.1f) restarted = true;
  }
  EXPECT_NEAR(reachedAt, 249, 2);
  EXPECT_TRUE(restarted);
  EXPECT_EQ(renderer->propertyBlock().GetVector("_UV").z, 10.0f);
  // A stalled frame moves the sweep by the smoothed frame time, not by the
  // whole stall: 2 x (0.02 + (0.3 - 0.02) x 0.2).
  line->uv.x = 1;
  StepFrame(0.3);
  EXPECT_NEAR(line->uv.x, 1 + 2 * (0.02 + 0.28 * 0.2), 1e-3);
  // Without game settings the base speed is unusable: the pace stays finite.
  line->ResetLineSpeed(12);
  EXPECT_FLOAT_EQ(line->uv_factor, 2.0f);

  // With them the pace is half a unit a second at the base fleet speed.
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"0.04"}])", false);
  // The base speed is read back rather than written down here, so the ratios below hold however
  // the formula derives it from the setting.
  const float base = Zov::Data::Formula::Common::BaseFleetSpeed();
  ASSERT_GT(base, 0.0f);
  // The pace is 0.5 x speed / base speed: twice the base speed gives 1.0, half of it 0.25.
  for (const auto& [speed, pace] : {std::pair{1.0f, 0.5f}, std::pair{2.0f, 1.0f}, std::pair{0.5f, 0.25f}}) {
    line->ResetLineSpeed(base * speed);
    EXPECT_FLOAT_EQ(line->uv_factor, pace) << speed << " x the base speed";
  }
}

// Path points come from fleet data: a far or damaged end point must not make
// a fade texture of millions of texels (one per world unit of the line).
TEST_F(QNMapGraphicsTest, AVeryLongPathKeepsItsFadeTextureWithinOneTextureSide) {
  // Both lengths are above the limit of 16384. At one texel per unit the second would need ten
  // million texels.
  for (float far : {100000.0f, 1e7f}) {
    auto object = Engine::SceneObject::Create("path");
    object->AddComponent<Engine::LineRenderer>();
    auto line = object->AddComponent<QNLine>();
    line->Init("fleet-far", {{0, 0, 0}, {far, 0, 0}}, Color::white());
    const int width = line->fadeTexture->width();
    EXPECT_LE(width, 16384) << far;
    // Five texels are the least that hold two faded ends of two texels and an opaque middle, which
    // is what the three pixel checks below rely on.
    EXPECT_GE(width, 5) << far;
    EXPECT_EQ(line->fadeTexture->GetPixel32(0, 0).a, 0) << far;
    EXPECT_EQ(line->fadeTexture->GetPixel32(width - 1, 0).a, 0) << far;
    EXPECT_EQ(line->fadeTexture->GetPixel32(width / 2, 0).a, 255) << far;
    EXPECT_EQ(line->uv.z, far) << "the shader still gets the whole length";
  }
}

TEST_F(QNMapGraphicsTest, TheBloomPyramidFollowsTheScreenHeight) {
  struct Case {
    int height;
    float radius;
    int iterations;
    float sampleScale;
    // One downsample more than the iterations, one upsample fewer, and the final composition: 3 +
    // 1 + 1 for two iterations, 2 + 0 + 1 for one.
    size_t blits;  // downsamples, upsamples, the final composition
  } cases[] = {
      {1080, 1.5f, 2, 1.0774f, 3 + 1 + 1},
      {480, 1.0f, 1, 1.4069f, 2 + 0 + 1},
  };
  for (const auto& c : cases) {
    // The resolution has to be set before the camera is activated, since the pyramid values are
    // already worked out by the enable.
    Engine::Screen::SetResolution(c.height * 16 / 9, c.height);
    auto camera = Engine::SceneObject::Create("camera");
    camera->AddComponent<Engine::Camera>();
    camera->SetActive(false);
    auto effect = camera->AddComponent<QNPostProcessEffect>();
    effect->bloomRadius = c.radius;
    camera->SetActive(true);
    EXPECT_EQ(effect->iterations, c.iterations) << c.height;
    EXPECT_NEAR(effect->sampleScale, c.sampleScale, 1e-3) << c.height;
    // Blits are recorded globally, so the list is emptied to count this one render alone.
    Engine::Graphics::ClearBlits();
    auto source = std::make_shared<Engine::RenderTexture>(c.height * 16 / 9, c.height, 0);
    Engine::RenderImageEffects(*camera->GetComponent<Engine::Camera>().Get(), source, nullptr);
    EXPECT_EQ(Engine::Graphics::Blits().size(), c.blits) << c.height;
    EXPECT_EQ(Engine::Graphics::Blits().back().pass, -1);
    EXPECT_TRUE(Engine::Graphics::Blits().back().material->IsKeywordEnabled("BLOOM"));
    EXPECT_EQ(Engine::Graphics::TemporariesInUse(), 0) << "every temporary goes back";
    Engine::DestroyImmediate(camera);
  }
}

TEST_F(QNMapGraphicsTest, TheUberValuesFollowTheSettingsOnlyWhenInitialised) {
  Engine::Screen::SetResolution(1920, 1080);
  auto camera = Engine::SceneObject::Create("camera");
  camera->SetActive(false);
  auto effect = camera->AddComponent<QNPostProcessEffect>();
  effect->patternDistortion = true;
  effect->distortionTexture = std::make_shared<Engine::Texture2D>(1024, 512);
  camera->SetActive(true);
  const Engine::Vector4 t = QNPostProcessEffect::blurMaterial().GetVector("_Threshold");
  // These values fit a soft knee k of 0.40001 below a threshold of 1: y is 1 - k, z is 2k and w is
  // 0.25 / k.
  EXPECT_NEAR(t.y, 0.59999f, 1e-4);
  EXPECT_NEAR(t.z, 0.80002f, 1e-4);
  EXPECT_NEAR(t.w, 0.62498f, 1e-4);
  const Engine::Vector4 offset = QNPostProcessEffect::material().GetVector("_DistortionOffset");
  // The texture is fitted to the screen by their aspect ratios: (1920 / 1080) / (1024 / 512) =
  // 0.889. The rest is split evenly to centre it: (1 - 0.889) / 2 = 0.056.
  EXPECT_NEAR(offset.x, 0.889f, 1e-3);
  EXPECT_NEAR(offset.z, 0.056f, 1e-3);
  EXPECT_TRUE(QNPostProcessEffect::material().IsKeywordEnabled("DISTORTION"));
  // Changing a setting on an enabled effect does nothing by itself. It reaches the material only
  // when the effect type really changes, which applies all the settings and swaps the BLOOM and
  // BLUR keywords.
  effect->vignette = true;
  effect->SetEffect(QNPostProcessEffect::bloomOrBlur::BLOOM);
  EXPECT_FALSE(QNPostProcessEffect::material().IsKeywordEnabled("VIGNETTE")) << "the same type applies nothing";
  effect->SetEffect(QNPostProcessEffect::bloomOrBlur::BLUR);
  EXPECT_TRUE(QNPostProcessEffect::material().IsKeywordEnabled("VIGNETTE"));
  EXPECT_TRUE(QNPostProcessEffect::material().IsKeywordEnabled("BLUR"));
  EXPECT_FALSE(QNPostProcessEffect::material().IsKeywordEnabled("BLOOM"));
}

// The blur works at half and quarter size and hands the uber pass its
// half-size result.
TEST_F(QNMapGraphicsTest, TheBlurDownsamplesTwiceAndUpsamplesOnce) {
  Engine::Screen::SetResolution(1920, 1080);
  auto camera = Engine::SceneObject::Create("camera");
  camera->AddComponent<Engine::Camera>();
  camera->SetActive(false);
  auto effect = camera->AddComponent<QNPostProcessEffect>();
  // The type is chosen before the activation, so the enable sets up the blur directly and no
  // switch is involved.
  effect->BloomOrBlur = QNPostProcessEffect::bloomOrBlur::BLUR;
  effect->blurIntensity = 3;
  camera->SetActive(true);
  EXPECT_EQ(QNPostProcessEffect::blurMaterial().GetFloat("_Blur"), 3.0f);
  Engine::Graphics::ClearBlits();
  auto source = std::make_shared<Engine::RenderTexture>(1920, 1080, 0);
  Engine::RenderImageEffects(*camera->GetComponent<Engine::Camera>().Get(), source, nullptr);
  const auto& blits = Engine::Graphics::Blits();
  ASSERT_EQ(blits.size(), 4u);
  // Pass 3 halves the image twice, from 1920 x 1080 to 960 x 540 and then 480 x 270. Pass 4 brings
  // it back to 960 x 540. The fourth blit is the final one and is checked through its material
  // below.
  const std::tuple<int, int, int> steps[] = {{3, 960, 540}, {3, 480, 270}, {4, 960, 540}};
  for (size_t i = 0; i < 3; ++i) {
    const auto [pass, w, h] = steps[i];
    EXPECT_EQ(blits[i].pass, pass) << i;
    EXPECT_EQ(blits[i].destination->width(), w) << i;
    EXPECT_EQ(blits[i].destination->height(), h) << i;
  }
  EXPECT_EQ(blits[3].material->GetTexture("_BaseTex"), blits[2].destination) << "the uber pass gets the result";
  EXPECT_TRUE(blits[3].material->IsKeywordEnabled("BLUR"));
  EXPECT_EQ(Engine::Graphics::TemporariesInUse(), 0);
  Engine::DestroyImmediate(camera);
}

// Without one of its shaders the effect shows the camera image unprocessed,
// and a frame that stops half-way still gives back what it took from the
// temporary pool: one screen-sized texture a frame would pile up otherwise.
TEST_F(QNMapGraphicsTest, AMissingShaderShowsTheCameraImageAndKeepsNoTemporary) {
  Engine::Screen::SetResolution(1920, 1080);
  for (const char* missing : {QNPostProcessEffect::kBlurShader, QNPostProcessEffect::kUberShader}) {
    SCOPED_TRACE(missing);
    Zov::Scene::Display::RegisterBuiltInShaders();
    // The materials are dropped after the shaders are restored and before one is removed. A
    // material kept from the previous round would still have its shader, and the failure wouldn't
    // show.
    QNPostProcessEffect::CleanMaterials();
    Engine::Shader::Remove(missing);
    // A capture of its own for each round, so that the message must come from this round's
    // activation.
    ZovTest::LogCapture missingLog;
    auto camera = Engine::SceneObject::Create("camera");
    camera->AddComponent<Engine::Camera>();
    camera->SetActive(false);
    camera->AddComponent<QNPostProcessEffect>();
    camera->SetActive(true);
    EXPECT_TRUE(missingLog.Contains(std::string("The shader ") + missing + " is missing"));
    auto source = std::make_shared<Engine::RenderTexture>(1920, 1080, 0);
    // Several frames are rendered because a texture that is not given back would add up from one
    // to the next.
    for (int frame = 0; frame < 3; ++frame) {
      Engine::Graphics::ClearBlits();
      Engine::RenderImageEffects(*camera->GetComponent<Engine::Camera>().Get(), source, nullptr);
      ASSERT_FALSE(Engine::Graphics::Blits().empty());
      // A blit without a material is a plain copy, and its source must be the camera image itself,
      // not a half-processed temporary.
      EXPECT_FALSE(Engine::Graphics::Blits().back().material) << "the image goes through as it is";
      EXPECT_EQ(Engine::Graphics::Blits().back().source, source);
    }
    EXPECT_EQ(Engine::Graphics::TemporariesInUse(), 0) << "every temporary goes back";
    Engine::DestroyImmediate(camera);
  }
}

TEST_F(QNMapGraphicsTest, AFieldSectorDrawnFromAboveShowsGridPathsAndObjects) {
  auto sector = Engine::SceneObject::Create("sector");
  sector->SetActive(false);
  auto grid = Engine::SceneObject::Create("grid");
  grid->transform()->SetParent(sector->transform());
  grid->AddComponent<QNMapGrid>()->gridColor = {0.25f, 0.35f, 0.6f, 1};

  auto station = Engine::SceneObject::Create("station");
  station->transform()->SetParent(sector->transform());
  // The station is placed before the sector is activated, because the patch takes its pattern from
  // the world position at the enable.
  station->transform()->position({60, 0, 50});
  station->AddComponent<QNMapDistanceBasedGrid>()->color = {0.3f, 1, 0.4f, 1};
  sector->SetActive(true);

  auto path = Engine::SceneObject::Create("path");
  path->transform()->SetParent(sector->transform());
  path->AddComponent<Engine::LineRenderer>()->widthMultiplier = 0.6f;
  path->AddComponent<QNLine>()->Init("fleet", {{60, 0, 50}, {140, 0, 110}}, {1, 0.6f, 0.1f, 1});

  auto boards = Engine::SceneObject::Create("planets");
  boards->transform()->SetParent(sector->transform());
  auto mesh = QNMapProceduralTool::CreateBillboard({{140, 0, 110}, {30, 0, 130}, {170, 0, 30}}, 8);
  // The second coordinate set holds each corner's offset from its point: half the board size of 8,
  // in the corner order of the quads. Three boards with four corners need 12 entries.
  mesh->uv2 = std::vector<Vector2>(12);
  for (size_t i = 0; i < 12; i += 4) {
    mesh->uv2[i] = {-4, 4};
    mesh->uv2[i + 1] = {4, 4};
    mesh->uv2[i + 2] = {-4, -4};
    mesh->uv2[i + 3] = {4, -4};
  }
  boards->AddComponent<Engine::MeshFilter>()->mesh = mesh;
  auto renderer = boards->AddComponent<Engine::MeshRenderer>();
  Engine::MaterialPropertyBlock tint;
  tint.SetColor("_Color", {0.9f, 0.8f, 0.3f, 1});
  renderer->SetPropertyBlock(tint);

  Widgets::MapDrawing drawing(Engine::Rect(0, 0, 200, 160), 4);
  Widgets::DrawSceneFromAbove(drawing, {sector});
  const std::string file = ZovTest::DrawingPath("field_sector_from_above");
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  ASSERT_TRUE(drawing.WritePng(file));
  // Samples are given as x and z, so this one is the centre of the second board.
  const Color board = drawing.ColorAt({30, 130});
  EXPECT_GT(board.r, 0.8f) << "a planet board in its tint";
  // The point halfway along the path: (60 + 140) / 2 = 100 and (50 + 110) / 2 = 80.
  const Color onPath = drawing.ColorAt({100, 80});
  EXPECT_GT(onPath.r, 0.9f) << "the path line";
  // At z 75 no horizontal grid line is near, since they run at multiples of 10. The two samples
  // differ only in x: 10 lies on a vertical line, 15 midway between two. Comparing them with each
  // other tests the contrast without fixing an exact shade.
  const Color gridLine = drawing.ColorAt({10, 75});
  const Color between = drawing.ColorAt({15, 75});
  EXPECT_GT(gridLine.b, between.b + 0.15f) << "a grid line every 10 units";
  EXPECT_LT(between.b, 0.2f) << "the background between grid lines";
}

}  // namespace
