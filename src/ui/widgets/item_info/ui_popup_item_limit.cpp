/*
 * Lists the items that expire within a configured window and counts each one down. Items arrive
 * through SetContent, directly or by way of SetQueueContent, which turns a text of ids into held
 * items. Refresh then has the scroll view ask OnBuildScrollViewData which of them get a row and
 * OnUpdateScrollViewInstance to fill each row through Set. Rows reach the popup only by messages
 * sent upwards: "Close" before jumping to an item, "Refresh" when a countdown has run out.
 * InitializePage must run before content is set, because it empties the list.
 */
#include "ui/widgets/item_info/ui_popup_item_limit.h"

#include <sstream>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/records/record_text.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupItemLimitScrollItem>(UiPopupItemLimitScrollItem::FullName)
      .Field("labelItemName", &UiPopupItemLimitScrollItem::labelItemName)
      .Field("labelTime", &UiPopupItemLimitScrollItem::labelTime)
      .Field("labelTimer", &UiPopupItemLimitScrollItem::labelTimer)
      .Field("widgetItemIcon", &UiPopupItemLimitScrollItem::widgetItemIcon)
      .Field("buttonMove", &UiPopupItemLimitScrollItem::buttonMove)
      .Field("labelMove", &UiPopupItemLimitScrollItem::labelMove);
  Engine::TemplateTypes::Register<UiPopupItemLimit>(UiPopupItemLimit::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupItemLimit::buttonClose)
      .Field("labelTitle", &UiPopupItemLimit::labelTitle)
      .Field("labelName", &UiPopupItemLimit::labelName)
      .Field("scrollviewitemLimitItem", &UiPopupItemLimit::scrollviewitemLimitItem)
      .Field("scrollviewLimitItemList", &UiPopupItemLimit::scrollviewLimitItemList)
      .Field("buttonGetItem", &UiPopupItemLimit::buttonGetItem)
      .Field("labelGetItem", &UiPopupItemLimit::labelGetItem);
  // The rows send "Close" and "Refresh" by these exact strings, so a name changed here must change
  // in the row's SendUpwards calls too. "SetQueueContent" also carries a string, the joined ids.
  Engine::Messages::Register<UiPopupItemLimit>("Close", &UiPopupItemLimit::OnMessageClose);
  Engine::Messages::Register<UiPopupItemLimit>("Refresh", &UiPopupItemLimit::OnMessageRefresh);
  Engine::Messages::Register<UiPopupItemLimit, std::string>("SetQueueContent", &UiPopupItemLimit::SetQueueContent);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

// Negative once the item has expired; ShowRemaining holds the text at zero and Set starts no
// countdown then.
Engine::TimeSpan Remaining(const Data::Target::Item& item) { return item.ExpireTime - Vantel::Utility::Timer::Now(); }

using Location = DevKit_::ScrollView_::ElementScrollView::Location;
}  // namespace

// ---- row ----

UiPopupItemLimitScrollItem::UiPopupItemLimitScrollItem(const UiPopupItemLimitScrollItem& other)
    : IScrollViewItem(other),
      labelItemName(other.labelItemName),
      labelTime(other.labelTime),
      labelTimer(other.labelTimer),
      widgetItemIcon(other.widgetItemIcon),
      buttonMove(other.buttonMove),
      labelMove(other.labelMove) {}

UiPopupItemLimitScrollItem::~UiPopupItemLimitScrollItem() = default;

void UiPopupItemLimitScrollItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelItemName);
  v(labelTime);
  v(labelTimer);
  v(widgetItemIcon);
  v(buttonMove);
  v(labelMove);
}

void UiPopupItemLimitScrollItem::Awake() {
  SetText(labelTime, Zov::Extension::ToLocalize(kTextTime));
  SetText(labelMove, Zov::Extension::ToLocalize(kTextMove));
}

// Empty while the row holds no pooled icon, which is why callers test the result before using it.
Engine::Ref<UiIconItem> UiPopupItemLimitScrollItem::Icon() const {
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
}

void UiPopupItemLimitScrollItem::EndCountdown() {
  _disposableExpireTimer.Dispose();
}

