// The harbour page, the fleet preset list and the preset creator as the
// player reaches them: the station's totals and upkeep, the docked ships and
// the fleets out, the preset list filled by the server's answer, a preset
// created, saved and renamed, and the ship cap that the counts keep to.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "platform/widgets/sprite.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "data/tables/captain_tables.h"
#include "data/records/commander_records.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "screens/base/modules/harbour/ui_harbor_preset_creater.h"
#include "screens/base/modules/harbour/ui_module_harbor.h"
#include "screens/base/modules/harbour/ui_popup_harbor_fleet_select.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "platform/widgets/panel.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/panel_rows.h"

namespace HarbourTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace H = Zov::Scene::Ui::Content::Module::Harbor;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kGetPresets = "/api/commander/get_fleet_presets";
constexpr const char* kSetPreset = "/api/commander/set_fleet_preset";

class HarbourTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleHarbor", "UiPopupHarborFleetSelect", "UiHarborPresetCreater", "UiPopupHarborFleetNameSet",
          "UiIconShip", "UiCaptainSelect", "UiFrameNumberKeyPad", "UiPopupCaptainInfo",
          "UiPopupShipFactoryDetailInfo", "UiPopupSlider"});
    // Two kinds of kind 1 (grade 2 listed first), one of kind 2.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"COST":1000,"LOADGE":10,"INF":2.5},
            {"KEY":102,"GRADE":2,"KIND":1,"COST":1000,"LOADGE":20,"INF":4},
            {"KEY":201,"GRADE":1,"KIND":2,"COST":0,"LOADGE":5,"INF":1}])",
        false));
    Config(3);
    ASSERT_TRUE(T::Manager::module_shipmanagement.LoadTable(R"([{"KEY":"shipmanagement_00","MAX_SHIP":30}])", false));
    // Docked and sailing ships cost 1000 each: 10 of them, 10000 an hour before the factor.
    Ships({{101, 5, 2, 1}, {102, 0, 3, 0}, {201, 4, 0, 2}});
  }
  void TearDown() override {
    if (HasFailure()) {
      for (const auto& line : log_->Texts()) std::cerr << line << "\n";
    }
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::module_shipmanagement.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Config(int32_t presetSlots) {
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"TEAM_PRESET_MAX_BASE_VALUE","VALUE":")" + std::to_string(presetSlots) +
            R"("},{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"4"},{"KEY":"DEPART_SUB_HERO_SLOT_OPEN","VALUE":"10"},
               {"KEY":"CMD","VALUE":"0"}])",
        false));
  }
  struct ShipRow {
    int32_t id, anchor, sailing, destroyed;
  };
  static void Ships(const std::vector<ShipRow>& rows) {
    std::vector<P::Ship> list;
    for (const auto& r : rows) {
      P::Ship s;
      s.ship_id = r.id;
      s.anchor = r.anchor;
      s.sailing = r.sailing;
      s.destroyed = r.destroyed;
      list.push_back(s);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(list)});
  }
  Ref<H::UiModuleHarbor> OpenHarbour() {
    auto page = Zov::UI_::OpenContent<H::UiModuleHarbor>(ToLocalize(100003));
    if (page) page->SetContent();
    StepFrames(3);
    return page;
  }
  // Taps the page's preset button and lets the list's call answer.
  Ref<H::UiPopupHarborFleetSelect> TapPresetButton(const Ref<H::UiModuleHarbor>& page) {
    Tap(page->buttonPreset);
    Settle();
    return Zov::UI_::GetTopPopup<H::UiPopupHarborFleetSelect>();
  }
  Ref<H::UiPopupHarborFleetSelect> OpenPresetList(const std::string& answer) {
    answers[kGetPresets] = answer;
    auto page = OpenHarbour();
    if (!page) return {};
    Tap(page->buttonPreset);
    auto popup = Zov::UI_::GetTopPopup<H::UiPopupHarborFleetSelect>();
    StepFrames(25);
    Settle();
    return popup;
  }
  static std::vector<std::string> RowNames(const Ref<H::UiPopupHarborFleetSelect>& popup) {
    std::vector<std::string> names;
    for (const auto& row : popup->itemSetList) names.push_back(row->labelName->text());
    return names;
  }
  // The creator on empty slot 2 with 6 ships of kind 101 chosen: something to save.
  Ref<H::UiHarborPresetCreater> EmptySlotWithSixShips() {
    auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
    if (!creator) return {};
    creator->SetContent(2);
    StepFrames(3);
    if (auto row = RowOf(creator, 101)) row->slider->SetValue(6, true);
    return creator;
  }
  static Ref<Zov::Scene::Ui::Content::Field::Depart::UiHarborPresetCreaterItem> RowOf(
      const Ref<H::UiHarborPresetCreater>& page, int32_t shipId) {
    for (const auto& row : page->Rows()) {
      if (row->ShipKey() == shipId) return row;
    }
    return {};
  }
};

