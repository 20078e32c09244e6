#pragma once
// The fixed structures besides the station: each tells its name, its name
// card and the buttons its state and the viewer's relation allow. The kinds
// that show an information popup in place of a ring (camps, monsters, visit
// objects) open it by its class through the UI facade.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "field/structures/term_effect.h"
#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "platform/engine/date_time.h"
#include "field/structures/fixed_field_object.h"
#include "platform/rx/disposable.h"

namespace Engine {
class Animation;
}

namespace Zov::Data::Source::Packet {
struct revolution_station_MapEntity;
struct guildflag_MapEntity;
struct resource_planet_MapEntity;
struct field_occupation_MapEntity;
struct center_council_MapEntity;
struct council_turret_MapEntity;
struct occupation_planet_MapEntity;
struct free_camp_MapEntity;
struct event_camp_MapEntity;
struct monster_MapEntity;
struct visit_object_MapEntity;
struct guild_building_MapEntity;
struct pirate_resource_base_MapEntity;
struct FleetInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFieldGuildFlag;
class UiFieldObjectCouncilStatus;
class UiFieldObjectCouncilNotice;
class UiFieldObjectBeaconIcon;
}
namespace Zov::Table {
struct enemy_groupTableItem;
struct enemy_group_dialogueTableItem;
}
namespace Vantel::Framework::UI {
class Opening;
}
namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {
struct GuildBuildingStatusSource;
class UiPopupGuildBuildingStatus;
}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
namespace Zov::Net::Web::Protocol {
class GetGuildBuildingFleetInfo;
class GetGuildStorageStatus;
class GetGuildMaintenanceStatus;
class GetGuildResourceMiningStatus;
class GetGuildStoragePersonalStatus;
}  // namespace Zov::Net::Web::Protocol
namespace Zov::Scene::Ui {
class PopupContent;
}
namespace Zov::Scene::Field::Object::Fleet {
class FieldShip;
}
namespace Zov::Scene::Field::Object {
class CouncilTurretController;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Vantel::Framework {
template <class TBase, class TRef>
class PooledObject;
}

namespace Zov::Scene::Field::Object {
namespace P_ = Zov::Data::Source::Packet;

// A rendering template that carries it turns to a random angle when placed.
class RotateNpc : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.RotateNpc";
  RotateNpc() = default;
  RotateNpc(const RotateNpc& other) : Engine::Component(other) {}
};

class RevolutionStation : public FixedFieldObject<P_::revolution_station_MapEntity> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.RevolutionStation";
  std::string NameCard() const override { return std::string(); }
  std::vector<ButtonContent> GetCommandButtons() override;

 protected:
  bool OnSetEntity(bool isActivated) override;
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
};

class GuildFlag : public FixedFieldObject<P_::guildflag_MapEntity> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.GuildFlag";
  GuildFlag() = default;
  GuildFlag(const GuildFlag& other) : FixedFieldObject(other) {}
  int32_t Radius() const override { return 3; }
  const char* RenderingBundleKind() const override { return "effects_prefabs"; }
  // A flag never blocks the placement of another structure.
  bool CheckOverlap(const std::vector<Engine::Vector2Int>&) const override { return false; }
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldGuildFlag> Card() const { return _card; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;

 private:
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldGuildFlag> _card;
};

