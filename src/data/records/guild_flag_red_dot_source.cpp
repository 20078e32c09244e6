#include "data/records/guild_flag_red_dot_source.h"

// The record infos of guild_flag_red_dot_source.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::GuildFlagRedDotSource)
