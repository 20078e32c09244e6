#pragma once
// What a start-up run tells its runner: one printed line per step (the last
// one is kept for a time-out's report), and how the run ended: it reached the
// game (a game mode was entered) or a box left the player no way on.
#include <cstdio>
#include <string>
#include <vector>

namespace Zov::Startup {

class RunReport {
 public:
  enum class End { None, Reached, DeadEnd };

  // Prints "zov-client: <text>" and keeps it as the last step.
  static void Step(const std::string& text);
  // The run ended well (what it reached) or at a dead end (why).
  static void Reached(const std::string& what);
  // A dead end whose cause may be a data folder that cannot be written
  // names that cause too.
  static void DeadEnd(const std::string& why);

  static End Ended();
  static const std::string& EndText();
  static const std::string& LastStep();
  // Every line printed since the last reset, oldest first.
  static const std::vector<std::string>& Lines();

  // Where the lines go (stdout unless told; null: nowhere).
  static void SetOutput(std::FILE* out);
};

}  // namespace Zov::Startup
