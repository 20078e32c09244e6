#pragma once
// A recycling list on a toolkit scroll view. Only the items whose position
// lies between two marker transforms (the window) are alive; each knows its
// previous and next neighbour, grows the missing ones as soon as their
// positions enter the window, and is disabled when its own position leaves
// it. Disabled items wait in the manager's list and are reused before a new
// copy of the sample item is made, so a list of any length keeps about one
// window of objects.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class ScrollView;
}

class XWidgetSmartScrollViewItem;

class XWidgetSmartScrollViewManager : public Engine::Component {
 public:
  enum class Movement { Horizontal = 0, Vertical = 1 };
  using GetDataCount = std::function<int()>;

  XWidgetSmartScrollViewManager() = default;
  // A copy starts without items or a count function: those belong to the
  // list it was copied from.
  XWidgetSmartScrollViewManager(const XWidgetSmartScrollViewManager& other);

  Engine::Ref<Engine::Transform> start;
  Engine::Ref<Engine::Transform> min;
  Engine::Ref<Engine::Transform> max;
  Engine::Ref<Widgets::ScrollView> scroll_view;
  float offset = 0.0f;
  Movement movement = Movement::Horizontal;
  Engine::Ref<XWidgetSmartScrollViewItem> sample_item;
  std::vector<Engine::Ref<XWidgetSmartScrollViewItem>> item_list;
  GetDataCount getDataCount;

  // Stores the count function; on a list without items starts item 0 (when
  // there is data) and runs one frame's pass. Later calls only replace the
  // count function.
  void InitManager(GetDataCount count);
  void RefreshItems();
  // The first disabled item, or a new copy of the sample under the scroll
  // view; none without a sample.
  Engine::Ref<XWidgetSmartScrollViewItem> NewItem();
  // Disables every item, starts again from item 0 at the start position and
  // puts the scroll view back to its start.
  void ResetPosition();

  // The number of data entries; 0 before InitManager.
  int DataCount() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;

 private:
  // Removes the items that left the window, starts the list again when none
  // is left alive, then grows the neighbours of those left (items grown in
  // the pass are visited in it too).
  void Tick();
  // The first entry whose place lies in the window as the view stands now;
  // none when no entry does.
  std::optional<int> FirstIndexInWindow() const;
};

class XWidgetSmartScrollViewItem : public Engine::Component {
 public:
  XWidgetSmartScrollViewItem() = default;
  // A copy is a fresh, unlinked item.
  XWidgetSmartScrollViewItem(const XWidgetSmartScrollViewItem& other);

  int index = 0;
  Engine::Ref<XWidgetSmartScrollViewManager> manager;
  Engine::Ref<XWidgetSmartScrollViewItem> prev;
  Engine::Ref<XWidgetSmartScrollViewItem> next;

  // Fills the item for its index.
  virtual void Refresh() = 0;

  void Init(const Engine::Ref<XWidgetSmartScrollViewManager>& owner, int i);
  void Tick_Remove();
  void Tick_MakeNextAndPrev();
  void LinkToNext(const Engine::Ref<XWidgetSmartScrollViewItem>& item);
  void LinkToPrev(const Engine::Ref<XWidgetSmartScrollViewItem>& item);
  void DisableItem();
  // Where the item offsetIndex steps away sits in the scroll view's content.
  Engine::Vector3 GetLocalPos(int offsetIndex) const;
  // The same as the scroll view currently shows it.
  Engine::Vector3 GetWorldPos(int offsetIndex) const;
  // Whether the item offsetIndex steps away has data and lies in the window.
  virtual bool IsValid(int offsetIndex) const;
  bool IsValid_Prev() const { return IsValid(-1); }
  bool IsValid_Next() const { return IsValid(1); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool ActiveInHierarchy() const;
};
