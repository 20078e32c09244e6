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

}  // namespace
}  // namespace CountryFlagTest
