/*
 * Checks small UI pieces one at a time, each assembled by hand in the scene: page dots, a tab
 * button, a full-screen close catcher, the updater that gives renderers their widget's draw order,
 * and a tooltip. Pieces that read their setup on waking are put on an inactive object, given their
 * fields or sibling components, and only then switched on. Results are read back from the scene
 * itself, such as active sprites, sizes, render queues and positions.
 */
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/engine/renderer.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/ui_indicater.h"
#include "ui/framework/ui_render_queue_updater.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/kit/element_button.h"

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiTabButton;
using Zov::Scene::Ui::Utility::UiBackgroundTouchClose;
using Zov::Scene::Ui::Utility::UiIndicater;
using Zov::Scene::Ui::Utility::UiIndicaterItem;

class SmallPartsTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    Install({});
    MakeRoots();
  }
  // Which sprite each dot shows: N, L, S or X (locked and selected).
  static std::string Shown(const Ref<UiIndicater>& indicator) {
    std::string out;
    for (auto& dot : indicator->IndicatorList) {
      // Every active sprite adds its letter, so a dot that wrongly showed two would lengthen the
      // string. "NXL" for three dots therefore also proves that each shows exactly one; a dot
      // showing none gives "-".
      std::string s;
      if (dot->Normal->sceneObject()->activeSelf()) s += "N";
      if (dot->Lock->sceneObject()->activeSelf()) s += "L";
      if (dot->Select->sceneObject()->activeSelf()) s += "S";
      if (dot->LockSelect->sceneObject()->activeSelf()) s += "X";
      out += s.empty() ? "-" : s;
    }
    return out;
  }
};

TEST_F(SmallPartsTest, TheIndicatorShowsOneDotPerPageWithItsLockState) {
  auto row = Widgets::WidgetTools::AddChild(main->sceneObject(), "Row");
  auto sample = Widgets::WidgetTools::AddChild(row, "Dot");
  // The sample stays inactive, so it is never seen beside the dots made from it.
  sample->SetActive(false);
  auto item = sample->AddComponent<UiIndicaterItem>();
  item->Normal = Widgets::WidgetTools::AddChild(sample, "Normal")->AddComponent<Widgets::Sprite>();
  item->Lock = Widgets::WidgetTools::AddChild(sample, "Lock")->AddComponent<Widgets::Sprite>();
  item->Select = Widgets::WidgetTools::AddChild(sample, "Select")->AddComponent<Widgets::Sprite>();
  item->LockSelect = Widgets::WidgetTools::AddChild(sample, "LockSelect")->AddComponent<Widgets::Sprite>();
  sample->AddComponent<Widgets::BoxCollider>();
  sample->AddComponent<DevKit_::Button_::ElementButton>();
  auto grid = Widgets::WidgetTools::AddChild(row, "Grid");
  // Adding the indicator to an active object would wake it before Sample is assigned.
  grid->SetActive(false);
  grid->AddComponent<Widgets::Grid>();
  auto indicator = grid->AddComponent<UiIndicater>();
  indicator->Sample = item;
  grid->SetActive(true);  // wakes now, with its sample

  // Nothing is selected by Create itself: all dots start normal until SetOn is called.
  indicator->Create(3);
  EXPECT_EQ(Shown(indicator), "NNN");
  indicator->SetOn(1);
  EXPECT_EQ(Shown(indicator), "NSN");
  indicator->SetOn(3);  // no such dot: nothing changes
  EXPECT_EQ(Shown(indicator), "NSN");
  EXPECT_FALSE(indicator->GetItem(3));
  EXPECT_FALSE(indicator->GetItem(-1));

  std::vector<int> clicked;
  // Set replaces the dot's look as well as its lock: dot 1 was the selected one and now shows only
  // L, until SetOn picks it again. A null handler is accepted, as for dot 2.
  indicator->Set(1, true, [&](int i) { clicked.push_back(i); });
  indicator->Set(2, true, nullptr);
  EXPECT_EQ(Shown(indicator), "NLL");
  indicator->SetOn(1);
  EXPECT_EQ(Shown(indicator), "NXL");  // a locked current dot shows only its locked selection
  // A locked dot still takes clicks, and its handler receives the dot's own index.
  indicator->GetItem(1)->GetComponent<Widgets::Button>()->onClick.Execute();
  EXPECT_EQ(clicked, std::vector<int>{1});

  // Built again, the dots are the sample's: unlocked, and a tap on the one
  // that was locked and clickable calls nothing.
  indicator->Create(3);
  EXPECT_EQ(Shown(indicator), "NNN");
  clicked.clear();
  for (int i = 0; i < 3; ++i) indicator->GetItem(i)->GetComponent<Widgets::Button>()->onClick.Execute();
  EXPECT_TRUE(clicked.empty());

  // The counts trace the pool: five dots exist after this call. The next one takes all five back
  // and hands two out, which leaves 3 pooled. Taking the two before the return would have made new
  // dots and left 5.
  indicator->Create(5);
  indicator->Create(2);  // the rebuild gives every dot back first
  EXPECT_EQ(indicator->IndicatorList.size(), 2u);
  EXPECT_EQ(indicator->PooledCount(), 3);
  int active = 0;
  // Pooled dots may stay under the grid, so the active children are counted, not all of them.
  for (int i = 0; i < grid->transform()->childCount(); ++i) active += grid->transform()->GetChild(i)->sceneObject()->activeSelf();
  EXPECT_EQ(active, 2);
}

