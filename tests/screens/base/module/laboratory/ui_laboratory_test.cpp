// The laboratory page opened by its class with the laboratory module, driven
// by taps from a category to its tree, from a tree icon to the popup that
// fits the group, and from there to the research request.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "data/tables/to_localize.h"
#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_progress.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/base/module/laboratory/ui_laboratory_progress.h"
#include "screens/base/module/module_page_seams.h"
#include "data/records/guild_records.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"
#include "core/ui/template_file.h"
#include "ui/framework/sprite_cache.h"
#include <map>
#include <string>
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "ui/widgets/common/common_fixture.h"

namespace LaboratoryTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace LLaboratory = Zov::Scene::Ui::Content::Module::Laboratory;
using Engine::Ref;

class LaboratoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiLaboratory", "UiLaboratoryCategory", "UiLaboratoryTechTree", "UiPopupLaboratoryResearch",
          "UiPopupLaboratoryProgress", "UiPopupLaboratoryComplete", "UiPopupLaboratoryTechList", "MessageBox"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    // The icon bundle: the icon templates of the assets.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
      static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1},{"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1},
            {"KEY":2001,"GROUP":20,"GRADE":1,"CATEGORY":2}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::skill_lab_preview.LoadTable(
        R"([{"KEY":1,"CATEGORY":1,"ORDER":1,"GROUP1":10},{"KEY":2,"CATEGORY":2,"ORDER":1,"GROUP1":20}])", false));
    Zov::Data::Manager::Common::Technology()->Initialize();
    auto lab = std::make_shared<P::laboratory_module>();
    lab->module_id = "lab";
    lab->module_type = "laboratory";
    lab->level = 1;
    Zov::Data::Manager::Module::Resister(lab);
    Zov::Data::Manager::UpdateSourceData({lab});
    const std::vector<int32_t> owned{1001};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
  }
  void TearDown() override {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::skill_lab_preview.dicData.Clear();
    CommonFixture::TearDown();
  }
};

TEST_F(LaboratoryTest, FromACategoryToTheTreeToTheResearchRequestByTaps) {
  auto type = Zov::UI_::FrameClassByName(LLaboratory::UiLaboratory::FullName);
  ASSERT_TRUE(type);
  auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("lab")))
                  .As<LLaboratory::UiLaboratory>();
  StepFrames(3);
  ASSERT_TRUE(page && page->IsOpened());
  auto categories = page->GetTop().As<LLaboratory::UiLaboratoryCategory>();
  ASSERT_TRUE(categories);
  ASSERT_EQ(categories->Icons().size(), 2u);
  // Group 10 has 1 of its 2 grades: the first category is half done.
  EXPECT_EQ(categories->Icons()[0]->labelPercentage->text(), "50%");
  Tap(categories->Icons()[0]);

  auto tree = page->GetTop().As<LLaboratory::TechTree::UiLaboratoryTechTree>();
  ASSERT_TRUE(tree) << "the category's tree is on top";
  ASSERT_EQ(tree->Icons().size(), 1u);
  Tap(tree->Icons()[0]);

  auto popup = Zov::UI_::GetPopUp<LLaboratory::Popup::UiPopupLaboratoryResearch>();
  ASSERT_TRUE(popup) << "a researchable group opens the research popup";
  EXPECT_EQ(popup->TechGroup->Id(), 10);
  StepFrames(25);
  TakeCalls();
  Tap(popup->ButtonResearch);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/tech_laboratory/start_research"});
  EXPECT_NE(bodies.back().find(R"("research_key":1002)"), std::string::npos) << bodies.back();
}

