// The workshop's captain equipment, driven by taps: the set list (open sets
// by their order, the red dot of a set with something craftable), a set's
// page with its bonuses and its equipment marked short, and the production
// page: the automatic and manual choice of materials, the grade chances, the
// costs, the refusals before any call and the exact crafting request.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/records/guidance_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/messages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/crafting/ui_crafting_captain_equip_category.h"
#include "support/log_capture.h"
#include "screens/commander/crafting/ui_crafting_captain_production.h"
#include "screens/commander/crafting/ui_crafting_captain_production_combine.h"
#include "screens/commander/crafting/ui_crafting_production_combine.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "screens/commander/crafting/ui_popup_crafting_complete.h"
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/message_box.h"

namespace CraftingCaptainTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Module::Crafting;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// Fills the data store with small item, recipe and set tables, opens the workshop's captain pages
// by taps, and checks their labels, grey states and request bodies. In the production tests,
// Titanium and Hold set the stocks, OpenProduction walks from the set list through the set's page
// to the production page, and TakeCalls and `bodies` show what was sent. The tables and the data
// manager are global, so they are cleared after use to keep one test's rows out of the next. The
// clock is set by hand from this constant, which makes remaining times predictable.
constexpr int64_t kNow = 1'700'000'000;

// Materials: code 1701 grades 1 to 6 (17010001..6), code 1702 grade 1; the
// part 19010001 (grade 3). Captain equipment: a weapon and a helmet of set 1,
// a weapon of set 2; the recipe 16030101 of set 1 has no item row.
constexpr const char* kItems = R"([
  {"KEY":17010001,"KIND":17,"CODE":1701,"GRADE":1},{"KEY":17010002,"KIND":17,"CODE":1701,"GRADE":2},
  {"KEY":17010003,"KIND":17,"CODE":1701,"GRADE":3},{"KEY":17010004,"KIND":17,"CODE":1701,"GRADE":4},
  {"KEY":17010005,"KIND":17,"CODE":1701,"GRADE":5},{"KEY":17010006,"KIND":17,"CODE":1701,"GRADE":6},
  {"KEY":17020001,"KIND":17,"CODE":1702,"GRADE":1},
  {"KEY":19010001,"KIND":19,"CODE":1901,"GRADE":3,"_NAME":100200},
  {"KEY":16010101,"KIND":16,"CODE":1601,"LEVEL":1,"GRADE":1,"_NAME":100201},
  {"KEY":16020101,"KIND":16,"CODE":1602,"LEVEL":1,"GRADE":1},
  {"KEY":16010201,"KIND":16,"CODE":1601,"LEVEL":10,"GRADE":1}])";
// COMBINE_n holds a material code, which items of several grades share, while ITEM_n holds the key
// of one exact item. The weapon 16010101 needs two units of code 1701 from grade 2 up, one of code
// 1702 and a part; the helmet 16020101 needs a single 1701 of grade 1 or better. One grade 1 unit
// therefore completes the helmet but does nothing for the weapon.
constexpr const char* kRecipes = R"([
  {"KEY":16010101,"SET_KEY":1,"COMBINE_1":1701,"COMBINE_1_MIN_GRADE":2,"COMBINE_1_NUM":2,
   "COMBINE_2":1702,"COMBINE_2_MIN_GRADE":1,"COMBINE_2_NUM":1,"ITEM_1":19010001,"ITEM_1_NUM":1,"R5":1000,"TIME":600},
  {"KEY":16020101,"SET_KEY":1,"COMBINE_1":1701,"COMBINE_1_MIN_GRADE":1,"COMBINE_1_NUM":1,"R5":100,"TIME":60},
  {"KEY":16030101,"SET_KEY":1,"COMBINE_1":1701,"COMBINE_1_NUM":1},
  {"KEY":16010201,"SET_KEY":2,"COMBINE_1":1701,"COMBINE_1_NUM":1}])";
// Set 2 waits for sector achievement 7001; sets 1 and 3 share an order.
constexpr const char* kSets = R"([
  {"KEY":1,"SORT":5,"LEVEL":1,"_NAME":100201,"OPTION_1_NUM":2,"OPTION_1_ABILITY":501,"OPTION_1_VALUE":15,
   "OPTION_2_NUM":4,"OPTION_2_ABILITY":0,"OPTION_2_VALUE":3,"OPTION_3_NUM":6,"OPTION_3_ABILITY":999,"OPTION_3_VALUE":1},
  {"KEY":2,"SORT":9,"LEVEL":10,"ARCHIVE":7001},
  {"KEY":3,"SORT":5,"LEVEL":1},
  {"KEY":4,"SORT":1,"LEVEL":1}])";

