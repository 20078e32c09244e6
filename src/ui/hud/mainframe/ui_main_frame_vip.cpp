/*
 * Runs the HUD's VIP badge and VIP chat button, each in a form for a menu row and a form outside a
 * menu. Badge updates flow from VIP information to UpdateVip, from privileges to the free-box
 * state and from the inventory to the red dot, with the first two ending in RefreshReddot as well.
 * The badge in a row subscribes by open and wake phases, while the one outside a menu listens from
 * Awake to OnDestroy. The chat buttons follow one flag, IsVipChatEnable, and check it again at the
 * tap.
 */
#include "ui/hud/mainframe/ui_main_frame_vip.h"

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/social/chat_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/vip.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

namespace T = Data::Target;
using Data::Manager;
using Vantel::Framework::Extension::SetShown;
using Vantel::Framework::UI::UiFrame;

// Registers the four frames during static initialisation. Both badges take their fields from the
// shared VipBadgeFrame, so the lambda lists them once and a new badge field is added in one place.
// The quoted names are strings that the compiler does not check against the members.
const bool kVipTypes = [] {
  using Engine::TemplateTypes;
  auto badge = [](auto registration) {
    return registration.template Inherits<UiFrame>()
        .Field("buttonVip", &VipBadgeFrame::buttonVip)
        .Field("spriteVipBg", &VipBadgeFrame::spriteVipBg)
        .Field("labelVipValue", &VipBadgeFrame::labelVipValue)
        .Field("spriteSvipBg", &VipBadgeFrame::spriteSvipBg)
        .Field("labelSvipValue", &VipBadgeFrame::labelSvipValue)
        .Field("widgetFxPivot", &VipBadgeFrame::widgetFxPivot)
        .Field("widgetVipInactive", &VipBadgeFrame::widgetVipInactive)
        .Field("widgetInactiveVip", &VipBadgeFrame::widgetInactiveVip)
        .Field("widgetInactiveSvip", &VipBadgeFrame::widgetInactiveSvip)
        .Field("spriteInactiveNumber", &VipBadgeFrame::spriteInactiveNumber)
        .Field("widgetVipActive", &VipBadgeFrame::widgetVipActive)
        .Field("widgetActiveVip", &VipBadgeFrame::widgetActiveVip)
        .Field("widgetActiveSvip", &VipBadgeFrame::widgetActiveSvip)
        .Field("spriteActiveNumber", &VipBadgeFrame::spriteActiveNumber)
        .Field("reddot", &VipBadgeFrame::reddot)
        .Field("_numberStritePrefix", &VipBadgeFrame::_numberStritePrefix);
  };
  badge(TemplateTypes::Register<UiMainFrameVIP>(UiMainFrameVIP::FullName));
  badge(TemplateTypes::Register<UiVipButtonFrame>(UiVipButtonFrame::FullName));
  TemplateTypes::Register<UiMainFrameVIPChat>(UiMainFrameVIPChat::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiMainFrameVIPChat::widgetRoot)
      .Field("buttonVipChat", &UiMainFrameVIPChat::buttonVipChat);
  TemplateTypes::Register<UiVipChatFrame>(UiVipChatFrame::FullName)
      .Inherits<UiFrame>()
      .Field("buttonVipChat", &UiVipChatFrame::buttonVipChat);
  return true;
}();

