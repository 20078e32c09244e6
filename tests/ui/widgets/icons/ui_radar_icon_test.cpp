// The radar icon's button opens the radar page in a content shell titled
// with the radar module's level and the radar's name, also when the player
// taps it.
#include "ui/widgets/icons/ui_radar_icon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "data/tables/to_localize.h"

namespace IconsTest {
namespace {

using Zov::UI_;
using Zov::Scene::Ui::UiContentPage;
using Zov::Scene::Ui::Content::UiRadarIcon;

// An empty mode page, opened so that the facade has a mode in place before the radar content is
// asked for.
class RadarMode : public Zov::Scene::Ui::UiModePage {};
// The radar page lives a rung above this widget; the icon finds it by its
// class name, so a stand-in of that name serves here.
class RadarPage : public Zov::Scene::Ui::UiPageForZov {};

// The initializer runs the registrations before the tests start. Templates and the icon look types
// up by these strings, so the second name has to match the one the icon asks for exactly.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<RadarMode>("IconsTest.RadarMode").Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<RadarPage>("Zov.Scene.Ui.Content.Module.Radar.UiModuleRadar")
      .Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

// Calls the click handler directly on a bare component, with a hand-built shell whose title can be
// read back. No button or icon template takes part.
class RadarIconClickTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    using namespace UiFacadeTest;
    // The title starts as "-", so a shell whose title was not written would show up in Titles() as
    // that dash.
    TemplateBuilder shell("UiContentPage");
    shell.Active(false)
        .Add<UiContentPage>({{"labelTitle", RefTo<Widgets::Label>("Title")}})
        .Add<Widgets::Panel>()
        .Child(TemplateBuilder("Title").Add<Widgets::Label>({{"text", "-"}, {"width", 300}, {"height", 60}}));
    Install(Basic({shell.Make(), Frame<Zov::Scene::Ui::UiContentsRoot>("UiContentsRoot"), Frame<RadarMode>("RadarMode"),
                   Frame<RadarPage>("UiModuleRadar")}));
    auto mode = UI_::Controllable()->OpenUiFrame<RadarMode>(false);
    ASSERT_TRUE(mode);
    UI_::Root()->ModePage(mode);
    // The radar's name is read through key 100017, which gives the "Radar" in both expected
    // titles.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":100017,"ENG":"Radar"}])", false));
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
    // The data store is shared by the whole process. Clearing it means the first click finds no
    // radar module.
    Zov::Data::Manager::Reset();
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Data::Manager::Reset();
    Fixture::TearDown();
  }
  // Collects the titles of the content shells that are open, or an empty list when there is no
  // content root yet.
  std::vector<std::string> Titles() {
    std::vector<std::string> out;
    if (auto root = UI_::ContentRoot()) {
      for (auto& f : root->GetOpenedAll(std::type_index(typeid(UiContentPage)))) {
        out.push_back(f.As<UiContentPage>()->labelTitle->text());
      }
    }
    return out;
  }
};

TEST_F(RadarIconClickTest, TheTitleCarriesTheRadarLevelWhenThereIsARadar) {
  auto radar = Engine::SceneObject::Create("radar")->AddComponent<UiRadarIcon>();
  // With no radar module the level part is empty but the separating space stays, giving " Radar".
  radar->OnClickRadar();
  auto module = std::make_shared<Zov::Data::Source::Packet::radar_module>();
  module->module_id = "rd";
  module->module_type = "radar";
  module->level = 3;
  // The module is registered and then delivered as source data before the second click, which then
  // reads level 3 from the store.
  Zov::Data::Manager::Module::Resister(module);
  Zov::Data::Manager::UpdateSourceData({module});
  radar->OnClickRadar();
  // The second click opens a further shell instead of retitling the first, so both titles are
  // listed.
  EXPECT_EQ(Titles(), (std::vector<std::string>{" Radar", "Lv.3 Radar"}));
}

// The icon as the player meets it, from its template: a tap on its button.
class RadarIconTapTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The cast marks the constant as used; its initializer registered the page type that the frame
  // below needs.
  void SetUp() override {
    (void)kTypes;
    CommonFixture::SetUp();
    Open({"UiRadarIcon"}, {UiFacadeTest::Frame<RadarPage>("UiModuleRadar")});
    Zov::Data::Manager::Reset();
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(RadarIconTapTest, ATapOpensTheRadarPageTitledWithTheRadarsLevel) {
  auto module = std::make_shared<Zov::Data::Source::Packet::radar_module>();
  module->module_id = "radar-1";
  module->module_type = "radar";
  module->level = 3;
  Zov::Data::Manager::Module::Resister(module);
  Zov::Data::Manager::UpdateSourceData({module});
  auto icon = UI_::Controllable()->OpenUiFrame<UiRadarIcon>(false);
  // BtnRadar is a reference filled in by the template, so this also checks the wiring that the
  // direct-call test above leaves out.
  ASSERT_TRUE(icon && icon->BtnRadar);
  StepFrames(2);
  Tap(icon->BtnRadar->button);
  StepFrames(2);
  auto page = UI_::GetTopContent<RadarPage>();
  ASSERT_TRUE(page) << "the radar page opens";
  // The page sits inside the content shell, so the title has to be read from a parent and not from
  // the page.
  auto shell = page->sceneObject()->GetComponentInParent<UiContentPage>();
  ASSERT_TRUE(shell && shell->labelTitle);
  // The name is looked up through the same constant the icon uses, so the check does not depend on
  // which strings this fixture has loaded.
  EXPECT_EQ(shell->labelTitle->text(), "Lv.3 " + Zov::Extension::ToLocalize(UiRadarIcon::kTextRadar));
}

}  // namespace
}  // namespace IconsTest
