/*
 * Fills the slots of a recipe from the player's stock and runs the popups that change a slot or
 * choose the equipment to consume. SetContent resets the frame for one result item, then
 * UpdateConsumeItem gives each slot a material, deducting from a private copy of the inventory so
 * that one stack is not promised twice. A click opens a picker, the picker calls back into the
 * frame, and the frame stores the choice before telling its owner through a callback without
 * arguments. The owner then reads the choice back. Pickers recycle their rows through a pool, so
 * each SetContent first returns the rows shown before.
 */
#include "screens/commander/crafting/ui_crafting_production_combine.h"

#include <algorithm>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using Combine = UiCraftingProductionCombine;
using PickMaterial = Popup::UiPopupCraftingPickMaterial;
using PickMaterialRow = Popup::UiFrameCraftingPickMaterialItem;
using PickItem = Popup::UiPopupCraftingPickItem;
using PickEquip = UiPopupCraftingPickEquip;
using Zov::Extension::ToLocalize;
namespace CombineText = Zov::Scene::Ui::Extension;

// Initialising this constant runs the lambda, which registers the five types as a side effect; the
// value itself carries nothing. The quoted names are lookup keys separate from the members, so
// renaming a member does not require changing its string.
const bool kCombineTypes = [] {
  Engine::TemplateTypes::Register<Combine>(Combine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelMaterialItem", &Combine::labelMaterialItem)
      .Field("itemMaterial", &Combine::itemMaterial)
      .Field("widgetItemSlotSelected", &Combine::widgetItemSlotSelected)
      .Field("labelResultLevel", &Combine::labelResultLevel)
      .Field("labelResultName", &Combine::labelResultName)
      .Field("itemResult", &Combine::itemResult)
      .Field("buttonCunsumeEquipItem", &Combine::buttonCunsumeEquipItem)
      .Field("labelConsumeLv", &Combine::labelConsumeLv)
      .Field("labelConsumeName", &Combine::labelConsumeName)
      .Field("itemConsumeEquipItem", &Combine::itemConsumeEquipItem)
      .Field("spriteAdd", &Combine::spriteAdd);
  Engine::TemplateTypes::Register<PickMaterialRow>(PickMaterialRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemMaterial", &PickMaterialRow::itemMaterial)
      .Field("buttonMove", &PickMaterialRow::buttonMove)
      .Field("labelMoveButton", &PickMaterialRow::labelMoveButton);
  Engine::TemplateTypes::Register<PickMaterial>(PickMaterial::FullName)
      .Inherits<PopupContent>()
      .Field("widgetContainer", &PickMaterial::widgetContainer)
      .Field("labelName", &PickMaterial::labelName)
      .Field("widgetMaterials", &PickMaterial::widgetMaterials)
      .Field("uiframeMaterial", &PickMaterial::uiframeMaterial)
      .Field("grid", &PickMaterial::grid);
  Engine::TemplateTypes::Register<PickItem>(PickItem::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &PickItem::buttonClose)
      .Field("labelPopupName", &PickItem::labelPopupName)
      .Field("labelDescription", &PickItem::labelDescription)
      .Field("buttonMove", &PickItem::buttonMove)
      .Field("labelMoveButton", &PickItem::labelMoveButton)
      .Field("buttonConfirm", &PickItem::buttonConfirm)
      .Field("labelConfirmButton", &PickItem::labelConfirmButton);
  Engine::TemplateTypes::Register<PickEquip>(PickEquip::FullName)
      .Inherits<PopupContent>()
      .Field("labelNeedDesc", &PickEquip::labelNeedDesc)
      .Field("labelEmpty", &PickEquip::labelEmpty)
      .Field("equip", &PickEquip::equip)
      .Field("uiscrollview", &PickEquip::uiscrollview)
      .Field("grid", &PickEquip::grid);
  return true;
}();

template <class T>
void ShowCombinePart(const Engine::Ref<T>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

// Takes `units` from the first working-copy entry of the key.
void TakeUnits(CraftingMaterialList& list, int32_t key, int32_t units) {
  for (auto& entry : list) {
    if (entry && entry->Id == key) {
      // Writes through the shared pointer, so the list must hold copies of its own, as
      // GetInventoryItemList makes them. Passing the live inventory entries would change the
      // player's stock on screen.
      entry->Count = Zov::Number::ClampTo<int32_t>(Zov::Number::Subtract(entry->Count, units));
      return;
    }
  }
}

// Runs once, at the popup's next close: pooled popups are opened again by
// other callers.
void OnNextClose(const Engine::Ref<Vantel::Framework::UI::UiFrame>& popup, std::function<void()> run) {
  if (!popup) return;
  // The listener's id exists only once AddListener has returned, so the listener gets a shared box
  // that is filled in afterwards.
  auto handle = std::make_shared<Engine::EngineEvent<>::Handle>(0);
  Engine::Ref<Vantel::Framework::UI::UiFrame> target = popup;
  // The captures of a non-mutable lambda are const, so the function is kept behind a pointer, from
  // which it can still be moved out.
  auto pending = std::make_shared<std::function<void()>>(std::move(run));
  *handle = popup->OnCloseEvent.AddListener([target, handle, pending] {
    // Taking the listener off destroys these captures: copy what is needed first.
    auto once = std::move(*pending);
    const auto self = target;
    const auto id = *handle;
    // The popup's event holds a reference to the popup itself through the capture; removing the
    // listener also ends that cycle.
    if (self) self->OnCloseEvent.RemoveListener(id);
    // Runs last, when the listener is already gone, so the callback may open the same popup again
    // and register a new listener.
    if (once) once();
  });
}

void ShowPickAcquire(int32_t itemKey) {
  if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(itemKey);
}

}  // namespace

// ---- combine frame ----

void Combine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& l : labelMaterialItem) v(l);
  for (auto& i : itemMaterial) v(i);
  for (auto& s : widgetItemSlotSelected) v(s);
  v(labelResultLevel), v(labelResultName), v(itemResult), v(buttonCunsumeEquipItem), v(labelConsumeLv),
      v(labelConsumeName), v(itemConsumeEquipItem), v(spriteAdd);
}

