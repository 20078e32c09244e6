// The guild battle page as the guild's war board fills it: the tab the page
// picks by itself, battles that have ended left out, the rally target's
// battles first when the page is opened sorted, the event tabs while any
// rebel battle is reported, and the empty texts of each tab.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/state/base/radar_data.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildBattlePageTest {
namespace {

namespace B = Zov::Scene::Ui::Content::Guild::GuildBattle;
using Engine::Ref;
using V = std::vector<std::string>;
using Status = B::UiGuildBattle::BattleStatus;

// The fixed present of this suite. SetUp syncs the timer to it, and the records' start and end
// times are written as offsets from it.
constexpr int64_t kBattleNow = 1'760'000'000;

// One battle record: started `startedAgo` seconds ago, ending `endsIn` from now.
std::string Battle(const std::string& id, int64_t startedAgo, int64_t endsIn, const std::string& target = "",
                   const std::string& owner = "acc-1") {
  // A negative endsIn makes a battle that is already over: Battle("a-old", 900, -1) began 900
  // seconds ago and ended one second ago. The owner goes into account_id and the target into
  // target_entity_id, the two fields the sorted openings are tested with.
  return R"({"id":")" + id + R"(","account_id":")" + owner + R"(","time_started":)" +
         std::to_string(kBattleNow - startedAgo) + R"(,"time_complete":)" + std::to_string(kBattleNow + endsIn) +
         R"(,"target_info":{"target_entity_id":")" + target + R"("}})";
}

class GuildBattlePageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // Besides the battle page itself, the templates of the two pages its join buttons lead to are
    // opened, so a tap can really bring one up.
    Open({"UiGuildBattle", "UiAssembleStatus", "UiDefenceSupport"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBattleNow));
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Takes the bare members that follow the status, without a comma at either end. A list that is
  // not named is absent from the answer rather than empty. Calling this changes what a later
  // request reads, not what a page already shows.
  void Board(const std::string& lists) { answers["/api/guild/war/status"] = R"({"status":0,)" + lists + "}"; }
  // SetContent starts the fill and Settle lets the answer arrive and be drawn. Tests of a sorted
  // opening call OpenContent themselves, because they need SetContent with arguments. A null page
  // is passed on for the caller's ASSERT_TRUE to report.
  Ref<B::UiGuildBattle> OpenPage() {
    auto page = Zov::UI_::OpenContent<B::UiGuildBattle>(std::string("Guild battle info"));
    if (page) page->SetContent();
    Settle();
    return page;
  }
  // An entry without a battle record becomes "?" instead of being dropped, so a comparison still
  // sees the list's true length and order.
  static std::vector<std::string> Ids(const B::UiGuildBattle::BattleList& list) {
    std::vector<std::string> ids;
    for (const auto& b : list) ids.push_back(b && b->AssembleInfo_() ? b->AssembleInfo_()->id : "?");
    return ids;
  }
  // Asks for activeInHierarchy, so a widget that is itself on but sits under a hidden parent
  // counts as not shown. A null reference counts as not shown too.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // The list mixes rows of several kinds, so rows without the wanted component are passed over.
  // Null is returned when there is none, which is why callers assert the result before using it.
  template <class Row>
  static Ref<Row> FirstRow(const Ref<B::UiGuildBattle>& page) {
    for (int i = 0; i < page->scrollviewBattle->ItemCount(); ++i) {
      auto o = page->scrollviewBattle->GetSceneObjectByIndex(i);
      if (auto row = o ? o->GetComponent<Row>() : Ref<Row>()) return row;
    }
    return {};
  }
  // Two tab groups exist and one is shown at a time, so the tap goes to the visible one. Index 0
  // is the attacks and 1 the defences in both; index 2, the events, is for boards that report a
  // rebel battle.
  void SelectTabByTap(const Ref<B::UiGuildBattle>& page, int index) {
    const auto& group = Shown(page->togglegroupTabEvent) ? page->togglegroupTabEvent : page->togglegroupTab;
    Tap(group->Toggles()[static_cast<size_t>(index)]);
  }
};

TEST_F(GuildBattlePageTest, WithNoBattleTheAttackTabTellsSoAndTheOthersTheirOwnText) {
  Board(R"("attack_list":[])");
  // Drops the calls recorded so far, so that the next TakeCalls holds just what opening the page
  // sent.
  TakeCalls();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{"/api/guild/war/status"});
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Attack);
  EXPECT_TRUE(Shown(page->labelEmpty));
  EXPECT_EQ(page->labelEmpty->text(), "No attacks under way.");
  EXPECT_TRUE(Shown(page->togglegroupTab));
  EXPECT_FALSE(Shown(page->togglegroupTabEvent));
  // The plain group's second toggle is the defence tab. The text changes with the tab while the
  // board read at opening is used again.
  Tap(page->togglegroupTab->Toggles()[1]);
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Defense);
  EXPECT_EQ(page->labelEmpty->text(), "No battles under way.");
  EXPECT_EQ(TakeCalls(), V{}) << "a tab change reads nothing";
}

TEST_F(GuildBattlePageTest, DefencesComeFirstAndEndedBattlesAreLeftOut) {
  Board(R"("attack_list":[)" + Battle("a1", 50, 600) + "," + Battle("a-old", 900, -1) + R"(],)" +
        R"("defence_list":[)" + Battle("d1", 100, 300) + "," + Battle("d2", 10, 300) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Defense) << "attacks and defences: the defences first";
  EXPECT_EQ(Ids(page->AttackList()), V{"a1"}) << "a battle whose end has passed is not listed";
  // d2 began 10 seconds ago and d1 100 seconds ago, so d2 leads although the board lists d1 first.
  EXPECT_EQ(Ids(page->DefenceList()), (V{"d2", "d1"})) << "latest start first";
  EXPECT_FALSE(Shown(page->labelEmpty));
  EXPECT_EQ(page->scrollviewBattle->ItemCount(), 2);

  // One second after a listed battle's countdown ends the page drops it.
  Board(R"("attack_list":[)" + Battle("a1", 50, 600) + R"(],"defence_list":[)" + Battle("d1", 100, 300) + "," +
        Battle("d2", 10, 300) + "]");
  // The defences end at 300 seconds and the page acts one second later, at 301, so 302 is just
  // past it. The board still reports both defences, so it is their end times that take them off
  // the list. The attack a1 has 298 seconds left.
  RunFor(302.0);
  Settle();
  EXPECT_EQ(Ids(page->DefenceList()), V{}) << "both defences ended";
}

