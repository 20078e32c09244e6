/*
 * Draws lists whose contents are rebuilt from the current nuclear module whenever they are
 * refreshed. A category is first given a grade or made the favourites list, then its refresh takes
 * row frames from a pool and hands each a convergence; a row in turn takes its effect lines from a
 * pool of its own. Clicks on a row send requests or open other screens and do not alter the row,
 * so new state shows after the next refresh. The entry for a required catalyst stands apart from
 * this chain and needs just a key.
 */
#pragma once
// The small list frames of the catalyst screens: a foldable category of the
// convergence list (the favourites or one grade), one convergence row of it
// with the controls of its state (unlock for its price, activate, release,
// detail), and one required catalyst of the detail page, which a tap buys
// while it is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/base/module_data.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Declared by name because the members below just hold references to them; the .cpp includes the
// full types.
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear::Tooltip {
class UiNuclearToolTip;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

class UiCatalyticEffectInfoItem;

// A row is reusable: Set may be called again with another convergence and replaces the earlier
// content. Refresh is enough when just the state of the same convergence has changed.
class UiCatalyticSlotItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  // The name under which the .cpp registers the type and its fields.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiCatalyticSlotItem";
  using Convergence = Zov::Data::Target::nuclearData::Convergence;

  UiCatalyticSlotItem() = default;
  // Copies the template fields alone. The convergence, the tooltip and both effect line lists
  // start empty, so a copy shares no lines with its source.
  UiCatalyticSlotItem(const UiCatalyticSlotItem& other);
  ~UiCatalyticSlotItem() override;

  // The public references from here down to the price labels are registered by name, copied by the
  // copy constructor and reported by VisitReferences. A new one needs an entry in all three
  // places.
  Engine::Ref<UiCatalyticSlotItem> uiframeItem;
  Engine::Ref<Widgets::Widget> widgetOperationOn;
  Engine::Ref<Widgets::Label> labelOperationOn;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDetail;
  Engine::Ref<Widgets::Sprite> spriteIconConvegence;
  Engine::Ref<Widgets::Label> labelConvegenceName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonActive, buttonDeactive;
  Engine::Ref<Widgets::Label> labelActiveButton, labelDeactiveButton;
  Engine::Ref<Widgets::Widget> widgetLockConvergence, widgetLackResource;
  Engine::Ref<Widgets::Label> labelLockConvergence, labelLackResource;
  Engine::Ref<Widgets::Widget> widgetEffectList;
  Engine::Ref<Widgets::Grid> gridEffectList;
  // Pattern for the effect lines that Set takes from the pool.
  Engine::Ref<UiCatalyticEffectInfoItem> uiframeEffectItem;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUnlock;
  Engine::Ref<Widgets::Label> labelUnlockButton;
  Engine::Ref<Widgets::Widget> widgetBronze, widgetSilver, widgetGold;
  Engine::Ref<Widgets::Label> labelBronzePrice, labelSilverPrice, labelGoldPrice;

  Engine::Ref<UiCatalyticSlotItem> Set(const std::shared_ptr<Convergence>& convergence, bool isFavoriteCategory);
  Engine::Ref<UiCatalyticSlotItem> Refresh();
  void AllPush();
  void OpenToolTip();
  void CloseToolTip();

  // Null until Set has been given a convergence.
  const std::shared_ptr<Convergence>& ShownConvergence() const { return _convergence; }
  const std::vector<Engine::Ref<UiCatalyticEffectInfoItem>>& VisibleEffectItems() const { return _visibleEffectItems; }
  size_t PoolEffectCount() const { return _poolEffectItems.size(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnClickActive();
  void OnClickDeactive();
  void OnClickUnlock();
  void OnClickDetail();

  // Opened on the page by OpenToolTip; this row is responsible for closing it and does so in
  // OnDisable.
  Engine::Ref<Tooltip::UiNuclearToolTip> _uiframeToolTip;
  // Shared with the module's data, so Refresh reads the state as it is now and not as it was at
  // Set.
  std::shared_ptr<Convergence> _convergence;
  bool _isFavoriteCategory = false;
  // Lines in use, in the order in which Set took them; the parked ones wait in the list below.
  std::vector<Engine::Ref<UiCatalyticEffectInfoItem>> _visibleEffectItems;
  std::vector<Engine::Ref<UiCatalyticEffectInfoItem>> _poolEffectItems;
};

// Call one of the two SetFor methods first, then Refresh. Refresh has to follow a change of the
// toggle as well, since the rows exist just while the category is unfolded.
class UiCatalyticSlot : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiCatalyticSlot";

  UiCatalyticSlot() = default;
  // Copies the template fields; toggle and widget are found by the copy's own Awake, and its row
  // lists start empty.
  UiCatalyticSlot(const UiCatalyticSlot& other);
  ~UiCatalyticSlot() override;

  Engine::Ref<UiCatalyticSlot> uiframeCategory;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteListIcon;
  std::vector<Engine::Ref<Widgets::Label>> labelListGrade, labelListName;
  Engine::Ref<Widgets::Widget> widgetItemList;
  Engine::Ref<UiCatalyticSlotItem> uiframeItem;
  Engine::Ref<Widgets::Table> tableItemList;

  Engine::Ref<UiCatalyticSlot> SetForGradeCategory(const std::string& title, int32_t grade);
  Engine::Ref<UiCatalyticSlot> SetForFavoriteCategory(const std::string& title);
  Engine::Ref<UiCatalyticSlot> Refresh();
  bool IsUnfold() const;
  // The last visible row's widget, or the category's own when none shows.
  Engine::Ref<Widgets::Widget> LastWidget() const;
  void AllPush();

  // 0 for the favourites and before either SetFor method has run.
  int32_t ListGrade() const { return _listGrade; }
  bool IsFavoriteSlot() const { return _isFavoriteSlot; }
  const Engine::Ref<DevKit_::Toggle_::ElementToggle>& Toggle() const { return _toggle; }
  const std::vector<Engine::Ref<UiCatalyticSlotItem>>& VisibleItems() const { return _visibleItems; }
  size_t PoolCount() const { return _poolItems.size(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void DrawHeader(const std::string& title);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> _toggle;
  Engine::Ref<Widgets::Widget> _widget;
  // Compared with the table's GRADE in Refresh, unless the favourite flag is set.
  int32_t _listGrade = 0;
  bool _isFavoriteSlot = false;
  // Filled by Refresh and emptied by AllPush; the last element decides LastWidget.
  std::vector<Engine::Ref<UiCatalyticSlotItem>> _visibleItems;
  std::vector<Engine::Ref<UiCatalyticSlotItem>> _poolItems;
};

// Drawn entirely by Set, which reads ownership at that moment. After a purchase Set has to run
// again for the entry to change.
class UiCatalyticDeailSlotItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiCatalyticDeailSlotItem";

  UiCatalyticDeailSlotItem();
  UiCatalyticDeailSlotItem(const UiCatalyticDeailSlotItem& other);
  ~UiCatalyticDeailSlotItem() override;

  Engine::Ref<UiCatalyticDeailSlotItem> uiframeCatalysts;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetMoney;
  Engine::Ref<Widgets::Widget> widgetBronze, widgetSilver, widgetGold;
  Engine::Ref<Widgets::Label> labelBronzePrice, labelSilverPrice, labelGoldPrice;
  Engine::Ref<Widgets::Label> labelOwned;

  Engine::Ref<UiCatalyticDeailSlotItem> Set(int32_t catalystKey);
  int32_t CatalystKey() const { return _catalystsKey; }
  const Engine::Ref<DevKit_::Button_::ElementButton>& BuyButton() const { return _buttonBuy; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickBuy();

  // Null until Awake has run, and also when the frame's object carries no button.
  Engine::Ref<DevKit_::Button_::ElementButton> _buttonBuy;
  int32_t _catalystsKey = 0;
  // Tint of the icon while the catalyst is missing: black with an alpha of 150/255, about 0.59.
  Engine::Color _iconGrayScaleColor;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic
