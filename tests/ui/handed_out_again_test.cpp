// Frames and rows handed out again for other content while a player uses
// them: what the last content showed or asked for stays with it. The research
// popup sent to another technology by a tap on a condition row, with the
// last technology's gold order still on its way, and routed to the same one
// by a technology change while its order is on its way; the journey war page opened
// again in a grade with fewer reward steps than it has items; the sector
// defence rows filled again after a mission's table row went; the guild
// battle page's defence row handed out again for a battle without
// coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "screens/events/journeywar/ui_journey_war.h"
#include "screens/events/sectordefense/ui_event_sector_defense.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "registry_support.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace HandedOutAgainTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;

// ---- the research popup ----

namespace Lab = Zov::Scene::Ui::Content::Module::Laboratory;
using Lab::Popup::UiPopupLaboratoryResearch;

constexpr const char* kStartPath = "/api/user/account/tech_laboratory/start_research";

class ResearchPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupLaboratoryResearch", "MessageBox", "UiPopupLaboratoryTechList"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'000'000));
    // Group 10's first grade needs group 20's; both cost resources and time,
    // so a gold order asks first.
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1,"PREVIOUS1":2001,"RESOURCES2":100,"TIME":60},
            {"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1},
            {"KEY":2001,"GROUP":20,"GRADE":1,"CATEGORY":1,"RESOURCES2":50,"TIME":30}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    Zov::Data::Manager::Common::Technology()->Initialize();
    auto lab = std::make_shared<P::laboratory_module>();
    lab->module_id = "lab";
    lab->module_type = "laboratory";
    lab->level = 5;
    Zov::Data::Manager::Module::Resister(lab);
    auto stock = std::make_shared<P::Resource>();
    stock->metal.resource_type = "metal";
    stock->metal.normal = 1000;
    stock->gold = 1000;
    Zov::Data::Manager::UpdateSourceData({lab, stock});
    Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  }
  void TearDown() override {
    Zov::GetCoreServices().systemIsOn = nullptr;
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static Zov::Data::TechnologyGroup* Group(int32_t id) {
    return Zov::Data::Manager::Common::Technology()->Groups().Get(id).get();
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
  // A gold order by taps: the button, then the box's gold button.
  void OrderWithGold(const Ref<UiPopupLaboratoryResearch>& popup) {
    Tap(popup->ButtonImmediate);
    Settle();
    auto box = TopBox();
    ASSERT_TRUE(box) << "the gold order asks first";
    Tap(box->buttonGold);
    StepFrames(25);
  }
};

// The order's answer belongs to the technology it was given for: once the
// popup shows another one, the new technology orders on its own, and the old
// answer neither frees nor blocks the new one's button.
TEST_F(ResearchPopupTest, AnOrderHeldForTheLastTechnologyLeavesTheNextOnesOrderAlone) {
  unanswered.insert(kStartPath);
  Lab::UiLaboratory::ControlTechPopup(Group(10));
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<UiPopupLaboratoryResearch>();
  ASSERT_TRUE(popup && popup->IsOpened());
  TakeCalls();
  OrderWithGold(popup);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kStartPath});
  ASSERT_NE(bodies.back().find(R"("research_key":1001)"), std::string::npos) << bodies.back();
  const size_t first = http->Requests().size() - 1;

  // The needed technology's go-to button shows it in the same popup.
  Ref<Lab::Popup::UiLaboratoryConditionItem> needed;
  for (const auto& row : popup->Rows()) {
    if (row->SpriteIconSkill->sceneObject()->activeSelf() && !row->IsFulfilled()) needed = row;
  }
  ASSERT_TRUE(needed) << "group 20's first grade is needed";
  Tap(needed->ButtonShortCut);
  StepFrames(25);
  ASSERT_EQ(Zov::UI_::GetPopUp<UiPopupLaboratoryResearch>(), popup) << "the open popup is given the group";
  ASSERT_EQ(popup->TechGroup, Group(20));

  OrderWithGold(popup);
  // The last technology's answer comes; the new order, queued behind it, goes
  // out and is still on its way.
  http->Respond(first, ZovTest::FakeHttpClient::Ok(R"({"status":0,"research":0})"));
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kStartPath}) << "the new technology's order is its own";
  EXPECT_NE(bodies.back().find(R"("research_key":2001)"), std::string::npos) << bodies.back();
  Tap(popup->ButtonImmediate);
  Settle();
  EXPECT_FALSE(TopBox()) << "the old answer freed the new order's button";
  EXPECT_TRUE(TakeCalls().empty());
}

// A change of the technologies while a gold order is on its way (the list
// read again, another research ended) routes the popup to the technology it
// shows: the order stays that opening's, so the button waits for its answer
// and is freed by it.
TEST_F(ResearchPopupTest, ATechnologyChangeWhileTheOrderIsOnItsWayKeepsTheOrdersGuard) {
  unanswered.insert(kStartPath);
  Lab::UiLaboratory::ControlTechPopup(Group(20));
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<UiPopupLaboratoryResearch>();
  ASSERT_TRUE(popup && popup->IsOpened());
  TakeCalls();
  OrderWithGold(popup);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kStartPath});
  const size_t order = http->Requests().size() - 1;

  const std::vector<int32_t> owned{1001};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
  StepFrames(3);
  ASSERT_EQ(Zov::UI_::GetPopUp<UiPopupLaboratoryResearch>(), popup);
  ASSERT_EQ(popup->TechGroup, Group(20));
  Tap(popup->ButtonImmediate);
  Settle();
  EXPECT_FALSE(TopBox()) << "a second gold order while the first is on its way";

  http->Respond(order, ZovTest::FakeHttpClient::Ok(R"({"status":0,"research":0})"));
  Settle();
  Tap(popup->ButtonImmediate);
  Settle();
  EXPECT_TRUE(TopBox()) << "the order's answer frees the button";
}

// ---- the journey war page ----

namespace JourneyWarTest {

namespace JW = Zov::Scene::Ui::Content::Event::JourneyWar;
namespace T = Zov::Table;

constexpr const char* kGet = "/api/user/event/war_road/get";

// The event as the server sends it, in the grade of `missionGroup`: its
// reward steps are those of the selection code of that grade.
std::string JourneyAnswer(int missionGroup) {
  return R"({"status":0,"user_event_data":{"event_code":108,"event_id":"event-108-1","start_time":1,)"
         R"("end_time":4102444800,"can_participate":1,"mission_group_key":)" +
         std::to_string(missionGroup) +
         R"(,"point":2350,"total_point":4820,"my_grade_rank":12,"my_total_rank":1043,"reward_index":[],"rotate":)" +
         std::to_string(missionGroup) + R"(,"my_rank_list":{}}})";
}

class JourneyWarRewardsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiJourneyWar"});
    // The first grade's selection has a step for each of the page's five
    // reward items, the second's only three.
    ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
        R"([{"KEY":10821,"EVENT_CODE":108,"CODE":102,"POINT1":500,"REWARD_GROUP":201},
            {"KEY":10822,"EVENT_CODE":108,"CODE":102,"POINT1":1500,"REWARD_GROUP":202},
            {"KEY":10823,"EVENT_CODE":108,"CODE":102,"POINT1":3000,"REWARD_GROUP":203},
            {"KEY":10824,"EVENT_CODE":108,"CODE":102,"POINT1":6000,"REWARD_GROUP":204},
            {"KEY":10825,"EVENT_CODE":108,"CODE":102,"POINT1":10000,"REWARD_GROUP":205},
            {"KEY":10831,"EVENT_CODE":108,"CODE":103,"POINT1":700,"REWARD_GROUP":301},
            {"KEY":10832,"EVENT_CODE":108,"CODE":103,"POINT1":2100,"REWARD_GROUP":302},
            {"KEY":10833,"EVENT_CODE":108,"CODE":103,"POINT1":4200,"REWARD_GROUP":303}])",
        false));
  }
  void TearDown() override {
    T::Manager::event_reward_point.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<JW::UiJourneyWar> OpenPage() {
    auto page = Zov::UI_::OpenContent<JW::UiJourneyWar>();
    Settle();
    return page;
  }
  // The points each shown reward step names; "-" for a hidden one.
  static std::vector<std::string> Steps(const Ref<JW::UiJourneyWar>& page) {
    std::vector<std::string> out;
    for (const auto& item : page->uiframeReward) {
      const bool shown = item && item->sceneObject()->activeInHierarchy();
      out.push_back(shown && !item->labelNum.empty() ? item->labelNum[0]->text() : "-");
    }
    return out;
  }
};

