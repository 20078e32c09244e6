// The own skin collection with its activated, applied and timed skins, and
// the skins shown per owner and kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/state/state_seams.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/state/commander/skin_targets.h"
#include "data/store/categories/skin.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/commander_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;

// The second at which each test's clock starts; record times are written as offsets from it. The
// tests push records of activated or shown skins through the Manager, read the resulting groups,
// skins and views back through Manager::Skin, and let the loop run to see timed skins expire. What
// a record does not mention comes from the two tables loaded in SetUp.
constexpr int64_t kNow = 2'000'000'000;

// Both groups share KIND 7, so an owner can show only one skin out of the two. Group 21 pairs a
// permanent skin (TIME 0) with a 90 s one and has an ability; group 30 has a single 30 s skin. Its
// number ends in 0, so it is no default group, while 21 ends in 1.
class SkinTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(Zov::Table::Manager::skin_group.LoadTable(
        R"([{"KEY":21,"CATEGORY":1,"KIND":7,"PREFAB":"look_21","ABILITY":5},{"KEY":30,"CATEGORY":1,"KIND":7}])", false));
    ASSERT_TRUE(Zov::Table::Manager::skin_base.LoadTable(
        R"([{"KEY":211,"GROUP":21,"KIND":7,"TIME":0,"CHECK_ITEM":9001},
            {"KEY":212,"GROUP":21,"KIND":7,"TIME":90,"CHECK_ITEM":9002},
            {"KEY":301,"GROUP":30,"KIND":7,"TIME":30,"CHECK_ITEM":9003}])",
        false));
    Manager::Reset();
  }
  static P::DataSkinInformation Info(const std::string& owner, int32_t key, int64_t expire, bool apply = false) {
    P::DataSkinInformation skin;
    skin.OwnerAccountId = owner;
    skin.Key = key;
    skin.ExpireTime = expire;
    skin.Apply = apply;
    return skin;
  }
  // Replaces the whole collection: a skin left out of the list is inactive again afterwards.
  // Groups and skins are rebuilt on each record, so fetch them after this call, not before.
  static void Mine(std::vector<P::DataSkinInformation> skins) {
    auto record = std::make_shared<P::SourceSkinMine>();
    record->ActivateSkins = std::move(skins);
    Manager::UpdateSourceData({record});
  }
};

TEST_F(SkinTest, TheCollectionBindsRowsAndActivatedSkinsAndTimesTheTimedOnes) {
  // An empty record still builds every group from the tables, which gives the baseline with
  // nothing activated.
  Mine({});
  for (const auto& group : Manager::Skin::Groups()) {
    EXPECT_FALSE(group->Activate());
    EXPECT_TRUE(group->IsActivateSkinOnExpiration());
    EXPECT_FALSE(group->IsActivateSkinOwndExpireTime());
    for (const auto& skin : group->Skins) EXPECT_EQ(skin->ExpireTimer, nullptr);
  }
  const auto group = Manager::Skin::GetGroup(21);
  EXPECT_EQ(group->TemplateName, "look_21");
  EXPECT_TRUE(group->OwndAbility());
  EXPECT_EQ(group->Skins[1]->DurationTime, 90);
  EXPECT_TRUE(group->Skins[1]->IsExpiration()) << "a timed skin never activated counts as expired";
  EXPECT_FALSE(group->Skins[0]->IsExpiration()) << "a permanent skin never expires";

  // Skin 212 has 90 s left and gets a countdown; 301 ran out 5 s ago and stays activated but gets
  // none.
  Mine({Info("", 212, kNow + 90, true), Info("", 301, kNow - 5)});
  const auto timed = Manager::Skin::GetSkin(212);
  ASSERT_NE(timed->ExpireTimer, nullptr);
  // Dividing the ticks by those of one second gives seconds with their fraction, so the tolerance
  // can be a hundredth of a second.
  EXPECT_NEAR(static_cast<double>(timed->ExpireTimer->RemainTicks()) / Vantel::Utility::Timer::SecondsToTick(1), 90.0,
              0.01);
  EXPECT_TRUE(Manager::Skin::GetGroup(21)->Apply());
  EXPECT_TRUE(Manager::Skin::GetGroup(21)->IsActivateSkinOwndExpireTime());
  const auto passed = Manager::Skin::GetSkin(301);
  EXPECT_TRUE(passed->Activate);
  EXPECT_EQ(passed->ExpireTimer, nullptr);
  EXPECT_TRUE(passed->IsExpiration());
  EXPECT_TRUE(Manager::Skin::GetGroup(30)->IsActivateSkinOnExpiration());
  // The skin expires on its timer.
  RunFor(90.1);
  // The countdown is registered under the skin's key, so 212 is also the timer's id. No new record
  // arrives here: IsExpiration changes because time has passed, on the object fetched before the
  // run.
  EXPECT_FALSE(Zov::EventTimer::Instance()->IsWorking(212));
  EXPECT_TRUE(timed->IsExpiration());
  EXPECT_TRUE(Manager::Skin::GetGroup(21)->IsActivateSkinOnExpiration());
}

