#pragma once
// The engine's log: one thread-safe sink that every level goes through.
// Tests install a listener to read the exact lines; otherwise lines go to stderr.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Log, Warning, Error, Exception, Assert };

const char* LogLevelName(LogLevel level);

class LogSink {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  // Writes one line. Safe from any thread.
  static void Write(LogLevel level, std::string_view text);

  // Replaces the listener (none restores stderr output). Returns the previous one.
  static Listener SetListener(Listener listener);

  // When false, lines that reach no listener are dropped instead of printed.
  static void SetEcho(bool echo);
};

// The text a line gives for the exception being handled (call it inside a
// catch block): what() of a std::exception, else "unknown exception", as also
// when no exception is being handled.
std::string CurrentExceptionText();
// The same for a stored exception (an error handed on as a value): what() of
// a std::exception, else "unknown error", as also for none.
std::string ErrorText(std::exception_ptr error);

}  // namespace Engine
