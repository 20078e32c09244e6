/*
 * Shows the two main reward lists of an event beside a row of category pages that the player turns
 * with two cursor buttons or by scrolling. Opening the page loads its look, takes the widgets from
 * it by name, makes one cell pool per reward list and fills each list from the item group whose id
 * an event setting holds. The buttons, the centring callback and the indicator share _viewPage,
 * the zero-based page in view. Set only records the event and titles the surrounding shell, so it
 * does not depend on OnOpen having run.
 */
#include "screens/events/rescuesignal/ui_event_rescue_signal.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::RescueSignal {

namespace {

using RewardPool = Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameRescueSignalReward>;

// The lambda runs once during static initialisation, and the bool exists only to carry it. The
// cell registers its two widgets as fields because cells are cloned from a template.
const bool kRescueSignalTypes = [] {
  using Cell = UiFrameRescueSignalReward;
  Engine::TemplateTypes::Register<Cell>(Cell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetIcon", &Cell::widgetIcon)
      .Field("labelName", &Cell::labelName);
  // The page's widgets live in its look, found there by name.
  Engine::TemplateTypes::Register<UiEventRescueSignal>(UiEventRescueSignal::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

}  // namespace

// ---- reward cell ----

UiFrameRescueSignalReward::UiFrameRescueSignalReward(const UiFrameRescueSignalReward& other)
    : UiFrame(other), widgetIcon(other.widgetIcon), labelName(other.labelName) {}

UiFrameRescueSignalReward::~UiFrameRescueSignalReward() = default;

void UiFrameRescueSignalReward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetIcon), v(labelName), v(dragScrollView);
}

void UiFrameRescueSignalReward::OnDestroy() {
  // The icon is borrowed from a pool and sits under widgetIcon, so it is handed back before the
  // base class tears the cell down. The reset keeps it from being returned twice.
  if (_icon) _icon->RestoreToPool();
  _icon.reset();
  UiFrame::OnDestroy();
}

// Can be called again on the same cell: the first call borrows an icon, later calls only give that
// icon another item. Without an icon the name is still written, and an item without a table row
// gets an empty name.
Engine::Ref<UiFrameRescueSignalReward> UiFrameRescueSignalReward::Set(int32_t item_id) {
  (void)kRescueSignalTypes;
  _itemId = item_id;
  // The copy constructor leaves _icon out, so a cloned cell arrives here empty and borrows its own
  // icon instead of sharing the template's. If none could be had, the next Set tries again.
  if (!_icon) {
    _icon = UiIconItem::Get();
    if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) {
      icon->sceneObject()->SetActive(true);
      if (widgetIcon) Utility::Extensions::SetParentFit(icon, widgetIcon->transform());
      // The icon's widgets come from their own template: numbered anew over the cell.
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) {
    icon->Set(item_id);
    Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(widgetIcon, item_id);
    // A drag that starts on the tooltip's widget still scrolls the list.
    if (widgetIcon) {
      if (auto drag = widgetIcon->sceneObject()->GetOrAddComponent<Widgets::DragScrollView>()) {
        drag->scrollView = dragScrollView;
      }
    }
  }
  const auto* row = Zov::Table::Manager::item_base.GetItem(item_id);
  if (labelName) labelName->text(row ? row->NAME() : std::string());
  return Engine::Ref<UiFrameRescueSignalReward>(this);
}

// ---- page ----

UiEventRescueSignal::UiEventRescueSignal(const UiEventRescueSignal& other)
    : UiPageForZov(other),
      buttonLeftCursor(other.buttonLeftCursor),
      buttonRightCursor(other.buttonRightCursor),
      gridShipwreckRewards(other.gridShipwreckRewards),
      gridShiplawlessRewards(other.gridShiplawlessRewards),
      indicator(other.indicator),
      tableCategory(other.tableCategory),
      uicenteronchildCategory(other.uicenteronchildCategory),
      uiframeShipwreckReward(other.uiframeShipwreckReward),
      uiframeShiplawlessReward(other.uiframeShiplawlessReward),
      uiscrollviewCategory(other.uiscrollviewCategory) {}
// The copy finds (or adds) its own loader on its own object when first needed.

UiEventRescueSignal::~UiEventRescueSignal() = default;

void UiEventRescueSignal::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonLeftCursor), v(buttonRightCursor), v(gridShipwreckRewards), v(gridShiplawlessRewards), v(indicator);
  v(tableCategory), v(uicenteronchildCategory), v(uiframeShipwreckReward), v(uiframeShiplawlessReward);
  v(uiscrollviewCategory), v(_centerBound), v(_appearanceLoader), v(_appearance);
}

