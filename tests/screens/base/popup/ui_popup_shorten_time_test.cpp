// The speed-up popup over a running upgrade on the first work bench: the
// owned items that fit the task in their order and the automatic pick, the
// item request a tap on Confirm sends, and the gold finish, which short gold
// turns into the gold store prompt without a request.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/local_records.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/state/state_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/work_bench_records.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "data/tables/system_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/item_popups/item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Popup::MessageBox;
using Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTime;

constexpr int64_t kNow = 1'700'000'000;
// Common (code 1201) 60 s; building (1202) 300 s and 3600 s; research (1203) 600 s.
constexpr int32_t kCommon60 = 12010001, kBuild300 = 12020001, kBuild3600 = 12020002, kResearch600 = 12030001;

class UiPopupShortenTimeTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    // The work bench finds the module it works on, as the start-up wiring lets it.
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":12010001,"KIND":12,"CODE":1201,"_NAME":500002},{"KEY":12020001,"KIND":12,"CODE":1202,"_NAME":500002},
            {"KEY":12020002,"KIND":12,"CODE":1202,"_NAME":500002},{"KEY":12030001,"KIND":12,"CODE":1203,"_NAME":500002}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
        R"([{"KEY":12010001,"VALUE":60},{"KEY":12020001,"VALUE":300},{"KEY":12020002,"VALUE":3600},
            {"KEY":12030001,"VALUE":600}])",
        false));
    InstallFrames({"ui_frame/MessageBox", "ui_frame/UiIconItem", "ui_frame/UiPopupShortcutAcquire",
                   "ui_frame/UiPopupShortenTime"});
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      urls.push_back(r.url.substr(r.url.find("/api")));
      if (!answer) return std::nullopt;
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);

    auto module = std::make_shared<P::storage_module>();
    module->module_id = "module-storage-1";
    module->module_type = "storage";
    module->level = 1;
    Zov::Data::Manager::Module::Resister(module);
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                  .owner_module_id = "module-storage-1",
                                                  .related_module_id = "module-storage-1", .workbench_type = 1,
                                                  .time_start = kNow - 60, .time_end = kNow + 600});
    Zov::Data::Manager::UpdateSourceData({module, benches});
    Hold({{kCommon60, 5}, {kBuild300, 1}, {kBuild3600, 2}, {kResearch600, 4}});
    Gold(1'000'000);
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    ItemPopupsFixture::TearDown();
  }
  void Hold(const std::vector<std::pair<int32_t, int32_t>>& items) {
    auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
    for (const auto& [id, count] : items) {
      auto item = std::make_shared<Zov::Data::Target::Item>();
      item->Id = id;
      item->Count = count;
      inventory->Items[id] = item;
    }
    Zov::Data::Manager::Common::SetInventory(inventory);
  }
  void Gold(int64_t gold) {
    auto cash = std::make_shared<Zov::Data::Target::CashData>();
    cash->gold = gold;
    Zov::Data::Manager::Common::SetCash(cash);
  }
  std::shared_ptr<Zov::Data::Target::DataTaskBase> Upgrade() {
    auto benches = Zov::Data::Manager::Task::Workbenchs();
    return benches ? benches->MU1 : nullptr;
  }
  Ref<UiPopupShortenTime> Open() {
    auto popup = OpenPopup<UiPopupShortenTime>();
    if (!popup || !popup->SetContent(Upgrade())) return {};
    StepFrames(3);
    return popup;
  }
  Ref<MessageBox> Box() { return PopupPage()->GetOpened<MessageBox>(); }
  // A module of level 1 running a task that began a minute ago and ends in
  // `seconds`.
  template <class TModule, class TTask>
  static void AddRunningTask(const std::string& moduleId, const std::string& moduleType, const std::string& taskId,
                             const std::string& taskType, int64_t seconds) {
    auto module = std::make_shared<TModule>();
    module->module_id = moduleId;
    module->module_type = moduleType;
    module->level = 1;
    Zov::Data::Manager::Module::Resister(module);
    auto task = std::make_shared<TTask>();
    task->task_id = taskId;
    task->task_type = taskType;
    task->owner_module_id = moduleId;
    task->time_start = kNow - 60;
    task->time_end = kNow + seconds;
    task->origin_end_time = kNow + seconds;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({module, task});
  }
  // A research of 5,000 s at the laboratory.
  static void AddResearch() {
    AddRunningTask<P::laboratory_module, P::tech_researchTaskNet>("lab-1", "laboratory", "research-1", "tech_research",
                                                                   5000);
  }
  // The speed-up advertisement of 900 s, watched once today of three.
  static void OfferAd() {
    ASSERT_TRUE(Zov::Table::Manager::ad_ui.LoadTable(
        R"([{"KEY":"SHORTEN_TIME_AD","USE":1,"VALUE":900,"DAILY_LIMIT":3}])", false));
    Zov::Data::Source::AdData views;
    views.count = 1;
    views.last_time = kNow - 100;
    Zov::X::Dict<Zov::Data::Source::AdData> ads;
    ads["SHORTEN_TIME_AD"] = views;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(ads)});
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::vector<std::string> urls;
  // False: calls stay unanswered.
  bool answer = true;
};

