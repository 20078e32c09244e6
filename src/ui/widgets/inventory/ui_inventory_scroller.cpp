/*
 * Builds the inventory grid from a list of entries: rows of item buttons and the description of
 * the selected item. UpdateView fixes the column count and cell size, SetItemDatas gives the
 * entries their heights and refreshes the list, and GetItem prepares the view for one index and
 * fills it through SetData. UpdateView has to run before SetItemDatas, because row heights come
 * from the cell size it leaves behind. A description starts with a provisional height, is measured
 * a frame later and is brought into view a frame after that.
 */
#include "ui/widgets/inventory/ui_inventory_scroller.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/util/scene/component_extension.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/inventory/ui_inventory_names.h"

namespace Zov::Scene::Ui::Content::Inventory {

namespace {

using Row = Table::item_baseTableItem;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::ToLeftDHMS;
using UseType = Row::InventoryUseType;

// The value exists for its initialiser, which runs once during static initialisation and registers
// the view classes with their fields.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiScrollerItemView>().Inherits<UiFrame>();
  Engine::TemplateTypes::Register<UiRowItemView>()
      .Inherits<UiScrollerItemView>()
      .Field("gridRoot", &UiRowItemView::gridRoot)
      .Field("ItemIconTemplate", &UiRowItemView::ItemIconTemplate);
  Engine::TemplateTypes::Register<UiDescriptionPoint>().Field("Point", &UiDescriptionPoint::Point);
  Engine::TemplateTypes::Register<UiDescriptionItemView>()
      .Inherits<UiScrollerItemView>()
      .Field("widgetLabelRoot", &UiDescriptionItemView::widgetLabelRoot)
      .Field("labelName", &UiDescriptionItemView::labelName)
      .Field("labelDescription", &UiDescriptionItemView::labelDescription)
      .Field("labelTime", &UiDescriptionItemView::labelTime)
      .Field("widgetButtonRoot", &UiDescriptionItemView::widgetButtonRoot)
      .Field("gridButtonRoot", &UiDescriptionItemView::gridButtonRoot)
      .Field("uibuttonUseAll", &UiDescriptionItemView::uibuttonUseAll)
      .Field("labelUseAll", &UiDescriptionItemView::labelUseAll)
      .Field("uibuttonUse", &UiDescriptionItemView::uibuttonUse)
      .Field("labelUse", &UiDescriptionItemView::labelUse)
      .Field("gridPointRoot", &UiDescriptionItemView::gridPointRoot)
      .Field("PointTemplate", &UiDescriptionItemView::PointTemplate);
  Engine::TemplateTypes::Register<UiiInventoryScroller>()
      .Field("ItemButtonSize", &UiiInventoryScroller::ItemButtonSize)
      .Field("DescriptionHight", &UiiInventoryScroller::DescriptionHight)
      .Field("InventoryRowItemTemplate", &UiiInventoryScroller::InventoryRowItemTemplate)
      .Field("InventoryDescriptionItemTemplate", &UiiInventoryScroller::InventoryDescriptionItemTemplate);
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiRowItemView>();
  return true;
}();

constexpr int kTextLeftTime = 101636;
constexpr int kTextUse = 101668;
constexpr int kTextComposite = 102802;
constexpr int kTextShortcut = 101854;
// Both level texts are format strings that take the row's LEVEL; THAN_ decides which of them
// applies.
constexpr int kTextNeedsLevelMore = 106005;
constexpr int kTextNeedsLevelLess = 106972;

using Vantel::Framework::Extension::SetShown;

// A grid of the view starts at its widget's left edge: the first cell's
// centre is half a cell in from the left (and, for cells that fill the
// view's height, half a cell down from the top). The view's pivot is its top.
void PlaceGridAtFirstCell(const Engine::Ref<Widgets::Widget>& view, const Engine::Ref<Widgets::Grid>& grid,
                          bool centreVertically = true) {
  if (!view || !grid) return;
  // A view 640 wide with cells 160 wide gives -320 + 80 = -240, the centre of the first of four
  // columns. The cast comes before the division, so an odd width keeps its half.
  const float x = -static_cast<float>(view->width()) / 2.0f + grid->cellWidth / 2.0f;
  const float y = centreVertically ? -grid->cellHeight / 2.0f : grid->transform()->localPosition().y;
  grid->transform()->localPosition({x, y, 0.0f});
}

int CommandCenterLevel() {
  auto center = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  return center ? center->Level() : 0;
}

}  // namespace

