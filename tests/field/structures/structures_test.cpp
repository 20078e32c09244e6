// The fixed structures besides the station: the ring of each kind by state
// and relation, the calls their commands send, and the kinds that answer a
// touch with an information popup in place of a ring.
#include <gtest/gtest.h>

#include "../pooled_effects.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "field/hud/ui_field_object_attachments.h"
#include <cmath>
#include <functional>
#include <map>

#include "field/structures/council_turret_controller.h"
#include "field/structures/station.h"
#include "field/structures/structures.h"
#include "platform/widgets/label_markup.h"
#include "data/records/socket/notice_messages.h"
#include "data/records/guild_war_records.h"
#include "data/records/module_records.h"
#include "data/records/fleet_records.h"
#include "data/store/categories/module.h"
#include "core/time/timer.h"
#include "data/records/term.h"
#include "field/objects/field_object_manager.h"
#include "data/state/progress/mission_targets.h"
#include "field/world/sector_manager.h"
#include "field/world/cull_entities.h"
#include "field/objects/path.h"
#include "field/objects/field_ship.h"
#include "data/records/path_records.h"
#include "platform/engine/legacy_animation.h"
#include "platform/engine/random.h"
#include "core/pool/object_pool.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "platform/engine/template.h"
#include "core/util/text/string_format.h"
#include "structures_fixture.h"
#include "support/recording_ui.h"

namespace StructuresTest {
namespace {

using namespace Object;

// A guild flag's record with a message.
std::shared_ptr<P::guildflag_MapEntity> FlagRecord(int32_t x, int32_t y, int32_t key, const std::string& message) {
  // The record is built from a guild flag entry, so cell, key and text are set on the entry and
  // not on the record as Entity does. The entry stays reachable as GuildFlag on the record, which
  // is where the tests below set or clear the stored translation.
  Zov::Data::Source::GuildFlag entry;
  entry.x_pos = x, entry.y_pos = y, entry.flag_key = key, entry.flag_desc = message;
  return std::make_shared<P::guildflag_MapEntity>(entry);
}

// Adds to the fixture a one-call reading of a structure's ring and the steps the guild flag tests
// share. A typical test fills a record, shows it with Show, selects the structure, steps frames
// and then reads the ring, the popups, the opened pages or the calls. Relations come from
// comparing the record's persons with the account and guild given to Me.
class KindsTest : public StructuresFixture {
 protected:
  // A guild flag shown with its card, and a tap on the card's translate button.
  Ref<GuildFlag> ShowFlagAndTapTranslate(const std::shared_ptr<P::guildflag_MapEntity>& record) {
    // The tap goes through the 3D UI's camera to where the button stands on screen, so the flag is
    // shown and two frames run before it. The flag is returned and not its card, because the
    // caller must later be able to take that flag off the map.
    auto flag = Show<GuildFlag>(record);
    // Without a card the flag is still returned, so that the caller's own assertion on the card
    // reports it. Going on would dereference an empty reference at the tap.
    if (!flag->Card()) return flag;
    StepFrames(2);
    Tap3d(flag->Card()->buttonTranslate);
    return flag;
  }
  // The flag leaves the map and its card goes back to the pool; the card
  // another flag then takes.
  Ref<Hud::UiFieldGuildFlag> NextFlagsCard(const Ref<GuildFlag>& leaving) {
    // The order matters: the leaving flag gives its card up and two frames pass before the next
    // flag is shown, otherwise the next flag could not receive the same frame. The new flag has
    // another cell, key and text, so a card that still shows "meet here" can be told from one that
    // shows "hold the line".
    leaving->Deactivate();
    StepFrames(2);
    auto other = Show<GuildFlag>(FlagRecord(40, 41, 3, "hold the line"));
    StepFrames(2);
    return other->Card();
  }
  template <class T>
  std::vector<Kind> RingOf(const std::shared_ptr<P::MapEntity>& e) {
    // Opens the ring of a freshly shown structure, copies its kinds and closes it again. Ring
    // takes the first command page it finds under the command root, so a ring left open here could
    // be read in place of the next case's. The structure itself stays in the scene until TearDown.
    // A case that opens no ring gives an empty list.
    auto structure = Show<T>(e);
    structure->Selected(true);
    StepFrames(2);
    auto kinds = Ring();
    structure->Selected(false);
    StepFrames(2);
    return kinds;
  }
  void TearDown() override {
    // The table is cleared here and not in the test that loads it, so the rows go even when a
    // failed ASSERT leaves that test early.
    Zov::Table::Manager::planet_etc.dicData.Clear();
    StructuresFixture::TearDown();
  }
};

TEST_F(KindsTest, ResourcePlanetByOccupant) {
  // The player is account "me" at home in sector 1, a member of guild 7 with rank 3. The cases
  // below are read against this: sector 2 is foreign, an occupant in guild 7 is a mate and one in
  // guild 9 is a rival.
  Me("me", 1, 7, 3);
  struct Case {
    const char* name;
    int32_t sector;
    std::shared_ptr<P::Person> occupant;
    std::string resource;
    std::vector<Kind> buttons;
  };
  // The buttons are compared as ordered lists, so a kind in the wrong place on the ring fails as
  // well as a missing one. The sector goes before the relation: in sector 2 only view is left. For
  // a free planet the resource type decides between mining and rescue.
  const std::vector<Case> cases{
      {"other sector", 2, Person("x", "X", 9), "metal", {Kind::view}},
      {"mine", 1, Person("me", "Me", 7), "metal", {Kind::view, Kind::back_resource_planet}},
      {"guild mate", 1, Person("m", "M", 7), "metal", {Kind::view}},
      {"free", 1, nullptr, "metal", {Kind::view, Kind::mining}},
      {"free wreck", 1, nullptr, "wrecked_ship", {Kind::view, Kind::rescue}},
      {"other", 1, Person("x", "X", 9), "gas", {Kind::view, Kind::scouting, Kind::attack}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name becomes part of the id, so each case is an entity of its own and nothing
    // remembered under an earlier id can reach it.
    auto e = Entity<P::resource_planet_MapEntity>("resource_planet", std::string("rp-") + c.name, c.sector, 50, 60);
    e->occupant = c.occupant;
    e->resource_type = c.resource;
    e->level = 3;
    EXPECT_EQ(RingOf<ResourcePlanet>(e), c.buttons);
  }
}

TEST_F(KindsTest, ResourcePlanetReturnAsksThenSends) {
  auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-1", 1, 50, 60);
  // The occupant carries no guild here, so the account id alone makes the planet the player's own
  // and puts the return button on the ring.
  e->occupant = Person("me", "Me");
  auto planet = Show<ResourcePlanet>(e);
  planet->Selected(true);
  StepFrames(2);
  // Drops the calls made up to now. The later comparison is on the whole list, so it would
  // otherwise also count what the setup or the opening of the ring had sent.
  TakeCalls();
  TapButton(Kind::back_resource_planet);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().title, Zov::Extension::ToLocalize(101671));
  EXPECT_FALSE(Ring().empty()) << "the ring stays open behind the box";
  // The tap only opened a box; the request goes out on its Ok. The body must name the planet by
  // its entity id, and the ring that stayed open behind the box is closed by then.
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/harvest_fleet_return"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"rp-1")"), std::string::npos) << LastBody();
  EXPECT_TRUE(Ring().empty());
  // The record's level was never set, so the bookmark ends in "Lv0": the level is added even when
  // it is 0.
  EXPECT_EQ(planet->BookmarkName(), planet->Name() + " Lv0");
}

// The scout popup shows each kind's target as the kind names it: an occupied
// planet its occupant with the guild's tag and profile, a pirate base its
// name card and its table image; the scout goes to the object's cell.
TEST_F(KindsTest, TheScoutPopupNamesEachKindsTargetAsThatKindShowsIt) {
  Me("me", 1, 7, 3);
  auto planet = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-s", 1, 50, 60);
  // The fourth argument is the guild's short name. The popup must get it in front of the nickname
  // in plain brackets, "[RV] Rival", and not in the escaped form that the name cards use for
  // labels.
  planet->occupant = Person("x", "Rival", 9, "RV");
  planet->occupant->profile_image = "face_3";
  planet->resource_type = "gas";
  planet->level = 3;
  auto rp = Show<ResourcePlanet>(planet);
  rp->Selected(true);
  StepFrames(2);
  opened.clear();
  TapButton(Kind::scouting);
  // The line is put together by the fixture's seam from the popup's arguments: name, cell, image,
  // the word "profile" when the image is a profile picture, and the account. The pirate base below
  // passes a table image, so its line lacks that word.
  EXPECT_EQ(opened, std::vector<std::string>{"scout [RV] Rival at 50:60 image face_3 profile of x"});
  ASSERT_TRUE(scoutAction);
  // The popup was handed the scout as a callback, which the seam kept in scoutAction. Calls are
  // dropped first so that the request seen afterwards is the one this callback sends, with the
  // planet's entity id in its body.
  TakeCalls();
  scoutAction();
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_scout"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"rp-s")"), std::string::npos) << LastBody();

  // The row has to fit the base shown below, level 2 with metal, because the popup takes its image
  // from the row's ICON column.
  ASSERT_TRUE(Zov::Table::Manager::pirate_resource_planet.LoadTable(
      R"([{"KEY":"pirate_resource_planet_Lv2_R2","LEVEL":2,"R2":900,"ICON":"icon_pirate_base"}])", false));
  auto base = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-s", 1, 7, 8);
  base->resource_type = "metal";
  base->level = 2;
  auto pb = Show<PirateResourceBase>(base);
  pb->Selected(true);
  StepFrames(2);
  opened.clear();
  TapButton(Kind::scouting);
  EXPECT_EQ(opened, std::vector<std::string>{"scout " + pb->NameCard() + " at 7:8 image icon_pirate_base of " +
                                             base->AccountId()});
  Zov::Table::Manager::pirate_resource_planet.dicData.Clear();
}

