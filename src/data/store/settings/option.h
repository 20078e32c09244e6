#pragma once
// The player's options: the push-alarm and system switch sets and the
// graphic and content options. The options feature gives this target its
// switches; here it keeps the option records it was given.
#include "data/records/account_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Source {

// Posted after the options were changed on the device.
struct OptionUpdated : Zov::Data::SourceData {
  ZOV_RECORD(OptionUpdated, Zov::Data::SourceData, "Zov.Data.Source.OptionUpdated")
};

}  // namespace Zov::Data::Source

namespace Zov::Data::Target {

class Option : public RecordKeeper<Source::OptionUpdated, Source::Packet::PushOption, Source::Packet::SystemOption> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Option";
};

}  // namespace Zov::Data::Target
