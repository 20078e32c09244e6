/*
 * Runs the galaxy map from a coroutine begin to a synchronous end. The begin waits for the server
 * list, enters the field managers, then registers the store callbacks that drive the mode until
 * its end removes them. Jumps arrive as store changes and become camera moves, built as chains of
 * Rx stages sharing one Move object. `_isReady` holds back shortcut jumps until loading has ended,
 * and Finish is the single exit of a move.
 */
#include "startup/mode/game_mode_field.h"

#include <algorithm>
#include <cctype>

#include "core/field/field_config.h"
#include "core/ui/ui_seam.h"
#include "data/records/map_entity_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/field_targets.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/tutorial.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "display/environment_manager.h"
#include "field/objects/field_object_manager.h"
#include "field/world/sector_manager.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/world_manager.h"
#include "field/world/world_markers.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/preload/loaded_object.h"
#include "startup/mode/scene_transition_config.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_send.h"
#include "data/state/base/radar_data.h"

namespace Zov::Scene::Mode {

namespace {
// The initializer runs the registration during static initialization. The field names are the keys
// under which the mode's template supplies its references, so renaming one here means renaming it
// in the template too.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<GameModeField>(GameModeField::FullName)
      .Inherits<GameMode>()
      .Field("path_manager", &GameModeField::path_manager)
      .Field("select_marker", &GameModeField::select_marker);
  return true;
}();

using LockType = Zov::Scene::Ui::LockType;
// OnBeginMode loads the environment under this key and OnDestroy removes it by the same key, so
// the two must stay equal.
constexpr const char* kFieldGraphicKey = "root_field_graphic";
using Kind = ::BundleDefine::bundleKind;
using SectorFlag = Field::Sector::UpdateFlag;
namespace T = Zov::Data::Target;
namespace Src = Zov::Data::Source;

// Shared way into the store: everything this mode shows or hides on screen by record goes through
// here.
void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
}  // namespace

// Keeps the callback objects for as long as they are registered, because OnEndMode must hand the
// same ones back to remove them. The object exists only between a completed enter and the mode's
// end.
struct GameModeField::Bindings {
  Zov::Data::Callback<T::OnLoadEnd> loadEnd;
  Zov::Data::Callback<T::OnFieldShortcut> shortcut;
  Zov::Data::Callback<T::OnSearchInField> search;
  Zov::Data::Callback<T::OnHideFieldCommand> hideCommand;
  Zov::Data::Callback<T::OnShowFieldSelectMark> showMark;
  Zov::Data::Callback<T::OnHideFieldSelectMark> hideMark;
  Zov::Data::Callback<T::OnApplicationResumed> resumed;
  Zov::Data::Callback<T::RadarApproachList> approaches;
  bool entered = false;
};

// One camera move: its stages' subscriptions and whether its end step ran.
struct GameModeField::Move {
  bool ended = false;
  // The stage callbacks hold the move and the move holds their subscriptions, so it stays alive on
  // its own until Finish disposes the stages.
  Rx::CompositeDisposable stages;
};

GameModeField::GameModeField() = default;
// Copies just the references set by the template. Bindings, camera moves, the pending completion
// and the ready flag belong to one running mode, so a copy starts without them.
GameModeField::GameModeField(const GameModeField& other)
    : GameMode(other), path_manager(other.path_manager), select_marker(other.select_marker) {}
GameModeField::~GameModeField() = default;

// `_environmentManager` is found at run time and is not a registered field, yet it is an object
// reference like the others and has to be visited with them.
void GameModeField::VisitReferences(Engine::ReferenceVisitor& v) {
  GameMode::VisitReferences(v);
  v(path_manager);
  v(select_marker);
  v(_environmentManager);
}

// Looked up afresh on each call. The result is empty without a mode camera or without the
// component on it, so callers test it before use.
Engine::Ref<Display::Camera::SECameraGameMod> GameModeField::FieldCamera() const {
  return mode_camera ? mode_camera->GetComponent<Display::Camera::SECameraGameMod>()
                     : Engine::Ref<Display::Camera::SECameraGameMod>();
}

