/*
 * Fills a grid with pooled cells for the rewards of a box and, in the change mode, uses the box
 * with the picked one. SetContentChange and SetContentShowItem set the mode, the title and the
 * button's action, then both go through SetContent, which clears the old cells, builds new ones
 * and starts with no pick. A tap on a cell reaches OnSelected with its index; UseBox later reads
 * that index, the icon of the cell and the slider. InitializePage must come first, since it
 * creates the cell pool. Each cell borrows an icon from a second pool, so the icon has to go back
 * before its cell does.
 */
#include "ui/widgets/item_popups/ui_popup_select_item.h"

#include <string>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
// Registers the cell and the popup during static initialization. The pool, the list of cells and
// the pick are not registered, as they are built at run time and do not come from the template.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupSelectItemButton>(UiPopupSelectItemButton::FullName)
      .Field("IconRoot", &UiPopupSelectItemButton::IconRoot)
      .Field("Selected", &UiPopupSelectItemButton::Selected);
  Engine::TemplateTypes::Register<UiPopupSelectItem>(UiPopupSelectItem::FullName)
      .Inherits<PopupContent>()
      .Field("ItemButtonSample", &UiPopupSelectItem::ItemButtonSample)
      .Field("labelTitle", &UiPopupSelectItem::labelTitle)
      .Field("buttonClose", &UiPopupSelectItem::buttonClose)
      .Field("uiscrollviewItem", &UiPopupSelectItem::uiscrollviewItem)
      .Field("gridItemroot", &UiPopupSelectItem::gridItemroot)
      .Field("widgetTable", &UiPopupSelectItem::widgetTable)
      .Field("tableBottom", &UiPopupSelectItem::tableBottom)
      .Field("widgetItemdesc", &UiPopupSelectItem::widgetItemdesc)
      .Field("labelSelectItem", &UiPopupSelectItem::labelSelectItem)
      .Field("widgetSelectItemDesc", &UiPopupSelectItem::widgetSelectItemDesc)
      .Field("labelItemName", &UiPopupSelectItem::labelItemName)
      .Field("labelItemDesc", &UiPopupSelectItem::labelItemDesc)
      .Field("sliderUseCount", &UiPopupSelectItem::sliderUseCount)
      .Field("buttonOpen", &UiPopupSelectItem::buttonOpen)
      .Field("labelButtonopen", &UiPopupSelectItem::labelButtonopen);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

using Vantel::Framework::Extension::SetShown;

// Item 12 gives the key "ItemUsePopup:12". Opening and closing must report the same id to match,
// which is why the popup keeps _useItemId until it closes.
void ReportOpen(int32_t itemId, bool open) {
  Data::ReportTriggerActivated("ItemUsePopup:" + std::to_string(itemId), open);
}
}  // namespace

// ---- the cell ----

void UiPopupSelectItemButton::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(IconRoot);
  v(Selected);
}

// Empty before the first Set and after Reset, so callers have to test the result.
Engine::Ref<UiIconItem> UiPopupSelectItemButton::IconItem() const {
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
}

Engine::Ref<UiPopupSelectItemButton> UiPopupSelectItemButton::Set(const Data::Target::Item& item,
                                                                  int32_t indexInList,
                                                                  std::function<void(int32_t)> onSelected) {
  // Returns the icon of an earlier Set first, so a cell holds at most one.
  Reset();
  _pooledIconItem = UiIconItem::Get();
  auto icon = IconItem();
  // With no icon to show, the cell is still returned, but it stays empty and has nothing to tap.
  if (!icon) return Engine::Ref<UiPopupSelectItemButton>(this);
  icon->sceneObject()->SetActive(true);
  Utility::Extensions::SetParentFit(icon, IconRoot ? IconRoot : transform());
  icon->Set(item);
  auto object = icon->sceneObject();
  auto button = object->GetOrAddComponent<Widgets::Button>();
  // The callback gets the position in the list and not an item id, so two rewards with the same id
  // can be told apart.
  Extension::SetClickEvent(button, [onSelected = std::move(onSelected), indexInList] {
    if (onSelected) onSelected(indexInList);
  });
  // Reset switches the button and the collider off on the icon it returns, so a reused icon may
  // arrive with both disabled; they are enabled again here.
  button->enabled(true);
  auto collider = object->GetOrAddComponent<Widgets::BoxCollider>();
  collider->enabled(true);
  // The collider is resized after SetParentFit has placed the icon in the cell, so it is matched
  // to the icon as it is shown here.
  if (auto w = icon->widget()) w->ResizeCollider();
  // Dragging on an icon picks, it does not scroll the grid.
  object->GetOrAddComponent<Widgets::DragScrollView>()->enabled(false);
  // A press picks the reward instead of showing a tooltip.
  if (auto tooltip = sceneObject()->GetComponentInChildren<Tooltip::UiFrameTooltip>(true)) tooltip->enabled(false);
  return Engine::Ref<UiPopupSelectItemButton>(this);
}

