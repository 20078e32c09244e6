/*
 * Compares OrderedMap with the behaviour of std::map, except that iteration follows insertion
 * order instead of key order. Short scripts of steps pin down the order after each kind of change,
 * and a long random run holds the map against a plain vector of pairs while its size moves across
 * the point where a hash index takes over from walking. The remaining tests cover stable addresses
 * and iterators, equality, copies, moves and move-only values. Entries are read out into a vector,
 * so a comparison covers order as well as content.
 */
#include "core/x/ordered_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace OrderedMapTest {

using Zov::X::OrderedMap;
using Entries = std::vector<std::pair<std::string, int>>;

// The range algorithms (std::ranges::find_if, views) need the iterator concepts.
static_assert(std::bidirectional_iterator<OrderedMap<std::string, int>::iterator>);
// These hold at compile time, so losing an iterator requirement breaks the build rather than a
// single test.
static_assert(std::bidirectional_iterator<OrderedMap<int64_t, int>::const_iterator>);
static_assert(std::ranges::bidirectional_range<const OrderedMap<std::string, int>>);

template <typename K, typename V>
std::vector<std::pair<K, V>> EntriesOf(const OrderedMap<K, V>& map) {
  std::vector<std::pair<K, V>> out;
  for (const auto& [key, value] : map) out.emplace_back(key, value);
  return out;
}

// A step of a script: "+k=v" try_emplace, "=k=v" assignment through [],
// "!k=v" insert_or_assign, "-k" erase by key.
void Apply(OrderedMap<std::string, int>& map, const std::string& step) {
  // The search for '=' starts at index 1, so the operator in "=b=7" is not taken for the
  // separator: eq is 2, the key is "b" and the value 7. A step without a separator, such as "-a",
  // uses the whole rest as its key and 0 as its value.
  const char op = step[0];
  const size_t eq = step.find('=', 1);
  const std::string key = step.substr(1, eq == std::string::npos ? std::string::npos : eq - 1);
  const int value = eq == std::string::npos ? 0 : std::stoi(step.substr(eq + 1));
  switch (op) {
    case '+': map.try_emplace(key, value); break;
    case '=': map[key] = value; break;
    case '!': map.insert_or_assign(key, value); break;
    case '-': map.erase(key); break;
    // FAIL returns from this helper alone, which is why the helper returns void; the calling test
    // records the failure and goes on with its next step.
    default: FAIL() << step;
  }
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughChanges) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    Entries expected;
  };
  const std::vector<Case> cases = {
      {"insertion order, not sorted", {"+mineral=5", "+1001=2", "+gas=1"}, {{"mineral", 5}, {"1001", 2}, {"gas", 1}}},
      {"reassigning keeps the place", {"+b=1", "+a=2", "=b=7", "!a=8"}, {{"b", 7}, {"a", 8}}},
      {"try_emplace leaves a present value", {"+b=1", "+b=9"}, {{"b", 1}}},
      {"erase keeps the others' order", {"+c=1", "+a=2", "+b=3", "-a"}, {{"c", 1}, {"b", 3}}},
      {"erasing a missing key changes nothing", {"+c=1", "-zz"}, {{"c", 1}}},
      {"a key erased and added again goes last", {"+x=1", "+y=2", "-x", "+x=3"}, {{"y", 2}, {"x", 3}}},
      {"operator[] adds a zero", {"=k=0", "+j=4"}, {{"k", 0}, {"j", 4}}},
  };
  // Each case starts from an empty map. The size is compared separately because it could drift
  // from what iteration visits.
  for (const Case& c : cases) {
    OrderedMap<std::string, int> map;
    for (const std::string& step : c.steps) Apply(map, step);
    EXPECT_EQ(EntriesOf(map), c.expected) << c.name;
    EXPECT_EQ(map.size(), c.expected.size()) << c.name;
  }
}

