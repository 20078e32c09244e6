// The commander's detail page as the commander page's detail button opens
// it: the information block, the life and battle tabs (every opening starts
// on life), and the ability rows with their show rule and units.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/store/manager.h"
#include "core/util/text/value_format.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_commander_change_appearance.h"
#include "screens/commander/profile/ui_commander_detail_info.h"
#include "screens/commander/profile/ui_frame_commander_info.h"
#include "screens/commander/profile/ui_frame_info_list.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderDetailTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Detail = Zov::Scene::Ui::Content::Commander::UiCommanderDetailInfo;
using Zov::Extension::ToLocalize;

class CommanderDetailTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // Two life rows (one shown only with a bonus) and one battle row; the
    // ability rows give the units.
    ASSERT_TRUE(T::Manager::detail_info.LoadTable(
        R"([{"KEY":1,"KIND":1,"_NAME":100448,"ABILITY_KEY":10,"_DESC2":100111,"SHOW":0},
            {"KEY":2,"KIND":1,"_NAME":100334,"ABILITY_KEY":10,"_DESC2":0,"SHOW":1},
            {"KEY":3,"KIND":2,"_NAME":100334,"ABILITY_KEY":10,"_DESC2":0,"SHOW":0}])",
        false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":10,"TYPE":"all","ABILITY":"shield","TARGET":"none","_DESC2":100111}])", false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{kNow}));
    Open({"UiCommander", "UiCommanderDetailInfo", "UiCountryFlagChange", "UiCommanderChangeAppearance"});
    auto commander = std::make_shared<P::Commander>();
    commander->level = 4;
    commander->nickname = "Rook";
    commander->nation = "KR";
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::detail_info.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<Detail> OpenFromTheCommanderPage() {
    auto page = Zov::UI_::OpenContent<Zov::Scene::Ui::Content::Commander::UiCommander>();
    StepFrames(25);
    if (!page) return {};
    Tap(page->buttonDetailInfo);
    StepFrames(25);
    return Zov::UI_::GetTopContent<Detail>();
  }
  static constexpr int64_t kNow = 1'000'000;
  // Station buffs of the one ability, by value; each call's buffs are new
  // ones (a held buff keeps its first value).
  void StationBuffs(const std::vector<float>& values, int frames = 2) {
    ++batch;
    std::vector<P::StationBuff> buffs;
    for (size_t i = 0; i < values.size(); ++i) {
      P::StationBuff buff;
      buff.id = "buff-" + std::to_string(batch) + "-" + std::to_string(i);
      buff.ability_key = 10;
      buff.ability_value = values[i];
      buff.end_time = kNow + 1000;
      buffs.push_back(buff);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
    StepFrames(frames);
  }
  int batch = 0;
  static std::vector<std::string> Rows(const Ref<Detail>& detail) {
    std::vector<std::string> rows;
    for (const auto& row : detail->frameInfoList->Rows()) {
      rows.push_back(row->labelTitle->text() + " = " + row->labelValue->text() + " (" +
                     std::to_string(row->Lines().size()) + " lines)");
    }
    return rows;
  }
};

TEST_F(CommanderDetailTest, TheDetailButtonOpensThePageOnTheLifeTab) {
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->labelAbilityInfoTitle->text(), ToLocalize(100447));
  EXPECT_EQ(detail->labelMenuOn.at(0)->text(), ToLocalize(100448));
  EXPECT_EQ(detail->labelMenuOff.at(1)->text(), ToLocalize(100334));
  EXPECT_EQ(detail->uiframeCommanderInfo->labelUserName->text(), "Rook");
  EXPECT_EQ(detail->uiframeCommanderInfo->labelLevel->text(), "4");
  // No source gives anything: the row shown at any total says 0 and its unit,
  // the row shown only with a bonus is left out.
  EXPECT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100448) + " = 0 " + ToLocalize(100111) + " (0 lines)"}));

  auto battle = detail->togglegroupMenu->transform()->Find("tabBattle");
  ASSERT_TRUE(battle);
  Tap(battle->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
  EXPECT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100334) + " = 0  (0 lines)"}));

  // Opened again, the page starts on the life tab.
  detail->Close();
  StepFrames(25);
  detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  EXPECT_EQ(Rows(detail).size(), 1u);
  EXPECT_EQ(Rows(detail).front().rfind(ToLocalize(100448), 0), 0u);
}

// The information block's flag and portrait lead to their pages, each
// under its title.
TEST_F(CommanderDetailTest, TheBlocksFlagAndPortraitOpenTheirPages) {
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  const auto shellTitle = [](const auto& content) {
    auto shell = content ? content->sceneObject()->template GetComponentInParent<Zov::Scene::Ui::UiContentPage>()
                         : Ref<Zov::Scene::Ui::UiContentPage>();
    return shell && shell->labelTitle ? shell->labelTitle->text() : std::string("(none)");
  };
  Tap(detail->uiframeCommanderInfo->buttonChangeNation);
  StepFrames(30);
  auto flags = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange>();
  ASSERT_TRUE(flags);
  EXPECT_EQ(shellTitle(flags), ToLocalize(103192));
  flags->Close();
  StepFrames(25);
  ASSERT_TRUE(Zov::UI_::IsTopContent<Detail>());
  Tap(detail->uiframeCommanderInfo->buttonProfile);
  StepFrames(30);
  auto appearance = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Commander::UiCommanderChangeAppearance>();
  ASSERT_TRUE(appearance);
  EXPECT_EQ(shellTitle(appearance), ToLocalize(103439));
}

TEST_F(CommanderDetailTest, EachSourceAddsALineAndTheTotalFollowsTheShowRule) {
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  const std::string unit = ToLocalize(100111);
  const std::string station = ToLocalize(100978);
  // A bonus: both life rows show it, with a "+" and the ability's unit on the line.
  StationBuffs({5.5f});
  ASSERT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100448) + " = +5.5 " + unit + " (1 lines)",
                                                    ToLocalize(100334) + " = +5.5  (1 lines)"}));
  auto row = detail->frameInfoList->Rows().front();
  EXPECT_EQ(row->Lines().front()->labelName->text(), station);
  EXPECT_EQ(row->Lines().front()->labelUnit->text(), "+5.5 " + unit);
  EXPECT_EQ(row->sceneObject()->GetComponent<Widgets::Widget>()->height(), 40 + 1 * 30 + 6)
      << "the title, one line of the grid's cell height and the padding";
  // The first row sits inside the list's view, from its top.
  {
    auto panel = detail->frameInfoList->uiscrollview->sceneObject()->GetComponent<Widgets::Panel>();
    ASSERT_TRUE(panel);
    float low = 1e9f, high = -1e9f;
    for (const auto& corner : panel->worldCorners()) low = std::min(low, corner.y), high = std::max(high, corner.y);
    const float top = row->widgetTitleItem->transform()->position().y;
    EXPECT_LT(top, high) << "below the view's top edge";
    EXPECT_GT(top, low) << "above the view's bottom edge";
  }
  // A malus keeps its own minus and no "+".
  StationBuffs({-3.0f});
  EXPECT_EQ(detail->frameInfoList->Rows().front()->labelValue->text(), "-3 " + unit);
  // Sources that cancel out: the row shown only with a bonus leaves, the
  // other stays at 0 with its line; its height is the title and one line.
  StationBuffs({5.0f, -5.0f});
  ASSERT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100448) + " = 0 " + unit + " (0 lines)"}))
      << "one source sums the two buffs to 0, which adds no line";
}

// Sources that cancel out: a station buff and an occupied planet's malus
// give two lines and a total of 0, so the row shown only with a bonus
// leaves and the other shows 0 with both lines.
TEST_F(CommanderDetailTest, TwoSourcesThatCancelOutFollowTheShowRuleWithBothLines) {
  ASSERT_TRUE(T::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p-1","_NAME":100334,"ABILITY1":500,"ABILITY2":0}])", false));
  ASSERT_TRUE(T::Manager::skill_planet.LoadTable(R"([{"KEY":500,"ABILITY_KEY":10,"VALUE":-5}])", false));
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"p-1"})});
  StepFrames(2);
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  StationBuffs({5.0f});
  const std::string unit = ToLocalize(100111);
  ASSERT_EQ(Rows(detail), (std::vector<std::string>{ToLocalize(100448) + " = 0 " + unit + " (2 lines)"}));
  std::vector<std::string> lines;
  for (const auto& line : detail->frameInfoList->Rows().front()->Lines()) {
    lines.push_back(line->labelName->text() + ": " + line->labelUnit->text());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       Zov::Text::FormatValues(ToLocalize(104318), ToLocalize(100334)) + ": -5 " + unit,
                       ToLocalize(100978) + ": +5 " + unit}))
      << "the planet before the station buffs, in the categories' order";
  T::Manager::planet_etc.dicData.Clear();
  T::Manager::skill_planet.dicData.Clear();
}

