// The point strip from its template: a reward per row of the event's
// reward-point code with its state from the player's points and taken keys
// (the sector strip also needs the sector's points), the arrows, the mission
// lines, a reused strip hiding its surplus rewards, and what a tap on each
// state does (only a ready sector reward is claimed).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/reward_preview_fake.h"
#include "screens/events/slot/event_reward_item.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/reports/mail_war_detail_keys.h"
#include "ui/widgets/common/common_fixture.h"

namespace PointItemSlotTest {
namespace {

namespace T = Zov::Table;
namespace Items = Zov::Scene::Ui::Content::Event::Slot::Items;
using Engine::Ref;
using State = Items::EventRewardItem::eState;

class PointItemSlotTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFramePointItemSlot", "UiFrameSectortPointItem"}, Built());
    // Code 7 holds three rewards (one of another code between them); code 8
    // one; the sector rows are in POINT2 order, not POINT1 order.
    ASSERT_TRUE(T::Manager::event_reward_point.LoadTable(
        R"([{"KEY":11,"EVENT_CODE":108,"CODE":7,"POINT1":100,"POINT2":0},
            {"KEY":12,"EVENT_CODE":108,"CODE":7,"POINT1":300,"POINT2":0},
            {"KEY":99,"EVENT_CODE":108,"CODE":8,"POINT1":200,"POINT2":0},
            {"KEY":13,"EVENT_CODE":108,"CODE":7,"POINT1":600,"POINT2":0},
            {"KEY":21,"EVENT_CODE":109,"CODE":5,"POINT1":50,"POINT2":2000000000,"REWARD_GROUP":77},
            {"KEY":22,"EVENT_CODE":109,"CODE":5,"POINT1":10,"POINT2":1000,"REWARD_GROUP":78}])",
        false));
    ASSERT_TRUE(T::Manager::event_mission_group.LoadTable(R"([{"KEY":3,"MISSION_CODE":15001}])", false));
    ASSERT_TRUE(T::Manager::event_get_point.LoadTable(
        R"([{"KEY":1,"EVENT_CODE":108,"MISSION_CODE":15001,"POINT":5,"_DESC2":100612},
            {"KEY":2,"EVENT_CODE":108,"MISSION_CODE":15002,"POINT":7,"_DESC2":100612},
            {"KEY":3,"EVENT_CODE":108,"MISSION_CODE":15001,"POINT":0,"_DESC2":100613}])",
        false));
  }
  // Frames built in code beside the strips' templates.
  virtual std::vector<std::shared_ptr<Engine::Template>> Built() { return {}; }
  void TearDown() override {
    T::Manager::event_reward_point.dicData.Clear();
    T::Manager::event_mission_group.dicData.Clear();
    T::Manager::event_get_point.dicData.Clear();
    CommonFixture::TearDown();
  }
  static std::vector<State> States(const Ref<Items::UiFramePointItemSlot>& slot) {
    std::vector<State> out;
    for (const auto& r : slot->Rewards()) out.push_back(r->State());
    return out;
  }
  static std::vector<int32_t> Keys(const Ref<Items::UiFramePointItemSlot>& slot) {
    std::vector<int32_t> out;
    for (const auto& r : slot->Rewards()) out.push_back(r->TableRow()->KEY);
    return out;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData> Journey(int32_t point,
                                                                                     std::vector<int32_t> taken) {
    auto info = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
    info->event_code = 108;
    info->reward_point_code = 7;
    info->mission_group_key = 3;
    info->point = point;
    info->reward_index = std::move(taken);
    return info;
  }
};

