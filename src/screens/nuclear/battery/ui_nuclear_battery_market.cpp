/*
 * Registers the battery market page and its list cell with the engine's templates, then drives the
 * page from a nuclear module's data. SetContent resets the tab and the selection, subscribes to
 * the module's changes and calls Refresh, which redraws the token count, the list and the chosen
 * battery. A tap on a cell travels upwards as a message to the page, which shows that battery and
 * picks its buttons from whether it is owned and equipped. Buying, equipping, releasing and
 * resetting send requests and leave the page's own state alone; the new state appears when a
 * module or resource change runs Refresh again. The selected id, the open tab and the latest
 * module object are the state these steps share.
 */
#include "screens/nuclear/battery/ui_nuclear_battery_market.h"

#include <string>
#include <utility>

#include "core/data/module_type.h"
#include "core/x/x_util.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "screens/nuclear/popup/ui_popup_battery.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace BatteryMarketX = Zov::Scene::Ui::Extension;
namespace BatteryMarketT = Zov::Data::Target;
namespace BatteryMarketProtocol = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using BatteryMarketPage = UiNuclearBatteryMarket;
using BatteryMarketCell = UiNuclearMarketSlot;
using BatteryMarketLock = Zov::Net::Web::Manager::LockType;

// The lambda runs while the program's static objects are initialised, so both types are registered
// without an explicit call; the bool exists to give that call somewhere to happen.
const bool kBatteryMarketTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<BatteryMarketCell>(BatteryMarketCell::FullName)
      .Field("Item", &BatteryMarketCell::Item)
      .Field("BtnButton", &BatteryMarketCell::BtnButton);
  TemplateTypes::Register<BatteryMarketPage>(BatteryMarketPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteIcon", &BatteryMarketPage::spriteIcon)
      .Field("labelItemName", &BatteryMarketPage::labelItemName)
      .Field("labelAbilitiesLabel", &BatteryMarketPage::labelAbilitiesLabel)
      .Field("_Abilities", &BatteryMarketPage::_Abilities)
      .Field("buttonBtnmarket", &BatteryMarketPage::buttonBtnmarket)
      .Field("labelResource", &BatteryMarketPage::labelResource)
      .Field("buttonBtnBuy", &BatteryMarketPage::buttonBtnBuy)
      .Field("labelBtnBuy", &BatteryMarketPage::labelBtnBuy)
      .Field("buttonBtnUse", &BatteryMarketPage::buttonBtnUse)
      .Field("labelBtnUse", &BatteryMarketPage::labelBtnUse)
      .Field("buttonBtnRemove", &BatteryMarketPage::buttonBtnRemove)
      .Field("labelBtnRemove", &BatteryMarketPage::labelBtnRemove)
      .Field("buttonReset", &BatteryMarketPage::buttonReset)
      .Field("labelReset", &BatteryMarketPage::labelReset)
      .Field("togglegroupMenuTap", &BatteryMarketPage::togglegroupMenuTap)
      .Field("sample", &BatteryMarketPage::sample)
      .Field("_UiTable", &BatteryMarketPage::_UiTable)
      .Field("_ScrollView", &BatteryMarketPage::_ScrollView);
  // This ties the message a cell sends on a tap to the page's handler. The cell holds no pointer
  // to the page, so without this entry a tap would not reach OnSelectViewItem.
  Engine::Messages::Register<BatteryMarketPage, const PartItemData&>(kNuclearSelectViewItem,
                                                                     &BatteryMarketPage::OnSelectViewItem);
  return true;
}();

// A reference that is not set is skipped, so callers can pass optional widgets without testing
// them first.
template <class C>
void MarketShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Owned batteries are keyed by the decimal text of their id, so key 12 is looked up as "12".
// Presence alone counts; the stored value is not read.
bool MarketOwned(const BatteryMarketT::nuclearData& module, int32_t key) {
  return module.paid_battery_buffs.count(std::to_string(key)) != 0;
}

}  // namespace

// ---- cell ----

BatteryMarketCell::UiNuclearMarketSlot(const UiNuclearMarketSlot& other)
    : Engine::Component(other), Item(other.Item), BtnButton(other.BtnButton) {}
// Naming the constant here counts as a use of it, since nothing else reads it.
BatteryMarketCell::~UiNuclearMarketSlot() { (void)kBatteryMarketTypes; }

void BatteryMarketCell::VisitReferences(Engine::ReferenceVisitor& v) { v(Item), v(BtnButton); }

