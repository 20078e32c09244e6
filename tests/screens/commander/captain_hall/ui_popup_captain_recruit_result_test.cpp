// A recruitment by taps from the recruitment page through its result: the
// spent tickets fly off first, the scene plays while the items wait unseen,
// the items then appear one after another on their intervals (the sound once
// at the last of several, the extra pause an item asks for), and only then
// do the buttons come back and the back action close the popup. A tap on
// skip ends the scene at once; the items still appear one by one. A free
// pull plays no deduction; recruit-again with too few tickets sends nothing;
// captains a result made recruitable, and only those, are announced.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "display/effect/effect_frame.h"
#include "platform/tween/tweener.h"
#include "core/util/game/bundle_define.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "screens/commander/captain_hall/ui_frame_scroll_view_item_gacha.h"
#include "screens/commander/captain_hall/ui_popup_captain_acquirable_alarm.h"
#include "screens/commander/captain_hall/ui_popup_captain_recruit_result.h"
#include "core/ui/template_file.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CaptainRecruitResultTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;
using Engine::Ref;
using Page = MT::UiCaptainGacha;
using Result = MT::Popup::UiPopupCaptainRecruitResult;
using Scene = MT::UiFrameCaptainRecruitEffect;
using Alarm = MT::Popup::UiPopupCaptainAcquirableAlarm;
using Zov::Extension::ToLocalize;
constexpr int32_t kNormal = 31010001;
constexpr int32_t kAdvanced = 31020001;
constexpr const char* kGachaPath = "/api/user/account/hero/hero_gacha";
// Two pieces: the second's gacha row asks for the extra pause.
constexpr const char* kTwoPieces =
    R"({"status":0,"item_info":{"item_id":"31010001","amount":0},
        "result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":2},
                       {"KEY":"9002","ITEM":"41000002","NUM":"1","amount":1}]})";

class CaptainRecruitResultTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":31010001,"KIND":31,"CODE":3101,"_NAME":100200},{"KEY":31020001,"KIND":31,"CODE":3102,"_NAME":100201},
            {"KEY":41000001,"KIND":41,"CODE":4101,"GRADE":2,"_NAME":102409},
            {"KEY":41000002,"KIND":41,"CODE":4101,"GRADE":3,"_NAME":102410}])",
        false));
    ASSERT_TRUE(T::Manager::item_gacha.LoadTable(
        R"([{"KEY":9001,"CODE":10,"ITEM":41000001,"NUM":2,"OPEN_EFX":"0","OPEN_EFX_DEALY":0},
            {"KEY":9002,"CODE":10,"ITEM":41000002,"NUM":1,"OPEN_EFX":"","OPEN_EFX_DEALY":1}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GACHA_MAX_HIRE_COUNT","VALUE":"10"}])", false));
    // The effects come from the assets, as the client's bundles give them.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      if (kind != static_cast<int>(BundleDefine::bundleKind::effects_prefabs)) return Ref<Engine::SceneObject>();
      auto& kept = effects[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    });
    Zov::Data::StateSeamsOf().PlaySoundUI = [this](int32_t key) { sounds.push_back(key); };
    Open({"UiCaptainGacha", "UiPopupCaptainRecruitResult", "UiFrameCaptainRecruitEffect", "UiPopupShortcutAcquire",
          "UiPopupRecruitmentProbabilityInfo", "UiPopupCaptainAcquirableAlarm", "UiFrameResultItem"});
    page = Zov::UI_::OpenContent<Page>(std::string("recruit"));
    StepFrames(10);
    ASSERT_TRUE(page);
    answers[kGachaPath] = kTwoPieces;
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_gacha.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Hold(int32_t key, int32_t amount) {
    P::Item item;
    item.item_id = std::to_string(key);
    item.amount = amount;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  void FreePulls(int32_t count) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Gacha>(count, int64_t{0}, int64_t{0})});
    StepFrames(2);
  }
  Ref<MT::UiFrameScrollViewItemGachaNormal> Normal() { return page->uiframeGachaNormal.As<MT::UiFrameScrollViewItemGachaNormal>(); }
  // Steps the clock by `seconds` in frames of 20 ms.
  void Wait(double seconds) { StepFrames(static_cast<int>(seconds / 0.02 + 0.5)); }
  template <class W>
  static bool Shown(const Ref<W>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }
  // Which of the shown items can be seen.
  std::vector<bool> Seen(const Ref<Result>& popup) {
    std::vector<bool> seen;
    for (const auto& item : popup->VisibleItems()) seen.push_back(item && item->Alpha() > 0.0f);
    return seen;
  }
  // The popup after a multi pull with `held` normal tickets held, the
  // answer in: one call, spending every ticket held.
  Ref<Result> PullMulti(int32_t held) {
    FreePulls(0);
    Hold(kNormal, held);
    TakeCalls();
    Tap(Normal()->buttonMulti);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kGachaPath});
    EXPECT_NE(bodies.back().find("\"use_count\":" + std::to_string(held)), std::string::npos) << bodies.back();
    return Zov::UI_::GetPopUp<Result>();
  }
  Ref<Result> PullFive() { return PullMulti(5); }
  // The popup after a multi pull with eight normal tickets held, answered
  // with `answer`, its show run to the end.
  Ref<Result> PullOfEightShown(const std::string& answer) {
    answers[kGachaPath] = answer;
    auto popup = PullMulti(8);
    if (popup) Wait(1.0 + 3.0 + 1.0 + 0.2);
    return popup;
  }

  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  std::vector<int32_t> sounds;
  Ref<Page> page;
};

