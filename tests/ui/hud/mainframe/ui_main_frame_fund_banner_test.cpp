// The fund banner in the top-right menu as the fund centre's answers fill it:
// the offers it shows and in which order, the turn of the carousel on the
// game clock, the offer it holds on (a reward waiting, a pushed offer), the
// bank offer's countdown and its matured deposit, the menu's red dot, the
// calls it makes, and where a tap on an offer leads.
#include "ui/hud/mainframe/ui_main_frame_fund_banner.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/fund_records.h"
#include "data/records/guidance_records.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/web_call_data.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "platform/widgets/table.h"

namespace HudFundBannerTest {
namespace {

using Engine::Ref;
using ZovTest::FakeHttpClient;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

constexpr int64_t kNow = 1'700'000'000;

// Offers 10, 20 and 30 in fund order 20, 30, 10; 40 to 60 are pushed
// (show type 8); 70 and 80 lead to a shortcut that exists and one that does
// not; the bank comes last.
constexpr const char* kEventRows = R"([
  {"KEY":10,"_NAME":109103,"SORT_FUND":3,"ICON_MENU":"icon_10"},
  {"KEY":20,"_NAME":109103,"SORT_FUND":1,"ICON_MENU":"icon_20"},
  {"KEY":30,"_NAME":109103,"SORT_FUND":2,"ICON_MENU":"icon_30"},
  {"KEY":40,"_NAME":109103,"SORT_FUND":4,"SHOW_TYPE":8,"ICON_MENU":"icon_40"},
  {"KEY":50,"_NAME":109103,"SORT_FUND":5,"SHOW_TYPE":8,"ICON_MENU":"icon_50"},
  {"KEY":60,"_NAME":109103,"SORT_FUND":0,"SHOW_TYPE":8,"ICON_MENU":"icon_60"},
  {"KEY":70,"_NAME":109103,"SORT_FUND":7,"UI_SHORTCUT":777,"ICON_MENU":"icon_70"},
  {"KEY":80,"_NAME":109103,"SORT_FUND":8,"UI_SHORTCUT":888,"ICON_MENU":"icon_80"},
  {"KEY":200001,"_NAME":109101,"SORT_FUND":9,"ICON_MENU":"icon_bank"}])";

std::string Ids(const std::vector<int32_t>& ids) {
  std::string out;
  for (int32_t id : ids) out += (out.empty() ? "\"" : ",\"") + std::to_string(id) + "\"";
  return "[" + out + "]";
}

class FundBannerTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"FINANCE_CENTER_BANNER_CHANGE_TIME","VALUE":"3","TYPE":"float"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(kEventRows, false));
    ASSERT_TRUE(Zov::Table::Manager::ui_open.LoadTable(
        R"([{"KEY":3,"UI_TYPE":"Zov.Scene.Ui.Content.MainFrame.UiMainFrameFundBanner","NOT_OPEN":"off"}])", false));
    Zov::Data::Manager::Reset();
    MF::UiMainFrameTopRightMenu::ResetFold();
    MF::RegisterHudFrameTypes();
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this](int32_t key) {
      shortcuts.push_back("base " + std::to_string(key));
      return key == 777;
    };
    answer = [this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      if (r.url.find("/fund/menu_reward") != std::string::npos) return FakeHttpClient::Ok(menuAnswer);
      if (r.url.find("/fund/list") != std::string::npos) return FakeHttpClient::Ok(bankAnswer);
      return FakeHttpClient::Ok(R"({"status":0})");
    };
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUISet>(std::vector<int32_t>{3})});
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Table::Manager::ui_open.dicData.Clear();
    Zov::Data::Manager::Reset();
    MF::UiMainFrameTopRightMenu::ResetFold();
    HudFramesFixture::TearDown();
  }
  // The fund centre's answer: the offers, their event ends (seconds from
  // now) and the offers with a reward waiting.
  static std::string MenuAnswer(const std::vector<int32_t>& ids, const std::map<int32_t, int64_t>& ends,
                                const std::vector<int32_t>& rewards) {
    std::string dates;
    for (const auto& [id, in] : ends) {
      dates += (dates.empty() ? "\"" : ",\"") + std::to_string(id) + "\":" + std::to_string(kNow + in);
    }
    return R"({"status":0,"menu":)" + Ids(ids) + R"(,"date":{)" + dates + R"(},"reward":)" + Ids(rewards) +
           R"(,"menu_init":0})";
  }
  // The same posted to the store as the call's answer would.
  static void PostMenu(const std::vector<int32_t>& ids, const std::map<int32_t, int64_t>& ends,
                       const std::vector<int32_t>& rewards) {
    std::vector<std::string> menu;
    for (int32_t id : ids) menu.push_back(std::to_string(id));
    Zov::X::Dict<int64_t> dates;
    for (const auto& [id, in] : ends) dates[std::to_string(id)] = kNow + in;
    std::vector<std::string> reward;
    for (int32_t id : rewards) reward.push_back(std::to_string(id));
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::FundCenterMenu>(menu, dates, 0), std::make_shared<P::FundCenterReward>(reward)});
  }
  Ref<MF::UiMainFrameTopRightMenu> OpenMenu() {
    InstallFrames({"ui_frame/UiMainFrameTopRightMenu", "ui_frame/UiMainFramePackageBanner",
                   "ui_frame/UiMainFrameEventCenterButton", "ui_frame/UiMainFrameCouncilWarButton",
                   "ui_frame/UiMainFrameOccupationPlanetWarButton",
                   "ui_frame/UiMainFrameFundBanner"});
    menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopRightMenu>(false);
    StepFrames(6);
    if (menu) banner = menu->GetOpened<MF::UiMainFrameFundBanner>();
    return menu;
  }
  // Each shown offer: its icon, then its name or "(countdown)", then "new".
  V Entries() const {
    V out;
    for (const auto& item : banner->VisibleItems()) {
      const bool timed = item->widgetTime->sceneObject()->activeSelf();
      out.push_back(item->spriteIcon->spriteName + (timed ? " (" + item->labelRemainTime->text() + ")" : "") +
                    (item->labelName->sceneObject()->activeSelf() ? " " + item->labelName->text() : "") +
                    (item->widgetNew->sceneObject()->activeSelf() ? " new" : ""));
    }
    return out;
  }
  std::string Centered() const {
    auto item = banner->CenteredItem();
    return item ? item->spriteIcon->spriteName : "(none)";
  }
  bool RowShown() const { return menu->tableMenuList->transform()->Find("rowFund")->sceneObject()->activeSelf(); }
  bool MenuRedDot() const { return menu->Reddots().count("UiMainFrameFundBanner") == 1; }

  std::string menuAnswer = MenuAnswer({}, {}, {});
  std::string bankAnswer = R"({"status":0,"fund_list":[]})";
  Ref<MF::UiMainFrameTopRightMenu> menu;
  Ref<MF::UiMainFrameFundBanner> banner;
};

