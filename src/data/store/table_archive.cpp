/*
 * Installs a downloaded zip of tables by building a complete new folder beside the live one and
 * swapping the two. Install clears leftovers, links the current set into staging, moves the
 * archive in, unpacks over the links, flushes, swaps and clears again. That order carries the
 * crash guarantee, so a step cannot be moved without checking what the disk holds if the process
 * stops right after it. Helpers report failure by logging and returning false, and Install then
 * removes the staging folder. The test hook and test bounds are shared static state.
 */
#include "data/store/table_archive.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/util/files/bytes_file.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data {

namespace fs = std::filesystem;

namespace {

std::function<void(std::string_view)>& StageHook() {
  static Engine::ResettableStatic<std::function<void(std::string_view)>> hook("Zov.Data.TableArchive");
  return *hook;
}

// A zero field means that no test bound is set and the class constant applies.
struct Bounds {
  uint64_t unpacked = 0;
  uint64_t entry = 0;
};

Bounds& TestBounds() {
  static Engine::ResettableStatic<Bounds> bounds("Zov.Data.TableArchive.Bounds");
  return *bounds;
}

// The two bounds fall back separately: after SetBoundsForTests(1000, 0) the total is limited to
// 1000 bytes while one entry may still have 64 MiB.
uint64_t MaxUnpacked() { return TestBounds().unpacked ? TestBounds().unpacked : TableArchive::kMaxUnpackedBytes; }
uint64_t MaxEntry() { return TestBounds().entry ? TestBounds().entry : TableArchive::kMaxEntryBytes; }

// Runs the hook in line on the installing thread, so while it runs the disk stands exactly as that
// step left it.
void Stage(std::string_view stage) {
  if (const auto& hook = StageHook()) hook(stage);
}

// An entry name for a log line: printable ASCII only, at most 120 characters.
std::string Printable(std::string_view text) {
  std::string out;
  // Works byte by byte, so a UTF-8 letter of two bytes becomes two question marks. Bytes from 0x80
  // up fail one of the two comparisons whether char is signed or not.
  for (char c : text.substr(0, 120)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > 120) out += "...";
  return out;
}

// The entry's path below the folder, or nothing for a name that is absolute,
// empty, uses backslashes or has an empty, "." or ".." part. A directory
// entry ends with '/'.
std::optional<fs::path> EntryPath(std::string_view name, bool& isDirectory) {
  isDirectory = !name.empty() && name.back() == '/';
  // The slash is dropped before the split, since "a/b/" would otherwise end in an empty part and
  // be refused.
  if (isDirectory) name.remove_suffix(1);
  if (name.empty() || name.size() > 1024 || name.front() == '/') return std::nullopt;
  fs::path path;
  size_t start = 0;
  // For "a/b" the parts start at 0 and 2, and the next start, 4, ends the loop. The "<=" matters
  // for "a//": one slash is stripped, "a/" is left, and the pass at start 2 sees an empty part and
  // refuses the name.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return std::nullopt;
    path /= std::string(part);
    start = end + 1;
  }
  return path;
}

// For a directory this flushes its entries, which is what makes a rename inside it last. The
// "sync" stage is reported even when fsync fails, but not when the path cannot be opened.
bool SyncPath(const fs::path& path, bool directory) {
  const int fd = ::open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  Stage("sync");
  return ok;
}

// The whole staged set made durable at once: one sync of the file system that
// holds it writes every unpacked file and every folder entry, where a sync per
// file would wait for the disk once per table (hundreds of times per archive).
// Nothing of the set is read before the swap, so a crash before this point
// only loses the staging folder, which the next start removes.
bool SyncStagedSet(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // The descriptor only selects the file system; syncfs flushes all of it, including data other
  // programs have written there.
  const bool ok = ::syncfs(fd) == 0;
  ::close(fd);
  Stage("sync");
  return ok;
}

bool WriteAll(int fd, const char* data, size_t size) { return Vantel::Utility::BytesFile::WriteAll(fd, data, size); }

