// The guild's occupation planet page as the planet list answer fills it: the
// planets in their grade groups in the server's order under the slot line,
// a planet given up only after the question and the server's refresh
// notice, the gather effects of the kinds that gained, and the colour popup
// with its permission, its palette and a refused change.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "data/records/socket/notice_messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/guild/planets/ui_guild_occupation_planet.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_resource.h"

namespace GuildPlanetPageTest {
namespace {

namespace G = Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Data::Target::GuildPermission;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;

// Drives the guild's planet page and its colour popup against canned server answers. PlanetRow and
// PlanetList build the table rows and the list answer as JSON text, the fixture loads the tables
// and stores the player's guild, and OpenPage opens the page on a given list. From there a test
// taps widgets, lets the answers come in with Settle, and compares the labels, the calls taken and
// the request bodies. An answer has to be in place before the tap or notice that asks for it. The
// tables and the data manager are static state shared by the tests, so SetUp fills them and
// TearDown empties them.
std::string PlanetRow(const std::string& key, int grade, int name, int x, int y) {
  return R"({"KEY":")" + key + R"(","_NAME":)" + std::to_string(name) + R"(,"GRADE":)" + std::to_string(grade) +
         R"(,"X":)" + std::to_string(x) + R"(,"Y":)" + std::to_string(y) + R"(,"ABILITY1":1,"ABILITY2":2,"ICON":"p"})";
}

// Joins the quoted keys with commas: the first gets a bare opening quote, later ones a comma
// before it, so {"g2a","g5a"} becomes ["g2a","g5a"] and no keys give an empty array. Keys go in
// unescaped, so they must hold no quotes.
std::string PlanetList(const V& keys) {
  std::string list;
  for (const auto& key : keys) list += (list.empty() ? "\"" : ",\"") + key + "\"";
  return R"({"status":0,"occupation_planet":[)" + list + R"(],"resource_start_time":{}})";
}

class GuildPlanetPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture comes up first because the frames are opened through it. A test that needs
  // other slots or permissions calls Slots or Player again over these defaults.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildOccupationPlanet", "UiPopupPlanetColorSetting"});
    // Three planets share grade 2 to show the order inside a group, one has grade 5, and g7 has a
    // grade beyond the page's five groups. Each has its own name except g7, which shares g2a's.
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
        "[" + PlanetRow("g2a", 2, 101661, 120, 88) + "," + PlanetRow("g2b", 2, 100335, 5, 6) + "," +
            PlanetRow("g2c", 2, 100212, 7, 8) + "," + PlanetRow("g5a", 5, 103156, 9, 10) + "," +
            PlanetRow("g7", 7, 101661, 1, 1) + "]",
        false));
    // Keys 1 and 2 are the ABILITY1 and ABILITY2 that PlanetRow gives each planet. One value is
    // whole and one has a fraction, so the buff labels show both ways of printing.
    ASSERT_TRUE(Zov::Table::Manager::skill_planet.LoadTable(
        R"([{"KEY":1,"VALUE":5,"_DESC1":101552,"_DESC2":103927},{"KEY":2,"VALUE":2.5,"_DESC1":101552,"_DESC2":103927}])",
        false));
    // The name and top level of this skill are what the slot line shows when the guild has no
    // slot.
    ASSERT_TRUE(Zov::Table::Manager::skill_guild.LoadTable(R"([{"KEY":1008,"_NAME":101661,"MAX_LEVEL":10}])", false));
    Slots(3);
    Player(0);
  }
  // The tables outlive the fixture object, so rows left here would reach the next test. The bundle
  // loader goes too, because the gather test's loader refers to a map local to that test. The base
  // fixture is taken down last, in the reverse of SetUp.
  void TearDown() override {
    Zov::Table::Manager::planet_etc.dicData.Clear();
    Zov::Table::Manager::skill_planet.dicData.Clear();
    Zov::Table::Manager::skill_guild.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Loading the row again under the same key replaces the base, which is how a test changes the 3
  // from SetUp. The value is text with its type beside it. A failed ASSERT here leaves this
  // helper, not the calling test.
  static void Slots(int base) {
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"MAX_PLANET_BASE","VALUE":")" + std::to_string(base) + R"(","TYPE":"int"}])", false));
  }
  // A member of rank 1 whose rank holds these permissions.
  static void Player(int64_t mask) {
    // The guild's id must equal the one in MyGuild, 7 in both, for the stored guild to be the
    // player's own. The mask goes into the first of the four permission entries, the one for rank
    // 1, and 0 grants nothing.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {mask, 0, 0, 0};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild});
  }
  static int64_t May(GuildPermission p) { return Zov::Data::Target::GuildPermissionClass::ToLongPermission(p); }
  // The answer is set before the page opens, since filling the page sends the list call, and
  // Settle lets that answer reach the groups. The result can be null, so callers assert it before
  // use.
  Ref<G::UiGuildOccupationPlanet> OpenPage(const V& keys) {
    answers["/api/guild/action/planet_list"] = PlanetList(keys);
    auto page = Zov::UI_::OpenContent<G::UiGuildOccupationPlanet>(std::string("Planets"));
    if (page) page->SetContens();
    Settle();
    return page;
  }
  static V Names(const Ref<G::UiGuildOccupationPlanetItem>& group) {
    V names;
    for (const auto& row : group->Items()) names.push_back(row->labelName->text());
    return names;
  }
  // Asks for activity in the whole hierarchy, so a widget under a switched-off parent counts as
  // hidden. A null reference counts as hidden too.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Feeds the refresh notice straight into the data manager in place of the socket. The tag names
  // the screen that is to read its data again.
  static void Notice(const std::string& tag) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::UI_REFRESH_NOTIFY>();
    n->ui_gid = tag;
    Zov::Data::Manager::UpdateSourceData({n});
  }
};

