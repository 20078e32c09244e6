// The lock's look: the blocker object stays shown while locked and the
// waiting icon shows never, after its delay, or at once, on the fake clock.
#include "ui/kit/x_widget_locker.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/tween/tweener.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Ui::LockType;

class LockerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    blocker = Engine::SceneObject::Create("Loading");
    icon = Engine::SceneObject::Create("Icon");
    icon->transform()->SetParent(blocker->transform(), false);
    icon->SetActive(false);
    tween = icon->AddComponent<Widgets::TweenScale>();
    tween->duration = 1.0f;
    tween->enabled(false);
    locker = blocker->AddComponent<XWidgetLocker>();
    locker->main_object = icon;
    locker->tweener = tween;
    blocker->SetActive(false);
  }
  bool IconShown() const { return icon->activeSelf(); }

  Engine::Ref<Engine::SceneObject> blocker;
  Engine::Ref<Engine::SceneObject> icon;
  Engine::Ref<Widgets::TweenScale> tween;
  Engine::Ref<XWidgetLocker> locker;
};

TEST_F(LockerTest, EachLockTypeShowsTheBlockerAndTheIconAsItSays) {
  struct Case {
    LockType type;
    bool iconAtOnce;
    bool iconAfterDelay;
  } cases[] = {
      {LockType::Force, true, true},
      {LockType::Delayed, false, true},
      {LockType::WithoutUi, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    blocker->SetActive(false);
    icon->SetActive(false);
    locker->SetLock(c.type);
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(IconShown(), c.iconAtOnce);
    RunFor(1.4);
    EXPECT_EQ(IconShown(), c.iconAtOnce);
    RunFor(0.2);
    EXPECT_EQ(IconShown(), c.iconAfterDelay);
  }
}

TEST_F(LockerTest, AStrongerLockDuringTheWaitShowsTheIconOnceAndTheTimerNeverFires) {
  locker->SetLock(LockType::Delayed);
  RunFor(1.0);
  EXPECT_FALSE(IconShown());
  locker->SetLock(LockType::Force);
  EXPECT_TRUE(IconShown());
  EXPECT_FALSE(locker->IsDelayPending());
  // The icon's animation restarted at the forced lock; had the first wait's
  // timer still fired at 1.5 s it would have restarted it again.
  RunFor(0.7);
  EXPECT_GT(tween->tweenFactor(), 0.6f);
}

TEST_F(LockerTest, ALockThatEndsWithinTheDelayNeverShowsTheIcon) {
  locker->SetLock(LockType::Delayed);
  RunFor(1.0);
  blocker->SetActive(false);  // the loading popup closes
  EXPECT_FALSE(locker->IsDelayPending());
  blocker->SetActive(true);
  RunFor(2.0);
  EXPECT_FALSE(IconShown());
}

TEST_F(LockerTest, WithoutUiAfterTheIconHidesItAndAGivenDelayIsUsed) {
  locker->SetLock(LockType::Force);
  locker->SetLock(LockType::WithoutUi);
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_FALSE(IconShown());
  locker->SetLock(0.5f);
  RunFor(0.4);
  EXPECT_FALSE(IconShown());
  RunFor(0.2);
  EXPECT_TRUE(IconShown());
  // None leaves the icon as it stands.
  locker->SetLock(LockType::None);
  EXPECT_TRUE(IconShown());
}

TEST_F(LockerTest, ADestroyedLockerCancelsItsWait) {
  locker->SetLock(LockType::Delayed);
  Engine::Destroy(locker);
  RunFor(2.0);
  EXPECT_FALSE(IconShown());
}

}  // namespace
