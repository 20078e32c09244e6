#pragma once
// Text tables. Every text the player sees is a text id resolved here: the
// language tables `string`, `string_alert`, `string_tool` and `event_string`
// hold one column per language (KOR, ENG, RUS and whatever further codes a file
// carries), and `GetText` picks the language, falls back to Korean, expands
// nested "{@string/N}" references, runs the text-template parser and, with the
// developer option on, appends the id. `string_help`, `string_quiz` and
// `string_push` hold tips, quiz questions and push texts.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// The row of a language table. Besides its columns it keeps every member of
// its row object as text, in member order, so that languages without a column
// are found too.
struct LanguageTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(LanguageTableItem, int32_t,
    (int32_t, KEY)
    (ColumnText, KOR)
    (ColumnText, ENG)
    (ColumnText, RUS))

  // Keeps every member as text, then fills the columns.
  void dynamaicParser(const X::JsonValue& row, bool log) override;
  bool KeepsMembers() const override { return true; }
  // Keeps the members as text, in member order; a repeated name keeps its
  // first place and its last text.
  void KeepMembers(KeptMembers& members, RowArena* arena) override;

  // The text of the member named by the language code, or none.
  std::optional<std::string_view> GetText(std::string_view language) const;
  // The member names except "KEY", in member order.
  std::vector<std::string> SupportedLanguages() const;
  // Every member as (name, text), in member order.
  std::vector<std::pair<std::string_view, std::string_view>> RawJsonData() const;

 protected:
  // Every member of the row object as text, in member order, packed in one
  // buffer (a language table has hundreds of thousands of rows) as
  // KeptMembers packs them (data/tables/kept_members.h). Held as a text
  // column is: in the table's block when the row was loaded (where the load
  // packed it, its text columns borrowing their texts from it), its own copy
  // otherwise.
  ColumnText _rawJsonData;
};

struct stringTableItem : LanguageTableItem {
  ZOV_RECORD_DECLARE(stringTableItem, LanguageTableItem, "Zov.Table.stringTableItem")
};
struct string_toolTableItem : LanguageTableItem {
  ZOV_RECORD_DECLARE(string_toolTableItem, LanguageTableItem, "Zov.Table.string_toolTableItem")
};
struct event_stringTableItem : LanguageTableItem {
  ZOV_RECORD_DECLARE(event_stringTableItem, LanguageTableItem, "Zov.Table.event_stringTableItem")
};
struct string_alertTableItem : LanguageTableItem {
  ZOV_RECORD_DECLARE(string_alertTableItem, LanguageTableItem, "Zov.Table.string_alertTableItem")
  // The first member name (KEY included) that names the same language as
  // `languageCode` by any of its ISO 639 codes; the empty text when none does.
  std::string SearchLanguage(std::string_view languageCode) const;
};

namespace detail {
// The text look-up shared by the language tables (see LanguageTable::GetText).
std::string GetLanguageText(const LanguageTableItem* row, int32_t key, std::string_view language);
}  // namespace detail

// The look-ups of every language table.
template <typename T_ITEM>
class LanguageTable : public XJsonTable<int32_t, T_ITEM> {
 public:
  // The text given for an id without a row.
  static constexpr const char* NoName = "NeedData";

  // The text of `key` in `language`: the empty text for id 0 (and while the
  // connection service is gone), "NeedData" for an id without a row, the Korean
  // text when the row lacks the language; nested "{@string/N}" references are
  // replaced by the `string` table's text of N in the player's language, then
  // the text-template parser runs. `useNotFoundLog` changes nothing.
  std::string GetText(int32_t key, std::string_view language, bool useNotFoundLog = true) const {
    (void)useNotFoundLog;
    if (key == 0) return std::string();
    return detail::GetLanguageText(this->GetItem(key), key, language);
  }

 protected:
  // The first row's languages; none for an empty table.
  std::optional<std::vector<std::string>> FirstRowLanguages() const {
    const T_ITEM* first = this->dicData.At(0);
    if (first == nullptr) return std::nullopt;
    return first->SupportedLanguages();
  }
  bool FirstRowHasLanguage(std::string_view lan) const {
    const T_ITEM* first = this->dicData.At(0);
    if (first == nullptr) return false;
    for (const auto& l : first->SupportedLanguages()) {
      if (l == lan) return true;
    }
    return false;
  }
};

