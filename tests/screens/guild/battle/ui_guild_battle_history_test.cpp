// The guild's battle record: each result's sides, winner and icon, and the
// further pages read only after a full page, one at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/battle/ui_guild_battle_history.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildBattleHistoryTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace B = Zov::Scene::Ui::Content::Guild::GuildBattle;
using Engine::Ref;
using V = std::vector<std::string>;

// Battle ages are measured from this fixed second. SetUp syncs the game timer to it, so the
// default battle time of 7200 seconds earlier does not depend on the machine's clock.
constexpr int64_t kHistoryNow = 1'760'000'000;

// Builds one history record as JSON text. The defender's guild is fixed at 7, which SetUp makes
// the player's own guild, so attackerGuild alone picks the guild's part: 7 means it attacked,
// another id means it defended. Names and tags go in unescaped, so a quote or backslash in an
// argument would break the answer.
std::string Result(const std::string& attacker, const std::string& attackerTag, int attackerGuild,
                   const std::string& defender, bool attackerWon, int64_t battleTime = kHistoryNow - 7200) {
  return R"({"attacker_guild_id":)" + std::to_string(attackerGuild) + R"(,"attacker_guild_short_name":")" +
         attackerTag + R"(","attacker_name":")" + attacker + R"(","defender_guild_id":7,"defender_guild_short_name":"",)" +
         R"("defender_name":")" + defender + R"(","is_attacker_win":)" + (attackerWon ? "true" : "false") +
         R"(,"battle_time":)" + std::to_string(battleTime) + "}";
}

class GuildBattleHistoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBattleHistory"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kHistoryNow));
    // A page size of two keeps the paging cases small: one record is a short page, two fill a
    // page, and three are a full page followed by a short one.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"ALLIANCE_STATUS_LIST_PAGING_NUM","VALUE":"2","TYPE":"int"}])", false));
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild});
  }
  void TearDown() override {
    // The loader that AddBaseAtlas installs captures this fixture, so it has to be gone before the
    // fixture is destroyed.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Joins the records with commas and stores them under the path alone. The page number asked for
  // in the body does not choose the answer, so a test that wants a different second page calls
  // this again before scrolling.
  void Answer(const std::vector<std::string>& results) {
    std::string list;
    for (const auto& r : results) list += (list.empty() ? "" : ",") + r;
    answers["/api/guild/war/battle_result_history"] = R"({"status":0,"battle_history":[)" + list + "]}";
  }
  // Settles before returning, so the first page's answer is already drawn into rows when a test
  // looks at them.
  Ref<B::UiGuildBattleHistory> OpenPage() {
    auto page = Zov::UI_::OpenContent<B::UiGuildBattleHistory>(std::string("Battle record"));
    Settle();
    return page;
  }
  // The shared "_base" atlas with the two battle icons, loadable by name.
  void AddBaseAtlas() {
    baseAtlas = Engine::SceneObject::Create("_base");
    auto component = baseAtlas->AddComponent<Widgets::AtlasComponent>();
    component->atlas->name = "_base";
    for (const char* sprite : {"icon_attack", "icon_defence"}) {
      component->atlas->spriteList.push_back(Widgets::SpriteData{sprite, 40, 40});
    }
    // Registers the atlas under its bundle kind; the loader set next finds the object itself by
    // name and gives a null reference for other names.
    Zov::Scene::Ui::SpriteCache::Register(BundleDefine::bundleKind::ui_atlas_base, *component->atlas);
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind, const std::string& name) {
      return name == "_base" ? baseAtlas : Ref<Engine::SceneObject>();
    };
  }
  Ref<Engine::SceneObject> baseAtlas;
  // Indexes for which the list has no object are skipped, so the result may be shorter than
  // ItemCount. Tests therefore check its size before indexing into it.
  static std::vector<Ref<B::UiGuildBattleHistoryItem>> Rows(const Ref<B::UiGuildBattleHistory>& page) {
    std::vector<Ref<B::UiGuildBattleHistoryItem>> rows;
    for (int i = 0; i < page->scrollview->ItemCount(); ++i) {
      if (auto o = page->scrollview->GetSceneObjectByIndex(i)) rows.push_back(o->GetComponent<B::UiGuildBattleHistoryItem>());
    }
    return rows;
  }
};