// Holds the tables, the crafting module and the helpers for the set list, the set page and the
// production page. The crafted piece's popup has a smaller fixture of its own further down.
class CraftingCaptainTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The clock is set before any data arrives, so that task times written relative to kNow agree
    // with the time the pages read.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(kItems, false));
    ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(kRecipes, false));
    ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(kSets, false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":501,"_DESC1":100200,"_DESC2":0}])", false));
    // The titanium rate prices missing titanium at half a gold each. The two option rates shape
    // the grade chances, so changing them moves the percentages the page shows.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"GOLD_COST_PER_TITANIUM","VALUE":"0.5"},
            {"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},{"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"}])",
        false));
    // VALUE 10 lowers a titanium cost by the divisor 1.1, and MAKE_TIME 0 leaves the recipe's time
    // as it stands. The costs expected below rest on both.
    ASSERT_TRUE(T::Manager::module_crafting.LoadTable(R"([{"KEY":"crafting_01","VALUE":10,"MAKE_TIME":0}])", false));
    Open({"UiModuleCraftingMain", "UiCraftingProgressTimer", "UiCraftingCaptainEquipCategory", "UiCraftingCaptainEquipSet",
          "UiCraftingCaptainProduction", "UiPopupCraftingPickMaterial", "UiPopupCraftingPickItem", "UiPopupShortcutAcquire", "MessageBox"});
    auto module = std::make_shared<P::crafting_module>();
    // StartCraftingTask names this id as the owner of its task, and the crafting request must
    // carry it as module_id, so the three have to stay equal.
    module->module_id = "craft";
    module->module_type = "crafting";
    module->level = 1;
    Zov::Data::Manager::Module::Resister(module);
    Zov::Data::Manager::UpdateSourceData({module});
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::item_captain_equip_info.dicData.Clear();
    T::Manager::item_captain_equip_set.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::module_crafting.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // Sends stocks as the server packet would, with the item key written as text. An amount of 0 is
  // allowed and empties a stock. The frames afterwards let open pages react.
  void Hold(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    std::vector<P::Item> items;
    for (const auto& [key, amount] : counts) {
      P::Item item;
      item.item_id = std::to_string(key);
      item.amount = amount;
      items.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(items)});
    StepFrames(2);
  }
  // The default gold is far above the prices in these tests, so a refusal or a grey button comes
  // from titanium, materials or a running task and not from missing gold.
  void Titanium(int64_t amount, int64_t gold = 100000) {
    auto r = std::make_shared<P::Resource>();
    r->titanium = amount;
    r->gold = gold;
    Zov::Data::Manager::UpdateSourceData({r});
    StepFrames(2);
  }
  // Puts a running crafting into the store that began a minute before kNow and ends at `end`, in
  // absolute seconds. It makes the weapon 16010101, whichever equipment's page the test opens.
  void StartCraftingTask(int64_t end) {
    auto task = std::make_shared<P::craftingTaskNet>();
    task->task_id = "craft-task";
    task->task_type = "crafting";
    task->owner_module_id = "craft";
    task->time_start = kNow - 60;
    task->time_end = end;
    task->origin_end_time = end;
    task->item_key = 16010101;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
    StepFrames(2);
  }
  // Opens the workshop for the one crafting module and switches it to the captain equipment. The
  // result is empty if the workshop did not open or if the content is of another type.
  Ref<C::UiCraftingCaptainEquipCategory> OpenCategory() {
    auto page = Zov::UI_::OpenContent<C::UiModuleCraftingMain>(
        Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::crafting), Zov::UI_::EContentType::locker);
    Ref<Zov::Scene::Ui::UiPageForZov> opened;
    if (page) opened = page->SetContent(C::UiModuleCraftingMain::CraftingOpenType::CaptainEquip);
    StepFrames(25);
    return opened.As<C::UiCraftingCaptainEquipCategory>();
  }
  // The production page of an equipment, reached through its set's page.
  Ref<C::UiCraftingCaptainProduction> OpenProduction(int32_t setKey, int32_t itemKey) {
    auto category = OpenCategory();
    // A helper that returns a value cannot use the ASSERT macros, which leave with a plain return.
    // EXPECT records the failure and the check after it leaves with an empty reference.
    EXPECT_TRUE(category);
    if (!category) return {};
    // If no cell has the wanted set, nothing is tapped, no set page comes to the top, and the
    // check after the loop reports it.
    for (const auto& cell : category->VisibleSets()) {
      if (cell->SetRow() && cell->SetRow()->KEY == setKey) Tap(cell);
    }
    auto set = Zov::UI_::GetTopContent<C::UiCraftingCaptainEquipSet>();
    EXPECT_TRUE(set);
    if (!set) return {};
    StepFrames(25);
    for (const auto& cell : set->VisibleItems()) {
      if (cell->ItemKey() == itemKey) Tap(cell);
    }
    StepFrames(25);
    return Zov::UI_::GetTopContent<C::UiCraftingCaptainProduction>();
  }
  // A cell without a row is listed as 0, so it shows up in a comparison instead of being skipped.
  static std::vector<int32_t> SetKeys(const Ref<C::UiCraftingCaptainEquipCategory>& category) {
    std::vector<int32_t> keys;
    for (const auto& cell : category->VisibleSets()) keys.push_back(cell->SetRow() ? cell->SetRow()->KEY : 0);
    return keys;
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A button that is missing or has no gray scaler counts as not grey. A check that expects grey
  // therefore also proves that the scaler is there.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) {
    auto scaler = b ? b->GetComponent<XUIGrayScaler>() : Ref<XUIGrayScaler>();
    return scaler && scaler->isGray();
  }
};

