// The store's dispatch, its registries and its reset.
#include "data/store/manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data/store/managed_data.h"
#include "data/store/store_test_types.h"
#include "platform/engine/object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Callback;
using Zov::Data::InvalidOperationException;
using Zov::Data::ManagedData;
using Zov::Data::Manager;
using Zov::Data::MakeCallback;
using Zov::Data::SourceDataPtr;
using Zov::Data::UpdateEvent;
using Zov::Data::UpdateEventPtr;
using namespace StoreTest;

// Checks the central dispatch: UpdateSourceData takes a batch of records, finds the events
// registered under each record's keys, runs their updates in batch order and then notifies the
// events that reported a change. The tests use containers as well as bare events, and write each
// call into the shared Trace so that the exact order can be compared. The registries are static,
// so tests register what they need and some call Reset to see what survives it. The later tests
// cover nested calls, failing records and callbacks, and the fixed list of categories.
class ManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Trace().clear();
  }

  // A callback that writes "name:total" of the target it is given.
  Callback<TargetA> Watch(const std::string& name) {
    // The name is captured by value because the callback outlives this call. A null target is
    // written out as null instead of being read.
    return MakeCallback<TargetA>([name](const std::shared_ptr<TargetA>& t) {
      Trace().push_back(name + " told " + (t ? std::to_string(t->total) : "null"));
    });
  }
};

// An event on its own, writing its calls into the trace.
UpdateEventPtr TracingEvent(const std::string& name, bool changes = true) {
  // An event is a pair of functions: the first applies a record and says whether anything changed,
  // the second tells the listeners once the batch is through.
  return std::make_shared<UpdateEvent>(
      [name, changes](const SourceDataPtr&) {
        Trace().push_back(name + ".update");
        return changes;
      },
      [name] { Trace().push_back(name + ".notify"); });
}

TEST_F(ManagerTest, TwoRecordsForOneContainerNotifyOnceAfterBoth) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  box->AddCallback(Watch("box"));
  // Notifications wait for the whole batch, so the single call sees 2+3=5 and not the 2 in
  // between.
  Manager::UpdateSourceData({std::make_shared<RecA>(2), std::make_shared<RecA>(3)});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A.UpdateBy(2)", "A.UpdateBy(3)", "box told 5"}));
}

TEST_F(ManagerTest, NotificationsFollowTheFirstChangeOrder) {
  auto x = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("X"));
  auto y = ManagedData<TargetAB, RecB>::Create(std::make_shared<TargetAB>());
  x->AddCallback(Watch("X"));
  y->AddCallback(MakeCallback<TargetAB>([](const auto&) { Trace().push_back("Y told"); }));
  // X changes first, then Y, then X again. The second change does not move X or add another entry,
  // so X is told once with its total of 2, ahead of Y.
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(1), std::make_shared<RecA>(1)});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"X.UpdateBy(1)", "AB.B(1)", "X.UpdateBy(1)", "X told 2", "Y told"}));
}

TEST_F(ManagerTest, AnEventReachedByTwoKeysOfOneRecordUpdatesTwiceAndNotifiesOnce) {
  auto event = TracingEvent("e");
  Manager::ResisterUpdateEvent({"k1", "k2"}, event);
  // The record carries both keys and each leads to the same event, so the update runs once per
  // key. The list of changed events holds it once.
  Manager::UpdateSourceData({std::make_shared<KeyedRec>(std::vector<std::string>{"k1", "k2"})});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"e.update", "e.update", "e.notify"}));
}

TEST_F(ManagerTest, NullEntriesEmptyCallsAndUnknownKeysDoNothing) {
  auto event = TracingEvent("e");
  Manager::ResisterUpdateEvent({"k"}, event);
  Manager::UpdateSourceData(Zov::Data::SourceDatas{});
  // Null entries are passed over, and a key without any event is not an error.
  Manager::UpdateSourceData({nullptr, std::make_shared<KeyedRec>(std::vector<std::string>{"other"}), nullptr});
  EXPECT_TRUE(Trace().empty());
  // The null in front does not end the batch: the record after it still arrives.
  Manager::UpdateSourceData({nullptr, std::make_shared<KeyedRec>(std::vector<std::string>{"k"})});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"e.update", "e.notify"}));
}

TEST_F(ManagerTest, AnEventThatReportsNoChangeIsNotTold) {
  auto quiet = TracingEvent("quiet", false);
  auto loud = TracingEvent("loud");
  // Events under one key run in the order of registration, so quiet is updated before loud. Both
  // updates run; reporting no change keeps quiet out of the notifications.
  Manager::ResisterUpdateEvent({"k"}, quiet);
  Manager::ResisterUpdateEvent({"k"}, loud);
  Manager::UpdateSourceData({std::make_shared<KeyedRec>(std::vector<std::string>{"k"})});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"quiet.update", "loud.update", "loud.notify"}));
}

