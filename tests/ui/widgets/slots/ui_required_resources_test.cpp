// The required-resource view read from its template: the need against the
// owned amount (normal plus protected) in the colours of the shared list, the
// need alone, the fill button shown only while the amount is short, and a tap
// on it opening the resource store's screen with this view's resource and
// the caller's short resources.
#include "ui/widgets/slots/ui_required_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/ui/template_file.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_label.h"

namespace SlotsTest {
namespace {

using Engine::Ref;
using Zov::UI_;
using Zov::Data::EResourceType;
using Zov::Scene::Ui::UiContentPage;
using Zov::Scene::Ui::Content::UiRequiredResources;

// An empty page, there so the root has a mode page while the tests run.
class StoreMode : public Zov::Scene::Ui::UiModePage {};

// Stands in for the resource store screen while the store is not built: it
// keeps what it was handed.
class StoreScreen : public Vantel::Framework::UI::UiFrame {
 public:
  std::shared_ptr<UiRequiredResources::StoreContent> content;
  // Content of another type becomes null in the cast, which the store test catches with its ASSERT
  // on content.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& c) override {
    content = std::dynamic_pointer_cast<UiRequiredResources::StoreContent>(c);
  }
};

// Tests set the owned amounts with Own(), feed a need through UpdateUi() and read back the label
// text, isEnough and the fill button. The view comes from its real template; the pages and the
// store around it are small ones built here.
class RequiredResourcesTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    using namespace UiFacadeTest;
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    Engine::TemplateTypes::Register<StoreMode>("SlotsTest.StoreMode").Inherits<Vantel::Framework::UI::UiPage>();
    if (!UI_::FindFrameClass(UiRequiredResources::kResourceStore)) {
      Engine::TemplateTypes::Register<StoreScreen>(UiRequiredResources::kResourceStore)
          .Inherits<Vantel::Framework::UI::UiFrame>();
    }
    // A minimal shell for content screens, inactive until it is opened. Its labelTitle must point
    // at a real label, since the store test reads the screen's title from it.
    TemplateBuilder shell("UiContentPage");
    shell.Active(false)
        .Add<UiContentPage>({{"labelTitle", RefTo<Widgets::Label>("Title")}})
        .Add<Widgets::Panel>()
        .Child(TemplateBuilder("Title").Add<Widgets::Label>({{"text", "-"}, {"width", 300}, {"height", 60}}));
    auto view = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiRequiredResources");
    ASSERT_TRUE(view);
    // Everything that can be opened during a test has to be installed here, including the store's
    // frame, which is opened by the tap and not by the test itself.
    Install(Basic({shell.Make(), Frame<Zov::Scene::Ui::UiContentsRoot>("UiContentsRoot"),
                   Frame<StoreMode>("StoreMode"), Frame<StoreScreen>("UiResourceStore"), view}));
    mode = UI_::Controllable()->OpenUiFrame<StoreMode>(false);
    ASSERT_TRUE(mode);
    // The opened page becomes the root's mode page before any test can tap the fill button and
    // open a content screen.
    UI_::Root()->ModePage(mode);
    // The one string needed: the title of the shell that holds the store.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":100797,"ENG":"Resources"}])", false));
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
    Zov::Data::Manager::Reset();
    // The shared colour list: entry 0 short, 8 plain, 16 enough.
    auto colors = Engine::SceneObject::Create("Colors")->AddComponent<XUIColorList>();
    // Sized to the highest index used plus one, 16 + 1 = 17. The three entries set below are pure
    // colours, so they show up in the label's text as the tags [FF0000], [FFFFFF] and [00FF00].
    colors->preset.color_list.resize(17);
    colors->preset.color_list[0].color = Engine::Color(1, 0, 0, 1);
    colors->preset.color_list[8].color = Engine::Color(1, 1, 1, 1);
    colors->preset.color_list[16].color = Engine::Color(0, 1, 0, 1);
  }
  // The string table and the store are static and would carry their contents over to the next
  // test.
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Data::Manager::Reset();
    Engine::Application::SetResourcesPath("");
    Fixture::TearDown();
  }
  // The mode is set after opening but before the first UpdateUi(), which is the call that writes
  // the text. If the frame does not open, null is returned for the test to check.
  Ref<UiRequiredResources> Open(UiRequiredResources::Mode viewMode = UiRequiredResources::Mode::OwnedNeed) {
    auto view = UI_::Controllable()->OpenUiFrame<UiRequiredResources>(false);
    if (view) view->_mode = viewMode;
    return view;
  }
  // Replaces all owned resources at once. Metal gets a million on purpose: a view that read the
  // wrong resource would find nearly every need in these tests covered. The view is not told about
  // the change; it shows the new amounts at its next UpdateUi().
  static void Own(int64_t mineral, int64_t protectedMineral) {
    auto resources = std::make_shared<Zov::Data::Target::Resources>();
    resources->mineral.normal = mineral;
    resources->mineral.protection = protectedMineral;
    resources->metal.normal = 1'000'000;
    Zov::Data::Manager::Common::SetResources(resources);
  }
  // The raw text with its colour tags, so one comparison checks both the number and its colour.
  static std::string Text(const Ref<UiRequiredResources>& view) { return view->_label->label->text(); }
  static bool FillShown(const Ref<UiRequiredResources>& view) {
    return view->_buttonFill->sceneObject()->activeInHierarchy();
  }
  // A finger down and up on the button's centre, seen by the root's camera.
  void Tap(const Ref<Widgets::Button>& button) {
    StepFrames(2);  // laid out by the end of its first frames
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
    auto camera = Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 p = camera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }
  // Looks for the store inside the newest content page, because the store is a child of that shell
  // and not a page of its own. Each step that finds nothing returns null, and the check for an
  // empty list must come before back().
  Ref<StoreScreen> OpenStore() {
    auto root = UI_::ContentRoot();
    if (!root) return {};
    auto screens = root->GetOpenedAll(std::type_index(typeid(UiContentPage)));
    if (screens.empty()) return {};
    auto shell = screens.back().As<UiContentPage>();
    return shell->GetComponentInChildren<StoreScreen>();
  }

  Ref<StoreMode> mode;
};

