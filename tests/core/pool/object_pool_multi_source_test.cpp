/*
 * Exercises a set of object pools looked up by key, where each key has a template and a reactive
 * cell holding its current pool. Sources are added, objects are handed out through handles or as
 * bare references, and then sources are removed, replaced or cleared while some objects are still
 * out. The main distinction is where a handle returns its object: a typed handle looks through its
 * key, a plain one remembers its pool.
 */
#include "core/pool/object_pool_multi_source.h"

#include <gtest/gtest.h>

#include <string>

#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Vantel::Framework::ObjectPoolMultiSource;

class Icon : public Engine::Component {};
class BigIcon : public Icon {};

class MultiSourceTest : public ZovTest::LoopFixture {
 protected:
  template <class T>
  Ref<T> Template(const std::string& name) {
    auto o = SceneObject::Create(name);
    o->SetActive(false);
    return o->AddComponent<T>();
  }
  // The key must already have been added, because the lookup result is dereferenced directly.
  static size_t Idle(const ObjectPoolMultiSource<std::string, Icon>& pools, const std::string& key) {
    return static_cast<size_t>(pools.GetReactiveObjectPool(key)->Value()->PooledObjectCount());
  }
};

TEST_F(MultiSourceTest, AddingASourcePreloadsOnceAndKeepsTheFirstTemplate) {
  ObjectPoolMultiSource<std::string, Icon> pools;
  auto a = Template<Icon>("A");
  auto cell = pools.AddToInstantiateSource("k", a, 3);
  EXPECT_TRUE(pools.IsContainsSource("k"));
  EXPECT_EQ(Idle(pools, "k"), 3u);
  auto again = pools.AddToInstantiateSource("k", Template<Icon>("Other"), 5);
  EXPECT_TRUE(again == cell);
  EXPECT_EQ(Idle(pools, "k"), 3u);
  // The count is a total to reach, not an amount to add: three idle objects become five, not
  // eight.
  pools.Preload("k", Template<Icon>("Other"), 5);
  EXPECT_EQ(Idle(pools, "k"), 5u);
  // The clone's name shows that the template from the first add is still in use, although two
  // others were offered.
  EXPECT_EQ(pools.GetPooledObject("k")->Target()->name(), "A(Clone)");

  pools.AddToInstantiateSource("lazy", a);
  EXPECT_EQ(Idle(pools, "lazy"), 0u);
  EXPECT_EQ(pools.Keys(), (std::vector<std::string>{"k", "lazy"}));
  EXPECT_FALSE(pools.Preload("missing", 2).has_value());
}

TEST_F(MultiSourceTest, AnUnknownKeyHandsOutNothingAndAddsNothing) {
  ObjectPoolMultiSource<std::string, Icon> pools;
  EXPECT_EQ(pools.GetPooledObject("none"), nullptr);
  EXPECT_EQ(pools.GetPooledObject<BigIcon>("none", nullptr), nullptr);
  EXPECT_FALSE(pools.GetReferenceInPool("none"));
  EXPECT_EQ(pools.SourceCount(), 0);
}

TEST_F(MultiSourceTest, TypedHandlesFollowTheKeyAndPlainOnesKeepTheirPool) {
  ObjectPoolMultiSource<int, Icon> pools;
  pools.AddToInstantiateSource(1, Template<BigIcon>("Big"));
  Ref<BigIcon> seen;
  auto typed = pools.GetPooledObject<BigIcon>(1, [&](const Ref<BigIcon>& b) { seen = b; });
  ASSERT_NE(typed, nullptr);
  EXPECT_TRUE(typed->Target());
  EXPECT_EQ(seen, typed->Target());
  auto plain = pools.GetPooledObject(1);
  // Holding the pool here keeps it alive after its key is removed, so its count can still be read.
  auto old_pool = pools.GetReactiveObjectPool(1)->Value();

  pools.RemoveFromInstantiateSource(1);
  EXPECT_FALSE(pools.IsContainsSource(1));
  // Copied out before the restore, so the object's own fate can be checked apart from the handle.
  const Ref<BigIcon> typed_object = typed->Target();
  typed->RestoreToPool();
  EXPECT_FALSE(typed_object);  // no pool any more: destroyed
  plain->RestoreToPool();
  EXPECT_EQ(old_pool->PooledObjectCount(), 1);  // into the pool it came from

  // A typed handle restores into whatever pool its key's cell holds now.
  pools.AddToInstantiateSource(2, Template<BigIcon>("Big"));
  auto follower = pools.GetPooledObject<BigIcon>(2, nullptr);
  auto cell = *pools.GetReactiveObjectPool(2);
  auto replacement = std::make_shared<Vantel::Framework::ObjectPool<Icon>>();
  // The copied cell shares its state with the one stored under the key, so this swap reaches the
  // handle already given out. The replacement starts empty, so a count of 1 can only come from
  // that handle.
  cell.SetValue(replacement);
  follower->RestoreToPool();
  EXPECT_EQ(replacement->PooledObjectCount(), 1);

  // A typed hand-out of an object of another class gives a handle without a target.
  pools.AddToInstantiateSource(3, Template<Icon>("Plain"));
  auto mismatch = pools.GetPooledObject<BigIcon>(3, nullptr);
  // Callers need to test the target as well as the handle, since a non-null handle may carry
  // nothing.
  ASSERT_NE(mismatch, nullptr);
  EXPECT_FALSE(mismatch->Target());
}

TEST_F(MultiSourceTest, ClearingDestroysIdleObjectsAndLeavesHandedOutOnes) {
  ObjectPoolMultiSource<std::string, Icon> pools;
  pools.AddToInstantiateSource("a", Template<Icon>("A"), 2);
  pools.AddToInstantiateSource("b", Template<Icon>("B"), 1);
  auto out = pools.GetPooledObject("a");
  auto pool_a = pools.GetReactiveObjectPool("a")->Value();
  // Taking an object and putting it straight back leaves a reference to one that is idle in the
  // queue, so its destruction can be observed.
  auto idle = pools.GetReferenceInPool("b");
  pools.GetReactiveObjectPool("b")->Value()->RestoreToPool(idle);
  pools.ClearAllPool();
  EXPECT_EQ(pools.SourceCount(), 0);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(out->Target());
  out->RestoreToPool();
  // Of the two preloaded objects one was out and the other was destroyed by the clear, so only the
  // returned one is counted.
  EXPECT_EQ(pool_a->PooledObjectCount(), 1);
  // The next add for a key makes a new pool.
  auto cell = pools.AddToInstantiateSource("a", Template<Icon>("A"), 0);
  // The old pool is still held by pool_a, so the new one cannot share its address by chance.
  EXPECT_NE(cell.Value(), pool_a);
}

}  // namespace
