// The X tab group built from a template whose tab's click is wired to the
// group: the layout rules, the switching rules and the change event.
#include "ui/kit/x/xui_tab_group.h"

#include <gtest/gtest.h>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::RefTo;
using Engine::RefToObject;
using Engine::SceneObject;
using Engine::TemplateBuilder;

// Instantiates a tab group from a template and checks where its tabs stand, which one looks active
// and what the change event reports. The group copies its sample tab once per name, and the tests
// read the copies through tab_list. A switch comes in through Init, Set or a click message, and
// the fixture's listener notes the active index each time the event runs. The two colours are what
// an active and an inactive label must show.
const Color kOn(1, 1, 0, 1), kOff(0.5f, 0.5f, 0.5f, 1);

class XUITabGroupTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The sample is a complete tab below the group. Its click targets the empty path, which is the
    // template's root and so the group's own object, with the message OnClickTab; a copied tab
    // therefore reports to the group that made it.
    auto t = TemplateBuilder("Tabs")
                 .Add<XUITabGroup>({{"sample", RefTo<XUITabButton>("Sample")},
                                    {"tab_on_name", "tab_on"},
                                    {"tab_off_name", "tab_off"},
                                    {"label_on_color", kOn},
                                    {"label_off_color", kOff},
                                    {"tab_names", std::vector<std::string>{"1h", "8h", "24h", "72h"}}})
                 .Child(TemplateBuilder("Sample")
                            .Add<Widgets::Sprite>({{"width", 120}})
                            .Add<Widgets::BoxCollider>()
                            .Add<XUITabButton>({{"sprite", RefTo<Widgets::Sprite>("Sample")},
                                                {"label", RefTo<Widgets::Label>("Sample/Label")},
                                                {"img_on", RefTo<Widgets::Sprite>("Sample/On")},
                                                {"onClick.targets", std::vector<Engine::TemplateRef>{RefToObject("")}},
                                                {"onClick.messages", std::vector<std::string>{"OnClickTab"}}})
                            .Child(TemplateBuilder("Label").Add<Widgets::Label>())
                            .Child(TemplateBuilder("On").Add<Widgets::Sprite>()))
                 .Make();
    templ = t;
    Ref<SceneObject> root = t->Instantiate();
    group = root->GetComponent<XUITabGroup>();
    // The index is read inside the event, so each entry is the one in force when the listeners
    // run, and setting the same tab again adds a repeated entry.
    group->OnChange.AddListener([this] { changes.push_back(group->GetActiveIndex()); });
  }
  float X(int i) const { return group->tab_list[static_cast<size_t>(i)]->transform()->localPosition().x; }
  // Finds the active tab by the sprite drawn, not by asking the group, so a look that disagrees
  // with the index is noticed. It returns -1 when no tab is on, and a second one that is on fails
  // the test.
  int Active() const {
    int active = -1;
    for (size_t i = 0; i < group->tab_list.size(); ++i) {
      if (group->tab_list[i]->sprite->spriteName == "tab_on") {
        EXPECT_EQ(active, -1) << "two active tabs";
        active = static_cast<int>(i);
      }
    }
    return active;
  }

  std::shared_ptr<Engine::Template> templ;
  Ref<XUITabGroup> group;
  std::vector<int> changes;
};

