// The render queue setter follows its target's draw call (or keeps the
// template's values when forced); the scale locker cancels its parents'
// scale; the screen rate scales up on screens wider than 16:9.
#include "ui/kit/x/x_widget_components.h"

#include <gtest/gtest.h>

#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;

class XComponentsTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    Engine::Screen::Reset();
    LoopFixture::TearDown();
  }
  static Ref<Engine::Renderer> AddRenderer(const Ref<Engine::SceneObject>& o, bool withMaterial = true) {
    auto r = o->AddComponent<Engine::Renderer>();
    if (withMaterial) r->material = Engine::Material{"Particles/Additive", 2000};
    return r;
  }
};

TEST_F(XComponentsTest, RenderQueueFollowsTheTargetPlusItsOffsetOnlyOnAChange) {
  auto panel = Engine::SceneObject::Create("Panel")->AddComponent<Widgets::Panel>();
  panel->sortingOrder = 7;
  auto target = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(panel->sceneObject(), 0);
  auto effect = Engine::SceneObject::Create("Effect");
  effect->SetActive(false);
  auto own = AddRenderer(effect);
  auto bare = AddRenderer(Widgets::WidgetTools::AddChild(effect, "Bare"), false);  // no material: not collected
  auto spark = AddRenderer(Widgets::WidgetTools::AddChild(effect, "Spark"));
  spark->moreMaterials = {Engine::Material{"Particles/Trail", 2000}};  // a second part
  auto setter = effect->AddComponent<XWidgetSetRenderQueue>();
  setter->target = target;
  setter->target_offset = 2;
  effect->SetActive(true);
  StepFrame();
  ASSERT_EQ(target->drawCall()->renderQueue, 3000);
  EXPECT_EQ(setter->renderer_list, (std::vector<Ref<Engine::Renderer>>{own, spark}));
  for (const auto& r : {own, spark}) {
    EXPECT_EQ(r->material->renderQueue, 3002);
    EXPECT_EQ(r->sortingOrder, 7);
  }
  EXPECT_EQ(spark->moreMaterials[0].renderQueue, 3002) << "every material of the renderer";
  EXPECT_EQ(bare->sortingOrder, 0);
  EXPECT_EQ(setter->GetRenderQueue(), 3002);
  EXPECT_EQ(setter->GetSortingOrder(), 7);

  // The same draw call again changes nothing: a renderer moved by someone
  // else keeps its place.
  own->sortingOrder = 99;
  StepFrame();
  EXPECT_EQ(own->sortingOrder, 99);
  panel->sortingOrder = 8;
  StepFrame();
  EXPECT_EQ(own->sortingOrder, 8);
  EXPECT_EQ(spark->sortingOrder, 8);

  // Without a draw call the setter keeps its values.
  target->enabled(false);
  StepFrame();
  EXPECT_EQ(setter->GetRenderQueue(), 3002);
  EXPECT_EQ(setter->GetSortingOrder(), 8);
  setter->Clear();
  EXPECT_TRUE(setter->renderer_list.empty());
  EXPECT_EQ(setter->GetRenderQueue(), 0);
}

TEST_F(XComponentsTest, AForcedRenderQueueKeepsTheTemplatesValues) {
  auto panel = Engine::SceneObject::Create("Panel")->AddComponent<Widgets::Panel>();
  auto target = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(panel->sceneObject(), 0);
  auto effect = Engine::SceneObject::Create("Effect");
  effect->SetActive(false);
  auto own = AddRenderer(effect);
  auto listed = AddRenderer(Engine::SceneObject::Create("Listed"));
  auto setter = effect->AddComponent<XWidgetSetRenderQueue>();
  setter->target = target;
  setter->force = true;
  setter->render_queue = 4100;
  setter->sorting_order = 3;
  setter->renderer_list = {listed};  // listed in the template: nothing is collected
  effect->SetActive(true);
  StepFrame();
  StepFrame();
  EXPECT_EQ(listed->material->renderQueue, 4100);
  EXPECT_EQ(listed->sortingOrder, 3);
  EXPECT_EQ(own->material->renderQueue, 2000);
  EXPECT_EQ(setter->GetRenderQueue(), 4100);
}