TEST_F(GuildBattlePageTest, ASortedOpeningPutsTheTargetsBattlesFirstEarliestStartFirst) {
  Board(R"("assemble_wait_list":[{"assemble_event":)" + Battle("r1", 30, 600, "gb-9") + R"(,"fleet_info":[]},)" +
        R"({"assemble_event":)" + Battle("r2", 5, 600, "st-2") + R"(,"fleet_info":[]}],)" +
        R"("attack_list":[)" + Battle("a1", 60, 600, "gb-9") + "," + Battle("a2", 1, 600, "st-3") + "]");
  auto page = Zov::UI_::OpenContent<B::UiGuildBattle>(std::string("Guild battle info"));
  ASSERT_TRUE(page);
  // The sort has to be given with the fill, so the page is opened here without OpenPage, which
  // would fill it unsorted.
  page->SetContent(B::UiGuildBattle::SortType::Target, "gb-9");
  Settle();
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Attack);
  const auto& list = page->AttackList();
  // Two orders meet in one list. The battles against gb-9 come first, earliest start first: a1 (60
  // seconds ago), then r1 (30). The others follow, latest start first: a2 (1 second ago), then r2
  // (5).
  ASSERT_EQ(Ids(list), (V{"a1", "r1", "a2", "r2"}));
  EXPECT_FALSE(list[0]->IsHighlight) << "only a gathering rally is highlighted";
  // The highlight needs both conditions: r1 is a gathering rally and aims at the sorted target. a1
  // has the target but is a single attack, and r2 is a rally with another target.
  EXPECT_TRUE(list[1]->IsHighlight);
  EXPECT_FALSE(list[3]->IsHighlight);

  // Closed and opened again without a sort: no highlight, start order.
  page->Close();
  StepFrames(3);
  auto again = OpenPage();
  ASSERT_TRUE(again);
  // Without a sort the start times run 1, 5, 30 and 60 seconds ago. Finding gb-9's battles last
  // shows that the earlier sort did not outlive the closed page.
  EXPECT_EQ(Ids(again->AttackList()), (V{"a2", "r2", "r1", "a1"}));
  for (const auto& b : again->AttackList()) EXPECT_FALSE(b->IsHighlight);
}

TEST_F(GuildBattlePageTest, TheEventTabsShowWhileAnyRebelBattleIsReported) {
  // The battle ended five seconds ago. The tab group follows what the board reports, while the
  // event list follows the end times, so the tabs appear over an empty list.
  Board(R"("rebels_defence_list":[)" + Battle("e-old", 900, -5) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->togglegroupTabEvent)) << "an ended rebel battle still shows the event tabs";
  EXPECT_FALSE(Shown(page->togglegroupTab));
  EXPECT_TRUE(page->EventList().empty());
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Attack);

  // The same page is filled again without arguments, so it picks a tab afresh: with e1 running and
  // no attack or defence it moves from the attacks to the events.
  Board(R"("rebels_defence_list":[)" + Battle("e1", 10, 600) + "]");
  page->SetContent();
  Settle();
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Event) << "only event battles: the event tab";
  EXPECT_EQ(Ids(page->EventList()), V{"e1"});
}


// The badges count only the battles listed (an ended one is left out), and a
// sort by owner puts that owner's battles first, earliest started first,
// lighting only the gathering rally among them.
TEST_F(GuildBattlePageTest, TheBadgesCountTheListedBattlesAndAnOwnerSortPutsTheOwnersFirst) {
  // Owners and targets are crossed so that sorting by the wrong field would show: a1 belongs to
  // boss but aims at y, while a2 aims at x but belongs to other. a-old belongs to boss and ended a
  // second ago, so it must be missing from both the list and the badge.
  Board(R"("assemble_wait_list":[{"assemble_event":)" + Battle("r1", 30, 600, "x", "boss") + R"(,"fleet_info":[]}],)" +
        R"("attack_list":[)" + Battle("a1", 60, 600, "y", "boss") + "," + Battle("a2", 1, 600, "x", "other") + "," +
        Battle("a-old", 5, -1, "x", "boss") + R"(],"defence_list":[)" + Battle("d1", 10, 300) + "]");
  // The badges' icons come from the frames' templates.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  // The loader captures the local map by reference, so it must be unhooked before the map goes
  // away. Requests for other bundle kinds get a null reference.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [&icons](BundleDefine::bundleKind kind, const std::string& name) {
    if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
    auto& t = icons[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  // Clears the loader when the test leaves, also when an ASSERT returns early. It is declared
  // after the icons map and is therefore destroyed before it, so the loader is not left pointing
  // at a dead map.
  struct Unhook {
    ~Unhook() { Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr; }
  } unhook;
  auto page = Zov::UI_::OpenContent<B::UiGuildBattle>(std::string("Guild battle info"));
  ASSERT_TRUE(page);
  page->SetContent(B::UiGuildBattle::SortType::Owner, "boss");
  Settle();
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Attack);
  const auto& list = page->AttackList();
  // The owner's battles come earliest first, a1 (60 seconds ago) before r1 (30), and the other
  // member's a2 follows although it started last.
  ASSERT_EQ(Ids(list), (V{"a1", "r1", "a2"}));
  EXPECT_FALSE(list[0]->IsHighlight);
  EXPECT_TRUE(list[1]->IsHighlight) << "the owner's gathering rally";
  // A missing badge, icon or label reads as "?", which fails the comparison with a message instead
  // of crashing on a null reference.
  const auto badgeText = [](const Ref<Zov::Scene::Ui::Content::UiReddot>& badge) {
    auto icon = badge ? badge->IconReddot() : Ref<Zov::Scene::Ui::UiIconReddot>();
    return icon && icon->labelCount ? icon->labelCount->text() : std::string("?");
  };
  // The loop below would pass without checking anything if there were no attack badges, so their
  // presence is asserted first. The expected 3 is the rally r1 plus the attacks a1 and a2.
  ASSERT_FALSE(page->reddotAttack.empty());
  for (const auto& badge : page->reddotAttack) EXPECT_EQ(badgeText(badge), "3") << "the ended attack is not counted";
  for (const auto& badge : page->reddotDefence) EXPECT_EQ(badgeText(badge), "1");
}