// Returning false lets callers log and fail in one expression, as in "return Fail(...)" or "ok =
// Fail(...)".
bool Fail(std::string_view what) {
  Debug::LogErrorFormat("Meta zip install failed: {0}", what);
  return false;
}

// Hard links (or copies) of the current set into the staging folder, leaving
// out the top-level files named in `skip`; only folders and regular files.
bool CopySet(const fs::path& from, const fs::path& to, const std::vector<std::string>& skip) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(from, fs::directory_options::none, ec), end; it != end; it.increment(ec)) {
    if (ec) return Fail("cannot read the current tables: " + ec.message());
    const fs::path relative = it->path().lexically_relative(from);
    // Does not follow links, so a symbolic link is neither a folder nor a regular file here and is
    // left out of the copy.
    const fs::file_status status = it->symlink_status(ec);
    if (ec) return Fail("cannot read the current tables: " + ec.message());
    if (fs::is_directory(status)) {
      // The iterator yields a folder before its contents, so the parent exists by the time a file
      // is linked into it.
      fs::create_directories(to / relative, ec);
      if (ec) return Fail("cannot copy the current tables: " + ec.message());
      continue;
    }
    if (!fs::is_regular_file(status)) continue;
    // Depth 0 limits the skip list to the top level; a file of the same name in a subfolder is
    // still carried over.
    if (it.depth() == 0 && std::find(skip.begin(), skip.end(), relative.string()) != skip.end()) continue;
    // A hard link shares its content with the live file, so writing to the staged name in place
    // would change the live set. WriteEntry therefore renames a new file over it. The copy below
    // serves file systems that refuse the link.
    fs::create_hard_link(it->path(), to / relative, ec);
    if (ec) {
      ec.clear();
      fs::copy_file(it->path(), to / relative, fs::copy_options::overwrite_existing, ec);
      if (ec) return Fail("cannot copy the current tables: " + ec.message());
    }
  }
  return true;
}

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// `total` runs on across all entries of one archive, while `written` starts at zero for each.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const fs::path& target, uint64_t& total) {
  std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return Fail(std::string("cannot read an entry: ") + zip_strerror(archive));
  const fs::path temporary = target.string() + ".unzip-part";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(std::string("cannot write a table: ") + std::strerror(errno));
  std::array<char, 64 * 1024> buffer;
  uint64_t written = 0;
  bool ok = true;
  while (ok) {
    const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
    if (n < 0) {
      ok = Fail(std::string("cannot read an entry: ") + zip_file_strerror(file.get()));
      break;
    }
    if (n == 0) break;
    written += static_cast<uint64_t>(n);
    total += static_cast<uint64_t>(n);
    // Counts bytes actually unpacked, not sizes the archive declares, and does so before the
    // write, so the chunk that crosses a bound never reaches the disk. An entry of exactly the
    // bound passes; one byte more fails.
    if (written > MaxEntry() || total > MaxUnpacked()) {
      ok = Fail("the archive unpacks to more than its bound");
      break;
    }
    if (!WriteAll(fd, buffer.data(), static_cast<size_t>(n))) ok = Fail(std::string("cannot write a table: ") + std::strerror(errno));
  }
  // Made durable with the rest of the set before the swap (SyncStagedSet).
  if (::close(fd) != 0 && ok) ok = Fail(std::string("cannot write a table: ") + std::strerror(errno));
  std::error_code ec;
  if (ok) {
    fs::rename(temporary, target, ec);  // replaces a link to the old set's file, never its content
    if (ec) ok = Fail("cannot place a table: " + ec.message());
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

bool Unpack(const fs::path& archivePath, const fs::path& folder) {
  int error = 0;
  // ZIP_CHECKCONS makes libzip check the archive's structure on opening and refuse an inconsistent
  // one before anything is unpacked.
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    const std::string text = zip_error_strerror(&reason);
    zip_error_fini(&reason);
    return Fail("not a readable zip archive: " + text);
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<uint64_t>(count) > TableArchive::kMaxEntries) return Fail("too many entries");
  uint64_t total = 0;
  std::error_code ec;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    // Asks for the name's stored bytes without conversion, so EntryPath judges the same bytes that
    // become the path.
    const char* rawName = zip_get_name(archive.get(), i, ZIP_FL_ENC_RAW);
    if (!rawName) return Fail(std::string("cannot read an entry: ") + zip_strerror(archive.get()));
    bool isDirectory = false;
    const std::optional<fs::path> relative = EntryPath(rawName, isDirectory);
    // A refused name skips only that entry; the rest of the archive is still installed.
    if (!relative) {
      Debug::LogErrorFormat("Meta zip entry skipped, it leaves the table folder: {0}", Printable(rawName));
      continue;
    }
    const fs::path target = folder / *relative;
    if (isDirectory) {
      fs::create_directories(target, ec);
      if (ec) return Fail("cannot make a folder: " + ec.message());
      continue;
    }
    // An archive need not list its folders as entries, so the parents of each file are made here.
    // Folders that already exist are no error.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return Fail("cannot make a folder: " + ec.message());
    if (!WriteEntry(archive.get(), i, target, total)) return false;
    Stage("entry");
  }
  return true;
}

}  // namespace