class ResourcePlanet : public FixedFieldObject<P_::resource_planet_MapEntity> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.ResourcePlanet";
  bool ListensToGuildInfo() const override { return true; }
  std::string Name() const override;
  std::string GuildShortName() const override;
  std::string NameCard() const override;
  int32_t Level() const override;
  int32_t AudioKeyTouch() const override;
  // The touch sound of a free planet and of an occupied one, by resource.
  int32_t AudioKeyTouchEmpty() const;
  int32_t AudioKeyTouchMining() const;
  std::string BookmarkName() const override;
  std::vector<ButtonContent> GetCommandButtons() override;
  // The record's resource kind ("credit" counts as gold).
  Zov::Data::EResourceType ResType() const;
  bool IsWreckedShip() const;
  // The amount left, the table row's full amount (the amount left without
  // row), the gathering's term in epoch seconds and its rate per second.
  int64_t CurrentAmount() const;
  int64_t TotalAmount() const;
  int64_t HarvestStartTime() const;
  int64_t HarvestEndTime() const;
  float MiningPerSecond() const;
  // The occupant's name coloured by relation (own, guild mate; others
  // bare), with the guild tag; empty without occupant.
  std::string OwnerName() const;
  // The resource's name text (none for a wreck or another kind).
  std::string ResourceName() const;
  // The gathering's countdown while the ring is open on an occupied planet.
  const Vantel::Utility::ITimerPtr& HarvestTimer() const { return _harvest_timer; }
  static constexpr int32_t kTextLevelLimit = 101127;
  static constexpr int32_t kTextOwnGuildPlanet = 103610;
  static constexpr int32_t kTextRivalOnTheWay = 101045;

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  Engine::Ref<ObjectHud> OpenHudOnCommand() override;
  void OnRefreshCommand(const Engine::Ref<CommandPage>& command) override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;

 private:
  void OnClickInfo();
  void OnClickReturn();
  // Gathering and rescue take the same steps; only the dispatch title differs.
  void OnClickHarvest();
  void OnClickRescue();
  void GatherOrRescue(int32_t titleTextId);
  void OnClickAttack();
  // The command centre reaches the planet's level limit; else a toast says so.
  bool PassesLevelLimit() const;
  // Another player's fleet is on its way to the planet.
  bool HasRivalOnTheWay() const;
  void StopHarvestTimer();
  Vantel::Utility::ITimerPtr _harvest_timer;
  Rx::Disposable _harvestEnd;
};

// It stands for its occupant as the station stands for its owner: the
// player's own field is selectable wherever it lies.
class FieldOccupation : public FixedFieldObject<P_::field_occupation_MapEntity>, public IFieldObjectHasAccountId {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.FieldOccupation";
  bool ListensToGuildInfo() const override { return true; }
  std::string Name() const override;
  std::string GuildShortName() const override;
  std::string NameCard() const override;
  std::string BattleLimitTableKey() const override;
  bool IsTradePort() const;
  // The occupant's account id; empty without occupant or record.
  std::string AccountId() const override;
  int32_t GuildId() const;
  std::vector<ButtonContent> GetCommandButtons() override;
  // The trade's remaining time on the HUD gauge while the ring is open on the
  // player's own trade port.
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _remain_timer; }

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  Engine::Ref<ObjectHud> OpenHudOnCommand() override;
  void OnRefreshCommand(const Engine::Ref<CommandPage>& command) override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;

 private:
  bool IsMyTradePort() const;
  void StopRemainTimer();
  Vantel::Utility::ITimerPtr _remain_timer;
  void OnClickInfo();
  void OnClickReturn();
  // The trade port's detail popup from its trade row and term.
  void OpenTradeInfo();
};

// The council seat and its turrets share the side rule and most clicks.
class CouncilBase {
 protected:
  static void OpenCouncilInfo(int32_t sectorId);
};

class CenterCouncil : public FixedFieldObject<P_::center_council_MapEntity>, CouncilBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.CenterCouncil";
  CenterCouncil() = default;
  CenterCouncil(const CenterCouncil& other) : FixedFieldObject(other) {}
  ~CenterCouncil() override;
  bool ListensToGuildInfo() const override { return true; }
  bool OnSetEntity(bool isActivated) override;
  std::string Name() const override;
  std::string GuildShortName() const override;
  std::string NameCard() const override;
  // The council's HUD shows wherever it lies.
  bool IsEnableViewUi() const override { return static_cast<bool>(EntityData()); }
  std::vector<ButtonContent> GetCommandButtons() override;
  // A turret of the council hit it: the damage number over the seat.
  void OnRecvDamaged(int32_t damage);
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilStatus> CouncilStatus() const {
    return _councilStatus;
  }
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilNotice> CouncilNotice() const {
    return _councilNotice;
  }
  bool IsShieldShown() const { return _shieldShown; }
  // The battle's end shown over the seat: once, not again while it plays.
  void ShowBattleEndFx();
  bool IsBattleEndFxPlaying() const;
  // The countdown of the conquest's term.
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _remain_timer; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
  static constexpr int32_t kTextNoOwner = 101596;
  static constexpr int32_t kTextBattleClose = 103616;

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;

 private:
  using PooledEffect = std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>>;
  void SetShield(bool show);
  void RefreshNotice();
  void OnClickView();
  void OnClickGoverment();
  Vantel::Utility::ITimerPtr _remain_timer;
  Rx::Disposable _battle_end_disposible;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _handler_battle_end_effect;
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilStatus> _councilStatus;
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilNotice> _councilNotice;
  Engine::Ref<Engine::Transform> _fxShield;
  PooledEffect _pooledShieldEffect;
  bool _shieldShown = false;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableEffects;
  TermInEffect _shieldTerm;  // the term the running schedule follows
};

