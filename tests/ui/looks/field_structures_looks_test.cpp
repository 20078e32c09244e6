// The field's HUD pages in the look test: the command ring with its five
// menus (coordinates, share button and zone line), the placement command,
// the object HUD with every row, the status, rally, beacon and captain
// icons, the council boards, the guild-flag card, the speech bubble and the
// rising texts. They open on the 3D root, as the field
// mode opens them; their roots follow a map object, so the looks place them
// where the follower would.
#include "looks.h"

#include <memory>

#include "data/records/map_entity_records.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "field/command/ui_field_command.h"
#include "field/command/ui_field_object_command.h"
#include "field/command/ui_field_structure_command.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/hud/ui_field_object_icons.h"
#include "field/hud/ui_field_object_text_effect.h"
#include "field/hud/ui_fleet_hud.h"

namespace UiWidgetsTest {
namespace {

namespace FField = Zov::Scene::Ui::Content::Field;
namespace H = Zov::Scene::Ui::Content::Field::Hud;
using UiFieldObjectCommandButtonKind = H::UiFieldObjectCommandButton::ButtonType;
using UiFieldObjectCommandButtonContent = H::UiFieldObjectCommandButton::Content;

// Fills an opened command ring. Each kind becomes one button, in the order given, and only a true
// zone adds the zone line. The frame must hold a UiFieldObjectCommand, because the cast result is
// used straight away, so call this only from looks registered under that type.
void Ring(const Ref<UiFrame>& f, std::vector<UiFieldObjectCommandButtonKind> kinds, bool zone) {
  auto ring = f.As<H::UiFieldObjectCommand>();
  std::vector<UiFieldObjectCommandButtonContent> contents;
  // The empty callback lets a button be built without any game action behind it. The share
  // callback below is empty for the same reason.
  for (auto kind : kinds) contents.emplace_back(kind, [] {});
  // Init comes first and the setters chain on what it returns, so position, buttons and share all
  // land on the initialised ring.
  ring->Init()->SetPosition({1203, 87})->SetButtons(contents)->SetOnShare([] {});
  if (zone) ring->SetZoneInfo("Zone : [LONG] The Longest Guild Name Allowed");
}

// A HUD's root shows once the follower has placed it over its object.
void Shown(const Ref<Engine::Transform>& root) {
  // A null root is passed over, so a HUD without one does not stop the look.
  if (root) root->sceneObject()->SetActive(true);
}

// Fills the table of looks, keyed by page type. Each entry gives a name, a function that fills the
// opened page, and where to open it. Assigning to a key replaces its list, so all looks of one
// type belong in a single assignment.
void AddFieldStructureLooks(Looks& looks) {
  // The types are wrapped in std::type_index because typeid yields a std::type_info, which cannot
  // be copied into a list.
  for (std::type_index holder : {std::type_index(typeid(FField::UiFieldHudRoot)), std::type_index(typeid(FField::UiFieldObjectHudRoot)),
                                 std::type_index(typeid(FField::UiFieldObjectCommandRoot)),
                                 std::type_index(typeid(FField::UiFieldTextEffectRoot)), std::type_index(typeid(H::UiFieldCommand))}) {
    looks[holder] = {{"", Nothing, Where::On3dRoot}};
  }
  // The three looks vary the number of buttons: four for the station, five for the cell and one
  // alone. Only the cell passes true and so carries the zone line.
  looks[typeid(H::UiFieldObjectCommand)] = {
      {"station", [](const Ref<UiFrame>& f) { Ring(f, {UiFieldObjectCommandButtonKind::view, UiFieldObjectCommandButtonKind::scouting, UiFieldObjectCommandButtonKind::gather_attack, UiFieldObjectCommandButtonKind::attack}, false); },
       Where::On3dRoot},
      {"cell", [](const Ref<UiFrame>& f) {
         Ring(f, {UiFieldObjectCommandButtonKind::hide_planet_area, UiFieldObjectCommandButtonKind::movement, UiFieldObjectCommandButtonKind::occupation, UiFieldObjectCommandButtonKind::deployment, UiFieldObjectCommandButtonKind::area_movement}, true);
       },
       Where::On3dRoot},
      {"one", [](const Ref<UiFrame>& f) { Ring(f, {UiFieldObjectCommandButtonKind::revolution}, false); }, Where::On3dRoot},
  };
  looks[typeid(H::UiFieldStructureCommand)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto command = f.As<H::UiFieldStructureCommand>();
         // Both buttons get empty callbacks, as in Ring, but here the list is passed directly and
         // no Init call precedes it.
         command->SetButtons({UiFieldObjectCommandButtonContent(UiFieldObjectCommandButtonKind::build_field_structure, [] {}), UiFieldObjectCommandButtonContent(UiFieldObjectCommandButtonKind::cancel, [] {})});
       },
       Where::On3dRoot},
  };
  // The three looks share one order: Init, then the contents, then Complete, and last Shown to
  // activate the root. Keep a new row between Init and Complete.
  looks[typeid(H::UiFieldObjectHud)] = {
      {"station", [](const Ref<UiFrame>& f) {
         auto hud = f.As<H::UiFieldObjectHud>();
         hud->Init()->SetName(25, "[FFBA00][LONG]Commander Nickname")->SetFlag("KR")->SetGuildMark("3")->Complete();
         Shown(hud->root);
       },
       Where::On3dRoot},
      {"rows", [](const Ref<UiFrame>& f) {
         auto hud = f.As<H::UiFieldObjectHud>();
         // Sets the rows in one chain with a single Complete at the end, so they are seen stacked
         // together and not one by one.
         hud->Init()
             ->SetName(7, "Metal Planet", true)
             ->SetStatus("Under attack")
             ->SetDesc("Trade port")
             ->SetGrade(4)
             ->SetTradeMark(true)
             ->SetHp(200, 50)
             ->SetResourcePlanetTimer(nullptr, "metal", 1'234'567, 2.5)
             ->SetPosition(Engine::Vector2Int{1203, 87})
             ->Complete();
         Shown(hud->root);
       },
       Where::On3dRoot},
      {"battle", [](const Ref<UiFrame>& f) {
         auto hud = f.As<H::UiFieldObjectHud>();
         hud->Init();
         // SetIFF hands back the battle card, which is checked before use. Complete and Shown
         // stand outside the check, so the HUD is finished and activated even when there is no
         // card. The card takes its hit points as one fraction, 0.6, unlike the two whole numbers
         // in the look above.
         if (auto card = hud->SetIFF(H::IFF::Enemy)) {
           card->SetName("[RV] Guard Captain")->SetHp(0.6f)->SetAttackBuff(true)->SetDefenceDebuff(true);
         }
         hud->Complete();
         Shown(hud->root);
       },
       Where::On3dRoot},
  };
  looks[typeid(H::UiFieldObjectIcon)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<H::UiFieldObjectIcon>()->SetIcon("icon_occupation_guild"); }, Where::On3dRoot},
  };
  // This page and the council notice below are opened as they build themselves, with no data given
  // to them.
  looks[typeid(H::UiFieldObjectIconAssemble)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(H::UiFieldObjectCouncilNotice)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(H::UiFieldObjectCouncilStatus)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<H::UiFieldObjectCouncilStatus>()->Set(0x400, 0, 0, true, true)->SetOwner("LONG", "The Longest Guild");
       },
       Where::On3dRoot},
  };
  looks[typeid(H::UiFieldObjectBeaconIcon)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(H::UiFieldIcon)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(H::UiFieldObjectIconCaptain)] = {
      {"sprite", [](const Ref<UiFrame>& f) { f.As<H::UiFieldObjectIconCaptain>()->Set("look-hero", false); },
       Where::On3dRoot},
  };
  looks[typeid(H::UiFieldObjectSpeechBubble)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<H::UiFieldObjectSpeechBubble>()->SetContens("Your fleet is no match for the Red Nebula!", -1.0f);
       },
       Where::On3dRoot},
  };
  looks[typeid(H::UiFieldObjectTextEffect)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The text arrives already formatted, sign and separators included, whereas the damage
         // text below is given a bare number.
         f.As<H::UiFieldObjectTextEffect>()->Set("+1,250,000", 28, Engine::Color(0.3f, 1.0f, 0.5f, 1.0f),
                                                 Engine::Vector3(0, 335, 0));
       },
       Where::On3dRoot},
  };
  // The int64_t braces fix the argument's type, since the plain literal would be an int.
  looks[typeid(H::UiFieldObjectDamageText)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<H::UiFieldObjectDamageText>()->Set(int64_t{9'876'543}); }, Where::On3dRoot},
  };
  looks[typeid(H::UiFieldGuildFlag)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The card is filled from a map entity packet and not from loose values, so an entry is
         // prepared first and then wrapped. Only the key and the description are set here; the
         // other fields keep what the entry's construction gives them.
         Zov::Data::Source::GuildFlag entry;
         entry.flag_key = 3;
         entry.flag_desc = "Gather here at nine";
         f.As<H::UiFieldGuildFlag>()->Set(std::make_shared<Zov::Data::Source::Packet::guildflag_MapEntity>(entry));
       },
       Where::On3dRoot},
  };
}

// Constructing this object during static initialisation hands the function above to the look test.
// Nothing else in this file refers to that function, so without this line its looks would not be
// registered.
const LookArea kFieldStructureLooks(AddFieldStructureLooks);

}  // namespace
}  // namespace UiWidgetsTest
