#include "data/tables/string_tables.h"

#include <charconv>
#include <string>

#include "data/tables/helper.h"
#include "data/tables/manager.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {
namespace {

// A text that refers to itself, directly or through others, would expand for
// ever: nesting stops at this depth and one outermost look-up expands at most
// this many references; what is left stays in the text as written.
constexpr int kMaxNestedDepth = 8;
constexpr int kMaxNestedLookups = 256;

thread_local int nested_depth = 0;
thread_local int nested_budget = 0;

constexpr std::string_view kReferenceHead = "{@string/";

// The matches of "{@string/<digits>}" in `text`, in order.
std::vector<std::string> FindReferences(const std::string& text) {
  std::vector<std::string> found;
  size_t from = 0;
  while ((from = text.find(kReferenceHead, from)) != std::string::npos) {
    size_t p = from + kReferenceHead.size();
    size_t digits = p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
    if (p > digits && p < text.size() && text[p] == '}') {
      found.push_back(text.substr(from, p + 1 - from));
      from = p + 1;
    } else {
      from += 1;
    }
  }
  return found;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
}

// Replaces every nested reference by the `string` table's text of its id in
// the player's language.
void ExpandReferences(std::string& text) {
  if (text.find(kReferenceHead) == std::string::npos) return;
  if (nested_depth >= kMaxNestedDepth) return;
  for (const std::string& match : FindReferences(text)) {
    // "{@string/12}" split at '/': the second part without its closing brace.
    size_t slash = match.find('/');
    std::string_view number(match.data() + slash + 1, match.size() - slash - 2);
    int32_t id = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), id);
    if (ec != std::errc() || ptr != number.data() + number.size()) continue;  // does not parse: stays
    if (nested_budget <= 0) return;
    --nested_budget;
    ++nested_depth;
    std::string replacement = Manager::str_table.GetText(id, true);
    --nested_depth;
    ReplaceAll(text, match, replacement);
  }
}

}  // namespace

void LanguageTableItem::dynamaicParser(const X::JsonValue& row, bool log) {
  // Members come in document order, a repeated name once with its last value.
  _rawJsonData.clear();
  for (const X::JsonMember& member : row.Members()) {
    _rawJsonData.emplace_back(std::string(member.key), detail::ValueText(member.value));
  }
  jsonDynamicParser::dynamaicParser(row, log);
}

const std::string* LanguageTableItem::GetText(std::string_view language) const {
  for (const auto& entry : _rawJsonData) {
    if (entry.first == language) return &entry.second;
  }
  return nullptr;
}

std::vector<std::string> LanguageTableItem::SupportedLanguages() const {
  std::vector<std::string> out;
  for (const auto& entry : _rawJsonData) {
    if (entry.first != "KEY") out.push_back(entry.first);
  }
  return out;
}

std::string string_alertTableItem::SearchLanguage(std::string_view languageCode) const {
  for (const auto& entry : RawJsonData()) {
    if (Service::IsEqualLanguage(entry.first, languageCode)) return entry.first;
  }
  return std::string();
}

namespace detail {

std::string GetLanguageText(const LanguageTableItem* row, int32_t key, std::string_view language) {
  if (!Service::IsConnectionServiceAlive()) return std::string();
  if (row == nullptr) return LanguageTable<stringTableItem>::NoName;
  const std::string* found = row->GetText(language);
  if (found == nullptr) found = row->GetText("KOR");
  std::string text = found ? *found : std::string();

  const bool outermost = nested_depth == 0;
  if (outermost) nested_budget = kMaxNestedLookups;
  ExpandReferences(text);

  text = Service::ParseParam(text);
  if (Service::IsLocalizing()) {
    text += "<";
    text += std::to_string(key);
    text += ">";
  }
  return text;
}

}  // namespace detail

std::string stringTable::GetText(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::SystemLanguage(), useNotFoundLog);
}

std::string string_alertTable::GetText(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::DeviceLanguage(), useNotFoundLog);
}

std::string string_alertTable::SearchLanguage(std::string_view languageCode) const {
  const string_alertTableItem* first = dicData.At(0);
  return first ? first->SearchLanguage(languageCode) : std::string();
}

std::string string_toolTable::GetText(int32_t key, bool useNotFoundLog) const {
  if (key == 0) return std::string();
  return GetText(key, Service::SystemLanguage(), useNotFoundLog);
}

std::string event_stringTable::GetText(int32_t key, bool useNotFoundLog) const {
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