// The event battles end while their tab is shown: the tab group without an
// event tab keeps the tab it has selected, and that tab becomes current.
TEST_F(GuildBattlePageTest, WhenTheEventBattlesEndTheShownGroupsOwnTabBecomesCurrent) {
  Board(R"("rebels_defence_list":[)" + Battle("e1", 10, 600) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->CurrentBattleStatus(), Status::Event);
  // Selects the event tab by hand in the event group. The plain group is not tapped in this test,
  // so its own selection stays on its first tab.
  SelectTabByTap(page, 2);
  Board(R"("defence_list":[)" + Battle("d1", 10, 300) + "]");
  // Asks for the event tab on a board that no longer reports any rebel battle, so the wish cannot
  // be met and the page has to fall back.
  page->SetContent(Status::Event);
  Settle();
  EXPECT_TRUE(Shown(page->togglegroupTab));
  EXPECT_FALSE(Shown(page->togglegroupTabEvent));
  // The cast works because the toggles stand in the order of the BattleStatus values, so a
  // toggle's index is its status. A change to one order needs the same change to the other.
  EXPECT_EQ(page->CurrentBattleStatus(), static_cast<Status>(page->togglegroupTab->SelectIndex()));
  // The running defence d1 does not pull the page to the defence tab here, as it would on an
  // opening without a wished tab; the plain group's own selection decides.
  EXPECT_EQ(page->CurrentBattleStatus(), Status::Attack);
  EXPECT_EQ(page->labelEmpty->text(), "No attacks under way.") << "the list is the attacks', not the ended events'";
}

// The list view hands the page an instance to fill; one of another kind than
// the entry's (the lists changed under the view) is left as it was.
TEST_F(GuildBattlePageTest, AnInstanceOfAnotherKindThanItsEntryIsLeftUnfilled) {
  Board(R"("attack_list":[)" + Battle("a1", 5, 600) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page && page->AttackList().size() == 1u);
  SelectTabByTap(page, 0);
  // Takes the page's own rally item as the instance, while entry 0 of the list is the single
  // attack a1, so the kinds do not match.
  auto rally = page->scrollviewitemBattleAttackAssemble;
  ASSERT_TRUE(rally && rally->labelState);
  // The text is noted first because the item need not be blank; what counts is that the call
  // leaves it unchanged.
  const std::string before = rally->labelState->text();
  page->OnUpdateScrollViewInstance(0, rally);
  EXPECT_EQ(rally->labelState->text(), before) << "a single attack does not fill a rally item";
}

TEST_F(GuildBattlePageTest, ASingleBattleShowsBothSidesAndItsZonesMoveTheMap) {
  std::vector<std::vector<std::string>> moves;
  // Stands in for the shortcut that moves the map and keeps the values it was given. The lambda
  // refers to the local vector, so the hook is cleared at the end of the test.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [&moves](const std::string& node,
                                                                        const std::vector<std::string>& values) {
    if (node == "Zov.Shortcut.Node.SelectFieldPosition") moves.push_back(values);
  };
  // The rebel battle names its enemy group by this key, and the row takes the level 12 in "Lv.12
  // Attack" from the table, since the record itself carries no attacker name.
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY":"rebel_1","LEVEL":12,"_NAME":101661}])", false));
  Board(R"("attack_list":[{"id":"a1","account_id":"acc-me","destination":[40,41],"time_started":)" +
        std::to_string(kBattleNow - 5) + R"(,"time_complete":)" + std::to_string(kBattleNow + 600) +
        R"(,"attacker_info":{"start_location":[10,11],"attacker_nickname":"[ff0000]Rin","guild_short_name":"SMP"},)"
        R"("target_info":{"target_type":"station","name":"Osk","guild_short_name":"RVL","target_entity_id":"st-9",)"
        R"("target_exists":true}}],)"
        R"("rebels_defence_list":[{"id":"e1","account_id":"acc-me","destination":[5,6],"time_started":)" +
        std::to_string(kBattleNow - 5) + R"(,"time_complete":)" + std::to_string(kBattleNow + 600) +
        R"(,"attacker_info":{"start_location":[7,8]},"extra_data":{"enemy_group":"rebel_1"},)"
        R"("target_info":{"target_type":"station","name":"Me","target_exists":false}}])");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The board also reports a rebel battle, so this tap lands in the event group, where the attacks
  // still have index 0.
  SelectTabByTap(page, 0);
  auto attack = FirstRow<B::UiGuildBattleAttackItem>(page);
  ASSERT_TRUE(attack);
  // The nickname contains a colour code. The label must hold it escaped, so that a player's name
  // cannot colour the text.
  EXPECT_EQ(attack->labelFriendlyServerName->text(), Widgets::EscapeMarkup("[ff0000]Rin"));
  EXPECT_EQ(attack->labelFriendlyCoordinates->text(), "X10 : Y11");
  EXPECT_FALSE(Shown(attack->spriteFriendlyType)) << "an attacker shows a portrait";
  EXPECT_EQ(attack->labelHostileServerName->text(), "Osk");
  EXPECT_TRUE(Shown(attack->commanderHostile)) << "a station target shows a portrait";
  EXPECT_EQ(attack->labelHostileCoordinates->text(), "X40 : Y41");
  Tap(attack->buttonHostileZone);
  ASSERT_EQ(moves.size(), 1u);
  // The first three values are the target's x and y and the entity, here the record's account_id
  // and not the target's st-9. Values after these are left unchecked.
  EXPECT_EQ(std::vector<std::string>(moves[0].begin(), moves[0].begin() + 3), (V{"40", "41", "acc-me"}))
      << "the zone passes the attacker's account as the entity";

  // In the event row the rebels stand on the hostile side and the defended station on the friendly
  // one. The record still names the station "Me", but target_exists is false, so the name must
  // stay blank and the type icon takes the portrait's place.
  SelectTabByTap(page, 2);
  auto rebels = FirstRow<B::UiGuildBattleDefenceItem>(page);
  ASSERT_TRUE(rebels);
  EXPECT_EQ(rebels->labelHostileServerName->text(), "Lv.12 Attack");
  EXPECT_EQ(rebels->labelHostileGuildName->text(), "");
  EXPECT_FALSE(Shown(rebels->commanderHostile));
  EXPECT_EQ(rebels->labelFriendlyServerName->text(), "") << "the defended target is gone";
  EXPECT_TRUE(Shown(rebels->spriteFriendlyType));
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
  // The enemy group table is filled by this test alone and the fixture's TearDown does not empty
  // it, so the test does.
  Zov::Table::Manager::enemy_group.dicData.Clear();
}


