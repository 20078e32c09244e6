#pragma once
// Client-state targets of captains, equipment, recruitment and purchases that
// the Common category holds: the captain list, the skill-training watch, the
// captain notices, the equipment store and the recruitment state; the
// purchase targets keep their last record until their features come.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/commander/hero.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "data/tables/row_ref.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Target {

namespace DataHero {

// Every captain the game offers (the hero_list rows in use, in table order):
// the owned ones bound to their records, placeholders for the others. An
// ability container: its answer is the bonus of all owned captains.
class HeroList : public TargetOf<Source::Packet::Heroes, Source::Packet::hero, Source::Packet::FleetInfo,
                                 Source::Packet::FieldOperationSlotInfo>,
                 public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.HeroList";
  using HeroPtr = std::shared_ptr<Hero>;
  using Heroes_ = std::vector<HeroPtr>;

  Heroes_ Heroes;
  Heroes_ HeroesAccquired;
  Heroes_ HeroesNotAccquired;

  // Rebuilds every captain; reports the level of each captain whose level changed.
  bool UpdateBy(const std::shared_ptr<Source::Packet::Heroes>& source) override;
  // Rebinds the one captain of the record's list key, in place.
  bool UpdateBy(const std::shared_ptr<Source::Packet::hero>& source) override;
  // The fleet's captain and sub-captain; no change without either.
  bool UpdateBy(const std::shared_ptr<Source::Packet::FleetInfo>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::FieldOperationSlotInfo>& source) override;

  static int32_t MaxStar();
  // Star to the hero_exp row of its maximum level (null when that key has no
  // row), built on the first read and kept for the life of the list.
  const std::map<int32_t, Table::RowRef<Table::hero_expTableItem>>& MaxLevelExpItems();
  int32_t GetHeroMaxLevel(int32_t star);
  static int32_t GetEquipSlotOpenLevel(int32_t slotCode) { return Hero::GetEquipSlotOpenLevel(slotCode); }

  HeroPtr GetHeroByHeroBaseKey(const std::string& heroBaseKey) const;
  HeroPtr GetHeroByHeroListKey(const std::string& heroListKey) const;
  int64_t GetHeroBattlePointByHeroBaseKey(const std::string& heroBaseKey) const;
  // The sum of INF over the owned captains.
  int32_t GetHeroPower() const;
  HeroPtr GetHeroPosition(int32_t position) const;
  // The owned captain that suits the target type best (team_autoset); a
  // captain away with a fleet only for "DARKZONE"; never the excepted one.
  HeroPtr GetOptimizeCaptainForDepart(const std::string& exceptHeroBaseKey, int32_t sortType,
                                      const std::string& targetType) const;
  bool IsUpgradableAnyHero() const;
  bool IsUpgradableAnySkill() const;

