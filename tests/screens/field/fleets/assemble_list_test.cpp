// The rally list from its template: each row's leader, members against the
// limit, the attack power summed from each fleet's floored power, the time
// left counting down, and the join button closing the list.
#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include <cstdio>
#include "platform/widgets/button.h"
#include "support/log_capture.h"
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/sprite_cache.h"
#include "core/ui/template_file.h"
#include "platform/engine/template.h"

namespace FleetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupAssembleList;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupAssembleListItem;

constexpr int64_t kNow = 1'000'000;

class AssembleListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupAssembleList"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // 1.5 power a ship: 3 ships floor to 4.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":101,"GRADE":1,"KIND":1,"INF":1.5}])", false));
  }
  void TearDown() override {
    T::Manager::unit_ship.dicData.Clear();
    CommonFixture::TearDown();
  }
  static P::FleetInfo Member(const std::string& account, const std::string& name, int32_t ships) {
    P::FleetInfo f;
    f.account_id = account;
    f.name = name;
    f.guild_short_name = "ACE";
    f.departure_ships["101"] = ships;
    return f;
  }
  static P::AssembleFleetInfo Rally(const std::string& leader, std::vector<P::FleetInfo> members, int32_t limit) {
    P::AssembleFleetInfo rally;
    rally.assemble_event = std::make_shared<P::AssembleInfo>();
    rally.assemble_event->account_id = leader;
    rally.assemble_event->time_started = kNow - 10;
    rally.assemble_event->time_complete = kNow + 65;
    rally.assemble_event->max_member_count = limit;
    rally.fleet_info = std::move(members);
    return rally;
  }
  static int Seconds(const std::string& hms) {
    int h = 0, m = 0, s = 0;
    return std::sscanf(hms.c_str(), "%d:%d:%d", &h, &m, &s) == 3 ? h * 3600 + m * 60 + s : -1;
  }
  static std::string Text(const Ref<XUILabel>& label) { return label && label->label ? label->label->text() : ""; }
};

TEST_F(AssembleListTest, RowsShowTheLeaderTheMembersThePowerAndTheTimeLeft) {
  auto popup = OpenPopup<UiPopupAssembleList>(true, true);
  ASSERT_TRUE(popup);
  popup->SetContents({Rally("lead", {Member("lead", "Vega", 3), Member("b", "Altair", 3), Member("c", "Deneb", 3)}, 5),
                      Rally("gone", {Member("x", "[ff0000]Red", 1)}, 4)});
  StepFrames(2);
  ASSERT_EQ(popup->ListView->GetItemCount(), 2);
  auto first = popup->ListView->GetItem(0).As<UiPopupAssembleListItem>();
  auto second = popup->ListView->GetItem(1).As<UiPopupAssembleListItem>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Text(first->LabelName), Widgets::EscapeMarkup("[ACE] Vega"));
  EXPECT_EQ(Text(first->LabelMemberCount), "3/ 5");
  EXPECT_EQ(Text(first->LabelAttackpower), "12") << "4 + 4 + 4, not the floor of 13.5";
  const int left = Seconds(Text(first->LabelTime));
  EXPECT_GE(left, 64);
  EXPECT_LE(left, 65);
  // The leader's fleet is not among the members: no name.
  EXPECT_EQ(Text(second->LabelName), "");
  EXPECT_EQ(Text(second->LabelMemberCount), "1/ 4");

  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 5));
  StepFrames(2, 1.0);
  EXPECT_LE(Seconds(Text(first->LabelTime)), left - 5);
  // Past its departure the rally shows no time left.
  StepFrames(70, 1.0);
  EXPECT_EQ(Seconds(Text(first->LabelTime)), 0) << Text(first->LabelTime);

  // Joining closes the list and opens the rally's status page with that
  // rally's members and record, its shell closing rather than going back.
  std::vector<std::string> opened;
  auto& seam = Zov::Scene::Ui::Content::Field::Popup::AssembleStatusSeams().OpenAssembleStatus;
  seam = [&opened](const std::vector<P::FleetInfo>& fleets, std::shared_ptr<P::AssembleInfo> rally, bool close) {
    opened.push_back((rally ? rally->account_id : std::string("none")) + " " + std::to_string(fleets.size()) +
                     (close ? " close" : " back"));
  };
  Tap(first->BtnJoin->button);
  StepFrames(25);
  seam = nullptr;
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(opened, std::vector<std::string>{"lead 3 close"});
}

// The leader's portrait, and none for a rally whose leader's fleet is not
// among its members, also on a row handed out again from the last filling.
TEST_F(AssembleListTest, ARowShowsTheLeadersPortraitAndNoneWithoutTheLeadersFleet) {
  // The portraits come from their icon template.
  std::shared_ptr<Engine::Template> iconTemplate;
  auto& loadAsset = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
  const auto saved = loadAsset;
  loadAsset = [&iconTemplate](BundleDefine::bundleKind kind, const std::string& name) {
    if (kind != BundleDefine::bundleKind::ui_frame || name != "UiIconProfile") return Engine::Ref<Engine::SceneObject>();
    if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return iconTemplate ? iconTemplate->Prototype() : Engine::Ref<Engine::SceneObject>();
  };
  auto popup = OpenPopup<UiPopupAssembleList>(true, true);
  ASSERT_TRUE(popup);
  auto leader = Member("lead", "Vega", 1);
  leader.profile_image = "face_07";
  auto portrait = [](const Ref<UiPopupAssembleListItem>& row) {
    auto icon = row->IconProfile->IconProfile();
    return icon && icon->sceneObject()->activeSelf();
  };
  popup->SetContents({Rally("lead", {leader}, 5)});
  StepFrames(2);
  auto row = popup->ListView->GetItem(0).As<UiPopupAssembleListItem>();
  ASSERT_TRUE(row);
  EXPECT_TRUE(portrait(row));
  popup->SetContents({Rally("gone", {leader}, 5)});
  StepFrames(2);
  auto again = popup->ListView->GetItem(0).As<UiPopupAssembleListItem>();
  ASSERT_TRUE(again);
  EXPECT_EQ(Text(again->LabelName), "");
  EXPECT_FALSE(portrait(again));
  loadAsset = saved;
}

}  // namespace
}  // namespace FleetsTest
