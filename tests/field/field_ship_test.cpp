// The ships of a fleet and their fire: the ship list from the model's ship
// parts, each back under its slot; shots at once and then every period, one
// repetition however often it is started; trailing and easing back to the
// slot; a fleet's hits on its target 1 second after it starts firing, not
// restarted by a second start, none on a hidden target; and the stand-alone
// gun that fires while it is enabled.
#include "field/objects/field_ship.h"

#include <gtest/gtest.h>

#include "display/adapter_component.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_object_manager.h"
#include "field/world/cull_entities.h"
#include "field_fixture.h"
#include "pooled_effects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace {

namespace Fleet = Zov::Scene::Field::Object::Fleet;
using Fleet::FieldShip;
using Zov::Scene::Display::Combination::AdapterComponent;

// A model whose parts are given by the test.
class GivenParts : public AdapterComponent {
 public:
  // Declaring the copy constructor below suppresses the implicit default one, and
  // AddComponent<GivenParts>() supplies no arguments, so it has to be asked for.
  GivenParts() = default;
  GivenParts(const GivenParts& other) : AdapterComponent(other) {}
  // Replaces the inherited list outright. It has to be filled before the ships are built, because
  // SetShips and the stand-alone gun take their ships from it.
  void Give(std::vector<Part> parts) { Parts = std::move(parts); }
};

// Shared ground for the fleet and ship tests: effects land in played_ by name instead of on
// screen, and Model() builds a fleet whose parts are known in advance.
class FieldShipTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    // Effects by name, each from a pool of plain objects.
    ZovTest::InstallPooledEffects(played_, pools_, 64);
  }
  void TearDown() override {
    // The pools are emptied while the base fixture is still up, the reverse of the order in SetUp.
    pools_.clear();
    FieldFixture::TearDown();
  }
  // A fleet model with ship parts under two slots and one turret part.
  Engine::Ref<Fleet::FieldFleet> Model(const Engine::Ref<Engine::Transform>& parent = {}) {
    // The fleet comes back without ships: each test calls SetShips itself, so it can also move,
    // hide or fill the model first.
    auto root = Engine::SceneObject::Create("fleet");
    // The parent is set before any component is added. Under an inactive parent the fleet is
    // therefore hidden from the start and does not wake.
    if (parent) root->transform()->SetParent(parent, false);
    auto fleet = root->AddComponent<Fleet::FieldFleet>();
    auto adapter = root->AddComponent<GivenParts>();
    std::vector<AdapterComponent::Part> parts;
    for (int i = 0; i < 3; ++i) {
      auto slot = Engine::SceneObject::Create("slot" + std::to_string(i));
      slot->transform()->SetParent(root->transform(), false);
      // The slots stand at x = 0, 10 and 20, so a ship put under the wrong one would also be in
      // the wrong place.
      slot->transform()->localPosition(Engine::Vector3(10.0f * i, 0, 0));
      auto part = Engine::SceneObject::Create("part" + std::to_string(i));
      part->transform()->SetParent(slot->transform(), false);
      // An offset that is not zero on any axis, so that a ship at local position 0 proves SetShips
      // moved it there.
      part->transform()->localPosition(Engine::Vector3(3, 4, 5));
      using Type = AdapterComponent::AdapterType;
      // The middle part is the odd one out: parts 0 and 2 become ships, part 1 must be passed
      // over.
      parts.push_back({i == 1 ? Type::FieldObjects : Type::FieldShip, part});
    }
    adapter->Give(parts);
    return fleet;
  }
  // Counts since the test began, as played_ is not cleared in between. The expected numbers in the
  // tests are therefore running totals, not shots per step.
  int Played(const std::string& name) const { return static_cast<int>(std::count(played_.begin(), played_.end(), name)); }
  std::vector<std::string> played_;
  ZovTest::PooledEffectPools pools_;
};

