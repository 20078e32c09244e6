// Captain icons and slots filled from fixture captain tables, the inventory
// and the player's captains: the portrait parts by grade and kind, stars,
// position and flag marks, pieces against pieces needed, the bottom strip
// rule, the card's upgrade hints, and the keys a slot's click reports.
#include "ui/widgets/icons/ui_icon_captain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/core_text_services.h"
#include "data/tables/table_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "icon_fixture.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_captain.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UiIconCaptain;
using Zov::Scene::Ui::UiIconCaptainCard;
using Flags = UiIconCaptainCard::HeroFlags;
namespace TTable = Zov::Table;

// Fills the static captain tables, the string table and the data store that the icons read, so a
// test can call one of the Set forms and compare sprite names, label texts and shown widgets.
// Pieces go in through Hold before the fill, and the tests fill again after every change of stock.
// The slot tests further down derive from this fixture and add a button and owned captains.
class UiIconCaptainTest : public IconFixture {
 protected:
  // The base fixture goes first and this one adds to it. A failed ASSERT here makes googletest
  // skip the test body, so no test runs on half the tables, while TearDown still runs.
  void SetUp() override {
    IconFixture::SetUp();
    // h_kira has rows for stars 3 and 4, so a next star exists and its need (60) can be told from
    // the row's own (30). h_lone has a single row and no entry in hero_list, which gives the
    // fallback cases.
    ASSERT_TRUE(TTable::Manager::hero_base.LoadTable(R"([
      {"KEY":"h_kira_3","LIST_KEY":"h_kira","STAR":3,"NEED_ITEM":530001,"NEED_NUM":30},
      {"KEY":"h_kira_4","LIST_KEY":"h_kira","STAR":4,"NEED_ITEM":530001,"NEED_NUM":60},
      {"KEY":"h_lone_1","LIST_KEY":"h_lone","STAR":1,"NEED_ITEM":530002,"NEED_NUM":10}])",
                                                false));
    // GRADE 4 and KIND 2 differ on purpose for the checks: a frame name ending in 4 and a skill
    // name ending in 02 show which column each sprite was built from.
    ASSERT_TRUE(TTable::Manager::hero_list.LoadTable(R"([{"KEY":"h_kira","ICON":"kira","GRADE":4,"KIND":2}])", false));
    ASSERT_TRUE(TTable::Manager::skill_job_list.LoadTable(R"([{"KEY":3,"ICON":"icon_job_pilot"}])", false));
    // With the top star at 5, both h_kira_3 and h_lone_1 are below it, so a missing next row is a
    // case of its own and not the top star.
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5","TYPE":"int"}])", false));
    ASSERT_TRUE(TTable::Manager::str_table.LoadTable(R"([{"KEY":102438,"ENG":"Recruit"}])", false));
    // The language picks the ENG column of str_table. It has to be set before an icon is taken,
    // because the first test reads "Recruit" straight after Get, with no fill in between.
    TTable::TableServices().systemLanguage = [] { return std::string("ENG"); };
    TTable::InstallCoreTextServices();
    Zov::Data::Manager::Reset();
  }
  // The tables and the store are static and outlive the fixture object, so rows left here would
  // reach the next test. The base fixture is torn down last, in the reverse order of SetUp.
  void TearDown() override {
    TTable::Manager::str_table.dicData.Clear();
    TTable::Manager::hero_base.dicData.Clear();
    TTable::Manager::hero_list.dicData.Clear();
    TTable::Manager::skill_job_list.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    IconFixture::TearDown();
  }
  // Puts a fresh entry in place of the old one, so a second call sets the count and does not add
  // to it: Hold(530001, 12) followed by Hold(530001, 30) leaves 30, not 42. The map key and the
  // entry's Id are kept equal.
  static void Hold(int32_t item, int32_t count) {
    auto inventory = Zov::Data::Manager::Common::Inventory();
    ASSERT_TRUE(inventory);
    auto entry = std::make_shared<Zov::Data::Target::Item>();
    entry->Id = item;
    entry->Count = count;
    inventory->Items[item] = entry;
  }
  // Counts the shown stars wherever they stand in the list. A star's own state is what counts, not
  // that of the table around it: the pooled icon test finds one star while tableStarRoot is not
  // shown.
  static int ShownStars(const std::vector<Ref<Widgets::Sprite>>& stars) {
    int n = 0;
    for (const auto& s : stars) n += Shown(s) ? 1 : 0;
    return n;
  }
};