TEST_F(KindsTest, ResourcePlanetOwnerNameAndStatusIconByRelation) {
  Me("me", 1, 7, 3);
  struct Case {
    const char* name;
    std::shared_ptr<P::Person> occupant;
    std::string owner;
    std::string icon;  // empty: no status icon
  };
  // In label markup "[[]" stands for a literal "[", so "[FFBA00][[]AL]Me" reads as [AL]Me in the
  // colour FFBA00. The own name and a guild mate's name start with a colour code, while a rival's
  // starts straight with the tag. Without a guild the tag is left out, brackets included.
  const std::vector<Case> cases{
      {"free", nullptr, "", ""},
      {"mine, no guild", Person("me", "Me"), "[FFBA00]Me", "icon_occupation_me"},
      {"mine, in a guild", Person("me", "Me", 7, "AL"), "[FFBA00][[]AL]Me", "icon_occupation_me"},
      {"guild mate", Person("m", "Mate", 7, "AL"), "[42C7FF][[]AL]Mate", "icon_occupation_guild"},
      {"other guild: not coloured", Person("x", "Rival", 9, "RV"), "[[]RV]Rival", "icon_occupation_enemy"},
      {"no guild: the bare name", Person("y", "Lone"), "Lone", "icon_occupation_enemy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::resource_planet_MapEntity>("resource_planet", std::string("rp-") + c.name, 1, 50, 60);
    e->occupant = c.occupant;
    e->resource_type = "gas";
    auto planet = Show<ResourcePlanet>(e);
    EXPECT_EQ(planet->OwnerName(), c.owner);
    // An empty icon name in the table means that the structure must have no status icon at all,
    // not one with an empty sprite. The ASSERT in the other branch keeps a missing icon from being
    // dereferenced.
    if (c.icon.empty()) {
      EXPECT_FALSE(planet->StatusIcon());
    } else {
      ASSERT_TRUE(planet->StatusIcon());
      EXPECT_EQ(planet->StatusIcon()->spriteIcon->spriteName, c.icon);
    }
  }
}

TEST_F(KindsTest, AResourcePlanetCountsItsGatheringDownWhileTheRingIsOpen) {
  Me("me", 1, 7, 3);
  // Fixes the clock at second 5000 so that the terms below can be written as absolute times. A
  // term from 4900 to 5010 is then 100 seconds old with 10 seconds to go.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{5000}));
  // Builds the same occupied, gathering planet for either sector, so that the sector is the one
  // thing that can explain why the far planet gets no countdown and the near one does.
  const auto planetOf = [this](const std::string& id, int32_t sector) {
    auto e = Entity<P::resource_planet_MapEntity>("resource_planet", id, sector, 50, 60);
    e->occupant = Person("x", "X", 9, "RV");
    e->resource_type = "metal";
    e->amount = 900;
    e->mining_per_seconds = 2.0f;
    auto term = std::make_shared<P::Term>();
    term->start_time = 4900;
    term->end_time = 5010;
    e->harvest_term = term;
    return Show<ResourcePlanet>(e);
  };
  // Another sector: only view, no countdown.
  auto far = planetOf("rp-far", 2);
  far->Selected(true);
  StepFrames(2);
  EXPECT_FALSE(far->HarvestTimer());
  far->Selected(false);
  StepFrames(2);

  auto planet = planetOf("rp-near", 1);
  EXPECT_FALSE(planet->HarvestTimer()) << "only once the ring opens";
  planet->Selected(true);
  StepFrames(2);
  ASSERT_TRUE(planet->HarvestTimer());
  // 5000 minus the start at 4900 gives 100 seconds. The tolerance of half a second leaves room for
  // the frames stepped since the clock was set.
  EXPECT_NEAR(planet->HarvestTimer()->PassedSeconds(), 100.0, 0.5);
  planet->Selected(false);
  StepFrames(2);
  EXPECT_FALSE(planet->HarvestTimer()) << "closing the ring ends it";

  // The term's end closes the ring by itself.
  planet->Selected(true);
  StepFrames(2);
  ASSERT_FALSE(Ring().empty());
  // Fewer than 10 seconds of the term remain here, so 11 seconds in steps of a quarter second
  // carry the clock past 5010. Nobody deselects the planet in this part: the end of the countdown
  // has to close the ring and drop the timer.
  RunFor(11.0, 0.25);
  EXPECT_TRUE(Ring().empty());
  EXPECT_FALSE(planet->HarvestTimer());
}

TEST_F(KindsTest, ResourcePlanetGatheringAndAttackAreGatedWithTheirReasons) {
  using Zov::Extension::ToLocalize;
  // The row's key is the resource type and the level in two digits, so a metal planet of level 3
  // finds it. It supplies the two numbers used below: the level limit of 10 and the planet's full
  // amount of 5000.
  ASSERT_TRUE(Zov::Table::Manager::resource_planet.LoadTable(
      R"([{"KEY":"metal_03","LEVEL":3,"AMOUNT":5000,"LEVEL_LIMIT":10}])", false));
  // Gives the player a command centre of the wanted level, the level that the limit is held
  // against. The record is entered as a module and also sent as source data, under the same module
  // id in each case, so a later case replaces the level of an earlier one.
  const auto centre = [](int32_t level) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  // The expected toast is formatted from the same localized texts as the game's, with the limit 10
  // and the resource's name filled in, so the comparison doesn't depend on the wording of the
  // language table.
  const std::string limit = Zov::Text::Format(ToLocalize(101127), 10, ToLocalize(100195));
  struct Case {
    const char* name;
    int32_t level;
    std::shared_ptr<P::Person> occupant;
    Kind button;
    std::string toast;
    std::string opened;
  };
  // The limit is inclusive: a centre of level 9 is turned away with the toast and one of level 10
  // passes. Gathering opens the plain depart page, while an attack goes through the seam that also
  // takes an action and a limit, which gives the line ending in "action 11 limit 0".
  const std::vector<Case> cases{
      {"gathering below the limit", 9, nullptr, Kind::mining, limit, ""},
      {"gathering at the limit", 10, nullptr, Kind::mining, "", "depart 100257 rp-gate"},
      {"attack below the limit", 9, Person("x", "X", 9), Kind::attack, limit, ""},
      {"attack: the resource attack", 10, Person("x", "X", 9), Kind::attack, "",
       "depart 100257 rp-gate action 11 limit 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Me("me", 1, 7, 3);
    centre(c.level);
    auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-gate", 1, 50, 60);
    e->resource_type = "metal";
    e->level = 3;
    e->occupant = c.occupant;
    auto planet = Show<ResourcePlanet>(e);
    // Toasts and opened pages pile up in the fixture across cases. They are cleared before the
    // ring opens, so an empty string below means that this case produced none.
    ui->toasts.clear(), opened.clear();
    planet->Selected(true);
    StepFrames(2);
    TapButton(c.button);
    EXPECT_EQ(ui->toasts.empty() ? std::string() : ui->toasts.back(), c.toast);
    EXPECT_EQ(opened.empty() ? std::string() : opened.back(), c.opened);
    EXPECT_TRUE(Ring().empty()) << "the ring closes either way";
  }
  // This planet has neither resource type nor level, so no table row fits it, and the total amount
  // falls back to 0 although the table is loaded.
  EXPECT_EQ(Show<ResourcePlanet>(Entity<P::resource_planet_MapEntity>("resource_planet", "rp-t", 1, 1, 1))
                ->TotalAmount(),
            0);

  // A free planet's view tells its resource and amount with separators.
  auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-view", 1, 50, 60);
  e->resource_type = "metal";
  e->level = 3;
  e->amount = 1234567;
  auto planet = Show<ResourcePlanet>(e);
  // The total is the row's AMOUNT, not the amount on the record. The record's 1234567 is what the
  // view's box tells below, written with separators.
  EXPECT_EQ(planet->TotalAmount(), 5000);
  planet->Selected(true);
  StepFrames(2);
  TapButton(Kind::view);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, "[" + ToLocalize(100195) + "]\n1,234,567\n" + ToLocalize(105878));
  Zov::Table::Manager::resource_planet.dicData.Clear();
}

// A fleet of another player under way to the planet makes gathering ask
// first; the player's own fleets and fleets bound elsewhere do not.
TEST_F(KindsTest, AResourcePlanetAsksBeforeGatheringWhileARivalFleetIsOnTheWay) {
  using Zov::Extension::ToLocalize;
  // The structure under test is a free planet the player could gather from at once, so the box
  // asking first can be explained only by the fleets loaded below.
  Me("me", 1, 7, 3);
  auto& take = Object::FieldObjectSeamsOf().TakePooled;
  const auto saved = take;
  std::vector<Ref<Engine::SceneObject>> made;
  // Fleets on the map are drawn from pooled templates. This replacement hands out a new object
  // that carries a Path component whatever name is asked for, reports it as newly made, and
  // remembers it so the test can destroy it at the end.
  take = [&made](const std::string&, const std::string& name) -> std::optional<Object::FieldObjectSeams::Taken> {
    auto object = Engine::SceneObject::Create(name);
    object->AddComponent<Object::Path>();
    made.push_back(object);
    Object::FieldObjectSeams::Taken taken;
    taken.object = object;
    taken.instantiated = true;
    return taken;
  };
  // The object manager is entered only after the pool seam has been replaced, so paths loaded into
  // it are drawn from the objects made here. OnLeave at the end matches this call.
  Object::Manager::OnEnter();
  // Makes a fleet's path from (40, 40) to the planet's cell at (50, 60). The first point is passed
  // at time 0 and the last at 4,000,000,000, far apart so that the trip doesn't run out while the
  // test goes on.
  const auto trip = [](const std::string& id, const std::string& owner, const std::string& targetType,
                       const std::string& target) {
    auto path = std::make_shared<P::path_MapEntity>();
    path->id = id;
    path->type = "path";
    path->server_id = 1;
    path->location = {40, 40};
    P::PathLocation a, b;
    a.location = {40.0f, 40.0f};
    a.pass_time = 0;
    b.location = {50.0f, 60.0f};
    b.pass_time = 4'000'000'000;
    path->way_points = {a, b};
    path->owner = Person(owner, owner);
    path->target_object_type = targetType;
    path->target_object_id = target;
    return path;
  };
  struct Case {
    const char* name;
    std::shared_ptr<P::path_MapEntity> path;
    bool asks;
  };
  // Each of the first three paths differs from the last in one thing: the owner, the target's id
  // or the target's type. Together they show that the question needs a foreign owner and both
  // parts of the target to match.
  const std::vector<Case> cases{
      {"own fleet", trip("p-own", "me", "resource_planet", "rp-rival"), false},
      {"rival bound elsewhere", trip("p-else", "x", "resource_planet", "rp-other"), false},
      {"rival bound to a station of that id", trip("p-type", "x", "station", "rp-rival"), false},
      {"rival bound here", trip("p-rival", "x", "resource_planet", "rp-rival"), true},
  };
  auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-rival", 1, 50, 60);
  e->resource_type = "metal";
  auto planet = Show<ResourcePlanet>(e);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The path has to be on the map before the button is tapped, since the question is decided at
    // the tap. It is removed again at the end of the round, because the planet is shared by the
    // cases and a rival left behind would make the next one ask too.
    ASSERT_TRUE(Object::Manager::LoadFieldObject(c.path));
    ui->boxes.clear(), opened.clear();
    planet->Selected(true);
    StepFrames(2);
    TapButton(Kind::mining);
    if (c.asks) {
      ASSERT_EQ(ui->boxes.size(), 1u);
      EXPECT_EQ(ui->boxes.back().message, ToLocalize(101045));
      EXPECT_TRUE(opened.empty()) << "nothing opens before the answer";
      // The depart page is not opened until this answer. After Yes the line is the same as in the
      // cases without a question, so the box delays the gathering and doesn't change it.
      ui->CloseLast(Zov::Scene::Ui::Result::Yes);
      EXPECT_EQ(opened, std::vector<std::string>{"depart 100257 rp-rival"});
    } else {
      EXPECT_TRUE(ui->boxes.empty());
      EXPECT_EQ(opened, std::vector<std::string>{"depart 100257 rp-rival"});
    }
    Object::Manager::Remove(c.path->id);
    StepFrames(1);
  }
  // The box stays open while the planet leaves the view and its pooled object
  // is handed to another planet: Yes then sends no fleet to the new one.
  auto rival = trip("p-late", "x", "resource_planet", "rp-rival");
  ASSERT_TRUE(Object::Manager::LoadFieldObject(rival));
  ui->boxes.clear(), opened.clear();
  planet->Selected(true);
  StepFrames(2);
  TapButton(Kind::mining);
  ASSERT_EQ(ui->boxes.size(), 1u);
  // The structure is taken off the map and given another record while the box is still open, as
  // happens when a pooled object is used again. The box's answer must therefore be held against
  // the planet it asked about; relying on the structure alone would send the fleet to "rp-2".
  planet->Deactivate();
  auto next = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-2", 1, 52, 62);
  next->resource_type = "metal";
  planet->SetEntity(next, true);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_TRUE(opened.empty()) << "the planet asked about is gone, and the new one is no target";
  Object::Manager::Remove(rival->id);
  StepFrames(1);
  // The manager is left while the replaced seam is still in place, and the seam gets its former
  // value before the objects made here are destroyed.
  Object::Manager::OnLeave();
  take = saved;
  for (auto& object : made) Engine::DestroyImmediate(object);
}

TEST_F(KindsTest, FieldOccupationByOccupant) {
  Me("me", 1, 7, 3);
  struct Case {
    const char* name;
    int32_t sector;
    std::shared_ptr<P::Person> occupant;
    std::string subType;
    std::vector<Kind> buttons;
    std::string icon;  // empty: none
  };
  // The icon depends on whether the cell is occupied and on its sub type, not on the relation:
  // rivals, mates and the player share one icon, the trade port has its own. The ring does follow
  // the relation. An empty cell offers scouting and attack like a rival's, and the player's own
  // cell in another sector loses the return button.
  const std::vector<Case> cases{
      {"mine", 1, Person("me", "Me", 7), "", {Kind::view, Kind::back}, "icon_occupation_occupy"},
      {"my trade port", 1, Person("me", "Me", 7), "trade_port", {Kind::trade_view, Kind::back},
       "icon_occupation_planet_trade"},
      {"guildless other", 1, Person("x", "X", 0), "", {Kind::view, Kind::scouting, Kind::attack},
       "icon_occupation_occupy"},
      {"other guild", 1, Person("x", "X", 9), "", {Kind::view, Kind::scouting, Kind::attack}, "icon_occupation_occupy"},
      {"guild mate", 1, Person("m", "M", 7), "", {Kind::view}, "icon_occupation_occupy"},
      {"mine, other sector", 2, Person("me", "Me", 7), "", {Kind::view}, "icon_occupation_occupy"},
      {"empty", 1, nullptr, "", {Kind::view, Kind::scouting, Kind::attack}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::field_occupation_MapEntity>("field_occupation", std::string("fo-") + c.name, c.sector, 9, 8);
    e->occupant = c.occupant;
    e->sub_type = c.subType;
    // The record is shown twice, here for the icon and again inside RingOf for the ring. The two
    // structures share one record, which works because neither of these steps changes it.
    auto occupation = Show<FieldOccupation>(e);
    if (c.icon.empty()) {
      EXPECT_FALSE(occupation->StatusIcon());
    } else {
      ASSERT_TRUE(occupation->StatusIcon());
      EXPECT_EQ(occupation->StatusIcon()->spriteIcon->spriteName, c.icon);
    }
    EXPECT_EQ(RingOf<FieldOccupation>(e), c.buttons);
  }
}

// The guild id decides whether the card carries a guild tag: a short name
// left on an occupant without a guild shows no tag.
TEST_F(KindsTest, TheOccupationsNameCardTagsByGuildId) {
  using Zov::Extension::ToLocalize;
  Me("me", 1, 7, 3);
  struct Case {
    const char* name;
    std::shared_ptr<P::Person> occupant;
    std::string card;
  };
  // The player's own cell is not named after the player: the card carries this localized text
  // behind the tag. The nickname "Me" therefore appears in none of the expected cards.
  const std::string mine = ToLocalize(103052);
  // Two persons keep the short name "OLD" with guild id 0 and must show no tag, which a card going
  // by the short name alone would get wrong. Unlike the resource planet's owner line, this card
  // also gives a rival a colour, FFFFFF.
  const Case cases[] = {
      {"mine in a guild", Person("me", "Me", 7, "OWN"), "[FFBA00][[]OWN]" + mine},
      {"mine without a guild, an old tag left", Person("me", "Me", 0, "OLD"), "[FFBA00]" + mine},
      {"a guild mate", Person("m", "Mate", 7, "OWN"), "[89D8FF][[]OWN]Mate"},
      {"another guild", Person("x", "Rival", 9, "ZZ"), "[FFFFFF][[]ZZ]Rival"},
      {"no guild, an old tag left", Person("x", "Lone", 0, "OLD"), "[FFFFFF]Lone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::field_occupation_MapEntity>("field_occupation", std::string("fo-card-") + c.name, 1, 9, 8);
    e->occupant = c.occupant;
    EXPECT_EQ(Show<FieldOccupation>(e)->NameCard(), c.card);
  }
}

TEST_F(KindsTest, TheOwnTradePortRunsItsGaugeWhileTheRingIsOpen) {
  Me("me", 1, 7, 3);
  // With the clock at 8000, a trade running from 7900 to 8300 is 100 seconds old and has 300
  // seconds left, so it can't end while the ring is opened and closed below.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{8000}));
  // Makes a trade port with a running trade term for a given occupant. Both ports share sector,
  // sub type and term, so only the occupant can decide whether the gauge runs.
  const auto portOf = [this](const std::string& id, std::shared_ptr<P::Person> occupant) {
    auto e = Entity<P::field_occupation_MapEntity>("field_occupation", id, 1, 9, 8);
    e->occupant = std::move(occupant);
    e->sub_type = "trade_port";
    auto term = std::make_shared<P::Term>();
    term->start_time = 7900;
    term->end_time = 8300;
    e->trade_term = term;
    return Show<FieldOccupation>(e);
  };
  auto mine = portOf("tp-mine", Person("me", "Me"));
  // The gauge belongs to the open ring and not to the record: the trade term is already there at
  // this point, yet the timer is made on selection and is gone again once the ring is closed.
  EXPECT_FALSE(mine->RemainTimer());
  mine->Selected(true);
  StepFrames(2);
  ASSERT_TRUE(mine->RemainTimer());
  EXPECT_NEAR(mine->RemainTimer()->PassedSeconds(), 100.0, 0.5);
  mine->Selected(false);
  StepFrames(2);
  EXPECT_FALSE(mine->RemainTimer());

  auto theirs = portOf("tp-theirs", Person("x", "X", 9));
  theirs->Selected(true);
  StepFrames(2);
  EXPECT_FALSE(theirs->RemainTimer()) << "another player's trade shows no gauge";
}

TEST_F(KindsTest, FieldOccupationReturnSendsItsCell) {
  auto e = Entity<P::field_occupation_MapEntity>("field_occupation", "fo-1", 1, 9, 8);
  e->occupant = Person("me", "Me");
  auto occupation = Show<FieldOccupation>(e);
  occupation->Selected(true);
  StepFrames(2);
  TakeCalls();
  TapButton(Kind::back);
  // Closing the box is not a refusal that closes the ring: the same button is tapped again right
  // after it without selecting the structure anew. The first round must send nothing, the second
  // exactly one call.
  ui->CloseLast(Zov::Scene::Ui::Result::Closed);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a box closed without OK sends nothing";
  TapButton(Kind::back);
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/field_occupation_return"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"fo-1")"), std::string::npos) << LastBody();
  // Besides the entity id this request carries the cell as a list of x and y, here 9 and 8. The
  // two differ so that swapped coordinates would be noticed.
  EXPECT_NE(LastBody().find(R"("location":[9,8])"), std::string::npos) << LastBody();
  EXPECT_EQ(occupation->BattleLimitTableKey(), "FIELD_OCCUPATION");
}