// Must run before anything else in OnOpen touches a widget. Get reads _appearance, so the look is
// assigned first; with no look every lookup gives an empty reference, which also replaces what an
// earlier opening had found.
void UiEventRescueSignal::TakeWidgets() {
  // A missing look (logged by the loader) leaves the page without widgets.
  _appearance = DevKit_::UI_::_Appearance::LoadAppearanceOn(*this, _appearanceLoader, GetAppearanceName(),
                                                            DevKit_::UI_::_Appearance::LoaderOnObject::AddIfMissing);
  buttonLeftCursor = Get<DevKit_::Button_::ElementButton>("buttonLeftCursor");
  buttonRightCursor = Get<DevKit_::Button_::ElementButton>("buttonRightCursor");
  gridShipwreckRewards = Get<Widgets::Grid>("gridShipwreckRewards");
  gridShiplawlessRewards = Get<Widgets::Grid>("gridShiplawlessRewards");
  indicator = Get<Zov::Scene::Ui::Utility::UiIndicater>("indicator");
  tableCategory = Get<Widgets::Table>("tableCategory");
  uicenteronchildCategory = Get<Widgets::CenterOnChild>("uicenteronchildCategory");
  uiscrollviewCategory = Get<Widgets::ScrollView>("uiscrollviewCategory");
  // Cells are cloned from the look's own cell templates: another look instance
  // needs pools of its own.
  const auto wrecked = Get<UiFrameRescueSignalReward>("uiframeShipwreckReward");
  const auto lawless = Get<UiFrameRescueSignalReward>("uiframeShiplawlessReward");
  // Compared before the members are overwritten below, since the old template is what the existing
  // pool was built from. OnOpen then makes a new pool wherever one was dropped.
  if (wrecked != uiframeShipwreckReward) _wreckedPool.reset();
  if (lawless != uiframeShiplawlessReward) _lawlessPool.reset();
  uiframeShipwreckReward = wrecked;
  uiframeShiplawlessReward = lawless;
}

// An unknown event code leaves the row empty and the shell title blank. Outside a content shell
// only the event is kept.
Engine::Ref<UiEventRescueSignal> UiEventRescueSignal::Set(int32_t event_code) {
  (void)kRescueSignalTypes;
  _eventCode = event_code;
  _eventTable = Zov::Table::Manager::event_base.GetItem(event_code);
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::close;
    shell->Contents->Title = _eventTable ? _eventTable->NAME() : std::string();
    shell->Refresh();
  }
  return Engine::Ref<UiEventRescueSignal>(this);
}

// Counts the children of the category table, so pages added to or removed from the look change the
// limits of the right button and of CenterViewPage.
int UiEventRescueSignal::PageCount() const {
  return tableCategory ? static_cast<int>(tableCategory->transform()->childCount()) : 0;
}