TEST_F(CaptainRecruitResultTest, ARecruitmentByTapsPlaysTheDeductionTheSceneAndThenEachItemInTurn) {
  auto popup = PullFive();
  ASSERT_TRUE(popup) << "the result opens the popup";
  EXPECT_EQ(popup->labelPopupName->text(), ToLocalize(Result::kTextName));
  EXPECT_EQ(popup->labelUseItem->text(), ToLocalize(Result::kTextRecruitAgain));
  EXPECT_EQ(popup->EffectState(), Result::State::Play);

  // The five tickets fly off for a second before the scene starts.
  EXPECT_NE(Scene::CurrentState(), Scene::kStateNormalOpen);
  Wait(1.0);
  EXPECT_EQ(Scene::CurrentState(), Scene::kStateNormalOpen) << "normal tickets play the normal scene";
  EXPECT_TRUE(Shown(popup->buttonSkip));
  EXPECT_FALSE(Shown(popup->widgetBottom));
  ASSERT_EQ(popup->VisibleItems().size(), 2u);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{false, false})) << "the items wait unseen behind the scene";
  ASSERT_TRUE(popup->effectanimationRoot);
  EXPECT_TRUE(Shown(popup->effectanimationRoot));
  EXPECT_TRUE(popup->effectanimationRoot->IsPlaying()) << "the root animation starts with the scene";
  ASSERT_TRUE(popup->TweenAlphaBottom());
  EXPECT_FALSE(popup->TweenAlphaBottom()->enabled()) << "the buttons' fade-in waits for the end";
  Zov::UI_::Back();
  StepFrames(2);
  EXPECT_TRUE(popup->IsOpened()) << "the back action is held during the show";
  EXPECT_TRUE(popup->effectanimationRoot->IsCurrentStateName(Result::kRootState));

  // The scene runs out (3 s), then a second before the first item.
  Wait(3.0);
  EXPECT_FALSE(Shown(popup->buttonSkip));
  Wait(1.0 + 0.4);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, false}));
  EXPECT_TRUE(sounds.empty());
  Wait(1.5);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, true}));
  EXPECT_EQ(sounds, std::vector<int32_t>{Result::kSoundManyItems}) << "the last of several items sounds";
  // The second item's row asks for one more second before the end.
  EXPECT_EQ(popup->EffectState(), Result::State::Play);
  EXPECT_FALSE(Shown(popup->widgetBottom));
  Wait(1.0);
  EXPECT_EQ(popup->EffectState(), Result::State::CompleteAnimation);
  EXPECT_TRUE(Shown(popup->widgetBottom));
  EXPECT_FALSE(Shown(popup->widgetCover));
  EXPECT_EQ(popup->labelUseItemCount->text(), "0") << "no ticket is left for another multi pull";
  EXPECT_FALSE(Shown(popup->buttonUseItem)) << "recruiting again needs a ticket";
  StepFrames(20);
  EXPECT_FLOAT_EQ(popup->TweenAlphaBottom()->tweenFactor(), 1.0f) << "the buttons faded in";
  EXPECT_FLOAT_EQ(popup->widgetBottom->alpha(), 1.0f);

  Zov::UI_::Back();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "after the reveal the back action closes it";
  EXPECT_EQ(Scene::OpenFrameCount(), 1) << "the page's scene frame still shows the shared scene";
  EXPECT_EQ(Scene::CurrentState(), Scene::kStateIdle);
}

