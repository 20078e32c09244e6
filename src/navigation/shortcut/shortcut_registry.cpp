/*
 * Ties each node class to the texts it is looked up by, so the rest of the client can ask for a
 * node without naming its C++ type. BuildRegistry maps the type id of a row to the row itself, and
 * a lookup then reaches the class through the row's factory pointer. The factories create objects,
 * so the header defining each listed class has to be included here; a forward declaration is not
 * enough. Parents do not come through this table: MakeParent builds them directly from the TParent
 * of the child, so a class that serves just as a step on the way runs without a row.
 */
#include <memory>
#include <vector>

#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/field_nodes.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/focus_nodes.h"
#include "navigation/shortcut/mission_banner_nodes.h"
#include "navigation/shortcut/nodes/captain_hall_nodes.h"
#include "navigation/shortcut/nodes/chat_nodes.h"
#include "navigation/shortcut/nodes/reward_center_nodes.h"
#include "navigation/shortcut/nodes/commander_nodes.h"
#include "navigation/shortcut/nodes/crafting_nodes.h"
#include "navigation/shortcut/nodes/event_page_nodes.h"
#include "navigation/shortcut/nodes/event_personal_nodes.h"
#include "navigation/shortcut/nodes/event_sector_defense_nodes.h"
#include "navigation/shortcut/nodes/event_sector_project_nodes.h"
#include "navigation/shortcut/nodes/fleet_module_nodes.h"
#include "navigation/shortcut/nodes/mail_nodes.h"
#include "navigation/shortcut/nodes/planet_war_nodes.h"
#include "navigation/shortcut/nodes/ranking_nodes.h"
#include "navigation/shortcut/nodes/module_page_nodes.h"
#include "navigation/shortcut/nodes/option_nodes.h"
#include "navigation/shortcut/nodes/progress_nodes.h"
#include "navigation/shortcut/nodes/select_module.h"
#include "navigation/shortcut/nodes/guild_cooperation_nodes.h"
#include "navigation/shortcut/nodes/guide_nodes.h"
#include "navigation/shortcut/nodes/guild_nodes.h"
#include "navigation/shortcut/nodes/status_page_nodes.h"
#include "navigation/shortcut/nodes/store_nodes.h"
#include "navigation/shortcut/nodes/timed_event_nodes.h"
#include "navigation/shortcut/nodes/video_player_node.h"
#include "navigation/shortcut/nodes/vip_store_nodes.h"
#include "navigation/shortcut/nodes/black_market_node.h"
#include "navigation/shortcut/shortcut.h"

