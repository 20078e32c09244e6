// The memory behind the records the registry's factories make. Under the dev
// build's AddressSanitizer a block handed out twice, a list corrupted by two
// threads or a record read after its last owner let it go is reported here.
#include "core/x/record_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/x/record.h"

namespace RecordPoolTest {

std::atomic<int> g_alive{0};

struct Pooled : Zov::X::XObject {
  ZOV_RECORD(Pooled, Zov::X::XObject, "Zov.Test.RecordPool.Pooled")
  Pooled() { ++g_alive; }
  ~Pooled() override { --g_alive; }
  int64_t serial = 0;
  std::string text;  // longer than a short string: its own heap block
  static void DescribeFields(Zov::X::Fields<Pooled>& f) { f("serial", &Pooled::serial)("text", &Pooled::text); }
};

std::shared_ptr<Pooled> Make(int64_t serial) {
  auto made = std::static_pointer_cast<Pooled>(Pooled::StaticRecordInfo().Create());
  made->serial = serial;
  made->text = "record number " + std::to_string(serial) + " with a text past the short form";
  return made;
}

bool Intact(const Pooled& p, int64_t serial) {
  return p.serial == serial && p.text == "record number " + std::to_string(serial) + " with a text past the short form";
}

using Zov::X::detail::RecordPoolAllocate;
using Zov::X::detail::RecordPoolFree;

TEST(RecordPoolTest, HandsOutAlignedBlocksThatDoNotOverlapAndReusesAFreedOne) {
  // Sizes at and around the class steps, the largest pooled size and one past it.
  for (std::size_t bytes : {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{200}, std::size_t{1000},
                            Zov::X::detail::kRecordPoolLargest, Zov::X::detail::kRecordPoolLargest + 1}) {
    SCOPED_TRACE(bytes);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 600; ++i) {  // more than one batch and, for the larger sizes, one chunk
      auto* b = static_cast<unsigned char*>(RecordPoolAllocate(bytes));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
      std::memset(b, i & 0xff, bytes);  // writes the whole block: ASan reports a short one
      blocks.push_back(b);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      for (std::size_t k = 0; k < bytes; ++k) {
        ASSERT_EQ(blocks[i][k], static_cast<unsigned char>(i & 0xff));
      }
    }
    std::set<unsigned char*> sorted(blocks.begin(), blocks.end());
    ASSERT_EQ(sorted.size(), blocks.size());
    unsigned char* previous = nullptr;
    for (unsigned char* b : sorted) {
      if (previous) {
        ASSERT_GE(b - previous, static_cast<std::ptrdiff_t>(bytes));
      }
      previous = b;
    }
    unsigned char* last = blocks.back();
    for (unsigned char* b : blocks) RecordPoolFree(b, bytes);
    void* again = RecordPoolAllocate(bytes);
    if (bytes <= Zov::X::detail::kRecordPoolLargest) {
      EXPECT_EQ(again, last);
    }
    RecordPoolFree(again, bytes);
  }
}

TEST(RecordPoolTest, AFactoryMadeRecordReusesTheMemoryOfOneFreedBefore) {
  const void* first = nullptr;
  {
    auto a = Make(1);
    first = a.get();
  }
  auto b = Make(2);
  EXPECT_EQ(b.get(), first);
  EXPECT_TRUE(Intact(*b, 2));
  std::weak_ptr<Pooled> watch = b;
  b.reset();
  EXPECT_EQ(g_alive.load(), 0);
  EXPECT_TRUE(watch.expired());  // the block stays the weak owner's until it goes
  auto c = Make(3);
  EXPECT_NE(c.get(), first);
  watch.reset();
  auto d = Make(4);
  EXPECT_EQ(d.get(), first);
}

// Records made on one thread and freed on another, as the socket thread's
// records are freed on the main thread, while both threads keep working.
TEST(RecordPoolTest, RecordsFreedOnAnotherThreadComeBackWithoutNewMemory) {
  constexpr int kRounds = 6;
  constexpr int kPerRound = 20000;
  std::size_t chunks_after_first_round = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::mutex lock;
    std::condition_variable ready;
    std::condition_variable room;
    std::deque<std::shared_ptr<Pooled>> queue;
    bool done = false;
    std::thread maker([&] {
      for (int i = 0; i < kPerRound; ++i) {
        auto made = Make(round * kPerRound + i);
        std::unique_lock hold(lock);
        room.wait(hold, [&] { return queue.size() < 256; });
        queue.push_back(std::move(made));
        ready.notify_one();
      }
      std::lock_guard hold(lock);
      done = true;
      ready.notify_one();
    });
    int freed = 0;
    int bad = 0;
    std::vector<std::shared_ptr<Pooled>> kept;  // the main thread makes and frees its own records too
    for (;;) {
      std::shared_ptr<Pooled> got;
      {
        std::unique_lock hold(lock);
        ready.wait(hold, [&] { return done || !queue.empty(); });
        if (queue.empty()) break;
        got = std::move(queue.front());
        queue.pop_front();
        room.notify_one();
      }
      if (!Intact(*got, round * kPerRound + freed)) ++bad;
      ++freed;
      kept.push_back(Make(-freed));
      if (kept.size() > 64) kept.erase(kept.begin(), kept.begin() + 32);
    }
    maker.join();
    EXPECT_EQ(freed, kPerRound);
    EXPECT_EQ(bad, 0);
    kept.clear();
    EXPECT_EQ(g_alive.load(), 0);
    if (round == 0) chunks_after_first_round = Zov::X::detail::RecordPoolChunks();
  }
  // Once the flow has settled, what the main thread frees goes back to the
  // next maker instead of the pool growing each round.
  EXPECT_EQ(Zov::X::detail::RecordPoolChunks(), chunks_after_first_round);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RecordPoolDeathTest, AReadOfAFreedRecordIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto made = Make(7);
        const int64_t* serial = &made->serial;
        made.reset();
        std::printf("%lld\n", static_cast<long long>(*serial));
      },
      "use-after-poison");
}
#endif

}  // namespace RecordPoolTest
