/*
 * Checks the component that draws a widget through a mesh of its own while the panel's batch holds
 * the same widget fully transparent. Make puts a coloured widget and the component under a panel
 * and keeps the widget in the fixture; a test then asks for a refresh, directly or by a size
 * change, steps a frame and reads the mesh, the renderer's material and its property block. The
 * material arrives without a refresh but the mesh does not, so the two are checked apart. Index
 * arrays sit in a cache common to the elements, and its counts depend on what was requested
 * earlier.
 */
#include "ui/kit/element_draw_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::DrawGeometry_::ElementDrawGeometry;

// A widget of two quads side by side.
class TwoQuads : public Widgets::Widget {
 protected:
  void OnFill(std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector2>& uvs,
              std::vector<Engine::Color>& colors) const override {
    Widgets::Widget::OnFill(positions, uvs, colors);
    Widgets::Widget::OnFill(positions, uvs, colors);
    // Moves the second quad 200 to the right. Counting from the end, i = 4 to 7 reaches the last
    // four corners whatever the list held before: with 8 positions they are 4 to 7, with 12 they
    // are 8 to 11.
    for (size_t i = 4; i < 8; ++i) positions[positions.size() - 8 + i].x += 200;
  }
};

class ElementDrawGeometryTest : public ZovTest::LoopFixture {
 protected:
  // Builds a widget of kind W with the component on the same object, added last so that the widget
  // is already coloured and has its material. Each call replaces the widget member, so a test that
  // needs an earlier widget must keep its own reference.
  template <class W>
  Engine::Ref<ElementDrawGeometry> Make(const Engine::Ref<Engine::SceneObject>& parent) {
    auto object = Widgets::WidgetTools::AddChild(parent, "Pattern");
    widget = object->AddComponent<W>();
    widget->color = Engine::Color{0.2f, 0.4f, 0.6f, 1};
    widget->material = Engine::Material{"Ui/Panning"};
    // Away from the origin, so that mesh corners centred on zero prove they are in the widget's
    // own space and not the panel's.
    object->transform()->localPosition({10, 20, 0});
    return object->AddComponent<ElementDrawGeometry>();
  }
  Engine::Ref<Engine::SceneObject> PanelObject(Widgets::Clipping clipping = Widgets::Clipping::None) {
    auto o = Engine::SceneObject::Create("Panel");
    o->AddComponent<Widgets::Panel>()->clipping = clipping;
    return o;
  }
  Engine::Ref<Widgets::Widget> widget;
};

TEST_F(ElementDrawGeometryTest, TheMeshShowsTheWidgetWhileTheBatchHoldsItTransparent) {
  auto element = Make<Widgets::Sprite>(PanelObject());
  int materialChanges = 0;
  element->SetOnChangeMaterial([&] { ++materialChanges; });
  StepFrame();
  EXPECT_EQ(element->mesh()->vertexCount(), 0) << "built only after a refresh";
  // The batch gets white with zero alpha, not the widget's colour, even before the mesh has
  // anything to show.
  for (const Engine::Color& c : widget->batchGeometry().colors) EXPECT_EQ(c, (Engine::Color{1, 1, 1, 0}));
  EXPECT_EQ(element->meshRenderer()->material, widget->drawCall()->material);
  EXPECT_EQ(materialChanges, 1);

  widget->SetDimensions(40, 30);  // a size change asks for a rebuild
  EXPECT_TRUE(element->isRefreshGeometry());
  StepFrame();
  const auto& mesh = *element->mesh();
  ASSERT_EQ(mesh.vertexCount(), 4);
  EXPECT_EQ(mesh.colors.front(), widget->color) << "the mesh has the widget's real colours";
  EXPECT_EQ(mesh.vertices[0], (Engine::Vector3{-20, -15, 0})) << "in the widget's own space";
  EXPECT_EQ(mesh.vertices[2], (Engine::Vector3{20, 15, 0}));
  // Two triangles cover the four corners, 2-1-0 and 0-3-2, sharing the diagonal between corners 0
  // and 2.
  EXPECT_EQ(*mesh.triangles, (std::vector<int>{2, 1, 0, 0, 3, 2}));
  EXPECT_TRUE(mesh.normals.empty()) << "the panel makes no normals";
  EXPECT_EQ(mesh.boundsMax, (Engine::Vector3{20, 15, 0}));
  EXPECT_EQ(materialChanges, 1) << "the same material is kept";
  EXPECT_EQ(element->meshRenderer()->shadowCastingMode, Engine::ShadowCastingMode::Off);
}

