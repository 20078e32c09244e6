// The command centre's repair page opened from its template on the command
// centre of the client state: the intact view, a fire at full hit points,
// damage whose ordinary repair waits for its cool-down and turns on at that
// second by itself, and the gold actions sent only after the box says Yes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/commandcenter/ui_command_center_repair.h"
#include "ui/framework/desc_elements.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommandCenterRepairTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Zov::Scene::Ui::Content::Module::CommandCenter::UiCommandCenterRepair;
using Engine::Ref;

constexpr int64_t kNow = 1'000'000;
constexpr const char* kRepairPath = "/api/user/station/commandcenter/repair";
constexpr const char* kSuppressPath = "/api/user/station/commandcenter/suppress_fire";

class CommandCenterRepairTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCommandCenterRepair", "MessageBox"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","UPGRADE":1}])", false));
    ASSERT_TRUE(T::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_05"}])", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"CENTER_FIRE_SUPPRESSION","VALUE":"300"},{"KEY":"CENTER_REPAIR_VALUE","VALUE":"1500"},
            {"KEY":"IMMEDIATE_COMMIT_BASE_PRICE","VALUE":"10"},{"KEY":"IMMEDIATE_COMMIT_REPAIR_VALUE_PRICE","VALUE":"0.5"}])",
        false));
    Gold(100000);
  }
  void TearDown() override {
    T::Manager::module_base.dicData.Clear();
    T::Manager::module_commandcenter.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Gold(int64_t gold) {
    auto r = std::make_shared<P::Resource>();
    r->gold = gold;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  static void CommandCenter(int32_t hp, int32_t max, int64_t fireFor, int64_t coolUntil) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = 5;
    record->hp = hp;
    record->max_hp = max;
    if (fireFor > 0) {
      record->fire_start_time = kNow;
      record->fire_end_time = kNow + fireFor;
      record->fire_damage = 1;
    }
    record->repair_reuse_wait_time = coolUntil;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  Ref<UiCommandCenterRepair> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiCommandCenterRepair>(std::string("Repair"));
    StepFrames(3);
    return page;
  }
  template <class C>
  static bool Active(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  static std::string Desc(const Ref<UiCommandCenterRepair::DescButton>& b) { return b->LabelDesc()->text(); }
  // Raised input locks: through the lower layers' seam (recorded here) and
  // the UI framework's own count.
  int32_t Locks() const { return ui->lockCount + Zov::Scene::Ui::Helper_::LoadingRefCount(); }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(CommandCenterRepairTest, AnIntactCommandCentreShowsItsHitPoints) {
  CommandCenter(5000, 5000, 0, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Active(page->WidgetMax));
  EXPECT_FALSE(Active(page->WidgetRepair));
  EXPECT_EQ(page->LabelHpMax->Label->text(), "5,000/5,000");
}

TEST_F(CommandCenterRepairTest, AFireAtFullHitPointsOffersOnlyThePutOut) {
  CommandCenter(5000, 5000, 120, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Active(page->WidgetRepair));
  EXPECT_TRUE(page->ButtonSuppress->IsEnabled());
  EXPECT_EQ(Desc(page->ButtonSuppress), "300");
  EXPECT_TRUE(Active(page->ButtonRepairDisabled));
  EXPECT_FALSE(Active(page->ToggleRepair));
  EXPECT_TRUE(Active(page->LabelDesc));
  TakeCalls();
  Tap(page->ButtonSuppress->Button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box";
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kSuppressPath});
  EXPECT_NE(bodies.back().find(R"("module_id":"cc")"), std::string::npos) << bodies.back();
}

TEST_F(CommandCenterRepairTest, TheOrdinaryRepairTurnsOnAtTheSecondItsCoolDownEnds) {
  CommandCenter(4000, 5000, 0, kNow + 30);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->ButtonSuppress->IsEnabled()) << "no fire";
  EXPECT_FALSE(Active(page->LabelDesc));
  // 10 + ceil(0.5 x 1000 missing hit points).
  EXPECT_EQ(Desc(page->ButtonImmediateOn), "510");
  EXPECT_TRUE(Active(page->ButtonRepairOff));
  EXPECT_FALSE(Active(page->ButtonRepairOn));
  for (int i = 0; i < 31; ++i) StepFrame(1.0);
  StepFrames(2);
  EXPECT_TRUE(Active(page->ButtonRepairOn)) << "without any server message";
  EXPECT_EQ(Desc(page->ButtonRepairOn), "1,500");
  TakeCalls();
  Tap(page->ButtonRepairOn->Button);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_NE(bodies.back().find(R"("is_immediate":false)"), std::string::npos) << bodies.back();
}

