// The monster-hunt report in the mail popup: the attacker, the target with its
// level, icon, health and place (a touch moves the map there) and the battle
// figures; and the result frame's own rules (the gauge label, the block's
// height as its figures grow and shrink).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/mail/contents/ui_mail_content_kill_monster.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "screens/mail/reports/ui_frame_battle_monster_result.h"

namespace MailKillMonsterTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
using Zov::Extension::ToLocalize;

// Stores a monster-hunt report, opens it in the mail popup and reads the result frame that the
// page fills; the last test opens that frame alone and calls its setters directly. The enemy table
// is loaded before a mail is opened, because the target's name and icon come from its row, and it
// is cleared afterwards because it is static and outlives the fixture. The popup is kept as a
// member so that a test can refill or close it while holding the page. Map moves started by a tap
// are read from shortcutRuns, which is cleared before the tap.
class MailKillMonsterTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs against an
    // empty table.
    ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(Asset("assets/tables/enemy_group.txt"), false));
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    TakeCalls();
  }
  // The table is shared by all tests of the program, so its rows are removed before the base
  // fixture is torn down.
  void TearDown() override {
    Zov::Table::Manager::enemy_group.dicData.Clear();
    MailFixture::TearDown();
  }
  // The default id is the one OpenKillMail opens. Storing again under the same id replaces the
  // report, which lets a loop show new figures under one id. Without an account the attacker
  // record stays null.
  void StoreKillMail(const std::string& guild, float killRate, const std::string& group, bool withAccount = true,
                     const std::string& id = "mail-kill", const std::vector<int32_t>& location = {512, 300}) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = "monster_kill";
    mail->title = "Pirate hunt";
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    mail->extra_data = std::make_shared<P::ExtraData>();
    if (withAccount) {
      mail->extra_data->account_info = std::make_shared<P::mailAccoutInfo>();
      mail->extra_data->account_info->guild_short_name = guild;
      // Holds a colour tag inside the name, so a label that did not escape it would lose those
      // characters.
      mail->extra_data->account_info->nickname = "Ve[ff0000]ga";
      mail->extra_data->account_info->account_id = "acc-vega";
    }
    auto kill = std::make_shared<P::KillInfo>();
    kill->enemy_group = group;
    kill->level = 12;
    kill->location = location;
    // Feeds two widgets: the gauge label as "35%" and the progress bar as 35.
    kill->hp_percent = 35;
    kill->damaged_ship = 0;
    kill->dead_ship = 1240;
    kill->kill_rate = killRate;
    mail->extra_data->kill_info = kill;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  // Opens the fixed id "mail-kill" in a popup it stores in the member, and gives back the page, or
  // null when the popup or the page did not open. A report stored under another id has to be shown
  // with SetData on the popup.
  Ref<M::KillMonster::UiMailContentKillMonster> OpenKillMail() {
    popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData("mail-kill", true);
    StepFrames(4);
    return popup ? popup->GetOpened<M::KillMonster::UiMailContentKillMonster>()
                 : Ref<M::KillMonster::UiMailContentKillMonster>();
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  Ref<M::UiPopupMail> popup;
};

