/*
 * Decides when queued popups and notices may run, runs them and ends them. IsExcutable tests the
 * screen and game mode, IsRemovable tells that a waiting process has lost its reason, and Excute
 * does the work, in some processes after a web call through LocalSeamsOf(). Every path of Excute
 * has to reach Finish or EndProcess, at once or from a callback, or the process stays unfinished.
 * Callbacks hold the process by a weak pointer, so a late answer does not touch one that is gone.
 * The special package's daily rule keeps its state in PlayerPrefs.
 */
#include "data/store/local/ordered_processes.h"

#include <utility>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/x/x_json_parser.h"
#include "data/records/skin_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/progress/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/module.h"
#include "data/store/categories/store.h"
#include "data/state/commander/store_targets.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/sector_achievement_clear_process.h"
#include "data/store/signal_targets.h"
#include "data/store/account_state.h"
#include "data/store/settings/date_text.h"
#include "data/tables/manager_decl.h"
#include "data/tables/commander_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Local::OrderedToast::Process {

namespace {

// An empty std::function throws when called, so a missing query counts as no.
bool Ask(const std::function<bool()>& query) { return query && query(); }

// Level 0 when the module is not there, which keeps level gates shut as long as their setting is
// above 0.
int32_t CommandCenterLevel() {
  const auto module = Zov::Data::Manager::Module::GetUnique(EModuleType::commandcenter);
  return module ? module->Level() : 0;
}

int32_t Setting(const char* key) { return Table::Manager::game_config.GetInt(key); }

bool IsCurrent(const std::string* currentType, const char* className) {
  return currentType != nullptr && *currentType == className;
}

// Gives {3, 4, 7} as "3,4,7" and an empty list as the empty text; the popups take their lists in
// this form.
std::string Join(const std::vector<int32_t>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

std::string Join(const std::vector<std::string>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
  return text;
}

// The levels a level-up answer covers, before_level + 1 to check_level. A
// server answer spans the levels of one check; a span beyond any level table
// is cut, so a damaged answer cannot keep the frame busy.
constexpr int64_t kMaxLevelSpan = 1000;

// A before of 4 and a check of 7 give 5, 6, 7; a check at or below before gives none. The sums are
// done in 64 bits, so before_level + 1 cannot overflow at the int32 maximum.
std::vector<int32_t> LevelsGained(int32_t beforeLevel, int32_t checkLevel) {
  std::vector<int32_t> levels;
  const int64_t first = static_cast<int64_t>(beforeLevel) + 1;
  int64_t last = checkLevel;
  if (last - first + 1 > kMaxLevelSpan) {
    Debug::LogError("a level-up answer spans too many levels: " + std::to_string(beforeLevel) + " to " +
                    std::to_string(checkLevel));
    // Keeps the lowest levels: before 0 and check 5000 give 1 to 1000.
    last = first + kMaxLevelSpan - 1;
  }
  for (int64_t level = first; level <= last; ++level) levels.push_back(static_cast<int32_t>(level));
  return levels;
}

// The command-centre levels of the answer that carry a reward, each entered as
// the level its step starts from. Levels from the attribution start level on
// are reported to the install-attribution service on the way.
std::vector<int32_t> CommandCenterRewardSteps(int32_t beforeLevel, int32_t checkLevel) {
  const int32_t attributionStart = Setting("ATTRIBUTION_LOG_COMMANDCENTER_START_LEVEL");
  const auto& report = LocalSeamsOf().ReportAttributionEvent;
  std::vector<int32_t> steps;
  for (const int32_t level : LevelsGained(beforeLevel, checkLevel)) {
    // Reported before the reward test, so a level without a reward is reported too.
    if (level >= attributionStart && report) report(Text::Format("command center lv{0} complete", level));
    bool rewarded = false;
    if (const auto* row = Table::Manager::module_commandcenter.GetItem(
            Table::ModuleLevelKey(EModuleType::commandcenter, level))) {
      rewarded = row->REWARD_GROUP != 0;
    }
    // A level without its own reward group still counts when some module has its alarm set to that
    // level; one match is enough, hence the break.
    if (!rewarded) {
      for (const auto& entry : Table::Manager::module_base.dicData) {
        if (entry.value && entry.value->ACTIVE_ALARM_LEVEL == level) {
          rewarded = true;
          break;
        }
      }
    }
    if (rewarded) steps.push_back(level - 1);
  }
  return steps;
}

// The same step form as above, 5 for a rewarded level 6, but with the reward taken from
// commander_exp alone and no attribution report.
std::vector<int32_t> CommanderRewardSteps(int32_t beforeLevel, int32_t checkLevel) {
  std::vector<int32_t> steps;
  for (const int32_t level : LevelsGained(beforeLevel, checkLevel)) {
    const auto* row = Table::Manager::commander_exp.GetItem(level);
    if (row && row->REWARD != 0) steps.push_back(level - 1);
  }
  return steps;
}

bool HasAttendanceAlarm() {
  const auto alarm = Zov::Data::Manager::Common::EventAlarm();
  return alarm && alarm->HasAnyAlram("Attendance");
}

bool VipActive() { return Ask(LocalSeamsOf().VipIsActive); }
// With no seam set, end and last alarm are both 0, which OpenUiVIPExpiration reads as already
// alarmed (0 >= 0).
int64_t VipEnd() { return LocalSeamsOf().VipEndTime ? LocalSeamsOf().VipEndTime() : 0; }
int64_t VipLastAlarm() {
  return LocalSeamsOf().LastVipExpirationAlarmTime ? LocalSeamsOf().LastVipExpirationAlarmTime() : 0;
}

// Ends through EndProcess and not Finish, so the full-scene-effect flag is left alone. Without the
// seam no end callback would ever come, so the process ends at once instead of waiting for it.
void RunShortcutThenEnd(OrderedToastProcessFrame& process, const char* node) {
  const auto& run = LocalSeamsOf().RunShortcutNode;
  if (!Engine::SeamInstalled("LocalSeamsOf().RunShortcutNode", run)) {
    process.EndProcess();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = process.weak_from_this();
  run(node, false, [weak] {
    if (auto self = weak.lock()) self->EndProcess();
  });
}

}  // namespace

// ---- Screen ----

bool Screen::TutorialRunning() { return Ask(LocalSeamsOf().IsTutorialRunning); }
bool Screen::FullSceneEffectActive() { return Zov::Data::Manager::FullSceneEffect::IsActivated(); }
bool Screen::Free() {
  return !TutorialRunning() && !UI::IsOpenedPageOrPopup() && !UI::IsOpenedFocus() && !FullSceneEffectActive();
}
bool Screen::InLobby() { return Ask(LocalSeamsOf().IsGameModeLobby); }
bool Screen::InField() { return Ask(LocalSeamsOf().IsGameModeField); }

// ---- PopupProcess ----

template <class TData>
void PopupProcess<TData>::StartPresentation() {
  // While the flag is up Screen::Free answers no, which holds back the processes that test it
  // until this popup is done.
  if (_presentation) Zov::Data::Manager::FullSceneEffect::SetActivated(true);
}

// Ends the process once. The HasEnded test comes first so that a late second call, such as a close
// callback after the end, cannot lower a flag that another process has raised since. The flag goes
// down before EndProcess, so whatever runs on the end already finds it lowered.
template <class TData>
void PopupProcess<TData>::Finish() {
  if (this->HasEnded()) return;
  if (_presentation) Zov::Data::Manager::FullSceneEffect::SetActivated(false);
  this->EndProcess();
}

// Opens the popup and ends the process when it closes. The flag is raised before opening, because
// a close callback that ran inside OpenPopup would otherwise lower it first and leave it raised
// afterwards. If the popup does not open, no close is counted on and the process ends here; Finish
// does nothing if it has ended already.
template <class TData>
void PopupProcess<TData>::OpenAndEndOnClose(const std::string& popupClass, const std::string& content) {
  StartPresentation();
  std::weak_ptr<OrderedToastProcessFrame> weak = this->weak_from_this();
  const bool opened = UI::OpenPopup(popupClass, content, [weak](Scene::Ui::Result) {
    if (auto self = std::static_pointer_cast<PopupProcess<TData>>(weak.lock())) self->Finish();
  });
  if (!opened) Finish();
}

// ---- The processes ----

bool OpenUiPopupDailyBriefing::IsExcutable() { return Screen::Free(); }
void OpenUiPopupDailyBriefing::Excute() { RunShortcutThenEnd(*this, "Zov.Shortcut.Node.OpenUiDailyBriefing"); }

bool OpenUiPackage::IsExcutable() { return Screen::InLobby() && Screen::Free(); }
void OpenUiPackage::Excute() {
  if (!_data || !_data->product) {
    Finish();
    return;
  }
  // The popup takes the whole product: a pushed package need not be in the
  // store's list. The kind on the first line, the product as JSON after it.
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Popup.UiPopupPackageBuy",
                    std::to_string(_data->popup) + "\n" + Zov::X::XJsonParser::ToJson(*_data->product));
}

namespace {
constexpr const char* kStorePackage = "Zov.Scene.Ui.Content.StoreBM.UiStorePackage";
}

// IsExcutable and IsRemovable are exact opposites: with the store package content on top the popup
// may run, otherwise it may be dropped, so it does not wait for the player to come back.
bool OpenPopupVIP1SpecialPackage::IsExcutable() { return UI::IsTopContent(kStorePackage); }
bool OpenPopupVIP1SpecialPackage::IsRemovable(const std::string*) { return !UI::IsTopContent(kStorePackage); }
void OpenPopupVIP1SpecialPackage::Excute() {
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Popup.UiPopupVIP1SpecialPackage", "");
}

bool OpenPopupBeginnerPay::IsExcutable() { return UI::IsTopContent(kStorePackage); }
bool OpenPopupBeginnerPay::IsRemovable(const std::string*) { return !UI::IsTopContent(kStorePackage); }
void OpenPopupBeginnerPay::Excute() {
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Module.FundCenter.BeginnerPay.UiPopupBeginnerPay", "");
}

bool OpenUiDailyAttendance::IsExcutable() {
  return Screen::InLobby() && HasAttendanceAlarm() && Screen::Free() &&
         CommandCenterLevel() >= Setting("ATTENDANCE_AD_COMMAND_CENTER_LV");
}
bool OpenUiDailyAttendance::IsRemovable(const std::string*) { return !HasAttendanceAlarm(); }
void OpenUiDailyAttendance::Excute() {
  const auto& call = LocalSeamsOf().AttendanceCheck;
  if (!Engine::SeamInstalled("LocalSeamsOf().AttendanceCheck", call)) {
    Finish();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  // The full-scene flag is not raised while the answer is awaited; OpenAndEndOnClose raises it
  // once there is something to show. A failed check ends the process without a popup.
  call([weak](bool ok, int32_t checkDay, int32_t checkWeek, int32_t rewardFlag) {
    auto self = std::static_pointer_cast<OpenUiDailyAttendance>(weak.lock());
    if (!self) return;
    if (!ok) {
      self->Finish();
      return;
    }
    self->OpenAndEndOnClose("Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiDailyattendancePopup",
                            "check_day=" + std::to_string(checkDay) + ";check_week=" + std::to_string(checkWeek) +
                                ";reward_flag=" + std::to_string(rewardFlag));
  });
}

bool PlayCommandCenterLevelUp::IsExcutable() { return Screen::InLobby() && Screen::Free(); }
void PlayCommandCenterLevelUp::Excute() {
  const auto reward = Zov::Data::Manager::Module::CommandCenterLevelUpReward();
  const int32_t level = CommandCenterLevel();
  const auto& call = LocalSeamsOf().CommandCenterLevelUpUpdate;
  // A level equal to the last checked one means nothing is new, so no call is made; with no reward
  // record the server is asked.
  if ((reward && level == reward->CheckCommandCenterLevel) ||
      !Engine::SeamInstalled("LocalSeamsOf().CommandCenterLevelUpUpdate", call)) {
    Finish();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  call(level, [weak](bool ok, int32_t checkLevel, int32_t beforeLevel) {
    auto self = std::static_pointer_cast<PlayCommandCenterLevelUp>(weak.lock());
    if (!self) return;
    // A failed answer becomes an empty list, so it ends like a gain without rewards. The
    // attribution reports are sent inside CommandCenterRewardSteps, so they go out even when no
    // popup follows.
    const std::vector<int32_t> steps = ok ? CommandCenterRewardSteps(beforeLevel, checkLevel) : std::vector<int32_t>();
    if (steps.empty()) {
      self->Finish();
      return;
    }
    self->OpenAndEndOnClose("Zov.Scene.Ui.Content.Fx.CommandCenterLevelUp.UiPopupCommandCenterLevelUp", Join(steps));
  });
}

bool PlayCommanderLevelUp::IsExcutable() { return Screen::InLobby() && Screen::Free(); }
void PlayCommanderLevelUp::Excute() {
  const auto reward = Zov::Data::Manager::Commander::LevelUpReward();
  const int32_t level = Zov::Data::Manager::Commander::Level();
  const auto& call = LocalSeamsOf().CommanderLevelUpUpdate;
  if ((reward && level == reward->CheckCommanderLevel) ||
      !Engine::SeamInstalled("LocalSeamsOf().CommanderLevelUpUpdate", call)) {
    Finish();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  call(level, [weak](bool ok, int32_t checkLevel, int32_t beforeLevel) {
    auto self = std::static_pointer_cast<PlayCommanderLevelUp>(weak.lock());
    if (!self) return;
    const std::vector<int32_t> steps = ok ? CommanderRewardSteps(beforeLevel, checkLevel) : std::vector<int32_t>();
    if (steps.empty()) {
      self->Finish();
      return;
    }
    self->OpenAndEndOnClose("Zov.Scene.Ui.Content.Fx.CommanderLevelUp.UiPopupCommanderLevelUp", Join(steps));
  });
}

// Runs on top of either of these two contents, so Free, which refuses an open page, is not used;
// tutorial and full-scene effect still hold it back.
bool PlayVIPLevelUp::IsExcutable() {
  return !Screen::TutorialRunning() && !Screen::FullSceneEffectActive() &&
         (UI::IsTopContent("Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse") ||
          UI::IsTopContent("Zov.Scene.Ui.Content.Inventory.UiInventoryMain"));
}
void PlayVIPLevelUp::Excute() {
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Fx.VIPLevelUp.UiPopupVIPLevelUp", _data ? Join(_data->_grades) : "");
}

bool PlayFirstKill::IsExcutable() {
  return !Screen::TutorialRunning() && !UI::IsOpenedPageOrPopup() && !Screen::FullSceneEffectActive() &&
         !UI::IsOpenedFocus() && (Screen::InLobby() || Screen::InField());
}
void PlayFirstKill::Excute() {
  // The popup is opened for a known enemy only: missing data, an empty key or a key that
  // enemy_group does not hold ends the process unshown.
  if (!_data || _data->_enemyKey.empty() || !Table::Manager::enemy_group.IsExist(_data->_enemyKey)) {
    Finish();
    return;
  }
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Fx.FirstKill.UiPopupFirstKillResult",
                    "items=" + Join(_data->_rewardItems) + ";enemy=" + _data->_enemyKey);
}

bool OpenPopupWelcomAlarm::IsExcutable() { return Screen::InLobby() && Screen::Free(); }
void OpenPopupWelcomAlarm::Excute() {
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupWelcomeAlarm",
                    _data ? _data->Title + "|" + _data->Message : "|");
}

bool OpenUiGuildRecommend::IsExcutable() { return Screen::InLobby() && Screen::Free(); }
void OpenUiGuildRecommend::Excute() {
  const auto& call = LocalSeamsOf().GuildRecommend;
  if (!Engine::SeamInstalled("LocalSeamsOf().GuildRecommend", call)) {
    Finish();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  call([weak](bool ok, int64_t guildId) {
    auto self = std::static_pointer_cast<OpenUiGuildRecommend>(weak.lock());
    if (!self) return;
    // An id of 0 counts as no guild to recommend, like a failed call.
    if (!ok || guildId == 0) {
      self->Finish();
      return;
    }
    self->OpenAndEndOnClose("Zov.Scene.Ui.Content.Guild.GuildDailyQuest.UiPopupGuildRecommend",
                            std::to_string(guildId));
  });
}

bool OpenUiVIPExpiration::IsExcutable() {
  return !Screen::TutorialRunning() && !Screen::FullSceneEffectActive() && !UI::IsOpenedFocus();
}
// Drops out once VIP is active again or the alarm for this end was given: end 500 with last alarm
// 500 is done, with last alarm 499 it is still due.
bool OpenUiVIPExpiration::IsRemovable(const std::string*) { return VipActive() || VipLastAlarm() >= VipEnd(); }
void OpenUiVIPExpiration::Excute() {
  const int64_t endTime = VipEnd();
  const auto& call = LocalSeamsOf().VIPSetCheckTime;
  if (VipActive() || VipLastAlarm() >= endTime || !call || UI::Seam() == nullptr) {  // no box would ever close
    Finish();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  // The end time is sent as the check time before the box opens, and the box opens only if that
  // call succeeds, so an alarm that was not recorded is not shown.
  call(endTime, [weak](bool ok) {
    auto self = std::static_pointer_cast<OpenUiVIPExpiration>(weak.lock());
    if (!self) return;
    if (!ok) {
      self->Finish();
      return;
    }
    UI::OpenMessageBoxYesNo("", Extension::ToLocalize(102363), [weak](Scene::Ui::Result result) {
      auto process = std::static_pointer_cast<OpenUiVIPExpiration>(weak.lock());
      // The purchase popup gets no close callback and does not hold the process: Finish follows at
      // once, for Yes as for any other result. The popup opens even if the process is gone by
      // then.
      if (result == Scene::Ui::Result::Yes) {
        // The VIP item content, on its active-VIP products.
        UI::OpenPopup("Zov.Scene.Ui.Content.VIP.UiVIPItemBuyAndUse",
                      "title=" + Extension::ToLocalize(102360) + ";type=Active", nullptr);
      }
      if (process) process->Finish();
    });
  });
}

bool OpenUiItemExpiration::IsExcutable() { return Screen::Free(); }
void OpenUiItemExpiration::Excute() { OpenAndEndOnClose("Zov.Scene.Ui.Content.Popup.UiPopupItemLimit", Join(_expireItems)); }

bool OpenPopupReview::IsExcutable() { return (Screen::InLobby() || Screen::InField()) && Screen::Free(); }
bool OpenPopupReview::IsRemovable(const std::string* currentType) { return IsCurrent(currentType, ClassName); }
void OpenPopupReview::Excute() { OpenAndEndOnClose("Zov.Scene.Ui.Content.Popup.UiPopupReview", ""); }

bool OpenPopupSpecialPackage::IsExcutable() {
  return Screen::InLobby() && Screen::Free() && CommandCenterLevel() >= Setting("BESTPACKE_AD_COMMAND_CENTER_LV");
}
// The same check as at login: a last showing that cannot be read drops the
// popup, as does the daily hide rule.
bool OpenPopupSpecialPackage::IsRemovable(const std::string*) {
  const auto account = Zov::Data::Manager::Common::Account();
  // No account or no refresh time means the rule cannot be judged yet, so the process stays. The
  // unreadable showing is tested apart, because InCurrentPeriod answers false for it and
  // IsHiddenToday alone would let the popup through.
  if (!account) return false;
  if (SpecialPackageDailyRule::HasUnreadableLastShowing(account->user_id)) return true;
  const auto refresh = Zov::Data::Manager::Common::RefreshTime();
  if (!refresh) return false;
  return SpecialPackageDailyRule::IsHiddenToday(account->user_id, refresh->RefreshTime, Engine::DateTime::UtcNow());
}
void OpenPopupSpecialPackage::Excute() {
  const auto store = Zov::Data::Manager::Store::PackageStoreProduct();
  const auto& list = store ? store->Last<Zov::Data::Source::Packet::PackageStoreProductList>() : nullptr;
  // Points into the list, so it must not be kept beyond it; the first category with LOBBY_POPUP 1
  // is taken.
  const Zov::Data::Source::Packet::PackageStoreCategory* category = nullptr;
  if (list) {
    for (const auto& candidate : list->category_list) {
      if (candidate.LOBBY_POPUP == 1) {
        category = &candidate;
        break;
      }
    }
  }
  if (!category) {
    Finish();
    return;
  }
  std::vector<int32_t> shown;
  // The popup order is that of SHOW, not of the product list, and an entry without a product falls
  // out: SHOW 7, 9, 5 with POPUP 1, 0, 1 and products 5, 7, 9 gives "7,5".
  for (const auto& entry : category->SHOW) {
    if (entry.POPUP != 1) continue;
    for (const auto& product : list->product_list) {
      if (product.ID == entry.SHOW_ID) shown.push_back(product.ID);
    }
  }
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Popup.UiPopupSpecialPackage", Join(shown));
}

bool PlayNotifyEventPersonalReward::IsExcutable() {
  return !Screen::TutorialRunning() && !UI::IsOpenedPageOrPopup() && !Screen::FullSceneEffectActive() &&
         !UI::IsOpenedFocus();
}
bool PlayNotifyEventPersonalReward::IsRemovable(const std::string* currentType) {
  return IsCurrent(currentType, ClassName);
}
void PlayNotifyEventPersonalReward::Excute() {
  std::string content;
  if (_data) {
    content = "mission=" + std::to_string(_data->_missionKey) + ";point=" + std::to_string(_data->_point) +
              ";reward=" + Join(_data->_rewardIndex);
  }
  OpenAndEndOnClose("Zov.Scene.Ui.Content.Fx.NotifyEventPersonalReward.UiPopupNotifyEventPersonalReward", content);
}

bool OpenUiPromotion::IsExcutable() { return Screen::Free(); }
void OpenUiPromotion::Excute() { RunShortcutThenEnd(*this, "Zov.Shortcut.Node.OpenUiPopupPromotion"); }

bool NotifyCompletedTimeCapsule::IsExcutable() { return Screen::InLobby(); }
// A notice without a popup to wait for, so it ends in the same call, with or without box data.
void NotifyCompletedTimeCapsule::Excute() {
  if (auto boxes = Zov::Data::Manager::Store::TimeBoxListData()) boxes->ShowCompletedNotify();
  Finish();
}

bool NotifyMoveSector::IsExcutable() { return Screen::InLobby(); }
void NotifyMoveSector::Excute() {
  const auto account = Zov::Data::Manager::Common::Account();
  const int64_t serverId = account ? account->server_id : 0;
  UI::ShowToastMessage(Text::Format(Extension::ToLocalize(101727), serverId));
  Finish();
}

// Leaves out the open-page test, so the box can come up over a page or popup.
bool OpenMessageboxOk::IsExcutable() { return !Screen::TutorialRunning() && !UI::IsOpenedFocus(); }
void OpenMessageboxOk::Excute() {
  if (UI::Seam() == nullptr) {  // no box would ever close
    Finish();
    return;
  }
  std::weak_ptr<OrderedToastProcessFrame> weak = weak_from_this();
  UI::OpenMessageBoxOk(_data ? _data->message : std::string(), [weak](Scene::Ui::Result) {
    if (auto self = std::static_pointer_cast<OpenMessageboxOk>(weak.lock())) self->Finish();
  });
}

// ---- SpecialPackageDailyRule ----

std::string SpecialPackageDailyRule::LastShowKey(const std::string& userId) {
  // Both keys end in the user id, so accounts on one device keep separate states. The key text,
  // spelling included, is what is stored; another text would not find saved values.
  return "Zov.PackagePopup.LastShowToday." + userId;
}
std::string SpecialPackageDailyRule::DontShowKey(const std::string& userId) {
  return "Zov.PackagePopup.DonShowToday." + userId;
}

// Tells whether the last showing falls in the period that closes at refreshTime. The showing's
// date is joined with the refresh clock time and moved on 24 hours: shown on day 10, with the
// refresh on day 11 at 05:00, it gives day 11 at 05:00, a match; shown on day 8 it gives day 9, no
// match. The hour of the showing does not count.
bool SpecialPackageDailyRule::InCurrentPeriod(const std::string& userId, const Engine::DateTime& refreshTime,
                                              const Engine::DateTime& utcNow) {
  // With no showing stored yet the current time stands in, so a toggle can take effect before
  // MarkShown has run.
  Engine::DateTime stored = utcNow;
  const std::string key = LastShowKey(userId);
  if (Engine::PlayerPrefs::HasKey(key)) {
    const auto last = Settings::DateFromText(Engine::PlayerPrefs::GetString(key, ""));
    if (!last) return false;  // no showing that can be read: outside the period, so the toggle lapses
    stored = *last;
  }
  try {
    const Engine::DateTime end = Engine::DateTime(stored.Year(), stored.Month(), stored.Day(), refreshTime.Hour(),
                                                  refreshTime.Minute(), refreshTime.Second())
                                     .Add(Engine::TimeSpan::FromHoursWhole(24));
    // Equal to the tick: the rebuilt time has whole seconds, so refreshTime must carry no fraction
    // of a second to match.
    return end.Ticks() == refreshTime.Ticks();
  } catch (const std::out_of_range&) {
    // Near the end of the DateTime range the added day can leave it; such a date counts as outside
    // the period.
    return false;
  }
}

// A key that was never written is not unreadable, so a new user still gets the popup.
bool SpecialPackageDailyRule::HasUnreadableLastShowing(const std::string& userId) {
  const std::string key = LastShowKey(userId);
  return Engine::PlayerPrefs::HasKey(key) && !Settings::DateFromText(Engine::PlayerPrefs::GetString(key, ""));
}

// Both parts are needed: a toggle left at 1 from an earlier period does not hide the popup.
bool SpecialPackageDailyRule::IsHiddenToday(const std::string& userId, const Engine::DateTime& refreshTime,
                                            const Engine::DateTime& utcNow) {
  return InCurrentPeriod(userId, refreshTime, utcNow) && Engine::PlayerPrefs::GetInt(DontShowKey(userId), 0) != 0;
}

// Clears the toggle alone; the last showing stays as stored. Inside the period nothing is written,
// so the player's choice holds.
void SpecialPackageDailyRule::ResetOutdatedToggle(const std::string& userId, const Engine::DateTime& refreshTime,
                                                  const Engine::DateTime& utcNow) {
  if (InCurrentPeriod(userId, refreshTime, utcNow)) return;
  Engine::PlayerPrefs::SetInt(DontShowKey(userId), 0);
  Engine::PlayerPrefs::Save();
}

void SpecialPackageDailyRule::MarkShown(const std::string& userId, const Engine::DateTime& utcNow) {
  // The time must be UTC, like the utcNow that stands in for it in InCurrentPeriod; a local time
  // could fall on another date and miss the match.
  Engine::PlayerPrefs::SetString(LastShowKey(userId), Settings::DateToText(utcNow));
  Engine::PlayerPrefs::Save();
}

void SpecialPackageDailyRule::SetDontShowToday(const std::string& userId, bool dontShow) {
  Engine::PlayerPrefs::SetInt(DontShowKey(userId), dontShow ? 1 : 0);
  Engine::PlayerPrefs::Save();
}

// ---- Registry ----

namespace detail {

template <class TProcess>
void Enter() {
  OrderedToast::RegisterProcess<TProcess>();
}

// A new process class of this file needs its own line here; the alarm processes are entered by
// their own function, called last.
void RegisterBuiltInProcesses() {
  Enter<OpenUiPopupDailyBriefing>();
  Enter<OpenUiPackage>();
  Enter<OpenPopupVIP1SpecialPackage>();
  Enter<OpenPopupBeginnerPay>();
  Enter<OpenUiDailyAttendance>();
  Enter<PlayCommandCenterLevelUp>();
  Enter<PlayCommanderLevelUp>();
  Enter<PlayVIPLevelUp>();
  Enter<PlayFirstKill>();
  Enter<OpenPopupWelcomAlarm>();
  Enter<OpenUiGuildRecommend>();
  Enter<OpenUiVIPExpiration>();
  Enter<OpenUiItemExpiration>();
  Enter<OpenPopupReview>();
  Enter<OpenPopupSpecialPackage>();
  Enter<PlayNotifyEventPersonalReward>();
  Enter<OpenUiPromotion>();
  Enter<NotifyCompletedTimeCapsule>();
  Enter<NotifyMoveSector>();
  Enter<OpenMessageboxOk>();
  Enter<OpenUiPopupSectorAchievementMissionClear>();
  AlarmToast::detail::RegisterAlarmProcesses();
}

}  // namespace detail

}  // namespace Zov::Data::Local::OrderedToast::Process
