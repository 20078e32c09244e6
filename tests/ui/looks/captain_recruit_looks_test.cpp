/*
 * Fills the captain recruitment result, skill list and star-up result popups, and a single result
 * item, from small tables written in place. Each filler loads its tables first, sends a held
 * captain where the popup needs one, and fills the frame last, when the rows it refers to are in
 * place. The recruitment filler may go on after that and set widgets to the state that follows the
 * reveal. One function ties the fillers to frame types and look names, and the object at the end
 * hands that function over during static initialization.
 */
#include "looks.h"

#include <string>
#include <vector>

#include <memory>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_recruit_result.h"
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up_result.h"

namespace UiWidgetsTest {
namespace {

namespace RecruitLooksMT = Zov::Scene::Ui::Content::Module::MotherTower;

// A multi pull of normal tickets: `count` items, shown as the reveal leaves
// them (every item seen) or as the scene shows them (none seen yet).
void FillCaptainRecruitResultLook(const Ref<UiFrame>& f, int count, bool revealed) {
  // The ticket 31010001 and both prizes need rows here, since the popup is given only their keys.
  // The prizes share a name and differ in grade, 1 and 2.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":31010001,"KIND":31,"CODE":3101,"GRADE":2,"_NAME":102409},
          {"KEY":11010001,"KIND":11,"CODE":1101,"GRADE":1,"_NAME":500001},
          {"KEY":11010002,"KIND":11,"CODE":1101,"GRADE":2,"_NAME":500001}])",
      true);
  std::vector<Zov::Data::Source::Packet::ResultItem> items;
  // Items alternate between the two prizes, starting with the grade 2 one, and their amounts count
  // up. For i = 0 the entry is KEY "9000", item 11010002, amount 1; for i = 13 it is "9013", item
  // 11010001, amount 14. NUM and amount carry the same value, one as text and one as a number.
  for (int i = 0; i < count; ++i) {
    Zov::Data::Source::Packet::ResultItem item;
    item.KEY = std::to_string(9000 + i);
    item.ITEM = i % 2 ? "11010001" : "11010002";
    item.NUM = std::to_string(1 + i);
    item.amount = 1 + i;
    items.push_back(item);
  }
  auto popup = f.As<RecruitLooksMT::Popup::UiPopupCaptainRecruitResult>();
  popup->SetContent(31010001, false, items, false, {}, 0);
  // Without the reveal the popup stays just as SetContent left it.
  if (!revealed) return;
  // The visible items are asked for after SetContent, which is given the items they show. Each is
  // made opaque by hand in place of its animation, and an item or root that is null is passed
  // over.
  for (const auto& shown : popup->VisibleItems()) {
    if (shown && shown->widgetAnimationRoot) shown->widgetAnimationRoot->alpha(1.0f);
  }
  // The end state also has the bottom part on and the skip button off. Both changes belong
  // together, as one without the other would show a mix of the two states.
  if (popup->widgetBottom) popup->widgetBottom->sceneObject()->SetActive(true);
  if (popup->buttonSkip) popup->buttonSkip->sceneObject()->SetActive(false);
}

// A held captain of five skills: learned at the top, learned below it, of
// one level, and two not learned yet.
void FillCaptainSkillListLook(const Ref<UiFrame>& f) {
  IconTemplates();
  namespace T = Zov::Table;
  T::Manager::hero_list.LoadTable(R"([{"KEY":"lookskill","USE":1,"GRADE":4,"_NAME":510001}])", true);
  // The star 1 row lists two skills and the star 2 row all five. The captain is held at star 1, so
  // look_s3 to look_s5 are on the next star only.
  T::Manager::hero_base.LoadTable(
      R"([{"KEY":"lookskill_1","LIST_KEY":"lookskill","STAR":1,"ABILITY1":"look_s1","ABILITY2":"look_s2"},
          {"KEY":"lookskill_2","LIST_KEY":"lookskill","STAR":2,"ABILITY1":"look_s1","ABILITY2":"look_s2",
           "ABILITY3":"look_s3","ABILITY4":"look_s4","ABILITY5":"look_s5"}])",
      true);
  T::Manager::skill_hero.LoadTable(
      R"([{"KEY":"look_s1","_NAME":510001,"ICON":"1","MAX_LEVEL":5},{"KEY":"look_s2","_NAME":510001,"ICON":"2","MAX_LEVEL":5},
          {"KEY":"look_s3","_NAME":510001,"ICON":"3","MAX_LEVEL":1},{"KEY":"look_s4","_NAME":510001,"ICON":"4","MAX_LEVEL":5},
          {"KEY":"look_s5","_NAME":510001,"ICON":"5","MAX_LEVEL":5}])",
      true);
  T::Manager::ability_base.LoadTable(
      R"([{"KEY":1,"TYPE":"all","ABILITY":"ship_atk","TARGET":"all","CALC_TYPE":"rate","_DESC1":510005}])", true);
  std::string skills = "[";
  // Writes the rows look_s1 to look_s5, all tied to ability 1 loaded above. Only the third gets
  // MAX_LEVEL 1; the others get 5. The comma is left out before the first row alone.
  for (int i = 1; i <= 5; ++i) {
    skills += std::string(i > 1 ? "," : "") + R"({"KEY":"look_s)" + std::to_string(i) +
              R"(","_NAME":510004,"ICON":"icon_hskill_atk","ABILITY_KEY":1,"VALUE":5,"FACTOR":1.5,"_DESC1":510005,"MAX_LEVEL":)" +
              (i == 3 ? "1" : "5") + "}";
  }
  T::Manager::skill_hero.LoadTable(skills + "]", true);
  Zov::Data::Source::Packet::hero hero;
  hero.hero_id = "lookskill_1";
  hero.hero_name = "lookskill";
  hero.level = 7;
  // With a MAX_LEVEL of 5, look_s1 stands at its top and look_s2 at 2 of 5. The remaining three
  // have no entry in the captain's skills.
  hero.skills["look_s1"] = 5;
  hero.skills["look_s2"] = 2;
  // The vector type is spelled out because make_shared cannot deduce its argument from a bare
  // braced list.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::Heroes>(std::vector<Zov::Data::Source::Packet::hero>{hero})});
  f.As<RecruitLooksMT::Popup::UiPopupCaptainSkillList>()->SetContent("lookskill");
}

