// The captain hall's list and information pages: the two groups under their
// titles in their orders, a card that opens its captain through the node,
// the information of a captain with its badges and statistics, browsing the
// captain's group round its ends, and sharing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/scene/find_scene_object.h"
#include "core/util/game/bundle_define.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/state/commander/common_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget_tools.h"
#include "captain_pieces.h"
#include "screens/commander/captain_hall/ui_captain_info.h"
#include "screens/commander/captain_hall/ui_captain_list.h"
#include "screens/commander/captain_hall/ui_frame_captain_equipment_set_effect.h"
#include "screens/commander/captain_hall/ui_frame_captain_info.h"
#include "screens/commander/captain_hall/ui_popup_captain_status.h"
#include "screens/commander/commander_seams.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_toggle.h"
#include "platform/widgets/texture_widget.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/transform.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/ui_popup_share.h"

namespace CaptainHallPagesTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using UiFrameCaptainInfoText = MT::UiFrameCaptainInfo;

// Puts six captains into the tables and holds four of them, so both groups of the hall are filled
// and each sorting rule decides at least one place. Reading turns the list into text, OpenInfo
// opens the information page on a captain, and the shortcuts the pages start are recorded in ran
// instead of being carried out. Tests that need other captains or sets load them on top of this.
class CaptainHallPagesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The seams are replaced before any page opens and the captains are posted last, when the tables
  // they refer to are loaded.
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiCaptainList", "UiCaptainInfo", "UiPopupCaptainStatus", "UiPopupShare", "UiPopupShortcutAcquire",
          "UiPopupCaptainEquipmentSetEffect"});
    // Frames are loaded from the template files and everything else comes back empty. Each
    // template is kept in icons, so a name is loaded once and its prototype stays alive as long as
    // the fixture.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // The shortcut runner is replaced by one that writes down the node and its value, such as
    // "Zov.Shortcut.Node.OpenUiCaptainInfo bo". The former one is kept and put back in TearDown.
    savedRun = local.RunShortcutNodeSetTo;
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      ran.push_back(node + " " + value);
    };
    // Held: ada (grade 5), bo and cy (grade 3; bo with more stars), dee
    // (grade 3, two stars like cy but of a higher level). Not held: eve
    // (grade 4) and fay (grade 2, whose pieces are held: recruitable).
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200,"_DESC1":100201,"_DESC2":100203},
            {"KEY":"ada","USE":1,"GRADE":5,"_NAME":100201},{"KEY":"cy","USE":1,"GRADE":3,"_NAME":100203},
            {"KEY":"dee","USE":1,"GRADE":3,"_NAME":100200},{"KEY":"eve","USE":1,"GRADE":4,"_NAME":100201},
            {"KEY":"fay","USE":1,"GRADE":2,"_NAME":100203}])",
        false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_4","LIST_KEY":"bo","STAR":4},{"KEY":"ada_1","LIST_KEY":"ada","STAR":1},
            {"KEY":"cy_2","LIST_KEY":"cy","STAR":2},{"KEY":"dee_2","LIST_KEY":"dee","STAR":2},
            {"KEY":"eve_1","LIST_KEY":"eve","STAR":1,"NEED_ITEM":21000005,"NEED_NUM":10},
            {"KEY":"fay_1","LIST_KEY":"fay","STAR":1,"NEED_ITEM":21000006,"NEED_NUM":10}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":21000005,"KIND":21},{"KEY":21000006,"KIND":21},{"KEY":13020001,"KIND":13,"CODE":1302}])", false));
    // Stars go to 5; a captain of four stars is at its top at level 10.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"},{"KEY":"HERO_LEVEL_MAX_STAR_4","VALUE":"10"},
            {"KEY":"HERO_LEVEL_MAX_STAR_1","VALUE":"2"},{"KEY":"HERO_LEVEL_MAX_STAR_2","VALUE":"9"}])",
        false));
    ASSERT_TRUE(T::Manager::hero_exp.LoadTable(
        R"([{"LEVEL":2,"EXP_1":10},{"LEVEL":9,"EXP_1":10},{"LEVEL":10,"EXP_1":10}])", false));
    PostHeroes();
  }
  // The held captains and fay's pieces; the captain list is built again.
  void PostHeroes() {
    // Levels are chosen against the caps: ada (one star, level 2) and dee (two stars, level 9) are
    // at theirs, bo (four stars, level 5, cap 10) and cy (two stars, level 4, cap 9) are below.
    // The last number is the module position, which only ada has.
    std::vector<P::hero> heroes;
    for (const auto& [base, list, level, position] : std::vector<std::tuple<const char*, const char*, int, int>>{
             {"bo_4", "bo", 5, 0}, {"ada_1", "ada", 2, 3}, {"cy_2", "cy", 4, 0}, {"dee_2", "dee", 9, 0}}) {
      P::hero h;
      h.hero_id = base;
      h.hero_name = list;
      h.level = level;
      h.position = position;
      // The name contains colour markup, so a page that does not escape it would show something
      // else than the player typed.
      if (std::string(list) == "dee") h.custom_name = "[ff0000]Dee[-]";
      heroes.push_back(h);
    }
    // Twelve pieces cover the ten fay needs. Eve's pieces are not posted at all.
    P::Item pieces;
    pieces.item_id = "21000006";
    pieces.amount = 12;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::Heroes>(heroes), std::make_shared<P::Items>(std::vector<P::Item>{pieces})});
    StepFrames(2);
  }
  // Clears the tables of SetUp and the three that only single tests load: the two of the equipment
  // sets and the achievements.
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = savedRun;
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_exp.dicData.Clear();
    T::Manager::item_captain_equip_set.dicData.Clear();
    T::Manager::item_captain_equip_info.dicData.Clear();
    T::Manager::mission_sector_achievement.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    // The loader refers to this fixture, so it must be gone before the fixture is. It stays in
    // place while the common tear-down runs.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // The list as it reads: a title's text, or the list keys of a line.
  static std::vector<std::string> Reading(const Ref<MT::UiCaptainList>& page) {
    std::vector<std::string> out;
    // Lines and titles share the table: read its children in order.
    const auto table = page->uiframeSlotList->table->transform();
    for (int i = 0; i < table->childCount(); ++i) {
      auto child = table->GetChild(i)->sceneObject();
      // Titles and lines that are switched off are skipped, since the table keeps them as
      // children.
      if (!child->activeSelf()) continue;
      if (auto title = child->GetComponent<MT::UiFrameScrollViewItemLineTitle>()) out.push_back(title->labelTitle->text());
      if (auto line = child->GetComponent<MT::UiFrameScrollViewItemCaptainSlotLine>()) {
        std::string keys;
        // A line that is not full has cards left over, which are inactive. The second line of the
        // held captains therefore reads "cy" and nothing more.
        for (const auto& card : line->cards) {
          if (card->sceneObject()->activeSelf()) keys += (keys.empty() ? "" : " ") + card->HeroListKey();
        }
        out.push_back(keys);
      }
    }
    return out;
  }
  // The page is opened first and given its captain a few frames later. It is null when it did not
  // open, so tests assert it.
  Ref<MT::UiCaptainInfo> OpenInfo(const std::string& key) {
    auto page = Zov::UI_::OpenContent<MT::UiCaptainInfo>(ToLocalize(MT::UiCaptainInfo::kTextTitle));
    StepFrames(3);
    if (page) page->SetHeroListKey(key);
    StepFrames(3);
    return page;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  std::function<void(const std::string&, const std::string&)> savedRun;
  std::vector<std::string> ran;
};

