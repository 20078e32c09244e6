// Dragging parts onto the manufacture's slots: the grid item and its copy,
// the drop targets, and the reserve slot frames.
#include "screens/base/module/manufacture/ui_manufacture_drag_drop_item.h"

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/trigger_area.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "core/ui/ui_frame_extension.h"

namespace Zov::Scene::Ui::Content::Module::Manufacture {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using Item = UiManufactureDragDropItem;
using Slot = UiManufactureDropSlot;
using Reserve = UiReserveManufactureItem;

// Runs once while this translation unit's static objects are initialised; the bool exists only to
// give the lambda a reason to run. The registered strings are the names templates bind by, so
// renaming a member must leave its string matching the templates. Callbacks are not registered and
// have to be assigned in code.
const bool kManufactureDragTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Widgets::DragDropItem>()
      .Field("uiframeManufacture", &Item::uiframeManufacture)
      .Field("spriteBg", &Item::spriteBg)
      .Field("spriteFocus", &Item::spriteFocus)
      .Field("widgetManufactureIcon", &Item::widgetManufactureIcon)
      .Field("widgetTooltipPivot", &Item::widgetTooltipPivot);
  // Index is bound here because OnClickRemove reports it; a slot whose template sets none keeps
  // -1.
  Engine::TemplateTypes::Register<Slot>(Slot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Index", &Slot::Index);
  Engine::TemplateTypes::Register<Reserve>(Reserve::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Button", &Reserve::Button)
      .Field("widgetIcon", &Reserve::widgetIcon)
      .Field("spriteLock", &Reserve::spriteLock)
      .Field("buttonClose", &Reserve::buttonClose)
      .Field("labelFree", &Reserve::labelFree);
  return true;
}();

// An empty ref is skipped, so a template may leave out any widget shown or hidden through here.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// A pooled item icon fitted under a holder, activated; none when the pool gives none.
Engine::Ref<UiIconItem> ManufactureTakeIcon(IconHandle<UiIconItem>& handle, const Engine::Ref<Widgets::Widget>& holder,
                                            const Engine::Ref<Engine::Transform>& depthRoot) {
  // The handle belongs to the caller and is filled only when empty, so repeated calls do not take
  // a second icon from the pool.
  if (!handle) handle = UiIconItem::Get();
  auto icon = handle ? handle->Target() : Engine::Ref<UiIconItem>();
  if (!icon) return {};
  icon->sceneObject()->SetActive(true);
  if (holder) Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, holder->transform());
  // Follows the parenting, so the icon already sits under its holder when depths are adjusted from
  // depthRoot.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(depthRoot);
  return icon;
}

}  // namespace

// ---- reserve slot ----

void Reserve::Awake() {
  UiFrame::Awake();
  // The put effect plays only when a part is put in the slot, never as a
  // new slot is made.
  if (auto tween = sceneObject()->GetComponentInChildren<Widgets::TweenAlpha>(true)) tween->enabled(false);
  // Until a setter is called the slot has no part and no lock, so ShouldReserve() is already true.
  ShowW(buttonClose, false);
  ShowW(spriteLock, false);
}

// The icon is taken on first use, not in Awake. While its target lives, later calls return the
// same one without fitting it or adjusting depths again.
Engine::Ref<UiIconItem> Reserve::Item() {
  if (_pooledIconItem && _pooledIconItem->Target()) return _pooledIconItem->Target();
  return ManufactureTakeIcon(_pooledIconItem, widgetIcon, transform());
}

// The part and its grade without a count, never grey; none empties the icon.
void Reserve::ShowPart(const Table::item_baseTableItem* part) {
  auto icon = Item();
  if (!icon) return;
  if (part) {
    icon->SetHideDetail(part->KEY, part->GRADE);
  } else {
    icon->SetEmpty();
  }
  // Set on every call, so grey left on the icon from before does not carry over to this part.
  icon->SetGrayScaler(false);
}

