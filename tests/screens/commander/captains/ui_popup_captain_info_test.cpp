// The captain information popup: the stats, the pieces against the next
// star (or the recruitment need, or none at the top star), the skills by
// unlock star with their lock marks, the equipment slots and their touches,
// the active sets with their bonus lines, and the captain-setting button that
// leads to the captain's full page.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"
#include "ui/framework/sprite_cache.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace CommanderCaptainInfoTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Info = Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo;
using Slot = Zov::Scene::Ui::Content::Module::MotherTower::UiFrameCaptainEquipmentSlot;
using Zov::Extension::ToLocalize;

// Piece items of the two captains. The values are repeated as NEED_ITEM in the JSON tables below,
// so a change here has to be made there as well.
constexpr int32_t kRinPieces = 160001;
constexpr int32_t kVexPieces = 160002;

// Fixture with rin, whom tests post at the star they need, and vex, who is never posted and so
// stands for a captain not recruited. Tests call Post to fill the store and then OpenInfo. The
// popup follows the store, so many checks post again while it is open instead of reopening it.
class UiPopupCaptainInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainInfo"});
    // Serves icons from template files, keeping one template per name in the icons map, and
    // answers null for other bundle kinds. It captures the fixture, so TearDown has to unset it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Star 3 is the top. Slots 1 to 5 open at level 1 and slot 6 at level 20, so rin at level 7
    // has five open slots and a locked one.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"3"},
            {"KEY":"HERO_EQUIP_SLOT_1_OPEN_LEVEL","VALUE":"1"},{"KEY":"HERO_EQUIP_SLOT_2_OPEN_LEVEL","VALUE":"1"},
            {"KEY":"HERO_EQUIP_SLOT_3_OPEN_LEVEL","VALUE":"1"},{"KEY":"HERO_EQUIP_SLOT_4_OPEN_LEVEL","VALUE":"1"},
            {"KEY":"HERO_EQUIP_SLOT_5_OPEN_LEVEL","VALUE":"1"},{"KEY":"HERO_EQUIP_SLOT_6_OPEN_LEVEL","VALUE":"20"}])",
        false));
    // rin: three stars, a skill at star 1, another gained at star 2 and a
    // third at star 3 (star 2 repeats the first, which keeps its star 1).
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"rin","USE":1,"GRADE":3,"_NAME":300002,"NEED_ITEM":160001},
            {"KEY":"vex","USE":1,"GRADE":2,"NEED_ITEM":160002}])",
        false));
    // The need for a star stands in that star's own row. rin at star 1 is shown the 20 of rin_2,
    // and vex, not recruited, the 30 of vex_1. An ability of "none" stands for no skill and must
    // not take a place in the list.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1,"ABILITY1":"sk_fire","ABILITY2":"none","NEED_ITEM":160001,"NEED_NUM":10},
            {"KEY":"rin_2","LIST_KEY":"rin","STAR":2,"ABILITY1":"sk_fire","ABILITY2":"sk_wall","NEED_ITEM":160001,"NEED_NUM":20},
            {"KEY":"rin_3","LIST_KEY":"rin","STAR":3,"ABILITY1":"sk_fire","ABILITY2":"sk_wall","ABILITY3":"sk_storm","NEED_ITEM":160001,"NEED_NUM":40},
            {"KEY":"vex_1","LIST_KEY":"vex","STAR":1,"ABILITY1":"sk_wall","NEED_ITEM":160002,"NEED_NUM":30},
            {"KEY":"vex_2","LIST_KEY":"vex","STAR":2,"ABILITY1":"sk_wall","NEED_ITEM":160002,"NEED_NUM":60}])",
        false));
    // The row for level 7, the level that Rin() gives. The large attack value makes the grouping
    // show twice: 2345678 reads "2,345,678".
    ASSERT_TRUE(T::Manager::hero_status.LoadTable(
        R"([{"KEY":"rin_07","_CMD_1":1500,"_SPD_1":12,"_ATK_1":2345678,"_DEF_1":90}])", false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
        R"([{"KEY":"sk_fire","ICON":"skill_fire","MAX_LEVEL":5},{"KEY":"sk_wall","ICON":"skill_wall","MAX_LEVEL":5},
            {"KEY":"sk_storm","ICON":"skill_storm","MAX_LEVEL":5}])",
        false));
  }
  // Clears the tables loaded in SetUp as well as those that single tests add, such as the
  // abilities and equipment sets. They are static, so their rows would otherwise reach the next
  // test.
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_status.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_captain_equip_info.dicData.Clear();
    T::Manager::item_captain_equip_set.dicData.Clear();
    Zov::Data::Manager::Reset();
    // Tests install functions here that hold references to their own local vectors. Those are gone
    // when the test body ends, so the functions must not stay installed.
    Zov::Scene::Ui::Content::Module::MotherTower::MotherTowerSeamsOf().OpenCaptainEquipment = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    CommonFixture::TearDown();
    // Unset after the base teardown, so icons can still be served while it runs.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // rin at star 1, level 7 with its first skill at level 3, unless told
  // otherwise; `equips` maps slot codes to equipment ids.
  static P::hero Rin(int32_t star = 1, std::map<std::string, std::string> equips = {}) {
    // The star is part of the id: star 2 gives "rin_2", which must be a KEY in hero_base.
    P::hero h;
    h.hero_id = "rin_" + std::to_string(star);
    h.hero_name = "rin";
    h.level = 7;
    // Only sk_fire has a level. The skills of higher stars have none, so their level text stays
    // empty.
    h.skills["sk_fire"] = 3;
    for (auto& [code, id] : equips) h.equips[code] = id;
    return h;
  }
  // Posts the captains and an inventory holding rin's pieces in one update, then steps frames for
  // an open popup to redraw. vex's pieces are never held. With no heroes given, nobody is
  // recruited.
  void Post(std::vector<P::hero> heroes, int32_t rinPieces = 0) {
    std::vector<P::Item> items;
    P::Item pieces;
    pieces.item_id = std::to_string(kRinPieces);
    pieces.amount = rinPieces;
    items.push_back(pieces);
    P::Inventory inventory;
    for (auto& item : items) inventory.items[item.item_id] = item;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::Heroes>(std::move(heroes)), std::make_shared<P::Inventory>(inventory)});
    StepFrames(2);
  }
  // Opens the popup and gives it a hero key with its star, such as "rin_1". Null comes back if the
  // popup did not open, so callers check before using it.
  Ref<Info> OpenInfo(const std::string& heroKey) {
    auto popup = OpenPopup<Info>();
    if (popup) popup->SetContent(heroKey);
    StepFrames(2);
    return popup;
  }
  // A widget under a hidden parent counts as hidden, and so does a null one.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A star counts as lit when its sprite is shown. The result has one entry per sprite, lit or
  // not, so a test can check which stars are lit as well as how many.
  static std::vector<bool> LitStars(const Ref<Info>& popup) {
    std::vector<bool> lit;
    for (const auto& star : popup->uiframeStarup->spriteStar) lit.push_back(Shown(star));
    return lit;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(UiPopupCaptainInfoTest, AnAcquiredCaptainShowsItsStatsNextStarNeedAndSkillsByUnlockStar) {
  Post({Rin()}, 7);
  auto popup = OpenInfo("rin_1");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(Info::kTextTitle));
  EXPECT_EQ(popup->labelCaptainSetting->text(), ToLocalize(Info::kTextCaptainSetting));
  const auto& stats = popup->uiframeStats;
  EXPECT_EQ(stats->labelCommandTitle->text(), ToLocalize(100331));
  EXPECT_EQ(stats->labelCommand->text(), "1,500");
  EXPECT_EQ(stats->labelSpeed->text(), "12");
  EXPECT_EQ(stats->labelAttack->text(), "2,345,678");
  EXPECT_EQ(stats->labelDefence->text(), "90");
  ASSERT_TRUE(stats->IconCaptain()) << "the stats show the captain's icon";
  EXPECT_EQ(stats->IconCaptain()->labelLevel->text(), "Lv.7");

  // Star 2 needs 20 pieces; 7 are held.
  const auto& starup = popup->uiframeStarup;
  // The held number and the need are looked for separately, so markup between the two does not
  // matter.
  EXPECT_NE(starup->labelCount->text().find("7"), std::string::npos);
  EXPECT_NE(starup->labelCount->text().find("/20"), std::string::npos);
  // 7 held of 20 needed is 0.35.
  EXPECT_FLOAT_EQ(starup->progressBar->value(), 0.35f);
  EXPECT_EQ(starup->ShownItem(), kRinPieces);
  // There are six star sprites although the top star in this setup is 3; at star 1 only the first
  // is lit.
  EXPECT_EQ(LitStars(popup), (std::vector<bool>{true, false, false, false, false, false}));

  // Every skill of the captain's rows once, by the star that brings it.
  const auto& places = popup->uiframeSkill->skillItems;
  ASSERT_EQ(places.size(), 5u);
  std::vector<std::tuple<std::string, std::string, bool>> shown;
  // Places left over are hidden and skipped, so the comparison below also proves that three of the
  // five are used.
  for (const auto& place : places) {
    if (Shown(place)) shown.emplace_back(place->SkillKey(), place->labelLevel->text(), Shown(place->widgetLock));
  }
  // sk_fire comes at star 1, which rin has, and shows its level. sk_wall and sk_storm come at
  // stars 2 and 3 and are locked. sk_fire stands in three rows and sk_wall in two, yet both are
  // listed once.
  EXPECT_EQ(shown, (std::vector<std::tuple<std::string, std::string, bool>>{
                       {"sk_fire", "Lv.3", false}, {"sk_wall", "", true}, {"sk_storm", "", true}}));
}

