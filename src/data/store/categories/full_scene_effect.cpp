/*
 * Keeps one on/off flag in the store: SetActivated posts a record, UpdateBy applies it to the
 * target, and IsActivated reads it back through Data.
 */
#include "data/store/categories/full_scene_effect.h"

#include "data/store/local/local_seams.h"
#include "data/store/managed_data.h"
#include "platform/engine/seam.h"

namespace Zov::Data {

namespace {
std::shared_ptr<IManagedData<Target::FullSceneEffect>> _fullSceneEffect;
}  // namespace

bool Target::FullSceneEffect::UpdateBy(const std::shared_ptr<Source::Packet::PlayFullSceneEffect>& source) {
  // Repeats are not reported: starting from off, two records with true give one report and one
  // change.
  if (!source || source->IsActivated == _isActivated) return false;
  ZOV_CALL_SEAM(Local::LocalSeamsOf().ReportActivated, std::string("FullSceneEffect"), source->IsActivated);
  _isActivated = source->IsActivated;
  return true;
}

void Manager::FullSceneEffect::Init() {
  _fullSceneEffect = ManagedData<Target::FullSceneEffect>::Create(std::make_shared<Target::FullSceneEffect>());
}

std::shared_ptr<Target::FullSceneEffect> Manager::FullSceneEffect::Data() {
  // Has to come before the pointer is read, because the category's Init is what fills it.
  Manager::EnsureCreated();
  return _fullSceneEffect ? _fullSceneEffect->Value() : nullptr;
}

bool Manager::FullSceneEffect::IsActivated() {
  const auto data = Data();
  return data && data->IsActivated();
}

void Manager::FullSceneEffect::SetActivated(bool isActivated) {
  Manager::UpdateSourceData({std::make_shared<Source::Packet::PlayFullSceneEffect>(isActivated)});
}

}  // namespace Zov::Data
