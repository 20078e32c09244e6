// The battery page as the player uses it: the warning while no battery is
// equipped, the owned batteries in grade order after the buy entry, an
// owned battery equipped and released by taps on the information popup
// (the popup reused for each battery, with its text and action of that
// tap), and the answers redrawing the page.
#include "screens/nuclear/battery/ui_nuclear_battery_equip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/state/base/module_data.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/battery/ui_nuclear_battery_market.h"
#include "screens/nuclear/nuclear_fixture.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

namespace NuclearScreensTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
using Info = N::PopUp::UipopupNuclearBatteryInfo;
using Zov::Extension::ToLocalize;

// Reads the page through its cells and their data, so the tests can compare whole lists of keys
// and text. The lookups hand back an empty Ref when there is nothing to find, and callers check
// for that before tapping.
class BatteryEquipFixture : public NuclearFixture {
 protected:
  // No module is handed over here. The page picks one itself, and the last test relies on that
  // before it sends another.
  Ref<N::UiNuclearBatteryEquip> OpenPage() {
    auto page = Zov::UI_::OpenContent<N::UiNuclearBatteryEquip>(ToLocalize(N::UiNuclearBatteryEquip::kTextTitle));
    Settle();
    return page;
  }
  // The grid's cells in order, row after row.
  static std::vector<Ref<N::UiNuclearPartItemSlot>> Cells(const Ref<N::UiNuclearBatteryEquip>& page) {
    std::vector<Ref<N::UiNuclearPartItemSlot>> cells;
    for (const auto& row : page->ReuseListview->Rows())
      for (const auto& cell : row->Cells()) cells.push_back(cell);
    return cells;
  }
  // The buy entry counts as a cell with key 0, so a module owning just 503 reads as {0, 503}.
  static std::vector<int32_t> Keys(const Ref<N::UiNuclearBatteryEquip>& page) {
    std::vector<int32_t> keys;
    for (const auto& cell : Cells(page)) keys.push_back(cell->data.iKey);
    return keys;
  }
  Ref<N::UiNuclearPartItemSlot> CellOf(const Ref<N::UiNuclearBatteryEquip>& page, int32_t key) {
    for (const auto& cell : Cells(page))
      if (cell->data.iKey == key) return cell;
    return {};
  }
  // Taps the cell and waits out the popup's opening.
  Ref<Info> TapBattery(const Ref<N::UiNuclearBatteryEquip>& page, int32_t key) {
    auto cell = CellOf(page, key);
    EXPECT_TRUE(cell) << key;
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded above and this return keeps the tap off an empty Ref.
    if (!cell) return {};
    Tap(cell);
    StepFrames(25);
    return Zov::UI_::GetPopUp<Info>();
  }
  // One "title=value" string for each visible line, in display order, so a single comparison
  // catches a missing, extra or misplaced line.
  static V Lines(const Ref<Info>& popup) {
    V lines;
    for (const auto& l : popup->VisibleEffectItems())
      lines.push_back(l->labelTitle->text() + "=" + l->labelValue->text());
    return lines;
  }
};

TEST_F(BatteryEquipFixture, WithoutABatteryThePageWarnsAndListsTheOwnedOnesByGradeAfterTheBuyEntry) {
  // The owned keys arrive as grades 1, 3, 2, neither rising nor falling, so the expected order can
  // come from sorting alone and not from the order received.
  Module("", {"501", "601", "503"});
  Tokens(1500);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelWarning->text(), ToLocalize(N::UiNuclearBatteryEquip::kTextWarning));
  EXPECT_EQ(page->labelItemName->text(), "");
  EXPECT_EQ(page->spriteCenterIcon->spriteName, "200037");
  EXPECT_FALSE(Shown(page->_Abilities));
  EXPECT_EQ(page->labelResource->text(), "1.5K");
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{0, 601, 503, 501})) << "buy entry, then grades 3, 2, 1";
  auto cells = Cells(page);
  EXPECT_TRUE(Shown(cells[0]->BuyItem));
  EXPECT_FALSE(Shown(cells[0]->Item));
  // Checks the drawn item as well as the key in the cell's data: 501, the lowest grade, is the
  // last of the four cells.
  EXPECT_EQ(cells[3]->Item->ShownKey(), 501);
}