// ---- the set list and a set's page ----

TEST_F(CraftingCaptainTest, OpenSetsAreListedByOrderAndASetClearedWhileOpenJoinsAtOnce) {
  auto category = OpenCategory();
  ASSERT_TRUE(category);
  EXPECT_EQ(category->labelSubTitle->text(), ToLocalize(105036));
  // The larger SORT comes first: sets 1 and 3 have 5 and set 4 has 1. Set 2 has 9, the highest,
  // but its ARCHIVE keeps it out for now.
  EXPECT_EQ(SetKeys(category), (std::vector<int32_t>{1, 3, 4})) << "set 2 waits for its achievement; 1 and 3 keep table order";

  // The second list names achievement 7001 as text, the one set 2 waits for. With its SORT of 9
  // the set then goes to the front, and no Refresh is called for it.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementMissionState>(
      std::vector<P::SectorAchievementMissionRewardStateData>{}, std::vector<std::string>{"7001"})});
  StepFrames(2);
  EXPECT_EQ(SetKeys(category), (std::vector<int32_t>{2, 1, 3, 4}));

  // The red dot: a set with a recipe craftable now; it follows a rebuild of the list.
  const auto dotOf = [&](int32_t key) {
    // The cells are fetched anew on each call, because a refresh may replace them. A key that is
    // not listed gives false, just like a dot that is off.
    for (const auto& cell : category->VisibleSets()) {
      if (cell->SetRow()->KEY == key) return Shown(cell->reddot);
    }
    return false;
  };
  EXPECT_FALSE(dotOf(1));
  // One grade 1 unit of code 1701 is all the helmet of set 1 asks for, so the set becomes
  // craftable here although its weapon does not.
  Hold({{17010001, 1}});
  EXPECT_FALSE(dotOf(1)) << "the dots change only with the list";
  category->Refresh();
  EXPECT_TRUE(dotOf(1)) << "the helmet needs one material of any grade";
  // No recipe names set 3, so no stock could light its dot.
  EXPECT_FALSE(dotOf(3));
}

TEST_F(CraftingCaptainTest, ASetPageShowsItsBonusesAndMarksItsEquipmentShortUntilMaterialsArrive) {
  auto category = OpenCategory();
  ASSERT_TRUE(category);
  ASSERT_FALSE(category->VisibleSets().empty());
  auto cell = category->VisibleSets()[0];
  ASSERT_EQ(cell->SetRow()->KEY, 1);
  // The cell's bonuses: an option without an ability (key 0 or no row) hides its part.
  EXPECT_TRUE(Shown(cell->widgetPart[0]));
  // Both hidden options do have a count and a value. They fail on the ability alone: option 2 has
  // key 0, and option 3 names 999, which ability_base does not hold.
  EXPECT_FALSE(Shown(cell->widgetPart[1]));
  EXPECT_FALSE(Shown(cell->widgetPart[2]));
  // The title is the text 105037 filled with OPTION_1_NUM, the number of pieces that the bonus
  // needs.
  EXPECT_EQ(cell->labelPartTitle[0]->text(), Zov::Text::Format(ToLocalize(105037), 2));
  EXPECT_EQ(cell->labelPartValue[0]->text(), "15") << "a unit text of id 0 leaves the number alone";

  Tap(cell);
  auto set = Zov::UI_::GetTopContent<C::UiCraftingCaptainEquipSet>();
  ASSERT_TRUE(set);
  EXPECT_EQ(set->labelName->text(), ToLocalize(100201));
  std::vector<int32_t> keys;
  for (const auto& item : set->VisibleItems()) keys.push_back(item->ItemKey());
  EXPECT_EQ(keys, (std::vector<int32_t>{16010101, 16020101})) << "a recipe without an item row gets no cell";
  // These references are kept across the stock change below, so that comparing them with the cells
  // shown afterwards tells an update in place from a rebuild.
  const auto weapon = set->VisibleItems()[0];
  const auto helmet = set->VisibleItems()[1];
  EXPECT_TRUE(Shown(weapon->widgetResourceLack));
  EXPECT_TRUE(Shown(helmet->widgetResourceLack));
  EXPECT_EQ(weapon->labelResourceLack->text(), ToLocalize(102687));

  // Materials arriving update the marks on the cells already shown.
  Hold({{17010001, 1}});
  ASSERT_EQ(set->VisibleItems().size(), 2u);
  EXPECT_EQ(set->VisibleItems()[1], helmet) << "no rebuild";
  // The single grade 1 unit covers the helmet. The weapon stays short, since it wants two units of
  // at least grade 2 and two other ingredients as well.
  EXPECT_FALSE(Shown(helmet->widgetResourceLack));
  EXPECT_TRUE(Shown(weapon->widgetResourceLack));
}

// ---- the production page ----

