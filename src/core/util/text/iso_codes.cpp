/*
 * Answers code lookups by scanning two tables parsed from JSON. The country table is built once
 * and kept for the life of the process. The language table sits behind a resettable pointer that
 * ISODictionary fills whenever it is null, so rows and references taken from it die with a reset.
 * Language lookups lower-case their arguments first, while the country lookup compares them as
 * given.
 */
#include "core/util/text/iso_codes.h"

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Utility::ISO {
namespace {

// Changes ASCII letters only, whatever the locale: "KOR" becomes "kor". Table values are not
// lowered, so a language code in the resource has to be lower case to be found.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// A missing or non-string field becomes "", so an incomplete record still gets its row.
std::string Member(const Zov::X::JsonValue& object, std::string_view key) {
  auto value = object.Find(key);
  if (!value || !value->IsString()) return std::string();
  return std::string(value->GetString());
}

// Never returns null. A failed load gives an empty list, which ISODictionary then keeps, so the
// resource is not tried again before a reset.
std::vector<ISOLanguage::ISOLanguageData>* LoadLanguages() {
  auto* list = new std::vector<ISOLanguage::ISOLanguageData>();
  const auto text = Engine::Resources::LoadText("ISOLanguage");
  if (!text) return list;
  Zov::X::JsonDocument doc;
  if (!doc.Parse(*text) || !doc.Root().IsObject()) {
    Debug::LogError("ISOLanguage: the resource is not a JSON object");
    return list;
  }
  for (const auto& member : doc.Root().Members()) {
    if (!member.value.IsObject()) continue;
    // The values fill ISOLanguageData by position. All six are strings, so a changed field order
    // would still compile and put codes in the wrong columns.
    list->push_back({Member(member.value, "alpha_2"), Member(member.value, "alpha_3"),
                     Member(member.value, "alpha_3_B"), Member(member.value, "family"),
                     Member(member.value, "name"), Member(member.value, "nativeName")});
  }
  return list;
}

// The language table is read from a resource, so a reset (tests) reads it again.
std::vector<ISOLanguage::ISOLanguageData>*& LanguageTable() {
  static Engine::ResettableStatic<std::vector<ISOLanguage::ISOLanguageData>*> table(
      "Zov.Utility.ISO.ISOLanguage", [](std::vector<ISOLanguage::ISOLanguageData>*& t) {
        // Setting the pointer to null after the delete is what makes the next ISODictionary call
        // load again.
        delete t;
        t = nullptr;
      });
  return *table;
}

// The flags choose the columns to compare. The result points into the table and must not be kept
// across a reset.
const ISOLanguage::ISOLanguageData* FindLanguage(std::string_view argument, bool byAlpha2, bool byAlpha3) {
  const std::string code = Lower(argument);
  // Rows without a two-letter code hold "" there, so an empty argument would otherwise match the
  // first of them.
  if (code.empty()) return nullptr;
  for (const auto& row : ISOLanguage::ISODictionary()) {
    if (byAlpha2 && row.alpha_2 == code) return &row;
    if (byAlpha3 && (row.alpha_3 == code || row.alpha_3_B == code)) return &row;
  }
  return nullptr;
}

bool HoldsCode(const ISOLanguage::ISOLanguageData& row, const std::string& code) {
  return !code.empty() && (row.alpha_3 == code || row.alpha_3_B == code || row.alpha_2 == code);
}

}  // namespace

const std::vector<ISOCountry::ISOCountryData>& ISOCountry::ISOList() {
  // The initializer runs once, and the list is never deleted, so references to it stay valid. If
  // the JSON does not parse, the list stays empty.
  static const auto* list = [] {
    auto* out = new std::vector<ISOCountryData>();
    Zov::X::JsonDocument doc;
    if (doc.Parse(ISOCountryJson) && doc.Root().IsArray()) {
      for (const auto& row : doc.Root().Elements()) {
        out->push_back({Member(row, "name"), Member(row, "alpha_2"), Member(row, "alpha_3")});
      }
    }
    return out;
  }();
  return *list;
}

std::string ISOCountry::GetISOAlpha2TOAlpha3(std::string_view alpha2) {
  if (alpha2.empty()) return std::string();
  for (const auto& row : ISOList()) {
    if (row.alpha_2 == alpha2) return row.alpha_3;
  }
  return std::string();
}

const std::vector<ISOLanguage::ISOLanguageData>& ISOLanguage::ISODictionary() {
  // A reference to the stored pointer, so the assignment below reaches the table's own slot and
  // not a copy.
  auto*& table = LanguageTable();
  if (table == nullptr) table = LoadLanguages();
  return *table;
}

std::string ISOLanguage::GetISOAlpha2TOAlpha3(std::string_view alpha2) {
  const auto* row = FindLanguage(alpha2, true, false);
  return row ? row->alpha_3 : std::string();
}

// Either three-letter form finds the row: a record with "deu" and "ger" answers both with its
// alpha_2.
std::string ISOLanguage::GetISOAlpha3TOAlpha2(std::string_view alpha3) {
  const auto* row = FindLanguage(alpha3, false, true);
  return row ? row->alpha_2 : std::string();
}

// Both codes must sit in the same row, in whichever columns: "DE" equals "ger" if one record holds
// both. Two identical codes that no row knows are not equal.
bool ISOLanguage::IsEqualLanguage(std::string_view language, std::string_view alpha) {
  const std::string a = Lower(language);
  const std::string b = Lower(alpha);
  for (const auto& row : ISODictionary()) {
    if (HoldsCode(row, a) && HoldsCode(row, b)) return true;
  }
  return false;
}

bool ISOLanguage::HasAlpha3(std::string_view alpha3) { return FindLanguage(alpha3, false, true) != nullptr; }

std::string ISOLanguage::GetNativeNameByAlpha3(std::string_view alpha3) {
  const auto* row = FindLanguage(alpha3, false, true);
  return row ? row->nativeName : std::string();
}

std::string ISOLanguage::GetNativeNameByAlpha2(std::string_view alpha2) {
  const auto* row = FindLanguage(alpha2, true, false);
  return row ? row->nativeName : std::string();
}

}  // namespace Zov::Utility::ISO
