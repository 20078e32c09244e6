/*
 * Moves a travelling fleet along its timed route and shows the route line, the ships, the command
 * menu and the HUD cards that belong to it. OnSetEntity turns a record into waypoints, places the
 * object by the clock, then draws the line, takes or updates the fleet and registers the
 * listeners. From then on OnUpdate advances the transform each frame and passes the speed to the
 * line and the ships. The command methods read the record afresh and share one arrival timer.
 * OnDeactivate undoes all this. AssemblePath, at the end, draws only the route line of a rally.
 */
#include "field/objects/path.h"

#include "field/objects/assemble_path.h"

#include <algorithm>
#include <cmath>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/fleet_targets.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/web_manager.h"
#include "data/records/path_records.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_fleet_manager.h"
#include "platform/widgets/player_text.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "core/util/game/option_extension.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/store/settings/option.h"
#include "display/display_manager.h"
#include "display/map/qn_line.h"
#include "field/objects/field_object_manager.h"
#include "data/records/record_context.h"
#include "data/tables/to_localize.h"
#include "field/structures/fixed_field_object.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "field/world/world_markers.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/seam.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/hud/ui_fleet_hud.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;

// Facing along a direction on the map plane (world up).
Engine::Quaternion FacingAlong(Engine::Vector3 d) {
  // A direction without horizontal part has no yaw, so it yields identity. Otherwise z is forward
  // and height is ignored: (1, 0, 0) gives 90 degrees and (0, 0, -1) gives 180.
  if (d.x == 0 && d.z == 0) return Engine::Quaternion::identity();
  const float yaw = std::atan2(d.x, d.z) * 57.29577951308232f;
  return Engine::Quaternion::Euler(0.0f, yaw, 0.0f);
}

Engine::Vector3 PathSub(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }

float SpanSeconds(Engine::TimeSpan span) { return static_cast<float>(span.TotalSeconds()); }
}  // namespace

// One table for the whole program, built on first use and returned by reference, so that hooks
// installed through it are the ones the click handlers find.
PathSeamsT& PathSeams() {
  static PathSeamsT seams;
  return seams;
}

Path::Path() = default;
Path::Path(const Path& other) : FleetCarrier(other) {}
Path::~Path() = default;

Engine::DateTime Path::StartTime() const {
  auto path = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  return path ? path->StartTime() : Engine::DateTime();
}

Engine::DateTime Path::EndTime() const {
  auto path = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  return path ? path->EndTime() : Engine::DateTime();
}

// Pairs positions and times by index and drops the surplus of the longer list. A single pair gives
// one point that is both start and end.
std::vector<Path::Waypoint> Path::BuildWaypoints(const std::vector<Engine::Vector3>& positions,
                                                 const std::vector<Engine::DateTime>& times) {
  std::vector<Waypoint> points;
  const size_t n = std::min(positions.size(), times.size());
  if (n == 0) return points;
  const Engine::Vector3 s = positions.front();
  const Engine::Vector3 e = positions[n - 1];
  // Inner points are moved onto the straight start-end line, so the route on
  // screen is straight: along z for a steep rising line, else along x.
  const bool straight = e.x == s.x || e.z == s.z;
  // The zero slope for axis-parallel routes avoids dividing by zero when e.x equals s.x; snap then
  // returns inner points unchanged.
  const float m = straight ? 0.0f : (e.z - s.z) / (e.x - s.x);
  const float b = straight ? 0.0f : s.z - m * s.x;
  auto snap = [&](Engine::Vector3 p) {
    if (straight) return p;
    // With start (0, 0, 0) and end (10, 0, 20), m is 2 and b is 0, so an inner point (4, 0, 6)
    // keeps its z and becomes (3, 0, 6). With end (20, 0, 10), m is 0.5 and the same point keeps
    // its x, becoming (4, 0, 2). Falling lines take the x branch too. Snapped points lie at height
    // 0.
    if (m > 1) return Engine::Vector3((p.z - b) / m, 0, p.z);
    return Engine::Vector3(p.x, 0, b + m * p.x);
  };
  points.resize(n);
  points[0] = {s, times[0]};
  // The bound is written as k + 1 < n, so the ends keep their exact positions and a list of one or
  // two points has no inner part.
  for (size_t k = 1; k + 1 < n; ++k) points[k] = {snap(positions[k]), times[k]};
  points[n - 1] = {e, times[n - 1]};
  return points;
}

