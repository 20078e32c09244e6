// The runner's steps that wait for a web answer act only over what they were
// started from: a step started over the HUD whose answer comes after the HUD
// closed (and opened again) opens nothing over the new one and ends its run;
// a page a step opened and fills later is filled only while it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "screens/base/module/manufacture/ui_module_manufacture_production.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "data/store/local/toast_message.h"
#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/field_nodes.h"
#include "screens/field/main/ui_field_search.h"
#include "screens/field/galaxy/ui_change_sector.h"
#include "ui/framework/ui_lock.h"
#include "navigation/shortcut/nodes/fleet_module_nodes.h"
#include "navigation/shortcut/nodes/module_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/base/modules/commandcenter/ui_command_center_buff.h"
#include "screens/base/modules/harbour/ui_module_harbor.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"
#include "ui/kit/element_button.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"
#include "ui/hud/mainframe/ui_hud_status_frames.h"
#include "ui/hud/mainframe/ui_supply_ship_banner_frame.h"
#include "data/store/local/local_seams.h"
#include "ui/widgets/common/common_fixture.h"

namespace NodeOpeningsTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
namespace Node = Zov::Shortcut::Node;

// The promotion popup's class lives with the store's screens, which this
// program does not link: a stand-in of that name shows where it would open.
class PromotionStandIn : public Zov::Scene::Ui::PopupContent {};
const bool kTypes = [] {
  Engine::TemplateTypes::Register<PromotionStandIn>(Node::OpenUiPopupPromotion::kPopupClass)
      .Inherits<Zov::Scene::Ui::PopupContent>();
  return true;
}();

constexpr const char* kPromotion = "/api/user/account/store/bm/promotion/info";
constexpr const char* kRefresh = "/api/user/account/refresh/flag";
constexpr const char* kStoreList = "/api/user/account/store/product/list";
constexpr const char* kPresets = "/api/commander/get_fleet_presets";

class NodeOpeningsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    (void)kTypes;
    CommonFixture::SetUp();
    Open({"UiModuleHarbor", "UiCommandCenterBuff", "MessageBox", "UiSupplyShipBannerFrame", "UiStationBuffFrame",
          "UiModuleManufactureProduction", "UiPopupDailyBriefing", "UiFieldSearch", "UiChangeSector"},
         {UiFacadeTest::Frame<PromotionStandIn>("UiPopupPromotion")});
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"PROMOTION_POPUP_AD_COMMAND_CENTER_LV","VALUE":"0","TYPE":"int"}])", false));
  }
  void TearDown() override {
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNode = nullptr;
    local.RunShortcutNodeSetValues = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Runs `node`, gathering how its run ended.
  void Run(Zov::Shortcut::BaseShortcutNode& node) {
    node.AddOnEndProcess([this](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
  }
  // The open request to `path` (the last one sent).
  size_t Held(const std::string& path) const {
    size_t at = http->Requests().size();
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open && http->Requests()[i].request.url.find(path) != std::string::npos) at = i;
    }
    return at;
  }

  // The HUD as the client has it: the mode's main page with a frame of the
  // HUD in it, whose buttons run their nodes as the client's seams do.
  template <class TFrame>
  Engine::Ref<TFrame> OpenHudFrame() {
    auto main = mode->OpenUiFrame<CommonWidgetsTest::TestMain>(true);
    if (!main) return {};
    mode->Main(main);
    auto frame = main->OpenUiFrame<TFrame>(false);
    StepFrames(3);
    return frame;
  }
  void InstallNodeSeams() {
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNode = [this](const std::string& name, bool forceOpen, std::function<void()>) {
      auto found = Shortcut::GetByFullName(name);
      ASSERT_TRUE(found) << name;
      if (forceOpen) found->SetValues({"True"});
      found->AddOnEndProcess([this](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); });
      found->Execute();
    };
    local.RunShortcutNodeSetValues = [this](const std::string& name, const std::vector<std::string>& values) {
      auto found = Shortcut::GetByFullName(name);
      ASSERT_TRUE(found) << name;
      found->SetValues(values);
      found->AddOnEndProcess([this](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); });
      found->Execute();
    };
  }
  // The way back to the HUD: the mode closes its main page and opens it again.
  template <class TFrame>
  Engine::Ref<TFrame> BackToTheHud() {
    Zov::UI_::OpenMainPage();
    StepFrames(3);
    return OpenHudFrame<TFrame>();
  }

  V ends;
};

