// A captain's next star: the stars before and after, the pieces held against
// the need (a star-up refused for too few pieces, the button appearing as
// pieces arrive), the exact star-up request, the recruitment of a captain not
// yet acquired, and the opening by class name that the information block uses.
// A star-up's answer plays the result show: the pieces fly off for a second
// (then the star-up popup goes), the animation runs and the new star lights,
// the loading count ends on 100%; a tap skips to the end and leaves the
// star-up popup open, a tap at the end closes the show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/animator.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "core/pool/storage.h"
#include "data/state/state_seams.h"
#include "data/tables/skill_tables.h"
#include "display/effect/effect_frame.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up_result.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CaptainStarUpTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using StarUp = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStarUp;
using StarUpResult = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStarUpResult;
// A star-up and a recruitment are both sent to this path; the hero_id in the body tells which row
// is wanted. The result tests also use it as the key under which they lay down the server's
// answer.
constexpr const char* kStarUpPath = "/api/user/account/hero/upgrade_star";
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Two captains stand for the two ways into the popup: bo is owned and can gain a star, cy is not
// owned and can be recruited. Tests set the pieces held, open the popup on a captain's key, then
// read the widgets and the requests recorded by the common fixture. The result fixture below
// builds on this one and relies on its TearDown.
class CaptainStarUpTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainStarUp", "UiPopupShortcutAcquire", "UiPopupCaptainExchangePiece",
          "UiPopupCaptainStarUpResult"});
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":3001,"KIND":30,"CODE":3001,"_NAME":100200},{"KEY":3002,"KIND":30,"CODE":3001},
            {"KEY":3999,"KIND":30,"CODE":3001}])", false));
    // The limit is stored as text. The top-star test replaces it with 1 to put bo at the end of
    // his stars.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"}])", false));
    // bo (owned, one star; its second star costs 5 of piece 3001; common piece 3999);
    // cy (not owned; recruited with 10 of piece 3002).
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200,"NEED_ITEM":3001,"COMMON_ITEM":3999},
            {"KEY":"cy","USE":1,"GRADE":3,"_NAME":100203,"NEED_ITEM":3002}])", false));
    // A row's NEED_NUM is the price of reaching that row's star. bo stands on bo_1, so he pays the
    // 5 of bo_2 and the 2 of his own row plays no part; cy has no star yet and pays the 10 of
    // cy_1.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_1","LIST_KEY":"bo","STAR":1,"NEED_ITEM":3001,"NEED_NUM":2},
            {"KEY":"bo_2","LIST_KEY":"bo","STAR":2,"NEED_ITEM":3001,"NEED_NUM":5},
            {"KEY":"cy_1","LIST_KEY":"cy","STAR":1,"NEED_ITEM":3002,"NEED_NUM":10}])", false));
    P::hero h;
    // The id names the star row, so bo_1 means one star. Level 30 matters to the result tests,
    // whose status row is keyed bo_30.
    h.hero_id = "bo_1";
    h.hero_name = "bo";
    h.level = 30;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{h})});
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    // This table, the skill table, the bundle loader and the sound hook are filled by the derived
    // fixture, which has no TearDown of its own, so they are emptied here for both.
    T::Manager::hero_status.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    // The hooks hold lambdas that capture the fixture. Its maps live until the fixture is
    // destroyed after TearDown, so unsetting the hooks last is still in time.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
  }
  // The amount is the new total and is not added to the old one: 4 and then 5 of piece 3001 reads
  // 5/5. Pieces of other keys stay as they were, so several calls can build up a stock.
  void Hold(int32_t key, int32_t amount) {
    P::Item item;
    item.item_id = std::to_string(key);
    item.amount = amount;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // As the information block opens it: by class name and the message.
  Ref<StarUp> OpenOn(const std::string& listKey) {
    auto popup = OpenPopup<StarUp>(false, true);
    // The method is found by its name at run time, so the compiler does not notice if SetContent
    // is renamed. A popup that failed to open is passed back empty for the caller's assertion.
    if (popup) Engine::Messages::Send(popup->sceneObject(), "SetContent", listKey);
    StepFrames(3);
    return popup;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // The number of sprites shown is the star itself; empty references add nothing.
  static size_t ShownCount(const std::vector<Ref<Widgets::Sprite>>& stars) {
    size_t n = 0;
    for (const auto& s : stars) n += Shown(s) ? 1 : 0;
    return n;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainStarUpTest, TooFewPiecesOnlyLeadToWhereToGetThemAndTheStarUpAppearsAsTheyArrive) {
  Hold(3001, 4);
  auto popup = OpenOn("bo");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(102425));
  EXPECT_EQ(ShownCount(popup->spriteStarBefore), 1u);
  EXPECT_EQ(ShownCount(popup->spriteStarAfter), 2u);
  // The loop pairs animators with star sprites by index, so the two lists must have the same
  // length. Index 1 is the second star, the one bo would gain.
  ASSERT_EQ(popup->StarAnimators().size(), popup->spriteStarAfter.size());
  for (size_t i = 0; i < popup->StarAnimators().size(); ++i) {
    EXPECT_EQ(popup->StarAnimators()[i]->enabled(), i == 1) << "only the star being gained plays, " << i;
  }
  // bo's list row names a common piece and cy's does not, which is why cy's popup is expected
  // without this block.
  EXPECT_TRUE(Shown(popup->widgetExchange)) << "an owned captain with a common piece";
  // The [-] ends a colour tag, so the held number is coloured while it falls short. The search
  // leaves out the colour in front of it; once there is enough, the text is a plain 5/5.
  EXPECT_NE(popup->labelCount->text().find("4[-]/5"), std::string::npos) << popup->labelCount->text();
  EXPECT_TRUE(Shown(popup->buttonMove));
  EXPECT_FALSE(Shown(popup->buttonStarUp));
  EXPECT_FALSE(Shown(popup->buttonObtain));

  // Taking the calls empties the record, so the check further down sees just what the tap has
  // caused.
  TakeCalls();
  Tap(popup->buttonMove);
  auto acquire = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(acquire);
  EXPECT_TRUE(acquire->IsOpened());
  acquire->Close();
  StepFrames(25);
  // Anything still waiting to be sent goes out here; without it an empty record would prove
  // little.
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "one piece short sends nothing";

  // The fifth piece arrives while the popup is open.
  Hold(3001, 5);
  // The popup has not been reopened: the change of the held items alone must redraw the count and
  // swap the buttons.
  EXPECT_EQ(popup->labelCount->text(), "5/5");
  EXPECT_FALSE(Shown(popup->buttonMove));
  ASSERT_TRUE(Shown(popup->buttonStarUp));
  Tap(popup->buttonStarUp);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/upgrade_star"});
  // The request names the row to be reached, bo_2, and not bo_1, which bo holds.
  EXPECT_NE(bodies.back().find(R"("hero_id":"bo_2")"), std::string::npos) << "the next star's row: " << bodies.back();
}

TEST_F(CaptainStarUpTest, TheCaptainCardShowsNeitherLevelNorStar) {
  // An owned captain at level 30 with one star, then one not yet recruited,
  // in the same popup reopened.
  for (const char* listKey : {"bo", "cy"}) {
    SCOPED_TRACE(listKey);
    auto popup = OpenOn(listKey);
    ASSERT_TRUE(popup && popup->captain);
    auto icon = popup->captain->IconCaptain();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(Shown(icon)) << "the card is shown";
    // The level may be absent in three ways: no label, a disabled label, or one under a hidden
    // parent.
    EXPECT_FALSE(icon->labelLevel && icon->labelLevel->enabled() && Shown(icon->labelLevel)) << "no level";
    EXPECT_FALSE(Shown(icon->tableStarRoot)) << "no stars";
    // The popup is closed fully before the next round, so the second captain is shown through a
    // real reopening and anything left from bo would be seen.
    popup->Close();
    StepFrames(25);
  }
}

// A captain's custom name is the player's text: the popup shows it as typed.
TEST_F(CaptainStarUpTest, ACustomNameShowsAsTyped) {
  // The record repeats the one from SetUp under the same captain and takes its place, with a
  // custom name added.
  P::hero h;
  h.hero_id = "bo_1";
  h.hero_name = "bo";
  h.level = 30;
  // As label markup this would be a colour tag and a bold tag. The processed text is compared
  // because a tag that took effect would be missing from it.
  h.custom_name = "[ff0000]Red[b]";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{h})});
  StepFrames(2);
  auto popup = OpenOn("bo");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelName->processedText(), "[ff0000]Red[b]");
}

