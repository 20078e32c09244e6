// The paid stores' nodes as a banner or a table row runs them: the platform's
// product list first, then the page opened on what the node was told to show;
// a page already on top only shows that again; a failed product list shows
// the platform's message; the credit store stays shut in a closed-beta build,
// and the fund centre while the station has no usable fund-centre module.
#include "navigation/shortcut/nodes/store_nodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/fund_records.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/ordered_processes.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/fund/bank/ui_bank.h"
#include "screens/fund/center/ui_fund_center.h"
#include "screens/fund/continue/ui_continue_pay.h"
#include "screens/store/credit/ui_store_credit.h"
#include "screens/store/package/ui_store_package.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace StoreNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Node = Zov::Shortcut::Node;
namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace P = Zov::Data::Source::Packet;
using FundCentrePage = Zov::Scene::Ui::Content::Module::FundCenter::UiFundCenter;
using V = std::vector<std::string>;

constexpr const char* kList = "/api/user/account/store/bm/product/list";
constexpr const char* kFundList = "/api/user/account/fund/list";

class StoreNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiStorePackage", "UiStoreCredit", "UiFrameStoreCredit", "UiFundCenter", "UiBank", "UiContinuePay",
          "MessageBox"});
    auto& purchase = S::StorePurchaseSeamsOf();
    purchase.GetPurchaseItemPriceDecimal = [](int32_t) { return 1.0f; };
    purchase.GetPurchasePriceStringByCulture = [](int32_t) { return std::string("$1.00"); };
    purchase.GetPurchaseCurrencySymbol = [](int32_t) { return std::string("$"); };
    Zov::Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable =
        [this](std::function<void(bool, const std::string&)> done) {
          ++platformLists;
          if (holdPlatform) {
            heldLists.push_back(std::move(done));
            return;
          }
          done(listOk, listOk ? std::string() : std::string("billing unavailable"));
        };
    answers[kList] = R"({"status":0,"time":3,"product_list":{"category_list":[
      {"ID":1,"NAME":"A","SHOW":[{"CATEGORY_ID":1,"SHOW_ID":5001}]},{"ID":2,"NAME":"B","SHOW":[{"CATEGORY_ID":2,"SHOW_ID":5002}]}],
      "show_list":[{"ID":5001,"SHORTCUT":"package_5001"},{"ID":5002,"SHORTCUT":"package_5002"}]}})";
  }
  void TearDown() override {
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable = nullptr;
    Zov::Table::Manager::game_config.LoadTable("[]", false);
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // 1 for a success, 100 for a failure, 0 when the run never ended.
  int Run(Zov::Shortcut::BaseShortcutNode& node) {
    int ends = 0;
    node.AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    Settle();
    StepFrames(4);
    return ends;
  }
  template <class R>
  static void StationModule(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // The beginner offers waiting in the ordered popups (or showing).
  static int BeginnerOffersQueued() {
    namespace OT = Zov::Data::Local::OrderedToast;
    auto target = OT::OrderedToast::GetTarget();
    if (!target) return 0;
    int count = 0;
    auto processes = target->Processes();
    processes.push_back(target->CurrentProcess());
    for (const auto& process : processes) count += std::dynamic_pointer_cast<OT::Process::OpenPopupBeginnerPay>(process) ? 1 : 0;
    return count;
  }
  int platformLists = 0;
  bool listOk = true;
  // The platform keeps its answers until the test gives them.
  bool holdPlatform = false;
  std::vector<std::function<void(bool, const std::string&)>> heldLists;
};

TEST_F(StoreNodesTest, ThePackageStoreOpensOnTheCategoryOfItsTargetAndOnTopOnlyShowsItAgain) {
  auto node = Shortcut::Create<Node::OpenUiPackageStore>();
  node->SetShortcut("package_5002").SetProductId(5001);
  EXPECT_EQ(Run(*node), 1);
  EXPECT_EQ(platformLists, 1);
  auto page = Zov::UI_::GetTopContent<S::UiStorePackage>();
  ASSERT_TRUE(page);
  const auto calls1 = TakeCalls();
  EXPECT_NE(std::find(calls1.begin(), calls1.end(), kList), calls1.end());
  EXPECT_NE(std::find(calls1.begin(), calls1.end(), kFundList), calls1.end()) << "the beginner offer is asked for";
  EXPECT_EQ(page->uiframePakcageCategory->CurrentSelectCategoryId(), 2) << "the shortcut wins over the product id";
  EXPECT_EQ(page->TargetShortcut(), "") << "the target is used once";

  // On top already: no platform call, only the list again, on the product's category.
  auto again = Shortcut::Create<Node::OpenUiPackageStore>();
  again->SetProductId(5001);
  EXPECT_EQ(Run(*again), 1);
  EXPECT_EQ(platformLists, 1);
  EXPECT_EQ(TakeCalls(), V{kList});
  EXPECT_EQ(page->uiframePakcageCategory->CurrentSelectCategoryId(), 1);
  EXPECT_EQ(Zov::UI_::GetTopContent<S::UiStorePackage>(), page);
}

TEST_F(StoreNodesTest, AFailedProductListShowsThePlatformsMessageAndStillEndsWithSuccess) {
  listOk = false;
  const std::pair<const char*, std::function<std::shared_ptr<Zov::Shortcut::BaseShortcutNode>()>> nodes[] = {
      {"the package store", [] { return Shortcut::Create<Node::OpenUiPackageStore>(); }},
      {"the credit store", [] { return Shortcut::Create<Node::OpenUiCreditStore>(); }},
      {"the VIP page", [] { return Shortcut::Create<Node::OpenUiVIP>(); }},
  };
  for (const auto& [name, make] : nodes) {
    SCOPED_TRACE(name);
    ui->boxes.clear();
    EXPECT_EQ(Run(*make()), 1);
    EXPECT_FALSE(Zov::UI_::GetTopContent<S::UiStorePackage>());
    EXPECT_FALSE(Zov::UI_::GetTopContent<S::UiStoreCredit>());
    EXPECT_EQ(ui->BoxMessages(), V{"billing unavailable"});
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].title, Zov::Extension::ToLocalize(101671));
    EXPECT_EQ(TakeCalls(), V{});
  }
}

