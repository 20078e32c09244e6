#pragma once
// Names of an enumeration's values, which C++ cannot read from the type. An
// enumeration that is parsed from text or written as text lists its names once:
//
//   template <> struct Engine::EnumNames<Shape> {
//     static constexpr std::pair<Shape, std::string_view> entries[] = {
//         {Shape::Circle, "Circle"}, {Shape::Square, "Square"}};
//   };
//
// Names match exactly (letter case included), as the platform's enum parsing does.
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [value, text] : EnumNames<E>::entries) {
    if (text == name) return value;
  }
  return std::nullopt;
}

template <NamedEnum E>
std::optional<std::string_view> EnumToName(E value) {
  for (const auto& [v, text] : EnumNames<E>::entries) {
    if (v == value) return text;
  }
  return std::nullopt;
}

}  // namespace Engine