void Combine::Awake() {
  UiFrame::Awake();
  (void)kCombineTypes;
  // The marks start hidden; OnSelectMaterialItem shows one while its picker is open.
  for (auto& s : widgetItemSlotSelected) ShowCombinePart(s, false);
  Engine::Ref<Combine> self(this);
  CombineText::SetClickEvent(buttonCunsumeEquipItem, [self] {
    if (self) self->OnClickConsumeEquip();
  });
}

void Combine::OnClickConsumeEquip() {
  // A level 1 result consumes no equipment, so there is nothing to pick.
  if (!_resultItem || _resultItem->LEVEL == 1) return;
  auto popup = UI_::OpenPopUp<PickEquip>(false, true);
  if (!popup) return;
  // The consumed piece is one step lower. A level 20 result gives 20 - 5 = 15, but level 5 would
  // give 0, so it is mapped to level 1.
  const int32_t level = _resultItem->LEVEL == 5 ? 1 : _resultItem->LEVEL - 5;
  Engine::Ref<Combine> self(this);
  // The result's own level goes along as the second level the picker accepts, and the current id
  // goes along so that the picker leaves that piece out.
  popup->SetContent(level, _resultItem->LEVEL, _selectedEquipId, [self](const std::string& id) {
    if (self) self->OnSelectEquipItem(id);
  });
}

// Accepts a null item, which empties the name, level and icon and leaves every slot locked,
// because there is no recipe row.
void Combine::SetContent(const Table::item_baseTableItem* resultItem, std::function<void()> onSelectMaterial,
                         std::function<void()> onSelectEquip) {
  _resultItem = resultItem;
  _onSelectMaterial = std::move(onSelectMaterial);
  _onSelectEquip = std::move(onSelectEquip);
  _combineItem = resultItem ? Table::Manager::item_combine.GetItemByRESULT(resultItem->KEY) : nullptr;
  for (auto& slot : itemMaterial) {
    if (slot) slot->Empty();
  }
  if (itemResult) itemResult->Set(resultItem ? resultItem->KEY : 0);
  CombineText::SetText(labelResultName, resultItem ? resultItem->NAME() : std::string());
  CombineText::SetText(labelResultLevel, resultItem ? CombineText::ToLevel(resultItem->LEVEL) : std::string());
  // This already calls the new equipment callback, before the material choices below are reset.
  // The callback must therefore not expect SelectMaterial to match the new item yet.
  OnSelectEquipItem(std::string());
  // Drops the picks of the previous recipe. A key of 0 means "not chosen yet", which lets
  // UpdateConsumeItem pick a material for the slot.
  _selectMaterial.assign(itemMaterial.size(), SelectItemData{});
  if (buttonCunsumeEquipItem) buttonCunsumeEquipItem->sceneObject()->SetActive(resultItem && resultItem->LEVEL != 1);
  UpdateConsumeItem();
  Engine::Ref<Combine> self(this);
  // Runs a frame later, when this frame may already be gone, hence the test of self.
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(self));
  });
}

