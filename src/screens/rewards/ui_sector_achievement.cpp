// The sector achievement page and its log lines.
#include "screens/rewards/ui_sector_achievement.h"

#include "platform/widgets/template_state.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/progress/sector_achievement.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

namespace {

namespace LogX = Zov::Scene::Ui::Extension;
using LogReddot = Zov::Scene::Ui::Content::UiReddot;

// Shows the account's sector achievement logs as a scrolling list, with badges for unread logs and
// waiting rewards and the name of the sector. The page binds three data events: new logs rebuild
// the list, an alarm refreshes only the badges, and server infos fill in the name. Opening draws
// the stored logs at once and asks the server for more if the set is incomplete; going to sleep
// reports the last log index as read. Log lines are clones of one hidden frame that move between a
// visible list and a pool, and each keeps its own copy of its log.
#define ZOV_LOG_FIELD(Class, name) .Field(#name, &Class::name)
// The macro registers a field under the spelling of its member, so renaming a member also renames
// the field. The eight icon sprites come from the shared icon struct and are named by hand.
const bool kSectorAchievementTypes = [] {
  using L = UiFrameSectorAchievementLogItem;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_LOG_FIELD(L, buttonShortcut) ZOV_LOG_FIELD(L, widgetIcon) ZOV_LOG_FIELD(L, labelDateTime)
      ZOV_LOG_FIELD(L, labelDescription) ZOV_LOG_FIELD(L, widgetReward) ZOV_LOG_FIELD(L, reddotIsRead)
      .Field("spriteIconPlanet", &SectorAchievementIcons::spriteIconPlanet)
      .Field("spriteIconNpc", &SectorAchievementIcons::spriteIconNpc)
      .Field("spriteIconPlanetResource", &SectorAchievementIcons::spriteIconPlanetResource)
      .Field("spriteIconEquipSet", &SectorAchievementIcons::spriteIconEquipSet)
      .Field("spriteIconNucleus", &SectorAchievementIcons::spriteIconNucleus)
      .Field("spriteIconRoycloud", &SectorAchievementIcons::spriteIconRoycloud)
      .Field("spriteIconCaptain", &SectorAchievementIcons::spriteIconCaptain)
      .Field("spriteIconGuildBuilding", &SectorAchievementIcons::spriteIconGuildBuilding);
  using P = UiSectorAchievement;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      ZOV_LOG_FIELD(P, buttonMission) ZOV_LOG_FIELD(P, labelMissionButton) ZOV_LOG_FIELD(P, reddotMissionReward)
      ZOV_LOG_FIELD(P, labelTitleLogs) ZOV_LOG_FIELD(P, labelServerName) ZOV_LOG_FIELD(P, widgetLogs)
      ZOV_LOG_FIELD(P, uiscrollviewLogs) ZOV_LOG_FIELD(P, tableLogs) ZOV_LOG_FIELD(P, uiframeLog);
  // The button sits in the surrounding content page, which reaches this page through the message
  // name that UiContentPage defines.
  Engine::Messages::Register<P>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                &P::OnClickContentPageRightTopButton);
  return true;
}();
#undef ZOV_LOG_FIELD

// A part absent from the template is skipped, so callers can pass any reference without testing
// it.
template <class T>
void LogShow(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Shows either a plain dot or nothing; the number passed along is 0 in both cases.
void LogBadge(const Engine::Ref<LogReddot>& badge, bool dot) {
  if (badge) badge->Set(dot ? LogReddot::State::Dot : LogReddot::State::None, 0);
}

// Without alarm data yet, no reward counts as waiting.
bool MissionRewardWaits() {
  auto alarm = Zov::Data::Manager::Mission::SectorAchievementAlarm();
  return alarm && alarm->IsExistMissionReward;
}

}  // namespace

// ---- log line ----

