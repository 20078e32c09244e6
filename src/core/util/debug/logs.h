#pragma once
// The web layer's own log: errors and exceptions in every build; the log and
// warning levels only in builds with ZOV_ACTIVE_LOG, where elsewhere the calls
// and their arguments compile away.
#include <exception>
#include <string_view>

#include "core/util/text/string_format.h"
#include "platform/engine/log.h"
#if !ZOV_ACTIVE_LOG
#include "core/util/debug/level_absent.h"
#endif

namespace Zov::Utility::Log {

class Logs {
 public:
  static void LogError(std::string_view message) { Engine::LogSink::Write(Engine::LogLevel::Error, message); }
  template <typename... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Zov::Text::Format(format, args...));
  }
  static void LogException(const std::exception& ex) { Engine::LogSink::Write(Engine::LogLevel::Exception, ex.what()); }
  static void LogException(std::string_view what) { Engine::LogSink::Write(Engine::LogLevel::Exception, what); }

  // Assertions are kept at their call sites but do nothing.
  template <typename... Args>
  static void LogAssertion(const Args&...) {}
  template <typename... Args>
  static void LogAssertionFormat(const Args&...) {}

#if ZOV_ACTIVE_LOG
  static void Log(std::string_view message) { Engine::LogSink::Write(Engine::LogLevel::Log, message); }
  static void LogWarning(std::string_view message) { Engine::LogSink::Write(Engine::LogLevel::Warning, message); }
  template <typename... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    Log(Zov::Text::Format(format, args...));
  }
  template <typename... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    LogWarning(Zov::Text::Format(format, args...));
  }
#else
  // Declared so that a direct call fails to build (core/util/debug/level_absent.h).
  ZOV_LEVEL_ABSENT(Log, "ZOV_LOGS / ZOV_LOGS_WARNING")
  ZOV_LEVEL_ABSENT(LogWarning, "ZOV_LOGS / ZOV_LOGS_WARNING")
  ZOV_LEVEL_ABSENT(LogFormat, "ZOV_LOGS / ZOV_LOGS_WARNING")
  ZOV_LEVEL_ABSENT(LogWarningFormat, "ZOV_LOGS / ZOV_LOGS_WARNING")
#endif
};

}  // namespace Zov::Utility::Log

// In builds without the log levels, skip evaluating the arguments as well.
#if ZOV_ACTIVE_LOG
#define ZOV_LOGS(...) ::Zov::Utility::Log::Logs::LogFormat(__VA_ARGS__)
#define ZOV_LOGS_WARNING(...) ::Zov::Utility::Log::Logs::LogWarningFormat(__VA_ARGS__)
#else
#define ZOV_LOGS(...) ((void)0)
#define ZOV_LOGS_WARNING(...) ((void)0)
#endif
