// The task state panel's rows and foldable sections.
#include <algorithm>
#include <utility>

#include "core/util/debug/debug.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_command.h"
#include "data/records/fleet_records.h"
#include "data/records/path_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/hud/ui_fleet_icon.h"

namespace Zov::Scene::Ui::Content::Popup::TaskState {

namespace {
namespace Target = Zov::Data::Target;
namespace Packet = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Extension::SetText;

// The lambda runs once, when this constant is initialised, and ties each field name used by the
// templates to its member. A reference field added to either class needs an entry here as well as
// a place in that class's copy constructor and VisitReferences.
const bool kRowTypes = [] {
  Engine::TemplateTypes::Register<UiTaskStateItem>(UiTaskStateItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("tableContent", &UiTaskStateItem::tableContent)
      .Field("widgetIcon", &UiTaskStateItem::widgetIcon)
      .Field("spriteIconSlot", &UiTaskStateItem::spriteIconSlot)
      .Field("labelSlotNumber", &UiTaskStateItem::labelSlotNumber)
      .Field("spriteIconFleet", &UiTaskStateItem::spriteIconFleet)
      .Field("spriteIconWarn", &UiTaskStateItem::spriteIconWarn)
      .Field("spriteIconDefault", &UiTaskStateItem::spriteIconDefault)
      .Field("uiframeFleetIcon", &UiTaskStateItem::uiframeFleetIcon)
      .Field("spriteSubCaptainRoot", &UiTaskStateItem::spriteSubCaptainRoot)
      .Field("spriteSubCaptainIcon", &UiTaskStateItem::spriteSubCaptainIcon)
      .Field("widgetIconRoot", &UiTaskStateItem::widgetIconRoot)
      .Field("labelDescription", &UiTaskStateItem::labelDescription)
      .Field("widgetComplete", &UiTaskStateItem::widgetComplete)
      .Field("labelComplete", &UiTaskStateItem::labelComplete)
      .Field("labelTimer", &UiTaskStateItem::labelTimer)
      .Field("buttonAction", &UiTaskStateItem::buttonAction)
      .Field("labelAction", &UiTaskStateItem::labelAction)
      .Field("spriteRedDot", &UiTaskStateItem::spriteRedDot);
  Engine::TemplateTypes::Register<UiTaskStateTitle>(UiTaskStateTitle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTitle", &UiTaskStateTitle::widgetTitle)
      .Field("toggleFlipItems", &UiTaskStateTitle::toggleFlipItems)
      .Field("labelTitle", &UiTaskStateTitle::labelTitle)
      .Field("widgetItemRoot", &UiTaskStateTitle::widgetItemRoot)
      .Field("tableItemRoot", &UiTaskStateTitle::tableItemRoot)
      .Field("uiframeTaskstateitem", &UiTaskStateTitle::uiframeTaskstateitem);
  return true;
}();

// A widget the template does not provide is skipped, so callers can show or hide optional parts
// without testing them first.
template <class W>
void Show(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

}  // namespace

// Reading the constant gives callers a function to name, which keeps this translation unit, and
// with it the registration above, in a program linked from static libraries.
void RegisterTaskStateRows() { (void)kRowTypes; }

// The action runs as soon as Close returns and does not wait for the slide to end. With an empty
// action the button still closes the panel.
void UiTaskStateItemData::SetButtonAction(const Engine::Ref<UiTaskStatePopup>& popup, std::function<void()> action) {
  buttonAction = [popup, action = std::move(action)] {
    if (popup) popup->Close();
    if (action) action();
  };
}

// ---- the row ----

UiTaskStateItem::UiTaskStateItem() = default;
// Only the widget references are copied. The timer, end action, fleet id and subscriptions start
// out empty, so a cloned row never follows the countdown or the fleet of the row it was made from.
UiTaskStateItem::UiTaskStateItem(const UiTaskStateItem& other)
    : UiFrame(other),
      tableContent(other.tableContent),
      widgetIcon(other.widgetIcon),
      spriteIconSlot(other.spriteIconSlot),
      labelSlotNumber(other.labelSlotNumber),
      spriteIconFleet(other.spriteIconFleet),
      spriteIconWarn(other.spriteIconWarn),
      spriteIconDefault(other.spriteIconDefault),
      uiframeFleetIcon(other.uiframeFleetIcon),
      spriteSubCaptainRoot(other.spriteSubCaptainRoot),
      spriteSubCaptainIcon(other.spriteSubCaptainIcon),
      widgetIconRoot(other.widgetIconRoot),
      labelDescription(other.labelDescription),
      widgetComplete(other.widgetComplete),
      labelComplete(other.labelComplete),
      labelTimer(other.labelTimer),
      buttonAction(other.buttonAction),
      labelAction(other.labelAction),
      spriteRedDot(other.spriteRedDot) {}
// Repeats the release done in OnDisable and OnDestroy. A second pass does no harm, because
// StopFieldEntities has already emptied its pointer.
UiTaskStateItem::~UiTaskStateItem() {
  _cancelables.Clear();
  StopFieldEntities();
}

void UiTaskStateItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* r : {&spriteIconSlot, &spriteIconFleet, &spriteIconWarn, &spriteIconDefault, &spriteSubCaptainRoot,
                  &spriteSubCaptainIcon, &spriteRedDot}) {
    v(*r);
  }
  for (auto* r : {&labelSlotNumber, &labelDescription, &labelComplete, &labelTimer, &labelAction}) v(*r);
  for (auto* r : {&widgetIcon, &widgetIconRoot, &widgetComplete}) v(*r);
  v(tableContent);
  v(uiframeFleetIcon);
  v(buttonAction);
}

void UiTaskStateItem::Awake() { UiFrame::Awake(); }

// A folded section disables its rows, which drops their subscriptions;
// unfolding must bring the countdown and the fleet's notices back, and an
// end that passed meanwhile still runs its action.
void UiTaskStateItem::OnEnable() {
  UiFrame::OnEnable();
  // The id outlives OnDisable while the handler does not, so an id without a handler marks a fleet
  // row that has to listen again.
  if (!_fleetId.empty() && !_fieldEntities) StartFieldEntities();
  if (!_timer) return;
  // Taken before the countdown restarts. A row folded with 30 seconds left and unfolded 45 seconds
  // later has no time remaining, so its end action is due now; _timerEndRun keeps later unfoldings
  // from running it again.
  const bool endedMeanwhile = !_timerEndRun && _timer->RemainTicks() <= 0;
  StartCountdown();
  if (endedMeanwhile && _onTimerEnd) {
    _timerEndRun = true;
    _onTimerEnd();
  }
}

// Only the subscriptions go. The timer, its end action and the fleet id stay, since OnEnable
// rebuilds everything from them.
void UiTaskStateItem::OnDisable() {
  StopFieldEntities();
  _cancelables.Clear();
  UiFrame::OnDisable();
}

void UiTaskStateItem::OnDestroy() {
  StopFieldEntities();
  _cancelables.Clear();
  UiFrame::OnDestroy();
}

// Can be called with no handler bound, which lets every start and stop path call it without
// checking.
void UiTaskStateItem::StopFieldEntities() {
  if (_fieldEntities) _fieldEntities->Dispose();
  _fieldEntities.reset();
}

// Switching a row off also forgets what it followed. Otherwise OnEnable would resume the old
// countdown, or run its old end action, as soon as the row was activated for a new entry.
void UiTaskStateItem::IsActivate(bool value) {
  _isActivate = value;
  if (!value) {
    // Parked: the next hand-out shows other content, never this countdown.
    _timer.reset();
    _onTimerEnd = nullptr;
    _fleetId.clear();
  }
  sceneObject()->SetActive(value);
}

// Shows exactly one of the four icons for a known type. SetContent calls this first and may then
// hide the chosen icon again when it has nothing to put in it.
void UiTaskStateItem::Type(IconType type) {
  Show(spriteIconDefault, type == IconType::Default);
  Show(spriteIconWarn, type == IconType::Warnning);
  Show(spriteIconFleet, type == IconType::Fleet);
  Show(spriteIconSlot, type == IconType::Slot);
}

Engine::Ref<UiTaskStateItem> UiTaskStateItem::SetContent(const UiTaskStateItemData& data) {
  // Called even when the entry has no fleet: the null case is what removes the previous fleet's
  // id, icon and notices from a reused row.
  SetFleet(data.fleet);
  return SetContent(data.IconType, data.iconSpriteName, data.iconString, data.name, data.timerText, data.timer,
                    data.buttonLabel, data.buttonAction, data.OnTimerEnd, data.IsRedDot);
}

Engine::Ref<UiTaskStateItem> UiTaskStateItem::SetContent(IconType iconType, const std::string& iconSpriteName,
                                                         const std::string& iconString, const std::string& description,
                                                         const std::string& timerText,
                                                         const Vantel::Utility::ITimerPtr& timer,
                                                         const std::string& buttonLabel,
                                                         std::function<void()> onButton,
                                                         std::function<void()> onTimerEnd, bool isRedDot) {
  // Must happen here and not only in StartCountdown, because a row that now shows fixed text or no
  // time never gets there, and the old timer would go on writing to the label every second.
  _cancelables.Clear();
  Type(iconType);
  // Slot uses only iconString and Fleet only iconSpriteName; an empty one hides the icon. The
  // other two types ignore both strings and keep the sprite set in the template.
  if (iconType == IconType::Slot) {
    if (iconString.empty()) {
      Show(spriteIconSlot, false);
    } else {
      SetText(labelSlotNumber, iconString);
    }
  } else if (iconType == IconType::Fleet) {
    if (iconSpriteName.empty()) {
      Show(spriteIconFleet, false);
    } else if (spriteIconFleet) {
      spriteIconFleet->spriteName = iconSpriteName;
    }
  }
  Show(labelDescription, !description.empty());
  if (!description.empty()) SetText(labelDescription, description);

  // Fixed text wins over a timer. If an entry brings both, the timer is dropped and its end action
  // with it, so that action will not run.
  _timer = timerText.empty() ? timer : nullptr;
  _onTimerEnd = _timer ? std::move(onTimerEnd) : nullptr;
  _timerEndRun = false;
  if (!timerText.empty()) {
    Show(labelTimer, true);
    SetText(labelTimer, timerText);
  } else if (_timer) {
    Show(labelTimer, true);
    StartCountdown();
  } else {
    Show(labelTimer, false);
  }

  if (buttonLabel.empty()) {
    Show(buttonAction, false);
  } else {
    Show(buttonAction, true);
    SetText(labelAction, buttonLabel);
    // A reused row keeps nothing of its last content: a label without an
    // action leaves a button that does nothing.
    if (onButton) {
      Extension::SetClickEvent(buttonAction, std::move(onButton));
    } else {
      Extension::ClearClickEvent(buttonAction);
    }
  }
  Show(spriteRedDot, isRedDot);
  return Engine::Ref<UiTaskStateItem>(this);
}

// Picks one of three layouts: widgetIcon alone without a fleet, the fleet icon with the
// sub-captain frame for an ordinary fleet, or widgetIconRoot alone for a scout command. Each path
// sets all four widgets, since a reused row still has the visibility of its last entry.
Engine::Ref<UiTaskStateItem> UiTaskStateItem::SetFleet(const std::shared_ptr<Target::Fleet>& fleet) {
  StopFieldEntities();
  if (fleet) {
    _fleetId = fleet->FleetId();
    Show(widgetIcon, false);
    Show(uiframeFleetIcon, true);
    if (uiframeFleetIcon) uiframeFleetIcon->Set(fleet);
    if (Packet::path_MapEntityCommandExtension::IsScoutCommand(fleet->FleetCommand())) {
      Show(uiframeFleetIcon, false);
      Show(spriteSubCaptainRoot, false);
      Show(widgetIconRoot, true);
    } else {
      Show(spriteSubCaptainRoot, true);
      Show(widgetIconRoot, false);
      const auto sub = fleet->SubCaptain();
      if (!sub || sub->hero_id.empty()) {
        if (spriteSubCaptainIcon) spriteSubCaptainIcon->spriteName = "empty";
      } else {
        // The name is found in two steps: hero_id selects the hero_base row, and that row's
        // LIST_KEY selects the hero_list row holding ICON. An id unknown to hero_base keeps
        // "empty".
        std::string icon = "empty";
        if (const auto* row = Zov::Table::Manager::hero_base.GetItem(sub->hero_id)) {
          const auto* list = Zov::Table::Manager::hero_list.GetItem(row->LIST_KEY);
          icon = list ? list->ICON : std::string();
        }
        Extension::SetIconCaptain(spriteSubCaptainIcon, icon);
      }
    }
    // Comes after _fleetId is set, because incoming notices are matched against that id.
    StartFieldEntities();
  } else {
    _fleetId.clear();
    Show(widgetIcon, true);
    Show(uiframeFleetIcon, false);
    Show(spriteSubCaptainRoot, false);
    Show(widgetIconRoot, false);
  }
  // The icons shown or hidden above change what the table has to place, so it is asked to lay
  // itself out again.
  if (tableContent) tableContent->repositionNow = true;
  return Engine::Ref<UiTaskStateItem>(this);
}

// SetContent and OnEnable both come through here, so old subscriptions are cleared first and the
// row never follows a timer twice. The label is written at once instead of waiting for the first
// tick, and a timer already past its end shows zero, not a negative time.
void UiTaskStateItem::StartCountdown() {
  _cancelables.Clear();
  if (!_timer) return;
  auto label = labelTimer;
  Extension::SetDHMSFromTicks(label, std::max<int64_t>(0, _timer->RemainTicks()));
  _cancelables.Add(_timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
    Extension::SetDHMSFromTicks(label, std::max<int64_t>(0, t->RemainTicks()));
  }));
  // Without an end action there is nothing to wait for; the per-second subscription alone keeps
  // the label current.
  if (_onTimerEnd) {
    Engine::Ref<UiTaskStateItem> self(this);
    _cancelables.Add(_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (!self || !self->_onTimerEnd) return;
      // Set before the action runs. If the action refills the row, SetContent resets the flag for
      // the new timer; setting it afterwards would mark that timer as finished, and OnEnable would
      // then skip its end.
      self->_timerEndRun = true;
      // The action may give the row new content: run a copy.
      const auto onEnd = self->_onTimerEnd;
      onEnd();
    }));
  }
}

