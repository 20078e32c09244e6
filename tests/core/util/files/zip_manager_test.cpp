/*
 * Drives ZipManager and the zip reader and writer under it against real files in a temporary
 * folder that lasts for one test. Archives come from ZipManager::ZipFiles or from a helper that
 * writes entries under whatever names it is given, so that names such as ../x.txt reach the
 * unpacker. Results are checked mainly by comparing sorted folder listings, which show what was
 * written as well as what was left behind. The tests at the end use no fixture and call ZipWriter
 * and ZipArchive directly.
 */
#include "core/util/files/zip_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/zip_archive.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using Zov::Utility::Zip::ZipManager;

// Owns one folder per test. SetUp creates it after the base is ready and TearDown deletes it
// before the base shuts down, so the two lifetimes nest.
class ZipManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // mkdtemp overwrites the X characters in the buffer it is given, so the template must be a
    // writable string rather than a literal.
    std::string tmpl = (fs::path(::testing::TempDir()) / "zip-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  void TearDown() override {
    fs::remove_all(dir_);
    LoopFixture::TearDown();
  }
  std::string Path(const std::string& name) const { return (fs::path(dir_) / name).string(); }
  // The parent folders come first because ofstream does not create them. The stream is a
  // temporary, so the file is flushed and closed when the statement ends and can be read right
  // away.
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories(fs::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
  // proves that the file exists.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // An archive of the entries as named, hostile names included.
  void WriteZip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
    // The ASSERT macros return from this helper only, which is why it must be void; the calling
    // test runs on after a failure here.
    std::string error;
    auto writer = Engine::ZipWriter::Create(Path(name), 6, "", &error);
    ASSERT_TRUE(writer) << error;
    for (const auto& [entry, bytes] : entries) {
      // A trailing slash marks a folder entry, whose bytes are ignored. back() needs a name that
      // is not empty.
      if (entry.back() == '/') {
        ASSERT_TRUE(writer->AddFolder(entry));
      } else {
        ASSERT_TRUE(writer->AddFile(entry, bytes)) << writer->Error();
      }
    }
    ASSERT_TRUE(writer->Close()) << writer->Error();
  }
  // Every path below the folder, relative, sorted.
  std::vector<std::string> Tree(const std::string& folder) const {
    std::vector<std::string> paths;
    // The iterator throws if the folder is missing, so callers list only folders that should
    // exist. The slash added to folders tells an empty folder from a file.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      paths.push_back(entry.path().lexically_relative(folder).string() + (entry.is_directory() ? "/" : ""));
    }
    // Directory iteration has no specified order; without the sort the comparisons with fixed
    // lists would depend on the file system.
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  std::string dir_;
};

TEST_F(ZipManagerTest, PackingAndUnpackingKeepFilesFoldersAndTheFolderName) {
  Write("src/a.txt", "alpha");
  // The explicit length is needed because the first byte is a NUL, at which the plain C string
  // constructor would stop and give an empty file.
  Write("src/sub/b.bin", std::string("\0\1\2", 3));
  fs::create_directories(Path("src/empty"));
  // Only the empty folder is listed in its own right. src/sub is left out, since the path of its
  // file already implies it.
  EXPECT_EQ(ZipManager::GenerateFileList(Path("src")),
            (std::vector<std::string>{Path("src/a.txt"), Path("src/empty") + "/", Path("src/sub/b.bin")}));

  ASSERT_TRUE(ZipManager::ZipFiles(Path("src"), Path("out.zip"), "", false));
  std::string error;
  auto archive = Engine::ZipArchive::OpenFile(Path("out.zip"), &error);
  ASSERT_TRUE(archive) << error;
  std::vector<std::string> names;
  for (size_t i = 0; i < archive->EntryCount(); ++i) names.push_back(archive->EntryName(i));
  // Entry names start at the packed folder's own name, not at the full path that GenerateFileList
  // gives.
  EXPECT_EQ(names, (std::vector<std::string>{"src/a.txt", "src/empty/", "src/sub/b.bin"}));

  ASSERT_TRUE(ZipManager::UnZipFiles(Path("out.zip"), Path("dest") + "/", "", true));
  // src/sub/ appears although the archive has no entry for it: unpacking creates the parents a
  // file needs.
  EXPECT_EQ(Tree(Path("dest")),
            (std::vector<std::string>{"src/", "src/a.txt", "src/empty/", "src/sub/", "src/sub/b.bin"}));
  EXPECT_EQ(Read(Path("dest/src/sub/b.bin")), std::string("\0\1\2", 3));
  EXPECT_FALSE(fs::exists(Path("out.zip")));  // the archive was deleted as asked
  // Nothing of the staging is left beside the target.
  for (const auto& path : Tree(dir_)) EXPECT_EQ(path.find(".unzip-"), std::string::npos) << path;
}

