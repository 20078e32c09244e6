#pragma once
// Connects the core's text helpers to the data tables: installs the text hooks
// of Zov::CoreServices (string, string_tool, event_string, color_hex and
// council_job rows, ToLocalize, the player's language) and makes every table
// text pass through the core's text template parser. The session start calls
// it once after Engine::StaticReset-style resets; tests call it themselves.
namespace Zov::Table {

void InstallCoreTextServices();

}  // namespace Zov::Table
