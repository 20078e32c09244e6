// The crafting workshop's commander equipment, driven by taps: the page that
// completes an overdue task and keeps its list clear of the progress bar, the
// equipment tabs, the production page's costs, grade chances and the exact
// crafting request, and the automatic and manual choice of materials and of
// the equipment a crafting consumes.
#include <gtest/gtest.h>

#include <functional>

#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/store/local/local_seams.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"
#include "screens/commander/crafting/ui_crafting_production.h"
#include "screens/commander/crafting/ui_crafting_production_combine.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "screens/commander/crafting/ui_popup_crafting_complete.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/ui_popup_share.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "core/util/text/string_format.h"
#include "core/x/x_json_parser.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/widgets/icons/ui_item.h"

namespace CraftingCommanderTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Module::Crafting;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// The fixed clock of the tests, in seconds. SetUp syncs the game timer to it and task starts and
// ends are written as offsets from it, so the remaining times do not depend on the machine's
// clock.
constexpr int64_t kNow = 1'700'000'000;

// Materials: code 1701 grades 1 to 6 (keys 17010001..6), code 1702 grades 1 and 2.
// Equipment of code 2301: a level-1 sword (23010101), a level-5 sword
// (23010501, consumes a piece) and a level-10 one (23011001); 2302 a helmet.
constexpr const char* kItems = R"([
  {"KEY":17010001,"KIND":17,"CODE":1701,"GRADE":1,"_NAME":100200},{"KEY":17010002,"KIND":17,"CODE":1701,"GRADE":2},
  {"KEY":17010003,"KIND":17,"CODE":1701,"GRADE":3},{"KEY":17010004,"KIND":17,"CODE":1701,"GRADE":4},
  {"KEY":17010005,"KIND":17,"CODE":1701,"GRADE":5},{"KEY":17010006,"KIND":17,"CODE":1701,"GRADE":6},
  {"KEY":17020001,"KIND":17,"CODE":1702,"GRADE":1},{"KEY":17020002,"KIND":17,"CODE":1702,"GRADE":2},
  {"KEY":23010101,"KIND":23,"CODE":2301,"LEVEL":1,"GRADE":1,"_NAME":100201},
  {"KEY":23010501,"KIND":23,"CODE":2301,"LEVEL":5,"GRADE":1},
  {"KEY":23011001,"KIND":23,"CODE":2301,"LEVEL":10,"GRADE":1},
  {"KEY":23020101,"KIND":23,"CODE":2302,"LEVEL":1,"GRADE":1}])";
// R5 is the titanium cost and TIME the seconds, both before the module's bonus. Recipe 2 asks for
// code 1701 in both slots, so its slots compete for the same stacks. Recipe 3 has NEED_EQUIP 0,
// yet its page still offers a piece to pick. The helmet 23020101 has no recipe on purpose: the tab
// test expects it listed and marked short.
constexpr const char* kRecipes = R"([
  {"KEY":1,"RESULT":23010101,"R5":1000,"TIME":600,"COMBINE1":1701,"NUM1":2,"COMBINE2":1702,"NUM2":1},
  {"KEY":2,"RESULT":23010501,"R5":3000,"TIME":1200,"NEED_EQUIP":1,"COMBINE1":1701,"NUM1":2,"COMBINE2":1701,"NUM2":2},
  {"KEY":3,"RESULT":23011001,"R5":5000,"TIME":1800,"NEED_EQUIP":0,"COMBINE1":1701,"NUM1":1,"COMBINE2":1702,"NUM2":1}])";

// Holds the tables, the module and the helpers that feed server data into the data manager, so a
// test states only what differs. The base fixture records requests as two parallel lists, calls
// for the paths and bodies for the JSON; a test drains the calls with TakeCalls just before the
// tap it checks and then reads the newest body.
class CraftingCommanderTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture comes first, then the clock and an empty data manager, then the tables, and
  // last the module record. A failed table load stops the set-up there, before any data is sent.
  void SetUp() override {
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(kItems, false));
    ASSERT_TRUE(T::Manager::item_combine.LoadTable(kRecipes, false));
    // The level cap of 10 lets in all three swords. Half a gold for each missing titanium keeps
    // the expected prices whole numbers; tests that need another rate load the table again.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"10"},{"KEY":"GOLD_COST_PER_TITANIUM","VALUE":"0.5"},
            {"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},{"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"}])",
        false));
    // With both bonuses at 0 the production page shows a recipe's plain cost and time, such as
    // 1000 titanium and 600 seconds for recipe 1. The tests of the bonuses load their own row over
    // it.
    ASSERT_TRUE(T::Manager::module_crafting.LoadTable(R"([{"KEY":"crafting_01","VALUE":0,"MAKE_TIME":0}])", false));
    Open({"UiModuleCraftingMain", "UiCraftingProgressTimer", "UiCraftingCommanderEquipCategory", "UiCraftingProduction",
          "UiPopupCraftingPickMaterial", "UiPopupCraftingPickEquip", "UiPopupShortcutAcquire", "UiPopupCraftingComplete",
          "UiPopupCraftingItemInfo", "UiPopupShare", "UiPopupCraftingMove", "MessageBox", "UiPopupShortenTime"});
    // The one crafting module, which OpenMain and OpenProduction look up by its type. Its id
    // "craft" has to match owner_module_id in StartCraftingTask and the module_id expected in the
    // craft request, so change them together.
    auto module = std::make_shared<P::crafting_module>();
    module->module_id = "craft";
    module->module_type = "crafting";
    module->level = 1;
    Zov::Data::Manager::Module::Resister(module);
    Zov::Data::Manager::UpdateSourceData({module});
    StepFrames(2);
  }
  // The tables are static and outlive a test, so their rows are cleared here or they would leak
  // into the next one. The two skill tables are loaded by a single test but cleared for all; a
  // test that loads a table not listed here has to clear it itself.
  void TearDown() override {
    for (auto* table : {&T::Manager::item_base.dicData}) table->Clear();
    T::Manager::item_combine.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::module_crafting.dicData.Clear();
    T::Manager::skill_equip.dicData.Clear();
    T::Manager::skill_equip_value.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // Sends stacks as the server would, as pairs of item key and amount, with the key as text for
  // the id. The amount goes through unchecked, which lets tests send 0 or a negative count. To
  // empty a stack, name it with 0, as the slot test does.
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
  // Sets titanium and gold together, since both travel in one record. Gold falls back to 100000
  // when not given, so a second call that names only titanium also puts gold back to that amount.
  void Titanium(int64_t amount, int64_t gold = 100000) {
    auto r = std::make_shared<P::Resource>();
    r->titanium = amount;
    r->gold = gold;
    Zov::Data::Manager::UpdateSourceData({r});
    StepFrames(2);
  }
  // Each tuple is id, item key, grade. The id is both the key in the inventory and the value that
  // the pick popup, GetSelectEquipId and the request's equip_item_key are later compared with.
  void Equips(const std::vector<std::tuple<std::string, int32_t, int32_t>>& pieces) {
    auto inventory = std::make_shared<P::HeroInventory>();
    for (const auto& [id, key, grade] : pieces) {
      P::EquipItem e;
      e.id = id;
      e.item_key = key;
      e.grade = grade;
      inventory->equips[id] = e;
    }
    Zov::Data::Manager::UpdateSourceData({inventory});
    StepFrames(2);
  }
  // Starts a crafting of the level-1 sword that began 60 seconds before kNow and ends at the given
  // second. An end before kNow makes it overdue at once. The 60 seconds already gone explain the
  // bar values in the tests: 60 at the opening, 360 once the clock stands at kNow + 300.
  void StartCraftingTask(int64_t end) {
    auto task = std::make_shared<P::craftingTaskNet>();
    task->task_id = "craft-task";
    task->task_type = "crafting";
    task->owner_module_id = "craft";
    task->time_start = kNow - 60;
    task->time_end = end;
    task->origin_end_time = end;
    task->item_key = 23010101;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
    StepFrames(2);
  }
  // Opens the main page and hands back, through opened, the frame SetContent made for the type; it
  // is empty when the type has none. The frames stepped at the end let the opening run before a
  // test taps or measures.
  Ref<C::UiModuleCraftingMain> OpenMain(C::UiModuleCraftingMain::CraftingOpenType type, Ref<Zov::Scene::Ui::UiPageForZov>* opened = nullptr) {
    auto page = Zov::UI_::OpenContent<C::UiModuleCraftingMain>(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::crafting),
                                                              Zov::UI_::EContentType::locker);
    if (page) {
      auto frame = page->SetContent(type);
      if (opened) *opened = frame;
    }
    StepFrames(25);
    return page;
  }
  // Opens the production page for one result, whose key must be in item_base. The module and item
  // rows are looked up at the call, so load changed tables first and then open a page, as the
  // bonus and time range tests do.
  Ref<C::UiCraftingProduction> OpenProduction(int32_t resultKey) {
    auto page = Zov::UI_::OpenContent<C::UiCraftingProduction>(ToLocalize(100187));
    if (page) page->SetContent(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::crafting),
                               T::Manager::item_base.GetItem(resultKey));
    StepFrames(25);
    return page;
  }
  static std::vector<int32_t> Keys(const Ref<C::UiCraftingCommanderEquipCategory>& category) {
    std::vector<int32_t> keys;
    for (const auto& item : category->VisibleEquips()) keys.push_back(item->EquipKey());
    return keys;
  }
  // A null component counts as hidden, and so does one that is active itself but sits under an
  // inactive parent. A true result therefore also proves that the component exists.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A missing button, or one without a gray scaler, reads as not grey. Only a true result proves
  // that the scaler is there and switched on.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) {
    auto scaler = b ? b->GetComponent<XUIGrayScaler>() : Ref<XUIGrayScaler>();
    return scaler && scaler->isGray();
  }
  std::string Body(const std::string& path) const {
    for (size_t i = calls.size(); i-- > 0;) {
      if (calls[i] == path) return bodies[i];
    }
    return {};
  }
};

