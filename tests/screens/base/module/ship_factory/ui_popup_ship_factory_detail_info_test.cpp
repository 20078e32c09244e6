// The ship detail popup as the player meets it: opened from the production
// page's information button on every tier of a grade-3 factory (the locked
// dots, the tier-4 page centred after a frame, the title and skills following
// the centred page), the removal of waiting ships by its slider and box (the
// call's fields, the popup closed when none is left), the refusal when none
// waits, pages following the ship data, the single-ship form, the further
// statistics frame's locked state, and the dispatch page's ship kinds button.
#include <gtest/gtest.h>

#include <memory>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"

namespace ShipDetailInfoTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
namespace SF = Zov::Scene::Ui::Content::Module::ShipFactory;
using Engine::Ref;
using SF::Popup::UiPopupShipFactoryDetailInfo;
using SF::Popup::UiPopupShipInformation;

// Each test runs on a small invented world: the fixture loads table rows, registers one ship
// factory and one research module, and clears it all again afterwards. Most tests then open the
// popup through the production page, step frames so that opening and centring can finish, and read
// the widgets directly. Server traffic is faked: a test puts a reply in answers under a path,
// taps, and reads the sent paths with TakeCalls and the request text from bodies. TakeCalls also
// empties the list, so it is called just before the tap under test to drop calls made while
// opening.
constexpr const char* kDisusePath = "/api/user/station/ship/disuse";

