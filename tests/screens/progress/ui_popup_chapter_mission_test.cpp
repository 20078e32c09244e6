// The chapter mission popup and the chapter's reward popups as a player
// meets them: how many missions show, the automatic claim (once per key,
// the completion animation once per answer), the reward icons, the focus
// lookups, the moves, the chapter claim and the ending it hands over to.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "core/util/scene/find_scene_object.h"
#include "data/records/mission_records.h"
#include "data/state/progress/chapter_targets.h"
#include "data/store/categories/chapter.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/progress/chapter/ui_popup_chapter_mission.h"
#include "screens/progress/chapter/ui_popup_chapter_reward.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/common/common_fixture.h"

namespace ChapterMissionTest {
namespace {

using Engine::Ref;
namespace C = Zov::Scene::Ui::Content::Chapter;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
namespace F = Zov::Scene::FindSceneObject;
using V = std::vector<std::string>;
// The responders cut each request's URL down to the part starting at "/api" before recording it,
// so these paths match the recorded calls exactly.
constexpr const char* kMissionReward = "/api/user/chapter/get/mission_reward";
constexpr const char* kChapterReward = "/api/user/chapter/get/chapter_reward";
constexpr const char* kCutscene = "/api/user/chapter/set_cutscene_seen";

// Drives the chapter popups with small tables, a store filled by hand and recorded side effects.
// Tests post a chapter, open a popup, then compare the recorded calls, bodies, shortcuts and
// facts. The replaced hooks are global and capture this fixture, so whatever SetUp installs has to
// be undone in TearDown.
class ChapterMissionFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupChapterMission", "UiPopupChapterMissionReward", "UiPopupChapterReward", "UiIconItem"});
    // Chapter 2 shows every mission at once, chapter 3 one after another.
    ASSERT_TRUE(Tables::Manager::chapter_base.LoadTable(
        R"([{"KEY":10002,"CHAPTER_NO":2,"CHAPTER_STRING":"2","R2":300,"CREDIT":20,"REWARD_GROUP":7,)"
        R"("ENDING_SHORTCUT_GROUP":41},)"
        R"({"KEY":10003,"CHAPTER_NO":3,"CHAPTER_STRING":"3","CHAPTER_MISSION_TYPE":1}])",
        false));
    // Mission 1 has metal and credit rewards but no shortcut, mission 2 has shortcut 1:9, and
    // missions 3 to 8 have only a target of 5. The move test depends on that difference between 1
    // and 2.
    std::string rows = R"([{"KEY":1,"VALUE":5,"R2":1000,"CREDIT":50},)"
                       R"({"KEY":2,"VALUE":5,"SHORTCUT_TYPE":1,"SHORTCUT":9}])";
    // Drops the closing bracket so the loop can append more rows; the LoadTable call puts it back.
    // Without this the text would hold rows after the end of the array.
    rows.pop_back();
    for (int key = 3; key <= 8; ++key) rows += R"(,{"KEY":)" + std::to_string(key) + R"(,"VALUE":5})";
    ASSERT_TRUE(Tables::Manager::chapter_mission.LoadTable(rows + "]", false));
    // Chapter 2's REWARD_GROUP 7 leads to GROUP1 71, which selects the item_group row with CODE
    // 71: four of item 11010001. The reward area test expects that as "11010001:4".
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71}])", false));
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(R"([{"KEY":71001,"CODE":71,"ITEM":11010001,"NUM":4}])", false));
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101552}])", false));
    auto& state = Zov::Data::StateSeamsOf();
    state.RunShortcut = [this](int32_t type, int32_t value) {
      shortcuts.push_back(std::to_string(type) + ":" + std::to_string(value));
    };
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    // The whole set of hooks is copied before any of them is replaced, so TearDown can restore
    // them with one assignment. Copying later would save the fixture's own lambdas.
    saved = seams;
    seams.ReportTriggerUI = [this](const std::string& target, bool open) {
      facts.push_back(target + (open ? ":Open" : ":Close"));
    };
    // The group is recorded but not run: its completion callback is kept in groupDone, so a test
    // decides when the ending has finished and can check what happens before that.
    seams.RunShortcutGroupNamed = [this](const std::string& group, std::function<void()> done) {
      facts.push_back("group " + group);
      groupDone = std::move(done);
    };
    // One call records two facts, the selection and then its release. The expected lists therefore
    // hold "select none" right after each "select ...", although the code under test reported only
    // once.
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = [this](const std::string& what) {
      facts.push_back("select " + what);
      facts.push_back("select none");
    };
    Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent = [this](const std::string& event) {
      facts.push_back("attribution " + event);
    };
    // The item icons come from their bundle: the icon template of the assets.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind, const std::string& name) {
      // The reference points into the map, so the loaded template is stored there and reused for
      // the next request of the same name. The map also keeps the template alive while the fixture
      // lives. A failed load stays null and is tried again, and the caller gets an empty
      // reference.
      auto& t = iconTemplates[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    // These hooks outlive the fixture and their lambdas capture it, so they are put back or
    // cleared here; a later call would otherwise reach a destroyed object.
    Zov::Scene::Ui::FrameworkSeamsOf() = saved;
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = nullptr;
    Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent = nullptr;
    Zov::Data::StateSeamsOf().RunShortcut = nullptr;
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    for (auto* table : std::initializer_list<Tables::ITable*>{
             &Tables::Manager::chapter_base, &Tables::Manager::chapter_mission, &Tables::Manager::item_group_reward,
             &Tables::Manager::item_group, &Tables::Manager::item_base}) {
      // The tables are shared by the whole test program, so rows left here would show up in the
      // next test.
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // The chapter's missions as (key, value, flags: 1 open, 2 ready, 3 complete).
  static std::string ChapterJson(int chapter, const std::vector<std::tuple<int, int, int>>& missions,
                                 bool rewarded = false) {
    // Builds the mission list by hand, with the comma before every entry but the first. The id is
    // quoted while value and flags are plain numbers: (3, 5, 2) becomes
    // {"mission_id":"3","value":5,"flags":2}. An empty list gives an empty array.
    std::string list;
    for (const auto& [key, value, flags] : missions) {
      if (!list.empty()) list += ",";
      list += R"({"mission_id":")" + std::to_string(key) + R"(","value":)" + std::to_string(value) +
              R"(,"flags":)" + std::to_string(flags) + "}";
    }
    return R"({"chapter_number":)" + std::to_string(chapter) + R"(,"chapter_data":{"rewarded":)" +
           (rewarded ? "true" : "false") + R"(,"cut_scene":true,"mission_list":[)" + list + "]}}";
  }
  // Puts the chapter straight into the store without a request, as if the server had sent it. An
  // open popup follows at once: tests read its slots right after this call. The cut scene is
  // posted as already seen, whatever the flags are.
  static void Post(int chapter, const std::vector<std::tuple<int, int, int>>& missions, bool rewarded = false) {
    auto info = std::make_shared<P::ChapterInfo>();
    info->chapter_number = chapter;
    info->chapter_data = std::make_shared<P::ChapterData>();
    info->chapter_data->rewarded = rewarded;
    info->chapter_data->cut_scene = true;
    for (const auto& [key, value, flags] : missions) {
      P::ChapterMission m;
      m.mission_id = std::to_string(key);
      m.value = value;
      m.flags = flags;
      info->chapter_data->mission_list.push_back(m);
    }
    Zov::Data::Manager::UpdateSourceData({info});
  }
  // As the shortcut node opens it once the chapter is known.
  Ref<C::UiPopupChapterMission> OpenChapter() {
    // Opening and filling are two steps here. The Settle afterwards matters too: tests read the
    // automatic claim from the recorded calls as soon as this returns.
    auto popup = OpenPopup<C::UiPopupChapterMission>(false, false);
    if (popup) popup->SetContent();
    Settle();
    return popup;
  }
  // Counts slots by their own active flag, not their parents'. A missing slot adds 0, because the
  // null check comes before the slot is used.
  static int ShownSlots(const Ref<C::UiPopupChapterMission>& popup) {
    int shown = 0;
    for (const auto& slot : popup->MissionList) shown += slot && slot->sceneObject()->activeSelf();
    return shown;
  }
  // One play count per slot, in slot order and not by mission key. A slot without an animator
  // gives "-", which std::stoi would reject with an exception, so callers convert only slots that
  // have one.
  static V Plays(const Ref<C::UiPopupChapterMission>& popup) {
    V plays;
    for (const auto& slot : popup->MissionList) {
      plays.push_back(slot && slot->SlotAnimator() ? std::to_string(slot->SlotAnimator()->PlayCount()) : "-");
    }
    return plays;
  }
  // Writes each icon as "item key:count label", for example "110201:300". A missing icon or inner
  // item becomes "?", so a gap shows in the comparison instead of shortening the list; a missing
  // label leaves the count empty.
  static V Icons(const std::vector<Ref<Zov::Scene::Ui::Content::UiItem>>& icons) {
    V out;
    for (const auto& icon : icons) {
      auto item = icon ? icon->IconItem() : Ref<Zov::Scene::Ui::UiIconItem>();
      out.push_back(item ? std::to_string(item->ItemKey()) + ":" + (item->labelCount ? item->labelCount->text() : "")
                         : "?");
    }
    return out;
  }
  // Unlike ShownSlots this needs the parents to be active as well, so a button inside a hidden
  // slot or a closed popup counts as not shown.
  template <class T>
  static bool Shown(const Ref<T>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Records each request but returns no answer, which leaves it pending. The test then answers it
  // through http->Respond with the request's index; Requests().size() - 1 is the newest one.
  void HoldAnswers() {
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      calls.push_back(r.url.substr(r.url.find("/api")));
      bodies.push_back(ZovTest::WebCallData(r.body));
      return std::nullopt;
    });
  }

  // The facts of this area, without the popup page's own.
  V Facts() const {
    // Only a "Popup:" at the very start is filtered out. "UiPopupChapterReward:Close" contains the
    // same letters further in and is kept.
    V out;
    for (const auto& fact : facts) {
      if (fact.rfind("Popup:", 0) != 0) out.push_back(fact);
    }
    return out;
  }

  std::map<std::string, std::shared_ptr<Engine::Template>> iconTemplates;
  // The framework hooks as they were before SetUp replaced them.
  Zov::Scene::Ui::FrameworkSeams saved;
  // Completion callback of the last shortcut group run; empty while no group has been run.
  std::function<void()> groupDone;
  V shortcuts, facts;
};

