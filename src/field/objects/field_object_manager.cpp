/*
 * Keeps pooled scene objects on the galaxy map for the usable records in view, in one shared state
 * that OnEnter opens and OnLeave tears down. Map answers are gathered by sequence id and handed to
 * the store when the answer ends. UpdateWorldObjects removes the objects whose records left the
 * view and passes the records to AddFieldObjects, which updates existing objects and queues new
 * ones. The queue is loaded at once or over several fixed updates through LoadFieldObject, and
 * RemoveFieldObject undoes such a load. Two subjects tell waiting callers of objects loaded and
 * removed.
 */
#include "field/objects/field_object_manager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>
#include <string_view>

#include "core/field/field_config.h"
#include "core/util/debug/debug.h"
#include "data/records/path_records.h"
#include "data/records/socket/connection_messages.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/field_targets.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/objects/battle_in.h"
#include "field/objects/assemble_path.h"
#include "field/objects/path.h"
#include "field/world/cull_entities.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/zone_layer.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace S = Zov::Net::Socket::Protocol;
using EntityPtr = Manager::EntityPtr;

// The registrations run as this constant is initialised, so no one has to call them. Naming it in
// OS() does nothing at run time.
const bool kFieldObjectTypes = [] {
  Engine::TemplateTypes::Register<IFieldObjectSelectable>("Zov.Scene.Field.Object.IFieldObjectSelectable");
  Engine::TemplateTypes::Register<FieldObject>(FieldObject::FullName)
      .Inherits<IFieldObjectSelectable>()
      .Field("Id", &FieldObject::Id)
      .Field("IsFleetCarrier", &FieldObject::IsFleetCarrier)
      .Field("Selectable", &FieldObject::Selectable)
      .Field("TemplateRoot", &FieldObject::TemplateRoot);
  Engine::TemplateTypes::Register<Path>(Path::FullName).Inherits<FieldObject>();
  Engine::TemplateTypes::Register<BattleIn>(BattleIn::FullName).Inherits<FieldObject>();
  Engine::TemplateTypes::Register<AssemblePath>(AssemblePath::FullName).Inherits<FieldObject>();
  return true;
}();

// The bundle the map objects themselves are taken from. What draws them comes from the bundle kind
// the FieldObject names, so the two are pooled apart.
constexpr const char* kWorldObjectBundle = "worldobject";
const std::string kLogPrefix = std::string("[") + Manager::FullName + "] : ";

using Found = std::pair<std::string, Engine::Ref<Engine::Component>>;

// An object in use together with the callback that gives it back to its pool. LoadFieldObject
// makes the entry; whoever takes it out of the map has to call RestoreToPool, or the object stays
// out of its pool.
struct PooledFieldObject {
  Engine::Ref<FieldObject> fieldObject;
  std::function<void()> restore;
  // The reference is let go before the pool gets the object back, and the callback runs from a
  // local, so it does not depend on the entry while it runs.
  void RestoreToPool() {
    fieldObject = {};
    if (auto r = std::move(restore)) r();
  }
};

struct ObjectState {
  bool initialized = false;
  bool entered = false;
  int32_t maxLoadCountOnSameFrame = 10;
  // Filled and emptied together with _pooledFieldObjects under the same ids: this map answers who
  // is in use, the other holds the way back to the pool.
  std::map<std::string, Engine::Ref<FieldObject>> _activatedFieldObjects;
  std::map<std::string, PooledFieldObject> _pooledFieldObjects;
  // Holds at most one record per entity id, since AddFieldObjects replaces a waiting record of the
  // same id. LoaderStep takes from the end.
  std::vector<EntityPtr> _waitForLoads;
  std::optional<Rx::Disposable> _cancelableLoadEntities;
  // Announced areas by sequence id. Each stays until the end message with the same id joins it
  // with the records gathered in _refreshAreas.
  std::map<int64_t, Manager::RefreshArea> _reservedRequestArea;
  std::map<int64_t, std::vector<EntityPtr>> _refreshAreas;
  std::vector<std::string> _refreshedZoneIds;
  // Set by RefreshCurrentView and cleared at the end of the next AddFieldObjects; in between,
  // records equal to the one shown are applied too.
  bool _isUpdateForceInThisFrame = false;
  std::optional<Rx::Disposable> _cancelableUpdateFieldObjects;
  // The copy each update walks, kept so that its storage (and its ids'
  // texts) is reused from frame to frame: a still map allocates nothing here.
  std::vector<std::pair<std::string, Engine::Ref<FieldObject>>> _updateWalk;
  // One entry per waiting subscription, so an id stands here twice when two callers wait for it.
  // Remove reads it to decide whether anyone has to be told.
  std::vector<std::string> _findingEntityIds;
  std::optional<Rx::Subject<Found>> _subjectOnAddFieldObject;
  std::optional<Rx::Subject<Found>> _subjectOnRemoveFieldObject;
  std::vector<std::string> _tempEntityIdBuffer;
  // Sorted ids in view; a vector keeps its capacity between steps, so a still
  // view allocates nothing (a hash set allocates a node per insertion).
  std::vector<std::string_view> _tempInViewIds;
  std::vector<std::shared_ptr<Zone::Carrier>> _tempRequestedZoneBuffer;
  // Records already reported as unusable (by object, while it lives), so a
  // record that stays in view is logged once rather than on every step.
  std::map<const P::MapEntity*, std::weak_ptr<P::MapEntity>> rejected;
  // Records whose template is missing: reported once, but queued again while
  // in view, so a template that arrives later is still used.
  std::map<const P::MapEntity*, std::weak_ptr<P::MapEntity>> missingTemplate;
  int64_t loaded = 0;
  struct Bindings {
    Zov::Data::Callback<T::OnResponseMapEntities> response;
    Zov::Data::Callback<T::OnAddFieldEntities> add;
    Zov::Data::Callback<T::OnResponseMapEntitiesEnd> end;
    Zov::Data::Callback<T::OnRemoveFieldEntities> remove;
    Zov::Data::Callback<T::OnSocketLogIn> login;
    Zov::Data::Callback<T::OnViewSectorChanged> viewSector;
  };
  // Lives from OnEnter to OnLeave, because the callbacks that were added are the ones that have to
  // be handed back for removal.
  std::unique_ptr<Bindings> bindings;
  std::optional<Engine::Application::ListenerId> pauseListener;
};

