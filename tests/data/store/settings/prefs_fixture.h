#pragma once
// A loop fixture whose stored preferences live in a file of their own, and a
// way to run code in a child process that is killed right after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/player_prefs.h"
#include "support/loop_fixture.h"

namespace StoreTest {

class PrefsFixture : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    std::string tmpl = (std::filesystem::path(::testing::TempDir()) / "store-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "prefs.sqlite").string();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(path_));
  }
  void TearDown() override {
    Engine::PlayerPrefs::Close();
    LoopFixture::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs `body` in a child that is killed (SIGKILL) right after it, so only
  // what was saved reaches the file; then opens the file again here.
  void RunInKilledChild(const std::function<void()>& body) {
    Engine::PlayerPrefs::Close();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Engine::PlayerPrefs::Open(path_);
      body();
      raise(SIGKILL);
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(Engine::PlayerPrefs::Open(path_));
  }

  std::filesystem::path dir_;
  std::string path_;
};

}  // namespace StoreTest