TEST_F(MailKillMonsterTest, TheResultShowsAttackerTargetAndFiguresAndItsPlaceMovesTheMap) {
  struct Case {
    const char* guild;
    float killRate;
    // An empty guild gives the bare name, with no empty brackets. "NOVA" gives "[[]NOVA]" before
    // it, which the label draws as [NOVA].
    std::string attacker;
    const char* rate;
  } const cases[] = {
      {"", 40.0f, Widgets::EscapeMarkup("Ve[ff0000]ga"), "40.0%"},
      {"NOVA", 12.5f, "[[]NOVA]" + Widgets::EscapeMarkup("Ve[ff0000]ga"), "12.5%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guild);
    StoreKillMail(c.guild, c.killRate, "pirate_01");
    auto page = OpenKillMail();
    ASSERT_TRUE(page) << "the popup opens the page of the mail's content type";
    EXPECT_TRUE(page->GetOpened<M::UiFrameOption>());
    EXPECT_TRUE(Shown(page->BannerFrame()));
    auto result = page->ResultFrame();
    ASSERT_TRUE(Shown(result));
    EXPECT_EQ(result->labelAttackerName->text(), c.attacker) << "the name is text, the guild tag in brackets before it";
    EXPECT_TRUE(Shown(result->attackerCommanderProfile));
    EXPECT_FALSE(Shown(result->spriteAttackerCustomBg));
    // The expected name is read from the same table row the page uses, so a changed table text
    // does not break the check.
    const auto* row = Zov::Table::Manager::enemy_group.GetItem("pirate_01");
    ASSERT_TRUE(row);
    EXPECT_EQ(result->labelTargetName->text(), "Lv.12 " + row->NAME());
    EXPECT_TRUE(Shown(result->spriteTargetCustomBg)) << "a monster has an icon, not a commander";
    EXPECT_FALSE(Shown(result->targetCommanderProfile));
    EXPECT_TRUE(result->spriteTargetCustomIcon->enabled());
    // The sprite name is the prefix "icon_" followed by the image name of the monster's group.
    EXPECT_EQ(result->spriteTargetCustomIcon->spriteName, "icon_pirate_img_01");
    EXPECT_EQ(result->labelTargetGauge->text(), "35%");
    EXPECT_EQ(result->progressTargetGauge->value(), 35);
    EXPECT_EQ(result->labelPosition->text(), "X512 : Y300");
    const auto rows = result->Rows();
    // The order is fixed: kill rate, damaged ships, dead ships.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->labelTitle->text(), ToLocalize(102778));
    EXPECT_EQ(rows[0]->labelValue->text(), c.rate) << "always one decimal";
    EXPECT_EQ(rows[1]->labelTitle->text(), ToLocalize(102752));
    EXPECT_EQ(rows[1]->labelValue->text(), "0");
    // The green channel tells the two colours apart: 0.25 for the red figure, 1.0 for the default
    // one.
    EXPECT_FLOAT_EQ(rows[1]->labelValue->color.g, 0.25f) << "damaged ships in red, even none";
    EXPECT_EQ(rows[2]->labelValue->text(), "1,240");
    EXPECT_FLOAT_EQ(rows[0]->labelValue->color.g, 1.0f) << "the kill rate in the default colour";
    shortcutRuns.clear();
    Tap(result->buttonPosition);
    ASSERT_EQ(shortcutRuns.size(), 1u);
    EXPECT_EQ(shortcutRuns[0].first, "Zov.Shortcut.Node.SelectFieldPosition");
    // rfind with position 0 is a starts-with test; what follows the two coordinates is left open.
    EXPECT_EQ(shortcutRuns[0].second.rfind("512,300,,", 0), 0u) << shortcutRuns[0].second;
    popup->Close();
    // Gives the popup time to finish closing before the next round opens it again.
    StepFrames(25);
  }
}

TEST_F(MailKillMonsterTest, AReusedPageShowsOnlyThePlaceOfTheReportItHolds) {
  // One popup, one page, refilled report after report: a report without both
  // coordinates has no place, so nothing of the last report's place is shown
  // and a touch on it moves no map.
  struct Case {
    const char* id;
    // Each incomplete place follows a complete one, so leftovers would show: {} comes after X512 :
    // Y300, and the single coordinate {77} after X88 : Y41.
    std::vector<int32_t> location;
    const char* label;
    const char* moveTo;  // nullptr: a touch moves nothing
  } const cases[] = {
      {"mail-kill", {512, 300}, "X512 : Y300", "512,300,,"},
      {"mail-kill-2", {}, "", nullptr},
      {"mail-kill-3", {88, 41}, "X88 : Y41", "88,41,,"},
      {"mail-kill-4", {77}, "", nullptr},
  };
  // Lives outside the loop: the first round opens the page, and the later ones compare against it
  // to prove that it was reused.
  Ref<M::KillMonster::UiMailContentKillMonster> page;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    StoreKillMail("NOVA", 12.5f, "pirate_01", true, c.id, c.location);
    if (!page) {
      page = OpenKillMail();
      ASSERT_TRUE(page);
    } else {
      // OpenKillMail would open the popup anew with its fixed id, so the refill goes through the
      // popup that is already open.
      popup->SetData(c.id, true);
      StepFrames(4);
      ASSERT_EQ(popup->GetOpened<M::KillMonster::UiMailContentKillMonster>(), page) << "the same page, filled again";
    }
    auto result = page->ResultFrame();
    ASSERT_TRUE(Shown(result));
    EXPECT_EQ(result->labelPosition->text(), c.label);
    // Without this the move recorded in an earlier round would be counted in this one.
    shortcutRuns.clear();
    Tap(result->buttonPosition);
    if (c.moveTo == nullptr) {
      EXPECT_TRUE(shortcutRuns.empty()) << "no place, no move";
    } else {
      ASSERT_EQ(shortcutRuns.size(), 1u);
      EXPECT_EQ(shortcutRuns[0].first, "Zov.Shortcut.Node.SelectFieldPosition");
      EXPECT_EQ(shortcutRuns[0].second.rfind(c.moveTo, 0), 0u) << shortcutRuns[0].second;
    }
  }
}