// A group whose every grade is researched opens the complete popup from its
// tree icon, which shows the researched grade's value in the general number
// form directly followed by its second description.
TEST_F(LaboratoryTest, TheCompletePopupShowsTheResearchedValueThenItsDescription) {
  const std::pair<const char*, const char*> values[] = {{"15", "15"}, {"1234567", "1234567"}, {"2.5", "2.5"}};
  for (const auto& [value, shown] : values) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(
        std::string(R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1},)") +
            R"({"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1,"VALUE":)" + value + R"(,"_DESC2":102454},)" +
            R"({"KEY":2001,"GROUP":20,"GRADE":1,"CATEGORY":2}])",
        false));
    Zov::Data::Manager::Common::Technology()->Initialize();
    const std::vector<int32_t> owned{1001, 1002};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
    auto type = Zov::UI_::FrameClassByName(LLaboratory::UiLaboratory::FullName);
    ASSERT_TRUE(type);
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("lab")))
                    .As<LLaboratory::UiLaboratory>();
    StepFrames(3);
    auto categories = page ? page->GetTop().As<LLaboratory::UiLaboratoryCategory>() : nullptr;
    ASSERT_TRUE(categories);
    Tap(categories->Icons()[0]);
    auto tree = page->GetTop().As<LLaboratory::TechTree::UiLaboratoryTechTree>();
    ASSERT_TRUE(tree && tree->Icons().size() == 1u);
    Tap(tree->Icons()[0]);
    StepFrames(25);
    auto complete = Zov::UI_::GetPopUp<LLaboratory::Popup::UiPopupLaboratoryComplete>();
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->LabelValue->text(), std::string(shown) + Zov::Extension::ToLocalize(102454));
    EXPECT_EQ(complete->LabelLevelValue->text(), "2");
    Zov::UI_::ClosePopUp<LLaboratory::Popup::UiPopupLaboratoryComplete>();
    page->Close();
    StepFrames(25);
  }
}

// The level list opened from the research popup's detail button shows the
// group's icon in its plain form with the research timer, under its anchor,
// and gives it back to the pool when it closes.
TEST_F(LaboratoryTest, TheLevelListShowsTheGroupsIconAndGivesItBackWhenItCloses) {
  namespace Popup = LLaboratory::Popup;
  auto* group = Zov::Data::Manager::Common::Technology()->Groups().Get(10).get();
  LLaboratory::UiLaboratory::ControlTechPopup(group);
  StepFrames(3);
  auto research = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>();
  ASSERT_TRUE(research);
  Tap(research->ButtonLevelDetail);
  StepFrames(25);
  auto list = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryTechList>();
  ASSERT_TRUE(list && list->IsOpened());
  auto icon = list->PooledIcon();
  ASSERT_TRUE(icon) << "the group's icon";
  EXPECT_EQ(icon->TechGroup, group);
  EXPECT_FALSE(icon->IsDetail());
  EXPECT_TRUE(icon->IsShowTimer()) << "a group under research shows its timer";
  EXPECT_TRUE(icon->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(icon->transform()->parent() == list->widgetIcon->transform());
  EXPECT_NE(icon, research->PooledIcon()) << "an icon of its own";

  Tap(list->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(list->IsOpened());
  EXPECT_FALSE(list->PooledIcon()) << "the icon went back with the popup";
  EXPECT_FALSE(icon->TechGroup) << "an idle icon follows no group";
}

}  // namespace
}  // namespace LaboratoryTest

namespace LaboratoryTest {
namespace {

// The router by the group's state, and the gold finish of a running research
// through the wrap-up popup.
TEST_F(LaboratoryTest, EachGroupGoesToThePopupOfItsState) {
  namespace Popup = LLaboratory::Popup;
  auto* tech = Zov::Data::Manager::Common::Technology().get();
  // Researchable: the research popup.
  LLaboratory::UiLaboratory::ControlTechPopup(tech->Groups().Get(10).get());
  StepFrames(3);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>());

  // Researching (its next grade is under research): the progress popup, the research popup closed.
  auto record = std::make_shared<P::tech_researchTaskNet>();
  record->task_id = "t";
  record->task_type = "tech_research";
  record->owner_module_id = "lab";
  record->time_start = 1'000'000 - 600;
  record->time_end = 1'000'000 + 1800;
  record->origin_end_time = 1'000'000 + 1800;
  record->research_key = 1002;
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  LLaboratory::UiLaboratory::ControlTechPopup(tech->Groups().Get(10).get());
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>());
  auto progress = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>();
  ASSERT_TRUE(progress);
  EXPECT_NEAR(progress->progressbar->value(), 0.25f, 0.01f) << "10 of 40 minutes";

