// The dispatch page's layouts by target: a trade run (reward, bonus, time,
// cost and price marks), the harvest information of a resource target, and
// neither; the trade's store button and its shortfall box; and the captain
// list followed once the page's refresh has answered.
#include "dispatch_fixture.h"

#include "data/records/module_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_maintenance.h"
#include "screens/field/dispatch/ui_depart_empty_notice.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "ui/kit/element_button.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "data/records/commander_records.h"
#include "data/tables/store_tables.h"
#include "ui/kit/x/xui_button.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "core/ui/template_file.h"
#include "ui/framework/sprite_cache.h"
#include <cmath>
#include "ui/kit/x/xui_list_view.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "platform/widgets/panel.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/message_box.h"
#include "support/panel_rows.h"

namespace DispatchTest {
namespace {

// Fixture for the page as a whole. On top of the base set-up it loads one planet and one trade
// row, and it replaces the two shortcut seams with recorders, so a test reads which page a button
// asks for from a list of strings instead of opening that page.
class DepartLayoutTest : public DepartSettingTest {
 protected:
  void SetUp() override {
    DepartSettingTest::SetUp();
    ASSERT_TRUE(T::Manager::planet_etc.LoadTable(R"([{"KEY":"op_07","_NAME":300001,"X":70,"Y":80}])", false));
    // Row 5 is the one that Offer names in its trade_key, and its PLANET_KEY is the planet loaded
    // just above. TIME is in seconds: 3725 is 1 hour, 2 minutes and 5 seconds.
    ASSERT_TRUE(T::Manager::planet_trade.LoadTable(
        R"([{"KEY":5,"PLANET_KEY":"op_07","TIME":3725,"PRICE_R2":500,"REWARD_R1":900,"BONUS_ITEM":4001,"BONUS_ITEM_COUNT":2}])",
        false));
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "(" + value + ")");
    };
    // The values are joined with commas, so {"metal", "500"} is recorded as "node(metal,500)". A
    // single value gives the same form as the seam above, and a test cannot tell from the record
    // which of the two was used.
    local.RunShortcutNodeSetValues = [this](const std::string& node, const std::vector<std::string>& values) {
      std::string joined;
      for (const auto& v : values) joined += (joined.empty() ? "" : ",") + v;
      shortcuts.push_back(node + "(" + joined + ")");
    };
  }
  void TearDown() override {
    // Both lambdas hold this fixture's address and the seams outlive it, so they are taken out
    // before the fixture goes. The tables are shared by the tests as well. Clearing them here
    // rather than in the test bodies also covers a test that a failed assertion ends early.
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = nullptr;
    local.RunShortcutNodeSetValues = nullptr;
    T::Manager::planet_etc.dicData.Clear();
    T::Manager::planet_trade.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    DepartSettingTest::TearDown();
  }
  // An offer for trade row 5 with a cost of 500. The sign of change picks the price mark: below
  // zero down, above zero up, zero neither. The offer carries no resource name; the tests see
  // "metal" only while the trade row is there to supply it.
  static P::OccupationPlanetTradeInfo Offer(int32_t change, const std::string& tag = "ORE") {
    P::OccupationPlanetTradeInfo offer;
    offer.planet_key = "op_07";
    offer.trade_key = "5";
    offer.guild_short_name = tag;
    offer.entity_id = "op-1";
    offer.need_resource_info = std::make_shared<P::TradeResourceInfo>();
    offer.need_resource_info->cost = 500;
    offer.need_resource_info->change = change;
    return offer;
  }
  // Sets the metal the player holds by posting a resource record. It can be called again within a
  // test to change the amount, as the store test does when it goes from 200 to 800.
  static void Metal(int64_t amount) {
    auto resource = std::make_shared<P::Resource>();
    resource->metal.normal = amount;
    Post({resource});
  }
  template <class W>
  static bool On(const Ref<W>& widget) {
    // Asks for the state in the hierarchy, so a widget under a hidden parent counts as not shown
    // even if its own flag is set. A null reference also counts as not shown, so a false result
    // does not tell a hidden widget from one that was never bound.
    return widget && widget->sceneObject()->activeInHierarchy();
  }
  // The shortcuts run so far, oldest first, each as "node(values)". A test that compares the list
  // twice has to clear it in between.
  std::vector<std::string> shortcuts;
};

