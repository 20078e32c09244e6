#include "field/objects/fleet_carrier.h"

#include "data/records/path_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_fleet_manager.h"
#include "field/objects/field_object_manager.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;

Engine::Ref<Engine::Transform> FindFollowPivot(const Engine::Ref<Engine::Transform>& at) {
  for (int32_t i = 0; i < at->childCount(); ++i) {
    auto child = at->GetChild(i);
    if (child->name() == "follow_pivot") return child;
    if (auto found = FindFollowPivot(child)) return found;
  }
  return {};
}
}  // namespace

struct FleetCarrierBase::GuildInfoListener {
  Zov::Data::Callback<Zov::Data::Target::OnUpdateGuildInfoNotify> callback;
};

FleetCarrierBase::FleetCarrierBase() { IsFleetCarrier = true; }
FleetCarrierBase::FleetCarrierBase(const FleetCarrierBase& other) : FieldObject(other) { IsFleetCarrier = true; }
FleetCarrierBase::~FleetCarrierBase() { StopListeningToGuildInfo(); }

void FleetCarrierBase::ListenToGuildInfo() {
  using Notice = Zov::Data::Target::OnUpdateGuildInfoNotify;
  StopListeningToGuildInfo();
  _guildInfo = std::make_shared<GuildInfoListener>();
  Engine::Ref<FleetCarrierBase> self(this);
  _guildInfo->callback = Zov::Data::MakeCallback<Notice>([self](const std::shared_ptr<Notice>& notice) {
    if (!self || !notice) return;
    auto record = self->CarrierEntity();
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
  if (IsMine() || IsAlliance()) return false;
  auto record = CarrierEntity();
  if (!record) return false;
  const int32_t guild = P::RecordContext::MyGuildId();
  if (guild > 0) return record->target_guild_id == guild;
  auto target = Manager::Find(record->TargetLocationInGalaxy());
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
  const std::string tag = "[" + GuildShortName() + "]";
  if (mine) return guild < 1 ? Name() : "[FFBA00]" + tag + Name();
  if (guild >= 1 && guild == P::RecordContext::MyGuildId()) return "[89D8FF]" + tag + Name();
  if (guild >= 1) return "[FFFFFF]" + tag + Name();
  return "[FFFFFF]" + Name();
}

int32_t FleetCarrierBase::AudioKeyOpenHud() const {
  auto record = CarrierEntity();
  const auto command = record ? record->FleetCommand() : P::FleetCarrierEntityCommand::None;
  const bool scout = command == P::FleetCarrierEntityCommand::SCOUT_DEPART ||
                     command == P::FleetCarrierEntityCommand::SCOUT_RETURN_MOVE;
  return scout ? kAudioKeyScout : kAudioKeyFleet;
}

Engine::Ref<Engine::Transform> FleetCarrierBase::FollowPivot() const {
  Engine::Ref<Engine::Transform> root = _fleet ? _fleet->transform() : transform();
  if (!root) return {};
  auto pivot = FindFollowPivot(root);
  return pivot ? pivot : root;
}

void FleetCarrierBase::ReleaseFleet(float delay) {
  if (!_fleet) return;
  if (Fleet::FieldFleetManager::IsValid()) Fleet::FieldFleetManager::Release(_fleet, delay);
  _fleet = {};
}

void FleetCarrierBase::OnDeactivate() {
  StopListeningToGuildInfo();
  ReleaseFleet(1.0f);
}

}  // namespace Zov::Scene::Field::Object