TEST_F(ZipManagerTest, APasswordProtectsTheArchive) {
  Write("src/secret.txt", "hidden");
  ASSERT_TRUE(ZipManager::ZipFiles(Path("src"), Path("p.zip"), "pw", true));
  EXPECT_FALSE(fs::exists(Path("src")));  // the folder goes once the archive is written
  ZovTest::LogCapture log;
  EXPECT_FALSE(ZipManager::UnZipFiles(Path("p.zip"), Path("wrong/"), "nope", false));
  // With the wrong password not even the target folder is created.
  EXPECT_FALSE(fs::exists(Path("wrong")));
  ASSERT_TRUE(ZipManager::UnZipFiles(Path("p.zip"), Path("right/"), "pw", false));
  EXPECT_EQ(Read(Path("right/src/secret.txt")), "hidden");
}

TEST_F(ZipManagerTest, EntriesThatLeaveTheFolderAreSkipped) {
  WriteZip("evil.zip", {{"../x.txt", "out"},
                        {"/abs.txt", "out"},
                        {"a/../../y.txt", "out"},
                        {"a\\..\\z.txt", "out"},
                        {"./dot.txt", "out"},
                        {"ok/fine.txt", "in"},
                        {"only/folder/", ""}});
  ZovTest::LogCapture log;
  // The target lies one level below t, so ../x.txt would land at t/x.txt and show in the listing
  // of t. Skipped entries do not fail the call: the rest is unpacked and the result is true.
  // ./dot.txt would stay inside the folder, yet it is dropped too.
  EXPECT_TRUE(ZipManager::UnZipFiles(Path("evil.zip"), Path("t/in/"), "", false));
  EXPECT_EQ(Tree(Path("t")), (std::vector<std::string>{"in/", "in/ok/", "in/ok/fine.txt", "in/only/",
                                                        "in/only/folder/"}));
  EXPECT_FALSE(fs::exists(Path("x.txt")));
  EXPECT_FALSE(fs::exists("/abs.txt"));
  EXPECT_TRUE(log.Contains("ZipManager.UnZipFiles - entry skipped, it leaves the folder: ../x.txt"));
}

TEST_F(ZipManagerTest, AFailedUnpackLeavesTheTargetAsItWas) {
  Write("t/keep.txt", "old");
  Write("t/a.txt", "old a");
  // An entry inflating beyond its bound, after one that would have replaced a.txt.
  WriteZip("big.zip", {{"a.txt", "new a"}, {"big.txt", std::string(5000, 'x')}});
  ZovTest::LogCapture log;
  ZipManager::Limits limits;
  // a.txt fits the bound and big.txt, at 5000 bytes, does not. That "old a" survives shows that no
  // entry reaches the target before all have passed.
  limits.maxEntryBytes = 4096;
  EXPECT_FALSE(ZipManager::UnZipFiles(Path("big.zip"), Path("t/"), "", false, limits));
  EXPECT_EQ(Tree(Path("t")), (std::vector<std::string>{"a.txt", "keep.txt"}));
  EXPECT_EQ(Read(Path("t/a.txt")), "old a");
  EXPECT_TRUE(log.Contains("the entry inflates beyond its bound"));

  // The whole archive's bound counts every entry together.
  limits = {};
  // The entries inflate to 3000 + 3000 + 1 = 6001 bytes, one over the bound, while each alone is
  // well under it.
  limits.maxArchiveBytes = 6000;
  WriteZip("many.zip", {{"1.txt", std::string(3000, 'a')}, {"2.txt", std::string(3000, 'b')}, {"3.txt", "c"}});
  EXPECT_FALSE(ZipManager::UnZipFiles(Path("many.zip"), Path("t/"), "", false, limits));
  EXPECT_EQ(Tree(Path("t")), (std::vector<std::string>{"a.txt", "keep.txt"}));

  // A damaged archive, and one that is missing.
  Write("bad.zip", "PK\3\4 not really a zip");
  EXPECT_FALSE(ZipManager::UnZipFiles(Path("bad.zip"), Path("t/"), "", false));
  EXPECT_FALSE(ZipManager::UnZipFiles(Path("missing.zip"), Path("t/"), "", false));
  EXPECT_EQ(Tree(Path("t")), (std::vector<std::string>{"a.txt", "keep.txt"}));

  // A good archive replaces what it holds and keeps the rest.
  WriteZip("good.zip", {{"a.txt", "new a"}, {"sub/b.txt", "b"}});
  EXPECT_TRUE(ZipManager::UnZipFiles(Path("good.zip"), Path("t/"), "", false));
  EXPECT_EQ(Tree(Path("t")), (std::vector<std::string>{"a.txt", "keep.txt", "sub/", "sub/b.txt"}));
  EXPECT_EQ(Read(Path("t/a.txt")), "new a");
}

