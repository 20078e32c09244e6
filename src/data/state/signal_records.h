#pragma once
// Short-lived signals between parts of the client that do not know each
// other: game modes starting and ending, loading, the main screen shown or
// hidden, game-view input, field selections, module request answers. Each is a
// small record posted through Zov::Data::Manager::UpdateSourceData like any
// server record; its data key is its full type name. The poster sets the
// public fields after construction unless a constructor is given.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/field/field_position.h"
#include "data/records/module_records.h"
#include "data/records/path_records.h"
#include "data/records/source_data.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Zov::Scene::Field::Object {
class IFieldObjectSelectable;
}  // namespace Zov::Scene::Field::Object

namespace Zov::Data::Source {

#define ZOV_SIGNAL_RECORD(Name, FullText)                   \
  struct Name : Zov::Data::SourceData {                     \
    ZOV_RECORD_DECLARE(Name, Zov::Data::SourceData, FullText)       \
  };

// Game modes and scenes.
ZOV_SIGNAL_RECORD(StartMode, "Zov.Data.Source.StartMode")
ZOV_SIGNAL_RECORD(EndMode, "Zov.Data.Source.EndMode")
ZOV_SIGNAL_RECORD(LoadStart, "Zov.Data.Source.LoadStart")
ZOV_SIGNAL_RECORD(LoadEnd, "Zov.Data.Source.LoadEnd")
ZOV_SIGNAL_RECORD(GoToIntroScene, "Zov.Data.Source.GoToIntroScene")
ZOV_SIGNAL_RECORD(GoToPatchScene, "Zov.Data.Source.GoToPatchScene")
ZOV_SIGNAL_RECORD(ApplicationResumed, "Zov.Data.Source.ApplicationResumed")
// Screens.
ZOV_SIGNAL_RECORD(AllPopupClosed, "Zov.Data.Source.AllPopupClosed")
ZOV_SIGNAL_RECORD(LobbyModuleCommandClosed, "Zov.Data.Source.LobbyModuleCommandClosed")
// Posted by nothing; its target exists for the cinematic's listeners.
ZOV_SIGNAL_RECORD(TutorialCinematicEnd, "Zov.Data.Source.TutorialCinematicEnd")
// The field.
ZOV_SIGNAL_RECORD(HideFieldCommand, "Zov.Data.Source.HideFieldCommand")
ZOV_SIGNAL_RECORD(HideFieldSelectMark, "Zov.Data.Source.HideFieldSelectMark")
// The platform purchase layer, after the purchasable item list arrives.
ZOV_SIGNAL_RECORD(NofityPurchaseDataChanged, "Zov.Data.Source.NofityPurchaseDataChanged")

struct ShowMainUi : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ShowMainUi, Zov::Data::SourceData, "Zov.Data.Source.ShowMainUi")
  float Delay = 0.0f;                  // seconds
  std::function<void()> OnFinished;    // run by the listener when the screen is back
};

struct HideMainUi : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(HideMainUi, Zov::Data::SourceData, "Zov.Data.Source.HideMainUi")
  float Delay = 0.0f;
};

struct ViewSectorChanged : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ViewSectorChanged, Zov::Data::SourceData, "Zov.Data.Source.ViewSectorChanged")
  int32_t SectorId = 0;
};

struct FieldCameraLookAtUpdate : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FieldCameraLookAtUpdate, Zov::Data::SourceData, "Zov.Data.Source.FieldCameraLookAtUpdate")
  Engine::Vector3 LookAt;
};

struct InitCamera : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(InitCamera, Zov::Data::SourceData, "Zov.Data.Source.InitCamera")
  Engine::Vector3 WorldPosition;
  Engine::Quaternion WorldRotation;
  float ZoomPivotValue = 0.0f;
};

// The selected field object is not owned by the signal: the field keeps it, and
// may destroy it (a scene change) while a listener still holds the signal, so
// the signal holds a reference that reads as none once the object is gone.
struct ShowFieldCommand : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ShowFieldCommand, Zov::Data::SourceData, "Zov.Data.Source.ShowFieldCommand")
  Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable> Selected;
  std::optional<Zov::FieldPosition> FieldPosition;
};

struct ShowFieldSelectMark : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ShowFieldSelectMark, Zov::Data::SourceData, "Zov.Data.Source.ShowFieldSelectMark")
  Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable> Selected;  // as above
  Zov::FieldPosition FieldPosition;
};

struct AddBattleInEntities : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AddBattleInEntities, Zov::Data::SourceData, "Zov.Data.Source.AddBattleInEntities")
  std::vector<std::shared_ptr<Source::Packet::battle_in_MapEntity>> BattleInMapEntities;
  AddBattleInEntities() = default;
  explicit AddBattleInEntities(const std::vector<std::shared_ptr<Source::Packet::battle_in_MapEntity>>& entities)
      : BattleInMapEntities(entities) {}
};

