#include "data/records/term.h"

// The record infos of term.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Term)
