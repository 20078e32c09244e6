/*
 * Shows one event's banner, target and time left, with a compact row of time-capsule slots below.
 * Awake gathers the template's parallel widget arrays into slot records; OnOpen registers for the
 * capsule list and then requests it; each list that arrives runs Init and then Set on the slots it
 * covers. SetContent picks the event and starts its countdown separately. The event's and the
 * slots' countdowns share one composite of subscriptions, which SetContent and OnClose dispose,
 * while the list registration lives in its own Bindings and ends in Unbind.
 */
#include "screens/events/abandonedfactory/ui_event_abandoned_factory_pages.h"

#include <algorithm>
#include <string>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/common_targets.h"
#include "data/state/commander/store_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/progress/event_center.h"
#include "data/state/target_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/store.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/timecapsule/ui_time_capsule.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Data::Source::Packet::TimeBox;
using Zov::Data::Target::TimeBoxListData;
using Zov::Extension::ToLocalize;

constexpr int32_t kFactoryTextTitle = 101674;
constexpr int32_t kFactoryTextExplanation = 102287;
constexpr int32_t kFactoryTextMoveField = 101854;
constexpr int32_t kFactoryTextCapsuleTitle = 103091;
constexpr int32_t kFactoryTextCapsuleExplanation = 104764;
constexpr int32_t kFactoryTextComplete = 100450;
constexpr int32_t kFactoryTextWait = 100462;
constexpr int32_t kFactoryTextEnded = 101559;
// A format text: SetContent puts the time left into it on each tick, whereas the labels filled in
// Awake take their texts as they are.
constexpr int32_t kFactoryTextRemain = 101562;

// The lambda runs once, during static initialisation, and ties each registered name to a member.
// The compiler checks that the member exists, not that the string beside it is the right one, so a
// new widget member needs its entry here, in the copy constructor and in VisitReferences.
const bool kAbandonedFactoryTypes = [] {
  using Page = UiEventAbandonedFactoryPages;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("eventimageBanner", &Page::eventimageBanner)
      .Field("labelTitle", &Page::labelTitle)
      .Field("labelExplanation", &Page::labelExplanation)
      .Field("labelRemainTime", &Page::labelRemainTime)
      .Field("spriteEventTarget", &Page::spriteEventTarget)
      .Field("labelEventTarget", &Page::labelEventTarget)
      .Field("widgetTimeCapsule", &Page::widgetTimeCapsule)
      .Field("labelTimeCapsuleTitle", &Page::labelTimeCapsuleTitle)
      .Field("labelTimeCapsuleExplanation", &Page::labelTimeCapsuleExplanation)
      .Field("buttonHelp", &Page::buttonHelp)
      .Field("buttonMoveField", &Page::buttonMoveField)
      .Field("labelMoveField", &Page::labelMoveField)
      .Field("slotEmpty", &Page::slotEmpty)
      .Field("slotOn", &Page::slotOn)
      .Field("slotComplete", &Page::slotComplete)
      .Field("itemSlot", &Page::itemSlot)
      .Field("itemIcon", &Page::itemIcon)
      .Field("statusComplete", &Page::statusComplete)
      .Field("statusCompleteLabel", &Page::statusCompleteLabel)
      .Field("statusOn", &Page::statusOn)
      .Field("statusOnLabel", &Page::statusOnLabel)
      .Field("statusWait", &Page::statusWait)
      .Field("statusWaitLabel", &Page::statusWaitLabel)
      .Field("timecapsuleName", &Page::timecapsuleName)
      .Field("timecapsuleMoveButton", &Page::timecapsuleMoveButton);
  UiWebImage::RegisterTypes();
  return true;
}();

// Switches the whole scene object on or off. An empty reference is skipped, so a template that
// lacks a part loses that part and nothing else.
template <class C>
void FactoryShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void FactoryText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Past the end it gives an empty reference instead of failing: with two entries in an array, index
// 2 yields an empty part, which FactoryShow and FactoryText pass over.
template <class C>
Engine::Ref<C> FactoryAt(const std::vector<Engine::Ref<C>>& list, size_t i) {
  return i < list.size() ? list[i] : Engine::Ref<C>();
}

}  // namespace

// ---- compact slot ----

