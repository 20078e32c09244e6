// The descriptor label's setters and countdown, and the grey scaler.
#include "ui/framework/desc_elements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/tables/manager.h"
#include "data/tables/table_services.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Ui::ElementImpl::DescLabel;
using Zov::Scene::Ui::ElementImpl::GrayScaler;

class DescElementsTest : public ZovTest::LoopFixture {};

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

  Vantel::Utility::Timer::Sync(int64_t{1'700'000'000} * 10'000'000);
  const double end = 1'700'000'000 + 2.5;
  std::vector<std::string> shown;
  auto timer = desc->SetRemainTimeWithTimer(end, [](int64_t s) -> std::optional<std::string> {
    return s == 2 ? std::nullopt : std::optional<std::string>(std::to_string(s) + "s");
  });
  std::string last;
  for (int i = 0; i < 200 && timer->IsWorking(); ++i) {
    RunFor(0.05);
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
  hidden->sceneObject()->SetActive(false);
  hidden->color = Engine::Color{1, 0, 0, 1};
  auto scaler = button->AddComponent<GrayScaler>();
  scaler->Reset();
  auto late = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(button, 3);
  late->color = Engine::Color{0, 1, 0, 1};

  scaler->Set(true);
  scaler->Set(true);  // from the recorded colours: twice is once
  EXPECT_EQ(own->color, (Engine::Color{0.4f, 0.3f, 0.2f, 0.9f}));
  EXPECT_EQ(label->color, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(hidden->color, (Engine::Color{1, 0, 0, 1})) << "inactive at the reset: not recorded";
  EXPECT_EQ(late->color, (Engine::Color{0, 1, 0, 1})) << "added after the reset: not recorded";
  scaler->Set(false);
  EXPECT_EQ(own->color, (Engine::Color{0.8f, 0.6f, 0.4f, 0.9f}));
  EXPECT_EQ(label->color, (Engine::Color{1, 1, 1, 1}));
}

}  // namespace