// The order matters: widgets first, then pools made from the cell templates, then the rewards, and
// centring last, once the table has laid out its pages and the scroll view is back at its start.
// Each opening begins at page 0.
void UiEventRescueSignal::OnOpen() {
  UiPageForZov::OnOpen();
  TakeWidgets();
  if (!_wreckedPool && uiframeShipwreckReward) _wreckedPool = std::make_shared<RewardPool>(uiframeShipwreckReward);
  if (!_lawlessPool && uiframeShiplawlessReward) _lawlessPool = std::make_shared<RewardPool>(uiframeShiplawlessReward);
  _viewPage = 0;
  const Engine::Ref<UiEventRescueSignal> self(this);
  if (buttonLeftCursor) {
    // Set is used rather than AddListener, so reopening does not stack handlers. At page 0 the
    // step gives max(0, -1) = 0 and the view stays put.
    buttonLeftCursor->onClick.Set([self] {
      if (!self) return;
      self->_viewPage = std::max(0, self->_viewPage - 1);
      self->CenterViewPage();
    });
  }
  if (buttonRightCursor) {
    buttonRightCursor->onClick.Set([self] {
      if (!self) return;
      // With three pages, page 2 stays at min(2, 3) = 2. With no pages the inner min gives -1,
      // which the outer max lifts to 0, and CenterViewPage then returns early.
      self->_viewPage = std::max(0, std::min(self->PageCount() - 1, self->_viewPage + 1));
      self->CenterViewPage();
    });
  }
  // This callback is added, not set, so opening twice with the same component would register it
  // twice. _centerBound remembers the component already served; a new look brings another
  // component, which gets its own listener.
  if (uicenteronchildCategory && _centerBound != uicenteronchildCategory) {
    _centerBound = uicenteronchildCategory;
    uicenteronchildCategory->onCenter.AddListener([self](const Engine::Ref<Engine::SceneObject>& centered) {
      if (!self || !centered) return;
      // Takes the page from the child that was centred, so a button press after scrolling
      // continues from the page in view, not from the last one a button chose.
      self->_viewPage = static_cast<int>(centered->transform()->GetSiblingIndex());
      if (self->indicator) self->indicator->SetOn(self->_viewPage);
    });
  }
  if (indicator) indicator->Create(3);
  FillRewards(_wreckedPool.get(), kWreckedReward, gridShipwreckRewards, {});
  FillRewards(_lawlessPool.get(), kLawlessReward, gridShiplawlessRewards, {});
  if (tableCategory) tableCategory->Reposition();
  if (uiscrollviewCategory) uiscrollviewCategory->ResetPosition();
  CenterViewPage();
}

// Only the button handlers are dropped. The centring listener stays, in step with _centerBound;
// clearing one without the other would lose the callback or double it on the next opening.
void UiEventRescueSignal::OnClose() {
  if (buttonLeftCursor) buttonLeftCursor->onClick.Clear();
  if (buttonRightCursor) buttonRightCursor->onClick.Clear();
  UiPageForZov::OnClose();
}

// Refills one list from scratch: earlier cells go back to the pool first, so reopening does not
// append a second set. An unknown group leaves the list empty, and the grid is still laid out
// again.
void UiEventRescueSignal::FillRewards(RewardPool* pool, const char* setting, const Engine::Ref<Widgets::Grid>& grid,
                                      const Engine::Ref<Widgets::ScrollView>& drag) {
  if (!pool) return;
  pool->PushAll();
  // A missing setting reads as 0: no row, no rewards.
  const int32_t group = Zov::Table::Manager::event_config.GetInt(setting);
  if (const auto* row = Zov::Table::Manager::item_group_reward.GetItem(group)) {
    for (const auto& reward : row->GetRewardItemList()) {
      auto cell = pool->Pop(grid ? Engine::Ref<Engine::Component>(grid) : Engine::Ref<Engine::Component>());
      if (!cell) continue;
      // Has to precede Set, which copies this reference into the icon's drag component.
      cell->dragScrollView = drag;
      cell->Set(reward.key);
    }
  }
  if (grid) grid->Reposition();
}

// The range check also covers a page without categories, where the count is 0 and even page 0 is
// refused. The indicator is updated here directly as well as from the centring callback.
void UiEventRescueSignal::CenterViewPage() {
  if (!tableCategory || _viewPage < 0 || _viewPage >= PageCount()) return;
  if (auto page = tableCategory->transform()->GetChild(_viewPage)) {
    if (uicenteronchildCategory) uicenteronchildCategory->CenterOn(page);
  }
  if (indicator) indicator->SetOn(_viewPage);
}

// Empty until the first opening has made the pool, and also when the look has no such cell
// template.
std::vector<Engine::Ref<UiFrameRescueSignalReward>> UiEventRescueSignal::WreckedRewards() const {
  return _wreckedPool ? _wreckedPool->PopItem() : std::vector<Engine::Ref<UiFrameRescueSignalReward>>{};
}

std::vector<Engine::Ref<UiFrameRescueSignalReward>> UiEventRescueSignal::LawlessRewards() const {
  return _lawlessPool ? _lawlessPool->PopItem() : std::vector<Engine::Ref<UiFrameRescueSignalReward>>{};
}

}  // namespace Zov::Scene::Ui::Content::Event::RescueSignal
