#include "ui/kit/element_toggle_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_toggle.h"

namespace {

using DevKit_::Toggle_::ElementToggle;
using DevKit_::ToggleGroup_::ChildFindType;
using DevKit_::ToggleGroup_::ElementToggleGroup;
using Engine::Ref;
using Engine::SceneObject;
using V = std::vector<std::string>;

// A toggle as the templates make it: a button's object with "on" and "off",
// its references set (the button too, as scene data has it) before it wakes.
Ref<ElementToggle> MakeToggle(const Ref<SceneObject>& parent, const std::string& name) {
  auto o = Widgets::WidgetTools::AddChild(parent, name);
  const bool active = o->activeSelf();
  o->SetActive(false);
  o->AddComponent<Widgets::Widget>()->SetDimensions(100, 40);
  o->AddComponent<Widgets::BoxCollider>();
  auto t = o->AddComponent<ElementToggle>();
  t->button = o->AddComponent<Widgets::Button>();
  t->on = Widgets::WidgetTools::AddChild(o, "on");
  t->off = Widgets::WidgetTools::AddChild(o, "off");
  o->SetActive(active);
  return t;
}

// A click as the touch dispatch gives it: through the button, which refuses
// while disabled.
void Click(const Ref<ElementToggle>& t) { t->button->OnClick(); }

class ElementToggleTest : public ZovTest::LoopFixture {};

TEST_F(ElementToggleTest, AClickFlipsShowsAndTellsTheChangeThenTheClick) {
  auto holder = SceneObject::Create("Holder");
  auto t = MakeToggle(holder, "Check");
  V told;
  t->OnToggleChange.AddListener([&](bool on) { told.push_back(std::string("change ") + (on ? "on" : "off")); });
  t->OnToggleClick.AddListener([&](bool on) { told.push_back(std::string("click ") + (on ? "on" : "off")); });
  EXPECT_FALSE(t->on->activeSelf());
  EXPECT_TRUE(t->off->activeSelf());

  Click(t);
  EXPECT_TRUE(t->IsToggle());
  EXPECT_TRUE(t->on->activeSelf());
  EXPECT_FALSE(t->off->activeSelf());
  t->SetToggle(false, false);  // silent, but shown
  EXPECT_FALSE(t->on->activeSelf());
  t->SetToggle(false, true);  // unchanged: nothing
  t->ExecuteOnToggleChange();
  EXPECT_EQ(told, (V{"change on", "click on", "change off"}));
  EXPECT_EQ(t->_changeCount, 1) << "only notified changes count";

  // The state alone, then shown when the toggle is enabled again.
  t->IsToggle(true);
  EXPECT_FALSE(t->on->activeSelf());
  t->enabled(false);
  t->enabled(true);
  EXPECT_TRUE(t->on->activeSelf());
}

// A toggle made without its "on" and "off" children gets them, each a widget
// anchored over the whole toggle; children it has are taken as they are.
TEST_F(ElementToggleTest, MissingOnAndOffChildrenAreMadeAsWidgetsOverTheToggle) {
  auto holder = SceneObject::Create("Holder");
  auto object = Widgets::WidgetTools::AddChild(holder, "Bare");
  object->AddComponent<Widgets::Widget>()->SetDimensions(120, 40);
  auto kept = Widgets::WidgetTools::AddChild(object, "off");
  auto toggle = object->AddComponent<ElementToggle>();
  DevKit_::Toggle_::ExtensionComponentToggle::SetOnOffSceneObject(*toggle.Get());
  ASSERT_TRUE(toggle->on);
  EXPECT_EQ(toggle->on->name(), "on");
  EXPECT_EQ(toggle->on->transform()->parent(), object->transform());
  auto made = toggle->on->GetComponent<Widgets::Widget>();
  ASSERT_TRUE(made) << "a made child is a widget";
  made->UpdateAnchors();
  EXPECT_EQ(made->width(), 120);
  EXPECT_EQ(made->height(), 40);
  EXPECT_EQ(toggle->off, kept) << "a child it has is taken as it is";
}

TEST_F(ElementToggleTest, AChangeOnlyOnceToggleChangesOnceAndStillReportsEveryClick) {
  auto holder = SceneObject::Create("Holder");
  auto t = MakeToggle(holder, "Once");
  t->_changeOnlyOnce = true;
  V told;
  t->OnToggleChange.AddListener([&](bool on) { told.push_back(std::string("change ") + (on ? "on" : "off")); });
  t->OnToggleClick.AddListener([&](bool on) { told.push_back(std::string("click ") + (on ? "on" : "off")); });
  t->SetToggle(true, false);  // silent changes do not use up the one change
  t->SetToggle(false, false);
  Click(t);
  Click(t);
  Click(t);
  t->SetToggle(false, false);
  EXPECT_TRUE(t->IsToggle());
  EXPECT_EQ(told, (V{"change on", "click on", "click off", "click off"}));
}

// A group of three tabs below its object, made as a template clone: the
// members wake with the group, which then selects the first silently.
// A toggle handed out again: its value is the template's again, silently,
// with its changes counted from none (a toggle that takes one change takes
// one in each use), and its look follows the value it holds then, put back
// or kept, whatever shown flags the hand-out put back before it.
TEST_F(ElementToggleTest, AHandOutShowsTheValueItPutsBackOrKeeps) {
  const struct {
    const char* name;
    bool changeOnlyOnce;
    bool keepValue;
    bool value;  // after the hand-out
  } cases[] = {
      {"flipped by the last use", false, false, false},
      {"one change a use, taken by the last use", true, false, false},
      {"its value kept across uses", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto holder = SceneObject::Create("Holder");
    auto t = MakeToggle(holder, "Fold");
    t->_changeOnlyOnce = c.changeOnlyOnce;
    Widgets::TemplateStateHolder::Capture(holder);
    if (c.keepValue) Widgets::TemplateState::Keep(t, Widgets::TemplateState::KeepValue);
    int changes = 0;
    t->OnToggleChange.AddListener([&](bool) { ++changes; });
    Click(t);
    ASSERT_TRUE(t->IsToggle());
    Widgets::TemplateStateHolder::Restore(holder);
    EXPECT_EQ(t->IsToggle(), c.value);
    EXPECT_EQ(t->on->activeSelf(), c.value) << "the look follows the value";
    EXPECT_EQ(t->off->activeSelf(), !c.value);
    EXPECT_EQ(changes, 1) << "putting it back is no player's change";
    // The next use's tap changes it, as a fresh toggle's does.
    Click(t);
    EXPECT_EQ(t->IsToggle(), !c.value);
    EXPECT_EQ(t->on->activeSelf(), !c.value);
  }
}

class ElementToggleGroupTest : public ZovTest::LoopFixture {
 protected:
  void Make(bool single, bool lockSelected = true, int count = 3) {
    auto o = SceneObject::Create("Tabs");
    o->SetActive(false);
    group = o->AddComponent<ElementToggleGroup>();
    group->isSingleSelect = single;
    group->isSelectToggleButtonDisable = lockSelected;
    for (int i = 0; i < count; ++i) tabs.push_back(MakeToggle(o, "Tab" + std::to_string(i)));
    o->SetActive(true);
    group->OnToggleChange.AddListener([this](int i, bool on) { Note("change", i, on); });
    group->OnToggleChangeToTrue.AddListener([this](int i) { told.push_back("true " + std::to_string(i)); });
    group->OnToggleChangeToFalse.AddListener([this](int i) { told.push_back("false " + std::to_string(i)); });
    group->OnToggleClick.AddListener([this](int i, bool on) { Note("click", i, on); });
  }
  void Note(const char* what, int i, bool on) {
    told.push_back(std::string(what) + " " + std::to_string(i) + (on ? " on" : " off"));
  }
  std::string States() const {
    std::string s;
    for (const auto& t : tabs) s += t->IsToggle() ? '1' : '0';
    return s;
  }
  std::string Buttons() const {
    std::string s;
    for (const auto& t : tabs) s += t->button->isEnabled() ? 'e' : '-';
    return s;
  }

  Ref<ElementToggleGroup> group;
  std::vector<Ref<ElementToggle>> tabs;
  V told;
};

TEST_F(ElementToggleGroupTest, AClickInASingleSelectionGroupReportsOnlyTheClickedTab) {
  Make(true);
  EXPECT_EQ(States(), "100") << "the first tab is selected at creation";
  EXPECT_EQ(Buttons(), "-ee");
  EXPECT_TRUE(told.empty()) << "silently";

  V order;
  tabs[2]->OnToggleChange.AddListener([&](bool) { order.push_back("screen, after the group"); });
  group->OnToggleChange.AddListener([&](int, bool) { order.push_back("group"); });
  Click(tabs[2]);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(Buttons(), "ee-") << "the selected tab is locked, the one before freed";
  EXPECT_EQ(told, (V{"change 2 on", "true 2"})) << "nothing for tab 0; the click waits";
  EXPECT_EQ(order, (V{"group", "screen, after the group"}));

  Click(tabs[2]);  // locked: the button refuses
  EXPECT_EQ(States(), "001");
  told.clear();
  group->Select(1, true);  // the next step raises the waiting click
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(told, (V{"click 2 off"})) << "the click event reads the tab's state now";
}

TEST_F(ElementToggleGroupTest, TheSelectedTabOfAnUnlockedGroupFallsBackToTheFirst) {
  Make(true, false);
  group->Select(1, true);
  EXPECT_EQ(Buttons(), "eee");
  Click(tabs[1]);
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(told, (V{"change 1 off", "false 1"}));
  told.clear();
  Click(tabs[0]);  // the first one: switched off and on again
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(told, (V{"change 0 on", "true 0", "click 1 off"})) << "entries report in their order";
}

TEST_F(ElementToggleGroupTest, SelectionsByCodeRaiseNothingUntilAsked) {
  Make(true);
  group->Select(2, true);
  EXPECT_EQ(States(), "001");
  EXPECT_TRUE(told.empty());
  group->ExecuteOnToggleChangeOfSelectToggle();
  EXPECT_EQ(told, (V{"change 2 on", "true 2"}));
  EXPECT_EQ(group->SelectIndex(), 2);
  EXPECT_EQ(group->SelectToggle(), tabs[2]);

  // Switching off the only selected tab selects the first.
  group->SetToggle(2, false, true);
  EXPECT_EQ(States(), "100");
  group->SetToggle(9, true, true);  // no such index: ignored
  EXPECT_EQ(States(), "100");

  // Nothing on: index 0, no toggle, empty lists.
  tabs[0]->SetToggle(false, false);
  EXPECT_EQ(group->SelectIndex(), 0);
  EXPECT_FALSE(group->SelectToggle());
  EXPECT_TRUE(group->SelectIndexs().empty());
  EXPECT_EQ(group->SelectToggleData(), nullptr);

  // Select all: multiple selection from then on.
  group->SelectAll(true);
  EXPECT_EQ(States(), "111");
  EXPECT_FALSE(group->IsSingleSelect());
  EXPECT_EQ(group->SelectIndexs(), (std::vector<int>{0, 1, 2}));
  Click(tabs[1]);
  EXPECT_EQ(States(), "101") << "a click no longer clears the others";
}

// A single-selection group told to select none keeps none on, silently,
// and each tab takes a click again, the first (locked while it was the
// selected one) too; from then on its rules hold as before.
TEST_F(ElementToggleGroupTest, SelectingNoneLeavesEveryTabOffAndClickable) {
  Make(true);
  ASSERT_EQ(States(), "100");
  group->SelectNone();
  EXPECT_EQ(States(), "000");
  EXPECT_EQ(Buttons(), "eee");
  EXPECT_TRUE(told.empty()) << "silently";
  Click(tabs[0]);
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(told, (V{"change 0 on", "true 0"})) << "the first tab's click tells its change";
  EXPECT_EQ(Buttons(), "-ee");
  told.clear();
  Click(tabs[2]);
  EXPECT_EQ(States(), "001") << "one at a time again";
  EXPECT_EQ(told, (V{"click 0 off", "change 2 on", "true 2"}));
}

TEST_F(ElementToggleGroupTest, AMultipleSelectionGroupFlipsTheClickedTabOnly) {
  Make(false);
  EXPECT_EQ(States(), "100");
  Click(tabs[1]);
  Click(tabs[1]);
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(Buttons(), "eee");
  EXPECT_EQ(told, (V{"change 1 on", "true 1", "change 1 off", "false 1", "click 1 off"}));
}

// Locking the group's buttons switches each member off through its notified
// change, so the group's own rules run on it: a single-selection group puts
// its first tab back on (locked, and told), while a multiple-selection group
// lets the tab go off and, by re-applying that state, frees its button again.
TEST_F(ElementToggleGroupTest, LockingTheButtonsSwitchesMembersOffByTheGroupsRules) {
  struct Case {
    bool single;
    const char* states;
    const char* buttons;
    V told;
  } cases[] = {
      {true, "100", "---", {"change 0 on", "true 0"}},
      {false, "000", "e--", {"change 0 off", "false 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.single ? "single" : "multiple");
    tabs.clear();
    told.clear();
    Make(c.single);
    group->SetButtonEnable(false);
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(told, c.told);
    group->SetButtonEnable(true);
    EXPECT_EQ(Buttons(), "eee");
    EXPECT_EQ(States(), c.states) << "freeing the buttons changes no state";
  }
}

TEST_F(ElementToggleGroupTest, AMemberCutOffFromItsEntryIsIgnoredUntilTheNextRefresh) {
  Make(true);
  // A screen assigns the member's change handler outright.
  tabs[1]->OnToggleChange.RemoveAllListeners();
  tabs[1]->OnToggleChange.AddListener([](bool) {});
  Click(tabs[1]);
  EXPECT_EQ(States(), "110") << "the group did not apply its rules";
  EXPECT_TRUE(told.empty());

  tabs[1]->SetToggle(false, false);
  group->Refresh();
  Click(tabs[1]);
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(told, (V{"change 1 on", "true 1"}));

  // A disposed entry no longer reacts.
  told.clear();
  group->TogglesData()[2]->Dispose();
  Click(tabs[2]);
  EXPECT_EQ(States(), "011");
  EXPECT_TRUE(told.empty());
}

TEST_F(ElementToggleGroupTest, RefreshFindsMembersInChildOrderAndKeepsTheirStates) {
  Make(false);
  group->Select(2, true);
  auto later = MakeToggle(group->sceneObject(), "Tab3");
  later->SetToggle(true, false);
  auto hidden = MakeToggle(group->sceneObject(), "Hidden");
  hidden->sceneObject()->SetActive(false);
  auto nested = MakeToggle(tabs[0]->sceneObject(), "Nested");
  tabs.push_back(later);
  group->Refresh();
  EXPECT_EQ(States(), "1011");
  EXPECT_EQ(group->SelectIndexs(), (std::vector<int>{0, 2, 3}));
  ASSERT_EQ(group->Toggles().size(), 4u) << "one level, active children only";
  EXPECT_EQ(group->TogglesData()[3]->Toggle, later);

  group->_includeInactive = true;
  group->Refresh();
  EXPECT_EQ(group->Toggles().size(), 5u);
  group->childFindType = ChildFindType::AllDepth;
  group->Refresh();
  ASSERT_EQ(group->Toggles().size(), 6u);
  EXPECT_EQ(group->Toggles()[1], nested) << "in hierarchy order";

  // Pending clicks go with the old entries; each member is heard once.
  group->childFindType = ChildFindType::OneDepth;
  group->_includeInactive = false;
  group->Refresh();
  told.clear();
  Click(tabs[1]);
  EXPECT_EQ(told, (V{"change 1 on", "true 1"}));
}

TEST_F(ElementToggleGroupTest, CreatedMembersAreCopiesOfTheTemplateInChildOrder) {
  Make(true, true, 0);
  auto holder = SceneObject::Create("Templates");
  auto tmpl = MakeToggle(holder, "Filter");
  Engine::DestroyImmediate(tmpl->on);  // made again on the copies
  group->CreateAndAddToggle(3);
  EXPECT_TRUE(group->TogglesData().empty()) << "no template yet: nothing made";
  group->CreateAndAddToggle(tmpl, 3);
  ASSERT_EQ(group->Toggles().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto& t = group->Toggles()[static_cast<size_t>(i)];
    EXPECT_EQ(t->sceneObject()->name(), "Filter");
    EXPECT_EQ(t->transform()->parent(), group->transform());
    EXPECT_EQ(t->sceneObject()->layer(), 5);
    ASSERT_TRUE(t->on);
    EXPECT_EQ(t->on->transform()->parent(), t->transform());
    EXPECT_EQ(group->TogglesData()[static_cast<size_t>(i)]->Index, i);
  }
  group->Select(1, true);
  EXPECT_EQ(group->SelectIndex(), 1);
}

// A template whose shown child goes by another name than "on" (a tab's
// "selected" sprite) gives its copies made "on" and "off" children: each
// shows what its member's state asks for from the start, so only the chosen
// tab shows its on child, as after the same choice on a frame handed out again.
TEST_F(ElementToggleGroupTest, MadeMembersShowOnlyTheChildTheirStateAsksFor) {
  Make(true, true, 0);
  auto holder = SceneObject::Create("Templates");
  auto tmpl = MakeToggle(holder, "Tab");
  tmpl->on->name("selected");
  Engine::DestroyImmediate(tmpl->off);
  group->CreateAndAddToggle(tmpl, 3);
  ASSERT_EQ(group->Toggles().size(), 3u);
  auto shown = [&] {
    V out;
    for (const auto& t : group->Toggles()) {
      out.push_back(std::string(t->on->activeSelf() ? "on" : "") + (t->off->activeSelf() ? "off" : ""));
    }
    return out;
  };
  EXPECT_EQ(shown(), (V{"off", "off", "off"})) << "nothing chosen yet";
  group->Select(1, false);
  EXPECT_EQ(shown(), (V{"off", "on", "off"}));
}

// Members the group made after the record of the frame that holds it, and
// keeps for the frame's life, come back as made when the frame is handed out
// again: a use's choice and its locked button do not stay for the next.
TEST_F(ElementToggleGroupTest, MadeMembersComeBackAsMadeWithTheirHolder) {
  Make(true, true, 0);
  auto frame = SceneObject::Create("Frame");
  group->transform()->SetParent(frame->transform(), false);
  Widgets::TemplateStateHolder::Capture(frame);
  auto holder = SceneObject::Create("Templates");
  auto tmpl = MakeToggle(holder, "Week");
  group->CreateAndAddToggle(tmpl, 2);
  ASSERT_EQ(group->Toggles().size(), 2u);
  Click(group->Toggles()[1]);
  ASSERT_TRUE(group->Toggles()[1]->IsToggle());
  ASSERT_FALSE(group->Toggles()[1]->button->isEnabled()) << "the chosen tab is locked";

  Widgets::TemplateStateHolder::Restore(frame);
  for (const auto& t : group->Toggles()) {
    EXPECT_FALSE(t->IsToggle());
    EXPECT_FALSE(t->on->activeSelf());
    EXPECT_TRUE(t->button->isEnabled());
  }
  group->Select(0, false);
  EXPECT_TRUE(group->Toggles()[0]->on->activeSelf());
  EXPECT_FALSE(group->Toggles()[0]->button->isEnabled());
}

}  // namespace