fs::path TableArchive::Root() { return fs::path(Engine::Application::persistentDataPath()); }
fs::path TableArchive::Folder() { return Root() / kFolderName; }
// The sibling folders' names are appended to the path in place: a joined
// temporary text draws g++ 12's false -Warray-bounds at -O2.
namespace {
fs::path ArchiveFolderWith(const char* suffix) {
  fs::path folder = TableArchive::Folder();
  // "+=" adds text without a separator, giving "ZOV_TABLE.staging" beside the folder; "/=" would
  // put it inside the live set.
  folder += suffix;
  return folder;
}
}  // namespace
fs::path TableArchive::StagingFolder() { return ArchiveFolderWith(".staging"); }
fs::path TableArchive::OldFolder() { return ArchiveFolderWith(".old"); }
fs::path TableArchive::DownloadPath() { return ArchiveFolderWith(".download"); }
fs::path TableArchive::ArchivePath(const std::string& version) { return Folder() / (version + ".zip"); }

bool TableArchive::IsPlainFileName(std::string_view text) {
  // ".." is refused anywhere in the text, so "1.2.3" passes and "1..2" does not.
  if (text.empty() || text.size() > 200 || text.find("..") != std::string_view::npos) return false;
  for (char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

namespace {

// Recover, leaving the file `keep` in place.
void RecoverKeeping(const fs::path& keep) {
  // With an empty root the paths below would be relative, and the removals would act on the
  // working directory.
  if (TableArchive::Root().empty()) return;
  std::error_code ec;
  // A missing live folder with an old one present is the state between the two fallback renames.
  // When both exist, the old one is only a leftover and is removed below.
  if (!fs::exists(TableArchive::Folder(), ec) && fs::is_directory(TableArchive::OldFolder(), ec)) {
    fs::rename(TableArchive::OldFolder(), TableArchive::Folder(), ec);
    if (!ec) SyncPath(TableArchive::Root(), true);
  }
  // The removals must stay below the restore: while the live folder is missing, the old folder
  // holds the only complete set.
  fs::remove_all(TableArchive::StagingFolder(), ec);
  fs::remove_all(TableArchive::OldFolder(), ec);
  const std::string download = TableArchive::DownloadPath().filename().string();
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(TableArchive::Root(), ec), end; !ec && it != end; it.increment(ec)) {
    // rfind at position 0 is a prefix test, so names that continue after ".download" match too.
    // `keep` is compared as a path, so it must be spelled as the root plus the file name. Matches
    // are gathered first and removed later, so the folder does not change while it is being read.
    if (it->path().filename().string().rfind(download, 0) == 0 && it->path() != keep) leftovers.push_back(it->path());
  }
  for (const fs::path& path : leftovers) fs::remove(path, ec);
}

}  // namespace

// An empty path equals no entry, so no download is kept.
void TableArchive::Recover() { RecoverKeeping(fs::path()); }

bool TableArchive::Install(const fs::path& downloadedZip, const std::string& version, const std::string& storedVersion) {
  if (Root().empty()) return Fail("no persistent data folder");
  if (!IsPlainFileName(version)) return Fail("the version is not a plain file name");
  // The download may itself carry the name that recovery clears away, so it is passed as the one
  // to keep. Clearing staging first also stops files of an interrupted install from mixing into
  // this one.
  RecoverKeeping(downloadedZip);
  const fs::path live = Folder();
  const fs::path staging = StagingFolder();
  std::error_code ec;
  fs::create_directories(staging, ec);
  if (ec) return Fail("cannot make the staging folder: " + ec.message());

  std::vector<std::string> skip{version + ".zip"};
  // Going from "1.0" to "1.1" leaves out both 1.1.zip and 1.0.zip; reinstalling "1.1" leaves out
  // just the one.
  if (!storedVersion.empty() && storedVersion != version) skip.push_back(storedVersion + ".zip");
  // On a first install there is no live folder, and staging starts empty.
  bool ok = !fs::is_directory(live, ec) || CopySet(live, staging, skip);
  const fs::path stagedZip = staging / (version + ".zip");
  if (ok) {
    // From here the archive lives in staging, so a later failure deletes it along with that folder
    // and a retry needs a new download. The copy below covers a rename that fails, for example
    // across file systems.
    fs::rename(downloadedZip, stagedZip, ec);
    if (ec) {
      ec.clear();
      fs::copy_file(downloadedZip, stagedZip, fs::copy_options::overwrite_existing, ec);
      if (!ec) fs::remove(downloadedZip, ec);
    }
    if (ec) ok = Fail("cannot store the archive: " + ec.message());
  }
  // Unpacks over the linked set, so tables that the archive does not contain stay as they were.
  ok = ok && Unpack(stagedZip, staging);
  ok = ok && (SyncStagedSet(staging) || Fail("cannot flush the staging folder"));
  if (!ok) {
    fs::remove_all(staging, ec);
    return false;
  }
  Stage("unpacked");

  // An exchange needs both names to exist, so a first install uses a plain rename.
  if (!fs::exists(live, ec)) {
    fs::rename(staging, live, ec);
    if (ec) {
      fs::remove_all(staging, ec);
      return Fail("cannot swap the tables in: " + ec.message());
    }
  } else if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) != 0) {
    // These two codes are taken as exchange not being supported and lead to the fallback; on any
    // other error the live folder is left as it was.
    if (errno != EINVAL && errno != ENOSYS) {
      fs::remove_all(staging, ec);
      return Fail(std::string("cannot swap the tables in: ") + std::strerror(errno));
    }
    // No atomic exchange on this file system: two renames, which Recover undoes.
    fs::rename(live, OldFolder(), ec);
    if (!ec) fs::rename(staging, live, ec);
    if (ec) {
      Recover();
      return Fail("cannot swap the tables in: " + ec.message());
    }
  }
  // The result is not tested, because the new set is already in place at this point.
  SyncPath(Root(), true);
  Stage("swapped");
  // After an exchange the old set lies under the staging name, after the fallback under the old
  // name; recovery removes both.
  Recover();  // the old set, now beside the folder
  return true;
}

// An empty function turns the reports off again.
void TableArchive::SetStageHookForTests(std::function<void(std::string_view stage)> hook) { StageHook() = std::move(hook); }

void TableArchive::SetBoundsForTests(uint64_t maxUnpackedBytes, uint64_t maxEntryBytes) {
  // Replaces both bounds at once, so passing zeros restores the constants.
  TestBounds() = Bounds{maxUnpackedBytes, maxEntryBytes};
}

}  // namespace Zov::Data
