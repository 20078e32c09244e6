// The X controls' base: graying a small tree with an overlay and colliders,
// captions that keep their colour on a greyed control, the colour preset and
// its markup, the hold event wired in template data.
#include "ui/kit/x/xui_component.h"

#include <gtest/gtest.h>

#include "platform/engine/event_system.h"
#include "platform/engine/screen.h"

#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;

Ref<SceneObject> ChildOf(const Ref<SceneObject>& parent, const std::string& name) {
  Ref<SceneObject> o = SceneObject::Create(name);
  o->transform()->SetParent(parent->transform(), false);
  return o;
}

// A button-like tree: a background with a collider, an icon at half alpha,
// and an overlay (a lock mark) that must keep its colour.
class GrayScalerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("Button");
    background = root->AddComponent<Widgets::Sprite>();
    background->color = Color(1, 0, 0, 1);
    collider = root->AddComponent<Widgets::BoxCollider>();
    Ref<SceneObject> iconObject = ChildOf(root, "Icon");
    icon = iconObject->AddComponent<Widgets::Sprite>();
    icon->color = Color(0, 1, 0, 0.5f);
    innerCollider = iconObject->AddComponent<Widgets::BoxCollider>();
    Ref<SceneObject> lockObject = ChildOf(root, "Lock");
    overlay = lockObject->AddComponent<XUIComponent>();
    lockMark = ChildOf(lockObject, "Mark")->AddComponent<Widgets::Sprite>();
    lockMark->color = Color(0, 0, 1, 1);
    scaler = root->AddComponent<XUIGrayScaler>();
    scaler->overlay = overlay;
    control = root->AddComponent<XUIComponent>();
    control->grayscaler = scaler;
  }

  Ref<SceneObject> root;
  Ref<Widgets::Sprite> background, icon, lockMark;
  Ref<Widgets::BoxCollider> collider, innerCollider;
  Ref<XUIComponent> overlay, control;
  Ref<XUIGrayScaler> scaler;
};