TEST_F(KindsTest, CouncilSeatByPhaseAndSide) {
  Me("me", 1, 7, 3);
  struct Case {
    const char* name;
    int32_t sector;
    int32_t flags;
    std::shared_ptr<P::Person> holder;  // the chairman, or the occupant in battle
    bool rallied;
    bool building;
    std::vector<Kind> buttons;
  };
  // The bit 0x800 marks the protected phase and 0x400 the battle. With neither bit set the
  // conquest term decides: with a term the council is being built and has a view button, without
  // one it is still waiting and opens no ring. In another sector the battle's commands are gone,
  // but the government page of a protected council stays.
  const std::vector<Case> cases{
      {"other sector, protected", 2, 0x800, Person("x", "X", 9), false, false, {Kind::view, Kind::goverment}},
      {"other sector, battle", 2, 0x400, Person("x", "X", 9), false, false, {Kind::view}},
      {"building", 1, 0, nullptr, false, true, {Kind::view}},
      {"battle, own guild", 1, 0x400, Person("m", "M", 7), true, false,
       {Kind::view, Kind::defense_support, Kind::gather_defense, Kind::join_assemble}},
      {"battle, other", 1, 0x400, Person("x", "X", 9), false, false,
       {Kind::view, Kind::attack, Kind::gather_attack, Kind::scouting}},
      {"battle, empty seat", 1, 0x400, nullptr, false, false, {Kind::view, Kind::attack, Kind::gather_attack}},
      {"protected, empty seat", 1, 0x800, nullptr, false, false, {Kind::view}},
      {"protected", 1, 0x800, Person("x", "X", 9), false, false, {Kind::view, Kind::goverment}},
      {"waiting to build", 1, 0, nullptr, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::center_council_MapEntity>("center_council", std::string("cc-") + c.name, c.sector, 600, 600);
    e->flags = c.flags;
    // In battle the holder is the occupant and otherwise the chairman. The table has a single
    // holder column, so this picks the field that the phase goes by; the other one stays empty.
    if (c.flags & 0x400) {
      e->occupant = c.holder;
    } else {
      e->chairman = c.holder;
    }
    if (c.building) {
      e->conquer_term = std::make_shared<P::Term>();
      e->conquer_term->start_time = 100;
    }
    // The rallies are kept per guild with the guild id as a text key. "7" is the player's own
    // guild, and one rally of it adds the join button at the end of the ring.
    if (c.rallied) e->assemble_guild_dict["7"] = 1;
    EXPECT_EQ(RingOf<CenterCouncil>(e), c.buttons);
  }
}

TEST_F(KindsTest, CouncilViewAsksForTheSectorsCouncil) {
  auto e = Entity<P::center_council_MapEntity>("center_council", "cc", 1, 600, 600);
  // Protected and with a chairman, so the council has someone to show. The view button then asks
  // the server for the sector's council and doesn't settle for what the record holds.
  e->flags = 0x800;
  e->chairman = Person("x", "X", 9, "RV");
  auto council = Show<CenterCouncil>(e);
  council->Selected(true);
  StepFrames(2);
  TakeCalls();
  TapButton(Kind::view);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/council/information/get"});
  // Only the presence of the field is looked at here, not its value.
  EXPECT_NE(LastBody().find(R"("server_id":)"), std::string::npos) << LastBody();
  EXPECT_EQ(council->NameCard(), "[[]RV] X") << "in peace an owner is not coloured";
}

TEST_F(KindsTest, CouncilNameCardByHolderAndPhase) {
  using Zov::Extension::ToLocalize;
  struct Case {
    const char* name;
    int32_t myGuild;
    int32_t flags;
    std::shared_ptr<P::Person> chairman, occupant;
    std::string card;
  };
  // The battle goes by the occupant and peace by the chairman: in the fifth case guild 9's
  // chairman is there as well, yet the card names the occupant. FF0000 marks a rival or guildless
  // occupant in battle, 89D8FF a mate, and FFBA00 the player even in peace. The council puts a
  // space between tag and name, which the planets don't.
  const std::vector<Case> cases{
      {"nobody", 7, 0x800, nullptr, nullptr, ToLocalize(101596)},
      {"me, joined", 7, 0x800, Person("me", "Me", 7, "AL"), nullptr, "[FFBA00][[]AL] Me"},
      {"me, no guild", 0, 0x800, Person("me", "Me"), nullptr, "[FFBA00]Me"},
      {"guildless, peace", 7, 0x800, Person("x", "X"), nullptr, "X"},
      {"guildless occupant, battle", 7, 0x400, Person("c", "C", 9, "RV"), Person("x", "X"), "[FF0000]X"},
      {"mate occupies, battle", 7, 0x400, nullptr, Person("m", "M", 7, "AL"), "[89D8FF][[]AL] M"},
      {"rival occupies, battle", 7, 0x400, nullptr, Person("r", "R", 9, "RV"), "[FF0000][[]RV] R"},
      {"rival chairs, peace", 7, 0x800, Person("r", "R", 9, "RV"), nullptr, "[[]RV] R"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The player's guild is set anew for each case, since "me, no guild" needs the player outside
    // any guild. The account stays the same, so it is the id that colours the player's own name.
    Me("me", 1, c.myGuild, 3);
    auto e = Entity<P::center_council_MapEntity>("center_council", std::string("cc-") + c.name, 1, 600, 600);
    e->flags = c.flags;
    e->chairman = c.chairman;
    e->occupant = c.occupant;
    EXPECT_EQ(Show<CenterCouncil>(e)->NameCard(), c.card);
  }
}

TEST_F(KindsTest, CouncilBoardNoticeAndShieldFollowThePhase) {
  using Zov::Extension::ToLocalize;
  Me("me", 1, 7, 3);
  // Sets the clock to 40000, in the middle of the conquest term from 39000 to 41000 used below and
  // shortly before the shield's start at 40003.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{40000}));
  const auto term = [](int64_t start, int64_t end) {
    auto t = std::make_shared<P::Term>();
    t->start_time = start;
    t->end_time = end;
    return t;
  };
  // A bare record with no bits and no conquest term is the first phase. It must open the board at
  // once and hang up the notice that the council is waiting to be built.
  auto e = Entity<P::center_council_MapEntity>("center_council", "cc-phase", 1, 600, 600);
  auto council = Show<CenterCouncil>(e);
  ASSERT_TRUE(council->CouncilStatus()) << "the status board opens with the first record";
  auto board = council->CouncilStatus();
  ASSERT_TRUE(council->CouncilNotice());
  EXPECT_EQ(council->CouncilNotice()->labelNotice->text(), ToLocalize(106199)) << "waiting to be built";

  struct Step {
    const char* name;
    int32_t flags;
    std::shared_ptr<P::Term> conquer;
    std::shared_ptr<P::Person> occupant;
    int32_t notice;  // 0: none
  };
  const std::vector<Step> steps{
      {"being built", 0, term(39000, 41000), nullptr, 100698},
      {"battle", 0x400, term(39000, 41000), Person("r", "R", 9, "RV"), 0},
      {"protected, occupied", 0x800, nullptr, Person("r", "R", 9, "RV"), 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // Each step goes to the same structure as a changed copy of the last record, the way an update
    // arrives. The copy leaves the former record untouched, and the fields that decide the phase
    // are written in each step, so nothing of the earlier phase remains in them.
    auto next = std::make_shared<P::center_council_MapEntity>(*e);
    next->flags = step.flags;
    next->conquer_term = step.conquer;
    next->occupant = step.occupant;
    next->chairman = step.flags == 0x800 ? Person("r", "R", 9, "RV") : nullptr;
    council->SetEntity(next, true);
    e = next;
    EXPECT_EQ(council->CouncilStatus(), board) << "one board for the council's life";
    // The protected step has notice 0 in the table but is not free of a notice. It is left out of
    // this branch and looked at after the loop, where an occupied, protected council shows a text
    // of its own.
    if (step.notice == 0 && step.flags != 0x800) {
      EXPECT_FALSE(council->CouncilNotice());
    } else if (step.notice != 0) {
      ASSERT_TRUE(council->CouncilNotice());
      EXPECT_EQ(council->CouncilNotice()->labelNotice->text(), ToLocalize(step.notice));
    }
    // The last step also has an occupant, so this line tells the two apart: the icon goes with the
    // battle bit and not with the occupant.
    EXPECT_EQ(static_cast<bool>(council->StatusIcon()), step.flags == 0x400) << "the occupant's icon in battle";
  }
  ASSERT_TRUE(council->CouncilNotice());
  EXPECT_EQ(council->CouncilNotice()->labelNotice->text(), ToLocalize(103713)) << "protected with an occupant";

  // A shield that starts later shows from its start to its end.
  auto shielded = std::make_shared<P::center_council_MapEntity>(*e);
  // The shield runs from 40003 to 40008 while the clock stands near 40000. It is not shown when
  // the record arrives; after 4 more seconds the clock is near 40004 and it is up, and after
  // another 5 near 40009 and it is down. No new record arrives in between, so the structure has to
  // follow the clock by itself.
  shielded->shield_term = term(40003, 40008);
  council->SetEntity(shielded, true);
  EXPECT_FALSE(council->IsShieldShown());
  RunFor(4.0, 0.25);
  EXPECT_TRUE(council->IsShieldShown());
  RunFor(5.0, 0.25);
  EXPECT_FALSE(council->IsShieldShown());
  // One already over shows nothing.
  auto over = std::make_shared<P::center_council_MapEntity>(*e);
  over->shield_term = term(39000, 39500);
  council->SetEntity(over, true);
  EXPECT_FALSE(council->IsShieldShown());

  // The board and the council are closed together. The reference taken at the start is used to see
  // that the frame itself is no longer open, not merely that the council has forgotten it.
  council->Deactivate();
  StepFrames(2);
  EXPECT_FALSE(council->CouncilStatus());
  EXPECT_FALSE(board->IsOpened()) << "the board closes with the council";
}

TEST_F(KindsTest, TurretByBattleAndSide) {
  Me("me", 1, 7, 3);
  // Shows one turret and returns its ring. The id is put together from sector, flags, occupant and
  // number of rallies, so calls that differ in one of them make different entities.
  const auto turret = [&](int32_t sector, int32_t flags, std::shared_ptr<P::Person> occupant, int32_t rallies = 0) {
    auto e = Entity<P::council_turret_MapEntity>("council_turret", "ct-" + std::to_string(sector) + std::to_string(flags) +
                                                                       (occupant ? occupant->account_id : "-") +
                                                                       std::to_string(rallies),
                                                 sector, 598, 598);
    e->flags = flags;
    e->occupant = std::move(occupant);
    if (rallies) e->assemble_guild_dict["7"] = rallies;
    return RingOf<CouncilTurret>(e);
  };
  EXPECT_EQ(turret(2, 0x400, Person("x", "X", 9)), std::vector<Kind>{Kind::view});
  // Without the battle bit a rival's turret offers nothing but view, even in the player's own
  // sector. The four cases below set 0x400, and there the side decides between support and attack.
  EXPECT_EQ(turret(1, 0, Person("x", "X", 9)), std::vector<Kind>{Kind::view});
  EXPECT_EQ(turret(1, 0x400, Person("me", "Me", 7)),
            (std::vector<Kind>{Kind::view, Kind::defense_support, Kind::gather_defense}));
  EXPECT_EQ(turret(1, 0x400, Person("x", "X", 9)),
            (std::vector<Kind>{Kind::view, Kind::attack, Kind::gather_attack, Kind::scouting}));
  // The guild's rally on the turret adds the join, on either side.
  EXPECT_EQ(turret(1, 0x400, Person("x", "X", 9), 1),
            (std::vector<Kind>{Kind::view, Kind::attack, Kind::gather_attack, Kind::scouting, Kind::join_assemble}));
  EXPECT_EQ(turret(1, 0x400, Person("me", "Me", 7), 1),
            (std::vector<Kind>{Kind::view, Kind::defense_support, Kind::gather_defense, Kind::join_assemble}));
}

TEST_F(KindsTest, TurretNameCardAndIconWhateverThePhase) {
  using Zov::Extension::ToLocalize;
  struct Case {
    const char* name;
    int32_t myGuild;
    std::shared_ptr<P::Person> occupant;
    std::string card;
    std::string icon;
  };
  // The turret colours its occupant in peace too, unlike the council, which leaves a rival
  // uncoloured then. The card puts a space after the tag. An empty turret gets a localized text
  // and no icon.
  const std::vector<Case> cases{
      {"empty", 7, nullptr, ToLocalize(100680), ""},
      {"me, joined", 7, Person("me", "Me", 7, "AL"), "[FFBA00][[]AL] Me", "icon_occupation_me"},
      {"me, no guild", 0, Person("me", "Me"), "[FFBA00]Me", "icon_occupation_me"},
      {"guildless", 7, Person("x", "X"), "[FF0000]X", "icon_occupation_enemy"},
      {"guild mate", 7, Person("m", "M", 7, "AL"), "[89D8FF][[]AL] M", "icon_occupation_guild"},
      {"rival", 7, Person("r", "R", 9, "RV"), "[FF0000][[]RV] R", "icon_occupation_enemy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Me("me", 1, c.myGuild, 3);
    auto e = Entity<P::council_turret_MapEntity>("council_turret", std::string("ct-") + c.name, 1, 598, 598);
    e->occupant = c.occupant;  // peace: no battle bit
    auto turret = Show<CouncilTurret>(e);
    EXPECT_EQ(turret->NameCard(), c.card);
    // Name is the bare nickname without tag or colour code, while NameCard is the text made up for
    // the label. On an empty turret both give the same localized text.
    EXPECT_EQ(turret->Name(), c.occupant ? c.occupant->nickname : ToLocalize(100680));
    if (c.icon.empty()) {
      EXPECT_FALSE(turret->StatusIcon());
    } else {
      ASSERT_TRUE(turret->StatusIcon());
      EXPECT_EQ(turret->StatusIcon()->spriteIcon->spriteName, c.icon);
    }
  }
}

// The barrel's cycle on a fire report: 3 seconds up, 1 second back down,
// then the sweep; a report during the return starts the pose again.
TEST_F(KindsTest, TheTurretControllerFiresReturnsAndSweeps) {
  // The controller is built by hand on a model with a child barrel and is driven through Step with
  // fixed times, so no frame of the running scene is needed. OnRecvAttack is the fire report that
  // starts the cycle.
  auto model = Engine::SceneObject::Create("conclavecannon");
  auto barrel = Engine::SceneObject::Create("cannon");
  barrel->transform()->SetParent(model->transform(), false);
  auto controller = model->AddComponent<CouncilTurretController>();
  controller->cannon = barrel->transform();
  const auto pitch = [&] { return barrel->transform()->localEulerAngles().x; };
  controller->OnRecvAttack();
  // The barrel goes to 20 degrees within the report itself, before a step has run, and the timer
  // is loaded with the 3 seconds of the firing pose.
  EXPECT_NEAR(pitch(), 20.0f, 0.01f);
  EXPECT_FLOAT_EQ(controller->attack_timer, 3.0f);
  // Thirty steps of 0.1 come to 3 seconds only up to float rounding. The pose is therefore still
  // expected after them, and its end is looked for on the step after that.
  for (int i = 0; i < 30; ++i) controller->Step(0.1f, 0.1f);
  EXPECT_NEAR(pitch(), 20.0f, 0.01f) << "the firing pose holds for 3 seconds";
  controller->Step(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(controller->attack_timer, 0.0f);
  // The step that ends the pose starts the return with its full second: none of the step's time is
  // taken off the new timer.
  EXPECT_FLOAT_EQ(controller->headup_timer, 1.0f);
  // Five steps of 0.1 are half of the one-second return, so the barrel has come down from 20 to 10
  // degrees.
  for (int i = 0; i < 5; ++i) controller->Step(0.1f, 0.1f);
  EXPECT_NEAR(pitch(), 10.0f, 0.05f) << "half way back";
  controller->OnRecvAttack();
  EXPECT_NEAR(pitch(), 20.0f, 0.01f) << "a report during the return snaps it up again";
  EXPECT_FLOAT_EQ(controller->attack_timer, 3.0f);
  // The report gave the pose its full 3 seconds again, so the cycle needs 31 steps for the pose,
  // as above, and then 10 for the return. After that the barrel lies at 0.
  for (int i = 0; i < 31; ++i) controller->Step(0.1f, 0.1f);
  for (int i = 0; i < 10; ++i) controller->Step(0.1f, 0.1f);
  EXPECT_NEAR(pitch(), 0.0f, 0.05f);
  // The sweep turns the model about its vertical axis, not the barrel, so the heading is read from
  // the model and compared with the value before the step.
  const float heading = model->transform()->localEulerAngles().y;
  controller->Step(0.5f, 0.5f);
  // Half a second at 6 degrees a second gives 3 degrees. Adding 360 before the remainder keeps the
  // difference positive when the heading passes from just under 360 to just over 0.
  EXPECT_NEAR(std::fmod(model->transform()->localEulerAngles().y - heading + 360.0f, 360.0f), 3.0f, 0.05f)
      << "6 degrees a second";

  // Without a barrel nothing moves.
  auto bare = Engine::SceneObject::Create("bare")->AddComponent<CouncilTurretController>();
  // With no barrel set the report is ignored: the timer stays at 0 and no firing pose starts.
  bare->OnRecvAttack();
  EXPECT_FLOAT_EQ(bare->attack_timer, 0.0f);
  Engine::DestroyImmediate(bare->sceneObject());
  Engine::DestroyImmediate(model);
}

// Frames that add up to the 3 seconds exactly end the firing pose on the
// frame that reaches 0: the barrel is down again one second later.
TEST_F(KindsTest, AFrameEndingTheFiringPoseExactlyBringsTheBarrelDown) {
  // Frames of 0.5, 1 and 3 seconds are exact in floating point, so the timer lands on 0 itself
  // after 6, 3 and 1 steps. The steps of 0.1 in the test before don't give that case.
  for (const float frame : {0.5f, 1.0f, 3.0f}) {
    SCOPED_TRACE(frame);
    auto model = Engine::SceneObject::Create("conclavecannon");
    auto barrel = Engine::SceneObject::Create("cannon");
    barrel->transform()->SetParent(model->transform(), false);
    auto controller = model->AddComponent<CouncilTurretController>();
    controller->cannon = barrel->transform();
    controller->OnRecvAttack();
    for (float t = 0.0f; t < 3.0f; t += frame) controller->Step(frame, frame);
    EXPECT_FLOAT_EQ(controller->attack_timer, 0.0f);
    // The return must begin on the very frame that reaches 0. If only a timer below 0 counted as
    // finished, the barrel would stay up and the four quarter seconds below would not bring it
    // down.
    EXPECT_FLOAT_EQ(controller->headup_timer, 1.0f) << "the return starts";
    for (int i = 0; i < 4; ++i) controller->Step(0.25f, 0.25f);
    EXPECT_NEAR(barrel->transform()->localEulerAngles().x, 0.0f, 0.05f) << "3 s plus 1 s: the barrel is down";
    Engine::DestroyImmediate(model);
  }
}

TEST_F(KindsTest, OccupationPlanetByWarAndAlliance) {
  Me("me", 1, 7, 3);
  // Two planets that differ in IS_TRADE, which alone adds the trade button to the ring in peace.
  // The rows are cleared in TearDown.
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p_trade","IS_TRADE":1,"X":100,"Y":100},{"KEY":"p_plain","IS_TRADE":0,"X":200,"Y":200}])", false));
  // Owner and occupant are given the same guild, so the side doesn't depend on which of the two
  // the planet looks at. The flags and the occupied mark are passed separately because they can
  // contradict each other.
  const auto planet = [&](const std::string& key, int32_t flags, bool occupied, int32_t ownerGuild) {
    auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-" + key + std::to_string(flags) +
                                                                              std::to_string(ownerGuild),
                                                    1, 100, 100);
    e->planet_key = key;
    e->flags = flags;
    e->occupied = occupied;
    e->owner = Person("o", "O", ownerGuild);
    e->occupant = Person("o", "O", ownerGuild);
    return RingOf<OccupationPlanet>(e);
  };
  EXPECT_EQ(planet("p_trade", 0, true, 9), (std::vector<Kind>{Kind::view, Kind::trade, Kind::trade_list}));
  EXPECT_EQ(planet("p_plain", 0, true, 9), (std::vector<Kind>{Kind::view, Kind::trade_list}));
  // 0x1000 is the war bit, and it counts only while the planet isn't occupied. Guild 7 is the
  // player's own and gets the defending commands, guild 9 the attacking ones.
  EXPECT_EQ(planet("p_plain", 0x1000, false, 7),
            (std::vector<Kind>{Kind::view, Kind::defense_support, Kind::gather_defense}));
  EXPECT_EQ(planet("p_plain", 0x1000, false, 9),
            (std::vector<Kind>{Kind::view, Kind::attack, Kind::gather_attack, Kind::scouting}));
  // An occupied planet is out of the war whatever its bits say.
  EXPECT_EQ(planet("p_plain", 0x1000, true, 9), (std::vector<Kind>{Kind::view, Kind::trade_list}));
}

TEST_F(KindsTest, AnOccupationPlanetIsShieldedUnlessFoughtOver) {
  Me("me", 1, 7, 3);
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-shield", 1, 100, 100);
  auto planet = Show<OccupationPlanet>(e);
  // A fresh record with no bits set is already shielded: the shield is the planet's normal state,
  // and the war takes it away.
  EXPECT_TRUE(planet->IsShieldShown());
  EXPECT_FALSE(planet->CouncilStatus()) << "no conquest term, no board";
  EXPECT_EQ(planet->NameCard(), "") << "nobody occupies it";

  // The war is sent as a changed copy to the same structure. It has to lower the shield, bring up
  // the occupant's icon and, because the record now has a conquest term, open the board.
  auto war = std::make_shared<P::occupation_planet_MapEntity>(*e);
  war->flags = 0x1000;
  war->occupant = Person("r", "R", 9, "RV");
  war->occupant->guild_name = "Rivals";
  war->conquer_term = std::make_shared<P::Term>();
  war->conquer_term->start_time = 100;
  war->conquer_term->end_time = 200;
  planet->SetEntity(war, true);
  EXPECT_FALSE(planet->IsShieldShown());
  ASSERT_TRUE(planet->StatusIcon());
  EXPECT_EQ(planet->StatusIcon()->spriteIcon->spriteName, "icon_occupation_enemy");
  EXPECT_TRUE(planet->CouncilStatus());
  // The occupation planet's card names the occupant's guild and not the person: the tag, a space
  // and the guild's full name, with no colour code even in war.
  EXPECT_EQ(planet->NameCard(), "[[]RV] Rivals");

  // Starts from the war record, so the war bit and the occupant are still set. The occupied mark
  // must win over the bit: the shield is back and the icon gone, and without its term the board is
  // closed.
  auto held = std::make_shared<P::occupation_planet_MapEntity>(*war);
  held->occupied = true;  // the war bit stays, but the planet is taken
  held->conquer_term = nullptr;
  planet->SetEntity(held, true);
  EXPECT_TRUE(planet->IsShieldShown());
  EXPECT_FALSE(planet->StatusIcon());
  EXPECT_FALSE(planet->CouncilStatus());
  planet->Deactivate();
  EXPECT_FALSE(planet->IsShieldShown());
}

TEST_F(KindsTest, SmallKinds) {
  // The rebel station: one button that keeps the ring open, no name line.
  auto rebel = Show<RevolutionStation>(Entity<P::revolution_station_MapEntity>("revolution_station", "rs", 1, 5, 5));
  // The fixture writes a shortcut as "node", its name and its values. This button runs one without
  // extra values, and the ring is read again after the tap because this command leaves it open.
  rebel->Selected(true);
  StepFrames(2);
  EXPECT_EQ(Ring(), std::vector<Kind>{Kind::revolution});
  TapButton(Kind::revolution);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiEventRebelStrikesBack"});
  EXPECT_EQ(Ring(), std::vector<Kind>{Kind::revolution});
  EXPECT_EQ(rebel->NameCard(), "");
  EXPECT_EQ(rebel->Level(), 0);
  rebel->Selected(false);
  StepFrames(2);

  // The guild flag: a radius of 3 that blocks nothing, no ring.
  Zov::Data::Source::GuildFlag entry;
  // The text starts with a colour code on purpose. The label must not hold that code in a form it
  // would obey, which is what the search for "[FF0000]" looks for below.
  entry.x_pos = 10, entry.y_pos = 11, entry.flag_key = 2, entry.flag_desc = "[FF0000]meet here";
  auto flag = Show<GuildFlag>(std::make_shared<P::guildflag_MapEntity>(entry));
  EXPECT_EQ(flag->Radius(), 3);
  // The first cell asked about is the flag's own. A flag stands on the map without claiming
  // ground, so even that cell counts as free in spite of the radius of 3.
  EXPECT_FALSE(flag->CheckOverlap({{10, 11}, {11, 12}}));
  flag->Selected(true);
  StepFrames(2);
  EXPECT_TRUE(Ring().empty());
  ASSERT_TRUE(flag->Card());
  // The flag's key 2 appears in the sprite's name as two digits.
  EXPECT_EQ(flag->Card()->spriteGuildMark->spriteName, "icon_bookmark_alliance_02");
  EXPECT_EQ(flag->Card()->labelDesc->text().find("[FF0000]"), std::string::npos) << "a member's text stays text";
  auto card = flag->Card();
  // The same record is given again, as happens on an update. The card must be kept, since opening
  // another would leave two cards on one flag.
  flag->SetEntity(flag->EntityData(), true);
  EXPECT_EQ(flag->Card(), card) << "the card opens once";
  flag->Deactivate();
  StepFrames(2);
  EXPECT_FALSE(card->IsOpened());
}

// A flag's card asks for a translation on a tap; the card goes back to the
// HUD root's pool with its flag, and the next flag's card is that same
// frame. A translation answered after that belongs to the first flag only.
TEST_F(KindsTest, AGuildFlagsLateTranslationLandsOnItsEntryNotOnTheNextFlagsCard) {
  // A reference to the seam itself, so assigning to it replaces the translation service for the
  // game's code as well. The former value is put back at the end of the test.
  auto& translate = Hud::HudSeams().Translate;
  const auto saved = translate;
  std::vector<std::function<void(const std::string&)>> answers;
  // The request is only stored, not answered. This lets the test choose when the translation
  // arrives, before or after the card has changed hands.
  translate = [&](const std::string&, std::function<void(const std::string&)> done) {
    answers.push_back(std::move(done));
  };
  auto firstEntity = FlagRecord(10, 11, 2, "meet here");
  auto flag = ShowFlagAndTapTranslate(firstEntity);
  auto card = flag->Card();
  ASSERT_TRUE(card);
  ASSERT_EQ(answers.size(), 1u);

  // Answered while the card shows its flag: shown, kept, buttons swapped.
  answers[0]("treffen hier");
  EXPECT_EQ(card->labelDesc->text(), "treffen hier");
  EXPECT_EQ(firstEntity->Translated(), "treffen hier");
  EXPECT_FALSE(card->buttonTranslate->sceneObject()->activeSelf());
  EXPECT_TRUE(card->buttonOriginal->sceneObject()->activeSelf());
  Tap3d(card->buttonOriginal);
  EXPECT_EQ(card->labelDesc->text(), "meet here");

  // Asked again, once the first translation was forgotten, and answered
  // after the flag left and another took its card.
  firstEntity->GuildFlag.translated.clear();
  Tap3d(card->buttonTranslate);
  ASSERT_EQ(answers.size(), 2u);
  auto otherCard = NextFlagsCard(flag);
  ASSERT_TRUE(otherCard);
  // The second answer arrives after the card has gone to another flag. The label and the buttons
  // must stay those of the new flag, while the text is still stored with the entry that asked for
  // it.
  answers[1]("treffen hier");
  EXPECT_EQ(otherCard->labelDesc->text(), "hold the line");
  EXPECT_TRUE(otherCard->buttonTranslate->sceneObject()->activeSelf());
  EXPECT_FALSE(otherCard->buttonOriginal->sceneObject()->activeSelf());
  EXPECT_EQ(firstEntity->Translated(), "treffen hier") << "the entry still keeps its translation";
  translate = saved;
}

// A card shown again, for a new record of its flag or from the pool for
// another flag, starts on the untranslated text with the translate button;
// a translation stored on the entry shows at once, with no second request.
TEST_F(KindsTest, AGuildFlagCardShownAgainStartsUntranslatedAndReusesTheStoredTranslation) {
  auto& translate = Hud::HudSeams().Translate;
  const auto saved = translate;
  int asked = 0;
  // Here the service answers inside the request, so a tap shows the translation at once, and the
  // counter tells whether a text came from the service or from the entry.
  translate = [&](const std::string&, std::function<void(const std::string&)> done) {
    ++asked;
    done("treffen hier");
  };
  // Writes the two buttons' visibility as one string, such as "translate -" or "- original". One
  // comparison then also catches both showing at once or neither.
  const auto buttons = [](const Ref<Hud::UiFieldGuildFlag>& c) {
    return std::string(c->buttonTranslate->sceneObject()->activeSelf() ? "translate" : "-") + " " +
           (c->buttonOriginal->sceneObject()->activeSelf() ? "original" : "-");
  };
  auto firstEntity = FlagRecord(10, 11, 2, "meet here");
  auto flag = ShowFlagAndTapTranslate(firstEntity);
  auto card = flag->Card();
  ASSERT_TRUE(card);
  ASSERT_EQ(asked, 1);
  EXPECT_EQ(buttons(card), "- original");

  // A new record of the same flag at the same place.
  auto again = FlagRecord(10, 11, 2, "meet here");
  again->GuildFlag.translated = "treffen hier";
  flag->SetEntity(again, true);
  StepFrames(2);
  EXPECT_EQ(card->labelDesc->text(), "meet here");
  EXPECT_EQ(buttons(card), "translate -") << "the buttons follow the text the card shows";
  Tap3d(card->buttonTranslate);
  EXPECT_EQ(asked, 1) << "the stored translation is shown without asking again";
  EXPECT_EQ(card->labelDesc->text(), "treffen hier");
  EXPECT_EQ(buttons(card), "- original");

  // The card back in the pool and handed to another flag.
  auto otherCard = NextFlagsCard(flag);
  ASSERT_TRUE(otherCard);
  // The comparison is on the frame itself, which makes sure that a card used before is looked at.
  // On a newly made card the fresh text and buttons would prove nothing.
  EXPECT_EQ(otherCard.Get(), card.Get()) << "the pooled frame serves the next flag";
  EXPECT_EQ(otherCard->labelDesc->text(), "hold the line");
  EXPECT_EQ(buttons(otherCard), "translate -");
  translate = saved;
}

// Each kind draws from its own bundle; a template that carries the turn
// marker faces a random way, drawn again for every placed instance.
TEST_F(KindsTest, TemplatesComeFromTheKindsBundleAndMarkedOnesTurn) {
  using Seams = Object::FieldObjectSeams;
  auto& take = Object::FieldObjectSeamsOf().TakePooled;
  const auto saved = take;
  std::vector<std::string> asked;
  std::vector<Ref<Engine::SceneObject>> made;
  // Records the bundle and name of each template taken and builds an empty model for it. Only the
  // rebel station's model gets the turn marker, so the flag serves as the case without one.
  take = [&](const std::string& bundle, const std::string& name) -> std::optional<Seams::Taken> {
    asked.push_back(bundle + "/" + name);
    auto model = Engine::SceneObject::Create(name);
    if (name == "event_npc_rebelforces") model->AddComponent<RotateNpc>();
    made.push_back(model);
    Seams::Taken taken;
    taken.object = model;
    taken.instantiated = true;
    return taken;
  };
  // The turn is drawn from the engine's random numbers. A fixed seed gives the same turn in each
  // run, so the comparison with the unturned rotation can't fail by chance.
  Engine::Random::InitState(7);
  auto rebel = Show<RevolutionStation>(Entity<P::revolution_station_MapEntity>("revolution_station", "rs", 1, 5, 5));
  Zov::Data::Source::GuildFlag entry;
  entry.x_pos = 10, entry.y_pos = 11, entry.flag_key = 2;
  auto flag = Show<GuildFlag>(std::make_shared<P::guildflag_MapEntity>(entry));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "fieldobjects/event_npc_rebelforces");
  // The flag's model is an effect named after its key, 2 written as two digits, and it comes from
  // the effects bundle and not from the one for field objects.
  EXPECT_EQ(asked[1], "effects_prefabs/fx_field_bookmark_alliance_02");
  EXPECT_TRUE(rebel->IsRotatable);
  EXPECT_FALSE(flag->IsRotatable);
  const auto turned = made[0]->transform()->localRotation();
  EXPECT_NE(turned, Engine::Quaternion::identity());
  EXPECT_EQ(made[1]->transform()->localRotation(), Engine::Quaternion::identity());
  // The same template again is the same instance, not turned again.
  rebel->SetEntity(Entity<P::revolution_station_MapEntity>("revolution_station", "rs", 1, 6, 6), true);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(made[0]->transform()->localRotation(), turned);
  for (auto& model : made) Engine::DestroyImmediate(model);
  take = saved;
}

// Enemy camps on a model with damage bands: the band's effect plays while
// the hit points stay in it, and the camp leaves with its end effect.
class CampEffectsTest : public KindsTest {
 protected:
  // Replaces the display's effects and the pool of models after the fixture is up, and loads two
  // enemy groups. "fcamp_01" is drawn with a model that has damage bands and "acamp_01" with one
  // that has none; a test picks its model through the group on the record.
  void SetUp() override {
    KindsTest::SetUp();
    ZovTest::InstallPooledEffects(played, pools_, 4);
    ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(
        R"([{"KEY":"fcamp_01","LEVEL":4,"_NAME":0,"PREFAB":"camp_banded"},
            {"KEY":"acamp_01","LEVEL":6,"_NAME":0,"PREFAB":"camp_plain"}])",
        false));
    saved_ = Object::FieldObjectSeamsOf().TakePooled;
    Object::FieldObjectSeamsOf().TakePooled = [this](const std::string&, const std::string& name)
        -> std::optional<Object::FieldObjectSeams::Taken> {
      auto model = Engine::SceneObject::Create(name);
      if (name == "camp_banded") {
        auto info = model->AddComponent<Object::EffectInfo>();
        // Each band is a percentage of hit points and the effect to play from there up. 100
        // percent gives fx_full, anything from 50 to below 100 gives fx_smoke, and less than 50
        // gives fx_fire.
        info->HPEffectList = {{100.0f, "fx_full"}, {50.0f, "fx_smoke"}, {0.0f, "fx_fire"}};
        info->Disappearance = "fx_fade";
      }
      models_.push_back(model);
      Object::FieldObjectSeams::Taken taken;
      taken.object = model;
      taken.instantiated = true;
      return taken;
    };
  }
  void TearDown() override {
    // The model seam gets its former value before the models are destroyed, and the effect pools
    // are emptied before the fixture's own TearDown takes the scene apart.
    Object::FieldObjectSeamsOf().TakePooled = saved_;
    for (auto& model : models_) Engine::DestroyImmediate(model);
    Zov::Table::Manager::enemy_group.dicData.Clear();
    pools_.clear();
    KindsTest::TearDown();
  }
  // Hides the fixture's member of the same name. SetUp hands this one to the recorder, so in these
  // tests `played` holds the effects asked for without a call to RecordPlayedEffects.
  std::vector<std::string> played;

 private:
  decltype(Object::FieldObjectSeams::TakePooled) saved_;
  std::vector<Ref<Engine::SceneObject>> models_;
  ZovTest::PooledEffectPools pools_;
};

