/*
 * Applies the group's selection rules through one entry per member toggle. A member's notified
 * change reaches its entry, which marks it as pending and calls the group's SetToggle; that
 * switches members silently, then walks the entries and raises what is pending, so handlers see
 * the finished selection. Clicks are only marked and wait for a later step. Refresh builds the
 * entries that selection works on, and each call replaces and renumbers them. Since a handler may
 * cause that in the middle of a step, the steps walk copies that share ownership of the entries.
 */
#include "ui/kit/element_toggle_group.h"

#include "platform/widgets/template_state.h"

#include <algorithm>

#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace DevKit_::ToggleGroup_ {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementToggleGroup>()
      .Field("childFindType", &ElementToggleGroup::childFindType)
      .Field("resources", &ElementToggleGroup::resources)
      .Field("isSingleSelect", &ElementToggleGroup::isSingleSelect)
      .Field("isSelectToggleButtonDisable", &ElementToggleGroup::isSelectToggleButtonDisable)
      .Field("layoutType", &ElementToggleGroup::layoutType)
      .Field("_includeInactive", &ElementToggleGroup::_includeInactive)
      .Field("_selectFirstAwake", &ElementToggleGroup::_selectFirstAwake);
  return true;
}();
}  // namespace

// ---- entries ----------------------------------------------------------------

ElementToggleGroup::ToggleData::ToggleData(int index, const Engine::Ref<ElementToggle>& toggle,
                                           ElementToggleGroup* group)
    : Index(index), Toggle(toggle), _group(group) {
  if (!Toggle) return;
  changeHandle_ = Toggle->OnToggleChange.AddListener([this](bool state) { ExecuteOnToggle(state); });
  clickHandle_ = Toggle->OnToggleClick.AddListener([this](bool state) { OnClick(state); });
}

ElementToggleGroup::ToggleData::~ToggleData() { Dispose(); }

// The listeners capture the entry's raw pointer, so they must be removed before it is destroyed.
// The destructor calls this again after an explicit call, and the reset Toggle makes the second
// run do nothing.
void ElementToggleGroup::ToggleData::Dispose() {
  if (Toggle) {
    Toggle->OnToggleChange.RemoveListener(changeHandle_);
    Toggle->OnToggleClick.RemoveListener(clickHandle_);
  }
  Toggle.Reset();
}

bool ElementToggleGroup::ToggleData::IsOn() const { return Toggle && Toggle->IsToggle(); }

ElementToggleGroup::ToggleData& ElementToggleGroup::ToggleData::SetToggle(bool toggle,
                                                                           bool is_execute_on_toggle_change) {
  _isExecuteOnToggleChange = is_execute_on_toggle_change;
  if (!Toggle) return *this;
  // Silent, since a notified change would come back through ExecuteOnToggle into the group's
  // SetToggle while that is still running.
  Toggle->SetToggle(toggle, false);
  // The selected tab of a single-selection group cannot be clicked again.
  const bool enable = !_group->isSingleSelect || !toggle || !_group->isSelectToggleButtonDisable;
  // Runs even when the member already had that state, as a toggle that was clicked off does when
  // the group's step reaches it.
  Toggle->SetButtonEnable(enable);
  return *this;
}

void ElementToggleGroup::ToggleData::ExecuteOnToggle(bool toggle) {
  // Marked before the group's step starts, so that the step raises the change at its end. Members
  // which the step switches silently get no mark and raise no change.
  _isRunToggleChange = true;
  _group->SetToggle(Index, toggle, _isExecuteOnToggleChange);
}

// A member raises its click after its change, so the step caused by that change is already over.
void ElementToggleGroup::ToggleData::OnClick(bool) { _isRunOnToggleClick = true; }

// Each mark is cleared before its event is raised, so a handler that starts another step does not
// raise it twice. IsOn is read after the rules have run: if member 0 of a single selection is
// clicked off and, being the first, is turned on again, the event says (0, true).
void ElementToggleGroup::ToggleData::ExecuteEvent() {
  if (_isRunToggleChange && _isExecuteOnToggleChange) {
    _isRunToggleChange = false;
    _group->ExecuteOnToggleChange(Index, IsOn());
  }
  _isExecuteOnToggleChange = true;
  if (_isRunOnToggleClick) {
    _isRunOnToggleClick = false;
    _group->ExecuteOnToggleClick(Index, IsOn());
  }
}