// The tables are loaded again (a new session) while the items appear: the
// routine that shows them reads each item's row again after its wait, from
// the new load, never the row the load freed.
TEST_F(CaptainRecruitResultTest, ATableLoadWhileTheItemsAppearIsReadAfterTheWait) {
  auto popup = PullFive();
  ASSERT_TRUE(popup);
  Wait(1.0 + 3.0 + 1.0 + 0.4);
  ASSERT_EQ(Seen(popup), (std::vector<bool>{true, false}));
  // The first item's row now asks for the extra pause after it.
  ASSERT_TRUE(T::Manager::item_gacha.LoadTable(
      R"([{"KEY":9001,"CODE":10,"ITEM":41000001,"NUM":2,"OPEN_EFX":"0","OPEN_EFX_DEALY":1},
          {"KEY":9002,"CODE":10,"ITEM":41000002,"NUM":1,"OPEN_EFX":"","OPEN_EFX_DEALY":1}])",
      false));
  Wait(1.5);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, false})) << "the new row's pause follows the interval";
  Wait(1.0);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, true}));
  Wait(1.0);
  EXPECT_EQ(popup->EffectState(), Result::State::CompleteAnimation);
}

TEST_F(CaptainRecruitResultTest, SkipEndsTheSceneAtOnceAndTheItemsStillAppearOneByOne) {
  auto popup = PullFive();
  ASSERT_TRUE(popup);
  Wait(1.0);
  ASSERT_TRUE(Shown(popup->buttonSkip));
  Tap(popup->buttonSkip);
  EXPECT_FALSE(Shown(popup->buttonSkip));
  EXPECT_EQ(Scene::CurrentState(), Scene::kStateIdle);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{false, false})) << "a second before the first item";
  Wait(1.0 + 0.4);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, false}));
  Wait(1.5);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, true}));
  Wait(1.0);
  EXPECT_EQ(popup->EffectState(), Result::State::CompleteAnimation);
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(CaptainRecruitResultTest, AFreePullStartsTheSceneAtOnceAndRecruitingAgainNeedsTickets) {
  FreePulls(1);
  Hold(kNormal, 0);
  answers[kGachaPath] =
      R"({"status":0,"captain_gacha_free_count":0,"result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":2}]})";
  TakeCalls();
  Tap(Normal()->buttonOnce);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kGachaPath});
  EXPECT_NE(bodies.back().find(R"("use_count":0)"), std::string::npos) << bodies.back();
  auto popup = Zov::UI_::GetPopUp<Result>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Scene::CurrentState(), Scene::kStateNormalOpen) << "no ticket spent: no deduction to wait for";
  Wait(3.0 + 1.0 + 0.4);
  EXPECT_EQ(Seen(popup), std::vector<bool>{true});
  EXPECT_EQ(popup->EffectState(), Result::State::CompleteAnimation) << "one item: no interval after it";
  EXPECT_TRUE(sounds.empty()) << "a single item plays no sound";
  EXPECT_EQ(popup->labelUseItemCount->text(), "1");

  // The free pull is gone; the one ticket the button was shown for is
  // spent elsewhere: recruiting again asks for the ticket and sends nothing.
  EXPECT_FALSE(Shown(popup->buttonUseItem)) << "no free pull left and no ticket";
  Hold(kNormal, 1);
  popup->SetContent(kNormal, true, {}, true, {}, 0);
  Wait(3.0 + 1.0 + 0.2);
  ASSERT_TRUE(Shown(popup->buttonUseItem));
  Hold(kNormal, 0);
  TakeCalls();
  Tap(popup->buttonUseItem);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
}