// The handler reads the cell's data at the moment of the tap rather than a copy taken here. Cells
// are reused for other batteries, and this way a tap reports the entry that Init stored last.
void BatteryMarketCell::Awake() {
  if (!BtnButton) return;
  Engine::Ref<BatteryMarketCell> self(this);
  BtnButton->onClick.Set([self] {
    if (self) Engine::Messages::SendUpwards(self->sceneObject(), kNuclearSelectViewItem, self->data);
  });
}

// bEnable runs opposite to what its name suggests: ShowList sets it to true for a battery that is
// not owned, and true is what asks for the grey look here.
void BatteryMarketCell::Init(const PartItemData& entry) {
  data = entry;
  // The look only: a battery not owned stays tappable. The scaler the button
  // would add by itself switches its collider off while grey, so the cell
  // brings its own that keeps it.
  DevKit_::Button_::SetGreyLookOnly(BtnButton, entry.bEnable);
  if (Item) Item->Set(entry.iKey, entry.title);
}

// ---- page ----

struct UiNuclearBatteryMarket::Watch {
  // The id the callback was added under, kept apart from the module object because that object is
  // replaced on changes while removal needs the same id.
  std::string moduleId;
  Zov::Data::Callback<BatteryMarketT::ModuleData> module;
};

// Copies the widget references and nothing else. The subscription, module, selection, tab, cached
// lists and cell pool start out empty, so a copy never shares the other page's callback or cells.
BatteryMarketPage::UiNuclearBatteryMarket(const UiNuclearBatteryMarket& other)
    : UiPageForZov(other),
      spriteIcon(other.spriteIcon),
      labelItemName(other.labelItemName),
      labelAbilitiesLabel(other.labelAbilitiesLabel),
      labelResource(other.labelResource),
      labelBtnBuy(other.labelBtnBuy),
      labelBtnUse(other.labelBtnUse),
      labelBtnRemove(other.labelBtnRemove),
      labelReset(other.labelReset),
      _Abilities(other._Abilities),
      buttonBtnmarket(other.buttonBtnmarket),
      buttonBtnBuy(other.buttonBtnBuy),
      buttonBtnUse(other.buttonBtnUse),
      buttonBtnRemove(other.buttonBtnRemove),
      buttonReset(other.buttonReset),
      togglegroupMenuTap(other.togglegroupMenuTap),
      sample(other.sample),
      _UiTable(other._UiTable),
      _ScrollView(other._ScrollView) {}
// Covers a page destroyed without OnClose; after a normal close the call finds no callback and
// returns.
BatteryMarketPage::~UiNuclearBatteryMarket() { Unsubscribe(); }

void BatteryMarketPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteIcon), v(labelItemName), v(labelAbilitiesLabel), v(labelResource), v(labelBtnBuy), v(labelBtnUse),
      v(labelBtnRemove), v(labelReset), v(_Abilities), v(buttonBtnmarket), v(buttonBtnBuy), v(buttonBtnUse),
      v(buttonBtnRemove), v(buttonReset), v(togglegroupMenuTap), v(sample), v(_UiTable), v(_ScrollView);
  // The pooled cells are created at run time and are not among the registered fields, so they have
  // to be visited here as well.
  for (auto& cell : _buffListSlot) v(cell);
}

// Gives 0 while no resource data exists, so any battery with a positive price then counts as too
// expensive.
int64_t BatteryMarketPage::GetResource() const {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->victory_token : 0;
}