TEST_F(UiPopupShortenTimeTest, ListsTheItemsThatFitAndPicksTheHighestCodeThatDoesNotOvershoot) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  // The research item does not fit an upgrade; building items first (by
  // code), the smaller value first within a code.
  std::vector<int32_t> ids;
  for (const auto& item : popup->AccItems()) ids.push_back(item.Id);
  EXPECT_EQ(ids, (std::vector<int32_t>{kBuild300, kBuild3600, kCommon60}));
  // About 600 s left: the 300 s item fits, the 3600 s one would overshoot.
  EXPECT_EQ(popup->SelectedIndex(), 0);
  EXPECT_EQ(popup->slider->value(), 1) << "two 300 s items are proposed, but only one is held";

  // Picking the common item proposes as many as fit, clamped to those held.
  Tap(popup->buttonItemNext);
  Tap(popup->buttonItemNext);
  EXPECT_EQ(popup->SelectedIndex(), 2);
  EXPECT_EQ(popup->slider->value(), 5);
}

// A row filled again for an item whose table row went away (the tables are
// loaded again at each session start) shows no name, not the name it had.
TEST_F(UiPopupShortenTimeTest, ARowRefilledForAnItemWithoutARowShowsNoName) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  using Row = Zov::Scene::Ui::Content::Popup::ShortenTime::UiShortenTimeItem;
  const auto nameOf = [&popup](int32_t id) {
    for (const auto& row : popup->scrollview->sceneObject()->GetComponentsInChildren<Row>(false)) {
      const int32_t index = row->Index();
      if (index >= 0 && index < static_cast<int32_t>(popup->AccItems().size()) &&
          popup->AccItems()[static_cast<size_t>(index)].Id == id) {
        return std::optional<std::string>(row->labelName->text());
      }
    }
    return std::optional<std::string>();
  };
  const std::string shown = Zov::Table::Manager::item_base.GetItem(kBuild3600)->NAME();
  ASSERT_FALSE(shown.empty());
  ASSERT_EQ(nameOf(kBuild3600), shown);
  // The 3600 s item's row goes; the list still holds the item it was built with.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":12010001,"KIND":12,"CODE":1201,"_NAME":500002},{"KEY":12020001,"KIND":12,"CODE":1202,"_NAME":500002},
          {"KEY":12030001,"KIND":12,"CODE":1203,"_NAME":500002}])",
      false));
  Tap(popup->buttonItemNext);
  EXPECT_EQ(nameOf(kBuild3600), std::optional<std::string>(""));
}

// A task the server says ends past the 32-bit count of seconds: every item
// fits the time left, so the pick is the highest code's largest item and as
// many of it as are held, not the smallest item as if nothing fitted.
TEST_F(UiPopupShortenTimeTest, ATimeLeftBeyondTheIntegerRangeStillPicksWhatFits) {
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                .owner_module_id = "module-storage-1",
                                                .related_module_id = "module-storage-1", .workbench_type = 1,
                                                .time_start = kNow - 60, .time_end = kNow + 3'000'000'000});
  Zov::Data::Manager::UpdateSourceData({benches});
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->AccItems().size(), 3u);
  EXPECT_EQ(popup->AccItems().at(static_cast<size_t>(popup->SelectedIndex())).Id, kBuild3600);
  EXPECT_EQ(popup->slider->value(), 2);
}

