#include "field/world/sector_manager.h"

#include "data/records/account_records.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Scene::Field::Sector {

namespace {
struct State {
  std::vector<int32_t> galaxy;
  int32_t sectorKey = 0;
  Zov::FieldPosition sectorPosition;
  bool entered = false;
  // Every flag is on until a caller switches it off.
  uint32_t flagsOff = 0;
  int64_t updates = 0;
};

State& S() {
  static Engine::ResettableStatic<State> state("Zov.Scene.Field.Sector.Manager");
  return *state;
}

uint32_t Bit(UpdateFlag flag) { return 1u << static_cast<uint32_t>(flag); }
}  // namespace

void Manager::BuildGalaxy(const std::vector<Zov::Data::Source::Packet::ServerInfo>& servers) {
  auto& s = S();
  s.galaxy.clear();
  for (const auto& server : servers) s.galaxy.push_back(server.server_id);
}

void Manager::BuildSector(int32_t key, const Zov::FieldPosition& sectorPosition) {
  S().sectorKey = key;
  S().sectorPosition = sectorPosition;
}

void Manager::OnEnter() {
  S().entered = true;
  S().updates = 0;
}

void Manager::OnLeave() {
  S().entered = false;
  S().sectorKey = 0;
}

void Manager::Update(const Engine::Ref<Display::Camera::SECameraGameMod>&) {
  if (S().entered) ++S().updates;
}

void Manager::UpdateFlagOff(UpdateFlag flag) { S().flagsOff |= Bit(flag); }
void Manager::UpdateFlagOn(UpdateFlag flag) { S().flagsOff &= ~Bit(flag); }
bool Manager::IsUpdateFlagOn(UpdateFlag flag) { return (S().flagsOff & Bit(flag)) == 0; }
bool Manager::IsEntered() { return S().entered; }
const std::vector<int32_t>& Manager::GalaxySectorIds() { return S().galaxy; }
int32_t Manager::SectorKey() { return S().sectorKey; }
int64_t Manager::UpdateCount() { return S().updates; }

}  // namespace Zov::Scene::Field::Sector
