/*
 * Keeps a panel's list of fleet entries in step with the fleet data, and slides the entries into
 * place when the list changes. Each data change goes through OnFieldOperationSlot, which releases
 * entries whose fleet is gone, then finds or creates one for each remaining fleet. An entry moves
 * from the active list to the releasing list while it hides, and from there back to the pool.
 * Adding or returning an entry sends a reposition request, and the requests are batched by frame
 * into one slide. Awake must run first, since it builds the pool, the request stream and the data
 * callback.
 */
#include "screens/field/fleets/ui_fleet_slot.h"

#include "core/pool/object_pool.h"

#include <algorithm>
#include <charconv>

#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/data_helper.h"
#include "data/store/manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/field/fleets/ui_fleet.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Field::Main {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFleetSlot>(UiFleetSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleFold", &UiFleetSlot::toggleFold)
      .Field("labelSlot", &UiFleetSlot::labelSlot)
      .Field("transformFleetRoot", &UiFleetSlot::transformFleetRoot)
      .Field("fleetTemplate", &UiFleetSlot::fleetTemplate)
      .Field("repositionDuration", &UiFleetSlot::repositionDuration);
  // Lets this class answer lookups of scene objects, which arrive at its FindSceneObject.
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiFleetSlot>();
  return true;
}();

// Unscaled time keeps the length of a slide independent of the time scale.
double UnscaledNow() { return Engine::FrameLoop::Main().Time().unscaledTime; }

// An empty result means the entry is null or shows no fleet. RestoreToPoolUiFleet relies on this
// to tell which entries to drop.
std::string FleetIdOf(const Engine::Ref<UiFleet>& entry) {
  return entry && entry->FleetInfo() ? entry->FleetInfo()->FleetId() : std::string();
}

}  // namespace

// Keeps the registered callback, because the same one has to be passed again to remove it.
struct UiFleetSlot::Bindings {
  Data::Callback<Data::Target::FieldOperationSlot> fleets;
};

// One value shared by every panel of this class, so the fold choice outlasts a single panel. It is
// returned by reference because OnToggleFold writes through it.
bool& UiFleetSlot::IsFoldedState() {
  static Engine::ResettableStatic<bool> folded("Zov.Scene.Ui.Content.Field.Main.UiFleetSlot._isFolded");
  return *folded;
}

// Takes the settings only. The pool, entry lists, subscriptions and data callback belong to one
// panel, and the copy builds its own in Awake.
UiFleetSlot::UiFleetSlot(const UiFleetSlot& other)
    : UiFrame(other),
      toggleFold(other.toggleFold),
      labelSlot(other.labelSlot),
      transformFleetRoot(other.transformFleetRoot),
      fleetTemplate(other.fleetTemplate),
      repositionDuration(other.repositionDuration) {}

// Covers a panel destroyed without OnDestroy. If OnDestroy did run, _bindings is already null and
// the callback is not removed a second time.
UiFleetSlot::~UiFleetSlot() {
  _repositionRequests.Dispose();
  _disposableResposition.Dispose();
  if (_bindings) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::FieldOperationSlot>(_bindings->fleets);
  }
}

void UiFleetSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleFold), v(labelSlot), v(transformFleetRoot), v(fleetTemplate);
  for (auto& entry : _activatedUiFleets) v(entry);
  // Entries still hiding have left the active list, so they are reported from here until they
  // return to the pool.
  for (auto& entry : _releasingUiFleets) v(entry);
}

void UiFleetSlot::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiFleetSlot> self(this);
  const Engine::Ref<Widgets::Widget> rowWidget =
      fleetTemplate ? fleetTemplate->sceneObject()->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  // Distance from one entry to the next: a template 98 high gives 100, so the entry at index 3
  // sits at y = -300.
  _fleetUiHeight = (rowWidget ? rowWidget->height() : 0) + 2;
  if (fleetTemplate) fleetTemplate->sceneObject()->SetActive(false);
  _uiFleetPool = std::make_shared<Vantel::Framework::ObjectPool<UiFleet, void>>(fleetTemplate);
  // Requests of one frame lead to one reposition at the next frame's update.
  _subjectReposition = std::make_shared<Rx::Subject<bool>>();
  _repositionRequests = Rx::Observable<bool>(*_subjectReposition).BatchFrame().Subscribe(
      [self](const std::vector<bool>&) {
        if (self) self->Reposition();
      });
  if (toggleFold) {
    toggleFold->OnToggleChange.AddListener([self](bool isToggle) {
      if (self) self->OnToggleFold(isToggle);
    });
  }
  _bindings = std::make_unique<Bindings>();
  _bindings->fleets = Data::MakeCallback<Data::Target::FieldOperationSlot>(
      [self](const std::shared_ptr<Data::Target::FieldOperationSlot>& data) {
        if (self) self->OnFieldOperationSlot(data);
      });
  // Registered last, so a notification finds the pool and the request stream already built.
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::FieldOperationSlot>(_bindings->fleets);
}

