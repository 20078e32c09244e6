// A timed term on the game clock: shown from its start to its end, and the
// owner may drop its group from inside the show callback (a structure that
// leaves the map as its shield comes up) without the term touching it again.
#include "field/structures/term_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "platform/engine/date_time.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Field::Object::RunTermEffect;

constexpr int64_t kNow = 1'700'000'000;

class TermEffectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(kNow * Engine::TimeSpan::TicksPerSecond);
  }
};

TEST_F(TermEffectTest, AnOwnerThatDropsItsGroupWhenTheTermStartsIsLeftAlone) {
  auto group = std::make_shared<Rx::CompositeDisposable>();
  std::vector<bool> shown;
  RunTermEffect(group, kNow + 1, kNow + 3, [&](bool on) {
    shown.push_back(on);
    if (on) group.reset();  // the owner goes as the effect comes up
  });
  RunFor(1.2);
  EXPECT_EQ(shown, (std::vector<bool>{true, false})) << "shown, then hidden as its group went";
  RunFor(3.0);
  EXPECT_EQ(shown.size(), 2u) << "the end timer went with the group";
}

TEST_F(TermEffectTest, ATermShowsFromItsStartUntilItsEndOrItsClear) {
  auto group = std::make_shared<Rx::CompositeDisposable>();
  std::vector<bool> shown;
  RunTermEffect(group, kNow - 5, kNow + 2, [&](bool on) { shown.push_back(on); });
  EXPECT_EQ(shown, (std::vector<bool>{true})) << "started already: shown at once";
  RunFor(2.1);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  shown.clear();
  RunTermEffect(group, kNow - 10, kNow - 1, [&](bool on) { shown.push_back(on); });
  EXPECT_EQ(shown, (std::vector<bool>{false})) << "a term already over shows nothing";
  group->Clear();  // an owner clears its group on every record
  shown.clear();
  RunTermEffect(group, kNow + 10, kNow + 19, [&](bool on) { shown.push_back(on); });
  group->Clear();
  RunFor(2.0);
  EXPECT_EQ(shown, (std::vector<bool>{false})) << "cleared before the start: hidden, never shown";
}

}  // namespace