TEST_F(SkinTest, OneShownSkinPerOwnerAndKindTheNewestWinning) {
  // Skins 211 and 301 are both of kind 7, so owner a keeps one entry, holding 301. Owner b's skin
  // expired a second ago: its entry exists but is not shown.
  Manager::UpdateSourceData({std::make_shared<P::SourceViewSkins>(
      std::vector<P::DataSkinInformation>{Info("a", 211, 0), Info("a", 301, kNow + 10), Info("b", 212, kNow - 1)})});
  const auto& views = Manager::Skin::Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->Key, 301);
  EXPECT_EQ(views[0]->Group, 30);
  EXPECT_FALSE(views[0]->IsDefaultSkin());
  EXPECT_FALSE(views[1]->IsView());
  // A later record keeps the entries and overwrites by owner and kind.
  Manager::UpdateSourceData(
      {std::make_shared<P::SourceViewSkins>(std::vector<P::DataSkinInformation>{Info("a", 211, 0)})});
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->Key, 211);
  EXPECT_TRUE(views[0]->IsView());
  EXPECT_TRUE(views[0]->IsDefaultSkin());
  // Runs past kNow + 10, when the replaced skin 301 would have expired. The entry must not keep
  // that old expiry.
  RunFor(11);
  EXPECT_TRUE(views[0]->IsView()) << "no expiry is always shown";
}

TEST_F(SkinTest, AGroupOwnsTheItemOfAnyOfItsSkinsAndAppliesTheFirstAppliedSkin) {
  // Stands in for the inventory and is captured by reference, so later changes to the map show in
  // the next OwndItem call without a new record.
  std::map<int64_t, int32_t> held{{9002, 1}};
  Zov::Data::StateSeamsOf().InventoryItemCount = [&held](int64_t id) {
    const auto found = held.find(id);
    return found == held.end() ? 0 : found->second;
  };
  // Both skins of group 21 applied: the group answers the first in table order.
  Mine({Info("", 212, kNow + 90, true), Info("", 211, 0, true)});
  const auto group = Manager::Skin::GetGroup(21);
  ASSERT_NE(group->ApplySkin(), nullptr);
  EXPECT_EQ(group->ApplySkin()->Key, 211);
  EXPECT_TRUE(group->Apply());
  EXPECT_FALSE(Manager::Skin::GetGroup(30)->Apply());

  EXPECT_FALSE(Manager::Skin::GetSkin(211)->OwndItem());
  EXPECT_TRUE(Manager::Skin::GetSkin(212)->OwndItem());
  EXPECT_TRUE(group->OwndItem()) << "one skin's item is enough";
  EXPECT_FALSE(Manager::Skin::GetGroup(30)->OwndItem());
  // Item 9002 belongs to skin 212, the only one of group 21 whose item was held, so the whole
  // group loses its ownership.
  held[9002] = 0;
  EXPECT_FALSE(group->OwndItem()) << "a count of 0 is not held";
  held[9003] = 2;
  EXPECT_TRUE(Manager::Skin::GetGroup(30)->OwndItem());
}

}  // namespace
