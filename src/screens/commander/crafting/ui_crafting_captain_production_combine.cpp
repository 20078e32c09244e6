/*
 * Shows the recipe of one captain equipment as material slots, part slots and a result icon, and
 * tells whether the inventory covers it. SetResultItem looks the recipe up, zeroes the selected
 * keys and calls Refresh, which fills the slots through SetMaterial and SetPartItem. A click on a
 * material opens a picker, whose choice comes back through OnSelectMaterial into SetMaterial and
 * then to the registered callback. The selected keys are what IsAbleCrafting judges, while the
 * shown keys tell a click which item its slot displays. Awake sizes these lists to the slots, so
 * it has to run before a recipe is set.
 */
#include "screens/commander/crafting/ui_crafting_captain_production_combine.h"

#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/crafting/ui_crafting_production_combine.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using CaptainCombine = UiCraftingCaptainProductionCombine;
namespace CaptainCombineText = Zov::Scene::Ui::Extension;

// Registration is a side effect of initializing this constant. Each string is the name its member
// is registered under, so the two have to be kept in step.
const bool kCaptainCombineTypes = [] {
  Engine::TemplateTypes::Register<CaptainCombine>(CaptainCombine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemMaterial", &CaptainCombine::itemMaterial)
      .Field("labelMaterialCount", &CaptainCombine::labelMaterialCount)
      .Field("spriteMaterialSelected", &CaptainCombine::spriteMaterialSelected)
      .Field("itemPart", &CaptainCombine::itemPart)
      .Field("labelPartCount", &CaptainCombine::labelPartCount)
      .Field("itemResult", &CaptainCombine::itemResult)
      .Field("labelResultName", &CaptainCombine::labelResultName)
      .Field("labelResultLevel", &CaptainCombine::labelResultLevel)
      .Field("spriteSetIcon", &CaptainCombine::spriteSetIcon);
  return true;
}();

// An index past the end gives an empty Ref, so the slot, label and mark lists may differ in length
// as long as callers test the result.
template <class T>
Engine::Ref<T> CaptainCombineAt(const std::vector<Engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i] : Engine::Ref<T>();
}

// Without an inventory the count is 0, so any positive need then reads as short.
int32_t HeldCount(int32_t itemKey) {
  auto inventory = Data::Manager::Common::Inventory();
  return inventory ? inventory->GetItemCount(itemKey) : 0;
}

// The held material of the code covering the need at the minimum grade or
// above, highest grade first (the first held among equal grades); else the
// code's first row in table order at that grade, held or not; else 0.
int32_t ChooseMaterial(int32_t code, int32_t need, int32_t minGrade) {
  // Zero stands for "nothing found yet". With a need of 5 and a minimum grade of 2, holding 8 of
  // grade 2, 6 of grade 4 and 3 of grade 5 gives the grade 4 row: the grade 5 entry fails the
  // count test first.
  int32_t best = 0;
  int32_t bestGrade = 0;
  if (auto inventory = Data::Manager::Common::Inventory()) {
    for (const auto& item : inventory->GetMaterialItems()) {
      if (!item || item->Count < need) continue;
      const auto* row = Table::Manager::item_base.GetItem(item->Id);
      if (!row || row->CODE != code || row->GRADE < minGrade) continue;
      if (best == 0 || row->GRADE > bestGrade) {
        best = row->KEY;
        bestGrade = row->GRADE;
      }
    }
  }
  if (best != 0) return best;
  // Falling back to a row that may not be held lets the slot show what is missing, with its count
  // in red, instead of staying blank.
  for (const auto& entry : Table::Manager::item_base.dicData) {
    const auto* row = entry.value;
    if (row && row->CODE == code && row->GRADE >= minGrade) return row->KEY;
  }
  return 0;
}

