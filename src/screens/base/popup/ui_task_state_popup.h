#pragma once
// The home base's side panel of everything running or waiting: fleets out in
// the field, the two build queues, ship production, research, ship repair,
// manufacture, the shelter, the turrets, guild duties and rewards to collect.
// Each section folds; each row shows a countdown or a state and, where there
// is something to do, one button that closes the panel (it slides out) and
// takes the player there. The panel slides in from the left edge.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
class TweenPosition;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class Fleet;
class ModuleData;
class OnAddFieldEntities;
class TaskCreateNotify;
class TaskDestroyNotify;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui {
class IEventHandler;
}
namespace Zov::Scene::Ui::Content {
class UiFleetIcon;
}

namespace Zov::Scene::Ui::Content::Popup::TaskState {

class UiTaskStatePopup;
struct UiTaskStateItemData;

// One row of a section.
class UiTaskStateItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.TaskState.UiTaskStateItem";
  enum class IconType : int32_t { Default = 0, Warnning = 1, Fleet = 2, Slot = 3 };

  UiTaskStateItem();
  UiTaskStateItem(const UiTaskStateItem& other);
  ~UiTaskStateItem() override;

  Engine::Ref<Widgets::Table> tableContent;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Sprite> spriteIconSlot;
  Engine::Ref<Widgets::Label> labelSlotNumber;
  Engine::Ref<Widgets::Sprite> spriteIconFleet;
  Engine::Ref<Widgets::Sprite> spriteIconWarn;
  Engine::Ref<Widgets::Sprite> spriteIconDefault;
  Engine::Ref<UiFleetIcon> uiframeFleetIcon;
  Engine::Ref<Widgets::Sprite> spriteSubCaptainRoot;
  Engine::Ref<Widgets::Sprite> spriteSubCaptainIcon;
  Engine::Ref<Widgets::Widget> widgetIconRoot;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Widget> widgetComplete;
  Engine::Ref<Widgets::Label> labelComplete;
  Engine::Ref<Widgets::Label> labelTimer;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAction;
  Engine::Ref<Widgets::Label> labelAction;
  Engine::Ref<Widgets::Sprite> spriteRedDot;

  Engine::Ref<UiTaskStateItem> SetContent(const UiTaskStateItemData& data);
  Engine::Ref<UiTaskStateItem> SetContent(IconType iconType, const std::string& iconSpriteName,
                                          const std::string& iconString, const std::string& description,
                                          const std::string& timerText, const Vantel::Utility::ITimerPtr& timer,
                                          const std::string& buttonLabel, std::function<void()> buttonAction,
                                          std::function<void()> onTimerEnd, bool isRedDot);
  Engine::Ref<UiTaskStateItem> SetFleet(const std::shared_ptr<Zov::Data::Target::Fleet>& fleet);
  void Type(IconType type);
  bool IsActivate() const { return _isActivate; }
  void IsActivate(bool value);
  void OnAddFieldEntities(const std::shared_ptr<Zov::Data::Target::OnAddFieldEntities>& notice);
  const std::string& FleetId() const { return _fleetId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopFieldEntities();
  void StartFieldEntities();
  // Shows the countdown of `_timer` and follows it; nothing without one.
  void StartCountdown();
  bool _isActivate = false;
  std::string _fleetId;
  // The countdown the row shows, kept so that a row hidden with its folded
  // section and shown again follows it once more.
  Vantel::Utility::ITimerPtr _timer;
  std::function<void()> _onTimerEnd;
  bool _timerEndRun = false;
  Rx::CompositeDisposable _cancelables;
  std::shared_ptr<Zov::Scene::Ui::IEventHandler> _fieldEntities;
};

// What one row shows.
struct UiTaskStateItemData {
  UiTaskStateItem::IconType IconType = UiTaskStateItem::IconType::Default;
  std::string iconSpriteName;
  std::string iconString;
  std::string name;
  std::string timerText;
  Vantel::Utility::ITimerPtr timer;
  std::shared_ptr<Zov::Data::Target::Fleet> fleet;
  std::string buttonLabel;
  std::function<void()> buttonAction;
  bool IsRedDot = false;
  std::function<void()> OnTimerEnd;
  // The button first closes the panel, then runs `action`.
  void SetButtonAction(const Engine::Ref<UiTaskStatePopup>& popup, std::function<void()> action);
};

// One foldable section.
class UiTaskStateTitle : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.TaskState.UiTaskStateTitle";
  UiTaskStateTitle();
  UiTaskStateTitle(const UiTaskStateTitle& other);
  ~UiTaskStateTitle() override;

  Engine::Ref<Widgets::Widget> widgetTitle;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFlipItems;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetItemRoot;
  Engine::Ref<Widgets::Table> tableItemRoot;
  Engine::Ref<UiTaskStateItem> uiframeTaskstateitem;

