// The parts process popup opened from its template over a six-grade part,
// driven by taps: the tab it opens on, the grade each tab falls back to, the
// compose and break-down counts through the slider and the requests they
// send, the refusals, the input places that lead to the production page, and
// a data change bringing the selection back to the popup's part.
#include <gtest/gtest.h>

#include <memory>

#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture_process.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/icons/ui_icon.h"
#include "ui/widgets/item_popups/item_popups_fixture.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"

namespace ManufactureProcessTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MP = Zov::Scene::Ui::Content::Module::Manufacture::Popup;
using Engine::Ref;
using MP::UiPopupManufactureProcess;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Popup::UiPopupSlider;

constexpr const char* kComposePath = "/api/user/station/manufacture/compose";
constexpr const char* kDissolvePath = "/api/user/station/manufacture/dissolve";
constexpr int32_t kGrade1 = 170101;  // grades 1 to 6 are 170101 to 170106

class ManufactureProcessTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The ladder's places take pooled item icons from their templates.
    UiWidgetsTest::UseGameFrameAssets();
    Open({"UiPopupManufactureProcess", "UiPopupSlider", "MessageBox"});
    std::string rows = "[";
    for (int g = 1; g <= 6; ++g) {
      rows += (g > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(kGrade1 + g - 1) +
              R"(,"KIND":17,"CODE":1701,"GRADE":)" + std::to_string(g) + "}";
    }
    ASSERT_TRUE(T::Manager::item_base.LoadTable(rows + "]", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"MAKE_PARTS_COMPOSE_NEED_NUM","VALUE":"4"}])", false));
    Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) {
      nodes.push_back(node);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    Zov::Data::Manager::Reset();
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Scene::Ui::UiIcon::ClearIconPool();
    CommonFixture::TearDown();
  }
  // The player's parts, posted as a change so that open popups hear of it.
  static void Hold(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    std::vector<P::Item> items;
    for (const auto& [key, count] : counts) {
      P::Item item;
      item.item_id = std::to_string(key);
      item.amount = count;
      items.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(items)});
  }
  static const T::item_baseTableItem* Grade(int g) { return T::Manager::item_base.GetItem(kGrade1 + g - 1); }
  Ref<UiPopupManufactureProcess> OpenProcess(int grade) {
    auto popup = OpenPopup<UiPopupManufactureProcess>();
    if (popup) popup->SetContent(Grade(grade));
    StepFrames(3);
    return popup;
  }
  static bool Shown(const Ref<Vantel::Framework::UI::UiFrame>& frame) {
    return frame && frame->sceneObject()->activeInHierarchy();
  }
  static int SelectedGrade(const T::item_baseTableItem* row) { return row ? row->GRADE : 0; }
  Ref<UiPopupSlider> TopSlider() { return Zov::UI_::GetTopPopup<UiPopupSlider>(); }
  void TapTab(const Ref<UiPopupManufactureProcess>& popup, int index) {
    Tap(popup->togglegroup->Toggles().at(static_cast<size_t>(index)));
  }
  std::vector<std::string> nodes;
};

TEST_F(ManufactureProcessTest, TheOpeningTabAndTheGradeEachTabFallsBackTo) {
  // A grade-6 part opens on the break-down tab with grade 6 chosen.
  auto popup = OpenProcess(6);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->uiframeProcessCompose));
  ASSERT_TRUE(Shown(popup->uiframeProcessFragment));
  EXPECT_EQ(SelectedGrade(popup->uiframeProcessFragment->GetCurrentItem()), 6);
  EXPECT_EQ(popup->labelCombineDesc->text(), ToLocalize(UiPopupManufactureProcess::kTextDescFragment));
  // The compose tab cannot start from the top grade: it falls back to grade 5.
  TapTab(popup, 0);
  ASSERT_TRUE(Shown(popup->uiframeProcessCompose));
  EXPECT_FALSE(Shown(popup->uiframeProcessFragment));
  EXPECT_EQ(SelectedGrade(popup->uiframeProcessCompose->GetCurrentItem()), 5);
  popup->Close();
  StepFrames(25);

  // A grade-1 part opens on the compose tab; the break-down tab moves up to grade 2.
  popup = OpenProcess(1);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Shown(popup->uiframeProcessCompose));
  EXPECT_EQ(SelectedGrade(popup->uiframeProcessCompose->GetCurrentItem()), 1);
  TapTab(popup, 1);
  ASSERT_TRUE(Shown(popup->uiframeProcessFragment));
  EXPECT_EQ(SelectedGrade(popup->uiframeProcessFragment->GetCurrentItem()), 2);

  // Tapping the bottom grade on the break-down ladder is refused with its toast.
  ui->toasts.clear();
  Tap(popup->uiframeProcessFragment->itemInventory.at(0));
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(MP::UiManufactureProcessFragment::kTextMinGrade)});
  EXPECT_EQ(SelectedGrade(popup->uiframeProcessFragment->GetCurrentItem()), 2);
}

