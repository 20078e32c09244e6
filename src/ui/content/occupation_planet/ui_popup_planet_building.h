#pragma once
// The two popups of a building on an occupation planet's site. The
// information popup shows a building kind with its three abilities and, when
// opened for a site, places the building for guild points. The status popup
// shows one building: its durability and cell, the countdown to its
// completion while it is built, the fleets stationed there, and the buttons
// that send a fleet, call the own fleet back or retrieve the building.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
class XUIButton;
class XUITableView;
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct FleetInfo;
}

namespace Zov::Scene::Ui::Content::OccupationPlanet {

class UiPopupPlanetBuildingInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiPopupPlanetBuildingInfo";
  static constexpr int32_t kTextPlace = 100938;
  static constexpr int32_t kTextInfoTitle = 103027;
  static constexpr int32_t kTextDescription = 105266;
  static constexpr int32_t kTextNoPoints = 103706;

  UiPopupPlanetBuildingInfo() = default;
  UiPopupPlanetBuildingInfo(const UiPopupPlanetBuildingInfo&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDesc;
  std::vector<Engine::Ref<Widgets::Widget>> widgetAbility;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteAbilityIcon;
  std::vector<Engine::Ref<Widgets::Label>> labelAbilityName;
  std::vector<Engine::Ref<Widgets::Label>> labelAbilityDesc;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPlace;
  Engine::Ref<Widgets::Label> labelPlace;
  Engine::Ref<Widgets::Label> labelGuildPoint;

  // With a site's entity id the popup places the building there; with an
  // empty one it only informs.
  Engine::Ref<UiPopupPlanetBuildingInfo> SetContents(int32_t buildingKey, const std::string& entityId);
  Engine::Ref<UiPopupPlanetBuildingInfo> SetContents(int32_t buildingKey) { return SetContents(buildingKey, ""); }
  // Slot 0 to 2 from a skill_planet_building row; nothing without the row.
  void SetSkillInfo(int32_t index, int32_t skillKey);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupPlanetBuildingStatus : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiPopupPlanetBuildingStatus";
  static constexpr int32_t kTextTitle = 102084;
  static constexpr int32_t kTextDurability = 101939;
  static constexpr int32_t kTextCoordinates = 100019;
  static constexpr int32_t kTextCompletion = 102924;
  static constexpr int32_t kTextExtra1 = 102925;
  static constexpr int32_t kTextExtra2 = 102926;
  static constexpr int32_t kTextRetrieve = 102247;
  static constexpr int32_t kTextEmpty = 102927;
  static constexpr int32_t kTextConfirm = 100102;
  static constexpr int32_t kTextReturn = 103048;
  static constexpr int32_t kTextRetrieveAsk = 105267;
  static constexpr int32_t kTextFleetStatus = 102252;
  static constexpr int32_t kTextSendHomeAsk = 101019;

  UiPopupPlanetBuildingStatus() = default;
  UiPopupPlanetBuildingStatus(const UiPopupPlanetBuildingStatus&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelName;
  // Hidden while the player has no guild rank.
  Engine::Ref<XUIButton> buttonRetrieve;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelStatus;
  Engine::Ref<Widgets::Label> labelStaticDurability;
  Engine::Ref<Widgets::Label> labelDurability;
  Engine::Ref<Widgets::Label> labelStaticCoordinates;
  Engine::Ref<Widgets::Label> labelCoordinates;
  Engine::Ref<Widgets::Widget> widgetCompletion;
  Engine::Ref<Widgets::Label> labelStaticCompletion;
  Engine::Ref<Widgets::Label> labelCompletion;
  Engine::Ref<Widgets::Widget> widgetExtra1;
  Engine::Ref<Widgets::Label> labelStaticExtra1;
  Engine::Ref<Widgets::Label> labelExtra1;
  Engine::Ref<Widgets::Widget> widgetExtra2;
  Engine::Ref<Widgets::Label> labelStaticExtra2;
  Engine::Ref<Widgets::Label> labelExtra2;
  Engine::Ref<Widgets::Label> labelEmpty;
  // One row per stationed fleet.
  Engine::Ref<XUITableView> tableFleet;
  // Exactly one of Return (the player's fleet is there) and Confirm shows;
  // the grid closes the gap of the hidden one.
  Engine::Ref<Widgets::Grid> gridButton;
  Engine::Ref<XUIButton> buttonReturn;
  Engine::Ref<XUIButton> buttonConfirm;

  Engine::Ref<UiPopupPlanetBuildingStatus> SetContents(int32_t buildingKey, const std::string& statusText,
                                                       int32_t durability, Engine::Vector2Int position,
                                                       const std::string& entityId, std::function<void()> onBuild);
  // Follows the building's completion countdown; none: nothing.
  Engine::Ref<UiPopupPlanetBuildingStatus> SetPlanetBuildingTimer(const Vantel::Utility::ITimerPtr& timer,
                                                                  std::function<std::string()> durabilityText);
  Engine::Ref<UiPopupPlanetBuildingStatus> SetFleetsInfo(
      const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets, int32_t maxFleetCount,
      int32_t maxShipCount);
  // Sends a guild member's fleet away from the building.
  void OnBanishGuildMember(const std::string& accountId);
  const std::string& EntityId() const { return _entityId; }

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void EndTimer();
  std::string _entityId;
  std::function<void()> _onBuild;
  Rx::Disposable _timerUpdate;
  Rx::Disposable _timerEnd;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