// Expects a part; use SetEmpty for none, since this call shows the remove button regardless.
// Afterwards HasReserve() is true, as SetEmpty makes ShouldReserve() true and SetLock makes
// IsLock() true; exactly one of the three holds at a time.
void Reserve::SetBaseItem(const Table::item_baseTableItem* part) {
  _item = part;
  _IsLock = false;
  ShowPart(part);
  ShowW(buttonClose, true);
  auto self = Engine::Ref<Reserve>(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->OnClickRemove();
  });
  ShowW(spriteLock, false);
  ShowW(labelFree, false);
  // A slot that was locked before keeps no unlock on its face.
  X::ClearClickEvent(Button);
}

void Reserve::SetEmpty() {
  _item = nullptr;
  _IsLock = false;
  ShowPart(nullptr);
  ShowW(buttonClose, false);
  ShowW(spriteLock, false);
  ShowW(labelFree, false);
  // Removes the handler SetLock attached, so a tap on the emptied slot no longer asks for an
  // unlock.
  X::ClearClickEvent(Button);
}

// isFree only decides whether the free label shows; the click is handled the same either way. Any
// part held is dropped from the slot without calling the remove delegate.
void Reserve::SetLock(bool isFree) {
  _item = nullptr;
  _IsLock = true;
  ShowPart(nullptr);
  ShowW(buttonClose, false);
  ShowW(spriteLock, true);
  ShowW(labelFree, isFree);
  auto self = Engine::Ref<Reserve>(this);
  X::SetClickEvent(Button, [self] {
    if (self) self->OnClickUnlock();
  });
}

// Only passes the tap on. The slot stays locked until its owner calls SetEmpty or SetBaseItem.
void Reserve::OnClickUnlock() {
  if (OnClickLockDelegete) OnClickLockDelegete();
}

void Reserve::OnClickRemove() {
  // The index lives on the drop target sharing this object; without one the removal cannot be
  // placed and is not reported. The slot keeps showing its part until its owner changes it.
  auto slot = sceneObject()->GetComponent<Slot>();
  if (!slot) {
    Debug::LogError("invalid UiManufactureDropSlot index");
    return;
  }
  if (onClickReserveRemoveDelegate) onClickReserveRemoveDelegate(_item, slot->Index);
}

void Reserve::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(Button);
  v(widgetIcon);
  v(spriteLock);
  v(buttonClose);
  v(labelFree);
}

// ---- grid item and its copy ----

void Item::Awake() {
  DragDropItem::Awake();
  cloneOnDrag = true;
  _iconItem = sceneObject()->GetComponentInChildren<UiIconItem>(true);
  // The pool is asked only when no icon is among the children. A dragged copy starts with both
  // icon refs empty, so it finds the icon cloned with it here.
  if (!_iconItem) _pooledIcon = ManufactureTakeIcon(_pooledIconItem, widgetManufactureIcon, transform());
  SetFocus(false);
}

const Table::item_baseTableItem* Item::TableItem() const {
  return _itemKey ? Table::Manager::item_base.GetItem(*_itemKey) : nullptr;
}

void Item::SetItem(const Table::item_baseTableItem* part) {
  // Stored before the icon check, so TableItem() works even when no icon could be had. The
  // optional keeps "no part" distinct from a key of 0.
  _itemKey = part ? std::optional<int32_t>(part->KEY) : std::nullopt;
  auto icon = itemManufactureIcon();
  if (!icon) return;
  if (!part) {
    icon->SetEmpty();
    return;
  }
  // The count is read now and not followed; call SetItem again after the inventory changes.
  icon->Set(part->KEY, Data::Manager::Common::GetItemCountInInventory(part->KEY), ToLocalize(kTextCount));
}

void Item::SetFocus(bool on) { ShowW(spriteFocus, on); }

void Item::ShowIcon(bool on) { ShowW(widgetManufactureIcon, on); }

// Empty on a grid item, which was never cloned; only a dragged copy reaches its source this way.
Engine::Ref<Item> Item::Original() const {
  return _original ? _original->GetComponent<Item>() : Engine::Ref<Item>();
}

void Item::OnClone(Engine::Ref<Engine::SceneObject> original) {
  _original = original;
  if (auto grid = Original()) {
    // Hides the source's icon while its copy is dragged; OnDragDropRelease shows it again.
    grid->ShowIcon(false);
    // The copy constructor does not carry the key over, so the part is set afresh from the grid
    // item.
    SetItem(grid->TableItem());
    // The part under the finger shows its picture and grade, not the count.
    if (auto icon = itemManufactureIcon(); icon && TableItem()) icon->Set(TableItem()->KEY);
    ShowIcon(true);
    ShowW(spriteBg, false);
  }
  DragDropItem::OnClone(original);
}