// One slot with owned against needed; greyed and red when short.
void ShowSlotCount(const Engine::Ref<UiItem>& slot, const Engine::Ref<Widgets::Label>& label, int32_t key,
                   int32_t need) {
  // Slots are reused between recipes, so lock, grey and colour are set both ways on each call.
  // Holding 3 of 5 gives a grey icon and the short colour; holding exactly 5 counts as enough.
  const int32_t held = HeldCount(key);
  if (slot) {
    slot->Lock(false);
    slot->Set(key);
  }
  CaptainCombineText::SetCountNeed(label, held, need, 0);
  const bool enough = held >= need;
  if (slot) slot->SetGrayScaler(!enough);
  if (enough) {
    CaptainCombineText::SetColorGreenEnough(label);
  } else {
    CaptainCombineText::SetColorNotEnough(label);
  }
}

// Takes the grey off as well, so a slot that was short under the last recipe does not stay grey
// once it is empty.
void ClearSlot(const Engine::Ref<UiItem>& slot, const Engine::Ref<Widgets::Label>& label) {
  if (slot) {
    slot->Empty();
    slot->Lock(true);
    slot->SetGrayScaler(false);
  }
  CaptainCombineText::SetText(label, std::string());
}

}  // namespace

// Hands the visitor each engine reference the frame holds, the open picker included. The key lists
// are plain integers and need no visit; a new Ref member has to be added here.
void CaptainCombine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& i : itemMaterial) v(i);
  for (auto& i : itemPart) v(i);
  for (auto& s : spriteMaterialSelected) v(s);
  for (auto* list : {&labelMaterialCount, &labelPartCount}) {
    for (auto& l : *list) v(l);
  }
  v(itemResult), v(labelResultName), v(labelResultLevel), v(spriteSetIcon), v(_popupPickMaterial);
}

void CaptainCombine::Awake() {
  UiFrame::Awake();
  (void)kCaptainCombineTypes;
  for (auto& s : spriteMaterialSelected) {
    if (s) s->sceneObject()->SetActive(false);
  }
  // The length set here is also the limit SetMaterial checks: an index beyond it is ignored.
  SelectedMaterialItemKeys.assign(itemMaterial.size(), 0);
  _shownMaterialKeys.assign(itemMaterial.size(), 0);
  SelectedPartItemKeys.assign(itemPart.size(), 0);
  Engine::Ref<CaptainCombine> self(this);
  for (size_t i = 0; i < itemMaterial.size(); ++i) {
    if (!itemMaterial[i]) continue;
    // The handler captures the slot index and reads the key at click time, so it stays right when
    // Refresh or the picker puts another item into the slot.
    itemMaterial[i]->OnClickAction([self, i](int32_t) {
      if (self && i < self->_shownMaterialKeys.size()) self->OnClickMaterialItem(self->_shownMaterialKeys[i]);
    });
  }
  for (size_t j = 0; j < itemPart.size(); ++j) {
    if (!itemPart[j]) continue;
    itemPart[j]->OnClickAction([self, j](int32_t) {
      if (self) self->OnClickPartItem(static_cast<int32_t>(j));
    });
  }
}

// Lets go of the picker and its close listener before the base class disables the frame, so no
// selection mark or listener is left behind.
void CaptainCombine::OnDisable() {
  OnClosePopupPickMaterial();
  UiFrame::OnDisable();
}

CaptainCombine& CaptainCombine::SetOnSelectMaterial(std::function<void()> onSelectMaterial) {
  _onSelectMaterial = std::move(onSelectMaterial);
  return *this;
}

// A null item is allowed: the texts are emptied, the recipe becomes null and Refresh then clears
// every slot.
CaptainCombine& CaptainCombine::SetResultItem(const Table::item_baseTableItem* resultItem) {
  _resultItem = resultItem;
  _combineItem = resultItem ? Table::Manager::item_captain_equip_info.GetItem(resultItem->KEY) : nullptr;
  if (itemResult) itemResult->Set(resultItem ? resultItem->KEY : 0);
  const auto* setRow = _combineItem ? Table::Manager::item_captain_equip_set.GetItem(_combineItem->SET_KEY) : nullptr;
  if (spriteSetIcon) spriteSetIcon->spriteName = setRow ? setRow->IconSmall() : std::string();
  CaptainCombineText::SetText(labelResultName, resultItem ? resultItem->NAME() : std::string());
  CaptainCombineText::SetText(labelResultLevel,
                              resultItem ? CaptainCombineText::ToLevel(resultItem->LEVEL) : std::string());
  // Refresh keeps any selected key that is not 0, so without this reset the materials of the
  // previous recipe would stay in the slots of the new one.
  for (auto& key : SelectedMaterialItemKeys) key = 0;
  for (auto& key : SelectedPartItemKeys) key = 0;
  Refresh();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  return *this;
}