UiEventAbandonedFactoryPages::TimecapsuleSlot& UiEventAbandonedFactoryPages::TimecapsuleSlot::Init() {
  // Set only switches parts on, so everything goes off here first. Without this, a slot that went
  // from running to finished would show both states at once.
  FactoryShow(SlotEmpty, false);
  FactoryShow(SlotOn, false);
  FactoryShow(SlotComplete, false);
  FactoryShow(ItemSlot, false);
  FactoryShow(StatusComplete, false);
  FactoryShow(StatusOn, false);
  FactoryShow(StatusWait, false);
  FactoryShow(TimecapsuleName, false);
  FactoryShow(TimecapsuleMoveButton, false);
  // Disposing ends the countdown, and the empty handle put in its place tells OnTimeBoxListData
  // that a handle found after Set was made in that same pass.
  CancelableUpdate.Dispose();
  CancelableUpdate = {};
  CancelableEnd.Dispose();
  CancelableEnd = {};
  return *this;
}

// Picks one of three looks. With time_box_origin_end at 0 the slot is empty, whatever the other
// fields say. Otherwise an end still ahead means running; an end that has passed means finished
// while gained is not 1, and empty again once it is 1. Expects a slot fresh from Init.
UiEventAbandonedFactoryPages::TimecapsuleSlot& UiEventAbandonedFactoryPages::TimecapsuleSlot::Set(const TimeBox& info) {
  const bool passed = Zov::Data::Target::IsPassedEpochSeconds(info.time_box_end);
  // An item code absent from the table gives an empty name; the slot is still drawn.
  const auto* item = Zov::Table::Manager::item_base.GetItem(info.origin_item);
  const std::string name = item ? item->NAME() : std::string();
  if (info.time_box_origin_end != 0 && !passed) {
    FactoryShow(TimecapsuleName, true);
    FactoryText(TimecapsuleName, name);
    FactoryShow(SlotOn, true);
    FactoryShow(ItemSlot, true);
    Zov::Scene::Ui::Extension::SetIconItem(ItemIcon, info.origin_item);
    FactoryShow(TimecapsuleMoveButton, true);
    // The timer is looked up by the slot number inside the record, not by the position in the list
    // that chose this widget group.
    const auto timer = Zov::TimeCapsuleTimer::Instance()->Get(info.slot);
    if (timer && timer->IsWorking() && timer->RemainSeconds() > 0) {
      FactoryShow(StatusOn, true);
      // The closure holds the label itself rather than the slot, because slot records sit in a
      // vector that Awake rebuilds and their addresses do not last.
      const Engine::Ref<Widgets::Label> label = StatusOnLabel;
      auto show = [label](const Vantel::Utility::ITimerPtr& t) {
        // A tick may come slightly after the end; a remainder of -0.4 is shown as 0.
        if (t) Zov::Scene::Ui::Extension::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
      };
      // Drawn once by hand, as otherwise the label would keep its old text until the first tick.
      show(timer);
      CancelableUpdate = timer->ObservableOnEverySecond().Subscribe(show);
      // Copied out so that the closure does not depend on the slot's address. When the timer ends,
      // this asks for a new list, and its arrival redraws the slot; nothing here switches the look
      // to finished by itself.
      const auto update = UpdateTimeCapsule;
      CancelableEnd = timer->ObservableOnEnd().Subscribe([update](const Vantel::Utility::ITimerPtr&) {
        if (update) update();
      });
    } else if (UpdateTimeCapsule) {
      // The countdown is gone or spent: the server says where the capsule stands.
      UpdateTimeCapsule();
    }
    return *this;
  }
  // Reached only when the end has passed or no capsule was set, so a nonzero origin end here means
  // a capsule that has run out and is not yet marked as gained.
  if (info.time_box_origin_end != 0 && info.gained != 1) {
    FactoryShow(TimecapsuleName, true);
    FactoryText(TimecapsuleName, name);
    FactoryShow(SlotComplete, true);
    FactoryShow(ItemSlot, true);
    Zov::Scene::Ui::Extension::SetIconItem(ItemIcon, info.origin_item);
    FactoryShow(StatusComplete, true);
    FactoryShow(TimecapsuleMoveButton, true);
    return *this;
  }
  // A slot never filled and one whose capsule was already gained look the same.
  FactoryShow(SlotEmpty, true);
  FactoryShow(StatusWait, true);
  return *this;
}

// ---- page ----

struct UiEventAbandonedFactoryPages::Bindings {
  // Kept because Unbind has to hand back the same callback that OnOpen registered.
  Zov::Data::Callback<TimeBoxListData> list;
};

