// The simple object pool: lending order, growth, giving back, release, the
// missing generator, and lending from several threads at once (run under
// ThreadSanitizer by scripts/tsan.sh).
#include "display/pool/simple_object_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

using Zov::Utility::Memory::ArgumentNullException;
using Zov::Utility::Memory::SharedObject;
using Zov::Utility::Memory::SimpleObjectPool;

struct Item {
  int serial = 0;
};

class SimpleObjectPoolTest : public ::testing::Test {
 protected:
  SimpleObjectPool<Item>::Generator Counting() {
    return [this] {
      auto item = std::make_shared<Item>();
      item->serial = ++made;
      return item;
    };
  }
  std::atomic<int> made{0};
};

TEST_F(SimpleObjectPoolTest, LendsTheMadeObjectsInOrderThenMakesMore) {
  SimpleObjectPool<Item> pool(5, Counting());
  EXPECT_EQ(pool.IdleCount(), 5);
  EXPECT_EQ(pool.poolSize.load(), 5);
  EXPECT_EQ(pool.AllocateCount.load(), 0);
  EXPECT_EQ(pool.BlockSize(), 16);
  std::vector<int> serials;
  std::vector<SharedObject<Item>> lent;
  for (int i = 0; i < 6; ++i) {
    lent.push_back(pool.Allocate());
    serials.push_back(lent.back().Object()->serial);
  }
  EXPECT_EQ(serials, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(pool.poolSize.load(), 6);
  EXPECT_EQ(pool.AllocateCount.load(), 6);

  // Given back B then A: lent again B then A.
  lent[1].Dispose();
  lent[0].Dispose();
  EXPECT_EQ(lent[0].Object(), nullptr) << "a disposed shared object holds nothing";
  EXPECT_EQ(pool.Allocate().Object()->serial, 2);
  EXPECT_EQ(pool.Allocate().Object()->serial, 1);
}

TEST(SimpleObjectPoolSizes, BlockSizeFollowsTheCount) {
  auto make = [] { return std::make_shared<Item>(); };
  const std::vector<std::pair<int, int>> cases = {{1, 16}, {16, 16}, {17, 32}, {33, 64}, {64, 64}, {65, 128}, {500, 128}};
  for (auto [max, size] : cases) EXPECT_EQ(SimpleObjectPool<Item>(max, make).BlockSize(), size) << max;
}

TEST_F(SimpleObjectPoolTest, EmptyOrDisposedSharedObjectsAreNotTakenBack) {
  SimpleObjectPool<Item> pool(1, Counting());
  SharedObject<Item> empty(&pool, nullptr);
  pool.Free(empty);
  auto lent = pool.Allocate();
  SharedObject<Item> copy = lent;
  lent.Dispose();
  lent.Dispose();  // this copy is spent
  EXPECT_EQ(pool.IdleCount(), 1);
  SharedObject<Item> never;
  never.Dispose();
  EXPECT_EQ(pool.IdleCount(), 1);
  (void)copy;
}

TEST_F(SimpleObjectPoolTest, TheInitializerRunsOnReturnAndReleaseRunsTheDestructor) {
  int initialized = 0;
  std::vector<int> destroyed;
  SimpleObjectPool<Item> pool(
      3, Counting(), [&](const std::shared_ptr<Item>&) { ++initialized; },
      [&](const std::shared_ptr<Item>& item) { destroyed.push_back(item->serial); });
  EXPECT_EQ(initialized, 0) << "not on the objects made up front";
  auto lent = pool.Allocate();
  lent.Dispose();
  EXPECT_EQ(initialized, 1);
  pool.Release();
  EXPECT_EQ(destroyed, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(pool.poolSize.load(), 0);
  EXPECT_EQ(pool.AllocateCount.load(), 0);
  EXPECT_EQ(pool.Allocate().Object()->serial, 4) << "an emptied pool makes new objects";
}

TEST(SimpleObjectPoolErrors, AMissingGeneratorIsAnArgumentNullError) {
  try {
    SimpleObjectPool<Item> pool(3, nullptr);
    FAIL() << "no error";
  } catch (const ArgumentNullException& e) {
    EXPECT_STREQ(e.what(), "Generator is null");
  }
}

// Many threads lend and give back at once: every object is lent to one
// borrower at a time and every one comes back.
TEST_F(SimpleObjectPoolTest, LendingFromSeveralThreadsLosesAndSharesNothing) {
  SimpleObjectPool<Item> pool(4, Counting());
  std::atomic<int> clashes{0};
  std::vector<std::unique_ptr<std::atomic<int>>> inUse;
  for (int i = 0; i < 4096; ++i) inUse.push_back(std::make_unique<std::atomic<int>>(0));
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        auto lent = pool.Allocate();
        const int serial = lent.Object()->serial;
        if (serial >= 4096 || inUse[serial]->fetch_add(1) != 0) ++clashes;
        if (serial < 4096) inUse[serial]->fetch_sub(1);
        lent.Dispose();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(clashes.load(), 0);
  EXPECT_EQ(pool.AllocateCount.load(), 8 * 2000) << "the counters are counted under contention too";
  EXPECT_EQ(pool.poolSize.load(), made.load());
  EXPECT_EQ(pool.IdleCount(), made.load()) << "every object made is idle again";
  std::set<int> seen;
  for (int i = 0; i < made.load(); ++i) seen.insert(pool.Allocate().Object()->serial);
  EXPECT_EQ(static_cast<int>(seen.size()), made.load());
}

}  // namespace

namespace {
// A lent object outlives its pool when the pool manager is torn down on a
// return to the intro: giving it back then must do nothing, not call into
// the destroyed pool.
TEST_F(SimpleObjectPoolTest, AnObjectGivenBackAfterItsPoolIsGoneIsDropped) {
  auto pool = std::make_unique<SimpleObjectPool<Item>>(2, Counting());
  SharedObject<Item> lent = pool->Allocate();
  ASSERT_TRUE(lent.Object());
  pool.reset();
  lent.Dispose();
  EXPECT_FALSE(lent.IsAllocated());
  EXPECT_FALSE(lent.Object());
}
}  // namespace