TEST_F(XUITabGroupTest, TabsShareTheWidthCentredOrKeepTheTemplatesWidthFromTheOrigin) {
  group->tab_size_fix = false;
  group->width = 400;
  group->pivot = 4;
  group->Init(0);
  ASSERT_EQ(group->tab_list.size(), 4u);
  // Four tabs share 400, so each gets 100, and the row is centred on 0: the first centre is -200 +
  // 50 = -150. The sprite is 4 narrower than that share, 96, and the label 10 narrower than the
  // sprite, 86.
  EXPECT_EQ((std::vector<float>{X(0), X(1), X(2), X(3)}), (std::vector<float>{-150, -50, 50, 150}));
  Ref<XUITabButton> first = group->tab_list[0];
  EXPECT_EQ(first->sprite->width(), 96);
  EXPECT_EQ(first->label->width(), 86);
  EXPECT_EQ(first->GetComponent<Widgets::BoxCollider>()->size.x, 96);
  EXPECT_EQ(first->label->text(), "1h");
  EXPECT_FALSE(group->sample->sceneObject()->activeSelf());

  group->tab_names = {"a", "b", "c"};
  group->width = 100;
  group->pivot = 0;
  group->MakeTab();
  StepFrame();  // the old copies go at the end of the frame
  ASSERT_EQ(group->tab_list.size(), 3u);
  // A third of 100 is 33.3, but the tabs stand 34 apart. The row stays centred although the pivot
  // went from 4 to 0.
  EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{-34, 0, 34}));
  EXPECT_EQ(group->buttons->childCount(), 3);

  group->tab_size_fix = true;
  // Places the existing tabs again without rebuilding them; with the fixed size the step is the
  // sample's own width, 120, counted from 0.
  group->ResetPositions();
  EXPECT_EQ((std::vector<float>{X(0), X(1), X(2)}), (std::vector<float>{0, 120, 240}));
}

TEST_F(XUITabGroupTest, DuplicateNamesAreRefusedUnlessAddedAsLabels) {
  group->Init(0);
  EXPECT_FALSE(group->AddTab("8h"));
  EXPECT_EQ(group->tab_list.size(), 4u);
  // Skips the duplicate check that made AddTab return nothing, and the added tab starts in the off
  // look.
  Ref<XUITabButton> again = group->AddTabLabel("8h");
  ASSERT_TRUE(again);
  EXPECT_EQ(group->tab_list.size(), 5u);
  EXPECT_EQ(again->sprite->spriteName, "tab_off");
}

TEST_F(XUITabGroupTest, SwitchingRulesAndTheChangeEventOnEverySet) {
  ZovTest::LogCapture log;
  group->Init(0);
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(group->tab_list[0]->label->color, kOn);
  EXPECT_EQ(group->tab_list[1]->label->color, kOff);

  // A click reaches the group through the template's wiring.
  Engine::Messages::Send(group->tab_list[2]->sceneObject(), "OnClick");
  EXPECT_EQ(Active(), 2);
  Engine::Messages::Send(group->tab_list[2]->sceneObject(), "OnClick");  // the active tab again
  group->Set(4);   // the tab count: the old tab stays
  EXPECT_EQ(Active(), 2);
  group->Set(-1);  // none active
  EXPECT_EQ(Active(), -1);
  group->OnClickTab({});  // a tab not in the list
  // In order: Init gives 0, the click 2, the click on the active tab 2 again, Set(4) keeps 2,
  // Set(-1) gives -1, and the unknown tab gives -1. The event runs even when the index does not
  // change.
  EXPECT_EQ(changes, (std::vector<int>{0, 2, 2, 2, -1, -1}));
  for (const auto& tab : group->tab_list) EXPECT_FALSE(tab->img_on->sceneObject()->activeSelf());
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST_F(XUITabGroupTest, NameKeysBecomeTheTabNamesAndAGroupWithoutTemplateDoesNothing) {
  group->InitWithTabNames({101, 102});
  ASSERT_EQ(group->tab_list.size(), 2u);
  EXPECT_EQ(group->tab_list[1]->button_name, "102");

  // This group has no sample to copy, so both calls must return without making a tab or the
  // buttons parent.
  Ref<XUITabGroup> bare = SceneObject::Create("Bare")->AddComponent<XUITabGroup>();
  bare->tab_names = {"x"};
  bare->Init(0);
  bare->MakeTab();
  EXPECT_TRUE(bare->tab_list.empty());
  EXPECT_FALSE(bare->buttons);
}

}  // namespace