UiFrameSectorAchievementLogItem::UiFrameSectorAchievementLogItem(const UiFrameSectorAchievementLogItem& other)
    : UiFrame(other), SectorAchievementIcons(other), buttonShortcut(other.buttonShortcut), widgetIcon(other.widgetIcon),
      labelDateTime(other.labelDateTime), labelDescription(other.labelDescription), widgetReward(other.widgetReward),
      reddotIsRead(other.reddotIsRead) {}

UiFrameSectorAchievementLogItem::~UiFrameSectorAchievementLogItem() = default;

void UiFrameSectorAchievementLogItem::Awake() {
  UiFrame::Awake();
  (void)kSectorAchievementTypes;
  Engine::Ref<UiFrameSectorAchievementLogItem> self(this);
  // The handler looks up _logData at the moment of the click. One handler set in Awake therefore
  // serves every log that a reused line shows later, and a line without a log ignores the click.
  LogX::SetClickEvent(buttonShortcut, [self] {
    if (self && self->_logData) self->_logData->RunShortCut();
  });
}

Engine::Ref<UiFrameSectorAchievementLogItem> UiFrameSectorAchievementLogItem::SetLog(
    const Zov::Data::Target::SectorAchievementLog& log) {
  // The line keeps its own copy, because the button and later badge refreshes need the log after
  // the caller's reference has ended. It has to be stored before RefreshReddot, which reads it.
  _logData = std::make_shared<Zov::Data::Target::SectorAchievementLog>(log);
  RefreshReddot();
  LogX::SetText(labelDateTime, log.CreateTimeText());
  LogX::SetText(labelDescription, log.Description());
  const bool icon = log.IsShowIcon();
  LogShow(widgetIcon, icon);
  // The mission row is looked up only when the log shows an icon. Otherwise the sprites keep their
  // previous state under the hidden icon widget.
  if (icon) SetSectorAchievementIcon(*this, Zov::Table::Manager::mission_sector_achievement.GetItem(log.MissionId), false);
  // Returns the line itself, so a caller can chain on the result.
  return Engine::Ref<UiFrameSectorAchievementLogItem>(this);
}

// An unread log without a reward shows the dot alone. A log with a reward ready shows the dot, the
// reward mark and the shortcut button, even when already read. A read log with nothing to collect
// shows none of them, and neither does a line without a log.
void UiFrameSectorAchievementLogItem::RefreshReddot() {
  const bool ready = _logData && _logData->IsReadyToReward();
  LogBadge(reddotIsRead, _logData && (!_logData->IsRead() || ready));
  LogShow(widgetReward, ready);
  LogShow(buttonShortcut, ready);
}

void UiFrameSectorAchievementLogItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonShortcut), v(widgetIcon), v(labelDateTime), v(labelDescription), v(widgetReward), v(reddotIsRead);
  // The icon struct is a plain base with no VisitReferences of its own, so its sprites are
  // reported here.
  for (auto* sprite : {&spriteIconPlanet, &spriteIconNpc, &spriteIconPlanetResource, &spriteIconEquipSet,
                       &spriteIconNucleus, &spriteIconRoycloud, &spriteIconCaptain, &spriteIconGuildBuilding}) {
    v(*sprite);
  }
}

// ---- page ----

UiSectorAchievement::UiSectorAchievement(const UiSectorAchievement& other)
    : UiPageForZov(other), buttonMission(other.buttonMission), labelMissionButton(other.labelMissionButton),
      reddotMissionReward(other.reddotMissionReward), labelTitleLogs(other.labelTitleLogs),
      labelServerName(other.labelServerName), widgetLogs(other.widgetLogs), uiscrollviewLogs(other.uiscrollviewLogs),
      tableLogs(other.tableLogs), uiframeLog(other.uiframeLog) {}

UiSectorAchievement::~UiSectorAchievement() = default;