// Ada leads by grade 5. Bo, dee and cy share grade 3: bo's four stars come first, then dee's level
// 9 before cy's 4. In the other group fay's grade 2 stands before eve's grade 4 because her 12
// pieces cover the 10 needed. Three cards fit a line.
TEST_F(CaptainHallPagesTest, TheListShowsBothGroupsInTheirOrdersAndACardOpensItsCaptain) {
  auto page = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(page);
  StepFrames(5);
  EXPECT_EQ(Reading(page), (std::vector<std::string>{ToLocalize(102423), "ada bo dee", "cy", ToLocalize(102424),
                                                     "fay eve"}))
      << "grade, then star, then level; a recruitable captain leads the others";
  auto lines = page->uiframeSlotList->Lines();
  ASSERT_FALSE(lines.empty());
  // The second card of the first line is bo, as read above.
  Tap(lines.front()->cards[1]);
  EXPECT_EQ(ran, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiCaptainInfo bo"});
}

TEST_F(CaptainHallPagesTest, AGuideFindsACaptainsCardAndARebuildReusesTheLines) {
  auto page = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(page);
  StepFrames(5);
  using Zov::Scene::FindSceneObject::FindSceneObject;
  // A guide looks a card up by the captain's list key, and "StarUp" is a word of its own that asks
  // for a captain ready to rise. A key without a card gives null.
  auto card = FindSceneObject::Get("dee", "IconCaptain");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->GetComponent<Zov::Scene::Ui::Content::UiCaptainCard>()->HeroListKey(), "dee");
  EXPECT_FALSE(FindSceneObject::Get("StarUp", "IconCaptain")) << "no held captain can rise a star";
  EXPECT_FALSE(FindSceneObject::Get("nobody", "IconCaptain"));

  // Collects the addresses of the lines. Equal sets before and after the rebuild mean that the
  // very same objects are in use, in whatever order they were handed out.
  auto made = [&page] {
    std::set<const void*> lines;
    for (const auto& line : page->uiframeSlotList->Lines()) lines.insert(line.Get());
    return lines;
  };
  const auto lines = made();
  page->RefreshHeroList();
  StepFrames(2);
  EXPECT_EQ(made(), lines) << "the same lines, from the pool";
  EXPECT_EQ(page->uiframeSlotList->table->transform()->childCount(), 2 + 2 + 3) << "no line made twice";
}