void UiFleetSlot::OnOpen() {
  UiFrame::OnOpen();
  // Comes before the data is applied, because OnFieldOperationSlot reads the fold state from the
  // toggle.
  if (toggleFold) toggleFold->SetToggle(IsFoldedState(), true);
  OnFieldOperationSlot(Data::Manager::Common::FleetInfoList());
  // Fleets that came home before this opening, while the panel was closed or
  // found gone as it opens, belong to no entry this opening shows: their
  // entries leave at once, not slide away before the player.
  FinishReleases();
}

void UiFleetSlot::FinishReleases() {
  // Emptying the member list first matters: a hide callback that arrives later no longer finds its
  // entry there and returns without pooling it a second time.
  const auto releasing = std::move(_releasingUiFleets);
  _releasingUiFleets.clear();
  for (const auto& entry : releasing) {
    if (!entry) continue;
    entry->sceneObject()->SetActive(false);
    if (_uiFleetPool) _uiFleetPool->RestoreToPool(entry);
  }
  if (!releasing.empty()) RequestReposition();
}

void UiFleetSlot::OnDestroy() {
  // The entries stay where they are: they go nowhere after the panel.
  for (const auto& entry : _activatedUiFleets) {
    // The empty callback replaces the one that would pool the entry and request a slide.
    if (entry) entry->Release([](const Engine::Ref<UiFleet>&) {});
  }
  if (_bindings) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::FieldOperationSlot>(_bindings->fleets);
    _bindings.reset();
  }
  _repositionRequests.Dispose();
  _disposableResposition.Dispose();
  UiFrame::OnDestroy();
}

// Stores the choice for later openings, then applies it to the active entries. Entries that are
// being released are left alone.
void UiFleetSlot::OnToggleFold(bool isToggle) {
  IsFoldedState() = isToggle;
  for (const auto& entry : _activatedUiFleets) {
    if (!entry) continue;
    if (isToggle) {
      entry->Fold();
    } else {
      entry->Unfold();
    }
  }
}

// Missing data is treated as an empty list, so it releases all shown entries and hides the toggle.
void UiFleetSlot::OnFieldOperationSlot(const std::shared_ptr<Data::Target::FieldOperationSlot>& data) {
  static const std::vector<std::shared_ptr<Data::Target::Fleet>> kNone;
  const auto& fleets = data ? data->fleet_list : kNone;
  if (toggleFold) toggleFold->sceneObject()->SetActive(!fleets.empty());
  if (labelSlot) {
    labelSlot->text(std::to_string(fleets.size()) + "/" + std::to_string(Data::Helper::FieldSlotCount()));
  }
  // Runs backwards because a release erases from this same list. With entries A, B, C and fleets A
  // and C, index 2 is kept, index 1 is released, and index 0 still points to A. One release can
  // drop more than one entry, hence the bounds check on the next line.
  for (size_t i = _activatedUiFleets.size(); i-- > 0;) {
    if (i >= _activatedUiFleets.size()) continue;
    // Held by value, since the release below removes the element from the list while the entry is
    // still in use.
    const auto entry = _activatedUiFleets[i];
    const std::string id = FleetIdOf(entry);
    const bool kept = std::any_of(fleets.begin(), fleets.end(), [&](const auto& f) { return f && f->FleetId() == id; });
    if (!kept) RestoreToPoolUiFleet(entry);
  }
  // The toggle decides when there is one; otherwise the shared state does.
  const bool folded = toggleFold ? toggleFold->IsToggle() : IsFoldedState();
  for (const auto& fleet : fleets) {
    if (!fleet) continue;
    if (auto entry = GetUiFleet(fleet->FleetId())) entry->Set(fleet, folded);
  }
}

size_t UiFleetSlot::PooledCount() const {
  return _uiFleetPool ? static_cast<size_t>(_uiFleetPool->PooledObjectCount()) : 0;
}

// Returns the active entry for the fleet, or takes one from the pool and appends it. A new entry
// has no fleet yet, so the caller has to call Set on it soon: the next RestoreToPoolUiFleet drops
// entries without a fleet id from the active list.
Engine::Ref<UiFleet> UiFleetSlot::GetUiFleet(const std::string& fleetId) {
  for (const auto& entry : _activatedUiFleets) {
    if (FleetIdOf(entry) == fleetId) return entry;
  }
  if (!_uiFleetPool) return {};
  const Engine::Ref<Engine::Transform> root = transformFleetRoot ? transformFleetRoot : transform();
  // A new entry is a clone of the template: it goes under the list's root at scale one.
  Engine::Ref<UiFleet> entry = _uiFleetPool->GetReferenceInPool([root](const Engine::Ref<UiFleet>& taken) {
    // An entry that has been used here before is already under the root and needs no new parent.
    if (taken->transform()->parent() == root) return;
    taken->transform()->SetParent(root, false);
    taken->transform()->localScale(Engine::Vector3{1, 1, 1});
  });
  if (!entry) return {};
  entry->sceneObject()->SetActive(true);
  entry->Init();
  _activatedUiFleets.push_back(entry);
  // Puts the entry straight into its own place, so it does not slide in from where it was last
  // used. With a distance of 100, the third entry gets y = -200.
  const float row = static_cast<float>(_activatedUiFleets.size() - 1) * static_cast<float>(_fleetUiHeight);
  entry->transform()->localPosition(Engine::Vector3{0, -row, 0});
  RequestReposition();
  return entry;
}

