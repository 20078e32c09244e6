/*
 * Shows the battery fitted to the nuclear module with its abilities, above a grid of the batteries
 * in paid_battery_buffs and one cell that opens the market. Module data enters through SetContent,
 * which stores it, subscribes to its changes and calls Refresh; Refresh redraws everything from
 * that data and the skill_buffsp2_list table. Equipping and releasing only send a request and
 * alter nothing locally, so the page changes when a module or resources change runs Refresh again.
 * The subscription is dropped on sleep and taken anew on waking.
 */
#include "ui/nuclear/battery/ui_nuclear_battery_equip.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "core/data/module_type.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/nuclear/battery/ui_nuclear_battery_market.h"
#include "ui/nuclear/store/ui_nuclear_resource_store.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
namespace Protocol = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using EquipPage = UiNuclearBatteryEquip;

// The registrations run as a side effect of initialising this constant; its value carries no
// information. A new widget field goes in here, in the copy constructor and in VisitReferences.
const bool kBatteryEquipTypes = [] {
  Engine::TemplateTypes::Register<EquipPage>(EquipPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelItemName", &EquipPage::labelItemName)
      .Field("labelWarning", &EquipPage::labelWarning)
      .Field("spriteCenterIcon", &EquipPage::spriteCenterIcon)
      .Field("labelResource", &EquipPage::labelResource)
      .Field("labelAbilitiesLabel", &EquipPage::labelAbilitiesLabel)
      .Field("labelPartslabel", &EquipPage::labelPartslabel)
      .Field("labelProduce", &EquipPage::labelProduce)
      .Field("_Abilities", &EquipPage::_Abilities)
      .Field("_UiTable", &EquipPage::_UiTable)
      .Field("ReuseListview", &EquipPage::ReuseListview)
      .Field("BottomUiWidget", &EquipPage::BottomUiWidget)
      .Field("buttonRelease", &EquipPage::buttonRelease)
      .Field("buttonResourceStore", &EquipPage::buttonResourceStore)
      .Field("labelReleaseButton", &EquipPage::labelReleaseButton);
  // The home base's module command opens the page by its class name and
  // hands it the module this way; a grid cell's tap arrives as a message.
  Engine::Messages::Register<EquipPage, const std::shared_ptr<T::ModuleData>&>("SetContent", &EquipPage::SetContent);
  Engine::Messages::Register<EquipPage, const PartItemData&>(kNuclearSelectViewItem, &EquipPage::OnSelectViewItem);
  return true;
}();

// Counts as 0 while there are no resources to read, so Refresh needs no check of its own.
int64_t BatteryEquipTokens() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->victory_token : 0;
}

// A key of paid_battery_buffs as a number; none for text that is not one.
std::optional<int32_t> BatteryEquipKey(const std::string& text) {
  // The whole text must be one number that fits: "205" gives 205, while "205a" stops before the
  // end, an empty text has no digits and "3000000000" overflows int32_t, so those three give none.
  int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

void BatteryEquipSend(Protocol::NuclearBattery::eAction action, int32_t key, const std::string& moduleId) {
  Zov::Net::Web::Manager::Send(std::make_shared<Protocol::NuclearBattery>(action, key, moduleId),
                               Zov::Net::Web::Manager::LockType::Delayed);
}

}  // namespace

// The id is kept beside the callback because removal needs the id used at registration, and
// _nuclearData may have been replaced or cleared by then.
struct UiNuclearBatteryEquip::Watch {
  std::string moduleId;
  Zov::Data::Callback<T::ModuleData> module;
};

// Copies the widget references and leaves out the module data, the grid entries and _watch.
// Sharing _watch would let the copy's destructor end the original's subscription.
EquipPage::UiNuclearBatteryEquip(const UiNuclearBatteryEquip& other)
    : UiPageForZov(other), labelItemName(other.labelItemName), labelWarning(other.labelWarning),
      labelResource(other.labelResource), labelAbilitiesLabel(other.labelAbilitiesLabel),
      labelPartslabel(other.labelPartslabel), labelProduce(other.labelProduce),
      spriteCenterIcon(other.spriteCenterIcon), _Abilities(other._Abilities), _UiTable(other._UiTable),
      ReuseListview(other.ReuseListview), BottomUiWidget(other.BottomUiWidget), buttonRelease(other.buttonRelease),
      buttonResourceStore(other.buttonResourceStore), labelReleaseButton(other.labelReleaseButton) {}
