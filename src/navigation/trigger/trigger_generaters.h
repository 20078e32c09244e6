#pragma once
// The generators of the client: they watch the client data store and report
// facts by themselves, first the current state while they are made, then on
// every change of what they watch (most only when the reported value
// changes). Their subscriptions end with them; a store reset leaves them
// subscribed to discarded containers, so they report nothing until the next
// sector login makes them anew.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/state/target_data.h"
#include "navigation/trigger/trigger_generater_group.h"
#include "navigation/trigger/trigger_type.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {
class ModuleData;
class DataTask;
class Resources;
class Inventory;
class WorkBenchData;
class TaskCreateNotify;
class TaskDestroyNotify;
class ChapterMissionInfo;
class OnResponseModuleUpgradeRequest;
class OnResponseModuleUpgradeComplete;
class OnResponseModuleDestroyRequest;
class OnResponseModuleDestroyComplete;
namespace DataMail {
class TargetCategory;
}  // namespace DataMail
namespace DataHero {
class HeroList;
}  // namespace DataHero
}  // namespace Zov::Data::Target

namespace Zov::Trigger::Generater {

// The name of a module in trigger targets: its type name; a mine's resource
// type name; a mine platform's type name directly followed by its number.
std::string ModuleTriggerName(const Data::Target::ModuleData& module);

// Speed-up chances of tasks: ship builds, repairs and research under way.
class GeneraterActivatedByTask : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterActivatedByTask";
  GeneraterActivatedByTask();
  ~GeneraterActivatedByTask() override;
  std::string Name() const override { return kClassName; }
  // Ends every subscription and watch (also called at application quit).
  void Teardown();

 private:
  void OnTaskCreate(const std::shared_ptr<Data::Target::TaskCreateNotify>& notice);
  void OnTaskDestroy(const std::shared_ptr<Data::Target::TaskDestroyNotify>& notice);

  bool _isApplicationQuit = false;
  bool _tornDown = false;
  uint64_t _quitListener = 0;
  // Task id to the completion watch of a ship build under way.
  std::map<std::string, Rx::Disposable> _disposables;
  Data::Callback<Data::Target::TaskCreateNotify> _onCreate;
  Data::Callback<Data::Target::TaskDestroyNotify> _onDestroy;
};

// The state of every story chapter and of the current chapter's missions.
// Nothing is reported before the chapter missions first change.
class GeneraterChapterState : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterChapterState";
  GeneraterChapterState();
  ~GeneraterChapterState() override;
  std::string Name() const override { return kClassName; }
  void Teardown();

 private:
  void OnChange(const std::shared_ptr<Data::Target::ChapterMissionInfo>& missions);

  bool _isApplicationQuit = false;
  bool _tornDown = false;
  uint64_t _quitListener = 0;
  std::map<int32_t, Data::Local::Trigger::TriggerType::TriggerChapterState::ChpaterState> _triggerChapterStates;
  std::map<int32_t, Data::Local::Trigger::TriggerType::TriggerMissionState::MissionState> _chapterMissionStates;
  Data::Callback<Data::Target::ChapterMissionInfo> _callback;
};

// Whether some captain can rise a star and whether experience items can be used.
class GeneraterActivatedHeroStarUp : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterActivatedHeroStarUp";
  // The item that gives captains experience.
  static constexpr int32_t kExperienceItem = 1302;
  GeneraterActivatedHeroStarUp();
  ~GeneraterActivatedHeroStarUp() override;
  std::string Name() const override { return kClassName; }
  void Teardown();
  void Refresh(bool isResetData);

 private:
  bool _isApplicationQuit = false;
  bool _tornDown = false;
  uint64_t _quitListener = 0;
  bool _canUpgradeStar = false;
  bool _canUseExperience = false;
  Data::Callback<Data::Target::DataHero::HeroList> _onHeroes;
  Data::Callback<Data::Target::Inventory> _onInventory;
};

// New unread mail per category.
class GeneraterMailCategoryData : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterMailCategoryData";
  GeneraterMailCategoryData();
  ~GeneraterMailCategoryData() override;
  std::string Name() const override { return kClassName; }

 private:
  void OnChange(const std::shared_ptr<Data::Target::DataMail::TargetCategory>& categories);
  std::map<std::string, int32_t> _categoryUnreadMailCount;
  Data::Callback<Data::Target::DataMail::TargetCategory> _callback;
};

// Levels, upgrades, activation and construction states of the modules.
class GeneraterModuleData : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterModuleData";
  GeneraterModuleData();
  ~GeneraterModuleData() override;
  std::string Name() const override { return kClassName; }

  void Refresh(const std::shared_ptr<Data::Target::ModuleData>& module);
  void Active(const std::shared_ptr<Data::Target::ModuleData>& module);
  void RefreshModuleState(const std::shared_ptr<Data::Target::ModuleData>& module);

 private:
  void RefreshByModuleId(const std::string& moduleId);
  void RefreshAllModuleStates();

  std::map<std::string, Data::Local::Trigger::TriggerType::TriggerModuleState::ModuleState> _moduleStates;
  // One callback per module type: a callback is forgotten at its first removal.
  std::map<Data::EModuleType, Data::Callback<Data::Target::ModuleData>> _moduleCallbacks;
  Data::Callback<Data::Target::OnResponseModuleUpgradeRequest> _onUpgradeRequest;
  Data::Callback<Data::Target::OnResponseModuleUpgradeComplete> _onUpgradeComplete;
  Data::Callback<Data::Target::OnResponseModuleDestroyRequest> _onDestroyRequest;
  Data::Callback<Data::Target::OnResponseModuleDestroyComplete> _onDestroyComplete;
};

// Whether mines of each basic resource hold enough to be collected; the
// computation runs at most once a second however often mines change.
class GeneraterMineModuleData : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterMineModuleData";
  GeneraterMineModuleData();
  ~GeneraterMineModuleData() override;
  std::string Name() const override { return kClassName; }

  // Mineral, metal, gas and silver: some mine of the resource is filled to at
  // least 1 or above "MINE_GET_RESOURCE_RATE" percent of what it can store.
  static std::map<Data::EResourceType, bool> ComputeMineStatus();

 private:
  void OnMineModuleUpdate();
  void OnMinePlatformModuleUpdate();

  std::map<Data::EResourceType, bool> _mineModuleStatus;
  // The pending delayed computation; empty when none is.
  Rx::Disposable _cancelable;
  Data::Callback<Data::Target::ModuleData> _onMine;
  Data::Callback<Data::Target::ModuleData> _onPlatform;
};

// Whether the held resources pay each module's next upgrade.
class GeneraterResourcesData : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterResourcesData";
  GeneraterResourcesData();
  ~GeneraterResourcesData() override;
  std::string Name() const override { return kClassName; }

 private:
  void Report();
  Data::Callback<Data::Target::Resources> _callback;
};

// The construction units: whether the paid one is up, and which running
// construction or removal could still be sped up (not yet in its free time).
class GeneraterWorkBenchData : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterWorkBenchData";
  GeneraterWorkBenchData();
  ~GeneraterWorkBenchData() override;
  std::string Name() const override { return kClassName; }
  void Refresh(const std::shared_ptr<Data::Target::WorkBenchData>& workbench);

 private:
  Rx::Disposable _dronActivatedDisposable;
  // Work-bench timer key (as its number) to the free-time watch of its slot.
  std::map<int32_t, Rx::Disposable> _canUseEccelDisposables;
  Data::Callback<Data::Target::WorkBenchData> _callback;
};

// Reports the starting facts of the closes and switches that conditions wait
// for: every listed page closed, every listed effect switched off.
class GeneraterUI : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterUI";
  GeneraterUI();
  std::string Name() const override { return kClassName; }
};

// Enters the generator classes in the program's generator list, in the order
// they are made (the sector login calls it before `Trigger::StartGenerater`).
void RegisterBuiltInGeneraters();

}  // namespace Zov::Trigger::Generater