// ---- the page ----

TEST_F(CraftingCommanderTest, AnOverdueTaskIsCompletedOnceWithoutGoldWhateverTheCategory) {
  // The end lies 5 seconds before the clock, so the task is already overdue when the page opens.
  // The calls made while feeding it are drained next, leaving only what the page itself sends.
  StartCraftingTask(kNow - 5);
  TakeCalls();
  Ref<Zov::Scene::Ui::UiPageForZov> opened;
  auto page = OpenMain(static_cast<C::UiModuleCraftingMain::CraftingOpenType>(7), &opened);
  ASSERT_TRUE(page);
  EXPECT_FALSE(opened) << "no category frame for an unknown open type";
  // Comparing the whole list proves there was one request and no repeat over the 25 frames
  // OpenMain steps. With no category frame open, the request must come from the page itself.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/complete"});
  EXPECT_NE(bodies.back().find(R"("task_id":"craft-task")"), std::string::npos) << bodies.back();
  // In the complete request this field is a number: 0 here, and the gold price when the player
  // pays to finish early. In the craft request the field of the same name is true or false.
  EXPECT_NE(bodies.back().find(R"("is_use_gold":0)"), std::string::npos) << bodies.back();
}

TEST_F(CraftingCommanderTest, TheOtherTabButtonsOnlyToast) {
  auto page = OpenMain(C::UiModuleCraftingMain::CraftingOpenType::CommanderEquip);
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->button2);
  Tap(page->button3);
  // Two equal entries, one for each button. The list is compared whole, so a tap that gave no
  // toast or a second one would fail as well.
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(102780), ToLocalize(102780)}));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(CraftingCommanderTest, TheListStaysClearOfTheProgressBarUntilTheTaskEnds) {
  Ref<Zov::Scene::Ui::UiPageForZov> opened;
  {
    // The idle page and its frame live in their own block, so these handles are gone before the
    // main page is opened again with a task running.
    auto idle = OpenMain(C::UiModuleCraftingMain::CraftingOpenType::CommanderEquip, &opened);
    auto category = opened.As<C::UiCraftingCommanderEquipCategory>();
    ASSERT_TRUE(category);
    EXPECT_EQ(category->widgetRoot->bottomAnchor.absolute, 0);
    EXPECT_FALSE(idle->ProgressTimerFrame());
  }
  StartCraftingTask(kNow + 120);
  auto page = OpenMain(C::UiModuleCraftingMain::CraftingOpenType::CommanderEquip, &opened);
  auto category = opened.As<C::UiCraftingCommanderEquipCategory>();
  ASSERT_TRUE(category);
  auto bar = page->ProgressTimerFrame();
  ASSERT_TRUE(bar);
  EXPECT_GT(bar->GetWidgetHeight(), 0);
  // The list's bottom edge is raised by exactly the bar's height, so its last rows are not
  // covered. The height is read from the bar and not written as a number, so a new layout does not
  // break the test; the check that it is above 0 keeps the comparison from passing on an empty
  // bar.
  EXPECT_EQ(category->widgetRoot->bottomAnchor.absolute, bar->GetWidgetHeight());
  EXPECT_EQ(bar->labelProgressItem->text(), Zov::Text::Format(ToLocalize(102037), ToLocalize(100201)));

  // The task ends at kNow + 120, so this puts the clock 5 seconds past it. The frames stepped
  // afterwards give the countdown time to notice, close the bar and let the list down to 0 again.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 125));
  StepFrames(70);
  EXPECT_FALSE(page->ProgressTimerFrame()) << "the bar closes with its countdown";
  EXPECT_EQ(category->widgetRoot->bottomAnchor.absolute, 0);
}

