/*
 * Collects engine log lines for tests: the constructor installs a listener that appends to a list
 * under a mutex, and keeps the one it displaced for the destructor to put back. The reading
 * methods take the same lock and return copies or results, so logging from other threads can go on
 * meanwhile. Nested captures must end in reverse order, since each restores what it displaced.
 */
#include "support/log_capture.h"

namespace ZovTest {

LogCapture::LogCapture() {
  previous_ = Engine::LogSink::SetListener([this](Engine::LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(LogLine{level, text});
  });
}

// The body runs before the members are destroyed, so the listener that uses mutex_ and lines_ is
// replaced while both still exist.
LogCapture::~LogCapture() { Engine::LogSink::SetListener(std::move(previous_)); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (auto& l : lines_) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(Engine::LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (auto& l : lines_) {
    if (l.level == level) out.push_back(l.text);
  }
  return out;
}

bool LogCapture::Has(const std::string& text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& l : lines_) {
    if (l.text == text) return true;
  }
  return false;
}

bool LogCapture::Contains(const std::string& part) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& l : lines_) {
    // An empty `part` matches the first line there is, but gives false when nothing was captured.
    if (l.text.find(part) != std::string::npos) return true;
  }
  return false;
}

size_t LogCapture::Count(Engine::LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (auto& l : lines_) n += l.level == level ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

}  // namespace ZovTest