TEST_F(UiPopupCaptainInfoTest, TheStarPartFollowsRecruitmentTheNextStarAndTheTopStar) {
  // One state of the star part: who is posted, which key is opened and how many of rin's pieces
  // are held, then the count text, the bar and the number of lit stars expected.
  struct Case {
    const char* what;
    std::vector<P::hero> heroes;
    std::string key;
    int32_t pieces;
    std::string count;
    float bar;
    int32_t lit;
  };
  // Below the top, rin at star 2 holds 12 of the 40 that rin_3 asks, so the bar is 12 / 40 = 0.3.
  // At star 3 there is no next row to measure against, and the 1234 pieces are shown alone.
  const std::vector<Case> cases = {
      // Not recruited: its own first row's need, no star lit, no lock on any skill.
      {"not recruited", {}, "vex_1", 0, "/30", 0.0f, 0},
      {"below the top", {Rin(2)}, "rin_2", 12, "/40", 0.3f, 2},
      // At the top star: the pieces alone, a full bar.
      {"top star", {Rin(3)}, "rin_3", 1234, "1,234", 1.0f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Post(c.heroes, c.pieces);
    auto popup = OpenInfo(c.key);
    ASSERT_TRUE(popup);
    const auto& starup = popup->uiframeStarup;
    EXPECT_NE(starup->labelCount->text().find(c.count), std::string::npos) << starup->labelCount->text();
    // Finding "1,234" inside the text would also accept "1,234/40", so the top star compares the
    // whole text to rule out a need after it.
    if (std::string(c.what) == "top star") {
      EXPECT_EQ(starup->labelCount->text(), "1,234");
    }
    EXPECT_FLOAT_EQ(starup->progressBar->value(), c.bar);
    int32_t lit = 0;
    for (bool on : LitStars(popup)) lit += on ? 1 : 0;
    EXPECT_EQ(lit, c.lit);
    if (std::string(c.what) == "not recruited") {
      // The item shown must be vex's own piece, although the inventory holds an entry only for
      // rin's.
      EXPECT_EQ(starup->ShownItem(), kVexPieces);
      for (const auto& place : popup->uiframeSkill->skillItems) {
        if (Shown(place)) {
          EXPECT_FALSE(Shown(place->widgetLock)) << place->SkillKey();
        }
      }
    }
    // The popup is closed and given time to go, so the next case starts from a fresh opening.
    popup->Close();
    StepFrames(25);
  }
}

// The skill places are the popup's own and serve every captain it shows: a
// skill without its row shows nothing of the skill the place showed before.
TEST_F(UiPopupCaptainInfoTest, ASkillWithoutItsRowShowsNothingOfThePlacesLastSkill) {
  // vex_1 now brings sk_gone, which has no row in skill_hero, while rin_1 keeps a skill that has
  // one.
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1,"ABILITY1":"sk_fire","NEED_ITEM":160001,"NEED_NUM":10},
          {"KEY":"vex_1","LIST_KEY":"vex","STAR":1,"ABILITY1":"sk_gone","NEED_ITEM":160002,"NEED_NUM":30}])",
      false));
  Post({Rin()}, 7);
  auto popup = OpenInfo("rin_1");
  ASSERT_TRUE(popup);
  // Held across the two openings so that the later comparison can tell whether the same place
  // object is used again.
  const auto place = popup->uiframeSkill->skillItems[0];
  // These checks make sure the place really showed sk_fire with its icon and level. Without them,
  // the later "not sk_fire" checks could pass on a place that never showed anything.
  ASSERT_EQ(place->SkillKey(), "sk_fire");
  ASSERT_EQ(place->spriteIcon->spriteName, "skill_fire");
  ASSERT_EQ(place->labelLevel->text(), "Lv.3");
  ASSERT_FALSE(Shown(place->widgetLock));
  popup->Close();
  StepFrames(25);
  popup = OpenInfo("vex_1");
  ASSERT_TRUE(popup);
  // The checks after this mean something only if the place is the same object as before.
  ASSERT_EQ(popup->uiframeSkill->skillItems[0], place);
  EXPECT_NE(place->SkillKey(), "sk_fire");
  EXPECT_NE(place->spriteIcon->spriteName, "skill_fire");
  EXPECT_EQ(place->labelLevel->text(), "");
  // vex is not recruited, and such a captain's skills carry no lock, as in the star part's first
  // case.
  EXPECT_FALSE(Shown(place->widgetLock));
}

