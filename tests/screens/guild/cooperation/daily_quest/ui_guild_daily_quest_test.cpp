// The guild's daily quests as a member opens them: the tab the page opens
// on, the boxes placed along each quest's bar by their counts, what a touch
// on a claimed, locked or open box does, the claim of a whole tab, and the
// renewal read one second after the refresh time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "data/tables/item_tables.h"
#include "data/state/base/inventory_targets.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "screens/guild/cooperation/daily_quest/ui_guild_daily_quest.h"
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildDailyQuestTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Q = Zov::Scene::Ui::Content::Guild::GuildDailyQuest;
using Engine::Ref;
using V = std::vector<std::string>;
using BoxState = Q::FrameQuestReward::RewardState;

// The fixed current time in seconds. Every refresh time in these tests is counted from the clock
// synchronized to it.
constexpr int64_t kQuestNow = 1'750'000'000;

// The fixture puts a clock, an effects loader and a quest table in static places that the page
// reads. A test then calls Answer to prepare the server's status reply, OpenPage to show it and
// Rows to read the list, in that order, because the page asks for its status as it opens.
class GuildDailyQuestTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildDailyQuest", "UiPopupRewardAll"});
    // The clock is set before any test calls Answer, which reads it to work out an absolute
    // refresh time.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kQuestNow));
    // The glow comes from the effects bundle, read here from its folder.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([](int, const std::string& name) {
      const std::string path = "effects_prefabs/" + name;
      // A template read from disk is registered under its path first, so that the load on the next
      // line can find it by the same path.
      if (auto t = Vantel::Framework::TemplateFile::LoadTemplate(path)) Engine::TemplateResources::Register(path, t);
      return Engine::TemplateResources::Load(path);
    });
    // 1: five boxes; 2: the first, third and fifth columns empty; 3: a random quest.
    ASSERT_TRUE(Zov::Table::Manager::guild_attendance.LoadTable(
        R"([{"KEY":1,"_NAME":108901,"_DESC":108902,"POINT1":100,"POINT2":300,"POINT3":600,"POINT4":1000,"POINT5":1500,"P1_R1":500,"P2_R1":700},)"
        R"({"KEY":2,"_NAME":108903,"_DESC":108904,"POINT1":0,"POINT2":10,"POINT3":0,"POINT4":40,"POINT5":0,"P2_R2":200},)"
        R"({"KEY":3,"_NAME":108905,"_DESC":108906,"POINT1":50,"POINT2":150,"P1_R3":300}])",
        false));
  }
  void TearDown() override {
    // The quest table, the bundle loader and the data store are all static. Each is put back here,
    // before the base fixture goes down, so that the next test starts from its own data.
    Zov::Table::Manager::guild_attendance.dicData.Clear();
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The status answer: the daily and random progress by key, the boxes taken,
  // the refresh `refreshIn` seconds from now.
  void Answer(const std::string& daily, const std::string& random, const std::string& taken,
              int64_t refreshIn = 3600) {
    // The first argument fills type1, the daily quests, and the second type2, the random ones. The
    // refresh time is fixed when Answer is called, not when the page asks for it, so time run
    // between the two shortens the wait.
    answers["/api/guild/action/coop_mission/status"] =
        R"({"status":0,"coop_mission_info":{"type1":)" + daily + R"(,"type2":)" + random +
        R"(},"coop_mission_status":)" + taken + R"(,"next_refresh_time":)" +
        std::to_string(static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + refreshIn) + "}";
  }
  Ref<Q::UiGuildDailyQuest> OpenPage() {
    // The guild is published on every opening, since a test may have reset the store since the
    // last one.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
    auto page = Zov::UI_::OpenContent<Q::UiGuildDailyQuest>(std::string("Daily tasks"));
    Settle();
    return page;
  }
  // Collects the rows that have a scene object at the time of the call; an index without one is
  // skipped. Call it again after a tab change or a claim, because the list may have been rebuilt.
  static std::vector<Ref<Q::FrameQuestItem>> Rows(const Ref<Q::UiGuildDailyQuest>& page) {
    std::vector<Ref<Q::FrameQuestItem>> rows;
    for (int i = 0; i < page->scrollView->ItemCount(); ++i) {
      if (auto o = page->scrollView->GetSceneObjectByIndex(i)) rows.push_back(o->GetComponent<Q::FrameQuestItem>());
    }
    return rows;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildDailyQuestTest, ThePageOpensOnTheTabWithBoxesToClaim) {
  struct Case {
    const char* daily;
    const char* random;
    Q::UiGuildDailyQuest::Tab tab;
    // The expected look of the claim-all button: grey when the tab the page opened on has no box
    // to claim.
    bool gray;
    const char* explain;
  };
  // Quest 1 opens its first box at 100 and quest 3 at 50. With 50 and 10 nothing is open, so the
  // page falls back to the daily tab with a grey button. With 50 and 60 only the random tab has a
  // box. With 120 and 60 both have one, and the daily tab wins.
  const Case cases[] = {
      {R"({"1":50})", R"({"3":10})", Q::UiGuildDailyQuest::Tab::DailyQuest, true,
       "Tasks the whole guild fills today. Open every box the guild has reached."},
      {R"({"1":50})", R"({"3":60})", Q::UiGuildDailyQuest::Tab::RandomQuest, false,
       "Tasks drawn at random for the guild. Open every box the guild has reached."},
      {R"({"1":120})", R"({"3":60})", Q::UiGuildDailyQuest::Tab::DailyQuest, false,
       "Tasks the whole guild fills today. Open every box the guild has reached."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.daily) + c.random);
    Answer(c.daily, c.random, "[]");
    // Forgets the earlier calls, so that the list compared below is exactly the one status request
    // of this opening.
    TakeCalls();
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(TakeCalls(), V{"/api/guild/action/coop_mission/status"});
    EXPECT_EQ(page->selectTap, c.tab);
    EXPECT_EQ(page->labelExplain->text(), c.explain);
    EXPECT_EQ(page->buttonReceiveAll->grayScaler->isGray(), c.gray);
    // The page is closed and the store emptied, so the next case chooses its tab from its own
    // answer and not from progress kept from this one.
    page->Close();
    StepFrames(3);
    Zov::Data::Manager::Reset();
  }
}

