// The visit-target popup from its asset template, driven by taps: the
// visits-left line only with a daily total, a visit that closes the popup and
// runs its action, viewing only outside the player's sector, and the end of
// the field selection when the popup closes.
#include <gtest/gtest.h>

#include <memory>

#include "core/field/field_position.h"
#include "data/records/account_records.h"
#include "data/state/base/field_targets.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/field/popup/ui_popup_field_visit_object.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldVisitTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldVisitObject;
using MapEntityType = P::MapEntity::Type;

class FieldVisitTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupFieldVisitObject"});
    auto account = std::make_shared<P::Account>();
    account->server_id = 1;
    Zov::Data::Manager::UpdateSourceData({account});
    hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
        [this](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) { ++hides; });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  }
  void TearDown() override {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
    CommonFixture::TearDown();
  }
  Ref<UiPopupFieldVisitObject> Show(int32_t sector, int32_t total) {
    auto popup = OpenPopup<UiPopupFieldVisitObject>(false, true);
    if (popup) {
      popup->SetContens(MapEntityType::visit_object, "visit_01", 100001, Zov::FieldPosition(sector, 30, 40), 5, 2, total,
                        "VISIT", [this] { ++visits; });
    }
    StepFrames(2);
    return popup;
  }
  Zov::Data::Callback<Zov::Data::Target::OnHideFieldCommand> hide;
  int hides = 0;
  int visits = 0;
};

TEST_F(FieldVisitTest, AVisitClosesThePopupRunsItsActionAndEndsTheSelection) {
  auto popup = Show(1, 3);
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelLocation->text(), "X 30 : Y 40");
  EXPECT_TRUE(popup->WidgetCount->sceneObject()->activeSelf());
  EXPECT_EQ(popup->LabelCount->text(), "2");
  EXPECT_EQ(popup->SpriteProfile->spriteName, "visit_01");
  const int before = hides;
  Tap(popup->ButtonVisit);
  EXPECT_EQ(visits, 1);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(hides, before + 1);
}

TEST_F(FieldVisitTest, WithoutADailyTotalOrOutsideTheSectorTheLinesAndButtonsFollow) {
  auto popup = Show(1, 0);
  EXPECT_FALSE(popup->WidgetCount->sceneObject()->activeSelf());
  popup->Close();
  StepFrames(3);
  popup = Show(2, 3);
  EXPECT_FALSE(popup->ButtonVisit->isEnabled());
  EXPECT_FALSE(popup->ButtonShare->isEnabled());
  Tap(popup->ButtonVisit);
  EXPECT_EQ(visits, 0);
}

}  // namespace
}  // namespace FieldVisitTest
