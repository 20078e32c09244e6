// The dispatch page's captain slots driven by taps: each opens the captain
// picker for its slot with the page's captains, sort and filter, the picker's
// answer becomes the page's captains, and a closed sub slot only tells the
// player the level that opens it.
#include "dispatch_fixture.h"

#include <algorithm>
#include <iterator>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/tables/captain_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace DispatchTest {
namespace {

using Picker = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect;

class DepartCaptainsTest : public DepartSettingTest {
 protected:
  void SetUp() override {
    DepartSettingTest::SetUp();
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"DEPART_SUB_HERO_SLOT_OPEN","VALUE":"12"}])", true));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"ann","USE":1,"GRADE":4,"_NAME":300001},{"KEY":"ben","USE":1,"GRADE":3,"_NAME":300002},
            {"KEY":"cal","USE":1,"GRADE":5,"_NAME":300003}])",
        false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"ann_1","LIST_KEY":"ann","STAR":1},{"KEY":"ben_1","LIST_KEY":"ben","STAR":1},
            {"KEY":"cal_1","LIST_KEY":"cal","STAR":1}])",
        false));
    std::vector<P::hero> heroes;
    for (const char* list : {"ann", "ben", "cal"}) {
      P::hero h;
      h.hero_id = std::string(list) + "_1";
      h.hero_name = list;
      h.level = 3;
      // cal is away with a fleet.
      if (std::string(list) == "cal") h.flags = static_cast<int32_t>(P::hero::HeroFlags::depart);
      heroes.push_back(h);
    }
    Post({std::make_shared<P::Heroes>(heroes)});
    CommandCentre(12);
  }
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    DepartSettingTest::TearDown();
  }
  static void CommandCentre(int32_t level) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  Ref<Picker> TapSlot(const Ref<UiDepartSetting>& page, bool sub) {
    auto slot = sub ? page->subCaptainSlot : page->captainSlot;
    EXPECT_TRUE(slot);
    if (!slot) return {};
    Tap(slot);
    return Zov::UI_::GetTopContent<Picker>();
  }
  static std::vector<std::string> Listed(const Ref<Picker>& picker) {
    std::vector<std::string> keys;
    for (const auto& row : picker->VisibleItems()) keys.push_back(row->CaptainListKey());
    return keys;
  }
  void TapRow(const Ref<Picker>& picker, const std::string& key) {
  for (const auto& row : picker->VisibleItems()) {
      if (row->CaptainListKey() == key) return Tap(row->button);
    }
    ADD_FAILURE() << "no row " << key;
  }
};

TEST_F(DepartCaptainsTest, TheSlotsOpenThePickerAndItsAnswerBecomesThePagesCaptains) {
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->captainSlot->labelEmptyTitle->label->text(), ToLocalize(UiDepartSetting::kTextCaptainSlotTitle));
  EXPECT_EQ(page->subCaptainSlot->labelEmptyTitle->label->text(),
            ToLocalize(UiDepartSetting::kTextSubCaptainSlotTitle));

  auto picker = TapSlot(page, false);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->CurrentCaptainSlotIndex(), 0);
  EXPECT_EQ(picker->CurrentSortType(), Picker::SortType::StatusATK);
  // A normal dispatch offers only captains at home; the first is preselected.
  EXPECT_EQ(Listed(picker), (std::vector<std::string>{"ann", "ben"}));
  TapRow(picker, "ben");
  Tap(picker->buttonSelect);
  EXPECT_FALSE(picker->IsOpened());
  EXPECT_EQ(page->CaptainKey(), "ben_1");
  EXPECT_EQ(page->SubCaptainKey(), "");
  EXPECT_EQ(page->captainSlot->HeroKey(), "ben_1");
  EXPECT_EQ(page->captainSlot->labelHeroName->label->text(), ToLocalize(300002));

  // The sub slot's picker holds both current captains; ann goes to the sub slot.
  picker = TapSlot(page, true);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->CurrentCaptainSlotIndex(), 1);
  EXPECT_EQ(picker->SelectedCaptainListKeys(), (std::array<std::string, 2>{"ben", "ann"}));
  Tap(picker->buttonSelect);
  EXPECT_EQ(page->CaptainKey(), "ben_1");
  EXPECT_EQ(page->SubCaptainKey(), "ann_1");
  EXPECT_EQ(page->subCaptainSlot->HeroKey(), "ann_1");

  // Cancelling leaves the page's captains as they were.
  picker = TapSlot(page, false);
  ASSERT_TRUE(picker);
  TapRow(picker, "ann");
  Tap(picker->buttonCancel);
  EXPECT_EQ(page->CaptainKey(), "ben_1");
  EXPECT_EQ(page->SubCaptainKey(), "ann_1");
}

