// The fund centre's bank as the player reads it: the accrued amounts of the
// figures the design gives, each product's button by where the deposit is
// and whether its time is over, and the collection's calls in their order;
// and the shell's tabs in the events' fund order.
#include <gtest/gtest.h>

#include <cstdint>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/util/scene/find_scene_object.h"
#include "data/records/fund_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/bank/ui_bank.h"
#include "screens/fund/bank/ui_popup_invest.h"
#include "screens/fund/center/ui_fund_center.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/element_toggle.h"
#include "ui/framework/ui_tab_button.h"
#include "support/log_capture.h"
#include "ui/widgets/common/common_fixture.h"

namespace BankTest {
namespace {

namespace B = Zov::Scene::Ui::Content::Module::FundCenter::Bank;
namespace F = Zov::Scene::Ui::Content::Module::FundCenter;
using Engine::Ref;
using V = std::vector<std::string>;
using Button = B::UiBankSlot::ButtonType;

constexpr int64_t kNow = 1'800'000'000;

TEST(BankFigures, TheAccruedAmountIsCutTowardZero) {
  struct Case {
    int64_t credit;
    int32_t interest;
    int64_t accrued;
  };
  for (const Case& c : {Case{1'000, 15, 1'150}, Case{999, 7, 1'068}, Case{0, 30, 0}, Case{100, 0, 100},
                        Case{50'000, 12, 56'000},
                        // A server credit whose sum passes 64 bits holds at the largest value.
                        Case{INT64_MAX / 2, 300, INT64_MAX}, Case{-INT64_MAX / 2, 300, INT64_MIN}}) {
    SCOPED_TRACE(testing::Message() << c.credit << " at " << c.interest << "%");
    EXPECT_EQ(B::AccruedAmount(c.credit, c.interest), c.accrued);
  }
}

TEST(BankFigures, TheFundCentreOrdersItsTabsByFundOrderKeepingTheServersOrderOnTies) {
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
      R"([{"KEY":1,"SORT_FUND":20},{"KEY":2,"SORT_FUND":10},{"KEY":3,"SORT_FUND":10}])", false));
  EXPECT_EQ(F::FundCenterTabOrder({1, 2, 3}), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(F::FundCenterTabOrder({3, 9, 1}), (std::vector<int32_t>{3, 1})) << "an event without a row gets no tab";
  Zov::Table::Manager::event_base.dicData.Clear();
}

class BankTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiBank", "UiPopupInvest", "MessageBox"});
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    ASSERT_TRUE(Zov::Table::Manager::store_bank.LoadTable(
        R"([{"KEY":1,"_NAME":101939,"TIME":93784,"INTEREST":15,"MIN_CREDIT":100,"MAX_CREDIT":5000},)"
        R"({"KEY":2,"_NAME":100333,"TIME":604800,"INTEREST":7,"MIN_CREDIT":100,"MAX_CREDIT":5000},)"
        R"({"KEY":3,"_NAME":100335,"TIME":3600,"INTEREST":1,"MIN_CREDIT":100,"MAX_CREDIT":5000}])",
        false));
  }
  void TearDown() override {
    Zov::Table::Manager::store_bank.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::string Product(int key, bool open, int64_t end, int credit) {
    return R"({"KEY":)" + std::to_string(key) + R"(,"IS_BUY_USE":)" + (open ? "true" : "false") + R"(,"END_TIME":)" +
           std::to_string(end) + R"(,"FUND_CREDIT":)" + std::to_string(credit) + "}";
  }
  Ref<B::UiBank> OpenBank(const std::string& products) {
    answers["/api/user/account/fund/list"] = R"({"status":0,"fund_list":[)" + products + "]}";
    auto page = Zov::UI_::OpenContent<B::UiBank>(std::string("Bank"));
    if (page) page->SetContent(200001);
    Settle();
    return page;
  }
  static std::vector<Button> States(const Ref<B::UiBank>& page) {
    std::vector<Button> states;
    for (const auto& slot : page->Slots()) states.push_back(slot->State());
    return states;
  }
};

TEST_F(BankTest, WithoutADepositOpenProductsInviteOneAndTheOthersOfferCredits) {
  auto page = OpenBank(Product(1, true, 0, 0) + "," + Product(2, false, 0, 0));
  ASSERT_TRUE(page);
  EXPECT_EQ(States(page), (std::vector<Button>{Button::INVESTMENT, Button::RELEASE}));
  EXPECT_EQ(page->Slots()[0]->labelPeriod->text(), "1d") << "whole days only";
  EXPECT_EQ(page->Slots()[0]->labelRate->text(), "15%");
}

TEST_F(BankTest, ADepositLocksTheOtherProductsUntilItsTimeIsOver) {
  // The deposit's Banking timer runs: the product shows its deposit running.
  auto page = OpenBank(Product(1, true, 0, 0) + "," + Product(2, true, kNow + 600, 999) + "," + Product(3, true, 0, 0));
  ASSERT_TRUE(page);
  EXPECT_EQ(States(page), (std::vector<Button>{Button::LOCK, Button::ING, Button::LOCK}));
  EXPECT_EQ(B::FundingKey(Zov::Data::Manager::FundCenter::BankList()->Products()), 2);
  // The timer ends: the product turns ready to collect by itself.
  StepFrame(601.0);
  StepFrames(3);
  EXPECT_EQ(States(page), (std::vector<Button>{Button::LOCK, Button::COMPLETE, Button::LOCK}));
}

TEST_F(BankTest, ADepositWhoseTimeIsOverIsCollectedWithItsCallsInOrder) {
  auto page = OpenBank(Product(2, true, kNow - 5, 999));
  ASSERT_TRUE(page);
  ASSERT_EQ(States(page), (std::vector<Button>{Button::COMPLETE}));
  answers["/api/user/account/fund/bank/withdraw"] = R"({"status":0,"result":true,"return_gold":1068})";
  TakeCalls();
  Tap(page->Slots()[0]->buttonSituation);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/fund/bank/withdraw", "/api/user/account/fund/reward",
                            "/api/user/account/fund/list", "/api/user/account/refresh/flag"}));
}