// Chapter 2 posts seven missions and stops at the five slots. Chapter 3 has CHAPTER_MISSION_TYPE
// 1, so its length depends on progress instead.
TEST_F(ChapterMissionFixture, AtMostFiveMissionsShowAndAOneByOneChapterRevealsUpToTheFirstOpenOne) {
  HoldAnswers();
  Post(2, {{1, 5, 3}, {2, 5, 3}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  EXPECT_EQ(ShownSlots(popup), 5);
  EXPECT_EQ(popup->labelMainTitle->text(), "Chapter 2");

  // Missions 1 and 2 are complete and 3 is the first open one, so 2 + 1 = 3 slots show and mission
  // 4 stays hidden. The popup is still open, so this also checks that it switches chapter in
  // place.
  Post(3, {{1, 5, 3}, {2, 5, 3}, {3, 1, 1}, {4, 1, 1}});
  EXPECT_EQ(ShownSlots(popup), 3) << "two complete ones and the first open one";
  EXPECT_EQ(popup->MissionList[2]->labelProgress->text(), "1/5");
  EXPECT_TRUE(Shown(popup->MissionList[2]->buttonMove));
  EXPECT_EQ(popup->MissionList[0]->labelProgress->text(), "5/5");
  EXPECT_TRUE(Shown(popup->MissionList[0]->widgetComplete));
  EXPECT_FALSE(Shown(popup->MissionList[0]->buttonMove));
}

// Covers the claim the popup sends by itself: keys 3 and 5 are ready and go out together, while
// the open mission 4 is left out.
TEST_F(ChapterMissionFixture, ReadyMissionsAreClaimedOnceInOneCallAndAnimateOnceWhenTheAnswerComes) {
  HoldAnswers();
  Post(2, {{3, 5, 2}, {4, 1, 1}, {5, 5, 2}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  EXPECT_EQ(TakeCalls(), V{kMissionReward});
  EXPECT_NE(bodies.back().find(R"("mission_keys":[3,5])"), std::string::npos) << bodies.back();
  // Mission 4 moves from 1 to 2, which refreshes the popup while 3 and 5 are still ready and their
  // claim is unanswered. Without a record of the keys already sent, this refresh would claim them
  // twice.
  Post(2, {{3, 5, 2}, {4, 2, 1}, {5, 5, 2}});
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a claim on its way is not sent again";
  // The counts are taken as a baseline just before the answer, so plays from opening or refreshing
  // do not disturb the comparison.
  const V before = Plays(popup);

  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"mission_keys":[3,5],"chapter_info":)" +
                                            ChapterJson(2, {{3, 5, 3}, {4, 2, 1}, {5, 5, 3}}) + "}"));
  Settle();
  // The answer removes its keys from the list of claims on their way.
  EXPECT_EQ(popup->SendMissionKeyList(), std::vector<int32_t>{});
  const V after = Plays(popup);
  // The index is the slot: slot 0 holds mission 3 and slot 2 holds mission 5, each one play
  // further than before.
  EXPECT_EQ(std::stoi(after[0]), std::stoi(before[0]) + 1);
  EXPECT_EQ(after[1], before[1]) << "the open mission does not animate";
  EXPECT_EQ(std::stoi(after[2]), std::stoi(before[2]) + 1);
  // The same two missions arrive complete again and only mission 4 changes, so a popup that
  // animated on the complete state, not on the claim's answer, would play twice.
  Post(2, {{3, 5, 3}, {4, 3, 1}, {5, 5, 3}});
  EXPECT_EQ(Plays(popup), after) << "each completion plays once";
}

// The claim is what gives the player the missions' rewards: one that failed,
// also after the popup closed, is sent again the next time they show.
TEST_F(ChapterMissionFixture, AFailedClaimIsSentAgainAlsoWhenThePopupClosedBeforeItsAnswer) {
  HoldAnswers();
  Post(2, {{3, 5, 2}, {4, 1, 1}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  ASSERT_EQ(TakeCalls(), V{kMissionReward});
  // The refusal below arrives when the popup is already closed, so forgetting the failed key must
  // not depend on the popup being open.
  popup->Close();
  Settle();
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":1012})"));
  Settle();
  popup = OpenChapter();
  ASSERT_TRUE(popup);
  EXPECT_EQ(TakeCalls(), V{kMissionReward}) << "the ready mission is claimed again";
  EXPECT_NE(bodies.back().find(R"("mission_keys":[3])"), std::string::npos) << bodies.back();
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":1012})"));
  Settle();
  // The second refusal came while the popup was open. Mission 4's new value causes a refresh, and
  // mission 3, still ready, is claimed again by it.
  Post(2, {{3, 5, 2}, {4, 2, 1}});
  Settle();
  EXPECT_EQ(TakeCalls(), V{kMissionReward}) << "and after a refusal while open, at the next refresh";
}