TEST_F(HarbourTest, ThePageShowsTheStationsTotalsUpkeepAndFleets) {
  P::FleetInfo fleet;
  fleet.fleet_id = "f1";
  fleet.event_command = 101;
  fleet.departure_ships.insert_or_assign("102", 3);
  fleet.departure_ships.insert_or_assign("bad", 2);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{fleet})});

  auto page = OpenHarbour();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->labelWaiting->text(), "9");
  EXPECT_EQ(page->labelExhibition->text(), "5");
  EXPECT_EQ(page->labelStorage->text(), "-") << "no shelter built";
  EXPECT_EQ(page->labelDamage->text(), "-") << "no maintenance bay built";
  EXPECT_EQ(page->labelTroop->text(), "1/4");
  // 10,000 an hour before the factor 0.9972.
  EXPECT_EQ(H::UiModuleHarbor::HourlyUpkeep(), 9972);
  EXPECT_EQ(page->labelMineralConsumption->text(), Zov::Scene::Ui::Extension::ToResourceText(int64_t{9972}) + " / H");

  // Docked kinds only, kind ascending then grade descending.
  std::vector<int32_t> docked;
  for (const auto& item : page->uiframeFleetStatus->_itemList) docked.push_back(item->ShipId());
  EXPECT_EQ(docked, (std::vector<int32_t>{101, 201}));
  EXPECT_EQ(page->uiframeFleetStatus->labelTotal->text(), "9");

  ASSERT_EQ(page->groupList.size(), 1u);
  const auto& group = page->groupList[0];
  EXPECT_EQ(group->Items().size(), 2u) << "a bad key still shows an item";
  EXPECT_EQ(group->labelTotal->text(), "5") << "its number still counts";
  EXPECT_EQ(group->labelSlotName->text(), ToLocalize(103141) + " 1");
  EXPECT_TRUE(log_->Has("invalid shipkey : bad"));
}

// The upkeep bonus lowers the hourly upkeep by its percentage, floored:
// 10 off 9972 is 8974.
TEST_F(HarbourTest, TheUpkeepBonusLowersTheHourlyUpkeep) {
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":9701,"ABILITY":"ship_manage_price","TYPE":"all","TARGET":"none"}])", false));
  std::vector<P::StationBuff> buffs(1);
  buffs[0].id = "upkeep";
  buffs[0].ability_key = 9701;
  buffs[0].ability_value = 10;
  buffs[0].end_time = 4'000'000'000;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  auto page = OpenHarbour();
  ASSERT_TRUE(page);
  EXPECT_EQ(H::UiModuleHarbor::HourlyUpkeep(), 8974);
  EXPECT_EQ(page->labelMineralConsumption->text(), Zov::Scene::Ui::Extension::ToResourceText(int64_t{8974}) + " / H");
}