// The repair raises one input lock of its own and lowers it when the call
// completes, whatever the page does meanwhile: a page closed before the answer
// must not leave every touch of the game locked.
TEST_F(CommandCenterRepairTest, ARepairAnsweredAfterThePageClosedLowersItsInputLock) {
  CommandCenter(4000, 5000, 0, 0);
  Zov::Scene::Ui::Helper_::EnableLock();
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const std::string path = r.url.substr(r.url.find("/api/"));
    calls.push_back(path);
    if (path == kRepairPath) return std::nullopt;  // answered by hand below
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Active(page->ButtonRepairOn));
  TakeCalls();
  Tap(page->ButtonRepairOn->Button);
  StepFrames(2);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_GT(Locks(), 0);
  page->Close();
  StepFrames(2);
  for (size_t i = 0; i < http->Requests().size(); ++i) {
    if (http->Requests()[i].open) http->Respond(i, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  }
  Settle();
  EXPECT_EQ(Locks(), 0);
  Zov::Scene::Ui::Helper_::DisableLockForce();
}

TEST_F(CommandCenterRepairTest, TheImmediateRepairFollowsTheMissingHitPointsAndWaitsForYes) {
  CommandCenter(4000, 5000, 0, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Desc(page->ButtonImmediateOn), "510");
  CommandCenter(3000, 5000, 0, 0);
  StepFrames(2);
  EXPECT_EQ(Desc(page->ButtonImmediateOn), "1,010") << "redrawn from the module change";
  TakeCalls();
  Tap(page->ButtonImmediateOn->Button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_NE(bodies.back().find(R"("is_immediate":true)"), std::string::npos) << bodies.back();
}

// Each fire tick lowers the hit points by the fire's damage and redraws the
// page: the immediate price grows with the missing hit points.
TEST_F(CommandCenterRepairTest, EachFireTickRedrawsThePageAndRaisesTheImmediatePrice) {
  CommandCenter(4000, 5000, 120, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Desc(page->ButtonImmediateOn), "510");
  for (int i = 0; i < 10; ++i) StepFrame(1.0);
  // 10 + ceil(0.5 x 1010 missing hit points).
  EXPECT_EQ(Desc(page->ButtonImmediateOn), "515");
  EXPECT_NE(page->LabelHp->Label->text().find("3,990[-] /5,000"), std::string::npos) << page->LabelHp->Label->text();
}

// A repair the server refuses lowers its input lock too, and the page stays.
TEST_F(CommandCenterRepairTest, ARefusedRepairLowersItsInputLock) {
  CommandCenter(4000, 5000, 0, 0);
  Zov::Scene::Ui::Helper_::EnableLock();
  answers[kRepairPath] = R"({"status":1})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->ButtonRepairOn->Button);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_EQ(Locks(), 0);
  EXPECT_TRUE(page->IsOpened());
  Zov::Scene::Ui::Helper_::DisableLockForce();
}

// The prices' colours follow the gold balance, which changes also without a
// resource record (a purchase answers with the cash alone). Damage without
// fire: nothing else redraws the page meanwhile.
TEST_F(CommandCenterRepairTest, AGoldChangeAloneRecoloursThePrice) {
  Gold(0);
  CommandCenter(4000, 5000, 0, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const auto short_ = XUIColorList::SharedColor(0);
  ASSERT_FALSE(short_ == Engine::Color::white());
  EXPECT_TRUE(page->ButtonImmediateOn->LabelDesc()->color == short_) << "510 gold needed, none held";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(10000)});
  StepFrames(2);
  EXPECT_TRUE(page->ButtonImmediateOn->LabelDesc()->color == Engine::Color::white());
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(500)});
  StepFrames(2);
  EXPECT_TRUE(page->ButtonImmediateOn->LabelDesc()->color == short_) << "10 short";
}

}  // namespace
}  // namespace CommandCenterRepairTest
