#pragma once
// Switches the guild-flag notice mark on or off; posted with every guild-flag
// notice.
#include "core/x/record.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source {

struct GuildFlagRedDotSource : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildFlagRedDotSource, Zov::Data::SourceData, "Zov.Data.Source.GuildFlagRedDotSource")

  GuildFlagRedDotSource() = default;
  explicit GuildFlagRedDotSource(bool on) : isEnable(on) {}

  ZOV_FIELDS(
    (bool, isEnable))
};

}  // namespace Zov::Data::Source
