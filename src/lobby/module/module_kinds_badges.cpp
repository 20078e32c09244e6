// The main badges of the small module kinds and the data they follow to
// show them again: crafting, embassy, exchange, the fund centre, the market,
// the captain tower, the adventure gate and the sector archive.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "core/time/feature_timers.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/store_targets.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/state/progress/sector_achievement.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/categories/store.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "lobby/module/module_kinds.h"

namespace Zov::Scene::Lobby::Module {

namespace {
namespace BadgeTargets = Zov::Data::Target;
using Zov::Data::ETaskType;
using BadgeEtc = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIcon::EtcType;

// A bound record that the player may use now.
bool BadgeIsInteractable(const std::shared_ptr<BadgeTargets::ModuleData>& data) {
  // A null record counts as not usable, so callers can pass moduleData() straight in and fall back
  // to the icon they were given.
  return data && data->IsInteractable();
}

}  // namespace

// Named, not file-local: the kinds' watch records, which have linkage, hold it.
namespace ModuleKindsBadgesWatch {
// Follows one target of the store while subscribed.
template <class TTarget>
struct BadgeWatchOf {
  // Kept for the life of the watch, because the removal has to name the same callback that was
  // registered.
  Zov::Data::Callback<TTarget> callback;
  // Tells whether the callback is registered right now. Add and Remove both test it, so calling
  // either twice in a row changes nothing the second time.
  bool subscribed = false;
  template <class F>
  void Add(F&& onChange) {
    // Built on the first Add only. After a Remove, the next Add registers this same callback again
    // and ignores the handler it is passed, so a caller must pass an equivalent handler each time.
    if (!callback) callback = Zov::Data::MakeCallback<TTarget>(std::forward<F>(onChange));
    if (subscribed) return;
    Zov::Data::Manager::AddOnChangeTargetDataCallback<TTarget>(callback);
    subscribed = true;
  }
  void Remove() {
    // Makes the removal harmless when nothing was added or Clear already ran, which lets the
    // destructors repeat it without asking.
    if (!subscribed) return;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<TTarget>(callback);
    subscribed = false;
  }
};
}  // namespace ModuleKindsBadgesWatch
using ModuleKindsBadgesWatch::BadgeWatchOf;

// ---- modules built by levels ----

Engine::Ref<LobbyModule::BaseStateIcon> ModuleCrafting::OnOpenMainState(const Engine::Ref<BaseStateIcon>&) {
  // The icon passed in is dropped here, unlike in the other kinds. An empty result for the
  // crafting task falls through to the upgrade task, and whatever that yields is returned, even if
  // empty.
  if (auto icon = OpenTaskState(0, ETaskType::crafting)) return icon;
  return OpenTaskState(0, ETaskType::upgrade);
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleEmbassy::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  const auto& data = moduleData();
  // A running upgrade keeps the icon already chosen, so the help badge cannot cover it. The
  // guild's requests are looked up only after this and the construction test have passed.
  if (Zov::Data::Manager::Task::Get(ModuleId(), ETaskType::upgrade)) return opened;
  if (!data || !data->IsConstructed()) return opened;
  auto supports = Zov::Data::Manager::Guild::GuildSupport();
  if (!supports || !supports->HasSupport()) return opened;
  return OpenEtcState(0, BadgeEtc::guild_support_requested);
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleExchange::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  // The cast gives null both for a missing record and for one of another type, so the next line
  // covers the two cases together.
  auto exchange = std::dynamic_pointer_cast<BadgeTargets::ExchangeData>(moduleData());
  if (!exchange || exchange->free_count <= 0) return opened;
  if (auto upgrade = Zov::Data::Manager::Task::Get(ModuleId(), ETaskType::upgrade)) {
    auto timer = upgrade->TaskTimer();
    // Without a timer the remaining time counts as 0, which is treated like an upgrade about to
    // end.
    const double remain = timer ? timer->RemainSeconds() : 0.0;
    // The bound is inclusive: if the free time were 300 seconds, an upgrade with 300 left would
    // keep its own icon, while one with 301 left would go on to the guild test.
    if (remain <= static_cast<double>(Zov::Data::Helper::CalcConstructFreeTime())) return opened;
    // Outside a guild the missing help id does not matter, and the exchange badge may show over
    // the running upgrade.
    if (Zov::Data::Manager::Guild::IsGuildJoined() && !upgrade->HasSupportId()) return opened;
  }
  return OpenEtcState(0, BadgeEtc::free_exchange);
}

// ---- the fund centre ----

struct ModuleFundcenter::Watch {
  // Each target has its own watch, so one can be added or removed without touching the others.
  BadgeWatchOf<BadgeTargets::OnFundCenterBankList> bankList;
  BadgeWatchOf<BadgeTargets::OnFundCenterMenu> menu;
  BadgeWatchOf<BadgeTargets::OnFundCenterReward> reward;
};

ModuleFundcenter::ModuleFundcenter() : _watch(std::make_unique<Watch>()) {}
// The watch is not copied, since a unique_ptr cannot be. The copy starts unsubscribed and follows
// nothing until its own Initalize runs.
ModuleFundcenter::ModuleFundcenter(const ModuleFundcenter& other)
    : ModuleFixFake(other), _watch(std::make_unique<Watch>()) {}
// Defined here because Watch is complete only in this file, which the unique_ptr needs to delete
// it. Unsubscribing also covers an object destroyed without a Clear before it.
ModuleFundcenter::~ModuleFundcenter() {
  _watch->bankList.Remove();
  _watch->menu.Remove();
  _watch->reward.Remove();
}

void ModuleFundcenter::Initalize(const std::string& moduleId) {
  ModuleFixFake::Initalize(moduleId);
  Engine::Ref<ModuleFundcenter> self(this);
  // The handler keeps its own reference and tests it before use. It ignores the changed data,
  // because the badge is worked out afresh from the store.
  _watch->bankList.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
  _watch->menu.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
  _watch->reward.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
}

void ModuleFundcenter::Clear() {
  _watch->bankList.Remove();
  _watch->menu.Remove();
  _watch->reward.Remove();
  ModuleFixFake::Clear();
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleFundcenter::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  if (!BadgeIsInteractable(moduleData())) return opened;
  const Zov::Table::event_baseTableItem* chosen = nullptr;
  auto rewardable = Zov::Data::Manager::FundCenter::Rewardable();
  if (rewardable && rewardable->EventIds) {
    for (int32_t id : *rewardable->EventIds) {
      const auto* row = Zov::Table::Manager::event_base.GetItem(id);
      // Ids without a table row are skipped. The strict comparison keeps the earlier id on a tie:
      // with fund orders 30, 10 and 10, the second event is chosen.
      if (row && (!chosen || row->SORT_FUND < chosen->SORT_FUND)) chosen = row;
    }
  }
  if (!chosen) {
    auto menu = Zov::Data::Manager::FundCenter::Menu();
    // Reached only when no waiting reward had a table row. An id of 0 means there is no default
    // event, and an id missing from the table leaves the choice null for the test below.
    if (menu && menu->DefaultShowEventId != 0) chosen = Zov::Table::Manager::event_base.GetItem(menu->DefaultShowEventId);
  }
  if (!chosen) return opened;
  // The badge is keyed by the event's id as text, and takes its icon and shortcut from the same
  // row, so the picture and the target of the tap belong to one event.
  return OpenStateDefault(0, std::to_string(chosen->KEY), chosen->ICON_MENU, chosen->UI_SHORTCUT, nullptr);
}

// ---- the market ----

struct ModuleMarket::Watch {
  BadgeWatchOf<BadgeTargets::TimeBoxListData> timeBoxes;
  Rx::Disposable _cancelables;
};

ModuleMarket::ModuleMarket() : _watch(std::make_unique<Watch>()) {}
ModuleMarket::ModuleMarket(const ModuleMarket& other) : ModuleFixFake(other), _watch(std::make_unique<Watch>()) {}
ModuleMarket::~ModuleMarket() {
  _watch->_cancelables.Dispose();
  _watch->timeBoxes.Remove();
}

void ModuleMarket::Initalize(const std::string& moduleId) {
  Engine::Ref<ModuleMarket> self(this);
  _watch->timeBoxes.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
  OpenStateIcon();
  // Only the capsule that ends first is followed; later ones come with the
  // time-box notices.
  _watch->_cancelables.Dispose();
  // The old subscription is dropped before a new timer is picked, so repeated calls do not pile up
  // handlers. With no timer running, the empty value stays.
  _watch->_cancelables = Rx::Disposable();
  Vantel::Utility::ITimerPtr first;
  for (const auto& [slot, timer] : Zov::TimeCapsuleTimer::Instance()->All()) {
    // Finds the smallest remaining time in one pass, skipping null timers. With 90, 40 and 70
    // seconds left, the timer with 40 is followed.
    if (timer && (!first || timer->RemainSeconds() < first->RemainSeconds())) first = timer;
  }
  if (first) {
    _watch->_cancelables = first->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->OpenStateIcon();
    });
  }
  ModuleFixFake::Initalize(moduleId);
}

