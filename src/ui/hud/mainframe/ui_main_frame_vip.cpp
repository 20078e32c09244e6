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

const bool kVipTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiMainFrameVIP>(UiMainFrameVIP::FullName)
      .Inherits<UiFrame>()
      .Field("buttonVip", &UiMainFrameVIP::buttonVip)
      .Field("spriteVipBg", &UiMainFrameVIP::spriteVipBg)
      .Field("labelVipValue", &UiMainFrameVIP::labelVipValue)
      .Field("spriteSvipBg", &UiMainFrameVIP::spriteSvipBg)
      .Field("labelSvipValue", &UiMainFrameVIP::labelSvipValue)
      .Field("widgetFxPivot", &UiMainFrameVIP::widgetFxPivot)
      .Field("widgetVipInactive", &UiMainFrameVIP::widgetVipInactive)
      .Field("widgetInactiveVip", &UiMainFrameVIP::widgetInactiveVip)
      .Field("widgetInactiveSvip", &UiMainFrameVIP::widgetInactiveSvip)
      .Field("spriteInactiveNumber", &UiMainFrameVIP::spriteInactiveNumber)
      .Field("widgetVipActive", &UiMainFrameVIP::widgetVipActive)
      .Field("widgetActiveVip", &UiMainFrameVIP::widgetActiveVip)
      .Field("widgetActiveSvip", &UiMainFrameVIP::widgetActiveSvip)
      .Field("spriteActiveNumber", &UiMainFrameVIP::spriteActiveNumber)
      .Field("reddot", &UiMainFrameVIP::reddot)
      .Field("_numberStritePrefix", &UiMainFrameVIP::_numberStritePrefix);
  TemplateTypes::Register<UiMainFrameVIPChat>(UiMainFrameVIPChat::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiMainFrameVIPChat::widgetRoot)
      .Field("buttonVipChat", &UiMainFrameVIPChat::buttonVipChat);
  return true;
}();

void SendChildChanged(UiFrame& frame) {
  Engine::Messages::SendUpwards(frame.sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

std::string TwoDigits(int32_t value) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace

// ---- the VIP badge ----

struct UiMainFrameVIP::Bindings {
  Data::Callback<T::VIPInformation> information;
  Data::Callback<T::VIPPrivilege> privilege;
  Data::Callback<T::Inventory> inventory;
  Data::Callback<Vantel::Utility::ITimer> deactivate;
  bool awake = false;
  bool open = false;
};

void UiMainFrameVIP::RegisterTypes() { (void)kVipTypes; }

UiMainFrameVIP::UiMainFrameVIP(const UiMainFrameVIP& other)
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

UiMainFrameVIP::~UiMainFrameVIP() {
  UnbindAwake();
  UnbindOpen();
}

void UiMainFrameVIP::VisitReferences(Engine::ReferenceVisitor& v) {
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
  for (auto& s : spriteInactiveNumber) v(s);
  v(widgetVipActive);
  v(widgetActiveVip);
  v(widgetActiveSvip);
  for (auto& s : spriteActiveNumber) v(s);
  v(reddot);
}

bool UiMainFrameVIP::IsShow() { return sceneObject()->activeInHierarchy(); }

void UiMainFrameVIP::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiMainFrameVIP> self(this);
  _bindings = std::make_unique<Bindings>();
  Extension::SetClickEvent(buttonVip, [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kVipNode), false, nullptr);
  });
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
    if (!self || !self->_bindings || self->_bindings->open) return;
    self->_bindings->open = true;
    Manager::AddOnChangeTargetDataCallback<T::Inventory>(self->_bindings->inventory);
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->UnbindOpen();
  });
  OnWakeUpEvent.AddListener([self] {
    if (!self || !self->_bindings) return;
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
  if (_bindings) {
    if (auto information = Manager::VIP::Information()) information->RemoveOnDeactivate(_bindings->deactivate);
  }
  UiFrame::OnDestroy();
}

void UiMainFrameVIP::UnbindAwake() {
  if (!_bindings || !_bindings->awake) return;
  _bindings->awake = false;
  Manager::RemoveOnChangeTargetDataCallback<T::VIPInformation>(_bindings->information);
  Manager::RemoveOnChangeTargetDataCallback<T::VIPPrivilege>(_bindings->privilege);
}

void UiMainFrameVIP::UnbindOpen() {
  _disposables.Dispose();
  if (!_bindings || !_bindings->open) return;
  _bindings->open = false;
  Manager::RemoveOnChangeTargetDataCallback<T::Inventory>(_bindings->inventory);
}

void UiMainFrameVIP::UpdateVip() {
  const bool active = TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipEnd);
  const int32_t grade = Manager::VIP::Grade();
  const bool svip = grade > kSvipFrom;
  SetShown(widgetVipActive, active);
  SetShown(widgetVipInactive, !active);
  SetShown(widgetActiveVip, !svip);
  SetShown(widgetInactiveVip, !svip);
  SetShown(widgetActiveSvip, svip);
  SetShown(widgetInactiveSvip, svip);
  const std::string digits = TwoDigits(svip ? grade - kSvipFrom : grade);
  for (size_t i = 0; i < digits.size(); ++i) {
    const std::string name = _numberStritePrefix + digits[i];
    if (i < spriteActiveNumber.size() && spriteActiveNumber[i]) spriteActiveNumber[i]->spriteName = name;
    if (i < spriteInactiveNumber.size() && spriteInactiveNumber[i]) spriteInactiveNumber[i]->spriteName = name;
  }
  ReportHudFrame("UiMainFrameVIP", std::string(svip ? "SVIP " : "VIP ") + digits + (active ? ", active" : ", inactive"));
  RefreshReddot();
}

void UiMainFrameVIP::RefreshReddot() {
  auto inventory = Manager::Common::Inventory();
  const bool items = !Manager::VIP::IsMaxGradeAndExperience() && inventory &&
                     inventory->HasItemByCode(Table::item_baseTableItem::CodeType::VIPExperience);
  const bool freeBox = !TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipFreeBox);
  if (reddot) reddot->Set(std::string(items || freeBox ? "dot" : "0"));
}

void UiMainFrameVIP::UpdateFreeBoxState() {
  _disposables.Dispose();
  RefreshReddot();
  auto timers = TaskTimer::Instance();
  if (!timers->IsWorking(TaskTimer::Key::VipFreeBox)) return;
  auto timer = timers->Get(TaskTimer::Key::VipFreeBox);
  if (!timer) return;
  Engine::Ref<UiMainFrameVIP> self(this);
  auto group = std::make_shared<Rx::CompositeDisposable>();
  group->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->UpdateFreeBoxState();
  }));
  _disposables.Add(group);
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

bool UiMainFrameVIPChat::IsShow() { return widgetRoot && widgetRoot->sceneObject()->activeSelf(); }

void UiMainFrameVIPChat::Awake() {
  (void)kVipTypes;
  UiFrame::Awake();
  Engine::Ref<UiMainFrameVIPChat> self(this);
  Extension::SetClickEvent(buttonVipChat, [self] {
    if (self) self->OnClickVipChat();
  });
  EventHandlerExtensions::BindEvent<T::VIPInformation>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  OnWakeUpEvent.AddListener([self] {
    if (self) self->Refresh();
  });
}

void UiMainFrameVIPChat::Refresh() {
  const bool before = IsShow();
  const bool enabled = Manager::VIP::IsVipChatEnable();
  SetShown(widgetRoot, enabled);
  ReportHudFrame("UiMainFrameVIPChat", enabled ? "shown" : "hidden");
  if (IsShow() != before) SendChildChanged(*this);
}

void UiMainFrameVIPChat::OnClickVipChat() {
  if (!Manager::VIP::IsVipChatEnable()) {
    UI_::OpenMessageBoxOk(Zov::Extension::ToLocalize(kTextVipChatExpired));
    Refresh();
    return;
  }
  if (auto chat = Manager::Common::ChatMessages()) chat->SetLastMessageGroup(chat->GetMessageGroups(std::string(kGroupVip)));
  auto page = UI_::FrameClassByName(kChatPage);
  if (!page) return;
  auto opened = UI_::OpenContent(*page, UI_::ContentDataOf(std::string()));
  if (opened) {
    Engine::Messages::Send(opened->sceneObject(), "SetVieMessageGroup", std::string(kGroupVip),
                           Engine::SendMessageOptions::DontRequireReceiver);
  }
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
