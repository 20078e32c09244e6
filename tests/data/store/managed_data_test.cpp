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
  auto box = ManagedData<TargetA, RecA>::Create(target);
  EXPECT_EQ(box->Key(), "StoreTest.TargetA");
  EXPECT_EQ(box->SourceKeys, (std::vector<std::string>{"StoreTest.RecA"}));
  EXPECT_EQ(Manager::GetTargetData("StoreTest.TargetA"), target);
  Manager::UpdateSourceData({std::make_shared<RecA>(6)});
  EXPECT_EQ(target->total, 6);
}

TEST_F(ManagedDataTest, AContainerWithoutDataKeysChangesOnlyThroughValue) {
  auto box = ManagedData<TargetA, RecA>::Create("plain", std::make_shared<TargetA>());
  box->AddCallback(MakeCallback<TargetA>([this](const auto&) { ++told; }));
  Manager::UpdateSourceData({std::make_shared<RecA>(6)});
  EXPECT_EQ(box->Value()->total, 0);
  EXPECT_EQ(told, 0);
  box->SetValue(box->Value());  // the same object still notifies
  EXPECT_EQ(told, 1);
}

TEST_F(ManagedDataTest, TheRecordFormUsesTheRecordsKeysWithoutApplyingIt) {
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
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(2)});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"AB.A(1)", "AB.B(2)", "told a=1 b=2", "told a=1 b=2"}));
  EXPECT_EQ(box->SourceKeys2, (std::vector<std::string>{"StoreTest.RecB"}));
}

TEST_F(ManagedDataTest, TheOneParameterFormIsToldOncePerRecordTypeThatChangedIt) {
  auto box = ManagedData<TargetMany>::Create();
  ASSERT_EQ(box->UpdateEvents().size(), 2u);
  box->AddCallback(MakeCallback<TargetMany>([this](const auto&) { ++told; }));
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecA>(1)});
  EXPECT_EQ(told, 1);
  Manager::UpdateSourceData({std::make_shared<RecA>(1), std::make_shared<RecB>(1)});
  EXPECT_EQ(told, 3);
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
  box->AddCallback(MakeCallback<ITargetData<>>([](const std::shared_ptr<ITargetData<>>& t) {
    Trace().push_back(t ? "told target" : "told empty");
  }));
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
  EXPECT_EQ(box->Value()->a, 0);
  EXPECT_EQ(many->Value()->a, 0);
  EXPECT_EQ(Manager::GetManagedData(TargetAB::FullName), nullptr);
  EXPECT_EQ(Manager::GetManagedData(TargetMany::FullName), nullptr);
  box->SetValue(box->Value());
  EXPECT_EQ(told, 0);
}

TEST_F(ManagedDataTest, ASecondContainerForATakenKeyStaysUnregisteredButFollowsItsRecords) {
  auto first = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("first"));
  auto second = ManagedData<TargetA, RecA>::Create(std::make_shared<TargetA>("second"));
  EXPECT_EQ(Manager::GetManagedData(TargetA::FullName), first);
  Manager::UpdateSourceData({std::make_shared<RecA>(2)});
  EXPECT_EQ(first->Value()->total, 2);
  EXPECT_EQ(second->Value()->total, 2);
}

TEST_F(ManagedDataTest, AContainerDroppedWithoutDisposeFollowsItsRecordsUntilReset) {
  auto target = std::make_shared<TargetA>();
  {
    auto box = ManagedData<TargetA, RecA>::Create("7", std::vector<std::string>{"StoreTest.RecA"}, target);
    box->AddCallback(MakeCallback<TargetA>([this](const auto&) { ++told; }));
    Manager::UnresisterManagedData("7");
  }
  Manager::UpdateSourceData({std::make_shared<RecA>(2)});
  EXPECT_EQ(target->total, 2);
  EXPECT_EQ(told, 1);
  Manager::Reset();
  Manager::UpdateSourceData({std::make_shared<RecA>(2)});
  EXPECT_EQ(target->total, 2);
}

}  // namespace