TEST_F(CaptainRecruitResultTest, RecruitingAgainShowsTheNewResultInTheSamePopup) {
  // Eight held, five spent: three are left for the next multi pull.
  auto popup = PullOfEightShown(
      R"({"status":0,"item_info":{"item_id":"31010001","amount":3},
          "result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":2}]})");
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->EffectState(), Result::State::CompleteAnimation);
  ASSERT_TRUE(Shown(popup->buttonUseItem));
  EXPECT_EQ(popup->labelUseItemCount->text(), "3");
  answers[kGachaPath] = R"({"status":0,"result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":4}]})";
  TakeCalls();
  Tap(popup->buttonUseItem);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kGachaPath});
  EXPECT_NE(bodies.back().find(R"("use_count":3)"), std::string::npos) << bodies.back();
  EXPECT_EQ(Zov::UI_::GetPopUp<Result>().Get(), popup.Get()) << "the open popup takes the new result";
  EXPECT_EQ(popup->EffectState(), Result::State::Play);
  EXPECT_EQ(popup->VisibleItems().size(), 1u) << "the rows of the last result went back to the pool";
}

TEST_F(CaptainRecruitResultTest, AResultItemTakenBackFromThePoolShowsTheNextPullsItemUnseenUntilItsTurn) {
  auto popup = PullOfEightShown(
      R"({"status":0,"item_info":{"item_id":"31010001","amount":3},
          "result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":2}]})");
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->EffectState(), Result::State::CompleteAnimation);
  ASSERT_EQ(popup->VisibleItems().size(), 1u);
  const Ref<MT::Popup::UiFrameCaptainRecruitResultItem> first = popup->VisibleItems()[0];
  EXPECT_EQ(first->labelName->text(), ToLocalize(102409));
  EXPECT_EQ(first->GachaKey(), 9001);
  EXPECT_GT(first->Alpha(), 0.0f);

  // Another pull in the same popup: the spent tickets fly off first, then the
  // one frame comes back from the pool with the other piece, unseen.
  answers[kGachaPath] = R"({"status":0,"result_item":[{"KEY":"9002","ITEM":"41000002","NUM":"1","amount":1}]})";
  ASSERT_TRUE(Shown(popup->buttonUseItem));
  Tap(popup->buttonUseItem);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kGachaPath});
  Wait(1.1);
  ASSERT_EQ(popup->VisibleItems().size(), 1u);
  const auto& reused = popup->VisibleItems()[0];
  EXPECT_EQ(reused.Get(), first.Get()) << "taken back from the pool, not copied";
  EXPECT_EQ(reused->labelName->text(), ToLocalize(102410)) << "the new piece, not the last one";
  EXPECT_EQ(reused->GachaKey(), 9002);
  EXPECT_EQ(reused->Alpha(), 0.0f) << "unseen until its turn";
  ASSERT_TRUE(Shown(popup->buttonSkip));
  Tap(popup->buttonSkip);
  Wait(1.0 + 0.4);
  EXPECT_GT(reused->Alpha(), 0.0f);
}

