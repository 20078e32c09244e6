// The megaphone decorations as the top notice and the chat's megaphone
// picker read them: each sample template names its icon, gives its label's
// colour, and shows the text it is set to.
#include "ui/hud/toast/toast_message_frame_megaphone.h"
#include "ui/hud/toast/toast_message_frame_items.h"

#include <gtest/gtest.h>

#include "core/ui/template_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "data/tables/manager.h"
#include "ui/hud/hud_frames_fixture.h"

namespace HudMegaphoneTest {
namespace {

namespace Frame = Zov::Scene::Ui::Content::ToastMessage::Frame;

// Adds nothing to the base fixture; the separate name groups the megaphone tests and the two item
// tests below under one suite.
class MegaphoneTest : public HudFramesTest::HudFramesFixture {};

// Each template is loaded, instantiated under a live layer and switched on before its component is
// asked for anything. The icon name and label colour are then read from the component as the
// template set it up.
TEST_F(MegaphoneTest, EachDecorationNamesItsIconAndColoursTheNotice) {
  Frame::ToastMessageFrameMegaphone::RegisterTypes();
  MakeRoots();
  const struct {
    const char* name;
    const char* icon;
    float red;
  } cases[] = {{Frame::ToastMessageFrameMegaphone::kDefaultTemplate, "icon_megaphone_001", 1.0f},
               {"megaphone_002", "icon_megaphone_002", 0.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tmpl = Vantel::Framework::TemplateFile::LoadTemplate(std::string("ui_megaphone/") + c.name);
    ASSERT_TRUE(tmpl);
    auto object = Engine::ObjectOps::Instantiate(tmpl->Prototype(), main->ControllerbleLayer->transform());
    object->SetActive(true);
    auto megaphone = object->GetComponent<Frame::ToastMessageFrameMegaphone>();
    ASSERT_TRUE(megaphone);
    EXPECT_EQ(megaphone->IconName(), c.icon);
    EXPECT_FLOAT_EQ(megaphone->ColorLabel().r, c.red);
    // SetContent hands back the object whose label is read here, so setting and checking fit in
    // one expression.
    EXPECT_EQ(megaphone->SetContent("Gather at the gate", true)->LabelMessage->text(), "Gather at the gate");
  }
  // Without its parts it answers the neutral values.
  auto bare = Engine::SceneObject::Create("bare")->AddComponent<Frame::ToastMessageFrameMegaphone>();
  // This component was added straight to a new object, so no template has filled its fields. The
  // icon name comes back as an empty string and the colour's green channel as 1.
  EXPECT_EQ(bare->IconName(), "");
  EXPECT_FLOAT_EQ(bare->ColorLabel().g, 1.0f);
}

TEST_F(MegaphoneTest, TheLevelAndRewardItemsShowTheirValues) {
  Frame::ToastMessageFrameVIPLevelItem::RegisterTypes();
  auto level = Open<Frame::ToastMessageFrameVIPLevelItem>("ToastMessageFrameVIPLevelItem");
  ASSERT_TRUE(level);
  // One item takes all three values in turn, so each Set must replace the text of the one before.
  // 3 is padded to "03", 12 already has two digits, and 0 becomes "00".
  for (const auto& [value, text] : {std::pair<int, const char*>{3, "03"}, {12, "12"}, {0, "00"}}) {
    level->Set(value);
    EXPECT_EQ(level->labelLevel->text(), text) << value;
  }
  // The table holds key 7 alone, so the lookup of 404 below finds no row.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":7}])", false));
  auto reward = Open<Frame::ToastMessageFrameCommanderRewardItem>("ToastMessageFrameCommanderRewardItem");
  ASSERT_TRUE(reward);
  reward->Set(404, 2);
  EXPECT_EQ(reward->labelItemName->text(), "") << "no row: no name";
  // The item table is static and outlives this test, so the row is removed before other tests read
  // it.
  Zov::Table::Manager::item_base.dicData.Clear();
}

}  // namespace
}  // namespace HudMegaphoneTest
