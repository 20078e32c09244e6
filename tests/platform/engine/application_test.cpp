/*
 * Checks how the process-wide Application passes pause, focus and quit notices to its listeners,
 * what a static reset clears, and which platforms count as editor or mobile. A second fixture
 * builds a real folder on disk and points Application at it, because Resources looks names up
 * under that path. The state sits behind static functions, so a value set in one step holds for
 * the calls after it.
 */
#include "platform/engine/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Application;
namespace fs = std::filesystem;

class ApplicationTest : public ZovTest::LoopFixture {};

TEST_F(ApplicationTest, NoticesReachListenersInOrderAndSurviveAThrowingOne) {
  std::vector<std::string> seen;
  Application::AddPauseListener([&](bool p) { seen.push_back(std::string("pause1:") + (p ? "1" : "0")); });
  // Placed between two recording listeners, so "pause2" is heard only if the exception is caught
  // for each listener and not around the whole loop.
  Application::AddPauseListener([&](bool) { throw std::runtime_error("boom"); });
  const auto second = Application::AddPauseListener([&](bool p) { seen.push_back(std::string("pause2:") + (p ? "1" : "0")); });
  Application::AddFocusListener([&](bool f) { seen.push_back(std::string("focus:") + (f ? "1" : "0")); });
  Application::AddQuitListener([&] { seen.push_back("quit"); });

  ZovTest::LogCapture log;
  Application::RaiseApplicationPause(true);
  EXPECT_TRUE(Application::isPaused());
  // The handle returned on adding removes just that listener; "pause1" and the throwing one stay
  // and hear the next notice.
  Application::RemoveListener(second);
  Application::RaiseApplicationPause(false);
  Application::RaiseApplicationFocus(false);
  EXPECT_FALSE(Application::isFocused());
  Application::Quit(4);
  Application::Quit(1);  // a second request changes nothing but is counted

  EXPECT_EQ(seen, (std::vector<std::string>{"pause1:1", "pause2:1", "pause1:0", "focus:0", "quit"}));
  // The throwing listener ran for both pause notices, and each throw was logged once.
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(log.Has("boom"));
  EXPECT_TRUE(Application::isQuitRequested());
  // The exit code of the first request is kept and the quit listener ran once, while the counter
  // still rises to 2.
  EXPECT_EQ(Application::quitExitCode(), 4);
  EXPECT_EQ(Application::quitCount(), 2);
}

TEST_F(ApplicationTest, ListenerAddedDuringANoticeRunsFromTheNextOne) {
  int late = 0;
  // Each notice adds one more counter. The first finds none, and the second runs the one added
  // before it while adding another that must wait, so the count is 1, not 2.
  Application::AddFocusListener([&](bool) { Application::AddFocusListener([&](bool) { ++late; }); });
  Application::RaiseApplicationFocus(true);
  EXPECT_EQ(late, 0);
  Application::RaiseApplicationFocus(true);
  EXPECT_EQ(late, 1);
}

TEST_F(ApplicationTest, ResetForgetsListenersRecordsAndSettings) {
  int calls = 0;
  Application::AddQuitListener([&] { ++calls; });
  Application::OpenURL("https://example.invalid/a");
  Application::SetPlatform(Engine::RuntimePlatform::Android);
  Application::SetPersistentDataPath("/tmp/x");
  Application::SetTargetFrameRate(30);
  Engine::StaticReset::ResetAll();
  // Quitting after the reset shows that the listener is really gone: if it had survived, calls
  // would be 1.
  Application::Quit();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Application::openedURLs().empty());
  EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::persistentDataPath(), "");
  EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(ApplicationTest, PlatformKinds) {
  struct Case {
    Engine::RuntimePlatform platform;
    bool editor;
    bool mobile;
  };
  const Case cases[] = {
      {Engine::RuntimePlatform::LinuxPlayer, false, false}, {Engine::RuntimePlatform::LinuxEditor, true, false},
      {Engine::RuntimePlatform::OSXEditor, true, false},    {Engine::RuntimePlatform::Android, false, true},
      {Engine::RuntimePlatform::IPhonePlayer, false, true}, {Engine::RuntimePlatform::WebGLPlayer, false, false},
  };
  // The platform number in the message tells which row failed, since the checks share the same
  // lines.
  for (const auto& c : cases) {
    Application::SetPlatform(c.platform);
    EXPECT_EQ(Application::isEditor(), c.editor) << static_cast<int>(c.platform);
    EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << static_cast<int>(c.platform);
  }
}

// Gives each test its own temporary tree, with a resources folder and one file just outside it.
class ResourcesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    std::string tmpl = (fs::path(::testing::TempDir()) / "res-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer,
    // and tmpl holds the real folder name only after the call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    // The folders must exist before Write, since an ofstream doesn't create them.
    fs::create_directories(root_ / "resources" / "String");
    Write("resources/BuildedOption.json", "{\"patch_type\":\"dev\"}");
    Write("resources/String/string_alert.txt", "alert");
    Write("resources/String/both.txt", "txt wins");
    Write("resources/String/both.json", "json");
    // A real file beside the resources folder: the "../secret" names would find it if the lookup
    // could climb out.
    Write("secret.txt", "outside");
    Application::SetResourcesPath((root_ / "resources").string());
  }
  void TearDown() override {
    LoopFixture::TearDown();
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of TearDown.
    fs::remove_all(root_, ec);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line runs.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
  fs::path root_;
};

TEST_F(ResourcesTest, LoadsByNameWithoutExtensionAndStaysInItsFolder) {
  EXPECT_EQ(Engine::Resources::LoadText("BuildedOption"), "{\"patch_type\":\"dev\"}");
  EXPECT_EQ(Engine::Resources::LoadText("String/string_alert"), "alert");
  EXPECT_EQ(Engine::Resources::LoadText("String/both"), "txt wins");
  // Several of these point at things that exist, such as the folder "String" and
  // "./BuildedOption". They are refused for how they are written, not because nothing is there.
  for (const char* bad : {"BuildVersion", "", "../secret", "String/../../secret", "/etc/hostname", "String",
                          "String/", "./BuildedOption", "String\\string_alert"}) {
    EXPECT_FALSE(Engine::Resources::LoadText(bad).has_value()) << bad;
  }
  Application::SetResourcesPath("");
  EXPECT_FALSE(Engine::Resources::LoadText("BuildedOption").has_value());
}

}  // namespace
