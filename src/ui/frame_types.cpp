/*
 * Makes sure that the files registering UI frame classes are part of the program, then checks that
 * the registrations took place. Such files fill Engine::TemplateTypes from static initialisers,
 * and a linker taking objects from a static library leaves out an object that nothing refers to,
 * so its initialisers would not run. The table of type information supplies those references.
 * LinkFrameTypes then lets the HUD register its types, looks up each table entry and logs the ones
 * it cannot find. The long include list is needed because typeid accepts only complete class
 * types.
 */
#include "ui/frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "ui/content/council/ui_council_appointment.h"
#include "ui/content/council/ui_module_council_main.h"
#include "ui/content/council/ui_popup_council_info.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "ui/content/guild/guild_building/ui_guild_building_storage.h"
#include "ui/content/guild/guild_building/ui_popup_guild_building_status.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_status.h"
#include "ui/content/occupation_planet/ui_popup_planet_building.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/content/intro/ui_patch_skip.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/content/field/ui_game.h"
#include "ui/content/fx/ui_popup_captain_level_up.h"
#include "ui/content/fx/ui_popup_command_center_level_up.h"
#include "ui/content/fx/ui_popup_commander_level_up.h"
#include "ui/content/fx/ui_popup_first_kill_result.h"
#include "ui/content/fx/ui_popup_notify_event_personal_reward.h"
#include "ui/content/fx/ui_popup_vip_level_up.h"
#include "ui/content/fx/ui_screen_alarm.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"
#include "ui/content/lobby/ui_lobby.h"
#include "ui/hud/chat/ui_frame_chatting_preview.h"
#include "ui/hud/mainframe/ui_guild_support_frame.h"
#include "ui/hud/mainframe/ui_frame_bottom_mission_shortcut_guide.h"
#include "ui/hud/mainframe/ui_main_frame_chat.h"
#include "ui/hud/mainframe/ui_main_frame_event_banner.h"
#include "ui/hud/mainframe/ui_main_frame_fund_banner.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"
#include "ui/hud/mainframe/ui_main_frame_reward_center_banner.h"
#include "ui/hud/mainframe/ui_supply_ship_banner_frame.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/widgets/ui_wait.h"
#include "ui/widgets/ui_buff_item_use.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/framework/disposable_control_ui.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_indicater.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/framework/ui_toast_page.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/kit/x_widget_locker.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_icon_resource.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/icons/ui_radar_icon.h"
#include "ui/widgets/icons/ui_profile.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "ui/widgets/inventory/ui_inventory_scroller.h"
#include "ui/widgets/inventory/ui_inventory_store.h"
#include "ui/widgets/inventory/ui_popup_use_all_safety_resources.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"
#include "ui/widgets/item_popups/ui_popup_result_item.h"
#include "ui/widgets/item_popups/ui_popup_reward.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"
#include "ui/widgets/hud/ui_bottom_shortcut.h"
#include "ui/widgets/hud/ui_fleet_icon.h"
#include "ui/widgets/hud/ui_frame_profile_button.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "ui/framework/ui_popup_cheat_menu.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_info/ui_popup_item_limit.h"
#include "ui/widgets/item_info/ui_popup_item_probability.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/ui_loading_popup.h"
#include "ui/widgets/ui_popup_big_message.h"
#include "ui/widgets/ui_popup_only_text_box.h"
#include "ui/widgets/ui_popup_review.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/widgets/ui_popup_scene_transition.h"
#include "ui/widgets/ui_popup_system_notification.h"
#include "ui/widgets/world/ui_hud.h"
#include "ui/widgets/slots/ui_condition.h"
#include "ui/widgets/slots/ui_required_resources.h"
#include "ui/widgets/slots/ui_select_ship.h"
#include "ui/widgets/common/ui_popup_coordinate.h"
#include "ui/widgets/common/ui_popup_create_assemble.h"
#include "ui/widgets/common/ui_user_search.h"