// A fleet's counts from the server summed past the 32-bit range show the
// end of the range, not a wrapped negative total.
TEST_F(HarbourTest, AFleetsTotalPastTheIntegerRangeIsHeldAtItsEnd) {
  P::FleetInfo fleet;
  fleet.fleet_id = "f1";
  fleet.departure_ships.insert_or_assign("101", 2'000'000'000);
  fleet.departure_ships.insert_or_assign("102", 2'000'000'000);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{fleet})});
  auto page = OpenHarbour();
  ASSERT_TRUE(page && page->IsOpened());
  ASSERT_EQ(page->groupList.size(), 1u);
  EXPECT_EQ(page->groupList[0]->labelTotal->text(), "2,147,483,647");
}

// The slots are the table's base and the station's ability, a float from the
// server whose sum is held to the int's range: a huge bonus is many slots.
TEST_F(HarbourTest, ThePresetButtonNeedsPresetSlots) {
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":9120,"ABILITY":"team_preset_max","TYPE":"all","TARGET":"none"}])", false));
  struct Case {
    int32_t base;
    float ability;
    bool shown;
  };
  for (const Case& c : {Case{0, 0.0f, false}, Case{0, 1.5f, true}, Case{3, 1e20f, true}, Case{3, -1e20f, false}}) {
    Config(c.base);
    P::StationBuff buff;
    buff.id = "presets " + std::to_string(c.ability);  // a buff of its own: the last one is dropped
    buff.ability_key = 9120;
    buff.ability_value = c.ability;
    buff.end_time = 2'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
    auto page = OpenHarbour();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->buttonPreset->sceneObject()->activeSelf(), c.shown) << c.base << " + " << c.ability;
    page->Close();
    StepFrames(25);
  }
  T::Manager::ability_base.dicData.Clear();
}

// A fleet preset is one of the seven the dispatch page loads: a bonus from
// the server past that lists seven rows, not billions, and the list opens.
TEST_F(HarbourTest, ThePresetListHoldsAHugeBonusToTheSevenPresets) {
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":9120,"ABILITY":"team_preset_max","TYPE":"all","TARGET":"none"}])", false));
  answers[kGetPresets] = R"({"status":0,"preset_count":0,"presets":[]})";
  for (const auto& [ability, rows] : std::vector<std::pair<float, size_t>>{{2.5f, 5u}, {1e20f, 7u}}) {
    SCOPED_TRACE(ability);
    P::StationBuff buff;
    buff.id = "presets " + std::to_string(ability);
    buff.ability_key = 9120;
    buff.ability_value = ability;
    buff.end_time = 2'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
    auto page = OpenHarbour();
    ASSERT_TRUE(page);
    auto popup = TapPresetButton(page);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->itemSetList.size(), rows);
    EXPECT_EQ(RowNames(popup).back(), ToLocalize(102513) + " " + std::to_string(rows));
    popup->Close();
    page->Close();
    StepFrames(25);
  }
  T::Manager::ability_base.dicData.Clear();
}

TEST_F(HarbourTest, ThePresetListShowsEverySlotOnceTheAnswerArrives) {
  // A refused answer leaves the list hidden; the player closes it by its background.
  answers[kGetPresets] = R"({"status":1})";
  auto page = OpenHarbour();
  ASSERT_TRUE(page);
  auto popup = TapPresetButton(page);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->contentRoot->sceneObject()->activeSelf());
  popup->Close();
  StepFrames(25);

  answers[kGetPresets] =
      R"({"status":0,"preset_count":3,"presets":[{"preset_number":0,"fleet_name":"Vanguard"},
          {"preset_number":1,"fleet_name":""},{"preset_number":1,"fleet_name":"Second"},
          {"preset_number":5,"fleet_name":"Beyond"}]})";
  TakeCalls();
  popup = TapPresetButton(page);
  ASSERT_TRUE(popup);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kGetPresets});
  ASSERT_TRUE(popup->contentRoot->sceneObject()->activeSelf());
  // The first preset of a number wins; one beyond the slots has no row.
  EXPECT_EQ(RowNames(popup), (std::vector<std::string>{"Vanguard", ToLocalize(103141) + " 2", ToLocalize(102513) + " 3"}));

  StepFrames(25);
  Tap(popup->itemSetList[2]->button);
  auto creator = Zov::UI_::GetTopContent<H::UiHarborPresetCreater>();
  ASSERT_TRUE(creator);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(creator->labelName->text(), ToLocalize(102513) + " 3");
  EXPECT_EQ(creator->labelNumber->text(), "3");
}

