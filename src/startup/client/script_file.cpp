/*
 * Turns script text into a list of steps, all or nothing: the first bad line ends the reading with
 * a message. LoadScriptFile reads a bounded amount of the file and passes it to ParseScript, which
 * cuts it into lines, splits each into a command and its argument, and fills the step fields that
 * command uses. Steps own copies of their strings, so they outlive the text they were read from.
 */
#include "startup/client/script_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace Zov::Startup {

namespace {

using ScriptFileKind = ScriptStep::Kind;

// A carriage return is cut at the end, so files with CRLF line ends read the same. The result
// still points into the caller's text.
std::string_view ScriptFileTrim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ScriptFileSeconds(std::string_view text, double* out) {
  const std::string s(text);
  // strtod turns an empty string into 0 with nothing left over, which the checks below would
  // accept.
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // Rejects trailing characters ("5s"), overflow, negative numbers and, through the negated
  // comparison, NaN; 0 and 86400 both pass.
  if (errno != 0 || end == nullptr || *end != '\0' || !(v >= 0) || v > 86400.0) return false;
  *out = v;
  return true;
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string* error) {
  std::vector<ScriptStep> steps;
  int number = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = "line " + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  while (!text.empty()) {
    ++number;
    const size_t eol = text.find('\n');
    std::string_view line = ScriptFileTrim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    // Skipped lines were counted above, so the number in a message matches the file.
    if (line.empty() || line.front() == '#') continue;
    const size_t space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view() : ScriptFileTrim(line.substr(space));
    ScriptStep step;
    step.line = number;
    if (command == "tap" || command == "wait-for" || command == "wait-gone" || command == "expect" ||
        command == "say") {
      if (argument.empty()) return fail(std::string(command) + " needs an argument");
      step.kind = command == "tap"         ? ScriptFileKind::Tap
                  : command == "wait-for"  ? ScriptFileKind::WaitFor
                  : command == "wait-gone" ? ScriptFileKind::WaitGone
                  : command == "expect"    ? ScriptFileKind::Expect
                                           : ScriptFileKind::Say;
      step.text = std::string(argument);
    } else if (command == "type" || command == "wait-text") {
      // The path has no blanks; the text is the rest of the line.
      const size_t gap = argument.find_first_of(" \t");
      // The argument is already trimmed, so a blank inside it means that text follows: "type
      // Form/Name Ann Lee" gives the path "Form/Name" and the text "Ann Lee".
      if (argument.empty() || gap == std::string_view::npos) {
        return fail(std::string(command) + " needs a path and a text");
      }
      step.kind = command == "type" ? ScriptFileKind::Type : ScriptFileKind::WaitText;
      step.text = std::string(argument.substr(0, gap));
      step.typed = std::string(ScriptFileTrim(argument.substr(gap)));
    } else if (command == "wait" || command == "timeout") {
      step.kind = command == "wait" ? ScriptFileKind::Wait : ScriptFileKind::Timeout;
      if (!ScriptFileSeconds(argument, &step.seconds)) {
        return fail(std::string(command) + " takes a number of seconds, not '" + std::string(argument) + "'");
      }
    } else {
      return fail("unknown command '" + std::string(command) + "'");
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::optional<std::vector<ScriptStep>> LoadScriptFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  // One byte over the limit is asked for, so a file that is too large is noticed without reading
  // it whole; exactly 1 MiB passes.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    if (error) *error = path + ": larger than 1 MiB";
    return std::nullopt;
  }
  std::string why;
  auto steps = ParseScript(text, &why);
  if (!steps && error) *error = path + ": " + why;
  return steps;
}

}  // namespace Zov::Startup
