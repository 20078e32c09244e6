// The locker page and its three tabs.
#include "screens/base/module/locker/ui_locker_inventory.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/base/module/locker/locker_seams.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture_process.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/tables/crafting_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/icons/ui_icon_equip.h"

namespace Zov::Scene::Ui::Content::Locker {

namespace {

using LockerPage = UiLockerInventory;
using LockerMaterials = UiLockerMaterials;
using LockerRow = Zov::Table::item_baseTableItem;
using Zov::Extension::ToLocalize;
namespace LockerX = Zov::Scene::Ui::Extension;

// The position in this list is the menu index, which OnSortChoice casts to LockerInventorySort, so
// the order here has to follow that enum.
constexpr int32_t kLockerSortNames[] = {103690, 103691, 103692, 105042};
// One caption per tab, in the order of the label pairs in InitializePage.
constexpr int32_t kLockerTabNames[] = {101830, 105035, 105043};

const bool kLockerInventoryTypes = [] {
  Engine::TemplateTypes::Register<LockerMaterials>(LockerMaterials::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemMaterial", &LockerMaterials::itemMaterial)
      .Field("uiscrollview", &LockerMaterials::uiscrollview)
      .Field("table", &LockerMaterials::table);
  Engine::TemplateTypes::Register<UiLockerEquips>(UiLockerEquips::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeEquip", &UiLockerEquips::uiframeEquip)
      .Field("uiscrollview", &UiLockerEquips::uiscrollview)
      .Field("table", &UiLockerEquips::table);
  Engine::TemplateTypes::Register<UiLockerEquipsCaptain>(UiLockerEquipsCaptain::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetEquips", &UiLockerEquipsCaptain::widgetEquips)
      .Field("equipcaptainItem", &UiLockerEquipsCaptain::equipcaptainItem)
      .Field("uiscrollview", &UiLockerEquipsCaptain::uiscrollview)
      .Field("table", &UiLockerEquipsCaptain::table);
  Engine::TemplateTypes::Register<LockerPage>(LockerPage::FullName)
      .Inherits<Zov::Scene::Ui::UiShellPageForZov>()
      .Field("togglegroup", &LockerPage::togglegroup)
      .Field("labelTab1On", &LockerPage::labelTab1On)
      .Field("labelTab1Off", &LockerPage::labelTab1Off)
      .Field("labelTab2On", &LockerPage::labelTab2On)
      .Field("labelTab2Off", &LockerPage::labelTab2Off)
      .Field("labelTab3On", &LockerPage::labelTab3On)
      .Field("labelTab3Off", &LockerPage::labelTab3Off)
      .Field("labelSort", &LockerPage::labelSort)
      .Field("toggleOnoff", &LockerPage::toggleOnoff)
      .Field("buttonSlot", &LockerPage::buttonSlot)
      .Field("labelSlot", &LockerPage::labelSlot)
      .Field("labelCurrent", &LockerPage::labelCurrent);
  return true;
}();

bool LockerIsMaterial(const LockerRow& row) {
  const auto kind = row.Kind();
  return kind == LockerRow::KindType::Material || kind == LockerRow::KindType::MaterialCaptain;
}

// The keys of one sort order, first to last; negated values sort descending.
std::vector<int64_t> LockerSortKeys(const LockerRow& row, LockerInventorySort sort) {
  // The lists are compared key by key from the left, so a later key counts only when all earlier
  // ones are equal.
  switch (sort) {
    case LockerInventorySort::HighGrade:
      // Grade 5 becomes -5 and so comes before grade 3 as -3. Widening to 64 bits before the minus
      // keeps even the lowest 32-bit value from overflowing.
      return {-int64_t{row.GRADE}, row.SORT, row.CODE, -int64_t{row.KEY}};
    case LockerInventorySort::LowGrade:
      return {row.GRADE, row.SORT, row.CODE, row.KEY};
    default:
      // Besides the type order this also takes the set order, which has no meaning for materials.
      return {row.CODE, row.SORT, row.KEY, row.GRADE};
  }
}

using LockerEquip = Zov::Data::Source::Packet::EquipItem;

// The keys of one equipment sort order, first to last; negated values sort
// descending. Worn pieces lead every order but the set order.
std::vector<int64_t> LockerEquipSortKeys(const LockerEquip& equip, const LockerRow& row, LockerInventorySort sort) {
  // Worn pieces get 0 and stored ones 1, so as the first key this puts everything worn ahead,
  // whatever its grade or code.
  const int64_t stored = Data::Target::HeroInventory::isEquiped(equip) ? 0 : 1;
  switch (sort) {
    case LockerInventorySort::HighGrade:
      return {stored, -int64_t{equip.grade}, row.SORT, row.CODE, -int64_t{row.KEY}};
    case LockerInventorySort::LowGrade:
      return {stored, equip.grade, row.SORT, row.CODE, row.KEY};
    case LockerInventorySort::EquipmentSet: {
      // A piece without a captain row has no set; the largest 32-bit number puts it behind the
      // sets with lower keys. Within a set, lower grades come first.
      const auto* info = Zov::Table::Manager::item_captain_equip_info.GetItem(equip.item_key);
      return {info ? info->SET_KEY : int64_t{2147483647}, equip.grade, row.SORT, row.CODE, row.KEY};
    }
    default:
      return {stored, row.CODE, row.SORT, row.KEY, equip.grade};
  }
}

template <class W>
void LockerShow(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

}  // namespace

// Keeps the pieces of one item kind and returns them in the wanted order. The pointers lead into
// the inventory's own entries, so they must be used at once and not kept past an inventory change.
std::vector<const LockerEquip*> SortedLockerEquips(int32_t kind, LockerInventorySort sort) {
  std::vector<std::pair<const LockerEquip*, const LockerRow*>> kept;
  auto inventory = Data::Manager::Common::HeroInventory();
  if (!inventory) return {};
  for (const auto& [id, equip] : inventory->equips) {
    const LockerRow* row = Zov::Table::Manager::item_base.GetItem(equip.item_key);
    // Pieces whose item has no table row are dropped here, which lets the sort below use the row
    // without a check.
    if (row && row->KIND == kind) kept.emplace_back(&equip, row);
  }
  // Two pieces with equal keys, such as two stored ones of the same item and grade, keep their
  // inventory order, so they do not swap places between redraws.
  std::stable_sort(kept.begin(), kept.end(), [sort](const auto& a, const auto& b) {
    return LockerEquipSortKeys(*a.first, *a.second, sort) < LockerEquipSortKeys(*b.first, *b.second, sort);
  });
  std::vector<const LockerEquip*> out;
  for (const auto& entry : kept) out.push_back(entry.first);
  return out;
}

// ---- commander equipment tab ----

UiLockerEquips::UiLockerEquips(const UiLockerEquips& other)
    : UiFrame(other), uiframeEquip(other.uiframeEquip), uiscrollview(other.uiscrollview), table(other.table) {}

void UiLockerEquips::Awake() {
  UiFrame::Awake();
  // Cards hang under the table, or under the frame itself when the layout has no table.
  tableTrans = table ? table->transform() : transform();
  if (uiframeEquip) {
    // The pool makes its cards from this template, which is then switched off so that it does not
    // show up as a card of its own.
    _item = std::make_shared<Vantel::Framework::ObjectPool<Zov::Scene::Ui::UiIconEquip, void>>(uiframeEquip);
    uiframeEquip->sceneObject()->SetActive(false);
  }
  auto self = Engine::Ref<UiLockerEquips>(this);
  // A piece equipped, released or composed redraws the list where it is.
  EventHandlerExtensions::BindEvent<Data::Target::HeroInventory>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->Rebuild();
      },
      EventBind::OpenAndClose);
}

// The order is remembered because inventory events call Rebuild without one. Only this path
// scrolls back to the start; an event leaves the scroll position alone.
void UiLockerEquips::SetContent(LockerInventorySort sort) {
  _sort = sort;
  Rebuild();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

// Hands every shown card back to the pool and draws the list afresh, so cards are reused from one
// redraw to the next and only a longer list needs more of them.
void UiLockerEquips::Rebuild() {
  for (const auto& card : _itemList) {
    if (card && _item) _item->RestoreToPool(card);
  }
  _itemList.clear();
  _itemIds.clear();
  // This check follows the clearing, so a frame without a card template ends up with an empty
  // list.
  if (!_item) return;
  for (const auto* equip : SortedLockerEquips(static_cast<int32_t>(LockerRow::KindType::CommanderEquipment), _sort)) {
    auto card = _item->GetReferenceInPool();
    if (!card) continue;
    // A card used before already sits under the right parent; a new one is attached and its scale
    // set back to 1.
    if (card->transform()->parent() != tableTrans) {
      card->transform()->SetParent(tableTrans, false);
      card->transform()->localScale({1, 1, 1});
    }
    card->sceneObject()->SetActive(true);
    // Pooled cards keep their old place among the siblings. Moving each to the end in turn makes
    // the sibling order equal the sort order.
    card->transform()->SetAsLastSibling();
    card->SetCommanderEquip(equip->id);
    // The tap gets its own copy of the id, since the piece behind the pointer may be gone from the
    // inventory by then.
    const std::string id = equip->id;
    LockerX::SetClickEvent(card->sceneObject()->GetComponent<Widgets::Button>(), [id] { OnClickEquip(id); });
    _itemList.push_back(card);
    // Ids and cards are added together and a missing card adds neither, so the same index means
    // the same piece in both lists.
    _itemIds.push_back(id);
  }
  if (table) table->Reposition();
}

// Looks the piece up again by id, as the inventory may have changed since the card was drawn. A
// missing piece, a missing row or a code that is not commander equipment is logged and opens
// nothing.
void UiLockerEquips::OnClickEquip(const std::string& equipId) {
  auto inventory = Data::Manager::Common::HeroInventory();
  const auto* equip = inventory ? inventory->GetEquipItem(equipId) : nullptr;
  const LockerRow* row = equip ? Zov::Table::Manager::item_base.GetItem(equip->item_key) : nullptr;
  if (!row || !LockerRow::isEquipCommanderCode(row->CODE)) {
    Debug::LogError("invald equip code");
    return;
  }
  // The equipment popup belongs to the commander's screens above this page.
  ZOV_CALL_SEAM(LockerSeamsOf().OpenEquipCommander, equipId);
}

void UiLockerEquips::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeEquip);
  v(uiscrollview);
  v(table);
  v(tableTrans);
  for (auto& card : _itemList) v(card);
}

// ---- captain equipment tab ----

UiLockerEquipsCaptain::UiLockerEquipsCaptain(const UiLockerEquipsCaptain& other)
    : UiFrame(other),
      widgetEquips(other.widgetEquips),
      equipcaptainItem(other.equipcaptainItem),
      uiscrollview(other.uiscrollview),
      table(other.table) {}

void UiLockerEquipsCaptain::Awake() {
  UiFrame::Awake();
  // This tab clones its cards from the template in Rebuild and keeps the spare ones in _poolItems,
  // so here the template only has to be hidden.
  if (equipcaptainItem) equipcaptainItem->sceneObject()->SetActive(false);
  auto self = Engine::Ref<UiLockerEquipsCaptain>(this);
  EventHandlerExtensions::BindEvent<Data::Target::HeroInventory>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->Rebuild();
      },
      EventBind::OpenAndClose);
}