// The browsing order is that of the list's held group: ada, bo, dee, cy. From bo one step back is
// ada and another wraps round to cy; one step forward from cy is ada again.
TEST_F(CaptainHallPagesTest, TheInformationShowsTheCaptainAndBrowsesItsGroupRoundTheEnds) {
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelName->text(), ToLocalize(100200));
  EXPECT_EQ(page->labelTitle->text(), ToLocalize(100201));
  EXPECT_EQ(page->HeroListKeyList(), (std::vector<std::string>{"ada", "bo", "dee", "cy"}));
  EXPECT_TRUE(Shown(page->buttonShare) && Shown(page->buttonPosition)) << "an acquired captain";
  EXPECT_FALSE(Shown(page->widgetPlaced));
  Tap(page->buttonPrev);
  EXPECT_EQ(page->HeroListKey(), "ada");
  EXPECT_TRUE(Shown(page->widgetPlaced)) << "ada holds a module position";
  Tap(page->buttonPrev);
  EXPECT_EQ(page->HeroListKey(), "cy") << "before the first comes the last";
  Tap(page->buttonNext);
  EXPECT_EQ(page->HeroListKey(), "ada") << "after the last comes the first";

  // A captain not held browses the other group and offers no share.
  page->SetHeroListKey("eve");
  StepFrames(2);
  EXPECT_EQ(page->HeroListKeyList(), (std::vector<std::string>{"fay", "eve"}));
  EXPECT_FALSE(Shown(page->buttonShare));
  // An unknown key changes nothing shown.
  const std::string shown = page->labelName->text();
  page->SetHeroListKey("nobody");
  StepFrames(2);
  EXPECT_EQ(page->labelName->text(), shown);
  TakeCalls();
  // The key names no captain now, even though the old name is still on the page, so the status
  // button has nothing to open.
  Tap(page->buttonDetailStatus);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<MT::Popup::UiPopupCaptainStatus>()) << "no captain: no status";
}

TEST_F(CaptainHallPagesTest, ATouchOnTheIllustrationSpeaksOneLineAtATime) {
  ASSERT_TRUE(T::Manager::hero_lines.LoadTable(
      R"([{"KEY":1,"HERO_KEY":"bo","_LINES":100200},{"KEY":2,"HERO_KEY":"bo","_LINES":100201}])", false));
  // This is a reference to the seam itself, so assigning to it replaces the voice for the pages.
  // The former function is kept and has to be put back at the end, because the new one refers to
  // locals of this test.
  auto& voice = Zov::Scene::Ui::FrameworkSeamsOf().PlayVoiceSound;
  const auto keptVoice = voice;
  std::vector<int32_t> spoken;
  int stopped = 0;
  voice = [&](int32_t key) -> std::function<void(float, float)> {
    spoken.push_back(key);
    // The function returned is the one the page calls to stop the voice, so the counter tells a
    // stop by the page from a line that simply plays on.
    return [&](float, float) { ++stopped; };
  };
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->widgetSpeechBubble));
  Tap(page->textureIlust);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_TRUE(Shown(page->widgetSpeechBubble));
  // Two lines exist for bo, so the text is compared with the key that was really spoken and not
  // with a fixed one.
  EXPECT_EQ(page->labelSpeechBubble->text(), ToLocalize(spoken[0]));
  Tap(page->textureIlust);
  EXPECT_EQ(spoken.size(), 1u) << "no second line while one is spoken";
  // The seconds are turned into frames of 0.02 s, and ten more leave some room at the end.
  StepFrames(static_cast<int>(MT::UiCaptainInfo::kSpeechSeconds / 0.02) + 10);
  EXPECT_FALSE(Shown(page->widgetSpeechBubble));
  EXPECT_EQ(stopped, 0) << "the bubble goes, the voice plays on";

  // Another captain stops the voice; one without lines never speaks.
  page->SetHeroListKey("cy");
  // The bubble has long gone, but the voice has not been stopped yet, so the change of captain
  // must still stop it, and only once.
  EXPECT_EQ(stopped, 1);
  Tap(page->textureIlust);
  EXPECT_EQ(spoken.size(), 1u);
  EXPECT_FALSE(Shown(page->widgetSpeechBubble));
  T::Manager::hero_lines.dicData.Clear();
  voice = keptVoice;
}

// A voice line longer than the minimum keeps its bubble until it is spoken.
TEST_F(CaptainHallPagesTest, ALongVoiceLineKeepsTheBubbleForItsLength) {
  ASSERT_TRUE(T::Manager::hero_lines.LoadTable(R"([{"KEY":1,"HERO_KEY":"bo","_LINES":100200}])", false));
  auto& voice = Zov::Scene::Ui::FrameworkSeamsOf().PlayVoiceSound;
  auto& length = Zov::Scene::Ui::Content::Commander::CommanderSeamsOf().VoiceLineSeconds;
  const auto keptVoice = voice;
  const auto keptLength = length;
  voice = [](int32_t) -> std::function<void(float, float)> { return [](float, float) {}; };
  std::vector<int32_t> asked;
  length = [&asked](int32_t key) {
    asked.push_back(key);
    return 5.0;
  };
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page);
  Tap(page->textureIlust);
  EXPECT_EQ(asked, std::vector<int32_t>{100200}) << "the length of the line spoken";
  // About 150 frames make 3 s; the next step adds 2 s and ten frames, which passes the 5 s.
  StepFrames(static_cast<int>(3.0 / 0.02));
  EXPECT_TRUE(Shown(page->widgetSpeechBubble)) << "still spoken after 3 s";
  StepFrames(static_cast<int>(2.0 / 0.02) + 10);
  EXPECT_FALSE(Shown(page->widgetSpeechBubble)) << "gone once the 5 s line is over";
  T::Manager::hero_lines.dicData.Clear();
  voice = keptVoice;
  length = keptLength;
}

TEST_F(CaptainHallPagesTest, TheEntrancePlaysOutThenTheTransitionOrJumpsToItsEnd) {
  using Effect = Zov::Effect::EffectFrame::Frames::EffectAnimation;
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page);
  // The test gives the page an animation of its own, so the state and the start time the page asks
  // for can be read from it.
  auto holder = Engine::SceneObject::Create("entrance");
  holder->transform()->SetParent(page->transform(), false);
  page->effectAnimationInfo = holder->AddComponent<Effect>();
  ASSERT_TRUE(page->effectAnimationInfo);
  page->PlayOpenAnimation(false);
  EXPECT_EQ(page->effectAnimationInfo->startStateName(), MT::UiCaptainInfo::kStateOut);
  // The transition follows the out state only after the page's own delay, so the frames are worked
  // out from that delay and five are added.
  StepFrames(static_cast<int>(page->_delayOpenAnimation / 0.02f) + 5);
  EXPECT_EQ(page->effectAnimationInfo->startStateName(), MT::UiCaptainInfo::kStateTransition);
  EXPECT_FLOAT_EQ(page->effectAnimationInfo->startNormalizedTime(), 0.0f);
  // The skip leaves out both the out state and the delay: the transition is expected without a
  // single frame in between.
  page->PlayOpenAnimation(true);
  EXPECT_EQ(page->effectAnimationInfo->startStateName(), MT::UiCaptainInfo::kStateTransition);
  EXPECT_FLOAT_EQ(page->effectAnimationInfo->startNormalizedTime(), 0.99f) << "a skip starts at the end, at once";
}