class CouncilTurret : public FixedFieldObject<P_::council_turret_MapEntity>, CouncilBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.CouncilTurret";
  CouncilTurret() = default;
  CouncilTurret(const CouncilTurret& other) : FixedFieldObject(other) {}
  ~CouncilTurret() override;
  bool ListensToGuildInfo() const override { return true; }
  bool OnSetEntity(bool isActivated) override;
  std::string Name() const override;
  std::string GuildShortName() const override;
  std::string NameCard() const override;
  // The turret's HUD shows wherever it lies.
  bool IsEnableViewUi() const override { return static_cast<bool>(EntityData()); }
  std::vector<ButtonContent> GetCommandButtons() override;
  // The server says this turret fired: its model's controller fires (a
  // model without one shows nothing).
  void OnRecvFire();
  // How many fire reports reached this turret (a model without a controller
  // shows none of them).
  int32_t RecvFireCount() const { return _recvFireCount; }
  Engine::Ref<class CouncilTurretController> Controller() const { return _controller; }
  bool IsShieldShown() const { return _shieldShown; }
  // The countdown of the conquest's term.
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _remain_timer; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
  static constexpr int32_t kTextNoOccupant = 100680;

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  void OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>& object) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;

 private:
  using PooledEffect = std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>>;
  void SetShield(bool show);
  void OnClickView();
  Vantel::Utility::ITimerPtr _remain_timer;
  Engine::Ref<class CouncilTurretController> _controller;
  int32_t _recvFireCount = 0;
  Engine::Ref<Engine::Transform> _fxShield;
  PooledEffect _pooledShieldEffect;
  bool _shieldShown = false;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableEffects;
  TermInEffect _shieldTerm;  // the term the running schedule follows
};

