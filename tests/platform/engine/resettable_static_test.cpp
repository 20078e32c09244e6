#include "platform/engine/resettable_static.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/frame_loop.h"

namespace {

using Engine::ResettableStatic;
using Engine::StaticLifetime;

// Each test reaches statics of its own: a static is first used only once per
// process, and a test must see that first use whatever ran before it.

struct Counters {
  int hits = 0;
  std::string label = "fresh";
  std::vector<int> seen;
};

// What the resets of one test did (one trace per test, as a reset stays
// registered for the rest of the process).
std::vector<std::string>& CustomTrace() {
  static std::vector<std::string> trace;
  return trace;
}
std::vector<std::string>& OrderTrace() {
  static std::vector<std::string> trace;
  return trace;
}
std::vector<std::string>& TenantTrace() {
  static std::vector<std::string> trace;
  return trace;
}

Counters& Plain() {
  static ResettableStatic<Counters> state("Test.ResettableStatic.Plain");
  return *state;
}

Counters& Kept() {
  static ResettableStatic<Counters, StaticLifetime::NeverEnds> state("Test.ResettableStatic.Kept");
  return *state;
}

TEST(ResettableStaticTest, AResetPutsAFreshValueBackForEitherLifetime) {
  for (Counters* c : {&Plain(), &Kept()}) {
    for (int round = 0; round < 2; ++round) {
      c->hits = 3;
      c->label = "used";
      c->seen = {1, 2};
      Engine::StaticReset::ResetAll();
      EXPECT_EQ(c->hits, 0);
      EXPECT_EQ(c->label, "fresh");
      EXPECT_TRUE(c->seen.empty());
    }
  }
  // The accessor hands out the same object before and after a reset.
  EXPECT_EQ(&Plain(), &Plain());
  Counters* before = &Kept();
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(&Kept(), before);
}

// Starts from three nines and goes back to them; the reset is given the very
// value the accessor hands out.
std::vector<int>& Nines() {
  static ResettableStatic<std::vector<int>> state(
      "Test.ResettableStatic.Nines",
      [](std::vector<int>& v) {
        CustomTrace().push_back("nines " + std::to_string(v.size()));
        v.assign(3, 9);
      },
      3, 9);
  return *state;
}

// A reset that reaches its state through the accessor, as a manager's own
// Reset function does.
Counters& Reached();
void ResetReached() {
  CustomTrace().push_back("reached " + Reached().label);
  Reached() = Counters{.hits = 1, .label = "again", .seen = {}};
}
Counters& Reached() {
  static ResettableStatic<Counters, StaticLifetime::NeverEnds> state("Test.ResettableStatic.Reached", ResetReached);
  return *state;
}

TEST(ResettableStaticTest, ACustomResetBringsBackWhatItChooses) {
  CustomTrace().clear();
  EXPECT_EQ(Nines(), (std::vector<int>{9, 9, 9}));
  Nines().push_back(1);
  EXPECT_EQ(Reached().label, "fresh");
  Reached().label = "used";

  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Nines(), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(Reached().hits, 1);
  EXPECT_EQ(Reached().label, "again");
  // Newest first: Reached was first used after Nines.
  EXPECT_EQ(CustomTrace(), (std::vector<std::string>{"reached used", "nines 4"}));
}

void Note(const char* what) { OrderTrace().push_back(what); }

int& First() {
  static ResettableStatic<int> state("Test.ResettableStatic.First", [](int&) { Note("first"); });
  return *state;
}
int& Second() {
  static ResettableStatic<int> state("Test.ResettableStatic.Second", [](int&) { Note("second"); });
  return *state;
}
int& Third() {
  static ResettableStatic<int> state("Test.ResettableStatic.Third", [](int&) { Note("third"); });
  return *state;
}

TEST(ResettableStaticTest, ResetsRunInReverseOrderOfFirstUse) {
  Second();
  OrderTrace().clear();
  Engine::StaticReset::ResetAll();
  // The others are not registered before they are used.
  EXPECT_EQ(OrderTrace(), std::vector<std::string>{"second"});

  Third();
  First();
  // Using a registered static again does not move its reset.
  Second();
  Third();
  OrderTrace().clear();
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(OrderTrace(), (std::vector<std::string>{"first", "third", "second"}));
}

// An entry that, as it goes, reads the state it was kept in.
struct Tenant;
struct Lodging {
  std::vector<std::shared_ptr<Tenant>> tenants;
  int generation = 0;
};
Lodging& Rooms();
struct Tenant {
  ~Tenant() { TenantTrace().push_back("left at generation " + std::to_string(Rooms().generation)); }
};
Lodging& Rooms() {
  static ResettableStatic<Lodging> state("Test.ResettableStatic.Rooms");
  return *state;
}

TEST(ResettableStaticTest, OldContentsGoOnlyOnceTheFreshValueIsInPlace) {
  TenantTrace().clear();
  Rooms().tenants.push_back(std::make_shared<Tenant>());
  Rooms().generation = 5;
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(TenantTrace(), std::vector<std::string>{"left at generation 0"});
  EXPECT_TRUE(Rooms().tenants.empty());
}

int gRegisteredFlag = 0;

void TouchRegisteredFlag() {
  static const Engine::ResetRegistration registration("Test.ResetRegistration.Flag", [] { gRegisteredFlag = 0; });
  gRegisteredFlag = 7;
}

TEST(ResetRegistrationTest, RegistersWhenControlFirstPassesIt) {
  gRegisteredFlag = 7;
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(gRegisteredFlag, 7);  // not registered yet
  TouchRegisteredFlag();
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(gRegisteredFlag, 0);
  gRegisteredFlag = 7;
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(gRegisteredFlag, 0);
}

// Other static objects may read a never-ending value while the program ends,
// after every static made later than they were has been destroyed.
std::vector<int>& Outlasting() {
  static ResettableStatic<std::vector<int>, StaticLifetime::NeverEnds> state("Test.ResettableStatic.Outlasting");
  return *state;
}

struct ReadsAtExit {
  ~ReadsAtExit() {
    const auto ones = std::count(Outlasting().begin(), Outlasting().end(), 1);
    std::fprintf(stderr, "read %td ones at exit\n", ones);
    std::fflush(stderr);
  }
};

TEST(ResettableStaticDeathTest, ANeverEndingValueOutlastsTheStaticsMadeBeforeIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static ReadsAtExit reader;  // made first, so destroyed last
        Outlasting().assign(40, 1);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "read 40 ones at exit");
}

}  // namespace