void UiSectorAchievement::InitializePage() {
  UiPageForZov::InitializePage();
  // Repeated initialisation stops here, so the events below are bound once per page instance.
  if (_built) return;
  _built = true;
  // The log frame in the template is the pattern that OnLogs clones, not a line of the list.
  LogShow(uiframeLog, false);
  LogX::SetLocalized(labelTitleLogs, kTextLogs);
  LogX::SetLocalized(labelMissionButton, kTextMissions);
  // Clears any text from the template, since OnOpen takes an empty label to mean that the sector's
  // name is still unknown.
  LogX::SetText(labelServerName, std::string());
  // The mission list at its first group.
  LogX::SetClickEvent(buttonMission, [] {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kMissionsNode), std::string("0"));
  });
  // The three handlers share this reference and test it before calling the page.
  Engine::Ref<UiSectorAchievement> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::TargetSectorAchievementLogs>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::TargetSectorAchievementLogs>& logs) {
        // The logs come from the event itself, and an event without them leaves the list as it is.
        if (self && logs) self->OnLogs(*logs);
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::TargetSectorAchievementAlarm>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::TargetSectorAchievementAlarm>&) {
        // The payload is ignored; OnAlarm reads the current alarm from the mission data instead.
        if (self) self->OnAlarm();
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnServerInfos>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::OnServerInfos>&) {
        // Here too the event is just a signal, and OnServers fetches the list from the field data.
        if (self) self->OnServers();
      },
      EventBind::OpenAndClose);
}

void UiSectorAchievement::OnOpen() {
  UiPageForZov::OnOpen();
  // The title belongs to the surrounding content page; where there is none, the page opens without
  // setting one.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::information;
    auto module = Zov::Data::Manager::Module::GetUnique<Zov::Data::Target::sectorachieveData>();
    data->Title = module ? module->Name() : std::string();
    shell->SetContent(data);
  }
  if (uiscrollviewLogs) uiscrollviewLogs->ResetPosition();
  // Must come before OnLogs: a cleared mark lets this opening ask once for missing logs. Cleared
  // afterwards, it would erase the request just noted and let the next log event repeat it.
  _askedAt.reset();
  // Stored logs are drawn straight away, without waiting for an event.
  if (auto logs = Zov::Data::Manager::Mission::SectorAchievementLogs()) OnLogs(*logs);
  // Kept across openings: the sector's name is asked for once a page.
  Widgets::TemplateState::Keep(labelServerName, Widgets::TemplateState::KeepText);
  // Once OnServers has filled the name, later openings find it in the label and send no request.
  if (!labelServerName || labelServerName->text().empty()) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GalaxyInfoList>(), LockType::None);
  }
}

void UiSectorAchievement::OnClose() { UiPageForZov::OnClose(); }

// The read position is sent when the page goes to sleep, not while the logs are being looked at.
// Nothing is sent while the application quits, nor when no logs are stored or all are already
// read.
void UiSectorAchievement::OnSleep() {
  UiPageForZov::OnSleep();
  if (_isApplicationQuit) return;
  auto logs = Zov::Data::Manager::Mission::SectorAchievementLogs();
  if (!logs || logs->IsReadAllLog()) return;
  // One index covers the whole list, so the logs are not reported one by one.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SetSectorAchievementLogIndex>(logs->LastLogIndex),
                               LockType::Delayed);
}

void UiSectorAchievement::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

// Called for both logs and alarms; it reads the alarm afresh each time and keeps no state.
void UiSectorAchievement::RefreshMissionBadge() { LogBadge(reddotMissionReward, MissionRewardWaits()); }

