#pragma once
// The list of the screens: any number of rows over the toolkit's scroll view,
// while only the rows near the visible region exist as live objects. The
// screen is the controller: it names one template per row and fills a row's
// live instance when the row comes into view. Instances are pooled per
// template and reused as rows scroll in and out.
//
// Rows lie along one axis in the scroll view's local space: towards +x on a
// horizontal list, towards -y (downwards) on a vertical one. A row's record
// is the closed whole-number interval [Top, Bottom] (Bottom below Top on a
// vertical list); consecutive records lie one unit apart.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace Widgets {
class Panel;
class ScrollView;
class Widget;
}  // namespace Widgets

namespace DevKit_::ScrollView_ {

// The component every row template and instance carries. Templates are told
// apart by the name of their scene object.
class IScrollViewItem : public Engine::Component {
 public:
  IScrollViewItem(const IScrollViewItem&) = default;

 protected:
  IScrollViewItem() = default;
};

// A row that knows its own length along the list's axis.
class IScrollViewItemSize : public IScrollViewItem {
 public:
  IScrollViewItemSize(const IScrollViewItemSize&) = default;
  virtual int Size() const = 0;

 protected:
  IScrollViewItemSize() = default;
};

class IScrollViewController {
 public:
  virtual ~IScrollViewController() = default;
  // Appends one template per row, in row order.
  virtual void OnBuildScrollViewData(std::vector<Engine::Ref<IScrollViewItem>>& buildMeta) = 0;
  // Fills the live instance of row `index`.
  virtual void OnUpdateScrollViewInstance(int index, const Engine::Ref<IScrollViewItem>& item) = 0;
};

// A controller that measures each row on a live instance.
class IScrollViewControllerSize : public IScrollViewController {
 public:
  virtual int GetItemSize(int index, const Engine::Ref<IScrollViewItemSize>& item) = 0;
};

struct ScrollViewData {
  int Top = 0;
  int Bottom = 0;
  Engine::Ref<IScrollViewItem> Template;
};

// The instances of one template. Free instances are reused last in, first
// out; the pool never shrinks and never destroys what it made.
class ScrollViewPool {
 public:
  ScrollViewPool(const Engine::Ref<IScrollViewItem>& tmpl, int size, const Engine::Ref<Widgets::Widget>& widget,
                 const Engine::Ref<Engine::Transform>& parent);

  std::string Key;
  int Size = 0;
  Engine::Ref<IScrollViewItem> Template;
  Engine::Ref<Widgets::Widget> Widget;

  // A free instance (a new one when none is free); still inactive.
  Engine::Ref<IScrollViewItem> Get();
  void Restore(const Engine::Ref<IScrollViewItem>& instance);
  // Makes `count` instances and keeps them free.
  void Create(int count);

  int FreeCount() const { return static_cast<int>(free_.size()); }
  // The free instances (the next hand-out is the last).
  const std::vector<Engine::Ref<IScrollViewItem>>& FreeInstances() const { return free_; }
  int CreatedCount() const { return created_; }

 private:
  void CreateOne();

  std::vector<Engine::Ref<IScrollViewItem>> free_;
  Engine::Ref<Engine::Transform> parent_;
  int created_ = 0;
};

class ElementScrollView : public Engine::Component {
 public:
  enum class Location : int32_t { None = 0, Front = 1, Center = 2, Back = 3 };

  struct ItemData {
    ScrollViewPool* Pool = nullptr;
    Engine::Ref<IScrollViewItem> Instance;
    int Index = 0;
    bool IsUpdate = true;
  };

  ElementScrollView() = default;
  // Settings only: a copy has no pools, rows or controller of its own.
  ElementScrollView(const ElementScrollView& other);
  ~ElementScrollView() override;

  Engine::EngineEvent<> onTopScroll;
  Engine::EngineEvent<> onBottomScroll;
  Engine::EngineEvent<int> onChangeItemCount;

  // Gap added to every row's length; a template setting.
  int _spacing = 0;

  // Binding and building.
  ElementScrollView& Initialize(IScrollViewController* controller);
  ElementScrollView& SetController(IScrollViewController* controller);
  // Fails with std::invalid_argument when the template's name has a pool.
  ElementScrollView& RegisterTemplate(const Engine::Ref<IScrollViewItem>& tmpl, int preLoadCount);
  void BuildAndRefresh(Location location);
  void Refresh(Location location);
  void RefreshContents();
  void RefreshContent(int index);

  // Editing rows without a rebuild. Indices outside the records throw
  // std::out_of_range (an insertion index may equal the count).
  void AddItem(const Engine::Ref<IScrollViewItem>& tmpl, bool isRefresh, Location location);
  void AddItems(const std::vector<Engine::Ref<IScrollViewItem>>& collection, bool isRefresh, Location location);
  void InsertItem(int index, const Engine::Ref<IScrollViewItem>& tmpl, bool isRefresh, Location location);
  void InsertItems(int index, const std::vector<Engine::Ref<IScrollViewItem>>& collection, bool isRefresh,
                   Location location);
  void RemoveItem(int index, bool isRefresh, Location location);
  void RemoveItems(int index, int count, bool isRefresh, Location location);
  void UpdateItem(int index, const Engine::Ref<IScrollViewItem>& tmpl, bool isRefresh, Location location);
  void UpdateItems(int index, const std::vector<Engine::Ref<IScrollViewItem>>& collection, bool isRefresh,
                   Location location);