// The package store queues the VIP1 special box's popup for a player who has
// not bought it (no privilege record counts as not bought).
TEST_F(StoreNodesTest, ThePackageStoreQueuesTheVip1BoxForAPlayerWhoHasNotBoughtIt) {
  namespace OT = Zov::Data::Local::OrderedToast;
  auto queued = [] {
    auto target = OT::OrderedToast::GetTarget();
    if (!target) return 0;
    auto processes = target->Processes();
    processes.push_back(target->CurrentProcess());
    int count = 0;
    for (const auto& p : processes) count += std::dynamic_pointer_cast<OT::Process::OpenPopupVIP1SpecialPackage>(p) ? 1 : 0;
    return count;
  };
  const int before = queued();
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiPackageStore>()), 1);
  EXPECT_EQ(queued(), before) << "no VIP1 box in the tables: nothing to offer";
  ASSERT_TRUE(Zov::Table::Manager::store_vip_box.LoadTable(R"([{"KEY":9,"NAME":"VIP1"}])", false));
  // Closed first: a store on top only shows its list again, with no offers.
  if (auto contents = Zov::UI_::ContentRoot()) contents->CloseAllUiFrame();
  StepFrames(3);
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiPackageStore>()), 1);
  EXPECT_EQ(queued(), before + 1);
  Zov::Table::Manager::store_vip_box.dicData.Clear();
}

TEST_F(StoreNodesTest, TheCreditStoreOpensAfterTheProductListExceptInAClosedBetaBuild) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1"}])", false));
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiCreditStore>()), 0) << "refused: the run goes no further";
  EXPECT_EQ(platformLists, 0);
  EXPECT_EQ(ui->BoxMessages(), V{"Not available in this version."});
  EXPECT_FALSE(Zov::UI_::GetTopContent<S::UiStoreCredit>());

  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"0"}])", false));
  answers[kList] = R"({"status":0,"time":1,"product_list":[{"KEY":1,"CREDIT":100}]})";
  TakeCalls();
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiCreditStore>()), 1);
  EXPECT_EQ(platformLists, 1);
  auto page = Zov::UI_::GetTopContent<S::UiStoreCredit>();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->Frame());
  EXPECT_EQ(page->Frame()->Slots().size(), 1u);
  EXPECT_EQ(TakeCalls(), V{kList});
}