// Keeps a material already selected and calls ChooseMaterial only where the key is 0. Slots beyond
// the recipe get key 0 and are cleared: with four slots and two materials, slots 2 and 3 end up
// empty.
CaptainCombine& CaptainCombine::Refresh() {
  const int32_t materials = _combineItem ? _combineItem->GetMaterialCount() : 0;
  for (size_t i = 0; i < itemMaterial.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    int32_t key = 0;
    if (index < materials) {
      key = i < SelectedMaterialItemKeys.size() ? SelectedMaterialItemKeys[i] : 0;
      if (key == 0) {
        key = ChooseMaterial(_combineItem->GetMaterialItemCode(index), _combineItem->GetMaterialNeedCount(index),
                             _combineItem->GetMaterialMinGrade(index));
      }
    }
    SetMaterial(key, index);
  }
  const int32_t parts = _combineItem ? _combineItem->GetPartItemCount() : 0;
  for (size_t j = 0; j < itemPart.size(); ++j) {
    const auto index = static_cast<int32_t>(j);
    SetPartItem(index < parts ? _combineItem->GetPartItemKey(index) : 0, index);
  }
  return *this;
}

// Changes only the grade on the result icon, leaving slots and selection alone. It does nothing
// until SetResultItem has set an item.
CaptainCombine& CaptainCombine::SetResultItemGrade(int32_t grade) {
  if (_resultItem && itemResult) itemResult->SetGrade(_resultItem->KEY, grade);
  return *this;
}

CaptainCombine& CaptainCombine::SetMaterial(int32_t materialItemKey, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= SelectedMaterialItemKeys.size()) return *this;
  const auto i = static_cast<size_t>(index);
  if (i >= _shownMaterialKeys.size()) _shownMaterialKeys.resize(i + 1, 0);
  const auto slot = CaptainCombineAt(itemMaterial, i);
  const auto label = CaptainCombineAt(labelMaterialCount, i);
  // The shown key is stored even when it is 0, which makes a cleared slot ignore clicks. The
  // selected key is written only further down, for a real item, so clearing the display leaves it
  // as it was.
  _shownMaterialKeys[i] = materialItemKey;
  if (materialItemKey == 0) {
    ClearSlot(slot, label);
    return *this;
  }
  SelectedMaterialItemKeys[i] = materialItemKey;
  // An index outside the recipe has a need of 0, which ShowSlotCount treats as enough.
  const int32_t need = _combineItem && index < _combineItem->GetMaterialCount()
                           ? _combineItem->GetMaterialNeedCount(index)
                           : 0;
  ShowSlotCount(slot, label, materialItemKey, need);
  return *this;
}

// Works like SetMaterial, but its limit is the number of part slots, and the key list grows to fit
// if it is shorter.
CaptainCombine& CaptainCombine::SetPartItem(int32_t itemKey, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= itemPart.size()) return *this;
  const auto j = static_cast<size_t>(index);
  if (j >= SelectedPartItemKeys.size()) SelectedPartItemKeys.resize(j + 1, 0);
  const auto slot = CaptainCombineAt(itemPart, j);
  const auto label = CaptainCombineAt(labelPartCount, j);
  if (itemKey == 0) {
    ClearSlot(slot, label);
    return *this;
  }
  SelectedPartItemKeys[j] = itemKey;
  const int32_t need = _combineItem && index < _combineItem->GetPartItemCount()
                           ? _combineItem->GetPartItemNeedCount(index)
                           : 0;
  ShowSlotCount(slot, label, itemKey, need);
  return *this;
}

