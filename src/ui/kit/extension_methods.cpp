#include "ui/kit/extension_methods.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/widget.h"

namespace DevKit_ {
namespace {

// A conversion that does not fit: what the caller's log line says.
struct ConvertFailure {
  // Guarded puts this text after "Message - " in the log line.
  std::string message;
};

// Strips spaces and tabs only, so a trailing line break stays and makes the number parse fail. The
// result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Equal sizes were checked above, so one index serves both. The unsigned char cast matters:
  // tolower is undefined for negative char values.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The value must not be empty: std::get would throw bad_variant_access, which Guarded does not
// catch. ConvertTo returns before this for an empty value.
double ToDouble(const BoxedValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* l = std::get_if<int64_t>(&v)) return static_cast<double>(*l);
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* d = std::get_if<double>(&v)) return *d;
  const std::string_view s = Trim(std::get<std::string>(v));
  double out = 0;
  // from_chars does not accept a leading '+', so one is stepped over: " +1.5 " gives 1.5.
  const auto [end, ec] = std::from_chars(s.data() + (!s.empty() && s.front() == '+'), s.data() + s.size(), out);
  // The whole text must be used up: "12abc" stops after 12 and fails.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty())
    throw ConvertFailure{"Input string was not in a correct format."};
  return out;
}

template <class I>
I ToInteger(const BoxedValue& v, const char* typeName) {
  // Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
  std::string tooLarge("Value was either too large or too small for an ");
  tooLarge.append(typeName).append(".");
  if (auto* s = std::get_if<std::string>(&v)) {
    std::string_view t = Trim(*s);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    I out = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // Tested before the general failure, so that "3000000000" for an Int32 reports its size and
    // not its format.
    if (ec == std::errc::result_out_of_range) throw ConvertFailure{tooLarge};
    if (ec != std::errc() || end != t.data() + t.size() || t.empty())
      throw ConvertFailure{"Input string was not in a correct format."};
    return out;
  }
  if (auto* l = std::get_if<int64_t>(&v)) {
    if (*l < std::numeric_limits<I>::min() || *l > std::numeric_limits<I>::max()) throw ConvertFailure{tooLarge};
    return static_cast<I>(*l);
  }
  // Fractions round half to even, as the invariant conversion does.
  const double d = std::nearbyint(ToDouble(v));
  // The upper bound is -min, a power of two that a double holds exactly. The int64 maximum would
  // round up to 2^63, and a "<=" test would let 2^63 through to an undefined cast. The negated
  // form also rejects NaN, for which both comparisons are false.
  if (!(d >= static_cast<double>(std::numeric_limits<I>::min()) && d < -static_cast<double>(std::numeric_limits<I>::min())))
    throw ConvertFailure{tooLarge};
  return static_cast<I>(d);
}

// The callers assign their result after the conversion has returned, so a failure leaves it
// untouched. Other exceptions pass through.
template <class F>
void Guarded(F&& convert) {
  try {
    convert();
  } catch (const ConvertFailure& failure) {
    // No stack trace exists here; the line keeps its layout.
    ::Debug::LogError("ExtensionConvert.ConvertTo()\nMessage - " + failure.message + "\nStack - ");
  }
}

}  // namespace

void ExtensionCommon::InitializeOnReset(Engine::Component& component) {
  auto object = component.sceneObject();
  if (!object) return;
  // The two lookups are independent: an object with just one of the components still gets its
  // part.
  if (auto widget = object->GetComponent<Widgets::Widget>()) {
    widget->autoResizeBoxCollider = true;
    widget->ResizeCollider();
  }
  if (auto collider = object->GetComponent<Widgets::BoxCollider>()) collider->isTrigger = true;
}

std::string ExtensionDayOfWeek::GetText(std::chrono::weekday day) {
  // Indexed by c_encoding, where Sunday is 0, so the first entry is Sunday's and the other six run
  // from Monday to Saturday.
  static constexpr int32_t kTexts[] = {101774, 101763, 101764, 101765, 101766, 101767, 101768};
  // Must come before the lookup: weekday(9) keeps the encoding 9, past the table's end.
  if (!day.ok()) return {};
  return Zov::Extension::ToLocalize(kTexts[day.c_encoding()]);
}

// The object must not be null here, unlike in ChildCirculateCallback, which returns quietly.
std::vector<Engine::Ref<Engine::SceneObject>> ExtensionSceneObject::GetOneDepthChilds(
    const Engine::Ref<Engine::SceneObject>& o) {
  std::vector<Engine::Ref<Engine::SceneObject>> out;
  for (const auto& t : ExtensionTransform::GetOneDepthChilds(o->transform())) out.push_back(t->sceneObject());
  return out;
}

void ExtensionSceneObject::ChildCirculateCallback(
    const Engine::Ref<Engine::SceneObject>& o,
    const std::function<bool(const Engine::Ref<Engine::SceneObject>&)>& callback) {
  if (!callback || !o) return;
  // The starting object is offered first, so false for it ends the whole walk.
  if (!callback(o)) return;
  const auto transform = o->transform();
  // Read after the object's own callback, so children added by that call are walked too; those
  // added later, during the loop, are not.
  const int count = transform->childCount();
  for (int i = 0; i < count; ++i)
    if (auto child = transform->GetChild(i)) ChildCirculateCallback(child->sceneObject(), callback);
}

