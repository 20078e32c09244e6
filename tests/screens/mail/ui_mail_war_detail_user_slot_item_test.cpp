// A participant's captain skill in the war detail family: the skill's icon
// and its level as plain digits, nothing for a row without a skill, and a
// row filled again keeps nothing of the skill it showed.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/template_file.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_mail_war_detail_popup.h"

namespace MailWarDetailUserSlotTest {
namespace {

using Item = Zov::Scene::Ui::Content::Mail::PopupWarDetail::UiMailWarDetailUserSlotItem;

class MailWarDetailUserSlotTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::skill_hero.LoadTable(
        R"([{"KEY":"hskill_atk","_NAME":510004,"ICON":"icon_hskill_atk","TYPE":0,"ABILITY_KEY":1}])", false));
    row_ = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiMailWarDetailUserSlotItem");
    ASSERT_TRUE(row_);
    auto copy = row_->Instantiate(mode->transform());
    ASSERT_TRUE(copy);
    copy->SetActive(true);
    item_ = copy->GetComponent<Item>();
    ASSERT_TRUE(item_);
  }
  void TearDown() override {
    Zov::Table::Manager::skill_hero.dicData.Clear();
    MailFixture::TearDown();
  }
  template <class C>
  static bool Shown(const Engine::Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  std::shared_ptr<Engine::Template> row_;
  Engine::Ref<Item> item_;
};

TEST_F(MailWarDetailUserSlotTest, ASkillShowsItsIconAndLevelAndNoKeyShowsNothing) {
  item_->Set("hskill_atk", 12);
  EXPECT_TRUE(Shown(item_->spriteSkill));
  EXPECT_EQ(item_->spriteSkill->spriteName, "icon_hskill_atk");
  EXPECT_TRUE(Shown(item_->widgetLevel));
  EXPECT_EQ(item_->labelLevel->text(), "12") << "plain digits";

  item_->Set("", 7);
  EXPECT_FALSE(Shown(item_->spriteSkill));
  EXPECT_FALSE(Shown(item_->widgetLevel));

  // The same row again, for a skill the table does not hold: its level
  // shows, no icon (neither the old one nor another).
  item_->Set("hskill_gone", 1500);
  EXPECT_FALSE(Shown(item_->spriteSkill));
  EXPECT_TRUE(Shown(item_->widgetLevel));
  EXPECT_EQ(item_->labelLevel->text(), "1500");
  item_->Set("hskill_atk", 3);
  EXPECT_TRUE(Shown(item_->spriteSkill));
  EXPECT_EQ(item_->labelLevel->text(), "3");
}

}  // namespace
}  // namespace MailWarDetailUserSlotTest
