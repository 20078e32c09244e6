// The descriptor elements over their kit controls (names and descriptions,
// the grey look, the empty list's object, toggle and tab names), the label's
// countdown, and the grey scaler.
#include "ui/framework/desc_elements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace {

using Zov::Scene::Ui::ElementImpl::DescButton;
using Zov::Scene::Ui::ElementImpl::DescLabel;
using Zov::Scene::Ui::ElementImpl::DescScrollView;
using Zov::Scene::Ui::ElementImpl::DescToggle;
using Zov::Scene::Ui::ElementImpl::DescToggleGroup;
using Zov::Scene::Ui::ElementImpl::GrayScaler;
using Engine::Ref;
using Engine::SceneObject;

// Small scene objects are built by hand with a kit control and its descriptor, and calls on the
// descriptor are checked by the labels, colours and enabled state they leave behind. Order
// matters: Reset comes after the children a descriptor is to find, except where a late arrival is
// the point of the test. Tabs and lists are assembled on an inactive object and switched on once
// their parts are wired. Integer names go through the string table loaded in set-up, while string
// names are shown as given. Steps of the loop fixture drive what depends on frames or time.
class DescElementsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":100200,"ENG":"Fighter"},{"KEY":100201,"ENG":"Fleet"},{"KEY":100202,"ENG":"Base"}])", false));
    // Selects the column that the ids are read from, so 100200 gives "Fighter".
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  }
};

// The child's name matters, since descriptors find their labels by path.
Ref<Widgets::Label> LabelAt(const Ref<SceneObject>& parent, const std::string& name) {
  return Widgets::WidgetTools::AddChild(parent, name)->AddComponent<Widgets::Label>();
}

// A tab as templates make it: a button's object with "on" and "off", each
// with its label, and optionally the descriptor beside the toggle.
Ref<DevKit_::Toggle_::ElementToggle> MakeTab(const Ref<SceneObject>& parent, const std::string& name, bool desc) {
  auto o = Widgets::WidgetTools::AddChild(parent, name);
  const bool active = o->activeSelf();
  // Switched off while it is put together, so that the toggle does not wake before its button, on
  // and off are set.
  o->SetActive(false);
  o->AddComponent<Widgets::Widget>()->SetDimensions(100, 40);
  o->AddComponent<Widgets::BoxCollider>();
  auto t = o->AddComponent<DevKit_::Toggle_::ElementToggle>();
  t->button = o->AddComponent<Widgets::Button>();
  t->on = Widgets::WidgetTools::AddChild(o, "on");
  t->off = Widgets::WidgetTools::AddChild(o, "off");
  // The two halves start with different texts, so a test can tell which side was written and which
  // was left alone.
  LabelAt(t->on, "label")->text(name + " on");
  LabelAt(t->off, "label")->text(name + " off");
  // Reset runs only now, when both halves and their labels exist to be found.
  if (desc) o->AddComponent<DescToggle>()->Reset();
  // Puts back the earlier state instead of forcing the tab on.
  o->SetActive(active);
  return t;
}

// Reads the label through the scene tree, not through the descriptor, so a descriptor bound to the
// wrong label would be noticed.
std::string OnText(const Ref<DevKit_::Toggle_::ElementToggle>& t) {
  return t->on->transform()->Find("label")->sceneObject()->GetComponent<Widgets::Label>()->text();
}
std::string OffText(const Ref<DevKit_::Toggle_::ElementToggle>& t) {
  return t->off->transform()->Find("label")->sceneObject()->GetComponent<Widgets::Label>()->text();
}