void UiPopupItemLimitScrollItem::OnDisable() {
  // The countdown ends with the row's visibility, so a hidden row neither rewrites its label nor
  // asks the popup for a rebuild.
  EndCountdown();
  // Back to the pool, hidden: dropping the handle alone left the icon shown
  // in the row, beside the one the next Set takes.
  if (_pooledIconItem) _pooledIconItem->RestoreToPool();
  // With the handle empty, the next Set takes an icon from the pool again.
  _pooledIconItem.reset();
}

void UiPopupItemLimitScrollItem::ShowRemaining() {
  if (!_item) return;
  const Engine::TimeSpan left = Remaining(*_item);
  // The countdown outlasts the expiry by up to a second, so its last tick can find a negative
  // time; that is shown as zero.
  SetText(labelTimer, Extension::ToDHMS(left.Ticks() > 0 ? left : Engine::TimeSpan::Zero()));
}

Engine::Ref<UiPopupItemLimitScrollItem> UiPopupItemLimitScrollItem::Set(const std::shared_ptr<Data::Target::Item>& item) {
  Engine::Ref<UiPopupItemLimitScrollItem> self(this);
  _item = item;
  if (!item) return self;

  // An icon is taken and parented only when the row has none. A row set again for another item
  // keeps its icon, and the block below gives it the new id and count.
  if (!_pooledIconItem) {
    _pooledIconItem = UiIconItem::Get();
    if (auto icon = Icon()) {
      icon->sceneObject()->SetActive(true);
      Utility::Extensions::SetParentFit(icon, widgetItemIcon ? widgetItemIcon->transform() : transform());
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (auto icon = Icon()) {
    icon->Init();
    icon->SetId(item->Id);
    icon->ShowGrade();
    icon->SetCount(item->Count);
    icon->ShowValue();
  }

  const auto* row = Table::Manager::item_base.GetItem(item->Id);
  // An id without a table row is shown as a text naming that id, so the row stays recognisable.
  SetText(labelItemName, row ? row->NAME() : "Not in item_base : " + std::to_string(item->Id));

  if (buttonMove) {
    const int32_t id = item->Id;
    buttonMove->onClick.Set([this, id] {
      // The popup is told to close before the shortcut runs. The handler carries the id by value,
      // so the jump does not depend on the item the row holds at that moment.
      Engine::Messages::SendUpwards(sceneObject(), "Close");
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kSelectItemNode),
                    std::to_string(id));
    });
  }

  // Written at once, because the interval's first tick comes only after a second.
  ShowRemaining();
  // Ends the countdown of the item shown before, ahead of the early return below; otherwise a row
  // now showing an expired item would still send the old item's "Refresh".
  EndCountdown();
  // An item already past its time keeps a zero countdown: rebuilding for
  // it would only list it again and rebuild again at once.
  const Engine::TimeSpan left = Remaining(*item);
  if (left.Ticks() <= 0) return self;
  // Ticks each second for the time left and one second more, then the rows are rebuilt.
  const double duration = static_cast<double>(left.Ticks()) / static_cast<double>(Engine::TimeSpan::TicksPerSecond) + 1.0;
  // With 2.5 seconds left the duration is 3.5: the ticks at 1, 2 and 3 seconds show 1.5, 0.5 and
  // zero, and at 3.5 the stream completes and sends "Refresh". The extra second puts the rebuild
  // past the expiry, so the rebuilt row finds no time left and starts no further countdown.
  _disposableExpireTimer.Set(*this, Rx::Interval(1.0).TakeUntil(Rx::Timer(duration))
                                        .Subscribe([this](const int64_t&) { ShowRemaining(); },
                                                   [this] { Engine::Messages::SendUpwards(sceneObject(), "Refresh"); }));
  return self;
}

// ---- popup ----

UiPopupItemLimit::UiPopupItemLimit(const UiPopupItemLimit& other)
    : PopupContent(other),
      IScrollViewController(),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelName(other.labelName),
      scrollviewitemLimitItem(other.scrollviewitemLimitItem),
      scrollviewLimitItemList(other.scrollviewLimitItemList),
      buttonGetItem(other.buttonGetItem),
      labelGetItem(other.labelGetItem) {}

void UiPopupItemLimit::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelName);
  v(scrollviewitemLimitItem);
  v(scrollviewLimitItemList);
  v(buttonGetItem);
  v(labelGetItem);
}

