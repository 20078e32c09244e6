/*
 * Shows received items in two popups, both built from pooled cells that go back to their pool
 * before new content is laid out. The item popup sorts a copy of its rewards, takes one icon for
 * each and arranges the grid a frame later. The mail popup fills a table with slots in the order
 * of a map, which a static helper can build from a queued string. Its InitializePage has to run
 * before its SetContent, because that creates the slot pool and without a pool no slot appears.
 * The item popup returns its icons on close, while the mail popup holds its slots until the next
 * SetContent.
 */
#include "ui/widgets/item_popups/ui_popup_reward.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "data/records/record_text.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
// The lambda runs during static initialization, so registration needs no explicit call; the bool
// only gives it something to initialize. Each field name is a string of its own, so renaming a
// member does not change the registered name.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupItemReward>(UiPopupItemReward::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupItemReward::labelTitle)
      .Field("buttonClose", &UiPopupItemReward::buttonClose)
      .Field("uiscrollviewItem", &UiPopupItemReward::uiscrollviewItem)
      .Field("gridItemroot", &UiPopupItemReward::gridItemroot)
      .Field("buttonOk", &UiPopupItemReward::buttonOk)
      .Field("labelOk", &UiPopupItemReward::labelOk);
  Engine::TemplateTypes::Register<UiPopupZeroingReward>(UiPopupZeroingReward::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupZeroingReward::buttonClose)
      .Field("labelTitle", &UiPopupZeroingReward::labelTitle)
      .Field("labelDesc", &UiPopupZeroingReward::labelDesc)
      .Field("labelItemList", &UiPopupZeroingReward::labelItemList)
      .Field("item", &UiPopupZeroingReward::item)
      .Field("uiscrollview", &UiPopupZeroingReward::uiscrollview)
      .Field("table", &UiPopupZeroingReward::table)
      .Field("buttonConfirm", &UiPopupZeroingReward::buttonConfirm)
      .Field("labelConfirm", &UiPopupZeroingReward::labelConfirm)
      .Field("buttonPackage", &UiPopupZeroingReward::buttonPackage)
      .Field("labelPackage", &UiPopupZeroingReward::labelPackage)
      .Field("buttonUpdate", &UiPopupZeroingReward::buttonUpdate)
      .Field("labelUpdate", &UiPopupZeroingReward::labelUpdate);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

using Vantel::Framework::Extension::SetShown;
}  // namespace

// ---- the item rewards ----

UiPopupItemReward::UiPopupItemReward(const UiPopupItemReward& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      uiscrollviewItem(other.uiscrollviewItem),
      gridItemroot(other.gridItemroot),
      buttonOk(other.buttonOk),
      labelOk(other.labelOk) {}

UiPopupItemReward::~UiPopupItemReward() = default;

// The fields are listed by hand here, in the copy constructor and in the registration above, so a
// new reference field has to be added in all three places.
void UiPopupItemReward::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(uiscrollviewItem);
  v(gridItemroot);
  v(buttonOk);
  v(labelOk);
}

void UiPopupItemReward::InitializePage() {
  PopupContent::InitializePage();
  // The handlers capture this Ref instead of a raw `this` and test it before the call, so a click
  // on a popup that is gone does nothing.
  Engine::Ref<UiPopupItemReward> self(this);
  for (const auto& button : {buttonClose, buttonOk}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelOk, Zov::Extension::ToLocalize(kTextOk));
}

// The icons go back before the base class closes the popup, so a closed popup holds none of them.
void UiPopupItemReward::OnClose() {
  ReturnIcons();
  PopupContent::OnClose();
}

// The list is emptied after the icons are returned, so a second call finds nothing to do.
// SetContent and OnClose can therefore both call it without returning an icon twice.
void UiPopupItemReward::ReturnIcons() {
  for (auto& handle : _pooledIconItems) {
    if (handle) handle->RestoreToPool();
  }
  _pooledIconItems.clear();
}

// Builds a new vector at each call. The caller gets references only; the handles that can return
// the icons stay in the popup.
std::vector<Engine::Ref<UiIconItem>> UiPopupItemReward::Icons() const {
  std::vector<Engine::Ref<UiIconItem>> out;
  for (const auto& handle : _pooledIconItems) {
    if (handle) out.push_back(handle->Target());
  }
  return out;
}