TEST_F(GuildPlanetPageTest, ThePlanetsFallIntoTheirGradesInTheServersOrderUnderTheSlotLine) {
  // Grade 2 arrives as g2b, g2a, g2c, so sorting by key would be noticed. "unknown" has no table
  // row and g7 no group, so neither is shown.
  auto page = OpenPage({"g2b", "g5a", "unknown", "g2a", "g7", "g2c"});
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/planet_list"});
  ASSERT_EQ(page->groups.size(), 5u);
  // A group's index is its grade less one: grade 2 is groups[1] and grade 5 is groups[4].
  EXPECT_EQ(Names(page->groups[1]), (V{ToLocalize(100335), ToLocalize(101661), ToLocalize(100212)}));
  EXPECT_EQ(page->groups[1]->labelCount->text(), "(3)");
  EXPECT_EQ(page->groups[4]->labelCount->text(), "(1)");
  // A group without planets hides its count label instead of showing "(0)".
  for (size_t i : {0u, 2u, 3u}) {
    EXPECT_EQ(page->groups[i]->PlanetCount(), 0) << "group " << i;
    EXPECT_FALSE(Shown(page->groups[i]->labelCount)) << "group " << i;
  }
  EXPECT_EQ(page->groups[0]->labelTitle->text(), ToLocalize(103931));
  // Six keys were sent against three slots, so the first number may exceed the second.
  EXPECT_EQ(page->labelInfo->text(), Zov::Text::Format("{0} ({1} / {2})", ToLocalize(103684), 6, 3))
      << "every listed key counts, rows or not";

  // The second row of grade 2 is g2a, the planet with the position 120, 88.
  auto row = page->groups[1]->Items()[1];
  EXPECT_EQ(row->labelPosition->text(), "X 120 : Y 88");
  EXPECT_EQ(row->labelBuffDesc1->text(), ToLocalize(101552));
  EXPECT_EQ(row->labelBuffValue1->text(), "5" + ToLocalize(103927));
  EXPECT_EQ(row->labelBuffValue2->text(), "2.5" + ToLocalize(103927));
  EXPECT_FALSE(Shown(row->buttonDiscard)) << "a member who may not give planets up";

  // The header folds its group and unfolds it again.
  EXPECT_TRUE(Shown(page->groups[1]->widgetDetail));
  Tap(page->groups[1]->buttonHeader);
  EXPECT_FALSE(page->groups[1]->IsOpen());
  EXPECT_FALSE(Shown(page->groups[1]->widgetDetail));
  Tap(page->groups[1]->buttonHeader);
  EXPECT_TRUE(Shown(page->groups[1]->widgetDetail));
}