// Every operation against a plain list of pairs, across the size where lookups
// switch from walking the list to the hash index, with both key kinds.
template <typename K>
void CheckAgainstModel(K (*make_key)(int)) {
  // The fixed seed replays the same operations on each run, so a round number in a failure message
  // can be reproduced.
  std::mt19937 random(20261227);
  OrderedMap<K, int> map;
  std::vector<std::pair<K, int>> model;
  // Searches afresh on each call, because inserting into or erasing from the vector invalidates
  // earlier iterators.
  auto in_model = [&](const K& key) {
    return std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
  };
  for (int round = 0; round < 6000; ++round) {
    // Grow to a few hundred entries, then shrink below the short-list size and grow again.
    const int phase = (round / 1500) % 2;
    // With 400 possible keys, repeats and misses are both frequent. All three numbers are drawn in
    // each round, even when the value goes unused, so the sequence does not depend on the branch
    // taken.
    const K key = make_key(static_cast<int>(random() % 400));
    const int value = static_cast<int>(random() % 1000);
    const unsigned op = random() % 10;
    // In phase 0, six of ten operations insert and two erase, so the map grows; in phase 1 the
    // shares are swapped and it shrinks. The remaining two assign through [] in both phases.
    if (op < (phase == 0 ? 6u : 2u)) {
      // The model is consulted before it is changed, so expect_added describes the state that the
      // map saw.
      const bool added = map.try_emplace(key, value).second;
      const bool expect_added = in_model(key) == model.end();
      ASSERT_EQ(added, expect_added) << round;
      if (expect_added) model.emplace_back(key, value);
    } else if (op < 8) {
      const size_t erased = map.erase(key);
      auto it = in_model(key);
      ASSERT_EQ(erased, it == model.end() ? 0u : 1u) << round;
      if (it != model.end()) model.erase(it);
    } else {
      map[key] = value;
      auto it = in_model(key);
      if (it == model.end()) {
        model.emplace_back(key, value);
      } else {
        it->second = value;
      }
    }
    // The full comparison costs 400 linear searches, so it runs on every 97th round; the check
    // after the loop covers the rounds since the last one.
    if (round % 97 == 0) {
      ASSERT_EQ(EntriesOf(map), model) << round;
      // Probing the whole key range also asks for erased keys, which would reveal index entries
      // left behind by an erase.
      for (int probe = 0; probe < 400; ++probe) {
        const K k = make_key(probe);
        auto it = in_model(k);
        ASSERT_EQ(map.contains(k), it != model.end()) << round << " " << probe;
        if (it != model.end()) {
          ASSERT_EQ(map.at(k), it->second) << round << " " << probe;
        }
      }
    }
  }
  EXPECT_EQ(EntriesOf(map), model);
}

TEST(OrderedMapTest, MatchesAPlainListAcrossTheIndexSize) {
  CheckAgainstModel<std::string>([](int i) { return "k" + std::to_string(i); });
  // These keys start below zero and differ by multiples of 4096, so their low twelve bits are all
  // equal; an index that relied on those bits alone would put them in one place. The key type is
  // spelled out because it cannot be deduced from a lambda.
  CheckAgainstModel<int64_t>([](int i) { return int64_t{i} * 4096 - 100000; });
}

TEST(OrderedMapTest, EntriesStayPutWhileOthersComeAndGo) {
  OrderedMap<int32_t, std::string> map;
  map[7] = "seven";
  // The reference and the iterator are taken while the map holds one entry, so the 300 insertions
  // that follow must not move it.
  std::string& seven = map[7];
  auto seven_it = map.find(7);
  for (int32_t i = 100; i < 400; ++i) map[i] = std::to_string(i);  // reallocates and indexes
  map.erase(150);
  EXPECT_EQ(&seven, &map.at(7));
  EXPECT_EQ(seven_it->second, "seven");

  // The erase(it++) idiom of std::map: the advanced iterator survives the erase.
  for (auto it = map.begin(); it != map.end();) {
    // Key 7 is odd and goes in this loop as well, which ends the life of seven and seven_it; they
    // must not be used after it.
    if (it->first % 2 == 1) {
      map.erase(it++);
    } else {
      ++it;
    }
  }
  std::vector<int32_t> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  std::vector<int32_t> expected;
  for (int32_t i = 100; i < 400; i += 2) expected.push_back(i);
  // 150 was erased before the loop, so it has to leave the expected even keys too.
  expected.erase(std::find(expected.begin(), expected.end(), 150));
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(map.count(101), 0u);
  EXPECT_EQ(map.at(398), "398");
}