void UiSectorAchievement::OnLogs(const Zov::Data::Target::TargetSectorAchievementLogs& logs) {
  RefreshMissionBadge();
  // All visible lines go back to the pool first, so the list is rebuilt from scratch and no line
  // keeps a place from the previous order.
  for (auto& cell : _visibleItems) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    // Moves the parked line out from under the table, so the table is left with the lines handed
    // out below.
    if (widgetLogs) cell->transform()->SetParent(widgetLogs->transform(), false);
    _poolItems.push_back(cell);
  }
  _visibleItems.clear();
  // Sorts pointers, so neither the logs nor their stored order are touched. They point into the
  // argument and are used only within this call; SetLog makes the lasting copy.
  std::vector<const Zov::Data::Target::SectorAchievementLog*> ordered;
  for (const auto& log : logs.Logs) ordered.push_back(&log);
  // Newest first; of one moment, the higher log id first.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
    // Logs given as time 50 id 7, time 50 id 9 and time 60 id 2 come out as id 2, id 9, id 7.
    if (a->CreateTime != b->CreateTime) return a->CreateTime > b->CreateTime;
    return a->LogId > b->LogId;
  });
  for (const auto* log : ordered) {
    Engine::Ref<UiFrameSectorAchievementLogItem> cell;
    // Takes lines from the end of the pool and discards empty references until a usable one turns
    // up.
    while (!cell && !_poolItems.empty()) {
      cell = _poolItems.back();
      _poolItems.pop_back();
    }
    // A new line is cloned only when the pool has run dry, so the number of lines follows the
    // longest list shown.
    if (!cell && uiframeLog) {
      cell = Engine::Instantiate(uiframeLog->sceneObject())->GetComponent<UiFrameSectorAchievementLogItem>();
    }
    // With no pooled line and no pattern to clone, the log is left out and the loop goes on.
    if (!cell) continue;
    _visibleItems.push_back(cell);
    if (tableLogs) {
      cell->transform()->SetParent(tableLogs->transform(), false);
      // The line has just changed parent and may come from an earlier position, so its place and
      // scale are reset before the table lays it out.
      cell->transform()->localPosition(Engine::Vector3{0, 0, 0});
      cell->transform()->localScale(Engine::Vector3{1, 1, 1});
    }
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->SetLog(*log);
  }
  // Runs after the loop, so the table arranges the complete set once.
  if (tableLogs) tableLogs->Reposition();
  if (logs.IsReceiveAllLog()) return;
  // Ask for the missing logs once an opening, then again only after a change
  // that moved the indices: an answer that brought new logs, or a server that
  // has more. An answer that raises nothing is not asked again.
  if (_askedAt && logs.LastLogIndex <= _askedAt->first && logs.CurrentLogIndex <= _askedAt->second) return;
  // Noted before sending, so a log event that follows is compared with the state in which the
  // request was made.
  _askedAt = std::make_pair(logs.LastLogIndex, logs.CurrentLogIndex);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GetSectorAchievementLogList>(),
                               LockType::Delayed);
}

void UiSectorAchievement::OnAlarm() {
  RefreshMissionBadge();
  // Pooled lines are passed over, because SetLog refreshes their badges when they are used again.
  // The order and texts of the list stay as they are.
  for (const auto& cell : _visibleItems) {
    if (cell) cell->RefreshReddot();
  }
}

void UiSectorAchievement::OnServers() {
  auto servers = Zov::Data::Manager::Field::ServerInfos();
  auto account = Zov::Data::Manager::Common::Account();
  // Either part may still be missing; the label then stays empty, and a later event or opening
  // tries again.
  if (!servers || !account) return;
  for (const auto& server : *servers) {
    // Only the account's own server is shown: a server named Alpha with id 12 gives "Alpha #12".
    // If none matches, the label is left unchanged.
    if (server.server_id != account->server_id) continue;
    // The sector's name is what its consul typed: shown as text.
    LogX::SetText(labelServerName,
                  Zov::Text::Format("{0} #{1}", Widgets::EscapeMarkup(server.server_name), server.server_id));
    return;
  }
}

void UiSectorAchievement::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonMission), v(labelMissionButton), v(reddotMissionReward), v(labelTitleLogs), v(labelServerName);
  v(widgetLogs), v(uiscrollviewLogs), v(tableLogs), v(uiframeLog);
  // Lines in the pool are still owned by the page and wait for reuse, so they are reported as well
  // as the visible ones.
  for (auto& c : _visibleItems) v(c);
  for (auto& c : _poolItems) v(c);
}

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