TEST_F(CaptainStarUpTest, ACaptainNotYetOwnedIsRecruitedWithItsFirstStarsPieces) {
  Hold(3002, 10);
  auto popup = OpenOn("cy");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(102307));
  // With no star held, the star to gain is the first, so its animator is at index 0, where bo's
  // was at index 1.
  EXPECT_EQ(ShownCount(popup->spriteStarBefore), 0u);
  EXPECT_EQ(ShownCount(popup->spriteStarAfter), 1u);
  EXPECT_TRUE(popup->StarAnimators()[0]->enabled());
  EXPECT_FALSE(Shown(popup->widgetExchange));
  EXPECT_FALSE(Shown(popup->buttonStarUp));
  ASSERT_TRUE(Shown(popup->buttonObtain));
  TakeCalls();
  Tap(popup->buttonObtain);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/upgrade_star"});
  // A recruitment asks for the first star's row, while a star-up asks for the row after the one
  // held.
  EXPECT_NE(bodies.back().find(R"("hero_id":"cy_1")"), std::string::npos) << bodies.back();
}

TEST_F(CaptainStarUpTest, AtTheTopStarThereIsNoNextStarAndNothingIsSent) {
  // The row bo_2 is still in the table, so a missing next star can only come from this limit.
  T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"1"}])", false);
  // Fifty pieces are far more than the 5 needed, so a lack of pieces cannot be the reason that
  // nothing is sent.
  Hold(3001, 50);
  auto popup = OpenOn("bo");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->NextHeroBaseItem(), nullptr);
  TakeCalls();
  // Whether the button is hidden or shown is left open; what counts is that no request leaves.
  if (Shown(popup->buttonStarUp)) Tap(popup->buttonStarUp);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

