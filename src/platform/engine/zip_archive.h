#pragma once
// Zip archives on libzip: a reader over a file or bytes in memory and a
// writer to a file. Archives come from outside (servers, the cache folder),
// so every read has a bound on the bytes an entry inflates to, and the reader
// never trusts an entry's declared size: the bound is checked on the bytes
// actually produced. Names are given as the archive stores them; what a name
// may become on disk is the caller's concern (see IsSafeEntryName).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ZipArchive {
 public:
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Null (with the reason in `error`) when the file is missing or no zip
  // archive. A password, when not empty, decrypts the entries.
  static std::unique_ptr<ZipArchive> OpenFile(const std::string& path, std::string* error,
                                              const std::string& password = {});
  static std::unique_ptr<ZipArchive> OpenMemory(std::string bytes, std::string* error,
                                                const std::string& password = {});

  size_t EntryCount() const { return names_.size(); }
  // The entry's name as stored; a folder entry ends with "/".
  const std::string& EntryName(size_t index) const { return names_[index]; }
  // The first entry of exactly that name.
  std::optional<size_t> Find(std::string_view name) const;

  // Streams the entry's inflated bytes to `sink` in blocks (a false answer of
  // the sink stops the read). False with `error` when the entry cannot be
  // read, the sink stops, or more than `maxBytes` come out.
  bool ReadEntry(size_t index, uint64_t maxBytes, const std::function<bool(const char*, size_t)>& sink,
                 std::string* error) const;
  // The whole entry in memory, under the same bound.
  std::optional<std::string> ReadEntry(size_t index, uint64_t maxBytes, std::string* error) const;

  // Whether a stored name can name a file below a folder: not empty, not
  // absolute, no backslash or NUL, and no empty, "." or ".." part (a trailing
  // "/" marks a folder entry and is allowed).
  static bool IsSafeEntryName(std::string_view name);

 private:
  struct Impl;
  explicit ZipArchive(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> names_;
};

// Writes a new archive to a file (an existing file is replaced when Close
// succeeds; until then the old file is untouched). Entries are deflated at
// the given level (1 to 9); with a password they are encrypted (AES-256).
class ZipWriter {
 public:
  ~ZipWriter();  // discards an archive that was not closed
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  static std::unique_ptr<ZipWriter> Create(const std::string& path, int level, const std::string& password,
                                           std::string* error);
  // A folder entry ("name/").
  bool AddFolder(const std::string& name);
  bool AddFile(const std::string& name, std::string bytes);
  // Writes the archive; false (with Error()) when it could not be written.
  bool Close();
  const std::string& Error() const { return error_; }

 private:
  struct Impl;
  explicit ZipWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace Engine