TEST_F(DescElementsTest, TheButtonFillsItsLabelsByPathAndGreysWhenDisabled) {
  auto o = SceneObject::Create("Button");
  auto button = o->AddComponent<DevKit_::Button_::ElementButton>();
  auto back = o->AddComponent<Widgets::Sprite>();
  back->color = Engine::Color{0.8f, 0.8f, 0.8f, 1};
  auto name = LabelAt(o, "label");
  // Makes the path sprite_desc/label_desc, one level deeper than the name label.
  auto desc = LabelAt(Widgets::WidgetTools::AddChild(o, "sprite_desc"), "label_desc");
  auto element = o->AddComponent<DescButton>();
  element->Reset();
  ASSERT_FALSE(element->GrayScaler) << "no grey scaler on the object yet";
  o->AddComponent<GrayScaler>()->Reset();  // hands itself to the button beside it
  ASSERT_TRUE(element->GrayScaler);
  EXPECT_EQ(element->LabelName().Get(), name.Get());
  EXPECT_EQ(element->LabelDesc().Get(), desc.Get());

  // The setters return the element and can be chained. The id is looked up in the table, the
  // string is taken literally.
  element->SetName(100200).SetDesc("Strikes first").SetDescColor(Engine::Color{1, 0, 0, 1});
  EXPECT_EQ(name->text(), "Fighter");
  EXPECT_EQ(desc->text(), "Strikes first");
  EXPECT_EQ(desc->color, (Engine::Color{1, 0, 0, 1}));

  element->IsEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(element->IsEnabled());
  // Half of 0.8 in each colour channel, with alpha kept at 1. Halving a float is exact, so an
  // exact comparison holds.
  EXPECT_EQ(back->color, (Engine::Color{0.4f, 0.4f, 0.4f, 1}));
  element->IsEnabled(true);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(back->color, (Engine::Color{0.8f, 0.8f, 0.8f, 1}));

  std::vector<std::string> clicks;
  element->SetEvent([&] { clicks.push_back("first"); });
  element->SetEvent([&] { clicks.push_back("second"); });
  // One click after two SetEvent calls: had the second been added to the first, both words would
  // be recorded.
  button->onClick.Execute();
  EXPECT_EQ(clicks, (std::vector<std::string>{"second"})) << "the event replaces the handlers";

  // Without a grey scaler only the enabled state changes.
  auto plain = SceneObject::Create("Plain");
  auto plainButton = plain->AddComponent<DevKit_::Button_::ElementButton>();
  auto plainElement = plain->AddComponent<DescButton>();
  plainElement->Reset();
  plainElement->IsEnabled(false);
  EXPECT_FALSE(plainButton->isEnabled());
  EXPECT_FALSE(plain->GetComponent<GrayScaler>()) << "no grey scaler is made for it";
  plainElement->SetName("no label: nothing happens");
  EXPECT_FALSE(plainElement->LabelName());
}

TEST_F(DescElementsTest, TabNamesGoToTheTogglesThatHaveADescriptorAsFarAsBothReach) {
  auto o = SceneObject::Create("Tabs");
  o->SetActive(false);
  auto group = o->AddComponent<DevKit_::ToggleGroup_::ElementToggleGroup>();
  std::vector<Ref<DevKit_::Toggle_::ElementToggle>> tabs{MakeTab(o, "A", true), MakeTab(o, "B", false),
                                                         MakeTab(o, "C", true)};
  auto names = o->AddComponent<DescToggleGroup>();
  names->Reset();
  o->SetActive(true);

  // Names are matched by tab position, not by counting descriptors: C takes the third name,
  // 100202, although it is only the second tab with a descriptor. The fourth name has no tab and
  // is dropped.
  names->SetToggleNames(std::vector<int32_t>{100200, 100201, 100202, 100200});
  EXPECT_EQ(OnText(tabs[0]), "Fighter");
  EXPECT_EQ(OffText(tabs[0]), "Fighter") << "both labels";
  EXPECT_EQ(OnText(tabs[1]), "B on") << "no descriptor: skipped";
  EXPECT_EQ(OnText(tabs[2]), "Base");

  names->SetToggleNames(std::vector<std::string>{"One"});
  EXPECT_EQ(OnText(tabs[0]), "One");
  EXPECT_EQ(OnText(tabs[2]), "Base") << "fewer names: the rest keep their texts";

  // A tab added after the group woke is found once the counts differ.
  tabs.push_back(MakeTab(o, "D", true));
  names->SetToggleNames(std::vector<std::string>{"1", "2", "3", "4"});
  // The group's own list has grown too, so the new tab was gathered there and not just written to.
  EXPECT_EQ(group->Toggles().size(), 4u);
  EXPECT_EQ(OnText(tabs[3]), "4");

  auto single = MakeTab(SceneObject::Create("Holder"), "Check", true);
  auto element = single->GetComponent<DescToggle>();
  // Outside a group the two halves can be given different texts, one call for each.
  element->SetOn("Yes").SetOff("No");
  EXPECT_EQ(OnText(single), "Yes");
  EXPECT_EQ(OffText(single), "No");
}

// The screen: as many rows as it is told.
class Rows : public DevKit_::ScrollView_::IScrollViewController {
 public:
  std::vector<Ref<DevKit_::ScrollView_::IScrollViewItem>> rows;
  // Assigning replaces whatever the list passed in, so clearing rows and building again really
  // yields an empty list.
  void OnBuildScrollViewData(std::vector<Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override {
    buildMeta = rows;
  }
  void OnUpdateScrollViewInstance(int, const Ref<DevKit_::ScrollView_::IScrollViewItem>&) override {}
};

class RowItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so it has to be spelled
  // out for AddComponent to create a row.
  RowItem() = default;
  RowItem(const RowItem&) = default;
};

