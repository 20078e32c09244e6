#pragma once
// Gathers the kit toggles below its object into an indexed list and adds
// single selection (tabs, radio rows) or multiple selection (filters), the
// locking of the selected tab's button and change and click events by index.
//
// The group keeps no selection of its own: every query reads its members'
// states. Between the group and each member stands one entry (ToggleData):
// it hears the member's own changes and clicks, lets the group apply its
// selection rules (switching members silently), and holds the group's events
// back until the whole selection step is done. So a selection made by code
// raises no group event; screens that need one raise it themselves
// (ExecuteOnToggleChange, ExecuteOnToggleChangeOfSelectToggle).
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "ui/kit/element_toggle.h"

namespace DevKit_::ToggleGroup_ {

enum class ChildFindType : int32_t { OneDepth = 0, AllDepth = 1 };
enum class LayoutType : int32_t { Widget = 0, Table = 1, Grid = 2 };

class ElementToggleGroup : public Engine::Component {
 public:
  using ElementToggle = Toggle_::ElementToggle;

  // One member's place in the group.
  class ToggleData {
   public:
    ToggleData(int index, const Engine::Ref<ElementToggle>& toggle, ElementToggleGroup* group);
    ~ToggleData();
    ToggleData(const ToggleData&) = delete;
    ToggleData& operator=(const ToggleData&) = delete;

    int Index = 0;
    Engine::Ref<ElementToggle> Toggle;  // none after Dispose

    // Stops listening to the member and forgets it.
    void Dispose();
    // The group's way to set the member: silently, then its button by the rules.
    ToggleData& SetToggle(bool toggle, bool is_execute_on_toggle_change);
    // The member's own notified change.
    void ExecuteOnToggle(bool toggle);
    // The member's click: the group hears of it with its next step.
    void OnClick(bool toggle);
    // Raises this entry's pending group events.
    void ExecuteEvent();
    bool IsOn() const;

   private:
    ElementToggleGroup* _group;
    bool _isExecuteOnToggleChange = true;
    bool _isRunToggleChange = false;
    bool _isRunOnToggleClick = false;
    uint64_t changeHandle_ = 0;
    uint64_t clickHandle_ = 0;
  };
  using ToggleDataPtr = std::shared_ptr<ToggleData>;

  ElementToggleGroup() = default;
  // Settings only: no entries and no listeners.
  ElementToggleGroup(const ElementToggleGroup& other);
  ~ElementToggleGroup() override;

  Engine::EngineEvent<int, bool> OnToggleClick;
  Engine::EngineEvent<int, bool> OnToggleChange;
  Engine::EngineEvent<int> OnToggleChangeToTrue;
  Engine::EngineEvent<int> OnToggleChangeToFalse;

  ChildFindType childFindType = ChildFindType::OneDepth;
  Engine::Ref<ElementToggle> resources;
  std::vector<Engine::Ref<ElementToggle>> toggles;
  bool isSingleSelect = false;
  bool isSelectToggleButtonDisable = true;
  // Kept with the group for the screens; the group's rules do not read it.
  LayoutType layoutType = LayoutType::Widget;
  bool _includeInactive = false;
  bool _selectFirstAwake = true;

  // Replace every handler of that event by `handler` (an empty one clears).
  ElementToggleGroup& SetOnToggleClick(std::function<void(int, bool)> handler);
  ElementToggleGroup& SetOnToggleChange(std::function<void(int, bool)> handler);
  ElementToggleGroup& SetOnToggleChangeToTrue(std::function<void(int)> handler);
  ElementToggleGroup& SetOnToggleChangeToFalse(std::function<void(int)> handler);

  bool IsSingleSelect() const { return isSingleSelect; }
  void IsSingleSelect(bool value) { isSingleSelect = value; }
  const std::vector<ToggleDataPtr>& TogglesData() const { return _togglesData; }
  const std::vector<Engine::Ref<ElementToggle>>& Toggles() const { return toggles; }

  // The first member that is on (0 / none when none is), or all of them.
  int SelectIndex() const;
  std::vector<int> SelectIndexs() const;
  ToggleDataPtr SelectToggleData() const;
  std::vector<ToggleDataPtr> SelectTogglesData() const;
  Engine::Ref<ElementToggle> SelectToggle() const;
  std::vector<Engine::Ref<ElementToggle>> SelectToggles() const;

  ElementToggleGroup& SetToggle(int index, bool toggle, bool is_execute_on_toggle_change);
  ElementToggleGroup& Select(int index, bool is_execute_on_toggle_change);
  ElementToggleGroup& SelectFirst(bool is_execute_on_toggle_change);
  // Every member off and its button free, in single selection too: a list
  // whose selection names none of its members (the rule that keeps one on
  // holds again from the next change). Raises nothing.
  ElementToggleGroup& SelectNone();
  // Leaves the group in multiple selection for good.
  ElementToggleGroup& SelectAll(bool is_execute_on_toggle_change);
  ElementToggleGroup& SetItemResources(const Engine::Ref<ElementToggle>& tmpl);
  ElementToggleGroup& CreateAndAddToggle(int count);
  ElementToggleGroup& CreateAndAddToggle(const Engine::Ref<ElementToggle>& tmpl, int count);
  // Rebuilds the entries from the members found now; states stay as they are.
  ElementToggleGroup& Refresh();
  // The members found under the group now, in order, the hidden ones too
  // when asked: a group that hides the members a shorter list does not need
  // shows them again before it makes new ones.
  std::vector<Engine::Ref<ElementToggle>> Members(bool includeInactive) const;
  ElementToggleGroup& SetButtonEnable(bool enable);
  ElementToggleGroup& ExecuteOnToggleChange(int index, bool toggle);
  ElementToggleGroup& ExecuteOnToggleChangeOfSelectToggle();
  ElementToggleGroup& ExecuteOnToggleClick(int index, bool toggle);
  bool IsSelect(const ToggleData& entry) const { return entry.IsOn(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  ToggleDataPtr EntryOf(int index) const;
  ToggleDataPtr FirstEntry() const;
  void DisposeAll();
  // A copy of the entries to walk while a handler may rebuild the list; the
  // copy's room is kept from one step to the next (a step inside a handler
  // makes its own), so selecting a toggle asks the heap for nothing.
  std::vector<ToggleDataPtr> TakeEntries();
  void GiveBack(std::vector<ToggleDataPtr>& entries);

  std::vector<ToggleDataPtr> _togglesData;
  std::vector<ToggleDataPtr> _spareEntries;
};

}  // namespace DevKit_::ToggleGroup_