// ---- the group --------------------------------------------------------------

ElementToggleGroup::ElementToggleGroup(const ElementToggleGroup& other)
    : Engine::Component(other),
      childFindType(other.childFindType),
      resources(other.resources),
      toggles(other.toggles),
      isSingleSelect(other.isSingleSelect),
      isSelectToggleButtonDisable(other.isSelectToggleButtonDisable),
      layoutType(other.layoutType),
      _includeInactive(other._includeInactive),
      _selectFirstAwake(other._selectFirstAwake) {}

// Others may still hold entries through shared pointers; disposing them removes listeners that
// would call into the destroyed group.
ElementToggleGroup::~ElementToggleGroup() { DisposeAll(); }

void ElementToggleGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  v(resources);
  for (auto& t : toggles) v(t);
}

// The entries must exist before the first can be selected. In multiple selection this turns the
// first member on and leaves the others as they are.
void ElementToggleGroup::Awake() {
  Refresh();
  if (_selectFirstAwake) SelectFirst(true);
}

ElementToggleGroup& ElementToggleGroup::SetOnToggleClick(std::function<void(int, bool)> handler) {
  OnToggleClick.RemoveAllListeners();
  // An empty std::function would throw when invoked, so it is never added; the three setters below
  // do the same.
  if (handler) OnToggleClick.AddListener(std::move(handler));
  return *this;
}

ElementToggleGroup& ElementToggleGroup::SetOnToggleChange(std::function<void(int, bool)> handler) {
  OnToggleChange.RemoveAllListeners();
  if (handler) OnToggleChange.AddListener(std::move(handler));
  return *this;
}

ElementToggleGroup& ElementToggleGroup::SetOnToggleChangeToTrue(std::function<void(int)> handler) {
  OnToggleChangeToTrue.RemoveAllListeners();
  if (handler) OnToggleChangeToTrue.AddListener(std::move(handler));
  return *this;
}

ElementToggleGroup& ElementToggleGroup::SetOnToggleChangeToFalse(std::function<void(int)> handler) {
  OnToggleChangeToFalse.RemoveAllListeners();
  if (handler) OnToggleChangeToFalse.AddListener(std::move(handler));
  return *this;
}

// 0 stands both for the first member and for no selection; SelectToggleData tells the two apart.
int ElementToggleGroup::SelectIndex() const {
  ToggleDataPtr e = SelectToggleData();
  return e ? e->Index : 0;
}

std::vector<int> ElementToggleGroup::SelectIndexs() const {
  std::vector<int> out;
  for (const auto& e : _togglesData) {
    if (e->IsOn()) out.push_back(e->Index);
  }
  return out;
}

ElementToggleGroup::ToggleDataPtr ElementToggleGroup::SelectToggleData() const {
  for (const auto& e : _togglesData) {
    if (e->IsOn()) return e;
  }
  return nullptr;
}

std::vector<ElementToggleGroup::ToggleDataPtr> ElementToggleGroup::SelectTogglesData() const {
  std::vector<ToggleDataPtr> out;
  for (const auto& e : _togglesData) {
    if (e->IsOn()) out.push_back(e);
  }
  return out;
}

Engine::Ref<ElementToggleGroup::ElementToggle> ElementToggleGroup::SelectToggle() const {
  ToggleDataPtr e = SelectToggleData();
  return e ? e->Toggle : Engine::Ref<ElementToggle>();
}

std::vector<Engine::Ref<ElementToggleGroup::ElementToggle>> ElementToggleGroup::SelectToggles() const {
  std::vector<Engine::Ref<ElementToggle>> out;
  for (const auto& e : _togglesData) {
    if (e->IsOn()) out.push_back(e->Toggle);
  }
  return out;
}

ElementToggleGroup::ToggleDataPtr ElementToggleGroup::EntryOf(int index) const {
  for (const auto& e : _togglesData) {
    if (e->Index == index) return e;
  }
  return nullptr;
}

ElementToggleGroup::ToggleDataPtr ElementToggleGroup::FirstEntry() const {
  ToggleDataPtr first;
  for (const auto& e : _togglesData) {
    if (!first || e->Index < first->Index) first = e;
  }
  return first;
}

