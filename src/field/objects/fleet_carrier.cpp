/*
 * Answers whose fleet a carrier is and presents it through a name card, a battle card and a
 * command HUD. The ships themselves are a borrowed field fleet: derived kinds fill _fleet, and
 * pivots, HUD anchors and the camera target are looked up on it first, with the object itself as
 * fallback. Nearly all answers are read from the current record through CarrierEntity, so without
 * a record they fall back to empty or neutral values. A guild notice writes the new tag into that
 * record and refreshes the HUD. Leaving use drops the listener, hands the fleet back and closes
 * the captain icon.
 */
#include "field/objects/fleet_carrier.h"

#include "data/records/path_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "field/world/sector_manager.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_fleet_manager.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/field_ship.h"
#include "field/structures/fixed_field_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/transform.h"
#include "platform/widgets/player_text.h"
#include "field/command/ui_field_object_command.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/hud/ui_field_object_icons.h"
#include "field/hud/ui_fleet_hud.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;

// Searches depth first: a child is tested before its own subtree, and that subtree before the next
// sibling. The name of `at` itself is not compared, and `at` must not be null, since it is
// dereferenced at once.
Engine::Ref<Engine::Transform> FindPivot(const Engine::Ref<Engine::Transform>& at, const char* name) {
  for (int32_t i = 0; i < at->childCount(); ++i) {
    auto child = at->GetChild(i);
    if (child->name() == name) return child;
    if (auto found = FindPivot(child, name)) return found;
  }
  return {};
}
Engine::Ref<Engine::Transform> FindFollowPivot(const Engine::Ref<Engine::Transform>& at) {
  return FindPivot(at, "follow_pivot");
}
}  // namespace

struct FleetCarrierBase::GuildInfoListener {
  Zov::Data::Callback<Zov::Data::Target::OnUpdateGuildInfoNotify> callback;
};

FleetCarrierBase::FleetCarrierBase() { IsFleetCarrier = true; }
// Passes just the FieldObject part on; the fleet, the guild listener and the command sound start
// empty, so a copy shares none of them with its source.
FleetCarrierBase::FleetCarrierBase(const FleetCarrierBase& other) : FieldObject(other) { IsFleetCarrier = true; }
FleetCarrierBase::~FleetCarrierBase() { StopListeningToGuildInfo(); }