class OccupationPlanet : public FixedFieldObject<P_::occupation_planet_MapEntity> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.OccupationPlanet";
  OccupationPlanet() = default;
  OccupationPlanet(const OccupationPlanet& other) : FixedFieldObject(other) {}
  ~OccupationPlanet() override;
  // The war over the planet: none, fought now, or over and held in peace.
  enum class EState : int32_t { normal = 0, occupation_war = 1, peace = 2 };
  bool ListensToGuildInfo() const override { return true; }
  bool OnSetEntity(bool isActivated) override;
  // The planet's name from its table row; empty without row.
  std::string Name() const override { return planet_name; }
  std::string GuildShortName() const override;
  // The owner's account and guild, the occupant's account and guild; empty
  // or 0 without them. GuildID is the occupant's guild when it has one.
  std::string OwnerID() const;
  int32_t GuildID() const;
  int32_t OwnerGuildID() const;
  std::string OwnerGuildShortName() const;
  std::string OwnerGuildName() const;
  std::string OccupantAccountID() const;
  int32_t OccupantGuildID() const;
  std::string OccupantGuildShortName() const;
  std::string OccupantGuildName() const;
  std::string OccupantGuildMark() const;
  EState WarState() const { return war_state; }
  // How many planets the player's guild may hold.
  int32_t MaxOccupationCapacity() const;
  // Whether the player may attack or rally against the planet; a refusal
  // shows its reason as a toast.
  bool CheckAttackable() const;
  // The running occupation, or none.
  const Vantel::Utility::ITimerPtr& OccupationRemainTimer() const { return occupation_remain_timer; }
  // The topping model from the planet's row, under the top root.
  void CreateSubRenderingObject();
  void ReleaseSubRenderingObject();
  const std::string& SubTemplateName() const { return _subTemplateName; }
  Engine::Ref<Engine::SceneObject> SubRenderingObject() const { return _pooledSubRenderingObject; }
  // The occupying guild, "[tag] name" without colour; empty without one.
  std::string NameCard() const override;
  // The planet's HUD shows wherever it lies.
  bool IsEnableViewUi() const override { return static_cast<bool>(EntityData()); }
  std::vector<ButtonContent> GetCommandButtons() override;
  // The conquest's term is set.
  bool IsPlanetActivate() const;
  // A planet is shielded whenever it is not fought over.
  bool IsShieldShown() const { return _shieldShown; }
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilStatus> CouncilStatus() const {
    return _councilStatus;
  }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;

 private:
  using PooledEffect = std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>>;
  void SetShield(bool show);
  void OnClickView();
  void OnClickAttack();
  void OnClickGather();
  void OnClickDefenseSupport();
  void OnClickScouting();
  void OnClickJoinAssemble();
  void OnClickTrade();
  void OnClickTradeList();
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilStatus> _councilStatus;
  Engine::Ref<Engine::Transform> _fxShield;
  Engine::Ref<Engine::Transform> _templateTopRoot;
  PooledEffect _pooledShieldEffect;
  bool _shieldShown = false;
  std::string planet_name;
  EState war_state = EState::normal;
  Vantel::Utility::ITimerPtr occupation_remain_timer;
  Engine::Ref<Engine::SceneObject> _pooledSubRenderingObject;
  std::function<void()> _restoreSubRenderingObject;
  std::string _subTemplateName;
};

