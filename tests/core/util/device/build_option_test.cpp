/*
 * Covers the build records read from the resource folder, the resolution and graphic options, and
 * the developer switches kept in PlayerPrefs. The record tests point the resource path at a fresh
 * temporary folder, so a record exists only once a test has written it. The option tests replace
 * the core services with lambdas over fixture members, so that a value set through OptionExtension
 * can be followed into the member and back out.
 */
#include "core/util/device/build_option.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/util/game/core_services.h"
#include "core/util/debug/debug_option.h"
#include "core/util/game/option_extension.h"
#include "core/util/device/optimization.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using Zov::Utility::Optimization;
using Zov::Utility::Option::BuildOption;
using Zov::Utility::Option::BuildOptionData;
using Zov::Utility::Option::BuildVersion;
using Zov::Utility::Option::BuildVersionData;
using SystemFlag = Zov::Data::SystemOptionType;

class BuildOptionTest : public ZovTest::LoopFixture {
 protected:
  // mkdtemp writes the final name over the X characters, so the template has to be a modifiable
  // string and not a literal.
  void SetUp() override {
    LoopFixture::SetUp();
    std::string tmpl = (fs::path(::testing::TempDir()) / "build-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    Engine::Application::SetResourcesPath(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    LoopFixture::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read.
  void Write(const std::string& name, const std::string& text) { std::ofstream(fs::path(dir_) / name) << text; }
  std::string dir_;
};

// No file at all gives null, unlike a file that does not parse, which still gives a record.
TEST_F(BuildOptionTest, WithoutTheResourceThereIsNoRecord) {
  EXPECT_FALSE(BuildOption::HasBuildOption());
  EXPECT_EQ(BuildOption::GetBuildOption(), nullptr);
  EXPECT_EQ(BuildVersion::GetBuildVersion(), nullptr);
}

TEST_F(BuildOptionTest, MissingKeysKeepTheirDefaults) {
  Write("BuildedOption.json", R"({"build_aab":true,"unknown":1})");
  ASSERT_TRUE(BuildOption::HasBuildOption());
  auto info = BuildOption::GetBuildOption();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->patch_type, "dev");
  EXPECT_EQ(info->store_type, "None");
  EXPECT_TRUE(info->build_aab);

  // The file is present, so the result is not null, but build_aab is false again: neither the
  // broken text nor the earlier true gets through.
  Write("BuildedOption.json", "{not json");
  info = BuildOption::GetBuildOption();  // read anew: the defaults
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->build_aab);
}

// The saving side and the reading side must agree on folder, file name and keys, as the values go
// through real files and not through memory.
TEST_F(BuildOptionTest, TheBuildToolWritesWhatTheGameReads) {
  BuildOptionData::OptionInfo option;
  option.patch_type = "real";
  option.store_type = "Google";
  BuildOptionData::SavePackerJson(option);
  EXPECT_EQ(BuildOptionData::BUILD_HEADER_FILE_PATH(), dir_ + "/BuildedOption.json");
  auto read = BuildOption::GetBuildOption();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->patch_type, "real");
  EXPECT_EQ(read->store_type, "Google");

  BuildVersionData::VersionInfo version;
  version.build_version = "1.2.3";
  version.build_version_code = 45;
  BuildVersionData::SavePackerJson(version);
  auto v = BuildVersion::GetBuildVersion();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->build_version, "1.2.3");
  EXPECT_EQ(v->build_version_code, 45);
}

TEST_F(BuildOptionTest, PatchTypeNames) {
  using P = BuildOptionData::PatchType;
  EXPECT_EQ(BuildOptionData::getBuildType(P::public_alpha), "public_alpha");
  EXPECT_EQ(BuildOptionData::getBuildType(P::real), "real");
  EXPECT_EQ(BuildOptionData::getBuildType(static_cast<P>(7)), "none");
}

class OptimizationTest : public ZovTest::LoopFixture {
 protected:
  // The lambdas capture this, so the installed services may be called only while the fixture
  // object lives.
  void SetUp() override {
    LoopFixture::SetUp();
    auto& s = Zov::GetCoreServices();
    s.vsync = [this] { return vsync; };
    // Level 2 stores 1, level 1 stores 2 and other levels store 4. Reading the option goes the
    // other way: a stored 4 reads as level 0 and a stored 1 as level 2.
    s.setVsync = [this](int level) { vsync = level == 2 ? 1 : level == 1 ? 2 : 4; };
    s.resolution = [this] { return resolution; };
    s.setResolution = [this](int v) { resolution = v != 0 ? 1 : 0; };
  }
  int vsync = 1;
  int resolution = 0;
};

