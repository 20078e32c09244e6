// The X button (showing and hiding, its click action, the label layout) and
// the resource rows, on a small tree shaped as a designer lays them out.
#include "ui/kit/x/xui_button.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "support/loop_fixture.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_resource_rows.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

Ref<SceneObject> ChildOf(const Ref<SceneObject>& parent, const std::string& name) {
  Ref<SceneObject> o = SceneObject::Create(name);
  o->transform()->SetParent(parent->transform(), false);
  return o;
}

Ref<XUILabel> LabelUnder(const Ref<SceneObject>& parent, const std::string& name) {
  Ref<SceneObject> o = ChildOf(parent, name);
  o->AddComponent<Widgets::Label>();
  return o->AddComponent<XUILabel>();
}

class XUIButtonTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    panel = SceneObject::Create("Panel");
    root = ChildOf(panel, "Upgrade");
    Ref<SceneObject> clickable = ChildOf(root, "Button");
    clickable->AddComponent<Widgets::BoxCollider>();
    background = clickable->AddComponent<Widgets::Sprite>();
    toolkit = clickable->AddComponent<Widgets::Button>();
    x = root->AddComponent<XUIButton>();
    x->button = toolkit;
    x->main_label = LabelUnder(root, "Caption");
    x->sub_label1 = LabelUnder(root, "Cost");
    x->sub_label2 = LabelUnder(root, "Time");
    cover = ChildOf(panel, "Cover")->AddComponent<XUIComponent>();  // beside the button
    x->disable_overlay = cover;
  }
  Vector3 At(const Ref<XUILabel>& l) { return l->transform()->localPosition(); }

  Ref<SceneObject> panel, root;
  Ref<Widgets::Sprite> background;
  Ref<Widgets::Button> toolkit;
  Ref<XUIButton> x;
  Ref<XUIComponent> cover;
};

TEST_F(XUIButtonTest, DisablingHidesTheButtonAndShowsTheCoverAndSubLabelsWaitForASetter) {
  x->SetSubLabel(0, "100", false);
  x->SetEnable(false);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(cover->sceneObject()->activeSelf());

  x->SetEnable(true);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(toolkit->sceneObject()->activeSelf());
  EXPECT_TRUE(x->main_label->sceneObject()->activeSelf());
  EXPECT_FALSE(cover->sceneObject()->activeSelf());
  EXPECT_FALSE(x->sub_label1->sceneObject()->activeSelf());
  EXPECT_FALSE(x->sub_label2->sceneObject()->activeSelf());

  x->SetSubLabelCount(0, 12000, 1, false);
  EXPECT_TRUE(x->sub_label1->sceneObject()->activeSelf());
  EXPECT_EQ(x->sub_label1->label->text(), "12,000");
  x->SetMainLabel("Upgrade");
  EXPECT_EQ(x->main_label->label->text(), "Upgrade");
}

TEST_F(XUIButtonTest, SetEventLeavesOneActionAndAddedOnesCanBeRemoved) {
  std::vector<std::string> ran;
  x->SetEvent([&] { ran.push_back("first"); });
  x->SetEvent([&] { ran.push_back("second"); });
  toolkit->onClick.Execute();
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));

  const auto extra = x->AddEvent([&] { ran.push_back("extra"); });
  toolkit->onClick.Execute();
  x->RemoveEvent(extra);
  toolkit->onClick.Execute();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "second", "extra", "second"}));
}

