/*
 * Builds module names for trigger targets, sends the starting page and switch facts, and registers
 * the nine built-in generator classes. Registration stores just a factory for each class; nothing
 * is constructed or reported until TriggerGeneraterGroup::Run calls the factories. GeneraterUI
 * does all its work in its constructor by handing facts to Trigger::Update, and it holds no
 * subscription that would have to be ended.
 */
#include "navigation/trigger/trigger_generaters.h"

#include <memory>
#include <vector>

#include "data/state/base/module_data.h"
#include "navigation/trigger/trigger.h"

namespace Zov::Trigger::Generater {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;
}  // namespace

// The dynamic type of the module's record picks the name. A platform with number 2 gets its type
// name with "2" appended and no separator; a record that is null or of another type falls through
// to the plain type name.
std::string ModuleTriggerName(const Data::Target::ModuleData& module) {
  const auto& record = module.ModuleBase();
  if (auto mine = std::dynamic_pointer_cast<Data::Source::Packet::mine_module>(record)) {
    return std::string(Data::ResourceTypeName(mine->ResourceType()));
  }
  if (auto platform = std::dynamic_pointer_cast<Data::Source::Packet::mineplatform_module>(record)) {
    return std::string(Data::ModuleTypeName(module.ModuleType())) + std::to_string(platform->platform_number);
  }
  return std::string(Data::ModuleTypeName(module.ModuleType()));
}

GeneraterUI::GeneraterUI() {
  // Static, so the list is built at the first construction and reused each time the generator is
  // made again.
  static const std::vector<std::string> pages{
      TT::TriggerUI::ALL, TT::TriggerUI::PAGE, TT::TriggerUI::POPUP,
      "UiPopupCommanderNicknameChange", "UiPopupShortenTime", "UiModuleRadar", "UiFundCenter",
      "UiMaintenanceRepair", "UiModuleManufactureProduction", "UiNuclearCatalyticMain",
      "UiCommandCenterCaptainDuty", "UiMission", "UiCaptainList", "UiInventory", "UiDailyattendancePopup",
      "UiMailMain", "UiModuleUpgrade", "UiResourceStore", "UiPopupDepartPowerUp", "UiSpaceMap",
      "UiPopupChapterMission", "UiPopupDepartScout", "UiModuleShipFactoryProduction",
      "UiPopupCommandCenterLevelUp", "UiFieldSearch", "UiPopupChapterReward", "UiVIP"};
  static const std::vector<std::string> switches{
      TT::TriggerActivated::FULL_SCENE_EFFECT, TT::TriggerActivated::CHAPTER,
      "ModuleShipFactoryProductionPage:shipfactory_1", "ModuleShipFactoryProductionPage:shipfactory_2",
      "ModuleShipFactoryProductionPage:shipfactory_3", "ModuleShipFactoryProductionPage:shipfactory_4",
      "EndCommandCenterLevelUpEffect"};
  // The pages go out before the switches. An update may run actions, so conditions can already
  // complete while this constructor is still working.
  for (const std::string& page : pages) Trigger::Update(std::make_shared<TT::TriggerUI>(page, "Close"));
  for (const std::string& target : switches) Trigger::Update(std::make_shared<TT::TriggerActivated>(target, false));
}

// Entries are matched by class name, so a second call replaces them in place instead of doubling
// the generators.
void RegisterBuiltInGeneraters() {
  // Declaration order: the order in which they are made and report.
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterActivatedByTask::kClassName, [] { return std::make_unique<GeneraterActivatedByTask>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterActivatedHeroStarUp::kClassName, [] { return std::make_unique<GeneraterActivatedHeroStarUp>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterChapterState::kClassName, [] { return std::make_unique<GeneraterChapterState>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterMailCategoryData::kClassName, [] { return std::make_unique<GeneraterMailCategoryData>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterMineModuleData::kClassName, [] { return std::make_unique<GeneraterMineModuleData>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterModuleData::kClassName, [] { return std::make_unique<GeneraterModuleData>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterResourcesData::kClassName, [] { return std::make_unique<GeneraterResourcesData>(); }});
  TriggerGeneraterGroup::RegisterGeneraterType(
      {GeneraterWorkBenchData::kClassName, [] { return std::make_unique<GeneraterWorkBenchData>(); }});
  // Registered last, so on a fresh list the closed pages and switched-off effects are reported
  // after the other generators have been made.
  TriggerGeneraterGroup::RegisterGeneraterType({GeneraterUI::kClassName, [] { return std::make_unique<GeneraterUI>(); }});
}

}  // namespace Zov::Trigger::Generater
