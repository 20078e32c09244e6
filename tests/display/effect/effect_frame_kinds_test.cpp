// The three frame kinds through the pool, as callers use them: an animation
// that ends when its non-looping state has run, follows states and tells
// them to its play data; particles that end when they die out; props shown
// until killed; and effect components that start pooled effects.
#include "display/effect/effect_frame.h"

#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "display/effect/effect_component.h"
#include "display/effect/effect_pool.h"
#include "platform/engine/animator.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace Fx = Zov::Effect::EffectFrame;
using Fx::Frames::EffectAnimation;
using Fx::Frames::EffectParticle;
using Fx::Frames::EffectProps;
using Core_::Manager_::Storage_::Pool;

// Puts three templates behind the pool's bundle loader, an animation, dying particles and looping
// particles, and gives the tests an anchor to place them under. Tests about a component's own
// behaviour skip the pool and build their object by hand.
class EffectFrameKindsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    log = std::make_unique<ZovTest::LogCapture>();
    // The pool asks by bare effect name; the prefix keeps these templates apart, so "fx_ui_sparks"
    // is looked up as "KindsTest/fx_ui_sparks". The bundle kind is ignored.
    Pool::SetBundleLoader([](int, const std::string& path) { return Engine::TemplateResources::Load("KindsTest/" + path); });
    {
      // open (0.2 s) -> idle (loops); close (0.3 s) ends.
      Engine::TemplateBuilder t("fx_ui_popup_open");
      // The order of the states counts: "open" comes first, so a play whose data names no start
      // state begins there.
      t.Active(false)
          .Add<Engine::Animator>()
          .Add<Engine::AnimatorState>({{"stateName", "open"}, {"length", 0.2}, {"nextState", "idle"}})
          .Add<Engine::AnimatorState>({{"stateName", "idle"}, {"length", 1.0}, {"loop", true}})
          .Add<Engine::AnimatorState>({{"stateName", "close"}, {"length", 0.3}})
          .Add<EffectAnimation>();
      Engine::TemplateResources::Register("KindsTest/fx_ui_popup_open", t.Make());
    }
    {
      Engine::TemplateBuilder t("fx_ui_sparks");
      // The glow outlives its parent: it may emit until 0.2 s and a particle lives 0.6 s, so the
      // last one dies at about 0.8 s although the root's own duration is 0.5 s.
      t.Active(false).Add<Engine::ParticleSystem>({{"duration", 0.5}}).Add<EffectParticle>();
      t.Child(Engine::TemplateBuilder("glow").Add<Engine::ParticleSystem>({{"duration", 0.2}, {"startLifetime", 0.6}}));
      Engine::TemplateResources::Register("KindsTest/fx_ui_sparks", t.Make());
    }
    {
      Engine::TemplateBuilder t("fx_ui_sparks_loop");
      t.Active(false).Add<Engine::ParticleSystem>({{"duration", 0.5}, {"loop", true}}).Add<EffectParticle>();
      Engine::TemplateResources::Register("KindsTest/fx_ui_sparks_loop", t.Make());
    }
    anchor = Engine::SceneObject::Create("Anchor");
  }
  // The loader goes first, so the pool cannot keep calling this fixture's loader after the test.
  void TearDown() override {
    Pool::SetBundleLoader(nullptr);
    log.reset();
    LoopFixture::TearDown();
  }
  // Asks for automatic return, so the handler turns invalid once the play ends or is killed.
  // Parent and play data are set before Play, since the start state is taken from the data;
  // without data the frame is left as it came.
  template <class P>
  std::shared_ptr<Fx::EffectHandler<P>> Play(const std::string& name, std::shared_ptr<P> data = nullptr) {
    auto h = Fx::EffectPool::Get<P>(name, true);
    h->SetParent(anchor->transform());
    if (data) h->SetPlayData(data);
    h->Play();
    return h;
  }
  std::unique_ptr<ZovTest::LogCapture> log;
  Engine::Ref<Engine::SceneObject> anchor;
};