// Stores the order for later event redraws, rebuilds and scrolls back to the start; returning the
// tab lets calls be chained.
UiLockerEquipsCaptain& UiLockerEquipsCaptain::SetSortType(LockerInventorySort sort) {
  _sort = sort;
  Rebuild();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
  return *this;
}

// Parks every shown card in _poolItems, then fills the list from there and clones the template
// only when no spare is left. Going from 3 pieces to 5 reuses 3 cards and makes 2.
void UiLockerEquipsCaptain::Rebuild() {
  while (!_visibleItems.empty()) {
    auto card = _visibleItems.front();
    _visibleItems.erase(_visibleItems.begin());
    if (!card) continue;
    DevKit_::UI_::ParkOwnClone(card);
    // Parked cards move out from under the table, so that its children are only the cards in use.
    if (widgetEquips) card->transform()->SetParent(widgetEquips->transform(), false);
    _poolItems.push_back(card);
  }
  const int32_t sort = static_cast<int32_t>(_sort);
  // A value outside the enum, which a cast from a menu index could produce, leaves the list empty,
  // since the old cards are parked by now.
  if (sort < 0 || sort > static_cast<int32_t>(LockerInventorySort::EquipmentSet)) return;
  auto self = Engine::Ref<UiLockerEquipsCaptain>(this);
  for (const auto* equip : SortedLockerEquips(static_cast<int32_t>(LockerRow::KindType::Equipment), _sort)) {
    Engine::Ref<Content::UiEquipCaptain> card;
    if (!_poolItems.empty()) {
      card = _poolItems.back();
      _poolItems.pop_back();
    } else if (equipcaptainItem) {
      card = Engine::Instantiate(equipcaptainItem);
    }
    if (!card) continue;
    // The card is recorded as soon as it is taken, so the next Rebuild can find it and park it.
    _visibleItems.push_back(card);
    const auto t = card->transform();
    // The card comes from the parking widget or straight from the template, so position, rotation
    // and scale are all reset under the new parent.
    t->SetParent(table ? table->transform() : transform(), false);
    t->localPosition({0, 0, 0});
    t->localRotation(Engine::Quaternion::identity());
    t->localScale({1, 1, 1});
    // Counterpart of the ParkOwnClone call above: each parked card has to pass through here before
    // it is filled again.
    DevKit_::UI_::HandOutOwnClone(card);
    card->SetEquipWithMountCheckIcon(equip);

    // The action is set anew on each use and goes through the tab reference, so a tap after the
    // tab is gone does nothing.
    card->SetClickAction([self](const std::string& id, int32_t key, int32_t grade) {
      if (self) self->OnClickEquipCaptainItem(id, key, grade);
    });
  }
  if (table) {
    table->Reposition();
    table->repositionNow = true;
  }
}