TEST_F(XUIButtonTest, TheLayoutRuleStacksTheShownLabels) {
  x->ignore_pivot = false;
  x->pivotX = 20;
  x->pivotY = 10;
  x->ResetLabel();
  x->SetSubLabel(2, "none", true);  // no label changes, nothing is shown
  EXPECT_EQ(At(x->main_label), Vector3(0, 0, 0));

  x->SetSubLabel(0, "100", true);
  EXPECT_EQ(At(x->main_label), Vector3(0, 10, 0));
  EXPECT_EQ(At(x->sub_label1), Vector3(0, -10, 0));

  x->SetSubLabelTime(1, Engine::DateTime::MinValue(), 0);
  EXPECT_EQ(At(x->main_label), Vector3(0, 10, 0));
  EXPECT_EQ(At(x->sub_label1), Vector3(-20, -10, 0));
  EXPECT_EQ(At(x->sub_label2), Vector3(20, -10, 0));
  EXPECT_EQ(x->sub_label2->label->text(), "00:00:00");

  x->ResetLabel();
  EXPECT_FALSE(x->sub_label1->sceneObject()->activeSelf());
  EXPECT_FALSE(x->sub_label2->sceneObject()->activeSelf());
  EXPECT_EQ(At(x->main_label), Vector3(0, 0, 0));
  EXPECT_EQ(At(x->sub_label2), Vector3(0, 0, 0));

  // The rule is off by default: nothing moves.
  x->ignore_pivot = true;
  x->SetSubLabel(1, "1h", true);
  EXPECT_EQ(At(x->main_label), Vector3(0, 0, 0));
}

TEST_F(XUIButtonTest, TheFirstGrayRecordsTheButtonsDefaultColourOnce) {
  Ref<XUIGrayScaler> scaler = root->AddComponent<XUIGrayScaler>();
  x->grayscaler = scaler;
  background->color = Engine::Color(0, 0.5f, 1, 1);
  x->SetGrayScale(false);
  EXPECT_EQ(toolkit->defaultColor(), Engine::Color(0, 0.5f, 1, 1));
  background->color = Engine::Color(1, 0, 0, 1);
  scaler->MakeList();
  x->SetGrayScale(true);
  EXPECT_EQ(toolkit->defaultColor(), Engine::Color(0, 0.5f, 1, 1));
  EXPECT_EQ(background->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));
}

class ResourceRowsTest : public ZovTest::LoopFixture {};

TEST_F(ResourceRowsTest, RowsShowTheirResourceIconAndCountAndGrayIncludesNewRows) {
  Ref<SceneObject> root = SceneObject::Create("Costs");
  Ref<XUILabelResource> rows = root->AddComponent<XUILabelResource>();
  rows->grayscaler = root->AddComponent<XUIGrayScaler>();
  rows->table = ChildOf(root, "Table")->AddComponent<Widgets::Table>();
  Ref<SceneObject> sample = ChildOf(root, "Sample");
  sample->transform()->localScale({2, 2, 1});
  Ref<XUILabelResouceIcon> icon = sample->AddComponent<XUILabelResouceIcon>();
  icon->icon = sample->AddComponent<Widgets::Sprite>();
  icon->icon->spriteName = "icon_template";
  icon->label = LabelUnder(sample, "Count");
  sample->SetActive(false);
  rows->sample = icon;

  rows->AddResource(Zov::Data::EResourceType::gold, 1500);
  rows->AddResource(Zov::Data::EResourceType::titanium, 7);
  Ref<Engine::Transform> t = rows->table->transform();
  ASSERT_EQ(t->childCount(), 2);
  const struct {
    const char* sprite;
    const char* text;
  } expected[] = {{"icon_resource_gold", "1500"}, {"icon_template", "7"}};
  for (int i = 0; i < 2; ++i) {
    Ref<XUILabelResouceIcon> row = t->GetChild(i)->GetComponent<XUILabelResouceIcon>();
    EXPECT_EQ(row->icon->spriteName, expected[i].sprite);
    EXPECT_EQ(row->label->label->text(), expected[i].text);
    EXPECT_EQ(row->transform()->localScale(), Vector3(2, 2, 1));
    row->sceneObject()->SetActive(true);
  }

  rows->SetGrayScale(true);
  EXPECT_EQ(t->GetChild(1)->GetComponent<XUILabelResouceIcon>()->icon->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));

  rows->Clear();
  StepFrame();
  EXPECT_EQ(t->childCount(), 0);
}

}  // namespace
