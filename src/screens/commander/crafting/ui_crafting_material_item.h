#pragma once
// A material slot of a crafting recipe: the material's icon at its grade,
// the count held against the count needed (the held count coloured when
// short), a lock for a slot the recipe does not use, and a touch that tells
// the owner which material and which slot.
#include <cstdint>
#include <functional>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Table {
struct item_baseTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::Crafting {

class UiCraftingMaterialItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingMaterialItem";
  // The number format of the count label.
  static constexpr int32_t kCountFormat = 1;
  // Told the material's key and the slot's index.
  using SelectCallback = std::function<void(int32_t, int32_t)>;

  UiCraftingMaterialItem() = default;
  UiCraftingMaterialItem(const UiCraftingMaterialItem& other);
  ~UiCraftingMaterialItem() override;

  Engine::Ref<Widgets::Sprite> Lock;
  Engine::Ref<Widgets::Label> Label;
  Engine::Ref<UiItem> GradeItem;
  Engine::Ref<Widgets::Button> BtnItem;

  // Without an item row for `combineKey` it logs and changes nothing more.
  void SetMaterialItem(int32_t combineKey, int32_t need, int32_t count, int32_t index, SelectCallback onSelect);
  // The count again against the stored need, and the icon of `combineKey`.
  void UpdateMaterialItem(int32_t combineKey, int32_t count);
  void SetBaseItem(const Table::item_baseTableItem* baseItem);
  void Clear();
  void SetLock();
  const Table::item_baseTableItem* BaseItem() const { return _baseItem; }
  int32_t Need() const { return _need; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Table::RowRef<Table::item_baseTableItem> _baseItem;
  // `_OnSelectButton` of the design (a leading underscore and a capital are reserved).
  SelectCallback OnSelectButton_;
  int32_t _need = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
