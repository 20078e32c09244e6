/*
 * Keeps one settings object for the whole process and fills it from JSON text or from a file. A
 * load reads, parses and only then installs, so a failure at any step leaves the held object as it
 * was. Code that already took the shared pointer keeps its settings when others are set later.
 */
#include "startup/platform/sdk_settings.h"

#include <fstream>
#include <iterator>

#include "core/x/x_json_parser.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Platform::Sdk {

namespace {
// A settings file is a page of JSON; anything larger is not one.
constexpr std::streamoff kMaxSettingsBytes = 1 << 20;

std::shared_ptr<const SdkSettings>& Held() {
  static Engine::ResettableStatic<std::shared_ptr<const SdkSettings>> held("Zov.Platform.Sdk.SdkSettings");
  return *held;
}
}  // namespace

std::shared_ptr<const SdkSettings> CurrentSdkSettings() {
  auto& held = Held();
  // An empty slot is filled with the defaults, on first use and after a null was set, so callers
  // never get null.
  if (!held) held = std::make_shared<SdkSettings>();
  return held;
}

void SetSdkSettings(std::shared_ptr<const SdkSettings> settings) { Held() = std::move(settings); }

std::shared_ptr<SdkSettings> ParseSdkSettings(std::string_view json, std::string* error) {
  std::shared_ptr<SdkSettings> settings;
  if (!Zov::X::XJsonParser::ToObject(settings, json) || !settings) {
    if (error) *error = "the SDK settings are not a JSON object";
    return nullptr;
  }
  return settings;
}

bool LoadSdkSettingsFile(const std::string& path, std::string* error) {
  // Opening at the end lets tellg give the size before any memory is reserved.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    if (error) *error = "cannot read the SDK settings file " + path;
    return false;
  }
  const std::streamoff size = file.tellg();
  // Exactly 1048576 bytes still pass, 1048577 do not. A failed tellg gives -1, which must be
  // refused before the cast to size_t.
  if (size < 0 || size > kMaxSettingsBytes) {
    if (error) *error = "the SDK settings file " + path + " is larger than 1 MiB";
    return false;
  }
  file.seekg(0);
  std::string text(static_cast<size_t>(size), '\0');
  if (!file.read(text.data(), size)) {
    if (error) *error = "cannot read the SDK settings file " + path;
    return false;
  }
  auto settings = ParseSdkSettings(text, error);
  if (!settings) {
    // The parser has already written its reason, so only the path is appended.
    if (error) *error += " (" + path + ")";
    return false;
  }
  SetSdkSettings(std::move(settings));
  return true;
}

}  // namespace Zov::Platform::Sdk

ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Error)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Launch)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Account)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Product)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Unconsumed)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Ads)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings::Device)
ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkSettings)