TEST_F(CraftingCaptainTest, TheBestCoveringMaterialIsChosenAndTheRequestCarriesTheSlotsOnly) {
  Titanium(5000);
  // Grade 5 is held once only, below the need of 2: grade 3 covers it.
  Hold({{17010002, 4}, {17010003, 2}, {17010005, 1}, {17020001, 1}, {19010001, 1}});
  auto page = OpenProduction(1, 16010101);
  ASSERT_TRUE(page);
  auto combine = page->uiframeCombine;
  // Grade 2 with four units would cover the need of two as well. The highest grade with enough
  // units wins, and a larger stock of a lower grade does not count.
  EXPECT_EQ(combine->SelectedMaterialItemKeys, (std::vector<int32_t>{17010003, 17020001}));
  // The list has a place for each part slot, and 0 marks a slot the recipe does not use.
  EXPECT_EQ(combine->SelectedPartItemKeys, (std::vector<int32_t>{19010001, 0}));
  // Held against needed. A covered slot shows plain digits, while a short one wraps the held count
  // in colour markup, as later tests check.
  EXPECT_EQ(combine->labelMaterialCount[0]->text(), "2/2");
  EXPECT_TRUE(combine->IsAbleCrafting());

  // Materials of grades 3 and 1 and a part of grade 3: grades 1 to 3 have chances, the tab opens on grade 3.
  const auto& chances = page->CraftingCalcResult().PercentGrade;
  EXPECT_GT(chances[0], 0.0f);
  EXPECT_GT(chances[2], 0.0f);
  EXPECT_EQ(chances[3], 0.0f);
  // The tabs count from 0, so index 2 is grade 3, the highest grade that has a chance.
  EXPECT_EQ(page->togglegroupTier->SelectIndex(), 2);
  EXPECT_EQ(page->labelTierOn[5]->text(), "0.00%");
  EXPECT_EQ(page->labelTierOff[2]->text(), Zov::Text::FormatValues("{0:F2}%", chances[2]));
  EXPECT_EQ(page->labelGrade->text(), ToLocalize(101497));

  // Drops the calls recorded while the pages opened, so that the next TakeCalls shows only what
  // the tap caused.
  TakeCalls();
  Tap(page->buttonProduct);
  EXPECT_TRUE(ui->BoxMessages().empty()) << "no material above grade 4";
  Settle();
  // Exactly one call is required before `bodies.back()` is read, because back() on an empty list
  // is undefined.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  const std::string body = bodies.back();
  EXPECT_NE(body.find(R"("module_id":"craft")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("craft_item_key":16010101)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("equip_item_key":"")"), std::string::npos) << body;
  // Each slot gives its key once, whatever the amount: the first slot uses two units of 17010003,
  // yet the key appears a single time.
  EXPECT_NE(body.find(R"("material_item_keys":[17010003,17020001])"), std::string::npos) << "parts are not listed: " << body;
  EXPECT_NE(body.find(R"("is_use_gold":false)"), std::string::npos) << body;
  EXPECT_EQ(ui->mainPageOpened, 1) << "the workshop closes without waiting";
}

TEST_F(CraftingCaptainTest, TooFewMaterialsOrPartsGreyBothButtonsAndATapSendsNothing) {
  Titanium(5000);
  Hold({{17010003, 2}, {17020001, 1}});  // the part is missing
  auto page = OpenProduction(1, 16010101);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->uiframeCombine->IsAbleCrafting());
  // Index 5 is grade 6. Without a grade that has a chance, the page falls back to the last tab and
  // not to the first.
  EXPECT_EQ(page->togglegroupTier->SelectIndex(), 5) << "no chance: the top grade is previewed";
  for (const auto& label : page->labelTierOn) EXPECT_EQ(label->text(), "0.00%");
  EXPECT_TRUE(Grey(page->buttonProduct));
  EXPECT_TRUE(Grey(page->buttonFastProduct));
  TakeCalls();
  Tap(page->buttonProduct);
  Tap(page->buttonFastProduct);
  // Calls the method directly, past the grey buttons, to show that it refuses by itself and does
  // not rely on the buttons being blocked.
  page->CraftingProduct(0);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->mainPageOpened, 0);

  // With no material of the code at all, the slot shows the code's first
  // row at the minimum grade, greyed and short.
  Hold({{17010003, 0}, {17020001, 1}, {19010001, 1}});
  page->Refresh();
  EXPECT_EQ(page->uiframeCombine->SelectedMaterialItemKeys[0], 17010003) << "a choice stays until the equipment changes";
  // Setting the equipment again, even the same one, runs the automatic choice anew. Nothing of
  // code 1701 is in stock, so it takes the first row that meets the minimum grade of 2, which is
  // 17010002 and not the grade 1 row before it.
  page->SetCombineItem(T::Manager::item_base.GetItem(16010101));
  EXPECT_EQ(page->uiframeCombine->SelectedMaterialItemKeys[0], 17010002);
  // The closing tag after the 0 shows that the held count is coloured. Only the end of the markup
  // is compared, so the colour itself is left open.
  EXPECT_NE(page->uiframeCombine->labelMaterialCount[0]->text().find("0[-]/2"), std::string::npos);
  EXPECT_FALSE(page->uiframeCombine->IsAbleCrafting());
}

