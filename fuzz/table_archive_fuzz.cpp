// The table archive comes from the patch server and is unpacked to disk: any
// bytes as the downloaded archive install (or fail with the old set kept),
// every file written stays inside the data folder, and the unpacked bytes
// stay within the bounds. A second install over the first exercises the
// copy of the current set.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
  for (const char* version : {"7", "8"}) {
    {
      std::ofstream out(Zov::Data::TableArchive::DownloadPath(), std::ios::binary);
      out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)Zov::Data::TableArchive::Install(Zov::Data::TableArchive::DownloadPath(), version, "7");
    CheckTableFuzzFolder();
  }
  return 0;
}
