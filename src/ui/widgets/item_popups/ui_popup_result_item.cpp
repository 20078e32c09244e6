/*
 * Fills a result popup with pooled item slots and stacks its title area, item list and bottom
 * frame by measured height. A caller stores the items with SetData, opens a bottom frame through
 * SetPopupStyle, and calls Refresh last, because the layout needs the height of the refilled list
 * and of the bottom frame. The buttons of a bottom frame know nothing of the popup: they close
 * their own frame, and the popup's listener on that frame's close event carries the close upward.
 * That listener and the reference to the bottom frame are set together and dropped together, so
 * one close does not set off another.
 */
#include "ui/widgets/item_popups/ui_popup_result_item.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "data/records/record_text.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Popup::ResultItem {

namespace {
constexpr int32_t kTextDefaultButton = 101656;

using Bottom::UiFrameBottomStyleOneButton;
using Bottom::UiFrameBottomStyleUseItem;

// Runs once during static initialization and ties template field names to members.
// uiFrameBottomStyle of the popup is absent because OpenBottomStyle sets it at run time.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiFrameBottomStyleOneButton>(UiFrameBottomStyleOneButton::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiFrameBottomStyleOneButton::widgetRoot)
      .Field("button1", &UiFrameBottomStyleOneButton::button1)
      .Field("labelButton1", &UiFrameBottomStyleOneButton::labelButton1);
  Engine::TemplateTypes::Register<UiFrameBottomStyleUseItem>(UiFrameBottomStyleUseItem::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiFrameBottomStyleUseItem::widgetRoot)
      .Field("buttonUseitem", &UiFrameBottomStyleUseItem::buttonUseitem)
      .Field("labelConsumeCount", &UiFrameBottomStyleUseItem::labelConsumeCount)
      .Field("labelUseItemButton", &UiFrameBottomStyleUseItem::labelUseItemButton)
      .Field("spriteItemIcon", &UiFrameBottomStyleUseItem::spriteItemIcon)
      .Field("buttonConfirm", &UiFrameBottomStyleUseItem::buttonConfirm)
      .Field("labelConfirmButton", &UiFrameBottomStyleUseItem::labelConfirmButton);
  Engine::TemplateTypes::Register<UiFrameResultItemSlot>(UiFrameResultItemSlot::FullName)
      .Inherits<UiFrame>()
      .Field("itemSlot", &UiFrameResultItemSlot::itemSlot)
      .Field("labelName", &UiFrameResultItemSlot::labelName);
  Engine::TemplateTypes::Register<UiFrameResultItemList>(UiFrameResultItemList::FullName)
      .Inherits<UiFrame>()
      .Field("frameResultItem", &UiFrameResultItemList::frameResultItem)
      .Field("frameResultItems", &UiFrameResultItemList::frameResultItems)
      .Field("tableResultItemList", &UiFrameResultItemList::tableResultItemList)
      .Field("uiscrollviewResultItemList", &UiFrameResultItemList::uiscrollviewResultItemList);
  Engine::TemplateTypes::Register<UiPopupResultItem>(UiPopupResultItem::FullName)
      .Inherits<PopupContent>()
      .Field("widgetRoot", &UiPopupResultItem::widgetRoot)
      .Field("spriteBg", &UiPopupResultItem::spriteBg)
      .Field("widgetTop", &UiPopupResultItem::widgetTop)
      .Field("buttonClose", &UiPopupResultItem::buttonClose)
      .Field("labelPopupName", &UiPopupResultItem::labelPopupName)
      .Field("uiframeResultItemList", &UiPopupResultItem::uiframeResultItemList)
      .Field("bgCollider", &UiPopupResultItem::bgCollider);
  return true;
}();

// A failed parse and a genuine "0" give the same result, so callers cannot tell them apart.
int32_t Int32OrZero(const std::string& text) {
  return Data::Source::Packet::TryParseInt32(text).value_or(0);
}

using Zov::Scene::Ui::Extension::SetText;

// Serves the single button and the confirm button; the title of the use-item button does not pass
// through here and stays empty when given empty.
std::string OrDefault(const std::string& text) {
  return text.empty() ? Zov::Extension::ToLocalize(kTextDefaultButton) : text;
}

