/*
 * Checks the two functions that turn an exception into text for the log. CurrentExceptionText
 * works on the exception being handled at that moment, so it is called inside catch blocks, while
 * ErrorText takes a stored exception_ptr and can be called anywhere. Both give what() for types
 * derived from std::exception and a fixed phrase for everything else.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Overrides what() directly, so the text must come through the virtual call on the std::exception
// base.
struct Named : std::exception {
  const char* what() const noexcept override { return "named failure"; }
};

// Has no std::exception base and so no what() to ask; this leads to the fixed phrase.
struct NotAStdException {};

TEST(CurrentExceptionTextTest, GivesWhatTheExceptionBeingHandledSays) {
  struct Case {
    const char* label;
    std::function<void()> raise;
    std::string expected;
  };
  // An empty what() is given as it is; the fixed phrase stands for a missing text, not for an
  // empty one.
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
      // Reached if raise() returns normally; without it such a case would pass with nothing
      // checked.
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
    // Leaving the inner catch makes the outer exception the current one again, so the text must be
    // looked up at each call and not remembered.
    EXPECT_EQ(Engine::CurrentExceptionText(), "outer");
  }
  EXPECT_EQ(Engine::CurrentExceptionText(), "unknown exception");
}

TEST(ErrorTextTest, GivesWhatAStoredExceptionSays) {
  // The phrase here is "unknown error", not the "unknown exception" of the other function, and a
  // null pointer gives it too.
  const struct {
    const char* label;
    std::exception_ptr error;
    std::string expected;
  } cases[] = {
      {"runtime_error", std::make_exception_ptr(std::runtime_error("socket closed")), "socket closed"},
      {"derived type", std::make_exception_ptr(Named()), "named failure"},
      {"int", std::make_exception_ptr(42), "unknown error"},
      {"other class", std::make_exception_ptr(NotAStdException()), "unknown error"},
      {"none", nullptr, "unknown error"},
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::ErrorText(c.error), c.expected) << c.label;
  // Asking outside a catch leaves nothing being handled.
  EXPECT_EQ(Engine::CurrentExceptionText(), "unknown exception");
}

}  // namespace
