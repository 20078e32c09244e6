// The screen alarm as the player sees it while fleets approach: red with its
// decorations while an attack or a scout comes, green while only supports
// do, closed once nothing approaches.
#include "ui/content/fx/ui_screen_alarm.h"

#include <gtest/gtest.h>

#include "data/records/fleet_records.h"
#include "data/state/base/radar_data.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "platform/widgets/sprite.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::Screen::UiScreenAlarm;
using Notify = Zov::Data::Source::Packet::RadarNotify;

class UiScreenAlarmTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Data::Manager::Reset();
    InstallFrames({"ui_frame/UiScreenAlarm"});
  }
  void Approach(const std::string& id, Notify::Type type) {
    auto notify = std::make_shared<Notify>();
    notify->event_id = id;
    notify->event_type = type;
    notify->event_end_time = 4102444800;  // far ahead
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::AddRadarNotify>(notify)});
  }
  void Leaves(const std::string& id) {
    auto notify = std::make_shared<Notify>();
    notify->event_id = id;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::DeleteRadarNotify>(notify)});
  }
  // A new situation list from the radar, each entry (event id, command).
  void Situations(const std::vector<std::pair<std::string, int32_t>>& entries) {
    std::vector<Zov::Data::Source::Packet::Situation> list;
    for (const auto& [id, command] : entries) {
      Zov::Data::Source::Packet::Situation s;
      s.event_id = id;
      s.event_command = command;
      s.total_troops = 1;
      s.guild_id = 9;
      s.event_end_time = 4102444800;
      list.push_back(s);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::SituationList>(list)});
  }
  Ref<UiScreenAlarm> Open() { return main->UncontrollerbleLayer->OpenUiFrame<UiScreenAlarm>(false); }
  bool Decorated(const Ref<UiScreenAlarm>& alarm) const {
    return alarm->widgetDecoTop->sceneObject()->activeSelf() && alarm->widgetDecoBottom->sceneObject()->activeSelf();
  }
};

TEST_F(UiScreenAlarmTest, TheAlarmFollowsTheApproachesUntilNoneIsLeft) {
  Approach("support-1", Notify::Type::defense_support);
  auto alarm = Open();
  ASSERT_TRUE(alarm && alarm->IsOpened());
  EXPECT_EQ(alarm->spriteAlarm->color, alarm->COLOR_SUPPORT_ALARM) << "only a support: green";
  EXPECT_FALSE(Decorated(alarm));

  Approach("attack-1", Notify::Type::attack);
  EXPECT_EQ(alarm->spriteAlarm->color, alarm->COLOR_ATTACK_ALARM) << "an attack and a support: red";
  EXPECT_TRUE(Decorated(alarm));

  Leaves("attack-1");
  EXPECT_EQ(alarm->spriteAlarm->color, alarm->COLOR_SUPPORT_ALARM);
  EXPECT_FALSE(Decorated(alarm));
  Leaves("support-1");
  StepFrame();
  EXPECT_FALSE(alarm->IsOpened()) << "nothing left: it closes itself";
  EXPECT_EQ(main->UncontrollerbleLayer->OpenedUiFrames().Count(), 0u);
}

TEST_F(UiScreenAlarmTest, AnAlarmOpenedWithNothingApproachingClosesAtOnce) {
  auto alarm = Open();
  StepFrame();
  EXPECT_FALSE(alarm && alarm->IsOpened());
  Approach("scout-1", Notify::Type::scout);
  auto again = Open();
  ASSERT_TRUE(again && again->IsOpened());
  EXPECT_TRUE(Decorated(again)) << "a scout is hostile";
}

// A situation list rebuilds what approaches; the alarm then stays while it
// holds any notice at all, hostile or not.
TEST_F(UiScreenAlarmTest, ASituationListKeepsTheAlarmWhileItHoldsAnyNotice) {
  Approach("attack-1", Notify::Type::attack);
  auto alarm = Open();
  ASSERT_TRUE(alarm && alarm->IsOpened());
  ASSERT_TRUE(Decorated(alarm));

  Situations({{"resource-1", 303}});  // a resource support: counted as no attack, scout or support
  StepFrame();
  ASSERT_TRUE(alarm->IsOpened()) << "a notice of another kind keeps it";
  EXPECT_EQ(alarm->spriteAlarm->color, alarm->COLOR_SUPPORT_ALARM);
  EXPECT_FALSE(Decorated(alarm));

  Situations({{"resource-1", 303}, {"scout-1", 701}});
  EXPECT_EQ(alarm->spriteAlarm->color, alarm->COLOR_ATTACK_ALARM) << "the rebuilt list's scout";
  EXPECT_TRUE(Decorated(alarm));

  Situations({});
  StepFrame();
  EXPECT_FALSE(alarm->IsOpened()) << "nothing left in the rebuilt list";
}

}  // namespace
}  // namespace UiWidgetsTest