// No banners: the player's button says so, the game's own opening after
// login says nothing; either way nothing opens and the run ends.
TEST_F(NodeOpeningsTest, APromotionWithoutBannersOpensNothingAndTellsOnlyThePlayer) {
  answers[kPromotion] = R"({"status":0,"promotion":[]})";
  for (const bool force : {true, false}) {
    SCOPED_TRACE(force ? "the player" : "the game");
    ends.clear();
    ui->toasts.clear();
    auto node = Shortcut::Create<Node::OpenUiPopupPromotion>();
    node->SetForceOpen(force);
    Run(*node);
    StepFrames(5);
    EXPECT_FALSE(Zov::UI_::IsOpenedPopup());
    EXPECT_EQ(ends, V{"ok"});
    EXPECT_EQ(ui->toasts, force ? V{Zov::Extension::ToLocalize(Node::OpenUiPopupPromotion::kTextNoPromotion)} : V{});
  }
}

TEST_F(NodeOpeningsTest, APromotionAnsweredAfterTheHudWasClosedAndOpenedAgainOpensNoPopup) {
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "the HUD opened again" : "the same HUD");
    ends.clear();
    unanswered.insert(kPromotion);
    auto node = Shortcut::Create<Node::OpenUiPopupPromotion>();
    node->SetForceOpen(true);
    Run(*node);
    const size_t held = Held(kPromotion);
    ASSERT_LT(held, http->Requests().size());
    if (reopened) ReopenMode();
    http->Respond(held, ZovTest::FakeHttpClient::Ok(
                            R"({"status":0,"promotion":[{"KEY":"p1","SORT":1,"BANNER":"b1"}]})"));
    Settle();
    StepFrames(25);
    EXPECT_EQ(Zov::UI_::IsOpenedPopup(), !reopened);
    if (reopened) {
      EXPECT_EQ(ends, V{"fail"}) << "no popup over the new HUD: the run ends with its answer";
      EXPECT_TRUE(Zov::Data::Manager::Common::Promotion()) << "the banners are stored all the same";
    } else {
      EXPECT_TRUE(ends.empty()) << "the popup is up: the run waits for it to close";
      Zov::UI_::CloseAllPopUp();
      StepFrames(3);
      EXPECT_EQ(ends, V{"ok"});
    }
  }
}

// After the buffs and the store's list, the page shows the list the slots
// name and the run ends when its focus ends (at once: no category shows the
// kind here).
TEST_F(NodeOpeningsTest, TheStationBuffPageOpensOnTheListItsSlotsName) {
  auto node = Shortcut::Create<Node::OpenUiStationBuff>();
  node->SetBuffKind(Zov::Data::Target::BuffKind::DEPART_COUNT)
      .SetBuffListType(Zov::Data::Target::StoreBuff::List::Depart)
      .SetUnFoldBuff(true);
  Run(*node);
  StepFrames(25);
  auto page = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterBuff>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_listType, Zov::Data::Target::StoreBuff::List::Depart);
  EXPECT_EQ(ends, V{"ok"});
}

