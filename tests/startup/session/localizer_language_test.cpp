// The client's start-up gives the X framework's localisers the game's string
// table, and a change of the interface language makes them show their keys
// in the new language: the enabled ones at once, the others when they come
// back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/store/settings/settings_seams.h"
#include "data/store/settings/system_data.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_tools.h"
#include "startup/session/session_services.h"
#include "support/loop_fixture.h"
#include "ui/kit/x/x_widget_localize.h"

namespace {

using Engine::Ref;

class LocalizerLanguageTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The language list and the alert table that a language choice checks.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    ASSERT_TRUE(Zov::Table::Helper::stringAlert().LoadTable(R"([{"KEY":1,"ENG":"a","KOR":"b"}])", false));
    Engine::PlayerPrefs::SetString("Zov.Data.System.SystemLanguage", "ENG");
    Zov::Data::SettingsSeamsOf().GoToPatchAndAuth = [this] { ++backToPatch; };
    Zov::Startup::InstallClientServices();
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":1001,"KOR":"확인","ENG":"OK"},{"KEY":1002,"KOR":"취소","ENG":"Cancel"}])", false));
    panel = Engine::SceneObject::Create("Panel")->AddComponent<Widgets::Panel>();
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }
  // A label showing `text`, localised by `key`.
  Ref<Widgets::Label> Localised(const std::string& text, const std::string& key, bool active = true) {
    auto label = Widgets::WidgetTools::AddWidget<Widgets::Label>(panel->sceneObject(), 1);
    label->text(text);
    label->sceneObject()->SetActive(active);
    label->sceneObject()->AddComponent<XWidgetLocalize>()->key = key;
    return label;
  }

  Ref<Widgets::Panel> panel;
  int backToPatch = 0;
};

TEST_F(LocalizerLanguageTest, LabelsShowTheStringTablesTextAndFollowALanguageChange) {
  auto byKey = Localised("template", "1001");
  auto byOwnText = Localised("1002", "");  // no key: its own text is the key
  auto notAnId = Localised("Title", "title");
  auto laterShown = Localised("template", "1002");
  auto neverShown = Localised("template", "1001", false);
  StepFrame();
  EXPECT_EQ(byKey->text(), "OK");
  EXPECT_EQ(byOwnText->text(), "Cancel");
  EXPECT_EQ(notAnId->text(), "Title") << "a key that is no text id leaves the label's own text";
  EXPECT_EQ(laterShown->text(), "Cancel");
  laterShown->sceneObject()->SetActive(false);

  Zov::Data::SystemData::SetSystemLanguage("kor");
  EXPECT_EQ(backToPatch, 1);
  EXPECT_EQ(byKey->text(), "확인") << "an enabled localiser applies its key again at once";
  EXPECT_EQ(byOwnText->text(), "취소");
  EXPECT_EQ(notAnId->text(), "Title");
  EXPECT_EQ(laterShown->text(), "Cancel") << "a hidden one waits";
  laterShown->sceneObject()->SetActive(true);
  EXPECT_EQ(laterShown->text(), "취소") << "and applies the new language when it comes back";
  neverShown->sceneObject()->SetActive(true);
  StepFrame();
  EXPECT_EQ(neverShown->text(), "확인");

  // The same language again changes nothing a label shows by hand.
  byKey->text("typed");
  StepFrame();
  EXPECT_EQ(byKey->text(), "typed") << "a key already applied in this language is not applied again";
  Zov::Data::SystemData::SetSystemLanguage("ENG");
  EXPECT_EQ(byKey->text(), "OK");
}

}  // namespace
