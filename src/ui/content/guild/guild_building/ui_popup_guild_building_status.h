#pragma once
// The status of one guild building the player tapped on the field: its
// name, picture, durability, cell and state, the completion time, two
// counters and the members whose fleets or goods are there, with the actions
// that fit its kind, state and owner (send fleets to build, defend, repair,
// attack or help an attack; call the own fleet back; retrieve the building;
// send a fellow member's fleet home; start mining).
//
// The popup sits below the field, so the building is handed over as what
// the popup reads of it: its facts when tapped, and live readings and
// actions bound to the field object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_socket_response.h"

class XUITableView;
namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Net::Web::Protocol {
class GetGuildBuildingFleetInfo;
}
namespace Vantel::Framework::UI {
class Opening;
}
namespace Zov::Data::Source::Packet {
struct FleetInfo;
struct GuildStorageInfo;
struct GuildMaintenanceInfo;
struct MapEntity;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

class UiGuildBuildingFleetInfo;
class UiPopupGuildBuildingStatus;

// The states of a guild building's record, as single bits.
enum class State : int32_t { NONE = 0, CONSTRUCT = 1, DESTROY = 2, NEEDREPAIR = 4, REPAIR = 8, NORMAL = 16, HARVEST = 32 };

// A guild building's map entity carries its state in its flags.
struct guild_building_MapEntityExtension {
  static State GetState(const Data::Source::Packet::MapEntity& entity);
};

// What the status popup reads of a guild building on the field.
struct GuildBuildingStatusSource {
  std::string entityId;
  std::string buildingKey;  // the "guild_building" row's key as text
  int32_t kind = 0;
  int32_t state = 0;
  bool own = false;            // the player's guild's building
  std::string name;            // the building's name for a foreign viewer, markup-safe
  int32_t posX = 0;
  int32_t posY = 0;
  int64_t conquerEndTime = 0;  // epoch seconds; 0 without a term
  bool isEmpty = false;
  bool isMyGuildAttack = false;
  bool ableMining = false;     // a mine whose construction is done
  int32_t maxHp = 0;
  Vantel::Utility::ITimerPtr remainTimer;
  // Live readings of the field object; false/0 once it is gone.
  std::function<bool()> alive;
  std::function<int64_t()> hp;            // the term's moving durability
  std::function<int64_t()> currentHp;     // the record's durability
  std::function<int64_t()> remainAmount;  // resources left in a mine
  // Opens the fleet dispatch screen titled `titleTextId` at the building;
  // `building`: the building action rather than a normal dispatch.
  std::function<void(int32_t titleTextId, bool building)> dispatch;
  // Reads the building's details again, as the field object reads them to
  // open the popup, for `opening`: its answer gives `popup` the building as
  // it is then (state, term, counters, members), while the opening lasts.
  std::function<void(const Vantel::Framework::UI::Opening& opening, Engine::Ref<UiPopupGuildBuildingStatus> popup)>
      reload;
};

class UiPopupGuildBuildingStatus : public UiPopupContentSocketResponse {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiPopupGuildBuildingStatus";
  static constexpr int32_t kTextTitle = 102084;
  static constexpr int32_t kTextDurability = 101939;
  static constexpr int32_t kTextCoordinates = 100019;
  static constexpr int32_t kTextRetrieve = 102247;
  static constexpr int32_t kTextReturn = 103048;
  static constexpr int32_t kTextNoRank = 102917;
  static constexpr int32_t kTextRetrieveAsk = 102253;
  static constexpr int32_t kTextSendHomeAsk = 101019;
  static constexpr int32_t kTextSentHome = 101145;
  static constexpr int32_t kTextNone = 100190;
  static constexpr int32_t kTextReturnTitle = 101671;
  static constexpr int32_t kTextReturnMessage = 102191;

