// The report cards of the report list: a defence report on its card, with
// the figures, the loss in red, the supporter's name and a place that moves
// the map when touched; a card filled again shows nothing of the last report.
#include <gtest/gtest.h>

#include "data/tables/item_tables.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"

#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "core/time/timer.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/reports/ui_mail_report_items.h"

namespace MailReportItemsTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Mail::Mail::Report;

// Each test builds a report record by hand, passes it to FillUi with a fixed send time, and reads
// the card's widgets. Filling one card several times is part of what is tested, since a reused
// card must drop its earlier state.
class MailReportItemsTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // The table holds a single group, "pirate_01" at level 7, so another key such as
    // "no_such_group" finds no row. A failed load is fatal here, and the test body is then not
    // run.
    ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(
        R"([{"KEY":"pirate_01","LEVEL":7,"_NAME":0,"IMAGE":"pirate_img_01"}])", false));
  }
  Ref<R::UiMailReportItemDefence> DefenceCard() {
    auto card = Zov::UI_::Controllable()->OpenUiFrame<R::UiMailReportItemDefence>(false);
    StepFrames(2);
    return card;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Collects caption and value of the visible rows, in the card's order. Hidden rows are skipped,
  // so the size of the result is the number of rows a player would see.
  static std::vector<std::pair<std::string, std::string>> Rows(
      const std::vector<Ref<R::UiFrameLeftRightLabel>>& rows) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& row : rows) {
      if (Shown(row)) shown.emplace_back(row->labelLeft->text(), row->labelRight->text());
    }
    return shown;
  }
};

TEST_F(MailReportItemsTest, ASupportDefenceShowsItsFiguresTheSupporterAndAPlaceThatMovesTheMap) {
  auto card = DefenceCard();
  ASSERT_TRUE(card);
  // The figures all differ from one another, so a value written into the wrong row makes the
  // comparison fail.
  P::DefenseInfo info;
  info.enemy_group = "pirate_01";
  info.is_victory = true;
  info.location = {120, 64};
  info.loss_attack_power = 1500;
  info.normal_ship = 12000;
  info.damaged_ship = 30;
  info.get_point = 250;
  info.defense_support = true;
  info.enemy_total_ship = 4000;
  info.enemy_kill_count = 1234;
  info.enemy_kill_rate = 35;
  info.target_guild_short_name = "NOVA";
  // The name carries a colour tag of its own, to prove that a player's name cannot change the
  // label's colour.
  info.target_nickname = "Ve[ff0000]ga";
  const auto sent = Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000});
  R::Extension::FillUi(info, sent, *card.Get());

  const auto L = [](int32_t id) { return Zov::Extension::ToLocalize(id); };
  EXPECT_EQ(card->labelTitle->text(), L(400017)) << "a defence won is titled as the enemy's defeat";
  // Level, name and picture are taken from the table row, so the expected subtitle starts with
  // "Lv.7 ". The report itself is given no level here.
  const auto* row = Zov::Table::Manager::enemy_group.GetItem("pirate_01");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(card->labelSubTitle->text(), "Lv." + std::to_string(row->LEVEL) + " " + row->NAME());
  EXPECT_EQ(card->spriteIcon->spriteName, row->IMAGE);
  ASSERT_TRUE(Shown(card->widgetDefenceSupport));
  EXPECT_EQ(card->labelDefenceSupport->text(), L(101046));
  EXPECT_EQ(card->labelDefenceSupportName->text(), "[[]NOVA]" + Widgets::EscapeMarkup("Ve[ff0000]ga"))
      << "the guild tag directly before the name, and a colour in a name shown as text";
  // The loss is stored as a positive 1500 and gets its minus sign on the card. The rows follow in
  // a fixed order: loss, normal ships, damaged ships, points.
  EXPECT_EQ(Rows(card->infoItems), (std::vector<std::pair<std::string, std::string>>{
                                       {L(102774), "-1,500"}, {L(102751), "12,000"}, {L(102752), "30"},
                                       {L(101540), "250"}}));
  // The limits are loose so that any clear red passes without tying the test to one shade. For the
  // caption, the green channel is enough to tell white from red.
  const auto lossColor = card->infoItems[0]->labelRight->color;
  EXPECT_TRUE(lossColor.r > 0.9f && lossColor.g < 0.5f && lossColor.b < 0.5f) << "a loss is red";
  EXPECT_FLOAT_EQ(card->infoItems[0]->labelLeft->color.g, 1.0f) << "its caption stays white";
  EXPECT_EQ(card->labelContentTitle->text(), L(103386));
  // The second block has its own rows, and the rate of 35 is a whole percentage that only gets its
  // sign added.
  EXPECT_EQ(Rows(card->contentInfoItems), (std::vector<std::pair<std::string, std::string>>{
                                              {L(102584), "4,000"}, {L(102777), "1,234"}, {L(102778), "35%"}}));
  EXPECT_EQ(card->labelPosition->text(), "120:64");
  EXPECT_EQ(card->Size(), card->GetComponent<Widgets::Widget>()->height());

  // Earlier runs are cleared so that the tap's own run is the single entry at index 0.
  shortcutRuns.clear();
  Tap(card->buttonPosition);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].first, "Zov.Shortcut.Node.SelectFieldPosition");
  // Searching backwards from position 0 can match only at the start, so this is a prefix check: x,
  // y and an empty third field are fixed, and whatever follows is left open.
  EXPECT_EQ(shortcutRuns[0].second.rfind("120,64,,", 0), 0u) << shortcutRuns[0].second;
}

