/*
 * Keeps the report of one start-up run in a single shared state. Steps and endings go through one
 * print routine, which moves text ids to the end of the line, stores the result and writes it to
 * the chosen stream. Of the two kinds of ending, the first one called is kept and a later one does
 * nothing. A dead end tests the data folder before it is recorded, because a problem there goes in
 * front of the reason given.
 */
#include "startup/client/run_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Startup {

namespace {
struct ReportState {
  RunReport::End end = RunReport::End::None;
  std::string endText;
  std::string lastStep;
  std::vector<std::string> lines;
  std::FILE* out = stdout;
};

ReportState& S() {
  static Engine::ResettableStatic<ReportState> state("Zov.Startup.RunReport");
  return *state;
}

void Print(const std::string& text) {
  auto& s = S();
  const std::string line = RunReport::TextIdsApart(text);
  s.lines.push_back(line);
  // The line is already stored at this point, so a null stream silences the output while Lines
  // still fills.
  if (!s.out) return;
  std::fprintf(s.out, "zov-client: %s\n", line.c_str());
  std::fflush(s.out);
}
}  // namespace

// A folder the client cannot write ends the start-up in a box that blames the
// server, so the runner's lines name the real cause.
std::string RunReport::DataFolderProblem() {
  const std::string& folder = Engine::Application::persistentDataPath();
  if (folder.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "the data folder " + folder + " cannot be made (" + ec.message() + ")";
  // The process id keeps two clients that share the folder from using the same probe file.
  const std::string probe = folder + "/.zov-write-check-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "the data folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::string RunReport::TextIdsApart(const std::string& line) {
  // The mark the text look-up appends: "<", one to ten digits, ">".
  std::string text;
  std::vector<std::string> ids;
  size_t at = 0;
  while (at < line.size()) {
    const size_t open = line.find('<', at);
    if (open == std::string::npos) break;
    size_t end = open + 1;
    while (end < line.size() && end - open <= 10 && line[end] >= '0' && line[end] <= '9') ++end;
    // No digit, an eleventh digit or a missing '>' makes this plain text. Only the part up to and
    // including this '<' is copied, so the scan resumes right behind it and "<<12>" still yields
    // the id 12.
    if (end == open + 1 || end >= line.size() || line[end] != '>') {
      text.append(line, at, open + 1 - at);
      at = open + 1;
      continue;
    }
    text.append(line, at, open - at);
    std::string id = line.substr(open + 1, end - open - 1);
    // An id that comes twice is named once: "A<5> B<5>" becomes "A B (text 5)".
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    at = end + 1;
  }
  if (ids.empty()) return line;
  text.append(line, at, std::string::npos);
  text += ids.size() == 1 ? " (text " : " (texts ";
  for (size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : "") + ids[i];
  text += ")";
  return text;
}

void RunReport::Step(const std::string& text) {
  S().lastStep = TextIdsApart(text);
  Print(text);
}

void RunReport::Reached(const std::string& what) {
  if (S().end != End::None) return;
  S().end = End::Reached;
  S().endText = what;
  Print("reached " + what);
}

void RunReport::DeadEnd(const std::string& why) {
  if (S().end != End::None) return;
  // Comes after the check above, so the disk is touched only when this call sets the ending.
  const std::string problem = DataFolderProblem();
  S().end = End::DeadEnd;
  // The data folder's fault is the cause of what followed: it comes first.
  S().endText = problem.empty() ? why : problem + ", so " + why;
  Print("stopped: " + S().endText);
}

RunReport::End RunReport::Ended() { return S().end; }
const std::string& RunReport::EndText() { return S().endText; }
const std::string& RunReport::LastStep() { return S().lastStep; }
const std::vector<std::string>& RunReport::Lines() { return S().lines; }
void RunReport::SetOutput(std::FILE* out) { S().out = out; }

}  // namespace Zov::Startup
