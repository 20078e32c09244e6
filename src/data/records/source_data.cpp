#include "data/records/source_data.h"

// The record infos of source_data.h.
ZOV_RECORD_DEFINE(Zov::Data::SourceData)
