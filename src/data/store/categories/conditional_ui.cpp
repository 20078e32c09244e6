/*
 * Keeps the list of unlocked interface elements and answers, by key or by class name, whether an
 * element is open. A full set replaces the list and an add extends it; both turn keys into entries
 * through Entry and report them through ReportUnlocked. The queries read the same list through
 * Data, whose container Init creates. IsUIClass is consulted while an entry is built, so
 * installing it later does not re-check entries already held.
 */
#include "data/store/categories/conditional_ui.h"

#include <algorithm>

#include "core/util/text/string_format.h"
#include "data/store/categories/category_access.h"
#include "data/store/local/local_seams.h"
#include "data/store/managed_data.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target::ConditionalUI {

namespace {

// Key 12 is reported as "UnlockedUI:12" with the value true.
void ReportUnlocked(int32_t key) {
  ZOV_CALL_SEAM(Local::LocalSeamsOf().ReportActivated, Zov::Text::Format("UnlockedUI:{0}", key), true);
}

UnlockedUIInformation Entry(int32_t key, bool isNew) {
  UnlockedUIInformation entry;
  entry.MetaKey = key;
  entry.IsNew = isNew;
  if (const auto* row = Zov::Table::Manager::ui_open.GetItem(key)) {
    const auto& known = Manager::ConditionalUI::IsUIClass();
    // The test for an unset hook comes first because calling an empty std::function throws.
    if (!row->UI_TYPE.empty() && (!known || known(row->UI_TYPE))) entry.UIType = row->UI_TYPE;
  }
  return entry;
}

}  // namespace

bool TargetUnlockedUI::UpdateBy(const std::shared_ptr<Source::Packet::SourceUnlockedUISet>& source) {
  if (!source) return false;
  Informations.clear();
  for (int32_t key : source->UIKeys) Informations.push_back(Entry(key, false));
  // Sorts a copy so that the shared source keeps its order: keys 5, 2, 5 are listed as 5, 2, 5 and
  // reported as 2, 5, 5.
  std::vector<int32_t> keys = source->UIKeys;
  std::stable_sort(keys.begin(), keys.end());
  for (int32_t key : keys) ReportUnlocked(key);
  return true;
}

bool TargetUnlockedUI::UpdateBy(const std::shared_ptr<Source::Packet::SourceUnlockedUIAdd>& source) {
  if (!source) return false;
  bool appended = false;
  for (int32_t key : source->UIKeys) {
    // Searches the growing list, so repeats within one source are skipped too: with 2 held, keys
    // 2, 7, 7 append 7 once.
    const bool held = std::any_of(Informations.begin(), Informations.end(),
                                  [key](const UnlockedUIInformation& e) { return e.MetaKey == key; });
    if (held) continue;
    Informations.push_back(Entry(key, true));
    ReportUnlocked(key);
    appended = true;
  }
  return appended;
}

void TargetUnlockedUI::CheckUI(int32_t uiKey) {
  const auto it = std::find_if(Informations.begin(), Informations.end(),
                               [uiKey](const UnlockedUIInformation& e) { return e.MetaKey == uiKey; });
  // The first match is enough: only an add marks entries new, and it never appends a held key.
  if (it != Informations.end()) it->IsNew = false;
}

}  // namespace Zov::Data::Target::ConditionalUI

namespace Zov::Data {

namespace TConditionalUI = Target::ConditionalUI;

namespace {
std::shared_ptr<IManagedData<TConditionalUI::TargetUnlockedUI>> _unlockedUI;
}  // namespace

void Manager::ConditionalUI::Init() {
  _unlockedUI = ManagedData<TConditionalUI::TargetUnlockedUI>::Create(std::make_shared<TConditionalUI::TargetUnlockedUI>());
}

std::shared_ptr<TConditionalUI::TargetUnlockedUI> Manager::ConditionalUI::Data() { return detail::ValueOf(_unlockedUI); }

// The pointer leads into the list's storage, so use it at once: an update or a reset can
// invalidate it.
const TConditionalUI::UnlockedUIInformation* Manager::ConditionalUI::GetUnlockedUIInformation(int32_t uiKey) {
  const auto data = Data();
  if (!data) return nullptr;
  const auto& list = data->Informations;
  const auto it =
      std::find_if(list.begin(), list.end(), [uiKey](const TConditionalUI::UnlockedUIInformation& e) { return e.MetaKey == uiKey; });
  return it == list.end() ? nullptr : &*it;
}

bool Manager::ConditionalUI::IsUnlockedUI(int32_t uiKey) {
  if (!Zov::Table::Manager::ui_open.IsExist(uiKey)) return true;
  return GetUnlockedUIInformation(uiKey) != nullptr;
}

bool Manager::ConditionalUI::IsUnlockedUI(const std::string& uiClassFullName) {
  const auto dot = uiClassFullName.rfind('.');
  const std::string simpleName = dot == std::string::npos ? uiClassFullName : uiClassFullName.substr(dot + 1);
  bool conditional = false;
  for (const auto& entry : Zov::Table::Manager::ui_open.dicData) {
    // This is a substring match on the simple name, while the held entries below are compared by
    // full name.
    if (entry.value->UI_TYPE.find(simpleName) != std::string::npos) {
      conditional = true;
      break;
    }
  }
  if (!conditional) return true;
  const auto data = Data();
  // A conditional class counts as locked while there is no data.
  if (!data) return false;
  return std::any_of(data->Informations.begin(), data->Informations.end(), [&](const TConditionalUI::UnlockedUIInformation& e) {
    return !e.UIType.empty() && e.UIType == uiClassFullName;
  });
}

void Manager::ConditionalUI::CheckUI(int32_t uiKey) {
  if (const auto data = Data()) data->CheckUI(uiKey);
}

std::function<bool(const std::string&)>& Manager::ConditionalUI::IsUIClass() {
  static Engine::ResettableStatic<std::function<bool(const std::string&)>> known(
      "Zov.Data.Manager.ConditionalUI.IsUIClass");
  return *known;
}

namespace {
void ListIsUIClass(Engine::SeamGroup::Visitor& visitor) {
  // Reads the hook at each visit, so it shows the current state.
  visitor.Member("IsUIClass", static_cast<bool>(Manager::ConditionalUI::IsUIClass()));
}
const Engine::SeamGroup kIsUIClassGroup("Zov::Data::Manager::ConditionalUI", &ListIsUIClass, 0, 0);
}  // namespace

}  // namespace Zov::Data
