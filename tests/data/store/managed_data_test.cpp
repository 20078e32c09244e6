// The three container forms: registration, forwarding, notification, disposal.
#include "data/store/managed_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/store_test_types.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::ITargetData;
using Zov::Data::MakeCallback;
using Zov::Data::ManagedData;
using Zov::Data::Manager;
using namespace StoreTest;

// Checks how a container holds a target, feeds it records and tells its callbacks. Create
// registers the container under a key and subscribes it to record keys; UpdateSourceData then
// reaches the target currently held, and a reported change runs the callbacks in the order they
// were added. SetValue and SendValueUpdated notify without any record. Dispose ends both the
// registration and the subscriptions, while merely dropping a container leaves its subscriptions
// to the next reset. Tests that care about order write into the shared Trace, which SetUp clears.
class ManagedDataTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Trace().clear();
  }
  int told = 0;
};

TEST_F(ManagedDataTest, TheTargetFormIsFoundByTargetNameAndFedByRecordName) {
  auto target = std::make_shared<TargetA>();
  // With no key given, the container is registered under the target's full name and subscribed to
  // the full name of the record type.
  auto box = ManagedData<TargetA, RecA>::Create(target);
  EXPECT_EQ(box->Key(), "StoreTest.TargetA");
  EXPECT_EQ(box->SourceKeys, (std::vector<std::string>{"StoreTest.RecA"}));
  EXPECT_EQ(Manager::GetTargetData("StoreTest.TargetA"), target);
  Manager::UpdateSourceData({std::make_shared<RecA>(6)});
  EXPECT_EQ(target->total, 6);
}

TEST_F(ManagedDataTest, AContainerWithoutDataKeysChangesOnlyThroughValue) {
  // The first argument is the key for lookups, not a record key. No record key is given, so the
  // RecA below finds nothing to update.
  auto box = ManagedData<TargetA, RecA>::Create("plain", std::make_shared<TargetA>());
  box->AddCallback(MakeCallback<TargetA>([this](const auto&) { ++told; }));
  Manager::UpdateSourceData({std::make_shared<RecA>(6)});
  EXPECT_EQ(box->Value()->total, 0);
  EXPECT_EQ(told, 0);
  box->SetValue(box->Value());  // the same object still notifies
  EXPECT_EQ(told, 1);
}

TEST_F(ManagedDataTest, SendValueUpdatedNotifiesWithTheUnchangedValue) {
  auto box = ManagedData<TargetAB, RecA, RecB>::Create(std::make_shared<TargetAB>());
  std::shared_ptr<TargetAB> seen;
  box->AddCallback(MakeCallback<TargetAB>([&](const std::shared_ptr<TargetAB>& t) {
    ++told;
    seen = t;
  }));
  const auto before = box->Value();
  // Runs the callbacks without touching the value: they receive the very object that was held
  // before.
  Zov::Data::SendValueUpdated(box);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(seen, before);
  EXPECT_EQ(box->Value(), before);
  std::shared_ptr<Zov::Data::IManagedData<TargetAB>> as_interface = box;
  // The call also works through the interface pointer and, on the next line, through a reference.
  // Each adds one notification, which brings the count from 1 to 3.
  Zov::Data::SendValueUpdated(as_interface);
  Zov::Data::SendValueUpdated(*box);
  EXPECT_EQ(told, 3);
  Zov::Data::SendValueUpdated(std::shared_ptr<Zov::Data::IManagedData<TargetAB>>());  // nothing
  EXPECT_EQ(told, 3);
}

TEST_F(ManagedDataTest, TheRecordFormUsesTheRecordsKeysWithoutApplyingIt) {
  // The record lends its key alone. Its amount of 9 is not applied, so the total is still 0 after
  // creation.
  KeyedRec probe({"module.7"}, 9);
  auto box = ManagedData<TargetA, RecA>::Create("7", probe, std::make_shared<TargetA>());
  EXPECT_EQ(box->SourceKeys, (std::vector<std::string>{"module.7"}));
  EXPECT_EQ(box->Value()->total, 0);
}