// Gives the index of the point being headed for: the first one, from index 1 on, whose time is
// still ahead. With times 10, 20 and 30, now 5 gives 1, now 20 gives 2 and now 30 gives -1. Fewer
// than two points also give -1. The times must be ascending for this to name the current leg.
int32_t Path::FindTarget(Engine::DateTime now) const {
  for (size_t k = 1; k < _waypoints.size(); ++k) {
    if (_waypoints[k].Time > now) return static_cast<int32_t>(k);
  }
  return -1;
}

// Places the path by the timetable alone, without regard to where the object stands; this is how a
// freshly applied record gets its position. UpdateCurrentPosition does the frame-by-frame part.
bool Path::CalcCurrentPosition(Engine::DateTime now) {
  if (_waypoints.empty()) return false;
  const int32_t k = FindTarget(now);
  if (k < 0) {
    _currentPosition = _waypoints.back().Position;
    // With no leg left to face along, the heading is taken from the whole route, start to end.
    _currentRotation = FacingAlong(PathSub(_waypoints.back().Position, _waypoints.front().Position));
    IsMoveToLastWayPoint = true;
    TargetTime = _waypoints.back().Time;
    TargetPosition = _waypoints.back().Position;
    return true;
  }
  const Waypoint& q = _waypoints[static_cast<size_t>(k) - 1];
  const Waypoint& target = _waypoints[static_cast<size_t>(k)];
  IsMoveToLastWayPoint = static_cast<size_t>(k) == _waypoints.size() - 1;
  TargetTime = target.Time;
  TargetPosition = target.Position;
  const Engine::Vector3 d = PathSub(target.Position, q.Position);
  const float leg = SpanSeconds(target.Time - q.Time);
  // Two points with the same pass time would divide by zero; the speed is 0 then. For a leg from x
  // 0 at second 100 to x 30 at second 110 the speed is 3, and at second 104 the object stands at x
  // 12.
  MoveSpeed = leg > 0 ? d.magnitude() / leg : 0.0f;
  const Engine::Vector3 dir = d.normalized();
  // Before the leg's start time the elapsed time would be negative and put the object behind its
  // first point; clamped, it waits there.
  const float t = std::max(0.0f, SpanSeconds(now - q.Time));
  _currentPosition = Engine::Vector3(q.Position.x + t * MoveSpeed * dir.x, q.Position.y + t * MoveSpeed * dir.y,
                                     q.Position.z + t * MoveSpeed * dir.z);
  _currentRotation = FacingAlong(dir);
  return true;
}

// Moves one frame on from where the transform is now, so a displaced object steers back towards
// its target instead of jumping onto the timetable. Without a transform the last computed position
// serves as the origin.
bool Path::UpdateCurrentPosition(Engine::DateTime now, float deltaTime) {
  IsMoveToLastWayPoint = true;
  if (_waypoints.empty()) return false;
  const int32_t k = FindTarget(now);
  if (k < 0) {
    TargetTime = _waypoints.back().Time;
    TargetPosition = _waypoints.back().Position;
    _currentPosition = TargetPosition;
    _currentRotation = FacingAlong(PathSub(_waypoints.back().Position, _waypoints.front().Position));
    return true;
  }
  IsMoveToLastWayPoint = static_cast<size_t>(k) == _waypoints.size() - 1;
  TargetTime = _waypoints[static_cast<size_t>(k)].Time;
  TargetPosition = _waypoints[static_cast<size_t>(k)].Position;
  auto t = transform();
  const Engine::Vector3 p = t ? t->position() : _currentPosition;
  const Engine::Vector3 d = PathSub(TargetPosition, p);
  // Positive here, because FindTarget picks a time strictly after now. From x 10 to a target at x
  // 40 with 6 seconds left the speed is 5, so a frame of 0.1 seconds covers 0.5. With 2 units and
  // 0.05 seconds left the speed is 40, and the step capped at 0.05 lands exactly on the target.
  const float left = SpanSeconds(TargetTime - now);
  // The speed is derived anew from where the object is, so a lagging path
  // still reaches its target at the target's pass time.
  MoveSpeed = left > 0 ? d.magnitude() / left : 0.0f;
  const Engine::Vector3 dir = d.normalized();
  // A frame longer than the time left (a stall) lands on the target rather
  // than past it: past the last pass time the path no longer moves, so an
  // overshoot there would leave the fleet beyond its destination.
  const float step = std::min(deltaTime, std::max(left, 0.0f));
  _currentPosition = Engine::Vector3(p.x + MoveSpeed * dir.x * step, p.y + MoveSpeed * dir.y * step,
                                     p.z + MoveSpeed * dir.z * step);
  _currentRotation = FacingAlong(dir);
  return true;
}

