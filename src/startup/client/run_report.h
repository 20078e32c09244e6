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
  // names that cause first ("the data folder ... cannot be made (...), so
  // <why>").
  static void DeadEnd(const std::string& why);

  static End Ended();
  static const std::string& EndText();
  static const std::string& LastStep();
  // Every line printed since the last reset, oldest first.
  static const std::vector<std::string>& Lines();

  // Where the lines go (stdout unless told; null: nowhere).
  static void SetOutput(std::FILE* out);

  // Why the persistent data folder cannot take a file ("the data folder DIR
  // cannot be made (...)" or "... cannot be written (...)"); empty when it can.
  static std::string DataFolderProblem();

  // A printed line with the text ids that the headless client's texts carry
  // ("Saved<100518>") taken out of the text and named after it: "Saved (text
  // 100518)", "Notice: Welcome (texts 101671, 106669)"; a line without one
  // stays as it is.
  static std::string TextIdsApart(const std::string& line);
};

}  // namespace Zov::Startup