// The row starts the binding itself and has to end it through StopFieldEntities. Stopping first
// means repeated calls leave a single handler.
void UiTaskStateItem::StartFieldEntities() {
  StopFieldEntities();
  Engine::Ref<UiTaskStateItem> self(this);
  _fieldEntities = EventHandlerExtensions::BindEvent<Target::OnAddFieldEntities>(
      Engine::Ref<UiFrame>(), [self](const auto& notice) {
        if (self) self->OnAddFieldEntities(notice);
      },
      EventBind::None);
  _fieldEntities->Bind();
}

void UiTaskStateItem::OnAddFieldEntities(const std::shared_ptr<Target::OnAddFieldEntities>& notice) {
  if (!notice || _fleetId.empty()) return;
  std::shared_ptr<Packet::FleetCarrierEntity> carrier;
  // A notice can hold entities that have nothing to do with this row. The search stops at the
  // first carrier whose summaries include this fleet's id; without one the row stays as it is.
  for (const auto& entity : notice->Entities) {
    auto fleetCarrier = std::dynamic_pointer_cast<Packet::FleetCarrierEntity>(entity);
    if (!fleetCarrier) continue;
    const auto& summaries = fleetCarrier->fleet_summaries;
    if (std::any_of(summaries.begin(), summaries.end(), [this](const auto& s) { return s.fleet_id == _fleetId; })) {
      carrier = fleetCarrier;
      break;
    }
  }
  if (!carrier) return;
  if (auto battle = std::dynamic_pointer_cast<Packet::battle_in_MapEntity>(carrier)) {
    const auto& attacker = battle->extra_data.attacker;
    if (uiframeFleetIcon) uiframeFleetIcon->SetHp(attacker.max_hp, attacker.hp);
    int64_t shown = attacker.hp;
    // With no maximum to measure against, ships are counted instead of hit points: max_hp 0 and
    // summaries of 1200 and 300 ships give 1500.
    if (attacker.max_hp <= 0) {
      shown = 0;
      for (const auto& s : carrier->fleet_summaries) shown += s.ship_total;
    }
    Show(labelTimer, true);
    SetText(labelTimer, Extension::ToNumberWithComma(shown));
  } else if (auto path = std::dynamic_pointer_cast<Packet::path_MapEntity>(carrier)) {
    // White is set as well as black, so a captain icon darkened by an earlier defeat gets its
    // normal colour back.
    if (uiframeFleetIcon && uiframeFleetIcon->IconCaptain()) {
      uiframeFleetIcon->IconCaptain()->color =
          path->is_defeated ? Engine::Color::black() : Engine::Color::white();
    }
  }
}

