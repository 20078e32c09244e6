/*
 * Keeps one shared state behind static methods: the touch plane, the camera subscription, the ids
 * warping out and the one-shot timers. Entering builds the plane, moves it with the camera and
 * registers for teleport and guild changes; leaving ends those subscriptions, while the plane and
 * the pending timers last until Release. A teleport notice turns into warp effects and, for the
 * player's own station, into a hidden field, a lock and a delayed camera jump. Building mode
 * switches zone layer, camera and preview together; entry with a pending structure and every exit
 * pass through it. The selection marker is a separate component.
 */
#include "field/world/world_manager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/field/field_position.h"
#include "core/pool/object_pool.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "display/display_manager.h"
#include "field/structures/field_structure_preview.h"
#include "field/objects/field_object_manager.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/world_markers.h"
#include "field/world/zone_layer.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/box_collider.h"

namespace Zov::Scene::Field {

namespace {
namespace T = Zov::Data::Target;
using Camera = Zov::Scene::Display::Camera::SECameraGameMod;

// The wait of a warp effect without its own play time.
constexpr float kDefaultWarpPlayTime = 2.7f;

// The lambda runs while statics are initialised, so the marker type is registered under its
// FullName without a setup call. The value itself carries nothing.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<WorldSelectMarker>(WorldSelectMarker::FullName);
  return true;
}();

struct State {
  bool entered = false;
  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<Engine::Transform> _pickingObjectTransform;
  std::optional<Rx::Disposable> _cancelableUpdatePickingObjectTransform;
  // What the zone layer goes back to when building mode ends. It is written only when a placement
  // starts with no preview shown.
  bool _isGridEnabled = false;
  // An id stands here from the start of its warp-out until the end timer erases it; meanwhile
  // another warp-out of the same id plays no second effect.
  std::vector<std::string> _warpOutMapEntityIds;
  // The one-shot timers of the warp effects: they end with the manager.
  std::shared_ptr<Rx::CompositeDisposable> timers = std::make_shared<Rx::CompositeDisposable>();
  // The callbacks are kept because OnLeave has to remove the very objects that OnEnter registered.
  struct Bindings {
    Zov::Data::Callback<T::OnTeleportStart> teleport;
    Zov::Data::Callback<T::MyGuild> guild;
  };
  std::shared_ptr<Bindings> bindings;
};

State& WS() {
  static Engine::ResettableStatic<State> state(WorldManager::FullName);
  return *state;
}

// Empty when no camera seam is installed or the seam gives no camera, so each caller tests the
// result before using it.
Engine::Ref<Camera> FieldCamera() {
  const auto& camera = Object::FieldObjectSeamsOf().FieldModeCamera;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera", camera)) return {};
  return camera();
}

// The point on the map under the camera's look: position + forward x distance, at height 0.
Engine::Vector3 LookPointOnMap(const Camera& camera) {
  // A camera at (10, 20, 5) with forward (0, -0.8, 0.6) and Distance 25 gives x = 10 and z = 5 +
  // 15 = 20. The height is set to 0, not computed; here it would be 20 - 20 = 0 anyway. Without a
  // transform the result is a default vector.
  const auto t = camera.transform();
  if (!t) return {};
  const Engine::Vector3 p = t->position();
  const Engine::Vector3 f = t->forward();
  return Engine::Vector3(p.x + camera.Distance * f.x, 0.0f, p.z + camera.Distance * f.z);
}

// Does nothing while there is no plane, so a camera update that arrives after Release has cleared
// the reference moves nothing.
void MovePickingPlane(const Camera& camera) {
  if (auto plane = WS()._pickingObjectTransform) plane->position(LookPointOnMap(camera));
}

// A one-shot timer owned by the manager: it leaves the manager's group once
// it has fired, so the group holds only the timers still to come.
void After(float seconds, std::function<void()> action) {
  // The group is held by a copy of the pointer: Release puts a new group into the state, and a
  // timer must still leave the group it was added to.
  auto timers = WS().timers;
  // The closure needs the handle of its own subscription, which exists only after Subscribe
  // returns. The shared slot starts empty and is filled below.
  auto slot = std::make_shared<std::optional<Rx::Disposable>>();
  auto fired = std::make_shared<bool>(false);
  Rx::Disposable timer =
      Rx::Timer(seconds).Subscribe([timers, slot, fired, action = std::move(action)](const int64_t&) {
        *fired = true;
        // The action runs while the timer is still in the group, so PendingTimerCount counts it
        // until the action is done. An action may start further timers through After.
        action();
        // Removing disposes this subscription and with it this closure: only
        // locals are touched afterwards.
        auto group = timers;
        auto held = slot;
        if (*held) group->Remove(**held);
      });
  // A timer that fired inside Subscribe found the slot empty and removed nothing. Adding it now
  // would leave a finished timer in the group for good.
  if (*fired) return;
  *slot = timer;
  timers->Add(std::move(timer));
}

// One cell past a cell's corner, on the map.
Engine::Vector3 PastCorner(const Zov::FieldPosition& position) {
  // The own teleport uses this one point for both the effect and the camera, so the view lands
  // where the effect plays.
  const float h = static_cast<float>(Zov::FieldPosition::GridSize());
  return Engine::Vector3(position.WorldPosition.x + h, 0.0f, position.WorldPosition.z + h);
}
}  // namespace