TEST_F(PointItemSlotTest, AJourneyRewardIsReadyFromItsPointsAndTakenWhenItsKeyIsListed) {
  auto slot = mode->OpenUiFrame<Items::UiFramePointItemSlot>(false);
  ASSERT_TRUE(slot);
  const struct {
    int32_t point;
    std::vector<int32_t> taken;
    std::vector<State> states;
  } cases[] = {
      {99, {}, {State::Disable, State::Disable, State::Disable}},
      {100, {}, {State::Enable, State::Disable, State::Disable}},  // exactly the threshold
      {300, {11}, {State::Complete, State::Enable, State::Disable}},
      {5000, {11, 12, 13}, {State::Complete, State::Complete, State::Complete}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    slot->Set(Journey(c.point, c.taken));
    EXPECT_EQ(Keys(slot), (std::vector<int32_t>{11, 12, 13})) << "the rows of the reward-point code, by POINT1";
    EXPECT_EQ(States(slot), c.states);
  }
  auto rewards = slot->Rewards();
  EXPECT_TRUE(Shown(rewards[0]->next_arrow));
  EXPECT_TRUE(Shown(rewards[1]->next_arrow));
  EXPECT_FALSE(Shown(rewards[2]->next_arrow)) << "the last reward has no arrow";
  EXPECT_EQ(slot->labelTitle->text(), Zov::Extension::ToLocalize(101548));

  // The missions of the group's mission code, in table order.
  auto lines = slot->Missions();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->labelValue->text(), "+5");
  EXPECT_EQ(lines[1]->labelValue->text(), "0");
  EXPECT_TRUE(Shown(lines[0]->labelValue));
  EXPECT_TRUE(Shown(lines[0]->labelTitle)) << lines[0]->labelTitle->text();

  // Another code with one reward: the spare boxes are hidden, kept for later.
  auto other = Journey(0, {});
  other->reward_point_code = 8;
  slot->Set(other);
  EXPECT_EQ(Keys(slot), std::vector<int32_t>{99});
  size_t shown = 0;
  for (int i = 0; i < slot->tableReward->transform()->childCount(); ++i) {
    shown += slot->tableReward->transform()->GetChild(i)->sceneObject()->activeSelf();
  }
  EXPECT_EQ(shown, 1u);
  EXPECT_FALSE(Shown(slot->Rewards()[0]->next_arrow));
}

TEST_F(PointItemSlotTest, TapsOnJourneyRewardsSendNothingAndItsHelpExplainsThePoints) {
  auto slot = mode->OpenUiFrame<Items::UiFramePointItemSlot>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  slot->Set(Journey(300, {11}));
  for (const auto& reward : slot->Rewards()) Tap(reward->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the journey strip never claims";
  Tap(slot->buttonHelp);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{Zov::Extension::ToLocalize(100623)});
}

TEST_F(PointItemSlotTest, ASectorRewardNeedsTheSectorPointsTooAndOnlyAReadyOneIsClaimed) {
  auto slot = mode->OpenUiFrame<Items::UiFrameSectortPointItem>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  auto info = std::make_shared<Zov::Data::Target::EventStructureForSectorData>();
  info->event_code = 109;
  info->reward_point_code = 5;
  info->point = 60;
  info->sector_point = 1500;
  slot->Set(info);
  // By POINT2: row 22 (1,000) then row 21 (2,000,000,000, not reached).
  EXPECT_EQ(Keys(slot), (std::vector<int32_t>{22, 21}));
  EXPECT_EQ(States(slot), (std::vector<State>{State::Enable, State::Disable}))
      << "enough personal points, but the sector's fall short of the second";
  EXPECT_EQ(slot->labelSectorTitle->text(), Zov::Extension::ToLocalize(100625));
  Tap(slot->Rewards()[1]->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "an unreached reward previews, it is not claimed";

  Tap(slot->Rewards()[0]->button);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/event/sector/reward"});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","point_reward_key":"22"})");

  // Past 2^31 the sector's total is still compared and shown whole.
  info->reward_index = {22};
  info->sector_point = 3000000000;
  slot->Set(info);
  EXPECT_EQ(States(slot), (std::vector<State>{State::Complete, State::Enable}));
  EXPECT_EQ(slot->labelSectorPoint->text(), "3,000,000,000");
  Tap(slot->Rewards()[0]->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a taken reward is not claimed again";
}