TEST_F(DepartLayoutTest, ATradeRunShowsItsOfferAndItsCostWithThePriceMark) {
  struct Case {
    int32_t change;
    bool down, up;
  };
  // One change below zero, one at zero and one above, so each mark is seen both shown and hidden.
  // The zero case also carries the guild tag with markup in it.
  for (const Case c : {Case{-3, true, false}, Case{0, false, false}, Case{4, false, true}}) {
    SCOPED_TRACE(c.change);
    Metal(200);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    page->SetTargetForOccupationPlanetTrade(Offer(c.change, c.change == 0 ? "[b]X" : "ORE"));
    StepFrames(2);
    ASSERT_TRUE(page->IsOpened());
    const auto& target = *page->target();
    // The offer has no coordinates. 70 and 80 are the X and Y of the planet row that its
    // planet_key leads to.
    EXPECT_EQ(target.position, (Engine::Vector2Int{70, 80}));
    EXPECT_EQ(target.TradeNeedResourceName(), "metal");
    EXPECT_EQ(target.TradeNeedResourceAmount(), 500);
    EXPECT_TRUE(On(page->WidgetTrade));
    EXPECT_FALSE(On(page->LabelBattlepowerOther));
    EXPECT_FALSE(On(page->LabelResourceMiningTime));
    EXPECT_TRUE(On(page->ButtonTrade));
    EXPECT_FALSE(On(page->ButtonActionPoint));
    EXPECT_FALSE(On(page->ButtonResource));
    EXPECT_EQ(On(page->IconPricedown), c.down);
    EXPECT_EQ(On(page->IconPriceup), c.up);
    EXPECT_EQ(page->SpriteNeedResourceIcon->spriteName, "icon_resource_metal");
    // This is the page's own label and not a copy. Its text has to be read into shown first,
    // because the formatter then writes 3725 seconds into the same label. Read afterwards, the
    // label would be compared with itself.
    auto expectedTime = Engine::Ref<Widgets::Label>(page->LabelTradeTime->label);
    const std::string shown = expectedTime->text();
    Zov::Scene::Ui::Extension::SetDHMSFromSeconds(expectedTime, 3725);
    EXPECT_EQ(shown, expectedTime->text());
    // Looks for the number anywhere in the text, so colour markup around the amount does not
    // matter here. The 200 metal held does not cover the cost in this test.
    EXPECT_NE(page->LabelNeedResource->label->text().find("500"), std::string::npos)
        << page->LabelNeedResource->label->text();
    // The guild tag is the players' text.
    if (c.change == 0) {
      // The raw tag must not reach the label, where "[b]" would be taken as markup instead of
      // being shown as letters.
      EXPECT_EQ(page->LabelTargetName->label->text().find("[b]X"), std::string::npos)
          << page->LabelTargetName->label->text();
    }
    // The next round opens the page again, so this one is closed first and given frames to finish
    // closing.
    page->Close();
    StepFrames(3);
  }
}