// A high-grade item glows from its turn on; the frame that shows it is
// taken back for the next pull's lower-grade item, which must not glow with
// the last one's light.
TEST_F(CaptainRecruitResultTest, TheGradeGlowOfAnItemGoesWithItAndARecruitAgainShowsNoneOnAReusedFrame) {
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":31010001,"KIND":31,"CODE":3101,"_NAME":100200},
          {"KEY":41000001,"KIND":41,"CODE":4101,"GRADE":2,"_NAME":102409},
          {"KEY":41000004,"KIND":41,"CODE":4101,"GRADE":4,"_NAME":102410}])",
      false));
  // A glow that plays until it is stopped.
  auto glow = Vantel::Framework::TemplateFile::Read(
      R"({"name":"fx_ui_item_recruitment_grad_04","layer":5,"active":false,
          "components":[{"type":"Widgets.Widget","fields":{"width":80,"height":80}},
                        {"type":"Zov.Effect.EffectFrame.Frames.EffectAnimation"}]})",
      "glow");
  ASSERT_TRUE(glow);
  effects["fx_ui_item_recruitment_grad_04"] = std::make_shared<Engine::Template>(std::move(*glow));
  const auto glowing = [](const Ref<MT::Popup::UiFrameCaptainRecruitResultItem>& item) {
    int count = 0;
    const auto pivot = item->widgetPivotGrade->transform();
    for (int i = 0; i < pivot->childCount(); ++i) count += pivot->GetChild(i)->sceneObject()->activeInHierarchy();
    return count;
  };
  auto popup = PullOfEightShown(R"({"status":0,"result_item":[{"KEY":"9001","ITEM":"41000004","NUM":"1","amount":1}]})");
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleItems().size(), 1u);
  const Ref<MT::Popup::UiFrameCaptainRecruitResultItem> item = popup->VisibleItems()[0];
  ASSERT_TRUE(item->widgetPivotGrade);
  EXPECT_EQ(glowing(item), 1) << "grade 4 glows once revealed";

  answers[kGachaPath] = R"({"status":0,"result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":2}]})";
  Tap(popup->buttonUseItem);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kGachaPath});
  Wait(1.0 + 3.0 + 1.0 + 0.2);
  ASSERT_EQ(popup->VisibleItems().size(), 1u);
  ASSERT_EQ(popup->VisibleItems()[0].Get(), item.Get()) << "the same frame, taken back from the pool";
  EXPECT_EQ(item->labelName->text(), ToLocalize(102409));
  EXPECT_EQ(glowing(item), 0) << "a grade-2 item shows no glow of the last one";
}

