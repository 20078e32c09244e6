/*
 * Runs the shortcut steps that lead to the crafting workshop page, to a piece of commander
 * equipment on it, or to the captain duty list. The nodes that open a page first give their parent
 * the id of the module they belong to, then pass a gate in InspectProcess, and open the page in
 * Process. When the workshop is already on top, the two workshop nodes switch its content through
 * Refresh instead. Arguments travel in value slot 0, written by a setter and read back when the
 * step runs. Process and Refresh end the step with Success even when they got no page to work on.
 */
#include "navigation/shortcut/nodes/crafting_nodes.h"

#include <charconv>
#include <utility>

#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {

using Scene::Ui::Content::Module::Crafting::UiCraftingCommanderEquipCategory;
using Scene::Ui::Content::Module::Crafting::UiModuleCraftingMain;
using OpenType = UiModuleCraftingMain::CraftingOpenType;

// The member names of the commander equipment codes, the only ones the
// commander equipment page tells apart.
constexpr std::pair<const char*, int32_t> kCraftingCodeNames[] = {
    {"None", 0},
    {"CommanderWeapon", 2301},
    {"CommanderHelmet", 2302},
    {"CommanderArmor", 2303},
    {"CommanderPants", 2304},
    {"CommanderGloves", 2305},
    {"CommanderAccessory", 2306},
};

// CraftingGate tests the result for null; OpenWorkshop hands it to the page as it is.
std::shared_ptr<Data::Target::ModuleData> CraftingModule() {
  return Data::Manager::Module::GetUnique(Data::EModuleType::crafting);
}

// A missing module still writes an empty id, so the parent is not left with one set earlier.
void WriteModuleId(FindBuildedModule* parent, Data::EModuleType type) {
  if (!parent) return;
  auto module = Data::Manager::Module::GetUnique(type);
  parent->SetModuleID(module ? module->ModuleId() : std::string());
}

// Refused while the workshop is being upgraded.
bool CraftingGate() {
  // A missing module is let through here; only one that exists and is upgrading refuses the step.
  auto module = CraftingModule();
  if (module && module->IsUpgrading()) {
    // Both workshop nodes show this text, though it is declared on the commander node.
    UI::ShowToastMessage(Zov::Text::Format(Extension::ToLocalize(OpenUiCraftingCommander::kTextUpgrading), module->Name()));
    return false;
  }
  return true;
}

// Leaves the choice of content to the caller, which calls SetContent on the returned page.
Engine::Ref<UiModuleCraftingMain> OpenWorkshop() {
  return UI_::OpenContent<UiModuleCraftingMain>(CraftingModule(), UI_::EContentType::locker);
}

// Accepts an empty page, so Process and Refresh can pass on what they got without testing it.
void ShowCommanderTab(const Engine::Ref<UiModuleCraftingMain>& page, int32_t code) {
  if (!page) return;
  // The tab belongs to the category object that SetContent returns, so the content has to be
  // switched before the tab can be.
  if (auto category = page->SetContent(OpenType::CommanderEquip).As<UiCraftingCommanderEquipCategory>()) {
    category->ChangeTab(code);
  }
}

}  // namespace

// ---- commander equipment ----

OpenUiCraftingCommander& OpenUiCraftingCommander::SetCategory(int32_t code) {
  // A listed code is stored by name: 2302 becomes "CommanderHelmet" and 0 becomes "None".
  // Category() reads the same table, so a new entry works in both directions.
  for (const auto& [name, value] : kCraftingCodeNames) {
    if (value == code) {
      SetValue(0, std::string(name));
      return *this;
    }
  }
  SetValue(0, code);
  return *this;
}

// Names are tried first and must match exactly, including case; everything else has to parse as a
// number.
int32_t OpenUiCraftingCommander::Category() const {
  const std::string& slot = ValueText(0);
  for (const auto& [name, value] : kCraftingCodeNames) {
    if (slot == name) return value;
  }
  int32_t number = 0;
  const auto* end = slot.data() + slot.size();
  const auto [ptr, ec] = std::from_chars(slot.data(), end, number);
  // The whole slot must be digits that fit, with an optional minus: "2303" gives 2303, while
  // "2303x" stops before the end and gives 0, as do an empty slot and an overflowing number.
  return ec == std::errc() && ptr == end ? number : 0;
}

