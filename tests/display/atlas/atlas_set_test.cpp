// The atlas building tool, the atlas sets it feeds and the material manager
// that binds models to their pages.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "data/state/signal_records.h"
#include "core/util/game/bundle_define.h"
#include "data/store/manager.h"
#include "display/atlas/atlas_base.h"
#include "display/atlas/atlas_texture_packer.h"
#include "display/display_seams.h"
#include "display/display_shaders.h"
#include "display/material_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/texture2d.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using Zov::Utility::Atlas::AtlasBase;
using Zov::Utility::Atlas::AtlasDefine;
using Zov::Utility::Atlas::AtlasPacker;
using Zov::Utility::Atlas::AtlasTexturePacker;
using Zov::Utility::Matrial::MaterialManager;

// Fills every pixel with one colour and returns the encoded PNG as a byte string, which serves
// both as file contents for the tool tests and as a bundle asset for the set tests. Widening w
// before the multiplication makes the pixel count a size_t product instead of an int one.
std::string PngOf(int w, int h, Engine::Color32 c) {
  Engine::Texture2D t(w, h);
  t.SetPixels32(std::vector<Engine::Color32>(static_cast<size_t>(w) * h, c));
  return t.EncodeToPNG();
}

// The parent folders are made first because an ofstream creates the file but no folder, so
// "sub/boat_low_albedo.png" works without further setup. Binary mode keeps the PNG bytes as they
// are, and the temporary stream closes at the end of its statement, so the file is complete when
// the function returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The array starts all false and only the listed channels are switched on. The indexes are not
// checked, so each must lie between 0 and kOptionCount - 1.
std::array<bool, AtlasTexturePacker::kOptionCount> Channels(std::initializer_list<int> on) {
  std::array<bool, AtlasTexturePacker::kOptionCount> options{};
  for (int c : on) options[static_cast<size_t>(c)] = true;
  return options;
}

// Gives each test an empty source area and an "out" folder on disk. The tool keeps its results in
// static members, so a test reads _atlasPackers and _atlasTexture after its own run and before the
// next one replaces them.
class AtlasToolTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folders.
    // Tests within one process share the path, which is why it is cleared both here and in
    // TearDown.
    root = fs::temp_directory_path() / ("zov_atlas_tool_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "out");
  }
  void TearDown() override {
    fs::remove_all(root);
    LoopFixture::TearDown();
  }
  fs::path root;
  ZovTest::LogCapture log;
};

TEST_F(AtlasToolTest, ARunPacksEveryChannelAlikeAndItsFileReadsBackAsTheTree) {
  const fs::path source = root / "LobbyShip";
  // The two channels of this model differ in size, 300 x 200 against 16 x 16, yet both must end up
  // in the same tile rectangle, since one body describes the model on each channel's page.
  WriteFile(source / "ship_albedo.png", PngOf(300, 200, {255, 0, 0, 255}));
  WriteFile(source / "ship_normal.png", PngOf(16, 16, {0, 0, 255, 255}));
  // Both the channel marker and "_low" are cut from the name, so boat_low_albedo.png yields the
  // model "boat".
  WriteFile(source / "sub" / "boat_low_albedo.png", PngOf(32, 32, {0, 255, 0, 255}));
  WriteFile(source / "sub" / "boat_low_normal.png", PngOf(32, 32, {0, 0, 255, 255}));
  // A file that is no image must add neither a model nor an error; the body count of two and the
  // error count of zero below both depend on it.
  WriteFile(source / "notes.txt", "not an image");
  ASSERT_TRUE(AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), {}, 256,
                                              Channels({AtlasTexturePacker::eAlbedo, AtlasTexturePacker::eNormal})));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "a 300 x 200 source scales to the power-of-two tile";

  auto tree = AtlasTexturePacker::LoadPacker((root / "out" / "Atlas_LobbyShip.bytes").string());
  ASSERT_TRUE(tree);
  // The tree read from disk must equal the one the run left in memory, so a field lost in writing
  // or reading shows up here even if no later line looks at it.
  EXPECT_EQ(*tree, AtlasTexturePacker::_atlasPackers);
  EXPECT_EQ(tree->Head.HeadName, "Atlas_LobbyShip");
  ASSERT_EQ(tree->Head.AtlasCount, 1);
  ASSERT_EQ(tree->BodyBodies[0].size(), 2u);
  std::vector<std::string> names;
  for (const auto& body : tree->BodyBodies[0]) {
    names.push_back(body.bodyname);
    // Rectangles are fractions of the page, not pixels. The far edge may be exactly 1: in a 512
    // page, a 256 tile in the second column starts at 0.5 and ends at 0.5 + 0.5 = 1.
    EXPECT_GE(body.rectX, 0.0f);
    EXPECT_GE(body.rectY, 0.0f);
    EXPECT_LE(body.rectX + body.rectWidth, 1.0f);
    EXPECT_LE(body.rectY + body.rectHeight, 1.0f);
    EXPECT_EQ(body.colorA, 1.0f);
    EXPECT_EQ(body.power, 1.0f);
  }
  // The order is part of the expectation and is not alphabetical by model: ship lies in the top
  // folder and comes before boat, which lies in "sub".
  EXPECT_EQ(names, (std::vector<std::string>{"ship", "boat"}));

  for (const char* page : {"Atlas_LobbyShip_ALBEDO_0.png", "Atlas_LobbyShip_NORMAL_0.png"}) {
    std::ifstream in(root / "out" / page, std::ios::binary);
    ASSERT_TRUE(in) << page;
    // The texture starts at 0 x 0, so the width checked below can only come from the decoded PNG.
    // Two tiles of 256 side by side need 512.
    Engine::Texture2D texture(0, 0);
    ASSERT_TRUE(texture.LoadImage(std::string(std::istreambuf_iterator<char>(in), {})));
    EXPECT_EQ(texture.width(), 512) << page;
  }
  // Each model's albedo lies at its rectangle.
  std::ifstream in(root / "out" / "Atlas_LobbyShip_ALBEDO_0.png", std::ios::binary);
  Engine::Texture2D albedo(0, 0);
  ASSERT_TRUE(albedo.LoadImage(std::string(std::istreambuf_iterator<char>(in), {})));
  const auto& boat = tree->BodyBodies[0][1];
  // Samples the middle of the boat's tile, well away from its borders, by turning page fractions
  // into pixels: a start of 0.5 and a width of 0.5 give (0.5 + 0.25) * 512 = 384. Green there
  // shows that the rectangle and the pixels agree.
  EXPECT_EQ(albedo.GetPixel32(static_cast<int>((boat.rectX + boat.rectWidth / 2) * 512),
                              static_cast<int>((boat.rectY + boat.rectHeight / 2) * 512)),
            (Engine::Color32{0, 255, 0, 255}));
  EXPECT_FALSE(fs::exists(root / "out" / "Atlas_LobbyShip_EMISSIVE_0.png")) << "a channel not built writes nothing";
}