// An unpack into an existing folder swaps the folder in whole: a swap that
// fails before or after the old folder moved aside leaves it in place as it
// was, with no staging or replaced folder left beside it.
TEST_F(ZipManagerTest, ASwapThatFailsMidwayLeavesTheOldFolderWhole) {
  Write("t/keep.txt", "old");
  Write("t/a.txt", "old a");
  Write("t/sub/c.txt", "old c");
  WriteZip("good.zip", {{"a.txt", "new a"}, {"sub/b.txt", "b"}});
  const std::vector<std::string> before = {"a.txt", "keep.txt", "sub/", "sub/c.txt"};
  for (int step : {1, 2}) {
    ZipManager::Limits limits;
    limits.failSwapStep = step;
    EXPECT_FALSE(ZipManager::UnZipFiles(Path("good.zip"), Path("t/"), "", false, limits)) << step;
    EXPECT_EQ(Tree(Path("t")), before) << step;
    EXPECT_EQ(Read(Path("t/a.txt")), "old a") << step;
    // Listing the parent instead of t itself is what would reveal a staging or replaced folder
    // left as a sibling.
    EXPECT_EQ(Tree(dir_), (std::vector<std::string>{"good.zip", "t/", "t/a.txt", "t/keep.txt", "t/sub/",
                                                        "t/sub/c.txt"}))
        << step;
  }
  EXPECT_TRUE(ZipManager::UnZipFiles(Path("good.zip"), Path("t/"), "", false));
  // The merge works per file: sub/ ends up with the new b.txt beside the old c.txt.
  EXPECT_EQ(Tree(Path("t")), (std::vector<std::string>{"a.txt", "keep.txt", "sub/", "sub/b.txt", "sub/c.txt"}));
  EXPECT_EQ(Read(Path("t/a.txt")), "new a");
  EXPECT_EQ(Read(Path("t/keep.txt")), "old");
  EXPECT_EQ(Tree(dir_), (std::vector<std::string>{"good.zip", "t/", "t/a.txt", "t/keep.txt", "t/sub/",
                                                      "t/sub/b.txt", "t/sub/c.txt"}));
}

TEST_F(ZipManagerTest, PackingAMissingFolderFailsAndAFailedPackLeavesNoArchive) {
  EXPECT_FALSE(ZipManager::ZipFiles(Path("none"), Path("x.zip"), "", false));
  EXPECT_FALSE(fs::exists(Path("x.zip")));
  Write("src/a.txt", "a");
  ZovTest::LogCapture log;
  // The archive's parent folders do not exist and are not created, so writing fails. The last
  // argument asks for the source to be deleted, which must not happen without a finished archive.
  EXPECT_FALSE(ZipManager::ZipFiles(Path("src"), Path("no/such/folder/x.zip"), "", true));
  EXPECT_TRUE(fs::exists(Path("src/a.txt")));  // the folder stays when packing failed
}

// An archive that cannot be written says so, with the path and the system's
// reason (the library calls its failed look at the target a read error).
TEST(ZipArchiveWriting, AnArchiveThatCannotBeWrittenIsNamedAsNotWritten) {
  // Using a plain file as a parent folder makes the system report "Not a directory", whatever
  // rights the user running the test has.
  const fs::path file = fs::path(::testing::TempDir()) / "zip-writer-not-a-folder";
  std::ofstream(file) << "a file";
  const std::string path = (file / "x.zip").string();
  std::string error;
  EXPECT_FALSE(Engine::ZipWriter::Create(path, 9, "", &error));
  EXPECT_EQ(error, path + " cannot be written (Not a directory)");
  fs::remove(file);
}

TEST(ZipArchiveNames, OnlyPlainRelativePathsAreSafe) {
  for (const char* name : {"a.txt", "a/b/c.txt", "folder/", "a..b"}) {
    EXPECT_TRUE(Engine::ZipArchive::IsSafeEntryName(name)) << name;
  }
  // The rule works on whole segments: "a..b" passes above, while a segment that is "..", "." or
  // empty fails. One slash at the end is allowed for folders, a backslash is not allowed.
  for (const char* name : {"", "/", "/a", "../a", "a/../b", "a/./b", "a//b", "a\\b", ".."}) {
    EXPECT_FALSE(Engine::ZipArchive::IsSafeEntryName(name)) << name;
  }
}

TEST(ZipArchiveReading, AnEntryIsBoundedByTheBytesItInflatesTo) {
  const std::string path = (fs::path(::testing::TempDir()) / "bound.zip").string();
  std::string error;
  {
    auto writer = Engine::ZipWriter::Create(path, 9, "", &error);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->AddFile("zeros", std::string(1 << 20, '\0')));  // a 1 MiB entry of a few kilobytes
    ASSERT_TRUE(writer->Close());
  }
  // Opening at the end lets tellg give the file size; the seek to 0 below is then needed before
  // the bytes are copied.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  EXPECT_LT(static_cast<int64_t>(in.tellg()), 10000);
  std::stringstream bytes;
  in.seekg(0);
  bytes << in.rdbuf();
  auto archive = Engine::ZipArchive::OpenMemory(bytes.str(), &error);
  ASSERT_TRUE(archive) << error;
  // The bound is inclusive: 1048575 fails for an entry of 1048576 bytes and 1048576 succeeds. The
  // second read also shows that a refused read leaves the archive usable.
  EXPECT_FALSE(archive->ReadEntry(0, (1 << 20) - 1, &error));
  EXPECT_EQ(error, "the entry inflates beyond its bound");
  const auto whole = archive->ReadEntry(0, 1 << 20, &error);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), size_t{1} << 20);
  EXPECT_FALSE(Engine::ZipArchive::OpenMemory("not a zip", &error));
  fs::remove(path);
}

}  // namespace
