// What a fleet on the map tells about itself: its name card by relation,
// whether it is heading for the player, its command sound, the pivot the
// camera follows (the ships when shown), and its ships handed back with a
// delay when it leaves use.
#include "field/objects/fleet_carrier.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/records/path_records.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/manager.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_fleet_manager.h"
#include "field/objects/path.h"
#include "field/world/cull_entities.h"
#include "field_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using ObjectMgr = Zov::Scene::Field::Object::Manager;
using Zov::Scene::Field::Object::Path;
using Zov::Scene::Field::Object::Fleet::FieldFleetManager;
using Command = P::FleetCarrierEntityCommand;

// Shows travelling fleets of a chosen owner, guild and command, and asks the carrier about itself.
// The player is "me"; each test sets the player's guild through `myGuild_`.
class FleetCarrierTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    P::RecordContext::Providers context;
    context.MyAccountId = [] { return std::string("me"); };
    // Reads the member at every call, so a test can join a guild after SetUp, or halfway through,
    // and the carriers see it at once.
    context.MyGuildId = [this] { return myGuild_; };
    previous_ = P::RecordContext::Install(context);
  }
  void TearDown() override {
    P::RecordContext::Install(previous_);
    FieldFixture::TearDown();
  }
  // `owner`'s fleet (guild `guild`, tag "TAG", name "Ann") towards (50, 10).
  Engine::Ref<Path> Show(const std::string& owner, int32_t guild, Command command = Command::STATION_BATTLE_DEPART,
                         int32_t targetGuild = 0) {
    // The counter gives each fleet its own id, so one test can show several without a later one
    // taking over an earlier object.
    auto path = Fleet("p-" + std::to_string(++count_), 10, 10, 1'700'000'000, 50, 10, 1'700'000'100);
    path->owner = std::make_shared<P::Person>();
    path->owner->account_id = owner;
    path->owner->guild_id = guild;
    path->owner->guild_short_name = "TAG";
    path->owner->nickname = "Ann";
    path->event_command = static_cast<int32_t>(command);
    // The cell looked at when the player has no guild. It is the same as the end of the route, and
    // the stations in the attack test are placed there.
    path->target_location = {50, 10};
    path->target_guild_id = targetGuild;
    P::FleetSummary summary;
    summary.fleet_id = path->id;
    summary.departure_command = static_cast<int32_t>(command);
    path->fleet_summaries = {summary};
    records_.push_back(path);
    ObjectMgr::AddFieldObjects({path}, false);
    return ObjectMgr::Find(path->id).As<Path>();
  }

  int32_t myGuild_ = 0;
  int count_ = 0;
  P::RecordContext::Providers previous_;
  std::vector<std::shared_ptr<P::MapEntity>> records_;
};

TEST_F(FleetCarrierTest, TheNameCardIsColouredByRelation) {
  myGuild_ = 5;
  struct Case {
    const char* owner;
    int32_t guild;
    const char* card;
  };
  // The record always carries "TAG", so the cards without it show that guild 0 drops the tag. The
  // player's own fleet has no colour code without a guild, while a stranger's has one either way.
  const Case cases[] = {
      {"me", 0, "Ann"},
      {"me", 5, "[FFBA00][[]TAG]Ann"},
      {"mate", 5, "[89D8FF][[]TAG]Ann"},
      {"other", 9, "[FFFFFF][[]TAG]Ann"},
      {"other", 0, "[FFFFFF]Ann"},
  };
  for (const auto& c : cases) {
    auto path = Show(c.owner, c.guild);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->NameCard(), c.card) << c.owner << " " << c.guild;
  }
}

// A name and a tag are the players' own: markup in them reaches the card as text.
TEST_F(FleetCarrierTest, TheNameCardShowsMarkupInNamesAsText) {
  myGuild_ = 5;
  auto path = Show("mate", 5);
  ASSERT_TRUE(path);
  // The owner is changed inside the record already on show. The card is put together when asked
  // for, so the new names appear without adding the record again.
  auto record = path->CarrierEntity();
  auto owner = std::dynamic_pointer_cast<P::path_MapEntity>(record)->owner;
  owner->nickname = "[FF0000]Red";
  owner->guild_short_name = "[b]";
  // The tag's own brackets stand inside the ones the card adds: "[[]" opens, "[[]b]" is the
  // escaped "[b]", and "]" closes. The nickname follows, escaped in the same way.
  EXPECT_EQ(path->NameCard(), "[89D8FF][[][[]b]][[]FF0000]Red");
  // A tag that is markup only once its brackets are added stays text too.
  for (const char* tag : {"b", "-", "FF0000"}) {
    owner->guild_short_name = tag;
    EXPECT_EQ(path->NameCard(), std::string("[89D8FF][[]") + tag + "][[]FF0000]Red") << tag;
  }
}

TEST_F(FleetCarrierTest, AFleetAttacksThePlayerByGuildOrByWhatStandsAtItsTarget) {
  // Without a guild: what stands at the target cell decides.
  auto mine = Station("me", 50, 10);
  Zov::Scene::Field::CullEntities::Add(mine);
  EXPECT_TRUE(Show("other", 9)->IsAttackToMe());
  EXPECT_FALSE(Show("me", 0)->IsAttackToMe()) << "never the player's own";
  // Clears the cell before the next station takes it, so that the answer depends on one station
  // only.
  Zov::Scene::Field::CullEntities::Remove(*mine);
  auto theirs = Station("someone", 50, 10);
  Zov::Scene::Field::CullEntities::Add(theirs);
  EXPECT_FALSE(Show("other", 9)->IsAttackToMe());

  // In a guild: only the fleet's target guild counts.
  myGuild_ = 5;
  // Someone else's station still stands at the target, and it gave false just above. The true here
  // can only come from the target guild, 5, being the player's.
  EXPECT_TRUE(Show("other", 9, Command::STATION_BATTLE_DEPART, 5)->IsAttackToMe());
  EXPECT_FALSE(Show("other", 9, Command::STATION_BATTLE_DEPART, 7)->IsAttackToMe());
  EXPECT_FALSE(Show("mate", 5, Command::STATION_BATTLE_DEPART, 5)->IsAttackToMe()) << "never the guild's own";
}