TEST_F(CaptainHallPagesTest, TheStatusAndTheShareOfTheShownCaptain) {
  auto page = OpenInfo("cy");
  ASSERT_TRUE(page);
  Tap(page->buttonDetailStatus);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<MT::Popup::UiPopupCaptainStatus>());
  // The status popup is closed and given time to go, so the top popup found after the share button
  // is the share popup.
  if (auto status = Zov::UI_::GetTopPopup<MT::Popup::UiPopupCaptainStatus>()) status->Close();
  StepFrames(25);

  TakeCalls();
  Tap(page->buttonShare);
  StepFrames(25);
  auto share = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShare>();
  ASSERT_TRUE(share);
  Tap(share->buttonShareAll);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/share/captain"});
  // The captain is sent by its list key "cy", not by its base key "cy_2".
  EXPECT_NE(bodies.back().find(R"("captain_id":"cy")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("guild":0)"), std::string::npos) << "to everybody: " << bodies.back();
  StepFrames(3);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(MT::UiCaptainInfo::kTextShared));
}

// Takes one page through captains in different situations: bo below the cap, ada at it, dee with a
// typed name, and fay and eve not held. The same block is read each time, so what one captain
// shows has to be taken away for the next.
TEST_F(CaptainHallPagesTest, TheInformationBlockOffersWhatTheCaptainCanDoAndRefusesWithItsToast) {
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page && page->uiframeCaptainInfo);
  const auto& info = page->uiframeCaptainInfo;
  EXPECT_EQ(info->labelLevel->text(), "Lv.5");
  EXPECT_EQ(info->labelMaxLevel->text(), "Lv.10");
  EXPECT_TRUE(Shown(info->buttonRename) && Shown(info->buttonStarUp) && Shown(info->buttonExpItem));
  EXPECT_FALSE(Shown(info->widgetAcquire));
  size_t lit = 0;
  // Counts the lit stars only; a star that is not reached is there but not enabled.
  for (const auto& star : info->spriteStars) lit += star->enabled() ? 1 : 0;
  EXPECT_EQ(lit, 4u);

  // Below its level cap the star-up names the cap and the next star.
  Tap(info->buttonStarUp);
  ASSERT_FALSE(ui->toasts.empty());
  // Bo has four stars, whose cap is level 10, and stands at level 5. The toast names that cap and
  // the star after the present one.
  EXPECT_EQ(ui->toasts.back(), "Reach level 10 to rise to 5 stars.");
  // No experience item held: where one can be had.
  Tap(info->buttonExpItem);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
  // The popup has to be gone before the next captain's button is tapped.
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  // At its cap (ada, one star, level 2) the experience button refuses.
  page->SetHeroListKey("ada");
  StepFrames(2);
  Tap(info->buttonExpItem);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiFrameCaptainInfoText::kTextMaxLevel));

  // A name the player typed is shown as text.
  page->SetHeroListKey("dee");
  StepFrames(2);
  EXPECT_EQ(info->labelName->text(), Widgets::EscapeMarkup("[ff0000]Dee[-]"));

  // A captain not held: the acquire part, with its new mark when its pieces are held.
  page->SetHeroListKey("fay");
  StepFrames(2);
  // The acquire part takes the place of the star, experience and rename parts, which belong to a
  // held captain.
  EXPECT_TRUE(Shown(info->widgetAcquire));
  EXPECT_FALSE(Shown(info->widgetStarUp) || Shown(info->widgetExp) || Shown(info->buttonRename));
  EXPECT_EQ(info->labelAcquire->text(), ToLocalize(102307));
  EXPECT_EQ(info->labelAcquireDescription->text(), ToLocalize(102440));
  EXPECT_TRUE(Shown(info->widgetNew));
  page->SetHeroListKey("eve");
  StepFrames(2);
  EXPECT_FALSE(Shown(info->widgetNew)) << "eve's pieces are not held";
}