// Only the id is needed to open the popup; key and grade are there because the card's click action
// passes them.
void UiLockerEquipsCaptain::OnClickEquipCaptainItem(const std::string& equipId, int32_t, int32_t) {
  if (equipId.empty()) return;
  // The captain equipment popup belongs to the commander's screens above this page.
  ZOV_CALL_SEAM(LockerSeamsOf().OpenEquipCaptain, equipId);
}

void UiLockerEquipsCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetEquips);
  v(equipcaptainItem);
  v(uiscrollview);
  v(table);
  // Shown and parked cards are both visited, because a card is in just one of the two lists at a
  // time.
  for (auto& card : _visibleItems) v(card);
  for (auto& card : _poolItems) v(card);
}

// ---- material tab ----

LockerMaterials::UiLockerMaterials(const UiLockerMaterials& other)
    : UiFrame(other), itemMaterial(other.itemMaterial), uiscrollview(other.uiscrollview), table(other.table) {}

void LockerMaterials::Awake() {
  UiFrame::Awake();
  // Same arrangement as the commander tab: cards go under the table or, without one, under the
  // frame, and the template is hidden once the pool has it.
  tableTrans = table ? table->transform() : transform();
  if (itemMaterial) {
    _item = std::make_shared<Vantel::Framework::ObjectPool<Content::UiItem, void>>(itemMaterial);
    itemMaterial->sceneObject()->SetActive(false);
  }
  auto self = Engine::Ref<LockerMaterials>(this);
  // A gained or used item redraws the list where it is scrolled to.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->Rebuild();
      },
      EventBind::OpenAndClose);
}

