#pragma once
// The plate over one home-base module: its name and level, the construction
// plan with the first unmet unlock condition while it is not built, a mark
// when an upgrade could start now, one countdown row per running task (and
// for ships housed in the shelter), and a gauge while a wreck is cleared.
// The module object opens one plate per HUD anchor; from then on the plate
// keeps itself current from the data store.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "platform/engine/component.h"
#include "ui/widgets/world/ui_hud.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data {
enum class EModuleType : int32_t;
enum class eTurret_Type : int32_t;
}
namespace Zov::Data::Target {
class DataTaskBase;
class ModuleData;
}  // namespace Zov::Data::Target
namespace Rx {
class CompositeDisposable;
class Disposable;
}  // namespace Rx

namespace Zov::Scene::Ui::Content::Lobby {

// One countdown row of the plate.
class UiLobbyModuleHudTask : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleHudTask";
  UiLobbyModuleHudTask();
  UiLobbyModuleHudTask(const UiLobbyModuleHudTask& other);
  ~UiLobbyModuleHudTask() override;

  Engine::Ref<Widgets::Sprite> TaskIcon;
  Engine::Ref<Widgets::Label> TimerLabel;
  Engine::Ref<Engine::Transform> TaskDescriptionParent;
  Engine::Ref<Widgets::Label> TaskDescriptionLabel;

  // A row for the countdown of `key`; `onEnd` runs when that countdown ends.
  void Set(TaskTimerKey key, std::function<void()> onEnd, const std::string& iconSprite,
           const std::string& description);
  // A row for a task of the module: icon and description by the task's kind.
  void Set(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData,
           const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task, std::function<void()> onEnd);
  // Follows the key's countdown again (nothing without one).
  void Refresh();
  // Stops following; the key becomes None.
  void Clear();
  TaskTimerKey Key() const { return _timerKey; }

  // The icon and description of a task row, by the task's kind.
  static std::string IconOf(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData,
                            const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  TaskTimerKey _timerKey = TaskTimerKey::None;
  std::function<void()> _onEnd;
  std::shared_ptr<Rx::CompositeDisposable> _subscriptions;
};

class UiLobbyModuleHud : public UiHud {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleHud";
  // The object template of a row, in the UI frame assets.
  static constexpr const char* kTaskTemplate = "ui_frame/UiLobbyModuleHudTask";
  static constexpr int32_t kTextUnlockCondition = 100097;
  static constexpr int32_t kTextFakeUnlockLevel = 103113;

  UiLobbyModuleHud();
  UiLobbyModuleHud(const UiLobbyModuleHud& other);
  ~UiLobbyModuleHud() override;

  Engine::Ref<Widgets::Widget> widgetTableRoot;
  Engine::Ref<Widgets::Table> tableContent;
  Engine::Ref<Widgets::Sprite> SpriteEventLocked;
  Engine::Ref<Widgets::Widget> widgetTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelNames;
  Engine::Ref<Widgets::Widget> widgetLevel;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetUpgradeAvailable;
  Engine::Ref<Widgets::Widget> widgetConstructionPlan;
  Engine::Ref<Widgets::Label> labelUnlockCondition;
  Engine::Ref<Widgets::Label> labelConstructEnable;
  Engine::Ref<Widgets::Widget> widgetWreckGauge;
  Engine::Ref<Widgets::Sprite> spriteWreckGaugeFill;

  void Set(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset, const std::string& moduleId);
  // Only the countdown of one turret ability of the turret module of that
  // id: its active time, else its cool-down; no row while it does neither.
  void SetTurret(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset,
                 const std::string& moduleId, Zov::Data::eTurret_Type turretType);
  // Only the gauge, filled over `duration` seconds.
  void SetWreck(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset, float duration);
  void Refresh();

  Zov::Data::EModuleType ModuleType() const;
  std::string ModuleId() const;
  const std::shared_ptr<Zov::Data::Target::ModuleData>& ModuleData() const { return _moduleData; }
  // Whether the module wants its plate and no wreck gauge runs.
  bool IsShow() const;
  // The rows in the table's order (task rows, then timer rows).
  size_t TaskRowCount() const { return _taskRows.size(); }
  size_t TimerRowCount() const { return _timerRows.size(); }
  Engine::Ref<UiLobbyModuleHudTask> TaskRow(const std::string& taskId) const;
  Engine::Ref<UiLobbyModuleHudTask> TimerRow(TaskTimerKey key) const;
  Zov::Data::EModuleType ModuleTypeForBuildCondition() const { return _buildConditionType; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void SetModuleData(std::shared_ptr<Zov::Data::Target::ModuleData> data);
  void StopWatchingCondition();
  void RefreshModuleInfo();
  void RefreshUpgradeMark();
  void RebuildTaskRows();
  void RebuildTimerRows();
  void ApplyShelter();
  void ReorderRows();
  Engine::Ref<UiLobbyModuleHudTask> TakeRow();
  void CreateTaskRow(const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);
  bool RemoveTaskRow(const std::string& taskId);
  void CreateTimerRow(TaskTimerKey key, const std::string& icon, const std::string& description);
  bool RemoveTimerRow(TaskTimerKey key);
  // Clears the row, parks it and queues it for the next plate.
  void GiveBackRow(const Engine::Ref<UiLobbyModuleHudTask>& row);
  void ReleaseTaskRows();
  void ReleaseTimerRows();
  void ReleaseRows();
  void OnClosed();

  std::map<std::string, Engine::Ref<UiLobbyModuleHudTask>> _taskRows;
  std::map<TaskTimerKey, Engine::Ref<UiLobbyModuleHudTask>> _timerRows;
  std::shared_ptr<Zov::Data::Target::ModuleData> _moduleData;
  Zov::Data::EModuleType _buildConditionType{};
  std::shared_ptr<Rx::Disposable> _wreckGauge;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Lobby