class stringTable : public LanguageTable<stringTableItem> {
 public:
  using LanguageTable::GetText;
  // In the player's language (`SystemLanguage`). (A bool only: a language
  // written as a literal must not turn into the flag.)
  template <std::same_as<bool> B>
  std::string GetText(int32_t key, B useNotFoundLog) const {
    return GetTextInOwnLanguage(key, useNotFoundLog);
  }
  std::string GetText(int32_t key) const { return GetTextInOwnLanguage(key, true); }

 private:
  std::string GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const;

 public:
  // The languages of the first row; none when the table is empty.
  std::optional<std::vector<std::string>> SupportedLanguages() const { return FirstRowLanguages(); }
  bool HasSupportedLanguage(std::string_view lan) const { return FirstRowHasLanguage(lan); }
 ZOV_TABLE_CLASS(stringTable)
};

class string_alertTable : public LanguageTable<string_alertTableItem> {
 public:
  using LanguageTable::GetText;
  // In the start-up screens' language (`DeviceLanguage`).
  template <std::same_as<bool> B>
  std::string GetText(int32_t key, B useNotFoundLog) const {
    return GetTextInOwnLanguage(key, useNotFoundLog);
  }
  std::string GetText(int32_t key) const { return GetTextInOwnLanguage(key, true); }

 private:
  std::string GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const;

 public:
  std::optional<std::vector<std::string>> SupportedLanguages() const { return FirstRowLanguages(); }
  bool HasSupportedLanguage(std::string_view lan) const { return FirstRowHasLanguage(lan); }
  // The first row's SearchLanguage; the empty text when the table is empty.
  std::string SearchLanguage(std::string_view languageCode) const;
 ZOV_TABLE_CLASS(string_alertTable)
};

class string_toolTable : public LanguageTable<string_toolTableItem> {
 public:
  using LanguageTable::GetText;
  // In the player's language (`SystemLanguage`).
  template <std::same_as<bool> B>
  std::string GetText(int32_t key, B useNotFoundLog) const {
    return GetTextInOwnLanguage(key, useNotFoundLog);
  }
  std::string GetText(int32_t key) const { return GetTextInOwnLanguage(key, true); }

 private:
  std::string GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const;

 public:
  std::optional<std::vector<std::string>> SupportedLanguages() const { return FirstRowLanguages(); }
 ZOV_TABLE_CLASS(string_toolTable)
};

class event_stringTable : public LanguageTable<event_stringTableItem> {
 public:
  using LanguageTable::GetText;
  // In the player's language (`SystemLanguage`).
  template <std::same_as<bool> B>
  std::string GetText(int32_t key, B useNotFoundLog) const {
    return GetTextInOwnLanguage(key, useNotFoundLog);
  }
  std::string GetText(int32_t key) const { return GetTextInOwnLanguage(key, true); }

 private:
  std::string GetTextInOwnLanguage(int32_t key, bool useNotFoundLog) const;

 public:
 ZOV_TABLE_CLASS(event_stringTable)
};

// Tips shown while loading: a base image and a text id.
struct string_helpTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(string_helpTableItem, int32_t,
    (int32_t, KEY)
    (ColumnText, BASE)
    (int32_t, DESC1_, "_DESC1"))
  std::string DESC1() const;
};
class string_helpTable : public XJsonTable<int32_t, string_helpTableItem> {
 public:
  // A row drawn uniformly from the rows; null for an empty table.
  string_helpTableItem* GetRadomItem() const;
 ZOV_TABLE_CLASS(string_helpTable)
};

struct string_quizTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(string_quizTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")
    (int32_t, DESC3_, "_DESC3")
    (int32_t, ANSWER))
  std::string DESC1() const;
  std::string DESC2() const;
  std::string DESC3() const;
};
class string_quizTable : public XJsonTable<int32_t, string_quizTableItem> {
 public:
  // A row drawn uniformly from the rows; null for an empty table.
  string_quizTableItem* GetRadomItem() const;
 ZOV_TABLE_CLASS(string_quizTable)
};

ZOV_TABLE(string_pushTable, string_pushTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TITLE_, "_TITLE")
  (int32_t, DESC_, "_DESC")
  (int32_t, SHORTCUT))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, event_stringTableItem)
ZOV_TABLE_EXTERN(int32_t, stringTableItem)
ZOV_TABLE_EXTERN(int32_t, string_alertTableItem)
ZOV_TABLE_EXTERN(int32_t, string_helpTableItem)
ZOV_TABLE_EXTERN(int32_t, string_pushTableItem)
ZOV_TABLE_EXTERN(int32_t, string_quizTableItem)
ZOV_TABLE_EXTERN(int32_t, string_toolTableItem)