// ---- the section ----

UiTaskStateTitle::UiTaskStateTitle() = default;
// The row list and _setUp are left out on purpose: the copy runs EnsureSetUp for itself and gets
// its own list and its own toggle listener.
UiTaskStateTitle::UiTaskStateTitle(const UiTaskStateTitle& other)
    : UiFrame(other),
      widgetTitle(other.widgetTitle),
      toggleFlipItems(other.toggleFlipItems),
      labelTitle(other.labelTitle),
      widgetItemRoot(other.widgetItemRoot),
      tableItemRoot(other.tableItemRoot),
      uiframeTaskstateitem(other.uiframeTaskstateitem) {}
UiTaskStateTitle::~UiTaskStateTitle() = default;

void UiTaskStateTitle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTitle);
  v(toggleFlipItems);
  v(labelTitle);
  v(widgetItemRoot);
  v(tableItemRoot);
  v(uiframeTaskstateitem);
  // Cloned rows are held only in this list, so they have to be reported from here.
  for (auto& item : _items) v(item);
}

void UiTaskStateTitle::Awake() {
  UiFrame::Awake();
  EnsureSetUp();
}

// Reached from Awake and from SetContent, whichever comes first. Without the flag the template row
// would enter the list twice and each toggle would be handled twice. The section starts unfolded,
// and the toggle is set before the listener is attached.
void UiTaskStateTitle::EnsureSetUp() {
  if (_setUp) return;
  _setUp = true;
  if (uiframeTaskstateitem) _items.push_back(uiframeTaskstateitem);
  if (toggleFlipItems) {
    toggleFlipItems->SetToggle(true, false);
    Engine::Ref<UiTaskStateTitle> self(this);
    toggleFlipItems->OnToggleChange.AddListener([self](bool on) {
      if (self) self->OnToggleChange(on);
    });
  }
}

