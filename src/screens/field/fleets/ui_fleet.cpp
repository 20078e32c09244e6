/*
 * Drives one fleet entry in a list: a badge, a row that slides out beside it, and a banner for
 * captain skills triggered in battle. Init readies an entry and subscribes it to field changes,
 * Set shows a fleet record, and Release slides the entry away and forgets the record. Slides are
 * streams that end when a tween reports back through a subject, and only one such animation is
 * held at a time. Battle notices arrive separately, through OnAddFieldEntities, and feed the bar,
 * the badge, the damage number and the banner queue, which runs only while the entry is enabled.
 */
#include "screens/field/fleets/ui_fleet.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/component_extension.h"
#include "core/util/scene/extension.h"
#include "data/records/map_entity_records.h"
#include "data/records/path_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/fx_ui_frame_data.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/hud/ui_fleet_icon.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Field::Main {

namespace {

namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Command = P::FleetCarrierEntityCommand;
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;

// One static initialiser registers both the row and the entry, since the entry's template refers
// to two of the rows. The quoted names are what the templates use to fill the members, including
// the time a banner stays up, so they must match the template data.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiFleetUnfolded>(UiFleetUnfolded::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelStatus", &UiFleetUnfolded::labelStatus)
      .Field("labelAmount", &UiFleetUnfolded::labelAmount)
      .Field("progressbarGauge", &UiFleetUnfolded::progressbarGauge)
      .Field("buttonAction", &UiFleetUnfolded::buttonAction)
      .Field("labelAction", &UiFleetUnfolded::labelAction);
  Engine::TemplateTypes::Register<UiFleet>(UiFleet::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("tweenpositionFoldingRoot", &UiFleet::tweenpositionFoldingRoot)
      .Field("buttonFoldingRoot", &UiFleet::buttonFoldingRoot)
      .Field("uiframeUnfold", &UiFleet::uiframeUnfold)
      .Field("uiframeUnfoldBattle", &UiFleet::uiframeUnfoldBattle)
      .Field("transformFleetIconRoot", &UiFleet::transformFleetIconRoot)
      .Field("tweenalphaOnTriggerSkill", &UiFleet::tweenalphaOnTriggerSkill)
      .Field("tweenpositionTriggerSkillRoot", &UiFleet::tweenpositionTriggerSkillRoot)
      .Field("labelTriggerSkillName", &UiFleet::labelTriggerSkillName)
      .Field("spriteUseTriggerSkillCaptainIcon", &UiFleet::spriteUseTriggerSkillCaptainIcon)
      .Field("transformLabelEffectPivot", &UiFleet::transformLabelEffectPivot)
      .Field("fleetIconTemplate", &UiFleet::fleetIconTemplate)
      .Field("onTriggerSkillHangDuration", &UiFleet::onTriggerSkillHangDuration);
  return true;
}();

void SetText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// `first`, then, once it has ended, the stream `next` makes; one disposal
// ends whichever is running.
template <class T, class A>
Rx::Observable<T> Then(Rx::Observable<A> first, std::function<Rx::Observable<T>()> next) {
  // The values of the first stream are dropped; only its completion matters. A stream that never
  // completes would therefore hold back the second for good.
  return Rx::Create<T>([first, next](const Rx::ObserverPtr<T>& down) {
    struct State {
      Rx::Disposable current;
      bool disposed = false;
      bool advanced = false;
    };
    auto state = std::make_shared<State>();
    Rx::Disposable head = first.Subscribe([](const A&) {}, [state, next, down] {
      // Guards against a completion that arrives after disposal, which would otherwise start the
      // second stream with nobody left to stop it.
      if (state->disposed) return;
      state->advanced = true;
      // The second stream is made only now, so it sees the state of the entry as it is after the
      // first has ended.
      state->current = next().Subscribe(down);
    });
    // A first stream such as Rx::Empty or Rx::Return may complete inside Subscribe. By then
    // `current` already holds the second subscription, and storing `head` over it would leave the
    // running stream without a way to be disposed.
    if (!state->advanced) state->current = head;
    return Rx::Disposable::Create([state] {
      // The flag is set before disposing, so nothing that disposal sets off can start the next
      // stream.
      state->disposed = true;
      state->current.Dispose();
    });
  });
}

// Fleets that stay at their target: recalled, not sped up.
bool IsStationed(Command command) {
  // SetInternal asks this only after IsMoving, so a fleet still on its way with one of these
  // commands is offered a speed-up first. The two construct commands are not listed and fall to
  // the last branch there, which offers a recall beside a progress bar.
  switch (command) {
    case Command::STATION_DEFENCE_SUPPORT_EVENT:
    case Command::GUILD_BUILDING_DEFENSE_SUPPORT_EVENT:
    case Command::CENTER_COUNCIL_CONQUER:
    case Command::CONQUER_OBJECT:
    case Command::OCCUPATION_PLANET_CONQUER_EVENT:
    case Command::FIELD_OCCUPATION_EVENT:
      return true;
    default:
      return false;
  }
}

// A fleet at x 120 and y 45 gives "X 120 : Y 45".
std::string Location(const UiFleet::Fleet& fleet) {
  return "X " + std::to_string(fleet.Location.x) + " : Y " + std::to_string(fleet.Location.y);
}

// Accepts a text only if all of it is a number that fits: "12" gives 12, while "12a", " 12", an
// empty text and a number beyond 32 bits give nothing. from_chars reports these cases without
// throwing.
std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}


