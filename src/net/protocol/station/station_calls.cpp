/*
 * Registers the station calls and handles the answers about the station's location and the ship
 * jobs. Location answers are wrapped in the same message type as the socket's notice, so both
 * arrive in one form. Ship jobs keep their tasks through ClientState: a new task is registered
 * before its post, and a finished one is unregistered before its destroy notice. Toasts come last,
 * because they alone depend on the answer naming a ship.
 */
#include "net/protocol/station/station_calls.h"

#include "core/util/debug/logs.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "data/records/socket/notice_messages.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/enum_names.h"
#include "net/protocol/handler_support.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterStationCalls,
              GetStationLocation,
              StationMove,
              StationMoveToGuildArea,
              ExchangeResource,
              SupplyShipReceive,
              TurretUse,
              Fundcenter_join,
              Fundcenter_withdraw,
              ShipDisuse,
              ShipRepairProduce,
              ShipRepairComplete,
              ShipUpgrade,
              ShipUpgradeComplete,
              ShipUpgradeMidComplete)

namespace {

using Zov::Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY;
using Destroyed = Packet::OnTaskDestroyNotify::Reason;

// The station's new location, posted like the socket's notice.
Ptr<STATION_LOCATION_UPDATE_NOTIFY> LocationNotice(const List<int32_t>& location) {
  // Only the location is filled in; other fields of the notice keep their initial values. An empty
  // location from the answer is passed on as it is.
  auto notice = New<STATION_LOCATION_UPDATE_NOTIFY>();
  notice->location = location;
  return notice;
}

}  // namespace

void GetStationLocation::OnSuccess() { Post({LocationNotice(Receive->location)}); }

void StationMove::OnSuccess() {
  const Response& r = *Receive;
  // Items gets a plain pointer here, so the answer keeps its ownership of use_item.
  Post({LocationNotice(r.move_location), New<Packet::Items>(r.use_item.get()), r.resources});
}

void StationMoveToGuildArea::OnSuccess() {
  Post({LocationNotice(Receive->move_location), New<Packet::LastMoveTimeToArea>(Receive->last_move_time)});
}

TurretUse::TurretUse(Str module_id, Zov::Data::eTurret_Type turret_type) {
  Send.module_id = std::move(module_id);
  // An ability without a name leaves turret_type as it was constructed instead of assigning a
  // text.
  if (auto name = Engine::EnumToName(turret_type)) Send.turret_type = std::string(*name);
}

void ShipRepairProduce::OnSuccess() {
  const Response& r = *Receive;
  if (r.task) {
    // Registered first, so that its new container gets the task of this post.
    ClientState::RegisterTask(r.task);
    Post({New<Packet::Ships>(r.ships), r.resource, r.task, New<Packet::OnTaskCreateNotify>(r.task)});
  } else {
    // Without a task there is nothing to register or announce, but the ships and the resource
    // still have to be brought up to date.
    Post({New<Packet::Ships>(r.ships), r.resource});
  }
}

void ShipRepairComplete::OnSuccess() {
  const Response& r = *Receive;
  // The answer may name no finished task, and its id can be read only when it does.
  if (r.complete_task) ClientState::UnregisterTask(r.complete_task->task_id);
  // The gold spent changes the resources only when gold was used.
  Post({New<Packet::Ships>(r.ships), New<Packet::OnTaskDestroyNotify>(Destroyed::Completed, r.complete_task),
        IfPresent(Send.is_use_gold ? r.resource : nullptr)});
}

void ShipUpgrade::OnSuccess() {
  const Response& r = *Receive;
  if (r.task) {
    ClientState::RegisterTask(r.task);
    // The ship goes through IfPresent in both branches since this answer may leave it out; the
    // resource is posted directly.
    Post({r.task, New<Packet::OnTaskCreateNotify>(r.task), r.resource, IfPresent(r.ship)});
  } else {
    Post({r.resource, IfPresent(r.ship)});
  }
}

void ShipUpgradeComplete::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.task, "task")) return;
  // When this second task is present, the job is marked as completed but not removed: only the
  // gold is posted, with no destroy notice and no toast. When it is absent, the steps below end
  // the task.
  if (r.complete_build_ship_task) {
    ClientState::CompleteTask(r.task->task_id);
    Post({AnsweredGold(r.gold)});
    return;
  }
  // The server has ended the task: it leaves the client and the gold is
  // posted even when the answer names no ship; only the toast needs one.
  ClientState::UnregisterTask(r.task->task_id);
  Post({r.ship, New<Packet::OnTaskDestroyNotify>(Destroyed::Completed, r.task), AnsweredGold(r.gold)});
  if (!NeedForToast(Name(), r.ship)) return;
  Zov::UI::ShowToastMessageBottomShip(
      r.ship->ship_id, Zov::Text::Format(Zov::Extension::ToLocalize(100913), ShipModelName(r.ship->ship_id)));
}

void ShipUpgradeMidComplete::OnSuccess() {
  const Response& r = *Receive;
  // The task is posted as an ordinary record, without being registered or unregistered and without
  // a create or destroy notice. A missing ship is checked only afterwards, so it holds back the
  // toast but not this post.
  Post({r.ship, r.task});
  if (!NeedForToast(Name(), r.ship)) return;
  Zov::UI::ShowToastMessageBottomShip(r.ship->ship_id, Zov::Text::Format(Zov::Extension::ToLocalize(105936)));
}

}  // namespace Zov::Net::Web::Protocol
