#pragma once
// Whole-file byte reading and writing, by default in the persistent data folder.
// File errors reach the caller as std::filesystem::filesystem_error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantel::Utility {

class BytesFile {
 public:
  // The path join of FilePath::GetPersistentDataPath() and `filename`: one
  // separator between them; an absolute `filename` is returned as it is.
  static std::string CombinePersistentDataPath(const std::string& filename);

  // `path` may be a plain path or a "file://" address (what the desktop form
  // of the persistent data path gives).
  static std::vector<uint8_t> Read(const std::string& path);
  // Replaces the whole file. The new bytes go to a temporary file beside it
  // first, so a crash leaves either the old file or the new one.
  static void Write(const std::string& path, const std::vector<uint8_t>& bytes);

  // Writes every byte to the open descriptor, again after an interrupted or
  // short write; false on a write error (errno tells which).
  static bool WriteAll(int fd, const void* data, size_t size);

  static std::vector<uint8_t> ReadAtPersistentDataPath(const std::string& filename);
  static void WriteAtPersistentDataPath(const std::string& filename, const std::vector<uint8_t>& bytes);
};

}  // namespace Vantel::Utility
