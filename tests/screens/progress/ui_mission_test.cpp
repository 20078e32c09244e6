// The main-mission page as a player uses it: the mission-count box and its
// two popups, the recommended mission and the general list, a claim (one at
// a time, and again after a refusal), the move buttons, and the mission
// popup's rewards and claim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/to_localize.h"
#include "data/records/mission_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_content_page.h"
#include "platform/widgets/sprite.h"
#include "support/fake_http_client.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/progress/mission/ui_mission.h"
#include "screens/progress/mission/ui_popup_mission_reward_general.h"
#include "core/ui/template_file.h"
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"
#include "ui/widgets/common/common_fixture.h"

namespace MissionPageTest {
namespace {

using Engine::Ref;
namespace M = Zov::Scene::Ui::Content::Mission;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
namespace Toasts = Zov::Data::Local::ToastMessage;
namespace ToastViews = Zov::Scene::Ui::Content::ToastMessage;
constexpr const char* kGetReward = "/api/user/account/mission/get_reward";
constexpr const char* kExtraReward = "/api/user/account/mission/get_extra_reward";

class MissionPageFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiMission", "UiPopupMissionRewardGeneral", "UiPopupMissionRewardGeneralConfirm",
          "UiPopupMissionRewardGeneralRecieve", "UiIconItem"});
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerMissionState = [](auto&&...) {};
    state.RunShortcut = [this](int32_t type, int32_t value) {
      shortcuts.push_back(std::to_string(type) + ":" + std::to_string(value));
    };
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    savedTrigger = seams.ReportTriggerUI;
    seams.ReportTriggerUI = [this](const std::string& target, bool open) {
      facts.push_back(target + (open ? ":Open" : ":Close"));
    };
    // 1 and 2 recommended (2 sorts first); 10-20 general by SORT; 30 counts
    // minutes in seconds; 40 has resources and a group of two items.
    std::string rows = R"([{"KEY":1,"KIND":1,"SORT":5,"VALUE":10,"SHORT_CUT1":9,"SHORT_CUT_TYPE":1},)"
                       R"({"KEY":2,"KIND":1,"SORT":1,"VALUE":10},)"
                       R"({"KEY":30,"KIND":2,"SORT":50,"CODE":13077,"VALUE":600},)"
                       R"({"KEY":40,"KIND":2,"SORT":60,"VALUE":3,"GET_EXP":0,"RESOURCE2":500,"REWARD":7})";
    for (int key = 10; key <= 20; ++key) {
      rows += R"(,{"KEY":)" + std::to_string(key) + R"(,"KIND":2,"SORT":)" + std::to_string(key) + R"(,"VALUE":5})";
    }
    ASSERT_TRUE(Tables::Manager::mission_main.LoadTable(rows + "]", false));
    ASSERT_TRUE(Tables::Manager::mission_main_extra.LoadTable(
        R"([{"KEY":1,"MISSION_COUNT":10,"REWARD_GROUP":7},{"KEY":2,"MISSION_COUNT":20,"REWARD_GROUP":7}])", false));
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71}])", false));
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(
        R"([{"KEY":71001,"CODE":71,"ITEM":11010001,"NUM":5},{"KEY":71002,"CODE":71,"ITEM":11010001,"NUM":3}])", false));
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101552}])", false));
  }
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = savedTrigger;
    for (auto* table : std::initializer_list<Tables::ITable*>{
             &Tables::Manager::mission_main, &Tables::Manager::mission_main_extra, &Tables::Manager::item_group_reward,
             &Tables::Manager::item_group, &Tables::Manager::item_base}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // The missions (id, current value, flags: 1 in progress, 2 ready) and the counter.
  static void Post(const std::vector<std::tuple<int, int, int>>& missions, int index = 1, int count = 0) {
    auto datas = std::make_shared<P::MissionDatas>();
    for (const auto& [id, value, flags] : missions) {
      P::Mission m;
      m.mission_id = std::to_string(id);
      m.value = value;
      m.flags = flags;
      datas->main_mission.push_back(m);
    }
    datas->main_mission_extra = P::MissionExtra(index, count);
    Zov::Data::Manager::UpdateSourceData({datas});
  }
  // As the HUD's mission button opens it.
  Ref<M::UiMission> OpenPage() {
    auto type = Zov::UI_::FrameClassByName(M::UiMission::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Missions")));
    if (page) page->SetContent(nullptr);
    StepFrames(2);
    return page.As<M::UiMission>();
  }  // The page with a box ready (one item line), and the box's claim popup
  // opened by a tap on it; the calls so far are taken.
  Ref<M::UiPopupMissionRewardGeneralRecieve> OpenReadyBox(Ref<M::UiMission>& page) {
    Post({{2, 1, 1}}, 1, 10);
    page = OpenPage();
    if (!page) return {};
    Tap(page->buttonRewardBox);
    StepFrames(25);
    TakeCalls();
    return Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneralRecieve>();
  }

  static std::vector<Ref<M::UiMissionItem>> Lines(const Ref<M::UiMission>& page) {
    std::vector<Ref<M::UiMissionItem>> lines;
    for (int i = 0; i < page->scrollView->ItemCount(); ++i) {
      auto object = page->scrollView->GetSceneObjectByIndex(i);
      if (auto line = object ? object->GetComponent<M::UiMissionItem>() : Ref<M::UiMissionItem>()) lines.push_back(line);
    }
    return lines;
  }
  static V Ids(const Ref<M::UiMission>& page) {
    V ids;
    for (const auto& m : page->MissionList()) ids.push_back(std::to_string(m->MissionId));
    return ids;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Holds every answer until the test releases it.
  void HoldAnswers() {
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      calls.push_back(r.url.substr(r.url.find("/api")));
      bodies.push_back(ZovTest::WebCallData(r.body));
      return std::nullopt;
    });
  }

  std::function<void(const std::string&, bool)> savedTrigger;
  V shortcuts, facts;
};

