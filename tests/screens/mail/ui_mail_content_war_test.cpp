// The war report page as the mail popup opens it from the development
// server's defence report: the reader's side on the left, a rally's team
// entry and its members on the right, the arrows stepping through them, and
// the turn chart highlighting the pair shown; and the chart's own drawing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/trigger_skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/mail/contents/ui_mail_content_war.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_mail_war_detail_popup.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "data/records/fleet_records.h"
#include "data/tables/to_localize.h"
#include "screens/mail/reports/ui_frame_battle_information.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_report_battle_log.h"
#include "screens/mail/reports/ui_frame_battle_turn_information.h"

namespace MailContentWarTest {
namespace {

using Engine::Ref;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
namespace T = Zov::Table;
using Page = M::War::UiMailContentWar;

// Opens the sample defence report through a prepared read answer, which a test can alter first.
// The tests then use the page as a player would, by taps and scrolling, or call its frames
// directly.
class MailContentWarTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // The braced list can hold pairs of one type only, so just tables of the same type as
    // unit_ship can be added here.
    for (auto [table, file] : {std::pair{&T::Manager::unit_ship, "unit_ship"}}) {
      ASSERT_TRUE(table->LoadTable(Asset(std::string("assets/tables/") + file + ".txt"), false));
    }
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(Asset("assets/tables/hero_base.txt"), false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(Asset("assets/tables/hero_list.txt"), false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(Asset("assets/tables/skill_hero.txt"), false));
    ASSERT_TRUE(T::Manager::skill_trigger_log.LoadTable(Asset("assets/tables/skill_trigger_log.txt"), false));
    LoadCategory("battle");
    TakeCalls();
  }
  void TearDown() override {
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    T::Manager::skill_trigger_log.dicData.Clear();
    MailFixture::TearDown();
  }
  // The read answer of the sample defence report with its battle record.
  Ref<Page> OpenReport(bool withoutLoot = false, const std::function<void(std::string&)>& edit = {}) {
    std::string body = Asset("assets/devserver/web/api/user/account/message/read_message/mail-battle-2.json");
    // The edit sees the body file as it was read, before the loot is cut and before the text is
    // joined to the header.
    if (edit) edit(body);
    if (withoutLoot) {
      // The server leaves the block out of a report where nothing changed hands.
      const size_t from = body.find("\"looting\"");
      const size_t to = body.find("\"attackers\"");
      if (from != std::string::npos && to != std::string::npos) body.erase(from, to - from);
    }
    // Takes the fields from between the outer braces, so they can be placed after the header
    // fields in the same read_message object.
    const size_t open = body.find('{'), close = body.rfind('}');
    answers[kRead] = R"({"status":0,"badge":{"unread":0,"total":2},"read_message":{"message_id":"mail-battle-2",)"
                     R"("message_type":"war_defence","send_time":1767086000,"is_read":true,"title":"Held",)" +
                     body.substr(open + 1, close - open - 1) + "}}";
    popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData("mail-battle-2", false);
    Settle();
    StepFrames(3);
    return popup ? popup->GetOpened<Page>() : Ref<Page>();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Drags the page's content so that `target` sits in the middle of its view,
  // as a player scrolls to it.
  static void ScrollTo(const Ref<Page>& page, const Ref<Engine::Component>& target) {
    // The distance is measured in world units and divided by the view's scale to get its local
    // units. With the view at y 0, the target at y -2 and a scale of 0.01, dy is 2 and the content
    // moves up by 200.
    auto scroll = page->uiscrollviewContent;
    const float dy = scroll->transform()->position().y - target->transform()->position().y;
    scroll->MoveRelative(Engine::Vector3(0, dy / scroll->transform()->lossyScale().y, 0));
  }
  Ref<M::UiPopupMail> popup;
};

TEST_F(MailContentWarTest, TheReadersSideIsOnTheLeftAndTheRallyOnTheRightTeamFirst) {
  auto page = OpenReport();
  ASSERT_TRUE(page) << "the popup opens the page of content type War";
  EXPECT_TRUE(page->GetOpened<M::UiFrameOption>()) << "an ordinary category: the option bar";
  ASSERT_EQ(page->LeftProfiles().size(), 1u) << "a lone defender has no team entry";
  EXPECT_EQ(page->LeftProfiles()[0].TeamIdOrAccountId, "acc-dev");
  // Entry 0 stands for the rally as a whole, 1 for its leader and 2 for its other member. The
  // arrow test below steps through the same indexes.
  ASSERT_EQ(page->RightProfiles().size(), 3u);
  EXPECT_TRUE(page->RightProfiles()[0].IsTeamInformation);
  EXPECT_EQ(page->RightProfiles()[1].TeamIdOrAccountId, "acc-kestrel") << "the rally's leader before its member";
  auto summary = page->BattleInformationFrame();
  EXPECT_EQ(summary->labelNickname[0]->text(), "Commander");
  EXPECT_EQ(summary->labelNickname[1]->text(), "Raiders") << "the team entry shows its guild";
  auto report = page->BattleReportFrame();
  EXPECT_TRUE(Shown(report->uiframeFleetInformation));
  // The battle report puts the guild's tag before the name, where the summary shows the name
  // alone. The brackets of the tag are escaped, so they are drawn as text.
  EXPECT_EQ(report->labelUsername[1]->text(), Widgets::EscapeMarkup("[RAID] Raiders"));
  // The chart: one line per team, both highlighted.
  auto chart = page->BattleTurnInformationFrame();
  const auto lines = chart->graph->Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The pair shown at first is the lone defender and the whole rally, so neither line is dimmed.
  for (const auto& line : lines) EXPECT_FLOAT_EQ(line->Alpha(), 1.0f) << line->TeamId();
  EXPECT_EQ(chart->EndItems().size(), 2u);
}

// Turn times at the ends of their range (a bad record) still draw the chart:
// its time axis spans them without overflowing.
TEST_F(MailContentWarTest, TurnTimesAtTheEndsOfTheirRangeStillDrawTheChart) {
  // The two times become the lowest and the highest int64_t. Their distance is 2^64 - 1, which
  // does not fit in int64_t, so a plain subtraction of one from the other would overflow.
  auto page = OpenReport(false, [](std::string& body) {
    const auto set = [&body](const std::string& from, const std::string& to) {
      const size_t at = body.find(from);
      // This assertion leaves only the inner lambda; it still marks the test as failed, so a
      // sample whose times have changed cannot pass unnoticed.
      ASSERT_NE(at, std::string::npos) << from;
      body.replace(at, from.size(), to);
    };
    set(R"("turn_time": 1767085400)", R"("turn_time": -9223372036854775808)");
    set(R"("turn_time": 1767085520)", R"("turn_time": 9223372036854775807)");
  });
  ASSERT_TRUE(page);
  auto chart = page->BattleTurnInformationFrame();
  EXPECT_EQ(chart->graph->Lines().size(), 2u);
  EXPECT_EQ(chart->graph->column->Labels().size(), 2u);
  // Lets some frames run with the extreme times, so that drawing is covered and not just the
  // filling of the chart.
  StepFrames(3);
}

TEST_F(MailContentWarTest, AReportWithoutLootHidesTheLootFrameAndFillsTheRest) {
  auto page = OpenReport(true);
  ASSERT_TRUE(page);
  Ref<M::UiFrameResource> hidden;
  const auto table = page->tableContent->transform();
  // Searches the table's children for the loot frame itself, so the test can tell a frame that
  // exists but is hidden from one that was never made. The loop stops at the first match.
  for (int i = 0; i < table->childCount() && !hidden; ++i)
    hidden = table->GetChild(i)->sceneObject()->GetComponent<M::UiFrameResource>();
  ASSERT_TRUE(hidden) << "the loot frame was taken for the page";
  EXPECT_FALSE(Shown(hidden)) << "no loot block: no loot frame";
  EXPECT_TRUE(Shown(page->BattleInformationFrame()));
  EXPECT_EQ(page->BattleTurnInformationFrame()->graph->Lines().size(), 2u);
  EXPECT_EQ(page->RightProfiles().size(), 3u);
  // The same page refilled from a report with its loot shows the frame again.
  popup->Close();
  // The close has to finish before the report is opened again.
  Settle();
  page = OpenReport();
  ASSERT_TRUE(page);
  auto loot = page->ResourceFrame();
  EXPECT_TRUE(Shown(loot));
  EXPECT_EQ(loot->uiframeResource->labelTitle->text(), Zov::Extension::ToLocalize(103438)) << "the reader defended";
}

TEST_F(MailContentWarTest, TheArrowsStepThroughTheRallyAndDimTheChartForNoOther) {
  auto page = OpenReport();
  ASSERT_TRUE(page);
  auto summary = page->BattleInformationFrame();
  auto report = page->BattleReportFrame();
  // The first word of the button's name is the direction of the step and the index is the side:
  // this one moves the right side forward.
  const auto right = summary->buttonRight[1];
  EXPECT_FALSE(Shown(summary->buttonRight[0])) << "one entry on the left: no arrow";
  Tap(right);
  EXPECT_EQ(page->RightIndex(), 1);
  EXPECT_EQ(summary->labelNickname[1]->text(), "Kestrel");
  EXPECT_EQ(report->labelUsername[1]->text(), Widgets::EscapeMarkup("[RAID] Kestrel"));
  // The member's captain is the leader's: the report's right column follows.
  auto captains = report->uiframeFleetInformation->uiframeCaptainInformation;
  // The skill count is checked before the loop, because a loop over an empty list would pass
  // without looking at a single skill.
  EXPECT_EQ(captains->VisibleSkills(1).size(), 2u);
  for (const auto& s : captains->VisibleSkills(1)) EXPECT_FALSE(s->IsGray()) << "the leader's skills count";
  Tap(right);
  EXPECT_EQ(page->RightIndex(), 2);
  for (const auto& s : captains->VisibleSkills(1)) EXPECT_TRUE(s->IsGray()) << "a member who does not lead";
  EXPECT_FALSE(Shown(right)) << "the last entry: no arrow further";
  // The arrow is hidden at the last entry, so the step is asked for directly. From index 2 of
  // three entries it would lead to 3, past the end, and the index must stay at 2.
  page->OnMoveNextBattleInformation(M::UiFrameBattleInformation::Locate::Right, 1);
  EXPECT_EQ(page->RightIndex(), 2) << "a step past the end is refused";
  EXPECT_EQ(summary->labelNickname[1]->text(), "Wren");
  // Back to the team through the left arrow.
  Tap(summary->buttonLeft[1]);
  // The second tap of two: the index goes from 2 to 1 and then to 0, the team entry.
  Tap(summary->buttonLeft[1]);
  EXPECT_EQ(page->RightIndex(), 0);
}

TEST_F(MailContentWarTest, TheBattleLogOfTheSampleReadsTurnByTurn) {
  auto page = OpenReport();
  ASSERT_TRUE(page);
  auto report = page->BattleReportFrame();
  // Toggle 1 switches the report from the fleets to the battle log, whose rows are read next.
  Tap(report->togglegroupMenu->Toggles()[1]);
  const auto rows = report->uiframeBaltteLog->VisibleItems();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->labelCurrentShipCount[0]->text(), "1,150") << "the reader defended: its ships on the left";
  EXPECT_EQ(rows[2]->labelCurrentShipCount[1]->text(), "700");
  // The destroyed count below a side is what that side destroyed, not what it lost: 200 on the
  // left are losses of the rally, 150 on the right are losses of the reader.
  EXPECT_EQ(rows[2]->labelDestoryShipCount[0]->text(), "200") << "the rally's losses of the turn under the left";
  EXPECT_EQ(rows[2]->labelDestoryShipCount[1]->text(), "150");
  ASSERT_EQ(rows[0]->VisibleLines().size(), 1u) << "the rally's opening skill";
  // Position 0 means the line begins with the colour tag of the left team, so the skill is drawn
  // in that column's colour.
  EXPECT_EQ(rows[0]->VisibleLines()[0]->text().rfind("[" + std::string(M::UiFrameBattleReportBattleLog::_leftTeamLogColor) + "]", 0),
            0u)
      << "the opponent's part (the reader's column) first: " << rows[0]->VisibleLines()[0]->text();
}

TEST_F(MailContentWarTest, EachTabOfTheReportKeepsTheChartAndTheLootBelowIt) {
  auto page = OpenReport();
  ASSERT_TRUE(page);
  auto report = page->BattleReportFrame();
  auto chart = page->BattleTurnInformationFrame();
  auto loot = page->ResourceFrame();
  ASSERT_TRUE(report && chart && loot);
  ASSERT_TRUE(Shown(chart) && Shown(loot));
  const auto table = page->tableContent->transform();
  // Measures the frames relative to the same table, so their edges can be compared. The y axis
  // points up: min.y is the lower edge of a frame and max.y its upper one.
  auto box = [&table](const Engine::Ref<Engine::Component>& c) {
    return Widgets::WidgetTools::CalculateRelativeWidgetBounds(table, c->transform());
  };
  // The battle log is taller than the fleets' tab: the frames below follow
  // each switch, with no overlap and no gap left from the other tab.
  for (int tab : {1, 0, 1}) {
    Tap(report->togglegroupMenu->Toggles()[tab]);
    StepFrames(2);
    const auto r = box(report), c = box(chart), l = box(loot);
    // Half a unit of overlap is allowed for rounding. With the report's lower edge at -600, the
    // chart's upper edge may be at most -599.5 and, by the gap check below, must be above -640.
    EXPECT_LE(c.max.y, r.min.y + 0.5f) << "tab " << tab << ": the chart starts below the report";
    EXPECT_LE(l.max.y, c.min.y + 0.5f) << "tab " << tab << ": the loot starts below the chart";
    EXPECT_LT(r.min.y - c.max.y, 40.0f) << "tab " << tab << ": no gap the other tab left";
  }
}

// ---- the chart itself ----

TEST_F(MailContentWarTest, TheChartLabelsItsAxesMarksEachLinesEndAndNamesItsTeams) {
  // Four labels leave three steps over a range of 100; 100 / 3 is rounded up to 34, which gives 0,
  // 34 and 68. The last label is the maximum itself, not 102. A single label shows the minimum,
  // and a count of 0 gives none.
  EXPECT_EQ(M::UiFrameBattleTurnGraphAxis::LabelValues(0, 100, 4), (std::vector<int64_t>{0, 34, 68, 100}));
  EXPECT_EQ(M::UiFrameBattleTurnGraphAxis::LabelValues(5, 9, 1), (std::vector<int64_t>{5}));
  EXPECT_TRUE(M::UiFrameBattleTurnGraphAxis::LabelValues(5, 9, 0).empty());
  auto chart = Zov::UI_::Controllable()->OpenUiFrame<M::UiFrameBattleTurnInformation>(false);
  StepFrames(2);
  ASSERT_TRUE(chart);
  // A cell is a ship count followed by a time. Line a ends at 0 ships; line b ends at 12345, far
  // above the axis maximum of 100 passed to Set, and its end label must still show the true count.
  std::vector<M::TurnGraphData> graphs(2);
  graphs[0].Id = "a", graphs[0].GraphColor = Engine::Color(0, 0, 1, 1);
  graphs[0].CellList = {{100, 1000}, {60, 1060}, {0, 1120}};
  graphs[1].Id = "b", graphs[1].GraphColor = Engine::Color(1, 0, 0, 1);
  graphs[1].CellList = {{80, 1000}, {12345, 1120}};
  // The ids tie a team item to its line. Only a user's item shows the nickname and server; for the
  // other one the guild tag takes the name's place.
  std::vector<M::TurnTeamIconData> icons(2);
  icons[0].Id = "a", icons[0].IsUser = true, icons[0].NickName = "Vega", icons[0].ServerId = 7;
  icons[0].GuildShortName = "NOVA";
  icons[1].Id = "b", icons[1].IsUser = false, icons[1].NickName = "ignored", icons[1].GuildShortName = "RAID";
  chart->Set(0, 100, 1000, 1120, &graphs, &icons);
  StepFrames(1);
  const auto rowLabels = chart->graph->row->Labels();
  std::vector<std::string> texts;
  for (const auto& l : rowLabels) texts.push_back(l->label->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "34", "68", "100"}));
  const auto timeLabels = chart->graph->column->Labels();
  ASSERT_EQ(timeLabels.size(), 2u);
  // Compares with the chart's own formatter and checks the length apart from it, so no particular
  // clock time is fixed here.
  EXPECT_EQ(timeLabels[0]->label->text(), M::UiFrameBattleTurnGraph::GetColumnName(1000));
  EXPECT_EQ(timeLabels[0]->label->text().size(), 8u) << "HH:mm:ss";
  // Line a has three cells and line b two, which makes 2 + 1 segments.
  EXPECT_EQ(chart->graph->Segments().size(), 3u) << "n cells, n - 1 segments";
  const auto ends = chart->EndItems();
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_TRUE(Shown(ends[0]->spriteDestroyed)) << "a line that ends at 0 ships";
  EXPECT_FALSE(Shown(ends[0]->labelShipCount));
  EXPECT_EQ(ends[1]->labelShipCount->text(), "12,345");
  const auto teams = chart->TeamItems();
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[0]->labelName->text(), "Vega #7");
  EXPECT_EQ(teams[0]->labelGuild->text(), Widgets::EscapeMarkup("[NOVA]"));
  EXPECT_EQ(teams[1]->labelName->text(), Widgets::EscapeMarkup("[RAID]")) << "a team shows its tag as its name";
  EXPECT_EQ(teams[1]->labelGuild->text(), "");
  EXPECT_TRUE(Shown(teams[1]->widgetGuildEmblem));

  const std::vector<std::string> one = {"b"};
  // The ids in the list decide for lines, line ends and team items alike: b stays at full alpha
  // and a drops to 0.3.
  chart->SetHighlight(&one);
  EXPECT_FLOAT_EQ(chart->graph->Lines()[0]->Alpha(), 0.3f);
  EXPECT_FLOAT_EQ(chart->graph->Lines()[1]->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(teams[0]->Alpha(), 0.3f);
  EXPECT_FLOAT_EQ(ends[1]->Alpha(), 1.0f);
  // A null list means that nothing is highlighted, so both lines are dimmed; it does not bring
  // back full alpha.
  chart->SetHighlight(nullptr);
  for (const auto& l : chart->graph->Lines()) EXPECT_FLOAT_EQ(l->Alpha(), 0.3f);
  for (const auto& e : chart->EndItems()) EXPECT_FLOAT_EQ(e->Alpha(), 0.3f);

  // Clearing has to remove the lines, the axis labels and the team items, or the drawing of an
  // earlier report would stay behind.
  chart->SetEmpty();
  EXPECT_TRUE(chart->graph->Lines().empty());
  EXPECT_TRUE(chart->graph->row->Labels().empty());
  EXPECT_TRUE(chart->TeamItems().empty());
}