// Judges materials by the selected keys, and parts straight from the recipe since they offer no
// choice. No recipe, or fewer selection entries than materials, means false.
bool CaptainCombine::IsAbleCrafting() const {
  if (!_combineItem) return false;
  for (int32_t i = 0; i < _combineItem->GetMaterialCount(); ++i) {
    if (static_cast<size_t>(i) >= SelectedMaterialItemKeys.size()) return false;
    const int32_t key = SelectedMaterialItemKeys[static_cast<size_t>(i)];
    const auto* row = Table::Manager::item_base.GetItem(key);
    // Checks the code again because the key may have come from the picker or an outside call to
    // SetMaterial. Count and grade must both pass: 7 held of grade 2 fail a need of 5 at minimum
    // grade 3.
    if (!row || !Table::item_baseTableItem::IsEqualMaterial(_combineItem->GetMaterialItemCode(i), key)) return false;
    if (HeldCount(key) < _combineItem->GetMaterialNeedCount(i)) return false;
    if (row->GRADE < _combineItem->GetMaterialMinGrade(i)) return false;
  }
  for (int32_t j = 0; j < _combineItem->GetPartItemCount(); ++j) {
    if (HeldCount(_combineItem->GetPartItemKey(j)) < _combineItem->GetPartItemNeedCount(j)) return false;
  }
  return true;
}

void CaptainCombine::OnClickMaterialItem(int32_t itemKey) {
  // Releases an earlier picker first, so that only one mark is lit and one close listener is kept
  // at a time.
  OnClosePopupPickMaterial();
  size_t index = _shownMaterialKeys.size();
  for (size_t i = 0; i < _shownMaterialKeys.size(); ++i) {
    // Key 0 never matches, so the click on an empty slot ends at the check below.
    if (itemKey != 0 && _shownMaterialKeys[i] == itemKey) {
      index = i;
      break;
    }
  }
  if (index >= _shownMaterialKeys.size() || !_combineItem) return;
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  if (!row) return;
  if (auto mark = CaptainCombineAt(spriteMaterialSelected, index)) mark->sceneObject()->SetActive(true);
  _popupPickMaterial = UI_::OpenPopUp<Popup::UiPopupCraftingPickMaterial>();
  if (!_popupPickMaterial) return;
  const int32_t minGrade = static_cast<int32_t>(index) < _combineItem->GetMaterialCount()
                               ? _combineItem->GetMaterialMinGrade(static_cast<int32_t>(index))
                               : 0;
  Engine::Ref<CaptainCombine> self(this);
  // The slot index goes along with the item's code and comes back with the chosen key, so
  // OnSelectMaterial knows which slot to fill.
  _popupPickMaterial->SetContent(kPickOffset, row->CODE, static_cast<int32_t>(index), minGrade,
                                 UiCraftingProductionCombine::GetInventoryItemList(),
                                 [self](int32_t key, int32_t slot) {
                                   if (self) self->OnSelectMaterial(key, slot);
                                 });
  _pickCloseListener = _popupPickMaterial->OnCloseEvent.AddListener([self] {
    // Letting the picker go takes this listener off, which destroys the capture.
    const auto combine = self;
    if (combine) combine->OnClosePopupPickMaterial();
  });
}

// The slot is updated before the callback runs, so a listener that asks IsAbleCrafting already
// gets the answer for the new material.
void CaptainCombine::OnSelectMaterial(int32_t materialItemKey, int32_t index) {
  SetMaterial(materialItemKey, index);
  if (_onSelectMaterial) _onSelectMaterial();
}

// Hides the marks and drops the picker reference without closing the popup itself. The listener
// has to come off while the reference is still held, as removal goes through the popup. With no
// picker held, only the marks are affected.
void CaptainCombine::OnClosePopupPickMaterial() {
  for (auto& s : spriteMaterialSelected) {
    if (s) s->sceneObject()->SetActive(false);
  }
  if (_popupPickMaterial && _pickCloseListener) _popupPickMaterial->OnCloseEvent.RemoveListener(*_pickCloseListener);
  _pickCloseListener.reset();
  _popupPickMaterial = {};
}

void CaptainCombine::OnClickPartItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= SelectedPartItemKeys.size()) return;
  const int32_t key = SelectedPartItemKeys[static_cast<size_t>(index)];
  // Key 0 means no part was put into this slot for the current recipe, so no popup opens.
  if (key == 0) return;
  if (auto popup = UI_::OpenPopUp<Popup::UiPopupCraftingPickItem>(false, true)) popup->SetItemKey(key);
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
