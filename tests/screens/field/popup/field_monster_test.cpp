// The hostile-target popup from its asset template, driven by taps: its rows
// by the content given, the button pair by the action-point cost, a button
// that closes and runs its action, disabled buttons outside the player's
// sector, the skill slots and their tooltips, the voice that each fill starts
// and the close fades out, and the end of the field selection when it closes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "data/tables/manager.h"
#include "platform/engine/transform.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/state/base/field_targets.h"
#include "data/store/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/socket/socket_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/field/popup/ui_popup_field_monster.h"
#include "support/log_capture.h"
#include "ui/framework/sprite_cache.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldMonsterTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
namespace Popup = Zov::Scene::Ui::Content::Field::Popup;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldMonster;

class FieldMonsterTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupFieldMonster", "UiFrameTooltipView"});
    // The sound service stands in as a log of what played and how it stopped.
    Popup::FieldMonsterSeams().playVoice = [this](int32_t voiceKey, int32_t descriptionKey) {
      const std::string voice = std::to_string(voiceKey) + "/" + std::to_string(descriptionKey);
      voices.push_back("play " + voice);
      return [this, voice](float delay, float fade) {
        char times[32];
        std::snprintf(times, sizeof times, " %.1f %.1f", delay, fade);
        voices.push_back("stop " + voice + times);
      };
    };
    auto account = std::make_shared<P::Account>();
    account->server_id = 1;
    Zov::Data::Manager::UpdateSourceData({account});
    hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
        [this](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) { ++hides; });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  }
  void TearDown() override {
    Popup::FieldMonsterSeams().playVoice = nullptr;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
    CommonFixture::TearDown();
  }
  static bool Active(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
  Ref<UiPopupFieldMonster> Show(int32_t sector, int64_t hp, int64_t fullHp, int32_t attacks, int32_t needAP) {
    auto popup = OpenPopup<UiPopupFieldMonster>(false, true);
    if (popup) {
      popup->SetContent(Zov::FieldPosition(sector, 30, 40), 7, 100001, 100002, 0, hp, fullHp, std::nullopt, attacks,
                        "explained", needAP, "npc_01", "Attack", [this] { return ++attacked > 0; });
    }
    StepFrames(2);
    return popup;
  }
  // The drops' icons come from the icon pool, which loads its templates
  // through the sprite cache as start-up wires it.
  void LoadIconsThroughTheSpriteCache() {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return iconTemplate ? iconTemplate->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  // The popup filled as the hostile targets fill it, with their drops.
  void FillDrops(const Ref<UiPopupFieldMonster>& popup, const std::optional<std::vector<int32_t>>& drops) {
    popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, drops, "explained", 0, "npc_01", "Attack",
                      [] { return true; });
    StepFrames(2);
  }
  Zov::Data::Callback<Zov::Data::Target::OnHideFieldCommand> hide;
  int hides = 0;
  int attacked = 0;
  std::vector<std::string> voices;
  std::shared_ptr<Engine::Template> iconTemplate;
};

TEST_F(FieldMonsterTest, RowsFollowTheContentAndTheButtonPairTheCost) {
  auto popup = Show(1, 250, 1000, 3, 0);
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelPosition->text(), "X 30:Y 40");
  EXPECT_TRUE(Active(popup->HpRoot));
  EXPECT_EQ(popup->LabelHp->text(), "25.00%");
  EXPECT_FLOAT_EQ(popup->SpriteHp->fillAmount(), 0.25f);
  EXPECT_EQ(popup->LabelRemainAttackCount->text(), ToLocalize(UiPopupFieldMonster::kTextAttackCount) + " : 03");
  EXPECT_TRUE(Active(popup->ButtonBlueNormal));
  EXPECT_FALSE(Active(popup->ButtonBlueAP));
  EXPECT_FALSE(Active(popup->ButtonRedNormal)) << "no red text, no red button";
  EXPECT_FALSE(Active(popup->RemainTimeRoot));
  // No hit points and no count hide their rows; a cost shows the AP pair.
  popup = Show(1, 0, 1000, -1, 12);
  EXPECT_FALSE(Active(popup->HpRoot));
  EXPECT_FALSE(Active(popup->LabelRemainAttackCount));
  EXPECT_TRUE(Active(popup->ButtonBlueAP));
  EXPECT_FALSE(Active(popup->ButtonBlueNormal));
  EXPECT_EQ(popup->LabelBlueNeedAP->text(), "[ff0000]12") << "the commander has no action points";
  for (const auto& [points, shown] : std::vector<std::pair<int32_t, std::string>>{{11, "[ff0000]12"}, {12, "12"}}) {
    auto ap = std::make_shared<P::ActionPoint>();
    ap->action_point = points;
    Zov::Data::Manager::UpdateSourceData({ap});
    popup = Show(1, 0, 1000, -1, 12);
    EXPECT_EQ(popup->LabelBlueNeedAP->text(), shown) << points << " action points";
  }
}