TEST_F(UiIconCaptainTest, TheSquareIconDrawsTheRowAndTheUnknownState) {
  auto handle = UiIconCaptain::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();
  EXPECT_EQ(icon->SpriteIcon, icon->spriteIcon);
  EXPECT_EQ(icon->labelRecruitment->text(), "Recruit");

  // The key leads to the hero_base row, whose LIST_KEY h_kira leads to the hero_list row with
  // ICON, GRADE and KIND. The background takes the grade as it is ("_4"), while the tier and skill
  // names pad to two digits ("_04", "_02"). The last argument is the position and matches KEY 3 of
  // skill_job_list; the three stars come from STAR.
  icon->Set("h_kira_3", 12, 3);
  EXPECT_EQ(icon->heroKey, "h_kira_3");
  EXPECT_EQ(icon->spriteIcon->spriteName, "icon_captain_kira");
  EXPECT_EQ(icon->spriteBg->spriteName, "Img_commanderbg_4");
  EXPECT_EQ(icon->spriteRate->spriteName, "Img_commandertier_04");
  EXPECT_EQ(icon->spriteSkill->spriteName, "img_commandersystem_02");
  EXPECT_EQ(icon->labelLevel->text(), "Lv.12");
  EXPECT_EQ(ShownStars(icon->spriteStar), 3);
  EXPECT_TRUE(Shown(icon->spritePosition));
  EXPECT_EQ(icon->spritePosition->spriteName, "icon_job_pilot");
  EXPECT_TRUE(Shown(icon->widgetRoot));
  EXPECT_FALSE(icon->spriteUnknown->enabled());
  EXPECT_FALSE(icon->labelNeedItem->enabled()) << "no need in this form";

  icon->Set("h_lone_1", 1, 0);  // no hero_list row: grade 1, kind 0
  EXPECT_EQ(icon->spriteBg->spriteName, "Img_commanderbg_1");
  EXPECT_EQ(icon->spriteSkill->spriteName, "img_commandersystem_00");
  // Position 0 has no row in skill_job_list, and the pilot mark left by the fill before has to go.
  EXPECT_FALSE(Shown(icon->spritePosition));

  // A key without a hero_base row hides the whole detail root and turns on the unknown sprite. The
  // icon has drawn two captains by now, so this also shows that nothing of them stays visible.
  icon->Set("nobody", 1, 0);
  EXPECT_FALSE(Shown(icon->widgetRoot));
  EXPECT_TRUE(icon->spriteUnknown->enabled());
}

