// The drawings of the commander's attack power popup with its two tabs and
// its guide, and of the completed-achievements popup.
#include "looks.h"

#include <memory>
#include <typeindex>

#include "data/state/commander/commander_targets.h"
#include "platform/widgets/label.h"
#include "ui/commander/profile/ui_frame_commander_battle_record.h"
#include "ui/commander/profile/ui_popup_commander_achievement.h"
#include "ui/commander/profile/ui_popup_commander_attack_power.h"
#include "ui/commander/profile/ui_popup_commander_attack_power_upgrade.h"

namespace UiWidgetsTest {
namespace {

namespace C = Zov::Scene::Ui::Content::Commander;

// Every row at the widest value a part can reach.
void ProfileLooksPower(const Ref<UiFrame>& f) {
  auto frame = f.As<C::UiFrameCommanderAttackPower>();
  for (int i = 0; i < 6; ++i) {
    if (auto row = frame->Item(static_cast<C::UiFrameCommanderAttackPower::ItemList>(i))) row->SetValue("2,147,483,647");
  }
}

void ProfileLooksBattleRecord(const Ref<UiFrame>& f, bool large) {
  Zov::Data::Target::CommanderBattleInformation info;
  info.Win = large ? 1'999'999'999 : 1;
  info.Lose = large ? 1'000'000 : 3;
  info.AttackSuccess = large ? 123'456'789 : 0;
  info.ShipsDestroyed = large ? 2'000'000'000 : 12;
  f.As<C::UiFrameCommanderBattleRecord>()->UpdateByCommanderBattleInformation(info);
}

void AddCommanderProfileLooks(Looks& looks) {
  looks[typeid(C::UiPopupCommanderAttackPower)] = {
      {"", Nothing},
  };
  looks[typeid(C::UiFrameCommanderAttackPower)] = {
      {"", ProfileLooksPower},
  };
  looks[typeid(C::UiFrameCommanderBattleRecord)] = {
      {"", [](const Ref<UiFrame>& f) { ProfileLooksBattleRecord(f, false); }},
      {"large", [](const Ref<UiFrame>& f) { ProfileLooksBattleRecord(f, true); }},
  };
  using Kind = C::UiPopupCommanderAttackPowerUpgrade::EAttackPowerUpgrade;
  looks[typeid(C::UiPopupCommanderAttackPowerUpgrade)] = {
      {"ship", [](const Ref<UiFrame>& f) { f.As<C::UiPopupCommanderAttackPowerUpgrade>()->SetContent(Kind::Ship, 2'000'000'000); }},
      {"commander", [](const Ref<UiFrame>& f) { f.As<C::UiPopupCommanderAttackPowerUpgrade>()->SetContent(Kind::Commander, 0); }},
  };
  looks[typeid(C::UiPopupCommanderAchievement)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<C::UiPopupCommanderAchievement>()->labelCompleteCount->text("1,234,567"); }},
  };
}

const LookArea kCommanderProfileLooks(AddCommanderProfileLooks);

}  // namespace
}  // namespace UiWidgetsTest
