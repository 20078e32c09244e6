/*
 * Tests the key and value store against real SQLite files, in a temporary folder made anew for
 * each test. The central question is what survives: values are written in a forked child that dies
 * by SIGKILL, then the parent reads the file back. Other tests cover types, odd keys, damaged
 * files and the choice of file. PlayerPrefs is one static store for the whole process, so it is
 * closed before a fork, before its file is damaged and before the folder is removed, and reopening
 * it is what proves that a value came from disk.
 */
#include "platform/engine/player_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/engine/application.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::PlayerPrefs;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so a damaged file can be compared byte for byte with
// its moved copy.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class PlayerPrefsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    std::string tmpl = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
    // mkdtemp replaces the X letters in the string itself and creates the folder, which is why a
    // writable std::string is passed.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "prefs.sqlite").string();
  }
  void TearDown() override {
    // The store has to let go of its file before the folder is removed.
    PlayerPrefs::Close();
    LoopFixture::TearDown();
    // With an error_code, remove_all reports failure without throwing, so a leftover file cannot
    // fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs `body` in a child process that is killed (SIGKILL) right after it, so
  // nothing is flushed by a normal exit.
  void RunInKilledChild(const std::function<void()>& body) {
    // An open SQLite connection must not be carried over a fork, so the parent closes its own and
    // the child opens another.
    PlayerPrefs::Close();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      body();
      raise(SIGKILL);
      // Reached only if the signal did not kill the child; the parent then sees a normal exit and
      // fails the check below.
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveAKilledProcessUnsavedOnesDoNot) {
  struct Case {
    const char* name;
    std::function<void()> commit;
  };
  // Three ways that must each write pending changes to disk: a direct Save, the pause event and
  // Quit.
  const Case cases[] = {
      {"Save", [] { PlayerPrefs::Save(); }},
      {"pause", [] { Engine::Application::RaiseApplicationPause(true); }},
      {"quit", [] { Engine::Application::Quit(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, values from the case before could satisfy the checks.
    fs::remove(path_);
    RunInKilledChild([&] {
      PlayerPrefs::Open(path_);
      PlayerPrefs::SetString("Zov.Data.System.SystemLanguage", "KOR");
      PlayerPrefs::SetInt("level", 7);
      PlayerPrefs::SetFloat("volume", 0.25f);
      PlayerPrefs::SetInt("gone", 1);
      c.commit();
      PlayerPrefs::DeleteKey("gone");  // changes after the commit are lost
      PlayerPrefs::SetInt("level", 8);
      PlayerPrefs::SetString("unsaved", "x");
    });
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetString("Zov.Data.System.SystemLanguage"), "KOR");
    // The 7 was committed; the 8 set after the commit died with the process.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("gone"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
  PlayerPrefs::Open(path_);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Save();
  // The child starts from the saved a and b, clears them and saves; if deletions stayed in memory,
  // both would come back on reopening.
  RunInKilledChild([&] {
    PlayerPrefs::Open(path_);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
  });
  PlayerPrefs::Open(path_);
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
  PlayerPrefs::DeleteKey("c");
  PlayerPrefs::Close();  // closing saves
  PlayerPrefs::Open(path_);
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, EachKeyKeepsItsType) {
  PlayerPrefs::Open(path_);
  PlayerPrefs::SetString("s", "12");
  PlayerPrefs::SetInt("i", -5);
  PlayerPrefs::SetFloat("f", 1.5f);
  for (int pass = 0; pass < 2; ++pass) {  // in this process, then after a reopen
    SCOPED_TRACE(pass);
    // A read of another type gives the caller's default and converts nothing: the string "12" is
    // not read as the number 12.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 99), 99);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 9.5f), 9.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "12");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    PlayerPrefs::Close();
    PlayerPrefs::Open(path_);
  }
  PlayerPrefs::SetInt("s", 3);  // a new type replaces the old one
  EXPECT_EQ(PlayerPrefs::GetString("s", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 3);
}

TEST_F(PlayerPrefsTest, KeysAndValuesAreStoredLiterally) {
  const std::string keys[] = {"'; DROP TABLE prefs; --", "a\"b", "", "with\0nul", "\xff\xfe bytes", "Zov.Option.X"};
  PlayerPrefs::Open(path_);
  int n = 0;
  // Each value carries its key and a running number, so two keys mixed up would show.
  for (const auto& k : keys) PlayerPrefs::SetString(k, k + "=" + std::to_string(n++));
  // The length is passed because a plain C string would end at the zero byte.
  PlayerPrefs::SetString("nul", std::string("a\0b", 3));
  PlayerPrefs::Close();
  PlayerPrefs::Open(path_);
  n = 0;
  for (const auto& k : keys) EXPECT_EQ(PlayerPrefs::GetString(k), k + "=" + std::to_string(n++)) << k;
  EXPECT_EQ(PlayerPrefs::GetString("nul"), std::string("a\0b", 3));
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideWithOneErrorLine) {
  // A store with enough rows to span several pages, to damage in the middle.
  auto makeRealStore = [&] {
    PlayerPrefs::Open(path_);
    // 400 values of 100 bytes make at least 40,000 bytes, nearly ten blocks of 4096, well above
    // the size the torn-pages case asks for.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"not a database", [&] { WriteAll(path_, std::string(8192, 'x')); }},
      {"torn pages",
       [&] {
         makeRealStore();
         std::string bytes = ReadAll(path_);
         ASSERT_GT(bytes.size(), 5u * 4096);
         // Overwrites the second to fourth 4096-byte blocks and leaves the first, so the file
         // still begins with a proper SQLite header and the damage lies further in.
         for (size_t i = 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
         WriteAll(path_, bytes);
       }},
      {"truncated header", [&] { WriteAll(path_, std::string("SQLite format 3\0", 16) + std::string(50, '\1')); }},
      {"a database of another shape",
       [&] {
         // A valid database whose prefs table has a different layout, so SQLite itself finds
         // nothing wrong with the file.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Close();
    // Clears the database, its write-ahead side files and the copies moved aside in the case
    // before, so each case starts from nothing.
    for (const char* f : {"", "-wal", "-shm", ".damaged", ".damaged-wal", ".damaged-shm"}) fs::remove(path_ + f);
    c.damage();
    const std::string damagedBytes = ReadAll(path_);
    // Begins after the damage is done, so anything logged while building the store is not counted.
    ZovTest::LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(path_));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("damaged"), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(fs::exists(path_ + PlayerPrefs::kDamagedSuffix));
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(ReadAll(path_ + PlayerPrefs::kDamagedSuffix) == damagedBytes) << "moved file differs";
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh", -1), -1);
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST_F(PlayerPrefsTest, WithoutAFolderTheStoreLivesInMemory) {
  ZovTest::LogCapture log;
  PlayerPrefs::SetInt("x", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
  EXPECT_EQ(PlayerPrefs::Path(), "");
  PlayerPrefs::Save();
  // Having no folder is a normal state, so not even Save logs a line.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(PlayerPrefsTest, DefaultFileIsInThePersistentDataFolderAndResetForgetsIt) {
  Engine::Application::SetPersistentDataPath((dir_ / "data").string());
  PlayerPrefs::SetInt("x", 5);
  EXPECT_EQ(PlayerPrefs::Path(), (dir_ / "data" / PlayerPrefs::kFileName).string());
  Engine::StaticReset::ResetAll();  // saves, closes and forgets the folder
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  EXPECT_EQ(PlayerPrefs::Path(), "");
  // Opened by name, since the folder has been forgotten; finding x shows that the reset saved it
  // before closing.
  PlayerPrefs::Open((dir_ / "data" / PlayerPrefs::kFileName).string());
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
}

// A store first used before the data folder was set (in memory), or in
// another folder, moves to the folder set later: what is set then is saved
// there, and what the old file held is saved to it on the way out. A store
// opened on a file by name stays on it.
TEST_F(PlayerPrefsTest, TheStoreFollowsTheDataFolderUnlessOpenedOnAFile) {
  PlayerPrefs::SetInt("early", 1);  // no folder yet: in memory
  Engine::Application::SetPersistentDataPath((dir_ / "a").string());
  PlayerPrefs::SetString("uuid", "in-a");
  EXPECT_EQ(PlayerPrefs::Path(), (dir_ / "a" / PlayerPrefs::kFileName).string());
  EXPECT_FALSE(PlayerPrefs::HasKey("early")) << "the memory store is left behind";

  Engine::Application::SetPersistentDataPath((dir_ / "b").string());
  EXPECT_FALSE(PlayerPrefs::HasKey("uuid"));
  EXPECT_EQ(PlayerPrefs::Path(), (dir_ / "b" / PlayerPrefs::kFileName).string());
  Engine::Application::SetPersistentDataPath((dir_ / "a").string());
  EXPECT_EQ(PlayerPrefs::GetString("uuid"), "in-a") << "saved as the store left folder a";

  PlayerPrefs::Open(path_);
  PlayerPrefs::SetInt("named", 2);
  Engine::Application::SetPersistentDataPath((dir_ / "b").string());
  EXPECT_EQ(PlayerPrefs::Path(), path_);
  EXPECT_EQ(PlayerPrefs::GetInt("named"), 2);
}

}  // namespace
