/*
 * Builds the whole set of store categories by appending one new instance of each to the caller's
 * vector, which then owns them. The constructors do the initialising, so the order of the calls is
 * also the order in which the categories' containers come into being. Code that runs during a
 * constructor should therefore not count on a category made further down.
 */
#include "data/store/categories/categories.h"

#include "data/store/categories/common.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/achievement.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/council.h"
#include "data/store/categories/event.h"
#include "data/store/categories/field.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/game_guide.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/messenger.h"
#include "data/store/categories/meta.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/categories/ranking.h"
#include "data/store/categories/reddot.h"
#include "data/store/categories/skin.h"
#include "data/store/categories/store.h"
#include "data/store/categories/task.h"
#include "data/store/categories/tutorial.h"
#include "data/store/categories/vip.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/game_view_input.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/conditional_ui.h"

namespace Zov::Data::detail {

// The vector is not cleared first, so calling this on a filled one appends a second set. A
// category added here also belongs in the list and the count in categories.h.
void CreateCategories(std::vector<std::unique_ptr<Manager::IDataCategory>>& categories) {
  categories.push_back(std::make_unique<Manager::Common>());
  // Made before Commander, Council, Guild and VIP, although their containers are part of an
  // ability sum. This works because Init only makes the nuclear buff and the sum looks up the
  // other containers when it is asked.
  categories.push_back(std::make_unique<Manager::Ability>());
  categories.push_back(std::make_unique<Manager::Achievement>());
  // Its Init installs a data source that reads VIP, which is made much later. The source is only
  // stored at this point and reads VIP when a record asks for it.
  categories.push_back(std::make_unique<Manager::Commander>());
  categories.push_back(std::make_unique<Manager::Council>());
  categories.push_back(std::make_unique<Manager::Event>());
  categories.push_back(std::make_unique<Manager::Field>());
  categories.push_back(std::make_unique<Manager::FullSceneEffect>());
  categories.push_back(std::make_unique<Manager::FundCenter>());
  categories.push_back(std::make_unique<Manager::GameGuide>());
  categories.push_back(std::make_unique<Manager::Guild>());
  categories.push_back(std::make_unique<Manager::Mail>());
  categories.push_back(std::make_unique<Manager::Messenger>());
  categories.push_back(std::make_unique<Manager::Meta>());
  categories.push_back(std::make_unique<Manager::Mission>());
  categories.push_back(std::make_unique<Manager::Module>());
  categories.push_back(std::make_unique<Manager::Ranking>());
  categories.push_back(std::make_unique<Manager::Reddot>());
  categories.push_back(std::make_unique<Manager::Skin>());
  categories.push_back(std::make_unique<Manager::Store>());
  categories.push_back(std::make_unique<Manager::Task>());
  categories.push_back(std::make_unique<Manager::Tutorial>());
  categories.push_back(std::make_unique<Manager::VIP>());
  categories.push_back(std::make_unique<Manager::Chapter>());
  categories.push_back(std::make_unique<Manager::GameViewInput>());
  categories.push_back(std::make_unique<Manager::Scenario>());
  categories.push_back(std::make_unique<Manager::ConditionalUI>());
}

}  // namespace Zov::Data::detail