TEST_F(CampEffectsTest, TheDamageBandsEffectPlaysOncePerBand) {
  // With a maximum of 1000 the hit points divided by 10 are the percentage that the bands are
  // compared with.
  const auto campAt = [](int32_t hp) {
    auto e = Entity<P::free_camp_MapEntity>("free_camp", "fc-1", 1, 4, 4);
    e->enemy_group = "fcamp_01";
    e->max_hp = 1000;
    e->current_hp = hp;
    return e;
  };
  auto camp = Show<FreeCamp>(campAt(1000));
  EXPECT_EQ(camp->Level(), 4);
  // A reverse search limited to position 0 finds the code only at the very start, so this asks
  // whether the card begins with the colour FE6161.
  EXPECT_EQ(camp->NameCard().rfind("[FE6161]", 0), 0u);
  EXPECT_EQ(camp->AudioKeyTouch(), 304004);
  EXPECT_EQ(camp->HPEffectName(), "fx_full") << "full hit points reach the first band";
  struct Step {
    int32_t hp;
    std::string effect;
    size_t played;
  };
  // The count includes the fx_full played when the camp was shown. 900 is 90 percent and enters
  // the smoke band as the second effect; 600 is 60 percent and stays in it, so still two; 100 is
  // 10 percent and brings fx_fire as the third.
  for (const Step& step : std::vector<Step>{{900, "fx_smoke", 2}, {600, "fx_smoke", 2}, {100, "fx_fire", 3}}) {
    SCOPED_TRACE(step.hp);
    camp->SetEntity(campAt(step.hp), true);
    EXPECT_EQ(camp->HPEffectName(), step.effect);
    EXPECT_EQ(played.size(), step.played) << "a new effect only when the band changes";
  }
  camp->Deactivate();
  EXPECT_EQ(camp->HPEffectName(), "");
}