// A rally of the guild: gathering with its member count against the limit,
// the power truncated per ship kind, the distance or the joined mark, and
// the join or info button opening its status page; marching without either.
class GuildRallyItemTest : public GuildBattlePageTest {
 protected:
  void SetUp() override {
    GuildBattlePageTest::SetUp();
    // Starts from the providers now in place and replaces just the account id, so the others keep
    // working. Install hands back the previous set, which TearDown puts back.
    auto providers = Zov::Data::Source::Packet::RecordContext::Current();
    // The player is "me" in these tests. A fleet with that account makes a rally joined, and a
    // target with that id is the player's own station.
    providers.MyAccountId = [] { return std::string("me"); };
    saved = Zov::Data::Source::Packet::RecordContext::Install(providers);
    // An influence with a fraction makes it visible where the power is truncated: per ship kind or
    // after the sum.
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"INF":1.5},{"KEY":102,"INF":1.5}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"BASE_DISTANCE_PER_CELL","VALUE":"2.5"}])", false));
    auto station = std::make_shared<Zov::Data::Target::StationData>();
    // Rallies start at (13,14), which is 3 and 4 cells away from here. That gives a straight
    // distance of exactly 5 cells, or 12.5 at the 2.5 per cell set above.
    station->location = {10, 10};
    Zov::Data::Manager::Common::SetStation(station);
  }
  void TearDown() override {
    // The providers and tables are shared by the whole process, so they are put back before the
    // base fixture resets the data; otherwise later tests would still run as "me".
    Zov::Data::Source::Packet::RecordContext::Install(saved);
    Zov::Table::Manager::unit_ship.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    GuildBattlePageTest::TearDown();
  }
  // A rally led from (13,14) towards a station.
  static std::string Rally(const std::string& id, int64_t started) {
    // A start time of 0 stands for a rally without a start time. The limit of five members is the
    // second number in labels such as "2/5".
    return R"({"id":")" + id + R"(","account_id":"lead","destination":[40,41],"max_member_count":5,)"
           R"("time_started":)" + std::to_string(started) + R"(,"time_complete":)" +
           std::to_string(kBattleNow + 600) +
           R"(,"attacker_info":{"start_location":[13,14],"attacker_nickname":"Lead","guild_short_name":"SMP"},)"
           R"("target_info":{"target_type":"station","name":"Osk","guild_short_name":"RVL","target_entity_id":"st-9",)"
           R"("target_exists":true}})";
  }
  // The providers that were installed before SetUp, kept for TearDown to restore.
  Zov::Data::Source::Packet::RecordContext::Providers saved;
};

TEST_F(GuildRallyItemTest, AGatheringRallyShowsItsMembersPowerAndDistanceAndItsJoinButtonOpensTheStatusPage) {
  // Two fleets fill 2 of the 5 places. Kind 999 is not in the ship table, and the player "me" is
  // in neither fleet, so the rally counts as not joined.
  const std::string fleets = R"([{"account_id":"a","departure_ships":{"101":3,"102":3}},)"
                             R"({"account_id":"b","departure_ships":{"999":7}}])";
  Board(R"("assemble_wait_list":[{"assemble_event":)" + Rally("r1", kBattleNow - 30) +
        R"(,"fleet_info":)" + fleets + "}]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 0);
  auto rally = FirstRow<B::UiGuildBattleAssembleItem>(page);
  ASSERT_TRUE(rally);
  EXPECT_EQ(rally->labelFriendlyCount->text(), "2/5");
  // Truncating after the sum would give 4.5 + 4.5 = 9, so the expected 8 tells the two ways apart.
  EXPECT_EQ(rally->labelPower->text(), Zov::Extension::ToLocalize(101925) + " : 8")
      << "each kind's 3 x 1.5 truncates to 4 before the sum; an unknown kind adds nothing";
  EXPECT_EQ(rally->labelDistanceValue->text(), "12") << "5 cells from the station at 2.5 each";
  EXPECT_EQ(rally->labelState->text(), Zov::Extension::ToLocalize(104504));
  EXPECT_EQ(rally->labelFriendlyCoordinates->text(), "X13 : Y14");
  EXPECT_EQ(rally->labelHostileTargetName->text(), "Osk");
  EXPECT_EQ(rally->labelHostileGuildShortName->text(), Widgets::EscapeMarkup("[RVL]"));
  EXPECT_FALSE(rally->labelTime->text().empty()) << "a started rally counts down";
  EXPECT_TRUE(Shown(rally->widgetDistance));
  // The distance and the joined mark exclude each other, and so do the join and info buttons; both
  // pairs follow from whether the player has a fleet in the rally.
  EXPECT_FALSE(Shown(rally->widgetAssembleJoin));
  EXPECT_TRUE(Shown(rally->buttonJoin));
  EXPECT_FALSE(Shown(rally->buttonInfo));
  EXPECT_EQ(rally->labelJoin->text(), Zov::Extension::ToLocalize(105803));
  EXPECT_EQ(rally->labelDistance->text(), Zov::Extension::ToLocalize(104820));
  Tap(rally->buttonJoin);
  Settle();
  StepFrames(25);
  std::vector<std::string> shown;
  for (const auto& status :
       Engine::FindObjectsOfType<Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus>(true)) {
    if (status && status->assemble_info) shown.push_back(status->assemble_info->id);
  }
  // Comparing the whole list also checks that no second status page holds a rally. Pages without
  // one were skipped while collecting.
  EXPECT_EQ(shown, (V{"r1"})) << "joining opens the rally's status page with this rally";
}

// Ship kinds of an extreme influence: each product and the sum are held at
// the end of the 64-bit range, never wrapped round to a negative power.
TEST_F(GuildRallyItemTest, ARallysPowerIsHeldAtTheEndOfTheRangeInsteadOfWrapping) {
  // Kinds 104 and 105 have an influence of 2^62 each, so either one fits in 64 bits but their sum,
  // 2^63, is one past the largest value. Kind 103 is past the range with a single ship.
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":101,"INF":1.5},{"KEY":103,"INF":1.0e30},{"KEY":104,"INF":4.611686018427387904e18},)"
      R"({"KEY":105,"INF":4.611686018427387904e18}])", false));
  struct Case {
    const char* ships;
    const char* shown;
  };
  // The first case overflows in the product and the second in the sum. The third stays in range:
  // 2^62 + 2 x 1.5 = 4,611,686,018,427,387,907. Its last digits would be lost if the sum were kept
  // in floating point, so it shows that the total is added as an integer.
  for (const Case& c : {Case{R"({"103":3})", "9,223,372,036,854,775,807"},
                        Case{R"({"104":1,"105":1})", "9,223,372,036,854,775,807"},
                        Case{R"({"104":1,"101":2})", "4,611,686,018,427,387,907"}}) {
    Board(R"("assemble_wait_list":[{"assemble_event":)" + Rally("r1", kBattleNow - 30) +
          R"(,"fleet_info":[{"account_id":"a","departure_ships":)" + c.ships + "}]}]");
    auto page = OpenPage();
    ASSERT_TRUE(page);
    SelectTabByTap(page, 0);
    auto rally = FirstRow<B::UiGuildBattleAssembleItem>(page);
    ASSERT_TRUE(rally) << c.ships;
    EXPECT_EQ(rally->labelPower->text(), Zov::Extension::ToLocalize(101925) + " : " + c.shown) << c.ships;
    // Closes the page and steps frames before the next case, so that its FirstRow looks at a newly
    // opened page and not at this case's row.
    page->Close();
    StepFrames(25);
  }
}

