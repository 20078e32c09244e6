#include "data/records/guild_flag.h"

// The record infos of guild_flag.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::GuildFlag)
