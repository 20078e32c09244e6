// Made by scripts/written-targets.py from the data store's headers: run it
// again after a target gains a field or a target class is added.
#include "target_writing.h"

#include <typeindex>
#include <unordered_map>

#include "data/state/ability_container.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/countdown_setters.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/state/base/radar_data.h"
#include "data/state/base/radar_type.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/skill_tree.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/commander/buff_kind.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/state/commander/skin_targets.h"
#include "data/state/commander/store_targets.h"
#include "data/state/commander/target_profile.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/data_binding.h"
#include "data/state/game_view_input_targets.h"
#include "data/state/local_records.h"
#include "data/state/progress/achievement_list.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/progress/chapter_targets.h"
#include "data/state/progress/collect_sector_journey.h"
#include "data/state/progress/common_targets.h"
#include "data/state/progress/dark_zone.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/event_structures.h"
#include "data/state/progress/event_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/state/progress/game_guide.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/progress/missions.h"
#include "data/state/progress/occupation_planet_resource.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/state/progress/reward_targets.h"
#include "data/state/progress/sector_achievement.h"
#include "data/state/server_time.h"
#include "data/state/signal_records.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/state/social/ranking_slot.h"
#include "data/state/state_seams.h"
#include "data/state/target_data.h"
#include "data/store/account_state.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/achievement.h"
#include "data/store/categories/attached_callbacks.h"
#include "data/store/categories/categories.h"
#include "data/store/categories/category_access.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/conditional_ui.h"
#include "data/store/categories/council.h"
#include "data/store/categories/event.h"
#include "data/store/categories/field.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/game_guide.h"
#include "data/store/categories/game_view_input.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/messenger.h"
#include "data/store/categories/meta.h"
#include "data/store/categories/meta_data.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/categories/ranking.h"
#include "data/store/categories/reddot.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/skin.h"
#include "data/store/categories/store.h"
#include "data/store/categories/task.h"
#include "data/store/categories/tutorial.h"
#include "data/store/categories/vip.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/gateway_targets.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/chat_hooks.h"
#include "data/store/local/chat_param.h"
#include "data/store/local/chat_state.h"
#include "data/store/local/data_local.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/sector_achievement_clear_process.h"
#include "data/store/local/target_trigger.h"
#include "data/store/local/toast_message.h"
#include "data/store/local/toast_top_notice.h"
#include "data/store/local_manager.h"
#include "data/store/local_target_types.h"
#include "data/store/managed_data.h"
#include "data/store/manager.h"
#include "data/store/module_data_extension.h"
#include "data/store/push_shortcut.h"
#include "data/store/settings/date_text.h"
#include "data/store/settings/option.h"
#include "data/store/settings/settings_hooks.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/settings/system_data.h"
#include "data/store/signal_targets.h"
#include "data/store/store_calls.h"
#include "data/store/store_hooks.h"
#include "data/store/table_archive.h"
#include "data/store/technology_ref.h"
#include "data/store/web_helper.h"
#include "screens/chat/ui_chatting.h"

