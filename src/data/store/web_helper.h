#pragma once
// Addresses of the help pages shown in the web view.
#include <cstdint>
#include <string>

namespace Zov::Table {
struct help_listTableItem;
}  // namespace Zov::Table

namespace Zov::Data {

class WebHelper {
 public:
  // The page of that help_list key at the server's web view address; the
  // empty text, with an error line, for a key without a row.
  static std::string GetWebViewPath(int32_t helpListKey);
  // base + "/" + the row's URL in the player's language + "." + FILE_TYPE in
  // lower case. An empty base is taken from the server status; the empty
  // text, with error lines, when there is none. The empty text for no row.
  static std::string GetWebViewPath(const Table::help_listTableItem* row, std::string baseAddress);
};

}  // namespace Zov::Data