TEST_F(UiPopupShortenTimeTest, ConfirmSendsTheChosenItemsOnceUntilTheAnswer) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  urls.clear();
  answer = false;
  Tap(popup->buttonConfirm);
  Tap(popup->buttonConfirm);
  StepFrames(4);
  EXPECT_FALSE(popup->ConfirmButtonEnabled()) << "one request at a time";
  ASSERT_EQ(urls, (std::vector<std::string>{"/api/user/account/item/inventory/accelerator/workbench"}));
  const std::string data = RequestData(*http, http->Requests().size() - 1);
  EXPECT_NE(data.find("\"12020001\":1"), std::string::npos) << data;
  EXPECT_NE(data.find("task-up"), std::string::npos) << data;
}

TEST_F(UiPopupShortenTimeTest, TheGoldFinishWithTooLittleGoldShowsTheStorePromptAndSendsNothing) {
  // A gold a second: the 600 s left cost about 600.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"1"}])", false));
  Gold(100);
  auto popup = Open();
  ASSERT_TRUE(popup);
  urls.clear();
  Tap(popup->buttonGold);
  StepFrames(4);
  EXPECT_TRUE(urls.empty()) << urls.front();
  ASSERT_TRUE(Box()) << "the gold store prompt";
  EXPECT_FALSE(Box()->buttonGold->sceneObject()->activeSelf()) << "the store prompt, not the gold confirmation";
  EXPECT_TRUE(popup->IsOpened());

  // With the gold, the confirmation comes first and only its Yes sends the finish.
  Box()->Close();
  StepFrames(25);
  Gold(1'000'000);
  Tap(popup->buttonGold);
  StepFrames(4);
  EXPECT_TRUE(urls.empty());
  ASSERT_TRUE(Box());
  EXPECT_TRUE(Box()->buttonGold->sceneObject()->activeSelf()) << "the gold confirmation";
  Zov::Table::Manager::game_config.dicData.Clear();
}

// As the task's countdown runs the popup shows the time left and the gold
// price, the price in the warning colour while the player's gold does not
// cover it and in its own colour again once it does; when the countdown
// ends the popup closes.
TEST_F(UiPopupShortenTimeTest, TheCountdownAndThePriceFollowTheClockAndTheEndClosesThePopup) {
  // A gold a second: the 600 s left cost about 600.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"1"}])", false));
  auto popup = Open();
  ASSERT_TRUE(popup);
  const Engine::Color own = popup->labelButtonGoldValue->color;
  const Engine::Color warning = XUIColorList::SharedColor(0);
  ASSERT_FALSE(own == warning) << "the fixture's colours must differ";
  const std::string left = popup->labelProgressTime->text();
  ASSERT_TRUE(left == "00:10:00" || left == "00:09:59") << left;
  int64_t now = kNow;
  auto run = [&](int64_t seconds) {
    for (int64_t i = 0; i < seconds; ++i) {
      Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(++now));
      StepFrame(1.0);
    }
  };
  const std::string price = popup->labelButtonGoldValue->text();
  run(5);
  EXPECT_NE(popup->labelProgressTime->text(), left) << "the time left counts down";
  EXPECT_NE(popup->labelButtonGoldValue->text(), price) << "the price follows the time left";
  Gold(10);
  run(1);
  EXPECT_TRUE(popup->labelButtonGoldValue->color == warning);
  Gold(1'000'000);
  run(1);
  EXPECT_TRUE(popup->labelButtonGoldValue->color == own);
  run(600);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "the task's countdown ended";
  Zov::Table::Manager::game_config.dicData.Clear();
}

TEST_F(UiPopupShortenTimeTest, ATaskThatCannotBeShortenedClosesThePopup) {
  auto popup = OpenPopup<UiPopupShortenTime>();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->SetContent(nullptr));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace UiWidgetsTest