TEST_F(MailReportItemsTest, ACardFilledAgainKeepsNothingOfTheLastReport) {
  auto card = DefenceCard();
  ASSERT_TRUE(card);
  P::DefenseInfo won;
  // The first fill switches on what the second must undo: the support mark, the subtitle and icon
  // of a known group, a red loss and a place to touch.
  won.enemy_group = "pirate_01";
  won.is_victory = true;
  won.location = {120, 64};
  won.loss_attack_power = 1500;
  won.defense_support = true;
  won.target_nickname = "Vega";
  R::Extension::FillUi(won, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}), *card.Get());

  // A lost defence against a group the table does not know, with no place.
  P::DefenseInfo lost;
  // Loss, support, guild and place are left at their defaults. The nickname is set again, because
  // the name label is still written while the support mark around it is hidden.
  lost.enemy_group = "no_such_group";
  lost.is_victory = false;
  lost.target_nickname = "Vega";
  R::Extension::FillUi(lost, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}), *card.Get());
  // The outcome titles are mirrored between the cards: a lost defence has 400016, which on the
  // kill card below is the title of a victory.
  EXPECT_EQ(card->labelTitle->text(), Zov::Extension::ToLocalize(400016));
  EXPECT_FALSE(Shown(card->widgetDefenceSupport)) << "no support, no support mark";
  EXPECT_EQ(card->labelDefenceSupportName->text(), "Vega") << "no guild, the name alone";
  EXPECT_FALSE(Shown(card->labelSubTitle)) << "an unknown group has no level or name";
  EXPECT_FALSE(Shown(card->spriteIcon));
  // The row must be there before its label is read; a null row would count as hidden and stop the
  // test here.
  ASSERT_TRUE(Shown(card->infoItems[0]));
  EXPECT_EQ(card->infoItems[0]->labelRight->text(), "0") << "no loss reads 0";
  // The same label was red after the first fill, so a refill has to set white explicitly and not
  // just leave the colour alone.
  EXPECT_FLOAT_EQ(card->infoItems[0]->labelRight->color.g, 1.0f) << "in white";
  EXPECT_EQ(Rows(card->infoItems).size(), 4u);

  EXPECT_FALSE(Shown(card->buttonPosition)) << "a report without a place has nothing to touch";

  // FillUi has already used the card's four rows, so a fifth entry finds none free. The call must
  // change nothing visible.
  card->AddInfo("one more", "1");
  EXPECT_EQ(Rows(card->infoItems).size(), 4u) << "rows past the card's own are dropped";
}