void FleetCarrierBase::ListenToGuildInfo() {
  using Notice = Zov::Data::Target::OnUpdateGuildInfoNotify;
  // The old registration goes first, so calling this for each applied record leaves one callback
  // in the manager instead of a growing pile.
  StopListeningToGuildInfo();
  _guildInfo = std::make_shared<GuildInfoListener>();
  Engine::Ref<FleetCarrierBase> self(this);
  _guildInfo->callback = Zov::Data::MakeCallback<Notice>([self](const std::shared_ptr<Notice>& notice) {
    if (!self || !notice) return;
    auto record = self->CarrierEntity();
    // The guild is read when the notice arrives, not when the listener was made, so a record that
    // changed guild in between is matched by its current one.
    if (!record || notice->Data.guild_id != self->GuildID()) return;
    record->SetGuildShortName(notice->Data.guild_short_name);
    self->RefreshHud();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Notice>(_guildInfo->callback);
}

void FleetCarrierBase::StopListeningToGuildInfo() {
  if (!_guildInfo) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnUpdateGuildInfoNotify>(
      _guildInfo->callback);
  _guildInfo.reset();
}

std::shared_ptr<P::FleetCarrierEntity> FleetCarrierBase::CarrierEntity() const {
  return std::dynamic_pointer_cast<P::FleetCarrierEntity>(EntityData());
}

int32_t FleetCarrierBase::GuildID() const {
  auto record = CarrierEntity();
  return record ? record->GuildId() : 0;
}

std::string FleetCarrierBase::GuildShortName() const {
  auto record = CarrierEntity();
  return record ? record->GuildShortName() : std::string();
}

std::string FleetCarrierBase::Name() const {
  auto record = CarrierEntity();
  return record ? record->Name() : std::string();
}

Engine::Ref<Engine::Transform> FleetCarrierBase::GetPivot(const std::string& pivotName) const {
  if (_fleet) {
    if (auto pivot = _fleet->GetPivot(pivotName)) return pivot;
  }
  return FieldObject::GetPivot(pivotName);
}

bool FleetCarrierBase::GetAllPivots(const std::string& pivotName,
                                    std::vector<Engine::Ref<Engine::Transform>>& result) const {
  // The two sources are alternatives: once the ships report a match, the object's own pivots of
  // that name are not added.
  if (_fleet && _fleet->GetAllPivots(pivotName, result)) return true;
  return FieldObject::GetAllPivots(pivotName, result);
}

std::string FleetCarrierBase::AccountId() const {
  auto record = CarrierEntity();
  return record ? record->AccountId() : std::string();
}

bool FleetCarrierBase::IsMine() const {
  auto record = CarrierEntity();
  return record && P::RecordContext::IsMe(record->AccountId());
}

bool FleetCarrierBase::IsAlliance() const { return P::IsAllianceGuild(GuildID()); }

bool FleetCarrierBase::IsAttackToMe() const {
  // Own and allied fleets are ruled out before the target is looked at, so a rally or support trip
  // of the guild does not count as an attack.
  if (IsMine() || IsAlliance()) return false;
  auto record = CarrierEntity();
  if (!record) return false;
  const int32_t guild = P::RecordContext::MyGuildId();
  // For a player in a guild the targeted guild alone decides. The map lookup below serves a player
  // without one: it needs the target object to be known to the manager, otherwise the answer is
  // false.
  if (guild > 0) return record->target_guild_id == guild;
  auto target = Manager::Find(record->TargetLocationInGalaxy());
  // The occupant outranks the owner: for a target that has both interfaces, the owner is not asked
  // even when the occupant is someone else.
  if (auto* occupied = dynamic_cast<const P::IMapEntityWithOccupant*>(target.get())) {
    return P::RecordContext::IsMe(occupied->OccupantId());
  }
  if (auto* owned = dynamic_cast<const P::IMapEntityWithOwner*>(target.get())) {
    return P::RecordContext::IsMe(owned->AccountId());
  }
  return false;
}

std::string FleetCarrierBase::NameCard() const {
  const bool mine = IsMine();
  const int32_t guild = GuildID();
  // The tag and the name are the players' own text: never markup.
  const std::string tag = GuildTagText(GuildShortName());
  const std::string name = Widgets::EscapeMarkup(Name());
  if (mine) return guild < 1 ? name : "[FFBA00]" + tag + name;
  // The test for at least 1 matters: without it, a guildless viewer and a guildless fleet would
  // match as 0 == 0 and the stranger would get the guild's colour.
  if (guild >= 1 && guild == P::RecordContext::MyGuildId()) return "[89D8FF]" + tag + name;
  if (guild >= 1) return "[FFFFFF]" + tag + name;
  return "[FFFFFF]" + name;
}

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHud> FleetCarrierBase::FleetHud() {
  if (!_fleet) return {};
  // Over the ships' HUD pivot when they have one, else where the camera follows them.
  auto pivot = _fleet->transform() ? FindPivot(_fleet->transform(), "hud_pivot") : Engine::Ref<Engine::Transform>();
  // The card is requested under the fleet's Id, not the carrier's.
  return FieldObjectExtension::FleetHud(_fleet->Id(), pivot ? pivot : FollowPivot(), Engine::Vector3());
}

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FleetCarrierBase::FleetHudContent() {
  using Zov::Scene::Ui::Content::Field::Hud::IFF;
  if (!CarrierEntity()) {
    auto hud = FleetHud();
    return hud ? hud->CurrentHudContent() : nullptr;
  }
  // The first match wins, so one's own fleet is Me even though its guild also makes it an ally.
  const IFF iff = IsMine() ? IFF::Me : IsAlliance() ? IFF::Ally : IsAttackToMe() ? IFF::Enemy : IFF::Neutral;
  return GetFleetHudContent(iff);
}

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FleetCarrierBase::GetFleetHudContent(
    Zov::Scene::Ui::Content::Field::Hud::IFF iff) {
  using Zov::Scene::Ui::Content::Field::Hud::IFF;
  auto record = CarrierEntity();
  if (!record) return {};
  auto hud = FleetHud();
  if (!hud) return {};
  hud->SetIFF(iff);
  auto content = hud->CurrentHudContent();
  if (!content) return {};
  std::optional<std::string> captain;
  std::optional<std::string> subCaptain;
  // A carrier without summaries shows the missing-captain portrait rather
  // than reading past the list.
  if (iff != IFF::Defeat && !record->fleet_summaries.empty()) {
    captain = record->fleet_summaries.front().hero_id;
    subCaptain = record->fleet_summaries.front().sub_captain_id;
  }
  content->SetCaptainIcon(captain)->SetSubCaptainIcon(subCaptain)->SetName(NameCard());
  return content;
}

int32_t FleetCarrierBase::AudioKeyOpenHud() const {
  auto record = CarrierEntity();
  // A missing record counts as None and so gives the ordinary fleet sound.
  const auto command = record ? record->FleetCommand() : P::FleetCarrierEntityCommand::None;
  const bool scout = command == P::FleetCarrierEntityCommand::SCOUT_DEPART ||
                     command == P::FleetCarrierEntityCommand::SCOUT_RETURN_MOVE;
  return scout ? kAudioKeyScout : kAudioKeyFleet;
}

Engine::Ref<Engine::Transform> FleetCarrierBase::FollowPivot() const {
  Engine::Ref<Engine::Transform> root = _fleet ? _fleet->transform() : transform();
  if (!root) return {};
  auto pivot = FindFollowPivot(root);
  // The result is null only when there is no root transform either; callers can otherwise rely on
  // a place to follow.
  return pivot ? pivot : root;
}

void FleetCarrierBase::ReleaseFleet(float delay) {
  if (!_fleet) return;
  // A fleet the next stage of the trip has taken over already is that
  // stage's now: handing it back would make its ships vanish mid-trip.
  const std::string& owner = _fleet->BelongEntityId();
  // An empty owner still counts as this carrier's. With Id "a", a fleet belonging to "" or "a" is
  // handed back, while one belonging to "b" is left to its new holder.
  const bool stillMine = owner.empty() || owner == Id;
  if (stillMine && Fleet::FieldFleetManager::IsValid()) Fleet::FieldFleetManager::Release(_fleet, delay);
  // The reference is dropped in each case, also when the manager is gone or the fleet has moved
  // on, so a second release does nothing.
  _fleet = {};
}

void FleetCarrierBase::OnDeactivate() {
  StopListeningToGuildInfo();
  // The call is virtual, so a derived kind's ReleaseFleet runs here too. The one-second delay
  // gives the next stage of the trip time to pick up the same ships.
  ReleaseFleet(1.0f);
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(icon_captain);
  icon_captain = {};
}

std::string FleetCarrierBase::StatusText() const {
  auto record = CarrierEntity();
  if (!record) return std::string();
  const auto command = record->FleetCommand();
  if (record->IsAssemble() && P::path_MapEntityCommandExtension::IsAttackCommand(command)) {
    return Zov::Extension::ToLocalize(101662);
  }
  return Zov::Scene::Ui::Extension::ToText(command);
}

Engine::Ref<Engine::Transform> FleetCarrierBase::HudPivot() const {
  if (_fleet && _fleet->transform()) {
    if (auto pivot = FindPivot(_fleet->transform(), "hud_pivot")) return pivot;
  }
  return FollowPivot();
}

Engine::Ref<FleetCarrierBase::CarrierHud> FleetCarrierBase::OpenHud() {
  auto hud = CurrentHud() ? CurrentHud() : GetHud();
  // Init and Complete run on a held HUD as well, which clears what a command had put on it;
  // OpenHudOnCommand leaves a held HUD untouched.
  if (hud) hud->Init()->Complete();
  return hud;
}

void FleetCarrierBase::StopCommandSound() {
  // The handle is moved out and the member emptied before the call, so a nested call finds nothing
  // to stop. The explicit nullptr is needed because a moved-from std::function may still hold
  // something, and IsCommandSoundPlaying reads this member.
  auto stop = std::move(_stopCommandSound);
  _stopCommandSound = nullptr;
  if (stop) stop();
}

Engine::Ref<FleetCarrierBase::CarrierHud> FleetCarrierBase::OpenHudOnCommand() {
  // A loop still playing is stopped before its handle can be overwritten; otherwise nothing could
  // end it any more.
  StopCommandSound();
  const auto& play = Fleet::ShipSeamsOf().PlayLoopingSound;
  if (Engine::SeamInstalled("Zov::Scene::Field::Object::Fleet::ShipSeamsOf().PlayLoopingSound", play)) {
    // Looping until the command closes, where it stops at once.
    if (auto stop = play(AudioKeyOpenHud(), HudPivot(), 0, nullptr)) {
      // Set only when a sound was really made, so the member doubles as the playing flag.
      _stopCommandSound = [stop] { stop(0.0f, 0.0f); };
    }
  }
  if (auto hud = CurrentHud()) return hud;
  auto hud = GetHud();
  if (hud) hud->Init()->Complete();
  return hud;
}

void FleetCarrierBase::OnCloseCommand(bool) { StopCommandSound(); }

void FleetCarrierBase::OnEntityChanged() {
  RefreshUi();
}

}  // namespace Zov::Scene::Field::Object