namespace Zov::Scene::Ui {

// Half of the work is done by linking this function in, the other half by calling it. The call has
// to come after static initialisation: the order of initialisers between files is not fixed, so a
// call from one of them could report classes that register a moment later. Nothing is returned and
// nothing is thrown here for a missing class; the log is the only sign of it. A second call would
// run the HUD registration and the whole check again, while the table itself is set up once.
void LinkFrameTypes() {
  // A class's type information lives in the file of its first out-of-line
  // virtual member, the file that registers it: naming it here links that
  // file. Every class a template of the lists names stands here.
  using namespace Content::Popup;
  // To add a class, include its header above and put its typeid here. Naming a type this way
  // creates no object and runs no constructor, and type_info objects live until the program ends,
  // so the stored pointers stay valid. The table holds pointers because type_info cannot be
  // copied. With GCC or Clang, a class whose virtual members are all inline or pure has its type
  // information emitted in each file that uses it; its entry would compile but pull in no other
  // file. The order of entries affects only the order of the log lines.
  static const std::type_info* const kTypes[] = {
      &typeid(UiRoot),          &typeid(UiRootSystem),       &typeid(UiRoot3d),
      &typeid(UiPopupPage),     &typeid(UiLoadingPopup),     &typeid(XWidgetLocker),
      &typeid(MessageBox),      &typeid(UiPopupBigMessage),  &typeid(UiPopupOnlyTextBox),
      &typeid(UiPopupSystemNotification), &typeid(UiPopupSceneLoading), &typeid(UiPopupSceneUnloading),
      &typeid(UiPopupShare),
      &typeid(UiGameViewInput), &typeid(DisposableControlUi),
      &typeid(Content::Intro::UiPopupTerms), &typeid(Content::Intro::UiPopupPatch), &typeid(Content::Intro::UiPatchSkip),
      &typeid(Content::Intro::UiIntro), &typeid(Content::Intro::UiIntroProgress),
      &typeid(Content::Intro::UiPatchProgress), &typeid(Content::Intro::UiAuthProgress),
      &typeid(Content::Lobby::UiLobby), &typeid(Content::Lobby::Main::UiMain),
      &typeid(Content::Lobby::Main::UiLobbyMainFrame), &typeid(Content::Lobby::Main::UiLobbyRootFrame),
      &typeid(Content::Field::UiGame), &typeid(Content::Field::Main::UiMain), &typeid(Content::UiWait),
      &typeid(Content::Field::Main::UiFieldRootFrame),
      &typeid(Content::MainFrame::UiMainFrameTopRightMenu), &typeid(Content::MainFrame::UiMainFrameTopLeftButtons),
      &typeid(Content::MainFrame::UiMainFrameBottomRightMenu), &typeid(Content::MainFrame::UiMainFrameBottomLeft),
      &typeid(Content::MainFrame::UiMainFramePackageBanner), &typeid(Content::MainFrame::UiMainFramePackageBannerItem),
      &typeid(Content::MainFrame::UiMainFrameFundBanner), &typeid(Content::MainFrame::UiMainFrameFundBannerItem),
      &typeid(Content::MainFrame::UiSupplyShipBannerFrame), &typeid(Content::MainFrame::UiMainFrameRewardCenterBanner),
      &typeid(Content::MainFrame::UiRewardCenterBannerFrame), &typeid(Content::MainFrame::UiSenvenDaysMissionButtonFrame),
      &typeid(Content::MainFrame::UiFrameBottomMissionShortcutGuide),
      &typeid(Content::MainFrame::UiMainFrameEventBanner), &typeid(Content::MainFrame::UiMainFrameEventBannerItem),
      &typeid(Content::MainFrame::UiMainFrameChat), &typeid(Content::UiFrameChattingPreview),
      &typeid(Content::Tooltip::UiFrameTooltipView), &typeid(Content::MainFrame::UiGuildSupportFrame),
      &typeid(Content::Council::UiModuleCouncilMain),
      &typeid(Content::Council::UiCouncilAppointment), &typeid(Content::Field::Popup::UiPopupCouncilInfo),
      &typeid(Content::OccupationPlanet::UiPopupPlanetBuildingInfo),
      &typeid(Content::OccupationPlanet::UiPopupPlanetBuildingStatus),
      &typeid(Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingFleetInfo),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuilding),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingSimpleItem),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingDetailItem),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingStorage),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingInfo),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingInfoAbility),
      &typeid(Content::Guild::GuildBuilding::UiGuildBuildingMaintenance),
      &typeid(Content::Guild::GuildBuilding::UiPopupGuildMaintenance),
      &typeid(Content::OccupationPlanet::UiPopupOccupationPlanetInfo),
      &typeid(Content::OccupationPlanet::UiOccupationPlanetInfoItem),
      &typeid(Content::OccupationPlanet::UiPopupOccupationPlanetStatus),
      &typeid(Content::OccupationPlanet::UiOccupationPlanetStatusItem),
      &typeid(Content::OccupationPlanet::UiPopupOccupationPlanetList),
      &typeid(Content::OccupationPlanet::UiOccupationPlanetListItem),
      &typeid(Content::OccupationPlanet::UiOccupationPlanetAchievementInfo),
      &typeid(Content::OccupationPlanet::UiOccupationPlanetTradeList),
      &typeid(Content::OccupationPlanet::UiOccupationPlanetTradeListItem),
      &typeid(Content::Fx::Screen::UiScreenAlarm),
      &typeid(Content::Fx::CaptainLevelUp::UiPopupCaptainLevelUp),
      &typeid(Content::Fx::CommanderLevelUp::UiPopupCommanderLevelUp),
      &typeid(Content::Fx::CommandCenterLevelUp::UiPopupCommandCenterLevelUp),
      &typeid(Content::Fx::VIPLevelUp::UiPopupVIPLevelUp),
      &typeid(Content::Fx::FirstKill::UiPopupFirstKillResult),
      &typeid(Content::Fx::NotifyEventPersonalReward::UiPopupNotifyEventPersonalReward),
      &typeid(UiContentsRoot),  &typeid(UiContentPage),      &typeid(UiGuideContentsPage),
      &typeid(UiStatusBarBackground), &typeid(UiRoot3dContentsRoot), &typeid(UiRoot3dEffectRoot),
      &typeid(UiCover3d),       &typeid(UiToastPage),        &typeid(UiOrderedToastPage),
      &typeid(Content::ToastMessage::ToastMessageCenterScroll), &typeid(Content::ToastMessage::ToastMessageBottomScroll),
      &typeid(Content::ToastMessage::ToastMessageRewardItems),
      &typeid(Content::ToastMessage::ToastMessageGetManufactureProduction),
      &typeid(Content::ToastMessage::ToastMessageTrailEffect),
      &typeid(UiTooltip),       &typeid(UiTabButton),        &typeid(Utility::UiIndicaterItem),
      &typeid(UiIconItem),      &typeid(UiIconReddot),       &typeid(UiIconProfile),
      &typeid(UIIconProfileBig), &typeid(Content::Skin::UiFrameSkinView), &typeid(Content::UiProfile),
      &typeid(UiIconCaptain),   &typeid(UiIconCaptainCard),  &typeid(UiIconCaptainBlueprint),
      &typeid(Content::Inventory::UiInventoryMain), &typeid(Content::Inventory::UiInventory),
      &typeid(Content::Inventory::UiRowItemView), &typeid(Content::Inventory::UiDescriptionItemView),
      &typeid(Content::Inventory::UiInventoryStore), &typeid(Content::Inventory::UiInventoryStoreItem),
      &typeid(Content::Inventory::Popup::UiPopupUseAllSafetyResources),
      &typeid(Content::Inventory::UiUseTitaniumResource), &typeid(Content::Inventory::Popup::UiPopupUseTitaniumMove),
      &typeid(UiPopupSlider),
      &typeid(ResultItem::UiPopupResultItem), &typeid(ResultItem::UiFrameResultItemList),
      &typeid(ResultItem::UiFrameResultItemSlot), &typeid(ResultItem::Bottom::UiFrameBottomStyleOneButton),
      &typeid(ResultItem::Bottom::UiFrameBottomStyleUseItem),
      &typeid(Utility::UiPopupCheatMenu),
      &typeid(UiIconCaptainSkill), &typeid(UiIconEquip),     &typeid(UiIconEquipCaptain),
      &typeid(UiIconCommanderSkill), &typeid(UiIconShip),  &typeid(UIIconGuildMission),
      &typeid(UiIconPackageitem), &typeid(Content::UiRadarIcon),
      &typeid(Content::UiIconResource), &typeid(Content::UiIconPlanetResource),
      &typeid(Content::Popup::DailyBriefing::UiPopupDailyBriefing),
      &typeid(UiPopupUseItem), &typeid(UiPopupUseItemSingle), &typeid(UiPopupBuyItem),
      &typeid(UiPopupItemReward), &typeid(UiPopupZeroingReward), &typeid(UiPopupSelectItem),
      &typeid(UiPopupSelectItemButton), &typeid(UiPopupExchangeItem), &typeid(UiPopupExchangeItemElement),
      &typeid(Content::UiBottomMissionShortcut), &typeid(Content::UiBottomShortcut),
      &typeid(Content::UiFleetIcon), &typeid(Content::UiTopResource), &typeid(Content::UiTopResourceMain),
      &typeid(Content::UiFrameProfileButton),
      &typeid(UiPopupIconCount),        &typeid(UiPopupShortcutAcquire), &typeid(UiPopupItemProbability),
      &typeid(UiPopupItemLimit),        &typeid(UiPopupReview),
      &typeid(Content::UiBuffItemUse), &typeid(Content::Commander::UiFrameItemList),
      &typeid(Content::Commander::UiCommanderUseExperienceOrActionPointItem),
      &typeid(Content::UiSpeechBubble),
      &typeid(Content::UiRequiredResources), &typeid(Content::UiCondition), &typeid(Content::UiSelectShip),
      &typeid(UiPopupCoordinate), &typeid(UiPopupCoordinationInfo), &typeid(UiPopupCreateAssemble),
      &typeid(Content::UiUserSearch), &typeid(Content::UiUserSearchItem),
  };
  // Comes before the loop so that whatever it registers is already there when the check asks.
  // Moved below, a class registered only by this call would be logged as missing although it was
  // registered right afterwards. Being an ordinary function call, it also links the file that
  // defines it, without help from an entry in the table. That makes it the second way in which
  // registrations get into the program: static initialisers run on their own before this function,
  // while this one happens only when LinkFrameTypes is called.
  Content::MainFrame::RegisterHudFrameTypes();
  // The loop does not stop at the first gap, so one run lists each class that is missing. Its
  // range comes from the array, whose size the compiler takes from the initialiser, so there is no
  // count to update when an entry is added. No null test is needed, as each entry is the address
  // of a typeid result. The loop also gives the table a use: an optimiser may drop a constant
  // local array that nothing reads, and the references that link the other files would go with it.
  for (const std::type_info* type : kTypes) {
    // std::type_index wraps the type_info so that it can serve as a lookup key, comparing by type
    // and not by pointer. The lookup therefore goes by C++ type and not by the name string given
    // at registration. For UiIconShip, a registration made by its file's static initialiser is
    // found and nothing is logged; without one the lookup fails and the next line reports the
    // class. A pass says only that the type is known: a misspelt full name or a field left out of
    // the registration would not show up here.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // Logged as an error without stopping, so start-up goes on and the remaining entries are
      // still checked. The message means that the class is in the table but no registration for it
      // has run. Two places to look are the class's own file, which may have no Register call, and
      // the file that defines its first out-of-line virtual member, which may be a different one
      // from the file that registers it; the entry then links the wrong file. A class that was
      // never added to the table produces no message, since only table entries are checked.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui
