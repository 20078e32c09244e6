// The empty cell's command as the player meets it: which buttons a player
// sees by guild, rank and zone, the zone line, the protected squares around
// the council and the occupation planets, the cool-down of the zone move,
// and what each button starts; and guild tags in the map's labels (the zone
// line, an occupation planet's board, a fleet's target) staying text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "data/records/path_records.h"
#include "data/records/term.h"
#include "data/state/progress/mission_targets.h"
#include "field/world/sector_manager.h"
#include "field/objects/path.h"
#include "field/structures/structures.h"
#include "field/structures/structures_fixture.h"
#include "platform/widgets/label_markup.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/world/cull_entities.h"
#include "field/world/zone_layer.h"
#include "platform/widgets/label.h"
#include "field/command/ui_field_command.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "data/tables/guild_tables.h"

namespace StructuresTest {
namespace {

using Hud::UiFieldCommand;
using Zov::Extension::ToLocalize;
using Vantel::Utility::Timer;

class EmptyCellTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override { return {"UiGuildBuilding"}; }
  void SetUp() override {
    StructuresFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_STATION_PROHIBIT_RANGE","VALUE":"3"},{"KEY":"FIELD_PLANET_PROHIBIT_RANGE","VALUE":"2"},
            {"KEY":"AREA_TELEPORT_COOLTIME","VALUE":"3600"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p1","X":100,"Y":100}])", false));
    Zov::Scene::Field::CullEntities::Build(1);
    Timer::Sync(Timer::SecondsToTick(int64_t{1'000'000}));
    page = Zov::UI_::OpenRoot3dContentRoot()->OpenUiFrame<UiFieldCommand>(false);
    ASSERT_TRUE(page);
    anchor = Engine::SceneObject::Create("cell");
  }
  void TearDown() override {
    Engine::DestroyImmediate(anchor);
    Zov::Scene::Field::Zone::Renderer::Clear();
    Zov::Scene::Field::Zone::Renderer::SetActive(true);
    Zov::Table::Manager::server_list.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::planet_etc.dicData.Clear();
    StructuresFixture::TearDown();
  }
  // A guild zone of area 5 over cells (200..209, 200..209) of sector 1.
  void Zone(int32_t guildId, const std::string& shortName, const std::string& name) {
    Zov::Scene::Field::Zone::Renderer::AddCarrier(
        std::make_shared<Zov::Scene::Field::Zone::Carrier>(Zov::FieldPosition(1, 200, 200), 5, 0, true));
    P::ZoneAreaInfo info;
    info.area_id = 5;
    info.guild_id = guildId;
    info.guild_short_name = shortName;
    info.guild_name = name;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ZoneAreaInfosBySectorId>(1, std::vector<P::ZoneAreaInfo>{info})});
  }
  std::vector<Kind> Touch(int32_t x, int32_t y, bool inMySector = true) {
    page->SetContent(anchor->transform(), Zov::FieldPosition(1, x, y), inMySector);
    StepFrames(2);
    auto command = page->Command();
    std::vector<Kind> kinds;
    if (!command || !command->IsOpened() || !command->ShownMenu()) return kinds;
    auto menu = command->ShownMenu();
    for (size_t i = 0; i < menu->Buttons.size(); ++i) kinds.push_back(menu->ButtonTypes()[i]);
    return kinds;
  }
  Ref<Hud::UiFieldObjectCommandButton> Button(Kind kind) {
    return page->Command() ? page->Command()->ShownMenu()->GetButton(kind) : Ref<Hud::UiFieldObjectCommandButton>();
  }
  Ref<UiFieldCommand> page;
  Ref<Engine::SceneObject> anchor;
};

TEST_F(EmptyCellTest, ButtonsByGuildRankAndZone) {
  const std::vector<Kind> three{Kind::hide_planet_area, Kind::movement, Kind::occupation};
  EXPECT_EQ(Touch(300, 300), three) << "without a guild";

  Zone(9, "OT", "Others");
  Me("me", 1, 7, 3);
  EXPECT_EQ(Touch(204, 204), three) << "rank 3 in another guild's zone";
  EXPECT_EQ(page->Command()->labelZoneInfo->text(), ToLocalize(105299) + " : [[]OT] Others");

  Zone(7, "AL", "Allies");
  auto four = three;
  four.push_back(Kind::area_movement);
  EXPECT_EQ(Touch(204, 204), four) << "rank 3 in the own guild's zone";

  Me("me", 1, 7, 4);
  EXPECT_EQ(Touch(204, 204), (std::vector<Kind>{Kind::hide_planet_area, Kind::movement, Kind::occupation,
                                                Kind::deployment, Kind::area_movement}));
  Zov::Scene::Field::Zone::Renderer::SetActive(false);
  EXPECT_EQ(Touch(300, 300).front(), Kind::show_planet_area);

  // Outside the own sector: nothing at all.
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(page->Command());
  StepFrames(2);
  EXPECT_TRUE(Touch(300, 300, false).empty());
}