// A crafting task the server says runs past the 32-bit count of seconds: the
// bar's range is held at the end of the range, never wrapped below its start.
TEST_F(CraftingCommanderTest, ABarOfATaskBeyondTheIntegerRangeKeepsARangeAboveItsStart) {
  // The end is 3,000,000,000 seconds ahead, over the int32 limit of 2,147,483,647. With the 60
  // seconds already passed the whole span is 3,000,000,060, which cut to 32 bits would be
  // -1,294,967,236, below the bar's value of 60.
  StartCraftingTask(kNow + 3'000'000'000);
  auto page = OpenMain(C::UiModuleCraftingMain::CraftingOpenType::CommanderEquip);
  ASSERT_TRUE(page);
  auto bar = page->ProgressTimerFrame();
  ASSERT_TRUE(bar && bar->progressbar);
  EXPECT_EQ(bar->progressbar->max(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(bar->progressbar->value(), 60);
}

// ---- the equipment list ----

TEST_F(CraftingCommanderTest, TabsListTheirRowsReversedUpToTheLevelCapWithTheLackMark) {
  Ref<Zov::Scene::Ui::UiPageForZov> opened;
  OpenMain(C::UiModuleCraftingMain::CraftingOpenType::CommanderEquip, &opened);
  auto category = opened.As<C::UiCraftingCommanderEquipCategory>();
  ASSERT_TRUE(category);
  EXPECT_EQ(Keys(category), (std::vector<int32_t>{23011001, 23010501, 23010101})) << "reverse table order";

  // The cap is inclusive: at 5 the level-5 sword stays and the level-10 one goes. At 0 even the
  // level-1 sword is above it, so the list is empty rather than unlimited.
  T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"5"}])", false);
  category->Refresh();
  EXPECT_EQ(Keys(category), (std::vector<int32_t>{23010501, 23010101}));
  T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"0"}])", false);
  category->Refresh();
  EXPECT_TRUE(Keys(category).empty());
  // The cap goes back to 10 before the tabs are tried, because the checks below count on all three
  // swords being listed again.
  T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"10"}])", false);

  // Tab 2 (helmets) has a piece without a recipe: listed, marked short.
  Tap(category->togglegroup->Toggles()[1]);
  EXPECT_EQ(Keys(category), std::vector<int32_t>{23020101});
  EXPECT_TRUE(Shown(category->VisibleEquips()[0]->widgetResourceLack));

  // A code that is no commander slot selects the first tab.
  category->ChangeTab(1601);
  // The helmet tab was selected just before, so index 0 here is a real change back and not the
  // state the page opened in.
  EXPECT_EQ(category->togglegroup->SelectIndex(), 0);
  EXPECT_EQ(Keys(category).size(), 3u);

  // With the materials at hand the level-1 sword loses its mark.
  Hold({{17010002, 2}, {17020001, 1}});
  // The stacks just sent match recipe 1 exactly: two units of code 1701 and one of 1702. They are
  // of grades 2 and 1, so a recipe's code is met by a stack above the first grade too.
  category->Refresh();
  const auto rows = category->VisibleEquips();
  ASSERT_EQ(rows.size(), 3u);
  // The list is reversed, so row 2 is the level-1 sword, row 1 the level-5 and row 0 the level-10
  // one. The level-5 sword is short of materials as well: its two slots want 2 units each of code
  // 1701 and only 2 are held.
  EXPECT_FALSE(Shown(rows[2]->widgetResourceLack));
  EXPECT_TRUE(Shown(rows[1]->widgetResourceLack)) << "the level-5 sword needs a piece to consume";

  // A tap on a row opens its production page.
  Tap(rows[2]);
  auto production = Zov::UI_::GetTopContent<C::UiCraftingProduction>();
  ASSERT_TRUE(production);
  EXPECT_TRUE(Shown(production->uiframeResourceCombine2));
}

// ---- the production page ----

TEST_F(CraftingCommanderTest, CostsFollowTheModuleAndTheTitaniumShortfall) {
  // Exactly the 1000 titanium the recipe costs, so the shortfall is 0 and the gold price holds
  // nothing but the time. That price is kept as the base for the later checks, which add only the
  // titanium part to it.
  Titanium(1000, 100000);
  Hold({{17010002, 2}, {17020001, 1}});
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ResultTitanium(), 1000);
  EXPECT_EQ(page->ResultTime(), 600);
  // Titanium exactly enough: the gold price is the time alone, and crafting is open.
  const int64_t timeOnly = page->CraftWithGoldPrice();
  EXPECT_FALSE(Grey(page->buttonProduct));
  EXPECT_FALSE(Grey(page->buttonGold));
  EXPECT_EQ(page->labelResourceValue->text(), "1,000/1,000");

  Titanium(400, 100000);
  // The shortfall is 1000 - 400 = 600, and 600 x 0.5 gives the 300. The page is not opened again:
  // it has to follow the new resource record by itself. The gold button stays open because gold
  // pays for the missing titanium, while the plain craft button turns grey.
  EXPECT_EQ(page->CraftWithGoldPrice(), timeOnly + 300) << "0.5 gold for each of the 600 titanium missing";
  EXPECT_TRUE(Grey(page->buttonProduct));
  EXPECT_FALSE(Grey(page->buttonGold));
  // The rate times the shortfall in single precision, then truncated: 0.7 x 10
  // titanium is 7 gold (in double it would fall just short, to 6).
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"10"},{"KEY":"GOLD_COST_PER_TITANIUM","VALUE":"0.7"},
          {"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},{"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"}])",
      false));
  // The shortfall is now 1000 - 990 = 10. Sending the resources also makes the open page work out
  // its price again, this time with the rate just loaded.
  Titanium(990, 100000);
  EXPECT_EQ(page->CraftWithGoldPrice(), timeOnly + 7);

  // A module of value 100 halves the titanium, truncated.
  T::Manager::module_crafting.LoadTable(R"([{"KEY":"crafting_01","VALUE":100,"MAKE_TIME":50}])", false);
  T::Manager::item_combine.LoadTable(
      R"([{"KEY":1,"RESULT":23010101,"R5":1001,"TIME":600,"COMBINE1":1701,"NUM1":2,"COMBINE2":1702,"NUM2":1}])", false);
  auto halved = OpenProduction(23010101);
  // The bonuses divide, they do not subtract: 1001 / (1 + 100/100) is 500.5, cut to 500, and 600 /
  // (1 + 50/100) is 400 seconds. The odd cost of 1001 is there to tell cutting off from rounding
  // up.
  EXPECT_EQ(halved->ResultTitanium(), 500);
  EXPECT_EQ(halved->ResultTime(), 400);
}