TEST_F(ManufactureProcessTest, ComposingAsksForACountUpToWhatTheHeldPartsMake) {
  Hold({{kGrade1 + 1, 11}});
  auto popup = OpenProcess(2);
  ASSERT_TRUE(popup);
  auto compose = popup->uiframeProcessCompose;
  ASSERT_TRUE(compose);
  EXPECT_EQ(compose->labelCount.at(1)->text(), "11");
  EXPECT_EQ(compose->labelCount.at(0)->text(), "0");
  EXPECT_EQ(compose->labelName->text(), Grade(3)->NAME()) << "composing grade 2 yields grade 3";

  TakeCalls();
  Tap(compose->buttonConfirm);
  StepFrames(25);
  auto slider = TopSlider();
  ASSERT_TRUE(slider) << "the count slider";
  // Eleven parts at four a piece make at most two; the slider starts there.
  EXPECT_EQ(slider->slider->max(), 2);
  EXPECT_EQ(slider->slider->value(), 2);
  ui->toasts.clear();
  Tap(slider->buttonRight);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kComposePath});
  EXPECT_NE(bodies.back().find(R"("item_key":"170102")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_count":2)"), std::string::npos) << bodies.back();
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_NE(ui->toasts[0].find("2"), std::string::npos) << ui->toasts[0];
  EXPECT_NE(ui->toasts[0].find(Grade(2)->NAME()), std::string::npos) << ui->toasts[0];
  EXPECT_FALSE(TopSlider()) << "the slider closes";
}

TEST_F(ManufactureProcessTest, TooFewPartsAreRefusedAndEmptyPlacesLeadToProduction) {
  Hold({{kGrade1, 2}});
  auto popup = OpenProcess(1);
  ASSERT_TRUE(popup);
  auto compose = popup->uiframeProcessCompose;
  // Two parts held: two input places show the part, the rest stand empty.
  std::vector<std::string> backgrounds;
  std::vector<bool> icons;
  for (size_t i = 0; i < compose->spriteBgIcon.size(); ++i) {
    backgrounds.push_back(compose->spriteBgIcon[i]->spriteName);
    icons.push_back(compose->spriteProcess[i]->sceneObject()->activeSelf());
  }
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"Bg_icontier_01", "Bg_icontier_01", "Bg_icontier_01",
                                                   "Bg_icontier_01"}))
      << "grade 1's own background is the empty one too";
  EXPECT_EQ(icons, (std::vector<bool>{true, true, false, false}));

  // Fewer than four: the box, and nothing is sent.
  TakeCalls();
  Tap(compose->buttonConfirm);
  Settle();
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(MP::UiManufactureProcessCompose::kTextTooFew)});
  EXPECT_FALSE(TopSlider());
  EXPECT_TRUE(TakeCalls().empty());
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);

  // A filled place does nothing; an empty one closes the popups and goes to production.
  Tap(compose->buttonProcess.at(0));
  EXPECT_TRUE(nodes.empty());
  Tap(compose->buttonProcess.at(3));
  StepFrames(25);
  EXPECT_EQ(nodes, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiManufacture"});
  EXPECT_FALSE(popup->IsOpened());
}