// The initialized flag is part of the state, so a fresh state reads the configuration again on its
// first use.
ObjectState& OS() {
  static Engine::ResettableStatic<ObjectState> state("Zov.Scene.Field.Object.Manager");
  auto& s = *state;
  if (!s.initialized) {
    (void)kFieldObjectTypes;
    s.initialized = true;
    // Read once: a later change of the configuration does not reach the loader.
    s.maxLoadCountOnSameFrame = Zov::FieldConfig::Instance()->MaxLoadCountOnSameFrame();
  }
  return s;
}

// Functions this code calls but does not implement. Each use first asks SeamInstalled and gives up
// its work when the function is absent.
FieldObjectSeams& ObjectSeams() {
  static Engine::ResettableStatic<FieldObjectSeams> seams("Zov.Scene.Field.Object.FieldObjectSeams");
  return *seams;
}

void ListFieldObjectSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = ObjectSeams();
  ZOV_SEAM_MEMBER(visitor, seams, TakePooled);
  ZOV_SEAM_MEMBER(visitor, seams, FieldModeCamera);
  ZOV_SEAM_MEMBER(visitor, seams, WorldPathManager);
}
const Engine::SeamGroup kFieldObjectSeamsGroup("Zov::Scene::Field::Object::FieldObjectSeamsOf()",
                                               &ListFieldObjectSeams, sizeof(FieldObjectSeams),
                                               sizeof(std::function<void()>));

// May give null, so each caller tests the result before using it.
std::shared_ptr<T::FieldEntities> StoreEntities() { return Zov::Data::Manager::Field::Entities(); }

// A record the field can show: a known sector and a cell inside it; a path
// whose pass times never go backwards.
using RecordMarks = std::map<const P::MapEntity*, std::weak_ptr<P::MapEntity>>;

// The key is the address of the record, not its entity id: the same entity sent in a new record
// object counts as unmarked and is looked at afresh.
bool IsRecordMarked(RecordMarks& marks, const EntityPtr& entity) {
  auto it = marks.find(entity.get());
  if (it == marks.end()) return false;
  // A freed record's address may come back for another one.
  if (it->second.expired()) {
    marks.erase(it);
    return false;
  }
  return true;
}

// Marks a record once; false when it was marked already.
bool MarkRecord(RecordMarks& marks, const EntityPtr& entity) {
  if (IsRecordMarked(marks, entity)) return false;
  // Marks of freed records are swept once the map holds 256. Marks of living records stay, so the
  // map may grow beyond that.
  if (marks.size() >= 256) std::erase_if(marks, [](const auto& entry) { return entry.second.expired(); });
  marks[entity.get()] = entity;
  return true;
}

bool WasRecordRejected(const EntityPtr& entity) { return IsRecordMarked(OS().rejected, entity); }
bool RejectRecord(const EntityPtr& entity) { return MarkRecord(OS().rejected, entity); }

// The record must not be null. A rejection lasts as long as the record object lives, even if its
// contents change meanwhile; a new record object for the entity is judged anew.
bool IsShowableRecord(const EntityPtr& entity) {
  if (WasRecordRejected(entity)) return false;
  std::string why;
  const auto& position = entity->FieldPosition();
  // Comes before the sector test because the message there reads location[0] and location[1].
  if (entity->location.size() < 2) {
    why = "has no location";
  } else if (!Zov::Table::Manager::server_list.GetItem(entity->server_id)) {
    why = "lies in the unknown sector " + std::to_string(entity->server_id);
  } else if (position.IsOutOfSector()) {
    why = "lies outside its sector at (" + std::to_string(entity->location[0]) + ", " +
          std::to_string(entity->location[1]) + ")";
  } else if (auto path = std::dynamic_pointer_cast<P::path_MapEntity>(entity)) {
    if (path->way_points.empty()) why = "is a path without way points";
    // Equal times are allowed and the first step back ends the loop: times 5, 5, 7 pass, while 5,
    // 7, 6 are rejected at way point 2.
    for (size_t i = 1; i < path->way_points.size() && why.empty(); ++i) {
      if (path->way_points[i].pass_time < path->way_points[i - 1].pass_time) {
        why = "is a path whose time goes backwards at way point " + std::to_string(i);
      }
    }
  }
  if (why.empty()) return true;
  RejectRecord(entity);
  ZOV_LOG_WARNING("{0}", kLogPrefix + "entity " + entity->id + " " + why + "; dropped.");
  return false;
}

