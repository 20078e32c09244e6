// The collect event's information buttons from their template: each opens a
// message box with its own explanation text of the event's row; without the
// event's row a tap opens nothing.
#include <gtest/gtest.h>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_info.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CollectLegacyInfoTest {
namespace {

using Engine::Ref;
namespace CL = Zov::Scene::Ui::Content::Event::CollectLegacy;
namespace T = Zov::Table;
using Box = Zov::Scene::Ui::Content::Popup::MessageBox;

// The one row loaded here, 121, gives its three popups different text numbers, so a button that
// reads another button's column fails the text comparison.
class CollectLegacyInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameCollectLegacyInfo", "MessageBox"});
    ASSERT_TRUE(T::Manager::event_ui_collection.LoadTable(
        R"([{"KEY":121,"POPUP1":100001,"POPUP2":100002,"POPUP3":100003}])", false));
    info = mode->OpenUiFrame<CL::UiFrameCollectLegacyInfo>(false);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use info without
    // checking it again.
    ASSERT_TRUE(info);
    StepFrames(2);
  }
  void TearDown() override {
    // The table is static and outlives the fixture, so row 121 would stay loaded for later tests
    // if it were not cleared.
    T::Manager::event_ui_collection.dicData.Clear();
    CommonFixture::TearDown();
  }
  Ref<CL::UiFrameCollectLegacyInfo> info;
};

TEST_F(CollectLegacyInfoTest, EachButtonShowsItsOwnTextOfTheEvent) {
  const struct {
    Ref<DevKit_::Button_::ElementButton> button;
    int32_t text;
  } cases[] = {{info->buttonInfoPriate, 100001}, {info->buttonInfoNocturn, 100002}, {info->buttonInfoResouce, 100003}};
  info->Set(121);
  for (const auto& c : cases) {
    Tap(c.button);
    StepFrames(25);
    auto box = Zov::UI_::GetPopUp<Box>();
    // Stops before the null box is dereferenced, and the text number tells which of the three
    // cases failed.
    ASSERT_TRUE(box) << c.text;
    EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(c.text));
    // Closed and given frames to go before the next tap, so that the next GetPopUp does not find
    // this box, still showing 100001 when 100002 is due.
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

TEST_F(CollectLegacyInfoTest, WithoutTheEventsRowATapOpensNothing) {
  // Only 121 is loaded, so 999 finds no row; the button tapped is one that does open a box for
  // 121.
  info->Set(999);
  Tap(info->buttonInfoPriate);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Box>());
}

}  // namespace
}  // namespace CollectLegacyInfoTest