// The result show's tables: bo's second star opens skill sk_b; cy's
// recruitment opens sk_c; dee's second star keeps the skill it had.
class CaptainStarUpResultTest : public CaptainStarUpTest {
 protected:
  void SetUp() override {
    // The base comes first, because the tables loaded below add to or replace what it has set.
    CaptainStarUpTest::SetUp();
    // With true the row is added, so bo and cy from the base fixture stay. The tables loaded with
    // false replace what was there, which is why bo's and cy's star rows are written out again
    // below.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"dee","USE":1,"GRADE":2,"_NAME":100203,"NEED_ITEM":3003}])", true));
    // The skill to show is what the new row has and the one before it lacks: bo_2 against bo_1
    // leaves sk_b, and cy_1 has no row before it, so sk_c is new. dee_2 against dee_1 leaves none,
    // which is no skill, so dee gets no skill block.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_1","LIST_KEY":"bo","STAR":1,"NEED_ITEM":3001,"NEED_NUM":2,"ABILITY1":"sk_a"},
            {"KEY":"bo_2","LIST_KEY":"bo","STAR":2,"NEED_ITEM":3001,"NEED_NUM":5,"ABILITY1":"sk_a","ABILITY2":"sk_b"},
            {"KEY":"cy_1","LIST_KEY":"cy","STAR":1,"NEED_ITEM":3002,"NEED_NUM":10,"ABILITY1":"sk_c"},
            {"KEY":"dee_1","LIST_KEY":"dee","STAR":1,"NEED_ITEM":3003,"NEED_NUM":1,"ABILITY1":"sk_a"},
            {"KEY":"dee_2","LIST_KEY":"dee","STAR":2,"NEED_ITEM":3003,"NEED_NUM":3,"ABILITY1":"sk_a","ABILITY2":"none"}])",
        false));
    // The key joins the captain and the level, and the number at the end of a column is the star.
    // Going from star 1 to 2, bo's first value rises from 1200 to 1500.
    ASSERT_TRUE(T::Manager::hero_status.LoadTable(
        R"([{"KEY":"bo_30","_CMD_1":1200,"_CMD_2":1500,"_SPD_1":20,"_SPD_2":24,"_ATK_1":300,"_ATK_2":360,
             "_DEF_1":90,"_DEF_2":110}])", false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
        R"([{"KEY":"sk_a","_NAME":100331,"ICON":"1","MAX_LEVEL":5},{"KEY":"sk_b","_NAME":100337,"ICON":"2","MAX_LEVEL":5},
            {"KEY":"sk_c","_NAME":101661,"ICON":"3","MAX_LEVEL":5}])", false));
    // The loader is given the kind as a plain number, hence the cast. Effect templates are kept by
    // name as the icons are, and other kinds get an empty reference.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      if (kind != static_cast<int>(BundleDefine::bundleKind::effects_prefabs)) return Ref<Engine::SceneObject>();
      auto& kept = effects[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    });
    // Sounds are noted down by key, so a test can count how often one was asked for.
    Zov::Data::StateSeamsOf().PlaySoundUI = [this](int32_t key) { sounds.push_back(key); };
  }
  // Steps the clock by `seconds` in frames of 20 ms.
  void Wait(double seconds) { StepFrames(static_cast<int>(seconds / 0.02 + 0.5)); }
  // bo's star-up by taps, its answer in: the show has just begun.
  Ref<StarUpResult> StarUpBo(Ref<StarUp>& starUp) {
    // The star-up popup is handed back through the parameter, since tests need to see whether it
    // stays open behind the show.
    Hold(3001, 5);
    starUp = OpenOn("bo");
    // The answer must be in place before the tap, because Settle delivers it.
    answers[kStarUpPath] =
        R"({"status":0,"hero":{"hero_id":"bo_2","hero_name":"bo","level":30},"item":{"item_id":"3001","amount":0}})";
    TakeCalls();
    // Fatal assertions cannot be used in a function that returns a value, so an empty result is
    // returned and the caller's own assertion stops the test.
    if (!starUp || !Shown(starUp->buttonStarUp)) return {};
    Tap(starUp->buttonStarUp);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kStarUpPath});
    return Zov::UI_::GetPopUp<StarUpResult>();
  }
  static bool Active(const Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>& e) {
    return e && e->sceneObject()->activeInHierarchy();
  }
  // Index 0 is the first star. A star whose effect is missing counts as unlit, the same as one
  // that is hidden.
  std::vector<bool> StarsLit(const Ref<StarUpResult>& popup) {
    std::vector<bool> lit;
    for (const auto& e : popup->StarEffects()) lit.push_back(Active(e));
    return lit;
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  std::vector<int32_t> sounds;
};