TEST_F(HarbourTest, AnEmptySlotIsSavedOnceSomethingIsChosenAndRenamedToItsDefaultName) {
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(2);
  StepFrames(3);
  EXPECT_FALSE(creator->buttonSave->sceneObject()->activeSelf());
  EXPECT_TRUE(creator->buttonSaveDisabled->sceneObject()->activeSelf());
  // Listed: every kind held, by grade descending then key descending.
  std::vector<int32_t> listed;
  for (const auto& row : creator->Rows()) listed.push_back(row->ShipKey());
  EXPECT_EQ(listed, (std::vector<int32_t>{102, 201, 101}));

  RowOf(creator, 101)->slider->SetValue(6, true);
  EXPECT_TRUE(creator->buttonSave->sceneObject()->activeSelf());
  EXPECT_EQ(creator->labelShipCount->text(), "6/30");
  EXPECT_EQ(creator->labelLoadage->text(), "60");
  EXPECT_EQ(creator->labelBattlePower->text(), "15");

  answers[kSetPreset] =
      R"({"status":0,"preset_count":3,"presets":[{"preset_number":2,"fleet_name":"","departure_ships":{"101":6}}]})";
  TakeCalls();
  Tap(creator->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kSetPreset});
  EXPECT_NE(bodies.back().find(R"("fleet_number":2)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("fleet_name":")" + ToLocalize(102513) + " 3\""), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("101":6)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(102520)});
  EXPECT_FALSE(creator->buttonSave->sceneObject()->activeSelf()) << "the saved preset is shown";

  // A name of white space only becomes the slot's default name.
  Tap(creator->buttonRename);
  auto rename = Zov::UI_::GetTopPopup<H::UiPopupHarborFleetNameSet>();
  ASSERT_TRUE(rename);
  StepFrames(25);
  Type(rename->input, "   ");
  Tap(rename->buttonChange);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kSetPreset});
  EXPECT_NE(bodies.back().find(R"("fleet_name":")" + ToLocalize(103141) + " 3\""), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103142));
}

TEST_F(HarbourTest, CountsKeepToTheCapAndASavedKindBackAtItsNumberIsNoChange) {
  P::FleetPreset saved;
  saved.preset_number = 0;
  saved.fleet_name = "Vanguard";
  saved.departure_ships.insert_or_assign("101", 5);
  saved.departure_ships.insert_or_assign("x1", 1);
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(saved);
  StepFrames(3);
  EXPECT_TRUE(log_->Has("invalid shipkey : x1"));
  EXPECT_EQ(creator->labelName->text(), "Vanguard");
  EXPECT_FALSE(creator->buttonSave->sceneObject()->activeSelf());

  // 102 has 3 ships: a request of 30 with 5 of 101 set takes 3 (its slider's top).
  auto row102 = RowOf(creator, 102);
  row102->slider->SetValue(3, true);
  EXPECT_EQ(creator->Setting().GetShipCount(102), 3);
  EXPECT_TRUE(creator->buttonSave->sceneObject()->activeSelf());
  row102->slider->SetValue(0, true);
  EXPECT_TRUE(creator->buttonSave->sceneObject()->activeSelf()) << "a kind the preset lacks, even back at 0";

  // The cap: 30 in all; with 26 elsewhere, 201 gets at most 4, and nothing once the others reach 30.
  auto& setting = creator->Setting();
  int32_t accepted = -1;
  setting.OnShipValueChanged(101, 26, [&](int32_t v) { accepted = v; });
  EXPECT_EQ(accepted, 26);
  setting.OnShipValueChanged(201, 10, [&](int32_t v) { accepted = v; });
  EXPECT_EQ(accepted, 4);
  setting.SetShipMaxCount(20);
  EXPECT_EQ(setting.ShipTotalCount(), 30) << "a lower cap cuts nothing";
  setting.OnShipValueChanged(102, 5, [&](int32_t v) { accepted = v; });
  EXPECT_EQ(accepted, 0);
}

