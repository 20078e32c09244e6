// The data components of UI effect templates, as callers fill them: signed
// and plain counts, icons through the UI's sprite cache, the multiple label,
// the depth of a toast item and a scene filmed into its own texture.
#include "display/effect/fx_ui_frame_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_seams.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"

namespace {

namespace D = Zov::Effect::EffectFrame::FrameData;

// Records icon requests instead of resolving real art: each replaced seam writes a readable name
// into the sprite and appends it to icons, so a test can check the sprite itself and also which
// seam was called, in which order. The base SetUp runs first, and root must exist before a test
// calls Child.
class FxUiFrameDataTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto& seams = Zov::Scene::Display::DisplaySeamsOf();
    seams.SetIconItem = [this](const Engine::Ref<Widgets::Sprite>& s, int32_t id) {
      s->spriteName = "item_" + std::to_string(id);
      icons.push_back(s->spriteName);
    };
    seams.SetIconResource = [this](const Engine::Ref<Widgets::Sprite>& s, int32_t type) {
      s->spriteName = "resource_" + std::to_string(type);
      icons.push_back(s->spriteName);
    };
    root = Engine::SceneObject::Create("fx");
  }
  // Creates a new object under root and returns the component of type W added to it. Each widget
  // gets an object of its own, so hiding an icon by switching off its object leaves the labels
  // beside it alone.
  template <class W>
  Engine::Ref<W> Child(const std::string& name) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    return o->template AddComponent<W>();
  }
  Engine::Ref<Engine::SceneObject> root;
  std::vector<std::string> icons;
};

// The council battle's message floats over the field's transparent geometry:
// its font is moved after it in the draw order when the effect wakes.
TEST_F(FxUiFrameDataTest, TheCouncilBattleMessageIsDrawnAfterTheTransparentQueue) {
  auto object = Engine::SceneObject::Create("fx_fieldmap_council_battle_close_e01");
  // Inactive while the component is added and its mesh field is filled, so that the first
  // activation already finds the mesh in place.
  object->SetActive(false);
  auto mesh = object->AddComponent<Engine::TextMesh>();
  auto data = object->AddComponent<D::FxFieldmapCouncilBattleCloseE01>();
  data->textMeshMessage = mesh;
  // Read on both sides of the activation: the queue is still the ordinary transparent one with the
  // mesh assigned, so the move to 3100 comes from waking and not from the assignment.
  EXPECT_EQ(mesh->fontMaterial.renderQueue, Engine::Material::kTransparentQueue);
  object->SetActive(true);
  EXPECT_EQ(mesh->fontMaterial.renderQueue, 3100);
  EXPECT_EQ(data->SetMessage("Council battle over").textMeshMessage->text, "Council battle over");
}

TEST_F(FxUiFrameDataTest, CountsAndIconsFillTheirWidgets) {
  auto deduction = root->AddComponent<D::FxUiCommonDeduction>();
  deduction->labelItemCount = Child<Widgets::Label>("count");
  deduction->spriteItem = Child<Widgets::Sprite>("icon");
  // The id comes first and the count second: 5001 goes to the item seam, 1500 to the label with a
  // plus sign and a thousands separator.
  deduction->SetItem(5001, 1500);
  EXPECT_EQ(deduction->labelItemCount->text(), "+1,500");
  EXPECT_TRUE(deduction->spriteItem->sceneObject()->activeSelf());
  EXPECT_EQ(deduction->SetCount(-5).labelItemCount->text(), "-5") << "setters chain";
  EXPECT_FALSE(deduction->spriteItem->sceneObject()->activeSelf()) << "a bare count hides the icon again";

  auto exchange = Engine::SceneObject::Create("x")->AddComponent<D::FxUiExchangeResourceValue01>();
  // These labels hang under root, not under the component's own object "x"; the component reaches
  // them through its fields alone.
  exchange->labelResourceValue = Child<Widgets::Label>("value");
  exchange->labelResourceValueMultiple = Child<Widgets::Label>("multiple");
  // Multiples of 0 and 1 leave the label empty, since neither multiplies anything worth showing; 2
  // is the first to print, as "X 2".
  const std::pair<int, const char*> multiples[] = {{1, ""}, {0, ""}, {2, "X 2"}, {3, "X 3"}};
  for (auto [multiple, text] : multiples) {
    exchange->SetValue(12000, multiple);
    EXPECT_EQ(exchange->labelResourceValueMultiple->text(), text) << multiple;
  }
  EXPECT_EQ(exchange->labelResourceValue->text(), "12,000") << "no sign";

  auto upgrade = Engine::SceneObject::Create("u")->AddComponent<D::FxUiCommonResourcesItemGetE02>();
  upgrade->labelForceValue = {Child<Widgets::Label>("f1"), Child<Widgets::Label>("f2")};
  // The experience label is still unset here, so SetExperience has to return without writing.
  // SetForce fills a list of labels with the same text; the second one is read back.
  upgrade->SetForce(2500000).SetExperience(0);
  EXPECT_EQ(upgrade->labelForceValue[1]->text(), "2,500,000");
  upgrade->labelExpValue = Child<Widgets::Label>("exp");
  upgrade->SetExperience(0);
  EXPECT_EQ(upgrade->labelExpValue->text(), "0") << "a missing label is passed over; zero is 0";

  auto mine = Engine::SceneObject::Create("m")->AddComponent<D::FxUiLobbyResourcesGetE01>();
  mine->labelValue = Child<Widgets::Label>("v");
  mine->spriteIcon = Child<Widgets::Sprite>("i");
  mine->SetCount(3, 40);
  EXPECT_EQ(mine->labelValue->text(), "+40");
  // Exactly two entries, in call order: the bare SetCount(-5) asked for no icon, and neither did
  // the exchange or the upgrade component.
  EXPECT_EQ(icons, (std::vector<std::string>{"item_5001", "resource_3"}));
}