TEST_F(GuildPlanetPageTest, WithNoSlotTheLineNamesTheGuildSkillThatOpensThem) {
  // Replaces SetUp's three slots before the page is opened, so the line is built with none.
  Slots(0);
  auto page = OpenPage({"g2a"});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelInfo->text(), Zov::Text::Format(ToLocalize(104067), 10, ToLocalize(101661)))
      << "even while the guild holds a planet";
}

// The capacity ability is a float from the server: the slots it adds are held
// to the int's range, so a huge bonus is the most slots, not none.
TEST_F(GuildPlanetPageTest, TheSlotsOfAHugeCapacityAbilityAreHeldToTheIntsRange) {
  // Ties the buff's ability key to max_planet; TearDown does not clear this table, so the test
  // empties it at its end.
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":9113,"ABILITY":"max_planet","TYPE":"all","TARGET":"none"}])", false));
  struct Case {
    float ability;
    std::string line;
  };
  const std::string none = Zov::Text::Format(ToLocalize(104067), 10, ToLocalize(101661));
  // From a base of 3, a bonus of 1.9 loses its fraction and gives 4 slots. 1e20 stops at INT32_MAX
  // without wrapping when the base is added, and -1e20 leaves no slot, so the guild skill line
  // appears.
  for (const Case& c : {Case{1.9f, Zov::Text::Format("{0} ({1} / {2})", ToLocalize(103684), 1, 4)},
                        Case{1e20f, Zov::Text::Format("{0} ({1} / {2})", ToLocalize(103684), 1, INT32_MAX)},
                        Case{-1e20f, none}}) {
    Slots(3);
    P::StationBuff buff;
    buff.id = "capacity " + std::to_string(c.ability);  // a buff of its own: the last one is dropped
    buff.ability_key = 9113;
    buff.ability_value = c.ability;
    buff.end_time = 2'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
    auto page = OpenPage({"g2a"});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelInfo->text(), c.line) << c.ability;
    // The page is closed and given frames to go away, so the next case opens it anew and builds
    // its line from the new buff.
    page->Close();
    StepFrames(25);
  }
  Zov::Table::Manager::ability_base.dicData.Clear();
}