  Engine::Ref<UiTaskStateTitle> SetContent(const std::string& title, std::function<void()> onReposition,
                                           const std::vector<UiTaskStateItemData>& items);
  void OnToggleChange(bool on);
  // The rows made so far (the template first); the first `ActiveCount` show.
  const std::vector<Engine::Ref<UiTaskStateItem>>& Items() const { return _items; }
  size_t ActiveCount() const { return _activeCount; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsureSetUp();
  std::vector<Engine::Ref<UiTaskStateItem>> _items;
  size_t _activeCount = 0;
  std::function<void()> _onReposition;
  bool _setUp = false;
};

class UiTaskStatePopup : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.TaskState.UiTaskStatePopup";
  // The colour of the not-built text.
  static constexpr const char* _disableColorCode = "fa6d51";
  static constexpr int32_t kTextTitle = 102076;
  static constexpr int32_t kTextFleet = 102078, kTextWorkbench = 102077, kTextProduceShip = 100683;
  static constexpr int32_t kTextTechResearch = 100818, kTextMaintenance = 100005, kTextManufacture = 100004;
  static constexpr int32_t kTextShelter = 102591, kTextTurret = 100011, kTextGuild = 100366, kTextReward = 103304;

  UiTaskStatePopup();
  UiTaskStatePopup(const UiTaskStatePopup& other);
  ~UiTaskStatePopup() override;

  Engine::Ref<Widgets::TweenPosition> tweenpositionRoot;
  Engine::Ref<Widgets::ScrollView> uiscrollviewState;
  Engine::Ref<Widgets::Widget> widget;
  Engine::Ref<Widgets::Table> tableStateRoot;
  Engine::Ref<UiTaskStateTitle> uiframeTaskstatetitle;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonSide;

  Engine::Ref<UiTaskStateTitle> StateFleet, StateProduceShip, StateTechResearch, StateShelter, StateMaintenance,
      StateManufacture, StateTurret, StateGuild, StateReward;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  // Slides out first; the popup closes when the slide ends.
  bool Close() override;
  bool Back() override;

  void UpdateFleet();
  void UpdateWorkbench();
  void UpdateProduceShip();
  void UpdateTechResearch();
  void UpdateMaintenance();
  void UpdateManufacture();
  void UpdateShelter();
  void UpdateTurret();
  void UpdateGuild();
  void UpdateReward();

  // Selects the module's object in the home base, with its ring when asked.
  static void GoToModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& module, bool isOpenCommand);
  // The action of a row for a module not built yet.
  static void ConstructModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);

  void OpenPanel();
  void ClosePanel();
  bool IsSliding() const { return _disposableOpenPanel || _disposableClosePanel; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Bindings;
  void OnOpenedPanel();
  void OnClosedPanel();
  void ResetScrollPosition();
  void RepositionStateRootTable();
  // The change handlers while the panel is open: each rebuilds the section
  // its record feeds.
  void OnTaskCreate(const std::shared_ptr<Zov::Data::Target::TaskCreateNotify>& notice);
  void OnTaskDestroy(const std::shared_ptr<Zov::Data::Target::TaskDestroyNotify>& notice);
  void OnUpdateFieldSlot();
  void OnUpdateShelterShipData();
  void OnUpdateManufactureModule();
  void OnUpdateTurretModule();
  void OnUpdateExchangeModule();
  void OnTaskChange(int32_t taskType);
  UiTaskStateItemData NotBuiltRow(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void ShowSection(const Engine::Ref<UiTaskStateTitle>& section, bool show);
  Engine::Ref<UiTaskStateTitle> Section(const Engine::Ref<UiTaskStateTitle>& section, int32_t title,
                                        const std::vector<UiTaskStateItemData>& rows);
  void StopLocalTimers();

  Rx::Disposable _disposableOpenPanel;
  Rx::Disposable _disposableClosePanel;
  Engine::Ref<Engine::Transform> _tweenTransform;
  Engine::Ref<Widgets::Widget> _tweenWidget;
  Vantel::Utility::ITimerPtr _guildTimer;
  Vantel::Utility::ITimerPtr _supplyTimer;
  std::vector<Vantel::Utility::ITimerPtr> _turretCooltimeTimer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  // A watch per section that waits for a countdown to cross a line.
  Rx::CompositeDisposable _workbenchWatch;
  std::unique_ptr<Bindings> _bindings;
  bool _closing = false;
};

// Registers the panel, its sections and rows for the templates (once).
void RegisterTaskStateFrames();
// The rows' and sections' part of it.
void RegisterTaskStateRows();

}  // namespace Zov::Scene::Ui::Content::Popup::TaskState