TEST_F(GuildDailyQuestTest, BoxesSitAlongTheBarOnlyWhereAColumnHasACount) {
  // Box places count only the columns that have a count. Quest 2 has none in its first column, so
  // rewarded place 1 is the box at 10 from the second column, not the empty first one.
  Answer(R"({"1":0,"2":10})", R"({"3":0})", R"([{"mission_key":2,"rewarded":[1]}])");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  // Quests 1 and 2 come under type1 and make two rows; quest 3 belongs to the other tab. No box is
  // left to claim on either tab, so the page opens on the daily one.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelTitle->text(), "Gather resources");
  EXPECT_EQ(rows[0]->labelProgressValue->text(), "[FFFFFFFF]0[-]") << "no progress: the white form";
  EXPECT_EQ(rows[1]->labelProgressValue->text(), "[74D3FFFF]10[-]");
  EXPECT_EQ(rows[0]->labelProgressMax->text(), "1,500");

  const auto& boxes = rows[1]->Rewards();
  ASSERT_EQ(boxes.size(), 2u) << "columns 1, 3 and 5 are empty";
  EXPECT_EQ(rows[1]->labelProgressMax->text(), "40") << "the largest count is the bar's end";
  EXPECT_EQ(boxes[0]->labelCount->text(), "10");
  EXPECT_EQ(boxes[0]->State(), BoxState::Empty) << "the first box with a count was taken";
  EXPECT_EQ(boxes[1]->State(), BoxState::Lock);
  // GetPositionByValue gives a distance along the bar, so the bar's own x is added before
  // comparing it with a box's x.
  const float barStart = rows[1]->progressBar->transform()->localPosition().x;
  EXPECT_LT(boxes[0]->transform()->localPosition().x, boxes[1]->transform()->localPosition().x);
  EXPECT_NEAR(boxes[1]->transform()->localPosition().x,
              barStart + rows[1]->progressBar->GetPositionByValue(40.0f), 0.01f)
      << "the last box at the bar's far end";

  // A claimed box ignores touches; a locked one is previewed with a grey claim
  // that asks the server for nothing.
  TakeCalls();
  // The box at 10 is already taken, so the touch must not even open the preview.
  Tap(boxes[0]->buttonReward);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Q::UiPopupRewardAll>());
  Tap(boxes[1]->buttonReward);
  // The popup needs frames to open before it is looked up and its button tapped.
  StepFrames(25);
  auto preview = Zov::UI_::GetPopUp<Q::UiPopupRewardAll>();
  ASSERT_TRUE(preview);
  EXPECT_TRUE(preview->buttonConfirm->grayScaler->isGray());
  // The grey button is tapped all the same: its colour alone would not prove that no request is
  // sent.
  Tap(preview->buttonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
}