// Reads the full local position and writes it back with only y changed. A null transform is
// ignored.
void MoveToLocalY(const Engine::Ref<Engine::Transform>& t, float y) {
  if (!t) return;
  Engine::Vector3 p = t->localPosition();
  p.y = y;
  t->localPosition(p);
}

// A missing widget counts as height 0, so an absent area takes no room when the popup stacks its
// parts.
int HeightOf(const Engine::Ref<Widgets::Widget>& w) { return w ? w->height() : 0; }
Widgets::Pivot PivotOf(const Engine::Ref<Widgets::Widget>& w) { return w ? w->pivot() : Widgets::Pivot::Center; }

// Closes the bottom frame (and so the popup), then runs the action.
void CloseThen(Vantel::Framework::UI::UiFrame& frame, const std::function<void()>& action) {
  // The action is a reference, so callers pass a local copy rather than a member of the frame: the
  // frame's data may be replaced once it is closed. An empty action leaves just the close.
  frame.Close();
  if (action) action();
}
}  // namespace

// ---- the record ----

ResultItem::ResultItem(const std::string& itemKey, int32_t itemCount)
    : _itemKey(Int32OrZero(itemKey)), _itemCount(itemCount) {}

ResultItem::ResultItem(const std::string& itemKey, const std::string& itemCount)
    : _itemKey(Int32OrZero(itemKey)), _itemCount(Int32OrZero(itemCount)) {}

// ---- the bottom styles ----

namespace Bottom {

// Copies the widget references but not _data, so a clone has no title or action until SetData is
// called on it.
UiFrameBottomStyleOneButton::UiFrameBottomStyleOneButton(const UiFrameBottomStyleOneButton& other)
    : UiBottomStyle(other), widgetRoot(other.widgetRoot), button1(other.button1), labelButton1(other.labelButton1) {}

void UiFrameBottomStyleOneButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiBottomStyle::VisitReferences(v);
  v(widgetRoot);
  v(button1);
  v(labelButton1);
}

// The click handler is attached once and reads _data at the moment of the click, so a later
// SetData changes the action without attaching it again.
void UiFrameBottomStyleOneButton::Awake() {
  Engine::Ref<UiFrameBottomStyleOneButton> self(this);
  Extension::SetClickEvent(button1, [self] {
    if (!self) return;
    const auto onClick = self->_data.onClick;  // the close may reuse the frame
    CloseThen(*self.Get(), onClick);
  });
}

int UiFrameBottomStyleOneButton::ContentHeight() { return HeightOf(widgetRoot); }
Widgets::Pivot UiFrameBottomStyleOneButton::ContentPivot() { return PivotOf(widgetRoot); }
void UiFrameBottomStyleOneButton::SetContentLocalPositionY(float y) {
  if (widgetRoot) MoveToLocalY(widgetRoot->transform(), y);
}

// The copy kept in _data is what the click handler uses later; the label is written right away.
void UiFrameBottomStyleOneButton::SetData(const Data& data) {
  _data = data;
  SetText(labelButton1, OrDefault(data.titleButton));
}

// As with the one-button style, _data is left at its defaults: count 0, key 0 and no actions.
UiFrameBottomStyleUseItem::UiFrameBottomStyleUseItem(const UiFrameBottomStyleUseItem& other)
    : UiBottomStyle(other),
      widgetRoot(other.widgetRoot),
      buttonUseitem(other.buttonUseitem),
      labelConsumeCount(other.labelConsumeCount),
      labelUseItemButton(other.labelUseItemButton),
      spriteItemIcon(other.spriteItemIcon),
      buttonConfirm(other.buttonConfirm),
      labelConfirmButton(other.labelConfirmButton) {}

void UiFrameBottomStyleUseItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiBottomStyle::VisitReferences(v);
  v(widgetRoot);
  v(buttonUseitem);
  v(labelConsumeCount);
  v(labelUseItemButton);
  v(spriteItemIcon);
  v(buttonConfirm);
  v(labelConfirmButton);
}

