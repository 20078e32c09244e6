// The skin targets: the player's collection rebuilt from the tables on every
// record (activation, the applied skin, the expiry countdown), and the skins
// other players show, one per owner and kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/state/commander/skin_targets.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Data::Target::Skin;
namespace Table = Zov::Table;

constexpr int64_t kNow = 2'000'000'000;

class SkinTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    // Group 11 (a kind's default) holds a permanent skin and a timed one;
    // group 20 holds one timed skin; group 31 has no skin at all.
    ASSERT_TRUE(Table::Manager::skin_group.LoadTable(
        R"([{"KEY":20,"KIND":2,"ABILITY":0},{"KEY":11,"KIND":1,"ABILITY":7},{"KEY":31,"KIND":3}])", false));
    ASSERT_TRUE(Table::Manager::skin_base.LoadTable(
        R"([{"KEY":101,"GROUP":11,"KIND":1,"TIME":0,"CHECK_ITEM":5001},
            {"KEY":102,"GROUP":11,"KIND":1,"TIME":3600,"CHECK_ITEM":5002},
            {"KEY":201,"GROUP":20,"KIND":2,"TIME":86400,"CHECK_ITEM":5003}])",
        false));
  }
  void TearDown() override {
    Zov::EventTimer::Instance()->Cancel(101);
    Zov::EventTimer::Instance()->Cancel(102);
    Zov::EventTimer::Instance()->Cancel(201);
    LoopFixture::TearDown();
  }
  static P::DataSkinInformation Info(int32_t key, bool apply, int64_t expire, const std::string& owner = "") {
    P::DataSkinInformation info;
    info.Key = key;
    info.Apply = apply;
    info.ExpireTime = expire;
    info.OwnerAccountId = owner;
    return info;
  }
  static std::shared_ptr<S::TargetSkinMine::Group> GroupOf(const S::TargetSkinMine& mine, int32_t key) {
    for (const auto& group : mine.Groups()) {
      if (group->Key == key) return group;
    }
    return nullptr;
  }
};

TEST_F(SkinTargetsTest, TheCollectionIsRebuiltFromTheTablesWithEachListedSkinActivated) {
  S::TargetSkinMine mine;
  auto record = std::make_shared<P::SourceSkinMine>();
  EXPECT_TRUE(mine.UpdateBy(record));
  // No entries: every group of the table, in table order, each skin inactive.
  ASSERT_EQ(mine.Groups().size(), 3u);
  std::vector<int32_t> order;
  for (const auto& group : mine.Groups()) order.push_back(group->Key);
  EXPECT_EQ(order, (std::vector<int32_t>{20, 11, 31}));
  for (const auto& group : mine.Groups()) {
    EXPECT_FALSE(group->Activate()) << group->Key;
    EXPECT_FALSE(group->Apply()) << group->Key;
    EXPECT_TRUE(group->IsActivateSkinOnExpiration()) << "no activated skin counts as expired";
    EXPECT_FALSE(group->IsActivateSkinOwndExpireTime());
    for (const auto& skin : group->Skins) EXPECT_FALSE(skin->ExpireTimer) << skin->Key;
  }
  EXPECT_TRUE(GroupOf(mine, 11)->OwndAbility());
  EXPECT_FALSE(GroupOf(mine, 20)->OwndAbility());
  EXPECT_TRUE(GroupOf(mine, 31)->Skins.empty());

  // The timed skin of group 11 applied with 90 s left, group 20's long gone.
  record->ActivateSkins = {Info(102, true, kNow + 90), Info(201, false, kNow - 10)};
  mine.UpdateBy(record);
  const auto eleven = GroupOf(mine, 11);
  ASSERT_EQ(eleven->Skins.size(), 2u);
  EXPECT_FALSE(eleven->Skins[0]->Activate) << "a skin the record does not list";
  const auto timed = eleven->Skins[1];
  EXPECT_TRUE(timed->Activate);
  EXPECT_TRUE(timed->Apply);
  EXPECT_EQ(eleven->ActivateSkin(), timed);
  EXPECT_EQ(eleven->ApplySkin(), timed);
  ASSERT_TRUE(timed->ExpireTimer);
  EXPECT_NEAR(timed->ExpireTimer->RemainSeconds(), 90.0, 1.0);
  EXPECT_FALSE(timed->IsExpiration());
  EXPECT_TRUE(eleven->IsActivateSkinOwndExpireTime());
  EXPECT_FALSE(eleven->IsActivateSkinOnPermanent());

  const auto gone = GroupOf(mine, 20)->Skins.at(0);
  EXPECT_TRUE(gone->Activate);
  EXPECT_FALSE(gone->ExpireTimer) << "an expiry that has passed has no countdown";
  EXPECT_TRUE(gone->IsExpiration());
  EXPECT_TRUE(GroupOf(mine, 20)->IsActivateSkinOnExpiration());

  // A permanent skin never expires, whatever its expire time says.
  record->ActivateSkins = {Info(101, false, 0)};
  mine.UpdateBy(record);
  const auto again = GroupOf(mine, 11);
  EXPECT_TRUE(again->IsActivateSkinOnPermanent());
  EXPECT_FALSE(again->Skins[0]->IsExpiration());
  EXPECT_FALSE(again->Apply()) << "the next record rebuilds the applied flag too";
  EXPECT_FALSE(again->Skins[1]->Activate);
}

TEST_F(SkinTargetsTest, AnOwnerShowsOneSkinPerKindTheNewestEntryWinning) {
  S::TargetSkinView view;
  auto record = std::make_shared<P::SourceViewSkins>(std::vector<P::DataSkinInformation>{
      Info(101, true, 0, "a@1"), Info(102, true, kNow + 60, "a@1"),  // one kind: the second wins
      Info(201, true, kNow - 1, "a@1"),                               // another kind, expired
      Info(101, true, 0, "b@1")});                                    // another owner
  EXPECT_TRUE(view.UpdateBy(record));
  ASSERT_EQ(view.Informations().size(), 3u);
  const auto& first = *view.Informations()[0];
  EXPECT_EQ(first.OwnerAccountId, "a@1");
  EXPECT_EQ(first.Key, 102);
  EXPECT_EQ(first.Type, 1);
  EXPECT_TRUE(first.IsView()) << "its expiry lies ahead";
  EXPECT_TRUE(first.IsDefaultSkin()) << "group 11 ends in 1";
  const auto& expired = *view.Informations()[1];
  EXPECT_EQ(expired.Key, 201);
  EXPECT_FALSE(expired.IsView());
  EXPECT_FALSE(expired.IsDefaultSkin());
  EXPECT_TRUE(view.Informations()[2]->IsView()) << "an expire time of 0 is always shown";

  // Entries are updated in place, never removed; an owner compared exactly.
  view.UpdateBy(std::make_shared<P::SourceViewSkins>(
      std::vector<P::DataSkinInformation>{Info(101, true, 0, "a@1"), Info(101, true, 0, "A@1")}));
  ASSERT_EQ(view.Informations().size(), 4u);
  EXPECT_EQ(view.Informations()[0]->Key, 101);
  EXPECT_EQ(view.Informations()[3]->OwnerAccountId, "A@1");
}

}  // namespace
