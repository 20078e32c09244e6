/*
 * Goes through the type information of the guild battle page, its history and their list rows, and
 * logs an error for each class without a template registration.
 */
#include "screens/guild/battle/battle_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "screens/guild/battle/ui_guild_battle_history.h"

namespace Zov::Scene::Ui::Content::Guild {

void LinkGuildBattleFrameTypes() {
  namespace B = GuildBattle;
  // Naming a class here makes this unit refer to it. A new guild battle frame class needs its own
  // entry to be checked.
  static const std::type_info* const kTypes[] = {
      &typeid(B::UiGuildBattle),
      &typeid(B::UiGuildBattleAttackItem),
      &typeid(B::UiGuildBattleDefenceItem),
      &typeid(B::UiGuildBattleAssembleItem),
      &typeid(B::UiGuildBattleAssembleDefenceItem),
      &typeid(B::UiGuildBattleAttackBuildingItem),
      &typeid(B::UiGuildBattleDefenceBuildingItem),
      &typeid(B::UiGuildBattleHistory),
      &typeid(B::UiGuildBattleHistoryItem),
  };
  for (const std::type_info* type : kTypes) {
    // A failed lookup is only logged and the loop goes on, so one run reports every missing class.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild
