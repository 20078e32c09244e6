/*
 * Sends the lobby requests when a main HUD page is initialized, and listens for mission notices
 * only between its open and its close. InitializePage queues the two requests and hooks Bind and
 * Unbind to the page's open and close events. Bind registers two callbacks with the data manager;
 * each leads to a handler that sends a fresh LobbyCheck when its notice reports a newly ready
 * reward. The callbacks live in _bindings, whose presence tells whether the frame is registered.
 */
#include "ui/framework/ui_main_frame.h"

#include "data/state/progress/event_center.h"
#include "data/state/progress/missions.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/state/progress/reward_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui {

namespace {

namespace P = Zov::Net::Web::Protocol;
using Zov::Data::Target::OnNotifyUpdateDailyMissionsData;
using Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiMainFrame>().Inherits<UiPageTween>();
  return true;
}();

// Sent with no lock and without the answer handler that InitializePage attaches, so this repeat
// does not lead to another OnlineRewardCaptainCheck from here.
void SendLobbyCheckAlone() { Zov::Net::Web::Manager::Send(std::make_shared<P::LobbyCheck>(), LockType::None); }

}  // namespace

// Holds the very callback objects that were registered, because removal passes the same objects
// back to the manager.
struct UiMainFrame::Bindings {
  Zov::Data::Callback<OnNotifyUpdateSevenDaysMissionsData> sevenDays;
  Zov::Data::Callback<OnNotifyUpdateDailyMissionsData> daily;
};

UiMainFrame::UiMainFrame() = default;
// _bindings is not copied: a copy starts unregistered and registers through its own Bind.
UiMainFrame::UiMainFrame(const UiMainFrame& other) : UiPageTween(other) {}
UiMainFrame::~UiMainFrame() { Unbind(); }

void UiMainFrame::InitializePage() {
  UiPageTween::InitializePage();
  OnOpenEvent.AddListener([this] { Bind(); });
  OnCloseEvent.AddListener([this] { Unbind(); });

  // The web queue sends these one at a time, in this order. They are sent
  // once per HUD object, and what their answers send next (the planet war's
  // status, the captain reward check) is the session's, not this opening's:
  // a HUD closed before the answers still has them sent.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), std::make_shared<P::EventLobbyGet>(), nullptr, [](P::EventLobbyGet&) {
    auto war = Zov::Data::Manager::Event::EventStructureForOccupationPlanetWarData();
    // A status already received is not asked for again; a null war counts as not received.
    if (war && war->IsReceiveEventData) return;
    auto center = Zov::Data::Manager::Event::EventCenter();
    if (center && center->GetState(kOccupationPlanetWarEvent) == Zov::Data::Target::EveneCenter::State::Ing) {
      Zov::Net::Web::Manager::Send(std::make_shared<P::EventOccupationPlanetWarStatus>(), LockType::Delayed);
    }
  }, nullptr, LockType::Delayed);
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), std::make_shared<P::LobbyCheck>(), nullptr, [](P::LobbyCheck&) {
    auto menu = Zov::Data::Manager::Event::RewardCenterMenu();
    bool online = false;
    if (menu) {
      for (const auto& item : menu->Items) {
        // The "or" keeps an earlier match, so one OnlineReward entry anywhere in the menu is
        // enough; a null or empty menu leaves online false.
        online = online || item.EventType == static_cast<int32_t>(Zov::Table::event_baseTable::EventCode::OnlineReward);
      }
    }
    auto captain = Zov::Data::Manager::Mission::OnlineRewardCaptain();
    if (online && !(captain && captain->IsReceiveData)) {
      Zov::Net::Web::Manager::Send(std::make_shared<P::OnlineRewardCaptainCheck>(), LockType::None);
    }
  }, nullptr, LockType::Delayed);
}

void UiMainFrame::Bind() {
  // Drops any earlier registration first, so two opens without a close between them still leave
  // one callback per notice.
  Unbind();
  Engine::Ref<UiMainFrame> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->sevenDays = Zov::Data::MakeCallback<OnNotifyUpdateSevenDaysMissionsData>(
      [self](const std::shared_ptr<OnNotifyUpdateSevenDaysMissionsData>& d) {
        if (self) self->OnNotifyUpdateSevenDaysMissions(d);
      });
  _bindings->daily = Zov::Data::MakeCallback<OnNotifyUpdateDailyMissionsData>(
      [self](const std::shared_ptr<OnNotifyUpdateDailyMissionsData>& d) {
        if (self) self->OnNotifyUpdateDailyMissions(d);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<OnNotifyUpdateSevenDaysMissionsData>(_bindings->sevenDays);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<OnNotifyUpdateDailyMissionsData>(_bindings->daily);
}

void UiMainFrame::Unbind() {
  // Both the close event and the destructor come here, so the later call finds nothing to remove.
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<OnNotifyUpdateSevenDaysMissionsData>(_bindings->sevenDays);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<OnNotifyUpdateDailyMissionsData>(_bindings->daily);
  _bindings.reset();
}

void UiMainFrame::OnNotifyUpdateSevenDaysMissions(const std::shared_ptr<OnNotifyUpdateSevenDaysMissionsData>& data) {
  // A null notice, or one without a newly ready reward, sends nothing.
  if (data && data->IsNewReadyToReward) SendLobbyCheckAlone();
}

void UiMainFrame::OnNotifyUpdateDailyMissions(const std::shared_ptr<OnNotifyUpdateDailyMissionsData>& data) {
  if (data && data->IsNewReadyToReward) SendLobbyCheckAlone();
}

}  // namespace Zov::Scene::Ui