TEST_F(CaptainRecruitResultTest, AResultThatMakesCaptainsRecruitableOpensTheAlarmWithThemAfterTheReveal) {
  // Not held: ada (grade 3) needs 10 pieces, cy (grade 5) 7; the pull brings
  // ada from 8 to 10 and cy from 0 to 7.
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(
      R"([{"KEY":"ada","_NAME":100200,"USE":1,"GRADE":3,"KIND":1,"NEED_ITEM":41000001},
          {"KEY":"cy","_NAME":100203,"USE":1,"GRADE":5,"KIND":2,"NEED_ITEM":41000003}])",
      false));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ada_1","LIST_KEY":"ada","STAR":1,"NEED_ITEM":41000001,"NEED_NUM":10},
          {"KEY":"cy_1","LIST_KEY":"cy","STAR":1,"NEED_ITEM":41000003,"NEED_NUM":7}])",
      false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":41000003,"KIND":41,"CODE":4101,"GRADE":5}])", true));
  // The pieces held once the pull's answer is in.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{})});
  Hold(41000001, 10);
  Hold(41000003, 7);
  // The shortcut nodes run, the start-up's runner put back at the end.
  struct KeptNode {
    decltype(Zov::Data::Local::LocalSeamsOf().RunShortcutNode) run = Zov::Data::Local::LocalSeamsOf().RunShortcutNode;
    ~KeptNode() { Zov::Data::Local::LocalSeamsOf().RunShortcutNode = run; }
  } keptNode;
  std::vector<std::string> nodes;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [&nodes](const std::string& node, bool, std::function<void()>) {
    nodes.push_back(node);
  };
  answers[kGachaPath] =
      R"({"status":0,"item_info":{"item_id":"31010001","amount":0},
          "result_item":[{"KEY":"9001","ITEM":"41000001","NUM":"2","amount":10},
                         {"KEY":"9001","ITEM":"41000003","NUM":"7","amount":7}]})";

  auto popup = PullFive();
  ASSERT_TRUE(popup);
  // Deduction, scene, the pause before the first item, one interval: both
  // items are seen, and the alarm waits one second more.
  Wait(1.0 + 3.0 + 1.0 + 1.5 + 0.4);
  EXPECT_EQ(Seen(popup), (std::vector<bool>{true, true}));
  EXPECT_FALSE(Zov::UI_::GetPopUp<Alarm>()) << "not before its delay";
  Wait(1.0);
  EXPECT_EQ(popup->EffectState(), Result::State::CompleteAnimation);
  auto alarm = Zov::UI_::GetPopUp<Alarm>();
  ASSERT_TRUE(alarm) << "the result opens the alarm";
  StepFrames(2);
  EXPECT_EQ(alarm->labelName->text(), ToLocalize(100203)) << "the higher grade first";
  EXPECT_EQ(alarm->labelInformation->text(), Zov::Text::Format(ToLocalize(Alarm::kTextInformation), ToLocalize(100203)));
  EXPECT_FALSE(Shown(alarm->buttonMoveCaptainList)) << "one more captain to come";
  Zov::UI_::Back();
  StepFrames(2);
  EXPECT_TRUE(alarm->IsOpened()) << "the back action is held while captains remain";

  Tap(alarm->buttonClose);
  EXPECT_EQ(alarm->labelName->text(), ToLocalize(100200));
  ASSERT_TRUE(Shown(alarm->buttonMoveCaptainList)) << "the last captain offers the list";
  EXPECT_TRUE(nodes.empty());
  Tap(alarm->buttonMoveCaptainList);
  StepFrames(25);
  EXPECT_FALSE(alarm->IsOpened());
  EXPECT_FALSE(popup->IsOpened()) << "the list action closes the result too";
  EXPECT_EQ(nodes, std::vector<std::string>{Result::kCaptainListNode});
}

TEST_F(CaptainRecruitResultTest, OnlyCaptainsThisResultMadeRecruitableAreAnnounced) {
  // Not held: ada needs 10 pieces, bo 5, cy 7 (cy of the highest grade).
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(
      R"([{"KEY":"ada","_NAME":100,"USE":1,"GRADE":3,"NEED_ITEM":41000001},
          {"KEY":"bo","_NAME":200,"USE":1,"GRADE":3,"NEED_ITEM":41000002},
          {"KEY":"cy","_NAME":50,"USE":1,"GRADE":5,"NEED_ITEM":41000003}])",
      false));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ada_1","LIST_KEY":"ada","STAR":1,"NEED_ITEM":41000001,"NEED_NUM":10},
          {"KEY":"bo_1","LIST_KEY":"bo","STAR":1,"NEED_ITEM":41000002,"NEED_NUM":5},
          {"KEY":"cy_1","LIST_KEY":"cy","STAR":1,"NEED_ITEM":41000003,"NEED_NUM":7}])",
      false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":41000003,"KIND":41,"CODE":4101,"GRADE":5}])", true));
  std::vector<P::Item> held;
  for (const auto& [id, amount] : std::vector<std::pair<const char*, int32_t>>{
           {"41000001", 10}, {"41000002", 6}, {"41000003", 7}}) {
    P::Item item;
    item.item_id = id;
    item.amount = amount;
    held.push_back(item);
  }
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::Heroes>(std::vector<P::hero>{}), std::make_shared<P::Items>(held)});
  StepFrames(2);

  const auto piece = [](const char* item, const char* num, int32_t amount) {
    P::ResultItem r;
    r.KEY = "9001";
    r.ITEM = item;
    r.NUM = num;
    r.amount = amount;
    return r;
  };
  struct Case {
    const char* what;
    std::vector<P::ResultItem> items;
    std::vector<std::string> announced;
  };
  for (const auto& c : std::vector<Case>{
           {"ada went from 8 to 10 of 10", {piece("41000001", "2", 10)}, {"ada"}},
           {"two rows of one item: the largest amount less both gains, 8, was short of 10",
            {piece("41000001", "1", 7), piece("41000001", "1", 10)}, {"ada"}},
           {"bo had 5 of 5 before: already recruitable", {piece("41000002", "1", 6)}, {}},
           {"grade first: cy before ada", {piece("41000001", "2", 10), piece("41000003", "7", 7)}, {"cy", "ada"}},
           {"an item that is no item key names no one", {piece("not a key", "2", 10)}, {}},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Result::NewlyRecruitable(c.items), c.announced);
  }
}

