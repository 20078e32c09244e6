#pragma once
// Dates as display texts, written from a small pattern: "yyyy" (year, four
// digits), "MM", "dd", "HH" (24-hour), "hh" (12-hour), "mm", "ss" (two digits
// each), "M", "d", "H", "h" (the same without a leading zero) and "tt" (AM or
// PM); any other character stands as it is. The texts every page shows
// ("yyyy/MM/dd tt hh:mm:ss", local or universal) build on it.
#include <string>
#include <string_view>

#include "platform/engine/date_time.h"

namespace Zov::Utility::String {

std::string FormatDateTime(const Engine::DateTime& date, std::string_view pattern);
// The general form of the current culture (Engine::CultureInfo): its short
// date and long time patterns, a blank between.
std::string GeneralDateText(const Engine::DateTime& date);
// The same written over `out`, into the storage it already has (a list row
// fills its date again as it scrolls into view without allocating).
void WriteDateTime(std::string& out, const Engine::DateTime& date, std::string_view pattern);

// The universal date moved to the device's time zone (its offset now).
Engine::DateTime ToDeviceLocalTime(const Engine::DateTime& utc);

}  // namespace Zov::Utility::String

namespace Zov::Scene::Ui::Extension {

// "yyyy/MM/dd tt hh:mm:ss" of the date as it stands.
std::string ToTimeText(const Engine::DateTime& date);
// `ToTimeText` written over `out`, into the storage it already has.
void WriteTimeText(std::string& out, const Engine::DateTime& date);
// `ToTimeText` of the universal date in the device's time zone.
std::string ToLocalTimeText(const Engine::DateTime& utc);
// `ToLocalTimeText` written over `out`.
void WriteLocalTimeText(std::string& out, const Engine::DateTime& utc);

}  // namespace Zov::Scene::Ui::Extension