// A distance unit from the settings too large for the distance's range
// shows the end of the range.
TEST_F(GuildRallyItemTest, ADistanceBeyondTheRangeShowsItsEnd) {
  // The unit is still a valid single-precision number, but 5 cells of it make 1.5e39, beyond both
  // that type and a 64-bit integer. The label must then show the largest 64-bit value.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"BASE_DISTANCE_PER_CELL","VALUE":"3.0e38"}])", false));
  Board(R"("assemble_wait_list":[{"assemble_event":)" + Rally("r1", kBattleNow - 30) +
        R"(,"fleet_info":[{"account_id":"a","departure_ships":{}}]}])");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 0);
  auto rally = FirstRow<B::UiGuildBattleAssembleItem>(page);
  ASSERT_TRUE(rally);
  EXPECT_EQ(rally->labelDistanceValue->text(), "9223372036854775807");
}

TEST_F(GuildRallyItemTest, AJoinedRallyShowsTheMarkAndAMarchingOneNeitherButton) {
  // A fleet of the player's own account, even with no ships, is what makes r1 joined.
  const std::string mine = R"([{"account_id":"me","departure_ships":{}}])";
  // r1 is gathering and has no start time, while r2 is already moving. Entries of the moving list
  // are bare battle records, without the assemble_event wrapper and fleet list that waiting ones
  // have.
  Board(R"("assemble_wait_list":[{"assemble_event":)" + Rally("r1", 0) + R"(,"fleet_info":)" + mine + "}]," +
        R"("assemble_moving_list":[)" + Rally("r2", kBattleNow - 90) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 0);
  Ref<B::UiGuildBattleAssembleItem> joined, marching;
  for (int i = 0; i < page->scrollviewBattle->ItemCount(); ++i) {
    auto o = page->scrollviewBattle->GetSceneObjectByIndex(i);
    auto row = o ? o->GetComponent<B::UiGuildBattleAssembleItem>() : Ref<B::UiGuildBattleAssembleItem>();
    // Both rallies use the same kind of row, so they are told apart by the record's id. A row with
    // no battle has no id to read and is skipped.
    if (!row || !row->Battle()) continue;
    (row->Battle()->AssembleInfo_()->id == "r1" ? joined : marching) = row;
  }
  ASSERT_TRUE(joined);
  ASSERT_TRUE(marching);
  EXPECT_EQ(joined->labelTime->text(), "") << "a rally without a start time has no countdown";
  EXPECT_TRUE(Shown(joined->widgetAssembleJoin));
  EXPECT_FALSE(Shown(joined->widgetDistance));
  EXPECT_TRUE(Shown(joined->buttonInfo));
  EXPECT_FALSE(Shown(joined->buttonJoin));
  // The state text differs from the gathering rally's, which is 104504 in the test of a gathering
  // rally.
  EXPECT_EQ(marching->labelState->text(), Zov::Extension::ToLocalize(100380));
  // A gathering rally would show its limit here, as in "2/5". The moving record brings no fleets,
  // so the bare count is 0.
  EXPECT_EQ(marching->labelFriendlyCount->text(), "0") << "a marching rally shows no member limit";
  EXPECT_FALSE(Shown(marching->buttonJoin));
  EXPECT_FALSE(Shown(marching->buttonInfo));
}


