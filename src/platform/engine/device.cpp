#include "platform/engine/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/frame_loop.h"

namespace Engine {
namespace {

struct LanguageRow {
  const char* iso1;
  const char* iso3;
  const char* name;
};

// The languages a player's device is likely to report.
constexpr LanguageRow kLanguages[] = {
    {"ar", "ara", "Arabic"},     {"cs", "ces", "Czech"},       {"da", "dan", "Danish"},
    {"de", "deu", "German"},     {"el", "ell", "Greek"},       {"en", "eng", "English"},
    {"es", "spa", "Spanish"},    {"fi", "fin", "Finnish"},     {"fr", "fra", "French"},
    {"he", "heb", "Hebrew"},     {"hu", "hun", "Hungarian"},   {"id", "ind", "Indonesian"},
    {"it", "ita", "Italian"},    {"ja", "jpn", "Japanese"},    {"ko", "kor", "Korean"},
    {"ms", "msa", "Malay"},      {"nl", "nld", "Dutch"},       {"no", "nor", "Norwegian"},
    {"pl", "pol", "Polish"},     {"pt", "por", "Portuguese"},  {"ro", "ron", "Romanian"},
    {"ru", "rus", "Russian"},    {"sv", "swe", "Swedish"},     {"th", "tha", "Thai"},
    {"tr", "tur", "Turkish"},    {"uk", "ukr", "Ukrainian"},   {"vi", "vie", "Vietnamese"},
    {"zh", "zho", "Chinese"},
};

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

// 128-bit FNV-1a over an application tag and the machine id, so the value is
// stable per machine but does not give the machine id away to servers.
std::string AppSpecificId(const std::string& machineId) {
  const std::string input = "zov-client/device/" + machineId;
  uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  for (unsigned char c : input) {
    a = (a ^ c) * 0x100000001b3ull;
    b = (b ^ static_cast<unsigned char>(c + 0x5b)) * 0x100000001b3ull;
    b ^= a >> 29;
  }
  char out[33];
  std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return out;
}

struct State {
  std::string deviceModel;
  std::string deviceUniqueIdentifier;
  std::string systemLanguage = "Unknown";
  std::string iso3;
  std::string country;
  int systemMemorySize = 0;
  int graphicsMemorySize = 0;
  std::string operatingSystem;
  std::function<int64_t()> availableStorage;  // null: measured on the host

  void ApplyLocale(const std::string& locale) {
    systemLanguage = "Unknown";
    iso3.clear();
    country.clear();
    // "ll_CC.charset@modifier" or "ll-CC".
    size_t i = 0;
    std::string lang, cc;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
      lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
      ++i;
      while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        cc += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
    }
    for (const auto& row : kLanguages) {
      if (lang == row.iso1 || lang == row.iso3) {
        systemLanguage = row.name;
        iso3 = row.iso3;
        break;
      }
    }
    if (cc.size() == 2) country = cc;
  }

  void ReadHost() {
    deviceModel = ReadFirstLine("/sys/class/dmi/id/product_name");
    if (deviceModel.empty()) deviceModel = "PC";
    std::string machineId = ReadFirstLine("/etc/machine-id");
    if (machineId.empty()) {
      std::random_device rd;
      machineId = std::to_string(rd()) + "-" + std::to_string(rd()) + "-" + std::to_string(rd());
    }
    deviceUniqueIdentifier = AppSpecificId(machineId);
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale) locale = std::getenv("LANG");
    ApplyLocale(locale ? locale : "");
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
      systemMemorySize = static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
    }
    utsname u{};
    if (uname(&u) == 0) {
      operatingSystem = std::string(u.sysname) + " " + u.release;
    } else {
      operatingSystem = "Linux";
    }
  }
};

State& S() {
  static ResettableStatic<State, StaticLifetime::NeverEnds> state("Engine::SystemInfo", &SystemInfo::Reset, [] {
    State host;
    host.ReadHost();
    return host;
  }());
  return *state;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return S().deviceModel; }
const std::string& SystemInfo::deviceUniqueIdentifier() { return S().deviceUniqueIdentifier; }
const std::string& SystemInfo::systemLanguage() { return S().systemLanguage; }
const std::string& SystemInfo::localeLanguageIso3() { return S().iso3; }
const std::string& SystemInfo::localeCountry() { return S().country; }
int SystemInfo::systemMemorySize() { return S().systemMemorySize; }
int SystemInfo::graphicsMemorySize() { return S().graphicsMemorySize; }
const std::string& SystemInfo::operatingSystem() { return S().operatingSystem; }

int64_t SystemInfo::availableStorage(const std::string& path) {
  if (S().availableStorage) return S().availableStorage();
  std::error_code ec;
  const auto info = std::filesystem::space(path, ec);
  if (ec) return 0;
  return static_cast<int64_t>(info.available);
}

void SystemInfo::SetDeviceModel(const std::string& v) { S().deviceModel = v; }
void SystemInfo::SetDeviceUniqueIdentifier(const std::string& v) { S().deviceUniqueIdentifier = v; }
void SystemInfo::SetLocale(const std::string& locale) { S().ApplyLocale(locale); }
void SystemInfo::SetSystemMemorySize(int megabytes) { S().systemMemorySize = megabytes; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { S().graphicsMemorySize = megabytes; }
void SystemInfo::SetOperatingSystem(const std::string& v) { S().operatingSystem = v; }
void SystemInfo::SetAvailableStorage(std::function<int64_t()> bytes) { S().availableStorage = std::move(bytes); }

void SystemInfo::Reset() {
  auto& s = S();
  s = State();
  s.ReadHost();
}

}  // namespace Engine