TEST_F(ElementDrawGeometryTest, QuadsShareIndexArraysByIndexCount) {
  auto first = Make<TwoQuads>(PanelObject());
  auto firstWidget = widget;
  auto second = Make<TwoQuads>(PanelObject());
  // Nothing here changes a size, so the rebuild has to be asked for.
  first->RefreshGeometry();
  second->RefreshGeometry();
  StepFrame();
  ASSERT_TRUE(first->mesh()->triangles);
  // The second quad repeats the first one's order with 4 added to each index: 2, 1, 0 becomes 6,
  // 5, 4.
  EXPECT_EQ(*first->mesh()->triangles, (std::vector<int>{2, 1, 0, 0, 3, 2, 6, 5, 4, 4, 7, 6}));
  // This compares the pointers, not the contents, so two equal copies would fail.
  EXPECT_EQ(first->mesh()->triangles, second->mesh()->triangles) << "one array for both";
  EXPECT_EQ(ElementDrawGeometry::IndexBufferCache().size(), 1u);

  // Asks for 13 more lengths, 18 to 90 indices in steps of 6. With the 12 already held that makes
  // 14, and keeping 11 drops the three oldest, which leaves 30 at the front.
  for (int quads = 3; quads < 16; ++quads) ElementDrawGeometry::GetIndexBuffer(quads * 4, quads * 6);
  EXPECT_EQ(ElementDrawGeometry::IndexBufferCache().size(), 11u) << "the oldest goes once more than 10 are held";
  EXPECT_EQ(ElementDrawGeometry::IndexBufferCache().front()->size(), 30u) << "12, 18 and 24 went first";
}

TEST_F(ElementDrawGeometryTest, ClipValuesFollowTheBatchUpToFourClips) {
  auto plain = Make<Widgets::Sprite>(PanelObject());
  StepFrame();
  const auto props = widget->drawCall()->properties;
  EXPECT_FALSE(props->HasMatrix(Engine::PropertyToID("_PanelWorldToLocal"))) << "no clipping: no matrix";
  EXPECT_TRUE(plain->GetMaterialPropertyBlock().isEmpty());

  // Five clipping panels nested: only the first four clips are copied.
  Engine::Ref<Engine::SceneObject> parent = PanelObject(Widgets::Clipping::SoftClip);
  // Four panels inside the outer one make five, and the widget goes under the innermost, so its
  // draw call is clipped by them all.
  for (int i = 0; i < 4; ++i) {
    auto child = Widgets::WidgetTools::AddChild(parent, "Clip");
    child->AddComponent<Widgets::Panel>()->clipping = Widgets::Clipping::SoftClip;
    parent = child;
  }
  auto clipped = Make<Widgets::Sprite>(parent);
  StepFrame();
  const auto clippedProps = widget->drawCall()->properties;
  EXPECT_TRUE(clippedProps->HasMatrix(Engine::PropertyToID("_PanelWorldToLocal")));
  const Engine::MaterialPropertyBlock& block = clipped->meshRenderer()->propertyBlock();
  for (int i = 0; i < 5; ++i) {
    const bool copied = i < 4;
    EXPECT_EQ(block.HasVector(Engine::PropertyToID("_ClipRange" + std::to_string(i))), copied) << i;
    EXPECT_EQ(block.HasVector(Engine::PropertyToID("_ClipArgs" + std::to_string(i))), copied) << i;
  }
  // Index 3 is the last clip copied; its value must match the draw call's own, not merely be
  // present.
  EXPECT_EQ(block.GetVector(Engine::PropertyToID("_ClipRange3")),
            clippedProps->GetVector(Engine::PropertyToID("_ClipRange3")));
}

TEST_F(ElementDrawGeometryTest, DisablingEmptiesTheMeshUntilTheNextRefresh) {
  auto element = Make<Widgets::Sprite>(PanelObject());
  element->RefreshGeometry();
  StepFrame();
  ASSERT_EQ(element->mesh()->vertexCount(), 4);
  element->enabled(false);
  StepFrame();
  EXPECT_EQ(element->mesh()->vertexCount(), 0);
  EXPECT_FALSE(element->meshRenderer()->material);
  element->enabled(true);
  // Enabling again brings the material back but not the mesh: the earlier refresh was used up
  // before the component was disabled.
  StepFrames(2);
  EXPECT_EQ(element->mesh()->vertexCount(), 0) << "nothing rebuilds without a refresh";
  EXPECT_TRUE(element->meshRenderer()->material);
  element->RefreshGeometry();
  StepFrame();
  EXPECT_EQ(element->mesh()->vertexCount(), 4);

  // The component itself stays enabled here; it is the widget dropping out of drawing that must
  // clear the renderer.
  widget->alpha(0);  // no longer drawn: the hook and the material go
  StepFrames(2);
  EXPECT_FALSE(widget->onRender);
  EXPECT_FALSE(element->meshRenderer()->material);
}

}  // namespace