// The button and collider enabled by Set sit on the pooled icon itself. They are switched off
// before it goes back, or its next user would get an icon that still answers taps for this grid.
Engine::Ref<UiPopupSelectItemButton> UiPopupSelectItemButton::Reset() {
  if (auto icon = IconItem()) {
    if (auto button = icon->GetComponent<Widgets::Button>()) button->enabled(false);
    if (auto collider = icon->GetComponent<Widgets::BoxCollider>()) collider->enabled(false);
    // Moved out first, so the cell no longer refers to the icon while it is being returned.
    auto handle = std::move(_pooledIconItem);
    _pooledIconItem = nullptr;
    handle->RestoreToPool();
  }
  // Also drops a handle that has no icon behind it, which the branch above does not reach.
  _pooledIconItem = nullptr;
  return Engine::Ref<UiPopupSelectItemButton>(this);
}

// ---- the popup ----

UiPopupSelectItem::UiPopupSelectItem(const UiPopupSelectItem& other)
    : PopupContent(other),
      ItemButtonSample(other.ItemButtonSample),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      uiscrollviewItem(other.uiscrollviewItem),
      gridItemroot(other.gridItemroot),
      widgetTable(other.widgetTable),
      tableBottom(other.tableBottom),
      widgetItemdesc(other.widgetItemdesc),
      labelSelectItem(other.labelSelectItem),
      widgetSelectItemDesc(other.widgetSelectItemDesc),
      labelItemName(other.labelItemName),
      labelItemDesc(other.labelItemDesc),
      sliderUseCount(other.sliderUseCount),
      buttonOpen(other.buttonOpen),
      labelButtonopen(other.labelButtonopen) {}

UiPopupSelectItem::~UiPopupSelectItem() = default;

void UiPopupSelectItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(ItemButtonSample);
  v(labelTitle);
  v(buttonClose);
  v(uiscrollviewItem);
  v(gridItemroot);
  v(widgetTable);
  v(tableBottom);
  v(widgetItemdesc);
  v(labelSelectItem);
  v(widgetSelectItemDesc);
  v(labelItemName);
  v(labelItemDesc);
  v(sliderUseCount);
  v(buttonOpen);
  v(labelButtonopen);
  // The cells now in the grid are visited as well, since the popup holds them as plain references.
  for (auto& cell : _itemButtons) v(cell);
}

void UiPopupSelectItem::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelSelectItem, Zov::Extension::ToLocalize(kTextSelect));
  // Cells are made from the template's sample; until this pool exists SetContent adds none.
  _itemButtonPool = std::make_shared<CellPool>(ItemButtonSample);
  Engine::Ref<UiPopupSelectItem> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

void UiPopupSelectItem::OnOpen() {
  PopupContent::OnOpen();
  // Nothing is picked yet, so the button starts gray. SetContentShowItem lifts this for the
  // confirm mode and therefore has to run after OnOpen.
  if (buttonOpen) buttonOpen->SetGrayScaler(true);
}

void UiPopupSelectItem::OnClose() {
  ClearGrid();
  // The id starts at -1, so a popup closed before it was ever given content reports nothing.
  if (_useItemId >= 1) ReportOpen(_useItemId, false);
  PopupContent::OnClose();
}

// Goes from the item to its item_use row, whose VALUE is the key of the reward group. An item
// without such a row gives an empty list, which the callers treat as a box without rewards.
std::vector<Data::Target::Item> UiPopupSelectItem::RewardsOf(int32_t itemId) {
  const Table::item_useTableItem* use = Table::Manager::item_use.GetItem(itemId);
  if (!use) return {};
  return Table::Manager::item_group_reward.GetRewardItems(use->VALUE);
}

