// The VIP store page.
#include "screens/store/vip/ui_vip_store.h"

#include <memory>
#include <string>

#include "core/time/feature_timers.h"
#include "core/time/itimer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/vip.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/observable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::VIP {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using VipData = Zov::Data::Manager::VIP;
using StorePage = UiVIPStore;

constexpr int32_t kVipStoreTextActivate = 102361;
constexpr int32_t kVipStoreTextPoint = 102362;

// Registration is a side effect of initialising this constant, so nobody has to call it. The
// quoted field names are plain strings kept apart from the members, so renaming a member does not
// change its key; a new template field needs both a member and a line here.
const bool kVipStoreTypes = [] {
  Engine::TemplateTypes::Register<StorePage>(StorePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetVipActive", &StorePage::widgetVipActive)
      .Field("spriteVipName", &StorePage::spriteVipName)
      .Field("spriteSvipName", &StorePage::spriteSvipName)
      .Field("labelVipGrade", &StorePage::labelVipGrade)
      .Field("buttonExtendVipTime", &StorePage::buttonExtendVipTime)
      .Field("labelLeftTime", &StorePage::labelLeftTime)
      .Field("widgetVipInactive", &StorePage::widgetVipInactive)
      .Field("buttonVipActivate", &StorePage::buttonVipActivate)
      .Field("labelVipActivateButton", &StorePage::labelVipActivateButton)
      .Field("progressbarVipExperience", &StorePage::progressbarVipExperience)
      .Field("labelVipExperience", &StorePage::labelVipExperience)
      .Field("buttonVipPoint", &StorePage::buttonVipPoint)
      .Field("labelVipPointButton", &StorePage::labelVipPointButton)
      .Field("reddot", &StorePage::reddot)
      .Field("labelListTitleTime", &StorePage::labelListTitleTime)
      .Field("widgetScrollview", &StorePage::widgetScrollview);
  return true;
}();

}  // namespace

Engine::Ref<UiVIPStore> OpenVipStore() {
  return Zov::UI_::OpenContent<UiVIPStore>(ToLocalize(UiVIPStore::kTextTitle));
}

// Keeps the two timer callbacks as members, so they last as long as _bindings and not just for the
// run of InitializePage. Its full definition has to stand above the make_unique call that builds
// it.
struct StorePage::Bindings {
  Zov::Data::Callback<Vantel::Utility::ITimer> deactivate;
  Zov::Data::Callback<Vantel::Utility::ITimer> activeUpdate;
};

// Reading the constant ties the constructor to the template registration above.
StorePage::UiVIPStore() { (void)kVipStoreTypes; }
// Copies the base and the template fields. Run-time state (_bindings, _cancelables,
// _uiFrameVIPProductList, _awake) is left out of the list, so a copy does not take over the source
// page's subscription or product list.
StorePage::UiVIPStore(const UiVIPStore& other)
    : UiPageForZov(other), widgetVipActive(other.widgetVipActive), widgetVipInactive(other.widgetVipInactive),
      widgetScrollview(other.widgetScrollview), spriteVipName(other.spriteVipName),
      spriteSvipName(other.spriteSvipName), labelVipGrade(other.labelVipGrade),
      buttonExtendVipTime(other.buttonExtendVipTime), buttonVipActivate(other.buttonVipActivate),
      buttonVipPoint(other.buttonVipPoint), labelLeftTime(other.labelLeftTime),
      labelVipActivateButton(other.labelVipActivateButton), labelVipExperience(other.labelVipExperience),
      labelVipPointButton(other.labelVipPointButton), labelListTitleTime(other.labelListTitleTime),
      progressbarVipExperience(other.progressbarVipExperience), reddot(other.reddot) {}
// Ends the per-second subscription even when the page goes away without a prior OnClose.
StorePage::~UiVIPStore() { _cancelables.Dispose(); }

// One-time wiring: captions, clicks, timer callbacks and data events. Nothing is drawn from VIP
// data here; the first draw comes in OnWakeUp.
void StorePage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelVipPointButton, kVipStoreTextPoint);
  X::SetLocalized(labelVipActivateButton, kVipStoreTextActivate);
  X::SetClickEvent(buttonVipPoint, [] { OpenVipItemPage(T::EnumVIPProductType::Point); });
  X::SetClickEvent(buttonVipActivate, [] { OpenVipItemPage(T::EnumVIPProductType::Active); });
  // Extending and activating both lead to the Active item page.
  X::SetClickEvent(buttonExtendVipTime, [] { OpenVipItemPage(T::EnumVIPProductType::Active); });
  Engine::Ref<StorePage> self(this);
  _bindings = std::make_unique<Bindings>();
  // The _awake test drops ticks that arrive before OnWakeUp or after OnSleep, when the page has
  // nothing to show.
  _bindings->deactivate = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto&) {
    if (self && self->_awake) self->UpdateByVIPData();
  });
  // Within this page only this callback writes labelLeftTime; UpdateByVIPData leaves that label
  // alone.
  _bindings->activeUpdate = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto& timer) {
    if (self && self->_awake && timer) X::SetDHMSFromTicks(self->labelLeftTime, timer->RemainTicks());
  });
  // Comes after both callbacks are built, because they are handed over here. With no VIP
  // information the two registrations are skipped.
  if (auto information = VipData::Information()) {
    information->AddOnDeactivate(Engine::Ref<Engine::Component>(this), _bindings->deactivate);
    information->AddOnActivateUpdate(Engine::Ref<Engine::Component>(this), _bindings->activeUpdate);
  }
  EventHandlerExtensions::BindEvent<T::VIPInformation>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->UpdateByVIPData(); }, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<T::EveneCenter>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnUpdateEventInformation(); },
      EventBind::WakeUpAndSleep);
  // An inventory change redraws only the red dot; grade, active state and experience are redrawn
  // on VIPInformation.
  EventHandlerExtensions::BindEvent<T::Inventory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) VipRefreshPointReddot(self->reddot); },
      EventBind::WakeUpAndSleep);
}

// Opens the frames and draws from the data already held, then sends the two requests, so the page
// has content before any answer arrives.
void StorePage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  _awake = true;
  // Order matters: the list is parented first, then reset, then given its type. A reset made while
  // the list has no rows stays pending until there are some.
  _uiFrameVIPProductList = OpenUiFrame<UiFrameVIPProductList>(false);
  if (_uiFrameVIPProductList) {
    if (widgetScrollview) _uiFrameVIPProductList->SetParent(widgetScrollview);
    _uiFrameVIPProductList->ResetProductList();
    _uiFrameVIPProductList->SetVIPProductType(T::EnumVIPProductType::VIPStore);
  }
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
  // Runs after the list has been moved under widgetScrollview, so depths are worked out with the
  // list in its place.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  UpdateByVIPData();
  OnUpdateEventInformation();
  // The answers reach the page through the data store.
  Zov::Net::Web::Manager::Send(std::make_shared<W::StoreVIPProductList>(), LockType::Delayed);
  Zov::Net::Web::Manager::Send(std::make_shared<W::EventLobbyGet>(), LockType::Delayed);
}

void StorePage::OnSleep() {
  _awake = false;
  UiPageForZov::OnSleep();
}

// The disposed handle is swapped for a fresh one, so the member is ready for another subscription
// if the page is opened again.
void StorePage::OnClose() {
  _cancelables.Dispose();
  _cancelables = Rx::Disposable();
  UiPageForZov::OnClose();
}

void StorePage::UpdateByVIPData() {
  VipShowGrade(spriteVipName, spriteSvipName, labelVipGrade);
  VipShowActive(widgetVipActive, widgetVipInactive);
  VipShowExperience(labelVipExperience, progressbarVipExperience);
  VipRefreshPointReddot(reddot);
}

// Runs on wake and on each event centre change, so the previous subscription is dropped first.
// After one wake and two changes it has run three times, yet at most one subscription is live.
void StorePage::OnUpdateEventInformation() {
  _cancelables.Dispose();
  _cancelables = Rx::Disposable();
  auto timers = Zov::EventTimer::Instance();
  auto timer = timers ? timers->Get(kVipStoreEventCode) : nullptr;
  // No timer service, no timer for this event code and a timer that is not working all end the
  // same way: the label is hidden and no subscription is left.
  if (!timer || !timer->IsWorking()) {
    if (labelListTitleTime) labelListTitleTime->sceneObject()->SetActive(false);
    return;
  }
  // Needed because an earlier pass may have hidden the label.
  if (labelListTitleTime) labelListTitleTime->sceneObject()->SetActive(true);
  // Written at once too: a reused page must not show another run's time.
  X::SetDHMSFromTicks(labelListTitleTime, timer->RemainTicks());
  Engine::Ref<StorePage> self(this);
  _cancelables = timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) X::SetDHMSFromTicks(self->labelListTitleTime, t->RemainTicks());
  });
}

// Passes on the engine references this page holds, template fields and the opened product list
// alike. A new reference member has to be added here too; arrays are walked element by element.
void StorePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetVipActive);
  v(widgetVipInactive);
  v(widgetScrollview);
  for (auto& s : spriteVipName) v(s);
  for (auto& s : spriteSvipName) v(s);
  for (auto& l : labelVipGrade) v(l);
  // The list holds addresses because a braced list of the refs themselves would hold copies, and
  // the visitor would then get a copy and not the member.
  for (auto* ref : {&buttonExtendVipTime, &buttonVipActivate, &buttonVipPoint}) v(*ref);
  for (auto* ref : {&labelLeftTime, &labelVipActivateButton, &labelVipExperience, &labelVipPointButton,
                    &labelListTitleTime}) {
    v(*ref);
  }
  v(progressbarVipExperience);
  v(reddot);
  v(_uiFrameVIPProductList);
}

}  // namespace Zov::Scene::Ui::Content::VIP