TEST_F(ManagedDataTest, TheTwoRecordFormNotifiesOncePerEventAfterBothRecords) {
  auto box = ManagedData<TargetAB, RecA, RecB>::Create(std::make_shared<TargetAB>());
  box->AddCallback(MakeCallback<TargetAB>([](const std::shared_ptr<TargetAB>& t) {
    Trace().push_back("told a=" + std::to_string(t->a) + " b=" + std::to_string(t->b));
  }));
  // Each record type has an event of its own in this form. Both updates run first, then each event
  // notifies, so the callback is told twice and sees the final a=1 b=2 both times.
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(2)});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"AB.A(1)", "AB.B(2)", "told a=1 b=2", "told a=1 b=2"}));
  EXPECT_EQ(box->SourceKeys2, (std::vector<std::string>{"StoreTest.RecB"}));
}

TEST_F(ManagedDataTest, TheOneParameterFormIsToldOncePerRecordTypeThatChangedIt) {
  auto box = ManagedData<TargetMany>::Create();
  // One event per record type the target accepts, here RecA and RecB.
  ASSERT_EQ(box->UpdateEvents().size(), 2u);
  box->AddCallback(MakeCallback<TargetMany>([this](const auto&) { ++told; }));
  // Both records go through the same event, so they count as one notification.
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecA>(1)});
  EXPECT_EQ(told, 1);
  // Two record types change the target, so two events notify and the count goes from 1 to 3.
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(1)});
  EXPECT_EQ(told, 3);
  // Just the RecA event notifies, taking the count to 4. The expected a of 4 is the sum of all
  // RecA records in this test: 1+1, 1 and 1.
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(-1)});  // B reports no change
  EXPECT_EQ(told, 4);
  EXPECT_EQ(box->Value()->a, 4);
  EXPECT_EQ(box->Value()->b, 0);
}

TEST_F(ManagedDataTest, RecordsReachTheTargetHeldNowAfterAValueWrite) {
  auto many = ManagedData<TargetMany>::Create();
  auto single = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  auto newMany = std::make_shared<TargetMany>();
  auto newSingle = std::make_shared<TargetA>("new");
  // Kept so that the old target can be checked after it was replaced: events must look up the
  // target at the time of the update, not hold on to the one they were created with.
  auto oldMany = many->Value();
  many->SetValue(newMany);
  single->SetValue(newSingle);
  Manager::UpdateSourceData({std::make_shared<RecA>(3)});
  EXPECT_EQ(newMany->a, 3);
  EXPECT_EQ(oldMany->a, 0);
  EXPECT_EQ(newSingle->total, 3);
}

TEST_F(ManagedDataTest, WritingDataOfAnotherClassEmptiesTheContainer) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  // An interface callback is told with null once the container is empty, so it must test the
  // pointer before using it.
  box->AddCallback(MakeCallback<ITargetData<>>([](const std::shared_ptr<ITargetData<>>& t) {
    Trace().push_back(t ? "told target" : "told empty");
  }));
  // SetData accepts any target through the interface. A TargetAB is not a TargetA, so the
  // container ends up holding null, and that still counts as a change.
  box->SetData(std::make_shared<TargetAB>());
  EXPECT_EQ(box->Value(), nullptr);
  Manager::UpdateSourceData({std::make_shared<RecA>(1)});  // reaches no target, changes nothing
  EXPECT_EQ(Trace(), (std::vector<std::string>{"told empty"}));
}

TEST_F(ManagedDataTest, CallbacksRunInOrderAndAChangeDuringANotificationWaitsForTheNext) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
  auto second = MakeCallback<TargetA>([](const auto&) { Trace().push_back("second"); });
  auto third = MakeCallback<TargetA>([](const auto&) { Trace().push_back("third"); });
  auto first = MakeCallback<TargetA>([&](const auto&) {
    Trace().push_back("first");
    // Both changes are made while the notification is running. It goes on with the list as it
    // stood at the start, so second is still told and third has to wait.
    box->RemoveCallback(second);
    box->AddCallback(third);
  });
  box->AddCallback(first);
  box->AddCallback(second);
  box->SetValue(box->Value());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first", "second"}));
  Trace().clear();
  box->RemoveCallback(first);
  box->RemoveCallback(first);  // not there any more: nothing
  // By now first and second are both gone from the list, which leaves third as the one to be told.
  box->SetValue(box->Value());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"third"}));
}

