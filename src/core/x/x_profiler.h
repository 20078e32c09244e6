#pragma once
// The X framework's timing probe: marks the real time since start-up at the
// beginning and at the end of a piece of work. It keeps the last marks and
// reports nothing; a developer reads them where the work is bracketed.
#include <string>
#include <string_view>

class XProfiler {
 public:
  // Remembers the key and the real time since start-up.
  static void BeginCheckTime(std::string_view key);
  // Remembers the real time since start-up; `sub_key` is not used.
  static void EndCheckTime(std::string_view sub_key = {});

  static std::string check_time_key;
  static float check_time;  // seconds of real time since start-up
};
