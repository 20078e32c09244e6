// A widget tree put back to what it was made with: everything a use may
// change (shown flags, texts, colours, sizes, taps, bars, panels' alpha,
// toggles, inputs) comes back, except what the use named as kept; a
// part with a record of its own comes back with its holder; and a tree put
// back that its use left unchanged asks the heap for nothing.
#include "platform/widgets/template_state.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "support/allocation_count.h"

namespace TemplateStateTest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Widgets::TemplateState;
using Widgets::TemplateStateHolder;

Ref<SceneObject> Child(const Ref<SceneObject>& parent, const char* name) {
  auto o = SceneObject::Create(name);
  o->transform()->SetParent(parent->transform(), false);
  return o;
}

struct Row {
  Ref<SceneObject> root, name, badge, bar, list;
  Ref<Widgets::Label> label;
  Ref<Widgets::Sprite> sprite;
  Ref<Widgets::Button> button;
  Ref<Widgets::BoxCollider> collider;
  Ref<Widgets::ProgressBar> progress;
  Ref<Widgets::Panel> panel;
  Ref<Widgets::InputField> input;
  int taps = 0;

  Row() {
    root = SceneObject::Create("Row");
    name = Child(root, "Name");
    label = name->AddComponent<Widgets::Label>();
    label->text("made");
    label->SetDimensions(120, 30);
    badge = Child(root, "Badge");
    sprite = badge->AddComponent<Widgets::Sprite>();
    sprite->spriteName = "badge_none";
    button = root->AddComponent<Widgets::Button>();
    button->onClick.Add([this] { ++taps; });
    collider = root->AddComponent<Widgets::BoxCollider>();
    bar = Child(root, "Bar");
    progress = bar->AddComponent<Widgets::ProgressBar>();
    progress->Set(0.25f, false);
    list = Child(root, "List");
    panel = list->AddComponent<Widgets::Panel>();
    input = Child(root, "Input")->AddComponent<Widgets::InputField>();
  }

  // What one use leaves behind.
  void Use(int* otherTaps) {
    label->text("Admiral Kestrel");
    label->color = Engine::Color(1, 0, 0, 0.5f);
    label->SetDimensions(300, 60);
    sprite->spriteName = "badge_gold";
    badge->SetActive(false);
    button->isEnabled(false);
    button->onClick.Set([otherTaps] { ++*otherTaps; });
    collider->enabled(false);
    progress->Set(0.9f, false);
    panel->alpha(0.2f);
    input->value("typed");
  }
};

TEST(TemplateStateTest, EverythingAUseChangesComesBackAndAKeptStateStays) {
  Row row;
  TemplateStateHolder::Capture(row.root);
  int otherTaps = 0;
  row.Use(&otherTaps);
  ASSERT_TRUE(TemplateStateHolder::Restore(row.root));

  EXPECT_EQ(row.label->text(), "made");
  EXPECT_EQ(row.label->color, Engine::Color(1, 1, 1, 1));
  EXPECT_EQ(row.label->width(), 120);
  EXPECT_EQ(row.label->height(), 30);
  EXPECT_EQ(row.sprite->spriteName, "badge_none");
  EXPECT_TRUE(row.badge->activeSelf());
  EXPECT_TRUE(row.button->isEnabled());
  EXPECT_TRUE(row.collider->enabled());
  EXPECT_FLOAT_EQ(row.progress->value(), 0.25f);
  EXPECT_FLOAT_EQ(row.panel->alpha(), 1.0f);
  EXPECT_EQ(row.input->value(), "");
  row.button->onClick.Execute();
  EXPECT_EQ(row.taps, 1) << "the made tap is back";
  EXPECT_EQ(otherTaps, 0) << "the last use's tap is gone";

  // A use that names a state as kept finds it as it left it.
  TemplateState::Keep(row.label, TemplateState::KeepText);
  TemplateState::Keep(row.button, TemplateState::KeepHandlers);
  TemplateState::Keep(row.label, TemplateState::KeepGeometry);
  row.Use(&otherTaps);
  TemplateStateHolder::Restore(row.root);
  EXPECT_EQ(row.label->text(), "Admiral Kestrel");
  EXPECT_EQ(row.label->width(), 300) << "the kept size";
  row.button->onClick.Execute();
  EXPECT_EQ(otherTaps, 1);
  EXPECT_EQ(row.label->color, Engine::Color(1, 1, 1, 1)) << "only what was named is kept";
  EXPECT_EQ(row.sprite->spriteName, "badge_none");
}

TEST(TemplateStateTest, APartWithItsOwnRecordComesBackWithItsHolder) {
  Row row;
  TemplateStateHolder::Capture(row.root);
  // A part added after the holder's record, with a record of its own.
  Row part;
  part.root->transform()->SetParent(row.root->transform(), false);
  TemplateStateHolder::Capture(part.root, TemplateState::Scope::Own);
  int otherTaps = 0;
  part.Use(&otherTaps);
  part.root->SetActive(false);
  TemplateStateHolder::Restore(row.root);
  EXPECT_EQ(part.label->text(), "made");
  EXPECT_EQ(part.sprite->spriteName, "badge_none");
  EXPECT_FALSE(part.root->activeSelf()) << "whether the part shows is its owner's";
}

TEST(TemplateStateTest, PuttingBackATreeItsUseLeftAsMadeAsksTheHeapForNothing) {
  Row row;
  TemplateStateHolder::Capture(row.root);
  TemplateStateHolder::Restore(row.root);
  uint64_t asked = 0;
  {
    ZovTest::AllocationCount count;
    for (int i = 0; i < 3; ++i) TemplateStateHolder::Restore(row.root);
    // A use that changed texts within their room and no handler.
    row.label->text("Kestrel");
    row.sprite->spriteName = "badge";
    row.progress->Set(0.5f, false);
    TemplateStateHolder::Restore(row.root);
    asked = count.Count();
  }
  if (ZovTest::AllocationCount::Available()) {
    EXPECT_EQ(asked, 0u);
  }
  EXPECT_EQ(row.label->text(), "made");
}

}  // namespace
}  // namespace TemplateStateTest
