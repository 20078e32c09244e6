// The ship factory's tier upgrade page opened from its template on a grade-3
// factory, for its waiting tier-2 ships: the count the slider offers, the
// needs as differences of the two tiers, the timed upgrade and the gold one
// (only after the box, then completed; the page left only when no ship of the
// tier waits any more), and the render placements it reads.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_tier_upgrade.h"
#include "ui/kit/element_button.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "data/tables/to_localize.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace ShipTierUpgradeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
namespace SF = Zov::Scene::Ui::Content::Module::ShipFactory;
using Engine::Ref;
using SF::UiModuleShipFactoryTierUpgrade;

// A timed upgrade calls only the first path. A gold one calls both in this order, since the
// completion needs the task that the first answer brings.
constexpr const char* kUpgradePath = "/api/user/station/ship/upgrade";
constexpr const char* kUpgradeCompletePath = "/api/user/station/ship/upgrade/complete";

class ShipTierUpgradeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // Besides the factory, a research module is needed: its MAX_NUM of 20 is the most ships that one
  // upgrade may take in these tests.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleShipFactoryTierUpgrade", "UiPopupShipProperty", "MessageBox"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
        R"([{"KEY":"shipfactory_1","UPGRADE":1},{"KEY":"shipresearch","UPGRADE":1}])", false));
    // The grade here decides the target tier: grade 3 makes ship 103 the one that waiting ships of
    // tier 2 are upgraded to.
    ASSERT_TRUE(TTable::Manager::module_shipfactory_1.LoadTable(R"([{"KEY":"shipfactory_1_03","GRADE":3}])", false));
    ASSERT_TRUE(TTable::Manager::module_shipresearch.LoadTable(R"([{"KEY":"shipresearch_01","MAX_NUM":20}])", false));
    // Grade 3 costs more mineral and less metal than grade 2.
    ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"RESOURCES1":10,"TIME":6},
            {"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":20,"RESOURCES2":50,"TIME":60},
            {"KEY":103,"GRADE":3,"KIND":1,"RESOURCES1":35,"RESOURCES2":40,"TIME":120}])",
        false));
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    Module<P::shipfactory_1_module>("f1", "shipfactory_1", 3);
    Module<P::shipresearch_module>("sr", "shipresearch", 1);
    // Plenty of mineral and gold by default. Tests about a shortage or a price post their own
    // stock over it.
    Stock(100000, 100000);
  }
  void TearDown() override {
    Zov::GetCoreServices().systemIsOn = nullptr;
    TTable::Manager::module_base.dicData.Clear();
    TTable::Manager::module_shipfactory_1.dicData.Clear();
    TTable::Manager::module_shipresearch.dicData.Clear();
    TTable::Manager::unit_ship.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  template <class R>
  static void Module(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    // Registered and posted from one record, after which OpenTierUpgrade finds the factory by its
    // id.
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  // Only mineral and gold are filled in. The other resources keep their defaults, so a test that
  // expects one of them to suffice relies on the need being zero.
  static void Stock(int64_t mineral, int64_t gold) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = mineral;
    r->gold = gold;
    Post({r});
  }
  // The number goes into the ship's anchor count, which the page shows as waiting and takes the
  // slider's range from.
  static void Waiting(int32_t tier2) {
    P::Ship ship;
    ship.ship_id = 102;
    ship.anchor = tier2;
    Post({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
  }
  Ref<UiModuleShipFactoryTierUpgrade> OpenTierUpgrade() {
    auto module = Zov::Data::Manager::Module::Get("f1");
    auto page = Zov::UI_::OpenContent<UiModuleShipFactoryTierUpgrade>(
        Zov::Extension::ToLocalize(UiModuleShipFactoryTierUpgrade::kTextTitle));
    // The page is given the ship to start from, 102, and not the target. It finds the target
    // itself from the factory's grade.
    if (page) page->SetContent(module, TTable::Manager::unit_ship.GetItem(102));
    StepFrames(3);
    return page;
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ShipTierUpgradeTest, TheCountStartsAtTheWaitingShipsWithinTheMostThatMayBeBuilt) {
  struct Case {
    int32_t waiting;
    int64_t count;
    std::string label;
  };
  // 30 waiting ships are held to the limit of 20, and 7 stay 7. With none waiting the slider still
  // stands at 1, while the label tells the true 0.
  for (const Case& c : {Case{30, 20, "30"}, Case{7, 7, "7"}, Case{0, 1, "0"}}) {
    SCOPED_TRACE(c.waiting);
    Waiting(c.waiting);
    auto page = OpenTierUpgrade();
    ASSERT_TRUE(page && page->IsOpened());
    ASSERT_TRUE(page->ShipUpgrade());
    EXPECT_EQ(page->ShipUpgrade()->KEY, 103) << "the factory's own grade";
    EXPECT_EQ(page->labelWaitValue->text(), c.label);
    EXPECT_EQ(page->slider->max(), c.count);
    EXPECT_EQ(page->slider->value(), c.count);
    // Closed before the next count is posted, so each case reads a slider set up by its own
    // opening.
    page->Close();
    StepFrames(2);
  }
}

TEST_F(ShipTierUpgradeTest, TheNeedsAreTheTiersDifferencesAndACheaperResourceNeedsNothing) {
  Waiting(10);
  Stock(100, 0);  // 10 ships need 150 mineral more
  auto page = OpenTierUpgrade();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->uiframeConditionR1->IsOk()) << "mineral: 15 more a ship";
  // Ten ships differ by 10 x (40 - 50) = -100 metal. A negative difference counts as no need, so
  // this passes although Stock fills in no metal.
  EXPECT_TRUE(page->uiframeConditionR2->IsOk()) << "metal: the target costs less";
  EXPECT_TRUE(page->uiframeConditionR3->IsOk());
  // The upgrade button is only greyed: a tap still sends, and the server answers.
  TakeCalls();
  Tap(page->buttonProduction);
  Settle();
  // An ASSERT, because the lines below read the last body and need it to be this request's.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
  // The ship ids travel as quoted strings but the count and the gold flag as plain numbers, and
  // the search for the text depends on that.
  EXPECT_NE(bodies.back().find(R"("ship_id":"102")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("upgrade_ship_id":"103")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("ship_count":10)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_use_gold":0)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->mainPageOpened, 1) << "a timed upgrade leaves for the main screen";

  // The price of 5 ships: 75 mineral more, no metal, and the longer build.
  page = OpenTierUpgrade();
  ASSERT_TRUE(page);
  // The value is set directly, without a drag, and the frame after it lets the page take up the
  // new count.
  page->slider->value(5);
  StepFrames(1);
  namespace F = Zov::Data::Formula;
  // The times come from the formula itself, so the expected price stays right if the formula
  // changes. The check that follows makes sure that time has a share in the price.
  const int32_t seconds = F::ShipProduct::CalculateTime(103, 5) - F::ShipProduct::CalculateTime(102, 5);
  EXPECT_GT(seconds, 0);
  // Mineral is 5 x (35 - 20) = 75. Metal would be 5 x (40 - 50) = -50 and goes in as 0, so the
  // cheaper resource does not lower the price.
  EXPECT_EQ(page->NeedGold(), F::Common::CalculateCredit(75, 0, 0, 0, seconds));
}

// The dearest ships: twenty of a grade that costs 200 million mineral more
// than 50 million pass 2^31 before the difference is taken; the price is
// that of three billion mineral more.
TEST_F(ShipTierUpgradeTest, TheGoldPriceOfADearUpgradeIsTakenInSixtyFourBits) {
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":50000000,"TIME":60},
          {"KEY":103,"GRADE":3,"KIND":1,"RESOURCES1":200000000,"TIME":120}])",
      false));
  // Exactly the limit of 20, so the slider offers the full number that the sums need.
  Waiting(20);
  auto page = OpenTierUpgrade();
  ASSERT_TRUE(page);
  // The expected three billion holds for 20 ships only: 20 x 200 million less 20 x 50 million.
  // Another count would make the price check below meaningless.
  ASSERT_EQ(page->slider->value(), 20);
  namespace F = Zov::Data::Formula;
  const int32_t seconds = F::ShipProduct::CalculateTime(103, 20) - F::ShipProduct::CalculateTime(102, 20);
  EXPECT_EQ(page->NeedGold(), F::Common::CalculateCredit(int64_t{3'000'000'000}, 0, 0, 0, seconds));
}

TEST_F(ShipTierUpgradeTest, AGoldUpgradeWaitsForTheBoxAndLeavesOnlyWhenNoShipWaits) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  Stock(100000, 1'000'000);
  // The completion answers with the gold left.
  answers[kUpgradeCompletePath] = R"({"status":0,"task":{"task_id":"u1","task_type":"upgrade_ship"},"gold":900000})";
  struct Case {
    int32_t left;
    int opened;
  };
  // With 7 ships left the page stays, so the main screen is opened 0 times. With none left it is
  // opened once.
  for (const Case& c : {Case{7, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.left);
    Waiting(12);
    // The counter adds up over the whole test, so it starts again from zero for each case.
    ui->mainPageOpened = 0;
    // The upgrade answers with the ships of the tier still waiting.
    answers[kUpgradePath] = R"({"status":0,"task":{"task_id":"u1","task_type":"upgrade_ship"},"ship":{"ship_id":102,"anchor":)" +
                            std::to_string(c.left) + "}}";
    auto page = OpenTierUpgrade();
    ASSERT_TRUE(page);
    TakeCalls();
    Tap(page->buttonProductionGold);
    // Gives the message box time to come up before TopBox looks for it.
    StepFrames(25);
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box is answered";
    auto box = TopBox();
    ASSERT_TRUE(box);
    Tap(box->buttonGold);
    // Two rounds, because the requests follow one another: the completion can go out only after
    // the upgrade's answer has brought the task u1.
    Settle();
    Settle();
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kUpgradePath, kUpgradeCompletePath}));
    EXPECT_NE(bodies.back().find(R"("task_id":"u1")"), std::string::npos) << bodies.back();
    EXPECT_EQ(ui->mainPageOpened, c.opened);
    // The mark of a gold upgrade under way must be gone once both answers are in, whether or not
    // ships still wait.
    EXPECT_FALSE(page->IsCashProduct());
    page->Close();
    StepFrames(25);
  }
}

