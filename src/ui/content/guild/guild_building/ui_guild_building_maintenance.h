#pragma once
// The guild repair dock for one member: how many of the member's ships wait
// in the dock against its capacity, or the repair that runs and when it
// ends; and the popup of a running repair, which counts down to its end and
// finishes it at once for gold.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <utility>
#include <map>
#include <string>

#include "core/time/itimer.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Engine {
class Component;
}
class XUIButton;
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class GuildMaintenanceInfo;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

// The repair dock page chooses its ships with the fleet screens' formation
// widget, a rung above this library; the start-up wiring installs the way to
// drive the one the page's template holds.
// What the dock page asks of its chooser: the ships it offers (ship key,
// count) in the chooser's own order, the chosen counts, and its change and
// scrap notices.
class MaintenanceShipChooser {
 public:
  using Entry = std::pair<int32_t, int32_t>;
  virtual ~MaintenanceShipChooser() = default;
  // Offers `ships` (the chooser sorts them and clears every chosen count)
  // with at most `limit` chosen in all.
  virtual void Initialize(std::vector<Entry> ships, int32_t limit) = 0;
  virtual std::vector<Entry> Entries() const = 0;
  virtual std::map<int32_t, int32_t> Formation() const = 0;
  virtual int32_t TotalCount() const = 0;
  // Each count clamped to what its entry holds.
  virtual void SetFormation(const std::map<int32_t, int32_t>& formation) = 0;
  virtual void SelectClear() = 0;
  // Types in list order, each with all its ships, up to the limit.
  virtual void MakeDefaultFormation() = 0;
  // Called with the new total after each accepted change; empty to stop.
  virtual void SetOnChanged(std::function<void(int32_t)> listener) = 0;
  // An entry's scrap button: (ship key, the entry's count); empty to stop.
  virtual void SetOnRemove(std::function<void(int32_t, int32_t)> handler) = 0;
};

struct MaintenanceSeams {
  // The chooser behind `component` (the formation widget of the page's
  // template), or none when it is not one.
  std::function<std::unique_ptr<MaintenanceShipChooser>(const Engine::Ref<Engine::Component>& component)> ShipChooser;
};

MaintenanceSeams& MaintenanceSeamsOf();

class UiGuildBuildingMaintenance : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingMaintenance";
  static constexpr int32_t kTextTitle = 102955;
  static constexpr int32_t kTextRepairDone = 300364;
  static constexpr int32_t kTextNothingChosen = 102986;
  static constexpr int32_t kTextNotice = 101671;
  static constexpr int32_t kTextPointsShort = 103367;
  static constexpr int32_t kTextToResearch = 101854;
  static constexpr int32_t kTextScrap = 103330;
  // Where the player earns guild points (a row of the shortcut table).
  static constexpr int32_t kShortcutEarnPoints = 3002101;
  enum class ESelect : int32_t { SelectLimit = 0, SelectAll = 1, DeselectAll = 2 };

  UiGuildBuildingMaintenance();
  // Settings only: a copy holds no subscription.
  UiGuildBuildingMaintenance(const UiGuildBuildingMaintenance& other);
  ~UiGuildBuildingMaintenance() override;

  Engine::Ref<Widgets::Label> LabelStaticRequireShip;
  Engine::Ref<Widgets::Label> LabelRequireShip;
  Engine::Ref<Widgets::Label> LabelStaticSelectShip;
  Engine::Ref<Widgets::Label> LabelSelectShip;
  // The formation widget of the fleet screens.
  Engine::Ref<Engine::Component> UiShipList;
  Engine::Ref<Widgets::Label> LabelEmpty;
  Engine::Ref<Widgets::Label> LabelConditionTitle;
  Engine::Ref<Widgets::Widget> InfoNeedPoint;
  Engine::Ref<Widgets::Label> LabelNeedPoint;
  Engine::Ref<Widgets::Widget> IconCheck;
  Engine::Ref<XUIButton> BtnSelect;
  Engine::Ref<Widgets::Widget> InfoRepairing;
  Engine::Ref<Widgets::Label> LabelCompleteLeftTime;
  Engine::Ref<Widgets::Grid> GridButton;
  Engine::Ref<XUIButton> BtnFastup;
  Engine::Ref<XUIButton> BtnRepair;
  Engine::Ref<XUIButton> BtnComplete;

  ESelect select_mode = ESelect::SelectLimit;
  int64_t accept_current = 0;
  int32_t accept_capacity = 0;
  std::string targetId;

  // The dock by its map entity id; shows the member's dock state.
  void SetContent(const std::string& dockId);
  void RefreshShipList(const std::shared_ptr<Data::Target::GuildMaintenanceInfo>& state);
  void RefreshSelectList();
  void RefreshInfo();
  // The guild points the chosen ships cost: count times grade, summed.
  int64_t CalcTotalNeedGuildPoint() const;
  void OnClickButtonSelect();
  void OnChangeSelectMode(ESelect mode);
  void OnChangeShipListStatus(int32_t total);
  void OnClickRemove(int32_t shipKey, int32_t count);
  void OnClickButtonRepair();
  void OnClickButtonComplete();
  void OnDisuseShip(int32_t shipKey, int32_t count);

  void OnWakeUp() override;
  void OnSleep() override;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  MaintenanceShipChooser* Chooser();
  // Repairs the chosen ships with guild points, or at once for gold.
  void SendRepair(bool useGold);
  void OnClickFastup();
  Data::Callback<Data::Target::GuildMaintenanceInfo> _stateChanged;
  std::shared_ptr<Data::Target::GuildMaintenanceInfo> _state;
  std::unique_ptr<MaintenanceShipChooser> _chooser;
  // Figures of the last RefreshInfo, which the buttons act on.
  int64_t _needPoint = 0;
  int64_t _fastupCost = 0;
};

class UiPopupGuildMaintenance : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiPopupGuildMaintenance";
  static constexpr int32_t kTextTitle = 102955;
  static constexpr int32_t kTextStatus = 102958;
  static constexpr int32_t kTextShips = 103937;
  static constexpr int32_t kTextFinish = 100288;

  UiPopupGuildMaintenance() = default;
  // Settings only: a copy holds no timer.
  UiPopupGuildMaintenance(const UiPopupGuildMaintenance& other);
  ~UiPopupGuildMaintenance() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelStaticStatus;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Label> labelStaticRepairShip;
  Engine::Ref<Widgets::Label> labelShipCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonComplete;
  Engine::Ref<Widgets::Label> labelComplete;
  Engine::Ref<Widgets::Label> labelNeedCash;
  Engine::Ref<Widgets::Sprite> spriteCredit;

  // A repair ending at `endTime` (epoch seconds) of `shipCount` ships;
  // `finish` completes it for gold.
  Engine::Ref<UiPopupGuildMaintenance> SetContents(int64_t endTime, int64_t shipCount, std::function<void()> finish);
  // The gold the rest of the repair costs now.
  int32_t FinishCost() const;

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  void ShowRemaining();
  Vantel::Utility::ITimerPtr repair_timer;
  Rx::CompositeDisposable disposables;
  std::function<void()> _finish;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