TEST_F(CaptainStarUpResultTest, AStarUpPlaysThePiecesTheNewStarAndTheLoadingCountThenATapCloses) {
  Ref<StarUp> starUp;
  auto popup = StarUpBo(starUp);
  ASSERT_TRUE(popup) << "the star-up's answer opens the show";
  // In this state a tap skips to the end; the same button closes the show once the state is
  // CompleteAnimation.
  EXPECT_EQ(popup->EffectState(), StarUpResult::State::EnableSkip);
  EXPECT_EQ(popup->HeroStar(), 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 306024), 1) << "the pieces fly off with their sound";
  EXPECT_TRUE(starUp->IsOpened()) << "the star-up popup waits for the pieces";
  EXPECT_EQ(popup->labelLoading->text(), "0%");
  EXPECT_EQ(popup->labelName->text(), ToLocalize(100200));
  EXPECT_FALSE(Shown(popup->widgetAcquired));
  ASSERT_TRUE(Shown(popup->widgetStatus));
  EXPECT_EQ(popup->labelCmd->text(), ToLocalize(100331));
  // Values are shown with a thousands separator, so 1200 reads 1,200. Before and after are the
  // columns for stars 1 and 2 of bo's row at level 30.
  for (const auto& [label, text] : std::vector<std::pair<Ref<Widgets::Label>, std::string>>{
           {popup->labelCmdBefore, "1,200"}, {popup->labelCmdAfter, "1,500"}, {popup->labelSpdBefore, "20"},
           {popup->labelSpdAfter, "24"}, {popup->labelAtkBefore, "300"}, {popup->labelAtkAfter, "360"},
           {popup->labelDefBefore, "90"}, {popup->labelDefAfter, "110"}}) {
    EXPECT_EQ(label->text(), text);
  }
  ASSERT_TRUE(Shown(popup->widgetSkill)) << "the second star brings sk_b";
  EXPECT_EQ(popup->labelSkillName->text(), ToLocalize(100337));
  ASSERT_EQ(popup->StarEffects().size(), 6u);
  EXPECT_EQ(StarsLit(popup), (std::vector<bool>{true, false, false, false, false, false})) << "the star held";

  // The pieces have flown: the star-up popup goes, the animation starts.
  Wait(1.0);
  // The animation starts about one second into the show, so these 25 frames of 20 ms bring it to
  // about 0.5 s. The later waits bring it to about 1.1 s, past the second at which the star
  // lights, then to 2.1 s with the count finished, and to 2.7 s, beyond its 2.5 s length. Changing
  // one wait moves every check after it.
  StepFrames(25);
  EXPECT_FALSE(starUp->IsOpened());
  EXPECT_TRUE(popup->effectanimationRoot->IsCurrentStateName(StarUpResult::kStateStarUpOpen));
  EXPECT_EQ(StarsLit(popup), (std::vector<bool>{true, false, false, false, false, false})) << "not before its second";
  Wait(0.6);
  EXPECT_EQ(StarsLit(popup), (std::vector<bool>{true, true, false, false, false, false})) << "the new star lights";
  // The count is caught somewhere between its ends; the exact number would depend on the frame.
  EXPECT_NE(popup->labelLoading->text(), "0%") << "counting";
  EXPECT_NE(popup->labelLoading->text(), "100%");
  Wait(1.0);
  EXPECT_EQ(popup->labelLoading->text(), "100%");
  EXPECT_EQ(popup->EffectState(), StarUpResult::State::EnableSkip) << "the animation runs 2.5 s";
  Wait(0.6);
  EXPECT_EQ(popup->EffectState(), StarUpResult::State::CompleteAnimation);
  EXPECT_TRUE(popup->IsOpened()) << "the show waits for a tap";
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