// ---- entries ----------------------------------------------------------------

UiRowItemData::UiRowItemData(int columnCount, std::vector<ItemPtr> items) : Items(std::move(items)) {
  // Six items for four columns keep the first four. A column count of zero or less leaves the list
  // uncut.
  if (columnCount > 0 && Items.size() > static_cast<size_t>(columnCount)) Items.resize(static_cast<size_t>(columnCount));
}

UiDescriptionItemData::UiDescriptionItemData(int columnCount, int itemIndexInRow, ItemPtr item)
    : InventoryColumnCount(columnCount), ItemIndexInRow(itemIndexInRow), Item(std::move(item)) {}

// ---- views ------------------------------------------------------------------

std::string UiScrollerItemView::ItemId() const { return Engine::TypeName(typeid(*this)); }

// A lookup that finds nothing is tried again on the next call. The copy constructor leaves the
// cached reference out, so a cloned view finds its own widget instead of the template's.
Engine::Ref<Widgets::Widget> UiScrollerItemView::Widget() {
  if (!_widget) _widget = GetComponent<Widgets::Widget>();
  return _widget;
}

UiRowItemView::UiRowItemView() = default;
UiRowItemView::UiRowItemView(const UiRowItemView& other)
    : UiScrollerItemView(other), gridRoot(other.gridRoot), ItemIconTemplate(other.ItemIconTemplate) {}
UiRowItemView::~UiRowItemView() = default;

Utility::UiFrameItemPool<UiItemIconButton>& UiRowItemView::Pool() {
  if (!_itemButtonPool) _itemButtonPool = std::make_unique<Utility::UiFrameItemPool<UiItemIconButton>>(ItemIconTemplate);
  return *_itemButtonPool;
}

// Fills the row by reusing the buttons it already holds: missing ones come from the pool, surplus
// ones go back to it. With four buttons held and three items, nothing is popped and one button is
// returned. The items must be non-null, as their fields are read directly.
void UiRowItemView::SetData(const std::shared_ptr<UiScrollerItemData>& data) {
  auto row = std::dynamic_pointer_cast<UiRowItemData>(data);
  if (!row || !ItemIconTemplate || !gridRoot) return;
  while (_activatedItemButtons.size() < row->Items.size()) {
    auto button = Pool().Pop(gridRoot);
    if (!button) break;
    Zov::Extension::Reset(button->transform());
    _activatedItemButtons.push_back(button);
  }
  Engine::Ref<UiRowItemView> self(this);
  const size_t shown = std::min(row->Items.size(), _activatedItemButtons.size());
  for (size_t i = 0; i < shown; ++i) {
    const ItemPtr& item = row->Items[i];
    auto& button = _activatedItemButtons[i];
    button->sceneObject()->SetActive(true);
    // Moving the buttons to the end one after another leaves them in column order among their
    // siblings, whatever order the pool gave them out in.
    button->transform()->SetAsLastSibling();
    button->SetActive(true);
    if (auto icon = button->IconItem()) {
      icon->Init()->SetId(item->Id)->ShowGrade()->SetCount(item->Count)->SetIsNew(item->IsNew)->ShowProtected()
          ->ShowValue()->SetIsTimeLimit(item->ExpireTime != Engine::DateTime::MinValue())->ShowIsLocked();
    }
    // A SelectedIndex of -1 equals no column, which clears the mark a reused button may still
    // carry.
    if (button->Selected) button->Selected->SetActive(static_cast<int>(i) == row->SelectedIndex);
    if (button->IsNew) button->IsNew->SetActive(item->IsNew);
    if (button->Widget) {
      button->Widget->SetDimensions(static_cast<int>(gridRoot->cellWidth), static_cast<int>(gridRoot->cellHeight));
    }
    if (button->Button) {
      // The handler captures its item, so a reused button needs a new handler here or it would
      // report the item it showed before.
      button->Button->onClick.Set([self, item] {
        if (self) Engine::Messages::SendUpwards(self->sceneObject(), "OnClickItem", item);
      });
    }
  }
  ReturnButtonsFrom(shown);
  PlaceGridAtFirstCell(Widget(), gridRoot);
  gridRoot->Reposition();
}