Engine::Ref<UiPopupItemReward> UiPopupItemReward::SetContent(const std::vector<Data::Target::Item>& rewardItems) {
  // Without this, icons from an earlier content would stay in the grid beside the new ones.
  ReturnIcons();
  std::vector<Data::Target::Item> items = rewardItems;
  // Ids 5, 9, 5 become 9, 5, 5, and the two entries with id 5 keep their given order, which a
  // plain std::sort would not promise.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Id > b.Id; });
  Engine::Ref<Engine::Transform> parent = gridItemroot ? gridItemroot->transform() : transform();
  for (const auto& reward : items) {
    auto handle = UiIconItem::Get();
    // A reward that gets no icon is skipped; the others are still shown.
    if (!handle) continue;
    auto icon = handle->Target();
    icon->transform()->SetParent(parent, false);
    // A pooled icon may still have the place and scale of its last use, so both are set anew after
    // it gets its parent.
    icon->transform()->localPosition({0, 0, 0});
    icon->transform()->localScale({1, 1, 1});
    if (auto w = icon->widget()) w->SetDimensions(kIconSize, kIconSize);
    icon->Set(reward.Id, reward.Count);
    ExtensionUIWidget::AttachTooltipItem(icon->widget(), reward.Id);
    // The handle is moved into the list last, since it is empty afterwards; the list now keeps the
    // icon until ReturnIcons.
    _pooledIconItems.push_back(std::move(handle));
  }
  // Icons become active only after all of them are filled and have their parent.
  for (const auto& icon : Icons()) icon->sceneObject()->SetActive(true);
  StartCoroutine(LayOutNextFrame());
  return Engine::Ref<UiPopupItemReward>(this);
}

// The grid is arranged first, so that the scroll view resets and clamps against the final places
// of the icons.
Engine::Routine UiPopupItemReward::LayOutNextFrame() {
  co_await Engine::WaitForNextFrame{};
  if (gridItemroot) gridItemroot->Reposition();
  if (uiscrollviewItem) {
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(uiscrollviewItem->transform());
    uiscrollviewItem->ResetPosition();
    uiscrollviewItem->RestrictWithinBounds(true);
  }
}

// ---- the mail's compensation ----

UiPopupZeroingReward::UiPopupZeroingReward(const UiPopupZeroingReward& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelDesc(other.labelDesc),
      labelItemList(other.labelItemList),
      item(other.item),
      uiscrollview(other.uiscrollview),
      table(other.table),
      buttonConfirm(other.buttonConfirm),
      labelConfirm(other.labelConfirm),
      buttonPackage(other.buttonPackage),
      labelPackage(other.labelPackage),
      buttonUpdate(other.buttonUpdate),
      labelUpdate(other.labelUpdate) {}

// Defaulted here and not in the header, which only forward-declares the widget types that the
// fields refer to.
UiPopupZeroingReward::~UiPopupZeroingReward() = default;

void UiPopupZeroingReward::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelDesc);
  v(labelItemList);
  v(item);
  v(uiscrollview);
  v(table);
  v(buttonConfirm);
  v(labelConfirm);
  v(buttonPackage);
  v(labelPackage);
  v(buttonUpdate);
  v(labelUpdate);
  // The slots now in use are held as plain references, so they are visited along with the template
  // fields.
  for (auto& slot : _itemList) v(slot);
}

void UiPopupZeroingReward::InitializePage() {
  PopupContent::InitializePage();
  // The pool is built on the template's `item`, from which SetContent gets each slot.
  _item = std::make_shared<SlotPool>(item);
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelItemList, Zov::Extension::ToLocalize(kTextItemList));
  SetText(labelConfirm, Zov::Extension::ToLocalize(kTextConfirm));
  SetText(labelPackage, Zov::Extension::ToLocalize(kTextPackage));
  SetText(labelUpdate, Zov::Extension::ToLocalize(kTextUpdate));
  Engine::Ref<UiPopupZeroingReward> self(this);
  for (const auto& button : {buttonClose, buttonConfirm}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  Extension::SetClickEvent(buttonPackage, [self] {
    if (!self) return;
    self->Close();
    // The shortcut runs only if the table has a row for it; without one the button just closes the
    // popup.
    if (Table::Manager::shortcut_base.GetItem(kPackageStoreShortcut)) {
      ZOV_CALL_SEAM(Net::Seams().RunShortcut, kPackageStoreShortcut);
    }
  });
}