// Pairs each material's table row with the count held. Empty entries, ids without a row and items
// that are not materials are left out; without an inventory the list is empty.
std::vector<std::pair<const LockerRow*, int64_t>> LockerMaterials::SortedMaterials(LockerInventorySort sort) {
  std::vector<std::pair<const LockerRow*, int64_t>> out;
  auto inventory = Data::Manager::Common::Inventory();
  if (!inventory) return out;
  for (const auto& [id, item] : inventory->Items) {
    if (!item) continue;
    // The inventory is keyed by item key, so the id leads straight to the table row after
    // narrowing to 32 bits.
    const LockerRow* row = Zov::Table::Manager::item_base.GetItem(static_cast<int32_t>(id));
    if (row && LockerIsMaterial(*row)) out.emplace_back(row, item->Count);
  }
  // The sort looks only at the row; counts travel along in the pair and do not affect the order.
  std::stable_sort(out.begin(), out.end(), [sort](const auto& a, const auto& b) {
    return LockerSortKeys(*a.first, sort) < LockerSortKeys(*b.first, sort);
  });
  return out;
}

// As on the commander tab, the order is kept for event redraws and only this call resets the
// scroll position.
void LockerMaterials::SetContent(LockerInventorySort sort) {
  _sort = sort;
  Rebuild();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

void LockerMaterials::Rebuild() {
  for (const auto& card : _itemList) {
    DevKit_::UI_::ParkOwnClone(card);
    if (card && _item) _item->RestoreToPool(card);
  }
  _itemList.clear();
  // Without a card template nothing can be drawn; the old cards are already given back at this
  // point.
  if (!_item) return;
  for (const auto& [row, count] : SortedMaterials(_sort)) {
    auto card = _item->GetReferenceInPool();
    if (!card) continue;
    if (card->transform()->parent() != tableTrans) {
      card->transform()->SetParent(tableTrans, false);
      card->transform()->localScale({1, 1, 1});
    }
    // A card (and the icon it keeps) shows nothing of the material it last
    // stood for, such as the look an item whose row is gone does not set.
    DevKit_::UI_::HandOutOwnClone(card);
    card->transform()->SetAsLastSibling();
    card->SetCount(row->KEY, count);
    // The tap passes only the item key to a static method, so it does not depend on this frame or
    // on the inventory entry.
    card->OnClickAction([](int32_t key) { OnClickMaterial(key); });
    _itemList.push_back(card);
  }
  // The layout is done once, after all cards are in place.
  if (table) table->Reposition();
}

// A plain material opens the manufacture popup for its row, while a captain material has only a
// message box with its name in brackets above its description. Other kinds do nothing.
void LockerMaterials::OnClickMaterial(int32_t key) {
  const LockerRow* row = Zov::Table::Manager::item_base.GetItem(key);
  if (!row) return;
  if (row->Kind() == LockerRow::KindType::Material) {
    if (auto popup = Zov::UI_::OpenPopUp<Module::Manufacture::Popup::UiPopupManufactureProcess>()) popup->SetContent(row);
  } else if (row->Kind() == LockerRow::KindType::MaterialCaptain) {
    Zov::UI::OpenMessageBoxOk("[" + row->NAME() + "]\n" + row->DESC());
  }
}

void LockerMaterials::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemMaterial);
  v(uiscrollview);
  v(table);
  v(tableTrans);
  for (auto& card : _itemList) v(card);
}

