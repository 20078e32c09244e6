// The icons' drawings in the look test.
#include "looks.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_icon_resource.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/icons/ui_radar_icon.h"
#include "platform/widgets/label.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/icons/ui_profile.h"
#include "platform/widgets/sprite.h"

namespace UiWidgetsTest {
namespace {

// The icons, each filled as a list shows it (no tables: the fallback
// pictures, the sample assets' placeholder icons and the tier-01 frame).
void AddIconLooks(Looks& looks) {
  namespace Icons = Zov::Scene::Ui;
  // Each entry below pairs a widget type with a list of looks, and a look is a name plus a
  // function that fills a frame of that type. The empty name marks the plain look. The assignment
  // sets the whole list for the type at once, so a further look belongs inside the existing
  // braces: a second assignment to the same type would replace the first.
  looks[typeid(Icons::UiIconItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto icon = f.As<Icons::UiIconItem>();
         icon->Set(200301, 1500, true);
         // This comes after Set, so where both calls write the same text, the drawing shows "1h"
         // and not the 1500 passed above.
         icon->SetValue("1h");
         icon->SetIsTimeLimit(true);
       }},
      // A resource's icon is the placeholder sprite of its counter item.
      {"resource", [](const Ref<UiFrame>& f) {
         // The icon templates are made ready before SetResource runs, since the icon may look for
         // its picture during that call.
         IconTemplates();
         f.As<Icons::UiIconItem>()->SetResource("gold", 2'560'000);
       }},
      {"locked", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconItem>()->SetLock(true); }},
  };
  // Three setters lead to three forms of the badge: a number, here with three digits, a "new" mark
  // and a bare dot. Each look calls just one of them.
  looks[typeid(Icons::UiIconReddot)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconReddot>()->SetCount(100); }},
      {"new", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconReddot>()->SetNew(); }},
      {"dot", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconReddot>()->SetReddot(); }},
  };
  looks[typeid(Icons::UiIconProfile)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconProfile>()->Set("profile_01"); }},
  };
  looks[typeid(Icons::UIIconProfileBig)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UIIconProfileBig>()->Set("profile_01"); }},
      {"silhouette", [](const Ref<UiFrame>& f) {
         auto icon = f.As<Icons::UIIconProfileBig>();
         // The picture is set before the grey scale, so the grey applies to the portrait the look
         // is about and not to the template's own.
         icon->Set("profile_01");
         icon->SetGrayScale(true);
       }},
  };
  looks[typeid(Icons::UiIconCaptain)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto icon = f.As<Icons::UiIconCaptain>();
         // The null pointer stands where a captain's data would go, so this look draws the icon
         // without a captain behind it.
         icon->SetProfileUI(nullptr, 1, 0);
         icon->SetNeedItemUI(12, 30);
       }},
  };
  looks[typeid(Icons::UiIconCaptainCard)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto card = f.As<Icons::UiIconCaptainCard>();
         // The card gets its captain's values as plain arguments, again with null first, so
         // neither a table nor a player's state has to be filled beforehand.
         card->SetProfileUI(nullptr, 3, 12, 0, Icons::UiIconCaptainCard::HeroFlags::depart, "Kira Vance");
         card->ShowUpgradeUI(40, 60, 3, true, true, true);
       }},
  };
  // No setter is called for this type: the look draws the icon as its template has it.
  looks[typeid(Icons::UiIconCaptainBlueprint)] = {{"", Nothing}};
  looks[typeid(Icons::UiIconCaptainSkill)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconCaptainSkill>()->SetShowLockIcon(false); }},
      {"locked", [](const Ref<UiFrame>& f) {
         // SetShowLockIcon returns the icon, which lets the grey scale be chained onto it. The
         // unlocked look passes false explicitly instead of relying on the template's state.
         f.As<Icons::UiIconCaptainSkill>()->SetShowLockIcon(true)->SetGrayScale(true);
       }},
  };
  looks[typeid(Icons::UiIconEquip)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconEquip>()->SetCommanderEquip("e_2301"); }},
  };
  looks[typeid(Icons::UiIconEquipCaptain)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<Icons::UiIconEquipCaptain>()->SetEquipItem(0, 1)->SetNewIcon(true)->SetMount("h_kira", true);
       }},
  };
  // Just the first look calls Set. The other two change the activated and grey states alone, so a
  // look that has to show a particular skill must call Set itself.
  looks[typeid(Icons::UiIconCommanderSkill)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconCommanderSkill>()->Set(0, true)->SetActivated(false); }},
      {"activated", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconCommanderSkill>()->SetActivated(true); }},
      {"disabled", [](const Ref<UiFrame>& f) {
         f.As<Icons::UiIconCommanderSkill>()->SetActivated(false)->SetGrayScale(true);
       }},
  };
  looks[typeid(Icons::UiIconShip)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto icon = f.As<Icons::UiIconShip>();
         // The three labels are filled directly, past any ship data. They are the kit's own labels
         // and take their words through Set, where the platform's labels elsewhere in this file
         // take text().
         icon->_labelName->Set("Frigate");
         icon->_labelType->Set("T2");
         icon->_labelGrade->Set("T7");
       }},
  };
  looks[typeid(Icons::UIIconGuildMission)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UIIconGuildMission>()->Set(0); }},
  };
  // The two looks share an item and differ in the amount and the last flag: 12345 without the
  // glow, and 0 with it.
  looks[typeid(Icons::UiIconPackageitem)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconPackageitem>()->Set(200301, 12345, false); }},
      {"glow", [](const Ref<UiFrame>& f) { f.As<Icons::UiIconPackageitem>()->Set(200301, 0, true); }},
  };
  looks[typeid(Icons::Content::UiRadarIcon)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::Content::UiRadarIcon>()->LabelApproachCount->text("3"); }},
  };
  // The label receives the finished string "12.3M", so this look does not exercise the shortening
  // of large numbers. The planet resource below is given the number 4560 and makes its own text.
  looks[typeid(Icons::Content::UiIconResource)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::Content::UiIconResource>()->labelValue->text("12.3M"); }},
  };
  looks[typeid(Icons::Content::UiIconPlanetResource)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Icons::Content::UiIconPlanetResource>()->SetValue(4'560); }},
  };
  looks[typeid(Icons::Content::UiProfile)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto page = f.As<Icons::Content::UiProfile>();
         // The bar may be absent from the frame. The look then leaves the page as it is instead of
         // following a null reference. With the bar present, 0.57 fills 57 percent of it.
         if (page->spriteExp) page->spriteExp->fillAmount(0.57f);
       }},
  };
}

// Constructing this object hands AddIconLooks to the look test during static initialisation, so no
// other code has to name this area. The order in which such objects in different files are built
// is not fixed, so an area must not depend on another having registered first.
const LookArea kIcons(AddIconLooks);

}  // namespace
}  // namespace UiWidgetsTest