EquipPage::~UiNuclearBatteryEquip() {
  (void)kBatteryEquipTypes;
  // Matters for a page destroyed while awake; after OnSleep there is no callback left and this
  // returns at once.
  Unsubscribe();
}

void EquipPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelItemName), v(labelWarning), v(labelResource), v(labelAbilitiesLabel), v(labelPartslabel), v(labelProduce),
      v(spriteCenterIcon), v(_Abilities), v(_UiTable), v(ReuseListview), v(BottomUiWidget), v(buttonRelease),
      v(buttonResourceStore), v(labelReleaseButton);
}

void EquipPage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelAbilitiesLabel, 100480);
  X::SetLocalized(labelPartslabel, 103012);
  X::SetLocalized(labelProduce, 101813);
  X::SetLocalized(labelReleaseButton, kTextEquipped);
  // The base for the height set in Refresh, so it has to be read before the widget is first
  // resized.
  origialHeight = BottomUiWidget ? BottomUiWidget->height() : 0;
  Engine::Ref<EquipPage> self(this);
  X::SetClickEvent(buttonRelease, [self] {
    if (self) self->OnReleaseBettery();
  });
  X::SetClickEvent(buttonResourceStore, [self] {
    if (self) self->OnOpenResourceStore();
  });
  // The token count can change without any change to the module, so resources need a trigger of
  // their own.
  EventHandlerExtensions::BindEvent<T::Resources>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const auto&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
}

void EquipPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Takes back the subscription that OnSleep dropped and shows whatever changed in between.
  SetContent(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear));
}

void EquipPage::OnSleep() {
  Unsubscribe();
  UiPageForZov::OnSleep();
}

// May be called repeatedly: the callback is reset after removal, so a second call returns early.
// The Watch itself stays for the next SetContent.
void EquipPage::Unsubscribe() {
  if (!_watch || !_watch->module) return;
  Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->moduleId, _watch->module);
  _watch->module.reset();
}

void EquipPage::SetContent(const std::shared_ptr<T::ModuleData>& module) {
  // Null or another kind of module leaves _nuclearData null, and Refresh, OnSelectViewItem and
  // OnReleaseBettery then do nothing.
  _nuclearData = std::dynamic_pointer_cast<T::nuclearData>(module);
  if (!_nuclearData) return;
  // One subscription however often the page is given its module.
  Unsubscribe();
  if (!_watch) _watch = std::make_shared<Watch>();
  Engine::Ref<EquipPage> self(this);
  // Overwritten only after Unsubscribe, which still needed the previous id.
  _watch->moduleId = _nuclearData->ModuleId();
  _watch->module = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>& changed) {
    if (!self) return;
    if (auto nuclear = std::dynamic_pointer_cast<T::nuclearData>(changed)) {
      // The held pointer is replaced first, so that Refresh reads the data just delivered.
      self->_nuclearData = nuclear;
      self->Refresh();
    }
  });
  Zov::Data::Manager::Module::AddOnChangeCallback(_watch->moduleId, _watch->module);
  Refresh();
}

