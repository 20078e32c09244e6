// The animator as its controller's data: a state with a length and a next
// state moves on by itself once it has played that long, while the animator
// is enabled; other states play until told otherwise. Listeners hear each
// state entered.
#include "platform/engine/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Animator;
using Engine::AnimatorState;
using Engine::AnimatorTransition;

// Each test starts from two described states, "start" (0.3 s, then "loop") and "loop" (1 s, no
// next state). The animator and the log of entered states are shared through members, while tests
// add further states, keys and transitions to the same object.
class AnimatorTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto object = Engine::SceneObject::Create("effect");
    animator = object->AddComponent<Animator>();
    // start -> loop after 0.3 s on the animator's object; loop -> (none) on a child.
    auto start = object->AddComponent<AnimatorState>();
    start->stateName = "start";
    start->length = 0.3f;
    start->nextState = "loop";
    auto child = Engine::SceneObject::Create("states");
    child->transform()->SetParent(object->transform());
    auto loop = child->AddComponent<AnimatorState>();
    loop->stateName = "loop";
    loop->length = 1.0f;
    // The listener gets a hash, not a name, so tests compare the log with StringToHash. It
    // captures this, so it writes to the fixture's own vector.
    animator->AddStateListener([this](int32_t hash) { entered.push_back(hash); });
    // One frame runs before anything is played. It starts no state by itself: the normalised time
    // test still reads a name hash of 0 after it.
    StepFrame();
  }
  Engine::Ref<Animator> animator;
  std::vector<int32_t> entered;
};

TEST_F(AnimatorTest, AStateWithANextStateMovesOnAfterItsLength) {
  animator->Play("start");
  StepFrames(14, 0.02);  // 0.28 s
  EXPECT_EQ(animator->CurrentState(), "start");
  // The checks stand at 0.28 s and 0.32 s, on either side of the 0.3 s length, so rounding in the
  // summed frame times can't decide the result.
  StepFrames(2, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop");
  EXPECT_EQ(entered, (std::vector<int32_t>{Animator::StringToHash("start"), Animator::StringToHash("loop")}));
  // Two more seconds are twice the length of "loop". The log keeps its two entries, so running
  // past the end doesn't count as entering the state again.
  StepFrames(100, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop") << "a state without a next one plays on";
  EXPECT_EQ(entered.size(), 2u);
}

TEST_F(AnimatorTest, ADisabledAnimatorOrAStateWithoutAnEntryStaysPut) {
  animator->Play("start");
  animator->enabled(false);
  // 0.6 s is twice the length of "start"; an animator that kept counting while disabled would
  // already be in "loop".
  StepFrames(30, 0.02);
  EXPECT_EQ(animator->CurrentState(), "start");
  EXPECT_NEAR(animator->StateTime(), 0.0, 1e-9) << "a disabled animator's time stands still";
  animator->enabled(true);
  // Time resumes from zero, so 16 frames (0.32 s) are needed to pass the 0.3 s length.
  StepFrames(16, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop");

  // No AnimatorState describes "other", yet the name still becomes the current state, and with no
  // entry there is no next state to move to.
  animator->Play("other");
  StepFrames(30, 0.02);
  EXPECT_EQ(animator->CurrentState(), "other");
}

// What an effect frame reads: normalised time per state, the loop flag, and
// a state the controller does not describe being at its end at once.
TEST_F(AnimatorTest, NormalisedTimeRunsOnTheFrameLoopAndTheSpeed) {
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0) << "nothing played yet";
  // The third argument is a normalised start time: 0.5 begins halfway through the state.
  animator->Play("loop", 0, 0.5f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
  animator->speed = 2.0f;
  StepFrames(10, 0.05);  // 0.5 s at double speed
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("loop"));
  // 0.5 s at speed 2 is 1.0 s of state time, one whole length of "loop", added to the 0.5 start.
  // The value runs past 1 instead of being clamped or wrapped.
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_FALSE(info.loop) << "loop is template data; this state does not loop";
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);

  animator->Play("undescribed");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
  animator->Play("");
  EXPECT_EQ(animator->CurrentState(), "start") << "an empty name plays the first state listed";
}

TEST_F(AnimatorTest, BoolParametersMoveBetweenStates) {
  auto object = animator->sceneObject();
  // The transition sets no value and no exit time, so it waits for a true bool and may then leave
  // at any point of "loop".
  auto attack = object->AddComponent<AnimatorTransition>();
  attack->fromState = "loop";
  attack->toState = "attack";
  attack->parameter = "isAttack";
  auto back = object->AddComponent<AnimatorTransition>();  // from any state, after its run
  back->toState = "loop";
  back->parameter = "isAttack";
  // This transition is taken when the bool is false, which is also how an unset bool reads. Only
  // the exit time holds it back.
  back->value = false;
  back->hasExitTime = true;
  // The state has no nextState, so the way out of "attack" is the transition alone. It is added
  // after the transitions that name it, which refer to it by string.
  auto attackState = object->AddComponent<AnimatorState>();
  attackState->stateName = "attack";
  attackState->length = 0.5f;

  animator->Play("loop");
  StepFrames(5, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop") << "false bool: the transition waits";
  animator->SetBool("isAttack", true);
  EXPECT_TRUE(animator->GetBool("isAttack"));
  EXPECT_FALSE(animator->GetBool("unset"));
  StepFrame(0.02);
  EXPECT_EQ(animator->CurrentState(), "attack");
  animator->SetBool("isAttack", false);
  // 0.2 s more is still short of the 0.5 s length. The 20 frames after that bring the state to at
  // least 0.6 s, so the exit time is met and the false bool takes effect.
  StepFrames(10, 0.02);
  EXPECT_EQ(animator->CurrentState(), "attack") << "the way back waits for the end of the state";
  StepFrames(20, 0.02);
  EXPECT_EQ(animator->CurrentState(), "loop");
}

// Writes to a vector owned by the test through a reference, so that vector must outlive the
// callbacks. A call for any state but "start" is logged with "?", which makes a wrongly routed one
// visible in the comparison.
class RecordingBehaviour : public Engine::StateMachineBehaviour {
 public:
  explicit RecordingBehaviour(std::vector<std::string>& trace) : trace_(trace) {}
  void OnStateEnter(Animator&, const Engine::AnimatorStateInfo& info, int) override {
    trace_.push_back(info.IsName("start") ? "enter start" : "enter ?");
  }
  void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int) override {
    trace_.push_back(info.IsName("start") ? "exit start" : "exit ?");
  }

 private:
  std::vector<std::string>& trace_;
};

TEST_F(AnimatorTest, BehavioursHearEntryAndExitOfTheirState) {
  std::vector<std::string> trace;
  // Registered for "start" alone, so entering "loop" later must add nothing to the trace.
  animator->AddStateBehaviour("start", std::make_shared<RecordingBehaviour>(trace));
  animator->Play("start");
  animator->Play("start");  // a restart leaves and enters again
  StepFrames(20, 0.02);     // moves on to "loop" by itself
  EXPECT_EQ(trace, (std::vector<std::string>{"enter start", "exit start", "enter start", "exit start"}));
}

// Sits on the animator's object and logs each call as name(argument). The name "Jump" also plays
// another state from inside the callback, so the animator is re-entered while it is still
// delivering events.
class EventReceiver : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(const Engine::AnimationEvent& e) override {
    calls.push_back(e.functionName + "(" + e.stringParameter + ")");
    if (e.functionName == "Jump") sceneObject()->GetComponent<Animator>()->Play("start");
  }
  std::vector<std::string> calls;
};