void ModuleMarket::Clear() {
  _watch->_cancelables.Dispose();
  _watch->_cancelables = Rx::Disposable();
  _watch->timeBoxes.Remove();
  ModuleFixFake::Clear();
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleMarket::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  if (!BadgeIsInteractable(moduleData())) return opened;
  bool anyActive = false;
  bool anyComplete = false;
  if (auto boxes = Zov::Data::Manager::Store::TimeBoxListData()) {
    for (const auto& box : boxes->Slots()) {
      // Only a box not yet gained and with an original end time counts. The others affect neither
      // flag, so a list made up of them shows no capsule badge.
      if (box.gained != 0 || box.time_box_origin_end == 0) continue;
      anyActive = true;
      // Compared in seconds: a server time past the date range cannot throw here.
      if (box.gained != 1 && static_cast<double>(box.time_box_end) <= Vantel::Utility::Timer::SynchronizedSecond()) {
        anyComplete = true;
      }
    }
  }
  // A complete box has set the active flag too, so this test must come before the one for active
  // boxes, or the finished state would never show.
  if (anyComplete) return OpenEtcState(0, BadgeEtc::time_capsule_complete);
  auto events = Zov::Data::Manager::Event::EventCenter();
  if (events && events->GetState(23) == BadgeTargets::EveneCenter::State::Ing) {
    return OpenEtcState(0, BadgeEtc::vip_store_opened);
  }
  if (anyActive) return OpenEtcState(0, BadgeEtc::time_capsule_event);
  return opened;
}