Engine::Ref<UiPopupSelectItem> UiPopupSelectItem::SetContentChange(int32_t itemId) {
  _selectType = SelectType::change;
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitleChange));
  std::vector<Data::Target::Item> rewards = RewardsOf(itemId);
  // Checked before SetContent reports the opening or builds cells.
  if (rewards.empty()) {
    Close();
    return {};
  }
  Engine::Ref<UiPopupSelectItem> self(this);
  Extension::SetClickEvent(buttonOpen, [self] {
    if (self) self->UseBox();
  });
  SetText(labelButtonopen, Zov::Extension::ToLocalize(kTextOpen));
  SetShown(widgetItemdesc, true);
  auto inventory = Data::Manager::Common::Inventory();
  // A missing inventory counts as none owned, which hides the slider below.
  const int32_t owned = inventory ? inventory->GetItemCount(itemId) : 0;
  // With 5 owned the slider gets the range 0 to 5 and starts at 1. With 1 or 0 there is nothing to
  // choose, so it is hidden and UseBox takes a count of 1.
  if (owned > 1 && sliderUseCount) {
    SetShown(sliderUseCount, true);
    // The lower limit of one is asked for separately; the range passed next still starts at 0.
    sliderUseCount->SetMinimumValueOne(true);
    sliderUseCount->SetMinMax(0, owned);
    sliderUseCount->SetValue(1, true);
  } else {
    SetShown(sliderUseCount, false);
  }
  // Repositioned after the parts are shown or hidden, so the table is laid out for the final set.
  if (tableBottom) tableBottom->Reposition();
  return SetContent(itemId, rewards);
}

Engine::Ref<UiPopupSelectItem> UiPopupSelectItem::SetContentShowItem(int32_t itemId) {
  _selectType = SelectType::confirm;
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitleConfirm));
  Engine::Ref<UiPopupSelectItem> self(this);
  // The same button uses the box in the change mode, so each mode sets its own action.
  Extension::SetClickEvent(buttonOpen, [self] {
    if (self) self->Close();
  });
  SetText(labelButtonopen, Zov::Extension::ToLocalize(kTextOk));
  if (buttonOpen) buttonOpen->SetGrayScaler(false);
  SetShown(widgetItemdesc, false);
  SetShown(sliderUseCount, false);
  if (tableBottom) tableBottom->Reposition();
  // Passing no list makes SetContent look up the rewards and close the popup if there are none.
  return SetContent(itemId, std::nullopt);
}

void UiPopupSelectItem::UseBox() {
  // A press without a pick ends here, as the index is then -1.
  if (_currentSelectedItemIndex < 0 || _currentSelectedItemIndex >= static_cast<int32_t>(_itemButtons.size())) return;
  // A hidden slider can still hold the value of an earlier opening, so its value counts only while
  // it is visible and enabled.
  const bool useSlider = sliderUseCount && sliderUseCount->sceneObject()->activeInHierarchy() && sliderUseCount->enabled();
  const int32_t count = useSlider ? static_cast<int32_t>(sliderUseCount->value()) : 1;
  auto icon = _itemButtons[static_cast<size_t>(_currentSelectedItemIndex)]->IconItem();
  const int32_t picked = icon ? icon->ItemKey() : 0;
  Engine::Ref<UiPopupSelectItem> self(this);
  // The popup does not close on the press but in this callback, so the cells and the pick stay in
  // place until then.
  UI_::ProcessOnUseItem(Vantel::Framework::UI::Opening::Of(*this), _useItemId, count, picked, [self](Net::Web::IProtocol*) {
    if (self) self->Close();
  });
}