// A building a guild placed on the map: a fortress, a storage, a
// maintenance dock or a resource mine, each with its own buttons by state.
// During the record's conquer term its durability (or a mine's stock) moves
// toward the term's end value on the term timer's updates.
class GuildBuilding : public FixedFieldObject<P_::guild_building_MapEntity>, public IFieldObjectDestructible {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.GuildBuilding";
  GuildBuilding() = default;
  GuildBuilding(const GuildBuilding& other) : FixedFieldObject(other) {}
  ~GuildBuilding() override;
  bool ListensToGuildInfo() const override { return true; }
  // The record's flags.
  enum class State : int32_t { NONE = 0, CONSTRUCT = 1, ATTACKED = 2, NEED_REPAIR = 4, REPAIRING = 8, NORMAL = 16 };
  enum class Kind : int32_t { Fortress = 1, Storage = 2, Mainternance = 3, Resource = 4 };
  // "[tag] " and the row's name.
  std::string Name() const override;
  std::string GuildShortName() const override;
  // Coloured by relation, with the state's suffix for the player's guild.
  std::string NameCard() const override;
  int32_t GuildID() const;
  int32_t OccupantGuildID() const;
  bool IsMine() const;
  bool IsContructed() const;
  State BuildingState() const;
  int32_t BuildingKind() const;
  int64_t ConquerStartTime() const;
  int64_t ConquerEndTime() const;
  // The same as dates; the minimum date without record or term.
  Engine::DateTime EpochConquerStartTime() const;
  Engine::DateTime EpochConquerEndTime() const;
  // The fleets the building information lists; none without it.
  const std::vector<P_::FleetInfo>* FleetList() const;
  bool IsAbleMining() const;
  // "mineral", "metal", "gas" or "silver" for a mine that may be mined; else empty.
  std::string ResourceTypeString() const;
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _remain_timer; }
  int32_t HP() const { return _hp; }
  void HP(int32_t value) { _hp = value; }
  int64_t RemainResourceAmount() const { return _remainResourceAmount; }
  void RemainResourceAmount(int64_t value) { _remainResourceAmount = value; }
  // The looping state effect shown now (empty for none).
  const std::string& EffectName() const { return _effectName; }
  std::vector<ButtonContent> GetCommandButtons() override;
  void ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>& record) override;
  static constexpr const char* kEffectRepair = "fx_field_guild_buiding_repair_e01";
  static constexpr const char* kEffectFire = "fx_field_guild_buiding_fire_e01";
  static constexpr const char* kEffectComplete = "fx_field_guild_buiding_complete_center_e01";

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  Engine::Ref<ObjectHud> OpenHudOnCommand() override;

 private:
  using PooledEffect = std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>>;
  void OnClickDispatch(int32_t titleTextId);
  void OnClickStatus();
  void OnClickReturn();
  // The ring's buttons by building kind, appended to the list given.
  void SetMyGuildFortressButtons(std::vector<ButtonContent>& out);
  void SetMyGuildStorageButtons(std::vector<ButtonContent>& out);
  void SetMyGuildMaintenanceButtons(std::vector<ButtonContent>& out);
  void SetMyGuildResourceButtons(std::vector<ButtonContent>& out);
  void SetOtherGuildFortressButtons(std::vector<ButtonContent>& out);
  void OnClickInfo();
  void OnClickBuild();
  void OnClickDeployment();
  void OnClickAttack();
  void OnClickRepair();
  void OnClickAssemble();
  void OnClickJoinAssemble();
  void OnClickScout();
  void OnClickStorage();
  void OnClickCarryout();
  // The player's stock in the storage, to put in (save) or to carry out.
  void SendStoragePersonalStatus(bool isSave);
  void OnClickMaintenance();
  void OnClickMining();
  // The status popup a status answer fills: the one a tap opens, or the open
  // one given the building anew; none to fill nothing.
  using StatusPopupFor = std::function<Engine::Ref<Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus>()>;
  // The details of the building's kind and state for `opening`, then the
  // popup `popupFor` gives filled with them.
  void SendStatus(const Vantel::Framework::UI::Opening& opening, StatusPopupFor popupFor);
  // The fleets at the building, then its status popup.
  void SendFleetStatus(const Vantel::Framework::UI::Opening& opening, StatusPopupFor popupFor);
  // The answers of the status and storage calls; each acts on success only.
  void OnRecvFleetInfo(Zov::Net::Web::Protocol::GetGuildBuildingFleetInfo& answer, const StatusPopupFor& popupFor);
  void OnRecvGuildStorageStatus(Zov::Net::Web::Protocol::GetGuildStorageStatus& answer, const StatusPopupFor& popupFor);
  void OnRecvGuildMaintenanceStatus(Zov::Net::Web::Protocol::GetGuildMaintenanceStatus& answer,
                                    const StatusPopupFor& popupFor);
  void OnRecvGuildResourceStatus(Zov::Net::Web::Protocol::GetGuildResourceMiningStatus& answer,
                                 const StatusPopupFor& popupFor);
  static void OnRecvGuildStoragePersonalStatusForSave(Zov::Net::Web::Protocol::GetGuildStoragePersonalStatus& answer,
                                                      const std::string& id, Engine::Vector2Int cell);
  static void OnRecvGuildStoragePersonalStatusForReturn(Zov::Net::Web::Protocol::GetGuildStoragePersonalStatus& answer,
                                                        const std::string& id, Engine::Vector2Int cell);
  Zov::Scene::Ui::Content::Guild::GuildBuilding::GuildBuildingStatusSource StatusSource();
  Engine::Ref<Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus> OpenStatus();
  // The player's harvesting fleets bound for the building.
  int32_t MyHarvestFleets() const;
  void OnTermUpdate(const Vantel::Utility::ITimerPtr& timer);
  void SetEffect();
  void StopTermTimer();
  void ReleaseEffect();
  Vantel::Utility::ITimerPtr _remain_timer;
  Rx::Disposable _cancelableTimer;
  Rx::Disposable _cancelableConstructEffect;
  std::string _effectName;
  PooledEffect _pooledEffect;
  int32_t _hp = 0;
  int64_t _remainResourceAmount = 0;
};