// The row's animation reports to its subject once the tween has finished.
void FleetTweenReportsTo(Widgets::Tweener& tween, const UiFleet::Self& self,
                         const std::shared_ptr<Rx::Subject<UiFleet::Self>>& subject) {
  // The handlers are cleared first because the same tween is played again and again; otherwise the
  // handler of an earlier run would report a second time.
  tween.onFinished.Clear();
  tween.onFinished.Set([self, subject] {
    if (self) subject->OnNext(self);
  });
  // Needed because the tweens are switched off while idle, by Awake and by the banner reset.
  tween.enabled(true);
}

// Plays the tween one way and gives the row when it has finished: nothing
// without a subject, the row at once without a tween.
Rx::Observable<UiFleet::Self> FleetPlayTween(const UiFleet::Self& self,
                                             const std::shared_ptr<Rx::Subject<UiFleet::Self>>& subject,
                                             Widgets::Tweener* tween, bool forward) {
  if (!subject) return Rx::Empty<UiFleet::Self>();
  if (!tween) return Rx::Return(self);
  FleetTweenReportsTo(*tween, self, subject);
  if (forward) {
    tween->PlayForward();
  } else {
    tween->PlayReverse();
  }
  // The subject never completes by itself. First ends the stream after one report, and that
  // completion is what lets Then move on. The subject does not replay, so the finish has to come
  // after the caller has subscribed.
  return Rx::Observable<UiFleet::Self>(*subject).First();
}
}  // namespace

// ---- the detail row ---------------------------------------------------------------------------

UiFleetUnfolded::UiFleetUnfolded(const UiFleetUnfolded& other)
    : UiFrame(other),
      labelStatus(other.labelStatus),
      labelAmount(other.labelAmount),
      progressbarGauge(other.progressbarGauge),
      buttonAction(other.buttonAction),
      labelAction(other.labelAction) {}

// Stops the per-frame updater even if OnDestroy was never called for this row.
UiFleetUnfolded::~UiFleetUnfolded() { _disposableProgressTime.Dispose(); }

void UiFleetUnfolded::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelStatus), v(labelAmount), v(progressbarGauge), v(buttonAction), v(labelAction);
}

void UiFleetUnfolded::OnDestroy() {
  StopTimeUpdater();
  UiFrame::OnDestroy();
}

// The handle is replaced by an empty one, so a repeated call has nothing to dispose of.
void UiFleetUnfolded::StopTimeUpdater() {
  _disposableProgressTime.Dispose();
  _disposableProgressTime = {};
}

UiFleetUnfolded::Self UiFleetUnfolded::Init() {
  if (progressbarGauge) {
    // The empty range is also a marker: SetInternal takes a maximum of 0 to mean that no battle
    // notice has filled this bar yet.
    progressbarGauge->SetMinMax(0, 0);
    progressbarGauge->SetValue(0);
  }
  StopTimeUpdater();
  return Self(this);
}

// Only the updater is stopped. The texts and the bar stay, so the row keeps its last look while it
// slides away.
UiFleetUnfolded::Self UiFleetUnfolded::Release() {
  StopTimeUpdater();
  return Self(this);
}

UiFleetUnfolded::Self UiFleetUnfolded::SetStatus(const std::string& text) {
  SetText(labelStatus, text);
  return Self(this);
}

UiFleetUnfolded::Self UiFleetUnfolded::SetAmount(const std::string& text) {
  SetText(labelAmount, text);
  return Self(this);
}

// Shows the button again, undoing a SetButtonDisable from an earlier state. Like the other setters
// it returns the row, so calls can be chained.
UiFleetUnfolded::Self UiFleetUnfolded::SetButton(const std::string& label, std::function<void()> onClick) {
  SetShown(buttonAction, true);
  SetText(labelAction, label);
  Extension::SetClickEvent(buttonAction, std::move(onClick));
  return Self(this);
}

UiFleetUnfolded::Self UiFleetUnfolded::SetButtonDisable() {
  SetShown(buttonAction, false);
  return Self(this);
}

// For counts such as hit points or ships. The updater is stopped first, or the next frame would
// write the remaining time over these figures.
UiFleetUnfolded::Self UiFleetUnfolded::SetProgressBar(int64_t min, int64_t max, int64_t value) {
  StopTimeUpdater();
  if (progressbarGauge) {
    progressbarGauge->SetMinMax(min, max);
    progressbarGauge->SetValue(value);
    // The colour follows value over max: 300 of 1200 gives 0.25. A maximum of 0 gives 0 and avoids
    // the division. The minimum does not enter, which fits the callers here, as they pass 0.
    const float rate = max != 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
    if (auto fore = progressbarGauge->Foreground()) Extension::SetColorFleetHp(fore, rate);
  }
  SetAmount(Extension::ToNumberWithComma(value) + " / " + Extension::ToNumberWithComma(max));
  return Self(this);
}

