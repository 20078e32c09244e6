#pragma once
// A time span in epoch seconds, shared by the conquest, shield, fire, trade and
// harvest terms of other records.
#include <cstdint>

#include "core/x/record.h"
#include "data/records/record_context.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Source::Packet {

struct Term : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Term, Zov::X::XObject, "Zov.Data.Source.Packet.Term")
  ZOV_FIELDS(
    (int64_t, start_time)
    (int64_t, end_time))

  Engine::DateTime StartTime() const { return RecordContext::ToDate(start_time); }
  Engine::DateTime EndTime() const { return RecordContext::ToDate(end_time); }
  // The span of two outside values, held at the ends of the 64-bit range.
  int64_t TotalSeconds() const;
};

}  // namespace Zov::Data::Source::Packet
