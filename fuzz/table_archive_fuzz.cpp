// The table archive comes from the patch server and is unpacked to disk: any
// bytes as the downloaded archive install (or fail with the old set kept),
// every file written stays inside the data folder, and the unpacked bytes
// stay within the bounds. A second install over the first exercises the
// copy of the current set.
//
// The zip reader refuses nearly every mutant of a whole archive (its
// directory, sizes and checksums no longer agree), so most inputs describe an
// archive instead, which the harness builds: its entries' names, kinds,
// sizes, contents and compression, and one byte of the built archive to
// spoil. The entries' paths and the unpacking's bounds are then what the
// mutations reach. An input whose first byte is even is the archive itself.
//
// Described archive: a mode byte (odd; bit 1: spoil one byte, given next as
// a 16-bit offset into the archive and a non-zero mask), then entries while
// bytes last: a flags byte (bit 0 a folder, bit 1 deflated, bit 2 replaces an
// entry of the same name, bit 3 the size counts in 4 KiB), the name's length
// and bytes, the size (16 bits, little-endian), and a content's length and
// bytes, repeated to the size (zeros for none).
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/table_archive.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace {

namespace fs = std::filesystem;

// Small bounds, so an archive that reaches them is found quickly.
constexpr uint64_t kTableFuzzMaxUnpacked = 1u << 20;
constexpr uint64_t kTableFuzzMaxEntry = 256u << 10;

const fs::path& TableFuzzRoot() {
  static const fs::path root = [] {
    std::error_code shm;
    const fs::path base = fs::is_directory("/dev/shm", shm) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("zov-table-fuzz-" + std::to_string(::getpid()));
  }();
  return root;
}

// Every file under the root lies inside it; the bytes of the unpacked
// tables (the archives themselves aside) within the bounds.
void CheckTableFuzzFolder() {
  const fs::path root = fs::weakly_canonical(TableFuzzRoot());
  std::error_code ec;
  uint64_t unpacked = 0;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path real = fs::weakly_canonical(it->path(), ec);
    if (ec) break;
    const auto rel = real.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") __builtin_trap();
    if (it->is_symlink(ec)) __builtin_trap();  // the unpacker writes plain files only
    if (it->is_regular_file(ec) && it->path().extension() != ".zip") unpacked += it->file_size(ec);
  }
  // Two installs' sets share their files by hard links; one set is counted
  // per folder walked, and only the live folder is left.
  if (unpacked > kTableFuzzMaxUnpacked) __builtin_trap();
}

// What the described entries hold in all: just past both bounds, so an
// input can reach them, and no more, so every input stays quick.
constexpr uint64_t kTableFuzzMaxBuilt = kTableFuzzMaxUnpacked + kTableFuzzMaxEntry;
constexpr size_t kTableFuzzMaxEntries = 64;

class TableFuzzReader {
 public:
  explicit TableFuzzReader(std::string_view bytes) : bytes_(bytes) {}
  bool Empty() const { return at_ >= bytes_.size(); }
  uint8_t Byte() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0; }
  uint16_t Short() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (static_cast<uint16_t>(Byte()) << 8));
  }
  std::string_view Take(size_t n) {
    n = std::min(n, bytes_.size() - std::min(at_, bytes_.size()));
    const std::string_view part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

struct TableFuzzZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

// Writes the described archive to `path`; false when libzip made none.
bool BuildTableFuzzArchive(std::string_view input, const fs::path& path) {
  TableFuzzReader in(input);
  const uint8_t mode = in.Byte();
  const bool spoil = (mode & 2u) != 0;
  const uint16_t spoilAt = spoil ? in.Short() : 0;
  const uint8_t spoilMask = spoil ? static_cast<uint8_t>(in.Byte() | 1u) : 0;
  int error = 0;
  std::unique_ptr<zip_t, TableFuzzZipCloser> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
  if (!archive) return false;
  // libzip reads the contents at the close: they live until then.
  std::vector<std::unique_ptr<std::string>> contents;
  uint64_t built = 0;
  for (size_t entries = 0; !in.Empty() && entries < kTableFuzzMaxEntries; ++entries) {
    const uint8_t flags = in.Byte();
    const std::string name(in.Take(in.Byte()));
    const uint64_t size = std::min<uint64_t>(uint64_t{in.Short()} << ((flags & 8u) ? 12 : 0), kTableFuzzMaxBuilt - built);
    const std::string_view pattern = in.Take(in.Byte());
    if (flags & 1u) {
      (void)zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_GUESS);
      continue;
    }
    auto content = std::make_unique<std::string>(static_cast<size_t>(size), '\0');
    if (!pattern.empty()) {
      for (size_t i = 0; i < content->size(); ++i) (*content)[i] = pattern[i % pattern.size()];
    }
    built += size;
    zip_source_t* source = zip_source_buffer(archive.get(), content->data(), content->size(), 0);
    if (!source) continue;
    const zip_flags_t add = ZIP_FL_ENC_GUESS | ((flags & 4u) ? ZIP_FL_OVERWRITE : 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, add);
    if (index < 0) {
      zip_source_free(source);
      continue;
    }
    // The fastest deflate: the bytes are repeats, and the reader is under test.
    (void)zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                   (flags & 2u) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
    contents.push_back(std::move(content));
  }
  if (zip_close(archive.get()) != 0) return false;
  (void)archive.release();
  if (spoil) {
    std::error_code ec;
    const uint64_t length = fs::file_size(path, ec);
    if (!ec && length > 0) {
      std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
      const auto at = static_cast<std::streamoff>(spoilAt % length);
      char byte = 0;
      file.seekg(at);
      file.get(byte);
      file.seekp(at);
      file.put(static_cast<char>(byte ^ static_cast<char>(spoilMask)));
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Engine::LogSink::SetEcho(false);
    Engine::Application::SetPersistentDataPath(TableFuzzRoot().string());
    Zov::Data::TableArchive::SetBoundsForTests(kTableFuzzMaxUnpacked, kTableFuzzMaxEntry);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(TableFuzzRoot(), ignored);
    });
    return true;
  }();
  (void)ready;
  std::error_code ec;
  fs::remove_all(TableFuzzRoot(), ec);
  fs::create_directories(TableFuzzRoot(), ec);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A described archive is built once, beside the data folder's files, and
  // copied into place for each install (an install takes its download away).
  const fs::path built = TableFuzzRoot() / "fuzz-described.zip";
  const bool described = size > 0 && (data[0] & 1u) != 0;
  if (described && !BuildTableFuzzArchive(input, built)) return 0;
  for (const char* version : {"7", "8"}) {
    const fs::path download = Zov::Data::TableArchive::DownloadPath();
    if (described) {
      fs::copy_file(built, download, fs::copy_options::overwrite_existing, ec);
      if (ec) return 0;
    } else {
      std::ofstream out(download, std::ios::binary);
      out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    (void)Zov::Data::TableArchive::Install(download, version, "7");
    CheckTableFuzzFolder();
  }
  return 0;
}
