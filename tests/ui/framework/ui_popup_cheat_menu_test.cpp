/*
 * Drives the cheat menu by tapping its rows and checks what they show. A tap either plays a
 * presentation at once or first opens the count popup, whose left button cancels and right button
 * confirms. Presentation popups are caught by the recording UI as a class name and a content
 * string, while toasts are read back from the toast store. Play makes the taps, and Opened takes
 * the recorded popup and empties the list for the next one. The expected keys come from the few
 * table rows loaded in SetUp.
 */
#include "ui/framework/ui_popup_cheat_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/store/local/toast_message.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "support/recording_ui.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Cheat = Zov::Scene::Ui::Utility::UiPopupCheatMenu::CheatList;
using Menu = Zov::Scene::Ui::Utility::UiPopupCheatMenu;
using Slider = Zov::Scene::Ui::Content::Popup::UiPopupSlider;
namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;

// Empty text gives no parts, and a separator at the very end adds no empty one: "a,b," gives a and
// b. An empty part in the middle is kept.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, at);) parts.push_back(part);
  return parts;
}

// The menu and the count popup from their templates, a few table rows, and a
// recording UI for the presentation popups (their classes come later).
class UiPopupCheatMenuTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiPopupCheatMenu", "ui_frame/UiPopupSlider"});
    namespace T = Zov::Table;
    // Materials of grades 1 and 2, other kinds and grades up to 6.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":101,"KIND":17,"GRADE":1},{"KEY":102,"KIND":17,"GRADE":2},{"KEY":103,"KIND":17,"GRADE":3},
            {"KEY":104,"KIND":13,"GRADE":1},{"KEY":105,"KIND":13,"GRADE":4},{"KEY":106,"KIND":13,"GRADE":5},
            {"KEY":107,"KIND":13,"GRADE":6}])",
        false));
    // h_off is the one captain not in use; a draw that ignored USE could pick it and fail the
    // tests.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"h_a","USE":1},{"KEY":"h_off","USE":0},{"KEY":"h_b","USE":1}])", false));
    // The used captains have rows for stars 1 and 3 only, so a star of 3 can lead to h_a_3 or
    // h_b_3 and no other row.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"h_off_0","LIST_KEY":"h_off","STAR":0},{"KEY":"h_a_1","LIST_KEY":"h_a","STAR":1},
            {"KEY":"h_a_3","LIST_KEY":"h_a","STAR":3},{"KEY":"h_b_1","LIST_KEY":"h_b","STAR":1},
            {"KEY":"h_b_3","LIST_KEY":"h_b","STAR":3}])",
        false));
    // The expected personal rewards come from row 71: a count of 2 picks POINT2, 250, and lists
    // rewards 1,2.
    ASSERT_TRUE(T::Manager::event_personal.LoadTable(
        R"([{"KEY":71,"POINT1":100,"POINT2":250,"POINT3":600},{"KEY":72,"POINT1":1,"POINT2":2,"POINT3":3}])", false));
    ASSERT_TRUE(T::Manager::mission_sector_achievement_log.LoadTable(
        R"([{"KEY":1,"UI_TYPE":0},{"KEY":2,"UI_TYPE":1},{"KEY":3,"UI_TYPE":2},{"KEY":4,"UI_TYPE":0}])", false));
    ui = ZovTest::RecordingUi::Install();
    // A fixed seed makes the draws repeat from run to run. The tests check sets, ranges and
    // alternatives, not the picks of this seed.
    Engine::Random::InitState(31);
    menu = Zov::UI_::OpenPopUp<Menu>();
    ASSERT_TRUE(menu);
    StepFrames(2);
  }

  // The menu's row of a presentation.
  Ref<XUIButton> Row(Cheat value) {
    // The grid also holds the template row, which is passed over by comparing it with _button.
    // Without a match the result is an empty Ref, which Play asserts on.
    for (int i = 0; i < menu->_grid->transform()->childCount(); ++i) {
      auto row = menu->_grid->transform()->GetChild(i)->GetComponent<XUIButton>();
      if (row && row != menu->_button && row->main_label && row->main_label->label &&
          row->main_label->label->text() == Menu::Description(value))
        return row;
    }
    return {};
  }
  // Taps the row, and with a count popup, picks `n` and confirms.
  void Play(Cheat value, int n) {
    auto row = Row(value);
    ASSERT_TRUE(row) << Menu::Description(value);
    Tap(row->button);
    // Without a count popup the tap has already played the row, and n is unused.
    auto slider = Zov::UI_::GetTopPopup<Slider>();
    if (!slider) return;
    slider->slider->SetValue(n, true);
    Tap(slider->buttonRight);
  }
  // The content of the one presentation popup opened since the last call.
  std::string Opened(const char* popupClass) {
    // Unless exactly one popup was recorded, the test fails and the result is empty. The list is
    // cleared in either case, so a wrong count does not carry over to the next call.
    EXPECT_EQ(ui->popups.size(), 1u);
    std::string content;
    if (ui->popups.size() == 1) {
      EXPECT_EQ(ui->popups[0].popupClass, popupClass);
      content = ui->popups[0].content;
    }
    ui->popups.clear();
    return content;
  }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  Ref<Menu> menu;
};