// Walks the slots in order and takes each need from a fresh stock copy. With two slots that both
// need 6 of one code and a single stack of 10, the first slot leaves 4, so the second cannot
// choose that stack and falls back to a placeholder.
void Combine::UpdateConsumeItem() {
  _inventoryMaterials = GetInventoryItemList();
  auto inventory = Data::Manager::Common::Inventory();
  const int32_t count = _combineItem ? _combineItem->CombineCount() : 0;
  Engine::Ref<Combine> self(this);
  for (size_t b = 0; b < itemMaterial.size(); ++b) {
    const auto& slot = itemMaterial[b];
    const Engine::Ref<Widgets::Label> label = b < labelMaterialItem.size() ? labelMaterialItem[b] : Engine::Ref<Widgets::Label>();
    // Has to come before the reference below is taken, since a resize may move the elements.
    if (b >= _selectMaterial.size()) _selectMaterial.resize(b + 1);
    auto& entry = _selectMaterial[b];
    // Slots beyond the recipe's count are locked and their entry is left alone, so after a reset
    // SelectMaterial reports 0 for them.
    if (static_cast<int32_t>(b) >= count || !_combineItem) {
      if (slot) {
        slot->Lock(true);
        slot->SetGrayScaler(false);
      }
      CombineText::SetText(label, std::string());
      CombineText::SetColorEnough(label);
      continue;
    }
    const int32_t code = _combineItem->GetCombineKey(static_cast<int32_t>(b));
    const int32_t need = _combineItem->GetCombineValue(static_cast<int32_t>(b));
    int32_t owned = 0;
    bool shortOfStock = false;
    // Captures the recipe's code and the slot number by value and ignores the key the icon passes,
    // so the picker always opens for the slot's code, whichever grade is shown.
    auto onClick = [self, code, b](int32_t) {
      if (self) self->OnSelectMaterialItem(code, static_cast<int32_t>(b));
    };
    if (slot) slot->Lock(false);
    // A key that is already set is kept even when stock is short; the slot then only turns grey.
    // The count is read before the units are taken, because afterwards it would no longer include
    // this slot's own share.
    if (entry.itemKey != 0) {
      owned = GetItemCount(_inventoryMaterials, entry.itemKey);
      TakeUnits(_inventoryMaterials, entry.itemKey, need);
    } else if (const int32_t key = GetHighestMaterial(&_inventoryMaterials, code, need); key != 0) {
      owned = GetItemCount(_inventoryMaterials, key);
      entry = SelectItemData{key, need};
      if (slot) slot->Set(key);
      TakeUnits(_inventoryMaterials, key, need);
    } else {
      // With no sufficient stack, the first table row of the code stands in so that the slot still
      // shows what is needed. Its key is stored, so later passes treat it like a picked one until
      // another is picked or SetContent runs.
      const auto* first = Table::Manager::item_base.GetItemCodeFirst(code);
      entry = SelectItemData{first ? first->KEY : 0, need};
      if (slot) slot->Set(entry.itemKey);
      shortOfStock = true;
    }
    if (slot) {
      if (entry.itemKey != 0) slot->Set(entry.itemKey);
      slot->OnClickAction(onClick);
    }
    const bool lacking = owned < need || shortOfStock;
    if (slot) slot->SetGrayScaler(lacking);
    // The label shows the full stock, while the colour follows what earlier slots left over. If
    // two slots hold the same key, need 6 each and 10 are owned, both read 10/6 but only the first
    // counts as enough.
    const int32_t held = inventory ? inventory->GetItemCount(entry.itemKey) : 0;
    CombineText::SetText(label, Zov::Text::Format("{0}/{1}", held, need));
    if (lacking) {
      CombineText::SetColorNotEnough(label);
    } else {
      CombineText::SetColorGreenEnough(label);
    }
  }
}

// Changes only the grade drawn on the result icon; the chosen materials and equipment stay as they
// are.
void Combine::SetResultItemGrade(int32_t grade) {
  if (itemResult && _resultItem) itemResult->SetGrade(_resultItem->KEY, grade);
}

