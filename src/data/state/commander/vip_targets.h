#pragma once
// Client-state targets of the player's VIP state that the VIP category holds:
// the grade's bonuses (an ability container), the grade, experience and the
// VIP and VIP-chat periods, the free-box privilege with the special boxes
// bought, and the product lines of the VIP screens.
//
// The VIP period is the `VipEnd` task timer, owned by VIPInformation; the
// free-box wait is the `VipFreeBox` task timer, owned by VIPPrivilege.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/state/ability_container.h"
#include "data/state/target_data.h"

namespace Zov::Table {
struct skill_vipTableItem;
}  // namespace Zov::Table

namespace Rx {
class CompositeDisposable;
}  // namespace Rx

namespace Engine {
class Component;
template <class T>
class Ref;
}  // namespace Engine

namespace Zov::Data::Target {

namespace VIPDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace VIPDetail

// Whether a moment in epoch seconds has passed on the synchronised clock (a
// moment equal to now has not). Moments beyond the clock's range count as
// far ahead or long past by their sign.
bool IsPassedEpochSeconds(int64_t epochSeconds);

// The bonuses of the current VIP grade: the skill_vip rows of the grade's
// buff group (skill_vip_list GROUP). Rows marked ACTIVE count only while the
// VIP period runs.
class VIPBuff : public ITargetData<VIPDetail::P::Commander>, public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.VIPBuff";

  // Every commander record may change the grade: the cached answers go.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::Commander>& source) override;

  // Sum of VALUE over the current grade's rows whose ability_base row has
  // exactly this key, type and target; 0 when the grade's first row of that
  // key is an ACTIVE row and the VIP period does not run.
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;

  // The skill_vip rows of the grade's group in table order; empty for a grade
  // without a skill_vip_list row.
  static std::vector<Table::skill_vipTableItem*> Buffs(int32_t grade);
  // The same rows ordered by SORT (stable), as a new list.
  static std::vector<Table::skill_vipTableItem*> GetBuffs(int32_t grade);
  // The lowest grade whose group carries a skill_vip row of that ABILITY_KEY;
  // -1 when none does.
  static int32_t GetMinGradeInclude(int32_t abilityBaseKey);
};

class VIPInformation : public TargetOf<VIPDetail::P::AccountExtraInfo, VIPDetail::P::Commander,
                                       VIPDetail::P::VIPExpirationAlarmTime> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.VIPInformation";
  // Receives the VipEnd timer.
  using Handler = Callback<Vantel::Utility::ITimer>;

  VIPInformation();
  ~VIPInformation() override;
  VIPInformation(const VIPInformation&) = delete;
  VIPInformation& operator=(const VIPInformation&) = delete;

  int32_t VipGrade = 0;
  int32_t VipExp = 0;               // inside the current grade
  int64_t VipEndTime = -1;          // epoch seconds; -1 until the first commander record
  int64_t VipChatEndTime = 0;       // epoch seconds
  int64_t VipChatPrice = 0;
  int64_t LastVipExpirationAlarmTime = 0;  // epoch seconds, the server's last expiry check

  // Copies the five VIP values (true when one differs), restarts the VipEnd
  // timer for the time left, runs the expiry check and reports the "VIP"
  // level and activation facts.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::Commander>& source) override;
  // Takes the check time (also as handled here) and runs the expiry check; no change.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::VIPExpirationAlarmTime>& source) override;
  // Its vip_last_check_time, as a VIPExpirationAlarmTime record; no change.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::AccountExtraInfo>& source) override;

  // Handlers by identity (keep the pointer to remove one).
  void AddOnDeactivate(const Handler& handler);
  void RemoveOnDeactivate(const Handler& handler);
  void AddOnActivateUpdate(const Handler& handler);
  void RemoveOnActivateUpdate(const Handler& handler);
  // The same, leaving the list when `owner` is destroyed: a destroyed
  // owner's handler is dropped unheard.
  void AddOnDeactivate(const Engine::Ref<Engine::Component>& owner, const Handler& handler);
  void AddOnActivateUpdate(const Engine::Ref<Engine::Component>& owner, const Handler& handler);

  // The grades from the one the level-up effect last showed up to the current
  // grade, both included; empty when the grade has not risen. The effect's
  // grade then becomes the current grade.
  std::vector<int32_t> GetAndRefreshLevelUpList();

  // Queues the expiry notice once per expired period that neither this device
  // nor the server's check time has handled.
  void RefreshtVIPExpirationAlarm();

 private:
  void OnVipEnd(const Vantel::Utility::ITimerPtr& timer);
  void OnVipTick(const Vantel::Utility::ITimerPtr& timer);
  void DropSubscriptions();

  struct HandlerEntry;
  std::vector<HandlerEntry> _onDeactivate;
  std::vector<HandlerEntry> _onActivateUpdate;
  int32_t _levelUpEffectGrade = -1;
  int64_t _handledCheckTime = -1;
  std::unique_ptr<Rx::CompositeDisposable> _subscriptions;
};

