/*
 * Runs the file layer against real files in a fresh temporary folder, checking results and logged
 * errors together. A save goes through named steps, open, write, sync and rename, and works on a
 * temporary file until the rename replaces the old one; a static fault hook lets a test fail a
 * chosen step or record their order. Failures come back as false, an empty value or -1, so callers
 * must look at the result. The paths given to Engine::Application are global, and TearDown empties
 * them again.
 */
#include "core/x/x_file_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>

#include "core/x/json_utill.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "support/log_capture.h"

namespace XFileManagerTest {

namespace fs = std::filesystem;
using Zov::X::XFileManager;

class XFileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::StaticReset::ResetAll();
    std::string tmpl = (fs::path(::testing::TempDir()) / "xfile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    Engine::StaticReset::ResetAll();
    Engine::Application::Reset();
    Engine::Application::SetPersistentDataPath("");
    Engine::Application::SetStreamingAssetsPath("");
    Engine::Application::SetResourcesPath("");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(XFileManagerTest, SaveWritesWholeFilesAndCreatesFolders) {
  const std::string path = Path("a/b/c.bin");
  EXPECT_TRUE(XFileManager::Save(path, std::vector<uint8_t>{0, 1, 255}));
  EXPECT_EQ(XFileManager::LoadByte(path), (std::vector<uint8_t>{0, 1, 255}));
  EXPECT_TRUE(XFileManager::Save(path, std::string_view("text \xE2\x82\xAC")));
  EXPECT_EQ(XFileManager::LoadText(path), "text \xE2\x82\xAC");
  EXPECT_TRUE(XFileManager::Save(path, std::string_view()));
  EXPECT_EQ(XFileManager::GetFileSize(path), 0);
  EXPECT_EQ(fs::directory_iterator(dir_ / "a/b")->path().filename(), "c.bin");  // no temporary left
}

TEST_F(XFileManagerTest, AFailedSaveKeepsTheOldFile) {
  const std::string path = Path("keep.txt");
  ASSERT_TRUE(XFileManager::Save(path, std::string_view("old")));
  struct Case {
    const char* step;
    int error;
    const char* line;
  };
  // EACCES and EPERM are logged as the unauthorized case, the other codes as IOException. The rows
  // follow the order in which Save takes its steps, so the fault falls later in the work with each
  // row.
  const Case cases[] = {
      {"open", EACCES, "XFileManager.Save - UnauthorizedAccessException "},
      {"write", ENOSPC, "XFileManager.Save - IOException "},
      {"sync", EIO, "XFileManager.Save - IOException "},
      {"rename", EPERM, "XFileManager.Save - UnauthorizedAccessException "},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    // The hook is asked with the name of each step: 0 lets it go on, any other value is the errno
    // it fails with.
    XFileManager::SetSaveFaultForTests([&](std::string_view step) { return step == c.step ? c.error : 0; });
    EXPECT_FALSE(XFileManager::Save(path, std::string_view("new and longer"))) << c.step;
    EXPECT_EQ(XFileManager::LoadText(path), "old") << c.step;
    // Finding keep.txt alone in the folder shows that the temporary file is gone too, whichever
    // step failed.
    EXPECT_EQ(Entries(), std::vector<std::string>{"keep.txt"}) << c.step;
    auto lines = log.Texts(Engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u) << c.step;
    EXPECT_EQ(lines[0].rfind(std::string(c.line) + path, 0), 0u) << lines[0];
  }
  ZovTest::LogCapture log;
  XFileManager::SetSaveFaultForTests([](std::string_view) { return EACCES; });
  EXPECT_FALSE(XFileManager::Save(path, std::vector<uint8_t>{1}));
  EXPECT_TRUE(log.Has("XFileManager.Save By Path - UnauthorizedAccessException " + path));
  // The hook stays in place until it is cleared; without this the next save would fail as well.
  XFileManager::SetSaveFaultForTests(nullptr);
  EXPECT_TRUE(XFileManager::Save(path, std::string_view("new")));
  EXPECT_EQ(XFileManager::LoadText(path), "new");
}

// A cache record is replaced whole like any save, without the flush to the
// disk (whose commit waited on the bundles written before it); its failures
// read as Save's.
TEST_F(XFileManagerTest, ACacheRecordIsReplacedWholeWithoutTheFlush) {
  const std::string path = Path("bundle.info");
  std::vector<std::string> steps;
  XFileManager::SetSaveFaultForTests([&](std::string_view step) {
    steps.emplace_back(step);
    return 0;
  });
  ASSERT_TRUE(XFileManager::SaveCacheRecord(path, R"({"hash":"old"})"));
  EXPECT_EQ(steps, (std::vector<std::string>{"open", "write", "rename"}));
  steps.clear();
  ASSERT_TRUE(XFileManager::Save(Path("settings"), std::string_view("x")));
  EXPECT_EQ(steps, (std::vector<std::string>{"open", "write", "sync", "rename"})) << "other saves still flush";

  struct Case {
    const char* step;
    int error;
    const char* line;
  };
  // There is no sync row, as a cache record never reaches that step and the fault would not fire.
  const Case cases[] = {
      {"open", EACCES, "XFileManager.Save - UnauthorizedAccessException "},
      {"write", ENOSPC, "XFileManager.Save - IOException "},
      {"rename", EIO, "XFileManager.Save - IOException "},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    XFileManager::SetSaveFaultForTests([&](std::string_view step) { return step == c.step ? c.error : 0; });
    EXPECT_FALSE(XFileManager::SaveCacheRecord(path, R"({"hash":"new"})")) << c.step;
    EXPECT_EQ(XFileManager::LoadText(path), R"({"hash":"old"})") << c.step;
    EXPECT_TRUE(log.Contains(std::string(c.line) + path)) << c.step;
  }
  XFileManager::SetSaveFaultForTests(nullptr);
  EXPECT_TRUE(XFileManager::SaveCacheRecord(path, R"({"hash":"new"})"));
  EXPECT_EQ(XFileManager::LoadText(path), R"({"hash":"new"})");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"bundle.info", "settings"}));  // no temporary left
}

TEST_F(XFileManagerTest, SaveIntoAPlaceThatIsNotAFolderFails) {
  ASSERT_TRUE(XFileManager::Save(Path("plain"), std::string_view("x")));
  ZovTest::LogCapture log;
  // The name plain belongs to a file, so the folder for inner.txt cannot be made; Save answers
  // false with one logged error and does not throw.
  EXPECT_FALSE(XFileManager::Save(Path("plain/inner.txt"), std::string_view("y")));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(XFileManagerTest, SafeJoinStaysInsideItsFolder) {
  // More than escapes are refused: a/.. comes back to the folder itself, and the empty name names
  // no file. A backslash is refused too, though it is an ordinary character in a POSIX file name.
  for (const char* bad : {"../x", "/abs", "a/../../b", "a/..", "..", "", "a\\b"}) {
    EXPECT_FALSE(XFileManager::SafeJoin(dir_, bad).has_value()) << bad;
  }
  EXPECT_FALSE(XFileManager::SafeJoin(dir_, std::string_view("a\0b", 3)).has_value());
  EXPECT_EQ(XFileManager::SafeJoin(dir_, "AssetBundle/x.info"), dir_ / "AssetBundle/x.info");
  EXPECT_EQ(XFileManager::SafeJoin(dir_, "x..y"), dir_ / "x..y");

  Engine::Application::SetPersistentDataPath(dir_.string());
  Engine::Application::SetStreamingAssetsPath("/sa");
  EXPECT_EQ(XFileManager::GetPersistentDataPath("b.bundle"), dir_.string() + "/b.bundle");
  EXPECT_EQ(XFileManager::GetStreamingAssetsBundlePath("b"), "/sa/AssetBundle/b");
  ZovTest::LogCapture log;
  EXPECT_EQ(XFileManager::GetPersistentDataPath("../escape"), "");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // Removing a bundle by an outside name never reaches outside the folder.
  const std::string outside = (dir_.parent_path() / (dir_.filename().string() + "-victim")).string();
  ASSERT_TRUE(XFileManager::Save(outside, std::string_view("x")));
  // The persistent data folder is dir_ here, so joined unchecked this name would lead exactly to
  // the file beside it. That file lies outside dir_, where TearDown does not reach, hence the
  // Delete below.
  XFileManager::RemoveBundleFile("../" + dir_.filename().string() + "-victim");
  EXPECT_TRUE(XFileManager::IsExists(outside));
  XFileManager::Delete(outside);
  EXPECT_FALSE(XFileManager::IsExists(outside));
}

TEST_F(XFileManagerTest, LoadsChecksAndRenames) {
  EXPECT_EQ(XFileManager::LoadByte(Path("none")), std::nullopt);
  EXPECT_EQ(XFileManager::LoadText(Path("none")), std::nullopt);
  EXPECT_EQ(XFileManager::Load(Path("none")), nullptr);
  EXPECT_FALSE(XFileManager::IsExists(dir_.string()));  // a folder is not a file
  XFileManager::Delete(Path("none"));                   // nothing happens

  ASSERT_TRUE(XFileManager::Save(Path("bom8"), std::string_view("\xEF\xBB\xBFhi")));
  EXPECT_EQ(XFileManager::LoadText(Path("bom8")), "hi");
  // The length 6 keeps the zero byte. FF FE marks little-endian UTF-16: 68 00 is h and AC 20 is
  // U+20AC, the euro sign, which comes back as the UTF-8 bytes E2 82 AC.
  ASSERT_TRUE(XFileManager::Save(Path("bom16"), std::string_view("\xFF\xFEh\0\xAC\x20", 6)));
  EXPECT_EQ(XFileManager::LoadText(Path("bom16")), "h\xE2\x82\xAC");

  // Load also opens for writing in place: XY replaces the bytes EF BB, and what remains is no
  // longer a byte order mark, so BF is kept in the text.
  auto stream = XFileManager::Load(Path("bom8"));
  ASSERT_NE(stream, nullptr);
  stream->seekp(0);
  *stream << "XY";
  stream.reset();
  EXPECT_EQ(XFileManager::LoadText(Path("bom8")), "XY\xBFhi");

  ASSERT_TRUE(XFileManager::Save(Path("a"), std::string_view("A")));
  ASSERT_TRUE(XFileManager::Save(Path("b"), std::string_view("B")));
  EXPECT_FALSE(XFileManager::Rename(Path("a"), Path("b"), false));
  EXPECT_EQ(XFileManager::LoadText(Path("a")), "A");
  EXPECT_EQ(XFileManager::LoadText(Path("b")), "B");
  EXPECT_TRUE(XFileManager::Rename(Path("a"), Path("b"), true));
  EXPECT_FALSE(XFileManager::IsExists(Path("a")));
  EXPECT_EQ(XFileManager::LoadText(Path("b")), "A");
  // Three calls fail from here on: the rename without a source, the copy onto an existing file and
  // the size of a missing one. This matches the three errors counted below.
  ZovTest::LogCapture log;
  EXPECT_FALSE(XFileManager::Rename(Path("a"), Path("c"), false));  // no source
  EXPECT_TRUE(XFileManager::Copy(Path("b"), Path("b2"), false));
  EXPECT_FALSE(XFileManager::Copy(Path("b"), Path("b2"), false));  // dest exists
  EXPECT_TRUE(XFileManager::Copy(Path("bom16"), Path("b2"), true));
  // Copy works on raw bytes: the size is 6, byte order mark included, not the 4 bytes of the
  // decoded text.
  EXPECT_EQ(XFileManager::GetFileSize(Path("b2")), 6);
  EXPECT_EQ(XFileManager::GetFileSize(Path("none")), -1);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);

  // Asking alone creates nothing, so the second question is still answered no; with true both d
  // and e are made.
  EXPECT_FALSE(XFileManager::IsExistDirectory(Path("d/e")));
  EXPECT_FALSE(XFileManager::IsExistDirectory(Path("d/e"), false));
  EXPECT_TRUE(XFileManager::IsExistDirectory(Path("d/e"), true));
  EXPECT_TRUE(XFileManager::IsExistDirectory(Path("d/e")));
}

TEST_F(XFileManagerTest, PathPartsAndHashes) {
  EXPECT_EQ(XFileManager::GetURL("/x/y"), "file:///x/y");
  EXPECT_EQ(XFileManager::GetFileName("a/b.tar.gz"), "b.tar.gz");
  // The last dot of the last path part starts the extension, so .tar stays and the dot in a.d is
  // ignored.
  EXPECT_EQ(XFileManager::GetFileNameWithoutExtension("a/b.tar.gz"), "b.tar");
  EXPECT_EQ(XFileManager::GetFileNameWithoutExtension("a.d/b"), "b");
  EXPECT_EQ(XFileManager::GetDirectoryName("a/b.tar.gz"), "a");
  EXPECT_EQ(XFileManager::GetDirectoryName("b"), "");
  EXPECT_EQ(XFileManager::GetDirectoryName("/b"), "/");
  EXPECT_EQ(XFileManager::GetFileName("a/"), "");

  EXPECT_EQ(XFileManager::GetSHA1HashString("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(XFileManager::GetSHA1HashString(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
  EXPECT_EQ(XFileManager::GetSHA1HashString("\xC3\xA9"), "BF15BE717AC1B080B4F1C456692825891FF5073D");
  ASSERT_TRUE(XFileManager::Save(Path("abc"), std::string_view("abc")));
  EXPECT_EQ(XFileManager::GetSHA1Hash(Path("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(XFileManager::GetSHA1Hash(Path("none")), "");
}

TEST_F(XFileManagerTest, WriteTimesCompare) {
  using namespace std::chrono;
  ASSERT_TRUE(XFileManager::Save(Path("a"), std::string_view("A")));
  ASSERT_TRUE(XFileManager::Save(Path("b"), std::string_view("B")));
  const XFileManager::Time base = system_clock::from_time_t(1'700'000'000);
  XFileManager::SetLastWriteTime(Path("a"), base + minutes(90) + seconds(30));
  XFileManager::SetLastWriteTime(Path("b"), base);
  EXPECT_EQ(XFileManager::CompareLastWriteTime(Path("a"), Path("b")), 1);
  EXPECT_EQ(XFileManager::CompareLastWriteTime(Path("b"), Path("a")), -1);
  // For files that exist the answer is 1 when the first is strictly later and -1 otherwise, so
  // there is no separate value for a tie.
  EXPECT_EQ(XFileManager::CompareLastWriteTime(Path("a"), Path("a")), -1);  // equal times
  EXPECT_EQ(XFileManager::CompareLastWriteTimeByMinute(Path("a"), Path("b")), 90);
  // The gap of 90 min 30 s is cut toward zero both ways; rounding down would give -91 here.
  EXPECT_EQ(XFileManager::CompareLastWriteTimeByMinute(Path("b"), Path("a")), -90);
  EXPECT_EQ(XFileManager::CompareLastWriteTime(Path("none"), Path("none2")), 1);
  EXPECT_EQ(XFileManager::CompareLastWriteTime(Path("none"), Path("b")), -1);
  EXPECT_EQ(XFileManager::CompareLastWriteTimeByMinute(Path("a"), Path("none")), 1);
  // A missing first file counts as far in the past and gives a huge negative number of minutes,
  // whereas a missing second file, one line up, gives a plain 1.
  EXPECT_LT(XFileManager::CompareLastWriteTimeByMinute(Path("none"), Path("a")), -1'000'000);
  EXPECT_EQ(XFileManager::CompareCreationTime(Path("a"), Path("none")), 1);
  EXPECT_EQ(XFileManager::CompareTime(base + seconds(1), base), 1);
  EXPECT_EQ(XFileManager::CompareTime(base, base), -1);
}

TEST_F(XFileManagerTest, ReadJsonFileFromTheResources) {
  Engine::Application::SetResourcesPath(dir_.string());
  // The byte order mark saved here must be gone from the text returned, or a JSON parser would
  // meet it before the brace.
  ASSERT_TRUE(XFileManager::Save(Path("Data/option.txt"), std::string_view("\xEF\xBB\xBF{\"a\":1}")));
  EXPECT_EQ(Zov::X::jsonUtill::ReadJsonFile("Data/option.txt"), "{\"a\":1}");
  EXPECT_EQ(Zov::X::jsonUtill::ReadJsonFile("Data/option.v2.txt"), "{\"a\":1}");  // cut at the first '.'
  EXPECT_EQ(Zov::X::jsonUtill::ReadJsonFile("Data/option"), "{\"a\":1}");
  ZovTest::LogCapture log;
  EXPECT_EQ(Zov::X::jsonUtill::ReadJsonFile("Data/none"), "");
  EXPECT_TRUE(log.Has("jsonUtill.ReadJsonFile - no resource Data/none"));
}

}  // namespace XFileManagerTest
