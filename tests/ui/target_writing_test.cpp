// The held targets written out for the late-answer test: every target the
// store holds has a writer, and a write into any of its fields shows,
// however deep it sits (a pointee, a dictionary's value, a record's field).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/records/account_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/store/store_watch.h"
#include "looks/look_catalog.h"
#include "looks/looks.h"
#include "target_writing.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {

namespace {

using Zov::Data::ITargetDataPtr;
namespace T = Zov::Data::Target;

class TargetWritingTest : public WidgetsFixture {};

// One row of the table below. `make` builds a fresh target, `write` changes one field through the
// base pointer after casting it back to the concrete class, and `shows` is the JSON fragment
// expected afterwards.
struct DirectWrite {
  const char* name;
  std::function<ITargetDataPtr()> make;
  std::function<void(const ITargetDataPtr&)> write;
  const char* shows;  // what the written target holds after the write
};

// Sets only the id and the count; the other fields keep their defaults. Callers store the item
// under the same number as its id.
std::shared_ptr<T::Item> HeldItem(int32_t id, int32_t count) {
  auto item = std::make_shared<T::Item>();
  item->Id = id;
  item->Count = count;
  return item;
}

TEST_F(TargetWritingTest, AWriteIntoAnyFieldShows) {
  const DirectWrite writes[] = {
      {"a number of the guild",
       [] { return std::make_shared<T::Guild>(); },
       [](const ITargetDataPtr& t) { std::dynamic_pointer_cast<T::Guild>(t)->color = 7; }, R"("color":7)"},
      {"a text in a list of the guild",
       [] {
         auto guild = std::make_shared<T::Guild>();
         // Two entries, so that index 1 exists when the write replaces "two".
         guild->rank_names = {"one", "two"};
         return guild;
       },
       [](const ITargetDataPtr& t) { std::dynamic_pointer_cast<T::Guild>(t)->rank_names[1] = "second"; },
       R"("rank_names":["one","second"])"},
      {"an inventory item's count, through its pointer in the dictionary",
       [] {
         // A dictionary is written as an array of key and value pairs, so key 11 with its count
         // raised from 3 to 4 reads [11,{"Id":11,"Count":4, and so on. The fragment also relies on
         // Id and Count being listed first, in that order.
         auto inventory = std::make_shared<T::Inventory>();
         inventory->Items[11] = HeldItem(11, 3);
         return inventory;
       },
       [](const ITargetDataPtr& t) { std::dynamic_pointer_cast<T::Inventory>(t)->Items[11]->Count = 4; },
       R"([11,{"Id":11,"Count":4,)"},
      {"an inventory item's expiry date",
       [] {
         auto inventory = std::make_shared<T::Inventory>();
         inventory->Items[11] = HeldItem(11, 3);
         return inventory;
       },
       [](const ITargetDataPtr& t) {
         // Dates are written as their tick count, so this one reads as the bare number 1234.
         std::dynamic_pointer_cast<T::Inventory>(t)->Items[11]->ExpireTime = Engine::DateTime(1234);
       },
       R"("ExpireTime":1234)"},
      {"the mail list's selection",
       [] { return std::make_shared<T::DataMail::TargetMail>(); },
       [](const ITargetDataPtr& t) { std::dynamic_pointer_cast<T::DataMail::TargetMail>(t)->IsSelectAll = true; },
       R"("IsSelectAll":true)"},
      {"a field of a record a target holds",
       [] {
         auto members = std::make_shared<T::GuildMemberList>();
         // This element is a record, so the writer hands it to the records' JSON parser instead of
         // looking for a field list.
         auto member = std::make_shared<Zov::Data::Source::Packet::AccountSummary>();
         member->account_id = "a1";
         members->user_list.push_back(member);
         return members;
       },
       [](const ITargetDataPtr& t) { std::dynamic_pointer_cast<T::GuildMemberList>(t)->user_list[0]->level = 31; },
       R"("level":31)"},
  };
  for (const DirectWrite& write : writes) {
    SCOPED_TRACE(write.name);
    const ITargetDataPtr target = write.make();
    // An unlisted class is written as empty text both before and after, so nothing below could
    // tell a write; the assertion ends the test there.
    ASSERT_TRUE(IsWrittenTarget(*target));
    const std::string before = WrittenTarget(*target);
    write.write(target);
    const std::string after = WrittenTarget(*target);
    EXPECT_NE(after, before);
    // A changed text alone could come from another field; the fragment ties the change to the one
    // written.
    EXPECT_NE(after.find(write.shows), std::string::npos) << after;
    EXPECT_EQ(after.find("(unwritten)"), std::string::npos) << after;
  }
}

// A target class added without running the listing again, or a field of a
// type the writer does not know, would leave its writes unseen.
TEST_F(TargetWritingTest, EveryHeldTargetIsWrittenWhole) {
  BeforeLook(Variant{});
  const auto held = Zov::Data::HeldTargets();
  // With few or no targets the loop would pass having checked little; at least 101 are needed.
  ASSERT_GT(held.size(), 100u) << "the store holds no categories' targets";
  for (const auto& [key, target] : held) {
    EXPECT_TRUE(IsWrittenTarget(*target)) << key << " has no field list: run scripts/written-targets.py";
    const std::string json = WrittenTarget(*target);
    // Empty text passes this check, so an unlisted class is caught only by the expectation above.
    EXPECT_EQ(json.find("(unwritten)"), std::string::npos) << key << ": " << json;
  }
}

}  // namespace

}  // namespace UiWidgetsTest