// Created on first use. Moves are ended with Clear rather than Dispose, since a disposed composite
// would at once dispose whatever is added to it later.
Rx::CompositeDisposable& GameModeField::DisposableCameraMove() {
  if (!_disposableCameraMove) _disposableCameraMove = std::make_unique<Rx::CompositeDisposable>();
  return *_disposableCameraMove;
}

// The subscription belongs to the mode's cancelables and so ends with them. The camera is fetched
// on every fixed step instead of being captured once.
void GameModeField::StartSectorUpdate() {
  Engine::Ref<GameModeField> self(this);
  Cancelables().Add(Rx::EveryFixedUpdate().Subscribe([self](const int64_t&) {
    Field::Sector::Manager::Update(self ? self->FieldCamera() : Engine::Ref<Display::Camera::SECameraGameMod>());
  }));
}

// Suspends at the base begin, at the wait for the server list and at the frame waits near the end.
// The mode can be ended at any of these points, so OnEndMode has to cope with a begin that is only
// partly done.
Engine::Routine GameModeField::OnBeginMode() {
  (void)kTypes;
  Zov::FieldPosition::SetFieldConfig(Zov::FieldConfig::Instance());
  auto camera = FieldCamera();
  if (camera) camera->ResetCamera();
  if (auto initCamera = Zov::Data::Manager::Tutorial::InitCamera()) initCamera->IsUnused = false;
  UI_::OpenField3dUiRoot();
  // Stays false until the OnLoadEnd callback sets it, which holds back any shortcut jump asked for
  // in the meantime.
  _isReady = false;

  // Null means the server list was already in the store. The pointer is tested twice more below:
  // to decide whether to wait, and whether to refresh the list at the end.
  std::shared_ptr<bool> galaxyDone;
  if (Zov::Data::Manager::Field::ServerInfos()->empty()) {
    galaxyDone = std::make_shared<bool>(false);
    // The mode's start waits below for this answer (a failed one too), so it
    // is sent for no frame: an opening that ended must not leave the start
    // waiting for ever.
    Zov::Scene::Ui::SendFor(
        Vantel::Framework::UI::Opening::None(), std::make_shared<Net::Web::Protocol::GalaxyInfoList>(),
        [galaxyDone](Net::Web::Protocol::GalaxyInfoList&) { *galaxyDone = true; }, nullptr, nullptr,
        LockType::Delayed);
  }
  // The request for the list is already under way here, so its answer can arrive while the base
  // mode begins.
  Engine::Routine base = GameMode::OnBeginMode();
  co_await std::move(base);

  auto resources = Assetbundle::ResourceManager::Instance();
  resources->LoadBundleSync(Kind::fieldobjects);
  resources->LoadBundleSync(Kind::mapdata);
  if (galaxyDone) {
    std::function<bool()> answered = [galaxyDone] { return *galaxyDone; };
    Engine::WaitUntil untilAnswered(answered);
    co_await untilAnswered;
  }

  // The list is read from the store again after the wait, so an answer that arrived meanwhile is
  // included.
  Field::Sector::Manager::BuildGalaxy(*Zov::Data::Manager::Field::ServerInfos());
  Field::Sector::Manager::OnEnter();
  const auto station = Zov::Data::Manager::Common::Station();
  if (station) {
    // A station whose sector has no row in the server table builds no sector, but the camera still
    // moves to the station.
    if (const auto* row = Table::Manager::server_list.GetItem(station->Position().SectorId)) {
      Field::Sector::Manager::BuildSector(row->KEY, row->SectorFieldPosition());
    }
    if (camera) camera->MoveToTarget(station->CenterPosition(), false);
  }
  // A shortcut set before this mode began raises no callback here, as none is registered yet, so
  // it is picked up directly. `_isReady` is still false, so the jump waits for the end of loading.
  if (Zov::Data::Manager::Field::Shortcut()->IsOn()) OnRecvWorldShortcutInfo();

  Field::Object::Manager::OnEnter();
  Field::WorldManager::OnEnter();
  // Found on the first begin and then kept: OnEndMode only hides the environment, so a later begin
  // of the same mode object just shows it again.
  if (!_environmentManager) {
    // The environment is a preloaded object: one per scene, kept in the registry.
    auto graphic = Zov::Scene::PreLoad::LoadedObject::Get(Kind::scene_gamemodefield, kFieldGraphicKey,
                                                          kFieldGraphicKey, transform());
    if (graphic) _environmentManager = graphic->GetComponent<Zov::Scene::EnvironmentManager>();
  }
  if (_environmentManager) {
    _environmentManager->sceneObject()->SetActive(true);
    _environmentManager->OnEnter();
  }
  Field::Object::Fleet::FieldFleetManager::OnEnter();
  Field::Battle::Manager::OnEnterGameModeField();
  StartSectorUpdate();

  // A guild id of 0 counts as having no guild. The stored flags are wrapped in the same kind of
  // notice that adds map entities, so three flags become one notice with three entities.
  if (auto guild = Zov::Data::Manager::Guild::MyGuild(); guild && guild->guild_id != 0) {
    auto notice = std::make_shared<Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    notice->seq_id = 0;
    if (auto flags = Zov::Data::Manager::Field::GuildFlags()) {
      for (const auto& flag : flags->GuildFlagList) {
        notice->entities.push_back(std::make_shared<Src::Packet::guildflag_MapEntity>(flag));
      }
    }
    Post({notice});
  }

  // The callback registered below reports later changes, so the list already in the store is
  // applied once by hand.
  OnApproachList(Zov::Data::Manager::Common::ApproachInfo());
  _fieldBindings = std::make_unique<Bindings>();
  // Nothing suspends between the first manager's OnEnter and this line, so either all of them were
  // entered and this is set, or none was. A co_await added in between would let the mode end with
  // managers entered but never left.
  _fieldBindings->entered = true;
  Engine::Ref<GameModeField> self(this);
  auto& b = *_fieldBindings;
  b.loadEnd = Zov::Data::MakeCallback<T::OnLoadEnd>([self](const std::shared_ptr<T::OnLoadEnd>&) {
    if (self) self->_isReady = true;
  });
  b.shortcut = Zov::Data::MakeCallback<T::OnFieldShortcut>([self](const std::shared_ptr<T::OnFieldShortcut>& t) {
    // A change that leaves the shortcut off, such as one that was cleared, starts no jump.
    if (self && t && t->IsOn()) self->OnRecvWorldShortcutInfo();
  });
  b.search = Zov::Data::MakeCallback<T::OnSearchInField>([self](const std::shared_ptr<T::OnSearchInField>& t) {
    if (self) self->OnSearch(t);
  });
  b.hideCommand = Zov::Data::MakeCallback<T::OnHideFieldCommand>([self](const std::shared_ptr<T::OnHideFieldCommand>&) {
    if (!self) return;
    // Closing the command menu also releases the camera from a fleet it follows. The entity move
    // below relies on this when it decides whether to post the hide command.
    if (auto camera = self->FieldCamera()) camera->SetFollowTarget(nullptr);
  });
  b.showMark = Zov::Data::MakeCallback<T::OnShowFieldSelectMark>(
      [self](const std::shared_ptr<T::OnShowFieldSelectMark>& t) {
        if (!self || !self->select_marker || !t || !t->Data()) return;
        const auto& record = *t->Data();
        // A selected object takes precedence over a cell, and a negative sector id means there is
        // no cell either. The cell's position is its corner, so half a grid step centres the
        // marker: with a grid size of 10, x 100 and z 200 become 105 and 205.
        if (record.Selected) {
          self->select_marker->Show(record.Selected);
        } else if (record.FieldPosition.SectorId >= 0) {
          const auto p = record.FieldPosition.WorldPosition;
          const float half = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.5f;
          self->select_marker->Show(Engine::Vector3(p.x + half, p.y, p.z + half), 1);
        }
      });
  b.hideMark = Zov::Data::MakeCallback<T::OnHideFieldSelectMark>(
      [self](const std::shared_ptr<T::OnHideFieldSelectMark>&) {
        if (self && self->select_marker) self->select_marker->Hide();
      });
  b.resumed = Zov::Data::MakeCallback<T::OnApplicationResumed>([self](const std::shared_ptr<T::OnApplicationResumed>&) {
    // The pause disposed the sector update with the mode's subscriptions.
    if (self) self->StartSectorUpdate();
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnLoadEnd>(b.loadEnd);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnFieldShortcut>(b.shortcut);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnSearchInField>(b.search);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnHideFieldCommand>(b.hideCommand);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnShowFieldSelectMark>(b.showMark);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnHideFieldSelectMark>(b.hideMark);
  b.approaches = Zov::Data::MakeCallback<T::RadarApproachList>(
      [](const std::shared_ptr<T::RadarApproachList>& list) { OnApproachList(list); });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnApplicationResumed>(b.resumed);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::RadarApproachList>(b.approaches);

  // The argument `false` picks the values for the galaxy map rather than the home base. Without a
  // config the defaults apply, and a count of 0 skips the wait.
  const int frames = GameModeManager::SceneTransitionConfig()
                         ? GameModeManager::SceneTransitionConfig()->ValuesFor(false).FrameCountForWaitForLoad
                         : SceneTransitionConfigValues().FrameCountForWaitForLoad;
  for (int i = 0; i < frames; ++i) co_await Engine::WaitForNextFrame{};
  using Zov::Data::Local::Trigger::TriggerType::TriggerLocated;
  Trigger::Trigger::Update(std::make_shared<TriggerLocated>("Field"));
  Zov::Startup::RunReport::Step("trigger Field");
  // A list that was already stored may be old, so it is refreshed without a lock and without
  // waiting. When the list was requested above, a second request is not sent.
  if (!galaxyDone) Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GalaxyInfoList>(), LockType::None);
}

void GameModeField::OnEndMode() {
  _isReady = false;
  if (_environmentManager) {
    _environmentManager->OnLeave();
    _environmentManager->sceneObject()->SetActive(false);
  }
  // Read before the bindings are reset below. A mode ended while still waiting for the server list
  // has no bindings, so it skips the leave calls for managers it never entered.
  const bool entered = _fieldBindings && _fieldBindings->entered;
  if (_fieldBindings) {
    auto& b = *_fieldBindings;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnLoadEnd>(b.loadEnd);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnFieldShortcut>(b.shortcut);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnSearchInField>(b.search);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnHideFieldCommand>(b.hideCommand);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnShowFieldSelectMark>(b.showMark);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnHideFieldSelectMark>(b.hideMark);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnApplicationResumed>(b.resumed);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::RadarApproachList>(b.approaches);
    _fieldBindings.reset();
  }
  // Ends a move under way through the entry made by BeginMove: its completion runs and the lock
  // comes down here, while the sector manager is still entered.
  if (_disposableCameraMove) _disposableCameraMove->Clear();
  if (entered) {
    // Battle and fleets were entered last and are left first; the sector manager was entered first
    // and is left last.
    Field::Battle::Manager::OnLeaveGameModeField();
    Field::Object::Fleet::FieldFleetManager::OnLeave();
    Field::Object::Manager::OnLeave();
    Field::WorldManager::OnLeave();
    Field::Sector::Manager::OnLeave();
    if (auto view = Zov::Data::Manager::Field::ViewSector()) view->SectorId = -1;
  }
  GameMode::OnEndMode();
}

// The environment is parented to this object and goes with it (a scene
// switch below 3100 MB of memory destroys it): its entry goes too, so the next
// field mode loads it again instead of finding a dead entry.
void GameModeField::OnDestroy() {
  GameMode::OnDestroy();
  Zov::Scene::PreLoad::LoadedObject::Remove(kFieldGraphicKey);
}

// The completion waits in a single slot until a camera move ends or a search finds nothing. A
// later request puts its own completion in that slot.
void GameModeField::SendShortCut(int32_t, int32_t posX, int32_t posY, const std::string& entityId,
                                 std::function<void()> onComplete) {
  _onSelectFieldPositionComplete = std::move(onComplete);
  Net::Socket::Manager::SendShortCut(posX, posY, entityId);
}

// Searches outward from the station's cell. Without a station the cell is 0, 0, and a missing
// coordinate counts as 0, so a location of {120} searches from 120, 0.
void GameModeField::SendSearch(const std::string& mainType, int32_t level, const std::string& subType,
                               std::function<void()> onComplete) {
  _onSelectFieldPositionComplete = std::move(onComplete);
  const auto station = Zov::Data::Manager::Common::Station();
  const auto cell = station ? station->location : std::vector<int32_t>{0, 0};
  const int32_t x = cell.size() > 0 ? cell[0] : 0;
  const int32_t y = cell.size() > 1 ? cell[1] : 0;
  // An empty sub type, or "none" in any letter case, sends no resource type.
  std::string lower = subType;
  // The cast to unsigned char is needed because tolower is undefined for negative char values. The
  // lowered copy serves only the comparison: "None" is sent as an empty string, while other names
  // keep their case.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Net::Socket::Manager::SendMapSearch(x, y, level, mainType, lower == "none" ? std::string() : subType);
}

void GameModeField::SetCameraFollowTarget(std::shared_ptr<Display::Camera::IFollowable> path) {
  if (auto camera = FieldCamera()) camera->SetFollowTarget(std::move(path));
}

// The shortcut is read when the jump runs, not when it is announced, so a jump that waited uses
// the latest one.
void GameModeField::OnRecvWorldShortcutInfo() {
  Engine::Ref<GameModeField> self(this);
  auto jump = [self] {
    if (!self) return;
    auto shortcut = Zov::Data::Manager::Field::Shortcut();
    // With a delay of 0 the marking stage is skipped and the menu opens as soon as the glide ends.
    self->SmoothMoveAndSelectTarget(shortcut->Location, shortcut->Entity, 0.5f, 0.0f, true);
    shortcut->Clear();
  };
  if (_isReady) {
    jump();
    return;
  }
  // Checks once per frame and ends after the first hit. The wait belongs to the mode's
  // cancelables, so it is dropped together with them.
  Cancelables().Add(Rx::EveryUpdate()
                        .Where([self](const int64_t&) { return self && self->_isReady; })
                        .First()
                        .Subscribe([jump](const int64_t&) { jump(); }));
}

// A hit is marked for 0.75 seconds before its menu opens, and the move's end runs the completion.
// A miss starts no move, so the completion has to be run here.
void GameModeField::OnSearch(const std::shared_ptr<Zov::Data::Target::OnSearchInField>& search) {
  if (search && search->Entity) {
    SmoothMoveAndSelectTarget(search->Entity, 0.5f, 0.75f, true);
    return;
  }
  Post({std::make_shared<Src::HideFieldCommand>()});
  // The slot is emptied before the call, because the completion may send a new request that fills
  // it again. Clearing it afterwards would lose that new completion, and a moved-from
  // std::function is not guaranteed to be empty.
  auto complete = std::move(_onSelectFieldPositionComplete);
  _onSelectFieldPositionComplete = nullptr;
  if (complete) complete();
  UI_::ShowToastMessage(Extension::ToLocalize(kSearchNotFoundText));
}

std::shared_ptr<GameModeField::Move> GameModeField::BeginMove() {
  auto move = std::make_shared<Move>();
  Engine::Ref<GameModeField> self(this);
  // The composite keeps its entry until the next Clear, even after the move has ended. A strong
  // pointer there would keep the finished move alive that long; a weak one simply finds nothing.
  std::weak_ptr<Move> weak = move;
  // Disposing the move (a new move, the mode's end) ends it like its last stage.
  DisposableCameraMove().Add(Rx::Disposable::Create([self, weak] {
    if (auto held = weak.lock()) Finish(held, self);
  }));
  return move;
}

// Serves both kinds of move, so it switches both flags on although the cell form switches only one
// off. The lock is lowered last, so the completion still runs under it.
void GameModeField::OnCameraMoveComplete() {
  Field::Sector::Manager::UpdateFlagOn(SectorFlag::Object);
  Field::Sector::Manager::UpdateFlagOn(SectorFlag::SyncServer);
  auto complete = std::move(_onSelectFieldPositionComplete);
  _onSelectFieldPositionComplete = nullptr;
  if (complete) complete();
  Zov::Scene::Ui::Helper::DeactivateLock();
}

void GameModeField::SmoothMoveAndSelectTarget(const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& entity,
                                              float moveDuration, float delay, bool isSelectTarget) {
  if (!entity) return;
  // Must come before the lock and the flags. Clearing ends an earlier move, which lowers the lock
  // and restores the flags, and would undo this move's settings if it ran after them.
  DisposableCameraMove().Clear();
  Zov::Scene::Ui::Helper::ActivateLock(LockType::WithoutUi);
  Field::Sector::Manager::UpdateFlagOff(SectorFlag::Object);
  Field::Sector::Manager::UpdateFlagOff(SectorFlag::SyncServer);
  auto move = BeginMove();
  // Stages refer to the object by id and look it up again, since it may leave the map while the
  // camera glides or the mark is shown.
  const std::string id = entity->id;
  const bool isFleetCarrier = entity->type == "path";
  // An entity that has no object on the map yet gets one now, so that the search at the end of
  // this method has something to find.
  if (!Field::Object::Manager::Find(id)) Field::Object::Manager::AddFieldObjects({entity}, false);
  Engine::Ref<GameModeField> self(this);

  // An object that is found but not selectable, or not meant to be selected, posts nothing; a
  // vanished one has its mark removed. Each path ends the move.
  auto finalStage = [self, move, isSelectTarget](Engine::Ref<Field::Object::FieldObject> found) {
    if (found && isSelectTarget && found->IsSelectable()) {
      auto command = std::make_shared<Src::ShowFieldCommand>();
      command->Selected = found;
      Post({command});
    } else if (!found) {
      Post({std::make_shared<Src::HideFieldSelectMark>()});
    }
    Finish(move, self);
  };
  auto markStage = [move, id, delay, finalStage] {
    auto found = Field::Object::Manager::Find(id).As<Field::Object::FieldObject>();
    if (!found || delay <= 0) {
      finalStage(found);
      return;
    }
    if (found->IsSelectable()) {
      auto mark = std::make_shared<Src::ShowFieldSelectMark>();
      mark->Selected = found;
      Post({mark});
    }
    move->stages.Add(Rx::Timer(delay).Subscribe([id, finalStage](const int64_t&) {
      finalStage(Field::Object::Manager::Find(id).As<Field::Object::FieldObject>());
    }));
  };
  // Runs once the object is found and picks the glide. The hide command is left out when the
  // camera already follows this object, because that command would drop the follow target.
  auto cameraStage = [self, move, isFleetCarrier, moveDuration, markStage](const Engine::Ref<Engine::Component>& found) {
    auto object = found.As<Field::Object::FieldObject>();
    if (!object || !self) {
      Finish(move, self);
      return;
    }
    auto camera = self->FieldCamera();
    const auto followed = camera ? camera->FollowTarget() : nullptr;
    const bool isFollowed = followed && followed->FollowPivot() == object->FollowPivot();
    if (!isFollowed || !camera) Post({std::make_shared<Src::HideFieldCommand>()});
    Rx::Observable<Rx::Unit> glide;
    // With no camera, or a carrier already followed, there is nothing to glide to. A value that is
    // delivered at once stands in, so the later stages run the same way.
    if (!camera || (isFleetCarrier && isFollowed)) {
      glide = Rx::Return(Rx::Unit{});
    } else if (!isFleetCarrier) {
      // A fixed object is approached by its position, whereas a carrier moves, so the branch below
      // passes its pivot transform instead.
      glide = camera->SmoothMoveToTargetObservable(object->FollowPivot()->position(), moveDuration);
    } else {
      glide = camera->SmoothMoveToTargetObservable(object->FollowPivot(), moveDuration);
    }
    // Last lets a glide report several values on the way while the next stage starts just once, at
    // its end.
    move->stages.Add(glide.Last().Subscribe([markStage](const Rx::Unit&) { markStage(); }));
  };
  // Time-out for an object that is never found or a glide that never ends. A search hit allows 0.5
  // + 0.75 + 2 = 3.25 seconds, a shortcut 2.5, after which the lock is lowered anyway.
  move->stages.Add(Rx::Timer(moveDuration + delay + 2.0f).Subscribe([self, move](const int64_t&) { Finish(move, self); }));
  move->stages.Add(Field::Object::Manager::ObservableFind(id).First().Subscribe(cameraStage));
}

void GameModeField::SmoothMoveAndSelectTarget(const Zov::FieldPosition& location, float moveDuration,
                                              bool isSelectTarget) {
  // Comes before the lock for the same reason as in the entity form. A location without a sector
  // still ends the earlier move and closes the menu, but raises no lock.
  DisposableCameraMove().Clear();
  Post({std::make_shared<Src::HideFieldCommand>()});
  if (location.SectorId < 0) return;
  Zov::Scene::Ui::Helper::ActivateLock(LockType::WithoutUi);
  Field::Sector::Manager::UpdateFlagOff(SectorFlag::SyncServer);
  auto move = BeginMove();
  Engine::Ref<GameModeField> self(this);
  auto camera = FieldCamera();
  auto glide = camera ? camera->SmoothMoveToTargetObservable(location.WorldPosition, moveDuration)
                      : Rx::Return(Rx::Unit{});
  move->stages.Add(glide.Last().Subscribe([self, move, location, moveDuration, isSelectTarget](const Rx::Unit&) {
    // Waits for `moveDuration` once more after the glide, so with 0.5 the menu opens about one
    // second after the start.
    move->stages.Add(Rx::Timer(moveDuration).Subscribe([self, move, location, isSelectTarget](const int64_t&) {
      if (isSelectTarget) {
        auto command = std::make_shared<Src::ShowFieldCommand>();
        command->FieldPosition = location;
        Post({command});
      }
      Finish(move, self);
    }));
  }));
}

// With neither an entity nor a location nothing happens, and a move under way goes on.
void GameModeField::SmoothMoveAndSelectTarget(const std::optional<Zov::FieldPosition>& location,
                                              const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& entity,
                                              float moveDuration, float delay, bool isSelectTarget) {
  if (entity) {
    SmoothMoveAndSelectTarget(entity, moveDuration, delay, isSelectTarget);
  } else if (location) {
    SmoothMoveAndSelectTarget(*location, moveDuration, isSelectTarget);
  }
}

void GameModeField::Finish(const std::shared_ptr<Move>& move, const Engine::Ref<GameModeField>& self) {
  if (move->ended) return;
  // Set before anything else, because the completion may start another move, whose Clear reaches
  // this function again for the same move. The stages are disposed before the end step so that no
  // late timer or glide can still act.
  move->ended = true;
  move->stages.Dispose();
  if (self) self->OnCameraMoveComplete();
}

}  // namespace Zov::Scene::Mode
