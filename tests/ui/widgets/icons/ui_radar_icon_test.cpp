// The radar icon's tap: the radar page opens, titled with the radar's level
// and its name. The page lives in the home base's screens; a stand-in under
// its class name takes its place here.
#include <gtest/gtest.h>

#include <memory>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_radar_icon.h"

namespace RadarIconTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Content::UiRadarIcon;

class RadarPageStandIn : public Zov::Scene::Ui::UiPageForZov {};
const bool kRadarPageStandIn = [] {
  Engine::TemplateTypes::Register<RadarPageStandIn>("Zov.Scene.Ui.Content.Module.Radar.UiModuleRadar")
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  return true;
}();

class RadarIconTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    (void)kRadarPageStandIn;
    CommonFixture::SetUp();
    Open({"UiRadarIcon"}, {UiFacadeTest::Frame<RadarPageStandIn>("UiModuleRadar")});
    Zov::Data::Manager::Reset();
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(RadarIconTest, ATapOpensTheRadarPageTitledWithTheRadarsLevel) {
  auto radar = std::make_shared<Zov::Data::Source::Packet::radar_module>();
  radar->module_id = "radar-1";
  radar->module_type = "radar";
  radar->level = 3;
  Zov::Data::Manager::Module::Resister(radar);
  Zov::Data::Manager::UpdateSourceData({radar});
  auto icon = Zov::UI_::Controllable()->OpenUiFrame<UiRadarIcon>(false);
  ASSERT_TRUE(icon && icon->BtnRadar);
  StepFrames(2);
  Tap(icon->BtnRadar->button);
  StepFrames(2);
  auto page = Zov::UI_::GetTopContent<RadarPageStandIn>();
  ASSERT_TRUE(page) << "the radar page opens";
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->labelTitle);
  EXPECT_EQ(shell->labelTitle->text(), "Lv.3 " + Zov::Extension::ToLocalize(UiRadarIcon::kTextRadar));
}

}  // namespace
}  // namespace RadarIconTest
