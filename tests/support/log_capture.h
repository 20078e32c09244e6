#pragma once
// Captures every line written to the engine's log while it lives.
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace ZovTest {

struct LogLine {
  Engine::LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(Engine::LogLevel level) const;
  // Whether some line equals `text` exactly.
  bool Has(const std::string& text) const;
  // Whether some line contains `part`.
  bool Contains(const std::string& part) const;
  size_t Count(Engine::LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  Engine::LogSink::Listener previous_;
};

}  // namespace ZovTest
