#include "ui/kit/ui_variable.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "ui/kit/ui_helper.h"

namespace DevKit_::UI_ {

namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The order in which texts are listed for people: case is a tie-breaker only,
// where lower case comes first, and the bytes decide last.
bool DisplayLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (Fold(a[i]) != Fold(b[i])) return static_cast<unsigned char>(Fold(a[i])) < static_cast<unsigned char>(Fold(b[i]));
  }
  if (a.size() != b.size()) return a.size() < b.size();
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] > b[i];  // 'a' (0x61) before 'A' (0x41)
  }
  return false;
}

}  // namespace

std::string UIVariable::GetVariableName() const {
  if (!Component) return std::string();
  return UIHelper::GetVariableName(Component.Get()).value_or(std::string());
}

bool UIVariable::IsFixed() const { return Component && UIHelper::IsFixed(Component.Get()); }

void AssetUIVariable::Sort() {
  struct Keyed {
    bool fixed;
    std::string name;
    const UIVariable* variable;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(_uiVariables.size());
  for (const UIVariable& v : _uiVariables) keyed.push_back({v.IsFixed(), v.GetVariableName(), &v});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.fixed != b.fixed) return a.fixed;
    return DisplayLess(a.name, b.name);
  });
  std::vector<UIVariable> sorted;
  sorted.reserve(keyed.size());
  for (const Keyed& k : keyed) sorted.push_back(*k.variable);
  _uiVariables = std::move(sorted);
}

}  // namespace DevKit_::UI_