void Path::OnUpdate() {
  auto entity = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  if (!entity) return;
  const Engine::DateTime now = Vantel::Utility::Timer::Now();
  if (now > entity->EndTime()) return;
  if (!UpdateCurrentPosition(now, Engine::FrameLoop::Main().Time().deltaTime)) return;
  // The route line's flow keeps pace with the fleet.
  if (_linePath) _linePath->ResetLineSpeed(MoveSpeed);
  if (auto t = transform()) {
    t->position(_currentPosition);
    t->localRotation(_currentRotation);
  }
  // The ships are given the same speed as the route line, so both follow the recomputed value of
  // this frame.
  if (_fleet) _fleet->MoveSpeed = MoveSpeed;
}

// Applies a record, on first use as well as for each later one, so the steps below must bear
// repeating: the line is drawn if missing, the fleet is taken or updated, and the listeners
// replace their former registration.
bool Path::OnSetEntity(bool isActivated) {
  auto entity = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  // Cleared before the record is checked, so without a record no old route remains to be followed.
  _waypoints.clear();
  if (!entity) return false;
  std::vector<Engine::Vector3> positions;
  std::vector<Engine::DateTime> times;
  const auto& points = entity->FieldPositionWayPoints();
  for (const auto& point : points) {
    positions.push_back(point.FieldPosition.WorldPosition);
    times.push_back(point.PassTime);
  }
  if (!positions.empty()) {
    // The ends come from the record's own start and end positions, and just the inner points from
    // the waypoint list. With a single waypoint both writes hit the same element and the end
    // position stays.
    positions.front() = entity->StartPostion();
    positions.back() = entity->EndPosition();
  }
  _waypoints = BuildWaypoints(positions, times);
  // The object is put on its route before CreateFleet, which may hand this very transform to the
  // manager as the place the ships start from.
  if (CalcCurrentPosition(Vantel::Utility::Timer::Now())) {
    if (auto t = transform()) {
      t->position(_currentPosition);
      t->localRotation(_currentRotation);
    }
  }
  if (!_waypoints.empty()) UpdatePath();
  CreateFleet();
  // The HUD follows the ships, which may have come with this record.
  if (auto hud = CurrentHud()) hud->SetTarget(HudPivot(), Engine::Vector3());
  // _fleet can still be null after CreateFleet when there is no valid manager, and the card needs
  // the ships to sit over.
  if (_fleet && isActivated) {
    if (auto hud = FleetHud()) hud->SetLine(false);
    ResetFleetHudContent(false);
  }
  if (entity->IsBoosted) {
    // Once per speed-up: the store sets the flag on the record that replaced
    // a slower one.
    entity->IsBoosted = false;
    auto display = Zov::Scene::Display::DisplayManager::Instance();
    if (display) display->PlayEffect(kBoostEffect, FxPivot(), kBoostEffectDuration);
  }
  ListenToGuildInfo();
  ListenToOption();
  return false;
}

// Keeps the registered callback, because the same one must be given back to the manager to
// unregister it.
struct Path::OptionListener {
  Zov::Data::Callback<Zov::Data::Target::Option> callback;
};