// The ships of an event camp's model fire while a battle is on over the
// camp, and hold fire when it ends.
TEST_F(CampEffectsTest, AnEventCampsShipsFireThroughItsBattle) {
  auto e = Entity<P::event_camp_MapEntity>("event_camp", "ec-ships", 1, 4, 4);
  e->enemy_group = "acamp_01";
  e->max_hp = 100;
  e->current_hp = 100;
  auto camp = Show<EventCamp>(e);
  std::vector<Ref<Object::Fleet::FieldShip>> ships;
  // The ships are hung under the camp by hand, because the model made in SetUp has none.
  for (const char* name : {"ship_a", "ship_b"}) {
    auto ship = Engine::SceneObject::Create(name);
    ship->transform()->SetParent(camp->transform(), false);
    ships.push_back(ship->AddComponent<Object::Fleet::FieldShip>());
  }
  // Gives the record again now that the ships are in place. When Show set it the first time they
  // didn't exist yet, so the camp could not have found them then.
  camp->SetEntity(std::make_shared<P::event_camp_MapEntity>(*e), true);
  camp->OnStartBattle();
  EXPECT_TRUE(camp->IsInBattleState());
  for (const auto& ship : ships) EXPECT_TRUE(ship->IsFiring());
  camp->OnEndBattle();
  EXPECT_FALSE(camp->IsInBattleState());
  for (const auto& ship : ships) EXPECT_FALSE(ship->IsFiring());
}