namespace Zov::Shortcut {

namespace {
// One instantiation per node class gives the plain function pointer that NodeType::make stores.
// The return type has to be NodePtr rather than std::shared_ptr<T>: a pointer to a function
// returning another type does not convert to `NodePtr (*)()`, even though the returned pointers
// themselves would convert. T must derive publicly from BaseShortcutNode, be default constructible
// and have no pure virtual left, so a class that lacks FullName and TypeID (see ZOV_SHORTCUT_NODE)
// fails to compile at its row in the table.
template <class T>
Shortcut::NodePtr Make() {
  // make_shared sets up the weak_from_this() link that the node base relies on. Without a shared
  // owner that link is empty: the callback RunSteps queues on the parent would lock nothing and
  // skip the child's Process, and a handle from EndLater would find no node to end. The new node
  // starts with run 1, no ended steps and all 20 value slots empty. Its parent is not made here
  // but at the first call of Parent(), so making a node costs one object, not a whole chain.
  return std::make_shared<T>();
}
}  // namespace

// Every node class of the client: type id, full name, factory. Every class
// hands out its node; an entry without a factory would be known by its id
// and log that there is no node handle for it.
const std::vector<Shortcut::NodeType>& Shortcut::NodeTypeTable() {
  // Built once, at the first call, so code that runs during static initialisation can use it too.
  // Ids are texts: GetByDefineKey(30047) becomes "30047", the key of OpenUiMailList, while a row
  // such as "OpenUiHarbor" cannot be reached with a number. An id must equal the kTypeID of its
  // class, because Get<T> and Create<T> look that text up and then cast to T; a row making another
  // class would give them an empty pointer. Row order matters just for a repeated id, where
  // BuildRegistry keeps the upper row; 60011 standing before 60010 changes nothing.
  static const std::vector<NodeType> table = {
      {"10001", "Zov.Shortcut.Node.GoToLobby", &Make<Node::GoToLobby>},
      {"10002", "Zov.Shortcut.Node.GoToField", &Make<Node::GoToField>},
      {"10003", "Zov.Shortcut.Node.Refresh", &Make<Node::Refresh>},
      {"10005", "Zov.Shortcut.Node.PlayTimeline", &Make<Node::PlayTimeline>},
      {"10006", "Zov.Shortcut.Node.GoToCinematicToLobby", &Make<Node::GoToCinematicToLobby>},
      {"20001", "Zov.Shortcut.Node.SelectModule", &Make<Node::SelectModule>},
      {"20002", "Zov.Shortcut.Node.SelectFieldPosition", &Make<Node::SelectFieldPosition>},
      {"20003", "Zov.Shortcut.Node.SearchFieldObject", &Make<Node::SearchFieldObject>},
      {"20004", "Zov.Shortcut.Node.FocusObject", &Make<Node::FocusObject>},
      {"20009", "Zov.Shortcut.Node.FocusFieldPosition", &Make<Node::FocusFieldPosition>},
      {"20011", "Zov.Shortcut.Node.MoveModule", &Make<Node::MoveModule>},
      {"20012", "Zov.Shortcut.Node.SelectUpgradeModule", &Make<Node::SelectUpgradeModule>},
      {"20013", "Zov.Shortcut.Node.FocusLobbyRingCommandButton", &Make<Node::FocusLobbyRingCommandButton>},
      {"20014", "Zov.Shortcut.Node.FocusModule", &Make<Node::FocusModule>},
      {"30001", "Zov.Shortcut.Node.OpenModuleUpgradeUi", &Make<Node::OpenModuleUpgradeUi>},
      {"30002", "Zov.Shortcut.Node.OpenUiCommander", &Make<Node::OpenUiCommander>},
      {"30003", "Zov.Shortcut.Node.OpenUiVIP", &Make<Node::OpenUiVIP>},
      {"30004", "Zov.Shortcut.Node.OpenUiLaboratorySelectSkill", &Make<Node::OpenUiLaboratorySelectSkill>},
      {"30005", "Zov.Shortcut.Node.OpenUiResourceStore", &Make<Node::OpenUiResourceStore>},
      {"30006", "Zov.Shortcut.Node.Guild.OpenUiGuildMain", &Make<Node::Guild::OpenUiGuildMain>},
      {"30007", "Zov.Shortcut.Node.OpenUiCaptainGacha", &Make<Node::OpenUiCaptainGacha>},
      {"30008", "Zov.Shortcut.Node.OpenUiCaptainList", &Make<Node::OpenUiCaptainList>},
      {"30009", "Zov.Shortcut.Node.OpenUiCaptainInfo", &Make<Node::OpenUiCaptainInfo>},
      {"30010", "Zov.Shortcut.Node.OpenUiPopupEpisode", &Make<Node::OpenUiPopupEpisode>},
      {"30011", "Zov.Shortcut.Node.OpenUiMailMain", &Make<Node::OpenUiMailMain>},
      {"30012", "Zov.Shortcut.Node.OpenUiModuleRadar", &Make<Node::OpenUiModuleRadar>},
      {"30013", "Zov.Shortcut.Node.Guild.OpenUiGuildBattle", &Make<Node::Guild::OpenUiGuildBattle>},
      {"30017", "Zov.Shortcut.Node.OpenUiCommanderNickname", &Make<Node::OpenUiCommanderNickname>},
      {"30018", "Zov.Shortcut.Node.OpenUiCommanderAppearance", &Make<Node::OpenUiCommanderAppearance>},
      {"30020", "Zov.Shortcut.Node.OpenUiGameMode", &Make<Node::OpenUiGameMode>},
      {"30021", "Zov.Shortcut.Node.Guild.OpenUiGuildResearch", &Make<Node::Guild::OpenUiGuildResearch>},
      {"30022", "Zov.Shortcut.Node.Guild.OpenUiGuildStore", &Make<Node::Guild::OpenUiGuildStore>},
      {"30023", "Zov.Shortcut.Node.Guild.OpenUiGuildMember", &Make<Node::Guild::OpenUiGuildMember>},
      {"30026", "Zov.Shortcut.Node.OpenUiEventCenter", &Make<Node::OpenUiEventCenter>},
      {"30027", "Zov.Shortcut.Node.OpenUiFundCenter", &Make<Node::OpenUiFundCenter>},
      {"30028", "Zov.Shortcut.Node.CloseAllUI", &Make<Node::CloseAllUI>},
      {"30029", "Zov.Shortcut.Node.Wait", &Make<Node::Wait>},
      {"30030", "Zov.Shortcut.Node.Guild.OpenUiGuildCreateAndList", &Make<Node::Guild::OpenUiGuildCreateAndList>},
      {"30031", "Zov.Shortcut.Node.OpenUiVipStore", &Make<Node::OpenUiVipStore>},
      {"30032", "Zov.Shortcut.Node.OpenUiOptionAccount", Make<Node::OpenUiOptionAccount>},
      {"30033", "Zov.Shortcut.Node.OpenUiInventoryStore", &Make<Node::OpenUiInventoryStore>},
      {"30034", "Zov.Shortcut.Node.OpenUiBank", &Make<Node::OpenUiBank>},
      {"30035", "Zov.Shortcut.Node.OpenUiFieldSearch", &Make<Node::OpenUiFieldSearch>},
      {"30036", "Zov.Shortcut.Node.OpenUiTermBonus", &Make<Node::OpenUiTermBonus>},
      {"30037", "Zov.Shortcut.Node.OpenUiAdvanceAuth", &Make<Node::OpenUiAdvanceAuth>},
      {"30038", "Zov.Shortcut.Node.OpenUiBeginnerPay", &Make<Node::OpenUiBeginnerPay>},
      {"30039", "Zov.Shortcut.Node.OpenUiAttendanceBook", &Make<Node::OpenUiAttendanceBook>},
      {"30040", "Zov.Shortcut.Node.OpenUiConstructionFund", &Make<Node::OpenUiConstructionFund>},
      {"30041", "Zov.Shortcut.Node.OpenUiRecordPay", &Make<Node::OpenUiRecordPay>},
      {"30042", "Zov.Shortcut.Node.OpenUiContinuePay", &Make<Node::OpenUiContinuePay>},
      {"30045", "Zov.Shortcut.Node.OpenUiShipFactoryProduction", &Make<Node::OpenUiShipFactoryProduction>},
      {"30046", "Zov.Shortcut.Node.OpenUiPackageStore", &Make<Node::OpenUiPackageStore>},
      {"30047", "Zov.Shortcut.Node.OpenUiMailList", &Make<Node::OpenUiMailList>},
      {"30048", "Zov.Shortcut.Node.OpenUiBlackMarket", &Make<Node::OpenUiBlackMarket>},
      {"30049", "Zov.Shortcut.Node.OpenUiMessenger", &Make<Node::OpenUiMessenger>},
      {"30050", "Zov.Shortcut.Node.OpenUiPopupMail", &Make<Node::OpenUiPopupMail>},
      {"30051", "Zov.Shortcut.Node.MoveFocusFundCenterTab", &Make<Node::MoveFocusFundCenterTab>},
      {"30052", "Zov.Shortcut.Node.OpenHelpList", &Make<Node::OpenHelpList>},
      {"30053", "Zov.Shortcut.Node.Guild.OpenUiGuildMission", &Make<Node::Guild::OpenUiGuildMission>},
      {"30054", "Zov.Shortcut.Node.OpenUiRanking", &Make<Node::OpenUiRanking>},
      {"30055", "Zov.Shortcut.Node.OpenUiCaptainDuty", &Make<Node::OpenUiCaptainDuty>},
      {"30056", "Zov.Shortcut.Node.OpenUiVoyageLog", &Make<Node::OpenUiVoyageLog>},
      {"30057", "Zov.Shortcut.Node.OpenUiInventory", &Make<Node::OpenUiInventory>},
      {"30058", "Zov.Shortcut.Node.OpenUiStationBuff", &Make<Node::OpenUiStationBuff>},
      {"30059", "Zov.Shortcut.Node.OpenUiLaboratory", &Make<Node::OpenUiLaboratory>},
      {"30060", "Zov.Shortcut.Node.OpenUiCreditStore", &Make<Node::OpenUiCreditStore>},
      {"30061", "Zov.Shortcut.Node.OpenUiCraftingCommander", &Make<Node::OpenUiCraftingCommander>},
      {"30062", "Zov.Shortcut.Node.OpenUiCraftingCaptain", &Make<Node::OpenUiCraftingCaptain>},
      {"30063", "Zov.Shortcut.Node.OpenUiRewardCenter", &Make<Node::OpenUiRewardCenter>},
      {"30064", "Zov.Shortcut.Node.OpenUiManufacture", &Make<Node::OpenUiManufacture>},
      {"30065", "Zov.Shortcut.Node.OpenUiSpaceMap", &Make<Node::OpenUiSpaceMap>},
      {"30066", "Zov.Shortcut.Node.OpenUiVideoPlayer", &Make<Node::OpenUiVideoPlayer>},
      {"30067", "Zov.Shortcut.Node.MissionBannerOpen", &Make<Node::MissionBannerOpen>},
      {"30068", "Zov.Shortcut.Node.OpenUiSectorAchievement", &Make<Node::OpenUiSectorAchievement>},
      {"30069", "Zov.Shortcut.Node.SelectItemInInventory", &Make<Node::SelectItemInInventory>},
      {"30070", "Zov.Shortcut.Node.OpenUiSectorAchievementMissions", &Make<Node::OpenUiSectorAchievementMissions>},
      {"30071", "Zov.Shortcut.Node.ClickEvent", &Make<Node::ClickEvent>},
      {"30072", "Zov.Shortcut.Node.OpenUiPopupChapterScenario", &Make<Node::OpenUiPopupChapterScenario>},
      {"30073", "Zov.Shortcut.Node.OpenUiPopupChapterIntro", &Make<Node::OpenUiPopupChapterIntro>},
      {"30074", "Zov.Shortcut.Node.CompleteChapter", &Make<Node::CompleteChapter>},
      {"30075", "Zov.Shortcut.Node.OpenUiPopupChapterMission", &Make<Node::OpenUiPopupChapterMission>},
      {"30076", "Zov.Shortcut.Node.MoveFocusChapterMission", &Make<Node::MoveFocusChapterMission>},
      {"30077", "Zov.Shortcut.Node.CloseFocusUI", &Make<Node::CloseFocusUI>},
      {"30078", "Zov.Shortcut.Node.OpenUiReview", &Make<Node::OpenUiReview>},
      {"30079", "Zov.Shortcut.Node.OpenUiRankingList", &Make<Node::OpenUiRankingList>},
      {"30080", "Zov.Shortcut.Node.OpenUiPopupPromotion", &Make<Node::OpenUiPopupPromotion>},
      {"30081", "Zov.Shortcut.Node.OpenUiAchievement", &Make<Node::OpenUiAchievement>},
      {"30082", "Zov.Shortcut.Node.OpenUiPopupInformation", &Make<Node::OpenUiPopupInformation>},
      {"30083", "Zov.Shortcut.Node.OpenUiDailyBriefing", &Make<Node::OpenUiDailyBriefing>},
      {"30084", "Zov.Shortcut.Node.OpenWebViewPopup", &Make<Node::OpenWebViewPopup>},
      {"30085", "Zov.Shortcut.Node.ShowUiMain", &Make<Node::ShowUiMain>},
      {"30086", "Zov.Shortcut.Node.HideUiMain", &Make<Node::HideUiMain>},
      {"40005", "Zov.Shortcut.Node.UseRandomTeleport", &Make<Node::UseRandomTeleport>},
      {"40006", "Zov.Shortcut.Node.UseGuildTeleport", &Make<Node::UseGuildTeleport>},
      {"40008", "Zov.Shortcut.Node.UseChangeSector", &Make<Node::UseChangeSector>},
      {"50001", "Zov.Shortcut.Node.TutorialSet", &Make<Node::TutorialSet>},
      {"60001", "Zov.Shortcut.Node.OpenUiEventPersonal", &Make<Node::OpenUiEventPersonal>},
      {"60002", "Zov.Shortcut.Node.OpenUiEventRescuePrisoner", &Make<Node::OpenUiEventRescuePrisoner>},
      {"60003", "Zov.Shortcut.Node.OpenUiEventPirateRaid", &Make<Node::OpenUiEventPirateRaid>},
      {"60004", "Zov.Shortcut.Node.OpenUiEventFesta", &Make<Node::OpenUiEventFesta>},
      {"60005", "Zov.Shortcut.Node.OpenUiEventSunk", &Make<Node::OpenUiEventSunk>},
      {"60006", "Zov.Shortcut.Node.OpenUiEventJourneyWarPages", &Make<Node::OpenUiEventJourneyWarPages>},
      {"60007", "Zov.Shortcut.Node.OpenUiEventSector", &Make<Node::OpenUiEventSector>},
      {"60008", "Zov.Shortcut.Node.OpenUiEventDarkZone", &Make<Node::OpenUiEventDarkZone>},
      {"60009", "Zov.Shortcut.Node.OpenUiEventAbandonedFactory", &Make<Node::OpenUiEventAbandonedFactory>},
      {"60011", "Zov.Shortcut.Node.OpenUiGuideBookList", &Make<Node::OpenUiGuideBookList>},
      {"60010", "Zov.Shortcut.Node.OpenUiEventRebelStrikesBack", &Make<Node::OpenUiEventRebelStrikesBack>},
      {"60012", "Zov.Shortcut.Node.OpenUiEventCommunityFage", &Make<Node::OpenUiEventCommunityFage>},
      {"60013", "Zov.Shortcut.Node.OpenUiEventUnidentifiedSignal", &Make<Node::OpenUiEventUnidentifiedSignal>},
      {"60014", "Zov.Shortcut.Node.OpenUiEventOccupationPlanetWar", &Make<Node::OpenUiEventOccupationPlanetWar>},
      {"60015", "Zov.Shortcut.Node.OpenUiEventCouncilWar", &Make<Node::OpenUiEventCouncilWar>},
      {"60016", "Zov.Shortcut.Node.OpenUiEventCollect", &Make<Node::OpenUiEventCollect>},
      {"60017", "Zov.Shortcut.Node.OpenUiEventOccupationPlanetWarShop", &Make<Node::OpenUiEventOccupationPlanetWarShop>},
      {"60018", "Zov.Shortcut.Node.OpenUiEventSectorDefense", &Make<Node::OpenUiEventSectorDefense>},
      {"60019", "Zov.Shortcut.Node.OpenUiEventSectorProject", &Make<Node::OpenUiEventSectorProject>},
      {"60023", "Zov.Shortcut.Node.OpenUiEventRescueSignal", &Make<Node::OpenUiEventRescueSignal>},
      {"70001", "Zov.Shortcut.Node.OpenUiSocialDailyShare", &Make<Node::OpenUiSocialDailyShare>},
      {"80001", "Zov.Shortcut.Node.CraftingCommanderEquipSelect", &Make<Node::CraftingCommanderEquipSelect>},
      {"90001", "Zov.Shortcut.Node.SendAttributionLog", &Make<Node::SendAttributionLog>},
      {"100001", "Zov.Shortcut.Node.WaitForProtocolComplete", &Make<Node::WaitForProtocolComplete>},
      {"FindBuildedModule", "Zov.Shortcut.Node.FindBuildedModule", &Make<Node::FindBuildedModule>},
      {"MissionRecommandSelect", "Zov.Shortcut.Node.MissionSelect", &Make<Node::MissionSelect>},
      {"OpenUiBroadcastCenter", "Zov.Shortcut.Node.OpenUiBroadcastCenter", &Make<Node::OpenUiBroadcastCenter>},
      {"OpenUiChatting", "Zov.Shortcut.Node.OpenUiChatting", &Make<Node::OpenUiChatting>},
      {"OpenUiEventCalendar", "Zov.Shortcut.Node.OpenUiEventCalendar", &Make<Node::OpenUiEventCalendar>},
      {"OpenUiExchange", "Zov.Shortcut.Node.OpenUiExchange", &Make<Node::OpenUiExchange>},
      {"OpenUiExchangeSupply", "Zov.Shortcut.Node.OpenUiExchangeSupply", &Make<Node::OpenUiExchangeSupply>},
      {"OpenUiGuildSupport", "Zov.Shortcut.Node.Guild.OpenUiGuildSupport", &Make<Node::Guild::OpenUiGuildSupport>},
      {"OpenUiHarbor", "Zov.Shortcut.Node.OpenUiHarbor", &Make<Node::OpenUiHarbor>},
      {"OpenUiMainternance", "Zov.Shortcut.Node.OpenUiMainternance", &Make<Node::OpenUiMainternance>},
      {"OpenUiOptionMain", "Zov.Shortcut.Node.OpenUiOptionMain", Make<Node::OpenUiOptionMain>},
      {"OpenUiPopupAddBookmark", "Zov.Shortcut.Node.OpenUiPopupAddBookmark", &Make<Node::OpenUiPopupAddBookmark>},
      {"OpenUiPopupPackageItemInfo", "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo", &Make<Node::OpenUiPopupPackageItemInfo>},
      {"OpenUiShelter", "Zov.Shortcut.Node.OpenUiShelter", &Make<Node::OpenUiShelter>},
      {"OpenUiTurret", "Zov.Shortcut.Node.OpenUiTurret", &Make<Node::OpenUiTurret>},
      {"OpenWebView", "Zov.Shortcut.Node.OpenWebView", &Make<Node::OpenWebView>},
      {"SendMailReceiveItem", "Zov.Shortcut.Node.SendMailReceiveItem", &Make<Node::SendMailReceiveItem>},
  };
  // Handed out by reference because BuildRegistry stores pointers to the rows, not copies of them.
  // The static vector is const, so its rows do not move and those pointers hold until the
  // program's statics are destroyed. A caller that writes `auto table = NodeTypeTable()` gets its
  // own copy, and a registry built from that copy would dangle as soon as the copy goes out of
  // scope; bind the result to a const reference instead. The same lifetime rule applies to any
  // other table passed to BuildRegistry.
  return table;
}

}  // namespace Zov::Shortcut
