#pragma once
// Files under the application's persistent-data and streaming-assets folders:
// paths, saving, loading, checks, deletion, renaming, times and SHA-1 hashes.
// Static; main thread.
//
// Names that come from outside (a server, a catalogue, an archive) go through
// SafeJoin, or through the Get*Path helpers, which refuse a name that would
// leave their folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zov::X {

class XFileManager {
 public:
  using Time = std::chrono::system_clock::time_point;

  static void Init() {}
  static void SetNoBackupFlag(const std::string&) {}

  // "file://" followed by path.
  static std::string GetURL(const std::string& path);
  // The folder, "/", fileName. A fileName that is empty, absolute, holds ".."
  // or NUL gives the empty text and an error line.
  static std::string GetPersistentDataPath(const std::string& fileName);
  static std::string GetStreamingAssetsPath(const std::string& fileName);
  // The streaming-assets folder, "/AssetBundle/", fileName.
  static std::string GetStreamingAssetsBundlePath(const std::string& fileName);
  // Whether the persistent-data folder is set.
  static bool IsValidDataPath();

  // `name` below `folder`, or none when name is empty, absolute, holds a ".."
  // part, a backslash or NUL, so the result can never lie outside folder.
  static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::string_view name);

  // Writes the whole file, creating missing folders. The bytes go to a new file
  // beside it, are flushed to the disk and then renamed over the old one, so a
  // failed or interrupted save leaves the old file whole. False (with an error
  // line) when anything fails.
  static bool Save(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool Save(const std::string& path, std::string_view str);
  // Save without the flush to the disk, for a record whose loss only costs
  // work done again: a download's cache record (".info"), whose loss or
  // emptiness after a power cut only fetches its file again. The flush forced
  // the file system to commit, and so to wait for the writing of the bundles
  // stored just before: a patch stood still for most of a second at a time.
  // The rename still leaves either the old record or the new one whole.
  static bool SaveCacheRecord(const std::string& path, std::string_view str);

  // The file opened for reading and writing; null when it does not exist.
  static std::unique_ptr<std::fstream> Load(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadByte(const std::string& path);
  // The text as UTF-8; a UTF-8 or UTF-16 byte-order mark is honoured. None when missing.
  static std::optional<std::string> LoadText(const std::string& path);

  static bool IsExists(const std::string& path);
  // Deletes the file; a missing file is no error.
  static void Delete(const std::string& path);
  // Delete GetPersistentDataPath(fileName) (+ ".info" for the cache record) when it exists.
  static void RemoveBundleFile(const std::string& fileName);
  static void RemoveCacheFile(const std::string& fileName);
  // Copies src to dest; an existing dest is an error unless overwrite. False (logged) on an error.
  static bool Copy(const std::string& src, const std::string& dest, bool overwrite);
  // False when dest exists and overwrite is false (both files stay); else moves
  // src to dest, replacing it. False (logged) on a platform error too.
  static bool Rename(const std::string& src, const std::string& dest, bool overwrite);

  // The path parts: "a/b.tar.gz" gives "b.tar.gz", "b.tar" and "a".
  static std::string GetFileName(const std::string& path);
  static std::string GetFileNameWithoutExtension(const std::string& path);
  static std::string GetDirectoryName(const std::string& path);

  // The length in bytes; -1 (logged) when the file cannot be read.
  static int64_t GetFileSize(const std::string& path);
  // SHA-1 of the file's bytes as 40 upper-case hexadecimal digits; the empty text when it does not exist.
  static std::string GetSHA1Hash(const std::string& path);
  static std::string GetSHA1HashString(std::string_view text);

  static void CreateDirectory(const std::string& path);
  static bool IsExistDirectory(const std::string& path);
  static bool IsExistDirectory(const std::string& path, bool is_create);

  static void SetLastWriteTime(const std::string& path, Time time);
  // 1 when b does not exist; else 1 when a was written later than b, -1
  // otherwise. A missing a counts as written at the earliest time.
  static int CompareLastWriteTime(const std::string& a, const std::string& b);
  // 1 when b does not exist; else (a's last-write time - b's) in whole minutes, toward zero.
  static int CompareLastWriteTimeByMinute(const std::string& a, const std::string& b);
  static int CompareCreationTime(const std::string& a, const std::string& b);
  static int CompareTime(Time ta, Time tb);

  // Tests: a hook asked before each step of Save ("open", "write", "sync",
  // "rename"); a non-zero answer makes that step fail with that errno value.
  using SaveFault = std::function<int(std::string_view step)>;
  static void SetSaveFaultForTests(SaveFault fault);
};

}  // namespace Zov::X
