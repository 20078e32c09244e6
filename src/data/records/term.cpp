#include "data/records/term.h"

#include "core/number/number.h"

// The record infos of term.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Term)

int64_t Zov::Data::Source::Packet::Term::TotalSeconds() const { return Zov::Number::Subtract(end_time, start_time); }