// An enemy rally: against the player's own station it shows the joined mark
// and counts the player among the defenders; an undefended planet shows no
// defender and offers the join button.
TEST_F(GuildRallyItemTest, AnEnemyRallyAgainstTheStationCountsThePlayerAndAnUndefendedPlanetNone) {
  // The planet's record points to this row through planet_key "p1".
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p1","_NAME":101661,"GRADE":3}])", false));
  // Both rallies and the occupation are built from the same attacker and times, so the rows differ
  // by their list and target alone.
  auto enemy = [](const std::string& id, const std::string& target) {
    return R"({"id":")" + id + R"(","account_id":"foe","destination":[40,41],"time_started":)" +
           std::to_string(kBattleNow - 30) + R"(,"time_complete":)" + std::to_string(kBattleNow + 600) +
           R"(,"attacker_info":{"start_location":[13,14],"attacker_nickname":"Foe","guild_short_name":"RVL"},)"
           R"("target_info":)" + target + "}";
  };
  // The target's entity id equals the account id that SetUp installs, which is what makes this the
  // player's own station.
  const std::string station = R"({"target_type":"station","name":"Me","target_entity_id":"me","target_exists":true})";
  const std::string planet = R"({"target_type":"occupation_planet","name":"101661","planet_key":"p1",)"
                             R"("guild_short_name":"SMP","target_entity_id":"pl-1","target_exists":true})";
  // The occupation o1 appears under the same tab but uses another kind of row. The loop below has
  // to step over it, since it has no rally component.
  Board(R"("enemy_assemble_wait_list":[{"assemble_event":)" + enemy("e1", station) +
        R"(,"fleet_info":[{"account_id":"foe"}],"defence_fleet_info":[{"account_id":"x"},{"account_id":"y"}]}],)" +
        R"("enemy_assemble_moving_list":[)" + enemy("e2", planet) + "]," + R"("occupy_occupation_planet_list":[)" +
        enemy("o1", planet) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 1);
  Ref<B::UiGuildBattleAssembleDefenceItem> own, held;
  for (int i = 0; i < page->scrollviewBattle->ItemCount(); ++i) {
    auto o = page->scrollviewBattle->GetSceneObjectByIndex(i);
    auto row = o ? o->GetComponent<B::UiGuildBattleAssembleDefenceItem>() : Ref<B::UiGuildBattleAssembleDefenceItem>();
    // An empty row would have no record to compare, so it is passed over before its id is read.
    if (!row || !row->Battle()) continue;
    if (row->Battle()->AssembleInfo_()->id == "e1") own = row;
    if (row->Battle()->AssembleInfo_()->id == "e2") held = row;
  }
  ASSERT_TRUE(own);
  ASSERT_TRUE(held);
  EXPECT_TRUE(Shown(own->widgetAssembleJoin));
  EXPECT_TRUE(Shown(own->buttonInfo));
  EXPECT_FALSE(Shown(own->buttonJoin)) << "the player's own station is never joined";
  // The record lists fleets x and y; the player has none in it and is still counted, 2 + 1 = 3.
  EXPECT_EQ(own->labelFriendlyCount->text(), "3") << "two defence fleets and the defended player";
  EXPECT_EQ(own->labelHostileCount->text(), "1");
  EXPECT_EQ(own->labelState->text(), Zov::Extension::ToLocalize(104504));
  EXPECT_EQ(held->labelState->text(), Zov::Extension::ToLocalize(100380));
  EXPECT_TRUE(Shown(held->buttonJoin));
  EXPECT_EQ(held->labelFriendlyCount->text(), "0") << "a moving rally with no defence fleet shows none";
  // The record's name is the text "101661", and the label must show the localized text with that
  // id rather than the digits.
  EXPECT_EQ(held->labelFriendlyServerName->text(), Zov::Extension::ToLocalize(101661));
  // The shared TearDown leaves the planet table alone, so each test that fills it empties it
  // again.
  Zov::Table::Manager::planet_etc.dicData.Clear();
}

// A defence rally row the list reuses for a rally whose target is gone
// offers no join: the join of the station it showed before is not kept.
TEST_F(GuildRallyItemTest, AReusedEnemyRallyRowWhoseTargetIsGoneKeepsNoJoin) {
  // The supporters request gets an answer with a reason other than 0. This test looks at whether
  // the request is sent, not at what follows from it.
  answers["/api/user/account/battle/get_defence_supporters_v2"] = R"({"status":0,"reason":2})";
  // Rally id, times and fleets stay the same between the two boards; the target's target_exists
  // flag is the one thing that changes, which lets the list keep its row.
  auto enemyBoard = [](const std::string& target) {
    return R"("enemy_assemble_wait_list":[{"assemble_event":{"id":"e1","account_id":"foe","destination":[40,41],)"
           R"("time_started":)" + std::to_string(kBattleNow - 30) + R"(,"time_complete":)" +
           std::to_string(kBattleNow + 600) +
           R"(,"attacker_info":{"start_location":[13,14],"attacker_nickname":"Foe"},"target_info":)" + target +
           R"(},"fleet_info":[{"account_id":"foe"}],"defence_fleet_info":[]}])";
  };
  Board(enemyBoard(R"({"target_type":"station","name":"Osk","target_entity_id":"st-9","target_exists":true})"));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 1);
  auto row = FirstRow<B::UiGuildBattleAssembleDefenceItem>(page);
  ASSERT_TRUE(row);
  TakeCalls();
  // The first join proves that the button works on this row, so the silence after the second tap
  // cannot come from a button that did nothing from the start.
  Tap(row->buttonJoin);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/user/account/battle/get_defence_supporters_v2"}) << "a member's station is joined";

  Board(enemyBoard(R"({"target_type":"station","name":"Osk","target_entity_id":"st-9","target_exists":false})"));
  // Fills the open page again on the same tab instead of reopening it, which is what makes the
  // list reuse its rows.
  page->SetContent(Status::Defense);
  Settle();
  // Compares the references themselves. On a new row the rest would prove nothing, because there
  // would be no earlier join to carry over.
  ASSERT_EQ(FirstRow<B::UiGuildBattleAssembleDefenceItem>(page), row) << "the list reuses the row";
  EXPECT_EQ(row->spriteFriendlyType->spriteName, "icon_battle_destination_changed");
  // The button stays visible although the target is gone, so hiding it is not what prevents the
  // join: the tap arrives and must have no effect.
  ASSERT_TRUE(Shown(row->buttonJoin));
  TakeCalls();
  Tap(row->buttonJoin);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "a target that is gone is not joined";
}