// The marks, the list and the resources follow a collection also when the
// player leaves the bank before the collection's answer.
TEST_F(BankTest, ACollectionStillRefreshesTheMarksAndTheListWhenThePageClosedBeforeItsAnswer) {
  auto page = OpenBank(Product(2, true, kNow - 5, 999));
  ASSERT_TRUE(page);
  unanswered.insert("/api/user/account/fund/bank/withdraw");
  TakeCalls();
  Tap(page->Slots()[0]->buttonSituation);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/account/fund/bank/withdraw"});
  page->Close();
  StepFrames(3);
  ASSERT_FALSE(page->IsOpened());
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true,"return_gold":0})"));
  Settle();
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/fund/reward", "/api/user/account/fund/list",
                            "/api/user/account/refresh/flag"}));
}

// The credits a withdrawal pays back fly in at the page's pivot; an answer
// that pays nothing back plays nothing.
TEST_F(BankTest, TheCreditsPaidBackFlyInAtThePivotAndNothingPlaysForNone) {
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  Core_::Manager_::Storage_::Pool::SetBundleLoader([&effects](int, const std::string& name) {
    auto& t = effects[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  });
  const auto playing = [](const Ref<B::UiBank>& page) {
    std::vector<std::string> values;
    auto pivot = page->widgetFxPivot->transform();
    for (int i = 0; i < pivot->childCount(); ++i) {
      auto child = pivot->GetChild(i)->sceneObject();
      if (!child->activeSelf() || child->name().find("fx_ui_common_resources_item_get_e01") == std::string::npos) continue;
      auto label = child->transform()->Find("labelValue");
      values.push_back(label ? label->sceneObject()->GetComponent<Widgets::Label>()->text() : "?");
    }
    return values;
  };
  for (const auto& [paid, shown] : std::vector<std::pair<int, V>>{{0, V{}}, {1068, V{"+1,068"}}}) {
    SCOPED_TRACE(paid);
    auto page = OpenBank(Product(2, true, kNow - 5, 999));
    ASSERT_TRUE(page && page->widgetFxPivot);
    answers["/api/user/account/fund/bank/withdraw"] =
        R"({"status":0,"result":true,"return_gold":)" + std::to_string(paid) + "}";
    Tap(page->Slots()[0]->buttonSituation);
    Settle();
    StepFrame();
    EXPECT_EQ(playing(page), shown);
    page->Close();
    Settle();
  }
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
}

// The deposit popup, opened from a product's button as the player does.
// After a new list the first product stands at the front of the list even
// when it was still in view: a list the player moved a little comes back.
TEST_F(BankTest, ANewListBringsTheFirstProductToTheFrontEvenWhenItIsInView) {
  std::string products;
  for (int i = 0; i < 8; ++i) products += std::string(i ? "," : "") + Product(1 + i % 3, true, 0, 0);
  auto page = OpenBank(products);
  ASSERT_TRUE(page);
  StepFrames(60);
  ASSERT_EQ(page->Slots().size(), 8u);
  auto view = page->uiscrollviewItemScroll;
  const auto space = page->transform();
  const auto top = [&space](const std::array<Engine::Vector3, 4>& c) { return space->InverseTransformPoint(c[1]).y; };
  const auto firstTop = [&] {
    return top(page->Slots()[0]->sceneObject()->GetComponent<Widgets::Widget>()->worldCorners());
  };
  const auto viewTop = [&] { return top(view->panel()->worldCorners()); };
  ASSERT_NEAR(firstTop(), viewTop(), 0.5f) << "opened at the front";
  // The player pulls the list down a little: the first product is still wholly in view.
  view->MoveRelative(Engine::Vector3(0, -20, 0));
  StepFrames(2);
  ASSERT_NEAR(firstTop(), viewTop() - 20, 0.5f);
  page->SetContent(200001);
  Settle();
  StepFrames(60);
  EXPECT_NEAR(firstTop(), viewTop(), 0.5f) << "back at the front";
}

class InvestPopupTest : public BankTest {
 protected:
  static void SetCredits(int64_t gold) {
    auto cash = std::make_shared<Zov::Data::Target::CashData>();
    cash->gold = gold;
    Zov::Data::Manager::Common::SetCash(cash);
  }
  Ref<B::UiPopupInvest> OpenFromSlot(const std::string& products, size_t slot) {
    auto page = OpenBank(products);
    if (!page || page->Slots().size() <= slot) return {};
    Tap(page->Slots()[slot]->buttonSituation);
    StepFrames(25);
    return Zov::UI_::GetPopUp<B::UiPopupInvest>();
  }
  static std::string Running(int key, int64_t end, int64_t time, int credit) {
    return R"({"KEY":)" + std::to_string(key) + R"(,"IS_BUY_USE":true,"TIME":)" + std::to_string(time) +
           R"(,"END_TIME":)" + std::to_string(end) + R"(,"FUND_CREDIT":)" + std::to_string(credit) + "}";
  }
};

TEST_F(InvestPopupTest, ANewDepositStartsAtTheProductsMinimumAndAsksForWhatTheCreditsAllow) {
  SetCredits(50);
  auto popup = OpenFromSlot(Product(1, true, 0, 0), 0);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->widgetInvest->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(popup->widgetInfo->sceneObject()->activeSelf());
  EXPECT_EQ(popup->sliderCredit->value(), 100);
  EXPECT_EQ(popup->labelInAmount->text(), "100");
  EXPECT_EQ(popup->labelAcAmount->text(), "115");
  EXPECT_EQ(popup->labelInvestInfo->text(), "You can deposit 100 to 5,000 credits.");
  // 50 credits: the button is there but takes no deposit, the amount is marked.
  ASSERT_TRUE(popup->buttonInvest->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(popup->buttonInvest->isEnabled());
  const Engine::Color short_of = popup->labelCredit->color;
  // Enough credits for the amount typed: the button deposits it and the
  // popup closes once the list shows it.
  SetCredits(10'000);
  Type(popup->sliderCredit->Input(), "1000");
  StepFrames(2);
  EXPECT_TRUE(popup->buttonInvest->isEnabled());
  EXPECT_NE(popup->labelCredit->color, short_of);
  EXPECT_EQ(popup->labelCredit->text(), "1,000");
  EXPECT_EQ(popup->labelAcAmount->text(), "1,150");
  TakeCalls();
  bodies.clear();
  Tap(popup->buttonInvest);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/fund/bank/buy", "/api/user/account/fund/list",
                            "/api/user/account/refresh/flag"}));
  ASSERT_FALSE(bodies.empty());
  EXPECT_NE(bodies[0].find("\"gold\":1000"), std::string::npos) << bodies[0];
  EXPECT_NE(bodies[0].find("\"fund_key\":1"), std::string::npos) << bodies[0];
  EXPECT_FALSE(popup->IsOpened());
}