// Sets the fixed texts and click handlers; nothing here depends on a module, which arrives through
// SetContent. The text given to the buy label lasts until SetPriceAndButtons writes a price or
// clears it.
void BatteryMarketPage::InitializePage() {
  UiPageForZov::InitializePage();
  BatteryMarketX::SetLocalized(labelBtnBuy, 101813);
  BatteryMarketX::SetLocalized(labelAbilitiesLabel, 100480);
  BatteryMarketX::SetLocalized(labelReset, 102522);
  BatteryMarketX::SetLocalized(labelBtnUse, 101665);
  BatteryMarketX::SetLocalized(labelBtnRemove, 103011);
  Engine::Ref<BatteryMarketPage> self(this);
  BatteryMarketX::AddClickEvent(
      buttonBtnmarket, [] { ResourceStore::UiNuclearResourceStore::Open(Zov::Data::EResourceType::victory_token); });
  BatteryMarketX::AddClickEvent(buttonBtnRemove, [self] {
    if (self) self->OnReleaseBettery();
  });
  BatteryMarketX::SetClickEvent(buttonBtnBuy, [self] {
    if (self) self->OnBuyBettery();
  });
  BatteryMarketX::SetClickEvent(buttonBtnUse, [self] {
    if (self) self->OnUseBettery();
  });
  BatteryMarketX::SetClickEvent(buttonReset, [self] {
    if (self) self->OnResetBettery();
  });
  if (togglegroupMenuTap) {
    togglegroupMenuTap->IsSingleSelect(true);
    togglegroupMenuTap->OnToggleChange.AddListener([self](int index, bool on) {
      if (self) self->OnToggleSelect(index, on);
    });
  }
  // The price check and the token label both depend on the resources, so a change to them redraws
  // the page even when the module itself has not changed.
  EventHandlerExtensions::BindEvent<BatteryMarketT::Resources>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this),
      [self](const auto&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

void BatteryMarketPage::OnClose() {
  Unsubscribe();
  UiPageForZov::OnClose();
}

// May be called repeatedly: resetting the callback makes the next call return early. The Watch
// object stays and is reused by the next SetContent.
void BatteryMarketPage::Unsubscribe() {
  if (!_watch || !_watch->module) return;
  Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->moduleId, _watch->module);
  _watch->module.reset();
}

void BatteryMarketPage::SetContent(const std::shared_ptr<BatteryMarketT::ModuleData>& module) {
  // The tables are loaded again at each session start: the default battery
  // and the grades' lists are read from them for every content, not kept from
  // the page's set-up or an earlier opening.
  defaultSelectID = 0;
  // Takes the first grade 1 row in the table's own iteration order. With no such row the id stays
  // 0, and Refresh then shows the equipped battery instead.
  for (const auto& [key, row] : Zov::Table::Manager::skill_buffsp2_list.dicData) {
    if (row && row->GRADE == 1) {
      defaultSelectID = row->KEY;
      break;
    }
  }
  // Dropping the cached lists makes ShowList build them again from the current table rows.
  _DataInfo.clear();
  ToggleIndex = 0;
  iSelectID = defaultSelectID;
  if (togglegroupMenuTap) togglegroupMenuTap->Select(0, true);
  // The cast yields null for a null pointer as well as for another kind of module, and nothing is
  // stored or subscribed in that case.
  auto nuclear = std::dynamic_pointer_cast<BatteryMarketT::nuclearData>(module);
  if (!nuclear) return;
  _nuclearData = nuclear;
  // Must come before moduleId is overwritten below, because removal uses the stored id; the other
  // way round, the old callback would be looked up under the new module's id.
  Unsubscribe();
  if (!_watch) _watch = std::make_shared<Watch>();
  Engine::Ref<BatteryMarketPage> self(this);
  _watch->moduleId = nuclear->ModuleId();
  // Keeps the newest module object, so ownership and the equipped battery are read from current
  // data. If the changed object is not a nuclear module the old one stays, and the page is redrawn
  // all the same.
  _watch->module = Zov::Data::MakeCallback<BatteryMarketT::ModuleData>(
      [self](const std::shared_ptr<BatteryMarketT::ModuleData>& changed) {
        if (!self) return;
        if (auto n = std::dynamic_pointer_cast<BatteryMarketT::nuclearData>(changed)) self->_nuclearData = n;
        self->Refresh();
      });
  Zov::Data::Manager::Module::AddOnChangeCallback(_watch->moduleId, _watch->module);
  Refresh();
}

// Redraws for the open tab without moving the selection. After battery 12 is bought, for example,
// the change callback lands here, MarketOwned(12) is now true, withPrice becomes false and the buy
// button gives way to use. An id of 0 means no selection and falls back to the equipped battery,
// which needs no price.
void BatteryMarketPage::Refresh() {
  BatteryMarketX::SetText(labelResource, XUtil::GetStrNumberWithKMB(GetResource()));
  ShowList(GetGrade());
  if (!_nuclearData) return;
  if (iSelectID != 0) {
    ShowBattery(iSelectID, !MarketOwned(*_nuclearData, iSelectID));
  } else {
    ShowBattery(_nuclearData->EquipBatterKey, false);
  }
}

// Switching off is ignored, so the tab being left does not redraw the list. Indices start at 0 and
// grades at 1: index 2 lists grade 3. The battery shown above the list stays as it was.
void BatteryMarketPage::OnToggleSelect(int index, bool on) {
  if (!on) return;
  ToggleIndex = index;
  ShowList(index + 1);
}