// For travel and waiting times. The bar's range is the start and end in ticks and its value is the
// current time, so it fills as the clock runs while the label counts down.
UiFleetUnfolded::Self UiFleetUnfolded::SetProgressBar(const Engine::DateTime& start, const Engine::DateTime& end) {
  StopTimeUpdater();
  Self self(this);
  if (progressbarGauge) progressbarGauge->SetMinMax(start.Ticks(), end.Ticks());
  // Once the end has passed, the bar is set full and no updater is started; the amount label keeps
  // its text.
  if (::Zov::Extension::IsPassed(end)) {
    if (progressbarGauge) progressbarGauge->SetValue(end.Ticks());
    return self;
  }
  const int64_t now = Vantel::Utility::Timer::Now().Ticks();
  // Before the start the bar stands at its minimum, as the current time would lie below the range.
  if (progressbarGauge) progressbarGauge->SetValue(::Zov::Extension::IsPassed(start) ? now : start.Ticks());
  const int64_t endTicks = end.Ticks();
  auto tick = [self, end, endTicks](const int64_t&) {
    if (!self) return;
    const int64_t at = Vantel::Utility::Timer::Now().Ticks();
    const Engine::TimeSpan left = ::Zov::Extension::LeftTime(end);
    // The remaining time is held at zero, since the last tick usually falls slightly past the end.
    // With an end 90 seconds away, the label shows 60 seconds after 30.
    self->SetAmount(Extension::ToDHMS(left.Ticks() > 0 ? left : Engine::TimeSpan::Zero()));
    if (self->progressbarGauge) self->progressbarGauge->SetValue(at);
    // The updater ends itself on the first tick at or after the end, so a finished trip costs
    // nothing per frame.
    if (at >= endTicks) self->StopTimeUpdater();
  };
  _disposableProgressTime = Rx::EveryUpdate().Subscribe(tick);
  return self;
}

// ---- the entry ---------------------------------------------------------------------------------

struct UiFleet::Bindings {
  // Kept for as long as the subscription lasts, because removing it takes this same object.
  Data::Callback<Data::Target::OnAddFieldEntities> entities;
};

// Only the template's settings are copied. The subjects, subscriptions, badge and record stay
// empty, and Awake gives the copy its own subjects; with shared ones, a tween finishing in one
// entry would advance the animation of another.
UiFleet::UiFleet(const UiFleet& other)
    : UiFrame(other),
      tweenpositionFoldingRoot(other.tweenpositionFoldingRoot),
      buttonFoldingRoot(other.buttonFoldingRoot),
      uiframeUnfold(other.uiframeUnfold),
      uiframeUnfoldBattle(other.uiframeUnfoldBattle),
      transformFleetIconRoot(other.transformFleetIconRoot),
      tweenalphaOnTriggerSkill(other.tweenalphaOnTriggerSkill),
      tweenpositionTriggerSkillRoot(other.tweenpositionTriggerSkillRoot),
      labelTriggerSkillName(other.labelTriggerSkillName),
      spriteUseTriggerSkillCaptainIcon(other.spriteUseTriggerSkillCaptainIcon),
      transformLabelEffectPivot(other.transformLabelEffectPivot),
      fleetIconTemplate(other.fleetIconTemplate),
      onTriggerSkillHangDuration(other.onTriggerSkillHangDuration) {}

// Repeats the clean-up of OnDestroy for an entry destroyed without it. Each step does nothing if
// its handle is already empty.
UiFleet::~UiFleet() {
  Unsubscribe();
  _dispoableTween.Dispose();
  _dispoableOnTriggerSkill.Dispose();
}

void UiFleet::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tweenpositionFoldingRoot), v(buttonFoldingRoot), v(uiframeUnfold), v(uiframeUnfoldBattle);
  v(transformFleetIconRoot), v(tweenalphaOnTriggerSkill), v(tweenpositionTriggerSkillRoot);
  v(labelTriggerSkillName), v(spriteUseTriggerSkillCaptainIcon), v(transformLabelEffectPivot);
  // Besides the template's parts this passes on the badge that FleetIcon makes at run time; any
  // further runtime reference must be added here too.
  v(fleetIconTemplate), v(_fleetIcon);
}

void UiFleet::Awake() {
  UiFrame::Awake();
  // Until these subjects exist, FleetPlayTween and ObservableShowTriggerSkill return empty
  // streams, so nothing slides before Awake has run.
  _subjectOnTweenFinished = std::make_shared<Rx::Subject<Self>>();
  _subjectOnTriggerSkill = std::make_shared<Rx::Subject<TriggerSkill>>();
  _subjectOnTriggerSkillTweenFinished = std::make_shared<Rx::Subject<Self>>();
  // Keeps the slide from playing by itself; FleetTweenReportsTo switches it on when it is wanted.
  if (tweenpositionFoldingRoot) tweenpositionFoldingRoot->enabled(false);
  if (buttonFoldingRoot) {
    Self self(this);
    Extension::SetClickEvent(buttonFoldingRoot, [self] {
      if (self) self->OnBodyClick();
    });
  }
  // The banner queue: each frame's triggers become one sequence, which starts
  // at once (sequences of two frames may overlap on the one banner).
  Self self(this);
  auto subject = _subjectOnTriggerSkill;
  _observableOnTriggerSkill = Rx::Create<Self>([self, subject](const Rx::ObserverPtr<Self>& down) {
    auto running = std::make_shared<std::vector<Rx::Disposable>>();
    // OnAddFieldEntities reports the triggers of a notice one by one in a loop. Batching to the
    // end of the frame gathers them, so PlayTriggerSkills can group them by captain and drop
    // repeats.
    auto batches = Rx::Observable<TriggerSkill>(*subject).BatchFrame(0, Rx::FrameCountType::EndOfFrame);
    Rx::Disposable source = batches.Subscribe([self, running, down](const std::vector<TriggerSkill>& skills) {
      if (!self) return;
      // A sequence that ends leaves the queue running.
      running->push_back(self->PlayTriggerSkills(skills).Subscribe([down](const Self& entry) { down->OnNext(entry); }));
    });
    return Rx::Disposable::Create([self, source, running] {
      // The source goes first, so no new batch can start a sequence while the running ones are
      // being stopped.
      source.Dispose();
      for (auto& d : *running) d.Dispose();
      // Ended before its sequences did: the banner goes back where it hides.
      if (self) self->ResetTriggerSkillBanner();
    });
  });
}