std::vector<ElementToggleGroup::ToggleDataPtr> ElementToggleGroup::TakeEntries() {
  // Moving the spare vector out leaves a nested step nothing to share, so it cannot overwrite the
  // copy being walked here.
  std::vector<ToggleDataPtr> entries = std::move(_spareEntries);
  entries.assign(_togglesData.begin(), _togglesData.end());
  return entries;
}

void ElementToggleGroup::GiveBack(std::vector<ToggleDataPtr>& entries) {
  // Drops the hold on the entries but keeps the capacity, which the next line compares: when a
  // nested step gave its vector back first, the roomier one stays.
  entries.clear();
  if (_spareEntries.capacity() < entries.capacity()) _spareEntries = std::move(entries);
}

// Works on the entries directly, because the group's SetToggle would turn the first member on
// again once none is left.
ElementToggleGroup& ElementToggleGroup::SelectNone() {
  auto entries = TakeEntries();
  for (const ToggleDataPtr& e : entries) {
    if (e->IsOn()) e->SetToggle(false, false);
  }
  // Each entry's step ends as a step of the group's own does.
  for (const ToggleDataPtr& e : entries) e->ExecuteEvent();
  GiveBack(entries);
  return *this;
}

// An index without an entry switches no member, but pending events are still raised.
ElementToggleGroup& ElementToggleGroup::SetToggle(int index, bool toggle, bool is_execute_on_toggle_change) {
  // Entries are held while the step runs: a handler may rebuild the list.
  if (ToggleDataPtr target = EntryOf(index)) {
    if (!isSingleSelect) {
      target->SetToggle(toggle, is_execute_on_toggle_change);
    } else if (toggle) {
      // Every selected member is switched off, the target too if it is on, before the target goes
      // on. A member that has used up its one change under _changeOnlyOnce ignores the silent
      // switch and stays on.
      auto entries = TakeEntries();
      for (const ToggleDataPtr& e : entries) {
        if (e->IsOn()) e->SetToggle(false, is_execute_on_toggle_change);
      }
      GiveBack(entries);
      target->SetToggle(true, is_execute_on_toggle_change);
    } else {
      target->SetToggle(false, is_execute_on_toggle_change);
      // Keeps one member on: when member 2, the only one selected, is clicked off, member 0 goes
      // on, and the change raised is (2, false) with none for 0.
      if (!SelectToggleData()) {
        if (ToggleDataPtr first = FirstEntry()) first->SetToggle(true, is_execute_on_toggle_change);
      }
    }
  }
  auto entries = TakeEntries();
  for (const ToggleDataPtr& e : entries) e->ExecuteEvent();
  GiveBack(entries);
  return *this;
}

ElementToggleGroup& ElementToggleGroup::Select(int index, bool is_execute_on_toggle_change) {
  return SetToggle(index, true, is_execute_on_toggle_change);
}

ElementToggleGroup& ElementToggleGroup::SelectFirst(bool is_execute_on_toggle_change) {
  if (ToggleDataPtr first = FirstEntry()) SetToggle(first->Index, true, is_execute_on_toggle_change);
  return *this;
}

ElementToggleGroup& ElementToggleGroup::SelectAll(bool is_execute_on_toggle_change) {
  // Must come first: in single selection each step below would switch off the member selected
  // before it.
  isSingleSelect = false;
  // If a handler rebuilds the list, this copy still holds the old entries, and SetToggle looks
  // their Index up among the new ones.
  for (const ToggleDataPtr& e : std::vector<ToggleDataPtr>(_togglesData)) {
    SetToggle(e->Index, true, is_execute_on_toggle_change);
  }
  return *this;
}

ElementToggleGroup& ElementToggleGroup::SetItemResources(const Engine::Ref<ElementToggle>& tmpl) {
  resources = tmpl;
  return *this;
}

ElementToggleGroup& ElementToggleGroup::CreateAndAddToggle(const Engine::Ref<ElementToggle>& tmpl, int count) {
  resources = tmpl;
  return CreateAndAddToggle(count);
}