// A star-up's show as it stands at its end: a recruitment (star 1, its skill
// opened) or a third star (two held, the status before and after).
void FillCaptainStarUpResultLook(const Ref<UiFrame>& f, const char* heroKey) {
  IconTemplates();
  namespace T = Zov::Table;
  T::Manager::hero_list.LoadTable(R"([{"KEY":"lookstar","USE":1,"GRADE":4,"_NAME":100200}])", true);
  // All three star rows share lookstar_s1, and only star 3 adds lookstar_s2, so the third star has
  // a newly opened skill to show.
  T::Manager::hero_base.LoadTable(
      R"([{"KEY":"lookstar_1","LIST_KEY":"lookstar","STAR":1,"NEED_ITEM":31010001,"NEED_NUM":10,"ABILITY1":"lookstar_s1"},
          {"KEY":"lookstar_2","LIST_KEY":"lookstar","STAR":2,"NEED_ITEM":31010001,"NEED_NUM":20,"ABILITY1":"lookstar_s1"},
          {"KEY":"lookstar_3","LIST_KEY":"lookstar","STAR":3,"NEED_ITEM":31010001,"NEED_NUM":40,"ABILITY1":"lookstar_s1",
           "ABILITY2":"lookstar_s2"}])",
      true);
  // The row key joins the list key and the level, "lookstar" and 20, so it must change along with
  // the level set below. The columns ending in _2 and _3 are the values before and after the third
  // star: _CMD_ goes from 12500 to 15800, a rise of 3300, and _ATK_ from 3600 to 4100, a rise of
  // 500.
  T::Manager::hero_status.LoadTable(
      R"([{"KEY":"lookstar_20","_CMD_2":12500,"_CMD_3":15800,"_SPD_2":24,"_SPD_3":27,"_ATK_2":3600,"_ATK_3":4100,
           "_DEF_2":1900,"_DEF_3":2250}])",
      true);
  T::Manager::skill_hero.LoadTable(
      R"([{"KEY":"lookstar_s1","_NAME":510004,"ICON":"icon_hskill_atk","MAX_LEVEL":5},
          {"KEY":"lookstar_s2","_NAME":510004,"ICON":"icon_hskill_atk","MAX_LEVEL":5}])",
      true);
  Zov::Data::Source::Packet::hero hero;
  // The held captain gets the same star key that SetContent receives, so the store and the popup
  // speak of the same star.
  hero.hero_id = heroKey;
  hero.hero_name = "lookstar";
  hero.level = 20;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::Heroes>(std::vector<Zov::Data::Source::Packet::hero>{hero})});
  f.As<RecruitLooksMT::Popup::UiPopupCaptainStarUpResult>()->SetContent(heroKey, 20, {}, 2.0f);
}

// The variants of one popup share a filler and differ only in its arguments, so a change to a
// filler's tables reaches all of its looks.
void AddRecruitLooks(Looks& looks) {
  looks[typeid(RecruitLooksMT::Popup::UiPopupCaptainStarUpResult)] = {
      {"", [](const Ref<UiFrame>& f) { FillCaptainStarUpResultLook(f, "lookstar_1"); }},
      {"third star", [](const Ref<UiFrame>& f) { FillCaptainStarUpResultLook(f, "lookstar_3"); }},
  };
  looks[typeid(RecruitLooksMT::Popup::UiPopupCaptainSkillList)] = {{"", FillCaptainSkillListLook}};
  // The counts cover a single item, ten, and 14, which is past what the rows hold. "scene" uses
  // the same ten items as "ten" and skips only the reveal, so the two can be compared directly.
  looks[typeid(RecruitLooksMT::Popup::UiPopupCaptainRecruitResult)] = {
      {"", [](const Ref<UiFrame>& f) { FillCaptainRecruitResultLook(f, 1, true); }},
      {"ten", [](const Ref<UiFrame>& f) { FillCaptainRecruitResultLook(f, 10, true); }},
      {"more than the rows hold", [](const Ref<UiFrame>& f) { FillCaptainRecruitResultLook(f, 14, true); }},
      {"scene", [](const Ref<UiFrame>& f) { FillCaptainRecruitResultLook(f, 10, false); }},
  };
  // The effect frame is registered without any data prepared for it here.
  looks[typeid(RecruitLooksMT::UiFrameCaptainRecruitEffect)] = {{"", Nothing}};
  looks[typeid(RecruitLooksMT::Popup::UiFrameResultItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This look fills one item frame without the popup around it, so it loads the item's row
         // itself and does not depend on the popup's filler having run.
         Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"KIND":11,"CODE":1101,"GRADE":1,"_NAME":500001}])",
                                                  true);
         Zov::Data::Source::Packet::ResultItem item;
         item.KEY = "9000";
         item.ITEM = "11010001";
         item.NUM = "1200";
         f.As<RecruitLooksMT::Popup::UiFrameResultItem>()->Set(item);
       }},
  };
}

// The constructor takes the function's address, so AddRecruitLooks keeps the signature that the
// other look files use for theirs.
const LookArea kRecruitLooks(AddRecruitLooks);

}  // namespace
}  // namespace UiWidgetsTest