// The list marks the new trainable skills as seen when it opens and again
// when it closes, and tells the guides that it is open and on top.
TEST_F(CaptainHallPagesTest, TheListMarksNewSkillsSeenAndTellsItsOpeningAndWaking) {
  // Within this test the name ui means this seam and hides the fixture's member of the same name.
  // Both seams are held by reference, replaced by recorders that write into facts, and put back at
  // the end.
  auto& ui = Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI;
  auto& activated = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  const auto keptUi = ui;
  const auto keptActivated = activated;
  std::vector<std::string> facts;
  ui = [&facts](const std::string& target, bool open) { facts.push_back(target + (open ? " open" : " close")); };
  activated = [&facts](const std::string& target, bool on) { facts.push_back(target + (on ? " on" : " off")); };
  const auto watch = Zov::Data::Manager::Common::HeroNewUpgradableSkill();
  ASSERT_TRUE(watch);
  watch->IsNew = true;
  auto page = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(page);
  StepFrames(5);
  EXPECT_FALSE(watch->IsNew) << "seen once the list is open";
  // The mark is set again while the list is open, so its clearing below can only come from the
  // closing.
  watch->IsNew = true;
  page->Close();
  StepFrames(25);
  EXPECT_FALSE(watch->IsNew) << "seen again as the list closes";
  // The facts nest: the page is reported open before it is reported on top, and on closing it
  // leaves the top before it is reported closed.
  const std::vector<std::string> expected = {"UiCaptainList open", "CaptainListPage on", "CaptainListPage off",
                                             "UiCaptainList close"};
  std::vector<std::string> told;
  // Other parts report through the same seams, so only the facts that begin with one of the two
  // names are compared.
  for (const auto& fact : facts) {
    if (fact.rfind("UiCaptainList", 0) == 0 || fact.rfind("CaptainListPage", 0) == 0) told.push_back(fact);
  }
  EXPECT_EQ(told, expected);
  ui = keptUi;
  activated = keptActivated;
}

// The set strip orders the active sets by SORT alone; its button opens the
// set popup for the captain shown, which orders them by pieces first.
TEST_F(CaptainHallPagesTest, TheSetStripOrdersBySortAndItsButtonListsTheShownCaptainsSets) {
  // Both sets become active with two pieces and differ in SORT, so the strip and the popup can be
  // told apart by their orders.
  ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":1,"SORT":1,"_NAME":102984,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":5},
          {"KEY":2,"SORT":9,"_NAME":105045,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":5}])",
      false));
  ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(
      R"([{"KEY":161001,"SET_KEY":1},{"KEY":162001,"SET_KEY":2}])", false));
  // bo wears three pieces of set 1 and two of set 2.
  P::HeroInventory inventory;
  P::hero bo;
  bo.hero_id = "bo_4";
  bo.hero_name = "bo";
  bo.level = 5;
  // The five pieces go to the slots 1601 to 1605 under ids of their own, so three pieces of the
  // same item count as three.
  CaptainHallTest::WearPieces(bo, inventory, {161001, 161001, 161001, 162001, 162001}, "bo");
  // The pieces are found through the inventory and worn through the captain, so both packets go in
  // together and before the page opens.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::hero>(bo)});
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page && page->uiframeEquipmentSetEffect);
  const auto& strip = page->uiframeEquipmentSetEffect;
  EXPECT_EQ(strip->ShownSets(), (std::vector<int32_t>{2, 1})) << "SORT 9 before SORT 1, whatever the pieces";
  ASSERT_GE(strip->widgetSetIcon.size(), 3u);
  EXPECT_TRUE(Shown(strip->widgetSetIcon[0]) && Shown(strip->widgetSetIcon[1]));
  // Only two sets are active, so the third icon of the strip must be hidden.
  EXPECT_FALSE(Shown(strip->widgetSetIcon[2]));

  Tap(strip->buttonSetInformation);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<MT::Popup::UiPopupCaptainEquipmentSetEffect>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Visible().size(), 2u);
  // The popup turns the strip's order round: set 1 has three pieces and set 2 has two, and that
  // weighs more than SORT 9 against 1.
  EXPECT_EQ(popup->Visible()[0]->labelName->text(), ToLocalize(102984)) << "three pieces before two";
  EXPECT_EQ(popup->Visible()[1]->labelName->text(), ToLocalize(105045));
}