std::string ExtensionSceneObject::GetHierarchyPath(const Engine::Ref<Engine::SceneObject>& o,
                                                   const Engine::Ref<Engine::SceneObject>& root) {
  if (root) {
    if (root == o) return {};
    // The root inside the object's active subtree.
    for (auto t = root->transform(); t; t = t->parent()) {
      // An inactive object on the way up ends the search. For o = A and root = A/B/C the path is
      // empty while B and C are active; with B inactive, A's full path is built below.
      if (!t->sceneObject()->activeSelf()) break;
      if (t->parent() && t->parent()->sceneObject() == o) return {};
    }
  }
  // Built from the object upwards, leaving out the root's own name: for Top/Panel/Button, root Top
  // gives "Panel/Button" and no root gives "Top/Panel/Button".
  std::string path = o->name();
  for (auto t = o->transform()->parent(); t && (!root || t->sceneObject() != root); t = t->parent())
    path = t->sceneObject()->name() + "/" + path;
  return path;
}

Engine::Ref<Engine::Component> ExtensionSceneObject::GetOrAddComponent(const Engine::Ref<Engine::SceneObject>& o,
                                                                       const Engine::ComponentType& type) {
  // Existing components are tested first, and the first match in their order is returned, so one
  // is added only when none fits.
  for (const auto& c : o->GetComponents<Engine::Component>())
    if (type.IsInstance(c.Get())) return c;
  return o->AddComponent(type);
}

// An exact, case-sensitive comparison with no trimming.
int32_t ExtensionString::FindIndex(const std::vector<std::string>& array, std::string_view text) {
  for (size_t i = 0; i < array.size(); ++i)
    if (array[i] == text) return static_cast<int32_t>(i);
  return -1;
}

// Null children are skipped, so the result can be shorter than childCount. Inactive ones are
// included; the component helpers in the header filter them.
std::vector<Engine::Ref<Engine::Transform>> ExtensionTransform::GetOneDepthChilds(const Engine::Ref<Engine::Transform>& t) {
  std::vector<Engine::Ref<Engine::Transform>> out;
  for (int i = 0; i < t->childCount(); ++i)
    if (auto child = t->GetChild(i)) out.push_back(child);
  return out;
}

void ExtensionComponent::MoveAxis(Engine::Transform& t, int axis, float v, bool local) {
  // The whole vector is read, one axis replaced and the vector written back in the same space;
  // mixing the two would store world coordinates as local ones. An axis other than 0 or 1 means z.
  Engine::Vector3 p = local ? t.localPosition() : t.position();
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
  if (local) t.localPosition(p);
  else t.position(p);
}

void ExtensionObject::Convert(const BoxedValue& value, bool* out) {
  Guarded([&] {
    if (auto* s = std::get_if<std::string>(&value)) {
      const std::string_view t = Trim(*s);
      // Text must spell True or False, in any case and with outer blanks allowed: the text "1"
      // fails, while the number 1 gives true.
      if (EqualsIgnoreCase(t, "True")) *out = true;
      else if (EqualsIgnoreCase(t, "False")) *out = false;
      else throw ConvertFailure{"String '" + *s + "' was not recognized as a valid Boolean."};
      return;
    }
    *out = ToDouble(value) != 0.0;
  });
}

void ExtensionObject::Convert(const BoxedValue& value, int32_t* out) {
  Guarded([&] { *out = ToInteger<int32_t>(value, "Int32"); });
}

void ExtensionObject::Convert(const BoxedValue& value, int64_t* out) {
  Guarded([&] { *out = ToInteger<int64_t>(value, "Int64"); });
}

void ExtensionObject::Convert(const BoxedValue& value, float* out) {
  Guarded([&] { *out = static_cast<float>(ToDouble(value)); });
}

void ExtensionObject::Convert(const BoxedValue& value, double* out) {
  Guarded([&] { *out = ToDouble(value); });
}

void ExtensionObject::Convert(const BoxedValue& value, std::string* out) {
  if (auto* b = std::get_if<bool>(&value)) *out = *b ? "True" : "False";
  else if (auto* i = std::get_if<int32_t>(&value)) *out = std::to_string(*i);
  else if (auto* l = std::get_if<int64_t>(&value)) *out = std::to_string(*l);
  else {
    // Ample room: the shortest form of a double takes at most 24 characters.
    char buffer[64];
    const double d = ToDouble(value);
    // A float is written as a float, to get the shortest text that reads back as the same value:
    // 0.1f gives "0.1", where its double form would give 0.10000000149011612.
    const auto [end, ec] = std::holds_alternative<float>(value)
                               ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(d))
                               : std::to_chars(buffer, buffer + sizeof buffer, d);
    *out = ec == std::errc() ? std::string(buffer, end) : std::string();
  }
}

}  // namespace DevKit_