// Targets known by their data alone: their names and battle-limit keys.
TEST_F(DepartLayoutTest, ADataOnlyTargetIsNamedAndKeyedByItsData) {
  // The expected names are built with the same localisation call and the row's _NAME, so they hold
  // whatever text is loaded for that number.
  const std::string planet = ToLocalize(300001);
  struct Case {
    const char* name;
    TargetSetUp setUp;
    std::string shown, key;
    Action action;
  };
  const Case cases[] = {
      {"a free camp", [](const Ref<UiDepartSetting>& p) {
         p->SetTarget(Action::normal, "c-1", "Camp", {3, 4}, EntityType::free_camp, 0);
       }, "Camp", "FREE_CAMP", Action::normal},
      {"an empty cell", [](const Ref<UiDepartSetting>& p) { p->SetTargetForFieldOccupation({12, 40}); },
       "X 12 : Y 40", "FIELD_OCCUPATION", Action::occupation_emptyfield},
      {"a trade without a guild tag", [](const Ref<UiDepartSetting>& p) {
         // An empty tag must drop the brackets and the space along with it: the name is the
         // planet's alone, not "[] " and the planet. The next case, with "ORE", gives "[ORE] " in
         // front of the same name.
         p->SetTargetForOccupationPlanetTrade(Offer(0, ""));
       }, planet, "OCCUPATION_PLANET", Action::trade},
      {"a trade with a guild tag", [](const Ref<UiDepartSetting>& p) {
         p->SetTargetForOccupationPlanetTrade(Offer(0, "ORE"));
       }, "[ORE] " + planet, "OCCUPATION_PLANET", Action::trade},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = OpenWith(c.setUp);
    ASSERT_TRUE(page && page->IsOpened());
    // These checks read the target's data and the page's action, not its labels, so a failure here
    // points at the SetTarget calls and not at the drawing.
    EXPECT_EQ(page->target()->name, c.shown);
    EXPECT_EQ(page->target()->battleLimitKey, c.key);
    EXPECT_EQ(page->ActionType(), c.action);
    page->Close();
    StepFrames(3);
  }
}

// The page is reused from one trade to the next: an offer whose trade row is
// missing shows nothing of the reward, time and cost of the trade before it.
TEST_F(DepartLayoutTest, ATradeWithoutItsRowShowsNothingOfTheLastTrade) {
  Metal(200);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetTargetForOccupationPlanetTrade(Offer(0));
  StepFrames(2);
  // These two are assertions because the rest depends on them. If the first trade had not drawn
  // its reward and its metal icon, finding them absent later would prove nothing.
  ASSERT_TRUE(On(page->IconItemReward));
  ASSERT_EQ(page->SpriteNeedResourceIcon->spriteName, "icon_resource_metal");
  page->Close();
  StepFrames(3);

  auto offer = Offer(0);
  // Only row 5 is loaded, so key 6 finds no trade. The planet key still matches its row, which
  // leaves the trade row as the single thing missing.
  offer.trade_key = "6";
  page = OpenPage();
  ASSERT_TRUE(page);
  page->SetTargetForOccupationPlanetTrade(offer);
  StepFrames(2);
  ASSERT_TRUE(page->IsOpened());
  // The trade layout itself stays, since the target is still a trade. Only what comes from the row
  // is blank.
  EXPECT_TRUE(On(page->WidgetTrade));
  EXPECT_FALSE(On(page->IconItemReward));
  EXPECT_FALSE(On(page->IconItemBonus));
  EXPECT_EQ(page->LabelTradeTime->label->text(), "");
  EXPECT_EQ(page->SpriteNeedResourceIcon->spriteName, "");
  // Empty although the offer still carries its cost of 500: without the row there is no resource
  // to name, and the amount is not shown by itself.
  EXPECT_EQ(page->LabelNeedResource->label->text(), "");
}