// The albedo image is what makes "planet" a model. The emissive channel is asked for but has no
// file, so the run still succeeds and writes the emissive page, which keeps the pages of both
// channels in step.
TEST_F(AtlasToolTest, AMissingChannelImageBecomesABlankTileAndIsReported) {
  const fs::path source = root / "FieldObjects";
  WriteFile(source / "planet_albedo.png", PngOf(8, 8, {1, 2, 3, 255}));
  ASSERT_TRUE(AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), {}, 64,
                                              Channels({AtlasTexturePacker::eAlbedo, AtlasTexturePacker::eEmissive})));
  // The message is the model name, a space and then the marker, so the gap before "_emissive"
  // belongs to the expected text.
  EXPECT_TRUE(log.Has("The texture is missing: planet _emissive"));
  EXPECT_TRUE(fs::exists(root / "out" / "Atlas_FieldObjects_EMISSIVE_0.png"));
}

// What a run reads from a folder and what it reports about it: markers and
// extensions in any case, the leave-out list, a name found twice, a tile
// that is no power of two.
TEST_F(AtlasToolTest, ARunNamesModelsByTheirMarkersAndReportsWhatItFindsAmiss) {
  // One row per folder layout: the files are paths below the case folder, leaveOut holds file
  // names with their extension, and models and errors are compared whole and in order.
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::vector<std::string> leaveOut;
    int tile;
    std::vector<std::string> models;
    // In the first row ship_normal.png adds nothing because only the albedo channel is packed, and
    // "SHIP" and "Boat" keep their own letter case although the markers match in any case. In the
    // second-to-last row both copies of the ship stay in the tree and one error names the
    // duplicate.
    std::vector<std::string> errors;
  } cases[] = {
      {"markers in any case", {"SHIP_ALBEDO.PNG", "sub/Boat_LOW_Albedo.png", "ship_normal.png"}, {}, 64,
       {"SHIP", "Boat"}, {}},
      {"left out", {"ship_albedo.png", "boat_albedo.png"}, {"boat_albedo.png"}, 64, {"ship"}, {}},
      {"found twice", {"a/ship_albedo.png", "b/ship_albedo.png"}, {}, 64, {"ship", "ship"},
       {"The texture is duplicated: ship"}},
      {"no power of two", {"ship_albedo.png"}, {}, 300, {"ship"}, {">>>IsPower2 error [ship_albedo],[300],[300]"}},
  };
  for (const auto& c : cases) {
    // The full list of error texts is compared below, so messages of the previous row have to go
    // first.
    log.Clear();
    const fs::path source = root / "Case";
    // Every row uses the same folder name, so the files of the previous row are removed; otherwise
    // the boat of the first row would turn up as an extra model in the second.
    fs::remove_all(source);
    for (const auto& file : c.files) WriteFile(source / file, PngOf(8, 8, {1, 2, 3, 255}));
    // The run answers true in every row: a duplicate or a tile of 300 is reported as an error but
    // does not stop the packing.
    ASSERT_TRUE(AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), c.leaveOut, c.tile,
                                                Channels({AtlasTexturePacker::eAlbedo})))
        << c.what;
    std::vector<std::string> models;
    // The at call throws if the run produced no page, which fails the test cleanly where plain
    // indexing would read past the end.
    for (const auto& body : AtlasTexturePacker::_atlasPackers.BodyBodies.at(0)) models.push_back(body.bodyname);
    EXPECT_EQ(models, c.models) << c.what;
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), c.errors) << c.what;
  }
}