// Tolerates having no receiver, which suits a frame that is being disabled or sits outside a menu.
// UiVipChatFrame::OnEnable sends the same message itself with the stricter option.
void VipSendChildChanged(UiFrame& frame) {
  Engine::Messages::SendUpwards(frame.sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// Pads the digits to at least two and puts the sign in front afterwards: 7 gives "07", 12 gives
// "12", -3 gives "-03". Longer numbers are not cut, so 123 stays "123".
std::string TwoDigits(int32_t value) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace

// ---- the VIP badge ----

struct UiMainFrameVIP::Bindings {
  // The callbacks are made once in Awake and then added and removed as the frame opens, wakes,
  // sleeps and closes. The two flags record which of them are registered at the moment.
  Data::Callback<T::VIPInformation> information;
  Data::Callback<T::VIPPrivilege> privilege;
  Data::Callback<T::Inventory> inventory;
  Data::Callback<Vantel::Utility::ITimer> deactivate;
  // True while the information and privilege callbacks are registered; the deactivate callback
  // also reads it to decide whether to act.
  bool awake = false;
  // True while the inventory callback is registered.
  bool open = false;
};

// Mentioning the constant gives outside callers a way to refer to this file's registration without
// creating a frame.
void UiMainFrameVIP::RegisterTypes() { (void)kVipTypes; }

VipBadgeFrame::VipBadgeFrame(const VipBadgeFrame& other)
    : UiFrame(other),
      buttonVip(other.buttonVip),
      spriteVipBg(other.spriteVipBg),
      labelVipValue(other.labelVipValue),
      spriteSvipBg(other.spriteSvipBg),
      labelSvipValue(other.labelSvipValue),
      widgetFxPivot(other.widgetFxPivot),
      widgetVipInactive(other.widgetVipInactive),
      widgetInactiveVip(other.widgetInactiveVip),
      widgetInactiveSvip(other.widgetInactiveSvip),
      spriteInactiveNumber(other.spriteInactiveNumber),
      widgetVipActive(other.widgetVipActive),
      widgetActiveVip(other.widgetActiveVip),
      widgetActiveSvip(other.widgetActiveSvip),
      spriteActiveNumber(other.spriteActiveNumber),
      reddot(other.reddot),
      _numberStritePrefix(other._numberStritePrefix) {}

VipBadgeFrame::~VipBadgeFrame() = default;

UiMainFrameVIP::UiMainFrameVIP(const UiMainFrameVIP& other) : VipBadgeFrame(other) {}

// Both calls check their flags, so nothing is removed twice if OnDestroy has already run.
UiMainFrameVIP::~UiMainFrameVIP() {
  UnbindAwake();
  UnbindOpen();
}

// The two number lists are visited sprite by sprite. A new reference field belongs here, in the
// copy constructor and in the registration.
void VipBadgeFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonVip);
  v(spriteVipBg);
  v(labelVipValue);
  v(spriteSvipBg);
  v(labelSvipValue);
  v(widgetFxPivot);
  v(widgetVipInactive);
  v(widgetInactiveVip);
  v(widgetInactiveSvip);
  for (auto& sprite : spriteInactiveNumber) v(sprite);
  v(widgetVipActive);
  v(widgetActiveVip);
  v(widgetActiveSvip);
  for (auto& sprite : spriteActiveNumber) v(sprite);
  v(reddot);
}

// Takes the parents into account: a badge under an inactive parent counts as not shown. The VIP
// chat row, by contrast, reads just the own flag of its widgetRoot.
bool UiMainFrameVIP::IsShow() { return sceneObject()->activeInHierarchy(); }

void UiMainFrameVIP::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiMainFrameVIP> self(this);
  _bindings = std::make_unique<Bindings>();
  Extension::SetClickEvent(buttonVip, [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kVipNode), false, nullptr);
  });
  // Only created here. The manager gets to know them in the open and wake listeners below, and the
  // same handles are used again on each later opening or waking.
  _bindings->information = Data::MakeCallback<T::VIPInformation>([self](const auto&) { if (self) self->UpdateVip(); });
  _bindings->privilege = Data::MakeCallback<T::VIPPrivilege>([self](const auto&) { if (self) self->UpdateFreeBoxState(); });
  _bindings->inventory = Data::MakeCallback<T::Inventory>([self](const auto&) { if (self) self->RefreshReddot(); });
  // The period's end, heard for as long as the frame lives, but acted on
  // only while it is awake.
  _bindings->deactivate = Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto&) {
    if (self && self->_bindings && self->_bindings->awake) self->UpdateVip();
  });
  if (auto information = Manager::VIP::Information()) {
    information->AddOnDeactivate(Engine::Ref<Engine::Component>(this), _bindings->deactivate);
  }
  OnOpenEvent.AddListener([self] {
    // The flag keeps a second open event from registering the inventory callback twice, which a
    // single removal on close would not undo.
    if (!self || !self->_bindings || self->_bindings->open) return;
    self->_bindings->open = true;
    Manager::AddOnChangeTargetDataCallback<T::Inventory>(self->_bindings->inventory);
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->UnbindOpen();
  });
  OnWakeUpEvent.AddListener([self] {
    if (!self || !self->_bindings) return;
    // Refreshes on every wake event, even if already awake, because changes during sleep were not
    // heard. Only the registration below is guarded by the flag.
    self->UpdateVip();
    self->UpdateFreeBoxState();
    if (self->_bindings->awake) return;
    self->_bindings->awake = true;
    Manager::AddOnChangeTargetDataCallback<T::VIPInformation>(self->_bindings->information);
    Manager::AddOnChangeTargetDataCallback<T::VIPPrivilege>(self->_bindings->privilege);
  });
  OnSleepEvent.AddListener([self] {
    if (self) self->UnbindAwake();
  });
}

