/*
 * Keeps the HUD's event entries in step with the data store. On opening or waking, an entry draws
 * itself from the stored state and then subscribes to changes; on closing, sleeping or destruction
 * it unsubscribes. A refresh works out the red dot and, for the entries with a widgetRoot, whether
 * that root is shown, and tells the objects above when this flips. Taps leave through seams,
 * either by node name or by a shortcut_base key taken from the event's data.
 */
#include "ui/hud/mainframe/ui_main_frame_event_buttons.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "data/state/progress/common_targets.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/reward_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Zov::Data::Target::EveneCenter;
using Zov::Data::Target::EventAlarm;
using MenuTarget = Zov::Data::Target::OnRewardCenterMenu;

// The value itself carries nothing: initialising it runs the lambda, which registers the classes
// and their fields by name. The same fields recur in the copy constructors and in VisitReferences,
// so a new reference field has to be added in all three places.
const bool kEventButtonTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiMainFrameEventCenterButton>(UiMainFrameEventCenterButton::FullName)
      .Inherits<UiFrame>()
      .Field("button", &UiMainFrameEventCenterButton::button)
      .Field("spriteEventNew", &UiMainFrameEventCenterButton::spriteEventNew);
  // The fields belong to the abstract UiMainFrameWarButton, which is not registered itself, so
  // this lambda adds them to the registration of each concrete war button.
  auto war = [](auto registration) {
    return registration.template Inherits<UiFrame>()
        .Field("widgetRoot", &UiMainFrameWarButton::widgetRoot)
        .Field("button", &UiMainFrameWarButton::button)
        .Field("labelEventName", &UiMainFrameWarButton::labelEventName)
        .Field("spriteEventNew", &UiMainFrameWarButton::spriteEventNew);
  };
  war(TemplateTypes::Register<UiMainFrameCouncilWarButton>(UiMainFrameCouncilWarButton::FullName));
  war(TemplateTypes::Register<UiMainFrameOccupationPlanetWarButton>(UiMainFrameOccupationPlanetWarButton::FullName));
  TemplateTypes::Register<UiMainFrameSenvenDaysMission>(UiMainFrameSenvenDaysMission::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiMainFrameSenvenDaysMission::widgetRoot)
      .Field("button", &UiMainFrameSenvenDaysMission::button)
      .Field("reddot", &UiMainFrameSenvenDaysMission::reddot);
  return true;
}();

// A missing widget counts as not shown, so an entry without its root reports itself as hidden.
bool EventButtonsActiveSelf(const Engine::Ref<Widgets::Widget>& widget) { return widget && widget->sceneObject()->activeSelf(); }

void EventButtonsSetShown(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Callers compare IsShow before and after a refresh and send this only on a difference, so objects
// above are not told of refreshes that leave the entry as it was.
void EventButtonsSendChildChanged(Vantel::Framework::UI::UiFrame& frame) {
  Engine::Messages::SendUpwards(frame.sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// Runs the shortcut of a shortcut_base key; false when the key gives none.
bool EventButtonsRunShortcutOfBaseKey(int32_t key) {
  // False covers two cases a caller can't tell apart: no seam installed, and a seam that ran but
  // gave no shortcut for the key.
  const auto& run = HudSeamsOf().RunShortcutOfBaseKey;
  if (!Engine::SeamInstalled("HudSeamsOf().RunShortcutOfBaseKey", run)) return false;
  return run(key);
}

void EventButtonsRunNode(const char* node) { ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(node), false, nullptr); }

}  // namespace

// ---- the event-centre button ----

struct UiMainFrameEventCenterButton::Bindings {
  // The callback is kept because removal takes the same object that was registered.
  Data::Callback<EveneCenter> center;
};

void UiMainFrameEventCenterButton::RegisterTypes() { (void)kEventButtonTypes; }

// Copies the widget references but not _bindings: a copy starts unsubscribed and subscribes when
// its own open event fires.
UiMainFrameEventCenterButton::UiMainFrameEventCenterButton(const UiMainFrameEventCenterButton& other)
    : UiFrame(other), button(other.button), spriteEventNew(other.spriteEventNew) {}

UiMainFrameEventCenterButton::~UiMainFrameEventCenterButton() { Unbind(); }

void UiMainFrameEventCenterButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button);
  v(spriteEventNew);
}

// Nothing here hides this entry, so its visibility is that of its scene object. The other entries
// answer from their widgetRoot.
bool UiMainFrameEventCenterButton::IsShow() { return sceneObject()->activeInHierarchy(); }

// The open listener draws from the stored centre first, because the subscription reports changes
// and the present state would otherwise wait for the next one. Unbind comes before the new
// Bindings so that a second opening without a close between them leaves one registration, not two.
void UiMainFrameEventCenterButton::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiMainFrameEventCenterButton> self(this);
  if (button) Extension::SetClickEvent(button, [] { EventButtonsRunNode(kEventCenterNode); });
  OnOpenEvent.AddListener([this, self] {
    OnUpdateEventInformation(Data::Manager::Event::EventCenter());
    Unbind();
    _bindings = std::make_unique<Bindings>();
    _bindings->center = Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>& c) {
      if (self) self->OnUpdateEventInformation(c);
    });
    Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  });
  OnCloseEvent.AddListener([this] { Unbind(); });
}