namespace UiWidgetsTest {
namespace {

// An advertisement that may be watched now stands first in the list; it is
// never picked for the player, and once watched it asks for the speed-up by
// advertisement and reloads the advertisement state.
TEST_F(UiPopupShortenTimeTest, AnAvailableAdvertisementLeadsTheListAndSpeedsUpOnceWatched) {
  ASSERT_NO_FATAL_FAILURE(OfferAd());
  int watched = 0;
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = [&watched](std::function<void(int32_t)> onResult) {
    ++watched;
    onResult(0);
  };
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->AccItems().size(), 4u);
  EXPECT_TRUE(popup->AccItems()[0].isAd);
  EXPECT_TRUE(popup->IsAdItem(0));
  EXPECT_EQ(popup->SelectedIndex(), 1) << "the automatic pick passes the advertisement over";
  // Its row is the advertisement's, not an empty item's: the offer name and
  // today's views out of the daily limit.
  Ref<Zov::Scene::Ui::Content::Popup::ShortenTime::UiShortenTimeItem> adRow;
  for (const auto& row : popup->scrollview->sceneObject()
                             ->GetComponentsInChildren<Zov::Scene::Ui::Content::Popup::ShortenTime::UiShortenTimeItem>(false)) {
    if (row->Index() == 0) adRow = row;
  }
  ASSERT_TRUE(adRow);
  EXPECT_EQ(adRow->labelName->text(), "[FFC740]Free speed-up\nWatch an ad to cut the time[-]");
  auto adIcon = adRow->itemIcon->IconItem();
  ASSERT_TRUE(adIcon);
  EXPECT_EQ(adIcon->labelCount->text(), "1/3");
  EXPECT_EQ(adIcon->labelValue->text(), "AD");

  Tap(popup->buttonItemPrev);
  EXPECT_EQ(popup->SelectedIndex(), 0);
  EXPECT_EQ(popup->slider->value(), 1);
  EXPECT_NE(popup->labelTimeInfo->text().find("15"), std::string::npos)
      << "the advertisement's 900 s: " << popup->labelTimeInfo->text();

  urls.clear();
  Tap(popup->buttonConfirm);
  StepFrames(4);
  EXPECT_EQ(watched, 1);
  ASSERT_GE(urls.size(), 2u);
  EXPECT_EQ(urls[0], "/api/user/account/item/inventory/accelerator/workbench");
  const std::string data = RequestData(*http, http->Requests().size() - urls.size());
  EXPECT_EQ(data.find("12020001"), std::string::npos) << "no items with the advertisement: " << data;
  EXPECT_NE(data.find("true"), std::string::npos) << data;
  EXPECT_TRUE(popup->ConfirmButtonEnabled()) << "the answer enables Confirm again";

  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = nullptr;
  Zov::Table::Manager::ad_ui.dicData.Clear();
}

}  // namespace
}  // namespace UiWidgetsTest

