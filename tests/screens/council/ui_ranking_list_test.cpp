// The leaderboard page as the player reads it: the ranked commanders with
// medals for the first three and "N th" below, the player's own row at the
// bottom ("1000+" outside the list, "-" without an entry), another sector's
// list titled with its id and without the own row, a guild ranking offering
// the guild search to a player without a guild, and a smaller list reusing
// the rows of the last without leftovers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/update_viewport_for_safe_area.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "screens/council/ranking/ui_ranking_list.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace RankingListTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace R = Zov::Scene::Ui::Content::Ranking;
using Zov::Extension::ToLocalize;
using SafeAreaViewport = Vantel::Framework::UI::Widget::Utility::UpdateViewportForSafeArea;

class RankingListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiRankingList", "MessageBox", "UiGuildInfo", "UiGuildInfoDetail"});
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 3;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    Engine::Screen::ClearSafeArea();  // a test may have set a tall phone's
    CommonFixture::TearDown();
  }
  static P::RankingUserForce User(int32_t rank, const std::string& name, int64_t force) {
    P::RankingUserForce e;
    e.rank = rank;
    e.account_id = "acc-" + name;
    e.name = name;
    e.force_value = force;
    return e;
  }
  static void PostUsers(int64_t server, int count, std::shared_ptr<P::RankingUserForce> mine) {
    std::vector<P::RankingUserForce> list;
    for (int i = 1; i <= count; ++i) list.push_back(User(i, "P" + std::to_string(i), 10'000'000'000 - i));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RankingInfo<P::RankingUserForce>>(server, list, mine)});
  }
  Ref<R::UiRankingList> Show(const std::shared_ptr<Zov::Data::Target::Ranking::IRanking>& data) {
    auto page = Zov::UI_::OpenContent<R::UiRankingList>(std::string());
    if (page) page->SetData(data, "Power", "", "Attack ranking");
    StepFrames(2);
    return page;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  // Sides (left, top, right, bottom) in the page's space.
  template <class C>
  static std::array<Engine::Vector3, 4> SidesOf(const Ref<R::UiRankingList>& page, const Ref<C>& c) {
    return c->sceneObject()->template GetComponent<Widgets::UiRect>()->GetSides(page->transform());
  }
  static std::array<Engine::Vector3, 4> ClipOf(const Ref<R::UiRankingList>& page) {
    return page->frameRankingList->uiscrollview->panel()->GetSides(page->transform());
  }
  // A tap on another commander's row, whose page the answer does not open:
  // the one call it sent, and that call's body.
  std::string TapTheCommanderRow(const Ref<R::UiFrameRankingUserItem>& row) {
    answers["/api/commander/other_commander/info"] = R"({"status":4})";
    TakeCalls();
    Tap(row->buttonBg);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/other_commander/info"});
    return bodies.empty() ? std::string() : bodies.back();
  }
  // A finger put on the list row nearest the list's middle and moved `dy`
  // screen units up (down when negative), then the list left to settle.
  void Swipe(const Ref<R::UiRankingList>& page, float dy) {
    const auto clip = ClipOf(page);
    const float middle = (clip[1].y + clip[3].y) * 0.5f;
    Ref<Engine::Transform> start;
    float best = 1e9f;
    for (const auto& row : page->frameRankingList->VisibleUserItems()) {
      const float d = std::abs(page->transform()->InverseTransformPoint(row->transform()->position()).y - middle);
      if (d < best) {
        best = d;
        start = row->buttonBg->transform();
      }
    }
    ASSERT_TRUE(start) << "no row to put a finger on";
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(start->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + dy * static_cast<float>(i) / 10.0f));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + dy));
    StepFrames(120);
  }
};