TEST_F(MailKillMonsterTest, AMailWithoutItsAttackerLeavesThePageAndAnUnknownMonsterHasABareIcon) {
  StoreKillMail("", 1.0f, "pirate_01", false);
  auto page = OpenKillMail();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->ResultFrame()) << "no attacker record, nothing is filled";
  EXPECT_FALSE(page->GetOpened<M::UiFrameOption>());
  popup->Close();
  StepFrames(25);

  // The attacker is present again, so the page fills; this time the group has no row in the enemy
  // table.
  StoreKillMail("", 1.0f, "no_such_group");
  page = OpenKillMail();
  ASSERT_TRUE(page && page->ResultFrame());
  // The level and its space are still written, followed by an empty name; the icon likewise keeps
  // just its prefix.
  EXPECT_EQ(page->ResultFrame()->labelTargetName->text(), "Lv.12 ");
  EXPECT_EQ(page->ResultFrame()->spriteTargetCustomIcon->spriteName, "icon_");
}

TEST_F(MailKillMonsterTest, TheResultFrameSizesItsTargetBlockAndCapsItsGaugeLabel) {
  auto result = Zov::UI_::Controllable()->OpenUiFrame<M::UiFrameBattleMonsterResult>(false);
  StepFrames(2);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->itemTemplate->sceneObject()->activeSelf()) << "the row template stays hidden";
  // The heights are read before the first fill, and the expected sizes below are worked out from
  // them.
  const int name = result->widgetTargetName->height();
  const int portrait = result->widgetTargetPortrait->height();
  const int cell = static_cast<int>(result->gridInformation->cellHeight);
  using Data = M::UiFrameBattleMonsterResult::BattleInformationItemData;
  struct Case {
    size_t rows;
    // With no rows the grid's height is 2, not 0; otherwise it is one cell height per row.
    int grid;
  } const cases[] = {{0, 2}, {5, 5 * cell}, {1, cell}};
  // The order 0, 5, 1 makes the block grow and then shrink, so rows left over from the fill of
  // five would show in the fill of one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    std::vector<std::optional<Data>> figures(c.rows, Data("t", "v"));
    // An empty entry takes no row and no height: the case of 0 rows still passes a list of one
    // entry.
    figures.insert(figures.begin(), std::nullopt);  // skipped
    result->SetBattleInformations(figures);
    EXPECT_EQ(result->Rows().size(), c.rows) << "every fill starts from an empty grid";
    // Besides the hidden template row, the grid holds the rows it shows:
    // spare rows wait outside it.
    const bool holdsTemplate = result->itemTemplate->transform()->parent() == result->gridInformation->transform();
    // For five figures this is six children when the template sits in the grid, and five when it
    // does not.
    EXPECT_EQ(static_cast<size_t>(result->gridInformation->transform()->childCount()), c.rows + (holdsTemplate ? 1 : 0));
    EXPECT_EQ(result->gridInformation->GetComponent<Widgets::Widget>()->height(), c.grid);
    // The taller of grid and portrait sets the height, so a single row does not shrink the block
    // below the portrait.
    EXPECT_EQ(result->widgetTargetInformation->height(), name + std::max(c.grid, portrait) + result->_marginBottom);
  }
  struct Gauge {
    // Only the upper end is capped: 130 reads as 100%, while -5 is printed as it is.
    int32_t percent;
    const char* label;
  } const gauges[] = {{130, "100%"}, {-5, "-5%"}, {100, "100%"}};
  for (const auto& g : gauges) {
    result->SetTargetGauge(g.percent);
    EXPECT_EQ(result->labelTargetGauge->text(), g.label) << g.percent;
  }
  // A default-made setter is empty. The icon's background still appears, but the sprite in it is
  // switched off.
  result->SetTargetProfile(M::UiFrameBattleMonsterResult::IconSetter());
  EXPECT_TRUE(Shown(result->spriteTargetCustomBg));
  EXPECT_FALSE(result->spriteTargetCustomIcon->enabled()) << "no setter, no icon";
  shortcutRuns.clear();
  // Fractions are kept and whole numbers lose theirs: 1.5 reads as X1.5, 2.0 as Y2.
  result->SetTargetPosition(1.5f, 2.0f, nullptr);
  EXPECT_EQ(result->labelPosition->text(), "X1.5 : Y2");
  Tap(result->buttonPosition);
  EXPECT_TRUE(shortcutRuns.empty()) << "no callback, no move";
}

}  // namespace
}  // namespace MailKillMonsterTest
