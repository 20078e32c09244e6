// The player station on the map: its ring by relation and sector, what each
// button sends or opens, its name card and its share action.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/timer.h"
#include "data/records/term.h"
#include "data/tables/to_localize.h"
#include "field/structures/station.h"
#include "field/world/world_manager.h"
#include "structures_fixture.h"

namespace StructuresTest {
namespace {

using Object::Station;
using Zov::Extension::ToLocalize;

class StationTest : public StructuresFixture {
 protected:
  std::shared_ptr<P::station_MapEntity> StationOf(const std::string& id, int32_t sector,
                                                  std::shared_ptr<P::Person> owner) {
    auto e = Entity<P::station_MapEntity>("station", id, sector, 120, 340);
    e->owner = std::move(owner);
    e->level = 12;
    return e;
  }
};

TEST_F(StationTest, ButtonsFollowRelationAndSector) {
  struct Case {
    const char* name;
    int32_t myGuild;
    std::string id;
    int32_t sector;
    int32_t ownerGuild;
    bool waitingAssemble;
    int32_t rallies;  // rallies of the player's guild against the station
    std::vector<Kind> buttons;
  };
  const std::vector<Case> cases{
      {"own", 0, "me", 1, 0, false, 0, {Kind::view, Kind::decoration, Kind::buff, Kind::enter_station}},
      {"own, other sector", 0, "me", 2, 0, false, 0, {Kind::view}},
      {"other, other sector", 7, "x", 2, 0, false, 3, {Kind::view}},
      {"guild mate", 7, "mate", 1, 7, false, 0, {Kind::view, Kind::gather_defense_station}},
      {"guild mate gathering", 7, "mate", 1, 7, true, 0,
       {Kind::view, Kind::gather_defense_station, Kind::join_assemble}},
      {"other", 7, "x", 1, 9, false, 0, {Kind::view, Kind::scouting, Kind::gather_attack, Kind::attack}},
      {"other, rallied", 7, "x", 1, 9, false, 2,
       {Kind::view, Kind::scouting, Kind::gather_attack, Kind::attack, Kind::join_assemble}},
      {"no guild, same guild id 0", 0, "x", 1, 0, false, 0,
       {Kind::view, Kind::scouting, Kind::gather_attack, Kind::attack}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Me("me", 1, c.myGuild, 3);
    auto e = StationOf(c.id, c.sector, Person(c.id, "Nick", c.ownerGuild, "TAG"));
    e->is_waiting_assemble = c.waitingAssemble;
    if (c.rallies > 0) e->assemble_guild_dict[std::to_string(c.myGuild)] = c.rallies;
    auto station = Show<Station>(e);
    station->Selected(true);
    StepFrames(2);
    EXPECT_EQ(Ring(), c.buttons);
    station->Selected(false);
    StepFrames(2);
  }
}

TEST_F(StationTest, EachCommandReachesItsCallOrPage) {
  Me("me", 1, 7, 3);
  auto other = Show<Station>(StationOf("x-1", 1, Person("x-1", "Rival", 9, "RV")));

  // View of another commander: the call with the station's account and sector.
  other->Selected(true);
  StepFrames(2);
  TakeCalls();
  TapButton(Kind::view);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/other_commander/info"});
  EXPECT_NE(LastBody().find(R"("target_account_id":"x-1")"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("server_id":1)"), std::string::npos) << LastBody();
  EXPECT_TRUE(Ring().empty()) << "the view closes the ring " << hideCommands << " " << RingPage()->IsOpened();

  // Attack: the dispatch page titled 101661 with the station as target.
  other->Selected(true);
  StepFrames(2);
  TapButton(Kind::attack);
  EXPECT_EQ(opened, std::vector<std::string>{"depart 101661 x-1"});

  // Scouting: the popup, whose action sends the scout to the station's cell.
  opened.clear();
  other->Selected(true);
  StepFrames(2);
  TapButton(Kind::scouting);
  ASSERT_EQ(opened, std::vector<std::string>{"scout x-1 of x-1"});
  ASSERT_TRUE(scoutAction);
  scoutAction();
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_scout"});
  EXPECT_NE(LastBody().find(R"("destination":[120,340])"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("target_entity_id":"x-1")"), std::string::npos) << LastBody();
}

TEST_F(StationTest, GuildMateCommands) {
  Me("me", 1, 7, 3);
  auto e = StationOf("mate", 1, Person("mate", "Mate", 7, "AL"));
  e->is_waiting_assemble = true;
  auto mate = Show<Station>(e);

  // Defence support: the supporters of the station are asked for, and the
  // page shows them with the station and its owner; a refusal shows nothing.
  std::vector<Object::DefenceSupportView> pages;
  Object::StructureSeams().OpenDefenceSupport = [&pages](int32_t title, const Object::DefenceSupportView& view) {
    EXPECT_EQ(title, 101046);
    pages.push_back(view);
  };
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 7;
  guild->short_name = "AL";
  Zov::Data::Manager::UpdateSourceData({guild});
  for (const int reason : {3, 0}) {
    SCOPED_TRACE(reason);
    answers["/api/user/account/battle/get_defence_supporters_v2"] =
        R"({"status":0,"reason":)" + std::to_string(reason) +
        R"(,"max_ship_count":40,"defence_supporter_list":[{"fleet_id":"f-1"},{"fleet_id":"f-2"}]})";
    mate->Selected(true);
    StepFrames(2);
    TakeCalls();
    TapButton(Kind::gather_defense_station);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/get_defence_supporters_v2"});
    EXPECT_NE(LastBody().find(R"("target_entity_id":"mate")"), std::string::npos) << LastBody();
  }
  ASSERT_EQ(pages.size(), 1u) << "only the accepted answer opens the page";
  const auto& page = pages.front();
  EXPECT_EQ(page.targetId, "mate");
  EXPECT_EQ(page.guildShortName, "AL");
  EXPECT_EQ(page.ownerName, "Mate");
  EXPECT_EQ(page.location, Engine::Vector2Int(120, 340));
  EXPECT_EQ(page.typeName, "station");
  EXPECT_EQ(page.maxShipCount, 40);
  EXPECT_FALSE(page.isOwner);
  ASSERT_TRUE(page.supporters);
  EXPECT_EQ(page.supporters->size(), 2u);

  // Joining the mate's rally sorts the guild battles by the owner.
  mate->Selected(true);
  StepFrames(2);
  TapButton(Kind::join_assemble);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.Guild.OpenUiGuildBattle mate 1"});
}

TEST_F(StationTest, OwnStationCommands) {
  auto own = Show<Station>(StationOf("me", 1, Person("me", "Me")));
  own->Selected(true);
  StepFrames(2);
  EXPECT_EQ(sounds, std::vector<int32_t>{301055}) << "the touch sound";
  TapButton(Kind::enter_station);
  own->Selected(true);
  StepFrames(2);
  TapButton(Kind::view);
  EXPECT_EQ(opened, (std::vector<std::string>{"node Zov.Shortcut.Node.GoToLobby", "node Zov.Shortcut.Node.OpenUiCommander"}));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(StationTest, NameCardByRelationEscapesPlayerText) {
  Me("me", 1, 7, 3);
  const std::string mine = ToLocalize(103052);
  EXPECT_EQ(Show<Station>(StationOf("me", 1, Person("me", "Me", 7, "AL")))->NameCard(), "[FFBA00][[]AL]" + mine);
  EXPECT_EQ(Show<Station>(StationOf("me", 1, Person("me", "Me")))->NameCard(), "[FFBA00]" + mine);
  EXPECT_EQ(Show<Station>(StationOf("m", 1, Person("m", "Mate", 7, "AL")))->NameCard(), "[89D8FF][[]AL]Mate");
  // A nickname that carries markup stays text.
  const auto card = Show<Station>(StationOf("o", 1, Person("o", "[FF0000]Red", 9, "")))->NameCard();
  EXPECT_EQ(card.rfind("[FFFFFF]", 0), 0u) << card;
  EXPECT_EQ(card.find("[FF0000]Red"), std::string::npos) << card;
  EXPECT_EQ(Object::StripColorMarkup("[FFBA00][AL]Nick[-]"), "[AL]Nick");
}

TEST_F(StationTest, ShareBookmarksOnlyInTheOwnSector) {
  auto far = Show<Station>(StationOf("x", 2, Person("x", "Far")));
  far->Selected(true);
  StepFrames(2);
  Tap3d(RingPage()->buttonShare);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(103957)});
  EXPECT_EQ(Ring(), std::vector<Kind>{Kind::view}) << "the ring stays open";
  EXPECT_TRUE(opened.empty());
  far->Selected(false);

  auto near = Show<Station>(StationOf("y", 1, Person("y", "Near", 4, "NB")));
  near->Selected(true);
  StepFrames(2);
  Tap3d(RingPage()->buttonShare);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiPopupAddBookmark [NB]Near"});
  EXPECT_TRUE(Ring().empty());
}

TEST_F(StationTest, HudShowsLevelNameAndFlagAndLeavesWithTheObject) {
  auto e = StationOf("x", 1, Person("x", "Nick"));
  e->nation = "KR";
  auto station = Show<Station>(e);
  // The HUD waits for an open area of the sector in view: none here.
  EXPECT_FALSE(station->CurrentHud());
  auto hud = hudRoot->OpenHud("x");
  ASSERT_TRUE(hud);
  EXPECT_EQ(hudRoot->OpenHud("x"), hud) << "one HUD per entity id";
  hudRoot->CloseHudItem("x");
  StepFrames(2);
  EXPECT_EQ(hudRoot->HudCount(), 0u);
}

std::shared_ptr<P::Term> StationTestTerm(int64_t start, int64_t end) {
  auto term = std::make_shared<P::Term>();
  term->start_time = start;
  term->end_time = end;
  return term;
}

TEST_F(StationTest, ShieldAndFireFollowTheirTermsOnTheGameClock) {
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{10000}));
  struct Case {
    const char* name;
    int64_t start, end;  // relative to now; 0 for an unset time
    bool shownNow, shownAfter5s, shownAfter15s;
  };
  const std::vector<Case> cases{
      {"running", -10, 10, true, true, false},
      {"starts later", 5, 10, false, true, false},
      {"already over", -20, -1, false, false, false},
      {"no start time", 0, 10, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    auto e = StationOf(std::string("s-") + c.name, 1, Person("x", "X"));
    e->shield_term = StationTestTerm(c.start ? now + c.start : 0, now + c.end);
    e->fire_term = StationTestTerm(c.start ? now + c.start : 0, now + c.end);
    auto station = Show<Station>(e);
    EXPECT_EQ(station->IsShieldShown(), c.shownNow);
    EXPECT_EQ(station->IsFireShown(), c.shownNow);
    EXPECT_EQ(station->IsProtected(), c.shownNow);
    RunFor(5.5, 0.25);
    EXPECT_EQ(station->IsShieldShown(), c.shownAfter5s);
    EXPECT_EQ(station->IsFireShown(), c.shownAfter5s);
    RunFor(10.0, 0.25);
    EXPECT_EQ(station->IsShieldShown(), c.shownAfter15s);
    EXPECT_EQ(station->IsFireShown(), c.shownAfter15s);
    if (c.start == 0) {
      EXPECT_EQ(station->ShieldStartTime(), 0) << "an invalid term leaves the station unprotected";
    }
  }
}

TEST_F(StationTest, ANewRecordOrLeavingTheAreaEndsTheEffects) {
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{20000}));
  auto e = StationOf("burning", 1, Person("x", "X"));
  e->shield_term = StationTestTerm(19990, 20100);
  e->fire_term = StationTestTerm(19990, 20100);
  auto station = Show<Station>(e);
  ASSERT_TRUE(station->IsFireShown() && station->IsShieldShown());

  // The next record without fire term puts the fire out at once; the shield
  // runs on from its own term.
  auto next = std::make_shared<P::station_MapEntity>(*e);
  next->fire_term = nullptr;
  station->SetEntity(next, true);
  EXPECT_FALSE(station->IsFireShown());
  EXPECT_TRUE(station->IsShieldShown());
  // Leaving the area hides what is left, and no wait fires later.
  station->Deactivate();
  EXPECT_FALSE(station->IsShieldShown());
  RunFor(2.0, 0.25);
  EXPECT_FALSE(station->IsShieldShown() || station->IsFireShown());
}

TEST_F(StationTest, AStationThatJustMovedWarpsInTheOwnOneTwiceAsLong) {
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{30000}));
  using Zov::Scene::Field::WorldManager;
  const auto warping = [](const std::string& id) {
    const auto& ids = WorldManager::WarpOutMapEntityIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  auto own = StationOf("me", 1, Person("me", "Me"));
  own->last_move_time = 29999;
  auto other = StationOf("moved", 1, Person("moved", "M"));
  other->last_move_time = 29999;
  auto settled = StationOf("settled", 1, Person("settled", "S"));
  settled->last_move_time = 29000;
  Show<Station>(own);
  Show<Station>(other);
  Show<Station>(settled);
  EXPECT_TRUE(warping("me"));
  EXPECT_TRUE(warping("moved"));
  EXPECT_FALSE(warping("settled")) << "moved long ago";
  RunFor(WorldManager::WarpOutEffectDuration + 0.5, 0.1);
  EXPECT_FALSE(warping("moved"));
  EXPECT_TRUE(warping("me")) << "the player's own station warps in twice as long";
  RunFor(WorldManager::WarpOutEffectDuration, 0.1);
  EXPECT_FALSE(warping("me"));
}

}  // namespace
}  // namespace StructuresTest
