#include "data/tables/string_tables.h"

#include <charconv>
#include <cstring>
#include <string>

#include "core/util/debug/debug.h"
#include "data/tables/kept_members.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {
namespace {

// A text that reaches itself, through its "{@string/N}" references or through
// the template parser's tags (an event text naming its own id), would be
// looked up for ever. A look-up made while others are under way on the thread
// is nested: nesting stops at this depth, one outermost look-up makes at most
// this many nested look-ups, and an expanded text stops growing at this size.
// A reference past a limit stays in the text as written; a nested look-up past
// one (asked by a tag) gives the empty text, with one error line per outermost
// look-up.
constexpr int kMaxNestedDepth = 8;
constexpr int kMaxNestedLookups = 256;
constexpr size_t kMaxExpandedBytes = 64 * 1024;

thread_local int lookups_under_way = 0;
thread_local int nested_budget = 0;
thread_local bool refusal_logged = false;
thread_local int32_t outermost_key = 0;

// Counts one look-up under way for as long as it runs, also when what it
// calls throws: a count left behind would make every later look-up nested.
class LookupUnderWay {
 public:
  LookupUnderWay() { ++lookups_under_way; }
  ~LookupUnderWay() { --lookups_under_way; }
  LookupUnderWay(const LookupUnderWay&) = delete;
  LookupUnderWay& operator=(const LookupUnderWay&) = delete;
};

constexpr std::string_view kReferenceHead = "{@string/";

// Replaces every nested reference "{@string/<digits>}" by the `string` table's
// text of its id in the player's language. The text is scanned once, so a
// replacement is never scanned again; a reference whose number does not read
// as a 32-bit integer stays.
void ExpandReferences(std::string& text) {
  if (text.find(kReferenceHead) == std::string::npos) return;
  // The look-up expanding this text is under way: it is nested that deep.
  if (lookups_under_way > kMaxNestedDepth) return;
  std::vector<std::pair<int32_t, std::string>> done;  // the ids expanded by this text
  std::string out;
  size_t copied = 0;
  size_t from = 0;
  while ((from = text.find(kReferenceHead, from)) != std::string::npos) {
    const size_t digits = from + kReferenceHead.size();
    size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == digits || end >= text.size() || text[end] != '}') {
      from += 1;
      continue;
    }
    int32_t id = 0;
    auto [ptr, ec] = std::from_chars(text.data() + digits, text.data() + end, id);
    if (ec != std::errc() || ptr != text.data() + end) {
      from = end + 1;
      continue;
    }
    const std::string* replacement = nullptr;
    for (const auto& [known, expanded] : done) {
      if (known == id) replacement = &expanded;
    }
    if (replacement == nullptr) {
      if (nested_budget <= 0) break;
      done.emplace_back(id, Manager::str_table.GetText(id, true));
      replacement = &done.back().second;
    }
    if (out.size() + (from - copied) + replacement->size() > kMaxExpandedBytes) break;
    out.append(text, copied, from - copied);
    out.append(*replacement);
    copied = end + 1;
    from = end + 1;
  }
  if (copied == 0) return;
  out.append(text, copied, std::string::npos);
  text = std::move(out);
}

}  // namespace

namespace {

// Calls visit(name, text) for each member packed in `raw`.
template <typename Visit>
void ForEachRaw(std::string_view raw, Visit&& visit) {
  KeptMembers::ForEach(raw, std::forward<Visit>(visit));
}

}  // namespace

void LanguageTableItem::dynamaicParser(const X::JsonValue& row, bool /*log*/) {
  thread_local KeptMembers kept;
  thread_local std::vector<X::JsonReadMember> read;
  row.ReadMembers(read);
  kept.clear();
  for (const X::JsonReadMember& member : read) {
    if (member.kind == X::JsonKind::String) {
      kept.Add(member.key, member.text);
    } else {
      kept.Add(member.key, detail::ValueText(member.value));
    }
  }
  KeepMembers(kept, LoadArenaScope::Current());
  FillColumns(read);
}

void LanguageTableItem::KeepMembers(KeptMembers& members, RowArena* arena) {
  const std::string_view packed = members.Packed();
  if (members.PackedIn(arena)) {
    _rawJsonData.BorrowLoaded(packed);  // packed in the row's own arena as the loader met them
  } else if (arena != nullptr) {
    _rawJsonData.StoreLoaded(packed, *arena);
  } else {
    _rawJsonData = packed;
  }
}

std::optional<std::string_view> LanguageTableItem::GetText(std::string_view language) const {
  std::optional<std::string_view> found;
  ForEachRaw(_rawJsonData, [&](std::string_view name, std::string_view text) {
    if (name != language) return true;
    found = text;
    return false;
  });
  return found;
}