// A tier tab previews that grade: its name, and the piece's skills (at most
// four rows) with their value at the grade in the grade's colour; the rows
// past the piece's skills stay hidden.
TEST_F(CraftingCommanderTest, ATierTabShowsTheSkillsAtItsGradeInItsColour) {
  // VALUE names the column of the value table a skill reads, A1 or S1. The third row belongs to
  // the helmet and must not show on the sword's page, which is why only two of the four rows are
  // expected.
  ASSERT_TRUE(T::Manager::skill_equip.LoadTable(
      R"([{"KEY":1,"ITEM_KEY":23010101,"ITEM_STEP":0,"VALUE":"A1","_DESC1":100200},
          {"KEY":2,"ITEM_KEY":23010101,"ITEM_STEP":0,"VALUE":"S1","_DESC1":100201},
          {"KEY":3,"ITEM_KEY":23020101,"ITEM_STEP":0,"VALUE":"A1","_DESC1":100203}])",
      false));
  // The last digit of the key is the grade. Tab 3 is grade 4 and reads row 1004, giving 6 and 40;
  // tab 0 reads row 1001 and tab 5 row 1006.
  ASSERT_TRUE(T::Manager::skill_equip_value.LoadTable(
      R"([{"KEY":1001,"A1":1.5,"S1":10},{"KEY":1004,"A1":6,"S1":40},{"KEY":1006,"A1":9,"S1":60}])", false));
  Titanium(5000);
  Hold({{17010002, 2}, {17020001, 1}});
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->widgetEffect.size(), 4u);
  const auto& toggles = page->togglegroupTier->Toggles();
  ASSERT_EQ(toggles.size(), 6u);
  struct Case {
    int tab;
    std::vector<std::string> values;
  };
  for (const auto& c : std::vector<Case>{{3, {"6", "40"}}, {0, {"1.5", "10"}}, {5, {"9", "60"}}}) {
    SCOPED_TRACE(c.tab);
    Tap(toggles[static_cast<size_t>(c.tab)]);
    EXPECT_EQ(page->togglegroupTier->SelectIndex(), c.tab);
    // The six grade names have consecutive text ids, so tab 3 expects 101498. The tabs count from
    // 0 but grades from 1, hence the + 1 for the colour below.
    EXPECT_EQ(page->labelGrade->text(), ToLocalize(101495 + c.tab));
    const Engine::Color colour = Zov::Scene::Ui::Extension::GetGradeColor(c.tab + 1);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown(page->widgetEffect[i]), i < 2) << "row " << i;
      // Each case lists only two values, so going on for rows 2 and 3 would read past the end of
      // the vector.
      if (i >= 2) continue;
      EXPECT_EQ(page->labelEquipmentEffect[i]->text(), ToLocalize(i == 0 ? 100200 : 100201));
      EXPECT_EQ(page->labelEquipmentEffectValue[i]->text(), c.values[i]);
      EXPECT_EQ(page->labelEquipmentEffectValue[i]->color.r, colour.r);
      EXPECT_EQ(page->labelEquipmentEffectValue[i]->color.g, colour.g);
      EXPECT_EQ(page->labelEquipmentEffectValue[i]->color.b, colour.b);
    }
  }
}

// A module bonus from the table near -100 percent makes the crafting time pass
// the 32-bit range: it is held at the end of the range, never wrapped to a
// negative time or a negative gold price.
TEST_F(CraftingCommanderTest, ATimeBeyondTheIntegerRangeIsHeldAtItsEnd) {
  Titanium(1000, 100000);
  Hold({{17010002, 2}, {17020001, 1}});
  // A bonus of -99 percent leaves a divisor of 0.01, so the 2,000,000,000 seconds loaded below
  // become about 200,000,000,000, far over the int32 limit of 2,147,483,647.
  T::Manager::module_crafting.LoadTable(R"([{"KEY":"crafting_01","VALUE":0,"MAKE_TIME":-99}])", false);
  T::Manager::item_combine.LoadTable(
      R"([{"KEY":1,"RESULT":23010101,"R5":1000,"TIME":2000000000,"COMBINE1":1701,"NUM1":2,"COMBINE2":1702,"NUM2":1}])", false);
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ResultTime(), std::numeric_limits<int32_t>::max());
  // The number alone could be right while the text is formatted from a wrapped value, so the label
  // is searched for a minus sign too.
  EXPECT_EQ(page->labelProductTime->text().find('-'), std::string::npos) << page->labelProductTime->text();
}

// Titanium is plentiful here, so the missing material alone accounts for the result. Unlike a
// titanium shortfall it closes both buttons, since gold does not stand in for a material. The
// chances read 0.00% and the tab rests on the last grade, index 5.
TEST_F(CraftingCommanderTest, AMaterialNotHeldGivesNoChanceOnTheHighestTab) {
  Titanium(5000);
  Hold({{17010002, 2}});  // nothing of code 1702
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  for (auto* tier : {&page->labelTier1, &page->labelTier3, &page->labelTier6}) {
    ASSERT_FALSE(tier->empty());
    EXPECT_EQ((*tier)[0]->text(), "0.00%");
  }
  EXPECT_EQ(page->togglegroupTier->SelectIndex(), 5);
  EXPECT_TRUE(Grey(page->buttonProduct));
  EXPECT_TRUE(Grey(page->buttonGold));
}

// Grey is a look only on the craft buttons: short of titanium the grey
// product button still sends the craft, and the server answers it.
TEST_F(CraftingCommanderTest, AGreyProductButtonStillSendsTheCraft) {
  Titanium(400, 100000);
  Hold({{17010002, 2}, {17020001, 1}});
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Grey(page->buttonProduct));
  TakeCalls();
  Tap(page->buttonProduct);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  // The keys go out in slot order, the material for COMBINE1 first and the one for COMBINE2
  // second.
  EXPECT_NE(bodies.back().find(R"("material_item_keys":[17010002,17020001])"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_use_gold":false)"), std::string::npos) << bodies.back();
}

