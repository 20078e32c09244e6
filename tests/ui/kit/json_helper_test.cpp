/*
 * Tests the store that keeps settings documents as JSON files. Get answers from a cache kept by
 * path, reads the file if needed, and writes a new document when there is no file; Set writes a
 * document, and Load reads a file directly. Each test works in its own temporary folder, which the
 * fixture makes the streaming assets path, since default file locations are derived from it.
 */
#include "ui/kit/json_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/application.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Util_::JsonHelper_::JsonColor;
using Util_::JsonHelper_::JsonHelper;

// A settings document with an engine colour, completed before its first write.
struct SoundSettings : Zov::X::XObject, Util_::JsonHelper_::IOnBeforeJsonCreate {
  ZOV_RECORD(SoundSettings, Zov::X::XObject, "ZovTest.SoundSettings")
  int32_t volume = 80;
  // Has a different value from the one OnBeforeCreate sets, so a test can tell whether that hook
  // ran.
  std::string channel = "main";
  JsonColor tint = JsonColor::From({1, 0.5f, 0, 1});
  // Ties the names used in the file to the members.
  static void DescribeFields(Zov::X::Fields<SoundSettings>& f) {
    f("volume", &SoundSettings::volume)("channel", &SoundSettings::channel)("tint", &SoundSettings::tint);
  }
  void OnBeforeCreate() override { channel = "created"; }
};

class JsonHelperTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id keeps test programs running side by side apart. Anything left under that name
    // is removed first, and the folder is not created here, so the store has to make it.
    folder = std::filesystem::temp_directory_path() / ("json_helper_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Engine::Application::SetStreamingAssetsPath(folder.string());
  }
  void TearDown() override {
    Engine::Application::SetStreamingAssetsPath("");
    std::filesystem::remove_all(folder);
    LoopFixture::TearDown();
  }
  // Gives an empty text when the file cannot be opened.
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the whole content, and the file is closed at the end of the statement, so it can be
  // read at once. It does not create folders.
  static void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
  std::filesystem::path folder;
};

TEST_F(JsonHelperTest, AMissingFileIsWrittenFromANewDocumentAndCachedByPath) {
  auto settings = JsonHelper::Get<SoundSettings>();
  const auto file = folder / "Data" / "Json" / "SoundSettings.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(JsonHelper::lastPath(), file.string());
  EXPECT_EQ(settings->volume, 80);
  EXPECT_EQ(settings->channel, "created") << "completed before its first write";
  const std::string text = Read(file);
  EXPECT_NE(text.find("\"tint\": {\n    \"r\": 1"), std::string::npos) << text;
  EXPECT_NE(text.find("\"a\": 1"), std::string::npos) << "a colour is written as r, g, b and a";
  EXPECT_EQ(text.back(), '\n');

  // A second Get answers from the cache; forcing reads the file again.
  Write(file, R"({"volume": 30})");
  // The file now says 30, but the same object with 80 comes back, which proves that it was not
  // read.
  EXPECT_EQ(JsonHelper::Get<SoundSettings>(), settings);
  EXPECT_EQ(JsonHelper::Get<SoundSettings>()->volume, 80);
  auto reread = JsonHelper::Get<SoundSettings>(true);
  EXPECT_EQ(reread->volume, 30);
  // It is main and not created: the hook ran for the document made for a missing file, but not for
  // one filled from an existing file.
  EXPECT_EQ(reread->channel, "main") << "a member missing from the file keeps a new document's value";
  EXPECT_FLOAT_EQ(reread->tint.ToEngine().g, 0.5f);
}

TEST_F(JsonHelperTest, SetWritesAndARoundTripKeepsEveryMember) {
  const std::string path = (folder / "custom" / "sound.json").string();
  auto settings = std::make_shared<SoundSettings>();
  settings->volume = 5;
  settings->channel = "voice";
  // These fractions are exact in binary, so the comparison after the round trip can be exact too.
  settings->tint = JsonColor::From({0.25f, 0.5f, 0.75f, 0.5f});
  JsonHelper::Set(settings, path);
  // Set leaves the path unloaded, so the next Get reads what Set wrote.
  auto loaded = JsonHelper::Get<SoundSettings>(false, path);
  // A different object proves that Get read the file instead of handing back the one given to Set.
  // The next Get then finds it in the cache.
  EXPECT_NE(loaded, settings);
  EXPECT_EQ(JsonHelper::Get<SoundSettings>(false, path), loaded);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->volume, 5);
  EXPECT_EQ(loaded->channel, "voice");
  EXPECT_EQ(loaded->tint.ToEngine(), (Engine::Color{0.25f, 0.5f, 0.75f, 0.5f}));
}

TEST_F(JsonHelperTest, ATextThatDoesNotParseIsLoggedAndGivesNone) {
  const auto path = folder / "broken.json";
  // Needed because neither SetUp nor Write creates the folder.
  std::filesystem::create_directories(folder);
  Write(path, "{ not json");
  ZovTest::LogCapture logs;
  EXPECT_FALSE(JsonHelper::Load<SoundSettings>(path.string()));
  ASSERT_EQ(logs.Texts(Engine::LogLevel::Error).size(), 1u);
  // The empty object stays on one line, and the comma and braces inside the quoted text must not
  // cause line breaks.
  EXPECT_EQ(JsonHelper::Indented(R"({"a":[1,{}],"b":"x,{y}"})"), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": \"x,{y}\"\n}");
}

}  // namespace