// As on the production page: a gold upgrade whose answer comes after the
// close leaves the next opening free to upgrade with gold.
TEST_F(ShipTierUpgradeTest, AGoldUpgradeUnansweredAtCloseLeavesTheNextOpeningFreeToUpgrade) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  Stock(100000, 1'000'000);
  Waiting(12);
  bool silent = true;
  // This responder writes the paths into calls itself, so TakeCalls still sees them. It holds
  // silent by reference, so the change further down takes effect without a new responder.
  http->SetResponder([this, &silent](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    // Cuts off everything before "/api/", so that the path compares equal to the constants.
    const std::string path = r.url.substr(r.url.find("/api/"));
    calls.push_back(path);
    if (silent && path == kUpgradePath) return std::nullopt;  // answered by hand below
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  auto page = OpenTierUpgrade();
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonProductionGold);
  StepFrames(25);
  ASSERT_TRUE(TopBox());
  Tap(TopBox()->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
  // Closed while the upgrade request is still open, so its answer will find no open page.
  page->Close();
  StepFrames(25);
  silent = false;
  // Requests are answered by their index, and only those still open, which here is the upgrade
  // held back above.
  for (size_t i = 0; i < http->Requests().size(); ++i) {
    if (http->Requests()[i].open) http->Respond(i, ZovTest::FakeHttpClient::Ok(R"({"status":1})"));
  }
  Settle();
  page = OpenTierUpgrade();
  ASSERT_TRUE(page && page->IsOpened());
  // A mark left over from the first opening would show here, before the second upgrade is even
  // tried.
  EXPECT_FALSE(page->IsCashProduct());
  TakeCalls();
  Tap(page->buttonProductionGold);
  StepFrames(25);
  ASSERT_TRUE(TopBox());
  Tap(TopBox()->buttonGold);
  Settle();
  // The answer to this second upgrade is a bare status without a task, so no completion call
  // follows it.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
}

// The target tier's row gone at a table load while the page is open (tables
// are loaded again at each session start): the next redraw shows no target
// ship and the page's buttons take no action, neither the last target's name
// and information button nor the last price in the gold box.
TEST_F(ShipTierUpgradeTest, WithNoTierToReachNothingOfTheLastTargetShowsOrActs) {
  // Unlike the fixture's rows, the target has a _NAME here, so that there is a text whose
  // disappearance can be seen.
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":20,"RESOURCES2":50,"TIME":60},
          {"KEY":103,"GRADE":3,"KIND":1,"_NAME":300003,"RESOURCES1":35,"RESOURCES2":40,"TIME":120}])",
      false));
  Waiting(10);
  auto page = OpenTierUpgrade();
  ASSERT_TRUE(page && page->uiframeShipUpgrade);
  ASSERT_TRUE(page->ShipUpgrade());
  const auto& target = page->uiframeShipUpgrade;
  const std::string lastName = target->labelShipName->text();
  // An empty name or a price of 0 at this point would let the checks after the reload pass without
  // proving anything.
  ASSERT_FALSE(lastName.empty());
  ASSERT_NE(page->labelProductionGoldNeed->text(), "0");
  // Loading replaces the table's rows, so ship 103 is gone while the page still stands on the
  // frame it drew from it.
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":102,"GRADE":2,"KIND":1,"RESOURCES1":20,"RESOURCES2":50,"TIME":60}])", false));
  Stock(90000, 100000);  // a store change redraws the open page
  StepFrames(2);
  ASSERT_FALSE(page->ShipUpgrade());
  // Either way out is accepted: the name label may be hidden or may show another text, but it must
  // not show the old name.
  EXPECT_FALSE(target->labelShipName->sceneObject()->activeInHierarchy() && target->labelShipName->text() == lastName)
      << "the last target's name";
  EXPECT_FALSE(target->buttonInfo->sceneObject()->activeInHierarchy()) << "the last target's details button";
  EXPECT_EQ(page->labelProductionGoldNeed->text(), "0");
  TakeCalls();
  Tap(page->buttonProductionGold);
  StepFrames(25);
  EXPECT_FALSE(TopBox()) << "a gold box priced for the last target";
  // The timed button is tried as well, and the single check of the calls after it covers both
  // taps.
  Tap(page->buttonProduction);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ShipTierUpgradeTest, TheShellsInformationButtonOpensTheShipKinds) {
  Waiting(3);
  auto page = OpenTierUpgrade();
  ASSERT_TRUE(page);
  // The information button belongs to the shell around the page, so it is reached through the
  // parent. The cast gives null for a parent of another type, which the ASSERT below catches.
  auto* shell = dynamic_cast<Zov::Scene::Ui::UiContentPage*>(page->ParentPage().Get());
  ASSERT_TRUE(shell && shell->buttonInformation);
  Tap(shell->buttonInformation);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<SF::Popup::UiPopupShipProperty>());
}