// With no start state given, the play runs "open" for 0.2 s and moves on to "idle". Each state is
// reported when it is entered, not on every loop: three seconds of a 1 s loop still leave two
// entries.
TEST_F(EffectFrameKindsTest, AnAnimationFollowsItsStatesAndALoopPlaysUntilKilled) {
  std::vector<int32_t> states;
  auto data = std::make_shared<EffectAnimation::PlayData>();
  data->_onChangeAnimationState = [&](int32_t hash) { states.push_back(hash); };
  bool ended = false, killed = false;
  auto h = Play<EffectAnimation::PlayData>("fx_ui_popup_open", data);
  h->AddOnEnd(Fx::Frames::MakeFrameCallback([&] { ended = true; }));
  h->AddOnKill(Fx::Frames::MakeFrameCallback([&] { killed = true; }));
  StepFrames(1, 0.02);
  EXPECT_EQ(states, (std::vector<int32_t>{Engine::Animator::StringToHash("open")}))
      << "the start state, on the first frame update after the play";
  RunFor(3.0);
  EXPECT_EQ(states.back(), Engine::Animator::StringToHash("idle"));
  EXPECT_EQ(states.size(), 2u);
  EXPECT_TRUE(h->IsPlaying()) << "a looping state never ends by itself";
  EXPECT_FALSE(ended);
  // A kill runs the kill callbacks and leaves the end callbacks alone, which is why ended must
  // still be false afterwards.
  h->Kill();
  EXPECT_TRUE(killed);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(h->IsValid()) << "killed: back in its pool";
}

TEST_F(EffectFrameKindsTest, ANonLoopingStateEndsThePlayAndTheFrameGoesBack) {
  auto data = std::make_shared<EffectAnimation::PlayData>();
  data->_startStateName = "close";
  bool ended = false;
  auto h = Play<EffectAnimation::PlayData>("fx_ui_popup_open", data);
  h->AddOnEnd(Fx::Frames::MakeFrameCallback([&] { ended = true; }));
  RunFor(0.2);
  EXPECT_TRUE(h->IsPlaying());
  RunFor(0.2);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(h->IsValid());
  EXPECT_EQ(anchor->transform()->childCount(), 0);

  // Started half-way, the same state ends sooner.
  auto half = std::make_shared<EffectAnimation::PlayData>();
  half->_startStateName = "close";
  // Starting at 0.5 of a 0.3 s state leaves 0.15 s to run, so the 0.2 s that was too short for the
  // full state is now enough.
  half->_startNormalizedTime = 0.5f;
  auto h2 = Play<EffectAnimation::PlayData>("fx_ui_popup_open", half);
  RunFor(0.2);
  EXPECT_FALSE(h2->IsValid());
}

// An end callback that plays the same frame again starts a fresh detection,
// which ends the second play in its turn.
TEST_F(EffectFrameKindsTest, AnEndCallbackThatReplaysTheFrameEndsAgain) {
  // The frame is used without the pool, so a play that ends leaves the object in place and the
  // callback can start it again.
  auto object = Engine::SceneObject::Create("replay");
  object->AddComponent<Engine::Animator>();
  auto close = object->AddComponent<Engine::AnimatorState>();
  close->stateName = "close";
  close->length = 0.1f;
  auto animation = object->AddComponent<EffectAnimation>();
  int ends = 0;
  // The function captures itself by reference to register again, so it has to stay alive for the
  // whole test. The limit of two ends stops the chain after one replay.
  std::function<void()> replay = [&] {
    if (++ends < 2) {
      // Added anew for the second play because a callback serves one play only; if the first were
      // kept too, the count would reach 3.
      animation->AddOnEnd(Fx::Frames::MakeFrameCallback(replay));
      animation->Play();
    }
  };
  animation->AddOnEnd(Fx::Frames::MakeFrameCallback(replay));
  animation->Play();
  // The first play ends near 0.1 s and the replay near 0.2 s, so the checks at 0.15 s and 0.3 s
  // fall between and after them.
  RunFor(0.15);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(animation->IsPlaying()) << "the replay plays on";
  RunFor(0.15);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(animation->IsPlaying());
}