// While the module's one crafting runs: the speed-up bar stands in for the
// craft bar, the finish-now price follows the remaining time each second and
// is taken again at the tap, a confirmed finish sends the task with that
// price, speed-up opens its popup for the task, and the page closes at the end.
TEST_F(CraftingCommanderTest, ARunningCraftingIsFinishedAtTheTapsPriceAndThePageClosesAtItsEnd) {
  // One gold a second of the remaining time.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"10"},{"KEY":"GOLD_COST_PER_TITANIUM","VALUE":"0.5"},
          {"KEY":"GOLD_COST_PER_MINUTE","VALUE":"1"},
          {"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},{"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"}])",
      false));
  Titanium(5000, 100000);
  Hold({{17010002, 2}, {17020001, 1}});
  // The task must be running before the page opens, since the checks that follow expect the
  // speed-up layout straight away. From its start 60 seconds ago to its end it spans 1260 seconds.
  StartCraftingTask(kNow + 1200);
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetBottomAcc));
  EXPECT_FALSE(Shown(page->widgetBottomCreate));
  EXPECT_FALSE(Shown(page->widgetTitanium));
  EXPECT_TRUE(Shown(page->progressbar));
  // Titanium and materials would be enough here, so the grey comes from the running crafting
  // alone: the module takes one at a time.
  EXPECT_TRUE(Grey(page->buttonProduct));
  EXPECT_TRUE(Grey(page->buttonGold));
  EXPECT_FALSE(Grey(page->buttonImmediate));
  EXPECT_EQ(page->labelProgressItem->text(), Zov::Text::Format(ToLocalize(102037), ToLocalize(100201)));
  // The frames stepped move the clock on a little: the price is read within
  // a few seconds of the time synced.
  const auto gold = [](const Ref<Widgets::Label>& label) {
    // Only the digits are kept, so a price written with a thousands comma, 1,200, reads as 1200. A
    // label without digits gives -1, which fails the comparison instead of making stoi throw.
    std::string digits;
    for (char ch : label->text()) {
      if (ch >= '0' && ch <= '9') digits += ch;
    }
    return digits.empty() ? -1 : std::stoi(digits);
  };
  EXPECT_NEAR(gold(page->labelImmediateValue), 1200, 3) << page->labelImmediateValue->text();

  // 300 of the 1200 seconds have gone, so at one gold a second the price falls to 900. The bar
  // counts from the task's start, 60 seconds before kNow, and so stands at 360.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 300));
  StepFrames(70);
  EXPECT_NEAR(gold(page->labelImmediateValue), 900, 3) << "the price follows the remaining time";
  EXPECT_NEAR(page->progressbar->value(), 360, 3) << "seconds passed since the start";

  // Speed-up opens the popup for the task; holding no speed-up item, it
  // hands over to the popup of where such items are had.
  Tap(page->buttonAcc);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTime>() ||
              Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
  // The speed-up popup is cleared away before the finish-now button is tried, so that what is
  // found and tapped next belongs to that button.
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  TakeCalls();
  Tap(page->buttonImmediate);
  auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box && box->IsOpened());
  StepFrames(25);
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/complete"});
  EXPECT_NE(bodies.back().find(R"("task_id":"craft-task")"), std::string::npos) << bodies.back();
  const auto paid = bodies.back().find(R"("is_use_gold":)");
  ASSERT_NE(paid, std::string::npos) << bodies.back();
  // The 14 is the length of "is_use_gold": with its quotes and colon, so the text left over begins
  // with the price, and stoi stops at the first character that is no digit. A price kept from the
  // opening would be near 1200 and fail.
  EXPECT_NEAR(std::stoi(bodies.back().substr(paid + 14)), 900, 3) << "the price at the tap, not at the opening";
  StepFrames(25);

  // The finish request does not close the page in this test; the end of the countdown does. The
  // clock is set 5 seconds past the task's end and frames are stepped so the page can see it.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 1205));
  StepFrames(70);
  EXPECT_FALSE(page->IsOpened());
}

// A craft the server refuses leaves the page as it was: no way back to the
// main screen, the choice kept for another try.
TEST_F(CraftingCommanderTest, ARefusedCraftKeepsThePageAndItsChoice) {
  Titanium(5000);
  Hold({{17010002, 2}, {17020001, 1}});
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  // Sets the reply for this path: a status other than 0 means the server refuses. The request
  // itself still goes out and is checked below; what must not follow is the return to the main
  // screen, which a granted craft brings once.
  answers["/api/user/station/crafting/equip"] = R"({"status":1})";
  TakeCalls();
  Tap(page->buttonProduct);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  EXPECT_EQ(ui->mainPageOpened, 0);
  EXPECT_TRUE(page->IsOpened());
  EXPECT_EQ(page->GetSelectMaterialList(), (std::vector<int32_t>{17010002, 17020001}));
}

