#pragma once
// Settings of the device rather than of the account, kept in the stored
// preferences under "Zov.Data.System." + the setting's name. They outlive
// logins, restarts and store resets. Every setter saves the stored
// preferences at once, so an agreement, a version or a language that was set
// is never lost to a killed process. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/x/record.h"

namespace Zov::Data {

class SystemData {
 public:
  static constexpr const char* _prefText = "Zov.Data.System.";

  // The cache of machine translations: source text to its translation.
  struct TranslationData : Zov::X::XObject {
    ZOV_RECORD_DECLARE(TranslationData, Zov::X::XObject, "Zov.Data.SystemData+TranslationData")
    ZOV_FIELDS(
      (Zov::X::Dict<std::string>, translateDictionary))
  };

  // The interface language code ("SystemLanguage"). The first read on a
  // device without one chooses the device language when the string table
  // has it (else "ENG"), stores it and activates its bundle variants.
  static std::string SystemLanguage();
  // Ignored unless the value is a known three-letter language code (any
  // case); otherwise stored in capitals, the bundles switch and the game goes
  // back to the patch and login scene.
  static void SetSystemLanguage(const std::string& value);
  // The device's language and country, asked every time.
  static std::string SystemDeviceLanguage() { return GetDeviceLanguage(); }
  static std::string SystemLocale() { return GetDeviceLocale(); }
  // The stored language, or the device language checked against the alert
  // texts (else "ENG"); nothing is stored. For screens before the main
  // string table is loaded.
  static std::string DeviceLanguage();

  static std::string LastLoginPlatform();  // "Platform", default "guest"
  static void SetLastLoginPlatform(const std::string& value);
  static bool LastLoginPlatformSpecified();  // "PlatformSpecified": only 1 is true
  static void SetLastLoginPlatformSpecified(bool value);
  // The version and sub-version of the last table archive that was unpacked
  // ("MetaVersion", "MetaSubVersion"; empty when none).
  static std::string LastMetaVersion();
  static void SetLastMetaVersion(const std::string& value);
  static std::string LastMetaSubVersion();
  static void SetLastMetaSubVersion(const std::string& value);
  static bool CreateAccount();  // above 0 is true
  static void SetCreateAccount(bool value);
  static bool PrivacyAgree();  // not 0 is true
  static void SetPrivacyAgree(bool value);
  static bool ReceiveAdsAgree();
  static void SetReceiveAdsAgree(bool value);
  static bool ServiceAgree();
  static void SetServiceAgree(bool value);
  static bool FirstPatch();  // default 1; only 1 is true
  static void SetFirstPatch(bool value);
  static std::string TranslationCache();  // "Translation": the cache's JSON
  static void SetTranslationCache(const std::string& value);
  // "MissionFold": the first read of a device stores the game setting
  // MISSION_BANNER_START_STATE (0 without game settings).
  static int32_t MissionFold();
  static void SetMissionFold(int32_t value);
  static int32_t ReviewAccess();
  static void SetReviewAccess(int32_t value);

  // The cached translation of `text`, or the empty text.
  static std::string GetTranslationCache(const std::string& text);
  // Records a translation; a text already cached keeps its stored one. A
  // stored cache that does not read takes nothing until it is cleared.
  static void SetTranslationCache(const std::string& text, const std::string& translate);
  static void ClearTranslationCache();
  static const std::shared_ptr<TranslationData>& TranslateData();

  // Free bytes on the storage that holds the persistent data folder (0 when
  // it cannot be read).
  static int64_t GetAvailableSpace();
  // The device locale's language, as the alert texts name it, in capitals
  // ("ENG" when the locale has none); the locale's country ("US" when none).
  static std::string GetDeviceLanguage();
  static std::string GetDeviceLocale();

 private:
  static bool LoadTranslation();
};

}  // namespace Zov::Data
