// The station's position and its timed buffs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/socket/notice_messages.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "home_base_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Ability = Zov::Data::Ability;
using Zov::Data::Manager;

// Checks how station records, move notices and buff records change the station's targets.
// Positions go through Post; buff lists do too, while single buffs are handed straight to the buff
// target by Single. Shield then reads the summed value for one target, and RunFor moves the clock
// so that buffs end by themselves. The two ability rows differ only in their target, which is what
// separates the sums.
class StationTest : public ZovTest::HomeBaseFixture {
 protected:
  void SetUp() override {
    HomeBaseFixture::SetUp();
    std::vector<std::unique_ptr<Zov::Table::ability_baseTableItem>> rows;
    auto row = [&](int32_t key, const char* target) {
      auto r = std::make_unique<Zov::Table::ability_baseTableItem>();
      r->KEY = key;
      r->ABILITY = "shield";
      r->TYPE = "all";
      r->TARGET = target;
      rows.push_back(std::move(r));
    };
    row(1, "all");
    row(2, "r1");
    Zov::Table::Manager::ability_base.LoadTable(std::move(rows), false);
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":900},{"KEY":901}])", false));
  }
  // The buff began 10 s before the fixture's start time, so whether it runs depends on the end
  // alone. The end is absolute and does not shift with time already run in the test.
  static P::StationBuff Buff(const std::string& id, int32_t ability, float value, int64_t end, int32_t item = 900) {
    P::StationBuff buff;
    buff.id = id;
    buff.ability_key = ability;
    buff.ability_value = value;
    buff.start_time = kHomeBaseNow - 10;
    buff.end_time = end;
    buff.use_item_id = item;
    return buff;
  }
  static float Shield(Ability::Target target) {
    return Manager::Common::StationBuff()->GetAbilityValue(Ability::Key::shield, Ability::Type::all, target);
  }
  // Skips the Manager and calls the target directly, so a test can send one buff without replacing
  // the list.
  static void Single(const std::shared_ptr<P::StationBuff>& record) {
    EXPECT_TRUE(Manager::Common::StationBuff()->UpdateBy(record));
  }
  void Move(std::vector<int32_t> cell) {
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>();
    notice->location = std::move(cell);
    Post({notice});
  }
};

TEST_F(StationTest, TheFirstPositionIsAlsoThePreviousOneAndLaterMovesShiftIt) {
  const auto station = Manager::Common::Station();
  EXPECT_EQ(station->Position(), Zov::FieldPosition(0, 0, 0));
  auto record = std::make_shared<P::Station>();
  record->location = {10, 20};
  Post({record});
  EXPECT_EQ(station->Position().LocationInSector, (Engine::Vector2Int{10, 20}));
  // With no earlier position to remember, the first record fills both; otherwise the old position
  // would be the origin, where the station never stood.
  EXPECT_EQ(station->OldPosition().LocationInSector, (Engine::Vector2Int{10, 20}));
  Move({30, 40});
  EXPECT_EQ(station->Position().LocationInSector, (Engine::Vector2Int{30, 40}));
  EXPECT_EQ(station->OldPosition().LocationInSector, (Engine::Vector2Int{10, 20}));
  Move({1, 2, 3});  // not a cell: nothing moves
  EXPECT_EQ(station->Position().LocationInSector, (Engine::Vector2Int{30, 40}));
  EXPECT_EQ(station->OldPosition().LocationInSector, (Engine::Vector2Int{10, 20}));
  // The raw list must also keep its last valid value, or it would disagree with the position
  // derived from it.
  EXPECT_EQ(station->location, (std::vector<int32_t>{30, 40}));

  // The station covers two cells each way from its corner: its centre is one
  // grid step in along both world axes, on the ground.
  const auto corner = station->Position().WorldPosition;
  const auto centre = station->CenterPosition();
  const auto grid = static_cast<float>(Zov::FieldPosition::GridSize());
  // With a grid size of 0 the centre would equal the corner and the checks below would prove
  // nothing about the offset.
  ASSERT_GT(grid, 0.0f);
  EXPECT_FLOAT_EQ(centre.x, corner.x + grid);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
  EXPECT_FLOAT_EQ(centre.z, corner.z + grid);
  EXPECT_NE(corner.x, 0.0f) << "the cell (30, 40) lies away from the origin";
}

