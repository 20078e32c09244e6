// The Skin category: look-ups over the own collection (built from the skin
// tables) and over the skins players show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/categories/skin.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;

// Seconds, the unit the tests use for ExpireTime. A fixed clock keeps an entry that ended one
// second ago apart from one with 100 seconds left.
constexpr int64_t kNow = 2'000'000'000;

class SkinCategoryTest : public ZovTest::LoopFixture {
 protected:
  // The tables are loaded before Manager::Reset, so each test starts from a fresh store over known
  // rows. Group 30 stands before group 20 on purpose: table order and smallest key then give
  // different answers.
  void SetUp() override {
    LoopFixture::SetUp();
    // Sync takes ticks, so the seconds are converted first.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Table::Manager::skin_group.LoadTable(
        R"([{"KEY":30,"CATEGORY":1,"KIND":7},{"KEY":20,"CATEGORY":1,"KIND":7},{"KEY":40,"CATEGORY":2,"KIND":8}])", false);
    Zov::Table::Manager::skin_base.LoadTable(
        R"([{"KEY":301,"GROUP":30,"KIND":7,"CHECK_ITEM":9001},{"KEY":201,"GROUP":20,"KIND":7,"CHECK_ITEM":9002},
            {"KEY":401,"GROUP":40,"KIND":8,"CHECK_ITEM":9003}])",
        false);
    Zov::Table::Manager::skin_kind.LoadTable(
        R"([{"KEY":7,"CATEGORY":1},{"KEY":8,"CATEGORY":2},{"KEY":9,"CATEGORY":1}])", false);
    Manager::Reset();
  }
  // The tables are static and outlive the fixture, so they are emptied here to keep these rows out
  // of later tests.
  void TearDown() override {
    Zov::Table::Manager::skin_group.dicData.Clear();
    Zov::Table::Manager::skin_base.dicData.Clear();
    Zov::Table::Manager::skin_kind.dicData.Clear();
    LoopFixture::TearDown();
  }
  static P::DataSkinInformation Shown(const std::string& owner, int32_t key, int64_t expire) {
    P::DataSkinInformation skin;
    skin.OwnerAccountId = owner;
    skin.Key = key;
    skin.ExpireTime = expire;
    return skin;
  }
};

TEST_F(SkinCategoryTest, GroupsFollowTheTableOrderAndTheDefaultIsTheSmallestKey) {
  // The tables are loaded by now, yet the collection is empty: it is built when a SourceSkinMine
  // record arrives, and that record may itself be empty.
  EXPECT_TRUE(Manager::Skin::Groups().empty());  // before the first own-collection record
  EXPECT_EQ(Manager::Skin::GetGroupDefaultByType(7), nullptr);
  Manager::UpdateSourceData({std::make_shared<P::SourceSkinMine>()});

  ASSERT_EQ(Manager::Skin::Groups().size(), 3u);
  EXPECT_EQ(Manager::Skin::Groups()[0]->Key, 30);
  EXPECT_EQ(Manager::Skin::GetGroupBySkin(201)->Key, 20);
  // Item 9003 is the CHECK_ITEM of skin 401, and that skin's GROUP is 40.
  EXPECT_EQ(Manager::Skin::GetGroupByItemKey(9003)->Key, 40);
  EXPECT_EQ(Manager::Skin::GetGroupByItemKey(1), nullptr);
  EXPECT_EQ(Manager::Skin::GetSkin(301)->ItemBaseKey, 9001);
  // Type 7 has groups 30 and 20. The default is 20 although 30 comes first in the table.
  EXPECT_EQ(Manager::Skin::GetDefaultGroupKeyByType(7), 20);
  EXPECT_EQ(Manager::Skin::GetGroupDefaultByType(7)->Key, 20);
  const auto ofType = Manager::Skin::GetGroupsByType(7);
  ASSERT_EQ(ofType.size(), 2u);
  EXPECT_EQ(ofType[0]->Key, 30);
  const auto kinds = Manager::Skin::GetTypesByCategory(1);
  ASSERT_EQ(kinds.size(), 2u);
  // Kind 9 has no group and no skin here but is still listed, so the category answer comes from
  // the kind table and not from the collection.
  EXPECT_EQ(kinds[1]->KEY, 9);
}

TEST_F(SkinCategoryTest, TheShownSkinSkipsExpiredEntries) {
  // An entry's type comes from its skin's table row. For owner "a" and type 7 the candidates are
  // 301, which ended a second ago, and 201; skin 401 is of kind 8.
  Manager::UpdateSourceData({std::make_shared<P::SourceViewSkins>(std::vector<P::DataSkinInformation>{
      Shown("a", 301, kNow - 1), Shown("b", 301, 0), Shown("a", 201, kNow + 100), Shown("a", 401, 0)})});
  const auto shown = Manager::Skin::GetViewSkinOnApply("a", 7);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Key, 201);  // the first entry of owner and type has expired
  EXPECT_EQ(Manager::Skin::GetViewSkinOnApply("b", 7)->Key, 301);  // no expiry counts as shown
  EXPECT_EQ(Manager::Skin::GetViewSkinOnApply("A", 7), nullptr);   // ordinal owner comparison
  // Owner "a" does show a skin of type 8, so a null here means owner and type must match on the
  // same entry.
  EXPECT_EQ(Manager::Skin::GetViewSkinOnApply("b", 8), nullptr);
}

}  // namespace
