#pragma once
// The VIP category: the player's VIP targets (buffs, information, products,
// privilege) and every VIP question of the screens: grade and experience,
// the grade's bar, names (grades above 10 are the SVIP grades, numbered
// again from 01), buffs, whether the VIP period and the VIP chat run, and the
// predictions for VIP point items. Nothing is cached: every answer is read
// or computed on each call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Table {
struct skill_vipTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {
class VIPBuff;
class VIPInformation;
class VIPProducts;
class VIPPrivilege;
struct VIPProduct;
enum class EnumVIPProductType : int32_t;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::VIP : public Manager::IDataCategory {
 public:
  VIP() { Init(); }
  // Fresh buff, information, products and privilege targets, in that order.
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::VIPBuff> Buff();
  static std::shared_ptr<Target::VIPInformation> Information();
  static std::shared_ptr<Target::VIPProducts> VIPProducts();
  static std::shared_ptr<Target::VIPPrivilege> Privilege();

  static int32_t Grade();
  static int32_t Experience();
  static int64_t EndTime();
  static int64_t LastVipExpirationAlarmTime();

  // EXP of the skill_vip_list row of the grade (the current one); 0 without a row.
  static int32_t MaxExperience();
  static int32_t GetMaxExperience(int32_t grade);
  // NAME of the grade's row; "" without a row.
  static std::string GetName(int32_t grade);
  static std::string GradeFullName();
  // The number shown with the grade, two digits: 11 shows "01".
  static std::string GradeName();
  static bool IsSVIP();
  // The smallest and largest skill_vip_list KEY; 0 for an empty table.
  static int32_t MinGrade();
  static int32_t MaxGrade();
  // Experience / MaxExperience x 100 to 2 decimals; 0 for a bar of 0.
  static float ExperiencePercent();
  static bool IsMaxGradeAndExperience();
  // The current grade's skill_vip rows in table order.
  static std::vector<Table::skill_vipTableItem*> Buffs();
  // The VipEnd task timer runs.
  static bool IsActive();
  // The VIP chat's end time has not passed.
  static bool IsVipChatEnable();
  // The ability that collects every guild gift at once is held.
  static bool IsKickbackAllReceiptActive();
  // The products of that type, in list order.
  static std::vector<Target::VIPProduct> GetVipItemsByType(Target::EnumVIPProductType vip_item_type);
  // VALUE of the item's item_use row; 0 without a row.
  static int32_t GetGainVIPExperienceByPointItem(int32_t item_id);
  // The grade that adding that experience leads to.
  static int32_t GetGradePredictionByAddExperience(int32_t add_experience);
  // How full that grade's bar would be, to 2 decimals; 0 for a bar of 0.
  static float GetExperiencePredictionPercentByAddExperience(int32_t add_experience);
  // Items of that experience needed to fill every bar up to the top grade;
  // 0 for an item experience of 0 or less.
  static int32_t GetCountByMaxGrade(int32_t add_experience);

 private:
  static std::shared_ptr<IManagedData<Target::VIPBuff>> _vipBuff;
  static std::shared_ptr<IManagedData<Target::VIPInformation>> _vipInformation;
  static std::shared_ptr<IManagedData<Target::VIPProducts>> _vipProducts;
  static std::shared_ptr<IManagedData<Target::VIPPrivilege>> _vipPrivilege;
};

}  // namespace Zov::Data