// The show names the captain by its custom name as the player typed it.
TEST_F(CaptainStarUpResultTest, TheShowsCustomNameShowsAsTyped) {
  // The steps of the helper are repeated because this answer has to carry the custom name. The
  // record held before has none, so the name shown can only come from the answer.
  Hold(3001, 5);
  auto starUp = OpenOn("bo");
  ASSERT_TRUE(starUp);
  answers[kStarUpPath] =
      R"({"status":0,"hero":{"hero_id":"bo_2","hero_name":"bo","level":30,"custom_name":"[ff0000]Red"},"item":{"item_id":"3001","amount":0}})";
  Tap(starUp->buttonStarUp);
  Settle();
  auto popup = Zov::UI_::GetPopUp<StarUpResult>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelName->processedText(), "[ff0000]Red");
}

TEST_F(CaptainStarUpResultTest, ATapDuringTheShowJumpsToItsEndAndLeavesTheStarUpPopupOpen) {
  Ref<StarUp> starUp;
  auto popup = StarUpBo(starUp);
  ASSERT_TRUE(popup);
  // Half a second falls within the first second, while the pieces still fly and the star-up popup
  // has not been closed yet.
  Wait(0.5);
  Tap(popup->buttonClose);
  EXPECT_EQ(popup->EffectState(), StarUpResult::State::CompleteAnimation);
  EXPECT_TRUE(popup->IsOpened()) << "a skip does not close";
  // The star would otherwise light about two seconds into the show, so the skip itself has to
  // light it.
  EXPECT_EQ(StarsLit(popup), (std::vector<bool>{true, true, false, false, false, false})) << "the new star at once";
  // This reaches two seconds, well past the moment when the flight would have closed the star-up
  // popup, so an action still pending would show here.
  Wait(1.5);
  EXPECT_TRUE(starUp->IsOpened()) << "the pieces' action is not run by a skip";
  EXPECT_EQ(StarsLit(popup), (std::vector<bool>{true, true, false, false, false, false}));
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(starUp->IsOpened());
}