void UiPopupZeroingReward::OnClose() {
  // Taken first: the action may open this pooled popup again with a new one.
  auto onClose = std::move(_onClose);
  // A moved-from std::function has an unspecified value, so the member is cleared explicitly to
  // keep the old action from running at a later close.
  _onClose = nullptr;
  PopupContent::OnClose();
  // Runs after the base class has closed the popup, so an action that opens it again is not undone
  // by the rest of this close.
  if (onClose) onClose();
}

void UiPopupZeroingReward::SetContent(const std::string& desc, const Zov::X::OrderedMap<std::string, int32_t>& items,
                                      std::function<void()> OnClose) {
  // Replaces the action of an earlier content without running it.
  _onClose = std::move(OnClose);
  // The value 1 hides the package button and shows the update button; any other value does the
  // opposite.
  const bool noStore = Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1;
  SetShown(buttonPackage, !noStore);
  SetShown(buttonUpdate, noStore);
  SetText(labelDesc, desc);
  for (const auto& slot : _itemList) {
    // The old slots go back before the loop below asks for new ones, so the same slots can be used
    // again.
    if (slot && _item) _item->RestoreToPool(slot);
  }
  _itemList.clear();
  Engine::Ref<Engine::Transform> parent = table ? table->transform() : transform();
  for (const auto& [key, count] : items) {
    const std::optional<int32_t> id = Data::Source::Packet::TryParseInt32(key);
    // A key such as "abc" gives no id and is left out without taking a slot from the pool.
    if (!id || !_item) continue;
    auto slot = _item->GetReferenceInPool();
    if (!slot) continue;
    // A reused slot may already sit under the table; only one that comes from elsewhere needs the
    // new parent and the scale reset.
    if (slot->transform()->parent() != parent) {
      slot->transform()->SetParent(parent, false);
      slot->transform()->localScale({1, 1, 1});
    }
    slot->sceneObject()->SetActive(true);
    // The pool may hand out slots in any order. Moving each one to the end as it is filled makes
    // the sibling order follow the map.
    slot->transform()->SetAsLastSibling();
    slot->SetCount(*id, count);
    ExtensionUIItem::AttachTooltip(slot, *id);
    _itemList.push_back(slot);
  }
  if (table) table->Reposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

// For "Hi|101x2,205x30" the text is "Hi" and the items are 101 with count 2 and 205 with count 30.
// `items` is added to, not cleared first.
void UiPopupZeroingReward::ParseQueueContent(const std::string& content, std::string& desc,
                                             Zov::X::OrderedMap<std::string, int32_t>& items) {
  // Searching from the end lets the text contain bars: "a|b|7x1" gives the text "a|b" and one
  // item.
  const size_t bar = content.rfind('|');
  // Without a bar the position is npos, so substr takes the whole content as text and no items are
  // read.
  desc = content.substr(0, bar);
  if (bar == std::string::npos) return;
  const std::string list = content.substr(bar + 1);
  size_t start = 0;
  // A trailing comma ends the loop: in "7x1," the next start is 4, which equals the size. An empty
  // entry between two commas has no 'x' and is skipped.
  while (start < list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(start, end - start);
    const size_t x = entry.rfind('x');
    if (x != std::string::npos) {
      const std::optional<int32_t> count = Data::Source::Packet::TryParseInt32(entry.substr(x + 1));
      // An entry whose count does not parse is dropped. A repeated key keeps the last count:
      // "7x1,7x4" stores 4 for 7, not 5.
      if (count) items[entry.substr(0, x)] = *count;
    }
    start = end + 1;
  }
}

}  // namespace Zov::Scene::Ui::Content::Popup