// An empty id clears the choice. The icon and labels are emptied first, so an id that is not found
// in the inventory leaves a blank slot instead of the previous piece.
void Combine::OnSelectEquipItem(const std::string& id) {
  _selectedEquipId = id;
  if (itemConsumeEquipItem) itemConsumeEquipItem->Empty();
  CombineText::SetText(labelConsumeLv, std::string());
  CombineText::SetText(labelConsumeName, std::string());
  const bool aboveFirst = _resultItem && _resultItem->LEVEL > 1;
  if (aboveFirst && !id.empty()) {
    auto heroInventory = Data::Manager::Common::HeroInventory();
    if (const auto* equip = heroInventory ? heroInventory->GetEquipItem(id) : nullptr) {
      if (itemConsumeEquipItem) itemConsumeEquipItem->SetGrade(equip->item_key, equip->grade);
      const auto* row = Table::Manager::item_base.GetItem(equip->item_key);
      CombineText::SetText(labelConsumeLv, row ? CombineText::ToLevel(row->LEVEL) : std::string());
      CombineText::SetText(labelConsumeName, row ? row->NAME() : std::string());
    }
  }
  // The add sign appears only where equipment can be consumed and none is chosen. The callback
  // that follows fires for a cleared choice as well.
  ShowCombinePart(spriteAdd, aboveFirst && id.empty());
  if (_onSelectEquip) _onSelectEquip();
}

void Combine::OnSelectMaterialItem(int32_t combineCode, int32_t index) {
  if (index < 0) return;
  const size_t slotIndex = static_cast<size_t>(index);
  if (slotIndex < widgetItemSlotSelected.size()) ShowCombinePart(widgetItemSlotSelected[slotIndex], true);
  auto popup = UI_::OpenPopUp<PickMaterial>();
  _selectInventoryMaterials = GetInventoryItemList();
  for (auto& entry : _selectInventoryMaterials) {
    for (size_t other = 0; other < _selectMaterial.size(); ++other) {
      // The slot being edited is skipped, so its own current units still count as available in the
      // picker. If one other slot uses 6 of a stack of 10, the picker shows 4.
      if (other == slotIndex || _selectMaterial[other].itemKey != entry->Id) continue;
      entry->Count = Zov::Number::ClampTo<int32_t>(Zov::Number::Subtract(entry->Count, _selectMaterial[other].useCount));
      break;
    }
  }
  if (!popup) return;
  Engine::Ref<Combine> self(this);
  popup->SetContent(kPickOffset, combineCode, index, _selectInventoryMaterials, [self](int32_t key, int32_t slot) {
    if (self) self->OnSelectMaterial(key, slot);
  });
  // Tied to closing and not to picking, so the mark also goes away when the popup is dismissed
  // without a choice.
  OnNextClose(popup, [self, slotIndex] {
    if (self && slotIndex < self->widgetItemSlotSelected.size()) {
      ShowCombinePart(self->widgetItemSlotSelected[slotIndex], false);
    }
  });
}

void Combine::OnSelectMaterial(int32_t key, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= _selectMaterial.size()) return;
  if (static_cast<size_t>(index) < itemMaterial.size() && itemMaterial[index]) itemMaterial[index]->Set(key);
  // Only the key changes; useCount keeps the slot's need, which the recipe sets and which is the
  // same for each grade.
  _selectMaterial[index].itemKey = key;
  // The key must be stored before this call, because the owner reads it back through
  // SelectMaterial. The slot's label, colour and stock copy follow in the next step.
  if (_onSelectMaterial) _onSelectMaterial();
  UpdateConsumeItem();
}

// The position in the list is the slot number, so keys of 0 are kept and not filtered out.
std::vector<int32_t> Combine::SelectMaterial() const {
  std::vector<int32_t> keys;
  keys.reserve(_selectMaterial.size());
  for (const auto& entry : _selectMaterial) keys.push_back(entry.itemKey);
  return keys;
}

CraftingMaterialList Combine::GetInventoryItemList() {
  CraftingMaterialList copy;
  auto inventory = Data::Manager::Common::Inventory();
  if (!inventory) return copy;
  for (const auto& item : inventory->GetMaterialItems()) {
    if (!item) continue;
    // A new Item per entry, and not a shared pointer to the old one, lets callers lower counts
    // without touching the real inventory.
    auto entry = std::make_shared<Data::Target::Item>();
    entry->Id = item->Id;
    entry->Count = item->Count;
    entry->IsNew = item->IsNew;
    entry->ExpireTime = item->ExpireTime;
    copy.push_back(entry);
  }
  return copy;
}

