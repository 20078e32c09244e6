#include "core/util/files/zip_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/util/debug/debug.h"
#include "core/util/files/bytes_file.h"
#include "platform/engine/zip_archive.h"

namespace Zov::Utility::Zip {

namespace fs = std::filesystem;

namespace {

// An entry name for a log line: printable ASCII only, at most 120 characters.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 120)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > 120) out += "...";
  return out;
}

bool WriteAll(int fd, const char* data, size_t size) { return Vantel::Utility::BytesFile::WriteAll(fd, data, size); }

bool Extract(const Engine::ZipArchive& archive, const fs::path& staging, const ZipManager::Limits& limits) {
  if (archive.EntryCount() > limits.maxEntries) {
    Debug::LogError("ZipManager.UnZipFiles - too many entries");
    return false;
  }
  uint64_t total = 0;
  std::error_code ec;
  for (size_t i = 0; i < archive.EntryCount(); ++i) {
    const std::string& name = archive.EntryName(i);
    if (!Engine::ZipArchive::IsSafeEntryName(name)) {
      Debug::LogErrorFormat("ZipManager.UnZipFiles - entry skipped, it leaves the folder: {0}", Printable(name));
      continue;
    }
    const bool isFolder = name.back() == '/';
    const fs::path target = staging / fs::path(isFolder ? name.substr(0, name.size() - 1) : name);
    fs::create_directories(isFolder ? target : target.parent_path(), ec);
    if (ec) {
      Debug::LogError("ZipManager.UnZipFiles - cannot make a folder: " + ec.message());
      return false;
    }
    if (isFolder) continue;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      Debug::LogError(std::string("ZipManager.UnZipFiles - cannot write a file: ") + std::strerror(errno));
      return false;
    }
    std::string error;
    const uint64_t left = limits.maxArchiveBytes - std::min(total, limits.maxArchiveBytes);
    const uint64_t bound = std::min(limits.maxEntryBytes, left);
    const bool ok = archive.ReadEntry(
        i, bound,
        [&](const char* data, size_t size) {
          total += size;
          if (WriteAll(fd, data, size)) return true;
          error = std::string("cannot write a file: ") + std::strerror(errno);
          return false;
        },
        &error);
    const bool synced = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
      Debug::LogErrorFormat("ZipManager.UnZipFiles - {0}: {1}", Printable(name), error.empty() ? "cannot sync" : error);
      return false;
    }
  }
  return true;
}

// Adds to the staging folder what the target holds and the archive does not,
// so that the swap keeps the rest of the folder: hard links where the file
// system allows, copies elsewhere.
bool KeepTheRest(const fs::path& target, const fs::path& staging) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(target, ec), end; it != end; it.increment(ec)) {
    if (ec) return false;
    const fs::path to = staging / it->path().lexically_relative(target);
    const auto status = it->symlink_status(ec);
    if (ec) return false;
    if (fs::is_directory(status)) {
      fs::create_directories(to, ec);
      if (ec) return false;
      continue;
    }
    if (fs::exists(fs::symlink_status(to, ec))) continue;  // the archive's file wins
    if (fs::is_symlink(status)) {
      fs::copy_symlink(it->path(), to, ec);
    } else {
      fs::create_hard_link(it->path(), to, ec);
      if (ec) fs::copy_file(it->path(), to, ec);
    }
    if (ec) return false;
  }
  return true;
}

// Puts the staging folder in the target's place whole: a new target is the
// staging folder renamed; an existing one is first completed into the staging
// folder, renamed aside, replaced with one rename and only then removed. A
// failure at any step leaves the old folder in its place as it was.
bool MoveIn(const fs::path& staging, const fs::path& target, const fs::path& aside, int failStep) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(target, ec))) {
    fs::create_directories(target.parent_path(), ec);
    fs::rename(staging, target, ec);
    return !ec;
  }
  if (!KeepTheRest(target, staging)) return false;
  if (failStep == 1) return false;
  fs::rename(target, aside, ec);
  if (ec) return false;
  if (failStep != 2) fs::rename(staging, target, ec);
  if (failStep == 2 || ec) {
    fs::rename(aside, target, ec);
    return false;
  }
  fs::remove_all(aside, ec);
  if (ec) Debug::LogError("ZipManager.UnZipFiles - cannot remove the replaced folder: " + aside.string());
  return true;
}

