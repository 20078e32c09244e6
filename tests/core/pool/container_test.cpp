/*
 * Checks a keyed container that keeps an ordered list and a lookup by key in agreement, and a list
 * that disposes its entries together. Container tests build small shared items, change the
 * container, then compare iteration order, key lookup and the read-only view, which must all
 * reflect the same change. Disposal tests pass a shared log to their entries, so the order and
 * number of Dispose calls can be read afterwards.
 */
#include "core/pool/container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pool/disposable_list.h"

namespace {

struct Buff : Zov::IContainerItem<int> {
  Buff(int k, std::string n) : id(k), name(std::move(n)) {}
  int key() const override { return id; }
  int id;
  std::string name;
};

enum class Kind { A, B, C };
struct Product : Zov::IContainerItem<Kind> {
  explicit Product(Kind k) : kind(k) {}
  Kind key() const override { return kind; }
  Kind kind;
};

using Buffs = Zov::Container<int, Buff>;
// Each call makes a new object, so two calls with one key give items that are equal by key but
// different by identity. The duplicate and removal tests depend on this.
std::shared_ptr<Buff> B(int k) { return std::make_shared<Buff>(k, "b" + std::to_string(k)); }

// Reads keys by iterating, not through the lookup, so it shows the order of the list itself.
std::vector<int> Keys(const Buffs& c) {
  std::vector<int> out;
  for (const auto& v : c) out.push_back(v->key());
  return out;
}

TEST(ContainerTest, OrderSortAndLookup) {
  Buffs c({B(3), B(1), B(2)});
  const auto& view = c.AsReadOnly();
  EXPECT_EQ(Keys(c), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(view.First()->key(), 3);
  // An int result is read by its sign: for keys 1 and 3 it is -2, so 1 goes first.
  c.Sort([](const auto& a, const auto& b) { return a->key() - b->key(); });  // three-way
  EXPECT_EQ(Keys(c), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.Get(2)->name, "b2");
  EXPECT_EQ(c.IndexOf(c.Get(3)), 2);
  // A bool result means "a goes before b". Read as a three-way number it could never be negative,
  // so Sort has to tell the two comparator forms apart.
  c.Sort([](const auto& a, const auto& b) { return a->key() > b->key(); });  // less-than predicate
  EXPECT_EQ(Keys(c), (std::vector<int>{3, 2, 1}));
  c.Add(B(0));  // after a sort, additions go to the end
  EXPECT_EQ(Keys(c), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(view.Last()->key(), 0);
  EXPECT_EQ(&c.AsReadOnly(), &view);
}

TEST(ContainerTest, AddingRefusesNullsAndRepeatedKeys) {
  Buffs c({B(1)});
  EXPECT_FALSE(c.TryAdd(B(1)));
  EXPECT_FALSE(c.TryAdd(nullptr));
  EXPECT_EQ(c.Count(), 1);
  EXPECT_THROW(c.Add(B(1)), std::invalid_argument);
  EXPECT_THROW(c.Add(nullptr), std::invalid_argument);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(Keys(c), (std::vector<int>{1}));
  // The constructor applies the same duplicate rule as Add.
  EXPECT_THROW(Buffs({B(4), B(4)}), std::invalid_argument);
  EXPECT_TRUE(c.TryAdd(B(2)));
  EXPECT_EQ(c.Count(), 2);
}

TEST(ContainerTest, RemovingKeepsListAndLookupInStep) {
  Buffs c({B(1), B(2), B(3)});
  EXPECT_FALSE(c.Remove(9));
  const auto two = c.Get(2);
  EXPECT_TRUE(c.Remove(two));
  EXPECT_FALSE(c.Contains(2));
  EXPECT_EQ(c.IndexOf(two), -1);
  EXPECT_FALSE(c.Remove(two));
  // A different object with a present key is not in the container: nothing goes.
  EXPECT_FALSE(c.Remove(B(3)));
  EXPECT_TRUE(c.Contains(3));
  EXPECT_EQ(c.Count(), 2);
  // An empty pointer is answered with false here, whereas Add throws for one.
  EXPECT_FALSE(c.Remove(std::shared_ptr<Buff>()));
  EXPECT_TRUE(c.Remove(1));
  // Only item 3 is left, at index 0. Removal by position must also drop its key, which the
  // Contains check below confirms.
  c.RemoveAt(0);
  EXPECT_EQ(c.Count(), 0);
  EXPECT_FALSE(c.Contains(3));
  EXPECT_THROW(c.RemoveAt(0), std::out_of_range);
}

TEST(ContainerTest, PositionsAndTheLiveView) {
  Buffs c;
  const auto& view = c.AsReadOnly();
  EXPECT_EQ(view.First(), nullptr);
  EXPECT_EQ(view.Last(), nullptr);
  c.Add(B(5));
  c.Add(B(6));
  c.Add(B(7));
  EXPECT_EQ(view.Count(), 3);
  // An index equal to the count gives null from GetByIndex, but the same index throws through
  // operator[], as the check on c[3] shows.
  EXPECT_EQ(c.GetByIndex(c.Count()), nullptr);
  EXPECT_EQ(view.GetByIndex(1)->key(), 6);
  EXPECT_THROW(c.GetByIndex(-1), std::out_of_range);
  EXPECT_THROW(c[3], std::out_of_range);
  EXPECT_EQ(view[2]->key(), 7);
  EXPECT_EQ(c.AsReadOnlyCollection().size(), 3u);
  // A copy has its own view, bound to the copy.
  Buffs copy = c;
  copy.Clear();
  EXPECT_EQ(copy.AsReadOnly().Count(), 0);
  EXPECT_EQ(view.Count(), 3);
  // The view was taken while the container was empty and has followed it since, so it empties too.
  c.Clear();
  EXPECT_EQ(view.Count(), 0);
  EXPECT_FALSE(view.Contains(5));
}

TEST(ContainerTest, EnumKeys) {
  Zov::Container<Kind, Product> c({std::make_shared<Product>(Kind::B), std::make_shared<Product>(Kind::A)});
  EXPECT_EQ(c.Get(Kind::A)->kind, Kind::A);
  EXPECT_EQ(c.Get(Kind::C), nullptr);
}

struct Counting : Rx::IDisposable {
  explicit Counting(std::vector<int>* log, int id, bool fail = false) : log_(log), id_(id), fail_(fail) {}
  // Logs before throwing, so a failing entry still shows up as reached. The log is a raw pointer
  // and must outlive the entries.
  void Dispose() override {
    log_->push_back(id_);
    if (fail_) throw std::runtime_error("dispose failed");
  }
  std::vector<int>* log_;
  int id_;
  bool fail_;
};

TEST(DisposableListTest, AddsOnceDisposesInOrderAndEmpties) {
  std::vector<int> log;
  auto a = std::make_shared<Counting>(&log, 1);
  auto b = std::make_shared<Counting>(&log, 2);
  Zov::Utility::Dispose::DisposableList list;
  list += a;
  list += a;  // already there
  list = list + b;
  list += nullptr;
  EXPECT_EQ(list.list().size(), 2u);
  list.Dispose();
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  EXPECT_TRUE(list.list().empty());
  list.Dispose();
  EXPECT_EQ(log.size(), 2u);
  list.Add(b).Add(a);  // filled again
  // The list was refilled as b, a. With b taken out, only a is disposed, which adds a single 1 to
  // the log.
  list -= b;
  list -= nullptr;
  list.Dispose();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 1}));
}

TEST(DisposableListTest, AThrowingEntryEndsTheRunAndKeepsTheList) {
  std::vector<int> log;
  Zov::Utility::Dispose::DisposableList list;
  list.Add(std::make_shared<Counting>(&log, 1)).Add(std::make_shared<Counting>(&log, 2, true));
  list.Add(std::make_shared<Counting>(&log, 3));
  EXPECT_THROW(list.Dispose(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  // All three entries remain, including entry 1, which has already been disposed.
  EXPECT_EQ(list.list().size(), 3u);
}

}  // namespace