void UiMainFrameEventCenterButton::OnDestroy() {
  Unbind();
  UiFrame::OnDestroy();
}

// Can be called repeatedly: close, OnDestroy and the destructor all come here, and the later calls
// find no bindings. The callback is removed from the store before reset destroys the object that
// holds it.
void UiMainFrameEventCenterButton::Unbind() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

// One running event of the event-centre view with a red dot is enough. A null centre or an empty
// list gives no dot, and null entries are passed over.
void UiMainFrameEventCenterButton::OnUpdateEventInformation(const std::shared_ptr<EveneCenter>& center) {
  bool dot = false;
  if (center) {
    const auto running = center->GetEventsByViewAndState(static_cast<int32_t>(Data::Manager::Event::View::EventCenter),
                                                         EveneCenter::State::Ing);
    dot = std::any_of(running.begin(), running.end(), [](const auto& e) { return e && e->IsReddot(); });
  }
  EventButtonsSetShown(spriteEventNew, dot);
  ReportHudFrame("UiMainFrameEventCenterButton", dot ? "red dot" : "no red dot");
}

// ---- the war buttons ----

struct UiMainFrameWarButton::Bindings {
  Data::Callback<EveneCenter> center;
};

UiMainFrameWarButton::UiMainFrameWarButton(const UiMainFrameWarButton& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      button(other.button),
      labelEventName(other.labelEventName),
      spriteEventNew(other.spriteEventNew) {}

UiMainFrameWarButton::~UiMainFrameWarButton() { Unbind(); }

void UiMainFrameWarButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(button);
  v(labelEventName);
  v(spriteEventNew);
}

bool UiMainFrameWarButton::IsShow() { return EventButtonsActiveSelf(widgetRoot); }

// The name is looked up once, here, and stays empty when the table has no row for the code. State
// and red dot wait for the open event and then follow the store.
void UiMainFrameWarButton::Awake() {
  (void)kEventButtonTypes;
  UiFrame::Awake();
  Engine::Ref<UiMainFrameWarButton> self(this);
  if (labelEventName) {
    const auto* row = Table::Manager::event_base.GetItem(NameEventCode());
    labelEventName->text(row ? row->NAME() : std::string());
  }
  if (button) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->OnClick();
    });
  }
  OnOpenEvent.AddListener([this, self] {
    OnUpdateEventInformation(Data::Manager::Event::EventCenter());
    Unbind();
    _bindings = std::make_unique<Bindings>();
    _bindings->center = Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>& c) {
      if (self) self->OnUpdateEventInformation(c);
    });
    Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  });
  OnCloseEvent.AddListener([this] { Unbind(); });
}

void UiMainFrameWarButton::OnDestroy() {
  Unbind();
  UiFrame::OnDestroy();
}

void UiMainFrameWarButton::Unbind() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

// The name on the button and the state it follows can be different events: the occupation button
// is named after event 8 but shown while event 9 runs. A missing entry gives neither dot nor
// visibility. The visibility is read before the widgets are touched, since the last step compares
// against it.
void UiMainFrameWarButton::OnUpdateEventInformation(const std::shared_ptr<EveneCenter>& center) {
  const bool before = IsShow();
  const auto entry = center ? center->GetEvent(StateEventCode()) : nullptr;
  const bool dot = entry && entry->IsReddot();
  EventButtonsSetShown(spriteEventNew, dot);
  // Told on every refresh: the top-right menu keeps one badge per class.
  Engine::Messages::SendUpwards(sceneObject(), dot ? "OnChildShowReddot" : "OnChildHideReddot",
                                std::type_index(typeid(*this)), Engine::SendMessageOptions::DontRequireReceiver);
  const bool running = entry && entry->IsIng();
  EventButtonsSetShown(widgetRoot, running);
  ReportHudFrame(ShortName(), running ? std::string("shown") + (dot ? ", red dot" : "") : "hidden");
  if (IsShow() != before) EventButtonsSendChildChanged(*this);
}

// The code is set before the base Awake adds the open listener, so no refresh started by that
// listener looks up event 0.
void UiMainFrameCouncilWarButton::Awake() {
  _eventCode = kCouncilWarCode;
  UiMainFrameWarButton::Awake();
}

// The state is read again at the tap instead of relying on the last refresh. A shortcut that does
// not run is announced with its key in a toast.
void UiMainFrameCouncilWarButton::OnClick() {
  auto center = Data::Manager::Event::EventCenter();
  auto entry = center ? center->GetEvent(kCouncilWarCode) : nullptr;
  if (!entry || !entry->IsIng()) return;
  if (!EventButtonsRunShortcutOfBaseKey(entry->ShortcutBaseKey)) {
    Zov::UI_::ShowToastMessage("Shortcut " + std::to_string(entry->ShortcutBaseKey) + " is not implemented");
  }
}