// Fills the cell pool with one grade's batteries. The rows are read from the table on the first
// visit and cached per grade; a grade without rows stays empty and is scanned again each time.
void BatteryMarketPage::ShowList(int32_t grade) {
  if (!_nuclearData) return;
  auto& list = _DataInfo[grade];
  if (list.empty()) {
    int32_t index = 0;
    for (const auto& [key, row] : Zov::Table::Manager::skill_buffsp2_list.dicData) {
      if (row && row->GRADE == grade) list.push_back(PartItemData{index++, row->KEY, 0, row->NAME(), false});
    }
  }
  // Recomputed on every call because ownership can change while the cached rows stay the same.
  for (auto& entry : list) entry.bEnable = !MarketOwned(*_nuclearData, entry.iKey);
  if (sample && sample->sceneObject()->activeSelf()) sample->sceneObject()->SetActive(false);
  // Everything is parked first and then handed out again from the front. With 8 pooled cells and 5
  // batteries, cells 0 to 4 are reused and 5 to 7 stay parked; with 10 batteries two more are
  // cloned.
  for (auto& cell : _buffListSlot) DevKit_::UI_::ParkOwnClone(cell);
  for (size_t i = 0; i < list.size(); ++i) {
    Engine::Ref<BatteryMarketCell> cell =
        i < _buffListSlot.size() ? _buffListSlot[i] : Engine::Ref<BatteryMarketCell>();
    // Clones only past the end of the pool. A failed clone is still stored as an empty slot, which
    // keeps slot i matched to entry i; later calls skip that slot rather than trying again.
    if (!cell && i >= _buffListSlot.size()) {
      if (!sample) break;
      cell = Engine::Instantiate(sample, _UiTable ? _UiTable->transform() : transform());
      if (cell) {
        cell->transform()->localPosition(Engine::Vector3());
        cell->transform()->localScale(Engine::Vector3(1, 1, 1));
      }
      _buffListSlot.push_back(cell);
    }
    if (!cell) continue;
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->Init(list[i]);
  }
  // Runs after all cells are handed out, so the layout is done on the final set and the scroll
  // view is reset against it.
  if (_UiTable) _UiTable->Reposition();
  if (_ScrollView) _ScrollView->ResetPosition();
}

// The pool also holds parked cells and possibly empty slots, so the result can be shorter than the
// pool.
std::vector<Engine::Ref<BatteryMarketCell>> BatteryMarketPage::ShownCells() const {
  std::vector<Engine::Ref<BatteryMarketCell>> out;
  for (const auto& cell : _buffListSlot) {
    if (cell && cell->sceneObject()->activeSelf()) out.push_back(cell);
  }
  return out;
}

// Shows one battery and makes it the selection. A key without a table row clears the name, hides
// the icon and all three buttons and sets the selection to 0, so the next Refresh tries the
// equipped battery.
void BatteryMarketPage::ShowBattery(int32_t key, bool withPrice) {
  const auto* row = Zov::Table::Manager::skill_buffsp2_list.GetItem(key);
  MarketShow(spriteIcon, row != nullptr);
  if (!row) {
    BatteryMarketX::SetText(labelItemName, std::string());
    iSelectID = 0;
    MarketShow(buttonBtnBuy, false);
    MarketShow(buttonBtnUse, false);
    MarketShow(buttonBtnRemove, false);
    return;
  }
  BatteryMarketX::SetText(labelItemName, row->NAME());
  if (spriteIcon) spriteIcon->spriteName = std::to_string(row->ICON);
  _abilityDatas = BatteryAbilityDatas(*row);
  if (_Abilities) _Abilities->Set(_abilityDatas);
  // Has to be set before SetPriceAndButtons, which compares it with the equipped battery to choose
  // between use and remove.
  iSelectID = key;
  SetPriceAndButtons(withPrice, row->PRICE);
  GradeColorBySkillbuff(*row, labelItemName);
}