TEST_F(FieldShipTest, TheShipsAreTheModelsShipPartsEachBackUnderItsSlot) {
  auto fleet = Model();
  ASSERT_TRUE(fleet->SetShips());
  ASSERT_EQ(fleet->Ships().size(), 2u) << "parts of type 1 only";
  for (const auto& ship : fleet->Ships()) {
    ASSERT_TRUE(ship->Anchor());
    EXPECT_EQ(ship->transform()->parent(), ship->Anchor());
    EXPECT_EQ(ship->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  }
  // The list closes up over the skipped part: index 1 in Ships() is part 2, not part 1.
  EXPECT_EQ(fleet->Ships()[1]->Anchor()->name(), "slot2");

  auto bare = Engine::SceneObject::Create("bare")->AddComponent<Fleet::FieldFleet>();
  EXPECT_FALSE(bare->SetShips()) << "no combination component, no ships";
  // Starting and stopping must also get through with an empty ship list; the test passes here
  // simply by returning from both calls.
  bare->IsPlayFireEffect(true);
  bare->StopFireEffect();
}

TEST_F(FieldShipTest, AFleetFindsPivotsBelowItselfAndBelowShipsFlyingDetached) {
  auto fleet = Model();
  fleet->SetShips();
  auto named = [](const Engine::Ref<Engine::Transform>& parent, const std::string& name) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object->transform();
  };
  // The same name is placed twice, once under slot1, which carries no ship, and once under a ship,
  // to show which of the two the search prefers.
  auto slotHit = named(fleet->transform()->Find("slot1"), "fx_hit");
  auto shipHit = named(fleet->Ships()[0]->transform(), "fx_hit");
  auto gunA = named(fleet->Ships()[0]->transform(), "fx_gun");
  auto gunB = named(fleet->Ships()[1]->transform(), "fx_gun");
  // Detaching is what makes this case: afterwards the ships are no longer descendants of the
  // fleet, so a search below its transform alone would miss both guns.
  fleet->FollowAnchor(1.0f);
  ASSERT_FALSE(fleet->Ships()[0]->transform()->parent()) << "the ships fly detached";

  EXPECT_EQ(fleet->GetPivot(""), fleet->transform());
  EXPECT_EQ(fleet->GetPivot("fx_hit"), slotHit) << "the fleet's own descendants come first";
  EXPECT_EQ(fleet->GetPivot("fx_gun"), gunA) << "then the ships, in list order";
  // An unknown name gives null, while the empty name above gives the fleet itself. Callers have to
  // tell the two apart.
  EXPECT_FALSE(fleet->GetPivot("none"));

  std::vector<Engine::Ref<Engine::Transform>> found;
  EXPECT_TRUE(fleet->GetAllPivots("fx_hit", found));
  EXPECT_EQ(found, (std::vector<Engine::Ref<Engine::Transform>>{slotHit})) << "the ships are not searched then";
  // Emptied before each search, so the comparison sees the results of that search alone.
  found.clear();
  EXPECT_TRUE(fleet->GetAllPivots("fx_gun", found));
  EXPECT_EQ(found, (std::vector<Engine::Ref<Engine::Transform>>{gunA, gunB}));
  found.clear();
  EXPECT_FALSE(fleet->GetAllPivots("", found));
  EXPECT_FALSE(fleet->GetAllPivots("none", found));
  EXPECT_TRUE(found.empty());
  (void)shipHit;
}

TEST_F(FieldShipTest, AShipShootsAtOnceThenEveryPeriodUntilStoppedOrDisabled) {
  auto fleet = Model();
  fleet->SetShips();
  auto ship = fleet->Ships()[0];
  // The second start must neither shoot again nor add a second repetition, which would double the
  // counts that follow.
  ship->PlayFireEffect();
  ship->PlayFireEffect();
  EXPECT_EQ(Played(ship->_attackEffectName), 1) << "the first shot at once, one repetition";
  // The counts here and in the hidden ship's test fit a period of about 1.2 seconds: the shots
  // come at 0, 1.2 and 2.4, and this run ends at 1.25, the next at 2.45.
  RunFor(1.25);
  EXPECT_EQ(Played(ship->_attackEffectName), 2);
  RunFor(1.2);
  EXPECT_EQ(Played(ship->_attackEffectName), 3);
  ship->enabled(false);
  EXPECT_FALSE(ship->IsFiring()) << "a disabled ship stops";
  // Enabling does not resume the fire. The 3 seconds that follow would hold at least two more
  // shots if the repetition had survived.
  ship->enabled(true);
  RunFor(3.0);
  EXPECT_EQ(Played(ship->_attackEffectName), 3);
}