// The supporters of a rally's target answer after another battle of the list
// ended and the list was drawn again: the answer still opens the support page,
// since the player is still on the battle page that asked.
TEST_F(GuildRallyItemTest, AJoinAnsweredAfterAnotherBattleEndedAndTheListWasRedrawnStillOpensTheSupportPage) {
  auto enemy = [](const std::string& id, int64_t endsIn, const std::string& target) {
    return R"({"assemble_event":{"id":")" + id + R"(","account_id":"foe","destination":[40,41],"time_started":)" +
           std::to_string(kBattleNow - 30) + R"(,"time_complete":)" + std::to_string(kBattleNow + endsIn) +
           R"(,"attacker_info":{"start_location":[13,14],"attacker_nickname":"Foe"},"target_info":)" + target +
           R"(},"fleet_info":[{"account_id":"foe"}],"defence_fleet_info":[]})";
  };
  const std::string station = R"({"target_type":"station","name":"Osk","target_entity_id":"st-9","target_exists":true})";
  // e2 ends one second from now and e1 in ten minutes, so the list has to be redrawn for e2 while
  // e1's join is still waiting for its answer.
  Board(R"("enemy_assemble_wait_list":[)" + enemy("e1", 600, station) + "," + enemy("e2", 1, station) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 1);
  Ref<B::UiGuildBattleAssembleDefenceItem> row;
  for (int i = 0; i < page->scrollviewBattle->ItemCount() && !row; ++i) {
    auto o = page->scrollviewBattle->GetSceneObjectByIndex(i);
    auto r = o ? o->GetComponent<B::UiGuildBattleAssembleDefenceItem>() : Ref<B::UiGuildBattleAssembleDefenceItem>();
    // Both rallies share start and target, so the row is chosen by id and not by its place in the
    // list. Joining from e2's row would test a battle that has itself ended.
    if (r && r->Battle() && r->Battle()->AssembleInfo_()->id == "e1") row = r;
  }
  ASSERT_TRUE(row);
  const std::string supporters = "/api/user/account/battle/get_defence_supporters_v2";
  // SIZE_MAX means that the supporters have not been asked for yet; the assertion after the tap
  // relies on it.
  size_t held = SIZE_MAX;
  // This responder replaces the fixture's, so it has to record the calls and look up the answers
  // itself. It leaves one path unanswered.
  http->SetResponder([&](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const size_t host = r.url.find("://");
    // Searching from three characters past the start of "://" skips the separator's own slashes,
    // so the first slash found is where the path begins.
    const std::string path = r.url.substr(r.url.find('/', host + 3));
    calls.push_back(path);
    if (path == supporters) {
      // The request is already recorded when the responder runs, so it is the last one and its
      // index is the size less one. The empty result leaves it open until Respond is called with
      // that index.
      held = http->Requests().size() - 1;
      return std::nullopt;
    }
    if (auto answer = answers.find(path); answer != answers.end()) return ZovTest::FakeHttpClient::Ok(answer->second);
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  Tap(row->buttonJoin);
  // Two frames are enough for the request to go out, which the next line checks; its answer is
  // still held back.
  StepFrames(2);
  ASSERT_NE(held, SIZE_MAX);

  // e2's countdown ends; a second later the page redraws its list.
  Board(R"("enemy_assemble_wait_list":[)" + enemy("e1", 600, station) + "]");
  // The clock jumps to three seconds later. e2 ended at one second and the page acts a second
  // after that, so the redraw is due while e1 runs on.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBattleNow + 3));
  Settle();
  // The redraw has to happen in these frames, before the held answer is given; the other way round
  // the test would not cover the late answer.
  StepFrames(200);
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"reason":0,"defence_supporter_list":[]})"));
  Settle();
  bool opened = false;
  // The search includes inactive objects, so finding a support page is not enough and IsOpened
  // decides.
  for (const auto& s :
       Engine::FindObjectsOfType<Zov::Scene::Ui::Content::Module::Embassy::UiDefenceSupport>(true)) {
    if (s && s->IsOpened()) opened = true;
  }
  EXPECT_TRUE(opened);
}