// The test on the handle keeps a repeated enable from starting a second queue, which would play
// each banner twice.
void UiFleet::OnEnable() {
  UiFrame::OnEnable();
  if (!_dispoableOnTriggerSkill && _observableOnTriggerSkill) {
    _dispoableOnTriggerSkill = _observableOnTriggerSkill->Subscribe([](const Self&) {});
  }
}

void UiFleet::OnDisable() {
  // Disposing runs the clean-up set up in Awake, which stops the sequences and resets the banner.
  // Skills triggered while the entry is disabled are lost, as the subject keeps nothing for later
  // subscribers.
  _dispoableOnTriggerSkill.Dispose();
  _dispoableOnTriggerSkill = {};
  UiFrame::OnDisable();
}

void UiFleet::OnDestroy() {
  // The streams hold references to the entry and act on its parts, so they are ended before the
  // base class tears the frame down.
  DisposeAnimation();
  _dispoableOnTriggerSkill.Dispose();
  _dispoableOnTriggerSkill = {};
  Unsubscribe();
  UiFrame::OnDestroy();
}

// Init may run again on a reused entry, so an existing subscription is removed first; otherwise
// each notice would be handled twice.
void UiFleet::Subscribe() {
  Unsubscribe();
  Self self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->entities = Data::MakeCallback<Data::Target::OnAddFieldEntities>(
      [self](const std::shared_ptr<Data::Target::OnAddFieldEntities>& data) {
        if (self) self->OnAddFieldEntities(data);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::OnAddFieldEntities>(_bindings->entities);
}

void UiFleet::Unsubscribe() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OnAddFieldEntities>(_bindings->entities);
  _bindings.reset();
}

// A stream disposed of here does not report its end, so its onEnd is not called.
void UiFleet::DisposeAnimation() {
  _dispoableTween.Dispose();
  _dispoableTween = {};
}

// Starting an animation cancels the one before it. That keeps two slides off the same tween and
// finish subject, but it also means a Release callback is dropped when Set is called before the
// hide has ended.
void UiFleet::SetAnimation(const Rx::Observable<Self>& animation, std::function<void(const Self&)> onEnd) {
  DisposeAnimation();
  if (onEnd) {
    _dispoableTween = animation.Subscribe([onEnd](const Self& entry) { onEnd(entry); });
  } else {
    _dispoableTween = animation.Subscribe([](const Self&) {});
  }
}

// Makes the badge on first use and keeps it for later fleets. The result may be null, without a
// template or after a failed clone, so callers test it.
Engine::Ref<UiFleetIcon> UiFleet::FleetIcon() {
  if (_fleetIcon) return _fleetIcon;
  if (!fleetIconTemplate) return {};
  _fleetIcon = Engine::Instantiate(fleetIconTemplate, transformFleetIconRoot ? transformFleetIconRoot : transform());
  if (!_fleetIcon) return {};
  _fleetIcon->transform()->localPosition(Engine::Vector3{0, 0, 0});
  _fleetIcon->transform()->localScale(Engine::Vector3{1, 1, 1});
  _fleetIcon->sceneObject()->SetActive(true);
  _fleetIcon->Init();
  // The new badge brings its own widgets, so the depths are set again for the whole entry.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return _fleetIcon;
}

// Clears what a previous fleet left behind. With no record and the command None, the next Set
// cannot be taken for a command change and shows the entry as new.
UiFleet::Self UiFleet::Init() {
  if (_fleetIcon) _fleetIcon->Init();
  if (uiframeUnfold) uiframeUnfold->Init();
  if (uiframeUnfoldBattle) uiframeUnfoldBattle->Init();
  ResetTriggerSkillBanner();
  _fleetInfo.reset();
  _oldFleetCommand = Command::None;
  Subscribe();
  return Self(this);
}

void UiFleet::Set(const std::shared_ptr<Fleet>& fleetInfo, bool isFold) {
  // Stored before the null test, so the fold state is taken over even when there is no record.
  _isFolded = isFold;
  DisposeAnimation();
  if (!fleetInfo) return;
  // Counts as a change only for the same fleet: fleet 7 going from a harvest to its return does,
  // while fleet 8 replacing fleet 7 does not. The old command is kept in a field of its own
  // because a record updated in place would already give the new one.
  const bool commandChanged = _fleetInfo && _fleetInfo->FleetId() == fleetInfo->FleetId() &&
                              _oldFleetCommand != fleetInfo->FleetCommand();
  _fleetInfo = fleetInfo;
  _oldFleetCommand = fleetInfo->FleetCommand();
  if (commandChanged) {
    // A folded entry has no row on view, so it can change at once.
    if (_isFolded) {
      SetInternal();
      return;
    }
    // The row slides away, changes, and slides back.
    Self self(this);
    // The contents are swapped between the two slides, while the row is out of view. A further Set
    // in the meantime cancels this and fills the row itself, so the update is not lost.
    SetAnimation(Then<Self, Self>(ObservableHide(), [self]() -> Rx::Observable<Self> {
      if (!self) return Rx::Empty<Self>();
      self->SetInternal();
      return self->ObservableShow();
    }));
    return;
  }
  SetInternal();
  if (!_isFolded) {
    if (auto icon = FleetIcon()) icon->Show();
    SetAnimation(ObservableShow());
  } else if (auto icon = FleetIcon()) {
    // The badge's stream carries the badge; Select turns it into one of the entry, which is what
    // SetAnimation takes.
    SetAnimation(icon->ObservableShow().Select([self = Self(this)](const auto&) { return self; }));
  }
}

// Fills the badge and one of the two rows from the current record, without any animation. Set
// calls it directly or between two slides.
UiFleet::Self UiFleet::SetInternal() {
  Self self(this);
  if (!_fleetInfo) return self;
  const auto& fleet = *_fleetInfo;
  if (auto icon = FleetIcon()) {
    // Release may have moved the badge under the sliding part, so it is put back under its own
    // root each time.
    icon->transform()->SetParent(transformFleetIconRoot ? transformFleetIconRoot : transform());
    icon->transform()->localPosition(Engine::Vector3{0, 0, 0});
    icon->Set(_fleetInfo);
    // Folded, the badge is the only place for a gauge; unfolded, the row's bar takes over.
    icon->SetShowGauge(_isFolded);
  }
  const bool inBattle = fleet.IsInBattle();
  auto row = inBattle ? uiframeUnfoldBattle : uiframeUnfold;
  // The rows share the same place, so the unused one is hidden before the other is shown, and a
  // missing row ends the work here.
  SetShown(inBattle ? uiframeUnfold : uiframeUnfoldBattle, false);
  SetShown(row, true);
  if (!row) return self;

  // The button acts on the record the entry holds when it is tapped.
  auto action = [self](void (UiFleet::*handler)(const std::shared_ptr<Fleet>&)) {
    return [self, handler] {
      if (self && self->_fleetInfo) (self.Get()->*handler)(self->_fleetInfo);
    };
  };
  const Command command = fleet.FleetCommand();
  // The order of these branches decides the outcome. Moving is tested first, so a fleet on its way
  // gets its travel bar whatever its command; stationed comes before battle, so a stationed fleet
  // keeps its recall button.
  if (fleet.IsMoving()) {
    row->SetStatus(Location(fleet))->SetProgressBar(fleet.StartTime, fleet.EndTime);
    if (fleet.IsAssemble()) {
      row->SetButton(ToLocalize(kTextAssembleStatus), action(&UiFleet::OnClickStatus));
    } else {
      row->SetButton(ToLocalize(kTextSpeedUp), action(&UiFleet::OnClickAcceleration));
    }
  } else if (IsStationed(command)) {
    row->SetStatus(Location(fleet))->SetAmount(Extension::StatusText(fleet));
    row->SetButton(ToLocalize(kTextReturn), action(&UiFleet::OnClickReturn));
  } else if (inBattle) {
    row->SetStatus(Extension::StatusText(fleet));
    // The last battle notice keeps the bar; the ship total only fills a fresh one.
    if (row->progressbarGauge && row->progressbarGauge->max() == 0) {
      int64_t ships = 0;
      // Ships of 30 and 20 make a full bar of 50, labelled "50 / 50", until the first battle
      // notice brings real hit points.
      for (const auto& [type, count] : fleet.Ships()) ships += count;
      row->SetProgressBar(0, ships, ships);
    }
    row->SetButtonDisable();
  } else if (fleet.IsReturning()) {
    row->SetStatus(Extension::StatusText(fleet))->SetProgressBar(fleet.StartTime, fleet.EndTime);
    row->SetButton(ToLocalize(kTextSpeedUp), action(&UiFleet::OnClickAcceleration));
  } else if (command == Command::ASSEMBLE_DEPART_WAIT) {
    row->SetStatus(Extension::StatusText(fleet))->SetProgressBar(fleet.StartTime, fleet.EndTime);
    row->SetButton(ToLocalize(kTextAssembleStatus), action(&UiFleet::OnClickStatus));
  } else {
    row->SetStatus(Extension::StatusText(fleet))->SetProgressBar(fleet.StartTime, fleet.EndTime);
    // The remaining commands are activities at the target with a start and an end, so they show a
    // time bar and can be called off.
    row->SetButton(ToLocalize(kTextReturn), action(&UiFleet::OnClickReturn));
  }
  return self;
}

void UiFleet::Unfold() {
  _isFolded = false;
  // Uses the badge only if it exists; FleetIcon() would create one just to hide its gauge.
  if (_fleetIcon) _fleetIcon->SetShowGauge(false);
  SetAnimation(ObservableShow());
}

// The record stays in place, so Unfold can show the same row again without a new Set.
void UiFleet::Fold() {
  _isFolded = true;
  if (_fleetIcon) _fleetIcon->SetShowGauge(true);
  SetAnimation(ObservableHide());
}

Rx::Observable<UiFleet::Self> UiFleet::ObservableShow() {
  Self self(this);
  // Deferred, so the tween starts on subscription and not when the stream is built. Set builds a
  // hide and a show in one go, and they must not both start playing then.
  return Rx::Defer([self] {
    if (!self) return Rx::Empty<Self>();
    return FleetPlayTween(self, self->_subjectOnTweenFinished, self->tweenpositionFoldingRoot.Get(), true);
  });
}

Rx::Observable<UiFleet::Self> UiFleet::ObservableHide() {
  Self self(this);
  return Rx::Defer([self] {
    if (!self) return Rx::Empty<Self>();
    // Plays the same tween as ObservableShow backwards, so both directions share one setting of
    // distance and duration.
    return FleetPlayTween(self, self->_subjectOnTweenFinished, self->tweenpositionFoldingRoot.Get(), false);
  });
}

void UiFleet::Release(std::function<void(const Self&)> onHideComplete) {
  // Unsubscribed first, so no notice changes the entry while it slides away.
  Unsubscribe();
  if (uiframeUnfold) uiframeUnfold->Release();
  if (uiframeUnfoldBattle) uiframeUnfoldBattle->Release();
  DisposeAnimation();
  auto done = [onHideComplete](const Self& entry) {
    if (onHideComplete) onHideComplete(entry);
  };
  // Folded, only the badge is on view and it hides itself. Otherwise the row's tween carries both.
  if (_fleetIcon && _isFolded) {
    SetAnimation(_fleetIcon->ObservableHide().Select([self = Self(this)](const auto&) { return self; }), done);
  } else {
    if (_fleetIcon && tweenpositionFoldingRoot) {
      // The badge slides away with the row.
      _fleetIcon->transform()->SetParent(tweenpositionFoldingRoot->transform());
    }
    SetAnimation(ObservableHide(), done);
  }
  // The row may still be sliding out, but without a record the tap handlers return early, so a
  // late tap does nothing. The texts stay on view.
  _fleetInfo.reset();
  _oldFleetCommand = Command::None;
}

void UiFleet::OnClickAcceleration(const std::shared_ptr<Fleet>& fleetInfo) {
  if (!fleetInfo) return;
  auto popup = Zov::UI_::OpenPopUp<UiFieldUseFleetBoostOrReturnItem>(true, true);
  // The popup gets the entity id and the times as they are now; later changes reach it through its
  // own fleet subscription.
  if (popup) popup->SetContent(fleetInfo->EntityId(), fleetInfo->StartTime, fleetInfo->EndTime);
}

void UiFleet::OnClickStatus(const std::shared_ptr<Fleet>& fleetInfo) {
  if (!fleetInfo) return;
  // A fleet already under way no longer has a waiting event to look up, so the tap opens the
  // shortcut node instead.
  if (fleetInfo->IsMoving()) {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kGuildBattleNode), false,
                  std::function<void()>());
    return;
  }
  const auto guild = Data::Manager::Guild::MyGuild();
  // Taken out of the record now, because the entry may show another fleet by the time the answer
  // arrives.
  const std::string eventId = fleetInfo->EventId();
  // Without a guild the request carries 0 as the guild id.
  auto call = std::make_shared<W::GetAssembleWaitList>(fleetInfo->EntityId(), guild ? guild->guild_id : 0);
  Zov::Scene::Ui::SendFor(*this,
      call,
      std::function<void(W::GetAssembleWaitList&)>([eventId, self = Engine::Ref<Engine::Component>(this)](W::GetAssembleWaitList& done) {
        if (!done.IsSuccess() || !done.Receive) return;
        const auto& events = done.Receive->assemble_wait_events;
        const auto found = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.id == eventId; });
        // The event may have ended between the tap and the answer; the chain then stops without
        // opening anything. Otherwise its id is used to ask for the members, and the status screen
        // opens from that second answer.
        if (found == events.end()) return;
        Zov::Scene::Ui::SendFor(self, 
            std::make_shared<W::GetAssembleMemberList>(found->id),
            std::function<void(W::GetAssembleMemberList&)>([](W::GetAssembleMemberList& list) {
              if (!list.IsSuccess() || !list.Receive) return;
              ZOV_CALL_SEAM(Field::Popup::AssembleStatusSeams().OpenAssembleStatus, list.Receive->fleet_info,
                            list.Receive->assemble_event, false);
            }),
            nullptr, nullptr, Zov::Scene::Ui::LockType::Force);
      }),
      nullptr, nullptr, Zov::Scene::Ui::LockType::Force);
}

