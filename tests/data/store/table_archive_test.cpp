// The table archive on disk: installing a set, what an archive may not do, and
// what a crash at any point leaves.
#include "data/store/table_archive.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/store/zip_writer.h"
#include "data/tables/table_source.h"
#include "platform/engine/application.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using Zov::Data::TableArchive;

using StoreTest::ReadFile;

// Every regular file below `folder`, by relative path, with its text.
std::map<std::string, std::string> Files(const fs::path& folder) {
  // The map is ordered and holds full texts, so a test can take a snapshot of a folder and compare
  // it later with a single ==.
  std::map<std::string, std::string> files;
  // The directory iterator would throw on a missing folder. A missing folder and an empty one
  // therefore look alike in the result, and tests that care ask fs::exists as well.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path());
  }
  return files;
}

// Gives each test its own folder tree. The persistent folder lies one level below base, so a file
// that climbs out of it still lands where Files(base) can see it.
class TableArchiveTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // A parameterised test's name holds a '/': one folder level, not two, so
    // that TearDown removes all of it.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id and the test name keep tests that run side by side out of each other's files.
    base = fs::temp_directory_path() / ("zov_archive_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(base);
    root = base / "persistent";
    fs::create_directories(root);
    // The archive's folders lie below this path, so it must be set before a test asks for
    // DownloadPath or Folder.
    Engine::Application::SetPersistentDataPath(root.string());
  }
  void TearDown() override {
    Engine::Application::SetPersistentDataPath("");
    fs::remove_all(base);
    LoopFixture::TearDown();
  }
  // A downloaded archive, ready to install.
  fs::path Download(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The zip goes where a real download would lie. A successful install removes it, so each
    // install needs a new call.
    StoreTest::WriteZip(TableArchive::DownloadPath().string(), entries);
    return TableArchive::DownloadPath();
  }
  // Starts a test from an installed v1: a.txt, keep.txt and v1.zip. The last argument of Install
  // names the version being replaced and is empty on a first install.
  void InstallOld() {
    ASSERT_TRUE(TableArchive::Install(Download({{"a.txt", "old a"}, {"keep.txt", "kept"}}), "v1", ""));
  }

  fs::path base;
  fs::path root;
};

TEST_F(TableArchiveTest, TheFirstInstallMakesTheFolder) {
  ASSERT_TRUE(TableArchive::Install(Download({{"a.txt", "[1]"}, {"sub/", ""}, {"sub/b.txt", "[2]"}}), "v1", ""));
  const auto files = Files(TableArchive::Folder());
  EXPECT_EQ(files.at("a.txt"), "[1]");
  EXPECT_EQ(files.at("sub/b.txt"), "[2]");
  // The archive itself stays beside the unpacked tables, named after its version.
  EXPECT_TRUE(files.count("v1.zip"));
  EXPECT_FALSE(fs::exists(TableArchive::DownloadPath()));
  EXPECT_FALSE(fs::exists(TableArchive::StagingFolder()));
  EXPECT_EQ(Zov::Table::TableSource::GetTable("a"), "[1]");
}

TEST_F(TableArchiveTest, ANewVersionKeepsOldTablesItLacksAndDropsTheOldArchive) {
  InstallOld();
  ASSERT_TRUE(TableArchive::Install(Download({{"a.txt", "new a"}}), "v2", "v1"));
  const auto files = Files(TableArchive::Folder());
  // The text of v2.zip is compared with itself, so only its presence counts. Comparing whole maps
  // also proves that v1.zip is gone and that nothing else was left behind.
  EXPECT_EQ(files, (std::map<std::string, std::string>{
                       {"a.txt", "new a"}, {"keep.txt", "kept"}, {"v2.zip", files.at("v2.zip")}}));
}

TEST_F(TableArchiveTest, TheSameVersionReplacesItsArchive) {
  InstallOld();
  // Both archives bear the name v1.zip, so only their bytes can show that the new one took the old
  // one's place.
  const std::string before = ReadFile(TableArchive::ArchivePath("v1"));
  ASSERT_TRUE(TableArchive::Install(Download({{"a.txt", "sub-version 2"}}), "v1", "v1"));
  const auto files = Files(TableArchive::Folder());
  EXPECT_EQ(files.at("a.txt"), "sub-version 2");
  EXPECT_NE(files.at("v1.zip"), before);
  // The three files are a.txt, keep.txt and v1.zip.
  EXPECT_EQ(files.size(), 3u);
}

