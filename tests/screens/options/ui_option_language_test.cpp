// The language page as the player uses it: the offered languages with the
// current one first, a choice asked in the chosen language, a no that takes
// the selection back, and a yes that switches the texts and logs in again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/settings/system_data.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/options/ui_option_language.h"
#include "ui/widgets/common/common_fixture.h"

namespace OptionLanguageTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;

class OptionLanguageFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOptionLanguage"});
    Zov::Data::SystemData::SetSystemLanguage("ENG");
    // Texts in the player's language, as the client reads them.
    Zov::Table::TableServices().systemLanguage = [] { return Zov::Data::SystemData::SystemLanguage(); };
    Zov::Data::SettingsSeamsOf().GoToPatchAndAuth = [this] { ++loggedInAgain; };
    Zov::Data::SettingsSeamsOf().ActivateLanguageVariants = [](const std::string&) {};
    loggedInAgain = 0;
  }
  void TearDown() override {
    Zov::Data::SettingsSeamsOf() = {};
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  Ref<O::UiOptionLanguage> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionLanguage>(ToLocalize(O::UiOptionLanguage::kTextTitle));
    Settle();
    return page;
  }
  static V Codes(const Ref<O::UiOptionLanguage>& page) {
    V codes;
    for (const auto& b : page->Buttons()) codes.push_back(b->Language());
    return codes;
  }
  int loggedInAgain = 0;
};

TEST_F(OptionLanguageFixture, TheSettingsLanguagesAreTrimmedWithTheCurrentFirstAndRelabelledOnReopening) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_LANGUAGE_ABLE","VALUE":" KOR , ENG,JPN "}])", false));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Codes(page), (V{"ENG", "KOR", "JPN"}));
  EXPECT_EQ(page->Buttons()[1]->labelLanguageOn->text(), Zov::Scene::Ui::Extension::ToLanguageLabelText("KOR"));
  EXPECT_TRUE(ui->boxes.empty()) << "the current language selected on opening asks nothing";
  page->Close();
  Settle();
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_LANGUAGE_ABLE","VALUE":"KOR,ENG"}])", false));
  page = OpenPage();
  EXPECT_EQ(Codes(page), (V{"ENG", "KOR"})) << "the surplus button is hidden";
}

// The current language is not offered: the first offered one is selected on
// opening, which asks at once whether to switch to it, at every opening.
// Empty entries of the setting (stray commas) give no nameless buttons.
TEST_F(OptionLanguageFixture, WithoutTheCurrentLanguageOnOfferTheFirstIsAskedForOnEveryOpening) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_LANGUAGE_ABLE","VALUE":",KOR,, JPN ,"}])", false));
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Codes(page), (V{"KOR", "JPN"}));
    ASSERT_EQ(ui->boxes.size(), 1u) << "asked on opening";
    EXPECT_EQ(ui->boxes.back().title, ToLocalize(101671, "KOR"));
    ui->boxes.back().callback(Result::No);
    StepFrames(2);
    EXPECT_EQ(Zov::Data::SystemData::SystemLanguage(), "ENG");
    EXPECT_EQ(ui->boxes.size(), 1u) << "a no asks nothing again";
    ui->boxes.clear();
    page->Close();
    Settle();
  }
}

TEST_F(OptionLanguageFixture, ANoTakesTheSelectionBackAndAYesSwitchesTheTextsAndLogsInAgain) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(Codes(page), (V{"ENG", "KOR"})) << "the string table's languages";
  Tap(page->Buttons()[1]->toggleLanguage);
  ASSERT_EQ(ui->boxes.size(), 1u);
  const auto box = ui->boxes.back();
  EXPECT_TRUE(box.yesNo);
  EXPECT_EQ(box.title, ToLocalize(101671, "KOR"));
  EXPECT_EQ(box.message, Zov::Text::Format(ToLocalize(101060, "KOR"), Zov::Scene::Ui::Extension::ToLanguageLabelText("KOR")));
  EXPECT_EQ(box.ok, ToLocalize(101656, "KOR"));
  EXPECT_TRUE(box.isCloseOnBgClick);
  EXPECT_FALSE(box.isHideBackground);
  box.callback(Result::No);
  StepFrames(2);
  EXPECT_TRUE(page->Buttons()[0]->toggleLanguage->IsToggle()) << "back on the current language";
  EXPECT_EQ(ui->boxes.size(), 1u) << "and nothing asked again";
  EXPECT_EQ(Zov::Data::SystemData::SystemLanguage(), "ENG");

  Tap(page->Buttons()[1]->toggleLanguage);
  ASSERT_EQ(ui->boxes.size(), 2u);
  ui->boxes.back().callback(Result::Yes);
  EXPECT_EQ(Zov::Data::SystemData::SystemLanguage(), "KOR");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Zov.Data.System.SystemLanguage", ""), "KOR");
  EXPECT_EQ(loggedInAgain, 1);
  EXPECT_EQ(ToLocalize(101070), "차단 목록") << "every text from now on in the new language";
}