// The list read after a deposit is answered after the popup closed and was
// opened again: it closes the deposit's own opening only, not the next one;
// the player's resources are read again all the same.
TEST_F(InvestPopupTest, TheListReadAfterADepositClosesNoLaterOpeningOfThePopup) {
  SetCredits(10'000);
  auto popup = OpenFromSlot(Product(1, true, 0, 0), 0);
  ASSERT_TRUE(popup);
  Type(popup->sliderCredit->Input(), "1000");
  StepFrames(2);
  unanswered.insert("/api/user/account/fund/list");
  TakeCalls();
  Tap(popup->buttonInvest);
  Settle();
  ASSERT_EQ(TakeCalls(), (V{"/api/user/account/fund/bank/buy", "/api/user/account/fund/list"}));
  size_t held = 0;
  for (size_t i = 0; i < http->Requests().size(); ++i) {
    if (http->Requests()[i].open && http->Requests()[i].request.url.find("/fund/list") != std::string::npos) held = i;
  }
  Tap(popup->buttonClose);
  Settle();
  ASSERT_FALSE(popup->IsOpened());
  auto page = Zov::UI_::GetTopContent<B::UiBank>();
  ASSERT_TRUE(page);
  Tap(page->Slots()[0]->buttonSituation);
  StepFrames(25);
  auto again = Zov::UI_::GetPopUp<B::UiPopupInvest>();
  ASSERT_TRUE(again && again->IsOpened());
  TakeCalls();
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"fund_list":[)" + Product(1, true, 0, 0) + "]}"));
  Settle();
  EXPECT_TRUE(again->IsOpened()) << "the deposit's answer closes no later opening";
  EXPECT_EQ(TakeCalls(), V{"/api/user/account/refresh/flag"}) << "the resources are read again whatever is open";
}

