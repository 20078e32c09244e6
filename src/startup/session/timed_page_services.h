#pragma once
// What the timed event pages ask of start-up: running a shortcut from its own
// step, which the navigation rung above them owns, and the reward screens'
// item information popup.
namespace Zov::Startup {

void InstallTimedPageServices();

}  // namespace Zov::Startup
