// The research wrap-up popup as the gold confirmation opens it: the running
// research's name, time left, progress and price, ticking with the clock; Cancel
// sends nothing, Confirm sends the completion once and the popup closes only
// when that succeeded.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_wrap_up.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace WrapUpTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Module::Laboratory::Popup::UiPopupLaboratoryWrapUp;
using Engine::Ref;

constexpr int64_t kNow = 1'000'000;
// Serves both as the key under which a test sets the server's answer and as the call it expects to
// find.
constexpr const char* kCompletePath = "/api/user/account/tech_laboratory/complete";

// Keeps one research running in laboratory "lab" and holds its task in a member that the helpers
// read. A test can point that member at another task and open the popup for it with the same
// helper.
class WrapUpTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupLaboratoryWrapUp", "MessageBox"});
    // The icons come from the UI frame bundle, read here from the frame templates.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
      // Static, so a template is loaded once per name and stays alive, along with the prototype
      // handed out from it, for the whole test run. A failed load leaves an empty entry, which is
      // tried again at the next request and meanwhile gives an empty reference.
      static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
    // The only technology in the table is 1001, so any other research key names nothing. The tree
    // is built from this row by the Initialize call that follows, which is why the load comes
    // first.
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1}])", false));
    Zov::Data::Manager::Common::Technology()->Initialize();
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    auto lab = std::make_shared<P::laboratory_module>();
    lab->module_id = "lab";
    lab->module_type = "laboratory";
    lab->level = 1;
    Zov::Data::Manager::Module::Resister(lab);
    Zov::Data::Manager::UpdateSourceData({lab});
    // 30 of 120 minutes run.
    auto record = std::make_shared<P::tech_researchTaskNet>();
    record->task_id = "t";
    record->task_type = "tech_research";
    record->owner_module_id = "lab";
    // 1800 seconds done and 5400 to go make 7200 in all. That gives the progress of 1800 / 7200 =
    // 0.25 and the price of 5400 * 0.1 = 540 that the tests expect.
    record->time_start = kNow - 1800;
    record->time_end = kNow + 5400;
    record->origin_end_time = kNow + 5400;
    record->research_key = 1001;
    Zov::Data::Manager::Task::Register(record);
    Zov::Data::Manager::UpdateSourceData({record});
    // The lookup is by task id and must come after the record is posted, as posting is what puts
    // the task in the store.
    task = Zov::Data::Manager::GetTargetData<Zov::Data::Target::tech_researchTask>("t");
  }
  // The hooks and tables are global and would otherwise carry over into the next test.
  void TearDown() override {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::GetCoreServices().systemIsOn = nullptr;
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Goes through the facade's confirmation call, not straight to the popup, so the choice of popup
  // is tested as well. It reads the task member at the time of the call; callers assert on the
  // result before using it.
  Ref<UiPopupLaboratoryWrapUp> OpenWrapUp() {
    auto frame = Zov::UI_::OpenTechResearchConfirmCreditOrStoreWithCheck(task, false, true);
    StepFrames(25);
    return frame.As<UiPopupLaboratoryWrapUp>();
  }
  // Works out the price from the task at the present clock with the store's own formula. It
  // follows the time as frames are stepped, while the literal "540" in the tests pins the formula
  // to a known number.
  std::string Price() const {
    return Zov::Scene::Ui::Extension::ToNumberWithComma(Zov::Data::Formula::Common::CalculateTaskToCredit(task));
  }
  std::shared_ptr<Zov::Data::Target::tech_researchTask> task;
};