TEST_F(EmptyCellTest, ZoneLineNeedsBothNamesAndEscapesThem) {
  Me("me", 1, 0, 0);
  Zone(9, "[FF0000]X", "");
  Touch(204, 204);
  EXPECT_FALSE(page->Command()->labelZoneInfo->sceneObject()->activeSelf());
  Zone(9, "[FF0000]X", "Reds");
  Touch(204, 204);
  EXPECT_EQ(page->Command()->labelZoneInfo->text().find("[FF0000]X"), std::string::npos)
      << page->Command()->labelZoneInfo->text();
}

TEST_F(EmptyCellTest, ProtectedSquares) {
  struct Case {
    int32_t x, y;
    bool council, planet;
  };
  for (const auto& c : std::vector<Case>{{597, 601, false, false}, {598, 601, true, false}, {604, 601, true, false},
                                         {605, 601, false, false}, {99, 99, false, true}, {102, 102, false, true},
                                         {98, 100, false, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + ":" + std::to_string(c.y));
    EXPECT_EQ(UiFieldCommand::CheckInsideCouncilArea({c.x, c.y}), c.council);
    EXPECT_EQ(UiFieldCommand::CheckInsideOccupationPlanetArea({c.x, c.y}), c.planet);
  }
}

// The ranges are the game config's (read once per session): at either end
// of the int's range the squares are worked out without wrapping, every cell
// inside at the top end and none at the bottom.
void ExpectSquaresOfRange(const std::string& range, bool inside) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_STATION_PROHIBIT_RANGE","VALUE":")" + range +
          R"("},{"KEY":"FIELD_PLANET_PROHIBIT_RANGE","VALUE":")" + range + R"("}])",
      false));
  for (const Engine::Vector2Int cell : {Engine::Vector2Int{1, 1}, Engine::Vector2Int{601, 601},
                                        Engine::Vector2Int{100, 100}}) {
    EXPECT_EQ(UiFieldCommand::CheckInsideCouncilArea(cell), inside) << cell.x << ":" << cell.y;
    EXPECT_EQ(UiFieldCommand::CheckInsideOccupationPlanetArea(cell), inside) << cell.x << ":" << cell.y;
  }
}

TEST_F(EmptyCellTest, ProtectedSquaresOfTheLargestRangeHoldEveryCell) { ExpectSquaresOfRange("2147483647", true); }

TEST_F(EmptyCellTest, ProtectedSquaresOfTheSmallestRangeHoldNoCell) { ExpectSquaresOfRange("-2147483648", false); }

// An officer's guild-building button opens the guild's building list, with
// the fortresses unfolded and the list asked for, and brings the camera to
// the cell.
TEST_F(EmptyCellTest, TheGuildBuildingButtonOpensTheBuildingListAtTheCell) {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuilding;
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingSimpleItem;
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":1001,"KIND":1,"_NAME":101785},{"KEY":2001,"KIND":2,"_NAME":102976}])", false));
  Me("me", 1, 7, 4);
  Touch(300, 301);
  TakeCalls();
  Tap3d(Button(Kind::deployment)->uibutton);
  Settle();
  auto page = Zov::UI_::GetTopContent<UiGuildBuilding>();
  ASSERT_TRUE(page);
  EXPECT_EQ(hideCommands, 1);
  EXPECT_EQ(opened, std::vector<std::string>{"camera"});
  const auto calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/guild/building/get_all"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/guild/action/research/status"), calls.end());
  ASSERT_EQ(page->item_list.size(), 2u) << "one row per kind";
  EXPECT_EQ(page->item_list[0]->LabelBuildingType->text(), ToLocalize(101785));
  EXPECT_TRUE(page->item_list[0]->ToggleOpen->value()) << "the fortresses unfold";
  EXPECT_FALSE(page->item_list[1]->ToggleOpen->value());
  ASSERT_EQ(page->item_list[0]->detail_list.size(), 1u);
  // The guild lacks the fortress: its entry says what is still missing.
  EXPECT_NE(page->item_list[0]->detail_list[0]->LabelName->text().find(ToLocalize(102963)), std::string::npos);
  Zov::Table::Manager::guild_building.dicData.Clear();
}