// Takes buttons from the back, so the ones that stay keep their columns; a count of 0 empties the
// row. Null references are dropped without going to the pool.
void UiRowItemView::ReturnButtonsFrom(size_t count) {
  while (_activatedItemButtons.size() > count) {
    auto button = _activatedItemButtons.back();
    _activatedItemButtons.pop_back();
    if (!button) continue;
    button->SetActive(false);
    Pool().Push(button);
  }
}

void UiRowItemView::OnDisable() {
  UiScrollerItemView::OnDisable();
  ReturnButtonsFrom(0);
}

Engine::Ref<Engine::SceneObject> UiRowItemView::FindSceneObject(const std::string&, const std::string& id) {
  int32_t key = 0;
  try {
    size_t used = 0;
    key = std::stoi(id, &used);
    // stoi stops at the first character it cannot use: "12a" yields 12 with used = 2, while the id
    // is 3 long, so it is refused. Empty or out-of-range text throws and ends in the catch.
    if (used != id.size()) return {};
  } catch (...) {
    return {};
  }
  for (const auto& button : _activatedItemButtons) {
    if (!button || !button->sceneObject()->activeInHierarchy()) continue;
    auto icon = button->IconItem();
    const Row* row = icon ? icon->TableItem() : nullptr;
    if ((row ? row->KEY : -1) == key) return button->sceneObject();
  }
  return {};
}

void UiRowItemView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiScrollerItemView::VisitReferences(v);
  v(gridRoot);
  v(ItemIconTemplate);
  for (auto& b : _activatedItemButtons) v(b);
}

void UiDescriptionPoint::Awake() { MyWidget = GetComponent<Widgets::Widget>(); }

void UiDescriptionPoint::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(Point);
  v(MyWidget);
}

UiDescriptionItemView::UiDescriptionItemView(const UiDescriptionItemView& other)
    : UiScrollerItemView(other), widgetLabelRoot(other.widgetLabelRoot), labelName(other.labelName),
      labelDescription(other.labelDescription), labelTime(other.labelTime), widgetButtonRoot(other.widgetButtonRoot),
      gridButtonRoot(other.gridButtonRoot), uibuttonUseAll(other.uibuttonUseAll), labelUseAll(other.labelUseAll),
      uibuttonUse(other.uibuttonUse), labelUse(other.labelUse), gridPointRoot(other.gridPointRoot),
      PointTemplate(other.PointTemplate) {}

void UiDescriptionItemView::Update() {
  UiScrollerItemView::Update();
  if (labelDescription && widgetLabelRoot) labelDescription->width(widgetLabelRoot->width());
}

void UiDescriptionItemView::OnDisable() {
  UiScrollerItemView::OnDisable();
  _cancelableExpireTime.Dispose();
}

void UiDescriptionItemView::ShowLeftTime() {
  if (labelTime && _itemData && _itemData->Item) {
    labelTime->text(ToLocalize(kTextLeftTime) + " " + ToLeftDHMS(_itemData->Item->ExpireTime));
  }
}

