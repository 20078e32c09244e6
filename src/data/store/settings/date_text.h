#pragma once
// Dates kept in the stored preferences as text. They are written in one
// invariant round-trip form, "yyyy-MM-ddTHH:mm:ss.fffffff" (7 fraction digits,
// no zone), so that a device that changes its language or region still reads
// back what it wrote. Reading also accepts the form that earlier builds wrote
// with the device's default culture ("M/d/yyyy h:mm:ss AM" and the 24-hour
// "M/d/yyyy H:mm:ss"), and the invariant form without a fraction, with a space
// for the "T" or with a trailing "Z".
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/date_time.h"

namespace Zov::Data::Settings {

std::string DateToText(const Engine::DateTime& value);
// None for a text that is no date of the accepted forms (or out of range).
std::optional<Engine::DateTime> DateFromText(std::string_view text);

}  // namespace Zov::Data::Settings
