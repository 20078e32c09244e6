/*
 * Declares a tab that shows a balance and switches between two list pages, and a popup with
 * shortcut buttons. Each list page draws its rows or tiles from a hidden model and keeps them in a
 * visible list and a pool, so rebuilding reuses them. The purchase page builds once per table
 * load, whereas the sale page rebuilds on every activation and module change. Rows and tiles hold
 * only a catalyst key, set through Set, which their click handlers read. Public references are
 * filled through the template registration; members with a leading underscore are run-time state.
 */
#pragma once
// The catalyst market tab: the player's moon stones and two sub-pages, the
// catalysts on sale with their prices and every catalyst unit the player
// holds for sale (the units the active convergence uses marked and kept);
// and the where-to-get popup of moon stones with its shortcuts.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/target_data.h"
#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
struct store_partsTableItem;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

class UiNuclearMarketPharchaseSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiNuclearMarketPharchaseSlot";
  UiNuclearMarketPharchaseSlot() = default;
  // Copies the bound references but not the key, which is 0 in the copy until Set is called.
  UiNuclearMarketPharchaseSlot(const UiNuclearMarketPharchaseSlot& other);
  ~UiNuclearMarketPharchaseSlot() override;

  Engine::Ref<UiNuclearMarketPharchaseSlot> uiframeItem;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetGold, widgetSilver, widgetBronze;
  Engine::Ref<Widgets::Label> labelGoldPrice, labelSilverPrice, labelBronzePrice;

  Engine::Ref<UiNuclearMarketPharchaseSlot> Set(int32_t catalystKey);
  // 0 means that Set has not been called yet.
  int32_t CatalystKey() const { return _catalystsKey; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickBuy();
  int32_t _catalystsKey = 0;
};

// Its rows outlive a switch to the other sub-page: hiding and showing the page again does not
// rebuild them while the table load count stays the same.
class UiNuclearMarketPharchase : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiNuclearMarketPharchase";
  UiNuclearMarketPharchase() = default;
  // The copy takes over neither rows, pool nor purchase list, so it reads the tables for itself
  // when first enabled.
  UiNuclearMarketPharchase(const UiNuclearMarketPharchase& other);
  ~UiNuclearMarketPharchase() override;

  Engine::Ref<UiNuclearMarketPharchase> uiframePurchasePage;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItems;
  Engine::Ref<Widgets::Table> tableItems;
  Engine::Ref<Widgets::Widget> widgetNotice;
  Engine::Ref<Widgets::Label> labelNotice;
  Engine::Ref<UiNuclearMarketPharchaseSlot> uiframeItem;

  // The live list in display order, by the store's SORT. A rebuild after a table load changes it
  // in place, so do not keep iterators.
  const std::vector<Engine::Ref<UiNuclearMarketPharchaseSlot>>& VisibleItems() const { return _visibleItems; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Found in Awake on the page's own scene object rather than bound, hence no entry in the type
  // registration.
  Engine::Ref<Widgets::Widget> _widget;
  std::vector<Engine::Ref<UiNuclearMarketPharchaseSlot>> _visibleItems;
  // A row is either listed in _visibleItems or waiting here; rows that are not needed are kept for
  // the next build.
  std::vector<Engine::Ref<UiNuclearMarketPharchaseSlot>> _poolItems;
  // Read once in the frame's life: the catalysts on sale and their order;
  // read again after the tables' next load (Table::Manager::LoadCount).
  std::optional<Zov::Table::RowRefList<Zov::Table::store_partsTableItem>> _purchaseItemList;
  // The table load count at which the list was read. It means something only once
  // _purchaseItemList holds a value.
  uint64_t _purchaseListLoads = 0;
};

