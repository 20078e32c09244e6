#pragma once
// The information popup of an occupation planet: its name, grade and trade
// mark, the guild that owns it, and its state (normal, occupation war or
// peace) with the time left in it, as the server tells them. The status
// buttons are offered only for a planet of the player's own sector.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct FleetInfo;
struct occupation_planet_MapEntity;
struct Person;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui::Content::Module::ControlCenter {
class UiAssembleCaptainInfo;
class UiAssembleShipInfo;
}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
namespace Zov::Data::Target {
class OccupationPlanetInfo;
}
namespace Zov::Net::Web::Protocol {
class GetOccupationPlanetScore;
class GetOccupationPlanetAchievement;
}  // namespace Zov::Net::Web::Protocol

namespace Zov::Scene::Ui::Content::OccupationPlanet {

class UiPopupOccupationPlanetInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.OccupationPlanet.UiPopupOccupationPlanetInfo";
  static constexpr int32_t kTextGrade5Locked = 106103;
  // The planet's states, as the field's planet tells them.
  enum class EState : int32_t { normal = 0, occupation_war = 1, peace = 2 };

  UiPopupOccupationPlanetInfo() = default;
  // Settings only: a copy holds no timer or subscription.
  UiPopupOccupationPlanetInfo(const UiPopupOccupationPlanetInfo& other);
  ~UiPopupOccupationPlanetInfo() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Widget> widgetTrade;
  Engine::Ref<Widgets::Label> labelTrade;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelStatus;
  Engine::Ref<Widgets::Widget> widgetTime;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Widget> widgetOwner;
  Engine::Ref<Widgets::Sprite> spriteOwnerGuildMark;
  Engine::Ref<Widgets::Label> labelOwnerGuildName;
  Engine::Ref<Widgets::Label> labelStaticOwner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStatus;
  Engine::Ref<Widgets::Label> labelStatusButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfo;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp;
  // The planet's two buffs.
  Engine::Ref<Widgets::Label> labelStaticBuff, labelBuffDesc1, labelBuffValue1, labelBuffDesc2, labelBuffValue2;
  // What the state means: the achievement that opens the war (normal), the
  // occupying guild and its progress (war), a notice (peace).
  Engine::Ref<Widgets::Label> labelOccupantTitle;
  Engine::Ref<Widgets::Widget> widgetNormal, widgetGauge, widgetBattle, widgetBattleEmpty, widgetBattleInfo,
      widgetOccupationStatus, widgetPeace;
  Engine::Ref<Widgets::Grid> gridNormal;
  Engine::Ref<Widgets::Label> labelNormalNotice, labelGauge, labelBattleEmpty, labelStatusEmpty, labelOccupantName,
      labelOccupationTime, labelOccupiedNotice, labelPeaceNotice;
  Engine::Ref<Widgets::ProgressBar> progressGauge, progressOccupation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStatusEmpty;
  Engine::Ref<Widgets::Sprite> spriteOccupantMark;
  // The planet's defending fleet and its battle power.
  Engine::Ref<Widgets::Label> labelStaticDefence, labelBattlePoint, labelDefenceEmpty;
  Engine::Ref<Widgets::Widget> widgetBattlePoint, widgetDefenceEmpty;
  Engine::Ref<Widgets::Grid> gridDefence;
  Engine::Ref<Module::ControlCenter::UiAssembleCaptainInfo> captainRow, subCaptainRow;
  Engine::Ref<Module::ControlCenter::UiAssembleShipInfo> shipTemplate;

  // The state is the caller's view; what shows comes from the server's answer.
  Engine::Ref<UiPopupOccupationPlanetInfo> SetContents(const Data::Source::Packet::occupation_planet_MapEntity& planet,
                                                      const std::string& tableKey, EState state);
  void RefreshPlanetInfo(const std::shared_ptr<Data::Target::OccupationPlanetInfo>& info);
  // Header, owner and buffs of the planet; no owner hides the owner widget,
  // a key without a planet_etc row keeps the header and buffs as they were.
  Engine::Ref<UiPopupOccupationPlanetInfo> SetPlanetOwnerInfo(const std::string& entityId, const std::string& tableKey,
                                                             const Data::Source::Packet::Person* occupant,
                                                             const Data::Source::Packet::Person* owner);
  // Shows the owner widget with the guild's mark and "[tag] name".
  void SetOwnerInfo(const std::string& guildName, const std::string& guildShortName, const std::string& guildMark);
  // The planet's scores and the sector's achievements open their popups.
  void OnReceiveStatus(Zov::Net::Web::Protocol::GetOccupationPlanetScore& call);
  void OnReceiveOccupationPlanetAchievemnet(Zov::Net::Web::Protocol::GetOccupationPlanetAchievement& call);
  int32_t OccupantGuildId() const { return _occupantGuildId; }
  static EState StateOf(const Data::Source::Packet::occupation_planet_MapEntity& planet);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetStateInfo(EState state, int64_t endTime, bool battle);
  void SetOccupationInfo(EState state, int64_t endTime, int64_t occupyStart, int64_t occupiedTime,
                         const std::string& achievementKey, int32_t achievementValue,
                         const Data::Source::Packet::Person* occupant, bool battle);
  void SetOccupationCompleteTimer(int64_t occupyStart, int64_t occupiedTime);
  void SetFleetInfo(const Data::Source::Packet::FleetInfo* fleet);
  void ClearFleetInfo();
  Engine::Ref<Module::ControlCenter::UiAssembleShipInfo> GetShipInfoItem();
  void StopTimer();
  std::string _entityId;
  std::string _tableKey;
  int32_t _occupantGuildId = 0;
  Vantel::Utility::ITimerPtr _stateTimer;
  Rx::Disposable _stateTimerUpdate;
  Vantel::Utility::ITimerPtr _occupationTimer;
  std::vector<Engine::Ref<Module::ControlCenter::UiAssembleShipInfo>> _shipRows;
  Rx::Disposable _occupationTimerUpdate;
  Data::Callback<Data::Target::OccupationPlanetInfo> _infoChanged;
};

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