TEST(OrderedMapTest, EqualityCopiesAndMoves) {
  const OrderedMap<std::string, int> ab{{"a", 1}, {"b", 2}};
  const OrderedMap<std::string, int> ba{{"b", 2}, {"a", 1}};
  EXPECT_TRUE((ab == OrderedMap<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_FALSE(ab == ba);  // the order is part of the value
  EXPECT_FALSE(ab == (OrderedMap<std::string, int>{{"a", 1}, {"b", 3}}));
  EXPECT_FALSE(ab == (OrderedMap<std::string, int>{{"a", 1}}));
  EXPECT_EQ((OrderedMap<std::string, int>{{"a", 1}, {"a", 9}}), (OrderedMap<std::string, int>{{"a", 1}}))
      << "the first of a repeated key wins, as in std::map";

  OrderedMap<std::string, int> big;
  // Fifty entries, so that copying and moving also involve the index and not just a short list.
  for (int i = 0; i < 50; ++i) big["n" + std::to_string(i)] = i;
  OrderedMap<std::string, int> copy = big;
  // Changing one entry and erasing another in the copy would show up in big if the two shared
  // entries.
  copy["n3"] = -3;
  copy.erase("n4");
  EXPECT_EQ(big.at("n3"), 3);
  EXPECT_TRUE(big.contains("n4"));
  EXPECT_EQ(copy.size(), 49u);
  EXPECT_TRUE(copy.contains("n49"));  // the copy's index finds its own entries

  OrderedMap<std::string, int> moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // NOLINT: the moved-from map is empty and usable
  copy["again"] = 1;
  EXPECT_EQ(EntriesOf(copy), (Entries{{"again", 1}}));
  EXPECT_EQ(moved.at("n3"), -3);
  // The target still holds n3 = -3 and lacks n4, so equality with big proves that assignment
  // replaces the old content instead of merging into it.
  moved = big;
  EXPECT_TRUE(moved == big);
}

TEST(OrderedMapTest, TheRestOfTheMapInterface) {
  // A move-only value shows that nothing in these calls copies it.
  OrderedMap<std::string, std::unique_ptr<int>> owners;
  auto value = std::make_unique<int>(5);
  owners.try_emplace("a", std::move(value));
  auto again = std::make_unique<int>(6);
  // The second pointer must still own its 6 after the refused insertion; a map that moved the
  // argument before looking up the key would leave it null.
  EXPECT_FALSE(owners.try_emplace("a", std::move(again)).second);
  EXPECT_NE(again, nullptr) << "a present key does not take the value";
  EXPECT_FALSE(owners.emplace("a", std::make_unique<int>(7)).second);
  EXPECT_EQ(*owners.at("a"), 5);

  OrderedMap<std::string, int> map{{"d", 4}, {"a", 1}, {"c", 3}, {"b", 2}};
  EXPECT_THROW(map.at("zz"), std::out_of_range);
  EXPECT_EQ(map.find("zz"), map.end());
  EXPECT_EQ(map.find(std::string("c"))->second, 3);
  EXPECT_FALSE(map.insert({"d", 40}).second);
  EXPECT_EQ(map.at("d"), 4);

  std::vector<std::string> backwards;
  for (auto it = map.rbegin(); it != map.rend(); ++it) backwards.push_back(it->first);
  EXPECT_EQ(backwards, (std::vector<std::string>{"b", "c", "a", "d"}));

  // The iterator returned is the next in insertion order, c, where a map sorted by key would give
  // b.
  auto next = map.erase(map.find("a"));
  EXPECT_EQ(next->first, "c");
  // After a is gone the values are 4, 3 and 2, so only d exceeds 3 and the count is 1.
  EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.second > 3; }), 1u);
  EXPECT_EQ(EntriesOf(map), (Entries{{"c", 3}, {"b", 2}}));
  EXPECT_EQ(map.erase(map.begin(), map.end()), map.end());
  EXPECT_TRUE(map.empty());
  // The emptied map is filled again, which would fail if the range erase had left stale entries
  // behind.
  map.insert({{"y", 1}, {"x", 2}});
  EXPECT_EQ(EntriesOf(map), (Entries{{"y", 1}, {"x", 2}}));
}

}  // namespace OrderedMapTest
