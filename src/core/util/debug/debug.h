#pragma once
// The game's logging layer. Errors and exceptions are always written; the log
// and warning levels exist only in development builds (ZOV_ACTIVE_LOG), where
// in other builds the calls and their arguments compile away.
#include <exception>
#include <string>
#include <string_view>

#include "core/util/text/string_format.h"
#include "platform/engine/log.h"
#if !ZOV_ACTIVE_LOG
#include "core/util/debug/level_absent.h"
#endif

namespace Engine {
struct Color;
struct Vector3;
}  // namespace Engine

class Debug {
 public:
  static bool isDebugBuild();

  static void LogError(std::string_view message) { Engine::LogSink::Write(Engine::LogLevel::Error, message); }
  template <typename... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Zov::Text::Format(format, args...));
  }
  static void LogException(const std::exception& ex) {
    Engine::LogSink::Write(Engine::LogLevel::Exception, ex.what());
  }
  static void LogException(std::string_view what) { Engine::LogSink::Write(Engine::LogLevel::Exception, what); }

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
  // The engine's aids: both breaks stop only in an attached debugger. Lines
  // are white and last one frame unless told otherwise; a ray ends at its
  // start plus its direction.
  static void Break();
  static void DebugBreak();
  static void ClearDeveloperConsole();
  static void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end);
  static void DrawLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color,
                       float duration = 0.0f, bool depthTest = true);
  static void DrawRay(const Engine::Vector3& start, const Engine::Vector3& dir);
  static void DrawRay(const Engine::Vector3& start, const Engine::Vector3& dir, const Engine::Color& color,
                      float duration = 0.0f, bool depthTest = true);
  // Asserts do nothing in any build; they stay so call sites read the same.
  template <typename... Args>
  static void Assert(bool, const Args&...) {}
  template <typename... Args>
  static void AssertFormat(bool, const Args&...) {}
  template <typename... Args>
  static void LogAssertion(const Args&...) {}
  template <typename... Args>
  static void LogAssertionFormat(const Args&...) {}
#else
  // Declared so that a direct call fails to build (core/util/debug/level_absent.h).
  ZOV_LEVEL_ABSENT(Log, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(LogWarning, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(LogFormat, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(LogWarningFormat, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(Break, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(DebugBreak, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(ClearDeveloperConsole, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(DrawLine, "ZOV_LOG / ZOV_LOG_WARNING")
  ZOV_LEVEL_ABSENT(DrawRay, "ZOV_LOG / ZOV_LOG_WARNING")
  template <typename... Args>
  static void Assert(const Args&...) {}
  template <typename... Args>
  static void AssertFormat(const Args&...) {}
  template <typename... Args>
  static void LogAssertion(const Args&...) {}
  template <typename... Args>
  static void LogAssertionFormat(const Args&...) {}
#endif
};

// In builds without the log levels, skip evaluating the arguments as well.
#if ZOV_ACTIVE_LOG
#define ZOV_LOG(...) ::Debug::LogFormat(__VA_ARGS__)
#define ZOV_LOG_WARNING(...) ::Debug::LogWarningFormat(__VA_ARGS__)
#else
#define ZOV_LOG(...) ((void)0)
#define ZOV_LOG_WARNING(...) ((void)0)
#endif