TEST_F(MailReportItemsTest, AMonsterKillShowsItsTitleByTargetAndOutcomeAndACampsHitPoints) {
  auto card = Zov::UI_::Controllable()->OpenUiFrame<R::UiMailReportItemKill>(false);
  StepFrames(2);
  ASSERT_TRUE(card);
  const auto L = [](int32_t id) { return Zov::Extension::ToLocalize(id); };
  struct Case {
    const char* target;
    bool victory;
    int32_t title;
    bool bar;
  } const cases[] = {
      {"pirate", true, 400016, false},
      {"pirate", false, 400017, false},
      {"event_camp", false, 300426, true},
      {"free_camp", true, 300426, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.victory ? " won" : " lost"));
    P::KillInfo info;
    info.enemy_group = "pirate_01";
    info.target_type = c.target;
    info.is_victory = c.victory;
    // The report's level, 12, differs from the 7 in the group table, so "Lv.12" below proves that
    // this card uses the report's level and takes just the name from the table.
    info.level = 12;
    info.location = {300, 45};
    info.hp_percent = 37;
    info.loss_attack_power = c.victory ? 0 : 1500;
    info.total_ship = 2500;
    info.normal_ship = 2400;
    info.damaged_ship = 100;
    // The flag is set together with the bar merely to cover both states; the target type and the
    // flag are separate fields of the report.
    info.pve_event_flag = c.bar ? 1 : 0;
    R::Extension::FillUi(info, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}), *card.Get());
    EXPECT_EQ(card->labelTitle->text(), L(c.title));
    // The two title backgrounds exclude each other: index 0 belongs to a victory, index 1 to a
    // defeat. The outcome changes between cases on one card, so each fill has to hide the other
    // one.
    EXPECT_EQ(Shown(card->spriteTitleBgs[0]), c.victory);
    EXPECT_EQ(Shown(card->spriteTitleBgs[1]), !c.victory);
    EXPECT_EQ(card->labelName->text(), "Lv.12 " + Zov::Table::Manager::enemy_group.GetItem("pirate_01")->NAME());
    EXPECT_EQ(Rows(card->infoItems), (std::vector<std::pair<std::string, std::string>>{
                                         {L(102774), c.victory ? "0" : "-1,500"}, {L(102775), "2,500"},
                                         {L(102751), "2,400"}, {L(102752), "100"}}));
    EXPECT_EQ(Shown(card->progressBar), c.bar) << "only a camp has hit points to show";
    if (c.bar) {
      EXPECT_EQ(card->labelProgressBar->text(), "37%");
      // The percentage is turned into a share for the bar: 37 gives 0.37, while the label keeps
      // the whole number.
      EXPECT_FLOAT_EQ(card->progressBar->value(), 0.37f);
    }
    EXPECT_EQ(Shown(card->widgetEventBadge), c.bar) << "the event mark follows the event flag";
    EXPECT_EQ(card->labelPosition->text(), "X300:Y45");
  }
  // The card still holds the last case, so the tap must carry that report's place, 300 and 45.
  shortcutRuns.clear();
  Tap(card->buttonPosition);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].second.rfind("300,45,,", 0), 0u) << shortcutRuns[0].second;

  // The button was visible after the previous fill, so a report with a default location has to
  // hide it actively.
  P::KillInfo placeless;
  placeless.enemy_group = "pirate_01";
  R::Extension::FillUi(placeless, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}), *card.Get());
  EXPECT_FALSE(Shown(card->buttonPosition)) << "no place, nothing to touch";
}

// The items a hunt won: the event's first, each with the event mark, then the
// others; an item the catalogue does not know is left out; the card grows by
// the block, and a card filled again without rewards hides it.
TEST_F(MailReportItemsTest, AHuntsRewardsListTheEventsFirstAndTheCardGrowsByThem) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(Asset("assets/tables/item_base.txt"), false));
  auto card = Zov::UI_::Controllable()->OpenUiFrame<R::UiMailReportItemKill>(false);
  StepFrames(2);
  ASSERT_TRUE(card);
  P::KillInfo info;
  info.enemy_group = "pirate_01";
  info.target_type = "pirate";
  const auto when = Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000});
  R::Extension::FillUi(info, when, *card.Get());
  // The height without rewards is the baseline for both later comparisons: larger with rewards,
  // exactly equal once they are gone.
  const int bare = card->Size();
  EXPECT_FALSE(Shown(card->widgetItemRoot)) << "no rewards, no reward block";

  // Three rewards go in and two rows come out: "999" is not in the item table, and the event's
  // 1,200 moves ahead of the 3 ordinary items although it is assigned second.
  info.reward_items = {{"11010001", 3}, {"999", 1}};
  info.reward_event_items = {{"12010001", 1200}};
  R::Extension::FillUi(info, when, *card.Get());
  EXPECT_EQ(card->labelInformationTitle->text(), "Rewards won");
  const auto rows = card->TableItems();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelCount->text(), "1,200");
  EXPECT_TRUE(Shown(rows[0]->widgetEventBonus)) << "the event's reward first, marked";
  EXPECT_EQ(rows[1]->labelCount->text(), "3");
  EXPECT_FALSE(Shown(rows[1]->widgetEventBonus));
  EXPECT_GT(card->Size(), bare);

  info.reward_items.clear();
  info.reward_event_items.clear();
  // Equality with the bare height shows that the growth is taken back in full, so repeated fills
  // cannot make a card taller and taller.
  R::Extension::FillUi(info, when, *card.Get());
  EXPECT_TRUE(card->TableItems().empty()) << "the last report's rows went back";
  EXPECT_EQ(card->Size(), bare);
  Zov::Table::Manager::item_base.dicData.Clear();
}

}  // namespace
}  // namespace MailReportItemsTest