TEST_F(SmallPartsTest, ATabShowsItsTextOnEveryLabelAndItsNewMark) {
  auto o = Widgets::WidgetTools::AddChild(main->sceneObject(), "Tab");
  auto tab = o->AddComponent<UiTabButton>();
  tab->labelName = {Widgets::WidgetTools::AddChild(o, "On")->AddComponent<Widgets::Label>(),
                    Widgets::WidgetTools::AddChild(o, "Off")->AddComponent<Widgets::Label>()};
  tab->sprites = {Widgets::WidgetTools::AddChild(o, "Icon")->AddComponent<Widgets::Sprite>()};
  // With no icon the mark reads false, and setting it is ignored rather than remembered: the true
  // given here does not show up once the icon is assigned.
  EXPECT_FALSE(tab->IsNew());  // no new mark at all
  tab->IsNew(true);
  EXPECT_FALSE(tab->IsNew());
  tab->newIcon = Widgets::WidgetTools::AddChild(o, "New")->AddComponent<Widgets::Sprite>();
  tab->IsNew(false);
  EXPECT_FALSE(tab->IsNew());
  tab->IsNew(true);
  EXPECT_TRUE(tab->IsNew());
  // Set returns the tab itself, so calls can be chained.
  EXPECT_EQ(tab->Set(4, "Rewards", "icon_reward").InstanceId(), tab.InstanceId());
  EXPECT_EQ(tab->IdInTab(), 4);
  EXPECT_EQ(tab->labelName[0]->text(), "Rewards");
  EXPECT_EQ(tab->labelName[1]->text(), "Rewards");
  EXPECT_EQ(tab->sprites[0]->spriteName, "icon_reward");
}

TEST_F(SmallPartsTest, TheCloseCatcherCoversTheScreenAndItsClickIsTheBackKey) {
  // The frame is there for the back key to close; its closing is how the test sees that the click
  // was passed on.
  auto frame = main->ControllerbleLayer->OpenUiFrame<PlainFrame>(false);
  auto o = Widgets::WidgetTools::AddChild(main->sceneObject(), "Catcher");
  // Kept inactive until the collider, widget and button are all on it, because the catcher sizes
  // and centres itself when it wakes. The odd starting position shows that waking really moves it.
  o->SetActive(false);
  o->transform()->localPosition({30, 40, 0});
  o->AddComponent<Widgets::BoxCollider>();
  o->AddComponent<Widgets::Widget>();
  o->AddComponent<Widgets::Button>();
  o->AddComponent<UiBackgroundTouchClose>();
  o->SetActive(true);
  EXPECT_EQ(o->transform()->localPosition().x, 0);
  EXPECT_EQ(o->GetComponent<Widgets::Widget>()->width(), 720);
  EXPECT_EQ(o->GetComponent<Widgets::Widget>()->height(), 1280);
  EXPECT_EQ(o->GetComponent<Widgets::BoxCollider>()->size.y, 1280);
  o->GetComponent<Widgets::Button>()->onClick.Execute();
  EXPECT_FALSE(frame->IsOpened());
}

