// The UI sounds asked for: key 0 plays nothing, a long session keeps only the latest keys.
#include <gtest/gtest.h>

#include "sound/sound_helper.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Sound::SoundHelper;

class SoundHelperTest : public ZovTest::LoopFixture {};

TEST_F(SoundHelperTest, KeyZeroPlaysNothingAndOnlyTheLatestKeysAreKept) {
  SoundHelper::PlaySoundUI(406237);
  SoundHelper::PlaySoundUI(0);
  SoundHelper::PlaySoundUI(406239);
  EXPECT_EQ(SoundHelper::PlayedUI(), (std::vector<int32_t>{406237, 406239}));
  for (int32_t key = 1; key <= 1000; ++key) SoundHelper::PlaySoundUI(key);
  ASSERT_LE(SoundHelper::PlayedUI().size(), 1000u);
  EXPECT_EQ(SoundHelper::PlayedUI().back(), 1000);
  EXPECT_EQ(SoundHelper::PlayedUI().front(), 1001 - static_cast<int32_t>(SoundHelper::PlayedUI().size()));
}

}  // namespace