// The place the player scrolled to stays while the sources change; a
// switch of the tab starts the list from its top again.
TEST_F(CommanderDetailTest, ARefreshKeepsTheScrolledPlaceAndATabSwitchStartsFromTheTop) {
  std::string rows = "[";
  for (int key = 1; key <= 20; ++key) {
    rows += (key > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(key) +
            R"(,"KIND":1,"_NAME":100448,"ABILITY_KEY":10,"_DESC2":0,"SHOW":0})";
  }
  rows += R"(,{"KEY":21,"KIND":2,"_NAME":100334,"ABILITY_KEY":10,"_DESC2":0,"SHOW":0}])";
  T::Manager::detail_info.dicData.Clear();
  ASSERT_TRUE(T::Manager::detail_info.LoadTable(rows, false));
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  ASSERT_EQ(detail->frameInfoList->Rows().size(), 20u);
  const auto firstTop = [&] { return detail->frameInfoList->Rows().front()->widgetTitleItem->transform()->position().y; };
  const float start = firstTop();
  // A finger drawn up over the list moves it up.
  DragFrom(detail->frameInfoList->Rows()[2]->widgetTitleItem->transform(), 150);
  StepFrames(120);  // the momentum spent
  const float scrolled = firstTop();
  ASSERT_GT(scrolled, start + 100) << "the drag moved the list up";

  StationBuffs({2.0f});
  ASSERT_EQ(detail->frameInfoList->Rows().front()->Lines().size(), 1u) << "the list was built again";
  StepFrames(5);
  EXPECT_FLOAT_EQ(firstTop(), scrolled) << "a refresh keeps the place";

  auto tab = [&](const char* name) {
    auto toggle = detail->togglegroupMenu->transform()->Find(name);
    ASSERT_TRUE(toggle);
    Tap(toggle->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>());
  };
  tab("tabBattle");
  tab("tabLife");
  StepFrames(5);
  EXPECT_FLOAT_EQ(firstTop(), start) << "a switch of the tab starts from the top";
}

// A row's lines are laid out by its grid at once and again at its next
// update, so a line that something moved in between is put back in place.
TEST_F(CommanderDetailTest, ARowsGridLaysItsLinesOutAgainAtTheNextUpdate) {
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  StationBuffs({5.5f});
  auto row = detail->frameInfoList->Rows().front();
  ASSERT_EQ(row->Lines().size(), 1u);
  auto line = row->Lines().front();
  const Engine::Vector3 placed = line->transform()->localPosition();
  // Built again, and the line pushed aside before the next update.
  StationBuffs({6.5f}, 0);
  row = detail->frameInfoList->Rows().front();
  ASSERT_EQ(row->Lines().size(), 1u);
  line = row->Lines().front();
  ASSERT_EQ(line->labelUnit->text(), "+6.5 " + ToLocalize(100111));
  line->transform()->localPosition(Engine::Vector3(placed.x + 40, placed.y - 40, 0));
  StepFrames(2);
  EXPECT_FLOAT_EQ(line->transform()->localPosition().x, placed.x);
  EXPECT_FLOAT_EQ(line->transform()->localPosition().y, placed.y);
}

// A row grows downwards from its top: the title stays at the top, every
// line lies inside the row below the title, and the next row starts below.
TEST_F(CommanderDetailTest, ARowKeepsItsTitleOnTopAndItsLinesInside) {
  auto detail = OpenFromTheCommanderPage();
  ASSERT_TRUE(detail);
  StationBuffs({5.5f});
  const auto span = [](const auto& c) {
    auto w = c->sceneObject()->template GetComponent<Widgets::Widget>();
    std::pair<float, float> lowHigh{1e9f, -1e9f};
    for (const auto& corner : w->worldCorners()) {
      lowHigh.first = std::min(lowHigh.first, corner.y);
      lowHigh.second = std::max(lowHigh.second, corner.y);
    }
    return lowHigh;
  };
  const auto& rows = detail->frameInfoList->Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto row = span(rows[i]);
    const auto title = span(rows[i]->widgetTitleItem);
    EXPECT_FLOAT_EQ(title.second, row.second) << "the title at the row's top";
    ASSERT_EQ(rows[i]->Lines().size(), 1u);
    const auto line = span(rows[i]->Lines().front());
    EXPECT_LE(line.second, title.first + 0.5f) << "the line below the title";
    EXPECT_GE(line.first, row.first - 0.5f) << "the line inside its row";
    if (i + 1 < rows.size()) {
      EXPECT_LE(span(rows[i + 1]).second, row.first + 0.5f) << "the next row below";
    }
  }
}

}  // namespace
}  // namespace CommanderDetailTest
