/*
 * Implements the trigger objects that serve both as facts and as the triggers of conditions. A
 * condition's trigger is offered facts, keeps the latest one with its own kind and target, and
 * Check then compares that held fact with the trigger's own values. Values are stored as texts and
 * converted on reading, with a failed conversion logged once per text. The typed constructors at
 * the end turn enumeration values into the names that the conditions are written with.
 */
#include "navigation/trigger/trigger_type.h"

#include "core/util/debug/debug.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <typeinfo>

namespace Zov::Data::Local::Trigger::TriggerType {

// Dropping "none" moves later values down: {"none", "Open"} leaves "Open" at index 0. The
// constructors store their values without this filter. Clearing the report flags lets each new
// text log its own conversion error.
void ITriggerType::SetValues(const std::vector<std::string>& texts) {
  _values.clear();
  _conversionReported.clear();
  for (const std::string& text : texts) {
    if (text != "none") _values.push_back(text);
  }
}

std::string ITriggerType::Value(size_t index) const { return index < _values.size() ? _values[index] : std::string(); }

// An empty target matches nothing, not even another empty one. The typeid test keeps kinds apart
// when their targets are equal, such as the "VIP" of a level and of an activation.
bool ITriggerType::IsSameTarget(const ITriggerType& other) const {
  return !_target.empty() && !other._target.empty() && typeid(*this) == typeid(other) && _target == other._target;
}

// A null or unrelated fact leaves the earlier held fact in place, so a condition with several
// triggers can collect its facts one by one.
void ITriggerType::Offer(const TriggerPtr& fact) {
  if (fact && IsSameTarget(*fact)) _inputData = fact;
}

bool ITriggerType::Check() const {
  // The target is compared again because SetTarget may have changed it since the fact was offered.
  if (!_inputData || !IsSameTarget(*_inputData)) return false;
  // A value the fact does not have reads as an empty text, like an unset
  // table column.
  for (size_t i = 0; i < _values.size(); ++i) {
    // Only this trigger's own values are compared: {"1"} accepts a fact {"1", "True"}, and a
    // trigger without values accepts any fact with its target.
    if (_inputData->Value(i) != _values[i]) return false;
  }
  return true;
}

// Compares levels as numbers, fact on the left: a fact "10" passes a condition {"9", "High"}
// because 10 > 9, though as text "10" sorts before "9". A missing or unknown compare type gives
// false.
bool TriggerLevel::Check() const {
  const TriggerPtr& held = Held();
  if (!held || !IsSameTarget(*held)) return false;
  // A level that is not a whole number reads as 0, with the conversion's error line.
  const int64_t factLevel = held->GetValue<int64_t>(0);
  const int64_t conditionLevel = GetValue<int64_t>(0);
  const std::string compare = Value(1);
  if (compare == "Equals") return factLevel == conditionLevel;
  if (compare == "NotEquals") return factLevel != conditionLevel;
  if (compare == "Low") return factLevel < conditionLevel;
  if (compare == "High") return factLevel > conditionLevel;
  return false;
}

// The pointers stay valid because each StaticKind returns a function-local static. A new kind has
// to be added to this list by hand.
const std::vector<const TriggerKind*>& AllKinds() {
  static const std::vector<const TriggerKind*> kinds{
      &TriggerLevel::StaticKind(),        &TriggerSelect::StaticKind(),     &TriggerEpisode::StaticKind(),
      &TriggerLocated::StaticKind(),      &TriggerTutorial::StaticKind(),   &TriggerUI::StaticKind(),
      &TriggerUpgrade::StaticKind(),      &TriggerFocus::StaticKind(),      &TriggerWait::StaticKind(),
      &TriggerActivated::StaticKind(),    &TriggerMissionState::StaticKind(), &TriggerOwned::StaticKind(),
      &TriggerTiming::StaticKind(),       &TriggerChapterState::StaticKind(), &TriggerModuleState::StaticKind(),
  };
  return kinds;
}


// ---- Typed values ----

void ITriggerType::SetValue(size_t index, std::string text) {
  // The new text has not logged an error yet, so its flag is reset. With two values, index 0 or 1
  // replaces, 2 appends and 3 changes nothing.
  if (index < _conversionReported.size()) _conversionReported[index] = false;
  if (index < _values.size()) {
    _values[index] = std::move(text);
  } else if (index == _values.size()) {
    _values.push_back(std::move(text));
  }
}

// Tests the fact passed in, not the held one, and is stricter than the base Check about missing
// values: {"1", ""} against a fact {"1"} passes Check but fails here.
bool ITriggerType::ValueEquals(const ITriggerType& fact) const {
  if (!TargetEquals(fact)) return false;
  for (size_t i = 0; i < _values.size(); ++i) {
    if (i >= fact._values.size() || fact._values[i] != _values[i]) return false;
  }
  return true;
}

namespace {

// The number of the text, or none when the whole text is not one.
template <class T>
std::optional<T> TriggerValueNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" is caught by the pointer test
  // and a number too large for T by the error code. Leading spaces and a plus sign are refused
  // too.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// The flags grow only when an error occurs: a first failure at index 2 resizes them to three
// entries. They are mutable because the GetValue readers are const.
void ITriggerType::ReportConversionError(size_t index, const char* type) const {
  if (index < _conversionReported.size() && _conversionReported[index]) return;
  if (_conversionReported.size() <= index) _conversionReported.resize(index + 1, false);
  _conversionReported[index] = true;
  Debug::LogError("ExtensionConvert.ConvertTo() \"" + Value(index) + "\" is no " + type);
}

template <>
std::string ITriggerType::GetValue<std::string>(size_t index) const {
  return Value(index);
}

template <>
bool ITriggerType::GetValue<bool>(size_t index) const {
  const std::string text = Value(index);
  if (text.empty()) return false;
  if (SameLetters(text, "true")) return true;
  // Numbers are not truth values: "1" logs an error and reads as false, while an empty text is
  // false without a log line.
  if (!SameLetters(text, "false")) ReportConversionError(index, "bool");
  return false;
}

template <>
int32_t ITriggerType::GetValue<int32_t>(size_t index) const {
  const std::string text = Value(index);
  if (text.empty()) return 0;
  const std::optional<int32_t> value = TriggerValueNumber<int32_t>(text);
  if (!value) ReportConversionError(index, "int");
  return value.value_or(0);
}

template <>
int64_t ITriggerType::GetValue<int64_t>(size_t index) const {
  const std::string text = Value(index);
  if (text.empty()) return 0;
  // "3000000000" converts here, but in the int32_t version it is out of range, logs an error and
  // reads as 0.
  const std::optional<int64_t> value = TriggerValueNumber<int64_t>(text);
  if (!value) ReportConversionError(index, "long");
  return value.value_or(0);
}

template <>
float ITriggerType::GetValue<float>(size_t index) const {
  const std::string text = Value(index);
  if (text.empty()) return 0.0f;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // The whole text must be consumed, so "1.5x" gives 0 rather than 1.5.
  if (end != text.c_str() + text.size()) {
    ReportConversionError(index, "float");
    return 0.0f;
  }
  return value;
}

// ---- Typed facts: enumeration values by name ----

namespace {
// The value is the index into the names, so each list must keep the order of its enumeration in
// the header. A value outside the list becomes its number: with kStartEnd, 1 gives "End" and 2
// gives "2".
template <size_t N>
std::string NameOf(const char* const (&names)[N], int32_t value) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[value] : std::to_string(value);
}
constexpr const char* kStartEnd[] = {"Start", "End"};
}  // namespace

TriggerEpisode::TriggerEpisode(std::string target, EpisodeState state)
    : BaseTriggerType(std::move(target), {NameOf({"Start", "Ing", "End"}, static_cast<int32_t>(state))}) {}
TriggerUI::TriggerUI(std::string target, UIState state)
    : BaseTriggerType(std::move(target), {NameOf({"Open", "Close"}, static_cast<int32_t>(state))}) {}
TriggerFocus::TriggerFocus(std::string target, FocusState state)
    : BaseTriggerType(std::move(target), {NameOf(kStartEnd, static_cast<int32_t>(state))}) {}
TriggerWait::TriggerWait(std::string target, WaitState state)
    : BaseTriggerType(std::move(target), {NameOf(kStartEnd, static_cast<int32_t>(state))}) {}
TriggerMissionState::TriggerMissionState(std::string target, MissionState state)
    : BaseTriggerType(std::move(target),
                      {NameOf({"None", "Processing", "ReadyToReward", "Completed"}, static_cast<int32_t>(state))}) {}
TriggerTiming::TriggerTiming(std::string target, TimingType type)
    : BaseTriggerType(std::move(target), {NameOf({"MailUnreadAdd"}, static_cast<int32_t>(type))}) {}
// Clear has the value 3 and so takes the fourth name; a state inserted in the enumeration needs
// its name at the same position here, or later states report the wrong text.
TriggerChapterState::TriggerChapterState(std::string target, ChpaterState state)
    : BaseTriggerType(std::move(target), {NameOf({"None", "BeforeWatched", "Processing", "Clear", "ReadyToReward",
                                                  "Completed"},
                                                 static_cast<int32_t>(state))}) {}
TriggerModuleState::TriggerModuleState(std::string target, ModuleState state)
    : BaseTriggerType(std::move(target),
                      {NameOf({"None", "Wreck", "Constructable", "Constructed"}, static_cast<int32_t>(state))}) {}

}  // namespace Zov::Data::Local::Trigger::TriggerType