namespace UiWidgetsTest {
namespace {

// The player watches the advertisement for the task the popup showed at the
// tap: the speed-up it grants goes to that task, also when the popup closed
// meanwhile or was opened again for another task.
TEST_F(UiPopupShortenTimeTest, AWatchedAdvertisementSpeedsUpTheTaskItWasWatchedFor) {
  ASSERT_NO_FATAL_FAILURE(OfferAd());
  // The advertisement answers when the player comes back from it.
  std::function<void(int32_t)> pending;
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = [&pending](std::function<void(int32_t)> onResult) {
    pending = std::move(onResult);
  };
  AddResearch();

  struct Case {
    const char* what;
    bool reopenForResearch;
  };
  for (const Case c : {Case{"the popup closed", false}, Case{"the popup opened again for the research", true}}) {
    SCOPED_TRACE(c.what);
    pending = nullptr;
    auto popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->IsAdItem(0));
    Tap(popup->buttonItemPrev);
    ASSERT_EQ(popup->SelectedIndex(), 0);
    Tap(popup->buttonConfirm);
    StepFrames(4);
    ASSERT_TRUE(pending) << "the advertisement is showing";
    popup->Close();
    StepFrames(25);
    Ref<UiPopupShortenTime> again;
    if (c.reopenForResearch) {
      again = OpenPopup<UiPopupShortenTime>();
      ASSERT_TRUE(again &&
                  again->SetContent(Zov::Data::Manager::Task::Get("lab-1", Zov::Data::ETaskType::tech_research)));
      StepFrames(3);
    }
    const size_t before = http->Requests().size();
    urls.clear();
    pending(0);
    StepFrames(4);
    ASSERT_GE(urls.size(), 1u);
    EXPECT_EQ(urls[0], "/api/user/account/item/inventory/accelerator/workbench");
    const std::string data = RequestData(*http, before);
    EXPECT_NE(data.find("task-up"), std::string::npos) << data;
    EXPECT_NE(data.find("true"), std::string::npos) << "the advertisement's flag: " << data;
    EXPECT_NE(std::find(urls.begin(), urls.end(), "/api/common/advertising/get"), urls.end())
        << "the advertisement state is read again";
    if (again && again->IsOpened()) {
      again->Close();
      StepFrames(25);
    }
  }
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = nullptr;
  Zov::Table::Manager::ad_ui.dicData.Clear();
}

// A popup over one factory's ship build keeps that build when the next
// factory's build changes, and its items go to its own build.
TEST_F(UiPopupShortenTimeTest, AnotherFactorysBuildDoesNotTakeOverThePopup) {
  // A ship-production item (code 1204) of ten minutes.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":12040001,"KIND":12,"CODE":1204,"_NAME":500002}])", false));
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":12040001,"VALUE":600}])", false));
  Hold({{12040001, 3}});
  // Each factory is of its own kind, as the home base has them: each build
  // has its own countdown.
  auto build = [](const std::string& id, const std::string& factory, int64_t end) {
    std::shared_ptr<P::ModuleBase> factoryRecord;
    if (factory == "factory-a") {
      factoryRecord = std::make_shared<P::shipfactory_1_module>();
    } else {
      factoryRecord = std::make_shared<P::shipfactory_2_module>();
    }
    factoryRecord->module_id = factory;
    factoryRecord->module_type = factory == "factory-a" ? "shipfactory_1" : "shipfactory_2";
    factoryRecord->level = 1;
    Zov::Data::Manager::Module::Resister(factoryRecord);
    auto task = std::make_shared<P::build_shipTaskNet>();
    task->task_id = id;
    task->task_type = "build_ship";
    task->owner_module_id = factory;
    task->time_start = kNow - 60;
    task->time_end = end;
    task->origin_end_time = end;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({factoryRecord, task});
  };
  build("build-a", "factory-a", kNow + 1800);
  build("build-b", "factory-b", kNow + 3600);
  auto popup = OpenPopup<UiPopupShortenTime>();
  ASSERT_TRUE(popup && popup->SetContent(Zov::Data::Manager::Task::Get("factory-a", Zov::Data::ETaskType::build_ship)));
  StepFrames(3);
  ASSERT_EQ(popup->Task()->TaskId(), "build-a");

  // The other factory's build is sped up.
  build("build-b", "factory-b", kNow + 3000);
  StepFrames(3);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->Task()->TaskId(), "build-a") << "the other factory's build is not this popup's";
  urls.clear();
  Tap(popup->buttonConfirm);
  StepFrames(4);
  ASSERT_EQ(urls, (std::vector<std::string>{"/api/user/account/item/inventory/accelerator/build_ship"}));
  const std::string data = RequestData(*http, http->Requests().size() - 1);
  EXPECT_NE(data.find("build-a"), std::string::npos) << data;
}

}  // namespace
}  // namespace UiWidgetsTest