TEST_F(EmptyCellTest, OccupationOpensTheDispatchUnlessProtected) {
  Touch(300, 301);
  Tap3d(Button(Kind::occupation)->uibutton);
  EXPECT_EQ(opened, std::vector<std::string>{"depart 101658 cell 300:301"});
  EXPECT_EQ(hideCommands, 1);
  Touch(600, 600);
  Tap3d(Button(Kind::occupation)->uibutton);
  EXPECT_EQ(opened.size(), 1u);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(102486));
}

TEST_F(EmptyCellTest, StationMoveStartsThePlacement) {
  Touch(300, 301);
  Tap3d(Button(Kind::movement)->uibutton);
  auto pending = Zov::Data::Manager::Common::FieldStructInfo();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->object_type, "station");
  EXPECT_EQ(pending->item_key, "200201");
  EXPECT_EQ(pending->radius, 2);
  EXPECT_FALSE(pending->is_guild_area_movement);
}

TEST_F(EmptyCellTest, ZoneMoveWaitsForItsCooldown) {
  Me("me", 1, 7, 3);
  Zone(7, "AL", "Allies");
  // Moved ten minutes ago; the cool-down is an hour.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::LastMoveTimeToArea>(int64_t{1'000'000 - 600})});
  Touch(204, 204);
  auto button = Button(Kind::area_movement);
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->IsCountingDown());
  // Fifty minutes left, read a frame into the countdown.
  EXPECT_NE(button->label->text().find("00:49:59"), std::string::npos) << button->label->text();
  Tap3d(button->uibutton);
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_EQ(hideCommands, 0) << "a refused move leaves the menu open";

  // Long ago: the move starts at once.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::LastMoveTimeToArea>(int64_t{1})});
  Touch(204, 204);
  EXPECT_FALSE(Button(Kind::area_movement)->IsCountingDown());
  Tap3d(Button(Kind::area_movement)->uibutton);
  auto pending = Zov::Data::Manager::Common::FieldStructInfo();
  ASSERT_TRUE(pending);
  EXPECT_TRUE(pending->is_guild_area_movement);
  EXPECT_EQ(pending->item_key, "");
}

// The last move is the server's: one past the calendar (or one the cool-down
// carries past it) still opens the menu, with the zone move counting down
// and refused on a tap.
TEST_F(EmptyCellTest, ZoneMoveAfterAMovePastTheCalendarStillCountsDown) {
  Me("me", 1, 7, 3);
  Zone(7, "AL", "Allies");
  for (const int64_t last : {int64_t{253'402'300'000}, int64_t{400'000'000'000}, INT64_MAX}) {
    SCOPED_TRACE(last);
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::LastMoveTimeToArea>(last)});
    ui->toasts.clear();
    ASSERT_NO_THROW(Touch(204, 204));
    auto button = Button(Kind::area_movement);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsCountingDown());
    Tap3d(button->uibutton);
    EXPECT_EQ(ui->toasts.size(), 1u);
    EXPECT_EQ(hideCommands, 0);
  }
}

TEST_F(EmptyCellTest, ShareBookmarksTheCell) {
  Touch(300, 301);
  StepFrames(2);
  Tap3d(page->Command()->buttonShare);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiPopupAddBookmark " + ToLocalize(101595)});
}

// A cell of another sector is shared from nowhere: the toast says so and no
// bookmark opens.
TEST_F(EmptyCellTest, ShareOutsideTheOwnSectorIsRefusedWithItsToast) {
  ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
      R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":2,"POS_X":1,"POS_Y":0}])", false));
  page->SetContent(anchor->transform(), Zov::FieldPosition(2, 300, 301), true);
  StepFrames(2);
  ASSERT_TRUE(page->Command() && page->Command()->IsOpened());
  ui->toasts.clear();
  opened.clear();
  Tap3d(page->Command()->buttonShare);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(103957)});
  EXPECT_TRUE(opened.empty());
}