TEST_F(UiPopupCheatMenuTest, EveryPresentationHasARowInOrderAndCloseEndsTheMenu) {
  std::vector<std::string> captions;
  for (int i = 0; i < menu->_grid->transform()->childCount(); ++i) {
    auto object = menu->_grid->transform()->GetChild(i)->sceneObject();
    if (!object->activeSelf()) continue;
    captions.push_back(object->GetComponent<XUIButton>()->main_label->label->text());
  }
  ASSERT_EQ(captions.size(), static_cast<size_t>(Menu::kCheatCount)) << "the template row stays hidden";
  for (int i = 0; i < Menu::kCheatCount; ++i) EXPECT_EQ(captions[i], Menu::Description(static_cast<Cheat>(i)));
  EXPECT_FALSE(menu->_button->sceneObject()->activeSelf());

  Tap(menu->_close);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Menu>());
}

TEST_F(UiPopupCheatMenuTest, TheCountPopupAsksWithinTheRowsRangeAndCancelPlaysNothing) {
  struct Range {
    Cheat value;
    int64_t min, max, start;
  };
  for (const Range& r : std::vector<Range>{{Cheat::TestFxRewardItem, 0, 100, 0},
                                           {Cheat::TestFxVIPLevelUp, 1, 10, 1},
                                           {Cheat::TestFxCaptainStarUp, 0, 5, 1},
                                           {Cheat::TestFxCaptainLevelUp, 0, 50, 2},
                                           {Cheat::TestCaptainAcquirableAlarm, 0, 2, 1}}) {
    Tap(Row(r.value)->button);
    auto slider = Zov::UI_::GetTopPopup<Slider>();
    ASSERT_TRUE(slider) << Menu::Description(r.value);
    EXPECT_EQ(slider->slider->max(), r.max) << Menu::Description(r.value);
    EXPECT_EQ(slider->slider->value(), r.start) << Menu::Description(r.value) << ": the start, clamped by the slider";
    // Cancelling closes this popup, so the next round cannot pick up the previous row's slider.
    Tap(slider->buttonLeft);
    EXPECT_FALSE(Zov::UI_::GetPopUp<Slider>()) << "closed by its own click";
  }
  // Checked after the loop, so a popup or an overlap toast left by any of the cancelled rows would
  // show here.
  EXPECT_TRUE(ui->popups.empty());
  EXPECT_FALSE(Toast::ToastMessage::Exist(Toast::ToastCategory::OverlapEffect));
}

TEST_F(UiPopupCheatMenuTest, LevelUpsOpenTheirPopupsWithTheLevelsGained) {
  struct Case {
    Cheat value;
    int n;
    const char* popupClass;  // none: nothing opens
    std::string content;
  };
  // The count does not mean the same for every row. Three command center levels give 8,9,10 and
  // two commander levels give 8,9, but two VIP levels give 6,7,8, one entry more than asked. For
  // the captain it is the level reached: 50 gives from 1 to 50.
  for (const Case& c : std::vector<Case>{
           {Cheat::TestFxCommandCenterLevelUp, 3, Menu::kCommandCenterLevelUp, "8,9,10"},
           {Cheat::TestFxCommandCenterLevelUp, 0, nullptr, ""},
           {Cheat::TestFxCommanderLevelUp, 2, Menu::kCommanderLevelUp, "8,9"},
           {Cheat::TestFxVIPLevelUp, 2, Menu::kVIPLevelUp, "6,7,8"},
           {Cheat::TestFxNotifyEventPersonalReward, 2, Menu::kPersonalReward, "mission=71;point=250;reward=1,2"},
           {Cheat::TestFxNotifyEventPersonalReward, 3, Menu::kPersonalReward, "mission=71;point=600;reward=1,2,3"},
           {Cheat::TestFxCaptainLevelUp, 50, Menu::kCaptainLevelUp, "captain=h_a_1;from=1;to=50"}}) {
    Play(c.value, c.n);
    if (!c.popupClass) {
      EXPECT_TRUE(ui->popups.empty()) << Menu::Description(c.value) << " " << c.n;
      continue;
    }
    EXPECT_EQ(Opened(c.popupClass), c.content) << Menu::Description(c.value) << " " << c.n;
  }
}