TEST_F(ManagedDataTest, DisposeDetachesEverything) {
  auto box = ManagedData<TargetAB, RecA, RecB>::Create(std::make_shared<TargetAB>());
  auto many = ManagedData<TargetMany>::Create();
  box->AddCallback(MakeCallback<TargetAB>([this](const auto&) { ++told; }));
  many->AddCallback(MakeCallback<TargetMany>([this](const auto&) { ++told; }));
  box->Dispose();
  many->Dispose();
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(1)});
  // The disposed containers still hold their targets and can be read, but no record reaches those
  // targets any more.
  EXPECT_EQ(box->Value()->a, 0);
  EXPECT_EQ(many->Value()->a, 0);
  EXPECT_EQ(Manager::GetManagedData(TargetAB::FullName), nullptr);
  EXPECT_EQ(Manager::GetManagedData(TargetMany::FullName), nullptr);
  // Writing the value after disposal is allowed and tells nobody, because the callbacks were
  // dropped too.
  box->SetValue(box->Value());
  EXPECT_EQ(told, 0);
}

TEST_F(ManagedDataTest, ASecondContainerForATakenKeyStaysUnregisteredButFollowsItsRecords) {
  auto first = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("first"));
  // The key is taken, so lookups keep returning the first container. The record subscription does
  // not depend on the key, so both targets reach a total of 2.
  auto second = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("second"));
  EXPECT_EQ(Manager::GetManagedData(TargetA::FullName), first);
  Manager::UpdateSourceData({std::make_shared<RecA>(2)});
  EXPECT_EQ(first->Value()->total, 2);
  EXPECT_EQ(second->Value()->total, 2);
}

// A container disposed after another took its key (the module and task
// categories register a replacement before they dispose the old one) leaves
// the registered one in place and following its records.
TEST_F(ManagedDataTest, DisposingAReplacedContainerLeavesTheOneRegisteredNow) {
  auto old = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("old"));
  // Frees the key so that the next Create can take it; otherwise the first container would keep
  // it.
  Manager::UnresisterManagedData(TargetA::FullName);
  auto now = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("now"));
  now->AddCallback(MakeCallback<TargetA>([this](const auto&) { ++told; }));
  // The key now belongs to another container. Dispose must leave that entry alone, or the lookup
  // below would return null, and must remove only its own subscription, or now would stop at 0.
  old->Dispose();
  EXPECT_EQ(Manager::GetManagedData(TargetA::FullName), now);
  Manager::UpdateSourceData({std::make_shared<RecA>(3)});
  EXPECT_EQ(now->Value()->total, 3);
  EXPECT_EQ(old->Value()->total, 0);
  EXPECT_EQ(told, 1);
}

TEST_F(ManagedDataTest, AContainerDroppedWithoutDisposeFollowsItsRecordsUntilReset) {
  auto target = std::make_shared<TargetA>();
  {
    auto box = ManagedData<TargetA, RecA>::Create("7", std::vector<std::string>{"StoreTest.RecA"}, target);
    box->AddCallback(MakeCallback<TargetA>([this](const auto&) { ++told; }));
    // The store's reference goes here and box goes at the end of the scope, yet the subscription
    // and its callback stay active.
    Manager::UnresisterManagedData("7");
  }
  Manager::UpdateSourceData({std::make_shared<RecA>(2)});
  EXPECT_EQ(target->total, 2);
  EXPECT_EQ(told, 1);
  Manager::Reset();
  Manager::UpdateSourceData({std::make_shared<RecA>(2)});
  // The second record would have made this 4 had the reset kept the subscription.
  EXPECT_EQ(target->total, 2);
}

// Typed and interface callbacks share one list in the order they were added;
// removing takes the latest subscription of that very callback object and
// nothing for one never added.
TEST_F(ManagedDataTest, CallbackRemovalTakesTheLatestSubscriptionOfThatObject) {
  struct Case {
    std::string ops;  // "+x" adds, "-x" removes; x, y typed callbacks, z an interface callback
    std::vector<std::string> told;
  };
  // In the first case the list is x, z, x and removal takes the last x, leaving x, z. In the third
  // it is x, y, x; the two removals take the last x and then the first, leaving y. In the fifth x
  // is removed and added again, so it ends up behind y.
  const std::vector<Case> cases = {
      {"+x +z +x -x", {"x", "z"}},
      {"+x +z +x -z", {"x", "x"}},
      {"+x +y +x -x -x", {"y"}},
      {"+x -y -z", {"x"}},
      {"+z +x -x +y +x", {"z", "y", "x"}},
  };
  for (const Case& c : cases) {
    auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>());
    std::vector<std::string> told;
    auto x = MakeCallback<TargetA>([&](const auto&) { told.push_back("x"); });
    auto y = MakeCallback<TargetA>([&](const auto&) { told.push_back("y"); });
    auto z = MakeCallback<ITargetData<>>([&](const auto&) { told.push_back("z"); });
    // Each operation takes three characters: sign, letter and space. The last one has no space
    // after it, so the bound tests for the letter alone: with 11 characters, i runs through 0, 3,
    // 6 and 9.
    for (size_t i = 0; i + 1 < c.ops.size(); i += 3) {
      const bool add = c.ops[i] == '+';
      switch (c.ops[i + 1]) {
        case 'x': add ? box->AddCallback(x) : box->RemoveCallback(x); break;
        case 'y': add ? box->AddCallback(y) : box->RemoveCallback(y); break;
        default: add ? box->AddCallback(z) : box->RemoveCallback(z); break;
      }
    }
    // Writing the same value back is the trigger: it makes the remaining callbacks report
    // themselves in order.
    box->SetValue(box->Value());
    EXPECT_EQ(told, c.told) << c.ops;
    EXPECT_EQ(box->CallbackCount(), c.told.size()) << c.ops;
  }
}

