/*
 * Checks that the observable list and dictionary change their contents first and send notices
 * afterwards. Each mutation goes out on the stream for its kind, and a count notice follows when
 * the number of entries has changed. The tests collect the notices as text lines in one log, so
 * the order across the separate streams is checked too. Refused calls must leave both the contents
 * and the log untouched.
 */
#include "platform/rx/reactive_collection.h"
#include "platform/rx/reactive_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rx_test_util.h"

namespace {

using Strings = std::vector<std::string>;

// One log line per notice of a collection, in the order they went out.
struct ListLog {
  Strings lines;
  // The handlers capture `this`, so the log must stay at its address while the list can still send
  // notices. Dropping the returned handles does not end the subscriptions.
  void Watch(const Rx::ReactiveCollection<std::string>& list) {
    list.ObserveAdd().Subscribe([this](const auto& e) { lines.push_back(RxTest::Cat("add ", e.Index, " ", e.Value)); });
    list.ObserveRemove().Subscribe(
        [this](const auto& e) { lines.push_back(RxTest::Cat("remove ", e.Index, " ", e.Value)); });
    list.ObserveReplace().Subscribe([this](const auto& e) {
      lines.push_back(RxTest::Cat("replace ", e.Index, " ", e.OldValue, ">", e.NewValue));
    });
    list.ObserveMove().Subscribe([this](const auto& e) {
      lines.push_back(RxTest::Cat("move ", e.OldIndex, ">", e.NewIndex, " ", e.Value));
    });
    list.ObserveReset().Subscribe([this](Rx::Unit) { lines.push_back("reset"); });
    list.ObserveCountChanged().Subscribe([this](int n) { lines.push_back(RxTest::Cat("count ", n)); });
  }
};

TEST(ReactiveCollectionTest, EveryChangeIsAnnouncedAfterItIsMade) {
  Rx::ReactiveCollection<std::string> list;
  ListLog log;
  log.Watch(list);
  // Reads the list from inside the notice, which works only if the item is inserted before the
  // notice goes out.
  list.ObserveAdd().Subscribe([&](const auto& e) { EXPECT_EQ(list[e.Index], e.Value); });  // already in
  list.Add("a");
  list.Add("b");
  list.Insert(1, "c");  // a c b
  list.Set(0, "a");     // replace also with an equal value
  // Takes "b" from index 2 and puts it in front. The count stays 3, so no count notice follows the
  // move.
  list.Move(2, 0);      // b a c
  EXPECT_TRUE(list.Remove("a"));
  // A value that is not in the list yields false and leaves no line in the log.
  EXPECT_FALSE(list.Remove("zz"));
  list.RemoveAt(1);  // b
  EXPECT_EQ(list.Items(), (Strings{"b"}));
  list.Clear();
  // Clearing an empty list still announces a reset, but no count, because the count was 0 already.
  // That is why the expected lines end with a lone "reset".
  list.Clear();
  EXPECT_EQ(log.lines, (Strings{"add 0 a", "count 1", "add 1 b", "count 2", "add 1 c", "count 3", "replace 0 a>a",
                                "move 2>0 b", "remove 1 a", "count 2", "remove 1 c", "count 1", "reset", "count 0",
                                "reset"}));
}

TEST(ReactiveCollectionTest, BadIndexesThrowAndChangeNothing) {
  Rx::ReactiveCollection<std::string> list(Strings{"a"});
  ListLog log;
  log.Watch(list);
  // With one item, index 2 lies beyond even the end position.
  EXPECT_THROW(list.Insert(2, "x"), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
  EXPECT_THROW(list.Set(1, "x"), std::out_of_range);
  // The source index is good and the target is not. Both must be checked before the item is taken
  // out, or "a" would be lost on the throw.
  EXPECT_THROW(list.Move(0, 1), std::out_of_range);
  EXPECT_THROW((void)list[1], std::out_of_range);
  EXPECT_EQ(list.Items(), (Strings{"a"}));
  EXPECT_TRUE(log.lines.empty());
}

TEST(ReactiveCollectionTest, CountStreamCanStartWithTheCurrentCountAndSurvivesAMove) {
  Rx::ReactiveCollection<std::string> list(Strings{"a", "b"});
  std::vector<int> counts;
  // Taken from `list` before the move but subscribed after it. It still reports the current count
  // of 2 and then the 3 caused by `moved`, so the stream must follow the state that the move hands
  // on, not the variable it came from.
  auto counted = list.ObserveCountChanged(true);
  Rx::ReactiveCollection<std::string> moved = std::move(list);
  counted.Subscribe([&](int n) { counts.push_back(n); });
  moved.Add("c");
  EXPECT_EQ(counts, (std::vector<int>{2, 3}));
}

TEST(ReactiveCollectionTest, DisposeEndsTheStreamsAndLeavesTheListUsable) {
  Rx::ReactiveCollection<int> list;
  RxTest::Recorder r;
  r.Attach(list.ObserveCountChanged());
  list.Add(1);
  // Completes the streams but keeps the contents: the next Add is stored, giving a count of 2, and
  // sends no notice.
  list.Dispose();
  list.Add(2);
  RxTest::Recorder late;
  // Select turns the notice into its value, which Recorder can print. Subscribing after Dispose
  // yields the end at once.
  late.Attach(list.ObserveAdd().Select([](const auto& e) { return e.Value; }));
  EXPECT_EQ(r.events, (Strings{"1", "C"}));
  EXPECT_EQ(late.events, (Strings{"C"}));
  EXPECT_EQ(list.Count(), 2u);
}

TEST(ReactiveDictionaryTest, EveryChangeIsAnnouncedAndEntriesKeepTheirAddOrder) {
  Rx::ReactiveDictionary<int64_t, std::string> table;
  Strings log;
  table.ObserveAdd().Subscribe([&](const auto& e) { log.push_back(RxTest::Cat("add ", e.Key, " ", e.Value)); });
  table.ObserveRemove().Subscribe(
      [&](const auto& e) { log.push_back(RxTest::Cat("remove ", e.Key, " ", e.Value)); });
  table.ObserveReplace().Subscribe([&](const auto& e) {
    log.push_back(RxTest::Cat("replace ", e.Key, " ", e.OldValue, ">", e.NewValue));
  });
  table.ObserveReset().Subscribe([&](Rx::Unit) { log.push_back("reset"); });
  table.ObserveCountChanged().Subscribe([&](int n) { log.push_back(RxTest::Cat("count ", n)); });

  table.Add(5, "e");
  table.Add(3, "c");
  // Set on a key that is missing behaves like Add and is logged as "add 9 i".
  table.Set(9, "i");
  table.Set(3, "c");  // an existing key: replace, even with an equal value
  // Add refuses an existing key, keeps the old value "e" and sends nothing, unlike Set, which
  // replaces.
  EXPECT_THROW(table.Add(5, "x"), std::invalid_argument);
  EXPECT_EQ(table.At(5), "e");
  EXPECT_TRUE(table.Remove(3));
  EXPECT_FALSE(table.Remove(3));
  // A key that was removed and added again goes to the end instead of back to its old place, so
  // the order becomes 5, 9, 3.
  table.Add(3, "c2");

  std::vector<int64_t> order;
  for (const auto& [key, value] : table) order.push_back(key);
  EXPECT_EQ(order, (std::vector<int64_t>{5, 9, 3}));
  EXPECT_EQ(table.Keys(), order);
  std::string found;
  EXPECT_TRUE(table.TryGetValue(9, found));
  EXPECT_EQ(found, "i");
  // Two ways to meet a missing key: Find returns null, while At throws.
  EXPECT_EQ(table.Find(4), nullptr);
  EXPECT_THROW((void)table.At(4), std::out_of_range);

  table.Clear();  // one reset notice, no removal notices
  EXPECT_EQ(log, (Strings{"add 5 e", "count 1", "add 3 c", "count 2", "add 9 i", "count 3", "replace 3 c>c",
                          "remove 3 c", "count 2", "add 3 c2", "count 3", "reset", "count 0"}));
  EXPECT_EQ(table.Count(), 0u);
}

TEST(ReactiveDictionaryTest, AHandlerMayChangeTheMapWhileANoticeGoesOut) {
  Rx::ReactiveDictionary<std::string, int> table;
  std::vector<int> counts;
  table.ObserveRemove().Subscribe([&](const auto& e) {
    // Runs inside Remove("a"), when "a" is already out of the map. Removing "b" calls this handler
    // again, and the key test makes that nested call do nothing.
    if (e.Key == "a") table.Remove("b");
  });
  table.ObserveCountChanged(true).Subscribe([&](int n) { counts.push_back(n); });
  table.Add("a", 1);
  table.Add("b", 2);
  table.Remove("a");
  EXPECT_EQ(table.Count(), 0u);
  // The nested removal's notices go out first; a count notice tells the count
  // when it goes out, so the outer one says 0 as well.
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 0, 0}));
}

}  // namespace