  // Scrolling.
  void To(Location location);
  void SmoothTo(Location location);
  void Focus(int index, Location location);
  void SmoothFocus(int index, Location location);
  void Focus(const Engine::Ref<Engine::Transform>& target, Location location);
  void SmoothFocus(const Engine::Ref<Engine::Transform>& target, Location location);
  void ResizeScrollView();

  // Queries.
  int ItemCount() const { return itemCount_; }
  bool IsHorizontal() const { return isHorizontal_; }
  bool IsFit() const { return isFit_; }
  bool IsBottomPosition() const { return _isBottomPosition; }
  int FirstViewIndex() const { return firstViewIndex_; }
  int LastViewIndex() const { return lastViewIndex_; }
  Engine::Ref<Widgets::ScrollView> ScrollView();
  Engine::Ref<Engine::SceneObject> GetSceneObjectByIndex(int index) const;
  bool IsItemRangeShortThanClip();
  std::pair<int, int> CalculateItemRange() const { return {0, EndPosition()}; }
  float GetClipOffset(Location location);
  // The visible region's front and back edges in content coordinates.
  std::pair<float, float> CalculateClipRange();
  // The region that would show row `index` at `location`.
  std::pair<float, float> CalculateClipRange(int index, Location location);
  // The row whose record holds `position`, or -1.
  int PositionToIndex(float position) const;

  // What the list holds, for screens and tests.
  const std::vector<ScrollViewData>& ViewData() const { return _viewData; }
  const std::vector<ItemData>& ActivateItems() const { return _activateItems; }
  const ScrollViewPool* Pool(const std::string& key) const;
  bool IsStarted() const { return _isStarted; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  IScrollViewController* Controller();
  void RefillInstance(IScrollViewController& controller, const ItemData& item);
  Engine::Ref<Widgets::Panel> Panel();
  float ClipSize();
  float Softness();
  float CurrentClipOffset();
  // The clip offset at which the first row's front bound stands at the
  // front edge of the clip region, inside its softness.
  float FrontClipOffset();
  // Keeps the rows against the front edge of a region that changed.
  void FollowClipRegion();
  int EndPosition() const;
  float BackClipOffset();

  ScrollViewPool* FindOrRegisterPool(const Engine::Ref<IScrollViewItem>& tmpl);
  ScrollViewData CreateData(int index, int top, const Engine::Ref<IScrollViewItem>& tmpl);
  int NextTop(int index) const;
  void Replace(int from);
  void BuildData();
  void CheckIndex(int index, bool allowEnd) const;
  std::pair<int, int> CalculateActiveRange();
  void WrapContent(bool forceUpdateItems);
  void RestoreAll();
  Engine::Vector3 ItemPosition(const ScrollViewData& data, const ScrollViewPool& pool) const;
  Engine::Vector3 AxisVector(float v) const;
  void MovePanelRelative(Engine::Vector3 v);
  void SpringBy(float d);
  void CheckEdge();
  Engine::Routine ScrollDelay();
  void RefreshAnchors();
  void OnClipMove();
  void Reserve(std::function<void()> call);

  Engine::Ref<Widgets::ScrollView> _scrollView;
  bool isHorizontal_ = false;
  int itemCount_ = 0;
  float _frontClipOffset = 0.0f;
  // The panel's region the list last laid its rows out for.
  Engine::Vector4 seenRegion_;
  Engine::Ref<Widgets::Panel> _panel;
  bool panelLooked_ = false;
  uint64_t clipMoveHandle_ = 0;
  std::map<std::string, std::unique_ptr<ScrollViewPool>> _pools;
  std::vector<ScrollViewData> _viewData;
  std::vector<ItemData> _activateItems;
  std::vector<Engine::Ref<IScrollViewItem>> _buildTemplates;
  std::vector<int> _activateIndices;
  IScrollViewController* _controller = nullptr;
  // The controller as a component, when it is one: a destroyed controller
  // then reads as none instead of a dangling pointer.
  Engine::Ref<Engine::Component> controllerComponent_;
  bool controllerLooked_ = false;
  bool _isInitialized = false;
  bool _isWrapping = false;
  bool _isReserveWrap = false;
  bool _isWrapOnMoveClip = true;
  bool _isStarted = false;
  bool _isBottomPosition = false;
  bool isFit_ = false;
  bool _scrollDelayed = false;
  std::vector<std::function<void()>> _reservedActionList;
  int firstViewIndex_ = 0;
  int lastViewIndex_ = 0;
};

}  // namespace DevKit_::ScrollView_