TEST_F(FxUiFrameDataTest, TheTrailShowsOneOfItsTwoIcons) {
  auto trail = root->AddComponent<D::FxUiCommonResourcesItemGetTrailE01>();
  trail->spriteBaseIcon = Child<Widgets::Sprite>("base");
  trail->spriteIcon = Child<Widgets::Sprite>("other");
  // SetIcon and SetOtherIcon exclude each other: each shows its own sprite and switches off the
  // other's object. The first takes a sprite name, the second a function that fills the sprite
  // itself.
  trail->SetIcon("icon_gold");
  EXPECT_EQ(trail->spriteBaseIcon->spriteName, "icon_gold");
  EXPECT_FALSE(trail->spriteIcon->sceneObject()->activeSelf());
  trail->SetOtherIcon([](const Engine::Ref<Widgets::Sprite>& s) { s->spriteName = "filled"; });
  EXPECT_FALSE(trail->spriteBaseIcon->sceneObject()->activeSelf());
  EXPECT_EQ(trail->spriteIcon->spriteName, "filled");
  trail->SetOtherIcon(nullptr);  // nothing to fill
  // An empty function must not be called, and it does not hide the icon either: the other icon
  // remains the one on show.
  EXPECT_TRUE(trail->spriteIcon->sceneObject()->activeSelf());
}

TEST_F(FxUiFrameDataTest, AToastItemIsDrawnAtItsDepthWithItsChildrenAbove) {
  root->AddComponent<Widgets::Widget>();
  auto label = Child<Widgets::Label>("num");
  auto item = root->AddComponent<D::FxUiLobbyUimodulemanufactureproductionItem>();
  item->labelNum = label;
  item->SetItem(7, 3).SetDepth(40);
  EXPECT_EQ(item->Widget()->depth(), 40);
  // Just the order is checked, not the distance: the child may lie any number of steps above 40.
  EXPECT_GT(label->depth(), 40);
  EXPECT_EQ(label->text(), "3");
  // Every setter hands back its own component, whichever comes first.
  EXPECT_EQ(item->SetDepth(50).SetItem(8, 1200).labelNum->text(), "1,200");
  // The second depth replaces the first instead of adding to it, and the SetItem chained after it
  // leaves it alone.
  EXPECT_EQ(item->Widget()->depth(), 50);
}

TEST_F(FxUiFrameDataTest, TheResourceCounterSetterChains) {
  auto counter = root->AddComponent<D::FxUiUiTopResourceResourcesE01>();
  counter->labelValue = Child<Widgets::Label>("value");
  EXPECT_EQ(counter->SetCount(1500).labelValue->text(), "+1,500");
  // Minus three billion lies below the smallest 32-bit value, -2,147,483,648, so a count narrowed
  // to int32_t on its way to the label would print a different number.
  EXPECT_EQ(counter->SetCount(int64_t{-3000000000}).labelValue->text(), "-3,000,000,000");
}

TEST_F(FxUiFrameDataTest, TheRecruitSceneIsFilmedIntoItsOwnTexture) {
  auto camera = Child<Engine::Camera>("camera");
  auto scene = root->AddComponent<D::FxUiUiPopupCaptainRecruitScene>();
  // Assigned before the texture is first requested, because the camera is expected to film into
  // that texture afterwards.
  scene->effectCamera = camera;
  auto texture = scene->EffectRenderTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 1042);
  EXPECT_EQ(texture->height(), 1343);
  EXPECT_EQ(texture->depth, 24);
  EXPECT_TRUE(texture->IsCreated());
  EXPECT_EQ(camera->targetTexture, texture);
  EXPECT_EQ(scene->EffectRenderTexture(), texture) << "made once";
  // Destroying the component has to undo both ends, the camera's target and the texture's storage,
  // and no frame is stepped before the checks. The local reference keeps the texture object
  // readable for the last one.
  Engine::Destroy(scene);
  EXPECT_FALSE(camera->targetTexture);
  EXPECT_FALSE(texture->IsCreated()) << "released with its component";
}

}  // namespace