// Told to fire while hidden, a ship skips its shots but keeps its
// repetition, and shoots at the next tick once it shows.
TEST_F(FieldShipTest, AHiddenShipKeepsItsRepetitionAndShootsAtTheNextTickOnceShown) {
  auto slot = Engine::SceneObject::Create("slot");
  // The slot is hidden before the part goes under it, so the ship is inactive from the moment it
  // is added.
  slot->SetActive(false);
  auto part = Engine::SceneObject::Create("part");
  part->transform()->SetParent(slot->transform(), false);
  auto ship = part->AddComponent<FieldShip>();
  ship->PlayFireEffect();
  // Two ticks pass while hidden, near 1.2 and 2.4 seconds, and both are skipped without ending the
  // repetition.
  RunFor(2.5);
  EXPECT_EQ(Played(ship->_attackEffectName), 0);
  EXPECT_TRUE(ship->IsFiring());
  slot->SetActive(true);
  // This reaches 3.5 seconds after the start, just short of the third tick near 3.6. Showing the
  // slot does not trigger a shot by itself.
  RunFor(1.0);
  EXPECT_EQ(Played(ship->_attackEffectName), 0) << "not before the tick";
  RunFor(0.2);
  EXPECT_EQ(Played(ship->_attackEffectName), 1);
}

// A ship under a hidden slot never woke, so it gets no OnDestroy: its shots,
// trailing and easing must still end with it (the sanitizer reports a
// callback into the freed ship).
TEST_F(FieldShipTest, AShipThatNeverWokeStopsFiringAndMovingWhenItIsDestroyed) {
  // The baseline is taken before any ship exists. Coming back to it exactly shows that each
  // per-frame callback was removed, even one that would do nothing visible.
  const auto idle = Loop().CallbackCount(Engine::Phase::Update);
  // Variant 0 only fires, variant 1 also trails its slot, and variant 2 also eases back to it, so
  // each kind of per-frame work is ended by destruction.
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    auto slot = Engine::SceneObject::Create("slot");
    slot->SetActive(false);
    auto part = Engine::SceneObject::Create("part");
    part->transform()->SetParent(slot->transform(), false);
    auto ship = part->AddComponent<FieldShip>();
    // No fleet builds this ship, so its slot is given by hand; trailing and easing both need one.
    ship->Anchor(slot->transform());
    ship->PlayFireEffect();
    // Both leave the slot and stay as hidden as it is.
    if (variant == 1) ship->FolowAnchor(1.0f);
    if (variant == 2) ship->RestoreToAnchor(5.0f, [] {});
    ASSERT_TRUE(ship->IsFiring());
    // The part is destroyed by itself, since a ship that has left the slot would not go down with
    // it.
    Engine::DestroyImmediate(part);
    RunFor(2.5);
    EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), idle);
    Engine::DestroyImmediate(slot);
  }
}