TEST_F(GrayScalerTest, GrayTintsTheRecordedWidgetsKeepsTheOverlayAndShowsIt) {
  scaler->MakeList();
  scaler->MakeList();  // a second recording lists everything once
  ASSERT_EQ(scaler->widget_list.size(), 2u);
  ASSERT_EQ(scaler->collider_list.size(), 2u);

  control->SetGrayScale(true);
  EXPECT_EQ(background->color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(icon->color, Color(0.5f, 0.5f, 0.5f, 0.5f));  // its own alpha stays
  EXPECT_EQ(lockMark->color, Color(0, 0, 1, 1));
  EXPECT_TRUE(overlay->sceneObject()->activeSelf());
  EXPECT_FALSE(collider->enabled());
  EXPECT_FALSE(innerCollider->enabled());

  // A colour set while gray is overwritten by the recorded one.
  icon->color = Color(1, 1, 0, 1);
  control->SetGrayScale(false);
  EXPECT_EQ(background->color, Color(1, 0, 0, 1));
  EXPECT_EQ(icon->color, Color(0, 1, 0, 0.5f));
  EXPECT_FALSE(overlay->sceneObject()->activeSelf());
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(innerCollider->enabled());
}

TEST_F(GrayScalerTest, ATouchableGrayKeepsItsCollidersAndAnOwnOverlayIsNotSwitched) {
  scaler->colliderActivate = true;
  scaler->overlay = control;  // the scaler's own object
  scaler->MakeList();
  control->SetGrayScale(true);
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(root->activeSelf());
  control->SetGrayScale(false);
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(GrayScalerTest, InactiveObjectsAndDestroyedRecordsAreSkipped) {
  icon->sceneObject()->SetActive(false);
  scaler->MakeList();
  EXPECT_EQ(scaler->widget_list.size(), 1u);
  Engine::DestroyImmediate(background);
  control->SetGrayScale(true);  // the destroyed record is passed over
  EXPECT_EQ(icon->color, Color(0, 1, 0, 0.5f));
  Ref<XUIComponent> bare = SceneObject::Create("Bare")->AddComponent<XUIComponent>();
  bare->SetGrayScale(true);  // no scaler: nothing
}

// A greyed button must still read: its captions, drawn over its sprite
// (directly or inside a container), keep their colour while the sprite greys;
// a row of text with nothing under it greys as a whole.
TEST_F(GrayScalerTest, CaptionsOnAGreyedControlKeepTheirColourWhileBareTextGreys) {
  const Color white = Color::white();
  const Color grey(0.5f, 0.5f, 0.5f, 1);
  auto caption = ChildOf(root, "Caption")->AddComponent<Widgets::Label>();
  auto nested = ChildOf(ChildOf(root, "Costs"), "Cost")->AddComponent<Widgets::Label>();
  nested->color = Color(1, 0.9f, 0.5f, 1);
  scaler->MakeList();
  control->SetGrayScale(true);
  EXPECT_EQ(background->color, grey);
  EXPECT_EQ(caption->color, white) << "the caption stays readable on the grey";
  EXPECT_EQ(nested->color, Color(1, 0.9f, 0.5f, 1));
  // A caption coloured while grey (a cost turning red) keeps that colour.
  nested->color = Color(1, 0, 0, 1);
  control->SetGrayScale(false);
  EXPECT_EQ(background->color, Color(1, 0, 0, 1));
  EXPECT_EQ(nested->color, Color(1, 0, 0, 1));

  auto row = SceneObject::Create("Row");
  auto first = row->AddComponent<Widgets::Label>();
  auto second = ChildOf(row, "Second")->AddComponent<Widgets::Label>();
  auto rowScaler = row->AddComponent<XUIGrayScaler>();
  rowScaler->MakeList();
  rowScaler->SetGrayScale(true);
  EXPECT_EQ(first->color, grey) << "text with no backdrop greys";
  EXPECT_EQ(second->color, grey);
  rowScaler->SetGrayScale(false);
  EXPECT_EQ(first->color, white);

  // A button that keeps its face and its caption side by side under one
  // object: the caption on the face keeps its colour, a note beside the face
  // greys.
  auto pair = SceneObject::Create("PairButton");
  auto face = ChildOf(pair, "Face")->AddComponent<Widgets::Sprite>();
  face->width(200);
  face->height(64);
  face->depth(5);
  auto onFace = ChildOf(pair, "Label")->AddComponent<Widgets::Label>();
  onFace->width(180);
  onFace->height(40);
  onFace->depth(6);
  auto besideObject = ChildOf(pair, "Note");
  besideObject->transform()->localPosition(Engine::Vector3(300, 0, 0));
  auto beside = besideObject->AddComponent<Widgets::Label>();
  beside->depth(6);
  auto pairScaler = pair->AddComponent<XUIGrayScaler>();
  pairScaler->MakeList();
  pairScaler->SetGrayScale(true);
  EXPECT_EQ(face->color, grey);
  EXPECT_EQ(onFace->color, white) << "the caption beside its face stays readable";
  EXPECT_EQ(beside->color, grey) << "text off the face greys";
}

class ColorListTest : public ZovTest::LoopFixture {};

TEST_F(ColorListTest, ColoursAndMarkupByIndexWithTheFallbacks) {
  Ref<XUIComponent> c = SceneObject::Create("Label")->AddComponent<XUIComponent>();
  EXPECT_EQ(c->GetColor(0), Color::white());
  EXPECT_EQ(c->GetColorString(0), "[-]");

  // The list is found once the scene has one, and stays bound.
  Ref<XUIColorList> list = SceneObject::Create("Colors")->AddComponent<XUIColorList>();
  list->preset.color_list = {{Color(1, 0, 0, 1), "short"}, {Color(0.2f, 1.4f, -0.3f, 0.5f), "clamped"}};
  struct Case {
    int index;
    std::string markup;
    Color color;
  } cases[] = {
      {0, "[FF0000]", Color(1, 0, 0, 1)},
      {1, "[33FF00]", Color(0.2f, 1.4f, -0.3f, 0.5f)},
      {2, "[-]", Color::white()},  // the preset's length
      {-1, "[-]", Color::white()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.index);
    EXPECT_EQ(c->GetColorString(k.index), k.markup);
    EXPECT_EQ(c->GetColor(k.index), k.color);
  }
  EXPECT_EQ(c->color_list, list);
}

TEST_F(ColorListTest, ZeroPositionIsIgnored) {
  Ref<XUIComponent> c = SceneObject::Create("Row")->AddComponent<XUIComponent>();
  c->transform()->localPosition({5, 6, 0});
  c->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(c->transform()->localPosition(), Engine::Vector3(5, 6, 0));
  c->SetLocalPosition({0, 0.001f, 0});
  EXPECT_EQ(c->transform()->localPosition(), Engine::Vector3(0, 0.001f, 0));
}

// The hold event of a template calls the tooltip of its own clone, and code
// listeners hear the same notice.
TEST_F(ColorListTest, TheHoldEventCallsWhatTheTemplateWired) {
  auto t = Engine::TemplateBuilder("Icon")
               .Add<XUIComponent>({{"onHoldEvent.targets", std::vector<Engine::TemplateRef>{Engine::RefToObject("Tip")}},
                                   {"onHoldEvent.messages", std::vector<std::string>{"ShowToolTip"}}})
               .Add<Widgets::Widget>()
               .Child(Engine::TemplateBuilder("Tip").Active(false).Add<XUIToolTip>(
                   {{"target_widget", Engine::RefTo<Widgets::Widget>("")}}))
               .Make();
  ZovTest::LogCapture log;
  Ref<SceneObject> copy = t->Instantiate();
  Ref<XUIComponent> icon = copy->GetComponent<XUIComponent>();
  Ref<SceneObject> tip = copy->transform()->Find("Tip")->sceneObject();
  std::vector<bool> heard;
  icon->onHoldEvent.AddListener([&](bool s) { heard.push_back(s); });

  Engine::EventSystems::EventSystem::SetPointerPosition({700, 300});
  Engine::Messages::Send(copy, "OnTooltip", true);
  EXPECT_TRUE(tip->activeSelf());
  // Placed at the pointer, from the screen's centre.
  EXPECT_EQ(tip->transform()->localPosition(),
            Engine::Vector3(700 - Engine::Screen::width() * 0.5f, 300 - Engine::Screen::height() * 0.5f, 0));
  Engine::Messages::Send(copy, "OnTooltip", false);
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());

  // A tooltip without its widget record never shows.
  Ref<XUIToolTip> bare = SceneObject::Create("Bare")->AddComponent<XUIToolTip>();
  bare->sceneObject()->SetActive(false);
  bare->ShowToolTip(true);
  EXPECT_FALSE(bare->sceneObject()->activeSelf());
}

}  // namespace
