// The hostile-target popup from its asset template, driven by taps: its rows
// by the content given, the button pair by the action-point cost, a button
// that closes and runs its action, disabled buttons outside the player's
// sector, and the end of the field selection when it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/field/field_position.h"
#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/manager.h"
#include "platform/engine/transform.h"
#include "data/records/account_records.h"
#include "data/state/base/field_targets.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/field/popup/ui_popup_field_monster.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldMonsterTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldMonster;

// Each test opens the popup through the shared fixture, fills it with SetContent and reads its
// widgets back. Show is the usual path: it opens, fills and steps two frames, after which a test
// taps buttons or fills the same popup again. Two counters separate the effects of a tap: one
// rises when the popup's action runs, the other when a hide command arrives through the data
// manager. The account set up beforehand has server 1, which makes sector 1 the player's own and
// sector 2 a foreign one.
class FieldMonsterTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupFieldMonster"});
    auto account = std::make_shared<P::Account>();
    account->server_id = 1;
    Zov::Data::Manager::UpdateSourceData({account});
    // The handler is kept in a member because its removal in TearDown needs the same object that
    // was registered here.
    hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
        [this](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) { ++hides; });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  }
  void TearDown() override {
    // Removed while the fixture still exists: the handler captures this, and a later hide command
    // would otherwise count into a destroyed test.
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
    CommonFixture::TearDown();
  }
  // An empty reference counts as not active, so a false result covers both a missing widget and a
  // hidden one. Only the object's own flag is read, so a hidden parent goes unnoticed.
  static bool Active(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
  Ref<UiPopupFieldMonster> Show(int32_t sector, int64_t hp, int64_t fullHp, int32_t attacks, int32_t needAP) {
    auto popup = OpenPopup<UiPopupFieldMonster>(false, true);
    if (popup) {
      // The action counts its run and returns true in one expression, as the counter starts at 0
      // and only rises. The arguments not passed to Show are the same for each call.
      popup->SetContent(Zov::FieldPosition(sector, 30, 40), 7, 100001, 100002, 0, hp, fullHp, std::nullopt, attacks,
                        "explained", needAP, "npc_01", "Attack", [this] { return ++attacked > 0; });
    }
    StepFrames(2);
    return popup;
  }
  Zov::Data::Callback<Zov::Data::Target::OnHideFieldCommand> hide;
  // Runs on through the whole test, so a check compares it with a value taken just before the tap.
  int hides = 0;
  int attacked = 0;
};

TEST_F(FieldMonsterTest, RowsFollowTheContentAndTheButtonPairTheCost) {
  auto popup = Show(1, 250, 1000, 3, 0);
  ASSERT_TRUE(popup && popup->IsOpened());
  // The label gives the cell inside the sector, 30 and 40, without the sector number.
  EXPECT_EQ(popup->LabelPosition->text(), "X 30:Y 40");
  EXPECT_TRUE(Active(popup->HpRoot));
  // 250 of 1000 is a fraction of 0.25: the label writes it as a percentage with two decimals,
  // while the bar takes the fraction itself.
  EXPECT_EQ(popup->LabelHp->text(), "25.00%");
  EXPECT_FLOAT_EQ(popup->SpriteHp->fillAmount(), 0.25f);
  // The count is padded to two digits, so 3 reads "03".
  EXPECT_EQ(popup->LabelRemainAttackCount->text(), ToLocalize(UiPopupFieldMonster::kTextAttackCount) + " : 03");
  EXPECT_TRUE(Active(popup->ButtonBlueNormal));
  EXPECT_FALSE(Active(popup->ButtonBlueAP));
  EXPECT_FALSE(Active(popup->ButtonRedNormal)) << "no red text, no red button";
  EXPECT_FALSE(Active(popup->RemainTimeRoot));
  // No hit points and no count hide their rows; a cost shows the AP pair.
  popup = Show(1, 0, 1000, -1, 12);
  // Zero hit points hide the row even with a full value of 1000, instead of showing an empty bar.
  EXPECT_FALSE(Active(popup->HpRoot));
  EXPECT_FALSE(Active(popup->LabelRemainAttackCount));
  EXPECT_TRUE(Active(popup->ButtonBlueAP));
  EXPECT_FALSE(Active(popup->ButtonBlueNormal));
  // text() returns the raw string, colour tag included. The account from SetUp was given no action
  // points, so a cost of 12 is out of reach and turns red.
  EXPECT_EQ(popup->LabelBlueNeedAP->text(), "[ff0000]12") << "the commander has no action points";
}