void UiFleetSlot::RestoreToPoolUiFleet(const Engine::Ref<UiFleet>& uiFleet) {
  if (!uiFleet) return;
  Engine::Ref<UiFleetSlot> self(this);
  // Has to come before Release: the callback looks the entry up in this list and would give up on
  // it if the hide finished at once.
  _releasingUiFleets.push_back(uiFleet);
  uiFleet->Release([self](const Engine::Ref<UiFleet>& entry) {
    if (!self || !entry) return;
    // An entry already put back (its hide cut short) goes back only once.
    auto& releasing = self->_releasingUiFleets;
    const auto at = std::find(releasing.begin(), releasing.end(), entry);
    if (at == releasing.end()) return;
    releasing.erase(at);
    if (self->_uiFleetPool) self->_uiFleetPool->RestoreToPool(entry);
    self->RequestReposition();
  });
  // Release has emptied it: every entry that shows no fleet leaves the list.
  std::erase_if(_activatedUiFleets, [](const Engine::Ref<UiFleet>& e) { return FleetIdOf(e).empty(); });
}

// Before Awake there is no stream, and the request is dropped.
void UiFleetSlot::RequestReposition() {
  if (_subjectReposition) _subjectReposition->OnNext(true);
}

void UiFleetSlot::Reposition() {
  // A slide still running is cancelled, and the new one starts from the positions reached so far,
  // so entries change course without a jump.
  _disposableResposition.Dispose();
  _disposableResposition = {};
  // Entries that are hiding get no target; only active ones are moved.
  if (_activatedUiFleets.empty()) return;
  struct Move {
    Engine::Ref<UiFleet> entry;
    Engine::Vector3 start;
    Engine::Vector3 target;
  };
  auto moves = std::make_shared<std::vector<Move>>();
  for (size_t i = 0; i < _activatedUiFleets.size(); ++i) {
    const auto& entry = _activatedUiFleets[i];
    if (!entry) continue;
    moves->push_back({entry, entry->transform()->localPosition(),
                      Engine::Vector3{0, -static_cast<float>(i) * static_cast<float>(_fleetUiHeight), 0}});
  }
  const double startTime = UnscaledNow();
  const double duration = repositionDuration;
  // Shared by the two lambdas below: the update sets it and the stream's condition reads it.
  auto done = std::make_shared<bool>(false);
  // The frame after the one that set the targets ends the stream, so the
  // slide lets go of the frame loop once its period is over.
  const auto sliding = [done](const int64_t&) { return !*done; };
  _disposableResposition = Rx::EveryUpdate().TakeWhile(sliding).Subscribe([moves, startTime, duration,
                                                                          done](const int64_t&) {
    const double elapsed = UnscaledNow() - startTime;
    // A duration of zero or less finishes on the first update, which also avoids dividing by it.
    const bool finished = duration <= 0.0 || elapsed >= duration;
    const float rate = finished ? 1.0f : static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
    for (const auto& move : *moves) {
      if (!move.entry) continue;
      // Moves in a straight line at constant speed. With a duration of 0.4 and 0.1 elapsed the
      // rate is 0.25, so an entry going from -200 to -100 is at -175. The last step uses the
      // target itself, so no rounding error remains.
      const Engine::Vector3 at = finished ? move.target : move.start + (move.target - move.start) * rate;
      move.entry->transform()->localPosition(at);
    }
    if (finished) *done = true;
  });
}

// Takes the id as a zero-based position in the active list and returns that entry's folding
// button. An empty id means the first entry and "2" the third; "2x" fails to parse fully, and "-1"
// parses but is refused by the range check. The type name plays no part.
Engine::Ref<Engine::SceneObject> UiFleetSlot::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  int index = 0;
  if (!id.empty()) {
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), index);
    // Guides name an entry by its row; anything else names none.
    if (error != std::errc() || end != id.data() + id.size()) return {};
  }
  if (index < 0 || static_cast<size_t>(index) >= _activatedUiFleets.size()) return {};
  const auto& entry = _activatedUiFleets[static_cast<size_t>(index)];
  if (!entry || !entry->ButtonFoldingRoot()) return {};
  return entry->ButtonFoldingRoot()->sceneObject();
}

}  // namespace Zov::Scene::Ui::Content::Field::Main
