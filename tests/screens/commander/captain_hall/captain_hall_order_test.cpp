// The order in which a captain's skills are shown: each skill once, at the
// first star that lists it, by that star, columns' order kept among equals.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/captain_tables.h"
#include "data/tables/manager.h"
#include "screens/commander/captain_hall/captain_hall_order.h"

namespace CaptainHallOrderTest {
namespace {

namespace T = Zov::Table;
using Zov::Scene::Ui::Content::Module::MotherTower::CaptainHallOrder::SkillUnlockStars;
using Skills = std::vector<std::pair<std::string, int32_t>>;

TEST(CaptainSkillOrderTest, EachSkillOnceAtItsFirstStarInColumnOrder) {
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ava_1","LIST_KEY":"ava","STAR":1,"ABILITY1":"strike","ABILITY2":"none","ABILITY3":"guard"},
          {"KEY":"ava_3","LIST_KEY":"ava","STAR":3,"ABILITY1":"strike","ABILITY2":"rally"},
          {"KEY":"ava_2","LIST_KEY":"ava","STAR":2,"ABILITY1":"","ABILITY2":"focus","ABILITY3":"guard"},
          {"KEY":"bare_1","LIST_KEY":"bare","STAR":1}])",
      false));
  EXPECT_EQ(SkillUnlockStars("ava"), (Skills{{"strike", 1}, {"guard", 1}, {"focus", 2}, {"rally", 3}}));
  EXPECT_TRUE(SkillUnlockStars("bare").empty()) << "a captain without skill columns";
  EXPECT_TRUE(SkillUnlockStars("nobody").empty());
  T::Manager::hero_base.dicData.Clear();
}

}  // namespace
}  // namespace CaptainHallOrderTest
