// What a mine shows and schedules beyond its own look: the amount a gathering
// took from it rises over it in the HUD effect page, one device notification
// for all mines fires when the last one fills (kept only while the resource
// alarm is on), and a platform that a quest opens shows the quest's popup on
// a tap instead of asking the server to open it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/time/local_notification_seam.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/fx_ui_frame_data.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_mines.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "support/log_capture.h"
#include "support/widget_png.h"
#include "ui/framework/ui_roots.h"
#include "ui/hud/effects/ui_hud_effect.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Lobby::Module;
using Zov::Data::EResourceType;
using Zov::Data::PushAlarmType;

constexpr int64_t kMineNow = 1'700'000'000;

// The device notifications the mines ask for, as the manager receives them.
class RecordedNotifications : public Zov::ILocalNotificationManager {
 public:
  struct Scheduled {
    int id;
    double seconds;
    std::string title, message;
    int shortcut;
  };
  // Keyed by id, as on a device: registering an id again replaces the pending entry. A mine that
  // re-registers the shared id therefore moves the one notification and does not add a second.
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                            int shortcutId) override {
    pending[id] = Scheduled{id, delay.TotalSeconds(), title, message, shortcutId};
  }
  // Cancelling an id that is not pending changes nothing in the map, but the call is still
  // counted.
  void CancelNotification(int id) override {
    pending.erase(id);
    ++cancels;
  }
  std::map<int, Scheduled> pending;
  int cancels = 0;
};