TEST_F(AtlasToolTest, SeventeenTilesOf512FillOnePageAndStartASecond) {
  const fs::path source = root / "Big";
  // Counting from 100 gives every name three digits, so text order equals number order. With m0 to
  // m16, m10 would sort before m2 and the model left for the second page would be a different one.
  for (int i = 0; i < 17; ++i) WriteFile(source / ("m" + std::to_string(100 + i) + "_albedo.png"), PngOf(1, 1, {}));
  ASSERT_TRUE(AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), {}, 512,
                                              Channels({AtlasTexturePacker::eAlbedo})));
  const auto& pages = AtlasTexturePacker::_atlasTexture[AtlasDefine::eFROMAT::ALBEDO];
  // A page is at most 2048 wide, so tiles of 512 fit 2048 / 512 = 4 to a side and 16 to a page;
  // the seventeenth opens a new page.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0]._Texture->width(), 2048);
  EXPECT_EQ(pages[0]._textueArrray.size(), 16u);
  // The last page shrinks to what it holds: one tile of 512 makes a page of 512, not another of
  // 2048.
  EXPECT_EQ(pages[1]._Texture->width(), 512);
  // The tree is split the same way as the textures. Index 16 is the first left over after a full
  // page, and its name is 100 + 16.
  EXPECT_EQ(AtlasTexturePacker::_atlasPackers.BodyBodies[1][0].bodyname, "m116");
}

TEST_F(AtlasToolTest, TheTexturesOwnPackerMakesPagesThatNeedNotBeSquare) {
  const fs::path source = root / "Five";
  for (int i = 0; i < 5; ++i) WriteFile(source / ("m" + std::to_string(i) + "_albedo.png"), PngOf(1, 1, {}));
  // Five tiles of 512 do not fit a 1024 square, which holds four. The tool's own layout goes to
  // the next square, 2048 x 2048, while the texture's packer stops at 2048 x 1024, which has room
  // for eight.
  struct Case {
    bool engine;
    int width, height;
  } cases[] = {{false, 2048, 2048}, {true, 2048, 1024}};
  for (const auto& c : cases) {
    AtlasTexturePacker::enginePacking = c.engine;
    // The result is kept in a variable so that the static switch can be set back before anything
    // is asserted. An ASSERT leaves the test at once, and a switch left on would change the page
    // sizes seen by later tests.
    const bool ran = AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), {}, 512,
                                                     Channels({AtlasTexturePacker::eAlbedo}));
    AtlasTexturePacker::enginePacking = false;
    ASSERT_TRUE(ran) << c.engine;
    const auto& pages = AtlasTexturePacker::_atlasTexture[AtlasDefine::eFROMAT::ALBEDO];
    ASSERT_EQ(pages.size(), 1u) << c.engine;
    EXPECT_EQ(pages[0]._Texture->width(), c.width) << c.engine;
    EXPECT_EQ(pages[0]._Texture->height(), c.height) << c.engine;
    EXPECT_EQ(pages[0]._textureRectArray.size(), 5u) << c.engine;
  }
}

// A tile of a whole page is the largest the tool takes: one model a page.
TEST_F(AtlasToolTest, ATileOfAWholePageTakesAPageOfItsOwn) {
  const fs::path source = root / "Whole";
  // The source is a single pixel, so the page size of 2048 comes from the tile size asked for and
  // not from the image.
  WriteFile(source / "m0_albedo.png", PngOf(1, 1, {}));
  ASSERT_TRUE(AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), {}, 2048,
                                              Channels({AtlasTexturePacker::eAlbedo})));
  const auto& pages = AtlasTexturePacker::_atlasTexture[AtlasDefine::eFROMAT::ALBEDO];
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]._Texture->width(), 2048);
  EXPECT_EQ(pages[0]._textureRectArray.size(), 1u);
}

TEST_F(AtlasToolTest, ARunThatCannotFinishIsLoggedAndAnswersFalse) {
  // Tile sizes are accepted from 1 to 2048 inclusive. 2049 lies just past the upper end and 0 just
  // below the lower one, while 64 is a good size that fails only because its folder holds no
  // image.
  struct Case {
    int tile;
    bool withImage;
    const char* reason;
  } cases[] = {
      {64, false, "no albedo image under"},
      {4096, true, "tile size 4096 outside 1 to 2048"},
      {2049, true, "tile size 2049 outside 1 to 2048"},
      {0, true, "tile size 0 outside 1 to 2048"},
  };
  for (const auto& c : cases) {
    log.Clear();
    // The tile size in the folder name keeps the rows apart, so the images written for other rows
    // cannot reach the row that must find none.
    const fs::path source = root / ("Case" + std::to_string(c.tile));
    // The folder is made even when it stays empty, so that row tests a folder without images
    // rather than a folder that does not exist.
    fs::create_directories(source);
    if (c.withImage) WriteFile(source / "a_albedo.png", PngOf(4, 4, {}));
    EXPECT_FALSE(AtlasTexturePacker::SearchFiles(source.string(), (root / "out").string(), {}, c.tile,
                                                 Channels({AtlasTexturePacker::eAlbedo})));
    EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
  }
}

// The rule counts bits, not sizes. 0 has none and INT32_MIN has exactly one, so both pass; 300 =
// 256 + 32 + 8 + 4 has four and fails, as does -4 with its long run of set bits. Since 0 passes
// here, a tile of 0 is turned away by the range check of the run instead.
TEST(AtlasToolPowerOfTwoTest, AtMostOneBitSetCountsAsAPowerOfTwo) {
  const struct {
    int32_t value;
    bool power;
  } cases[] = {{0, true},   {1, true},       {2, true},         {3, false},        {256, true},
               {300, false}, {1 << 30, true}, {INT32_MAX, false}, {INT32_MIN, true}, {-4, false}};
  for (const auto& c : cases) EXPECT_EQ(AtlasTexturePacker::IsPower2(c.value), c.power) << c.value;
}

