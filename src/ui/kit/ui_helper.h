#pragma once
// The naming convention of screen templates. An object named
// "label&sprite:title_main" declares that its label and its sprite are
// variables; code and data reach them as "labelTitleMain" and
// "spriteTitleMain". A declaration beginning with "fixed" or "$" carries its
// value with the template (a text id, a shortcut group); an object whose name
// begins with "ignore" or "!" is skipped by the authoring tools, and those
// texts are removed before a name is parsed. An index "[0]" .. "[99]" at the
// end lets several objects share one variable name.
//
// A component type is named by its dotted full name (`Engine::TypeFullName`),
// so kinds whose classes are not linked here are still listed by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace DevKit_::UI_ {

struct TypeByObjectNamePrefix {
  std::string prefix;
  // The dotted full name of a component class or of an interface.
  std::string componentType;
  // For an interface: whether a component implements it (none when the
  // interface is not linked into this library).
  bool (*implementedBy)(const Engine::Component&) = nullptr;
};

class UIHelper {
 public:
  static constexpr char _separatorVariable = ':';
  static constexpr char _separatorType = '&';
  static const std::vector<std::string_view>& _ignorePrefix();
  static const std::vector<std::string_view>& _fixedPrefix();
  // Prefix text to component type, first match wins in both directions.
  static const std::vector<TypeByObjectNamePrefix>& _typeByObjectNamePrefix();

  // The type of the first entry whose prefix equals the text; none when none.
  static std::optional<std::string> GetTypeByPrefix(std::string_view prefix);
  // The prefix of the first entry naming the component's own class or an
  // interface it implements (a base class does not count); none when none.
  static std::optional<std::string> GetPrefixTextByType(const Engine::Component& component);
  // The same for a type given by its full name (interfaces are not known from
  // a name alone, so only the exact class matches).
  static std::optional<std::string> GetPrefixTextByType(std::string_view typeFullName);

  static bool IsVariableObject(std::string_view name);
  static bool IsVariableObject(const Engine::Ref<Engine::SceneObject>& object);
  // The name without its ignore texts, split at every ':'; none for an empty
  // name or one without ':'.
  static std::optional<std::vector<std::string>> GetSplitVariable(std::string_view name);
  static bool IsIgnore(std::string_view name);
  static bool IsIgnore(const Engine::Ref<Engine::SceneObject>& object);
  // Every "ignore", then every "!" removed; none for an empty name.
  static std::optional<std::string> RemoveIgnoreText(std::string_view name);
  // The declarations (the part before the first ':'), split at every '&'.
  static std::optional<std::vector<std::string>> GetSplitTypeNames(std::string_view name);
  // Whether the declaration of the component's own kind on its object is a
  // fixed one; false for a missing component or an object that declares none.
  static bool IsFixed(const Engine::Component* component);
  static bool IsFixed(std::string_view declaration);
  static std::string RemoveFixedText(std::string_view name);
  // The variable name of a component: its kind (with "fixed" before it when
  // fixed), then each '_'-separated word of the variable part capitalised,
  // with index suffixes "[0]" .. "[99]" removed. None for a missing component.
  static std::optional<std::string> GetVariableName(const Engine::Component* component);
  // The first character upper-cased, the rest lower-cased (letters A-Z only:
  // template names are ASCII).
  static std::string ToUpperFirstText(std::string_view text);
};

}  // namespace DevKit_::UI_