TEST_F(StoreNodesTest, TheFundCentreIsRefusedWithoutItsModuleOrBelowItsOpeningLevel) {
  struct Case {
    const char* name;
    bool hasModule;
    int32_t openLevel;  // the command centre stands at level 3
    std::string toast;  // none: the fund centre opens
  };
  const Case cases[] = {
      {"no fund-centre module", false, 0, "OpenUiFundCenter : there is no selectable module : fundcenter"},
      {"command centre one level short", true, 4, Zov::Text::Format(Zov::Extension::ToLocalize(102181), 4)},
      {"command centre at the opening level", true, 3, ""},
  };
  ASSERT_EQ(cases[1].toast, "Opens at Command Center Lv.4.");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(
        R"([{"KEY":"fundcenter","_NAME":109103,"OPEN_LEVEL":)" + std::to_string(c.openLevel) + "}]", false));
    StationModule<P::commandcenter_module>("cc", "commandcenter", 3);
    if (c.hasModule) StationModule<P::fundcenter_module>("fc", "fundcenter", 1);
    // A fund page's node runs the fund centre's inspection first: a refusal
    // stops it as well, before the platform is asked.
    for (const bool tabNode : {true, false}) {
      SCOPED_TRACE(tabNode ? "OpenUiBank" : "OpenUiFundCenter");
      if (tabNode && c.toast.empty()) continue;
      ui->toasts.clear();
      platformLists = 0;
      TakeCalls();
      std::shared_ptr<Zov::Shortcut::BaseShortcutNode> node;
      if (tabNode) {
        node = Shortcut::Create<Node::OpenUiBank>();
      } else {
        node = Shortcut::Create<Node::OpenUiFundCenter>();
      }
      const int ends = Run(*node);
      if (c.toast.empty()) {
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(ui->toasts.empty());
        EXPECT_EQ(platformLists, 1);
        EXPECT_TRUE(Zov::UI_::GetTopContent<FundCentrePage>());
      } else {
        EXPECT_EQ(ends, 0) << "refused: the run goes no further";
        EXPECT_EQ(ui->toasts, V{c.toast});
        EXPECT_EQ(platformLists, 0);
        EXPECT_FALSE(Zov::UI_::GetTopContent<FundCentrePage>());
        EXPECT_EQ(TakeCalls(), V{});
      }
    }
  }
}

// A fund page's node run from the home screen opens the fund centre first,
// then selects its event's tab and opens its page there for that event; the
// continuous payment's node also turns the shell back to its plain form,
// whatever the page before it made of it.
TEST_F(StoreNodesTest, AFundPagesNodeOpensTheCentreThenItsPageOnItsEventsTab) {
  namespace Fund = Zov::Scene::Ui::Content::Module::FundCenter;
  using Shell = Zov::Scene::Ui::UiContentPage;
  ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"fundcenter","_NAME":109103,"OPEN_LEVEL":1}])", false));
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
      R"([{"KEY":200001,"_NAME":109101,"SORT_FUND":1},{"KEY":200008,"_NAME":109102,"SORT_FUND":2}])", false));
  StationModule<P::commandcenter_module>("cc", "commandcenter", 3);
  StationModule<P::fundcenter_module>("fc", "fundcenter", 1);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FundCenterMenu>(
      std::vector<std::string>{"200001", "200008"}, Zov::X::Dict<int64_t>{}, 200001)});

  auto bank = Shortcut::Create<Node::OpenUiBank>();
  bank->SetValues({"200001"});
  TakeCalls();
  EXPECT_EQ(Run(*bank), 1);
  EXPECT_EQ(platformLists, 1) << "the fund centre asks the platform first";
  auto centre = Zov::UI_::GetTopContent<FundCentrePage>();
  ASSERT_TRUE(centre);
  const auto selected = [&centre] {
    std::vector<bool> on;
    for (const auto& toggle : centre->TabToggles()) on.push_back(toggle && toggle->IsToggle());
    return on;
  };
  ASSERT_EQ(centre->TabButtons().size(), 2u);
  EXPECT_EQ(selected(), (std::vector<bool>{true, false}));
  auto bankPage = centre->GetOpened<Fund::Bank::UiBank>();
  ASSERT_TRUE(bankPage) << "the bank page opens on the fund centre";
  EXPECT_TRUE(bankPage->sceneObject()->activeInHierarchy());

  // The shell as a page with a counter left it.
  auto shell = centre->sceneObject()->GetComponentInParent<Shell>();
  ASSERT_TRUE(shell);
  auto counter = std::make_shared<Shell::ContentData>();
  counter->ContentType = Shell::EContentType::gold;
  shell->SetContent(counter);
  auto continuePay = Shortcut::Create<Node::OpenUiContinuePay>();
  continuePay->SetValues({"200008"});
  EXPECT_EQ(Run(*continuePay), 1);
  ASSERT_TRUE(shell->Contents);
  EXPECT_EQ(shell->Contents->ContentType, Shell::EContentType::close);
  EXPECT_EQ(selected(), (std::vector<bool>{false, true}));
  auto page = centre->GetOpened<Fund::ContinuePay::UiContinuePay>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->EventId(), 200008);
  EXPECT_FALSE(bankPage->sceneObject()->activeInHierarchy()) << "one fund page shown at a time";
  Zov::Table::Manager::event_base.dicData.Clear();
}