void UiMainFrameVIP::OnDestroy() {
  UnbindAwake();
  UnbindOpen();
  // The deactivate callback was added outside the open and wake phases, so neither unbind call
  // covers it. _bindings itself is kept, which lets the destructor's calls find their flags
  // cleared.
  if (_bindings) {
    if (auto information = Manager::VIP::Information()) information->RemoveOnDeactivate(_bindings->deactivate);
  }
  UiFrame::OnDestroy();
}

void UiMainFrameVIP::UnbindAwake() {
  if (!_bindings || !_bindings->awake) return;
  // Cleared before the removals, so a further call returns at the guard.
  _bindings->awake = false;
  Manager::RemoveOnChangeTargetDataCallback<T::VIPInformation>(_bindings->information);
  Manager::RemoveOnChangeTargetDataCallback<T::VIPPrivilege>(_bindings->privilege);
}

void UiMainFrameVIP::UnbindOpen() {
  // Stands before the guard: the wait for the free box is started by waking or a privilege change,
  // not by opening, and has to end even when no inventory callback is registered.
  _disposables.Dispose();
  if (!_bindings || !_bindings->open) return;
  _bindings->open = false;
  Manager::RemoveOnChangeTargetDataCallback<T::Inventory>(_bindings->inventory);
}

// Draws the badge from the VIP end timer and the grade. Grades up to and including kSvipFrom are
// shown as VIP with their own number, higher ones as SVIP counted from 1 again: kSvipFrom + 3
// becomes SVIP "03".
void VipBadgeFrame::UpdateVip() {
  const bool active = TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipEnd);
  const int32_t grade = Manager::VIP::Grade();
  const bool svip = grade > kSvipFrom;
  // The timer chooses between the active and the inactive group, and the grade sets the VIP or
  // SVIP mark inside both. The hidden group is therefore already right when the period starts or
  // ends.
  SetShown(widgetVipActive, active);
  SetShown(widgetVipInactive, !active);
  SetShown(widgetActiveVip, !svip);
  SetShown(widgetInactiveVip, !svip);
  SetShown(widgetActiveSvip, svip);
  SetShown(widgetInactiveSvip, svip);
  const std::string digits = TwoDigits(svip ? grade - kSvipFrom : grade);
  // One character per sprite, tens first: for "03" the first sprite gets the prefix plus "0", the
  // second the prefix plus "3". Lists may be shorter than the text or hold empty references;
  // characters without a sprite are skipped.
  for (size_t i = 0; i < digits.size(); ++i) {
    const std::string name = _numberStritePrefix + digits[i];
    if (i < spriteActiveNumber.size() && spriteActiveNumber[i]) spriteActiveNumber[i]->spriteName = name;
    if (i < spriteInactiveNumber.size() && spriteInactiveNumber[i]) spriteInactiveNumber[i]->spriteName = name;
  }
  ReportHudFrame(ReportName(), std::string(svip ? "SVIP " : "VIP ") + digits + (active ? ", active" : ", inactive"));
  // The period's end and a new grade reach the badge through this method, and reaching the top
  // grade can turn the dot off.
  RefreshReddot();
}

// Two independent reasons light the dot: a VIP experience item in the inventory that can still
// raise the grade, or a free box that is no longer waiting on its timer. A missing inventory rules
// out just the first reason.
void VipBadgeFrame::RefreshReddot() {
  auto inventory = Manager::Common::Inventory();
  const bool items = !Manager::VIP::IsMaxGradeAndExperience() && inventory &&
                     inventory->HasItemByCode(Table::item_baseTableItem::CodeType::VIPExperience);
  // A timer that is not running counts as a box ready to be taken, so the dot is also lit if the
  // timer was never started.
  const bool freeBox = !TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipFreeBox);
  // The || binds tighter than the ?:, so either reason gives "dot".
  if (reddot) reddot->Set(std::string(items || freeBox ? "dot" : "0"));
}

// Refreshes the dot and, while the free box is still on its timer, waits for the end to do so
// again. Example: with no items and the timer running, the dot is off and a subscription is made;
// at the end this method runs anew, and once the timer no longer works the dot is lit and no new
// wait begins.
void VipBadgeFrame::UpdateFreeBoxState() {
  // Drops the previous wait first. Waking and privilege changes both lead here, and without this
  // their subscriptions would pile up on the same timer.
  _disposables.Dispose();
  RefreshReddot();
  auto timers = TaskTimer::Instance();
  if (!timers->IsWorking(TaskTimer::Key::VipFreeBox)) return;
  auto timer = timers->Get(TaskTimer::Key::VipFreeBox);
  if (!timer) return;
  Engine::Ref<VipBadgeFrame> self(this);
  auto group = std::make_shared<Rx::CompositeDisposable>();
  group->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->UpdateFreeBoxState();
  }));
  _disposables.Add(group);
}

// ---- the VIP badge outside a menu ----

struct UiVipButtonFrame::Bindings {
  // No flags are needed here, unlike in the row's badge: the callbacks are registered together in
  // Awake and removed together in Unbind, so the existence of _bindings says it all.
  Data::Callback<T::VIPInformation> information;
  Data::Callback<T::VIPPrivilege> privilege;
  Data::Callback<T::Inventory> inventory;
  Data::Callback<Vantel::Utility::ITimer> deactivate;
};

UiVipButtonFrame::UiVipButtonFrame(const UiVipButtonFrame& other) : VipBadgeFrame(other) {}

UiVipButtonFrame::~UiVipButtonFrame() {
  // Skipped during application quit, as in OnDestroy, so the data manager is not called while the
  // program shuts down.
  if (!_isApplicationQuit) Unbind();
}

void UiVipButtonFrame::Awake() {
  (void)kVipTypes;
  UiFrame::Awake();
  Engine::Ref<UiVipButtonFrame> self(this);
  _bindings = std::make_unique<Bindings>();
  Extension::AddClickEvent(buttonVip, [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kVipNode), false, nullptr);
  });
  _bindings->information = Data::MakeCallback<T::VIPInformation>([self](const auto&) { if (self) self->UpdateVip(); });
  _bindings->privilege =
      Data::MakeCallback<T::VIPPrivilege>([self](const auto&) { if (self) self->UpdateByVIPPrivilegeData(); });
  _bindings->inventory = Data::MakeCallback<T::Inventory>([self](const auto&) { if (self) self->UpdateByInventoryData(); });
  _bindings->deactivate = Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto&) {
    if (self) self->UpdateVip();
  });
  // Registered for the whole life of the frame, so the badge is also updated while it is disabled.
  Manager::AddOnChangeTargetDataCallback<T::VIPInformation>(_bindings->information);
  Manager::AddOnChangeTargetDataCallback<T::VIPPrivilege>(_bindings->privilege);
  Manager::AddOnChangeTargetDataCallback<T::Inventory>(_bindings->inventory);
  if (auto information = Manager::VIP::Information()) {
    information->AddOnDeactivate(Engine::Ref<Engine::Component>(this), _bindings->deactivate);
  }
}

void UiVipButtonFrame::OnEnable() {
  UiFrame::OnEnable();
  // Reads the timers afresh on each enable and renews the wait for the free box, whatever the
  // callbacks have done in the meantime.
  UpdateVip();
  UpdateFreeBoxState();
}

void UiVipButtonFrame::OnDestroy() {
  // Ends the free-box wait even on application quit; only the removals that go through the data
  // manager depend on the flag.
  _disposables.Dispose();
  if (!_isApplicationQuit) Unbind();
  UiFrame::OnDestroy();
}