float WorldManager::WarpInEffectDuration = 2.7f;
float WorldManager::WarpOutEffectDuration = 2.7f;

void WorldManager::Init() {
  (void)kTypes;
  auto& s = WS();
  // The root marks a finished setup, which makes repeated calls harmless: OnEnter calls this on
  // each entry, and the plane is built again only after a Release.
  if (s.root) return;
  s.root = Engine::SceneObject::Create(FullName);
  auto plane = Engine::SceneObject::Create(kPickingName);
  plane->layer(kPickingLayer);
  auto box = plane->AddComponent<Widgets::BoxCollider>();
  box->size = Engine::Vector3(kPickingSize, 1.0f, kPickingSize);
  // The plane hangs under the root with its local placement kept; from then on MovePickingPlane
  // sets its world position.
  plane->transform()->SetParent(s.root->transform(), false);
  s._pickingObjectTransform = plane->transform();
}

// Clearing both references matters as much as destroying the objects: Init builds anew only when
// the root is empty. Disposing the group cancels warp timers that have not fired, so their actions
// never run.
void WorldManager::Release() {
  auto& s = WS();
  if (s._pickingObjectTransform) Engine::ObjectOps::Destroy(s._pickingObjectTransform->sceneObject());
  s._pickingObjectTransform = {};
  s.timers->Dispose();
  // The disposed group is replaced at once, so that After has a live one if the world is entered
  // again.
  s.timers = std::make_shared<Rx::CompositeDisposable>();
  if (s.root) Engine::ObjectOps::Destroy(s.root);
  s.root = {};
}