TEST_F(XComponentsTest, TheScaleLockerCancelsItsParentsScale) {
  struct Case {
    const char* name;
    bool byParentTransform;
    Engine::Vector3 outerScale;
    Engine::Vector3 expected;  // the locked object's local scale
  } cases[] = {
      // Parents 2 x 4 combined: (2, 4, 1) with an own scale of (3, 3, 1).
      {"combined parents", false, {1, 4, 1}, {1.5f, 0.75f, 1.0f}},
      // The named transform's local scale only (the outer one, 4).
      {"named transform", true, {4, 4, 1}, {0.75f, 0.75f, 1.0f}},
      // A parent flattened to nothing (a popup that opens by growing from
      // zero) cannot be cancelled: that axis keeps its own scale rather
      // than becoming infinite.
      {"parent at zero", false, {1, 0, 1}, {1.5f, 3.0f, 1.0f}},
      {"named transform at zero", true, {0, 4, 1}, {3.0f, 0.75f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto outer = Engine::SceneObject::Create("Outer");
    outer->transform()->localScale(c.outerScale);
    auto inner = Widgets::WidgetTools::AddChild(outer, "Inner");
    inner->transform()->localScale({2, 1, 1});
    auto locked = Widgets::WidgetTools::AddChild(inner, "Locked");
    locked->SetActive(false);
    locked->transform()->localScale({3, 3, 1});
    auto locker = locked->AddComponent<XWidgetScaleLocker>();
    if (c.byParentTransform) locker->parentTransform = outer->transform();
    locked->SetActive(true);
    // Recorded woken, before the locker starts, as a frame is: the scale
    // it starts with is the one a hand-out puts back.
    Widgets::TemplateStateHolder::Capture(outer);
    StepFrame();
    locked->transform()->localScale({9, 9, 1});
    Widgets::TemplateStateHolder::Restore(outer);
    const Engine::Vector3 s = locked->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, c.expected.x);
    EXPECT_FLOAT_EQ(s.y, c.expected.y);
    EXPECT_FLOAT_EQ(s.z, c.expected.z);
    Engine::Destroy(outer);
    StepFrame();
  }
}

TEST_F(XComponentsTest, TheScreenRateScalesUpOnWiderScreens) {
  struct Case {
    int width, height;
    bool able;
    float expected;
  } cases[] = {{1920, 1080, true, 1.0f}, {2400, 1080, true, 1.25f}, {2400, 1080, false, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Engine::Screen::SetResolution(c.width, c.height);
    auto o = Engine::SceneObject::Create("Scaled");
    o->SetActive(false);
    o->transform()->localScale({0.5f, 0.5f, 0.5f});
    o->AddComponent<XWidgetScreenRate>()->IsAble = c.able;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, c.expected);
    EXPECT_FLOAT_EQ(o->transform()->localScale().z, c.expected);
    Engine::Destroy(o);
  }
}

}  // namespace

namespace {

// The reference-renderer form: read once at start, offsets on both values.
TEST_F(XComponentsTest, TheRendererOrderSetterTakesItsReferencePlusOffsetsOrItsStoredValues) {
  struct Case {
    const char* name;
    bool force, referenceHasMaterial;
    int storedQueue;
    int queue, order;  // what the recorded renderers end with
  };
  const Case cases[] = {
      {"following", false, true, 3000, 3010, 6},
      {"forced, the default queue", true, true, 3000, 3000, 0},
      {"forced, a queue set in the template", true, true, 2500, 2500, 0},
      {"a reference without material changes nothing", false, false, 3000, 2000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto reference = Engine::SceneObject::Create("Reference")->AddComponent<Engine::Renderer>();
    reference->sortingOrder = 5;
    if (c.referenceHasMaterial) reference->material = Engine::Material{"UI", 3000};
    auto effect = Engine::SceneObject::Create("Effect");
    effect->SetActive(false);
    auto own = AddRenderer(effect);
    own->sortingOrder = 1;
    auto bare = AddRenderer(Widgets::WidgetTools::AddChild(effect, "Bare"), false);
    bare->sortingOrder = 42;
    auto hidden = Widgets::WidgetTools::AddChild(effect, "Hidden");
    hidden->SetActive(false);
    auto spark = AddRenderer(hidden);
    spark->sortingOrder = 1;
    auto setter = effect->AddComponent<XSetRenderQueue>();
    setter->target = reference;
    setter->target_sorting_order_offset = 1;
    setter->target_render_queue_offset = 10;
    setter->force = c.force;
    setter->render_queue = c.storedQueue;
    effect->SetActive(true);
    StepFrame();
    EXPECT_EQ(setter->renderer_list, (std::vector<Ref<Engine::Renderer>>{own, spark})) << "inactive children included";
    for (const auto& r : {own, spark}) {
      EXPECT_EQ(r->material->renderQueue, c.queue);
      EXPECT_EQ(r->sortingOrder, c.order);
    }
    EXPECT_EQ(bare->sortingOrder, 42) << "a renderer without a material is not recorded";

    // Later changes of the reference are not followed.
    reference->sortingOrder = 9;
    StepFrames(2);
    EXPECT_EQ(own->sortingOrder, c.order);
  }
}

}  // namespace
