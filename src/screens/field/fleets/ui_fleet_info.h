#pragma once
// What sits in fleets on the galaxy map: the list of every fleet on one
// fleet path (a popup of rows that grow with their captains and ships), one
// fleet's captains and ships framed inside another popup, and the fleet row
// of the pirate resource base with its arrival countdown and fold-out ships.
// Ship rows are pooled per view and only hidden, never destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/x/xui_table_view.h"

class XUIToggleButton;
namespace Widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class Fleet;
}
namespace Zov::Data::Source::Packet {
struct FleetInfo;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content::Module::ControlCenter {
class UiAssembleCaptainInfo;
class UiAssembleShipInfo;
}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter

namespace Zov::Scene::Ui::Content::Field {

using CaptainRow = Module::ControlCenter::UiAssembleCaptainInfo;
using ShipRow = Module::ControlCenter::UiAssembleShipInfo;

class UiFrameFleetInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFrameFleetInfo";
  UiFrameFleetInfo() = default;
  // Settings only: a copy holds no ship rows.
  UiFrameFleetInfo(const UiFrameFleetInfo& other);

  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Table> ScrollTable;
  Engine::Ref<CaptainRow> CaptainMain;
  Engine::Ref<CaptainRow> CaptainSub;
  Engine::Ref<ShipRow> SampleShip;
  std::vector<Engine::Ref<ShipRow>> ShipInfoList;

  Engine::Ref<UiFrameFleetInfo> SetParent(const Engine::Ref<Engine::Component>& parent);
  Engine::Ref<UiFrameFleetInfo> SetFleetInfo(const Data::Target::Fleet& fleet);
  Engine::Ref<ShipRow> NewShip();
  void ClearAll();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

namespace Popup {

class UiPopupFieldFleetInfoItem : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupFieldFleetInfoItem";
  static constexpr int kDefaultShipRowHeight = 120;
  UiPopupFieldFleetInfoItem() = default;
  // Settings only: a copy holds no ship rows.
  UiPopupFieldFleetInfoItem(const UiPopupFieldFleetInfoItem& other);

  Engine::Ref<Widgets::Label> labelUserName;
  Engine::Ref<Widgets::Table> tableUserInfo;
  Engine::Ref<Widgets::Widget> widgetCaptainInfo;
  Engine::Ref<CaptainRow> captainMain;
  Engine::Ref<CaptainRow> captainSub;
  Engine::Ref<Widgets::Table> tableShipInfo;
  Engine::Ref<ShipRow> sampleShipInfo;
  Engine::Ref<Widgets::Widget> widgetRoot;
  int widgetRootHeightOrigin = 0;
  bool needReposition = false;
  std::vector<Engine::Ref<ShipRow>> ship_list;

  void SetContent(const Data::Target::Fleet& fleet);
  Engine::Ref<ShipRow> NewShip();
  void Reposition();
  void OnRemove() override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};

// One fleet of the pirate resource base: owner, ship total, the countdown of
// an outbound fleet, and a ship grid that folds out with its toggle.
class UiFrameFleetInfoItem : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiFrameFleetInfoItem";
  static constexpr int32_t kTextShipCount = 102584;
  static constexpr int32_t kTextState = 102975;
  UiFrameFleetInfoItem() = default;
  // Settings only: a copy holds no ship rows or timer.
  UiFrameFleetInfoItem(const UiFrameFleetInfoItem& other);
  ~UiFrameFleetInfoItem() override;

  Engine::Ref<UiCommanderProfile> ProfileCommander;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Label> LabelStaticShipCount;
  Engine::Ref<Widgets::Label> LabelShipCount;
  Engine::Ref<Widgets::Label> LabelState;
  Engine::Ref<Widgets::Label> LabelTime;
  Engine::Ref<XUIToggleButton> toggleArrow;
  Engine::Ref<Widgets::Grid> GridMain;
  Engine::Ref<CaptainRow> MainCaptain;
  Engine::Ref<CaptainRow> SubCaptain;
  Engine::Ref<ShipRow> sampleShip;
  std::vector<Engine::Ref<ShipRow>> _pooledShipList;

  // The callback is required: the owner's list re-lays itself on a fold.
  Engine::Ref<UiFrameFleetInfoItem> Set(const Data::Source::Packet::FleetInfo& fleetInfo,
                                        std::function<void()> callbackToggleChange);
  void ClearAll();
  void OnRemove() override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void StopTimer();
  Vantel::Utility::ITimerPtr remain_timer;
  Rx::Disposable _disposableUpdate;
  Rx::Disposable _disposableEnd;
};

class UiPopupFieldFleetInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupFieldFleetInfo";
  static constexpr int32_t kTextTitle = 103027;
  static constexpr int32_t kTextConfirm = 101656;
  UiPopupFieldFleetInfo() = default;
  UiPopupFieldFleetInfo(const UiPopupFieldFleetInfo& other) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<XUITableView> tableViewFleetInfo;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  void InitializePage() override;
  void OnSleep() override;
  void SetContent(const std::vector<std::shared_ptr<Data::Target::Fleet>>& fleets);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Popup
}  // namespace Zov::Scene::Ui::Content::Field