// Stands for a single unit, not for a kind of catalyst: three units of one key make three tiles
// with equal keys, so a key does not identify a tile.
class UiNuclearMarketSellSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiNuclearMarketSellSlot";
  UiNuclearMarketSellSlot() = default;
  // Key and mark are not copied; the copy starts with 0 and false and needs its own Set.
  UiNuclearMarketSellSlot(const UiNuclearMarketSellSlot& other);
  ~UiNuclearMarketSellSlot() override;

  Engine::Ref<UiNuclearMarketSellSlot> uiframeItem;
  Engine::Ref<Widgets::Sprite> spriteIcon, spriteMounting;
  Engine::Ref<Widgets::Label> labelEquip;

  Engine::Ref<UiNuclearMarketSellSlot> Set(int32_t catalystKey, bool isEquip);
  int32_t CatalystKey() const { return _catalystsKey; }
  // True on the tile of a unit the active convergence uses; clicking such a tile opens no sale
  // popup.
  bool IsEquip() const { return _isEquip; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickSell();
  int32_t _catalystsKey = 0;
  bool _isEquip = false;
};

class UiNuclearMarketSell : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiNuclearMarketSell";
  UiNuclearMarketSell() = default;
  UiNuclearMarketSell(const UiNuclearMarketSell& other);
  ~UiNuclearMarketSell() override;

  Engine::Ref<UiNuclearMarketSell> uiframeSellPage;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItems;
  Engine::Ref<UiNuclearMarketSellSlot> uiframeItem;
  Engine::Ref<Widgets::Table> tableItems;

  // Marked tiles come first, then the units for sale by descending key. Listing changes this list
  // in place, also from a module callback, so references into it do not last.
  const std::vector<Engine::Ref<UiNuclearMarketSellSlot>>& VisibleItems() const { return _visibleItems; }
  size_t PoolCount() const { return _poolItems.size(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Safe to repeat at any time after Awake: it parks all current tiles first and derives the list
  // from the module alone.
  void Listing();
  Engine::Ref<Widgets::Widget> _widget;
  std::vector<Engine::Ref<UiNuclearMarketSellSlot>> _visibleItems;
  std::vector<Engine::Ref<UiNuclearMarketSellSlot>> _poolItems;
  // Set while the page is enabled and empty otherwise; the destructor relies on this to tell
  // whether there is still something to remove.
  Zov::Data::Callback<Zov::Data::Target::ModuleData> _onModule;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic

namespace Zov::Scene::Ui::Content::Module::Nuclear {

// Holds no state of its own beyond the bound references, so its copy constructor copies every
// member. The selected sub-page lives in the toggle group and is reset at each opening.
class UiNuclearCatalyticMarket : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticMarket";
  UiNuclearCatalyticMarket() = default;
  UiNuclearCatalyticMarket(const UiNuclearCatalyticMarket& other);
  ~UiNuclearCatalyticMarket() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMoveStore;
  Engine::Ref<Widgets::Widget> widgetGold, widgetSilver, widgetBronze;
  Engine::Ref<Widgets::Label> labelGoldPrice, labelSilverPrice, labelBronzePrice;
  Engine::Ref<Widgets::Label> labelResourceTitle, labelMarketInformation;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  // Each caption is a list of labels that receive the same text.
  std::vector<Engine::Ref<Widgets::Label>> labelPurchaseTab, labelSellTab;
  Engine::Ref<Catalytic::UiNuclearMarketPharchase> uiframePurchasePage;
  Engine::Ref<Catalytic::UiNuclearMarketSell> uiframeSellPage;

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ShowMoonStones();
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

class UiPopupCatalyticMove : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.PopUp.UiPopupCatalyticMove";
  // These ids are passed unchanged to the RunShortcut seam when the matching button is clicked.
  static constexpr int32_t kShortcutCatalyst = 2000878;
  static constexpr int32_t kShortcutMonster = 2000863;
  UiPopupCatalyticMove() = default;
  UiPopupCatalyticMove(const UiPopupCatalyticMove& other);
  ~UiPopupCatalyticMove() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc;
  Engine::Ref<Widgets::Label> labelCatalyst, labelCatalystmove;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCatalystmove;
  Engine::Ref<Widgets::Label> labelMonster, labelMonstermove;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMonstermove;
  Engine::Ref<Widgets::Label> labelStore, labelStoremove;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStoremove;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOk;
  Engine::Ref<Widgets::Label> labelButtonOk;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Not copied by the copy constructor, so a copied popup sets its own texts and attaches handlers
  // that refer to itself, not to its source.
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
