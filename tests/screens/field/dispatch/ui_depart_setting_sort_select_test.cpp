// The two pickers of the formation mode, tapped as a player does: what each
// reports (a mode, a preset), how tall it grows with the saved presets, how
// the presets are labelled, and the popup's refusal or question before a
// preset that cannot go as saved. Each opening's listener leaves with it.
#include "dispatch_fixture.h"

#include <limits>

#include "platform/widgets/player_text.h"

#include "data/tables/captain_tables.h"
#include "platform/widgets/sprite.h"
#include "screens/field/dispatch/ui_depart_setting_sort_select.h"

namespace DispatchTest {
namespace {

using Zov::Scene::Ui::Content::Field::Depart::SortType;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingSortSelect;
using Zov::Scene::Ui::Content::Field::Depart::UiPopupDepartSettingSortSelect;
using UiResult = Zov::Scene::Ui::Result;

class SortSelectTest : public DepartSettingTest {
 protected:
  // Presets numbered from 0, with their names and ships.
  // `captains[i]`, when given, lists preset i's captains by list key.
  static void Presets(const std::vector<std::pair<std::string, std::map<std::string, int32_t>>>& saved,
                      const std::vector<std::vector<std::string>>& captains = {}) {
    std::vector<P::FleetPreset> list;
    for (size_t i = 0; i < saved.size(); ++i) {
      P::FleetPreset preset;
      preset.preset_number = static_cast<int32_t>(i);
      preset.fleet_name = saved[i].first;
      for (const auto& [key, count] : saved[i].second) preset.departure_ships[key] = count;
      if (i < captains.size()) preset.hero_ids = captains[i];
      list.push_back(preset);
    }
    Post({std::make_shared<P::FleetPresetList>(std::move(list), static_cast<int32_t>(saved.size()))});
  }
  Ref<UiDepartSettingSortSelect> OpenPanel() {
    auto panel = Zov::UI_::Controllable()->OpenUiFrame<UiDepartSettingSortSelect>(false);
    StepFrames(2);
    if (panel) {
      panel->Open([this](SortType mode) { reported.push_back(mode); });
      StepFrames(2);
    }
    return panel;
  }
  Ref<UiPopupDepartSettingSortSelect> OpenSelect() {
    auto popup = OpenPopup<UiPopupDepartSettingSortSelect>();
    if (popup) {
      popup->SetContent([this](SortType mode) { reported.push_back(mode); });
      StepFrames(2);
    }
    return popup;
  }
  static bool Shown(const Ref<XUIButton>& button) { return button && button->sceneObject()->activeInHierarchy(); }
  std::vector<SortType> reported;
};

// The preset count is the server's: one at the end of its range gives the
// tallest background, not a wrapped (negative) one.
TEST_F(SortSelectTest, APresetCountAtTheEndOfItsRangeGivesTheTallestBackground) {
  Post({std::make_shared<P::FleetPresetList>(std::vector<P::FleetPreset>{}, std::numeric_limits<int32_t>::max())});
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->background->height(), std::numeric_limits<int32_t>::max());
  panel->UiFrame::Close();
  StepFrames(2);
}

TEST_F(SortSelectTest, ThePanelGrowsWithThePresetsAndReportsWhatIsTapped) {
  struct Case {
    const char* name;
    int presets;
    int height;
  };
  const Case cases[] = {{"no preset", 0, 250}, {"three presets", 3, 430}, {"five presets", 5, 520}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::map<std::string, int32_t>>> saved;
    for (int i = 0; i < c.presets; ++i) saved.push_back({i == 1 ? "" : "Fleet " + std::to_string(i), {}});
    Presets(saved);
    auto panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->background->height(), c.height);
    ASSERT_EQ(panel->preset_buttons.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(panel->preset_buttons[static_cast<size_t>(i)]), i < c.presets) << i;
    if (c.presets >= 2) {
      EXPECT_EQ(panel->btn_preset1->main_label->label->text(), "Fleet 0");
      // A preset without a name is called by its place.
      EXPECT_EQ(panel->btn_preset2->main_label->label->text(), "Preset 2");
    }
    EXPECT_EQ(panel->btn_speed->main_label->label->text(), ToLocalize(Zov::Scene::Ui::Content::Field::Depart::kTextSortSpeed));
    reported.clear();
    if (c.presets >= 2) {
      Tap(panel->btn_preset2->button);
      EXPECT_EQ(reported, std::vector<SortType>{SortType::Preset2});
    } else {
      Tap(panel->btn_loadge->button);
      EXPECT_EQ(reported, std::vector<SortType>{SortType::Loadge});
    }
    // Reported once, and the panel is gone with its listener.
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    EXPECT_EQ(panel->onSelectSortType.GetListenerCount(), 0u);
    panel->UiFrame::Close();
    StepFrames(2);
  }
}