// ---- page ----

void LockerPage::InitializePage() {
  UiShellPageForZov::InitializePage();
  LockerX::SetLocalized(labelSort, kTextSort);
  _sortString.clear();
  for (size_t i = 0; i < std::size(kLockerSortNames); ++i) {
    // The translated names are kept, as the current-order label reuses them after each tab change
    // or choice, and their number is the upper limit for a menu index in OnSortChoice.
    _sortString.push_back(ToLocalize(kLockerSortNames[i]));
    // A layout with fewer slot labels than names fills just the ones it has.
    if (i < labelSlot.size()) LockerX::SetText(labelSlot[i], _sortString.back());
  }
  auto self = Engine::Ref<LockerPage>(this);
  for (size_t i = 0; i < buttonSlot.size(); ++i) {
    // The index is captured by value, so each button reports its own position; capturing it by
    // reference would leave it dangling once the loop ends.
    LockerX::SetClickEvent(buttonSlot[i], [self, i] {
      if (self) self->OnSortChoice(static_cast<int>(i));
    });
  }
  // The open menu sits over the list: its panels are numbered again each time.
  if (toggleOnoff) {
    toggleOnoff->OnToggleChange.AddListener([self](bool) {
      if (self) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(self.Get()));
    });
  }
  if (togglegroup) {
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnTabChange(index);
    });
  }
  const Engine::Ref<Widgets::Label> tabs[][2] = {
      {labelTab1On, labelTab1Off}, {labelTab2On, labelTab2Off}, {labelTab3On, labelTab3Off}};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    // Both labels of a tab, for its on and off look, get the same caption.
    for (const auto& label : tabs[i]) LockerX::SetLocalized(label, kLockerTabNames[i]);
  }
  _sortIndex = 0;
  // The loop above has just added the names, so there is a first one to show.
  LockerX::SetText(labelCurrent, _sortString.front());
}