// A saved preset's counts are the server's: their total, the battle power and
// the loadage are held to their ranges, and a slider moved among them does
// not overflow.
TEST_F(HarbourTest, HugeSavedCountsAreSummedWithoutWrapping) {
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
      R"([{"KEY":101,"GRADE":1,"KIND":1,"LOADGE":2147483647,"INF":10000000000.0},
          {"KEY":102,"GRADE":2,"KIND":1,"LOADGE":2147483647,"INF":4},
          {"KEY":103,"GRADE":3,"KIND":1,"LOADGE":2147483647,"INF":4}])",
      false));
  Ships({{101, 2'000'000'000, 0, 0}, {102, 2'000'000'000, 0, 0}, {103, 2'000'000'000, 0, 0}});
  P::FleetPreset saved;
  saved.preset_number = 0;
  for (const char* kind : {"101", "102", "103"}) saved.departure_ships.insert_or_assign(kind, 2'000'000'000);
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(saved);
  StepFrames(3);
  EXPECT_EQ(creator->labelBattlePower->text(), "9,223,372,036,854,775,807");
  EXPECT_EQ(creator->labelLoadage->text(), "9,223,372,036,854,775,807");
  EXPECT_EQ(creator->Setting().ShipTotalCount(), 2'147'483'647);
  auto row102 = RowOf(creator, 102);
  ASSERT_TRUE(row102);
  row102->slider->SetValue(1'000, true);
  EXPECT_EQ(creator->Setting().GetShipCount(102), 0) << "the other kind alone passes the cap";
}

// The rename popup gets the name as the player sees it, not the label's
// escaped text: typing the same name again changes nothing.
TEST_F(HarbourTest, RenamingToTheShownNameIsNoChangeEvenWithMarkupCharacters) {
  P::FleetPreset saved;
  saved.preset_number = 0;
  saved.fleet_name = "[A]";
  saved.departure_ships.insert_or_assign("101", 1);
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(saved);
  StepFrames(3);
  EXPECT_EQ(creator->labelName->processedText(), "[A]") << "the player's name shows as typed";
  Tap(creator->buttonRename);
  auto rename = Zov::UI_::GetTopPopup<H::UiPopupHarborFleetNameSet>();
  ASSERT_TRUE(rename);
  StepFrames(25);
  auto gray = [&] { return rename->buttonChange->grayScaler && rename->buttonChange->grayScaler->isGray(); };
  const std::pair<const char*, bool> typed[] = {{"[A]", true}, {" [A] ", true}, {"[B]", false}, {"[[]A]", false}};
  for (const auto& [text, unchanged] : typed) {
    SCOPED_TRACE(text);
    Type(rename->input, text);
    EXPECT_EQ(gray(), unchanged);
  }
}

// The save is the player's once the server has it: its toast shows even
// when the page was left before the answer came.
TEST_F(HarbourTest, ASaveAnsweredAfterThePageClosedIsStillToldToThePlayer) {
  auto creator = EmptySlotWithSixShips();
  ASSERT_TRUE(creator);
  unanswered.insert(kSetPreset);
  TakeCalls();
  Tap(creator->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kSetPreset});
  const size_t asked = http->Requests().size() - 1;
  Tap(creator->buttonCancel);
  StepFrames(3);
  ASSERT_FALSE(creator->IsOpened());
  http->Respond(asked, ZovTest::FakeHttpClient::Ok(
                           R"({"status":0,"preset_count":3,"presets":[{"preset_number":2,"fleet_name":"","departure_ships":{"101":6}}]})"));
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(102520)});
}

// A saved preset without a name is saved with its empty name (the page only
// shows the default); reset empties every count and keeps the save state.
TEST_F(HarbourTest, ANamelessPresetIsSavedWithoutANameAndResetEmptiesTheCounts) {
  P::FleetPreset saved;
  saved.preset_number = 1;
  saved.departure_ships.insert_or_assign("101", 5);
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(saved);
  StepFrames(3);
  EXPECT_EQ(creator->labelName->text(), ToLocalize(103141) + " 2");
  RowOf(creator, 101)->slider->SetValue(4, true);
  ASSERT_TRUE(creator->buttonSave->sceneObject()->activeSelf());
  answers[kSetPreset] = R"({"status":5})";
  TakeCalls();
  Tap(creator->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kSetPreset});
  EXPECT_NE(bodies.back().find(R"("fleet_name":"")"), std::string::npos) << bodies.back();

  Tap(creator->buttonReset);
  StepFrames(2);
  EXPECT_EQ(creator->Setting().ShipTotalCount(), 0);
  EXPECT_EQ(creator->labelShipCount->text(), "0/30");
  for (const auto& row : creator->Rows()) EXPECT_EQ(row->slider->value(), 0) << row->ShipKey();
  EXPECT_TRUE(creator->buttonSave->sceneObject()->activeSelf()) << "reset keeps the save state";
}

// A refused save shows no toast of its own and leaves the edits on the page.
TEST_F(HarbourTest, ARefusedSaveKeepsTheEditsAndShowsNoToast) {
  auto creator = EmptySlotWithSixShips();
  ASSERT_TRUE(creator);
  answers[kSetPreset] = R"({"status":5})";
  TakeCalls();
  Tap(creator->buttonSave);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kSetPreset});
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_TRUE(creator->IsOpened());
  EXPECT_TRUE(creator->buttonSave->sceneObject()->activeSelf()) << "still unsaved";
  EXPECT_EQ(creator->Setting().GetShipCount(101), 6);
  EXPECT_EQ(creator->labelShipCount->text(), "6/30");
}