TEST_F(CraftingCaptainTest, TitaniumShortGreysCraftOnlyAndPricesTheShortfallInGold) {
  Titanium(400);
  Hold({{17010003, 2}, {17020001, 1}, {19010001, 1}});
  auto page = OpenProduction(1, 16010101);
  ASSERT_TRUE(page);
  // The module's VALUE of 10 makes the divisor 1 + 10 / 100, so 1000 / 1.1 = 909.09, and the
  // fraction is dropped.
  EXPECT_EQ(page->consumeTitanium(), 909) << "1000 / 1.1, cut";
  EXPECT_EQ(page->combineTime(), 600);
  EXPECT_TRUE(Grey(page->buttonProduct));
  // The fast button stays usable because it pays for the missing titanium in gold, while the
  // normal one needs all 909 in stock.
  EXPECT_FALSE(Grey(page->buttonFastProduct));
  EXPECT_NE(page->labelResourceValue->text().find("400[-]/909"), std::string::npos) << page->labelResourceValue->text();
  // The price of the time comes from the shared formula, so this test fixes only what is added to
  // it: (909 - 400) * 0.5 = 254.5, cut to 254.
  const int64_t timeOnly = Zov::Data::Formula::Common::CalculateTimeToCredit(600);
  EXPECT_EQ(page->consumeGoldFastCombine(), timeOnly + 254) << "0.5 gold for each of the 509 missing, cut";

  TakeCalls();
  Tap(page->buttonFastProduct);
  // The gold confirmation, when today's rule asks it.
  if (auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>(); box && box->IsOpened()) {
    // The box gets time to finish opening before its gold button is tapped.
    StepFrames(25);
    Tap(box->buttonGold);
  }
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  // The same address serves both buttons, and this flag alone tells the two requests apart in
  // these tests.
  EXPECT_NE(bodies.back().find(R"("is_use_gold":true)"), std::string::npos) << bodies.back();
}

// The same module bonus near -100 percent on the captain's crafting: the time
// is held at the end of the 32-bit range and the gold price stays positive.
TEST_F(CraftingCaptainTest, ATimeBeyondTheIntegerRangeIsHeldAtItsEnd) {
  // The test edits a copy of the shared recipe text, so the other tests keep the 600 seconds.
  std::string recipes = kRecipes;
  const std::string shortTime = R"("R5":1000,"TIME":600)";
  // The text to replace must be found first: replace() with npos as its position would throw and
  // end the test without a useful message.
  ASSERT_NE(recipes.find(shortTime), std::string::npos);
  recipes.replace(recipes.find(shortTime), shortTime.size(), R"("R5":1000,"TIME":2000000000)");
  ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(recipes, false));
  // The recipe's 2,000,000,000 seconds still fit below the 32-bit limit of 2,147,483,647. It is
  // the MAKE_TIME of -99 that carries the result past it.
  ASSERT_TRUE(T::Manager::module_crafting.LoadTable(R"([{"KEY":"crafting_01","VALUE":10,"MAKE_TIME":-99}])", false));
  Titanium(400);
  Hold({{17010003, 2}, {17020001, 1}, {19010001, 1}});
  auto page = OpenProduction(1, 16010101);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->combineTime(), std::numeric_limits<int32_t>::max());
  // A time that wrapped round would turn negative and could pull the price below zero with it.
  EXPECT_GT(page->consumeGoldFastCombine(), 0);
}

TEST_F(CraftingCaptainTest, AGradeFiveMaterialAsksFirstAndNoSendsNothing) {
  Titanium(5000);
  Hold({{17010005, 2}, {17020001, 1}, {19010001, 1}});
  auto page = OpenProduction(1, 16010101);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeCombine->SelectedMaterialItemKeys[0], 17010005);
  TakeCalls();
  Tap(page->buttonProduct);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(104642)});
  // Refusing leaves the page open with its choice intact, which is why the same button can be
  // tapped again below.
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(page->buttonProduct);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  // Counted over both rounds: the refusal did not close the workshop, and the accepted request
  // closed it once.
  EXPECT_EQ(ui->mainPageOpened, 1);
}

TEST_F(CraftingCaptainTest, APickedMaterialStaysWhenItsStockFallsAndTheSlotTurnsShort) {
  Titanium(5000);
  Hold({{17010003, 2}, {17010004, 2}, {17020001, 1}, {19010001, 1}});
  auto page = OpenProduction(1, 16010101);
  ASSERT_TRUE(page);
  auto combine = page->uiframeCombine;
  // Grades 3 and 4 both cover the need of two, so the automatic choice starts on the higher one.
  // This makes the pick of grade 3 below a real change.
  EXPECT_EQ(combine->SelectedMaterialItemKeys[0], 17010004);

  Tap(combine->itemMaterial[0]);
  auto pick = Zov::UI_::GetPopUp<C::Popup::UiPopupCraftingPickMaterial>();
  ASSERT_TRUE(pick);
  // The slot's mark is on only while its pick popup is open, and goes off with the choice.
  EXPECT_TRUE(Shown(combine->spriteMaterialSelected[0]));
  std::vector<int32_t> listed;
  for (const auto& row : pick->VisibleItems()) listed.push_back(row->ItemKey());
  // Stock plays no part in this list: grades 5 and 6 are offered though none is held. Grade 1 is
  // left out because the recipe asks for at least grade 2.
  EXPECT_EQ(listed, (std::vector<int32_t>{17010002, 17010003, 17010004, 17010005, 17010006})) << "from the minimum grade";
  // Index 1 is 17010003 in the list just checked. The tap on its item both chooses it and closes
  // the popup.
  Tap(pick->VisibleItems()[1]->itemMaterial);
  EXPECT_FALSE(pick->IsOpened());
  EXPECT_FALSE(Shown(combine->spriteMaterialSelected[0]));
  EXPECT_EQ(combine->SelectedMaterialItemKeys[0], 17010003);

  Hold({{17010003, 1}});
  // Refresh counts the stock of the chosen key again but does not choose again. One unit against a
  // need of two turns the slot short.
  page->Refresh();
  EXPECT_EQ(combine->SelectedMaterialItemKeys[0], 17010003) << "the player's choice is kept";
  EXPECT_NE(combine->labelMaterialCount[0]->text().find("1[-]/2"), std::string::npos);
  EXPECT_FALSE(combine->IsAbleCrafting());
  EXPECT_TRUE(Grey(page->buttonProduct));
}