class MineSlotNoticesTest : public CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    M::RegisterModuleKinds();
    Zov::Scene::Ui::Content::HudEffect::UiHudEffect::RegisterTypes();
    // The clock is set before any record exists, because the fill times are worked out from start
    // times relative to this moment.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kMineNow));
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    // The capacity of 1,000 that the expected times rest on: 100 already produced at one a second
    // leaves 900 seconds to fill.
    ASSERT_TRUE(Zov::Table::Manager::module_mine_2.LoadTable(R"([{"KEY":"mine_2_01","MAX":1000}])", false));
    Open({"UiRoot3dEffectRoot", "UiHudEffect"});
    // The mine's template, and the UI effects from theirs in the assets.
    mineTemplate_ = Engine::SceneObject::Create("mine_metal");
    mineTemplate_->SetActive(false);
    mineTemplate_->AddComponent<M::ModuleMineSlot>()->resourceType = EResourceType::metal;
    // The mine's object is the one built above; other names are loaded from the assets. The loader
    // captures the fixture, so tear-down has to take it out again before the fixture is gone.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      if (name == "mine_metal") return mineTemplate_;
      // The reference points into the map, so a loaded template is stored there and reused for
      // later requests. A failed load leaves the entry empty: the request gets a null object, and
      // the next one for that name tries again.
      auto& kept = effects_[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return kept ? kept->Prototype() : Engine::Ref<Engine::SceneObject>();
    });
    // The player's alarm switches, and who hears them change.
    auto& core = Zov::GetCoreServices();
    // A full copy taken before the three hooks below are replaced; tear-down assigns it back
    // whole. Any new override must come after this line.
    savedCore_ = core;
    // A switch that no test has set reads as off, since the map creates it as false. A test that
    // expects a notification must turn the alarm on itself.
    core.pushAlarmIsOn = [this](PushAlarmType flag) { return alarms_[flag]; };
    // One listener per owner: a second registration by the same owner replaces the first. An empty
    // map therefore proves that every owner has unsubscribed.
    core.addOnChangeOptionCallback = [this](const void* owner, std::function<void()> callback) {
      optionListeners_[owner] = std::move(callback);
    };
    core.removeOnChangeOptionCallback = [this](const void* owner) { optionListeners_.erase(owner); };
    notifications_ = std::make_shared<RecordedNotifications>();
    Zov::LocalNotificationSeam::Install(notifications_);
  }
  // The mines are cleared first, while the option hooks and the notification manager they use are
  // still installed. Only then are the manager, the slot pool and the seams released, and the base
  // fixture goes last.
  void TearDown() override {
    for (auto& mine : mines_) {
      if (mine) mine->Clear();
    }
    M::Manager::Release_();
    M::ModuleMinePlatform::ClearMineSlotPool();
    Zov::LocalNotificationSeam::Install(nullptr);
    Zov::GetCoreServices() = savedCore_;
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Table::Manager::module_mine_2.dicData.Clear();
    Zov::Table::Manager::platform.dicData.Clear();
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    CommonFixture::TearDown();
  }

  // A metal mine of 1,000 on platform 1 that has produced `perSecond` for
  // `seconds`, shown in a slot of the platform.
  std::shared_ptr<P::mine_module> Mine(const std::string& id, int32_t slot, int64_t seconds, double perSecond) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = id;
    record->module_type = "mine";
    record->level = 1;
    record->platform_number = 1;
    record->slot_number = slot;
    record->resource_type = "metal";
    P::mine_module::Pps entry;
    // Production began this long before the synchronised now, so at one a second 100 seconds means
    // 100 produced.
    entry.start_time = kMineNow - seconds;
    entry.pps_base = perSecond;
    record->pps_time_line = {entry};
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    // Made at the first call and kept, so the mines of a test are slots of the same platform.
    if (!platform_) platform_ = Platform(1);
    auto mine = platform_->GetMineSlot(slot, EResourceType::metal);
    // Without a slot the record still comes back but no mine is listed, so a test that indexes the
    // list relies on the slot having been found.
    if (!mine) return record;
    M::Manager::AddModule(id, mine);
    mine->Initalize(id);
    mine->RefreshModule();
    mines_.push_back(mine);
    return record;
  }
  static Engine::Ref<M::ModuleMinePlatform> Platform(int32_t number) {
    auto object = Engine::SceneObject::Create("mineplatform_" + std::to_string(number));
    // Inactive until the pivots, number and type are in place, so the platform is never active
    // half configured. The pivots cover slots 0 to 3.
    object->SetActive(false);
    for (int i = 0; i < 4; ++i) {
      Engine::SceneObject::Create("pivot_slot" + std::to_string(i))->transform()->SetParent(object->transform());
    }
    auto platform = object->AddComponent<M::ModuleMinePlatform>();
    platform->platformNumber = number;
    platform->moduleType = Zov::Data::EModuleType::mineplatform;
    platform->PivotsTransform = object->transform();
    object->SetActive(true);
    return platform;
  }
  // The switch changes before the listeners run, because they read it back through the alarm hook.
  void SetAlarm(bool on) {
    alarms_[PushAlarmType::produce_resource] = on;
    // A copy, since a listener may subscribe or unsubscribe while it runs, which would disturb a
    // loop over the map itself.
    const auto listeners = optionListeners_;
    for (const auto& [owner, listener] : listeners) listener();
  }
  // Null when nothing is pending. The pointer leads into the recorded map and dangles once that
  // entry is cancelled or the map is cleared.
  const RecordedNotifications::Scheduled* MineFull() const {
    const auto found = notifications_->pending.find(M::ModuleMineSlot::_mineFullNotificationId);
    return found == notifications_->pending.end() ? nullptr : &found->second;
  }
  // An amount that still exists but is inactive, itself or through a parent, does not count as
  // shown.
  static std::vector<Engine::Ref<Zov::Effect::EffectFrame::FrameData::FxUiLobbyResourcesGetE01>> RisingAmounts() {
    std::vector<Engine::Ref<Zov::Effect::EffectFrame::FrameData::FxUiLobbyResourcesGetE01>> shown;
    for (const auto& amount : Engine::FindObjectsOfType<Zov::Effect::EffectFrame::FrameData::FxUiLobbyResourcesGetE01>()) {
      if (amount && amount->sceneObject()->activeInHierarchy()) shown.push_back(amount);
    }
    return shown;
  }

  Engine::Ref<Engine::SceneObject> mineTemplate_;
  std::map<std::string, std::shared_ptr<Engine::Template>> effects_;
  Zov::CoreServices savedCore_;
  std::map<PushAlarmType, bool> alarms_;
  std::map<const void*, std::function<void()>> optionListeners_;
  std::shared_ptr<RecordedNotifications> notifications_;
  Engine::Ref<M::ModuleMinePlatform> platform_;
  // In order of creation, so the first mine a test makes is at index 0.
  std::vector<Engine::Ref<M::ModuleMineSlot>> mines_;
};