TEST_F(FieldShipTest, AShipTrailsItsSlotSmoothlyAndEasesBackToIt) {
  auto fleet = Model();
  fleet->SetShips();
  auto ship = fleet->Ships()[0];
  auto slot = ship->Anchor();
  fleet->FollowAnchor(1.0f);
  EXPECT_FALSE(ship->transform()->parent()) << "detached, keeping its place";
  // The ship is still at x = 0, which leaves 60 to cover. One frame of 1/60 second at speed 1
  // closes 1/60 of that, so it moves to x = 1.
  slot->position(Engine::Vector3(60, 0, 0));
  StepFrames(1, 1.0 / 60.0);
  EXPECT_NEAR(ship->transform()->position().x, 1.0f, 1e-3) << "1/60 of the way at speed 1 and 60 frames a second";

  int completed = 0;
  // Easing takes over from trailing. Were both to run, two movements would write the ship's
  // position in the same frame.
  fleet->RestoreToAnchor(2.0f, [&] { ++completed; });
  EXPECT_FALSE(ship->IsTrailing());
  RunFor(1.0, 0.02);
  const float before = ship->transform()->position().x;
  StepFrames(1, 0.02);
  // The step is measured against what was left before it, not against the whole way. At 1.02 of 2
  // seconds t is 0.51; the tolerance of 0.02 allows for a frame more or less in the run before.
  const float covered = (ship->transform()->position().x - before) / (60.0f - before);
  EXPECT_NEAR(covered, 0.51f, 0.02f) << "t of the remaining distance in a frame at time t";
  // The total is now 2.12 seconds, past the duration of 2. The second ship's slot did not move,
  // yet its completion is reported as well.
  RunFor(1.1, 0.02);
  EXPECT_EQ(completed, 2) << "once per ship";
  EXPECT_EQ(ship->transform()->parent(), slot);
  EXPECT_EQ(ship->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_FALSE(ship->IsRestoring());
}

TEST_F(FieldShipTest, AFleetHitsItsTargetOneSecondAfterFiringAndASecondStartDoesNotRestartIt) {
  auto station = Station("target", 50, 10);
  // The target is put in place before the fleet fires, because a fleet that finds nothing at its
  // target cell does not start.
  Zov::Scene::Field::CullEntities::Add(station);
  Zov::Scene::Field::Object::Manager::AddFieldObjects({station}, false);
  auto target = Zov::Scene::Field::Object::Manager::Find("target");
  ASSERT_TRUE(target);

  auto fleet = Model();
  fleet->SetShips();
  // The position is the middle of the target's cell: with cells 10 wide, cell 50 gives 50 * 10 + 5
  // = 505 and cell 10 gives 105.
  fleet->Set(Engine::Vector2Int{50, 10}, Engine::Vector2Int{50, 10}, Engine::Vector3(505, 0, 105), 1,
             Fleet::FieldFleet::Command::STATION_BATTLE_DEPART, Engine::DateTime(), Engine::DateTime());
  // Begins from a fleet that is not firing, so the second before the first hit is measured from
  // the start below.
  fleet->StopFireEffect();
  const std::string hit = fleet->_hitEffectName;
  fleet->IsPlayFireEffect(true);
  EXPECT_TRUE(fleet->IsFiring());
  EXPECT_TRUE(fleet->Audio().IsChecking()) << "the battle sound's check runs while firing";
  RunFor(0.6);
  // This start comes 0.6 seconds in. Had it restarted the wait, the hit would be due at 1.6
  // seconds and the count at 1.1 would still be 0.
  fleet->IsPlayFireEffect(true);
  RunFor(0.5);
  EXPECT_EQ(Played(hit), 1) << "1 second after the first start";
  RunFor(5.0);
  EXPECT_EQ(Played(hit), 2) << "then every _hitEffectDuration";

  // One call ends all three: the hits, the check of the battle sound and the fire of the ships.
  fleet->IsPlayFireEffect(false);
  EXPECT_FALSE(fleet->IsFiring());
  EXPECT_FALSE(fleet->Audio().IsChecking());
  EXPECT_FALSE(fleet->Ships()[0]->IsFiring());
  fleet->IsPlayFireEffect(true);
  RunFor(0.9);
  EXPECT_EQ(Played(hit), 2);
  RunFor(0.2);
  EXPECT_EQ(Played(hit), 3) << "a new start waits its second again";

  target.As<Zov::Scene::Field::Object::FieldObject>()->sceneObject()->SetActive(false);
  // The run again ends 6.1 seconds after the start, the span in which the first round made its
  // second hit. A hit falls due here and is left out because the target is hidden.
  RunFor(5.0);
  EXPECT_EQ(Played(hit), 3) << "no hit on a hidden target";
  EXPECT_TRUE(fleet->IsFiring()) << "the repetition goes on";
  fleet->StopFireEffect();

  // This fleet is not given a target with Set, and the start must then leave it not firing rather
  // than waiting for one.
  auto lost = Model();
  lost->SetShips();
  lost->IsPlayFireEffect(true);
  EXPECT_FALSE(lost->IsFiring()) << "nothing at its target cell: no fire";
}

// A fleet under a hidden slot never woke: its hits and its sound's check end
// when it is destroyed all the same.
TEST_F(FieldShipTest, AFleetThatNeverWokeStopsHittingWhenItIsDestroyed) {
  auto station = Station("target", 50, 10);
  Zov::Scene::Field::CullEntities::Add(station);
  Zov::Scene::Field::Object::Manager::AddFieldObjects({station}, false);
  // Taken after the station is added, so that whatever the station itself registered belongs to
  // the baseline.
  const auto idle = Loop().CallbackCount(Engine::Phase::Update);
  auto hidden = Engine::SceneObject::Create("hidden");
  hidden->SetActive(false);
  auto fleet = Model(hidden->transform());
  fleet->SetShips();
  fleet->Set(Engine::Vector2Int{50, 10}, Engine::Vector2Int{50, 10}, Engine::Vector3(505, 0, 105), 1,
             Fleet::FieldFleet::Command::STATION_BATTLE_DEPART, Engine::DateTime(), Engine::DateTime());
  fleet->IsPlayFireEffect(true);
  ASSERT_TRUE(fleet->IsFiring());
  // The name is read while the fleet still exists; the count below needs it after the fleet is
  // destroyed.
  const std::string hit = fleet->_hitEffectName;
  Engine::DestroyImmediate(hidden);
  // Long enough for the first hit at 1 second and for the repeat that the test above sees within
  // 6.1 seconds.
  RunFor(6.5);
  EXPECT_EQ(Played(hit), 0);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), idle);
}