TEST_F(UiPopupCaptainInfoTest, HeldPiecesRedrawTheOpenPopupAndAnUnknownKeyChangesNothing) {
  Post({Rin()}, 7);
  auto popup = OpenInfo("rin_1");
  ASSERT_TRUE(popup);
  // Posted without a new SetContent: the open popup must go from 7 of 20 to 20 of 20 by following
  // the store.
  Post({Rin()}, 20);
  EXPECT_FLOAT_EQ(popup->uiframeStarup->progressBar->value(), 1.0f);
  // No captain row has this key. The full bar drawn for rin must stay, neither cleared nor redrawn
  // for another captain.
  popup->SetContent("nobody_1");
  EXPECT_FLOAT_EQ(popup->uiframeStarup->progressBar->value(), 1.0f) << "no captain of that key: the view stays";
}

TEST_F(UiPopupCaptainInfoTest, TheSetPlacesListTheBonusesReachedAndDropSetsBeyondThePlaces) {
  // A bonus line is the first text, a space, the option's value and then the second text. Ability
  // 9002 with value 7 gives text 100337, " 7" and text 101661; a _DESC2 of 0 adds nothing.
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":9001,"_DESC1":100331,"_DESC2":0},{"KEY":9002,"_DESC1":100337,"_DESC2":101661},
          {"KEY":9003,"_DESC1":100335,"_DESC2":0}])",
      false));
  // Set 1 has options at 2, 4 and 6 pieces; sets 2 to 5 one option at 1 piece.
  ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":1,"SORT":1,"_NAME":102984,"_DESC":105045,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":5,
           "OPTION_2_NUM":4,"OPTION_2_ABILITY":9002,"OPTION_2_VALUE":7,"OPTION_3_NUM":6,"OPTION_3_ABILITY":9003,"OPTION_3_VALUE":9},
          {"KEY":2,"SORT":5,"_NAME":105763,"OPTION_1_NUM":1,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":1},
          {"KEY":3,"SORT":4,"_NAME":105762,"OPTION_1_NUM":1,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":1},
          {"KEY":4,"SORT":3,"_NAME":102446,"OPTION_1_NUM":1,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":1},
          {"KEY":5,"SORT":2,"_NAME":105764,"OPTION_1_NUM":1,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":1}])",
      false));
  // Links an item key to its set. Pieces are counted by set, so four pieces of the same item
  // 161001 count as four of set 1.
  ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(
      R"([{"KEY":161001,"SET_KEY":1},{"KEY":161002,"SET_KEY":2},{"KEY":161003,"SET_KEY":3},{"KEY":161004,"SET_KEY":4},
          {"KEY":161005,"SET_KEY":5}])",
      false));
  // Wears the pieces in slot order, each of the item key given.
  const auto wear = [this](const std::vector<int32_t>& keys) {
    // Wearing is written on both sides: the piece names rin as its wearer, and rin's record maps
    // the slot code to the piece's id. The codes run up from 1601, so a list may hold at most six
    // keys, one for each slot.
    P::HeroInventory inventory;
    std::map<std::string, std::string> worn;
    for (size_t i = 0; i < keys.size(); ++i) {
      P::EquipItem piece;
      piece.id = "p" + std::to_string(i);
      piece.item_key = keys[i];
      piece.grade = 1;
      piece.equip_hero_id = "rin";
      inventory.equips[piece.id] = piece;
      // The first key goes to slot "1601" as piece "p0", the second to "1602" as "p1", and so on.
      worn[std::to_string(1601 + i)] = piece.id;
    }
    // The pieces are posted before the captain, whose record refers to them only by id.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
    Post({Rin(1, worn)});
  };
  // Four pieces of set 1 and one each of sets 2 and 3: three active sets, just enough to fill the
  // three places.
  wear({161001, 161001, 161001, 161001, 161002, 161003});
  auto popup = OpenInfo("rin_1");
  ASSERT_TRUE(popup);
  const auto& sets = popup->uiframeSetInfo;
  ASSERT_EQ(sets->widgetSet.size(), 3u);
  auto shown = sets->ShownSets();
  ASSERT_EQ(shown.size(), 3u);
  // Most pieces first, then SORT.
  EXPECT_EQ(shown[0].title, ToLocalize(102984));
  // Four pieces reach the options at 2 and 4. The set's own description comes first, then one line
  // for each option reached.
  EXPECT_EQ(shown[0].text, ToLocalize(105045) + "\n" + ToLocalize(100331) + " 5\n" + ToLocalize(100337) + " 7" +
                               ToLocalize(101661))
      << "the 6-piece bonus is not reached; the 4-piece line ends without a break";
  // Sets 2 and 3 have one piece each, so SORT decides, the higher first: 5 for set 2 comes before
  // 4 for set 3.
  EXPECT_EQ(shown[1].title, ToLocalize(105763));
  EXPECT_EQ(shown[2].title, ToLocalize(105762));
  // A place has two faces, the set and the empty mark, and exactly one of them may show.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(sets->widgetSet[i]));
    EXPECT_FALSE(Shown(sets->widgetEmpty[i]));
    EXPECT_EQ(sets->labelSetName[i]->text(), shown[i].title);
  }

  // Four active sets for three places: the last by SORT is not shown.
  wear({161002, 161003, 161004, 161005});
  // All four sets have one piece, so they follow SORT 5, 4, 3, 2. The third place goes to set 4,
  // and set 5 with SORT 2 is dropped.
  shown = sets->ShownSets();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].title, ToLocalize(102446));

  // A captain without sets shows every place empty.
  Post({Rin()});
  // The pieces of the last wear are still in the store and still name rin as wearer, but rin's
  // record now has no equipment. The sets must therefore follow the captain's slots and not the
  // wearer noted on the pieces.
  EXPECT_TRUE(sets->ShownSets().empty());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(Shown(sets->widgetSet[i]));
    EXPECT_TRUE(Shown(sets->widgetEmpty[i]));
  }
}