void UiFleet::OnClickReturn(const std::shared_ptr<Fleet>& fleetInfo) {
  if (!fleetInfo) return;
  Self self(this);
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextRecallTitle), ToLocalize(kTextRecallMessage),
                            [self, asked = fleetInfo](Zov::Scene::Ui::Result result) {
                              if (result != Zov::Scene::Ui::Result::Ok) return;
                              // The fleet the player was asked about, with its command as
                              // it stands now; a pooled entry that shows another fleet by
                              // then does not redirect the recall.
                              const bool same = self && self->_fleetInfo &&
                                                self->_fleetInfo->FleetId() == asked->FleetId();
                              // `asked` is held by the callback, so its record is still there even
                              // after Release. When the entry still shows the same fleet its own
                              // record is preferred, as it may be newer.
                              const auto& fleet = same ? *self->_fleetInfo : *asked;
                              const std::string id = fleet.EntityId();
                              // Each kind of stay has its own return request, so the command picks
                              // the call. The construct commands appear here, though not in
                              // IsStationed, because the last branch of SetInternal offers them a
                              // recall too.
                              switch (fleet.FleetCommand()) {
                                case Command::STATION_DEFENCE_SUPPORT_EVENT:
                                case Command::GUILD_BUILDING_DEFENSE_SUPPORT_EVENT:
                                case Command::GUILD_BUILDING_CONSTRUCT:
                                case Command::CENTER_COUNCIL_CONQUER:
                                case Command::CONQUER_OBJECT:
                                case Command::OCCUPATION_PLANET_CONQUER_EVENT:
                                case Command::OCCUPATION_PLANET_BUILDING_CONSTRUCT:
                                  Zov::Net::Web::Manager::Send(std::make_shared<W::DefenceSupportReturn>(id, std::string()));
                                  return;
                                case Command::GUILD_BUILDING_ATTACK:
                                  Zov::Net::Web::Manager::Send(std::make_shared<W::GuildBuildingDestructReturn>(id, std::nullopt));
                                  return;
                                default:
                                  // What is left is told apart by the record's own predicates. A
                                  // fleet that matches none of them sends nothing.
                                  break;
                              }
                              if (fleet.FleetCommand() == Command::FIELD_OCCUPATION_EVENT || fleet.IsTrade()) {
                                // This return names the field point as well as the fleet, so the
                                // location is taken from the same record as the id.
                                Zov::Net::Web::Manager::Send(std::make_shared<W::FieldOccupationReturn>(
                                    id, W::FieldPoint{fleet.Location.x, fleet.Location.y}));
                              } else if (fleet.IsHarvest() || fleet.IsRescue()) {
                                Zov::Net::Web::Manager::Send(std::make_shared<W::HarvestFleetReturn>(id));
                              }
                            });
}