Engine::Ref<UiPopupSelectItem> UiPopupSelectItem::SetContent(
    int32_t itemId, const std::optional<std::vector<Data::Target::Item>>& rewards) {
  _useItemId = itemId;
  // Reported before the early exit below, so that the close report sent from OnClose follows an
  // opening report for the same item.
  ReportOpen(itemId, true);
  ClearGrid();
  const std::vector<Data::Target::Item> list = rewards ? *rewards : RewardsOf(itemId);
  // Only a failed lookup closes the popup. A caller that passes an empty list itself gets an empty
  // grid.
  if (!rewards && list.empty()) {
    Close();
    return {};
  }
  Engine::Ref<Engine::Transform> parent = gridItemroot ? gridItemroot->transform() : transform();
  Engine::Ref<UiPopupSelectItem> self(this);
  for (size_t i = 0; i < list.size(); ++i) {
    auto cell = _itemButtonPool ? _itemButtonPool->GetReferenceInPool() : Engine::Ref<UiPopupSelectItemButton>();
    if (!cell) continue;
    // As made: the confirm mode sets no highlight, so a cell must not bring
    // the one a pick gave it in an earlier opening.
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->transform()->SetParent(parent, false);
    cell->transform()->localScale({1, 1, 1});
    // Set borrows the icon for the cell; ClearGrid gives it back through Reset.
    cell->Set(list[i], static_cast<int32_t>(i), [self](int32_t index) {
      if (self) self->OnSelected(index);
    });
    _itemButtons.push_back(cell);
  }
  // Has to follow the loop: it puts the prompt back and, in the change mode, clears the mark on
  // the new cells and turns the button gray.
  OnSelected(-1);
  for (const auto& cell : _itemButtons) cell->sceneObject()->SetActive(true);
  StartCoroutine(LayOutNextFrame());
  return Engine::Ref<UiPopupSelectItem>(this);
}

Engine::Routine UiPopupSelectItem::LayOutNextFrame() {
  // Waits a frame after the cells were given their parent and activated, then arranges them before
  // the scroll view is reset to their bounds.
  co_await Engine::WaitForNextFrame{};
  if (gridItemroot) gridItemroot->Reposition();
  if (uiscrollviewItem) {
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(uiscrollviewItem->transform());
    uiscrollviewItem->ResetPosition();
    uiscrollviewItem->RestrictWithinBounds(true);
  }
}

void UiPopupSelectItem::ClearGrid() {
  // The pick is dropped together with the cells, so UseBox cannot index into a list that has been
  // emptied or refilled.
  _currentSelectedItemIndex = -1;
  for (const auto& cell : _itemButtons) {
    if (!cell) continue;
    // The order matters: the cell returns its icon while it is still in use here, is then parked
    // as the counterpart of HandOutOwnClone in SetContent, and only then goes back to the pool.
    cell->Reset();
    DevKit_::UI_::ParkOwnClone(cell);
    if (_itemButtonPool) _itemButtonPool->RestoreToPool(cell);
  }
  _itemButtons.clear();
}

void UiPopupSelectItem::OnSelected(int32_t index) {
  _currentSelectedItemIndex = index;
  // With 3 cells the indexes 0 to 2 are valid; -1 stands for no pick and brings the prompt back.
  const bool valid = index >= 0 && index < static_cast<int32_t>(_itemButtons.size());
  if (valid) {
    SetShown(labelSelectItem, false);
  } else {
    SetShown(labelSelectItem, true);
    SetShown(widgetSelectItemDesc, false);
  }
  // Leaves before the marks and the button are touched. Without this return, the OnSelected(-1) in
  // SetContent would gray the button that SetContentShowItem has just enabled.
  if (_selectType == SelectType::confirm) {
    SetShown(widgetSelectItemDesc, false);
    return;
  }
  // Goes over all cells and not just the picked one, so the mark of the previous pick is taken off
  // in the same pass.
  for (size_t i = 0; i < _itemButtons.size(); ++i) {
    const auto& cell = _itemButtons[i];
    if (cell && cell->Selected) cell->Selected->SetActive(static_cast<int32_t>(i) == index);
  }
  if (valid) {
    auto icon = _itemButtons[static_cast<size_t>(index)]->IconItem();
    // An icon without a table row gives empty texts, so the name and description of the previous
    // pick do not remain.
    const Table::item_baseTableItem* row = icon ? icon->TableItem() : nullptr;
    SetText(labelItemName, row ? row->NAME() : std::string());
    SetText(labelItemDesc, row ? row->DESC() : std::string());
  }
  if (index >= 0) SetShown(widgetSelectItemDesc, true);
  if (buttonOpen) buttonOpen->SetGrayScaler(index < 0);
}

}  // namespace Zov::Scene::Ui::Content::Popup
