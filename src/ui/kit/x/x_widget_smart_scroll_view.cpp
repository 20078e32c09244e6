/*
 * Shows a long list with only as many row objects as fit between the min and max markers. Live
 * items form a chain through prev and next, each standing for one index. On every tick the manager
 * first disables items outside the window, then restarts the chain if none is alive, then lets the
 * items grow neighbours on their free sides. Disabled items stay in item_list, and NewItem hands
 * them out again before it instantiates the sample.
 */
#include "ui/kit/x/x_widget_smart_scroll_view.h"

#include <algorithm>

#include "core/number/number.h"
#include "core/ui/ui_opening_rows.h"
#include "core/x/x_util_scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/template_state.h"

namespace {
const bool kRegistered = [] {
  using M = XWidgetSmartScrollViewManager;
  Engine::TemplateTypes::Register<M>("XWidgetSmartScrollViewManager")
      .Field("start", &M::start)
      .Field("min", &M::min)
      .Field("max", &M::max)
      .Field("scroll_view", &M::scroll_view)
      .Field("offset", &M::offset)
      .Field("movement", &M::movement)
      .Field("sample_item", &M::sample_item);
  Engine::TemplateTypes::Register<XWidgetSmartScrollViewItem>("XWidgetSmartScrollViewItem");
  return true;
}();
}  // namespace

// Only the settings are copied. A copy has an empty item_list and no count callback, so it shows
// nothing until InitManager is called on it.
XWidgetSmartScrollViewManager::XWidgetSmartScrollViewManager(const XWidgetSmartScrollViewManager& other)
    : Engine::Component(other),
      start(other.start),
      min(other.min),
      max(other.max),
      scroll_view(other.scroll_view),
      offset(other.offset),
      movement(other.movement),
      sample_item(other.sample_item) {}

void XWidgetSmartScrollViewManager::VisitReferences(Engine::ReferenceVisitor& v) {
  v(start);
  v(min);
  v(max);
  v(scroll_view);
  v(sample_item);
  for (auto& item : item_list) v(item);
}

int XWidgetSmartScrollViewManager::DataCount() const { return getDataCount ? getDataCount() : 0; }

void XWidgetSmartScrollViewManager::InitManager(GetDataCount count) {
  getDataCount = std::move(count);
  // Once items exist, a further call only replaces the count callback; the next Tick applies the
  // new count.
  if (!item_list.empty()) return;
  if (DataCount() > 0) {
    if (auto item = NewItem()) item->Init(Engine::Ref<XWidgetSmartScrollViewManager>(this), 0);
  }
  Tick();
}

void XWidgetSmartScrollViewManager::RefreshItems() {
  // Refresh may change the list (a row that opens more rows); walk a copy.
  const auto items = item_list;
  for (const auto& item : items) {
    if (item && item->sceneObject() && item->sceneObject()->activeInHierarchy()) item->Refresh();
  }
}

// An item whose own active flag is off is free; one hidden merely by an inactive parent is still
// in use. A free item stays free until Init activates it, so Init must follow before the next
// NewItem call, or the same item is handed out twice.
Engine::Ref<XWidgetSmartScrollViewItem> XWidgetSmartScrollViewManager::NewItem() {
  for (const auto& item : item_list) {
    if (item && item->sceneObject() && !item->sceneObject()->activeSelf()) return item;
  }
  if (!sample_item || !scroll_view) return {};
  auto object = XUtil::Instantiate(sample_item->sceneObject(), scroll_view->transform());
  if (!object) return {};
  auto item = object->GetComponent<XWidgetSmartScrollViewItem>();
  if (!item) return {};
  item_list.push_back(item);
  return item;
}

void XWidgetSmartScrollViewManager::ResetPosition() {
  const auto items = item_list;
  for (const auto& item : items) {
    // Disabling everything first makes the existing objects available again for entry 0 and its
    // neighbours.
    if (item) item->DisableItem();
  }
  if (DataCount() > 0) {
    if (auto item = NewItem()) item->Init(Engine::Ref<XWidgetSmartScrollViewManager>(this), 0);
  }
  if (scroll_view) scroll_view->ResetPosition();
  // The first entry was set up at the old scroll position, so this tick fits the items to the
  // position after the reset.
  Tick();
}

