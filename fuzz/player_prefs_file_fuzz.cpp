// The preferences database is a file in the data folder that another
// program, a full disk or a crash may have left in any state: any bytes as
// that file open as the store (a damaged one is moved aside and the store
// starts from defaults), read, take a change and save, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    Engine::LogSink::SetEcho(false);
    // A memory file system where there is one: the store syncs each save.
    std::error_code shm;
    const auto base = std::filesystem::is_directory("/dev/shm", shm) ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    auto dir = base / ("zov-prefs-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  // Registered once the folder's name is made, so it runs before that name
  // is destroyed at exit.
  static const bool cleanup = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return true;
  }();
  (void)cleanup;
  const std::filesystem::path file = folder / Engine::PlayerPrefs::kFileName;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Engine::PlayerPrefs::Open(file.string());
  (void)Engine::PlayerPrefs::GetString("zov.fuzz.text", "none");
  (void)Engine::PlayerPrefs::GetInt("zov.fuzz.text", 7);
  (void)Engine::PlayerPrefs::GetFloat("zov.fuzz.number", 1.5f);
  (void)Engine::PlayerPrefs::HasKey("LastLoginPlatform");
  Engine::PlayerPrefs::SetInt("zov.fuzz.count", 1);
  Engine::PlayerPrefs::Save();
  if (Engine::PlayerPrefs::GetInt("zov.fuzz.count", 0) != 1) __builtin_trap();
  Engine::PlayerPrefs::Close();
  return 0;
}