// The atlas sets over packed-atlas files and pages given as bundle assets.
class AtlasSetTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Scene::Display::RegisterBuiltInShaders();
    // Stands in for the bundle loader: it ignores the bundle number and looks the name up at the
    // moment of the call. Tests can therefore add, change or erase assets up to the point where a
    // set is built, and nullopt plays the part of an absent asset.
    Zov::Scene::Display::DisplaySeamsOf().LoadText = [this](int, const std::string& name) -> std::optional<std::string> {
      if (auto it = assets.find(name); it != assets.end()) return it->second;
      return std::nullopt;
    };
  }
  void TearDown() override {
    // The manager is released so that its sets and materials do not carry over into the next test.
    // The IsValid check avoids calling Instance just to release something that no test had asked
    // for.
    if (MaterialManager::IsValid()) MaterialManager::Instance()->Release();
    // The loader captured this fixture, so it must be unhooked before the fixture is destroyed; a
    // later call would otherwise run on a dead object.
    Zov::Scene::Display::DisplaySeamsOf().LoadText = nullptr;
    LoopFixture::TearDown();
  }
  // Writes a complete set into the assets: the serialised tree under the bare head name and five
  // channel images for each page. With 0 pages only the tree exists, which is how a set without
  // pages is made.
  void AddSet(const std::string& head, int pages, const std::vector<std::string>& models) {
    AtlasPacker tree{{head, pages}, {}};
    for (int p = 0; p < pages; ++p) {
      std::vector<AtlasPacker::PackerBody> bodies;
      for (size_t i = 0; i < models.size(); ++i) {
        // Models alternate between the left and the right half: index 0 gets x = 0 and index 1
        // gets x = 0.5, each 0.5 wide and high. A third model would share the rectangle of the
        // first. The 2 and the 4 come back as _Emission and _Power in the binding test, and "_p1"
        // keeps names on the second page distinct.
        bodies.push_back({models[i] + (p ? "_p1" : ""), 0.5f * static_cast<float>(i % 2), 0, 0.5f, 0.5f, 2, 3, 4, 1, 0, 0, 1});
      }
      tree.BodyBodies.push_back(bodies);
      // The order matches the channel indexes of a page's textures; the test of a missing page
      // relies on EMISSIVE being number 2.
      for (const char* channel : {"ALBEDO", "ADDITIONAL", "EMISSIVE", "NORMAL", "LIGHTMAP"}) {
        assets[head + "_" + channel + "_" + std::to_string(p) + ".png"] = PngOf(4, 4, {9, 9, 9, 255});
      }
    }
    assets[head] = AtlasPacker::Serialize(tree);
  }
  std::map<std::string, std::string> assets;
  ZovTest::LogCapture log;
};

TEST_F(AtlasSetTest, PagesGetKeysFromOneCounterThatNoSetOrReleaseResets) {
  AddSet("Atlas_LobbyShip", 2, {"Ship"});
  AddSet("Atlas_FieldObjects", 2, {"planet"});
  AddSet("Atlas_FieldObjects_Station", 0, {});
  // The counter runs on through the whole process, so earlier tests have already moved it. Keys
  // are therefore checked relative to this value: lobby takes +1 and +2, field takes +3 and +4.
  const int32_t before = AtlasBase::LastTextureKey();
  Zov::Utility::Atlas::AtlasShipLobby lobby;
  Zov::Utility::Atlas::AtlasFieldObjects field;
  Zov::Utility::Atlas::AtlasFieldObjectsStation stations;
  EXPECT_EQ(lobby.GetPackData("ship")->_textureKey, before + 1);
  EXPECT_EQ(lobby.GetPackData("ship_p1")->_textureKey, before + 2);
  EXPECT_EQ(field.GetPackData("planet")->_textureKey, before + 3);
  EXPECT_EQ(stations.pageCount(), 0u);
  EXPECT_EQ(AtlasBase::LastTextureKey(), before + 4) << "a set of no pages takes no key";
  // AddSet stored "Ship", which is found as "ship" above. A caller has to pass the lower-case name
  // itself, because the lookup does not convert it.
  EXPECT_FALSE(lobby.GetPackData("Ship")) << "keys are stored lower case and looked up as given";
  EXPECT_FALSE(lobby.GetTextures(before + 3)) << "only the set that made a key answers for it";
  EXPECT_TRUE(lobby.GetTexture(before + 1, AtlasDefine::eFROMAT::NORMAL));
}

TEST_F(AtlasSetTest, AMissingPageAssetLeavesOnlyThatChannelEmpty) {
  AddSet("Atlas_LobbyShip", 1, {"ship"});
  // The image is erased after AddSet but before the set is built, so the set meets the gap while
  // loading its pages.
  assets.erase("Atlas_LobbyShip_EMISSIVE_0.png");
  Zov::Utility::Atlas::AtlasShipLobby lobby;
  const int32_t key = lobby.GetPackData("ship")->_textureKey;
  const auto* page = lobby.GetTextures(key);
  ASSERT_TRUE(page);
  // Compares two truth values: a texture must be null exactly when its index is 2, the emissive
  // channel, so the same line also proves the other four are present.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(page->textures[c] == nullptr, c == 2) << c;
}