void UiFrameBottomStyleUseItem::Awake() {
  Engine::Ref<UiFrameBottomStyleUseItem> self(this);
  Extension::SetClickEvent(buttonConfirm, [self] {
    if (!self) return;
    const auto onConfirm = self->_data.onConfirm;
    CloseThen(*self.Get(), onConfirm);
  });
  Extension::SetClickEvent(buttonUseitem, [self] {
    if (!self) return;
    // The whole record is copied because the action needs the key and the count as well as the
    // function, all after the frame has closed.
    const Data data = self->_data;
    // Wraps the two-argument callback into one without arguments. Without a callback an empty
    // function is passed, so the button still closes the frame.
    CloseThen(*self.Get(), data.onUseItem ? std::function<void()>([data] { data.onUseItem(data.useItemKey, data.useItemCount); })
                                          : std::function<void()>());
  });
}

int UiFrameBottomStyleUseItem::ContentHeight() { return HeightOf(widgetRoot); }
Widgets::Pivot UiFrameBottomStyleUseItem::ContentPivot() { return PivotOf(widgetRoot); }
void UiFrameBottomStyleUseItem::SetContentLocalPositionY(float y) {
  if (widgetRoot) MoveToLocalY(widgetRoot->transform(), y);
}

void UiFrameBottomStyleUseItem::SetData(const Data& data) {
  _data = data;
  SetText(labelUseItemButton, data.titleUseItemButton);
  // Shows the cost as a negative amount: a count of 3 reads "-3", and the default count of 0 reads
  // "-0".
  SetText(labelConsumeCount, "-" + std::to_string(data.useItemCount));
  Extension::SetIconItem(spriteItemIcon, data.useItemKey);
  SetText(labelConfirmButton, OrDefault(data.titleConfirmButton));
}

}  // namespace Bottom

// ---- the slot and the list ----

void UiFrameResultItemSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemSlot);
  v(labelName);
}

void UiFrameResultItemSlot::Set(const ResultItem& item) {
  if (itemSlot) itemSlot->SetCount(item._itemKey, item._itemCount);
  // An unknown key gives no row; the name is then set to empty text, which also clears what a
  // reused slot showed before.
  const Table::item_baseTableItem* row = Table::Manager::item_base.GetItem(item._itemKey);
  SetText(labelName, row ? row->NAME() : std::string());
}

// Pools, slots in use, the cached widget and the default height are not copied; Awake sets up the
// pools, widget and height for the clone.
UiFrameResultItemList::UiFrameResultItemList(const UiFrameResultItemList& other)
    : UiFrame(other),
      frameResultItem(other.frameResultItem),
      frameResultItems(other.frameResultItems),
      tableResultItemList(other.tableResultItemList),
      uiscrollviewResultItemList(other.uiscrollviewResultItemList) {}

UiFrameResultItemList::~UiFrameResultItemList() = default;

// Besides the template fields this reports the cached widget and the slots now in use. A new Ref
// member has to be added here too.
void UiFrameResultItemList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(frameResultItem);
  v(frameResultItems);
  v(tableResultItemList);
  v(uiscrollviewResultItemList);
  v(_widget);
  for (auto& slot : _itemList) v(slot);
}

void UiFrameResultItemList::Awake() {
  _widget = GetComponent<Widgets::Widget>();
  // Taken before Refresh ever changes the height, so it stays the lower limit for later refreshes.
  _defaultHeight = HeightOf(_widget);
  // Each pool has its own sample: the large slot for a single item, the small one for several. The
  // samples themselves are hidden below, and Take activates the slots it hands out.
  _item = std::make_shared<SlotPool>(frameResultItem);
  _items = std::make_shared<SlotPool>(frameResultItems);
  if (frameResultItem) frameResultItem->sceneObject()->SetActive(false);
  if (frameResultItems) frameResultItems->sceneObject()->SetActive(false);
  if (tableResultItemList) {
    // The listener captures the scroll view alone, not the list, and sends it back to its start
    // position whenever the table has been laid out.
    Engine::Ref<Widgets::ScrollView> scroll = uiscrollviewResultItemList;
    tableResultItemList->onReposition.AddListener([scroll] {
      if (scroll) scroll->ResetPosition();
    });
  }
}

