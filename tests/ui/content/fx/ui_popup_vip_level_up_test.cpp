// The VIP grade celebration as the player sees it: the grade strip and its
// SVIP numbering, the roll on its timers with the marker turning at the first
// SVIP grade, a tap that ends the roll and a tap that closes.
#include "ui/content/fx/ui_popup_vip_level_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/fx/effect_popup.h"
#include "ui/kit/element_button.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::VIPLevelUp::UiPopupVIPLevelUp;
using UiPopupVIPLevelUpState = UiPopupVIPLevelUp::State;

// Ten ordinary grades, then two SVIP grades (the name tells them apart).
std::string VipGrades() {
  // Builds the JSON text of the grade table, with a comma before each row except the first. Row
  // 11, for example, has KEY 11, NAME "sVip 1" and GROUP 11. The tests rely on this split: the
  // highest ordinary grade is 10, and grades 11 and 12 are shown as 01 and 02.
  std::string rows = "[";
  for (int g = 1; g <= 12; ++g) {
    const std::string name = g <= 10 ? "VIP " + std::to_string(g) : "sVip " + std::to_string(g - 10);
    rows += std::string(g > 1 ? "," : "") + R"({"KEY": )" + std::to_string(g) + R"(, "NAME": ")" + name +
            R"(", "EXP": 0, "GROUP": )" + std::to_string(g) + "}";
  }
  return rows + "]";
}

class UiPopupVIPLevelUpTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Table::Manager::skill_vip_list.LoadTable(VipGrades(), false);
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    std::ifstream file(std::string(source ? source : ".") + "/assets/tables/game_config.txt");
    std::stringstream text;
    text << file.rdbuf();
    Zov::Table::Manager::game_config.LoadTable(text.str(), false);
    pause = Zov::Table::Manager::game_config.GetFloat(UiPopupVIPLevelUp::kLoopToEndTimeKey);
    InstallFrames({"ui_frame/UiPopupVIPLevelUp"});
    // The rolling sound, as the sound service would play it: it lasts
    // `soundLength` unless it is stopped first.
    Zov::Scene::Ui::Content::Fx::EffectPopupSeamsOf().PlaySoundUIStoppable =
        [this](int32_t key, std::function<void()> onStopped) -> std::function<void()> {
      sounds.push_back(key);
      // Both ways of ending a sound share this flag, so onStopped runs at most once per sound,
      // whichever comes first.
      auto playing = std::make_shared<bool>(true);
      auto end = [playing, onStopped] {
        if (!*playing) return;
        *playing = false;
        onStopped();
      };
      // Kept so that a test can let the sound run out by itself. This path leaves soundsStopped
      // unchanged.
      soundEnds.push_back(end);
      // The popup receives this as its stop function. It counts before it looks at the flag, so a
      // stop call on a sound that has already ended would still show up in soundsStopped.
      return [this, end] {
        ++soundsStopped;
        end();
      };
    };
  }
  Ref<UiPopupVIPLevelUp> Open() { return OpenPopup<UiPopupVIPLevelUp>(false, false); }
  static std::vector<std::string> Numbers(const Ref<UiPopupVIPLevelUp>& popup) {
    std::vector<std::string> shown;
    for (const auto& item : popup->VisibleItems()) shown.push_back(item->labelLevel->text());
    return shown;
  }
  static std::string Marker(const Ref<UiPopupVIPLevelUp>& popup) {
    const bool vip = popup->widgetPivotVip->sceneObject()->activeSelf();
    const bool svip = popup->widgetPivotSvip->sceneObject()->activeSelf();
    // Exactly one marker may show; any other combination gives a text that matches neither
    // expected name.
    return vip && !svip ? "VIP" : svip && !vip ? "SVIP" : "both or none";
  }
  static float GridY(const Ref<UiPopupVIPLevelUp>& popup) { return popup->gridLevels->transform()->localPosition().y; }

  float pause = 0.0f;
  std::vector<int32_t> sounds;
  std::vector<std::function<void()>> soundEnds;
  int soundsStopped = 0;
};