// The platform's product list may answer after the HUD the run started over
// has gone: then no store opens over the new HUD and the run ends (Fail, as a
// dropped web answer ends it); over the same HUD the store opens.
TEST_F(StoreNodesTest, AProductListAnsweredAfterTheHudWentOpensNoStore) {
  holdPlatform = true;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Zov::Shortcut::BaseShortcutNode>()> node;
    std::function<bool()> opened;
  };
  const Case cases[] = {
      {"the package store", [] { return Shortcut::Create<Node::OpenUiPackageStore>(); },
       [] { return static_cast<bool>(Zov::UI_::GetTopContent<S::UiStorePackage>()); }},
      {"the credit store", [] { return Shortcut::Create<Node::OpenUiCreditStore>(); },
       [] { return static_cast<bool>(Zov::UI_::GetTopContent<S::UiStoreCredit>()); }},
  };
  for (const auto& c : cases) {
    for (const bool reopened : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reopened ? ", the HUD opened again" : ", the same HUD"));
      auto node = c.node();
      int ends = 0;
      node->AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
      Settle();
      EXPECT_EQ(ends, 0) << "waits for the platform";
      ASSERT_EQ(heldLists.size(), 1u);
      if (reopened) ReopenMode();
      std::exchange(heldLists, {}).front()(true, "");
      Settle();
      EXPECT_EQ(c.opened(), !reopened);
      EXPECT_EQ(ends, reopened ? 100 : 1);
      if (auto contents = Zov::UI_::ContentRoot()) contents->CloseAllUiFrame();
      StepFrames(3);
    }
  }
}

// The field objects and the depart page take the one cached node: a second
// caller clears and sets it again before the platform answers the first, whose
// store still opens on what its own caller asked for.
TEST_F(StoreNodesTest, ACachedPackageStoreNodeOpensOnTheCategoryOfTheCallThatAsked) {
  holdPlatform = true;
  auto take = [] {
    return std::static_pointer_cast<Node::OpenUiPackageStore>(Shortcut::GetByFullName(Node::OpenUiPackageStore::kFullName));
  };
  take()->SetShortcut("package_5002").Execute();
  take()->SetProductId(5001).Execute();
  ASSERT_EQ(heldLists.size(), 2u);
  heldLists[0](true, "");
  Settle();
  auto page = Zov::UI_::GetTopContent<S::UiStorePackage>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframePakcageCategory->CurrentSelectCategoryId(), 2) << "the first caller's shortcut";
  // The second answer comes over the store the first one opened: the HUD its
  // run started over has gone, so it changes nothing.
  heldLists[1](true, "");
  Settle();
  EXPECT_EQ(page->uiframePakcageCategory->CurrentSelectCategoryId(), 2);
}

// The beginner offer's popup is queued whenever its list comes, also after the
// HUD the store was opened over went; an empty list queues nothing.
TEST_F(StoreNodesTest, TheBeginnerOfferIsQueuedWheneverItsListComes) {
  for (const bool offered : {true, false}) {
    SCOPED_TRACE(offered ? "an offer listed" : "no offer");
    const int before = BeginnerOffersQueued();
    unanswered.insert(kFundList);
    EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiPackageStore>()), 1) << "the store does not wait for the offer";
    const size_t held = [this] {
      size_t at = http->Requests().size();
      for (size_t i = 0; i < http->Requests().size(); ++i) {
        if (http->Requests()[i].open && http->Requests()[i].request.url.find(kFundList) != std::string::npos) at = i;
      }
      return at;
    }();
    ASSERT_LT(held, http->Requests().size());
    ReopenMode();
    http->Respond(held, ZovTest::FakeHttpClient::Ok(offered ? R"({"status":0,"fund_list":[{"ID":31,"PRODUCT_KEY":100401}]})"
                                                            : R"({"status":0,"fund_list":[]})"));
    Settle();
    EXPECT_EQ(BeginnerOffersQueued() - before, offered ? 1 : 0);
    unanswered.erase(kFundList);
    if (auto contents = Zov::UI_::ContentRoot()) contents->CloseAllUiFrame();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace StoreNodesTest
