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

namespace Zov::Startup {

struct ScriptStep {
  enum class Kind {
    // A finger down and up on the object at `text` (a path of scene object
    // names); a home-base object is picked as the base camera picks it.
    Tap,
    // Lets `seconds` of the loop's clock pass.
    Wait,
    // Waits until the object at `text` is shown.
    WaitFor,
    // Waits until a line printed after the last matched line contains `text`.
    Expect,
    // Waits until the object at `text` is gone or hidden.
    WaitGone,
    // Sets how long later waits may take, in seconds.
    Timeout,
    // Prints `text` as a line of its own (a marker in the run's output).
    Say,
  };
  Kind kind{};
  std::string text;
  double seconds = 0;
  // The step's line in the file, for error lines.
  int line = 0;
};

// Reads a script; an unknown command, a missing argument or a number that is
// not one gives no steps and `error` (with the line number).
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string* error);
// Reads the file (at most 1 MiB) and parses it; errors name the file.
std::optional<std::vector<ScriptStep>> LoadScriptFile(const std::string& path, std::string* error);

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
