/*
 * Sends log lines to the installed listener or, without one, to stderr if echo is on, and turns
 * exceptions into text. One mutex guards the listener and the echo flag.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <exception>
#include <mutex>

namespace Engine {
namespace {
std::mutex& SinkMutex() {
  // A function-local static is built on first use, so logging works during the static
  // initialisation of other files.
  static std::mutex m;
  return m;
}
LogSink::Listener& CurrentListener() {
  static LogSink::Listener l;
  return l;
}
bool& Echo() {
  static bool e = true;
  return e;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return "Log";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
    case LogLevel::Assert: return "Assert";
  }
  return "?";
}

void LogSink::Write(LogLevel level, std::string_view text) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  if (CurrentListener()) {
    // Runs with the lock held, so listener calls do not overlap, and a listener must not call
    // LogSink itself.
    CurrentListener()(level, std::string(text));
    return;
  }
  if (Echo()) {
    // A string_view need not end in a null byte, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
}

LogSink::Listener LogSink::SetListener(Listener listener) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  Listener old = std::move(CurrentListener());
  CurrentListener() = std::move(listener);
  return old;
}

void LogSink::SetEcho(bool echo) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  Echo() = echo;
}

std::string CurrentExceptionText() {
  try {
    // Rethrowing gives the catch clauses the exception's type; a null pointer falls through to the
    // final return.
    if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
  }
  return "unknown exception";
}

std::string ErrorText(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
  }
  return "unknown error";
}

}  // namespace Engine
