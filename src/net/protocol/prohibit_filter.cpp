#include "net/protocol/prohibit_filter.h"

#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"

namespace Zov::Net::Web::Protocol {
namespace {

// The number of characters of UTF-8 text (bytes that do not continue a character).
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string ToProhibitFilterText(std::string_view text) {
  std::string out(text);
  for (const std::string& word : Zov::Table::Manager::prohibit_word.ChatFilters()) {
    if (word.empty()) continue;
    const std::string mask(CharacterCount(word), '*');
    for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + mask.size())) {
      out.replace(at, word.size(), mask);
    }
  }
  return out;
}

}  // namespace Zov::Net::Web::Protocol
