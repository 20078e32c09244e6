// A captain's skills from the information page's skill strip: each skill
// once, at the first star that lists it, in star order (equal stars keep the
// columns' order); each row tells the level and name, the star that unlocks
// a skill not learned, the top level or the upgrade button (none for a skill
// of one level, grey for one not learned); a change of the captains redraws
// the open list from its pooled rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/captain_hall/ui_captain_info.h"
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainSkillListTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;
using Engine::Ref;
using Popup = MT::Popup::UiPopupCaptainSkillList;
using Row = MT::Popup::UiFrameScrollViewItemSkill;
using Zov::Extension::ToLocalize;

// One captain, ada, with three star rows and four skills, is loaded into the tables and held at
// star two. The tests open the skill list from the information page or directly, then read its
// rows back. What a row says comes from two sides: the tables give the order, the unlocking star
// and the top level, and the held record gives the level learned. So a test can change one side
// and leave the other as it was.
class CaptainSkillListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiCaptainInfo", "UiPopupCaptainSkillList", "UiPopupCaptainStatus", "UiPopupCaptainUpgradeSkill",
          "UiPopupShortcutAcquire", "UiPopupCaptainExchangePiece"});
    // Icons come from template files of the ui_frame kind; a request for another kind gets an
    // empty reference. The lambda captures this fixture, so TearDown has to unset it before the
    // fixture goes.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // The reference is to the map's own slot, so a loaded template is kept alive there and used
      // again. A failed load leaves the slot null and is tried again on the next request.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // b is listed at stars 1 and 2 (one row, star 1); c first at star 2, d
    // at 3; "none" is no skill.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"ada","USE":1,"GRADE":3,"_NAME":100200}])", false));
    // s_c stands in the third column at star 2 and in the second at star 3, so a skill's column is
    // not fixed and the first star that lists it decides its place.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"ada_1","LIST_KEY":"ada","STAR":1,"ABILITY1":"s_a","ABILITY2":"s_b"},
            {"KEY":"ada_2","LIST_KEY":"ada","STAR":2,"ABILITY1":"s_a","ABILITY2":"s_b","ABILITY3":"s_c"},
            {"KEY":"ada_3","LIST_KEY":"ada","STAR":3,"ABILITY1":"s_a","ABILITY2":"s_c","ABILITY3":"s_d",
             "ABILITY4":"none"}])",
        false));
    // s_a and s_d share one name text, so a row is told apart by its skill key and not by its
    // name. s_b is the one skill with a single level.
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
        R"([{"KEY":"s_a","_NAME":500013,"MAX_LEVEL":5},{"KEY":"s_b","_NAME":500015,"MAX_LEVEL":1},
            {"KEY":"s_c","_NAME":500017,"MAX_LEVEL":5},{"KEY":"s_d","_NAME":500013,"MAX_LEVEL":5}])",
        false));
    // s_a is at its top, 5 of 5, and s_c at 2 of 5. s_b and s_d are left out, which is how a skill
    // counts as not learned, even s_b, whose star ada already has.
    Hold({{"s_a", 5}, {"s_c", 2}});
  }
  void TearDown() override {
    // The popups close, and two frames pass, while the tables still hold their rows, so no open
    // list is left to draw from cleared ones.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    // One test alone fills this table; clearing it here keeps its needs out of the tests that
    // follow.
    T::Manager::skill_hero_skill_need_num.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Ada at two stars with these skill levels.
  void Hold(const std::map<std::string, int32_t>& skills) {
    // The record is built anew on each call, so a skill missing from the map is missing from the
    // record too. The id ada_2 is what puts her at star two; her own level 3 has nothing to do
    // with the skill levels.
    P::hero ada;
    ada.hero_id = "ada_2";
    ada.hero_name = "ada";
    ada.level = 3;
    for (const auto& [key, level] : skills) ada.skills[key] = level;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{ada})});
    // These frames let open screens redraw, so a test can read them straight after the call.
    StepFrames(2);
  }
  // A component under a hidden parent counts as not shown, and so does an empty reference.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A dot is lit when the widget is shown, has its icon, and the icon's sprite is shown as well.
  // The condition comes before IconReddot() so that an empty reference is not followed.
  static bool Dot(const Ref<Zov::Scene::Ui::Content::UiReddot>& r) {
    const auto icon = r && Shown(r) ? r->IconReddot() : Ref<Zov::Scene::Ui::UiIconReddot>();
    return icon && Shown(icon->spriteReddot);
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainSkillListTest, TheStripOpensTheListOfEverySkillOnceInUnlockOrder) {
  auto page = Zov::UI_::OpenContent<MT::UiCaptainInfo>(ToLocalize(MT::UiCaptainInfo::kTextTitle));
  StepFrames(3);
  ASSERT_TRUE(page);
  // The page takes the captain's list key, ada, not the key of one star's row such as ada_2.
  page->SetHeroListKey("ada");
  StepFrames(3);
  ASSERT_TRUE(page->uiframeCaptainSkill);
  // Star 1 gives s_a and s_b, star 2 adds s_c, star 3 repeats s_a and s_c and adds s_d. The word
  // none has no row in the skill table and is dropped.
  const std::vector<std::string> order{"s_a", "s_b", "s_c", "s_d"};
  EXPECT_EQ(page->uiframeCaptainSkill->ShownSkills(), order);

  Tap(page->uiframeCaptainSkill->buttonInformation);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(Popup::kTextTitle));
  const auto& rows = popup->uiframeSkillList->VisibleSkills();
  // This has to stop the test on a mismatch, because the loop below indexes order and expected,
  // both of four entries, by the row's number.
  ASSERT_EQ(rows.size(), 4u);
  struct Expect {
    std::string name, condition;
    bool maxLevel, upgrade, grey;
  };
  // Builds a row's whole name line, the level text filled with the number, a space, then the
  // skill's name. A skill not learned is written as level 1.
  const auto level = [](int32_t l, int32_t name) {
    return Zov::Text::Format(ToLocalize(Row::kTextLevel), l) + " " + ToLocalize(name);
  };
  // The entries follow the star order. s_b is at level 1 of 1 and still must not show the
  // top-level mark, since it is not learned; its star 1 has a text of its own instead of the
  // numbered one used for star 3.
  const Expect expected[] = {
      {level(5, 500013), "", true, false, false},                    // learned, at its top
      {level(1, 500015), ToLocalize(Row::kTextUnlockFirstStar), false, false, false},  // one level only
      {level(2, 500017), "", false, true, false},                    // learned, can go up
      {level(1, 500013), Zov::Text::Format(ToLocalize(Row::kTextUnlockStar), 3), false, true, true},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(order[i]);
    const auto& row = rows[i];
    const auto& e = expected[i];
    EXPECT_EQ(row->SkillKey(), order[i]);
    EXPECT_EQ(row->labelName->text(), e.name);
    EXPECT_EQ(row->labelCondition->text(), e.condition);
    EXPECT_EQ(Shown(row->labelMaxLevel), e.maxLevel);
    EXPECT_EQ(Shown(row->buttonUpgrade), e.upgrade);
    if (e.upgrade) {
      const auto& scaler = row->buttonUpgrade->grayScaler;
      // A button without a scaler counts as not grey, which is right for s_c and would fail for
      // s_d.
      EXPECT_EQ(scaler && scaler->isGray(), e.grey);
    }
  }

  // A skill raised elsewhere shows at once; the rows come back from the pool.
  const Ref<Row> before = rows[2];
  // ada stays at star two while s_d, a star 3 skill, becomes learned: the condition text goes by
  // the skills held and not by her star. The row kept above is a reference of its own, so it can
  // still be compared after the redraw.
  Hold({{"s_a", 5}, {"s_c", 3}, {"s_d", 1}});
  const auto& redrawn = popup->uiframeSkillList->VisibleSkills();
  ASSERT_EQ(redrawn.size(), 4u);
  EXPECT_EQ(redrawn[2]->labelName->text(), level(3, 500017));
  EXPECT_EQ(redrawn[3]->labelCondition->text(), "") << "d is learned now";
  // Four rows go back to the pool and four are taken out, which leaves none. A row copied while
  // others waited would leave one behind.
  EXPECT_EQ(popup->uiframeSkillList->PooledCount(), 0u);
  bool reused = false;
  // Identity is looked for in the whole list, because a pooled row may come back at another place.
  for (const auto& row : redrawn) reused = reused || row.Get() == before.Get();
  EXPECT_TRUE(reused) << "no row is copied while pooled ones wait";

  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(CaptainSkillListTest, TheStripsSlotsShowLevelAndDotAndATouchOpensThatSkillsUpgrade) {
  // s_c (level 2) can go up: three of its piece are held for the three it needs.
  ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
      R"([{"KEY":"s_c","_NAME":500017,"MAX_LEVEL":5,"NEED_ITEM":3005}])", true));
  // The column follows the present level: s_c at level 2 reads NEED_NUM_2, so 3 held against 3
  // needed lights its dot. s_d has a need as well, but gets no dot while it is not learned.
  ASSERT_TRUE(T::Manager::skill_hero_skill_need_num.LoadTable(
      R"([{"KEY":"s_c","NEED_NUM_2":3},{"KEY":"s_d","NEED_NUM_1":2}])", false));
  P::Item piece;
  piece.item_id = "3005";
  piece.amount = 3;
  // This packet carries items alone; ada's skills from SetUp stay, as the levels below show.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{piece})});
  auto page = Zov::UI_::OpenContent<MT::UiCaptainInfo>(ToLocalize(MT::UiCaptainInfo::kTextTitle));
  StepFrames(3);
  ASSERT_TRUE(page);
  page->SetHeroListKey("ada");
  StepFrames(3);
  const auto strip = page->uiframeCaptainSkill;
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->labelTitle->text(), ToLocalize(MT::UiFrameCaptainSkill::kTextTitle));
  ASSERT_EQ(strip->uiframeSkillItems.size(), 5u);
  struct Slot {
    bool shown;
    std::string level;
    bool dot;
  };
  // s_a gets no dot because it is at its top level, and s_c is the one skill that can be raised.
  const Slot expected[] = {{true, Zov::Scene::Ui::Extension::ToLevel(5), false},
                           {true, "", false},  // not learned: no level
                           {true, Zov::Scene::Ui::Extension::ToLevel(2), true},
                           {true, "", false},
                           {false, "", false}};  // four skills: the fifth slot stays hidden
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto& slot = strip->uiframeSkillItems[i];
    EXPECT_EQ(Shown(slot), expected[i].shown);
    if (!expected[i].shown) continue;
    EXPECT_EQ(slot->labelLevel->text(), expected[i].level);
    EXPECT_EQ(Dot(slot->uiReddot), expected[i].dot);
  }
  EXPECT_TRUE(Dot(strip->uiReddot)) << "one skill can be upgraded";

  using Upgrade = MT::Popup::UiPopupCaptainUpgradeSkill;
  Tap(strip->uiframeSkillItems[2]->button);
  StepFrames(25);
  auto upgrade = Zov::UI_::GetTopPopup<Upgrade>();
  ASSERT_TRUE(upgrade) << "a touch on a slot opens its upgrade";
  EXPECT_EQ(upgrade->labelTitle->text(), ToLocalize(102453));
  EXPECT_EQ(upgrade->labelSkillName->text(), ToLocalize(500017));
  // The description holds more than the level, so just the part with the current level, 2, is
  // searched for.
  EXPECT_NE(upgrade->labelCurrentDesc->text().find(ToLocalize(102454) + " : 2"), std::string::npos)
      << upgrade->labelCurrentDesc->text();
  // The first upgrade popup must be gone before the next tap, or the lookup by the same type could
  // find it again.
  upgrade->Close();
  StepFrames(25);
  Tap(strip->uiframeSkillItems[3]->button);
  StepFrames(25);
  upgrade = Zov::UI_::GetTopPopup<Upgrade>();
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->labelTitle->text(), ToLocalize(105746)) << "s_d is not learned";
  EXPECT_EQ(upgrade->labelLock->text(), Zov::Text::Format(ToLocalize(105747), 3)) << "it unlocks at star 3";
  upgrade->Close();
  StepFrames(25);

  // The strip given no captain hides every slot and its dot, and opens nothing.
  strip->SetHero(nullptr);
  StepFrames(2);
  EXPECT_TRUE(strip->ShownSkills().empty());
  for (const auto& slot : strip->uiframeSkillItems) EXPECT_FALSE(Shown(slot));
  EXPECT_FALSE(Dot(strip->uiReddot));
  Tap(strip->buttonInformation);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Popup>());
}

TEST_F(CaptainSkillListTest, TheListsConfirmButtonClosesIt) {
  // The list is opened without the page here, so its four rows have to come from the captain's key
  // alone.
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetContent("ada");
  StepFrames(3);
  EXPECT_EQ(popup->labelConfirm->text(), ToLocalize(Popup::kTextConfirm));
  EXPECT_EQ(popup->uiframeSkillList->VisibleSkills().size(), 4u);
  Tap(popup->buttonConfirm);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(CaptainSkillListTest, ACaptainWithoutSkillColumnsShowsAnEmptyList) {
  // The reload replaces the whole table, so ada_1 and ada_3 are gone and ada_2 lists no skill. The
  // held record still has s_a and s_c, which shows that rows come from the star columns and not
  // from the skills learned.
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"ada_2","LIST_KEY":"ada","STAR":2}])", false));
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetContent("ada");
  StepFrames(3);
  EXPECT_TRUE(popup->uiframeSkillList->VisibleSkills().empty());
  // A key with no captain behind it must give an empty list as well, and it is read with no frame
  // stepped in between.
  popup->SetContent("nobody");
  EXPECT_TRUE(popup->uiframeSkillList->VisibleSkills().empty());
}

}  // namespace
}  // namespace CaptainSkillListTest