TEST_F(ManagerTest, EventRegistrationKeepsOneEntryAndIgnoresUnknownKeys) {
  auto event = TracingEvent("e");
  Manager::ResisterUpdateEvent({"k"}, event);
  // Registers the same event under the same key again, twice within one call. Had any of these
  // added an entry, the trace would show more than one update.
  Manager::ResisterUpdateEvent({"k", "k"}, event);
  // No event was ever registered under this key, and the call has no effect on the entry under k.
  Manager::UnresisterUpdateEvent({"never"}, event);
  Manager::UpdateSourceData({std::make_shared<KeyedRec>(std::vector<std::string>{"k"})});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"e.update", "e.notify"}));

  Trace().clear();
  // A single call is enough to undo the three registrations above, since they left one entry.
  Manager::UnresisterUpdateEvent({"k"}, event);
  Manager::UpdateSourceData({std::make_shared<KeyedRec>(std::vector<std::string>{"k"})});
  EXPECT_TRUE(Trace().empty());
}

TEST_F(ManagerTest, TheFirstContainerOfAKeyWinsUnlessReplaced) {
  auto first = ManagedData<TargetA, RecA>::Create("key", std::make_shared<TargetA>("first"));
  // Create does not push out a container that already holds the key, and it reports no error
  // either. A caller who means to replace it must say so, as below.
  auto second = ManagedData<TargetA, RecA>::Create("key", std::make_shared<TargetA>("second"));
  EXPECT_EQ(Manager::GetManagedData("key"), first);
  // The last argument asks for replacement; the key then leads to the second container and its
  // target.
  Manager::ResisterManagedData("key", second, true);
  EXPECT_EQ(Manager::GetManagedData("key"), second);
  EXPECT_EQ(Manager::GetTargetData<TargetA>("key")->name, "second");
  Manager::UnresisterManagedData("key");
  // Removing a key that is already free does nothing.
  Manager::UnresisterManagedData("key");
  EXPECT_EQ(Manager::GetManagedData("key"), nullptr);
  EXPECT_EQ(Manager::GetTargetData("key"), nullptr);
}

TEST_F(ManagerTest, SubscribingNeedsAContainerOfThatTargetClass) {
  auto cb = Watch("w");
  // Nothing is registered under this key, so the callback is not kept for a container that might
  // come later.
  Manager::AddOnChangeTargetDataCallback<TargetA>("nobody", cb);
  auto other = ManagedData<TargetAB, RecB>::Create("ab", std::make_shared<TargetAB>());
  // The container exists but holds a TargetAB. The subscription is turned down as a whole, so the
  // callback is never told with a target it cannot use.
  Manager::AddOnChangeTargetDataCallback<TargetA>("ab", cb);
  EXPECT_EQ(other->CallbackCount(), 0u);

  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  Manager::AddOnChangeTargetDataCallback<TargetA>(cb);  // keyed by the target's full name
  EXPECT_EQ(box->CallbackCount(), 1u);
  Manager::RemoveOnChangeTargetDataCallback<TargetA>(cb);
  EXPECT_EQ(box->CallbackCount(), 0u);
}

TEST_F(ManagerTest, SetTargetDataNotifiesAtOnceWithTheNewTarget) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("old"));
  Manager::AddOnChangeTargetDataCallback<TargetA>(
      MakeCallback<TargetA>([](const std::shared_ptr<TargetA>& t) { Trace().push_back("told " + t->name); }));
  Manager::SetTargetData<TargetA>(TargetA::FullName, std::make_shared<TargetA>("new"));
  // No container holds this key. The target is not stored and no one is told, which is why the
  // trace has one entry.
  Manager::SetTargetData<TargetA>("free key", std::make_shared<TargetA>("lost"));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"told new"}));
  EXPECT_EQ(box->Value()->name, "new");
}