ElementToggleGroup& ElementToggleGroup::CreateAndAddToggle(int count) {
  for (int i = 0; i < count; ++i) {
    if (!resources) continue;
    Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(resources->sceneObject());
    Engine::Ref<ElementToggle> toggle = copy->GetOrAddComponent<ElementToggle>();
    Engine::Ref<Engine::Transform> t = copy->transform();
    t->SetParent(transform(), false);
    t->localPosition({0, 0, 0});
    t->localRotation(Engine::Quaternion::identity());
    t->localScale({1, 1, 1});
    copy->layer(Engine::LayerMask::NameToLayer("UI"));
    // Refresh below passes over hidden members unless _includeInactive is set, so the copy has to
    // be active by then.
    copy->SetActive(true);
    Toggle_::ExtensionComponentToggle::SetOnOffSceneObject(*toggle.Get());
    copy->name(resources->sceneObject()->name());
    // Made after the record of the frame that holds the group and kept for
    // its life: a hand-out of that frame puts the toggle back as it was made
    // here, as a fresh frame's group makes it.
    Widgets::TemplateStateHolder::Capture(copy, Widgets::TemplateState::Scope::Own);
    // Lives only until Refresh below, which disposes it and makes a new entry, numbered by the
    // member's place among those found.
    _togglesData.push_back(std::make_shared<ToggleData>(static_cast<int>(_togglesData.size()), toggle, this));
  }
  return Refresh();
}

void ElementToggleGroup::DisposeAll() {
  // Clearing the list alone may not destroy an entry that a running step still holds; left
  // listening, it would answer the member beside its replacement.
  for (const auto& e : _togglesData) e->Dispose();
  _togglesData.clear();
}

std::vector<Engine::Ref<ElementToggleGroup::ElementToggle>> ElementToggleGroup::Members(bool includeInactive) const {
  std::vector<Engine::Ref<ElementToggle>> found;
  if (childFindType == ChildFindType::AllDepth) {
    found = const_cast<ElementToggleGroup*>(this)->GetComponentsInChildren<ElementToggle>(includeInactive);
  } else if (Engine::Ref<Engine::Transform> t = transform()) {
    for (int i = 0; i < t->childCount(); ++i) {
      Engine::Ref<Engine::SceneObject> child = t->GetChild(i)->sceneObject();
      Engine::Ref<ElementToggle> toggle = child->GetComponent<ElementToggle>();
      // activeSelf is the child's own flag, so members still count while a parent of the group is
      // hidden.
      if (toggle && (includeInactive || child->activeSelf())) found.push_back(toggle);
    }
  }
  return found;
}

// An index is a position in the list found, so hiding a member moves the later ones: with B of A,
// B, C hidden and _includeInactive false, C goes from 2 to 1.
ElementToggleGroup& ElementToggleGroup::Refresh() {
  DisposeAll();
  toggles = Members(_includeInactive);
  for (size_t i = 0; i < toggles.size(); ++i) {
    _togglesData.push_back(std::make_shared<ToggleData>(static_cast<int>(i), toggles[i], this));
  }
  return *this;
}

ElementToggleGroup& ElementToggleGroup::SetButtonEnable(bool enable) {
  // A notified switch below runs a group step whose handlers may rebuild the list. The copy stays
  // valid, and entries disposed meanwhile have no Toggle and are passed over.
  for (const ToggleDataPtr& e : std::vector<ToggleDataPtr>(_togglesData)) {
    if (!e->Toggle) continue;
    if (enable) {
      e->Toggle->SetButtonEnable(true);
    } else {
      e->Toggle->SetButtonEnable(false);
      e->Toggle->SetToggle(false, true);
    }
  }
  return *this;
}

// Only raises events: neither the index nor the state is checked against the members.
ElementToggleGroup& ElementToggleGroup::ExecuteOnToggleChange(int index, bool toggle) {
  OnToggleChange.Invoke(index, toggle);
  if (toggle) OnToggleChangeToTrue.Invoke(index);
  else OnToggleChangeToFalse.Invoke(index);
  return *this;
}

// In multiple selection this announces just the first member that is on; with none on it raises
// nothing.
ElementToggleGroup& ElementToggleGroup::ExecuteOnToggleChangeOfSelectToggle() {
  if (ToggleDataPtr e = SelectToggleData()) ExecuteOnToggleChange(e->Index, true);
  return *this;
}

ElementToggleGroup& ElementToggleGroup::ExecuteOnToggleClick(int index, bool toggle) {
  OnToggleClick.Invoke(index, toggle);
  return *this;
}

}  // namespace DevKit_::ToggleGroup_
