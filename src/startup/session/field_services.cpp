/*
 * Connects the field's data and objects to the scene, the asset loaders and the sound system by
 * filling their hooks. Entities reported by the store go into the culling index and the guild
 * layer of the area data, and leave them through the matching remove hooks. Field objects get
 * pooled instances, the path manager and the field camera; ships get a looping sound, and the map
 * layers get assets by bundle name. The lookups that depend on the mode or the scene are made when
 * a hook is called, not at installation, so their answers follow the current mode.
 */
#include "startup/session/field_services.h"

#include "core/util/game/bundle_define.h"
#include "data/records/fleet_command.h"
#include "data/records/map_entity_records.h"
#include "data/tables/battle_tables.h"
#include "data/state/base/field_entities.h"
#include "field/objects/field_object_manager.h"
#include "field/world/area_data.h"
#include "field/world/cull_entities.h"
#include "field/world/deco_layer.h"
#include "field/world/world_markers.h"
#include "field/objects/field_ship.h"
#include "sound/sound_helper.h"
#include "display/map/qn_line.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/transform.h"
#include "startup/assetbundle/resource_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "field/world/se_camera_game_mod.h"
#include "startup/assetbundle/asset_manager.h"
#include "startup/mode/game_mode_manager.h"

namespace Zov::Startup {

namespace {
// A bundle kind by its own name; none for a name the bundle table lacks.
std::optional<::BundleDefine::bundleKind> KindOfName(const std::string& name) {
  // The table is keyed by kind, so a name is found by walking it and comparing. A kind for which
  // BundleName gives nothing is skipped.
  for (const auto& [kind, info] : ::BundleDefine::_bundleDatas) {
    const auto own = ::BundleDefine::BundleName(kind);
    if (own && *own == name) return kind;
  }
  return std::nullopt;
}

// The route-line templates of the scene's path manager: one inactive line
// object per kind under the manager, copied for every line drawn.
Engine::Ref<QNLine> LineTemplate(const char* name, Zov::Scene::Field::WorldPathManager& manager) {
  auto object = Engine::SceneObject::Create(name);
  // The object is made inactive before it gets its parent and its line components, so the template
  // is not active at any point after it has a line to draw.
  object->SetActive(false);
  object->transform()->SetParent(manager.transform(), false);
  object->AddComponent<Engine::LineRenderer>();
  return object->AddComponent<QNLine>();
}
void GiveLineTemplates(Zov::Scene::Field::WorldPathManager& manager) {
  // Each template is made only when its slot is empty. This runs on every path manager lookup, so
  // without the tests each lookup would add two more objects under the manager.
  if (!manager.line_renderer) manager.line_renderer = LineTemplate("line_renderer", manager);
  if (!manager.line_renderer_return) manager.line_renderer_return = LineTemplate("line_renderer_return", manager);
}
}  // namespace

void InstallFieldServices() {
  // The command-case rows name their commands and target kinds.
  Engine::KeepOrInstall(Zov::Table::command_caseTableItem::CommandParser,
                        &Zov::Data::Source::Packet::FleetCarrierEntityCommandFromName);
  // A function pointer is stored here, so target type names in the rows are resolved by the same
  // function the map entities provide.
  Engine::KeepOrInstall(Zov::Table::command_caseTableItem::TargetTypeParser,
                        &Zov::Data::Source::Packet::MapEntity::TypeFromName);
  namespace T = Zov::Data::Target;
  namespace Area = Zov::Scene::Field::Area;
  // Bound by reference: the hooks must land in the shared object that the store reads, not in a
  // local copy.
  auto& world = T::FieldWorld();
  Engine::KeepOrInstall(world.CullAdd, [](const T::FieldWorldSeams::EntityPtr& entity) {
    Zov::Scene::Field::CullEntities::Add(entity);
  });
  Engine::KeepOrInstall(world.CullRemove, [](const T::FieldWorldSeams::EntityPtr& entity) {
    // Remove takes the entity itself and not the pointer, so a null pointer has to be stopped
    // before it is dereferenced.
    if (entity) Zov::Scene::Field::CullEntities::Remove(*entity);
  });
  Engine::KeepOrInstall(world.AreaAdd, [](const T::FieldWorldSeams::EntityPtr& entity, int64_t sortOrder,
                                          T::GuildAreaType type, int32_t size, int32_t owner) {
    if (entity) {
      // The type is carried over by its number, so the values of GuildAreaType and AreaData::Type
      // must stay in step. The layer is fixed to Guild for whatever comes through this hook.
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
    // Three names are matched exactly and every other one, an empty one included, falls to
    // worldobject. This differs from KindOfName, which gives no kind for a name it does not find.
    const Kind kind = bundleKind == "fieldobjects"           ? Kind::fieldobjects
                      : bundleKind == "fieldobjects_station" ? Kind::fieldobjects_station
                      : bundleKind == "effects_prefabs"      ? Kind::effects_prefabs
                                                             : Kind::worldobject;
    auto taken = Zov::Scene::AssetManager::Instance()->GetPooledObjectWithResult(kind, templateName);
    if (!taken || !taken->first) return std::nullopt;
    Taken result;
    result.object = taken->first->Target();
    // Tells the caller whether the object was newly made or came back from the pool, where it may
    // have been used before.
    result.instantiated = taken->second == Zov::Scene::AssetManager::PoolingResult::Instantiated;
    auto handle = taken->first;
    // The closure keeps its own copy of the handle, since the local one ends with this call.
    // Calling restore is how the taker gives the object back.
    result.restore = [handle] { handle->CompleteRestoreToPool(); };
    return result;
  });
  Engine::KeepOrInstall(objects.WorldPathManager, []() -> Engine::Ref<Zov::Scene::Field::WorldPathManager> {
    using Zov::Scene::Mode::GameModeManager;
    // Outside the field mode the scene is not searched at all and the caller gets an empty
    // reference.
    if (!GameModeManager::IsGameModeField()) return {};
    auto manager = Engine::FindObjectOfType<Zov::Scene::Field::WorldPathManager>();
    // The templates are filled in before the manager is handed out, so a caller can copy a line
    // from it straight away.
    if (manager) GiveLineTemplates(*manager.Get());
    return manager;
  });

  // The fleets' battle sound.
  Engine::KeepOrInstall(Zov::Scene::Field::Object::Fleet::ShipSeamsOf().PlayLoopingSound,
                        [](int32_t key, const Engine::Ref<Engine::Transform>& follow, int maxCopies,
                           std::function<void()> onStopped) -> Zov::Scene::Field::Object::Fleet::ShipSeams::Stop {
                          auto audio = Zov::Sound::SoundHelper::GetAudio(key, Zov::Sound::SourceType::Source3D, false);
                          // Looping, the followed transform and the stop callback are all set
                          // before PlayOverlap, so they are in place when the sound starts.
                          audio.SetLoop(true).SetTraceTarget(follow).AddOnStoped(std::move(onStopped));
                          audio.PlayOverlap(maxCopies, false);
                          // The returned function holds its own copy of the handler and is the
                          // caller's means of ending the loop. It is mutable because a captured
                          // copy is const otherwise.
                          return [audio](float delay, float fadeOut) mutable { audio.Stop(delay, fadeOut); };
                        });

  // The map layers' templates and configuration come from the bundles by
  // their kind's name.
  auto& deco = Zov::Scene::Field::Deco::DecoSeamsOf();
  Engine::KeepOrInstall(deco.LoadTemplate, [](const std::string& bundleKind,
                                              const std::string& assetName) -> Engine::Ref<Engine::SceneObject> {
    const auto kind = KindOfName(bundleKind);
    // An unknown name ends here, before any bundle is loaded, and gives an empty reference.
    if (!kind) return {};
    // The map layers load their templates while the field is being built,
    // before any of them is shown: their bundle is loaded here first.
    Zov::Assetbundle::ResourceManager::Instance()->LoadBundleSync(*kind);
    return Zov::Scene::AssetManager::Instance()->LoadAsset(*kind, assetName);
  });
  Engine::KeepOrInstall(deco.LoadText, [](const std::string& bundleKind,
                                          const std::string& assetName) -> std::optional<std::string> {
    const auto kind = KindOfName(bundleKind);
    // A missing text is reported as nullopt, which the caller can tell from a text that is present
    // but empty.
    if (!kind) return std::nullopt;
    return Zov::Assetbundle::ResourceManager::Instance()->LoadText(*kind, assetName);
  });
  Engine::KeepOrInstall(objects.FieldModeCamera, []() -> Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod> {
    using Zov::Scene::Mode::GameModeManager;
    // Both arms of the conditional need one type, which is why the empty reference is spelled out
    // in full; a bare {} is not allowed there.
    return GameModeManager::IsGameModeField() ? GameModeManager::FieldCamera()
                                              : Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>();
  });
}

}  // namespace Zov::Startup