TEST_F(UiIconCaptainTest, PiecesAgainstPiecesNeededAndTheBottomStrip) {
  auto icon = UiIconCaptain::Get()->Target();
  Hold(530001, 12);
  // The plain form runs first to switch the label off; only then does the next fill prove that
  // SetWithNeedItemCount switches it on by itself.
  icon->Set("h_kira_3", 1, 0);
  ASSERT_FALSE(icon->labelNeedItem->enabled()) << "a Set without need";
  icon->SetWithNeedItemCount("h_kira_3", 1);
  EXPECT_TRUE(icon->labelNeedItem->enabled()) << "shown again after a Set without need";
  // The colour tag is closed by "[-]" right after the count, so 12 is coloured and "/30" is not.
  // The check below wants the text to open with "[" but leaves the colour itself free.
  EXPECT_NE(icon->labelNeedItem->text().find("12[-]/30"), std::string::npos) << icon->labelNeedItem->text();
  EXPECT_NE(icon->labelNeedItem->text().rfind("[", 0), std::string::npos) << "the short count is coloured";
  EXPECT_FALSE(Shown(icon->widgetRecruitment));
  // Exactly as many pieces as needed is enough: 30 of 30 gives plain text without a tag, and the
  // recruit mark appears.
  Hold(530001, 30);
  icon->SetWithNeedItemCount("h_kira_3", 1);
  EXPECT_EQ(icon->labelNeedItem->text(), "30/30");
  EXPECT_TRUE(Shown(icon->widgetRecruitment));
  EXPECT_TRUE(Shown(icon->spriteRecruitment));

  // The strip follows "stars or need": it is hidden just when both are off. The third row turns
  // stars off and need on in one go, so a strip that followed the stars alone would fail there.
  const struct {
    bool stars, need, strip;
  } strips[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  for (const auto& s : strips) {
    icon->SetOptionShowStar(s.stars);
    icon->SetOptionShowNeedNum(s.need);
    EXPECT_EQ(icon->spriteBottomBg->enabled(), s.strip) << s.stars << s.need;
  }
  icon->SetOptionGrayScale(true);
  ASSERT_TRUE(icon->grayScaler);
  EXPECT_TRUE(icon->grayScaler->isGray());
}

TEST_F(UiIconCaptainTest, TheCardsStarsMarksAndUpgradeHints) {
  auto card = UiIconCaptainCard::Get()->Target();
  ASSERT_TRUE(card);
  // What the card looks like as made is noted before the first fill; the fill with a null row at
  // the end is compared with these values.
  const std::string madeName = card->labelName->text();
  const std::string madePicture = card->spriteIcon->spriteName;
  const std::string madeFrame = card->spriteBg->spriteName;
  const auto* kira = TTable::Manager::hero_base.GetItem("h_kira_3");
  // 40 pieces lie between the 30 of star 3 and the 60 of star 4, so one stock is enough to recruit
  // and still short for the next star.
  Hold(530001, 40);

  // Not recruited, so the need is that of the row itself: 40 against 30, enough and uncoloured.
  // Position 0 leaves the mark's place to the flags, which draw the depart sprite.
  card->SetWithNeedItemCount(kira, 5, 0, Flags::depart, "Kira", false, true, false);
  EXPECT_EQ(ShownStars(card->spriteStar), 0) << "not recruited: no stars";
  EXPECT_EQ(card->labelNeedItem->text(), "40/30");
  EXPECT_TRUE(card->sceneObject()->GetComponent<XUIGrayScaler>()->isGray());
  EXPECT_TRUE(Shown(card->widgetRecruitment));
  EXPECT_TRUE(Shown(card->widgetNeedItem));
  EXPECT_FALSE(Shown(card->widgetLevel));
  EXPECT_EQ(card->spritePosition->spriteName, "icon_commander_depart");
  EXPECT_EQ(card->spriteBg->spriteName, "img_captain_grade_04");
  EXPECT_EQ(card->spriteRate->spriteName, "Img_commandertier_big04");

  // Now recruited, so the need moves on to the row of the next star, h_kira_4: 40 against 60,
  // short and coloured. The same card is filled again each time, so every fill must also undo what
  // the last one showed.
  card->SetWithNeedItemCount(kira, 5, 3, Flags::depart, "Kira", true, true, true);
  EXPECT_EQ(ShownStars(card->spriteStar), 3);
  EXPECT_EQ(card->labelNeedItem->text().find("40[-]/60") != std::string::npos, true) << card->labelNeedItem->text();
  EXPECT_TRUE(Shown(card->widgetStarUp));
  EXPECT_TRUE(Shown(card->widgetAfterStar));
  // The list counts from zero, so with three stars earned index 3 is the fourth star, where the
  // next one would appear.
  EXPECT_EQ(card->widgetAfterStar->leftAnchor.target, card->spriteStar[3]->transform()) << "on the first star not earned";
  EXPECT_TRUE(Shown(card->widgetSkillUp));
  EXPECT_EQ(card->spritePosition->spriteName, "icon_job_pilot") << "a position wins over the flags";
  EXPECT_EQ(card->labelName->text(), "Kira");

  // With no position and the normal flag there is nothing to draw, and the mark is disabled
  // instead of keeping the pilot sprite. The hint for a new star goes out as well.
  card->SetWithNeedItemCount(kira, 5, 0, Flags::normal, "Kira", true, false, false);
  EXPECT_FALSE(Shown(card->widgetStarUp));
  EXPECT_FALSE(card->spritePosition->enabled());

  // A recruited captain whose next star has no row: no count of pieces is
  // enough, as at the top star; never "40/0".
  Hold(530002, 40);
  // The number is the largest int32_t, printed with thousands separators. The 10 in h_lone's own
  // row must not turn up here, since that is the need for star 1, which is already earned.
  card->SetWithNeedItemCount(TTable::Manager::hero_base.GetItem("h_lone_1"), 5, 0, Flags::normal, "Lone", true, false,
                             false);
  EXPECT_NE(card->labelNeedItem->text().find("40[-]/2,147,483,647"), std::string::npos) << card->labelNeedItem->text();

  // A null row takes the card back to the state noted at the start: name, picture and frame as
  // made, the grey look off, and the level block in place of the need block.
  card->SetWithNeedItemCount(nullptr, 1, 0, Flags::normal, "", false, false, false);
  EXPECT_EQ(card->labelName->text(), madeName) << "no row: nothing of the last captain";
  EXPECT_EQ(card->spriteIcon->spriteName, madePicture);
  EXPECT_EQ(card->spriteBg->spriteName, madeFrame);
  EXPECT_FALSE(card->sceneObject()->GetComponent<XUIGrayScaler>()->isGray());
  EXPECT_FALSE(Shown(card->widgetNeedItem));
  EXPECT_TRUE(Shown(card->widgetLevel));
}

}  // namespace
}  // namespace IconsTest