// Every "[" of a label's text is escaped ("[[]"): no tag of the guild's can
// open markup, whichever tags the label's toolkit reads.
bool EmptyCellAllBracketsEscaped(const std::string& text) {
  for (size_t i = text.find('['); i != std::string::npos; i = text.find('[', i + 3)) {
    if (text.compare(i, 3, "[[]") != 0) return false;
  }
  return true;
}

// A guild's tag and name are its members' text: on the zone line of an empty
// cell, on an occupation planet's board and on a fleet's target line they read
// exactly as typed, brackets included, and never start markup ("b" as "[b]",
// "-" as "[-]", "FF0000" as a colour).
TEST_F(EmptyCellTest, GuildTagsInTheMapsLabelsReadAsTyped) {
  const auto term = std::make_shared<P::Term>();
  term->start_time = 999'000;
  term->end_time = 1'003'600;
  int n = 0;
  struct Label {
    const char* where;
    std::function<std::pair<std::string, std::string>(const std::string& tag)> shown;  // text, what must read
  };
  const std::vector<Label> labels{
      {"zone line", [&](const std::string& tag) {
         Zone(9, tag, "Reds");
         Touch(204, 204);
         return std::make_pair(page->Command()->labelZoneInfo->text(), ToLocalize(105299) + " : [" + tag + "] Reds");
       }},
      {"occupation planet's board", [&](const std::string& tag) {
         auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-" + std::to_string(++n), 1, 100, 100);
         e->flags = 1;
         e->conquer_term = term;
         e->owner = Person("o", "O", 9, tag);
         e->owner->guild_name = "Reds";
         auto planet = Show<Object::OccupationPlanet>(e);
         auto board = planet->CouncilStatus();
         return std::make_pair(board ? board->labelOwner->text() : std::string("(no board)"),
                               ToLocalize(105386) + " : [" + tag + "] Reds");
       }},
      {"fleet's target", [&](const std::string& tag) {
         auto e = Entity<P::path_MapEntity>("path", "p-" + std::to_string(++n), 1, 5, 5);
         P::PathLocation a, b;
         a.location = {5.0f, 5.0f};
         b.location = {6.0f, 6.0f};
         b.pass_time = 4'000'000'000;
         e->way_points = {a, b};
         e->owner = Person("x", "X");
         e->extra_data.target_nickname = "Ann";
         e->extra_data.guild_short_name = tag;
         auto path = Show<Object::Path>(e);
         path->Selected(true);
         StepFrames(2);
         auto hud = path->CurrentHud();
         std::string text = hud && hud->labelDesc ? hud->labelDesc->text() : std::string("(no HUD)");
         path->Selected(false);
         StepFrames(2);
         return std::make_pair(text, "[" + tag + "]Ann");
       }},
  };
  Me("me", 1, 0, 0);
  // The fleet flies in an opened zone of the sector, where its HUD shows.
  ASSERT_TRUE(Zov::Table::Manager::map_area.LoadTable(R"([{"KEY":2,"_ERROR_MSG":0}])", false));
  Zov::Scene::Field::Sector::Manager::CurrentLookAtSectorId(1);
  Zov::Scene::Field::Sector::Manager::RefreshZoneArea(1, 2, {{0, 0}}, true, 0, "");
  auto areas = Zov::Data::Manager::GetTargetData<Zov::Data::Target::TargetSectorAchievementAreaHistoryList>();
  ASSERT_TRUE(areas);
  auto history = std::make_shared<Zov::Data::Target::SectorAchievementAreaHistory>(1);
  history->OpenAreaIds = {2};
  areas->AreaHistoryList[1] = history;
  for (const std::string tag : {"b", "-", "FF0000", "[sub]"}) {
    for (const auto& label : labels) {
      SCOPED_TRACE(std::string(label.where) + " with the tag " + tag);
      const auto [text, reads] = label.shown(tag);
      const auto marked = Widgets::ParseMarkup(text, true);
      EXPECT_EQ(marked.plain, reads) << text;
      EXPECT_TRUE(marked.runs.empty()) << text;
      EXPECT_TRUE(EmptyCellAllBracketsEscaped(text)) << text;
    }
  }
  Zov::Table::Manager::map_area.dicData.Clear();
}

}  // namespace
}  // namespace StructuresTest
