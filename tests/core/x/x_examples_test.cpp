// The framework's examples that do something: the life-cycle lines, the
// enumeration parse by case, and the clock example showing its own moment.
#include "core/x/x_examples.h"

#include <gtest/gtest.h>

#include "platform/engine/gui.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

class XExamplesTest : public ZovTest::LoopFixture {};

TEST_F(XExamplesTest, TheLifeCycleExampleLogsEachEvent) {
  ZovTest::LogCapture log;
  auto object = Engine::SceneObject::Create("example");
  auto mono = object->AddComponent<XExampleMono>();
  mono->attack = 7;
  EXPECT_FLOAT_EQ(mono->total_attack(), 7.0f);
  mono->enabled(false);
  Engine::ObjectOps::Destroy(Engine::Ref<Engine::Object>(object));
  StepFrame();
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"script was enabled", "script was removed", "Script was destroyed"}));
}

TEST_F(XExamplesTest, TheEnumerationParseMatchesCaseOnlyWhenAsked) {
  using C = XExampleCSharp::EColor;
  EXPECT_EQ(XExampleCSharp::EnumParse(), std::make_pair(std::optional<C>(C::Red), std::optional<C>(C::Blue)));
  EXPECT_EQ(XExampleCSharp::ParseColor("blue", false), std::nullopt);
  EXPECT_EQ(XExampleCSharp::ParseColor("Blu", true), std::nullopt);
  EXPECT_EQ(XExampleCSharp::FuncArray(), (std::vector<std::string>{"aaa", "bbb", "ccc"}));
}

TEST_F(XExamplesTest, TheClockExampleShowsItsMomentRunningWhateverTheDeviceClock) {
  Engine::Screen::SetResolution(1080, 1920, false);
  auto example = Engine::SceneObject::Create("clock")->AddComponent<XDateTimeExample>();
  StepFrame();
  Engine::GUI::DrawPass();
  ASSERT_EQ(Engine::GUI::Labels().size(), 1u);
  const auto& label = Engine::GUI::Labels()[0];
  // The clock runs on the device's time from the moment set, so a test that
  // takes well under ten seconds still reads 09:30:0x.
  EXPECT_EQ(label.text.substr(0, 18), "03/01/1999 09:30:0");
  EXPECT_EQ(label.style.fontSize, 16) << "20 at 1280 wide";
  EXPECT_FLOAT_EQ(label.rect.x, 300);
}

}  // namespace
