#pragma once
// Internal to the X framework's JSON code (.cpp files under core/x only): the
// simdjson side of JsonValue. Nothing outside core/x may include this header.
#include <simdjson.h>

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/x/json_value.h"
#include "core/x/record.h"
#include "core/x/x_json_activator.h"

namespace Zov::X {

struct AbsentRecords;

struct JsonValueAccess {
  static JsonValue Wrap(simdjson::dom::element element);
  // False for a value attached to no document (a plain null).
  static bool Unwrap(const JsonValue& value, simdjson::dom::element* element);
};

namespace detail {

// Parses `text` with the reading rules of json_value.h into `parser`.
// With `scratch`, the text is copied into it (grown, never shrunk) rather than
// into a buffer allocated for this parse: for parsers that read many texts.
// `room`: the readable bytes after the text's end; with SIMDJSON_PADDING or
// more the text is read where it is, unless a number must be rewritten (the
// rewrite goes into a copy: the caller's text is never written).
simdjson::error_code ParseDom(simdjson::dom::parser& parser, std::string_view text,
                              simdjson::dom::element* root, std::vector<char>* scratch = nullptr,
                              size_t room = 0);

// A parser with the bounds of JsonDocument.
void ConfigureParser(simdjson::dom::parser& parser);

// While the outermost of these lives on a thread, the elements its read
// fills into lists and dictionaries are counted against kMaxListElements
// (json_fill_errors.h; each public read opens one: an answer, a message, a
// stored record).
class ListElementBudget {
 public:
  ListElementBudget();
  ~ListElementBudget();
  // Counts `count` elements the reader fills itself (a list at the top of
  // the text); false, nothing counted, when they would go past the bound.
  bool Take(size_t count);
  // Whether the read has gone past the bound anywhere (a fill stopped there).
  bool Passed() const;
  ListElementBudget(const ListElementBudget&) = delete;
  ListElementBudget& operator=(const ListElementBudget&) = delete;
};

// Fills the declared fields of `obj` from `json` (XJsonUtil::Parse). With
// `chosenBy`, the member value `obj`'s class was picked by and `chosenField`
// the field of its key: when that field's member is not that very value (a
// later member repeats the key), nothing is filled and the answer is false.
bool ParseRecord(XObject& obj, simdjson::dom::object json, XJsonActivator* activator,
                 const simdjson::dom::element* chosenBy = nullptr, int chosenField = -1);

// The class `byText` picks for `object` by the text of its member
// byText.key (the last of a repeated key), null when the choice answers
// none; false, with nothing picked, when that member is missing or no text.
bool PickClassByText(simdjson::dom::object object, const ClassByText& byText, const RecordInfo** picked);
// The same from the first member of the key, which is all it looks at (the
// type key mostly comes first): the class (never null), the value it was
// picked by and the class's field of the key, for the fill to confirm that no
// later member repeats the key. False when that member is missing or no text,
// or the class is none or lacks the field: PickClassByText decides then.
// The classes of lasting answers are kept per thread, by choice and text.
bool PickClassByFirstText(simdjson::dom::object object, const ClassByText& byText, const RecordInfo** picked,
                          simdjson::dom::element* by, int* field);

// While it lives, the fill of `root` (and of the records its pointer fields
// hold, down the chain) marks in `out` what the JSON leaves out (see
// AbsentRecords). A null `out` shields a read nested in another's fill.
class AbsentMarking {
 public:
  AbsentMarking(AbsentRecords* out, const XObject* root);
  ~AbsentMarking();
  AbsentMarking(const AbsentMarking&) = delete;
  AbsentMarking& operator=(const AbsentMarking&) = delete;

  // Whether a marking (or a shield) lives on this thread: without one, a read
  // that marks nothing needs no shield.
  static bool Active() noexcept;

  struct State {
    AbsentRecords* out = nullptr;
    const XObject* root = nullptr;  // the record whose fill starts the marking
    void* slot = nullptr;           // the pointer field whose record is filled next in the chain
    const TypeOps* slotType = nullptr;
    int slotDepth = 0;
    State* outer = nullptr;
  };

 private:
  State state_;
};

// Calls visit(key, value) for each member of `object` in document order, a key
// that appears more than once counted once, at its first position, with its last value.
template <typename Visit>
void ForEachMember(simdjson::dom::object object, Visit&& visit) {
  const size_t count = object.size();
  bool duplicates = false;
  std::vector<std::pair<std::string_view, simdjson::dom::element>> members;
  members.reserve(count);
  for (auto field : object) members.emplace_back(field.key, field.value);
  if (members.size() <= 16) {
    for (size_t i = 0; i < members.size() && !duplicates; ++i) {
      for (size_t j = i + 1; j < members.size(); ++j) {
        if (members[i].first == members[j].first) {
          duplicates = true;
          break;
        }
      }
    }
  } else {
    std::unordered_map<std::string_view, size_t> seen;
    seen.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
      if (!seen.emplace(members[i].first, i).second) {
        duplicates = true;
        break;
      }
    }
  }
  if (duplicates) {
    std::unordered_map<std::string_view, size_t> first;
    std::vector<std::pair<std::string_view, simdjson::dom::element>> collapsed;
    for (auto& member : members) {
      auto [it, added] = first.emplace(member.first, collapsed.size());
      if (added) {
        collapsed.push_back(member);
      } else {
        collapsed[it->second].second = member.second;
      }
    }
    members = std::move(collapsed);
  }
  for (auto& [key, value] : members) visit(key, value);
}

}  // namespace detail
}  // namespace Zov::X
