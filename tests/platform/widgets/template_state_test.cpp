// A widget tree put back to what it was made with: everything a use may
// change (shown flags, texts, colours, sizes, places and scales, scroll
// places, taps, bars, panels' alpha, toggles, inputs, the order of siblings)
// comes back, in hidden parts too, except what the use named as kept; tables and grids lay out again what came back;
// a part with a record of its own comes back with its holder; and a tree put
// back asks the heap for nothing.
#include "platform/widgets/template_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/allocation_count.h"
#include "support/loop_fixture.h"

namespace TemplateStateTest {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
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

// A part's own set-up as it first wakes: a caption and a tap.
class WakeSetUp : public Engine::Component {
 public:
  Ref<Widgets::Label> caption;
  Ref<Widgets::Button> button;
  int* taps = nullptr;

 protected:
  void Awake() override {
    caption->text("caption");
    int* counted = taps;
    button->onClick.Set([counted] { ++*counted; });
  }
};

TEST(TemplateStateTest, AHiddenPartComesBackWholeWithWhatItSetUpAsItFirstWoke) {
  Row row;
  auto part = Child(row.root, "Part");
  part->SetActive(false);
  auto filled = Child(part, "Filled")->AddComponent<Widgets::Label>();
  filled->text("made");
  filled->SetDimensions(100, 20);
  auto caption = Child(part, "Caption")->AddComponent<Widgets::Label>();
  auto button = Child(part, "Go")->AddComponent<Widgets::Button>();
  auto nested = Child(part, "Nested");
  nested->SetActive(false);
  auto deep = Child(nested, "Deep")->AddComponent<Widgets::Label>();
  deep->text("deep");
  int setUpTaps = 0, lastTaps = 0;
  auto setUp = part->AddComponent<WakeSetUp>();
  setUp->caption = caption;
  setUp->button = button;
  setUp->taps = &setUpTaps;
  TemplateStateHolder::Capture(row.root);

  // The first use fills the part while it is hidden and then shows it, and
  // it wakes; the use leaves it changed, and hidden.
  filled->text("Kestrel");
  part->SetActive(true);
  ASSERT_EQ(caption->text(), "caption");
  nested->SetActive(true);
  deep->text("Admiral");
  caption->text("used");
  filled->SetDimensions(300, 60);
  filled->color = Engine::Color(1, 0, 0, 1);
  button->onClick.Set([&lastTaps] { ++lastTaps; });
  part->SetActive(false);

  TemplateStateHolder::Restore(row.root);
  EXPECT_FALSE(part->activeSelf());
  EXPECT_FALSE(nested->activeSelf());
  EXPECT_EQ(filled->text(), "made") << "what a use set while the part was hidden is the use's";
  EXPECT_EQ(filled->width(), 100);
  EXPECT_EQ(filled->color, Engine::Color(1, 1, 1, 1));
  EXPECT_EQ(deep->text(), "deep") << "a part hidden inside a hidden part";
  EXPECT_EQ(caption->text(), "caption") << "what the part set up as it woke is part of what it is made with";
  button->onClick.Execute();
  EXPECT_EQ(setUpTaps, 1) << "the part's own tap is back";
  EXPECT_EQ(lastTaps, 0);
}

// A part that makes an object of its own as it first wakes, shown as made
// (a text field's caret overlay), which a use hides again.
class MakesOverlay : public Engine::Component {
 public:
  Ref<Widgets::TextureWidget> overlay;