  // Complete: the complete popup, the progress popup closed.
  const std::vector<int32_t> owned{1001, 1002};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
  LLaboratory::UiLaboratory::ControlTechPopup(tech->Groups().Get(10).get());
  StepFrames(3);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>());
  auto complete = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryComplete>();
  ASSERT_TRUE(complete);
  EXPECT_EQ(complete->LabelLevelValue->text(), "2");
}

}  // namespace
}  // namespace LaboratoryTest

namespace LaboratoryTest {
namespace {

namespace Popup = LLaboratory::Popup;

bool LaboratoryTestShown(const Engine::Ref<Engine::Component>& w) { return w && w->sceneObject()->activeInHierarchy(); }

// A research of group 10's second grade planned for 1000 s, cut by 200 s, run for 100 s.
std::shared_ptr<P::tech_researchTaskNet> LaboratoryTestResearch() {
  auto record = std::make_shared<P::tech_researchTaskNet>();
  record->task_id = "t";
  record->task_type = "tech_research";
  record->owner_module_id = "lab";
  record->time_start = 1'000'000 - 100;
  record->time_end = 1'000'000 + 700;
  record->origin_end_time = 1'000'000 + 900;
  record->research_key = 1002;
  return record;
}

Ref<LLaboratory::UiLaboratory> LaboratoryTestOpenPage() {
  auto type = Zov::UI_::FrameClassByName(LLaboratory::UiLaboratory::FullName);
  if (!type) return {};
  return Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("lab")))
      .As<LLaboratory::UiLaboratory>();
}

// The strip's idle line shows only over the categories; a running research
// shows its bar on the task's own clock, and its detail button opens the
// progress popup; a research that ends hides the strip until the top changes.
TEST_F(LaboratoryTest, TheProgressStripFollowsTheTopFrameAndTheResearch) {
  auto page = LaboratoryTestOpenPage();
  StepFrames(3);
  ASSERT_TRUE(page && page->Progress);
  auto strip = page->Progress;
  auto categories = page->GetTop().As<LLaboratory::UiLaboratoryCategory>();
  ASSERT_TRUE(categories);
  EXPECT_TRUE(LaboratoryTestShown(strip->WidgetDisable)) << "idle line over the categories";
  EXPECT_FALSE(LaboratoryTestShown(strip->WidgetActive));
  EXPECT_EQ(strip->Panel->topAnchor.absolute, strip->WidgetDisable->height());
  EXPECT_EQ(strip->LabelDisableDesc->text(), Zov::Extension::ToLocalize(103031));

  Tap(categories->Icons()[0]);
  ASSERT_TRUE(page->GetTop().As<LLaboratory::TechTree::UiLaboratoryTechTree>());
  EXPECT_FALSE(LaboratoryTestShown(strip->Main)) << "nothing researched, the tree on top";
  EXPECT_EQ(strip->Panel->topAnchor.absolute, 0);

  auto record = LaboratoryTestResearch();
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  StepFrames(2);
  ASSERT_TRUE(LaboratoryTestShown(strip->WidgetActive));
  EXPECT_NEAR(strip->progressbar->value(), 0.3f, 0.01f) << "100 s run plus 200 s cut of 1000 s";
  EXPECT_EQ(strip->Panel->topAnchor.absolute, strip->WidgetActive->height());
  const std::string before = strip->labelProgressTime->text();
  StepFrames(60, 0.05);
  EXPECT_NE(strip->labelProgressTime->text(), before) << "the time ticks";

  Tap(strip->ButtonDetail);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>()) << "the running group's progress popup";
  Zov::UI_::ClosePopUp<Popup::UiPopupLaboratoryProgress>();
  StepFrames(25);

  ASSERT_TRUE(page->Back());
  StepFrames(3);
  ASSERT_TRUE(page->GetTop().As<LLaboratory::UiLaboratoryCategory>());
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Completed, record)});
  StepFrames(2);
  EXPECT_TRUE(Zov::Data::Manager::Common::Technology()->Researchings.empty());
  EXPECT_FALSE(LaboratoryTestShown(strip->Main)) << "no idle line until the top frame changes";
}