TEST_F(ManagerTest, AfterResetOldCallbacksNeverFireAndRemovingThemDoesNothing) {
  // Kept alive across the reset to show that a container still held by its user no longer receives
  // records.
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  auto cb = Watch("old");
  Manager::AddOnChangeTargetDataCallback<TargetA>(cb);
  Manager::Reset();
  EXPECT_EQ(Manager::GetManagedData(TargetA::FullName), nullptr);
  auto fresh = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("fresh"));
  // The callback was added to the container from before the reset. The fresh one under the same
  // key does not have it, so there is nothing to remove.
  Manager::RemoveOnChangeTargetDataCallback<TargetA>(cb);
  Manager::UpdateSourceData({std::make_shared<RecA>(4)});
  // The update of the fresh target is the whole trace: a line from the old callback would show it
  // had survived.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"fresh.UpdateBy(4)"}));
  EXPECT_EQ(box->Value()->total, 0);
}

TEST_F(ManagerTest, ANestedDispatchCompletesBeforeTheOuterCallbacksGoOn) {
  auto x = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("X"));
  auto y = ManagedData<TargetAB, RecB>::Create(std::make_shared<TargetAB>());
  // The target's full name is already taken by x, so z gets a key of its own and names its record
  // key explicitly.
  auto z = ManagedData<TargetA, RecA>::Create("z", std::vector<std::string>{"StoreTest.RecA"},
                                              std::make_shared<TargetA>("Z"));
  x->AddCallback(MakeCallback<TargetA>([](const auto&) {
    Trace().push_back("X told, posting B");
    // Sends a batch from within a notification. The inner call applies and tells RecB completely
    // before it returns, and only then does the outer call go on to Z.
    Manager::UpdateSourceData({std::make_shared<RecB>(7)});
  }));
  y->AddCallback(MakeCallback<TargetAB>([](const auto& t) { Trace().push_back("Y told b=" + std::to_string(t->b)); }));
  z->AddCallback(Watch("Z"));
  Manager::UpdateSourceData({std::make_shared<RecA>(1)});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"X.UpdateBy(1)", "Z.UpdateBy(1)", "X told, posting B", "AB.B(7)",
                                               "Y told b=7", "Z told 1"}));
}

TEST_F(ManagerTest, ASubclassRecordIsNotSeenUnderItsBaseName) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  Manager::UpdateSourceData({std::make_shared<RecA2>(5)});
  // Keys are compared as they are: the RecA2 record offers its own name, and the container listens
  // for RecA.
  EXPECT_EQ(box->Value()->total, 0);
  EXPECT_EQ(std::make_shared<RecA2>()->DataKeys(), (std::vector<std::string>{"StoreTest.RecA2"}));
}

TEST_F(ManagerTest, ChangingTheWalkedListIsRefusedWhileOtherKeysMayChange) {
  auto late = TracingEvent("late");
  // Created empty so that its two functions can be assigned afterwards.
  auto self = std::make_shared<UpdateEvent>();
  self->UpdateData = [late](const SourceDataPtr&) {
    Trace().push_back("self.update");
    Manager::ResisterUpdateEvent({"other"}, late);  // allowed: another key
    Manager::ResisterUpdateEvent({"k"}, late);      // refused: the key being walked
    return true;
  };
  self->OnUpdate = [] { Trace().push_back("self.notify"); };
  Manager::ResisterUpdateEvent({"k"}, self);

  // The refusal is thrown out of UpdateSourceData instead of being logged and skipped like a bad
  // record. The batch ends there, so self is not notified even though its update had begun.
  EXPECT_THROW(Manager::UpdateSourceData({std::make_shared<KeyedRec>(std::vector<std::string>{"k"})}),
               InvalidOperationException);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"self.update"}));

  // The change under the other key took effect for the records that follow.
  Trace().clear();
  // Outside a dispatch the list under k may be changed again.
  Manager::UnresisterUpdateEvent({"k"}, self);
  // The registration under other was made before the refusal and was not rolled back.
  Manager::UpdateSourceData({std::make_shared<KeyedRec>(std::vector<std::string>{"other"})});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"late.update", "late.notify"}));
}

// A record a target cannot take is logged with its key and the reason and
// skipped; the records before and after it still apply and their changes are
// told.
TEST_F(ManagerTest, ABadRecordIsLoggedAndSkippedAndTheRestOfTheBatchApplies) {
  auto first = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("first"));
  first->AddCallback(Watch("first"));
  // The update throws, so the event has reported no change and its notify function must not appear
  // in the trace.
  auto broken = std::make_shared<UpdateEvent>(
      [](const SourceDataPtr&) -> bool { throw std::out_of_range("seconds out of the date range"); },
      [] { Trace().push_back("broken.notify"); });
  Manager::ResisterUpdateEvent({"bad"}, broken);
  auto after = TracingEvent("after");
  Manager::ResisterUpdateEvent({"later"}, after);
  ZovTest::LogCapture log;
  // The failing record stands second of four. First takes 2 and 3 around it and is told once with
  // 5; it changed before the other event did, so it is told first.
  Manager::UpdateSourceData({std::make_shared<RecA>(2), std::make_shared<KeyedRec>(std::vector<std::string>{"bad"}),
                             std::make_shared<KeyedRec>(std::vector<std::string>{"later"}), std::make_shared<RecA>(3)});
  EXPECT_EQ(first->Value()->total, 5);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first.UpdateBy(2)", "after.update", "first.UpdateBy(3)",
                                               "first told 5", "after.notify"}));
  EXPECT_TRUE(log.Has("Zov.Data.Manager: the record bad was skipped: seconds out of the date range"));
}