TEST_F(RequiredResourcesTest, TheNeedIsColouredByTheOwnedAmountAndTheFillButtonShowsOnlyWhenShort) {
  struct Case {
    int64_t need, normal, protection;
    std::string text;
    bool enough;
  };
  // Colours follow need against normal plus protected. 5000 against 999 is short, so red. 1000
  // against 1000 is enough, since equal counts. 1500 against 1000 + 500 is enough too, and the
  // owned side shows the sum, 1.5K. Amounts below a thousand are written out in full.
  const Case cases[] = {
      // Nothing needed is always enough, drawn plain.
      {0, 999, 0, "[FFFFFF]0[-][FFFFFF] / 999[-]", true},
      {5000, 999, 0, "[FF0000]5K[-][FFFFFF] / 999[-]", false},
      {1000, 1000, 0, "[00FF00]1K[-][FFFFFF] / 1K[-]", true},
      // The protected amount counts.
      {1500, 1000, 500, "[00FF00]1.5K[-][FFFFFF] / 1.5K[-]", true},
      {2'500'000, 1'000'000, 0, "[FF0000]2.5M[-][FFFFFF] / 1M[-]", false},
  };
  auto view = Open();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->_buttonFill);
  // One view serves all cases, so the button and isEnough have to change in both directions, not
  // just start out right.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.need);
    Own(c.normal, c.protection);
    // UpdateUi() returns the view itself, so calls can be chained.
    EXPECT_EQ(view->UpdateUi(c.need, {}), view);
    EXPECT_EQ(Text(view), c.text);
    EXPECT_EQ(view->isEnough, c.enough);
    EXPECT_EQ(FillShown(view), !c.enough);
  }
}

TEST_F(RequiredResourcesTest, ANegativeNeedChangesNothing) {
  auto view = Open();
  Own(999, 0);
  view->UpdateUi(5000, {});
  const std::string shown = Text(view);
  // With 100,000 owned the earlier need of 5000 would now be covered. Text, isEnough and button
  // staying as they were therefore shows that a negative need returns before anything is worked
  // out again.
  Own(100'000, 0);
  view->UpdateUi(-1, {});
  EXPECT_EQ(Text(view), shown);
  EXPECT_FALSE(view->isEnough);
  EXPECT_TRUE(FillShown(view));
}

TEST_F(RequiredResourcesTest, TheNeedModeShowsTheNeedAloneMarkedWhenShort) {
  auto view = Open(UiRequiredResources::Mode::Need);
  Own(999, 0);
  view->UpdateUi(5000, {});
  // Red for short, as in the other mode, but without the owned part.
  EXPECT_EQ(Text(view), "[FF0000]5K[-]");
  view->UpdateUi(900, {});
  // A covered need carries no colour tag at all in this mode, unlike the green of the other one.
  EXPECT_EQ(Text(view), "900");
  EXPECT_TRUE(view->isEnough);
  EXPECT_FALSE(FillShown(view));
}

TEST_F(RequiredResourcesTest, TheFillButtonOpensTheStoreOnThisResourceWithTheCallersShortResources) {
  auto view = Open();
  Own(999, 0);
  // An earlier update with another list. Its need of 100 is covered by 999, so the button appears
  // only with the next call, whose list must replace this one.
  view->UpdateUi(100, {{EResourceType::gas, 1}});
  // The 4001 of mineral is the real shortage, 5000 - 999. The metal entry has nothing to do with
  // this view's own need and must still reach the store.
  view->UpdateUi(5000, {{EResourceType::mineral, 4001}, {EResourceType::metal, 20}});
  Tap(view->_buttonFill);
  auto store = OpenStore();
  ASSERT_TRUE(store) << "no store screen opened";
  ASSERT_TRUE(store->content);
  // The type comes from the view, not from the caller's list.
  EXPECT_EQ(store->content->type, EResourceType::mineral);
  const UiRequiredResources::LowResources expected{{EResourceType::mineral, 4001}, {EResourceType::metal, 20}};
  EXPECT_EQ(store->content->lowResources, expected) << "the last update's list, not an earlier one";
  // The same newest shell that OpenStore() searched, taken here for its title.
  auto shell = UI_::ContentRoot()->GetOpenedAll(std::type_index(typeid(UiContentPage))).back().As<UiContentPage>();
  EXPECT_EQ(shell->labelTitle->text(), "Resources");
  // One tap, one store.
  EXPECT_EQ(UI_::ContentRoot()->GetOpenedAll(std::type_index(typeid(UiContentPage))).size(), 1u);
}

}  // namespace
}  // namespace SlotsTest