// A refused compose or break-down is not reported as done: no toast of
// parts made or received, and the slider still closes.
TEST_F(ManufactureProcessTest, ARefusedComposeOrBreakDownShowsNoDoneToast) {
  struct Case {
    int tab;
    const char* path;
    int32_t text;
  };
  for (const Case& c : {Case{0, kComposePath, 102011}, Case{1, kDissolvePath, 102010}}) {
    SCOPED_TRACE(c.path);
    Hold({{kGrade1 + 1, 8}});
    answers[c.path] = R"({"status":1})";
    auto popup = OpenProcess(2);
    ASSERT_TRUE(popup);
    TapTab(popup, c.tab);
    auto compose = popup->uiframeProcessCompose;
    auto fragment = popup->uiframeProcessFragment;
    Tap(c.tab == 0 ? compose->buttonConfirm : fragment->buttonConfirm);
    StepFrames(25);
    auto slider = TopSlider();
    ASSERT_TRUE(slider);
    ui->toasts.clear();
    TakeCalls();
    Tap(slider->buttonRight);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{c.path});
    const std::string done = ToLocalize(c.text).substr(0, 4);
    for (const auto& toast : ui->toasts) EXPECT_EQ(toast.find(done), std::string::npos) << toast;
    EXPECT_FALSE(TopSlider()) << "the slider closes";
    popup->Close();
    StepFrames(25);
  }
}

TEST_F(ManufactureProcessTest, BreakingDownSendsTheCountAndADataChangeComesBackToThePopupsPart) {
  Hold({{kGrade1 + 1, 5}, {kGrade1 + 3, 3}});
  auto popup = OpenProcess(2);
  ASSERT_TRUE(popup);
  TapTab(popup, 1);
  auto fragment = popup->uiframeProcessFragment;
  ASSERT_TRUE(Shown(fragment));
  EXPECT_EQ(SelectedGrade(fragment->GetCurrentItem()), 2);
  // Grade 2 breaks down into grade 1: its background on every output place.
  EXPECT_EQ(fragment->spriteBgIcon.at(0)->spriteName, "Bg_icontier_01");
  EXPECT_TRUE(fragment->spriteProcess.at(0)->sceneObject()->activeSelf());

  // Grade 4 chosen on the ladder: three held, the slider from 1 starting at 1.
  Tap(fragment->itemInventory.at(3));
  ASSERT_EQ(SelectedGrade(fragment->GetCurrentItem()), 4);
  EXPECT_EQ(fragment->spriteBgIcon.at(0)->spriteName, "Bg_icontier_03");
  TakeCalls();
  Tap(fragment->buttonConfirm);
  StepFrames(25);
  auto slider = TopSlider();
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->slider->max(), 3);
  EXPECT_EQ(slider->slider->value(), 1);
  slider->slider->value(3);
  ui->toasts.clear();
  Tap(slider->buttonRight);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kDissolvePath});
  EXPECT_NE(bodies.back().find(R"("item_key":"170104")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_count":3)"), std::string::npos) << bodies.back();
  // Three parts give twelve of the grade below.
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_NE(ui->toasts[0].find("12"), std::string::npos) << ui->toasts[0];
  EXPECT_NE(ui->toasts[0].find(Grade(3)->NAME()), std::string::npos) << ui->toasts[0];

  // The inventory changes: the tab goes back to the popup's own grade 2.
  ASSERT_EQ(SelectedGrade(fragment->GetCurrentItem()), 4);
  Hold({{kGrade1 + 3, 0}, {kGrade1 + 2, 12}});
  StepFrames(2);
  EXPECT_EQ(SelectedGrade(fragment->GetCurrentItem()), 2);
  EXPECT_EQ(fragment->labelCount.at(2)->text(), "12");
  EXPECT_EQ(fragment->labelCount.at(3)->text(), "0");

  // Nothing held of the chosen grade: the box, nothing sent.
  Hold({{kGrade1 + 1, 0}});
  StepFrames(2);
  TakeCalls();
  Tap(fragment->buttonConfirm);
  Settle();
  EXPECT_FALSE(TopSlider());
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(MP::UiManufactureProcessCompose::kTextTooFew)});
}

