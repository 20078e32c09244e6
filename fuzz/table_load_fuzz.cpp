// Table texts come with the downloaded table archive: any bytes must load or
// be refused without a crash, and the look-ups over what loaded (text ids with
// nested references, settings, module keys) must stay bounded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/game_config_table.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::LogSink::SetEcho(false);
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    return true;
  }();
  (void)quiet;
  using Zov::Table::Manager;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The first byte picks whether the rows add to what the last input left.
  const bool is_add = size > 0 && (data[0] & 1);
  Manager::str_table.LoadTable(text, is_add);
  Manager::unit_ship.LoadTable(text, false);
  Manager::game_config.LoadTable(text, false);
  Manager::module_radar.LoadTable(text, false);
  Manager::prohibit_word.LoadTable(text, false);

  int count = 0;
  for (const auto& entry : Manager::str_table.dicData) {
    std::string s = Manager::str_table.GetText(entry.key, "ENG");
    s = entry.value->ExportJson();
    if (++count > 64) break;
  }
  for (const auto& entry : Manager::game_config.dicData) {
    (void)Manager::game_config.GetFloat(entry.key);
    (void)Manager::game_config.GetLong(entry.key);
  }
  if (Manager::module_radar.MaxLevelItem() != nullptr) {
    (void)Zov::Table::Helper::GetLevelFromModuleKey(Manager::module_radar.MaxLevelItem()->KEY_());
  }
  (void)Manager::prohibit_word.HasProhibitWordGuild(text.substr(0, 64));
  (void)Manager::unit_ship.ExportJson();
  return 0;
}
