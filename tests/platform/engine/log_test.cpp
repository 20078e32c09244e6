#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Named : std::exception {
  const char* what() const noexcept override { return "named failure"; }
};

struct NotAStdException {};

TEST(CurrentExceptionTextTest, GivesWhatTheExceptionBeingHandledSays) {
  struct Case {
    const char* label;
    std::function<void()> raise;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"runtime_error", [] { throw std::runtime_error("socket closed"); }, "socket closed"},
      {"derived type", [] { throw Named(); }, "named failure"},
      {"empty what", [] { throw std::runtime_error(""); }, ""},
      {"int", [] { throw 42; }, "unknown exception"},
      {"other class", [] { throw NotAStdException(); }, "unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      c.raise();
      ADD_FAILURE() << "nothing thrown";
    } catch (...) {
      EXPECT_EQ(Engine::CurrentExceptionText(), c.expected);
      // Asking leaves the exception being handled as it was.
      EXPECT_EQ(Engine::CurrentExceptionText(), c.expected);
    }
  }
}

TEST(CurrentExceptionTextTest, NamesTheInnermostExceptionAndNoneOutsideACatch) {
  EXPECT_EQ(Engine::CurrentExceptionText(), "unknown exception");
  try {
    throw std::runtime_error("outer");
  } catch (...) {
    try {
      throw std::logic_error("inner");
    } catch (...) {
      EXPECT_EQ(Engine::CurrentExceptionText(), "inner");
    }
    EXPECT_EQ(Engine::CurrentExceptionText(), "outer");
  }
  EXPECT_EQ(Engine::CurrentExceptionText(), "unknown exception");
}

}  // namespace