TEST_F(CraftingCaptainTest, AOneMaterialRecipeLeavesTheOtherSlotsEmptyAndLocked) {
  Titanium(5000);
  Hold({{17010001, 3}});
  auto page = OpenProduction(1, 16020101);
  ASSERT_TRUE(page);
  auto combine = page->uiframeCombine;
  // As with the parts, 0 stands for a slot the recipe does not use, and its count label is left
  // blank instead of showing a count.
  EXPECT_EQ(combine->SelectedMaterialItemKeys, (std::vector<int32_t>{17010001, 0}));
  EXPECT_EQ(combine->labelMaterialCount[1]->text(), "");
  EXPECT_EQ(combine->labelPartCount[0]->text(), "");
  EXPECT_EQ(combine->SelectedPartItemKeys, (std::vector<int32_t>{0, 0}));
  // The unused slots hold key 0 but must not count as missing materials, or a recipe with a single
  // ingredient could never be crafted.
  EXPECT_TRUE(combine->IsAbleCrafting());
  // One grade-1 material: grade 1 is certain.
  EXPECT_FLOAT_EQ(page->CraftingCalcResult().PercentGrade[0], 100.0f);
  EXPECT_EQ(page->togglegroupTier->SelectIndex(), 0);
}

TEST_F(CraftingCaptainTest, ARunningCraftingGreysBothButtonsCountsDownAndClosesThePageAtItsEnd) {
  Titanium(5000);
  Hold({{17010001, 3}});
  auto page = OpenProduction(1, 16020101);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetBottomCreate));
  // The task ends 120 seconds after kNow. It is added after the page has opened, so the page has
  // to change from the create layout to the running one.
  StartCraftingTask(kNow + 120);
  page->Refresh();
  EXPECT_TRUE(Shown(page->widgetBottomAcc));
  EXPECT_FALSE(Shown(page->widgetBottomCreate));
  EXPECT_FALSE(Shown(page->widgetTitanium));
  // Titanium and materials are still sufficient, so the grey can only come from the running task.
  EXPECT_TRUE(Grey(page->buttonProduct));
  EXPECT_TRUE(Shown(page->progressbar));
  // The label names the piece being made, the weapon 16010101 with name 100201, and not the helmet
  // whose page is open.
  EXPECT_EQ(page->labelProgressItem->text(), Zov::Text::Format(ToLocalize(102037), ToLocalize(100201)));
  TakeCalls();
  // The direct call passes by the grey buttons, so the method itself has to notice the running
  // task.
  page->CraftingProduct(0);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "one crafting at a time";

  // Five seconds past the end of the task. The frames that follow give the page's countdown time
  // to notice this and close the page without a tap.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 125));
  StepFrames(70);
  EXPECT_FALSE(page->IsOpened());
}

// Finishing the running crafting now: the price of the time left at the tap,
// asked first; a closed box sends nothing, the gold sends the task with that
// price.
TEST_F(CraftingCaptainTest, FinishingTheRunningCraftingAsksThePriceOfTheTimeLeftAtTheTap) {
  // One gold a second of the remaining time.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"GOLD_COST_PER_TITANIUM","VALUE":"0.5"},{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"1"},
          {"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},{"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"}])",
      false));
  Titanium(5000);
  Hold({{17010001, 3}});
  // Here the task exists before the page opens, so the page must start in the running layout
  // without a Refresh.
  StartCraftingTask(kNow + 600);
  auto page = OpenProduction(1, 16020101);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(page->widgetBottomAcc));
  // 200 of the 600 seconds have passed, so 400 remain and cost 400 gold. A price fixed when the
  // page opened would be near 600, well outside the tolerance of 5.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 200));
  StepFrames(40);
  using Box = Zov::Scene::Ui::Content::Popup::MessageBox;
  // The closed round runs first on purpose: it must leave the task and the page as they were, so
  // that the paid round can use the same button.
  for (const bool pay : {false, true}) {
    SCOPED_TRACE(pay ? "paid" : "closed");
    TakeCalls();
    Tap(page->buttonImmediate);
    auto box = Zov::UI_::GetPopUp<Box>();
    ASSERT_TRUE(box && box->IsOpened());
    StepFrames(25);
    Tap(pay ? box->buttonGold : box->buttonClose);
    Settle();
    if (!pay) {
      EXPECT_TRUE(TakeCalls().empty());
      continue;
    }
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/complete"});
    EXPECT_NE(bodies.back().find(R"("task_id":"craft-task")"), std::string::npos) << bodies.back();
    // Here the field carries the gold amount, not true or false as in the crafting request. The
    // searched text is 14 characters long, so the number starts at `paid + 14`, and stoi stops at
    // the first character that is not a digit.
    const auto paid = bodies.back().find(R"("is_use_gold":)");
    ASSERT_NE(paid, std::string::npos) << bodies.back();
    EXPECT_NEAR(std::stoi(bodies.back().substr(paid + 14)), 400, 5) << "the time left at the tap";
  }
}

