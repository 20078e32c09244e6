// The GameViewInput category: each touch signal reaches its own target, and
// clicks, drag steps and pinch steps also the gathered input target first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/game_view_input.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace In = Zov::Data::Source::GameViewInput;
namespace TGameViewInput = Zov::Data::Target::GameViewInput;

// Subscribes to all eight input targets and writes down the name of each one told, so a test can
// compare the whole sequence at once.
class GameViewInputCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The store is emptied before the subscriptions are made, so nothing from an earlier test is
    // held when listening starts.
    Manager::Reset();
    Follow<TGameViewInput::OnInputEvent>("Input");
    Follow<TGameViewInput::OnClickInput>("Click");
    Follow<TGameViewInput::OnDragStartInput>("DragStart");
    Follow<TGameViewInput::OnDragInput>("Drag");
    Follow<TGameViewInput::OnDragEndInput>("DragEnd");
    Follow<TGameViewInput::OnPinchStartInput>("PinchStart");
    Follow<TGameViewInput::OnPinchInput>("Pinch");
    Follow<TGameViewInput::OnPinchEndInput>("PinchEnd");
  }
  template <class TTarget>
  void Follow(const std::string& name) {
    // The name is captured by value because the parameter is gone when the callback runs. The
    // captured this means that the callback must not be told anything after the fixture is
    // destroyed.
    auto callback = Zov::Data::MakeCallback<TTarget>([this, name](const auto&) { heard.push_back(name); });
    Manager::AddOnChangeTargetDataCallback<TTarget>(callback);
    callbacks.push_back(callback);
  }
  std::vector<std::string> heard;
  // Each target type has its own callback type, so the pointers are held as const void to fit in
  // one vector.
  std::vector<std::shared_ptr<const void>> callbacks;
};

TEST_F(GameViewInputCategoryTest, EachGestureReachesItsTargetsInOrder) {
  auto click = std::make_shared<In::Click>();
  click->TouchPosition = {3, 4};
  auto drag = std::make_shared<In::Drag>();
  drag->Delta = {1, 0};
  auto pinch = std::make_shared<In::Pinch>();
  pinch->Delta = 0.5f;
  Manager::UpdateSourceData({std::make_shared<In::DragStart>(), drag, std::make_shared<In::DragEnd>()});
  Manager::UpdateSourceData({std::make_shared<In::PinchStart>(), pinch, std::make_shared<In::PinchEnd>()});
  Manager::UpdateSourceData({click});
  // Seven records give ten names: the click, the drag step and the pinch step are each heard
  // twice, the four start and end records once.
  EXPECT_EQ(heard, (std::vector<std::string>{"DragStart", "Input", "Drag", "DragEnd", "PinchStart", "Input", "Pinch",
                                             "PinchEnd", "Input", "Click"}));

  const auto current = Manager::GameViewInput::CurrentInputEvent();
  // These compare pointers, so the very record that was posted is held. One is kept per kind: the
  // click came last and did not displace the drag or the pinch.
  EXPECT_EQ(current->Last<In::Click>(), click);
  EXPECT_EQ(current->Last<In::Drag>(), drag);
  EXPECT_EQ(current->Last<In::Pinch>(), pinch);

  Manager::Reset();
  EXPECT_EQ(Manager::GameViewInput::CurrentInputEvent()->Last<In::Click>(), nullptr);
}

}  // namespace