TEST_F(GuildDailyQuestTest, AnOpenBoxGlowsAndIsClaimedByItsQuestAndPlace) {
  // Progress 350 reaches the counts 100 and 300 but not 600. Place 1 is already taken, which
  // leaves the second box, index 1, as the only open one.
  Answer(R"({"1":350})", R"({})", R"([{"mission_key":1,"rewarded":[1]}])");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  const auto& boxes = rows[0]->Rewards();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[1]->State(), BoxState::Open);
  EXPECT_TRUE(boxes[1]->IsGlowing());
  EXPECT_FALSE(boxes[0]->IsGlowing());
  // The claim's answer must be in place before the confirm button is tapped. It lists places 1 and
  // 2 as rewarded, which is what turns the second box empty afterwards.
  answers["/api/guild/action/coop_mission/get_reward"] =
      R"({"status":0,"reward_list":{"11010001":2},"coop_mission_status":[{"mission_key":1,"rewarded":[1,2]}]})";
  Tap(boxes[1]->buttonReward);
  StepFrames(25);
  auto preview = Zov::UI_::GetPopUp<Q::UiPopupRewardAll>();
  ASSERT_TRUE(preview);
  // A button without a gray scaler cannot be grey, so a null one passes too.
  EXPECT_TRUE(!preview->buttonConfirm->grayScaler || !preview->buttonConfirm->grayScaler->isGray());
  TakeCalls();
  Tap(preview->buttonConfirm);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/coop_mission/get_reward"});
  // A single claim names its quest by key, sent as a string, and its box by a place counted from
  // 1, so index 1 goes out as mission_point 2.
  EXPECT_NE(bodies.back().find(R"("is_all":false)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("mission_key":"1")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("mission_point":2)"), std::string::npos) << bodies.back();
  // The rows are fetched again because the claim's answer rebuilds them. The earlier boxes
  // reference belongs to the old row and is not read after this.
  rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Rewards()[1]->State(), BoxState::Empty) << "the answer's status rebuilt the row";
  EXPECT_FALSE(rows[0]->Rewards()[1]->IsGlowing());
}

// The glow a player sees: a shown effect under the box's pivot, which the
// pool takes back once the box is hidden.
bool GlowShown(const Ref<Q::FrameQuestReward>& box) {
  // A missing box, a box without a pivot and a hidden box all count as not glowing, so callers
  // need no check of their own.
  if (!box || !box->widgetFxPivot || !box->sceneObject()->activeInHierarchy()) return false;
  const auto pivot = box->widgetFxPivot->transform();
  // An inactive child does not count, so an effect that is still attached but hidden is not taken
  // for a glow.
  for (int i = 0; i < pivot->childCount(); ++i) {
    if (pivot->GetChild(i)->sceneObject()->activeInHierarchy()) return true;
  }
  return false;
}

