#pragma once
// A virtualised list over a scroll view of the widget toolkit: scene objects
// exist only for the rows in view. A subclass gives the data (how many rows,
// how long each is along the scroll axis, the view of a row); the scroller
// works out the window of rows from the scroll position, places their views
// one after another, gives the views of rows that left the window back to a
// pool (per view kind) and takes views for new rows from it, creating them
// from the subclass's row templates only when the pool has none.
//
// It sits on the scroll view's object (whose panel clips the list). Below it
// it makes "[scroll rect]", a plain widget as long as all rows together (so
// the scroll bounds cover the whole list) and, filling it, "[content rect]",
// the parent of every row view. Vertical lists count the position in pixels
// scrolled from the first row (0 right after ResetScrollPosition); horizontal
// lists count it the same way, growing as the list advances to later rows.
// The window: the first row whose end reaches the position, through the row
// that first passes the view size, plus two spare rows.
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "core/ui/behaviour_vantel.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"

namespace Vantel::Framework::UI::Widget::Scroller {

// A row view: its kind (the pool key; the view's class name) and its object.
class IUiScrollItemView {
 public:
  virtual ~IUiScrollItemView() = default;
  virtual std::string ItemId() const = 0;
  virtual Engine::Ref<Engine::SceneObject> sceneObject() = 0;
  virtual Engine::Ref<Engine::Transform> transform() = 0;
};

// Marks row data.
class IUiScrollItemData {
 public:
  virtual ~IUiScrollItemData() = default;
};

class UiScroller : public BehaviourVantel {
 public:
  using ItemView = Engine::Ref<IUiScrollItemView>;

  UiScroller() = default;
  // A clone makes its own rectangles when it wakes.
  UiScroller(const UiScroller& other) : BehaviourVantel(other) {}
  ~UiScroller() override;

  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Widget> ScrollRect;
  // True once the first run has finished.
  bool IsStarted = false;

  float ScrollPosition();
  void ScrollPosition(float value);
  // The panel's view size along the axis.
  float ScrollViewSize();

  // After the data changed: the list length, then the window.
  void Refresh();
  void RefreshScrolRect();
  void UpdateScroll() { UpdateScroll(false); }
  void UpdateScroll(bool isRefreshed);
  void ResetScrollPosition();
  // Scrolls so that the row starts at the view's start, as far as the list allows.
  void ScrollTo(int itemIndex);

  // The view for a row: the shown one when it is of the template's kind,
  // else one from the pool or a new copy of the template.
  ItemView GetItemView(int dataIndex, const ItemView& itemTemplate);
  ItemView GetActivatedItem(int dataIndex) const;
  void ClearScrollViewItems();
  void AddToPool(const ItemView& item);
  // Returns every shown view, destroys every pooled one.
  void Release();

  float CalcVisibleStartPosition(int end, int length);
  Engine::Vector3 SetItemPosition(Engine::Vector3 localPosition, float startPos, int r);

  int visibleStartItemIndex() const { return _visibleStartItemIndex; }
  int visibleEndItemIndex() const { return _visibleEndItemIndex; }
  Engine::Ref<Widgets::Widget> contentRect() const { return _contentRect; }

 protected:
  virtual int GetItemDataCount() = 0;
  virtual int GetItemDataSize(int dataIndex) = 0;
  virtual ItemView GetItem(int dataIndex) = 0;

  // The creation step; a subclass that extends it runs this first.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Vertical() const { return _scrollMovement == Widgets::ScrollView::Movement::Vertical; }
  bool Horizontal() const { return _scrollMovement == Widgets::ScrollView::Movement::Horizontal; }
  void LogMovement();
  void SubscribePosition();
  void HandOut(const ItemView& view);

  Engine::Ref<Engine::Transform> _scrollRectRoot;
  Engine::Ref<Widgets::Widget> _contentRect;
  Engine::Ref<Engine::Transform> _contentRectRoot;
  std::unordered_map<std::string, std::deque<ItemView>> _itemPool;
  std::map<int, ItemView> _activatedItems;
  Widgets::ScrollView::Movement _scrollMovement = Widgets::ScrollView::Movement::Vertical;
  Engine::Ref<Engine::Transform> _scrollViewTrans;
  int _visibleStartItemIndex = -1;
  int _visibleEndItemIndex = -1;
  float _scrollZeroPosition = 0.0f;
  bool _movementLogged = false;
  Rx::Disposable _positionSubscription;
};

}  // namespace Vantel::Framework::UI::Widget::Scroller