// Coming back to the page after another content slept it replays only the
// end of the transition; switching the equipment view on plays the whole
// entrance, and off hides it.
TEST_F(CaptainHallPagesTest, AWokenPageReplaysOnlyTheTransitionsEndAndTheViewToggleThePlayedEntrance) {
  using Effect = Zov::Effect::EffectFrame::Frames::EffectAnimation;
  auto page = OpenInfo("bo");
  ASSERT_TRUE(page && page->toggleEquipView);
  auto holder = Engine::SceneObject::Create("entrance");
  holder->transform()->SetParent(page->transform(), false);
  page->effectAnimationInfo = holder->AddComponent<Effect>();
  ASSERT_TRUE(page->effectAnimationInfo);

  // Opening the list over the page puts it to sleep, and closing the list wakes it. Nothing else
  // happens in between, so the state read below was set by the waking.
  auto list = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(list);
  StepFrames(5);
  list->Close();
  StepFrames(25);
  EXPECT_EQ(page->effectAnimationInfo->startStateName(), MT::UiCaptainInfo::kStateTransition);
  EXPECT_FLOAT_EQ(page->effectAnimationInfo->startNormalizedTime(), 0.99f) << "no out state on a return";

  // The view is on when the page opens, so the first tap switches it off and the second on again.
  Tap(page->toggleEquipView);
  EXPECT_FALSE(holder->activeSelf()) << "the view off hides the entrance";
  Tap(page->toggleEquipView);
  EXPECT_TRUE(holder->activeSelf());
  // Switching on goes through the whole entrance: the out state at once, then the transition from
  // 0 after the delay, unlike the return above, which starts at 0.99.
  EXPECT_EQ(page->effectAnimationInfo->startStateName(), MT::UiCaptainInfo::kStateOut);
  StepFrames(static_cast<int>(page->_delayOpenAnimation / 0.02f) + 5);
  EXPECT_EQ(page->effectAnimationInfo->startStateName(), MT::UiCaptainInfo::kStateTransition);
  EXPECT_FLOAT_EQ(page->effectAnimationInfo->startNormalizedTime(), 0.0f);
}


// A focus scrolls the list smoothly to the line of that captain; a key the
// list does not show, or none, leaves the view where it is.
TEST_F(CaptainHallPagesTest, AFocusScrollsToTheCaptainsLineAndAnUnshownKeyLeavesTheView) {
  // Twenty-four more captains not held: eight more lines than the view holds.
  std::string lists = "[", bases = "[";
  // Writes rows for n100 to n123, with a comma before each but the first. They are of grade 1 and
  // have no pieces, so they come after fay and eve, and n123 is the last.
  for (int i = 0; i < 24; ++i) {
    const std::string key = "n" + std::to_string(100 + i);
    lists += std::string(i ? "," : "") + R"({"KEY":")" + key + R"(","USE":1,"GRADE":1,"_NAME":100200})";
    bases += std::string(i ? "," : "") + R"({"KEY":")" + key + R"(_1","LIST_KEY":")" + key + R"(","STAR":1})";
  }
  // These rows are loaded with true, where SetUp passes false, as they join the captains already
  // there. PostHeroes then makes the list take them in.
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(lists + "]", true));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(bases + "]", true));
  PostHeroes();
  auto page = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(page);
  StepFrames(5);
  ASSERT_TRUE(Zov::Scene::FindSceneObject::FindSceneObject::Get("n123", "IconCaptain")) << "the last captain is listed";
  auto panel = page->uiframeSlotList->scrollView->sceneObject()->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(panel);
  // The resting position of the view is the measure for all the checks below, also for those on
  // the second opening.
  const auto top = panel->transform()->localPosition();

  for (const char* unshown : {"nobody", ""}) {
    page->SetFocus(unshown);
    // Sixty frames are well over a second, so a scroll that had begun would show by then.
    StepFrames(60);
    EXPECT_EQ(panel->transform()->localPosition(), top) << "'" << unshown << "'";
  }
  page->SetFocus("n123");
  StepFrames(60);
  // The panel moves up as the view goes down the list, so its y grows; 100 is far more than a
  // rounding difference.
  EXPECT_GT(panel->transform()->localPosition().y, top.y + 100.0f) << "the view went down the list";

  // As the shortcut node does it: the focus in the frame the list opens.
  page->Close();
  StepFrames(25);
  auto again = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(again);
  // No frame is stepped between opening and focus, so the list must remember the key until its
  // lines are laid out.
  again->SetFocus("n123");
  StepFrames(60);
  auto view = again->uiframeSlotList->scrollView->sceneObject()->GetComponent<Widgets::Panel>();
  EXPECT_GT(view->transform()->localPosition().y, top.y + 100.0f) << "focused at the opening";
}


