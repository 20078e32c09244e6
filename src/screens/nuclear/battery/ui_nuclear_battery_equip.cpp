/*
 * Shows the battery equipped in a nuclear module with its abilities, lists the module's other
 * battery entries in a grid, and sends the requests to equip or release one. SetContent takes in
 * the module, subscribes to its changes and calls Refresh, which rebuilds the labels, ability
 * panel and grid from _nuclearData. A tap in the grid comes back as a message to OnSelectViewItem,
 * which opens the market or a popup whose action sends the request. The handlers do not edit the
 * module themselves; the page redraws when the change callback delivers module data or when the
 * resources change. InitializePage has to run before the first Refresh, because it records the
 * height that the layout is computed from.
 */
#include "screens/nuclear/battery/ui_nuclear_battery_equip.h"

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
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/battery/ui_nuclear_battery_market.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace BatteryEquipX = Zov::Scene::Ui::Extension;
namespace BatteryEquipT = Zov::Data::Target;
namespace BatteryEquipProtocol = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using BatteryEquipPage = UiNuclearBatteryEquip;

// The registration runs as the initialiser of this constant, during static initialisation, so no
// other code has to call it.
const bool kBatteryEquipTypes = [] {
  Engine::TemplateTypes::Register<BatteryEquipPage>(BatteryEquipPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelItemName", &BatteryEquipPage::labelItemName)
      .Field("labelWarning", &BatteryEquipPage::labelWarning)
      .Field("spriteCenterIcon", &BatteryEquipPage::spriteCenterIcon)
      .Field("labelResource", &BatteryEquipPage::labelResource)
      .Field("labelAbilitiesLabel", &BatteryEquipPage::labelAbilitiesLabel)
      .Field("labelPartslabel", &BatteryEquipPage::labelPartslabel)
      .Field("labelProduce", &BatteryEquipPage::labelProduce)
      .Field("_Abilities", &BatteryEquipPage::_Abilities)
      .Field("_UiTable", &BatteryEquipPage::_UiTable)
      .Field("ReuseListview", &BatteryEquipPage::ReuseListview)
      .Field("BottomUiWidget", &BatteryEquipPage::BottomUiWidget)
      .Field("buttonRelease", &BatteryEquipPage::buttonRelease)
      .Field("buttonResourceStore", &BatteryEquipPage::buttonResourceStore)
      .Field("labelReleaseButton", &BatteryEquipPage::labelReleaseButton);
  // The home base's module command opens the page by its class name and
  // hands it the module this way; a grid cell's tap arrives as a message.
  Engine::Messages::Register<BatteryEquipPage, const std::shared_ptr<BatteryEquipT::ModuleData>&>(
      "SetContent", &BatteryEquipPage::SetContent);
  Engine::Messages::Register<BatteryEquipPage, const PartItemData&>(kNuclearSelectViewItem,
                                                                    &BatteryEquipPage::OnSelectViewItem);
  return true;
}();

// Reads as 0 while there is no resources object, so the label shows a number in that case too.
int64_t BatteryEquipTokens() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->victory_token : 0;
}

// A key of paid_battery_buffs as a number; none for text that is not one.
std::optional<int32_t> BatteryEquipKey(const std::string& text) {
  int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be consumed: "12" gives 12, while "12a" stops at the letter and gives
  // none. Empty text and numbers too large for int32_t give none as well.
  if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// Nothing here waits for an answer; a changed battery reaches the page through the module's change
// callback.
void BatteryEquipSend(BatteryEquipProtocol::NuclearBattery::eAction action, int32_t key, const std::string& moduleId) {
  Zov::Net::Web::Manager::Send(std::make_shared<BatteryEquipProtocol::NuclearBattery>(action, key, moduleId),
                               Zov::Net::Web::Manager::LockType::Delayed);
}

}  // namespace

// Keeps the callback together with the id it was registered under, because removing it needs both,
// even after _nuclearData has been replaced.
struct UiNuclearBatteryEquip::Watch {
  std::string moduleId;
  Zov::Data::Callback<BatteryEquipT::ModuleData> module;
};

// Copies the widget references only. The module, the subscription, the recorded height and the
// grid data are left out, so a copy does not share the _watch of its source and cannot end that
// page's subscription.
BatteryEquipPage::UiNuclearBatteryEquip(const UiNuclearBatteryEquip& other)
    : UiPageForZov(other),
      labelItemName(other.labelItemName),
      labelWarning(other.labelWarning),
      labelResource(other.labelResource),
      labelAbilitiesLabel(other.labelAbilitiesLabel),
      labelPartslabel(other.labelPartslabel),
      labelProduce(other.labelProduce),
      spriteCenterIcon(other.spriteCenterIcon),
      _Abilities(other._Abilities),
      _UiTable(other._UiTable),
      ReuseListview(other.ReuseListview),
      BottomUiWidget(other.BottomUiWidget),
      buttonRelease(other.buttonRelease),
      buttonResourceStore(other.buttonResourceStore),
      labelReleaseButton(other.labelReleaseButton) {}