// Can be called from both OnDestroy and the destructor: the reset at the end turns the second call
// into a no-op.
void UiVipButtonFrame::Unbind() {
  if (!_bindings) return;
  Manager::RemoveOnChangeTargetDataCallback<T::VIPInformation>(_bindings->information);
  Manager::RemoveOnChangeTargetDataCallback<T::VIPPrivilege>(_bindings->privilege);
  Manager::RemoveOnChangeTargetDataCallback<T::Inventory>(_bindings->inventory);
  if (auto information = Manager::VIP::Information()) information->RemoveOnDeactivate(_bindings->deactivate);
  _bindings.reset();
}

// Ends whatever effect is running before it starts another, so at most one of the two members is
// set afterwards. Going from VIP to SVIP with activate true kills and clears _effectVIP and stores
// the new effect in _effectSVIP; with activate false both are simply cleared.
void UiVipButtonFrame::RefreshActiveVIPEffect(bool activate, bool isSvip) {
  for (auto* effect : {&_effectSVIP, &_effectVIP}) {
    if (*effect) (*effect)->Kill();
    effect->reset();
  }
  if (!activate) return;
  using Zov::Effect::EffectFrame::EffectPool;
  auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectAnimation::PlayData>(
      isSvip ? kEffectSvip : kEffectVip, true);
  // Without a pivot the effect still plays, but is not attached to the badge.
  if (widgetFxPivot) effect->SetParent(widgetFxPivot->transform());
  effect->Play();
  (isSvip ? _effectSVIP : _effectVIP) = effect;
}

// ---- the VIP chat button ----

UiMainFrameVIPChat::UiMainFrameVIPChat(const UiMainFrameVIPChat& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), buttonVipChat(other.buttonVipChat) {}

UiMainFrameVIPChat::~UiMainFrameVIPChat() = default;

void UiMainFrameVIPChat::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonVipChat);
}

// Reads widgetRoot's own flag, the one Refresh sets. Without a widgetRoot the row counts as
// hidden.
bool UiMainFrameVIPChat::IsShow() { return widgetRoot && widgetRoot->sceneObject()->activeSelf(); }

void UiMainFrameVIPChat::Awake() {
  (void)kVipTypes;
  UiFrame::Awake();
  Engine::Ref<UiMainFrameVIPChat> self(this);
  Extension::SetClickEvent(buttonVipChat, [self] {
    if (self) self->OnClickVipChat();
  });
  // Two triggers lead to the same Refresh: a change of the VIP information and, through the
  // listener below, each waking. The second draws the current state without waiting for the next
  // change.
  EventHandlerExtensions::BindEvent<T::VIPInformation>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  OnWakeUpEvent.AddListener([self] {
    if (self) self->Refresh();
  });
}

void UiMainFrameVIPChat::Refresh() {
  // Has to be read before SetShown. Comparing IsShow before and after, instead of looking at the
  // enabled flag, means the menu is told only when the row really appears or disappears.
  const bool before = IsShow();
  const bool enabled = Manager::VIP::IsVipChatEnable();
  SetShown(widgetRoot, enabled);
  ReportHudFrame("UiMainFrameVIPChat", enabled ? "shown" : "hidden");
  if (IsShow() != before) VipSendChildChanged(*this);
}

void UiMainFrameVIPChat::OnClickVipChat() {
  // The permission may have run out since the button was drawn, so it is checked again at the tap.
  // The player gets a message and Refresh takes the stale button away.
  if (!Manager::VIP::IsVipChatEnable()) {
    UI_::OpenMessageBoxOk(Zov::Extension::ToLocalize(kTextVipChatExpired));
    Refresh();
    return;
  }
  // The VIP group is made the last one used before the page opens; the message after opening then
  // names the group to the page directly. Missing chat data skips this step but does not stop the
  // page from opening.
  if (auto chat = Manager::Common::ChatMessages()) chat->SetLastMessageGroup(chat->GetMessageGroups(std::string(kGroupVip)));
  auto page = UI_::FrameClassByName(kChatPage);
  if (!page) return;
  auto opened = UI_::OpenContent(*page, UI_::ContentDataOf(std::string()));
  if (opened) {
    Engine::Messages::Send(opened->sceneObject(), "SetVieMessageGroup", std::string(kGroupVip),
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
}

// ---- the VIP chat entry outside a menu ----

struct UiVipChatFrame::Bindings {
  Data::Callback<T::VIPInformation> information;
};

UiVipChatFrame::UiVipChatFrame(const UiVipChatFrame& other) : UiFrame(other), buttonVipChat(other.buttonVipChat) {}

UiVipChatFrame::~UiVipChatFrame() = default;

void UiVipChatFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonVipChat);
}