// Both mines have produced the same, so only the notice tells them apart. The 1,200 taken is more
// than a mine's capacity of 1,000, which shows that the label takes its number from the notice and
// not from the mine's own state; it also checks the thousands separator.
TEST_F(MineSlotNoticesTest, TheAmountAGatheringTookRisesOverItsMineOnly) {
  auto first = Mine("m1", 1, 100, 1.0);
  auto second = Mine("m2", 2, 100, 1.0);
  ASSERT_EQ(mines_.size(), 2u);
  auto gather = [](std::vector<std::shared_ptr<P::ModuleBase>> from, Zov::X::Dict<int32_t> amounts) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnMineGatherNotify>(nullptr, std::move(from), std::move(amounts))});
  };
  Zov::X::Dict<int32_t> amounts;
  amounts["m1"] = 1200;
  gather({first}, amounts);
  StepFrames(2);
  auto page = Zov::UI_::OpenRoot3dEffectRoot()->GetOpened<Zov::Scene::Ui::Content::HudEffect::UiHudEffect>();
  ASSERT_TRUE(page) << "the HUD effect page opens on the 3D effect root";
  ASSERT_EQ(page->VisibleItems().size(), 1u) << "only the mine the gathering took from";
  ASSERT_TRUE(page->VisibleItems()[0]->FollowTargetInGame);
  EXPECT_EQ(page->VisibleItems()[0]->FollowTargetInGame->FollowTarget(), mines_[0]->HudPivot());
  const auto shown = RisingAmounts();
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_TRUE(shown[0]->labelValue);
  EXPECT_EQ(shown[0]->labelValue->text(), "+1,200");
  ZovTest::WriteDrawing(Zov::UI_::Root3d()->sceneObject(), "mine_gathering_amount");

  // The rise ends with its clip; a notice that names a mine among the
  // gathered modules but carries no amount for it shows nothing.
  RunFor(2.0);
  EXPECT_TRUE(RisingAmounts().empty());
  gather({second}, {});
  StepFrames(2);
  EXPECT_TRUE(RisingAmounts().empty());
}

// A production rate from the server so small that the time to fill passes
// the range of a time span: the notice is still set, far ahead, never in the past.
TEST_F(MineSlotNoticesTest, AFillTimeBeyondTheRangeOfATimeSpanIsHeldAtItsEnd) {
  alarms_[PushAlarmType::produce_resource] = true;
  // At this rate the missing 1,000 would take about 1e15 seconds. The bound below, over 3,000
  // years, rejects a delay that came out zero or negative.
  Mine("m1", 1, 100, 1e-12);
  mines_[0]->RefreshModule();
  const auto* scheduled = MineFull();
  ASSERT_TRUE(scheduled);
  EXPECT_GT(scheduled->seconds, 1e11);
}