std::vector<std::string> LanguageTableItem::SupportedLanguages() const {
  std::vector<std::string> out;
  ForEachRaw(_rawJsonData, [&](std::string_view name, std::string_view) {
    if (name != "KEY") out.emplace_back(name);
    return true;
  });
  return out;
}

std::vector<std::pair<std::string_view, std::string_view>> LanguageTableItem::RawJsonData() const {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  ForEachRaw(_rawJsonData, [&](std::string_view name, std::string_view text) {
    out.emplace_back(name, text);
    return true;
  });
  return out;
}

std::string string_alertTableItem::SearchLanguage(std::string_view languageCode) const {
  std::string found;
  ForEachRaw(_rawJsonData, [&](std::string_view name, std::string_view) {
    if (!Service::IsEqualLanguage(name, languageCode)) return true;
    found = std::string(name);
    return false;
  });
  return found;
}

namespace detail {

std::string GetLanguageText(const LanguageTableItem* row, int32_t key, std::string_view language) {
  if (!Service::IsConnectionServiceAlive()) return std::string();
  if (row == nullptr) return LanguageTable<stringTableItem>::NoName;
  std::optional<std::string_view> found = row->GetText(language);
  if (!found) found = row->GetText("KOR");
  std::string text = found ? std::string(*found) : std::string();

  if (lookups_under_way == 0) {
    nested_budget = kMaxNestedLookups;
    refusal_logged = false;
    outermost_key = key;
  } else if (lookups_under_way > kMaxNestedDepth || nested_budget <= 0) {
    if (!refusal_logged) {
      refusal_logged = true;
      Debug::LogErrorFormat(
          "GetText({0}): text {1} is nested more than {2} deep or beyond {3} look-ups, so it is left out.",
          outermost_key, key, kMaxNestedDepth, kMaxNestedLookups);
    }
    return std::string();
  } else {
    --nested_budget;
  }
  {
    const LookupUnderWay underWay;
    ExpandReferences(text);
    text = Service::ParseParam(text);
  }
  if (Service::IsLocalizing()) {
    text += "<";
    text += std::to_string(key);
    text += ">";
  }
  return text;
}

}  // namespace detail

std::string stringTable::GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::SystemLanguage(), useNotFoundLog);
}

std::string string_alertTable::GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::DeviceLanguage(), useNotFoundLog);
}

std::string string_alertTable::SearchLanguage(std::string_view languageCode) const {
  const string_alertTableItem* first = dicData.At(0);
  return first ? first->SearchLanguage(languageCode) : std::string();
}

std::string string_toolTable::GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::SystemLanguage(), useNotFoundLog);
}

std::string event_stringTable::GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::SystemLanguage(), useNotFoundLog);
}

std::string string_helpTableItem::DESC1() const { return Zov::Extension::ToLocalize(DESC1_); }
std::string string_quizTableItem::DESC1() const { return Zov::Extension::ToLocalize(DESC1_); }
std::string string_quizTableItem::DESC2() const { return Zov::Extension::ToLocalize(DESC2_); }
std::string string_quizTableItem::DESC3() const { return Zov::Extension::ToLocalize(DESC3_); }

string_helpTableItem* string_helpTable::GetRadomItem() const {
  if (dicData.Empty()) return nullptr;
  return dicData.At(static_cast<size_t>(Service::RandomRange(0, static_cast<int>(dicData.Count()))));
}

string_quizTableItem* string_quizTable::GetRadomItem() const {
  if (dicData.Empty()) return nullptr;
  return dicData.At(static_cast<size_t>(Service::RandomRange(0, static_cast<int>(dicData.Count()))));
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_ROW_DEFINE(LanguageTableItem)
ZOV_TABLE_DEFINE(stringTable, stringTableItem, str_table)
ZOV_TABLE_DEFINE(string_toolTable, string_toolTableItem, string_tool)
ZOV_TABLE_DEFINE(event_stringTable, event_stringTableItem, event_string)
ZOV_TABLE_ROW_DEFINE(string_alertTableItem)
// Held by the helper, not by the manager.
void string_alertTable::ResetTable() { *this = string_alertTable(); }
ZOV_TABLE_DEFINE(string_helpTable, string_helpTableItem, string_help)
ZOV_TABLE_DEFINE(string_quizTable, string_quizTableItem, string_quiz)
ZOV_TABLE_DEFINE(string_pushTable, string_pushTableItem, string_push)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, event_stringTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, stringTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, string_alertTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, string_helpTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, string_pushTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, string_quizTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, string_toolTableItem)