// withPrice means the battery is still to be bought. Otherwise the selection decides: with battery
// 12 selected and 12 equipped, remove is shown; with 15 equipped, use is shown.
void BatteryMarketPage::SetPriceAndButtons(bool withPrice, int32_t price) {
  if (withPrice) {
    BatteryMarketX::SetText(labelBtnBuy, XUtil::GetStrNumberWithKMB(price));
    MarketShow(buttonBtnBuy, true);
    MarketShow(buttonBtnUse, false);
    MarketShow(buttonBtnRemove, false);
    return;
  }
  BatteryMarketX::SetText(labelBtnBuy, std::string());
  MarketShow(buttonBtnBuy, false);
  const bool equipped = _nuclearData && iSelectID == _nuclearData->EquipBatterKey;
  MarketShow(buttonBtnRemove, equipped);
  MarketShow(buttonBtnUse, !equipped);
}

void BatteryMarketPage::OnSelectViewItem(const PartItemData& entry) {
  if (!_nuclearData) return;
  ShowBattery(entry.iKey, !MarketOwned(*_nuclearData, entry.iKey));
}

// Checks run in order: the required earlier battery, then the tokens, then the player's
// confirmation. The first one that fails ends the purchase before any request is sent.
void BatteryMarketPage::OnBuyBettery() {
  if (!_nuclearData) return;
  const int32_t key = iSelectID;
  const auto* row = Zov::Table::Manager::skill_buffsp2_list.GetItem(key);
  const int32_t price = row ? row->PRICE : 0;
  // PREVIOUS of 0 means there is no requirement. A row with PREVIOUS 7 can be bought once "7" is
  // among the paid batteries.
  if (row && row->PREVIOUS != 0 && !MarketOwned(*_nuclearData, row->PREVIOUS)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNeedPrevious));
    return;
  }
  // Having exactly the price is enough: 500 tokens pass for a price of 500, while 499 open the
  // popup for acquiring more.
  if (GetResource() < price) {
    const auto* token =
        Zov::Table::Manager::item_base.GetItemCodeFirst(Zov::Table::item_baseTableItem::CodeType::ResourceVictoryToken);
    if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>()) {
      popup->SetContent(token ? token->KEY : 0);
    }
    return;
  }
  auto popup = Zov::UI_::OpenPopUp<PopUp::UiPopupBatteryBuy>();
  if (!popup) return;
  // The id and key are copied into the callback, which does not touch the page. The request
  // therefore names the battery the popup was opened for, even if the selection changes or the
  // page closes before the answer.
  const std::string moduleId = _nuclearData->ModuleId();
  popup->SetContents(PopUp::UiPopupBatteryBuy::eType::eNORMAL, ToLocalize(kTextBuyMessage), ToLocalize(kTextConfirm),
                     price, [moduleId, key](Result result) {
                       if (result != Result::Yes) return;
                       Zov::Net::Web::Manager::Send(std::make_shared<BatteryMarketProtocol::NuclearBuybattery>(moduleId, key), BatteryMarketLock::Delayed);
                     });
}

// Sends the selection as it is at the tap. The buttons keep their state until a later Refresh sees
// the new EquipBatterKey.
void BatteryMarketPage::OnUseBettery() {
  if (!_nuclearData) return;
  Zov::Net::Web::Manager::Send(std::make_shared<BatteryMarketProtocol::NuclearBattery>(
          BatteryMarketProtocol::NuclearBattery::eAction::set_battery, iSelectID, _nuclearData->ModuleId()), BatteryMarketLock::Delayed);
}

// Sends the selected id, which is the equipped one whenever the remove button is visible, since
// SetPriceAndButtons shows it on that match.
void BatteryMarketPage::OnReleaseBettery() {
  if (!_nuclearData) return;
  Zov::Net::Web::Manager::Send(std::make_shared<BatteryMarketProtocol::NuclearBattery>(
          BatteryMarketProtocol::NuclearBattery::eAction::release_battery, iSelectID, _nuclearData->ModuleId()), BatteryMarketLock::Delayed);
}

void BatteryMarketPage::OnResetBettery() {
  if (!_nuclearData) return;
  auto popup = Zov::UI_::OpenPopUp<PopUp::UiPopupBatteryReset>();
  if (!popup) return;
  const std::string moduleId = _nuclearData->ModuleId();
  // Taken when the popup opens, so the answer applies to the tab that was open then: tab index 1
  // resets grade 2 even if another tab is chosen meanwhile.
  const int32_t grade = GetGrade();
  popup->SetContents(ToLocalize(kTextResetMessage), ToLocalize(kTextConfirm), [moduleId, grade](Result result) {
    if (result != Result::Yes) return;
    Zov::Net::Web::Manager::Send(std::make_shared<BatteryMarketProtocol::NuclearResetBattery>(grade, moduleId), BatteryMarketLock::Delayed);
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
