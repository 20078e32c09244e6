/*
 * Drives a sprite animation frame by frame on a test loop and checks which atlas sprite shows
 * after each step. Make builds a sprite and its animation on an inactive object, fills in the
 * settings and activates it, so the animation wakes with them in place. A test then advances time
 * with StepFrame or StepFrames and reads the name, the size or the animation's factor. The
 * expected frame follows from one sum: the rate over the number of names gives cycles a second,
 * and the fraction of the cycle times the number of names, rounded down, gives the index. The last
 * test leaves the animation without names and counts fill callbacks on the widgets instead.
 */
#include "ui/kit/element_sprite_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/panel.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_sprite.h"

namespace {

using DevKit_::Sprite_::ElementSprite;
using DevKit_::SpriteAnimation_::ElementSpriteAnimation;

// Steps of 1/16 s are exact in binary, so cycle ends fall on a step.
constexpr double kStep = 0.0625;

// Shares one atlas between the animations of a test, while object and sprite follow the latest
// call to Make.
class ElementSpriteAnimationTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    std::vector<Widgets::SpriteData> sprites;
    // The order is scrambled and "other" lacks the prefix, so the prefix test can tell sorting and
    // filtering from plain copying.
    for (const char* name : {"fx_03", "fx_01", "other", "fx_00", "fx_02", "fx_04"}) {
      // The width carries the last digit: fx_00 is 10 wide and fx_02 is 12, so a width check shows
      // that the sprite was resized to the frame on show.
      sprites.push_back(Widgets::SpriteData{name, 10 + (name[4] - '0'), 20});
    }
    atlas = std::make_shared<Widgets::Atlas>("effects", sprites);
  }

  // An animated sprite, set up as its template would be, then woken.
  Engine::Ref<ElementSpriteAnimation> Make(int fps, std::vector<std::string> names, bool loop = true,
                                           bool returnFirst = true, float interval = 0) {
    // The first step runs as it starts, on the frame time of the moment: a
    // frame of no time makes that step add nothing.
    StepFrame(0);
    // A second call overwrites object and sprite, so a test that makes two animations reads only
    // the later one through them.
    object = Engine::SceneObject::Create("Anim");
    object->SetActive(false);
    object->AddComponent<Widgets::Panel>();
    sprite = object->AddComponent<ElementSprite>();
    sprite->atlas = atlas;
    // No animation here lists this name, so seeing it later means that nothing touched the sprite.
    sprite->spriteName = "other";
    auto anim = object->AddComponent<ElementSpriteAnimation>();
    anim->_fps = fps;
    anim->_spriteNameList = std::move(names);
    anim->_isLoop = loop;
    anim->_returnFristSpriteOnEnd = returnFirst;
    anim->_loopInterval = interval;
    object->SetActive(true);
    return anim;
  }
  static std::vector<std::string> FiveNames() { return {"fx_00", "fx_01", "fx_02", "fx_03", "fx_04"}; }

  std::shared_ptr<Widgets::Atlas> atlas;
  Engine::Ref<Engine::SceneObject> object;
  Engine::Ref<ElementSprite> sprite;
};