// Fills the description in an order that matters: the texts come first, because SetUseButton may
// append a level notice to the description, and the button grid is arranged last, once the use
// button's state is settled.
void UiDescriptionItemView::SetData(const std::shared_ptr<UiScrollerItemData>& data) {
  // The countdown of the previous item counts its own ticks, so it has to end before another item
  // takes the view.
  _cancelableExpireTime.Dispose();
  _itemData = std::dynamic_pointer_cast<UiDescriptionItemData>(data);
  if (!_itemData || !_itemData->Item) return;
  const ItemPtr& item = _itemData->Item;
  const Row* row = Table::Manager::item_base.GetItem(item->Id);
  if (labelName) labelName->text(row ? row->NAME() : "");
  if (labelDescription) labelDescription->text(row ? row->DESC() : "");

  while (PointTemplate && gridPointRoot && static_cast<int>(_points.size()) < _itemData->InventoryColumnCount) {
    auto copy = Engine::ObjectOps::Instantiate(PointTemplate->sceneObject(), gridPointRoot->transform());
    auto point = copy ? copy->GetComponent<UiDescriptionPoint>() : Engine::Ref<UiDescriptionPoint>();
    if (!point) break;
    _points.push_back(point);
  }

  if (item->ExpireTime != Engine::DateTime::MinValue()) {
    SetShown(labelTime, true);
    ShowLeftTime();
    const double left = Zov::Extension::LeftSeconds(item->ExpireTime);
    if (left > 0) {
      Engine::Ref<UiDescriptionItemView> self(this);
      // Rounding up makes the countdown last until the expiry has passed: 90.2 seconds left gives
      // 91 ticks, one a second.
      auto ticks = std::make_shared<int64_t>(Zov::Number::CeilToInt64(left));
      // The callback has to end its own subscription, whose handle exists only after Subscribe
      // returns; the shared holder lets it reach that handle later. The disposable stored in the
      // view ends the same subscription earlier, when the item changes or the view is disabled.
      auto holder = std::make_shared<Rx::Disposable>();
      *holder = Rx::Interval(1.0).Subscribe([self, ticks, holder](const int64_t&) {
        if (!self) return;
        self->ShowLeftTime();
        if (--*ticks <= 0) holder->Dispose();
      });
      _cancelableExpireTime = Rx::Disposable::Create([holder] { holder->Dispose(); });
    }
  } else {
    SetShown(labelTime, false);
  }

  for (size_t i = 0; i < _points.size(); ++i) {
    auto& point = _points[i];
    if (!point) continue;
    // Points beyond the current column count are parked instead of destroyed: with six held and
    // four columns, indices 4 and 5 are put aside until a wider grid needs them.
    if (static_cast<int>(i) >= _itemData->InventoryColumnCount) {
      DevKit_::UI_::ParkOwnClone(point);
      continue;
    }
    DevKit_::UI_::HandOutOwnClone(point);
    point->transform()->SetAsLastSibling();
    if (point->MyWidget && gridPointRoot) {
      point->MyWidget->SetDimensions(static_cast<int>(gridPointRoot->cellWidth),
                                     static_cast<int>(gridPointRoot->cellHeight));
    }
    if (point->Point) point->Point->SetActive(static_cast<int>(i) == _itemData->ItemIndexInRow);
  }
  if (gridPointRoot) {
    PlaceGridAtFirstCell(Widget(), gridPointRoot, false);
    gridPointRoot->Reposition();
  }
  SetUseButton();
  if (gridButtonRoot) gridButtonRoot->Reposition();
}

// Relies on SetData having checked that the item data and its item are set. Picks the label by the
// row's use type; 0 means the item has no use from the inventory, and the button stays hidden.
void UiDescriptionItemView::SetUseButton() {
  SetShown(uibuttonUseAll, false);
  const ItemPtr item = _itemData->Item;
  const Row* row = Table::Manager::item_base.GetItem(item->Id);
  int label = 0;
  // A missing table row counts as None and leaves label at 0, so the code after the early return
  // can use row without a null check.
  switch (row ? row->UseInInventoryType() : UseType::None) {
    case UseType::Use:
    case UseType::UseDefaultOne:
    case UseType::UseDefaultMax:
    case UseType::UseOnSelect:
      label = kTextUse;
      break;
    case UseType::Composite:
      label = kTextComposite;
      break;
    case UseType::Shortcut:
      label = kTextShortcut;
      break;
    default:
      break;
  }
  SetShown(uibuttonUse, label != 0);
  if (label == 0 || !uibuttonUse) return;
  if (labelUse) labelUse->text(ToLocalize(label));
  if (!row->IsAvailableLevel(CommandCenterLevel())) {
    if (labelDescription) {
      const int need = row->THAN_ == "MORE" ? kTextNeedsLevelMore : kTextNeedsLevelLess;
      // SetData wrote the description afresh just before, so the notice is appended once and does
      // not pile up when the view is reused.
      labelDescription->text(labelDescription->text() + "\n\n[FF5252FF]" + Text::Format(ToLocalize(need), row->LEVEL) +
                             "[-]");
    }
    uibuttonUse->isEnabled(false);
    return;
  }
  if (row->ItemCodeType() == Row::CodeType::ProductBoost) {
    // The target mine is chosen now, while the description is filled, and its id is copied into
    // the handler; a boost that ends later does not change it until the next SetData. With no mine
    // to boost, the button is shown disabled.
    auto mine = ProductBoostTargetMine(item->Id);
    if (!mine) {
      uibuttonUse->isEnabled(false);
      return;
    }
    uibuttonUse->isEnabled(true);
    const std::string moduleId = mine->ModuleId();
    uibuttonUse->onClick.Set([moduleId] {
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(Names::kNodeSelectModule), moduleId);
    });
    return;
  }
  // A reused view may still have its button disabled by the previous item, so it is enabled again
  // explicitly.
  uibuttonUse->isEnabled(true);
  Engine::Ref<UiDescriptionItemView> self(this);
  uibuttonUse->onClick.Set([self, item] {
    if (self) Engine::Messages::SendUpwards(self->sceneObject(), "OnUseItem", item);
  });
}