// The popup is shared by every hostile target: a target whose group names
// no rewards lists no drops, not those of the target shown before it.
TEST_F(FieldMonsterTest, ATargetWithoutDropsListsNoneOfTheTargetBeforeIt) {
  LoadIconsThroughTheSpriteCache();
  auto popup = OpenPopup<UiPopupFieldMonster>(false, true);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001},{"KEY":12010001}])", false));
  FillDrops(popup, std::vector<int32_t>{11010001, 12010001});
  ASSERT_EQ(popup->ListView->GetItemCount(), 2);
  FillDrops(popup, std::nullopt);
  EXPECT_EQ(popup->ListView->GetItemCount(), 0);
  Zov::Table::Manager::item_base.dicData.Clear();
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
}

// A drop whose item has no item_base row is logged with its key and left out
// of the list; the rows that stay show their item's name.
TEST_F(FieldMonsterTest, ADropWithoutItemRowIsLoggedAndLeftOut) {
  LoadIconsThroughTheSpriteCache();
  auto popup = OpenPopup<UiPopupFieldMonster>(false, true);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100001}])", false));
  ZovTest::LogCapture log;
  FillDrops(popup, std::vector<int32_t>{99, 11010001});
  EXPECT_TRUE(log.Has("<UiFieldDropItem>:[99] is not in <item_base>.")) << ::testing::PrintToString(log.Texts());
  ASSERT_EQ(popup->ListView->GetItemCount(), 1);
  auto row = popup->ListView->GetItem(0).As<Zov::Scene::Ui::Content::Field::UiFieldDropItem>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->item_key, 11010001);
  EXPECT_EQ(row->LabelName->text(), ToLocalize(100001));
  Zov::Table::Manager::item_base.dicData.Clear();
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
}

TEST_F(FieldMonsterTest, AButtonClosesAndRunsItsActionAndTheCloseEndsTheSelection) {
  auto popup = Show(1, 1, 2, -1, 0);
  const int before = hides;
  Tap(popup->ButtonBlueNormal);
  EXPECT_EQ(attacked, 1);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(hides, before + 1);
  // Outside the player's sector the buttons are disabled.
  StepFrames(3);
  popup = Show(2, 1, 2, -1, 0);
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
  EXPECT_TRUE(popup->ButtonShare->isEnabled());
  EXPECT_EQ(popup->LabelBlueNormal->color, Engine::Color::white());
  // A player without a guild is told to join one.
  Tap(popup->ButtonShare);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiPopupFieldMonster::kTextNoGuild));
}

// A guild member is asked first; on Yes the target's level, name and cell go
// to the guild chat and a toast confirms it; No sends nothing.
TEST_F(FieldMonsterTest, AGuildMemberSharesTheTargetInTheGuildChatOnceHeSaysYes) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 3)});
  auto& makeParam = Zov::Net::Socket::Store().MakeChatParam;
  const auto saved = makeParam;
  std::vector<std::string> chat;
  makeParam = [&chat](const std::string& message) {
    chat.push_back(message);
    return std::string();
  };
  auto popup = Show(1, 1, 2, -1, 0);
  ASSERT_TRUE(popup);
  Tap(popup->ButtonShare);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_TRUE(ui->boxes[0].yesNo);
  EXPECT_EQ(ui->boxes[0].title, ToLocalize(UiPopupFieldMonster::kTextBoxTitle));
  EXPECT_EQ(ui->boxes[0].message, ToLocalize(UiPopupFieldMonster::kTextShareAsk));
  EXPECT_FALSE(ui->boxes[0].isHideBackground);
  EXPECT_TRUE(ui->boxes[0].isCloseOnBgClick);
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  EXPECT_TRUE(chat.empty()) << "No sends nothing";
  Tap(popup->ButtonShare);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(chat, std::vector<std::string>{"Lv.7 {@string/100001} 30:40"});
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiPopupFieldMonster::kTextShared));
  makeParam = saved;
}