namespace IconsTest {
namespace {

using Zov::Scene::Ui::Content::UiCaptain;
using Zov::Scene::Ui::Content::UiCaptainCard;

// The captain slots over the player's own captains in the store.
class UiCaptainSlotTest : public UiIconCaptainTest {
 protected:
  // The collider and the button sit on the slot's object before a test adds the captain component
  // to that same object. Tests then run button->onClick directly, so no pointer input is
  // simulated.
  void SetUp() override {
    UiIconCaptainTest::SetUp();
    slot->sceneObject()->AddComponent<Widgets::BoxCollider>();
    button = slot->sceneObject()->AddComponent<Widgets::Button>();
  }
  // Appends without looking for an entry with the same key, so call it once per captain. The star
  // is part of the key ("h_kira_3"), while the recruited state is set on the wrapping Hero and not
  // in the record.
  static void Own(const std::string& key, int32_t level, bool acquired) {
    auto record = std::make_shared<Zov::Data::Source::Packet::hero>();
    record->hero_id = key;
    record->level = level;
    auto hero = std::make_shared<Zov::Data::Target::DataHero::Hero>(record);
    hero->IsAccquired(acquired);
    Zov::Data::Manager::Common::HeroList()->Heroes.push_back(hero);
  }
  Ref<Widgets::Button> button;
};

TEST_F(UiCaptainSlotTest, MyCaptainRecruitedOrNotAndTheKeysAClickReports) {
  Own("h_kira_3", 20, true);
  Own("h_lone_1", 1, false);
  Hold(530002, 4);
  auto captain = slot->sceneObject()->AddComponent<UiCaptain>();
  std::vector<std::string> clicks;
  // Each click is kept as "key/list", so the one comparison at the end covers the keys, their
  // order and the number of calls.
  captain->AddClickAction([&clicks](const std::string& key, const std::string& list) { clicks.push_back(key + "/" + list); });

  captain->SetMyCaptain("h_kira_3", true, true);
  auto icon = captain->IconCaptain();
  ASSERT_TRUE(icon);
  EXPECT_TRUE(Shown(icon->tableStarRoot)) << "recruited: stars";
  EXPECT_FALSE(Shown(icon->labelNeedItem)) << "no need number";
  EXPECT_FALSE(icon->grayScaler->isGray());
  EXPECT_EQ(captain->HeroListKey(), "h_kira");
  button->onClick.Execute();

  // Same flags as in the call for h_kira; the recruited state in the store alone turns stars and
  // full colour into a need number and a grey icon.
  captain->SetMyCaptain("h_lone_1", true, true);
  EXPECT_FALSE(Shown(icon->tableStarRoot));
  EXPECT_TRUE(Shown(icon->labelNeedItem));
  EXPECT_NE(icon->labelNeedItem->text().find("4[-]/10"), std::string::npos) << icon->labelNeedItem->text();
  EXPECT_TRUE(icon->grayScaler->isGray());
  button->onClick.Execute();

  captain->SetMyCaptain("nobody", false, false);
  EXPECT_TRUE(icon->spriteUnknown->enabled());
  button->onClick.Execute();
  // h_lone reports an empty list key although its hero_base row names h_lone, because hero_list
  // has no such row. An unknown key is still reported as it was given.
  EXPECT_EQ(clicks, (std::vector<std::string>{"h_kira_3/h_kira", "h_lone_1/", "nobody/"}));
  EXPECT_EQ(captain->IconCaptain().Get(), icon.Get());
  EXPECT_EQ(loads["UiIconCaptain"], 1);
}

TEST_F(UiCaptainSlotTest, ASlotOverAPooledIconDrawsItsOwnCaptainNotTheLastOne) {
  Own("h_lone_1", 1, false);
  Hold(530002, 4);
  auto handle = UiIconCaptain::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto used = handle->Target();
  // The icon is left in a state opposite to what h_lone needs: three stars, a position mark, full
  // colour and no need number. Whatever the next owner fails to set would show up in the checks
  // below.
  used->Set("h_kira_3", 12, 3);
  used->SetOptionGrayScale(false)->SetOptionShowNeedNum(false);
  // The test keeps its own reference in used, because a restored handle no longer leads to the
  // icon.
  handle->RestoreToPool();
  EXPECT_FALSE(used->sceneObject()->activeSelf());

  auto captain = slot->sceneObject()->AddComponent<UiCaptain>();
  captain->IconRoot = slot->transform();
  captain->SetMyCaptain("h_lone_1", true, true);
  auto icon = captain->IconCaptain();
  ASSERT_EQ(icon.Get(), used.Get()) << "the idle icon is taken again";
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(icon->transform()->parent(), slot->transform());
  EXPECT_EQ(ShownStars(icon->spriteStar), 1) << "h_lone's one star, not h_kira's three";
  EXPECT_FALSE(Shown(icon->tableStarRoot)) << "not recruited: no stars";
  EXPECT_FALSE(Shown(icon->spritePosition)) << "the last owner's position is gone";
  EXPECT_TRUE(Shown(icon->labelNeedItem));
  EXPECT_NE(icon->labelNeedItem->text().find("4[-]/10"), std::string::npos) << icon->labelNeedItem->text();
  EXPECT_TRUE(icon->grayScaler->isGray());
  EXPECT_EQ(captain->HeroListKey(), "");
  EXPECT_EQ(loads["UiIconCaptain"], 1);
}

TEST_F(UiCaptainSlotTest, AnotherPlayersCaptainAndTheGradeOnlyForm) {
  auto captain = slot->sceneObject()->AddComponent<UiCaptain>();
  // Level 9 is passed but not drawn in this form, which leaves the tier badge and hides stars,
  // level and skill. The full form then reuses the same icon and has to bring the stars and the
  // level back.
  captain->SetOtherCaptainGrade("h_kira_3", 9);
  auto icon = captain->IconCaptain();
  ASSERT_TRUE(icon);
  EXPECT_TRUE(Shown(icon->widgetDetails));
  EXPECT_TRUE(icon->spriteRate->enabled()) << "the tier badge stays";
  EXPECT_FALSE(Shown(icon->tableStarRoot));
  EXPECT_FALSE(icon->labelLevel->enabled());
  EXPECT_FALSE(Shown(icon->spriteSkill));

  // No captain is added with Own here: the level and the key come from this record and not from
  // the player's store.
  Zov::Data::Source::Packet::OtherHero other;
  other.hero_id = "h_kira_3";
  other.level = 30;
  captain->SetOtherCaptain(other, true);
  EXPECT_TRUE(Shown(icon->tableStarRoot));
  EXPECT_TRUE(icon->labelLevel->enabled());
  EXPECT_EQ(icon->labelLevel->text(), "Lv.30");
  EXPECT_EQ(captain->HeroListKey(), "h_kira");
  // Emptying this slot switches its object off but keeps the keys, unlike the card slot in the
  // next test.
  captain->SetEmpty();
  EXPECT_FALSE(captain->sceneObject()->activeSelf());
  EXPECT_EQ(captain->HeroId(), "h_kira_3") << "the keys stay";
}

TEST_F(UiCaptainSlotTest, TheCardSlotForgetsItsKeysWhenEmptied) {
  Own("h_kira_3", 20, true);
  auto cardSlot = slot->sceneObject()->AddComponent<UiCaptainCard>();
  std::vector<std::string> clicks;
  cardSlot->SetClickAction([&clicks](const std::string& key, const std::string& list) { clicks.push_back(key + "/" + list); });
  cardSlot->SetMyCaptain("h_kira_3", true);
  auto card = cardSlot->IconCaptain();
  ASSERT_TRUE(card);
  EXPECT_EQ(ShownStars(card->spriteStar), 3);
  EXPECT_TRUE(Shown(card->widgetDetails));
  button->onClick.Execute();
  // A null captain hides the details and leaves the card in place, so the pointer taken above can
  // still be read.
  cardSlot->SetOtherCaptain(nullptr, false);
  EXPECT_FALSE(Shown(card->widgetDetails));
  // After this the slot has no keys, so the second click still reaches the action but reports two
  // empty strings, joined as "/".
  cardSlot->SetEmpty();
  button->onClick.Execute();
  EXPECT_EQ(clicks, (std::vector<std::string>{"h_kira_3/h_kira", "/"}));
}

}  // namespace
}  // namespace IconsTest
