/*
 * Checks at run time that the frame classes of the guild's cooperation screens, from research and
 * missions to the store, can be found as templates. Applying typeid to a class needs its full
 * definition, so the headers of the screens are included here, and a class that is renamed or
 * removed stops the build. The check reads the registry and adds nothing to it, so it has to run
 * after the classes have been registered.
 */
#include "screens/guild/cooperation/cooperation_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/guild/cooperation/daily_quest/ui_guild_daily_quest.h"
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"
#include "screens/guild/cooperation/help/ui_guild_support.h"
#include "screens/guild/cooperation/kickback/ui_guild_kickback.h"
#include "screens/guild/cooperation/mission/ui_guild_mission.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_cooperation.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_progress.h"
#include "screens/guild/cooperation/research/ui_guild_research.h"
#include "screens/guild/cooperation/research/ui_guild_research_donation_info.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation_immediate.h"
#include "screens/guild/cooperation/store/ui_guild_store.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_history.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_item.h"

namespace Zov::Scene::Ui::Content::Guild {

void LinkGuildCooperationFrameTypes() {
  namespace R = GuildResearch;
  // A std::type_info cannot be copied, so the table holds addresses; the objects live until the
  // program ends, which keeps the pointers valid. A new frame class needs a line here, because the
  // loop cannot notice a class that the table leaves out.
  static const std::type_info* const kTypes[] = {
      &typeid(R::UiGuildResearch),
      &typeid(R::UiGuildResearchContainer),
      &typeid(R::UiGuildResearchItem),
      &typeid(R::Popup::UiPopupGuildResearchDonation),
      &typeid(R::Popup::UiGuildResearchDonationButton),
      &typeid(R::Popup::UiPopupGuildResearchDonationImmediate),
      &typeid(R::Popup::UiGuildResearchDonationInfo),
      &typeid(R::Popup::UiPopupGuildResearchDonationProgress),
      &typeid(GuildMission::UiGuildMission),
      &typeid(GuildMission::UiGuildMissionAccept),
      &typeid(GuildMission::UiGuildMissionAcceptItem),
      &typeid(GuildMission::UiGuildMissionProgress),
      &typeid(UiGuildMissionProgressItem),
      &typeid(GuildMission::UiGuildMissionCooperation),
      &typeid(GuildMission::UiGuildMissionCooperationItem),
      &typeid(GuildDailyQuest::UiPopupRewardAll),
      &typeid(GuildDailyQuest::UiGuildDailyQuest),
      &typeid(GuildDailyQuest::FrameQuestItem),
      &typeid(GuildDailyQuest::FrameQuestReward),
      &typeid(GuildDailyQuest::FrameRewardItem),
      &typeid(GuildBribery::UiGuildKickback),
      &typeid(GuildBribery::UiGuildKickbackItem),
      &typeid(UiGuildSupport),
      &typeid(UiGuildSupportItem),
      &typeid(GuildStore::UiGuildStore),
      &typeid(GuildStore::UiGuildStoreItem),
      &typeid(Popup::UiPopupGuildStoreItem),
      &typeid(Popup::UiPopupGuildStoreHistory),
      &typeid(Popup::UiPopupGuildStoreHistoryItem),
  };
  for (const std::type_info* type : kTypes) {
    // std::type_index wraps the type information in a value that can be compared and used as a
    // key.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // Reported and passed over, so that one missing class does not hide the next.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild
