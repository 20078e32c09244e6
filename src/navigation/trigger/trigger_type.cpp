#include "navigation/trigger/trigger_type.h"

#include <charconv>
#include <typeinfo>

namespace Zov::Data::Local::Trigger::TriggerType {

namespace {
// A whole decimal text as a number; nullopt-like flag for anything else.
bool ParseLevel(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

void ITriggerType::SetValues(const std::vector<std::string>& texts) {
  _values.clear();
  for (const std::string& text : texts) {
    if (text != "none") _values.push_back(text);
  }
}

std::string ITriggerType::Value(size_t index) const { return index < _values.size() ? _values[index] : std::string(); }

bool ITriggerType::IsSameTarget(const ITriggerType& other) const {
  return !_target.empty() && !other._target.empty() && typeid(*this) == typeid(other) && _target == other._target;
}

void ITriggerType::Offer(const TriggerPtr& fact) {
  if (fact && IsSameTarget(*fact)) _held = fact;
}

bool ITriggerType::Check() const {
  if (!_held || !IsSameTarget(*_held)) return false;
  // A value the fact does not have reads as an empty text, like an unset
  // table column.
  for (size_t i = 0; i < _values.size(); ++i) {
    if (_held->Value(i) != _values[i]) return false;
  }
  return true;
}

bool TriggerLevel::Check() const {
  const TriggerPtr& held = Held();
  if (!held || !IsSameTarget(*held)) return false;
  int64_t factLevel = 0;
  int64_t conditionLevel = 0;
  // A level that is not a whole number never compares.
  if (!ParseLevel(held->Value(0), factLevel) || !ParseLevel(Value(0), conditionLevel)) return false;
  const std::string compare = Value(1);
  if (compare == "Equals") return factLevel == conditionLevel;
  if (compare == "NotEquals") return factLevel != conditionLevel;
  if (compare == "Low") return factLevel < conditionLevel;
  if (compare == "High") return factLevel > conditionLevel;
  return false;
}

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

}  // namespace Zov::Data::Local::Trigger::TriggerType