// A rebuilt list is laid out at once and once more on the next frame, when
// its lines have taken their sizes.
TEST_F(CaptainHallPagesTest, ARebuiltListIsLaidOutAgainOnTheNextFrame) {
  auto page = Zov::UI_::OpenContent<MT::UiCaptainList>(ToLocalize(MT::UiCaptainList::kTextTitle));
  ASSERT_TRUE(page);
  StepFrames(5);
  // More pieces held: the list is rebuilt.
  P::Item pieces;
  pieces.item_id = "21000006";
  // Thirteen instead of twelve changes the stack without changing any order. No frame is stepped
  // afterwards, so the titles and lines read next are those of the rebuild's own frame.
  pieces.amount = 13;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{pieces})});
  const auto titles = page->uiframeSlotList->Titles();
  const auto lines = page->uiframeSlotList->Lines();
  ASSERT_FALSE(titles.empty());
  ASSERT_FALSE(lines.empty());
  const float before = lines.front()->transform()->localPosition().y;
  // The title grows in the frame of the rebuild, after its layout.
  auto grown = Widgets::WidgetTools::AddWidget<Widgets::Widget>(titles.front()->sceneObject(), 1);
  // The title becomes 400 high after the first layout has placed the line under it. Only another
  // layout can take that into account.
  grown->SetDimensions(100, 400);
  // A single frame is stepped, so the second layout has to come on the very next one.
  StepFrames(1);
  // Lower on the screen means a smaller y, hence the comparison with a value below the old one.
  EXPECT_LT(lines.front()->transform()->localPosition().y, before - 100.0f) << "the line under it moved down";
}

// A captain whose unlocking achievement is not done names that achievement
// and its acquire button leads there; a captain at the top star offers no
// rise, and once at its level cap no experience either.
TEST_F(CaptainHallPagesTest, ALockedCaptainLeadsToItsAchievementAndATopStarCaptainRisesNoMore) {
  // Gil's row names the achievement 7001, which has to be done before he can be had. Hal has five
  // stars, the highest there is in this set-up.
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(
      R"([{"KEY":"gil","USE":1,"GRADE":2,"_NAME":100200,"ARCHIVE":7001},{"KEY":"hal","USE":1,"GRADE":5,"_NAME":100201}])",
      false));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"gil_1","LIST_KEY":"gil","STAR":1,"NEED_ITEM":21000007,"NEED_NUM":10},
          {"KEY":"hal_5","LIST_KEY":"hal","STAR":5}])",
      false));
  ASSERT_TRUE(T::Manager::mission_sector_achievement.LoadTable(R"([{"KEY":7001,"_NAME":100203}])", false));
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"},{"KEY":"HERO_LEVEL_MAX_STAR_5","VALUE":"10"}])", false));
  // Posts hal as the one held captain at the given level. Gil is never posted and so stays in the
  // group not held.
  auto post = [this](int32_t level) {
    P::hero hal;
    hal.hero_id = "hal_5";
    hal.hero_name = "hal";
    hal.level = level;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{hal})});
    StepFrames(2);
  };
  post(9);
  auto page = OpenInfo("gil");
  ASSERT_TRUE(page && page->uiframeCaptainInfo);
  const auto& info = page->uiframeCaptainInfo;
  ASSERT_TRUE(Shown(info->widgetAcquire));
  EXPECT_EQ(info->labelAcquire->text(), ToLocalize(UiFrameCaptainInfoText::kTextLocked));
  // The description is a pattern filled with the achievement's own name, here text 100203.
  EXPECT_EQ(info->labelAcquireDescription->text(), Zov::Text::Format(ToLocalize(106058), ToLocalize(100203)));
  // The record is emptied, so the shortcut compared below is the one from this tap.
  ran.clear();
  Tap(info->buttonAcquire);
  EXPECT_EQ(ran, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiSectorAchievementMissions 7001"});

  // The cap of star 5 is level 10: at 9 experience can still be given, at 10 no more. The star
  // part itself stays visible in both cases and only its button goes.
  for (const auto& [level, expShown] : std::vector<std::pair<int32_t, bool>>{{9, true}, {10, false}}) {
    SCOPED_TRACE(level);
    post(level);
    // The captain is set again after each post, so the second round reads the block for level 10.
    page->SetHeroListKey("hal");
    StepFrames(2);
    EXPECT_TRUE(Shown(info->widgetStarUp));
    EXPECT_FALSE(Shown(info->buttonStarUp)) << "five stars is the top";
    EXPECT_EQ(Shown(info->buttonExpItem), expShown);
  }
}

}  // namespace
}  // namespace CaptainHallPagesTest
