#include "startup/client/run_report.h"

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
  S().end = End::DeadEnd;
  S().endText = why;
  Print("stopped: " + why);
}

RunReport::End RunReport::Ended() { return S().end; }
const std::string& RunReport::EndText() { return S().endText; }
const std::string& RunReport::LastStep() { return S().lastStep; }
const std::vector<std::string>& RunReport::Lines() { return S().lines; }
void RunReport::SetOutput(std::FILE* out) { S().out = out; }

}  // namespace Zov::Startup
