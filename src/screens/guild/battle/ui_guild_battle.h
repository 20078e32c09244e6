#pragma once
// The guild battle page: every battle the player's guild takes part in, in
// three tabs (the guild's own attacks, the attacks against it, the event
// battles). The page never fills its lists from an answer: each request it
// sends refreshes the data store, and the lists are rebuilt from the store's
// guild battle board whenever it changes. Opened with an automatic tab, a
// given tab, or sorted towards one rally target or owner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Widgets {
class Sprite;
class Table;
class Widget;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Data::Target {
class BattleInfo;
}
namespace Vantel::Utility {
class ITimer;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBattle {

// One listed battle; the six kinds differ by template and by what they show.
class UiGuildBattleItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  UiGuildBattleItem() = default;
  UiGuildBattleItem(const UiGuildBattleItem& other);

  Engine::Ref<Widgets::Label> labelName, labelTime;

  virtual void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle);
  const std::shared_ptr<Zov::Data::Target::BattleInfo>& Battle() const { return _battleInfo; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  std::shared_ptr<Zov::Data::Target::BattleInfo> _battleInfo;
};

// A battle that is no rally: both sides with their names, portraits or type
// icons and cells; each side's zone button moves the map there.
class UiGuildBattleSingleItem : public UiGuildBattleItem {
 public:
  UiGuildBattleSingleItem() = default;
  UiGuildBattleSingleItem(const UiGuildBattleSingleItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonFriendlyZone, buttonHostileZone;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderFriendly, commanderHostile;
  Engine::Ref<Widgets::Sprite> spriteFriendlyType, spriteHostileType;
  Engine::Ref<Widgets::Label> labelFriendlyGuildName, labelFriendlyServerName, labelFriendlyCoordinates,
      labelHostileGuildName, labelHostileServerName, labelHostileCoordinates;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The target's side: an icon for the map's fixed objects, a portrait for a
  // station, a monster or an event camp; names from the target.
  void RefreshTargetInfo(bool hostileSide);
};

// A single attack by a member of the player's guild.
class UiGuildBattleAttackItem : public UiGuildBattleSingleItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleAttackItem";
  void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) override;
};
// A single attack against the guild, or an event's rebel attack.
class UiGuildBattleDefenceItem : public UiGuildBattleSingleItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleDefenceItem";
  void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) override;
};
// A rally as listed: both sides, the state with its own countdown, the
// distance or the joined mark, and the join and info buttons.
class UiGuildBattleRallyItem : public UiGuildBattleItem {
 public:
  UiGuildBattleRallyItem() = default;
  UiGuildBattleRallyItem(const UiGuildBattleRallyItem& other);
  ~UiGuildBattleRallyItem() override;

  Engine::Ref<Widgets::Sprite> spriteFriendlyType, spriteHostileType;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFriendlyZone, buttonHostileZone, buttonJoin, buttonInfo;
  Engine::Ref<Widgets::Label> labelFriendlyGuildName, labelFriendlyServerName, labelFriendlyCount,
      labelFriendlyCoordinates, labelHostileGuildShortName, labelHostileTargetName, labelHostileCount,
      labelHostileCoordinates, labelDistance, labelDistanceValue, labelJoinComplete, labelState, labelPower,
      labelJoin, labelInfo;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderFirendly, commanderHostile;
  Engine::Ref<Widgets::Widget> widgetFriendlyCount, widgetDistance, widgetAssembleJoin, widgetHighlight;
  Engine::Ref<Widgets::Table> tableState;

  void Awake() override;
  void OnDestroy() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Replaces the last entry's countdown with this one's (none before it starts).
  void StartCountdown();
  void StopCountdown();

 private:
  std::shared_ptr<Vantel::Utility::ITimer> _timer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
};

// A rally of the player's guild: its leader and target, members against the
// limit, total power, the player's distance to the gathering point; while it
// gathers it offers to join it or to look at it.
class UiGuildBattleAssembleItem : public UiGuildBattleRallyItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleAssembleItem";
  UiGuildBattleAssembleItem() = default;
  UiGuildBattleAssembleItem(const UiGuildBattleAssembleItem& other);

  Engine::Ref<Widgets::Table> table;

  void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) override;
  void RefreshTargetInfo();
  // Opens the rally's status page (nothing for a planet war the player's
  // membership is too young for).
  void JoinAssemble();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// An enemy rally against the guild, or an event's special rebel attack: the