TEST_F(HarbourTest, TheSubSlotStaysLockedBelowTheCommandCentreLevelItNeeds) {
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(0);
  StepFrames(3);
  EXPECT_TRUE(creator->widgetSubLock->sceneObject()->activeSelf()) << "no command centre at level 10";
  EXPECT_EQ(creator->labelSubLock->text(), Zov::Text::Format(ToLocalize(102872), 10));
  Tap(creator->subCaptain);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(102872), 10)});
}

TEST_F(HarbourTest, TheMainSlotPicksACaptainAtHomeThroughThePicker) {
  using Picker = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect;
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"ann","USE":1,"GRADE":4},{"KEY":"ben","USE":1,"GRADE":3}])",
                                              false));
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ann_1","LIST_KEY":"ann","STAR":1},{"KEY":"ben_1","LIST_KEY":"ben","STAR":1}])", false));
  std::vector<P::hero> heroes(2);
  heroes[0].hero_id = "ann_1";
  heroes[0].hero_name = "ann";
  heroes[0].flags = static_cast<int32_t>(P::hero::HeroFlags::depart);  // away with a fleet
  heroes[1].hero_id = "ben_1";
  heroes[1].hero_name = "ben";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(0);
  StepFrames(3);
  Tap(creator->mainCaptain);
  auto picker = Zov::UI_::GetTopContent<Picker>();
  ASSERT_TRUE(picker);
  ASSERT_EQ(picker->VisibleItems().size(), 1u) << "only captains at home";
  EXPECT_EQ(picker->SelectedCaptainListKeys()[0], "ben");
  // The cell: the level as a plain number, the flag icon of a captain at home.
  EXPECT_EQ(picker->VisibleItems()[0]->labelLevel->text(), "0");
  EXPECT_EQ(picker->VisibleItems()[0]->spritePosition->spriteName, "icon_commander_normal");
  Tap(picker->buttonSelect);
  EXPECT_EQ(creator->captainKey(), "ben_1");
  EXPECT_EQ(creator->subCaptainKey(), "");
  // The slot's information button opens the pooled captain popup on the
  // slot's own captain, whichever it showed before.
  using Info = Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo;
  if (auto before = Zov::UI_::OpenPopUp<Info>()) {
    before->SetContent("ann_1");
    before->Close();
    StepFrames(25);
  }
  ASSERT_TRUE(creator->mainCaptain->buttonInfo);
  Tap(creator->mainCaptain->buttonInfo);
  auto info = Zov::UI_::GetTopPopup<Info>();
  ASSERT_TRUE(info) << "the captain information";
  EXPECT_EQ(info->HeroKey(), "ben_1");
  T::Manager::hero_list.dicData.Clear();
  T::Manager::hero_base.dicData.Clear();
}

// A long list makes only the rows in view; a count survives its row scrolling
// away; a row whose count the keypad edits ends up in the middle of the list.
TEST_F(HarbourTest, TheShipListMakesTheRowsInViewAndCentresTheOneTheKeypadEdits) {
  std::string kinds = "[";
  std::vector<ShipRow> held;
  for (int32_t key = 300; key < 320; ++key) {
    kinds += std::string(key == 300 ? "" : ",") + R"({"KEY":)" + std::to_string(key) + R"(,"GRADE":1,"KIND":1,"LOADGE":1,"INF":1})";
    held.push_back({key, 9, 0, 0});
  }
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(kinds + "]", false));
  Ships(held);
  auto creator = Zov::UI_::OpenContent<H::UiHarborPresetCreater>(ToLocalize(102513));
  ASSERT_TRUE(creator);
  creator->SetContent(0);
  StepFrames(3);
  auto rows = creator->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 20u) << "only the rows in view exist";
  EXPECT_EQ(rows.front()->ShipKey(), 319);

  // A count set on the first row stays with its kind while the row is gone.
  rows.front()->slider->SetValue(4, true);
  creator->scrollView->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(3);
  EXPECT_EQ(creator->Rows().back()->ShipKey(), 300);
  EXPECT_EQ(RowOf(creator, 319), nullptr);
  creator->scrollView->To(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(3);
  ASSERT_TRUE(RowOf(creator, 319));
  EXPECT_EQ(RowOf(creator, 319)->slider->value(), 4);
  EXPECT_EQ(creator->Setting().GetShipCount(319), 4);

  // The lowest row in view: its count field opens the keypad, which slides
  // in; once it stands, the row has moved to the middle of the list.
  rows = creator->Rows();
  ASSERT_GE(rows.size(), 4u);
  auto panel = creator->scrollView->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(panel);
  auto low = ZovTest::LowestWholeRow(panel, rows);
  ASSERT_TRUE(low);
  // How far the row sits from the middle of what the panel shows.
  auto offMiddle = [&] {
    const Engine::Vector3 local = panel->transform()->InverseTransformPoint(low->transform()->position());
    return std::abs(local.y - panel->finalClipRegion().y);
  };
  const float before = offMiddle();
  auto input = low->slider->Input();
  ASSERT_TRUE(input);
  Tap(input);
  StepFrames(40);
  const float after = offMiddle();
  EXPECT_LT(after, before / 2) << before << " -> " << after;
}

// A docked ship's row opens its details; a docked ship whose id the table
// lacks opens the popup on no ship: nothing of the ship shown before stays,
// and its removal is refused as for a ship with none waiting, so no removal
// of the last ship (or of ship 0) is offered.
TEST_F(HarbourTest, ADockedShipWithoutATableRowShowsNothingOfTheShipDetailedBefore) {
  using Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipFactoryDetailInfo;
  using Zov::Scene::Ui::Content::Module::ShipFactory::Popup::UiPopupShipInformation;
  Ships({{101, 5, 0, 0}, {999, 3, 0, 0}});
  auto page = OpenHarbour();
  ASSERT_TRUE(page && page->uiframeFleetStatus);
  const auto rowOf = [&page](int32_t ship) {
    for (const auto& item : page->uiframeFleetStatus->_itemList) {
      if (item->ShipId() == ship) return item;
    }
    return Ref<H::UiHarborShipItem>();
  };
  ASSERT_TRUE(rowOf(101) && rowOf(999));
  Tap(rowOf(101)->button);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<UiPopupShipFactoryDetailInfo>();
  ASSERT_TRUE(popup);
  const auto detail = popup->resourceShipInformation;
  ASSERT_EQ(detail->ShipKey(), 101);
  ASSERT_EQ(detail->selectShipWaitingBattleship->text(), "5");
  ASSERT_EQ(popup->titleShipTier->text(), "T1");
  const std::string lastLoad = detail->selectShiInforemations.at(4)->text();
  ASSERT_EQ(lastLoad, "10");
  popup->Close();
  StepFrames(25);

  Tap(rowOf(999)->button);
  StepFrames(25);
  popup = Zov::UI_::GetTopPopup<UiPopupShipFactoryDetailInfo>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->resourceShipInformation, detail);
  const auto shows = [](const auto& part, const std::string& text) {
    return part->sceneObject()->activeInHierarchy() && part->text() == text;
  };
  EXPECT_EQ(popup->ShownShip(), 0);
  EXPECT_FALSE(shows(popup->titleShipTier, "T1")) << "the last ship's tier";
  EXPECT_FALSE(shows(detail->selectShipWaitingBattleship, "5")) << "the last ship's waiting count";
  EXPECT_FALSE(shows(detail->selectShiInforemations.at(4), lastLoad)) << "the last ship's load";
  EXPECT_FALSE(detail->selectShipImage->sceneObject()->activeInHierarchy()) << "the last ship's picture";
  for (size_t n = 0; n < popup->widgetSkill.size(); ++n) {
    EXPECT_FALSE(popup->widgetSkill[n]->sceneObject()->activeInHierarchy()) << "skill " << n;
  }
  TakeCalls();
  Tap(detail->buttonRemove);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupSlider>()) << "a removal for no ship";
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiPopupShipInformation::kTextNoneWaiting));
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace HarbourTest