void WorldManager::OnEnter() {
  Init();
  auto& s = WS();
  s.entered = true;
  auto camera = FieldCamera();
  // Moved once by hand, so touches meet the plane before the camera reports its first update.
  if (camera) MovePickingPlane(*camera.Get());
  // The earlier subscription goes first; otherwise a second entry would have two handlers moving
  // the plane and reporting each look point.
  if (s._cancelableUpdatePickingObjectTransform) s._cancelableUpdatePickingObjectTransform->Dispose();
  s._cancelableUpdatePickingObjectTransform.reset();
  if (camera) {
    Engine::Ref<Camera> held = camera;
    s._cancelableUpdatePickingObjectTransform = camera->OnCameraUpdated().Subscribe([held](const Rx::Unit&) {
      if (!held) return;
      MovePickingPlane(*held.Get());
      // The camera reports every frame; a point the store already holds
      // would change nothing there, so only a moved one is handed.
      const Engine::Vector3 lookAt = held->GetLookPosition();
      if (auto known = Zov::Data::Manager::Field::CameraLookAt(); known && known->LookAt == lookAt) return;
      // A camera that follows a fleet moves every frame: its records come
      // from two kept ones, and one is filled again only once nothing else
      // holds it (the store keeps the last it was handed), so a record
      // handed out never changes; likewise the list that carries it.
      using Update = Zov::Data::Source::FieldCameraLookAtUpdate;
      thread_local std::shared_ptr<Update> kept[2];
      thread_local Zov::Data::SourceDatas batch;
      std::shared_ptr<Update>* free = nullptr;
      for (auto& k : kept) {
        // A count of one means that only this array holds the record. With the store holding the
        // first, the second is filled and handed over; once the store has let go of the first,
        // that one is free for the next move.
        if (!k || k.use_count() == 1) {
          free = &k;
          break;
        }
      }
      std::shared_ptr<Update> update;
      if (free != nullptr) {
        if (!*free) *free = std::make_shared<Update>();
        update = *free;
      } else {
        // Both kept records are still held elsewhere, so this update gets one of its own, which is
        // not kept.
        update = std::make_shared<Update>();
      }
      update->LookAt = lookAt;
      // A filled batch means the call below is still running on this thread and its handling moved
      // the camera again. Touching the batch now would change a list in use, so this record
      // travels in a list of its own.
      if (!batch.empty()) {
        Zov::Data::Manager::UpdateSourceData({update});  // posted while another is handed
        return;
      }
      batch.push_back(update);
      update.reset();
      try {
        Zov::Data::Manager::UpdateSourceData(batch);
      } catch (...) {
        // The batch has to be emptied on failure too: a leftover entry would make every later
        // update on this thread look like a nested one.
        batch.clear();
        throw;
      }
      batch.clear();
    });
  }
  auto structure = Zov::Data::Manager::Common::FieldStructInfo();
  auto station = Zov::Data::Manager::Common::Station();
  if (structure && structure->IsOn()) {
    // A structure of radius 2 is offered 2 + 1 = 3 cells from the station along both x and z.
    // Without a station the offset counts from the default vector.
    const float r = static_cast<float>(Zov::FieldPosition::GridSize() * (structure->radius + 1));
    const Engine::Vector3 at = station ? station->Position().WorldPosition : Engine::Vector3();
    SetFieldStructureBuildingMode(true, Engine::Vector3(at.x + r, at.y, at.z + r));
  } else {
    Zone::Renderer::SetActive(true);
  }
  s.bindings = std::make_shared<State::Bindings>();
  s.bindings->teleport = Zov::Data::MakeCallback<T::OnTeleportStart>([](const std::shared_ptr<T::OnTeleportStart>& t) {
    if (t) OnTeleportStart(*t);
  });
  s.bindings->guild = Zov::Data::MakeCallback<T::MyGuild>([](const std::shared_ptr<T::MyGuild>& g) {
    if (g) OnMyGuild(*g);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnTeleportStart>(s.bindings->teleport);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::MyGuild>(s.bindings->guild);
}

// Pending warp timers are not cancelled here: effects still return to their pool and a running
// teleport still lifts its lock after the field is left.
void WorldManager::OnLeave() {
  auto& s = WS();
  if (s.bindings) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnTeleportStart>(s.bindings->teleport);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::MyGuild>(s.bindings->guild);
    s.bindings.reset();
  }
  // Runs even when no placement is open. Besides hiding the preview it sets the zone layer to the
  // remembered state and clears the pending structure's info, so a placement does not outlast the
  // visit.
  SetFieldStructureBuildingMode(false, Engine::Vector3());
  if (s._cancelableUpdatePickingObjectTransform) s._cancelableUpdatePickingObjectTransform->Dispose();
  s._cancelableUpdatePickingObjectTransform.reset();
  s.entered = false;
}

bool WorldManager::IsEntered() { return WS().entered; }

Engine::Ref<Engine::Transform> WorldManager::PickingObjectTransform() { return WS()._pickingObjectTransform; }

const std::vector<std::string>& WorldManager::WarpOutMapEntityIds() { return WS()._warpOutMapEntityIds; }
size_t WorldManager::PendingTimerCount() { return WS().timers->Count(); }

// The guild record itself is not read; the change only triggers the refresh. The view is refreshed
// before the loop, so the HUDs are redone on the objects activated by then.
void WorldManager::OnMyGuild(const T::MyGuild&) {
  Object::Manager::RefreshCurrentView();
  for (const auto& object : Object::Manager::ActivatedObjects()) {
    if (object) object->RefreshHud();
  }
}

void WorldManager::PlayWarpEffect(const std::string& fxName, Engine::Vector3 pos) {
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (!display) return;
  // The effect is given back by the timer below, unlike the touch wave, which passes its play time
  // in this call and keeps no handle.
  auto handle = display->PlayEffect(fxName, pos, 0.0f);
  if (!handle) return;
  // An effect with a warp timer plays for its own length.
  float wait = kDefaultWarpPlayTime;
  if (auto object = handle->Target()) {
    if (auto warp = object->GetComponent<FieldFxWarp>()) wait = warp->play_time;
  }
  // The closure owns the handle, which keeps it alive until the wait is over.
  After(wait, [handle] { handle->RestoreToPool(); });
}

void WorldManager::PlayWarpInEffect(Engine::Vector3 pos) { PlayWarpEffect(kWarpIn, pos); }

void WorldManager::PlayWarpOutEffect(const Engine::Ref<Object::FieldObject>& fieldObject, Engine::Vector3 pos,
                                     float warpEndDuration) {
  auto& s = WS();
  // Without an object, or with one that has no id, there is nothing to hide or to track and only
  // the effect plays.
  if (fieldObject && !fieldObject->Id.empty()) {
    // Hidden before the check for a running warp-out: a repeated call hides the object again, and
    // the end timer of the first call brings it back.
    fieldObject->ShowRenderingObject(false);
    const std::string id = fieldObject->Id;
    if (std::find(s._warpOutMapEntityIds.begin(), s._warpOutMapEntityIds.end(), id) != s._warpOutMapEntityIds.end()) {
      return;
    }
    s._warpOutMapEntityIds.push_back(id);
    After(1.0f, [fieldObject] {
      if (fieldObject) fieldObject->ShowRenderingObject(true);
    });
    // With an end of 2.7 seconds the object reappears after 1 second, but its id stays listed for
    // the remaining 1.7. Showing it again here covers an object hidden in between.
    After(warpEndDuration, [fieldObject, id] {
      if (fieldObject) fieldObject->ShowRenderingObject(true);
      std::erase(WS()._warpOutMapEntityIds, id);
    });
  }
  PlayWarpEffect(kWarpOut, pos);
}

void WorldManager::OnTeleportStart(const T::OnTeleportStart& target) {
  auto account = Zov::Data::Manager::Common::Account();
  std::shared_ptr<Zov::Data::Source::Packet::MapEntity> mine;
  for (const auto& entity : target.Entities) {
    if (!entity) continue;
    // Without an account no entity counts as the player's own, so each one gets the plain warp-in
    // effect. If several are the player's, the last one is used.
    if (account && account->IsMe(entity->id)) {
      mine = entity;
    } else {
      PlayWarpInEffect(entity->CenterPosition());
    }
  }
  if (!mine) return;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::HideFieldCommand>()});
  // Held until the timer at the end of this method lifts it, whether or not the station's position
  // is known.
  Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::WithoutUi);
  auto station = Zov::Data::Manager::Common::Station();
  if (station && station->HasPosition()) {
    const Engine::Vector3 from = PastCorner(station->OldPosition());
    PlayWarpInEffect(from);
    if (auto camera = FieldCamera()) camera->MoveToTarget(from, false);
  } else {
    // Where the station stood is unknown: no effect and no jump to the
    // world's origin.
    ZOV_LOG_WARNING("{0}", "WorldManager: the own station teleports without a station position");
  }
  // Copied out now, because the timer fires after this call and should not depend on the notice.
  const Zov::FieldPosition noticed = mine->FieldPosition();
  // The store is asked again when the timer fires, so a position that arrived during the wait wins
  // over the one in the notice.
  After(WarpInEffectDuration, [noticed] {
    auto now = Zov::Data::Manager::Common::Station();
    // The store's position once it has one, else the notice's own record.
    const Engine::Vector3 to = PastCorner(now && now->HasPosition() ? now->Position() : noticed);
    if (auto camera = FieldCamera()) camera->MoveToTarget(to, false);
    Zov::Scene::Ui::Helper::DeactivateLock();
  });
}

