/*
 * Keeps a window of row views in step with the scroll position. Start sizes the list, fills the
 * first window and subscribes a per-frame check; when the position changes, UpdateScroll works out
 * the window again, pools the rows that left it and asks the subclass's GetItem for the rest.
 * GetItem is expected to come back through GetItemView, which records the view under its row
 * index. Awake must have run first, since it makes the rectangles and reads the movement that
 * every axis choice depends on.
 */
#include "core/ui/ui_scroller.h"

#include "core/ui/ui_opening_rows.h"
#include "platform/widgets/template_state.h"

#include <algorithm>
#include <memory>

#include "core/util/debug/debug.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_tools.h"

namespace Vantel::Framework::UI::Widget::Scroller {

namespace {
constexpr const char* kMovementError = "UiScroller: check the movement setting of the scroll view";
}  // namespace

UiScroller::~UiScroller() { _positionSubscription.Dispose(); }

// Once per scroller: the position is read every frame, and a setting that is
// wrong stays wrong.
void UiScroller::LogMovement() {
  if (_movementLogged) return;
  _movementLogged = true;
  Debug::LogError(kMovementError);
}

void UiScroller::Awake() {
  BehaviourVantel::Awake();
  IsStarted = false;
  _itemPool.clear();
  _activatedItems.clear();
  ScrollView = GetComponent<Widgets::ScrollView>();
  // Copied once: a later change of the scroll view's movement is not seen here. Without a scroll
  // view the field keeps its default, Vertical.
  if (ScrollView) _scrollMovement = ScrollView->movement;
  _scrollViewTrans = ScrollView ? ScrollView->transform() : Engine::Ref<Engine::Transform>();
  const Widgets::Pivot pivot = ScrollView ? ScrollView->contentPivot : Widgets::Pivot::TopLeft;
  Engine::Ref<Engine::SceneObject> self = sceneObject();
  Engine::Ref<Engine::Transform> own = transform();

  ScrollRect = Widgets::WidgetTools::AddWidget<Widgets::Widget>(self);
  ScrollRect->name("[scroll rect]");
  _scrollRectRoot = ScrollRect->transform();
  ScrollRect->pivot(pivot);
  if (Vertical()) {
    // The sides along the scroll axis get no target, which leaves the length free for
    // RefreshScrolRect to set; the sides across it follow this object's own rectangle.
    ScrollRect->topAnchor.Set({}, 1.0f, 0);
    ScrollRect->bottomAnchor.Set({}, 0.0f, 0);
    ScrollRect->leftAnchor.Set(own, 0.0f, 0);
    ScrollRect->rightAnchor.Set(own, 1.0f, 0);
  } else if (Horizontal()) {
    ScrollRect->leftAnchor.Set({}, 0.0f, 0);
    ScrollRect->rightAnchor.Set({}, 1.0f, 0);
    ScrollRect->topAnchor.Set(own, 1.0f, 0);
    ScrollRect->bottomAnchor.Set(own, 0.0f, 0);
  }
  _visibleStartItemIndex = -1;
  _visibleEndItemIndex = -1;
  _scrollZeroPosition = 0.0f;

  _contentRect = Widgets::WidgetTools::AddWidget<Widgets::Widget>(ScrollRect->sceneObject());
  _contentRect->name("[content rect]");
  _contentRect->pivot(pivot);
  _contentRect->topAnchor.Set(_scrollRectRoot, 1.0f, 0);
  _contentRect->bottomAnchor.Set(_scrollRectRoot, 0.0f, 0);
  _contentRect->leftAnchor.Set(_scrollRectRoot, 0.0f, 0);
  _contentRect->rightAnchor.Set(_scrollRectRoot, 1.0f, 0);
  _contentRectRoot = _contentRect->transform();
}

// The length is set and the first window filled before the subscription, which takes the position
// at that moment as its baseline.
void UiScroller::Start() {
  RefreshScrolRect();
  UpdateScroll(true);
  SubscribePosition();
  IsStarted = true;
}

void UiScroller::OnEnable() {
  // An enable before Start has finished subscribes nothing; Start does it once the first window is
  // in place.
  if (IsStarted) SubscribePosition();
}

void UiScroller::OnDisable() {
  _positionSubscription.Dispose();
  _positionSubscription = Rx::Disposable();
}

void UiScroller::SubscribePosition() {
  _positionSubscription.Dispose();
  // Shared because the callback's captures are const, yet it must remember the last position
  // between frames. A move made before subscribing is part of the baseline and triggers no update
  // by itself.
  auto last = std::make_shared<float>(ScrollPosition());
  // Held weakly so that the subscription does not keep the scroller alive; the callback locks it
  // for the length of one call.
  std::weak_ptr<Engine::Object> self = weak_from_this();
  _positionSubscription = Rx::EveryUpdate().Subscribe([self, last](const int64_t&) {
    auto keep = self.lock();
    if (!keep || !keep->IsAlive()) return;
    auto* scroller = static_cast<UiScroller*>(keep.get());
    const float now = scroller->ScrollPosition();
    if (now == *last) return;
    *last = now;
    scroller->UpdateScroll(false);
  });
}

float UiScroller::ScrollPosition() {
  if (!_scrollViewTrans) return 0.0f;
  if (Vertical()) return _scrollViewTrans->localPosition().y + _scrollZeroPosition;
  if (Horizontal()) return -(_scrollViewTrans->localPosition().x + _scrollZeroPosition);
  LogMovement();
  return 0.0f;
}

void UiScroller::ScrollPosition(float value) {
  if (!_scrollViewTrans) return;
  Engine::Vector3 p = _scrollViewTrans->localPosition();
  Engine::Vector3 to = p;
  if (Vertical()) {
    to.y = value - _scrollZeroPosition;
  } else if (Horizontal()) {
    // The exact inverse of the getter: with a zero position of 20, value 100 gives x = -120, which
    // reads back as -(-120 + 20) = 100.
    to.x = -value - _scrollZeroPosition;
  } else {
    LogMovement();
    return;
  }
  // Through the scroll view, so the panel's clip region stays where it is.
  if (ScrollView && ScrollView->panel()) {
    ScrollView->MoveRelative(to - p);
  } else {
    _scrollViewTrans->localPosition(to);
  }
}

float UiScroller::ScrollViewSize() {
  Engine::Ref<Widgets::Panel> panel = ScrollView ? ScrollView->panel() : Engine::Ref<Widgets::Panel>();
  // With no panel the size is 0, so UpdateScroll's window ends two rows after the first row of
  // positive length.
  if (!panel) return 0.0f;
  const Engine::Vector2 size = panel->GetViewSize();
  if (Vertical()) return size.y;
  if (Horizontal()) return size.x;
  LogMovement();
  return 0.0f;
}

void UiScroller::Refresh() {
  RefreshScrolRect();
  // True makes UpdateScroll ask for every row in the window again even when its indices are
  // unchanged, so that new data reaches rows already shown.
  UpdateScroll(true);
}

void UiScroller::RefreshScrolRect() {
  if (!Vertical() && !Horizontal()) {
    Debug::LogError("UiScroller does not support <Unrestricted> or <Custom> movement yet.");
    return;
  }
  if (!ScrollRect) return;
  int total = 0;
  const int count = GetItemDataCount();
  for (int i = 0; i < count; ++i) total += GetItemDataSize(i);
  if (Vertical()) {
    ScrollRect->height(total);
  } else {
    ScrollRect->width(total);
  }
  // The scroll rectangle goes first, because the content rectangle is anchored to all four of its
  // sides.
  ScrollRect->ResetAndUpdateAnchors();
  if (_contentRect) _contentRect->ResetAndUpdateAnchors();
}

void UiScroller::ResetScrollPosition() {
  if (!ScrollView) return;
  Engine::Ref<Widgets::Panel> panel = ScrollView->panel();
  if (panel) panel->ResetAndUpdateAnchors();
  ScrollView->ResetPosition();
  ScrollView->UpdateScrollbars();
  if (!panel) return;
  if (Vertical()) {
    // Read after the reset, so that it uses the clip offset the reset leaves. Later positions are
    // measured from this value; without a panel the previous one stays.
    _scrollZeroPosition = panel->clipOffset().y + panel->baseClipRegion().y;
  } else if (Horizontal()) {
    _scrollZeroPosition = panel->clipOffset().x + panel->baseClipRegion().x;
  } else {
    LogMovement();
  }
}

float UiScroller::CalcVisibleStartPosition(int end, int length) {
  // Turns a row's end offset into its start coordinate. A row of length 100 ending at 300 starts
  // at -200 in a vertical list, where later rows lie lower, and at 200 in a horizontal one.
  if (Vertical()) return static_cast<float>(length - end);
  if (Horizontal()) return static_cast<float>(end - length);
  LogMovement();
  return 0.0f;
}

Engine::Vector3 UiScroller::SetItemPosition(Engine::Vector3 localPosition, float startPos, int r) {
  if (Vertical()) return {0.0f, startPos - static_cast<float>(r), localPosition.z};
  if (Horizontal()) return {static_cast<float>(r) + startPos, 0.0f, localPosition.z};
  LogMovement();
  return localPosition;
}

void UiScroller::UpdateScroll(bool isRefreshed) {
  const int count = GetItemDataCount();
  if (count < 1) {
    ClearScrollViewItems();
    return;
  }
  const float position = ScrollPosition();
  int start = -1;
  float startPos = 0.0f;
  int endOffset = 0;
  for (int i = 0; i < count; ++i) {
    const int length = GetItemDataSize(i);
    endOffset += length;
    // A position exactly on a boundary still belongs to the earlier row: with rows of 100,
    // position 100 gives row 0 and 101 gives row 1.
    if (position <= static_cast<float>(endOffset)) {
      start = i;
      startPos = CalcVisibleStartPosition(endOffset, length);
      break;
    }
  }
  if (start < 0) {
    start = 0;
    startPos = 0.0f;
  }
  const float viewSize = ScrollViewSize();
  int k = count - 1;
  int sum = 0;
  for (int i = start; i < count; ++i) {
    sum += GetItemDataSize(i);
    if (viewSize < static_cast<float>(sum)) {
      k = i;
      break;
    }
  }
  // The sum counts the first row whole even when it is partly scrolled out; the spare rows cover
  // that difference. With rows of 100, a view of 250 and start 1, the sum passes at row 3, so the
  // window ends at row 5 or at the last row.
  const int end = std::min(count - 1, k + 2);
  // Row positions are fixed within the content, so scrolling inside the same window needs no new
  // layout.
  if (!isRefreshed && start == _visibleStartItemIndex && end == _visibleEndItemIndex) return;
  _visibleStartItemIndex = start;
  _visibleEndItemIndex = end;

  // Rows that left are pooled before new ones are requested, so their views can be reused in this
  // same pass.
  for (auto it = _activatedItems.begin(); it != _activatedItems.end();) {
    if (it->first < start || it->first > end) {
      ItemView view = it->second;
      it = _activatedItems.erase(it);
      AddToPool(view);
    } else {
      ++it;
    }
  }
  int r = 0;
  for (int i = start; i <= end; ++i) {
    ItemView view = GetItem(i);
    if (view) {
      Engine::Ref<Engine::Transform> t = view->transform();
      t->localPosition(SetItemPosition(t->localPosition(), startPos, r));
      // Does nothing when GetItemView already recorded the row; it covers a GetItem that got its
      // view another way.
      _activatedItems.emplace(i, view);
    }
    // Advances even when the row has no view, leaving a gap so that later rows keep their places.
    r += GetItemDataSize(i);
  }
}

UiScroller::ItemView UiScroller::GetItemView(int dataIndex, const ItemView& itemTemplate) {
  if (!itemTemplate) return {};
  const std::string kind = itemTemplate->ItemId();
  // A row shown in the same kind keeps its view as it is, its opening
  // included: it is not handed out again, and the subclass's fill that called
  // this sets what the row's new data changes.
  if (auto it = _activatedItems.find(dataIndex); it != _activatedItems.end()) {
    if (it->second && it->second->ItemId() == kind) return it->second;
    ItemView other = it->second;
    _activatedItems.erase(it);
    AddToPool(other);
  }
  ItemView view;
  std::deque<ItemView>& pooled = _itemPool[kind];
  // Empty references in the pool are dropped until a live view turns up or the queue runs out.
  while (!view && !pooled.empty()) {
    view = pooled.front();
    pooled.pop_front();
  }
  if (!view) {
    Engine::Ref<Engine::SceneObject> copy =
        Engine::Instantiate(itemTemplate->sceneObject(), _contentRectRoot, false);
    if (!copy) return {};
    view = copy->GetComponent<IUiScrollItemView>();
    if (!view) return {};
  }
  // Activated before HandOut, so that the state captured on first use is that of a woken view.
  view->sceneObject()->SetActive(true);
  HandOut(view);
  _activatedItems[dataIndex] = view;
  return view;
}

// A row view handed out shows nothing of its last row: it is set back to what
// it showed when first shown (woken, not yet filled), in an opening of its own.
void UiScroller::HandOut(const ItemView& view) {
  const Engine::Ref<Engine::SceneObject> object = view->sceneObject();
  if (!Widgets::TemplateStateHolder::Restore(object)) Widgets::TemplateStateHolder::Capture(object);
  RowOpening::Begin(object);
}

UiScroller::ItemView UiScroller::GetActivatedItem(int dataIndex) const {
  auto it = _activatedItems.find(dataIndex);
  return it == _activatedItems.end() ? ItemView() : it->second;
}

// Does not touch _activatedItems: the caller removes the entry, or one view would be both shown
// and free to hand out.
void UiScroller::AddToPool(const ItemView& item) {
  if (!item) return;
  RowOpening::End(item->sceneObject());
  item->sceneObject()->SetActive(false);
  _itemPool[item->ItemId()].push_back(item);
}

void UiScroller::ClearScrollViewItems() {
  std::map<int, ItemView> shown;
  // Swapped out first, so the map is already empty while the views are being deactivated.
  shown.swap(_activatedItems);
  for (auto& [index, view] : shown) AddToPool(view);
}

void UiScroller::Release() {
  // Shown views go into the pool first, so the loop below destroys them as well.
  ClearScrollViewItems();
  for (auto& [kind, views] : _itemPool) {
    for (auto& v : views) {
      if (v) Engine::Destroy(v->sceneObject());
    }
  }
  _itemPool.clear();
}

void UiScroller::ScrollTo(int itemIndex) {
  if (itemIndex < 0) return;
  ResetScrollPosition();
  const int count = GetItemDataCount();
  if (count < 1) return;
  const float extent = ScrollRect ? static_cast<float>(Horizontal() ? ScrollRect->width() : ScrollRect->height()) : 0.0f;
  // Caps the scroll at the list's end. Ten rows of 100 in a view of 250 allow 750, so row 3
  // scrolls to 300 but row 9 to 750, not 900. The extent comes from the last RefreshScrolRect, so
  // changed data needs that call first.
  const float largest = std::max(0.0f, extent - ScrollViewSize());
  int target = 0;
  const int last = std::min(itemIndex, count - 1);
  for (int i = 0; i < last; ++i) target += GetItemDataSize(i);
  // Only moves the list; the per-frame check then sees the new position and updates the window.
  ScrollPosition(ScrollPosition() + std::min(largest, static_cast<float>(target)));
  if (ScrollView) ScrollView->UpdateScrollbars();
}

}  // namespace Vantel::Framework::UI::Widget::Scroller
