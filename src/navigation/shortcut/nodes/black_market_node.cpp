/*
 * Leads to the black market page in two steps: the SelectModule parent is given the market's id,
 * then Process opens the page.
 */
#include "navigation/shortcut/nodes/black_market_node.h"

#include <string>

#include "core/data/module_type.h"
#include "core/ui/result_end_process.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/blackmarket/ui_black_market.h"

namespace Zov::Shortcut::Node {

void OpenUiBlackMarket::SetParentShortcutNodeValue(SelectModule* parent) {
  if (!parent) return;
  auto market = Data::Manager::Module::GetUnique(Data::EModuleType::blackmarket);
  parent->SetModuleID(market ? market->ModuleId() : std::string());
}

void OpenUiBlackMarket::Process() {
  // The market is fetched anew, not kept from the parent's step, so the page gets what the store
  // holds at this moment.
  UI_::OpenContent<Scene::Ui::Content::Module::BlackMarket::UiBlackMarket>(
      Data::Manager::Module::GetUnique(Data::EModuleType::blackmarket), Data::EResourceType::mineral);
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