  // Exact target matches only; skills of TYPE 0 only.
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
  float GetHeroAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) const;
  float GetEquipAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) const;
  float GetEquipSetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) const;
  float GetPositionAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) const;
  static float GetHeroAbilityValue(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static float GetEquipAbilityValue(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static float GetEquipSetAbilityValue(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static float GetPositionAbilityValue(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static bool IsHeroContains(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static bool IsEquipContains(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static bool IsEquipSetContains(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);
  static bool IsPositionContains(const Heroes_* heroes, Ability::Key, Ability::Type, Ability::Target);

 private:
  void Split();
  void ApplyOne(const std::shared_ptr<Source::Packet::hero>& source);
  std::map<int32_t, Table::RowRef<Table::hero_expTableItem>> _maxLevelExpItems;
  bool _maxLevelBuilt = false;
};

// The skills that can be trained now, over all captains, and whether one
// became trainable at a level not seen before.
class HeroNewUpgradableSkillData
    : public TargetOf<Source::Packet::Heroes, Source::Packet::hero, Source::Packet::Inventory, Source::Packet::Items,
                      Source::Packet::ReadHeroNewUpgradableSkill> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.HeroNewUpgradableSkillData";
  bool IsNew = false;

  bool UpdateBy(const std::shared_ptr<Source::Packet::Heroes>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::hero>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::Inventory>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::Items>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::ReadHeroNewUpgradableSkill>& source) override;
  void Refresh();

  const std::map<std::string, int32_t>& UpgradableSkills() const { return _upgradableSkills; }

 private:
  std::map<std::string, int32_t> _currentSkills;
  std::map<std::string, int32_t> _upgradableSkills;
  std::map<int32_t, int32_t> _items;
};

class OnHeroGachaResultNotify : public TargetOf<Source::Packet::HeroGachaResult> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.OnHeroGachaResultNotify";
  std::vector<Source::Packet::ResultItem> ResultItems;
  bool UpdateBy(const std::shared_ptr<Source::Packet::HeroGachaResult>& source) override {
    ResultItems = source->result_items;
    return true;
  }
};

class OnNotifyHeroStarUpResult : public TargetOf<Source::Packet::NotifyHeroStarUp> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.OnNotifyHeroStarUpResult";
  std::shared_ptr<Source::Packet::hero> ResultHero;
  bool UpdateBy(const std::shared_ptr<Source::Packet::NotifyHeroStarUp>& source) override {
    ResultHero = source->result_hero;
    return true;
  }
};

class OnNotifyHeroUpgradeSkill : public TargetOf<Source::Packet::NotifyHeroUpgradeSkill> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.OnNotifyHeroUpgradeSkill";
  std::string SkillId;
  bool UpdateBy(const std::shared_ptr<Source::Packet::NotifyHeroUpgradeSkill>& source) override {
    SkillId = source->skill_id;
    return true;
  }
};

class OnNotifyHeroAddExp : public TargetOf<Source::Packet::NotifyHeroAddExp> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataHero.OnNotifyHeroAddExp";
  std::string HeroId;
  int32_t BeforeLevel = 0;
  int32_t BeforeExpStack = 0;
  int32_t CurrentLevel = 0;
  int32_t CurrentExpStack = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::NotifyHeroAddExp>& source) override;
};

}  // namespace DataHero

#define ZOV_KEEPER_TARGET(Name, FullText, ...)        \
  class Name : public RecordKeeper<__VA_ARGS__> {     \
   public:                                            \
    static constexpr const char* FullName = FullText; \
  };

// Every equipment item the player owns, captain and commander pieces alike,
// by item id. A change drops the cached bonuses of the captains and the
// commander equipment, which resolve their mounted pieces here.
class HeroInventory : public TargetOf<Source::Packet::HeroInventory, Source::Packet::EquipItem,
                                      Source::Packet::EquipItemList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.HeroInventory";
  using Item = Source::Packet::EquipItem;
  // In store order: the order the items arrived, a replaced item last.
  Zov::X::Dict<Item> equips;

  bool UpdateBy(const std::shared_ptr<Source::Packet::HeroInventory>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EquipItem>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EquipItemList>& source) override;

  const Item* GetEquipItem(const std::string& id) const;
  static bool isEquiped(const Item& item) { return !item.equip_hero_id.empty(); }
  std::vector<const Item*> GetCaptainEquipList(int32_t slotCode) const;
  std::vector<const Item*> GetCaptainEquipList(int32_t slotCode, int32_t level) const;
  bool IsHaveCaptainEquip(int32_t slotCode, int32_t level, bool includeMounted) const;
  std::vector<const Item*> GetCommanderEquipList() const;
  std::vector<const Item*> GetCommanderEquipList(int32_t slotCode) const;
  bool IsHaveCommanderEquip(int32_t slotCode, int32_t level, bool includeMounted) const;
  // Mounted first, then usable at the commander's level, then higher LEVEL,
  // then higher grade; ties keep store order.
  std::vector<const Item*> GetSortedCommanderEquipList(int32_t slotCode) const;
  // Every commander piece; the code does not narrow it.
  std::vector<const Item*> GetCommanderMountItem(int32_t slotCode) const;
};

// The item exchanges made, by item_swap key; absent until the first record.
class OnItemExchangeInfo : public RecordKeeper<Source::Packet::ItemExchangeInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnItemExchangeInfo";
  std::optional<std::map<int32_t, int32_t>> ExchangeInfo;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<Source::Packet::ItemExchangeInfo>& source) override;
};