TEST_F(RankingListTest, RanksShowAsMedalsThenNumbersAndTheOwnRowSitsAtTheBottom) {
  PostUsers(3, 25, std::make_shared<P::RankingUserForce>(User(0, "me", 5)));
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  const auto& rows = page->frameRankingList->VisibleUserItems();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(Shown(rows[0]->spriteMedalIcon));
  EXPECT_FALSE(Shown(rows[0]->labelRank));
  EXPECT_EQ(rows[0]->labelRankSuffix->text(), "th") << "every list row's suffix, set as the row is made";
  EXPECT_FALSE(Shown(rows[0]->labelRankSuffix)) << "a medal reads alone, without the number's suffix";
  EXPECT_FALSE(Shown(rows[20]->spriteMedalIcon));
  EXPECT_EQ(rows[20]->labelRank->text(), "21");
  EXPECT_EQ(rows[20]->labelRankSuffix->text(), "th");
  EXPECT_TRUE(Shown(rows[20]->labelRankSuffix));
  EXPECT_EQ(rows[0]->labelValue->text(), "9,999,999,999") << "a 64-bit value with digit groups";
  EXPECT_EQ(page->ShownTitle(), ToLocalize(R::UiRankingList::kTextTitle)) << "the own sector";
  ASSERT_TRUE(Shown(page->uiframeMyUserRanking));
  EXPECT_EQ(page->uiframeMyUserRanking->labelRank->text(), "1000+") << "ranked outside the list";
  EXPECT_FALSE(Shown(page->uiframeMyGuildRanking));
  EXPECT_EQ(page->labelColumnValue->text(), "Power");
  EXPECT_TRUE(Shown(page->labelRankType));
}

TEST_F(RankingListTest, AnotherSectorIsTitledWithItsIdAndHasNoOwnRow) {
  PostUsers(9, 3, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ShownTitle(), ToLocalize(R::UiRankingList::kTextTitle) + "#9");
  EXPECT_FALSE(Shown(page->widgetMyRanking));
}

TEST_F(RankingListTest, WithoutAnEntryTheOwnRowShowsDashes) {
  PostUsers(3, 2, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeMyUserRanking->labelRank->text(), "-");
  EXPECT_EQ(page->uiframeMyUserRanking->labelValue->text(), "-");
}

TEST_F(RankingListTest, AGuildRankingOffersTheGuildSearchToAPlayerWithoutAGuild) {
  std::vector<P::RankingGuildForce> list(2);
  list[0].rank = 1;
  list[0].guild_id = 4;
  list[0].guild_name = "[ff0000]Red";
  list[0].guild_short_name = "RD";
  list[0].master_name = "Boss";
  list[1].rank = 2;
  list[1].guild_id = 5;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::RankingInfo<P::RankingGuildForce>>(3, list, nullptr)});
  auto page = Show(Zov::Data::Manager::Ranking::GuildForce());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->frameRankingList->VisibleGuildItems().size(), 2u);
  EXPECT_TRUE(page->frameRankingList->VisibleUserItems().empty());
  EXPECT_TRUE(Shown(page->uiframeGuildJoin));
  EXPECT_FALSE(Shown(page->uiframeMyGuildRanking));
  const std::string name = page->frameRankingList->VisibleGuildItems()[0]->labelNickname->text();
  EXPECT_EQ(name.rfind("[[]RD][[]ff0000]Red\n", 0), 0u) << "a guild's name is shown as typed: " << name;
}

// A row of another sector's ranking asks for that sector's guild or
// commander, and the guild's page shows the guild the answer brought.
TEST_F(RankingListTest, ARowOfAnotherSectorAsksForThatSectorsGuildOrCommander) {
  std::vector<P::RankingGuildForce> guilds(1);
  guilds[0].rank = 1;
  guilds[0].guild_id = 4;
  guilds[0].guild_name = "Red";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RankingInfo<P::RankingGuildForce>>(9, guilds, nullptr)});
  auto page = Show(Zov::Data::Manager::Ranking::GuildForce());
  ASSERT_TRUE(page);
  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":4,"server_id":9,"guild_name":"Red","short_name":"RD"}})";
  TakeCalls();
  Tap(page->frameRankingList->VisibleGuildItems().at(0)->buttonBg);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/info"});
  EXPECT_NE(bodies.back().find(R"("server_id":9)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("target_guild_id":4)"), std::string::npos) << bodies.back();
  auto info = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::UiGuildInfo>();
  ASSERT_TRUE(info && info->IsOpened());
  ASSERT_TRUE(info->Detail() && info->Detail()->GuildData()) << "the page is given the guild, not left empty";
  EXPECT_EQ(info->Detail()->GuildData()->guild_id, 4);
  info->Close();
  StepFrames(25);

  PostUsers(9, 2, nullptr);
  page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  answers["/api/commander/other_commander/info"] = R"({"status":4})";
  TakeCalls();
  Tap(page->frameRankingList->VisibleUserItems().at(1)->buttonBg);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-P2")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("server_id":9)"), std::string::npos) << "the ranked sector: " << bodies.back();
}