// A box hidden by a tab change or by the page closing loses its glow to the
// pool; shown open again, it glows again.
TEST_F(GuildDailyQuestTest, AnOpenBoxGlowsAgainAfterTheOtherTabAndAfterAReopening) {
  // Both tabs have something to glow: quest 1 at 350 has its second box open, and quest 3 at 200
  // has passed both of its counts, 50 and 150. The page starts on the daily tab because that one
  // has a box to claim.
  Answer(R"({"1":350})", R"({"3":200})", R"([{"mission_key":1,"rewarded":[1]}])");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->selectTap, Q::UiGuildDailyQuest::Tab::DailyQuest);
  ASSERT_EQ(Rows(page).size(), 1u);
  // Looks at the effect in the scene, not only at the box's own IsGlowing flag, which could stay
  // true after the pool has taken the effect back.
  ASSERT_TRUE(GlowShown(Rows(page)[0]->Rewards()[1]));
  ASSERT_GE(page->tabGroup->Toggles().size(), 2u);
  Tap(page->tabGroup->Toggles()[1]->button);
  StepFrames(3);
  ASSERT_EQ(page->selectTap, Q::UiGuildDailyQuest::Tab::RandomQuest);
  ASSERT_EQ(Rows(page).size(), 1u);
  ASSERT_EQ(Rows(page)[0]->Rewards().size(), 2u);
  for (const auto& box : Rows(page)[0]->Rewards()) EXPECT_TRUE(GlowShown(box)) << "each open box of the other tab";
  Tap(page->tabGroup->Toggles()[0]->button);
  StepFrames(3);
  ASSERT_EQ(page->selectTap, Q::UiGuildDailyQuest::Tab::DailyQuest);
  ASSERT_EQ(Rows(page).size(), 1u);
  EXPECT_TRUE(GlowShown(Rows(page)[0]->Rewards()[1])) << "back on its tab";
  EXPECT_TRUE(Rows(page)[0]->Rewards()[1]->IsGlowing());
  page->Close();
  // Frames run so that the closing takes effect before the page is opened again.
  StepFrames(25);
  page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(Rows(page).size(), 1u);
  EXPECT_TRUE(GlowShown(Rows(page)[0]->Rewards()[1])) << "after a reopening";
  EXPECT_FALSE(GlowShown(Rows(page)[0]->Rewards()[0]));
}