TEST_F(ElementSpriteAnimationTest, ALoopingAnimationStepsFramesAtItsRateAndSnapsEachOne) {
  std::vector<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(i % 2 ? "fx_01" : "fx_00");
  auto many = Make(30, ten);
  EXPECT_FLOAT_EQ(many->AmountPerDelta(), 3.0f) << "30 frames a second over 10 names: 3 cycles a second";

  auto anim = Make(10, FiveNames());
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(sprite->spriteName, "fx_00") << "the first name shows as it wakes";
  EXPECT_EQ(sprite->width(), 10) << "snapped to its pixel size";
  std::vector<std::string> shown;
  for (int i = 0; i < 12; ++i) {
    StepFrame(kStep);
    shown.push_back(sprite->spriteName);
  }
  // 2 cycles a second: 1/8 of a cycle a step, a frame is 1/5 of a cycle.
  EXPECT_EQ(shown, (std::vector<std::string>{"fx_00", "fx_01", "fx_01", "fx_02", "fx_03", "fx_03", "fx_04", "fx_00",
                                             "fx_00", "fx_01", "fx_01", "fx_02"}));
  EXPECT_EQ(sprite->width(), 12);
  EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(ElementSpriteAnimationTest, ANonLoopingAnimationEndsOnTheFirstOrTheLastFrame) {
  for (bool returnFirst : {true, false}) {
    auto anim = Make(10, FiveNames(), false, returnFirst);
    // Seven steps of 1/8 make 0.875 of a cycle; times 5 that is 4.375, the last frame, one step
    // before the end.
    StepFrames(7, kStep);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(sprite->spriteName, "fx_04");
    StepFrame(kStep);  // 0.5 s: the cycle is done
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(sprite->spriteName, returnFirst ? "fx_00" : "fx_04");
    // More time after the end must not move the sprite or start another cycle.
    StepFrames(3, kStep);
    EXPECT_EQ(sprite->spriteName, returnFirst ? "fx_00" : "fx_04");
    anim->Play();  // plays again from where it stands
    EXPECT_TRUE(anim->IsPlaying());
  }
}

TEST_F(ElementSpriteAnimationTest, EachNewCycleWaitsForTheLoopInterval) {
  auto anim = Make(10, FiveNames(), true, true, 1.0f);
  StepFrames(8, kStep);
  EXPECT_EQ(sprite->spriteName, "fx_00");
  // The pause of 1 s takes 16 steps. The 17th brings the new cycle to 1/8, or 0.625 of a frame,
  // which is still fx_00; the 18th reaches 1/4, or 1.25 frames, hence fx_01.
  for (int i = 0; i < 17; ++i) {
    StepFrame(kStep);
    ASSERT_EQ(sprite->spriteName, "fx_00") << "step " << i << " of the pause";
  }
  StepFrame(kStep);
  EXPECT_EQ(sprite->spriteName, "fx_01");
  EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(ElementSpriteAnimationTest, AFrameTimeOverAWholeCycleKeepsOnlyTheFraction) {
  auto anim = Make(40, FiveNames());  // 8 cycles a second
  // The targets lie mid-frame (0.9 * 5 = 4.5, and 0.3 * 5 = 1.5 below), so float rounding cannot
  // tip the index into a neighbouring frame.
  StepFrame(0.9 / 8);
  EXPECT_NEAR(anim->Factor(), 0.9f, 1e-5);
  EXPECT_EQ(sprite->spriteName, "fx_04");
  StepFrame(1.4 / 8);  // to 2.3
  EXPECT_NEAR(anim->Factor(), 0.3f, 1e-5);
  EXPECT_EQ(sprite->spriteName, "fx_01");
  EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(ElementSpriteAnimationTest, NothingPlaysWithoutTwoNamesOrARate) {
  struct Case {
    const char* what;
    int fps;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{{"no names", 10, {}}, {"one name", 10, {"fx_02"}}, {"no rate", 0, FiveNames()}};
  for (const auto& c : cases) {
    auto anim = Make(c.fps, c.names);
    StepFrames(5, kStep);
    EXPECT_FALSE(anim->IsPlaying()) << c.what;
    // The case without a rate has five names, so what its sprite shows is not checked here.
    if (c.names.size() < 2) {
      EXPECT_EQ(sprite->spriteName, "other") << c.what << ": the sprite is left as it is";
    }
  }

  auto anim = Make(10, FiveNames());
  // Three steps reach 0.375 of a cycle, which is fx_01, so the return to fx_00 after the rate
  // change is a visible one.
  StepFrames(3, kStep);
  anim->FramesPerSecond(20);
  EXPECT_FALSE(anim->IsPlaying()) << "a new rate stops it until it is played again";
  EXPECT_EQ(sprite->spriteName, "fx_00");
  EXPECT_FLOAT_EQ(anim->AmountPerDelta(), 4.0f);
  StepFrames(3, kStep);
  EXPECT_EQ(sprite->spriteName, "fx_00");
  anim->Play();  // its first step runs at once, on this frame's time
  EXPECT_EQ(sprite->spriteName, "fx_01");
  StepFrame(kStep);  // 4 cycles a second: half a cycle
  EXPECT_EQ(sprite->spriteName, "fx_02");

  object->SetActive(false);
  EXPECT_FALSE(anim->IsPlaying()) << "disabling stops it";
  object->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying()) << "and enabling plays it again";
}

// An animation asked to play while its object is hidden cannot run then; it
// must neither complain nor be left believing it runs, so that showing the
// object plays it as usual.
TEST_F(ElementSpriteAnimationTest, PlayingAHiddenAnimationWaitsForItToBeShown) {
  auto anim = Make(10, FiveNames());
  StepFrames(3, kStep);
  object->SetActive(false);
  // Created after the object is hidden, so the count concerns the reset and the play alone.
  ZovTest::LogCapture log;
  anim->ResetToBeginning();
  anim->Play();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
  EXPECT_FALSE(anim->IsPlaying()) << "nothing runs while hidden";
  EXPECT_EQ(sprite->spriteName, "fx_00") << "the reset still shows the first frame";

  object->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying());
  // A quarter of a cycle is 1.25 frames, and one step more would make 1.875, so fx_01 holds
  // whether or not the start itself advances the animation.
  StepFrames(2, kStep);  // 2 cycles a second: a quarter of a cycle
  EXPECT_EQ(sprite->spriteName, "fx_01") << "it plays once shown";
}

TEST_F(ElementSpriteAnimationTest, APrefixListsTheAtlasSpritesInNameOrder) {
  auto anim = Make(10, {});
  anim->NamePrefix("fx_");
  EXPECT_EQ(anim->_spriteNameList, (std::vector<std::string>{"fx_00", "fx_01", "fx_02", "fx_03", "fx_04"}));
  EXPECT_EQ(anim->Frames(), 5);
  EXPECT_EQ(sprite->spriteName, "fx_00");
  // Listing the names is not relied on to start anything; the check for playing comes after this
  // reset, with no call to Play.
  anim->ResetToBeginning();
  EXPECT_TRUE(anim->IsPlaying());

  // A prefix that matches nothing empties the list and stops the running animation, and Play then
  // has nothing to start.
  anim->NamePrefix("none_");
  EXPECT_TRUE(anim->_spriteNameList.empty());
  EXPECT_FALSE(anim->IsPlaying());
  anim->Play();
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(ElementSpriteAnimationTest, ElementWidgetsTellTheirOwnListenerAfterEachFill) {
  // With no names the animation leaves the sprite alone, so the fills counted come from drawing
  // and from the size change below.
  Make(10, {});
  int fills = 0;
  sprite->SetOnUpdateFill([&fills] { ++fills; });
  EXPECT_EQ(sprite->SourceWidget().Get(), sprite.Get());
  StepFrame();
  EXPECT_EQ(fills, 1) << "its first drawn frame";
  // Nothing changed since the last frame, so no new fill is due.
  StepFrame();
  EXPECT_EQ(fills, 1);
  sprite->SetDimensions(40, 40);
  StepFrame();
  EXPECT_EQ(fills, 2);

  auto copy = Engine::Instantiate(object);
  int copyFills = 0;
  // The clone gets its own counter, so a listener shared with the original would show up in either
  // count.
  copy->GetComponent<ElementSprite>()->SetOnUpdateFill([&copyFills] { ++copyFills; });
  StepFrame();
  EXPECT_EQ(copyFills, 1);
  EXPECT_EQ(fills, 2) << "a clone's fill is not its original's";

  auto textureObject = Engine::SceneObject::Create("Texture");
  textureObject->AddComponent<Widgets::Panel>();
  auto texture = textureObject->AddComponent<DevKit_::Texture_::ElementTexture>();
  int textureFills = 0;
  texture->SetOnUpdateFill([&textureFills] { ++textureFills; });
  StepFrame();
  EXPECT_EQ(textureFills, 1);
}

}  // namespace