TEST_F(CaptainRecruitResultTest, APlainResultCellShowsItsItemAndAReusedCellForgetsTheLastOne) {
  auto cell = Zov::UI_::Controllable()->OpenUiFrame<MT::Popup::UiFrameResultItem>(false);
  ASSERT_TRUE(cell);
  StepFrames(2);
  const auto result = [](const char* item, const char* num) {
    P::ResultItem r;
    r.KEY = "9001";
    r.ITEM = item;
    r.NUM = num;
    return r;
  };
  struct Case {
    const char* what;
    P::ResultItem item;
    bool slot;
    std::string name;
  };
  for (const auto& c : std::vector<Case>{
           {"a piece", result("41000001", "2"), true, ToLocalize(102409)},
           {"an item that is no number", result("piece", "2"), false, ""},
           {"another piece", result("41000002", "1"), true, ToLocalize(102410)},
           {"a count that is no number", result("41000001", "many"), false, ""},
           {"an item without a row", result("41009999", "1"), true, ""}}) {
    SCOPED_TRACE(c.what);
    cell->Set(c.item);
    EXPECT_TRUE(cell->sceneObject()->activeSelf());
    EXPECT_EQ(Shown(cell->itemSlot), c.slot);
    EXPECT_EQ(cell->labelName->text(), c.name);
  }
  cell->SetEmpty();
  EXPECT_FALSE(cell->sceneObject()->activeSelf());
}


// Three rows of four: a fourteenth and fifteenth item find no place and are
// not shown; every row that holds items is shown, in order.
TEST_F(CaptainRecruitResultTest, MoreItemsThanTheRowsHoldShowOnlyWhatTheRowsHold) {
  // The twelfth item is the other piece.
  std::string items;
  for (int i = 0; i < 15; ++i) {
    items += std::string(i ? "," : "") + R"({"KEY":"9001","ITEM":")" + (i == 11 ? "41000002" : "41000001") +
             R"(","NUM":"1","amount":120})";
  }
  answers[kGachaPath] = R"({"status":0,"result_item":[)" + items + "]}";
  auto popup = PullMulti(10);
  ASSERT_TRUE(popup);
  Wait(1.0);
  ASSERT_EQ(popup->gridRows.size(), 3u);
  ASSERT_EQ(popup->VisibleItems().size(), 12u);
  for (size_t row = 0; row < 3; ++row) {
    EXPECT_TRUE(Shown(popup->gridRows[row])) << row;
    for (size_t i = 0; i < 4; ++i) {
      const auto& item = popup->VisibleItems()[row * 4 + i];
      EXPECT_EQ(item->transform()->parent(), popup->gridRows[row]->transform()) << row << "/" << i;
    }
  }
  EXPECT_EQ(popup->VisibleItems().back()->labelName->text(), ToLocalize(102410)) << "the twelfth is the last shown";
}

}  // namespace
}  // namespace CaptainRecruitResultTest
