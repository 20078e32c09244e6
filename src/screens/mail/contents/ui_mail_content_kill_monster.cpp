/*
 * Shows the result of one attack on a map monster, with two helper classes translating the mail's
 * records into calls on a single battle result frame. SetData requires both the account and the
 * kill record, then fills the attacker's side from the first and the target's side and figures
 * from the second. The banner and result frames are taken from the pool by CreateContent and
 * reused for later mails, so each fill has to overwrite or clear what the last one left. Touching
 * the target's place runs a shortcut that moves the map there.
 */
#include "screens/mail/contents/ui_mail_content_kill_monster.h"

#include <cmath>
#include <cstdio>

#include "core/number/number.h"
#include "core/ui/ui_frame_pool.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_report_records.h"
#include "data/records/record_context.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/reports/ui_frame_battle_monster_result.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::KillMonster {

namespace {

using KillMonsterSelf = UiMailContentKillMonster;
constexpr const char* kKillMonsterPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

// Evaluated during static initialization for its side effect, the registration; the bool is just a
// holder.
const bool kKillMonsterTypes = [] {
  Engine::TemplateTypes::Register<KillMonsterSelf>(KillMonsterSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &KillMonsterSelf::uiscrollviewContent)
      .Field("tableContent", &KillMonsterSelf::tableContent);
  return true;
}();

// A cell of the player's own sector, with no object to select.
void KillMonsterMoveMap(float x, float y) {
  // The values go by position: x, y, an empty object and the player's own server id. Fractions are
  // cut off, not rounded, so 12.9 becomes "12".
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kKillMonsterPositionNode),
                std::vector<std::string>{std::to_string(Zov::Number::TruncToInt32(x)),
                                         std::to_string(Zov::Number::TruncToInt32(y)), std::string(),
                                         std::to_string(Data::Source::Packet::RecordContext::MyServerId())});
}

}  // namespace

std::string ExtensionMailAccountInfo::AttackerName(const Zov::Data::Source::Packet::mailAccoutInfo& info) {
  // Both parts are escaped separately, since a nickname or guild name with brackets would
  // otherwise be read as markup. Guild ABC and nickname Rex read [ABC]Rex on screen.
  const std::string nickname = Widgets::EscapeMarkup(info.nickname);
  return info.guild_short_name.empty() ? nickname : Widgets::EscapedTag(info.guild_short_name) + nickname;
}

void ExtensionMailAccountInfo::FillUi(const Zov::Data::Source::Packet::mailAccoutInfo& info, const std::string& mailId,
                                      UiFrameBattleMonsterResult& frame) {
  // The mail's id is needed because the skin's account id is worked out from the record and the
  // mail together.
  frame.SetAttackerProfile(AttackerName(info), info.character, info.GetSkinAccountId(mailId));
}

std::string ExtensionKillInfo::KillRateText(float killRate) {
  // Large enough for any float: the biggest has 39 digits, and sign, decimal part, percent sign
  // and terminator bring that to 44 characters.
  char buffer[64];
  // The rate is taken as a percentage already and is not multiplied: 33.333 gives "33.3%". The
  // doubled percent sign prints one.
  std::snprintf(buffer, sizeof(buffer), "%.1f%%", static_cast<double>(killRate));
  return buffer;
}

void ExtensionKillInfo::FillUi(const Zov::Data::Source::Packet::KillInfo& info, UiFrameBattleMonsterResult& frame) {
  const auto* row = Table::Manager::enemy_group.GetItem(info.enemy_group);
  // An enemy group missing from the table gives an empty name, but the level is still shown.
  frame.SetTargetName(row ? row->NAME() : std::string(), info.level);
  // An image named "a1" gives "icon_a1"; without a row only the prefix remains.
  const std::string icon = "icon_" + (row ? row->IMAGE : std::string());
  // The icon name is captured by value, so the callback stays valid whenever the frame chooses to
  // run it.
  frame.SetTargetProfile([icon](const Engine::Ref<Widgets::Sprite>& sprite) {
    if (sprite) SpriteCache::SetSpriteFromCache(*sprite.Get(), "icon_pirate", icon);
  });
  // Without both coordinates there is no place to go to. The result frame is
  // reused from report to report, so the last report's place and its link
  // are dropped: the label reads nothing and a touch moves no map.
  if (info.location.size() >= 2) {
    frame.SetTargetPosition(static_cast<float>(info.location[0]), static_cast<float>(info.location[1]),
                            [](float x, float y) { KillMonsterMoveMap(x, y); });
  } else {
    frame.SetTargetPosition(0.0f, 0.0f, nullptr);
    // Follows the call above so that the empty text is the last thing written to the label.
    Extension::SetText(frame.labelPosition, std::string());
  }
  frame.SetTargetGauge(info.hp_percent);
  const Engine::Color red(1.0f, 0.25f, 0.25f, 1.0f);
  using Data = UiFrameBattleMonsterResult::BattleInformationItemData;
  // The slots are optional values, but all three are filled here. The kill rate passes no colour,
  // while the two loss figures are given red.
  frame.SetBattleInformations(std::vector<std::optional<Data>>{
      Data(Zov::Extension::ToLocalize(kTextKillRate), KillRateText(info.kill_rate)),
      Data(Zov::Extension::ToLocalize(kTextDamagedShips), Extension::ToNumberWithComma(info.damaged_ship), red),
      Data(Zov::Extension::ToLocalize(kTextDeadShips), Extension::ToNumberWithComma(info.dead_ship), red)});
}

// The banner and result frames are not copied, so a copy fills frames of its own and leaves the
// source page's alone.
KillMonsterSelf::UiMailContentKillMonster(const UiMailContentKillMonster& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
KillMonsterSelf::~UiMailContentKillMonster() = default;

void KillMonsterSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_frameBanner), v(_frameBattleMonsterResult);
}

// Works on whichever frame field it is given: a filled field is reused, an empty one is filled
// from the pool under the content table. Without a table or a pooled frame the result is empty and
// the field stays ready for another try.
template <class TUiFrame>
Engine::Ref<TUiFrame> KillMonsterSelf::CreateContent(Engine::Ref<TUiFrame>& field) {
  if (!field) {
    if (!tableContent) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(tableContent->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  field->sceneObject()->SetActive(true);
  return field;
}

void KillMonsterSelf::SetData(const std::string& mail_id) {
  const auto mail = Data::Manager::Mail::GetMailById(mail_id);
  const auto extra = mail ? mail->ExtraData() : nullptr;
  // Stops before any frame is opened, so a mail lacking either record changes nothing on the page.
  if (!extra || !extra->account_info || !extra->kill_info) return;
  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);
  if (auto banner = CreateContent(_frameBanner)) banner->Set(kBannerAtlas, mail->Banner);
  // Taken once and passed to both helpers, so attacker and target end up in the same frame.
  if (auto result = CreateContent(_frameBattleMonsterResult)) {
    ExtensionMailAccountInfo::FillUi(*extra->account_info, mail->Id, *result.Get());
    ExtensionKillInfo::FillUi(*extra->kill_info, *result.Get());
  }
  // The layout is brought up to date first, because the scroll view's start position depends on
  // where the content now lies.
  if (tableContent) tableContent->Reposition();
  if (uiscrollviewContent) uiscrollviewContent->ResetPosition();
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::KillMonster
