/*
 * Fills function slots that lower layers own, so that code below the store can read and post store
 * state without depending on it. Most slots are lambdas that look up the held target when called
 * and fall back to a neutral value (zero, empty, false or null) when nothing is held.
 * InstallStoreHooks first sets the formulas, then the state, chat and local slots, then the record
 * context and the table manager's hooks, and ends with the settings and chat installers. The
 * lambdas capture nothing, so a later reset of the store's targets leaves no stale pointer in
 * them.
 */
#include "data/store/store_hooks.h"

#include <memory>
#include <optional>
#include <string>

#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/store/account_state.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/local/chat_param.h"
#include "data/store/categories/guild.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/radar_data.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/field.h"
#include "data/store/categories/meta.h"
#include "data/store/categories/mission.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/categories/vip.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_toast.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "core/time/timer.h"
#include "data/store/manager.h"
#include "data/store/local/chat_hooks.h"
#include "data/store/settings/settings_hooks.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/store.h"
#include "data/state/commander/store_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/commander_targets.h"

namespace Zov::Data::detail {

namespace {

// Points the state layer and the table services at the store's formulas, so that a figure worked
// out below the store comes from the same code as one worked out in it. Called only from
// InstallStoreHooks.
void InstallStateFormulas() {
  StateSeamsOf().CalculateResearchResource = [](EResourceType type, int64_t amount) -> int64_t {
    return Formula::Laboratory::CalculateResearchResource(type, amount);
  };
  StateSeamsOf().CalculateMaxStorage = [](EResourceType type, int32_t baseMax) -> int64_t {
    return Formula::Mine::CalculateMaxStorage(type, baseMax);
  };
  StateSeamsOf().CalcConstructFreeTime = [] { return static_cast<double>(Helper::CalcConstructFreeTime()); };
  // The tables' upgrade costs reduce with the store's one formula.
  Table::TableServices().calcConstructResource = [](int32_t amount, float reduction) {
    return Helper::CalcConstructResource(amount, reduction);
  };
  // The enemy tables' fleet estimates.
  Table::TableServices().calculateBattlePower = [](const std::map<int32_t, int32_t>& ships) {
    // The formula takes a pointer, and this one refers to the caller's map, so it is good only for
    // the length of the call.
    return Formula::Field::CalculateBattlePower(&ships);
  };
  Table::TableServices().calcOtherFleetBattlePoint = [](const std::map<int32_t, int32_t>& ships,
                                                        std::string_view mainCaptainKey, std::string_view subCaptainKey,
                                                        int32_t targetType) {
    // The keys arrive as views, which need not end in a null character, so each is copied into its
    // own string before it is passed on.
    return Formula::Field::CalcOtherFleetBattlePoint(ships, std::string(mainCaptainKey), std::string(subCaptainKey),
                                                     targetType);
  };
}

}  // namespace

// Each assignment replaces what the slot held, so a second run puts the same lambdas back instead
// of adding to them.
void InstallStoreHooks() {
  InstallStateFormulas();
  StateSeamsOf().UpdateSourceData = [](const std::vector<std::shared_ptr<ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  };

  // An id with no held module answers EModuleType::none, so callers need no separate test for a
  // missing module.
  StateSeamsOf().ModuleTypeOf = [](const std::string& moduleId) {
    const auto module = Manager::Module::Get(moduleId);
    return module ? module->ModuleType() : EModuleType::none;
  };
  StateSeamsOf().GetModule = [](const std::string& moduleId) { return Manager::Module::Get(moduleId); };
  StateSeamsOf().Technology = [] { return Manager::Common::Technology(); };
  // Total of one resource, or 0 while no resources target is held. A caller cannot tell that from
  // a real balance of zero.
  StateSeamsOf().ResourceQuantity = [](EResourceType type) -> int64_t {
    const auto resources = Manager::Common::Resources();
    return resources ? resources->GetTotal(type) : 0;
  };
  StateSeamsOf().ItemCountInInventory = [](int32_t itemKey) -> int64_t {
    return Manager::Common::GetItemCountInInventory(itemKey);
  };
  // Hands the held workbenches back to their own setter. No new data comes in; the call is made
  // for what the setter does besides storing.
  StateSeamsOf().AnnounceWorkbenchs = [] { Manager::Task::SetWorkbenchs(Manager::Task::Workbenchs()); };
  StateSeamsOf().ApproachInfo = [] { return Manager::Common::ApproachInfo(); };
  StateSeamsOf().CurrentMissions = [] { return Manager::Mission::Missions(); };
  StateSeamsOf().CurrentEventAlarm = [] { return Manager::Common::EventAlarm(); };
  StateSeamsOf().CurrentEventCenter = [] { return Manager::Event::EventCenter(); };
  StateSeamsOf().ItemCount = [](int64_t itemId) { return Manager::Common::GetItemCountInInventory(itemId); };
  // False without an alarm target as well as for a mission the alarm does not count as rewardable.
  StateSeamsOf().IsRewardableSectorMission = [](int32_t missionId) {
    const auto alarm = Manager::Mission::SectorAchievementAlarm();
    return alarm && alarm->IsRewardableMission(missionId);
  };
  // Null has two sources here: no board is held, or the board has no such record. The return type
  // is spelled out so that callers get a pointer to a const record.
  StateSeamsOf().GuildBattleInfo = []() -> std::shared_ptr<const Source::Packet::GuildBattleInfo> {
    const auto board = Manager::Guild::GuildBattleInfo();
    return board ? board->Last<Source::Packet::GuildBattleInfo>() : nullptr;
  };
  StateSeamsOf().GuildResearchState = []() -> std::shared_ptr<const Source::Packet::GuildResearchState> {
    const auto research = Manager::Guild::GuildResearchState();
    return research ? research->Last<Source::Packet::GuildResearchState>() : nullptr;
  };
  StateSeamsOf().CashGold = [] {
    const auto cash = Manager::Common::Cash();
    return cash ? cash->gold : int64_t{0};
  };
  // An empty string means that no module of this type is held. ModuleTaskTypes below accepts that
  // empty id and answers with an empty list.
  StateSeamsOf().UniqueModuleId = [](EModuleType type) {
    const auto module = Manager::Module::GetUnique(type);
    return module ? module->ModuleId() : std::string();
  };
  StateSeamsOf().MapEntities = [] { return Manager::Field::Entities(); };
  // Returns a copy of the map, so the caller may keep or change it without touching the held
  // target.
  StateSeamsOf().HeldShelterShips = [] {
    const auto shelter = Manager::Common::ShelterShips();
    return shelter ? shelter->ships : std::map<int32_t, int32_t>{};
  };
  StateSeamsOf().UniqueModuleLevel = [](EModuleType type) {
    const auto module = Manager::Module::GetUnique(type);
    return module ? module->Level() : 0;
  };

  // The resource narrows the list only for mines. A mine type with EResourceType::none gives the
  // levels of all mines, and for another type the resource is ignored. The result has one entry
  // per module, so two mines at levels 3 and 5 give two numbers, not a sum.
  StateSeamsOf().ModuleLevels = [](EModuleType type, EResourceType resource) {
    std::vector<int32_t> levels;
    if (type == EModuleType::mine && resource != EResourceType::none) {
      for (const auto& mine : Manager::Module::GetAll(resource)) levels.push_back(mine->Level());
    } else {
      for (const auto& module : Manager::Module::GetAll(type)) levels.push_back(module->Level());
    }
    return levels;
  };
  // Read without the category's shared result list: a caller may be walking
  // that list while it asks a module about itself.
  StateSeamsOf().ModuleTaskTypes = [](const std::string& moduleId) {
    std::vector<ETaskType> types;
    // Without this return, an empty id would match every registered task whose BindModuleId is
    // empty too.
    if (moduleId.empty()) return types;
    if (const auto benches = Manager::Task::Workbenchs()) {
      if (const auto slot = benches->GetSlot(moduleId)) types.push_back(slot->TaskType());
    }
    // The workbench slot's type, if there is one, stays first, and the registered tasks follow in
    // the order of their ids. Equal types are not merged, so a module bound to two tasks of one
    // type lists it twice. Ids that give no target are passed over.
    for (const std::string& id : Manager::Task::ResisteredTaskIds()) {
      const auto task = Manager::GetTargetData<Target::DataTaskBase>(id);
      if (task && task->BindModuleId() == moduleId) types.push_back(task->TaskType());
    }
    return types;
  };

  // The chat state's sender facts.
  Target::DataChat::Seams().LocalSender = [] {
    Target::DataChat::ChatSeams::Sender sender;
    // Must come before the guild part, which finds the player's own member entry by this account
    // id.
    if (const auto account = Manager::Common::Account()) sender.accountID = account->account_id;
    // The guild's marks only while the player is in a guild.
    if (Source::Packet::RecordContext::MyGuildId() > 0) {
      if (const auto guild = Manager::Guild::GuildData()) sender.guildShortName = guild->short_name;
      if (const auto members = Manager::Guild::GuildMemberList()) {
        if (const auto me = members->GetGuildMemeber(sender.accountID)) sender.guildPosition = me->guild_position;
      }
    }
    if (const auto profile = Manager::Common::AccountProfile()) sender.profileImage = profile->ProfileURLOrCharacter();
    sender.senderName = Manager::Commander::Nickname();
    sender.VIP = Manager::VIP::Grade();
    return sender;
  };

  // What the VIP targets ask of their category and of the ordered popups.
  StateSeamsOf().VipGrade = [] { return Manager::VIP::Grade(); };
  StateSeamsOf().MyGuildRank = [] {
    const auto guild = Manager::Guild::MyGuild();
    return guild ? guild->guild_rank : 0;
  };
  StateSeamsOf().MyGuildName = [] {
    const auto guild = Manager::Guild::GuildData();
    // The conditional makes a temporary shared pointer, and binding it to a const reference keeps
    // it alive until the lambda returns. The name is then copied out.
    const auto& record = guild ? guild->Last<Source::Packet::Guild>() : nullptr;
    return record ? record->name : std::string();
  };
  StateSeamsOf().IsGuildSupportAvailable = [] { return Manager::Guild::IsGuildSupportAvailable(); };
  StateSeamsOf().MyServerId = []() -> int64_t {
    const auto account = Manager::Common::Account();
    return account ? account->server_id : 0;
  };
  // Only drops the cached ability values of the held buff; the buff itself stays in place.
  StateSeamsOf().ClearVipBuffAbilityCache = [] {
    if (const auto buff = Manager::VIP::Buff()) IAbilityContainerExtension::ClearCachedAbilityValue(buff.get());
  };
  // What the captains read of the held lists.
  StateSeamsOf().HeroList = [] { return Manager::Common::HeroList(); };
  StateSeamsOf().HeroInventory = [] { return Manager::Common::HeroInventory(); };
  StateSeamsOf().SectorAchievementHistory = [] { return Manager::Mission::SectorAchievementHistory(); };
  StateSeamsOf().InventoryItemCount = [](int64_t id) { return Manager::Common::GetItemCountInInventory(id); };
  StateSeamsOf().CommanderLevel = [] { return Manager::Commander::Level(); };
  StateSeamsOf().GachaFreeCount = [] {
    const auto gacha = Manager::Common::Gacha();
    return gacha ? gacha->GachaFreeCount : 0;
  };
  // Hero list and commander equipment each have their own cache and are tested apart, so one that
  // is not held yet does not stop the other from being cleared.
  StateSeamsOf().ClearEquipmentAbilityCaches = [] {
    if (const auto heroes = Manager::Common::HeroList()) IAbilityContainerExtension::ClearCachedAbilityValue(heroes.get());
    if (const auto equipment = Manager::Commander::CommanderEquipment()) {
      IAbilityContainerExtension::ClearCachedAbilityValue(equipment.get());
    }
  };
  // A discount timer of a store target the store has replaced (a reset)
  // must not announce the target that replaced it.
  StateSeamsOf().AnnounceStoreInventory = [](const Target::StoreInventory& target) {
    const auto held = Manager::Store::Inventory();
    // Compares addresses, not contents: a new target with equal values still counts as another
    // one. For example, a timer started on target A finds B held after a reset, gets false, and
    // nothing is posted. True tells the caller that the held target went through the setter.
    if (held.get() != &target) return false;
    Manager::Store::Inventory(held);
    return true;
  };
  StateSeamsOf().AnnounceStoreBuff = [](const Target::StoreBuff& target) {
    const auto held = Manager::Store::Buff();
    // The same identity test as for the inventory, made on its own because the buff can be
    // replaced separately.
    if (held.get() != &target) return false;
    Manager::Store::Buff(held);
    return true;
  };
  // Null means either that no inventory is held or that GetItem found nothing for the id.
  StateSeamsOf().InventoryItem = [](int64_t id) -> std::shared_ptr<Target::Item> {
    const auto inventory = Manager::Common::Inventory();
    return inventory ? inventory->GetItem(id) : nullptr;
  };
  StateSeamsOf().StationBuffByItem = [](int32_t itemKey) -> std::shared_ptr<Target::StationBuff> {
    const auto buffs = Manager::Common::StationBuff();
    return buffs ? buffs->GetByItemId(itemKey) : nullptr;
  };
  auto& local = Local::LocalSeamsOf();
  local.VipIsActive = [] { return Manager::VIP::IsActive(); };
  local.VipEndTime = [] { return Manager::VIP::EndTime(); };
  local.LastVipExpirationAlarmTime = [] { return Manager::VIP::LastVipExpirationAlarmTime(); };
  StateSeamsOf().AddOrderedProcess = [](const std::string& process) {
    // A name for which CreateProcess returns null is dropped here without an error, so AddProcess
    // never receives null.
    if (auto made = Local::OrderedToast::OrderedToast::CreateProcess(process)) {
      Local::OrderedToast::OrderedToast::AddProcess(made, true);
    }
  };

  // Starts from a copy of the current providers, so those not assigned below keep their value. The
  // changes take effect only when Install receives the whole set, so a provider added here must be
  // assigned before that call.
  Source::Packet::RecordContext::Providers context = Source::Packet::RecordContext::Current();
  context.SynchronizedSecond = [] { return Vantel::Utility::Timer::SynchronizedSecond(); };
  context.MyAccountId = [] {
    const auto account = Manager::Common::Account();
    return account ? account->account_id : std::string();
  };
  // 0 stands for no guild, in line with LocalSender above, which fills the guild marks only for an
  // id greater than 0.
  context.MyGuildId = [] {
    const auto guild = Manager::Guild::MyGuild();
    return guild ? guild->guild_id : 0;
  };
  context.MyServerId = [] {
    const auto account = Manager::Common::Account();
    return account ? account->server_id : int64_t{0};
  };
  // A live sector-achievement notice keeps the read mark the log holds.
  context.LastReadSectorAchievementLogIndex = [] {
    // Without a held log the read mark is 0.
    const auto logs = Manager::Mission::SectorAchievementLogs();
    return logs ? logs->LastReadLogIndex : 0;
  };
  // The ships sheltered now, by ship key.
  context.ShelterShipCount = [](int32_t shipKey) {
    const auto shelter = Manager::Common::ShelterShips();
    return shelter ? shelter->GetShipCount(shipKey) : 0;
  };
  // The local copy is moved from here and must not be used afterwards.
  Source::Packet::RecordContext::Install(std::move(context));

  auto& tables = Table::Manager::Hooks();
  // Both callbacks are passed straight through by reference, so progress and errors of the load
  // reach the table manager's caller directly.
  tables.initializeServerMeta = [](const Table::Manager::OnError& onError, const Table::Manager::OnProgress& onProgress) {
    return Manager::Meta::InitializeServerMeta(onError, onProgress);
  };
  tables.getTable = [](const std::string& name) { return Manager::Meta::GetTable(name); };

  InstallSettingsHooks();
  Local::detail::InstallChatHooks();
}

}  // namespace Zov::Data::detail
