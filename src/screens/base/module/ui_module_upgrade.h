#pragma once
// The module upgrade page: raises one module of the home base by one level,
// or builds a new mine of a chosen resource. It shows the goal level, the
// next level's features, the conditions, the build time and two buttons
// (upgrade in time through a build queue, or at once for gold), checks the
// conditions in a fixed order before anything is sent, and asks before gold
// is spent. Open it as content with the module's data: the page binds itself
// to the module its content names, and openers may call SetContent again.
#include <cstdint>
#include <memory>
#include <string>

#include "core/util/scene/find_scene_object.h"
#include "ui/framework/ui_page_for_zov.h"
#include "data/tables/module_row_ref.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Data {
enum class EModuleType : int32_t;
enum class EResourceType : int32_t;
}  // namespace Zov::Data
namespace Zov::Data::Target {
class ModuleData;
class WorkBenchData;
class WorkBenchSlotTask;
}  // namespace Zov::Data::Target
namespace Zov::Table {
class IModuleCommonTableItem;
}

namespace Zov::Scene::Ui::Content::Module {

class UiModuleFeature;
class UiModuleUpgradeCondition;

class UiModuleUpgrade : public Zov::Scene::Ui::UiPageForZov,
                        public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::ButtonModuleUpgrade> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.UiModuleUpgrade";
  // Refusals, captions and box texts.
  static constexpr int32_t kTextMineMax = 106038;
  static constexpr int32_t kTextNotAllowed = 102590;
  static constexpr int32_t kTextNeedModule = 101913;
  static constexpr int32_t kTextNeedItem = 102915;
  static constexpr int32_t kTextQueuesBusy = 101958;
  static constexpr int32_t kTextGoldConfirm = 101779;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextShieldWarning = 104776;
  static constexpr int32_t kTextGoalMax = 101702;
  static constexpr int32_t kTextGoal = 101937;
  static constexpr int32_t kTextMaxLevel = 102647;
  static constexpr int32_t kTextUpgrade = 100100;
  static constexpr int32_t kTextBuild = 100102;
  static constexpr int32_t kTextFree = 102187;
  static constexpr int32_t kTextCondition = 101664;
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kSoundUpgrade = 303034;
  static constexpr int32_t kSoundClose = 301003;

  UiModuleUpgrade();
  UiModuleUpgrade(const UiModuleUpgrade& other);
  ~UiModuleUpgrade() override;

  // ---- widgets ----
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Widget> widgetPivotForceEffect, widgetPivotExpEffect;
  Engine::Ref<UiModuleFeature> uiframeUiModuleFeature;
  Engine::Ref<Widgets::Label> labelMaxLevel;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<UiModuleUpgradeCondition> uiframeUiModuleUpgradeCondition;
  Engine::Ref<Widgets::Grid> gridButtons;
  Engine::Ref<Widgets::Button> buttonUpgradeGold;
  Engine::Ref<Widgets::Label> labelUpgradeGoldNeed, labelUpgradeGold;
  Engine::Ref<Widgets::Button> buttonUpgrade;
  Engine::Ref<Widgets::Label> labelUpgradeTime, labelUpgrade;

  // ---- state ----
  const std::shared_ptr<Data::Target::ModuleData>& ModuleData() const { return _moduleData; }
  void ModuleData(const std::shared_ptr<Data::Target::ModuleData>& value);
  Data::EModuleType ModuleType() const;
  std::string ModuleId() const;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, bool isBuildMine,
                  Data::EResourceType resourceType);
  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& data);
  // The content shell's module (and resource, for a new mine) binds the page.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void Refresh();
  void ClickUpgradeInTime();
  void ClickUpgradeUseGold(int32_t needGold);
  void ClickUpgrade(bool isUseGold, int32_t needGold);
  bool IsUpgradeButtonEnable(bool isUseGold) const;
  void SendModuleUpgrade(bool isUsingGold);
  void OnClickWorkbenchSlot(const std::shared_ptr<Data::Target::WorkBenchSlotTask>& slot, bool isFreeTime);
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void UpdateTriggerUpgradeUi(const std::shared_ptr<Data::Target::ModuleData>& data, bool value);
  void UpdateTriggerUpgradeUiGuide(bool value);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnTop() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;

 private:
  void RefreshQueueSlot();
  void RefreshContents();
  void RefreshButtons();
  void SetButtonsEnabled();
  void OnCompleteUpgrade(bool isUsingGold, bool success);
  void ReloadModule();
  void OnUpgradeCompleted(const std::string& moduleId, int32_t level);
  void OnUpdateModuleData(const std::shared_ptr<Data::Target::ModuleData>& data);

  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  Table::ModuleRowRef<Table::IModuleCommonTableItem> _moduleTableItem;
  Table::ModuleRowRef<Table::IModuleCommonTableItem> _moduleNextLevelTableItem;
  bool _isBuildMine = false;
  Data::EResourceType _mineResourceType{};
  std::shared_ptr<Data::Target::WorkBenchData> _workBenchData;
  std::shared_ptr<Vantel::Utility::ITimer> _upgradeTimer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableTimer;
  // The per-module change callback while a module is bound.
  std::shared_ptr<const std::function<void(const std::shared_ptr<Data::Target::ModuleData>&)>> _moduleCallback;
  std::string _boundModuleId;
  bool _freeCaptionShown = false;
};

}  // namespace Zov::Scene::Ui::Content::Module