TEST_F(DepartLayoutTest, ATradeShortOfItsCostOffersTheStoreForTheWholeAmount) {
  Metal(200);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetTargetForOccupationPlanetTrade(Offer(0));
  StepFrames(2);
  // The store button names the resource the trade asks for.
  Tap(page->ButtonTrade->button);
  // The button passes one value, the resource name. The amount is added only by the shortfall box
  // further down.
  EXPECT_EQ(shortcuts, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiResourceStore(metal)"});
  // Cleared so that the next comparison sees only what the box runs.
  shortcuts.clear();

  Formation(page, {{101, 3}});
  // Drops the calls made while the page opened and the formation was picked, so that the check
  // after the box sees only what the depart button sent.
  TakeCalls();
  Tap(page->ButtonDepart->button);
  // Gives the box time to come up before it is looked for and tapped.
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "no trade is sent short of its cost";
  // With 200 held against a cost of 500 the player is 300 short, yet the value passed is 500: the
  // store is asked for the whole cost, not for the difference.
  EXPECT_EQ(shortcuts, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiResourceStore(metal,500)"});
  // The page has to stay open with its formation, because the second departure below taps the same
  // button without picking ships again.
  EXPECT_TRUE(page->IsOpened());

  // With enough metal the trade goes out with its cost.
  Metal(800);
  Tap(page->ButtonDepart->button);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_planet_trade"});
  EXPECT_NE(LastBody().find(R"("need_resource_value":500)"), std::string::npos) << LastBody();
}

TEST_F(DepartLayoutTest, TheHarvestButtonNamesTheCargoOfAResourceTarget) {
  struct Case {
    const char* resource;
    int32_t caption;
    bool survivor;
  };
  // The two resources differ in the caption and in the survivor label, which is shown for the
  // wreck alone. The layout and the figure are the same for both.
  for (const Case c : {Case{"wrecked_ship", UiDepartSetting::kTextWreckCargo, true},
                       Case{"mineral", UiDepartSetting::kTextCargo, false}}) {
    SCOPED_TRACE(c.resource);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    // The resource type and the LOD reach the page only through this map. The map is passed by
    // address, so it has to live at least until the call returns.
    const std::map<std::string, std::string> facts{{"resource_type", c.resource}, {"lod", "3"}};
    page->SetTarget(std::string("rp-9"), "Field", {6, 6}, std::nullopt, EntityType::resource_planet, {},
                    std::string("resource_planet"), Action::normal, 0, "RESOURCE_PLANET", &facts);
    StepFrames(2);
    // 10 ships of load 100 over LOD 3.
    Formation(page, {{101, 10}});
    EXPECT_TRUE(On(page->ButtonResource));
    EXPECT_FALSE(On(page->ButtonActionPoint));
    EXPECT_FALSE(On(page->WidgetTrade));
    EXPECT_EQ(page->LabelStaticResource->label->text(), ToLocalize(c.caption));
    EXPECT_EQ(On(page->LabelStaticSurvivor), c.survivor);
    // 10 ships times 100 is a load of 1000, and 1000 / 3 is 333.33. The label shows the whole
    // number with the fraction dropped.
    EXPECT_EQ(page->LabelResource->label->text(), "333");
    page->Close();
    StepFrames(3);
  }
  // Neither a resource nor a cost: both buttons hidden.
  auto page = OpenOn(Action::normal, EntityType::station, {2, 2});
  ASSERT_TRUE(page);
  EXPECT_FALSE(On(page->ButtonResource));
  EXPECT_FALSE(On(page->ButtonActionPoint));
}

TEST_F(DepartLayoutTest, TheBuffAndShipCountButtonsOpenTheStationBuffsOfADispatch) {
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  // Both taps go to the same open page and the record keeps their order, so the first entry
  // belongs to the buff button and the second to the ship count.
  Tap(page->ButtonBuff->button);
  Tap(page->ButtonShipCount->button);
  // Slots: kind, list by member name, unfold as 1/0 (the node reads a "true"
  // list as the normal one and any "1" third slot as unfolded).
  EXPECT_EQ(shortcuts, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiStationBuff(0,Depart,0)",
                                                 "Zov.Shortcut.Node.OpenUiStationBuff(10,Depart,1)"}));
}