TEST_F(FieldShipTest, AStandAloneGunFiresWhileEnabledAndRebuildsItsShips) {
  auto fleet = Model();
  // The gun sits on the object that carries the parts and finds its two ships as it is added,
  // without a call to SetShips.
  auto gun = fleet->sceneObject()->AddComponent<Fleet::FleetFire>();
  ASSERT_EQ(gun->Ships().size(), 2u);
  EXPECT_TRUE(gun->Ships()[0]->IsFiring()) << "enabled: it fires";
  gun->enabled(false);
  EXPECT_FALSE(gun->Audio().IsChecking());
  // The command reaches the ships although the gun's own component is still disabled: being
  // enabled starts the fire but is not a condition for it.
  gun->IsPlayFireEffect(true);
  EXPECT_TRUE(gun->Ships()[0]->IsFiring());
  gun->IsPlayFireEffect(false);
  EXPECT_FALSE(gun->Ships()[1]->IsFiring());
}

}  // namespace

namespace {

// The battle sound: one looping copy while firing, a copy refused by the
// copy limit tried again by the check a second later, and a stop with the
// delay and fade-out that keeps the handle until the sound says it stopped.
class FireAudioTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Fleet::ShipSeamsOf().PlayLoopingSound = [this](int32_t key, const Engine::Ref<Engine::Transform>& follow, int max,
                                                   std::function<void()> onStopped) -> Fleet::ShipSeams::Stop {
      starts.push_back(key);
      EXPECT_EQ(max, 3);
      EXPECT_TRUE(follow);
      // Kept so that the test can report the end of the sound itself, at a moment of its choosing.
      stopped = onStopped;
      if (refuse) {
        // A refusal is reported before the call returns: the audio hears that the sound stopped
        // before it holds any handle, and then receives an empty one. It must not count that as a
        // playing sound.
        onStopped();
        return {};
      }
      return [this](float delay, float fade) { stops.emplace_back(delay, fade); };
    };
  }
  std::vector<int32_t> starts;
  std::vector<std::pair<float, float>> stops;
  std::function<void()> stopped;
  bool refuse = false;
};

TEST_F(FireAudioTest, ARefusedCopyIsTriedAgainAndAStopKeepsTheHandleUntilTheSoundEnds) {
  auto gun = Engine::SceneObject::Create("gun");
  auto owner = gun->AddComponent<FieldShip>();
  refuse = true;
  Fleet::FireAudio audio;
  audio.Play(*owner.Get());
  EXPECT_EQ(starts, (std::vector<int32_t>{304006}));
  EXPECT_FALSE(audio.HasSound()) << "refused at once";
  refuse = false;
  RunFor(1.05);
  EXPECT_EQ(starts.size(), 2u) << "the check a second later starts one";
  EXPECT_TRUE(audio.HasSound());
  // Two more checks fall into these seconds and must leave the playing copy alone.
  RunFor(2.0);
  EXPECT_EQ(starts.size(), 2u) << "while one plays, none more";

  audio.Stop();
  // Half a second of delay, then half a second of fade-out. The stop is only a request, so the
  // sound is still there afterwards.
  EXPECT_EQ(stops, (std::vector<std::pair<float, float>>{{0.5f, 0.5f}}));
  EXPECT_TRUE(audio.HasSound()) << "until the sound says it stopped";
  EXPECT_FALSE(audio.IsChecking());
  // Stands for the sound reporting its end, which is what releases the handle.
  stopped();
  EXPECT_FALSE(audio.HasSound());
  Engine::Destroy(gun);
}

TEST_F(FireAudioTest, TheSoundCheckOfAGunThatNeverWokeEndsWhenTheGunIsDestroyed) {
  const auto idle = Loop().CallbackCount(Engine::Phase::Update);
  auto hidden = Engine::SceneObject::Create("hidden");
  hidden->SetActive(false);
  auto gunObject = Engine::SceneObject::Create("gun");
  gunObject->transform()->SetParent(hidden->transform(), false);
  auto gun = gunObject->AddComponent<Fleet::FleetFire>();
  refuse = true;  // so the check stays due
  // Called directly, because a gun that did not wake has not started its sound by itself.
  gun->PlayFireAudio();
  ASSERT_TRUE(gun->Audio().IsChecking());
  Engine::DestroyImmediate(hidden);
  RunFor(2.5);
  // Only the refused first try is recorded. A check that outlived the gun would have tried again
  // at about 1 and 2 seconds.
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), idle);
}

}  // namespace