void UiFleet::OnBodyClick() {
  if (!_fleetInfo) return;
  const auto& fleet = *_fleetInfo;
  int32_t x = 0;
  int32_t y = 0;
  // Only a fleet at rest has a fixed place to jump to. At 120, 45 it sends those coordinates;
  // moving, returning or in battle it sends 0, 0, and the entity id, which goes along either way,
  // identifies it.
  if (!fleet.IsMoving() && !fleet.IsReturning() && !fleet.IsInBattle()) {
    x = fleet.Location.x;
    y = fleet.Location.y;
  }
  Zov::Net::Socket::Manager::SendShortCut(x, y, fleet.EntityId());
}

// ---- battle feedback --------------------------------------------------------------------------

void UiFleet::ResetTriggerSkillBanner() {
  // The values are set outright, since switching off a tween halfway would leave the banner
  // standing where it had got to. Used by Init and when the queue is ended.
  if (auto tween = tweenpositionTriggerSkillRoot) {
    tween->enabled(false);
    tween->value(tween->from);
  }
  if (auto fade = tweenalphaOnTriggerSkill) {
    fade->ResetToBeginning();
    fade->enabled(false);
    fade->value(fade->from);
  }
}

// No captain gives a fixed sprite name and an unknown key gives the "empty" icon. A known captain
// takes two lookups: hero_base leads by LIST_KEY to hero_list, which holds the icon.
void UiFleet::SetTriggerSkillCaptainIcon(const std::optional<std::string>& captainKey) {
  if (!spriteUseTriggerSkillCaptainIcon) return;
  if (!captainKey) {
    spriteUseTriggerSkillCaptainIcon->spriteName = kNoCaptainSprite;
    return;
  }
  const auto* base = Table::Manager::hero_base.GetItem(*captainKey);
  if (!base) {
    Extension::SetIconCaptain(spriteUseTriggerSkillCaptainIcon, "empty");
    return;
  }
  const auto* list = Table::Manager::hero_list.GetItem(base->LIST_KEY);
  Extension::SetIconCaptain(spriteUseTriggerSkillCaptainIcon, list ? list->ICON : std::string());
}

