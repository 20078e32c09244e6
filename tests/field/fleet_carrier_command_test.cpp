// A fleet on the map as a player taps it: a travelling fleet's command menu
// (its buttons by owner and command, each button's popup, the share button's
// jump), its HUD with the command sound while the menu is open, the battle
// card's touched look and its reset, and a fighting fleet that opens no menu.
// The fleets' ships come from the sample fleet templates; the HUDs are the
// asset frames on the field's 3D HUD pages.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/path_records.h"
#include "data/records/record_context.h"
#include "data/state/progress/mission_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/records/socket/notice_messages.h"
#include "field/objects/battle_in.h"
#include "field/objects/battle_manager.h"
#include "field/structures/station.h"
#include "field/objects/field_fleet_manager.h"
#include "field/objects/field_ship.h"
#include "field/objects/path.h"
#include "field/structures/structures_fixture.h"
#include "field/world/cull_entities.h"
#include "field/world/sector_manager.h"
#include "field_fixture.h"
#include "platform/widgets/label.h"
#include "field/hud/ui_field_npc_bubble.h"
#include "field/hud/ui_fleet_hud.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace FleetCarrierCommandTest {
namespace {

using namespace StructuresTest;
namespace Sector = Zov::Scene::Field::Sector;
namespace T = Zov::Data::Target;
using Command = P::FleetCarrierEntityCommand;
using ObjectMgr = Zov::Scene::Field::Object::Manager;
using Zov::Scene::Field::Object::Fleet::FieldFleetManager;
using Vantel::Utility::Timer;

// The open zone's area id. SetUp uses it for the zone and for the opened areas in the history,
// while the map_area row spells the same 2 out in its JSON, so the two must be changed together.
constexpr int32_t kCarrierOpenArea = 2;
// The synced clock, in seconds. Travel counts its way points from it: departure at 999,990 and
// arrival at 1,000,020, so 10 of 30 seconds have passed and the fleet stands a third of the way
// along.
constexpr int64_t kCarrierNow = 1'000'000;

// A station that talks while it fights.
class FleetCarrierCommandTestSpeaker : public Object::Station, public Object::IFieldObjectSpeechable {
 public:
  // Each dialog below returns a different word, so a test can tell from the text alone which
  // occasion made the station speak.
  bool IsSpeechable() const override { return true; }
  std::string BattleStartDialog() const override { return "start"; }
  std::string SkillUseDialog() const override { return "skill"; }
  std::string BattleIngDialog() const override { return "half"; }
  std::string BattleEndWinDialog() const override { return "won"; }
  std::string BattleEndLoseDialog() const override { return "lost"; }
  // Keeps the line instead of drawing a bubble. Lines spoken on the battle card during the fight
  // are read from that card's own label, so this list shows which lines took the other way, over
  // the object itself.
  void ShowSpeechBubble(const std::string& dialog, const Ref<Engine::Transform>&) override { bubbles.push_back(dialog); }
  std::vector<std::string> bubbles;
};

// Stands up sector 1 with an open zone, the fleet HUD root and the two field managers, and
// replaces the sound and popup seams with recorders. A test shows a record, selects it, steps some
// frames and then reads the ring, the HUD, the fleet's card and what was recorded.
class FleetCarrierCommandTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override { return {"UiFieldFleetHudRoot", "UiFleetHud"}; }
  void SetUp() override {
    StructuresFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kCarrierNow));
    P::RecordContext::Providers context;
    context.MyAccountId = [] { return std::string("me"); };
    context.MyGuildId = [] { return int32_t{0}; };
    // Install hands back the providers it replaces. They are kept so that TearDown can put them
    // back, or later tests would go on seeing "me" as the player.
    previousContext_ = P::RecordContext::Install(context);
    // Sector 1, its first zone an open area.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":2,"POS_X":1,"POS_Y":0}])", false));
    ASSERT_TRUE(Zov::Table::Manager::map_area.LoadTable(R"([{"KEY":2,"_ERROR_MSG":0}])", false));
    Zov::Scene::Field::CullEntities::Build(1);
    // The camera looks at sector 1, and that is also the sector Travel uses unless told otherwise.
    // Sector 2 has a row in the server list so that a fleet can be placed there and compared.
    Sector::Manager::CurrentLookAtSectorId(1);
    Sector::Manager::RefreshZoneArea(1, kCarrierOpenArea, {{0, 0}}, true, 0, "");
    auto areas = Zov::Data::Manager::GetTargetData<T::TargetSectorAchievementAreaHistoryList>();
    ASSERT_TRUE(areas);
    auto history = std::make_shared<T::SectorAchievementAreaHistory>(1);
    history->OpenAreaIds = {kCarrierOpenArea};
    areas->AreaHistoryList[1] = history;

    // The roots are opened from the outside in: the 3D content root, the field HUD in it, then the
    // fleet HUD root in that. The last one is registered with UI_ before any fleet is shown,
    // because a fleet's HUD opens as soon as its record arrives.
    auto contents = Zov::UI_::OpenRoot3dContentRoot();
    auto hud = contents->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldHudRoot>(false);
    fleetRoot = hud->OpenUiFrame<Zov::Scene::Ui::Content::Field::UiFieldFleetHudRoot>(false);
    ASSERT_TRUE(fleetRoot);
    Zov::UI_::FieldFleetHudRoot(fleetRoot);

    auto& ships = Zov::Scene::Field::Object::Fleet::ShipSeamsOf();
    // `ships` is a reference to the shared seams, so this copy has to be taken before the next
    // statement overwrites them. TearDown assigns it back.
    savedShips_ = ships;
    ships.PlayLoopingSound = [this](int32_t key, const Ref<Engine::Transform>&, int,
                                    std::function<void()>) -> Zov::Scene::Field::Object::Fleet::ShipSeams::Stop {
      // A start records its key and raises `playing`; the returned stop function lowers it.
      // `sounds` is therefore the history of starts and `playing` the number of loops still
      // running, which tells a sound that was stopped from one that never started.
      sounds.push_back(key);
      ++playing;
      return [this](float, float) { --playing; };
    };
    auto& paths = Object::PathSeams();
    savedPaths_ = paths;
    paths.OpenFleetInfo = [this](const std::vector<std::shared_ptr<T::Fleet>>& fleets) {
      opened.push_back("fleet info " + std::to_string(fleets.size()));
    };
    paths.OpenBoostOrReturn = [this](const std::string& id,
                                     std::optional<std::pair<Engine::DateTime, Engine::DateTime>> times) {
      // One seam serves both popups and the optional times tell them apart: with times it is
      // recorded as "boost p1", without them as "return p1". The times are kept only for a boost,
      // so a return leaves the last pair in place.
      opened.push_back((times ? "boost " : "return ") + id);
      if (times) boostTimes = *times;
    };
    Object::FieldObjectSeamsOf().FieldModeCamera = [] { return Ref<Zov::Scene::Display::Camera::SECameraGameMod>(); };
    pool_.known.push_back("battle_in");
    // Says how a pooled "station" object is built, here with the plain component. The talking
    // defender's test replaces this entry before it shows its station.
    pool_.kinds["station"] = [](Engine::SceneObject& object) { object.AddComponent<Object::Station>(); };
    pool_.Install();
    ObjectMgr::OnEnter();
    FieldFleetManager::OnEnter();
  }
  void TearDown() override {
    // The managers leave in the reverse of the order they entered, and before the seams are
    // restored. A sound still looping at this point is stopped while the recorders it reports to
    // are in place.
    FieldFleetManager::OnLeave();
    ObjectMgr::OnLeave();
    Object::FieldObjectSeamsOf() = {};
    Object::PathSeams() = savedPaths_;
    Zov::Scene::Field::Object::Fleet::ShipSeamsOf() = savedShips_;
    Zov::UI_::FieldFleetHudRoot(nullptr);
    Zov::Table::Manager::map_area.dicData.Clear();
    Zov::Table::Manager::server_list.dicData.Clear();
    P::RecordContext::Install(previousContext_);
    StructuresFixture::TearDown();
  }

  // A fleet of `owner` on its way from cell (2, 2) to (12, 2) of `sector`,
  // a third of the way there now.
  std::shared_ptr<P::path_MapEntity> Travel(const std::string& id, const std::string& owner, Command command,
                                            int32_t sector = 1) {
    auto path = std::make_shared<P::path_MapEntity>();
    path->id = id;
    path->type = "path";
    path->server_id = sector;
    path->location = {2, 2};
    P::PathLocation from, to;
    from.location = {2, 2};
    from.pass_time = kCarrierNow - 10;
    to.location = {12, 2};
    to.pass_time = kCarrierNow + 20;
    path->way_points = {from, to};
    // The command is written both here and in the summary's departure_command below, so the record
    // and its one fleet agree on what the fleet is doing.
    path->event_command = static_cast<int32_t>(command);
    path->owner = Person(owner, "Cmdr " + owner);
    path->target_location = {12, 2};
    P::FleetSummary summary;
    summary.fleet_id = "fleet-" + id;
    summary.account_id = owner;
    summary.departure_command = static_cast<int32_t>(command);
    // Seven ships of nine: the two numbers differ so that a card showing "7" must have taken the
    // current count and not the total.
    summary.ship_current = 7;
    summary.ship_total = 9;
    path->fleet_summaries.push_back(summary);
    return path;
  }
  // Adds the record straight to the object manager and looks the object up by its id. Showing a
  // second record under an id already on the map gives back the same object, which the rename in
  // the middle of a fight relies on. Callers assert the result before they use it.
  template <class TCarrier>
  Ref<TCarrier> ShowCarrier(const std::shared_ptr<P::MapEntity>& record) {
    records_.push_back(record);
    ObjectMgr::AddFieldObjects({record}, false);
    return ObjectMgr::Find(record->id).As<TCarrier>();
  }
  // Passes a missing carrier or HUD on as a null card, so the caller's own assertion reports it
  // instead of a crash in here.
  static Ref<Hud::UiFleetHudContent> Card(const Ref<Object::FleetCarrierBase>& carrier) {
    auto hud = carrier ? carrier->FleetHud() : Ref<Hud::UiFleetHud>();
    return hud ? hud->CurrentHudContent() : Ref<Hud::UiFleetHudContent>();
  }
  // A missing part counts as not shown, the same as one that is switched off.
  static bool Shown(const Ref<Engine::Component>& part) { return part && part->sceneObject()->activeSelf(); }
  // One turn of the battle-in "b1" against `defender`, as the sector server
  // sends it: one defending summary without a name, the defender at `hp` of
  // 100 (with one skill when asked).
  static void DefenderTurn(const std::string& defender, int32_t hp, bool skill) {
    auto b = std::make_shared<P::battle_in_MapEntity>();
    b->id = "b1";
    b->type = "battle_in";
    b->server_id = 1;
    b->location = {8, 8};
    b->defender_object_id = defender;
    b->event_command = static_cast<int32_t>(Command::STATION_BATTLE_IN);
    // One default summary is enough: the defender has a fleet, but the fleet has no name, so the
    // card has to find a name elsewhere.
    b->defender_fleet_summaries.resize(1);
    b->extra_data.defender.hp = hp;
    b->extra_data.defender.max_hp = 100;
    // An entry in the trigger list is what marks a skill in this turn; its contents stay at their
    // defaults.
    if (skill) b->extra_data.defender.trigger_list.resize(1);
    auto n = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    n->entities = {b};
    // The turn goes in as a socket notice through the data manager, not through ShowCarrier, so it
    // reaches the defender by way of the battle manager. A test must have called that manager's
    // OnEnterGameModeField first.
    Zov::Data::Manager::UpdateSourceData({n});
  }

  Ref<Zov::Scene::Ui::Content::Field::UiFieldFleetHudRoot> fleetRoot;
  ZovTest::FakeWorldObjectPool pool_;
  std::vector<int32_t> sounds;
  int playing = 0;
  std::pair<Engine::DateTime, Engine::DateTime> boostTimes;

 private:
  std::vector<std::shared_ptr<P::MapEntity>> records_;
  P::RecordContext::Providers previousContext_;
  Zov::Scene::Field::Object::Fleet::ShipSeams savedShips_;
  Object::PathSeamsT savedPaths_;
};