// Finished products are collected first: the run ends with the answer, then
// the production page opens and the received materials' toast is queued.
TEST_F(NodeOpeningsTest, TheManufactureCollectsItsProductsThenOpensItsPage) {
  using ReceivedToast = Zov::Scene::Ui::Content::ToastMessage::ToastMessageGetManufactureProduction::Data;
  // The manufacture opens with the command centre.
  auto centre = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  centre->module_id = "cc";
  centre->module_type = "commandcenter";
  centre->level = 3;
  Zov::Data::Manager::Module::Resister(centre);
  auto record = std::make_shared<Zov::Data::Source::Packet::manufacture_module>();
  record->module_id = "mf";
  record->module_type = "manufacture";
  record->level = 1;
  record->complete_items = {170101};
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({centre, record});
  answers["/api/user/station/manufacture/receive"] = R"({"status":0,"materials":{"11010001":3}})";
  // The toast queue knows its views as the start-up registers them.
  Zov::Scene::Ui::Content::ToastMessage::RegisterFacadeToastViews();
  V order;
  auto node = Shortcut::Create<Node::OpenUiManufacture>();
  node->AddOnEndProcess([&order](ResultEndProcess) {
    order.push_back(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::Manufacture::UiModuleManufactureProduction>()
                        ? "ended over the page"
                        : "ended");
  });
  ASSERT_TRUE(Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::manufacture)->IsInteractable());
  Run(*node);
  EXPECT_EQ(ends, V{"ok"});
  EXPECT_EQ(order, V{"ended"}) << "the run ends before the page opens";
  EXPECT_TRUE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::Manufacture::UiModuleManufactureProduction>());
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<ReceivedToast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->_completeItems.size(), 1u);
}

TEST_F(NodeOpeningsTest, TheStationBuffChainStopsWhenTheHudItStartedOverHasClosed) {
  unanswered.insert(kRefresh);
  Run(*Shortcut::Create<Node::OpenUiStationBuff>());
  const size_t held = Held(kRefresh);
  ASSERT_LT(held, http->Requests().size());
  ReopenMode();
  TakeCalls();
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{}) << "neither the store's list nor anything after it is asked for";
  EXPECT_FALSE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterBuff>());
  EXPECT_EQ(ends, V{"ok"}) << "the step never fails: it ends as a failed request ends it";
}

TEST_F(NodeOpeningsTest, TheHarbourIsFilledByItsPresetsOnlyWhileItShows) {
  unanswered.insert(kPresets);
  Run(*Shortcut::Create<Node::OpenUiHarbor>());
  EXPECT_EQ(ends, V{"ok"}) << "the run does not wait for the presets";
  auto page = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::Harbor::UiModuleHarbor>();
  ASSERT_TRUE(page);
  const size_t held = Held(kPresets);
  ASSERT_LT(held, http->Requests().size());
  const std::string before = page->labelWaiting->text();
  ASSERT_TRUE(page->Close());
  StepFrames(3);
  auto ships = std::make_shared<Zov::Data::Target::ShipData>();
  ships->ship_list.push_back({});
  ships->ship_list.back().anchor = 7;
  Zov::Data::Manager::Common::SetShips(ships);
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  EXPECT_EQ(page->labelWaiting->text(), before) << "a closed page is not filled";
}

