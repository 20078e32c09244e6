#pragma once
// Switches the guild-flag notice mark on or off; posted with every guild-flag
// notice.
#include "core/x/record.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source {

struct GuildFlagRedDotSource : Zov::Data::SourceData {
  ZOV_RECORD(GuildFlagRedDotSource, Zov::Data::SourceData, "Zov.Data.Source.GuildFlagRedDotSource")
  bool isEnable = false;

  GuildFlagRedDotSource() = default;
  explicit GuildFlagRedDotSource(bool on) : isEnable(on) {}

  static void DescribeFields(Zov::X::Fields<GuildFlagRedDotSource>& f) {
    f("isEnable", &GuildFlagRedDotSource::isEnable);
  }
};

}  // namespace Zov::Data::Source