// Returns the highest-grade material of the code whose single entry covers the need, or 0 if there
// is none; entries are not added together. For a need of 5, with 4 of grade 3 and 9 of grade 2, it
// returns the grade 2 key.
int32_t Combine::GetHighestMaterial(const CraftingMaterialList* list, int32_t combineCode, int32_t needCount) {
  if (!list) return 0;
  int32_t best = 0;
  int32_t bestGrade = 0;
  for (const auto& entry : *list) {
    if (!entry || entry->Count < needCount || !Table::item_baseTableItem::IsEqualMaterial(combineCode, entry->Id)) {
      continue;
    }
    const auto* row = Table::Manager::item_base.GetItem(entry->Id);
    // The test for 0 lets the first match in whatever its grade. A later entry needs a strictly
    // higher grade, so on a tie the earlier one stays.
    if (row && (best == 0 || row->GRADE > bestGrade)) {
      best = entry->Id;
      bestGrade = row->GRADE;
    }
  }
  return best;
}

// Expects each key once in the list: this keeps the last match, while TakeUnits lowers the first.
// An absent key counts as 0.
int32_t Combine::GetItemCount(const CraftingMaterialList& list, int32_t itemKey) {
  int32_t count = 0;
  for (const auto& entry : list) {
    if (entry && entry->Id == itemKey) count = entry->Count;
  }
  return count;
}

// ---- pick-material rows ----

namespace Popup {

void PickMaterialRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemMaterial), v(buttonMove), v(labelMoveButton);
}

// The handlers are installed once and read the key and callbacks at click time, so a recycled row
// needs only new values from the setters.
void PickMaterialRow::Awake() {
  UiFrame::Awake();
  CombineText::SetLocalized(labelMoveButton, kTextMove);
  Engine::Ref<PickMaterialRow> self(this);
  if (itemMaterial) {
    // The key this row was given is the one it shows (the icon may not be loaded yet).
    itemMaterial->OnClickAction([self](int32_t) {
      if (self && self->_onSelect) self->_onSelect(self->_itemKey);
    });
  }
  CombineText::SetClickEvent(buttonMove, [self] {
    if (self && self->_onMove) self->_onMove(self->_itemKey);
  });
}

PickMaterialRow& PickMaterialRow::SetItemKey(int32_t itemKey, int32_t count) {
  _itemKey = itemKey;
  if (itemMaterial) itemMaterial->SetCount(itemKey, count);
  return *this;
}

PickMaterialRow& PickMaterialRow::SetOnSelect(KeyCallback onSelect) {
  _onSelect = std::move(onSelect);
  return *this;
}

PickMaterialRow& PickMaterialRow::SetOnMove(KeyCallback onMove) {
  _onMove = std::move(onMove);
  return *this;
}

// ---- pick-material popup ----

void PickMaterial::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetContainer), v(labelName), v(widgetMaterials), v(uiframeMaterial), v(grid);
  for (auto& r : _visibleItems) v(r);
  for (auto& r : _poolItems) v(r);
}

void PickMaterial::InitializePage() {
  PopupContent::InitializePage();
  // The row placed in the popup is only the template for clones, so it stays hidden.
  if (uiframeMaterial) uiframeMaterial->sceneObject()->SetActive(false);
  CombineText::SetLocalized(labelName, kTextName);
}

void PickMaterial::SetContent(float offset, int32_t combineCode, int32_t index, const CraftingMaterialList& items,
                              PickCallback callback) {
  // Without a stated minimum, rows from grade 1 upwards are listed.
  SetContent(offset, combineCode, index, 1, items, std::move(callback));
}

