/*
 * Drives one material slot of a recipe, which is either in use, with an icon, a held/needed count
 * and a tap callback, or locked. SetMaterialItem puts the slot in use and stores the need;
 * UpdateMaterialItem then changes the count and icon against that stored need, so it has to come
 * second. SetLock undoes the visible state and removes the tap.
 */
#include "screens/commander/crafting/ui_crafting_material_item.h"

#include <string>

#include "core/util/debug/debug.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace {

using MaterialItem = UiCraftingMaterialItem;

// Registered during static initialisation; the strings are the names by which a template refers to
// the members.
const bool kCraftingMaterialItemTypes = [] {
  Engine::TemplateTypes::Register<MaterialItem>(MaterialItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Lock", &MaterialItem::Lock)
      .Field("Label", &MaterialItem::Label)
      .Field("GradeItem", &MaterialItem::GradeItem)
      .Field("BtnItem", &MaterialItem::BtnItem);
  return true;
}();

template <class W>
void ShowCraftingMaterialPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

}  // namespace

MaterialItem::UiCraftingMaterialItem(const UiCraftingMaterialItem& other)
    : UiFrame(other), Lock(other.Lock), Label(other.Label), GradeItem(other.GradeItem), BtnItem(other.BtnItem) {}
MaterialItem::~UiCraftingMaterialItem() = default;

void MaterialItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(Lock), v(Label), v(GradeItem), v(BtnItem);
}

void MaterialItem::SetMaterialItem(int32_t combineKey, int32_t need, int32_t count, int32_t index,
                                   SelectCallback onSelect) {
  (void)kCraftingMaterialItemTypes;
  // Stored ahead of the row check, so it is replaced even when the key turns out to be unknown.
  OnSelectButton_ = std::move(onSelect);
  const auto* row = Table::Manager::item_base.GetItem(combineKey);
  if (!row) {
    Debug::LogError("UiCraftingMaterialItem: invalid base item " + std::to_string(combineKey));
    return;
  }
  _need = need;
  ShowCraftingMaterialPart(Lock, false);
  ShowCraftingMaterialPart(Label, true);
  Extension::SetCountNeed(Label, count, need, kCountFormat);
  Engine::Ref<MaterialItem> self(this);
  // The key and slot index are fixed at this point, while the callback is looked up at the tap.
  // After UpdateMaterialItem a tap therefore still reports the key given here.
  Extension::SetClickEvent(BtnItem, [self, combineKey, index] {
    if (self && self->OnSelectButton_) self->OnSelectButton_(combineKey, index);
  });
  SetBaseItem(row);
}

// Unlike SetMaterialItem, an unknown key is not logged: the null row reaches SetBaseItem and the
// icon is emptied.
void MaterialItem::UpdateMaterialItem(int32_t combineKey, int32_t count) {
  Extension::SetCountNeed(Label, count, _need, kCountFormat);
  SetBaseItem(Table::Manager::item_base.GetItem(combineKey));
}

void MaterialItem::SetBaseItem(const Table::item_baseTableItem* baseItem) {
  // The row is recorded before the icon check, so BaseItem() is right even in a layout without an
  // icon.
  _baseItem = baseItem;
  if (!GradeItem) return;
  if (baseItem) {
    GradeItem->SetGrade(baseItem->KEY, baseItem->GRADE);
  } else {
    GradeItem->Empty();
  }
}

// Resets the row and icon but leaves the need, the count label and the callback as they were.
void MaterialItem::Clear() {
  _baseItem = nullptr;
  if (GradeItem) GradeItem->Empty();
}

// Reversed by the next successful SetMaterialItem, which hides the lock, shows the label and binds
// the tap again.
void MaterialItem::SetLock() {
  ShowCraftingMaterialPart(Lock, true);
  ShowCraftingMaterialPart(Label, false);
  Clear();
  // A slot the recipe does not use selects nothing, not the material it showed last.
  Extension::ClearClickEvent(BtnItem);
}

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