TEST_F(MineSlotNoticesTest, OneNotificationFiresWhenTheLastMineFillsWhileTheResourceAlarmIsOn) {
  struct Case {
    const char* what;
    bool alarm;
    std::vector<int64_t> producedFor;  // seconds at one a second, of 1,000
    double expected;                   // seconds until it fires; 0 for none
  };
  // In the first case 900, 300 and 600 seconds remain, and the longest wins. The mine made last
  // has 600, so a notification that merely followed the latest refresh would fail.
  const Case cases[] = {
      {"the mine that fills last decides", true, {100, 700, 400}, 900},
      {"every mine already full: none", true, {1000, 1200}, 0},
      {"the alarm off: none", false, {100}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from nothing: the mines are cleared before they are forgotten, and all
    // three ids are unregistered even if the previous case used fewer. Pending entries go too, so
    // a leftover cannot pass for a new one.
    for (auto& mine : mines_) mine->Clear();
    mines_.clear();
    M::Manager::Release_();
    for (const char* id : {"m1", "m2", "m3"}) Zov::Data::Manager::Module::Unresister(id);
    notifications_->pending.clear();
    alarms_[PushAlarmType::produce_resource] = c.alarm;
    int32_t slot = 1;
    // The slot moves on after the call, so the id and the slot carry the same number.
    for (const int64_t seconds : c.producedFor) Mine("m" + std::to_string(slot), slot, seconds, 1.0), ++slot;
    // Refreshed again now that all exist, since a mine refreshed during creation could not take
    // later ones into account.
    for (auto& mine : mines_) mine->RefreshModule();
    const auto* scheduled = MineFull();
    if (c.expected == 0) {
      EXPECT_FALSE(scheduled);
      continue;
    }
    ASSERT_TRUE(scheduled);
    EXPECT_NEAR(scheduled->seconds, c.expected, 1e-6);
    EXPECT_EQ(scheduled->title, Zov::Extension::ToLocalize(M::ModuleMineSlot::kTextMineFullTitle));
    EXPECT_EQ(scheduled->message, Zov::Extension::ToLocalize(M::ModuleMineSlot::kTextMineFullMessage));
    EXPECT_EQ(scheduled->shortcut, M::ModuleMineSlot::kMineFullShortcut);
    EXPECT_EQ(notifications_->pending.size(), 1u) << "one for all the mines";
  }

  // Switching the alarm off cancels it; a cleared mine no longer listens.
  for (auto& mine : mines_) mine->Clear();
  mines_.clear();
  M::Manager::Release_();
  alarms_[PushAlarmType::produce_resource] = true;
  Mine("m1", 1, 100, 1.0);
  mines_[0]->RefreshModule();
  ASSERT_TRUE(MineFull());
  // No mine is refreshed here: the cancellation has to come through the option listener.
  SetAlarm(false);
  EXPECT_FALSE(MineFull());
  mines_[0]->Clear();
  EXPECT_TRUE(optionListeners_.empty());
}

TEST_F(MineSlotNoticesTest, ATapOnAPlatformThatAQuestOpensShowsTheQuestNotTheUnlock) {
  // The two rows differ in the quest alone; their condition is the same, so a difference between
  // the taps comes from the quest.
  ASSERT_TRUE(Zov::Table::Manager::platform.LoadTable(
      R"([{"KEY":"mineplatform_2","QUEST":3001,"CONDITION_TYPE":"module","CONDITION_VALUE":"commandcenter","CONDITION_LEVEL":1},
          {"KEY":"mineplatform_3","QUEST":0,"CONDITION_TYPE":"module","CONDITION_VALUE":"commandcenter","CONDITION_LEVEL":1}])",
      true));
  // The condition's module is built: both platforms take taps.
  auto center = std::make_shared<P::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  // Above the level 1 that both rows ask for.
  center->level = 3;
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  for (int32_t number : {2, 3}) {
    auto record = std::make_shared<P::mineplatform_module>();
    record->module_id = "platform-" + std::to_string(number);
    record->module_type = "mineplatform";
    record->level = 0;
    record->platform_number = number;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  auto quest = Platform(2);
  auto open = Platform(3);
  M::Manager::AddModule("platform-2", quest);
  M::Manager::AddModule("platform-3", open);
  ZovTest::LogCapture log;
  // Discards the calls recorded so far, leaving those that the taps cause.
  TakeCalls();
  // Tapped twice on purpose, to show that the missing popup is reported a single time.
  quest->OnTouch();
  quest->OnTouch();
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the quest's platform is not asked to open";
  size_t missing = 0;
  // Adds one for each log line that names the popup, however often the line repeats it.
  for (const auto& line : log.Texts()) missing += line.find(M::ModuleMinePlatform::kMissionPlatformPopup) != std::string::npos;
  EXPECT_EQ(missing, 1u) << "the popup, not built in this client, is reported once";
  open->OnTouch();
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/station/module/unlock_platform"});
  // These platforms are not in the fixture's list of mines, so the test clears them itself.
  quest->Clear();
  open->Clear();
}

}  // namespace
}  // namespace CommonWidgetsTest
