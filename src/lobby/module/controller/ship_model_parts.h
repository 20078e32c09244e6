#pragma once
// The parts of a ship model that its look switches: the construction look
// and the projected shadow, both of the display services.
#include "display/construct/qn_construct_effect.h"
#include "display/construct/qn_shadow_projector.h"