TEST_F(FundBannerTest, OffersComeFromTheFundCentreInFundOrderAndTurnOnTheGameClock) {
  // 99 has no event row and is left out; 20's event ends in 1:02:03.
  menuAnswer = MenuAnswer({10, 99, 20, 30}, {{20, 3723}}, {});
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(banner) << "the unlocked fund row opens the banner";
  // The menu first, then the bank's list.
  ASSERT_EQ(Paths(), (V{"/api/user/account/fund/menu_reward", "/api/user/account/fund/list"}));
  EXPECT_NE(ZovTest::WebCallData(http->Requests()[1].request.body).find("\"event_id\":200001"), std::string::npos);
  const std::string name = Zov::Extension::ToLocalize(109103);
  // The countdown started a few frames ago.
  EXPECT_EQ(Entries(), (V{"icon_20 (01:02:02)", "icon_30 " + name, "icon_10 " + name}));
  EXPECT_TRUE(RowShown());
  EXPECT_FALSE(MenuRedDot());
  const V expected = {"icon_20", "icon_30", "icon_10", "icon_20"};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Centered(), expected[i]) << "turn " << i;
    RunFor(2.9);
    EXPECT_EQ(Centered(), expected[i]) << "turn " << i << ", just before its period ends";
    RunFor(0.1);
  }
  EXPECT_EQ(Entries()[0], "icon_20 (01:01:50)") << "the countdown counts";
  // The event's end builds the list again: the offer shows its name then.
  RunFor(3711, 10.0);
  // The end comes with the clock's last step; the list is built again a moment later.
  RunFor(1.0, 0.1);
  EXPECT_EQ(Entries()[0], "icon_20 " + name);
}

// The turning is the package banner's: one frame subscription for turn after
// turn, and each offer of the list reported at its first showing only, not
// once every period for as long as the banner turns.
TEST_F(FundBannerTest, TurnsReportEachOfferOnceOnOneFrameSubscription) {
  menuAnswer = MenuAnswer({10, 20, 30}, {}, {});
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(banner);
  const std::string name = Zov::Extension::ToLocalize(109103);
  RunFor(3.0);
  auto& loop = Engine::FrameLoop::Main();
  const size_t callbacks = loop.CallbackCount(Engine::Phase::Update);
  TakeHudLines();
  for (int turn = 0; turn < 6; ++turn) {
    RunFor(3.0);
    EXPECT_EQ(loop.CallbackCount(Engine::Phase::Update), callbacks) << "no subscription added for turn " << turn;
  }
  EXPECT_EQ(Centered(), "icon_30") << "seven turns on from icon_20";
  EXPECT_EQ(TakeHudLines(), V{"UiMainFrameFundBanner: shows " + name + " (3 of 3)"})
      << "only the offer not shown before is reported";
}

// The bank's list follows the menu in the store whatever the HUD does: a
// menu answered after the top-right menu closed still asks for it.
TEST_F(FundBannerTest, TheBanksListFollowsTheMenuAlsoWhenTheBannerClosedBeforeItsAnswer) {
  menuAnswer = MenuAnswer({10}, {}, {});
  auto menuAnswered = answer;
  answer = [menuAnswered](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    if (r.url.find("/fund/menu_reward") != std::string::npos) return std::nullopt;
    return menuAnswered(r);
  };
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(banner);
  ASSERT_EQ(Paths(), (V{"/api/user/account/fund/menu_reward"}));
  const size_t held = http->Requests().size() - 1;
  ASSERT_TRUE(http->Requests()[held].open);
  main->ControllerbleLayer->CloseAllUiFrame();
  StepFrames(3);
  ASSERT_FALSE(banner->IsOpened());
  http->Respond(held, FakeHttpClient::Ok(menuAnswer));
  StepFrames(3);
  EXPECT_EQ(Paths(), (V{"/api/user/account/fund/menu_reward", "/api/user/account/fund/list"}));
}

// The top-right menu closed and opened again hands the same banner out: it
// asks for the offers again, as a new banner does, and shows what the
// server has now (an offer that opened meanwhile, counting down).
TEST_F(FundBannerTest, ABannerOpenedAgainAsksForTheOffersAsANewOneDoes) {
  menuAnswer = MenuAnswer({10}, {}, {});
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(banner);
  const auto first = banner;
  const std::string name = Zov::Extension::ToLocalize(109103);
  ASSERT_EQ(Entries(), (V{"icon_10 " + name}));
  main->ControllerbleLayer->CloseAllUiFrame();
  StepFrames(3);
  ASSERT_FALSE(first->IsOpened());
  const size_t before = Paths().size();
  menuAnswer = MenuAnswer({10, 20}, {{20, 3723}}, {});
  menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopRightMenu>(false);
  StepFrames(6);
  ASSERT_TRUE(menu);
  banner = menu->GetOpened<MF::UiMainFrameFundBanner>();
  ASSERT_EQ(banner, first) << "the pool hands the same banner out";
  const V paths = Paths();
  EXPECT_EQ(V(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end()),
            (V{"/api/user/account/fund/menu_reward", "/api/user/account/fund/list"}));
  EXPECT_EQ(Entries(), (V{"icon_20 (01:02:02)", "icon_10 " + name}));
}