// Copies the template's references only. The registration, slot records, subscriptions and event
// code stay at their defaults, so a copy starts idle until its own Awake, OnOpen and SetContent
// run.
UiEventAbandonedFactoryPages::UiEventAbandonedFactoryPages(const UiEventAbandonedFactoryPages& other)
    : UiPageForZov(other),
      eventimageBanner(other.eventimageBanner),
      labelTitle(other.labelTitle),
      labelExplanation(other.labelExplanation),
      labelRemainTime(other.labelRemainTime),
      spriteEventTarget(other.spriteEventTarget),
      labelEventTarget(other.labelEventTarget),
      widgetTimeCapsule(other.widgetTimeCapsule),
      labelTimeCapsuleTitle(other.labelTimeCapsuleTitle),
      labelTimeCapsuleExplanation(other.labelTimeCapsuleExplanation),
      buttonHelp(other.buttonHelp),
      buttonMoveField(other.buttonMoveField),
      labelMoveField(other.labelMoveField),
      slotEmpty(other.slotEmpty),
      slotOn(other.slotOn),
      slotComplete(other.slotComplete),
      itemSlot(other.itemSlot),
      itemIcon(other.itemIcon),
      statusComplete(other.statusComplete),
      statusOn(other.statusOn),
      statusWait(other.statusWait),
      statusCompleteLabel(other.statusCompleteLabel),
      statusOnLabel(other.statusOnLabel),
      statusWaitLabel(other.statusWaitLabel),
      timecapsuleName(other.timecapsuleName),
      timecapsuleMoveButton(other.timecapsuleMoveButton) {}

// Covers a page destroyed without OnClose. After a normal close both steps find nothing left to
// do.
UiEventAbandonedFactoryPages::~UiEventAbandonedFactoryPages() {
  Unbind();
  if (_cancelables) _cancelables->Dispose();
}

void UiEventAbandonedFactoryPages::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(eventimageBanner), v(labelTitle), v(labelExplanation), v(labelRemainTime), v(spriteEventTarget);
  v(labelEventTarget), v(widgetTimeCapsule), v(labelTimeCapsuleTitle), v(labelTimeCapsuleExplanation);
  v(buttonHelp), v(buttonMoveField), v(labelMoveField);
  // A braced list needs a single pointer type, so the arrays are grouped by element type; icons
  // and buttons each have a loop of their own below.
  for (auto* list : {&slotEmpty, &slotOn, &slotComplete, &itemSlot, &statusComplete, &statusOn, &statusWait}) {
    for (auto& w : *list) v(w);
  }
  for (auto* list : {&statusCompleteLabel, &statusOnLabel, &statusWaitLabel, &timecapsuleName}) {
    for (auto& l : *list) v(l);
  }
  for (auto& s : itemIcon) v(s);
  for (auto& b : timecapsuleMoveButton) v(b);
  // The slot records hold their own copies of the array references, so they are visited as well.
  for (auto& slot : _timecapsuleSlots) {
    v(slot.SlotEmpty), v(slot.SlotOn), v(slot.SlotComplete), v(slot.ItemSlot), v(slot.ItemIcon);
    v(slot.StatusComplete), v(slot.StatusCompleteLabel), v(slot.StatusOn), v(slot.StatusOnLabel);
    v(slot.StatusWait), v(slot.StatusWaitLabel), v(slot.TimecapsuleName), v(slot.TimecapsuleMoveButton);
  }
}

