#pragma once
// The unpacked table archive on disk: the folder "ZOV_TABLE" of the persistent
// data folder, one text file per table beside the archive it came from.
//
// A new archive is never unpacked into the folder the tables are read from.
// It is unpacked into a staging folder that starts as a copy (hard links) of
// the current set, without the archive it replaces, and is then swapped in
// with one atomic rename. A crash at any moment leaves either the old set or
// the new one in "ZOV_TABLE"; what an interrupted install left beside it is
// removed by the next `Recover`. The old files are never written to: every
// unpacked file is written to a temporary name and renamed into place. The
// staged set is made durable with one sync of its file system before the
// swap, and the swap with a sync of the persistent data folder after it.
//
// Archives are outside input: entries that are absolute or climb out of the
// folder are skipped with an error line, and the unpacked size is bounded.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Zov::Data {

class TableArchive {
 public:
  static constexpr const char* kFolderName = "ZOV_TABLE";
  // Bounds of one archive: bytes unpacked in all, bytes of one entry, entries.
  static constexpr uint64_t kMaxUnpackedBytes = 512ull << 20;
  static constexpr uint64_t kMaxEntryBytes = 64ull << 20;
  static constexpr uint64_t kMaxEntries = 20000;

  // The persistent data folder (empty when none is configured).
  static std::filesystem::path Root();
  // "ZOV_TABLE" in it, and the places an install uses beside it.
  static std::filesystem::path Folder();
  static std::filesystem::path StagingFolder();
  static std::filesystem::path OldFolder();
  static std::filesystem::path DownloadPath();
  // The archive file of a version in the folder: "<version>.zip".
  static std::filesystem::path ArchivePath(const std::string& version);

  // Whether a server text may name a file: letters, digits, '.', '_' and '-'
  // only, not empty and without "..".
  static bool IsPlainFileName(std::string_view text);

  // Puts back the old set if an install stopped between its two fallback
  // renames, and removes staging folders and downloads left behind.
  static void Recover();

  // Makes "ZOV_TABLE" the current set plus the archive `downloadedZip` (moved
  // in as "<version>.zip" and unpacked), without the archive of
  // `storedVersion` when that version differs. False, with an error line and
  // the old set untouched, when anything fails.
  static bool Install(const std::filesystem::path& downloadedZip, const std::string& version,
                      const std::string& storedVersion);

  // Called at fixed points of an install ("entry" after each unpacked file,
  // "sync" after each flush to the disk, "unpacked" before the swap,
  // "swapped" after it): tests stop an install there to prove a crash leaves
  // a whole set, and count the flushes.
  static void SetStageHookForTests(std::function<void(std::string_view stage)> hook);
  // Smaller bounds for tests (0: the constants above).
  static void SetBoundsForTests(uint64_t maxUnpackedBytes, uint64_t maxEntryBytes);
};

}  // namespace Zov::Data