TEST_F(SortSelectTest, ThePopupShowsPresetsOnlyWhileThePlayerMayKeepAny) {
  Presets({{"Raid", {}}, {"Guard", {}}, {"Haul", {}}});
  struct Case {
    const char* name;
    int32_t base;  // the base number of presets; no bonus
    int shown;
    int height;
  };
  const Case cases[] = {{"presets allowed", 3, 3, 430}, {"none allowed", 0, 0, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"TEAM_PRESET_MAX_BASE_VALUE","VALUE":")" + std::to_string(c.base) + R"("}])", true));
    auto popup = OpenSelect();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->spriteBackground->height(), c.height);
    ASSERT_EQ(popup->preset_buttons.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Shown(popup->preset_buttons[static_cast<size_t>(i)]), i < c.shown) << i;
    if (c.shown) {
      EXPECT_EQ(popup->buttonPreset2->main_label->label->text(), "Guard");
    }
    EXPECT_EQ(popup->labelTitle->label->text(), ToLocalize(Zov::Scene::Ui::Content::Field::Depart::kTextSortTitle));
    reported.clear();
    Tap(popup->buttonGrade->button);
    EXPECT_EQ(reported, std::vector<SortType>{SortType::Grade});
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(popup->onSelectSortType.GetListenerCount(), 0u);
    StepFrames(3);
  }
}

// A fleet name is typed by the player: its markup shows as typed on both pickers.
TEST_F(SortSelectTest, APresetsTypedNameIsShownAsTextNotMarkup) {
  const std::string typed = "[ff0000]Raid[-]";
  Presets({{typed, {}}});
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  EXPECT_NE(panel->btn_preset1->main_label->label->text(), typed);
  EXPECT_EQ(panel->btn_preset1->main_label->label->text(), Widgets::EscapeMarkup(typed));
  panel->UiFrame::Close();
  StepFrames(2);
  auto popup = OpenSelect();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->buttonPreset1->main_label->label->text(), Widgets::EscapeMarkup(typed));
}

TEST_F(SortSelectTest, APresetThatCannotGoAsSavedIsRefusedOrAskedAbout) {
  // Two captains: ann at home, cal away with a fleet.
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"ann","USE":1},{"KEY":"cal","USE":1}])", false));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ann_1","LIST_KEY":"ann","STAR":1},{"KEY":"cal_1","LIST_KEY":"cal","STAR":1}])", false));
  std::vector<P::hero> heroes(2);
  heroes[0].hero_id = "ann_1";
  heroes[0].hero_name = "ann";
  heroes[1].hero_id = "cal_1";
  heroes[1].hero_name = "cal";
  heroes[1].flags = static_cast<int32_t>(P::hero::HeroFlags::depart);
  Post({std::make_shared<P::Heroes>(heroes)});
  // The hangar holds 40 of each type.
  Presets({{"Raid", {{"101", 10}}}, {"Armada", {{"101", 41}}}, {"Ghost", {{"777", 1}}}, {"Escort", {{"101", 1}}},
           {"Patrol", {{"101", 1}}}},
          {{"ann"}, {}, {}, {"ann", "cal"}, {}});
  struct Case {
    const char* name;
    int preset;             // 0 to 6
    std::optional<UiResult> answer;  // the question's answer, when it asks
    bool reported;
  };
  const Case cases[] = {
      {"ready", 0, std::nullopt, true},
      {"more ships than anchored, Yes", 1, UiResult::Yes, true},
      {"more ships than anchored, No", 1, UiResult::No, false},
      {"a type the player has none of, Yes", 2, UiResult::Yes, true},
      {"a captain away with a fleet, No", 3, UiResult::No, false},
      {"a captain away with a fleet, Yes", 3, UiResult::Yes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OpenSelect();
    ASSERT_TRUE(popup && popup->IsOpened());
    reported.clear();
    ui->boxes.clear();
    ui->toasts.clear();
    Tap(popup->preset_buttons[static_cast<size_t>(c.preset)]->button);
    if (c.answer) {
      ASSERT_EQ(ui->BoxMessages(),
                std::vector<std::string>{ToLocalize(UiPopupDepartSettingSortSelect::kTextPresetNotReady)});
      EXPECT_TRUE(reported.empty());
      ui->CloseLast(*c.answer);
      StepFrames(3);
    }
    const auto mode = static_cast<SortType>(static_cast<int>(SortType::Preset1) + c.preset);
    EXPECT_EQ(reported, c.reported ? std::vector<SortType>{mode} : std::vector<SortType>{});
    if (c.reported) {
      const auto names = std::vector<std::string>{"Raid", "Armada", "Ghost", "Escort"};
      EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(
                                ToLocalize(UiPopupDepartSettingSortSelect::kTextPresetChosen),
                                names[static_cast<size_t>(c.preset)])});
    }
    EXPECT_FALSE(popup->IsOpened());
    StepFrames(3);
  }

  // A button whose preset was deleted meanwhile: the popup closes and says so.
  auto popup = OpenSelect();
  ASSERT_TRUE(popup);
  Presets({{"Raid", {}}});
  reported.clear();
  ui->boxes.clear();
  Tap(popup->buttonPreset3->button);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiPopupDepartSettingSortSelect::kTextNoPreset)});
  T::Manager::hero_list.dicData.Clear();
  T::Manager::hero_base.dicData.Clear();
}

}  // namespace
}  // namespace DispatchTest