// The researching mark needs the laboratory's research countdown to be running.
TEST_F(LaboratoryTest, TheCategoryMarksItsRunningResearch) {
  auto record = LaboratoryTestResearch();
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  auto page = LaboratoryTestOpenPage();
  StepFrames(3);
  auto categories = page ? page->GetTop().As<LLaboratory::UiLaboratoryCategory>() : nullptr;
  ASSERT_TRUE(categories);
  ASSERT_EQ(categories->Icons().size(), 2u);
  EXPECT_TRUE(LaboratoryTestShown(categories->Icons()[0]->spriteResearching));
  EXPECT_FALSE(LaboratoryTestShown(categories->Icons()[1]->spriteResearching));
}

// A category icon handed out again by the pool has neither the category nor
// the tap of its last owner: it follows no category and a tap runs nothing.
TEST_F(LaboratoryTest, ACategoryIconTakenAgainKeepsNoCategoryOrTapOfItsLastOwner) {
  Zov::Data::TechnologyCategory* category = nullptr;
  for (const auto& each : Zov::Data::Manager::Common::Technology()->Categories()) {
    category = each.get();
    break;
  }
  ASSERT_TRUE(category);
  int taps = 0;
  auto first = LLaboratory::UiIconLaboratoryCategory::Get();
  ASSERT_TRUE(first && first->Target());
  auto icon = first->Target();
  icon->transform()->SetParent(Zov::UI_::Root()->transform(), false);
  icon->sceneObject()->SetActive(true);
  icon->Set(category).SetClickEvent([&taps](LLaboratory::UiIconLaboratoryCategory&) { ++taps; });
  Tap(icon);
  ASSERT_EQ(taps, 1);
  first->RestoreToPool();

  auto again = LLaboratory::UiIconLaboratoryCategory::Get();
  ASSERT_TRUE(again);
  ASSERT_EQ(again->Target().Get(), icon.Get());
  icon->sceneObject()->SetActive(true);
  EXPECT_FALSE(icon->Category);
  Tap(icon);
  EXPECT_EQ(taps, 1) << "the last owner's tap is not run";
}

// A research the guild can help with, in a guild with an embassy, and the
// progress popup of its group.
Ref<Popup::UiPopupLaboratoryProgress> LaboratoryTestHelpablePopup() {
  auto embassy = std::make_shared<P::embassy_module>();
  embassy->module_id = "e";
  embassy->module_type = "embassy";
  embassy->level = 1;
  Zov::Data::Manager::Module::Resister(embassy);
  Zov::Data::Manager::UpdateSourceData({embassy, std::make_shared<P::MyGuild>(3, 1)});
  auto record = LaboratoryTestResearch();
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  LLaboratory::UiLaboratory::ControlTechPopup(Zov::Data::Manager::Common::Technology()->Groups().Get(10).get());
  return Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>();
}

// The accelerate button asks the guild for help once; after that it speeds up.
TEST_F(LaboratoryTest, TheProgressPopupAsksTheGuildForHelpOnce) {
  auto popup = LaboratoryTestHelpablePopup();
  StepFrames(25);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->OffersGuildHelp());
  EXPECT_EQ(popup->ButtonAccelerate->sceneObject()->GetComponentInChildren<Widgets::Label>()->text(),
            Zov::Extension::ToLocalize(102553));
  answers["/api/guild/action/call_support"] = R"({"status":0,"result":true,"support_id":9})";
  TakeCalls();
  Tap(popup->ButtonAccelerate);
  Settle();
  const auto sent = TakeCalls();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "/api/guild/action/call_support");
  const std::string& body = bodies[bodies.size() - sent.size()];
  EXPECT_NE(body.find(R"("task_id":"t")"), std::string::npos) << body;
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(101393)});
  EXPECT_FALSE(popup->OffersGuildHelp()) << "help already asked: the button speeds up with items";
  EXPECT_EQ(popup->ButtonAccelerate->sceneObject()->GetComponentInChildren<Widgets::Label>()->text(),
            Zov::Extension::ToLocalize(100037));
}