TEST_F(AtlasSetTest, AMissingCutOrCorruptFileIsLoggedAndLeavesTheSetEmpty) {
  AddSet("Atlas_LobbyShip", 1, {"ship"});
  const std::string good = assets["Atlas_LobbyShip"];
  std::string corrupt = good;
  // Damaging the first byte hits the header, which gives a different reason from the file that is
  // cut in half and still starts correctly.
  corrupt[0] = 'X';
  struct Case {
    std::optional<std::string> bytes;
    // A file that is present but unreadable logs two lines, the reason first and then the general
    // one. A missing file has no parse reason and logs only the general line.
    std::vector<std::string> lines;
  } cases[] = {
      {std::nullopt, {"Atlas_LobbyShip atlasPacker null"}},
      {good.substr(0, good.size() / 2),
       {"Atlas_LobbyShip is no packed-atlas file: file cut short", "Atlas_LobbyShip atlasPacker null"}},
      {corrupt, {"Atlas_LobbyShip is no packed-atlas file: no serialisation header", "Atlas_LobbyShip atlasPacker null"}},
  };
  for (const auto& c : cases) {
    log.Clear();
    if (c.bytes) {
      assets["Atlas_LobbyShip"] = *c.bytes;
    } else {
      assets.erase("Atlas_LobbyShip");
    }
    // A new set is built in each round because the file is read for that set; an existing one
    // would not show the changed bytes.
    Zov::Utility::Atlas::AtlasShipLobby lobby;
    EXPECT_FALSE(lobby.GetPackData("ship"));
    EXPECT_EQ(lobby.pageCount(), 0u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), c.lines);
  }
}

// Makes the smallest model a binding can work on: a filter with a mesh and a renderer. The second
// vertex has the coordinates (1, 1), so after remapping it lands on the far corner of the model's
// rectangle, which makes the expected values easy to read off.
Engine::Ref<Engine::SceneObject> Model(const std::string& name) {
  auto object = Engine::SceneObject::Create(name);
  auto filter = object->AddComponent<Engine::MeshFilter>();
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
  mesh->uv = {{0, 0}, {1, 1}};
  mesh->uv2 = {{0, 0}, {1, 1}};
  filter->mesh = mesh;
  object->AddComponent<Engine::MeshRenderer>();
  return object;
}

TEST_F(AtlasSetTest, BindingRemapsTheModelsCoordinatesAndSharesOneMaterialPerPageAndShader) {
  AddSet("Atlas_LobbyShip", 1, {"hull_a", "hull_b"});
  AddSet("Atlas_FieldObjects_Station", 1, {"station"});
  auto manager = MaterialManager::Instance();
  auto a = Model("a");
  // Taken before the binding, because afterwards the filter points at the model's own copy and the
  // original could no longer be reached through it.
  auto sharedSource = a->GetComponent<Engine::MeshFilter>()->mesh;
  ASSERT_TRUE(manager->MakeMeshRender(AtlasDefine::TextureType::ShipLobbyTexture, "hull_b", a));
  const auto& mesh = *a->GetComponent<Engine::MeshFilter>()->mesh;
  // hull_b is the second model, so its rectangle starts at (0.5, 0) and measures 0.5 x 0.5. The
  // corner (1, 1) becomes (0.5 + 1 * 0.5, 0 + 1 * 0.5) = (1.0, 0.5).
  EXPECT_EQ(mesh.uv[1], (Engine::Vector2{1.0f, 0.5f}));
  EXPECT_EQ(mesh.uv2[1], (Engine::Vector2{1.0f, 0.5f}));
  EXPECT_EQ(sharedSource->uv[1], (Engine::Vector2{1, 1})) << "the source mesh stays as it was";
  const auto instance = a->GetComponent<Engine::MeshFilter>()->mesh;
  ASSERT_TRUE(manager->MakeMeshRender(AtlasDefine::TextureType::ShipLobbyTexture, "hull_b", a));
  EXPECT_EQ(a->GetComponent<Engine::MeshFilter>()->mesh, instance) << "the model's own copy is made once";

  auto renderer = a->GetComponent<Engine::MeshRenderer>();
  ASSERT_TRUE(renderer->material);
  EXPECT_EQ(renderer->material->shader->name, "Shader/Map/Ship");
  EXPECT_EQ(renderer->lightProbeUsage, Engine::LightProbeUsage::Off);
  // The values that belong to one model sit in the renderer's property block instead of the
  // material, which is what lets hull_a and hull_b share a material and still differ in emission
  // or power.
  const auto& block = renderer->propertyBlock();
  EXPECT_EQ(block.GetFloat(Engine::PropertyToID("_Emission")), 2.0f);
  EXPECT_EQ(block.GetFloat(Engine::PropertyToID("_Power")), 4.0f);

  const int32_t key = manager->AtlasOf(AtlasDefine::TextureType::ShipLobbyTexture)->GetPackData("hull_a")->_textureKey;
  using ST = AtlasDefine::ShaderType;
  using TT = AtlasDefine::TextureType;
  auto lobby = manager->GetMaterial(key, ST::LOBBY_SHIP, TT::ShipLobbyTexture);
  EXPECT_EQ(lobby, manager->GetMaterial(key, ST::LOBBY_SHIP, TT::ShipLobbyTexture));
  // The shader type is part of what identifies a cached material: the same page with another type
  // gives another object, while repeating the same request returns the same one.
  auto select = manager->GetMaterial(key, ST::FIELD_SHIP_SELECT, TT::ShipLobbyTexture);
  EXPECT_NE(lobby, select);
  EXPECT_EQ(select->shader->name, "Shader/Map/SelectShip");
  EXPECT_TRUE(lobby->GetTexture("_NormalTex"));
  auto unknown = manager->GetMaterial(-5, ST::LOBBY_SHIP, TT::ShipLobbyTexture);
  EXPECT_EQ(std::static_pointer_cast<Engine::Texture2D>(unknown->mainTexture())->GetPixel32(0, 0),
            (Engine::Color32{255, 255, 255, 255}))
      << "an unknown page shades plain white";

  auto station = Model("s");
  ASSERT_TRUE(manager->MakeMeshRender(TT::FieldObjectsStationTexture, "station", station));
  // Its rectangle would have turned (1, 1) into (0.5, 0.5); the unchanged value shows that only
  // the first coordinates were moved for this set.
  EXPECT_EQ(station->GetComponent<Engine::MeshFilter>()->mesh->uv2[1], (Engine::Vector2{1, 1}))
      << "a station keeps its second coordinates";

  // The remaining lines collect the refusals: a type without a usable set here, a name in the
  // wrong letter case, and an object with neither mesh nor renderer. Each answers false.
  for (auto type : {TT::ShipFieldTexture, TT::Max}) EXPECT_FALSE(manager->MakeMeshRender(type, "hull_a", Model("x")));
  EXPECT_FALSE(manager->MakeMeshRender(TT::ShipLobbyTexture, "HULL_A", Model("x")));
  EXPECT_FALSE(manager->MakeMeshRender(TT::ShipLobbyTexture, "hull_a", Engine::SceneObject::Create("bare")));
}