// A change callback that fails (a screen meeting a time beyond the calendar)
// is logged; the other callbacks of its target and the other changes of the
// batch are told all the same.
TEST_F(ManagerTest, AFailingChangeCallbackIsLoggedAndTheOthersAreStillTold) {
  auto first = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("first"));
  first->AddCallback(MakeCallback<TargetA>([](const auto&) -> void {
    Trace().push_back("first fails");
    // Thrown from one callback of a container. The failure is caught for that callback alone, so
    // the Watch added after it still reports the total of 2.
    throw std::out_of_range("seconds out of the date range");
  }));
  first->AddCallback(Watch("first"));
  // Here the event's own notify function throws, with no container behind it. The next event must
  // still be told.
  auto broken = std::make_shared<UpdateEvent>([](const SourceDataPtr&) { return true; }, [] {
    Trace().push_back("broken.notify");
    throw std::out_of_range("no such row");
  });
  Manager::ResisterUpdateEvent({"bad"}, broken);
  auto after = TracingEvent("after");
  Manager::ResisterUpdateEvent({"later"}, after);
  ZovTest::LogCapture log;
  Manager::UpdateSourceData({std::make_shared<RecA>(2), std::make_shared<KeyedRec>(std::vector<std::string>{"bad"}),
                             std::make_shared<KeyedRec>(std::vector<std::string>{"later"})});
  // The update of broken writes nothing to the trace, so it first shows up when it is notified.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first.UpdateBy(2)", "after.update", "first fails", "first told 2",
                                               "broken.notify", "after.notify"}));
  // A failing container callback is logged with the target's full name. A bare event has no
  // target, so its line below carries the reason alone.
  EXPECT_TRUE(log.Has("Zov.Data.Manager: a change callback of " + std::string(TargetA::FullName) +
                      " failed: seconds out of the date range"));
  EXPECT_TRUE(log.Has("Zov.Data.Manager: a change callback failed: no such row"));
}

TEST_F(ManagerTest, EveryCategoryIsMadeOnceInCreationOrderAndKeptAcrossResets) {
  const auto& categories = Manager::DataCategories();
  ASSERT_FALSE(categories.empty());
  std::set<std::type_index> kinds;
  std::vector<std::string> names;
  for (const auto& category : categories) {
    ASSERT_NE(category, nullptr);
    // Applied to a reference to a polymorphic class, typeid gives the class of the actual object
    // and not the interface.
    const Manager::IDataCategory& made = *category;
    // The insert reports false for a type already in the set, which marks a category made twice.
    EXPECT_TRUE(kinds.insert(typeid(made)).second) << typeid(made).name() << " twice";
    names.push_back(Engine::TypeFullName(typeid(made)));
  }
  // Creation order is reset order, and later categories read earlier ones.
  std::vector<std::string> expected;
  // The order is part of the expectation. A category added to the store needs its name here at the
  // position where it is created.
  for (const char* name : {"Common", "Ability", "Achievement", "Commander", "Council", "Event", "Field",
                           "FullSceneEffect", "FundCenter", "GameGuide", "Guild", "Mail", "Messenger", "Meta",
                           "Mission", "Module", "Ranking", "Reddot", "Skin", "Store", "Task", "Tutorial", "VIP",
                           "Chapter", "GameViewInput", "Scenario", "ConditionalUI"}) {
    expected.push_back(std::string("Zov.Data.Manager.") + name);
  }
  EXPECT_EQ(names, expected);
  // Starting over resets each category in place; none is made again.
  std::vector<const Manager::IDataCategory*> before;
  // Addresses are compared and not names, because a category made anew would have the same name.
  for (const auto& category : categories) before.push_back(category.get());
  Manager::Reset();
  // Stops the test on a different size, since the loop below indexes the new list by the old one's
  // length.
  ASSERT_EQ(Manager::DataCategories().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Manager::DataCategories()[i].get(), before[i]);
}

}  // namespace