// The tables and the data manager are static, so what one test loads would still be there for the
// next; SetUp fills them and TearDown must empty the same ones.
class ShipDetailInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleShipFactoryProduction", "UiPopupShipFactoryDetailInfo", "UiShipFactoryDetailInfo", "UiPopupSlider",
          "MessageBox", "UiPopupProductWithAccelerate", "UiIconItem", "UiModuleShipFactoryTierUpgrade",
          "UiPopupShipProperty", "UiDepartSetting", "UiFrameDepartSelectedCaptainItem", "UiDepartSettingDepartInfo",
          "UiDepartSettingTargetInfo"});
    // A fixed clock of 1,000,000 seconds keeps anything read from the timer independent of the
    // real time.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
        R"([{"KEY":"shipfactory_1","UPGRADE":1},{"KEY":"shipresearch","UPGRADE":1}])", false));
    // The row key is the module type plus a two-digit level, so this row serves the level-3
    // factory registered below and gives it grade 3.
    ASSERT_TRUE(TTable::Manager::module_shipfactory_1.LoadTable(R"([{"KEY":"shipfactory_1_03","GRADE":3}])", false));
    ASSERT_TRUE(TTable::Manager::module_shipresearch.LoadTable(R"([{"KEY":"shipresearch_01","MAX_NUM":50}])", false));
    // Tier 2 has no second skill; tier 4 is above the factory's grade.
    ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"TIME":6,"INF":12.25,"HP":1500,"DEF":2.5,"COST":0.75,
             "ABILITY1":"s1","ABILITY2":"s2","ABILITY3":"s3"},
            {"KEY":102,"GRADE":2,"KIND":1,"TIME":6,"HP":3000,"ATK":1234,"LOADGE":25000,"SPEED":90,
             "ABILITY1":"s1","ABILITY2":"none","ABILITY3":"s3"},
            {"KEY":103,"GRADE":3,"KIND":1,"TIME":6,"ABILITY1":"none","ABILITY2":"none","ABILITY3":"none"},
            {"KEY":104,"GRADE":4,"KIND":1,"TIME":6,"ABILITY1":"s2","ABILITY2":"missing","ABILITY3":"none"},
            {"KEY":201,"GRADE":1,"KIND":2}])",
        false));
    // The key "missing", which ship 104 names as its second skill, is left out here on purpose: it
    // is the unknown-key case, as opposed to "none".
    ASSERT_TRUE(TTable::Manager::skill_ship.LoadTable(
        R"([{"KEY":"s1","_NAME":100560,"ICON":"none"},{"KEY":"s2","_NAME":101661,"ICON":"none"},
            {"KEY":"s3","_NAME":100335,"ICON":"none"}])",
        false));
    // The modules come after the tables, so that their level rows already exist when the records
    // are posted.
    Module<P::shipfactory_1_module>("f1", "shipfactory_1", 3);
    Module<P::shipresearch_module>("sr", "shipresearch", 1);
  }
  void TearDown() override {
    TTable::Manager::module_base.dicData.Clear();
    TTable::Manager::module_shipfactory_1.dicData.Clear();
    TTable::Manager::module_shipresearch.dicData.Clear();
    TTable::Manager::unit_ship.dicData.Clear();
    TTable::Manager::skill_ship.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  // R is the packet type that belongs to the module type string; the two must agree. The same
  // shared record is both registered and posted, after which tests fetch the module by its id.
  template <class R>
  static void Module(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  // Posts a list holding this one ship. The anchor count is what the popup shows as waiting, so
  // posting again for the same ship sets a new count, as the removal test does at the start of
  // each pass.
  static void Waiting(int32_t ship, int32_t anchor) {
    P::Ship s;
    s.ship_id = ship;
    s.anchor = anchor;
    Post({std::make_shared<P::Ships>(std::vector<P::Ship>{s})});
  }
  // The production page on the locked tier 4, its information button tapped.
  Ref<UiPopupShipFactoryDetailInfo> OpenFromFactory() {
    auto page = Zov::UI_::OpenContent<SF::UiModuleShipFactoryProduction>(Zov::Data::Manager::Module::Get("f1"));
    // EXPECT with an early return stands in for ASSERT, which cannot be used in a function that
    // returns a value. Callers get an empty Ref and must assert on it themselves.
    EXPECT_TRUE(page);
    if (!page) return {};
    page->SetContent(Zov::Data::Manager::Module::Get("f1"), -1);
    StepFrames(3);
    // Items count from zero, so item 3 is tier 4, the one above the factory's grade.
    Tap(page->indicatorTier->GetItem(3));
    EXPECT_EQ(page->uiframeShipInfo->labelTier->text(), "T4");
    Tap(page->uiframeShipInfo->buttonInfo);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<UiPopupShipFactoryDetailInfo>();
  }
  // The page brought to the centre, as a swipe leaves it.
  void Centre(const Ref<UiPopupShipFactoryDetailInfo>& popup, size_t index) {
    popup->ShipInfoCenterOnChildGrid->CenterOn(popup->uiPopupShipInformations[index]->transform());
    StepFrames(60);
  }
  // A null widget counts as not shown. Only the object's own active flag is read, so a widget
  // under a hidden parent still counts as shown.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeSelf(); }
};

TEST_F(ShipDetailInfoTest, TheFactorysInformationButtonListsEveryTierAndCentresTheShownOne) {
  auto popup = OpenFromFactory();
  ASSERT_TRUE(popup);
  // The ship table has five rows; ship 201 is of kind 2 and must not get a page, which leaves 101
  // to 104.
  ASSERT_EQ(popup->uiPopupShipInformations.size(), 4u) << "every tier of the kind, the other kind left out";
  EXPECT_FALSE(popup->resourceShipInformation->sceneObject()->activeSelf()) << "the template page stays hidden";
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(popup->uiPopupShipInformations[i]->ShipKey(), 101 + i);
    EXPECT_EQ(popup->Indicator->GetItem(i)->isLock, i == 3) << "a grade-3 factory locks tier 4 only: " << i;
  }
  // After a frame the tier-4 page stands in the centre, and its dot is on.
  EXPECT_EQ(popup->ShipInfoCenterOnChildGrid->centeredObject(), popup->uiPopupShipInformations[3]->sceneObject());
  // A locked dot lights LockSelect when chosen, while an unlocked one lights Select, as the tier-2
  // check further down shows.
  EXPECT_TRUE(Shown(popup->Indicator->GetItem(3)->LockSelect));
  EXPECT_EQ(popup->titleShipTier->text(), "T4");
  // Tier 4's first skill shown; an unknown key and "none" hide theirs.
  EXPECT_TRUE(Shown(popup->widgetSkill[0]));
  EXPECT_FALSE(Shown(popup->widgetSkill[1]));
  EXPECT_FALSE(Shown(popup->widgetSkill[2]));

  // Centring the tier-2 page retitles the popup: its second skill is "none".
  Centre(popup, 1);
  EXPECT_EQ(popup->ShownShip(), 102);
  EXPECT_EQ(popup->titleShipTier->text(), "T2");
  EXPECT_TRUE(Shown(popup->widgetSkill[0]));
  EXPECT_FALSE(Shown(popup->widgetSkill[1]));
  EXPECT_TRUE(Shown(popup->widgetSkill[2]));
  EXPECT_EQ(popup->skillName[2]->text(), Zov::Extension::ToLocalize(100335));
  EXPECT_TRUE(Shown(popup->Indicator->GetItem(1)->Select));

  // The values of one page, in the order of its label arrays.
  const auto& first = popup->uiPopupShipInformations[0];
  // The order is INF, HP, ATK, DEF, LOADGE, SPEED, COST. The first, fourth and last carry one
  // decimal and the rest are whole numbers with separators. Ties round up: INF 12.25 reads "12.3"
  // and COST 0.75 reads "0.8". Columns that a row leaves out read as zero, "0" or "0.0" according
  // to their place.
  const std::vector<std::string> want1{"12.3", "1,500", "0", "2.5", "0", "0", "0.8"};
  const auto& second = popup->uiPopupShipInformations[1];
  const std::vector<std::string> want2{"0.0", "3,000", "1,234", "0.0", "25,000", "90", "0.0"};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(first->selectShiInforemations[i]->text(), want1[i]) << i;
    EXPECT_EQ(second->selectShiInforemations[i]->text(), want2[i]) << i;
  }
  EXPECT_EQ(first->selectShiInforemationTitles[1]->text(), Zov::Extension::ToLocalize(101939));
}