TEST_F(ChapterMissionFixture, TheRewardAreaListsResourcesThenItemsUntilTheChapterIsRewarded) {
  Post(2, {{4, 1, 1}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  // The resources come from chapter 2's row, R2 300 and then CREDIT 20, and the item from its
  // reward group.
  EXPECT_EQ(Icons(popup->VisibleRewardItems()), (V{"110201:300", "110501:20", "11010001:4"}));
  popup->Close();
  StepFrames(25);
  Post(2, {{4, 1, 1}}, true);
  popup = OpenChapter();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->VisibleRewardItems().empty());
}

// A "Chapter" id is the chapter number, an underscore and the state's button name; a
// "MissionChapter" id is the mission key, a colon and the state. A lookup must give nothing when
// the number, the state or the form does not match.
TEST_F(ChapterMissionFixture, FocusIdsFindTheRewardButtonAndAMissionsButtonOnlyInTheirState) {
  HoldAnswers();
  Post(3, {{1, 5, 3}, {2, 5, 3}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  const auto reward = popup->buttonReward->sceneObject();
  struct Case {
    std::string type, id;
    bool found;
  };
  // Both missions of chapter 3 are complete, so only the receive form matches. The others fail on
  // the wrong state, another chapter, a number that is not one, one underscore too many, and an
  // empty id.
  for (const auto& c : std::vector<Case>{{"Chapter", "3_ReceiveButton", true},
                                         {"Chapter", "3_ProcessButton", false},
                                         {"Chapter", "2_ReceiveButton", false},
                                         {"Chapter", "x_ReceiveButton", false},
                                         {"Chapter", "3_Receive_Button", false},
                                         {"Chapter", "", false}}) {
    // The extra test of reward keeps two null references from counting as a match: if the button
    // were missing, the first case would fail instead of passing.
    EXPECT_EQ(F::FindSceneObject::Get(c.id, c.type) == reward && reward, c.found) << c.id;
  }
  // With mission 2 open again the same button object answers to the process form, since the id
  // names a state and not a separate button.
  Post(3, {{1, 5, 3}, {2, 1, 1}});
  EXPECT_EQ(F::FindSceneObject::Get("3_ProcessButton", "Chapter"), reward);
  EXPECT_EQ(F::FindSceneObject::Get("2:Processing", "MissionChapter"), popup->MissionList[1]->buttonMove->sceneObject());
  EXPECT_FALSE(F::FindSceneObject::Get("2:ReadyToReward", "MissionChapter"));
  EXPECT_FALSE(F::FindSceneObject::Get("2", "MissionChapter"));

  Post(2, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}});
  EXPECT_TRUE(F::FindSceneObject::Get("5:Processing", "MissionChapter"));
  EXPECT_FALSE(F::FindSceneObject::Get("6:Processing", "MissionChapter")) << "the sixth mission has no slot";
  // Mission 1 is ready now, so its processing id no longer finds the move button.
  Post(2, {{1, 5, 2}});
  EXPECT_FALSE(F::FindSceneObject::Get("1:Processing", "MissionChapter"));
}

// Mission 1 has no shortcut and mission 2 has one, so the two taps take the two different paths.
TEST_F(ChapterMissionFixture, AMoveRunsTheMissionsShortcutOrOpensItsRewardPopup) {
  HoldAnswers();
  Post(2, {{1, 1, 1}, {2, 1, 1}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  Tap(popup->MissionList[0]->buttonMove);
  StepFrames(25);
  auto missionPopup = Zov::UI_::GetTopPopup<C::UiPopupChapterMissionReward>();
  ASSERT_TRUE(missionPopup) << "no shortcut: the mission's own popup";
  EXPECT_TRUE(popup->IsOpened());
  // Metal and credits, nothing of an empty group.
  EXPECT_EQ(missionPopup->RewardList().size(), 2u);
  EXPECT_EQ(missionPopup->RewardList()[0].type, C::UiPopupChapterMissionReward::ERewardType::metal);
  EXPECT_EQ(missionPopup->RewardList()[1].type, C::UiPopupChapterMissionReward::ERewardType::credit);
  EXPECT_EQ(missionPopup->labelProgress->text(), "1/5");
  EXPECT_FALSE(Shown(missionPopup->buttonRecieve));
  Tap(missionPopup->buttonMove);
  EXPECT_FALSE(missionPopup->IsOpened()) << "a move without shortcut only closes";
  EXPECT_TRUE(shortcuts.empty());

  // With a shortcut the move runs it and closes the chapter popup, whereas the move of mission 1
  // above left it open underneath.
  Tap(popup->MissionList[1]->buttonMove);
  EXPECT_EQ(shortcuts, V{"1:9"});
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(ChapterMissionFixture, AReadyMissionsPopupClaimsItAloneAndClosesOnSuccess) {
  Post(2, {{1, 5, 2}});
  // The mission's popup is opened directly. The chapter popup would claim the ready mission 1 by
  // itself on opening, and the claim checked here has to come from the tap.
  auto missionPopup = OpenPopup<C::UiPopupChapterMissionReward>();
  ASSERT_TRUE(missionPopup);
  missionPopup->Set(Zov::Data::Manager::Chapter::ChapterInfo()->MissionList().at(0));
  EXPECT_EQ(missionPopup->labelProgress->text(), "5/5");
  EXPECT_FALSE(Shown(missionPopup->buttonMove));
  answers[kMissionReward] = R"({"status":0,"mission_keys":[1],"chapter_info":)" + ChapterJson(2, {{1, 5, 3}}) + "}";
  // Replaces the responder with one that also records the request bodies, which the check of the
  // claimed keys reads. It gives the same answer to any path.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url.substr(r.url.find("/api")));
    bodies.push_back(ZovTest::WebCallData(r.body));
    return ZovTest::FakeHttpClient::Ok(answers[kMissionReward]);
  });
  Tap(missionPopup->buttonRecieve);
  Settle();
  EXPECT_NE(bodies.back().find(R"("mission_keys":[1])"), std::string::npos) << bodies.back();
  EXPECT_FALSE(missionPopup->IsOpened());
}

// The grey reward button of an unfinished chapter is a look only: a tap still
// claims, and the server's refusal leaves the popup as it was.
TEST_F(ChapterMissionFixture, TheGreyRewardButtonOfAnUnfinishedChapterStillClaimsAndARefusalChangesNothing) {
  // Mission 1 stands at 2 of 5 and is still open, so the chapter is unfinished and its reward
  // button is grey.
  Post(2, {{1, 2, 1}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->buttonReward->grayScaler);
  EXPECT_TRUE(popup->buttonReward->grayScaler->isGray());
  // The widget the button tints: its tween target, else its own widget.
  const auto face =
      popup->buttonReward->tweenTarget ? popup->buttonReward->tweenTarget : popup->buttonReward->sceneObject()->GetComponent<Widgets::Widget>();
  ASSERT_TRUE(face);
  // A copy of the colour taken before the tap; a reference would follow the widget and the
  // comparison below would then hold by itself.
  const Engine::Color grey = face->color;
  TakeCalls();
  answers[kChapterReward] = R"({"status":1105})";
  Tap(popup->buttonReward);
  Settle();
  // Gives a tint started by the tap some frames to reach the face, so that it would be seen by the
  // colour check.
  StepFrames(5);
  EXPECT_EQ(TakeCalls(), V{kChapterReward});
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_FALSE(Zov::UI_::GetTopPopup<C::UiPopupChapterReward>());
  EXPECT_TRUE(popup->buttonReward->grayScaler->isGray());
  EXPECT_TRUE(face->color == grey) << "the tap leaves the grey face as it was";

  // Once the chapter is complete the button shows plain.
  Post(2, {{1, 5, 3}});
  Settle();
  EXPECT_FALSE(popup->buttonReward->grayScaler->isGray());
}

// Follows one chain: the claim closes the chapter popup and opens the reward popup, confirming
// that closes it and runs the ending group, and only the group's completion sends the cut scene
// call.
TEST_F(ChapterMissionFixture, TheChapterClaimOpensItsRewardWhoseClosingRunsTheEndingAndThenMarksTheCutScene) {
  HoldAnswers();
  Post(2, {{1, 5, 3}});
  auto popup = OpenChapter();
  ASSERT_TRUE(popup);
  facts.clear();
  // Takes over from HoldAnswers, since this chain needs real answers. The chapter claim gets
  // rewards and the rewarded chapter; any other path, such as the cut scene call, gets the chapter
  // alone.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const std::string path = r.url.substr(r.url.find("/api"));
    calls.push_back(path);
    if (path == kChapterReward) {
      return ZovTest::FakeHttpClient::Ok(R"({"status":0,"resource_reward":{"credit":100,"metal":500},)"
                                         R"("item_reward":{"11010001":2},"chapter_info":)" +
                                         ChapterJson(2, {{1, 5, 3}}, true) + "}");
    }
    return ZovTest::FakeHttpClient::Ok(R"({"status":0,"chapter_info":)" + ChapterJson(2, {{1, 5, 3}}, true) + "}");
  });
  Tap(popup->buttonReward);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  auto reward = Zov::UI_::GetTopPopup<C::UiPopupChapterReward>();
  ASSERT_TRUE(reward);
  // The amounts are those of the answer (100, 500 and 2), not the table's 20, 300 and 4. Credit
  // comes before metal here, the reverse of the chapter popup's reward area.
  EXPECT_EQ(Icons(reward->VisibleRewardItems()), (V{"110501:100", "110201:500", "11010001:2"}));
  EXPECT_EQ(reward->labelChapterNumber->text(), "2");
  // The group number is the ENDING_SHORTCUT_GROUP of chapter 2's row.
  EXPECT_EQ(reward->EndingShortcutGroup(), 41);
  TakeCalls();
  facts.clear();
  Tap(reward->buttonConfirm);
  // The order counts: the selection is reported first, then the popup closes, and the ending
  // starts only after that.
  EXPECT_EQ(Facts(), (V{"select ChapterReceiveReward:2", "select none", "UiPopupChapterReward:Close", "group 41"}));
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the cut scene is marked only once the ending has run";
  // Calling an empty std::function throws, so the test stops here if the ending group was never
  // run.
  ASSERT_TRUE(groupDone);
  groupDone();
  Settle();
  EXPECT_EQ(TakeCalls(), V{kCutscene});

  // A chapter without an ending only reports.
  groupDone = nullptr;
  // Chapter 9 has no row in the chapter table and so no ending group. Confirming then reports and
  // closes as before, but runs no group and sends no cut scene call.
  auto plain = OpenPopup<C::UiPopupChapterReward>();
  ASSERT_TRUE(plain);
  plain->Set(9, {}, {}, "9");
  facts.clear();
  Tap(plain->buttonConfirm);
  Settle();
  EXPECT_EQ(Facts(), (V{"select ChapterReceiveReward:9", "select none", "UiPopupChapterReward:Close"}));
  EXPECT_FALSE(groupDone);
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace ChapterMissionTest