// Opened again, closed before or handed out again while open, and on other
// languages offered: each button takes its tap as on a first opening, the
// chosen one shows selected and asks in its language, and a no takes the
// selection back to the current language.
TEST_F(OptionLanguageFixture, EveryButtonOfAPageOpenedAgainAsksForItsLanguageAtATap) {
  const struct {
    const char* how;
    const char* offered;  // the setting's languages for the next opening
    V codes;               // the buttons then, the current language first
    bool yes = false;      // the last opening's choice taken (the texts switched)
  } cases[] = {
      {"closed and opened again", "KOR,ENG", {"ENG", "KOR"}},
      {"closed and opened again on more languages", "JPN,KOR,ENG", {"ENG", "JPN", "KOR"}},
      {"handed out again while open", "KOR,ENG", {"ENG", "KOR"}},
      {"closed and opened again on fewer languages", "ENG,JPN", {"ENG", "JPN"}},
      {"opened again after the last choice switched the language", "KOR,ENG,JPN", {"JPN", "KOR", "ENG"}, true},
      {"handed out again after the last choice switched the language", "KOR,ENG,JPN", {"ENG", "KOR", "JPN"}, true},
  };
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_LANGUAGE_ABLE","VALUE":"KOR,ENG,JPN"}])", false));
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // The last opening's choice: the last button tapped and answered no.
    Tap(page->Buttons().back()->toggleLanguage);
    ASSERT_FALSE(ui->boxes.empty());
    ui->boxes.back().callback(c.yes ? Result::Yes : Result::No);
    StepFrames(2);
    ui->boxes.clear();
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"CBT_LANGUAGE_ABLE","VALUE":")") + c.offered + R"("}])", false));
    if (std::string(c.how).find("handed out") != std::string::npos) {
      Zov::UI_::HandOutAgain(page);
      Settle();
    } else {
      page->Close();
      Settle();
      page = OpenPage();
      ASSERT_TRUE(page);
    }
    ASSERT_EQ(Codes(page), c.codes);
    EXPECT_TRUE(ui->boxes.empty()) << "the current language selected on opening asks nothing";
    for (size_t i = 0; i < page->Buttons().size(); ++i) {
      SCOPED_TRACE(i);
      const auto& button = page->Buttons()[i];
      EXPECT_EQ(button->toggleLanguage->IsToggle(), i == 0) << "the current language is the one selected";
      EXPECT_EQ(button->toggleLanguage->on->activeSelf(), i == 0) << "and the only one shown selected";
    }
    for (size_t i = 1; i < page->Buttons().size(); ++i) {
      SCOPED_TRACE(i);
      const auto button = page->Buttons()[i];
      Tap(button->toggleLanguage);
      ASSERT_EQ(ui->boxes.size(), 1u) << "a tap asks";
      EXPECT_EQ(ui->boxes.back().title, ToLocalize(101671, c.codes[i]));
      EXPECT_TRUE(button->toggleLanguage->IsToggle());
      EXPECT_TRUE(button->toggleLanguage->on->activeSelf());
      ui->boxes.back().callback(Result::No);
      StepFrames(2);
      ui->boxes.clear();
      EXPECT_TRUE(page->Buttons()[0]->toggleLanguage->IsToggle()) << "back on the current language";
      EXPECT_FALSE(button->toggleLanguage->on->activeSelf());
    }
  }
  EXPECT_EQ(Zov::Data::SystemData::SystemLanguage(), "ENG") << "the last choice taken";
  EXPECT_EQ(loggedInAgain, 2);
}

}  // namespace
}  // namespace OptionLanguageTest