// The portrait model comes from the NPC portrait bundle: kept while the key
// stays, replaced for another key, none for a key that does not load.
TEST_F(FieldMonsterTest, ThePortraitLoadsOncePerKey) {
  std::vector<std::pair<int, std::string>> loads;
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
  EXPECT_EQ(loads, (std::vector<std::pair<int, std::string>>{{portraitKind, "npc_01"}}));
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_02", "Go", nullptr);
  EXPECT_FALSE(first) << "the old model is gone at once";
  ASSERT_TRUE(popup->Portrait());
  EXPECT_EQ(popup->Portrait()->name(), "npc_02");
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_missing", "Go",
                    nullptr);
  EXPECT_FALSE(popup->Portrait()) << "a portrait that does not load leaves the panel empty";
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
}

// The template's skill slots fill in order, each with its tooltip, which a
// tap on the slot opens; skills past the last slot are left out, and the next
// fill hides every slot again.
TEST_F(FieldMonsterTest, SkillIconsFillTheSlotsInOrder) {
  ASSERT_TRUE(Zov::Table::Manager::skill_hero.LoadTable(
      R"([{"KEY": "s1", "_NAME": 100001}, {"KEY": "s2", "_NAME": 100002}, {"KEY": "s3", "_NAME": 100003},
          {"KEY": "s4", "_NAME": 100004}, {"KEY": "s5", "_NAME": 100005}, {"KEY": "s6", "_NAME": 100006}])",
      false));
  auto popup = Show(1, 1, 2, -1, 0);
  ASSERT_TRUE(popup);
  const size_t slots = popup->WidgetSkillIconList.size();
  ASSERT_GE(slots, 2u) << "the template binds its skill slots";
  ASSERT_EQ(popup->SpriteSkillIconList.size(), slots);
  for (const auto& slot : popup->WidgetSkillIconList) EXPECT_FALSE(Active(slot)) << "no skills, no slots";
  const auto& table = Zov::Table::Manager::skill_hero;
  std::vector<const Zov::Table::skill_heroTableItem*> skills;
  for (const char* key : {"s1", "s2", "s3", "s4", "s5", "s6"}) skills.push_back(table.GetItem(key));
  ASSERT_LT(slots, skills.size()) << "the case needs more skills than slots";
  popup->SetSkillIcons(skills);
  StepFrames(2);
  for (const auto& slot : popup->WidgetSkillIconList) EXPECT_TRUE(Active(slot));
  for (size_t i = 0; i < slots; ++i) {
    auto tooltip = popup->WidgetSkillIconList[i]->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>();
    ASSERT_TRUE(tooltip) << "slot " << i;
    EXPECT_EQ(tooltip->title(), ToLocalize(100001 + static_cast<int32_t>(i))) << "slot " << i << " shows skill " << i;
  }
  // The player taps the second skill and reads its name.
  Tap(popup->WidgetSkillIconList[1]);
  auto tip = popup->WidgetSkillIconList[1]->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>();
  auto view = tip->TooltipView();
  ASSERT_TRUE(view && view->IsOpened()) << "a tap on a skill opens its tooltip";
  EXPECT_EQ(view->title(), ToLocalize(100002));
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100002, 0, std::nullopt, "", 0, "npc_01", "Go", nullptr);
  for (const auto& slot : popup->WidgetSkillIconList) EXPECT_FALSE(Active(slot)) << "a new fill hides the skills";
  Zov::Table::Manager::skill_hero.dicData.Clear();
}

// Each fill plays the target's voice (its own sound, or the description's
// voice line for key 0) after fading out the one before; closing the popup
// fades the voice out too.
TEST_F(FieldMonsterTest, EachFillSpeaksAndTheCloseFadesTheVoiceOut) {
  auto popup = Show(1, 1, 2, -1, 0);
  ASSERT_TRUE(popup);
  EXPECT_EQ(voices, std::vector<std::string>{"play 0/100002"}) << "key 0: the description's voice line";
  popup->SetContent(Zov::FieldPosition(1, 30, 40), 7, 100001, 100003, 301001, std::nullopt, "", 0, "npc_01", "Go",
                    nullptr);
  EXPECT_EQ(voices, (std::vector<std::string>{"play 0/100002", "stop 0/100002 0.1 0.1", "play 301001/100003"}));
  voices.clear();
  popup->Close();
  StepFrames(3);
  EXPECT_EQ(voices, std::vector<std::string>{"stop 301001/100003 0.1 0.1"});
  // A stopped voice is not stopped twice by the next fill.
  voices.clear();
  popup = Show(1, 1, 2, -1, 0);
  EXPECT_EQ(voices, std::vector<std::string>{"play 0/100002"});
}

}  // namespace
}  // namespace FieldMonsterTest