// Without a toggle group the tab is opened directly. With one, OnTabChange is reached through the
// listener set in InitializePage, so that has to run first.
void LockerPage::SetContent(LockerInventoryType type) {
  const int index = static_cast<int>(type);
  if (!togglegroup) {
    OnTabChange(index);
    return;
  }
  togglegroup->Select(index, true);
  togglegroup->ExecuteOnToggleChange(index, true);
}

void LockerPage::CloseSortMenu() {
  if (toggleOnoff) toggleOnoff->SetToggle(false, true);
}

// Each tab change starts over in the type order: the label, the stored index and the newly opened
// frame are all reset, so a choice made on one tab does not carry over.
void LockerPage::OnTabChange(int index) {
  _currentType = static_cast<LockerInventoryType>(index);
  _sortIndex = 0;
  LockerX::SetText(labelCurrent, _sortString.empty() ? std::string() : _sortString.front());
  CloseSortMenu();
  // The fourth menu entry is offered on the captain tab alone. The size check comes first because
  // the layout may hold fewer buttons.
  if (buttonSlot.size() > 3 && buttonSlot[3]) {
    buttonSlot[3]->sceneObject()->SetActive(_currentType == LockerInventoryType::EquipmentCaptain);
  }
  switch (_currentType) {
    case LockerInventoryType::Material:
      // The opened frame is kept so that a later sort choice can reach it; it is tested because
      // opening may give none.
      _materials = OpenUiFrame<LockerMaterials>(true);
      if (_materials) _materials->SetContent(LockerInventorySort::Type);
      break;
    case LockerInventoryType::Equipment:
      _equips = OpenUiFrame<UiLockerEquips>(true);
      if (_equips) _equips->SetContent(LockerInventorySort::Type);
      break;
    case LockerInventoryType::EquipmentCaptain:
      _equipsCaptain = OpenUiFrame<UiLockerEquipsCaptain>(true);
      if (_equipsCaptain) _equipsCaptain->SetSortType(LockerInventorySort::Type);
      break;
    default:
      break;
  }
}

void LockerPage::OnSortChoice(int index) {
  // A layout may have more buttons than there are names. With four names, index 4 stops here
  // before it can read past the end.
  if (index < 0 || index >= static_cast<int>(_sortString.size())) return;
  _sortIndex = index;
  LockerX::SetText(labelCurrent, _sortString[static_cast<size_t>(index)]);
  const auto sort = static_cast<LockerInventorySort>(index);
  // Frames of tabs visited earlier may still be referenced, so the current type decides which one
  // is sorted again.
  if (_currentType == LockerInventoryType::Material && _materials) _materials->SetContent(sort);
  if (_currentType == LockerInventoryType::Equipment && _equips) _equips->SetContent(sort);
  if (_currentType == LockerInventoryType::EquipmentCaptain && _equipsCaptain) _equipsCaptain->SetSortType(sort);
  // The menu closes after every valid choice, also when the same order is picked again.
  CloseSortMenu();
}

void LockerPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(togglegroup);
  for (auto* r : {&labelTab1On, &labelTab1Off, &labelTab2On, &labelTab2Off, &labelTab3On, &labelTab3Off, &labelSort,
                  &labelCurrent}) {
    v(*r);
  }
  v(toggleOnoff);
  // The three tab frames are visited along with the widgets, since the page keeps references to
  // them after opening.
  v(_equips);
  v(_equipsCaptain);
  for (auto& b : buttonSlot) v(b);
  for (auto& l : labelSlot) v(l);
  v(_materials);
}

}  // namespace Zov::Scene::Ui::Content::Locker
