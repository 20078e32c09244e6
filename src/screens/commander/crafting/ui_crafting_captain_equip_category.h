/*
 * Declares two pages and the cell type that each of them repeats. The public widget members are
 * filled from templates by name, while the private members hold run-time state: the table rows
 * behind a cell and the cells a page has on show or in its pool. A cell belongs to one of the two
 * vectors at a time and moves between them on redraw and close. Rows are kept through RowRef and
 * cells through Ref, so forward declarations are enough for most types here.
 */
#pragma once
// The captain equipment branch of the workshop: the list of equipment sets
// (one cell per open set, a red dot on a set with something craftable now),
// and a set's page with its bonuses and one cell per equipment of the set,
// each marked when its materials are not at hand. An equipment cell opens
// the captain production page.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/row_ref.h"
#include "platform/engine/engine_event.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class Inventory;
}
namespace Zov::Table {
struct item_baseTableItem;
struct item_captain_equip_infoTableItem;
struct item_captain_equip_setTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Module::Crafting {

class UiCraftingProgressTimer;

// One set of the list.
class UiCraftingCaptainSetItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  // The name under which the type is registered with the template system.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainSetItem";
  // A text pattern that takes the number of pieces a bonus needs.
  static constexpr int32_t kTextPieces = 105037;
  // Title of the set page that a click on this cell opens.
  static constexpr int32_t kTextSetTitle = 105044;

  UiCraftingCaptainSetItem() = default;
  UiCraftingCaptainSetItem(const UiCraftingCaptainSetItem&) = default;

  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<UiReddot> reddot;
  // This vector and the three below run in parallel: index i in each belongs to bonus option i of
  // the set. They may differ in length; a missing label is skipped and a surplus widget hidden.
  std::vector<Engine::Ref<Widgets::Widget>> widgetPart;
  std::vector<Engine::Ref<Widgets::Label>> labelPartTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelPartEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelPartValue;

  // Every field is set again: cells are pooled.
  UiCraftingCaptainSetItem& Set(const Table::item_captain_equip_setTableItem* setItem, bool shouldCraft);
  // Null until Set has been called with a row, and again after a call with null.
  const Table::item_captain_equip_setTableItem* SetRow() const { return _setItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickMove();

  // Kept for the click, which passes it to the set page.
  Table::RowRef<Table::item_captain_equip_setTableItem> _setItem;
};

// The page that lists the open sets. It holds no copy of the set data: each Refresh reads the
// tables and the achievement history anew and builds the list from them.
class UiCraftingCaptainEquipCategory : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainEquipCategory";
  static constexpr int32_t kTextSubTitle = 105036;
  static constexpr int32_t kTextLockerTitle = 102101;

  UiCraftingCaptainEquipCategory() = default;
  UiCraftingCaptainEquipCategory(const UiCraftingCaptainEquipCategory&) = default;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelSubTitle;
  Engine::Ref<Widgets::Widget> widgetPool;
  // The model from which cells are cloned; it is hidden when the page is initialized.
  Engine::Ref<UiCraftingCaptainSetItem> uiframeSet;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  // Parent of the visible cells; without it they hang directly under the page.
  Engine::Ref<Widgets::Table> table;

  // Also reached through a message from the workshop, bound by this class's name, so the signature
  // has to match the registration.
  void SetBottomAnchorHeight(int32_t height);
  // May be called repeatedly: it returns the visible cells to the pool before drawing again.
  void Refresh();
  void AllPush();
  void OnClickContentPageRightTopButton();
  // Refers to the live list in display order. Refresh and OnClose change its contents, so it
  // should not be held across either.
  const std::vector<Engine::Ref<UiCraftingCaptainSetItem>>& VisibleSets() const { return _visibleSets; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Highest SORT first, as drawn by the last Refresh; empty once the page is closed.
  std::vector<Engine::Ref<UiCraftingCaptainSetItem>> _visibleSets;
  // Parked cells waiting for reuse. It grows to the largest number of cells shown so far and is
  // not trimmed.
  std::vector<Engine::Ref<UiCraftingCaptainSetItem>> _poolSets;
};

// One equipment of a set's page.
class UiCraftingCaptainItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainItem";
  static constexpr int32_t kTextResourceLack = 102687;
  static constexpr int32_t kTextProductionTitle = 100187;
  // The cell shows every equipment at the top grade.
  static constexpr int32_t kShownGrade = 6;

  UiCraftingCaptainItem() = default;
  UiCraftingCaptainItem(const UiCraftingCaptainItem&) = default;

  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Sprite> spriteImg;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelName;
  // Index i in this vector and the next two belongs to skill i of the item.
  std::vector<Engine::Ref<Widgets::Widget>> widgetEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEffectValue;
  // Shown when the item has no recipe or its recipe cannot be crafted now.
  Engine::Ref<Widgets::Widget> widgetResourceLack;
  Engine::Ref<Widgets::Label> labelResourceLack;

  // Fills the whole cell and ends with Refresh, so a caller need not call both.
  UiCraftingCaptainItem& Set(const Table::item_baseTableItem* resultItem);
  // Redraws the shortage mark alone, for inventory changes where the item stays the same.
  UiCraftingCaptainItem& Refresh();
  int32_t ItemKey() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickMove();

  // The item made by the recipe; a click passes it to the production page.
  Table::RowRef<Table::item_baseTableItem> _resultItem;
  // Found by the key of the item above, and null when that item has no recipe. Both are set
  // together in Set and must not drift apart.
  Table::RowRef<Table::item_captain_equip_infoTableItem> _combineItem;
};

// A set's page: its bonuses and its equipment.
class UiCraftingCaptainEquipSet : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainEquipSet";
  static constexpr int32_t kTextLockerTitle = 102101;

  UiCraftingCaptainEquipSet() = default;
  UiCraftingCaptainEquipSet(const UiCraftingCaptainEquipSet&) = default;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  // Same parallel layout as in the list cell, since both are filled by the same helper.
  std::vector<Engine::Ref<Widgets::Widget>> widgetPart;
  std::vector<Engine::Ref<Widgets::Label>> labelPartTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelPartEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelPartValue;
  Engine::Ref<Widgets::Widget> widgetPool;
  Engine::Ref<UiCraftingCaptainItem> uiframeItem;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  // To be called after the page is opened; the page does not load a set by itself. Null hides the
  // bonuses and empties the list.
  UiCraftingCaptainEquipSet& SetInformation(const Table::item_captain_equip_setTableItem* setItem);
  void OnUpdateByInventoryData(const Data::Target::Inventory& inventory);
  // Called from the timer frame's close event, and removes its own listener on the way.
  void OnCloseProgressTimerFrame();
  void OnClickContentPageRightTopButton();
  const std::vector<Engine::Ref<UiCraftingCaptainItem>>& VisibleItems() const { return _visibleItems; }
  // Empty when no craft was running at the last opening or when the frame has since closed.
  const Engine::Ref<UiCraftingProgressTimer>& ProgressTimerFrame() const { return _progressTimerFrame; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void AllPush();
  void DetachProgressTimer();
  void SetBottom(int32_t height);

  // In the order of the set's recipe list, without those that lack an item row.
  std::vector<Engine::Ref<UiCraftingCaptainItem>> _visibleItems;
  std::vector<Engine::Ref<UiCraftingCaptainItem>> _poolItems;
  Engine::Ref<UiCraftingProgressTimer> _progressTimerFrame;
  // Holds a value only while this page listens to the timer frame. The handle is needed to remove
  // exactly this listener.
  std::optional<Engine::EngineEvent<>::Handle> _progressCloseListener;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