// Without gold enough the immediate finish opens the go-to-gold-store box
// and sends nothing; with no guild to help, the accelerate button hands the
// running task to the speed-up popup.
TEST_F(LaboratoryTest, TheProgressPopupSendsThePlayerToTheGoldStoreOrTheSpeedUp) {
  std::shared_ptr<Zov::Data::Target::DataTaskBase> handed;
  Zov::Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime =
      [&handed](const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task) {
        handed = task;
        return true;
      };
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"1"}])", false));
  auto record = LaboratoryTestResearch();
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  auto page = LaboratoryTestOpenPage();
  StepFrames(3);
  ASSERT_TRUE(page && page->Progress);
  Tap(page->Progress->ButtonDetail);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>();
  ASSERT_TRUE(popup);
  ASSERT_FALSE(popup->OffersGuildHelp()) << "no guild";
  EXPECT_EQ(popup->ButtonAccelerate->sceneObject()->GetComponentInChildren<Widgets::Label>()->text(),
            Zov::Extension::ToLocalize(100037));
  ASSERT_GT(popup->NeedCredit(), 0) << "a price the player's empty purse cannot pay";
  TakeCalls();
  Tap(popup->ButtonImmediate);
  Settle();
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box) << "the go-to-gold-store box";
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(101493));
  EXPECT_TRUE(TakeCalls().empty());
  Tap(box->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(handed);
  Tap(popup->ButtonAccelerate);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->TaskId(), "t");
}

// The help was asked for whether or not the popup still shows when the
// answer comes: the player is told so over what stays beneath it.
TEST_F(LaboratoryTest, TheGuildHelpIsToldAfterTheProgressPopupClosed) {
  auto popup = LaboratoryTestHelpablePopup();
  StepFrames(25);
  ASSERT_TRUE(popup && popup->OffersGuildHelp());
  unanswered.insert("/api/guild/action/call_support");
  TakeCalls();
  Tap(popup->ButtonAccelerate);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/guild/action/call_support"});
  const size_t asked = http->Requests().size() - 1;
  Tap(popup->ButtonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());
  http->Respond(asked, ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true,"support_id":9})"));
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(101393)});
}

}  // namespace
}  // namespace LaboratoryTest

namespace LaboratoryTest {
namespace {

// Six categories to a circle: one circle sits on its own anchor, more go on
// the circle anchors, the last with the layout of its own icon count.
TEST_F(LaboratoryTest, TheCategoriesAreLaidOutInCirclesOfSix) {
  struct Case {
    int32_t categories;
    bool one;
    std::vector<int32_t> iconsPerCircle;
  };
  const Case cases[] = {{6, true, {6}}, {7, false, {6, 1}}, {0, false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.categories);
    std::string lab = "[", preview = "[";
    for (int32_t i = 1; i <= c.categories; ++i) {
      const std::string sep = i > 1 ? "," : "";
      lab += sep + R"({"KEY":)" + std::to_string(i * 1000 + 1) + R"(,"GROUP":)" + std::to_string(i * 10) +
             R"(,"GRADE":1,"CATEGORY":)" + std::to_string(i) + "}";
      preview += sep + R"({"KEY":)" + std::to_string(i) + R"(,"CATEGORY":)" + std::to_string(i) +
                 R"(,"ORDER":1,"GROUP1":)" + std::to_string(i * 10) + "}";
    }
    Zov::Table::Manager::skill_lab.dicData.Clear();
    Zov::Table::Manager::skill_lab_preview.dicData.Clear();
    ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(lab + "]", false));
    ASSERT_TRUE(Zov::Table::Manager::skill_lab_preview.LoadTable(preview + "]", false));
    Zov::Data::Manager::Common::Technology()->Initialize();
    auto page = LaboratoryTestOpenPage();
    StepFrames(3);
    auto categories = page ? page->GetTop().As<LLaboratory::UiLaboratoryCategory>() : nullptr;
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->GoPivotOne->activeSelf(), c.one);
    ASSERT_GE(categories->GoPivotCircles.size(), 2u);
    EXPECT_EQ(categories->GoPivotCircles[0]->activeSelf(), c.iconsPerCircle.size() > 1);
    EXPECT_EQ(categories->GoPivotCircles[1]->activeSelf(), c.iconsPerCircle.size() > 1);
    ASSERT_EQ(categories->Circles().size(), c.iconsPerCircle.size());
    std::vector<int32_t> ids;
    for (size_t i = 0; i < c.iconsPerCircle.size(); ++i) {
      const auto& circle = categories->Circles()[i];
      ASSERT_EQ(circle->Icons().size(), static_cast<size_t>(c.iconsPerCircle[i]));
      EXPECT_TRUE(circle->Placements[c.iconsPerCircle[i] - 1]->activeSelf()) << "the layout of its icon count";
      const auto anchor = c.one ? categories->GoPivotOne : categories->GoPivotCircles[i];
      EXPECT_EQ(circle->transform()->parent(), anchor->transform());
      for (const auto& icon : circle->Icons()) ids.push_back(icon->Category->Id());
    }
    std::vector<int32_t> expected;
    for (int32_t i = 1; i <= c.categories; ++i) expected.push_back(i);
    EXPECT_EQ(ids, expected) << "categories in id order, circle by circle";
    if (c.categories > 0) {
      EXPECT_EQ(categories->FindSceneObject("IconTechCategory", std::to_string(c.categories)),
                categories->GetCategoryIcon(c.categories)->sceneObject());
      EXPECT_FALSE(categories->FindSceneObject("IconTechCategory", "1x"));
    }
    page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace LaboratoryTest

namespace LaboratoryTest {
namespace {

// A research started while its popup is up hands the group to the router: the
// research popup gives way to the progress popup. Each popup shows the
// group's technology icon in its plain form and gives it back when it closes.
TEST_F(LaboratoryTest, AStartedResearchSwapsTheResearchPopupForTheProgressPopup) {
  namespace Popup = LLaboratory::Popup;
  auto* group = Zov::Data::Manager::Common::Technology()->Groups().Get(10).get();
  LLaboratory::UiLaboratory::ControlTechPopup(group);
  StepFrames(3);
  auto research = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>();
  ASSERT_TRUE(research);
  auto icon = research->PooledIcon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->TechGroup, group);
  EXPECT_FALSE(icon->IsDetail()) << "the plain form";
  EXPECT_NE(research->LabelCount->text().find("[FFFFFFFF]1[-]"), std::string::npos)
      << "the grade count of the tree: " << research->LabelCount->text();

