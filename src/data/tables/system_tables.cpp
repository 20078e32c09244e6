/*
 * Answers the questions about these tables that take more than reading a column: whether a text
 * holds a prohibited word, and which colour a row stands for. A word check lowers the given text
 * once, then searches it for the KEY of each row whose TYPE the caller asked for. A colour look-up
 * passes the row's hex digits through the HTML colour parser, with separate fallbacks for a
 * missing row and for unreadable digits. The macros at the end define the family's row records and
 * instantiate its table classes.
 */
#include "data/tables/system_tables.h"

#include <algorithm>
#include <array>

#include "core/util/text/string_utility.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {
namespace {

// Lower case of one code point for the scripts the game's names use (Latin,
// Greek, Cyrillic); other code points are returned unchanged.
char32_t LowerCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c < 0x80) return c;
  // 0xD7 is the multiplication sign, in the middle of the capitals; adding 32 would turn it into
  // the division sign.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130) return U'i';
    // The small form of this letter lies back in Latin-1, not at the next code point.
    if (c == 0x178) return 0xFF;
    // In these two runs the capitals are odd: 0x139 becomes 0x13A, while 0x13A stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    // Small letters without a capital next to them; 0x138 is even and would otherwise become
    // 0x139.
    if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // Elsewhere in the block the capitals are even: 0x100 becomes 0x101.
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  // These capitals come before the basic alphabet and their small forms after it, hence 80 instead
  // of 32: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  Zov::Utility::String::StringExtentions::AppendUtf8(out, c);
}

// Lowers a UTF-8 text; bytes that are not valid UTF-8 are kept as they are.
std::string Lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text is refused here, which also keeps the loop below
    // within bounds.
    bool valid = length > 0 && i + length <= text.size();
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; valid && k < length; ++k) {
      const unsigned char n = static_cast<unsigned char>(text[i + k]);
      if ((n & 0xC0) != 0x80) valid = false;
      // Each continuation byte adds six bits: D0 81 gives 0x10, then 0x401.
      c = (c << 6) | (n & 0x3F);
    }
    if (!valid) {
      // Only one byte is passed over, so a valid character right after a broken lead byte is still
      // lowered.
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    AppendUtf8(out, LowerCodePoint(c));
    i += length;
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An HTML colour "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
bool ParseHtmlColor(std::string_view text, Engine::Color& out) {
  if (text.empty() || text.front() != '#') return false;
  text.remove_prefix(1);
  // Alpha stays 255, fully opaque, when the text gives only three channels.
  std::array<int, 4> channel = {255, 255, 255, 255};
  if (text.size() == 3 || text.size() == 4) {
    for (size_t i = 0; i < text.size(); ++i) {
      int d = HexDigit(text[i]);
      if (d < 0) return false;
      // Multiplying by 17 doubles the digit as HTML does: 8 becomes 0x88, or 136, and F becomes
      // 255.
      channel[i] = d * 17;
    }
  } else if (text.size() == 6 || text.size() == 8) {
    for (size_t i = 0; i < text.size() / 2; ++i) {
      int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      channel[i] = hi * 16 + lo;
    }
  } else {
    return false;
  }
  // Written only once every digit has been read, so a refused text leaves `out` untouched.
  out = Engine::Color(channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, channel[3] / 255.0f);
  return true;
}

// The TYPE values that the guild name, nickname and profile checks all search.
constexpr std::array<int32_t, 2> kNameTypes = {1, 2};

}  // namespace

std::vector<std::string> prohibit_wordTable::ChatFilters() const {
  std::vector<std::string> out;
  for (const auto& entry : dicData) {
    if (entry.value->TYPE == 1) out.push_back(entry.value->KEY);
  }
  return out;
}

bool prohibit_wordTable::HasProhibitWord(std::string_view word, std::span<const int32_t> types) const {
  if (word.empty() || types.empty()) return false;
  // Only the searched text is lowered. KEY is compared as stored, so a row must hold its word in
  // the lower case that Lower produces.
  const std::string lowered = Lower(word);
  for (const auto& entry : dicData) {
    const prohibit_wordTableItem& row = *entry.value;
    if (std::find(types.begin(), types.end(), row.TYPE) == types.end()) continue;
    // An empty word would be found in every text and refuse every name.
    if (row.KEY.empty()) continue;
    // Matches anywhere, not just whole words: a KEY of "bad" refuses "Badger".
    if (lowered.find(row.KEY) != std::string::npos) return true;
  }
  return false;
}

bool prohibit_wordTable::HasProhibitWordGuild(std::string_view name) const { return HasProhibitWord(name, kNameTypes); }
bool prohibit_wordTable::HasProhibitWordCommanderNickName(std::string_view nickname) const {
  return HasProhibitWord(nickname, kNameTypes);
}
bool prohibit_wordTable::HasProhibitWordCommanderTextProfile(std::string_view text) const {
  return HasProhibitWord(text, kNameTypes);
}

Engine::Color color_hexTableItem::Color() const {
  Engine::Color color;
  // The column holds the digits without "#": "FF8000" gives red 1, green about 0.5 and blue 0. A
  // value with its own "#" fails to parse and gives white.
  if (!ParseHtmlColor("#" + HEX_COLOR, color)) return Engine::Color::white();
  return color;
}

Engine::Color color_hexTable::GetColor(int32_t key) const {
  const color_hexTableItem* row = GetItem(key);
  // A missing row gives the clear colour, so callers can tell it from unreadable digits, which
  // give white.
  return row ? row->Color() : Engine::Color::clear();
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(error_codeTable, error_codeTableItem, error_code)
ZOV_TABLE_DEFINE(popup_sortTable, popup_sortTableItem, popup_sort)
ZOV_TABLE_DEFINE(prohibit_wordTable, prohibit_wordTableItem, prohibit_word)
ZOV_TABLE_DEFINE(color_hexTable, color_hexTableItem, color_hex)
ZOV_TABLE_DEFINE(countryTable, countryTableItem, country)
ZOV_TABLE_DEFINE(platformTable, platformTableItem, platform)
ZOV_TABLE_DEFINE(help_listTable, help_listTableItem, help_list)
ZOV_TABLE_DEFINE(sound_baseTable, sound_baseTableItem, sound_base)
ZOV_TABLE_DEFINE(sound_groupTable, sound_groupTableItem, sound_group)
ZOV_TABLE_DEFINE(sound_voiceTable, sound_voiceTableItem, sound_voice)
ZOV_TABLE_DEFINE(ad_uiTable, ad_uiTableItem, ad_ui)
ZOV_TABLE_DEFINE(ui_appearanceTable, ui_appearanceTableItem, ui_appearance)
ZOV_TABLE_DEFINE(ui_openTable, ui_openTableItem, ui_open)
ZOV_TABLE_DEFINE(detail_infoTable, detail_infoTableItem, detail_info)
ZOV_TABLE_DEFINE(broad_listTable, broad_listTableItem, broad_list)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, ad_uiTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, broad_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, color_hexTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, countryTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, detail_infoTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, error_codeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, help_listTableItem)
ZOV_TABLE_INSTANTIATE(std::string, platformTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, popup_sortTableItem)
ZOV_TABLE_INSTANTIATE(std::string, prohibit_wordTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, sound_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, sound_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, sound_voiceTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, ui_appearanceTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, ui_openTableItem)