TEST_F(TableArchiveTest, EntriesThatLeaveTheFolderAreSkipped) {
  ZovTest::LogCapture log;
  // Five of the six names are refused, and the install still succeeds with the sixth.
  // "sub/../../y.txt" goes down one level and up two; "./z.txt" would stay inside but is refused
  // too.
  ASSERT_TRUE(TableArchive::Install(Download({{"../x.txt", "escape"},
                                              {"/abs.txt", "absolute"},
                                              {"sub/../../y.txt", "climb"},
                                              {"sub\\..\\..\\w.txt", "backslash"},
                                              {"./z.txt", "dot"},
                                              {"ok.txt", "fine"}}),
                                    "v1", ""));
  // The listing starts at base and not at the table folder, so an entry that climbed one or two
  // levels would show up here.
  EXPECT_EQ(Files(base), (std::map<std::string, std::string>{
                             {"persistent/ZOV_TABLE/ok.txt", "fine"},
                             {"persistent/ZOV_TABLE/v1.zip", ReadFile(TableArchive::ArchivePath("v1"))}}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5u);
  EXPECT_TRUE(log.Has("Meta zip entry skipped, it leaves the table folder: ../x.txt"));
}

TEST_F(TableArchiveTest, AFailedInstallLeavesTheOldSetWhole) {
  InstallOld();
  // One snapshot serves all the failures below: after each kind the folder must match it byte for
  // byte, v1.zip included.
  const auto old = Files(TableArchive::Folder());
  ZovTest::LogCapture log;

  std::ofstream(TableArchive::DownloadPath(), std::ios::binary) << "not a zip at all";
  EXPECT_FALSE(TableArchive::Install(TableArchive::DownloadPath(), "v2", "v1"));
  EXPECT_EQ(Files(TableArchive::Folder()), old);

  // Small bounds let tiny archives run into them: first a single entry of 101 bytes, then three
  // entries of 90 + 90 + 900 = 1080 bytes.
  TableArchive::SetBoundsForTests(1000, 100);
  EXPECT_FALSE(TableArchive::Install(Download({{"a.txt", std::string(101, 'x')}}), "v2", "v1"));
  EXPECT_FALSE(TableArchive::Install(Download({{"a.txt", std::string(90, 'x')}, {"b.txt", std::string(90, 'x')},
                                               {"c.txt", std::string(900, 'x')}}),
                                     "v2", "v1"));
  EXPECT_EQ(Files(TableArchive::Folder()), old);
  EXPECT_FALSE(fs::exists(TableArchive::StagingFolder()));
  EXPECT_TRUE(log.Has("Meta zip install failed: the archive unpacks to more than its bound"));
}

TEST_F(TableArchiveTest, AVersionThatIsNotAPlainNameIsRefused) {
  // The version becomes part of a file name, so separators, spaces and line ends are refused.
  // Single dots pass, as in "1.2.3", but two in a row do not, even inside a name as in "a..b".
  const std::vector<std::pair<std::string, bool>> cases = {
      {"1.2.3", true},  {"v_1-2", true}, {"", false},    {"..", false}, {"a..b", false},
      {"../v1", false}, {"v/1", false},  {"v\\1", false}, {"v 1", false}, {"v1\n", false}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(TableArchive::IsPlainFileName(text), plain) << text;
  EXPECT_FALSE(TableArchive::Install(Download({{"a.txt", "x"}}), "../v1", ""));
  // The version is refused before anything is created: not even the table folder exists.
  EXPECT_FALSE(fs::exists(TableArchive::Folder()));
}

// The set is flushed to the disk as a whole, not table by table: an archive
// of many tables (the intro's holds hundreds) costs a couple of waits for the
// disk, not one per table, on the first install and on a replacing one.
TEST_F(TableArchiveTest, AnInstallFlushesTheSetOnceWhateverItsSize) {
  // The first pass installs into nothing, the second replaces v1, so both ways through Install are
  // measured.
  for (const char* version : {"v1", "v2"}) {
    std::vector<std::pair<std::string, std::string>> entries{{"sub/", ""}};
    for (int i = 0; i < 40; ++i) entries.emplace_back("t" + std::to_string(i) + ".txt", std::string(version) + " row");
    entries.emplace_back("sub/nested.txt", "nested");
    const fs::path zip = Download(entries);
    int syncs = 0;
    // The hook is told the name of each stage reached; the comparison adds 1 for "sync" and 0 for
    // others. It refers to a local of this pass and is taken out again below.
    TableArchive::SetStageHookForTests([&](std::string_view stage) { syncs += stage == "sync"; });
    ASSERT_TRUE(TableArchive::Install(zip, version, version == std::string("v2") ? "v1" : ""));
    TableArchive::SetStageHookForTests(nullptr);
    EXPECT_LE(syncs, 2) << version;
    // The lower bound shows that the flush happens and that the hook hears of it; without it, a
    // count of 0 would pass.
    EXPECT_GE(syncs, 1) << version;
    EXPECT_EQ(Zov::Table::TableSource::GetTable("t39"), std::string(version) + " row");
  }
}

// A child process that installs the new set and is killed at a stage.
class TableArchiveCrashTest : public TableArchiveTest,
                              public ::testing::WithParamInterface<std::pair<const char*, int>> {};

// The install runs in a forked child because SIGKILL allows no clean-up, much like a real crash.
// The parent then judges only what is on the disk.
TEST_P(TableArchiveCrashTest, AKilledInstallLeavesOneWholeSet) {
  const auto [stage, at] = GetParam();
  InstallOld();
  const auto old = Files(TableArchive::Folder());
  // The download is written before the fork, so the child does nothing but install.
  const fs::path zip = Download({{"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}, {"d.txt", "new d"}});

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int seen = 0;
    // Stage and count are copied under new names because a C++17 lambda cannot capture structured
    // bindings.
    TableArchive::SetStageHookForTests([&, stageName = std::string(stage), killAt = at](std::string_view s) {
      // The counter moves only on the wanted stage, so ("entry", 4) kills at the fourth entry
      // whatever other stages come between.
      if (s == stageName && ++seen == killAt) ::raise(SIGKILL);
    });
    TableArchive::Install(zip, "v2", "v1");
    ::_exit(3);  // the stage was never reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Exit code 3 would mean that the stage was not reached. Asking for the signal keeps such a run
  // from passing as a crash.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;

  const auto after = Files(TableArchive::Folder());
  // The swap is the dividing line: a kill at an earlier stage leaves the old set untouched, a kill
  // at "swapped" finds the new one complete, with keep.txt carried over and v1.zip gone.
  const bool swapped = std::string(stage) == "swapped";
  if (swapped) {
    EXPECT_EQ(after.at("a.txt"), "new a");
    EXPECT_EQ(after.at("d.txt"), "new d");
    EXPECT_EQ(after.at("keep.txt"), "kept");
    EXPECT_FALSE(after.count("v1.zip"));
  } else {
    EXPECT_EQ(after, old);
  }
  // Reading a table works straight after the crash, before Recover has run.
  EXPECT_EQ(Zov::Table::TableSource::GetTable("a"), swapped ? "new a" : "old a");

  // The next start clears what was left and installs again.
  TableArchive::Recover();
  EXPECT_FALSE(fs::exists(TableArchive::StagingFolder()));
  // After a kill at "swapped" v2 is already in place, so only the other stages need a second
  // install.
  if (!swapped) {
    ASSERT_TRUE(TableArchive::Install(Download({{"a.txt", "new a"}}), "v2", "v1"));
    EXPECT_EQ(Zov::Table::TableSource::GetTable("a"), "new a");
    EXPECT_EQ(Zov::Table::TableSource::GetTable("keep"), "kept");
  }
}

// The archive has four entries, so the "entry" cases hit the middle and the end of unpacking. The
// others follow the install through its flush, the finished unpacking and the swap.
INSTANTIATE_TEST_SUITE_P(Stages, TableArchiveCrashTest,
                         ::testing::Values(std::make_pair("entry", 2), std::make_pair("entry", 4),
                                           std::make_pair("sync", 1), std::make_pair("unpacked", 1),
                                           std::make_pair("swapped", 1)));

TEST_F(TableArchiveTest, RecoverPutsBackASetCaughtBetweenTwoRenames) {
  InstallOld();
  // Moving the folder aside by hand recreates the moment when the old set is out of the way and no
  // new one has taken its place.
  fs::rename(TableArchive::Folder(), TableArchive::OldFolder());
  TableArchive::Recover();
  EXPECT_EQ(Files(TableArchive::Folder()).at("a.txt"), "old a");
  EXPECT_FALSE(fs::exists(TableArchive::OldFolder()));
}

}  // namespace