// Short of action points, the button beside the cost opens the commander's
// action-point items under that title: the owned ones and the ones on sale,
// by the store's order, and nothing of another kind or not on sale.
TEST_F(DepartLayoutTest, TheActionPointButtonOpensTheActionPointItems) {
  using Zov::Scene::Ui::Content::Commander::UiCommanderUseExperienceOrActionPointItem;
  // Each row tests one reason to be in or out. Rows 1 and 2 are on sale, row 3 is not on sale but
  // is owned below, row 4 is neither, and row 5 is on sale but of another KIND. The SORT values
  // run against the KEY order, so item 13010001 (SORT 1) has to come before 13010002 (SORT 2),
  // with the owned 13010003 (SORT 3) last.
  ASSERT_TRUE(T::Manager::store_consume.LoadTable(
      R"([{"KEY":1,"_NAME":102192,"KIND":3,"IS_SELL":1,"ITEM":13010002,"SORT":2,"CASH":100},
          {"KEY":2,"_NAME":102192,"KIND":3,"IS_SELL":1,"ITEM":13010001,"SORT":1,"CASH":50},
          {"KEY":3,"_NAME":102192,"KIND":3,"IS_SELL":0,"ITEM":13010003,"SORT":3,"CASH":0},
          {"KEY":4,"_NAME":102192,"KIND":3,"IS_SELL":0,"ITEM":13010004,"SORT":4,"CASH":0},
          {"KEY":5,"_NAME":103170,"KIND":6,"IS_SELL":1,"ITEM":13120001,"SORT":0,"CASH":10}])",
      false));
  Zov::X::Dict<P::Item> held;
  P::Item owned;
  owned.item_id = "13010003";
  owned.amount = 2;
  held[owned.item_id] = owned;
  auto inventory = std::make_shared<P::Inventory>();
  inventory->items = held;
  Post({inventory});
  // The attack on a monster costs 10 points, so 4 leaves the player short.
  ActionPoints(4);
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  ASSERT_TRUE(On(page->ButtonActionPoint));
  Tap(page->ButtonActionPoint->button);
  auto items = Zov::UI_::GetTopContent<UiCommanderUseExperienceOrActionPointItem>();
  // Emptied before the list is read, so the items checked below must already have been gathered
  // when the page opened.
  T::Manager::store_consume.dicData.Clear();
  ASSERT_TRUE(items) << "the action-point item page is open";
  EXPECT_EQ(items->UseType(), UiCommanderUseExperienceOrActionPointItem::Type::ActionPoint);
  // The number is checked as well as the name, because it has to equal the KIND of the
  // action-point rows above.
  EXPECT_EQ(static_cast<int>(items->UseType()), 3);
  ASSERT_TRUE(items->ItemList());
  EXPECT_EQ(items->ItemList()->ShownItems(), (std::vector<int32_t>{13010001, 13010002, 13010003}));
  EXPECT_TRUE(items->ItemList()->sceneObject()->activeInHierarchy());
}

