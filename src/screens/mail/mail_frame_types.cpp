/*
 * Ties the mail screens' frame classes into the program and checks that each listed one is known
 * to the template registry. The tie is the table of typeid addresses, which refers to symbols that
 * the classes' own sources define; once such a source is linked, its global initialisers run and
 * register its classes. The function then looks each class up and logs those it does not find. A
 * new frame class needs its header among the includes, an entry in the table and a Register call
 * in its own source.
 */
#include "screens/mail/mail_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/mail/lists/ui_frame_mail_list.h"
#include "screens/mail/list/ui_mail_list.h"
#include "screens/mail/list/ui_mail_war_list.h"
#include "screens/mail/main/ui_mail_main.h"
#include "screens/mail/lists/ui_mail_menu_frames.h"
#include "screens/mail/reports/ui_frame_mail_war_list.h"
#include "screens/mail/contents/ui_mail_content_beacon_scout.h"
#include "screens/mail/contents/ui_mail_content_command.h"
#include "screens/mail/contents/ui_mail_content_defence_support.h"
#include "screens/mail/contents/ui_mail_content_guild.h"
#include "screens/mail/contents/ui_mail_content_kill_monster.h"
#include "screens/mail/contents/ui_mail_content_normal.h"
#include "screens/mail/contents/ui_mail_content_report.h"
#include "screens/mail/contents/ui_mail_content_scout.h"
#include "screens/mail/contents/ui_mail_content_wrecked_ship_rescue.h"
#include "screens/mail/frames/ui_frame_captain.h"
#include "screens/mail/frames/ui_frame_fleet_item.h"
#include "screens/mail/frames/ui_frame_guild_info.h"
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"
#include "screens/mail/frames/ui_frame_item_container.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/messenger/ui_messenger.h"
#include "screens/mail/messenger/ui_messenger_room_list.h"
#include "screens/mail/messenger/ui_popup_select_guild_rank.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "screens/mail/reports/ui_frame_battle_information.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_report_battle_log.h"
#include "screens/mail/reports/ui_frame_battle_report_fleet_information.h"
#include "screens/mail/reports/ui_frame_battle_turn_information.h"
#include "screens/mail/contents/ui_mail_content_war.h"
#include "screens/mail/popup/ui_mail_war_detail_popup.h"
#include "screens/mail/reports/ui_frame_battle_monster_result.h"
#include "screens/mail/reports/ui_frame_report_list.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"
#include "screens/mail/reports/ui_mail_report_items.h"