  auto record = LaboratoryTestResearch();
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryResearch>());
  auto progress = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>();
  ASSERT_TRUE(progress && progress->IsOpened()) << "the research goes on in the progress popup";
  EXPECT_EQ(progress->TechGroup, group);
  ASSERT_TRUE(progress->PooledIcon());
  EXPECT_EQ(progress->PooledIcon()->TechGroup, group);

  Tap(progress->ButtonClose);
  StepFrames(25);
  EXPECT_FALSE(progress->PooledIcon()) << "the icon went back with the popup";
}

}  // namespace
}  // namespace LaboratoryTest

namespace LaboratoryTest {
namespace {

// The technologies read again (as at each session start) make their groups
// anew. The progress popup opened again afterwards, before its new Set, hears
// a research update: it routes no group of its last opening (that group is
// gone) and stays as it is, however often it is opened.
TEST_F(LaboratoryTest, AProgressPopupOpenedAgainAfterTheTechnologiesWereReadRoutesNoOldGroup) {
  namespace Popup = LLaboratory::Popup;
  auto record = LaboratoryTestResearch();
  Zov::Data::Manager::Task::Register(record);
  Zov::Data::Manager::UpdateSourceData({record});
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    auto* group = Zov::Data::Manager::Common::Technology()->Groups().Get(10).get();
    LLaboratory::UiLaboratory::ControlTechPopup(group);
    StepFrames(3);
    auto progress = Zov::UI_::GetPopUp<Popup::UiPopupLaboratoryProgress>();
    ASSERT_TRUE(progress && progress->IsOpened());
    Tap(progress->ButtonClose);
    StepFrames(25);
    ASSERT_FALSE(progress->IsOpened());
    Zov::Data::Manager::Common::Technology()->Initialize();
    const std::vector<int32_t> owned{1001};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OwnedTechnologies>(&owned)});
    auto again = Zov::UI_::OpenPopUp<Popup::UiPopupLaboratoryProgress>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->TechGroup, nullptr) << "no group of the last opening";
    Zov::Data::Manager::UpdateSourceData({record});  // the research's update, before any Set
    StepFrames(3);
    EXPECT_TRUE(again->IsOpened());
    Zov::UI_::ClosePopUp<Popup::UiPopupLaboratoryProgress>();
    StepFrames(25);
  }
}

}  // namespace
}  // namespace LaboratoryTest
