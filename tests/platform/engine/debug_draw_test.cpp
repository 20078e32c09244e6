#include "platform/engine/debug_draw.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The status file of a process as the kernel writes it, around its tracer line.
std::string StatusWith(const std::string& tracerLine) {
  return "Name:\tzov_platform_te\nState:\tR (running)\nPid:\t4242\nPPid:\t1\n" + tracerLine +
         "Uid:\t1000\t1000\t1000\t1000\n";
}

TEST(DebuggerAttachedTest, OnlyANonZeroTracerPidNamesADebugger) {
  struct Case {
    std::string status;
    bool attached;
  };
  const Case cases[] = {
      {StatusWith("TracerPid:\t0\n"), false},
      {StatusWith("TracerPid:\t31337\n"), true},
      {StatusWith("TracerPid:\t10\n"), true},  // a zero after a non-zero digit
      {StatusWith("TracerPid:\t\n"), false},
      {StatusWith("TracerPid:\tabc\n"), false},
      {StatusWith(""), false},
      // Another line that happens to hold the key further on is not it.
      {StatusWith("XTracerPid:\t5\n"), false},
      {"TracerPid:\t7", true},  // the last line, without its end of line
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::DebuggerAttachedIn(c.status), c.attached) << c.status;
}

}  // namespace