TEST_F(WrapUpTest, ShowsTheResearchAndTicksItsTimeAndPrice) {
  ASSERT_TRUE(task && task->timer);
  auto popup = OpenWrapUp();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->Task(), task);
  // The research's technology icon sits in the popup's icon place.
  auto icon = popup->Icon();
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->sceneObject()->activeInHierarchy());
  // An icon could exist and be active elsewhere; the parent check ties it to its place in this
  // popup.
  EXPECT_EQ(icon->transform()->parent(), popup->WidgetIcon->transform());
  // static_cast makes no check at run time, so the cast relies on the icon having been given a
  // TechnologyGroup.
  auto* group = static_cast<Zov::Data::TechnologyGroup*>(icon->TechGroup);
  ASSERT_TRUE(group);
  ASSERT_TRUE(group->First());
  EXPECT_EQ(group->First()->Id(), 1001);
  EXPECT_NEAR(popup->ProgressBar->value(), 0.25f, 0.01f);
  // 90 minutes left at 0.1 gold a second.
  EXPECT_EQ(popup->LabelConfirmDesc->text(), "540");
  const std::string before = popup->LabelTimeValue->text();
  // Sixty steps of one second take a minute off the research, which lowers the price by about 6
  // gold, from 540 to about 534.
  for (int i = 0; i < 60; ++i) StepFrame(1.0);
  EXPECT_NE(popup->LabelTimeValue->text(), before);
  EXPECT_EQ(popup->LabelConfirmDesc->text(), Price());
  EXPECT_NE(popup->LabelConfirmDesc->text(), "540") << "the price falls with the time left";
}

// A research whose key names no technology has nothing to show: the popup,
// opened again, keeps nothing of the research it showed before.
TEST_F(WrapUpTest, AReopenedPopupForAnUnknownResearchShowsNothingOfTheLastOne) {
  auto popup = OpenWrapUp();
  ASSERT_TRUE(popup);
  // The name and the price must be filled in first, or the empty texts expected at the end would
  // prove nothing.
  ASSERT_FALSE(popup->LabelName->text().empty());
  ASSERT_EQ(popup->LabelConfirmDesc->text(), "540");
  Tap(popup->ButtonCancel);
  Settle();
  ASSERT_FALSE(popup->IsOpened());
  EXPECT_FALSE(popup->Icon()) << "the icon goes back to its pool at close";

  auto record = std::make_shared<P::tech_researchTaskNet>();
  record->task_id = "t2";
  record->task_type = "tech_research";
  record->owner_module_id = "lab";
  record->time_start = kNow - 60;
  record->time_end = kNow + 600;
  record->origin_end_time = kNow + 600;
  // No row of the table has this key. The times are ordinary ones, 60 seconds done and 600 left,
  // so the blank time and price and the zero progress below come from the unknown technology and
  // not from a finished task.
  record->research_key = 9999;
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  // Replaces the fixture's task, so the next OpenWrapUp call opens the popup for "t2".
  task = Zov::Data::Manager::GetTargetData<Zov::Data::Target::tech_researchTask>("t2");
  ASSERT_TRUE(task);
  popup = OpenWrapUp();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelName->text(), "");
  EXPECT_EQ(popup->LabelTimeValue->text(), "");
  EXPECT_EQ(popup->LabelConfirmDesc->text(), "");
  EXPECT_EQ(popup->ProgressBar->value(), 0.f);
  EXPECT_FALSE(popup->Icon());
}

TEST_F(WrapUpTest, CancelSendsNothingAndConfirmClosesOnlyOnSuccess) {
  auto popup = OpenWrapUp();
  ASSERT_TRUE(popup);
  // Drops what was recorded while opening, so the check after Cancel sees only what the tap
  // caused.
  TakeCalls();
  Tap(popup->ButtonCancel);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(TakeCalls().empty());

  // A refused completion leaves the offer open.
  answers[kCompletePath] = R"({"status":1})";
  popup = OpenWrapUp();
  ASSERT_TRUE(popup);
  // The status of 1 set above makes this completion fail: one request goes out and the popup stays
  // open.
  Tap(popup->ButtonConfirm);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kCompletePath});
  EXPECT_NE(bodies.back().find("tech_research"), std::string::npos) << bodies.back();
  EXPECT_TRUE(popup->IsOpened());

  // The completion's answer as the server sends it: the ended research task,
  // its technology and the resources.
  answers[kCompletePath] = R"({"status":0,"task":{"task_id":"t","task_type":"tech_research","research_key":1001},)"
                           R"("resources":{"mineral":{"resource_type":"mineral","normal":5200,"protection":0}},"research":1001})";
  // Taps the same popup a second time without reopening it, which also shows that a refusal leaves
  // the button working. With status 0 one more request is sent, and this time the popup closes.
  Tap(popup->ButtonConfirm);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kCompletePath});
  EXPECT_FALSE(popup->IsOpened());
}

}  // namespace
}  // namespace WrapUpTest