// The occupation rows: who holds what, the state text of the held object's
// kind, the occupying fleets and the row's own countdown; the occupier's own
// zone names no entity.
TEST_F(GuildRallyItemTest, AnOccupationShowsTheHeldObjectsStateItsFleetsAndItsCountdown) {
  std::vector<std::vector<std::string>> moves;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [&moves](const std::string& node,
                                                                        const std::vector<std::string>& values) {
    if (node == "Zov.Shortcut.Node.SelectFieldPosition") moves.push_back(values);
  };
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p1","_NAME":101661,"GRADE":3}])", false));
  // An occupation carries its fleet list inside the battle record, unlike a waiting rally, where
  // it stands beside assemble_event. The row's countdown runs to 90 seconds from now.
  auto held = [](const std::string& id, int64_t started, const std::string& target) {
    return R"({"id":")" + id + R"(","account_id":"foe","destination":[40,41],"time_started":)" +
           std::to_string(started) + R"(,"time_complete":)" + std::to_string(kBattleNow + 90) +
           R"(,"attacker_info":{"start_location":[13,14],"attacker_nickname":"Foe","guild_short_name":"RVL"},)"
           R"("fleet_info":[{"account_id":"foe"},{"account_id":"foe2"}],"target_info":)" + target + "}";
  };
  const std::string planet = R"({"target_type":"occupation_planet","name":"101661","planet_key":"p1",)"
                             R"("guild_short_name":"SMP","target_entity_id":"pl-1","target_exists":true})";
  // The council's record has no name, so the row has to supply the text from the target type.
  const std::string council = R"({"target_type":"center_council","target_entity_id":"cc","target_exists":true})";
  const std::string gone = R"({"target_type":"occupation_planet","target_exists":false})";
  // The first list fills the defence tab and the second the attack tab. The attacker is "Foe" in
  // both, so the side he is drawn on comes from the list and not from his account.
  Board(R"("occupy_occupation_planet_list":[)" + held("d1", kBattleNow - 30, planet) + "," +
        held("d2", 0, gone) + R"(],"occupy_other_occupation_planet_list":[)" +
        held("a1", kBattleNow - 10, council) + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);

  SelectTabByTap(page, 1);
  // d1 goes to ours and any other occupation to lost. That holds because d2 is the sole other one
  // under this tab.
  Ref<B::UiGuildBattleDefenceBuildingItem> ours, lost;
  for (int i = 0; i < page->scrollviewBattle->ItemCount(); ++i) {
    auto o = page->scrollviewBattle->GetSceneObjectByIndex(i);
    auto row = o ? o->GetComponent<B::UiGuildBattleDefenceBuildingItem>() : Ref<B::UiGuildBattleDefenceBuildingItem>();
    if (!row || !row->Battle()) continue;
    (row->Battle()->AssembleInfo_()->id == "d1" ? ours : lost) = row;
  }
  ASSERT_TRUE(ours);
  ASSERT_TRUE(lost);
  EXPECT_EQ(ours->labelState->text(), Zov::Extension::ToLocalize(103927));
  EXPECT_EQ(ours->labelFriendlyServerName->text(), Zov::Extension::ToLocalize(101661));
  EXPECT_EQ(ours->labelFriendlyGuildName->text(), Widgets::EscapeMarkup("[SMP]"));
  // The planet's grade 3 in the table gives the "g03" at the end of the icon's name.
  EXPECT_EQ(ours->spriteFriendlyType->spriteName, "icon_occupation_planet_g03");
  EXPECT_FALSE(Shown(ours->widgetFriendlyCount));
  EXPECT_EQ(ours->labelHostileCount->text(), "2") << "the occupying fleets";
  EXPECT_EQ(ours->labelHostileTargetName->text(), "Foe");
  EXPECT_EQ(ours->labelHostileCoordinates->text(), "X13 : Y14");
  EXPECT_EQ(ours->labelJoin->text(), Zov::Extension::ToLocalize(105803));
  EXPECT_EQ(lost->labelFriendlyServerName->text(), "") << "the held planet is gone";
  EXPECT_EQ(lost->spriteFriendlyType->spriteName, "icon_battle_destination_changed");
  EXPECT_EQ(lost->labelTime->text(), "") << "an occupation without a start time has no countdown";
  Tap(ours->buttonFriendlyZone);
  Tap(ours->buttonHostileZone);
  ASSERT_EQ(moves.size(), 2u);
  // The held planet's zone leads to the destination and passes an empty entity, although the
  // target has the id pl-1. The occupier's zone leads to his start location and passes his
  // account.
  EXPECT_EQ(std::vector<std::string>(moves[0].begin(), moves[0].begin() + 3), (V{"40", "41", ""}));
  EXPECT_EQ(std::vector<std::string>(moves[1].begin(), moves[1].begin() + 3), (V{"13", "14", "foe"}));

  const std::string before = ours->labelTime->text();
  ASSERT_FALSE(before.empty());
  // Steps three frames of one second each, so that the 90-second countdown must have moved on to
  // another text.
  for (int i = 0; i < 3; ++i) StepFrame(1.0);
  EXPECT_NE(ours->labelTime->text(), before) << "the countdown runs on the game clock";

  SelectTabByTap(page, 0);
  // Under the attack tab the sides are swapped: the occupier stands on the friendly side and the
  // held council on the hostile one.
  auto ourHold = FirstRow<B::UiGuildBattleAttackBuildingItem>(page);
  ASSERT_TRUE(ourHold);
  EXPECT_EQ(ourHold->labelState->text(), Zov::Extension::ToLocalize(103051));
  EXPECT_EQ(ourHold->labelHostileTargetName->text(), Zov::Extension::ToLocalize(101596));
  EXPECT_EQ(ourHold->spriteHostileType->spriteName, "icon_guild_assembly");
  EXPECT_EQ(ourHold->labelFriendlyCount->text(), "2");
  EXPECT_EQ(ourHold->spriteFriendlyType->spriteName, "icon_guild_commandcenter");
  EXPECT_EQ(ourHold->labelFriendlyServerName->text(), "Foe");
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
  Zov::Table::Manager::planet_etc.dicData.Clear();
}

// A reused occupation row whose held object is gone shows no portrait of the
// object it showed before.
TEST_F(GuildRallyItemTest, AReusedOccupationRowWhoseTargetIsGoneShowsNoPortraitOfTheLastOne) {
  // The portraits come from the icon pool, which loads their template.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    // The map is static, so the templates stay alive after this function returns and the loader
    // needs no capture of a local.
    static std::map<std::string, std::shared_ptr<Engine::Template>> icons;
    auto& t = icons[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  // The two boards describe the same occupation a1 and differ in the target alone. With a start
  // time of 0 the row has no countdown.
  auto board = [](const std::string& target) {
    return R"("occupy_other_occupation_planet_list":[{"id":"a1","account_id":"me","destination":[40,41],)"
           R"("time_started":0,"time_complete":)" + std::to_string(kBattleNow + 90) +
           R"(,"attacker_info":{"start_location":[13,14],"attacker_nickname":"Me"},)"
           R"("fleet_info":[{"account_id":"me"}],"target_info":)" + target + "}]";
  };
  auto picture = [](const Ref<B::UiGuildBattleAttackBuildingItem>& row) {
    auto icon = row->commanderHostile ? row->commanderHostile->IconProfile() : nullptr;
    return icon && Shown(icon) && icon->SpriteIcon ? icon->SpriteIcon->spriteName : std::string("<none>");
  };
  Board(board(R"({"target_type":"center_council","profile_image":"captain_01","target_entity_id":"cc",)"
              R"("target_exists":true})"));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  SelectTabByTap(page, 0);
  auto row = FirstRow<B::UiGuildBattleAttackBuildingItem>(page);
  ASSERT_TRUE(row);
  const std::string held = picture(row);
  // The first picture must be a real portrait. If it were the empty one, the comparison at the end
  // would say nothing about a leftover.
  ASSERT_NE(held, "icon_commander_empty");

  // The record still names the same profile image, so the portrait has to go because target_exists
  // is false and not because an image name is missing.
  Board(board(R"({"target_type":"center_council","profile_image":"captain_01","target_exists":false})"));
  page->SetContent(Status::Attack);
  Settle();
  ASSERT_EQ(FirstRow<B::UiGuildBattleAttackBuildingItem>(page), row) << "the list reuses the row";
  EXPECT_EQ(row->spriteHostileType->spriteName, "icon_battle_destination_changed");
  EXPECT_NE(picture(row), held) << "the council it held is gone";
}

}  // namespace
}  // namespace GuildBattlePageTest