// The war goes before the season. With event 8 running, the tap runs the war's shortcut and
// returns; with event 8 over but event 9 still running, it opens the war shop; with neither
// running, it does nothing.
void UiMainFrameOccupationPlanetWarButton::OnClick() {
  auto center = Data::Manager::Event::EventCenter();
  if (!center) return;
  if (auto war = center->GetEvent(kWarCode); war && war->IsIng()) {
    EventButtonsRunShortcutOfBaseKey(war->ShortcutBaseKey);
    return;
  }
  if (center->GetState(kSeasonCode) == EveneCenter::State::Ing) EventButtonsRunNode(kWarShopNode);
}

// ---- the seven-day missions button ----

struct UiMainFrameSenvenDaysMission::Bindings {
  // Two sources feed this entry: the alarms decide the red dot, the reward-centre menu decides
  // whether it is shown.
  Data::Callback<EventAlarm> alarms;
  Data::Callback<MenuTarget> menu;
};

UiMainFrameSenvenDaysMission::UiMainFrameSenvenDaysMission(const UiMainFrameSenvenDaysMission& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), button(other.button), reddot(other.reddot) {}

UiMainFrameSenvenDaysMission::~UiMainFrameSenvenDaysMission() { Unbind(); }

void UiMainFrameSenvenDaysMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(button);
  v(reddot);
}

bool UiMainFrameSenvenDaysMission::IsShow() { return EventButtonsActiveSelf(widgetRoot); }

// Bound to wake and sleep, where the other entries use open and close. Each callback passes on the
// target that changed and takes the other one from the store, so Refresh has both halves whichever
// of them moved.
void UiMainFrameSenvenDaysMission::Awake() {
  (void)kEventButtonTypes;
  UiFrame::Awake();
  Engine::Ref<UiMainFrameSenvenDaysMission> self(this);
  if (button) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->OnClick();
    });
  }
  OnWakeUpEvent.AddListener([this, self] {
    Refresh(Data::Manager::Common::EventAlarm(), Data::Manager::Event::RewardCenterMenu());
    Unbind();
    _bindings = std::make_unique<Bindings>();
    _bindings->alarms = Data::MakeCallback<EventAlarm>([self](const std::shared_ptr<EventAlarm>& a) {
      if (self) self->Refresh(a, Data::Manager::Event::RewardCenterMenu());
    });
    _bindings->menu = Data::MakeCallback<MenuTarget>([self](const std::shared_ptr<MenuTarget>& m) {
      if (self) self->Refresh(Data::Manager::Common::EventAlarm(), m);
    });
    Data::Manager::AddOnChangeTargetDataCallback<EventAlarm>(_bindings->alarms);
    Data::Manager::AddOnChangeTargetDataCallback<MenuTarget>(_bindings->menu);
  });
  OnSleepEvent.AddListener([this] { Unbind(); });
}

void UiMainFrameSenvenDaysMission::OnDestroy() {
  Unbind();
  UiFrame::OnDestroy();
}

// Both callbacks go together; the single _bindings pointer stands for the pair, so neither is
// registered without the other.
void UiMainFrameSenvenDaysMission::Unbind() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<EventAlarm>(_bindings->alarms);
  Data::Manager::RemoveOnChangeTargetDataCallback<MenuTarget>(_bindings->menu);
  _bindings.reset();
}

// Recomputes everything from the two arguments. _sevenDaysMissionMenu is cleared first, so a menu
// that no longer lists code 103 hides the entry; after the loop it holds either 0 or 103.
void UiMainFrameSenvenDaysMission::Refresh(const std::shared_ptr<EventAlarm>& alarms,
                                           const std::shared_ptr<MenuTarget>& menu) {
  const bool before = IsShow();
  _sevenDaysMissionMenu = 0;
  if (menu) {
    for (const auto& item : menu->Items) {
      if (item.EventType == kSevenDaysCode) {
        _sevenDaysMissionMenu = item.EventType;
        break;
      }
    }
  }
  const bool dot = alarms && std::any_of(alarms->event_alarm.begin(), alarms->event_alarm.end(),
                                         [](const auto& alarm) { return alarm.event_code == kSevenDaysCode; });
  // UiReddot takes its state as text: "dot" when an alarm carries code 103, "0" otherwise.
  if (reddot) reddot->Set(std::string(dot ? "dot" : "0"));
  EventButtonsSetShown(widgetRoot, _sevenDaysMissionMenu != 0);
  ReportHudFrame("UiMainFrameSenvenDaysMission",
                 _sevenDaysMissionMenu != 0 ? std::string("shown") + (dot ? ", red dot" : "") : "hidden");
  if (IsShow() != before) EventButtonsSendChildChanged(*this);
}

// Uses the code saved by the last Refresh, where 0 means the menu has no such entry. A missing
// table row or a UI_SHORTCUT of 0 also ends the tap without effect, and a shortcut that fails to
// run shows no toast here.
void UiMainFrameSenvenDaysMission::OnClick() {
  if (_sevenDaysMissionMenu == 0) return;
  const auto* row = Table::Manager::event_base.GetItem(_sevenDaysMissionMenu);
  if (row == nullptr || row->UI_SHORTCUT == 0) return;
  EventButtonsRunShortcutOfBaseKey(row->UI_SHORTCUT);
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
