#pragma once
// The recipe block of the captain production page: the equipment to make,
// one slot per material with the material chosen for it (the highest grade
// held that covers the need, unless the player picked another), one slot per
// part item, owned against needed counts, and whether crafting is possible
// with the current choice.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/engine/engine_event.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Table {
struct item_baseTableItem;
struct item_captain_equip_infoTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::Crafting {

namespace Popup {
class UiPopupCraftingPickMaterial;
}

class UiCraftingCaptainProductionCombine : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainProductionCombine";
  static constexpr float kPickOffset = -150.0f;

  UiCraftingCaptainProductionCombine() = default;
  UiCraftingCaptainProductionCombine(const UiCraftingCaptainProductionCombine&) = default;

  std::vector<Engine::Ref<UiItem>> itemMaterial;
  std::vector<Engine::Ref<Widgets::Label>> labelMaterialCount;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteMaterialSelected;
  std::vector<Engine::Ref<UiItem>> itemPart;
  std::vector<Engine::Ref<Widgets::Label>> labelPartCount;
  Engine::Ref<UiItem> itemResult;
  Engine::Ref<Widgets::Label> labelResultName;
  Engine::Ref<Widgets::Label> labelResultLevel;
  Engine::Ref<Widgets::Sprite> spriteSetIcon;

  UiCraftingCaptainProductionCombine& SetOnSelectMaterial(std::function<void()> onSelectMaterial);
  UiCraftingCaptainProductionCombine& SetResultItem(const Table::item_baseTableItem* resultItem);
  UiCraftingCaptainProductionCombine& Refresh();
  UiCraftingCaptainProductionCombine& SetResultItemGrade(int32_t grade);
  UiCraftingCaptainProductionCombine& SetMaterial(int32_t materialItemKey, int32_t index);
  UiCraftingCaptainProductionCombine& SetPartItem(int32_t itemKey, int32_t index);
  bool IsAbleCrafting() const;
  void OnClickMaterialItem(int32_t itemKey);
  void OnSelectMaterial(int32_t materialItemKey, int32_t index);
  void OnClosePopupPickMaterial();

  std::vector<int32_t> SelectedMaterialItemKeys;
  std::vector<int32_t> SelectedPartItemKeys;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnClickPartItem(int32_t index);

  Table::RowRef<Table::item_baseTableItem> _resultItem;
  Table::RowRef<Table::item_captain_equip_infoTableItem> _combineItem;
  std::function<void()> _onSelectMaterial;
  Engine::Ref<Popup::UiPopupCraftingPickMaterial> _popupPickMaterial;
  std::optional<Engine::EngineEvent<>::Handle> _pickCloseListener;
  // The item each material slot shows (its key, 0 for an empty slot).
  std::vector<int32_t> _shownMaterialKeys;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