TEST_F(ManagedDataTest, ACallbackThatRemovesItselfAndDropsItsLastOwnerFinishesThisNotification) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("held"));
  // Declared before the lambda because the lambda refers to it by reference in order to remove
  // itself.
  Zov::Data::Callback<TargetA> self;
  self = MakeCallback<TargetA>([&box, &self](const std::shared_ptr<TargetA>& t) {
    // Must come before the reset, since removal finds the subscription by this callback object.
    box->RemoveCallback(self);
    self.reset();  // the notification under way is now the only owner of this callback
    Trace().push_back("self " + t->name);
  });
  box->AddCallback(self);
  box->AddCallback(
      MakeCallback<TargetA>([](const std::shared_ptr<TargetA>& t) { Trace().push_back("after " + t->name); }));
  box->SetValue(box->Value());
  // The second write shows the removal took effect: it adds just one more line, from the callback
  // that stayed.
  box->SetValue(box->Value());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"self held", "after held", "after held"}));
  EXPECT_EQ(box->CallbackCount(), 1u);
}

// A callback that replaces the target starts a notification of its own with
// the new one; the rest of the first notification still sees the old one.
TEST_F(ManagedDataTest, EveryCallbackOfANotificationSeesTheTargetHeldWhenItBegan) {
  auto box = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("old"));
  box->AddCallback(MakeCallback<TargetA>([&box](const std::shared_ptr<TargetA>& t) {
    Trace().push_back("first " + t->name);
    // The test on the name ends the recursion: the nested notification carries the new target and
    // does not write again.
    if (t->name == "old") box->SetValue(std::make_shared<TargetA>("new"));
  }));
  box->AddCallback(MakeCallback<ITargetData<>>([](const std::shared_ptr<ITargetData<>>& t) {
    Trace().push_back("second " + std::dynamic_pointer_cast<TargetA>(t)->name);
  }));
  box->SetValue(box->Value());
  // The nested notification runs to its end inside the first callback, which gives first old,
  // first new, second new. Then the outer one resumes and hands its second callback the target it
  // started with.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first old", "first new", "second new", "second old"}));
  EXPECT_EQ(box->Value()->name, "new");
}

// The update events share the target and the callbacks, not the container: a
// container dropped without Dispose is gone at once, while its target follows
// its records until the reset lets it go.
TEST_F(ManagedDataTest, ADroppedContainerIsFreedAtOnceAndItsTargetAtTheNextReset) {
  // Weak pointers let the test watch both lifetimes without prolonging either.
  std::weak_ptr<ManagedData<TargetAB, RecA, RecB>> container;
  std::weak_ptr<TargetAB> target;
  {
    auto box = ManagedData<TargetAB, RecA, RecB>::Create(std::make_shared<TargetAB>());
    container = box;
    target = box->Value();
    // The registry owns a reference as well. Without this line the container would outlive the
    // scope.
    Manager::UnresisterManagedData(TargetAB::FullName);
  }
  EXPECT_TRUE(container.expired());
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(2)});
  ASSERT_FALSE(target.expired());
  // Both events still reach the target and add 1 and 2, although the container is already gone.
  EXPECT_EQ(target.lock()->a + target.lock()->b, 3);
  Manager::Reset();
  // The events were the last owners of the target, and the reset releases them.
  EXPECT_TRUE(target.expired());
}

}  // namespace