// The count broken down is the player's, as the server gives it: four of the
// grade below for each one counts past the int's range without wrapping.
TEST_F(ManufactureProcessTest, ABreakDownOfVeryManyPartsToastsTheirYieldUnwrapped) {
  Hold({{kGrade1 + 3, 600'000'000}});
  auto popup = OpenProcess(4);
  ASSERT_TRUE(popup);
  TapTab(popup, 1);
  auto fragment = popup->uiframeProcessFragment;
  ASSERT_EQ(SelectedGrade(fragment->GetCurrentItem()), 4);
  Tap(fragment->buttonConfirm);
  StepFrames(25);
  auto slider = TopSlider();
  ASSERT_TRUE(slider);
  slider->slider->value(600'000'000);
  ui->toasts.clear();
  Tap(slider->buttonRight);
  Settle();
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_NE(ui->toasts[0].find("2400000000"), std::string::npos) << ui->toasts[0];
}

// Tables are loaded again at each session start: grades of the part that
// the table no longer has show no part, neither as the compose result nor on
// the ladder, and their places select nothing; so on the popup opened again
// and on the open popup redrawn by a data change.
TEST_F(ManufactureProcessTest, GradesTheTableNoLongerHasShowNoPartOfTheLastDrawing) {
  // The part a slot shows: -1 for an icon of no part (a tier frame), 0 for no icon.
  auto shownPart = [](const Ref<Zov::Scene::Ui::Content::UiItem>& item) {
    for (const auto& icon : item->IconRoot->GetComponentsInChildren<Zov::Scene::Ui::UiIconItem>()) {
      if (icon->sceneObject()->activeInHierarchy()) return icon->TableItem() ? icon->TableItem()->KEY : -1;
    }
    return 0;
  };
  const std::string allGrades = T::Manager::item_base.ExportJson();
  // Grades 3 to 6 gone: grade 2 stays chosen, with nothing to compose into.
  const char* lowGrades =
      R"([{"KEY":170101,"KIND":17,"CODE":1701,"GRADE":1},{"KEY":170102,"KIND":17,"CODE":1701,"GRADE":2}])";
  for (const bool reopened : {true, false}) {
    SCOPED_TRACE(reopened ? "opened again" : "redrawn while open");
    ASSERT_TRUE(T::Manager::item_base.LoadTable(allGrades, false));
    Hold({{kGrade1 + 1, 5}});
    auto popup = OpenProcess(2);
    ASSERT_TRUE(popup);
    auto compose = popup->uiframeProcessCompose;
    ASSERT_TRUE(Shown(compose));
    ASSERT_EQ(shownPart(compose->itemResult), kGrade1 + 2);
    ASSERT_EQ(shownPart(compose->itemInventory.at(4)), kGrade1 + 4);
    ASSERT_TRUE(T::Manager::item_base.LoadTable(lowGrades, false));
    if (reopened) {
      popup->Close();
      StepFrames(25);
      popup = OpenProcess(2);
      ASSERT_TRUE(popup);
    } else {
      Hold({{kGrade1 + 1, 6}});
      StepFrames(2);
    }
    compose = popup->uiframeProcessCompose;
    ASSERT_TRUE(Shown(compose));
    EXPECT_EQ(SelectedGrade(compose->GetCurrentItem()), 2);
    EXPECT_EQ(shownPart(compose->itemResult), 0) << "the last drawing's result";
    for (size_t i = 2; i < compose->itemInventory.size(); ++i) {
      EXPECT_EQ(shownPart(compose->itemInventory[i]), 0) << "ladder place " << i;
    }
    // A ladder place of a grade that is gone selects nothing.
    Tap(compose->itemInventory.at(4));
    EXPECT_EQ(SelectedGrade(compose->GetCurrentItem()), 2);
    popup->Close();
    StepFrames(25);
  }
}

}  // namespace
}  // namespace ManufactureProcessTest