TEST_F(MissionPageFixture, TheBoxOpensItsReceivePopupOnceTheCountIsReachedAndItsPreviewBefore) {
  struct Case {
    int count;
    const char* icon;
    bool ready;
  };
  for (const Case& c : {Case{10, "icon_box_open", true}, Case{9, "icon_box_locked", false}}) {
    Post({{2, 1, 1}}, 1, c.count);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->spriteRewardBox->spriteName, c.icon) << c.count;
    EXPECT_EQ(Shown(page->widgetRewardBoxEffect), c.ready);
    EXPECT_EQ(Shown(page->effectRewardBox), c.ready);
    EXPECT_EQ(page->labelComplete->text(), std::to_string(c.count) + "/10");
    EXPECT_EQ(page->progressBarComplete->max(), 10);
    EXPECT_EQ(page->progressBarComplete->value(), c.count);
    Tap(page->buttonRewardBox);
    StepFrames(25);
    if (c.ready) {
      auto popup = Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneralRecieve>();
      ASSERT_TRUE(popup);
      EXPECT_EQ(popup->RewardList().size(), 2u) << "two entries of one item stay two lines";
      popup->Close();
    } else {
      auto popup = Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneralConfirm>();
      ASSERT_TRUE(popup);
      EXPECT_EQ(popup->labelInfo->text(), "Complete 1 more missions to open the reward box.");
      Tap(popup->buttonConfirm);
      EXPECT_FALSE(popup->IsOpened());
    }
    StepFrames(25);
    page->Close();
    StepFrames(3);
  }
  V pageFacts;
  for (const auto& fact : facts) {
    if (fact.rfind("UiMission:", 0) == 0) pageFacts.push_back(fact);
  }
  EXPECT_EQ(pageFacts, (V{"UiMission:Open", "UiMission:Close", "UiMission:Open", "UiMission:Close"}));
}