TEST_F(ShipDetailInfoTest, RemovingWaitingShipsAsksTwiceSendsAndClosesWhenNoneIsLeft) {
  // One removal: how many ships the slider is set to, the waiting count the faked reply returns,
  // and whether the popup should then be closed.
  struct Case {
    int32_t remove;
    int32_t left;
    bool closed;
  };
  // Both passes start from 7 waiting ships: removing 3 leaves 4 and the popup stays, removing 7
  // leaves 0 and it closes.
  for (const Case& c : {Case{3, 4, false}, Case{7, 0, true}}) {
    SCOPED_TRACE(c.remove);
    Waiting(102, 7);
    // The new count comes from this reply. Two ships are still sailing in both passes, so the
    // closing in the second pass depends on the anchored count alone and not on owning no ship of
    // the kind.
    answers[kDisusePath] =
        R"({"status":0,"ship":{"ship_id":102,"anchor":)" + std::to_string(c.left) + R"(,"sailing":2}})";
    auto popup = OpenFromFactory();
    ASSERT_TRUE(popup);
    Centre(popup, 1);
    const auto page = popup->uiPopupShipInformations[1];
    EXPECT_EQ(page->selectShipWaitingBattleship->text(), "7");
    TakeCalls();
    Tap(page->buttonRemove);
    auto slider = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupSlider>();
    ASSERT_TRUE(slider);
    StepFrames(25);
    // The slider's upper end is the waiting count, and it starts at 1 rather than 0.
    EXPECT_EQ(slider->slider->max(), 7);
    EXPECT_EQ(slider->slider->value(), 1);
    slider->slider->value(static_cast<float>(c.remove));
    StepFrames(1);
    Tap(slider->buttonRight);
    StepFrames(25);
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box says Yes";
    ASSERT_EQ(ui->OpenBoxCount(), 1u);
    EXPECT_TRUE(ui->boxes.back().yesNo);
    EXPECT_EQ(ui->boxes.back().title, Zov::Extension::ToLocalize(101671));
    EXPECT_EQ(ui->boxes.back().message, Zov::Extension::ToLocalize(102471));
    ui->CloseLast(Zov::Scene::Ui::Result::Yes);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{kDisusePath});
    // The ship id travels as a string, while the state and the count are plain numbers.
    EXPECT_NE(bodies.back().find(R"("state":0)"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("ship_id":"102")"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("disuse_count":)" + std::to_string(c.remove)), std::string::npos) << bodies.back();
    StepFrames(25);
    EXPECT_EQ(popup->IsOpened(), !c.closed);
    if (!c.closed) {
      EXPECT_EQ(page->selectShipWaitingBattleship->text(), std::to_string(c.left));
    }
    // The first pass leaves the popup open; closing it here lets the second pass open its own from
    // the factory page.
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
}

