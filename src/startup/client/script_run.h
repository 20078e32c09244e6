#pragma once
// A scripted run of the client (zov-client --script FILE): once the game is
// reached, a plain text file of steps taps widgets by their path, waits, and
// checks the lines the client printed, so a player's session can be replayed
// and checked end to end. docs/architecture/scripted-runs.md gives the format.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/client/script_file.h"

namespace Zov::Startup {

// Every complete line written to the stream returned by TeeOutput, in order.
const std::vector<std::string>& PrintedLines();
// A stream that writes through to `to` and keeps each complete line for the
// script's checks; the client prints through it while a script runs.
std::FILE* TeeOutput(std::FILE* to);
// Keeps a line as if it had been printed (what a test feeds in).
void AddPrintedLine(const std::string& line);
void ClearPrintedLines();

struct ScriptRunOptions {
  // The default limit of WaitFor, WaitGone and Expect steps.
  double timeoutSeconds = 30.0;
};

// Runs the steps on the frame loop (`frame` runs one frame). 0 when every
// step passed; 5 at the first step that failed (its line printed as
// "script: line N: ..."); 4 when `stop` says so.
int RunScript(const std::vector<ScriptStep>& steps, const ScriptRunOptions& options,
              const std::function<void()>& frame, const std::function<bool()>& stop = {});

}  // namespace Zov::Startup
