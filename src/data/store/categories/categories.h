#pragma once
// The 27 categories of the client data store, made in their fixed order.
#include <memory>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Data::detail {

// Appends a new instance of every category, in creation order: Common,
// Ability, Achievement, Commander, Council, Event, Field, FullSceneEffect,
// FundCenter, GameGuide, Guild, Mail, Messenger, Meta, Mission, Module,
// Ranking, Reddot, Skin, Store, Task, Tutorial, VIP, Chapter, GameViewInput,
// Scenario, ConditionalUI. Each category initialises itself when made.
void CreateCategories(std::vector<std::unique_ptr<Manager::IDataCategory>>& categories);

}  // namespace Zov::Data::detail
