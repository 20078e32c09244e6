// The points block from its template: the sector event's points and grade
// with their titles, the sector ranking asked for by its button (other
// events send nothing), and the ranking reward button opening the bands of
// the sector event's and the abandoned factory's codes only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/events/frame/ui_frame_event_info.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FrameEventInfoTest {
namespace {

namespace T = Zov::Table;
namespace Pop = Zov::Scene::Ui::Content::Event::Popup;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::Frame::UiFrameEventInfo;

// The council screens' ranking list as the event frames reach it: by class
// name, given the ranking and its value caption in one message.
class EventInfoRankingListFake : public Zov::Scene::Ui::UiPageForZov {
 public:
  using Data = std::pair<std::shared_ptr<Zov::Data::Target::Ranking::IRanking>, std::string>;
  // Static because the framework creates the page, not the test, and the messages must be readable
  // without holding that instance. It outlives a test, so SetUp clears it.
  static inline std::vector<Data> received;
  void SetData(Data data) { received.push_back(std::move(data)); }
};
// Runs once during static initialization, before any test. The page is found by its type name and
// SetData by its message name, so both strings must match what the event frame asks for.
const bool kEventInfoRankingListFakeTypes = [] {
  // Registers the fake under the ranking list's type name and as a UiPage, so a lookup by that
  // name or by the base page type finds it.
  Engine::TemplateTypes::Register<EventInfoRankingListFake>("Zov.Scene.Ui.Content.Ranking.UiRankingList")
      .Inherits<Vantel::Framework::UI::UiPage>();
  Engine::Messages::Register<EventInfoRankingListFake, EventInfoRankingListFake::Data>(
      "SetData", &EventInfoRankingListFake::SetData);
  return true;
}();

// Opens the points block on top of hand-written reward tables and recorded ranking pages, so each
// test can follow a button press to the request, page or popup it causes.
class FrameEventInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    (void)kEventInfoRankingListFakeTypes;
    EventInfoRankingListFake::received.clear();
    Open({"UiFrameEventInfo", "UiEventRankingRewardPopup"}, {UiFacadeTest::Frame<EventInfoRankingListFake>("UiRankingList")});
    // Answers only requests for ui_frame assets; other kinds get an empty reference. Each template
    // is loaded at its first request and kept in icons, which also keeps it alive while its
    // prototype is in use. A failed load stays null in the map and is tried again at the next
    // request.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // Code 104 has one band and code 107 has two, so the number of slots in the popup tells which
    // code was used. Every band leads through group 7 to item group 71, which holds five of item
    // 11010001.
    ASSERT_TRUE(T::Manager::event_reward_rank.LoadTable(
        R"([{"KEY":1,"CODE":104,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":7},
            {"KEY":2,"CODE":107,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":7},
            {"KEY":3,"CODE":107,"RANK_MIN":2,"RANK_MAX":5,"REWARD_GROUP":7}])",
        false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(R"([{"KEY":1,"CODE":71,"ITEM":11010001,"NUM":5}])", false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194}])", false));
    info = mode->OpenUiFrame<UiFrameEventInfo>(false);
    ASSERT_TRUE(info);
    StepFrames(2);
  }
  // The tables are static and shared by the whole test program, so rows left here would be seen by
  // later tests.
  void TearDown() override {
    T::Manager::event_reward_rank.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  Ref<UiFrameEventInfo> info;
};

TEST_F(FrameEventInfoTest, TheSectorEventShowsItsPointsAndGradeAndAsksForItsRanking) {
  EXPECT_EQ(info->labelTitle->text(), ToLocalize(101674));
  EXPECT_EQ(info->labelRanking->text(), ToLocalize(101543));
  auto sector = std::make_shared<Zov::Data::Target::EventStructureForSectorData>();
  sector->event_code = 109;
  // Seven digits show the grouping of the points, while the four-digit grade below shows that it
  // gets none: 1042 must not become "1,042".
  sector->point = 1234567;
  sector->grade_rank = 1042;
  info->Set(sector);
  EXPECT_EQ(info->labelPointTitle->text(), ToLocalize(100612));
  EXPECT_EQ(info->labelGradeTitle->text(), ToLocalize(100613));
  EXPECT_EQ(info->labelPoint->text(), "1,234,567");
  EXPECT_EQ(info->labelGrade->text(), "1042") << "the grade as plain digits";

  auto other = std::make_shared<Zov::Data::Target::BaseEvent>();
  other->event_code = 111;
  info->Set(other);
  Tap(info->buttonRanking);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "only the sector event has a ranking here";

  // The sector event is set again after the other one, which shows that the button follows the
  // latest Set and that the earlier silence was not a dead button.
  info->Set(sector);
  Tap(info->buttonRanking);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/event/sector/rank"});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  ASSERT_TRUE(Zov::UI_::GetTopContent<EventInfoRankingListFake>()) << "the ranking list opens on the answer";
  ASSERT_EQ(EventInfoRankingListFake::received.size(), 1u);
  // Compares pointers, not contents: the page must receive the store's own sector ranking. The
  // cast gives both sides the same interface type.
  EXPECT_EQ(EventInfoRankingListFake::received[0].first,
            std::static_pointer_cast<Zov::Data::Target::Ranking::IRanking>(Zov::Data::Manager::Ranking::RankingSector()))
      << "the sector ranking";
  EXPECT_EQ(EventInfoRankingListFake::received[0].second, ToLocalize(101547));
}

TEST_F(FrameEventInfoTest, TheRankingRewardButtonOpensTheBandsOfTheEventsCode) {
  // The event codes are not the table's codes: 109 must show the single band of 104 and 111 the
  // two bands of 107, while 101 opens nothing.
  const struct {
    int32_t event;
    int32_t title;  // 0: no popup
    size_t bands;
  } cases[] = {{109, 100618, 1}, {111, 101549, 2}, {101, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // A plain BaseEvent is enough even for 109, so this button is shown to go by the event code
    // and not by the event's type.
    auto event = std::make_shared<Zov::Data::Target::BaseEvent>();
    event->event_code = c.event;
    info->Set(event);
    Tap(info->buttonRankingReward);
    auto popup = Zov::UI_::GetPopUp<Pop::UiEventRankingRewardPopup>();
    if (c.title == 0) {
      EXPECT_FALSE(popup);
      continue;
    }
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelTitle->text(), ToLocalize(c.title));
    EXPECT_EQ(popup->Slots().size(), c.bands);
    // Closes the popup and gives it 25 frames to go away. The next case looks a popup up by type,
    // and one left over would make the case without a popup fail.
    popup->Close();
    StepFrames(25);
  }
}

}  // namespace
}  // namespace FrameEventInfoTest