// The field search holds the input lock while it waits for the server's
// levels: the lock comes down whatever becomes of the answer, also when the
// HUD the run started over went first and the answer opens nothing, or when
// the server refuses (no popup, and the run still ends with Success).
TEST_F(NodeOpeningsTest, TheFieldSearchLowersItsLockAlsoWhenItsAnswerIsDropped) {
  constexpr const char* kLevels = "/api/common/server_achievement/spawn_max_level/get";
  using Search = Zov::Scene::Ui::Content::Field::UiFieldSearch;
  const struct {
    const char* name;
    bool reopened;
    const char* answer;
    bool opens;
    const char* end;
  } cases[] = {
      {"the same HUD", false, R"({"status":0,"pirate_spawn_level":5,"fcamp_spawn_level":6})", true, "ok"},
      {"the HUD opened again", true, R"({"status":0,"pirate_spawn_level":5,"fcamp_spawn_level":6})", false, "fail"},
      {"a refused request", false, R"({"status":1})", false, "ok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool reopened = c.reopened;
    ends.clear();
    const int32_t before = Zov::Scene::Ui::Helper_::LoadingRefCount();
    unanswered.insert(kLevels);
    auto node = Shortcut::Create<Node::OpenUiFieldSearch>();
    node->SetMainType("resource_planet");
    node->SetSubType("metal");
    node->SetTargetLevel(3);
    node->SetStartProcessFromThis(true);
    Run(*node);
    const size_t held = Held(kLevels);
    ASSERT_LT(held, http->Requests().size());
    EXPECT_GT(Zov::Scene::Ui::Helper_::LoadingRefCount(), before) << "held while the levels are out";
    if (reopened) ReopenMode();
    unanswered.erase(kLevels);
    http->Respond(held, ZovTest::FakeHttpClient::Ok(c.answer));
    Settle();
    EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), before) << "touches would stay blocked";
    EXPECT_EQ(static_cast<bool>(Zov::UI_::GetTopPopup<Search>()), c.opens);
    EXPECT_EQ(ends, V{c.end});
    Zov::UI_::CloseAllPopUp();
    StepFrames(3);
  }
}

// The sector change page opens for the item unless the command centre has
// passed the level the row gives (none: no limit); the run ends either way.
TEST_F(NodeOpeningsTest, TheSectorChangeOpensUnlessTheCommandCentreIsPastItsLimit) {
  using Page = Zov::Scene::Ui::Content::ChangeSector::UiChangeSector;
  const struct {
    const char* name;
    int32_t limit;
    int32_t level;
    bool opens;
  } cases[] = {
      {"past the limit", 10, 11, false},
      {"at the limit", 10, 10, true},
      {"no limit", 0, 30, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ends.clear();
    Zov::Data::Manager::Reset();
    auto centre = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
    centre->module_id = "cc";
    centre->module_type = "commandcenter";
    centre->level = c.level;
    Zov::Data::Manager::Module::Resister(centre);
    Zov::Data::Manager::UpdateSourceData({centre});
    auto node = Shortcut::Create<Node::UseChangeSector>();
    node->SetValues({"sector_move_item", std::to_string(c.limit)});
    Run(*node);
    StepFrames(10);
    EXPECT_EQ(static_cast<bool>(Zov::UI_::GetTopContent<Page>()), c.opens);
    EXPECT_EQ(ends, V{"ok"});
    if (auto contents = Zov::UI_::ContentRoot()) contents->CloseAllUiFrame();
    StepFrames(3);
  }
}

// By taps on the HUD: a run a HUD button started acts over that HUD only.
// Its answer after the player went back to the HUD (the mode closed its main
// page and opened it again) opens nothing over the new one and ends the run;
// on the same HUD it goes on as before. The store keeps the answer either way.
TEST_F(NodeOpeningsTest, ARunTappedOnTheHudOpensNothingOverTheHudOpenedAgain) {
  using Banner = Zov::Scene::Ui::Content::MainFrame::UiSupplyShipBannerFrame;
  using StationBuff = Zov::Scene::Ui::Content::MainFrame::UiStationBuffFrame;
  InstallNodeSeams();
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "the HUD opened again" : "the same HUD");
    // The promotion banner's button: the promotions popup.
    ends.clear();
    auto banner = OpenHudFrame<Banner>();
    ASSERT_TRUE(banner && banner->buttonBtnPromotion);
    unanswered.insert(kPromotion);
    Tap(banner->buttonBtnPromotion);
    size_t held = Held(kPromotion);
    ASSERT_LT(held, http->Requests().size());
    if (reopened) {
      ASSERT_TRUE(BackToTheHud<Banner>());
    }
    unanswered.erase(kPromotion);
    http->Respond(held, ZovTest::FakeHttpClient::Ok(
                            R"({"status":0,"promotion":[{"KEY":"p1","SORT":1,"BANNER":"b1"}]})"));
    Settle();
    StepFrames(25);
    EXPECT_EQ(Zov::UI_::IsOpenedPopup(), !reopened) << "the promotions popup";
    EXPECT_TRUE(Zov::Data::Manager::Common::Promotion()) << "the banners are stored all the same";
    Zov::UI_::CloseAllPopUp();
    StepFrames(3);
    EXPECT_EQ(ends, V{reopened ? "fail" : "ok"});

    // The station buff button: the flags, the store's list, then the page.
    ends.clear();
    auto buffs = BackToTheHud<StationBuff>();
    ASSERT_TRUE(buffs && buffs->buttonStationBuff);
    unanswered.insert(kRefresh);
    TakeCalls();
    Tap(buffs->buttonStationBuff);
    held = Held(kRefresh);
    ASSERT_LT(held, http->Requests().size());
    if (reopened) {
      ASSERT_TRUE(BackToTheHud<StationBuff>());
    }
    TakeCalls();
    unanswered.erase(kRefresh);
    http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
    Settle();
    StepFrames(25);
    const V after = TakeCalls();
    if (reopened) {
      EXPECT_EQ(after, V{}) << "neither the store's list nor anything after it is asked for";
      EXPECT_EQ(ends, V{"ok"}) << "ended as a failed request ends it: no page, no refusal";
    } else {
      EXPECT_NE(std::find(after.begin(), after.end(), std::string(kStoreList)), after.end()) << "the store's list";
    }
    EXPECT_EQ(static_cast<bool>(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterBuff>()),
              !reopened);
    if (auto contents = Zov::UI_::ContentRoot()) contents->CloseAllUiFrame();
    StepFrames(3);
    Zov::UI_::OpenMainPage();
    StepFrames(3);
  }
}