TEST_F(InvestPopupTest, CreditsSpentWhileThePopupIsOpenStopTheDepositWithTheMissingAmount) {
  SetCredits(10'000);
  auto popup = OpenFromSlot(Product(1, true, 0, 0), 0);
  ASSERT_TRUE(popup);
  Type(popup->sliderCredit->Input(), "2000");
  StepFrames(2);
  SetCredits(1'500);
  TakeCalls();
  Tap(popup->buttonInvest);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing is sent";
  EXPECT_EQ(ui->BoxMessages(), V{"You need 500 more credits."});
  EXPECT_TRUE(popup->IsOpened());
}

// A deposit time at the end of its type (a bad record) still opens the
// running deposit: its start is held at the range's end, not wrapped.
TEST_F(InvestPopupTest, ADepositTimeAtTheEndOfItsRangeStillShowsTheRunningDeposit) {
  auto popup = OpenFromSlot(Running(2, kNow + 61, std::numeric_limits<int64_t>::min(), 999), 0);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->widgetInfo->sceneObject()->activeInHierarchy());
  EXPECT_EQ(popup->labelRemainTime->text(), "00:01:00");
}

TEST_F(InvestPopupTest, TheRunningDepositCountsDownAndAnEarlyWithdrawalSendsNoRewardRefresh) {
  // Product 2: 7% on 999; the deposit ends in 1 day, 2 h, 3 min, 4 s and
  // the fraction of a second that opening the page and the popup takes.
  auto popup = OpenFromSlot(Running(2, kNow + 93'785, 604'800, 999), 0);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->widgetInfo->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(popup->widgetInvest->sceneObject()->activeSelf());
  EXPECT_EQ(popup->labelInAmount->text(), "999");
  EXPECT_EQ(popup->labelAcAmount->text(), "1,068");
  EXPECT_EQ(popup->labelRemainTime->text(), "1d 02:03:04");
  RunFor(1.0);
  EXPECT_EQ(popup->labelRemainTime->text(), "1d 02:03:03");
  TakeCalls();
  Tap(popup->buttonCancel);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/fund/bank/withdraw", "/api/user/account/fund/list",
                            "/api/user/account/refresh/flag"}));
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(InvestPopupTest, ThePopupClosesAndAsksForTheListWhenTheDepositsTimeIsOver) {
  auto popup = OpenFromSlot(Running(3, kNow + 3, 3'600, 500), 0);
  ASSERT_TRUE(popup);
  TakeCalls();
  RunFor(4.0);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), V{"/api/user/account/fund/list"});
}