TEST_F(GuildBattleHistoryTest, EachResultNamesItsSidesItsWinnerAndTheGuildsPart) {
  // Guild 9 attacks guild 7 and loses, so the player's guild is the winning defender. The
  // attacker's name carries a colour code that must come out as plain text.
  Answer({Result("[00ff00]Kael", "RVL", 9, "Rin", false)});
  TakeCalls();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{"/api/guild/war/battle_result_history"});
  // Pages are counted from zero, so the opening request asks for page 0.
  EXPECT_NE(bodies.back().find(R"("page":0)"), std::string::npos) << bodies.back();
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->labelAttackerName->text(), "[[]RVL]" + Widgets::EscapeMarkup("[00ff00]Kael"));
  EXPECT_EQ(rows[0]->labelDefenderName->text(), "Rin") << "no short name: the bare name";
  EXPECT_EQ(rows[0]->spriteType->spriteName, "icon_defence") << "the guild defended, and won";
  EXPECT_EQ(rows[0]->labelAttackerResult->text(), "Losses");
  EXPECT_EQ(rows[0]->labelDefenderResult->text(), "Victory");
}

// A battle time at either end of its range (a bad record) reads as the
// longest time ago or as just now, and the page opens.
TEST_F(GuildBattleHistoryTest, ABattleTimeAtTheEndsOfItsRangeReadsAsLongAgoOrNow) {
  // Both ends strain the subtraction of the battle time from now: 1,760,000,000 minus INT64_MIN
  // does not fit in 64 bits, and with INT64_MAX the age is far below zero, which must read as 0
  // seconds.
  const struct {
    int64_t time;
    std::string ago;
  } cases[] = {{INT64_MIN, "Long ago"}, {INT64_MAX, "0 s ago"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Answer({Result("Kael", "RVL", 9, "Rin", false, c.time)});
    auto page = OpenPage();
    ASSERT_TRUE(page);
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->labelTime->text(), c.ago);
    page->Close();
    StepFrames(25);
  }
}

TEST_F(GuildBattleHistoryTest, AFurtherPageIsReadOnlyAfterAFullOneAndOneAtATime) {
  Answer({Result("A", "", 7, "B", true)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  page->OnBottomScroll();
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "one record of a page of two: the last page was short";
  page->Close();
  StepFrames(3);

  Answer({Result("A", "", 7, "B", true), Result("C", "", 7, "D", true)});
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Rows(page).size(), 2u) << "opening again starts from an empty list";
  TakeCalls();
  // Replaces the answer after the first page is drawn, so the next request adds a single record: 2
  // + 1 = 3 rows, the last page being short.
  Answer({Result("E", "", 7, "F", true)});
  page->OnBottomScroll();
  // The second scroll comes before Settle, while the first one's request is still unanswered, and
  // must not send another.
  page->OnBottomScroll();
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/war/battle_result_history"}) << "one request in flight at a time";
  EXPECT_NE(bodies.back().find(R"("page":1)"), std::string::npos) << bodies.back();
  EXPECT_EQ(page->Page(), 1);
  EXPECT_EQ(Rows(page).size(), 3u);
  page->OnBottomScroll();
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "three of pages of two: the last page was short";

  // A page size that is no size asks for nothing.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"ALLIANCE_STATUS_LIST_PAGING_NUM","VALUE":"0","TYPE":"int"}])", false));
  page->OnBottomScroll();
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
}

TEST_F(GuildBattleHistoryTest, TheIconIsTheBaseAtlasSpriteOfTheGuildsPartWhoeverWon) {
  AddBaseAtlas();
  struct Case {
    int attackerGuild;
    bool attackerWon;
    std::string icon;
  };
  const std::vector<Case> cases = {
      {7, true, "icon_attack"},    // the guild attacked and won
      {7, false, "icon_attack"},   // the guild attacked and lost
      {9, false, "icon_defence"},  // the guild defended and won
      {9, true, "icon_defence"},   // the guild defended and lost
  };
  std::vector<std::string> results;
  // Rows are matched to cases by index below. The four records share the default battle time, so
  // the answer's order is what has to survive into the list.
  for (const auto& c : cases) results.push_back(Result("A", "", c.attackerGuild, "B", c.attackerWon));
  Answer(results);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    ASSERT_TRUE(rows[i]->spriteType) << i;
    ASSERT_TRUE(rows[i]->spriteType->atlas) << i << ": an icon with no atlas draws nothing";
    EXPECT_EQ(rows[i]->spriteType->atlas->name, "_base") << i;
    EXPECT_EQ(rows[i]->spriteType->spriteName, cases[i].icon) << i;
    EXPECT_TRUE(rows[i]->spriteType->isValid()) << i;
  }
}

}  // namespace
}  // namespace GuildBattleHistoryTest