void PickMaterial::SetContent(float offset, int32_t combineCode, int32_t index, int32_t minGrade,
                              const CraftingMaterialList& items, PickCallback callback) {
  for (auto& row : _visibleItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    // Takes the row out from under the grid, so that rows waiting in the pool do not take up cells
    // in the new layout.
    row->transform()->SetParent(widgetMaterials ? widgetMaterials->transform() : transform(), false);
    _poolItems.push_back(row);
  }
  _visibleItems.clear();
  _onSelectPickMaterial = std::move(callback);
  _index = index;
  if (widgetContainer) widgetContainer->transform()->localPosition({0, offset, 0});
  std::vector<const Table::item_baseTableItem*> rows;
  // The rows come from the item table and not from the stock, so materials the player does not own
  // are listed too, with a count of 0 and a button leading to where they are obtained.
  for (const auto* row : Table::Manager::item_base.GetItemList(static_cast<Table::item_baseTableItem::CodeType>(combineCode))) {
    if (row && row->GRADE >= minGrade) rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->GRADE < b->GRADE; });
  Engine::Ref<PickMaterial> self(this);
  const auto parent = grid ? grid->transform() : transform();
  for (const auto* row : rows) {
    // The count comes from the caller's list, in which units used by another slot may already be
    // deducted.
    const int32_t count = UiCraftingProductionCombine::GetItemCount(items, row->KEY);
    Engine::Ref<PickMaterialRow> frame;
    if (!_poolItems.empty()) {
      frame = _poolItems.back();
      _poolItems.pop_back();
    }
    if (!frame && uiframeMaterial) frame = Engine::Instantiate(uiframeMaterial, parent);
    if (!frame) continue;
    // A pooled row was moved to another parent, so parent, position and scale are set again for
    // new and reused rows alike.
    frame->transform()->SetParent(parent, false);
    frame->transform()->localPosition({0, 0, 0});
    frame->transform()->localScale({1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(frame);
    frame->SetOnSelect([self](int32_t key) { if (self) self->OnSelectMaterial(key); })
        .SetOnMove([self](int32_t key) { if (self) self->OnMoveShortCutAccquire(key); })
        .SetItemKey(row->KEY, count);
    _visibleItems.push_back(frame);
  }
  // The layout needs the complete set of rows, so it runs once after the loop.
  if (grid) grid->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

void PickMaterial::OnSelectMaterial(int32_t itemKey) {
  auto inventory = Data::Manager::Common::Inventory();
  // Checks the live inventory, so clicking a row that is not owned does nothing and the popup
  // stays open.
  if (!inventory || !inventory->HasItem(itemKey)) return;
  // Callback and index are copied before closing, because the popup is pooled and its fields may
  // be replaced once it is closed.
  auto callback = _onSelectPickMaterial;
  const int32_t index = _index;
  Close();
  if (callback) callback(itemKey, index);
}

void PickMaterial::OnMoveShortCutAccquire(int32_t itemKey) {
  Close();
  ShowPickAcquire(itemKey);
}

// ---- pick-item popup ----

void PickItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelPopupName), v(labelDescription), v(buttonMove), v(labelMoveButton), v(buttonConfirm),
      v(labelConfirmButton);
}

void PickItem::InitializePage() {
  PopupContent::InitializePage();
  CombineText::SetLocalized(labelPopupName, kTextTitle);
  CombineText::SetLocalized(labelMoveButton, kTextMove);
  CombineText::SetLocalized(labelConfirmButton, kTextConfirm);
  Engine::Ref<PickItem> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  CombineText::SetClickEvent(buttonClose, close);
  // Confirm does the same as close. The move button leaves this popup open, and it reads the key
  // at click time, so SetItemKey can be called after this setup.
  CombineText::SetClickEvent(buttonConfirm, close);
  CombineText::SetClickEvent(buttonMove, [self] {
    if (self) ShowPickAcquire(self->_itemKey);
  });
}

PickItem& PickItem::SetItemKey(int32_t itemKey) {
  _itemKey = itemKey;
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  // The name goes in brackets above the description. A key without a table row still gives a text,
  // consisting of empty brackets and a line break.
  CombineText::SetText(labelDescription,
                       "[" + (row ? row->NAME() : std::string()) + "]\n" + (row ? row->DESC() : std::string()));
  return *this;
}

}  // namespace Popup

// ---- pick-equipment popup ----

void PickEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelNeedDesc), v(labelEmpty), v(equip), v(uiscrollview), v(grid);
  // Both the pooled and the shown icons are visited, since a pooled one is referenced from here
  // while it waits for reuse.
  for (auto& i : _item) v(i);
  for (auto& i : _itemList) v(i);
}

void PickEquip::InitializePage() {
  PopupContent::InitializePage();
  CombineText::SetLocalized(labelEmpty, kTextEmpty);
  if (equip) equip->sceneObject()->SetActive(false);
}

