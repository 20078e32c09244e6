// The country-flag page from its asset template, driven by taps: one flag per
// table row, the caller's flag preselected with the use button grey (and
// still pressable), another flag clearing the grey, and the chosen code
// handed to the caller as the page closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/engine/transform.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "platform/widgets/button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace CountryFlagTest {
namespace {

namespace TTable = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange;

class CountryFlagTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCountryFlagChange"});
    ASSERT_TRUE(TTable::Manager::country.LoadTable(
        R"([{"KEY":1,"CODE":"KR"},{"KEY":2,"CODE":"US"},{"KEY":3,"CODE":"JP"},{"KEY":4,"CODE":"FR"}])", false));
  }
  void TearDown() override {
    TTable::Manager::country.dicData.Clear();
    CommonFixture::TearDown();
  }
  Ref<UiCountryFlagChange> OpenPage(const std::string& code) {
    auto page = Zov::UI_::OpenContent<UiCountryFlagChange>(std::string("Flag"));
    StepFrames(3);
    if (page) page->SetContent(code, [this](const std::string& chosen) { picked.push_back(chosen); });
    StepFrames(30);
    return page;
  }
  static bool Grey(const Ref<UiCountryFlagChange>& page) {
    return page->buttonFlagUse->grayScaler && page->buttonFlagUse->grayScaler->isGray();
  }
  std::vector<std::string> picked;
};

TEST_F(CountryFlagTest, TheCallersFlagIsPreselectedAndAnotherOneIsHandedBack) {
  auto page = OpenPage("US");
  ASSERT_TRUE(page && page->IsOpened());
  ASSERT_EQ(page->Items().size(), 4u);
  EXPECT_EQ(page->Items()[2]->labelLanguage.at(0)->text(), "JP");
  EXPECT_EQ(page->SelectFlagCode(), "US");
  EXPECT_TRUE(Grey(page));
  Tap(page->Items()[2]->toggleFlag->button);
  EXPECT_EQ(page->SelectFlagCode(), "JP");
  EXPECT_FALSE(Grey(page));
  Tap(page->buttonFlagUse);
  EXPECT_EQ(picked, std::vector<std::string>{"JP"});
  EXPECT_FALSE(page->IsOpened());
}

TEST_F(CountryFlagTest, AnEmptyOrUnknownCodeSelectsTheFirstFlagAndTheGreyButtonStillWorks) {
  for (const char* code : {"", "ZZ"}) {
    SCOPED_TRACE(code);
    auto page = OpenPage(code);
    EXPECT_EQ(page->SelectFlagCode(), "KR");
    EXPECT_FALSE(Grey(page)) << "never grey without the caller's own code";
    page->Close();
    StepFrames(3);
  }
  auto page = OpenPage("KR");
  EXPECT_TRUE(Grey(page));
  Tap(page->buttonFlagUse);
  EXPECT_EQ(picked, std::vector<std::string>{"KR"});
}

// A long list: the chosen flag is brought into view, the first rows at the
// front of the list and the last rows at its back rather than centred.
TEST_F(CountryFlagTest, TheChosenFlagIsBroughtIntoViewAtTheFrontTheBackOrTheCentre) {
  std::string rows = "[";
  for (int i = 0; i < 80; ++i) {
    rows += (i ? "," : "") + std::string(R"({"KEY":)") + std::to_string(i + 1) + R"(,"CODE":"C)" + std::to_string(i) +
            R"("})";
  }
  ASSERT_TRUE(TTable::Manager::country.LoadTable(rows + "]", false));
  // Where the flag stands in the list's view: its height above the view's
  // centre, as a share of half the view.
  auto place = [](const Ref<UiCountryFlagChange>& page, size_t index) {
    auto panel = page->uiscrollview->sceneObject()->template GetComponent<Widgets::Panel>();
    const auto clip = panel->finalClipRegion();
    const auto at = panel->transform()->InverseTransformPoint(page->Items().at(index)->transform()->position());
    return (at.y - clip.y) / (clip.w / 2);
  };
  struct Case {
    const char* code;
    size_t index;
    float low, high;  // the flag's place, within these
  };
  const Case cases[] = {{"C1", 1, 0.3f, 1.0f}, {"C78", 78, -1.0f, -0.3f}, {"C40", 40, -0.3f, 0.3f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto page = OpenPage(c.code);
    ASSERT_EQ(page->Items().size(), 80u);
    EXPECT_EQ(page->SelectFlagCode(), c.code);
    const float at = place(page, c.index);
    EXPECT_GE(at, c.low);
    EXPECT_LE(at, c.high);
    page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace CountryFlagTest