fs::path StagingFolder(const fs::path& target, const char* kind = ".unzip-") {
  static std::atomic<unsigned> counter{0};
  return fs::path(target.string() + kind + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

}  // namespace

bool ZipManager::UnZipFiles(const std::string& archivePath, const std::string& targetFolder,
                            const std::string& password, bool deleteArchive) {
  return UnZipFiles(archivePath, targetFolder, password, deleteArchive, Limits{});
}

bool ZipManager::UnZipFiles(const std::string& archivePath, const std::string& targetFolder,
                            const std::string& password, bool deleteArchive, const Limits& limits) {
  std::error_code ec;
  if (!fs::is_regular_file(archivePath, ec)) return false;
  bool ok = false;
  {
    std::string error;
    auto archive = Engine::ZipArchive::OpenFile(archivePath, &error, password);
    if (!archive) {
      Debug::LogError("ZipManager.UnZipFiles - not a readable zip archive: " + error);
    } else {
      fs::path target = fs::path(targetFolder);
      if (!targetFolder.empty() && targetFolder.back() == '/') target = fs::path(targetFolder.substr(0, targetFolder.size() - 1));
      const fs::path staging = StagingFolder(target);
      fs::create_directories(staging, ec);
      ok = !ec && Extract(*archive, staging, limits);
      if (ok && !MoveIn(staging, target, StagingFolder(target, ".replaced-"), limits.failSwapStep)) {
        Debug::LogError("ZipManager.UnZipFiles - cannot move the files into " + target.string());
        ok = false;
      }
      fs::remove_all(staging, ec);
    }
  }
  if (deleteArchive) fs::remove(archivePath, ec);
  return ok;
}

std::vector<std::string> ZipManager::GenerateFileList(const std::string& folder) {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory(ec)) {
      folders.push_back(entry.path().string());
    } else if (entry.is_regular_file(ec)) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  std::vector<std::string> list = files;
  if (files.empty() && folders.empty()) list.push_back(folder + "/");
  for (const auto& sub : folders) {
    auto below = GenerateFileList(sub);
    list.insert(list.end(), below.begin(), below.end());
  }
  return list;
}

bool ZipManager::ZipFiles(const std::string& sourceFolder, const std::string& archivePath,
                          const std::string& password, bool deleteFolder) {
  std::error_code ec;
  if (!fs::is_directory(sourceFolder, ec)) return false;
  // An absolute path, so that a folder given without its parent still names
  // its entries after itself.
  std::string source = fs::absolute(sourceFolder, ec).lexically_normal().string();
  while (source.size() > 1 && source.back() == '/') source.pop_back();
  const std::vector<std::string> paths = GenerateFileList(source);
  const size_t prefix = fs::path(source).parent_path().string().size() + 1;
  std::string error;
  bool ok = false;
  if (auto writer = Engine::ZipWriter::Create(archivePath, 9, password, &error)) {
    ok = true;
    for (const auto& path : paths) {
      const std::string name = path.size() > prefix ? path.substr(prefix) : path;
      if (!path.empty() && path.back() == '/') {
        ok = writer->AddFolder(name);
      } else {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        ok = in.good() || in.eof() ? writer->AddFile(name, std::move(bytes).str()) : false;
      }
      if (!ok) break;
    }
    if (ok) ok = writer->Close();
    if (!ok) error = writer->Error();
  }
  if (!ok) {
    Debug::LogError("ZipManager.ZipFiles - " + (error.empty() ? std::string("cannot write the archive") : error));
    fs::remove(archivePath, ec);
    return false;
  }
  if (deleteFolder) fs::remove_all(source, ec);
  return true;
}

}  // namespace Zov::Utility::Zip