void OpenUiCraftingCommander::SetParentShortcutNodeValue(FindBuildedModule* parent) {
  WriteModuleId(parent, Data::EModuleType::crafting);
}

bool OpenUiCraftingCommander::InspectProcess() { return CraftingGate(); }

void OpenUiCraftingCommander::Process() {
  ShowCommanderTab(OpenWorkshop(), Category());
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiCraftingCommander::CheckRefresh() { return UI_::IsTopContent<UiModuleCraftingMain>(); }

// Works on the page already on top, so no second workshop page is opened.
void OpenUiCraftingCommander::Refresh() {
  ShowCommanderTab(UI_::GetTopContent<UiModuleCraftingMain>(), Category());
  EndProcess(ResultEndProcess::Success);
}

// ---- captain equipment ----

void OpenUiCraftingCaptain::SetParentShortcutNodeValue(FindBuildedModule* parent) {
  WriteModuleId(parent, Data::EModuleType::crafting);
}

bool OpenUiCraftingCaptain::InspectProcess() { return CraftingGate(); }

void OpenUiCraftingCaptain::Process() {
  if (auto page = OpenWorkshop()) page->SetContent(OpenType::CaptainEquip);
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiCraftingCaptain::CheckRefresh() { return UI_::IsTopContent<UiModuleCraftingMain>(); }

void OpenUiCraftingCaptain::Refresh() {
  if (auto page = UI_::GetTopContent<UiModuleCraftingMain>()) page->SetContent(OpenType::CaptainEquip);
  EndProcess(ResultEndProcess::Success);
}

// ---- captain duty ----

OpenUiCaptainDuty& OpenUiCaptainDuty::SetGroupId(int32_t groupId) {
  SetValue(0, groupId);
  return *this;
}

void OpenUiCaptainDuty::SetParentShortcutNodeValue(FindBuildedModule* parent) {
  WriteModuleId(parent, Data::EModuleType::commandcenter);
}

// Without a command centre the level counts as 0. Reaching the configured level is enough: if 10
// is needed, level 10 passes, and level 9 is refused with a toast that names 10.
bool OpenUiCaptainDuty::InspectProcess() {
  auto centre = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  const int32_t level = centre ? centre->Level() : 0;
  const int32_t needed = Table::Manager::game_config.GetInt(kOpenLevel);
  if (level >= needed) return true;
  UI::ShowToastMessage(Zov::Text::Format(Extension::ToLocalize(kTextLocked), needed));
  return false;
}

void OpenUiCaptainDuty::Process() {
  using Duty = Scene::Ui::Content::Module::CommandCenter::UiCommandCenterCaptainDuty;
  // The group id from SetGroupId is read here, after the page has opened, to choose what it
  // focuses on.
  if (auto page = UI_::OpenContent<Duty>(Extension::ToLocalize(Duty::kTextTitle))) page->SetFocus(GetValue<int32_t>(0));
  EndProcess(ResultEndProcess::Success);
}

// ---- a commander equipment piece on the workshop page ----

CraftingCommanderEquipSelect& CraftingCommanderEquipSelect::SelectItem(int32_t equipKey) {
  // This is an item key, not an equipment code; InspectProcess finds the code through the item's
  // row.
  SetValue(0, equipKey);
  return *this;
}

bool CraftingCommanderEquipSelect::InspectProcess() {
  const auto* row = Table::Manager::item_base.GetItem(GetValue<int32_t>(0));
  // A key without a row is checked as code 0.
  return Table::item_baseTableItem::isEquipCommanderCode(row ? row->CODE : 0);
}

void CraftingCommanderEquipSelect::Process() {
  if (auto page = UI_::GetTopContent<UiModuleCraftingMain>()) {
    // SelectEquip is called on the category, so the commander equipment content is brought up
    // first, whatever the page was showing.
    if (auto category = page->SetContent(OpenType::CommanderEquip).As<UiCraftingCommanderEquipCategory>()) {
      category->SelectEquip(GetValue<int32_t>(0));
    }
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