// A guild row refilled for another guild while its tap's answer is on its
// way: the late answer opens nothing (the row stands for another guild now),
// and the row's tap asks for the guild it shows.
TEST_F(RankingListTest, ARowRefilledForAnotherGuildLeavesTheLastGuildsAnswerAndAsksForItsOwn) {
  const auto post = [](int32_t id, const std::string& name) {
    std::vector<P::RankingGuildForce> guilds(1);
    guilds[0].rank = 1;
    guilds[0].guild_id = id;
    guilds[0].guild_name = name;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RankingInfo<P::RankingGuildForce>>(9, guilds, nullptr)});
  };
  post(4, "Red");
  auto page = Show(Zov::Data::Manager::Ranking::GuildForce());
  ASSERT_TRUE(page);
  TakeCalls();
  unanswered.insert("/api/guild/info");
  const auto row = page->frameRankingList->VisibleGuildItems().at(0);
  Tap(row->buttonBg);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/info"});
  const size_t held = http->Requests().size() - 1;

  // The list shows another guild in the same row before the answer comes.
  post(5, "Blue");
  page->SetData(Zov::Data::Manager::Ranking::GuildForce(), "Power", "", "Attack ranking");
  StepFrames(2);
  ASSERT_EQ(page->frameRankingList->VisibleGuildItems().at(0), row) << "the row handed out again";
  EXPECT_NE(row->labelNickname->text().find("Blue"), std::string::npos) << row->labelNickname->text();
  EXPECT_EQ(row->labelNickname->text().find("Red"), std::string::npos) << row->labelNickname->text();
  http->Respond(held, ZovTest::FakeHttpClient::Ok(
                          R"({"status":0,"guild":{"guild_id":4,"server_id":9,"guild_name":"Red","short_name":"RD"}})"));
  Settle();
  StepFrames(25);
  auto info = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::UiGuildInfo>();
  EXPECT_FALSE(info && info->IsOpened()) << "the last guild's page opened over the list";

  unanswered.clear();
  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":5,"server_id":9,"guild_name":"Blue","short_name":"BL"}})";
  Tap(row->buttonBg);
  Settle();
  StepFrames(25);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/info"});
  EXPECT_NE(bodies.back().find(R"("target_guild_id":5)"), std::string::npos) << bodies.back();
  info = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::UiGuildInfo>();
  ASSERT_TRUE(info && info->IsOpened());
  ASSERT_TRUE(info->Detail() && info->Detail()->GuildData());
  EXPECT_EQ(info->Detail()->GuildData()->guild_id, 5);
}

TEST_F(RankingListTest, ASmallerListReusesTheRowsWithoutLeftovers) {
  PostUsers(3, 12, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->frameRankingList->VisibleUserItems().size(), 12u);
  page->Close();
  StepFrames(2);
  PostUsers(3, 4, nullptr);
  page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  const auto& rows = page->frameRankingList->VisibleUserItems();
  ASSERT_EQ(rows.size(), 4u);
  int shownRows = 0;
  for (const auto& row : Engine::FindObjectsOfType<R::UiFrameRankingUserItem>()) {
    if (row->sceneObject()->activeInHierarchy()) ++shownRows;
  }
  EXPECT_EQ(shownRows, 4) << "no row of the longer list stays on show";
  EXPECT_EQ(rows[3]->labelRank->text(), "4");
}