// The consumed-equipment cell (no screen places it yet): empty at first, a
// touch acts only while it shows the plus, a piece shows its level as plain
// digits, a key without an item row is logged and changes nothing, and a
// text key that is no number does nothing.
TEST_F(CraftingCaptainTest, AConsumedEquipmentCellActsOnlyAsThePlusAndShowsAPiecesLevel) {
  using Cell = C::UiConsumeEquipMaterialItem;
  // The cell is built by hand from bare objects. The plus and the label are children with objects
  // of their own, so each can be shown or hidden without the other.
  auto root = Engine::SceneObject::Create("consume");
  auto plusObject = Engine::SceneObject::Create("spritePlus");
  plusObject->transform()->SetParent(root->transform(), false);
  auto labelObject = Engine::SceneObject::Create("label");
  labelObject->transform()->SetParent(root->transform(), false);
  auto cell = root->AddComponent<Cell>();
  // The parts are assigned before the first call that shows or hides them, as a loaded template
  // would have done.
  cell->spritePlus = plusObject->AddComponent<Widgets::Sprite>();
  cell->label = labelObject->AddComponent<Widgets::Label>();
  cell->button = root->AddComponent<Widgets::Button>();
  int asked = 0;
  cell->SetCallback([&asked] { ++asked; });
  // The click goes straight to the root object by message name, so no screen position or open page
  // is needed.
  const auto touch = [&root] { Engine::Messages::Send(root, "OnClick"); };

  EXPECT_EQ(cell->State(), Cell::EButtonState::Empty);
  touch();
  EXPECT_EQ(asked, 0) << "an empty cell asks for nothing";
  cell->SetPlus();
  EXPECT_EQ(cell->State(), Cell::EButtonState::Plus);
  EXPECT_TRUE(Shown(cell->spritePlus));
  EXPECT_FALSE(Shown(cell->label));
  touch();
  EXPECT_EQ(asked, 1);

  // The label shows the LEVEL of the item row, which is 10 for this weapon, and the plus gives way
  // to it.
  cell->SetMaterialEqiupItem(16010201);
  EXPECT_EQ(cell->label->text(), "10");
  EXPECT_TRUE(Shown(cell->label));
  EXPECT_FALSE(Shown(cell->spritePlus));
  ASSERT_TRUE(cell->BaseItem());
  EXPECT_EQ(cell->BaseItem()->KEY, 16010201);
  {
    // The capture lives only in this block, so the message it finds must come from the one call
    // inside.
    ZovTest::LogCapture log;
    cell->SetMaterialEqiupItem(16099999);
    EXPECT_TRUE(log.Contains("invalid base item"));
  }
  // The middle text begins with a valid key. If only the leading digits were read, the label would
  // change to \"1\", so the whole text has to be a number.
  for (const std::string key : {"", "16010101x", "x"}) cell->SetMaterialEqiupItem(key);
  EXPECT_EQ(cell->label->text(), "10") << "nothing of a key without a row or that is no number";
  EXPECT_EQ(cell->BaseItem()->KEY, 16010201);
  // The overload for text ends in the same result as the one for numbers: 16010101 has LEVEL 1.
  cell->SetMaterialEqiupItem(std::string("16010101"));
  EXPECT_EQ(cell->label->text(), "1");

  // Emptying also drops the item row, so BaseItem gives null again, and a touch is ignored as it
  // was at the start.
  cell->SetEmpty();
  EXPECT_EQ(cell->State(), Cell::EButtonState::Empty);
  EXPECT_FALSE(Shown(cell->spritePlus));
  EXPECT_FALSE(Shown(cell->label));
  EXPECT_EQ(cell->BaseItem(), nullptr);
  touch();
  EXPECT_EQ(asked, 1);
  // The test made this object itself, outside the pages the fixture opened, so it also removes it.
  // The two children go with their parent.
  Engine::ObjectOps::Destroy(root);
}

// ---- the crafted piece's popup ----

class CraftingCaptainCompleteTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // Loads just the item rows and gives the player one piece. The recipe, set and ability tables
  // are left to the test that needs them.
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(kItems, false));
    Open({"UiPopupCraftingCaptainComplete", "UiPopupCaptainMountEquip"});
    P::EquipItem piece;
    piece.id = "p1";
    piece.item_key = 16010101;
    // This is the grade of the piece itself. Its item row has GRADE 1, so a share button that
    // appears for grade 3 follows the piece and not the row.
    piece.grade = 3;
    P::HeroInventory inventory;
    // The map key and the piece's id are the same text, and it is the id SetEquipItem is given.
    inventory.equips["p1"] = piece;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