struct RemoveBattleInEntities : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RemoveBattleInEntities, Zov::Data::SourceData, "Zov.Data.Source.RemoveBattleInEntities")
  std::vector<std::shared_ptr<Source::Packet::battle_in_MapEntity>> BattleInMapEntities;
  RemoveBattleInEntities() = default;
  explicit RemoveBattleInEntities(const std::vector<std::shared_ptr<Source::Packet::battle_in_MapEntity>>& entities)
      : BattleInMapEntities(entities) {}
};

// A map position the player saved: a plain value, not a record.
struct Bookmark {
  int32_t type = 0;
  std::string name;
  int32_t posX = 0;
  int32_t posY = 0;
  // A bookmark is its cell: two bookmarks of one cell are the same bookmark.
  // (A hash of the two coordinates would merge distinct cells, so the pair
  // itself is the identity.)
  bool SamePlace(const Bookmark& other) const { return posX == other.posX && posY == other.posY; }
};

struct AddBookmark : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AddBookmark, Zov::Data::SourceData, "Zov.Data.Source.AddBookmark")
  Source::Bookmark Bookmark;
};

struct DeleteBookmark : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(DeleteBookmark, Zov::Data::SourceData, "Zov.Data.Source.DeleteBookmark")
  Source::Bookmark Bookmark;
};

// Module request answers, posted by the success handlers of the module calls.
#define ZOV_MODULE_SIGNAL_RECORD(Name, FullText)                  \
  struct Name : Zov::Data::SourceData {                           \
    ZOV_RECORD_DECLARE(Name, Zov::Data::SourceData, FullText)             \
    std::shared_ptr<Source::Packet::ModuleBase> ModuleData;       \
    Name() = default;                                             \
    explicit Name(std::shared_ptr<Source::Packet::ModuleBase> m)  \
        : ModuleData(std::move(m)) {}                             \
  };
ZOV_MODULE_SIGNAL_RECORD(ResponseModuleUpgradeRequest, "Zov.Data.Source.ResponseModuleUpgradeRequest")
ZOV_MODULE_SIGNAL_RECORD(ResponseModuleUpgradeComplete, "Zov.Data.Source.ResponseModuleUpgradeComplete")
ZOV_MODULE_SIGNAL_RECORD(ResponseModuleDestroyRequest, "Zov.Data.Source.ResponseModuleDestroyRequest")
ZOV_MODULE_SIGNAL_RECORD(ResponseModuleDestroyComplete, "Zov.Data.Source.ResponseModuleDestroyComplete")
#undef ZOV_MODULE_SIGNAL_RECORD

struct PaidWorkbenchActivated : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PaidWorkbenchActivated, Zov::Data::SourceData, "Zov.Data.Source.PaidWorkbenchActivated")
  int64_t AddedSeconds = 0;
};

struct ItemReward : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ItemReward, Zov::Data::SourceData, "Zov.Data.Source.ItemReward")
  Zov::X::Dict<int32_t> RewardItems;  // item key -> count
};

namespace Lobby {
ZOV_SIGNAL_RECORD(CloseLobbyModuleCommand, "Zov.Data.Source.Lobby.CloseLobbyModuleCommand")
}  // namespace Lobby

// Touches on the game view that hit no 3D interface object.
namespace GameViewInput {
struct Click : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Click, Zov::Data::SourceData, "Zov.Data.Source.GameViewInput.Click")
  Engine::Vector2 TouchPosition;
};
struct DragStart : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(DragStart, Zov::Data::SourceData, "Zov.Data.Source.GameViewInput.DragStart")
  Engine::Vector2 TouchPosition;
};
struct Drag : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Drag, Zov::Data::SourceData, "Zov.Data.Source.GameViewInput.Drag")
  Engine::Vector2 Delta;
  Engine::Vector2 TouchPosition;
};
struct DragEnd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(DragEnd, Zov::Data::SourceData, "Zov.Data.Source.GameViewInput.DragEnd")
  Engine::Vector2 TouchPosition;
};
ZOV_SIGNAL_RECORD(PinchStart, "Zov.Data.Source.GameViewInput.PinchStart")
struct Pinch : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Pinch, Zov::Data::SourceData, "Zov.Data.Source.GameViewInput.Pinch")
  float Delta = 0.0f;
};
ZOV_SIGNAL_RECORD(PinchEnd, "Zov.Data.Source.GameViewInput.PinchEnd")
}  // namespace GameViewInput

#undef ZOV_SIGNAL_RECORD

}  // namespace Zov::Data::Source
