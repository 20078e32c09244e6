// The fleet HUD in the look test: the root holder, the card of a player's
// fleet in battle (line, portraits, buffs, speech) and the bare name of a
// scouting fleet. Both open on the 3D root as the field mode opens them; the
// follower would place the root over its fleet, so the looks show it.
#include "looks.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "field/hud/ui_fleet_hud.h"

namespace UiWidgetsTest {
namespace {

namespace F = Zov::Scene::Ui::Content::Field;
namespace H = Zov::Scene::Ui::Content::Field::Hud;

void AddFleetHudLooks(Looks& looks) {
  looks[typeid(F::UiFieldFleetHudRoot)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(H::UiFleetHud)] = {
      {"battle", [](const Ref<UiFrame>& f) {
         auto hud = f.As<H::UiFleetHud>();
         hud->Init()->SetIFF(H::IFF::Me)->SetLine(true);
         hud->CurrentHudContent()
             ->SetName("[FFBA00][LONG]Commander Nickname")
             ->SetNum(12'345)
             ->SetHp(0.5f)
             ->SetAttackBuff(true)
             ->SetDefenceDebuff(true)
             ->SetSpeech("Hold the line!", 5.0f);
       },
       Where::On3dRoot},
      {"enemy", [](const Ref<UiFrame>& f) {
         auto hud = f.As<H::UiFleetHud>();
         hud->Init()->SetIFF(H::IFF::Enemy);
         hud->CurrentHudContent()->SetName("Pirate Raiders")->SetNum(std::string("?????"))->SetHp(0.2f)->SetType(true);
       },
       Where::On3dRoot},
      {"scout", [](const Ref<UiFrame>& f) {
         auto hud = f.As<H::UiFleetHud>();
         hud->Init()->SetIFF(H::IFF::Neutral);
         // A fleet on the map always gives its count: another's reads unknown.
         hud->CurrentHudContent()->SetName("Scout")->SetNum(std::string("?????"))->HideButName();
       },
       Where::On3dRoot},
  };
}

const LookArea kFleetHudLooks(AddFleetHudLooks);

}  // namespace
}  // namespace UiWidgetsTest