Rx::Observable<UiFleet::Self> UiFleet::ObservableShowTriggerSkill() {
  Self self(this);
  return Rx::Defer([self] {
    if (!self || !self->_subjectOnTriggerSkillTweenFinished) return Rx::Empty<Self>();
    auto subject = self->_subjectOnTriggerSkillTweenFinished;
    auto tween = self->tweenpositionTriggerSkillRoot;
    if (!tween) return Rx::Return(self);
    FleetTweenReportsTo(*tween.Get(), self, subject);
    tween->PlayForward();
    // The previous banner left this tween at its end, so it is set back to slide in from the start
    // again.
    tween->ResetToBeginning();
    if (auto fade = self->tweenalphaOnTriggerSkill) {
      // The previous banner ended faded out. The fade goes back to its start value and is switched
      // off, so the new banner is visible and stays so until ObservableHideTriggerSkill plays it.
      fade->ResetToBeginning();
      fade->enabled(false);
      fade->value(fade->from);
    }
    return Rx::Observable<Self>(*subject).First();
  });
}

Rx::Observable<UiFleet::Self> UiFleet::ObservableHideTriggerSkill() {
  Self self(this);
  return Rx::Defer([self] {
    if (!self) return Rx::Empty<Self>();
    // Plays forwards although it hides: the fade runs from visible to gone. It reports to the same
    // subject as the slide-in, which works within a sequence because its steps never run at the
    // same time.
    return FleetPlayTween(self, self->_subjectOnTriggerSkillTweenFinished, self->tweenalphaOnTriggerSkill.Get(), true);
  });
}