TEST_F(FundBannerTest, AnOfferWithARewardOrAPushedOfferIsCentredAndHeld) {
  ASSERT_TRUE(OpenMenu());
  const struct {
    const char* what;
    std::vector<int32_t> ids;
    std::map<int32_t, int64_t> ends;
    std::vector<int32_t> rewards;
    const char* centred;
    bool redDot;
  } cases[] = {
      {"one reward", {10, 20, 30}, {}, {10}, "icon_10", true},
      {"the lowest fund order among rewards", {10, 20, 30}, {}, {10, 30}, "icon_30", true},
      {"a reward before a pushed offer", {60, 10}, {}, {10}, "icon_10", true},
      {"the pushed offer that ends first", {40, 50, 10}, {{40, 500}, {50, 100}}, {}, "icon_50", false},
      {"a pushed offer without an end last", {60, 40}, {{40, 500}}, {}, "icon_40", false},
  };
  for (const auto& c : cases) {
    PostMenu(c.ids, c.ends, c.rewards);
    StepFrames(2);
    EXPECT_EQ(Centered(), c.centred) << c.what;
    EXPECT_FALSE(banner->IsRotating()) << c.what;
    RunFor(10);
    EXPECT_EQ(Centered(), c.centred) << c.what << ": held, no turning";
    EXPECT_EQ(MenuRedDot(), c.redDot) << c.what;
    EXPECT_EQ(menu->widgetNew->sceneObject()->activeSelf(), c.redDot) << c.what;
  }
  // An empty menu: nothing shown, centred or turning, and no red dot.
  PostMenu({}, {}, {});
  StepFrames(2);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Centered(), "(none)");
  EXPECT_FALSE(banner->IsRotating());
  EXPECT_FALSE(MenuRedDot());
}

TEST_F(FundBannerTest, TheBankOfferCountsItsDepositDownAndIsNewOnceItMatures) {
  menuAnswer = MenuAnswer({200001, 10}, {}, {});
  bankAnswer = R"({"status":0,"fund_list":[{"KEY":1,"END_TIME":)" + std::to_string(kNow + 5) +
               R"(,"FUND_CREDIT":100}]})";
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(banner);
  EXPECT_EQ(Entries(), (V{"icon_10 " + Zov::Extension::ToLocalize(109103), "icon_bank (00:00:04)"}));
  EXPECT_TRUE(banner->IsRotating());
  EXPECT_FALSE(MenuRedDot());
  // The reward list does not name it: the matured deposit alone makes it new.
  RunFor(6);
  EXPECT_EQ(Entries()[1], "icon_bank " + Zov::Extension::ToLocalize(109101) + " new");
  EXPECT_EQ(Centered(), "icon_bank");
  EXPECT_FALSE(banner->IsRotating());
  EXPECT_TRUE(MenuRedDot());
  EXPECT_EQ(TakeHudLines().back(), "UiMainFrameFundBanner: shows " + Zov::Extension::ToLocalize(109101) + " (2 of 2), new");
}

