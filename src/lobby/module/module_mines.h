#pragma once
// Resource mines on their platforms. A platform opens once, by the condition
// of its `platform` row, and carries four slots; each slot shows a mine
// object of the resource it produces, or a cover when it is empty. Mine
// objects come from one pool per resource type, shared by every platform.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "lobby/module/module_fix.h"

namespace Vantel::Framework {
template <class T, class>
class PooledObject;
}

namespace Zov::Data::Source::Packet {
struct mine_module;
}
namespace Zov::Data::Target {
class MineGatherNotify;
}
namespace Zov::Net::Web::Protocol {
class MinePlatformUnlock;
}
namespace Vantel::Framework::UI {
class UiFrame;
}

namespace Zov::Scene::Lobby::Module {

using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;

class ModuleMineSlot : public ModuleFix {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleMineSlot";
  ModuleMineSlot() = default;
  ModuleMineSlot(const ModuleMineSlot& other) : ModuleFix(other), resourceType(other.resourceType) {}

  // Set on the template.
  Zov::Data::EResourceType resourceType = Zov::Data::EResourceType::none;
  Zov::Data::EResourceType ResourceType() const { return resourceType; }

  // Producing (Work) or full (Working) while idle.
  ModuleState NextStateByModuleData() override;
  // A mine is pooled by resource, not loaded by name: it registers nothing.
  void AddToLoadedModules() override {}
  void MineBuild(const std::string& resource_type, bool isUseGold);
  void MineDestory(bool isUseGold);
  // An empty slot's choice of resource, over the slot.
  static constexpr const char* kSelectMineTypeClass = "Zov.Scene.Ui.Content.Lobby.UiLobbyHudSelectMineType";
  void OpenSelectMineType();
  static constexpr const char* kBuffEffect = "fx_lobby_module_item_speedup_e01";
  // The base's refresh, then the production-boost effect: shown while the
  // mine has a boost and runs no task.
  void RefreshModule() override;
  // The base's, then the mine listens for gathering notices.
  void Initalize(const std::string& moduleId) override;
  // The boost effect back to its pool, the notices unheard, an open resource
  // choice closed, then the base's.
  void Clear() override;
  bool IsBuffEffectShown() const { return static_cast<bool>(_buffEffect); }
  // The rise of the gathered amount over the mine.
  static constexpr const char* kGatherEffect = "fx_ui_lobby_resources_get_e01";
  // One device notification for all mines: it fires when the last one is full.
  static const int32_t _mineFullNotificationId;
  static constexpr int32_t kTextMineFullTitle = 300368;
  static constexpr int32_t kTextMineFullMessage = 300383;
  static constexpr int32_t kMineFullShortcut = 2000118;
  // A gathering that took from this mine: its amount rises over the mine and
  // the mine shows its completion.
  void OnMineGatherNotify(const std::shared_ptr<Zov::Data::Target::MineGatherNotify>& notice);
  // The resource alarm switched off: the mine-full notification is cancelled.
  static void OnUpdateOption();

 protected:
  // Its removal, else the collect badge.
  Engine::Ref<BaseStateIcon> OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) override;
  // An empty slot asks which resource to build (that choice is the
  // home-base HUD's); a built mine opens its ring unless a free completion acts.
  void SelectInternal(bool isOpenCommand) override;
  void SetHudContents(UiLobbyModuleCommand& ring) override;
  void SetExtraHudContents(UiLobbyModuleCommand& ring) override;

 private:
  void ReturnBuffEffect();
  // The mine-full notification again, at the time the last mine fills.
  static void ScheduleMineFullNotification();
  // A gathering that took from this mine shows its completion.
  struct GatherSignal;
  std::shared_ptr<GatherSignal> _gatherSignal;
  std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>> _buffEffect;
  // The resource choice while it is open, and its close listener.
  void OpendHudForUiEvent();
  Engine::Ref<Vantel::Framework::UI::UiFrame> _selectMineTypeHud;
  uint64_t _selectMineTypeListener = 0;
};

class ModuleMinePlatform : public ModuleFixFake {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.ModuleMinePlatform";
  static constexpr int32_t _maxSlotCount = 4;
  static constexpr const char* _slotPivotName = "pivot_slot";
  struct Slot {
    int32_t SlotNumber = 0;
    Zov::Data::EResourceType ResourceType = Zov::Data::EResourceType::none;
    Engine::Ref<Engine::Transform> SlotPivot;
    Engine::Ref<ModuleMineSlot> PooledMineSlot;
  };

  ModuleMinePlatform() = default;
  ModuleMinePlatform(const ModuleMinePlatform& other)
      : ModuleFixFake(other), platformNumber(other.platformNumber), PivotsTransform(other.PivotsTransform) {}
  ~ModuleMinePlatform() override;

  // Set on the template.
  int32_t platformNumber = 0;
  Engine::Ref<Engine::Transform> PivotsTransform;

  // The mine object of the slot for the resource: the one it shows, else a
  // fresh one from the pool (one of another resource goes back); none for a
  // slot the platform does not have.
  Engine::Ref<ModuleMineSlot> GetMineSlot(int32_t slotNumber, Zov::Data::EResourceType resourceType);
  // Shows the mine of the record in its slot and binds it under its id.
  void AddMine(const std::shared_ptr<Zov::Data::Source::Packet::mine_module>& record);
  // Asks the server to open the platform; one its row opens by a quest shows
  // that quest's popup instead.
  void UnLockModule();
  static constexpr const char* kMissionPlatformPopup = "Zov.Scene.Ui.Content.Mission.UiPopupMissionPlatform";
  const std::vector<Slot>& Slots() const { return _slots; }
  // The platform's unlock condition: the level of a module type.
  ModuleState NextStateByUnlockCondition() override;
  // Registered under its number ("mineplatform_2"), which the loader and
  // the opening cinematic look it up by.
  void AddToLoadedModules() override;
  // Empties the shared pool (the home base is released).
  static void ClearMineSlotPool();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A built platform takes no taps; a locked one with its data asks to open.
  void SelectInternal(bool isOpenCommand) override;

 private:
  // The finished unlock (success only): the platform refreshed, then each mine it sent.
  void OnReceiveModuleUnLock(Net::Web::Protocol::MinePlatformUnlock& call);
  void AddMineSlotToPool(Slot& slot, const Engine::Ref<ModuleMineSlot>& mine);
  std::string PlatformKey() const;
  std::vector<Slot> _slots;
};

// The mine objects standing spare, by resource type (tests and the release
// of the home base read it).
size_t SpareMineSlotCount(Zov::Data::EResourceType resourceType);

}  // namespace Zov::Scene::Lobby::Module