TEST_F(BatteryEquipFixture, NineOwnedBatteriesAndTheBuyEntryMakeRowsOfEightAndTwo) {
  std::string rows = "[";
  std::vector<std::string> owned;
  for (int i = 0; i < 9; ++i) {
    // Builds keys 700 to 708, with a comma before each row but the first. All share grade 1, so
    // the grade plays no part in how the rows are split.
    rows += (i ? "," : "") + std::string(R"({"KEY":)") + std::to_string(700 + i) + R"(,"_NAME":990103,"GRADE":1})";
    owned.push_back(std::to_string(700 + i));
  }
  // The table needs its rows for 700 to 708 before a module owns those keys and the page draws
  // them.
  ASSERT_TRUE(TB::Manager::skill_buffsp2_list.LoadTable(rows + "]", true));
  Module("", owned);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const auto grid = page->ReuseListview->Rows();
  ASSERT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid[0]->Cells().size(), 8u);
  // Nine batteries and the buy entry are ten cells: a full row of eight, then the remaining two.
  EXPECT_EQ(grid[1]->Cells().size(), 2u);
  // A change redraws the rows afresh rather than adding to them.
  owned.resize(7);
  Update("", owned);
  const auto again = page->ReuseListview->Rows();
  ASSERT_EQ(again.size(), 1u) << "seven owned and the buy entry: one row";
  EXPECT_EQ(again[0]->Cells().size(), 8u);
}

TEST_F(BatteryEquipFixture, AnOwnedBatteryIsEquippedAndReleasedByTapsWithTheRequestFields) {
  Module("", {"501", "503"});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Drops the calls made while opening, so the later comparisons see just what the taps sent.
  TakeCalls();

  auto popup = TapBattery(page, 501);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelChangeButton[0]->text(), ToLocalize(N::UiNuclearBatteryEquip::kTextEquip));
  EXPECT_EQ(popup->labelName->text(), "Spark");
  EXPECT_EQ(Lines(popup), (V{"Armour=+10%", "Speed=-2.5"}));
  EXPECT_TRUE(calls.empty()) << "nothing is sent before the player confirms";
  // The answer has to be in place before the confirming tap sends the request. Its module has 501
  // equipped, which is what the page must show afterwards.
  answers[kSetBattery] = R"({"status":0,"module":)" + ModuleJson("501", {"501", "503"}) + "}";
  Tap(popup->buttonChange[0]);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSetBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"501")", R"("module_id":"n")"})) << bodies.back();
  EXPECT_FALSE(popup->IsOpened());

  // The answer's module redraws the page.
  EXPECT_EQ(page->labelItemName->text(), "Spark");
  EXPECT_EQ(page->labelWarning->text(), "");
  EXPECT_EQ(page->spriteCenterIcon->spriteName, "9001");
  ASSERT_TRUE(Shown(page->_Abilities));
  ASSERT_EQ(page->_Abilities->ActiveItems().size(), 2u);
  EXPECT_EQ(page->_Abilities->ActiveItems()[0]->Value->text(), "+10 %");
  // The page puts a space between number and unit where the popup does not: "+10 %" against
  // "+10%". This ability has no unit, so the space is left at the end.
  EXPECT_EQ(page->_Abilities->ActiveItems()[1]->Value->text(), "-2.5 ");
  // The height follows the two active lines: 65 + 2 * 36 = 137.
  EXPECT_EQ(page->_Abilities->GetHeight(), 65 + 2 * 36);

  // The same popup again, for the equipped battery: the release.
  popup = TapBattery(page, 501);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelChangeButton[0]->text(), ToLocalize(N::UiNuclearBatteryEquip::kTextEquipped));
  // The same batteries stay owned but none is equipped, so the page must return to its warning and
  // hide the abilities.
  answers[kReleaseBattery] = R"({"status":0,"module":)" + ModuleJson("", {"501", "503"}) + "}";
  Tap(popup->buttonChange[0]);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kReleaseBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"501")", R"("module_id":"n")"})) << bodies.back();
  EXPECT_EQ(page->labelWarning->text(), ToLocalize(N::UiNuclearBatteryEquip::kTextWarning));
  EXPECT_FALSE(Shown(page->_Abilities));
}

TEST_F(BatteryEquipFixture, TheReopenedPopupShowsOnlyTheNewBatteryAndRunsOnlyItsAction) {
  // 501 starts equipped, so its popup action is a release while that of 601 is an equip. An action
  // left over from the first tap would therefore show up as a different call.
  Module("501", {"501", "503", "601"});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  auto popup = TapBattery(page, 501);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleEffectItems().size(), 2u);
  Tap(popup->buttonClose);
  StepFrames(25);
  EXPECT_TRUE(TakeCalls().empty()) << "closing runs no action";

  // 601 has no ability: nothing of 501 is left.
  popup = TapBattery(page, 601);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->VisibleEffectItems().empty());
  EXPECT_EQ(popup->labelName->text(), "Core");
  EXPECT_EQ(popup->labelChangeButton[0]->text(), ToLocalize(N::UiNuclearBatteryEquip::kTextEquip));
  Tap(popup->buttonChange[0]);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSetBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"601")"})) << "the new battery's action only: " << bodies.back();
}