void UiVipChatFrame::Awake() {
  (void)kVipTypes;
  UiFrame::Awake();
  Engine::Ref<UiVipChatFrame> self(this);
  Extension::SetClickEvent(buttonVipChat, [self] {
    if (self) self->OnClickVIPChatButton();
  });
  _bindings = std::make_unique<Bindings>();
  _bindings->information = Data::MakeCallback<T::VIPInformation>([self](const auto&) { if (self) self->OnVIPInformation(); });
  // Sets the first state before the callback is registered, so the frame does not depend on a
  // later change to be shown or hidden correctly.
  OnVIPInformation();
  // Stays registered while the object is inactive. That is what lets it come back: once hidden,
  // the data callback can switch it on again when VIP chat becomes available.
  Manager::AddOnChangeTargetDataCallback<T::VIPInformation>(_bindings->information);
  // Opening activates the object: the VIP chat's state decides again.
  OnOpenEvent.AddListener([self] {
    if (self) self->OnVIPInformation();
  });
}

void UiVipChatFrame::OnEnable() {
  UiFrame::OnEnable();
  // Whoever shows the object, the VIP chat's state decides.
  if (_bindings && !Manager::VIP::IsVipChatEnable()) {
    // Switches the object straight off again and returns, so the menu is not asked to make room
    // for a button that does not stay. _bindings is tested because it is null before Awake has
    // made it and after OnDestroy.
    OnVIPInformation();
    return;
  }
  // The menu above places its rows again; it must be there to hear it.
  Engine::Messages::SendUpwards(sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::RequireReceiver);
}

void UiVipChatFrame::OnDisable() {
  // Covers hiding by any route, whether from new VIP information or from a tap after expiry, so
  // those places send nothing themselves.
  VipSendChildChanged(*this);
  UiFrame::OnDisable();
}

void UiVipChatFrame::OnDestroy() {
  // On application quit the manager keeps its registration, but the handle held here is released
  // in either case.
  if (_bindings && !_isApplicationQuit) Manager::RemoveOnChangeTargetDataCallback<T::VIPInformation>(_bindings->information);
  _bindings.reset();
  UiFrame::OnDestroy();
}

void UiVipChatFrame::OnVIPInformation() {
  const bool enabled = Manager::VIP::IsVipChatEnable();
  // Switches the frame's whole object, so OnEnable and OnDisable follow from it and take care of
  // telling the menu.
  sceneObject()->SetActive(enabled);
  ReportHudFrame("UiVipChatFrame", enabled ? "shown" : "hidden");
}

void UiVipChatFrame::OnClickVIPChatButton() {
  if (!Manager::VIP::IsVipChatEnable()) {
    UI_::OpenMessageBoxOk(Zov::Extension::ToLocalize(UiMainFrameVIPChat::kTextVipChatExpired));
    // Hides the button at once instead of waiting for the next change of the VIP information.
    sceneObject()->SetActive(false);
    return;
  }
  if (auto chat = Manager::Common::ChatMessages()) {
    chat->SetLastMessageGroup(chat->GetMessageGroups(std::string(UiMainFrameVIPChat::kGroupVip)));
  }
  // The page name, group and texts come from UiMainFrameVIPChat, so both chat buttons open the
  // same page on the same group.
  auto page = UI_::FrameClassByName(UiMainFrameVIPChat::kChatPage);
  if (!page) return;
  if (auto opened = UI_::OpenContent(*page, UI_::ContentDataOf(std::string()))) {
    Engine::Messages::Send(opened->sceneObject(), "SetVieMessageGroup", std::string(UiMainFrameVIPChat::kGroupVip),
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