// The slot's state follows the bank's timer, which times the first product
// with an end time, and the popup the deposit's own end: a popup opened when
// the deposit's time is already over has nothing to count down and no early
// withdrawal to offer, so it closes at once and asks for the list, whose
// answer shows the deposit ready to collect.
TEST_F(InvestPopupTest, APopupOpenedAtOrAfterTheDepositsEndClosesAndAsksForTheList) {
  for (const int64_t end : {kNow, kNow - 30}) {
    SCOPED_TRACE(end - kNow);
    auto page = OpenBank(Running(1, kNow + 600, 93'784, 0) + "," + Running(3, end, 3'600, 500));
    ASSERT_TRUE(page && page->Slots().size() == 2u);
    ASSERT_EQ(page->Slots()[1]->State(), Button::ING);
    TakeCalls();
    Tap(page->Slots()[1]->buttonSituation);
    Settle();
    auto popup = Zov::UI_::GetPopUp<B::UiPopupInvest>();
    EXPECT_FALSE(popup && popup->IsOpened());
    EXPECT_EQ(TakeCalls(), V{"/api/user/account/fund/list"});
    page->Close();
    Settle();
  }
}

class FundCentreTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFundCenter", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
        R"([{"KEY":200001,"_NAME":109101,"SORT_FUND":1,"UI_SHORTCUT":3101,"ICON_MENU":"icon_fund_bank"},)"
        R"({"KEY":200004,"_NAME":109102,"SORT_FUND":2,"UI_SHORTCUT":3102,"ICON_MENU":"icon_fund_beginner"}])",
        false));
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this](int32_t key) {
      runs.push_back(key);
      return key != 0;
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  std::vector<int32_t> runs;
};

TEST_F(FundCentreTest, TheTabsFollowTheMenuAndATabRunsItsEventsShortcut) {
  answers["/api/user/account/fund/menu_reward"] =
      R"({"status":0,"menu":["200004","200001","999"],"date":{},"reward":["200004"],"menu_init":200004})";
  auto shell = Zov::UI_::OpenContent<F::UiFundCenter>(std::string("Fund"));
  ASSERT_TRUE(shell);
  Settle();
  ASSERT_EQ(shell->TabButtons().size(), 2u) << "the unknown event gets no tab";
  EXPECT_EQ(shell->TabButtons()[0]->IdInTab(), 200001) << "by fund order";
  EXPECT_FALSE(shell->TabButtons()[0]->IsNew());
  EXPECT_TRUE(shell->TabButtons()[1]->IsNew()) << "the beginner offer has something to collect";
  Tap(shell->TabButtons()[1]->Toggle());
  EXPECT_EQ(runs, std::vector<int32_t>{3102});
  EXPECT_EQ(shell->SelectedEventId(), 200004);
  // A page's node selects its tab without running it again.
  shell->SelectTabOnly(200001);
  StepFrames(3);
  EXPECT_EQ(runs, std::vector<int32_t>{3102});
  EXPECT_FALSE(shell->Back()) << "the shell never takes the back key";
}