TEST_F(FieldMonsterTest, AButtonClosesAndRunsItsActionAndTheCloseEndsTheSelection) {
  auto popup = Show(1, 1, 2, -1, 0);
  // Taken after the popup is open, so that the difference of one comes from the close alone.
  const int before = hides;
  Tap(popup->ButtonBlueNormal);
  EXPECT_EQ(attacked, 1);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(hides, before + 1);
  // Outside the player's sector the buttons are disabled.
  StepFrames(3);
  popup = Show(2, 1, 2, -1, 0);
  // Sector 2 differs from the account's server 1, and that alone changes the outcome: the other
  // arguments match the call above.
  EXPECT_FALSE(popup->ButtonBlueNormal->isEnabled());
  EXPECT_FALSE(popup->ButtonShare->isEnabled());
  // Greyed, the button still reads: its caption keeps its colour on the grey.
  const auto sprite = popup->ButtonBlueNormal->GetComponent<Widgets::Sprite>();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(popup->LabelBlueNormal->text(), "Attack");
  EXPECT_EQ(popup->LabelBlueNormal->color, Engine::Color::white());
  EXPECT_NE(sprite->color, Engine::Color::white()) << "the button itself is grey";
  EXPECT_NE(sprite->color, popup->LabelBlueNormal->color);
  popup->Close();
  StepFrames(3);
  popup = Show(1, 1, 2, -1, 0);
  // The same popup class was disabled a moment ago, so this also shows that a new fill in the own
  // sector lifts the disabled state.
  EXPECT_TRUE(popup->ButtonShare->isEnabled());
  EXPECT_EQ(popup->LabelBlueNormal->color, Engine::Color::white());
  // A player without a guild is told to join one.
  Tap(popup->ButtonShare);
  // SetUp stores an account but no guild record, which is what makes this player guildless.
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiPopupFieldMonster::kTextNoGuild));
}

// The portrait model comes from the NPC portrait bundle: kept while the key
// stays, replaced for another key, none for a key that does not load.
TEST_F(FieldMonsterTest, ThePortraitLoadsOncePerKey) {
  // Records each request that reaches the loader, so a reused portrait shows up as a missing
  // entry.
  std::vector<std::pair<int, std::string>> loads;
  // Both good keys hand out this one object. The old portrait can therefore vanish while the new
  // one stands only if the popup shows copies. It starts inactive so that the check on activeSelf
  // proves the portrait was switched on.
  Ref<Engine::SceneObject> model = Engine::SceneObject::Create("npc_model");
  model->SetActive(false);
  Core_::Manager_::Storage_::Pool::SetBundleLoader([&](int kind, const std::string& key) {
    loads.emplace_back(kind, key);
    return key == "npc_01" || key == "npc_02" ? model : Ref<Engine::SceneObject>();
  });
  auto popup = Show(1, 1, 2, -1, 0);
  auto first = popup->Portrait();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "npc_01");
  EXPECT_EQ(first->transform()->parent(), popup->PanelPortrait);
  EXPECT_TRUE(first->activeSelf());
  const int portraitKind = static_cast<int>(BundleDefine::bundleKind::npcportrait);
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_01", "Go", nullptr);
  EXPECT_EQ(popup->Portrait(), first) << "the same key keeps the loaded model";
  // Still one entry after two fills with the same key.
  EXPECT_EQ(loads, (std::vector<std::pair<int, std::string>>{{portraitKind, "npc_01"}}));
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_02", "Go", nullptr);
  // A reference to a destroyed object tests false, and no frame is stepped between the fill and
  // this check.
  EXPECT_FALSE(first) << "the old model is gone at once";
  ASSERT_TRUE(popup->Portrait());
  EXPECT_EQ(popup->Portrait()->name(), "npc_02");
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_missing", "Go",
                    nullptr);
  EXPECT_FALSE(popup->Portrait()) << "a portrait that does not load leaves the panel empty";
  // The loader is shared state and captures locals of this test by reference, so it has to go
  // before they do.
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
}

// Skill slots fill in order with their tooltips; a fill hides them again.
TEST_F(FieldMonsterTest, SkillIconsFillTheSlotsInOrder) {
  ASSERT_TRUE(Zov::Table::Manager::skill_hero.LoadTable(
      R"([{"KEY": "s1", "_NAME": 100001}, {"KEY": "s2", "_NAME": 100002}, {"KEY": "s3", "_NAME": 100003}])", false));
  auto popup = Show(1, 1, 2, -1, 0);
  for (int i = 0; i < 2; ++i) {
    auto slot = Engine::SceneObject::Create("slot");
    slot->transform()->SetParent(popup->transform(), false);
    // The widget and the sprite of one object go to the same index of the two lists, which the
    // fill relies on to treat them as one slot.
    popup->WidgetSkillIconList.push_back(slot->AddComponent<Widgets::Widget>());
    popup->SpriteSkillIconList.push_back(slot->AddComponent<Widgets::Sprite>());
  }
  const auto& table = Zov::Table::Manager::skill_hero;
  popup->SetSkillIcons({table.GetItem("s1"), table.GetItem("s2"), table.GetItem("s3")});
  for (const auto& slot : popup->WidgetSkillIconList) EXPECT_TRUE(Active(slot));
  // The test adds no tooltip itself, so finding one means the fill attached it. Index 1 holds s2,
  // whose name is 100002.
  auto tooltip = popup->WidgetSkillIconList[1]->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>();
  ASSERT_TRUE(tooltip);
  EXPECT_EQ(tooltip->title(), ToLocalize(100002));
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_01", "Go", nullptr);
  for (const auto& slot : popup->WidgetSkillIconList) EXPECT_FALSE(Active(slot)) << "a new fill hides the skills";
  // The table is shared by the whole test program, so these rows would otherwise reach later
  // tests.
  Zov::Table::Manager::skill_hero.dicData.Clear();
}

}  // namespace
}  // namespace FieldMonsterTest
