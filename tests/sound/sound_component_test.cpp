// The sound part of effect templates: it plays its key each time it is
// switched on, in the way it is set up, and stops it when switched off only
// when told to.
#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "sound/preloaded_sound_asset.h"
#include "sound/sound_component.h"
#include "sound/sound_helper.h"
#include "sound_fixture.h"

namespace {

using Zov::Effect::EffectComponent::Contents::SoundComponent;
using Zov::Sound::SourceType;

// The fixture loads one table row with a two-second clip and hands out components that are still
// switched off. A test sets the fields, switches the component on to start the sound, and follows
// that sound through the handler the component holds. The number of sounds in use tells whether an
// earlier one was stopped or plays on.
class SoundComponentTest : public ZovTest::SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    Zov::Sound::SoundHelper::SetPreloadedSoundData(std::make_shared<Zov::Sound::Component::PreloadedSoundAsset>());
    ASSERT_TRUE(Zov::Table::Manager::sound_base.LoadTable(
        R"([{"KEY": 304028, "NAME": "blast", "PLAY_TYPE": "fx", "VOLUME": 1}])", false));
    AddClip("blast", 2.0);
  }

  // A switched-off component on its own object, set up by the caller.
  Engine::Ref<SoundComponent> Make() {
    auto object = Engine::SceneObject::Create("effect");
    auto component = object->AddComponent<SoundComponent>();
    // Off before the key is set, so that a test's enabled(true) is the switch-on that plays with
    // every field in place.
    component->enabled(false);
    component->_audioKey = 304028;
    return component;
  }
  static Engine::Ref<Zov::Sound::Component::Audio> Held(const Engine::Ref<SoundComponent>& c) {
    return c->Handler() ? c->Handler()->Audio() : Engine::Ref<Zov::Sound::Component::Audio>();
  }
};

TEST_F(SoundComponentTest, EachSwitchOnPlaysAFreshSoundAndSwitchingOffStopsItOnlyWhenTold) {
  auto component = Make();
  component->_isLoop = true;
  component->enabled(true);
  auto first = Held(component);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Source()->isPlaying());
  EXPECT_TRUE(first->Source()->loop);
  component->enabled(false);
  EXPECT_FALSE(component->Handler()) << "switched off, it forgets the sound";
  EXPECT_TRUE(first->Source()->isPlaying()) << "and the sound plays on";

  component->enabled(true);
  EXPECT_EQ(InUse(), 2u) << "the earlier sound was already forgotten, so it is not stopped";
  // The first sound loops and would never end by itself. Its end must not clear the handler, which
  // by now belongs to the second sound.
  first->Stop(0.0f, 0.0f);
  ASSERT_TRUE(component->Handler()) << "the old sound's end does not forget the newer one";

  auto second = Held(component);
  // _stopOnDisable is still false at this point, so the second sound is let go and loops on beside
  // the third.
  component->enabled(false);
  component->_stopOnDisable = true;
  component->enabled(true);
  EXPECT_EQ(InUse(), 2u);
  auto third = Held(component);
  ASSERT_TRUE(third);
  // With the second sound stopped by hand, the third is the one left, and the zero below can come
  // only from the component stopping it.
  second->Stop(0.0f, 0.0f);
  // This does not matter to the third sound, which is stopped next; it lets the following one end
  // after its two seconds.
  component->_isLoop = false;
  component->enabled(false);
  EXPECT_EQ(InUse(), 0u) << "told to, it stops its sound when switched off";
  EXPECT_FALSE(component->Handler());

  component->enabled(true);
  component->enabled(true);
  RunFor(2.1);
  EXPECT_FALSE(component->Handler()) << "a sound that ends is forgotten";
}

TEST_F(SoundComponentTest, ItPlaysAttenuatedLimitedOrPlainAsSetUp) {
  struct Case {
    const char* what;
    bool attenuate;
    int overlap;
    size_t inUseAfterTwo;
    float olderAttenuation;
  };
  // With a limit of one, the second component's sound is refused and the first plays on at full
  // level. Attenuating ignores the same limit: both sounds play, and the older one drops to 0.24.
  for (const Case& c : {Case{"plain", false, 0, 2, 1.0f}, Case{"limited to one", false, 1, 1, 1.0f},
                        Case{"attenuated, whatever the limit", true, 1, 2, 0.24f}}) {
    SCOPED_TRACE(c.what);
    auto a = Make();
    auto b = Make();
    for (auto& comp : {a, b}) {
      comp->_isAttenuate = c.attenuate;
      comp->_OverlapMaxCount = c.overlap;
      comp->enabled(true);
    }
    EXPECT_EQ(InUse(), c.inUseAfterTwo);
    ASSERT_TRUE(Held(a));
    EXPECT_NEAR(Held(a)->attenuate(), c.olderAttenuation, 1e-4f);
    // Both sounds must be gone before the next case, or they would add to its count and use up its
    // limit.
    for (auto& comp : {a, b}) {
      comp->_stopOnDisable = true;
      comp->enabled(false);
    }
    ASSERT_EQ(InUse(), 0u);
  }
}

TEST_F(SoundComponentTest, APositionedSoundFollowsItsTargetAndTemplatesSetItUp) {
  auto target = Engine::SceneObject::Create("ship")->transform();
  auto component = Make();
  component->_sourceType = SourceType::Source3D;
  component->_targetTransform = target;
  target->position(Engine::Vector3{5, 0, 0});
  component->enabled(true);
  auto audio = Held(component);
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->Source()->spatialBlend, 1.0f);
  // Moved after the start, so the new position can reach the sound only by following the target
  // during the frame.
  target->position(Engine::Vector3{9, 1, 0});
  StepFrame();
  EXPECT_EQ(audio->transform()->position().x, 9.0f);

  SoundComponent::RegisterTemplateType();
  EXPECT_TRUE(Engine::TemplateTypes::Find(SoundComponent::FullName));
}

}  // namespace