void EquipPage::Refresh() {
  if (!_nuclearData) return;
  // Key 0 means that nothing is equipped, so no lookup is made for it.
  const auto* row = _nuclearData->EquipBatterKey != 0
                        ? Zov::Table::Manager::skill_buffsp2_list.GetItem(_nuclearData->EquipBatterKey)
                        : nullptr;
  X::SetText(labelResource, XUtil::GetStrNumberWithKMB(BatteryEquipTokens()));
  if (row) {
    X::SetText(labelItemName, row->NAME());
    X::SetText(labelWarning, std::string());
    if (spriteCenterIcon) spriteCenterIcon->spriteName = std::to_string(row->ICON);
    GradeColorBySkillbuff(*row, labelItemName);
    _abilityDatas = BatteryAbilityDatas(*row);
    if (_Abilities) _Abilities->Set(_abilityDatas);
  } else {
    // An equipped key without a row reads as no battery.
    X::SetText(labelItemName, std::string());
    if (spriteCenterIcon) spriteCenterIcon->spriteName = kEmptyIcon;
    X::SetLocalized(labelWarning, kTextWarning);
  }
  if (_Abilities) {
    _Abilities->sceneObject()->SetActive(row != nullptr);
    // Worked out from the stored base and not from the current height, so repeated refreshes don't
    // add up: a base of 300 with abilities of 180 in a frame of 120 gives 360 each time.
    if (BottomUiWidget) BottomUiWidget->height(origialHeight + _Abilities->AbilitiesHeight() - _Abilities->GetHeight());
  }
  if (ReuseListview && ReuseListview->scoll_view) ReuseListview->scoll_view->ResetPosition();

  _equipData.clear();
  // Index 0 marks the market cell, which OnSelectViewItem tests for. Its grade of 10 sorts it
  // ahead of batteries graded 10 or lower.
  _equipData.push_back(PartItemData{0, 0, 10, ToLocalize(101813), false});
  int32_t index = 1;
  for (const auto& [text, unused] : _nuclearData->paid_battery_buffs) {
    const auto key = BatteryEquipKey(text);
    const auto* battery = key ? Zov::Table::Manager::skill_buffsp2_list.GetItem(*key) : nullptr;
    // A key that is no number or names no battery has nothing to show.
    if (!battery) continue;
    // The index advances only for entries that are kept, so skipped keys leave no gaps and no
    // battery gets index 0.
    _equipData.push_back(PartItemData{index++, *key, battery->GRADE, battery->NAME(), false});
  }
  // Highest grade first, with equal grades in the order they were added: batteries graded 3, 5, 3
  // give 10, 5, 3, 3. The indexes were handed out before this, so they don't tell a cell's place
  // in the grid.
  std::stable_sort(_equipData.begin(), _equipData.end(),
                   [](const PartItemData& a, const PartItemData& b) { return a.grade > b.grade; });
  if (ReuseListview) ReuseListview->Init(_equipData);
  if (_UiTable) _UiTable->Reposition();
}

void EquipPage::OnSelectViewItem(const PartItemData& entry) {
  if (!_nuclearData) return;
  // Has to come before the key is compared: the market cell's key is 0, which would equal
  // EquipBatterKey when nothing is equipped.
  if (entry.index == 0) {
    auto market = Zov::UI_::OpenContent<UiNuclearBatteryMarket>(ToLocalize(kTextTitle));
    if (market) market->SetContent(_nuclearData);
    return;
  }
  // Equipped or not is decided now and kept for the popup's action.
  const bool equipped = _nuclearData->EquipBatterKey == entry.iKey;
  const int32_t key = entry.iKey;
  const std::string moduleId = _nuclearData->ModuleId();
  using BatteryInfo = PopUp::UipopupNuclearBatteryInfo;
  auto popup = Zov::UI_::OpenPopUp<BatteryInfo>();
  if (!popup) return;
  // The action holds copies of the key, the module id and the decision, so it doesn't depend on
  // the page or on module data that changes while the popup is open.
  popup->SetContents(BatteryInfo::eType::battery, key, ToLocalize(equipped ? kTextEquipped : kTextEquip),
                     [equipped, key, moduleId] {
                       BatteryEquipSend(equipped ? Protocol::NuclearBattery::eAction::release_battery
                                                 : Protocol::NuclearBattery::eAction::set_battery,
                                        key, moduleId);
                     },
                     nullptr);
}

void EquipPage::OnReleaseBettery() {
  // With nothing equipped there is no key to release, so no request goes out.
  if (!_nuclearData || _nuclearData->EquipBatterKey == 0) return;
  BatteryEquipSend(Protocol::NuclearBattery::eAction::release_battery, _nuclearData->EquipBatterKey,
                   _nuclearData->ModuleId());
}

// Opens the store for the same resource that labelResource counts.
void EquipPage::OnOpenResourceStore() { ResourceStore::UiNuclearResourceStore::Open(Zov::Data::EResourceType::victory_token); }

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