 protected:
  void Awake() override {
    auto made = SceneObject::Create("Overlay");
    made->transform()->SetParent(transform(), false);
    overlay = made->AddComponent<Widgets::TextureWidget>();
    overlay->SetDimensions(40, 10);
  }
};

TEST(TemplateStateTest, WhatAHiddenPartMakesAsItFirstWakesComesBackAsMade) {
  for (const bool hiddenAtCapture : {false, true}) {
    SCOPED_TRACE(hiddenAtCapture ? "the part hidden as the record is taken" : "the part shown as the record is taken");
    Row row;
    auto part = Child(row.root, "Part");
    part->SetActive(!hiddenAtCapture);
    auto maker = part->AddComponent<MakesOverlay>();
    TemplateStateHolder::Capture(row.root);
    part->SetActive(true);
    ASSERT_TRUE(maker->overlay);
    // The use hides it, resizes it, and the part is hidden again.
    maker->overlay->enabled(false);
    maker->overlay->SetDimensions(90, 30);
    maker->overlay->sceneObject()->SetActive(false);
    part->SetActive(false);

    TemplateStateHolder::Restore(row.root);
    EXPECT_EQ(part->activeSelf(), !hiddenAtCapture);
    EXPECT_TRUE(maker->overlay->sceneObject()->activeSelf());
    EXPECT_TRUE(maker->overlay->enabled()) << "a fresh part shows what it made as it woke";
    EXPECT_EQ(maker->overlay->width(), 40);
  }
}

// Tabs of one group come back as recorded, the one made on on and the rest
// off, also while the tree is hidden (a pooled frame is put back before it
// shows), where the group's rules one toggle at a time would keep two on.
TEST(TemplateStateTest, AGroupOfTabsComesBackWithOnlyItsMadeTabOn) {
  Row row;
  std::vector<Ref<Widgets::Toggle>> tabs;
  for (const char* name : {"Tab0", "Tab1", "Tab2"}) {
    auto tab = Child(row.root, name)->AddComponent<Widgets::Toggle>();
    tab->group = 7;
    tabs.push_back(tab);
  }
  tabs[0]->Set(true, false);
  TemplateStateHolder::Capture(row.root);
  int changes = 0;
  for (const auto& tab : tabs) tab->onChange.Add([&changes] { ++changes; });
  tabs[2]->value(true);
  ASSERT_FALSE(tabs[0]->value());
  changes = 0;
  row.root->SetActive(false);

  TemplateStateHolder::Restore(row.root);
  EXPECT_TRUE(tabs[0]->value());
  EXPECT_FALSE(tabs[1]->value());
  EXPECT_FALSE(tabs[2]->value()) << "the tab the use chose goes off";
  EXPECT_EQ(changes, 0) << "putting the tabs back is no player's change";
}

// What a set-up watcher hears, in order, with what the parts read between.
std::vector<std::string>* heard = nullptr;

void Hear(SceneObject& part, bool first, bool woken) {
  if (heard) heard->push_back(part.name() + (first ? " first" : " again") + (woken ? " woken" : ""));
}

// A part that looks a row up once, as it first wakes, and fills from a row
// at each waking.
class ReadsRows : public Engine::Component {
 protected:
  void Awake() override { heard->push_back("set-up read"); }
  void OnEnable() override { heard->push_back("fill read"); }
};

TEST(TemplateStateTest, ASetUpWatcherHearsEachFirstWakingAndEachWakingAfterARestore) {
  std::vector<std::string> log;
  heard = &log;
  TemplateState::WatchSetUps(&Hear);
  Row row;
  row.root->SetActive(false);
  auto part = Child(row.root, "Part");
  part->SetActive(false);
  part->AddComponent<ReadsRows>();
  {
    const TemplateState::Waking waking(row.root, true);
    row.root->SetActive(true);
  }
  TemplateStateHolder::Capture(row.root);
  part->SetActive(true);
  part->SetActive(false);
  part->SetActive(true);  // shown again in the same use: no waking of a new use
  EXPECT_EQ(log, (std::vector<std::string>{"Row first", "Row first woken", "Part first", "set-up read",
                                           "fill read", "Part first woken", "fill read"}));
  log.clear();
  row.root->SetActive(false);
  TemplateStateHolder::Restore(row.root);
  {
    const TemplateState::Waking waking(row.root, false);
    row.root->SetActive(true);
  }
  part->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Row again", "Row again woken", "Part again", "fill read",
                                           "Part again woken"}))
      << "the next use's waking is heard, without the set-up that ran once";
  log.clear();
  TemplateState::WatchSetUps(nullptr);
  part->SetActive(false);
  TemplateStateHolder::Restore(row.root);
  part->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"fill read"})) << "no watcher, nothing told";
  heard = nullptr;
}