// A state-change callback that kills its own frame frees the play data that
// holds it; the end check must neither run on in it nor stop the frame again.
TEST_F(EffectFrameKindsTest, AStateChangeCallbackThatKillsItsFrameStopsItOnce) {
  // One frame step sets off the whole chain: the state change is reported, its callback kills the
  // frame, and the kill callback plays it again before the end check has returned.
  auto object = Engine::SceneObject::Create("killer");
  object->AddComponent<Engine::Animator>();
  auto open = object->AddComponent<Engine::AnimatorState>();
  open->stateName = "open";
  open->length = 0.5f;
  auto animation = object->AddComponent<EffectAnimation>();
  int kills = 0, ends = 0;
  std::vector<std::string> seen;
  {
    // The inner scope and the move leave the test with no reference to the data. The kill can then
    // release it while its callback is still running, which is the case under test.
    auto data = std::make_shared<EffectAnimation::PlayData>();
    Engine::Ref<EffectAnimation> self = animation;
    // Sixty-four characters do not fit the inline buffer of the common std::string
    // implementations, so the label has heap storage that goes when the callback does. Reading it
    // after Kill shows that the callback was kept alive.
    data->_onChangeAnimationState = [self, &seen, label = std::string(64, 'k')](int32_t) {
      self->Kill();
      seen.push_back(label);  // still this callback's own capture
    };
    animation->SetPlayData(std::move(data));  // the frame alone holds it
  }
  animation->AddOnKill(Fx::Frames::MakeFrameCallback([&] {
    ++kills;
    // The kill's callback plays the frame again: a second stop would end it.
    animation->AddOnEnd(Fx::Frames::MakeFrameCallback([&] { ++ends; }));
    animation->Play();
  }));
  animation->Play();
  StepFrame();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::string(64, 'k'));
  EXPECT_EQ(kills, 1);
  // A further step gives a leftover end check from the first play the chance to act, before the
  // replay is left to run out its 0.5 s.
  StepFrame();
  EXPECT_TRUE(animation->IsPlaying()) << "the replay is not stopped by the first play's end check";
  RunFor(0.6);
  EXPECT_EQ(ends, 1) << "the replay ends by itself";
}

TEST_F(EffectFrameKindsTest, ParticlesEndWhenAllDieOutUnlessOneLoops) {
  bool ended = false;
  // Set before the play, so the frame meets a parent that is already scaled. The check looks at
  // the child system, not just at the frame's root.
  anchor->transform()->localScale(Engine::Vector3{2, 2, 2});
  auto h = Play<EffectParticle::PlayData>("fx_ui_sparks");
  auto frame = anchor->transform()->GetChild(0);
  ASSERT_TRUE(frame);
  EXPECT_FLOAT_EQ(frame->Find("glow")->localScale().x, 2.0f) << "the systems take the parent's scale";
  h->AddOnEnd(Fx::Frames::MakeFrameCallback([&] { ended = true; }));
  // At 0.7 s the root's 0.5 s are over but the glow lives to about 0.8 s; at 0.9 s nothing is
  // left, and the frame has gone back.
  RunFor(0.7);
  EXPECT_TRUE(h->IsPlaying()) << "the glow's last particles still live";
  RunFor(0.2);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(h->IsValid());

  auto loop = Play<EffectParticle::PlayData>("fx_ui_sparks_loop");
  RunFor(5.0);
  EXPECT_TRUE(loop->IsPlaying());
  loop->Kill();
  EXPECT_FALSE(loop->IsValid());
}

// Props have no end of their own, so ten seconds change nothing. The set of children is fixed at
// first use: "a" is shown and hidden with the play, while "late" joins too late to be part of it.
TEST_F(EffectFrameKindsTest, PropsShowTheirChildrenUntilKilled) {
  auto object = Engine::SceneObject::Create("props");
  auto a = Engine::SceneObject::Create("a");
  a->transform()->SetParent(object->transform());
  a->SetActive(false);
  auto props = object->AddComponent<EffectProps>();
  props->Play();
  EXPECT_TRUE(a->activeSelf());
  RunFor(10.0);
  EXPECT_TRUE(props->IsPlaying());
  auto late = Engine::SceneObject::Create("late");
  late->transform()->SetParent(object->transform());
  props->Kill();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(late->activeSelf()) << "children added after the first use are not touched";
}