TEST_F(CaptainStarUpResultTest, TheShowTellsAnAcquisitionAndOnlyASkillTheNewStarBrings) {
  // The one popup shows each result in turn, reused.
  Hold(3003, 3);
  P::hero dee;
  dee.hero_id = "dee_1";
  dee.hero_name = "dee";
  dee.level = 1;
  P::hero bo;
  bo.hero_id = "bo_1";
  bo.hero_name = "bo";
  bo.level = 30;
  // bo is sent again together with dee, both at one star; cy is left out because the second case
  // recruits her.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{bo, dee})});
  StepFrames(2);
  struct Case {
    const char* listKey;
    const char* answer;
    bool acquired;
    const char* skill;  // none: no skill block
    const char* openState;
  };
  // The three captains pay with different pieces, so the whole stock can be laid in before the
  // loop. The answers name no item and leave it as it is.
  Hold(3002, 10);
  Hold(3001, 5);
  // The order matters: bo's show ends with two stars lit, and cy's, coming next in the same popup,
  // must start with none.
  for (const auto& c : std::vector<Case>{
           {"bo", R"({"status":0,"hero":{"hero_id":"bo_2","hero_name":"bo","level":30}})", false, "sk_b",
            StarUpResult::kStateStarUpOpen},
           {"cy", R"({"status":0,"hero":{"hero_id":"cy_1","hero_name":"cy","level":1}})", true, "sk_c",
            StarUpResult::kStateAcquireOpen},
           {"dee", R"({"status":0,"hero":{"hero_id":"dee_2","hero_name":"dee","level":1}})", false, nullptr,
            StarUpResult::kStateStarUpOpen}}) {
    SCOPED_TRACE(c.listKey);
    auto starUp = OpenOn(c.listKey);
    ASSERT_TRUE(starUp);
    answers[kStarUpPath] = c.answer;
    // A recruitment and a star-up have separate buttons, though both send to the same path.
    const auto& button = c.acquired ? starUp->buttonObtain : starUp->buttonStarUp;
    ASSERT_TRUE(Shown(button));
    Tap(button);
    Settle();
    auto popup = Zov::UI_::GetPopUp<StarUpResult>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(popup->widgetAcquired), c.acquired);
    EXPECT_EQ(Shown(popup->widgetStarUp), !c.acquired);
    // dee has no row in the status table, and the block is still expected for her star-up.
    EXPECT_EQ(Shown(popup->widgetStatus), !c.acquired);
    if (c.acquired) {
      EXPECT_EQ(popup->labelAcquired->text(), ToLocalize(StarUpResult::kTextAcquired));
    }
    EXPECT_EQ(Shown(popup->widgetSkill), c.skill != nullptr);
    if (c.skill) {
      EXPECT_EQ(popup->labelSkillName->text(), ToLocalize(T::Manager::skill_hero.GetItem(c.skill)->NAME_));
    }
    if (!c.acquired) {
      // A star-up begins with the star already held lit, and the new one follows later in the
      // animation.
      EXPECT_EQ(StarsLit(popup), (std::vector<bool>{true, false, false, false, false, false}));
    } else {
      EXPECT_EQ(StarsLit(popup), (std::vector<bool>(6, false))) << "the last show's stars are gone";
    }
    // Past the one second of flight, so the opening state has begun; it differs between a
    // recruitment and a star-up.
    Wait(1.2);
    EXPECT_TRUE(popup->effectanimationRoot->IsCurrentStateName(c.openState));
    // That makes 4.2 seconds in all, more than the flight of 1 and the star-up animation of 2.5
    // together.
    Wait(3.0);
    ASSERT_EQ(popup->EffectState(), StarUpResult::State::CompleteAnimation);
    Tap(popup->buttonClose);
    StepFrames(25);
    // The loop stops here if the show is still open, since the next round would find it in place
    // of its own.
    ASSERT_FALSE(popup->IsOpened());
  }
}

TEST_F(CaptainStarUpResultTest, AKeyWithoutARowClosesTheShowAtOnce) {
  auto popup = OpenPopup<StarUpResult>(true, false);
  ASSERT_TRUE(popup);
  // No star row has this key, so there is nothing to show: the state goes straight to its end and
  // the popup closes with no tap.
  popup->SetContent("nobody_9", 1, {}, 2.0f);
  StepFrames(25);
  EXPECT_EQ(popup->EffectState(), StarUpResult::State::CompleteAnimation);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(CaptainStarUpResultTest, TheDeveloperMenusTextNamesTheCaptainToShow) {
  // As the developer menu opens it: by class name, with its queue text.
  auto popup = OpenPopup<StarUpResult>(true, false);
  ASSERT_TRUE(popup);
  // The text is a row of name=value pairs parted by semicolons. The held bo is still at bo_1 and
  // no request is sent, so the star 2 checked below comes from this text alone.
  Engine::Messages::Send(popup->sceneObject(), "SetQueueContent", std::string("list=bo;captain=bo_2;star=2"));
  StepFrames(2);
  EXPECT_EQ(popup->EffectState(), StarUpResult::State::EnableSkip);
  EXPECT_EQ(popup->HeroStar(), 2);
  // The values block belongs to a star-up, so the text is taken as one and not as a recruitment.
  EXPECT_TRUE(Shown(popup->widgetStatus));
}

}  // namespace
}  // namespace CaptainStarUpTest