namespace UiWidgetsTest {
namespace {

// A task the popup takes counts as taken also when there is no item to
// offer and the popup hands over to the one of where items are had: the
// screen that asked must not fall back to its own way as well.
TEST_F(UiPopupShortenTimeTest, ATaskTakenWithoutItemsHandsOverAndCountsAsTaken) {
  Hold({});
  EXPECT_TRUE(UiPopupShortenTime::OpenFor(Upgrade()));
  StepFrames(25);
  EXPECT_TRUE(PopupPage()->GetOpened<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>())
      << "where speed-up items are had";
  EXPECT_FALSE(PopupPage()->GetOpened<UiPopupShortenTime>());
  EXPECT_FALSE(UiPopupShortenTime::OpenFor(nullptr));
}

// Once the last item is used up and only the advertisement is left, the
// selection moves onto it and Confirm watches it, instead of greying on a
// selection past the end of the list.
TEST_F(UiPopupShortenTimeTest, OnceOnlyTheAdvertisementIsLeftConfirmWatchesIt) {
  ASSERT_NO_FATAL_FAILURE(OfferAd());
  int watched = 0;
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = [&watched](std::function<void(int32_t)> onResult) {
    ++watched;
    onResult(3);  // closed without a reward
  };
  Hold({{kCommon60, 1}});
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->SelectedIndex(), 1) << "the item, not the advertisement";
  Tap(popup->buttonConfirm);
  StepFrames(4);
  // The item is spent.
  Hold({});
  StepFrames(3);
  ASSERT_TRUE(popup->IsOpened());
  ASSERT_EQ(popup->AccItems().size(), 1u);
  EXPECT_EQ(popup->SelectedIndex(), 0);
  EXPECT_TRUE(popup->ConfirmButtonEnabled());
  Tap(popup->buttonConfirm);
  StepFrames(4);
  EXPECT_EQ(watched, 1);
  EXPECT_TRUE(popup->ConfirmButtonEnabled()) << "no reward: the player may choose again";
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = nullptr;
  Zov::Table::Manager::ad_ui.dicData.Clear();
}

// A running task of a kind no speed-up call serves sends nothing; Confirm
// comes back instead of staying grey for an answer that never comes.
TEST_F(UiPopupShortenTimeTest, ATaskNoCallSpeedsUpLeavesConfirmUsable) {
  AddRunningTask<P::manufacture_module, P::manufactureTaskNet>("factory-m", "manufacture", "make-1", "manufacture", 600);
  auto popup = OpenPopup<UiPopupShortenTime>();
  ASSERT_TRUE(popup && popup->SetContent(Zov::Data::Manager::Task::Get("factory-m", Zov::Data::ETaskType::manufacture)));
  StepFrames(3);
  ASSERT_FALSE(popup->AccItems().empty());
  urls.clear();
  Tap(popup->buttonConfirm);
  StepFrames(4);
  EXPECT_TRUE(urls.empty());
  EXPECT_TRUE(popup->ConfirmButtonEnabled());
}

// Ten 600 s items chosen with 5,000 s left and a rate of 10: 0.9 x 6,000 is
// at least the time left, so the waste warning asks first (No sends nothing
// and gives Confirm back, Yes sends); at the minimum value it does not ask.
TEST_F(UiPopupShortenTimeTest, ItemsThatWouldBeWastedAreAskedAboutFirst) {
  AddResearch();
  Hold({{kResearch600, 10}});
  struct Case {
    const char* name;
    int32_t minimum;
    bool asks;
  };
  for (const Case c : {Case{"above the minimum", 599, true}, Case{"at the minimum", 600, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"SPEED_REMAIN_TIME_RATE","VALUE":"10"},{"KEY":"SPEED_REMAIN_TIME_MIN","VALUE":")" +
            std::to_string(c.minimum) + R"("}])",
        false));
    auto popup = OpenPopup<UiPopupShortenTime>();
    ASSERT_TRUE(popup && popup->SetContent(Zov::Data::Manager::Task::Get("lab-1", Zov::Data::ETaskType::tech_research)));
    StepFrames(3);
    ASSERT_EQ(popup->slider->value(), 8) << "5,000 s take eight 600 s items";
    Tap(popup->slider->ButtonPlus());
    Tap(popup->slider->ButtonPlus());
    ASSERT_EQ(popup->slider->value(), 10);
    urls.clear();
    Tap(popup->buttonConfirm);
    StepFrames(4);
    if (c.asks) {
      ASSERT_TRUE(Box()) << "the waste warning";
      EXPECT_TRUE(urls.empty()) << "nothing before the answer";
      Tap(Box()->buttonCancel);
      StepFrames(25);
      EXPECT_TRUE(urls.empty());
      EXPECT_TRUE(popup->ConfirmButtonEnabled());
      Tap(popup->buttonConfirm);
      StepFrames(4);
      ASSERT_TRUE(Box());
      Tap(Box()->buttonOk);
      StepFrames(25);
    } else {
      EXPECT_FALSE(Box());
    }
    EXPECT_EQ(urls, std::vector<std::string>{"/api/user/account/item/inventory/accelerator/tech_research"});
    popup->Close();
    StepFrames(25);
  }
  Zov::Table::Manager::game_config.dicData.Clear();
}