TEST_F(MissionPageFixture, TheRecommendedLinePrefersAReadyMissionAndShowsEmptyWithoutOne) {
  Post({{10, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->uiMissionItemRecommended->widgetContents));
  EXPECT_TRUE(Shown(page->uiMissionItemRecommended->labelEmpty));
  EXPECT_EQ(page->uiMissionItemRecommended->labelEmpty->text(), "No mission right now.");
  EXPECT_FALSE(Shown(page->uiRecommendedChangeEffect)) << "nothing on the page plays the change effect";

  // Mission 1 sorts after 2 but is ready: it wins. The page follows the store.
  Post({{1, 10, 2}, {2, 3, 1}, {10, 1, 1}});
  StepFrames(2);
  const auto& line = page->uiMissionItemRecommended;
  ASSERT_TRUE(line->ShownMission());
  EXPECT_EQ(line->ShownMission()->MissionId, 1);
  EXPECT_TRUE(Shown(line->widgetContents));
  EXPECT_TRUE(Shown(line->buttonRecieve));
  EXPECT_FALSE(Shown(line->buttonMove));
  EXPECT_EQ(line->labelProgress->text(), "10/10");
  EXPECT_EQ(line->progressBar->value(), line->progressBar->max());
}

// The development server's account with the sample missions, as the running
// client shows them: each line names its mission by its description text
// (its code's group fills in the value), none is left blank.
TEST_F(MissionPageFixture, TheSampleMissionsOfTheDevelopmentServerShowTheirNames) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/assets/tables/mission_main.txt");
  std::stringstream rows;
  rows << in.rdbuf();
  ASSERT_TRUE(Tables::Manager::mission_main.LoadTable(rows.str(), false));
  // The account's missions in assets/devserver (auth_select.json).
  Post({{1001, 1, 2}, {1002, 2, 1}, {1003, 3, 2}, {1004, 4, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  std::vector<Ref<M::UiMissionItem>> lines{page->uiMissionItemRecommended};
  for (const auto& line : Lines(page)) lines.push_back(line);
  V names;
  for (const auto& line : lines) {
    if (line && line->ShownMission() && Shown(line->labelInfo)) names.push_back(line->labelInfo->text());
  }
  EXPECT_EQ(names, (V{"Win 1 battles against pirates", "Build 3 ships at the shipyard",
                      "Gather 5 resources on the galaxy map", "Send 10 scouting fleets"}));
}

TEST_F(MissionPageFixture, TheListShowsEveryReadyMissionThenTheFiveOpenOnesOfLowestSort) {
  // Ready: 20, 12, 15 (store order kept); open: 19 .. 10 but 12 and 15.
  Post({{20, 5, 2}, {19, 1, 1}, {18, 1, 1}, {12, 5, 2}, {17, 1, 1}, {16, 1, 1}, {15, 5, 2}, {14, 1, 1},
        {13, 1, 1}, {11, 1, 1}, {10, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Ids(page), (V{"20", "12", "15", "10", "11", "13", "14", "16"}));
  EXPECT_EQ(page->scrollView->ItemCount(), 8);
  const auto lines = Lines(page);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_TRUE(Shown(lines[0]->buttonRecieve));
  EXPECT_TRUE(Shown(lines[3]->buttonMove));
  EXPECT_EQ(lines[3]->labelProgress->text(), "1/5");
}

// The lines carry buttons and nothing that scrolls: a finger drawn over one
// still scrolls the list, without opening the line; a tap still opens it.
TEST_F(MissionPageFixture, AFingerDrawnOverTheLinesScrollsTheListAndATapStillOpensALine) {
  Post({{20, 5, 2}, {19, 1, 1}, {18, 1, 1}, {12, 5, 2}, {17, 1, 1}, {16, 1, 1}, {15, 5, 2}, {14, 1, 1},
        {13, 1, 1}, {11, 1, 1}, {10, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->scrollView->ItemCount(), 8);
  const auto view = page->scrollView->sceneObject()->GetComponent<Widgets::ScrollView>();
  ASSERT_TRUE(view && view->shouldMove()) << "eight lines overflow the list";
  // The content moves with the view's own object, under its clip.
  const auto scrolled = [&] { return view->transform()->localPosition().y; };
  const float start = scrolled();
  TakeCalls();

  DragFrom(Lines(page).at(2)->transform(), 300);
  StepFrames(120);  // the glide spent
  EXPECT_GT(scrolled(), start + 100.0f) << "the list moved up with the finger";
  EXPECT_FALSE(Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>()) << "a drag opens no line";
  EXPECT_TRUE(TakeCalls().empty());

  Tap(Lines(page).at(3));
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>());
}

// The bottom bar's mission banner opens the page filled, as the main
// frame's banner does: the list is there before any mission changes.
TEST_F(MissionPageFixture, TheBottomBannersMissionButtonOpensTheListFilled) {
  Post({{20, 5, 2}, {10, 1, 1}});
  const auto tmpl = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiBottomMissionShortcut");
  ASSERT_TRUE(tmpl);
  auto object = Engine::ObjectOps::Instantiate(tmpl->Prototype(), Zov::UI_::Controllable()->transform());
  object->SetActive(true);
  auto shortcut = object->GetComponent<Zov::Scene::Ui::Content::UiBottomMissionShortcut>();
  ASSERT_TRUE(shortcut);
  RunFor(1);  // unfolded, its animation over
  Tap(shortcut->buttonInnerMission);
  StepFrames(2);
  auto page = Zov::UI_::GetTopContent<M::UiMission>();
  ASSERT_TRUE(page);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->labelTitle);
  EXPECT_EQ(shell->labelTitle->text(), Zov::Extension::ToLocalize(100926)) << "the page is titled as the banner reads";
  EXPECT_EQ(Ids(page), (V{"20", "10"}));
  EXPECT_EQ(page->scrollView->ItemCount(), 2);
}

TEST_F(MissionPageFixture, AClaimSendsOnceUntilItsAnswerAndWorksAgainAfterARefusal) {
  Post({{10, 5, 2}, {11, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  HoldAnswers();
  auto line = Lines(page).at(0);
  Tap(line->buttonRecieve);
  Tap(line->buttonRecieve);
  ASSERT_EQ(TakeCalls(), V{kGetReward}) << "the second tap waits for the first claim";
  EXPECT_NE(bodies.back().find(R"("mission_id":10)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(page->IsSending());
  // A line tap opens no popup while the claim is on its way.
  Tap(Lines(page).at(1));
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>());

  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":1105})"));
  Settle();
  EXPECT_FALSE(page->IsSending());
  EXPECT_EQ(Ids(page), (V{"10", "11"})) << "a refused claim changes nothing";
  Tap(Lines(page).at(0)->buttonRecieve);
  EXPECT_EQ(TakeCalls(), V{kGetReward}) << "the button works again";
}

// The claim goes under no input lock, so the player may close the page before
// its answer; the page opened again (the same pooled page) claims again.
TEST_F(MissionPageFixture, APageClosedBeforeItsClaimsAnswerClaimsAgainWhenOpenedAgain) {
  Post({{10, 5, 2}, {11, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  HoldAnswers();
  Tap(Lines(page).at(0)->buttonRecieve);
  ASSERT_EQ(TakeCalls(), V{kGetReward});
  page->Close();
  StepFrames(3);
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":1105})"));
  Settle();
  auto again = OpenPage();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->IsSending()) << "the claim of the closed opening is not this opening's";
  TakeCalls();
  Tap(Lines(again).at(0)->buttonRecieve);
  EXPECT_EQ(TakeCalls(), V{kGetReward}) << "the button works in the new opening";
}

TEST_F(MissionPageFixture, MoveButtonsNavigateOrPreviewAndMinutesShowAsMinutes) {
  Post({{1, 3, 1}, {30, 150, 1}, {10, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The recommended mission has a shortcut: its move button runs it.
  EXPECT_EQ(page->uiMissionItemRecommended->labelMove->text(), "Go");
  Tap(page->uiMissionItemRecommended->buttonMove);
  EXPECT_EQ(shortcuts, V{"1:9"});

  auto lines = Lines(page);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->ShownMission()->MissionId, 30);
  EXPECT_EQ(lines[1]->labelProgress->text(), "2/10") << "150 and 600 seconds as minutes";
  // No shortcut: the move button opens the mission's popup instead.
  EXPECT_EQ(lines[0]->labelMove->text(), "Rally status");
  Tap(lines[0]->buttonMove);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Missions") << "a general mission's title";
  EXPECT_TRUE(shortcuts.size() == 1u);
}

TEST_F(MissionPageFixture, TheMissionPopupListsResourcesThenItemsAndClaimsAReadyMission) {
  Post({{2, 1, 1}, {40, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto line = Lines(page).at(0);
  ASSERT_EQ(line->ShownMission()->MissionId, 40);
  Tap(line);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>();
  ASSERT_TRUE(popup);
  using RT = M::UiPopupMissionRewardGeneral::ERewardType;
  const auto& rewards = popup->RewardList();
  ASSERT_EQ(rewards.size(), 3u) << "no exp line for GET_EXP 0";
  EXPECT_EQ(rewards[0].type, RT::metal);
  EXPECT_EQ(rewards[0].value, 500);
  EXPECT_EQ(rewards[1].type, RT::item);
  EXPECT_EQ(rewards[1].key, 11010001);
  EXPECT_EQ(rewards[2].value, 3);
  auto first = popup->scrollView->GetSceneObjectByIndex(0);
  ASSERT_TRUE(first);
  auto resource = first->GetComponent<M::UiPopupMissionRewardGeneralResourceItem>();
  ASSERT_TRUE(resource);
  EXPECT_EQ(resource->labelName->text(), "Metal");
  EXPECT_EQ(resource->labelValue->text(), "500");
  // Not ready: the confirm button only closes.
  EXPECT_TRUE(Shown(popup->buttonConfirm));
  EXPECT_FALSE(Shown(popup->buttonRecieve));
  TakeCalls();
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(TakeCalls().empty());

  // The recommended mission, ready: title 100721 and a claim that closes on success.
  Post({{2, 10, 2}, {40, 1, 1}});
  StepFrames(2);
  Tap(page->uiMissionItemRecommended);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Recommended mission");
  answers[kGetReward] = R"({"status":1105})";
  Tap(popup->buttonRecieve);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kGetReward});
  EXPECT_TRUE(popup->IsOpened()) << "a refused claim keeps the popup";
  answers[kGetReward] = R"({"status":0,"main_mission":[{"mission_id":"40","value":1,"flags":1}]})";
  Tap(popup->buttonRecieve);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(Shown(page->uiMissionItemRecommended->labelEmpty)) << "the page follows the new list";
}

// An entry whose line template is missing gets no line, and each line shows
// the entry it was built for: without the resource line, mission 40's two
// items show as its two lines (5, then 3), not the metal entry and item 5.
TEST_F(MissionPageFixture, AnEntryWithoutItsLineTemplateLeavesTheOtherLinesTheirOwnEntries) {
  Post({{2, 1, 1}, {40, 1, 1}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(Lines(page).at(0));
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonConfirm);
  StepFrames(25);
  popup->resourceTemplate = {};  // a template that lacks its resource line
  Tap(Lines(page).at(0));
  StepFrames(25);
  ASSERT_TRUE(Zov::UI_::GetPopUp<M::UiPopupMissionRewardGeneral>() == popup) << "the same popup, filled again";
  ASSERT_EQ(popup->RewardList().size(), 3u);
  ASSERT_EQ(popup->scrollView->ItemCount(), 2);
  std::vector<std::string> values;
  for (int i = 0; i < 2; ++i) {
    auto object = popup->scrollView->GetSceneObjectByIndex(i);
    ASSERT_TRUE(object) << i;
    auto line = object->GetComponent<M::UiPopupMissionRewardGeneralItem>();
    ASSERT_TRUE(line) << i;
    values.push_back(line->labelValue->text());
  }
  EXPECT_EQ(values, (V{"5", "3"}));
}

TEST_F(MissionPageFixture, TheBoxClaimSumsAnItemInItsToastAndStaysOpenAfterARefusal) {
  Ref<M::UiMission> page;
  auto popup = OpenReadyBox(page);
  ASSERT_TRUE(page && popup);
  answers[kExtraReward] = R"({"status":1105})";
  Tap(popup->buttonRecieve);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kExtraReward});
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_FALSE(Toasts::ToastMessage::GetData<ToastViews::ToastMessageRewardItems::Data>());

  answers[kExtraReward] = R"({"status":0,"reward_info":{},"mission_index":2,"mission_count":10})";
  Tap(popup->buttonRecieve);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  auto toast = Toasts::ToastMessage::GetData<ToastViews::ToastMessageRewardItems::Data>();
  ASSERT_TRUE(toast);
  ASSERT_EQ(toast->RewardItems.size(), 1u) << "one item key, summed";
  EXPECT_EQ(toast->RewardItems[0].item_id, "11010001");
  EXPECT_EQ(toast->RewardItems[0].amount, 8);
  EXPECT_EQ(page->labelComplete->text(), "10/20") << "the next box";
  EXPECT_EQ(page->spriteRewardBox->spriteName, "icon_box_locked");
}

// The box claimed and its popup closed before the answer: the server gives
// the box all the same, and the player is still shown what came.
TEST_F(MissionPageFixture, ABoxAnsweredAfterItsPopupClosedStillShowsWhatCame) {
  Ref<M::UiMission> page;
  auto popup = OpenReadyBox(page);
  ASSERT_TRUE(page && popup);
  unanswered.insert(kExtraReward);
  Tap(popup->buttonRecieve);
  ASSERT_EQ(TakeCalls(), V{kExtraReward});
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  unanswered.clear();
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"reward_info":{},"mission_index":2,"mission_count":10})"));
  Settle();
  auto toast = Toasts::ToastMessage::GetData<ToastViews::ToastMessageRewardItems::Data>();
  ASSERT_TRUE(toast);
  ASSERT_EQ(toast->RewardItems.size(), 1u);
  EXPECT_EQ(toast->RewardItems[0].amount, 8);
}

}  // namespace
}  // namespace MissionPageTest
