/*
 * Turns mail alarms into toasts and popups. QueueMailAlarms empties the mailbox's alarm list,
 * reads each mail and queues a process whose name is built from the mail's alarm type, so the
 * processes entered by RegisterAlarmProcesses must be named after those types. A queued process
 * carries only a mail id: when it runs it looks the mail up again and fills its toast or popup
 * from the mail's parameters or extra data. Each Excute ends its process on every path, the popup
 * process through the popup's close callback.
 */
#include "data/store/local/alarm_toast.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/seam.h"
#include "platform/widgets/player_text.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

// The function-local static runs its lambda on the first call only, so AddBattleToast can call
// this before each toast without registering the view twice.
void ToastMessageBottomAlarmBattle::Register() {
  static const bool registered = [] {
    Zov::Data::Local::ToastMessage::ToastMessage::RegisterView<Data>(
        FullName, Zov::Data::Local::ToastMessage::ToastCategory::Bottom);
    return true;
  }();
  (void)registered;
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage

namespace Zov::Data::Local::OrderedToast::Process::AlarmToast {

namespace {

using Battle = Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle;
using Mail = Zov::Data::Manager::Mail::CachedMail;

std::shared_ptr<Mail> FindMail(const std::string& mailId) { return Zov::Data::Manager::Mail::GetMailById(mailId); }

// A missing parameter and an empty one both give an empty string; HasParam tells them apart.
std::string Param(const Mail& mail, const char* name) {
  const auto& params = mail.MessageParams();
  const auto found = params.find(name);
  return found == params.end() ? std::string() : found->second;
}

bool HasParam(const Mail& mail, const char* name) { return mail.MessageParams().count(name) != 0; }

// Accepts only a text that is a number from its first to its last character: "12" and "-3" pass,
// while "", " 12", "12a" and a value outside int32_t give nullopt.
std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The level label of the UI ("Lv.{0}").
std::string ToLevel(int32_t level) { return Text::Format("Lv.{0}", level); }

// Battle toasts may show over a popup, not over a page.
bool BattleToastReady() {
  return !Screen::TutorialRunning() && !UI::IsOpenedPage() && !Screen::FullSceneEffectActive();
}

void RunShortcut(const char* node, const std::string& value) {
  ZOV_CALL_SEAM(LocalSeamsOf().RunShortcutNodeSetTo, node, value);
}

void AddBattleToast(const std::shared_ptr<Battle::Data>& data) {
  Battle::Register();
  ToastMessage::ToastMessage::AddMessage<Battle::Data>(data, ToastMessage::ToastCategory::Bottom);
}

}  // namespace

// ---- ShowAlarmToastAllianceBookmark ----

void ShowAlarmToastAllianceBookmark::Excute() {
  if (const auto mail = FindMail(MailId())) {
    // The maker's name is a player's: shown as typed, never read as markup.
    const std::string maker = Widgets::EscapeMarkup(Param(*mail, "alliance_bookmark_maker"));
    // Stays empty when flag_key is absent, not a number or without a table row; the check below
    // then drops the toast, so no sentence appears with a gap in it.
    std::string name;
    if (const auto key = ParseInt(Param(*mail, "flag_key"))) {
      if (const auto* row = Table::Manager::alliance_bookmark.GetItem(*key)) name = Extension::ToLocalize(row->NAME_);
    }
    if (!maker.empty() && !name.empty()) UI::ShowToastMessage(Text::Format(Extension::ToLocalize(106587), maker, name));
  }
  EndProcess();
}

// ---- ShowAlarmToastAssembleDismiss ----

void ShowAlarmToastAssembleDismiss::Excute() {
  if (const auto mail = FindMail(MailId())) {
    if (HasParam(*mail, "target_nickname")) {
      UI::ShowToastMessage(
          Text::Format(Extension::ToLocalize(105048), Widgets::EscapeMarkup(Param(*mail, "target_nickname"))));
    }
  }
  EndProcess();
}

// ---- ShowAlarmToastKillMonster ----

bool ShowAlarmToastKillMonster::IsExcutable() { return BattleToastReady(); }

void ShowAlarmToastKillMonster::Excute() {
  const auto mail = FindMail(MailId());
  const auto extra = mail ? mail->ExtraData() : nullptr;
  // A set extra implies a mail, since it is null without one; the uses of mail below rely on this.
  if (extra && extra->kill_info) {
    const auto& kill = *extra->kill_info;
    auto data = std::make_shared<Battle::Data>();
    if (!kill.is_victory) {
      data->BattleResult = Battle::BattleResultType::Lose;
    } else {
      // A victory counts as Win only with hp_percent below 1: 0 gives Win, 37 gives None with its
      // own title. Without is_victory the result is Lose whatever the percentage.
      data->BattleResult = kill.hp_percent < 1 ? Battle::BattleResultType::Win : Battle::BattleResultType::None;
    }
    switch (data->BattleResult) {
      case Battle::BattleResultType::None: data->Title = Extension::ToLocalize(300426); break;
      case Battle::BattleResultType::Win: data->Title = Extension::ToLocalize(400016); break;
      case Battle::BattleResultType::Lose: data->Title = Extension::ToLocalize(400017); break;
    }
    data->MailCategory = mail->CategoryId;
    data->MailId = mail->Id;
    data->Description = Extension::ToLocalize(104562);
    // An unknown enemy group leaves the name and image empty, but the toast still shows its result
    // and level.
    if (const auto* row = Table::Manager::enemy_group.GetItem(kill.enemy_group)) {
      if (!row->IMAGE.empty()) data->MonsterImageName = "icon_" + row->IMAGE;
      data->Name = row->NAME();
    }
    data->PrefixName = ToLevel(kill.level);
    data->ViewReportButtonName = Extension::ToLocalize(104521);
    // Captures nothing and works from its two arguments, so it does not depend on the process
    // still existing at the click. A Report category opens the mail list on that category; any
    // other, or one that is not found, opens the mail itself.
    data->OnCickViewReportButton = [](const std::string& category, const std::string& mailId) {
      if (category.empty()) return;
      const auto info = Zov::Data::Manager::Mail::GetCategoryByCategoryId(category);
      if (info && info->Classification() == Zov::Data::Target::DataMail::Classification::Report) {
        RunShortcut("Zov.Shortcut.Node.OpenUiMailList", category);
      } else {
        RunShortcut("Zov.Shortcut.Node.OpenUiPopupMail", mailId);
      }
    };
    AddBattleToast(data);
  }
  EndProcess();
}

// ---- ShowAlarmToastWar ----

bool ShowAlarmToastWar::IsExcutable() { return BattleToastReady(); }

void ShowAlarmToastWar::Excute() {
  const auto mail = FindMail(MailId());
  const auto extra = mail ? mail->ExtraData() : nullptr;
  if (extra && extra->battle_info) {
    const auto& battle = *extra->battle_info;
    // Any value other than "attacker" puts the player's side among the defenders, and the
    // opponents are then the attackers.
    const bool attacker = battle.friend_ == "attacker";
    const auto& opponents = attacker ? battle.defenders : battle.attackers;
    if (!opponents.empty()) {
      auto data = std::make_shared<Battle::Data>();
      // Only the first opponent is shown. Without fleet info the toast keeps its title and result
      // but has no name or picture.
      if (const auto& fleet = opponents.front().fleet_info) {
        data->CommanderProfile = fleet->profile_image;
        // The opponent's guild tag and name are players' texts.
        data->PrefixName =
            fleet->guild_short_name.empty() ? std::string() : Widgets::EscapeMarkup("[" + fleet->guild_short_name + "]");
        data->Name = Widgets::EscapeMarkup(fleet->UserOrNPCName());
        data->ProfileImageSkinAccountId = fleet->GetSkinAccountId(mail->Id);
      }
      // is_attacker_win is told from the attacker's side, so it is inverted for a defender: false
      // there means the player's side won.
      const bool won = attacker ? battle.is_attacker_win : !battle.is_attacker_win;
      data->BattleResult = won ? Battle::BattleResultType::Win : Battle::BattleResultType::Lose;
      data->Title = mail->ContentsSubtitle();
      data->Description = Extension::ToLocalize(104562);
      data->ViewReportButtonName = Extension::ToLocalize(104521);
      data->MailCategory = mail->CategoryId;
      data->MailId = mail->Id;
      data->OnCickViewReportButton = [](const std::string&, const std::string& mailId) {
        if (!mailId.empty()) RunShortcut("Zov.Shortcut.Node.OpenUiPopupMail", mailId);
      };
      AddBattleToast(data);
    }
  }
  EndProcess();
}

// ---- ShowAlarmToastZeroingReward ----

bool ShowAlarmToastZeroingReward::IsExcutable() { return Screen::Free(); }

void ShowAlarmToastZeroingReward::Excute() {
  const auto mail = FindMail(MailId());
  if (!mail) {
    EndProcess();
    return;
  }
  std::string items;
  // Builds the list that the popup receives after the mail's text and a '|': key "a" with count 2
  // and key "b" with count 1 give "ax2,bx1".
  for (const auto& [key, count] : mail->AttachedItems()) {
    items += (items.empty() ? "" : ",") + key + "x" + std::to_string(count);
  }
  // The popup may outlive the process; with a weak pointer the callback then does nothing, and it
  // does not keep the process alive meanwhile.
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  const bool opened = UI::OpenPopup("Zov.Scene.Ui.Content.Popup.UiPopupZeroingReward",
                                    mail->ContentsMainText() + "|" + items, [weak](Scene::Ui::Result) {
                                      if (auto self = weak.lock()) self->EndProcess();
                                    });
  // A popup that did not open has no close to report, so the process ends here.
  if (!opened) EndProcess();
}

// ---- Creation ----

void QueueMailAlarms() {
  const auto& read = LocalSeamsOf().MailRead;
  // Without the read call no alarm can be shown; they stay listed for a
  // later pass rather than being taken out and lost.
  if (!Engine::SeamInstalled("LocalSeamsOf().MailRead", read)) return;
  // A copy, because RemoveMailAlarm changes the mailbox's list while this loop runs.
  const std::vector<Zov::Data::Source::Packet::DataMailAlarm> alarms = Zov::Data::Manager::Mail::MailAlarms();
  for (const auto& alarm : alarms) {
    // Removed before the read, so that a later pass does not announce the same mail again; an
    // alarm whose read fails is not retried.
    Zov::Data::Manager::Mail::RemoveMailAlarm(alarm.MailId);
    read(alarm.CategoryName, alarm.MailId, false, [](bool ok, const std::string& messageId) {
      if (!ok) return;
      const auto mail = Zov::Data::Manager::Mail::GetMailById(messageId);
      if (!mail) return;
      const std::string type = mail->AlarmType();
      if (type.empty()) return;
      if (type == "0") {
        Debug::LogError("mail alarm type 0 : " + (mail->Source ? mail->Source->message_type : std::string()));
        return;
      }
      // The type is the tail of a class name: "War" gives "AlarmToast.ShowAlarmToastWar", the
      // ClassName of that process. Renaming a process class therefore cuts it off from its alarm.
      auto process = OrderedToast::CreateProcess("AlarmToast.ShowAlarmToast" + type);
      auto alarmProcess = std::dynamic_pointer_cast<BaseShowAlarmToast>(process);
      if (!alarmProcess) return;
      auto data = std::make_shared<BaseShowAlarmToastData>();
      data->MailId = mail->Id;
      OrderedToast::AddProcess(alarmProcess->SetData(data), true);
    });
  }
}

namespace detail {

// A new alarm process needs a line here besides its declaration, since QueueMailAlarms creates
// processes by name.
void RegisterAlarmProcesses() {
  OrderedToast::RegisterProcess<ShowAlarmToastAllianceBookmark>();
  OrderedToast::RegisterProcess<ShowAlarmToastAssembleDismiss>();
  OrderedToast::RegisterProcess<ShowAlarmToastKillMonster>();
  OrderedToast::RegisterProcess<ShowAlarmToastWar>();
  OrderedToast::RegisterProcess<ShowAlarmToastZeroingReward>();
}

}  // namespace detail

}  // namespace Zov::Data::Local::OrderedToast::Process::AlarmToast
