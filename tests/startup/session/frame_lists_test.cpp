// The client's two frame lists read whole in the start-up program: every
// frame class they name is linked and registered by the start-up wiring,
// though nothing in this program names a frame class in code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ui/ui_frame_template_list.h"
#include "platform/engine/application.h"
#include "startup/session/session_services.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/sample_resources_fixture.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"

namespace {

using Vantel::Framework::UI::UiFrameTemplateList;

class FrameListsTest : public ZovTest::SampleResourcesFixture {};

TEST_F(FrameListsTest, AfterTheStartUpWiringBothListsHoldEveryTemplateTheyName) {
  Zov::Startup::InstallClientServices();
  for (const char* name : {UiFrameTemplateList::kIntroListResource, UiFrameTemplateList::kBundleListResource}) {
    SCOPED_TRACE(name);
    ZovTest::LogCapture logs;
    auto list = UiFrameTemplateList::Load(name);
    ASSERT_TRUE(list);
    EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(list->List.size(), list->TemplateResources.size());
  }
}

TEST_F(FrameListsTest, WithTheIntroListTheClientFollowsTheToastQueueOnItsToastPage) {
  ZovTest::LogCapture logs;
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  auto layer = Zov::UI_::Uncontrollerble();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->GetOpened(std::type_index(typeid(Zov::Scene::Ui::UiToastPage))));
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
