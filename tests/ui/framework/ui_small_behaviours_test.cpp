// The carousel look of a horizontal list and the link of a touched label.
#include "ui/framework/ui_small_behaviours.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_tools.h"
#include "ui/widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::UiLabelClickEventHandler;
using Zov::Scene::Ui::UiScrollScaleFocus;

class SmallBehavioursTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Install({});
    MakeRoots();
  }
};

// With the defaults an item grows from 0.5 at 400 units (200 x 2) from the
// view's centre to 1 at it; its first child moves out by the two curves.
TEST_F(SmallBehavioursTest, ListItemsGrowTowardsTheCentreAndSpreadSideways) {
  auto list = Widgets::WidgetTools::AddChild(main->sceneObject(), "List");
  auto scroll = list->AddComponent<Widgets::ScrollView>();
  scroll->transform()->localPosition({-100, 0, 0});  // the view's centre is at 100 in the content
  auto focus = list->AddComponent<UiScrollScaleFocus>();
  focus->FarCurve = Engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});  // linear
  focus->NearCurve = Engine::AnimationCurve({{0, 1}, {1, 1}});             // always full
  auto items = std::make_shared<std::vector<Ref<Engine::Transform>>>();
  focus->Set(scroll, items);

  const struct {
    float x;           // the item's place in the content
    float scale;       // its scale
    float childX;      // where its first child moves
  } cases[] = {
      {100, 1.0f, -50},    // at the centre: counted as left of it
      {300, 0.75f, 25},    // halfway out on the right
      {-100, 0.75f, -25},  // halfway out on the left
      {500, 0.5f, 0},      // at the edge
      {900, 0.5f, 0},      // beyond it: the scale stays at its least
  };
  for (const auto& c : cases) {
    auto item = Widgets::WidgetTools::AddChild(list, "Item");
    item->transform()->localPosition({c.x, 0, 0});
    auto child = Widgets::WidgetTools::AddChild(item, "Card");
    child->transform()->localPosition({0, 40, 7});
    items->push_back(item->transform());  // added after Set: still followed
  }
  StepFrame();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].x);
    const auto& item = (*items)[i];
    EXPECT_FLOAT_EQ(item->localScale().x, cases[i].scale);
    EXPECT_FLOAT_EQ(item->localScale().y, cases[i].scale);
    EXPECT_FLOAT_EQ(item->localScale().z, 0);
    const Engine::Vector3 at = item->GetChild(0)->localPosition();
    EXPECT_NEAR(at.x, cases[i].childX, 1e-4);
    EXPECT_FLOAT_EQ(at.y, 40) << "the child keeps its height";
    EXPECT_FLOAT_EQ(at.z, 0);
  }
}

TEST_F(SmallBehavioursTest, ATouchedLabelReportsTheLinkUnderTheTouchOrNone) {
  auto line = Widgets::WidgetTools::AddChild(main->sceneObject(), "LogLine");
  line->SetActive(false);
  auto label = line->AddComponent<Widgets::Label>();
  label->width(600);
  label->height(60);
  line->AddComponent<Widgets::BoxCollider>()->size = {600, 60, 0};
  auto handler = line->AddComponent<UiLabelClickEventHandler>();
  line->SetActive(true);
  std::vector<std::optional<std::string>> told;
  Tap(label);  // no action yet: nothing
  handler->SetClickEvent([&](const std::optional<std::string>& link) { told.push_back(link); });

  label->text("[url=sector:12,34]the fleet's position, written wide enough to fill the line[/url]");
  Tap(label);
  label->text("a line without a link");
  Tap(label);
  EXPECT_EQ(told, (std::vector<std::optional<std::string>>{std::string("sector:12,34"), std::nullopt}));
}

}  // namespace
}  // namespace UiWidgetsTest