TEST_F(GuildPlanetPageTest, AGivenUpPlanetIsAskedForAndTheListReadAgainOnlyAfterTheNotice) {
  // The permission is granted before the page opens, so the rows are filled with their discard
  // button showing.
  Player(May(GuildPermission::DISCARD_OCCUPATION_PLANET));
  auto page = OpenPage({"g2a", "g5a"});
  ASSERT_TRUE(page);
  auto row = page->groups[4]->Items().at(0);
  ASSERT_TRUE(Shown(row->buttonDiscard));
  EXPECT_EQ(row->labelDiscard->text(), ToLocalize(105315));
  // Drops the list call made by opening, so the check after No sees just what the question caused.
  TakeCalls();
  Tap(row->buttonDiscard);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->BoxMessages().back(), Zov::Text::Format(ToLocalize(105316), ToLocalize(103156)));
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No gives nothing up";

  Tap(row->buttonDiscard);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/planet/discard"});
  EXPECT_NE(bodies.back().find(R"("planet_key":"g5a")"), std::string::npos) << bodies.back();
  // The request carries the page's own full name, the same tag the notice brings back below.
  EXPECT_NE(bodies.back().find(std::string(R"("ui_gid":")") + G::UiGuildOccupationPlanet::FullName), std::string::npos)
      << bodies.back();
  EXPECT_EQ(page->groups[4]->PlanetCount(), 1) << "nothing changes before the notice";

  // The shorter list is set before the notice, because the notice makes the page ask again at
  // once. With the old answer still in place g5a would come back.
  answers["/api/guild/action/planet_list"] = PlanetList({"g2a"});
  Notice(G::UiGuildOccupationPlanet::FullName);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/planet_list"});
  EXPECT_EQ(page->groups[4]->PlanetCount(), 0);
  EXPECT_FALSE(Shown(page->groups[4]->labelCount)) << "a grade with no planet left shows no count";
  EXPECT_EQ(page->groups[1]->PlanetCount(), 1);
}

TEST_F(GuildPlanetPageTest, AGatherPlaysTheEffectOfEachKindThatGainedAndAFailedOneNone) {
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  // Loads each effect's template once and keeps it in the map, so later requests for that name
  // share one prototype. A name without a template yields a null object.
  Core_::Manager_::Storage_::Pool::SetBundleLoader([&effects](int, const std::string& name) {
    auto& t = effects[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  });
  auto page = OpenPage({"g2a"});
  ASSERT_TRUE(page);
  ASSERT_EQ(page->iconResources.size(), 4u);
  // A playing effect is a child of its icon's pivot, so the child counts tell which of the four
  // icons plays one.
  auto effectsOn = [&page] {
    std::vector<int> counts;
    for (const auto& icon : page->iconResources) counts.push_back(icon->widgetPivotEffect->transform()->childCount());
    return counts;
  };
  answers["/api/guild/action/planet/resource/gather"] = R"({"status":1})";
  Tap(page->buttonGather);
  Settle();
  EXPECT_EQ(effectsOn(), (std::vector<int>{0, 0, 0, 0})) << "a refused gather plays nothing";
  // Mineral comes as 0 and its icon stays still; just the third icon ends up with an effect.
  answers["/api/guild/action/planet/resource/gather"] =
      R"({"status":0,"resource_value":{"mineral":0,"gas":1250,"titanium":9}})";
  // Takes away the refused gather's call, so exactly one call is expected from the second tap.
  TakeCalls();
  Tap(page->buttonGather);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/planet/resource/gather"});
  EXPECT_EQ(effectsOn(), (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(GuildPlanetPageTest, TheColourPopupNeedsThePermissionMarksTheColourAndKeepsItWhenRefused) {
  auto page = OpenPage({"g2a"});
  ASSERT_TRUE(page);
  // Player(0) from SetUp is still in force, so the tap ends in a toast and no popup opens.
  Tap(page->buttonColor);
  StepFrames(25);
  EXPECT_EQ(ui->toasts, V{ToLocalize(102918)});
  EXPECT_FALSE(Zov::UI_::GetPopUp<G::UiPopupPlanetColorSetting>());

  // Granted while the page is already open: the permission is looked up at the tap, so the page
  // need not be opened again.
  Player(May(GuildPermission::PLANET_COLOR_CHAGNE));
  // Fetched after Player has stored its guild, so the colour set and read through this pointer is
  // that of the current record.
  auto guild = Zov::Data::Manager::Guild::GuildData();
  ASSERT_TRUE(guild);
  guild->color = 99;
  Tap(page->buttonColor);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<G::UiPopupPlanetColorSetting>();
  ASSERT_TRUE(popup);
  // 62 - 16 + 1 gives 47 toggles. The colour sent and stored is the toggle's index, 0 to 46, not
  // its palette number, so toggle 5 sends 5.
  ASSERT_EQ(popup->Toggles().size(), 47u) << "colours 16 to 62 of the default palette";
  EXPECT_TRUE(popup->Toggles().at(0)->IsToggle()) << "a colour outside the palette marks the first";
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(105313));

  Tap(popup->Toggles().at(5));
  answers["/api/guild/edit/area_color"] = R"({"status":1})";
  TakeCalls();
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/edit/area_color"});
  EXPECT_NE(bodies.back().find(R"("color":5)"), std::string::npos) << bodies.back();
  EXPECT_EQ(guild->color, 99) << "a refused change keeps the colour";
  EXPECT_TRUE(popup->IsOpened());

  answers["/api/guild/edit/area_color"] = R"({"status":0,"result":true})";
  // No toggle is tapped again: the choice of 5 survives the refusal, and the popup can send it
  // once more.
  Tap(popup->buttonConfirm);
  Settle();
  StepFrames(25);
  EXPECT_EQ(guild->color, 5);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(105314));

  // The new colour is the guild's once the server agreed, also when the
  // popup was closed before the answer came.
  Tap(page->buttonColor);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<G::UiPopupPlanetColorSetting>();
  ASSERT_TRUE(popup);
  Tap(popup->Toggles().at(7));
  // Holds the reply back so that the popup can be closed while its request is still under way.
  unanswered.insert("/api/guild/edit/area_color");
  // The number of requests so far is also the index of the next one, which Respond uses below to
  // answer exactly that request.
  const size_t sent = http->Requests().size();
  Tap(popup->buttonConfirm);
  StepFrames(2);
  ASSERT_EQ(http->Requests().size(), sent + 1);
  Tap(popup->buttonClose);
  StepFrames(2);
  ASSERT_FALSE(popup->IsOpened());
  http->Respond(sent, ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true})"));
  Settle();
  EXPECT_EQ(guild->color, 7);
}

// Confirm without a tap sends the colour the popup shows as selected: the
// guild's own colour, or the first one when its colour is outside the
// palette, never a colour tapped at an earlier opening and then left.
TEST_F(GuildPlanetPageTest, ConfirmWithoutATapSendsTheColourShownAsSelected) {
  auto page = OpenPage({"g2a"});
  ASSERT_TRUE(page);
  Player(May(GuildPermission::PLANET_COLOR_CHAGNE));
  auto guild = Zov::Data::Manager::Guild::GuildData();
  ASSERT_TRUE(guild);
  answers["/api/guild/edit/area_color"] = R"({"status":0,"result":true})";
  // Remembers the popup of the first opening, to prove that later cases meet the same object and
  // could inherit its old choice.
  Ref<G::UiPopupPlanetColorSetting> first;
  struct Case {
    const char* name;
    int32_t guildColor;
    bool tapAndLeaveFirst;  // tap colour 5 and close without confirming before the opening
    int32_t sent;
  };
  // The cases run in order on one page and build on each other: the first creates the popup, and
  // the later ones find it used.
  const std::vector<Case> cases{
      {"a new popup on the guild's colour", 12, false, 12},
      {"a colour tapped at an earlier opening is forgotten", 20, true, 20},
      {"a colour outside the palette sends the first", 99, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.tapAndLeaveFirst) {
      Tap(page->buttonColor);
      StepFrames(25);
      auto popup = Zov::UI_::GetPopUp<G::UiPopupPlanetColorSetting>();
      ASSERT_TRUE(popup);
      Tap(popup->Toggles().at(5));
      Tap(popup->buttonClose);
      StepFrames(25);
      ASSERT_FALSE(popup->IsOpened());
    }
    // Set after the abandoned opening and before the next one, because the popup marks the guild's
    // colour when it opens.
    guild->color = c.guildColor;
    Tap(page->buttonColor);
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<G::UiPopupPlanetColorSetting>();
    ASSERT_TRUE(popup);
    if (!first) first = popup;
    EXPECT_EQ(popup.Get(), first.Get()) << "the popup object is reused between openings";
    TakeCalls();
    // Emptied so that the body read below can only come from this case's confirm.
    bodies.clear();
    Tap(popup->buttonConfirm);
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), V{"/api/guild/edit/area_color"});
    ASSERT_FALSE(bodies.empty());
    const std::string field = R"("color":)" + std::to_string(c.sent);
    const auto at = bodies.back().find(field);
    ASSERT_NE(at, std::string::npos) << bodies.back();
    // Finding "color":2 would also succeed inside "color":20, so the character after the number
    // must not be a digit. At the end of the string that index reads the terminating zero, and the
    // cast keeps isdigit's argument in its valid range.
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(bodies.back()[at + field.size()]))) << bodies.back();
    EXPECT_EQ(guild->color, c.sent);
    EXPECT_FALSE(popup->IsOpened());
  }
}

}  // namespace
}  // namespace GuildPlanetPageTest