TEST_F(AnimatorTest, EventsAreCalledByNameWhenTheStateTimePassesThem) {
  auto object = animator->sceneObject();
  auto receiver = object->AddComponent<EventReceiver>();
  // Keys are separate components tied to a state by name, so one object can carry keys for several
  // states.
  auto addKey = [&](const std::string& state, float time, const std::string& fn, const std::string& arg) {
    auto key = object->AddComponent<Engine::AnimationEventKey>();
    key->stateName = state;
    key->time = time;
    key->functionName = fn;
    key->stringParameter = arg;
  };
  // A key at time zero must still be passed once, although the state time starts on it.
  addKey("start", 0.0f, "Event_PlayDisplay", "at_zero");
  addKey("start", 0.1f, "Event_StopDisplay", "at_tenth");
  auto looping = object->AddComponent<AnimatorState>();
  looping->stateName = "spin";
  looping->length = 0.2f;
  looping->loop = true;
  addKey("spin", 0.05f, "Tick", "");

  animator->Play("start");
  // Four frames reach 0.08 s, before the 0.1 s key; two more reach 0.12 s and pass it.
  StepFrames(4, 0.02);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Event_PlayDisplay(at_zero)"}));
  StepFrames(2, 0.02);
  EXPECT_EQ(receiver->calls.back(), "Event_StopDisplay(at_tenth)");
  EXPECT_EQ(receiver->calls.size(), 2u) << "each key once per run";

  receiver->calls.clear();
  animator->Play("spin");
  // Half a second is two and a half runs of the 0.2 s state, and the third run gets to 0.1 s, so
  // its key counts too.
  StepFrames(25, 0.02);  // 0.5 s: passes 0.05, 0.25 and 0.45
  EXPECT_EQ(receiver->calls, (std::vector<std::string>(3, "Tick()")));

  // An event that plays another state ends the events of the old one.
  receiver->calls.clear();
  // This key shares its time with "Tick" but was added later, and "Tick" is expected first.
  addKey("spin", 0.05f, "Jump", "");
  animator->Play("spin");
  // The jump comes once 0.05 s is passed, leaving "start" well short of its 0.3 s when the 0.1 s
  // are over. Only the front of the log is checked because "start" has keys of its own that may
  // follow.
  StepFrames(5, 0.02);
  EXPECT_EQ(animator->CurrentState(), "start");
  EXPECT_EQ(receiver->calls.front(), "Tick()");
}

TEST_F(AnimatorTest, AManualUpdateMovesAtOnceAndFiresWhatItPassesInTimeOrder) {
  auto object = animator->sceneObject();
  auto receiver = object->AddComponent<EventReceiver>();
  // Listed out of time order: the passing order decides the calls' order.
  for (auto [time, fn] : {std::pair{0.2f, "Late"}, std::pair{0.05f, "Early"}}) {
    auto key = object->AddComponent<Engine::AnimationEventKey>();
    key->stateName = "start";
    key->time = time;
    key->functionName = fn;
  }
  animator->Play("start");
  animator->enabled(false);
  animator->Update(0.0f);
  EXPECT_TRUE(receiver->calls.empty());
  // A single step of 0.25 s passes both keys, 0.05 and 0.2, so they must be sorted by time within
  // one update.
  animator->Update(0.25f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f / 0.3f, 1e-4) << "a disabled animator still moves when told";
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Early()", "Late()"}));
  animator->Update(-0.2f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.05f / 0.3f, 1e-4);
  EXPECT_EQ(receiver->calls.size(), 2u) << "moving back fires nothing";
  // From 0.05 s, another 0.3 s gives 0.35 s, beyond the 0.3 s length, and the move to "loop"
  // happens although the animator is disabled.
  animator->Update(0.3f);
  EXPECT_EQ(animator->CurrentState(), "loop") << "passing the end moves on as a frame would";
}

}  // namespace
