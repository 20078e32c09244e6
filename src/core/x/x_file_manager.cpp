/*
 * Reads, writes, moves, compares and hashes files by path, telling of failures through return
 * values and the error log. The save methods all go through SaveWith to WriteAtomically, which
 * fills a temporary file and renames it over the target. The getters that take a file name pass it
 * through SafeJoin first and answer an empty string when it is refused, which their callers must
 * test for; methods that take a whole path use it as given. LoadByte and LoadText share ReadAll.
 * The shared state is the fault hook, which the steps of a save consult, and the counter behind
 * the temporary names.
 */
#include "core/x/x_file_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include "core/util/debug/debug.h"
#include "core/util/text/string_utility.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/net/sha1.h"

namespace Zov::X {

namespace fs = std::filesystem;

namespace {

XFileManager::SaveFault& Fault() {
  static Engine::ResettableStatic<XFileManager::SaveFault> fault("XFileManager");
  return *fault;
}

// 0 lets the step go ahead; another value is handled as the errno of that step, without the real
// call being made. With no hook set the answer is 0.
int Injected(std::string_view step) {
  auto& fault = Fault();
  return fault ? fault(step) : 0;
}

// SafeJoin serves only as the test here; the result is joined as plain text, so the folder keeps
// its exact spelling. `helper` names the calling getter in the log line.
std::string Joined(const std::string& folder, const std::string& fileName, const char* helper) {
  auto joined = XFileManager::SafeJoin(folder, fileName);
  if (!joined) {
    Debug::LogErrorFormat("XFileManager.{0} - refused file name {1}", helper, fileName);
    return {};
  }
  return folder + "/" + fileName;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor over and leaves -1 behind, so the destructor does not close it again. A
  // second close could hit an unrelated file that has since been given the same number.
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Writes `data` to `path` through a temporary file in the same folder and an
// atomic rename; with `flush` the bytes and the rename are flushed to the disk
// first. Answers 0 or the errno of the step that failed.
int WriteAtomically(const std::string& path, const void* data, size_t size, bool flush) {
  const fs::path target(path);
  std::error_code ec;
  // A bare file name has no parent, so its temporary file goes to the current folder. Sharing the
  // target's folder matters because rename() does not work across file systems.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // A path such as "saves/" names no file and is turned down before any folder is made.
  if (target.filename().empty()) return EISDIR;
  fs::create_directories(folder, ec);
  if (ec) return ec.value();

  // Together with the process id this keeps the names of parallel saves apart: target a.txt,
  // process 42 and count 7 give .a.txt.tmp42.7.
  static std::atomic<uint64_t> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    std::string name = ".";
    name.append(target.filename().string());
    name.append(".tmp");
    name.append(std::to_string(::getpid()));
    name.push_back('.');
    name.append(std::to_string(counter.fetch_add(1)));
    temp = (folder / name).string();
    if (int injected = Injected("open")) return injected;
    // O_EXCL refuses a file that already exists, so a leftover or another writer's temporary file
    // is not touched. In that case the loop tries the next count, 16 times at most.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  Descriptor file(fd);
  // The error comes in by value, read before close and unlink run, since either of them may change
  // errno.
  auto fail = [&](int error) {
    ::close(file.release());
    ::unlink(temp.c_str());
    return error;
  };

  const char* bytes = static_cast<const char*>(data);
  size_t written = 0;
  // write() may take fewer bytes than asked, so each round goes on from what has been stored: of
  // 10 bytes, 6 may go first and 4 next. An interrupted call is simply repeated.
  while (written < size) {
    if (int injected = Injected("write")) return fail(injected);
    ssize_t n = ::write(file.get(), bytes + written, size - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    written += static_cast<size_t>(n);
  }
  // The loop above does not run for empty data, so the hook gets its "write" step here.
  if (size == 0) {
    if (int injected = Injected("write")) return fail(injected);
  }
  if (flush) {
    if (int injected = Injected("sync")) return fail(injected);
    // The bytes must reach the disk before the rename; otherwise a power loss could leave the
    // final name on a file with missing content.
    if (::fsync(file.get()) != 0) return fail(errno);
  }
  if (::close(file.release()) != 0) {
    ::unlink(temp.c_str());
    return errno;
  }
  if (int injected = Injected("rename")) {
    ::unlink(temp.c_str());
    return injected;
  }
  // Readers see either the whole old file or the whole new one. The errno is kept before unlink,
  // which may overwrite it.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  if (!flush) return 0;
  // Make the rename itself durable.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

bool SaveWith(const std::string& path, const void* data, size_t size, const char* prefix, bool flush = true) {
  int error = WriteAtomically(path, data, size, flush);
  if (error == 0) return true;
  if (error == EACCES || error == EPERM) {
    Debug::LogError(std::string(prefix) + " - UnauthorizedAccessException " + path);
  } else {
    Debug::LogError(std::string(prefix) + " - IOException " + path + " " + std::strerror(error));
  }
  return false;
}

std::optional<std::string> ReadAll(const std::string& path) {
  std::error_code ec;
  // A missing file or a folder gives no value, while an empty file gives an empty string, so
  // callers can tell them apart.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  in.seekg(0, std::ios::end);
  auto size = in.tellg();
  if (size > 0) {
    data.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Cut to what was really read, in case the file became shorter after its size was taken.
    data.resize(static_cast<size_t>(in.gcount()));
  }
  return data;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  Zov::Utility::String::StringExtentions::AppendUtf8(out, static_cast<char32_t>(cp));
}

std::string Utf16ToUtf8(std::string_view bytes, bool big_endian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](size_t i) -> uint32_t {
    auto b0 = static_cast<uint8_t>(bytes[i]);
    auto b1 = static_cast<uint8_t>(bytes[i + 1]);
    return big_endian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  // A single byte left over at the end is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t cp = unit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
      uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // A surrogate pair carries ten bits in each half above 0x10000: D83D and DE00 give 0x10000
        // + 0xF400 + 0x200 = 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        // Only the high half is used up, so the unit after it is still decoded on its own.
        cp = 0xFFFD;
      }
    } else if (cp >= 0xD800 && cp < 0xE000) {
      // A low half by itself, or a high half with no full unit after it, has no valid UTF-8 form
      // and becomes the replacement character.
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// The time a missing file counts as written: the earliest one there is.
XFileManager::Time Earliest() { return XFileManager::Time::min(); }

std::optional<XFileManager::Time> LastWriteTime(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return XFileManager::Time(std::chrono::duration_cast<XFileManager::Time::duration>(
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
}

std::optional<XFileManager::Time> CreationTime(const std::string& path) {
  struct statx stx;
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &stx) != 0) return std::nullopt;
  // Not every file system records a birth time; the mask tells whether it was filled in, and the
  // modification time stands in when it was not.
  const auto& t = (stx.stx_mask & STATX_BTIME) ? stx.stx_btime : stx.stx_mtime;
  return XFileManager::Time(std::chrono::duration_cast<XFileManager::Time::duration>(
      std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}

// The answer is 1 or -1 and has no 0: equal times give -1. A missing b gives 1 even when a is
// missing too; a missing a against an existing b gives -1.
int CompareTimes(std::optional<XFileManager::Time> a, std::optional<XFileManager::Time> b) {
  if (!b) return 1;
  return a.value_or(Earliest()) > *b ? 1 : -1;
}

}  // namespace

std::string XFileManager::GetURL(const std::string& path) { return "file://" + path; }

std::string XFileManager::GetPersistentDataPath(const std::string& fileName) {
  return Joined(Engine::Application::persistentDataPath(), fileName, "GetPersistentDataPath");
}

std::string XFileManager::GetStreamingAssetsPath(const std::string& fileName) {
  return Joined(Engine::Application::streamingAssetsPath(), fileName, "GetStreamingAssetsPath");
}

std::string XFileManager::GetStreamingAssetsBundlePath(const std::string& fileName) {
  return Joined(Engine::Application::streamingAssetsPath() + "/AssetBundle", fileName,
                "GetStreamingAssetsBundlePath");
}

bool XFileManager::IsValidDataPath() { return !Engine::Application::persistentDataPath().empty(); }

std::optional<fs::path> XFileManager::SafeJoin(const fs::path& folder, std::string_view name) {
  // A NUL would end the path early in the C calls, and a backslash is refused so that it cannot
  // pass as a separator.
  if (name.empty() || name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return std::nullopt;
  }
  const fs::path relative{std::string(name)};
  // Joining an absolute path would replace the folder instead of extending it.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  // Whole parts are compared, so "a/../b" is refused and "a..b" is allowed.
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return folder / relative;
}

bool XFileManager::Save(const std::string& path, const std::vector<uint8_t>& bytes) {
  return SaveWith(path, bytes.data(), bytes.size(), "XFileManager.Save By Path");
}

bool XFileManager::Save(const std::string& path, std::string_view str) {
  return SaveWith(path, str.data(), str.size(), "XFileManager.Save");
}

bool XFileManager::SaveCacheRecord(const std::string& path, std::string_view str) {
  // Goes without both disk flushes. Readers still get a whole record thanks to the rename, but a
  // power loss may cost the latest one.
  return SaveWith(path, str.data(), str.size(), "XFileManager.Save", false);
}

std::unique_ptr<std::fstream> XFileManager::Load(const std::string& path) {
  if (!IsExists(path)) return nullptr;
  // Opening for both directions neither creates nor empties the file, but it needs write
  // permission, so a read-only file gives null.
  auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!stream->is_open()) return nullptr;
  return stream;
}

std::optional<std::vector<uint8_t>> XFileManager::LoadByte(const std::string& path) {
  auto data = ReadAll(path);
  if (!data) return std::nullopt;
  return std::vector<uint8_t>(data->begin(), data->end());
}

std::optional<std::string> XFileManager::LoadText(const std::string& path) {
  auto data = ReadAll(path);
  if (!data) return std::nullopt;
  std::string_view bytes(*data);
  // The mark chooses the decoding and is removed: FF FE 41 00 becomes "A". Text without a mark is
  // returned byte for byte.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return std::string(bytes.substr(3));
  if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(bytes.substr(2), true);
  return data;
}

bool XFileManager::IsExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void XFileManager::Delete(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone can still be deleted.
  // Folders and missing paths are left without a log line.
  if (!fs::is_regular_file(fs::symlink_status(path, ec)) && !fs::is_symlink(fs::symlink_status(path, ec))) return;
  // remove() also answers false, with no error set, when the file has vanished in the meantime;
  // that is not logged.
  if (!fs::remove(path, ec) && ec) {
    Debug::LogError("XFileManager.Delete - " + path + " " + ec.message());
  }
}

void XFileManager::RemoveBundleFile(const std::string& fileName) {
  std::string path = GetPersistentDataPath(fileName);
  // The path is empty when the name was refused, and then nothing is deleted.
  if (!path.empty() && IsExists(path)) Delete(path);
}

void XFileManager::RemoveCacheFile(const std::string& fileName) {
  std::string path = GetPersistentDataPath(fileName + ".info");
  if (!path.empty() && IsExists(path)) Delete(path);
}

bool XFileManager::Copy(const std::string& src, const std::string& dest, bool overwrite) {
  std::error_code ec;
  auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  // Without `overwrite` an existing dest is an error, so it is logged and answered with false.
  if (!fs::copy_file(src, dest, options, ec) || ec) {
    Debug::LogError("XFileManager.Copy - " + src + " to " + dest + " " + ec.message());
    return false;
  }
  return true;
}

bool XFileManager::Rename(const std::string& src, const std::string& dest, bool overwrite) {
  std::error_code ec;
  // An existing dest is an expected outcome here and gives false without a log line.
  if (!overwrite && fs::exists(dest, ec)) return false;
  // rename() replaces an existing file atomically: dest is never missing meanwhile.
  fs::rename(src, dest, ec);
  if (ec) {
    Debug::LogError("XFileManager.Rename - " + src + " to " + dest + " " + ec.message());
    return false;
  }
  return true;
}

std::string XFileManager::GetFileName(const std::string& path) {
  size_t slash = path.rfind('/');
  // A path that ends in a slash has an empty file name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string XFileManager::GetFileNameWithoutExtension(const std::string& path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  // Only the last extension goes: "a.tar.gz" gives "a.tar", and ".cfg" gives an empty string.
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string XFileManager::GetDirectoryName(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // The root has no folder above it.
  if (path.find_first_not_of('/') == std::string::npos) return {};
  // Repeated slashes before the name are dropped as well: "a//b" gives "a", "/a" gives "/", and
  // "a/b/" gives "a/b".
  size_t end = slash;
  while (end > 0 && path[end - 1] == '/') --end;
  return end == 0 ? "/" : path.substr(0, end);
}

int64_t XFileManager::GetFileSize(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) {
    Debug::LogError("XFileManager.GetFileSize - " + path + " " + ec.message());
    // -1 keeps a failure apart from an empty file, whose size is 0.
    return -1;
  }
  return static_cast<int64_t>(size);
}

std::string XFileManager::GetSHA1Hash(const std::string& path) {
  if (!IsExists(path)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  Engine::Net::Sha1 sha;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last, short read sets the stream's fail state yet still delivers bytes, so the count
    // decides and not the state.
    if (in.gcount() > 0) sha.Update(buffer, static_cast<size_t>(in.gcount()));
  }
  return sha.Final();
}

std::string XFileManager::GetSHA1HashString(std::string_view text) {
  Engine::Net::Sha1 sha;
  sha.Update(text.data(), text.size());
  return sha.Final();
}

void XFileManager::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Debug::LogError("XFileManager.CreateDirectory - " + path + " " + ec.message());
}

bool XFileManager::IsExistDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool XFileManager::IsExistDirectory(const std::string& path, bool is_create) {
  if (IsExistDirectory(path)) return true;
  if (!is_create) return false;
  CreateDirectory(path);
  return true;
}

void XFileManager::SetLastWriteTime(const std::string& path, Time time) {
  auto since = time.time_since_epoch();
  // Rounding down keeps the nanoseconds from 0 to 999999999 for times before the epoch too: -0.5 s
  // becomes -1 s plus 500000000 ns, where truncation would give a negative part that utimensat
  // rejects.
  auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  struct timespec times[2];
  times[0].tv_sec = 0;
  // Leaves the access time as it is.
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(seconds.count());
  times[1].tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
    Debug::LogError("XFileManager.SetLastWriteTime - " + path + " " + std::strerror(errno));
  }
}

int XFileManager::CompareLastWriteTime(const std::string& a, const std::string& b) {
  return CompareTimes(LastWriteTime(a), LastWriteTime(b));
}

int XFileManager::CompareLastWriteTimeByMinute(const std::string& a, const std::string& b) {
  auto tb = LastWriteTime(b);
  if (!tb) return 1;
  auto ta = LastWriteTime(a);
  int64_t count = 0;
  if (ta) {
    // Whole minutes, cut towards zero and positive when a is later: 90 seconds give 1 and 59
    // seconds give 0 either way round.
    count = std::chrono::duration_cast<std::chrono::minutes>(*ta - *tb).count();
  } else {
    // In milliseconds, where the earliest time minus another one still fits.
    using std::chrono::milliseconds;
    auto diff = std::chrono::duration_cast<milliseconds>(Earliest().time_since_epoch()) -
                std::chrono::duration_cast<milliseconds>(tb->time_since_epoch());
    count = diff.count() / 60000;
  }
  // Pinned to the range of int, since the plain cast could turn a huge difference into one of the
  // wrong sign.
  if (count > INT_MAX) return INT_MAX;
  if (count < INT_MIN) return INT_MIN;
  return static_cast<int>(count);
}

int XFileManager::CompareCreationTime(const std::string& a, const std::string& b) {
  return CompareTimes(CreationTime(a), CreationTime(b));
}

// As in CompareTimes there is no 0; equal times give -1.
int XFileManager::CompareTime(Time ta, Time tb) { return ta > tb ? 1 : -1; }

// The hook stays in force for later saves until it is replaced; an empty one lets each step run
// normally again.
void XFileManager::SetSaveFaultForTests(SaveFault fault) { Fault() = std::move(fault); }

}  // namespace Zov::X
