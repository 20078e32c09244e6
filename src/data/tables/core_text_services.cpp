/*
 * Fills the function hooks through which the core and the table texts reach each other without the
 * core including the tables. The core's hooks look up their row at the time of the call, so a
 * table may be loaded after the install. The hooks of TableServices go the other way and lead
 * table code to the core's parser, debug option and language comparison. Calling it again assigns
 * the same hooks once more.
 */
#include "data/tables/core_text_services.h"

#include <optional>
#include <string>

#include "core/util/game/core_services.h"
#include "core/util/debug/debug_option.h"
#include "core/util/text/iso_codes.h"
#include "core/util/text/text_parser.h"
#include "data/tables/manager_decl.h"
#include "data/tables/guild_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

void InstallCoreTextServices() {
  auto& core = Zov::GetCoreServices();
  core.systemLanguage = [] { return Service::SystemLanguage(); };
  // There are three outcomes: false for no row, true with `text` set, and true with `text`
  // untouched when the row has no value for the language.
  core.stringRowText = [](int32_t key, const std::string& language, std::optional<std::string>& text) {
    const stringTableItem* row = Manager::str_table.GetItem(key);
    if (row == nullptr) return false;
    if (const auto value = row->GetText(language)) text = std::string(*value);
    return true;
  };
  core.stringToolText = [](int32_t key) { return Manager::string_tool.GetText(key); };
  core.eventStringText = [](int32_t key) { return Manager::event_string.GetText(key); };
  core.colorHex = [](int32_t key) -> std::optional<std::string> {
    const color_hexTableItem* row = Manager::color_hex.GetItem(key);
    if (row == nullptr) return std::nullopt;
    return row->HEX_COLOR;
  };
  // nullopt means the row is absent, which keeps it apart from a row whose NAME_ is 0.
  core.councilJobNameId = [](int32_t key) -> std::optional<int32_t> {
    const council_jobTableItem* row = Manager::council_job.GetItem(key);
    if (row == nullptr) return std::nullopt;
    return row->NAME_;
  };
  core.localize = [](int32_t id) { return Zov::Extension::ToLocalize(id); };

  // Every table text ends in the template parser, without parameters and
  // without an error log.
  TableServices().parseParam = [](const std::string& text) {
    return Zov::Utility::TextParser::TextParser::ParseParam(text, nullptr, false).Text;
  };
  TableServices().isLocalizing = [] { return Zov::Debug_::Localizing.IsDebugging(); };
  TableServices().isEqualLanguage = [](std::string_view a, std::string_view b) {
    return Zov::Utility::ISO::ISOLanguage::IsEqualLanguage(a, b);
  };
}

}  // namespace Zov::Table