// The rewarded-ad counters by ad_ui key.
class AdInfo : public RecordKeeper<Source::AdInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AdInfo";
  Zov::X::Dict<Source::AdData> advertising;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<Source::AdInfo>& source) override;
  int32_t GetViewCount(const std::string& key) const;
  int64_t GetViewTime(const std::string& key) const;
  int32_t ShortenPopupAdViewCount() const { return GetViewCount("SHORTEN_TIME_AD"); }
  int32_t ManufactureAdViewCount() const { return GetViewCount("MANUFACTURE_AD"); }
  int32_t GachaAdViewCount() const { return GetViewCount("CAPTAIN_GACHA_FREE_AD"); }
  int32_t BoostAdViewCount() const { return GetViewCount("FLEET_BOOST_TIME_AD"); }
  // The last view's time has passed and the views are below the row's DAILY_LIMIT.
  bool ShouldShow(const std::string& key) const;
  bool ShouldShowShortenAd() const { return ShouldShow("SHORTEN_TIME_AD"); }
  bool ShouldShowManufactureAd() const { return ShouldShow("MANUFACTURE_AD"); }
  bool ShouldShowBoostAd() const { return ShouldShow("FLEET_BOOST_TIME_AD"); }
  // Also only while no free recruitment is left.
  bool ShouldShowGachaAd() const;
};
// The promotion banners and the player's choice not to see them again that
// day. The moment of that choice is kept in the stored preferences in one
// invariant form ("yyyy-MM-ddTHH:mm:ssZ", UTC); texts an older client wrote
// in a device's date format are still read, and a text that reads as no date
// counts as no choice.
class TargetPromotion : public TargetOf<Source::Packet::SourcePromotions> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetPromotion";
  static constexpr const char* NOT_SHOW_TODAY_CHECK_TIME_KEY = "Zov.Data.Target.TargetPromotion.NotShowTodayCheckTime";

  class PromotionInformation {
   public:
    std::string Key;
    int32_t Order = 0;
    int32_t ShortcutType = 0;
    int32_t ShortcutBaseKey = 0;
    std::string BannerName;
    PromotionInformation& Set(const Source::Packet::PromotionData& data);
    // Runs the banner's shortcut; nothing for a banner without one.
    void RunShortcut() const;
  };
  std::vector<std::shared_ptr<PromotionInformation>> Promotions;

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourcePromotions>& source) override;
  // The command centre has the level the banners need and no not-today choice runs.
  bool IsShowPromotion() const;
  // A choice lasts until one second after the next midnight of the synchronised clock.
  bool NotShowToday() const;
  void NotShowToday(bool value);
  static int32_t BannerChangeTime();

  // The stored text as a UTC moment; none for a text that reads as no date.
  static std::optional<Engine::DateTime> ParseCheckTime(const std::string& text);
  static std::string FormatCheckTime(const Engine::DateTime& time);
};
ZOV_KEEPER_TARGET(NofityPurchaseDataChanged, "Zov.Data.Target.NofityPurchaseDataChanged",
                  Source::NofityPurchaseDataChanged)

// The recruitment state: free recruitments left and the free recruitment's
// cool-down, counted by the `CaptainFreeTicket` task timer.
class Gacha : public TargetOf<Source::Packet::Gacha, Source::Packet::RefreshTime> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Gacha";
  int32_t GachaFreeCount = 0;
  int64_t GachaStartTime = 0;
  int64_t GachaEndTime = 0;

  static int32_t MultipleGachaMaxCount();
  bool IsAbleFreeGacha() const;
  // Starts the countdown to one second after the cool-down's end, or stops it.
  bool UpdateBy(const std::shared_ptr<Source::Packet::Gacha>& source) override;
  // A new daily refresh time asks the server for the recruitment state again; no change.
  bool UpdateBy(const std::shared_ptr<Source::Packet::RefreshTime>& source) override;

 private:
  int64_t nextRefreshTime = 0;
};

#undef ZOV_KEEPER_TARGET

}  // namespace Zov::Data::Target