BatteryEquipPage::~UiNuclearBatteryEquip() {
  (void)kBatteryEquipTypes;
  // Covers a page destroyed without sleeping first; after OnSleep the callback is already reset
  // and this does nothing.
  Unsubscribe();
}

// Visits the same widget references that the template registration and the copy constructor list,
// so a new widget field has to be added in all three places.
void BatteryEquipPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelItemName), v(labelWarning), v(labelResource), v(labelAbilitiesLabel), v(labelPartslabel), v(labelProduce),
      v(spriteCenterIcon), v(_Abilities), v(_UiTable), v(ReuseListview), v(BottomUiWidget), v(buttonRelease),
      v(buttonResourceStore), v(labelReleaseButton);
}

void BatteryEquipPage::InitializePage() {
  UiPageForZov::InitializePage();
  BatteryEquipX::SetLocalized(labelAbilitiesLabel, 100480);
  BatteryEquipX::SetLocalized(labelPartslabel, 103012);
  BatteryEquipX::SetLocalized(labelProduce, 101813);
  BatteryEquipX::SetLocalized(labelReleaseButton, kTextEquipped);
  // Taken before any Refresh resizes the widget. Refresh computes from this fixed base, so its
  // adjustments do not add up over time.
  origialHeight = BottomUiWidget ? BottomUiWidget->height() : 0;
  Engine::Ref<BatteryEquipPage> self(this);
  BatteryEquipX::SetClickEvent(buttonRelease, [self] {
    if (self) self->OnReleaseBettery();
  });
  BatteryEquipX::SetClickEvent(buttonResourceStore, [self] {
    if (self) self->OnOpenResourceStore();
  });
  // The token count is drawn by Refresh, so a resource change redraws the whole page. Without a
  // module Refresh returns at once.
  EventHandlerExtensions::BindEvent<BatteryEquipT::Resources>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const auto&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
}

void BatteryEquipPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Fetches the module again on each wake, since sleeping dropped the subscription and changes
  // made meanwhile were not delivered.
  SetContent(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear));
}

void BatteryEquipPage::OnSleep() {
  Unsubscribe();
  UiPageForZov::OnSleep();
}

// Can be called repeatedly: once the callback is reset, the next call returns at the first check.
// _watch itself stays for SetContent to reuse.
void BatteryEquipPage::Unsubscribe() {
  if (!_watch || !_watch->module) return;
  Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->moduleId, _watch->module);
  _watch->module.reset();
}

void BatteryEquipPage::SetContent(const std::shared_ptr<BatteryEquipT::ModuleData>& module) {
  // Null or a module of another type leaves _nuclearData null, and Refresh and the tap and release
  // handlers then do nothing.
  _nuclearData = std::dynamic_pointer_cast<BatteryEquipT::nuclearData>(module);
  if (!_nuclearData) return;
  // One subscription however often the page is given its module.
  Unsubscribe();
  if (!_watch) _watch = std::make_shared<Watch>();
  Engine::Ref<BatteryEquipPage> self(this);
  // Set only after Unsubscribe, which still needs the previous id to remove the previous callback.
  _watch->moduleId = _nuclearData->ModuleId();
  _watch->module = Zov::Data::MakeCallback<BatteryEquipT::ModuleData>(
      [self](const std::shared_ptr<BatteryEquipT::ModuleData>& changed) {
        if (!self) return;
        if (auto nuclear = std::dynamic_pointer_cast<BatteryEquipT::nuclearData>(changed)) {
          // The callback may bring a different object, so the pointer is replaced before Refresh
          // reads it.
          self->_nuclearData = nuclear;
          self->Refresh();
        }
      });
  Zov::Data::Manager::Module::AddOnChangeCallback(_watch->moduleId, _watch->module);
  Refresh();
}

void BatteryEquipPage::Refresh() {
  if (!_nuclearData) return;
  // Key 0 means no battery is equipped, so the table is not asked for it.
  const auto* row = _nuclearData->EquipBatterKey != 0
                        ? Zov::Table::Manager::skill_buffsp2_list.GetItem(_nuclearData->EquipBatterKey)
                        : nullptr;
  BatteryEquipX::SetText(labelResource, XUtil::GetStrNumberWithKMB(BatteryEquipTokens()));
  if (row) {
    BatteryEquipX::SetText(labelItemName, row->NAME());
    BatteryEquipX::SetText(labelWarning, std::string());
    if (spriteCenterIcon) spriteCenterIcon->spriteName = std::to_string(row->ICON);
    GradeColorBySkillbuff(*row, labelItemName);
    _abilityDatas = BatteryAbilityDatas(*row);
    if (_Abilities) _Abilities->Set(_abilityDatas);
  } else {
    // An equipped key without a row reads as no battery.
    BatteryEquipX::SetText(labelItemName, std::string());
    if (spriteCenterIcon) spriteCenterIcon->spriteName = kEmptyIcon;
    BatteryEquipX::SetLocalized(labelWarning, kTextWarning);
    // The hidden panel lists nothing, so the grid's section below takes its
    // whole room rather than the room of the last battery's lines.
    _abilityDatas.clear();
    if (_Abilities) _Abilities->Set(_abilityDatas);
  }
  if (_Abilities) {
    _Abilities->sceneObject()->SetActive(row != nullptr);
    // Must follow Set, so that the height belongs to the lines now listed. With a base of 600, an
    // AbilitiesHeight of 120 and a GetHeight of 200, the result is 600 + 120 - 200 = 520, however
    // often Refresh runs.
    if (BottomUiWidget) BottomUiWidget->height(origialHeight + _Abilities->AbilitiesHeight() - _Abilities->GetHeight());
  }
  if (ReuseListview && ReuseListview->scoll_view) ReuseListview->scoll_view->ResetPosition();

  _equipData.clear();
  // The market entry, recognised later by index 0. Its grade of 10 sorts it ahead of lower grades,
  // and being added first keeps it ahead of an equal one.
  _equipData.push_back(PartItemData{0, 0, 10, ToLocalize(101813), false});
  int32_t index = 1;
  for (const auto& [text, unused] : _nuclearData->paid_battery_buffs) {
    const auto key = BatteryEquipKey(text);
    const auto* battery = key ? Zov::Table::Manager::skill_buffsp2_list.GetItem(*key) : nullptr;
    // A key that is no number or names no battery has nothing to show.
    if (!battery) continue;
    // Skipped keys use up no index, so batteries count from 1 without gaps.
    _equipData.push_back(PartItemData{index++, *key, battery->GRADE, battery->NAME(), false});
  }
  // The index travels with its entry and is not the grid position: batteries of grades 2 and 4 get
  // indexes 1 and 2, and the sorted order is 0, 2, 1. Equal grades keep the order of
  // paid_battery_buffs.
  std::stable_sort(_equipData.begin(), _equipData.end(),
                   [](const PartItemData& a, const PartItemData& b) { return a.grade > b.grade; });
  if (ReuseListview) ReuseListview->Init(_equipData);
  if (_UiTable) _UiTable->Reposition();
}

void BatteryEquipPage::OnSelectViewItem(const PartItemData& entry) {
  if (!_nuclearData) return;
  if (entry.index == 0) {
    auto market = Zov::UI_::OpenContent<UiNuclearBatteryMarket>(ToLocalize(kTextTitle));
    if (market) market->SetContent(_nuclearData);
    return;
  }
  // Equipped or not is decided now and kept for the popup's action.
  const bool equipped = _nuclearData->EquipBatterKey == entry.iKey;
  // The key and module id are copied for the popup's action, which may run after the grid entries
  // were rebuilt or _nuclearData was replaced.
  const int32_t key = entry.iKey;
  const std::string moduleId = _nuclearData->ModuleId();
  using BatteryInfo = PopUp::UipopupNuclearBatteryInfo;
  auto popup = Zov::UI_::OpenPopUp<BatteryInfo>();
  if (!popup) return;
  popup->SetContents(
      BatteryInfo::eType::battery, key, ToLocalize(equipped ? kTextEquipped : kTextEquip),
      [equipped, key, moduleId] {
        BatteryEquipSend(equipped ? BatteryEquipProtocol::NuclearBattery::eAction::release_battery
                                  : BatteryEquipProtocol::NuclearBattery::eAction::set_battery,
                         key, moduleId);
      },
      nullptr);
}

// Releases whatever is equipped at the moment of the touch, without a popup; with key 0 no request
// is sent.
void BatteryEquipPage::OnReleaseBettery() {
  if (!_nuclearData || _nuclearData->EquipBatterKey == 0) return;
  BatteryEquipSend(BatteryEquipProtocol::NuclearBattery::eAction::release_battery, _nuclearData->EquipBatterKey,
                   _nuclearData->ModuleId());
}

// Opens the store at the same resource whose amount labelResource shows.
void BatteryEquipPage::OnOpenResourceStore() {
  ResourceStore::UiNuclearResourceStore::Open(Zov::Data::EResourceType::victory_token);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
