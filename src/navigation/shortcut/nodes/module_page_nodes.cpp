// Opening the pages of the home base's modules from a shortcut.
#include "navigation/shortcut/nodes/module_page_nodes.h"

#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/tables/game_config_table.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/step_send.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/base/module/manufacture/ui_module_manufacture_production.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"
#include "screens/base/module/ui_module_upgrade.h"
#include "screens/base/modules/commandcenter/ui_command_center_buff.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/inventory/ui_inventory.h"

namespace Zov::Shortcut::Node {

namespace {

using ModulePtr = std::shared_ptr<Data::Target::ModuleData>;
using Data::EModuleType;
namespace Mod = Scene::Ui::Content::Module;

// A null module gives the name of the type none, so callers can pass the result of a lookup
// without checking it.
std::string TypeNameOf(const ModulePtr& module) {
  return std::string(Data::ModuleTypeName(module ? module->ModuleType() : EModuleType::none));
}

// Brings the module on screen selected, as a shortcut of its own.
void SelectInstead(const ModulePtr& module) {
  auto node = Shortcut::Get<SelectModule>();
  if (!node || !module) return;
  // Cleared before the id is set, so that the selection runs with this module's id alone.
  node->Clear();
  node->SetModuleID(module->ModuleId());
  node->Execute();
}

bool IsShipFactory(EModuleType type) {
  return type == EModuleType::shipfactory_1 || type == EModuleType::shipfactory_2 ||
         type == EModuleType::shipfactory_3 || type == EModuleType::shipfactory_4;
}

// A resource type written by name, or by the decimal value of one of its
// members ("2" is metal): the resource is tried first, so such a number never
// reads as a module id.
bool ResourceSelector(const std::string& selector, Data::EResourceType& resource) {
  if (Data::TryParseResourceType(selector, resource)) return true;
  // Only plain digits go on, so "-2", "+2" and "2a" are not taken for resources.
  if (selector.empty() || selector.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto number = XUtil::TryParseInvariantInt(selector);
  if (!number) return false;
  const auto value = static_cast<Data::EResourceType>(*number);
  // A number without a resource name is no member of the enum. The function then returns false and
  // leaves resource untouched, and the caller goes on to read the text as a module type or id.
  if (Data::ResourceTypeName(value).empty()) return false;
  resource = value;
  return true;
}

// The selector as the parent reads it: a resource given by its number goes
// by name, since the parent reads resource types by name only.
std::string ParentSelector(const std::string& selector) {
  Data::EResourceType resource{};
  return ResourceSelector(selector, resource) ? std::string(Data::ResourceTypeName(resource)) : selector;
}

// The end of a step whose answer may come after the HUD it was asked over
// has closed: such an answer ends the step as a failed request does, with
// Success and no page, so the run neither hangs nor reads as refused.
std::function<void(ResultEndProcess)> EndsWithSuccess(std::function<void(ResultEndProcess)> end) {
  return [end = std::move(end)](ResultEndProcess) { end(ResultEndProcess::Success); };
}

}  // namespace

// ---- the upgrade page ----

ModulePtr OpenModuleUpgradeUi::SelectedModule(const std::string& selector) {
  // The selector is tried as a resource, then as a module type, then as a module id, and the first
  // reading that fits decides. The result can be null in each case.
  if (selector.empty()) return nullptr;
  Data::EResourceType resource{};
  if (ResourceSelector(selector, resource)) {
    ModulePtr best;
    for (const auto& mine : Data::Manager::Module::GetAll(resource)) {
      // The highest level wins and the first one found keeps a tie: with levels 3, 5 and 5 the
      // second mine is chosen, because the third is not strictly greater.
      if (!best || mine->Level() > best->Level()) best = mine;
    }
    // With no mine for that resource, the lookup falls back to the plain mine type, which may be
    // null too; InspectProcess deals with that case.
    return best ? best : Data::Manager::Module::GetUnique(EModuleType::mine);
  }
  EModuleType type{};
  // A valid type name ends the search here. If the player has no such module the result is null,
  // and the name is not tried again as an id.
  if (Data::TryParseModuleType(selector, type)) return Data::Manager::Module::GetUnique(type);
  return Data::Manager::Module::Get(selector);
}

OpenModuleUpgradeUi& OpenModuleUpgradeUi::SetModuleID(const std::string& moduleId) {
  SetValue(0, moduleId);
  return *this;
}

OpenModuleUpgradeUi& OpenModuleUpgradeUi::SetModuleTypeNameOrResourceTypeName(EModuleType type) {
  SetValue(0, std::string(Data::ModuleTypeName(type)));
  return *this;
}

OpenModuleUpgradeUi& OpenModuleUpgradeUi::SetModuleTypeNameOrResourceTypeName(Data::EResourceType type) {
  SetValue(0, std::string(Data::ResourceTypeName(type)));
  return *this;
}

void OpenModuleUpgradeUi::SetParentShortcutNodeValue(SelectModule* parent) {
  if (parent) parent->SetModuleID(ParentSelector(GetValue<std::string>(0)));
}

bool OpenModuleUpgradeUi::InspectProcess() {
  const std::string selector = GetValue<std::string>(0);
  // Kept in the member because Process opens the page for this very module; InspectProcess
  // therefore has to run before it.
  _module = SelectedModule(selector);
  // A resource with no mine at all: the parent has brought the empty mine or
  // a free platform on screen, and the gate judges that module, so the
  // player is told why no page opens.
  if (!_module) _module = SelectModule::Resolve(ParentSelector(selector));
  const auto& m = _module;
  // No module: the parent has refused with its own toast already.
  if (!m) return false;
  const std::string name = Data::EnumExtension::ToText(m->ModuleType());
  // Neither a fake module nor a mine platform can be upgraded, and both can come out of the
  // fallback above, so they are sorted out before the tasks and the level are looked at.
  if (m->IsFakeModule() || m->ModuleType() == EModuleType::mineplatform) {
    UI::ShowToastMessage(name + " cannot be upgraded.");
    return false;
  }
  if (m->IsUpgrading()) {
    UI::ShowToastMessage(name + " is being upgraded.");
    return false;
  }
  // Both flags are gathered over all tasks before either is judged, so the toast doesn't depend on
  // the order of the tasks: a module with a demolition and another task is reported as being
  // demolished.
  bool demolishing = false, otherTask = false;
  for (const auto& task : Data::Manager::Task::GetAll(m->ModuleId())) {
    if (!task) continue;
    if (task->TaskType() == Data::ETaskType::destroy) demolishing = true;
    // Upgrade and destroy are left out because each has a check of its own; everything else counts
    // as another task.
    if (task->TaskType() != Data::ETaskType::upgrade && task->TaskType() != Data::ETaskType::destroy) otherTask = true;
  }
  if (demolishing) {
    UI::ShowToastMessage(name + " is being demolished.");
    return false;
  }
  // Another task blocks the upgrade only for a module that can't run several at once.
  if (!m->IsAllowMultiTask() && otherTask) {
    UI::ShowToastMessage(Text::Format(Extension::ToLocalize(104671), name));
    return false;
  }
  const auto* table = m->GetModuleTable();
  const auto* top = table ? table->MaxLevelItem() : nullptr;
  // The level must be strictly below that of the table's top row: if that row is level 10, a
  // module at 9 passes and one at 10 gets the toast. A missing table or an empty one leaves top
  // null and ends in the same toast.
  if (top && m->Level() < Table::Helper::GetLevelFromModuleKey(top->KEY_())) return true;
  UI::ShowToastMessage(name + " cannot be upgraded any further.");
  return false;
}

void OpenModuleUpgradeUi::Process() {
  // Takes the module out and leaves the member null, so the node doesn't hold on to it after the
  // run and a later run can't open the page with an old module.
  auto module = std::exchange(_module, nullptr);
  if (auto page = UI_::OpenContent<Mod::UiModuleUpgrade>(module)) page->SetContent(module);
  EndProcess(ResultEndProcess::Success);
}

// ---- the laboratory ----

void OpenUiLaboratory::SetParentShortcutNodeValue(SelectModule* parent) {
  // The parent gets the type name and not the id. Without a laboratory, TypeNameOf turns the null
  // into the name of none.
  if (parent) parent->SetModuleTypeNameOrResourceTypeName(TypeNameOf(Data::Manager::Module::GetUnique(EModuleType::laboratory)));
}

bool OpenUiLaboratory::InspectProcess() {
  auto lab = Data::Manager::Module::GetUnique(EModuleType::laboratory);
  // All three conditions are needed: a laboratory that is missing, still under construction or
  // being upgraded opens no page. For a missing one SelectInstead does nothing, so the run just
  // stops.
  if (lab && lab->IsConstructed() && !lab->IsUpgrading()) return true;
  // Being built or upgraded: the laboratory is shown selected instead.
  SelectInstead(lab);
  return false;
}

void OpenUiLaboratory::Process() {
  UI_::OpenContent<Mod::Laboratory::UiLaboratory>(Data::Manager::Module::GetUnique(EModuleType::laboratory));
  EndProcess(ResultEndProcess::Success);
}

OpenUiLaboratorySelectSkill& OpenUiLaboratorySelectSkill::SetSkillGroupKey(int32_t groupKey) {
  SetValue(0, groupKey);
  return *this;
}

void OpenUiLaboratorySelectSkill::Process() {
  // Works on the laboratory page that is already on top. If another page is there, no skill is
  // selected and the step still ends with Success.
  if (auto lab = UI_::GetTopContent<Mod::Laboratory::UiLaboratory>()) lab->SelectSkill(GetValue<int32_t>(0));
  EndProcess(ResultEndProcess::Success);
}

// ---- a ship factory's production ----

OpenUiShipFactoryProduction& OpenUiShipFactoryProduction::SetShipFactoryModuleType(EModuleType type) {
  SetValue(0, std::string(Data::ModuleTypeName(type)));
  return *this;
}

OpenUiShipFactoryProduction& OpenUiShipFactoryProduction::SetShipTier(int32_t tier) {
  SetValue(1, tier);
  return *this;
}

// Null stands for three cases: a name that is no module type, a type that is not one of the four
// ship factories, and a factory the player doesn't have. The callers check for it.
ModulePtr OpenUiShipFactoryProduction::Factory() const {
  EModuleType type{};
  if (!Data::TryParseModuleType(GetValue<std::string>(0), type) || !IsShipFactory(type)) return nullptr;
  return Data::Manager::Module::GetUnique(type);
}

void OpenUiShipFactoryProduction::SetParentShortcutNodeValue(SelectModule* parent) {
  if (parent) parent->SetModuleTypeNameOrResourceTypeName(TypeNameOf(Factory()));
}

bool OpenUiShipFactoryProduction::InspectProcess() {
  auto factory = Factory();
  // Only a busy factory is refused here. A null one passes, and Process then opens no page and
  // ends the step.
  if (!factory || !factory->IsTasking()) return true;
  // Busy building: the factory is shown selected instead.
  SelectInstead(factory);
  return false;
}

void OpenUiShipFactoryProduction::Process() {
  if (auto factory = Factory()) {
    if (auto page = UI_::OpenContent<Mod::ShipFactory::UiModuleShipFactoryProduction>(factory)) {
      // Slot 1 counts tiers from 1 while the page is given an index from 0, so tier 3 is passed as
      // 2.
      page->SetContent(factory, GetValue<int32_t>(1) - 1);
    }
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- the manufacture ----

bool OpenUiManufacture::InspectProcess() {
  // The cast gives null both when there is no manufacture and when the module is of another class,
  // so one check covers the two.
  auto module = std::dynamic_pointer_cast<Data::Target::ManufactureData>(
      Data::Manager::Module::GetUnique(EModuleType::manufacture));
  if (!module) return false;
  // A manufacture that exists but can't be used yet gets a toast with the configured
  // OPEN_CONTENTS_MANUFACTURE number filled in, whereas a missing one stops the run silently.
  if (!module->IsInteractable()) {
    UI::ShowToastMessage(Text::Format(Extension::ToLocalize(100028), Extension::ToLocalize(100001),
                                      Table::Manager::game_config.GetInt("OPEN_CONTENTS_MANUFACTURE")));
    return false;
  }
  return true;
}

// Shared by the direct path in Process and the answer of the collection. The module is looked up
// again here, so a late answer uses the current one and not a pointer kept from before the
// request.
void OpenUiManufacture::OpenPage() {
  auto module = Data::Manager::Module::GetUnique(EModuleType::manufacture);
  auto page = UI_::OpenContent<Mod::Manufacture::UiModuleManufactureProduction>(
      Extension::ToLocalize(100004), Scene::Ui::UiContentPage::EContentType::locker);
  if (page) page->SetContent(module, GetValue<int32_t>(0));
}

void OpenUiManufacture::Process() {
  ZOV_LOG("{0}", FullName());
  auto module = std::dynamic_pointer_cast<Data::Target::ManufactureData>(
      Data::Manager::Module::GetUnique(EModuleType::manufacture));
  // With nothing finished to collect, the page opens at once and no request is sent. A failed cast
  // takes this way too, which keeps the code below from running on a null module.
  if (!module || module->complete_items.empty()) {
    OpenPage();
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // The run ends when the collection answers; the page opens from its success.
  auto end = EndLater();
  // The shared pointer keeps this node alive until the answer arrives, since the callback calls
  // OpenPage on it after Process has returned.
  auto self = std::static_pointer_cast<OpenUiManufacture>(shared_from_this());
  using Receive = Net::Web::Protocol::ManufactureReceive;
  // The first callback ends the step without looking at the result, so a failed collection ends it
  // too. The page is opened from the second one, and only that one needs the node itself.
  SendForStep(EndsWithSuccess(end),
      std::make_shared<Receive>(), Receive::OnComplete([end](Receive&) { end(ResultEndProcess::Success); }),
      Receive::OnComplete([self](Receive& answer) {
    self->OpenPage();
    // An answer without a body is shown as an empty set of materials, so the toast code never gets
    // a null.
    Scene::Ui::Content::ToastMessage::PostManufactureProductionToast(
        answer.Receive ? answer.Receive->materials : Zov::X::OrderedMap<std::string, int32_t>{});
      }));
}

// ---- the station buff page ----

OpenUiStationBuff& OpenUiStationBuff::SetBuffKind(Data::Target::BuffKind kind) {
  return SetBuffKind(static_cast<int32_t>(kind));
}

OpenUiStationBuff& OpenUiStationBuff::SetBuffKind(int32_t kind) {
  SetValue(0, kind);
  return *this;
}

OpenUiStationBuff& OpenUiStationBuff::SetBuffListType(Data::Target::StoreBuff::List list) {
  // The words must fit BuffListType, which reads "Depart" or "1" as the depart list and everything
  // else as the normal one.
  SetValue(1, std::string(list == Data::Target::StoreBuff::List::Depart ? "Depart" : "Normal"));
  return *this;
}

OpenUiStationBuff& OpenUiStationBuff::SetUnFoldBuff(bool unfold) {
  // Written as "1" because OpenPage compares with exactly that text; a slot holding "True" would
  // not unfold the buff.
  SetValue(2, std::string(unfold ? "1" : "0"));
  return *this;
}

Data::Target::StoreBuff::List OpenUiStationBuff::BuffListType() const {
  const std::string text = GetValue<std::string>(1);
  return text == "Depart" || text == "1" ? Data::Target::StoreBuff::List::Depart : Data::Target::StoreBuff::List::Normal;
}

void OpenUiStationBuff::Process() {
  auto end = EndLater();
  auto self = std::static_pointer_cast<OpenUiStationBuff>(shared_from_this());
  using Refresh = Net::Web::Protocol::Refresh;
  using List = Net::Web::Protocol::StoreProductList;
  // The two requests are nested on purpose: the product list is asked for only after the station
  // buffs were refreshed, and the page opens after both succeeded. self keeps the node alive
  // across the two answers.
  SendForStep(EndsWithSuccess(end),
      std::make_shared<Refresh>(static_cast<int32_t>(Refresh::Flag::StationBuffList)),
      Refresh::OnComplete([self, end](Refresh& refresh) {
        if (!refresh.IsSuccess()) {
          // Every way out has to call end itself, because Process has already returned; leaving it
          // out here would keep the run under way for good.
          end(ResultEndProcess::Success);
          return;
        }
        SendForStep(EndsWithSuccess(end), std::make_shared<List>(Data::Source::Packet::EStoreType::Buff),
                                List::OnComplete([self, end](List& list) {
                                  if (!list.IsSuccess()) {
                                    end(ResultEndProcess::Success);
                                    return;
                                  }
                                  // From here on OpenPage is responsible for end, so this callback
                                  // doesn't call it as well.
                                  self->OpenPage(end);
                                }));
      }));
}

void OpenUiStationBuff::OpenPage(std::function<void(ResultEndProcess)> end) {
  using Page = Mod::CommandCenter::UiCommandCenterBuff;
  auto page = UI_::OpenContent<Page>(Extension::ToLocalize(kTitle));
  // Without a page there is no Focus to call back, so the step is ended right here.
  if (!page) {
    end(ResultEndProcess::Success);
    return;
  }
  // The list is set before the focus, so that the buff is looked for in the chosen list. The step
  // ends when Focus calls back, and the bool it reports is ignored.
  page->Set(BuffListType())
      .Focus(GetValue<int32_t>(0), GetValue<std::string>(2) == "1", [end](bool) { end(ResultEndProcess::Success); });
}

// ---- the inventory ----

namespace Inv = Scene::Ui::Content::Inventory;

// Process and Refresh differ only in how they get the page; both then hand it to Go, which calls
// the Reach of the derived node. A new inventory node needs just its own Reach.
void InventoryItemNode::Process() {
  Go(UI_::OpenContent<Inv::UiInventoryMain>(Extension::ToLocalize(kTitle),
                                            Scene::Ui::UiContentPage::EContentType::gold));
}

bool InventoryItemNode::CheckRefresh() { return UI_::IsTopContent<Inv::UiInventoryMain>(); }

void InventoryItemNode::Refresh() {
  auto page = UI_::GetTopContent<Inv::UiInventoryMain>();
  // The main inventory page can be on top with another sub page open, so the item list is opened
  // first when it isn't there yet; Go needs it to reach the item.
  if (page && !page->GetOpened<Inv::UiInventory>()) page->OpenSubPage(Inv::UiInventoryMain::SubPage::Inventory);
  Go(page);
}

void InventoryItemNode::Go(const Engine::Ref<Inv::UiInventoryMain>& page) {
  const int32_t itemId = GetValue<int32_t>(0);
  // Item ids start at 1, so 0 or less means that no item was asked for: the page simply stays open
  // and the step ends at once.
  if (!page || itemId < 1) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  auto end = EndLater();
  // The step ends only when Reach calls back, so each override has to pass the callback on.
  // Whether the item was reached is ignored, and the run ends with Success either way.
  Reach(page, itemId, [end](bool) { end(ResultEndProcess::Success); });
}

OpenUiInventory& OpenUiInventory::SetFocusItemId(int32_t itemId) {
  SetValue(0, itemId);
  return *this;
}

void OpenUiInventory::Reach(const Engine::Ref<Inv::UiInventoryMain>& page, int32_t itemId,
                            std::function<void(bool)> reached) {
  // Passes the callback on to the page, which then decides when the step ends. Go has already made
  // sure that page is not null.
  page->FocusInventory(itemId, std::move(reached));
}

// ---- radar ----

void OpenUiModuleRadar::Process() {
  ZOV_LOG("{0}", FullName());
  UI_::OpenContent<Mod::Radar::UiModuleRadar>(Mod::Radar::UiModuleRadar::PageTitle());
  EndProcess(ResultEndProcess::Success);
}

// ---- an item chosen in the inventory ----

SelectItemInInventory& SelectItemInInventory::SetFocusItemId(int32_t itemId) {
  SetValue(0, itemId);
  return *this;
}

void SelectItemInInventory::Reach(const Engine::Ref<Inv::UiInventoryMain>& page, int32_t itemId,
                                  std::function<void(bool)> reached) {
  // The same path as OpenUiInventory up to this call; here the item is selected instead of only
  // being focused.
  page->SelectItemInInventory(itemId, std::move(reached));
}

}  // namespace Zov::Shortcut::Node
