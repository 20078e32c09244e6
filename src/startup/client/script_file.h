#pragma once
// The file of a scripted run (zov-client --script FILE): one step a line,
// read into steps before the client starts, so a mistake stops the run at
// once with its line number. The steps themselves run in script_run.h;
// docs/architecture/scripted-runs.md gives the format. The reader depends on
// nothing of the client, so it is fuzzed on its own.
#include <cstddef>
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
    // Leaves `typed` in the text field at `text`, as the keyboard would.
    Type,
    // Waits until the label at `text` shows a text that contains `typed`.
    WaitText,
  };
  Kind kind{};
  std::string text;
  std::string typed;
  double seconds = 0;
  // The step's line in the file, for error lines.
  int line = 0;
};

// A script is written by hand: a file larger than this is a mistake.
inline constexpr size_t kMaxScriptBytes = 1u << 20;

// Reads a script; an unknown command, a missing argument or a number that is
// not one gives no steps and `error` (with the line number).
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string* error);
// Reads the file (at most 1 MiB) and parses it; errors name the file.
std::optional<std::vector<ScriptStep>> LoadScriptFile(const std::string& path, std::string* error);

}  // namespace Zov::Startup