// Suppose the grid is off: the first placement remembers that and turns it on. A second placement
// finds the preview shown and leaves the memory alone, so ending the mode turns the grid off
// again. The preview must therefore be asked before it is set.
void WorldManager::SetFieldStructureBuildingMode(bool bEnable, Engine::Vector3 targetPos) {
  auto& s = WS();
  // The zone layer and the camera's mode are switched here; the preview
  // shows the pending structure at the point.
  if (bEnable) {
    // A placement over another keeps the grid's state from before the first.
    if (!Object::FieldStructurePreview::Instance().IsShown()) s._isGridEnabled = Zone::Renderer::IsActive();
    Zone::Renderer::SetActive(true);
    if (auto camera = FieldCamera()) camera->IsConstructMode(true);
    Object::FieldStructurePreview::Instance().Set(Zov::Data::Manager::Common::FieldStructInfo(), targetPos);
    return;
  }
  Object::FieldStructurePreview::Instance().Clear();
  Zone::Renderer::SetActive(s._isGridEnabled);
  if (auto camera = FieldCamera()) camera->IsConstructMode(false);
  if (auto structure = Zov::Data::Manager::Common::FieldStructInfo()) structure->ClearInfo();
}

WorldSelectMarker::~WorldSelectMarker() = default;

void WorldSelectMarker::Show(const Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable>& selected) {
  (void)kTypes;
  if (!selected) return;
  Set(selected->CenterPos(), selected->Radius());
  if (selected->IsSelectableOnEffect()) TouchWave(selected->CenterPos(), selected->Radius());
}