TEST_F(FleetCarrierTest, ScoutsSoundTheirOwnCommandAndTheCameraFollowsTheShips) {
  EXPECT_EQ(Show("me", 0, Command::SCOUT_RETURN_MOVE)->AudioKeyOpenHud(), 304032);
  EXPECT_EQ(Show("me", 0, Command::SCOUT_DEPART)->AudioKeyOpenHud(), 304032);
  EXPECT_EQ(Show("me", 0, Command::RESOURCE_PLANET_DEPART)->AudioKeyOpenHud(), 304018);

  auto path = Show("me", 0, Command::STATION_BATTLE_DEPART);
  auto fleet = path->GetFleet();
  ASSERT_TRUE(fleet);
  EXPECT_EQ(path->FollowPivot(), fleet->transform());
  // A fleet with this command gets no ships, which gives the tests a carrier that must fall back
  // on itself.
  auto none = Show("me", 0, Command::COME_BACK_HOME);
  EXPECT_FALSE(none->GetFleet());
  EXPECT_EQ(none->FollowPivot(), none->transform()) << "no ships: the object itself";
}

// Effects over a carrier stand at its ships' pivots when the ships carry
// them, and at the object's own when they do not.
TEST_F(FleetCarrierTest, PivotsComeFromTheShipsFirstAndFromTheObjectWhenTheShipsHaveNone) {
  auto path = Show("me", 0, Command::STATION_BATTLE_DEPART);
  auto fleet = path->GetFleet();
  ASSERT_TRUE(fleet);
  auto onShips = Engine::SceneObject::Create("fx_boost")->transform();
  onShips->SetParent(fleet->transform());
  auto onObject = Engine::SceneObject::Create("fx_flag")->transform();
  onObject->SetParent(path->transform());
  EXPECT_EQ(path->GetPivot("fx_boost"), onShips);
  EXPECT_EQ(path->GetPivot("fx_flag"), onObject) << "the ships have none: the object's own";
  EXPECT_EQ(path->GetPivot("fx_none"), path->transform()) << "neither has it: the object itself";
  std::vector<Engine::Ref<Engine::Transform>> all;
  EXPECT_TRUE(path->GetAllPivots("fx_boost", all));
  // Only the ships' pivot is listed: the object is not added as a further answer once the ships
  // have one.
  EXPECT_EQ(all, std::vector<Engine::Ref<Engine::Transform>>{onShips});

  auto none = Show("me", 0, Command::COME_BACK_HOME);
  ASSERT_FALSE(none->GetFleet());
  EXPECT_EQ(none->GetPivot("fx_boost"), none->transform()) << "no ships: the object's own answer";
}

TEST_F(FleetCarrierTest, DeactivatingACarrierHandsItsShipsBackAfterASecond) {
  auto path = Show("me", 0);
  auto fleet = path->GetFleet();
  ASSERT_TRUE(fleet);
  // Copied before Deactivate, because the ships are looked up by this id after the carrier has
  // left use.
  const std::string id = path->Id;
  path->Deactivate();
  EXPECT_FALSE(path->GetFleet());
  EXPECT_TRUE(FieldFleetManager::IsReleasePending(id));
  // The checks at 0.9 and 1.1 seconds close in on the one-second delay from both sides: the ships
  // are still there at the first and gone at the second.
  RunFor(0.9);
  EXPECT_TRUE(FieldFleetManager::Find(id));
  RunFor(0.2);
  EXPECT_FALSE(FieldFleetManager::Find(id));
}

TEST_F(FleetCarrierTest, ANoticeAboutTheFleetsGuildRenamesItsTagUntilItLeavesUse) {
  auto path = Show("other", 9);
  // Sends a guild's new tag the way the server's notice arrives, through the data manager, so the
  // carrier hears it only if it is listening.
  auto notice = [](int32_t guild, const std::string& tag) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::UPDATE_GUILD_INFO_NOTIFY>();
    n->guild_info.guild_id = guild;
    n->guild_info.guild_short_name = tag;
    Zov::Data::Manager::UpdateSourceData({n});
  };
  notice(4, "NOPE");
  EXPECT_EQ(path->GuildShortName(), "TAG") << "another guild's notice";
  notice(9, "NEW");
  EXPECT_EQ(path->NameCard(), "[FFFFFF][[]NEW]Ann");
  // Applying the record again listens once, not twice.
  ObjectMgr::RefreshCurrentView();
  // Taken while the carrier is still in use, so the tag can be read from the record afterwards. If
  // the refresh had left a second listener behind, the last notice would turn the tag into "GONE".
  auto record = std::dynamic_pointer_cast<P::path_MapEntity>(path->EntityData());
  path->Deactivate();
  notice(9, "GONE");
  EXPECT_EQ(record->GuildShortName(), "NEW") << "no longer listening";
}

}  // namespace