TEST_F(DescElementsTest, TheEmptyObjectShowsExactlyWhileTheListHasNoRows) {
  auto o = SceneObject::Create("List");
  o->SetActive(false);
  auto list = o->AddComponent<DevKit_::ScrollView_::ElementScrollView>();
  auto empty = Widgets::WidgetTools::AddChild(o, "empty");
  // Starts hidden, so its appearance on the first frame must be the descriptor's doing.
  empty->SetActive(false);
  auto element = o->AddComponent<DescScrollView>();
  element->Reset();
  ASSERT_EQ(element->GoEmpty.Get(), empty.Get());
  Rows screen;
  // The list gets a pointer to this local and asks it again on each rebuild, so the screen must
  // outlive those calls.
  list->Initialize(&screen);
  o->SetActive(true);
  StepFrame();
  EXPECT_TRUE(empty->activeSelf()) << "no rows on the first frame";

  auto holder = SceneObject::Create("Templates");
  // The row templates sit under an inactive holder, apart from the list, so they do not show as
  // rows themselves.
  holder->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    screen.rows.push_back(Widgets::WidgetTools::AddChild(holder, "row")->AddComponent<RowItem>());
  }
  list->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  ASSERT_EQ(list->ItemCount(), 3);
  // No frame is stepped after the rebuild, so the object must react to the change itself and not
  // to a later update.
  EXPECT_FALSE(empty->activeSelf()) << "hidden on the change";
  screen.rows.clear();
  list->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  EXPECT_TRUE(empty->activeSelf());
}

TEST_F(DescElementsTest, TheLabelCountsDownToItsEndAndShowsTheTextOfZeroThere) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":100200,"ENG":"Fighter"}])", false));
  Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  auto object = Engine::SceneObject::Create("Remain");
  object->AddComponent<Widgets::Label>();
  auto desc = object->AddComponent<DescLabel>();
  desc->Reset();
  desc->Set(100200);
  EXPECT_EQ(desc->Text(), "Fighter");
  desc->Set("plain");
  EXPECT_EQ(desc->Label->text(), "plain");

  // Sync takes ticks of 100 nanoseconds, hence the factor of ten million per second.
  Vantel::Utility::Timer::Sync(int64_t{1'700'000'000} * 10'000'000);
  // The half second makes the rounding visible: 2.5 s left must read 3, not 2.
  const double end = 1'700'000'000 + 2.5;
  std::vector<std::string> shown;
  auto timer = desc->SetRemainTimeWithTimer(end, [](int64_t s) -> std::optional<std::string> {
    return s == 2 ? std::nullopt : std::optional<std::string>(std::to_string(s) + "s");
  });
  std::string last;
  // At most 200 steps of 0.05 s, or 10 s, so a timer that failed to stop would end the loop and
  // not hang the test.
  for (int i = 0; i < 200 && timer->IsWorking(); ++i) {
    RunFor(0.05);
    // Only changes are kept, so the many steps within one second collapse into one entry. The step
    // is much shorter than a second, so no value is skipped.
    if (desc->Text() != last) shown.push_back(last = desc->Text());
  }
  // 2.5 s: "3s" rounded up, then nothing for 2 (the function gave none), then 1, and 0 at the end.
  EXPECT_EQ(shown, (std::vector<std::string>{"3s", "", "1s", "0s"}));
  timer->Dispose();
}

TEST_F(DescElementsTest, GreyHalvesTheRecordedColoursOfTheActiveWidgetsOnly) {
  auto button = Engine::SceneObject::Create("Button");
  auto own = button->AddComponent<Widgets::Sprite>();
  own->color = Engine::Color{0.8f, 0.6f, 0.4f, 0.9f};
  auto label = Widgets::WidgetTools::AddWidget<Widgets::Label>(button, 1);
  label->color = Engine::Color{1, 1, 1, 1};
  auto hidden = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(button, 2);
  // Hidden before the Reset below, which is what keeps it out of the recorded colours.
  hidden->sceneObject()->SetActive(false);
  hidden->color = Engine::Color{1, 0, 0, 1};
  auto scaler = button->AddComponent<GrayScaler>();
  // The moment of recording: Set later works from the widgets and colours found here.
  scaler->Reset();
  auto late = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(button, 3);
  late->color = Engine::Color{0, 1, 0, 1};

  scaler->Set(true);
  scaler->Set(true);  // from the recorded colours: twice is once
  // Half of 0.8, 0.6 and 0.4, with alpha still 0.9. Halving the current colour on each call would
  // have left red at 0.2 after the second one.
  EXPECT_EQ(own->color, (Engine::Color{0.4f, 0.3f, 0.2f, 0.9f}));
  EXPECT_EQ(label->color, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(hidden->color, (Engine::Color{1, 0, 0, 1})) << "inactive at the reset: not recorded";
  EXPECT_EQ(late->color, (Engine::Color{0, 1, 0, 1})) << "added after the reset: not recorded";
  scaler->Set(false);
  // The recorded colour returns after a single Set(false), although grey was set twice.
  EXPECT_EQ(own->color, (Engine::Color{0.8f, 0.6f, 0.4f, 0.9f}));
  EXPECT_EQ(label->color, (Engine::Color{1, 1, 1, 1}));
}

}  // namespace