TEST_F(UiPopupCheatMenuTest, CaptainPresentationsDrawUsedCaptainsAtTheirStar) {
  Play(Cheat::TestFxCaptainAccquired, 0);
  const std::string acquired = Opened(Menu::kStarUpResult);
  EXPECT_TRUE(acquired == "list=h_a;captain=h_a_1;star=1" || acquired == "list=h_b;captain=h_b_1;star=1") << acquired;

  Play(Cheat::TestFxCaptainStarUp, 3);
  const std::string starUp = Opened(Menu::kStarUpResult);
  EXPECT_TRUE(starUp == "list=h_a;captain=h_a_3;star=3" || starUp == "list=h_b;captain=h_b_3;star=3") << starUp;

  Play(Cheat::TestCaptainAcquirableAlarm, 2);
  // The draw order is random, so the keys are sorted before comparing. Asking for 2 must use up
  // both captains in use.
  auto keys = Split(Opened(Menu::kCaptainAcquirable), ',');
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"h_a", "h_b"})) << "both used captains, never the unused one";
}

TEST_F(UiPopupCheatMenuTest, DrawsAreDistinctAndStopWhenTheTableRunsOut) {
  Play(Cheat::TestFxFirstKill, 20);
  std::string content = Opened(Menu::kFirstKillResult);
  const std::string tail = std::string(";enemy=") + Menu::kFirstKillMonster;
  ASSERT_GE(content.size(), tail.size());
  EXPECT_EQ(content.substr(content.size() - tail.size()), tail);
  std::set<std::string> keys;
  // The tail checked above is cut off together with the first 6 characters, which leaves a comma
  // list of key:amount pairs.
  for (const auto& item : Split(content.substr(6, content.size() - 6 - tail.size()), ',')) {
    const auto parts = Split(item, ':');
    ASSERT_EQ(parts.size(), 2u) << item;
    keys.insert(parts[0]);
    EXPECT_LE(std::stoi(parts[1]), 9999);
  }
  EXPECT_EQ(keys.size(), 7u) << "asking for 20 of 7 rows gives each row once";

  Play(Cheat::TestSectorAchievementMissionClear, 5);
  auto missions = Split(Opened(Menu::kSectorMissionClear), ',');
  std::sort(missions.begin(), missions.end());
  // Five are asked for, but only keys 1, 3 and 4 have UI type 0 or 2. This compares a list and not
  // a set, so a mission drawn twice would fail.
  EXPECT_EQ(missions, (std::vector<std::string>{"1", "3", "4"})) << "never a row of UI type 1";

  Play(Cheat::TestFxRecruit, 1);
  content = Opened(Menu::kRecruitResult);
  EXPECT_NE(content.find(";single=1"), std::string::npos) << content;
  Play(Cheat::TestFxRecruit, 20);
  content = Opened(Menu::kRecruitResult);
  EXPECT_NE(content.find(";single=0"), std::string::npos);
  // Here the list lies between the first 8 characters and the first semicolon. The single flag
  // comes after it, 1 for one result and 0 for 20.
  const auto results = Split(content.substr(8, content.find(';') - 8), ',');
  EXPECT_EQ(results.size(), 20u) << "20 of the 30 candidates";
  for (const auto& r : results) {
    const auto parts = Split(r, ':');
    ASSERT_EQ(parts.size(), 3u) << r;
    const int count = std::stoi(parts[1]);
    EXPECT_TRUE(count >= 1 && count <= 100) << r;
    // 107 is the only item row of grade 6, so its results must carry 1 and the others 0.
    EXPECT_EQ(parts[2], parts[0] == "107" ? "1" : "0") << "the effect flag marks grade 6: " << r;
  }
}

TEST_F(UiPopupCheatMenuTest, ItemPresentationsPostTheirToastsOnTheirLanes) {
  Play(Cheat::TestFxRewardItem, 3);
  auto items = Toast::ToastMessage::GetData<Views::ToastMessageRewardItems::Data>();
  ASSERT_TRUE(items);
  std::set<std::string> keys;
  for (const auto& item : items->RewardItems) {
    keys.insert(item.item_id);
    EXPECT_TRUE(item.amount >= 0 && item.amount <= 9999);
  }
  EXPECT_EQ(keys.size(), 3u);
  for (const auto& [type, resource] : items->RewardResources)
    EXPECT_TRUE(resource->_count >= 1 && resource->_count <= 9999) << type;

  Play(Cheat::TestFxGetManufactureProduction, 12);
  auto burst = Toast::ToastMessage::GetData(Toast::ToastCategory::FullSceneEffect);
  ASSERT_TRUE(burst);
  // The lane hands its data back under a base type. The cast also checks that the manufacture
  // toast is the one on it, since data of an unrelated type would give null.
  auto made = std::dynamic_pointer_cast<Views::ToastMessageGetManufactureProduction::Data>(burst->Data);
  ASSERT_TRUE(made);
  std::set<std::string> materials;
  for (const auto& [key, count] : made->_completeItems) {
    materials.insert(key);
    EXPECT_TRUE(count >= 1 && count <= 4);
  }
  // The count of 12 asks for more than there is. 103 is out for its grade 3 and 104 for its kind
  // 13, which leaves 101 and 102.
  EXPECT_EQ(materials, (std::set<std::string>{"101", "102"})) << "materials of grade 1 or 2 only, each once";
  EXPECT_TRUE(ui->popups.empty()) << "toasts only";
}

}  // namespace
}  // namespace UiWidgetsTest