// ---- the war detail popup ----

namespace D = Zov::Scene::Ui::Content::Mail::PopupWarDetail;
using MailWarDetailTest = MailContentWarTest;

TEST_F(MailWarDetailTest, TheDetailButtonAsksForTheMailsFiguresAndThePopupListsBothSidesFewestKillsFirst) {
  auto page = OpenReport();
  ASSERT_TRUE(page);
  // The answer must be ready before the tap, because the tap sends the request. TakeCalls then
  // drops the requests made while the report was opening, so the list checked later holds this one
  // alone.
  answers["/api/user/account/message/get_details"] = Sample("get_details.json");
  TakeCalls();
  auto rows = page->BattleReportFrame()->uiframeFleetInformation->ShipItems();
  ASSERT_FALSE(rows.empty());
  // The ship rows can lie outside the visible part of the page; the button has to be in view for
  // the tap to reach it.
  ScrollTo(page, rows[0]->buttonDetailShipInformation[0]);
  StepFrames(2);
  Tap(rows[0]->buttonDetailShipInformation[0]);
  Settle();
  const std::string body = BodyOf("/api/user/account/message/get_details");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/message/get_details"});
  EXPECT_NE(body.find(R"("category_name":"battle")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("message_id":"mail-battle-2")"), std::string::npos) << body;
  // The popup needs these frames to open after the answer has arrived; only then is it looked up.
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<D::UiMailWarDetailPopUp>();
  ASSERT_TRUE(popup) << "the answer opens the war detail popup";
  const auto blocks = popup->Blocks();
  ASSERT_EQ(blocks.size(), 2u);
  std::vector<std::string> names;
  for (const auto& n : blocks[0]->Names()) names.push_back(n->labelName->text());
  // The attackers are in block 0 and the defenders in block 1. Here the tag and the name are
  // joined without a space, unlike in the battle report.
  EXPECT_EQ(names, (std::vector<std::string>{Widgets::EscapeMarkup("[RAID]Wren"), Widgets::EscapeMarkup("[RAID]Kestrel")}))
      << "the attackers by kills, fewest first";
  std::vector<int32_t> ships;
  for (const auto& s : blocks[1]->Ships()) ships.push_back(s->ShipKey);
  // 4101 stands before 3101, so the ships are not simply sorted by key.
  EXPECT_EQ(ships, (std::vector<int32_t>{1103, 4101, 3101})) << "kind 3 after every other kind";
  const auto first = blocks[1]->Ships()[0];
  EXPECT_EQ(first->labelTotal->text(), "710");
  EXPECT_EQ(first->labelDamage->text(), "360");
  EXPECT_TRUE(Shown(first->labelTotal));
  EXPECT_FALSE(Shown(first->labelHeal));
  // The button switches between two sets of columns on the same rows, so the row taken before the
  // tap must show its healing figure and hide its total.
  Tap(popup->buttonChangeCategory);
  EXPECT_EQ(popup->CurrentCategory(), D::Category::DamageInformation);
  EXPECT_TRUE(Shown(first->labelHeal));
  EXPECT_FALSE(Shown(first->labelTotal));
  EXPECT_EQ(popup->labelColumnTitle[0]->text(), Zov::Extension::ToLocalize(105667));
  Tap(popup->buttonChangeCategory);
  EXPECT_EQ(popup->CurrentCategory(), D::Category::TotalInformation);
  EXPECT_EQ(blocks[1]->Ships().size(), 3u) << "the same rows";
}

TEST_F(MailWarDetailTest, ADefendingSideWithoutParticipantsStillHasItsBlockAndUnknownShipsAreLeftOut) {
  auto popup = OpenPopup<D::UiMailWarDetailPopUp>(true, true);
  ASSERT_TRUE(popup);
  Zov::Data::Source::Packet::WarDetail lone;
  // The nickname and the ships are the only fields set; with the rest at their defaults the
  // participant lands in block 0, which leaves the defenders empty.
  lone.nickname = "Lone";
  // 9999 is a number without a ship in the table and x is no number at all; both must be skipped
  // while the participant's name stays listed.
  lone.ship_data["9999"] = {};
  lone.ship_data["x"] = {};
  popup->Set({lone});
  StepFrames(2);
  const auto blocks = popup->Blocks();
  // Both blocks are there even though one side has nobody, and the empty one keeps its defenders'
  // title.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0]->Names().size(), 1u);
  EXPECT_TRUE(blocks[0]->Ships().empty());
  EXPECT_TRUE(blocks[1]->Names().empty());
  EXPECT_EQ(blocks[1]->labelTitle->text(), Zov::Extension::ToLocalize(D::UiMailWarDetailSlot::kTextDefenders));
}

}  // namespace
}  // namespace MailContentWarTest