Engine::Ref<UiTaskStateTitle> UiTaskStateTitle::SetContent(const std::string& title, std::function<void()> onReposition,
                                                           const std::vector<UiTaskStateItemData>& items) {
  EnsureSetUp();
  SetText(labelTitle, title);
  _onReposition = std::move(onReposition);
  if (tableItemRoot) {
    // The section is refilled again and again while the panel is open; without this, three refills
    // would leave three callbacks on the table.
    tableItemRoot->onReposition.RemoveAllListeners();
    if (_onReposition) tableItemRoot->onReposition.AddListener(_onReposition);
  }
  // New rows are copies of the template row, which is the first row and may
  // show an earlier entry: set back first, they copy it as made.
  if (_items.size() < items.size() && uiframeTaskstateitem && tableItemRoot) {
    DevKit_::UI_::HandOutOwnClone(uiframeTaskstateitem);
  }
  // Rows are added but never removed. Going from 3 entries to 5 clones two rows, and dropping to 2
  // afterwards parks three for later use.
  while (_items.size() < items.size() && uiframeTaskstateitem && tableItemRoot) {
    auto object = Engine::Instantiate(uiframeTaskstateitem->sceneObject(), tableItemRoot->transform(), false);
    auto row = object ? object->GetComponent<UiTaskStateItem>() : Engine::Ref<UiTaskStateItem>();
    if (!row) {
      Debug::LogError("UI: the task state row template holds no row");
      break;
    }
    _items.push_back(row);
  }
  // If cloning stopped early, the entries beyond the last row are not shown: 5 entries with 3 rows
  // show the first 3. The lower count also keeps items[i] within range.
  _activeCount = std::min(items.size(), _items.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    if (!_items[i]) continue;
    if (i < _activeCount) {
      DevKit_::UI_::HandOutOwnClone(_items[i]);
      // Activated before it is filled: a parked row holds no timer or fleet, so OnEnable has
      // nothing to resume and SetContent then subscribes once.
      _items[i]->IsActivate(true);
      _items[i]->SetContent(items[i]);
    } else {
      _items[i]->IsActivate(false);
      DevKit_::UI_::ParkOwnClone(_items[i]);
    }

  }
  // Applies the current fold state again, so new content does not open a section the player
  // folded. A section without a toggle counts as open.
  OnToggleChange(toggleFlipItems ? toggleFlipItems->IsToggle() : true);
  return Engine::Ref<UiTaskStateTitle>(this);
}

void UiTaskStateTitle::OnToggleChange(bool on) {
  Show(widgetItemRoot, on);
  // While folded the holder is hidden and its anchor is left alone; the next unfolding sets it to
  // whichever row is last by then.
  if (on && widgetItemRoot && !_items.empty() && _items.back()) {
    // The holder reaches down to the last row made, shown or not.
    widgetItemRoot->bottomAnchor.Set(_items.back()->transform(), 0.0f, -4);
    widgetItemRoot->UpdateAnchors();
  }
  if (tableItemRoot) tableItemRoot->repositionNow = true;
}

}  // namespace Zov::Scene::Ui::Content::Popup::TaskState