// The warning's Yes spends what the player chose at the tap, though the list
// was rebuilt while the warning was up (the slider then proposes again); the
// gold finish confirmed for the upgrade finishes the upgrade, though the
// popup was opened for the research meanwhile.
TEST_F(UiPopupShortenTimeTest, AConfirmationSendsWhatWasChosenAtTheTap) {
  AddResearch();
  auto research = [] { return Zov::Data::Manager::Task::Get("lab-1", Zov::Data::ETaskType::tech_research); };
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"SPEED_REMAIN_TIME_RATE","VALUE":"10"},{"KEY":"SPEED_REMAIN_TIME_MIN","VALUE":"0"}])", false));

  // The warning for ten research items.
  Hold({{kResearch600, 10}});
  auto popup = OpenPopup<UiPopupShortenTime>();
  ASSERT_TRUE(popup && popup->SetContent(research()));
  StepFrames(3);
  Tap(popup->slider->ButtonPlus());
  Tap(popup->slider->ButtonPlus());
  ASSERT_EQ(popup->slider->value(), 10);
  urls.clear();
  Tap(popup->buttonConfirm);
  StepFrames(4);
  ASSERT_TRUE(Box()) << "the waste warning";
  // More items come in while it is up.
  Hold({{kResearch600, 10}, {kCommon60, 50}});
  StepFrames(3);
  const size_t before = http->Requests().size();
  Tap(Box()->buttonOk);
  StepFrames(25);
  ASSERT_EQ(urls, std::vector<std::string>{"/api/user/account/item/inventory/accelerator/tech_research"});
  const std::string items = RequestData(*http, before);
  EXPECT_NE(items.find("\"12030001\":10"), std::string::npos) << items;
  popup->Close();
  StepFrames(25);

  // The gold finish of the upgrade, confirmed after the popup went to the research.
  popup = Open();
  ASSERT_TRUE(popup);
  urls.clear();
  Tap(popup->buttonGold);
  StepFrames(4);
  auto confirmation = Box();
  ASSERT_TRUE(confirmation) << "the gold confirmation";
  // The upgrade's popup goes (its countdown ended, say) and the pool hands
  // the same popup out for the research.
  popup->Close();
  StepFrames(25);
  auto again = OpenPopup<UiPopupShortenTime>();
  ASSERT_TRUE(again && again->SetContent(research()));
  StepFrames(3);
  EXPECT_TRUE(again == popup) << "the pooled popup";
  ASSERT_TRUE(confirmation->IsOpened());
  Tap(confirmation->buttonGold);
  StepFrames(25);
  EXPECT_EQ(urls, std::vector<std::string>{"/api/user/station/workbench/complete"}) << "the upgrade's finish";
  Zov::Table::Manager::game_config.dicData.Clear();
}

// An upgrade whose time left equals the free construction time still opens,
// one second less does not; the time info carries the free-time note and
// the count proposed is for the time beyond the free time.
TEST_F(UiPopupShortenTimeTest, AnUpgradeOpensUpToTheFreeTimeAndProposesForTheTimeBeyondIt) {
  const std::pair<int32_t, bool> cases[] = {{600, true}, {601, false}};
  for (const auto& [free, opens] : cases) {
    SCOPED_TRACE(free);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":")" + std::to_string(free) + R"("}])", false));
    auto popup = OpenPopup<UiPopupShortenTime>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->SetContent(Upgrade()), opens);
    StepFrames(25);
    EXPECT_EQ(popup->IsOpened(), opens);
    if (popup->IsOpened()) popup->Close();
    StepFrames(25);
  }
  // Under 600 s left, 230 s free: the common 60 s item proposes six for the
  // seconds beyond.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"230"}])", false));
  Hold({{kCommon60, 9}});
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->slider->value(), 6);
  EXPECT_NE(popup->labelTimeInfo->text().find(" ["), std::string::npos) << popup->labelTimeInfo->text();
  EXPECT_NE(popup->labelTimeInfo->text().find(Zov::Extension::ToLocalize(UiPopupShortenTime::kTextFreeTime)),
            std::string::npos)
      << popup->labelTimeInfo->text();
  Zov::Table::Manager::game_config.dicData.Clear();
}

}  // namespace
}  // namespace UiWidgetsTest