TEST_F(PointItemSlotTest, ASectorStripWithAnAutoHeightGrowsWithItsMissionLinesAndKeepsThemWithoutAGroup) {
  auto slot = mode->OpenUiFrame<Items::UiFrameSectortPointItem>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  // The strip's own box sized by the lines of the mission table: 100 plus
  // one line's height and padding per line.
  auto box = slot->sceneObject()->GetComponent<Widgets::Widget>();
  ASSERT_TRUE(box && slot->missionTemplate && slot->tableMission);
  auto sizer = slot->sceneObject()->AddComponent<Zov::Scene::Ui::Content::Mail::PopupWarDetail::UiMailAutoHeight>();
  sizer->Baseheight = 100;
  sizer->ASlot.widget = box;
  sizer->SampleUiWidget = slot->missionTemplate->GetComponent<Widgets::Widget>();
  sizer->_Table = slot->tableMission;
  ASSERT_TRUE(sizer->SampleUiWidget);
  slot->autoHeight = sizer;
  const float line = static_cast<float>(sizer->SampleUiWidget->height()) + slot->tableMission->padding.y;

  auto info = std::make_shared<Zov::Data::Target::EventStructureForSectorData>();
  info->event_code = 108;  // the sample missions' event
  info->reward_point_code = 5;
  info->mission_group_key = 3;
  slot->Set(info);
  ASSERT_EQ(slot->Missions().size(), 2u);
  EXPECT_EQ(slot->ItemLists().size(), 2u);
  EXPECT_FLOAT_EQ(sizer->Height(), 100 + 2 * line) << "two lines";
  EXPECT_EQ(box->height(), static_cast<int>(100 + 2 * line));

  // Mission code 15002 has one line: the box shrinks with it.
  ASSERT_TRUE(T::Manager::event_mission_group.LoadTable(R"([{"KEY":3,"MISSION_CODE":15002}])", false));
  slot->Set(info);
  ASSERT_EQ(slot->Missions().size(), 1u);
  EXPECT_FLOAT_EQ(sizer->Height(), 100 + line) << "one line";

  // Without a mission group row the lines, and so the box, stay as they are.
  info->mission_group_key = 404;
  slot->Set(info);
  EXPECT_EQ(slot->Missions().size(), 1u);
  EXPECT_FLOAT_EQ(sizer->Height(), 100 + line);
}

// The sector strip with the reward centre's sector preview on hand.
class SectorPreviewTest : public PointItemSlotTest {
 protected:
  void SetUp() override {
    (void)EventsTest::kRewardPreviewFakeTypes;
    EventsTest::SectorPreviewFake::received.clear();
    PointItemSlotTest::SetUp();
  }
  std::vector<std::shared_ptr<Engine::Template>> Built() override {
    return {UiFacadeTest::Frame<EventsTest::SectorPreviewFake>("UiEventRewardGroupInfoPopupSector")};
  }
};

TEST_F(SectorPreviewTest, ALockedSectorRewardPreviewsBothThresholdsAgainstThePlayersAndTheSectorsPoints) {
  auto slot = mode->OpenUiFrame<Items::UiFrameSectortPointItem>(false);
  ASSERT_TRUE(slot);
  StepFrames(2);
  const std::string captions = Zov::Extension::ToLocalize(101548) + "||" + Zov::Extension::ToLocalize(100612) +
                               "|" + Zov::Extension::ToLocalize(100625);
  // Row 21 needs 50 personal and 2,000,000,000 sector points; it stays
  // locked when either falls short, and shows both totals as they are.
  const struct {
    int32_t point;
    int64_t sectorPoint;
    std::string values;
  } cases[] = {
      {60, 1500, "77,60,50,1500,2000000000"},                  // the sector falls short
      {40, 2500000000, "77,40,50,2500000000,2000000000"},      // the player does; the sector's total past 2^31
      {0, 0, "77,0,50,0,2000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    auto info = std::make_shared<Zov::Data::Target::EventStructureForSectorData>();
    info->event_code = 109;
    info->reward_point_code = 5;
    info->point = c.point;
    info->sector_point = c.sectorPoint;
    slot->Set(info);
    ASSERT_EQ(Keys(slot), (std::vector<int32_t>{22, 21}));
    ASSERT_EQ(States(slot)[1], State::Disable);
    EventsTest::SectorPreviewFake::received.clear();
    Tap(slot->Rewards()[1]->button);
    Settle();
    EXPECT_EQ(EventsTest::SectorPreviewFake::received, (std::vector<std::string>{captions, c.values}))
        << "the title, an empty subtitle, the personal and sector captions, then group, point, POINT1, sector "
           "point, POINT2";
    EXPECT_TRUE(TakeCalls().empty()) << "a locked reward is previewed, not claimed";
    Zov::UI_::CloseAllPopUp();
    Settle();
  }

  // A ready reward is claimed and a taken one left alone: neither previews.
  auto info = std::make_shared<Zov::Data::Target::EventStructureForSectorData>();
  info->event_code = 109;
  info->reward_point_code = 5;
  info->point = 60;
  info->sector_point = 1500;
  slot->Set(info);
  EventsTest::SectorPreviewFake::received.clear();
  Tap(slot->Rewards()[0]->button);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/event/sector/reward"});
  info->reward_index = {22};
  slot->Set(info);
  Tap(slot->Rewards()[0]->button);
  Settle();
  EXPECT_TRUE(EventsTest::SectorPreviewFake::received.empty());
}

}  // namespace
}  // namespace PointItemSlotTest