TEST_F(CampEffectsTest, ACampLeavesWithItsEndEffect) {
  // A model without effect settings explodes with the default effect.
  auto plain = Entity<P::free_camp_MapEntity>("free_camp", "fc-plain", 1, 4, 4);
  // The group "acamp_01" belongs to the model without effect settings, whatever the kind of camp.
  // That is how a free camp gets to the default destruction here.
  plain->enemy_group = "acamp_01";
  plain->max_hp = 10;
  plain->current_hp = 0;
  auto camp = Show<FreeCamp>(plain);
  EXPECT_EQ(camp->HPEffectName(), "") << "no bands, no damage effect";
  camp->Destroy(plain);
  EXPECT_EQ(played, std::vector<std::string>{FreeCamp::kDefaultDestruction});

  // An event camp that vanishes with hit points left fades out; one beaten
  // explodes.
  const auto eventCamp = [](const std::string& id, int64_t hp) {
    auto e = Entity<P::event_camp_MapEntity>("event_camp", id, 1, 4, 4);
    e->enemy_group = "fcamp_01";
    e->level = 9;
    e->max_hp = 100;
    e->current_hp = hp;
    e->sub_type = "invasion_fleet";
    return e;
  };
  auto vanished = eventCamp("ec-1", 40);
  auto left = Show<EventCamp>(vanished);
  // The key of the battle limit is the record's sub type in capitals, not the entity's type.
  EXPECT_EQ(left->BattleLimitTableKey(), "INVASION_FLEET");
  // Showing the camp has already played its band's effect. The list is emptied so that only what
  // Destroy plays is compared.
  played.clear();
  // With 40 of 100 hit points left the camp was not beaten, so it goes with the model's own
  // Disappearance effect. The camp below has 0 left and explodes.
  left->Destroy(vanished);
  EXPECT_EQ(played, (std::vector<std::string>{"fx_fade"}));
  auto beaten = eventCamp("ec-2", 0);
  auto lost = Show<EventCamp>(beaten);
  played.clear();
  lost->Destroy(beaten);
  EXPECT_EQ(played, std::vector<std::string>{FreeCamp::kDefaultDestruction})
      << "the banded model keeps the default destruction";
}

// A fight over a camp: its card keeps the level badge without the name and
// hides the hit-point gauge; the event camp's badge is the record's level.
TEST_F(KindsTest, ACampsBattleCardShowsItsLevelWithoutNameOrGauge) {
  // The camps lie at (4, 4) and (6, 6) near the opened zone of sector 1. Without an opened sector
  // their HUDs would not show and there would be no card to compare.
  OpenSectorOne();
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY":"grp_fight","LEVEL":4,"_NAME":101661}])", false));
  auto free = Entity<P::free_camp_MapEntity>("free_camp", "fc-fight", 1, 4, 4);
  free->enemy_group = "grp_fight";
  free->max_hp = 1000;
  free->current_hp = 250;
  auto event = Entity<P::event_camp_MapEntity>("event_camp", "ec-fight", 1, 6, 6);
  event->enemy_group = "grp_fight";
  event->max_hp = 1000;
  event->current_hp = 250;
  event->level = 9;
  struct Case {
    std::shared_ptr<P::MapEntity> record;
    std::function<Ref<Object::FixedFieldObjectBase>()> show;
    std::string level;
  };
  // Both kinds are returned as their common base, so one loop can run the same steps on them. The
  // expected levels come from different places: 4 from the enemy group's row for the free camp and
  // 9 from the record for the event camp, though both use the same row.
  const std::vector<Case> cases{
      {free, [this, free] { return Ref<Object::FixedFieldObjectBase>(Show<FreeCamp>(free)); }, "4"},
      {event, [this, event] { return Ref<Object::FixedFieldObjectBase>(Show<EventCamp>(event)); }, "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record->id);
    auto camp = c.show();
    auto hud = camp->CurrentHud();
    ASSERT_TRUE(hud);
    // The gauge and the name have to be visible before the fight. Otherwise their absence
    // afterwards would say nothing about the battle.
    ASSERT_TRUE(hud->widgetGauge->sceneObject()->activeSelf());
    ASSERT_TRUE(hud->widgetName->sceneObject()->activeSelf());
    // The battle names the camp by its id as the defender. The refresh then has to turn the
    // existing card into the battle card, so the HUD is compared with the one from before.
    FightOver(c.record->id);
    camp->RefreshHud();
    ASSERT_EQ(camp->CurrentHud(), hud);
    EXPECT_FALSE(hud->widgetGauge->sceneObject()->activeSelf()) << "no gauge in the fight";
    EXPECT_FALSE(hud->widgetName->sceneObject()->activeSelf()) << "no name";
    EXPECT_TRUE(hud->widgetLevel->sceneObject()->activeSelf());
    EXPECT_EQ(hud->labelLevel->text(), c.level);
  }
  Zov::Table::Manager::enemy_group.dicData.Clear();
}

TEST_F(KindsTest, HostileTargetsOpenTheirPopupNotARing) {
  auto& openInfo = Object::StructureSeams().OpenHostileInfo;
  const auto saved = openInfo;
  std::vector<std::string> popups;
  // Writes down the cell of each target and returns an empty reference, as if no popup had come
  // up. The structure has to cope with that and still must not fall back to a ring.
  openInfo = [&](const Object::HostileTargetInfo& info) {
    popups.push_back(std::to_string(info.position.LocationInSector.x) + ":" +
                     std::to_string(info.position.LocationInSector.y));
    return Ref<Zov::Scene::Ui::PopupContent>();
  };
  auto monster = Show<Monster>(Entity<P::monster_MapEntity>("monster", "m-1", 1, 3, 3));
  monster->Selected(true);
  StepFrames(2);
  EXPECT_TRUE(Ring().empty());
  EXPECT_FALSE(monster->OpenedCommand());
  EXPECT_EQ(popups, std::vector<std::string>{"3:3"}) << "the information popup opens for the monster";
  // The sound is compared with the monster's own key, so exactly one sound was played, although
  // the touch opened a popup and not a ring.
  EXPECT_EQ(sounds, std::vector<int32_t>{monster->AudioKeyTouch()}) << "the touch sound still plays";
  monster->Selected(false);
  StepFrames(2);

  sounds.clear();
  auto camp = Show<FreeCamp>(Entity<P::free_camp_MapEntity>("free_camp", "fc-1", 1, 4, 4));
  camp->Selected(true);
  StepFrames(2);
  EXPECT_TRUE(Ring().empty());
  EXPECT_EQ(popups, (std::vector<std::string>{"3:3", "4:4"}));
  EXPECT_EQ(sounds, std::vector<int32_t>{304004});
  openInfo = saved;
}

// The monster keeps the clip animation of the model drawing it and holds
// every clip where the model's default clip ends (at 0 where the model names
// no clip it has); a model without one leaves it none.
TEST_F(KindsTest, AMonsterHoldsItsModelsClipsWhereTheDefaultClipEnds) {
  using Seams = Object::FieldObjectSeams;
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(
      R"([{"KEY":"m_idle","LEVEL":3,"_NAME":0,"PREFAB":"monster_idle"},
          {"KEY":"m_unnamed","LEVEL":3,"_NAME":0,"PREFAB":"monster_unnamed"},
          {"KEY":"m_still","LEVEL":3,"_NAME":0,"PREFAB":"monster_still"}])",
      false));
  // Models as the bundle lays them out: the animation, its clips beside it.
  auto model = [](const std::string& name, const std::string& defaultClip) {
    Engine::TemplateBuilder b(name);
    if (!defaultClip.empty() || name == "monster_unnamed") {
      b.Add<Engine::Animation>({{"clip", defaultClip}})
          .Add<Engine::AnimationClip>({{"clipName", "idle"}, {"length", 2.5}, {"loop", true}})
          .Add<Engine::AnimationClip>({{"clipName", "attack"}, {"length", 1.0}});
    }
    return b.Make();
  };
  std::map<std::string, std::shared_ptr<Engine::Template>> templates = {
      {"monster_idle", model("monster_idle", "idle")},
      {"monster_unnamed", model("monster_unnamed", "roar")},
      {"monster_still", model("monster_still", "")}};
  auto& take = Object::FieldObjectSeamsOf().TakePooled;
  const auto saved = take;
  std::vector<Ref<Engine::SceneObject>> made;
  // Models are made from the template that the enemy group's PREFAB column names. An unknown name
  // would throw in the lookup, and the list of models made tells how often the monster changed its
  // model.
  take = [&](const std::string&, const std::string& name) -> std::optional<Seams::Taken> {
    made.push_back(templates.at(name)->Instantiate());
    Seams::Taken taken;
    taken.object = made.back();
    taken.instantiated = true;
    return taken;
  };
  auto entity = Entity<P::monster_MapEntity>("monster", "m-1", 1, 3, 3);
  entity->enemy_group = "m_idle";
  auto monster = Show<Monster>(entity);
  ASSERT_EQ(made.size(), 1u);
  auto anim = monster->IdleAnim();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->sceneObject(), made[0]) << "the model's own animation";
  ASSERT_EQ(anim->states().size(), 2u);
  // Both states must stand at 2.5, the end of the default clip idle. That holds for attack too,
  // although that clip is only 1 second long.
  for (const auto& state : anim->states()) EXPECT_FLOAT_EQ(state.time, 2.5f) << state.name;

  struct Case {
    const char* group;
    bool hasAnimation;
  };
  for (const Case& c : {Case{"m_unnamed", true}, Case{"m_still", false}}) {
    SCOPED_TRACE(c.group);
    // The monster keeps its id and gets another enemy group, which means another prefab. The count
    // of models goes from 1 to 2 and then to 3, and the animation kept from the former model must
    // not outlive the change.
    auto next = Entity<P::monster_MapEntity>("monster", "m-1", 1, 3, 3);
    next->enemy_group = c.group;
    monster->SetEntity(next, true);
    ASSERT_EQ(made.size(), c.hasAnimation ? 2u : 3u) << "a new model for the new group";
    EXPECT_EQ(static_cast<bool>(monster->IdleAnim()), c.hasAnimation);
    if (!c.hasAnimation) continue;
    anim = monster->IdleAnim();
    EXPECT_EQ(anim->sceneObject(), made.back());
    ASSERT_EQ(anim->states().size(), 2u);
    // The default clip "roar" isn't one of the model's clips, so there is no end to stand at and
    // the states are held at 0.
    for (const auto& state : anim->states()) EXPECT_FLOAT_EQ(state.time, 0.0f) << state.name;
  }
  for (auto& object : made) Engine::DestroyImmediate(object);
  take = saved;
  Zov::Table::Manager::enemy_group.dicData.Clear();
}

TEST_F(KindsTest, ResourcePlanetSoundsByResourceAndOccupant) {
  auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-s", 1, 5, 6);
  e->resource_type = "gas";
  auto planet = Show<ResourcePlanet>(e);
  planet->Selected(true);
  StepFrames(2);
  EXPECT_EQ(sounds, std::vector<int32_t>{304010}) << "a free planet";
  planet->Selected(false);
  // The record is changed in place, with no new SetEntity. The sound on the next touch has to
  // follow, so the structure looks at the occupant when it is touched and not when it was shown.
  e->occupant = Person("x", "X", 9);
  planet->Selected(true);
  StepFrames(2);
  EXPECT_EQ(sounds.back(), 304021) << "an occupied planet";
  auto view = RingButton(Kind::view);
  ASSERT_TRUE(view);
}

