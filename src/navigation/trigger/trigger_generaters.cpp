#include "navigation/trigger/trigger_generaters.h"

#include <memory>
#include <vector>

#include "navigation/trigger/trigger.h"

namespace Zov::Trigger::Generater {

namespace {
namespace TT = Zov::Data::Local::Trigger::TriggerType;
}  // namespace

GeneraterUI::GeneraterUI() {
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
  for (const std::string& page : pages) Trigger::Update(std::make_shared<TT::TriggerUI>(page, "Close"));
  for (const std::string& target : switches) Trigger::Update(std::make_shared<TT::TriggerActivated>(target, false));
}

void RegisterBuiltInGeneraters() {
  TriggerGeneraterGroup::RegisterGeneraterType({GeneraterUI::kClassName, [] { return std::make_unique<GeneraterUI>(); }});
}

}  // namespace Zov::Trigger::Generater