TEST_F(UiPopupCaptainInfoTest, TheSlotsShowWornOpenAndLockedAndTheirTouchesAnswerByState) {
  // CODE is the slot an item fits: one item for 1601 and two for 1602. Their levels of 5 and 30
  // lie on either side of rin's level 7.
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":161001,"KIND":16,"CODE":1601,"LEVEL":5,"GRADE":2},{"KEY":161201,"KIND":16,"CODE":1602,"LEVEL":5,"GRADE":2},
          {"KEY":161202,"KIND":16,"CODE":1602,"LEVEL":30,"GRADE":2}])",
      false));
  P::HeroInventory inventory;
  // "w1" is worn by rin; the other two have no wearer and are held as spares for slot 1602.
  for (const auto& [id, key, wearer] : std::vector<std::tuple<std::string, int32_t, std::string>>{
           {"w1", 161001, "rin"}, {"h-low", 161201, ""}, {"h-high", 161202, ""}}) {
    P::EquipItem piece;
    piece.id = id;
    piece.item_key = key;
    piece.grade = 3;
    piece.equip_hero_id = wearer;
    inventory.equips[id] = piece;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  Post({Rin(1, {{"1601", "w1"}})});
  std::vector<std::pair<std::string, int32_t>> opened;
  // Stands in for opening the equipment popup and records the key and slot code it is given. It
  // refers to the local vector above, so TearDown unsets it.
  Zov::Scene::Ui::Content::Module::MotherTower::MotherTowerSeamsOf().OpenCaptainEquipment =
      [&opened](const std::string& key, int32_t code) { opened.emplace_back(key, code); };
  auto popup = OpenInfo("rin_1");
  ASSERT_TRUE(popup);
  // Slots keyed by their code, so the checks below do not depend on the order in which the popup
  // holds them.
  std::map<int32_t, Ref<Slot>> slots;
  for (const auto& [code, slot] : popup->uiframeEquipmentSlots->slots()) slots[code] = slot;
  ASSERT_EQ(slots.size(), 6u);

  // Worn: its level, no silhouette, no lock.
  EXPECT_EQ(slots[1601]->labelLevel->text(), "Lv.5");
  EXPECT_FALSE(Shown(slots[1601]->spriteEquipmentIcon));
  EXPECT_FALSE(Shown(slots[1601]->widgetLock));
  // Open and empty: a dot only where a piece the captain's level allows is held.
  EXPECT_TRUE(Shown(slots[1602]->spriteEmptyIcon));
  EXPECT_TRUE(Shown(slots[1602]->reddot)) << "the level-5 helmet fits a level-7 captain";
  // No piece for 1603 is held, so the slot is open and empty but shows no dot.
  EXPECT_FALSE(Shown(slots[1603]->reddot));
  // Locked below level 20: the opening level, the lock.
  EXPECT_TRUE(Shown(slots[1606]->widgetLock));
  // On a locked slot the level label gives the level at which it opens, 20 from the game config,
  // and not that of a piece.
  EXPECT_EQ(slots[1606]->labelLevel->text(), "Lv.20");

  Tap(slots[1606]->buttonSlot);
  // The locked slot answers with a toast that names its opening level and does not open the
  // equipment popup.
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"Opens at captain level 20."});
  EXPECT_TRUE(opened.empty());
  Tap(slots[1602]->buttonSlot);
  Tap(slots[1601]->buttonSlot);
  // The recorded order is that of the taps. The slot passes on the hero key with its star,
  // "rin_1", and its own code.
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, int32_t>>{{"rin_1", 1602}, {"rin_1", 1601}}))
      << "an open slot opens the equipment popup, worn or not";

  // A captain out with a fleet changes nothing.
  auto away = Rin(1, {{"1601", "w1"}});
  // The equipment stays as it was and only the flag differs, so the refusal below can come only
  // from the captain being out.
  away.flags = static_cast<int32_t>(P::hero::HeroFlags::depart);
  Post({away});
  // Clears what the earlier taps left, so the checks see only the next one.
  ui->toasts.clear();
  opened.clear();
  // This same slot opened the equipment popup a moment ago, before the captain left.
  Tap(slots[1602]->buttonSlot);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Slot::kTextDeparted)});
  EXPECT_TRUE(opened.empty());
}