// A pirate resource base: guarded by pirates, conquered and then mined by a guild.
class PirateResourceBase : public FixedFieldObject<P_::pirate_resource_base_MapEntity> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.PirateResourceBase";
  bool ListensToGuildInfo() const override { return true; }
  std::string NameCard() const override;
  int32_t Level() const override;
  std::string BookmarkName() const override;
  std::vector<ButtonContent> GetCommandButtons() override;
  int64_t CurrentAmount() const;
  // The row's full amount, never below 0.
  int64_t TotalAmount() const;
  int32_t GuildId() const;
  bool IsMyGuild() const;
  int64_t HarvestStartTime() const;
  int64_t HarvestEndTime() const;
  float MiningPerSecond() const;
  // Empty without occupant guild; else the guild's tag in the player's
  // guild colour or the enemy's, then its name (both escaped).
  std::string OwnerGuildName() const;
  // The resource's name (mineral to gold; none for other kinds).
  std::string ResourceName() const;
  static constexpr int32_t kTextNoGuild = 106656;
  static constexpr int32_t kTextOneBaseHeld = 106657;
  static constexpr int32_t kTextAlreadyMining = 106658;
  static constexpr int32_t kTextLevelLimit = 101127;
  // The current gathering's countdown while the ring is open, else none.
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _harvest_timer; }

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override;
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  // The card it showed, without the name and the amount line.
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  Engine::Ref<ObjectHud> OpenHudOnCommand() override;
  void OnRefreshCommand(const Engine::Ref<CommandPage>& command) override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;

 private:
  Engine::Ref<ObjectHud> OpenPirateHud(bool onCommand);
  void StopHarvestTimer();
  Vantel::Utility::ITimerPtr _harvest_timer;
  Rx::Disposable _disposable;
  void OnClickInfo();
  void OnClickScout();
  void OnClickHarvest();
  // Attack and rally: in a guild, the guild holding no base yet, the
  // command centre high enough; each refusal tells why.
  bool PassesAttackChecks() const;
  bool PassesLevelLimit() const;
};

// The hostile targets and visit objects: a touch opens their information
// popup, no ring.
class PopupTarget : public FixedFieldObjectBase {
 public:
  PopupTarget() = default;
  PopupTarget(const PopupTarget& other) : FixedFieldObjectBase(other) {}
  // The popup open now, or none.
  Engine::Ref<Zov::Scene::Ui::PopupContent> Popup() const { return _popup; }
  static constexpr int32_t kTextRallyExplanation = 100328;
  static constexpr int32_t kTextRallyCreated = 105152;
  static constexpr int32_t kTextRallyCreate = 101662;
  static constexpr int32_t kTextRallyJoin = 100606;

 protected:
  // Opens and fills the kind's popup; none when it did not open.
  virtual Engine::Ref<Zov::Scene::Ui::PopupContent> OpenPopup() = 0;
  Engine::Ref<CommandPage> OnOpenCommand() override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;
  void OnDeactivate() override;
  void ClosePopup();
  // The action-point item page, when the commander has fewer than `needAP`;
  // true when the points suffice.
  static bool HasActionPoints(int64_t needAP);
  // The points the target's battle limit asks, through the item page when short.
  bool CheckActionPoint() const;
  // The popup's buttons of a target fought by rallies (battle limit
  // ATTACK_TYPE 3): blue creates a rally unless the player's own is under
  // way, red joins one while the guild has more open than the player has
  // fleets there.
  void SetRallyButtons(HostileTargetInfo& info, const P_::MapEntity& record);
  bool OnClickCreateAssemble();
  bool OnClickJoinAssemble();
  // The enemy group's name, kept through later records of the same target
  // whose group has no row, and forgotten when the object goes back to its
  // pool (with the level), so the next target never shows it.
  const std::string& KeptName() const { return _keptName; }
  void KeepName(std::string name) { _keptName = std::move(name); }

 private:
  Engine::Ref<Zov::Scene::Ui::PopupContent> _popup;
  std::string _keptName;
};

