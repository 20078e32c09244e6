#pragma once
// Facts about the device. Read from the host on first use (Linux), settable so
// that the executable or a test can present another device.
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class SystemInfo {
 public:
  static const std::string& deviceModel();
  // Stable for this machine and application; never the raw machine id.
  static const std::string& deviceUniqueIdentifier();
  // The device's language by its English name ("English", "Korean"), or
  // "Unknown".
  static const std::string& systemLanguage();
  // The device locale: its three-letter ISO 639-2 language code ("eng", "kor";
  // empty when unknown) and its country code ("US"; empty when unknown).
  static const std::string& localeLanguageIso3();
  static const std::string& localeCountry();
  // Megabytes.
  static int systemMemorySize();
  static int graphicsMemorySize();
  static const std::string& operatingSystem();
  // Bytes free on the file system that holds `path`; 0 when it cannot be
  // measured.
  static int64_t availableStorage(const std::string& path);

  static void SetDeviceModel(const std::string& v);
  static void SetDeviceUniqueIdentifier(const std::string& v);
  // Sets the language from a locale text such as "ko_KR.UTF-8" or "en-US":
  // systemLanguage, localeLanguageIso3 and localeCountry follow from it.
  static void SetLocale(const std::string& locale);
  static void SetSystemMemorySize(int megabytes);
  static void SetGraphicsMemorySize(int megabytes);
  static void SetOperatingSystem(const std::string& v);
  // Answers the free space with `bytes` (asked at each reading, so it can
  // follow what the caller is about to need); null: the host's own again.
  static void SetAvailableStorage(std::function<int64_t()> bytes);

  // Back to the host's facts (tests).
  static void Reset();
};

}  // namespace Engine