namespace Zov::Scene::Ui::Content::Mail {

// Call it from start-up code, not from a global's initialiser: the order in which globals of
// different sources are set up is not fixed, so an early call could report classes whose
// registration has yet to run. It takes no input and keeps no result, so a second call only
// repeats the look-ups and any messages. The pull on the linker comes from the references in the
// body; the call from outside is what gets this source itself linked.
void LinkMailFrameTypes() {
  // With GCC and Clang on their usual ABI, a class's type information is emitted where its first
  // non-inline virtual function is defined. For UiFrameMenuItem that is the destructor in
  // ui_mail_menu_frames.cpp, so its entry pulls in that source, and the registrations of the
  // groups and the heading come with it. The entries are pointers because type_info cannot be
  // copied; the objects they point to live until the program ends. typeid needs the complete
  // class, hence the includes above. The order of the entries has no effect, as each is checked
  // alone.
  static const std::type_info* const kTypes[] = {
      &typeid(MailMain::UiMailMain),
      &typeid(MailMain::UiFrameMenuItem),
      &typeid(MailMain::UiFrameMenuTopGroup),
      &typeid(MailMain::UiFrameMenuHorizontalGroup),
      &typeid(MailMain::UiFrameClassification),
      &typeid(MailList::UiMailList),
      &typeid(MailList::UiFrameMailList),
      &typeid(MailList::UiFrameMailListItem),
      &typeid(MailWarList::UiMailWarList),
      &typeid(MailWarList::UiFrameMailWarList),
      &typeid(MailWarList::UiFrameMailWarListItem),
      &typeid(MailWarList::UiFrameMailWarUserInformation),
      &typeid(Mail::UiPopupMail),
      &typeid(Mail::UiFrameMainText),
      &typeid(Mail::UiFrameOption),
      &typeid(Mail::UiFrameButton),
      &typeid(Mail::UiFrameShortcut),
      &typeid(Mail::UiFrameBanner),
      &typeid(Mail::UiFrameSprite),
      &typeid(Mail::UiFrameCoin),
      &typeid(Mail::UiFrameItem),
      &typeid(Mail::UiFrameItemContainer),
      &typeid(Mail::Normal::UiMailContentNormal),
      &typeid(Mail::NormalCenterText::UiMailContentNormalCenterText),
      &typeid(PopupSendMessengerMessage::UiPopupSendMessengerMessage),
      &typeid(UiPopupSelectGuildRank),
      &typeid(Mail::UiFrameGuildInfo),
      &typeid(Mail::GuildInvite::UiMailContentGuildInvite),
      &typeid(Mail::GuildDeport::UiMailContentGuildDeport),
      &typeid(Mail::Command::UiMailContentCommand),
      &typeid(Mail::UiFrameResource),
      &typeid(Mail::UiFrameResourceItem),
      &typeid(Mail::UiFrameResourceCount),
      &typeid(Mail::UiFrameCaptain),
      &typeid(Mail::UiFrameHarvest),
      &typeid(Mail::UiFrameCaptainItem),
      &typeid(Mail::UiFrameShipItem),
      &typeid(Mail::UiFrameFleetItem),
      &typeid(Mail::UiFrameSkillItem),
      &typeid(Mail::UiFrameDefenceSupport),
      &typeid(Mail::UiFrameSimpleListView),
      &typeid(Mail::DefenceSupport::UiMailContentDefenceSupport),
      &typeid(Mail::UiFrameTextCategoryInformationItem),
      &typeid(Mail::UiFrameTextCategoryItem),
      &typeid(Mail::UiFrameTextInformation),
      &typeid(Mail::UiFrameUserInformationItem),
      &typeid(Mail::UiFrameUserProfileAndInformation),
      &typeid(Mail::UiFrameInformation),
      &typeid(Mail::UiFrameHorizontalScrollIcon),
      &typeid(Mail::UiFrameHorizontalScrollIconItem),
      &typeid(Mail::UiFrameBattleInformation),
      &typeid(Mail::UiFrameBattleInformationProfile),
      &typeid(Mail::BeaconScout::UiMailContentBeaconScout),
      &typeid(Mail::Scout::UiMailContentScout),
      &typeid(Mail::UiFrameBattleMonsterResult),
      &typeid(Mail::UiFrameBattleMonsterResultItem),
      &typeid(Mail::KillMonster::UiMailContentKillMonster),
      &typeid(Mail::Report::UiFrameReportList),
      &typeid(Mail::Report::UiFrameReportListRow),
      &typeid(Mail::Reprot::UiMailContentReport),
      &typeid(Mail::WreckedShipRescue::UiMailContentWreckedShipRescue),
      &typeid(Mail::StopWreckedShipRescue::UiMailContentStopWreckedShipRescue),
      &typeid(MessengerRoomList::UiMessengerRoomList),
      &typeid(MessengerRoomList::UiFrameMessengerRoomItem),
      &typeid(Messenger::UiMessenger),
      &typeid(Mail::UiFrameBattleReport),
      &typeid(Mail::UiframeBattleReportFleetInformation),
      &typeid(Mail::UiFrameBattleReportShipInformation),
      &typeid(Mail::UiFrameBattleReportShipAbilityItem),
      &typeid(Mail::UiFrameBattleReportCaptainInformation),
      &typeid(Mail::UiFrameBattleReportCaptainSkillItem),
      &typeid(Mail::UiFrameBattleReportBattleLog),
      &typeid(Mail::UiFrameBattleReportBattleLogItem),
      &typeid(Mail::UiFrameBattleTurnInformation),
      &typeid(Mail::UiFrameBattleTurnGraph),
      &typeid(Mail::UiFrameBattleTurnGraphColumn),
      &typeid(Mail::UiFrameBattleTurnGraphRow),
      &typeid(Mail::UiFrameBattleTurnGraphCellItem),
      &typeid(Mail::UiFrameBattleTurnGraphLine),
      &typeid(Mail::UiFrameBattleTurnTeamItem),
      &typeid(Mail::UiFrameBattleTurnEndItem),
      &typeid(Mail::War::UiMailContentWar),
      &typeid(Mail::WarDefeat::UiMailContentWarDefeat),
      &typeid(PopupWarDetail::UiMailWarDetailPopUp),
      &typeid(PopupWarDetail::UiMailWarDetailSlot),
      &typeid(PopupWarDetail::UiMailWarDetailShipSlot),
      &typeid(PopupWarDetail::UiMailWarDetailUserNameSlotItem),
      &typeid(PopupWarDetail::UiMailWarDetailUserSlotItem),
      &typeid(Mail::Report::UiFrameLeftRightLabel),
      &typeid(Mail::Report::UiMailReportItemDefence),
      &typeid(Mail::Report::UiMailReportItemKill),
      &typeid(Mail::Report::UiMailReportItemGather),
      &typeid(Mail::Report::UiFrameTableItem),
  };
  // Read, not just named: an array nothing reads is dropped by the optimiser,
  // and with it the only reference that links the classes' sources (their
  // template registrations) into the client.
  for (const std::type_info* type : kTypes) {
    // type_index makes the type usable as a look-up key and compares types, not the addresses of
    // their type_info. Being linked is not enough to pass: if the Register call for
    // UiFrameClassification were removed, its source would still be linked through
    // UiFrameMenuItem, but Find would give nothing for it and its name would be logged.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // The loop goes on after a miss, so one start lists all the missing classes instead of the
      // first alone. The function returns nothing, so the caller cannot tell that a class was
      // missing; the log is where it shows.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Mail