TEST_F(KindsTest, OverlapCoversTheFootprint) {
  auto e = Entity<P::station_MapEntity>("station", "s", 1, 10, 20);
  e->entity_size = 2;
  auto station = Show<FixedFieldObject<P::station_MapEntity>>(e);
  // A size of 2 at (10, 20) covers x 10 to 11 and y 20 to 21. The far corner (11, 21) is inside;
  // the three cells below lie one step past the right edge, one step before the left edge and one
  // step past the end in y.
  EXPECT_TRUE(station->CheckOverlap({{11, 21}}));
  EXPECT_FALSE(station->CheckOverlap({{12, 20}, {9, 20}, {10, 22}}));
}

}  // namespace
}  // namespace StructuresTest

namespace StructuresTest {
namespace {

TEST_F(KindsTest, GuildBuildingByKindStateAndRelation) {
  Me("me", 1, 7, 4);
  // One row for each kind of building that the cases name: 1 is the fortress, 2 the storage, 3 the
  // dock and 4 the mine. The kind isn't set on the record, so the ring has to find it through the
  // building's key.
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(
      R"([{"KEY":1001,"KIND":1,"HP":100},{"KEY":2001,"KIND":2,"HP":100},{"KEY":3001,"KIND":3,"HP":100},
          {"KEY":4001,"KIND":4,"HP":100}])",
      false));
  // The last three fields have defaults, so the plain cases can leave them out: no control centre,
  // no occupant and no rallies.
  struct Case {
    const char* name;
    int32_t sector;
    int32_t key;
    int32_t ownerGuild;
    int32_t flags;
    std::vector<Kind> buttons;
    bool controlCentre = false;  // the player's, which rallies need
    int32_t occupantGuild = 0;
    int32_t rallies = 0;  // the player's guild's on the building
  };
  // The flags give the state: 16 is finished, 1 being built, 2 taken, 4 in need of repair, and 0
  // not started. A taken building turns the sides round: the own guild attacks its fortress, and
  // the guild that holds an enemy's sends ships to it. The gather commands appear only with a
  // control centre.
  const std::vector<Case> cases{
      {"another sector", 2, 1001, 7, 16, {Kind::view}},
      {"own fortress being built", 1, 1001, 7, 1, {Kind::view, Kind::status, Kind::build}},
      {"own fortress", 1, 1001, 7, 16, {Kind::view, Kind::status, Kind::defense_support}},
      {"own fortress taken", 1, 1001, 7, 2, {Kind::status, Kind::attack}},
      {"own fortress to repair", 1, 1001, 7, 4, {Kind::view, Kind::status, Kind::repair}},
      {"own storage", 1, 2001, 7, 16, {Kind::view, Kind::status, Kind::resorce_save, Kind::resorce_return}},
      {"own dock", 1, 3001, 7, 16, {Kind::view, Kind::status, Kind::repair_ship}},
      {"own mine, not started", 1, 4001, 7, 0, {Kind::view, Kind::status, Kind::build}},
      {"own mine", 1, 4001, 7, 16, {Kind::view, Kind::status, Kind::mining}},
      {"enemy fortress", 1, 1001, 9, 16, {Kind::status, Kind::attack, Kind::scouting}},
      {"enemy storage", 1, 2001, 9, 16, {Kind::view}},
      {"own fortress taken, with a control centre", 1, 1001, 7, 2, {Kind::status, Kind::attack, Kind::gather_attack},
       true},
      {"enemy fortress, with a control centre and a rally", 1, 1001, 9, 16,
       {Kind::status, Kind::attack, Kind::gather_attack, Kind::scouting, Kind::join_assemble}, true, 0, 1},
      {"enemy fortress the guild has taken", 1, 1001, 9, 2, {Kind::status, Kind::ship_support}, false, 7},
      {"enemy fortress the guild has taken, with a control centre and a rally", 1, 1001, 9, 2,
       {Kind::status, Kind::ship_support, Kind::gather_ship, Kind::join_assemble}, true, 7, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::guild_building_MapEntity>("guild_building", std::string("gb-") + c.name, c.sector, 40, 40);
    e->owner = Person("o", "O", c.ownerGuild);
    e->flags = c.flags;
    e->guild_building_info = std::make_shared<P::GuildBuildingEntityInfo>();
    e->guild_building_info->guild_building_key = std::to_string(c.key);
    if (c.occupantGuild) e->occupant = Person("x", "X", c.occupantGuild);
    if (c.rallies) e->assemble_guild_dict["7"] = c.rallies;
    // The control centre belongs to the player and not to the building, so it would carry over to
    // later cases. It is taken away again at the end of each round, also in rounds that never had
    // one.
    if (c.controlCentre) Built<P::controlcenter_module>("controlcenter", 1);
    EXPECT_EQ(RingOf<GuildBuilding>(e), c.buttons);
    Zov::Data::Manager::Module::Unresister("controlcenter");
  }
  Zov::Table::Manager::guild_building.dicData.Clear();
}

}  // namespace
}  // namespace StructuresTest

namespace StructuresTest {
namespace {

TEST_F(KindsTest, PirateBaseByOccupantGuild) {
  Me("me", 1, 7, 3);
  // Shows a metal base of level 2 and returns its ring. The touch sounds of the calls collect in
  // the fixture in the same order and are compared as one list after the last call.
  const auto base = [&](int32_t sector, std::shared_ptr<P::Person> occupant) {
    auto e = Entity<P::pirate_resource_base_MapEntity>(
        "pirate_resource_base", "pb-" + std::to_string(sector) + (occupant ? occupant->account_id : "-"), sector, 7, 7);
    e->resource_type = "metal";
    e->level = 2;
    e->occupant = std::move(occupant);
    return RingOf<PirateResourceBase>(e);
  };
  EXPECT_EQ(base(2, nullptr), std::vector<Kind>{Kind::view});
  // The occupant is a guild mate and not the player, so it is the guild that may mine the base. A
  // free base and a rival's have the same commands, unlike the resource planet, which offers
  // mining while it is free.
  EXPECT_EQ(base(1, Person("m", "M", 7)), (std::vector<Kind>{Kind::view, Kind::mining}));
  EXPECT_EQ(base(1, nullptr), (std::vector<Kind>{Kind::view, Kind::attack, Kind::gather_attack, Kind::scouting}));
  EXPECT_EQ(base(1, Person("x", "X", 9)), (std::vector<Kind>{Kind::view, Kind::attack, Kind::gather_attack, Kind::scouting}));
  // The base plays its own touch sound: free, then occupied.
  EXPECT_EQ(sounds, (std::vector<int32_t>{304009, 304020, 304009, 304020}));
  // A free credit base sounds and reads as credit.
  sounds.clear();
  auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-credit", 1, 7, 7);
  e->resource_type = "credit";
  e->level = 2;
  auto credit = Show<PirateResourceBase>(e);
  EXPECT_EQ(credit->ResourceName(), Zov::Extension::ToLocalize(100198));
  credit->Selected(true);
  StepFrames(2);
  EXPECT_EQ(sounds, std::vector<int32_t>{304034});
  credit->Selected(false);
  StepFrames(2);
}

// A pirate base shares its name and level as the bookmark, in the player's
// own sector only.
TEST_F(KindsTest, APirateBaseIsSharedInTheOwnSectorOnly) {
  Me("me", 1, 7, 3);
  // The foreign sector comes first. Its refusal must open nothing, and the lists are cleared in
  // each round, so the own sector's bookmark can't be mistaken for it.
  for (const int32_t sector : {2, 1}) {
    SCOPED_TRACE(sector);
    auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-share" + std::to_string(sector),
                                                       sector, 7, 7);
    e->resource_type = "metal";
    e->level = 2;
    auto base = Show<PirateResourceBase>(e);
    ui->toasts.clear(), opened.clear();
    base->Selected(true);
    StepFrames(2);
    // Sharing is a button of the command page itself, beside the ring's kinds, so it is tapped
    // directly on the page and not through TapButton.
    Tap3d(RingPage()->buttonShare);
    if (sector == 2) {
      EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(103957)});
      EXPECT_TRUE(opened.empty());
    } else {
      // The bookmark popup is opened as a shortcut that carries the base's bookmark name, which
      // holds the level as "Lv2".
      EXPECT_EQ(opened,
                std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiPopupAddBookmark " + base->BookmarkName()});
      EXPECT_NE(base->BookmarkName().find("Lv2"), std::string::npos) << base->BookmarkName();
    }
    base->Selected(false);
    StepFrames(2);
  }
}

TEST_F(KindsTest, PirateBaseAttackAndMiningAreGatedWithTheirReasons) {
  using Zov::Extension::ToLocalize;
  // The row for a metal base of level 2 sets the limit of the command centre at level 10. The
  // cases stand just below it and right on it.
  ASSERT_TRUE(Zov::Table::Manager::pirate_resource_planet.LoadTable(
      R"([{"KEY":"pirate_resource_planet_Lv2_R2","LEVEL":2,"R2":900,"LEVEL_LIMIT":10}])", false));
  const auto centre = [](int32_t level) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  struct Case {
    const char* name;
    int32_t guild;
    int32_t held;
    int32_t level;
    Kind button;
    std::string box;
    std::string toast;
    std::string opened;
  };
  const std::string limit = Zov::Text::Format(ToLocalize(101127), 10, ToLocalize(100195));
  // Each refusal breaks one condition and keeps the rest: guild 0, a base already held, or a
  // centre of level 9. The first two answer with a box, the level with a toast, and only the
  // attack at level 10 opens the depart page. View has no conditions and tells the remaining
  // amount with a separator.
  const std::vector<Case> cases{
      {"no guild", 0, 0, 10, Kind::attack, ToLocalize(106656), std::string(), std::string()},
      {"a base already held", 7, 1, 10, Kind::gather_attack, ToLocalize(106657), std::string(), std::string()},
      {"level 9 of 10", 7, 0, 9, Kind::attack, std::string(), limit, std::string()},
      {"level 10 attacks", 7, 0, 10, Kind::attack, std::string(), std::string(),
       std::string("depart 101661 pb-gate action 11 limit 0")},
      // A free base's view names its resource and the amount left.
      {"view", 7, 0, 10, Kind::view, Zov::Text::Format(ToLocalize(106654), ToLocalize(100195), "12,345"),
       std::string(), std::string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Me("me", 1, c.guild, 3);
    // The number of bases the guild holds is source data of its own. It is sent in each case, so
    // the 1 of the second case doesn't stay for the ones after it.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceGuildPirateResourceBaseCount>(c.held)});
    centre(c.level);
    auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-gate", 1, 7, 7);
    e->resource_type = "metal";
    e->level = 2;
    e->amount = 12345;
    auto base = Show<PirateResourceBase>(e);
    ui->boxes.clear(), ui->toasts.clear(), opened.clear();
    base->Selected(true);
    StepFrames(2);
    TapButton(c.button);
    EXPECT_EQ(ui->boxes.empty() ? std::string() : ui->boxes.back().message, c.box);
    EXPECT_EQ(ui->toasts.empty() ? std::string() : ui->toasts.back(), c.toast);
    EXPECT_EQ(opened.empty() ? std::string() : opened.back(), c.opened);
    base->Selected(false);
    StepFrames(2);
  }

  // Mining the own guild's base: allowed though the guild holds one, refused
  // while a fleet of the player's is already bound to it.
  Me("me", 1, 7, 3);
  // The guild now holds a base, which was enough above to refuse an attack. Mining has to be
  // allowed all the same, since the base shown here is the guild's own through its occupant.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceGuildPirateResourceBaseCount>(1)});
  auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-mine", 1, 8, 8);
  e->resource_type = "metal";
  e->level = 2;
  e->occupant = Person("m", "M", 7);
  auto base = Show<PirateResourceBase>(e);
  // Runs one whole round from opening the ring to closing it, so mining can be tried twice on the
  // same structure, before and after the player's fleet is known.
  const auto mine = [&] {
    ui->boxes.clear(), opened.clear();
    base->Selected(true);
    StepFrames(2);
    TapButton(Kind::mining);
    base->Selected(false);
    StepFrames(2);
  };
  mine();
  EXPECT_EQ(opened, std::vector<std::string>{"depart 100257 pb-mine"});
  // A fleet of the player's own account whose target entity is this base. With it known the same
  // tap gives a box and opens no depart page.
  auto fleet = std::make_shared<P::FleetInfo>();
  fleet->fleet_id = "f";
  fleet->account_id = "me";
  fleet->entity_id = "pb-mine";
  Zov::Data::Manager::UpdateSourceData({fleet});
  mine();
  EXPECT_TRUE(opened.empty());
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(106658));
  Zov::Table::Manager::pirate_resource_planet.dicData.Clear();
}