// Gets a slot from the pool, puts it under the table, or under this frame if there is no table,
// and records it as in use. Returns an empty reference if the pool is missing, as before Awake, or
// yields nothing.
Engine::Ref<UiFrameResultItemSlot> UiFrameResultItemList::Take(const std::shared_ptr<SlotPool>& pool) {
  if (!pool) return {};
  Engine::Ref<Engine::Transform> parent = tableResultItemList ? tableResultItemList->transform() : transform();
  auto slot = pool->GetReferenceInPool();
  if (!slot) return slot;
  // A slot that already sits under the right parent skips this step; one that is moved gets its
  // scale set back to 1.
  if (slot->transform()->parent() != parent) {
    slot->transform()->SetParent(parent, false);
    slot->transform()->localScale({1, 1, 1});
  }
  slot->sceneObject()->SetActive(true);
  // Reused slots may stand anywhere among their siblings. Moving each to the end makes the sibling
  // order follow the order of the items.
  slot->transform()->SetAsLastSibling();
  // The two vectors are parallel: the slot at index i came from the pool at index i. They must
  // grow and be cleared together.
  _itemList.push_back(slot);
  _itemFrom.push_back(pool);
  return slot;
}

// Gives the old slots back first, so they can be reused for the new items, then takes new ones,
// sets the height and lays out the table.
void UiFrameResultItemList::Refresh(const std::vector<ResultItem>& items) {
  for (size_t i = 0; i < _itemList.size(); ++i) {
    // The slot goes back to the pool recorded for it, since the previous refresh may have used the
    // other size.
    if (_itemList[i]) _itemFrom[i]->RestoreToPool(_itemList[i]);
  }
  _itemList.clear();
  _itemFrom.clear();
  // Exactly one item takes the large slot. An empty list goes to the other branch, where the loop
  // takes no slots.
  if (items.size() == 1) {
    if (auto slot = Take(_item)) slot->Set(items.front());
  } else {
    for (const auto& item : items) {
      if (auto slot = Take(_items)) slot->Set(item);
    }
  }
  // The check on columns also guards the division below; with 0 columns the height is left as it
  // is.
  if (tableResultItemList && tableResultItemList->columns > 0) {
    const int n = static_cast<int>(items.size());
    // Rounds up: 7 items in 3 columns give (7 - 1) / 3 + 1 = 3 rows, and 6 items give 2.
    const int rows = (n - 1) / tableResultItemList->columns + 1;
    const int slotHeight = frameResultItems ? HeightOf(frameResultItems->GetComponent<Widgets::Widget>()) : 0;
    // Grows but does not go under the default: with a default of 200 and slots of 90, 3 rows give
    // 270 while 1 row stays at 200.
    if (_widget) _widget->height(std::max(_defaultHeight, slotHeight * rows));
  }
  if (tableResultItemList) tableResultItemList->Reposition();
}

// ---- the popup ----

UiPopupResultItem::UiPopupResultItem(const UiPopupResultItem& other)
    : PopupContent(other),
      widgetRoot(other.widgetRoot),
      spriteBg(other.spriteBg),
      widgetTop(other.widgetTop),
      buttonClose(other.buttonClose),
      labelPopupName(other.labelPopupName),
      uiframeResultItemList(other.uiframeResultItemList),
      bgCollider(other.bgCollider) {}

// Includes the bottom frame opened at run time, though it is neither a registered field nor copied
// to a clone.
void UiPopupResultItem::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetRoot);
  v(spriteBg);
  v(widgetTop);
  v(buttonClose);
  v(labelPopupName);
  v(uiframeResultItemList);
  v(uiFrameBottomStyle);
  v(bgCollider);
}

void UiPopupResultItem::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupResultItem> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // Falls back to the collider on the background when the template names none; Reposition resizes
  // it only if one was found.
  if (!bgCollider && spriteBg) bgCollider = spriteBg->GetComponent<Widgets::BoxCollider>();
}

// Changes nothing on screen until Refresh. Returns the popup itself so that calls can be chained.
Engine::Ref<UiPopupResultItem> UiPopupResultItem::SetData(const std::vector<ResultItem>& resultItemList) {
  _resultItemList = resultItemList;
  return Engine::Ref<UiPopupResultItem>(this);
}