void XWidgetSmartScrollViewManager::Update() { Tick(); }

std::optional<int> XWidgetSmartScrollViewManager::FirstIndexInWindow() const {
  const int count = DataCount();
  if (count <= 0 || !start || !min || !max) return std::nullopt;
  const bool horizontal = movement == Movement::Horizontal;
  const Engine::Vector3 view = scroll_view ? scroll_view->transform()->localPosition() : Engine::Vector3{};
  const float origin = horizontal ? start->localPosition().x + view.x : start->localPosition().y + view.y;
  const float lo = horizontal ? min->localPosition().x : min->localPosition().y;
  const float hi = horizontal ? max->localPosition().x : max->localPosition().y;
  // Horizontal entries run towards +x from the start, vertical ones towards -y.
  const float step = horizontal ? offset : -offset;
  // Finds the first entry at or past the edge where the list enters the window. Vertical example:
  // origin 350, offset 100, window -300 to 0 gives (0 - 350) / -100 = 3.5, rounded up to 4, and
  // entry 4 lies at 350 - 400 = -50. A zero step would divide by zero, so it takes index 0.
  const int first = step == 0.0f ? 0 : Zov::Number::CeilToInt32(((horizontal ? lo : hi) - origin) / step);
  if (first >= count) return std::nullopt;
  // A negative result means the list starts inside the window or beyond its entry edge, so entry 0
  // is the candidate.
  const int index = std::max(first, 0);
  const float at = origin + step * static_cast<float>(index);
  // The candidate can still miss the window, when the list begins past the far edge or the window
  // falls between two entries.
  if (at < lo || at > hi) return std::nullopt;
  return index;
}

void XWidgetSmartScrollViewManager::Tick() {
  // By index: the second pass appends the items it grows, and they take part.
  for (size_t i = 0; i < item_list.size(); ++i) {
    // Removal runs before growth so that the items it frees can be reused in the same tick.
    if (auto item = item_list[i]) item->Tick_Remove();
  }
  // Items grow only from living neighbours: with none left alive (the view
  // jumped past the whole window, or the count fell to nothing and came
  // back), the entry that lies in the window starts the list again.
  const bool anyAlive = std::any_of(item_list.begin(), item_list.end(), [](const auto& item) {
    return item && item->sceneObject() && item->sceneObject()->activeInHierarchy();
  });
  if (!anyAlive) {
    if (const std::optional<int> index = FirstIndexInWindow()) {
      if (auto item = NewItem()) item->Init(Engine::Ref<XWidgetSmartScrollViewManager>(this), *index);
    }
  }
  for (size_t i = 0; i < item_list.size(); ++i) {
    if (auto item = item_list[i]) item->Tick_MakeNextAndPrev();
  }
}

// The manager and neighbour links are left empty, so a copied item does not join the chain of its
// source; Init gives it its place.
XWidgetSmartScrollViewItem::XWidgetSmartScrollViewItem(const XWidgetSmartScrollViewItem& other)
    : Engine::Component(other), index(other.index) {}

void XWidgetSmartScrollViewItem::VisitReferences(Engine::ReferenceVisitor& v) {
  v(manager);
  v(prev);
  v(next);
}

bool XWidgetSmartScrollViewItem::ActiveInHierarchy() const {
  auto object = sceneObject();
  return object && object->activeInHierarchy();
}

void XWidgetSmartScrollViewItem::Init(const Engine::Ref<XWidgetSmartScrollViewManager>& owner, int i) {
  // Index and manager must be set before the position is computed and neighbours are grown, since
  // both read them.
  index = i;
  manager = owner;
  if (auto object = sceneObject()) {
    object->SetActive(true);
    // Each entry starts from the item as it was first shown, woken and not
    // yet filled, in an opening of its own: nothing of the entry it showed
    // before (a picture, a shown flag, an answer still to come) stays.
    if (!Widgets::TemplateStateHolder::Restore(object)) Widgets::TemplateStateHolder::Capture(object);
    Vantel::Framework::UI::RowOpening::Begin(object);
  }
  if (auto t = transform()) t->localPosition(GetLocalPos(0));
  Refresh();
  // Growth is recursive: each new neighbour's Init grows the next one, until IsValid fails at the
  // window's edge or the data's end, or NewItem returns nothing.
  Tick_MakeNextAndPrev();
}

