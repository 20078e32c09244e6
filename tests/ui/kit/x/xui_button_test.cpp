// The X button (showing and hiding, its click action, the label layout) and
// the resource rows, on a small tree shaped as a designer lays them out.
#include "ui/kit/x/xui_button.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "support/ui_root_with_camera.h"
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

// A button as the templates make it: its face (a sprite with its collider
// and the toolkit button), a caption on the face, a gray scaler whose lists
// the template does not record, and a lock mark as its overlay. It lies under
// a UI root with its camera, so that a tap goes where a player's would.
class TemplateButtonTest : public ZovTest::LoopFixture {
 protected:
  static constexpr int kLayer = 5;
  const Engine::Color face{0.2f, 0.6f, 1, 0.8f};
  const Engine::Color caption{1, 1, 0.8f, 1};
  const Engine::Color gray{0.5f, 0.5f, 0.5f, 0.8f};  // the face's alpha kept

  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    auto root = ZovTest::UiRootWithCamera("UI Root", kLayer, &camera);
    panel = Widgets::WidgetTools::AddChild(root->sceneObject(), "Panel")->AddComponent<Widgets::Panel>();
  }

  // The template; `scaler` are its scaler's fields as written.
  static std::shared_ptr<Engine::Template> Made(std::vector<Engine::TemplateField> scaler, const Engine::Color& faceColour,
                                                const Engine::Color& captionColour) {
    using Engine::RefTo;
    using Engine::TemplateBuilder;
    scaler.push_back({"overlay", RefTo<XUIComponent>("Lock")});
    return TemplateBuilder("Upgrade")
        .Layer(kLayer)
        .Add<Widgets::Sprite>({{"width", 200}, {"height", 80}, {"depth", 1}, {"color", faceColour}})
        .Add<Widgets::BoxCollider>({{"size", Vector3(200, 80, 0)}})
        .Add<Widgets::Button>()
        .Add<XUIGrayScaler>(std::move(scaler))
        .Add<XUIButton>({{"button", RefTo<Widgets::Button>()},
                         {"main_label", RefTo<XUILabel>("label")},
                         {"grayscaler", RefTo<XUIGrayScaler>()}})
        .Child(TemplateBuilder("label")
                   .Layer(kLayer)
                   .Add<Widgets::Label>({{"width", 160}, {"height", 40}, {"depth", 2}, {"color", captionColour}})
                   .Add<XUILabel>({{"label", RefTo<Widgets::Label>("label")}}))
        .Child(TemplateBuilder("Lock")
                   .Layer(kLayer)
                   .Active(false)
                   .Add<XUIComponent>()
                   .Child(TemplateBuilder("Mark").Layer(kLayer).Add<Widgets::Sprite>(
                       {{"width", 20}, {"height", 20}, {"depth", 3}, {"color", Engine::Color(0, 0, 1, 1)}})))
        .Make();
  }

  Ref<XUIButton> Place(const std::shared_ptr<Engine::Template>& t, int* clicks) {
    Ref<SceneObject> copy = t->Instantiate(panel->transform());
    Ref<XUIButton> x = copy->GetComponent<XUIButton>();
    x->SetEvent([clicks] { ++*clicks; });
    StepFrames(2);
    return x;
  }

  void Tap(const Ref<XUIButton>& x) {
    const Vector3 p = camera->camera()->WorldToScreenPoint(x->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }

  static Engine::Color FaceOf(const Ref<XUIButton>& x) { return x->GetComponent<Widgets::Sprite>()->color; }
  static Engine::Color CaptionOf(const Ref<XUIButton>& x) { return x->main_label->label->color; }

  Ref<Widgets::UiCamera> camera;
  Ref<Widgets::Panel> panel;
};

// Greyed, the face takes the grey with its own alpha, the caption keeps its
// colour, the lock shows and a tap does nothing; lifted, all comes back and a
// tap clicks.
TEST_F(TemplateButtonTest, AScalerWithoutListsGreysTheFaceKeepsTheCaptionAndTakesNoTapWhileGrey) {
  int clicks = 0;
  Ref<XUIButton> x = Place(Made({}, face, caption), &clicks);
  ASSERT_TRUE(x && x->grayscaler);
  Ref<SceneObject> lock = x->transform()->Find("Lock")->sceneObject();
  Tap(x);
  ASSERT_EQ(clicks, 1) << "the button takes taps before it is greyed";

  x->SetGrayScale(true);
  EXPECT_EQ(FaceOf(x), gray);
  EXPECT_EQ(CaptionOf(x), caption) << "the caption stays readable";
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(lock->transform()->Find("Mark")->GetComponent<Widgets::Sprite>()->color, Engine::Color(0, 0, 1, 1));
  Tap(x);
  EXPECT_EQ(clicks, 1) << "a grey button takes no tap";

  x->SetGrayScale(false);
  EXPECT_EQ(FaceOf(x), face);
  EXPECT_EQ(CaptionOf(x), caption);
  EXPECT_FALSE(lock->activeSelf());
  Tap(x);
  EXPECT_EQ(clicks, 2);
}

// A button made inside a page that is still hidden is greyed before it ever
// wakes: the grey shows once the page does, and the button takes no tap.
// (Shown, the toolkit button finds its collider off and tints its face with
// its own disabled grey, which is opaque.)
TEST_F(TemplateButtonTest, AButtonGreyedBeforeItWakesShowsGreyWhenItsPageShows) {
  int clicks = 0;
  Ref<SceneObject> page = Widgets::WidgetTools::AddChild(panel->sceneObject(), "Page");
  page->SetActive(false);
  Ref<SceneObject> copy = Made({}, face, caption)->Instantiate(page->transform());
  Ref<XUIButton> x = copy->GetComponent<XUIButton>();
  x->SetEvent([&clicks] { ++clicks; });
  x->SetGrayScale(true);
  page->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(FaceOf(x), Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(CaptionOf(x), caption);
  Tap(x);
  EXPECT_EQ(clicks, 0);

  x->SetGrayScale(false);
  EXPECT_EQ(FaceOf(x), face);
  Tap(x);
  EXPECT_EQ(clicks, 1);
}

// A scaler that keeps its control touchable greys it and still lets the tap
// through (the page answers it with its refusal); lists the template
// recorded stay as written.
TEST_F(TemplateButtonTest, ATouchableScalerTakesTapsWhileGreyAndRecordedListsStayAsWritten) {
  int clicks = 0;
  Ref<XUIButton> x = Place(Made({{"colliderActivate", true}}, face, caption), &clicks);
  x->SetGrayScale(true);
  EXPECT_EQ(FaceOf(x), gray);
  Tap(x);
  EXPECT_EQ(clicks, 1) << "a touchable grey button still takes the tap";

  // Written lists: only the caption recorded, no collider. The caption lies
  // below the scaler's object, so its colour is set after the list is read:
  // lifted, it gets the colour it was made with back.
  int written = 0;
  Ref<XUIButton> y = Place(
      Made({{"widget_list", std::vector<Engine::TemplateRef>{Engine::RefTo<Widgets::Widget>("label")}}}, face, caption),
      &written);
  y->SetGrayScale(true);
  EXPECT_EQ(FaceOf(y), face) << "the face is not on the written list";
  EXPECT_EQ(CaptionOf(y), Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(y->grayscaler->collider_list.empty());
  y->SetGrayScale(false);
  EXPECT_EQ(CaptionOf(y), caption);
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
