#pragma once
// The information popup of an occupied pirate resource base: level, name,
// cell, the owner guild and the amount left. For the player's own guild it
// also counts the amount down while open, shows the player's own mined amount
// and speed and the guild's fleets at the base with their ship total, and
// calls the player's mining fleet home; for another guild it estimates the
// amount left from the mining speed and invites to scout.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

class XUITableView;
namespace Widgets {
class Button;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct FleetInfo;
struct GatherInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Data::Target {
class TargetPirateResourcePlanetFleetInfo;
}
namespace Zov::Scene::Field::Object {
class FixedFieldObjectBase;
class PirateResourceBase;
}  // namespace Zov::Scene::Field::Object

namespace Zov::Scene::Ui::Content::Field::Popup {

class UiPopupPirateResourceBaseInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupPirateResourceBaseInfo";
  static constexpr int32_t kTextNoData = 100190;
  static constexpr int32_t kTextReturnTitle = 101671;
  static constexpr int32_t kTextReturnMessage = 102191;

  UiPopupPirateResourceBaseInfo() = default;
  // Settings only: a copy holds no timer or subscriptions.
  UiPopupPirateResourceBaseInfo(const UiPopupPirateResourceBaseInfo& other);
  ~UiPopupPirateResourceBaseInfo() override;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<Widgets::Button> ButtonClose;
  Engine::Ref<Widgets::Label> LabelLevel;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Label> LabelCoordinate;
  Engine::Ref<Widgets::Sprite> IconGuildmark;
  Engine::Ref<Widgets::Label> LabelStaticGuildName;
  Engine::Ref<Widgets::Label> LabelGuildName;
  Engine::Ref<Widgets::Table> TableMain;
  Engine::Ref<Widgets::Widget> WidgetResourceAmount;
  Engine::Ref<Widgets::Label> LabelStaticAmount;
  Engine::Ref<Widgets::Label> LabelAmount;
  Engine::Ref<Widgets::Widget> WidgetMining;
  Engine::Ref<Widgets::Label> LabelStaticMining;
  Engine::Ref<Widgets::Label> LabelMining;
  Engine::Ref<Widgets::Widget> WidgetMiningSpeed;
  Engine::Ref<Widgets::Label> LabelStaticMiningSpeed;
  Engine::Ref<Widgets::Label> LabelMiningSpeed;
  Engine::Ref<Widgets::Widget> WidgetFleetCount;
  Engine::Ref<Widgets::Label> LabelStaticFleetCount;
  Engine::Ref<Widgets::Label> LabelFleetCount;
  Engine::Ref<Widgets::Label> LabelTitleFleetInfo;
  Engine::Ref<XUITableView> Scrollview;
  Engine::Ref<Widgets::Label> LabelScoutEnemy;
  Engine::Ref<Widgets::Button> ButtonConfirm;
  Engine::Ref<Widgets::Label> LabelConfirm;
  Engine::Ref<Widgets::Button> ButtonReturn;
  Engine::Ref<Widgets::Label> LabelReturn;

  Engine::Ref<UiPopupPirateResourceBaseInfo> SetContent(const Engine::Ref<Scene::Field::Object::PirateResourceBase>& base);
  // The own guild's countdown; without a base the popup closes.
  Engine::Ref<UiPopupPirateResourceBaseInfo> SetMiningInfo(
      const Engine::Ref<Scene::Field::Object::PirateResourceBase>& base, int64_t startTime, int64_t endTime,
      const Data::Source::Packet::GatherInfo* myGatherInfo, float miningSpeed);
  // One row per fleet, added to those shown; the member count is not shown.
  Engine::Ref<UiPopupPirateResourceBaseInfo> SetFleetListInfo(
      int32_t maxMemberCount, int32_t maxShipCount,
      const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets);

  // Opens the popup over a base after the server told its fleets: the
  // header for every base, the countdown, mining lines and fleets for the
  // player's own guild's.
  static void OpenFor(const Engine::Ref<Scene::Field::Object::FixedFieldObjectBase>& base, int32_t maxMemberCount,
                      int32_t maxShipCount, const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets);

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  void OnTimerUpdate(const Vantel::Utility::ITimerPtr& timer);

  Vantel::Utility::ITimerPtr _remain_timer;
  Rx::Disposable _disposableUpdate;
  Engine::Ref<Scene::Field::Object::PirateResourceBase> _base;
  float _miningSpeed = 0.0f;
  std::shared_ptr<Data::Source::Packet::GatherInfo> _myGatherInfo;
  Data::Callback<Data::Target::TargetPirateResourcePlanetFleetInfo> _fleetInfoChanged;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