// The first material is of grade 5 and the result of level 1, the combination that brings up the
// question. The craft must wait for the Yes, so the calls are checked both before the box is
// closed and after. The main screen is opened once, and only when the craft is accepted.
TEST_F(CraftingCommanderTest, AHighGradeMaterialAsksFirstThenTheRequestGoesOutAndTheMainScreenReturns) {
  Titanium(5000);
  Hold({{17010005, 2}, {17020001, 1}});
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetSelectMaterialList(), (std::vector<int32_t>{17010005, 17020001}));
  // The chances of all the grades have to share out a full 100 percent. The small tolerance is for
  // float sums.
  float total = 0;
  for (float chance : page->CraftingCalcResult().PercentGrade) total += chance;
  EXPECT_NEAR(total, 100.0f, 0.01f) << "held materials give real chances";
  TakeCalls();
  Tap(page->buttonProduct);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(104642)});
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the answer";
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  const std::string body = bodies.back();
  EXPECT_NE(body.find(R"("module_id":"craft")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("craft_item_key":23010101)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("equip_item_key":"")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("material_item_keys":[17010005,17020001])"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("is_use_gold":false)"), std::string::npos) << body;
  EXPECT_EQ(ui->mainPageOpened, 1);
}

// Recipe 3 has NEED_EQUIP 0. That only drops the question about the consumed piece: the pick
// button is still shown, the craft button is grey until a piece is chosen, and the chosen id
// travels in the request. Its materials, of grades 4 and 2, bring up no question either.
TEST_F(CraftingCommanderTest, AHigherLevelWithoutANeededPieceSendsAtOnceWithTheChosenPiece) {
  Titanium(9000);
  Hold({{17010004, 1}, {17020002, 1}});
  Equips({{"e5", 23010501, 3}});
  auto page = OpenProduction(23011001);
  ASSERT_TRUE(page);
  auto combine = page->uiframeResourceCombine2;
  EXPECT_TRUE(Shown(combine->buttonCunsumeEquipItem));
  EXPECT_TRUE(Shown(combine->spriteAdd));
  EXPECT_TRUE(Grey(page->buttonProduct)) << "no piece chosen yet";

  // The pick popup asks for level 5 or 10 pieces.
  Tap(combine->buttonCunsumeEquipItem);
  auto pick = Zov::UI_::GetPopUp<C::UiPopupCraftingPickEquip>();
  ASSERT_TRUE(pick);
  // The two numbers are the level the piece must have and the level of the result: a level-10
  // sword takes a level-5 piece, just as a level-5 sword takes a level-1 one.
  EXPECT_EQ(pick->labelNeedDesc->text(), Zov::Text::Format(ToLocalize(102693), 5, 10));
  ASSERT_EQ(pick->ShownIds(), std::vector<std::string>{"e5"});
  Tap(pick->ShownIcons()[0]);
  // One tap on a free piece both chooses it and closes the popup. The add mark on the slot then
  // goes, since the slot is filled.
  EXPECT_FALSE(pick->IsOpened());
  EXPECT_EQ(page->GetSelectEquipId(), "e5");
  EXPECT_FALSE(Shown(combine->spriteAdd));

  TakeCalls();
  Tap(page->buttonProduct);
  EXPECT_TRUE(ui->BoxMessages().empty()) << "no consumed piece to confirm";
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
  EXPECT_NE(bodies.back().find(R"("equip_item_key":"e5")"), std::string::npos) << bodies.back();
}

// Above level 1 the consumed piece is asked about, named in its grade's
// colour, and a high-grade material is not asked about at all; No sends
// nothing, Yes sends the piece with the materials.
TEST_F(CraftingCommanderTest, TheConsumedPieceIsAskedAboutInItsGradesColourAndHighGradesAreNotAskedAboveLevelOne) {
  Titanium(5000);
  Equips({{"e1", 23010101, 2}});
  Hold({{17010005, 4}});  // grade 5 covers both slots of code 1701
  auto page = OpenProduction(23010501);
  ASSERT_TRUE(page);
  auto combine = page->uiframeResourceCombine2;
  // Each slot needs 2 units and the stack holds 4, so it serves both and its key stands twice in
  // the list. The request below must carry it twice as well, one entry for each slot.
  ASSERT_EQ(combine->SelectMaterial(), (std::vector<int32_t>{17010005, 17010005}));
  Tap(combine->buttonCunsumeEquipItem);
  auto pick = Zov::UI_::GetPopUp<C::UiPopupCraftingPickEquip>();
  ASSERT_TRUE(pick);
  ASSERT_EQ(pick->ShownIds(), std::vector<std::string>{"e1"});
  Tap(pick->ShownIcons()[0]);
  ASSERT_EQ(page->GetSelectEquipId(), "e1");

  // The colour is matched as any six hex digits between brackets and ended by [-], so the test
  // does not depend on the exact shade. The name goes into the pattern as it is, so it must hold
  // no characters special to a regex. regex_match compares the whole message, not a part of it.
  const std::regex asked("The equipment \\[[0-9A-F]{6}\\]Lv\\.1 " + ToLocalize(100201) +
                         "\\[-\\] will be consumed\\. Craft\\?");
  // No comes first on purpose: the second round taps craft again without choosing anew, so it
  // passes only if the piece and the materials survive a No. The box messages pile up over the
  // rounds, so they are counted against the number before the tap.
  for (const Result answer : {Result::No, Result::Yes}) {
    TakeCalls();
    const size_t boxes = ui->BoxMessages().size();
    Tap(page->buttonProduct);
    ASSERT_EQ(ui->BoxMessages().size(), boxes + 1) << "one question, not the high-grade one";
    EXPECT_TRUE(std::regex_match(ui->BoxMessages().back(), asked)) << ui->BoxMessages().back();
    ui->CloseLast(answer);
    Settle();
    if (answer == Result::No) {
      EXPECT_TRUE(TakeCalls().empty());
      continue;
    }
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/crafting/equip"});
    EXPECT_NE(bodies.back().find(R"("equip_item_key":"e1")"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("material_item_keys":[17010005,17010005])"), std::string::npos) << bodies.back();
  }
}

// A piece the commander wears is taken off before it is consumed: the
// question first, then the unequip call with the piece's code and id. Only
// its success chooses the piece and closes the popup; No, or a refused call,
// leaves the popup open and the choice as it was.
TEST_F(CraftingCommanderTest, AWornPieceIsTakenOffAfterAYesBeforeItIsChosen) {
  Titanium(9000);
  Hold({{17010004, 1}, {17020002, 1}});
  Equips({{"e5", 23010501, 3}});
  Zov::X::Dict<std::string> worn;
  // The worn pieces are keyed by the item code as text, here 2301 for the sword, and not by the
  // full item key. The same code has to come back as equip_code in the unequip request.
  worn["2301"] = "e5";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(worn)});
  StepFrames(2);
  auto page = OpenProduction(23011001);
  ASSERT_TRUE(page);
  auto combine = page->uiframeResourceCombine2;
  const std::string path = "/api/commander/equip/un_equip";
  struct Case {
    Result answer;
    const char* reply;  // none: no call is expected
    bool chosen;
  };
  // The order matters: the No and the refused call leave the popup open and nothing chosen, so the
  // next case starts from the same state. The success closes the popup and therefore comes last.
  const Case cases[] = {{Result::No, nullptr, false},
                        {Result::Yes, R"({"status":1})", false},
                        {Result::Yes, R"({"status":0,"commander_equip_info":{},
                                          "released_equip_item":{"id":"e5","item_key":23010501,"grade":3}})",
                         true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply ? c.reply : "No");
    auto pick = Zov::UI_::GetPopUp<C::UiPopupCraftingPickEquip>();
    // The popup is opened only when it is not open already. After the first two cases it must
    // still be there, so the slot is tapped just once, in the first round.
    if (!pick || !pick->IsOpened()) {
      Tap(combine->buttonCunsumeEquipItem);
      pick = Zov::UI_::GetPopUp<C::UiPopupCraftingPickEquip>();
    }
    ASSERT_TRUE(pick && pick->IsOpened());
    ASSERT_EQ(pick->ShownIds(), std::vector<std::string>{"e5"});
    if (c.reply) answers[path] = c.reply;
    TakeCalls();
    const size_t boxes = ui->BoxMessages().size();
    Tap(pick->ShownIcons()[0]);
    ASSERT_EQ(ui->BoxMessages().size(), boxes + 1);
    EXPECT_EQ(ui->BoxMessages().back(), ToLocalize(100724));
    ui->CloseLast(c.answer);
    Settle();
    if (c.reply) {
      ASSERT_EQ(TakeCalls(), std::vector<std::string>{path});
      EXPECT_NE(bodies.back().find(R"("equip_code":"2301")"), std::string::npos) << bodies.back();
      EXPECT_NE(bodies.back().find(R"("equip_id":"e5")"), std::string::npos) << bodies.back();
    } else {
      EXPECT_TRUE(TakeCalls().empty());
    }
    EXPECT_EQ(pick->IsOpened(), !c.chosen);
    EXPECT_EQ(page->GetSelectEquipId(), c.chosen ? "e5" : "");
  }
}

// ---- choosing materials ----

TEST_F(CraftingCommanderTest, OneStackServesOneSlotAndAShortSlotShowsTheCodesFirstRow) {
  Titanium(5000);
  Equips({{"e1", 23010101, 2}});
  // Two slots of code 1701 needing 2 each: the grade-4 stack covers one.
  Hold({{17010004, 3}, {17010002, 2}});
  auto page = OpenProduction(23010501);
  ASSERT_TRUE(page);
  auto combine = page->uiframeResourceCombine2;
  // The highest grade is taken first. The first slot uses 2 of the 3 units of grade 4; the 1 left
  // does not cover the 2 the second slot needs, and units of two grades are not mixed, so that
  // slot falls to grade 2.
  EXPECT_EQ(combine->SelectMaterial(), (std::vector<int32_t>{17010004, 17010002}));
  // The label shows the whole stack held against the need, 3/2, not what is left after other slots
  // have taken their share.
  EXPECT_EQ(combine->labelMaterialItem[0]->text(), "3/2");

  // With grade 2 emptied no stack can fill the second slot. It then shows the code's first row,
  // grade 1, as 0/2, although one unit of grade 4 is still unused. SetContent is called by hand to
  // make the choice run again on the new stacks.
  Hold({{17010004, 3}, {17010002, 0}});
  combine->SetContent(T::Manager::item_base.GetItem(23010501), nullptr, nullptr);
  EXPECT_EQ(combine->SelectMaterial(), (std::vector<int32_t>{17010004, 17010001})) << "the code's first row";
  EXPECT_EQ(combine->labelMaterialItem[1]->text(), "0/2");

  // The consumed piece asks its confirmation, coloured by its grade.
  Tap(combine->buttonCunsumeEquipItem);
  auto pick = Zov::UI_::GetPopUp<C::UiPopupCraftingPickEquip>();
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->ShownIds(), std::vector<std::string>{"e1"}) << "level 1 for a level-5 result";
  Tap(pick->ShownIcons()[0]);
  TakeCalls();
  Tap(page->buttonProduct);
  ASSERT_EQ(ui->BoxMessages().size(), 1u);
  EXPECT_NE(ui->BoxMessages()[0].find("Lv.1"), std::string::npos) << ui->BoxMessages()[0];
  EXPECT_TRUE(TakeCalls().empty());
}

