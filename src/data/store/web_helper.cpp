/*
 * Builds a help page's address from a help_list row, the system language and a base address. The
 * key overload finds the row and passes an empty base, which makes the row overload ask the server
 * status for one.
 */
#include "data/store/web_helper.h"

#include <cctype>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"

namespace Zov::Data {

namespace {

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so a char that may be signed is
  // cast first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The server's web view address; an error line and the empty text without one.
std::string ServerWebViewAddress() {
  const auto target = Manager::Common::ServerStatus();
  const auto& status = target ? target->serverStatus : nullptr;
  if (!status) {
    Debug::LogError("WebHelper: no server status");
    return std::string();
  }
  // The empty address is still returned; the caller then logs a second line naming the row.
  if (status->webview_url.empty()) Debug::LogError("WebHelper: the server status has no webview_url");
  return status->webview_url;
}

}  // namespace

std::string WebHelper::GetWebViewPath(int32_t helpListKey) {
  const auto* row = Table::Manager::help_list.GetItem(helpListKey);
  if (!row) {
    Debug::LogError("WebHelper: help_list has no row " + std::to_string(helpListKey));
    return std::string();
  }
  return GetWebViewPath(row, std::string());
}

std::string WebHelper::GetWebViewPath(const Table::help_listTableItem* row, std::string baseAddress) {
  if (!row) return std::string();
  if (baseAddress.empty()) baseAddress = ServerWebViewAddress();
  if (baseAddress.empty()) {
    Debug::LogError("WebHelper: no web view address for help_list " + std::to_string(row->KEY));
    return std::string();
  }
  // Base "B", URL "help_{0}", language "en" and FILE_TYPE "HTML" give "B/help_en.html".
  return baseAddress + "/" + Text::Format(row->URL, SystemData::SystemLanguage()) + "." + Lower(row->FILE_TYPE);
}

}  // namespace Zov::Data