void XWidgetSmartScrollViewItem::Tick_MakeNextAndPrev() {
  if (!ActiveInHierarchy() || !manager) return;
  if (!prev && IsValid(-1)) {
    if (auto item = manager->NewItem()) {
      // The link must be made before Init, because Init grows neighbours itself. If item 3
      // initialised item 2 unlinked, item 2 would find no next and create a second item 3.
      LinkToPrev(item);
      item->Init(manager, index - 1);
    }
  }
  if (!next && IsValid(1)) {
    if (auto item = manager->NewItem()) {
      LinkToNext(item);
      item->Init(manager, index + 1);
    }
  }
}

void XWidgetSmartScrollViewItem::Tick_Remove() {
  // Covers both an entry scrolled out of the window and one whose index is no longer below the
  // data count.
  if (ActiveInHierarchy() && !IsValid(0)) DisableItem();
}

void XWidgetSmartScrollViewItem::LinkToNext(const Engine::Ref<XWidgetSmartScrollViewItem>& item) {
  next = item;
  if (item) item->prev = Engine::Ref<XWidgetSmartScrollViewItem>(this);
}

void XWidgetSmartScrollViewItem::LinkToPrev(const Engine::Ref<XWidgetSmartScrollViewItem>& item) {
  prev = item;
  if (item) item->next = Engine::Ref<XWidgetSmartScrollViewItem>(this);
}

void XWidgetSmartScrollViewItem::DisableItem() {
  // The neighbours' links to this item are cleared before its own, which are needed to reach them.
  // A neighbour left with a stale link would never grow a replacement on that side.
  if (prev) prev->next = {};
  if (next) next->prev = {};
  prev = {};
  next = {};
  if (auto object = sceneObject()) {
    // The opening is ended while the object is still active.
    Vantel::Framework::UI::RowOpening::End(object);
    object->SetActive(false);
  }
}

Engine::Vector3 XWidgetSmartScrollViewItem::GetLocalPos(int offsetIndex) const {
  if (!manager || !manager->start) return {};
  Engine::Vector3 p = manager->start->localPosition();
  // With offset 100, index 3 and offsetIndex 1 the step is 400; a vertical start at y = -20 gives
  // y = -420.
  const float step = manager->offset * static_cast<float>(index + offsetIndex);
  if (manager->movement == XWidgetSmartScrollViewManager::Movement::Horizontal)
    p.x += step;
  else
    p.y -= step;
  return p;
}

Engine::Vector3 XWidgetSmartScrollViewItem::GetWorldPos(int offsetIndex) const {
  Engine::Vector3 p = GetLocalPos(offsetIndex);
  if (!manager || !manager->scroll_view) return p;
  // The result is in the space of the scroll view's parent, not the scene's world space: only the
  // view's local position is added, along the scroll axis. It is compared directly with the local
  // positions of min and max.
  const Engine::Vector3 view = manager->scroll_view->transform()->localPosition();
  if (manager->movement == XWidgetSmartScrollViewManager::Movement::Horizontal)
    p.x += view.x;
  else
    p.y += view.y;
  return p;
}

bool XWidgetSmartScrollViewItem::IsValid(int offsetIndex) const {
  if (!manager) return false;
  const int i = index + offsetIndex;
  // The index range is checked first, so the chain never grows below entry 0 or past the last
  // entry, however large the window is.
  if (i < 0 || i >= manager->DataCount()) return false;
  if (!manager->min || !manager->max) return false;
  const Engine::Vector3 p = GetWorldPos(offsetIndex);
  const Engine::Vector3 lo = manager->min->localPosition();
  const Engine::Vector3 hi = manager->max->localPosition();
  if (manager->movement == XWidgetSmartScrollViewManager::Movement::Horizontal) return lo.x <= p.x && p.x <= hi.x;
  // Both edges count as inside. Only the entry's position is tested, not its size, so a row is
  // removed as soon as that point passes a marker, even if part of it still reaches into the
  // window.
  return lo.y <= p.y && p.y <= hi.y;
}
