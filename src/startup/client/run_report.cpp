#include "startup/client/run_report.h"

#include <fcntl.h>
#include <unistd.h>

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

// Why the persistent data folder cannot take a file; empty when it can. A
// folder the client cannot write ends the start-up in a box that blames the
// server, so the runner's last line names the real cause.
std::string DataFolderProblem() {
  const std::string& folder = Engine::Application::persistentDataPath();
  if (folder.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "the data folder " + folder + " cannot be made (" + ec.message() + ")";
  const std::string probe = folder + "/.zov-write-check-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "the data folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

void Print(const std::string& text) {
  auto& s = S();
  s.lines.push_back(text);
  if (!s.out) return;
  std::fprintf(s.out, "zov-client: %s\n", text.c_str());
  std::fflush(s.out);
}
}  // namespace

void RunReport::Step(const std::string& text) {
  S().lastStep = text;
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
  const std::string problem = DataFolderProblem();
  S().end = End::DeadEnd;
  S().endText = problem.empty() ? why : why + ": " + problem;
  Print("stopped: " + S().endText);
}

RunReport::End RunReport::Ended() { return S().end; }
const std::string& RunReport::EndText() { return S().endText; }
const std::string& RunReport::LastStep() { return S().lastStep; }
const std::vector<std::string>& RunReport::Lines() { return S().lines; }
void RunReport::SetOutput(std::FILE* out) { S().out = out; }

}  // namespace Zov::Startup
