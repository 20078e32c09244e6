#pragma once
// A held target written out as JSON, so that a test can see what a write into
// it changed, whether a posted record carried it or not. Targets are plain
// classes, not records: each class's public fields are listed once, in
// written_targets.cpp (made by scripts/written-targets.py from the headers),
// and this writes any field by its type: a record as the records' writer
// writes it, a pointer as its pointee, lists and dictionaries element by
// element, a class of the listing by its fields. What the writer does not
// know reads "(unwritten)"; a weak link, a function or a callback list is
// not listed at all.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/x/x_json_parser.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"

namespace UiWidgetsTest::Writing {

using Json = nlohmann::ordered_json;

// The field list of a class, given by a specialisation with `Write`.
template <class T>
struct Fields {
  static constexpr bool known = false;
};

template <class T>
Json Write(const T& value);

template <class T>
concept Mapping = requires { typename T::key_type; typename T::mapped_type; } && std::ranges::range<T>;

// A class this unit has seen whole (a pointer to one only declared here is
// not followed).
template <class T>
concept Complete = requires { sizeof(T); };

template <class T>
Json Write(const T& value) {
  if constexpr (!Complete<T>) {
    return "(unwritten)";
  } else if constexpr (Zov::X::detail::IsRecord<T>) {
    return Json::parse(Zov::X::XJsonParser::ToJson(value), nullptr, false);
  } else if constexpr (Fields<T>::known) {
    Json out = Json::object();
    Fields<T>::Write(value, out);
    return out;
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, Engine::DateTime> || std::is_same_v<T, Engine::TimeSpan>) {
    return value.Ticks();
  } else if constexpr (requires { typename T::element_type; value.get(); }) {
    // A shared or unique pointer: its pointee (a record's dynamic class).
    if (!value) return nullptr;
    if constexpr (!Complete<typename T::element_type>) {
      return "(unwritten)";
    } else if constexpr (Zov::X::detail::IsRecord<typename T::element_type>) {
      return Json::parse(Zov::X::XJsonParser::ToJson(value), nullptr, false);
    } else {
      return Write(*value);
    }
  } else if constexpr (requires { value.has_value(); *value; }) {
    return value ? Write(*value) : Json(nullptr);
  } else if constexpr (requires { value.x; value.y; value.z; }) {
    return Json::array({value.x, value.y, value.z});
  } else if constexpr (requires { value.x; value.y; }) {
    return Json::array({value.x, value.y});
  } else if constexpr (requires { value.first; value.second; }) {
    return Json::array({Write(value.first), Write(value.second)});
  } else if constexpr (Mapping<T>) {
    Json out = Json::array();
    for (const auto& [key, mapped] : value) out.push_back(Json::array({Write(key), Write(mapped)}));
    return out;
  } else if constexpr (std::ranges::range<T>) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(Write(element));
    return out;
  } else {
    return "(unwritten)";
  }
}

}  // namespace UiWidgetsTest::Writing

namespace UiWidgetsTest {

// The target's public fields as JSON text (its class's and its listed
// bases'); empty for a class the listing does not know.
std::string WrittenTarget(const Zov::Data::ITargetData<>& target);

// Whether the listing knows the target's class.
bool IsWrittenTarget(const Zov::Data::ITargetData<>& target);

}  // namespace UiWidgetsTest