void UiEventAbandonedFactoryPages::Awake() {
  UiPageForZov::Awake();
  (void)kAbandonedFactoryTypes;
  _selectUiInfo = Data::eventpageInfo("bg_event_rescue_05", 101412);
  // Emptied first, so that running Awake again rebuilds the slots instead of adding three more.
  _timecapsuleSlots.clear();
  // The count is fixed by kSlotCount, not by the array lengths; whatever an array lacks becomes an
  // empty reference.
  for (size_t i = 0; i < static_cast<size_t>(kSlotCount); ++i) {
    TimecapsuleSlot slot;
    slot.SlotEmpty = FactoryAt(slotEmpty, i);
    slot.SlotOn = FactoryAt(slotOn, i);
    slot.SlotComplete = FactoryAt(slotComplete, i);
    slot.ItemSlot = FactoryAt(itemSlot, i);
    slot.ItemIcon = FactoryAt(itemIcon, i);
    slot.StatusComplete = FactoryAt(statusComplete, i);
    slot.StatusCompleteLabel = FactoryAt(statusCompleteLabel, i);
    slot.StatusOn = FactoryAt(statusOn, i);
    slot.StatusOnLabel = FactoryAt(statusOnLabel, i);
    slot.StatusWait = FactoryAt(statusWait, i);
    slot.StatusWaitLabel = FactoryAt(statusWaitLabel, i);
    slot.TimecapsuleName = FactoryAt(timecapsuleName, i);
    slot.TimecapsuleMoveButton = FactoryAt(timecapsuleMoveButton, i);
    // A static method, so the slot can ask for fresh data without holding on to the page.
    slot.UpdateTimeCapsule = &UiEventAbandonedFactoryPages::RequestTimeCapsule;
    // These two texts never change and are set once; the running label gets its text from the
    // countdown in Set.
    FactoryText(slot.StatusCompleteLabel, ToLocalize(kFactoryTextComplete));
    FactoryText(slot.StatusWaitLabel, ToLocalize(kFactoryTextWait));
    if (slot.TimecapsuleMoveButton) {
      // Captures nothing: each slot's button opens the same capsule page, whichever slot was
      // pressed.
      slot.TimecapsuleMoveButton->onClick.Set([] {
        Zov::UI_::OpenContent<TimeCapsule::UiTimeCapsule>(ToLocalize(TimeCapsule::UiTimeCapsule::kTextTitle),
                                                         Zov::UI_::EContentType::information);
      });
    }
    // Keeps the slot blank until a list arrives.
    slot.Init();
    _timecapsuleSlots.push_back(std::move(slot));
  }
  FactoryText(labelTitle, ToLocalize(kFactoryTextTitle));
  FactoryText(labelExplanation, ToLocalize(kFactoryTextExplanation));
  FactoryText(labelMoveField, ToLocalize(kFactoryTextMoveField));
  FactoryText(labelTimeCapsuleTitle, ToLocalize(kFactoryTextCapsuleTitle));
  FactoryText(labelTimeCapsuleExplanation, ToLocalize(kFactoryTextCapsuleExplanation));
  if (buttonHelp) buttonHelp->onClick.Set([] { Zov::UI_::OpenHelpList(kHelpList); });
  const Engine::Ref<UiEventAbandonedFactoryPages> self(this);
  if (buttonMoveField) {
    buttonMoveField->onClick.Set([self] {
      if (self) self->OnClickMoveField();
    });
  }
}

void UiEventAbandonedFactoryPages::OnOpen() {
  UiPageForZov::OnOpen();
  // Drops a registration left by an earlier OnOpen, so that opening twice in a row does not
  // deliver each list twice.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventAbandonedFactoryPages> self(this);
  _bindings->list = Zov::Data::MakeCallback<TimeBoxListData>([self](const std::shared_ptr<TimeBoxListData>& data) {
    if (self) self->OnTimeBoxListData(data);
  });
  // Registered before the request goes out, so that the answer finds the callback in place.
  Zov::Data::Manager::AddOnChangeTargetDataCallback<TimeBoxListData>(_bindings->list);
  // The capsule block stays hidden until OnTimeBoxListData has something to draw.
  FactoryShow(widgetTimeCapsule, false);
  RequestTimeCapsule();
}

void UiEventAbandonedFactoryPages::OnClose() {
  Unbind();
  if (_cancelables) _cancelables->Dispose();
  _cancelables.reset();
  // The composite disposed above held these subscriptions too. The handles are emptied so that the
  // next opening does not take them for live ones.
  for (auto& slot : _timecapsuleSlots) {
    slot.CancelableUpdate = {};
    slot.CancelableEnd = {};
  }
  UiPageForZov::OnClose();
}

void UiEventAbandonedFactoryPages::Unbind() {
  // Empty bindings mean nothing is registered, which makes repeated calls harmless.
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<TimeBoxListData>(_bindings->list);
  _bindings.reset();
}

