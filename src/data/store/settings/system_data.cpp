/*
 * Reads and writes the device settings through the stored preferences, building every key from one
 * prefix. The getters ask the preferences each time instead of trusting a copy in memory. The
 * translation cache exists twice, as JSON text in the preferences and as a decoded record in the
 * static state, and LoadTranslation brings the text into the record before each lookup or
 * addition. Language and translations are tied together: storing a new interface language also
 * empties the translation cache.
 */
#include "data/store/settings/system_data.h"

#include "core/util/text/iso_codes.h"
#include "core/x/x_json_parser.h"
#include "data/store/settings/settings_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/seam.h"

namespace Zov::Data {

namespace {

using Engine::PlayerPrefs;

// The class-wide fields, as a process starts with them.
struct SystemDataState {
  // The two language texts only hold the latest answer: each getter overwrites its own from the
  // preferences before returning it.
  std::string systemLanguage;
  std::string deviceLanguage;
  // Starts as an empty record rather than null, because LoadTranslation writes it out as JSON when
  // no text is stored.
  std::shared_ptr<SystemData::TranslationData> translateData = std::make_shared<SystemData::TranslationData>();
};

SystemDataState& SystemDataStatics() {
  static Engine::ResettableStatic<SystemDataState> state("Zov.Data.SystemData");
  return *state;
}

std::string Key(const char* name) { return std::string(SystemData::_prefText) + name; }

// Changes ASCII letters only and ignores the process locale: "eng" becomes "ENG", and other bytes
// stay as they are.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void StoreString(const char* name, const std::string& value) {
  PlayerPrefs::SetString(Key(name), value);
  PlayerPrefs::Save();
}

void StoreInt(const char* name, int value) {
  PlayerPrefs::SetInt(Key(name), value);
  PlayerPrefs::Save();
}

void ActivateLanguageVariants(const std::string& language) {
  if (auto& activate = SettingsSeamsOf().ActivateLanguageVariants) activate(language);
}

}  // namespace

SettingsSeams& SettingsSeamsOf() {
  static Engine::ResettableStatic<SettingsSeams> seams("Zov.Data.SettingsSeams");
  return *seams;
}

std::string SystemData::SystemLanguage() {
  // Asked for by screens every frame: the key's text is made once.
  static const std::string languageKey = Key("SystemLanguage");
  SystemDataState& s = SystemDataStatics();
  s.systemLanguage = PlayerPrefs::GetString(languageKey, "");
  // An empty stored text counts as no choice. With a device language of "FRA" that the string
  // table lacks, "ENG" is stored, and later calls return it without asking the device again. The
  // main string table must be loaded by then, since the choice is checked against it.
  if (s.systemLanguage.empty()) {
    std::string chosen = GetDeviceLanguage();
    if (!Table::Manager::str_table.HasSupportedLanguage(chosen)) chosen = "ENG";
    s.systemLanguage = chosen;
    ClearTranslationCache();
    StoreString("SystemLanguage", chosen);
    ActivateLanguageVariants(chosen);
  }
  return s.systemLanguage;
}

void SystemData::SetSystemLanguage(const std::string& value) {
  // The length test turns away two-letter codes such as "en" before the ISO lookup.
  if (value.size() != 3 || !Utility::ISO::ISOLanguage::HasAlpha3(value)) return;
  SystemDataState& s = SystemDataStatics();
  s.systemLanguage = Upper(value);
  // Set before the two seams run, so that anything they start already reads the new language
  // through SystemLanguage().
  PlayerPrefs::SetString(Key("SystemLanguage"), s.systemLanguage);
  ActivateLanguageVariants(s.systemLanguage);
  if (auto& goToPatch = SettingsSeamsOf().GoToPatchAndAuth) goToPatch();
  // Entries are keyed by source text alone, without the target language, so old ones would be
  // returned as translations into the new language.
  ClearTranslationCache();
  PlayerPrefs::Save();
}

std::string SystemData::DeviceLanguage() {
  SystemDataState& s = SystemDataStatics();
  // Reads the key that SystemLanguage() writes, so a stored choice gives the same answer from
  // both. The fallback below is worked out again on each call until that key is filled.
  s.deviceLanguage = PlayerPrefs::GetString(Key("SystemLanguage"), "");
  if (s.deviceLanguage.empty()) {
    s.deviceLanguage = GetDeviceLanguage();
    if (!Table::Helper::stringAlert().HasSupportedLanguage(s.deviceLanguage)) s.deviceLanguage = "ENG";
  }
  return s.deviceLanguage;
}