// defended target with its defenders, the attacker and the countdown; it
// offers defence support, or an attack when the enemy already holds the
// guild's building or planet.
class UiGuildBattleAssembleDefenceItem : public UiGuildBattleRallyItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleAssembleDefenceItem";
  static constexpr int32_t kTextAttackTitle = 101661;
  static constexpr int32_t kTextEmptyTitle = 102921;
  static constexpr int32_t kTextSupportTitle = 101046;

  void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) override;
  void RefreshTargetInfo();
  void SendJoinAssemble();
  void SendJoinGuildAssemble();
  void SendJoinAssembleEmpty();
  void SendAttack(const std::string& nameText);
  bool isOccupiedPlanet() const;
  bool isOccupiedBuilding() const;
};
// An occupation as listed: the rally row's widgets, of which it fills the
// two sides, the occupying fleets, the state by the held object's kind and
// its own countdown; its join and info buttons do nothing.
class UiGuildBattleOccupyItem : public UiGuildBattleRallyItem {
 public:
  void Awake() override;

 protected:
  // The countdown before the side of the row, the highlight after it.
  void SetOccupation(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle);
  void FinishOccupation();
};
// A member of the guild holding another guild's building or planet.
class UiGuildBattleAttackBuildingItem : public UiGuildBattleOccupyItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleAttackBuildingItem";
  void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) override;
  void RefreshTargetInfo();
};
// An enemy holding the guild's building or planet.
class UiGuildBattleDefenceBuildingItem : public UiGuildBattleOccupyItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleDefenceBuildingItem";
  void Set(const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) override;
  void RefreshTargetInfo();
};

class UiGuildBattle : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattle";
  static constexpr int32_t kTextTitle = 103155;
  enum class BattleStatus : int32_t { Attack = 0, Defense = 1, Event = 2 };
  enum class SortType : int32_t { Normal = 0, Owner = 1, Target = 2 };
  using BattleList = std::vector<std::shared_ptr<Zov::Data::Target::BattleInfo>>;

  UiGuildBattle() = default;
  UiGuildBattle(const UiGuildBattle& other);
  ~UiGuildBattle() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTab, togglegroupTabEvent;
  std::vector<Engine::Ref<Widgets::Label>> labelTabOn1, labelTabOff1, labelTabOn2, labelTabOff2, labelTabOn3,
      labelTabOff3;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiReddot>> reddotAttack, reddotDefence, reddotEvent;
  Engine::Ref<UiGuildBattleAttackItem> scrollviewitemBattleAttack;
  Engine::Ref<UiGuildBattleDefenceItem> scrollviewitemBattleDefence;
  Engine::Ref<UiGuildBattleAssembleItem> scrollviewitemBattleAttackAssemble;
  Engine::Ref<UiGuildBattleAssembleDefenceItem> scrollviewitemBattleDefenceAssemble;
  Engine::Ref<UiGuildBattleAttackBuildingItem> scrollviewitemBattleAttackBuilding;
  Engine::Ref<UiGuildBattleDefenceBuildingItem> scrollviewitemBattleDefenceBuilding;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewBattle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBattleRecord;
  Engine::Ref<Widgets::Label> labelButtonBattleRecord, labelEmpty;

  void SetContent(BattleStatus status);
  void SetContent();
  void SetContent(SortType sortType, const std::string& targetId);
  void OnTabChange(int index);
  void SelectTab(BattleStatus status);
  void Refresh();
  void ClearBattleList();
  void AddAttackList();
  void AddDefenceList();
  void AddEventList();

  BattleStatus CurrentBattleStatus() const { return _currentBattleStatus; }
  const BattleList& AttackList() const { return _attackList; }
  const BattleList& DefenceList() const { return _defenceList; }
  const BattleList& EventList() const { return _eventList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  const BattleList& CurrentList() const;
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> ItemTemplateFor(
      const std::shared_ptr<Zov::Data::Target::BattleInfo>& battle) const;
  static void RequestWarStatus();

  BattleList _attackList, _defenceList, _eventList;
  BattleStatus _currentBattleStatus = BattleStatus::Attack;
  bool _autoSelect = false;
  SortType _sortType = SortType::Normal;
  std::string _sortTargetId;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBattle
