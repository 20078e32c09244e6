/*
 * Opens the guide book list, the sector achievement page and the help web view, each ending its
 * step with Success inside Process itself, so no step here waits for a server answer. The sector
 * achievement node also tells its parent which module id to look for. The help node has a gate of
 * its own: InspectProcess and Process both decode slots 0 and 1 through HelpTargetOf, so the check
 * and the opening work from the same key and base address.
 */
#include "navigation/shortcut/nodes/guide_nodes.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/data/module_type.h"
#include "core/util/debug/debug.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/web_helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/seam.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "ui/framework/ui_facade.h"
#include "screens/progress/guide/ui_guide_book_list.h"
#include "screens/rewards/ui_sector_achievement.h"

namespace Zov::Shortcut::Node {

namespace {

// The help node's key and base address: slot 0 may carry both as
// "<key>|<base>" (the facade's form), else slot 1 holds the base.
struct HelpTarget {
  // Only meaningful while valid is true: a text such as "12x" still leaves 12 here.
  int32_t key = 0;
  bool valid = false;
  std::string base;
};

HelpTarget HelpTargetOf(const std::string& first, const std::string& second) {
  HelpTarget target;
  const auto bar = first.find('|');
  // Without a bar, find gives npos and substr keeps the whole text, so "12" and "12|base" both
  // yield the key text "12". The view points into first, which has to outlive the parsing below.
  const std::string_view keyText = std::string_view(first).substr(0, bar);
  target.base = bar == std::string::npos ? second : first.substr(bar + 1);
  const char* end = keyText.data() + keyText.size();
  auto [ptr, ec] = std::from_chars(keyText.data(), end, target.key);
  // The whole text must be one number: "12x" stops at the x, so ptr falls short of end and the
  // target is invalid. An empty text and a number too big for int32_t are refused as well.
  target.valid = !keyText.empty() && ec == std::errc() && ptr == end;
  return target;
}

}  // namespace

void OpenUiGuideBookList::Process() {
  UI_::OpenContent<Scene::Ui::Content::Guide::UiGuideBookList>(std::string());
  EndProcess(ResultEndProcess::Success);
}

void OpenUiSectorAchievement::SetParentShortcutNodeValue(FindBuildedModule* parent) {
  if (!parent) return;
  auto module = Data::Manager::Module::GetUnique(Data::EModuleType::sectorarchive);
  // Without a sector archive the parent gets an empty id.
  parent->SetModuleID(module ? module->ModuleId() : std::string());
}

void OpenUiSectorAchievement::Process() {
  UI_::OpenContent<Scene::Ui::Content::Module::SectorAchievement::UiSectorAchievement>(std::string());
  EndProcess(ResultEndProcess::Success);
}

OpenHelpList& OpenHelpList::SetHelpListTableKey(int32_t key) {
  SetValue(0, key);
  return *this;
}

OpenHelpList& OpenHelpList::SetBaseURL(const std::string& url) {
  SetValue(1, url);
  return *this;
}

bool OpenHelpList::InspectProcess() {
  const HelpTarget target = HelpTargetOf(GetValue<std::string>(0), GetValue<std::string>(1));
  if (target.valid && Table::Manager::help_list.GetItem(target.key)) return true;
  Debug::LogErrorFormat("{0} : no help_list row for the key {1}", FullName(), GetValue<std::string>(0));
  return false;
}

void OpenHelpList::Process() {
  const HelpTarget target = HelpTargetOf(GetValue<std::string>(0), GetValue<std::string>(1));
  const auto* row = Table::Manager::help_list.GetItem(target.key);
  // The row is looked up again rather than kept from the check; if it is gone, the step still ends
  // with Success and no popup.
  if (row) {
    const std::string title = Extension::ToLocalize(row->TITLE);
    const std::string address = Data::WebHelper::GetWebViewPath(row, target.base);
    if (auto popup = UI_::OpenPopUp<Scene::Ui::Content::Intro::UiPopupWebview>(true, true)) {
      popup->SetContent(address, title);
    }
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
