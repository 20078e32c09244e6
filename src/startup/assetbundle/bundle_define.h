#pragma once
// The bundle kinds live in core, where the UI's sprite cache can name them;
// this include keeps the asset-bundle folder's own spelling working.
#include "core/util/game/bundle_define.h"