// The player reopens the page after reaching the next grade, whose selection
// has fewer steps than the page has items: the items past it show nothing of
// the last grade's steps, and no tap reaches their reward groups.
TEST_F(JourneyWarRewardsTest, AGradeWithFewerStepsShowsNoneOfTheLastGradesPastThem) {
  answers[kGet] = JourneyAnswer(1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->uiframeReward.size(), 5u);
  ASSERT_EQ(Steps(page), (std::vector<std::string>{"500", "1,500", "3,000", "6,000", "10,000"}));

  page->Close();
  Settle();
  answers[kGet] = JourneyAnswer(2);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Steps(page), (std::vector<std::string>{"700", "2,100", "4,200", "-", "-"}));
  for (size_t i = 3; i < page->uiframeReward.size(); ++i) {
    EXPECT_FALSE(page->uiframeReward[i]->button->sceneObject()->activeInHierarchy()) << "item " << i;
  }

  // Back in a grade with five steps, every item shows one again.
  page->Close();
  Settle();
  answers[kGet] = JourneyAnswer(1);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Steps(page), (std::vector<std::string>{"500", "1,500", "3,000", "6,000", "10,000"}));
}

}  // namespace JourneyWarTest

// ---- the sector defence page ----

namespace SectorDefenseTest {

namespace SD = Zov::Scene::Ui::Content::Event::SectorDefense;
constexpr const char* kInfo = "/api/user/period_event/sector_defence/info";

class SectorDefenseRowsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventSectorDefense"});
    ASSERT_TRUE(Zov::Table::Manager::event_sector_defense.LoadTable(
        R"([{"KEY":11,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":1,"MISSION_VALUE":5},
            {"KEY":12,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":2,"MISSION_VALUE":20},
            {"KEY":13,"MISSION_TYPE":1,"_MISSION_DESC":100719,"LIST_ORDER":3,"MISSION_VALUE":40},
            {"KEY":21,"MISSION_TYPE":2,"_MISSION_DESC":100719,"LIST_ORDER":4,"MISSION_VALUE":100}])",
        false));
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    answers[kInfo] = R"({"status":0,"event_info":{"event_code":120,"attack_count":5,"destroy_ship_point":0,)"
                     R"("kill_invader_count":0,"reward_info":{},"status":"proceeding","fleet_type":2,)"
                     R"("next_event_time":)" + std::to_string(now + 90) + "}}";
  }
  void TearDown() override {
    Zov::Table::Manager::event_sector_defense.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // What each shown row shows: its target and progress, and its button.
  static std::vector<std::string> Shown(const Ref<SD::UiEventSectorDefense>& page) {
    std::vector<std::string> out;
    for (const auto& row : page->Rows()) {
      const bool receive = row->buttonReceive->sceneObject()->activeInHierarchy();
      const bool move = row->buttonMove->sceneObject()->activeInHierarchy();
      out.push_back(row->labelGrade->text() + " " + row->labelProgress->text() +
                    (receive ? " receive" : move ? " move" : " none"));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

// Only missions of the table are listed: a mission whose row went (tables
// read again) is not, and the row that showed it, handed out again for
// another mission, keeps neither its progress nor its receive button.
TEST_F(SectorDefenseRowsTest, AMissionWhoseRowWentIsNotListedAndItsRowKeepsNothingOfIt) {
  auto page = Zov::UI_::OpenContent<SD::UiEventSectorDefense>();
  Settle();
  ASSERT_TRUE(page);
  ASSERT_EQ(Shown(page), (std::vector<std::string>{"20 5/20 move", "40 5/40 move", "5 5/5 receive"}));

  UiWidgetsTest::RowTakenAway gone({&Zov::Table::Manager::event_sector_defense, "event_sector_defense", "11"});
  Tap(page->tabs[1]->toggleTabItem);
  Tap(page->tabs[0]->toggleTabItem);
  Settle();
  EXPECT_EQ(Shown(page), (std::vector<std::string>{"20 5/20 move", "40 5/40 move"}));
  for (const auto& row : page->Rows()) {
    ASSERT_TRUE(row->Item());
    EXPECT_NE(row->Item()->KEY, 11);
  }
}

}  // namespace SectorDefenseTest

// ---- the guild battle page ----

namespace GuildBattleTest {

namespace B = Zov::Scene::Ui::Content::Guild::GuildBattle;
using V = std::vector<std::string>;
constexpr int64_t kBattleNow = 1'760'000'000;

// A defence: `destination` the member attacked, `from` the attacker's start;
// either left out when empty.
std::string Defence(const std::string& id, const std::string& destination, const std::string& from) {
  std::string battle = R"({"id":")" + id + R"(","account_id":"acc-1","time_started":)" +
                       std::to_string(kBattleNow - 5) + R"(,"time_complete":)" + std::to_string(kBattleNow + 600);
  if (!destination.empty()) battle += R"(,"destination":)" + destination;
  if (!from.empty()) battle += R"(,"attacker_info":{"start_location":)" + from + R"(,"attacker_nickname":"Rin"})";
  return battle + R"(,"target_info":{"target_type":"station","name":"Me","target_exists":true}})";
}

class GuildBattleRowsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBattle", "UiAssembleStatus", "UiDefenceSupport"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBattleNow));
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                       const std::vector<std::string>& values) {
      if (node == "Zov.Shortcut.Node.SelectFieldPosition" && values.size() >= 2) moves.push_back(values[0] + "," + values[1]);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Board(const std::string& lists) { answers["/api/guild/war/status"] = R"({"status":0,)" + lists + "}"; }
  Ref<B::UiGuildBattle> OpenPage() {
    auto page = Zov::UI_::OpenContent<B::UiGuildBattle>(std::string("Guild battle info"));
    if (page) page->SetContent();
    Settle();
    return page;
  }
  static std::vector<Ref<B::UiGuildBattleDefenceItem>> DefenceRows(const Ref<B::UiGuildBattle>& page) {
    std::vector<Ref<B::UiGuildBattleDefenceItem>> rows;
    for (int i = 0; i < page->scrollviewBattle->ItemCount(); ++i) {
      auto o = page->scrollviewBattle->GetSceneObjectByIndex(i);
      if (auto row = o ? o->GetComponent<B::UiGuildBattleDefenceItem>() : Ref<B::UiGuildBattleDefenceItem>()) {
        rows.push_back(row);
      }
    }
    return rows;
  }
  std::vector<std::string> moves;
};

// Every listed battle carries its record: a gathering the board reports
// without its rally is not listed, and the defence row handed out for a
// battle without coordinates shows none of the last battle's and its zone
// buttons move the map nowhere.
TEST_F(GuildBattleRowsTest, ADefenceRowHandedOutAgainKeepsNoneOfTheLastBattlesCoordinates) {
  Board(R"("defence_list":[)" + Defence("d1", "[40,41]", "[10,11]") + "]");
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->CurrentBattleStatus(), B::UiGuildBattle::BattleStatus::Defense);
  auto rows = DefenceRows(page);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->labelFriendlyCoordinates->text(), "X40 : Y41");
  EXPECT_EQ(rows[0]->labelHostileCoordinates->text(), "X10 : Y11");
  Tap(rows[0]->buttonFriendlyZone);
  Tap(rows[0]->buttonHostileZone);
  EXPECT_EQ(moves, (V{"40,41", "10,11"}));

  page->Close();
  StepFrames(3);
  moves.clear();
  Board(R"("enemy_assemble_wait_list":[{"fleet_info":[]}],"defence_list":[)" + Defence("d2", "", "") + "]");
  page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->CurrentBattleStatus(), B::UiGuildBattle::BattleStatus::Defense);
  ASSERT_EQ(page->DefenceList().size(), 1u) << "the gathering without its rally is not listed";
  rows = DefenceRows(page);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->labelFriendlyCoordinates->text(), "");
  EXPECT_EQ(rows[0]->labelHostileCoordinates->text(), "");
  EXPECT_EQ(rows[0]->labelHostileServerName->text(), "") << "no attacker";
  Tap(rows[0]->buttonFriendlyZone);
  Tap(rows[0]->buttonHostileZone);
  EXPECT_EQ(moves, V{}) << "the zones lead to none of the last battle's cells";
}

}  // namespace GuildBattleTest

}  // namespace
}  // namespace HandedOutAgainTest