// The tabs follow every menu the server sends while the centre is open:
// equal fund orders keep the server's order, a shorter menu hides the tabs
// it no longer needs and a longer one makes only the missing ones; the
// player's tab stays chosen without its page opening again, and its mark
// goes once the reward list leaves it out.
TEST_F(FundCentreTest, EachMenuReordersTheTabsAndKeepsThePlayersTabWithoutOpeningItAgain) {
  namespace P = Zov::Data::Source::Packet;
  Zov::Table::Manager::event_base.dicData.Clear();
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
      R"([{"KEY":201,"_NAME":109101,"SORT_FUND":20,"UI_SHORTCUT":31},{"KEY":202,"_NAME":109101,"SORT_FUND":10,"UI_SHORTCUT":32},)"
      R"({"KEY":203,"_NAME":109101,"SORT_FUND":10,"UI_SHORTCUT":33},{"KEY":204,"_NAME":109101,"SORT_FUND":30,"UI_SHORTCUT":34}])",
      false));
  answers["/api/user/account/fund/menu_reward"] =
      R"({"status":0,"menu":["201","202","203"],"date":{},"reward":["203"],"menu_init":201})";
  auto shell = Zov::UI_::OpenContent<F::UiFundCenter>(std::string("Fund"));
  ASSERT_TRUE(shell);
  Settle();
  const auto ids = [&shell] {
    std::vector<int32_t> out;
    for (const auto& tab : shell->TabButtons()) out.push_back(tab->IdInTab());
    return out;
  };
  const auto shownToggles = [&shell] {
    size_t n = 0;
    for (const auto& toggle : shell->TabToggles()) n += toggle && toggle->sceneObject()->activeSelf();
    return n;
  };
  EXPECT_EQ(ids(), (std::vector<int32_t>{202, 203, 201}));
  Tap(shell->TabButtons()[1]->Toggle());
  EXPECT_EQ(runs, std::vector<int32_t>{33});
  EXPECT_TRUE(shell->TabButtons()[1]->IsNew());

  struct Menu {
    std::vector<std::string> events;
    std::vector<int32_t> tabs;
    int toggles;
  };
  for (const auto& menu : std::vector<Menu>{{{"203"}, {203}, 3}, {{"204", "203", "202", "201"}, {203, 202, 201, 204}, 4}}) {
    SCOPED_TRACE(menu.events.size());
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::FundCenterMenu>(menu.events, Zov::X::Dict<int64_t>{}, 0)});
    StepFrames(3);
    EXPECT_EQ(ids(), menu.tabs);
    EXPECT_EQ(shownToggles(), menu.tabs.size());
    EXPECT_EQ(shell->gridTopMenu->transform()->childCount(), menu.toggles)
        << "toggles are made only when missing, never destroyed";
    const auto& toggles = shell->TabToggles();
    for (size_t i = 0; i < menu.tabs.size(); ++i) {
      EXPECT_EQ(toggles[i]->IsToggle(), menu.tabs[i] == 203) << "the player's tab stays chosen";
    }
    EXPECT_EQ(runs, std::vector<int32_t>{33}) << "its page is not opened again";
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FundCenterReward>(std::vector<std::string>{"201"})});
  StepFrames(3);
  EXPECT_FALSE(shell->TabButtons()[1]->IsNew());
  EXPECT_TRUE(shell->TabButtons()[2]->IsNew());

  // Without the shortcut runner the tap says which seam is missing.
  ZovTest::LogCapture log;
  Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
  Tap(shell->TabButtons()[1]->Toggle());
  EXPECT_TRUE(log.Contains("RunShortcutOfBaseKey")) << ::testing::PrintToString(log.Texts());
}

// A guide points at a fund tab through the scene look-up by its event id.
TEST_F(FundCentreTest, AGuideFindsATabByItsEventIdThroughTheSceneLookUp) {
  answers["/api/user/account/fund/menu_reward"] =
      R"({"status":0,"menu":["200004","200001"],"date":{},"reward":[],"menu_init":200004})";
  auto shell = Zov::UI_::OpenContent<F::UiFundCenter>(std::string("Fund"));
  ASSERT_TRUE(shell);
  Settle();
  ASSERT_EQ(shell->TabButtons().size(), 2u);
  using Look = Zov::Scene::FindSceneObject::FindSceneObject;
  EXPECT_EQ(Look::Get("200004", "Event"), shell->TabButtons()[1]->sceneObject());
  EXPECT_EQ(Look::Get("200001", "Event"), shell->TabButtons()[0]->sceneObject());
  EXPECT_FALSE(Look::Get("200009", "Event")) << "no tab of that event";
  EXPECT_FALSE(Look::Get("2000x1", "Event")) << "not an event id";
}