void Path::ListenToOption() {
  StopListeningToOption();
  _option = std::make_shared<OptionListener>();
  Engine::Ref<Path> self(this);
  _option->callback = Zov::Data::MakeCallback<Zov::Data::Target::Option>(
      [self](const std::shared_ptr<Zov::Data::Target::Option>& option) {
        if (self && option) self->OnUpdateOption(*option);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Option>(_option->callback);
}

void Path::StopListeningToOption() {
  if (!_option) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Option>(_option->callback);
  _option.reset();
}

// The changed option is not inspected: UpdatePath reads the setting it depends on itself, so
// notices about other options merely repeat that check.
void Path::OnUpdateOption(const Zov::Data::Target::Option&) { UpdatePath(); }

namespace {
Engine::Ref<Zov::Scene::Field::WorldPathManager> FieldPathManager() {
  return Engine::CallSeam("Zov::Scene::Field::Object::FieldObjectSeamsOf().WorldPathManager",
                          FieldObjectSeamsOf().WorldPathManager);
}
}  // namespace

// Draws the line or, if one is held, sets it up again with the current ends and colour. A request
// to show without a record falls through to the release below.
void Path::ShowPath(bool bShow) {
  auto entity = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  if (bShow && entity) {
    auto manager = FieldPathManager();
    if (!manager) return;
    const std::vector<Engine::Vector3> positions{entity->StartPostion(), entity->EndPosition()};
    Engine::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
    // Own is green, allied blue, an attacker red and anyone else white. Own comes first because
    // the player's fleet also belongs to the player's guild.
    if (IsMine()) {
      colour = Engine::Color(0.0f, 1.0f, 0.25f, 1.0f);
    } else if (IsAlliance()) {
      colour = Engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    } else if (IsAttackToMe()) {
      colour = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    if (!_linePath) {
      _linePath = manager->DrawPath(Id, positions, colour, P::path_MapEntityCommandExtension::IsReturnCommand(entity->FleetCommand()));
    } else {
      _linePath->Init(Id, positions, colour);
    }
    return;
  }
  if (_linePath) {
    if (auto manager = FieldPathManager()) {
      manager->ReleasePath(Id, entity && P::path_MapEntityCommandExtension::IsReturnCommand(entity->FleetCommand()));
    }
  }
  // Dropped even when no manager is there to take the line back, so that a later ShowPath(true)
  // draws a new one.
  _linePath = {};
}

void Path::UpdatePath() {
  auto entity = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  if (!entity) return;
  // This command's route is hidden while the option is off, unless it targets the player's guild.
  // Without a guild myGuild is 0, so a route whose target guild is 0 stays visible.
  if (entity->FleetCommand() == P::FleetCarrierEntityCommand::REVOLUTION_DEPART &&
      !Zov::OptionExtension::IsOn(Zov::Data::SystemOptionType::ui_rebelspath)) {
    auto guild = Zov::Data::Manager::Guild::MyGuild();
    const int32_t myGuild = guild ? guild->guild_id : 0;
    if (entity->target_guild_id != myGuild) {
      ShowPath(false);
      return;
    }
  }
  // Draws only what is missing; a line already held is left as it is, which keeps repeated records
  // and option notices cheap.
  if (!_linePath) ShowPath(true);
}

Zov::FieldPosition Path::FieldPosition() const {
  // (A fleet without its transform would ask the path back.)
  if (_fleet && _fleet->CachedTransform()) return _fleet->FieldPosition();
  if (auto entity = EntityData()) return entity->FieldPosition();
  return {};
}

void Path::CreateFleet() {
  auto entity = std::dynamic_pointer_cast<P::path_MapEntity>(EntityData());
  if (!entity) return;
  // The first successful call takes a fleet from the manager; later records update the one held
  // through Set, so the ships are not swapped mid-trip. If the manager is not valid yet, _fleet
  // stays empty and the next record tries again.
  if (!_fleet) {
    if (!Fleet::FieldFleetManager::IsValid()) return;
    ResetPivots();
    // The fleet starts from the template root the models hang under.
    _fleet = Fleet::FieldFleetManager::Get(*this, StartTime(), EndTime(), TemplateRoot ? TemplateRoot : transform());
    return;
  }
  _fleet->Set(entity->TargetLocationInGalaxy(), entity->TargetLocation(), entity->EndPosition(),
              entity->target_entity_size, entity->FleetCommand(), StartTime(), EndTime());
}

void Path::OnDeactivate() {
  // The base part comes back through the virtual ReleaseFleet, so the counter below rises here as
  // well.
  FleetCarrierBase::OnDeactivate();
  StopListeningToOption();
  StopArrivalTimer();
  ShowPath(false);
  _waypoints.clear();
}

void Path::OnDestroyed() { MoveSpeed = 0.0f; }

void Path::ReleaseFleet(float delay) {
  // Counts calls, not ships handed back: it rises even when no fleet is held, since the base
  // checks that afterwards.
  ++_releasedFleets;
  FleetCarrierBase::ReleaseFleet(delay);
}

namespace {
// Copies the entry out of the answer, so the fleets given to the window do not depend on the call
// object staying alive.
std::shared_ptr<P::FleetInfo> SharedFleetInfo(const P::FleetInfo& info) { return std::make_shared<P::FleetInfo>(info); }
}  // namespace

void Path::OnClickInfo() {
  auto entity = EntityData();
  if (!entity) return;
  CloseAndFollow();
  using Call = Net::Web::Protocol::GetDetailFleetInfo;
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<Call>(entity->id), nullptr,
      [](Call& call) {
        // A call that ended without an answer opens nothing. The handler uses only the call, not
        // the path, so it does not matter if the fleet has left the map by then.
        if (!call.Receive) return;
        std::vector<std::shared_ptr<Zov::Data::Target::Fleet>> fleets;
        for (const auto& info : call.Receive->fleet_list) {
          fleets.push_back(std::make_shared<Zov::Data::Target::Fleet>(SharedFleetInfo(info)));
        }
        ZOV_CALL_SEAM(PathSeams().OpenFleetInfo, fleets);
      },
      nullptr, Zov::Scene::Ui::LockType::Delayed);
}

void Path::OnClickAcceleration() {
  auto entity = EntityData();
  if (!entity) return;
  CloseAndFollow();
  // Boost and return go through the same hook and differ in the last argument: start and end times
  // here, an empty optional in OnClickReturn.
  ZOV_CALL_SEAM(PathSeams().OpenBoostOrReturn, entity->id, std::make_optional(std::make_pair(StartTime(), EndTime())));
}

void Path::OnClickReturn() {
  auto entity = EntityData();
  if (!entity) return;
  CloseAndFollow();
  ZOV_CALL_SEAM(PathSeams().OpenBoostOrReturn, entity->id,
                std::optional<std::pair<Engine::DateTime, Engine::DateTime>>());
}

void Path::OnClickGotoTarget() {
  auto entity = MapEntity();
  if (!entity) return;
  const auto target = entity->TargetLocation();
  Net::Socket::Manager::SendShortCut(target.x, target.y, std::string());
}

void Path::FollowWithCamera() {
  auto camera = Engine::CallSeam("Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera",
                                 FieldObjectSeamsOf().FieldModeCamera);
  if (camera) camera->SetFollowTarget(Followable());
}

void Path::CloseAndFollow() {
  CloseCommand(true);
  FollowWithCamera();
}

// Builds the buttons from the record as it is now. An own fleet on an attack gets view, accel and
// ship_back; one that is both scouting and returning gets accel alone. An empty list, as for a
// fleet outside the player's sector, makes OnOpenCommand open no menu.
std::vector<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton::Content> Path::GetCommandButtons() {
  using Button = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton;
  using Type = Button::ButtonType;
  using Commands = P::path_MapEntityCommandExtension;
  std::vector<Button::Content> buttons;
  auto entity = MapEntity();
  if (!entity || !Sector::FieldPositionExtension::IsInMySector(entity->FieldPosition())) return buttons;
  Engine::Ref<Path> self(this);
  // Wraps a member function into a click handler. The reference is tested at the click, since the
  // button may outlive the path.
  auto on = [self](void (Path::*action)()) {
    return [self, action] {
      if (self) (self.Get()->*action)();
    };
  };
  const auto command = entity->FleetCommand();
  if (IsMine()) {
    if (!Commands::IsScoutCommand(command) && !Commands::IsResourceSupportCommand(command)) {
      buttons.emplace_back(Type::view, on(&Path::OnClickInfo));
    }
    buttons.emplace_back(Type::accel, on(&Path::OnClickAcceleration));
    if (!Commands::IsReturnCommand(command)) buttons.emplace_back(Type::ship_back, on(&Path::OnClickReturn));
    return buttons;
  }
  // Someone else's rally that the player has a fleet in.
  if (entity->IsAssemble()) {
    for (const auto& summary : entity->fleet_summaries) {
      if (P::RecordContext::IsMe(summary.account_id)) {
        buttons.emplace_back(Type::view, on(&Path::OnClickInfo));
        // One view button is enough, even if several of the player's fleets take part.
        break;
      }
    }
  }
  return buttons;
}

Engine::Ref<FleetCarrierBase::CarrierCommand> Path::OnOpenCommand() {
  if (!EntityData()) return {};
  // Comes before the button check, so touching a fleet that offers no commands still makes the
  // camera follow it.
  FollowWithCamera();
  auto buttons = GetCommandButtons();
  if (buttons.empty()) return {};
  auto menu = FieldObjectExtension::CommandMenu(Engine::Ref<FieldObject>(this));
  if (menu) menu->SetButtons(buttons);
  return menu;
}

void Path::StopArrivalTimer() {
  // The timer is stopped explicitly because the HUD may have been given it through SetPathTimer;
  // dropping this reference alone need not end it.
  if (_arrivalTimer) _arrivalTimer->Stop();
  _arrivalTimer.reset();
}

void Path::OnRefreshCommand(const Engine::Ref<CarrierCommand>& command) {
  auto entity = MapEntity();
  if (!entity) return;
  // The trip time runs from the first to the last waypoint, so two points are needed. This stands
  // before the ownership check below because the timer is shown on the HUD of other players'
  // fleets.
  if (entity->way_points.size() > 1) {
    const int64_t start = entity->way_points.front().pass_time;
    const int64_t end = entity->way_points.back().pass_time;
    if (!_arrivalTimer) {
      _arrivalTimer = Vantel::Utility::Timer::CreateFromSeconds(start, end, int64_t{0});
      if (_arrivalTimer) _arrivalTimer->Start();
    } else {
      // A running timer gets the new times, for instance after a speed-up, rather than being
      // created and started again.
      Vantel::Utility::Timer::SetFromSeconds(_arrivalTimer, start, end);
    }
  } else {
    StopArrivalTimer();
  }
  if (!command || !Sector::FieldPositionExtension::IsInMySector(entity->FieldPosition()) || !IsMine()) return;
  if (P::path_MapEntityCommandExtension::IsReturnCommand(entity->FleetCommand())) {
    command->SetPosition(entity->StartLocation().LocationInSector);
    // Takes back the handler that a refresh on the outward trip may have set, so a returning fleet
    // no longer shares its former target.
    command->SetOnShare(nullptr);
    return;
  }
  command->SetPosition(entity->TargetLocation());
  Engine::Ref<Path> self(this);
  command->SetOnShare([self] {
    if (self) self->OnClickGotoTarget();
  });
}

Engine::Ref<FleetCarrierBase::CarrierHud> Path::OpenHudOnCommand() {
  auto hud = FleetCarrierBase::OpenHudOnCommand();
  auto entity = MapEntity();
  if (!hud || !entity) return hud;
  // The base may have returned a HUD already in use, so it is initialised again before the fields
  // below are filled; the chain ends with Complete.
  hud->Init();
  // Null unless OnRefreshCommand has run before with at least two waypoints.
  if (!IsMine()) hud->SetPathTimer(_arrivalTimer);
  if (auto fleetHud = FleetHud()) fleetHud->SetLine(false);
  ResetFleetHudContent(true);
  using Commands = P::path_MapEntityCommandExtension;
  const auto command = entity->FleetCommand();
  // These are the same two kinds whose fleet card ResetFleetHudContent(true) cuts down with
  // HideButName.
  if (Commands::IsScoutCommand(command) || Commands::IsResourceSupportCommand(command)) hud->SetName(NameCard());
  // A wrecked ship as target replaces the command's text, whatever the command is.
  hud->SetStatus(entity->TargetResourceType() == Zov::Data::EResourceType::wrecked_ship
                     ? Zov::Extension::ToLocalize(kWreckStatusText)
                     : StatusText());
  // The target's name is a player's name and guild tag: text, not markup.
  hud->SetEnableShare(false)->SetDesc(Widgets::EscapeMarkup(entity->TargetName()))->Complete();
  return hud;
}

void Path::OnRefreshCommandButtons(const Engine::Ref<CarrierCommand>& command) {
  if (command) command->SetButtons(GetCommandButtons());
}

void Path::OnCloseCommand(bool isOnCloseRestoreHud) {
  FleetCarrierBase::OnCloseCommand(isOnCloseRestoreHud);
  // Closing without restoring the HUD ends the sound and nothing more. Otherwise the fleet card
  // goes back from its touched form to the plain one.
  if (!isOnCloseRestoreHud || !MapEntity()) return;
  if (auto fleetHud = FleetHud()) fleetHud->SetLine(false);
  ResetFleetHudContent(false);
}

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> Path::FleetHudContent() {
  auto entity = MapEntity();
  // Defeat outranks the relation to the viewer, so a beaten fleet looks the same whether it is
  // one's own or an enemy's.
  if (entity && entity->is_defeated) return GetFleetHudContent(Zov::Scene::Ui::Content::Field::Hud::IFF::Defeat);
  return FleetCarrierBase::FleetHudContent();
}

// Fills the fleet card from scratch for its plain or touched form, wiping the buff marks an
// earlier state may have left on it. The card is fetched anew, so colour, portraits and name are
// renewed too.
void Path::ResetFleetHudContent(bool isOnTouch) {
  auto entity = MapEntity();
  auto content = FleetHudContent();
  if (!entity || !content) return;
  content->SetAttackBuff(false)->SetDefenceBuff(false)->SetAttackDebuff(false)->SetDefenceDebuff(false);
  content->SetHp(-1.0f)->SetType(isOnTouch);
  // Ship numbers are shown for own and allied fleets only: summaries with 1200 and 800 ships give
  // 2000, and an empty list gives 0. Other viewers get the unknown mark instead of a count.
  if (IsMine() || IsAlliance()) {
    int64_t ships = 0;
    for (const auto& summary : entity->fleet_summaries) ships += summary.ship_current;
    content->SetNum(ships);
  } else {
    content->SetNum(std::string(content->kUnknownNumber));
  }
  const auto command = entity->FleetCommand();
  using Commands = Zov::Data::Source::Packet::path_MapEntityCommandExtension;
  // A scout's card is reduced at all times, a resource support fleet's just while it is touched.
  if (Commands::IsScoutCommand(command) || (isOnTouch && Commands::IsResourceSupportCommand(command))) {
    content->HideButName();
  }
}

// ---- a rally's route ----
namespace {
Engine::Ref<Zov::Scene::Field::WorldPathManager> AssemblePathLineManager() {
  return Engine::CallSeam("Zov::Scene::Field::Object::FieldObjectSeamsOf().WorldPathManager",
                          FieldObjectSeamsOf().WorldPathManager);
}
}  // namespace

AssemblePath::~AssemblePath() = default;

bool AssemblePath::OnSetEntity(bool isActivated) {
  FixedFieldObject::OnSetEntity(isActivated);
  auto rally = MapEntity();
  // The line is drawn for rallies of the player's own guild. The id is checked first, so a rally
  // without a guild is not compared at all.
  if (rally && rally->GuildId() > 0 && Zov::Data::Manager::Guild::IsMyGuild(rally->GuildId())) ShowPath(true);
  return false;
}

// Works like Path::ShowPath, but with one fixed colour and with the return flag false both when
// the line is drawn and when it is released.
void AssemblePath::ShowPath(bool bShow) {
  auto rally = MapEntity();
  if (bShow && rally) {
    auto lines = AssemblePathLineManager();
    if (!lines) return;
    const std::vector<Engine::Vector3> positions{rally->StartPostion(), rally->EndPosition()};
    const Engine::Color yellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
    if (!line_path) {
      line_path = lines->DrawPath(Id, positions, yellow, false);
    } else {
      line_path->Init(Id, positions, yellow);
    }
    return;
  }
  if (line_path) {
    if (auto lines = AssemblePathLineManager()) lines->ReleasePath(Id, false);
  }
  line_path = {};
}

void AssemblePath::OnDeactivate() {
  FixedFieldObject::OnDeactivate();
  // The release needs just the line and the Id, so it works even if the record is already gone.
  ShowPath(false);
}

}  // namespace Zov::Scene::Field::Object