// The tables are loaded again at a session start, and the new ones may lack
// an offer the banner still lists: an event's end then builds the list from
// the offers whose rows are still there.
TEST_F(FundBannerTest, AnOfferWhoseRowWentIsLeftOutWhenTheListIsBuiltAgain) {
  menuAnswer = MenuAnswer({10, 20}, {{10, 100}, {20, 50}}, {});
  ASSERT_TRUE(OpenMenu());
  ASSERT_EQ(Entries().size(), 2u);
  std::string rows = kEventRows;
  const std::string ten = R"({"KEY":10,"_NAME":109103,"SORT_FUND":3,"ICON_MENU":"icon_10"},)";
  ASSERT_NE(rows.find(ten), std::string::npos);
  rows.erase(rows.find(ten), ten.size());
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(rows, false));
  RunFor(52, 0.5);
  EXPECT_EQ(Entries(), V{"icon_20 " + Zov::Extension::ToLocalize(109103)});
}

TEST_F(FundBannerTest, ACommandCentreChangeAsksForTheOffersAgain) {
  auto cc = std::make_shared<P::commandcenter_module>();
  cc->module_id = "cc";
  cc->module_type = "commandcenter";
  cc->level = 4;
  Zov::Data::Manager::Module::Resister(cc);
  Zov::Data::Manager::UpdateSourceData({cc});
  ASSERT_TRUE(OpenMenu());
  ASSERT_EQ(Paths().size(), 2u);
  cc->level = 5;
  Zov::Data::Manager::UpdateSourceData({cc});
  StepFrames(3);
  // Only the menu: the bank's list is not asked again.
  EXPECT_EQ(Paths(), (V{"/api/user/account/fund/menu_reward", "/api/user/account/fund/list",
                        "/api/user/account/fund/menu_reward"}));
}

TEST_F(FundBannerTest, ATapRunsTheOffersShortcutOrTellsThatItIsMissing) {
  ASSERT_TRUE(OpenMenu());
  using ToastData = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data;
  const struct {
    int32_t offer;
    V shortcuts;
    const char* toast;
  } cases[] = {
      {10, {}, nullptr},  // no shortcut: nothing happens
      {70, {"base 777"}, nullptr},
      {80, {"base 888"}, "Shortcut 888 is not implemented"},
  };
  for (const auto& c : cases) {
    PostMenu({c.offer}, {}, {});
    StepFrames(2);
    ASSERT_EQ(banner->VisibleItems().size(), 1u);
    shortcuts.clear();
    while (Zov::Data::Local::ToastMessage::ToastMessage::Exist<ToastData>()) {
      Zov::Data::Local::ToastMessage::ToastMessage::RemoveData<ToastData>();
    }
    Tap(banner->VisibleItems()[0]);
    EXPECT_EQ(shortcuts, c.shortcuts) << c.offer;
    auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<ToastData>();
    if (c.toast) {
      ASSERT_TRUE(toast) << c.offer;
      EXPECT_EQ(toast->text, c.toast);
    } else {
      EXPECT_FALSE(toast) << c.offer;
    }
  }
}

}  // namespace
}  // namespace HudFundBannerTest

namespace HudFundBannerTest {
namespace {

// A finger held on an offer while the banner turns to the next one: the
// press stops the turn's slide, so the release lands on the offer pressed
// and runs its shortcut (the slide once carried the offer away from under
// the finger and the tap did nothing).
TEST_F(FundBannerTest, ATapOnAnOfferWhileTheBannerTurnsRunsThatOffer) {
  ASSERT_TRUE(OpenMenu());
  PostMenu({70, 80}, {}, {});
  StepFrames(2);
  ASSERT_EQ(Centered(), "icon_70");
  ASSERT_TRUE(banner->IsRotating());
  for (int i = 0; i < 400 && Centered() != "icon_80"; ++i) StepFrame();
  ASSERT_EQ(Centered(), "icon_80") << "the banner turned";
  auto pressed = banner->VisibleItems()[0];
  const Engine::Vector3 p = main->UiCamera->WorldToScreenPoint(pressed->transform()->position());
  shortcuts.clear();
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  RunFor(0.3);  // a finger rests a moment
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(2);
  EXPECT_EQ(shortcuts, V{"base 777"});
}

}  // namespace
}  // namespace HudFundBannerTest