// The strip centres the page's tab even when the tab is already in view:
// a page's node selects its tab that way, and a new menu restores the
// player's tab to the centre.
TEST_F(FundCentreTest, ThePagesTabIsCentredEvenWhenItIsAlreadyInView) {
  Zov::Table::Manager::event_base.dicData.Clear();
  std::string rows = "[";
  std::string menu = "[";
  for (int i = 1; i <= 6; ++i) {
    const std::string key = std::to_string(200000 + i);
    rows += std::string(i > 1 ? "," : "") + R"({"KEY":)" + key + R"(,"_NAME":109101,"SORT_FUND":)" +
            std::to_string(i) + R"(,"UI_SHORTCUT":)" + std::to_string(3100 + i) + "}";
    menu += std::string(i > 1 ? "," : "") + "\"" + key + "\"";
  }
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(rows + "]", false));
  answers["/api/user/account/fund/menu_reward"] =
      R"({"status":0,"menu":)" + menu + R"(],"date":{},"reward":[],"menu_init":200001})";
  auto shell = Zov::UI_::OpenContent<F::UiFundCenter>(std::string("Fund"));
  ASSERT_TRUE(shell);
  Settle();
  ASSERT_EQ(shell->TabButtons().size(), 6u);
  // The page's node, as the fund centre's page shortcuts do: it selects its event's tab.
  Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this, shell](int32_t key) {
    runs.push_back(key);
    if (shell) shell->SelectTabOnly(200000 + (key - 3100));
    return true;
  };
  const auto space = shell->transform();
  const auto centreX = [&space](const std::array<Engine::Vector3, 4>& c) {
    return space->InverseTransformPoint((c[0] + c[2]) * 0.5f).x;
  };
  const auto panel = shell->uiscrollview->panel();
  ASSERT_TRUE(panel);
  const auto tabCentre = [&](size_t i) {
    return centreX(shell->TabButtons()[i]->sceneObject()->GetComponent<Widgets::Widget>()->worldCorners());
  };
  const auto wholly = [&](size_t i) {
    const auto tab = shell->TabButtons()[i]->sceneObject()->GetComponent<Widgets::Widget>()->worldCorners();
    const auto view = panel->worldCorners();
    return space->InverseTransformPoint(tab[0]).x >= space->InverseTransformPoint(view[0]).x &&
           space->InverseTransformPoint(tab[2]).x <= space->InverseTransformPoint(view[2]).x;
  };
  ASSERT_TRUE(wholly(2)) << "the third tab is in view";
  ASSERT_GT(tabCentre(2), centreX(panel->worldCorners()) + 50) << "and right of the centre";

  Tap(shell->TabButtons()[2]->Toggle());
  StepFrames(60);
  EXPECT_EQ(runs, std::vector<int32_t>{3103});
  EXPECT_NEAR(tabCentre(2), centreX(panel->worldCorners()), 1.0f) << "the page's tab stands in the centre";

  // The strip goes back to its start; a changed menu (the server's default
  // tab moved) centres the player's tab again.
  shell->uiscrollview->ResetPosition();
  StepFrames(2);
  ASSERT_TRUE(wholly(2));
  ASSERT_GT(tabCentre(2), centreX(panel->worldCorners()) + 50);
  std::vector<std::string> ids;
  for (int i = 1; i <= 6; ++i) ids.push_back(std::to_string(200000 + i));
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::FundCenterMenu>(ids, Zov::X::Dict<int64_t>{}, 200006)});
  StepFrames(60);
  EXPECT_EQ(runs, std::vector<int32_t>{3103}) << "the page is not opened again";
  EXPECT_NEAR(tabCentre(2), centreX(panel->worldCorners()), 1.0f);
}

}  // namespace
}  // namespace BankTest