TEST(TemplateStateTest, RecordedObjectsComeBackInTheirMadeOrderAheadOfThoseAddedSince) {
  auto root = SceneObject::Create("List");
  auto first = Child(root, "First");
  auto second = Child(root, "Second");
  TemplateStateHolder::Capture(root);
  // A use adds a row and moves its current choice first.
  auto added = Child(root, "Added");
  added->transform()->SetAsFirstSibling();
  second->transform()->SetAsFirstSibling();
  TemplateStateHolder::Restore(root);
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(added->transform()->GetSiblingIndex(), 2);
}

TEST(TemplateStateTest, PuttingBackATreeItsUseLeftAsMadeAsksTheHeapForNothing) {
  Row row;
  auto hidden = Child(row.root, "Hidden");
  auto hiddenLabel = hidden->AddComponent<Widgets::Label>();
  hiddenLabel->text("part");
  hidden->SetActive(false);
  TemplateStateHolder::Capture(row.root);
  hidden->SetActive(true);
  hidden->SetActive(false);
  TemplateStateHolder::Restore(row.root);
  uint64_t asked = 0;
  {
    ZovTest::AllocationCount count;
    for (int i = 0; i < 3; ++i) TemplateStateHolder::Restore(row.root);
    // A use that changed texts within their room and no handler.
    row.label->text("Kestrel");
    row.sprite->spriteName = "badge";
    row.progress->Set(0.5f, false);
    row.name->transform()->localPosition({40, -12, 0});
    row.badge->transform()->localScale({2, 2, 1});
    row.badge->transform()->SetAsFirstSibling();
    hiddenLabel->text("Kes");
    TemplateStateHolder::Restore(row.root);
    asked = count.Count();
  }
  if (ZovTest::AllocationCount::Available()) {
    EXPECT_EQ(asked, 0u);
  }
  EXPECT_EQ(row.label->text(), "made");
  EXPECT_EQ(row.name->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(row.badge->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(row.badge->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(hiddenLabel->text(), "part");
}

// A row as a list holds it: a scrolled list of cells in a table, a grid of
// badges, a part the row moves and scales, all under a root its holder places.
class TemplatePlaceTest : public ZovTest::LoopFixture {
 protected:
  Ref<SceneObject> root, mover;
  Ref<Widgets::ScrollView> scroll;
  Ref<Widgets::Table> table;
  Ref<Widgets::Grid> grid;
  std::vector<Ref<Widgets::Widget>> cells, badges;

  void SetUp() override {
    LoopFixture::SetUp();
    root = SceneObject::Create("Row");
    mover = Child(root, "Mover");
    mover->transform()->localPosition({10, 20, 0});
    auto list = Child(root, "List");
    auto panel = list->AddComponent<Widgets::Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->baseClipRegion({0, 0, 200, 100});
    scroll = list->AddComponent<Widgets::ScrollView>();
    scroll->movement = Widgets::ScrollView::Movement::Vertical;
    table = Child(list, "Table")->AddComponent<Widgets::Table>();
    table->columns = 1;
    for (int i = 0; i < 6; ++i) cells.push_back(Cell(table->sceneObject(), 40 + 10 * i));
    grid = Child(root, "Grid")->AddComponent<Widgets::Grid>();
    grid->cellWidth = 30;
    for (int i = 0; i < 3; ++i) badges.push_back(Cell(grid->sceneObject(), 20));
  }

  static Ref<Widgets::Widget> Cell(const Ref<SceneObject>& parent, int height) {
    auto cell = Widgets::WidgetTools::AddWidget<Widgets::Widget>(parent);
    cell->SetDimensions(100, height);
    return cell;
  }
  std::vector<Vector3> Places(const std::vector<Ref<Widgets::Widget>>& widgets) const {
    std::vector<Vector3> out;
    for (const auto& w : widgets) out.push_back(w->transform()->localPosition());
    return out;
  }
};

TEST_F(TemplatePlaceTest, PlacesScalesAndTheScrollPlaceComeBackAndARowsTableLaysOutAgain) {
  // Recorded woken, before the table and the grid start, as a pool does.
  TemplateStateHolder::Capture(root);
  StepFrame();
  const auto laidOut = Places(cells);
  const auto laidOutBadges = Places(badges);
  const Vector3 listPlace = scroll->transform()->localPosition();
  const Vector2 listClip = scroll->panel()->clipOffset();
  ASSERT_NE(laidOut[1], laidOut[0]) << "the table laid its cells out as it started";

  // One use: the row is placed by its holder, its part moved and scaled,
  // its list scrolled past its end and springing back, one cell hidden and the
  // table and the grid laid out again without it.
  root->transform()->localPosition({0, -300, 0});
  mover->transform()->localPosition({90, 0, 0});
  mover->transform()->localScale({0.5f, 0.5f, 1});
  scroll->MoveRelative({0, 1000, 0});
  ASSERT_TRUE(scroll->RestrictWithinBounds(false));
  cells[0]->sceneObject()->SetActive(false);
  badges[0]->sceneObject()->SetActive(false);
  table->Reposition();
  grid->Reposition();

  TemplateStateHolder::Restore(root);
  EXPECT_EQ(root->transform()->localPosition(), (Vector3{0, -300, 0})) << "the root's place is its holder's";
  EXPECT_EQ(mover->transform()->localPosition(), (Vector3{10, 20, 0}));
  EXPECT_EQ(mover->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(scroll->transform()->localPosition(), listPlace);
  EXPECT_EQ(scroll->panel()->clipOffset(), listClip);
  StepFrames(3);
  EXPECT_EQ(scroll->transform()->localPosition(), listPlace) << "the last use's spring ended with it";
  EXPECT_EQ(Places(cells), laidOut) << "the table laid its cells out again, the hidden one back among them";
  EXPECT_EQ(Places(badges), laidOutBadges);

  // A place a use names as kept stays where it left it, and so does a
  // scroll place.
  TemplateState::Keep(mover->transform(), TemplateState::KeepPlace);
  TemplateState::Keep(scroll, TemplateState::KeepPlace);
  mover->transform()->localPosition({90, 0, 0});
  scroll->MoveRelative({0, 50, 0});
  TemplateStateHolder::Restore(root);
  EXPECT_EQ(mover->transform()->localPosition(), (Vector3{90, 0, 0}));
  EXPECT_EQ(scroll->panel()->clipOffset(), (Vector2{listClip.x, listClip.y - 50}));
}

TEST_F(TemplatePlaceTest, APlaceSetAsAPartStartsIsTheOneAHandOutPutsBack) {
  TemplateStateHolder::Capture(root);
  // A list that shifts its content to its first row as it starts.
  scroll->MoveRelative({0, -30, 0});
  TemplateState::PlaceIsMade(scroll->transform());
  mover->transform()->localScale({2, 2, 1});
  TemplateState::PlaceIsMade(mover->transform());
  const Vector3 started = scroll->transform()->localPosition();
  const Vector2 startedClip = scroll->panel()->clipOffset();
  scroll->MoveRelative({0, 200, 0});
  mover->transform()->localScale({3, 3, 1});
  TemplateStateHolder::Restore(root);
  EXPECT_EQ(scroll->transform()->localPosition(), started);
  EXPECT_EQ(scroll->panel()->clipOffset(), startedClip);
  EXPECT_EQ(mover->transform()->localScale(), (Vector3{2, 2, 1}));
}

TEST_F(TemplatePlaceTest, LayingARowOutAgainAsksTheHeapForNothing) {
  TemplateStateHolder::Capture(root);
  StepFrame();
  TemplateStateHolder::Restore(root);
  StepFrame();
  uint64_t asked = 0;
  {
    ZovTest::AllocationCount count;
    mover->transform()->localPosition({90, 0, 0});
    scroll->MoveRelative({0, 120, 0});
    TemplateStateHolder::Restore(root);
    table->Reposition();
    grid->Reposition();
    asked = count.Count();
  }
  if (ZovTest::AllocationCount::Available()) {
    EXPECT_EQ(asked, 0u);
  }
}

}  // namespace
}  // namespace TemplateStateTest