// Renderers inside the UI take their widget's place in the draw order, late
// in each frame, by the updater's collect mode.
TEST_F(SmallPartsTest, RenderersTakeTheDrawOrderOfTheirWidgetByCollectMode) {
  using Zov::Scene::Ui::Utility::UiRenderQueueUpdater;
  using Mode = UiRenderQueueUpdater::TargetCollectMode;
  struct Case {
    const char* name;
    Mode mode;
    // The updater's own object, a child of it, and an object outside the panel that only the list
    // names.
    bool own, child, listed;  // which renderers follow
  } cases[] = {
      {"this and children", Mode::ThisAndChilds, true, true, false},
      {"this", Mode::This, true, false, false},
      {"manual", Mode::Manual, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = Engine::SceneObject::Create("Panel")->AddComponent<Widgets::Panel>();
    panel->sortingOrder = 12;
    panel->sortingLayerName = "UI";
    // This sprite at depth 0 is drawn before the widget at depth 1, so the widget's draw call is
    // not the panel's first.
    Widgets::WidgetTools::AddWidget<Widgets::Sprite>(panel->sceneObject(), 0);
    auto effect = Widgets::WidgetTools::AddWidget<Widgets::Widget>(panel->sceneObject(), 1);
    auto renderer = [](const Ref<Engine::SceneObject>& o) {
      auto r = o->AddComponent<Engine::Renderer>();
      r->material = Engine::Material{"Particles/Additive", 2000};
      return r;
    };
    auto own = renderer(effect->sceneObject());
    // A renderer follows only if all its materials take the queue, so one with two materials is
    // needed to check the extra ones.
    own->moreMaterials = {Engine::Material{"Particles/Trail", 2000}};  // a second part
    auto child = renderer(Widgets::WidgetTools::AddChild(effect->sceneObject(), "Sparks"));
    auto listed = renderer(Engine::SceneObject::Create("Elsewhere"));
    // The updater must find its mode and list already set when it wakes.
    effect->sceneObject()->SetActive(false);
    auto updater = effect->sceneObject()->AddComponent<UiRenderQueueUpdater>();
    updater->_collectMode = c.mode;
    // The list is filled in every mode, which shows that the two automatic modes ignore it.
    updater->_rendererList = {listed};
    effect->sceneObject()->SetActive(true);
    StepFrame();
    const int queue = effect->drawCall()->renderQueue;
    // The materials start at 2000, so a renderer can match this queue only if the updater has
    // written to it.
    ASSERT_EQ(queue, 3001);
    auto follows = [&](const Ref<Engine::Renderer>& r) {
      bool all = r->material->renderQueue == queue;
      for (const auto& m : r->moreMaterials) all = all && m.renderQueue == queue;
      return r->sortingOrder == 12 && r->sortingLayerName == "UI" && all;
    };
    EXPECT_EQ(follows(own), c.own);
    EXPECT_EQ(follows(child), c.child);
    EXPECT_EQ(follows(listed), c.listed);
    // A widget that is not drawn gives nothing: the renderers keep the last order.
    effect->depth(-1);
    // Depth -1 would move the widget ahead of the sprite and change its queue if it were still
    // drawn. At alpha 0 it is not, so the renderers must still hold the queue captured above.
    effect->alpha(0);
    StepFrame();
    EXPECT_EQ(follows(own), c.own);
    // Destroying the panel takes the widget and its child along; the listed renderer stands
    // outside it and goes separately.
    Engine::Destroy(panel->sceneObject());
    Engine::Destroy(listed->sceneObject());
    StepFrame();
  }
}

}  // namespace
}  // namespace UiFrameworkTest

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiTooltip;