// A stack the server counts at the bottom of the int's range still loses the
// units the other slots take from it, held at the range's end rather than
// wrapping round to a stack that would cover them.
TEST_F(CraftingCommanderTest, AStackCountedAtTheBottomOfItsRangeGivesItsUnitsWithoutWrapping) {
  Titanium(5000);
  // Taking the 2 units of a slot from -2,147,483,648 would wrap to 2,147,483,646, a stack that
  // seems to cover everything. Held at the bottom of the range it stays short, as it should.
  Hold({{17010004, 3}, {17010001, std::numeric_limits<int32_t>::min()}});
  auto page = OpenProduction(23010501);
  ASSERT_TRUE(page);
  auto combine = page->uiframeResourceCombine2;
  ASSERT_EQ(combine->SelectMaterial(), (std::vector<int32_t>{17010004, 17010001})) << "the second slot is short";
  EXPECT_EQ(combine->labelMaterialItem[1]->text(), "-2147483648/2");
  // The first slot's pick popup counts the stack the second slot holds.
  Tap(combine->itemMaterial[0]);
  auto pick = Zov::UI_::GetPopUp<C::Popup::UiPopupCraftingPickMaterial>();
  ASSERT_TRUE(pick);
  ASSERT_FALSE(pick->VisibleItems().empty());
  // The rows run from grade 1 upwards, so index 3 is grade 4, the material the first slot already
  // has. Choosing it again must leave both slots and the second slot's count unchanged.
  Tap(pick->VisibleItems()[3]->itemMaterial);
  EXPECT_EQ(combine->SelectMaterial(), (std::vector<int32_t>{17010004, 17010001}));
  EXPECT_EQ(combine->labelMaterialItem[1]->text(), "-2147483648/2");
}

TEST_F(CraftingCommanderTest, ThePickPopupListsEveryGradeAndTakesOnlyAHeldOne) {
  Titanium(5000);
  Hold({{17010003, 5}, {17020001, 1}});
  auto page = OpenProduction(23010101);
  ASSERT_TRUE(page);
  auto combine = page->uiframeResourceCombine2;
  EXPECT_FALSE(Shown(combine->buttonCunsumeEquipItem)) << "a level-1 result consumes no piece";
  EXPECT_FALSE(Shown(combine->spriteAdd));
  Tap(combine->itemMaterial[0]);
  auto pick = Zov::UI_::GetPopUp<C::Popup::UiPopupCraftingPickMaterial>();
  ASSERT_TRUE(pick);
  EXPECT_TRUE(Shown(combine->widgetItemSlotSelected[0]));
  std::vector<int32_t> listed;
  for (const auto& row : pick->VisibleItems()) listed.push_back(row->ItemKey());
  // All six grades of the code are listed in ascending order, although only grade 3 is held. The
  // checks below rely on this order: index 5 is grade 6 and index 2 is grade 3.
  EXPECT_EQ(listed, (std::vector<int32_t>{17010001, 17010002, 17010003, 17010004, 17010005, 17010006}));

  // A tap on a grade that is not held is ignored: the popup stays open and the slot keeps its
  // grade 3. Tapping the held one afterwards closes the popup, even though it was already chosen.
  Tap(pick->VisibleItems()[5]->itemMaterial);  // grade 6, not held
  EXPECT_TRUE(pick->IsOpened());
  EXPECT_EQ(combine->SelectMaterial()[0], 17010003);

  Tap(pick->VisibleItems()[2]->itemMaterial);
  EXPECT_FALSE(pick->IsOpened());
  EXPECT_FALSE(Shown(combine->widgetItemSlotSelected[0])) << "the highlight goes with the popup";
}


// ---- the results ----

TEST_F(CraftingCommanderTest, TheResultSharesFromGradeThreeAndRefusesAPieceAboveTheCommandersLevel) {
  using Complete = C::Popup::UiPopupCraftingComplete;
  struct Case {
    int32_t grade;
    bool share;
  };
  // Grades 2 and 3 sit on either side of the limit for the share button; 1 and 6 are the ends of
  // the range.
  for (const auto& c : std::vector<Case>{{1, false}, {2, false}, {3, true}, {6, true}}) {
    auto popup = OpenPopup<Complete>();
    ASSERT_TRUE(popup);
    P::EquipItem piece;
    piece.id = "new-" + std::to_string(c.grade);
    piece.item_key = 23010501;
    piece.grade = c.grade;
    // This entry point takes the piece as JSON text, while SetContent further down takes the
    // record itself. Both are used so that each way of filling the popup is covered.
    popup->SetQueueContent(Zov::X::XJsonParser::ToJson(piece));
    StepFrames(2);
    EXPECT_EQ(Shown(popup->buttonShare), c.share) << "grade " << c.grade;
    EXPECT_EQ(popup->labelLevel->text(), "Lv.5");
    popup->Close();
    StepFrames(2);
  }
  // The level-5 piece on a commander below level 5: a toast, no call.
  auto popup = OpenPopup<Complete>();
  P::EquipItem piece;
  piece.id = "new";
  piece.item_key = 23010501;
  piece.grade = 3;
  popup->SetContent(piece);
  TakeCalls();
  // No commander record is sent in this test, while the piece is of level 5. The level check has
  // to stop the tap by itself, before any request; the test of equipping sends a level-10
  // commander to get past it.
  Tap(popup->buttonEquip);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Complete::kTextLevelShort)});
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

// In a guild the share asks for the audience: everybody or the guild, and a
// closed box shares nothing; without a guild the piece is shared at once.
TEST_F(CraftingCommanderTest, TheResultIsSharedWithTheAudienceTheBoxGives) {
  using Complete = C::Popup::UiPopupCraftingComplete;
  using Share = Zov::Scene::Ui::Content::Popup::UiPopupShare;
  auto popup = OpenPopup<Complete>();
  ASSERT_TRUE(popup);
  P::EquipItem piece;
  piece.id = "shared-1";
  piece.item_key = 23010501;
  piece.grade = 3;
  popup->SetContent(piece);
  StepFrames(2);
  // A case without choose expects no box at all, and a case without a guild flag expects no
  // request. One popup serves all four cases, so sharing must neither close it nor disable its
  // button.
  struct Case {
    const char* what;
    bool inGuild;
    std::function<Ref<DevKit_::Button_::ElementButton>(Share&)> choose;  // none: no box
    const char* guild;                                                   // the request's guild flag, or none sent
  };
  const Case cases[] = {
      {"everybody", true, [](Share& s) { return s.buttonShareAll; }, R"("guild":0)"},
      {"the guild", true, [](Share& s) { return s.buttonShareGuild; }, R"("guild":1)"},
      {"closed", true, [](Share& s) { return s.buttonClose; }, nullptr},
      {"no guild", false, nullptr, R"("guild":0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first number is the guild's id, and 0 stands for being in none. It is sent anew in every
    // round, so the last case leaves the guild the others were in.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(c.inGuild ? 7 : 0, 1)});
    TakeCalls();
    Tap(popup->buttonShare);
    StepFrames(25);
    auto box = Zov::UI_::GetPopUp<Share>();
    // The box must appear exactly when the case has a button to choose in it, so this one line
    // covers both the guild cases and the one without a guild.
    EXPECT_EQ(static_cast<bool>(box && box->IsOpened()), static_cast<bool>(c.choose));
    if (c.choose) {
      ASSERT_TRUE(box);
      Tap(c.choose(*box.Get()));
      StepFrames(25);
    }
    Settle();
    const auto sent = TakeCalls();
    if (!c.guild) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent, std::vector<std::string>{"/api/user/share/equip"});
    EXPECT_NE(bodies.back().find(c.guild), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find("shared-1"), std::string::npos) << bodies.back();
  }
}