// ---- the captain tower ----

struct ModuleMotherTower::Watch {
  BadgeWatchOf<BadgeTargets::DataHero::HeroList> heroes;
  BadgeWatchOf<BadgeTargets::Gacha> gacha;
  BadgeWatchOf<BadgeTargets::DataHero::HeroNewUpgradableSkillData> skills;
  // The free recruitment's cool-down end, followed for the object's life.
  Rx::Disposable freeTicketEnd;
};

ModuleMotherTower::ModuleMotherTower() : _watch(std::make_unique<Watch>()) {}
ModuleMotherTower::ModuleMotherTower(const ModuleMotherTower& other)
    : ModuleFixFake(other), _watch(std::make_unique<Watch>()) {}
ModuleMotherTower::~ModuleMotherTower() {
  _watch->freeTicketEnd.Dispose();
  _watch->heroes.Remove();
  _watch->gacha.Remove();
  _watch->skills.Remove();
}

void ModuleMotherTower::Initalize(const std::string& moduleId) {
  ModuleFixFake::Initalize(moduleId);
  Engine::Ref<ModuleMotherTower> self(this);
  _watch->heroes.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
  _watch->gacha.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
  _watch->skills.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
}

void ModuleMotherTower::Clear() {
  _watch->heroes.Remove();
  _watch->gacha.Remove();
  _watch->skills.Remove();
  ModuleFixFake::Clear();
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleMotherTower::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  if (!BadgeIsInteractable(moduleData())) return opened;
  auto gacha = Zov::Data::Manager::Common::Gacha();
  // A free count alone is not enough, as the cool-down may still be running. In that case the end
  // is watched and the checks go on, so a promotion or skill badge can show meanwhile.
  if (gacha && gacha->GachaFreeCount > 0) {
    auto timer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::CaptainFreeTicket);
    // A missing timer is read as no cool-down, the same as one that has stopped.
    if (!timer || !timer->IsWorking()) return OpenEtcState(0, BadgeEtc::free_recruitment);
    // One watch at a time: a second evaluation must not stack another.
    _watch->freeTicketEnd.Dispose();
    Engine::Ref<ModuleMotherTower> self(this);
    // Working out the badge also sets up its next refresh here: when the cool-down ends, the icon
    // is opened again and this method can take the free recruitment branch.
    _watch->freeTicketEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->OpenStateIcon();
    });
  }
  auto heroes = Zov::Data::Manager::Common::HeroList();
  if (heroes && heroes->IsUpgradableAnyHero()) return OpenEtcState(0, BadgeEtc::starup_available);
  auto skills = Zov::Data::Manager::Common::HeroNewUpgradableSkill();
  if (skills && skills->IsNew) return OpenEtcState(0, BadgeEtc::hero_skillup_available);
  return opened;
}