// With more types than the list shows, every row carries its ship's icon, and
// tapping a row's count field brings the row to the middle of the list.
TEST_F(DepartLayoutTest, ShipRowsShowTheirIconAndTheRowTheKeypadEditsComesToTheMiddle) {
  std::string kinds = "[";
  std::vector<std::pair<int32_t, int32_t>> anchored;
  // Twelve ship types with five ships each, more than the list can show at once. A comma goes
  // before every row but the first, and the closing bracket is added at the LoadTable call.
  for (int32_t key = 201; key <= 212; ++key) {
    kinds += std::string(key == 201 ? "" : ",") + R"({"KEY":)" + std::to_string(key) +
             R"(,"GRADE":1,"KIND":1,"SPEED":10,"LOADGE":10})";
    anchored.emplace_back(key, 5);
  }
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(kinds + "]", false));
  Ships(anchored);
  // The icon bundle: the ship icon's template of the assets.
  static std::shared_ptr<Engine::Template> iconTemplate;
  // The template is loaded at the first request and kept, so later requests get the same prototype
  // whatever name they give. If the load fails the seam returns a null reference, which shows up
  // below as a row without an icon.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return iconTemplate ? iconTemplate->Prototype() : Ref<Engine::SceneObject>();
  };
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  // Taken out as soon as the page is open, before an assertion can end the test. The rows
  // therefore have to make their icons while the page opens.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  ASSERT_TRUE(page);
  const auto rows = page->ui_ship_list->Rows();
  ASSERT_EQ(rows.size(), anchored.size());
  for (const auto& row : rows) {
    ASSERT_TRUE(row->IconShip()) << row->ShipKey();
    EXPECT_EQ(row->IconShip()->ShipId(), row->ShipKey());
    // The parent is checked too: an icon made but left outside the row's IconRoot would not move
    // with the row.
    EXPECT_EQ(row->IconShip()->transform()->parent(), row->IconRoot);
  }
  auto panel = page->ui_ship_list->list_view->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(panel);
  // The lowest row the list shows whole, as far from the middle as a row in
  // view gets.
  const auto row = ZovTest::LowestWholeRow(panel, rows);
  ASSERT_TRUE(row);
  // The distance is measured in the panel's own space, where the y of the clip region is the
  // middle of the visible part. It is worked out anew at each call, so it follows the row as the
  // list scrolls.
  auto offMiddle = [&] {
    const Engine::Vector3 local = panel->transform()->InverseTransformPoint(row->transform()->position());
    return std::abs(local.y - panel->finalClipRegion().y);
  };
  const float before = offMiddle();
  // The row must start well away from the middle, or the comparison after the tap would pass
  // without any real scrolling.
  ASSERT_GT(before, 50.0f);
  auto input = row->slider->Input();
  ASSERT_TRUE(input);
  Tap(input);
  StepFrames(40);
  // Asks for less than half the former distance and not for an exact centre. From 80, for example,
  // anything under 40 passes.
  EXPECT_LT(offMiddle(), before / 2) << before << " -> " << offMiddle();
}

TEST_F(DepartLayoutTest, ACaptainListChangeKeepsEachSlotsCaptainWithItsNewRow) {
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"ann","USE":1,"GRADE":4}])", false));
  // Both rows share the LIST_KEY "ann" and differ in their star. That shared key is what ties
  // ann_1 to ann_2 when the captain's id changes.
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"ann_1","LIST_KEY":"ann","STAR":1},{"KEY":"ann_2","LIST_KEY":"ann","STAR":2}])", false));
  P::hero ann;
  ann.hero_id = "ann_1";
  ann.hero_name = "ann";
  ann.level = 3;
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{ann})});
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page);
  Settle();  // the page's refresh has answered: it follows the captains from now on
  // Two kinds of key meet here: the captain is chosen by "ann", the key of the list, while
  // CaptainKey answers with the row of her present star, "ann_1".
  page->ChangeCaptain("ann", "");
  ASSERT_EQ(page->CaptainKey(), "ann_1");
  // The captain rose a star: the slot keeps her, with her new row.
  ann.hero_id = "ann_2";
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{ann})});
  StepFrames(2);
  EXPECT_EQ(page->CaptainKey(), "ann_2");
  // The page and its slot each report a key, so both are checked. One of them left at "ann_1"
  // would name a row the captain no longer has.
  EXPECT_EQ(page->captainSlot->HeroKey(), "ann_2");
  // Gone from the list: the slot empties.
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{})});
  StepFrames(2);
  EXPECT_EQ(page->CaptainKey(), "");
}