// Only sends. The result comes back through the list callback registered in OnOpen, not through a
// return value.
void UiEventAbandonedFactoryPages::RequestTimeCapsule() {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::TimeBoxGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

// Made on first use. Those who dispose the composite also drop it, since a disposed Rx composite
// ends at once whatever is added to it later.
Rx::CompositeDisposable& UiEventAbandonedFactoryPages::Cancelables() {
  if (!_cancelables) _cancelables = std::make_unique<Rx::CompositeDisposable>();
  return *_cancelables;
}

// May be called again to switch the page to another event; everything tied to the former event is
// replaced or cleared.
UiEventAbandonedFactoryPages& UiEventAbandonedFactoryPages::SetContent(int32_t eventCode,
                                                                      const std::string& targetSprite,
                                                                      int32_t targetText) {
  _eventCode = eventCode;
  if (spriteEventTarget) spriteEventTarget->spriteName = targetSprite;
  FactoryText(labelEventTarget, ToLocalize(targetText));
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    // The image is named by the code alone: event 111 asks for "111".
    eventimageBanner->MainName(std::to_string(eventCode));
  }
  // Ends the slots' countdowns along with the event's, as they share the composite; the slots get
  // theirs back with the next capsule list.
  if (_cancelables) _cancelables->Dispose();
  _cancelables.reset();
  for (auto& slot : _timecapsuleSlots) {
    slot.CancelableUpdate = {};
    slot.CancelableEnd = {};
  }
  // Cleared up front, because an event without a timer writes nothing below and would leave the
  // former event's time standing.
  FactoryText(labelRemainTime, std::string());
  const auto center = Zov::Data::Manager::Event::EventCenter();
  const auto event = center ? center->GetEvent(eventCode) : nullptr;
  const auto timer = event ? Zov::EventTimer::Instance()->Get(eventCode) : Vantel::Utility::ITimerPtr();
  if (timer) {
    const Engine::Ref<Widgets::Label> label = labelRemainTime;
    auto show = [label](const Vantel::Utility::ITimerPtr& t) {
      if (!label || !t) return;
      const double left = t->RemainSeconds();
      // Cut to whole seconds and held at zero: 59.9 left counts as 59, and -0.5 as 0.
      const auto remain = Engine::TimeSpan::FromSecondsWhole(left > 0 ? Zov::Number::TruncToInt64(left) : 0);
      label->text(Zov::Text::Format(ToLocalize(kFactoryTextRemain), Zov::Scene::Ui::Extension::ToDHMS(remain)));
    };
    show(timer);
    // Goes through Cancelables() because the composite was dropped above and has to be made anew.
    Cancelables().Add(timer->ObservableOnEverySecond().Subscribe(show));
  }
  return *this;
}

void UiEventAbandonedFactoryPages::OnClickMoveField() {
  const auto center = Zov::Data::Manager::Event::EventCenter();
  const auto event = center ? center->GetEvent(_eventCode) : nullptr;
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // The event is over from the very second of EndTime. With EndTime 1000, a clock at 999.9 is cut
  // to 999 and passes, while 1000.0 gets the toast. An event missing from the store counts as
  // ended too.
  if (!event || event->EndTime <= now) {
    Zov::UI::ShowToastMessage(ToLocalize(kFactoryTextEnded));
    return;
  }
  const auto station = Zov::Data::Manager::Common::Station();
  const auto position = station ? station->Position() : Zov::FieldPosition();
  // The node takes its values as text, in the order sector, x, y.
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kFocusFieldPositionNode),
                std::vector<std::string>{std::to_string(position.SectorId), std::to_string(position.LocationInSector.x),
                                         std::to_string(position.LocationInSector.y)});
}

void UiEventAbandonedFactoryPages::OnTimeBoxListData(const std::shared_ptr<TimeBoxListData>& data) {
  // An empty update leaves the slots as they were drawn.
  if (!data) return;
  FactoryShow(widgetTimeCapsule, true);
  const auto& boxes = data->Slots();
  // Bounded by both sides: a fourth box has no slot and is ignored, and with two boxes the third
  // slot keeps its present look.
  for (size_t i = 0; i < boxes.size() && i < _timecapsuleSlots.size(); ++i) {
    auto& slot = _timecapsuleSlots[i];
    // Must come before Init, which empties the handles; after that the composite could no longer
    // be told which entries to drop, and old ones would pile up with each list.
    if (_cancelables) {
      _cancelables->Remove(slot.CancelableUpdate);
      _cancelables->Remove(slot.CancelableEnd);
    }
    slot.Init();
    slot.Set(boxes[i]);
    // Only the running look leaves handles behind, so finished and empty slots add nothing.
    if (slot.CancelableUpdate) Cancelables().Add(slot.CancelableUpdate);
    if (slot.CancelableEnd) Cancelables().Add(slot.CancelableEnd);
  }
}

}  // namespace Zov::Scene::Ui::Content::Event