TEST_F(FleetCarrierCommandTest, TappingTheOwnTravellingFleetOpensItsMenuItsHudAndItsSound) {
  auto path = ShowCarrier<Object::Path>(Travel("p1", "me", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(path);
  ASSERT_TRUE(path->GetFleet()) << "the ships come from the fleet pool";
  auto card = Card(path);
  ASSERT_TRUE(card);
  EXPECT_FALSE(path->FleetHud()->IsLineOn()) << "a travelling fleet's card has no line";

  path->Selected(true);
  // Selecting does not settle the menu at once. The tests step a few frames before they read the
  // ring, here and after each later selection.
  StepFrames(3);
  EXPECT_EQ(Ring(), (std::vector<Kind>{Kind::view, Kind::accel, Kind::ship_back}));
  EXPECT_EQ(sounds, std::vector<int32_t>{Object::FleetCarrierBase::kAudioKeyFleet});
  EXPECT_EQ(playing, 1);
  auto hud = path->CurrentHud();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->labelStatus->text(), Zov::Scene::Ui::Extension::ToText(Command::STATION_BATTLE_DEPART));
  EXPECT_FALSE(Shown(hud->widgetTimer)) << "the player's own fleet shows no arrival countdown";
  EXPECT_TRUE(Shown(card->widgetOnTouch)) << "the card takes its touched look";
  EXPECT_EQ(card->labelNum->text(), "7");

  TapButton(Kind::accel);
  EXPECT_EQ(opened, std::vector<std::string>{"boost p1"});
  // The boost popup gets the whole trip, from the first way point's pass time to the last one's,
  // and not the time left from now.
  EXPECT_EQ(boostTimes.first, Timer::ToEpochFromSeconds(kCarrierNow - 10));
  EXPECT_EQ(boostTimes.second, Timer::ToEpochFromSeconds(kCarrierNow + 20));
  EXPECT_TRUE(Ring().empty()) << "the button closes the menu first";
  EXPECT_FALSE(path->OpenedCommand());
  EXPECT_EQ(playing, 0) << "the command sound stops with the menu";
  // The touched look does not end with the menu: the card folds back first. Waiting for its own
  // fold duration and half a second more keeps the check right if that duration is changed.
  RunFor(card->foldDuration + 0.5);
  EXPECT_FALSE(Shown(card->widgetOnTouch)) << "the card is back to its travelling look";
  EXPECT_FALSE(path->FleetHud()->IsLineOn());

  path->Selected(true);
  StepFrames(3);
  TapButton(Kind::ship_back);
  // The list still holds the boost from the first tap, so only its last entry is compared.
  // Reaching it also shows that the menu opens again after a button has closed it.
  EXPECT_EQ(opened.back(), "return p1");
}

// A fleet's HUD opens by the rule every map object's does: over its HUD
// pivot (the ships' own), set back by half the object's edge, and the same
// frame again with the menu open.
TEST_F(FleetCarrierCommandTest, TheFleetsHudStandsBackFromItsPivotAsEveryMapObjectsDoes) {
  auto path = ShowCarrier<Object::Path>(Travel("p1", "me", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(path);
  auto hud = path->CurrentHud();
  ASSERT_TRUE(hud) << "the HUD opens with the record";
  ASSERT_TRUE(hud->FollowTargetInGame());
  EXPECT_EQ(hud->FollowTargetInGame()->FollowTarget(), path->HudPivot());
  // The expected distance takes the fleet's edge as one grid cell. The offset is minus half a cell
  // on both x and z, with no change in height.
  const float back = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.5f;
  EXPECT_EQ(hud->FollowTargetInGame()->Offset, Engine::Vector3(-back, 0.0f, -back));
  EXPECT_EQ(path->HudOffset(), Engine::Vector3(-back, 0.0f, -back));

  path->Selected(true);
  StepFrames(3);
  // Compares the frame itself and not its contents, so closing the HUD and opening an equal one
  // with the menu would fail here.
  EXPECT_EQ(path->CurrentHud(), hud) << "the command keeps the HUD it has";
  path->Selected(false);
  StepFrames(3);
  EXPECT_EQ(path->CurrentHud(), hud);
}

TEST_F(FleetCarrierCommandTest, TheMenusButtonsFollowOwnerCommandAndSector) {
  struct Case {
    const char* what;
    std::string owner;
    Command command;
    int32_t sector;
    bool otherInRally;
    std::vector<Kind> ring;
  };
  const Case cases[] = {
      {"own attack", "me", Command::STATION_BATTLE_DEPART, 1, false, {Kind::view, Kind::accel, Kind::ship_back}},
      {"own scout", "me", Command::SCOUT_DEPART, 1, false, {Kind::accel, Kind::ship_back}},
      {"own return", "me", Command::RETURN_FLEET_MOVE, 1, false, {Kind::view, Kind::accel}},
      {"own fleet in another sector", "me", Command::STATION_BATTLE_DEPART, 2, false, {}},
      {"someone else's fleet", "rival", Command::STATION_BATTLE_DEPART, 1, false, {}},
      {"someone else's rally the player joined", "rival", Command::STATION_BATTLE_DEPART, 1, true, {Kind::view}},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Every case gets a new id, p1 to p6. With a repeated id the record would go to the object
    // left on the map by the case before.
    auto record = Travel("p" + std::to_string(++n), c.owner, c.command, c.sector);
    // The fleet still belongs to "rival"; what makes it a joined rally is a second summary with
    // the player's account id. That is enough to view the fleet, but not to speed it up or call it
    // back.
    if (c.otherInRally) {
      P::FleetSummary mine;
      mine.fleet_id = "mine";
      mine.account_id = "me";
      mine.departure_command = record->event_command;
      record->fleet_summaries.push_back(mine);
    }
    auto path = ShowCarrier<Object::Path>(record);
    ASSERT_TRUE(path) << c.what;
    // The buttons on offer are checked before the tap and the ring after it, so a failure shows
    // whether the choice of buttons or the opening of the menu went wrong.
    EXPECT_EQ(path->GetCommandButtons().size(), c.ring.size()) << c.what;
    path->Selected(true);
    StepFrames(3);
    EXPECT_EQ(Ring(), c.ring) << c.what;
    // With no buttons there is no opened command at all, rather than an opened command with an
    // empty ring.
    EXPECT_EQ(static_cast<bool>(path->OpenedCommand()), !c.ring.empty()) << c.what;
    path->Selected(false);
    StepFrames(3);
    EXPECT_TRUE(Ring().empty()) << c.what;
    // Nothing may still be looping when a case ends, because `playing` carries over into the next
    // one.
    EXPECT_EQ(playing, 0) << c.what;
  }
}

TEST_F(FleetCarrierCommandTest, AnotherPlayersFleetShowsItsCountdownAndHidesItsCount) {
  auto path = ShowCarrier<Object::Path>(Travel("p1", "rival", Command::STATION_BATTLE_DEPART));
  ASSERT_TRUE(path);
  auto card = Card(path);
  ASSERT_TRUE(card);
  // The record does hold a count of 7. The card hides it because the fleet belongs to someone
  // else.
  EXPECT_EQ(card->labelNum->text(), Hud::UiFleetHudContent::kUnknownNumber);
  EXPECT_FALSE(card->progressbarHp->sceneObject()->activeSelf()) << "a travelling fleet shows no HP bar";
  for (const auto& mark : {card->widgetAttackBuff, card->widgetDefenceBuff, card->widgetAttackDebuff,
                           card->widgetDefenceDebuff}) {
    EXPECT_FALSE(Shown(mark));
  }
  path->Selected(true);
  StepFrames(3);
  EXPECT_TRUE(Ring().empty()) << "no menu for someone else's fleet";
  auto hud = path->CurrentHud();
  ASSERT_TRUE(hud) << "its HUD still opens";
  ASSERT_TRUE(path->ArrivalTimer());
  EXPECT_TRUE(Shown(hud->widgetTimer)) << "the countdown to its arrival";
  // The sound follows the selection and not the menu: it starts here although the ring is empty,
  // and it has to stop again when the fleet is deselected.
  EXPECT_EQ(sounds, std::vector<int32_t>{Object::FleetCarrierBase::kAudioKeyFleet});
  path->Selected(false);
  StepFrames(3);
  EXPECT_EQ(playing, 0);
}

// A defeated fleet's card shows the defeat mark in place of both captains;
// an undefeated one shows its captains.
TEST_F(FleetCarrierCommandTest, ADefeatedFleetsCardShowsTheDefeatMarkForBothCaptains) {
  // The undefeated pass is the counterpart: it fails if the defeat mark is put on every card. The
  // ids differ so that each pass gets an object of its own.
  for (const bool defeated : {true, false}) {
    SCOPED_TRACE(defeated ? "defeated" : "fighting on");
    auto record = Travel(defeated ? "p-lost" : "p-on", "rival", Command::STATION_BATTLE_DEPART);
    record->is_defeated = defeated;
    // Both captains are named in both passes, so the defeat mark has to win over captains that are
    // really there and does not just fill an empty place.
    record->fleet_summaries.front().hero_id = "h1";
    record->fleet_summaries.front().sub_captain_id = "h2";
    auto path = ShowCarrier<Object::Path>(record);
    ASSERT_TRUE(path);
    auto card = Card(path);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->spriteCaptainIcon->spriteName == Hud::UiFleetHudContent::kDefeatIcon, defeated);
    EXPECT_EQ(card->spriteSubCaptainIcon->spriteName == Hud::UiFleetHudContent::kDefeatIcon, defeated);
  }
}

TEST_F(FleetCarrierCommandTest, AScoutsCardShowsOnlyItsNameAndItsHudNamesIt) {
  auto path = ShowCarrier<Object::Path>(Travel("p1", "me", Command::SCOUT_DEPART));
  ASSERT_TRUE(path);
  auto card = Card(path);
  ASSERT_TRUE(card);
  EXPECT_TRUE(Shown(card->widgetName));
  EXPECT_FALSE(Shown(card->spriteMainBg)) << "all but the name hidden";
  EXPECT_FALSE(Shown(card->spriteCaptainIcon));
  path->Selected(true);
  StepFrames(3);
  EXPECT_EQ(sounds, std::vector<int32_t>{Object::FleetCarrierBase::kAudioKeyScout});
  auto hud = path->CurrentHud();
  ASSERT_TRUE(hud);
  // The scout's HUD shows the same text as its name card, so it is compared with NameCard and not
  // with a fixed string.
  EXPECT_EQ(hud->labelName->text(), path->NameCard());
}

TEST_F(FleetCarrierCommandTest, AFightingFleetOpensNoMenuButTakesItsTouchedLook) {
  auto battle = std::make_shared<P::battle_in_MapEntity>();
  battle->id = "b1";
  battle->type = "battle_in";
  battle->server_id = 1;
  battle->location = {5, 5};
  battle->entity_size = 2;
  battle->attacker_location = {2, 5.5f};
  // The fleet is in battle now, while its summary still carries the command it departed with. The
  // battle command on the record is the one that goes with having no menu and no sound.
  battle->event_command = static_cast<int32_t>(Command::STATION_BATTLE_IN);
  battle->owner = Person("me", "Cmdr me");
  P::FleetSummary summary;
  summary.fleet_id = "f1";
  summary.departure_command = static_cast<int32_t>(Command::STATION_BATTLE_DEPART);
  summary.ship_current = 4;
  summary.ship_total = 8;
  battle->fleet_summaries.push_back(summary);
  auto fighting = ShowCarrier<Object::BattleIn>(battle);
  ASSERT_TRUE(fighting);
  auto card = Card(fighting);
  ASSERT_TRUE(card);
  EXPECT_TRUE(fighting->FleetHud()->IsLineOn());
  EXPECT_EQ(card->labelNum->text(), "4");

  fighting->Selected(true);
  StepFrames(3);
  EXPECT_TRUE(Ring().empty());
  EXPECT_FALSE(fighting->OpenedCommand());
  EXPECT_TRUE(Shown(card->widgetOnTouch));
  EXPECT_TRUE(sounds.empty()) << "a fighting fleet plays no command sound";
  fighting->Selected(false);
  RunFor(card->foldDuration + 0.5);
  EXPECT_FALSE(Shown(card->widgetOnTouch));
  // Only the touched look goes away. The line belongs to the fight and stays on, where a
  // travelling fleet's card has none before or after a tap.
  EXPECT_TRUE(fighting->FleetHud()->IsLineOn());
}

// A fight over a station: the station's HUD shows the defender's battle card
// (name, HP, marks, coloured as an enemy's), each attacking fleet its own
// card (the player's fleet its count, another's "?????"); when the last
// attacker leaves the station's normal HUD comes back.
TEST_F(FleetCarrierCommandTest, TheDefendersAndTheAttackersCardsShowTheFightUntilItEnds) {
  namespace S = Zov::Net::Socket::Protocol;
  using BattleMgr = Zov::Scene::Field::Battle::Manager;
  BattleMgr::OnEnterGameModeField();
  // The object id "rival" is what each attack names in defender_object_id; that match ties the
  // fights to this station. The owner's account id is the same word but has a different job.
  auto station = Entity<P::station_MapEntity>("station", "rival", 1, 8, 8);
  station->owner = Person("rival", "Rival", 9, "RV");
  station->entity_size = 2;
  auto defender = ShowCarrier<Object::Station>(station);
  ASSERT_TRUE(defender);
  // Builds a new record at each call. The records shown, announced and removed are thus different
  // objects that agree by id, as separate messages would be.
  const auto attack = [](const std::string& id, const std::string& owner, int32_t hp) {
    auto b = std::make_shared<P::battle_in_MapEntity>();
    b->id = id;
    b->type = "battle_in";
    b->server_id = 1;
    b->location = {8, 8};
    b->entity_size = 2;
    b->attacker_location = {3, 8.5f};
    b->event_command = static_cast<int32_t>(Command::STATION_BATTLE_IN);
    b->defender_object_id = "rival";
    b->owner = Person(owner, "Cmdr " + owner);
    P::FleetSummary summary;
    summary.fleet_id = "fleet-" + id;
    summary.departure_command = static_cast<int32_t>(Command::STATION_BATTLE_DEPART);
    // Unlike the hp below, this 5 is not expected on any card: once the turn is in, the player's
    // fleet shows its hp, 30, as its count.
    summary.ship_current = 5;
    b->fleet_summaries.push_back(summary);
    P::FleetSummary guard;
    guard.user_name = "Guard";
    guard.hero_id = "h1";
    b->defender_fleet_summaries.push_back(guard);
    b->extra_data.attacker.hp = hp;
    b->extra_data.attacker.max_hp = 40;
    b->extra_data.attacker.buff_atk = true;
    b->extra_data.defender.hp = 75;
    b->extra_data.defender.max_hp = 100;
    b->extra_data.defender.debuff_def = true;
    return b;
  };
  auto mine = ShowCarrier<Object::BattleIn>(attack("b1", "me", 30));
  auto theirs = ShowCarrier<Object::BattleIn>(attack("b2", "other", 20));
  ASSERT_TRUE(mine && theirs);
  const auto notify = [](bool add, std::vector<std::shared_ptr<P::MapEntity>> entities) {
    if (add) {
      auto n = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
      n->entities = std::move(entities);
      Zov::Data::Manager::UpdateSourceData({n});
    } else {
      auto n = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
      n->entities = std::move(entities);
      Zov::Data::Manager::UpdateSourceData({n});
    }
  };
  notify(true, {attack("b1", "me", 30), attack("b2", "other", 20)});
  StepFrames(3);

  auto hud = defender->CurrentHud();
  ASSERT_TRUE(hud);
  ASSERT_TRUE(hud->uiframeBattleContent);
  EXPECT_TRUE(Shown(hud->widgetBattle)) << "the defender's HUD shows its battle card";
  auto card = hud->uiframeBattleContent;
  EXPECT_EQ(card->CurrentIff(), Hud::IFF::Enemy);
  // The tag comes from the station's owner and the name from the defending fleet's summary, so it
  // reads "Guard" and not "Rival". The opening bracket is written "[[]" so that the label shows it
  // as text.
  EXPECT_EQ(card->labelName.front()->text(), "[[]RV] Guard");
  EXPECT_FLOAT_EQ(card->progressbarHp->fraction(), 0.75f);
  EXPECT_TRUE(Shown(card->widgetDefenceDebuff));
  EXPECT_FALSE(Shown(card->widgetAttackBuff));

  struct Attacker {
    Ref<Object::BattleIn> fleet;
    const char* count;
  };
  for (const auto& [fleet, count] : {Attacker{mine, "30"}, Attacker{theirs, "?????"}}) {
    auto attacker = Card(fleet);
    ASSERT_TRUE(attacker);
    EXPECT_EQ(attacker->labelNum->text(), count);
    EXPECT_FLOAT_EQ(attacker->progressbarHp->fraction(), fleet == mine ? 0.75f : 0.5f);
    EXPECT_TRUE(Shown(attacker->widgetAttackBuff));
  }

  // The defender's record changes mid-fight (a rename): its card stays up
  // and its name tag stays hidden rather than waiting for the next turn.
  auto renamed = Entity<P::station_MapEntity>("station", "rival", 1, 8, 8);
  renamed->owner = Person("rival", "Rival II", 9, "RV");
  renamed->entity_size = 2;
  renamed->level = station->level + 1;
  // The record must land on the object that is already fighting. A new one would make the checks
  // below pass or fail for the wrong reason.
  ASSERT_EQ(ShowCarrier<Object::Station>(renamed), defender);
  ASSERT_TRUE(defender->CurrentHud());
  EXPECT_TRUE(Shown(defender->CurrentHud()->widgetBattle)) << "a record mid-fight keeps the battle card";
  EXPECT_FALSE(Shown(defender->CurrentHud()->widgetName)) << "and the name tag hidden";
  EXPECT_EQ(card->labelName.front()->text(), "[[]RV] Guard") << "the card keeps what the last turn showed";

  // Only one of two fights ends here. The battle card depends on whether any attacker is left, so
  // it goes with the second removal and not with the first.
  notify(false, {attack("b1", "me", 30)});
  EXPECT_TRUE(Shown(defender->CurrentHud()->widgetBattle)) << "one attacker still fights";
  notify(false, {attack("b2", "other", 20)});
  StepFrames(3);
  ASSERT_TRUE(defender->CurrentHud());
  EXPECT_FALSE(Shown(defender->CurrentHud()->widgetBattle)) << "the normal HUD is back";
  EXPECT_TRUE(Shown(defender->CurrentHud()->widgetName)) << "with its name tag";
  EXPECT_FALSE(defender->IsInBattleState());
  BattleMgr::OnLeaveGameModeField();
}

// A defender whose fleet has no name of its own shows its object's name,
// here its owner's: shown as the player typed it, never read as markup.
TEST_F(FleetCarrierCommandTest, ADefenderWithoutAFleetNameShowsItsOwnersNameAsTyped) {
  using BattleMgr = Zov::Scene::Field::Battle::Manager;
  BattleMgr::OnEnterGameModeField();
  auto station = Entity<P::station_MapEntity>("station", "rival", 1, 8, 8);
  station->owner = Person("rival", "[FF0000]Rival[-]");
  auto defender = ShowCarrier<Object::Station>(station);
  ASSERT_TRUE(defender);
  DefenderTurn("rival", 90, false);
  StepFrames(3);
  auto hud = defender->CurrentHud();
  ASSERT_TRUE(hud && hud->uiframeBattleContent);
  // Each "[" becomes "[[]" and each "]" stays as it is, so "[FF0000]Rival[-]" turns into
  // "[[]FF0000]Rival[[]-]". The owner has no guild tag, so nothing stands before the name.
  EXPECT_EQ(hud->uiframeBattleContent->labelName.front()->text(), "[[]FF0000]Rival[[]-]");
  BattleMgr::OnLeaveGameModeField();
}

// A talking defender: its start line once, the half-health line when it
// falls to half, a line per skill, and its win line when the fight ends
// while it stands.
TEST_F(FleetCarrierCommandTest, ATalkingDefenderSpeaksAtTheStartAtHalfHealthOnSkillsAndWhenItWins) {
  namespace S = Zov::Net::Socket::Protocol;
  using BattleMgr = Zov::Scene::Field::Battle::Manager;
  BattleMgr::OnEnterGameModeField();
  // Has to come before ShowCarrier, which is where the station object is made.
  pool_.kinds["station"] = [](Engine::SceneObject& object) { object.AddComponent<FleetCarrierCommandTestSpeaker>(); };
  auto station = Entity<P::station_MapEntity>("station", "npc", 1, 8, 8);
  station->owner = Person("npc", "Keeper");
  auto defender = ShowCarrier<FleetCarrierCommandTestSpeaker>(station);
  ASSERT_TRUE(defender);
  const auto turn = [](int32_t hp, bool skill) { DefenderTurn("npc", hp, skill); };
  // What the defender's card is saying now, or an empty string when it is silent or has no bubble.
  // A line that has run out therefore no longer counts.
  const auto said = [&]() -> std::string {
    auto hud = defender->CurrentHud();
    auto card = hud ? hud->uiframeBattleContent : Ref<Hud::UiFleetHudContent>();
    if (!card || !card->IsSpeaking() || !card->uiframeNpcBubble) return "";
    return card->uiframeNpcBubble->labelTalk->text();
  };
  turn(90, false);
  EXPECT_EQ(said(), "start");
  // Lets the start line run out. Otherwise the empty answer expected next could not tell a silent
  // turn from an old bubble still showing.
  RunFor(10.0);
  turn(70, false);
  EXPECT_EQ(said(), "") << "above half: nothing to say";
  // Exactly half, 50 of 100, already counts. The line belongs to the crossing from 70 to 50, which
  // is why the later turn at 40 stays silent.
  turn(50, false);
  EXPECT_EQ(said(), "half") << "just fell to half";
  RunFor(10.0);
  turn(40, false);
  EXPECT_EQ(said(), "") << "still below half: said once";
  // The hp is the same as in the turn before, so the skill alone makes it speak.
  turn(40, true);
  EXPECT_EQ(said(), "skill");
  // The removed record carries no hp. The defender was last seen at 40, so it still stands when
  // its only attacker goes, and that makes it the winner.
  auto gone = std::make_shared<P::battle_in_MapEntity>();
  gone->id = "b1";
  gone->type = "battle_in";
  gone->defender_object_id = "npc";
  auto n = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  n->entities = {gone};
  Zov::Data::Manager::UpdateSourceData({n});
  EXPECT_EQ(defender->bubbles, std::vector<std::string>{"won"});
  BattleMgr::OnLeaveGameModeField();
}

}  // namespace
}  // namespace FleetCarrierCommandTest