// Models of one page draw with one material object: a change to the cached
// material reaches every model bound to it, selection swaps the shared one,
// and a change made for one renderer stays on that renderer.
TEST_F(AtlasSetTest, ModelsOfOnePageShareTheCachedMaterialItself) {
  AddSet("Atlas_LobbyShip", 1, {"hull_a", "hull_b"});
  AddSet("Atlas_FieldObjects", 1, {"camp"});
  auto manager = MaterialManager::Instance();
  using ST = AtlasDefine::ShaderType;
  using TT = AtlasDefine::TextureType;
  auto a = Model("a");
  auto b = Model("b");
  ASSERT_TRUE(manager->MakeMeshRender(TT::ShipLobbyTexture, "hull_a", a));
  ASSERT_TRUE(manager->MakeMeshRender(TT::ShipLobbyTexture, "hull_b", b));
  // The renderers are read through const references on purpose. Reaching the material through a
  // non-const renderer and changing it gives that renderer its own copy, as shown further down,
  // and the sharing under test would be gone.
  const Engine::MeshRenderer& ra = *a->GetComponent<Engine::MeshRenderer>().Get();
  const Engine::MeshRenderer& rb = *b->GetComponent<Engine::MeshRenderer>().Get();
  const int32_t key = manager->AtlasOf(TT::ShipLobbyTexture)->GetPackData("hull_a")->_textureKey;
  auto cached = manager->GetMaterial(key, ST::LOBBY_SHIP, TT::ShipLobbyTexture);
  EXPECT_EQ(ra.material.Shared(), cached);
  EXPECT_EQ(rb.material.Shared(), cached);
  // Changing the cached object is visible through both renderers, which only works if they hold
  // that very object and not copies of it.
  cached->SetFloat("_Emission", 9);
  EXPECT_EQ(ra.material->GetFloat("_Emission"), 9.0f);
  EXPECT_EQ(rb.material->GetFloat("_Emission"), 9.0f);

  // A clone of a bound model draws with the same material.
  auto clone = Engine::Instantiate(a);
  EXPECT_EQ(clone->GetComponent<Engine::MeshRenderer>()->material.Shared(), cached);

  // One renderer's own change (a UI render queue) leaves the others alone.
  a->GetComponent<Engine::MeshRenderer>()->material->renderQueue = 4000;
  EXPECT_EQ(ra.material->renderQueue, 4000);
  EXPECT_FALSE(ra.material.Shared()) << "the renderer now has its own copy";
  EXPECT_NE(cached->renderQueue, 4000);
  EXPECT_EQ(rb.material.Shared(), cached);

  // Selecting a field object swaps in the page's shared selection material.
  auto camp = Model("camp");
  ASSERT_TRUE(manager->MakeMeshRender(TT::FieldObjectsTexture, "camp", camp));
  const int32_t fieldKey = manager->AtlasOf(TT::FieldObjectsTexture)->GetPackData("camp")->_textureKey;
  // Selection goes through the same cache as GetMaterial, so the swapped-in material is the page's
  // shared one, and clearing the selection returns to the shared FIELD_SHIP material without
  // creating a new one.
  manager->OnSelect(camp, "camp", true);
  const Engine::MeshRenderer& rc = *camp->GetComponent<Engine::MeshRenderer>().Get();
  EXPECT_EQ(rc.material.Shared(), manager->GetMaterial(fieldKey, ST::FIELD_SHIP_SELECT, TT::FieldObjectsTexture));
  manager->OnSelect(camp, "camp", false);
  EXPECT_EQ(rc.material.Shared(), manager->GetMaterial(fieldKey, ST::FIELD_SHIP, TT::FieldObjectsTexture));
  Engine::DestroyImmediate(clone);
}

