#pragma once
// The static owner of the data tables: one process-wide instance of each of the
// 258 tables, reachable by the table's name (`Zov::Table::Manager::item_base`;
// the table `string` is `str_table`), and the loading routine `InitTable` that
// the session start runs. Loading replaces a table's rows, never the table
// object, so references to a table stay valid across reloads. Every family
// header comes with it: a source that reads a few tables includes
// manager_decl.h and their families instead.
#include "data/tables/battle_tables.h"
#include "data/tables/captain_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/trigger_skill_tables.h"