std::string SystemData::LastLoginPlatform() { return PlayerPrefs::GetString(Key("Platform"), "guest"); }
void SystemData::SetLastLoginPlatform(const std::string& value) { StoreString("Platform", value); }
bool SystemData::LastLoginPlatformSpecified() { return PlayerPrefs::GetInt(Key("PlatformSpecified"), 0) == 1; }
void SystemData::SetLastLoginPlatformSpecified(bool value) { StoreInt("PlatformSpecified", value ? 1 : 0); }
std::string SystemData::LastMetaVersion() { return PlayerPrefs::GetString(Key("MetaVersion"), ""); }
void SystemData::SetLastMetaVersion(const std::string& value) { StoreString("MetaVersion", value); }
std::string SystemData::LastMetaSubVersion() { return PlayerPrefs::GetString(Key("MetaSubVersion"), ""); }
void SystemData::SetLastMetaSubVersion(const std::string& value) { StoreString("MetaSubVersion", value); }
bool SystemData::CreateAccount() { return PlayerPrefs::GetInt(Key("CreateAccount"), 0) > 0; }
void SystemData::SetCreateAccount(bool value) { StoreInt("CreateAccount", value ? 1 : 0); }
// An absent key reads as 0, so an agreement never answered counts as not given.
bool SystemData::PrivacyAgree() { return PlayerPrefs::GetInt(Key("PrivacyAgree"), 0) != 0; }
void SystemData::SetPrivacyAgree(bool value) { StoreInt("PrivacyAgree", value ? 1 : 0); }
bool SystemData::ReceiveAdsAgree() { return PlayerPrefs::GetInt(Key("ReceiveAdsAgree"), 0) != 0; }
void SystemData::SetReceiveAdsAgree(bool value) { StoreInt("ReceiveAdsAgree", value ? 1 : 0); }
bool SystemData::ServiceAgree() { return PlayerPrefs::GetInt(Key("ServiceAgree"), 0) != 0; }
void SystemData::SetServiceAgree(bool value) { StoreInt("ServiceAgree", value ? 1 : 0); }
// Unlike the other flags, an absent key reads as true, and stays so until false is stored.
bool SystemData::FirstPatch() { return PlayerPrefs::GetInt(Key("FirstPatch"), 1) == 1; }
void SystemData::SetFirstPatch(bool value) { StoreInt("FirstPatch", value ? 1 : 0); }
std::string SystemData::TranslationCache() { return PlayerPrefs::GetString(Key("Translation"), ""); }
void SystemData::SetTranslationCache(const std::string& value) { StoreString("Translation", value); }

int32_t SystemData::MissionFold() {
  const std::string key = Key("MissionFold");
  // The key itself is tested because 0 is a valid stored value. Once the start state is stored, a
  // later change of the game setting no longer reaches this device.
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetInt(key, 0);
  const int32_t start = Table::Manager::game_config.GetInt("MISSION_BANNER_START_STATE");
  StoreInt("MissionFold", start);
  return start;
}
void SystemData::SetMissionFold(int32_t value) { StoreInt("MissionFold", value); }
int32_t SystemData::ReviewAccess() { return PlayerPrefs::GetInt(Key("ReviewAccess"), 0); }
void SystemData::SetReviewAccess(int32_t value) { StoreInt("ReviewAccess", value); }

const std::shared_ptr<SystemData::TranslationData>& SystemData::TranslateData() { return SystemDataStatics().translateData; }

// Both copies must go together. Stored text left behind would be loaded back into the record, and
// a record left behind would be written out again by LoadTranslation, which fills an empty text
// from it.
void SystemData::ClearTranslationCache() {
  SystemDataStatics().translateData = std::make_shared<TranslationData>();
  SetTranslationCache(std::string());
}

bool SystemData::LoadTranslation() {
  SystemDataState& s = SystemDataStatics();
  // Gives the parser a JSON text to read on a device without a stored cache.
  if (TranslationCache().empty()) SetTranslationCache(X::XJsonParser::ToJson(*s.translateData));
  // Parsed into a separate pointer, so a text that does not read leaves the current record
  // untouched.
  std::shared_ptr<TranslationData> loaded;
  if (!X::XJsonParser::ToObject(loaded, TranslationCache())) return false;
  s.translateData = loaded;
  return true;
}

// The whole stored text is parsed on every lookup. An empty answer means either no entry or a
// cache that does not read; the caller cannot tell which.
std::string SystemData::GetTranslationCache(const std::string& text) {
  if (!LoadTranslation()) return std::string();
  const auto& dictionary = SystemDataStatics().translateData->translateDictionary;
  const auto found = dictionary.find(text);
  return found == dictionary.end() ? std::string() : found->second;
}

void SystemData::SetTranslationCache(const std::string& text, const std::string& translate) {
  if (!LoadTranslation()) return;
  // Taken after the load, because LoadTranslation replaces the record and an earlier reference
  // would point into the old one.
  auto& dictionary = SystemDataStatics().translateData->translateDictionary;
  if (dictionary.count(text) != 0) {
    dictionary[text] = translate;  // the next read reloads the stored translation
    return;
  }
  dictionary.emplace(text, translate);
  // The one-argument overload stores the whole dictionary as JSON, not just the new pair.
  SetTranslationCache(X::XJsonParser::ToJson(*SystemDataStatics().translateData));
}

int64_t SystemData::GetAvailableSpace() {
  return Engine::SystemInfo::availableStorage(Engine::Application::persistentDataPath());
}

// Turns the locale's ISO code into the name the alert texts use. Whether a table supports that
// language is left to the callers: SystemLanguage() asks the main string table, DeviceLanguage()
// the alert texts.
std::string SystemData::GetDeviceLanguage() {
  const std::string iso3 = Table::Service::DeviceIsoLanguage();
  if (iso3.empty()) return "ENG";
  return Upper(Table::Helper::stringAlert().SearchLanguage(iso3));
}

std::string SystemData::GetDeviceLocale() {
  const std::string& country = Engine::SystemInfo::localeCountry();
  return country.empty() ? std::string("US") : country;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

void ListSettingsSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = SettingsSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ActivateLanguageVariants);
  ZOV_SEAM_MEMBER(visitor, seams, GoToPatchAndAuth);
}
// The struct holds nothing but function slots, so its size divided by one slot's size gives their
// number, here 2. A new seam needs its line in the list above to keep the two equal.
const Engine::SeamGroup kSettingsSeamsGroup("Zov::Data::SettingsSeamsOf()", &ListSettingsSeams, sizeof(SettingsSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data

// The record infos of system_data.h.
ZOV_RECORD_DEFINE(Zov::Data::SystemData::TranslationData)