// The popup reused for a piece the player no longer holds keeps nothing of
// the last piece: its equip button opens no mounting for the missing piece.
TEST_F(CraftingCaptainCompleteTest, AReusedPopupForAPieceNotHeldOffersNoMounting) {
  using Complete = C::Popup::UiPopupCraftingCaptainComplete;
  using Mount = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainMountEquip;
  auto popup = OpenPopup<Complete>(true, true);
  ASSERT_TRUE(popup);
  popup->SetEquipItem("p1");
  StepFrames(2);
  EXPECT_EQ(popup->labelName->text(), ToLocalize(100201));
  EXPECT_TRUE(popup->buttonShare->sceneObject()->activeSelf()) << "a grade 3 piece can be shared";
  Tap(popup->buttonEquip);
  StepFrames(25);
  ASSERT_TRUE(Zov::UI_::GetPopUp<Mount>()) << "a held piece is offered for mounting";
  // The mounting popup is closed and given time to go, so that the search at the end cannot find
  // this one.
  Zov::UI_::GetPopUp<Mount>()->Close();
  StepFrames(25);

  // No piece in the inventory has this id. The popup stays open and is only given a new piece, so
  // every field must be cleared by this call.
  popup->SetEquipItem("gone");
  StepFrames(2);
  EXPECT_EQ(popup->labelName->text(), "") << "nothing of the last piece is shown";
  EXPECT_EQ(popup->labelLevel->text(), "");
  EXPECT_FALSE(popup->buttonShare->sceneObject()->activeSelf()) << "no share under another piece's id";
  // The equip button can still be tapped here, so what stops the mounting has to be the missing
  // piece.
  Tap(popup->buttonEquip);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Mount>());
}

// The set block: one row per option whose ability has a row, titled by its
// piece count, with the ability's text and its value (and the unit text when
// the ability has one); an option without an ability row is hidden, and so
// is every row past the set's options.
TEST_F(CraftingCaptainCompleteTest, TheSetBlockShowsTheOptionsWhoseAbilitiesHaveARow) {
  // The recipe row links the piece to its set: item 16010101 has SET_KEY 1. Without this table the
  // popup would have no way from the piece to the options.
  ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(kRecipes, false));
  ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":1,"LEVEL":3,"_NAME":100201,"OPTION_1_NUM":2,"OPTION_1_ABILITY":501,"OPTION_1_VALUE":15,
           "OPTION_2_NUM":4,"OPTION_2_ABILITY":999,"OPTION_2_VALUE":3,"OPTION_3_NUM":6,"OPTION_3_ABILITY":502,"OPTION_3_VALUE":7}])",
      false));
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":501,"_DESC1":100200,"_DESC2":0},{"KEY":502,"_DESC1":100201,"_DESC2":100004}])", false));
  using Complete = C::Popup::UiPopupCraftingCaptainComplete;
  auto popup = OpenPopup<Complete>(true, true);
  ASSERT_TRUE(popup);
  popup->SetEquipItem("p1");
  StepFrames(2);
  // The checks below read up to index 2, so a popup with fewer rows must end the test here.
  ASSERT_GE(popup->widgetParts.size(), 3u);
  // Rows keep the place of their option. The hidden second option leaves a gap, and the third
  // stays at index 2 instead of moving up.
  const bool shown[] = {true, false, true};
  for (size_t i = 0; i < popup->widgetParts.size(); ++i) {
    SCOPED_TRACE(i);
    // The test on i comes first, so rows past the third are expected hidden without reading beyond
    // the end of `shown`.
    EXPECT_EQ(popup->widgetParts[i]->sceneObject()->activeSelf(), i < 3 && shown[i]);
  }
  EXPECT_EQ(popup->labelPartsTitle[0]->text(), Zov::Text::Format(ToLocalize(105037), 2));
  EXPECT_EQ(popup->labelPartsEffect[0]->text(), ToLocalize(100200));
  // Ability 501 has _DESC2 0, which means no unit, so the value stands alone.
  EXPECT_EQ(popup->labelPartsEffectValue[0]->text(), "15");
  EXPECT_EQ(popup->labelPartsTitle[2]->text(), Zov::Text::Format(ToLocalize(105037), 6));
  // Ability 502 names a unit text, which follows the value directly with no space between.
  EXPECT_EQ(popup->labelPartsEffectValue[2]->text(), "7" + ToLocalize(100004));
  EXPECT_EQ(popup->labelSetName->text(), ToLocalize(100201));
  EXPECT_EQ(popup->labelSetNeedLevel->text(), "Lv.3");
  // TearDown of this fixture clears only item_base, so the three tables loaded by this test are
  // emptied here.
  T::Manager::item_captain_equip_info.dicData.Clear();
  T::Manager::item_captain_equip_set.dicData.Clear();
  T::Manager::ability_base.dicData.Clear();
}

}  // namespace
}  // namespace CraftingCaptainTest