TEST_F(ShipDetailInfoTest, NoWaitingShipIsRefusedWithAToastAndNothingSent) {
  auto popup = OpenFromFactory();
  ASSERT_TRUE(popup);
  Centre(popup, 2);
  const auto page = popup->uiPopupShipInformations[2];
  // No ship record was posted for 103, and a ship without one reads as "0" waiting.
  EXPECT_EQ(page->selectShipWaitingBattleship->text(), "0");
  TakeCalls();
  Tap(page->buttonRemove);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupSlider>());
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Extension::ToLocalize(UiPopupShipInformation::kTextNoneWaiting));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ShipDetailInfoTest, ListPagesFollowTheShipDataWhileTheSingleFormShowsOneShip) {
  auto popup = OpenFromFactory();
  ASSERT_TRUE(popup);
  // Posted while the popup is open, with no reopening, so the page has to pick up the change by
  // itself.
  Waiting(101, 1234);
  StepFrames(2);
  EXPECT_EQ(popup->uiPopupShipInformations[0]->selectShipWaitingBattleship->text(), "1,234");
  popup->Close();
  StepFrames(25);

  // The harbour's form: the template page itself, no dots, no copies.
  auto single = OpenPopup<UiPopupShipFactoryDetailInfo>();
  ASSERT_TRUE(single);
  // This form takes only a table row, with no module, so there is no list of tiers to build.
  single->SetContent(TTable::Manager::unit_ship.GetItem(101));
  StepFrames(3);
  EXPECT_TRUE(single->uiPopupShipInformations.empty()) << "the list form's pages are gone";
  EXPECT_TRUE(single->resourceShipInformation->sceneObject()->activeSelf());
  EXPECT_FALSE(single->Indicator->sceneObject()->activeSelf());
  EXPECT_FALSE(single->ShipInfoCenterOnChildGrid->enabled());
  EXPECT_EQ(single->resourceShipInformation->ShipKey(), 101);
  // The count posted earlier outlives the closed popup because it is kept in the data manager, not
  // in the page.
  EXPECT_EQ(single->resourceShipInformation->selectShipWaitingBattleship->text(), "1,234");
  EXPECT_EQ(single->titleShipTier->text(), "T1");
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(Shown(single->widgetSkill[n])) << n;

  // Closed while a list's centring still glided, then opened on one ship: the page stays in view.
  single->Close();
  StepFrames(25);
  popup = OpenFromFactory();
  ASSERT_TRUE(popup);
  Centre(popup, 0);
  popup->ShipInfoCenterOnChildGrid->CenterOn(popup->uiPopupShipInformations[3]->transform());
  // A single frame leaves the glide from the first page to the fourth unfinished when the popup
  // closes.
  StepFrames(1);
  popup->Close();
  StepFrames(1);
  single = Zov::UI_::OpenPopUp<UiPopupShipFactoryDetailInfo>();
  ASSERT_TRUE(single);
  single->SetContent(TTable::Manager::unit_ship.GetItem(102));
  StepFrames(60);
  // World positions are compared: the page must stand at the scroll view's own x, so an offset
  // left over from the unfinished glide would show here.
  EXPECT_NEAR(single->resourceShipInformation->transform()->position().x, single->scrollview->transform()->position().x,
              0.01f);
}

TEST_F(ShipDetailInfoTest, TheFurtherStatisticsFrameGreysTiersAboveTheFactory) {
  auto frame = Zov::UI_::Controllable()->OpenUiFrame<SF::Popup::UiShipFactoryDetailInfo>(false);
  ASSERT_TRUE(frame);
  const auto module = Zov::Data::Manager::Module::Get("f1");
  struct Case {
    int32_t ship;
    bool locked;
  };
  // The locked ship goes first on the same frame, so the second pass also proves that the lock
  // sprite and the grey tint are taken off again. Grade 4 is above the factory's 3, while grade 3
  // is just within it.
  for (const Case& c : {Case{104, true}, Case{103, false}}) {
    SCOPED_TRACE(c.ship);
    frame->SetShipData(module, TTable::Manager::unit_ship.GetItem(c.ship));
    EXPECT_EQ(frame->SpriteLocked->sceneObject()->activeSelf(), c.locked);
    EXPECT_EQ(frame->SpriteShip->color.r < 1.0f, c.locked);
    EXPECT_EQ(frame->SpriteShip->spriteName, "10001");
  }
  // The frame still shows ship 103 here, whose row has no stat columns: power reads "0", while the
  // cost label holds the fixed placeholder.
  EXPECT_EQ(frame->LabelPowerValue->label->text(), "0");
  EXPECT_EQ(frame->LabelCostValue->label->text(), SF::Popup::UiShipFactoryDetailInfo::kCostPlaceholder);
}

// The fleet dispatch page sits a layer below the factory screens and reaches
// their ship kinds popup by its class name.
TEST_F(ShipDetailInfoTest, TheDispatchPagesInformationButtonOpensTheShipKinds) {
  auto page = Zov::UI_::OpenContent<Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting>(std::string("Dispatch"));
  ASSERT_TRUE(page);
  StepFrames(3);
  // The information button belongs to the shell page around the dispatch page, not to the page
  // itself. The cast gives null when the parent is of another type, which the next line turns into
  // a failure before the button is touched.
  auto* shell = dynamic_cast<Zov::Scene::Ui::UiContentPage*>(page->ParentPage().Get());
  ASSERT_TRUE(shell && shell->buttonInformation);
  Tap(shell->buttonInformation);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<SF::Popup::UiPopupShipProperty>());
}

}  // namespace
}  // namespace ShipDetailInfoTest