void WorldSelectMarker::Show(Engine::Vector3 position, int32_t radius) {
  Set(position, radius);
  TouchWave(position, radius);
}

// The radius is used directly as a uniform scale, so a radius of 3 scales the marker by 3 on each
// axis. The object is switched on last, already in place.
void WorldSelectMarker::Set(Engine::Vector3 position, int32_t radius) {
  if (auto t = transform()) {
    t->localPosition(position);
    const float r = static_cast<float>(radius);
    t->localScale(Engine::Vector3(r, r, r));
  }
  sceneObject()->SetActive(true);
}

void WorldSelectMarker::TouchWave(Engine::Vector3 position, int32_t radius) {
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (!display) return;
  // Radius 3 leaves a remainder of 1 and takes the one-cell wave; 2 and 0 take the two-cell wave.
  display->PlayEffect(radius % 2 == 1 ? kTouchWaveOneCell : kTouchWaveTwoCell, position, kTouchWaveDuration);
}

void WorldSelectMarker::Hide() { sceneObject()->SetActive(false); }
bool WorldSelectMarker::IsShown() const { return sceneObject() && sceneObject()->activeSelf(); }
Engine::Vector3 WorldSelectMarker::Position() const { return transform() ? transform()->position() : Engine::Vector3(); }

}  // namespace Zov::Scene::Field
