#include "startup/session/field_services.h"

#include "core/util/game/bundle_define.h"
#include "data/records/fleet_command.h"
#include "data/records/map_entity_records.h"
#include "data/tables/battle_tables.h"
#include "data/state/base/field_entities.h"
#include "field/objects/field_object_manager.h"
#include "field/world/area_data.h"
#include "field/world/cull_entities.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "field/world/se_camera_game_mod.h"
#include "startup/assetbundle/asset_manager.h"
#include "startup/mode/game_mode_manager.h"

namespace Zov::Startup {

void InstallFieldServices() {
  // The command-case rows name their commands and target kinds.
  Engine::KeepOrInstall(Zov::Table::command_caseTableItem::CommandParser,
                        &Zov::Data::Source::Packet::FleetCarrierEntityCommandFromName);
  Engine::KeepOrInstall(Zov::Table::command_caseTableItem::TargetTypeParser,
                        &Zov::Data::Source::Packet::MapEntity::TypeFromName);
  namespace T = Zov::Data::Target;
  namespace Area = Zov::Scene::Field::Area;
  auto& world = T::FieldWorld();
  Engine::KeepOrInstall(world.CullAdd, [](const T::FieldWorldSeams::EntityPtr& entity) {
    Zov::Scene::Field::CullEntities::Add(entity);
  });
  Engine::KeepOrInstall(world.CullRemove, [](const T::FieldWorldSeams::EntityPtr& entity) {
    if (entity) Zov::Scene::Field::CullEntities::Remove(*entity);
  });
  Engine::KeepOrInstall(world.AreaAdd, [](const T::FieldWorldSeams::EntityPtr& entity, int64_t sortOrder,
                                          T::GuildAreaType type, int32_t size, int32_t owner) {
    if (entity) {
      Area::AreaData::Add(*entity, sortOrder, Area::AreaData::Layer::Guild, static_cast<Area::AreaData::Type>(type),
                          size, owner);
    }
  });
  Engine::KeepOrInstall(world.AreaRemove, [](const T::FieldWorldSeams::EntityPtr& entity) {
    if (entity) Area::AreaData::Remove(*entity);
  });

  using Taken = Zov::Scene::Field::Object::FieldObjectSeams::Taken;
  auto& objects = Zov::Scene::Field::Object::FieldObjectSeamsOf();
  Engine::KeepOrInstall(objects.TakePooled, [](const std::string& bundleKind,
                                               const std::string& templateName) -> std::optional<Taken> {
    using Kind = ::BundleDefine::bundleKind;
    const Kind kind = bundleKind == "fieldobjects" ? Kind::fieldobjects : Kind::worldobject;
    auto taken = Zov::Scene::AssetManager::Instance()->GetPooledObjectWithResult(kind, templateName);
    if (!taken || !taken->first) return std::nullopt;
    Taken result;
    result.object = taken->first->Target();
    result.instantiated = taken->second == Zov::Scene::AssetManager::PoolingResult::Instantiated;
    auto handle = taken->first;
    result.restore = [handle] { handle->CompleteRestoreToPool(); };
    return result;
  });
  Engine::KeepOrInstall(objects.FieldModeCamera, []() -> Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod> {
    using Zov::Scene::Mode::GameModeManager;
    return GameModeManager::IsGameModeField() ? GameModeManager::FieldCamera()
                                              : Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>();
  });
}

}  // namespace Zov::Startup