void UiPopupItemLimit::InitializePage() {
  PopupContent::InitializePage();
  // A page initialised again starts without the items of its last use.
  _expireItems.clear();
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelName, Zov::Extension::ToLocalize(kTextName));
  SetText(labelGetItem, Zov::Extension::ToLocalize(kTextGetItem));
  if (buttonClose) buttonClose->onClick.Set([this] { Close(); });
  // This button only closes the popup, exactly like buttonClose.
  if (buttonGetItem) buttonGetItem->onClick.Set([this] { Close(); });
  // The row object serves as the template for the list, so it is hidden itself.
  if (scrollviewitemLimitItem) scrollviewitemLimitItem->sceneObject()->SetActive(false);
  if (scrollviewLimitItemList) scrollviewLimitItemList->Initialize(this);
}

void UiPopupItemLimit::OnClose() {
  PopupContent::OnClose();
  _expireItems.clear();
  // Building from the emptied list yields no rows and clears _shown as well, so a closed popup
  // keeps no items alive.
  Refresh();
}

void UiPopupItemLimit::OnMessageClose() { Close(); }

void UiPopupItemLimit::SetQueueContent(std::string content) {
  std::vector<std::shared_ptr<Data::Target::Item>> items;
  // An item used up since the queue was filled, or a text that is no id, is left out.
  if (auto inventory = Data::Manager::Common::Inventory()) {
    std::stringstream in(content);
    std::string id;
    // Order and duplicates are kept. For "12,x,40,12" with 12 held and 40 gone, "x" fails to
    // parse, 40 is not found, and item 12 is listed twice. With no inventory the list stays empty
    // and SetContent still runs, clearing earlier rows.
    while (std::getline(in, id, ',')) {
      const auto key = Data::Source::Packet::TryParseInt32(id);
      if (!key) continue;
      const auto held = inventory->Items.find(*key);
      if (held != inventory->Items.end() && held->second) items.push_back(held->second);
    }
  }
  SetContent(items);
}

Engine::Ref<UiPopupItemLimit> UiPopupItemLimit::SetContent(
    const std::vector<std::shared_ptr<Data::Target::Item>>& expireItems) {
  _expireItems = expireItems;
  Refresh();
  return Engine::Ref<UiPopupItemLimit>(this);
}

void UiPopupItemLimit::Refresh() {
  if (scrollviewLimitItemList) scrollviewLimitItemList->BuildAndRefresh(Location::None);
}

void UiPopupItemLimit::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // In ticks, held at the 64-bit end: the window is table data.
  const int64_t now = Vantel::Utility::Timer::Now().Ticks();
  const int64_t window = Engine::TimeSpan::SaturatedTicksOfSeconds(Table::Manager::game_config.GetLong(kWindowKey));
  // Comparing against the room left avoids an overflowing sum. With now at 1000 and a window of
  // 500 the deadline is 1500; a window larger than INT64_MAX - now gives INT64_MAX instead.
  const int64_t deadline = window > INT64_MAX - now ? INT64_MAX : now + window;
  _shown.clear();
  for (const auto& item : _expireItems) {
    // The deadline is exclusive: at 1500, an expiry of 1499 gets a row and 1500 does not. There is
    // no lower bound but zero, so an item that has already expired stays listed with a zero
    // countdown. An expiry of zero or less gets no row.
    if (!item || item->ExpireTime.Ticks() <= 0 || item->ExpireTime.Ticks() >= deadline) continue;
    // Both lists grow together, so row i belongs to _shown[i].
    _shown.push_back(item);
    buildMeta.push_back(scrollviewitemLimitItem);
  }
}

// The index counts rows, not entries of _expireItems: if the first of three items was filtered
// out, row 0 is the second item. An index outside the last build is ignored, as is a row of
// another type.
void UiPopupItemLimit::OnUpdateScrollViewInstance(int index,
                                                  const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (index < 0 || static_cast<size_t>(index) >= _shown.size()) return;
  if (auto row = item.As<UiPopupItemLimitScrollItem>()) row->Set(_shown[index]);
}

}  // namespace Zov::Scene::Ui::Content::Popup