// Equipping the result: at once on a free slot (then its toast and the popup
// closes), after a Yes over a piece already worn; No sends nothing.
TEST_F(CraftingCommanderTest, TheResultIsEquippedAtOnceOrAfterAYesOverTheWornPiece) {
  using Complete = C::Popup::UiPopupCraftingComplete;
  auto commander = std::make_shared<P::Commander>();
  // Above the piece's level of 5, so the level check lets every case through and only the worn
  // piece decides what happens.
  commander->level = 10;
  Zov::Data::Manager::UpdateSourceData({commander});
  P::EquipItem piece;
  piece.id = "new-7";
  piece.item_key = 23010501;
  piece.grade = 2;
  struct Case {
    const char* worn;  // the piece worn in the slot, or none
    // Without an answer the case expects no question to be asked, which is not the same as a
    // question answered with No.
    std::optional<Zov::Scene::Ui::Result> answer;
    bool sent;
  };
  const Case cases[] = {{nullptr, std::nullopt, true},
                        {"old-1", Zov::Scene::Ui::Result::No, false},
                        {"old-1", Zov::Scene::Ui::Result::Yes, true}};
  // Read from the table row, so the expected toast follows whatever name the row gives; this
  // sword's row sets no name of its own.
  const std::string name = T::Manager::item_base.GetItem(23010501)->NAME();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.worn ? c.worn : "free");
    Zov::X::Dict<std::string> worn;
    if (c.worn) worn["2301"] = c.worn;
    // Sent in every round, also when empty, so each case states for itself whether the slot is
    // free.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(worn)});
    auto popup = OpenPopup<Complete>();
    ASSERT_TRUE(popup);
    popup->SetContent(piece);
    StepFrames(2);
    TakeCalls();
    ui->toasts.clear();
    ui->boxes.clear();
    Tap(popup->buttonEquip);
    EXPECT_EQ(ui->boxes.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(ui->boxes.back().message, ToLocalize(102126));
      ui->CloseLast(*c.answer);
    }
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), c.sent ? std::vector<std::string>{"/api/commander/equip/equip"} : std::vector<std::string>{});
    EXPECT_EQ(ui->toasts, c.sent ? std::vector<std::string>{Zov::Text::Format(ToLocalize(100637), name)}
                                 : std::vector<std::string>{});
    // The popup closes only when the piece was sent to be equipped. After a No it stays open, so
    // it is closed by hand below to give the next round a fresh one.
    EXPECT_EQ(popup->IsOpened(), !c.sent);
    if (popup->IsOpened()) popup->Close();
    StepFrames(2);
  }
}

// The material sources: each way closes the popup first, then goes to the
// manufacture or to the package store the table's shortcut row names.
TEST_F(CraftingCommanderTest, TheMaterialSourcesCloseThenGoWhereTheyName) {
  using Move = C::Popup::UiPopupCraftingMove;
  // The 7 is the parameter expected behind the package store's node in the second case, which
  // shows that the target is read from this row and not fixed in the code.
  ASSERT_TRUE(T::Manager::shortcut_base.LoadTable(R"([{"KEY":3004604,"PARAMETER1":"7"}])", false));
  auto& local = Zov::Data::Local::LocalSeamsOf();
  std::vector<std::string> runs;
  local.RunShortcutNode = [&runs](const std::string& node, bool, std::function<void()>) { runs.push_back(node); };
  local.RunShortcutNodeSetTo = [&runs](const std::string& node, const std::string& value) {
    runs.push_back(node + " " + value);
  };
  struct Case {
    std::function<Ref<Widgets::Button>(Move&)> button;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {[](Move& m) { return m.buttonMoveModuleManufacture; }, {Move::kNodeManufacture}},
      {[](Move& m) { return m.buttonMoveResourcePackage; }, {std::string(Move::kNodePackageStore) + " 7"}},
      {[](Move& m) { return m.buttonConfirm; }, {}},
  };
  for (const auto& c : cases) {
    runs.clear();
    auto popup = OpenPopup<Move>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101671));
    Tap(c.button(*popup.Get()));
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(runs, c.runs);
  }
  // The two functions hold a reference to runs, which ends with this test, while the seams object
  // lives on. They are taken out so that no later test can call them.
  local.RunShortcutNode = nullptr;
  local.RunShortcutNodeSetTo = nullptr;
  // TearDown does not clear this table, so the row is removed here.
  T::Manager::shortcut_base.dicData.Clear();
}

TEST_F(CraftingCommanderTest, ASharedKeyThatIsNoNumberShowsAnEmptyShortenedPopup) {
  using Info = C::Popup::UiPopupCraftingItemInfo;
  auto popup = OpenPopup<Info>();
  ASSERT_TRUE(popup);
  // The height is taken before any content is set, because the popup shrinks when it hides the set
  // section. Both later checks measure from this first height.
  const int32_t full = popup->widgetRoot->height();
  popup->SetContent("sword", 3);
  StepFrames(2);
  EXPECT_TRUE(Shown(popup->widgetRoot));
  EXPECT_EQ(popup->labelEquipName->text(), "");
  EXPECT_EQ(popup->labelEquipLevel->text(), "");
  EXPECT_FALSE(Shown(popup->widgetSetInformation));
  for (const auto& row : popup->widgetSkill) EXPECT_FALSE(Shown(row));
  // Hiding the set section must also take its height off the popup, not leave a gap.
  EXPECT_EQ(popup->widgetRoot->height(), full - popup->widgetSetInformation->height());
  // The same popup then gets a valid key, which shows that the failed one left nothing behind. The
  // height must stay reduced by one section, not be reduced a second time.
  popup->SetContent("23010101", 2);
  EXPECT_EQ(popup->labelEquipName->text(), ToLocalize(100201));
  EXPECT_EQ(popup->widgetRoot->height(), full - popup->widgetSetInformation->height()) << "a commander piece has no set";
}

}  // namespace
}  // namespace CraftingCommanderTest