// With option value 0 or 5 the long side is cut to 1280 and the short side follows in proportion,
// rounded down: 1440 * 1280 / 2960 = 622.7 gives 622. A screen of 600 by 1000 is already below the
// limit and stays. With value 1 there is no cut.
TEST_F(OptimizationTest, LowResolutionLimitsTheLongSide) {
  struct Case {
    int w, h, resolution, ew, eh;
  } cases[] = {
      {1080, 1920, 0, 720, 1280}, {1440, 2960, 0, 622, 1280}, {1920, 1080, 5, 1280, 720},
      {600, 1000, 0, 600, 1000},  {1920, 1080, 1, 1080, 1920},
  };
  for (const auto& c : cases) {
    // The original size is kept after its first capture, so without this reset later cases would
    // still report the first case's size. SetUp then installs the service lambdas again.
    Engine::StaticReset::ResetAll();
    SetUp();
    resolution = c.resolution;
    Engine::Screen::SetResolution(c.w, c.h);
    Optimization::SetResolutionByOption();
    EXPECT_EQ(Engine::Screen::width(), c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(Engine::Screen::height(), c.eh) << c.w << "x" << c.h;
    EXPECT_EQ(Optimization::OriginScreenWidth(), c.w);
    EXPECT_EQ(Optimization::OriginScreenHeight(), c.h);
  }
  // The device's own size is captured once.
  Engine::Screen::SetResolution(300, 400);
  Optimization::SetResolutionByOption();
  // The last case left 1920 as the captured width, and the new width of 300 must not replace it.
  EXPECT_EQ(Optimization::OriginScreenWidth(), 1920);
}

TEST_F(OptimizationTest, FrameRateAndGraphicLevels) {
  vsync = 4;
  Optimization::SetTargetFrame();
  EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 4);
  EXPECT_EQ(Zov::OptionExtension::Get(SystemFlag::graphic_qulity), 0);
  Zov::OptionExtension::Set(SystemFlag::graphic_qulity, 2);
  EXPECT_EQ(vsync, 1);
  EXPECT_EQ(Zov::OptionExtension::Get(SystemFlag::graphic_qulity), 2);
  Zov::OptionExtension::Set(SystemFlag::graphic_qulity, 1);
  EXPECT_EQ(Zov::OptionExtension::Get(SystemFlag::graphic_qulity), 1);
  // The setResolution lambda turns a nonzero value into 1, so 7 is stored and read back as 1.
  Zov::OptionExtension::Set(SystemFlag::graphic_resolution, 7);
  EXPECT_EQ(resolution, 1);
  EXPECT_EQ(Zov::OptionExtension::Get(SystemFlag::graphic_resolution), 1);
  Zov::OptionExtension::Set(SystemFlag::sound, 1);  // not a graphic flag: ignored
  EXPECT_EQ(Zov::OptionExtension::Get(SystemFlag::sound), 0);
}

TEST_F(OptimizationTest, DeveloperSwitchesWriteOnlyOnChange) {
  EXPECT_EQ(Zov::Debug_::Localizing.PrefKey, "Zov.Debug.Localizing");
  EXPECT_EQ(Zov::Debug_::Field::MapGroup.PrefKey, "Zov.Debug.Field.MapGroup");
  EXPECT_FALSE(Zov::Debug_::DisableWebView.IsDebugging());
  // Five counts as on but differs from the 1 that switching on writes, so a needless write would
  // show as 1.
  Engine::PlayerPrefs::SetInt("Zov.Debug.Localizing", 5);
  EXPECT_TRUE(Zov::Debug_::Localizing.IsDebugging());
  Zov::Debug_::Localizing.SetIsDebugging(true);  // already on: nothing written
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Zov.Debug.Localizing"), 5);
  Zov::Debug_::Localizing.SetIsDebugging(false);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Zov.Debug.Localizing"), 0);
  Zov::Debug_::DisableWebView.SetIsDebugging(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Zov.Debug.DisableWebView"), 1);
}

}  // namespace