// Does nothing outside OnEnter and OnLeave, when the subjects do not exist.
void EmitFound(std::optional<Rx::Subject<Found>>& subject, const std::string& id, const Engine::Ref<Engine::Component>& o) {
  if (subject) subject->OnNext(Found{id, o});
}

// One step of the loader, returning true when a load had to make something new, which ends the
// step. Cheap loads go on only while fewer records than the limit remain, so a step never loads
// more than the limit. With a limit of 10 and 12 queued, cheap loads leave 11, then 10, and the
// third step takes the last 10.
bool LoaderStep() {
  auto& s = OS();
  auto& queue = s._waitForLoads;
  for (size_t i = queue.size(); i-- > 0;) {
    // A copy, since the queue entry is erased before the load and the record has to outlive it.
    EntityPtr entity = queue[i];
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    if (Manager::LoadFieldObject(entity)) return true;
    if (queue.size() >= static_cast<size_t>(s.maxLoadCountOnSameFrame)) return false;
    // A load can set off removals that shorten the queue. Pulling the index back to the new size
    // makes the next round start at the last remaining record instead of past the end.
    if (i > queue.size()) i = queue.size();
  }
  return false;
}

void StartLoader() {
  auto& s = OS();
  if (s._cancelableLoadEntities) return;
  // Set before subscribing: a stream that completes at once clears it.
  s._cancelableLoadEntities = Rx::Disposable::Empty();
  // The queue is tested before each step. After the step that empties it, the next fixed update
  // ends the stream and clears the handle, unless new records came in between; a later StartLoader
  // then subscribes again.
  auto subscription = Rx::EveryFixedUpdate()
                          .TakeWhile([](const int64_t&) { return !OS()._waitForLoads.empty(); })
                          .Subscribe([](const int64_t&) { LoaderStep(); }, [] { OS()._cancelableLoadEntities.reset(); });
  if (s._cancelableLoadEntities) s._cancelableLoadEntities = subscription;
}

// Remembers which area the answer covers. Sequence id 0 is ignored here and in OnMapAdd, so such
// messages never take part in an area refresh.
void OnMapResponse(const std::shared_ptr<T::OnResponseMapEntities>& target) {
  const auto& response = target ? target->Response() : nullptr;
  if (!response || response->seq_id == 0) return;
  OS()._reservedRequestArea[response->seq_id] =
      Manager::RefreshArea{response->min_x(), response->min_y(), response->max_x(), response->max_y()};
}

// An answer may bring its records in several messages; they are appended under the sequence id
// until OnMapEnd takes them.
void OnMapAdd(const std::shared_ptr<T::OnAddFieldEntities>& target) {
  if (!target || target->SeqId == 0) return;
  auto& list = OS()._refreshAreas[target->SeqId];
  list.insert(list.end(), target->Entities.begin(), target->Entities.end());
}

// Joins the announced area with its gathered records and lets the store refresh that area. Both
// must be there under the sequence id, or the message is logged and nothing is refreshed.
void OnMapEnd(const std::shared_ptr<T::OnResponseMapEntitiesEnd>& target) {
  const auto& end = target ? target->Response() : nullptr;
  if (!end) return;
  auto& s = OS();
  auto area = s._reservedRequestArea.find(end->seq_id);
  if (area == s._reservedRequestArea.end()) {
    Debug::LogError(kLogPrefix + "no requested area.");
    return;
  }
  auto records = s._refreshAreas.find(end->seq_id);
  if (records == s._refreshAreas.end()) {
    Debug::LogError(kLogPrefix + "no responsed area.");
    return;
  }
  // The rectangle and the records are taken out before both entries are erased, as the iterators
  // are invalid afterwards. The store is called last, so nothing it sets off finds this answer
  // still pending.
  const Engine::Rect rect = area->second.ToRect();
  std::vector<EntityPtr> list = std::move(records->second);
  s._reservedRequestArea.erase(area);
  s._refreshAreas.erase(records);
  if (auto store = StoreEntities()) store->RefreshArea(rect, list);
}

// Entities without an object in use are passed over, so Destroy and Remove run just for those
// shown on the map.
void OnMapRemove(const std::shared_ptr<T::OnRemoveFieldEntities>& target) {
  if (!target) return;
  // A copy, because Destroy and Remove run other code during the walk.
  const auto entities = target->Entities;
  for (const auto& entity : entities) {
    if (!entity) continue;
    auto& active = OS()._activatedFieldObjects;
    auto it = active.find(entity->id);
    if (it == active.end()) continue;
    // Destroy comes before Remove: Remove deactivates the object and gives it back to the pool,
    // after which it no longer stands for this entity.
    if (auto object = it->second) object->Destroy(entity);
    Manager::Remove(entity->id);
  }
}
}  // namespace

