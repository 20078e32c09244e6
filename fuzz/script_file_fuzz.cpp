// A --script file is read before the client starts: any bytes parse into
// steps or give one error with a line number, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "startup/client/script_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto steps = Zov::Startup::ParseScript(text, &error);
  if (steps) {
    for (const auto& step : *steps) {
      using Kind = Zov::Startup::ScriptStep::Kind;
      // Waits are bounded; every other step names what it acts on.
      if ((step.kind == Kind::Wait || step.kind == Kind::Timeout) && !(step.seconds >= 0 && step.seconds <= 86400)) {
        __builtin_trap();
      }
      if (step.kind != Kind::Wait && step.kind != Kind::Timeout && step.text.empty()) __builtin_trap();
    }
  } else if (error.rfind("line ", 0) != 0) {
    __builtin_trap();
  }
  return 0;
}