// The lines an enemy group speaks in battle, from its dialogue row; none
// without one. Every read picks a line of the moment's group anew.
class EnemySpeech : public IFieldObjectSpeechable {
 public:
  bool IsSpeechable() const override;
  std::string BattleStartDialog() const override;
  std::string SkillUseDialog() const override;
  std::string BattleIngDialog() const override;
  std::string BattleEndWinDialog() const override;
  std::string BattleEndLoseDialog() const override;
  // A new bubble in the field-object HUD root, following the target, shown
  // until the bubble closes itself (no duration of its own).
  void ShowSpeechBubble(const std::string& dialog, const Engine::Ref<Engine::Transform>& followTarget) override;

 protected:
  virtual const Zov::Table::enemy_groupTableItem* SpeakerRow() const = 0;
  const Zov::Table::enemy_group_dialogueTableItem* DialogueRow() const;
};

// An enemy camp: named and levelled from its enemy group, its hit points on
// the HUD and as a damage effect on the model, an end effect when it goes.
class HostileCamp : public PopupTarget, public IFieldObjectDestructible, public IFieldObjectHp {
 public:
  HostileCamp() = default;
  HostileCamp(const HostileCamp& other) : PopupTarget(other) {}
  ~HostileCamp() override;
  std::string Name() const override { return KeptName(); }
  std::string NameCard() const override { return "[FE6161]" + Name(); }
  int32_t AudioKeyTouch() const override { return 304004; }
  void ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>& record) override;
  // The damage effect playing now (empty for none).
  const std::string& HPEffectName() const { return _hpEffectName; }
  // The rewards the popup lists; none when the reward row is missing.
  virtual std::optional<std::vector<int32_t>> DropItemList() const;
  // The row of the camp's enemy group, or none.
  virtual const Zov::Table::enemy_groupTableItem* GroupRow() const = 0;
  static constexpr const char* kDefaultDestruction = "fx_field_battle_explosion_e01";

 protected:
  // The hit points of a record of the kind (maximum, current); none for another kind.
  virtual std::optional<std::pair<int64_t, int64_t>> HpOf(const P_::MapEntity& record) const = 0;
  // The level the HUD badge shows.
  virtual int32_t HudLevel() const { return Level(); }
  // Whether a camp that left the map with this record was destroyed (else it vanished).
  virtual bool IsDestroyedBy(const P_::MapEntity&) const { return true; }
  // After the end effect started (`effect` its object): a last line, if any.
  virtual void OnEndEffect(const Engine::Ref<Engine::Transform>&) {}
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  // The popup's facts every camp fills the same way.
  HostileTargetInfo BaseInfo() const;

 private:
  using PooledEffect = std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>>;
  void SetEffect();
  void ReleaseEffect();
  std::string _hpEffectName;
  PooledEffect _pooledEffect;
};

class FreeCamp : public HostileCamp, public EnemySpeech {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.FreeCamp";
  const Zov::Table::enemy_groupTableItem* GroupRow() const override;
  static constexpr int32_t kTextExplanation = 103256;
  static constexpr int32_t kTextPermissionTitle = 101671;
  static constexpr int32_t kTextPermission = 102384;
  static constexpr int32_t kTextPermissionYes = 101854;
  static constexpr int32_t kTextPermissionNo = 101654;
  // The research group that raises the permission past a camp level.
  static int32_t PermissionSkillGroup(int32_t campLevel);

 protected:
  std::optional<std::pair<int64_t, int64_t>> HpOf(const P_::MapEntity& record) const override;
  Engine::Ref<Zov::Scene::Ui::PopupContent> OpenPopup() override;
  void OnEndEffect(const Engine::Ref<Engine::Transform>& effect) override;
  const Zov::Table::enemy_groupTableItem* SpeakerRow() const override { return GroupRow(); }

 private:
  bool OnClickAttack();
};