  UiPopupGuildBuildingStatus() = default;
  // Settings only: a copy holds no building or subscriptions.
  UiPopupGuildBuildingStatus(const UiPopupGuildBuildingStatus& other);
  ~UiPopupGuildBuildingStatus() override;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnClose;
  Engine::Ref<Widgets::Label> LabelBuildingName;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonCollection;
  Engine::Ref<Widgets::Label> LabelCollection;
  Engine::Ref<Widgets::Sprite> IconBuilding;
  Engine::Ref<Widgets::Label> LabelStatus;
  Engine::Ref<Widgets::Label> LabelStaticDurability;
  Engine::Ref<Widgets::Label> LabelDurability;
  Engine::Ref<Widgets::Label> LabelStaticCoordinate;
  Engine::Ref<Widgets::Label> LabelCoordinate;
  Engine::Ref<Widgets::Widget> CompletiontimeZone;
  Engine::Ref<Widgets::Label> LabelStaticCompleteTime;
  Engine::Ref<Widgets::Label> LabelCompleteTime;
  Engine::Ref<Widgets::Widget> RemainingZone;
  Engine::Ref<Widgets::Label> LabelStaticRemaining;
  Engine::Ref<Widgets::Label> LabelRemaining;
  Engine::Ref<Widgets::Widget> ExtraInfo1;
  Engine::Ref<Widgets::Label> LabelStaticExtraInfo1;
  Engine::Ref<Widgets::Label> LabelExtraInfo1;
  Engine::Ref<Widgets::Widget> ExtraInfo2;
  Engine::Ref<Widgets::Label> LabelStaticExtraInfo2;
  Engine::Ref<Widgets::Label> LabelExtraInfo2;
  Engine::Ref<XUITableView> ListView;
  // The list's row template.
  Engine::Ref<UiGuildBuildingFleetInfo> SampleFleetInfo;
  Engine::Ref<Widgets::Label> LabelEmptyNotice;
  // Return and Confirm: the grid closes the gap of a hidden one.
  Engine::Ref<Widgets::Grid> GridButton;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonReturn;
  Engine::Ref<Widgets::Label> LabelReturn;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonConfirm;
  Engine::Ref<Widgets::Label> LabelConfirm;

  int32_t building_kind = 0;
  std::string building_key;
  // A member above rank 3 may retrieve the building.
  bool hasAuthorityCollect = false;

  Engine::Ref<UiPopupGuildBuildingStatus> SetContent(GuildBuildingStatusSource building);
  Engine::Ref<UiPopupGuildBuildingStatus> SetFleetsInfo(
      const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets);
  Engine::Ref<UiPopupGuildBuildingStatus> SetMemberAndShipCount(int32_t memberCount, int64_t shipCount,
                                                               int64_t maxShipCount);
  Engine::Ref<UiPopupGuildBuildingStatus> SetGuildStorageInfo(
      const std::vector<std::shared_ptr<Data::Source::Packet::GuildStorageInfo>>& list);
  Engine::Ref<UiPopupGuildBuildingStatus> SetGuildMaintenanceInfo(
      const std::vector<std::shared_ptr<Data::Source::Packet::GuildMaintenanceInfo>>& list);
  // The end time is not shown; `harvest` starts mining.
  Engine::Ref<UiPopupGuildBuildingStatus> SetGuildResourceMiningInfo(
      int64_t startTime, int64_t endTime, float memberSpeed, float buildingSpeed, std::function<void()> harvest,
      const std::vector<std::shared_ptr<Data::Source::Packet::FleetInfo>>& fleets);
  // Sends a fellow member's fleet home, then shows the building's fleets again.
  void OnBanishGuildMember(const std::string& accountId);
  // The building's fleets asked again after a member's fleet was sent home.
  void OnRecvFleetInfo(const std::shared_ptr<Zov::Net::Web::Protocol::GetGuildBuildingFleetInfo>& call);
  // Each closes the popup and opens the dispatch screen aimed at the building.
  void OnClickBuild();
  void OnClickDeployment();
  void OnClickRepair();
  void OnClickAttack();
  void OnClickAttacksupport();
  // The status text of a member row; empty for none.
  std::string GetLabelStatus(bool isEmptyList) const;

  const GuildBuildingStatusSource& Building() const { return _building; }

  void InitializePage() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ResetInfos();
  // A member row's toggle callback: the list lays itself out again.
  std::function<void()> RelayOut();
  // Lays the member rows out; the empty notice shows without any.
  void RefreshList();
  void Refresh();
  void EndTimers();
  void SetFortress(bool own);
  void SetBank();
  void SetDock();
  void SetMine();
  void SetUnderConstruction();
  void SetStatusText(int32_t textId);
  void SetCompletion(int32_t staticTextId);
  // True while time is left.
  bool WriteCompletion();
  void SetCounters(int32_t staticText1, int32_t staticText2);
  void SetConfirm(int32_t textId, std::function<void()> action);
  void WriteDurability();
  bool HasFleet() const;
  void OnClickReturn();
  void OnClickCollection();
  void Dispatch(int32_t titleTextId, bool building);

  GuildBuildingStatusSource _building;
  bool _hasBuilding = false;
  Rx::Disposable _disposableUpdateTimer;
  Rx::Disposable _disposableEndTimer;
  Rx::Disposable _refreshLater;
  // The completion time's countdown: as a label's own, it runs while the
  // popup shows the building, asleep or not, and ends with its reset.
  Rx::Disposable _completionCountdown;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