TEST_F(StationTest, BuffsAddUpByExactAbilityAndLeaveWithTheirListOrTheirTime) {
  // Buffs a and b share ability 1, so they add up to 10 + 5 = 15. Buff c uses ability 2 and counts
  // for r1 alone: 3, not 18.
  Post({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{
      Buff("a", 1, 10, kHomeBaseNow + 100), Buff("b", 1, 5, kHomeBaseNow + 20, 901), Buff("c", 2, 3, kHomeBaseNow + 100)})});
  EXPECT_FLOAT_EQ(Shield(Ability::Target::all), 15);
  EXPECT_FLOAT_EQ(Shield(Ability::Target::r1), 3);  // targets must match exactly
  EXPECT_EQ(Manager::Common::StationBuff()->GetByItemId(901)->key(), "b");
  EXPECT_EQ(Manager::Common::StationBuff()->GetByItemId(902), nullptr);

  int told = 0;
  auto cb = Zov::Data::MakeCallback<T::StationBuffData>([&](const auto&) { ++told; });
  Manager::AddOnChangeTargetDataCallback<T::StationBuffData>(cb);
  // Two records of "b" alone, the single-buff form.
  auto again = std::make_shared<P::StationBuff>(Buff("b", 1, 99, kHomeBaseNow + 20, 901));
  Single(again);
  Single(again);
  // Cleared after the two updates, so that only announcements made while time runs are counted.
  // Two records for the same buff must not leave two timers that each report its end at 20 s.
  told = 0;
  RunFor(21.0, 0.5);
  EXPECT_EQ(told, 1);  // its end is announced once
  EXPECT_FLOAT_EQ(Shield(Ability::Target::all), 10);

  // A list without "c" drops it and stops its timer; a record whose end passed drops "a".
  Vantel::Utility::ITimerPtr timerOfC;
  // Keeps c's timer from before the next list, since the buff can no longer be found in the
  // container once it is dropped.
  for (const auto& buff : Manager::Common::StationBuff()->Container())
    if (buff->key() == "c") timerOfC = buff->Timer();
  ASSERT_NE(timerOfC, nullptr);
  Post({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{Buff("a", 1, 10, kHomeBaseNow + 100)})});
  EXPECT_FLOAT_EQ(Shield(Ability::Target::r1), 0);
  EXPECT_TRUE(timerOfC->IsDisposed());
  // A single record whose end has passed removes the buff instead of updating it, and a was the
  // last one left.
  Single(std::make_shared<P::StationBuff>(Buff("a", 1, 10, kHomeBaseNow - 1)));
  EXPECT_TRUE(Manager::Common::StationBuff()->Container().empty());
}

TEST_F(StationTest, ALaterRecordMovesTheExpiryButKeepsTheValue) {
  // The second record moves the end from 20 s to 200 s. After 30 s the buff still runs, and its
  // value is the first record's 10, not 50.
  Single(std::make_shared<P::StationBuff>(Buff("a", 1, 10, kHomeBaseNow + 20)));
  Single(std::make_shared<P::StationBuff>(Buff("a", 1, 50, kHomeBaseNow + 200)));
  RunFor(30.0, 0.5);
  EXPECT_FLOAT_EQ(Shield(Ability::Target::all), 10);
  ASSERT_EQ(Manager::Common::StationBuff()->Container().size(), 1u);
  // Epochs beyond 2038 travel in 64 bits.
  Single(std::make_shared<P::StationBuff>(Buff("late", 1, 1, int64_t{3'000'000'000})));
  EXPECT_FLOAT_EQ(Shield(Ability::Target::all), 11);
}

}  // namespace