class EventCamp : public HostileCamp, public IFieldObjectBattle {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.EventCamp";
  EventCamp() = default;
  EventCamp(const EventCamp& other) : HostileCamp(other) {}
  ~EventCamp() override;
  // The row's name; empty without record or row.
  std::string Name() const override;
  // The sub type in upper case when set (the invasion fleet has its own limits).
  std::string BattleLimitTableKey() const override;
  const Zov::Table::enemy_groupTableItem* GroupRow() const override;
  std::optional<std::vector<int32_t>> DropItemList() const override { return _dropItems; }
  // The life-time countdown while the popup is open.
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _remainTimer; }
  // The ships of the camp's model fire while a battle is on screen.
  void OnStartBattle() override;
  void OnEndBattle() override;
  static constexpr const char* kInvasionFleet = "INVASION_FLEET";
  static constexpr int32_t kTextGuildPresent = 105699;

 protected:
  std::optional<std::pair<int64_t, int64_t>> HpOf(const P_::MapEntity& record) const override;
  int32_t HudLevel() const override;
  bool IsDestroyedBy(const P_::MapEntity& record) const override;
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;
  Engine::Ref<Zov::Scene::Ui::PopupContent> OpenPopup() override;

 private:
  bool OnClickAttack();
  void StopRemainTimer();
  std::vector<int32_t> _dropItems;
  std::vector<Engine::Ref<Fleet::FieldShip>> _ships;
  Vantel::Utility::ITimerPtr _remainTimer;
  Rx::Disposable _remainEnd;
};

class Monster : public PopupTarget, public IFieldObjectDestructible, public EnemySpeech {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Monster";
  Monster() = default;
  Monster(const Monster& other) : PopupTarget(other) {}
  ~Monster() override;
  std::string Name() const override { return KeptName(); }
  // Red; none once the command centre reaches "MOB_NAME_HIDE_LEVEL".
  std::string NameCard() const override;
  // The sub type in upper case; "MONSTER" without one.
  std::string BattleLimitTableKey() const override;
  bool IsElitePirate() const { return BattleLimitTableKey() == "PIRATE_ATTACK_ELITE"; }
  int32_t AudioKeyTouch() const override;
  std::optional<std::vector<int32_t>> DropItemList() const;
  void ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>& record) override;
  // The life-time countdown from the first touch; it outlives the popup, and
  // only the limit's end, its removal or deactivation stops it.
  const Vantel::Utility::ITimerPtr& RemainTimer() const { return _remainTimer; }
  // The clip animation of the model now drawing the monster (none without
  // one).
  const Engine::Ref<Engine::Animation>& IdleAnim() const { return _idleAnim; }
  static constexpr int32_t kTextExplanation = 103256;
  static constexpr int32_t kTextTooStrong = 103257;
  static constexpr int32_t kTextSearch = 101854;

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  Engine::Ref<Zov::Scene::Ui::PopupContent> OpenPopup() override;
  const Zov::Table::enemy_groupTableItem* SpeakerRow() const override;
  void OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>& object) override;

 private:
  void StopRemainTimer();
  Engine::Ref<Engine::Animation> _idleAnim;
  Vantel::Utility::ITimerPtr _remainTimer;
  Rx::Disposable _remainEnd;
};

class VisitObject : public PopupTarget, public IFieldObjectDestructible {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.VisitObject";
  VisitObject() = default;
  VisitObject(const VisitObject& other) : PopupTarget(other) {}
  ~VisitObject() override;
  std::string Name() const override;
  std::string NameCard() const override { return "[FE6161]" + Name(); }
  // The sub type in upper case; the type's key without one.
  std::string BattleLimitTableKey() const override;
  int32_t AudioKeyTouch() const override;
  void ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>& record) override;
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectBeaconIcon> BeaconIcon() const { return _beaconIcon; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
  static constexpr int32_t kTextDailyLimit = 104319;

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<Zov::Scene::Ui::PopupContent> OpenPopup() override;

 private:
  // Visits left today under the key's limit.
  int32_t VisitsLeft() const;
  void OnClickVisit();
  void OnRecvVisitCount();
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectBeaconIcon> _beaconIcon;
};

}  // namespace Zov::Scene::Field::Object