class VIPPrivilege : public TargetOf<VIPDetail::P::AccountExtraInfo, VIPDetail::P::VIPPrivilegeInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.VIPPrivilege";

  // The keys of the special boxes bought: the record's own list; null until
  // the first record.
  std::shared_ptr<const std::vector<int32_t>> PurchasedSpeceialBoxKeys;

  bool UpdateBy(const std::shared_ptr<VIPDetail::P::VIPPrivilegeInfo>& source) override;
  // Its vip_privilege_info; no change without one.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::AccountExtraInfo>& source) override;

  // No VipFreeBox wait runs.
  bool IsCanReceiveFreeBox() const;
  bool IsPurchasedSpecialBox(int32_t key) const;
  // Epoch seconds; 0: none pending.
  int64_t NextFreeBoxTime() const { return _nextFreeBoxTime; }

 private:
  int64_t _nextFreeBoxTime = 0;
};

enum class EnumVIPProductType : int32_t { Point = 1, Active = 2, VIPStore = 3 };
enum class EnumVIPProductView : int32_t { None = 0, VIP = 1, SVIP = 2 };

// One product line of the VIP screens.
struct VIPProduct {
  std::string tableKey;  // store_consume or store_vip_limit KEY, in decimal
  EnumVIPProductType type = EnumVIPProductType::Point;
  int32_t name = 0;         // text id
  int32_t icon = 0;         // item key whose icon is shown
  int32_t description = 0;  // text id
  bool isSell = false;
  EnumVIPProductView viewType = EnumVIPProductView::None;
  int32_t itemId = 0;
  int32_t sortIndex = 0;
  int32_t bundleCount = 0;
  int32_t price = 0;
  bool isOwned = false;
  int32_t owndedCount = 0;
  int32_t restrictiveVIPGrade = 0;  // VIP store; 0 otherwise
  int32_t limitCount = -1;          // VIP store; -1 otherwise
  int32_t saleCount = 0;            // VIP store; 0 otherwise
  int32_t discountRate = 0;         // VIP store; 0 otherwise
};

// The VIP point and activation items (rebuilt from the inventory) and the VIP
// store (rebuilt from its purchase counts), side by side in one list.
class VIPProducts : public TargetOf<VIPDetail::P::Items, VIPDetail::P::Inventory, VIPDetail::P::StoreVIPInformation,
                                    VIPDetail::P::StoreVIPBuyList>,
                    public std::vector<VIPProduct> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.VIPProducts";

  // Owned counts of the point and activation items named by the record.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::Items>& source) override;
  // Rebuilds the point and activation items (store_consume KIND 1 and 2).
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::Inventory>& source) override;
  // Rebuilds the VIP store (store_vip_limit) with the counts bought.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::StoreVIPInformation>& source) override;
  // New counts bought for the VIP store products named.
  bool UpdateBy(const std::shared_ptr<VIPDetail::P::StoreVIPBuyList>& source) override;
};

}  // namespace Zov::Data::Target