// A parked ability line comes back as a fresh one: whatever turned, moved or
// scaled it during its last use is gone when it is handed out again.
TEST_F(BatteryEquipFixture, AReusedAbilityLineComesBackWithTheDefaultTransform) {
  Module("", {"501"});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto popup = TapBattery(page, 501);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleEffectItems().size(), 2u);
  // Keeps the transforms themselves, so the second opening can be matched by identity and not just
  // by looks.
  std::vector<Ref<Engine::Transform>> used;
  for (const auto& line : popup->VisibleEffectItems()) {
    line->transform()->localEulerAngles(Engine::Vector3(0, 0, 30));
    line->transform()->localScale(Engine::Vector3(2, 2, 2));
    used.push_back(line->transform());
  }
  Tap(popup->buttonClose);
  StepFrames(25);

  popup = TapBattery(page, 501);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->VisibleEffectItems().size(), 2u);
  for (const auto& line : popup->VisibleEffectItems()) {
    const auto t = line->transform();
    // Without this check the test would prove little, since newly made lines would have the
    // default transform anyway. The search accepts the lines in any order.
    EXPECT_NE(std::find(used.begin(), used.end(), t), used.end()) << "the parked lines are reused";
    EXPECT_FLOAT_EQ(t->localEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
  }
  EXPECT_EQ(Lines(popup), (V{"Armour=+10%", "Speed=-2.5"}));
}

TEST_F(BatteryEquipFixture, TheReleaseButtonReleasesTheEquippedBatteryAndTheBuyEntryOpensTheMarket) {
  Module("503", {"503"});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonRelease);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kReleaseBattery});
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"503")", R"("module_id":"n")"})) << bodies.back();

  // Tapped directly and not through TapBattery, because the buy entry leads to the market page and
  // not to the battery popup.
  Tap(CellOf(page, 0));
  Settle();
  auto market = Zov::UI_::GetTopContent<N::UiNuclearBatteryMarket>();
  ASSERT_TRUE(market);
  EXPECT_EQ(market->SelectedId(), 501) << "the first battery of grade 1";
}

// The home base's module command opens the page by its class name and hands
// it the module it was given through the "SetContent" message.
TEST_F(BatteryEquipFixture, TheModuleCommandsMessageGivesThePageItsModule) {
  auto first = std::make_shared<P::nuclear_module>();
  first->module_id = "n";
  first->module_type = "nuclear";
  first->level = 1;
  auto second = std::make_shared<P::nuclear_module>();
  second->module_id = "n2";
  second->module_type = "nuclear";
  second->level = 1;
  second->battery_item_key = "503";
  // Ownership is keyed by battery, so this entry puts 503 in the grid, while battery_item_key
  // above makes it the equipped one.
  second->paid_battery_buffs["503"] = 1;
  Zov::Data::Manager::Module::Arrange({first, second});
  Zov::Data::Manager::UpdateSourceData({first, second});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelWarning->text(), ToLocalize(N::UiNuclearBatteryEquip::kTextWarning)) << "the first module";
  // The type is spelled out because std::any stores the exact type it is given, and a receiver can
  // take the value out only by naming that same type.
  const std::shared_ptr<Zov::Data::Target::ModuleData> given = Zov::Data::Manager::Module::Get("n2");
  ASSERT_TRUE(given);
  EXPECT_TRUE(Engine::Messages::Send(page->sceneObject(), "SetContent", std::any(given)));
  EXPECT_EQ(page->labelItemName->text(), "Core");
  // The name "Core" is also shown for 601 in another test, so the keys are what tell that 503 is
  // listed.
  EXPECT_EQ(Keys(page), (std::vector<int32_t>{0, 503}));
  TakeCalls();
  Tap(page->buttonRelease);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kReleaseBattery});
  // The id "n2" shows that the page also sends its requests for the module it was given, and does
  // not merely draw it.
  EXPECT_TRUE(LastBodyHas({R"("battery_item_key":"503")", R"("module_id":"n2")"})) << bodies.back();
}

}  // namespace
}  // namespace NuclearScreensTest