// ---- the adventure gate ----

Engine::Ref<LobbyModule::BaseStateIcon> ModuleAdventureGate::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  if (!BadgeIsInteractable(moduleData())) return opened;
  // Any configured value other than exactly 1 counts as closed and keeps the given icon.
  if (Zov::Table::Manager::game_config.GetInt("CBT_ADVENTUREGATE_OPEN") != 1) return opened;
  auto events = Zov::Data::Manager::Event::EventCenter();
  // The states are combined as bits, so one query matches events in either of them.
  constexpr int32_t kRunningOrComing = BadgeTargets::EveneCenter::State::Ing | BadgeTargets::EveneCenter::State::Soon;
  const auto view = static_cast<int32_t>(Zov::Data::Manager::Event::View::ExplorationGate);
  if (!events || events->GetEventsByViewAndState(view, kRunningOrComing).empty()) return opened;
  return OpenEtcState(0, BadgeEtc::adventure_gate_event);
}

// ---- the sector archive ----

struct ModuleSectorAchieve::Watch {
  BadgeWatchOf<BadgeTargets::TargetSectorAchievementAlarm> alarm;
  Zov::Data::Callback<BadgeTargets::ModuleData> commandCenter;
  // Names the module the callback is registered on. Empty means not registered, and both removal
  // paths test for that.
  std::string commandCenterId;
};

ModuleSectorAchieve::ModuleSectorAchieve() : _watch(std::make_unique<Watch>()) {}
ModuleSectorAchieve::ModuleSectorAchieve(const ModuleSectorAchieve& other)
    : ModuleFixFake(other), _watch(std::make_unique<Watch>()) {}
ModuleSectorAchieve::~ModuleSectorAchieve() {
  _watch->alarm.Remove();
  // The id is left as it is, since the watch goes away with the object; Clear has to reset it
  // because the object may be initialized again.
  if (!_watch->commandCenterId.empty()) {
    Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->commandCenterId, _watch->commandCenter);
  }
}

void ModuleSectorAchieve::Initalize(const std::string& moduleId) {
  ModuleFixFake::Initalize(moduleId);
  Engine::Ref<ModuleSectorAchieve> self(this);
  _watch->alarm.Add([self](const auto&) {
    if (self) self->OpenStateIcon();
  });
  if (!_watch->commandCenter) {
    // Its opening follows the command centre's level.
    _watch->commandCenter = Zov::Data::MakeCallback<BadgeTargets::ModuleData>(
        [self](const std::shared_ptr<BadgeTargets::ModuleData>& changed) {
          // Refreshes the whole module rather than just the badge, since the command centre's
          // level can change whether the module is open. Records of other types are ignored.
          if (self && changed && changed->ModuleType() == Zov::Data::EModuleType::commandcenter) self->RefreshModule();
        });
  }
  // Already registered, so a repeated Initalize does not add the callback a second time.
  if (!_watch->commandCenterId.empty()) return;
  // If the command centre is not in the store yet, the id stays empty and a later Initalize tries
  // again.
  if (auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter)) {
    _watch->commandCenterId = center->ModuleId();
    Zov::Data::Manager::Module::AddOnChangeCallback(_watch->commandCenterId, _watch->commandCenter);
  }
}

void ModuleSectorAchieve::Clear() {
  _watch->alarm.Remove();
  if (!_watch->commandCenterId.empty()) {
    Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->commandCenterId, _watch->commandCenter);
    // Without this reset the next Initalize would take the callback for registered and return
    // before adding it.
    _watch->commandCenterId.clear();
  }
  ModuleFixFake::Clear();
}

Engine::Ref<LobbyModule::BaseStateIcon> ModuleSectorAchieve::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  if (!BadgeIsInteractable(moduleData())) return opened;
  auto alarm = Zov::Data::Manager::Mission::SectorAchievementAlarm();
  // Either sign is enough: no unread logs but a reward waiting still shows the badge, and so does
  // one unread log without a reward.
  if (!alarm || (alarm->UnreadLogCount() <= 0 && !alarm->IsExistMissionReward)) return opened;
  return OpenEtcState(0, BadgeEtc::sector_archive);
}

}  // namespace Zov::Scene::Lobby::Module