namespace UiWidgetsTest::Writing {

template <> struct Fields<class ::Zov::Data::IAbilityContainer> { static constexpr bool known = true; static void Write(const class ::Zov::Data::IAbilityContainer& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKey> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKey& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKeyHash> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKeyHash& t, Json& j); };
template <> struct Fields<class ::Zov::Data::IAbilityContainerExtension> { static constexpr bool known = true; static void Write(const class ::Zov::Data::IAbilityContainerExtension& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Fleet> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Fleet& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::FieldOperationSlot> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::FieldOperationSlot& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::FieldStruct> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::FieldStruct& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetPirateResourcePlanetFleetInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetPirateResourcePlanetFleetInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::LastKill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::LastKill& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::LastMoveTimeToArea> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::LastMoveTimeToArea& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Source::Bookmark> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Source::Bookmark& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::Item> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::Item& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Inventory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Inventory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Resources> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Resources& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CashData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CashData& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::ResultResource> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::ResultResource& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnItemReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnItemReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyReceiveItems> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyReceiveItems& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResourcesGatherNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResourcesGatherNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnCreditGatherNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnCreditGatherNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnShipCoastNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnShipCoastNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::RadarApproachList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::RadarApproachList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SituationDataList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SituationDataList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::BattleInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::BattleInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetDepartPowerUpGuideOpenCount> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetDepartPowerUpGuideOpenCount& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShelterShipData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShelterShipData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::FleetPresetList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::FleetPresetList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::ITableRow> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::ITableRow& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::IViewTableRow> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::IViewTableRow& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::ISkill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::ISkill& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::IGroup> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::IGroup& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::ICategory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::ICategory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::Skill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::Skill& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::Group> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::Group& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::SkillTree::Line> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::SkillTree::Line& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SkillTree::Category> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SkillTree::Category& t, Json& j); };
template <> struct Fields<class ::Zov::Data::TechnologyRow> { static constexpr bool known = true; static void Write(const class ::Zov::Data::TechnologyRow& t, Json& j); };
template <> struct Fields<class ::Zov::Data::TechnologyViewRow> { static constexpr bool known = true; static void Write(const class ::Zov::Data::TechnologyViewRow& t, Json& j); };
template <> struct Fields<class ::Zov::Data::TechnologyGroup> { static constexpr bool known = true; static void Write(const class ::Zov::Data::TechnologyGroup& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Technology> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Technology& t, Json& j); };
template <> struct Fields<class ::Zov::Data::TechnologyCategory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::TechnologyCategory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TechnologyData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TechnologyData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StationData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StationData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StationBuff> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StationBuff& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StationBuffData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StationBuffData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResponseModuleUpgradeRequest> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResponseModuleUpgradeRequest& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResponseModuleDestroyRequest> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResponseModuleDestroyRequest& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResponseModuleDestroyComplete> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResponseModuleDestroyComplete& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::UsedShipProduceMaxIncreaseItem> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::UsedShipProduceMaxIncreaseItem& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResponseModuleUpgradeComplete> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResponseModuleUpgradeComplete& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnPaidWorkbenchActivated> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnPaidWorkbenchActivated& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnAddBattleInEntities> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnAddBattleInEntities& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRemoveBattleInEntities> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRemoveBattleInEntities& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::FieldWorldSeams> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::FieldWorldSeams& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::FieldEntities> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::FieldEntities& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Bookmarks> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Bookmarks& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildFlag> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildFlag& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnHideFieldCommand> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnHideFieldCommand& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnHideFieldSelectMark> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnHideFieldSelectMark& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResponseMapEntities> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResponseMapEntities& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnResponseMapEntitiesEnd> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnResponseMapEntitiesEnd& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnAddFieldEntities> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnAddFieldEntities& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRemoveFieldEntities> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRemoveFieldEntities& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnTeleportStart> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnTeleportStart& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnTeleportEnd> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnTeleportEnd& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnZoneAreaInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnZoneAreaInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnUpdateZoneAreaInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnUpdateZoneAreaInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnViewSectorChanged> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnViewSectorChanged& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnShowFieldCommand> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnShowFieldCommand& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnShowFieldSelectMark> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnShowFieldSelectMark& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnCouncilTurretAttack> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnCouncilTurretAttack& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFieldShortcut> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFieldShortcut& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnSearchInField> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnSearchInField& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFleetInfoUpdate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFleetInfoUpdate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFieldCameraLookAtUpdate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFieldCameraLookAtUpdate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildFlagRedDot> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildFlagRedDot& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnServerInfos> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnServerInfos& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnZoneAreaInfos> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnZoneAreaInfos& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ModuleData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ModuleData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ModuleFixData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ModuleFixData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ModuleFixFakeData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ModuleFixFakeData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MarketData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MarketData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MaintenanceData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MaintenanceData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StorageData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StorageData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CraftingData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CraftingData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::RadarData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::RadarData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MotherTowerData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MotherTowerData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EmbassyData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EmbassyData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::LaboratoryData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::LaboratoryData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::QuizData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::QuizData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipManagementData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipManagementData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ControlCenterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ControlCenterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::HarborData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::HarborData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipFactory1Data> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipFactory1Data& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipFactory2Data> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipFactory2Data& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipFactory3Data> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipFactory3Data& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipFactory4Data> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipFactory4Data& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::adventuregateData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::adventuregateData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::dragontowerData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::dragontowerData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::fundcenterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::fundcenterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::eventcenterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::eventcenterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::rewardcenterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::rewardcenterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::rankData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::rankData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::sectorachieveData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::sectorachieveData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::broadcenterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::broadcenterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommandCenterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommandCenterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TurretInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TurretInfo& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::TurretInfoExtension> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::TurretInfoExtension& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TurretData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TurretData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::mineplatformData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::mineplatformData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MineData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MineData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::nuclearData::Convergence> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::nuclearData::Convergence& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::nuclearData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::nuclearData& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::blackmarketData::SellItem> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::blackmarketData::SellItem& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::blackmarketData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::blackmarketData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SupplyShipData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SupplyShipData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ExchangeData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ExchangeData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShipResearchData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShipResearchData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ManufactureData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ManufactureData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ShelterData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ShelterData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommandCenterHpUpdate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommandCenterHpUpdate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AddMine> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AddMine& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DestroyMine> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DestroyMine& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MineGatherNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MineGatherNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommandCenterLevelUpReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommandCenterLevelUpReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::NuclearFavorites> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::NuclearFavorites& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataTaskBase> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataTaskBase& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::build_shipTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::build_shipTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::upgrade_shipTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::upgrade_shipTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::repair_shipTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::repair_shipTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::manufactureTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::manufactureTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::craftingTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::craftingTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::tech_researchTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::tech_researchTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::WorkBenchSlotTask> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::WorkBenchSlotTask& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::WorkBenchData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::WorkBenchData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TaskCreateNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TaskCreateNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TaskDestroyNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TaskDestroyNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderEquipment> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderEquipment& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderSkill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderSkill& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderSkillPreset> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderSkillPreset& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderActiveSkill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderActiveSkill& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderSkillList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderSkillList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderBlockList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderBlockList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderInfromationOther> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderInfromationOther& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderLevelUpReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderLevelUpReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderActionPoint> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderActionPoint& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CommanderBattleInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CommanderBattleInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetCommanderNicknameChange> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetCommanderNicknameChange& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::Hero> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::Hero& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::HeroList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::HeroList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::HeroNewUpgradableSkillData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::HeroNewUpgradableSkillData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::OnHeroGachaResultNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::OnHeroGachaResultNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::OnNotifyHeroStarUpResult> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::OnNotifyHeroStarUpResult& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::OnNotifyHeroUpgradeSkill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::OnNotifyHeroUpgradeSkill& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataHero::OnNotifyHeroAddExp> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataHero::OnNotifyHeroAddExp& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::HeroInventory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::HeroInventory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnItemExchangeInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnItemExchangeInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AdInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AdInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetPromotion::PromotionInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetPromotion::PromotionInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetPromotion> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetPromotion& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::NofityPurchaseDataChanged> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::NofityPurchaseDataChanged& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Gacha> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Gacha& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::NuclearBuff> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::NuclearBuff& t, Json& j); };
template <> struct Fields<class ::Zov::Data::IDataBinding> { static constexpr bool known = true; static void Write(const class ::Zov::Data::IDataBinding& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::DataBindingAttribute> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::DataBindingAttribute& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::FieldTypeEqualityComparer> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::FieldTypeEqualityComparer& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::detail::BoundField> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::detail::BoundField& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Skin::TargetSkinMine::Group::Skin> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Skin::TargetSkinMine::Group::Skin& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Skin::TargetSkinMine::Group> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Skin::TargetSkinMine::Group& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Skin::TargetSkinMine> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Skin::TargetSkinMine& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Skin::TargetSkinView::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Skin::TargetSkinView::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Skin::TargetSkinView> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Skin::TargetSkinView& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreDetail::Event> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreDetail::Event& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StoreDetail::DiscountTimers> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StoreDetail::DiscountTimers& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreResource::Product> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreResource::Product& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StoreResource> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StoreResource& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreConsume::Product> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreConsume::Product& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StoreConsume> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StoreConsume& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreInventory::StoreInventoryProduct> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreInventory::StoreInventoryProduct& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreInventory::StoreInventoryCategory> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreInventory::StoreInventoryCategory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StoreInventory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StoreInventory& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreBuff::StoreBuffProduct> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreBuff::StoreBuffProduct& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::StoreBuff::StoreBuffCategory> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::StoreBuff::StoreBuffCategory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::StoreBuff> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::StoreBuff& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::PackageStoreProductList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::PackageStoreProductList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CreditStoreProductList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CreditStoreProductList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::PackageStoreFreebox> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::PackageStoreFreebox& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TimeBoxListData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TimeBoxListData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Commander::TargetProfile::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Commander::TargetProfile::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Commander::TargetProfile> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Commander::TargetProfile& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::VIPBuff> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::VIPBuff& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::VIPInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::VIPInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::VIPPrivilege> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::VIPPrivilege& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::VIPProduct> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::VIPProduct& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::VIPProducts> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::VIPProducts& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnInputEvent> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnInputEvent& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnClickInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnClickInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnDragStartInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnDragStartInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnDragInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnDragInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnDragEndInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnDragEndInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnPinchInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnPinchInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnPinchStartInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnPinchStartInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameViewInput::OnPinchEndInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameViewInput::OnPinchEndInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Achievement> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Achievement& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AchievementList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AchievementList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AttendanceInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AttendanceInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnReceiveAttendanceReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnReceiveAttendanceReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AttendancecheckNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AttendancecheckNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AttendanceRewardNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AttendanceRewardNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::WelcomeRewardNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::WelcomeRewardNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRewardWelcomeCheck> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRewardWelcomeCheck& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Mission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Mission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MainMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MainMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DailyMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DailyMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SevenDaysMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SevenDaysMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::VoyageLogMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::VoyageLogMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::PlatformMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::PlatformMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ChapterMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ChapterMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MissionExtra> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MissionExtra& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ChapterInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ChapterInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ChapterMissionInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ChapterMissionInfo& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::RankingSlot> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::RankingSlot& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetEventCollect::DailyMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetEventCollect::DailyMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetEventCollect::Collect> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetEventCollect::Collect& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetEventCollect> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetEventCollect& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetEventSectorProject::MissionInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetEventSectorProject::MissionInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetEventSectorProject> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetEventSectorProject& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::JourneyWarRankingData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::JourneyWarRankingData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventAlarm> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventAlarm& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::BroadcastCenterInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::BroadcastCenterInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetDailyBriefing> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetDailyBriefing& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EveneCenter::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EveneCenter::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EveneCenter> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EveneCenter& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::BaseEvent> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::BaseEvent& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureWithReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureWithReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForPirateRaidData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForPirateRaidData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForNocturnFestaData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForNocturnFestaData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForSunkData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForSunkData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForPersonalData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForPersonalData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForSectorData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForSectorData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForJourneyWarData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForJourneyWarData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForRebelStrikesBackData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForRebelStrikesBackData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForUnidentifiedSignalData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForUnidentifiedSignalData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForNocturnFestaStore> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForNocturnFestaStore& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForSNSFavoriteData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForSNSFavoriteData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventCouncilWarData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventCouncilWarData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventSectorDefense> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventSectorDefense& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::PrisonerEventInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::PrisonerEventInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnEventPersonalRewardNotifyData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnEventPersonalRewardNotifyData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::BaseEventStructureForDarkZoneData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::BaseEventStructureForDarkZoneData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForDarkZoneData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForDarkZoneData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForDarkZoneDeepData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForDarkZoneDeepData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyEventDarkZoneScoutData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyEventDarkZoneScoutData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyEventDarkZoneDeepScoutData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyEventDarkZoneDeepScoutData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyEventDarkZoneRefreshEnemyData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyEventDarkZoneRefreshEnemyData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnDarkZoneBattleResultData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnDarkZoneBattleResultData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::EventStructureForOccupationPlanetWarData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::EventStructureForOccupationPlanetWarData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetStatusInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetStatusInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetGradeStatusInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetGradeStatusInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetStatusData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetStatusData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetInfo& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::OnRewardCenterMenu::Item> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::OnRewardCenterMenu::Item& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRewardCenterMenu> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRewardCenterMenu& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnlineRewardCaptainInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnlineRewardCaptainInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRoamerReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRoamerReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRoamerRewardCount> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRoamerRewardCount& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnOccupationPlanetEventInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnOccupationPlanetEventInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterDateBonusList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterDateBonusList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterBuildingList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterBuildingList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterAttendanceBookList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterAttendanceBookList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterBankList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterBankList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterAdvanceAuthList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterAdvanceAuthList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterBeginnerPayList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterBeginnerPayList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterContinuePayList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterContinuePayList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterRecordPayList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterRecordPayList& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::OnFundCenterVoyageLogList::VoyageRewardData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::OnFundCenterVoyageLogList::VoyageRewardData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterVoyageLogList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterVoyageLogList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterMenu> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterMenu& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterBankBuy> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterBankBuy& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnFundCenterBankWithdraw> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnFundCenterBankWithdraw& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::GameGuide::Page> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::GameGuide::Page& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::GameGuide::Book::RewardItem> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::GameGuide::Book::RewardItem& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameGuide::Book> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameGuide::Book& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GameGuide> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GameGuide& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Missions> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Missions& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::PlatformMissions> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::PlatformMissions& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyUpdateDailyMissionsData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyUpdateDailyMissionsData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SectorAchievementMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SectorAchievementMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementMissions> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementMissions& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SectorAchievementMissionState> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SectorAchievementMissionState& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementAlarm> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementAlarm& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementHistory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementHistory& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::SectorAchievementDataExtension> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::SectorAchievementDataExtension& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::FriendInviteInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::FriendInviteInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::NotifyFriendInvitationMissionInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::NotifyFriendInvitationMissionInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SectorAchievementLog> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SectorAchievementLog& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementLogs> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementLogs& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::SectorAchievementPopupInformation> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::SectorAchievementPopupInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementPopupList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementPopupList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::SectorAchievementAreaHistory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::SectorAchievementAreaHistory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementAreaHistoryList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementAreaHistoryList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetSectorAchievementClearMission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetSectorAchievementClearMission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetUpdateSectorAchievementAreaHistory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetUpdateSectorAchievementAreaHistory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetResource> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetResource& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::ServerTime> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::ServerTime& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMail::TargetCategory::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMail::TargetCategory::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMail::TargetCategory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMail::TargetCategory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMail::TargetMail::Mail> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMail::TargetMail::Mail& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMail::TargetMail> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMail::TargetMail& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMail::TargetMailAlarm> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMail::TargetMailAlarm& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataChat::ChatSeams::Sender> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataChat::ChatSeams::Sender& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataChat::ChatSeams> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataChat::ChatSeams& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataChat::Message::ShownText> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataChat::Message::ShownText& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataChat::Message> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataChat::Message& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataChat::MessageGroup> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataChat::MessageGroup& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataChat::MessageNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataChat::MessageNotify& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ChatMessage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ChatMessage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilAbilityInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilAbilityInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilHackingInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilHackingInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilHackingData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilHackingData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilConsulList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilConsulList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilTop100UserList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilTop100UserList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyCouncilContributeInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyCouncilContributeInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnNotifyCouncilHackingGatherResourceInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnNotifyCouncilHackingGatherResourceInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilActivityLogList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilActivityLogList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilContributeRanking> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilContributeRanking& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::CouncilOccupyInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::CouncilOccupyInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::IRanking> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::IRanking& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingGuildForce> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingGuildForce& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingGuildKillCount> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingGuildKillCount& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingUserForce> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingUserForce& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingUserKillCount> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingUserKillCount& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingUserCommandCenterLevel> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingUserCommandCenterLevel& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingUserCommanderLevel> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingUserCommanderLevel& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingSector> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingSector& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingPersonal> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingPersonal& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBack> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBack& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBackGuild> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBackGuild& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalGuild> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalGuild& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingOccupationPlanetWar> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingOccupationPlanetWar& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalMemberPoint> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalMemberPoint& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::BaseRankingDarkZone> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::BaseRankingDarkZone& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingDarkZone> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingDarkZone& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingDarkZoneDeep> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingDarkZoneDeep& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::BaseRankingDarkZoneHallOfHonor> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::BaseRankingDarkZoneHallOfHonor& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingDarkZoneHallOfHonor> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingDarkZoneHallOfHonor& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Ranking::RankingDarkZoneDeepHallOfHonor> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Ranking::RankingDarkZoneDeepHallOfHonor& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildBattleUpdate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildBattleUpdate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnGuildEventNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnGuildEventNotify& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::OnUpdateGuildInfoNotify::GuildInfo> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::OnUpdateGuildInfoNotify::GuildInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnUpdateGuildInfoNotify> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnUpdateGuildInfoNotify& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::RewardItem> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataGuildDailyQuest::RewardItem& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::RewardInformation> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataGuildDailyQuest::RewardInformation& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::QuestInformation> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataGuildDailyQuest::QuestInformation& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::TempRewardInformation> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::DataGuildDailyQuest::TempRewardInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataGuildDailyQuest> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataGuildDailyQuest& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MyGuild> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MyGuild& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildJoinRequestList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildJoinRequestList& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::GuildPermissionClass> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::GuildPermissionClass& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildPRInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildPRInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Guild> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Guild& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMemberList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMemberList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OtherGuildInfo::OtherGuildMemberInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OtherGuildInfo::OtherGuildMemberInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OtherGuildInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OtherGuildInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildJoinUserList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildJoinUserList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildApplicantInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildApplicantInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataGuildUserInvitRecommendList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataGuildUserInvitRecommendList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildRecommend> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildRecommend& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildVoteList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildVoteList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMissionEntry> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMissionEntry& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMissionProgress> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMissionProgress& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMissionCooperate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMissionCooperate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMissionInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMissionInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildResearch> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildResearch& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildResearchState> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildResearchState& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildResearchButtonState> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildResearchButtonState& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildDonateInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildDonateInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildSupport> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildSupport& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildKickbackStatus> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildKickbackStatus& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildStoreInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildStoreInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildBattleInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildBattleInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildBattleHistoryList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildBattleHistoryList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildBattleSupportHistoryList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildBattleSupportHistoryList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildBuildingInfoList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildBuildingInfoList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMaintenanceInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMaintenanceInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildMaintenanceButtonInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildMaintenanceButtonInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildOccupiedPlanetCountInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildOccupiedPlanetCountInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildPirateResourceBaseCount> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildPirateResourceBaseCount& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildOccupationPlanetListInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildOccupationPlanetListInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildOccupationPlanetResourceInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildOccupationPlanetResourceInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::TargetGuildJoinedHistory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::TargetGuildJoinedHistory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildReddotLobby> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildReddotLobby& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GuildReddotGuildMain> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GuildReddotGuildMain& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetTradeInfoList> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetTradeInfoList& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OccupationPlanetTradingHistory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OccupationPlanetTradingHistory& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::StateSeams> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::StateSeams& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Account> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Account& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::AccountProfile> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::AccountProfile& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ProfileImageData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ProfileImageData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ForceValue> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ForceValue& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::RecordMaxForce> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::RecordMaxForce& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::VisitCountData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::VisitCountData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::RefreshFlag> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::RefreshFlag& t, Json& j); };
template <> struct Fields<class ::Zov::Data::InvalidOperationException> { static constexpr bool known = true; static void Write(const class ::Zov::Data::InvalidOperationException& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::UpdateEvent> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::UpdateEvent& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::detail::ManagedDataCore::UpdateEventByMethodInfo> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::detail::ManagedDataCore::UpdateEventByMethodInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::detail::ManagedDataCore> { static constexpr bool known = true; static void Write(const class ::Zov::Data::detail::ManagedDataCore& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::IDataCategory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::IDataCategory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Ability> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Ability& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::Ability> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::Ability& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Achievement> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Achievement& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Chapter> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Chapter& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Commander> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Commander& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Common> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Common& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::ConditionalUI::UnlockedUIInformation> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::ConditionalUI::UnlockedUIInformation& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ConditionalUI::TargetUnlockedUI> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ConditionalUI::TargetUnlockedUI& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::ConditionalUI> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::ConditionalUI& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Council> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Council& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Event> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Event& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Field> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Field& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::FullSceneEffect> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::FullSceneEffect& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::FullSceneEffect> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::FullSceneEffect& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::FundCenter> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::FundCenter& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::GameGuide> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::GameGuide& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::GameViewInput> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::GameViewInput& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Guild> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Guild& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Mail> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Mail& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Messenger> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Messenger& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Meta> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Meta& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Mission> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Mission& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Module> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Module& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Ranking> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Ranking& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Reddot::GuildReddot> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Reddot::GuildReddot& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Reddot> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Reddot& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Scenario::ScenarioInformation> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Scenario::ScenarioInformation& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Target::Scenario::TargetScenario::Entry> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Target::Scenario::TargetScenario::Entry& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Scenario::TargetScenario> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Scenario::TargetScenario& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Scenario> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Scenario& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Skin> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Skin& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Store> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Store& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Task> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Task& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataTutorial::TargetTutorial::Information> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataTutorial::TargetTutorial::Information& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::DataTutorial::TargetTutorial> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::DataTutorial::TargetTutorial& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnInitCamera> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnInitCamera& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Manager::Tutorial::TutorialCalls> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Manager::Tutorial::TutorialCalls& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::Tutorial> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::Tutorial& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Manager::VIP> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Manager::VIP& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Helper> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Helper& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::Field> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::Field& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Formula::ShipProduct::AccItem> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Formula::ShipProduct::AccItem& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Formula::ShipProduct::AccItemResult> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Formula::ShipProduct::AccItemResult& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::ShipProduct> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::ShipProduct& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Formula::Maintenance::ShipCount> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Formula::Maintenance::ShipCount& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::Maintenance> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::Maintenance& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::Common> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::Common& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::CommandCenter> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::CommandCenter& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::Laboratory> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::Laboratory& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Formula::Mine> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Formula::Mine& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::MetaCDN> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::MetaCDN& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::GatewayAuthenticate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::GatewayAuthenticate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ServerStatus> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ServerStatus& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::BannerInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::BannerInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::HelpUrl> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::HelpUrl& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ISourceData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ISourceData& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::UpdateEvent> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::UpdateEvent& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::IManagedData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::IManagedData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ManagedData::UpdateEventByMethodInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ManagedData::UpdateEventByMethodInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ManagedData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ManagedData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::Manager> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::Manager& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::OrderedToastProcessFrame> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::OrderedToastProcessFrame& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToast> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToast& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastEnd> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastEnd& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastNext> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastNext& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastCondition> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastCondition& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Target::TargetOrderedToast> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Target::TargetOrderedToast& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::OrderedToast> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::OrderedToast& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::OrderedToastDriver> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::OrderedToastDriver& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ToastMessage::IToastData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ToastMessage::IToastData& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ToastMessage::ToastViewType> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ToastMessage::ToastViewType& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessage> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessage& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessageNext> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessageNext& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage::OpenState> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage::OpenState& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ToastMessage::ToastMessage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ToastMessage::ToastMessage& t, Json& j); };
template <> struct Fields<struct ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Data> { static constexpr bool known = true; static void Write(const struct ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Data& t, Json& j); };
template <> struct Fields<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle> { static constexpr bool known = true; static void Write(const class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToastData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToastData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAllianceBookmark> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAllianceBookmark& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAssembleDismiss> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAssembleDismiss& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastKillMonster> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastKillMonster& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastWar> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastWar& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastZeroingReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastZeroingReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ChattingMessage::Source::IChatParam> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ChattingMessage::Source::IChatParam& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceHashTag> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ChattingMessage::Source::SourceHashTag& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceReuseMessage> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ChattingMessage::Source::SourceReuseMessage& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceStandByChatMessage> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::ChattingMessage::Source::SourceStandByChatMessage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetHashTag> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ChattingMessage::Target::TargetHashTag& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetProhibiChatting> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ChattingMessage::Target::TargetProhibiChatting& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetReuseMessage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ChattingMessage::Target::TargetReuseMessage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetStandByChatMessage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::ChattingMessage::Target::TargetStandByChatMessage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::DataLocal> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::DataLocal& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::LocalSeams> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::LocalSeams& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::Screen> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::Screen& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::NoData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::NoData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupDailyBriefing> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupDailyBriefing& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::PackageData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::PackageData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPackage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPackage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupVIP1SpecialPackage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupVIP1SpecialPackage& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupBeginnerPay> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupBeginnerPay& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiDailyAttendance> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiDailyAttendance& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayCommandCenterLevelUp> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::PlayCommandCenterLevelUp& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayCommanderLevelUp> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::PlayCommanderLevelUp& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::GradesData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::GradesData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayVIPLevelUp> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::PlayVIPLevelUp& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::FirstKillData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::FirstKillData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayFirstKill> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::PlayFirstKill& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::WelcomeData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::WelcomeData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupWelcomAlarm> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupWelcomAlarm& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiGuildRecommend> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiGuildRecommend& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiVIPExpiration> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiVIPExpiration& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiItemExpiration> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiItemExpiration& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupReview> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupReview& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupSpecialPackage> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupSpecialPackage& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::PersonalRewardData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::PersonalRewardData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayNotifyEventPersonalReward> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::PlayNotifyEventPersonalReward& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPromotion> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPromotion& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::NotifyCompletedTimeCapsule> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::NotifyCompletedTimeCapsule& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::NotifyMoveSector> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::NotifyMoveSector& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::Local::OrderedToast::Process::MessageData> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::Local::OrderedToast::Process::MessageData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenMessageboxOk> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenMessageboxOk& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupSectorAchievementMissionClear> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupSectorAchievementMissionClear& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::Trigger::Source::SourceTriggerUpdate> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::Trigger::Source::SourceTriggerUpdate& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Local::Trigger::Target::TargetTrigger> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Local::Trigger::Target::TargetTrigger& t, Json& j); };
template <> struct Fields<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data> { static constexpr bool known = true; static void Write(const class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data& t, Json& j); };
template <> struct Fields<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice> { static constexpr bool known = true; static void Write(const class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::ModuleDataExtension> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::ModuleDataExtension& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnPushShortcut> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnPushShortcut& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Option::Flag> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Option::Flag& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Option::System> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Option::System& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Option::PushAlarm> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Option::PushAlarm& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Option::Content> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Option::Content& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Option> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Option& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::SettingsSeams> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::SettingsSeams& t, Json& j); };
template <> struct Fields<class ::Zov::Data::SystemData> { static constexpr bool known = true; static void Write(const class ::Zov::Data::SystemData& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnStartMode> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnStartMode& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnEndMode> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnEndMode& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnLoadStart> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnLoadStart& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnLoadEnd> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnLoadEnd& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnGoToIntroScene> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnGoToIntroScene& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnGoToPatchScene> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnGoToPatchScene& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnApplicationResumed> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnApplicationResumed& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnTutorialCinematicEnd> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnTutorialCinematicEnd& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnInstantMessageRecieve> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnInstantMessageRecieve& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnSocketConnected> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnSocketConnected& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnSocketDisconnected> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnSocketDisconnected& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnPing> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnPing& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnShowMainUi> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnShowMainUi& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnHideMainUi> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnHideMainUi& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnAllPopupClosed> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnAllPopupClosed& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnLobbyModuleCommandClosed> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnLobbyModuleCommandClosed& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnAccountExtraInfo> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnAccountExtraInfo& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnRefreshTime> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnRefreshTime& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnSocketLogIn> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnSocketLogIn& t, Json& j); };
template <> struct Fields<class ::Zov::Data::Target::OnUiRefresh> { static constexpr bool known = true; static void Write(const class ::Zov::Data::Target::OnUiRefresh& t, Json& j); };
template <> struct Fields<struct ::Zov::Data::StoreCalls> { static constexpr bool known = true; static void Write(const struct ::Zov::Data::StoreCalls& t, Json& j); };
template <> struct Fields<class ::Zov::Data::TableArchive> { static constexpr bool known = true; static void Write(const class ::Zov::Data::TableArchive& t, Json& j); };
template <> struct Fields<class ::Zov::Data::WebHelper> { static constexpr bool known = true; static void Write(const class ::Zov::Data::WebHelper& t, Json& j); };

void Fields<class ::Zov::Data::IAbilityContainer>::Write([[maybe_unused]] const class ::Zov::Data::IAbilityContainer& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKey>::Write([[maybe_unused]] const struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKey& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["Type"] = Writing::Write(t.Type);
  j["Target"] = Writing::Write(t.Target);
}
void Fields<struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKeyHash>::Write([[maybe_unused]] const struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKeyHash& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::IAbilityContainerExtension>::Write([[maybe_unused]] const class ::Zov::Data::IAbilityContainerExtension& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Fleet>::Write([[maybe_unused]] const class ::Zov::Data::Target::Fleet& t, [[maybe_unused]] Json& j) {
  j["StartTime"] = Writing::Write(t.StartTime);
  j["EndTime"] = Writing::Write(t.EndTime);
  j["Location"] = Writing::Write(t.Location);
}
void Fields<class ::Zov::Data::Target::FieldOperationSlot>::Write([[maybe_unused]] const class ::Zov::Data::Target::FieldOperationSlot& t, [[maybe_unused]] Json& j) {
  j["fleet_list"] = Writing::Write(t.fleet_list);
}
void Fields<class ::Zov::Data::Target::FieldStruct>::Write([[maybe_unused]] const class ::Zov::Data::Target::FieldStruct& t, [[maybe_unused]] Json& j) {
  j["object_type"] = Writing::Write(t.object_type);
  j["building_key"] = Writing::Write(t.building_key);
  j["item_key"] = Writing::Write(t.item_key);
  j["radius"] = Writing::Write(t.radius);
  j["check_inside_area"] = Writing::Write(t.check_inside_area);
  j["is_guild_area_movement"] = Writing::Write(t.is_guild_area_movement);
}
void Fields<class ::Zov::Data::Target::TargetPirateResourcePlanetFleetInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetPirateResourcePlanetFleetInfo& t, [[maybe_unused]] Json& j) {
  j["MaxMemberCount"] = Writing::Write(t.MaxMemberCount);
  j["MaxShipCount"] = Writing::Write(t.MaxShipCount);
  j["FleetList"] = Writing::Write(t.FleetList);
}
void Fields<class ::Zov::Data::Target::LastKill>::Write([[maybe_unused]] const class ::Zov::Data::Target::LastKill& t, [[maybe_unused]] Json& j) {
  j["RewardItems"] = Writing::Write(t.RewardItems);
  j["EnemyGroupKey"] = Writing::Write(t.EnemyGroupKey);
  j["EnemyLevel"] = Writing::Write(t.EnemyLevel);
  j["IsNotNoticed"] = Writing::Write(t.IsNotNoticed);
}
void Fields<class ::Zov::Data::Target::LastMoveTimeToArea>::Write([[maybe_unused]] const class ::Zov::Data::Target::LastMoveTimeToArea& t, [[maybe_unused]] Json& j) {
  j["LastMoveTime"] = Writing::Write(t.LastMoveTime);
}
void Fields<struct ::Zov::Data::Source::Bookmark>::Write([[maybe_unused]] const struct ::Zov::Data::Source::Bookmark& t, [[maybe_unused]] Json& j) {
  j["type"] = Writing::Write(t.type);
  j["name"] = Writing::Write(t.name);
  j["posX"] = Writing::Write(t.posX);
  j["posY"] = Writing::Write(t.posY);
}
void Fields<struct ::Zov::Data::Target::Item>::Write([[maybe_unused]] const struct ::Zov::Data::Target::Item& t, [[maybe_unused]] Json& j) {
  j["Id"] = Writing::Write(t.Id);
  j["Count"] = Writing::Write(t.Count);
  j["IsNew"] = Writing::Write(t.IsNew);
  j["ExpireTime"] = Writing::Write(t.ExpireTime);
}
void Fields<class ::Zov::Data::Target::Inventory>::Write([[maybe_unused]] const class ::Zov::Data::Target::Inventory& t, [[maybe_unused]] Json& j) {
  j["Items"] = Writing::Write(t.Items);
}
void Fields<class ::Zov::Data::Target::Resources>::Write([[maybe_unused]] const class ::Zov::Data::Target::Resources& t, [[maybe_unused]] Json& j) {
  j["mineral"] = Writing::Write(t.mineral);
  j["metal"] = Writing::Write(t.metal);
  j["gas"] = Writing::Write(t.gas);
  j["silver"] = Writing::Write(t.silver);
  j["titanium"] = Writing::Write(t.titanium);
  j["moon_stone"] = Writing::Write(t.moon_stone);
  j["victory_token"] = Writing::Write(t.victory_token);
  j["noble_coin"] = Writing::Write(t.noble_coin);
  j["contribution_point"] = Writing::Write(t.contribution_point);
  j["honor_point"] = Writing::Write(t.honor_point);
}
void Fields<class ::Zov::Data::Target::CashData>::Write([[maybe_unused]] const class ::Zov::Data::Target::CashData& t, [[maybe_unused]] Json& j) {
  j["gold"] = Writing::Write(t.gold);
}
void Fields<struct ::Zov::Data::Target::ResultResource>::Write([[maybe_unused]] const struct ::Zov::Data::Target::ResultResource& t, [[maybe_unused]] Json& j) {
  j["mineral"] = Writing::Write(t.mineral);
  j["metal"] = Writing::Write(t.metal);
  j["gas"] = Writing::Write(t.gas);
  j["silver"] = Writing::Write(t.silver);
}
void Fields<class ::Zov::Data::Target::OnItemReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnItemReward& t, [[maybe_unused]] Json& j) {
  j["RewardItems"] = Writing::Write(t.RewardItems);
}
void Fields<class ::Zov::Data::Target::OnNotifyReceiveItems>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyReceiveItems& t, [[maybe_unused]] Json& j) {
  j["ReceiveItems"] = Writing::Write(t.ReceiveItems);
  j["ReceiveMineral"] = Writing::Write(t.ReceiveMineral);
  j["ReceiveMetal"] = Writing::Write(t.ReceiveMetal);
  j["ReceiveGas"] = Writing::Write(t.ReceiveGas);
  j["ReceiveSilver"] = Writing::Write(t.ReceiveSilver);
}
void Fields<class ::Zov::Data::Target::OnResourcesGatherNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResourcesGatherNotify& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnCreditGatherNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnCreditGatherNotify& t, [[maybe_unused]] Json& j) {
  j["GatherCredit"] = Writing::Write(t.GatherCredit);
}
void Fields<class ::Zov::Data::Target::OnShipCoastNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnShipCoastNotify& t, [[maybe_unused]] Json& j) {
  j["ShipCoast"] = Writing::Write(t.ShipCoast);
}
void Fields<class ::Zov::Data::Target::RadarApproachList>::Write([[maybe_unused]] const class ::Zov::Data::Target::RadarApproachList& t, [[maybe_unused]] Json& j) {
  j["dic_approach"] = Writing::Write(t.dic_approach);
  j["dic_timer"] = Writing::Write(t.dic_timer);
  j["dic_disposable"] = Writing::Write(t.dic_disposable);
}
void Fields<class ::Zov::Data::Target::SituationDataList>::Write([[maybe_unused]] const class ::Zov::Data::Target::SituationDataList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::BattleInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::BattleInfo& t, [[maybe_unused]] Json& j) {
  j["IsGathering"] = Writing::Write(t.IsGathering);
  j["IsEventType"] = Writing::Write(t.IsEventType);
  j["IsHighlight"] = Writing::Write(t.IsHighlight);
}
void Fields<class ::Zov::Data::Target::TargetDepartPowerUpGuideOpenCount>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetDepartPowerUpGuideOpenCount& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::ShipData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["ship_list"] = Writing::Write(t.ship_list);
}
void Fields<class ::Zov::Data::Target::ShelterShipData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShelterShipData& t, [[maybe_unused]] Json& j) {
  j["ships"] = Writing::Write(t.ships);
}
void Fields<class ::Zov::Data::Target::FleetPresetList>::Write([[maybe_unused]] const class ::Zov::Data::Target::FleetPresetList& t, [[maybe_unused]] Json& j) {
  j["presets"] = Writing::Write(t.presets);
  j["preset_count"] = Writing::Write(t.preset_count);
}
void Fields<class ::Zov::Data::SkillTree::ITableRow>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::ITableRow& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::SkillTree::IViewTableRow>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::IViewTableRow& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::SkillTree::ISkill>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::ISkill& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::SkillTree::IGroup>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::IGroup& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::SkillTree::ICategory>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::ICategory& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::SkillTree::Skill>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::Skill& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::ISkill>::Write(t, j);
}
void Fields<class ::Zov::Data::SkillTree::Group>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::Group& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::IGroup>::Write(t, j);
}
void Fields<struct ::Zov::Data::SkillTree::Line>::Write([[maybe_unused]] const struct ::Zov::Data::SkillTree::Line& t, [[maybe_unused]] Json& j) {
  j["Order"] = Writing::Write(t.Order);
  j["Groups"] = Writing::Write(t.Groups);
}
void Fields<class ::Zov::Data::SkillTree::Category>::Write([[maybe_unused]] const class ::Zov::Data::SkillTree::Category& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::ICategory>::Write(t, j);
}
void Fields<class ::Zov::Data::TechnologyRow>::Write([[maybe_unused]] const class ::Zov::Data::TechnologyRow& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::ITableRow>::Write(t, j);
}
void Fields<class ::Zov::Data::TechnologyViewRow>::Write([[maybe_unused]] const class ::Zov::Data::TechnologyViewRow& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::IViewTableRow>::Write(t, j);
}
void Fields<class ::Zov::Data::TechnologyGroup>::Write([[maybe_unused]] const class ::Zov::Data::TechnologyGroup& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::Group>::Write(t, j);
}
void Fields<class ::Zov::Data::Technology>::Write([[maybe_unused]] const class ::Zov::Data::Technology& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::Skill>::Write(t, j);
}
void Fields<class ::Zov::Data::TechnologyCategory>::Write([[maybe_unused]] const class ::Zov::Data::TechnologyCategory& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::SkillTree::Category>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::TechnologyData>::Write([[maybe_unused]] const class ::Zov::Data::Target::TechnologyData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["Researchings"] = Writing::Write(t.Researchings);
  j["LastUpdateState"] = Writing::Write(t.LastUpdateState);
}
void Fields<class ::Zov::Data::Target::StationData>::Write([[maybe_unused]] const class ::Zov::Data::Target::StationData& t, [[maybe_unused]] Json& j) {
  j["location"] = Writing::Write(t.location);
}
void Fields<class ::Zov::Data::Target::StationBuff>::Write([[maybe_unused]] const class ::Zov::Data::Target::StationBuff& t, [[maybe_unused]] Json& j) {
  j["Value"] = Writing::Write(t.Value);
}
void Fields<class ::Zov::Data::Target::StationBuffData>::Write([[maybe_unused]] const class ::Zov::Data::Target::StationBuffData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::OnResponseModuleUpgradeRequest>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResponseModuleUpgradeRequest& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnResponseModuleDestroyRequest>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResponseModuleDestroyRequest& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnResponseModuleDestroyComplete>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResponseModuleDestroyComplete& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::UsedShipProduceMaxIncreaseItem>::Write([[maybe_unused]] const class ::Zov::Data::Target::UsedShipProduceMaxIncreaseItem& t, [[maybe_unused]] Json& j) {
  j["ship_produce_max_increase_buff"] = Writing::Write(t.ship_produce_max_increase_buff);
}
void Fields<class ::Zov::Data::Target::OnResponseModuleUpgradeComplete>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResponseModuleUpgradeComplete& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnPaidWorkbenchActivated>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnPaidWorkbenchActivated& t, [[maybe_unused]] Json& j) {
  j["AddedSeconds"] = Writing::Write(t.AddedSeconds);
}
void Fields<class ::Zov::Data::Target::OnAddBattleInEntities>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnAddBattleInEntities& t, [[maybe_unused]] Json& j) {
  j["BattleInMapEntities"] = Writing::Write(t.BattleInMapEntities);
}
void Fields<class ::Zov::Data::Target::OnRemoveBattleInEntities>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRemoveBattleInEntities& t, [[maybe_unused]] Json& j) {
  j["BattleInMapEntities"] = Writing::Write(t.BattleInMapEntities);
}
void Fields<struct ::Zov::Data::Target::FieldWorldSeams>::Write([[maybe_unused]] const struct ::Zov::Data::Target::FieldWorldSeams& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::FieldEntities>::Write([[maybe_unused]] const class ::Zov::Data::Target::FieldEntities& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Bookmarks>::Write([[maybe_unused]] const class ::Zov::Data::Target::Bookmarks& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildFlag>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildFlag& t, [[maybe_unused]] Json& j) {
  j["GuildFlagList"] = Writing::Write(t.GuildFlagList);
}
void Fields<class ::Zov::Data::Target::OnHideFieldCommand>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnHideFieldCommand& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnHideFieldSelectMark>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnHideFieldSelectMark& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnResponseMapEntities>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResponseMapEntities& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnResponseMapEntitiesEnd>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnResponseMapEntitiesEnd& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnAddFieldEntities>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnAddFieldEntities& t, [[maybe_unused]] Json& j) {
  j["SeqId"] = Writing::Write(t.SeqId);
  j["Entities"] = Writing::Write(t.Entities);
}
void Fields<class ::Zov::Data::Target::OnRemoveFieldEntities>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRemoveFieldEntities& t, [[maybe_unused]] Json& j) {
  j["Entities"] = Writing::Write(t.Entities);
}
void Fields<class ::Zov::Data::Target::OnTeleportStart>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnTeleportStart& t, [[maybe_unused]] Json& j) {
  j["Entities"] = Writing::Write(t.Entities);
}
void Fields<class ::Zov::Data::Target::OnTeleportEnd>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnTeleportEnd& t, [[maybe_unused]] Json& j) {
  j["Entities"] = Writing::Write(t.Entities);
}
void Fields<class ::Zov::Data::Target::OnZoneAreaInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnZoneAreaInfo& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnUpdateZoneAreaInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnUpdateZoneAreaInfo& t, [[maybe_unused]] Json& j) {
  j["Info"] = Writing::Write(t.Info);
}
void Fields<class ::Zov::Data::Target::OnViewSectorChanged>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnViewSectorChanged& t, [[maybe_unused]] Json& j) {
  j["SectorId"] = Writing::Write(t.SectorId);
}
void Fields<class ::Zov::Data::Target::OnShowFieldCommand>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnShowFieldCommand& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnShowFieldSelectMark>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnShowFieldSelectMark& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnCouncilTurretAttack>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnCouncilTurretAttack& t, [[maybe_unused]] Json& j) {
  j["CouncilTurretId"] = Writing::Write(t.CouncilTurretId);
  j["CenterCouncilId"] = Writing::Write(t.CenterCouncilId);
  j["damage"] = Writing::Write(t.damage);
}
void Fields<class ::Zov::Data::Target::OnFieldShortcut>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFieldShortcut& t, [[maybe_unused]] Json& j) {
  j["Entity"] = Writing::Write(t.Entity);
  j["Location"] = Writing::Write(t.Location);
}
void Fields<class ::Zov::Data::Target::OnSearchInField>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnSearchInField& t, [[maybe_unused]] Json& j) {
  j["Location"] = Writing::Write(t.Location);
  j["Entity"] = Writing::Write(t.Entity);
}
void Fields<class ::Zov::Data::Target::OnFleetInfoUpdate>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFleetInfoUpdate& t, [[maybe_unused]] Json& j) {
  j["Fleet"] = Writing::Write(t.Fleet);
}
void Fields<class ::Zov::Data::Target::OnFieldCameraLookAtUpdate>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFieldCameraLookAtUpdate& t, [[maybe_unused]] Json& j) {
  j["LookAt"] = Writing::Write(t.LookAt);
}
void Fields<class ::Zov::Data::Target::GuildFlagRedDot>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildFlagRedDot& t, [[maybe_unused]] Json& j) {
  j["RedDot"] = Writing::Write(t.RedDot);
}
void Fields<class ::Zov::Data::Target::OnServerInfos>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnServerInfos& t, [[maybe_unused]] Json& j) {
  j["ServerInfos"] = Writing::Write(t.ServerInfos);
}
void Fields<class ::Zov::Data::Target::OnZoneAreaInfos>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnZoneAreaInfos& t, [[maybe_unused]] Json& j) {
  j["Infos"] = Writing::Write(t.Infos);
}
void Fields<class ::Zov::Data::Target::ModuleData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ModuleData& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::ModuleFixData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ModuleFixData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ModuleFixFakeData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::MarketData>::Write([[maybe_unused]] const class ::Zov::Data::Target::MarketData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::MaintenanceData>::Write([[maybe_unused]] const class ::Zov::Data::Target::MaintenanceData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::StorageData>::Write([[maybe_unused]] const class ::Zov::Data::Target::StorageData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::CraftingData>::Write([[maybe_unused]] const class ::Zov::Data::Target::CraftingData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::RadarData>::Write([[maybe_unused]] const class ::Zov::Data::Target::RadarData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::MotherTowerData>::Write([[maybe_unused]] const class ::Zov::Data::Target::MotherTowerData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::EmbassyData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EmbassyData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::LaboratoryData>::Write([[maybe_unused]] const class ::Zov::Data::Target::LaboratoryData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::QuizData>::Write([[maybe_unused]] const class ::Zov::Data::Target::QuizData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ShipManagementData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipManagementData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ControlCenterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ControlCenterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::HarborData>::Write([[maybe_unused]] const class ::Zov::Data::Target::HarborData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ShipFactory1Data>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipFactory1Data& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ShipFactory2Data>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipFactory2Data& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ShipFactory3Data>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipFactory3Data& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::ShipFactory4Data>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipFactory4Data& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::adventuregateData>::Write([[maybe_unused]] const class ::Zov::Data::Target::adventuregateData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::dragontowerData>::Write([[maybe_unused]] const class ::Zov::Data::Target::dragontowerData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::fundcenterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::fundcenterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::eventcenterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::eventcenterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::rewardcenterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::rewardcenterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::rankData>::Write([[maybe_unused]] const class ::Zov::Data::Target::rankData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::sectorachieveData>::Write([[maybe_unused]] const class ::Zov::Data::Target::sectorachieveData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::broadcenterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::broadcenterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::CommandCenterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommandCenterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
  j["MaxHp"] = Writing::Write(t.MaxHp);
  j["Hp"] = Writing::Write(t.Hp);
  j["FireDamage"] = Writing::Write(t.FireDamage);
  j["RepairCoolTime"] = Writing::Write(t.RepairCoolTime);
}
void Fields<class ::Zov::Data::Target::TurretInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::TurretInfo& t, [[maybe_unused]] Json& j) {
  j["bHaveData"] = Writing::Write(t.bHaveData);
  j["TurretType"] = Writing::Write(t.TurretType);
  j["use_start_time"] = Writing::Write(t.use_start_time);
  j["use_end_time"] = Writing::Write(t.use_end_time);
  j["cool_end_time"] = Writing::Write(t.cool_end_time);
  j["start_time"] = Writing::Write(t.start_time);
  j["end_time"] = Writing::Write(t.end_time);
  j["cool_time"] = Writing::Write(t.cool_time);
}
void Fields<struct ::Zov::Data::Target::TurretInfoExtension>::Write([[maybe_unused]] const struct ::Zov::Data::Target::TurretInfoExtension& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::TurretData>::Write([[maybe_unused]] const class ::Zov::Data::Target::TurretData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
  j["turret_list"] = Writing::Write(t.turret_list);
}
void Fields<class ::Zov::Data::Target::mineplatformData>::Write([[maybe_unused]] const class ::Zov::Data::Target::mineplatformData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
  j["platform_number"] = Writing::Write(t.platform_number);
}
void Fields<class ::Zov::Data::Target::MineData>::Write([[maybe_unused]] const class ::Zov::Data::Target::MineData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
  j["ResourceType"] = Writing::Write(t.ResourceType);
}
void Fields<class ::Zov::Data::Target::nuclearData::Convergence>::Write([[maybe_unused]] const class ::Zov::Data::Target::nuclearData::Convergence& t, [[maybe_unused]] Json& j) {
  j["State"] = Writing::Write(t.State);
}
void Fields<class ::Zov::Data::Target::nuclearData>::Write([[maybe_unused]] const class ::Zov::Data::Target::nuclearData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
  j["ActivatedConvergence"] = Writing::Write(t.ActivatedConvergence);
  j["Catalysts"] = Writing::Write(t.Catalysts);
  j["EquipBatterKey"] = Writing::Write(t.EquipBatterKey);
  j["paid_battery_buffs"] = Writing::Write(t.paid_battery_buffs);
}
void Fields<struct ::Zov::Data::Target::blackmarketData::SellItem>::Write([[maybe_unused]] const struct ::Zov::Data::Target::blackmarketData::SellItem& t, [[maybe_unused]] Json& j) {
  j["ExcelKey"] = Writing::Write(t.ExcelKey);
  j["Id"] = Writing::Write(t.Id);
  j["Name"] = Writing::Write(t.Name);
  j["Description"] = Writing::Write(t.Description);
  j["Count"] = Writing::Write(t.Count);
  j["Grade"] = Writing::Write(t.Grade);
  j["LevelForCanPurchase"] = Writing::Write(t.LevelForCanPurchase);
  j["SellType"] = Writing::Write(t.SellType);
  j["DiscountRate"] = Writing::Write(t.DiscountRate);
  j["OriginalPrice"] = Writing::Write(t.OriginalPrice);
  j["DiscountPrice"] = Writing::Write(t.DiscountPrice);
  j["ResourceType"] = Writing::Write(t.ResourceType);
  j["SlotIndex"] = Writing::Write(t.SlotIndex);
  j["ModuleId"] = Writing::Write(t.ModuleId);
  j["SoldOut"] = Writing::Write(t.SoldOut);
}
void Fields<class ::Zov::Data::Target::blackmarketData>::Write([[maybe_unused]] const class ::Zov::Data::Target::blackmarketData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
  j["LastRefreshTime"] = Writing::Write(t.LastRefreshTime);
  j["NextRefreshTime"] = Writing::Write(t.NextRefreshTime);
  j["FreeRefreshCount"] = Writing::Write(t.FreeRefreshCount);
  j["PaidRefreshCount"] = Writing::Write(t.PaidRefreshCount);
  j["RefreshPay"] = Writing::Write(t.RefreshPay);
  j["SellItems"] = Writing::Write(t.SellItems);
}
void Fields<class ::Zov::Data::Target::SupplyShipData>::Write([[maybe_unused]] const class ::Zov::Data::Target::SupplyShipData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
  j["next_time_second"] = Writing::Write(t.next_time_second);
  j["next_time"] = Writing::Write(t.next_time);
  j["is_next"] = Writing::Write(t.is_next);
  j["reward_items"] = Writing::Write(t.reward_items);
  j["condition"] = Writing::Write(t.condition);
  j["premium_time"] = Writing::Write(t.premium_time);
  j["IsFirst"] = Writing::Write(t.IsFirst);
}
void Fields<class ::Zov::Data::Target::ExchangeData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ExchangeData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
  j["exchange_count"] = Writing::Write(t.exchange_count);
  j["free_count"] = Writing::Write(t.free_count);
  j["item_free_count"] = Writing::Write(t.item_free_count);
  j["resource_values"] = Writing::Write(t.resource_values);
}
void Fields<class ::Zov::Data::Target::ShipResearchData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShipResearchData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
  j["research_list"] = Writing::Write(t.research_list);
}
void Fields<class ::Zov::Data::Target::ManufactureData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ManufactureData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixFakeData>::Write(t, j);
  j["reserve_items"] = Writing::Write(t.reserve_items);
  j["complete_items"] = Writing::Write(t.complete_items);
  j["reserve_slot_count"] = Writing::Write(t.reserve_slot_count);
}
void Fields<class ::Zov::Data::Target::ShelterData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ShelterData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::ModuleFixData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::CommandCenterHpUpdate>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommandCenterHpUpdate& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::AddMine>::Write([[maybe_unused]] const class ::Zov::Data::Target::AddMine& t, [[maybe_unused]] Json& j) {
  j["MineModuleData"] = Writing::Write(t.MineModuleData);
}
void Fields<class ::Zov::Data::Target::DestroyMine>::Write([[maybe_unused]] const class ::Zov::Data::Target::DestroyMine& t, [[maybe_unused]] Json& j) {
  j["MineModuleData"] = Writing::Write(t.MineModuleData);
}
void Fields<class ::Zov::Data::Target::MineGatherNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::MineGatherNotify& t, [[maybe_unused]] Json& j) {
  j["resource"] = Writing::Write(t.resource);
  j["modules"] = Writing::Write(t.modules);
  j["gatherInfo"] = Writing::Write(t.gatherInfo);
}
void Fields<class ::Zov::Data::Target::CommandCenterLevelUpReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommandCenterLevelUpReward& t, [[maybe_unused]] Json& j) {
  j["CheckCommandCenterLevel"] = Writing::Write(t.CheckCommandCenterLevel);
}
void Fields<class ::Zov::Data::Target::NuclearFavorites>::Write([[maybe_unused]] const class ::Zov::Data::Target::NuclearFavorites& t, [[maybe_unused]] Json& j) {
  j["playerPrefsKey"] = Writing::Write(t.playerPrefsKey);
}
void Fields<class ::Zov::Data::Target::DataTaskBase>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataTaskBase& t, [[maybe_unused]] Json& j) {
  j["time_start"] = Writing::Write(t.time_start);
  j["time_end"] = Writing::Write(t.time_end);
  j["time_origin_end"] = Writing::Write(t.time_origin_end);
  j["StartTicks"] = Writing::Write(t.StartTicks);
  j["EndTicks"] = Writing::Write(t.EndTicks);
  j["OriginEndTicks"] = Writing::Write(t.OriginEndTicks);
  j["support_id"] = Writing::Write(t.support_id);
}
void Fields<class ::Zov::Data::Target::DataTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTaskBase>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::build_shipTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::build_shipTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTask>::Write(t, j);
  j["unit_key"] = Writing::Write(t.unit_key);
  j["unit_count"] = Writing::Write(t.unit_count);
  j["mid_start_time"] = Writing::Write(t.mid_start_time);
  j["mid_end_time"] = Writing::Write(t.mid_end_time);
}
void Fields<class ::Zov::Data::Target::upgrade_shipTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::upgrade_shipTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTask>::Write(t, j);
  j["unit_key"] = Writing::Write(t.unit_key);
  j["unit_count"] = Writing::Write(t.unit_count);
  j["upgrade_unit_key"] = Writing::Write(t.upgrade_unit_key);
}
void Fields<class ::Zov::Data::Target::repair_shipTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::repair_shipTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTask>::Write(t, j);
  j["repair_ship"] = Writing::Write(t.repair_ship);
}
void Fields<class ::Zov::Data::Target::manufactureTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::manufactureTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTask>::Write(t, j);
  j["item_key"] = Writing::Write(t.item_key);
}
void Fields<class ::Zov::Data::Target::craftingTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::craftingTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTask>::Write(t, j);
  j["item_key"] = Writing::Write(t.item_key);
}
void Fields<class ::Zov::Data::Target::tech_researchTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::tech_researchTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTask>::Write(t, j);
  j["research_key"] = Writing::Write(t.research_key);
  j["timer"] = Writing::Write(t.timer);
}
void Fields<class ::Zov::Data::Target::WorkBenchSlotTask>::Write([[maybe_unused]] const class ::Zov::Data::Target::WorkBenchSlotTask& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::DataTaskBase>::Write(t, j);
  j["SlotIndex"] = Writing::Write(t.SlotIndex);
  j["PayType"] = Writing::Write(t.PayType);
  j["ActivateEndTime"] = Writing::Write(t.ActivateEndTime);
}
void Fields<class ::Zov::Data::Target::WorkBenchData>::Write([[maybe_unused]] const class ::Zov::Data::Target::WorkBenchData& t, [[maybe_unused]] Json& j) {
  j["MU1"] = Writing::Write(t.MU1);
  j["MU2"] = Writing::Write(t.MU2);
}
void Fields<class ::Zov::Data::Target::TaskCreateNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::TaskCreateNotify& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::TaskDestroyNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::TaskDestroyNotify& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::CommanderInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderInformation& t, [[maybe_unused]] Json& j) {
  j["nickname"] = Writing::Write(t.nickname);
  j["level"] = Writing::Write(t.level);
  j["exp"] = Writing::Write(t.exp);
  j["expStack"] = Writing::Write(t.expStack);
  j["character"] = Writing::Write(t.character);
  j["nation"] = Writing::Write(t.nation);
  j["textProfile"] = Writing::Write(t.textProfile);
  j["PurchasedCharacters"] = Writing::Write(t.PurchasedCharacters);
}
void Fields<class ::Zov::Data::Target::CommanderEquipment>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderEquipment& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["equipmentItems"] = Writing::Write(t.equipmentItems);
  j["equipmentPreset"] = Writing::Write(t.equipmentPreset);
  j["IsUpdated"] = Writing::Write(t.IsUpdated);
}
void Fields<class ::Zov::Data::Target::CommanderSkill>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderSkill& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::CommanderSkillPreset>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderSkillPreset& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["skills"] = Writing::Write(t.skills);
  j["used_sp"] = Writing::Write(t.used_sp);
  j["RemainSkillPoint"] = Writing::Write(t.RemainSkillPoint);
}
void Fields<class ::Zov::Data::Target::CommanderActiveSkill>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderActiveSkill& t, [[maybe_unused]] Json& j) {
  j["SkillKey"] = Writing::Write(t.SkillKey);
}
void Fields<class ::Zov::Data::Target::CommanderSkillList>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderSkillList& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["SkillPresets"] = Writing::Write(t.SkillPresets);
  j["ActivatedSkillPresetKey"] = Writing::Write(t.ActivatedSkillPresetKey);
  j["SkillPoint"] = Writing::Write(t.SkillPoint);
  j["ActiveSkills"] = Writing::Write(t.ActiveSkills);
  j["SkillInfoSource"] = Writing::Write(t.SkillInfoSource);
}
void Fields<class ::Zov::Data::Target::CommanderBlockList>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderBlockList& t, [[maybe_unused]] Json& j) {
  j["BlockUserInformations"] = Writing::Write(t.BlockUserInformations);
}
void Fields<class ::Zov::Data::Target::CommanderInfromationOther>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderInfromationOther& t, [[maybe_unused]] Json& j) {
  j["AccoundId"] = Writing::Write(t.AccoundId);
  j["Nickname"] = Writing::Write(t.Nickname);
  j["Level"] = Writing::Write(t.Level);
  j["Experience"] = Writing::Write(t.Experience);
  j["Nation"] = Writing::Write(t.Nation);
  j["TextProfile"] = Writing::Write(t.TextProfile);
  j["Character"] = Writing::Write(t.Character);
  j["GuildId"] = Writing::Write(t.GuildId);
  j["SeverId"] = Writing::Write(t.SeverId);
  j["AttackPower"] = Writing::Write(t.AttackPower);
  j["DestroyedShipCount"] = Writing::Write(t.DestroyedShipCount);
  j["GuildShortName"] = Writing::Write(t.GuildShortName);
  j["ProfileImage"] = Writing::Write(t.ProfileImage);
  j["Win"] = Writing::Write(t.Win);
  j["Lose"] = Writing::Write(t.Lose);
  j["AttackSuccess"] = Writing::Write(t.AttackSuccess);
  j["AttackFail"] = Writing::Write(t.AttackFail);
  j["Scout"] = Writing::Write(t.Scout);
  j["DefenceSuccess"] = Writing::Write(t.DefenceSuccess);
  j["DestroyShipCount"] = Writing::Write(t.DestroyShipCount);
  j["ShipsDestroyed"] = Writing::Write(t.ShipsDestroyed);
  j["ShipsRepaired"] = Writing::Write(t.ShipsRepaired);
  j["Equipments"] = Writing::Write(t.Equipments);
  j["EquipmentView"] = Writing::Write(t.EquipmentView);
  j["NuclearConvergence"] = Writing::Write(t.NuclearConvergence);
  j["BatteryKey"] = Writing::Write(t.BatteryKey);
}
void Fields<class ::Zov::Data::Target::CommanderLevelUpReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderLevelUpReward& t, [[maybe_unused]] Json& j) {
  j["CheckCommanderLevel"] = Writing::Write(t.CheckCommanderLevel);
}
void Fields<class ::Zov::Data::Target::CommanderActionPoint>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderActionPoint& t, [[maybe_unused]] Json& j) {
  j["CurrentPoint"] = Writing::Write(t.CurrentPoint);
}
void Fields<class ::Zov::Data::Target::CommanderBattleInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::CommanderBattleInformation& t, [[maybe_unused]] Json& j) {
  j["Win"] = Writing::Write(t.Win);
  j["Lose"] = Writing::Write(t.Lose);
  j["AttackSuccess"] = Writing::Write(t.AttackSuccess);
  j["AttackFail"] = Writing::Write(t.AttackFail);
  j["DefenceSuccess"] = Writing::Write(t.DefenceSuccess);
  j["Scout"] = Writing::Write(t.Scout);
  j["DestroyShipCount"] = Writing::Write(t.DestroyShipCount);
  j["ShipsDestroyed"] = Writing::Write(t.ShipsDestroyed);
  j["ShipsRepaired"] = Writing::Write(t.ShipsRepaired);
}
void Fields<class ::Zov::Data::Target::TargetCommanderNicknameChange>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetCommanderNicknameChange& t, [[maybe_unused]] Json& j) {
  j["Nickname"] = Writing::Write(t.Nickname);
}
void Fields<class ::Zov::Data::Target::DataHero::Hero>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::Hero& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::DataHero::HeroList>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::HeroList& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["Heroes"] = Writing::Write(t.Heroes);
  j["HeroesAccquired"] = Writing::Write(t.HeroesAccquired);
  j["HeroesNotAccquired"] = Writing::Write(t.HeroesNotAccquired);
}
void Fields<class ::Zov::Data::Target::DataHero::HeroNewUpgradableSkillData>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::HeroNewUpgradableSkillData& t, [[maybe_unused]] Json& j) {
  j["IsNew"] = Writing::Write(t.IsNew);
}
void Fields<class ::Zov::Data::Target::DataHero::OnHeroGachaResultNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::OnHeroGachaResultNotify& t, [[maybe_unused]] Json& j) {
  j["ResultItems"] = Writing::Write(t.ResultItems);
}
void Fields<class ::Zov::Data::Target::DataHero::OnNotifyHeroStarUpResult>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::OnNotifyHeroStarUpResult& t, [[maybe_unused]] Json& j) {
  j["ResultHero"] = Writing::Write(t.ResultHero);
}
void Fields<class ::Zov::Data::Target::DataHero::OnNotifyHeroUpgradeSkill>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::OnNotifyHeroUpgradeSkill& t, [[maybe_unused]] Json& j) {
  j["SkillId"] = Writing::Write(t.SkillId);
}
void Fields<class ::Zov::Data::Target::DataHero::OnNotifyHeroAddExp>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataHero::OnNotifyHeroAddExp& t, [[maybe_unused]] Json& j) {
  j["HeroId"] = Writing::Write(t.HeroId);
  j["BeforeLevel"] = Writing::Write(t.BeforeLevel);
  j["BeforeExpStack"] = Writing::Write(t.BeforeExpStack);
  j["CurrentLevel"] = Writing::Write(t.CurrentLevel);
  j["CurrentExpStack"] = Writing::Write(t.CurrentExpStack);
}
void Fields<class ::Zov::Data::Target::HeroInventory>::Write([[maybe_unused]] const class ::Zov::Data::Target::HeroInventory& t, [[maybe_unused]] Json& j) {
  j["equips"] = Writing::Write(t.equips);
}
void Fields<class ::Zov::Data::Target::OnItemExchangeInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnItemExchangeInfo& t, [[maybe_unused]] Json& j) {
  j["ExchangeInfo"] = Writing::Write(t.ExchangeInfo);
}
void Fields<class ::Zov::Data::Target::AdInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::AdInfo& t, [[maybe_unused]] Json& j) {
  j["advertising"] = Writing::Write(t.advertising);
}
void Fields<class ::Zov::Data::Target::TargetPromotion::PromotionInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetPromotion::PromotionInformation& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["Order"] = Writing::Write(t.Order);
  j["ShortcutType"] = Writing::Write(t.ShortcutType);
  j["ShortcutBaseKey"] = Writing::Write(t.ShortcutBaseKey);
  j["BannerName"] = Writing::Write(t.BannerName);
}
void Fields<class ::Zov::Data::Target::TargetPromotion>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetPromotion& t, [[maybe_unused]] Json& j) {
  j["Promotions"] = Writing::Write(t.Promotions);
}
void Fields<class ::Zov::Data::Target::NofityPurchaseDataChanged>::Write([[maybe_unused]] const class ::Zov::Data::Target::NofityPurchaseDataChanged& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Gacha>::Write([[maybe_unused]] const class ::Zov::Data::Target::Gacha& t, [[maybe_unused]] Json& j) {
  j["GachaFreeCount"] = Writing::Write(t.GachaFreeCount);
  j["GachaStartTime"] = Writing::Write(t.GachaStartTime);
  j["GachaEndTime"] = Writing::Write(t.GachaEndTime);
}
void Fields<class ::Zov::Data::Target::NuclearBuff>::Write([[maybe_unused]] const class ::Zov::Data::Target::NuclearBuff& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["ConvergenceKey"] = Writing::Write(t.ConvergenceKey);
  j["BatteryItemKey"] = Writing::Write(t.BatteryItemKey);
}
void Fields<class ::Zov::Data::IDataBinding>::Write([[maybe_unused]] const class ::Zov::Data::IDataBinding& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::DataBindingAttribute>::Write([[maybe_unused]] const struct ::Zov::Data::DataBindingAttribute& t, [[maybe_unused]] Json& j) {
  j["MemberNames"] = Writing::Write(t.MemberNames);
  j["SourceTypes"] = Writing::Write(t.SourceTypes);
}
void Fields<struct ::Zov::Data::FieldTypeEqualityComparer>::Write([[maybe_unused]] const struct ::Zov::Data::FieldTypeEqualityComparer& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::detail::BoundField>::Write([[maybe_unused]] const struct ::Zov::Data::detail::BoundField& t, [[maybe_unused]] Json& j) {
  j["attribute"] = Writing::Write(t.attribute);
  j["apply"] = Writing::Write(t.apply);
  j["member"] = Writing::Write(t.member);
  j["copy"] = Writing::Write(t.copy);
  j["sourceMember"] = Writing::Write(t.sourceMember);
}
void Fields<class ::Zov::Data::Target::Skin::TargetSkinMine::Group::Skin>::Write([[maybe_unused]] const class ::Zov::Data::Target::Skin::TargetSkinMine::Group::Skin& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["Category"] = Writing::Write(t.Category);
  j["Type"] = Writing::Write(t.Type);
  j["Group"] = Writing::Write(t.Group);
  j["DurationTime"] = Writing::Write(t.DurationTime);
  j["ItemBaseKey"] = Writing::Write(t.ItemBaseKey);
  j["Activate"] = Writing::Write(t.Activate);
  j["Apply"] = Writing::Write(t.Apply);
  j["ExpireTimer"] = Writing::Write(t.ExpireTimer);
}
void Fields<class ::Zov::Data::Target::Skin::TargetSkinMine::Group>::Write([[maybe_unused]] const class ::Zov::Data::Target::Skin::TargetSkinMine::Group& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["Category"] = Writing::Write(t.Category);
  j["Type"] = Writing::Write(t.Type);
  j["SetNumber"] = Writing::Write(t.SetNumber);
  j["PreviewImageName"] = Writing::Write(t.PreviewImageName);
  j["ItemIcon"] = Writing::Write(t.ItemIcon);
  j["PreviewName"] = Writing::Write(t.PreviewName);
  j["TemplateName"] = Writing::Write(t.TemplateName);
  j["AbilityKey"] = Writing::Write(t.AbilityKey);
  j["Skins"] = Writing::Write(t.Skins);
}
void Fields<class ::Zov::Data::Target::Skin::TargetSkinMine>::Write([[maybe_unused]] const class ::Zov::Data::Target::Skin::TargetSkinMine& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Skin::TargetSkinView::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::Skin::TargetSkinView::Information& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["OwnerAccountId"] = Writing::Write(t.OwnerAccountId);
  j["Type"] = Writing::Write(t.Type);
  j["Group"] = Writing::Write(t.Group);
}
void Fields<class ::Zov::Data::Target::Skin::TargetSkinView>::Write([[maybe_unused]] const class ::Zov::Data::Target::Skin::TargetSkinView& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Target::StoreDetail::Event>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreDetail::Event& t, [[maybe_unused]] Json& j) {
  j["Id"] = Writing::Write(t.Id);
  j["DiscountValue"] = Writing::Write(t.DiscountValue);
  j["StartTimeInSeconds"] = Writing::Write(t.StartTimeInSeconds);
  j["EndTimeInSeconds"] = Writing::Write(t.EndTimeInSeconds);
  j["DiscountPrice"] = Writing::Write(t.DiscountPrice);
}
void Fields<class ::Zov::Data::Target::StoreDetail::DiscountTimers>::Write([[maybe_unused]] const class ::Zov::Data::Target::StoreDetail::DiscountTimers& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Target::StoreResource::Product>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreResource::Product& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["ProductInfo"] = Writing::Write(t.ProductInfo);
  j["Event_"] = Writing::Write(t.Event_);
}
void Fields<class ::Zov::Data::Target::StoreResource>::Write([[maybe_unused]] const class ::Zov::Data::Target::StoreResource& t, [[maybe_unused]] Json& j) {
  j["Products"] = Writing::Write(t.Products);
}
void Fields<struct ::Zov::Data::Target::StoreConsume::Product>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreConsume::Product& t, [[maybe_unused]] Json& j) {
  j["ProductInfo"] = Writing::Write(t.ProductInfo);
  j["Event_"] = Writing::Write(t.Event_);
}
void Fields<class ::Zov::Data::Target::StoreConsume>::Write([[maybe_unused]] const class ::Zov::Data::Target::StoreConsume& t, [[maybe_unused]] Json& j) {
  j["Products"] = Writing::Write(t.Products);
}
void Fields<struct ::Zov::Data::Target::StoreInventory::StoreInventoryProduct>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreInventory::StoreInventoryProduct& t, [[maybe_unused]] Json& j) {
  j["ProductInfo"] = Writing::Write(t.ProductInfo);
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["Price"] = Writing::Write(t.Price);
}
void Fields<struct ::Zov::Data::Target::StoreInventory::StoreInventoryCategory>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreInventory::StoreInventoryCategory& t, [[maybe_unused]] Json& j) {
  j["key"] = Writing::Write(t.key);
  j["Products"] = Writing::Write(t.Products);
}
void Fields<class ::Zov::Data::Target::StoreInventory>::Write([[maybe_unused]] const class ::Zov::Data::Target::StoreInventory& t, [[maybe_unused]] Json& j) {
  j["LastUpdateState"] = Writing::Write(t.LastUpdateState);
}
void Fields<struct ::Zov::Data::Target::StoreBuff::StoreBuffProduct>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreBuff::StoreBuffProduct& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["key"] = Writing::Write(t.key);
  j["TableKey"] = Writing::Write(t.TableKey);
  j["Price"] = Writing::Write(t.Price);
  j["ProductInfo"] = Writing::Write(t.ProductInfo);
}
void Fields<struct ::Zov::Data::Target::StoreBuff::StoreBuffCategory>::Write([[maybe_unused]] const struct ::Zov::Data::Target::StoreBuff::StoreBuffCategory& t, [[maybe_unused]] Json& j) {
  j["key"] = Writing::Write(t.key);
  j["TableKey"] = Writing::Write(t.TableKey);
  j["Products"] = Writing::Write(t.Products);
}
void Fields<class ::Zov::Data::Target::StoreBuff>::Write([[maybe_unused]] const class ::Zov::Data::Target::StoreBuff& t, [[maybe_unused]] Json& j) {
  j["LastUpdateState"] = Writing::Write(t.LastUpdateState);
}
void Fields<class ::Zov::Data::Target::PackageStoreProductList>::Write([[maybe_unused]] const class ::Zov::Data::Target::PackageStoreProductList& t, [[maybe_unused]] Json& j) {
  j["PackageCategoryList"] = Writing::Write(t.PackageCategoryList);
  j["PakcageProductList"] = Writing::Write(t.PakcageProductList);
  j["PackageProductTime"] = Writing::Write(t.PackageProductTime);
}
void Fields<class ::Zov::Data::Target::CreditStoreProductList>::Write([[maybe_unused]] const class ::Zov::Data::Target::CreditStoreProductList& t, [[maybe_unused]] Json& j) {
  j["CreditProductList"] = Writing::Write(t.CreditProductList);
  j["CreditProductTime"] = Writing::Write(t.CreditProductTime);
}
void Fields<class ::Zov::Data::Target::PackageStoreFreebox>::Write([[maybe_unused]] const class ::Zov::Data::Target::PackageStoreFreebox& t, [[maybe_unused]] Json& j) {
  j["reward_free_box"] = Writing::Write(t.reward_free_box);
}
void Fields<class ::Zov::Data::Target::TimeBoxListData>::Write([[maybe_unused]] const class ::Zov::Data::Target::TimeBoxListData& t, [[maybe_unused]] Json& j) {
  j["CompletedSlots"] = Writing::Write(t.CompletedSlots);
}
void Fields<class ::Zov::Data::Target::Commander::TargetProfile::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::Commander::TargetProfile::Information& t, [[maybe_unused]] Json& j) {
  j["AcountId"] = Writing::Write(t.AcountId);
  j["ImageURL"] = Writing::Write(t.ImageURL);
}
void Fields<class ::Zov::Data::Target::Commander::TargetProfile>::Write([[maybe_unused]] const class ::Zov::Data::Target::Commander::TargetProfile& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::VIPBuff>::Write([[maybe_unused]] const class ::Zov::Data::Target::VIPBuff& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::VIPInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::VIPInformation& t, [[maybe_unused]] Json& j) {
  j["VipGrade"] = Writing::Write(t.VipGrade);
  j["VipExp"] = Writing::Write(t.VipExp);
  j["VipEndTime"] = Writing::Write(t.VipEndTime);
  j["VipChatEndTime"] = Writing::Write(t.VipChatEndTime);
  j["VipChatPrice"] = Writing::Write(t.VipChatPrice);
  j["LastVipExpirationAlarmTime"] = Writing::Write(t.LastVipExpirationAlarmTime);
}
void Fields<class ::Zov::Data::Target::VIPPrivilege>::Write([[maybe_unused]] const class ::Zov::Data::Target::VIPPrivilege& t, [[maybe_unused]] Json& j) {
  j["PurchasedSpeceialBoxKeys"] = Writing::Write(t.PurchasedSpeceialBoxKeys);
}
void Fields<struct ::Zov::Data::Target::VIPProduct>::Write([[maybe_unused]] const struct ::Zov::Data::Target::VIPProduct& t, [[maybe_unused]] Json& j) {
  j["tableKey"] = Writing::Write(t.tableKey);
  j["type"] = Writing::Write(t.type);
  j["name"] = Writing::Write(t.name);
  j["icon"] = Writing::Write(t.icon);
  j["description"] = Writing::Write(t.description);
  j["isSell"] = Writing::Write(t.isSell);
  j["viewType"] = Writing::Write(t.viewType);
  j["itemId"] = Writing::Write(t.itemId);
  j["sortIndex"] = Writing::Write(t.sortIndex);
  j["bundleCount"] = Writing::Write(t.bundleCount);
  j["price"] = Writing::Write(t.price);
  j["isOwned"] = Writing::Write(t.isOwned);
  j["owndedCount"] = Writing::Write(t.owndedCount);
  j["restrictiveVIPGrade"] = Writing::Write(t.restrictiveVIPGrade);
  j["limitCount"] = Writing::Write(t.limitCount);
  j["saleCount"] = Writing::Write(t.saleCount);
  j["discountRate"] = Writing::Write(t.discountRate);
}
void Fields<class ::Zov::Data::Target::VIPProducts>::Write([[maybe_unused]] const class ::Zov::Data::Target::VIPProducts& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnInputEvent>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnInputEvent& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnClickInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnClickInput& t, [[maybe_unused]] Json& j) {
  j["TouchPosition"] = Writing::Write(t.TouchPosition);
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnDragStartInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnDragStartInput& t, [[maybe_unused]] Json& j) {
  j["TouchPosition"] = Writing::Write(t.TouchPosition);
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnDragInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnDragInput& t, [[maybe_unused]] Json& j) {
  j["Delta"] = Writing::Write(t.Delta);
  j["TouchPosition"] = Writing::Write(t.TouchPosition);
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnDragEndInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnDragEndInput& t, [[maybe_unused]] Json& j) {
  j["TouchPosition"] = Writing::Write(t.TouchPosition);
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnPinchInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnPinchInput& t, [[maybe_unused]] Json& j) {
  j["Delta"] = Writing::Write(t.Delta);
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnPinchStartInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnPinchStartInput& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GameViewInput::OnPinchEndInput>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameViewInput::OnPinchEndInput& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Achievement>::Write([[maybe_unused]] const class ::Zov::Data::Target::Achievement& t, [[maybe_unused]] Json& j) {
  j["AchievemntKey"] = Writing::Write(t.AchievemntKey);
  j["CurrentValue"] = Writing::Write(t.CurrentValue);
  j["State"] = Writing::Write(t.State);
}
void Fields<class ::Zov::Data::Target::AchievementList>::Write([[maybe_unused]] const class ::Zov::Data::Target::AchievementList& t, [[maybe_unused]] Json& j) {
  j["CompleteAchievementCount"] = Writing::Write(t.CompleteAchievementCount);
}
void Fields<class ::Zov::Data::Target::AttendanceInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::AttendanceInfo& t, [[maybe_unused]] Json& j) {
  j["reward_index_list"] = Writing::Write(t.reward_index_list);
  j["sub_reward_index_list"] = Writing::Write(t.sub_reward_index_list);
  j["my_data"] = Writing::Write(t.my_data);
  j["attendance"] = Writing::Write(t.attendance);
  j["consecutive"] = Writing::Write(t.consecutive);
  j["max_consecutive"] = Writing::Write(t.max_consecutive);
  j["cumulative"] = Writing::Write(t.cumulative);
  j["Name"] = Writing::Write(t.Name);
}
void Fields<class ::Zov::Data::Target::OnReceiveAttendanceReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnReceiveAttendanceReward& t, [[maybe_unused]] Json& j) {
  j["rewardIndexList"] = Writing::Write(t.rewardIndexList);
  j["subRewardIndexList"] = Writing::Write(t.subRewardIndexList);
  j["IsAllReceiveSubRewards"] = Writing::Write(t.IsAllReceiveSubRewards);
  j["IsAllReceiveMainRewards"] = Writing::Write(t.IsAllReceiveMainRewards);
}
void Fields<class ::Zov::Data::Target::AttendancecheckNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::AttendancecheckNotify& t, [[maybe_unused]] Json& j) {
  j["check_day"] = Writing::Write(t.check_day);
  j["check_week"] = Writing::Write(t.check_week);
  j["reward_flag"] = Writing::Write(t.reward_flag);
}
void Fields<class ::Zov::Data::Target::AttendanceRewardNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::AttendanceRewardNotify& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::WelcomeRewardNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::WelcomeRewardNotify& t, [[maybe_unused]] Json& j) {
  j["CheckDay"] = Writing::Write(t.CheckDay);
}
void Fields<class ::Zov::Data::Target::OnRewardWelcomeCheck>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRewardWelcomeCheck& t, [[maybe_unused]] Json& j) {
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::Mission>::Write([[maybe_unused]] const class ::Zov::Data::Target::Mission& t, [[maybe_unused]] Json& j) {
  j["MissionId"] = Writing::Write(t.MissionId);
}
void Fields<class ::Zov::Data::Target::MainMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::MainMission& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::DailyMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::DailyMission& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::SevenDaysMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::SevenDaysMission& t, [[maybe_unused]] Json& j) {
  j["GetPoint"] = Writing::Write(t.GetPoint);
  j["Days"] = Writing::Write(t.Days);
  j["MissionType"] = Writing::Write(t.MissionType);
  j["Category"] = Writing::Write(t.Category);
}
void Fields<class ::Zov::Data::Target::VoyageLogMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::VoyageLogMission& t, [[maybe_unused]] Json& j) {
  j["IsPremium"] = Writing::Write(t.IsPremium);
  j["Weeks"] = Writing::Write(t.Weeks);
}
void Fields<class ::Zov::Data::Target::PlatformMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::PlatformMission& t, [[maybe_unused]] Json& j) {
  j["Platform"] = Writing::Write(t.Platform);
}
void Fields<class ::Zov::Data::Target::ChapterMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::ChapterMission& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::MissionExtra>::Write([[maybe_unused]] const class ::Zov::Data::Target::MissionExtra& t, [[maybe_unused]] Json& j) {
  j["mission_index"] = Writing::Write(t.mission_index);
  j["mission_count"] = Writing::Write(t.mission_count);
}
void Fields<class ::Zov::Data::Target::ChapterInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::ChapterInfo& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::ChapterMissionInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::ChapterMissionInfo& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Target::RankingSlot>::Write([[maybe_unused]] const struct ::Zov::Data::Target::RankingSlot& t, [[maybe_unused]] Json& j) {
  j["rank"] = Writing::Write(t.rank);
  j["account_id"] = Writing::Write(t.account_id);
  j["name"] = Writing::Write(t.name);
  j["guild_short_name"] = Writing::Write(t.guild_short_name);
  j["profile_image"] = Writing::Write(t.profile_image);
  j["point"] = Writing::Write(t.point);
  j["skin_account_id"] = Writing::Write(t.skin_account_id);
}
void Fields<class ::Zov::Data::Target::TargetEventCollect::DailyMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetEventCollect::DailyMission& t, [[maybe_unused]] Json& j) {
  j["_id"] = Writing::Write(t._id);
  j["Goal"] = Writing::Write(t.Goal);
  j["InitValue"] = Writing::Write(t.InitValue);
  j["ProgressValue"] = Writing::Write(t.ProgressValue);
  j["_state"] = Writing::Write(t._state);
  j["SubKey"] = Writing::Write(t.SubKey);
  j["Kind"] = Writing::Write(t.Kind);
  j["Step"] = Writing::Write(t.Step);
  j["Previous"] = Writing::Write(t.Previous);
  j["Next"] = Writing::Write(t.Next);
  j["Code"] = Writing::Write(t.Code);
  j["TargetString"] = Writing::Write(t.TargetString);
  j["TargetInt"] = Writing::Write(t.TargetInt);
  j["MaxValue"] = Writing::Write(t.MaxValue);
  j["DescriptionStringKey"] = Writing::Write(t.DescriptionStringKey);
  j["Shortcut"] = Writing::Write(t.Shortcut);
  j["ShortcutType"] = Writing::Write(t.ShortcutType);
  j["RewardGroup"] = Writing::Write(t.RewardGroup);
  j["ID"] = Writing::Write(t.ID);
}
void Fields<class ::Zov::Data::Target::TargetEventCollect::Collect>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetEventCollect::Collect& t, [[maybe_unused]] Json& j) {
  j["EventCode"] = Writing::Write(t.EventCode);
  j["RecieveRewardKeys"] = Writing::Write(t.RecieveRewardKeys);
  j["EventKey"] = Writing::Write(t.EventKey);
  j["SaveCollectItemCount"] = Writing::Write(t.SaveCollectItemCount);
  j["CollectItemCount"] = Writing::Write(t.CollectItemCount);
  j["Level"] = Writing::Write(t.Level);
  j["MaxSaveCollectItemCount"] = Writing::Write(t.MaxSaveCollectItemCount);
  j["RewardGroup"] = Writing::Write(t.RewardGroup);
  j["EFX"] = Writing::Write(t.EFX);
  j["Missions"] = Writing::Write(t.Missions);
}
void Fields<class ::Zov::Data::Target::TargetEventCollect>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetEventCollect& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::TargetEventSectorProject::MissionInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetEventSectorProject::MissionInformation& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["MissionType"] = Writing::Write(t.MissionType);
  j["MissionCode"] = Writing::Write(t.MissionCode);
  j["TargetString"] = Writing::Write(t.TargetString);
  j["TargetInt"] = Writing::Write(t.TargetInt);
  j["MaxValue"] = Writing::Write(t.MaxValue);
  j["ReawrdGroup"] = Writing::Write(t.ReawrdGroup);
  j["Value"] = Writing::Write(t.Value);
  j["Flags"] = Writing::Write(t.Flags);
  j["Goal"] = Writing::Write(t.Goal);
  j["InitValue"] = Writing::Write(t.InitValue);
}
void Fields<class ::Zov::Data::Target::TargetEventSectorProject>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetEventSectorProject& t, [[maybe_unused]] Json& j) {
  j["Force"] = Writing::Write(t.Force);
  j["ForceRank"] = Writing::Write(t.ForceRank);
  j["CommanderLevel"] = Writing::Write(t.CommanderLevel);
  j["CommanderRank"] = Writing::Write(t.CommanderRank);
  j["CommandCenterLevel"] = Writing::Write(t.CommandCenterLevel);
  j["CommandCenterRank"] = Writing::Write(t.CommandCenterRank);
}
void Fields<class ::Zov::Data::Target::JourneyWarRankingData>::Write([[maybe_unused]] const class ::Zov::Data::Target::JourneyWarRankingData& t, [[maybe_unused]] Json& j) {
  j["ranking_data"] = Writing::Write(t.ranking_data);
  j["history_data"] = Writing::Write(t.history_data);
  j["current_user_ranking_data"] = Writing::Write(t.current_user_ranking_data);
}
void Fields<class ::Zov::Data::Target::EventAlarm>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventAlarm& t, [[maybe_unused]] Json& j) {
  j["event_alarm"] = Writing::Write(t.event_alarm);
}
void Fields<class ::Zov::Data::Target::BroadcastCenterInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::BroadcastCenterInfo& t, [[maybe_unused]] Json& j) {
  j["last_time"] = Writing::Write(t.last_time);
  j["now_broadcast_center_key"] = Writing::Write(t.now_broadcast_center_key);
  j["reward_list"] = Writing::Write(t.reward_list);
}
void Fields<class ::Zov::Data::Target::TargetDailyBriefing>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetDailyBriefing& t, [[maybe_unused]] Json& j) {
  j["ResourcePlanetGather"] = Writing::Write(t.ResourcePlanetGather);
  j["ResourceStationGather"] = Writing::Write(t.ResourceStationGather);
  j["KillCount"] = Writing::Write(t.KillCount);
  j["Force"] = Writing::Write(t.Force);
  j["CommanderLevel"] = Writing::Write(t.CommanderLevel);
  j["RecommendEventCode"] = Writing::Write(t.RecommendEventCode);
  j["DoNotShowToday"] = Writing::Write(t.DoNotShowToday);
}
void Fields<class ::Zov::Data::Target::EveneCenter::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::EveneCenter::Information& t, [[maybe_unused]] Json& j) {
  j["EventCode"] = Writing::Write(t.EventCode);
  j["StartTime"] = Writing::Write(t.StartTime);
  j["EndTime"] = Writing::Write(t.EndTime);
  j["EventType"] = Writing::Write(t.EventType);
  j["FlagForView"] = Writing::Write(t.FlagForView);
  j["ShortcutBaseKey"] = Writing::Write(t.ShortcutBaseKey);
  j["RunningTime"] = Writing::Write(t.RunningTime);
  j["Time"] = Writing::Write(t.Time);
  j["SortOrderEvent"] = Writing::Write(t.SortOrderEvent);
  j["ViewRewardGroup"] = Writing::Write(t.ViewRewardGroup);
  j["CommandCenterLevelQualification"] = Writing::Write(t.CommandCenterLevelQualification);
  j["ViewTimeType"] = Writing::Write(t.ViewTimeType);
  j["ViewSoonPage"] = Writing::Write(t.ViewSoonPage);
  j["CalendarIcon"] = Writing::Write(t.CalendarIcon);
  j["ViewSoonType"] = Writing::Write(t.ViewSoonType);
}
void Fields<class ::Zov::Data::Target::EveneCenter>::Write([[maybe_unused]] const class ::Zov::Data::Target::EveneCenter& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::BaseEvent>::Write([[maybe_unused]] const class ::Zov::Data::Target::BaseEvent& t, [[maybe_unused]] Json& j) {
  j["event_code"] = Writing::Write(t.event_code);
  j["event_id"] = Writing::Write(t.event_id);
  j["start_time"] = Writing::Write(t.start_time);
  j["end_time"] = Writing::Write(t.end_time);
  j["can_participate"] = Writing::Write(t.can_participate);
}
void Fields<class ::Zov::Data::Target::EventStructureWithReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureWithReward& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["reward_index"] = Writing::Write(t.reward_index);
}
void Fields<class ::Zov::Data::Target::EventStructureForPirateRaidData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForPirateRaidData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::EventStructureWithReward>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::EventStructureForNocturnFestaData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForNocturnFestaData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::EventStructureWithReward>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::EventStructureForSunkData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForSunkData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::EventStructureWithReward>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::EventStructureForPersonalData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForPersonalData& t, [[maybe_unused]] Json& j) {
  j["EventCode"] = Writing::Write(t.EventCode);
  j["StartTime"] = Writing::Write(t.StartTime);
  j["EndTime"] = Writing::Write(t.EndTime);
  j["Kind"] = Writing::Write(t.Kind);
  j["Point"] = Writing::Write(t.Point);
  j["RewardIndex"] = Writing::Write(t.RewardIndex);
  j["MissionKey"] = Writing::Write(t.MissionKey);
  j["MyRank"] = Writing::Write(t.MyRank);
}
void Fields<class ::Zov::Data::Target::EventStructureForSectorData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForSectorData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["reward_index"] = Writing::Write(t.reward_index);
  j["point"] = Writing::Write(t.point);
  j["sector_point"] = Writing::Write(t.sector_point);
  j["mission_group_key"] = Writing::Write(t.mission_group_key);
  j["rotate"] = Writing::Write(t.rotate);
  j["grade_rank"] = Writing::Write(t.grade_rank);
  j["reward_point_code"] = Writing::Write(t.reward_point_code);
}
void Fields<class ::Zov::Data::Target::EventStructureForJourneyWarData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForJourneyWarData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["mission_group_key"] = Writing::Write(t.mission_group_key);
  j["mission_group"] = Writing::Write(t.mission_group);
  j["point"] = Writing::Write(t.point);
  j["total_point"] = Writing::Write(t.total_point);
  j["ranking"] = Writing::Write(t.ranking);
  j["rankingAll"] = Writing::Write(t.rankingAll);
  j["reward_index"] = Writing::Write(t.reward_index);
  j["rotate"] = Writing::Write(t.rotate);
  j["my_rank_list"] = Writing::Write(t.my_rank_list);
  j["reward_point_code"] = Writing::Write(t.reward_point_code);
}
void Fields<class ::Zov::Data::Target::EventStructureForRebelStrikesBackData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForRebelStrikesBackData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["personal_point"] = Writing::Write(t.personal_point);
  j["personal_rank"] = Writing::Write(t.personal_rank);
  j["guild_point"] = Writing::Write(t.guild_point);
  j["guild_rank"] = Writing::Write(t.guild_rank);
  j["rebel_next_time"] = Writing::Write(t.rebel_next_time);
  j["rebel_location"] = Writing::Write(t.rebel_location);
  j["rebel_count"] = Writing::Write(t.rebel_count);
  j["now_round"] = Writing::Write(t.now_round);
  j["last_round"] = Writing::Write(t.last_round);
  j["lose_count"] = Writing::Write(t.lose_count);
  j["reward_index"] = Writing::Write(t.reward_index);
  j["state"] = Writing::Write(t.state);
}
void Fields<class ::Zov::Data::Target::EventStructureForUnidentifiedSignalData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForUnidentifiedSignalData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["Point"] = Writing::Write(t.Point);
  j["NowPrice"] = Writing::Write(t.NowPrice);
  j["ReportItemId"] = Writing::Write(t.ReportItemId);
  j["ReportItemName"] = Writing::Write(t.ReportItemName);
  j["RefreshPriceTimer"] = Writing::Write(t.RefreshPriceTimer);
  j["NextTimeRefreshPrice"] = Writing::Write(t.NextTimeRefreshPrice);
}
void Fields<class ::Zov::Data::Target::EventStructureForNocturnFestaStore>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForNocturnFestaStore& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["buy_record"] = Writing::Write(t.buy_record);
}
void Fields<class ::Zov::Data::Target::EventStructureForSNSFavoriteData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForSNSFavoriteData& t, [[maybe_unused]] Json& j) {
  j["next_reward_time"] = Writing::Write(t.next_reward_time);
}
void Fields<class ::Zov::Data::Target::EventCouncilWarData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventCouncilWarData& t, [[maybe_unused]] Json& j) {
  j["occupant"] = Writing::Write(t.occupant);
  j["conquer_term"] = Writing::Write(t.conquer_term);
}
void Fields<class ::Zov::Data::Target::EventSectorDefense>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventSectorDefense& t, [[maybe_unused]] Json& j) {
  j["SectorDefenceInfo"] = Writing::Write(t.SectorDefenceInfo);
}
void Fields<class ::Zov::Data::Target::PrisonerEventInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::PrisonerEventInfo& t, [[maybe_unused]] Json& j) {
  j["eventId"] = Writing::Write(t.eventId);
  j["eventCode"] = Writing::Write(t.eventCode);
  j["point"] = Writing::Write(t.point);
  j["startTime"] = Writing::Write(t.startTime);
  j["endTime"] = Writing::Write(t.endTime);
  j["reward_info"] = Writing::Write(t.reward_info);
  j["lastUpdateTime"] = Writing::Write(t.lastUpdateTime);
  j["nextRefreshTime"] = Writing::Write(t.nextRefreshTime);
}
void Fields<class ::Zov::Data::Target::OnEventPersonalRewardNotifyData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnEventPersonalRewardNotifyData& t, [[maybe_unused]] Json& j) {
  j["Point"] = Writing::Write(t.Point);
  j["RewardIndex"] = Writing::Write(t.RewardIndex);
  j["MissionKey"] = Writing::Write(t.MissionKey);
}
void Fields<class ::Zov::Data::Target::BaseEventStructureForDarkZoneData>::Write([[maybe_unused]] const class ::Zov::Data::Target::BaseEventStructureForDarkZoneData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["event_rotate"] = Writing::Write(t.event_rotate);
  j["battle_ticket"] = Writing::Write(t.battle_ticket);
  j["battle_ticket_buy_count"] = Writing::Write(t.battle_ticket_buy_count);
  j["scout_count"] = Writing::Write(t.scout_count);
  j["last_update_time"] = Writing::Write(t.last_update_time);
  j["enemy_refresh_time"] = Writing::Write(t.enemy_refresh_time);
  j["force_value"] = Writing::Write(t.force_value);
  j["ships"] = Writing::Write(t.ships);
}
void Fields<class ::Zov::Data::Target::EventStructureForDarkZoneData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForDarkZoneData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEventStructureForDarkZoneData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::EventStructureForDarkZoneDeepData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForDarkZoneDeepData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEventStructureForDarkZoneData>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::OnNotifyEventDarkZoneScoutData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyEventDarkZoneScoutData& t, [[maybe_unused]] Json& j) {
  j["target_account_id"] = Writing::Write(t.target_account_id);
}
void Fields<class ::Zov::Data::Target::OnNotifyEventDarkZoneDeepScoutData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyEventDarkZoneDeepScoutData& t, [[maybe_unused]] Json& j) {
  j["target_account_id"] = Writing::Write(t.target_account_id);
}
void Fields<class ::Zov::Data::Target::OnNotifyEventDarkZoneRefreshEnemyData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyEventDarkZoneRefreshEnemyData& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnDarkZoneBattleResultData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnDarkZoneBattleResultData& t, [[maybe_unused]] Json& j) {
  j["DarkZoneType"] = Writing::Write(t.DarkZoneType);
  j["IsWin"] = Writing::Write(t.IsWin);
  j["ReportId"] = Writing::Write(t.ReportId);
  j["GuildShortName"] = Writing::Write(t.GuildShortName);
  j["Nickname"] = Writing::Write(t.Nickname);
  j["ProfileImage"] = Writing::Write(t.ProfileImage);
  j["EnemyOriginalPoint"] = Writing::Write(t.EnemyOriginalPoint);
  j["EnemyUpdatePoint"] = Writing::Write(t.EnemyUpdatePoint);
  j["MyOriginalPoint"] = Writing::Write(t.MyOriginalPoint);
  j["MyUpdatePoint"] = Writing::Write(t.MyUpdatePoint);
  j["GetReward"] = Writing::Write(t.GetReward);
}
void Fields<class ::Zov::Data::Target::EventStructureForOccupationPlanetWarData>::Write([[maybe_unused]] const class ::Zov::Data::Target::EventStructureForOccupationPlanetWarData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::BaseEvent>::Write(t, j);
  j["IsReceiveEventData"] = Writing::Write(t.IsReceiveEventData);
  j["TotalPoint"] = Writing::Write(t.TotalPoint);
  j["StorePoint"] = Writing::Write(t.StorePoint);
  j["StoreHistory"] = Writing::Write(t.StoreHistory);
  j["DefensePPS"] = Writing::Write(t.DefensePPS);
  j["MyRanking"] = Writing::Write(t.MyRanking);
  j["IsOnStoreAlarm"] = Writing::Write(t.IsOnStoreAlarm);
}
void Fields<class ::Zov::Data::Target::OccupationPlanetStatusInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetStatusInformation& t, [[maybe_unused]] Json& j) {
  j["PlanetKey"] = Writing::Write(t.PlanetKey);
  j["Flags"] = Writing::Write(t.Flags);
  j["StateStartTime"] = Writing::Write(t.StateStartTime);
  j["StateEndTime"] = Writing::Write(t.StateEndTime);
  j["Owner"] = Writing::Write(t.Owner);
  j["Occupant"] = Writing::Write(t.Occupant);
  j["IsOccupied"] = Writing::Write(t.IsOccupied);
}
void Fields<class ::Zov::Data::Target::OccupationPlanetGradeStatusInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetGradeStatusInformation& t, [[maybe_unused]] Json& j) {
  j["Grade"] = Writing::Write(t.Grade);
  j["PlanetCount"] = Writing::Write(t.PlanetCount);
  j["OccupiedPlanetCount"] = Writing::Write(t.OccupiedPlanetCount);
  j["PlanetStatusList"] = Writing::Write(t.PlanetStatusList);
}
void Fields<class ::Zov::Data::Target::OccupationPlanetStatusData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetStatusData& t, [[maybe_unused]] Json& j) {
  j["GradeStatusList"] = Writing::Write(t.GradeStatusList);
}
void Fields<class ::Zov::Data::Target::OccupationPlanetInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetInfo& t, [[maybe_unused]] Json& j) {
  j["MapEntity"] = Writing::Write(t.MapEntity);
  j["EventState"] = Writing::Write(t.EventState);
  j["EventStateEndTime"] = Writing::Write(t.EventStateEndTime);
  j["ServerAchievement"] = Writing::Write(t.ServerAchievement);
  j["PlanetState"] = Writing::Write(t.PlanetState);
  j["OccupiedPlanetTime"] = Writing::Write(t.OccupiedPlanetTime);
  j["DefenderFleetInfo"] = Writing::Write(t.DefenderFleetInfo);
}
void Fields<struct ::Zov::Data::Target::OnRewardCenterMenu::Item>::Write([[maybe_unused]] const struct ::Zov::Data::Target::OnRewardCenterMenu::Item& t, [[maybe_unused]] Json& j) {
  j["EventPluralType"] = Writing::Write(t.EventPluralType);
  j["EventType"] = Writing::Write(t.EventType);
  j["EventId"] = Writing::Write(t.EventId);
  j["Icon"] = Writing::Write(t.Icon);
  j["Name"] = Writing::Write(t.Name);
}
void Fields<class ::Zov::Data::Target::OnRewardCenterMenu>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRewardCenterMenu& t, [[maybe_unused]] Json& j) {
  j["Items"] = Writing::Write(t.Items);
}
void Fields<class ::Zov::Data::Target::OnlineRewardCaptainInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnlineRewardCaptainInfo& t, [[maybe_unused]] Json& j) {
  j["eventID"] = Writing::Write(t.eventID);
  j["kind"] = Writing::Write(t.kind);
  j["endTime"] = Writing::Write(t.endTime);
  j["step"] = Writing::Write(t.step);
  j["rewardIndex"] = Writing::Write(t.rewardIndex);
  j["IsReceiveData"] = Writing::Write(t.IsReceiveData);
}
void Fields<class ::Zov::Data::Target::OnRoamerReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRoamerReward& t, [[maybe_unused]] Json& j) {
  j["reward_info"] = Writing::Write(t.reward_info);
}
void Fields<class ::Zov::Data::Target::OnRoamerRewardCount>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRoamerRewardCount& t, [[maybe_unused]] Json& j) {
  j["roamer_touch_count"] = Writing::Write(t.roamer_touch_count);
}
void Fields<class ::Zov::Data::Target::OnOccupationPlanetEventInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnOccupationPlanetEventInfo& t, [[maybe_unused]] Json& j) {
  j["EventInfo"] = Writing::Write(t.EventInfo);
}
void Fields<class ::Zov::Data::Target::OnFundCenterDateBonusList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterDateBonusList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterBuildingList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterBuildingList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterAttendanceBookList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterAttendanceBookList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterBankList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterBankList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterAdvanceAuthList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterAdvanceAuthList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterBeginnerPayList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterBeginnerPayList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterContinuePayList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterContinuePayList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterRecordPayList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterRecordPayList& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Target::OnFundCenterVoyageLogList::VoyageRewardData>::Write([[maybe_unused]] const struct ::Zov::Data::Target::OnFundCenterVoyageLogList::VoyageRewardData& t, [[maybe_unused]] Json& j) {
  j["tableItem"] = Writing::Write(t.tableItem);
  j["isLastReward"] = Writing::Write(t.isLastReward);
}
void Fields<class ::Zov::Data::Target::OnFundCenterVoyageLogList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterVoyageLogList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnFundCenterMenu>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterMenu& t, [[maybe_unused]] Json& j) {
  j["EventIds"] = Writing::Write(t.EventIds);
  j["EventEndTimes"] = Writing::Write(t.EventEndTimes);
  j["DefaultShowEventId"] = Writing::Write(t.DefaultShowEventId);
}
void Fields<class ::Zov::Data::Target::OnFundCenterReward>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterReward& t, [[maybe_unused]] Json& j) {
  j["EventIds"] = Writing::Write(t.EventIds);
}
void Fields<class ::Zov::Data::Target::OnFundCenterBankBuy>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterBankBuy& t, [[maybe_unused]] Json& j) {
  j["result"] = Writing::Write(t.result);
  j["resource"] = Writing::Write(t.resource);
}
void Fields<class ::Zov::Data::Target::OnFundCenterBankWithdraw>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnFundCenterBankWithdraw& t, [[maybe_unused]] Json& j) {
  j["result"] = Writing::Write(t.result);
  j["return_gold"] = Writing::Write(t.return_gold);
}
void Fields<struct ::Zov::Data::Target::GameGuide::Page>::Write([[maybe_unused]] const struct ::Zov::Data::Target::GameGuide::Page& t, [[maybe_unused]] Json& j) {
  j["PageNumber"] = Writing::Write(t.PageNumber);
  j["Type"] = Writing::Write(t.Type);
  j["Content"] = Writing::Write(t.Content);
}
void Fields<struct ::Zov::Data::Target::GameGuide::Book::RewardItem>::Write([[maybe_unused]] const struct ::Zov::Data::Target::GameGuide::Book::RewardItem& t, [[maybe_unused]] Json& j) {
  j["ID"] = Writing::Write(t.ID);
  j["Count"] = Writing::Write(t.Count);
}
void Fields<class ::Zov::Data::Target::GameGuide::Book>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameGuide::Book& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["Chapter"] = Writing::Write(t.Chapter);
  j["ListIconName"] = Writing::Write(t.ListIconName);
  j["Description"] = Writing::Write(t.Description);
  j["Reward"] = Writing::Write(t.Reward);
  j["State_"] = Writing::Write(t.State_);
  j["Pages"] = Writing::Write(t.Pages);
}
void Fields<class ::Zov::Data::Target::GameGuide>::Write([[maybe_unused]] const class ::Zov::Data::Target::GameGuide& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Missions>::Write([[maybe_unused]] const class ::Zov::Data::Target::Missions& t, [[maybe_unused]] Json& j) {
  j["DailyMissionInfo"] = Writing::Write(t.DailyMissionInfo);
}
void Fields<class ::Zov::Data::Target::PlatformMissions>::Write([[maybe_unused]] const class ::Zov::Data::Target::PlatformMissions& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnNotifyUpdateDailyMissionsData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyUpdateDailyMissionsData& t, [[maybe_unused]] Json& j) {
  j["IsNewReadyToReward"] = Writing::Write(t.IsNewReadyToReward);
}
void Fields<class ::Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData& t, [[maybe_unused]] Json& j) {
  j["IsNewReadyToReward"] = Writing::Write(t.IsNewReadyToReward);
}
void Fields<class ::Zov::Data::Target::SectorAchievementMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::SectorAchievementMission& t, [[maybe_unused]] Json& j) {
  j["GoalCount"] = Writing::Write(t.GoalCount);
  j["InitCount"] = Writing::Write(t.InitCount);
  j["RewardEndTime"] = Writing::Write(t.RewardEndTime);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementMissions>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementMissions& t, [[maybe_unused]] Json& j) {
  j["Missions"] = Writing::Write(t.Missions);
}
void Fields<class ::Zov::Data::Target::SectorAchievementMissionState>::Write([[maybe_unused]] const class ::Zov::Data::Target::SectorAchievementMissionState& t, [[maybe_unused]] Json& j) {
  j["MissionId"] = Writing::Write(t.MissionId);
  j["RewardEndTime"] = Writing::Write(t.RewardEndTime);
  j["IsReceiveReward"] = Writing::Write(t.IsReceiveReward);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementAlarm>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementAlarm& t, [[maybe_unused]] Json& j) {
  j["lastReadLogIndex"] = Writing::Write(t.lastReadLogIndex);
  j["currentLogIndex"] = Writing::Write(t.currentLogIndex);
  j["IsExistMissionReward"] = Writing::Write(t.IsExistMissionReward);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementHistory>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementHistory& t, [[maybe_unused]] Json& j) {
  j["MaxOpenGradeConvergence"] = Writing::Write(t.MaxOpenGradeConvergence);
}
void Fields<struct ::Zov::Data::Target::SectorAchievementDataExtension>::Write([[maybe_unused]] const struct ::Zov::Data::Target::SectorAchievementDataExtension& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::FriendInviteInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::FriendInviteInfo& t, [[maybe_unused]] Json& j) {
  j["InvitationCode"] = Writing::Write(t.InvitationCode);
  j["InvitationList"] = Writing::Write(t.InvitationList);
  j["MentorInformation"] = Writing::Write(t.MentorInformation);
  j["RewardAlarmList"] = Writing::Write(t.RewardAlarmList);
  j["invite_gain_reward_step"] = Writing::Write(t.invite_gain_reward_step);
}
void Fields<class ::Zov::Data::Target::NotifyFriendInvitationMissionInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::NotifyFriendInvitationMissionInfo& t, [[maybe_unused]] Json& j) {
  j["mission_list"] = Writing::Write(t.mission_list);
}
void Fields<class ::Zov::Data::Target::SectorAchievementLog>::Write([[maybe_unused]] const class ::Zov::Data::Target::SectorAchievementLog& t, [[maybe_unused]] Json& j) {
  j["LogIndex"] = Writing::Write(t.LogIndex);
  j["LogId"] = Writing::Write(t.LogId);
  j["MissionId"] = Writing::Write(t.MissionId);
  j["MessageParams"] = Writing::Write(t.MessageParams);
  j["CreateTime"] = Writing::Write(t.CreateTime);
  j["IconName"] = Writing::Write(t.IconName);
  j["IconType"] = Writing::Write(t.IconType);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementLogs>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementLogs& t, [[maybe_unused]] Json& j) {
  j["LastReadLogIndex"] = Writing::Write(t.LastReadLogIndex);
  j["CurrentLogIndex"] = Writing::Write(t.CurrentLogIndex);
  j["LastLogs"] = Writing::Write(t.LastLogs);
  j["Logs"] = Writing::Write(t.Logs);
  j["LastLogIndex"] = Writing::Write(t.LastLogIndex);
}
void Fields<struct ::Zov::Data::Target::SectorAchievementPopupInformation>::Write([[maybe_unused]] const struct ::Zov::Data::Target::SectorAchievementPopupInformation& t, [[maybe_unused]] Json& j) {
  j["MissionId"] = Writing::Write(t.MissionId);
  j["MessageParam"] = Writing::Write(t.MessageParam);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementPopupList>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementPopupList& t, [[maybe_unused]] Json& j) {
  j["PopupInformations"] = Writing::Write(t.PopupInformations);
}
void Fields<class ::Zov::Data::Target::SectorAchievementAreaHistory>::Write([[maybe_unused]] const class ::Zov::Data::Target::SectorAchievementAreaHistory& t, [[maybe_unused]] Json& j) {
  j["SectorId"] = Writing::Write(t.SectorId);
  j["OpenAreaIds"] = Writing::Write(t.OpenAreaIds);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementAreaHistoryList>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementAreaHistoryList& t, [[maybe_unused]] Json& j) {
  j["AreaHistoryList"] = Writing::Write(t.AreaHistoryList);
}
void Fields<class ::Zov::Data::Target::TargetSectorAchievementClearMission>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetSectorAchievementClearMission& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::TargetUpdateSectorAchievementAreaHistory>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetUpdateSectorAchievementAreaHistory& t, [[maybe_unused]] Json& j) {
  j["SectorId"] = Writing::Write(t.SectorId);
  j["OpenAreaIds"] = Writing::Write(t.OpenAreaIds);
}
void Fields<class ::Zov::Data::Target::OccupationPlanetResource>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetResource& t, [[maybe_unused]] Json& j) {
  j["start_amount"] = Writing::Write(t.start_amount);
  j["start_time"] = Writing::Write(t.start_time);
  j["end_time"] = Writing::Write(t.end_time);
  j["rate"] = Writing::Write(t.rate);
  j["max_amount"] = Writing::Write(t.max_amount);
}
void Fields<struct ::Zov::Data::Target::ServerTime>::Write([[maybe_unused]] const struct ::Zov::Data::Target::ServerTime& t, [[maybe_unused]] Json& j) {
  j["field"] = Writing::Write(t.field);
  j["seconds"] = Writing::Write(t.seconds);
}
void Fields<class ::Zov::Data::Target::DataMail::TargetCategory::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMail::TargetCategory::Information& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["IconName"] = Writing::Write(t.IconName);
  j["Banner"] = Writing::Write(t.Banner);
  j["ListBanner"] = Writing::Write(t.ListBanner);
  j["Kind"] = Writing::Write(t.Kind);
  j["KindName"] = Writing::Write(t.KindName);
  j["CategoryId"] = Writing::Write(t.CategoryId);
  j["CategoryName"] = Writing::Write(t.CategoryName);
  j["Order"] = Writing::Write(t.Order);
  j["ViewLocationBitFlag"] = Writing::Write(t.ViewLocationBitFlag);
  j["UnreadCount"] = Writing::Write(t.UnreadCount);
  j["TotalCount"] = Writing::Write(t.TotalCount);
  j["UnreceiveNormalAttachedMailCount"] = Writing::Write(t.UnreceiveNormalAttachedMailCount);
  j["UnreceivePackageAttachedMailCount"] = Writing::Write(t.UnreceivePackageAttachedMailCount);
  j["LockMailCount"] = Writing::Write(t.LockMailCount);
}
void Fields<class ::Zov::Data::Target::DataMail::TargetCategory>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMail::TargetCategory& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::DataMail::TargetMail::Mail>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMail::TargetMail::Mail& t, [[maybe_unused]] Json& j) {
  j["Id"] = Writing::Write(t.Id);
  j["Type"] = Writing::Write(t.Type);
  j["SendTimeSeconds"] = Writing::Write(t.SendTimeSeconds);
  j["ExpiredTimeSeconds"] = Writing::Write(t.ExpiredTimeSeconds);
  j["IsRead"] = Writing::Write(t.IsRead);
  j["Title"] = Writing::Write(t.Title);
  j["ShareTimeSeconds"] = Writing::Write(t.ShareTimeSeconds);
  j["IsReceived"] = Writing::Write(t.IsReceived);
  j["IsLock"] = Writing::Write(t.IsLock);
  j["MainText"] = Writing::Write(t.MainText);
  j["Icon"] = Writing::Write(t.Icon);
  j["Banner"] = Writing::Write(t.Banner);
  j["ContentType"] = Writing::Write(t.ContentType);
  j["ShortcutType"] = Writing::Write(t.ShortcutType);
  j["Shortcut"] = Writing::Write(t.Shortcut);
  j["IsExpiredTimeApply"] = Writing::Write(t.IsExpiredTimeApply);
  j["CategoryId"] = Writing::Write(t.CategoryId);
  j["IsShare"] = Writing::Write(t.IsShare);
  j["SendTime"] = Writing::Write(t.SendTime);
  j["ExpiredTime"] = Writing::Write(t.ExpiredTime);
  j["ShareTime"] = Writing::Write(t.ShareTime);
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::DataMail::TargetMail>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMail::TargetMail& t, [[maybe_unused]] Json& j) {
  j["IsSelectAll"] = Writing::Write(t.IsSelectAll);
}
void Fields<class ::Zov::Data::Target::DataMail::TargetMailAlarm>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMail::TargetMailAlarm& t, [[maybe_unused]] Json& j) {
  j["MailAlarms"] = Writing::Write(t.MailAlarms);
}
void Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom::Information& t, [[maybe_unused]] Json& j) {
  j["Id"] = Writing::Write(t.Id);
  j["IsLock"] = Writing::Write(t.IsLock);
  j["LastMessageId"] = Writing::Write(t.LastMessageId);
  j["LastMessageChatType"] = Writing::Write(t.LastMessageChatType);
  j["LastMessageSendTimeSeconds"] = Writing::Write(t.LastMessageSendTimeSeconds);
  j["LastMessageSendTime"] = Writing::Write(t.LastMessageSendTime);
  j["LastMessageSender"] = Writing::Write(t.LastMessageSender);
  j["LastMessage"] = Writing::Write(t.LastMessage);
  j["UnreadCount"] = Writing::Write(t.UnreadCount);
  j["TargetUser"] = Writing::Write(t.TargetUser);
}
void Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information& t, [[maybe_unused]] Json& j) {
  j["Id"] = Writing::Write(t.Id);
  j["RoomId"] = Writing::Write(t.RoomId);
  j["ChatType"] = Writing::Write(t.ChatType);
  j["SendTimeSeconds"] = Writing::Write(t.SendTimeSeconds);
  j["SendTime"] = Writing::Write(t.SendTime);
  j["Message"] = Writing::Write(t.Message);
  j["Sender"] = Writing::Write(t.Sender);
}
void Fields<class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Target::DataChat::ChatSeams::Sender>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataChat::ChatSeams::Sender& t, [[maybe_unused]] Json& j) {
  j["accountID"] = Writing::Write(t.accountID);
  j["guildShortName"] = Writing::Write(t.guildShortName);
  j["guildPosition"] = Writing::Write(t.guildPosition);
  j["profileImage"] = Writing::Write(t.profileImage);
  j["senderName"] = Writing::Write(t.senderName);
  j["VIP"] = Writing::Write(t.VIP);
}
void Fields<struct ::Zov::Data::Target::DataChat::ChatSeams>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataChat::ChatSeams& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Target::DataChat::Message::ShownText>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataChat::Message::ShownText& t, [[maybe_unused]] Json& j) {
  j["built"] = Writing::Write(t.built);
  j["tableLoads"] = Writing::Write(t.tableLoads);
  j["content"] = Writing::Write(t.content);
  j["text"] = Writing::Write(t.text);
}
void Fields<class ::Zov::Data::Target::DataChat::Message>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataChat::Message& t, [[maybe_unused]] Json& j) {
  j["id"] = Writing::Write(t.id);
  j["isNew"] = Writing::Write(t.isNew);
  j["isRead"] = Writing::Write(t.isRead);
  j["isSendFail"] = Writing::Write(t.isSendFail);
  j["messageType"] = Writing::Write(t.messageType);
  j["content"] = Writing::Write(t.content);
  j["translated"] = Writing::Write(t.translated);
  j["time"] = Writing::Write(t.time);
  j["accountID"] = Writing::Write(t.accountID);
  j["guildShortName"] = Writing::Write(t.guildShortName);
  j["guildPosition"] = Writing::Write(t.guildPosition);
  j["profileImage"] = Writing::Write(t.profileImage);
  j["senderName"] = Writing::Write(t.senderName);
  j["language"] = Writing::Write(t.language);
  j["nation"] = Writing::Write(t.nation);
  j["VIP"] = Writing::Write(t.VIP);
  j["isCancel"] = Writing::Write(t.isCancel);
  j["isShowTranslated"] = Writing::Write(t.isShowTranslated);
  j["param"] = Writing::Write(t.param);
  j["shownText"] = Writing::Write(t.shownText);
}
void Fields<class ::Zov::Data::Target::DataChat::MessageGroup>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataChat::MessageGroup& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::DataChat::MessageNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataChat::MessageNotify& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::ChatMessage>::Write([[maybe_unused]] const class ::Zov::Data::Target::ChatMessage& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::CouncilInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilInfo& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["Infos"] = Writing::Write(t.Infos);
  j["Statuses"] = Writing::Write(t.Statuses);
}
void Fields<class ::Zov::Data::Target::CouncilAbilityInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilAbilityInfo& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::CouncilHackingInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilHackingInfo& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::CouncilHackingData>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilHackingData& t, [[maybe_unused]] Json& j) {
  j["point"] = Writing::Write(t.point);
  j["start_time"] = Writing::Write(t.start_time);
  j["end_time"] = Writing::Write(t.end_time);
}
void Fields<class ::Zov::Data::Target::CouncilConsulList>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilConsulList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::CouncilTop100UserList>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilTop100UserList& t, [[maybe_unused]] Json& j) {
  j["user_list"] = Writing::Write(t.user_list);
}
void Fields<class ::Zov::Data::Target::OnNotifyCouncilContributeInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyCouncilContributeInfo& t, [[maybe_unused]] Json& j) {
  j["use_noble_coin"] = Writing::Write(t.use_noble_coin);
}
void Fields<class ::Zov::Data::Target::OnNotifyCouncilHackingGatherResourceInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnNotifyCouncilHackingGatherResourceInfo& t, [[maybe_unused]] Json& j) {
  j["result"] = Writing::Write(t.result);
  j["gather_council_coin"] = Writing::Write(t.gather_council_coin);
  j["gather_noble_coin"] = Writing::Write(t.gather_noble_coin);
}
void Fields<class ::Zov::Data::Target::CouncilActivityLogList>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilActivityLogList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::CouncilContributeRanking>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilContributeRanking& t, [[maybe_unused]] Json& j) {
  j["councilRanking"] = Writing::Write(t.councilRanking);
}
void Fields<class ::Zov::Data::Target::CouncilOccupyInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::CouncilOccupyInfo& t, [[maybe_unused]] Json& j) {
  j["occupyInfo"] = Writing::Write(t.occupyInfo);
}
void Fields<class ::Zov::Data::Target::Ranking::IRanking>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::IRanking& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingGuildForce>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingGuildForce& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingGuildKillCount>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingGuildKillCount& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingUserForce>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingUserForce& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingUserKillCount>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingUserKillCount& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingUserCommandCenterLevel>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingUserCommandCenterLevel& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingUserCommanderLevel>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingUserCommanderLevel& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingSector>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingSector& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingPersonal>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingPersonal& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBack>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBack& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBackGuild>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBackGuild& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalGuild>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalGuild& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingOccupationPlanetWar>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingOccupationPlanetWar& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalMemberPoint>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalMemberPoint& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::Ranking::IRanking>::Write(t, j);
  j["RankingList"] = Writing::Write(t.RankingList);
  j["MyRanking"] = Writing::Write(t.MyRanking);
  j["ServerId_"] = Writing::Write(t.ServerId_);
}
void Fields<class ::Zov::Data::Target::Ranking::BaseRankingDarkZone>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::BaseRankingDarkZone& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingDarkZone>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingDarkZone& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingDarkZoneDeep>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingDarkZoneDeep& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::BaseRankingDarkZoneHallOfHonor>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::BaseRankingDarkZoneHallOfHonor& t, [[maybe_unused]] Json& j) {
  j["LikeCount"] = Writing::Write(t.LikeCount);
}
void Fields<class ::Zov::Data::Target::Ranking::RankingDarkZoneHallOfHonor>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingDarkZoneHallOfHonor& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Ranking::RankingDarkZoneDeepHallOfHonor>::Write([[maybe_unused]] const class ::Zov::Data::Target::Ranking::RankingDarkZoneDeepHallOfHonor& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildBattleUpdate>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildBattleUpdate& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnGuildEventNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnGuildEventNotify& t, [[maybe_unused]] Json& j) {
  j["Data"] = Writing::Write(t.Data);
}
void Fields<struct ::Zov::Data::Target::OnUpdateGuildInfoNotify::GuildInfo>::Write([[maybe_unused]] const struct ::Zov::Data::Target::OnUpdateGuildInfoNotify::GuildInfo& t, [[maybe_unused]] Json& j) {
  j["guild_id"] = Writing::Write(t.guild_id);
  j["guild_short_name"] = Writing::Write(t.guild_short_name);
  j["guild_name"] = Writing::Write(t.guild_name);
  j["guild_emblem"] = Writing::Write(t.guild_emblem);
}
void Fields<class ::Zov::Data::Target::OnUpdateGuildInfoNotify>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnUpdateGuildInfoNotify& t, [[maybe_unused]] Json& j) {
  j["Data"] = Writing::Write(t.Data);
}
void Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::RewardItem>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataGuildDailyQuest::RewardItem& t, [[maybe_unused]] Json& j) {
  j["ItemId"] = Writing::Write(t.ItemId);
  j["Count"] = Writing::Write(t.Count);
}
void Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::RewardInformation>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataGuildDailyQuest::RewardInformation& t, [[maybe_unused]] Json& j) {
  j["IndexByCount"] = Writing::Write(t.IndexByCount);
  j["Count"] = Writing::Write(t.Count);
  j["rewardStateType"] = Writing::Write(t.rewardStateType);
  j["Items"] = Writing::Write(t.Items);
  j["resources"] = Writing::Write(t.resources);
}
void Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::QuestInformation>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataGuildDailyQuest::QuestInformation& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["Title"] = Writing::Write(t.Title);
  j["Description"] = Writing::Write(t.Description);
  j["ProgressCount"] = Writing::Write(t.ProgressCount);
  j["MaxCount"] = Writing::Write(t.MaxCount);
  j["RewardInformations"] = Writing::Write(t.RewardInformations);
}
void Fields<struct ::Zov::Data::Target::DataGuildDailyQuest::TempRewardInformation>::Write([[maybe_unused]] const struct ::Zov::Data::Target::DataGuildDailyQuest::TempRewardInformation& t, [[maybe_unused]] Json& j) {
  j["Count"] = Writing::Write(t.Count);
  j["Items"] = Writing::Write(t.Items);
  j["resources"] = Writing::Write(t.resources);
}
void Fields<class ::Zov::Data::Target::DataGuildDailyQuest>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataGuildDailyQuest& t, [[maybe_unused]] Json& j) {
  j["RefreshEndTime"] = Writing::Write(t.RefreshEndTime);
}
void Fields<class ::Zov::Data::Target::MyGuild>::Write([[maybe_unused]] const class ::Zov::Data::Target::MyGuild& t, [[maybe_unused]] Json& j) {
  j["guild_id"] = Writing::Write(t.guild_id);
  j["guild_rank"] = Writing::Write(t.guild_rank);
}
void Fields<class ::Zov::Data::Target::GuildJoinRequestList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildJoinRequestList& t, [[maybe_unused]] Json& j) {
  j["guild_list"] = Writing::Write(t.guild_list);
}
void Fields<struct ::Zov::Data::Target::GuildPermissionClass>::Write([[maybe_unused]] const struct ::Zov::Data::Target::GuildPermissionClass& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildPRInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildPRInfo& t, [[maybe_unused]] Json& j) {
  j["pr_count"] = Writing::Write(t.pr_count);
  j["pr_text"] = Writing::Write(t.pr_text);
}
void Fields<class ::Zov::Data::Target::Guild>::Write([[maybe_unused]] const class ::Zov::Data::Target::Guild& t, [[maybe_unused]] Json& j) {
  j["guild_id"] = Writing::Write(t.guild_id);
  j["name"] = Writing::Write(t.name);
  j["short_name"] = Writing::Write(t.short_name);
  j["master_name"] = Writing::Write(t.master_name);
  j["locale"] = Writing::Write(t.locale);
  j["nation"] = Writing::Write(t.nation);
  j["join_type"] = Writing::Write(t.join_type);
  j["join_level"] = Writing::Write(t.join_level);
  j["join_force"] = Writing::Write(t.join_force);
  j["emblem"] = Writing::Write(t.emblem);
  j["member_count"] = Writing::Write(t.member_count);
  j["max_member"] = Writing::Write(t.max_member);
  j["ad"] = Writing::Write(t.ad);
  j["create_time"] = Writing::Write(t.create_time);
  j["update_time"] = Writing::Write(t.update_time);
  j["notice"] = Writing::Write(t.notice);
  j["point"] = Writing::Write(t.point);
  j["rank_names"] = Writing::Write(t.rank_names);
  j["chat_id"] = Writing::Write(t.chat_id);
  j["skills"] = Writing::Write(t.skills);
  j["permissions"] = Writing::Write(t.permissions);
  j["color"] = Writing::Write(t.color);
  j["force_value"] = Writing::Write(t.force_value);
  j["logs"] = Writing::Write(t.logs);
}
void Fields<class ::Zov::Data::Target::GuildMemberList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMemberList& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["user_list"] = Writing::Write(t.user_list);
}
void Fields<class ::Zov::Data::Target::OtherGuildInfo::OtherGuildMemberInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OtherGuildInfo::OtherGuildMemberInfo& t, [[maybe_unused]] Json& j) {
  j["guildId"] = Writing::Write(t.guildId);
  j["guildMember"] = Writing::Write(t.guildMember);
}
void Fields<class ::Zov::Data::Target::OtherGuildInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OtherGuildInfo& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildJoinUserList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildJoinUserList& t, [[maybe_unused]] Json& j) {
  j["user_list"] = Writing::Write(t.user_list);
}
void Fields<class ::Zov::Data::Target::GuildApplicantInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildApplicantInfo& t, [[maybe_unused]] Json& j) {
  j["applicant_list"] = Writing::Write(t.applicant_list);
  j["appoint_time_limit"] = Writing::Write(t.appoint_time_limit);
}
void Fields<class ::Zov::Data::Target::DataGuildUserInvitRecommendList>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataGuildUserInvitRecommendList& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildRecommend>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildRecommend& t, [[maybe_unused]] Json& j) {
  j["guild_id"] = Writing::Write(t.guild_id);
  j["name"] = Writing::Write(t.name);
  j["short_name"] = Writing::Write(t.short_name);
  j["master_name"] = Writing::Write(t.master_name);
  j["profile_image"] = Writing::Write(t.profile_image);
  j["emblem"] = Writing::Write(t.emblem);
  j["nation"] = Writing::Write(t.nation);
  j["locale"] = Writing::Write(t.locale);
}
void Fields<class ::Zov::Data::Target::GuildVoteList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildVoteList& t, [[maybe_unused]] Json& j) {
  j["voteList"] = Writing::Write(t.voteList);
}
void Fields<class ::Zov::Data::Target::GuildMissionEntry>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMissionEntry& t, [[maybe_unused]] Json& j) {
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::GuildMissionProgress>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMissionProgress& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::GuildMissionEntry>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::GuildMissionCooperate>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMissionCooperate& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Target::GuildMissionEntry>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::GuildMissionInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMissionInfo& t, [[maybe_unused]] Json& j) {
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::GuildResearch>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildResearch& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["guildResearchList"] = Writing::Write(t.guildResearchList);
}
void Fields<class ::Zov::Data::Target::GuildResearchState>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildResearchState& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildResearchButtonState>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildResearchButtonState& t, [[maybe_unused]] Json& j) {
  j["button_info"] = Writing::Write(t.button_info);
}
void Fields<class ::Zov::Data::Target::GuildDonateInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildDonateInfo& t, [[maybe_unused]] Json& j) {
  j["donate_list"] = Writing::Write(t.donate_list);
  j["daily_rank"] = Writing::Write(t.daily_rank);
  j["weekly_rank"] = Writing::Write(t.weekly_rank);
  j["whole_rank"] = Writing::Write(t.whole_rank);
  j["next_daily_check_time"] = Writing::Write(t.next_daily_check_time);
  j["next_weekly_check_time"] = Writing::Write(t.next_weekly_check_time);
}
void Fields<class ::Zov::Data::Target::GuildSupport>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildSupport& t, [[maybe_unused]] Json& j) {
  j["guildSupportList"] = Writing::Write(t.guildSupportList);
}
void Fields<class ::Zov::Data::Target::GuildKickbackStatus>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildKickbackStatus& t, [[maybe_unused]] Json& j) {
  j["kickback_status"] = Writing::Write(t.kickback_status);
}
void Fields<class ::Zov::Data::Target::GuildStoreInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildStoreInfo& t, [[maybe_unused]] Json& j) {
  j["store_info"] = Writing::Write(t.store_info);
}
void Fields<class ::Zov::Data::Target::GuildBattleInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildBattleInfo& t, [[maybe_unused]] Json& j) {
  j["guild_war_status_count"] = Writing::Write(t.guild_war_status_count);
  j["guildWarStatusDetailCount"] = Writing::Write(t.guildWarStatusDetailCount);
}
void Fields<class ::Zov::Data::Target::GuildBattleHistoryList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildBattleHistoryList& t, [[maybe_unused]] Json& j) {
  j["battleHistory"] = Writing::Write(t.battleHistory);
}
void Fields<class ::Zov::Data::Target::GuildBattleSupportHistoryList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildBattleSupportHistoryList& t, [[maybe_unused]] Json& j) {
  j["supportHistory"] = Writing::Write(t.supportHistory);
}
void Fields<class ::Zov::Data::Target::GuildBuildingInfoList>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildBuildingInfoList& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["building_list"] = Writing::Write(t.building_list);
}
void Fields<class ::Zov::Data::Target::GuildMaintenanceInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMaintenanceInfo& t, [[maybe_unused]] Json& j) {
  j["start_time"] = Writing::Write(t.start_time);
  j["end_time"] = Writing::Write(t.end_time);
  j["max_capacity"] = Writing::Write(t.max_capacity);
  j["repair_ships"] = Writing::Write(t.repair_ships);
  j["accepted_ships"] = Writing::Write(t.accepted_ships);
}
void Fields<class ::Zov::Data::Target::GuildMaintenanceButtonInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildMaintenanceButtonInfo& t, [[maybe_unused]] Json& j) {
  j["guild_maintenance_id"] = Writing::Write(t.guild_maintenance_id);
  j["button_active"] = Writing::Write(t.button_active);
}
void Fields<class ::Zov::Data::Target::GuildOccupiedPlanetCountInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildOccupiedPlanetCountInfo& t, [[maybe_unused]] Json& j) {
  j["occupy_planet_list"] = Writing::Write(t.occupy_planet_list);
  j["planet_count"] = Writing::Write(t.planet_count);
}
void Fields<class ::Zov::Data::Target::GuildPirateResourceBaseCount>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildPirateResourceBaseCount& t, [[maybe_unused]] Json& j) {
  j["Count"] = Writing::Write(t.Count);
}
void Fields<class ::Zov::Data::Target::GuildOccupationPlanetListInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildOccupationPlanetListInfo& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::IAbilityContainer>::Write(t, j);
  j["planet_key_list"] = Writing::Write(t.planet_key_list);
}
void Fields<class ::Zov::Data::Target::GuildOccupationPlanetResourceInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildOccupationPlanetResourceInfo& t, [[maybe_unused]] Json& j) {
  j["mineral"] = Writing::Write(t.mineral);
  j["metal"] = Writing::Write(t.metal);
  j["gas"] = Writing::Write(t.gas);
  j["silver"] = Writing::Write(t.silver);
}
void Fields<class ::Zov::Data::Target::TargetGuildJoinedHistory>::Write([[maybe_unused]] const class ::Zov::Data::Target::TargetGuildJoinedHistory& t, [[maybe_unused]] Json& j) {
  j["HaveJoinedGuild"] = Writing::Write(t.HaveJoinedGuild);
}
void Fields<class ::Zov::Data::Target::GuildReddotLobby>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildReddotLobby& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::GuildReddotGuildMain>::Write([[maybe_unused]] const class ::Zov::Data::Target::GuildReddotGuildMain& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OccupationPlanetTradeInfoList>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetTradeInfoList& t, [[maybe_unused]] Json& j) {
  j["TradeInfoList"] = Writing::Write(t.TradeInfoList);
  j["TradeListResetTime"] = Writing::Write(t.TradeListResetTime);
}
void Fields<class ::Zov::Data::Target::OccupationPlanetTradingHistory>::Write([[maybe_unused]] const class ::Zov::Data::Target::OccupationPlanetTradingHistory& t, [[maybe_unused]] Json& j) {
  j["TradeCount"] = Writing::Write(t.TradeCount);
  j["TradeHistory"] = Writing::Write(t.TradeHistory);
}
void Fields<struct ::Zov::Data::StateSeams>::Write([[maybe_unused]] const struct ::Zov::Data::StateSeams& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Account>::Write([[maybe_unused]] const class ::Zov::Data::Target::Account& t, [[maybe_unused]] Json& j) {
  j["user_id"] = Writing::Write(t.user_id);
  j["server_id"] = Writing::Write(t.server_id);
  j["account_id"] = Writing::Write(t.account_id);
  j["resources"] = Writing::Write(t.resources);
  j["captain_gacha_max_free_count"] = Writing::Write(t.captain_gacha_max_free_count);
  j["sector_move_first_connect"] = Writing::Write(t.sector_move_first_connect);
}
void Fields<class ::Zov::Data::Target::AccountProfile>::Write([[maybe_unused]] const class ::Zov::Data::Target::AccountProfile& t, [[maybe_unused]] Json& j) {
  j["_character"] = Writing::Write(t._character);
  j["ProfileURL"] = Writing::Write(t.ProfileURL);
}
void Fields<class ::Zov::Data::Target::ProfileImageData>::Write([[maybe_unused]] const class ::Zov::Data::Target::ProfileImageData& t, [[maybe_unused]] Json& j) {
  j["profile_image"] = Writing::Write(t.profile_image);
  j["profile_type"] = Writing::Write(t.profile_type);
}
void Fields<class ::Zov::Data::Target::ForceValue>::Write([[maybe_unused]] const class ::Zov::Data::Target::ForceValue& t, [[maybe_unused]] Json& j) {
  j["Force"] = Writing::Write(t.Force);
}
void Fields<class ::Zov::Data::Target::RecordMaxForce>::Write([[maybe_unused]] const class ::Zov::Data::Target::RecordMaxForce& t, [[maybe_unused]] Json& j) {
  j["MaxForce"] = Writing::Write(t.MaxForce);
}
void Fields<class ::Zov::Data::Target::VisitCountData>::Write([[maybe_unused]] const class ::Zov::Data::Target::VisitCountData& t, [[maybe_unused]] Json& j) {
  j["_visits"] = Writing::Write(t._visits);
  j["_last_update_time"] = Writing::Write(t._last_update_time);
}
void Fields<class ::Zov::Data::Target::RefreshFlag>::Write([[maybe_unused]] const class ::Zov::Data::Target::RefreshFlag& t, [[maybe_unused]] Json& j) {
  j["Flag"] = Writing::Write(t.Flag);
}
void Fields<class ::Zov::Data::InvalidOperationException>::Write([[maybe_unused]] const class ::Zov::Data::InvalidOperationException& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::UpdateEvent>::Write([[maybe_unused]] const struct ::Zov::Data::UpdateEvent& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::detail::ManagedDataCore::UpdateEventByMethodInfo>::Write([[maybe_unused]] const struct ::Zov::Data::detail::ManagedDataCore::UpdateEventByMethodInfo& t, [[maybe_unused]] Json& j) {
  j["_updateEvent"] = Writing::Write(t._updateEvent);
  j["_sourceKeys"] = Writing::Write(t._sourceKeys);
}
void Fields<class ::Zov::Data::detail::ManagedDataCore>::Write([[maybe_unused]] const class ::Zov::Data::detail::ManagedDataCore& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager::IDataCategory>::Write([[maybe_unused]] const class ::Zov::Data::Manager::IDataCategory& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager>::Write([[maybe_unused]] const class ::Zov::Data::Manager& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager::Ability>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Ability& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Formula::Ability>::Write([[maybe_unused]] const class ::Zov::Data::Formula::Ability& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager::Achievement>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Achievement& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Chapter>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Chapter& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Commander>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Commander& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Common>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Common& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<struct ::Zov::Data::Target::ConditionalUI::UnlockedUIInformation>::Write([[maybe_unused]] const struct ::Zov::Data::Target::ConditionalUI::UnlockedUIInformation& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
  j["IsNew"] = Writing::Write(t.IsNew);
  j["UIType"] = Writing::Write(t.UIType);
}
void Fields<class ::Zov::Data::Target::ConditionalUI::TargetUnlockedUI>::Write([[maybe_unused]] const class ::Zov::Data::Target::ConditionalUI::TargetUnlockedUI& t, [[maybe_unused]] Json& j) {
  j["Informations"] = Writing::Write(t.Informations);
}
void Fields<class ::Zov::Data::Manager::ConditionalUI>::Write([[maybe_unused]] const class ::Zov::Data::Manager::ConditionalUI& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Council>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Council& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Event>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Event& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Field>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Field& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::FullSceneEffect>::Write([[maybe_unused]] const class ::Zov::Data::Target::FullSceneEffect& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager::FullSceneEffect>::Write([[maybe_unused]] const class ::Zov::Data::Manager::FullSceneEffect& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::FundCenter>::Write([[maybe_unused]] const class ::Zov::Data::Manager::FundCenter& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::GameGuide>::Write([[maybe_unused]] const class ::Zov::Data::Manager::GameGuide& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::GameViewInput>::Write([[maybe_unused]] const class ::Zov::Data::Manager::GameViewInput& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Guild>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Guild& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Mail>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Mail& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Messenger>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Messenger& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Meta>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Meta& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Mission>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Mission& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Module>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Module& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Ranking>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Ranking& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Reddot::GuildReddot>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Reddot::GuildReddot& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager::Reddot>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Reddot& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::Scenario::ScenarioInformation>::Write([[maybe_unused]] const class ::Zov::Data::Target::Scenario::ScenarioInformation& t, [[maybe_unused]] Json& j) {
  j["MetaKey"] = Writing::Write(t.MetaKey);
}
void Fields<struct ::Zov::Data::Target::Scenario::TargetScenario::Entry>::Write([[maybe_unused]] const struct ::Zov::Data::Target::Scenario::TargetScenario::Entry& t, [[maybe_unused]] Json& j) {
  j["Key"] = Writing::Write(t.Key);
  j["ActionGroup"] = Writing::Write(t.ActionGroup);
  j["Target"] = Writing::Write(t.Target);
}
void Fields<class ::Zov::Data::Target::Scenario::TargetScenario>::Write([[maybe_unused]] const class ::Zov::Data::Target::Scenario::TargetScenario& t, [[maybe_unused]] Json& j) {
  j["ScenarioObjects"] = Writing::Write(t.ScenarioObjects);
}
void Fields<class ::Zov::Data::Manager::Scenario>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Scenario& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Skin>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Skin& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Store>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Store& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::Task>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Task& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Target::DataTutorial::TargetTutorial::Information>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataTutorial::TargetTutorial::Information& t, [[maybe_unused]] Json& j) {
  j["Id"] = Writing::Write(t.Id);
}
void Fields<class ::Zov::Data::Target::DataTutorial::TargetTutorial>::Write([[maybe_unused]] const class ::Zov::Data::Target::DataTutorial::TargetTutorial& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnInitCamera>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnInitCamera& t, [[maybe_unused]] Json& j) {
  j["Info"] = Writing::Write(t.Info);
  j["IsUnused"] = Writing::Write(t.IsUnused);
}
void Fields<struct ::Zov::Data::Manager::Tutorial::TutorialCalls>::Write([[maybe_unused]] const struct ::Zov::Data::Manager::Tutorial::TutorialCalls& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Manager::Tutorial>::Write([[maybe_unused]] const class ::Zov::Data::Manager::Tutorial& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Manager::VIP>::Write([[maybe_unused]] const class ::Zov::Data::Manager::VIP& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Manager::IDataCategory>::Write(t, j);
}
void Fields<class ::Zov::Data::Helper>::Write([[maybe_unused]] const class ::Zov::Data::Helper& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Formula::Field>::Write([[maybe_unused]] const class ::Zov::Data::Formula::Field& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Formula::ShipProduct::AccItem>::Write([[maybe_unused]] const struct ::Zov::Data::Formula::ShipProduct::AccItem& t, [[maybe_unused]] Json& j) {
  j["Item"] = Writing::Write(t.Item);
  j["TableItem"] = Writing::Write(t.TableItem);
}
void Fields<struct ::Zov::Data::Formula::ShipProduct::AccItemResult>::Write([[maybe_unused]] const struct ::Zov::Data::Formula::ShipProduct::AccItemResult& t, [[maybe_unused]] Json& j) {
  j["Items"] = Writing::Write(t.Items);
  j["AccSeconds"] = Writing::Write(t.AccSeconds);
  j["ProductSeconds"] = Writing::Write(t.ProductSeconds);
}
void Fields<class ::Zov::Data::Formula::ShipProduct>::Write([[maybe_unused]] const class ::Zov::Data::Formula::ShipProduct& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Formula::Maintenance::ShipCount>::Write([[maybe_unused]] const struct ::Zov::Data::Formula::Maintenance::ShipCount& t, [[maybe_unused]] Json& j) {
  j["id"] = Writing::Write(t.id);
  j["count"] = Writing::Write(t.count);
}
void Fields<class ::Zov::Data::Formula::Maintenance>::Write([[maybe_unused]] const class ::Zov::Data::Formula::Maintenance& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Formula::Common>::Write([[maybe_unused]] const class ::Zov::Data::Formula::Common& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Formula::CommandCenter>::Write([[maybe_unused]] const class ::Zov::Data::Formula::CommandCenter& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Formula::Laboratory>::Write([[maybe_unused]] const class ::Zov::Data::Formula::Laboratory& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Formula::Mine>::Write([[maybe_unused]] const class ::Zov::Data::Formula::Mine& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::MetaCDN>::Write([[maybe_unused]] const class ::Zov::Data::Target::MetaCDN& t, [[maybe_unused]] Json& j) {
  j["metaCDN"] = Writing::Write(t.metaCDN);
}
void Fields<class ::Zov::Data::Target::GatewayAuthenticate>::Write([[maybe_unused]] const class ::Zov::Data::Target::GatewayAuthenticate& t, [[maybe_unused]] Json& j) {
  j["server_url"] = Writing::Write(t.server_url);
}
void Fields<class ::Zov::Data::Target::ServerStatus>::Write([[maybe_unused]] const class ::Zov::Data::Target::ServerStatus& t, [[maybe_unused]] Json& j) {
  j["serverStatus"] = Writing::Write(t.serverStatus);
}
void Fields<class ::Zov::Data::Target::BannerInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::BannerInfo& t, [[maybe_unused]] Json& j) {
  j["bannerInfo"] = Writing::Write(t.bannerInfo);
}
void Fields<class ::Zov::Data::Target::HelpUrl>::Write([[maybe_unused]] const class ::Zov::Data::Target::HelpUrl& t, [[maybe_unused]] Json& j) {
  j["Data"] = Writing::Write(t.Data);
}
void Fields<class ::Zov::Data::Local::ISourceData>::Write([[maybe_unused]] const class ::Zov::Data::Local::ISourceData& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::UpdateEvent>::Write([[maybe_unused]] const struct ::Zov::Data::Local::UpdateEvent& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::IManagedData>::Write([[maybe_unused]] const class ::Zov::Data::Local::IManagedData& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::ManagedData::UpdateEventByMethodInfo>::Write([[maybe_unused]] const class ::Zov::Data::Local::ManagedData::UpdateEventByMethodInfo& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::ManagedData>::Write([[maybe_unused]] const class ::Zov::Data::Local::ManagedData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::IManagedData>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::Manager>::Write([[maybe_unused]] const class ::Zov::Data::Local::Manager& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::OrderedToastProcessFrame>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::OrderedToastProcessFrame& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToast>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToast& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["_process"] = Writing::Write(t._process);
  j["_allowOverlapProcess"] = Writing::Write(t._allowOverlapProcess);
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastEnd>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastEnd& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastNext>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastNext& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastCondition>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastCondition& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["ConditionType"] = Writing::Write(t.ConditionType);
  j["Activated"] = Writing::Write(t.Activated);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Target::TargetOrderedToast>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Target::TargetOrderedToast& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::OrderedToast>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::OrderedToast& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::OrderedToastDriver>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::OrderedToastDriver& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::ToastMessage::IToastData>::Write([[maybe_unused]] const class ::Zov::Data::Local::ToastMessage::IToastData& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::ToastMessage::ToastViewType>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ToastMessage::ToastViewType& t, [[maybe_unused]] Json& j) {
  j["Name"] = Writing::Write(t.Name);
  j["Category"] = Writing::Write(t.Category);
}
void Fields<struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessage>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessage& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["UiType"] = Writing::Write(t.UiType);
  j["Data"] = Writing::Write(t.Data);
  j["Category"] = Writing::Write(t.Category);
}
void Fields<struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessageNext>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessageNext& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["Category"] = Writing::Write(t.Category);
}
void Fields<struct ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage::OpenState>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage::OpenState& t, [[maybe_unused]] Json& j) {
  j["IsOpen"] = Writing::Write(t.IsOpen);
  j["IsOpening"] = Writing::Write(t.IsOpening);
}
void Fields<class ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage>::Write([[maybe_unused]] const class ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::ToastMessage::ToastMessage>::Write([[maybe_unused]] const class ::Zov::Data::Local::ToastMessage::ToastMessage& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Data>::Write([[maybe_unused]] const struct ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Data& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ToastMessage::IToastData>::Write(t, j);
  j["MailCategory"] = Writing::Write(t.MailCategory);
  j["MailId"] = Writing::Write(t.MailId);
  j["Title"] = Writing::Write(t.Title);
  j["Description"] = Writing::Write(t.Description);
  j["CommanderProfile"] = Writing::Write(t.CommanderProfile);
  j["MonsterImageName"] = Writing::Write(t.MonsterImageName);
  j["Name"] = Writing::Write(t.Name);
  j["PrefixName"] = Writing::Write(t.PrefixName);
  j["ViewReportButtonName"] = Writing::Write(t.ViewReportButtonName);
  j["ProfileImageSkinAccountId"] = Writing::Write(t.ProfileImageSkinAccountId);
  j["BattleResult"] = Writing::Write(t.BattleResult);
}
void Fields<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle>::Write([[maybe_unused]] const class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToastData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToastData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["MailId"] = Writing::Write(t.MailId);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAllianceBookmark>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAllianceBookmark& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAssembleDismiss>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAssembleDismiss& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastKillMonster>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastKillMonster& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastWar>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastWar& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastZeroingReward>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastZeroingReward& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::ChattingMessage::Source::IChatParam>::Write([[maybe_unused]] const class ::Zov::Data::Local::ChattingMessage::Source::IChatParam& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceHashTag>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ChattingMessage::Source::SourceHashTag& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["username"] = Writing::Write(t.username);
  j["account_id"] = Writing::Write(t.account_id);
}
void Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["prohibit_reason"] = Writing::Write(t.prohibit_reason);
}
void Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceReuseMessage>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ChattingMessage::Source::SourceReuseMessage& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["message"] = Writing::Write(t.message);
}
void Fields<struct ::Zov::Data::Local::ChattingMessage::Source::SourceStandByChatMessage>::Write([[maybe_unused]] const struct ::Zov::Data::Local::ChattingMessage::Source::SourceStandByChatMessage& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["chat_type"] = Writing::Write(t.chat_type);
  j["message"] = Writing::Write(t.message);
}
void Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetHashTag>::Write([[maybe_unused]] const class ::Zov::Data::Local::ChattingMessage::Target::TargetHashTag& t, [[maybe_unused]] Json& j) {
  j["dic_tags"] = Writing::Write(t.dic_tags);
}
void Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetProhibiChatting>::Write([[maybe_unused]] const class ::Zov::Data::Local::ChattingMessage::Target::TargetProhibiChatting& t, [[maybe_unused]] Json& j) {
  j["prohibit_time"] = Writing::Write(t.prohibit_time);
  j["prohibit_reason"] = Writing::Write(t.prohibit_reason);
}
void Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetReuseMessage>::Write([[maybe_unused]] const class ::Zov::Data::Local::ChattingMessage::Target::TargetReuseMessage& t, [[maybe_unused]] Json& j) {
  j["message"] = Writing::Write(t.message);
}
void Fields<class ::Zov::Data::Local::ChattingMessage::Target::TargetStandByChatMessage>::Write([[maybe_unused]] const class ::Zov::Data::Local::ChattingMessage::Target::TargetStandByChatMessage& t, [[maybe_unused]] Json& j) {
  j["dic_standby_message"] = Writing::Write(t.dic_standby_message);
}
void Fields<class ::Zov::Data::Local::DataLocal>::Write([[maybe_unused]] const class ::Zov::Data::Local::DataLocal& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::LocalSeams>::Write([[maybe_unused]] const struct ::Zov::Data::Local::LocalSeams& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::Screen>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::Screen& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::NoData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::NoData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupDailyBriefing>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupDailyBriefing& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::PackageData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::PackageData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["product"] = Writing::Write(t.product);
  j["popup"] = Writing::Write(t.popup);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPackage>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPackage& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupVIP1SpecialPackage>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupVIP1SpecialPackage& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupBeginnerPay>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupBeginnerPay& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiDailyAttendance>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiDailyAttendance& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayCommandCenterLevelUp>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::PlayCommandCenterLevelUp& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayCommanderLevelUp>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::PlayCommanderLevelUp& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::GradesData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::GradesData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["_grades"] = Writing::Write(t._grades);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayVIPLevelUp>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::PlayVIPLevelUp& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::FirstKillData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::FirstKillData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["_rewardItems"] = Writing::Write(t._rewardItems);
  j["_enemyKey"] = Writing::Write(t._enemyKey);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayFirstKill>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::PlayFirstKill& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::WelcomeData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::WelcomeData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["Title"] = Writing::Write(t.Title);
  j["Message"] = Writing::Write(t.Message);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupWelcomAlarm>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupWelcomAlarm& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiGuildRecommend>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiGuildRecommend& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiVIPExpiration>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiVIPExpiration& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiItemExpiration>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiItemExpiration& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupReview>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupReview& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupSpecialPackage>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenPopupSpecialPackage& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::PersonalRewardData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::PersonalRewardData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["_missionKey"] = Writing::Write(t._missionKey);
  j["_point"] = Writing::Write(t._point);
  j["_rewardIndex"] = Writing::Write(t._rewardIndex);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::PlayNotifyEventPersonalReward>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::PlayNotifyEventPersonalReward& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPromotion>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPromotion& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::NotifyCompletedTimeCapsule>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::NotifyCompletedTimeCapsule& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::NotifyMoveSector>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::NotifyMoveSector& t, [[maybe_unused]] Json& j) {
}
void Fields<struct ::Zov::Data::Local::OrderedToast::Process::MessageData>::Write([[maybe_unused]] const struct ::Zov::Data::Local::OrderedToast::Process::MessageData& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>::Write(t, j);
  j["message"] = Writing::Write(t.message);
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenMessageboxOk>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenMessageboxOk& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupSectorAchievementMissionClear>::Write([[maybe_unused]] const class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupSectorAchievementMissionClear& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Local::Trigger::Source::SourceTriggerUpdate>::Write([[maybe_unused]] const class ::Zov::Data::Local::Trigger::Source::SourceTriggerUpdate& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ISourceData>::Write(t, j);
  j["Trigger"] = Writing::Write(t.Trigger);
}
void Fields<class ::Zov::Data::Local::Trigger::Target::TargetTrigger>::Write([[maybe_unused]] const class ::Zov::Data::Local::Trigger::Target::TargetTrigger& t, [[maybe_unused]] Json& j) {
  j["Trigger"] = Writing::Write(t.Trigger);
}
void Fields<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data>::Write([[maybe_unused]] const class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data& t, [[maybe_unused]] Json& j) {
  Fields<class ::Zov::Data::Local::ToastMessage::IToastData>::Write(t, j);
  j["Text"] = Writing::Write(t.Text);
  j["TemplateName"] = Writing::Write(t.TemplateName);
}
void Fields<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice>::Write([[maybe_unused]] const class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::ModuleDataExtension>::Write([[maybe_unused]] const class ::Zov::Data::Target::ModuleDataExtension& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnPushShortcut>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnPushShortcut& t, [[maybe_unused]] Json& j) {
  j["shortcut"] = Writing::Write(t.shortcut);
}
void Fields<class ::Zov::Data::Target::Option::Flag>::Write([[maybe_unused]] const class ::Zov::Data::Target::Option::Flag& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Option::System>::Write([[maybe_unused]] const class ::Zov::Data::Target::Option::System& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Option::PushAlarm>::Write([[maybe_unused]] const class ::Zov::Data::Target::Option::PushAlarm& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Option::Content>::Write([[maybe_unused]] const class ::Zov::Data::Target::Option::Content& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Option>::Write([[maybe_unused]] const class ::Zov::Data::Target::Option& t, [[maybe_unused]] Json& j) {
  j["SystemOption"] = Writing::Write(t.SystemOption);
  j["PushAlarmOption"] = Writing::Write(t.PushAlarmOption);
  j["ContentOption"] = Writing::Write(t.ContentOption);
}
void Fields<struct ::Zov::Data::SettingsSeams>::Write([[maybe_unused]] const struct ::Zov::Data::SettingsSeams& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::SystemData>::Write([[maybe_unused]] const class ::Zov::Data::SystemData& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnStartMode>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnStartMode& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnEndMode>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnEndMode& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnLoadStart>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnLoadStart& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnLoadEnd>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnLoadEnd& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnGoToIntroScene>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnGoToIntroScene& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnGoToPatchScene>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnGoToPatchScene& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnApplicationResumed>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnApplicationResumed& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnTutorialCinematicEnd>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnTutorialCinematicEnd& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnInstantMessageRecieve>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnInstantMessageRecieve& t, [[maybe_unused]] Json& j) {
  j["Data"] = Writing::Write(t.Data);
}
void Fields<class ::Zov::Data::Target::OnSocketConnected>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnSocketConnected& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnSocketDisconnected>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnSocketDisconnected& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnPing>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnPing& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnShowMainUi>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnShowMainUi& t, [[maybe_unused]] Json& j) {
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::OnHideMainUi>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnHideMainUi& t, [[maybe_unused]] Json& j) {
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::OnAllPopupClosed>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnAllPopupClosed& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnLobbyModuleCommandClosed>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnLobbyModuleCommandClosed& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>::Write([[maybe_unused]] const class ::Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::Target::OnAccountExtraInfo>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnAccountExtraInfo& t, [[maybe_unused]] Json& j) {
  j["Source"] = Writing::Write(t.Source);
}
void Fields<class ::Zov::Data::Target::OnRefreshTime>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnRefreshTime& t, [[maybe_unused]] Json& j) {
  j["RefreshTime"] = Writing::Write(t.RefreshTime);
}
void Fields<class ::Zov::Data::Target::OnSocketLogIn>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnSocketLogIn& t, [[maybe_unused]] Json& j) {
  j["Result"] = Writing::Write(t.Result);
}
void Fields<class ::Zov::Data::Target::OnUiRefresh>::Write([[maybe_unused]] const class ::Zov::Data::Target::OnUiRefresh& t, [[maybe_unused]] Json& j) {
  j["UiGuid"] = Writing::Write(t.UiGuid);
}
void Fields<struct ::Zov::Data::StoreCalls>::Write([[maybe_unused]] const struct ::Zov::Data::StoreCalls& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::TableArchive>::Write([[maybe_unused]] const class ::Zov::Data::TableArchive& t, [[maybe_unused]] Json& j) {
}
void Fields<class ::Zov::Data::WebHelper>::Write([[maybe_unused]] const class ::Zov::Data::WebHelper& t, [[maybe_unused]] Json& j) {
}

namespace {

using Writer = std::string (*)(const Zov::Data::ITargetData<>&);

template <class T>
std::string WriteAs(const Zov::Data::ITargetData<>& target) {
  return Writing::Write(dynamic_cast<const T&>(target)).dump();
}

template <class T>
void Enter(std::unordered_map<std::type_index, Writer>& writers) {
  if constexpr (std::is_base_of_v<Zov::Data::ITargetData<>, T> && !std::is_abstract_v<T>) {
    writers.emplace(typeid(T), &WriteAs<T>);
  }
}

const std::unordered_map<std::type_index, Writer>& Writers() {
  static const auto writers = [] {
    std::unordered_map<std::type_index, Writer> made;
    Enter<class ::Zov::Data::IAbilityContainer>(made);
    Enter<struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKey>(made);
    Enter<struct ::Zov::Data::IAbilityContainerExtension::CachedAbilityKeyHash>(made);
    Enter<class ::Zov::Data::IAbilityContainerExtension>(made);
    Enter<class ::Zov::Data::Target::Fleet>(made);
    Enter<class ::Zov::Data::Target::FieldOperationSlot>(made);
    Enter<class ::Zov::Data::Target::FieldStruct>(made);
    Enter<class ::Zov::Data::Target::TargetPirateResourcePlanetFleetInfo>(made);
    Enter<class ::Zov::Data::Target::LastKill>(made);
    Enter<class ::Zov::Data::Target::LastMoveTimeToArea>(made);
    Enter<struct ::Zov::Data::Source::Bookmark>(made);
    Enter<struct ::Zov::Data::Target::Item>(made);
    Enter<class ::Zov::Data::Target::Inventory>(made);
    Enter<class ::Zov::Data::Target::Resources>(made);
    Enter<class ::Zov::Data::Target::CashData>(made);
    Enter<struct ::Zov::Data::Target::ResultResource>(made);
    Enter<class ::Zov::Data::Target::OnItemReward>(made);
    Enter<class ::Zov::Data::Target::OnNotifyReceiveItems>(made);
    Enter<class ::Zov::Data::Target::OnResourcesGatherNotify>(made);
    Enter<class ::Zov::Data::Target::OnCreditGatherNotify>(made);
    Enter<class ::Zov::Data::Target::OnShipCoastNotify>(made);
    Enter<class ::Zov::Data::Target::RadarApproachList>(made);
    Enter<class ::Zov::Data::Target::SituationDataList>(made);
    Enter<class ::Zov::Data::Target::BattleInfo>(made);
    Enter<class ::Zov::Data::Target::TargetDepartPowerUpGuideOpenCount>(made);
    Enter<class ::Zov::Data::Target::ShipData>(made);
    Enter<class ::Zov::Data::Target::ShelterShipData>(made);
    Enter<class ::Zov::Data::Target::FleetPresetList>(made);
    Enter<class ::Zov::Data::SkillTree::ITableRow>(made);
    Enter<class ::Zov::Data::SkillTree::IViewTableRow>(made);
    Enter<class ::Zov::Data::SkillTree::ISkill>(made);
    Enter<class ::Zov::Data::SkillTree::IGroup>(made);
    Enter<class ::Zov::Data::SkillTree::ICategory>(made);
    Enter<class ::Zov::Data::SkillTree::Skill>(made);
    Enter<class ::Zov::Data::SkillTree::Group>(made);
    Enter<struct ::Zov::Data::SkillTree::Line>(made);
    Enter<class ::Zov::Data::SkillTree::Category>(made);
    Enter<class ::Zov::Data::TechnologyRow>(made);
    Enter<class ::Zov::Data::TechnologyViewRow>(made);
    Enter<class ::Zov::Data::TechnologyGroup>(made);
    Enter<class ::Zov::Data::Technology>(made);
    Enter<class ::Zov::Data::TechnologyCategory>(made);
    Enter<class ::Zov::Data::Target::TechnologyData>(made);
    Enter<class ::Zov::Data::Target::StationData>(made);
    Enter<class ::Zov::Data::Target::StationBuff>(made);
    Enter<class ::Zov::Data::Target::StationBuffData>(made);
    Enter<class ::Zov::Data::Target::OnResponseModuleUpgradeRequest>(made);
    Enter<class ::Zov::Data::Target::OnResponseModuleDestroyRequest>(made);
    Enter<class ::Zov::Data::Target::OnResponseModuleDestroyComplete>(made);
    Enter<class ::Zov::Data::Target::UsedShipProduceMaxIncreaseItem>(made);
    Enter<class ::Zov::Data::Target::OnResponseModuleUpgradeComplete>(made);
    Enter<class ::Zov::Data::Target::OnPaidWorkbenchActivated>(made);
    Enter<class ::Zov::Data::Target::OnAddBattleInEntities>(made);
    Enter<class ::Zov::Data::Target::OnRemoveBattleInEntities>(made);
    Enter<struct ::Zov::Data::Target::FieldWorldSeams>(made);
    Enter<class ::Zov::Data::Target::FieldEntities>(made);
    Enter<class ::Zov::Data::Target::Bookmarks>(made);
    Enter<class ::Zov::Data::Target::GuildFlag>(made);
    Enter<class ::Zov::Data::Target::OnHideFieldCommand>(made);
    Enter<class ::Zov::Data::Target::OnHideFieldSelectMark>(made);
    Enter<class ::Zov::Data::Target::OnResponseMapEntities>(made);
    Enter<class ::Zov::Data::Target::OnResponseMapEntitiesEnd>(made);
    Enter<class ::Zov::Data::Target::OnAddFieldEntities>(made);
    Enter<class ::Zov::Data::Target::OnRemoveFieldEntities>(made);
    Enter<class ::Zov::Data::Target::OnTeleportStart>(made);
    Enter<class ::Zov::Data::Target::OnTeleportEnd>(made);
    Enter<class ::Zov::Data::Target::OnZoneAreaInfo>(made);
    Enter<class ::Zov::Data::Target::OnUpdateZoneAreaInfo>(made);
    Enter<class ::Zov::Data::Target::OnViewSectorChanged>(made);
    Enter<class ::Zov::Data::Target::OnShowFieldCommand>(made);
    Enter<class ::Zov::Data::Target::OnShowFieldSelectMark>(made);
    Enter<class ::Zov::Data::Target::OnCouncilTurretAttack>(made);
    Enter<class ::Zov::Data::Target::OnFieldShortcut>(made);
    Enter<class ::Zov::Data::Target::OnSearchInField>(made);
    Enter<class ::Zov::Data::Target::OnFleetInfoUpdate>(made);
    Enter<class ::Zov::Data::Target::OnFieldCameraLookAtUpdate>(made);
    Enter<class ::Zov::Data::Target::GuildFlagRedDot>(made);
    Enter<class ::Zov::Data::Target::OnServerInfos>(made);
    Enter<class ::Zov::Data::Target::OnZoneAreaInfos>(made);
    Enter<class ::Zov::Data::Target::ModuleData>(made);
    Enter<class ::Zov::Data::Target::ModuleFixData>(made);
    Enter<class ::Zov::Data::Target::ModuleFixFakeData>(made);
    Enter<class ::Zov::Data::Target::MarketData>(made);
    Enter<class ::Zov::Data::Target::MaintenanceData>(made);
    Enter<class ::Zov::Data::Target::StorageData>(made);
    Enter<class ::Zov::Data::Target::CraftingData>(made);
    Enter<class ::Zov::Data::Target::RadarData>(made);
    Enter<class ::Zov::Data::Target::MotherTowerData>(made);
    Enter<class ::Zov::Data::Target::EmbassyData>(made);
    Enter<class ::Zov::Data::Target::LaboratoryData>(made);
    Enter<class ::Zov::Data::Target::QuizData>(made);
    Enter<class ::Zov::Data::Target::ShipManagementData>(made);
    Enter<class ::Zov::Data::Target::ControlCenterData>(made);
    Enter<class ::Zov::Data::Target::HarborData>(made);
    Enter<class ::Zov::Data::Target::ShipFactory1Data>(made);
    Enter<class ::Zov::Data::Target::ShipFactory2Data>(made);
    Enter<class ::Zov::Data::Target::ShipFactory3Data>(made);
    Enter<class ::Zov::Data::Target::ShipFactory4Data>(made);
    Enter<class ::Zov::Data::Target::adventuregateData>(made);
    Enter<class ::Zov::Data::Target::dragontowerData>(made);
    Enter<class ::Zov::Data::Target::fundcenterData>(made);
    Enter<class ::Zov::Data::Target::eventcenterData>(made);
    Enter<class ::Zov::Data::Target::rewardcenterData>(made);
    Enter<class ::Zov::Data::Target::rankData>(made);
    Enter<class ::Zov::Data::Target::sectorachieveData>(made);
    Enter<class ::Zov::Data::Target::broadcenterData>(made);
    Enter<class ::Zov::Data::Target::CommandCenterData>(made);
    Enter<class ::Zov::Data::Target::TurretInfo>(made);
    Enter<struct ::Zov::Data::Target::TurretInfoExtension>(made);
    Enter<class ::Zov::Data::Target::TurretData>(made);
    Enter<class ::Zov::Data::Target::mineplatformData>(made);
    Enter<class ::Zov::Data::Target::MineData>(made);
    Enter<class ::Zov::Data::Target::nuclearData::Convergence>(made);
    Enter<class ::Zov::Data::Target::nuclearData>(made);
    Enter<struct ::Zov::Data::Target::blackmarketData::SellItem>(made);
    Enter<class ::Zov::Data::Target::blackmarketData>(made);
    Enter<class ::Zov::Data::Target::SupplyShipData>(made);
    Enter<class ::Zov::Data::Target::ExchangeData>(made);
    Enter<class ::Zov::Data::Target::ShipResearchData>(made);
    Enter<class ::Zov::Data::Target::ManufactureData>(made);
    Enter<class ::Zov::Data::Target::ShelterData>(made);
    Enter<class ::Zov::Data::Target::CommandCenterHpUpdate>(made);
    Enter<class ::Zov::Data::Target::AddMine>(made);
    Enter<class ::Zov::Data::Target::DestroyMine>(made);
    Enter<class ::Zov::Data::Target::MineGatherNotify>(made);
    Enter<class ::Zov::Data::Target::CommandCenterLevelUpReward>(made);
    Enter<class ::Zov::Data::Target::NuclearFavorites>(made);
    Enter<class ::Zov::Data::Target::DataTaskBase>(made);
    Enter<class ::Zov::Data::Target::DataTask>(made);
    Enter<class ::Zov::Data::Target::build_shipTask>(made);
    Enter<class ::Zov::Data::Target::upgrade_shipTask>(made);
    Enter<class ::Zov::Data::Target::repair_shipTask>(made);
    Enter<class ::Zov::Data::Target::manufactureTask>(made);
    Enter<class ::Zov::Data::Target::craftingTask>(made);
    Enter<class ::Zov::Data::Target::tech_researchTask>(made);
    Enter<class ::Zov::Data::Target::WorkBenchSlotTask>(made);
    Enter<class ::Zov::Data::Target::WorkBenchData>(made);
    Enter<class ::Zov::Data::Target::TaskCreateNotify>(made);
    Enter<class ::Zov::Data::Target::TaskDestroyNotify>(made);
    Enter<class ::Zov::Data::Target::CommanderInformation>(made);
    Enter<class ::Zov::Data::Target::CommanderEquipment>(made);
    Enter<class ::Zov::Data::Target::CommanderSkill>(made);
    Enter<class ::Zov::Data::Target::CommanderSkillPreset>(made);
    Enter<class ::Zov::Data::Target::CommanderActiveSkill>(made);
    Enter<class ::Zov::Data::Target::CommanderSkillList>(made);
    Enter<class ::Zov::Data::Target::CommanderBlockList>(made);
    Enter<class ::Zov::Data::Target::CommanderInfromationOther>(made);
    Enter<class ::Zov::Data::Target::CommanderLevelUpReward>(made);
    Enter<class ::Zov::Data::Target::CommanderActionPoint>(made);
    Enter<class ::Zov::Data::Target::CommanderBattleInformation>(made);
    Enter<class ::Zov::Data::Target::TargetCommanderNicknameChange>(made);
    Enter<class ::Zov::Data::Target::DataHero::Hero>(made);
    Enter<class ::Zov::Data::Target::DataHero::HeroList>(made);
    Enter<class ::Zov::Data::Target::DataHero::HeroNewUpgradableSkillData>(made);
    Enter<class ::Zov::Data::Target::DataHero::OnHeroGachaResultNotify>(made);
    Enter<class ::Zov::Data::Target::DataHero::OnNotifyHeroStarUpResult>(made);
    Enter<class ::Zov::Data::Target::DataHero::OnNotifyHeroUpgradeSkill>(made);
    Enter<class ::Zov::Data::Target::DataHero::OnNotifyHeroAddExp>(made);
    Enter<class ::Zov::Data::Target::HeroInventory>(made);
    Enter<class ::Zov::Data::Target::OnItemExchangeInfo>(made);
    Enter<class ::Zov::Data::Target::AdInfo>(made);
    Enter<class ::Zov::Data::Target::TargetPromotion::PromotionInformation>(made);
    Enter<class ::Zov::Data::Target::TargetPromotion>(made);
    Enter<class ::Zov::Data::Target::NofityPurchaseDataChanged>(made);
    Enter<class ::Zov::Data::Target::Gacha>(made);
    Enter<class ::Zov::Data::Target::NuclearBuff>(made);
    Enter<class ::Zov::Data::IDataBinding>(made);
    Enter<struct ::Zov::Data::DataBindingAttribute>(made);
    Enter<struct ::Zov::Data::FieldTypeEqualityComparer>(made);
    Enter<struct ::Zov::Data::detail::BoundField>(made);
    Enter<class ::Zov::Data::Target::Skin::TargetSkinMine::Group::Skin>(made);
    Enter<class ::Zov::Data::Target::Skin::TargetSkinMine::Group>(made);
    Enter<class ::Zov::Data::Target::Skin::TargetSkinMine>(made);
    Enter<class ::Zov::Data::Target::Skin::TargetSkinView::Information>(made);
    Enter<class ::Zov::Data::Target::Skin::TargetSkinView>(made);
    Enter<struct ::Zov::Data::Target::StoreDetail::Event>(made);
    Enter<class ::Zov::Data::Target::StoreDetail::DiscountTimers>(made);
    Enter<struct ::Zov::Data::Target::StoreResource::Product>(made);
    Enter<class ::Zov::Data::Target::StoreResource>(made);
    Enter<struct ::Zov::Data::Target::StoreConsume::Product>(made);
    Enter<class ::Zov::Data::Target::StoreConsume>(made);
    Enter<struct ::Zov::Data::Target::StoreInventory::StoreInventoryProduct>(made);
    Enter<struct ::Zov::Data::Target::StoreInventory::StoreInventoryCategory>(made);
    Enter<class ::Zov::Data::Target::StoreInventory>(made);
    Enter<struct ::Zov::Data::Target::StoreBuff::StoreBuffProduct>(made);
    Enter<struct ::Zov::Data::Target::StoreBuff::StoreBuffCategory>(made);
    Enter<class ::Zov::Data::Target::StoreBuff>(made);
    Enter<class ::Zov::Data::Target::PackageStoreProductList>(made);
    Enter<class ::Zov::Data::Target::CreditStoreProductList>(made);
    Enter<class ::Zov::Data::Target::PackageStoreFreebox>(made);
    Enter<class ::Zov::Data::Target::TimeBoxListData>(made);
    Enter<class ::Zov::Data::Target::Commander::TargetProfile::Information>(made);
    Enter<class ::Zov::Data::Target::Commander::TargetProfile>(made);
    Enter<class ::Zov::Data::Target::VIPBuff>(made);
    Enter<class ::Zov::Data::Target::VIPInformation>(made);
    Enter<class ::Zov::Data::Target::VIPPrivilege>(made);
    Enter<struct ::Zov::Data::Target::VIPProduct>(made);
    Enter<class ::Zov::Data::Target::VIPProducts>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnInputEvent>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnClickInput>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnDragStartInput>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnDragInput>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnDragEndInput>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnPinchInput>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnPinchStartInput>(made);
    Enter<class ::Zov::Data::Target::GameViewInput::OnPinchEndInput>(made);
    Enter<class ::Zov::Data::Target::Achievement>(made);
    Enter<class ::Zov::Data::Target::AchievementList>(made);
    Enter<class ::Zov::Data::Target::AttendanceInfo>(made);
    Enter<class ::Zov::Data::Target::OnReceiveAttendanceReward>(made);
    Enter<class ::Zov::Data::Target::AttendancecheckNotify>(made);
    Enter<class ::Zov::Data::Target::AttendanceRewardNotify>(made);
    Enter<class ::Zov::Data::Target::WelcomeRewardNotify>(made);
    Enter<class ::Zov::Data::Target::OnRewardWelcomeCheck>(made);
    Enter<class ::Zov::Data::Target::Mission>(made);
    Enter<class ::Zov::Data::Target::MainMission>(made);
    Enter<class ::Zov::Data::Target::DailyMission>(made);
    Enter<class ::Zov::Data::Target::SevenDaysMission>(made);
    Enter<class ::Zov::Data::Target::VoyageLogMission>(made);
    Enter<class ::Zov::Data::Target::PlatformMission>(made);
    Enter<class ::Zov::Data::Target::ChapterMission>(made);
    Enter<class ::Zov::Data::Target::MissionExtra>(made);
    Enter<class ::Zov::Data::Target::ChapterInfo>(made);
    Enter<class ::Zov::Data::Target::ChapterMissionInfo>(made);
    Enter<struct ::Zov::Data::Target::RankingSlot>(made);
    Enter<class ::Zov::Data::Target::TargetEventCollect::DailyMission>(made);
    Enter<class ::Zov::Data::Target::TargetEventCollect::Collect>(made);
    Enter<class ::Zov::Data::Target::TargetEventCollect>(made);
    Enter<class ::Zov::Data::Target::TargetEventSectorProject::MissionInformation>(made);
    Enter<class ::Zov::Data::Target::TargetEventSectorProject>(made);
    Enter<class ::Zov::Data::Target::JourneyWarRankingData>(made);
    Enter<class ::Zov::Data::Target::EventAlarm>(made);
    Enter<class ::Zov::Data::Target::BroadcastCenterInfo>(made);
    Enter<class ::Zov::Data::Target::TargetDailyBriefing>(made);
    Enter<class ::Zov::Data::Target::EveneCenter::Information>(made);
    Enter<class ::Zov::Data::Target::EveneCenter>(made);
    Enter<class ::Zov::Data::Target::BaseEvent>(made);
    Enter<class ::Zov::Data::Target::EventStructureWithReward>(made);
    Enter<class ::Zov::Data::Target::EventStructureForPirateRaidData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForNocturnFestaData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForSunkData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForPersonalData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForSectorData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForJourneyWarData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForRebelStrikesBackData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForUnidentifiedSignalData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForNocturnFestaStore>(made);
    Enter<class ::Zov::Data::Target::EventStructureForSNSFavoriteData>(made);
    Enter<class ::Zov::Data::Target::EventCouncilWarData>(made);
    Enter<class ::Zov::Data::Target::EventSectorDefense>(made);
    Enter<class ::Zov::Data::Target::PrisonerEventInfo>(made);
    Enter<class ::Zov::Data::Target::OnEventPersonalRewardNotifyData>(made);
    Enter<class ::Zov::Data::Target::BaseEventStructureForDarkZoneData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForDarkZoneData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForDarkZoneDeepData>(made);
    Enter<class ::Zov::Data::Target::OnNotifyEventDarkZoneScoutData>(made);
    Enter<class ::Zov::Data::Target::OnNotifyEventDarkZoneDeepScoutData>(made);
    Enter<class ::Zov::Data::Target::OnNotifyEventDarkZoneRefreshEnemyData>(made);
    Enter<class ::Zov::Data::Target::OnDarkZoneBattleResultData>(made);
    Enter<class ::Zov::Data::Target::EventStructureForOccupationPlanetWarData>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetStatusInformation>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetGradeStatusInformation>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetStatusData>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetInfo>(made);
    Enter<struct ::Zov::Data::Target::OnRewardCenterMenu::Item>(made);
    Enter<class ::Zov::Data::Target::OnRewardCenterMenu>(made);
    Enter<class ::Zov::Data::Target::OnlineRewardCaptainInfo>(made);
    Enter<class ::Zov::Data::Target::OnRoamerReward>(made);
    Enter<class ::Zov::Data::Target::OnRoamerRewardCount>(made);
    Enter<class ::Zov::Data::Target::OnOccupationPlanetEventInfo>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterDateBonusList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterBuildingList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterAttendanceBookList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterBankList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterAdvanceAuthList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterBeginnerPayList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterContinuePayList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterRecordPayList>(made);
    Enter<struct ::Zov::Data::Target::OnFundCenterVoyageLogList::VoyageRewardData>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterVoyageLogList>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterMenu>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterReward>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterBankBuy>(made);
    Enter<class ::Zov::Data::Target::OnFundCenterBankWithdraw>(made);
    Enter<struct ::Zov::Data::Target::GameGuide::Page>(made);
    Enter<struct ::Zov::Data::Target::GameGuide::Book::RewardItem>(made);
    Enter<class ::Zov::Data::Target::GameGuide::Book>(made);
    Enter<class ::Zov::Data::Target::GameGuide>(made);
    Enter<class ::Zov::Data::Target::Missions>(made);
    Enter<class ::Zov::Data::Target::PlatformMissions>(made);
    Enter<class ::Zov::Data::Target::OnNotifyUpdateDailyMissionsData>(made);
    Enter<class ::Zov::Data::Target::OnNotifyUpdateSevenDaysMissionsData>(made);
    Enter<class ::Zov::Data::Target::SectorAchievementMission>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementMissions>(made);
    Enter<class ::Zov::Data::Target::SectorAchievementMissionState>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementAlarm>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementHistory>(made);
    Enter<struct ::Zov::Data::Target::SectorAchievementDataExtension>(made);
    Enter<class ::Zov::Data::Target::FriendInviteInfo>(made);
    Enter<class ::Zov::Data::Target::NotifyFriendInvitationMissionInfo>(made);
    Enter<class ::Zov::Data::Target::SectorAchievementLog>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementLogs>(made);
    Enter<struct ::Zov::Data::Target::SectorAchievementPopupInformation>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementPopupList>(made);
    Enter<class ::Zov::Data::Target::SectorAchievementAreaHistory>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementAreaHistoryList>(made);
    Enter<class ::Zov::Data::Target::TargetSectorAchievementClearMission>(made);
    Enter<class ::Zov::Data::Target::TargetUpdateSectorAchievementAreaHistory>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetResource>(made);
    Enter<struct ::Zov::Data::Target::ServerTime>(made);
    Enter<class ::Zov::Data::Target::DataMail::TargetCategory::Information>(made);
    Enter<class ::Zov::Data::Target::DataMail::TargetCategory>(made);
    Enter<class ::Zov::Data::Target::DataMail::TargetMail::Mail>(made);
    Enter<class ::Zov::Data::Target::DataMail::TargetMail>(made);
    Enter<class ::Zov::Data::Target::DataMail::TargetMailAlarm>(made);
    Enter<class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom::Information>(made);
    Enter<class ::Zov::Data::Target::DataMessenger::TargetMessengerRoom>(made);
    Enter<class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information>(made);
    Enter<class ::Zov::Data::Target::DataMessenger::TargetMessengerMessage>(made);
    Enter<struct ::Zov::Data::Target::DataChat::ChatSeams::Sender>(made);
    Enter<struct ::Zov::Data::Target::DataChat::ChatSeams>(made);
    Enter<struct ::Zov::Data::Target::DataChat::Message::ShownText>(made);
    Enter<class ::Zov::Data::Target::DataChat::Message>(made);
    Enter<class ::Zov::Data::Target::DataChat::MessageGroup>(made);
    Enter<class ::Zov::Data::Target::DataChat::MessageNotify>(made);
    Enter<class ::Zov::Data::Target::ChatMessage>(made);
    Enter<class ::Zov::Data::Target::CouncilInfo>(made);
    Enter<class ::Zov::Data::Target::CouncilAbilityInfo>(made);
    Enter<class ::Zov::Data::Target::CouncilHackingInfo>(made);
    Enter<class ::Zov::Data::Target::CouncilHackingData>(made);
    Enter<class ::Zov::Data::Target::CouncilConsulList>(made);
    Enter<class ::Zov::Data::Target::CouncilTop100UserList>(made);
    Enter<class ::Zov::Data::Target::OnNotifyCouncilContributeInfo>(made);
    Enter<class ::Zov::Data::Target::OnNotifyCouncilHackingGatherResourceInfo>(made);
    Enter<class ::Zov::Data::Target::CouncilActivityLogList>(made);
    Enter<class ::Zov::Data::Target::CouncilContributeRanking>(made);
    Enter<class ::Zov::Data::Target::CouncilOccupyInfo>(made);
    Enter<class ::Zov::Data::Target::Ranking::IRanking>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingGuildForce>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingGuildKillCount>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingUserForce>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingUserKillCount>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingUserCommandCenterLevel>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingUserCommanderLevel>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingSector>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingPersonal>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBack>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingeRebelStrikesBackGuild>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalGuild>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingOccupationPlanetWar>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingUnidentifiedSignalMemberPoint>(made);
    Enter<class ::Zov::Data::Target::Ranking::BaseRankingDarkZone>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingDarkZone>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingDarkZoneDeep>(made);
    Enter<class ::Zov::Data::Target::Ranking::BaseRankingDarkZoneHallOfHonor>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingDarkZoneHallOfHonor>(made);
    Enter<class ::Zov::Data::Target::Ranking::RankingDarkZoneDeepHallOfHonor>(made);
    Enter<class ::Zov::Data::Target::GuildBattleUpdate>(made);
    Enter<class ::Zov::Data::Target::OnGuildEventNotify>(made);
    Enter<struct ::Zov::Data::Target::OnUpdateGuildInfoNotify::GuildInfo>(made);
    Enter<class ::Zov::Data::Target::OnUpdateGuildInfoNotify>(made);
    Enter<struct ::Zov::Data::Target::DataGuildDailyQuest::RewardItem>(made);
    Enter<struct ::Zov::Data::Target::DataGuildDailyQuest::RewardInformation>(made);
    Enter<struct ::Zov::Data::Target::DataGuildDailyQuest::QuestInformation>(made);
    Enter<struct ::Zov::Data::Target::DataGuildDailyQuest::TempRewardInformation>(made);
    Enter<class ::Zov::Data::Target::DataGuildDailyQuest>(made);
    Enter<class ::Zov::Data::Target::MyGuild>(made);
    Enter<class ::Zov::Data::Target::GuildJoinRequestList>(made);
    Enter<struct ::Zov::Data::Target::GuildPermissionClass>(made);
    Enter<class ::Zov::Data::Target::GuildPRInfo>(made);
    Enter<class ::Zov::Data::Target::Guild>(made);
    Enter<class ::Zov::Data::Target::GuildMemberList>(made);
    Enter<class ::Zov::Data::Target::OtherGuildInfo::OtherGuildMemberInfo>(made);
    Enter<class ::Zov::Data::Target::OtherGuildInfo>(made);
    Enter<class ::Zov::Data::Target::GuildJoinUserList>(made);
    Enter<class ::Zov::Data::Target::GuildApplicantInfo>(made);
    Enter<class ::Zov::Data::Target::DataGuildUserInvitRecommendList>(made);
    Enter<class ::Zov::Data::Target::GuildRecommend>(made);
    Enter<class ::Zov::Data::Target::GuildVoteList>(made);
    Enter<class ::Zov::Data::Target::GuildMissionEntry>(made);
    Enter<class ::Zov::Data::Target::GuildMissionProgress>(made);
    Enter<class ::Zov::Data::Target::GuildMissionCooperate>(made);
    Enter<class ::Zov::Data::Target::GuildMissionInfo>(made);
    Enter<class ::Zov::Data::Target::GuildResearch>(made);
    Enter<class ::Zov::Data::Target::GuildResearchState>(made);
    Enter<class ::Zov::Data::Target::GuildResearchButtonState>(made);
    Enter<class ::Zov::Data::Target::GuildDonateInfo>(made);
    Enter<class ::Zov::Data::Target::GuildSupport>(made);
    Enter<class ::Zov::Data::Target::GuildKickbackStatus>(made);
    Enter<class ::Zov::Data::Target::GuildStoreInfo>(made);
    Enter<class ::Zov::Data::Target::GuildBattleInfo>(made);
    Enter<class ::Zov::Data::Target::GuildBattleHistoryList>(made);
    Enter<class ::Zov::Data::Target::GuildBattleSupportHistoryList>(made);
    Enter<class ::Zov::Data::Target::GuildBuildingInfoList>(made);
    Enter<class ::Zov::Data::Target::GuildMaintenanceInfo>(made);
    Enter<class ::Zov::Data::Target::GuildMaintenanceButtonInfo>(made);
    Enter<class ::Zov::Data::Target::GuildOccupiedPlanetCountInfo>(made);
    Enter<class ::Zov::Data::Target::GuildPirateResourceBaseCount>(made);
    Enter<class ::Zov::Data::Target::GuildOccupationPlanetListInfo>(made);
    Enter<class ::Zov::Data::Target::GuildOccupationPlanetResourceInfo>(made);
    Enter<class ::Zov::Data::Target::TargetGuildJoinedHistory>(made);
    Enter<class ::Zov::Data::Target::GuildReddotLobby>(made);
    Enter<class ::Zov::Data::Target::GuildReddotGuildMain>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetTradeInfoList>(made);
    Enter<class ::Zov::Data::Target::OccupationPlanetTradingHistory>(made);
    Enter<struct ::Zov::Data::StateSeams>(made);
    Enter<class ::Zov::Data::Target::Account>(made);
    Enter<class ::Zov::Data::Target::AccountProfile>(made);
    Enter<class ::Zov::Data::Target::ProfileImageData>(made);
    Enter<class ::Zov::Data::Target::ForceValue>(made);
    Enter<class ::Zov::Data::Target::RecordMaxForce>(made);
    Enter<class ::Zov::Data::Target::VisitCountData>(made);
    Enter<class ::Zov::Data::Target::RefreshFlag>(made);
    Enter<class ::Zov::Data::InvalidOperationException>(made);
    Enter<struct ::Zov::Data::UpdateEvent>(made);
    Enter<struct ::Zov::Data::detail::ManagedDataCore::UpdateEventByMethodInfo>(made);
    Enter<class ::Zov::Data::detail::ManagedDataCore>(made);
    Enter<class ::Zov::Data::Manager::IDataCategory>(made);
    Enter<class ::Zov::Data::Manager>(made);
    Enter<class ::Zov::Data::Manager::Ability>(made);
    Enter<class ::Zov::Data::Formula::Ability>(made);
    Enter<class ::Zov::Data::Manager::Achievement>(made);
    Enter<class ::Zov::Data::Manager::Chapter>(made);
    Enter<class ::Zov::Data::Manager::Commander>(made);
    Enter<class ::Zov::Data::Manager::Common>(made);
    Enter<struct ::Zov::Data::Target::ConditionalUI::UnlockedUIInformation>(made);
    Enter<class ::Zov::Data::Target::ConditionalUI::TargetUnlockedUI>(made);
    Enter<class ::Zov::Data::Manager::ConditionalUI>(made);
    Enter<class ::Zov::Data::Manager::Council>(made);
    Enter<class ::Zov::Data::Manager::Event>(made);
    Enter<class ::Zov::Data::Manager::Field>(made);
    Enter<class ::Zov::Data::Target::FullSceneEffect>(made);
    Enter<class ::Zov::Data::Manager::FullSceneEffect>(made);
    Enter<class ::Zov::Data::Manager::FundCenter>(made);
    Enter<class ::Zov::Data::Manager::GameGuide>(made);
    Enter<class ::Zov::Data::Manager::GameViewInput>(made);
    Enter<class ::Zov::Data::Manager::Guild>(made);
    Enter<class ::Zov::Data::Manager::Mail>(made);
    Enter<class ::Zov::Data::Manager::Messenger>(made);
    Enter<class ::Zov::Data::Manager::Meta>(made);
    Enter<class ::Zov::Data::Manager::Mission>(made);
    Enter<class ::Zov::Data::Manager::Module>(made);
    Enter<class ::Zov::Data::Manager::Ranking>(made);
    Enter<class ::Zov::Data::Manager::Reddot::GuildReddot>(made);
    Enter<class ::Zov::Data::Manager::Reddot>(made);
    Enter<class ::Zov::Data::Target::Scenario::ScenarioInformation>(made);
    Enter<struct ::Zov::Data::Target::Scenario::TargetScenario::Entry>(made);
    Enter<class ::Zov::Data::Target::Scenario::TargetScenario>(made);
    Enter<class ::Zov::Data::Manager::Scenario>(made);
    Enter<class ::Zov::Data::Manager::Skin>(made);
    Enter<class ::Zov::Data::Manager::Store>(made);
    Enter<class ::Zov::Data::Manager::Task>(made);
    Enter<class ::Zov::Data::Target::DataTutorial::TargetTutorial::Information>(made);
    Enter<class ::Zov::Data::Target::DataTutorial::TargetTutorial>(made);
    Enter<class ::Zov::Data::Target::OnInitCamera>(made);
    Enter<struct ::Zov::Data::Manager::Tutorial::TutorialCalls>(made);
    Enter<class ::Zov::Data::Manager::Tutorial>(made);
    Enter<class ::Zov::Data::Manager::VIP>(made);
    Enter<class ::Zov::Data::Helper>(made);
    Enter<class ::Zov::Data::Formula::Field>(made);
    Enter<struct ::Zov::Data::Formula::ShipProduct::AccItem>(made);
    Enter<struct ::Zov::Data::Formula::ShipProduct::AccItemResult>(made);
    Enter<class ::Zov::Data::Formula::ShipProduct>(made);
    Enter<struct ::Zov::Data::Formula::Maintenance::ShipCount>(made);
    Enter<class ::Zov::Data::Formula::Maintenance>(made);
    Enter<class ::Zov::Data::Formula::Common>(made);
    Enter<class ::Zov::Data::Formula::CommandCenter>(made);
    Enter<class ::Zov::Data::Formula::Laboratory>(made);
    Enter<class ::Zov::Data::Formula::Mine>(made);
    Enter<class ::Zov::Data::Target::MetaCDN>(made);
    Enter<class ::Zov::Data::Target::GatewayAuthenticate>(made);
    Enter<class ::Zov::Data::Target::ServerStatus>(made);
    Enter<class ::Zov::Data::Target::BannerInfo>(made);
    Enter<class ::Zov::Data::Target::HelpUrl>(made);
    Enter<class ::Zov::Data::Local::ISourceData>(made);
    Enter<struct ::Zov::Data::Local::UpdateEvent>(made);
    Enter<class ::Zov::Data::Local::IManagedData>(made);
    Enter<class ::Zov::Data::Local::ManagedData::UpdateEventByMethodInfo>(made);
    Enter<class ::Zov::Data::Local::ManagedData>(made);
    Enter<class ::Zov::Data::Local::Manager>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::IOrderedToastProcessData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::OrderedToastProcessFrame>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToast>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastEnd>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastNext>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Source::SourceOrderedToastCondition>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Target::TargetOrderedToast>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::OrderedToast>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::OrderedToastDriver>(made);
    Enter<class ::Zov::Data::Local::ToastMessage::IToastData>(made);
    Enter<struct ::Zov::Data::Local::ToastMessage::ToastViewType>(made);
    Enter<struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessage>(made);
    Enter<struct ::Zov::Data::Local::ToastMessage::Source::SourceToastMessageNext>(made);
    Enter<struct ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage::OpenState>(made);
    Enter<class ::Zov::Data::Local::ToastMessage::Target::TargetToastMessage>(made);
    Enter<class ::Zov::Data::Local::ToastMessage::ToastMessage>(made);
    Enter<struct ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle::Data>(made);
    Enter<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToastData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::BaseShowAlarmToast>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAllianceBookmark>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastAssembleDismiss>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastKillMonster>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastWar>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::AlarmToast::ShowAlarmToastZeroingReward>(made);
    Enter<class ::Zov::Data::Local::ChattingMessage::Source::IChatParam>(made);
    Enter<struct ::Zov::Data::Local::ChattingMessage::Source::SourceHashTag>(made);
    Enter<struct ::Zov::Data::Local::ChattingMessage::Source::SourceProhibitChatting>(made);
    Enter<struct ::Zov::Data::Local::ChattingMessage::Source::SourceReuseMessage>(made);
    Enter<struct ::Zov::Data::Local::ChattingMessage::Source::SourceStandByChatMessage>(made);
    Enter<class ::Zov::Data::Local::ChattingMessage::Target::TargetHashTag>(made);
    Enter<class ::Zov::Data::Local::ChattingMessage::Target::TargetProhibiChatting>(made);
    Enter<class ::Zov::Data::Local::ChattingMessage::Target::TargetReuseMessage>(made);
    Enter<class ::Zov::Data::Local::ChattingMessage::Target::TargetStandByChatMessage>(made);
    Enter<class ::Zov::Data::Local::DataLocal>(made);
    Enter<struct ::Zov::Data::Local::LocalSeams>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::Screen>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::NoData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupDailyBriefing>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::PackageData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPackage>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupVIP1SpecialPackage>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupBeginnerPay>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiDailyAttendance>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::PlayCommandCenterLevelUp>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::PlayCommanderLevelUp>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::GradesData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::PlayVIPLevelUp>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::FirstKillData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::PlayFirstKill>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::WelcomeData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupWelcomAlarm>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiGuildRecommend>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiVIPExpiration>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiItemExpiration>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupReview>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenPopupSpecialPackage>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::PersonalRewardData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::PlayNotifyEventPersonalReward>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPromotion>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::NotifyCompletedTimeCapsule>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::NotifyMoveSector>(made);
    Enter<struct ::Zov::Data::Local::OrderedToast::Process::MessageData>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenMessageboxOk>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule>(made);
    Enter<class ::Zov::Data::Local::OrderedToast::Process::OpenUiPopupSectorAchievementMissionClear>(made);
    Enter<class ::Zov::Data::Local::Trigger::Source::SourceTriggerUpdate>(made);
    Enter<class ::Zov::Data::Local::Trigger::Target::TargetTrigger>(made);
    Enter<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data>(made);
    Enter<class ::Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice>(made);
    Enter<class ::Zov::Data::Target::ModuleDataExtension>(made);
    Enter<class ::Zov::Data::Target::OnPushShortcut>(made);
    Enter<class ::Zov::Data::Target::Option::Flag>(made);
    Enter<class ::Zov::Data::Target::Option::System>(made);
    Enter<class ::Zov::Data::Target::Option::PushAlarm>(made);
    Enter<class ::Zov::Data::Target::Option::Content>(made);
    Enter<class ::Zov::Data::Target::Option>(made);
    Enter<struct ::Zov::Data::SettingsSeams>(made);
    Enter<class ::Zov::Data::SystemData>(made);
    Enter<class ::Zov::Data::Target::OnStartMode>(made);
    Enter<class ::Zov::Data::Target::OnEndMode>(made);
    Enter<class ::Zov::Data::Target::OnLoadStart>(made);
    Enter<class ::Zov::Data::Target::OnLoadEnd>(made);
    Enter<class ::Zov::Data::Target::OnGoToIntroScene>(made);
    Enter<class ::Zov::Data::Target::OnGoToPatchScene>(made);
    Enter<class ::Zov::Data::Target::OnApplicationResumed>(made);
    Enter<class ::Zov::Data::Target::OnTutorialCinematicEnd>(made);
    Enter<class ::Zov::Data::Target::OnInstantMessageRecieve>(made);
    Enter<class ::Zov::Data::Target::OnSocketConnected>(made);
    Enter<class ::Zov::Data::Target::OnSocketDisconnected>(made);
    Enter<class ::Zov::Data::Target::OnPing>(made);
    Enter<class ::Zov::Data::Target::OnShowMainUi>(made);
    Enter<class ::Zov::Data::Target::OnHideMainUi>(made);
    Enter<class ::Zov::Data::Target::OnAllPopupClosed>(made);
    Enter<class ::Zov::Data::Target::OnLobbyModuleCommandClosed>(made);
    Enter<class ::Zov::Data::Target::Lobby::OnCloseLobbyModuleCommand>(made);
    Enter<class ::Zov::Data::Target::OnAccountExtraInfo>(made);
    Enter<class ::Zov::Data::Target::OnRefreshTime>(made);
    Enter<class ::Zov::Data::Target::OnSocketLogIn>(made);
    Enter<class ::Zov::Data::Target::OnUiRefresh>(made);
    Enter<struct ::Zov::Data::StoreCalls>(made);
    Enter<class ::Zov::Data::TableArchive>(made);
    Enter<class ::Zov::Data::WebHelper>(made);
    return made;
  }();
  return writers;
}

}  // namespace

}  // namespace UiWidgetsTest::Writing

namespace UiWidgetsTest {

std::string WrittenTarget(const Zov::Data::ITargetData<>& target) {
  const auto& writers = Writing::Writers();
  const auto found = writers.find(typeid(target));
  return found == writers.end() ? std::string() : found->second(target);
}

bool IsWrittenTarget(const Zov::Data::ITargetData<>& target) {
  return Writing::Writers().count(typeid(target)) != 0;
}

}  // namespace UiWidgetsTest