// The briefing's answer decides the opening: seen today, the game's own
// opening after login shows nothing, while the player's button opens it
// anyway; the information line shows only on the game's opening; a failed
// request opens nothing and fails the run; an open briefing holds the run
// until the player closes it.
TEST_F(NodeOpeningsTest, TheDailyBriefingOpensByItsAnswerWithTheInformationLineOnlyForTheGame) {
  using Briefing = Zov::Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing;
  constexpr const char* kBriefing = "/api/common/daily_briefing/get";
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"DAILY_BRIEFING_COMMAND_CENTER_LV","VALUE":"0","TYPE":"int"}])", false));
  const struct {
    const char* name;
    bool force;
    const char* answer;
    bool opens;
    bool information;
    const char* end;
  } cases[] = {
      {"the game, not seen today", false, R"({"status":0,"briefing":{},"do_not_show":false})", true, true, "ok"},
      {"the player, not seen today", true, R"({"status":0,"briefing":{},"do_not_show":false})", true, false, "ok"},
      {"the player, seen today", true, R"({"status":0,"briefing":{},"do_not_show":true})", true, false, "ok"},
      {"the game, seen today", false, R"({"status":0,"briefing":{},"do_not_show":true})", false, false, "ok"},
      {"a failed request", true, R"({"status":1})", false, false, "fail"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ends.clear();
    answers[kBriefing] = c.answer;
    auto node = Shortcut::Create<Node::OpenUiDailyBriefing>();
    node->SetForceOpen(c.force);
    Run(*node);
    StepFrames(10);
    auto popup = Zov::UI_::GetTopPopup<Briefing>();
    ASSERT_EQ(static_cast<bool>(popup && popup->IsOpened()), c.opens);
    if (c.opens) {
      EXPECT_EQ(popup->IsShowInformationLabel(), c.information);
      EXPECT_TRUE(ends.empty()) << "the run waits for the briefing to close";
      Tap(popup->buttonClose);
      StepFrames(3);
    }
    EXPECT_EQ(ends, V{c.end});
    Zov::UI_::CloseAllPopUp();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace NodeOpeningsTest