// The background's placement, in its parent's space, against a 720 by 1280
// panel centred on the page: above the target's top centre, below it near
// the panel's top, to the left of its centre near the right edge.
TEST_F(SmallPartsTest, TheTooltipStaysInsideThePanelAroundItsTarget) {
  auto page = Widgets::WidgetTools::AddChild(main->sceneObject(), "Tooltip");
  // The region is a centre and a size, so the edges lie at 360 either side and 640 above and
  // below.
  page->AddComponent<Widgets::Panel>()->baseClipRegion({0, 0, 720, 1280});
  auto tooltip = page->AddComponent<UiTooltip>();
  tooltip->SpriteBg = Widgets::WidgetTools::AddChild(page, "Bg")->AddComponent<Widgets::Sprite>();
  tooltip->SpriteBg->SetDimensions(200, 100);
  struct Case {
    const char* what;
    Engine::Vector3 target;
    Engine::Vector3 placed;
  };
  // The background is 200 by 100 and the target 40 by 40. In the first row y is the target's half
  // height plus the background's height, 20 + 100 = 120. In the third, a background centred on 300
  // would reach 400, past the edge at 360, so x becomes 300 - 200 = 100. The two axes are decided
  // separately: the last row joins the x of the third with the y of the second.
  const Case cases[] = {
      {"room above and to the right", {0, 0, 0}, {0, 120, 0}},
      {"near the top", {0, 600, 0}, {0, 680, 0}},
      {"near the right", {300, 0, 0}, {100, 120, 0}},
      {"near the top right", {300, 600, 0}, {100, 680, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = Widgets::WidgetTools::AddChild(main->sceneObject(), "Target")->AddComponent<Widgets::Widget>();
    target->SetDimensions(40, 40);
    target->transform()->localPosition(c.target);
    // Each case starts from the same place, so no result can be left over from the one before.
    tooltip->SpriteBg->transform()->localPosition({0, 0, 0});
    tooltip->SetPosition(target, {});
    const Engine::Vector3 p = tooltip->SpriteBg->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, c.placed.x);
    EXPECT_FLOAT_EQ(p.y, c.placed.y);
    Engine::ObjectOps::DestroyImmediate(target->sceneObject());
  }
  tooltip->SpriteBg->transform()->localPosition({5, 5, 0});
  tooltip->SetPosition({}, {});  // no target: it stays
  EXPECT_FLOAT_EQ(tooltip->SpriteBg->transform()->localPosition().x, 5);

  // Set writes the texts of its two keys into the descriptor labels.
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":100195,"ENG":"Metal"},{"KEY":900001,"ENG":"Mined on the asteroids."}])", false));
  // The language names the column that is read from the rows loaded above.
  Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  // The loop goes over pointers to the tooltip's fields, so each new label is stored in the
  // tooltip itself.
  for (auto* label : {&tooltip->LabelTitle, &tooltip->LabelDesc}) {
    auto object = Widgets::WidgetTools::AddChild(tooltip->SpriteBg->sceneObject(), "Label");
    object->AddComponent<Widgets::Label>();
    *label = object->AddComponent<Zov::Scene::Ui::ElementImpl::DescLabel>();
    (*label)->Reset();
  }
  auto target = Widgets::WidgetTools::AddChild(main->sceneObject(), "Target")->AddComponent<Widgets::Widget>();
  // The first key fills the title and the second the description.
  tooltip->Set(target, 100195, 900001);
  EXPECT_EQ(tooltip->LabelTitle->Text(), "Metal");
  EXPECT_EQ(tooltip->LabelDesc->Text(), "Mined on the asteroids.");
}

}  // namespace
}  // namespace UiFrameworkTest