Rx::Observable<UiFleet::Self> UiFleet::PlayTriggerSkills(const std::vector<TriggerSkill>& skills) {
  // By captain in order of first appearance, each captain's distinct names.
  std::vector<ActivatedTriggerSkill> captains;
  for (const auto& skill : skills) {
    auto found = std::find_if(captains.begin(), captains.end(),
                              [&](const ActivatedTriggerSkill& c) { return c.CaptainId == skill.CaptainId; });
    if (found == captains.end()) {
      captains.emplace_back(skill.CaptainId, std::vector<std::string>{});
      // emplace_back may move the vector's storage and so invalidates `found`; it is pointed at
      // the new last element before it is used below.
      found = captains.end() - 1;
    }
    if (std::find(found->SkillNames.begin(), found->SkillNames.end(), skill.SkillName) == found->SkillNames.end()) {
      found->SkillNames.push_back(skill.SkillName);
    }
  }
  // Flattened to one entry per banner. Triggers A-x, B-y, A-x, A-z become A-x, A-z, B-y: the
  // repeat is gone and A's banners stay together.
  std::vector<std::pair<std::string, std::string>> steps;
  for (const auto& c : captains) {
    for (const auto& name : c.SkillNames) steps.emplace_back(c.CaptainId, name);
  }
  Self self(this);
  const double hang = onTriggerSkillHangDuration;
  // One banner after another: show, hang, fade.
  Rx::Observable<Self> sequence = Rx::Empty<Self>();
  // Built from the last step to the first, since each step has to hold the rest that follows it.
  // The test before the decrement lets the unsigned index run 2, 1, 0 for three steps, and skips
  // the loop for none, leaving the empty stream.
  for (size_t i = steps.size(); i-- > 0;) {
    const auto& [captain, name] = steps[i];
    // Deferred, so the icon and name are written when this banner's turn comes. Set while
    // building, the first step in the list, which is handled last, would show on all of them. The
    // strings are copied because `steps` is gone by then.
    auto step = Rx::Defer([self, captain = captain, name = name] {
      if (!self) return Rx::Empty<Self>();
      self->SetTriggerSkillCaptainIcon(captain);
      SetText(self->labelTriggerSkillName, name);
      return self->ObservableShowTriggerSkill();
    });
    auto shown = Then<Self, Self>(step, [self, hang]() -> Rx::Observable<Self> {
      // The timer ignores the time scale, so a slowed or paused game does not change how long a
      // banner stays.
      return Rx::Timer(hang, Rx::Scheduler::MainThreadIgnoreTimeScale).Select([self](const int64_t&) { return self; });
    });
    auto faded = Then<Self, Self>(shown, [self]() -> Rx::Observable<Self> {
      if (!self) return Rx::Empty<Self>();
      return self->ObservableHideTriggerSkill();
    });
    sequence = Then<Self, Self>(faded, [rest = sequence]() { return rest; });
  }
  return sequence;
}

void UiFleet::OnAddFieldEntities(const std::shared_ptr<Data::Target::OnAddFieldEntities>& data) {
  if (!data || !_fleetInfo) return;
  const std::string fleetId = _fleetInfo->FleetId();
  std::shared_ptr<P::FleetCarrierEntity> carrier;
  for (const auto& entity : data->Entities) {
    auto candidate = std::dynamic_pointer_cast<P::FleetCarrierEntity>(entity);
    if (!candidate) continue;
    const auto& summaries = candidate->fleet_summaries;
    // An entity may carry several fleets, so all its summaries are searched. The first carrier
    // that holds the shown fleet is used.
    if (std::any_of(summaries.begin(), summaries.end(), [&](const auto& s) { return s.fleet_id == fleetId; })) {
      carrier = candidate;
      break;
    }
  }
  if (!carrier) return;
  if (auto battle = std::dynamic_pointer_cast<P::battle_in_MapEntity>(carrier)) {
    const auto& attacker = battle->extra_data.attacker;
    // Updated even while folded, so the row already has current hit points when it is unfolded.
    // SetInternal leaves the bar alone once its maximum is no longer 0.
    if (uiframeUnfoldBattle) uiframeUnfoldBattle->SetProgressBar(0, attacker.max_hp, attacker.hp);
    if (_fleetIcon) _fleetIcon->SetHp(attacker.max_hp, attacker.hp);
    // The damage number and the skill banner belong to the unfolded entry, so a folded one stops
    // after the gauges.
    if (_isFolded) return;
    // A hit of 0 shows no number, and a hidden pivot gets no effect. Damage of 250 is shown as
    // -250; it is widened to 64 bits before the sign is changed.
    if (attacker.damage >= 1 && transformLabelEffectPivot &&
        transformLabelEffectPivot->sceneObject()->activeInHierarchy()) {
      Zov::Effect::EffectFrame::FrameData::FxUiUiTopResourceResourcesE01::PlayUnder(transformLabelEffectPivot,
                                                                                  -int64_t{attacker.damage});
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
    // Only the captains of this carrier's own fleets count.
    std::vector<std::string> order;
    // The map sorts by captain id, so `order` keeps the order of first appearance. The pointers
    // lead into the battle entity's own list, which `carrier` keeps alive for the length of this
    // call.
    std::map<std::string, std::vector<const P::battle_in_MapEntity::ExtraData::Fighter::TriggerSkill*>> groups;
    for (const auto& trigger : attacker.trigger_list) {
      if (!groups.count(trigger.captain_id)) order.push_back(trigger.captain_id);
      groups[trigger.captain_id].push_back(&trigger);
    }
    for (const auto& captain : order) {
      const auto& summaries = battle->fleet_summaries;
      if (std::none_of(summaries.begin(), summaries.end(), [&](const auto& s) { return s.hero_id == captain; })) {
        continue;
      }
      for (const auto* trigger : groups[captain]) {
        const auto key = ParseInt(trigger->trigger_key);
        // A key that is not a number skips just this trigger; the captain's others still count.
        if (!key) continue;
        const Table::skill_heroTableItem* row = nullptr;
        for (const auto& [k, r] : Table::Manager::skill_hero.dicData) {
          // ABILITY_KEY is an ordinary column, so the table is walked and the first match taken. A
          // skill without a row raises no banner.
          if (r && r->ABILITY_KEY == *key) {
            row = r;
            break;
          }
        }
        if (row && _subjectOnTriggerSkill) _subjectOnTriggerSkill->OnNext(TriggerSkill(captain, ToLocalize(row->NAME_)));
      }
    }
    return;
  }
  if (auto path = std::dynamic_pointer_cast<P::path_MapEntity>(carrier)) {
    if (_fleetIcon && _fleetIcon->spriteIconCaptain) {
      // Both colours are set explicitly, so a badge that was blackened turns white again with the
      // next path that is not defeated.
      _fleetIcon->spriteIconCaptain->color = path->is_defeated ? Engine::Color::black() : Engine::Color::white();
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Field::Main