void Item::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  if (auto box = sceneObject()->GetComponent<Widgets::BoxCollider>()) {
    box->enabled(true);
    box->size = {kHitBox, kHitBox, 0};
  }
  // The copy is what the slots' trigger areas notice.
  auto body = sceneObject()->GetComponent<Widgets::TriggerBody>();
  if (!body) body = sceneObject()->AddComponent<Widgets::TriggerBody>();
  // Calls the grid item's callback, not the one copied at cloning, so the listener currently set
  // there is told.
  if (auto grid = Original(); grid && grid->OnItemDrag) grid->OnItemDrag(true);
}

void Item::OnDragEnd() {
  if (auto box = sceneObject()->GetComponent<Widgets::BoxCollider>()) box->enabled(true);
  if (auto grid = Original(); grid && grid->OnItemDrag) grid->OnItemDrag(false);
  DragDropItem::OnDragEnd();
}

void Item::OnDragDropRelease(Engine::Ref<Engine::SceneObject> surface) {
  // Hover target, part and grid item are read before the base class handles the release, which may
  // dispose of the copy. Past that call only these locals are used.
  auto hover = _onHover;
  const auto* part = TableItem();
  auto grid = Original();
  DragDropItem::OnDragDropRelease(surface);
  if (grid) {
    grid->ShowIcon(true);
    grid->SetFocus(false);
  }
  // The hovered slot decides the drop, not the surface argument. It comes last, so a handler that
  // refills the grid finds the source item already restored.
  if (hover) hover->OnDropItem(part);
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  DragDropItem::VisitReferences(v);
  v(uiframeManufacture);
  v(spriteBg);
  v(spriteFocus);
  v(widgetManufactureIcon);
  v(widgetTooltipPivot);
  v(_onHover);
  v(_original);
  v(_pooledIcon);
  v(_iconItem);
}

// ---- drop target ----

void Slot::Awake() {
  UiFrame::Awake();
  auto area = sceneObject()->GetComponent<Widgets::TriggerArea>();
  if (!area) area = sceneObject()->AddComponent<Widgets::TriggerArea>();
  auto self = Engine::Ref<Slot>(this);
  area->onEnter = [self](const Engine::Ref<Engine::SceneObject>& other) {
    if (self) self->OnEnter(other);
  };
  area->onExit = [self](const Engine::Ref<Engine::SceneObject>& other) {
    if (self) self->OnExit(other);
  };
}

// Empty for a target without a reserve frame, and the callbacks then receive an empty reserve. The
// const_cast serves only to reach sceneObject() from a const method.
Engine::Ref<Reserve> Slot::Reserve() const {
  return const_cast<Slot*>(this)->sceneObject()->GetComponent<UiReserveManufactureItem>();
}

void Slot::OnEnter(const Engine::Ref<Engine::SceneObject>& other) {
  auto item = other ? other->GetComponent<Item>() : Engine::Ref<Item>();
  if (!item) return;
  item->OnHover(Engine::Ref<Slot>(this));
  if (OnEnterManufactureItem) OnEnterManufactureItem(Reserve(), item->TableItem());
}

// Example: the copy enters slot 1, then slot 2 before leaving slot 1. Hover goes 1, then 2; the
// exit from 1 is ignored and a release drops on 2. No exit callback fires for slot 1, so a
// listener must take the enter for slot 2 as replacing it.
void Slot::OnExit(const Engine::Ref<Engine::SceneObject>& other) {
  auto item = other ? other->GetComponent<Item>() : Engine::Ref<Item>();
  // Leaving an earlier target after entering a later one keeps the later one.
  if (!item || !item->OnHover() || item->OnHover().Get() != this) return;
  item->OnHover({});
  if (OnExitManufactureItem) OnExitManufactureItem(Reserve(), item->TableItem());
}

// Called by the copy on release. The slot does not store the part; whoever set the callback
// decides whether it is accepted.
void Slot::OnDropItem(const Table::item_baseTableItem* part) {
  if (OnDropManufactureItem) OnDropManufactureItem(Reserve(), part);
}

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture
