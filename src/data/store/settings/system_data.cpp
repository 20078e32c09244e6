#include "data/store/settings/system_data.h"

#include "platform/engine/player_prefs.h"

namespace Zov::Data {

namespace {
std::string Key(const char* name) { return std::string(SystemData::_prefText) + name; }
}  // namespace

std::string SystemData::LastMetaVersion() { return Engine::PlayerPrefs::GetString(Key("MetaVersion"), ""); }
void SystemData::SetLastMetaVersion(const std::string& value) { Engine::PlayerPrefs::SetString(Key("MetaVersion"), value); }
std::string SystemData::LastMetaSubVersion() { return Engine::PlayerPrefs::GetString(Key("MetaSubVersion"), ""); }
void SystemData::SetLastMetaSubVersion(const std::string& value) {
  Engine::PlayerPrefs::SetString(Key("MetaSubVersion"), value);
}

}  // namespace Zov::Data