TEST_F(UiPopupCaptainInfoTest, CaptainSettingClosesThePopupAndOpensTheCaptainsPage) {
  Post({Rin()}, 7);
  std::vector<std::pair<std::string, std::string>> runs;
  // Records the shortcut that would lead to the captain's page instead of running it. It refers to
  // the local vector above, so TearDown unsets it.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [&runs](const std::string& node, const std::string& value) {
    runs.emplace_back(node, value);
  };
  auto popup = OpenInfo("rin_1");
  ASSERT_TRUE(popup);
  Tap(popup->buttonCaptainSetting);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  // The page is asked for by the list key "rin", without the star that the popup was opened with.
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::string>>{{"Zov.Shortcut.Node.OpenUiCaptainInfo", "rin"}}));

  auto again = OpenInfo("rin_1");
  ASSERT_TRUE(again);
  Tap(again->buttonConfirm);
  StepFrames(25);
  EXPECT_FALSE(again->IsOpened());
  // runs is not cleared between openings, so a size still at 1 means nothing was added since the
  // first button.
  EXPECT_EQ(runs.size(), 1u) << "confirm only closes";

  // Opened again for a captain the player does not hold: the button only
  // closes, never opening the page of the captain shown before.
  auto unknown = OpenInfo("nobody_1");
  ASSERT_TRUE(unknown);
  // This opening has no captain. If the popup kept rin from before, the button would add a second
  // run for "rin".
  Tap(unknown->buttonCaptainSetting);
  StepFrames(25);
  EXPECT_FALSE(unknown->IsOpened());
  EXPECT_EQ(runs.size(), 1u);
}

}  // namespace
}  // namespace CommanderCaptainInfoTest