FieldObjectSeams& FieldObjectSeamsOf() { return ObjectSeams(); }

// A second call without an OnLeave in between does nothing, so callbacks and streams are not
// doubled.
void Manager::OnEnter() {
  auto& s = OS();
  if (s.entered) return;
  s.entered = true;
  // The subjects exist before the callbacks are registered, so a removal that arrives at once can
  // already be announced.
  s._subjectOnAddFieldObject.emplace();
  s._subjectOnRemoveFieldObject.emplace();
  s._cancelableUpdateFieldObjects = Rx::EveryUpdate().Subscribe([](const int64_t&) {
    // Over a copy: an OnUpdate may add or remove objects (a path that
    // arrives removes itself), which would break a walk of the live map.
    // An object removed by an earlier one in this walk is skipped.
    // The copy is taken out of the state for the walk, so a walk started
    // inside it (or a state cleared by it) cannot touch the one under way.
    auto objects = std::move(OS()._updateWalk);
    objects.assign(OS()._activatedFieldObjects.begin(), OS()._activatedFieldObjects.end());
    for (const auto& [id, object] : objects) {
      if (!object) continue;
      const auto& live = OS()._activatedFieldObjects;
      const auto it = live.find(id);
      if (it == live.end() || !(it->second == object)) continue;
      // Only the kinds that implement IFieldObjectUpdater have work to do per frame; the cast
      // picks them out.
      if (auto* updater = dynamic_cast<IFieldObjectUpdater*>(object.Get())) updater->OnUpdate();
    }
    OS()._updateWalk = std::move(objects);
  });
  s.bindings = std::make_unique<ObjectState::Bindings>();
  auto& b = *s.bindings;
  b.response = Zov::Data::MakeCallback<T::OnResponseMapEntities>(&OnMapResponse);
  b.add = Zov::Data::MakeCallback<T::OnAddFieldEntities>(&OnMapAdd);
  b.end = Zov::Data::MakeCallback<T::OnResponseMapEntitiesEnd>(&OnMapEnd);
  b.remove = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>(&OnMapRemove);
  // After a socket login the fleets held so far are dropped, both the objects and the store's
  // records.
  b.login = Zov::Data::MakeCallback<T::OnSocketLogIn>(
      [](const std::shared_ptr<T::OnSocketLogIn>&) { RemoveAllFleetCarriers(); });
  b.viewSector = Zov::Data::MakeCallback<T::OnViewSectorChanged>([](const std::shared_ptr<T::OnViewSectorChanged>& t) {
    if (!t) return;
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetSectorAchievementClearAreaMissionList>(t->SectorId),
                            Zov::Scene::Ui::LockType::None);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnResponseMapEntities>(b.response);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnAddFieldEntities>(b.add);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnResponseMapEntitiesEnd>(b.end);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(b.remove);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnSocketLogIn>(b.login);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnViewSectorChanged>(b.viewSector);
  s.pauseListener = Engine::Application::AddPauseListener([](bool paused) {
    OnApplicationPause(paused);
    Battle::Manager::OnApplicationPause(paused);
  });
}

// Can be called twice or without OnEnter, since each part is tested or is empty then. The store
// callbacks go first, so that changes during the teardown no longer reach this code.
void Manager::OnLeave() {
  auto& s = OS();
  if (s.bindings) {
    auto& b = *s.bindings;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnResponseMapEntities>(b.response);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnAddFieldEntities>(b.add);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnResponseMapEntitiesEnd>(b.end);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(b.remove);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnSocketLogIn>(b.login);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnViewSectorChanged>(b.viewSector);
    s.bindings.reset();
  }
  if (s.pauseListener) Engine::Application::RemoveListener(*s.pauseListener);
  s.pauseListener.reset();
  s._refreshedZoneIds.clear();
  // Taken out of the state before the walk, so a lookup made from an object's clean-up finds no
  // active objects and the walked map cannot change.
  auto active = std::move(s._activatedFieldObjects);
  s._activatedFieldObjects.clear();
  for (auto& [id, object] : active) {
    if (object) object->Deactivate();
  }
  auto pooled = std::move(s._pooledFieldObjects);
  s._pooledFieldObjects.clear();
  // Objects return to their pools only after all of them were deactivated above. Unlike
  // RemoveFieldObject, this path announces no removals.
  for (auto& [id, entry] : pooled) entry.RestoreToPool();
  if (s._cancelableUpdateFieldObjects) s._cancelableUpdateFieldObjects->Dispose();
  s._cancelableUpdateFieldObjects.reset();
  if (s._cancelableLoadEntities) s._cancelableLoadEntities->Dispose();
  s._cancelableLoadEntities.reset();
  s._waitForLoads.clear();
  if (s._subjectOnAddFieldObject) s._subjectOnAddFieldObject->Dispose();
  if (s._subjectOnRemoveFieldObject) s._subjectOnRemoveFieldObject->Dispose();
  s._subjectOnAddFieldObject.reset();
  s._subjectOnRemoveFieldObject.reset();
  // Cleared last, so an OnEnter called from within the teardown returns at once instead of
  // building on a half-cleared state.
  s.entered = false;
}

void Manager::Release() { OnLeave(); }
bool Manager::IsEntered() { return OS().entered; }

// A list of its own, in the order of the ids, so the caller may remove objects while walking it.
std::vector<Engine::Ref<FieldObject>> Manager::ActivatedObjects() {
  std::vector<Engine::Ref<FieldObject>> list;
  for (auto& [id, object] : OS()._activatedFieldObjects) {
    if (object) list.push_back(object);
  }
  return list;
}

// Finds objects in use only; an entity still waiting in the load queue gives an empty reference.
Engine::Ref<Engine::Component> Manager::Find(const std::string& id) {
  auto& active = OS()._activatedFieldObjects;
  auto it = active.find(id);
  if (it == active.end() || !it->second) return {};
  return it->second;
}

// Returns the record, not the object, so it can succeed before anything is loaded for it. The
// culling index also holds zone carriers, which the cast passes over.
EntityPtr Manager::Find(Engine::Vector2Int cell) {
  for (const auto& carrier : CullEntities::Get(cell)) {
    if (auto entity = std::dynamic_pointer_cast<P::MapEntity>(carrier)) return entity;
  }
  return nullptr;
}

EntityPtr Manager::Find(const Zov::FieldPosition& position) { return Find(position.LocationInGalaxy); }

// Without a match function the first map entity on the cell is taken.
EntityPtr Manager::FindFirst(Engine::Vector2Int cell, bool (*match)(const P::MapEntity&)) {
  for (const auto& carrier : CullEntities::Get(cell)) {
    auto entity = std::dynamic_pointer_cast<P::MapEntity>(carrier);
    if (entity && (!match || match(*entity))) return entity;
  }
  return nullptr;
}

// Gives the object at once when it is in use, else the next one loaded under the id, and then
// completes. The value may be an empty reference when Remove was called for the id meanwhile;
// subscribing outside OnEnter and OnLeave completes without a value.
Rx::Observable<Engine::Ref<Engine::Component>> Manager::ObservableFind(const std::string& id) {
  if (auto found = Find(id)) return Rx::Return(found);
  return Rx::Create<Engine::Ref<Engine::Component>>([id](const Rx::ObserverPtr<Engine::Ref<Engine::Component>>& down) {
    auto& s = OS();
    if (!s._subjectOnAddFieldObject) {
      down->OnCompleted();
      return Rx::Disposable::Empty();
    }
    // Entered before the subscription, as Remove announces a lost entity only for ids it finds in
    // this list.
    s._findingEntityIds.push_back(id);
    // Completion, error and disposal can all call forget for one subscription. The flag lets it
    // erase one entry at most; otherwise it would take the entry of another caller waiting for the
    // same id.
    auto forgotten = std::make_shared<bool>(false);
    auto forget = [id, forgotten] {
      if (*forgotten) return;
      *forgotten = true;
      auto& ids = OS()._findingEntityIds;
      auto it = std::find(ids.begin(), ids.end(), id);
      // The entry may be gone already, since Remove erases one before it tells the waiters.
      if (it != ids.end()) ids.erase(it);
    };
    auto inner = s._subjectOnAddFieldObject->Where([id](const Found& f) { return f.first == id; })
                     .First()
                     .Subscribe(
                         [down](const Found& f) { down->OnNext(f.second); },
                         [down, forget](std::exception_ptr e) {
                           forget();
                           down->OnError(e);
                         },
                         [down, forget] {
                           forget();
                           down->OnCompleted();
                         });
    return Rx::Disposable::Create([inner, forget] {
      inner.Dispose();
      forget();
    });
  });
}

// Gives false at once when no object is in use under the id, else true at its next removal. That
// comes after the object was deactivated and returned to its pool.
Rx::Observable<bool> Manager::ObservableRemove(const std::string& id) {
  auto& s = OS();
  if (!Find(id) || !s._subjectOnRemoveFieldObject) return Rx::Return(false);
  return s._subjectOnRemoveFieldObject->Where([id](const Found& f) { return f.first == id; })
      .First()
      .Select([](const Found&) { return true; });
}

// For an entity that is gone for good. Objects that merely leave the view go through
// RemoveFieldObject directly, so callers waiting for the id keep waiting.
void Manager::Remove(const std::string& id) {
  auto& s = OS();
  auto it = std::find(s._findingEntityIds.begin(), s._findingEntityIds.end(), id);
  if (it != s._findingEntityIds.end()) {
    // One entry is enough to send the event, which reaches all waiters of the id; each of the
    // others forgets its own entry as its stream completes.
    s._findingEntityIds.erase(it);
    // Stands for an entity that is gone: whoever waits for it gets none.
    EmitFound(s._subjectOnAddFieldObject, id, Engine::Ref<Engine::Component>());
  }
  RemoveFieldObject(id);
}

// Asks the server for the rectangle that encloses the zones. The list must hold no null entries.
void Manager::RequestEntities(const std::vector<std::shared_ptr<Zone::Carrier>>& zones) {
  if (zones.empty()) return;
  auto& s = OS();
  auto& last = s._refreshedZoneIds;
  // Nothing is sent when the last request covered all these zones. After A, B, C and D, a view of
  // B and D sends nothing, while D and E sends a request and the remembered list becomes D and E.
  // The rectangle form and RequestEntitiesForce pass through this test too.
  if (!last.empty() && last.size() >= zones.size() &&
      std::all_of(zones.begin(), zones.end(), [&last](const std::shared_ptr<Zone::Carrier>& zone) {
        return std::find(last.begin(), last.end(), zone->Id()) != last.end();
      })) {
    return;
  }
  last.clear();
  float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
  // The lowest start has to be the negated maximum: min() of a float is the smallest positive
  // normal number, not the most negative one.
  float maxX = -std::numeric_limits<float>::max(), maxY = -std::numeric_limits<float>::max();
  for (const auto& zone : zones) {
    last.push_back(zone->Id());
    minX = std::min(minX, zone->LogicalRect.xMin());
    minY = std::min(minY, zone->LogicalRect.yMin());
    maxX = std::max(maxX, zone->LogicalRect.xMax());
    maxY = std::max(maxY, zone->LogicalRect.yMax());
  }
  // One cell in from each side, so the corners lie inside the zones and not on the border with
  // their neighbours: zones spanning 20 to 60 give corners at 21 and 59.
  const auto low = Zov::FieldPosition::FromLocationInGalaxy(Engine::Vector2{minX + 1, minY + 1});
  const auto high = Zov::FieldPosition::FromLocationInGalaxy(Engine::Vector2{maxX - 1, maxY - 1});
  S::REQUEST_MAP_ENTITIES request;
  request.server_id = low.SectorId;
  request.min_x(low.LocationInSector.x);
  request.min_y(low.LocationInSector.y);
  request.max_x(high.LocationInSector.x);
  request.max_y(high.LocationInSector.y);
  Net::Socket::Manager::Send(S::REQUEST_MAP_ENTITIES::MakePacket(request));
}

// Turns a view rectangle into its zones, each id once, whatever number of carriers the culling
// returns for it. A rectangle without width sends nothing.
void Manager::RequestEntities(const Engine::Rect& viewRect) {
  if (viewRect.width == 0) return;
  auto& buffer = OS()._tempRequestedZoneBuffer;
  buffer.clear();
  for (const auto& carrier : CullEntities::Culling(viewRect)) {
    auto zone = std::dynamic_pointer_cast<Zone::Carrier>(carrier);
    if (!zone) continue;
    const std::string id = zone->Id();
    if (std::none_of(buffer.begin(), buffer.end(), [&id](const auto& held) { return held->Id() == id; })) {
      buffer.push_back(std::move(zone));
    }
  }
  // The buffer is shared state kept for its storage, so the call below works on a copy.
  const auto zones = buffer;
  RequestEntities(zones);
}

void Manager::RequestEntitiesForce(const Zov::FieldPosition& position) {
  const float size = static_cast<float>(Zov::FieldPosition::ZoneSize());
  RequestEntities(Engine::Rect(static_cast<float>(position.LocationInGalaxy.x),
                               static_cast<float>(position.LocationInGalaxy.y), size, size));
}

// Brings the objects in line with the records in view. Objects are removed before new ones are
// added, so what they return to the pool is there for the loads that follow.
void Manager::UpdateWorldObjects(const std::vector<EntityPtr>& entities, bool isAsync) {
  auto& s = OS();
  if (!s.entered) return;
  auto& leaving = s._tempEntityIdBuffer;
  leaving.clear();
  // The ids in view, once per step: the test per object in use stays linear
  // in the view rather than the view times the objects.
  // A record the filter rejects does not keep its id in view: the object
  // would otherwise keep its last record (a fleet its old route) for as long
  // as the server sends the bad one.
  auto& inView = s._tempInViewIds;
  inView.clear();
  for (const auto& e : entities) {
    // The views point into the records' own ids, so they are valid only while the caller's list
    // keeps the records alive; the buffer is refilled on each step.
    if (e && IsShowableRecord(e)) inView.push_back(std::string_view(e->id));
  }
  std::sort(inView.begin(), inView.end());
  for (const auto& [id, object] : s._activatedFieldObjects) {
    if (!std::binary_search(inView.begin(), inView.end(), std::string_view(id))) leaving.push_back(id);
  }
  // Releasing a fleet or removing an object runs other code, so the loop walks a copy of the ids
  // and looks each one up again.
  const auto ids = leaving;
  for (const auto& id : ids) {
    auto it = s._activatedFieldObjects.find(id);
    if (it != s._activatedFieldObjects.end() && it->second) {
      if (auto* carrier = dynamic_cast<IFleetCarrier*>(it->second.Get())) {
        // Done while the object still has its record; RemoveFieldObject below deactivates it, and
        // that lets the record go.
        carrier->ReleaseFleet(0.0f);
        // A fleet that leaves the view is forgotten until the server sends it again.
        if (auto entity = it->second->EntityData()) {
          if (auto store = StoreEntities()) store->RemoveEntity(entity);
        }
      }
    }
    RemoveFieldObject(id);
  }
  AddFieldObjects(entities, isAsync);
}

// Gives each usable record to the object already standing for it, or queues it for loading.
// Records that are missing from the list remove nothing; that is left to UpdateWorldObjects.
void Manager::AddFieldObjects(const std::vector<EntityPtr>& entities, bool isAsync) {
  auto& s = OS();
  if (!s.entered) return;
  for (const auto& entity : entities) {
    if (!entity || !IsShowableRecord(entity)) continue;
    auto pooled = s._pooledFieldObjects.find(entity->id);
    if (pooled != s._pooledFieldObjects.end() && pooled->second.fieldObject) {
      auto& object = pooled->second.fieldObject;
      auto current = object->EntityData();
      // An equal record is skipped to spare the object a needless refresh, except in a forced
      // pass. If the store has dropped the object's record, current is null and the new one is
      // set.
      if (!s._isUpdateForceInThisFrame && current && current->Equals(entity.get())) continue;
      object->SetEntity(entity, false);
      continue;
    }
    // A newer record takes the place of the waiting one, so an entity is not loaded twice and its
    // object starts with the latest state.
    auto queued = std::find_if(s._waitForLoads.begin(), s._waitForLoads.end(),
                               [&entity](const EntityPtr& held) { return held->id == entity->id; });
    if (queued != s._waitForLoads.end()) {
      *queued = entity;
    } else {
      s._waitForLoads.push_back(entity);
    }
  }
  if (!s._waitForLoads.empty()) {
    // The synchronous way stops the running loader and loads the whole queue now, without the
    // limit per step. The queue is moved out first, because a load may change the waiting list.
    if (!isAsync) {
      if (s._cancelableLoadEntities) s._cancelableLoadEntities->Dispose();
      s._cancelableLoadEntities.reset();
      auto queue = std::move(s._waitForLoads);
      s._waitForLoads.clear();
      for (const auto& entity : queue) LoadFieldObject(entity);
    } else {
      StartLoader();
    }
  }
  // The forced pass ends here, after every record of this call was compared or applied.
  s._isUpdateForceInThisFrame = false;
}

// Takes an object from the pool and sets the record on it. True means that something had to be
// made, the object or what draws it, and not that the load succeeded; LoaderStep ends its step on
// it. The id must not have an object yet, as its pool entry would be overwritten without being
// restored.
bool Manager::LoadFieldObject(const EntityPtr& entity) {
  if (!entity) return false;
  const std::string name = entity->TemplateName();
  if (name.empty()) return false;
  const auto& take = ObjectSeams().TakePooled;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled", take)) return false;
  auto taken = take(kWorldObjectBundle, name);
  if (!taken || !taken->object) {
    if (MarkRecord(OS().missingTemplate, entity)) {
      ZOV_LOG_WARNING("{0}", kLogPrefix + "no template " + name + " for entity " + entity->id + "; dropped.");
    }
    // Whatever was taken is given back on failure too, and the work of an instantiation still
    // counts for the caller.
    if (taken && taken->restore) taken->restore();
    return taken && taken->instantiated;
  }
  const bool instantiated = taken->instantiated;
  if (instantiated) taken->object->name(name);
  auto component = taken->object->GetComponent<FieldObject>();
  if (!component) {
    if (taken->restore) taken->restore();
    return instantiated;
  }
  auto& s = OS();
  // Both maps are filled before SetEntity, so code run by the kind while it sets itself up already
  // finds the object by its id.
  s._pooledFieldObjects[entity->id] = PooledFieldObject{component, taken->restore};
  s._activatedFieldObjects[entity->id] = component;
  const bool r = component->SetEntity(entity, true);
  // Switched on only after the record is set, so a reused object does not appear with what it
  // showed for its last entity. Waiting callers are told last and get an object that is ready.
  taken->object->SetActive(true);
  ++s.loaded;
  EmitFound(s._subjectOnAddFieldObject, entity->id, component);
  return r || instantiated;
}

// Removes all trace of an id: waiting records, the object in use and its pool entry; an unknown id
// does nothing. The id is read until the end, so it must not refer to a map key or to the text of
// a record that only the queue keeps alive.
void Manager::RemoveFieldObject(const std::string& id) {
  auto& s = OS();
  std::erase_if(s._waitForLoads, [&id](const EntityPtr& e) { return e->id == id; });
  Engine::Ref<FieldObject> found;
  auto active = s._activatedFieldObjects.find(id);
  if (active != s._activatedFieldObjects.end()) {
    found = active->second;
    // The object is still listed while its clean-up runs, and it is deactivated before the pool
    // gets it back.
    if (found) found->Deactivate();
    s._activatedFieldObjects.erase(active);
  }
  auto pooled = s._pooledFieldObjects.find(id);
  if (pooled != s._pooledFieldObjects.end()) {
    // The entry leaves the map before the callback runs, so the map no longer lists an object that
    // is back in the pool.
    auto entry = std::move(pooled->second);
    s._pooledFieldObjects.erase(pooled);
    entry.RestoreToPool();
  }
  // Told last, with the object already out of use; receivers learn which one went and should not
  // expect its record.
  if (found) EmitFound(s._subjectOnRemoveFieldObject, id, found);
}

// Drops all fleets, shown or not. The ids are collected first, since removing an object changes
// the map being walked.
void Manager::RemoveAllFleetCarriers() {
  auto& s = OS();
  std::vector<std::string> carriers;
  for (auto& [id, object] : s._activatedFieldObjects) {
    if (!object) continue;
    if (auto* carrier = dynamic_cast<IFleetCarrier*>(object.Get())) {
      carrier->ReleaseFleet(0.0f);
      carriers.push_back(id);
    }
  }
  for (const auto& id : carriers) RemoveFieldObject(id);
  auto store = StoreEntities();
  if (!store) return;
  // The store may hold fleets without an object, so its records are searched separately, and
  // collected first because RemoveEntity changes the store.
  std::vector<EntityPtr> fleets;
  for (const auto& [id, entity] : store->Entities()) {
    if (std::dynamic_pointer_cast<P::FleetCarrierEntity>(entity)) fleets.push_back(entity);
  }
  for (const auto& entity : fleets) store->RemoveEntity(entity);
}

// The square around a position, in cells of its sector, cut off at the sector's edges. Half the
// grid count must not exceed the sector size, or the bounds given to clamp would be reversed.
Engine::Rect Manager::GetRefreshRect(Engine::Vector2 pos) {
  auto config = Zov::FieldConfig::Instance();
  const float half = static_cast<float>(config->RefreshGridCount()) * 0.5f;
  const float size = static_cast<float>(Zov::FieldPosition::SectorSize());
  // With a grid count of 40 and a sector of 1000 cells, position 10 gives 0 to 30, position 500
  // gives 480 to 520, and position 995 gives 975 to 1000. Inside the sector a side is never
  // shorter than half the count.
  const float xMin = std::clamp(pos.x - half, 0.0f, size - half);
  const float xMax = std::clamp(pos.x + half, half, size);
  const float yMin = std::clamp(pos.y - half, 0.0f, size - half);
  const float yMax = std::clamp(pos.y + half, half, size);
  return Engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

// Without a camera it returns before anything is marked, so the next pass stays an ordinary one.
void Manager::RefreshCurrentView() {
  auto& s = OS();
  if (!s.entered) return;
  const auto& cameraOf = ObjectSeams().FieldModeCamera;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::FieldObjectSeamsOf().FieldModeCamera", cameraOf)) return;
  auto camera = cameraOf();
  if (!camera) return;
  const auto look = Zov::FieldPosition::FromWorldPostion(camera->GetLookPosition());
  Engine::Rect rect = GetRefreshRect(Engine::Vector2{static_cast<float>(look.LocationInSector.x),
                                                     static_cast<float>(look.LocationInSector.y)});
  // The rectangle is in cells of the looked-at sector, the records hold
  // cells of the galaxy: moved by the sector's own cell, they compare alike
  // in every sector, not only in the one at the galaxy's origin.
  rect.x += static_cast<float>(look.SectorLocationInGalaxy.x);
  rect.y += static_cast<float>(look.SectorLocationInGalaxy.y);
  // Registered anew, so what follows the player's guild (a guild building's
  // area) follows the new one; the next pass applies every record in view.
  std::vector<EntityPtr> records;
  // Objects hold their records weakly; the list keeps them alive while the store registers them
  // again.
  for (const auto& [id, object] : s._activatedFieldObjects) {
    auto entity = object ? object->EntityData() : nullptr;
    if (entity && entity->IsContained(rect)) records.push_back(std::move(entity));
  }
  if (auto store = StoreEntities()) store->AddEntities(records);
  // Needed because the records themselves are unchanged: AddFieldObjects would find them equal and
  // skip them.
  s._isUpdateForceInThisFrame = true;
}

// Fleets are dropped as the application pauses; resuming does nothing here.
void Manager::OnApplicationPause(bool pause) {
  if (pause) RemoveAllFleetCarriers();
}

size_t Manager::WaitForLoadCount() { return OS()._waitForLoads.size(); }
size_t Manager::ReservedRequestAreaCount() { return OS()._reservedRequestArea.size(); }
size_t Manager::RefreshAreaCount() { return OS()._refreshAreas.size(); }
// A reference to the live list, which the next request or OnLeave changes.
const std::vector<std::string>& Manager::RefreshedZoneIds() { return OS()._refreshedZoneIds; }
// Counts the objects loaded from the pool so far. Removing an object does not lower it, and a new
// record for an existing object does not raise it.
int64_t Manager::LoadedCount() { return OS().loaded; }

}  // namespace Zov::Scene::Field::Object


