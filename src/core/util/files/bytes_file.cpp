#include "core/util/files/bytes_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/util/files/file_path.h"

namespace Vantel::Utility {
namespace {

namespace fs = std::filesystem;

std::string LocalPath(const std::string& path) {
  constexpr const char kScheme[] = "file://";
  if (path.rfind(kScheme, 0) == 0) return path.substr(sizeof(kScheme) - 1);
  return path;
}

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
  throw fs::filesystem_error(what, fs::path(path), std::error_code(err, std::generic_category()));
}

}  // namespace

std::string BytesFile::CombinePersistentDataPath(const std::string& filename) {
  if (!filename.empty() && filename.front() == '/') return filename;
  std::string base = FilePath::GetPersistentDataPath();
  if (base.empty()) return filename;
  if (base.back() != '/') base += '/';
  return base + filename;
}

std::vector<uint8_t> BytesFile::Read(const std::string& path) {
  const std::string local = LocalPath(path);
  std::error_code ec;
  if (fs::is_directory(local, ec)) Fail("BytesFile.Read: is a folder", local, EISDIR);
  std::ifstream in(local, std::ios::binary);
  if (!in) Fail("BytesFile.Read: cannot open", local, errno ? errno : ENOENT);
  // In blocks, not a character at a time: the sanitized build reads its
  // templates and tables several times faster so.
  std::vector<uint8_t> bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.insert(bytes.end(), block, block + in.gcount());
  }
  if (in.bad()) Fail("BytesFile.Read: read error", local, EIO);
  return bytes;
}

bool BytesFile::WriteAll(int fd, const void* data, size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void BytesFile::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string local = LocalPath(path);
  const std::string temp = local + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("BytesFile.Write: cannot create", local, errno);
  if (!WriteAll(fd, bytes.data(), bytes.size())) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    Fail("BytesFile.Write: write error", local, err);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Fail("BytesFile.Write: cannot flush", local, err);
  }
  if (::rename(temp.c_str(), local.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Fail("BytesFile.Write: cannot replace", local, err);
  }
}

std::vector<uint8_t> BytesFile::ReadAtPersistentDataPath(const std::string& filename) {
  return Read(CombinePersistentDataPath(filename));
}

void BytesFile::WriteAtPersistentDataPath(const std::string& filename, const std::vector<uint8_t>& bytes) {
  Write(CombinePersistentDataPath(filename), bytes);
}

}  // namespace Vantel::Utility