TEST_F(DepartCaptainsTest, AClosedSubSlotTellsItsLevelAndADarkZoneFleetMayTakeAwayCaptains) {
  CommandCentre(11);
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->subCaptainSlot->widgetLock->sceneObject()->activeInHierarchy());
  ui->toasts.clear();
  EXPECT_FALSE(TapSlot(page, true));
  EXPECT_EQ(ui->toasts,
            std::vector<std::string>{Zov::Text::Format(ToLocalize(UiDepartSetting::kTextSubSlotClosed), 12)});
  page->Close();
  StepFrames(3);

  // A dark-zone defence fleet and a harvest: every captain, and the command sort for the harvest.
  auto dark = OpenPage();
  ASSERT_TRUE(dark);
  dark->SetDarkZoneFleet(0);
  StepFrames(2);
  auto picker = TapSlot(dark, false);
  ASSERT_TRUE(picker);
  EXPECT_EQ(Listed(picker), (std::vector<std::string>{"cal", "ann", "ben"}));
  // The away captain's cell shows no position icon; one at home its flag's.
  ASSERT_EQ(picker->VisibleItems().size(), 3u);
  EXPECT_FALSE(picker->VisibleItems()[0]->spritePosition->sceneObject()->activeSelf());
  EXPECT_TRUE(picker->VisibleItems()[1]->spritePosition->sceneObject()->activeSelf());
  EXPECT_EQ(picker->VisibleItems()[1]->spritePosition->spriteName, "icon_commander_normal");
  Tap(picker->buttonCancel);
  dark->OnChangeSortType(Zov::Scene::Ui::Content::Field::Depart::SortType::Loadge);
  picker = TapSlot(dark, false);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->CurrentSortType(), Picker::SortType::StatusCMD);
}

// The captain list holds a placeholder for every captain not owned: a
// preset naming one leaves its slot to the next owned captain.
TEST_F(DepartCaptainsTest, APresetNeverPutsACaptainThePlayerDoesNotOwnOnTheFleet) {
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(
      R"([{"KEY":"ann","USE":1,"GRADE":4},{"KEY":"ben","USE":1,"GRADE":3},{"KEY":"dan","USE":1,"GRADE":5}])", false));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ann_1","LIST_KEY":"ann","STAR":1},{"KEY":"ben_1","LIST_KEY":"ben","STAR":1},
          {"KEY":"dan_1","LIST_KEY":"dan","STAR":1}])",
      false));
  std::vector<P::hero> heroes(2);
  heroes[0].hero_id = "ann_1";
  heroes[0].hero_name = "ann";
  heroes[1].hero_id = "ben_1";
  heroes[1].hero_name = "ben";
  Post({std::make_shared<P::Heroes>(heroes)});
  struct Case {
    const char* name;
    std::vector<std::string> heroIds;
    std::string captain, sub;
  };
  const Case cases[] = {{"not owned, then owned", {"dan", "ben"}, "ben_1", ""},
                        {"owned, then not owned", {"ann", "dan"}, "ann_1", ""},
                        {"only one not owned", {"dan"}, "", ""}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    P::FleetPreset preset;
    preset.preset_number = static_cast<int32_t>(i);
    preset.fleet_name = "Raid";
    preset.hero_ids = c.heroIds;
    preset.departure_ships["101"] = 2;
    Post({std::make_shared<P::FleetPresetList>(std::vector<P::FleetPreset>{preset}, 1)});
    auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
    ASSERT_TRUE(page && page->TogglegroupPreset);
    Tap(page->TogglegroupPreset->Toggles()[i]->button);
    EXPECT_EQ(page->CaptainKey(), c.captain);
    EXPECT_EQ(page->SubCaptainKey(), c.sub);
    page->Close();
    StepFrames(3);
  }
}

// A preset's captain away with a fleet: a normal dispatch takes the free
// second as its captain and says one was unusable before naming the preset;
// a dark-zone dispatch takes both and names the preset only.
TEST_F(DepartCaptainsTest, APresetsCaptainAwayGivesWayUnlessTheDispatchIsTheDarkZones) {
  P::FleetPreset preset;
  preset.preset_number = 0;
  preset.fleet_name = "Raid";
  preset.hero_ids = {"cal", "ben"};
  preset.departure_ships["101"] = 2;
  Post({std::make_shared<P::FleetPresetList>(std::vector<P::FleetPreset>{preset}, 1)});
  const std::string named = Zov::Text::Format(ToLocalize(UiDepartSetting::kTextPresetLoaded), "Raid");
  struct Case {
    const char* name;
    TargetSetUp setUp;
    std::string captain, sub;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {"normal", [](const Ref<UiDepartSetting>& p) {
         p->SetTarget(Action::normal, "t-1", "Target", {4, 5}, EntityType::monster, 0);
       }, "ben_1", "", {ToLocalize(UiDepartSetting::kTextPresetCaptainBusy), named}},
      {"dark zone", [](const Ref<UiDepartSetting>& p) { p->SetDarkZoneBattle("acc-9", "Foe", 0); },
       "cal_1", "ben_1", {named}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = OpenWith(c.setUp);
    ASSERT_TRUE(page && page->IsOpened() && page->TogglegroupPreset);
    ui->toasts.clear();
    Tap(page->TogglegroupPreset->Toggles()[0]->button);
    EXPECT_EQ(page->CaptainKey(), c.captain);
    EXPECT_EQ(page->SubCaptainKey(), c.sub);
    EXPECT_EQ(ui->toasts, c.toasts);
    page->Close();
    StepFrames(3);
  }
}

// The optimal mode picks the best captains; its ships are the default fill
// of the list, not the battle-type quota and grade bands of the optimised one.
TEST_F(DepartCaptainsTest, TheOptimalModeFillsTheDefaultFormation) {
  // 120 ships for 100 places: the default fill takes the first kind whole
  // (60) and the rest of the second; the grade band would share 50 and 50.
  Ships({{101, 60}, {102, 60}});
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  ASSERT_EQ(page->sort_type, Zov::Scene::Ui::Content::Field::Depart::SortType::Optimize);
  std::vector<int32_t> counts;
  for (const auto& [key, count] : page->ui_ship_list->dic_formation) counts.push_back(count);
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<int32_t>{40, 60})) << ::testing::PrintToString(page->ui_ship_list->dic_formation);
}

// A sub-captain alone goes as the captain: the request lists it alone, the
// page's captain becomes it with an empty sub-captain slot, and the player is told.
TEST_F(DepartCaptainsTest, ALoneSubCaptainGoesAsTheCaptain) {
  unanswered.insert("/api/user/account/battle/depart_team");
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  ASSERT_EQ(page->CaptainKey(), "");
  auto picker = TapSlot(page, true);
  ASSERT_TRUE(picker);
  TapRow(picker, "ben");
  Tap(picker->buttonSelect);
  ASSERT_EQ(page->SubCaptainKey() + "|" + page->CaptainKey(), "ben_1|");
  Formation(page, {{101, 3}});
  TakeCalls();
  ui->toasts.clear();
  Tap(page->ButtonDepart->button);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_team"});
  EXPECT_NE(LastBody().find(R"("hero_id":["ben_1"])"), std::string::npos) << LastBody();
  EXPECT_EQ(page->CaptainKey(), "ben_1");
  EXPECT_EQ(page->SubCaptainKey(), "");
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(UiDepartSetting::kTextLoneSubCaptain)});
}

}  // namespace
}  // namespace DispatchTest
