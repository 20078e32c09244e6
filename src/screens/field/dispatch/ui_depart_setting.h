#pragma once
// The fleet dispatch page: the player composes one fleet (ships, a captain
// and a sub-captain) and sends it to one target for one action. A caller
// opens the page as content and then calls exactly one set-up operation; the
// page chooses its formation mode, fills the formation, shows the travel
// time, the action-point cost and the battle estimates, and on depart runs
// its yes/no checks and sends the one request the action calls for. While
// that request is in flight further presses are ignored; the answer, success
// or failure, closes the page.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/map_entity_records.h"
#include "data/tables/row_ref.h"
#include "platform/engine/vector2int.h"
#include "ui/framework/ui_page_for_zov.h"

class XUILabel;
class XUIButton;
namespace Zov::Table {
struct hero_baseTableItem;
}
namespace Zov::Scene::Field::Object {
class FieldObject;
}
namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data::Source::Packet {
struct AssembleInfo;
struct OccupationPlanetTradeInfo;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Net::Web::Protocol {
class DepartTeam;
class CreateAssembleBattle;
class AssembleJoin;
class DefenceSupport;
class DepartPlanetTrade;
class EventDarkZoneDefenceFleetSet;
}  // namespace Zov::Net::Web::Protocol

namespace Zov::Scene::Ui::Content::Field::Depart {

class UiShipListSetting;
class UiFrameDepartSelectedCaptainItem;
class UiDepartEmptyNotice;

// What the page asks of the layers above it: the field mode's camera
// move to the player's station after a dispatch, installed at start-up.
struct DepartSeamsT {
  std::function<void()> moveCameraToHome;
};
DepartSeamsT& DepartSeams();

// Opens the action-point item page (the pre-check of depart and the
// action-point button).
void OpenActionPointItems();

// The formation mode of the page.
enum class SortType : int32_t {
  Optimize = 1,
  Loadge = 2,
  Grade = 3,
  Speed = 4,
  Preset1 = 5,
  Preset2 = 6,
  Preset3 = 7,
  Preset4 = 8,
  Preset5 = 9,
  Preset6 = 10,
  Preset7 = 11,
  DarkzoneDefense = 12,
};

class UiDepartSetting : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiDepartSetting";
  using EntityType = Data::Source::Packet::MapEntity::Type;

  enum class EActionType : int32_t {
    normal = 0,
    assemble_create = 1,
    assemble_join = 2,
    defence_join = 3,
    occupation_emptyfield = 4,
    darkzone_challenge = 5,
    darkzone_defense = 6,
    darkzone_deep_challenge = 7,
    darkzone_deep_defense = 8,
    building = 9,
    defence_assemble = 10,
    attack_resouce = 11,
    trade = 12,
  };

  // The target of a dispatch; typed facts about it live in `extra_datas`
  // as text and are read through the accessors.
  struct TargetInfo {
    std::optional<std::string> id;  // none for an empty cell
    EntityType type = EntityType::none;
    Engine::Vector2Int position{0, 0};
    std::string name;
    std::optional<std::string> table_key;
    Engine::Ref<Scene::Field::Object::FieldObject> mapObject;
    std::optional<std::string> type_name;  // sent as target_type
    std::string battleLimitKey;
    std::map<std::string, std::string> extra_datas;

    std::string ResourceTypeString() const;
    Data::EResourceType ResourceType() const;
    int64_t CurrentAmount() const;
    float LOD() const;
    float SPD() const;
    int32_t GuildBuildingKind() const;
    bool IsProtected() const;
    int32_t EntitySize() const;
    int32_t TradeTableKey() const;
    std::string TradeNeedResourceName() const;
    int32_t TradeNeedResourceAmount() const;
    int32_t TradePriceChange() const;
  };

  // Text ids the page shows or tells.
  static constexpr int32_t kTextProtected = 100808;
  static constexpr int32_t kTextNoShip = 102986;
  static constexpr int32_t kTextActionPoint = 102192;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextShield = 101618;
  static constexpr int32_t kTextRallyLate = 101607;
  static constexpr int32_t kTextOtherApproach = 101045;
  static constexpr int32_t kTextAlreadyDeparted = 103617;
  static constexpr int32_t kTextLoneSubCaptain = 105903;
  static constexpr int32_t kTextDarkZoneDefenceSet = 101784;
  static constexpr int32_t kTextNoPreset = 105974;
  static constexpr int32_t kTextPresetCaptainBusy = 105800;
  static constexpr int32_t kTextPresetLoaded = 102488;
  static constexpr int32_t kTextPresetSaved = 102520;
  static constexpr int32_t kTextPresetNone = 105969;
  static constexpr int32_t kTextDepart = 101655;
  static constexpr int32_t kTextFleetSave = 102519;
  static constexpr int32_t kTextChallenge = 104559;
  static constexpr int32_t kTextQuickClear = 102522;
  static constexpr int32_t kTextQuickFill = 102485;
  static constexpr int32_t kTextBattlePower = 105968;
  static constexpr int32_t kTextShipCount = 102265;
  static constexpr int32_t kTextRallyJoinNote = 101279;
  static constexpr int32_t kTextShipsChanged = 100939;
  static constexpr int32_t kTextDarkZoneFleet = 101553;
  static constexpr int32_t kTextDeepDarkZoneFleet = 101798;
  static constexpr int32_t kTextSubSlotClosed = 102872;
  static constexpr int32_t kTextSurvivor = 106746;
  static constexpr int32_t kTextBuff = 102136;
  static constexpr int32_t kTextTradeBonus = 106644;
  static constexpr int32_t kTextNeedResource = 106674;
  static constexpr int32_t kTextPackage = 103002;
  static constexpr int32_t kTextCargo = 103328;
  static constexpr int32_t kTextWreckCargo = 106747;
  static constexpr int32_t kTextCargoInfo = 102502;
  static constexpr int32_t kTextEmptyFleet = 102981;
  static constexpr int32_t kPackageShortcutRow = 3004603;
  static constexpr int32_t kBuffKindDepartCount = 10;
  static constexpr const char* kBuffListDepartName = "Depart";
  static constexpr const char* kStationBuffNode = "Zov.Shortcut.Node.OpenUiStationBuff";
  static constexpr const char* kPackageStoreNode = "Zov.Shortcut.Node.OpenUiPackageStore";
  static constexpr int32_t kTextCaptainSlotTitle = 105901;
  static constexpr int32_t kTextCaptainSlotEmpty = 105971;
  static constexpr int32_t kTextSubCaptainSlotTitle = 105902;
  static constexpr int32_t kTextSubCaptainSlotEmpty = 105972;
  static constexpr int kPresetSlots = 7;

  UiDepartSetting() = default;
  UiDepartSetting(const UiDepartSetting&) = default;

  // ---- widgets (bound by the template) ----
  Engine::Ref<XUILabel> LabelStaticBattlepowerMine;
  Engine::Ref<XUILabel> LabelBattlepowerMine;
  Engine::Ref<XUILabel> LabelBattleNotice;
  Engine::Ref<XUILabel> LabelTargetName;
  Engine::Ref<XUILabel> LabelBattlepowerOther;
  Engine::Ref<XUILabel> LabelResourceMiningTime;
  Engine::Ref<XUILabel> LabelStaticShipCount;
  Engine::Ref<XUILabel> LabelShipCount;
  Engine::Ref<XUILabel> LabelPresetName;
  Engine::Ref<XUIButton> ButtonActionPoint;
  Engine::Ref<XUILabel> LabelStaticActionPoint;
  Engine::Ref<XUILabel> LabelActionPoint;
  Engine::Ref<UiShipListSetting> ui_ship_list;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> TogglegroupPreset;
  Engine::Ref<XUIButton> ButtonQuickSelect;
  Engine::Ref<XUIButton> ButtonFleetSave;
  Engine::Ref<XUIButton> ButtonDepart;
  Engine::Ref<XUILabel> LabelDepartTime;
  Engine::Ref<XUIButton> ButtonConfirm;
  Engine::Ref<UiFrameDepartSelectedCaptainItem> captainSlot;
  Engine::Ref<UiFrameDepartSelectedCaptainItem> subCaptainSlot;
  Engine::Ref<XUILabel> LabelStaticSurvivor;
  Engine::Ref<XUIButton> ButtonBuff;
  Engine::Ref<XUILabel> LabelButtonBuff;
  Engine::Ref<Widgets::Widget> WidgetTrade;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> IconItemReward;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> IconItemBonus;
  Engine::Ref<XUILabel> LabelBonus;
  Engine::Ref<XUILabel> LabelTradeTime;
  Engine::Ref<XUIButton> ButtonShipCount;
  Engine::Ref<XUIButton> ButtonResource;
  Engine::Ref<Widgets::Sprite> SpriteResourceIcon;
  Engine::Ref<XUILabel> LabelStaticResource;
  Engine::Ref<XUILabel> LabelResource;
  Engine::Ref<XUIButton> BtnPackage;
  Engine::Ref<XUIButton> ButtonTrade;
  Engine::Ref<XUILabel> LabelStaticNeedResource;
  Engine::Ref<XUILabel> LabelNeedResource;
  Engine::Ref<Widgets::Sprite> SpriteNeedResourceIcon;
  Engine::Ref<Widgets::Widget> IconPricedown;
  Engine::Ref<Widgets::Widget> IconPriceup;
  Engine::Ref<XUILabel> LabelEmptyNotice;
  // Shown while the player has no ship to offer.
  Engine::Ref<UiDepartEmptyNotice> emptyNotice;

  // ---- state ----
  std::optional<TargetInfo> _target;
  Table::RowRef<Table::hero_baseTableItem> _hero_base_item;
  Table::RowRef<Table::hero_baseTableItem> _sub_hero_base_item;
  int32_t _max_ship_count = 0;
  int64_t _loadage = 0;
  EActionType action_type = EActionType::normal;
  std::string target_event_id;
  int64_t assemble_wait_time = 0;
  int64_t assemble_end_time = 0;
  int32_t ship_count_limit = 0;
  SortType sort_type = SortType::Optimize;
  int32_t ship_state_type = 0;  // UiShipListSetting::EShipState
  std::string _triggerTarget;
  std::function<void(bool)> _onCompleteSendPacket;

  // ---- read accessors ----
  std::string CaptainKey() const;
  std::string SubCaptainKey() const;
  int32_t MaxShipCount() const { return _max_ship_count; }
  int32_t CurrentShipCount() const;
  int64_t Loadage() const { return _loadage; }
  EActionType ActionType() const { return action_type; }
  const std::optional<TargetInfo>& target() const { return _target; }
  std::string GetTargetType() const;
  static bool IsAbleSubCaptainSlotOpen();
  static bool IsDarkZoneAction(EActionType action);

  // ---- set-up ----
  void SetTarget(std::optional<std::string> id, std::string name, Engine::Vector2Int position,
                 std::optional<std::string> tableKey, EntityType objectType,
                 Engine::Ref<Scene::Field::Object::FieldObject> mapObject, std::optional<std::string> typeName,
                 EActionType actionType, int32_t shipCountLimit, std::string battleLimitKey,
                 const std::map<std::string, std::string>* extraDatas);
  void SetTarget(const Engine::Ref<Scene::Field::Object::FieldObject>& mapObject);
  void SetTarget(const Engine::Ref<Scene::Field::Object::FieldObject>& mapObject, EActionType actionType,
                 int32_t shipCountLimit);
  void SetTarget(EActionType actionType, std::string targetId, std::string targetName, Engine::Vector2Int targetCell,
                 EntityType targetType, int32_t shipCountLimit);
  void SetTargetForFieldOccupation(Engine::Vector2Int cell);
  void SetTargetForOccupationPlanetTrade(const Data::Source::Packet::OccupationPlanetTradeInfo& offer);
  void SetAssembleCreateTarget(const Engine::Ref<Scene::Field::Object::FieldObject>& mapObject, int64_t waitTime);
  void SetAssembleJoinTarget(const Data::Source::Packet::AssembleInfo& info, int32_t shipCountLimit);
  void SetDarkZoneBattle(std::string accountId, std::string fullName, int32_t darkZoneType);
  void SetDarkZoneFleet(int32_t darkZoneType);

  bool CheckEnable();
  void InitDepartInfo();
  SortType GetSortType() const;

  // ---- captains, modes, presets ----
  std::string GetTeamAutosetTargetType() const;
  void CalcMaxShipCount();
  void SetOptimizeCaptain();
  void OnChangeSortType(SortType mode);
  void MakeFormation();
  void ChangeCaptain(const std::string& captainListKey, const std::string& subCaptainListKey);
  // A captain slot's selection: the picker for that slot, or the toast of a closed sub slot.
  void OnSelectCaptainSlot(bool sub);
  void OnClickQuickSetting();
  // A preset toggle switched on.
  void OnClickPreset(int32_t index);
  void OnClickFleetSave();
  int32_t UsablePresetCount() const;

  // ---- estimates ----
  int64_t CalcMoveTime() const;
  int64_t CalcMoveTimeWithDebuffArea(Engine::Vector3 start, Engine::Vector3 end, float shipSpeedAvg) const;
  int32_t GetNeedActionPoint() const;
  int64_t CalcBattlePoint() const;
  std::string GetBattleExpectString() const;
  int32_t GetBattleExpectGrade() const;
  // The fleet's lead over the enemy as the expectation table reads it, a
  // 32-bit number: a lead beyond its range counts as its largest (or a
  // deficit as its smallest), never wrapped into the other sign.
  static int32_t BattleExpectDifference(int64_t fleetPoints, int64_t enemyPoints);
  std::string GetTargetBattlePowerString() const;
  std::string GetMiningExpectTime() const;
  static std::string GetResourceIconName(Data::EResourceType type);

  // ---- depart ----
  void OnClickDepart();
  void CheckAndDepart();
  void SendDepart();
  void SendPacket(std::function<void(bool)> onComplete);
  void MoveCameraToHome();
  // The request of each action, filled from the page's target, captains and
  // formation; SendPacket sends what these build.
  std::shared_ptr<Net::Web::Protocol::DepartTeam> MakeNormalData() const;
  std::shared_ptr<Net::Web::Protocol::CreateAssembleBattle> MakeCreateAssembleBattleData() const;
  std::shared_ptr<Net::Web::Protocol::AssembleJoin> MakeAssembleJointData() const;
  std::shared_ptr<Net::Web::Protocol::DefenceSupport> MakeDefenceSupportData() const;
  std::shared_ptr<Net::Web::Protocol::DepartTeam> MakeOccupationEmptyFieldData() const;
  std::shared_ptr<Net::Web::Protocol::DepartPlanetTrade> MakeTradeFieldData() const;
  // The captains and ships of every dark-zone call; the challenges add the opponent.
  std::shared_ptr<Net::Web::Protocol::EventDarkZoneDefenceFleetSet> MakeDarkZoneDefenceFleetSetData() const;

  // ---- display ----
  void Refresh();
  void ChangeShipList(int32_t total);
  // The content shell's top-right button: the ship kinds popup.
  void OnClickContentPageRightTopButton();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;

 private:
  void InitializeShipList();
  // The chain of yes/no checks, from `step` on.
  void RunChain(int step);
  bool CheckShield() const;
  bool CheckMoveTime() const;
  bool CheckOtherUserApproachTarget() const;
  bool CheckMyFleetAlreadyDepartToTarget() const;
  bool CheckTargetGrade();
  void OnSendComplete(bool success);
  // Captain objects for the formulas; none for an empty slot.
  std::shared_ptr<Data::Target::DataHero::Hero> CaptainHero(bool sub) const;
  void ApplyPreset(int32_t number);
  void ApplyDarkZoneDefenceCaptains();
  void AddOnChangeTargetDataCallback();
  void RemoveOnChangeTargetDataCallback();
  void OnRecvShipData();
  void OnHeroList();
  void OnStationBuffData();
  void OnCouncilInfo();
  void OnCouncilHackingInfo();
  // The ship data and the captain list, followed from the refresh answer on.
  void FollowShipsAndCaptains();
  void RefreshTrade();
  int32_t _shipListListener = 0;
  // The data-store subscriptions of one opening (held apart so the page stays copyable).
  struct Bindings;
  std::shared_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