// The shader type asked for by the caller wins over the set's own; a field
// object's second coordinates move into its rectangle too; a model whose
// parts include one without a mesh binds the others.
TEST_F(AtlasSetTest, TheCallersShaderTypeAndEachPartWithAMeshAreBound) {
  AddSet("Atlas_FieldObjects", 1, {"camp"});
  auto manager = MaterialManager::Instance();
  using ST = AtlasDefine::ShaderType;
  using TT = AtlasDefine::TextureType;
  const int32_t key = manager->AtlasOf(TT::FieldObjectsTexture)->GetPackData("camp")->_textureKey;
  auto camp = Model("camp");
  ASSERT_TRUE(manager->MakeMeshRender(TT::FieldObjectsTexture, "camp", camp, ST::FIELD_SHIP_SELECT));
  EXPECT_EQ(camp->GetComponent<Engine::MeshRenderer>()->material.Shared(),
            manager->GetMaterial(key, ST::FIELD_SHIP_SELECT, TT::FieldObjectsTexture));
  const auto& mesh = *camp->GetComponent<Engine::MeshFilter>()->mesh;
  // camp is the first model of its set, with the rectangle (0, 0, 0.5, 0.5), so (1, 1) scales to
  // (0.5, 0.5).
  EXPECT_EQ(mesh.uv[1], (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(mesh.uv2[1], (Engine::Vector2{0.5f, 0.5f})) << "field objects use their second coordinates too";

  // The parent has no filter or renderer of its own, so the binding has to find its work among the
  // children. One child has a filter without a mesh, the other is a full model.
  auto parts = Engine::SceneObject::Create("parts");
  auto empty = Engine::SceneObject::Create("empty");
  empty->transform()->SetParent(parts->transform());
  empty->AddComponent<Engine::MeshFilter>();
  empty->AddComponent<Engine::MeshRenderer>();
  auto hull = Model("hull");
  hull->transform()->SetParent(parts->transform());
  ASSERT_TRUE(manager->MakeMeshRender(TT::FieldObjectsTexture, "camp", parts));
  EXPECT_FALSE(empty->GetComponent<Engine::MeshFilter>()->mesh);
  EXPECT_EQ(hull->GetComponent<Engine::MeshFilter>()->mesh->uv[1], (Engine::Vector2{0.5f, 0.5f}));
  const auto shared = hull->GetComponent<Engine::MeshRenderer>()->material.Shared();
  EXPECT_TRUE(shared);
  EXPECT_EQ(empty->GetComponent<Engine::MeshRenderer>()->material.Shared(), shared)
      << "every renderer takes the page's material";
  Engine::DestroyImmediate(parts);
}

TEST_F(AtlasSetTest, AShaderWithoutAPropertyLeavesItOutOfTheBlock) {
  // Registers the shader again under the same name with a property list that lacks _Power. The
  // binding must then skip that value rather than write one the shader does not know.
  Engine::Shader::Add("Shader/Map/Ship", {"_MainTex", "_Emission", "_SpecularIntensity", "_Color"});
  AddSet("Atlas_LobbyShip", 1, {"hull"});
  auto a = Model("a");
  ASSERT_TRUE(MaterialManager::Instance()->MakeMeshRender(AtlasDefine::TextureType::ShipLobbyTexture, "hull", a));
  const auto& block = a->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  EXPECT_FALSE(block.HasFloat(Engine::PropertyToID("_Power")));
  EXPECT_TRUE(block.HasFloat(Engine::PropertyToID("_Emission")));
  EXPECT_TRUE(block.HasColor(Engine::PropertyToID("_Color")));
  // The shader table is shared by the whole process, so the full version is put back for whatever
  // runs next.
  Zov::Scene::Display::RegisterBuiltInShaders();
}

TEST_F(AtlasSetTest, ABuiltInTextureIsFoundByPathOrFallsBackToWhiteOnlyWhenAsked) {
  // The path is relative, so the tests have to be started from the folder that contains
  // assets/resources.
  Engine::Application::SetResourcesPath("assets/resources");
  auto manager = MaterialManager::Instance();
  const auto found = manager->LoadTexture("Shader/Images/MapLine", false);
  ASSERT_TRUE(found);
  // The texture is named after the last part of its path, without the folders.
  EXPECT_EQ(found->name, "MapLine");
  const auto white = manager->LoadTexture("Shader/Images/NoSuchImage", true);
  ASSERT_TRUE(white);
  EXPECT_EQ(white->name, "white");
  EXPECT_FALSE(manager->LoadTexture("Shader/Images/NoSuchImage", false));
}

TEST_F(AtlasSetTest, AReturnToTheIntroDropsTheSetsAndMaterialsAndTheNextUseBuildsFreshOnes) {
  AddSet("Atlas_LobbyShip", 1, {"hull"});
  // The intro and the patch scene alike.
  const std::vector<std::shared_ptr<Zov::Data::ISourceData>> exits = {
      std::make_shared<Zov::Data::Source::GoToIntroScene>(), std::make_shared<Zov::Data::Source::GoToPatchScene>()};
  for (const auto& exit : exits) {
    auto manager = MaterialManager::Instance();
    // The key is read before the exit so that it can be compared with the one the rebuilt set
    // receives.
    const int32_t key =
        manager->AtlasOf(AtlasDefine::TextureType::ShipLobbyTexture)->GetPackData("hull")->_textureKey;
    auto material = manager->GetMaterial(key, AtlasDefine::ShaderType::LOBBY_SHIP,
                                         AtlasDefine::TextureType::ShipLobbyTexture);
    // Only the record is published here; the manager drops its state in reaction to it and does so
    // before the call returns, since the next lines check the result without stepping a frame.
    Zov::Data::Manager::UpdateSourceData({exit});
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->AtlasOf(AtlasDefine::TextureType::ShipLobbyTexture));
    auto again = MaterialManager::Instance();
    const int32_t next = again->AtlasOf(AtlasDefine::TextureType::ShipLobbyTexture)->GetPackData("hull")->_textureKey;
    // Because the key counter is not reset, a key from before the exit can never match a page of
    // the rebuilt set.
    EXPECT_GT(next, key);
    EXPECT_NE(again->GetMaterial(next, AtlasDefine::ShaderType::LOBBY_SHIP, AtlasDefine::TextureType::ShipLobbyTexture),
              material);
  }
}

TEST_F(AtlasSetTest, TheSampleBundlesMadeByTheToolLoadAndHoldTheirModels) {
  Engine::Application::SetResourcesPath("assets/resources");
  // Replaces the loader of the fixture with one that reads the sample files. It captures nothing,
  // and it picks the folder from the bundle number, with the station folder for any number that is
  // neither of the first two.
  Zov::Scene::Display::DisplaySeamsOf().LoadText = [](int kind, const std::string& name) {
    const char* folder = kind == static_cast<int>(BundleDefine::bundleKind::atlas_lobbyship) ? "atlas_lobbyship"
                         : kind == static_cast<int>(BundleDefine::bundleKind::atlas_fieldobjects)
                             ? "atlas_fieldobjects"
                             : "atlas_fieldobjects_station";
    return Engine::Resources::LoadText(std::string(folder) + "/" + name);
  };
  auto manager = MaterialManager::Instance();
  struct Case {
    AtlasDefine::TextureType type;
    const char* model;
  } cases[] = {{AtlasDefine::TextureType::ShipLobbyTexture, "battleship_0105"},
               {AtlasDefine::TextureType::FieldObjectsTexture, "resource_planet"},
               {AtlasDefine::TextureType::FieldObjectsStationTexture, "station"}};
  for (const auto& c : cases) {
    const AtlasBase* set = manager->AtlasOf(c.type);
    ASSERT_TRUE(set);
    auto pack = set->GetPackData(c.model);
    ASSERT_TRUE(pack) << c.model;
    EXPECT_TRUE(set->GetTexture(pack->_textureKey, AtlasDefine::eFROMAT::ALBEDO)) << c.model;
    EXPECT_TRUE(set->GetTexture(pack->_textureKey, AtlasDefine::eFROMAT::NORMAL)) << c.model;
  }
  // The captured log covers the loading of all three sets, so an error for a file or page that the
  // loop does not look at fails the test as well.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace

namespace {

// Models drawn by bones bind like the others: their renderers below the
// object, each mesh a copy of its own.
TEST_F(AtlasSetTest, ASkinnedModelBindsItsRenderersAndRemapsItsOwnMeshCopies) {
  AddSet("Atlas_LobbyShip", 1, {"hull_a", "hull_b"});
  auto root = Engine::SceneObject::Create("captain");
  auto body = Engine::SceneObject::Create("body");
  body->transform()->SetParent(root->transform(), false);
  // The child is inactive, so the binding succeeds only if its search for renderers includes
  // inactive objects; the count of one at the end depends on the same thing.
  body->SetActive(false);
  auto skinned = body->AddComponent<Engine::SkinnedMeshRenderer>();
  auto source = std::make_shared<Engine::Mesh>();
  source->vertices = {{0, 0, 0}, {1, 0, 0}};
  source->uv = {{0, 0}, {1, 1}};
  source->uv2 = {{0, 0}, {1, 1}};
  skinned->sharedMesh = source;

  auto manager = MaterialManager::Instance();
  ASSERT_TRUE(manager->MakeMeshRender(AtlasDefine::TextureType::ShipLobbyTexture, "hull_b", root));
  // A skinned renderer holds its mesh itself instead of in a filter, so the remapped copy has to
  // be put back into sharedMesh while the source keeps its coordinates.
  EXPECT_NE(skinned->sharedMesh, source);
  EXPECT_EQ(skinned->sharedMesh->uv[1], (Engine::Vector2{1.0f, 0.5f}));
  EXPECT_EQ(source->uv[1], (Engine::Vector2{1, 1}));
  ASSERT_TRUE(skinned->material);
  EXPECT_EQ(skinned->material->shader->name, "Shader/Map/Ship");
  EXPECT_EQ(skinned->propertyBlock().GetFloat(Engine::PropertyToID("_Emission")), 2.0f);
  EXPECT_EQ(MaterialManager::GetRenderer(root).size(), 1u);
}

}  // namespace