// Both messages are expected before any call to Play, so a missing animator or particle system is
// reported when the component is added. Play then does nothing, and asking for a state or a clip
// is still allowed.
TEST_F(EffectFrameKindsTest, FramesWithoutContentLogAndStayIdle) {
  auto object = Engine::SceneObject::Create("bare");
  auto animation = object->AddComponent<EffectAnimation>();
  auto particle = object->AddComponent<EffectParticle>();
  EXPECT_TRUE(log->Has("EffectAnimation: no animator component was found bare"));
  EXPECT_TRUE(log->Has("EffectParticle: no particle system component was found bare"));
  animation->Play();
  particle->Play();
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FALSE(particle->IsPlaying());
  EXPECT_FALSE(animation->IsCurrentStateName(""));
  EXPECT_EQ(animation->GetAnimationClip("bare"), nullptr) << "no animator, no clips";
}

// The search covers the object and its children, so "loop" is found on the child. "open" exists on
// both, and comparing pointers shows which of the two was returned.
TEST_F(EffectFrameKindsTest, AClipIsFoundByItsExactName) {
  auto object = Engine::SceneObject::Create("clips");
  object->AddComponent<Engine::Animator>();
  auto open = object->AddComponent<Engine::AnimatorState>();
  open->stateName = "open";
  open->length = 0.4f;
  auto child = Engine::SceneObject::Create("part");
  child->transform()->SetParent(object->transform());
  auto loop = child->AddComponent<Engine::AnimatorState>();
  loop->stateName = "loop";
  auto again = child->AddComponent<Engine::AnimatorState>();
  again->stateName = "open";
  auto animation = object->AddComponent<EffectAnimation>();
  struct Case {
    const char* name;
    const Engine::AnimatorState* clip;
  };
  // "Open" and "ope" rule out matches by another case or by prefix, and an empty name finds
  // nothing.
  for (const Case& c : {Case{"open", open.Get()}, Case{"loop", loop.Get()}, Case{"Open", nullptr},
                        Case{"ope", nullptr}, Case{"", nullptr}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(animation->GetAnimationClip(c.name), c.clip);
  }
  EXPECT_FLOAT_EQ(animation->GetAnimationClip("open")->length, 0.4f) << "the first of two of one name";

  // Without a start state in its play data a play starts the first clip, not
  // the state the animator itself would default to.
  object->GetComponent<Engine::Animator>()->defaultState = "loop";
  EXPECT_EQ(animation->startStateName(), "open");
  auto data = std::make_shared<EffectAnimation::PlayData>();
  // A start state named in the play data takes precedence over the first clip.
  data->_startStateName = "loop";
  animation->SetPlayData(data);
  EXPECT_EQ(animation->startStateName(), "loop");
}

// An animation's state switches a component on; it starts a pooled particle
// effect, and killing the animation switches it off, giving the effect back.
TEST_F(EffectFrameKindsTest, AnEffectComponentStartsAPooledEffectAndItsKillReturnsIt) {
  using Zov::Effect::EffectComponent::EffectComponentContainer;
  using Zov::Effect::EffectComponent::Contents::PlayParticleComponent;
  // The container on the root links the animation to the component on the pivot, so killing the
  // animation can reach a component it does not hold itself.
  auto object = Engine::SceneObject::Create("fx_ui_levelup");
  object->AddComponent<Engine::Animator>();
  auto container = object->AddComponent<EffectComponentContainer>();
  auto pivot = Engine::SceneObject::Create("pivot");
  pivot->transform()->SetParent(object->transform());
  auto component = pivot->AddComponent<PlayParticleComponent>();
  // A looping effect never ends by itself, so its return at the end can only come from the kill.
  component->_particleName = "fx_ui_sparks_loop";
  component->_attachParent = pivot->transform();
  auto animation = object->AddComponent<EffectAnimation>();
  animation->componentContainer = container;
  object->AddComponent<Engine::AnimatorState>()->stateName = "burst";
  // Kept off during Play, so that the switch below is what starts the particles; exactly one child
  // under the pivot shows that it started one effect.
  component->enabled(false);  // as the template keeps it until its state
  animation->Play();
  component->enabled(true);  // as the state's keyed switch does
  ASSERT_EQ(pivot->transform()->childCount(), 1);
  EXPECT_EQ(pivot->transform()->GetChild(0)->sceneObject()->name(), "fx_ui_sparks_loop (1)");
  animation->Kill();
  EXPECT_FALSE(component->enabled());
  EXPECT_EQ(pivot->transform()->childCount(), 0) << "the particle effect went back to its pool";
}

}  // namespace
