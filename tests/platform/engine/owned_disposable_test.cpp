/*
 * Verifies that an item tied to a component is ended exactly once: when the component is
 * destroyed, when another item replaces it, on an explicit Dispose, or when the holder itself
 * goes. Counted hands out an item with a counter that outlives it, and Holder is the component it
 * hangs on. The tests give items through OwnedDisposable::Set or Engine::Keep, trigger an ending
 * and read the counters. Destroy ends the items straight away while the memory stays until the
 * frame is stepped, so counts are checked on both sides of StepFrame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/owned_disposable.h"

#include "platform/engine/component.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/frame_sources.h"
#include "support/loop_fixture.h"

namespace {

using Engine::OwnedDisposable;
using Engine::Ref;
using Engine::SceneObject;

// Counts every Dispose call it receives, not only the first, so a holder
// that ends an item twice shows.
struct CountingDisposable : Rx::IDisposable {
  int calls = 0;
  void Dispose() override { ++calls; }
};

// Both halves share one object: the first goes to the code under test, the second lets the test
// read the count after the first is gone.
std::pair<Rx::Disposable, std::shared_ptr<CountingDisposable>> Counted() {
  auto d = std::make_shared<CountingDisposable>();
  return {Rx::Disposable(d), d};
}

class Holder : public Engine::Component {
 public:
  OwnedDisposable held;
  std::vector<OwnedDisposable> many;
  int ticks = 0;
  // An interval whose callback writes into this component.
  void Tick() {
    // The callback captures a raw this, so the subscription must end before the component's memory
    // goes; passing *this to Set ties it to that component.
    held.Set(*this, Rx::Interval(0.1).Subscribe([this](const int64_t&) { ++ticks; }));
  }
};

class OwnedDisposableTest : public ZovTest::LoopFixture {};

enum class Wake { Woken, NeverWoken };
enum class Ending { DestroyObject, DestroyObjectNow, DestroyComponent, DestroyParent };

struct EndCase {
  const char* name;
  Wake wake;
  Ending ending;
};

TEST_F(OwnedDisposableTest, EndsWhenItsComponentIsDestroyedWhetherOrNotItWoke) {
  const EndCase cases[] = {
      {"woken, object destroyed", Wake::Woken, Ending::DestroyObject},
      {"never woken, object destroyed", Wake::NeverWoken, Ending::DestroyObject},
      {"never woken, object destroyed at once", Wake::NeverWoken, Ending::DestroyObjectNow},
      {"never woken, component destroyed", Wake::NeverWoken, Ending::DestroyComponent},
      {"never woken, parent destroyed", Wake::NeverWoken, Ending::DestroyParent},
      {"woken, component destroyed", Wake::Woken, Ending::DestroyComponent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    // Done before AddComponent, so the component starts out in an inactive hierarchy and is never
    // woken.
    if (c.wake == Wake::NeverWoken) parent->SetActive(false);
    auto holder = child->AddComponent<Holder>();
    auto [item, count] = Counted();
    holder->held.Set(*holder.Get(), item);
    auto [kept, keptCount] = Counted();
    // Keep ties an item to the component with no holder in between, so both ways of owning go
    // through the same endings.
    Engine::Keep(*holder.Get(), kept);
    EXPECT_EQ(count->calls, 0);
    switch (c.ending) {
      case Ending::DestroyObject: Engine::Destroy(child); break;
      case Ending::DestroyObjectNow: Engine::DestroyImmediate(child); break;
      case Ending::DestroyComponent: Engine::Destroy(holder); break;
      case Ending::DestroyParent: Engine::Destroy(parent); break;
    }
    // Ended by the destruction itself, not by the memory going at the end
    // of the frame.
    EXPECT_EQ(count->calls, 1);
    EXPECT_EQ(keptCount->calls, 1);
    // The memory goes here, and the holder's own destruction must not end the item again.
    StepFrame();
    EXPECT_EQ(count->calls, 1);
    EXPECT_EQ(keptCount->calls, 1);
    // Cases that destroy the child or just the component leave the parent behind; after
    // DestroyParent the reference tests false.
    if (parent) Engine::DestroyImmediate(parent);
  }
}

TEST_F(OwnedDisposableTest, AnIntervalOfANeverWokenComponentStopsWhenItIsFreed) {
  auto parent = SceneObject::Create("parent");
  parent->SetActive(false);
  auto child = SceneObject::Create("child");
  child->transform()->SetParent(parent->transform(), false);
  auto holder = child->AddComponent<Holder>();
  // Taken before Tick, since the loop may have other callbacks; the last check compares with this
  // number, not with zero.
  const size_t before = Loop().CallbackCount(Engine::Phase::Update);
  holder->Tick();
  RunFor(0.35);
  // 0.35 s at one tick per 0.1 s gives ticks at about 0.1, 0.2 and 0.3.
  EXPECT_EQ(holder->ticks, 3);
  EXPECT_GT(Loop().CallbackCount(Engine::Phase::Update), before);
  Engine::DestroyImmediate(parent);
  // The interval would write into freed memory (the sanitizer reports it).
  RunFor(0.5);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), before);
}

TEST_F(OwnedDisposableTest, EndsEachItemOnceAndIsReusedAfterAnExplicitDispose) {
  auto object = SceneObject::Create("o");
  auto holder = object->AddComponent<Holder>();
  auto [first, firstCount] = Counted();
  auto [second, secondCount] = Counted();
  auto [third, thirdCount] = Counted();

  holder->held.Set(*holder.Get(), first);
  EXPECT_TRUE(holder->held.IsHeld());
  holder->held.Set(*holder.Get(), second);  // replacing ends the one before
  EXPECT_EQ(firstCount->calls, 1);
  holder->held.Dispose();
  EXPECT_EQ(secondCount->calls, 1);
  EXPECT_FALSE(holder->held.IsHeld());
  holder->held.Dispose();  // nothing left to end

  holder->held.Set(*holder.Get(), third);
  EXPECT_TRUE(holder->held.IsHeld());
  Engine::Destroy(object);
  EXPECT_EQ(thirdCount->calls, 1);
  EXPECT_FALSE(holder->held.IsHeld());
  holder->held.Dispose();
  StepFrame();  // freed: the holder goes too
  EXPECT_EQ(firstCount->calls, 1);
  EXPECT_EQ(secondCount->calls, 1);
  EXPECT_EQ(thirdCount->calls, 1);
}

TEST_F(OwnedDisposableTest, AnItemGivenToADestroyedComponentEndsAtOnce) {
  auto object = SceneObject::Create("o");
  auto holder = object->AddComponent<Holder>();
  Engine::Destroy(object);
  auto [held, heldCount] = Counted();
  auto [kept, keptCount] = Counted();
  // The object is destroyed but no frame has passed, so the component's memory is still there to
  // refer to.
  Holder& destroyed = *holder.Unchecked();
  destroyed.held.Set(destroyed, held);
  Engine::Keep(destroyed, kept);
  EXPECT_EQ(heldCount->calls, 1);
  EXPECT_EQ(keptCount->calls, 1);
  EXPECT_FALSE(destroyed.held.IsHeld());
}

TEST_F(OwnedDisposableTest, SurvivesBeingMoved) {
  auto object = SceneObject::Create("o");
  auto holder = object->AddComponent<Holder>();
  std::vector<std::shared_ptr<CountingDisposable>> counts;
  // Growing the list moves the holders already in it.
  for (int i = 0; i < 20; ++i) {
    auto [item, count] = Counted();
    holder->many.emplace_back().Set(*holder.Get(), item);
    counts.push_back(count);
  }
  // The moves must not raise a count: a moved-from holder lets go of its item without ending it.
  for (const auto& c : counts) EXPECT_EQ(c->calls, 0);

  OwnedDisposable moved = std::move(holder->many.front());
  EXPECT_TRUE(moved.IsHeld());
  // Moving over a holder that holds something ends what it held.
  holder->many.back() = std::move(moved);
  EXPECT_EQ(counts.back()->calls, 1);
  EXPECT_EQ(counts.front()->calls, 0);

  Engine::Destroy(object);
  // The last item was ended by the move above and stays at 1; the first now sits in the last slot
  // and ends here with the rest.
  for (const auto& c : counts) EXPECT_EQ(c->calls, 1);
}

TEST_F(OwnedDisposableTest, AHolderThatGoesEndsWhatItHeldAndAClonedOneHoldsNothing) {
  auto object = SceneObject::Create("o");
  auto holder = object->AddComponent<Holder>();
  auto [item, count] = Counted();
  {
    OwnedDisposable local;
    local.Set(*holder.Get(), item);
  }
  EXPECT_EQ(count->calls, 1);

  holder->Tick();
  auto copy = Engine::Instantiate(object);
  auto cloned = copy->GetComponent<Holder>();
  // Copying the subscription would give one interval two owners, and destroying the clone would
  // then stop the original's.
  EXPECT_FALSE(cloned->held.IsHeld());
  Engine::Destroy(copy);
  RunFor(0.25);
  EXPECT_EQ(holder->ticks, 2);  // the original's interval runs on
  EXPECT_TRUE(holder->held.IsHeld());
}

}  // namespace