void PickEquip::SetContent(int32_t level, int32_t nextLevel, const std::string& selectedEquipId, EquipCallback callback) {
  _callback = std::move(callback);
  CombineText::SetText(labelNeedDesc, Zov::Text::Format(ToLocalize(kTextNeed), level, nextLevel));
  for (auto& icon : _itemList) {
    if (!icon) continue;
    DevKit_::UI_::ParkOwnClone(icon);
    _item.push_back(icon);
  }
  _itemList.clear();
  _shownIds.clear();

  // Holds only copied values, so sorting and building the icons do not depend on pointers into the
  // inventory.
  struct Candidate {
    std::string id;
    int32_t level;
    int32_t grade;
  };
  std::vector<Candidate> candidates;
  if (auto heroInventory = Data::Manager::Common::HeroInventory()) {
    for (const auto& [id, piece] : heroInventory->equips) {
      const auto* row = Table::Manager::item_base.GetItem(piece.item_key);
      // Two levels pass: for a level 10 result these are 5 and 10. The next test drops other kinds
      // of item and the piece already chosen.
      if (!row || (row->LEVEL != level && row->LEVEL != nextLevel)) continue;
      if (row->Kind() != Table::item_baseTableItem::KindType::CommanderEquipment || id == selectedEquipId) continue;
      candidates.push_back({id, row->LEVEL, piece.grade});
    }
  }
  ShowCombinePart(labelEmpty, candidates.empty());
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Lower level first, then lower grade. Level 10 grade 1, level 5 grade 3 and level 5 grade 2
    // come out as 5/2, 5/3, 10/1, so the least valuable pieces lead.
    return a.level != b.level ? a.level < b.level : a.grade < b.grade;
  });
  Engine::Ref<PickEquip> self(this);
  const auto parent = grid ? grid->transform() : transform();
  for (const auto& candidate : candidates) {
    Engine::Ref<UiEquip> icon;
    if (!_item.empty()) {
      icon = _item.back();
      _item.pop_back();
    }
    if (!icon && equip) {
      icon = Engine::Instantiate(equip, parent);
      if (icon) {
        icon->transform()->localScale({1, 1, 1});
        icon->transform()->localPosition({0, 0, 0});
      }
    }
    if (!icon) continue;
    DevKit_::UI_::HandOutOwnClone(icon);
    // The pool hands icons out from its end, so their old sibling order does not follow the sort;
    // moving each to the end in turn rebuilds it.
    icon->transform()->SetAsLastSibling();

    icon->SetEquipment(candidate.id);
    if (auto button = icon->GetComponent<Widgets::Button>()) {
      const std::string id = candidate.id;
      CombineText::SetClickEvent(button, [self, id] {
        if (self) self->OnClickEquip(id);
      });
    }
    _itemList.push_back(icon);
    // Pushed together with the icon, so the same index in both lists means the same piece.
    _shownIds.push_back(candidate.id);
  }
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (!self) return;
    if (self->grid) self->grid->Reposition();
    if (self->uiscrollview) self->uiscrollview->ResetPosition();
  });
}

void PickEquip::OnClickEquip(const std::string& id) {
  Engine::Ref<PickEquip> self(this);
  auto choose = [self, id] {
    if (!self) return;
    // Works on a copy, so the callback may replace the stored one while it runs. Unlike the
    // material picker, this popup calls back first and closes afterwards.
    auto callback = self->_callback;
    if (callback) callback(id);
    self->Close();
  };
  // A piece that is not worn can be chosen at once; a worn one needs consent and has to be taken
  // off first.
  if (!Data::Manager::Commander::IsEquipedId(id)) {
    choose();
    return;
  }
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextWorn), [id, choose, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    auto heroInventory = Data::Manager::Common::HeroInventory();
    // Looked up again when the answer arrives, as the inventory may have changed while the
    // question was open. If the piece or its table row is gone, nothing is sent.
    const auto* piece = heroInventory ? heroInventory->GetEquipItem(id) : nullptr;
    const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
    if (!row) return;
    // The choice is made in the reply handler and not right after sending, so the frame does not
    // receive the id while the request to take the piece off is still pending.
    Zov::Scene::Ui::SendFor(owner, std::make_shared<Net::Web::Protocol::CommanderUnequip>(std::to_string(row->CODE), id),
                            nullptr, [choose](Net::Web::Protocol::CommanderUnequip&) { choose(); });
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
