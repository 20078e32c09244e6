#include "data/state/local_records.h"

// The record infos of local_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::VisitCount)
ZOV_RECORD_DEFINE(Zov::Data::Source::GuildFlagList)
ZOV_RECORD_DEFINE(Zov::Data::Source::AdData)
ZOV_RECORD_DEFINE(Zov::Data::Source::AdInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::NuclearBuff)
ZOV_RECORD_DEFINE(Zov::Data::Source::Commander::SourceProfile)
ZOV_RECORD_DEFINE(Zov::Data::Source::SourceDepartPowerUpGuideOpenCount)
ZOV_RECORD_DEFINE(Zov::Data::Source::SourcePirateResourcePlanetFleetInfo)
