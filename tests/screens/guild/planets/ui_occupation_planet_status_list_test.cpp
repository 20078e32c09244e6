// The occupation planet status list as the planet list answer fills it: the
// tab's grade, the guild's own planets first and the rest by their keys'
// last two characters, each row's state with its colour and icon, and the
// guild names of owner and occupant.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "screens/guild/planets/ui_occupation_planet_status_list.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildPlanetStatusListTest {
namespace {

namespace O = Zov::Scene::Ui::Content::OccupationPlanet;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

// Checks the planet status list against planet list answers put together by hand. Guild builds a
// guild object and Status a planet that may hold such objects as owner and occupant; a test wraps
// these in grades, sets the answer and opens the page. Each tab tap sends the list call again and
// shows the grade one above the tab's index, so toggle 2 is grade 3. The planet_etc table gives a
// row its name, place and icon, while state, owner and occupant come from the answer. That table
// and the data manager are shared static state, filled in SetUp and emptied in TearDown.
std::string Guild(int id, const std::string& shortName, const std::string& name) {
  return R"({"guild_id":)" + std::to_string(id) + R"(,"guild_short_name":")" + shortName + R"(","guild_name":")" +
         name + R"("})";
}

// A planet of the answer: its key, flags, conquest term, owner, occupant.
std::string Status(const std::string& key, int flags, bool term, const std::string& owner,
                   const std::string& occupant, bool occupied) {
  // Without a conquest term both times are written as 0; with one they are 100 and 200.
  std::string s = R"({"planet_key":")" + key + R"(","flags":)" + std::to_string(flags) +
                  R"(,"conquer_term":{"start_time":)" + (term ? "100" : "0") + R"(,"end_time":)" +
                  (term ? "200" : "0") + "}";
  // Owner and occupant are finished JSON objects, so they go in without quotes. An empty string
  // leaves the field out altogether, which is how a planet without an owner is described here.
  if (!owner.empty()) s += R"(,"owner":)" + owner;
  if (!occupant.empty()) s += R"(,"occupant":)" + occupant;
  return s + R"(,"occupied":)" + (occupied ? "true" : "false") + "}";
}

class GuildPlanetStatusListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOccupationPlanetStatusList"});
    std::string rows;
    // The rows differ in nothing but their keys, so any order the page shows comes from the
    // answer's states or the key. One key starts with q to show that the tail counts and not the
    // whole key.
    for (const char* key : {"p_07", "p_12", "p_03", "p_21", "p_30", "q_01"}) {
      rows += std::string(rows.empty() ? "" : ",") + R"({"KEY":")" + key + R"(","_NAME":101661,"GRADE":3,"X":4,"Y":5,"ICON":"icon_planet_a"})";
    }
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable("[" + rows + "]", false));
    // Makes guild 7 the player's own; an owner or occupant built with id 7 is then "ours" when the
    // rows are sorted and coloured.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
  }
  // Clears the static table and the stored guild before the base fixture goes, so nothing reaches
  // the next test.
  void TearDown() override {
    Zov::Table::Manager::planet_etc.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // A row without a planet gives "?", so a wrong list fails in the comparison instead of on a null
  // planet.
  static V Keys(const Ref<O::UiOccupationPlanetStatusList>& page) {
    V keys;
    for (const auto& row : page->Rows()) keys.push_back(row->Planet() ? row->Planet()->KEY : "?");
    return keys;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildPlanetStatusListTest, TheGuildsOwnPlanetsComeFirstThenOwnedOccupiedAndTheKeysTail) {
  // The ids decide whose guild it is: 7 matches MyGuild and 9 does not. The rival guild has an
  // empty short name, to show its name without a tag.
  const std::string mine = Guild(7, "SMP", "Ours"), other = Guild(9, "", "Rivals");
  // Grade 1 has a count but no planets, and grade 3 lists its planets far from the expected order,
  // with p_12 ahead of p_07 and the guild's own two last.
  answers["/api/planet/list"] =
      R"({"status":0,"occupation_planet_info":[{"grade":1,"occupation_planet_count":1,"occupant_count":0,)"
      R"("occupation_planet_list":[]},{"grade":3,"occupation_planet_count":1200,"occupant_count":2,)"
      R"("occupation_planet_list":[)" +
      Status("p_12", 0, false, "", "", false) + "," + Status("p_07", 0, false, "", "", false) + "," +
      Status("p_30", 4096, true, "", other, false) + "," + Status("p_21", 8192, true, other, "", true) + "," +
      Status("q_01", 8192, true, mine, "", true) + "," + Status("p_03", 4096, true, other, mine, true) + "]}]}";
  auto page = Zov::UI_::OpenContent<O::UiOccupationPlanetStatusList>(std::string("Planets"));
  ASSERT_TRUE(page);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/planet/list"}) << "opening asks for the first tab";
  EXPECT_EQ(page->SelectedGrade(), 1);
  EXPECT_TRUE(page->Rows().empty());
  EXPECT_EQ(page->labelAllCount->text(), "1");

  Tap(page->togglegroupTab->Toggles().at(2));
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/planet/list"}) << "every tab asks anew";
  EXPECT_EQ(page->SelectedGrade(), 3);
  EXPECT_EQ(page->labelAllCount->text(), "1,200");
  EXPECT_EQ(page->labelBattleCount->text(), "2");
  // p_03 leads although a rival owns it, because the guild occupies it. q_01, owned by the guild,
  // follows, then the rival's p_21, then p_30, which has an occupant but no owner. The two free
  // planets end the list by their tails.
  EXPECT_EQ(Keys(page), (V{"p_03", "q_01", "p_21", "p_30", "p_07", "p_12"}))
      << "occupied by the guild, owned by it, owned, occupied, then 07 before 12";

  const auto& rows = page->Rows();
  ASSERT_EQ(rows.size(), 6u);
  // p_03 and p_30 carry the same flags, 4096, but only p_30 is not occupied and shows the battle
  // icon. p_21 has the normal icon, and p_07 without flags or term has neither.
  struct Case {
    size_t row;
    int32_t stateText;
    bool battleIcon, normalIcon;
  } cases[] = {{0, 103641, false, true}, {2, 105548, false, true}, {3, 105435, true, false}, {4, 100917, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(rows[c.row]->labelState->text(), ToLocalize(c.stateText)) << "row " << c.row;
    EXPECT_EQ(Shown(rows[c.row]->spriteBattle), c.battleIcon) << "row " << c.row;
    EXPECT_EQ(Shown(rows[c.row]->spriteNormal), c.normalIcon) << "row " << c.row;
  }
  EXPECT_EQ(rows[3]->labelState->color.r, 1.0f) << "a planet at war and not held reads in the war colour";
  // The tag's opening bracket is written as "[[]" so that the label's markup reads it as a plain
  // bracket: the player sees [SMP]Ours.
  EXPECT_EQ(rows[0]->labelOccupant->text(), "[[]SMP]Ours");
  EXPECT_EQ(rows[0]->labelOwner->text(), "Rivals") << "a guild without a short name";
  EXPECT_EQ(rows[4]->labelOwner->text(), ToLocalize(100190));
  // Comparing one colour channel is enough to tell the two apart, without fixing the exact
  // colours.
  EXPECT_NE(rows[0]->labelOccupant->color.g, rows[3]->labelOccupant->color.g)
      << "the guild's own occupant and another guild's differ in colour";
  EXPECT_EQ(rows[0]->labelPosition->text(), "X 4 : Y 5");

  // A grade the answer lacks keeps the counts and shows no row.
  Tap(page->togglegroupTab->Toggles().at(4));
  // Toggle 4 is grade 5, which the answer does not hold: the rows are emptied, but the count label
  // still has grade 3's number.
  Settle();
  EXPECT_TRUE(page->Rows().empty());
  EXPECT_EQ(page->labelAllCount->text(), "1,200");
}

// Rows handed out again for planets without their planet_etc rows show no
// name, place or icon of the planets they showed, and still the answer's
// state.
TEST_F(GuildPlanetStatusListTest, ARowWhosePlanetHasNoRowShowsNothingOfItsLastPlanet) {
  // Both planets are in grade 1, the tab the page opens on, so the rows are filled once with table
  // data before the table is taken away.
  answers["/api/planet/list"] =
      R"({"status":0,"occupation_planet_info":[{"grade":1,"occupation_planet_count":1,"occupant_count":0,)"
      R"("occupation_planet_list":[)" +
      Status("p_07", 0, false, "", "", false) + "," + Status("p_12", 8192, true, Guild(9, "", "Rivals"), "", true) +
      "]}]}";
  auto page = Zov::UI_::OpenContent<O::UiOccupationPlanetStatusList>(std::string("Planets"));
  ASSERT_TRUE(page);
  Settle();
  ASSERT_EQ(page->Rows().size(), 2u);
  ASSERT_EQ(page->Rows()[0]->labelPosition->text(), "X 4 : Y 5");
  ASSERT_EQ(page->Rows()[0]->labelName->text(), ToLocalize(101661));
  // The icon the template was made with is the value a row must return to when its planet has no
  // table row.
  const std::string madeIcon = page->itemTemplate->spriteIcon->spriteName;
  // If the planet's icon were the template's own, the check after the refill would pass without
  // proving anything.
  ASSERT_NE(page->Rows()[0]->spriteIcon->spriteName, madeIcon) << "the planet's icon";

  // The table is emptied under the open page. Going to a grade without planets and back then makes
  // the page fill its rows afresh, this time with no table data.
  Zov::Table::Manager::planet_etc.dicData.Clear();
  Tap(page->togglegroupTab->Toggles().at(2));
  Settle();
  EXPECT_TRUE(page->Rows().empty()) << "the grade lacks from the answer";
  Tap(page->togglegroupTab->Toggles().at(0));
  Settle();
  const auto& rows = page->Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_EQ(row->labelName->text(), "");
    EXPECT_EQ(row->labelPosition->text(), "");
    EXPECT_EQ(row->spriteIcon->spriteName, madeIcon) << "the row's icon as made, not the last planet's";
  }
  // The owner is searched for in both rows, because this test does not fix their order once the
  // table rows are gone.
  std::vector<std::string> owners;
  for (const auto& row : rows) owners.push_back(row->labelOwner->text());
  EXPECT_NE(std::find(owners.begin(), owners.end(), "Rivals"), owners.end()) << "the answer's owner still shows";
}

// A guild's tag is what its members typed: one that is a markup word reads
// as text in its brackets and styles nothing of the guild name after it.
TEST_F(GuildPlanetStatusListTest, AGuildTagThatIsAMarkupWordReadsAsText) {
  const std::vector<std::string> tags = {"u", "ff0000", "url=1:2", "-"};
  std::string planets;
  for (size_t i = 0; i < tags.size(); ++i) {
    // The keys rise by their last two characters, 03, 07, 12, 21, and all have the same state, so
    // row i shows tag i. There are four keys, so the tags may not outnumber them. The guild ids
    // from 20 and 30 up never equal the player's 7, so no row moves ahead.
    const std::string key = std::vector<std::string>{"p_03", "p_07", "p_12", "p_21"}[i];
    planets += std::string(planets.empty() ? "" : ",") +
               Status(key, 8192, true, Guild(20 + static_cast<int>(i), tags[i], "Owners"),
                      Guild(30 + static_cast<int>(i), tags[i], "Holders"), true);
  }
  answers["/api/planet/list"] =
      R"({"status":0,"occupation_planet_info":[{"grade":1,"occupation_planet_count":4,"occupant_count":4,)"
      R"("occupation_planet_list":[)" + planets + "]}]}";
  auto page = Zov::UI_::OpenContent<O::UiOccupationPlanetStatusList>(std::string("Planets"));
  ASSERT_TRUE(page);
  Settle();
  ASSERT_EQ(page->Rows().size(), tags.size());
  for (size_t i = 0; i < tags.size(); ++i) {
    const auto& row = page->Rows()[i];
    // Owner and occupant labels are checked alike, each with the guild name its tag was joined to.
    for (const auto& [label, name] : {std::pair{row->labelOwner, "Owners"}, std::pair{row->labelOccupant, "Holders"}}) {
      // Parses the label's text as markup: plain is what remains to be read, and runs holds the
      // styling found. Tag "u" must give the plain text [u]Owners with no run at all.
      const auto shown = Widgets::ParseMarkup(label->text(), true);
      EXPECT_EQ(shown.plain, "[" + tags[i] + "]" + name) << tags[i];
      EXPECT_TRUE(shown.runs.empty()) << tags[i];
    }
  }
}

}  // namespace
}  // namespace GuildPlanetStatusListTest