// The list reaches from under the captions (108 below the page's top with
// the ranking type line, 68 without) down to the bottom area (the own row in
// the player's own sector, the bottom button when the page has one), which
// starts where the list ends; the scroll view clips to the same area.
TEST_F(RankingListTest, TheListsAreaLeavesRoomForTheTypeLineTheOwnRowAndTheBottomButton) {
  struct Case {
    const char* what;
    int64_t server;
    std::string typeName;
    bool button;
    int top;
    bool ownRow;
  };
  const Case cases[] = {
      {"own sector, a type line, no button", 3, "Attack ranking", false, -108, true},
      {"own sector, no type line, a button", 3, "", true, -68, true},
      {"another sector, a type line, no button", 9, "Attack ranking", false, -108, false},
      {"another sector, no type line, a button", 9, "", true, -68, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PostUsers(c.server, 12, nullptr);
    auto page = Zov::UI_::OpenContent<R::UiRankingList>(std::string());
    ASSERT_TRUE(page);
    std::function<void()> onBottom;
    if (c.button) onBottom = [] {};
    page->SetData(Zov::Data::Manager::Ranking::UserForce(), "Power", "", c.typeName, "Go", onBottom);
    StepFrames(2);
    ASSERT_EQ(Shown(page->widgetMyRanking), c.ownRow);
    ASSERT_EQ(Shown(page->widgetBottomButton), c.button);
    const auto frame = page->transform()->Find("bg");
    ASSERT_TRUE(frame) << "the page's frame";
    const auto frameSides = frame->sceneObject()->GetComponent<Widgets::Widget>()->GetSides(page->transform());
    const auto list = page->frameRankingList->ListWidget();
    ASSERT_TRUE(list);
    const auto listSides = list->GetSides(page->transform());
    const float bottom = static_cast<float>((c.ownRow ? page->widgetMyRanking->height() : 0) +
                                            (c.button ? page->widgetBottomButton->height() : 0));
    EXPECT_NEAR(listSides[1].y, frameSides[1].y + static_cast<float>(c.top), 0.5f) << "the list's top";
    EXPECT_NEAR(listSides[3].y, frameSides[3].y + bottom, 0.5f) << "the list's bottom";
    EXPECT_GE(SidesOf(page, page->labelColumnValue)[3].y, listSides[1].y) << "the captions stand above the list";
    const auto clip = ClipOf(page);
    EXPECT_NEAR(clip[1].y, listSides[1].y, 0.5f) << "the clip region's top";
    EXPECT_NEAR(clip[3].y, listSides[3].y, 0.5f) << "the clip region's bottom";
    const auto& rows = page->frameRankingList->VisibleUserItems();
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(SidesOf(page, rows.front())[1].y, listSides[1].y, 0.5f) << "the first row at the list's top";
    if (c.ownRow) {
      EXPECT_NEAR(SidesOf(page, page->widgetMyRanking)[1].y, listSides[3].y, 0.5f) << "the own row under the list";
    } else if (c.button) {
      EXPECT_NEAR(SidesOf(page, page->widgetBottomButton)[1].y, listSides[3].y, 0.5f) << "the button under the list";
    }
    page->Close();
    StepFrames(2);
  }
}

// A long leaderboard of another sector is read by dragging it with a finger:
// its last commander comes into view and a tap on that row asks for that
// commander of that sector.
TEST_F(RankingListTest, ALongLeaderboardScrollsUnderAFingerToItsLastCommander) {
  PostUsers(9, 60, nullptr);
  auto page = Show(Zov::Data::Manager::Ranking::UserForce());
  ASSERT_TRUE(page);
  const auto& rows = page->frameRankingList->VisibleUserItems();
  ASSERT_EQ(rows.size(), 60u);
  auto insideClip = [&](const Ref<R::UiFrameRankingUserItem>& row) {
    const auto clip = ClipOf(page);
    const auto s = SidesOf(page, row->buttonBg);
    return s[1].y <= clip[1].y + 0.5f && s[3].y >= clip[3].y - 0.5f;
  };
  ASSERT_TRUE(insideClip(rows.front()));
  ASSERT_FALSE(insideClip(rows.back())) << "the last row starts out of view";
  const float firstTop = SidesOf(page, rows.front())[1].y;

  Swipe(page, -300.0f);
  EXPECT_NEAR(SidesOf(page, rows.front())[1].y, firstTop, 1.0f) << "pulled down from its start, it springs back";

  for (int i = 0; i < 30 && !insideClip(rows.back()); ++i) Swipe(page, 600.0f);
  ASSERT_TRUE(insideClip(rows.back())) << "the fingers brought the last row into view";
  EXPECT_FALSE(insideClip(rows.front())) << "the first row went out of view";
  EXPECT_NEAR(SidesOf(page, rows.back())[3].y, ClipOf(page)[3].y, 2.0f) << "the list stops at its end";

  const std::string body = TapTheCommanderRow(rows.back());
  EXPECT_NE(body.find(R"("target_account_id":"acc-P60")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("server_id":9)"), std::string::npos) << "the ranked sector: " << body;
}

// On a phone's screen and on a tall one with a notch and a home bar, the
// leaderboard runs down to the bottom of what the screen shows: the own row
// sits at the safe area's bottom right under the list, the rows start at the
// list's top though the page is fitted to the screen after it was filled, and
// a finger brings the last commander above the own row, where a tap reaches
// that row, and a tap on the own row at the bottom reaches it.
TEST_F(RankingListTest, OnEveryScreenTheListRunsDownToTheOwnRowAtTheBottomAndItsLastRowIsReached) {
  struct Size {
    int width, height;
    Engine::Rect safe;
  };
  const Size sizes[] = {{720, 1280, {0, 0, 720, 1280}}, {1080, 2340, {0, 102, 1080, 2340 - 102 - 132}}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Engine::Screen::SetResolution(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safe);
    // The UI camera keeps to the safe area, as the client's root camera
    // does, taking it when it is enabled.
    const auto camera = Zov::UI_::Root()->UiCamera;
    if (!camera->GetComponent<SafeAreaViewport>()) camera->sceneObject()->AddComponent<SafeAreaViewport>();
    camera->sceneObject()->SetActive(false);
    camera->sceneObject()->SetActive(true);
    StepFrames(2);
    PostUsers(3, 40, std::make_shared<P::RankingUserForce>(User(1, "P1", 1)));
    auto page = Show(Zov::Data::Manager::Ranking::UserForce());
    ASSERT_TRUE(page);
    const auto screenY = [&](const Engine::Vector3& p) { return camera->WorldToScreenPoint(p).y; };
    const auto& rows = page->frameRankingList->VisibleUserItems();
    ASSERT_EQ(rows.size(), 40u);
    const auto list = page->frameRankingList->ListWidget()->GetSides(page->transform());
    EXPECT_NEAR(SidesOf(page, rows.front())[1].y, list[1].y, 0.5f) << "the first row at the list's top";
    EXPECT_NEAR(ClipOf(page)[3].y, list[3].y, 0.5f) << "the list clips down to its bottom";
    ASSERT_TRUE(Shown(page->uiframeMyUserRanking));
    EXPECT_NEAR(SidesOf(page, page->widgetMyRanking)[1].y, list[3].y, 0.5f) << "the own row right under the list";
    const float ownBottom = screenY(page->uiframeMyUserRanking->GetComponent<Widgets::Widget>()->worldCorners()[0]);
    const float slack = 4.0f * static_cast<float>(size.height) / 1280.0f;
    EXPECT_NEAR(ownBottom, size.safe.y, slack) << "the own row at the bottom of the safe area";

    for (int i = 0; i < 30 && SidesOf(page, rows.back())[3].y < ClipOf(page)[3].y - 0.5f; ++i) Swipe(page, 600.0f);
    const auto last = SidesOf(page, rows.back());
    EXPECT_NEAR(last[3].y, ClipOf(page)[3].y, 2.0f) << "the list dragged to its end shows its last row whole";
    EXPECT_LE(last[1].y, ClipOf(page)[1].y);
    EXPECT_GE(last[3].y, SidesOf(page, page->widgetMyRanking)[1].y - 2.0f) << "the last row above the own row";

    const std::string body = TapTheCommanderRow(rows.back());
    EXPECT_NE(body.find(R"("target_account_id":"acc-P40")"), std::string::npos) << body;

    // The own row takes the tap at its place on the screen: the player leads
    // the list, so the view goes back to its start.
    TakeCalls();
    Tap(page->uiframeMyUserRanking);
    StepFrames(150);
    EXPECT_TRUE(TakeCalls().empty());
    const float soft = page->frameRankingList->uiscrollview->panel()->clipSoftness.y + 1.0f;
    EXPECT_NEAR(SidesOf(page, rows.front())[1].y, ClipOf(page)[1].y, soft) << "the tap brought the player's row back";
    page->Close();
    StepFrames(2);
  }
}

// A tap on the own row brings the player's entry to the middle of the list
// from wherever a finger left the list, and no further than the list's ends;
// an entry outside the list leaves the view where it is. The tap sends no call.
TEST_F(RankingListTest, TappingTheOwnRowBringsTheEntryToTheListsMiddleWithinItsEnds) {
  enum class Lands { Centre, LastAtBottomEdge, FirstAtTopEdge, Stays };
  struct Case {
    const char* what;
    int32_t myRank;
    int swipes;  // finger strokes up the list before the tap
    Lands lands;
  };
  const Case cases[] = {
      {"a middle row, the list dragged to its end", 13, 4, Lands::Centre},
      {"the last row, the list at its start", 25, 0, Lands::LastAtBottomEdge},
      {"the second row, the list dragged to its end", 2, 4, Lands::FirstAtTopEdge},
      {"an entry outside the list, the list dragged", 0, 1, Lands::Stays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PostUsers(3, 25, std::make_shared<P::RankingUserForce>(
                         c.myRank > 0 ? User(c.myRank, "P" + std::to_string(c.myRank), 1) : User(0, "me", 5)));
    auto page = Show(Zov::Data::Manager::Ranking::UserForce());
    ASSERT_TRUE(page);
    const auto& rows = page->frameRankingList->VisibleUserItems();
    ASSERT_EQ(rows.size(), 25u);
    for (int i = 0; i < c.swipes; ++i) Swipe(page, 600.0f);
    const auto clip = ClipOf(page);
    const float clipMiddle = (clip[1].y + clip[3].y) * 0.5f;
    // Held within its ends, the list may stop inside the clip's soft edge.
    const float soft = page->frameRankingList->uiscrollview->panel()->clipSoftness.y + 1.0f;
    const float firstTopBefore = SidesOf(page, rows.front())[1].y;
    if (c.swipes > 0) {
      ASSERT_GT(firstTopBefore, clip[1].y + 100.0f) << "the finger moved the list";
    }
    if (c.lands == Lands::Centre) {
      const auto s = SidesOf(page, rows[c.myRank - 1]);
      ASSERT_GT(std::abs((s[1].y + s[3].y) * 0.5f - clipMiddle), 100.0f) << "the entry starts away from the middle";
    }

    TakeCalls();
    Tap(page->uiframeMyUserRanking);
    StepFrames(150);
    EXPECT_TRUE(TakeCalls().empty());

    switch (c.lands) {
      case Lands::Centre: {
        const auto s = SidesOf(page, rows[c.myRank - 1]);
        EXPECT_NEAR((s[1].y + s[3].y) * 0.5f, clipMiddle, 1.0f) << "the entry stands in the middle";
        break;
      }
      case Lands::LastAtBottomEdge:
        EXPECT_NEAR(SidesOf(page, rows.back())[3].y, clip[3].y, soft) << "the list's end stops at the bottom edge";
        break;
      case Lands::FirstAtTopEdge:
        EXPECT_NEAR(SidesOf(page, rows.front())[1].y, clip[1].y, soft) << "the list's start stops at the top edge";
        break;
      case Lands::Stays:
        EXPECT_NEAR(SidesOf(page, rows.front())[1].y, firstTopBefore, 0.5f) << "the view did not move";
        break;
    }
    page->Close();
    StepFrames(2);
  }
}

}  // namespace
}  // namespace RankingListTest