void UiDescriptionItemView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiScrollerItemView::VisitReferences(v);
  v(widgetLabelRoot);
  v(labelName);
  v(labelDescription);
  v(labelTime);
  v(widgetButtonRoot);
  v(gridButtonRoot);
  v(uibuttonUseAll);
  v(labelUseAll);
  v(uibuttonUse);
  v(labelUse);
  v(gridPointRoot);
  v(PointTemplate);
  for (auto& p : _points) v(p);
}

std::shared_ptr<Data::Target::MineData> ProductBoostTargetMine(int32_t itemId) {
  const int32_t resource = UI_::GetResourceTypeFromProductBoostItemCode(itemId);
  if (resource == 0) return nullptr;
  auto mines = Data::Manager::Module::GetAll(static_cast<Data::EResourceType>(resource));
  std::shared_ptr<Data::Target::MineData> idle;
  for (const auto& mine : mines) {
    if (!mine || mine->HasBuff()) continue;
    // The strict comparison keeps the earlier mine on a tie: free mines of levels 3, 5 and 5 give
    // the first of level 5.
    if (!idle || mine->Level() > idle->Level()) idle = mine;
  }
  if (idle) return idle;
  std::shared_ptr<Data::Target::MineData> first;
  int64_t firstEnd = 0;
  for (const auto& mine : mines) {
    if (!mine) continue;
    auto packet = mine->MineModule();
    // A mine without a packet or boost data counts as ending at 0 and so comes ahead of later end
    // times. Ends of 300, 200 and 200 pick the second mine.
    const int64_t end = packet && packet->buff_info ? packet->buff_info->end_time : 0;
    if (!first || end < firstEnd) {
      first = mine;
      firstEnd = end;
    }
  }
  return first;
}

// ---- the scroller -------------------------------------------------------------

UiiInventoryScroller::UiiInventoryScroller(const UiiInventoryScroller& other)
    : UiScroller(other), ItemButtonSize(other.ItemButtonSize), DescriptionHight(other.DescriptionHight),
      Padding(other.Padding), InventoryRowItemTemplate(other.InventoryRowItemTemplate),
      InventoryDescriptionItemTemplate(other.InventoryDescriptionItemTemplate) {}

UiiInventoryScroller::~UiiInventoryScroller() = default;

void UiiInventoryScroller::CancelRefresh() {
  _measureDescription.Dispose();
  _focusDescription.Dispose();
}

void UiiInventoryScroller::Awake() {
  UiScroller::Awake();
  _itemDatas.clear();
}

void UiiInventoryScroller::OnDisable() {
  UiScroller::OnDisable();
  CancelRefresh();
}

// Tries the full button size first and shrinks the cells only when too few fit. At width 700 with
// size 160 and no padding, four fit: a minimum of 4 gives cells of 160 in four columns, a minimum
// of 5 gives 700 / 5 = 140 in five.
int UiiInventoryScroller::UpdateView(int minColumnCount) {
  if (ScrollRect) ScrollRect->UpdateAnchors();
  _itemViewRootWidth = ScrollRect ? ScrollRect->width() : 0;
  const int slot = ItemButtonSize + Padding.x;
  const int fits = slot > 0 ? _itemViewRootWidth / slot : 0;
  if (fits < minColumnCount) {
    const int cell = minColumnCount > 0 ? _itemViewRootWidth / minColumnCount : 0;
    _itemViewSize = {cell, cell};
    _itemCountInRow = minColumnCount;
  } else {
    _itemViewSize = {ItemButtonSize + Padding.x, ItemButtonSize + Padding.y};
    _itemCountInRow = fits;
  }
  return _itemCountInRow;
}