// Returns an empty reference if no frame opens or it is not a bottom style. The title is set even
// then, and the layout counts the bottom as height 0.
Engine::Ref<UiFrameBottomStyle> UiPopupResultItem::OpenBottomStyle(std::type_index style, const std::string& popupTitle) {
  SetText(labelPopupName, popupTitle.empty() ? Zov::Extension::ToLocalize(kTextDefaultTitle) : popupTitle);
  // Must come before the new frame replaces the old reference: otherwise the old listener could
  // not be removed, and a later close of that frame would close this popup.
  ForgetBottomStyle();
  auto bottom = OpenUiFrame(style, true).As<UiFrameBottomStyle>();
  if (!bottom) return bottom;
  uiFrameBottomStyle = bottom;
  Engine::Ref<UiPopupResultItem> self(this);
  _bottomCloseListener = bottom->OnCloseEvent.AddListener([self] {
    // Forgetting the bottom frame removes this listener: work on a copy.
    Engine::Ref<UiPopupResultItem> popup = self;
    if (!popup) return;
    // Detaches before closing, so the popup's own close does not come back through this listener.
    popup->ForgetBottomStyle();
    popup->Close();
  });
  return bottom;
}

// The listener is removed while the frame is still referenced, then both members are cleared. A
// second call finds no frame and has no further effect, which matters because the close path can
// come here twice.
void UiPopupResultItem::ForgetBottomStyle() {
  if (uiFrameBottomStyle) uiFrameBottomStyle->OnCloseEvent.RemoveListener(_bottomCloseListener);
  uiFrameBottomStyle = {};
  _bottomCloseListener = {};
}

void UiPopupResultItem::Refresh() {
  if (uiframeResultItemList) uiframeResultItemList->Refresh(_resultItemList);
  // Comes after the list is refilled, because that may have changed the list's height.
  Reposition();
  // The bottom frame and the refilled list bring panels and widgets of their own.
  const Engine::Ref<Vantel::Framework::UI::UiFrame> self(this);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(self);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(self);
}

// The position of a widget is that of its pivot, so the offset from the top edge depends on it.
// With a start of 150 and a height of 100, a top pivot gives 150, a middle one 100 and a bottom
// one 50.
float UiPopupResultItem::GetNewFrameLocalPositionY(float startHeight, int frameHeight, Widgets::Pivot pivot) {
  switch (pivot) {
    case Widgets::Pivot::Left:
    case Widgets::Pivot::Center:
    case Widgets::Pivot::Right:
      // Divides as float so that odd heights keep their half: 75 moves the frame down by 37.5.
      return startHeight - static_cast<float>(frameHeight) / 2.0f;
    case Widgets::Pivot::BottomLeft:
    case Widgets::Pivot::Bottom:
    case Widgets::Pivot::BottomRight:
      return startHeight - static_cast<float>(frameHeight);
    default:
      return startHeight;
  }
}

// Stacks the areas around local y 0. With heights 80, 200 and 120 the total is 400, so the top
// edges stand at 200, 120 and -80. With center pivots the areas are placed at 160, 20 and -140.
void UiPopupResultItem::Reposition() {
  const int top = HeightOf(widgetTop);
  const Engine::Ref<Widgets::Widget> listWidget = uiframeResultItemList ? uiframeResultItemList->Widget() : nullptr;
  const int list = HeightOf(listWidget);
  const int bottom = uiFrameBottomStyle ? uiFrameBottomStyle->ContentHeight() : 0;
  const int total = top + list + bottom;
  float y = static_cast<float>(total) / 2.0f;
  if (widgetTop) MoveToLocalY(widgetTop->transform(), GetNewFrameLocalPositionY(y, top, widgetTop->pivot()));
  y -= static_cast<float>(top);
  if (uiframeResultItemList) {
    MoveToLocalY(uiframeResultItemList->transform(), GetNewFrameLocalPositionY(y, list, PivotOf(listWidget)));
  }
  // y moves down by the list's height even when there is no list, which is then 0, so the bottom
  // frame closes up to the title area.
  y -= static_cast<float>(list);
  if (uiFrameBottomStyle) {
    uiFrameBottomStyle->SetContentLocalPositionY(GetNewFrameLocalPositionY(y, bottom, uiFrameBottomStyle->ContentPivot()));
  }
  // The height must be set before the collider is resized, so that the collider is fitted to the
  // new size.
  if (spriteBg) spriteBg->height(total);
  // The background's collider keeps taps on the grown background from reaching what lies behind.
  if (bgCollider && spriteBg) spriteBg->ResizeCollider();
}

void UiPopupResultItem::OnClose() {
  // Done before the base class handles the close, so a bottom frame that closes during it no
  // longer calls Close on this popup.
  ForgetBottomStyle();
  PopupContent::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Popup::ResultItem