// The base's HUD: its level and name, the holding guild's line, and while
// the ring is open the remaining amount falling at the gatherers' rate.
TEST_F(KindsTest, APirateBasesHudShowsItsLevelItsGuildAndTheAmountLeftOnCommand) {
  Me("me", 1, 7, 3);
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{5000}));
  // The bases lie in an opened zone of sector 1: their HUDs show.
  OpenSectorOne();
  // A base without an occupant still shows its card with the level, but the line for the guild has
  // to be hidden.
  auto free = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-free", 1, 5, 5);
  free->resource_type = "metal";
  free->level = 2;
  auto unheld = Show<PirateResourceBase>(free);
  ASSERT_TRUE(unheld->CurrentHud());
  EXPECT_EQ(unheld->CurrentHud()->labelLevel->text(), "2");
  EXPECT_FALSE(unheld->CurrentHud()->widgetDesc->sceneObject()->activeSelf()) << "no guild, no guild line";

  auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-lines", 1, 7, 7);
  e->resource_type = "metal";
  e->level = 2;
  e->amount = 1000;
  // The guild's tag and name contain markup of their own. They must reach the label escaped, so
  // that only the colour in front of them has an effect.
  e->occupant = Person("x", "X", 9, "[b]P");
  e->occupant->guild_name = "[i]Pirates";
  // Two gatherers that started at 4900, 100 seconds before the clock. Their speeds of 2 and 4
  // count as 3 a second for the base, and the limit of 100000 is far above the amount there is to
  // gather.
  P::GatherInfo a;
  a.account_id = "x";
  a.gather_start_time = 4900;
  a.mining_speed = 2.0f;
  a.gather_max = 100000;
  P::GatherInfo b = a;
  b.account_id = "y";
  b.mining_speed = 4.0f;
  e->gather_info = {a, b};
  auto base = Show<PirateResourceBase>(e);
  auto hud = base->CurrentHud();
  ASSERT_TRUE(hud);
  ASSERT_TRUE(hud->widgetDesc->sceneObject()->activeSelf());
  EXPECT_EQ(hud->labelDesc->text(),
            "[FF0000]" + Widgets::EscapeMarkup("[[b]P]") + Widgets::EscapeMarkup("[i]Pirates"))
      << "the guild's typed names stay text";
  EXPECT_FALSE(hud->widgetTimer->sceneObject()->activeSelf()) << "no amount line outside the ring";

  base->Selected(true);
  StepFrames(2);
  hud = base->CurrentHud();
  ASSERT_TRUE(hud && hud->widgetTimer->sceneObject()->activeSelf());
  // The amount starts at 1000. 100 seconds at 3 a second take 300 off, which leaves 700, and the
  // 10 seconds that follow take another 30 and leave 670. The record isn't sent again, so the
  // label counts down by itself.
  EXPECT_EQ(hud->spriteTimerState->spriteName, "icon_resource_metal");
  // 100 s gathered at 3 a second.
  EXPECT_EQ(hud->labelTimer->text(), "700");
  RunFor(10.0, 0.5);
  EXPECT_EQ(hud->labelTimer->text(), "670");
  // A fight begins there while the ring is open: the battle card shows
  // neither the name nor the amount line, nor the status icon.
  ASSERT_TRUE(base->StatusIcon());
  // The fight starts with the ring still open, when the amount line is running. The refresh has to
  // hide the line on the same HUD and also stop its counter, and the status icon is hidden but not
  // removed.
  FightOver("pb-lines");
  base->RefreshHud();
  ASSERT_EQ(base->CurrentHud(), hud);
  EXPECT_FALSE(hud->widgetTimer->sceneObject()->activeSelf()) << "no amount line on the battle card";
  EXPECT_FALSE(hud->widgetName->sceneObject()->activeSelf());
  EXPECT_FALSE(hud->IsRunningCounter());
  EXPECT_FALSE(base->StatusIcon()->sceneObject()->activeSelf());
  base->Selected(false);
  StepFrames(2);
}

TEST_F(KindsTest, AnOccupiedPirateBaseRunsItsGatheringCountdownWhileTheRingIsOpen) {
  Me("me", 1, 7, 3);
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{5000}));
  auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-hud", 1, 7, 7);
  e->resource_type = "metal";
  e->level = 2;
  e->amount = 1000;
  e->occupant = Person("x", "X", 9, "PIR");
  e->occupant->guild_name = "Pirates";
  // The two gatherers started at the same time, 100 seconds before the clock at 5000, with speeds
  // of 2 and 4. This gives both numbers looked at below: the passed time of 100 and the rate of 3.
  P::GatherInfo a;
  a.account_id = "x";
  a.gather_start_time = 4900;
  a.mining_speed = 2.0f;
  a.gather_max = 100000;
  P::GatherInfo b = a;
  b.account_id = "y";
  b.mining_speed = 4.0f;
  e->gather_info = {a, b};
  auto base = Show<PirateResourceBase>(e);
  ASSERT_TRUE(base->StatusIcon());
  EXPECT_EQ(base->StatusIcon()->spriteIcon->spriteName, "icon_occupation_enemy");
  // The icon of a rival guild is there as soon as the base is shown, while the countdown waits for
  // the ring.
  EXPECT_FALSE(base->RemainTimer());

  base->Selected(true);
  StepFrames(2);
  ASSERT_TRUE(base->OpenedCommand());
  ASSERT_TRUE(base->RemainTimer());
  // From the earliest start; two gatherers at 2 and 4 a second gather 3 a second.
  EXPECT_NEAR(base->RemainTimer()->PassedSeconds(), 100.0, 0.5);
  EXPECT_FLOAT_EQ(base->MiningPerSecond(), 3.0f);
  EXPECT_EQ(base->OwnerGuildName(), "[FF0000][[]PIR]Pirates");
  base->Selected(false);
  StepFrames(2);
  EXPECT_FALSE(base->RemainTimer()) << "the countdown lives while the ring is open";
}

TEST_F(KindsTest, ARenamedGuildReadsAnewWhileTheStructureHoldsItsRecord) {
  Me("me", 1, 7, 3);
  // Sends the notice by which the server tells of a guild's new tag, name and emblem. The emblem
  // is the same in each notice, so it shows only that the field was taken over.
  const auto notice = [](int32_t guildId, const std::string& shortName, const std::string& name) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::UPDATE_GUILD_INFO_NOTIFY>();
    n->guild_info.guild_id = guildId;
    n->guild_info.guild_short_name = shortName;
    n->guild_info.guild_name = name;
    n->guild_info.guild_emblem = "5";
    Zov::Data::Manager::UpdateSourceData({n});
  };
  auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-g", 1, 3, 4);
  e->occupant = Person("x", "X", 9, "OLD");
  auto base = Show<PirateResourceBase>(e);
  // The council holds persons of two guilds, 9 as chairman and 8 as occupant. One notice can
  // therefore show that the matching person is changed and the other left alone.
  auto c = Entity<P::center_council_MapEntity>("center_council", "cc-g", 1, 600, 600);
  c->chairman = Person("y", "Y", 9, "OLD");
  c->occupant = Person("z", "Z", 8, "ZZ");
  auto council = Show<CenterCouncil>(c);
  ASSERT_TRUE(base->IsListeningToGuildInfo() && council->IsListeningToGuildInfo());

  // Another guild's notice changes nothing; the holder's renames every person of it.
  notice(4, "NEW", "Other");
  EXPECT_EQ(e->occupant->guild_short_name, "OLD");
  // The listening structure writes the new texts into the persons of the record it holds. The test
  // still has that record, so the change is read there as well as through the structure's own name
  // line.
  notice(9, "NEW", "Renamed");
  EXPECT_EQ(e->occupant->guild_short_name, "NEW");
  EXPECT_EQ(e->occupant->guild_emblem, "5");
  EXPECT_EQ(base->OwnerGuildName(), "[FF0000][[]NEW]Renamed");
  EXPECT_EQ(c->chairman->guild_short_name, "NEW");
  EXPECT_EQ(c->occupant->guild_short_name, "ZZ") << "a person of another guild keeps its texts";

  // Given back to the pool, the structure no longer follows.
  base->Deactivate();
  EXPECT_FALSE(base->IsListeningToGuildInfo());
  notice(9, "LAST", "Again");
  EXPECT_EQ(e->occupant->guild_short_name, "NEW");
  EXPECT_EQ(c->chairman->guild_short_name, "LAST");
}


// Guild tags and names are the players' own text: whatever markup they hold is
// shown as typed, and the card keeps only the colour the structure gives it.
TEST_F(KindsTest, PlayerTextInNameCardsNeverBecomesMarkup) {
  using Zov::Extension::ToLocalize;
  Me("me", 1, 7, 3);
  ASSERT_TRUE(Zov::Table::Manager::guild_building.LoadTable(R"([{"KEY":2001,"KIND":2,"HP":100,"_NAME":101662}])", false));
  struct Shown {
    std::string card;
    std::string plain;  // what the player must read
    const char* color;  // the card's one colour; nullptr: none
  };
  // Puts the same text in the nickname, the guild's tag and the guild's name, so it doesn't matter
  // which of the three a card is made from.
  const auto rival = [](const std::string& text) {
    auto person = Person("r", text, 9, text);
    person->guild_name = text;
    return person;
  };
  // Each entry builds one kind of structure with the given text and returns its card together with
  // the plain text to be read and the colour the structure itself adds. The plain forms differ:
  // some kinds put a space after the tag and some don't.
  struct ShownKind {
    const char* kind;
    std::function<Shown(const std::string&)> show;
  };
  // A running number for the ids. The kinds are shown again for each text, and the counter keeps
  // those structures from sharing an id.
  int n = 0;
  const auto id = [&n](const char* kind) { return std::string(kind) + "-" + std::to_string(++n); };
  const std::vector<ShownKind> kinds{
      {"station", [&](const std::string& h) {
         auto e = Entity<P::station_MapEntity>("station", id("st"), 1, 120, 340);
         e->owner = rival(h);
         return Shown{Show<Station>(e)->NameCard(), "[" + h + "]" + h, "FFFFFF"};
       }},
      {"resource planet", [&](const std::string& h) {
         auto e = Entity<P::resource_planet_MapEntity>("resource_planet", id("rp"), 1, 50, 60);
         e->occupant = rival(h);
         e->resource_type = "gas";
         return Shown{Show<ResourcePlanet>(e)->NameCard(), "[" + h + "]" + h, "FFFFFF"};
       }},
      {"resource planet's owner", [&](const std::string& h) {
         auto e = Entity<P::resource_planet_MapEntity>("resource_planet", id("rp"), 1, 50, 60);
         e->occupant = rival(h);
         e->resource_type = "gas";
         return Shown{Show<ResourcePlanet>(e)->OwnerName(), "[" + h + "]" + h, nullptr};
       }},
      {"field occupation", [&](const std::string& h) {
         auto e = Entity<P::field_occupation_MapEntity>("field_occupation", id("fo"), 1, 9, 8);
         e->occupant = rival(h);
         auto occupation = Show<FieldOccupation>(e);
         return Shown{occupation->NameCard(), "[" + h + "]" + occupation->Name(), "FFFFFF"};
       }},
      {"council in battle", [&](const std::string& h) {
         auto e = Entity<P::center_council_MapEntity>("center_council", id("cc"), 1, 600, 600);
         e->flags = 0x400;
         e->occupant = rival(h);
         return Shown{Show<CenterCouncil>(e)->NameCard(), "[" + h + "] " + h, "FF0000"};
       }},
      {"council turret", [&](const std::string& h) {
         auto e = Entity<P::council_turret_MapEntity>("council_turret", id("ct"), 1, 598, 598);
         e->occupant = rival(h);
         return Shown{Show<CouncilTurret>(e)->NameCard(), "[" + h + "] " + h, "FF0000"};
       }},
      {"occupation planet", [&](const std::string& h) {
         auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", id("op"), 1, 100, 100);
         e->occupant = rival(h);
         return Shown{Show<OccupationPlanet>(e)->NameCard(), "[" + h + "] " + h, nullptr};
       }},
      {"guild building", [&](const std::string& h) {
         auto e = Entity<P::guild_building_MapEntity>("guild_building", id("gb"), 1, 40, 40);
         e->owner = rival(h);
         e->guild_building_info = std::make_shared<P::GuildBuildingEntityInfo>();
         e->guild_building_info->guild_building_key = "2001";
         e->guild_building_info->kind = 2;
         return Shown{Show<GuildBuilding>(e)->NameCard(), "[" + h + "] " + ToLocalize(101662), "FFFFFF"};
       }},
      {"pirate base's guild", [&](const std::string& h) {
         auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", id("pb"), 1, 7, 7);
         e->resource_type = "metal";
         e->occupant = rival(h);
         return Shown{Show<PirateResourceBase>(e)->OwnerGuildName(), "[" + h + "]" + h, "FF0000"};
       }},
  };
  // The text without brackets matters as much as the others: the card puts brackets round a tag,
  // so "FF0000" would become the colour code "[FF0000]" if the bracket were not escaped. The rest
  // are a colour, a link, a closing code and a style code.
  for (const std::string hostile : {"[FF0000]", "FF0000", "[url=x]", "[-]", "[b]"}) {
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(k.kind) + " named " + hostile);
      const auto shown = k.show(hostile);
      // The card is run through the label's own markup parser, which gives the text a player would
      // read and the stretches with a colour or link. Comparing the plain text shows that nothing
      // typed was swallowed as a code.
      const auto marked = Widgets::ParseMarkup(shown.card, true);
      EXPECT_EQ(marked.plain, shown.plain) << shown.card;
      // Where the structure adds no colour there must be no marked stretch at all; one would have
      // to come from the player's text.
      if (!shown.color) {
        EXPECT_TRUE(marked.runs.empty()) << shown.card;
        continue;
      }
      // The expected colour is found by parsing the bare code in front of one letter, so it has
      // the same form as the parser's result for the card.
      const auto color = Widgets::ParseMarkup(std::string("[") + shown.color + "]x", true).runs.at(0).color;
      // One run from the first character to the last means that the structure's colour covers the
      // whole card. A code that worked inside the name would split the run or end it early.
      ASSERT_EQ(marked.runs.size(), 1u) << shown.card;
      EXPECT_EQ(marked.runs[0].begin, 0u);
      EXPECT_EQ(marked.runs[0].end, marked.plain.size());
      EXPECT_EQ(marked.runs[0].color, color) << shown.card;
      EXPECT_TRUE(marked.runs[0].url.empty()) << shown.card;
    }
  }
  Zov::Table::Manager::guild_building.dicData.Clear();
}

}  // namespace
}  // namespace StructuresTest