TEST_F(ShipTierUpgradeTest, RenderPlacementsAreReadByKindAndTier) {
  // Nine numbers in the order position, rotation, scale, where commas and spaces both part them.
  const auto parsed = SF::ShipViewTransform::Parse("1 2 3, 0 90 0, 2 2 2");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->position.z, 3.f);
  EXPECT_EQ(parsed->rotation.y, 90.f);
  EXPECT_EQ(parsed->scale.x, 2.f);
  // Refused are an empty text, too few numbers, one too many, and nine parts of which one is not a
  // number.
  for (const char* bad : {"", "1 2 3", "1 2 3 4 5 6 7 8 9 10", "1 2 x 4 5 6 7 8 9"}) {
    EXPECT_FALSE(SF::ShipViewTransform::Parse(bad)) << bad;
  }
  SF::ShipViewAsset asset;
  asset.HermesTransform = {*parsed, *parsed};
  // Kind 3 reads the Hermes list and the tier counts from 0. The result points into the asset's
  // own list, so the address is compared and the asset must outlive it.
  EXPECT_EQ(asset.GetTransform(3, 1), &asset.HermesTransform[1]);
  // The list holds two placements, so index 2 is just past its end and gives null instead of
  // reading beyond it.
  EXPECT_EQ(asset.GetTransform(3, 2), nullptr) << "beyond the kind's tiers";
  EXPECT_EQ(asset.GetTransform(5, 0), nullptr) << "no fifth kind";
  EXPECT_EQ(asset.GetTransform(1, 0), nullptr) << "a kind with no placements";
}

}  // namespace
}  // namespace ShipTierUpgradeTest