// With no ship the note shows; both its buttons step back out of the
// dispatch, and only in the home base go on to pick their module.
TEST_F(DepartLayoutTest, TheEmptyFleetNoteStepsBackAndPicksItsModuleOnlyInTheHomeBase) {
  namespace Module = Zov::Scene::Lobby::Module;
  Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
  // A generic lambda, because each module kind has its own record type. The record is put into the
  // module store, where the GetModule seam above looks it up by id, and is then posted as well.
  auto add = [](auto record, const std::string& id, const std::string& type) {
    record->module_id = id;
    record->module_type = type;
    record->level = 1;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  };
  add(std::make_shared<P::maintenance_module>(), "m-bay", "maintenance");
  add(std::make_shared<P::shipfactory_1_module>(), "m-factory", "shipfactory_1");
  // Held as the base type although the component is a ModuleMaintenance, so that its selections
  // are counted the same way as the factory's.
  Ref<Module::LobbyModule> bay = Engine::SceneObject::Create("maintenance")->AddComponent<Module::ModuleMaintenance>();
  auto factory = Engine::SceneObject::Create("shipfactory_1")->AddComponent<Module::LobbyModule>();
  // The ids match those of the records above. They join the stored module to the object in the
  // base that is to be selected.
  Module::Manager::AddModule("m-bay", bay);
  Module::Manager::AddModule("m-factory", factory);

  struct Case {
    const char* name;
    bool homeBase;
    bool repair;
    int bayPicks, factoryPicks;
  };
  // The counts are running totals, since nothing resets them between the rounds. In the last row
  // the bay's 1 is still the pick of the round before, and only the factory's count has gone up.
  const Case cases[] = {
      {"repair on the galaxy map", false, true, 0, 0},
      {"build on the galaxy map", false, false, 0, 0},
      {"repair in the home base", true, true, 1, 0},
      {"build in the home base", true, false, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool homeBase = c.homeBase;
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [&homeBase] { return homeBase; };
    Ships({});
    auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
    ASSERT_TRUE(page && page->emptyNotice && page->LabelEmptyNotice);
    ASSERT_TRUE(page->emptyNotice->sceneObject()->activeInHierarchy());
    EXPECT_EQ(page->LabelEmptyNotice->label->text(), ToLocalize(UiDepartSetting::kTextEmptyFleet));
    Tap((c.repair ? page->emptyNotice->btn_Repair : page->emptyNotice->btn_Create)->button);
    StepFrames(2);
    // Checked in each round: the page closes for both buttons and in both modes, whether or not a
    // module is picked.
    EXPECT_FALSE(page->IsOpened());
    EXPECT_EQ(bay->SelectCount(), c.bayPicks);
    EXPECT_EQ(factory->SelectCount(), c.factoryPicks);
  }

  // With ships on offer the note stays hidden.
  Ships({{101, 40}});
  auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
  ASSERT_TRUE(page && page->emptyNotice);
  // Reads the note's own flag and not the hierarchy's, so a hidden parent cannot make this pass.
  EXPECT_FALSE(page->emptyNotice->sceneObject()->activeSelf());
  Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = nullptr;
  Zov::Data::StateSeamsOf().GetModule = nullptr;
  Module::Manager::OnLeave();
}

// The action-point label shows the attack's cost, in the shortfall colour
// while the player holds fewer points.
TEST_F(DepartLayoutTest, TheActionPointLabelShowsTheCostColouredWhenShort) {
  // Points held, and whether they fall short of the cost of 10: 50 covers it, 4 does not.
  for (const auto& [held, shortOf] : {std::pair<int64_t, bool>{50, false}, {4, true}}) {
    SCOPED_TRACE(held);
    ActionPoints(held);
    auto page = OpenOn(Action::normal, EntityType::monster, {4, 5});
    ASSERT_TRUE(page && On(page->ButtonActionPoint));
    const std::string text = page->LabelActionPoint->label->text();
    if (shortOf) {
      // The amount has to stand between a colour tag and its closing "[-]". Which colour it is
      // stays open, so a change of shade does not break the test.
      EXPECT_EQ(text.front(), '[') << text;
      EXPECT_NE(text.find("]10[-]"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, "10");
    }
    EXPECT_EQ(text.find('/'), std::string::npos) << "the cost alone: " << text;
    page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace DispatchTest