void UiiInventoryScroller::SetItemDatas(const std::vector<std::shared_ptr<UiScrollerItemData>>& items) {
  CancelRefresh();
  _itemDatas = items;
  bool hasDescription = false;
  for (auto& entry : _itemDatas) {
    const bool description = std::dynamic_pointer_cast<UiDescriptionItemData>(entry) != nullptr;
    hasDescription = hasDescription || description;
    // The description begins with DescriptionHight, which the measuring step overwrites, so a
    // later list starts from the last measured height.
    entry->Size = description ? DescriptionHight : _itemViewSize.y;
  }
  Refresh();
  if (!hasDescription) return;
  // The description's height is its view's: measured once the view exists,
  // then the list is brought to show the description whole.
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  // The weak pointer is checked before any member is touched, because the callback may arrive
  // after the scroller is gone. The index is searched for again instead of being remembered from
  // the loop above.
  _measureDescription.Set(*this, Rx::TimerFrame(1).Subscribe([this, weak](const int64_t&) {
    auto keep = weak.lock();
    if (!keep || !keep->IsAlive()) return;
    int index = -1;
    for (size_t i = 0; i < _itemDatas.size(); ++i) {
      if (std::dynamic_pointer_cast<UiDescriptionItemData>(_itemDatas[i])) {
        index = static_cast<int>(i);
        break;
      }
    }
    if (index < 0) {
      Refresh();
      return;
    }
    auto view = GetItem(index).As<UiScrollerItemView>();
    if (view && view->Widget()) {
      // The measured height goes into the entry, which GetItemDataSize reads, and the second
      // Refresh then lays the list out with it.
      _itemDatas[static_cast<size_t>(index)]->Size = view->Widget()->height();
      DescriptionHight = view->Widget()->height();
    }
    Refresh();
    // Focusing waits another frame, so that it starts from the list as laid out with the measured
    // height.
    _focusDescription.Set(*this, Rx::TimerFrame(1).Subscribe([this, weak, view](const int64_t&) {
      auto again = weak.lock();
      if (!again || !again->IsAlive() || !view) return;
      ExtensionUIScrollView::SmoothFocusRestrictPanel(ScrollView, view->transform(), true,
                                                      ExtensionUIScrollView::Location::Back);
    }));
  }));
}

int UiiInventoryScroller::GetItemDataSize(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_itemDatas.size())) return 0;
  return _itemDatas[static_cast<size_t>(dataIndex)]->Size;
}

// Sets the view's width and the grid's cells before calling SetData, because SetData reads them to
// size buttons or points and to place the first cell. An index out of range, an unknown entry type
// or a missing view gives an empty result.
UiiInventoryScroller::ItemView UiiInventoryScroller::GetItem(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_itemDatas.size())) return {};
  const auto& entry = _itemDatas[static_cast<size_t>(dataIndex)];
  Engine::Ref<UiScrollerItemView> view;
  if (std::dynamic_pointer_cast<UiRowItemData>(entry)) {
    view = GetItemView(dataIndex, ItemView(InventoryRowItemTemplate)).As<UiScrollerItemView>();
    if (!view) return {};
    if (auto grid = view->ItemRootGrid()) grid->maxPerLine = _itemCountInRow;
    // A row takes its height from the entry. The description keeps its own height, since
    // SetItemDatas measures that to find the entry's size.
    if (auto widget = view->Widget()) widget->height(entry->Size);
  } else if (std::dynamic_pointer_cast<UiDescriptionItemData>(entry)) {
    view = GetItemView(dataIndex, ItemView(InventoryDescriptionItemTemplate)).As<UiScrollerItemView>();
    if (!view) return {};
  } else {
    return {};
  }
  if (auto widget = view->Widget()) widget->width(_itemViewSize.x * _itemCountInRow);
  if (auto grid = view->ItemRootGrid()) {
    grid->cellWidth = static_cast<float>(_itemViewSize.x);
    grid->cellHeight = static_cast<float>(entry->Size);
  }
  view->SetData(entry);
  return ItemView(view);
}

void UiiInventoryScroller::VisitReferences(Engine::ReferenceVisitor& v) {
  UiScroller::VisitReferences(v);
  v(InventoryRowItemTemplate);
  v(InventoryDescriptionItemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Inventory