TEST_F(GuildDailyQuestTest, ClaimAllSendsTheTabsKind) {
  // Quest 1 at 50 is short of its first count of 100, while quest 3 at 200 has open boxes, so the
  // page opens on the random tab without a tap.
  Answer(R"({"1":50})", R"({"3":200})", "[]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->selectTap, Q::UiGuildDailyQuest::Tab::RandomQuest);
  TakeCalls();
  Tap(page->buttonReceiveAll);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/coop_mission/get_reward"});
  EXPECT_NE(bodies.back().find(R"("is_all":true)"), std::string::npos) << bodies.back();
  // The kind follows the selected tab: 2 is the random tab, matching type2 in the status answer.
  EXPECT_NE(bodies.back().find(R"("mission_type":2)"), std::string::npos) << bodies.back();
}

TEST_F(GuildDailyQuestTest, TheListIsReadAgainOneSecondAfterItsRefreshTime) {
  // A closed page's countdown is stopped: its refresh time passes unread.
  Answer(R"({"1":50})", R"({})", "[]", 3);
  auto closed = OpenPage();
  ASSERT_TRUE(closed);
  closed->Close();
  StepFrames(3);
  ASSERT_FALSE(closed->IsOpened());
  TakeCalls();
  // Five seconds pass both the refresh time at 3 and the read that an open page would make one
  // second after it.
  RunFor(5.0);
  EXPECT_EQ(TakeCalls(), V{});

  Answer(R"({"1":50})", R"({})", "[]", 5);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The refresh is 5 seconds away, so the read is due at about 6. The runs below stop at about
  // 1.1, 5.6 and 7.6 seconds: the second is past the refresh but before the read, the third is
  // past both.
  RunFor(1.1);
  EXPECT_NE(page->labelTime->text().find("Resets in"), std::string::npos) << page->labelTime->text();
  TakeCalls();
  RunFor(4.5);
  EXPECT_EQ(TakeCalls(), V{}) << "the refresh time has not passed a second ago yet";
  // The new answer must be set before the read happens. Its refresh lies 7,200 seconds ahead, so a
  // little over a second later the countdown has dropped from 2:00 to 1:59.
  Answer(R"({"1":0})", R"({})", "[]", 7200);
  RunFor(2.0);
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/coop_mission/status"});
  Settle();
  RunFor(1.1);
  EXPECT_NE(page->labelTime->text().find("1:59"), std::string::npos) << "counting down from the new time: "
                                                                      << page->labelTime->text();
}

// The reward list: resources first in their own order, then the items by
// key; a row's count is its label, and an item's icon is its picture alone.
TEST_F(GuildDailyQuestTest, TheRewardListPutsResourcesFirstAndCountsInTheLabel) {
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    static std::shared_ptr<Engine::Template> icon;
    // The first template that loads is kept in a static and serves every later name, so all icons
    // share one picture. If nothing loads, the caller gets a null object.
    if (!icon) icon = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return icon ? icon->Prototype() : Ref<Engine::SceneObject>();
  };
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":110101,"CODE":1101},{"KEY":110301,"CODE":1103},{"KEY":300,"CODE":1},{"KEY":500,"CODE":1}])", false));
  auto popup = OpenPopup<Q::UiPopupRewardAll>();
  ASSERT_TRUE(popup);
  Zov::Data::Target::Item first, second;
  first.Id = 500;
  first.Count = 2;
  second.Id = 300;
  second.Count = 1'234;
  // Both lists are passed in the reverse of the expected order, 500 before 300 and gas before
  // mineral, so the popup has to sort them itself. The mineral amount is too large for 32 bits and
  // must reach the label whole.
  popup->SetData(true, {first, second},
                 {{Zov::Data::EResourceType::gas, 7}, {Zov::Data::EResourceType::mineral, 5'000'000'000}});
  StepFrames(3);
  std::vector<Ref<Q::FrameRewardItem>> rows;
  for (const auto& row : popup->scrollView->transform()->GetComponentsInChildren<Q::FrameRewardItem>()) {
    // Rows that exist but are hidden are left out, so the count below is of the rows a player
    // sees.
    if (row->sceneObject()->activeInHierarchy()) rows.push_back(row);
  }
  // The rows are put in the order they appear on screen, highest first, since the order of the
  // children need not match it.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y > b->transform()->position().y;
  });
  ASSERT_EQ(rows.size(), 4u);
  V counts;
  for (const auto& row : rows) counts.push_back(row->labelCount->text());
  EXPECT_EQ(counts, (V{"5,000,000,000", "7", "1,234", "2"})) << "mineral, gas, item 300, item 500";
  // Index 2 is the first item after the two resources, which is item 300.
  auto picture = rows[2]->icon->IconItem();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->ItemKey(), 300);
  // The picture may have no count label, a hidden one or an empty one; only a visible label with
  // text would repeat the row's count.
  EXPECT_FALSE(picture->labelCount && picture->labelCount->sceneObject()->activeInHierarchy() &&
               !picture->labelCount->text().empty())
      << "the count is not drawn twice";
  // TearDown clears the quest table but not this one, so the test empties it itself.
  Zov::Table::Manager::item_base.dicData.Clear();
}

}  // namespace
}  // namespace GuildDailyQuestTest