TEST_F(UiPopupVIPLevelUpTest, TheStripRollsIntoSvipAndTheMarkerTurnsAsItPassesTheFirstSvipGrade) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->MaxVIPGradeLevel(), 10);
  popup->SetData({9, 10, 11, 12});
  EXPECT_EQ(Numbers(popup), (std::vector<std::string>{"09", "10", "01", "02"}));
  EXPECT_EQ(Marker(popup), "VIP");
  const float delay = popup->_levelAnimationDelay;
  const float duration = popup->_levelAnimationDuration;
  // Four grades are three cells apart from first to last, so the strip travels three cell heights.
  const float target = popup->gridLevels->cellHeight * 3;

  // Grade 11 is third in the list, two of the three cells along, so it is reached at 2/3 of the
  // duration. This stops 0.05 s short of that moment, and the next step of 0.1 s ends 0.05 s
  // beyond it.
  RunFor(delay + duration * 2 / 3 - 0.05);
  EXPECT_EQ(popup->EffectState(), UiPopupVIPLevelUpState::EnableSkip);
  EXPECT_TRUE(popup->IsRolling());
  EXPECT_EQ(Marker(popup), "VIP") << "grade 11 is not reached yet";
  EXPECT_GT(GridY(popup), 0.0f);
  RunFor(0.1);
  EXPECT_EQ(Marker(popup), "SVIP") << "two thirds into the roll the strip passes grade 11";
  // The remaining third, added to the 0.05 s already gained, ends just after the roll does and
  // before the pause runs out.
  RunFor(duration / 3);
  EXPECT_FALSE(popup->IsRolling());
  EXPECT_FLOAT_EQ(GridY(popup), target);
  EXPECT_EQ(Marker(popup), "SVIP");
  EXPECT_EQ(popup->EffectState(), UiPopupVIPLevelUpState::CompleteAnimation);
  RunFor(pause + 0.1);
  EXPECT_FALSE(popup->IsOpened()) << "it closes by itself after the pause";
}

TEST_F(UiPopupVIPLevelUpTest, SvipGradesOnlyShowTheSvipMarkerFromTheStart) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  // No time is run after this, so the marker must be right from SetData itself and not from the
  // roll passing a grade.
  popup->SetData({11, 12});
  EXPECT_EQ(Numbers(popup), (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(Marker(popup), "SVIP");
}

TEST_F(UiPopupVIPLevelUpTest, ATapWaitsForTheRollThenEndsItAndTheNextTapCloses) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData({9, 10, 11});
  // Three frames are meant to be shorter than the delay, so the tap and the Back key both fall in
  // the wait before the roll.
  StepFrames(3);
  Tap(popup->buttonSkip);
  BackKey();
  EXPECT_EQ(popup->EffectState(), UiPopupVIPLevelUpState::Play) << "nothing skips the wait before the roll";
  EXPECT_TRUE(popup->IsOpened());

  RunFor(popup->_levelAnimationDelay + 0.1);
  ASSERT_TRUE(popup->IsRolling());
  EXPECT_EQ(sounds, (std::vector<int32_t>{UiPopupVIPLevelUp::kSoundRolling}));
  EXPECT_TRUE(popup->IsRollingSoundPlaying());
  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsRolling());
  EXPECT_EQ(soundsStopped, 1) << "the roll's sound ends with the roll";
  EXPECT_FALSE(popup->IsRollingSoundPlaying());
  EXPECT_FLOAT_EQ(GridY(popup), popup->gridLevels->cellHeight * 2) << "the strip jumps to the last grade";
  EXPECT_EQ(Marker(popup), "SVIP");
  EXPECT_EQ(popup->EffectState(), UiPopupVIPLevelUpState::CompleteAnimation);
  // No time is run between the two taps, so it is the tap that closes the popup and not the pause
  // running out.
  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsOpened()) << "closed at once, without the pause";
}

// The rolling sound is the popup's to stop while it plays: a new set of
// grades starts over and stops it; one that ended by itself is forgotten and
// never stopped again.
TEST_F(UiPopupVIPLevelUpTest, TheRollingSoundStopsWhenTheRollStartsOverUnlessItEndedAlready) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  // Both passes use the same open popup. At the start of the second, grades 4 and 5 are still in
  // their delay and no sound plays, so the reset count stays at 0 until the new roll.
  for (const bool endsFirst : {false, true}) {
    soundsStopped = 0;
    popup->SetData({1, 2, 3});
    RunFor(popup->_levelAnimationDelay + 0.1);
    ASSERT_TRUE(popup->IsRollingSoundPlaying()) << endsFirst;
    // Ends the newest sound as if it had run out. The popup hears of it through onStopped and must
    // drop its stop function, or the next SetData would raise the count to 1.
    if (endsFirst) soundEnds.back()();
    EXPECT_EQ(popup->IsRollingSoundPlaying(), !endsFirst);
    popup->SetData({4, 5});
    EXPECT_FALSE(popup->IsRollingSoundPlaying());
    EXPECT_EQ(soundsStopped, endsFirst ? 0 : 1) << endsFirst;
  }
}

TEST_F(UiPopupVIPLevelUpTest, NoGradesCloseAtOnce) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData({});
  // The close is checked two frames after SetData, not within the same call.
  StepFrames(2);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace UiWidgetsTest
